// The object browser of the main window on a real X screen, on the engine as the program wires it:
// its tabs, the arrangement volume, arrangement point and measure trees driven through their button
// bars and rows with the mouse, each change one undo step, and the trees' natural sort order.
#include "ui/mainwindow/ObjectBrowserDockWidget.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "StartedProgram.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/view/View3DBase.h"
#include "support/WidgetShots.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLElementList.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
#include <QtGui/QFontInfo>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <functional>
#include <memory>

using namespace Velira;

namespace object_browser_test {

// Drives one freshly opened main window per test. The lists of volumes and points belong to the
// library and outlast the window, so the fixture copies both after the window has opened and sets
// the copies back in TearDown. What one test adds does not change the counts the next one starts
// from.
class ObjectBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPlayMode(PlayModeSimulation);
        editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
        dock = dynamic_cast<ObjectBrowserDockWidget*>(window->objectBrowserDock);
        ASSERT_NE(dock, nullptr);
        dock->show();
        pansBefore = Library::CurrentPans();
        pointsBefore = Library::CurrentArrangements();
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        Library::SetCurrentPans(pansBefore);
        Library::SetCurrentArrangements(pointsBefore);
        window.reset();
    }

    // Shows the tab and clicks the button of that name in the tab's bar.
    void Click(QWidget* tab, const char* button)
    {
        // The tab has to be the current one before the click: the pages of a tab widget that lie
        // behind it are hidden, and the visibility check below would stop the click. The button is
        // looked up inside the tab, not the dock, because names such as addButton and delButton
        // occur in more than one tab.
        dock->tabWidgetSelection->setCurrentWidget(tab);
        QCoreApplication::processEvents();
        auto* target = tab->findChild<QPushButton*>(QLatin1String(button));
        // A failed assertion here leaves Click alone and not the test that called it; the caller
        // goes on and its own count checks then fail too.
        ASSERT_NE(target, nullptr) << button;
        ASSERT_TRUE(target->isVisible()) << button;
        QTest::mouseClick(target, Qt::LeftButton);
    }
    // Takes the zero-based place below the tree's first top-level row. The tree must already hold
    // that root row, since topLevelItem(0) is used without a check.
    static QTreeWidgetItem* Row(SelectTreeCtrl* tree, int index) { return tree->topLevelItem(0)->child(index); }
    static void ClickRow(SelectTreeCtrl* tree, QTreeWidgetItem* item)
    {
        // visualItemRect gives viewport coordinates, which for a row scrolled out of sight lie
        // outside the visible part, so the row is brought into view before its centre is clicked.
        // The click goes to the viewport because that is the widget of an item view that takes the
        // mouse.
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }

    PatternEditor* editor = nullptr;
    // Owned by the fixture and destroyed in TearDown; the dock below is a plain pointer taken from
    // this window and must not be used after the reset.
    std::unique_ptr<VeliraRuzivodi> window;
    ObjectBrowserDockWidget* dock = nullptr;
    // Copies of the lists' pointers, not of the elements they point to: setting them back restores
    // which elements are listed and in what order, but not changes made to an element itself.
    std::vector<Pan*> pansBefore;
    std::vector<Arrangement*> pointsBefore;
};

