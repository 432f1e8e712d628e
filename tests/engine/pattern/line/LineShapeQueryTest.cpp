// Read-only questions about a line's shape, and the edge grid over its samples.
#include "engine/pattern/line/Line.h"

#include "../LineTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

using namespace Velira;
using PatternTest::Polyline;

TEST(LineShape, NearlyStraightWithinATenthOfTheChord)
{
    struct Case
    {
        const char* name;
        float bulge;
        bool straight;
    };
    // The chord runs along the x axis from 0 to 10, so the bulge is the middle sample's distance
    // from it. The two cases bracket the limit: 0.1 still counts as straight, 0.11 no longer does.
    for (const Case& c : std::vector<Case>{{"0.1 from the chord", 0.1f, true}, {"0.11 from the chord", 0.11f, false}}) {
        SCOPED_TRACE(c.name);
        Polyline curve({{0, 0}, {5, c.bulge}, {10, 0}});
        EXPECT_EQ(curve.line.IsNearlyStraight(), c.straight);
    }
    // Samples beyond the chord's ends are measured to the nearer end.
    Polyline overshoot({{0, 0}, {-0.2f, 0}, {10, 0}});
    // (-0.2, 0) lies on the endless line through the chord, so a perpendicular distance would be 0
    // and pass. Measured to the end (0, 0) it is 0.2, which is too far.
    EXPECT_FALSE(overshoot.line.IsNearlyStraight());
}

TEST(LineShape, NearnessToEndsAndLinePointsIsStrict)
{
    Point a({0, 0}, false);
    Point b({10, 0}, false);
    Line line(&a, &b);
    const Matrix3 identity = Matrix3::Identity();
    EXPECT_TRUE(line.IsPointNearEnd(identity, 0.f));
    EXPECT_FALSE(line.IsPointNearEnd(identity, 0.055f)); // exactly 0.55 from the start
    EXPECT_TRUE(line.IsPointNearEnd(identity, 0.0549f));
    // The matrix applies to every point: twice the size, 0.055 is 1.1 away.
    Matrix3 twice = identity;
    twice[0] = 2.f;
    twice[4] = 2.f;
    // Unscaled, this parameter would be 0.548 from the start and count as near. Scaled, it is
    // 1.096 away, so the matrix stretches the line but not the limit.
    EXPECT_FALSE(line.IsPointNearEnd(twice, 0.0274f * 2.f));

    Polyline curve({{0, 0}, {5, 0}, {10, 0}});
    curve.line.m_ControlPoints.push_back(new Point({5, 0.3f}, false));
    // No other list holds the new point, so this one is made its owner.
    curve.line.m_ControlPoints.owning = true;
    // Parameter 0.5 is (5, 0): 0.3 from the control point but 5 from either end, so only the query
    // that also looks at control points says yes.
    EXPECT_TRUE(curve.line.IsPointNearLinePoint(identity, 0.5f));
    EXPECT_FALSE(curve.line.IsPointNearEnd(identity, 0.5f));
}

TEST(LineShape, ControlBoundsCoverTheControlPolygonOnly)
{
    Polyline curve({{0, 0}, {5, 8}, {10, 0}});
    curve.line.m_ControlPoints.push_back(new Point({5, -4}, false));
    curve.line.m_ControlPoints.owning = true;
    vec2 least;
    vec2 most;
    curve.line.GetControlBounds(least, most, Matrix3::Identity());
    EXPECT_EQ(least, vec2(0, -4));
    EXPECT_EQ(most, vec2(10, 0)); // the sample at y = 8 is not part of it

    Line empty;
    empty.GetControlBounds(least, most, Matrix3::Identity());
    // Without points the bounds stay inverted, least above most, so merging them into another box
    // by minimum and maximum changes nothing.
    EXPECT_EQ(least, vec2(FLT_MAX, FLT_MAX));
    EXPECT_EQ(most, vec2(-FLT_MAX, -FLT_MAX));
}

TEST(LineShape, NeighbourSampleGivesTheLocalDirection)
{
    Point a({0, 0}, false);
    Point b({10, 0}, false);
    Line straight(&a, &b);
    // A straight line has no samples, so one of its ends serves as the neighbour. At the start it
    // has to be the far end, as the start itself would give no direction.
    EXPECT_EQ(straight.GetNeighbourSample(0.f), vec2(10, 0));
    EXPECT_EQ(straight.GetNeighbourSample(0.5f), vec2(0, 0));

    Polyline curve({{0, 0}, {4, 0}, {10, 0}}); // parameters 0, 0.4, 1
    EXPECT_EQ(curve.line.GetNeighbourSample(-1.f), vec2(0, 0));
    EXPECT_EQ(curve.line.GetNeighbourSample(0.2f), vec2(4, 0));
    EXPECT_EQ(curve.line.GetNeighbourSample(0.4f), vec2(10, 0)); // the first sample strictly past t
    EXPECT_EQ(curve.line.GetNeighbourSample(1.f), vec2(10, 0));
}

