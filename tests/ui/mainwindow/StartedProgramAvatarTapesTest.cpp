// Avatar tapes on the shipped avatar of the program as it starts, drawn and edited with the mouse in
// the 3D window: the tape tools from the Avatar menu, tapes laid across the curved body, then the
// editing tool's click selection and its context menu.
#include "BodyCuts.h"
#include "MainWindowScreen.h"
#include "OnTheAvatar.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CircumMeasure.h"
#include "engine/avatar/Measure.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/TapeMeasure.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/tools/AvatarWindowAvatarTapeAction.h"
#include "support/ImageShots.h"
#include "support/ShippedAssets.h"
#include "support/WidgetShots.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/VLEditorT.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

using namespace Velira;

namespace started_program_avatar_tapes_test {

using Menu = VeliraRuzivodi::ContextMenu;

class StartedProgramAvatarTapes : public on_the_avatar::ProgramOnTheAvatar
{
protected:
    // A linear tape laid across the body at the share of its height with the linear tape tool: three
    // clicks, then a click on the last point stores it. Gives the stored tape.
    Measure* LayTapeAcross(float share)
    {
        const std::size_t before = avatar->avatarTapes.size();
        const QPoint centre = OnBody(share);
        const int step = std::max(8, std::abs(OnBody(0.55f).y() - OnBody(0.5f).y()));
        for (const QPoint& at : {centre - QPoint(step, 0), centre, centre + QPoint(step, 0), centre + QPoint(step, 0)})
            Click(at);
        if (avatar->avatarTapes.size() != before + 1) {
            ADD_FAILURE() << "the clicks stored no tape";
            return nullptr;
        }
        return avatar->avatarTapes.back();
    }
    // The 3D window's pixel of a tape's middle clicked point.
    QPoint MiddleOf(const Measure& tape) const
    {
        const auto* linear = dynamic_cast<const TapeMeasure*>(&tape);
        if (linear == nullptr || linear->controlPoints.empty())
            return QPoint(-1, -1);
        return OnStage(linear->controlPoints[linear->controlPoints.size() / 2].position);
    }
    // The circumference tape tool from its menu entry, in the 3D window alone, facing the avatar.
    void CircumferenceToolFromTheFront()
    {
        ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
        FindBody();
        UseCommand(window->ui.action_Circum_Avatar_Tape);
        ASSERT_EQ(MatMesh::currentToolId, 30) << "the circumference tape tool";
    }
    // The run of the body's pixels on the shot's row that holds the pixel: (-1, -1) off the body.
    static std::pair<int, int> RunThrough(const QImage& shot, const QPoint& at)
    {
        for (const auto& run : BodyRuns(shot, at.y(), at.x() - 250, at.x() + 250))
            if (run.first <= at.x() && at.x() <= run.second)
                return run;
        return {-1, -1};
    }
    // How far apart clicks across the body stand about its middle line at the pixel: two thirds of
    // the nearer outline's distance; 0 off the body.
    static int ClickStep(const QImage& shot, const QPoint& middle)
    {
        const std::pair<int, int> run = RunThrough(shot, middle);
        return run.first < 0 ? 0 : std::min(middle.x() - run.first, run.second - middle.x()) * 2 / 3;
    }
    QMenu* Shown(Menu kind) const
    {
        QMenu* menu = window->ContextMenuOf(kind);
        return menu != nullptr && menu->isVisible() ? menu : nullptr;
    }
    // The pixels of the rectangle that differ between two shots of the 3D window.
    static int Differing(const QImage& a, const QImage& b, const QRect& area)
    {
        int count = 0;
        const QRect inside = area.intersected(a.rect()).intersected(b.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 30)
                    ++count;
            }
        return count;
    }
    // The "Surface Length" the property page shows; "no length row" while no measure's page shows.
    std::string ShownSurfaceLength() const
    {
        const PropertyEditorWidget* page = window->propertyEditorWidget;
        const QLineEdit* field =
            page != nullptr && page->surfaceLength != nullptr ? page->surfaceLength->findChild<QLineEdit*>() : nullptr;
        return field != nullptr && field->isVisible() ? field->text().toStdString() : std::string("no length row");
    }
    // The 3D window as the screen shows it with the mouse where it is, once it shows what the check
    // looks for (the screen follows the window's drawing a little later), or after two seconds.
    template <class Check>
    QImage ShotWithTheMouse(const QString& name, Check check)
    {
        QImage shot;
        (void)QTest::qWaitFor(
            [&] {
                Tick();
                shot = WidgetShots::FromScreen(stage, name);
                return check(shot);
            },
            2000);
        return shot;
    }
    // The pixels of the rectangle within a little of the colour.
    static int InColour(const QImage& shot, const QRect& area, const vec4& colour)
    {
        int count = 0;
        const QRect inside = area.intersected(shot.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor p = shot.pixelColor(x, y);
                count += std::abs(p.red() - int(colour.x * 255)) + std::abs(p.green() - int(colour.y * 255)) +
                             std::abs(p.blue() - int(colour.z * 255)) <
                         60;
            }
        return count;
    }
    // The middle of the leg on the right of the window at the share of the body's height.
    QPoint OnRightLeg(const QImage& shot, float share) const
    {
        const QPoint middle = OnBody(share);
        for (const auto& run : BodyRuns(shot, middle.y(), middle.x() + 2, middle.x() + 150))
            if (run.second - run.first >= 8)
                return QPoint((run.first + run.second) / 2, middle.y());
        return QPoint(-1, -1);
    }
    // The window's rectangle round the tape's path, its label beside it included.
    QRect AreaOf(const Measure& tape) const
    {
        QRect area;
        for (const MeasurePointList& line : tape.committedPaths[Measure::kSurface])
            for (const MeasurePoint& point : line.points)
                area |= QRect(OnStage(point.position), QSize(1, 1));
        return area.adjusted(-20, -30, 120, 30);
    }
};

