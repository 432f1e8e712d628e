// The colorway editor's buttons and slider as a person uses them, against a main frame that says
// which mode the program is in and records what it is asked: the snapshot ratio and the grid
// rebuilding the editor in colorway mode only, the snapshots taken again only while the 3D window
// is on, the save of the snapshots handed to the main window, and colorways added and deleted.
#include "support/WidgetShots.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/view/View3DBase.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/properties/ColorwayLayoutWidget.h"
#include "ui/properties/ColorwayListItemWidget.h"
#include "ui/properties/DialogColorwayList.h"
#include "ui/widgets/DialogInsertString.h"
#include "ui/widgets/ViewInputState.h"

#include "PropertyTestSupport.h"

#include <QtGui/QAction>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

using namespace Velira;
using namespace WidgetShots;

namespace ColorwayEditorSlotsTestDetail {

// A 3D window of a known size, which the viewer sizes its snapshots by.
struct SizedView : View3DBase
{
    // Hands out the member widget, so a test sets the size of the 3D window by resizing it;
    // nothing is rendered.
    QObject* GetGLWidget() override { return &widget; }
    QWidget widget;
};

// The main frame the editor talks to. It is separate from the QMainWindow that holds the dock:
// this one answers for the mode, the 3D view, the grabs and the saves, and keeps what it was asked
// for the tests to read.
struct ColorwayFrame : MainFrameBase
{
    View3DBase* GetView3D() override { return &view; }
    int GetPlayMode() const override { return mode; }
    void GrabFrameImage(QImage& image, bool, bool) override
    {
        ++grabs;
        image = QImage(200, 100, QImage::Format_ARGB32);
        // The red channel carries the index of the colorway current during the grab, 0 for the
        // first and 40 for the second, so a test can tell from a pixel which one was current. The
        // picture is 200 x 100 whatever the size of the view.
        image.fill(QColor(40 * Library::GetMaterialStore().GetCurrentColorwayIndex(), 120, 200));
    }
    // Writes no file; it records the arguments and reports success.
    bool SaveFile(int kind, bool quick, const QString& path, int option) override
    {
        saves.push_back({kind, quick, path, option});
        return true;
    }
    struct Save
    {
        int kind;
        bool quick;
        QString path;
        int option;
    };
    SizedView view;
    int mode = PlayModeColorway;
    int grabs = 0;
    std::vector<Save> saves;
    // Last member, so it is made after the view and the records it exposes, and is destroyed
    // before them.
    ScopedService<MainFrameBase> slot{this};
};

// Puts a real editor into a dock of a shown window, starting from one default colorway. The
// colorways live in the library's material store and not in the fixture, so each test has to leave
// that store as it found it.
class ColorwayEditorSlots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(GetWiredPatternEditor(), nullptr);
        Library::EnsureDefaultColorway();
        ASSERT_EQ(Colorways().size(), 1u);
        // Tests turn the 3D window on and off through this action. It is a named child of the
        // window, which is what the editor is given, and starts checked.
        cloth = new QAction(&window);
        cloth->setObjectName(QStringLiteral("action_WindowCloth"));
        cloth->setCheckable(true);
        cloth->setChecked(true);
        dock = new QDockWidget(&window);
        editor = new DialogColorwayList(dock, &window);
        dock->setWidget(editor);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        ShowActive(window, QSize(420, 520));
        // Builds the columns, so that GetColumn(0) has something to return when a test begins.
        editor->RebuildList();
    }
    void TearDown() override
    {
        // Every pass removes one colorway, until the single one that SetUp asserts is left.
        while (Colorways().size() > 1)
            Library::DeleteCurrentColorway();
        // The rename test changes this name, and the names proposed for new colorways are built
        // from it.
        Colorways()[0].m_Name = QStringLiteral("Colorway_A");
        if (auto* undo = Library::GetPatternEditor())
            undo->RemoveGarmentUndoRecords();
    }

    static std::vector<Coordination>& Colorways() { return Library::GetMaterialStore().GetColorways().m_Coordinations; }
    // A missing widget is reported under its name and null is returned; the failure alone does not
    // end the test.
    template <typename W>
    W* Find(const char* name) const
    {
        auto* found = editor->findChild<W*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void Click(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
    // The snapshot box of the list view's first column.
    QSize SnapshotBox() const
    {
        // Without a first column this gives an invalid size, which equals none of the expected
        // boxes.
        ColorwayListItemWidget* column = editor->GetColumn(0);
        return column != nullptr ? column->snapShotWidget->size() : QSize();
    }
    // Column and row of each of the viewer's cells in the contents' grid.
    std::vector<QPoint> ViewerCells() const
    {
        std::vector<QPoint> cells;
        QGridLayout* grid = editor->GetContentsLayout();
        for (QWidget* cell : editor->GetColumns()) {
            int row = -1, column = -1, rows = 0, columns = 0;
            // Qt reports the row first, but the point holds the column as x and the row as y:
            // QPoint(4, 0) is the fifth column of the top row.
            grid->getItemPosition(grid->indexOf(cell), &row, &column, &rows, &columns);
            cells.push_back({column, row});
        }
        return cells;
    }
    // The name dialog that New opens, answered with Return over its proposal or cancelled.
    QString AnswerNameDialog(bool accept)
    {
        QString proposal;
        // Queued before the click, because the click returns only after the modal dialog has
        // closed; the timer fires in the dialog's own event loop. For the same reason the locals
        // captured by reference are still alive when it runs.
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(QTest::qWaitFor(
                [] { return qobject_cast<DialogInsertString*>(QApplication::activeModalWidget()) != nullptr; }));
            auto* dialog = qobject_cast<DialogInsertString*>(QApplication::activeModalWidget());
            // Read before the click on the button closes the dialog.
            proposal = dialog->lineEdit->text();
            QTest::mouseClick(accept ? dialog->okButton : dialog->cancelButton, Qt::LeftButton);
        });
        Click("pushButtonNew");
        return proposal;
    }

    // Declared before the window, so the frame is in place before the editor is made and is still
    // there when the window destroys it. The action, the dock and the editor are raw pointers
    // owned through their Qt parents.
    ColorwayFrame frame;
    QMainWindow window;
    QAction* cloth = nullptr;
    QDockWidget* dock = nullptr;
    DialogColorwayList* editor = nullptr;
};

} // namespace ColorwayEditorSlotsTestDetail

