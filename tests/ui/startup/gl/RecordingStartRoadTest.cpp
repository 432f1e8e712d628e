// A recording started where the time line stands, after the cloth was made anew at another frame of
// a walk or the walk was opened again, as a person does it in the started program: the skirt of a
// session recorded while the avatar walks, the ruler clicked at a later frame, then an edit of a
// panel in the 2D window that makes the cloth anew (YES to the question), or File > Open > Joint
// Motion of the same walk; Go To Start shows the skirt on the body where the walk begins, and Record
// records it there. The skirt stayed where the body had stood at the later frame, beside it, and
// the recording began with it there and let it fall.
#include "DrapedSkirt.h"
#include "ProgramRoad.h"
#include "RoadSteps.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "support/ShippedAssets.h"
#include "support/TestData.h"
#include "ui/views/AnimationEditor.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>
#include <vector>

namespace recording_start_road_test {

using namespace Velira;
using namespace program_road;
using namespace draped_skirt;

// How far, across the floor, the middle of a skirt round the hips lies from them at most: it
// swings some 80 mm about the walking hips.
constexpr float kRoundTheHips = 150.f;

// How far, across the floor, the middle of the cloth lies from the joint.
float OffJoint(const std::vector<vec3>& cloth, const vec3& at)
{
    float x = 0.f;
    float z = 0.f;
    for (const vec3& point : cloth) {
        x += point.x / float(cloth.size());
        z += point.z / float(cloth.size());
    }
    return std::hypot(x - at.x, z - at.z);
}

float MeanHeight(const std::vector<vec3>& cloth)
{
    float sum = 0.f;
    for (const vec3& point : cloth)
        sum += point.y / float(cloth.size());
    return sum;
}

// The places of the 3D window round the point whose colour the garment changes: the picture with
// the avatar hidden, drawn with the garment and without it (its pieces' shapes and the cloth's own
// drawing switched off). The avatar and the garment are shown again after.
int GarmentPixelsAround(VeliraRuzivodi& window, const vec3& world)
{
    View3DWidget* stage = window.view3DWidget;
    ClothController* cloth = Library::GetClothController();
    AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot();
    if (cloth == nullptr || cloth->clothNode == nullptr || avatar == nullptr)
        return 0;
    const bool shown = avatar->IsShown();
    const bool visible = avatar->IsVisible();
    avatar->SetShown(false);
    avatar->SetVisible(false);
    const QImage with = DrawnStage(window);
    // The pieces' render shapes, and what the cloth draws over them itself.
    std::vector<std::pair<MatShape*, bool>> shapes;
    for (Pattern* piece : cloth->patterns)
        if (piece != nullptr && piece->matShape != nullptr) {
            shapes.emplace_back(piece->matShape, piece->matShape->drawEnabled);
            piece->matShape->drawEnabled = false;
        }
    const bool clothVisible = cloth->clothNode->IsVisible();
    cloth->clothNode->SetVisible(false);
    const QImage without = DrawnStage(window);
    cloth->clothNode->SetVisible(clothVisible);
    for (const auto& [shape, enabled] : shapes)
        shape->drawEnabled = enabled;
    avatar->SetShown(shown);
    avatar->SetVisible(visible);
    (void)DrawnStage(window);
    const QPoint centre = StagePixel(*stage, world);
    int changed = 0;
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx) {
            const QPoint at = centre + QPoint(dx, dy);
            if (with.rect().contains(at) && without.rect().contains(at) &&
                ColourDistance(with.pixel(at), without.pixel(at)) > 24)
                ++changed;
        }
    return changed;
}