// Two tapes laid across the chest and the waist; the later one is selected as it is stored. The
// editing tool then finds a tape under the mouse on the curved body: a left click selects the chest
// tape alone, a right click on the waist tape selects that one alone and opens the tape's menu, not
// the window's, and a right click on the body beside the tapes opens the window's background menu
// and leaves the selection as it was.
TEST_F(StartedProgramAvatarTapes, TheEditingToolSelectsTapesOnTheBodyAndOpensTheirMenu)
{
    UseCommand(window->ui.action_Linear_Avatar_Tape);
    ASSERT_EQ(MatMesh::currentToolId, 31) << "the linear tape tool";
    Measure* chest = LayTapeAcross(0.72f);
    ASSERT_NE(chest, nullptr);
    Measure* waist = LayTapeAcross(0.62f);
    ASSERT_NE(waist, nullptr);
    ASSERT_NE(chest, waist);
    EXPECT_TRUE(waist->IsSelected());
    EXPECT_FALSE(chest->IsSelected());

    UseCommand(window->ui.action_Edit_Avatar_Tape);
    ASSERT_EQ(MatMesh::currentToolId, 29) << "the tape editing tool";
    const QPoint onChest = MiddleOf(*chest);
    const QPoint onWaist = MiddleOf(*waist);
    ASSERT_TRUE(stage->rect().contains(onChest));
    ASSERT_TRUE(stage->rect().contains(onWaist));

    Click(onChest);
    EXPECT_TRUE(chest->IsSelected()) << "a left click on a tape selects it";
    EXPECT_FALSE(waist->IsSelected()) << "and only it";
    EXPECT_EQ(Shown(Menu::Background3D), nullptr);

    Click(onWaist, Qt::RightButton);
    QMenu* tapeMenu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (tapeMenu = Shown(Menu::AvatarTape)) != nullptr; }, 2000))
        << "a right click on a tape opens the tape's menu";
    EXPECT_EQ(Shown(Menu::Background3D), nullptr) << "and not the window's";
    EXPECT_EQ(tapeMenu->actions(), (QList<QAction*>{window->ui.actionDelete, window->ui.action_Update_Avatar_Tape}));
    QStringList captions;
    for (const QAction* entry : tapeMenu->actions())
        captions << entry->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Delete"), QStringLiteral("Fit All Tapes To Avatar")}));
    EXPECT_LE((tapeMenu->pos() - stage->mapToGlobal(onWaist)).manhattanLength(), 2) << "at the mouse";
    EXPECT_TRUE(waist->IsSelected()) << "the right click selects the tape under the mouse";
    EXPECT_FALSE(chest->IsSelected()) << "alone";

    // The window as the screen shows it with the menu open: the tape under the mouse drawn in the
    // hover colour beside the menu.
    QRect area;
    const QImage shot = MainWindowScreen::Around(frame, QStringLiteral("started_program_avatar_tape_menu"), area);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 50);
    const QPoint tapeInShot = stage->mapToGlobal(onWaist) - area.topLeft();
    const vec4 hover = ColorAndStyle::SelectingColor;
    bool hoverDrawn = false;
    for (int dy = -4; dy <= 4 && !hoverDrawn; ++dy)
        for (int dx = -12; dx <= -2 && !hoverDrawn; ++dx) {
            const QColor pixel = shot.pixelColor(tapeInShot + QPoint(dx, dy));
            hoverDrawn = std::abs(pixel.red() - int(hover.x * 255)) < 40 &&
                         std::abs(pixel.green() - int(hover.y * 255)) < 40 &&
                         std::abs(pixel.blue() - int(hover.z * 255)) < 40;
        }
    EXPECT_TRUE(hoverDrawn) << "the tape under the mouse shows in the hover colour";
    MainWindowScreen::ClosePopups();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(Menu::AvatarTape) == nullptr; }));

    Click(OnBody(0.5f), Qt::RightButton);
    QMenu* background = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (background = Shown(Menu::Background3D)) != nullptr; }, 2000))
        << "a right click on the body beside the tapes opens the window's background menu";
    EXPECT_EQ(Shown(Menu::AvatarTape), nullptr);
    EXPECT_TRUE(waist->IsSelected()) << "the selection stays";
    EXPECT_FALSE(chest->IsSelected());
    ExpectNoBox();
}

