// Offsetting selected outline lines into internal lines: the preview follows the selection, the
// distance and the side, commits as one undo step and is dropped on cancel.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"

#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Velira;
using PatternEditorTest::EditorBoard;
using PatternEditorTest::GlobalPoints;

namespace {

// How far p lies out of the 100 x 80 panel along x or y, negative inside it (offset corners are
// mitred, so outside the corners lie this far along both axes).
float SignedDistanceFromPanel(const vec2& p)
{
    return std::max(std::max(-p.x, p.x - 100.f), std::max(-p.y, p.y - 80.f));
}

// The distance of p from the nearest of the panel's lines taken as whole straight lines: 0 the
// bottom (y = 0), 1 the right side, 2 the top, 3 the left side.
float DistanceFromLines(const vec2& p, const std::vector<int>& lines)
{
    float best = 1e9f;
    for (const int i : lines) {
        const float d = i == 0   ? std::fabs(p.y)
                        : i == 1 ? std::fabs(p.x - 100.f)
                        : i == 2 ? std::fabs(p.y - 80.f)
                                 : std::fabs(p.x);
        best = std::min(best, d);
    }
    return best;
}

// Where the preview's points lie in the pattern window, drawn in their patterns' frames, less the
// shift of the patterns' frames (so that they compare with the panel's own outline).
std::vector<vec2> PreviewPoints(const PatternEditor& editor, const vec2& shift = {0, 0})
{
    std::vector<vec2> out;
    for (std::size_t j = 0; j < editor.m_OffsetPreviewShapes.size(); ++j) {
        const Matrix3 frame = editor.m_OffsetPreviewPatterns[j]->GetGlobalMatrix();
        for (const Shape2D* shape : editor.m_OffsetPreviewShapes[j])
            for (const vec2& p : GlobalPoints(*shape))
                out.push_back(frame.TransformPoint(p) - shift);
    }
    return out;
}

void SelectWhole(Pattern& panel)
{
    panel.Select();
    for (Line* line : panel.m_LineList)
        line->Select();
    for (Point* point : panel.m_PointList)
        point->Select();
}

void SelectLines(Pattern& panel, const std::vector<int>& lines)
{
    panel.Select();
    for (Line* line : panel.m_LineList)
        line->Deselect();
    for (Point* point : panel.m_PointList)
        point->Deselect();
    for (const int i : lines)
        panel.m_LineList[std::size_t(i)]->Select();
}

} // namespace

// A wholly selected closed outline gets one closed line around it at the distance, on the inside
// or, reversed, on the outside; committing makes it an internal shape in one undo step.
TEST(PatternEditorOffset, AWholeOutlineGetsOneClosedLineAtTheDistance)
{
    EditorBoard board;
    Pattern* panel = board.AddPanel(0);
    // A piece whose frame is moved: the lines must follow the piece, not its frame's origin.
    const vec2 shift{30, 20};
    panel->m_Matrix[6] = shift.x;
    panel->m_Matrix[7] = shift.y;
    SelectWhole(*panel);
    PatternEditor& editor = board.editor;
    EXPECT_TRUE(editor.IsSelectionWholeShapes());
    float side = 0.f;
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse);
        editor.PreviewOffsetInternalLines(5.f, reverse, false);
        ASSERT_EQ(editor.m_OffsetPreviewShapes.size(), 1u);
        ASSERT_EQ(editor.m_OffsetPreviewShapes[0].size(), 1u);
        EXPECT_EQ(editor.m_OffsetPreviewPatterns, std::vector<Pattern*>{panel});
        const Shape2D& line = *editor.m_OffsetPreviewShapes[0][0];
        EXPECT_TRUE(line.m_LineList.IsClosed());
        const std::vector<vec2> points = PreviewPoints(editor, shift);
        ASSERT_GE(points.size(), 4u);
        for (const vec2& p : points)
            EXPECT_NEAR(std::fabs(SignedDistanceFromPanel(p)), 5.f, 0.2f) << p.x << ", " << p.y;
        // Reversing puts the line on the other side of the outline.
        const float now = SignedDistanceFromPanel(points.front());
        if (reverse) {
            EXPECT_LT(now * side, 0.f);
        }
        side = now;
    }
    // A distance of 0 keeps the preview; committing hands the line to the panel.
    editor.PreviewOffsetInternalLines(0.f, false, false);
    ASSERT_EQ(editor.m_OffsetPreviewShapes.size(), 1u);
    Shape2D* made = editor.m_OffsetPreviewShapes[0][0];
    editor.CommitOffsetInternalLines();
    EXPECT_TRUE(editor.m_OffsetPreviewShapes.empty());
    EXPECT_NE(std::find(panel->InternalShapes.begin(), panel->InternalShapes.end(), made), panel->InternalShapes.end());
    ASSERT_EQ(board.Records(), 1);
    editor.Undo();
    EXPECT_EQ(std::find(panel->InternalShapes.begin(), panel->InternalShapes.end(), made), panel->InternalShapes.end());
}

// Runs of consecutive selected lines each get one open line; a run may cross the outline's start.
TEST(PatternEditorOffset, EachRunOfSelectedLinesGetsOneLine)
{
    struct Case
    {
        std::vector<int> selected;
        std::size_t lines;
    };
    for (const Case& c : {Case{{1, 3}, 2}, Case{{3, 0}, 1}, Case{{0, 1, 2}, 1}, Case{{2}, 1}}) {
        SCOPED_TRACE(::testing::PrintToString(c.selected));
        EditorBoard board;
        Pattern* panel = board.AddPanel(0);
        SelectLines(*panel, c.selected);
        EXPECT_FALSE(board.editor.IsSelectionWholeShapes());
        board.editor.PreviewOffsetInternalLines(5.f, false, false);
        ASSERT_EQ(board.editor.m_OffsetPreviewShapes.size(), c.lines);
        for (const auto& shapes : board.editor.m_OffsetPreviewShapes) {
            ASSERT_EQ(shapes.size(), 1u);
            EXPECT_FALSE(shapes[0]->m_LineList.IsClosed());
        }
        // Inside the panel, at the distance from the lines they follow; their ends reach the
        // neighbouring lines.
        for (const vec2& p : PreviewPoints(board.editor)) {
            EXPECT_LE(SignedDistanceFromPanel(p), 0.01f) << p.x << ", " << p.y;
            EXPECT_NEAR(DistanceFromLines(p, c.selected), 5.f, 0.2f) << p.x << ", " << p.y;
        }
        // Cancelling drops the lines and records nothing.
        board.editor.ClearOffsetPreview(true);
        EXPECT_TRUE(board.editor.m_OffsetPreviewPatterns.empty());
        EXPECT_TRUE(panel->InternalShapes.empty());
        EXPECT_EQ(board.Records(), 0);
    }
}

// Of a pattern and its twin, both selected, only the first in the list is offset.
TEST(PatternEditorOffset, OnlyTheFirstOfATwinPairIsOffset)
{
    EditorBoard board;
    Pattern* first = board.AddPanel(0);
    Pattern* twin = board.AddPanel(-200);
    first->SetTwin(twin);
    SelectWhole(*first);
    twin->SelectSelfOnly();
    for (Line* line : twin->m_LineList)
        line->Select();
    board.editor.PreviewOffsetInternalLines(5.f, false, false);
    EXPECT_EQ(board.editor.m_OffsetPreviewPatterns, std::vector<Pattern*>{first});
    board.editor.ClearOffsetPreview(true);
    Library::DeselectAll();
    first->DetachTwin();
}
