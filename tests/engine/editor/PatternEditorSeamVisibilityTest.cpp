// Seam-line pairs shown, hidden, activated and deactivated, and topstitch lines deleted, through the
// editor's commands: each changes only what differs, records one undo step (none when nothing
// changed), and undo gives back exactly the flags and lists it took.
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/UnReActivatePatternAndSeamLine.h"
#include "engine/undo/UnReReverseSeamLine.h"
#include "engine/undo/UnReStitchLists.h"

#include "PatternEditorSewingGarment.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

namespace pattern_editor_seam_visibility_test {

// The strip and square of the sewing tests with two seams: `both` sews the strip's top to the
// square's bottom, `square` two sides of the square to each other.
struct VisibilityBoard : PatternEditorTest::MouseSewingGarment
{
    VisibilityBoard() : MouseSewingGarment(EditMode::PatternEdit)
    {
        both = AddPair(strip(), 2, square(), 0);
        squareOnly = AddPair(square(), 1, square(), 3);
    }
    ~VisibilityBoard()
    {
        editor.RemoveGarmentUndoRecords();
        editor.seamLinePairs.clear();
        for (SeamLinePair* pair : {both, squareOnly}) {
            --pair->referCount;
            delete pair;
        }
        Library::DeselectAll();
    }
    SeamLinePair* AddPair(Pattern& a, int lineA, Pattern& b, int lineB)
    {
        SeamLine first;
        first.Set(&a, vec3(1, 0, 0), a.m_LineList[lineA], a.m_LineList[lineA], 0.f, 1.f, true);
        SeamLine second;
        second.Set(&b, vec3(1, 0, 0), b.m_LineList[lineB], b.m_LineList[lineB], 1.f, 0.f, false);
        auto* pair = new SeamLinePair(first, second, 1);
        ++pair->referCount;
        editor.seamLinePairs.push_back(pair);
        return pair;
    }
    ThickParametricLine* AddStitch(Shape2D& shape, bool selected)
    {
        auto* line = new ThickParametricLine(ThickParametricLine::NoStyle{});
        line->Reposition(&shape, shape.m_LineList[0], shape.m_LineList[0], 0.f, 1.f, true);
        line->m_Kind = 3;
        if (selected)
            line->Select();
        shape.m_ThickLineList.push_back(line);
        return line;
    }
    int Records() const { return static_cast<int>(editor.undoStack.size()); }
    template <class Record>
    bool LastIs() const
    {
        return !editor.undoStack.empty() && dynamic_cast<Record*>(editor.undoStack.back().get()) != nullptr;
    }

    SeamLinePair* both = nullptr;
    SeamLinePair* squareOnly = nullptr;
};

} // namespace pattern_editor_seam_visibility_test

using namespace pattern_editor_seam_visibility_test;

// Hiding the selected pair's seam lines sets the pair's and both lines' flags; hiding again records
// nothing; showing all gives back only the pair's flag, and undoing that hides it again; undoing the
// hide shows the pair with its lines still hidden.
TEST(PatternEditorSeamVisibility, ShowAndHideSeamLines)
{
    VisibilityBoard board;
    board.both->Select();
    board.editor.ShowSelectedSeamLines(false);
    EXPECT_FALSE(board.both->show);
    EXPECT_FALSE(board.both->first.m_Shown);
    EXPECT_FALSE(board.both->second.m_Shown);
    EXPECT_TRUE(board.squareOnly->show);
    ASSERT_EQ(board.Records(), 1);
    EXPECT_TRUE(board.LastIs<UnReShowHideSeamLine>());

    board.editor.ShowSelectedSeamLines(false);
    EXPECT_EQ(board.Records(), 1);

    board.editor.ShowAllSeamLines();
    EXPECT_TRUE(board.both->show);
    EXPECT_FALSE(board.both->first.m_Shown);
    EXPECT_FALSE(board.both->second.m_Shown);
    ASSERT_EQ(board.Records(), 2);
    board.editor.Undo();
    EXPECT_FALSE(board.both->show);
    board.editor.Undo();
    EXPECT_TRUE(board.both->show);
    EXPECT_FALSE(board.both->first.m_Shown);

    // Every pair already shown: nothing to record.
    board.editor.ShowAllSeamLines();
    EXPECT_EQ(board.Records(), 2);
}

