/*
 * Checks the 2D and 3D geometry helpers against small shapes whose results can be worked out by
 * hand. Many helpers return their parameters or weights through reference arguments, and the tests
 * reuse those variables, so each result has to be checked before the next call overwrites it.
 * Besides ordinary cases the tests fix what happens at the edges: zero lengths, parallel lines,
 * degenerate triangles, and points slightly outside a tolerance.
 */
#include "engine/core/math/GeometricQueries.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

using namespace Velira;

TEST(GeometricQueries2D, ClosestPointAndSegmentDistance)
{
    float t = -1;
    // t is the projection's fraction along the segment, clamped to 0..1: x = 6 gives 6/4 = 1.5,
    // cut to 1, and x = -1 below gives -0.25, raised to 0.
    vec2 p = ClosestPointOnSegment2D(vec2(0, 0), vec2(4, 0), vec2(6, 3), t);
    EXPECT_EQ(p, vec2(4, 0));
    EXPECT_EQ(t, 1.0f);
    p = ClosestPointOnSegment2D(vec2(0, 0), vec2(4, 0), vec2(-1, 3), t);
    EXPECT_EQ(p, vec2(0, 0));
    EXPECT_EQ(t, 0.0f);
    p = ClosestPointOnSegment2D(vec2(0, 0), vec2(4, 0), vec2(1, 3), t);
    EXPECT_EQ(p, vec2(1, 0));
    EXPECT_FLOAT_EQ(t, 0.25f);
    p = ClosestPointOnSegment2D(vec2(2, 2), vec2(2, 2), vec2(2, 2), t); // zero length, point on it
    EXPECT_EQ(p, vec2(2, 2));
    EXPECT_EQ(t, 0.0f);

    // Segments crossing in an X: the least end-point distance, not 0.
    EXPECT_FLOAT_EQ(SegmentDistance2D(vec2(-1, 0), vec2(1, 0), vec2(0, -2), vec2(0, 2)), 1.0f);
    // The end point (1, 3) lies straight above (1, 0) on the first segment, so the distance is 3.
    EXPECT_FLOAT_EQ(SegmentDistance2D(vec2(0, 0), vec2(2, 0), vec2(1, 3), vec2(5, 3)), 3.0f);
}

TEST(GeometricQueries2D, LineAndSegmentIntersections)
{
    float s = 0, t = 0;
    // Each line is given by two points, and s and t are fractions from its first to its second.
    // The lines meet at (1, 0), a quarter along one and halfway along the other.
    ASSERT_TRUE(IntersectLines2D(vec2(0, 0), vec2(4, 0), vec2(1, -1), vec2(1, 1), s, t));
    EXPECT_FLOAT_EQ(s, 0.25f);
    EXPECT_FLOAT_EQ(t, 0.5f);
    EXPECT_FALSE(IntersectLines2D(vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(5, 1), s, t)); // parallel
    // Very short directions: the normalised ones cross, but the raw cross product is tiny.
    EXPECT_FALSE(IntersectLines2D(vec2(0, 0), vec2(0.002f, 0), vec2(0, 0), vec2(0, 0.002f), s, t));
}

TEST(GeometricQueries2D, PointInPolygon)
{
    const std::vector<vec2> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_TRUE(IsPointInPolygon2D(square, vec2(2, 2)));
    EXPECT_FALSE(IsPointInPolygon2D(square, vec2(5, 2)));
    EXPECT_FALSE(IsPointInPolygon2D(square, vec2(-1, 2)));

    // The centre is level with the left and right corners: the vertical ray decides.
    const std::vector<vec2> diamond = {{0, -2}, {2, 0}, {0, 2}, {-2, 0}};
    EXPECT_TRUE(IsPointInPolygon2D(diamond, vec2(0, 0)));
    EXPECT_FALSE(IsPointInPolygon2D(diamond, vec2(3, 0)));

    // Fewer than two corners hold nothing, not even a point equal to the single corner.
    EXPECT_FALSE(IsPointInPolygon2D(std::vector<vec2>{}, vec2(0, 0)));
    EXPECT_FALSE(IsPointInPolygon2D(std::vector<vec2>{{1, 1}}, vec2(1, 1)));

    bool onLine = false;
    // An end on the ray's line counts on the lower side.
    EXPECT_FALSE(CrossesHorizontalRay2D(vec2(-1, 0), vec2(-1, -2), vec2(0, 0), onLine));
    EXPECT_TRUE(onLine);
    // An end at the ray's height counts as below it. This edge therefore has ends on opposite
    // sides and crosses, while the previous one, running down from the same corner, does not. Two
    // edges that pass through such a corner are thus counted once, not twice.
    EXPECT_TRUE(CrossesHorizontalRay2D(vec2(-1, 0), vec2(-1, 2), vec2(0, 0), onLine));
    EXPECT_TRUE(CrossesHorizontalRay2D(vec2(-1, -1), vec2(-1, 2), vec2(0, 0), onLine));
    EXPECT_TRUE(onLine); // set only, never cleared
}