TEST_F(ObjectBrowser, TheDockHoldsItsEightTabsAndOpensOnTheFabricsWithoutAClose)
{
    QTabWidget* tabs = dock->tabWidgetSelection;
    // Names and texts run in parallel, and their index is the tab's position, so moving a tab
    // fails the check as surely as renaming it.
    const char* names[] = {"tabScene",           "tabFabric",           "tabSewingStyle",   "tabButtonHeadStyle",
                           "tabButtonHoleStyle", "tabArrangementPoint", "tabArrangementBV", "tabMeasure"};
    const char* texts[] = {"Scene", "Fabric", "Stitch Style", "Button", "Buttonhole", "A-Point", "A-BV", "Measure"};
    ASSERT_EQ(tabs->count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(tabs->widget(i)->objectName(), QLatin1String(names[i]));
        EXPECT_EQ(tabs->tabText(i), QLatin1String(texts[i]));
    }
    EXPECT_EQ(tabs->currentWidget(), dock->tabFabric);
    EXPECT_EQ(dock->objectName(), QStringLiteral("Object Browser"));
    // Compared for equality, so a dock that could also be closed or moved would fail here, not
    // just one that cannot float.
    EXPECT_EQ(dock->features(), QDockWidget::DockWidgetFloatable);
    // isVisibleTo asks whether the button would show if the dock did, so a hidden parent further
    // up cannot make this pass by itself.
    EXPECT_FALSE(dock->GetTitleBar()->findChild<QToolButton*>(QStringLiteral("CloseButton"))->isVisibleTo(dock));
    EXPECT_EQ(window->arrangementTree->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(window->objectBrowserTree->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The measure tab's bar: fixed button sizes whatever the layout offers.
    const std::pair<const char*, QSize> sizes[] = {
        {"delButton", {50, 23}}, {"fitButton", {50, 23}}, {"openButton2", {55, 23}}, {"saveButton2", {55, 23}}};
    // The layout gives a page its real geometry once it is shown, so the sizes are read after the
    // switch and a round of events.
    dock->tabWidgetSelection->setCurrentWidget(dock->tabMeasure);
    QCoreApplication::processEvents();
    for (const auto& [name, size] : sizes) {
        auto* button = dock->tabMeasure->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->size(), size) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
    }
    const QImage shot = WidgetShots::Grab(dock, QStringLiteral("object_browser_measure_tab"));
    EXPECT_EQ(shot.size(), dock->size());
}

TEST_F(ObjectBrowser, AddingAndDeletingVolumesAndPointsAreEachOneUndoStep)
{
    // The tab and the tree are pointers to members, so that one run of steps serves both kinds of
    // element. The count is a function because the list changes during the run and has to be read
    // afresh each time.
    struct Case
    {
        const char* what;
        QWidget* ObjectBrowserDockWidget::*tab;
        SelectTreeCtrl* VeliraRuzivodi::*tree;
        std::function<std::size_t()> count;
        const char* root;
    };
    const Case cases[] = {
        {"volumes", &ObjectBrowserDockWidget::tabArrangementBV, &VeliraRuzivodi::boundingVolumeTree,
         [] { return Library::CurrentPans().size(); }, "Board"},
        {"points", &ObjectBrowserDockWidget::tabArrangementPoint, &VeliraRuzivodi::arrangementTree,
         [] { return Library::CurrentArrangements().size(); }, "Placement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* tab = dock->*c.tab;
        SelectTreeCtrl* tree = window.get()->*c.tree;
        const std::size_t before = c.count();
        // Just differences from this position are checked, so steps already on the stack do not
        // matter.
        const int steps = editor->curStackPos;
        Click(tab, "addButton");
        ASSERT_EQ(c.count(), before + 1);
        EXPECT_EQ(editor->curStackPos, steps + 1);
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        EXPECT_EQ(tree->topLevelItem(0)->text(0), QLatin1String(c.root));
        // The root holds the elements that were there before as well: with 4 volumes at the start,
        // 5 rows are expected after the add.
        ASSERT_EQ(tree->topLevelItem(0)->childCount(), int(before + 1));
        const std::vector<Element*> shown = tree->GetSelectedElements();
        ASSERT_EQ(shown.size(), 1u) << "the new element is the tree's selection";
        // This pointer is read again after the undo and redo below, so the test relies on the undo
        // keeping the element alive and the redo bringing back the same object, not a new one
        // built in its place.
        Element* added = shown.front();
        EXPECT_TRUE(added->IsSelected());

        window->OnEditUndo();
        EXPECT_EQ(c.count(), before);
        window->OnEditRedo();
        ASSERT_EQ(c.count(), before + 1);
        EXPECT_TRUE(added->IsSelected()) << "redo brings the new element back selected";

        // A row clicked selects its element as one step; the same click again changes nothing.
        ClickRow(tree, Row(tree, int(before)));
        const int afterClick = editor->curStackPos;
        // Rows count from zero, so the index before is the last row, the element just added: with
        // 4 at the start it is row 4, the fifth.
        ClickRow(tree, Row(tree, int(before)));
        EXPECT_EQ(editor->curStackPos, afterClick) << "no change, no step";

        // Deleting takes the selected one out, as one step.
        Click(tab, "delButton");
        EXPECT_EQ(c.count(), before);
        EXPECT_EQ(tree->topLevelItem(0)->childCount(), int(before));
        // Measured from the position after the clicks, so a step made by the first row click is
        // not counted as part of the deletion.
        EXPECT_EQ(editor->curStackPos, afterClick + 1);
        window->OnEditUndo();
        EXPECT_EQ(c.count(), before + 1) << "undo brings the deleted one back";
        window->OnEditRedo();
        // With nothing selected the delete still makes its step and changes no list.
        Library::DeselectAll();
        // The elements' own selection and the tree's selected rows are two separate states, so
        // both are cleared before the delete is tried with nothing selected.
        tree->clearSelection();
        const int emptySteps = editor->curStackPos;
        Click(tab, "delButton");
        EXPECT_EQ(c.count(), before);
        EXPECT_EQ(editor->curStackPos, emptySteps + 1);
    }
    // The root row selects no element.
    SelectTreeCtrl* tree = window->boundingVolumeTree;
    // The loop ended on the points' tab, so the volumes' tab is brought forward again before a row
    // in it can be clicked.
    dock->tabWidgetSelection->setCurrentWidget(dock->tabArrangementBV);
    ClickRow(tree, tree->topLevelItem(0));
    EXPECT_TRUE(tree->GetSelectedIds().empty());
}

// With the volumes (or points) hidden from the display menu, deleting one in its tab shows the ones
// left, as adding one shows them all.
TEST_F(ObjectBrowser, DeletingAVolumeOrAPointShowsTheOnesLeft)
{
    // As in the test above, but with the display menu's action for each kind and a function that
    // reads the display flags, one per element in list order. Comparing that vector checks the
    // number of elements and their state at once.
    struct Case
    {
        const char* what;
        QWidget* ObjectBrowserDockWidget::*tab;
        SelectTreeCtrl* VeliraRuzivodi::*tree;
        QAction* Ui::VeliraRuzivodiClass::*display;
        std::function<std::vector<bool>()> shown;
    };
    const Case cases[] = {
        {"volumes", &ObjectBrowserDockWidget::tabArrangementBV, &VeliraRuzivodi::boundingVolumeTree,
         &Ui::VeliraRuzivodiClass::action_ShowPan,
         [] {
             std::vector<bool> flags;
             for (const Pan* pan : Library::CurrentPans())
                 flags.push_back(pan->drawEnabled);
             return flags;
         }},
        {"points", &ObjectBrowserDockWidget::tabArrangementPoint, &VeliraRuzivodi::arrangementTree,
         &Ui::VeliraRuzivodiClass::action_ShowArrangement,
         [] {
             std::vector<bool> flags;
             for (const Arrangement* point : Library::CurrentArrangements())
                 flags.push_back(point->shown);
             return flags;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* tab = dock->*c.tab;
        SelectTreeCtrl* tree = window.get()->*c.tree;
        Click(tab, "addButton");
        Click(tab, "addButton");
        const std::size_t count = c.shown().size();
        // At least one element must be left after the deletion; with a single one, the last
        // comparison would be between two empty vectors and prove nothing.
        ASSERT_GE(count, 2u);
        QAction* display = window->ui.*c.display;
        ASSERT_NE(display, nullptr);
        // Triggering a checkable action flips it, so it is first set to checked: the trigger then
        // turns the display off whatever state the window opened in.
        display->setChecked(true);
        display->trigger();
        ASSERT_FALSE(display->isChecked());
        ASSERT_EQ(c.shown(), std::vector<bool>(count, false)) << "hidden from the display menu";

        ClickRow(tree, Row(tree, 0));
        Click(tab, "delButton");
        // With 3 elements hidden as {false, false, false}, the expected result after deleting one
        // is {true, true}.
        EXPECT_EQ(c.shown(), std::vector<bool>(count - 1, true)) << "the ones left are shown";
    }
}

// Every node of the scene has its row under its parent's, with its objects and controllers under it;
// the cloth's display node has none.
TEST_F(ObjectBrowser, TheSceneTreeHoldsTheNodesWithTheirObjectsAndControllers)
{
    window->RefreshObjectBrowser(nullptr);
    SelectTreeCtrl* tree = window->objectBrowserTree;
    Transformer* root = window->GetView3D() != nullptr ? window->GetView3D()->rootNode.get() : nullptr;
    ASSERT_NE(root, nullptr);
    ASSERT_NE(tree->FindItem(root), nullptr);
    EXPECT_EQ(tree->FindItem(root)->parent(), nullptr);
    // Counts the rows compared, so that an empty scene, where the walk would check nothing, fails
    // at the end.
    int nodes = 0;
    const ClothController* cloth = Library::GetClothController();
    // Held in a std::function because the walk calls itself by name. Each call checks the children
    // of one node and then goes down into them, so a parent's row is known to exist before its
    // children's rows are compared with it.
    std::function<void(Transformer*)> visit = [&](Transformer* node) {
        for (Transformer* child : node->children) {
            // Piping pieces are passed over together with what hangs below them; the test states
            // nothing about their rows.
            if (child == nullptr || dynamic_cast<PipingPattern*>(child) != nullptr)
                continue;
            // The cloth's display node is expected to have no row, and its children are not
            // visited either.
            if (cloth != nullptr && child == cloth->clothNode) {
                EXPECT_EQ(tree->FindItem(child), nullptr) << "the cloth's display node";
                continue;
            }
            QTreeWidgetItem* item = tree->FindItem(child);
            // The assertion returns from this call of the walk alone: the remaining siblings go
            // unchecked, while the calls above carry on.
            ASSERT_NE(item, nullptr) << child->GetName().toStdString();
            ++nodes;
            EXPECT_EQ(item->parent(), tree->FindItem(node)) << child->GetName().toStdString();
            if (auto* node3D = dynamic_cast<Transformer3D*>(child)) {
                for (SceneObject* object : node3D->sceneObjects)
                    if (object != nullptr) {
                        ASSERT_NE(tree->FindItem(object), nullptr);
                        EXPECT_EQ(tree->FindItem(object)->parent(), item);
                    }
                for (Controller* controller : node3D->controllers)
                    if (controller != nullptr) {
                        // For controllers just the presence of a row is checked, while the objects
                        // above are also checked for lying directly under the node's row.
                        EXPECT_NE(tree->FindItem(controller), nullptr);
                    }
            }
            visit(child);
        }
    };
    visit(root);
    EXPECT_GT(nodes, 0);
    // Beside the 3D scene, the tree of the 2D editors with the node of the 2D window's pieces.
    ASSERT_NE(tree->FindItem(&Library::GetEditorTreeRoot()), nullptr);
    EXPECT_EQ(tree->FindItem(&Library::GetEditorTreeRoot())->parent(), nullptr);
    ASSERT_NE(tree->FindItem(&Library::GetEditorRoot()), nullptr);
    EXPECT_EQ(tree->FindItem(&Library::GetEditorRoot())->parent(), tree->FindItem(&Library::GetEditorTreeRoot()));
}

// A piece lists its thick lines and those of its internal shapes directly under its row; the pattern
// editor lists its seam-line pairs, but not one that can never be sewn.
TEST(ObjectTreeRows, PiecesListTheirThickLinesAndTheEditorItsUsableSeamPairs)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ASSERT_NE(editor, nullptr);
    if (Library::GetCurrentFabric() == nullptr)
        Library::CreateDefaultFabric();
    // The piece, its lines and the seam pairs live on this function's stack while the global
    // editor and its root point to them, so they have to be taken out again before the function
    // ends, even when an assertion leaves it early.
    Pattern piece(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    piece.SetName(QStringLiteral("Front"));
    auto* inner = new Shape2D;
    inner->BuildOutline({{10, 10}, {30, 10}, {30, 30}}, std::vector<qint32>(3, 0), &piece, true, false, true);
    // The shape is entered three times: in the piece's list of internal shapes, in the list marked
    // as owning, and as a child node. It is created with new and nothing here deletes it.
    piece.InternalShapes.push_back(inner);
    piece.OwnedInternalShapes.owning = true;
    piece.OwnedInternalShapes.push_back(inner);
    piece.AddChild(inner);
    ThickParametricLine hem{ThickParametricLine::NoStyle{}};
    ThickParametricLine topstitch{ThickParametricLine::NoStyle{}};
    piece.m_ThickLineList.push_back(&hem);
    inner->m_ThickLineList.push_back(&topstitch);
    SeamLinePair usable;
    SeamLinePair rejected;
    // This flag is the one difference between the two pairs, so it alone decides that one gets a
    // row and the other does not.
    rejected.rejected = true;
    editor->seamLinePairs.push_back(&usable);
    editor->seamLinePairs.push_back(&rejected);
    Transformer& pieces = Library::GetEditorRoot();
    pieces.AddChild(&piece);
    // The editor lets go of the stand-ins whatever the checks find.
    const std::unique_ptr<void, std::function<void(void*)>> release(&piece, [&](void*) {
        // Runs as this deleter when the function is left, ahead of the destructors of the piece,
        // lines and pairs, which were declared earlier. The pointer handed to unique_ptr is not
        // null, as a null one would never call the deleter.
        pieces.RemoveChild(&piece);
        piece.m_ThickLineList.clear();
        inner->m_ThickLineList.clear();
        // The two pops answer the two pushes above and rely on nothing else having been appended
        // to the pairs since.
        editor->seamLinePairs.pop_back();
        editor->seamLinePairs.pop_back();
    });

    // Declared after the release above and therefore destroyed before it, so the tree is gone by
    // the time the piece and pairs are taken out.
    SelectTreeCtrl tree;
    tree.Rebuild(&pieces, nullptr);
    QTreeWidgetItem* pieceRow = tree.FindItem(&piece);
    ASSERT_NE(pieceRow, nullptr);
    // The second line belongs to the inner shape, yet its row is expected under the piece and not
    // under a row of the shape.
    for (ThickParametricLine* line : {&hem, &topstitch}) {
        ASSERT_NE(tree.FindItem(line), nullptr);
        EXPECT_EQ(tree.FindItem(line)->parent(), pieceRow) << "directly under the piece";
    }
    ASSERT_NE(tree.FindItem(&usable), nullptr);
    EXPECT_EQ(tree.FindItem(&usable)->parent(), tree.FindItem(&pieces)) << "under the node of the editor's pieces";
    EXPECT_EQ(tree.FindItem(&rejected), nullptr);

    // A renamed, locked piece's row follows without a rebuild.
    piece.SetName(QStringLiteral("Back"));
    piece.m_IsLocked = true;
    tree.RefreshItem(&piece);
    // Read through the row pointer found before the refresh, which shows that the existing row was
    // changed and not replaced.
    EXPECT_EQ(pieceRow->text(0), QStringLiteral("Back"));
    EXPECT_EQ(pieceRow->foreground(0).color(), QColor(0, 0, 0));
    piece.m_IsLocked = false;
}

// Without the focus the tree takes the elements' selection row by row; with the focus the user's
// rows stay and the name column widens for the selected row instead, and the scroll bar moves to
// four fifths on the next release.
TEST_F(ObjectBrowser, TheTreeFollowsTheElementsSelectionWithoutARebuild)
{
    // These volumes live on the stack and are not in the library's list. The tree is filled with
    // them directly and built again from the library at the end, so that no row is left for them.
    Pan first, second, third;
    first.SetName(QStringLiteral("Pan"));
    second.SetName(QStringLiteral("Pan with a much longer name than the column"));
    third.SetName(QStringLiteral("Pan 3"));
    SelectTreeCtrl* tree = window->boundingVolumeTree;
    // Two rows are to be selected together, which the tree's usual single selection would not
    // allow; the mode is set back at the end.
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->BuildPanTree({&first, &second, &third}, nullptr);
    Library::DeselectAll();
    first.Select();
    third.Select();
    window->objectBrowserTree->setFocus();
    const std::vector<Element*> shown = tree->SyncSelection(&third);
    EXPECT_EQ(shown, (std::vector<Element*>{&first, &third})) << "the selected volumes beside it";
    EXPECT_EQ(tree->GetSelectedElements().size(), 2u);
    EXPECT_FALSE(tree->FindItem(&second)->isSelected());

    // The elements selected are now the first and second, while the rows selected are still the
    // first and third, so the next sync has one row to take away and one it could add.
    third.Deselect();
    second.Select();
    // A widget on a hidden page cannot take the focus, so the tab comes to the front first.
    dock->tabWidgetSelection->setCurrentWidget(dock->tabArrangementBV);
    tree->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([tree] { return tree->hasFocus(); }));
    tree->SyncSelection(nullptr);
    // With the focus, the sync still drops the row of an element no longer selected; what it
    // leaves out is selecting the second one's row.
    EXPECT_FALSE(tree->FindItem(&third)->isSelected()) << "a deselected element's row is deselected";
    EXPECT_FALSE(tree->FindItem(&second)->isSelected()) << "the user's rows stay as they are";
    const QTreeWidgetItem* row = tree->FindItem(&second);
    const int pixels = QFontInfo(row->font(0)).pixelSize();
    // The width follows from the number of characters and the font's pixel size, not from measured
    // text. The second name has 43 characters, so at 12 pixels it is 36 + 43 * 12 + 5 = 557.
    EXPECT_EQ(tree->columnWidth(0), 18 * 2 + int(row->text(0).size()) * pixels + 5);
    QCoreApplication::processEvents();
    QScrollBar* bar = tree->horizontalScrollBar();
    // With no range to scroll, both sides of the last comparison would be 0 and it would hold
    // without the bar having moved.
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    // Whole-number arithmetic, multiplied before dividing: a maximum of 100 gives 80, and 7 gives
    // 28 / 5 = 5.
    EXPECT_EQ(bar->value(), bar->maximum() * 4 / 5);

    Library::DeselectAll();
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    window->RefreshPanTree();
}

// The tools' tab operations bring the browser's matching tab to the front.
// A stitch style added with the list's ADD button shows its page; when the list is built again (as a
// style's undo step asks) while the style is still selected, the dock shows its page again.
TEST_F(ObjectBrowser, AStyleAddedToTheStitchStyleListShowsItsPage)
{
    // The scene's style list, which the project would make.
    TopStitchStylePropertyLibrary* previous = Library::GetTopStitchStyleList();
    // Declared before the list that links to it, so it is destroyed after that list.
    ElementPointerLibrary<TopStitchStyleProperty> store{true};
    TopStitchStylePropertyLibrary styles;
    styles.SetLinkedLibrary(&store);
    Library::SetTopStitchStyleList(&styles);
    // The list widget keeps its own pointer to the library, so it is switched along with the
    // global one, and both are set back below.
    window->topStitchStyleList->m_Library = &styles;
    // Runs on any way out of the test, while the local list and store still exist. The undo
    // records go first, then the two pointers return to the previous list.
    const auto restore = qScopeGuard([&] {
        editor->RemoveGarmentUndoRecords();
        window->topStitchStyleList->m_Library = previous;
        Library::SetTopStitchStyleList(previous);
    });
    const int records = editor->GetUndoRecordCount();
    Click(dock->tabSewingStyle, "addButton");
    ASSERT_EQ(editor->GetUndoRecordCount(), records + 1);
    EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageTopStitchStyle));
    QWidget* page = window->GetPropertyPage(VeliraRuzivodi::PropertyPageTopStitchStyle);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([page] { return page->isVisible(); }));
    // Moves the dock off the style's page, and the assertion after it confirms that, so the page
    // seen after the reload can only have come from the reload.
    window->ShowPropertiesForElements({});
    ASSERT_NE(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageTopStitchStyle));
    window->ReloadTopStitchStyleList(0);
    EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageTopStitchStyle));
    editor->Undo();
    EXPECT_TRUE(styles.empty());
}

