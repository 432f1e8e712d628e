/*
 * Checks how BuildCurvedCopy turns a polyline into a new shape with fewer corners, where the
 * points between two corners become the control points of a curve. Each test builds a
 * straight-line outline, copies it and compares the copy's corners and the kind and control count
 * of its lines. The copy comes back as an owning pointer that is null when too few distinct points
 * are left, so the tests assert on it before reading through it.
 */
#include "engine/pattern/shape/Shape2D.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace ShapeCurvedCopyTestDetail {

// The lines of a shape as (kind, number of control points).
std::vector<std::pair<qint32, std::size_t>> LineKinds(const Shape2D& shape)
{
    std::vector<std::pair<qint32, std::size_t>> kinds;
    for (const Line* line : shape.m_LineList)
        kinds.emplace_back(line->m_Kind, line->m_ControlPoints.size());
    return kinds;
}

} // namespace ShapeCurvedCopyTestDetail

using ShapeCurvedCopyTestDetail::LineKinds;

TEST(ShapeCurvedCopy, SharpCornersStayAndStraightRunsBecomeOneCurve)
{
    Shape2D square;
    // A shift in x, so that the matrix comparison below would notice a copy left with a default
    // matrix.
    square.m_Matrix[6] = 7.f;
    BuildStraightOutline(square, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    const std::unique_ptr<Shape2D> corners = square.BuildCurvedCopy();
    ASSERT_NE(corners, nullptr);
    EXPECT_EQ(corners->m_PointList.size(), 4u);
    // Four equal entries: every side stays kind 0 without control points, because nothing lies
    // between the sharp corners.
    EXPECT_EQ(LineKinds(*corners), (std::vector<std::pair<qint32, std::size_t>>(4, {0, 0})));
    EXPECT_TRUE(corners->m_LineList.IsClosed());
    EXPECT_EQ(corners->m_Matrix, square.m_Matrix);

    // Eleven collinear points: the nine inner ones become the control points of one curve.
    std::vector<vec2> row;
    for (int i = 0; i <= 10; ++i)
        row.emplace_back(static_cast<float>(i), 0.f);
    Shape2D line;
    BuildStraightOutline(line, row, false);
    const std::unique_ptr<Shape2D> curve = line.BuildCurvedCopy();
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(LineKinds(*curve), (std::vector<std::pair<qint32, std::size_t>>{{2, 9}}));
    EXPECT_EQ(curve->m_PointList.size(), 2u);
    EXPECT_FALSE(curve->m_LineList.IsClosed());
}

TEST(ShapeCurvedCopy, CornersEveryTenthOfAUnitAlongAGentleArc)
{
    // Points 0.04 apart turning 6 degrees at each: none is nearly straight, so every third point,
    // where the run passes 0.1, becomes a corner and the two between become control points.
    std::vector<vec2> arc;
    const float step = 6.f * 3.1415927f / 180.f;
    // Arc length is radius times angle in radians, so one step covers 0.04: two steps reach 0.08,
    // three reach 0.12.
    const float radius = 0.04f / step;
    for (int i = 0; i <= 9; ++i)
        arc.emplace_back(radius * std::sin(step * static_cast<float>(i)),
                         radius - radius * std::cos(step * static_cast<float>(i)));
    Shape2D polyline;
    BuildStraightOutline(polyline, arc, false);
    const std::unique_ptr<Shape2D> copy = polyline.BuildCurvedCopy();
    ASSERT_NE(copy, nullptr);
    // Ten points make nine steps, so corners fall on points 0, 3, 6 and 9, giving three curves.
    EXPECT_EQ(LineKinds(*copy), (std::vector<std::pair<qint32, std::size_t>>{{2, 2}, {2, 2}, {2, 2}}));
    // Compared exactly, since a corner keeps the position of its source point.
    EXPECT_EQ(copy->m_PointList[1]->position, arc[3]);
}

TEST(ShapeCurvedCopy, RepeatedClosingPointsAndTooFewPoints)
{
    Shape2D repeated;
    // The fifth point lies only 0.05 from the first, across the closing side, and gets no corner
    // of its own.
    BuildStraightOutline(repeated, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.05f}}, true);
    const std::unique_ptr<Shape2D> copy = repeated.BuildCurvedCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_PointList.size(), 4u);

    Shape2D single;
    BuildStraightOutline(single, {{1, 1}}, false);
    EXPECT_EQ(single.BuildCurvedCopy(), nullptr);
    Shape2D pair;
    // Closed and 0.05 apart, the two points count as one, which leaves no line to build.
    BuildStraightOutline(pair, {{1, 1}, {1, 1.05f}}, true);
    EXPECT_EQ(pair.BuildCurvedCopy(), nullptr);
}