// Delete in the 3D window on a tape the editing tool selected deletes it as one undo step: the
// window's Delete entry asks the tool, the measure panel and the tape list in turn, and those that
// find nothing to delete record nothing. One Ctrl+Z brings the tape back, one Ctrl+Y takes it away
// again.
TEST_F(StartedProgramAvatarTapes, DeleteOnASelectedTapeIsOneStep)
{
    UseCommand(window->ui.action_Linear_Avatar_Tape);
    Measure* chest = LayTapeAcross(0.72f);
    ASSERT_NE(chest, nullptr);
    Measure* waist = LayTapeAcross(0.62f);
    ASSERT_NE(waist, nullptr);
    UseCommand(window->ui.action_Edit_Avatar_Tape);
    Click(MiddleOf(*chest));
    ASSERT_TRUE(chest->IsSelected());
    PatternEditor* editor = Library::GetPatternEditor();
    const int steps = editor->curStackPos;

    QTest::mouseMove(stage, MiddleOf(*waist) + QPoint(40, 0));
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(avatar->avatarTapes.size(), 1u) << "the chest tape deleted";
    EXPECT_EQ(editor->curStackPos, steps + 1) << "one step";
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(avatar->avatarTapes.size(), 2u) << "one undo brings the tape back";
    EXPECT_EQ(avatar->avatarTapes.front(), chest);
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(avatar->avatarTapes.size(), 1u) << "one redo deletes it again";
    ExpectNoBox();
}

// Edit Avatar Tape: the mouse over a tape and away leaves it as it was drawn; a right click on it
// and Delete in its menu, then the mouse moved away: the window at once shows the body as it was
// before the tape was laid, no tape in the hover colour and no label.
TEST_F(StartedProgramAvatarTapes, ADeletedTapeLeavesTheWindowAtOnce)
{
    UseCommand(window->ui.action_Edit_Avatar_Tape);
    const QImage bare = StageShot(QStringLiteral("started_program_before_the_tape"));
    UseCommand(window->ui.action_Linear_Avatar_Tape);
    Measure* tape = LayTapeAcross(0.62f);
    ASSERT_NE(tape, nullptr);
    UseCommand(window->ui.action_Edit_Avatar_Tape);
    const QRect area = AreaOf(*tape);
    const QImage laid = StageShot(QStringLiteral("started_program_with_the_tape"));
    ASSERT_GT(Differing(bare, laid, area), 50) << "the shots show the tape";
    // The mouse over the tape and away again: the tape as it was, without the hover colour.
    QTest::mouseMove(stage, MiddleOf(*tape) + QPoint(1, 0));
    QTest::mouseMove(stage, MiddleOf(*tape));
    QTest::qWait(100);
    EXPECT_GT(Differing(laid, WidgetShots::FromScreen(stage, QStringLiteral("started_program_hovered_tape")), area), 20)
        << "the tape under the mouse in the hover colour";
    EXPECT_LE(Differing(laid, StageShot(QStringLiteral("started_program_tape_left")), area), 5)
        << "the mouse gone, the hover colour gone";

    Click(MiddleOf(*tape), Qt::RightButton);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = Shown(Menu::AvatarTape)) != nullptr; }, 2000));
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(window->ui.actionDelete).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(Menu::AvatarTape) == nullptr; }));
    ASSERT_TRUE(avatar->avatarTapes.empty()) << "the tape deleted";
    QTest::mouseMove(stage, MiddleOf(*tape) + QPoint(0, 60));
    const QImage deleted = StageShot(QStringLiteral("started_program_after_deleting_the_tape"));
    EXPECT_LE(Differing(bare, deleted, area), 5) << "the window without the tape";
    ExpectNoBox();
}