TEST_F(ObjectBrowser, TheToolsBringTheirStyleTabToTheFront)
{
    // Pairs each call with the tab it must bring forward; the button tab and the fabric tab are
    // each reached by two different calls.
    const struct
    {
        void (MainFrameBase::*show)();
        QWidget* ObjectBrowserDockWidget::*tab;
    } cases[] = {
        {&MainFrameBase::ShowSewingStyleTab, &ObjectBrowserDockWidget::tabSewingStyle},
        {&MainFrameBase::ShowButtonTab, &ObjectBrowserDockWidget::tabButtonHeadStyle},
        {&MainFrameBase::ShowButtonholeTab, &ObjectBrowserDockWidget::tabButtonHoleStyle},
        {&MainFrameBase::ShowGeneralTab, &ObjectBrowserDockWidget::tabFabric},
        {&MainFrameBase::ShowSidePage3, &ObjectBrowserDockWidget::tabButtonHeadStyle},
        {&MainFrameBase::ShowFabricTab, &ObjectBrowserDockWidget::tabFabric},
    };
    MainFrameBase& frame = *window;
    for (const auto& c : cases) {
        // Starts from the scene tab, which none of the cases expects, so a call that does nothing
        // cannot pass.
        dock->tabWidgetSelection->setCurrentWidget(dock->tabScene);
        (frame.*c.show)();
        EXPECT_EQ(dock->tabWidgetSelection->currentWidget(), dock->*c.tab)
            << (dock->*c.tab)->objectName().toStdString();
    }
}

