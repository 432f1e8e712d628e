// A recording watched again as a person watches it in the started program: a piece drawn in the 2D
// window stands in front of the avatar's thighs, the animation mode chosen in the title bar, Record
// pressed in the animation editor, the piece falls for the 3D window's ticks, Record pressed again.
// Go To Start, a click on the ruler and Play then show in the 3D window the piece as the recording
// had it at that time, with the body as it moved when a motion was recorded with it; the track's
// eye hides the recording, and the cloth is the live cloth again once the mode is left.
#include "DrapedSkirt.h"
#include "ProgramRoad.h"
#include "RoadSteps.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/render/MeshExportOption.h"
#include "engine/view/View3DBase.h"
#include "support/ShippedAssets.h"
#include "support/TestData.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/dialogs/SaveOption.h"
#include "ui/views/AnimationEditor.h"
#include "ui/views/TimeLineCell.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDoubleSpinBox>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace played_recording_road_test {

using namespace Velira;
using namespace program_road;
using draped_skirt::Furthest;
using draped_skirt::GiveTick;

// Frames of the recording: the piece falls for some 36 ticks (frames of 1/30 s) to the floor.
constexpr int kTicks = 36;
constexpr int kMiddle = kTicks / 2;
// A tenth of a millimetre: how near the shown piece lies to the recorded frame.
constexpr float kNear = 0.1f;

// The program started as main starts it on the shipped assets, a rectangle dragged with the
// rectangle tool (its key S) across the 2D window where the piece stands in 3D in front of the
// avatar's thighs, 600 to 900 mm above the floor.
void StartWithPiece(StartedProgram& program, Pattern*& piece)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    PatternEditor* editor = Library::GetPatternEditor();
    QWidget* sheet = window->view2DWidget;
    ASSERT_TRUE(ChooseTool(program.frame, sheet, window->ui.action_CreateRectanglePattern));
    Drag(sheet, SheetPixel(*editor, *sheet, vec2{-100.f, 900.f}), SheetPixel(*editor, *sheet, vec2{100.f, 600.f}),
         Qt::LeftButton, 6);
    ChooseTool(program.frame, sheet, window->ui.action_PatternEdit);
    ASSERT_EQ(GarmentPieces(*editor).size(), 1u) << "the drag made a piece";
    piece = GarmentPieces(*editor).front();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const ClothController* cloth = Library::GetClothController();
            return cloth != nullptr && !cloth->patterns.empty() && !piece->positions3D.empty();
        },
        5000))
        << "the 3D window shows the piece";
    for (const vec3& point : Positions3D(*piece))
        ASSERT_GT(point.y, 550.f) << "the piece stands in front of the thighs";
}

// Record pressed in the animation editor, the ticks given, Record pressed again; the 3D window's
// picture once the piece stood as in each frame of shotsAt (0: before Record).
void Record(StartedProgram& program, int ticks, const std::set<int>& shotsAt, std::map<int, QImage>& shots,
            const std::function<void(int)>& afterTick = {})
{
    VeliraRuzivodi& window = *program.window;
    window.StopView3DTimer();
    if (shotsAt.count(0) != 0)
        shots[0] = DrawnStage(window);
    ASSERT_TRUE(ClickToolButton(program.frame, window.ui.action_RecordAnimation)) << "the editor shows Record";
    window.StopView3DTimer();
    ASSERT_TRUE(Library::GetMainTimeLine().recording);
    for (int tick = 1; tick <= ticks; ++tick) {
        GiveTick(window);
        if (afterTick)
            afterTick(tick);
        if (shotsAt.count(tick) != 0)
            shots[tick] = DrawnStage(window);
    }
    ASSERT_TRUE(ClickToolButton(program.frame, window.ui.action_RecordAnimation));
    window.StopView3DTimer();
    ASSERT_FALSE(Library::GetMainTimeLine().recording);
}

// The main time line's recorded cloth, null (and a failure) unless there is exactly one.
DeformableBodyAnimation* Recording()
{
    std::vector<DeformableBodyAnimation*> recorded;
    Library::GetMainTimeLine().GetClothAnimations(recorded);
    EXPECT_EQ(recorded.size(), 1u);
    return recorded.size() == 1 ? recorded.front() : nullptr;
}

// The recording's frame k; of the one piece, which is the whole garment.
std::vector<vec3> Frame(const DeformableBodyAnimation& recording, int k)
{
    std::vector<vec3> positions;
    EXPECT_TRUE(recording.ReadFrame(static_cast<std::uint32_t>(k), positions)) << k;
    return positions;
}

