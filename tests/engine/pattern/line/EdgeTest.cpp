// Outline edges: boxes, segment edges over merged boundary points, and line edges with their
// windows, marks and placed points.
#include "engine/pattern/line/LineEdge.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/SegmentEdge.h"
#include "engine/pattern/line/UBPList.h"
#include "engine/pattern/piece/Pattern.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace EdgeTestDetail {

// An internal shape's segment with boundary points at the given global positions.
struct SegmentWithPoints
{
    explicit SegmentWithPoints(const std::vector<vec2>& positions) : segment(0.f, 1.f, nullptr, true, nullptr, &shape)
    {
        for (const vec2& p : positions)
            segment.points.Append(points.AddPoint(p, &shape));
    }
    // The edge over entries i and i + 1.
    SegmentEdge EdgeAt(std::size_t i)
    {
        SegmentEdge edge;
        edge.segment = &segment;
        edge.startEntry = segment.points[i];
        edge.endEntry = segment.points[i + 1];
        edge.startPoint = edge.startEntry->point;
        edge.endPoint = edge.endEntry->point;
        edge.start = edge.startPoint->position;
        edge.end = edge.endPoint->position;
        return edge;
    }

    Shape2D shape;
    UBPList points{true};
    Segment segment;
};

// The edges over the whole lines of a shape, numbered in order.
std::vector<LineEdge> EdgesOf(Shape2D& shape)
{
    std::vector<LineEdge> edges;
    for (std::size_t i = 0; i < shape.m_LineList.size(); ++i) {
        Line* line = shape.m_LineList[i];
        edges.emplace_back(&shape, line->m_StartPoint, line->m_EndPoint, 0.f, 1.f, true, true, &shape.m_LineList,
                           static_cast<int>(i), static_cast<qint32>(i), shape.GetGlobalMatrix(), true, false, false);
    }
    return edges;
}

} // namespace EdgeTestDetail

using namespace EdgeTestDetail;

TEST(Edge, BoxesGrowByTheToleranceAndAverageTheirSizes)
{
    SegmentWithPoints strip({{0, 0}, {10, 2}, {14, 2}});
    std::vector<SegmentEdge> edges{strip.EdgeAt(0), strip.EdgeAt(1)};
    float average = 0.f;
    const float answered = UpdateEdgeBoundsOf(edges, average, 0.5f);
    EXPECT_EQ(answered, average);
    EXPECT_FLOAT_EQ(edges[0].minX, -0.50001f);
    EXPECT_FLOAT_EQ(edges[0].maxX, 10.50001f);
    EXPECT_FLOAT_EQ(edges[0].minY, -0.50001f);
    EXPECT_FLOAT_EQ(edges[0].maxY, 2.50001f);
    // (11.00002 + 3.00002) and (5.00002 + 1.00002), halved.
    EXPECT_NEAR(average, 10.00004f, 1e-4f);
}

TEST(Edge, SegmentEdgesFollowTheirMergedPoints)
{
    SegmentWithPoints strip({{0, 0}, {10, 0}, {20, 0}});
    SegmentWithPoints other({{0, 5}, {10, 5}});
    SegmentEdge edge = strip.EdgeAt(0);
    ASSERT_TRUE(edge.startPoint->Merge(other.segment.points[0]->point));
    EXPECT_EQ(edge.GetStart(), vec2(0, 5));
    EXPECT_EQ(edge.start, vec2(0, 0));
    edge.UpdateBounds(0.f);
    EXPECT_FLOAT_EQ(edge.maxY, 5.00001f);

    // Points are compared through their roots.
    EXPECT_TRUE(edge.ContainsPoint(other.segment.points[0]->point));
    EXPECT_FALSE(edge.ContainsPoint(other.segment.points[1]->point));
    const SegmentEdge across = other.EdgeAt(0);
    EXPECT_TRUE(edge.SharesPointWith(across));
    EXPECT_FALSE(strip.EdgeAt(1).SharesPointWith(across));
    // The nearest root of the whole segment, the first of equals, within the radius.
    EXPECT_EQ(edge.FindNearestPoint(vec2(14, 1), 5.f), strip.segment.points[1]->point);
    EXPECT_EQ(edge.FindNearestPoint(vec2(15, 0), 5.f), strip.segment.points[1]->point);
    EXPECT_EQ(edge.FindNearestPoint(vec2(3, 5), 2.f), nullptr);
    EXPECT_EQ(edge.FindNearestPoint(vec2(0, 6), 2.f), other.segment.points[0]->point);
}