// The engine's focus requests reach the scene tree, the point tree and the volume tree.
TEST_F(ObjectBrowser, TheFocusRequestsGiveTheKeysToTheirTree)
{
    // A widget reports having the focus just while its window is the active one, so the window is
    // activated and waited for before any focus is checked.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const struct
    {
        void (MainFrameBase::*focus)();
        QWidget* ObjectBrowserDockWidget::*tab;
        SelectTreeCtrl* VeliraRuzivodi::*tree;
    } cases[] = {
        {&MainFrameBase::FocusObjectBrowser, &ObjectBrowserDockWidget::tabScene, &VeliraRuzivodi::objectBrowserTree},
        {&MainFrameBase::FocusArrangementTree, &ObjectBrowserDockWidget::tabArrangementPoint,
         &VeliraRuzivodi::arrangementTree},
        {&MainFrameBase::FocusSideWidget, &ObjectBrowserDockWidget::tabArrangementBV,
         &VeliraRuzivodi::boundingVolumeTree},
    };
    MainFrameBase& frame = *window;
    for (const auto& c : cases) {
        SelectTreeCtrl* tree = (*window).*c.tree;
        ASSERT_NE(tree, nullptr);
        // The test itself brings the tab forward, so the request is checked for moving the focus
        // and not for switching tabs.
        dock->tabWidgetSelection->setCurrentWidget(dock->*c.tab);
        QCoreApplication::processEvents();
        // The focus is first put elsewhere and seen to leave the tree; otherwise a tree that
        // already had it would pass without the request doing anything.
        window->view2DWidget->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([tree] { return !tree->hasFocus(); }));
        (frame.*c.focus)();
        EXPECT_TRUE(QTest::qWaitFor([tree] { return tree->hasFocus(); })) << tree->objectName().toStdString();
    }
}