using namespace ColorwayEditorSlotsTestDetail;

TEST_F(ColorwayEditorSlots, PlusAndMinusStepTheRatioWithinItsLimitsAndResizeTheSnapshots)
{
    QSlider* slider = Find<QSlider>("horizontalSlider");
    // The full box is 300 x 400, so 50 % gives 150 x 200.
    EXPECT_EQ(editor->GetSnapshotRatio(), 50);
    EXPECT_EQ(SnapshotBox(), QSize(150, 200)) << "the default snapshot box at 50 %";
    struct Case
    {
        int from;
        const char* button;
        int ratio;
        int slider;
    };
    // A click moves the ratio by 10 and stops at the limits: 95 goes to 100 and not 105, 5 goes to
    // 1 and not -5, while 40 goes to a plain 30.
    for (const Case& c :
         {Case{95, "pushButtonPlus", 100, 100}, Case{100, "pushButtonPlus", 100, 100}, Case{5, "pushButtonMinus", 1, 1},
          Case{1, "pushButtonMinus", 1, 1}, Case{40, "pushButtonMinus", 30, 30}}) {
        SCOPED_TRACE(c.from);
        slider->setValue(c.from);
        Click(c.button);
        EXPECT_EQ(editor->GetSnapshotRatio(), c.ratio);
        EXPECT_EQ(slider->value(), c.slider);
        // Whole-number arithmetic: 30 % gives 90 x 120, and 1 % still leaves 3 x 4.
        EXPECT_EQ(SnapshotBox(), QSize(300 * c.ratio / 100, 400 * c.ratio / 100));
    }
    // The last case left the slider at 30, so Home is a real change and shows that the keyboard
    // resizes the box as well.
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(editor->GetSnapshotRatio(), 1);
    EXPECT_EQ(SnapshotBox(), QSize(3, 4));
}

TEST_F(ColorwayEditorSlots, OutsideColorwayModeTheValuesChangeWithoutARebuild)
{
    // Switched only after SetUp has built the list in colorway mode, so there is a 150 x 200 box
    // that can stay as it was.
    frame.mode = PlayModeSimulation;
    QSlider* slider = Find<QSlider>("horizontalSlider");
    slider->setValue(20);
    Click("pushButtonGrid");
    EXPECT_EQ(editor->GetSnapshotRatio(), 20);
    EXPECT_TRUE(editor->IsGrid());
    EXPECT_EQ(SnapshotBox(), QSize(150, 200)) << "nothing was rebuilt";
    editor->RebuildList();
    // 20 % of 300 x 400.
    EXPECT_EQ(SnapshotBox(), QSize(60, 80)) << "the next rebuild takes the values";
}

