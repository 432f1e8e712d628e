/*
 * Pins down the numeric edges of the geometry helpers: where the point count of a circle changes,
 * which points are too close together, and when an angle snaps. The values sit on or just beside
 * each limit, so a changed comparison or rounding shows up as a failed case. Output vectors are
 * filled beforehand, which tells helpers that append from the one that overwrites.
 */
#include "engine/core/util/GeometryHelpers.h"

#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Velira;

namespace VeliraUtilTest {

// A radius below 5 gives 12 points, one from 5 to below 10 gives 16, and larger ones give 20. All
// three counts divide by four, so a point falls on each axis.
TEST(UtilGeometryHelpers, CirclePointsStartAboveTheCentreAndRunCounterClockwise)
{
    struct Case
    {
        float radius;
        std::size_t count;
    };
    const vec2 centre(100.f, -50.f);
    for (const Case& c : {Case{4.99f, 12}, Case{5.f, 16}, Case{9.99f, 16}, Case{10.f, 20}, Case{250.f, 20}}) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius);
        std::vector<vec2> points = {vec2(-1.f, -1.f)};
        std::vector<int> kinds = {7};
        MakeCirclePoints(centre, c.radius, points, kinds);
        ASSERT_EQ(points.size(), c.count + 1); // appended after what was there
        ASSERT_EQ(kinds.size(), c.count + 1);
        EXPECT_EQ(kinds[0], 7);

        const std::size_t n = c.count;
        for (std::size_t i = 0; i < n; ++i) {
            // Index 0 holds the point put in beforehand, so circle point i is at i + 1.
            const vec2 offset = points[i + 1] - centre;
            EXPECT_NEAR(Length(offset), c.radius, c.radius * 1e-5f);
            // With 12 points, i = 0, 3, 6 and 9 lie on the axes and have kind 0; the others have
            // kind 2.
            const bool onAxis = i % (n / 4) == 0;
            EXPECT_EQ(kinds[i + 1], onAxis ? 0 : 2) << "point " << i;
        }
        EXPECT_NEAR(points[1].x, centre.x, 1e-4f);
        EXPECT_NEAR(points[1].y, centre.y + c.radius, 1e-4f);
        // A quarter turn later the outline has reached the left of the centre.
        EXPECT_NEAR(points[1 + n / 4].x, centre.x - c.radius, 1e-3f);
        EXPECT_NEAR(points[1 + n / 4].y, centre.y, 1e-3f);
    }
}

// Points closer than 0.55 to the last kept one are marked. The last point always stays, so
// crowding at the end is resolved backwards: with x at 0, 2, 2.2 and 2.4, both 2.2 and 2 lie
// within 0.55 of 2.4 and go. Even the first point is given up when it is too close to the last.
TEST(UtilGeometryHelpers, CrowdedPointsAreDroppedButTheEndsStay)
{
    struct Case
    {
        const char* name;
        std::vector<vec2> points;
        std::vector<bool> drop;
    };
    const Case cases[] = {
        {"middle point too close", {{0, 0}, {0.1f, 0}, {1, 0}}, {false, true, false}},
        {"last point too close: the one before it goes", {{0, 0}, {1, 0}, {1.2f, 0}}, {false, true, false}},
        {"everything crowded: only the last stays", {{0, 0}, {0.1f, 0}, {0.2f, 0}}, {true, true, false}},
        {"walk back over two short segments", {{0, 0}, {2, 0}, {2.2f, 0}, {2.4f, 0}}, {false, true, true, false}},
        {"distance exactly 0.55 is kept", {{0, 0}, {0.55f, 0}, {1.1f, 0}}, {false, false, false}},
        {"closeness counts from the last kept point",
         {{0, 0}, {0.3f, 0}, {0.6f, 0}, {2, 0}},
         {false, true, false, false}},
        {"two points", {{0, 0}, {0.1f, 0}}, {true, false}},
        {"one point", {{3, 3}}, {false}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Six old flags, more than any case has points, show that the result is resized and old
        // values are overwritten.
        std::vector<bool> drop = {true, true, true, true, true, true};
        MarkClosePoints(c.points, drop);
        EXPECT_EQ(drop, c.drop);
    }
}

TEST(UtilGeometryHelpers, RemoveClosePointsKeepsTheUnmarkedPoints)
{
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    std::vector<vec2> out = {vec2(9, 9)};
    RemoveClosePoints({{0, 0}, {1, 0}, {1.2f, 0}, {1.2f, 3}}, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[1], vec2(0, 0));
    EXPECT_EQ(out[2], vec2(1, 0)); // (1.2, 0) lay too close to it
    EXPECT_EQ(out[3], vec2(1.2f, 3));
    // The valid call reported nothing, so the single box counted below belongs to the two-point
    // call.
    EXPECT_TRUE(boxes.shown.empty());

    // Fewer than three points is a caller's mistake: reported, nothing appended.
    RemoveClosePoints({{0, 0}, {5, 0}}, out);
    EXPECT_EQ(out.size(), 4u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.code, "E11000");
}

// An angle moves to the nearest multiple of 45 only if it is less than the tolerance away. Halfway
// values go away from zero, so -22.5 becomes -45, and results are not wrapped: 358 becomes 360,
// not 0.
TEST(UtilGeometryHelpers, AnglesSnapToTheNearest45WithinTheTolerance)
{
    struct Case
    {
        float angle, tolerance, expected;
    };
    const Case cases[] = {
        {44.f, 2.f, 45.f},   {42.f, 2.f, 42.f},     {-22.4f, 30.f, 0.f}, {-22.6f, 30.f, -45.f},
        {22.5f, 30.f, 45.f}, {-22.5f, 30.f, -45.f}, {47.f, 2.f, 47.f},   {46.f, 1.f, 46.f}, // strictly below
        {358.f, 5.f, 360.f}, {-179.f, 2.f, -180.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " within " << c.tolerance);
        EXPECT_FLOAT_EQ(SnapAngleTo45(c.angle, c.tolerance), c.expected);
    }
}

} // namespace VeliraUtilTest
