// Edits of the started program as the object browser and the property page show them: after an
// edit, its undo and its redo, the Scene tab lists the pieces and shapes there are now and the page
// shows the selection put back; and the 3D window's chalk tool draws its shapes from a real drag.
#include "ui/mainwindow/ObjectBrowserDockWidget.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "StartedProgram.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/render/RenderOptions.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/shape/MatMesh.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/SketchWidget.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <functional>

using namespace Velira;

namespace edits_in_the_browser_test {

class EditsInTheBrowser : public RunningProgram
{
protected:
    // The Scene tab brought to the front, as a person looks at it.
    SelectTreeCtrl* SceneTab() const
    {
        auto* dock = dynamic_cast<ObjectBrowserDockWidget*>(window->objectBrowserDock);
        if (dock == nullptr)
            return nullptr;
        dock->show();
        dock->tabWidgetSelection->setCurrentWidget(dock->tabScene);
        return window->objectBrowserTree;
    }
    // The texts of the Scene tab's rows under the row of the text (its children, depth first), or an
    // empty list when no row shows that text.
    QStringList RowsUnder(const QString& text) const
    {
        SelectTreeCtrl* tree = SceneTab();
        QStringList rows;
        if (tree == nullptr)
            return rows;
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
        if (found.isEmpty())
            return rows;
        std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
            for (int i = 0; i < item->childCount(); ++i) {
                rows << item->child(i)->text(0);
                walk(item->child(i));
            }
        };
        walk(found.front());
        return rows;
    }
    // Whether the Scene tab shows a row of the text.
    bool Listed(const QString& text) const
    {
        SelectTreeCtrl* tree = SceneTab();
        return tree != nullptr && !tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0).isEmpty();
    }
    // Ctrl+Z or Ctrl+Y with the pointer over the 2D window, as the keys reach the frame.
    void UndoOrRedo(Qt::Key key)
    {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        QTest::mouseMove(window->view2DWidget, window->view2DWidget->rect().center());
        PressKey(key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    // A click of the editing tool at the 2D window's pixel.
    void ClickPiece(QPoint at)
    {
        ClickTool(window->ui.action_PatternEdit);
        VeliraTest::PointAt(window->view2DWidget, at);
        QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
    // Whether the pattern page shows, for the elements it edits.
    bool PatternPageShows() const
    {
        for (PatternPropertyWidget* page : window->findChildren<PatternPropertyWidget*>())
            if (page->isVisible())
                return true;
        return false;
    }
};

// A corner made a curve point, and a bent line's control point deleted: undo gives the corner, or
// the curve and its point, back selected, and the pattern page shows the piece again, as the click
// on the corner had it; redo of the bend shows it too. The page stayed empty after the undo.
TEST_F(EditsInTheBrowser, UndoingALineEditShowsThePageOfTheSelectionItPutsBack)
{
    // A rectangle dragged with the rectangle tool.
    const QPoint middle = window->view2DWidget->rect().center() - QPoint(60, 0);
    PatternEditor* editor = Library::GetPatternEditor();
    DrawRectangle(middle - QPoint(70, 90), middle + QPoint(70, 90));
    ASSERT_EQ(editor->patterns.size(), 1u);
    Pattern* piece = editor->patterns.back();
    const QPoint corner = middle - QPoint(70, 91);
    const QPoint top = middle - QPoint(0, 90);
    struct Case
    {
        const char* what;
        std::function<void()> edit;
        // Whether the edit is the deletion of a bent line's control point.
        bool bent;
    } cases[] = {
        {"a corner made a curve point",
         [&] {
             ClickPiece(corner);
             ASSERT_TRUE(PatternPageShows()) << "the click on the corner shows the piece's page";
             UseCommand(window->ui.action_Convert_to_Curve_Point);
         },
         false},
        {"a bent line's control point deleted",
         [&] {
             ClickPiece(top);
             ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_ChangeToCurve));
             DragOnSheet(top, top - QPoint(0, 45));
             Line* bent = nullptr;
             for (Line* line : piece->m_LineList)
                 if (!line->m_ControlPoints.empty())
                     bent = line;
             ASSERT_NE(bent, nullptr) << "the drag bent the line";
             ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_Edit_Curve_Point));
             const QPoint control =
                 OnSheet(piece->GetGlobalMatrix().TransformPoint(bent->m_ControlPoints.front()->position));
             VeliraTest::PointAt(window->view2DWidget, control);
             QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, control);
             QCoreApplication::processEvents();
             PressKey(Qt::Key_Delete);
             QCoreApplication::processEvents();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int linesBefore = int(piece->m_LineList.size());
        const std::size_t steps = editor->undoStack.size();
        ASSERT_NO_FATAL_FAILURE(c.edit());
        ASSERT_GT(editor->undoStack.size(), steps) << "the edit is an undo step";
        UndoOrRedo(Qt::Key_Z);
        EXPECT_EQ(int(piece->m_LineList.size()), linesBefore);
        EXPECT_TRUE(QTest::qWaitFor([&] { return PatternPageShows(); }, 2000)) << "undo shows the piece's page";
        const std::vector<Element*> shown = window->GetPropertyPageElements();
        EXPECT_NE(std::find(shown.begin(), shown.end(), piece), shown.end()) << "the page edits the piece";
        QTreeWidgetItem* current = SceneTab()->currentItem();
        EXPECT_TRUE(current != nullptr && current->text(0) == piece->name) << "the browser's entry is the piece";
        if (c.bent) {
            // The bend taken back and done again: the redo shows the bent line's piece.
            UndoOrRedo(Qt::Key_Z);
            UndoOrRedo(Qt::Key_Y);
            EXPECT_TRUE(std::any_of(piece->m_LineList.begin(), piece->m_LineList.end(), [](const Line* line) {
                return !line->m_ControlPoints.empty();
            })) << "the line is bent again";
            EXPECT_TRUE(QTest::qWaitFor([&] { return PatternPageShows(); }, 2000)) << "redo shows the page";
            const std::vector<Element*> again = window->GetPropertyPageElements();
            EXPECT_NE(std::find(again.begin(), again.end(), piece), again.end()) << "the page edits the piece";
        }
        // Back to the plain piece for the next case.
        while (editor->undoStack.size() > steps && editor->curStackPos >= int(steps))
            UndoOrRedo(Qt::Key_Z);
        ExpectNoBox();
    }
}

