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
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/scene/shape/Shape.h"
#include "support/GarmentButtons.h"
#include "support/ShippedAssets.h"
#include "support/TestData.h"
#include "ui/views/AnimationEditor.h"
#include "ui/views/TimeLineCell.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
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

// The rows the animation editor's layer pane draws, as the screen shows them: a row is painted on
// the pane's background, which lies bare below the last.
int LayerRows(AnimationEditor& editor)
{
    QTest::qWait(50);
    const QImage pane = editor.GetLayerCell()->grab().toImage();
    int rows = 0;
    while (20 * (rows + 2) <= pane.height() && QColor(pane.pixel(2, 20 * (rows + 1) + 10)) != QColor(45, 45, 45))
        ++rows;
    return rows;
}

// Recorded with the walk, the ruler at frame 30, the same walk opened again from the File menu and
// the skirt recorded again from the start where the ruler went: the new recording takes the place
// of what the first held from its start on, which is all of it. The time line holds the walk and
// one recording, and the editor shows their two rows. It held both recordings, the first's frames
// still shown past the second's end, and the editor drew two "Cloth" rows for the one garment.
TEST(RecordedAgainRoad, ARecordingMadeAgainFromTheStartTakesThePlaceOfTheFirst)
{
    VELIRA_REQUIRE_SHARED_DATA(walk, "motion/cmu_12_03_walk.bvh");
    StartedProgram program(QStringLiteral("velira-recording-start-road-test"));
    DrapedSkirt skirt;
    vec3 walkStart;
    ASSERT_NO_FATAL_FAILURE(RecordTheWalk(program, skirt, walk, 40, 30, walkStart));
    VeliraRuzivodi* window = program.window;
    AnimationEditor& editor = *window->animationEditor;
    ASSERT_EQ(LayerRows(editor), 2) << "the walk and the recording";

    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_LoadMotion,
                QFileInfo(walk).absoluteFilePath());
    ASSERT_NO_FATAL_FAILURE(RecordFromTheStart(program, skirt, 15, false, walkStart));
    std::vector<DeformableBodyAnimation*> recorded;
    Library::GetMainTimeLine().GetClothAnimations(recorded);
    ASSERT_EQ(recorded.size(), 1u) << "one recording of the garment";
    EXPECT_EQ(recorded.front()->frameTimes.size(), 16u) << "the one made last";
    EXPECT_EQ(LayerRows(editor), 2) << "one row for it beside the walk's";
    Shot(program.frame, QStringLiteral("recorded-again"));
}

// The middle of a button as the 3D window draws it: its style's head placed by the button's matrix.
vec3 DrawnButtonMiddle(const ButtonHead& button)
{
    const Shape* head = button.StyleHead();
    if (head == nullptr || head->GetVertexCount() == 0)
        return vec3(NAN, NAN, NAN);
    const float* xyz = head->GetPositionData();
    vec3 sum(0.f, 0.f, 0.f);
    for (quint32 v = 0; v < head->GetVertexCount(); ++v)
        sum = sum + button.PlacementMatrix.TransformPoint(vec3(xyz[3 * v], xyz[3 * v + 1], xyz[3 * v + 2])) /
                        float(head->GetVertexCount());
    return sum;
}

// How far the button's middle, as drawn, lies from the nearest point of the panel it is sewn to.
float ButtonOffItsPanel(const ButtonHead& button)
{
    const vec3 middle = DrawnButtonMiddle(button);
    float nearest = 1e30f;
    if (const Pattern* host = button.GetHostPattern())
        for (const vec3& point : Positions3D(*host))
            nearest = std::min(nearest, Length(point - middle));
    return nearest;
}

