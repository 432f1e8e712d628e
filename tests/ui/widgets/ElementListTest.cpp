// The topstitch-style list over the program's style library, as a person uses it: ADD, COPY, the
// rows' delete buttons, clicks and dropped preset files change the library, each as one undo step
// of the pattern editor, and the list follows undo and redo through the main window's refresh.
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLElementList.h"
#include "ui/widgets/VLListItemWidget.h"
#include "ui/widgets/VeliraRuzivodiInterface.h"

#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"

#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

using namespace Velira;
using namespace WidgetShots;

namespace element_list_test {

// The main window as far as the list needs it: its refresh of the style list reaches the list.
class ListFrame : public MainFrameBase
{
public:
    void RefreshTopStitchStyleList() override { Rebuild(); }
    void RefreshTopStitchStyleItems() override { Rebuild(); }
    void SetCurrentElement(Element* element) override { current = element; }
    void ShowPropertyPageFor(Element* element) override { current = element; }
    void RefreshColorwayList(bool /*refresh*/) override { ++colorwayRefreshes; }

    void Rebuild()
    {
        if (list != nullptr)
            list->RebuildWithUsage();
    }

    VLTopStitchStyleListWidget* list = nullptr;
    Element* current = nullptr;
    int colorwayRefreshes = 0;
};

class Owner : public VeliraRuzivodiInterface
{
public:
    void OpenFileByPath(const QString&, bool) override {}
    void AddFileToWorkspace(int, const QString&, bool) override {}
    void ShowElementProperties(const std::vector<Element*>& elements) override { shown = elements; }
    std::vector<Element*> shown;
};

class ElementList : public ::testing::Test
{
protected:
    ElementList() : frameSlot(&frame)
    {
        previousList = Library::GetTopStitchStyleList();
        styles.SetLinkedLibrary(&store);
        Library::SetTopStitchStyleList(&styles);
        for (const char* name : {"Plain", "Double", "Zigzag"}) {
            auto* style = new TopStitchStyleProperty;
            style->Initialize(QString::fromLatin1(name));
            // The garment holds each: the purge of styles nobody uses leaves them.
            ++style->referCount;
            store.push_back(style);
            styles.push_back(style);
        }
        styles.front()->Fix();
        list = std::make_unique<VLTopStitchStyleListWidget>(nullptr, &owner);
        list->m_Library = &styles;
        list->m_ProtectFirstItem = true;
        list->m_ShowFixMark = true;
        list->m_ElementType = ElementType::TopStitchStyleProperty;
        frame.list = list.get();
        list->RebuildWithUsage();
        list->resize(361, 300);
        list->move(40, 40);
        list->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    }
    ~ElementList() override
    {
        frame.list = nullptr;
        list.reset();
        editor.undoStack.clear();
        editor.curStackPos = -1;
        Library::DeselectAll();
        Library::SetTopStitchStyleList(previousList);
        styles.clear();
        for (TopStitchStyleProperty* style : store)
            style->referCount = 0;
    }

    QStringList RowNames() const
    {
        QStringList names;
        for (int row = 0; row < list->GetRowCount(); ++row)
            names << list->GetItem(row)->Name->text();
        return names;
    }
    QString Current() const
    {
        const TopStitchStyleProperty* fixed = styles.GetFixedElement();
        return fixed != nullptr ? fixed->name : QStringLiteral("<none>");
    }
    QStringList Selected() const
    {
        QStringList names;
        for (const TopStitchStyleProperty* style : styles) {
            if (style->IsSelected())
                names << style->name;
        }
        return names;
    }
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        VLListItemWidget* item = list->GetItem(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(item, Qt::LeftButton, modifiers, item->frame->geometry().center());
        QCoreApplication::processEvents();
    }
    void Undo()
    {
        editor.Undo();
        QCoreApplication::processEvents();
    }
    void Redo()
    {
        editor.Redo();
        QCoreApplication::processEvents();
    }
    // A preset file of a style with one stitch in use, named after the file when it loads.
    QString WritePreset(const QString& fileName)
    {
        TopStitchStyleProperty style;
        style.stitchDefinition->m_Stitches[1]->m_InUse = true;
        const QString path = folder.filePath(fileName);
        EXPECT_TRUE(style.SaveToFile(path));
        return path;
    }
    void DropOn(QWidget* target, const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        // As the window system delivers a drop: the target takes the drag's entry first.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        QCoreApplication::processEvents();
    }

    VeliraTest::RecordingMessageBoxService messages;
    ListFrame frame;
    ScopedService<MainFrameBase> frameSlot;
    Owner owner;
    TopStitchStylePropertyLibrary* previousList = nullptr;
    ElementPointerLibrary<TopStitchStyleProperty> store{true};
    TopStitchStylePropertyLibrary styles;
    PatternEditor editor;
    std::unique_ptr<VLTopStitchStyleListWidget> list;
    QTemporaryDir folder;
};

} // namespace element_list_test