TEST(GeometricQueries2D, BarycentricCurvatureAndCorners)
{
    vec3 w;
    // The weights belong to the corners in order: 0.25 * (0, 0) + 0.25 * (2, 0) + 0.5 * (0, 2) =
    // (0.5, 1).
    ASSERT_TRUE(GetBarycentric2D(vec2(0, 0), vec2(2, 0), vec2(0, 2), vec2(0.5f, 1.0f), w));
    EXPECT_FLOAT_EQ(w.x, 0.25f);
    EXPECT_FLOAT_EQ(w.y, 0.25f);
    EXPECT_FLOAT_EQ(w.z, 0.5f);
    // The weights are (-0.5, 1.5, 0). The return value tells that the triangle is usable, not that
    // the point is inside; a caller must look at the signs for that.
    ASSERT_TRUE(GetBarycentric2D(vec2(0, 0), vec2(2, 0), vec2(0, 2), vec2(3, 0), w)); // outside: still true
    EXPECT_LT(w.x, 0.0f);
    // Preset to other values to show that the failing call writes its fallback weights.
    w = vec3(7, 7, 7);
    EXPECT_FALSE(GetBarycentric2D(vec2(0, 0), vec2(1, 1), vec2(2, 2), vec2(1, 0), w)); // degenerate
    EXPECT_EQ(w, vec3(1, 0, 0));

    EXPECT_NEAR(GetCurvature2D(vec2(0, 0), vec2(1, 1), vec2(2, 0)), -1.0f, 1e-5f); // right turn, radius 1
    // The same points in reverse order turn left, which flips the sign.
    EXPECT_NEAR(GetCurvature2D(vec2(2, 0), vec2(1, 1), vec2(0, 0)), 1.0f, 1e-5f);
    EXPECT_EQ(GetCurvature2D(vec2(0, 0), vec2(1, 1), vec2(2, 2)), 0.0f);
    EXPECT_EQ(GetCurvature2D(vec2(0, 0), vec2(0, 0), vec2(2, 2)), 0.0f);

    // An obtuse corner stays; a 60 degree corner moves onto the circle over its neighbours.
    const vec2 obtuse[3] = {{0, 1}, {-2, 0}, {2, 0}};
    // The corner to adjust comes first, followed by its two neighbours. The unmoved corner is
    // returned exactly, hence the plain equality.
    EXPECT_EQ(MakeRightAngleCorner2D(obtuse), obtuse[0]);
    const vec2 sharp[3] = {{0, 1.7320508f}, {-1, 0}, {1, 0}};
    // The neighbours span a circle of radius 1 about the origin. The corner drops from height
    // 1.732 to (0, 1), where the angle between the neighbours is 90 degrees.
    const vec2 moved = MakeRightAngleCorner2D(sharp);
    EXPECT_NEAR(moved.x, 0.0f, 1e-6f);
    EXPECT_NEAR(moved.y, 1.0f, 1e-6f);
}

