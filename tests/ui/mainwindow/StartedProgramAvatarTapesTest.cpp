// Avatar tapes on the shipped avatar of the program as it starts, drawn and edited with the mouse in
// the 3D window: the tape tools from the Avatar menu, tapes laid across the curved body, then the
// editing tool's click selection and its context menu.
#include "MainWindowScreen.h"
#include "OnTheAvatar.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Measure.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/TapeMeasure.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/shape/MatMesh.h"
#include "support/ImageShots.h"
#include "support/ShippedAssets.h"
#include "support/WidgetShots.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cstdlib>
#include <limits>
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
    QMenu* Shown(Menu kind) const
    {
        QMenu* menu = window->ContextMenuOf(kind);
        return menu != nullptr && menu->isVisible() ? menu : nullptr;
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

} // namespace started_program_avatar_tapes_test
