// Cutting meshes with planes into chained paths, and the taut and hull selections.
#include "MeasureMeshes.h"

#include "engine/avatar/SurfaceSlicing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace Velira;
using namespace MeasureMeshes;

namespace {

// Keeps only the positions of a path, in order, so that PolylineLength can measure it.
std::vector<vec3> Positions(const std::vector<MeasurePoint>& path)
{
    std::vector<vec3> positions;
    for (const MeasurePoint& point : path)
        positions.push_back(point.position);
    return positions;
}

// Builds a path from bare positions, one shared normal for every point. Triangle, vertices and
// weights keep their defaults, so such a path suits only calls that work from position and normal,
// not UpdateFromMesh.
std::vector<MeasurePoint> PathThrough(const std::vector<vec3>& positions, const vec3& normal)
{
    std::vector<MeasurePoint> path(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        path[i].position = positions[i];
        path[i].normal = normal;
    }
    return path;
}

} // namespace

// Slices at a known height, checks each segment end by itself, then chains the ends and compares
// the loop's length with a girth worked out by hand.
TEST(SurfaceSlicing, APlaneThroughABoxOrTubeChainsIntoAClosedLoopOfItsGirth)
{
    // Neighbouring corners of the 12-sided tube are 30 degrees apart on a radius of 50, so a side
    // is the chord 2 * 50 * sin(15 degrees), about 25.88, and the girth about 310.6.
    const float side = 2.0f * 50.0f * std::sin(std::numbers::pi_v<float> / 12.0f);
    struct Case
    {
        const char* name;
        Mesh mesh;
        float height;
        // For the box this is the outline of the horizontal cut, 2 * (30 + 12) = 84; the box
        // height of 20 plays no part in it.
        float girth;
        vec3 centre; // the normals point away from it
    } cases[] = {
        {"box 30 x 20 x 12", Box(vec3(30.0f, 20.0f, 12.0f)), 7.3f, 2.0f * (30.0f + 12.0f), vec3(15, 7.3f, 6)},
        {"tube of 12 sides", Tube(12, 50.0f), 5.0f, 12.0f * side, vec3(0, 5, 0)},
        {"tube cut at mid height", Tube(12, 50.0f), 10.0f, 12.0f * side, vec3(0, 10, 0)},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MeasurePoint> segments;
        SliceMeshByPlane(c.mesh, vec3(0.0f, 1.0f, 0.0f), vec3(0.0f, c.height, 0.0f), nullptr, nullptr, segments);
        ASSERT_FALSE(segments.empty());
        // Segments are stored as a flat list of end pairs, entries 2i and 2i + 1 making one
        // segment, so an odd size would mean a half-written one.
        ASSERT_EQ(segments.size() % 2, 0u);
        for (const MeasurePoint& end : segments) {
            // Every end lies in the plane, on its triangle, at the weights it carries.
            EXPECT_NEAR(end.position.y, c.height, 1e-4f);
            MeasurePoint evaluated = end;
            // The position is wiped first so that the comparison can only pass if UpdateFromMesh
            // rebuilds it from the triangle and the weights.
            evaluated.position = vec3();
            evaluated.UpdateFromMesh(c.mesh);
            EXPECT_NEAR(Length(evaluated.position - end.position), 0.0f, 1e-3f);
        }
        std::vector<MeasurePoint> path;
        // Chaining takes the segments it uses out of the list, which is why an empty list
        // afterwards proves that nothing was left over.
        ChainSlicedSegments(segments, path, segments[0].position);
        EXPECT_TRUE(segments.empty()) << "every segment belongs to the one loop";
        EXPECT_TRUE(IsClosedPath(path));
        // A closed path repeats its first point at the end, so the plain polyline length already
        // includes the closing side.
        EXPECT_NEAR(PolylineLength(Positions(path)), c.girth, 1e-3f);
        for (const MeasurePoint& point : path)
            EXPECT_GT(Dot(point.normal, point.position - c.centre), 0.0f);
    }
}