// The skirt draped on the shipped avatar, the walk opened from the File menu, recorded in the
// animation mode for the ticks, and the ruler clicked at the frame; where the hips stood when the
// recording began.
void RecordTheWalk(StartedProgram& program, DrapedSkirt& skirt, const QString& walk, int ticks, int frame,
                   vec3& startHips)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    ASSERT_NO_FATAL_FAILURE(MakeDrapedSkirt(*window, 10, skirt));
    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_LoadMotion,
                QFileInfo(walk).absoluteFilePath());
    ASSERT_FALSE(MovedJoints().empty()) << "the walk moves the avatar";
    TitleFrame* title = program.frame;
    ASSERT_TRUE(ChooseMode(title->GetTitleBar(), title->GetTitleBar()->GetAnimationAction()));
    ASSERT_TRUE(ClickToolButton(title, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    startHips = MovedJoints().front()->world.GetTranslation();
    for (int tick = 0; tick < ticks; ++tick)
        GiveTick(*window);
    ASSERT_TRUE(ClickToolButton(title, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    ASSERT_FALSE(Library::GetMainTimeLine().recording);
    std::vector<DeformableBodyAnimation*> recorded;
    Library::GetMainTimeLine().GetClothAnimations(recorded);
    ASSERT_EQ(recorded.size(), 1u);
    ClickRuler(*window->animationEditor, recorded.front()->frameTimes[std::size_t(frame)]);
    window->StopView3DTimer();
}

// With the time line at its start (Go To Start clicked in the animation editor first when asked
// for), Record for the ticks and Record again: the window shows the body where the walk began and
// the skirt round its hips, the new recording begins with the skirt there and keeps it on the
// body, the hips where they stood in each frame.
void RecordFromTheStart(StartedProgram& program, const DrapedSkirt& skirt, int ticks, bool goToStart,
                        const vec3& walkStart)
{
    VeliraRuzivodi* window = program.window;
    TitleFrame* title = program.frame;
    AnimationController& timeLine = Library::GetMainTimeLine();
    if (goToStart) {
        ASSERT_TRUE(ClickToolButton(title, window->ui.actionGo_to_Start));
        window->StopView3DTimer();
    }
    EXPECT_FLOAT_EQ(timeLine.currentTime, timeLine.rangeStart);
    Transformer3D* hips = MovedJoints().front();
    const vec3 startHips = hips->world.GetTranslation();
    EXPECT_LT(Length(startHips - walkStart), 1.f) << "the body stands where the walk began";
    const std::vector<vec3> shown = GarmentPositions(skirt);
    EXPECT_LT(OffJoint(shown, startHips), kRoundTheHips) << "Go To Start shows the skirt round the hips";
    EXPECT_GT(GarmentPixelsAround(*window, startHips), 20) << "the window draws the skirt over the hips";

    std::vector<DeformableBodyAnimation*> before;
    timeLine.GetClothAnimations(before);
    ASSERT_TRUE(ClickToolButton(title, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    std::vector<vec3> hipsAt{startHips};
    for (int tick = 0; tick < ticks; ++tick) {
        GiveTick(*window);
        hipsAt.push_back(hips->world.GetTranslation());
    }
    ASSERT_TRUE(ClickToolButton(title, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    std::vector<DeformableBodyAnimation*> after;
    timeLine.GetClothAnimations(after);
    DeformableBodyAnimation* recording = nullptr;
    for (DeformableBodyAnimation* animation : after)
        if (std::find(before.begin(), before.end(), animation) == before.end())
            recording = animation;
    ASSERT_NE(recording, nullptr) << "Record made a recording";
    ASSERT_EQ(recording->frameTimes.size(), hipsAt.size());
    const float startHeight = MeanHeight(shown);
    for (std::size_t k = 0; k < hipsAt.size(); ++k) {
        SCOPED_TRACE(k);
        std::vector<vec3> positions;
        ASSERT_TRUE(recording->ReadFrame(std::uint32_t(k), positions));
        EXPECT_LT(OffJoint(positions, hipsAt[k]), kRoundTheHips) << "the recorded skirt goes round the hips";
        EXPECT_LT(startHeight - MeanHeight(positions), 60.f) << "and does not slide down";
    }
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

// Recorded with the walk, the ruler at frame 100, where the body has walked some three metres; in
// the simulation mode the front panel's hem corner dragged 40 px down with the pattern edit tool
// (Z) in the 2D window, which makes the cloth anew: YES to the question. Back in the animation mode
// Go To Start and Record: the skirt is on the body where the walk begins.
TEST(RemadeClothRecordingRoad, TheClothMadeAnewAtALaterFrameIsOnTheBodyWhereTheRecordingStarts)
{
    VELIRA_REQUIRE_SHARED_DATA(walk, "motion/cmu_12_03_walk.bvh");
    StartedProgram program(QStringLiteral("velira-recording-start-road-test"));
    DrapedSkirt skirt;
    vec3 walkStart;
    ASSERT_NO_FATAL_FAILURE(RecordTheWalk(program, skirt, walk, 110, 100, walkStart));
    VeliraRuzivodi* window = program.window;
    TitleFrame* title = program.frame;
    PatternEditor* editor = Library::GetPatternEditor();
    const vec3 laterHips = MovedJoints().front()->world.GetTranslation();
    ASSERT_LT(OffJoint(GarmentPositions(skirt), laterHips), kRoundTheHips) << "the ruler shows the skirt on the body";

    ASSERT_TRUE(ChooseMode(title->GetTitleBar(), title->GetTitleBar()->GetSimulationAction()));
    window->StopView3DTimer();
    View2DWidget* sheet = window->view2DWidget;
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->isVisible() && sheet->width() > 100; })) << "the 2D window shows";
    ASSERT_TRUE(ChooseTool(title, sheet, window->ui.action_PatternEdit));
    // The hem's corner on the side away from the other panel.
    const std::vector<vec2> outline = Outline(*skirt.front);
    ASSERT_FALSE(outline.empty());
    vec2 corner = outline.front();
    for (const vec2& point : outline)
        if (point.y - std::abs(point.x) < corner.y - std::abs(corner.x))
            corner = point;
    const int undoPosition = editor->curStackPos;
    program.watcher.boxes.clear();
    program.watcher.answers = {QStringLiteral("YES")};
    const QPoint from = SheetPixel(*editor, *sheet, corner);
    Drag(sheet, from, from + QPoint(0, 40), Qt::LeftButton, 6);
    window->StopView3DTimer();
    ASSERT_GT(editor->curStackPos, undoPosition) << "the drag moved the corner";
    ASSERT_EQ(program.watcher.boxes.size(), 1) << "asked once before the recording goes";
    ASSERT_FALSE(Library::GetMainTimeLine().HasClothAnimation()) << "YES: the recording went";
    EXPECT_LT(OffJoint(GarmentPositions(skirt), laterHips), kRoundTheHips) << "where the body stands";

    ASSERT_TRUE(ChooseMode(title->GetTitleBar(), title->GetTitleBar()->GetAnimationAction()));
    window->StopView3DTimer();
    ASSERT_NO_FATAL_FAILURE(RecordFromTheStart(program, skirt, 15, true, walkStart));
}

// Recorded with the walk, the ruler at frame 82, the same walk opened again from the File menu: the
// ruler goes to the start, and so do the body and the recorded skirt. Record: the new recording's
// first frame is the skirt on the body there, not where the body stood at frame 82, some two
// metres away.
TEST(MotionOpenedAgainRoad, TheFirstRecordedFrameAfterTheMotionOpenedAgainIsOnTheBody)
{
    VELIRA_REQUIRE_SHARED_DATA(walk, "motion/cmu_12_03_walk.bvh");
    StartedProgram program(QStringLiteral("velira-recording-start-road-test"));
    DrapedSkirt skirt;
    vec3 walkStart;
    ASSERT_NO_FATAL_FAILURE(RecordTheWalk(program, skirt, walk, 90, 82, walkStart));
    VeliraRuzivodi* window = program.window;
    ASSERT_GT(Length(MovedJoints().front()->world.GetTranslation() - walkStart), 1000.f) << "the body walked on";

    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_LoadMotion,
                QFileInfo(walk).absoluteFilePath());
    ASSERT_NO_FATAL_FAILURE(RecordFromTheStart(program, skirt, 15, false, walkStart));
}

} // namespace recording_start_road_test