// Where the piece lies in the 3D window in any of the frames, with a margin, inside the window.
QRect PieceRegion(VeliraRuzivodi& window, const DeformableBodyAnimation& recording)
{
    QRect region;
    for (std::size_t k = 0; k < recording.frameTimes.size(); ++k)
        for (const vec3& point : Frame(recording, int(k))) {
            const QPoint at = StagePixel(*window.view3DWidget, point);
            region |= QRect(at, QSize(1, 1));
        }
    return region.adjusted(-10, -10, 10, 10) & window.view3DWidget->rect();
}

// The recording's positions at time t, blended between its frames as playback blends them.
std::vector<vec3> RecordedAt(const DeformableBodyAnimation& recording, float t)
{
    const std::vector<float>& times = recording.frameTimes;
    std::size_t i = 0;
    while (i + 2 < times.size() && times[i + 1] < t)
        ++i;
    const float u = std::clamp((t - times[i]) / (times[i + 1] - times[i]), 0.f, 1.f);
    const std::vector<vec3> a = Frame(recording, int(i));
    const std::vector<vec3> b = Frame(recording, int(i + 1));
    std::vector<vec3> blend;
    for (std::size_t v = 0; v < a.size() && v < b.size(); ++v)
        blend.push_back(a[v] + (b[v] - a[v]) * u);
    return blend;
}

float MeanHeight(const std::vector<vec3>& points)
{
    float sum = 0.f;
    for (const vec3& point : points)
        sum += point.y;
    return points.empty() ? 0.f : sum / float(points.size());
}

TEST(PlayedRecordingRoad, GoToStartTheRulerAndPlayShowThePieceWhereTheRecordingHadIt)
{
    StartedProgram program(QStringLiteral("velira-played-recording-road-test"));
    Pattern* piece = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithPiece(program, piece));
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    std::map<int, QImage> seen;
    ASSERT_NO_FATAL_FAILURE(Record(program, kTicks, {0, kMiddle, kTicks}, seen));
    const DeformableBodyAnimation* recording = Recording();
    ASSERT_NE(recording, nullptr);
    ASSERT_EQ(recording->frameTimes.size(), std::size_t(kTicks + 1));
    const std::vector<vec3> first = Frame(*recording, 0);
    const std::vector<vec3> middle = Frame(*recording, kMiddle);
    const std::vector<vec3> last = Frame(*recording, kTicks);
    ASSERT_GT(MeanHeight(first) - MeanHeight(last), 400.f) << "the piece fell to the floor";
    AnimationController& timeLine = Library::GetMainTimeLine();
    AnimationEditor* editor = window->animationEditor;
    ASSERT_NE(editor, nullptr);
    const QRect region = PieceRegion(*window, *recording);
    // What the window shows against the recording's picture of frame k, in the piece's region.
    const auto shows = [&](int k, const char* name) {
        const QImage now = DrawnStage(*window);
        Shot(frame, QStringLiteral("played-recording-") + QLatin1String(name));
        return Differing(now, seen[k], region);
    };
    ASSERT_GT(Differing(seen[0], seen[kTicks], region), 0.05) << "the falling piece changes the picture";

    // Go To Start: the piece stands where it was before it fell.
    ASSERT_TRUE(ClickToolButton(frame, window->ui.actionGo_to_Start));
    window->StopView3DTimer();
    EXPECT_FLOAT_EQ(timeLine.currentTime, timeLine.rangeStart);
    EXPECT_LT(Furthest(Positions3D(*piece), first), kNear);
    EXPECT_LT(shows(0, "start"), 0.005) << "the window shows the piece where it stood";

    // The middle of the ruler: the piece half way down.
    ClickRuler(*editor, recording->frameTimes[kMiddle]);
    window->StopView3DTimer();
    EXPECT_NEAR(timeLine.currentTime, recording->frameTimes[kMiddle], 1e-4f);
    EXPECT_LT(Furthest(Positions3D(*piece), middle), kNear);
    EXPECT_LT(shows(kMiddle, "middle"), 0.005) << "the window shows the middle frame";

    // Play: the piece falls again as it fell and stands at the last frame.
    ASSERT_TRUE(ClickToolButton(frame, window->ui.actionAnimation_Play));
    window->StopView3DTimer();
    float height = MeanHeight(Positions3D(*piece));
    int ticks = 0;
    for (; ticks < 3 * kTicks && timeLine.currentTime < timeLine.rangeEnd; ++ticks) {
        GiveTick(*window);
        SCOPED_TRACE(timeLine.currentTime);
        EXPECT_LT(Furthest(Positions3D(*piece), RecordedAt(*recording, timeLine.currentTime)), kNear);
        const float now = MeanHeight(Positions3D(*piece));
        EXPECT_LE(now, height + 1.f) << "the piece goes down";
        height = now;
    }
    EXPECT_EQ(ticks, kTicks - kMiddle) << "a frame a tick, to the end";
    EXPECT_FLOAT_EQ(timeLine.currentTime, timeLine.rangeEnd);
    EXPECT_LT(Furthest(Positions3D(*piece), last), kNear);
    EXPECT_LT(shows(kTicks, "end"), 0.005) << "the window shows the last frame";
    EXPECT_EQ(program.watcher.boxes,
              QStringList{QStringLiteral("Simulation Quality changed to \"Complete\" for high quality animation.")});
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