// The skirt with a button on its front (a garment this program saved), opened with YES to its pose
// and size, the walk opened from the File menu, ANIMATION, the skirt recorded for two seconds of
// the walk, and the ruler clicked at frame 100, where the walk has carried the body on past the
// recording's end (the recording shows its last frame there). With the 2D window shown (Display >
// Windows > 2D Pattern Window) the front panel's hem corner dragged 40 px down with the pattern
// edit tool makes the cloth anew: YES to the question. The skirt left behind sits on the body as it
// stands at frame 100, its button on it; Go To Start, at once, shows both round the hips where the
// walk begins, and a recording from there keeps them on the body. The skirt stayed where the body
// had stood at the recording's end, Go To Start took seconds to carry it with the body and left it
// hanging beside the hips with the button where it had been, and the recording dropped it.
TEST(ClothRemadePastTheRecordingRoad, TheClothMadeAnewPastTheRecordingsEndIsOnTheBodyWhereTheNextRecordingStarts)
{
    VELIRA_REQUIRE_SHARED_DATA(walk, "motion/cmu_12_03_walk.bvh");
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    StartedProgram program(QStringLiteral("velira-recording-start-road-test"));
    ASSERT_NO_FATAL_FAILURE(program.Start());
    VeliraRuzivodi* window = program.window;
    TitleFrame* title = program.frame;
    PatternEditor* editor = Library::GetPatternEditor();
    program.watcher.poseAndSize = true;
    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_FileLoadCloth,
                VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 3u; }, 20000)) << "the panels and the button";
    program.watcher.poseAndSize = false;
    UseFileMenu(*window, program.watcher, window->ui.menu_OpenFile, window->ui.action_LoadMotion,
                QFileInfo(walk).absoluteFilePath());
    ASSERT_FALSE(MovedJoints().empty()) << "the walk moves the avatar";
    std::vector<ButtonHead*> buttons = VeliraTest::ButtonsOf(editor->patterns);
    ASSERT_EQ(buttons.size(), 1u);
    ButtonHead* button = buttons.front();
    Pattern* front = const_cast<Pattern*>(button->GetHostPattern());
    ASSERT_NE(front, nullptr);
    DrapedSkirt skirt;
    for (Pattern* piece : editor->patterns)
        if (piece != button)
            (piece == front ? skirt.front : skirt.back) = piece;
    ASSERT_TRUE(skirt.front != nullptr && skirt.back != nullptr);

    ASSERT_TRUE(ChooseMode(title->GetTitleBar(), title->GetTitleBar()->GetAnimationAction()));
    const vec3 walkStart = MovedJoints().front()->world.GetTranslation();
    ASSERT_TRUE(ClickToolButton(title, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    for (int tick = 0; tick < 60; ++tick)
        GiveTick(*window);
    ASSERT_TRUE(ClickToolButton(title, window->ui.action_RecordAnimation));
    window->StopView3DTimer();
    AnimationController& timeLine = Library::GetMainTimeLine();
    std::vector<DeformableBodyAnimation*> recorded;
    timeLine.GetClothAnimations(recorded);
    ASSERT_EQ(recorded.size(), 1u);
    const float laterTime = 100.f / float(timeLine.frameRate);
    ASSERT_GT(laterTime, recorded.front()->frameTimes.back() + 1.f) << "frame 100 lies past the recording's end";
    ClickRuler(*window->animationEditor, laterTime);
    window->StopView3DTimer();
    ASSERT_NEAR(timeLine.currentTime, laterTime, 1e-3f);
    Transformer3D* hips = MovedJoints().front();
    const vec3 laterHips = hips->world.GetTranslation();
    ASSERT_GT(OffJoint(GarmentPositions(skirt), laterHips), kRoundTheHips)
        << "past its end the recording shows its last frame, where the body was";

    // The 2D window beside the 3D one, the hem's corner on the side away from the other panel.
    View2DWidget* sheet = window->view2DWidget;
    if (!sheet->isVisible())
        ClickMenuEntry(window->ui.myMenuBar, {window->ui.menuDisplay, window->ui.menu_Display_Window},
                       window->ui.action_WindowPattern);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->isVisible() && sheet->width() > 100; })) << "the 2D window shows";
    ASSERT_TRUE(ChooseTool(title, sheet, window->ui.action_PatternEdit));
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
    ASSERT_FALSE(timeLine.HasClothAnimation()) << "YES: the recording went";
    buttons = VeliraTest::ButtonsOf(Library::GetClothController()->patterns);
    ASSERT_EQ(buttons.size(), 1u);
    button = buttons.front();
    EXPECT_LT(OffJoint(GarmentPositions(skirt), laterHips), kRoundTheHips) << "the skirt is on the body at frame 100";
    EXPECT_LT(ButtonOffItsPanel(*button), 15.f) << "with its button on it";

    QElapsedTimer busy;
    busy.start();
    ASSERT_TRUE(ClickToolButton(title, window->ui.actionGo_to_Start));
    window->StopView3DTimer();
    EXPECT_LT(busy.elapsed(), 2000) << "Go To Start carries the skirt with the body at once";
    EXPECT_LT(ButtonOffItsPanel(*button), 15.f) << "the button goes with its panel";
    ASSERT_NO_FATAL_FAILURE(RecordFromTheStart(program, skirt, 15, false, walkStart));
    EXPECT_LT(ButtonOffItsPanel(*button), 15.f) << "the recording keeps the button on its panel";
}

} // namespace recording_start_road_test