// The picked-pattern variants take every pair with a seam line on the picked pattern, and nothing
// at all without a picked shape.
TEST(PatternEditorSeamVisibility, PickedPatternVariants)
{
    struct Case
    {
        const char* name;
        int picked; // -1 none, 0 strip, 1 square
        bool bothChanged;
        bool squareOnlyChanged;
    };
    const Case cases[] = {
        {"nothing picked", -1, false, false},
        {"strip", 0, true, false},
        {"square", 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VisibilityBoard board;
        board.editor.m_PickedShape = c.picked < 0 ? nullptr : (c.picked == 0 ? &board.strip() : &board.square());
        board.editor.ShowSeamLinesOfPickedPattern(false);
        EXPECT_EQ(!board.both->show, c.bothChanged);
        EXPECT_EQ(!board.squareOnly->show, c.squareOnlyChanged);
        board.editor.ActivateSeamLinesOfPickedPattern(false);
        EXPECT_EQ(!board.both->activate, c.bothChanged);
        EXPECT_EQ(!board.both->first.m_Active, c.bothChanged);
        EXPECT_EQ(!board.squareOnly->activate, c.squareOnlyChanged);
        EXPECT_EQ(board.Records(), c.picked < 0 ? 0 : 2);
        board.editor.m_PickedShape = nullptr;
    }
}

// Deactivating the selected pairs and activating all: both seam lines follow the pair, and undo
// puts the pair and its lines back.
TEST(PatternEditorSeamVisibility, ActivateSeamLines)
{
    VisibilityBoard board;
    board.squareOnly->Select();
    board.editor.ActivateSelectedSeamLines(false);
    EXPECT_FALSE(board.squareOnly->activate);
    EXPECT_FALSE(board.squareOnly->first.m_Active);
    EXPECT_FALSE(board.squareOnly->second.m_Active);
    EXPECT_TRUE(board.both->activate);
    ASSERT_EQ(board.Records(), 1);
    EXPECT_TRUE(board.LastIs<UnReActivatePatternAndSeamLine>());
    board.editor.ActivateSelectedSeamLines(false);
    EXPECT_EQ(board.Records(), 1);

    board.editor.ActivateAllSeamLines();
    EXPECT_TRUE(board.squareOnly->activate);
    EXPECT_TRUE(board.squareOnly->second.m_Active);
    ASSERT_EQ(board.Records(), 2);
    board.editor.Undo();
    EXPECT_FALSE(board.squareOnly->activate);
    EXPECT_FALSE(board.squareOnly->first.m_Active);
    board.editor.Undo();
    EXPECT_TRUE(board.squareOnly->activate);
    EXPECT_TRUE(board.squareOnly->first.m_Active);
}

// Showing the seam of the selected pairs records a re-meshing step; the same again records nothing.
TEST(PatternEditorSeamVisibility, ShowSeams)
{
    VisibilityBoard board;
    board.both->Select();
    board.editor.ShowSelectedSeams(false);
    EXPECT_EQ(board.Records(), 0);
    board.editor.ShowSelectedSeams(true);
    ASSERT_EQ(board.Records(), 1);
    EXPECT_TRUE(board.LastIs<UnReShowHideSeam>());
    EXPECT_EQ(board.editor.undoStack.back()->GetSyncLevel(), 4);
    EXPECT_TRUE(board.both->hidden);
    EXPECT_FALSE(board.squareOnly->hidden);
    board.editor.Undo();
    EXPECT_FALSE(board.both->hidden);
}

// Deleting the picked pattern's stitch lines takes those of the pattern and its internal shapes
// (an internal shape picked stands for its pattern) and leaves the other pattern's; undo puts
// them back.
TEST(PatternEditorSeamVisibility, DeleteStitchLinesOfThePickedPattern)
{
    VisibilityBoard board;
    auto inner = std::make_unique<Shape2D>();
    inner->BuildOutline({{100, 8}, {200, 8}}, {0, 0}, &board.strip(), false, false, false);
    board.strip().InternalShapes.push_back(inner.get());
    board.AddStitch(board.strip(), false);
    board.AddStitch(*inner, false);
    board.AddStitch(board.square(), false);

    board.editor.m_PickedShape = nullptr;
    board.editor.DeleteStitchLinesOfPickedPattern();
    EXPECT_EQ(board.Records(), 0);

    board.editor.m_PickedShape = inner.get();
    board.editor.DeleteStitchLinesOfPickedPattern();
    EXPECT_TRUE(board.strip().m_ThickLineList.empty());
    EXPECT_TRUE(inner->m_ThickLineList.empty());
    EXPECT_EQ(board.square().m_ThickLineList.size(), 1u);
    ASSERT_EQ(board.Records(), 1);
    EXPECT_TRUE(board.LastIs<UnReDeleteDecorStitch>());
    board.editor.Undo();
    EXPECT_EQ(board.strip().m_ThickLineList.size(), 1u);
    EXPECT_EQ(inner->m_ThickLineList.size(), 1u);
    board.editor.m_PickedShape = nullptr;
    board.editor.RemoveGarmentUndoRecords();
    board.strip().InternalShapes.clear();
    for (Shape2D* shape : {static_cast<Shape2D*>(&board.strip()), inner.get(), static_cast<Shape2D*>(&board.square())})
        shape->m_ThickLineList.Clear(true);
}

// Deleting the selected stitch lines: with a picked shape only its selected lines go, and it is
// recorded also when it has none; without one every shape's selected lines go.
TEST(PatternEditorSeamVisibility, DeleteSelectedStitchLines)
{
    VisibilityBoard board;
    board.AddStitch(board.strip(), true);
    ThickParametricLine* kept = board.AddStitch(board.strip(), false);
    board.AddStitch(board.square(), true);

    board.editor.m_PickedShape = &board.strip();
    board.editor.DeleteSelectedStitchLines();
    ASSERT_EQ(board.strip().m_ThickLineList.size(), 1u);
    EXPECT_EQ(board.strip().m_ThickLineList[0], kept);
    EXPECT_EQ(board.square().m_ThickLineList.size(), 1u);
    EXPECT_EQ(board.Records(), 1);

    board.editor.DeleteSelectedStitchLines();
    EXPECT_EQ(board.strip().m_ThickLineList.size(), 1u);
    EXPECT_EQ(board.Records(), 2);

    board.editor.m_PickedShape = nullptr;
    board.editor.DeleteSelectedStitchLines();
    EXPECT_TRUE(board.square().m_ThickLineList.empty());
    EXPECT_EQ(board.Records(), 3);
    board.editor.Undo();
    board.editor.Undo();
    board.editor.Undo();
    EXPECT_EQ(board.strip().m_ThickLineList.size(), 2u);
    EXPECT_EQ(board.square().m_ThickLineList.size(), 1u);
    board.editor.RemoveGarmentUndoRecords();
    board.strip().m_ThickLineList.Clear(true);
    board.square().m_ThickLineList.Clear(true);
}

// Reversing the selected pair runs its first seam line the other way over the same stretch and
// leaves the other pair alone; a second reversal gives the first seam line back, each one step.
// Without a selected pair nothing is recorded.
TEST(PatternEditorSeamVisibility, ReverseSeamLines)
{
    VisibilityBoard board;
    board.editor.ReverseSelectedSeamLines();
    EXPECT_EQ(board.Records(), 0) << "nothing selected";

    SeamLine& line = board.both->first;
    const Line* start = line.startLine;
    const Line* end = line.endLine;
    const float from = line.startPosition;
    const float to = line.endPosition;
    const bool forward = line.isForward;
    const float length = line.GetLength(false);
    const bool otherForward = board.squareOnly->first.isForward;
    board.both->Select();
    board.editor.ReverseSelectedSeamLines();
    ASSERT_EQ(board.Records(), 1);
    EXPECT_TRUE(board.LastIs<UnReReverseSeamLine>());
    EXPECT_EQ(line.startLine, end);
    EXPECT_EQ(line.endLine, start);
    EXPECT_EQ(line.startPosition, to);
    EXPECT_EQ(line.endPosition, from);
    EXPECT_NE(line.isForward, forward);
    EXPECT_NEAR(line.GetLength(false), length, 1e-3f) << "the covered stretch stays";
    EXPECT_EQ(board.squareOnly->first.isForward, otherForward);

    board.editor.ReverseSelectedSeamLines();
    EXPECT_EQ(board.Records(), 2);
    EXPECT_EQ(line.startLine, start);
    EXPECT_EQ(line.startPosition, from);
    EXPECT_EQ(line.isForward, forward);
    board.editor.Undo();
    EXPECT_NE(line.isForward, forward);
}

// The stitch direction turns only on the selected seam lines of a pair (a pair is selected while
// one of its lines is); with nothing selected nothing is recorded.
TEST(PatternEditorSeamVisibility, ReverseStitchDirections)
{
    struct Case
    {
        const char* name;
        bool selectFirst;
        bool selectSecond;
        int records;
    };
    const Case cases[] = {
        {"nothing selected", false, false, 0},
        {"second line", false, true, 1},
        {"both lines", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VisibilityBoard board;
        if (c.selectFirst)
            board.both->first.Select();
        if (c.selectSecond)
            board.both->second.Select();
        board.editor.ReverseSelectedStitchDirections();
        EXPECT_EQ(board.Records(), c.records);
        EXPECT_EQ(board.both->first.m_StyleReversed, c.selectFirst);
        EXPECT_EQ(board.both->second.m_StyleReversed, c.selectSecond);
        EXPECT_FALSE(board.squareOnly->first.m_StyleReversed);
        if (c.records > 0) {
            EXPECT_TRUE(board.LastIs<UnReReverseTopStitchStyleDirection>());
            board.editor.Undo();
            EXPECT_FALSE(board.both->first.m_StyleReversed);
            EXPECT_FALSE(board.both->second.m_StyleReversed);
        }
    }
}