// The Cloth track's eye, as a person clicks it in the editor's left pane: the bar turns grey and the
// time line leaves the cloth as it stands; clicked again, the recording shows at every time again.
// Leaving the animation mode, the cloth simulates from where it stands, the recording no longer
// holding it; back in the animation mode the time line shows the recording's frame at its clock
// again, and a new recording starts from the cloth as shown.
TEST(HiddenRecordingRoad, TheEyeShowsOrHidesTheRecordingAndTheClothIsLiveOutsideTheAnimationMode)
{
    StartedProgram program(QStringLiteral("velira-played-recording-road-test"));
    Pattern* piece = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithPiece(program, piece));
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    VLTitleBar* titleBar = frame->GetTitleBar();
    ASSERT_TRUE(ChooseMode(titleBar, titleBar->GetAnimationAction()));
    std::map<int, QImage> seen;
    ASSERT_NO_FATAL_FAILURE(Record(program, kTicks, {0, kTicks}, seen));
    DeformableBodyAnimation* recording = Recording();
    ASSERT_NE(recording, nullptr);
    const std::vector<vec3> first = Frame(*recording, 0);
    const std::vector<vec3> last = Frame(*recording, kTicks);
    const QRect region = PieceRegion(*window, *recording);
    AnimationEditor* editor = window->animationEditor;
    ASSERT_NE(editor, nullptr);
    AnimationController& timeLine = Library::GetMainTimeLine();
    const auto press = [&](QAction* action) {
        ASSERT_TRUE(ClickToolButton(frame, action)) << action->objectName().toStdString();
        window->StopView3DTimer();
    };
    // The bar's colour in the track pane, in the middle of the Cloth row.
    const auto bar = [&] {
        TimeLineCell* track = editor->GetTrackCell();
        const int x = int(std::lround(recording->frameTimes[kMiddle] * editor->pixelsPerSecond));
        return QColor(track->grab().toImage().pixel(x, 30));
    };
    const QColor shown = bar();
    EXPECT_EQ(shown, QColor(235, 120, 120)) << "a recorded cloth's bar";
    ASSERT_NO_FATAL_FAILURE(press(window->ui.actionGo_to_Start));
    ASSERT_LT(Furthest(Positions3D(*piece), first), kNear);

    // The eye off: the bar is grey and the recording no longer moves the piece.
    TimeLineCell* layer = editor->GetLayerCell();
    QTest::mouseClick(layer, Qt::LeftButton, Qt::NoModifier, QPoint(10, 30));
    EXPECT_FALSE(recording->enabled);
    EXPECT_EQ(bar(), QColor(130, 130, 130)) << "a hidden recording's bar";
    ASSERT_NO_FATAL_FAILURE(press(window->ui.actionGo_to_End));
    EXPECT_LT(Furthest(Positions3D(*piece), first), kNear) << "the piece stays where it stood";
    EXPECT_LT(Differing(DrawnStage(*window), seen[0], region), 0.005);
    EXPECT_FALSE(timeLine.IsPlayable()) << "Play has nothing to play";

    // The eye on: the recording shows again.
    QTest::mouseClick(layer, Qt::LeftButton, Qt::NoModifier, QPoint(10, 30));
    EXPECT_TRUE(recording->enabled);
    EXPECT_EQ(bar(), shown);
    ASSERT_NO_FATAL_FAILURE(press(window->ui.actionGo_to_Start));
    ASSERT_NO_FATAL_FAILURE(press(window->ui.actionGo_to_End));
    EXPECT_LT(Furthest(Positions3D(*piece), last), kNear);
    EXPECT_LT(Differing(DrawnStage(*window), seen[kTicks], region), 0.005) << "the window shows the last frame";

    // The simulation mode, the piece shown in the air at the start: simulated, it falls from there
    // while the time line stands.
    ASSERT_NO_FATAL_FAILURE(press(window->ui.actionGo_to_Start));
    ASSERT_TRUE(ChooseMode(titleBar, titleBar->GetSimulationAction()));
    window->StopView3DTimer();
    EXPECT_LT(Furthest(Positions3D(*piece), first), kNear) << "the mode change keeps the cloth as shown";
    // The tick after the switch shows the simulation stopped on its button.
    GiveTick(*window);
    ASSERT_NO_FATAL_FAILURE(press(window->ui.action_SimStop));
    ASSERT_TRUE(window->ui.action_SimStop->isChecked()) << "the simulation runs";
    for (int tick = 0; tick < 10; ++tick)
        GiveTick(*window);
    EXPECT_LT(MeanHeight(Positions3D(*piece)), MeanHeight(first) - 20.f) << "the live cloth falls";
    EXPECT_FLOAT_EQ(timeLine.currentTime, timeLine.rangeStart) << "the time line stands";
    ASSERT_NO_FATAL_FAILURE(press(window->ui.action_SimStop));
    ASSERT_FALSE(window->ui.action_SimStop->isChecked()) << "the simulation stops";
    const std::vector<vec3> live = Positions3D(*piece);
    for (int tick = 0; tick < 3; ++tick)
        GiveTick(*window);
    EXPECT_LT(Furthest(Positions3D(*piece), live), kNear) << "the stopped cloth stays where it fell";

    // Back in the animation mode: the recording's frame at the clock, its first; recorded again,
    // the new recording starts from the cloth as shown and takes the place of the first.
    ASSERT_TRUE(ChooseMode(titleBar, titleBar->GetAnimationAction()));
    window->StopView3DTimer();
    EXPECT_LT(Furthest(Positions3D(*piece), first), kNear) << "the animation mode shows the recorded frame";
    std::map<int, QImage> unused;
    ASSERT_NO_FATAL_FAILURE(Record(program, 5, {}, unused));
    std::vector<DeformableBodyAnimation*> recorded;
    timeLine.GetClothAnimations(recorded);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded.front()->frameTimes.size(), 6u) << "the new recording";
    EXPECT_LT(Furthest(Frame(*recorded.back(), 0), first), kNear);
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