// An internal rectangle drawn in a piece, and a piece merged with its twin: the Scene tab lists the
// new shape under its piece and no longer the twin, undo lists them as before, redo as after. The
// browser kept its rows: the shape was not listed, both pieces stayed.
TEST_F(EditsInTheBrowser, TheSceneTabListsWhatAnEditAddedOrRemovedAfterItsUndoAndRedo)
{
    const QPoint middle = window->view2DWidget->rect().center() - QPoint(120, 0);
    Pattern* piece = DrawPiece(middle, 60, 80);
    ASSERT_NE(piece, nullptr);
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_TRUE(Listed(piece->name));
    ASSERT_TRUE(RowsUnder(piece->name).isEmpty());

    // An internal rectangle inside the piece.
    DrawInternalRectangle(middle - QPoint(25, 35), middle + QPoint(25, 35));
    ASSERT_EQ(piece->InternalShapes.size(), 1u) << "the drag drew an internal rectangle";
    const QString shape = piece->InternalShapes.front()->name;
    ClickTool(window->ui.action_PatternEdit);
    for (const Qt::Key key : {Qt::Key_unknown, Qt::Key_Z, Qt::Key_Y}) {
        SCOPED_TRACE(key == Qt::Key_Z ? "undone" : key == Qt::Key_Y ? "redone" : "drawn");
        if (key != Qt::Key_unknown) {
            ASSERT_NO_FATAL_FAILURE(UndoOrRedo(key));
        }
        EXPECT_EQ(RowsUnder(piece->name).contains(shape), key != Qt::Key_Z)
            << RowsUnder(piece->name).join(',').toStdString();
    }

    // The piece's twin pasted beside it, then merged with it at their shared side.
    ClickPiece(middle + QPoint(0, 60));
    ASSERT_TRUE(piece->IsSelected());
    PressKey(Qt::Key_C, Qt::ControlModifier);
    UseCommand(window->ui.action_EditSymmetricPaste);
    ASSERT_EQ(editor->GetEditMode(), EditMode::PastePlacement);
    const QPoint placed = middle + QPoint(240, 0);
    VeliraTest::PointAt(window->view2DWidget, placed);
    QTest::mouseClick(window->view2DWidget, Qt::LeftButton, Qt::NoModifier, placed);
    QCoreApplication::processEvents();
    ASSERT_EQ(editor->patterns.size(), 2u);
    Pattern* twin = editor->patterns.back();
    ASSERT_EQ(piece->GetTwin(), twin);
    const QString twinName = twin->name;
    ASSERT_TRUE(Listed(twinName));
    // The side of the piece that faces its twin.
    ClickPiece(middle + QPoint(60, 0));
    UseCommand(window->ui.action_SymmetricMerge);
    ASSERT_EQ(editor->patterns.size(), 1u) << "the merge made one piece";
    Pattern* merged = editor->patterns.front();
    for (const Qt::Key key : {Qt::Key_unknown, Qt::Key_Z, Qt::Key_Y}) {
        SCOPED_TRACE(key == Qt::Key_Z ? "undone" : key == Qt::Key_Y ? "redone" : "merged");
        if (key != Qt::Key_unknown) {
            ASSERT_NO_FATAL_FAILURE(UndoOrRedo(key));
        }
        EXPECT_EQ(editor->patterns.size(), key == Qt::Key_Z ? 2u : 1u);
        EXPECT_TRUE(Listed(merged->name));
        EXPECT_EQ(Listed(twinName), key == Qt::Key_Z) << "the twin is listed while it is a piece";
    }
    ExpectNoBox();
}