// The 3D window's gizmo deletes a volume or a point through its tree, as one undo step.
TEST_F(ObjectBrowser, TheGizmosDeletionGoesThroughTheTrees)
{
    window->boundingVolumeTree->OnAddPan();
    window->arrangementTree->OnAdd();
    // New elements are expected at the end of their list, so the last entry is the one just added.
    Pan* pan = Library::CurrentPans().back();
    Arrangement* point = Library::CurrentArrangements().back();
    const std::size_t pans = Library::CurrentPans().size();
    const std::size_t points = Library::CurrentArrangements().size();
    // Taken after both additions, so the two steps expected at the end are the two deletions
    // alone.
    const int steps = editor->curStackPos;
    MainFrameBase& frame = *window;
    frame.DeleteArrangementVolume(pan);
    EXPECT_EQ(Library::CurrentPans().size(), pans - 1);
    frame.DeleteArrangementPoint(point);
    EXPECT_EQ(Library::CurrentArrangements().size(), points - 1);
    EXPECT_EQ(editor->curStackPos, steps + 2);
}

TEST(ObjectTreeRows, NamesSortByPrefixThenByTheirTrailingNumber)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool less;
    };
    // The first pair is where plain text order would go wrong: it puts "Pattern10" first because
    // '1' comes before '2', while the numbers give 2 < 10. A name without a number comes before
    // the same name with one, "12" follows "3" as a number, and equal names are not less than each
    // other, as a sort needs.
    const Case cases[] = {
        {"Pattern2", "Pattern10", true},
        {"Pattern10", "Pattern2", false},
        {"Pattern", "Pattern1", true},
        {"Back", "Front", true},
        {"12", "3", false},
        {"Sleeve 1", "Sleeve 1", false},
    };
    QTreeWidget tree;
    for (const Case& c : cases) {
        SelectTreeCtrlItem a(QStringList{QLatin1String(c.a)});
        SelectTreeCtrlItem b(QStringList{QLatin1String(c.b)});
        EXPECT_EQ(a < b, c.less) << c.a << " < " << c.b;
    }
}