using namespace element_list_test;

TEST_F(ElementList, AddAndCopyAreUndoSteps)
{
    const QStringList start = {"Plain", "Double", "Zigzag"};
    ASSERT_EQ(RowNames(), start);
    EXPECT_TRUE(list->GetItem(0)->m_Fixed);
    EXPECT_TRUE(list->GetItem(0)->pushButtonDelete->isHidden()) << "the first style is protected";
    EXPECT_FALSE(list->GetItem(1)->pushButtonDelete->isHidden()) << "no line uses it";

    QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(RowNames().size(), 4);
    const QString added = RowNames().back();
    EXPECT_FALSE(start.contains(added));
    EXPECT_EQ(Current(), added);
    EXPECT_EQ(Selected(), QStringList{added});
    EXPECT_TRUE(list->GetItem(3)->m_Fixed);
    EXPECT_TRUE(list->GetItem(3)->m_Selected);
    EXPECT_EQ(list->m_AnchorRow, 3);
    ASSERT_EQ(owner.shown.size(), 1u) << "the new style's page is shown";
    EXPECT_EQ(owner.shown.front(), styles.back());

    // Nothing was selected before the step, so no style is current after its undo: the first row
    // shows the mark.
    Undo();
    EXPECT_EQ(RowNames(), start);
    EXPECT_EQ(Current(), QStringLiteral("<none>"));
    EXPECT_TRUE(list->GetItem(0)->m_Fixed);
    Redo();
    EXPECT_EQ(RowNames().size(), 4);
    EXPECT_EQ(Current(), added);

    // COPY copies the selected style under a name of its own and makes the copy current.
    ClickRow(1);
    EXPECT_EQ(Selected(), QStringList{"Double"});
    ASSERT_TRUE(list->pushButtonCopy->isEnabled());
    QTest::mouseClick(list->pushButtonCopy, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(RowNames().back(), QStringLiteral("Double_Copy_1"));
    EXPECT_EQ(Current(), QStringLiteral("Double_Copy_1"));
    EXPECT_EQ(Selected(), QStringList{"Double_Copy_1"});
    Undo();
    EXPECT_FALSE(RowNames().contains(QStringLiteral("Double_Copy_1")));
    EXPECT_EQ(Selected(), QStringList{"Double"});
    EXPECT_EQ(list->GetRowCount(), 4);
}

// ADD with no style selected records what the rest of the program had selected, and clears it.
TEST_F(ElementList, AddWithoutSelectedStyleTakesTheProgramSelection)
{
    TopStitchStyleProperty elsewhere;
    elsewhere.Select();
    QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
    EXPECT_FALSE(elsewhere.IsSelected());
    Undo();
    EXPECT_TRUE(elsewhere.IsSelected()) << "undo selects what was selected before";
    elsewhere.Deselect();
}

TEST_F(ElementList, ClicksSelectAndUndoTakesTheSelectionBack)
{
    ClickRow(1);
    EXPECT_EQ(Selected(), QStringList{"Double"});
    EXPECT_EQ(Current(), QStringLiteral("Double"));
    EXPECT_EQ(frame.current, styles[1]);
    EXPECT_GT(frame.colorwayRefreshes, 0);
    ClickRow(2, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (QStringList{"Double", "Zigzag"}));
    EXPECT_TRUE(list->GetItem(1)->m_Selected && list->GetItem(2)->m_Selected);
    ClickRow(0, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList{"Plain", "Double", "Zigzag"}));
    EXPECT_TRUE(list->GetItem(0)->m_Selected) << "the list follows the selection record";

    Undo();
    EXPECT_EQ(Selected(), (QStringList{"Double", "Zigzag"}));
    EXPECT_FALSE(list->GetItem(0)->m_Selected);
    Undo();
    EXPECT_EQ(Selected(), QStringList{"Double"});
    Redo();
    EXPECT_EQ(Selected(), (QStringList{"Double", "Zigzag"}));

    const QImage shot = Grab(list.get(), QStringLiteral("element-list-selection"));
    const QColor selected(g_colorAndStyleSheet.VL_HIGHLIGHT_LIST_COLOR);
    EXPECT_GT(PixelsNear(shot, AreaIn(list.get(), list->GetItem(2)->Name), selected, 4), 100);
    // Only the edges of the letters come near the highlight.
    EXPECT_LT(PixelsNear(shot, AreaIn(list.get(), list->GetItem(0)->Name), selected, 4), 40);
    EXPECT_GT(DistinctColours(shot, AreaIn(list.get(), list->GetItem(1)->FixCheck)), 1) << "the fix mark";
    EXPECT_EQ(DistinctColours(shot, AreaIn(list.get(), list->GetItem(0)->FixCheck)), 1) << "not current";
}