// A stroke drawn with the free pen on a new sketch page: the Scene tab lists it under the page's
// sketch, undo takes the row away and redo brings it back. The sketch kept no row for it.
TEST_F(EditsInTheBrowser, ASketchStrokeIsListedUnderItsSketchAfterItsUndoAndRedo)
{
    SketchWidget* panel = window->GetSketchWidget();
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel->pushButtonNewSketch, Qt::LeftButton);
    ASSERT_EQ(window->GetPlayMode(), PlayModeSketch);
    auto* sketch = dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor());
    ASSERT_NE(sketch, nullptr);
    QWidget* stage = window->View3DWindow();
    UseCommand(window->ui.actionFree_Pen);
    const QPoint from(60, 120);
    QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(stage, QPoint(60 + i * 12, 120 + (i % 2) * 20));
    QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, QPoint(180, 120));
    QCoreApplication::processEvents();
    ASSERT_EQ(sketch->m_ShapeList.size(), 1u) << "the pen drew a stroke";
    const QString stroke = sketch->m_ShapeList.front()->name;
    for (const Qt::Key key : {Qt::Key_unknown, Qt::Key_Z, Qt::Key_Y}) {
        SCOPED_TRACE(key == Qt::Key_Z ? "undone" : key == Qt::Key_Y ? "redone" : "drawn");
        if (key != Qt::Key_unknown) {
            frame->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
            QTest::mouseMove(stage, QPoint(300, 300));
            PressKey(key, Qt::ControlModifier);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(RowsUnder(sketch->name).contains(stroke), key != Qt::Key_Z)
            << RowsUnder(sketch->name).join(',').toStdString();
    }
    ExpectNoBox();
}