// On the started program: an arrangement point or volume added with the browser's ADD shows its
// page; deleted with DEL, its page goes with it (nothing else is selected: no page shows), so that
// no row edits an element the lists no longer hold.
TEST_F(RunningProgram, ADeletedArrangementElementsPageGoesWithIt)
{
    auto* browser = dynamic_cast<ObjectBrowserDockWidget*>(window->objectBrowserDock);
    ASSERT_NE(browser, nullptr);
    const struct
    {
        const char* what;
        QWidget* ObjectBrowserDockWidget::*tab;
        std::function<std::size_t()> count;
    } cases[] = {
        {"points", &ObjectBrowserDockWidget::tabArrangementPoint, [] { return Library::CurrentArrangements().size(); }},
        {"volumes", &ObjectBrowserDockWidget::tabArrangementBV, [] { return Library::CurrentPans().size(); }},
    };
    // Like the fixture's Click above, but it waits for the button to appear and then lets events
    // run for a moment, so that the page has time to follow before it is checked.
    const auto click = [&](QWidget* tab, const char* name) {
        browser->tabWidgetSelection->setCurrentWidget(tab);
        auto* button = tab->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_TRUE(button != nullptr && QTest::qWaitFor([button] { return button->isVisible(); })) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::qWait(50);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* tab = browser->*c.tab;
        const std::size_t before = c.count();
        click(tab, "addButton");
        ASSERT_EQ(c.count(), before + 1);
        // Kept for the check after the deletion, which asks this same widget whether it is
        // visible; the page is therefore expected to be hidden, not destroyed.
        auto* page = ShownPage<PropertyEditorWidget>();
        ASSERT_NE(page, nullptr);
        const std::vector<Element*> shown = window->GetPropertyPageElements();
        ASSERT_EQ(shown.size(), 1u);
        // Read again after the deletion, so the test relies on the deleted element staying alive
        // once it has left the list.
        const Element* added = shown.front();
        EXPECT_TRUE(added->IsSelected());

        click(tab, "delButton");
        EXPECT_EQ(c.count(), before);
        EXPECT_FALSE(added->IsSelected()) << "the deleted element leaves the selection";
        EXPECT_TRUE(QTest::qWaitFor([page] { return !page->isVisible(); })) << "its page goes";
        EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageEmpty));
        EXPECT_TRUE(window->GetPropertyPageElements().empty());
        const QImage dock =
            WidgetShots::Grab(window->propertyEditorDock->widget(), QStringLiteral("object_browser_deleted_page"));
        // A plain background gives one or two colours, while rows with text and lines would bring
        // more; this catches rows that are still drawn although the page index says empty.
        EXPECT_LE(WidgetShots::DistinctColours(dock, dock.rect()), 2) << "the dock shows no rows";
        ExpectNoBox();
    }
}

} // namespace object_browser_test