// The piece recorded as it falls, the clock at the recording's end; in the simulation mode 3D
// Garment > Reset 3D Arrangement (All) puts it back in front of the thighs. Back in the animation
// mode the window shows the piece as the recording has it at the clock, on the floor, as every
// seek shows it. It showed the piece as the reset had left it, in the air, until the ruler was
// clicked.
TEST(ResetThenAnimationRoad, TheAnimationModeShowsTheRecordedFrameAtTheClockAfterAResetElsewhere)
{
    StartedProgram program(QStringLiteral("velira-played-recording-road-test"));
    Pattern* piece = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithPiece(program, piece));
    VeliraRuzivodi* window = program.window;
    VLTitleBar* titleBar = program.frame->GetTitleBar();
    ASSERT_TRUE(ChooseMode(titleBar, titleBar->GetAnimationAction()));
    std::map<int, QImage> seen;
    ASSERT_NO_FATAL_FAILURE(Record(program, kTicks, {kTicks}, seen));
    const DeformableBodyAnimation* recording = Recording();
    ASSERT_NE(recording, nullptr);
    const std::vector<vec3> last = Frame(*recording, kTicks);
    const QRect region = PieceRegion(*window, *recording);
    AnimationController& timeLine = Library::GetMainTimeLine();
    const float clock = timeLine.currentTime;
    ASSERT_NEAR(clock, recording->frameTimes.back(), 1e-4f) << "the clock stands at the recording's end";

    ASSERT_TRUE(ChooseMode(titleBar, titleBar->GetSimulationAction()));
    window->StopView3DTimer();
    ClickMenuEntry(window->ui.myMenuBar, {window->ui.menu_3DCloth}, window->ui.action_DrapePattern);
    window->StopView3DTimer();
    ASSERT_GT(MeanHeight(Positions3D(*piece)), MeanHeight(last) + 300.f) << "the reset puts the piece back up";

    ASSERT_TRUE(ChooseMode(titleBar, titleBar->GetAnimationAction()));
    window->StopView3DTimer();
    EXPECT_FLOAT_EQ(timeLine.currentTime, clock) << "the clock stays";
    EXPECT_LT(Furthest(Positions3D(*piece), last), kNear) << "the piece as the recording has it at the clock";
    const QImage shown = DrawnStage(*window);
    Shot(program.frame, QStringLiteral("reset-then-animation"));
    EXPECT_LT(Differing(shown, seen[kTicks], region), 0.005) << "the window shows it there";
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