TEST(LineShape, NotchPositionsOnTheirOwnerLines)
{
    Point a({0, 0}, false);
    Point b({10, 0}, false);
    Line line(&a, &b);
    line.m_Notches.emplace_back(&line, 0.25f);
    line.m_Notches.emplace_back(nullptr, 0.5f);
    std::vector<vec2> positions{vec2(9, 9)};
    line.GetNotchPositions(positions);
    // Positions are appended, and a notch without a line still adds an entry, (0, 0), so the new
    // entries match the notches in order and number.
    EXPECT_EQ(positions, (std::vector<vec2>{vec2(9, 9), vec2(2.5f, 0), vec2(0, 0)}));
}

TEST(LineShape, SegmentsBetweenTwoParametersFollowTheSamples)
{
    Point a({0, 0}, false);
    Point b({10, 0}, false);
    Line straight(&a, &b);
    std::vector<vec2> points;
    straight.CollectSegmentsBetween(0.2f, 0.2f, points);
    EXPECT_TRUE(points.empty());
    straight.CollectSegmentsBetween(0.2f, 0.6f, points);
    EXPECT_EQ(points, (std::vector<vec2>{vec2(2, 0), vec2(6, 0)}));

    // Samples at parameters 0, 0.25, 0.5, 0.75, 1.
    Polyline curve({{0, 0}, {2.5f, 0}, {5, 0}, {7.5f, 0}, {10, 0}});
    struct Case
    {
        const char* name;
        float a;
        float b;
        std::vector<vec2> expected;
    };
    // Inner samples appear twice, as the end of one segment and the start of the next: 0.1 to 0.8
    // passes 2.5, 5 and 7.5, which makes four segments and eight points.
    const std::vector<Case> cases = {
        {"one segment", 0.3f, 0.4f, {{3, 0}, {4, 0}}},
        {"forward", 0.1f, 0.8f, {{1, 0}, {2.5f, 0}, {2.5f, 0}, {5, 0}, {5, 0}, {7.5f, 0}, {7.5f, 0}, {8, 0}}},
        {"backward", 0.8f, 0.1f, {{8, 0}, {7.5f, 0}, {7.5f, 0}, {5, 0}, {5, 0}, {2.5f, 0}, {2.5f, 0}, {1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<vec2> got;
        curve.line.CollectSegmentsBetween(c.a, c.b, got);
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-5f) << i;
            EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-5f) << i;
        }
    }
}

TEST(LineEdgeGrid, GridOverTheMappedSampleEdges)
{
    Polyline curve({{0, 0}, {10, 0}, {10, 10}});
    Matrix3 shifted = Matrix3::Identity();
    // Element 6 is the x translation, so the corner (0, 0) maps to (100, 0) before the box grows.
    shifted[6] = 100.f;
    curve.line.BuildEdgeGrid(3.7f, shifted);
    const EdgeVoxel& grid = curve.line.m_EdgeGrid;
    EXPECT_TRUE(grid.built);
    EXPECT_EQ(grid.chunk, 15u); // five times the whole cells
    EXPECT_FLOAT_EQ(grid.cellSize, 3.7f);
    // The boxes grow by 1: the least corner is (99, -1).
    EXPECT_EQ(vec2(grid.origin.x, grid.origin.y), vec2(99, -1));
    // Each edge is listed in the bucket of a cell it covers; the far corner of the second edge
    // lies only in the second edge's box.
    const auto listed = [&](const vec2& p, std::uint32_t edge) {
        const std::uint32_t bucket = grid.BucketOfPoint2D(p);
        for (std::uint32_t i = 0; i < grid.counts[bucket]; ++i) {
            if (grid.buckets[bucket][i] == edge)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(listed({105, 0}, 0));
    EXPECT_TRUE(listed({110, 10}, 1));

    Polyline coarse({{0, 0}, {1, 0}});
    coarse.line.BuildEdgeGrid(0.5f, Matrix3::Identity());
    // A cell size of 0.5 has no whole part, yet the chunk is 5 and not 0: the whole part counts as
    // at least 1.
    EXPECT_EQ(coarse.line.m_EdgeGrid.chunk, 5u);

    // A curve of one sample gets a grid without edges.
    Polyline single({{0, 0}});
    single.line.BuildEdgeGrid(1.f, Matrix3::Identity());
    EXPECT_TRUE(single.line.m_EdgeGrid.built);
    std::uint32_t listedEdges = 0;
    for (std::uint32_t count : single.line.m_EdgeGrid.counts)
        listedEdges += count;
    EXPECT_EQ(listedEdges, 0u);
}