// A tape laid on the body, the select tool taken, then Show Avatar unticked: the avatar goes and its
// tape with it, the window showing there what it shows with the tapes switched off as well; Show
// Avatar ticked again brings the body and the tape back as they were. The tape stayed drawn in the
// air: only a hidden avatar node took the tapes away, while Show Avatar hides the avatar itself.
TEST_F(StartedProgramAvatarTapes, ATapeGoesAndComesBackWithItsAvatar)
{
    UseCommand(window->ui.action_Linear_Avatar_Tape);
    Measure* tape = LayTapeAcross(0.62f);
    ASSERT_NE(tape, nullptr);
    UseCommand(window->ui.actionMove_Pattern);
    ASSERT_TRUE(window->ui.actionMove_Pattern->isChecked()) << "the select tool, not the tape tool";
    const QRect area = AreaOf(*tape);
    const QImage laid = StageShot(QStringLiteral("started_program_tape_of_the_shown_avatar"));

    const auto entry = [&](QAction* action, bool checked) {
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, action);
        ASSERT_EQ(action->isChecked(), checked) << action->text().toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(entry(window->ui.action_AvatarHide, false));
    const QImage hidden = StageShot(QStringLiteral("started_program_tape_of_the_hidden_avatar"));
    ASSERT_GT(Differing(laid, hidden, area), 50) << "the avatar hidden";
    ASSERT_NO_FATAL_FAILURE(entry(window->ui.action_Show_Avatar_Tape, false));
    const QImage neither = StageShot(QStringLiteral("started_program_hidden_avatar_without_tapes"));
    EXPECT_LE(Differing(hidden, neither, area), 5) << "the hidden avatar's tape is not drawn";

    ASSERT_NO_FATAL_FAILURE(entry(window->ui.action_Show_Avatar_Tape, true));
    ASSERT_NO_FATAL_FAILURE(entry(window->ui.action_AvatarHide, true));
    EXPECT_LE(Differing(laid, StageShot(QStringLiteral("started_program_tape_of_the_avatar_shown_again")), area), 5)
        << "the avatar and its tape back";
    ExpectNoBox();
}