// A right click on the recording's bar in the animation editor opens the bars' menu alone, not the
// main window's menu of the docks over it, and its Delete takes the recording off the time line.
TEST(DeletedRecordingRoad, TheBarsMenuOpensAloneOnARightClickAndDeletesTheRecording)
{
    StartedProgram program(QStringLiteral("velira-played-recording-road-test"));
    Pattern* piece = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithPiece(program, piece));
    VeliraRuzivodi* window = program.window;
    VLTitleBar* titleBar = program.frame->GetTitleBar();
    ASSERT_TRUE(ChooseMode(titleBar, titleBar->GetAnimationAction()));
    std::map<int, QImage> unused;
    ASSERT_NO_FATAL_FAILURE(Record(program, kTicks, {}, unused));
    DeformableBodyAnimation* recording = Recording();
    ASSERT_NE(recording, nullptr);
    AnimationEditor* editor = window->animationEditor;
    ASSERT_NE(editor, nullptr);
    TimeLineCell* track = editor->GetTrackCell();
    // Halfway along the bar, away from the time cursor at its end.
    const QPoint onBar(int(std::lround(recording->frameTimes[kMiddle] * editor->pixelsPerSecond)), 30);

    const std::string menus = VeliraTest::RightClickMenus(track, onBar, [](QMenu* menu) {
        QAction* entry = menu->actions().front();
        if (entry->text() == QLatin1String("Delete"))
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    });
    EXPECT_EQ(menus, "Delete") << "the bars' menu alone";
    EXPECT_FALSE(Library::GetMainTimeLine().HasClothAnimation()) << "Delete took the recording off";
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

// With a walk, opened from File > Open > Joint Motion: the body walks while the piece is recorded, and the ruler shows
// both as they were at that time, the 3D window's picture as it was while the piece was recorded.
TEST(WalkedRecordingRoad, ARecordingWithAWalkShowsTheBodyAndTheClothTogether)
{
    VELIRA_REQUIRE_SHARED_DATA(walk, "motion/cmu_12_03_walk.bvh");
    StartedProgram program(QStringLiteral("velira-played-recording-road-test"));
    Pattern* piece = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithPiece(program, piece));
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_LoadMotion,
                QFileInfo(walk).absoluteFilePath());
    AnimationController& timeLine = Library::GetMainTimeLine();
    const std::vector<Transformer3D*> joints = MovedJoints();
    ASSERT_FALSE(joints.empty()) << "the opened walk moves the avatar's joints";
    using Pose = JointPose;
    const auto pose = [&joints] { return PoseOf(joints); };
    // How far two poses lie apart: the most a joint's axes differ, and the most (mm) its place
    // does. The ruler's time is the frame's exact multiple, the recording's a sum of time steps.
    const auto apart = [](const Pose& a, const Pose& b, bool places) {
        float most = 0.f;
        for (std::size_t j = 0; j < a.size() && j < b.size(); ++j)
            for (int r = 0; r < 3; ++r)
                for (int c = places ? 3 : 0; c < (places ? 4 : 3); ++c)
                    most = std::max(most, std::abs(a[j](r, c) - b[j](r, c)));
        return most;
    };

    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    // Three times of the recording, clicked in this order so that the time cursor never lies
    // under the next click.
    const std::vector<int> times = {6, 30, 18};
    std::map<int, Pose> poses;
    std::map<int, QImage> seen;
    ASSERT_NO_FATAL_FAILURE(Record(program, kTicks, {times.begin(), times.end()}, seen, [&](int tick) {
        if (std::find(times.begin(), times.end(), tick) != times.end())
            poses[tick] = pose();
    }));
    const DeformableBodyAnimation* recording = Recording();
    ASSERT_NE(recording, nullptr);
    ASSERT_EQ(recording->frameTimes.size(), std::size_t(kTicks + 1));
    ASSERT_GT(apart(poses[6], poses[30], true), 100.f) << "the body walked while the piece was recorded";
    AnimationEditor* editor = window->animationEditor;
    ASSERT_NE(editor, nullptr);
    // The whole window but its bottom rows, where the simulation's remaining time stood while the
    // piece was recorded.
    const QRect region = window->view3DWidget->rect().adjusted(0, 0, 0, -30);
    for (const int k : times) {
        SCOPED_TRACE(k);
        ClickRuler(*editor, recording->frameTimes[std::size_t(k)]);
        window->StopView3DTimer();
        EXPECT_NEAR(timeLine.currentTime, recording->frameTimes[std::size_t(k)], 1e-4f);
        EXPECT_LT(apart(pose(), poses[k], false), 1e-3f) << "the body as it was then";
        EXPECT_LT(apart(pose(), poses[k], true), 0.05f);
        EXPECT_LT(Furthest(Positions3D(*piece), Frame(*recording, k)), kNear) << "the piece as it was then";
        const QImage now = DrawnStage(*window);
        Shot(frame, QStringLiteral("played-recording-walk-%1").arg(k));
        EXPECT_LT(Differing(now, seen[k], region), 0.005) << "the window shows both as they were then";
    }
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

