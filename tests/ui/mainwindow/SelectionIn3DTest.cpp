// Selecting pieces in the 3D window of the started program, on a skirt of two pieces opened from its
// file: a click on a piece selects it, and a click on the selected piece with Ctrl or with Shift held
// deselects it again; a click on the move gizmo over it is the gizmo's. The object browser's rows of
// the seams that a piece's deactivation or a seam's hiding switched are the selected ones, after the
// step and after its undo.
#include "GarmentOnScreen.h"
#include "MainWindowScreen.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/seam/SeamLinePair.h"
#include "support/TestData.h"
#include "support/WindowInput.h"
#include "ui/mainwindow/ObjectBrowserDockWidget.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/views/SelectTreeCtrl.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTreeWidgetItem>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace Velira;

namespace selection_in_3d_test {

class SelectionIn3D : public garment_on_screen::GarmentOnScreen
{
protected:
    void SetUp() override
    {
        GarmentOnScreen::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenTheSkirt(pieces));
        stage = window->view3DWidget;
        ASSERT_TRUE(QTest::qWaitFor([this] { return stage->isVisible() && stage->width() > 200; }));
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    // A single click: the one before it was long enough ago not to make a double click of it.
    void Click(const QPoint& at, Qt::KeyboardModifiers modifiers)
    {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        VeliraTest::PointAt(stage, at + QPoint(0, 2));
        VeliraTest::PointAt(stage, at);
        QTest::qWait(30);
        // The modifier key goes down before the click and up after it, as the hand does it.
        const Qt::Key key = modifiers == Qt::ControlModifier ? Qt::Key_Control : Qt::Key_Shift;
        if (modifiers != Qt::NoModifier) {
            QTest::keyPress(stage, key, modifiers);
            QTest::qWait(30);
        }
        QTest::mousePress(stage, Qt::LeftButton, modifiers, at);
        QTest::mouseRelease(stage, Qt::LeftButton, modifiers, at);
        if (modifiers != Qt::NoModifier) {
            QTest::qWait(30);
            QTest::keyRelease(stage, key, Qt::NoModifier);
        }
        QTest::qWait(100);
    }

    // The names of the object browser's selected rows, sorted, joined by commas.
    std::string SelectedRows() const
    {
        QStringList names;
        for (const QTreeWidgetItem* row : window->objectBrowserTree->selectedItems())
            names.push_back(row->text(0));
        names.sort();
        return names.join(QStringLiteral(", ")).toStdString();
    }
    // The scene tab of the object browser in front.
    void ShowSceneTree()
    {
        auto* browser = dynamic_cast<ObjectBrowserDockWidget*>(window->objectBrowserDock);
        ASSERT_NE(browser, nullptr);
        browser->tabWidgetSelection->setCurrentWidget(browser->tabScene);
    }
    // The names of the rows of the seams, sorted, joined by commas.
    static std::string Names(const std::vector<SeamLinePair*>& seams)
    {
        QStringList names;
        for (const SeamLinePair* seam : seams)
            names.push_back(seam->GetName());
        names.sort();
        return names.join(QStringLiteral(", ")).toStdString();
    }
    // A right click at the place of the widget and a click on the entry of the menu it opens.
    static void RightClickEntry(QWidget* widget, const QPoint& at, QAction* entry)
    {
        const std::string menus = VeliraTest::RightClickMenus(widget, at, [entry](QMenu* menu) {
            if (menu->actions().contains(entry) && entry->isEnabled())
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        });
        ASSERT_NE(menus.find(entry->text().trimmed().toStdString()), std::string::npos) << menus;
    }
    // A click on the middle of the piece's outline line furthest along the direction in the 2D window,
    // the pointer brought there first.
    void ClickSheetOnLine(const Pattern& piece, const vec2& direction)
    {
        const Line* line = LineTowards(piece, direction);
        ASSERT_NE(line, nullptr);
        const QPoint at = OnSheet(piece.GetGlobalMatrix().TransformPoint(line->GetPointAt(0.5f)));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        VeliraTest::PointAt(sheet, at + QPoint(0, 3));
        VeliraTest::PointAt(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(50);
    }
    void Undo() { MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_EditUndo); }