TEST(Edge, SegmentEdgesShareOneEndOnly)
{
    SegmentWithPoints strip({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    const SegmentEdge first = strip.EdgeAt(0);
    SegmentEdge reversed = first;
    std::swap(reversed.startPoint, reversed.endPoint);
    EXPECT_FALSE(first.SharesOneEnd(first));
    EXPECT_FALSE(first.SharesOneEnd(reversed));
    EXPECT_TRUE(first.SharesOneEnd(strip.EdgeAt(1)));
    EXPECT_FALSE(first.SharesOneEnd(strip.EdgeAt(2)));
}

TEST(Edge, InsertingAPointPutsItInTheSpanOnce)
{
    SegmentWithPoints strip({{0, 0}, {10, 0}, {20, 0}});
    SegmentWithPoints other({{14, 1}});
    SegmentEdge edge = strip.EdgeAt(1);
    UBP* extra = other.segment.points[0]->point;
    edge.InsertPoint(extra);
    ASSERT_EQ(strip.segment.points.size(), 4u);
    EXPECT_EQ(strip.segment.points[2]->point, extra);
    EXPECT_TRUE(strip.segment.points[2]->isInserted);
    // The same root again, also through a point merged into it, changes nothing.
    SegmentWithPoints merged({{14, 1}});
    ASSERT_TRUE(merged.segment.points[0]->point->Merge(extra));
    edge.InsertPoint(merged.segment.points[0]->point);
    EXPECT_EQ(strip.segment.points.size(), 4u);
}

TEST(Edge, LineEdgesAreBuiltInGlobalCoordinates)
{
    Shape2D square;
    PatternTest::BuildStraightOutline(square, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    square.m_Matrix[6] = 100.f;
    const std::vector<LineEdge> edges = EdgesOf(square);
    EXPECT_EQ(edges[1].start, vec2(110, 0));
    EXPECT_EQ(edges[1].end, vec2(110, 10));
    EXPECT_EQ(edges[1].line, square.m_LineList[1]);
    EXPECT_EQ(edges[1].endMode, 4);
    EXPECT_EQ(edges[1].visitStamp, -1);
    bool valid = false;
    EXPECT_EQ(edges[1].GetWindowStart(true, valid), vec2(100, 0));
    EXPECT_TRUE(valid);
    EXPECT_EQ(edges[1].GetWindowEnd(false, valid), vec2(100, 10));
    EXPECT_TRUE(valid);
}

TEST(Edge, WindowsOfOpenOutlinesStopAtTheirEnds)
{
    // Four lines through five points along the x axis, 10 apart.
    Shape2D open;
    PatternTest::BuildStraightOutline(open, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, false);
    const std::vector<LineEdge> edges = EdgesOf(open);
    bool valid = true;
    EXPECT_EQ(edges[0].GetWindowStart(true, valid), vec2());
    EXPECT_FALSE(valid);
    EXPECT_EQ(edges[3].GetWindowEnd(false, valid), vec2());
    EXPECT_FALSE(valid);

    struct Case
    {
        int edge;
        bool before;
        vec2 position;
        vec2 reference;
        bool farther;
    };
    const Case cases[] = {
        {0, true, {9, 0}, {0, 0}, false},    // no window start; the end is nearer
        {0, true, {0, 1}, {0, 0}, true},     // no window start; the end is farther
        {3, false, {0, 0}, {1, 0}, true},    // the start is farther; no window end
        {3, false, {31, 0}, {35, 0}, false}, // the start is nearer
        {1, true, {0, 0}, {0, 1}, false},    // a start at the same distance counts as nearer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.edge << " " << c.before);
        EXPECT_EQ(edges[static_cast<std::size_t>(c.edge)].IsWindowFartherThan(c.before, c.position, c.reference),
                  c.farther);
    }

    // Line 3 starts where the window after line 1 ends; the windows of lines 0 and 1 are further.
    EXPECT_TRUE(edges[3].TouchesWindowOf(edges[1], false));
    EXPECT_FALSE(edges[3].TouchesWindowOf(edges[0], false));
    EXPECT_FALSE(edges[3].TouchesWindowOf(edges[0], true));
    EXPECT_TRUE(edges[0].WindowsTouch(false, edges[3], true));
    EXPECT_FALSE(edges[0].WindowsTouch(true, edges[3], false));
}

TEST(Edge, TheFacingSideOfALine)
{
    // On an outline of two lines each line meets the other at both ends: the position decides.
    Shape2D lens;
    PatternTest::BuildStraightOutline(lens, {{0, 0}, {10, 0}}, true);
    ASSERT_EQ(lens.m_LineList.size(), 2u);
    std::vector<LineEdge> pair = EdgesOf(lens);
    EXPECT_TRUE(pair[0].IsStartSide(pair[1], 0.2f));
    EXPECT_FALSE(pair[0].IsStartSide(pair[1], 0.8f));
    EXPECT_EQ(pair[0].GetSidePoint(pair[1], 0.2f), vec2(0, 0));
    EXPECT_EQ(pair[0].GetSidePoint(pair[1], 0.8f), vec2(10, 0));

    // On a longer outline the shared end point decides, whatever the position.
    Shape2D square;
    PatternTest::BuildStraightOutline(square, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    std::vector<LineEdge> edges = EdgesOf(square);
    EXPECT_TRUE(edges[1].IsStartSide(edges[0], 0.9f));
    EXPECT_FALSE(edges[1].IsStartSide(edges[2], 0.1f));
    EXPECT_EQ(edges[1].GetSidePoint(edges[0], 0.9f), vec2(10, 0));
    EXPECT_EQ(edges[1].GetSidePoint(edges[2], 0.1f), vec2(10, 10));
}

TEST(Edge, MarksAreMeasuredAlongTheOutline)
{
    // A closed outline 1000 long whose second line runs from outline position 0.1 to 0.2.
    Shape2D shape;
    PatternTest::BuildStraightOutline(shape, {{0, 0}, {100, 0}, {200, 0}, {200, 300}, {0, 300}}, true);
    ASSERT_FLOAT_EQ(shape.m_LineList.outlineLength, 1000.f);
    std::vector<LineEdge> edges = EdgesOf(shape);
    const LineEdge& edge = edges[1];
    float mark = -1.f;
    EXPECT_TRUE(edge.FindNearestMark(0.3f, 30.001f, mark));
    EXPECT_EQ(mark, 0.f);
    EXPECT_FALSE(edge.FindNearestMark(0.3f, 29.99f, mark));
    EXPECT_FALSE(edge.IsNearMark(0.3f, 29.99f));
    EXPECT_TRUE(edge.FindNearestMark(0.6f, 40.001f, mark));
    EXPECT_EQ(mark, 1.f);

    // The nearest of the marks wins over both ends.
    shape.m_LineList[1]->m_MarkerParameters = {0.6f, 0.45f};
    EXPECT_TRUE(edge.FindNearestMark(0.5f, 5.001f, mark));
    EXPECT_FLOAT_EQ(mark, 0.45f);
    EXPECT_TRUE(edge.IsNearMark(0.5f, 5.001f));
    EXPECT_FALSE(edge.IsNearMark(0.5f, 4.99f));
}

TEST(Edge, PointsPlacedOnALineStayInCurveOrder)
{
    Shape2D shape;
    PatternTest::BuildStraightOutline(shape, {{0, 0}, {100, 0}}, false);
    std::vector<LineEdge> edges = EdgesOf(shape);
    Line* line = shape.m_LineList[0];
    Point at60({60, 0}, false);
    Point at20({20, 0}, false);
    Point at40({40, 1}, false);
    Point nearEnd({99.5f, 0}, false);
    for (Point* p : {&at60, &at20, &at40, &at60, &nearEnd})
        edges[0].AddPointToLine(p, 0.5f);
    edges[0].AddPointToLine(line->m_StartPoint, 0.5f);
    EXPECT_EQ(std::vector<Point*>(line->m_PointsOnLine.begin(), line->m_PointsOnLine.end()),
              (std::vector<Point*>{&at20, &at40, &at60}));

    // The line's own points first; the placed ones only when none of those is near.
    EXPECT_EQ(edges[0].FindNearestLinePoint(vec2(21, 0), 5.f), &at20);
    EXPECT_EQ(edges[0].FindNearestLinePoint(vec2(3, 0), 5.f), line->m_StartPoint);
    EXPECT_EQ(edges[0].FindNearestLinePoint(vec2(3, 0), 3.f), nullptr);
}

TEST(Edge, ReplacingAPointReachesEveryEdgeThatUsesIt)
{
    Shape2D shape;
    PatternTest::BuildStraightOutline(shape, {{0, 0}, {10, 0}, {20, 0}}, false);
    std::vector<LineEdge> edges = EdgesOf(shape);
    Point* shared = shape.m_PointList[1];
    shared->auxValues = {0};
    Point replacement({10, 0}, false);
    edges[1].ReplacePoint(edges, &replacement, shared);
    EXPECT_EQ(edges[0].endPoint, &replacement);
    EXPECT_EQ(edges[1].startPoint, &replacement);
    EXPECT_EQ(shape.m_LineList[0]->m_EndPoint, &replacement);
    EXPECT_EQ(shape.m_LineList[1]->m_StartPoint, &replacement);
    EXPECT_EQ(replacement.auxValues, (std::vector<qint32>{0, 1}));
}