// The middle of the vertices that the faces of an OBJ file's material use; NaN when none does.
vec3 ObjFacesMiddle(const QString& path, const QString& material)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return vec3(NAN, NAN, NAN);
    std::vector<vec3> points;
    std::set<int> used;
    bool inMaterial = false;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        if (fields.size() == 4 && fields[0] == "v")
            points.emplace_back(fields[1].toFloat(), fields[2].toFloat(), fields[3].toFloat());
        else if (fields[0] == "usemtl")
            inMaterial = fields.size() == 2 && QString::fromUtf8(fields[1]) == material;
        else if (fields[0] == "f" && inMaterial)
            for (qsizetype k = 1; k < fields.size(); ++k)
                used.insert(fields[k].split('/').front().toInt() - 1);
    }
    vec3 sum;
    for (const int v : used) {
        if (v < 0 || std::size_t(v) >= points.size())
            return vec3(NAN, NAN, NAN);
        sum += points[std::size_t(v)] / float(used.size());
    }
    return used.empty() ? vec3(NAN, NAN, NAN) : sum;
}

// The skirt with a button on its front (a garment this program saved), opened with File > Open >
// Garment, recorded in the animation mode while it settles, the button sliding down with the
// cloth. Go To Start shows the button where it sat on the first frame's cloth, as the window
// showed it before Record; each file of an OBJ sequence holds the button on the cloth of its frame.
// The button stayed where the recording had left it, half buried in the cloth of the first frame.
TEST(PlayedButtonRoad, GoToStartAndTheObjSequenceShowTheButtonOnTheClothOfTheFrame)
{
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartedProgram program(QStringLiteral("velira-played-recording-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    PatternEditor* editor = Library::GetPatternEditor();
    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_FileLoadCloth,
                VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 3u; }, 20000)) << "the panels and the button";
    ButtonHead* button = nullptr;
    for (Pattern* piece : editor->patterns)
        if (auto* found = dynamic_cast<ButtonHead*>(piece))
            button = found;
    ASSERT_NE(button, nullptr);
    const auto centre = [](const Pattern& piece) {
        vec3 sum;
        const std::vector<vec3> points = Positions3D(piece);
        for (const vec3& p : points)
            sum += p / float(points.size());
        return sum;
    };

    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    const vec3 atStart = centre(*button);
    std::map<int, QImage> seen;
    constexpr int kSettle = 3 * kTicks;
    ASSERT_NO_FATAL_FAILURE(Record(program, kSettle, {0}, seen));
    const vec3 atEnd = centre(*button);
    ASSERT_GT(Length(atEnd - atStart), 15.f) << "the button went down with the settling cloth";
    View3DWidget* stage = window->view3DWidget;
    const QRect region =
        (QRect(StagePixel(*stage, atStart), QSize(1, 1)) | QRect(StagePixel(*stage, atEnd), QSize(1, 1)))
            .adjusted(-20, -20, 20, 20) &
        stage->rect();
    ASSERT_GT(Differing(DrawnStage(*window), seen[0], region), 0.02) << "the button moved in the window";

    ASSERT_TRUE(ClickToolButton(frame, window->ui.actionGo_to_Start));
    window->StopView3DTimer();
    ASSERT_LT(Length(centre(*button) - atStart), 0.1f) << "the button's cloth is the first frame's";
    const QImage start = DrawnStage(*window);
    Shot(frame, QStringLiteral("played-button-start"));
    EXPECT_LT(Differing(start, seen[0], region), 0.005) << "the window shows the button where it sat";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MeshExportOption option;
    UseFileMenu(*window, program.watcher, window->ui.menu_Export, window->ui.actionOBJ_Sequence,
                folder.filePath(QStringLiteral("skirt.obj")), [&](DialogImportOBJ& options) {
                    QObject::connect(&options, &QDialog::accepted, &options, [&] { option = options.option; });
                });
    ASSERT_GT(option.scale, 0.f);
    // A point of the scene as the export writes it: the chosen axes, inverted as asked, scaled.
    const auto exported = [&option](const vec3& p) {
        const float world[3] = {p.x, p.y, p.z};
        return vec3((option.invertX ? -1.f : 1.f) * option.scale * world[option.axisX],
                    (option.invertY ? -1.f : 1.f) * option.scale * world[option.axisY],
                    (option.invertZ ? -1.f : 1.f) * option.scale * world[option.axisZ]);
    };
    // The button's faces come under its fabric's material, which the garment's pieces do not wear.
    const QString material = button->GetFabric()->GetMaterial(0)->GetName();
    for (const auto& [k, at] : {std::pair{0, atStart}, std::pair{kSettle, atEnd}}) {
        const QString file = QStringLiteral("skirt_%1.obj").arg(k + 1, 7, 10, QLatin1Char('0'));
        SCOPED_TRACE(file.toStdString());
        const vec3 written = ObjFacesMiddle(folder.filePath(file), material);
        ASSERT_FALSE(std::isnan(written.x)) << "the file holds the button";
        EXPECT_LT(Length(written - exported(at)), 8.f * option.scale) << "the button on its frame's cloth";
    }
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