TEST(GeometricQueries3D, ClosestPointsAndLineDistances)
{
    float t;
    EXPECT_EQ(ClosestPointOnSegment3D(vec3(0, 0, 0), vec3(0, 0, 2), vec3(1, 1, 1), t), vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(t, 0.5f);
    // The projection gives t = 2.5, clamped to the segment's end.
    EXPECT_EQ(ClosestPointOnSegment3D(vec3(0, 0, 0), vec3(0, 0, 2), vec3(0, 0, 5), t), vec3(0, 0, 2));
    EXPECT_EQ(t, 1.0f);
    EXPECT_EQ(ClosestPointOnSegment3D(vec3(1, 1, 1), vec3(1, 1, 1), vec3(1, 5, 1), t), vec3(1, 1, 1));
    EXPECT_EQ(t, 0.0f);

    float s;
    // The arguments are the point, a point on the line and the line's direction; s is the position
    // along that direction.
    EXPECT_FLOAT_EQ(PointLineDistance3D(vec3(3, 4, 0), vec3(0, 0, 0), vec3(1, 0, 0), s), 4.0f);
    EXPECT_FLOAT_EQ(s, 3.0f);

    // The closest points are (2, 0, 0) and (2, 1, 0). The second line starts at z = 3, so t is -3:
    // lines are not clamped at their start.
    ClosestPointsOnLines3D(vec3(0, 0, 0), vec3(1, 0, 0), vec3(2, 1, 3), vec3(0, 0, 1), s, t);
    EXPECT_FLOAT_EQ(s, 2.0f);
    EXPECT_FLOAT_EQ(t, -3.0f);
    ClosestPointsOnLines3D(vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 1, 0), vec3(-1, 0, 0), s, t);
    // Parallel lines have no unique closest pair. Both parameters become FLT_MAX, which a caller
    // has to test for before using them as positions.
    EXPECT_EQ(s, FLT_MAX);
    EXPECT_EQ(t, FLT_MAX);

    // Segment crossing above the line, beyond its end, behind its start and parallel to it.
    EXPECT_FLOAT_EQ(GetLineSegmentDistance(vec3(0, 0, 0), vec3(1, 0, 0), vec3(2, 1, -1), vec3(2, 1, 1), s, t), 1.0f);
    EXPECT_FLOAT_EQ(s, 2.0f);
    EXPECT_FLOAT_EQ(t, 0.5f);
    EXPECT_FLOAT_EQ(GetLineSegmentDistance(vec3(0, 0, 0), vec3(1, 0, 0), vec3(2, 1, -3), vec3(2, 1, -1), s, t),
                    std::sqrt(2.0f));
    EXPECT_EQ(t, 1.0f);
    EXPECT_FLOAT_EQ(GetLineSegmentDistance(vec3(0, 0, 0), vec3(1, 0, 0), vec3(2, 1, 1), vec3(2, 1, 3), s, t),
                    std::sqrt(2.0f));
    EXPECT_EQ(t, 0.0f);
    EXPECT_FLOAT_EQ(GetLineSegmentDistance(vec3(0, 0, 0), vec3(1, 0, 0), vec3(1, 2, 0), vec3(5, 2, 0), s, t), 2.0f);
    EXPECT_EQ(t, 1.0f); // parallel: measured from the far end
    EXPECT_FLOAT_EQ(s, 5.0f);
}

TEST(GeometricQueries3D, RayTriangleTolerancesAndRejections)
{
    const vec3 p0(0, 0, 0), p1(1, 0, 0), p2(0, 1, 0);
    vec3 hit;
    ASSERT_TRUE(IntersectRayTriangle(p0, p1, p2, vec3(0.25f, 0.5f, 3), vec3(0, 0, -1), hit));
    // hit is no position: x and y are the weights of p1 and p2, and z is the distance along the
    // ray. The plane lies at z = 0, yet hit.z is 3.
    EXPECT_FLOAT_EQ(hit.x, 0.25f);
    EXPECT_FLOAT_EQ(hit.y, 0.5f);
    EXPECT_FLOAT_EQ(hit.z, 3.0f);
    EXPECT_TRUE(IntersectRayTriangle(p0, p1, p2, vec3(-0.005f, 0.5f, 3), vec3(0, 0, -1), hit)); // beta -0.005
    // The weight may fall a little below 0; the limit lies between -0.005 and -0.02.
    EXPECT_FALSE(IntersectRayTriangle(p0, p1, p2, vec3(-0.02f, 0.5f, 3), vec3(0, 0, -1), hit));
    EXPECT_FALSE(IntersectRayTriangle(p0, p1, p2, vec3(0.25f, 0.25f, 3), vec3(0, 0, 1), hit)); // away
    // The distance is written even though the call fails: here it is -3, behind the origin.
    EXPECT_LT(hit.z, 0.0f);
    EXPECT_FALSE(IntersectRayTriangle(p0, p1, p2, vec3(0.25f, 0.25f, 3), vec3(1, 0, 0), hit)); // parallel
    // Doubled area 0.005: too small to be picked.
    EXPECT_FALSE(
        IntersectRayTriangle(p0, vec3(0.1f, 0, 0), vec3(0, 0.05f, 0), vec3(0.01f, 0.01f, 1), vec3(0, 0, -1), hit));
}

