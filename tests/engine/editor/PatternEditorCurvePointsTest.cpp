// Turning outline corners into curve points and back, with the twin and the seams, stitches and
// other anchors on the lines, and the previews of the rectangle and dart dialogs.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using PatternEditorTest::EditorBoard;
using PatternEditorTest::PointPositions;

namespace {

std::vector<qint32> LineKinds(const Shape2D& shape)
{
    std::vector<qint32> kinds;
    for (const Line* line : shape.m_LineList)
        kinds.push_back(line->m_Kind);
    return kinds;
}

void PickPoint(Shape2D& shape, std::size_t index)
{
    shape.Select();
    shape.m_PickedPoint = shape.m_PointList[index];
}

const std::vector<vec2> kSquare = {{0, 0}, {100, 0}, {100, 80}, {0, 80}};

} // namespace

// A corner between two straight lines becomes a curve through it; the curve's point converted back
// splits the curve into two straight pieces again. Each is one undo step.
TEST(PatternEditorCurvePoints, ACornerBecomesACurvePointAndBack)
{
    EditorBoard board;
    Pattern* a = board.AddPanel(0);
    PickPoint(*a, 1);
    board.editor.ConvertPickedPoint();
    EXPECT_EQ(PointPositions(*a), (std::vector<vec2>{{0, 0}, {100, 80}, {0, 80}}));
    EXPECT_EQ(LineKinds(*a), (std::vector<qint32>{2, 0, 0}));
    ASSERT_EQ(a->m_LineList[0]->m_ControlPoints.size(), 1u);
    EXPECT_EQ(a->m_LineList[0]->m_ControlPoints[0]->position, (vec2{100, 0}));
    ASSERT_EQ(board.Records(), 1);
    board.editor.Undo();
    EXPECT_EQ(PointPositions(*a), kSquare);
    EXPECT_EQ(LineKinds(*a), (std::vector<qint32>{0, 0, 0, 0}));
    board.editor.Redo();
    EXPECT_EQ(LineKinds(*a), (std::vector<qint32>{2, 0, 0}));

    // The curve's point, picked and selected, becomes a corner of two lines.
    Point* control = a->m_LineList[0]->m_ControlPoints[0];
    control->Select();
    a->m_PickedPoint = control;
    board.editor.ConvertPickedPoint();
    EXPECT_EQ(PointPositions(*a), kSquare);
    ASSERT_EQ(a->m_LineList.size(), 4u);
    // The former curve point is a corner only: no piece keeps a point of its own there.
    for (const Line* line : a->m_LineList) {
        for (const Point* point : line->m_ControlPoints)
            EXPECT_GT(Length(point->position - vec2{100, 0}), 0.5f);
    }
    EXPECT_EQ(board.Records(), 2);
    board.editor.Undo();
    EXPECT_EQ(PointPositions(*a), (std::vector<vec2>{{0, 0}, {100, 80}, {0, 80}}));
}

// Nothing selected, or a selected shape without a picked point: nothing changes and nothing is
// recorded.
TEST(PatternEditorCurvePoints, WithoutAPickNothingHappens)
{
    EditorBoard board;
    Pattern* a = board.AddPanel(0);
    a->m_PickedPoint = a->m_PointList[1];
    board.editor.ConvertPickedPoint();
    a->Select();
    a->m_PickedPoint = nullptr;
    board.editor.ConvertPickedPoint();
    EXPECT_EQ(PointPositions(*a), kSquare);
    EXPECT_EQ(board.Records(), 0);
}

// Asked to merge without a picked point, the editor merges nothing and records nothing; it answers
// whether the piece passes its check as it is, and a piece that does not says why.
TEST(PatternEditorCurvePoints, AMergeWithoutAPickedPointAnswersThePiecesCheck)
{
    EditorBoard board;
    Pattern* valid = board.AddPanel(0);
    valid->m_PickedPoint = nullptr;
    EXPECT_TRUE(board.editor.MergeLinesAtPickedPoint(valid, 2, nullptr));
    EXPECT_EQ(PointPositions(*valid), kSquare);

    Pattern* crossed = board.AddPanel(300);
    // Two corners swapped: the outline crosses itself.
    std::swap(crossed->m_PointList[1]->position, crossed->m_PointList[2]->position);
    for (Line* line : crossed->m_LineList)
        line->RebuildPoints();
    crossed->m_PickedPoint = nullptr;
    const std::size_t shownBefore = board.messages.shown.size();
    EXPECT_FALSE(board.editor.MergeLinesAtPickedPoint(crossed, 2, nullptr));
    EXPECT_GT(board.messages.shown.size(), shownBefore) << "the check tells why";
    EXPECT_EQ(crossed->m_PointList.size(), 4u);
    EXPECT_EQ(board.Records(), 0);
}