// A walk opened with File > Open > Joint Motion and nothing recorded: the Avatar/Garment Animation
// save (a command of no menu) refuses a time line of avatar motions alone with "No animation
// data." before it asks for the region, and writes nothing. The scene's animation writer writes the
// walk all the same, and the animation open puts the same walk on the time line again, the body
// posed alike at a time of it.
TEST(SavedJointMotionRoad, AJointMotionAloneIsNoAnimationFileAndItsWrittenFileOpensAgain)
{
    VELIRA_REQUIRE_SHARED_DATA(walk, "motion/cmu_12_03_walk.bvh");
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartedProgram program(QStringLiteral("velira-played-recording-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_LoadMotion,
                QFileInfo(walk).absoluteFilePath());
    AnimationController& timeLine = Library::GetMainTimeLine();
    ASSERT_TRUE(timeLine.HasJointMotion());
    ASSERT_FALSE(timeLine.HasClothAnimation());
    const float end = timeLine.rangeEnd;
    ASSERT_GT(end, 1.f);
    timeLine.SetTime(AnimationController::AllAnimations, 1.f, 0.f);
    const JointPose posed = PoseOf(MovedJoints());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("walk.anm"));
    QObject guard;
    bool asked = false;
    std::function<void()> answer = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* region = qobject_cast<SaveOption*>(widget); region != nullptr && region->isVisible()) {
                asked = true;
                QTest::mouseClick(region->okButton, Qt::LeftButton);
                return;
            }
        QTimer::singleShot(20, &guard, answer);
    };
    QTimer::singleShot(20, &guard, answer);
    program.watcher.typed = path;
    window->ui.action_FileSaveAnimation->trigger();
    program.watcher.typed.clear();
    EXPECT_FALSE(asked) << "the region is not asked for";
    EXPECT_TRUE(program.watcher.boxes.contains(QStringLiteral("No animation data.")))
        << program.watcher.boxes.join(QLatin1String(" | ")).toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_TRUE(window->GetView3D()->SaveAnimation(path, true));
    ASSERT_TRUE(QFileInfo::exists(path));

    // The time line emptied, then the file opened.
    timeLine.ClearAnimations();
    ASSERT_FALSE(timeLine.HasJointMotion());
    program.watcher.typed = path;
    window->ui.action_LoadAnimation->trigger();
    program.watcher.typed.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeLine.HasJointMotion(); }, 20000)) << "the walk is back";
    EXPECT_NEAR(timeLine.rangeEnd, end, 1e-3f);
    timeLine.SetTime(AnimationController::AllAnimations, 1.f, 0.f);
    const JointPose again = PoseOf(MovedJoints());
    ASSERT_EQ(again.size(), posed.size());
    for (std::size_t j = 0; j < posed.size(); ++j)
        for (int k = 0; k < 16; ++k)
            EXPECT_NEAR(again[j][k], posed[j][k], 1e-3f) << "joint " << j;
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