// Circumference Avatar Tape in the 3D window alone, from the front: three clicks across the body,
// level at the chest, the waist and the lower belly, and along a slanting line. The tape is the
// body's cut by the plane of the clicks (the level one through level clicks, the slanting one
// through the slanting line) round the body through the three points, as long as the body's own
// cut by that plane.
TEST_F(StartedProgramAvatarTapes, ACircumferenceTapeIsTheBodysCutThroughItsThreePoints)
{
    ASSERT_NO_FATAL_FAILURE(CircumferenceToolFromTheFront());
    const QImage shot = StageShot(QStringLiteral("started_program_circumference_tapes"));
    const struct
    {
        const char* name;
        float share;
        float slope;
    } cases[] = {
        {"level at the chest", 0.72f, 0.f},
        {"level at the waist", 0.63f, 0.f},
        {"level across the lower belly", 0.55f, 0.f},
        {"along a slanting line", 0.6f, 0.35f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint middle = OnBody(c.share);
        const int step = ClickStep(shot, middle);
        ASSERT_GT(step, 10) << "the body on the row";
        const int rise = int(std::lround(c.slope * float(step)));
        const std::vector<QPoint> clicks = {middle + QPoint(-step, rise), middle, middle + QPoint(step, -rise)};
        const std::size_t before = avatar->avatarTapes.size();
        for (const QPoint& at : clicks)
            Click(at);
        ASSERT_EQ(avatar->avatarTapes.size(), before + 1) << "the third click stores the tape";
        auto* tape = dynamic_cast<CircumMeasure*>(avatar->avatarTapes.back());
        ASSERT_NE(tape, nullptr);
        ASSERT_EQ(tape->committedPaths[Measure::kSurface].size(), 1u) << "one closed loop";
        std::vector<vec3> loop;
        for (const MeasurePoint& point : tape->committedPaths[Measure::kSurface][0].points)
            loop.push_back(point.position);
        for (int k = 0; k < 3; ++k) {
            const QPoint at = OnStage(tape->picks[k].position);
            EXPECT_LE(std::max(std::abs(at.x() - clicks[k].x()), std::abs(at.y() - clicks[k].y())), 2)
                << "point " << k << " where it was clicked";
            EXPECT_LT(body_cuts::ToPolyline(tape->picks[k].position, loop), 3.f) << "the loop runs through point " << k;
        }
        // The plane of the clicks: through the outer two, upright along the line of sight.
        vec3 plane = Normalized3(Cross(tape->picks[2].position - tape->picks[0].position, vec3(0.f, 0.f, 1.f)));
        if (plane.y < 0.f)
            plane = plane * -1.f;
        EXPECT_GT(std::abs(Dot(plane, tape->planeNormal)), std::cos(3.f * 3.14159265f / 180.f))
            << "the tape's plane (" << tape->planeNormal.x << ", " << tape->planeNormal.y << ", " << tape->planeNormal.z
            << ")";
        const float own = body_cuts::LoopLength(*avatar->mainSkinController, plane, tape->picks[0].position);
        ASSERT_GT(own, 400.f) << "the body's own cut round the torso";
        EXPECT_NEAR(tape->lengths[Measure::kSurface], own, 0.015f * own);
    }
    ExpectNoBox();
}

// Circumference Avatar Tape from the front: two clicks across a thigh, then a third just beside its
// outline, where the mouse is near the body but over none of it. That click takes the outline's
// point, the body's nearest the mouse: the tape is made round the thigh through the three points and
// drawn there, rather than the two points dropped without a word. The three clicks that follow,
// level across the waist, make one level tape through them.
TEST_F(StartedProgramAvatarTapes, AClickBesideTheOutlineTakesTheOutlinesPoint)
{
    ASSERT_NO_FATAL_FAILURE(CircumferenceToolFromTheFront());
    const QImage bare = StageShot(QStringLiteral("started_program_tape_beside_bare"));
    // The left thigh on its row: from the legs' outer outline on the left to the body's middle line.
    const QPoint middle = OnBody(0.36f);
    const std::pair<int, int> thigh(RunThrough(bare, middle).first, middle.x());
    ASSERT_GE(thigh.first, 0) << "the thighs on the row";
    ASSERT_GT(thigh.second - thigh.first, 30);
    const int across = thigh.second - thigh.first;
    const std::size_t before = avatar->avatarTapes.size();
    Click(QPoint(thigh.first + across / 3, middle.y()));
    Click(QPoint(thigh.first + across * 2 / 3, middle.y()));
    Click(QPoint(thigh.first - 3, middle.y()));
    ASSERT_EQ(avatar->avatarTapes.size(), before + 1) << "the click beside the outline finishes the tape";
    {
        auto* tape = dynamic_cast<CircumMeasure*>(avatar->avatarTapes.back());
        ASSERT_NE(tape, nullptr);
        const QPoint third = OnStage(tape->picks[2].position);
        EXPECT_LE(std::max(std::abs(third.x() - thigh.first), std::abs(third.y() - middle.y())), 4)
            << "the third point on the outline beside the click, at (" << third.x() << ", " << third.y() << ")";
        ASSERT_EQ(tape->committedPaths[Measure::kSurface].size(), 1u) << "one closed loop";
        std::vector<vec3> loop;
        for (const MeasurePoint& point : tape->committedPaths[Measure::kSurface][0].points)
            loop.push_back(point.position);
        for (int k = 0; k < 3; ++k)
            EXPECT_LT(body_cuts::ToPolyline(tape->picks[k].position, loop), 3.f) << "the loop runs through point " << k;
    }
    const QRect around(thigh.first - 40, middle.y() - 80, across + 80, 160);
    EXPECT_GT(Differing(bare, StageShot(QStringLiteral("started_program_tape_beside_after")), around), 20)
        << "the tape is drawn round the thigh";

    const QPoint waist = OnBody(0.63f);
    const int step = ClickStep(bare, waist);
    ASSERT_GT(step, 10) << "the body on the waist's row";
    const std::vector<QPoint> clicks = {waist - QPoint(step, 0), waist, waist + QPoint(step, 0)};
    for (const QPoint& at : clicks)
        Click(at);
    ASSERT_EQ(avatar->avatarTapes.size(), before + 2) << "the three clicks make one tape more";
    auto* tape = dynamic_cast<CircumMeasure*>(avatar->avatarTapes.back());
    ASSERT_NE(tape, nullptr);
    for (int k = 0; k < 3; ++k) {
        const QPoint at = OnStage(tape->picks[k].position);
        EXPECT_LE(std::max(std::abs(at.x() - clicks[k].x()), std::abs(at.y() - clicks[k].y())), 2)
            << "point " << k << " where it was clicked";
    }
    EXPECT_GT(std::abs(tape->planeNormal.y), std::cos(3.f * 3.14159265f / 180.f)) << "a level tape";
    ExpectNoBox();

    // A third click far from the body takes no point at all: the tape begun goes with its two
    // points, and the person is told so rather than left to wonder where they went.
    const std::size_t made = avatar->avatarTapes.size();
    Click(clicks[0]);
    Click(clicks[1]);
    Click(QPoint(5, 5));
    EXPECT_EQ(avatar->avatarTapes.size(), made) << "a click off the body makes no tape";
    ASSERT_EQ(boxes.shown.size(), 1u) << "the points given up are told";
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("The click took no point of the body, so the circumference tape begun was given up with "
                             "its points. Click three points on the body to make the tape."));
    boxes.shown.clear();
}

