#include "engine/pattern/shape/Shape2D.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace ShapeContainmentTestDetail {

// A square with a notch cut into its top: the notch's bottom corner is (5, 6).
const std::vector<vec2> kNotched = {{0, 0}, {10, 0}, {10, 10}, {5, 6}, {0, 10}};

} // namespace ShapeContainmentTestDetail

using ShapeContainmentTestDetail::kNotched;

TEST(ShapeContainment, PointsInsideByCrossingsWithTheVerticalRayForLevelEnds)
{
    Shape2D shape;
    BuildStraightOutline(shape, kNotched, true);
    struct Case
    {
        vec2 point;
        bool inside;
    };
    const std::vector<Case> cases = {
        {{5, 3}, true},
        {{5, 8}, false},  // in the notch
        {{2, 6}, true},   // level with the notch's corner: the vertical ray decides
        {{12, 6}, false}, // level with it, outside
        {{-3, 0}, false}, // level with the bottom line
        // On the bottom line: level with two corners and below the notch's corner, so that the
        // vertical ray, which meets that corner too, decides alone.
        {{5, 0}, false},
        {{15, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(shape.IsPointInside(c.point), c.inside);
    }

    // An open outline contains nothing.
    Shape2D open;
    BuildStraightOutline(open, kNotched, false);
    EXPECT_FALSE(open.IsPointInside({5, 3}));
    Shape2D empty;
    EXPECT_FALSE(empty.IsPointInside({0, 0}));
}

TEST(ShapeContainment, PointsOnTheChordsOfTheLines)
{
    Shape2D shape;
    shape.BuildOutline({{0, 0}, {5, 8}, {10, 0}}, {0, 1, 0}, nullptr, true, false, false);
    // The curve bulges up to y = 4; its chord runs along y = 0.
    EXPECT_TRUE(shape.IsPointOnOutlineChord({5, 0.0005f}));
    EXPECT_FALSE(shape.IsPointOnOutlineChord({5, 0.001f}));
    EXPECT_FALSE(shape.IsPointOnOutlineChord({5, 4}));
    EXPECT_TRUE(shape.IsPointInside({5, 3}));
    EXPECT_FALSE(Shape2D().IsPointOnOutlineChord({0, 0}));
}

TEST(ShapeContainment, ShapesInsideOutsideAndCrossing)
{
    Shape2D big, small, apart, crossing;
    BuildStraightOutline(big, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    BuildStraightOutline(small, {{2, 2}, {4, 2}, {4, 4}}, true);
    BuildStraightOutline(apart, {{20, 0}, {30, 0}, {30, 10}}, true);
    BuildStraightOutline(crossing, {{8, 8}, {12, 8}, {12, 12}}, true);
    EXPECT_TRUE(big.ContainsShape(small, small.GetGlobalMatrix()));
    EXPECT_FALSE(small.ContainsShape(big, big.GetGlobalMatrix()));
    EXPECT_FALSE(big.ContainsShape(crossing, crossing.GetGlobalMatrix()));
    EXPECT_TRUE(big.OutlinesIntersect(crossing));
    EXPECT_TRUE(crossing.OutlinesIntersect(big));
    EXPECT_FALSE(big.OutlinesIntersect(small));
    EXPECT_FALSE(big.OutlinesIntersect(apart));
    // Outlines of two shapes that run along one edge touch there.
    Shape2D beside;
    BuildStraightOutline(beside, {{10, 0}, {20, 0}, {20, 10}, {10, 10}}, true);
    EXPECT_TRUE(big.OutlinesIntersect(beside));
    EXPECT_TRUE(beside.OutlinesIntersect(big));

    // Outside is asked one way: a shape inside the other counts as outside of it.
    EXPECT_FALSE(big.IsShapeOutside(small));
    EXPECT_TRUE(small.IsShapeOutside(big));
    EXPECT_TRUE(big.IsShapeOutside(apart));
    EXPECT_FALSE(big.IsShapeOutside(crossing));

    // The matrix handed in places the other shape's points.
    EXPECT_FALSE(big.ContainsShape(small, MakeTranslation2D({50, 0})));
    small.m_Matrix = MakeTranslation2D({50, 0});
    EXPECT_TRUE(big.IsShapeOutside(small));
}

TEST(ShapeContainment, PolylinesTouchingAShape)
{
    Shape2D shape;
    BuildStraightOutline(shape, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    shape.m_Matrix = MakeTranslation2D({100, 0});
    EXPECT_TRUE(shape.IsTouchedByPolyline({{105, 5}}));
    // Every vertex outside, the middle of a piece inside.
    EXPECT_TRUE(shape.IsTouchedByPolyline({{95, 5}, {115, 5}}));
    // A vertex near a chord.
    EXPECT_TRUE(shape.IsTouchedByPolyline({{95, 25}, {110.05f, 5}}));
    // Passing through the shape between vertices with the middle outside goes unseen.
    EXPECT_FALSE(shape.IsTouchedByPolyline({{90, 2}, {140, 2}}));
    EXPECT_FALSE(Shape2D().IsTouchedByPolyline({{0, 0}}));
}

TEST(ShapeContainment, DirectionsOfTheLinesAtAPoint)
{
    Shape2D shape;
    shape.BuildOutline({{0, 0}, {10, 0}, {15, 5}, {10, 10}}, {0, 0, 2, 0}, nullptr, false, false, false);
    shape.m_Matrix = MakeScale2D(2, 1);
    std::vector<Line*> lines;
    std::vector<vec2> directions;
    // The corner between the straight line and the curve.
    shape.CollectLineDirectionsAtPoint(shape.m_PointList[1], lines, directions);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], shape.m_LineList[0]);
    EXPECT_EQ(directions[0], vec2(20, 0));
    const Line& curve = *shape.m_LineList[1];
    const vec2 expected = vec2(20, 0) - vec2(2 * curve.m_Samples[1].x, curve.m_Samples[1].y);
    EXPECT_NEAR(directions[1].x, expected.x, 1e-4f);
    EXPECT_NEAR(directions[1].y, expected.y, 1e-4f);

    // The open end of the outline has one line.
    lines.clear();
    directions.clear();
    shape.CollectLineDirectionsAtPoint(shape.m_PointList[0], lines, directions);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(directions.size(), 1u);
}