// The viewer shows each colorway's snapshot in a cell: in one row, or with the grid as many per row
// as the editor's width holds, at nine tenths of the 3D window times the ratio.
TEST_F(ColorwayEditorSlots, TheViewerHidesTheEditingButtonsAndTheGridButtonTogglesItsRows)
{
    for (int k = 0; k < 3; ++k)
        AnswerNameDialog(true);
    ASSERT_EQ(Colorways().size(), 4u);
    // Nine tenths of 334 x 400 is 300 x 360 in whole pixels, the box at ratio 100 that the sizes
    // and cells below are worked out from.
    frame.view.widget.resize(334, 400);
    Click("pushButtonUpdate");
    window.resize(1040, 600);
    window.resizeDocks({dock}, {1030}, Qt::Horizontal);
    // Gives the window's new layout time to reach the dock before its width is used.
    QTest::qWait(50);
    Find<QSlider>("horizontalSlider")->setValue(100);

    Click("pushButtonChangeDisplayMode");
    EXPECT_TRUE(editor->IsViewerMode());
    EXPECT_EQ(Find<QPushButton>("pushButtonChangeDisplayMode")->text(), QStringLiteral("LIST"));
    for (const char* hidden : {"pushButtonNew", "pushButtonRename", "pushButtonDelete", "pushButtonSaveImage"})
        EXPECT_FALSE(Find<QPushButton>(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(Find<QPushButton>("pushButtonUpdate")->isVisible());
    EXPECT_TRUE(Find<QPushButton>("pushButtonGrid")->isVisible());
    EXPECT_FALSE(editor->GetHeaderColumn()->isVisible());
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Colorway Viewer"));
    ASSERT_EQ(editor->GetColumns().size(), 4u);
    auto* first = qobject_cast<ColorwayLayoutWidget*>(editor->GetColumns()[0]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->pictureLabel, nullptr);
    // The 200 x 100 snapshot fitted into 300 x 360.
    EXPECT_EQ(first->pictureLabel->size(), QSize(300, 150));
    // The single row starts at column 1, whereas the grid below starts at column 0.
    EXPECT_EQ(ViewerCells(), (std::vector<QPoint>{{1, 0}, {2, 0}, {3, 0}, {4, 0}})) << "one row";

    // The grid's outcome depends on this width: from 900 up to 1199 it holds exactly three boxes
    // of 300, so the fourth cell wraps. The asserts stop the test if the dock came out at another
    // size.
    const int probe = editor->findChild<QWidget*>(QStringLiteral("widget_2"))->width();
    ASSERT_GE(probe, 900);
    ASSERT_LT(probe, 1200);
    Click("pushButtonGrid");
    EXPECT_EQ(ViewerCells(), (std::vector<QPoint>{{0, 0}, {1, 0}, {2, 0}, {0, 1}})) << "three a row";
    // The cells were made anew.
    QLabel* picture = qobject_cast<ColorwayLayoutWidget*>(editor->GetColumns()[0])->pictureLabel;
    QLabel* fourthPicture = qobject_cast<ColorwayLayoutWidget*>(editor->GetColumns()[3])->pictureLabel;
    const QImage shot = Grab(&window, QStringLiteral("colorway-viewer-grid"));
    const QRect fourth = AreaIn(&window, fourthPicture);
    EXPECT_EQ(shot.pixelColor(AreaIn(&window, picture).center()), QColor(0, 120, 200))
        << "the first colorway's snapshot";
    EXPECT_GT(fourth.top(), AreaIn(&window, picture).bottom()) << "the fourth below the first";
    EXPECT_EQ(fourth.left(), AreaIn(&window, picture).left());
    Click("pushButtonGrid");
    EXPECT_EQ(ViewerCells()[3], QPoint(4, 0)) << "twice is one row again";

    // A 3D window narrower than the snapshot box leaves one snapshot per row.
    Click("pushButtonGrid");
    // A box is now 2700 wide against less than 1200 of editor, so the division gives no whole box;
    // a row must still take one cell.
    frame.view.widget.resize(3000, 400);
    editor->RebuildList();
    EXPECT_EQ(ViewerCells(), (std::vector<QPoint>{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));

    // Without the 3D window the viewer stays empty.
    cloth->setChecked(false);
    editor->RebuildList();
    EXPECT_TRUE(editor->GetColumns().empty());
    // Back on before the viewer is left, so the rest runs with the 3D window present.
    cloth->setChecked(true);

    Click("pushButtonChangeDisplayMode");
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Colorway Editor"));
    EXPECT_TRUE(Find<QPushButton>("pushButtonNew")->isVisible());
    EXPECT_FALSE(Find<QPushButton>("pushButtonGrid")->isVisible());
    EXPECT_NE(editor->GetColumn(3), nullptr) << "the list's columns again";
}

TEST_F(ColorwayEditorSlots, UpdateTakesTheSnapshotsOnlyWhileThe3DWindowIsOn)
{
    AnswerNameDialog(true);
    ASSERT_EQ(Colorways().size(), 2u);
    // Adding made the second colorway current. Starting from the first tells a restored index
    // apart from one merely left at the last colorway grabbed.
    Library::SetCurrentColorway(0, false, false);
    cloth->setChecked(false);
    Click("pushButtonUpdate");
    EXPECT_EQ(frame.grabs, 0);

    cloth->setChecked(true);
    Click("pushButtonUpdate");
    // One grab for each of the two colorways.
    EXPECT_EQ(frame.grabs, 2);
    EXPECT_EQ(Colorways()[1].GetImage().pixelColor(0, 0), QColor(40, 120, 200)) << "grabbed with its colorway current";
    EXPECT_EQ(Library::GetMaterialStore().GetCurrentColorwayIndex(), 0) << "the current one is current again";
    ASSERT_NE(editor->GetColumn(1), nullptr);
    ASSERT_NE(editor->GetColumn(1)->GetSnapshotLabel(), nullptr) << "the editor shows the new snapshots";
    EXPECT_EQ(editor->GetColumn(1)->GetSnapshotLabel()->size(), QSize(150, 75)) << "200 x 100 fitted into 150 x 200";
}

TEST_F(ColorwayEditorSlots, SaveImageAsksTheMainWindowForTheSnapshotFiles)
{
    Click("pushButtonSaveImage");
    ASSERT_EQ(frame.saves.size(), 1u);
    EXPECT_EQ(frame.saves[0].kind, 43);
    EXPECT_FALSE(frame.saves[0].quick);
    EXPECT_TRUE(frame.saves[0].path.isEmpty());

    // Made without a dock or main window while the frame is still registered, so the missing
    // window alone accounts for no save being asked.
    DialogColorwayList alone;
    QTest::mouseClick(alone.findChild<QPushButton*>(QStringLiteral("pushButtonSaveImage")), Qt::LeftButton);
    EXPECT_EQ(frame.saves.size(), 1u) << "without a main window nothing is asked";
}

TEST_F(ColorwayEditorSlots, NewProposesTheNextCopyNameAndDeleteTakesTheCurrentOne)
{
    EXPECT_FALSE(Find<QPushButton>("pushButtonDelete")->isEnabled()) << "the last colorway stays";
    // The proposal is returned even when the dialog is cancelled. As no colorway took the name,
    // the next call proposes the same one.
    EXPECT_EQ(AnswerNameDialog(false), QStringLiteral("Colorway_A_Copy_1"));
    EXPECT_EQ(Colorways().size(), 1u) << "cancelled";
    EXPECT_EQ(AnswerNameDialog(true), QStringLiteral("Colorway_A_Copy_1"));
    ASSERT_EQ(Colorways().size(), 2u);
    EXPECT_EQ(Library::GetMaterialStore().GetCurrentColorwayIndex(), 1);
    // Goes back to the first, so the new colorway is made while the current one is not the last.
    Library::SetCurrentColorway(0, false, false);
    EXPECT_EQ(AnswerNameDialog(true), QStringLiteral("Colorway_A_Copy_2")) << "whichever is current";
    ASSERT_EQ(Colorways().size(), 3u);
    EXPECT_EQ(editor->GetColumnCount(), 3);
    EXPECT_TRUE(Find<QPushButton>("pushButtonDelete")->isEnabled());

    // The third colorway was appended and became current, so it is the one deleted; Copy_1 at
    // index 1 is then the last and becomes current.
    Click("pushButtonDelete");
    ASSERT_EQ(Colorways().size(), 2u);
    EXPECT_EQ(Colorways()[1].GetName(), QStringLiteral("Colorway_A_Copy_1"));
    EXPECT_EQ(Library::GetMaterialStore().GetCurrentColorwayIndex(), 1) << "the one before the deleted one";
    EXPECT_EQ(editor->GetColumnCount(), 2);
}

TEST_F(ColorwayEditorSlots, RenameOpensTheCurrentColumnsName)
{
    // The same column is used to the end, so the rename has to leave it in place and not build a
    // new one.
    ColorwayListItemWidget* column = editor->GetColumn(0);
    ASSERT_NE(column, nullptr);
    EXPECT_TRUE(column->nameLineEdit->isReadOnly());
    Click("pushButtonRename");
    EXPECT_FALSE(column->nameLineEdit->isReadOnly());
    EXPECT_EQ(column->nameLineEdit->selectedText(), QStringLiteral("Colorway_A")) << "all of it selected";
    // Typing replaces the selected text; without the selection the old name would remain beside
    // the new letters.
    QTest::keyClicks(column->nameLineEdit, QStringLiteral("Navy"));
    QTest::keyClick(column->nameLineEdit, Qt::Key_Return);
    EXPECT_EQ(Colorways()[0].GetName(), QStringLiteral("Navy"));
    EXPECT_TRUE(column->nameLineEdit->isReadOnly());
    // The proposal follows the new name, and cancelling leaves a single colorway for TearDown to
    // rename.
    EXPECT_EQ(AnswerNameDialog(false), QStringLiteral("Navy_Copy_1"));
}