// Linear Avatar Tape in the 3D window alone, from the front: a click on either calf, then the mouse
// taken down the shin to the ankle, across it at every height. Wherever it goes on the shin the
// rubber band runs from the point clicked to the mouse, so that a click there adds the point:
// where the mouse point fell on an edge of the body's triangles the band vanished and the click
// was refused without a word. The last of them, clicked and clicked again, stores the tape.
TEST_F(StartedProgramAvatarTapes, ALinearTapeTakesEveryPointDownTheShins)
{
    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    FindBody();
    UseCommand(window->ui.action_Linear_Avatar_Tape);
    ASSERT_EQ(MatMesh::currentToolId, 31) << "the linear tape tool";
    auto* tool = dynamic_cast<AvatarWindowAvatarTapeAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    const QImage shot = StageShot(QStringLiteral("started_program_linear_tape_legs"));
    // The leg's run of pixels on the row at the share of the body's height: 0 the leg on the left.
    const auto legAt = [&](int leg, float share) {
        const QPoint middle = OnBody(share);
        std::pair<int, int> left(-1, -1), right(-1, -1);
        for (const auto& run : BodyRuns(shot, middle.y(), middle.x() - 150, middle.x() + 150)) {
            if (run.second - run.first < 6)
                continue;
            if (run.second < middle.x())
                left = run;
            else if (run.first > middle.x() && right.first < 0)
                right = run;
        }
        return leg == 0 ? left : right;
    };
    const auto across = [&](int leg, float share, float part) {
        const std::pair<int, int> run = legAt(leg, share);
        return QPoint(int(run.first + part * float(run.second - run.first)), OnBody(share).y());
    };
    const std::vector<float> parts = {0.3f, 0.5f, 0.7f};
    const std::vector<float> calves = {0.26f, 0.24f, 0.22f};
    const std::vector<float> shins = {0.2f, 0.18f, 0.16f, 0.14f, 0.12f, 0.1f, 0.08f, 0.06f};
    for (int leg = 0; leg < 2; ++leg) {
        SCOPED_TRACE(leg == 0 ? "the leg on the left" : "the leg on the right");
        for (const std::vector<float>* heights : {&calves, &shins})
            for (float share : *heights)
                ASSERT_GE(legAt(leg, share).first, 0) << "the leg shows at " << share << " of the height";
        for (float calf : calves)
            for (float part : parts) {
                const QPoint from = across(leg, calf, part);
                Click(from);
                ASSERT_EQ(tool->linear.controlPoints.size(), 1u) << "the click on the calf starts a tape";
                std::vector<std::string> refused;
                for (float shin : shins)
                    for (float part2 : parts) {
                        const QPoint to = across(leg, shin, part2);
                        VeliraTest::PointAt(stage, to + QPoint(0, 1));
                        VeliraTest::PointAt(stage, to);
                        const std::vector<MeasurePoint>& band = tool->linear.currentPaths[Measure::kSurface].points;
                        // The band may run from either end: the shorter way round a closed cut goes
                        // from the mouse back to the point clicked.
                        const auto off = [&](const MeasurePoint& end) {
                            const QPoint at = OnStage(end.position);
                            return std::max(std::abs(at.x() - to.x()), std::abs(at.y() - to.y()));
                        };
                        if (!tool->hoverValid || band.empty() || std::min(off(band.front()), off(band.back())) > 2)
                            refused.push_back(std::to_string(to.x()) + "," + std::to_string(to.y()));
                    }
                EXPECT_TRUE(refused.empty())
                    << "from " << from.x() << "," << from.y() << " no band to " << testing::PrintToString(refused);
                PressKey(Qt::Key_Escape);
            }
        const std::size_t before = avatar->avatarTapes.size();
        const QPoint from = across(leg, calves.front(), 0.5f);
        const QPoint to = across(leg, shins.back(), 0.5f);
        Click(from);
        Click(to);
        Click(to);
        ASSERT_EQ(avatar->avatarTapes.size(), before + 1) << "the press on the last point stores the tape";
        const auto* tape = dynamic_cast<const TapeMeasure*>(avatar->avatarTapes.back());
        ASSERT_NE(tape, nullptr);
        ASSERT_EQ(tape->controlPoints.size(), 2u);
        const float straight = Length(tape->controlPoints[1].position - tape->controlPoints[0].position);
        EXPECT_GE(tape->lengths[Measure::kSurface], straight - 0.5f);
        EXPECT_LE(tape->lengths[Measure::kSurface], 1.2f * straight) << "along the shin";
    }
    ExpectNoBox();
}

// The tape tools' entries show the one tool in use: choosing the circumference tool after the linear
// one, and Tab from it to the editing tool and back, leave exactly one of the three checked in the
// menu and on the tool bar.
TEST_F(StartedProgramAvatarTapes, TheTapeEntriesCheckOnlyTheToolInUse)
{
    const auto checked = [&] {
        Tick(2);
        QStringList entries;
        for (const QAction* entry : {window->ui.action_Edit_Avatar_Tape, window->ui.action_Linear_Avatar_Tape,
                                     window->ui.action_Circum_Avatar_Tape})
            if (entry->isChecked())
                entries << entry->text();
        return entries.join(QStringLiteral(", ")).toStdString();
    };
    UseCommand(window->ui.action_Linear_Avatar_Tape);
    ASSERT_EQ(MatMesh::currentToolId, 31) << "the linear tape tool";
    EXPECT_EQ(checked(), std::string("Linear Avatar Tape"));
    UseCommand(window->ui.action_Circum_Avatar_Tape);
    ASSERT_EQ(MatMesh::currentToolId, 30) << "the circumference tape tool";
    EXPECT_EQ(checked(), std::string("Circumference Avatar Tape"));

    // A click beside the body gives the 3D window the keys and takes no point.
    Click(QPoint(8, stage->height() - 8));
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(MatMesh::currentToolId, 29) << "Tab goes to the tape editing tool";
    EXPECT_EQ(checked(), std::string("Edit Avatar Tape"));
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(MatMesh::currentToolId, 30) << "and back";
    EXPECT_EQ(checked(), std::string("Circumference Avatar Tape"));
    ExpectNoBox();
}

