#include "engine/pattern/line/LineEdge.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include "../PatternTestSupport.h"
#include "../piece/PieceTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace ShapeDragEdgesTestDetail {

// Makes line i of the shape a curve through its control points at the positions, with exactly the
// given samples (the first and last on the line's ends) and their arc-length parameters.
Line* MakeCurve(Shape2D& shape, std::size_t i, const std::vector<vec2>& controls, const std::vector<vec2>& samples)
{
    Line* line = shape.m_LineList[i];
    line->InitWithControlPoints(line->m_StartPoint, line->m_EndPoint, controls, 2, ElementGID(), ElementGID());
    line->m_Samples = samples;
    line->UpdateSampleParameters(Matrix3::Identity());
    return line;
}

struct EdgeSummary
{
    int line;
    bool startsLine;
    bool endsLine;
    int endMode;
};

void ExpectEdges(const std::vector<LineEdge>& edges, const std::vector<EdgeSummary>& expected)
{
    ASSERT_EQ(edges.size(), expected.size());
    for (std::size_t k = 0; k < edges.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(edges[k].lineIndex, expected[k].line);
        EXPECT_EQ(edges[k].startsLine, expected[k].startsLine);
        EXPECT_EQ(edges[k].endsLine, expected[k].endsLine);
        EXPECT_EQ(edges[k].endMode, expected[k].endMode);
        EXPECT_EQ(edges[k].id, static_cast<qint32>(k));
    }
}

} // namespace ShapeDragEdgesTestDetail

using namespace ShapeDragEdgesTestDetail;