    QWidget* stage = nullptr;
    std::vector<Pattern*> pieces;
};

// The skirt's front clicked in the 3D window with the selection tool, then clicked again with Ctrl
// or Shift held: away from the move gizmo, which the first click put where it picked the cloth,
// the front is no longer selected and the 3D window no longer tints it; on the gizmo the click is
// the gizmo's, and the front stays selected.
TEST_F(SelectionIn3D, AClickWithCtrlOrShiftOnASelectedPieceDeselectsIt)
{
    const struct
    {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        QPoint moved;
        bool staysSelected;
    } cases[] = {{"Ctrl beside the gizmo", Qt::ControlModifier, QPoint(30, -50), false},
                 {"Shift beside the gizmo", Qt::ShiftModifier, QPoint(30, -50), false},
                 {"Ctrl on the gizmo", Qt::ControlModifier, QPoint(0, 0), true}};
    Pattern* front = pieces[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Library::DeselectAll();
        ClickTool(window->ui.action_PatternEdit);
        // Below the pin the skirt carries at its middle, on the cloth alone.
        const QPoint at = OnStage(front->GetMeshCentre3D()) + QPoint(-20, 80);
        ASSERT_TRUE(stage->rect().contains(at)) << "the front lies in the 3D window";
        Click(at, Qt::NoModifier);
        ASSERT_TRUE(front->IsSelected()) << "a click selects the front";
        const QImage selected = ScreenShot(stage, QStringLiteral("selection_3d_selected"));

        Click(at + c.moved, c.modifiers);
        EXPECT_EQ(front->IsSelected(), c.staysSelected);
        const QImage after = ScreenShot(stage, QStringLiteral("selection_3d_second_click"));
        // The tint of a selected piece is yellow: less of it about the click once deselected.
        const auto yellow = [&at](const QImage& shot) {
            int count = 0;
            for (int y = at.y() - 20; y <= at.y() + 20; ++y)
                for (int x = at.x() - 20; x <= at.x() + 20; ++x)
                    if (shot.rect().contains(x, y)) {
                        const QRgb p = shot.pixel(x, y);
                        count += std::min(qRed(p), qGreen(p)) - qBlue(p) > 40 ? 1 : 0;
                    }
            return count;
        };
        if (!c.staysSelected)
            EXPECT_LT(yellow(after), yellow(selected)) << "the 3D window no longer tints the front";
    }
}

// The skirt's front picked in the 3D window and deactivated with its seams from its right-click
// menu: the object browser selects the rows of the two seams that went with it, and the page of the
// front stays; Ctrl+Z brings the seams back and selects their rows again. The rows only turned dim,
// the front's row staying the selected one.
TEST_F(SelectionIn3D, DeactivatingAPieceWithItsSeamsSelectsTheSeamsRows)
{
    ASSERT_NO_FATAL_FAILURE(ShowSceneTree());
    Pattern* front = pieces[0];
    const std::vector<SeamLinePair*> pairs(editor->seamLinePairs.begin(), editor->seamLinePairs.end());
    ASSERT_EQ(pairs.size(), 2u) << "the skirt's side and hem seams";
    const std::string seams = Names(pairs);
    ClickTool(window->ui.action_PatternEdit);
    const QPoint at = OnStage(front->GetMeshCentre3D()) + QPoint(-20, 80);
    ASSERT_TRUE(stage->rect().contains(at)) << "the front lies in the 3D window";
    Click(at, Qt::NoModifier);
    ASSERT_TRUE(front->IsSelected());
    ASSERT_EQ(SelectedRows(), front->GetName().toStdString());
    auto* page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr) << "the front's page";

    ASSERT_NO_FATAL_FAILURE(RightClickEntry(stage, at, window->ui.actionDeactivate_Pattern_with_Sewings));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !front->IsActive(); })) << "the front is deactivated";
    for (const SeamLinePair* seam : pairs)
        EXPECT_FALSE(seam->activate) << seam->GetName().toStdString();
    EXPECT_EQ(SelectedRows(), seams);
    EXPECT_EQ(ShownPage<PatternPropertyWidget>(), page) << "the page is not rebuilt";

    Undo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return front->IsActive(); })) << "the undo activates the front";
    for (const SeamLinePair* seam : pairs)
        EXPECT_TRUE(seam->activate) << seam->GetName().toStdString();
    EXPECT_EQ(SelectedRows(), seams) << "after the undo";
}

// A seam picked with Edit Sewing in the 2D window and hidden from its right-click menu: the object
// browser selects its row. With the other seam picked since, Show Sewing (All) shows the first again
// and selects its row, the pair that changed; so does Edit > Undo with the other seam picked again.
// The rows stayed on the seam picked last.
TEST_F(SelectionIn3D, HidingASeamAndItsUndoSelectTheSeamsRow)
{
    ASSERT_NO_FATAL_FAILURE(ShowSceneTree());
    Pattern* front = pieces[0];
    ASSERT_EQ(editor->seamLinePairs.size(), 2u) << "the skirt's side and hem seams";
    Tool(window->ui.action_SeamModify);
    // The front lies left of the back in the 2D window: its right side is sewn to the back's left.
    ASSERT_NO_FATAL_FAILURE(ClickSheetOnLine(*front, vec2(1.f, 0.f)));
    const auto picked = [this]() -> SeamLinePair* {
        for (SeamLinePair* seam : editor->seamLinePairs)
            if (seam->IsSelected())
                return seam;
        return nullptr;
    };
    SeamLinePair* side = picked();
    ASSERT_NE(side, nullptr) << "the click picked the side seam";
    SeamLinePair* other = editor->seamLinePairs[0] == side ? editor->seamLinePairs[1] : editor->seamLinePairs[0];
    const QPoint onSeam =
        OnSheet(front->GetGlobalMatrix().TransformPoint(LineTowards(*front, vec2(1.f, 0.f))->GetPointAt(0.5f)));
    ASSERT_NO_FATAL_FAILURE(RightClickEntry(sheet, onSeam, window->ui.actionHide_Seam_Line));
    ASSERT_TRUE(QTest::qWaitFor([side] { return !side->show; })) << "the seam is hidden";
    EXPECT_EQ(SelectedRows(), side->GetName().toStdString());

    ASSERT_NO_FATAL_FAILURE(ClickSheetOnLine(*front, vec2(-1.f, 0.f)));
    ASSERT_TRUE(other->IsSelected()) << "the click picked the other seam";
    ASSERT_EQ(SelectedRows(), other->GetName().toStdString());

    // Display > Sewing > Show Sewing (All): the hidden seam is the one that changed.
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionShow_All_Seam_Lines);
    ASSERT_TRUE(QTest::qWaitFor([side] { return side->show; })) << "the seam shows again";
    EXPECT_EQ(SelectedRows(), side->GetName().toStdString()) << "after Show Sewing (All)";

    ASSERT_NO_FATAL_FAILURE(ClickSheetOnLine(*front, vec2(-1.f, 0.f)));
    ASSERT_EQ(SelectedRows(), other->GetName().toStdString());
    Undo();
    ASSERT_TRUE(QTest::qWaitFor([side] { return !side->show; })) << "the undo hides the seam again";
    EXPECT_EQ(SelectedRows(), side->GetName().toStdString()) << "after the undo";
}

} // namespace selection_in_3d_test
