// The graded sizes' box of the change-size tool bar as a person uses it: the loaders' size names
// fill it without switching sizes, a size chosen with the mouse moves the graded pieces as one
// undo step, undo brings the box along, and a merged garment's names show both lists where they
// differ.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "support/WidgetShots.h"
#include "ui/widgets/VLToolBar.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>

#include <memory>

using namespace Velira;

namespace size_list_test {

class SizeList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
        editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        box = window->findChild<QComboBox*>(QStringLiteral("sizeComboBox"));
        ASSERT_NE(box, nullptr);
    }
    void TearDown() override
    {
        if (editor != nullptr) {
            editor->RemoveGarmentUndoRecords();
            std::erase(editor->patterns, &piece);
            editor->m_SizeNames.clear();
            editor->m_CurrentSize = 0;
        }
        // The piece gives back the fabric it took, and the default fabric made for it goes, so that
        // the next start in this process finds the library as a new process does.
        if (piece.fabric != nullptr) {
            piece.fabric->MinusRefer();
            piece.fabric = nullptr;
        }
        if (madeDefaultFabric)
            Library::ReleaseDefaultFabric();
        window.reset();
    }
    QStringList Items() const
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
    // The size box's popup opened with the mouse, the row reached with the arrow keys from the
    // current one and taken with Return.
    void Choose(int row)
    {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
        for (int i = box->currentIndex(); i < row; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
    }
    std::vector<vec2> Corners() const
    {
        std::vector<vec2> corners;
        for (const Point* point : piece.m_PointList)
            corners.push_back(point->position);
        return corners;
    }

    std::unique_ptr<VeliraRuzivodi> window;
    PatternEditor* editor = nullptr;
    QComboBox* box = nullptr;
    Pattern piece{std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}}};
    bool madeDefaultFabric = false;
};

TEST_F(SizeList, AChosenSizeMovesTheGradedPiecesAndUndoBringsTheBoxAlong)
{
    auto* bar = qobject_cast<VLToolBar*>(box->parentWidget());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->objectName(), QStringLiteral("ChangeSize ToolBar"));
    EXPECT_EQ(Items(), QStringList{QStringLiteral("None")});
    // "None" before any graded import switches nothing.
    const std::size_t records = editor->undoStack.size();
    window->OnChangeSize(0);
    EXPECT_EQ(editor->undoStack.size(), records);

    const std::vector<vec2> small = Corners();
    std::vector<vec2> large;
    for (Point* point : piece.m_PointList) {
        point->sizePositions = {point->position, point->position * 2.f};
        large.push_back(point->position * 2.f);
    }
    if (Library::GetShownFabrics().empty()) {
        Library::CreateDefaultFabric();
        madeDefaultFabric = true;
    }
    piece.SetFabric(Library::GetShownFabrics().front());
    editor->patterns.push_back(&piece);
    editor->m_SizeNames = {QStringLiteral("S"), QStringLiteral("M")};
    editor->m_CurrentSize = 0;
    // What the garment loader does after a graded import: the refill itself changes no size.
    ASSERT_TRUE(window->RefreshSizeList(editor->m_SizeNames, 0));
    EXPECT_EQ(Items(), (QStringList{QStringLiteral("S"), QStringLiteral("M")}));
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(editor->undoStack.size(), records);

    // The tool bar shown as the user shows it from the 2D window's tool-bar menu, after hiding the
    // other bars of its row there to give it room.
    window->UpdateToolBarActions();
    for (const char* other : {"action_ToolBar2DSeam", "action_ToolBar2D_SeamTaping", "action_ToolBar2DStitch",
                              "action_ToolBar2DFabric"})
        window->findChild<QAction*>(QLatin1String(other))->setChecked(false);
    if (!bar->isVisible())
        bar->toggleViewAction()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return box->isVisible(); }));
    Choose(1);
    EXPECT_EQ(editor->m_CurrentSize, 1);
    EXPECT_EQ(Corners(), large);
    EXPECT_EQ(editor->undoStack.size(), records + 1);
    const QImage shot = WidgetShots::Grab(bar, QStringLiteral("size_list_m"));
    ASSERT_FALSE(shot.isNull());
    const QRect area = WidgetShots::AreaIn(bar, box);
    EXPECT_GT(WidgetShots::DistinctColours(shot, area), 4) << "the box draws its text";

    editor->Undo();
    EXPECT_EQ(editor->m_CurrentSize, 0);
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(Corners(), small);
    editor->Redo();
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(editor->undoStack.size(), records + 1) << "the box's following records nothing";
}

TEST_F(SizeList, MergedNamesShowBothListsWhereTheyDiffer)
{
    const struct
    {
        QStringList shown;
        QStringList added;
        int option;
        QStringList expected;
    } cases[] = {
        {{"S", "M"}, {"S", "L", "XL"}, 1, {"S", "L;M", "XL"}},
        {{"S", "M", "L"}, {"S", "X"}, 1, {"S", "M;X", "L"}},
        // Lists of the same length: the shown one leads.
        {{"S", "M"}, {"S", "X"}, 1, {"S", "M;X"}},
        // A box of one item is replaced, and so is any box without merging.
        {{"S"}, {"A", "B"}, 1, {"A", "B"}},
        {{"S", "M"}, {"A", "B", "C"}, 0, {"A", "B", "C"}},
        // Names without a size leave the box as it is.
        {{"S", "M"}, {}, 1, {"S", "M"}},
    };
    const std::size_t records = editor->undoStack.size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.join(',').toStdString() + " + " + c.added.join(',').toStdString());
        ASSERT_TRUE(window->RefreshSizeList(c.shown, 0));
        EXPECT_TRUE(window->RefreshSizeList(c.added, c.option));
        EXPECT_EQ(Items(), c.expected);
        EXPECT_EQ(box->currentIndex(), 0) << "the editor's current size";
    }
    EXPECT_EQ(editor->undoStack.size(), records);
    EXPECT_EQ(editor->m_CurrentSize, 0);
}

} // namespace size_list_test