TEST(ShapeDragEdges, StraightLinesAndCurvesByTheirSamples)
{
    Shape2D shape;
    shape.m_Matrix[6] = 100.f;
    BuildStraightOutline(shape, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    MakeCurve(shape, 1, {{12, 5}}, {{10, 0}, {12, 5}, {10, 10}});
    MakeCurve(shape, 2, {{5, 12}}, {{10, 10}, {0, 10}});
    std::vector<LineEdge> edges;
    shape.CollectOutlineEdges(edges, true, 0);
    // Nothing selected: straight lines 0, curves 4; a curve of three samples gives two edges.
    ExpectEdges(edges,
                {{0, true, true, 0}, {1, true, false, 4}, {1, false, true, 4}, {2, true, true, 4}, {3, true, true, 0}});
    // Sample ends are positions of the global frame with their curve parameters.
    EXPECT_EQ(edges[1].end, vec2(112, 5));
    EXPECT_EQ(edges[1].endPoint, nullptr);
    EXPECT_EQ(edges[2].endPoint, shape.m_LineList[1]->m_EndPoint);
    EXPECT_FLOAT_EQ(edges[2].startPosition, 0.5f);
    EXPECT_EQ(edges[0].start, vec2(100, 0));
    EXPECT_TRUE(edges[0].isOutline == false); // an internal shape that is no hole

    // A straight line's end mode follows which of its points are selected.
    struct Case
    {
        const char* name;
        bool start;
        bool end;
        bool line;
        int mode;
    };
    for (const Case& c : {Case{"start only", true, false, false, 1}, Case{"end only", false, true, false, 2},
                          Case{"both points", true, true, false, 4}, Case{"the line", false, false, true, 4}}) {
        SCOPED_TRACE(c.name);
        Shape2D square;
        BuildStraightOutline(square, {{0, 0}, {10, 0}, {10, 10}}, true);
        Line* line = square.m_LineList[0];
        line->m_StartPoint->selected = c.start;
        line->m_EndPoint->selected = c.end;
        line->selected = c.line;
        std::vector<LineEdge> one;
        int counter = 7;
        AddLineEdges(one, &square, line, &square.m_LineList, square.GetGlobalMatrix(), 0, true, counter, false);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_EQ(one[0].endMode, c.mode);
        EXPECT_EQ(one[0].id, 7);
        EXPECT_EQ(counter, 8);
        EXPECT_EQ(one[0].startSelected, c.start);
        EXPECT_EQ(one[0].endSelected, c.end);
    }
}

TEST(ShapeDragEdges, CurvesInSelectedPointsModeGiveOnePointEdge)
{
    Shape2D shape;
    BuildStraightOutline(shape, {{0, 0}, {10, 0}}, false);
    Line* curve = MakeCurve(shape, 0, {{3, 2}, {7, 2}}, {{0, 0}, {3, 2}, {7, 2}, {10, 0}});
    std::vector<LineEdge> edges;
    int counter = 0;
    AddLineEdges(edges, &shape, curve, &shape.m_LineList, Matrix3::Identity(), 0, false, counter, true);
    EXPECT_TRUE(edges.empty());

    curve->m_ControlPoints[1]->selected = true;
    AddLineEdges(edges, &shape, curve, &shape.m_LineList, Matrix3::Identity(), 0, false, counter, true);
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(edges[0].startPoint, curve->m_ControlPoints[1]);
    EXPECT_EQ(edges[0].endPoint, curve->m_ControlPoints[1]);
    EXPECT_EQ(edges[0].start, vec2(7, 2));
    EXPECT_EQ(edges[0].endMode, 4);
    EXPECT_FALSE(edges[0].startSelected);

    // In the normal mode the selected end point of a curve marks its end edges.
    edges.clear();
    curve->m_EndPoint->selected = true;
    AddLineEdges(edges, &shape, curve, &shape.m_LineList, Matrix3::Identity(), 0, false, counter, false);
    ASSERT_EQ(edges.size(), 3u);
    for (const LineEdge& edge : edges)
        EXPECT_EQ(edge.endMode, 3);
    EXPECT_FALSE(edges[0].endSelected);
    EXPECT_TRUE(edges[2].endSelected);
}

TEST(ShapeDragEdges, StillLinesLeaveOutTheNeighboursOfTheSelection)
{
    // An open outline of five lines; selecting the far end point of line 2 moves lines 2 and 3, and
    // their neighbours 1 and 4 are no longer still.
    Shape2D shape;
    BuildStraightOutline(shape, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}}, false);
    shape.m_LineList[2]->m_EndPoint->selected = true;
    std::vector<LineEdge> still;
    shape.CollectOutlineEdges(still, false, 0);
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0].lineIndex, 0);
    EXPECT_EQ(still[0].endMode, 4);

    // The still test of the first line wraps to the last line even on an open outline ...
    shape.m_LineList[2]->m_EndPoint->selected = false;
    shape.m_LineList[4]->m_EndPoint->selected = true;
    still.clear();
    shape.CollectOutlineEdges(still, false, 0);
    std::vector<int> indices;
    for (const LineEdge& edge : still)
        indices.push_back(edge.lineIndex);
    EXPECT_EQ(indices, (std::vector<int>{1, 2}));

    // ... but the moving lines never wrap from the last line to the first.
    std::vector<LineEdge> moving;
    int counter = 0;
    shape.CollectMovingEdges(moving, counter, false);
    indices.clear();
    for (const LineEdge& edge : moving)
        indices.push_back(edge.lineIndex);
    EXPECT_EQ(indices, (std::vector<int>{4}));
    EXPECT_EQ(counter, 1);
}

TEST(ShapeDragEdges, MovingLinesTakeTheNeighbourPulledAtTheirSharedEnd)
{
    Shape2D shape;
    BuildStraightOutline(shape, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    // The first line is selected on a closed outline: the last line moves at its end, line 1 at its
    // start.
    shape.m_LineList[0]->selected = true;
    std::vector<LineEdge> moving;
    int counter = 0;
    shape.CollectMovingEdges(moving, counter, false);
    std::vector<int> indices;
    for (const LineEdge& edge : moving)
        indices.push_back(edge.lineIndex);
    EXPECT_EQ(indices, (std::vector<int>{3, 0, 1}));
}

TEST(ShapeDragEdges, InternalShapeIdsContinueThePatternOutlines)
{
    Pattern piece;
    BuildStraightOutline(piece, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    Shape2D* hole = PieceTest::AddInternalShape(piece, {{20, 20}, {40, 20}, {40, 40}}, true, true);
    std::vector<LineEdge> edges;
    piece.CollectOutlineEdges(edges, true, 5);
    ASSERT_EQ(edges.size(), 7u);
    for (std::size_t k = 0; k < edges.size(); ++k)
        EXPECT_EQ(edges[k].id, static_cast<qint32>(5 + k));
    EXPECT_TRUE(edges[0].isOutline);
    EXPECT_EQ(edges[4].shape, hole);
    EXPECT_TRUE(edges[4].isOutline); // a hole bounds cloth too
    EXPECT_EQ(edges[4].start, vec2(20, 20));
}