// Covers the ways a plane can meet a single triangle. A triangle lying wholly in the plane gives
// no segment, while one touched at a corner gives a segment of zero length with both ends on that
// corner.
TEST(SurfaceSlicing, OneTriangleYieldsTheSegmentOfItsCase)
{
    // A (0,0,0), B (10,0,0), C (0,10,0); the plane is x = k (normal (1, 0, 0)) or z = 0.
    const Mesh mesh = Build({vec3(0, 0, 0), vec3(10, 0, 0), vec3(0, 10, 0)}, {0, 1, 2});
    struct Case
    {
        const char* name;
        vec3 n;
        float offset;
        int segments;
        vec3 p, q;
        // Weights of p and q in the order A, B, C. For the plane x = 4, p on A-B is 0.6 A + 0.4 B
        // = (4, 0, 0) and q on B-C is 0.4 B + 0.6 C = (4, 6, 0).
        float wp[3], wq[3];
    } cases[] = {
        {"misses", vec3(1, 0, 0), 12.0f, 0, {}, {}, {}, {}},
        {"lies in the plane", vec3(0, 0, 1), 0.0f, 0, {}, {}, {}, {}},
        {"side A-C in the plane", vec3(1, 0, 0), 0.0f, 1, vec3(0, 0, 0), vec3(0, 10, 0), {1, 0, 0}, {0, 0, 1}},
        {"only B touches", vec3(1, 0, 0), 10.0f, 1, vec3(10, 0, 0), vec3(10, 0, 0), {0, 1, 0}, {0, 1, 0}},
        {"crosses A-B and B-C", vec3(1, 0, 0), 4.0f, 1, vec3(4, 0, 0), vec3(4, 6, 0), {0.6f, 0.4f, 0}, {0, 0.4f, 0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MeasurePoint> segments(3); // emptied first
        // The normals have unit length, so n * offset is a point of the plane and offset its
        // distance from the origin.
        SliceMeshByPlane(mesh, c.n, c.n * c.offset, nullptr, nullptr, segments);
        ASSERT_EQ(segments.size(), 2u * static_cast<size_t>(c.segments));
        // With no segments the list is empty and the indexing below would read past its end.
        if (c.segments == 0)
            continue;
        EXPECT_NEAR(Length(segments[0].position - c.p), 0.0f, 1e-5f);
        EXPECT_NEAR(Length(segments[1].position - c.q), 0.0f, 1e-5f);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(segments[0].weights[k], c.wp[k], 1e-6f);
            EXPECT_NEAR(segments[1].weights[k], c.wq[k], 1e-6f);
            EXPECT_EQ(segments[0].vertices[k], static_cast<std::uint32_t>(k));
        }
        EXPECT_EQ(segments[0].triangle, 0u);
        // A, B, C run counter-clockwise seen from +z, so the triangle's normal is +z whatever the
        // direction of the cutting plane.
        EXPECT_NEAR(segments[0].normal.z, 1.0f, 1e-6f);
    }
}

// Passing a start point splits the segment P-Q of its triangle into P-S and S-Q, so a path can
// begin at the picked point itself rather than at the nearest triangle edge.
TEST(SurfaceSlicing, TheStartTriangleSplitsAtTheStartAndChainingBeginsThere)
{
    const Mesh mesh = Tube(12, 50.0f);
    const vec3 corner0 = TubeCorner(12, 50.0f, 0, 5.0f);
    const vec3 corner1 = TubeCorner(12, 50.0f, 1, 5.0f);
    // Lies 30 percent along one side of the tube, away from both corners, so the start falls
    // inside a segment.
    const Picked start = PickAt(mesh, corner0 + (corner1 - corner0) * 0.3f);
    std::vector<MeasurePoint> segments;
    SliceMeshByPlane(mesh, vec3(0, 1, 0), start.point.position, &start.point, nullptr, segments);
    int atStart = 0;
    for (const MeasurePoint& end : segments)
        if (Length(end.position - start.point.position) == 0.0f) {
            // The distance is compared with exactly zero: the two new ends must carry the start's
            // own position, not one recomputed with rounding.
            ++atStart;
            EXPECT_EQ(end.triangle, start.record.triangle);
            EXPECT_EQ(end.weights[1], start.record.weights[1]);
        }
    EXPECT_EQ(atStart, 2) << "P-S and S-Q meet exactly at the start";

    std::vector<MeasurePoint> path;
    ChainSlicedSegments(segments, path, start.point.position);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(Length(path.front().position - start.point.position), 0.0f);
    EXPECT_TRUE(IsClosedPath(path));
    // The split adds a point on a straight side, so the girth stays at twelve sides.
    EXPECT_NEAR(PolylineLength(Positions(path)), 12.0f * Length(corner1 - corner0), 1e-3f);
}

// Follows one segment list through several calls, each taking out what it chained and leaving the
// rest for the next.
TEST(SurfaceSlicing, ChainingStopsAtGapsAndASecondCallContinuesWithTheRest)
{
    // Three segments along x: 0-1, 1-2 and, after a gap of 0.6, 2.6-3.
    std::vector<MeasurePoint> segments = PathThrough(
        {vec3(0, 0, 0), vec3(1, 0, 0), vec3(2, 0, 0), vec3(1, 0, 0), vec3(2.6f, 0, 0), vec3(3, 0, 0)}, vec3(0, 1, 0));
    std::vector<MeasurePoint> path;
    // The nearest end to 0.4 is x = 0, so the path starts there. The second segment is stored as 2
    // to 1 and has to be turned round to continue it; the shared point x = 1 is kept once, giving
    // 0, 1, 2.
    ChainSlicedSegments(segments, path, vec3(0.4f, 0, 0));
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[2].position.x, 2.0f);
    ASSERT_EQ(segments.size(), 2u);

    // A start too far from every end gives an empty path and leaves the segments alone. The
    // distance of 0.4 was accepted above and 0.6 is refused here.
    ChainSlicedSegments(segments, path, vec3(2.0f, 0, 0));
    EXPECT_TRUE(path.empty()) << "the nearest end is 0.6 away";
    EXPECT_EQ(segments.size(), 2u);
    // The nearest end is now x = 3, only 0.2 away, so the remaining segment is walked against its
    // stored direction.
    ChainSlicedSegments(segments, path, vec3(3.2f, 0, 0));
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0].position.x, 3.0f);
    EXPECT_EQ(path[1].position.x, 2.6f);
    EXPECT_TRUE(segments.empty());

    std::vector<MeasurePoint> none;
    // The path still holds two points from the call before, so this also shows that an empty input
    // clears the output.
    ChainSlicedSegments(none, path, vec3());
    EXPECT_TRUE(path.empty());
}

