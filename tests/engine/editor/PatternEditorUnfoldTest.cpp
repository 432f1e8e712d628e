// Unfolding a half piece across one of its straight outline lines through the editor's command:
// the first selected line in outline order is the fold line, the piece becomes whole as one undo
// step, and a shape without a selected line is left alone.
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"
#include "support/RecordingMessageBoxService.h"

#include "PatternEditorMouseBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>

using namespace Velira;

namespace {

// The outline's x extent in the piece's coordinates.
std::pair<float, float> XExtent(const Shape2D& shape)
{
    float low = FLT_MAX;
    float high = -FLT_MAX;
    for (const Point* point : shape.m_PointList) {
        low = std::min(low, point->position.x);
        high = std::max(high, point->position.x);
    }
    return {low, high};
}

} // namespace

// The square (0, 0)-(100, 100) unfolds across its left side: it spans -100..100 with six points,
// the fold line has left the outline, and undo gives the half back.
TEST(PatternEditorUnfold, AHalfPieceUnfoldsAcrossItsFirstSelectedLine)
{
    pattern_editor_mouse_board::MouseBoard board;
    VeliraTest::RecordingMessageBoxService boxes;
    Pattern& strip = board.square;
    ASSERT_EQ(strip.m_LineList.size(), 4u);
    Line* left = strip.m_LineList[3];
    left->Select();
    board.editor.UnfoldOrMirrorShape(&strip, nullptr, true);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(strip.m_PointList.size(), 6u);
    EXPECT_EQ(std::find(strip.m_LineList.begin(), strip.m_LineList.end(), left), strip.m_LineList.end());
    EXPECT_FLOAT_EQ(XExtent(strip).first, -100.f);
    EXPECT_FLOAT_EQ(XExtent(strip).second, 100.f);
    ASSERT_EQ(board.editor.undoStack.size(), 1u);
    EXPECT_NE(dynamic_cast<UnReChangePatternAndRelatedToPattern*>(board.editor.undoStack.back().get()), nullptr);

    board.editor.Undo();
    EXPECT_EQ(strip.m_PointList.size(), 4u);
    EXPECT_FLOAT_EQ(XExtent(strip).first, 0.f);
    board.editor.Redo();
    EXPECT_EQ(strip.m_PointList.size(), 6u);
    Library::DeselectAll();
}

// Without a selected line nothing happens and nothing is said; run as the file loaders run it, on
// a given line without recording, the piece unfolds and is left deselected.
TEST(PatternEditorUnfold, NoLineDoesNothingAndLoaderRunsRecordNothing)
{
    pattern_editor_mouse_board::MouseBoard board;
    VeliraTest::RecordingMessageBoxService boxes;
    Pattern& strip = board.square;
    board.editor.UnfoldOrMirrorShape(&strip, nullptr, true);
    EXPECT_EQ(strip.m_PointList.size(), 4u);
    EXPECT_TRUE(board.editor.undoStack.empty());

    strip.Select();
    board.editor.UnfoldOrMirrorShape(&strip, strip.m_LineList[1], false);
    EXPECT_EQ(strip.m_PointList.size(), 6u);
    EXPECT_TRUE(board.editor.undoStack.empty());
    EXPECT_FALSE(strip.IsSelected());
    EXPECT_TRUE(boxes.shown.empty());
}

// An internal shape unfolds across its own selected line, tried on a copy of its pattern first,
// as one undo step.
TEST(PatternEditorUnfold, AnInternalShapeUnfoldsInsideItsPattern)
{
    pattern_editor_mouse_board::MouseBoard board;
    VeliraTest::RecordingMessageBoxService boxes;
    auto* inner = new Shape2D;
    inner->BuildOutline({{50, 20}, {70, 20}, {70, 40}, {50, 40}}, {0, 0, 0, 0}, &board.square, true, false, false);
    board.square.InternalShapes.push_back(inner);
    board.square.OwnedInternalShapes.push_back(inner);
    board.square.AddChild(inner);
    inner->UpdateBounds();
    // Line 3 runs (50, 40)-(50, 20).
    inner->m_LineList[3]->Select();
    board.editor.UnfoldOrMirrorShape(nullptr, nullptr, true);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(inner->m_PointList.size(), 6u);
    EXPECT_FLOAT_EQ(XExtent(*inner).first, 30.f);
    EXPECT_EQ(board.square.m_PointList.size(), 4u);
    ASSERT_EQ(board.editor.undoStack.size(), 1u);
    board.editor.Undo();
    EXPECT_EQ(inner->m_PointList.size(), 4u);
    Library::DeselectAll();
}