// Deleting hides the style at its position: rows skip it, undo shows it again, and a style added
// afterwards comes after it.
TEST_F(ElementList, DeletedStylesHideAndComeBack)
{
    ClickRow(1);
    ASSERT_EQ(Current(), QStringLiteral("Double"));
    ClickRow(0);
    QTest::mouseClick(list->GetItem(1)->pushButtonDelete, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(RowNames(), (QStringList{"Plain", "Zigzag"}));
    EXPECT_EQ(styles.size(), 3u);
    EXPECT_FALSE(styles[1]->IsVisible());

    // The current style deleted by its button: the first style becomes current.
    ClickRow(1);
    ASSERT_EQ(Current(), QStringLiteral("Zigzag"));
    ClickRow(0, Qt::ControlModifier);
    QTest::mouseClick(list->GetItem(1)->pushButtonAssign, Qt::LeftButton); // hidden: nothing to assign to
    ClickRow(1);
    list->OnItemDelete(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(RowNames(), QStringList{"Plain"});
    EXPECT_EQ(Current(), QStringLiteral("Plain"));

    Undo();
    EXPECT_EQ(RowNames(), (QStringList{"Plain", "Zigzag"}));
    Undo(); // the click on Zigzag
    Undo(); // the click on Plain
    Undo(); // the click on Zigzag
    Undo(); // the first deletion
    EXPECT_EQ(RowNames(), (QStringList{"Plain", "Double", "Zigzag"}));
    Redo();
    EXPECT_EQ(RowNames(), (QStringList{"Plain", "Zigzag"}));

    QTest::mouseClick(list->pushButtonAdd, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(styles.size(), 4u);
    EXPECT_FALSE(styles[1]->IsVisible()) << "the deleted style keeps its position";
    EXPECT_EQ(list->m_RowEntries, (std::vector<int>{0, 2, 3}));
}

// The delete button of a selected row deletes every selected style but the first, in one step;
// the first style then is selected and current.
TEST_F(ElementList, DeletingSelectedRowsIsOneStep)
{
    ClickRow(0);
    ClickRow(1, Qt::ControlModifier);
    ClickRow(2, Qt::ControlModifier);
    const int steps = editor.curStackPos;
    QTest::mouseClick(list->GetItem(2)->pushButtonDelete, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.curStackPos, steps + 1);
    EXPECT_EQ(RowNames(), QStringList{"Plain"});
    EXPECT_EQ(Selected(), QStringList{"Plain"});
    EXPECT_EQ(Current(), QStringLiteral("Plain"));
    Undo();
    EXPECT_EQ(RowNames(), (QStringList{"Plain", "Double", "Zigzag"}));
    EXPECT_EQ(Selected(), (QStringList{"Plain", "Double", "Zigzag"}));
}

TEST_F(ElementList, DroppedPresetsJoinOrReplaceStyles)
{
    const QString jeans = WritePreset(QStringLiteral("Jeans.sst"));
    const QString denim = WritePreset(QStringLiteral("Denim.sst"));
    QWidget* beside = list->scrollArea->viewport();

    DropOn(beside, {jeans});
    EXPECT_EQ(RowNames().back(), QStringLiteral("Jeans"));
    EXPECT_EQ(Current(), QStringLiteral("Jeans"));
    DropOn(beside, {jeans});
    EXPECT_EQ(RowNames().count(QStringLiteral("Jeans")), 1) << "an identical visible style is not added again";
    Undo();
    EXPECT_FALSE(RowNames().contains(QStringLiteral("Jeans")));
    Redo();
    EXPECT_TRUE(RowNames().contains(QStringLiteral("Jeans")));

    const std::size_t before = styles.size();
    DropOn(beside, {folder.filePath(QStringLiteral("notes.txt")), denim});
    EXPECT_EQ(styles.size(), before) << "the first file decides";
    VLProgressManager::StartProgress(false);
    DropOn(beside, {denim});
    VLProgressManager::EndProgress();
    EXPECT_EQ(styles.size(), before) << "nothing joins while a progress runs";

    // A preset dropped on a row replaces that style's contents, as one undo step.
    DropOn(list->GetItem(1), {denim});
    EXPECT_EQ(RowNames()[1], QStringLiteral("Denim"));
    EXPECT_EQ(styles[1]->CountStitchesInUse(), 1);
    Undo();
    EXPECT_EQ(RowNames()[1], QStringLiteral("Double"));
    EXPECT_EQ(styles[1]->CountStitchesInUse(), 0);
    const int steps = editor.curStackPos;
    DropOn(list->GetItem(1), {folder.filePath(QStringLiteral("missing.sst"))});
    EXPECT_EQ(editor.curStackPos, steps) << "a file that does not load changes nothing";
    EXPECT_EQ(RowNames()[1], QStringLiteral("Double"));
}

// Styles carried by lines: a style any line uses cannot be deleted; while a selected line carries a
// style, ASSIGN is on and the rows offer their assign buttons, which give the style to the selected
// lines.
TEST_F(ElementList, StylesInUseAreMarkedAndAssigned)
{
    EXPECT_FALSE(list->pushButtonAssign->isEnabled());
    Pattern piece;
    ThickParametricLine line{ThickParametricLine::NoStyle{}};
    line.SetStyle(styles[1], false);
    line.shape = &piece;
    piece.thickLines = {&line};
    editor.patterns = {&piece};
    line.Select();
    list->RebuildWithUsage();
    EXPECT_TRUE(list->pushButtonAssign->isEnabled());
    EXPECT_FALSE(list->GetItem(2)->pushButtonAssign->isHidden());
    EXPECT_TRUE(list->GetItem(1)->pushButtonDelete->isHidden()) << "a line uses it";
    EXPECT_FALSE(list->GetItem(2)->pushButtonDelete->isHidden());
    EXPECT_TRUE(list->GetItem(1)->m_InUse);
    EXPECT_EQ(list->GetItem(1)->m_StyleState, 0);

    QTest::mouseClick(list->GetItem(2)->pushButtonAssign, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(line.style, styles[2]);
    editor.Undo();
    EXPECT_EQ(line.style, styles[1]);

    // ASSIGN gives the selected line a new style at the end of the list.
    line.Select();
    list->RebuildWithUsage();
    QTest::mouseClick(list->pushButtonAssign, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(styles.size(), 4u);
    EXPECT_EQ(line.style, styles.back());
    EXPECT_EQ(Current(), styles.back()->name);
    editor.Undo();
    EXPECT_EQ(line.style, styles[1]);
    line.Select();

    line.Deselect();
    list->RebuildWithUsage();
    EXPECT_FALSE(list->pushButtonAssign->isEnabled());
    editor.undoStack.clear();
    editor.curStackPos = -1;
    line.SetStyle(nullptr, false);
    editor.patterns.clear();
    piece.thickLines.clear();
}

// What the main window asks of the list: a default style when the library is filled anew, names
// and pictures again after a style changed, the selection the list contributes; and the two row
// actions nothing in the window sends yet, fixing and resetting a style, as undo steps.
TEST_F(ElementList, MainWindowRequestsAndRowActions)
{
    styles[1]->name = QStringLiteral("Renamed");
    QImage picture(36, 36, QImage::Format_RGB32);
    picture.fill(QColor(20, 160, 60));
    styles[2]->preview = std::make_unique<QImage>(picture);
    list->RefreshNames();
    list->RefreshImages();
    EXPECT_EQ(RowNames(), (QStringList{"Plain", "Renamed", "Zigzag"}));
    const QImage shot = Grab(list.get(), QStringLiteral("element-list-pictures"));
    EXPECT_GT(PixelsNear(shot, AreaIn(list.get(), list->GetItem(2)->textureImage), QColor(20, 160, 60), 8), 1000);

    ClickRow(2);
    EXPECT_EQ(list->CollectSelection(nullptr), std::vector<Element*>{styles[2]});
    styles[2]->Deselect();
    EXPECT_TRUE(list->CollectSelection(nullptr).empty());

    list->OnItemFix(1);
    EXPECT_EQ(Current(), QStringLiteral("Renamed"));
    EXPECT_TRUE(list->GetItem(1)->m_Fixed);
    Undo();
    EXPECT_EQ(Current(), QStringLiteral("Zigzag"));
    EXPECT_TRUE(list->GetItem(2)->m_Fixed);

    styles[1]->stitchDefinition->m_Stitches[0]->m_InUse = true;
    ASSERT_EQ(styles[1]->CountStitchesInUse(), 1);
    emit list->GetItem(1)->ResetItem(1);
    EXPECT_EQ(styles[1]->CountStitchesInUse(), 0);
    Undo();
    EXPECT_EQ(styles[1]->CountStitchesInUse(), 1);
    EXPECT_EQ(RowNames(), (QStringList{"Plain", "Renamed", "Zigzag"}));

    // A library filled anew gets its default style: current, not selected, held by the list.
    editor.undoStack.clear();
    editor.curStackPos = -1;
    styles.clear();
    list->AddDefaultElement();
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_EQ(store.back(), styles.front());
    EXPECT_EQ(RowNames(), QStringList{styles.front()->name});
    EXPECT_TRUE(styles.front()->IsFixed());
    EXPECT_FALSE(styles.front()->IsSelected());
    EXPECT_EQ(styles.front()->referCount, 1u);
    EXPECT_EQ(editor.curStackPos, -1) << "no undo step";
}