// The point normals tell which side is outside. In the hollow, point 2 at y = 0.2 lies below the
// chord from point 1 to point 3 at y = 1 and is skipped; with the normals turned down, points 1 to
// 3 all lie inside the chord 0-4 and only the ends remain.
TEST(SurfaceSlicing, TheTautPathBridgesHollowsAndFollowsBumps)
{
    // Paths in the plane z = 0 (cut normal (0, 0, 1)) over a body whose outside is up (+y).
    const vec3 up(0, 1, 0);
    struct Case
    {
        const char* name;
        std::vector<vec3> path;
        vec3 normal;
        // Indices into path, in path order, first and last point included.
        std::vector<int> selection;
    } cases[] = {
        {"a hollow is bridged",
         {vec3(0, 0, 0), vec3(1, 1, 0), vec3(2, 0.2f, 0), vec3(3, 1, 0), vec3(4, 0, 0)},
         up,
         {0, 1, 3, 4}},
        {"a bump is followed",
         {vec3(0, 0, 0), vec3(1, 1, 0), vec3(2, 1.5f, 0), vec3(3, 1, 0), vec3(4, 0, 0)},
         up,
         {0, 1, 2, 3, 4}},
        {"with the outside below, the tape runs straight under the same path",
         {vec3(0, 0, 0), vec3(1, 1, 0), vec3(2, 0.2f, 0), vec3(3, 1, 0), vec3(4, 0, 0)},
         vec3(0, -1, 0),
         {0, 4}},
        {"collinear, negative reference: all kept", {vec3(0, 0, 0), vec3(1, 0, 0), vec3(2, 0, 0)}, up, {0, 1, 2}},
        {"collinear, positive reference: the ends",
         {vec3(0, 0, 0), vec3(1, 0, 0), vec3(2, 0, 0)},
         vec3(0, -1, 0),
         {0, 2}},
        {"two points", {vec3(0, 0, 0), vec3(1, 0, 0)}, up, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> selection;
        SelectTautPath(PathThrough(c.path, c.normal), vec3(0, 0, 1), selection);
        EXPECT_EQ(selection, c.selection);
    }
}

TEST(SurfaceSlicing, TheConvexLoopIsTheHullStartingAndEndingAtThePivot)
{
    const float side = 2.0f * 50.0f * std::sin(std::numbers::pi_v<float> / 12.0f);
    // A tube cut: already convex, every point kept.
    const Mesh tube = Tube(12, 50.0f);
    std::vector<MeasurePoint> segments;
    SliceMeshByPlane(tube, vec3(0, 1, 0), vec3(0, 5, 0), nullptr, nullptr, segments);
    std::vector<MeasurePoint> loop;
    ChainSlicedSegments(segments, loop, segments[0].position);
    loop.pop_back(); // the closing repeat of the first point
    std::vector<int> selection;
    SelectConvexLoop(loop, vec3(0, 1, 0), selection);
    ASSERT_GE(selection.size(), 3u);
    // The result closes itself by repeating the first index, so the loop passed in must not carry
    // its own repeat.
    EXPECT_EQ(selection.front(), selection.back());
    std::vector<vec3> hull;
    for (const int i : selection)
        hull.push_back(loop[static_cast<size_t>(i)].position);
    // Dropping points in the middle of a straight side does not shorten the hull, so the length is
    // that of the full girth whichever of them are kept.
    EXPECT_NEAR(PolylineLength(hull), 12.0f * side, 1e-3f);
    for (int corner = 0; corner < 12; ++corner) { // points along the sides may go, corners stay
        const vec3 at = TubeCorner(12, 50.0f, corner, 5.0f);
        EXPECT_TRUE(std::any_of(hull.begin(), hull.end(), [&at](const vec3& p) { return Length(p - at) < 1e-3f; }))
            << corner;
    }

    // A strictly convex loop keeps every point, in order around from the pivot.
    std::vector<vec3> circle;
    for (int i = 0; i < 16; ++i) {
        // The points are 22.5 degrees apart; the offset of 0.3 keeps them off the coordinate axes.
        const float angle = 0.3f + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 16.0f;
        circle.push_back(vec3(10.0f * std::cos(angle), 0.0f, 10.0f * std::sin(angle)));
    }
    selection.clear();
    SelectConvexLoop(PathThrough(circle, vec3(1, 0, 0)), vec3(0, 1, 0), selection);
    // Sixteen points plus the repeated first one.
    ASSERT_EQ(selection.size(), 17u);
    // The closing repeat is left out before sorting, so the comparison with 0 to 15 shows that
    // each point was chosen exactly once.
    std::vector<int> sorted(selection.begin(), selection.end() - 1);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(sorted[static_cast<size_t>(i)], i);

    // A square with a notch, in the plane y = 0 (normal (0, 1, 0) maps (x, z) as they are).
    const std::vector<vec3> notched = {vec3(0, 0, 0), vec3(4, 0, 0), vec3(4, 0, 4), vec3(2, 0, 1), vec3(0, 0, 4)};
    selection.clear();
    SelectConvexLoop(PathThrough(notched, vec3(0, 1, 0)), vec3(0, 1, 0), selection);
    // Index 3, the notch at (2, 1), lies inside the square formed by the other four points, so the
    // hull passes from corner 2 straight to corner 4.
    EXPECT_EQ(selection, (std::vector<int>{0, 1, 2, 4, 0}));

    // A normal of (0, -1, 0) uses no rotation either; a tilted plane maps into its own frame.
    selection.clear();
    SelectConvexLoop(PathThrough(notched, vec3(0, 1, 0)), vec3(0, -1, 0), selection);
    EXPECT_EQ(selection, (std::vector<int>{0, 1, 2, 4, 0}));
    std::vector<vec3> tilted;
    const float c = std::cos(0.3f), s = std::sin(0.3f);
    for (const vec3& p : notched) // rotate the notched square about the x axis with its plane
        tilted.push_back(vec3(p.x, -p.z * s, p.z * c));
    selection.clear();
    SelectConvexLoop(PathThrough(tilted, vec3(0, c, s)), vec3(0, c, s), selection);
    // Four corners and the closing repeat; the order around the loop is left open here.
    EXPECT_EQ(selection.size(), 5u);
    EXPECT_EQ(std::count(selection.begin(), selection.end(), 3), 0) << "the notch is not on the hull";

    // A cut point half way along the side from the pivot comes before the side's far corner: the
    // corner, not the nearer point, is on the hull.
    const std::vector<vec3> alongSide = {vec3(0, 0, 0), vec3(2, 0, 0), vec3(4, 0, 0), vec3(4, 0, 4), vec3(0, 0, 4)};
    selection.clear();
    SelectConvexLoop(PathThrough(alongSide, vec3(0, 1, 0)), vec3(0, 1, 0), selection);
    // Seen from the pivot, points 1 and 2 lie in the same direction at distances 2 and 4; the
    // farther one is kept and point 1 goes.
    EXPECT_EQ(selection, (std::vector<int>{0, 2, 3, 4, 0}));
}