// The twin merges at the point of the same place in the same step, and a seam on one of the lines
// moves onto the new line; undo puts both shapes and the seam back.
TEST(PatternEditorCurvePoints, TheTwinAndTheSeamsFollowTheMerge)
{
    EditorBoard board;
    Pattern* a = board.AddPanel(0);
    Pattern* twin = board.AddPanel(-200);
    Pattern* b = board.AddPanel(200);
    a->SetTwin(twin);
    SeamLinePair* seam = board.Sew(*a, 1, *b, 3);
    Line* sewnLine = a->m_LineList[1];
    PickPoint(*a, 1);
    ASSERT_TRUE(board.editor.MergeLinesAtPickedPoint(a, 2, nullptr));
    EXPECT_EQ(a->m_PointList.size(), 3u);
    EXPECT_EQ(twin->m_PointList.size(), 3u);
    EXPECT_EQ(seam->first.startLine, a->m_LineList[0]);
    EXPECT_EQ(seam->first.endLine, a->m_LineList[0]);
    // The seam ran from the corner on: it starts where the merged curve passes the corner.
    EXPECT_LT(Length(a->m_LineList[0]->GetPointAt(seam->first.startPosition) - vec2(100.f, 0.f)), 0.05f);
    EXPECT_NEAR(seam->first.endPosition, 1.f, 1e-3f);
    ASSERT_EQ(board.Records(), 1);
    board.editor.Undo();
    EXPECT_EQ(PointPositions(*a), kSquare);
    EXPECT_EQ(twin->m_PointList.size(), 4u);
    EXPECT_EQ(seam->first.startLine, sewnLine);
    EXPECT_EQ(seam->first.startPosition, 0.f);
}

// When the twin cannot merge (it has no point of the same place), neither shape changes and no
// step is recorded.
TEST(PatternEditorCurvePoints, ATwinThatRefusesLeavesBothShapes)
{
    EditorBoard board;
    Pattern* a = board.AddPanel(0);
    auto* twin = new Pattern;
    PatternTest::BuildStraightOutline(*twin, {{-100, 0}, {-10, 0}, {-50, 60}}, true);
    ++twin->referCount;
    for (Line* line : twin->m_LineList)
        line->RebuildPoints();
    board.editor.patterns.push_back(twin);
    Library::AddFabricShape(twin);
    Library::GetEditorRoot().AddChild(twin);
    a->SetTwin(twin);
    PickPoint(*a, 3);
    EXPECT_FALSE(board.editor.MergeLinesAtPickedPoint(a, 2, nullptr));
    EXPECT_EQ(PointPositions(*a), kSquare);
    EXPECT_EQ(LineKinds(*a), (std::vector<qint32>{0, 0, 0, 0}));
    EXPECT_EQ(twin->m_PointList.size(), 3u);
    EXPECT_EQ(board.Records(), 0);
}

TEST(PatternEditorCurvePoints, DialogPreviewsPlaceTheirCorners)
{
    PatternEditor editor;
    editor.PreviewRectangle({0, 0}, 100, 50);
    EXPECT_EQ(editor.m_InputPoints, (std::vector<vec2>{{-50, -25}, {50, -25}, {50, 25}, {-50, 25}}));
    editor.PreviewDart({10, 20}, 100, 100);
    EXPECT_EQ(editor.m_InputPoints, (std::vector<vec2>{{10, 120}, {-90, 20}, {10, -80}, {110, 20}}));
    EXPECT_EQ(editor.m_InputPointKinds, (std::vector<int>(4, 0)));
}

// Merging the lines at a corner keeps what is anchored on them: a seam line ending exactly at the
// corner ends where the new line passes the corner, a topstitch over both lines keeps its whole
// extent, and a seam on a line away from the corner is not touched.
TEST(PatternEditorCurvePoints, AnchorsOnTheMergedLinesMoveOntoTheNewLine)
{
    EditorBoard board;
    Pattern* a = board.AddPanel(0);
    Pattern* b = board.AddPanel(200);
    // Line 0 runs (0, 0)-(100, 0), line 1 (100, 0)-(100, 80): the corner at (100, 0).
    SeamLinePair* atCorner = board.Sew(*a, 0, *b, 2);
    atCorner->first.startPosition = 0.5f;
    SeamLinePair* away = board.Sew(*a, 2, *b, 0);
    Line* awayLine = away->first.startLine;
    auto* topstitch = new ThickParametricLine(ThickParametricLine::NoStyle{});
    topstitch->Reposition(a, a->m_LineList[0], a->m_LineList[1], 0.5f, 0.5f, true);
    a->m_ThickLineList.push_back(topstitch);
    a->m_OwnedThickLineList.push_back(topstitch);

    PickPoint(*a, 1);
    ASSERT_TRUE(board.editor.MergeLinesAtPickedPoint(a, 2, nullptr));
    Line* merged = a->m_LineList[0];
    EXPECT_EQ(atCorner->first.startLine, merged);
    EXPECT_EQ(atCorner->first.endLine, merged);
    // The end at the corner goes where the merged curve passes the corner; what lay on a line
    // keeps its share of the part of the curve that line became.
    const float t0 = atCorner->first.endPosition;
    EXPECT_LT(Length(merged->GetPointAt(t0) - vec2(100.f, 0.f)), 0.05f);
    EXPECT_NEAR(atCorner->first.startPosition, 0.5f * t0, 1e-3f);
    EXPECT_EQ(topstitch->startLine, merged);
    EXPECT_EQ(topstitch->endLine, merged);
    EXPECT_NEAR(topstitch->startPosition, 0.5f * t0, 1e-3f);
    EXPECT_NEAR(topstitch->endPosition, t0 + 0.5f * (1.f - t0), 1e-3f);
    EXPECT_EQ(away->first.startLine, awayLine);
    EXPECT_FLOAT_EQ(away->first.startPosition, 0.f);

    board.editor.Undo();
    EXPECT_EQ(topstitch->startLine, a->m_LineList[0]);
    EXPECT_EQ(topstitch->endLine, a->m_LineList[1]);
    EXPECT_FLOAT_EQ(atCorner->first.endPosition, 1.f);
}
