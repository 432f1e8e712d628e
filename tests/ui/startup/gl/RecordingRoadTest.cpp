// Recording the garment's drape as a person records it in the started program: the skirt of a
// session on the default avatar, the animation mode chosen in the title bar, Record pressed in the
// animation editor, the 3D window's ticks, Record pressed again. The recording holds a frame per
// tick, each the garment as it stood then, and the time line shows it.
#include "DrapedSkirt.h"
#include "ProgramRoad.h"
#include "RoadSteps.h"
#include "SavedAndOpened.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/VLProgressManager.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/view/View3DBase.h"
#include "support/ShippedAssets.h"
#include "support/WidgetShots.h"
#include "ui/views/AnimationEditor.h"
#include "ui/views/TimeLineCell.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QDoubleSpinBox>

#include <cmath>
#include <vector>

namespace recording_road_test {

using namespace Velira;
using namespace program_road;
using namespace draped_skirt;

TEST(RecordingRoad, RecordingKeepsAFramePerTickAndTheTimeLineShowsThem)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartedProgram program(QStringLiteral("velira-recording-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    DrapedSkirt skirt;
    ASSERT_NO_FATAL_FAILURE(MakeDrapedSkirt(*window, 10, skirt));

    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    AnimationController& timeLine = Library::GetMainTimeLine();
    ASSERT_FALSE(timeLine.HasClothAnimation());
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation)) << "the animation editor shows Record";
    window->StopView3DTimer();
    ASSERT_TRUE(timeLine.recording);
    constexpr int kTicks = 30;
    const float step = SimulationProperties::GetActive().timeStep;
    std::vector<std::vector<vec3>> seen{GarmentPositions(skirt)};
    for (int tick = 0; tick < kTicks; ++tick) {
        GiveTick(*window);
        seen.push_back(GarmentPositions(skirt));
    }
    window->StartView3DTimer();
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
    ASSERT_FALSE(timeLine.recording);

    std::vector<DeformableBodyAnimation*> recorded;
    timeLine.GetClothAnimations(recorded);
    ASSERT_EQ(recorded.size(), 1u);
    const DeformableBodyAnimation& recording = *recorded.front();
    ASSERT_EQ(recording.frameTimes.size(), seen.size()) << "a frame at the start and one per tick";
    for (std::size_t k = 0; k < seen.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(recording.frameTimes[k], static_cast<float>(k) * step, 1e-4f);
        std::vector<vec3> positions;
        ASSERT_TRUE(recording.ReadFrame(static_cast<std::uint32_t>(k), positions));
        EXPECT_LT(Furthest(positions, seen[k]), 1e-4f) << "the frame holds the garment as it stood then";
    }
    EXPECT_GT(Furthest(seen.front(), seen.back()), 0.5f) << "the garment moved while it was recorded";

    // The time line plays the recording from 0 to its last frame and stands at its end.
    const float end = static_cast<float>(kTicks) * step;
    EXPECT_NEAR(timeLine.rangeStart, 0.f, 1e-5f);
    EXPECT_NEAR(timeLine.rangeEnd, end, 1e-4f);
    EXPECT_NEAR(timeLine.currentTime, end, 1e-4f);
    AnimationEditor* editor = window->animationEditor;
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    const QImage shot = WidgetShots::Grab(editor, QStringLiteral("recording-road-time-line"));
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 5);
    const double shownEnd = editor->GetEndSpinBox()->value();
    const double endInUnits = editor->GetTrackCell()->showSeconds ? end : std::round(end * timeLine.frameRate);
    EXPECT_NEAR(shownEnd, endInUnits, 0.01) << "the editor shows the recording's end";
    // The animation mode tells once that it simulates at the best quality; nothing else stands in the way.
    EXPECT_EQ(program.watcher.boxes,
              QStringList{QStringLiteral("Simulation Quality changed to \"Complete\" for high quality animation.")});

    // Saved after the recording, the garment opens again as it was saved.
    QTemporaryDir folder;
    ASSERT_NO_FATAL_FAILURE(
        saved_and_opened::SaveAndOpenAgain(*window, program.watcher, folder.filePath(QStringLiteral("recorded.zpac"))));
}

// A sewn skirt not yet draped needs a settle, and a recording stopped before the settle is done
// stops it half way: the settle's progress ends with it. Left open, it refused every later
// File > Open with no word and left the next job's bar on the screen.
TEST(StoppedRecordingRoad, ARecordingStoppedDuringTheSettleLeavesNoProgressAndAGarmentOpensAfterIt)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartedProgram program(QStringLiteral("velira-recording-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    DrapedSkirt skirt;
    ASSERT_NO_FATAL_FAILURE(MakeDrapedSkirt(*window, 0, skirt, false));
    PatternEditor* editor = Library::GetPatternEditor();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("skirt.zpac"));
    UseFileMenu(*window, program.watcher, window->ui.menu_SaveFile, window->ui.action_FileSaveCloth, path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 20000)) << "the garment is saved";

    // Record, a few ticks of the settle, Record again.
    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    window->StopView3DTimer();
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    ASSERT_TRUE(Library::GetMainTimeLine().recording);
    for (int tick = 0; tick < 5; ++tick)
        GiveTick(*window);
    const bool settlingWhenStopped = window->GetView3D()->settling;
    ASSERT_TRUE(ClickToolButton(frame, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    EXPECT_FALSE(Library::GetMainTimeLine().recording);
    GiveTick(*window);
    window->StartView3DTimer();
    ASSERT_TRUE(settlingWhenStopped) << "the sewn skirt was still settling when the recording stopped";
    EXPECT_FALSE(window->GetView3D()->settling) << "the settle stopped with the recording";
    EXPECT_EQ(VLProgressManager::GetDepth(), 0) << "the settle's progress ended with the recording";
    EXPECT_FALSE(VLProgressManager::HasProgressBar());

    // File > Open of the saved skirt, the question about the changed work answered No: it opens.
    // The work's pieces are marked, as their places in memory may be taken again by the file's.
    const QString inTheWork = QStringLiteral("piece of the work");
    skirt.front->name = inTheWork;
    skirt.back->name = inTheWork;
    program.watcher.boxes.clear();
    program.watcher.answers = {QStringLiteral("NO")};
    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_FileLoadCloth, path);
    program.watcher.answers.clear();
    const std::vector<Pattern*> opened = GarmentPieces(*editor);
    ASSERT_EQ(opened.size(), 2u) << "the saved skirt opened";
    for (const Pattern* piece : opened) {
        SCOPED_TRACE(piece->GetName().toStdString());
        EXPECT_NE(piece->GetName(), inTheWork) << "the pieces are the file's, not the work's";
    }
    const QString refused = QStringLiteral("Another job is still running. Open the file once it has finished.");
    EXPECT_FALSE(program.watcher.boxes.contains(refused));
    EXPECT_EQ(VLProgressManager::GetDepth(), 0);
    EXPECT_FALSE(VLProgressManager::HasProgressBar());

    // While a job holds a progress open, File > Open says why it does not open.
    VLProgressManager::StartProgress(false);
    program.watcher.answers = {QStringLiteral("NO")};
    program.watcher.boxes.clear();
    window->ui.action_FileLoadCloth->trigger();
    program.watcher.answers.clear();
    VLProgressManager::EndProgress();
    EXPECT_TRUE(program.watcher.boxes.contains(refused)) << program.watcher.boxes.join(QLatin1Char('|')).toStdString();
}

} // namespace recording_road_test