// A walk opened with File > Open > Joint Motion, then another avatar with File > Open > Avatar: the
// walk, made for the avatar it replaced, leaves the time line, and the animation editor's End Frame
// shows the time line's end as it stands then. It kept the walk's end.
TEST(OtherAvatarRoad, TheEndFrameFollowsTheTimeLineWhenAnotherAvatarIsOpened)
{
    VELIRA_REQUIRE_SHARED_DATA(walk, "motion/cmu_12_03_walk.bvh");
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartedProgram program(QStringLiteral("velira-played-recording-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    QDoubleSpinBox* endFrame = window->animationEditor->GetEndSpinBox();
    const double fresh = endFrame->value();
    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_LoadMotion,
                QFileInfo(walk).absoluteFilePath());
    AnimationController& timeLine = Library::GetMainTimeLine();
    ASSERT_TRUE(timeLine.HasJointMotion());
    const auto frames = [&timeLine](float t) { return std::lround(t * float(timeLine.frameRate)); };
    ASSERT_EQ(std::lround(endFrame->value()), frames(timeLine.rangeEnd));
    const long walked = std::lround(endFrame->value());
    ASSERT_GT(walked, 100);

    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_LoadAvatar,
                VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Male_A_V0_1_8.avt")));
    EXPECT_FALSE(timeLine.HasJointMotion()) << "the walk went with its avatar";
    EXPECT_LT(timeLine.rangeEnd, 0.f) << "an empty time line has no range";
    EXPECT_EQ(endFrame->value(), fresh) << "End Frame shows the empty time line's, as at the start";
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

// The pixels of the region that the strain map paints red (a stretch of 20 % and more).
int RedPixels(const QImage& picture, const QRect& region)
{
    int red = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor colour(picture.pixel(x, y));
            red += colour.red() > 200 && colour.green() < 90 && colour.blue() < 90 ? 1 : 0;
        }
    return red;
}

// The skirt sewn on the avatar and recorded at once with the strain map on (Alt+6), seen from the
// left (its key 6): the recording's first frame holds the two panels as they were laid on the body,
// their seams still open, and the settle closes them. Go To Start shows that frame, and its map is
// that of the panels as they lay, green all over. The map was measured on the solver's mesh, which
// holds one vertex for both sides of a seam once the settle closed it: each side's triangles along
// the seam were stretched over to the other side, a solid red wedge.
TEST(PlayedStrainMapRoad, GoToStartShowsTheMapOfTheFirstFrame)
{
    StartedProgram program(QStringLiteral("velira-played-recording-road-test"));
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    TitleFrame* frame = program.frame;
    draped_skirt::DrapedSkirt skirt;
    ASSERT_NO_FATAL_FAILURE(draped_skirt::MakeDrapedSkirt(*window, 0, skirt, false));
    ASSERT_TRUE(ChooseMode(frame->GetTitleBar(), frame->GetTitleBar()->GetAnimationAction()));
    View3DWidget* stage = window->view3DWidget;
    PressKey(stage, Qt::Key_6, Qt::AltModifier);
    ASSERT_TRUE(window->ui.actionStrain_Map->isChecked()) << "Alt+6 shows the strain map";
    PressKey(stage, Qt::Key_6);
    // Past the settle, some forty ticks.
    std::map<int, QImage> seen;
    ASSERT_NO_FATAL_FAILURE(Record(program, 3 * kTicks, {}, seen));
    ASSERT_FALSE(window->GetView3D()->settling) << "the recording went past the settle";
    const auto mapMost = [] {
        const std::vector<float>& values = Library::GetClothController()->mapValues;
        return values.empty() ? 0.f : *std::max_element(values.begin(), values.end());
    };
    // Where the skirt lies in the window in its first frame and at its end.
    const auto skirtRegion = [&] {
        QRect region;
        for (const Pattern* panel : {skirt.front, skirt.back})
            for (const vec3& point : Positions3D(*panel))
                region |= QRect(StagePixel(*stage, point), QSize(1, 1));
        return region & stage->rect();
    };
    const QRect atEnd = skirtRegion();
    EXPECT_LT(RedPixels(DrawnStage(*window), atEnd), 50) << "the settled skirt is not stretched";
    Shot(frame, QStringLiteral("played-strain-map-end"));

    ASSERT_TRUE(ClickToolButton(frame, window->ui.actionGo_to_Start));
    window->StopView3DTimer();
    const QRect atStart = skirtRegion();
    ASSERT_GT(atStart.width(), 50);
    const QImage start = DrawnStage(*window);
    Shot(frame, QStringLiteral("played-strain-map-start"));
    EXPECT_LT(mapMost(), 1.05f) << "the panels as they were laid on the body are not stretched";
    EXPECT_LT(RedPixels(start, atStart), 50) << "and the window paints no stretch";
    EXPECT_TRUE(program.watcher.internalErrors.isEmpty());
}

} // namespace played_recording_road_test
