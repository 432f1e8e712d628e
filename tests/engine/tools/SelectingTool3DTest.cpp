// The box and lasso outline of the window tools: which projected points it takes.
#include "engine/tools/SelectingTool3D.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace {

SelectingTool3D::Result Select(SelectingTool3D& outline, const std::vector<vec2>& points)
{
    SelectingTool3D::Result result;
    outline.SelectPoints({points}, result);
    return result;
}

SelectingTool3D Box(const vec2& from, const vec2& to)
{
    SelectingTool3D outline;
    outline.points = {from};
    outline.currentPoint = to;
    return outline;
}

} // namespace

TEST(SelectingTool3D, ABoxTakesThePointsInsideWhicheverWayItWasDragged)
{
    const std::vector<vec2> points = {{15.f, 15.f}, {5.f, 15.f}, {25.f, 25.f}, {19.f, 11.f}};
    const SelectingTool3D::Result inside = {{0, 0}, {0, 3}};
    struct Case
    {
        const char* name;
        vec2 from, to;
    };
    for (const Case& c : {Case{"top left to bottom right", {10.f, 10.f}, {20.f, 20.f}},
                          Case{"bottom right to top left", {20.f, 20.f}, {10.f, 10.f}},
                          Case{"bottom left to top right", {10.f, 20.f}, {20.f, 10.f}}}) {
        SCOPED_TRACE(c.name);
        SelectingTool3D box = Box(c.from, c.to);
        EXPECT_EQ(Select(box, points), inside);
        // The box became its four corners, lowest first, counter-clockwise.
        ASSERT_EQ(box.points.size(), 4u);
        EXPECT_EQ(box.points[0], vec2(10.f, 10.f));
        EXPECT_EQ(box.points[2], vec2(20.f, 20.f));
    }
    // A drag of no area takes nothing inside.
    SelectingTool3D flat = Box({10.f, 10.f}, {10.f, 10.f});
    EXPECT_TRUE(Select(flat, {{10.f, 10.f}, {11.f, 10.f}}).empty());
}

TEST(SelectingTool3D, ALassoKeepsOnlyPointsMoreThanTheSpacingApart)
{
    SelectingTool3D lasso;
    lasso.mode = SelectingTool3D::Lasso;
    lasso.points = {{0.f, 0.f}};
    // Slow moves: each within a pixel of the last point kept (exactly one pixel too), until one
    // passes it.
    for (const vec2& p : {vec2(0.5f, 0.f), vec2(1.f, 0.f), vec2(1.5f, 0.f), vec2(2.5f, 0.f), vec2(2.75f, 0.f)})
        lasso.Extend(p, 1.f);
    EXPECT_EQ(lasso.points, (std::vector<vec2>{{0.f, 0.f}, {1.5f, 0.f}, {2.75f, 0.f}}));
    EXPECT_EQ(lasso.currentPoint, vec2(2.75f, 0.f));
    // A box never grows: its first point and the current point span it.
    SelectingTool3D box = Box({0.f, 0.f}, {0.f, 0.f});
    box.Extend({30.f, 30.f}, 1.f);
    EXPECT_EQ(box.points.size(), 1u);
    vec2 min, max;
    box.GetBounds(min, max);
    EXPECT_EQ(min, vec2(0.f, 0.f));
    EXPECT_EQ(max, vec2(30.f, 30.f));
}

TEST(SelectingTool3D, ALassoDecidesPointsLevelWithAVertexByTheVerticalCount)
{
    // A square lasso with an extra vertex halfway up its right side and a notch at the top.
    SelectingTool3D lasso;
    lasso.mode = SelectingTool3D::Lasso;
    lasso.points = {{0.f, 0.f},   {20.f, 0.f}, {20.f, 5.f}, {20.f, 10.f},
                    {12.f, 10.f}, {10.f, 7.f}, {8.f, 10.f}, {0.f, 10.f}};
    struct Case
    {
        vec2 point;
        bool inside;
    };
    // Points level with the vertex (20, 5) or the notch's tip (10, 7) are counted vertically.
    for (const Case& c :
         {Case{{5.f, 5.f}, true}, Case{{25.f, 5.f}, false}, Case{{-3.f, 5.f}, false}, Case{{5.f, 7.f}, true},
          Case{{10.f, 8.f}, false}, Case{{10.f, 6.f}, true}, Case{{5.f, 12.f}, false}}) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(Select(lasso, {c.point}).size(), c.inside ? 1u : 0u);
    }
    // Several groups are told apart by their index.
    SelectingTool3D::Result result;
    lasso.SelectPoints({{{30.f, 5.f}}, {{30.f, 5.f}, {2.f, 2.f}}}, result);
    EXPECT_EQ(result, (SelectingTool3D::Result{{1, 1}}));
}