TEST(GeometricQueries3D, BarycentricFramesAndPlanes)
{
    const vec3 p0(0, 0, 0), p1(2, 0, 0), p2(0, 2, 0);
    float beta = -1, gamma = -1;
    ASSERT_TRUE(GetBarycentric3D(p0, p1, p2, vec3(1, 1, 5), beta, gamma)); // on the hypotenuse, above the plane
    EXPECT_FLOAT_EQ(beta, 0.5f);
    EXPECT_FLOAT_EQ(gamma, 0.5f);
    // The weights 0.75 and 0.5 add up to 1.25, so the point is beyond the hypotenuse. The sum of
    // exactly 1 above still counts as inside.
    EXPECT_FALSE(GetBarycentric3D(p0, p1, p2, vec3(1.5f, 1, 0), beta, gamma));
    // A repeated corner leaves a triangle without area, for which there are no weights.
    EXPECT_FALSE(GetBarycentric3D(p0, p1, p1, vec3(0.1f, 0, 0), beta, gamma));

    // A corner of the 2D triangle maps onto the matching 3D corner's neighbourhood by distances.
    const vec3 mapped = MapPointTo3DByDistances(p0, p1, p2, vec2(0.5f, 0.5f), vec2(0, 0), vec2(2, 0), vec2(0, 2),
                                                vec3(0.5f, 0.25f, 0.25f));
    // The 2D triangle has the same shape and place as the 3D one, so the point must come back with
    // its own coordinates and z = 0.
    EXPECT_NEAR(mapped.x, 0.5f, 1e-5f);
    EXPECT_NEAR(mapped.y, 0.5f, 1e-5f);
    EXPECT_NEAR(mapped.z, 0.0f, 1e-6f);

    vec3 point;
    float t;
    // The plane is normal . x + d = 0, so d = -1 means y = 1, a quarter of the way from y = 0 to y
    // = 4.
    ASSERT_TRUE(IntersectSegmentPlane(vec3(0, 1, 0), -1.0f, vec3(0, 0, 0), vec3(0, 4, 0), point, t));
    EXPECT_FLOAT_EQ(t, 0.25f);
    EXPECT_EQ(point, vec3(0, 1, 0));
    // t = -0.05 snaps to 0, the point stays 5 % before the start.
    ASSERT_TRUE(IntersectSegmentPlane(vec3(0, 1, 0), 0.05f, vec3(0, 0, 0), vec3(0, 1, 0), point, t));
    EXPECT_EQ(t, 0.0f);
    EXPECT_NEAR(point.y, -0.05f, 1e-6f);
    EXPECT_FALSE(IntersectSegmentPlane(vec3(0, 1, 0), -1.2f, vec3(0, 0, 0), vec3(0, 1, 0), point, t)); // t = 1.2
    EXPECT_FALSE(IntersectSegmentPlane(vec3(0, 1, 0), -1.0f, vec3(0, 0, 0), vec3(1, 0, 0), point, t)); // parallel
}

TEST(GeometricQueries2D, ConvexPolygonsAndThePointsTheyHold)
{
    const std::vector<vec2> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const std::vector<vec2> clockwise = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    const std::vector<vec2> triangle = {{0, 0}, {4, 0}, {0, 4}};
    // The corner at (2, 0) does not turn at all, which must not count against convexity.
    const std::vector<vec2> straightCorner = {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}};
    const std::vector<vec2> dart = {{0, 0}, {4, 2}, {0, 4}, {1, 2}}; // not convex
    const std::vector<vec2> collinear = {{0, 0}, {1, 1}, {3, 3}};
    const std::vector<vec2> one = {{1, 1}};
    struct Case
    {
        const char* what;
        // A reference, so the polygons above have to outlive the table.
        const std::vector<vec2>& polygon;
        bool convex;
        vec2 point;
        bool holds;
    };
    const Case cases[] = {
        {"inside a square", square, true, {2, 2}, true},
        {"inside the clockwise square", clockwise, true, {2, 2}, true},
        {"beyond an edge", square, true, {5, 2}, false},
        {"on an edge", square, true, {4, 1}, true},
        {"just outside an edge, within 0.001", square, true, {4.0005f, 1}, true},
        {"outside by more", square, true, {4.01f, 1}, false},
        {"beyond a triangle's long edge", triangle, true, {3, 3}, false},
        {"inside a polygon with a straight corner", straightCorner, true, {1, 1}, true},
        {"inside a dart's outline", dart, false, {2, 2}, false},
        {"on a dart's corner", dart, false, {0, 0}, false},
        {"points on one line", collinear, false, {1, 1}, false},
        {"a single point", one, false, {1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsConvexPolygon2D(c.polygon), c.convex);
        // Holding a point requires a convex polygon: the dart reports false even for (2, 2), which
        // lies within its outline.
        EXPECT_EQ(PolygonContainsPoint2D(c.polygon, c.point), c.holds);
    }
}