// Linear Avatar Tape from the front: a click on the chest, the mouse down to the thigh on the right
// (the band runs there), then out along the arm to the hand, where the chest's cut does not reach and
// the band goes, and back to the same place on the thigh. The band is back as it was, and the click
// there adds the point. The tool had let go of the body at the hand and stayed without band and
// without points until Escape.
TEST_F(StartedProgramAvatarTapes, ALinearTapeGoesOnAfterAPointItsBandCouldNotReach)
{
    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    UseCommand(window->ui.action_Linear_Avatar_Tape);
    auto* tool = dynamic_cast<AvatarWindowAvatarTapeAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    const QImage bare = StageShot(QStringLiteral("started_program_linear_tape_detour_bare"));
    const QPoint chest = OnBody(0.72f);
    const QPoint thigh = OnRightLeg(bare, 0.45f);
    ASSERT_GE(thigh.x(), 0) << "the leg on the right shows";
    // The hand on the right: the body's vertex furthest right in the window, a little inwards.
    QPoint tip(-1, 0);
    for (const vec3& p : avatar->mainSkinController->positions)
        if (const QPoint at = OnStage(p); at.x() > tip.x())
            tip = at;
    ASSERT_TRUE(stage->rect().contains(tip)) << "the hand in the window";
    const std::vector<MeasurePoint>& band = tool->linear.currentPaths[Measure::kSurface].points;
    const auto moveAlong = [&](QPoint from, QPoint to) {
        for (int step = 1; step <= 6; ++step)
            VeliraTest::PointAt(stage, from + (to - from) * step / 6);
    };

    Click(chest);
    ASSERT_EQ(tool->linear.controlPoints.size(), 1u) << "the click on the chest starts the tape";
    moveAlong(chest, thigh);
    ASSERT_FALSE(band.empty()) << "the band runs from the chest to the thigh";
    QRect area(chest, thigh);
    area = area.normalized().adjusted(-30, -30, 130, 30);
    const QPoint middle = OnStage(band[band.size() / 2].position);
    const auto showsTheBand = [&](const QImage& shot) {
        return Differing(bare, shot, QRect(middle - QPoint(3, 3), QSize(7, 7))) > 3;
    };
    const QImage first = ShotWithTheMouse(QStringLiteral("started_program_linear_tape_to_the_thigh"), showsTheBand);
    ASSERT_TRUE(showsTheBand(first)) << "the window shows the band";

    // Out to the hand, until the band can no longer reach the mouse.
    bool unreachable = false;
    QPoint at = thigh;
    for (int in = 3; in <= 30 && !unreachable; in += 3) {
        const QPoint next = tip - QPoint(in, 0);
        moveAlong(at, next);
        at = next;
        unreachable = band.empty();
    }
    ASSERT_TRUE(unreachable) << "on the hand the chest's cut does not reach the mouse";
    EXPECT_FALSE(tool->hoverValid) << "no point to press on there";

    moveAlong(at, thigh);
    EXPECT_FALSE(band.empty()) << "the band is back on the thigh";
    EXPECT_TRUE(tool->hoverValid);
    const auto asFirst = [&](const QImage& shot) { return showsTheBand(shot) && Differing(first, shot, area) <= 5; };
    EXPECT_TRUE(asFirst(ShotWithTheMouse(QStringLiteral("started_program_linear_tape_back_on_the_thigh"), asFirst)))
        << "the window shows the band as before";
    const std::size_t before = avatar->avatarTapes.size();
    Click(thigh);
    EXPECT_EQ(tool->linear.controlPoints.size(), 2u) << "the click on the thigh adds the point";
    Click(thigh);
    ASSERT_EQ(avatar->avatarTapes.size(), before + 1) << "the click on the last point stores the tape";
    const auto* tape = dynamic_cast<const TapeMeasure*>(avatar->avatarTapes.back());
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->controlPoints.size(), 2u);
    ExpectNoBox();
}