// A stroke of the 3D window's Chalk tool dragged with the mouse across the cloth of a piece draws a
// chalk shape on the piece, one undo step that Ctrl+Z takes back. The drag drew nothing.
TEST_F(EditsInTheBrowser, AChalkStrokeDraggedAcrossTheClothDrawsAChalkShape)
{
    const QRect sheet = window->view2DWidget->rect();
    Pattern* piece = DrawPiece(QPoint(sheet.center().x(), sheet.top() + sheet.height() / 3), 70, 90);
    ASSERT_NE(piece, nullptr);
    PatternEditor* editor = Library::GetPatternEditor();
    View3DWidget* stage = window->view3DWidget;
    const QPoint onPiece = OnStage(piece->GetMeshCentre3D());
    ASSERT_TRUE(stage->rect().adjusted(40, 40, -40, -40).contains(onPiece)) << onPiece.x() << "," << onPiece.y();
    // The tool's button is on the 3D baseline bar, when the window has room to show it.
    if (!window->ui.action_ToolBar3DBaseLine->isChecked())
        window->ui.action_ToolBar3DBaseLine->trigger();
    if (!ClickTool(window->ui.actionCreate_Chalk_Shape))
        window->ui.actionCreate_Chalk_Shape->trigger();
    ASSERT_TRUE(window->ui.actionCreate_Chalk_Shape->isChecked());
    const std::size_t steps = editor->undoStack.size();
    const QPoint from = onPiece - QPoint(12, 25);
    const QPoint to = onPiece + QPoint(12, 25);
    VeliraTest::PointAt(stage, from);
    QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(stage, from + (to - from) * step / 10);
    QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, to);
    QCoreApplication::processEvents();
    ASSERT_EQ(piece->DummyShapes.size(), 1u) << "the stroke drew a chalk shape on the piece";
    EXPECT_GE(piece->DummyShapes.front()->m_PointList.size(), 2u);
    EXPECT_EQ(editor->undoStack.size(), steps + 1) << "one undo step";
    UndoOrRedo(Qt::Key_Z);
    EXPECT_TRUE(piece->DummyShapes.empty()) << "undo takes the chalk shape back";
    EXPECT_EQ(editor->patterns.size(), 1u) << "and only it";
    ExpectNoBox();
}

// Display > Show 3D Shadow unchecked, then the 3D window's Chalk tool (which draws without the
// shadow) left with Tab: the shadow is on again and the entry shows it ticked.
TEST_F(EditsInTheBrowser, LeavingTheChalkToolWithTabTurnsTheShadowOnAndTicksItsEntry)
{
    const QRect sheet = window->view2DWidget->rect();
    ASSERT_NE(DrawPiece(QPoint(sheet.center().x(), sheet.top() + sheet.height() / 3), 70, 90), nullptr);
    QAction* entry = window->ui.action_ShowShadow;
    // The entry's check mark as its menu shows it, opened with the mouse.
    const auto ticked = [&] {
        QMenu* menu = MainWindowScreen::OpenMenuTo(window->ui.myMenuBar, entry);
        const bool checked = menu != nullptr && entry->isChecked();
        MainWindowScreen::ClosePopups();
        return checked;
    };
    const bool shadowAtStart = ticked();
    if (shadowAtStart)
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
    ASSERT_FALSE(ticked());
    ASSERT_FALSE(GraphicOptions::Get().viewShadow);

    if (!window->ui.action_ToolBar3DBaseLine->isChecked())
        window->ui.action_ToolBar3DBaseLine->trigger();
    // The tool may still be chosen from the test before, when its action is not to be toggled off.
    if (!window->ui.actionCreate_Chalk_Shape->isChecked() && !ClickTool(window->ui.actionCreate_Chalk_Shape))
        window->ui.actionCreate_Chalk_Shape->trigger();
    ASSERT_TRUE(window->ui.actionCreate_Chalk_Shape->isChecked());
    ASSERT_EQ(MatMesh::currentToolId, 27) << "the chalk tool";
    EXPECT_FALSE(ticked());

    // A click on the 3D window's empty corner gives it the keys and draws nothing.
    View3DWidget* stage = window->view3DWidget;
    const QPoint corner(8, stage->height() - 8);
    VeliraTest::PointAt(stage, corner);
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, corner);
    QCoreApplication::processEvents();
    PressKey(Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(MatMesh::currentToolId, 0) << "Tab goes to Select/Move";
    EXPECT_TRUE(window->ui.actionMove_Pattern->isChecked());
    EXPECT_TRUE(GraphicOptions::Get().viewShadow);
    EXPECT_TRUE(RenderOptions::Get().shadows) << "the frame draws the shadow";
    EXPECT_TRUE(ticked()) << "the entry shows the shadow that is drawn";

    if (!shadowAtStart)
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
    ExpectNoBox();
}

} // namespace edits_in_the_browser_test
