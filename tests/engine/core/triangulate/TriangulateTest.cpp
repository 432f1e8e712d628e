#include "engine/core/triangulate/Triangulate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

using namespace Velira;

namespace TriangulateTestDetail {

struct P
{
    double x, y;
};

P PointOf(const TriangulateOutput& out, std::int32_t i)
{
    return {out.points[2 * static_cast<std::size_t>(i)], out.points[2 * static_cast<std::size_t>(i) + 1]};
}

// Signed area: positive for a counter-clockwise triangle.
double SignedArea(P a, P b, P c)
{
    return 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

double TriangleArea(const TriangulateOutput& out, std::size_t t)
{
    return SignedArea(PointOf(out, out.triangles[3 * t]), PointOf(out, out.triangles[3 * t + 1]),
                      PointOf(out, out.triangles[3 * t + 2]));
}

std::size_t TriangleCount(const TriangulateOutput& out)
{
    return out.triangles.size() / 3;
}

// Every triangle counter-clockwise and non-degenerate; returns the covered area.
double CheckTrianglesAndSumArea(const TriangulateOutput& out)
{
    double total = 0.0;
    for (std::size_t t = 0; t < TriangleCount(out); ++t) {
        const double area = TriangleArea(out, t);
        EXPECT_GT(area, 0.0) << "triangle " << t;
        total += area;
    }
    return total;
}

// Distance of p from the segment a-b.
double DistanceToSegment(P p, P a, P b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// A closed ring of segments over points first .. first + count - 1, all with one marker.
void AddRing(TriangulateInput& in, std::int32_t first, std::int32_t count, std::int32_t marker)
{
    for (std::int32_t k = 0; k < count; ++k) {
        in.segments.push_back(first + k);
        in.segments.push_back(first + (k + 1) % count);
        in.segmentMarkers.push_back(marker);
    }
}

TriangulateInput Square(double size, std::int32_t marker = 1)
{
    TriangulateInput in;
    in.points = {0, 0, size, 0, size, size, 0, size};
    AddRing(in, 0, 4, marker);
    return in;
}

// The smallest angle of all triangles, in degrees.
double SmallestAngle(const TriangulateOutput& out)
{
    double smallest = 180.0;
    for (std::size_t t = 0; t < TriangleCount(out); ++t) {
        for (int k = 0; k < 3; ++k) {
            const P o = PointOf(out, out.triangles[3 * t + k]);
            const P a = PointOf(out, out.triangles[3 * t + (k + 1) % 3]);
            const P b = PointOf(out, out.triangles[3 * t + (k + 2) % 3]);
            const double angle = std::atan2(std::fabs((a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x)),
                                            (a.x - o.x) * (b.x - o.x) + (a.y - o.y) * (b.y - o.y));
            smallest = std::min(smallest, angle * 180.0 / 3.14159265358979);
        }
    }
    return smallest;
}

} // namespace TriangulateTestDetail

using namespace TriangulateTestDetail;

TEST(Triangulate, InputPointsComeFirstAndTheEnclosedRegionIsCovered)
{
    // An L-shaped outline: the concave corner's outside must not be triangulated, and an extra
    // point outside the outline stays unused.
    TriangulateInput in;
    in.points = {0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2, 5, 5};
    in.pointMarkers = {1, 2, 3, 4, 5, 6, 7};
    AddRing(in, 0, 6, 7);
    TriangulateOutput out;
    ASSERT_TRUE(Triangulate(in, TriangulateOptions(), out));

    ASSERT_EQ(out.points, in.points); // no point added without refinement
    EXPECT_NEAR(CheckTrianglesAndSumArea(out), 3.0, 1e-12);
    EXPECT_EQ(std::count(out.triangles.begin(), out.triangles.end(), 6), 0);
    EXPECT_EQ(out.segments, in.segments);
    EXPECT_EQ(out.segmentMarkers, in.segmentMarkers);
    EXPECT_EQ(out.pointMarkers, in.pointMarkers);
}

TEST(Triangulate, HoleSeedRemovesItsRegion)
{
    TriangulateInput in = Square(4.0);
    in.points.insert(in.points.end(), {1, 1, 3, 1, 3, 3, 1, 3});
    AddRing(in, 4, 4, 2);
    TriangulateOutput out;

    ASSERT_TRUE(Triangulate(in, TriangulateOptions(), out));
    EXPECT_NEAR(CheckTrianglesAndSumArea(out), 16.0, 1e-12); // no seed: the inner square stays

    in.holes = {2.0, 2.0};
    ASSERT_TRUE(Triangulate(in, TriangulateOptions(), out));
    EXPECT_NEAR(CheckTrianglesAndSumArea(out), 12.0, 1e-12);
    for (std::size_t t = 0; t < TriangleCount(out); ++t) {
        const P a = PointOf(out, out.triangles[3 * t]), b = PointOf(out, out.triangles[3 * t + 1]),
                c = PointOf(out, out.triangles[3 * t + 2]);
        const P centroid{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
        EXPECT_FALSE(centroid.x > 1 && centroid.x < 3 && centroid.y > 1 && centroid.y < 3) << "triangle " << t;
    }
}

TEST(Triangulate, AreaBoundRefinesInsideWithoutTouchingSegments)
{
    TriangulateInput in = Square(10.0, 3);
    in.points.insert(in.points.end(), {2, 5, 8, 5}); // an inner segment
    in.segments.insert(in.segments.end(), {4, 5});
    in.segmentMarkers.push_back(9);
    TriangulateOptions options;
    options.maximumArea = 2.0;
    TriangulateOutput out;
    ASSERT_TRUE(Triangulate(in, options, out));

    EXPECT_GT(out.points.size(), in.points.size());
    EXPECT_NEAR(CheckTrianglesAndSumArea(out), 100.0, 1e-9);
    for (std::size_t t = 0; t < TriangleCount(out); ++t)
        EXPECT_LE(TriangleArea(out, t), 2.0 + 1e-9);
    // The segments come out as they went in, and no added point lies on one.
    EXPECT_EQ(out.segments, in.segments);
    const std::size_t inputPoints = in.points.size() / 2;
    for (std::size_t i = inputPoints; i < out.points.size() / 2; ++i) {
        const P p = PointOf(out, static_cast<std::int32_t>(i));
        EXPECT_EQ(out.pointMarkers[i], 0);
        for (std::size_t s = 0; s < in.segments.size() / 2; ++s)
            EXPECT_GT(DistanceToSegment(p, PointOf(out, in.segments[2 * s]), PointOf(out, in.segments[2 * s + 1])),
                      1e-9);
    }
}

TEST(Triangulate, QualityRefinementRemovesThinTrianglesInside)
{
    // A twelve-sided outline around a row of close points: the triangles from the outline to the
    // row start with angles of a few degrees.
    TriangulateInput in;
    for (int k = 0; k < 12; ++k) {
        const double angle = k * 3.14159265358979 / 6.0;
        in.points.insert(in.points.end(), {10.0 * std::cos(angle), 10.0 * std::sin(angle)});
    }
    AddRing(in, 0, 12, 1);
    for (int k = -6; k <= 6; ++k)
        in.points.insert(in.points.end(), {0.5 * k, 0.0});
    TriangulateOutput plain, refined;
    ASSERT_TRUE(Triangulate(in, TriangulateOptions(), plain));
    TriangulateOptions options;
    options.quality = true;
    ASSERT_TRUE(Triangulate(in, options, refined));

    EXPECT_LT(SmallestAngle(plain), 10.0);
    EXPECT_GT(refined.points.size(), plain.points.size());
    EXPECT_GE(SmallestAngle(refined), 20.0 - 1e-6);
    EXPECT_NEAR(CheckTrianglesAndSumArea(refined), CheckTrianglesAndSumArea(plain), 1e-9);
    EXPECT_EQ(refined.segments, in.segments);
}

TEST(Triangulate, PocketsOutsideAStraightSideAreNotTriangulated)
{
    // A square whose bottom side has points every 10, two of them a rounding error below the side
    // and one a rounding error above it. The hull runs below the side there: the thin pockets
    // between the hull and the side are outside, and no triangle fans out from a point off the side.
    TriangulateInput in;
    for (int k = 0; k <= 10; ++k)
        in.points.insert(in.points.end(), {10.0 * k, k == 3 || k == 4 ? -1.5e-5 : k == 7 ? 1.5e-5 : 0.0});
    in.points.insert(in.points.end(), {100, 100, 0, 100});
    AddRing(in, 0, 13, 1);
    for (const double bound : {0.0, 50.0}) {
        SCOPED_TRACE(bound);
        TriangulateOptions options;
        options.maximumArea = bound;
        TriangulateOutput out;
        ASSERT_TRUE(Triangulate(in, options, out));
        for (std::size_t t = 0; t < TriangleCount(out); ++t)
            EXPECT_GT(TriangleArea(out, t), 1.0) << "triangle " << t;
        EXPECT_NEAR(CheckTrianglesAndSumArea(out), 10000.0, 1e-2);
    }
}

TEST(Triangulate, CrossingSegmentsMeetAtAnAddedPoint)
{
    TriangulateInput in = Square(2.0);
    in.segments.insert(in.segments.end(), {0, 2, 1, 3});
    in.segmentMarkers.insert(in.segmentMarkers.end(), {5, 6});
    TriangulateOutput out;
    ASSERT_TRUE(Triangulate(in, TriangulateOptions(), out));

    ASSERT_EQ(out.points.size(), 10u);
    EXPECT_NEAR(out.points[8], 1.0, 1e-12);
    EXPECT_NEAR(out.points[9], 1.0, 1e-12);
    EXPECT_EQ(TriangleCount(out), 4u);
    EXPECT_NEAR(CheckTrianglesAndSumArea(out), 4.0, 1e-12);
    // Each diagonal comes out as two pieces through the crossing.
    const std::vector<std::int32_t> tail(out.segments.end() - 8, out.segments.end());
    EXPECT_EQ(tail, (std::vector<std::int32_t>{0, 4, 4, 2, 1, 4, 4, 3}));
    EXPECT_EQ(std::vector<std::int32_t>(out.segmentMarkers.end() - 4, out.segmentMarkers.end()),
              (std::vector<std::int32_t>{5, 5, 6, 6}));
    EXPECT_TRUE(out.pointMarkers[4] == 5 || out.pointMarkers[4] == 6);
}

TEST(Triangulate, RepeatedPointIsKeptButUnused)
{
    TriangulateInput in = Square(1.0);
    in.points.insert(in.points.end(), {1, 1});     // repeats point 2
    in.segments.insert(in.segments.end(), {4, 2}); // a segment of zero length
    in.segmentMarkers.push_back(4);
    TriangulateOutput out;
    ASSERT_TRUE(Triangulate(in, TriangulateOptions(), out));

    EXPECT_EQ(out.points, in.points);
    EXPECT_EQ(TriangleCount(out), 2u);
    EXPECT_EQ(std::count(out.triangles.begin(), out.triangles.end(), 4), 0);
    EXPECT_NEAR(CheckTrianglesAndSumArea(out), 1.0, 1e-12);
    EXPECT_EQ(out.segments.size(), 8u); // the zero-length segment is left out
}

TEST(Triangulate, CollinearPointsGiveNoTriangles)
{
    TriangulateInput in;
    in.points = {0, 0, 1, 0, 2, 0};
    in.segments = {0, 2};
    TriangulateOutput out;
    ASSERT_TRUE(Triangulate(in, TriangulateOptions(), out));
    EXPECT_TRUE(out.triangles.empty());
    EXPECT_EQ(out.points, in.points);
}

TEST(Triangulate, MalformedInputIsRefused)
{
    struct Case
    {
        std::string name;
        void (*spoil)(TriangulateInput&);
    };
    const Case cases[] = {
        {"odd coordinate count", [](TriangulateInput& in) { in.points.push_back(3.0); }},
        {"segment end past the points", [](TriangulateInput& in) { in.segments.back() = 4; }},
        {"negative segment end", [](TriangulateInput& in) { in.segments.front() = -1; }},
        {"odd segment list", [](TriangulateInput& in) { in.segments.push_back(0); }},
        {"segment markers short", [](TriangulateInput& in) { in.segmentMarkers.pop_back(); }},
        {"point markers short",
         [](TriangulateInput& in) {
             in.pointMarkers = {1, 2};
         }},
        {"coordinate not a number",
         [](TriangulateInput& in) { in.points[3] = std::numeric_limits<double>::quiet_NaN(); }},
        {"infinite hole",
         [](TriangulateInput& in) {
             in.holes = {std::numeric_limits<double>::infinity(), 0};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TriangulateInput in = Square(1.0);
        c.spoil(in);
        TriangulateOutput out;
        out.points = {9, 9};
        EXPECT_FALSE(Triangulate(in, TriangulateOptions(), out));
        EXPECT_TRUE(out.points.empty());
        EXPECT_TRUE(out.triangles.empty());
    }
}

TEST(Triangulate, UnreachableBoundStopsAtTheInsertionLimit)
{
    // No triangulation has all angles at 59 degrees, and the area bound gives the refinement room
    // inside the square to keep trying: it must end, and say it failed.
    TriangulateInput in = Square(1.0);
    TriangulateOptions options;
    options.quality = true;
    options.minimumAngle = 59.0;
    options.maximumArea = 0.01;
    TriangulateOutput out;
    EXPECT_FALSE(Triangulate(in, options, out));
    EXPECT_TRUE(out.points.empty());
}