// While a tape is laid its length shows where the band ends, as a measure's does: the linear tape's
// beside the mouse on the thigh, the circumference tape's in the middle of its loop once two points
// are placed, both in the label colour of a measure along the surface. The tapes being laid were
// drawn as finished ones, which label only the selected one: no length until the last click.
TEST_F(StartedProgramAvatarTapes, TheTapeBeingLaidShowsItsLength)
{
    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    const vec4 label(1.f, 0.373f, 0.f, 1.f);
    UseCommand(window->ui.action_Linear_Avatar_Tape);
    auto* tool = dynamic_cast<AvatarWindowAvatarTapeAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    const QImage bare = StageShot(QStringLiteral("started_program_tape_length_bare"));
    const QPoint thigh = OnRightLeg(bare, 0.45f);
    ASSERT_GE(thigh.x(), 0);
    Click(OnBody(0.72f));
    VeliraTest::PointAt(stage, thigh + QPoint(0, -3));
    VeliraTest::PointAt(stage, thigh);
    const std::vector<MeasurePoint>& band = tool->linear.currentPaths[Measure::kSurface].points;
    ASSERT_FALSE(band.empty()) << "the band runs to the thigh";
    // The label stands at the band's last point: at the mouse, or at the point clicked where the
    // shorter way round the cut runs from the mouse back to it.
    const QPoint end = OnStage(band.back().position);
    const QRect besideTheEnd(end.x() - 5, end.y() - 25, 130, 35);
    const QPoint alongTheBand = OnStage(band[band.size() / 2].position);
    const auto drawn = [&](const QImage& shot) {
        return Differing(bare, shot, QRect(alongTheBand - QPoint(3, 3), QSize(7, 7))) > 3;
    };
    const QImage laying =
        ShotWithTheMouse(QStringLiteral("started_program_linear_tape_length"),
                         [&](const QImage& shot) { return drawn(shot) && InColour(shot, besideTheEnd, label) > 15; });
    ASSERT_TRUE(drawn(laying)) << "the window shows the band";
    EXPECT_EQ(InColour(bare, besideTheEnd, label), 0);
    EXPECT_GT(InColour(laying, besideTheEnd, label), 15) << "the length beside the end of the band";
    PressKey(Qt::Key_Escape);

    UseCommand(window->ui.action_Circum_Avatar_Tape);
    ASSERT_EQ(MatMesh::currentToolId, 30);
    auto* circumTool = dynamic_cast<AvatarWindowAvatarTapeAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(circumTool, nullptr);
    const QPoint waist = OnBody(0.63f);
    const int step = ClickStep(bare, waist);
    ASSERT_GT(step, 10);
    Click(waist - QPoint(step, 0));
    Click(waist);
    VeliraTest::PointAt(stage, waist + QPoint(step, 3));
    VeliraTest::PointAt(stage, waist + QPoint(step, 0));
    const std::vector<MeasurePoint>& loop = circumTool->circum.currentPaths[Measure::kSurface].points;
    ASSERT_FALSE(loop.empty()) << "the loop through the two points and the mouse";
    vec3 centre;
    for (const MeasurePoint& point : loop)
        centre = centre + point.position;
    const QPoint middle = OnStage(centre * (1.f / float(loop.size())));
    const QRect aboutTheMiddle(middle.x() - 10, middle.y() - 30, 140, 45);
    const QPoint onTheLoop = OnStage(loop[loop.size() / 4].position);
    const auto looped = [&](const QImage& shot) {
        return Differing(bare, shot, QRect(onTheLoop - QPoint(3, 3), QSize(7, 7))) > 3;
    };
    const QImage looping =
        ShotWithTheMouse(QStringLiteral("started_program_circumference_tape_length"), [&](const QImage& shot) {
            return looped(shot) && InColour(shot, aboutTheMiddle, label) > 15;
        });
    ASSERT_TRUE(looped(looping)) << "the window shows the loop";
    EXPECT_EQ(InColour(bare, aboutTheMiddle, label), 0);
    EXPECT_GT(InColour(looping, aboutTheMiddle, label), 15) << "the length in the middle of the loop";
    ExpectNoBox();
}

// A tape picked with Edit Avatar Tape shows its page; the first click of a new linear tape on the
// body lets go of it, and the page goes with it. The page stayed on the tape no longer selected.
TEST_F(StartedProgramAvatarTapes, TheFirstPointOfATapeTakesThePageOfTheSelectedOneAway)
{
    UseCommand(window->ui.action_Linear_Avatar_Tape);
    Measure* chest = LayTapeAcross(0.72f);
    ASSERT_NE(chest, nullptr);
    Measure* waist = LayTapeAcross(0.62f);
    ASSERT_NE(waist, nullptr);
    UseCommand(window->ui.action_Edit_Avatar_Tape);
    Click(MiddleOf(*chest));
    ASSERT_TRUE(chest->IsSelected());
    ASSERT_EQ(ShownSurfaceLength(), chest->GetSurfaceLengthText().toStdString()) << "the chest tape's page";

    UseCommand(window->ui.action_Linear_Avatar_Tape);
    Click(OnBody(0.5f));
    auto* tool = dynamic_cast<AvatarWindowAvatarTapeAction*>(window->GetView3D()->currentTool.get());
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->linear.controlPoints.size(), 1u) << "the click begins a tape";
    EXPECT_FALSE(chest->IsSelected());
    EXPECT_EQ(ShownSurfaceLength(), std::string("no length row")) << "no tape's page";
    ExpectNoBox();
}

} // namespace started_program_avatar_tapes_test
