#include "engine/quad/MeshQuad.h"

#include "support/QuadMeshFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;
using quad_test::BoundaryToFront;
using quad_test::EdgeOf;
using quad_test::MakeFan;
using quad_test::MakeMesh;
using quad_test::MakeQuadAndTriangles;

TEST(QuadGeometry, AngleAtPointSnapsStraightAndZeroAngles)
{
    struct Case
    {
        const char* name;
        vec2 a, b;
        float want;
    };
    const Case cases[] = {
        {"opposite directions", vec2(2.f, 0.f), vec2(-5.f, 0.f), kQuadPi},
        {"equal directions", vec2(1.f, 1.f), vec2(3.f, 3.f), 0.f},
        {"right angle", vec2(0.f, 2.f), vec2(3.f, 0.f), 1.5707964f},
        {"three quarters", vec2(1.f, 0.f), vec2(-1.f, 1.f), kQuadThreeQuarterPi},
        // Within 1e-5 of p a difference stays unnormalised: a dot product near zero gives about
        // a right angle whatever the directions.
        {"a point on top of p", vec2(1e-6f, 0.f), vec2(1.f, 0.f), std::acos(1e-6f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MeshQuad::AngleAtPoint(vec2(0.f, 0.f), c.a, c.b), c.want);
    }
    EXPECT_EQ(MeshQuad::AngleAtPoint(vec2(1.f, 1.f), vec2(1.f, 1.f), vec2(4.f, 1.f)), std::acos(0.f));
}

TEST(QuadGeometry, CornerAnglesAndAreas)
{
    MeshQuad m = MakeQuadAndTriangles();
    for (std::uint32_t k = 0; k < 4; ++k)
        EXPECT_NEAR(m.CornerAngle(0, k), 1.5707964f, 1e-6f) << "square corner " << k;
    EXPECT_FLOAT_EQ(m.QuadArea(0), 2.f) << "twice the unit square's area";
    EXPECT_FLOAT_EQ(m.TriangleArea(1), 0.5f);
    EXPECT_EQ(m.TriangleArea(0), 0.f);
    EXPECT_EQ(m.QuadArea(1), 0.f);
    EXPECT_NEAR(m.CornerAngle(1, 0), 1.5707964f, 1e-6f);
    EXPECT_NEAR(m.CornerAngle(1, 1), 0.7853982f, 1e-6f);

    // A dart: corner 2 bends inwards.
    MeshQuad dart = MakeMesh({vec2(0.f, 0.f), vec2(2.f, -1.f), vec2(0.5f, 0.f), vec2(2.f, 1.f)}, {{0, 1, 2, 3}});
    const float reflex = dart.CornerAngle(0, 2);
    EXPECT_GT(reflex, kQuadPi);
    EXPECT_NEAR(reflex, 2.f * kQuadPi - std::acos(1.25f / 3.25f), 1e-5f);
    float sum = 0.f;
    for (std::uint32_t k = 0; k < 4; ++k)
        sum += dart.CornerAngle(0, k);
    EXPECT_NEAR(sum, 2.f * kQuadPi, 1e-5f);
    EXPECT_NEAR(dart.QuadArea(0), 1.f, 1e-6f) << "twice the dart's area of 0.5";

    // A straight corner gives pi from either branch.
    MeshQuad flat = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(2.f, 0.f), vec2(1.f, 1.f)}, {{0, 1, 2, 3}});
    EXPECT_EQ(flat.CornerAngle(0, 1), kQuadPi);

    m.faces[2].alive = false;
    EXPECT_EQ(m.CornerAngle(2, 0), 10000000.f);
}

TEST(QuadGeometry, SegmentIntersection)
{
    vec2 out(7.f, 7.f);
    EXPECT_TRUE(MeshQuad::IntersectSegments(vec2(0, 0), vec2(2, 2), vec2(0, 2), vec2(2, 0), out));
    EXPECT_FLOAT_EQ(out.x, 1.f);
    EXPECT_FLOAT_EQ(out.y, 1.f);
    EXPECT_TRUE(MeshQuad::SegmentsCrossInside(vec2(0, 0), vec2(2, 2), vec2(0, 2), vec2(2, 0)));

    // Meeting at an end point counts as meeting, not as crossing inside.
    EXPECT_TRUE(MeshQuad::IntersectSegments(vec2(0, 0), vec2(1, 0), vec2(1, 0), vec2(1, 1), out));
    EXPECT_FALSE(MeshQuad::SegmentsCrossInside(vec2(0, 0), vec2(1, 0), vec2(1, 0), vec2(1, 1)));

    // Lines that meet beyond the segments: the point is written, the answer is false.
    out = vec2(7.f, 7.f);
    EXPECT_FALSE(MeshQuad::IntersectSegments(vec2(0, 0), vec2(1, 0), vec2(3, -1), vec2(3, 1), out));
    EXPECT_FLOAT_EQ(out.x, 3.f);

    // Parallel and collinear segments: false, out untouched.
    for (const vec2& shift : {vec2(0.f, 1.f), vec2(0.5f, 0.f)}) {
        out = vec2(7.f, 7.f);
        EXPECT_FALSE(MeshQuad::IntersectSegments(vec2(0, 0), vec2(1, 0), vec2(0, 0) + shift, vec2(1, 0) + shift, out));
        EXPECT_EQ(out, vec2(7.f, 7.f));
    }

    MeshQuad m = MakeQuadAndTriangles();
    EXPECT_TRUE(m.IntersectWithEdge(vec2(0.5f, -1.f), vec2(0.5f, 1.f), EdgeOf(m, 0, 1), out));
    EXPECT_FLOAT_EQ(out.x, 0.5f);
    EXPECT_NEAR(out.y, 0.f, 1e-6f);
}

TEST(QuadGeometry, BoundaryFrontAndEnclosedPredicates)
{
    MeshQuad m = MakeQuadAndTriangles();
    const std::uint32_t e01 = EdgeOf(m, 0, 1), e12 = EdgeOf(m, 1, 2), e03 = EdgeOf(m, 0, 3);
    EXPECT_TRUE(m.IsBoundaryEdge(e12));
    EXPECT_FALSE(m.IsBoundaryEdge(e01));
    EXPECT_TRUE(m.IsBoundaryVertex(1));
    EXPECT_FALSE(m.IsBoundaryVertex(0));
    EXPECT_TRUE(m.IsEdgeEnclosed(e12)) << "an outline edge of the quad";
    EXPECT_FALSE(m.IsEdgeEnclosed(e01)) << "a quad on one side, a triangle on the other";
    EXPECT_TRUE(m.IsVertexEnclosed(2));
    EXPECT_FALSE(m.IsVertexEnclosed(1)) << "one edge borders a triangle";
    EXPECT_FALSE(m.IsQuadOnFront(0));
    EXPECT_FALSE(m.IsFrontVertex(0));

    m.SetFrontLevel(e03, 0);
    EXPECT_TRUE(m.IsFrontEdge(e03));
    EXPECT_TRUE(m.IsQuadOnFront(0));
    EXPECT_FALSE(m.IsQuadOnFront(1)) << "a triangle";
    EXPECT_TRUE(m.IsFrontVertex(0));
    EXPECT_TRUE(m.IsFrontVertex(3));
    m.edges[e03].alive = false;
    EXPECT_FALSE(m.IsFrontEdge(e03));
    m.vertices[2].alive = false;
    EXPECT_FALSE(m.IsVertexEnclosed(2));
    EXPECT_FALSE(m.IsBoundaryVertex(2));
}

TEST(QuadGeometry, SwappableDiagonals)
{
    struct Case
    {
        const char* name;
        vec2 far; // vertex 3, across the diagonal 0-2 from vertex 1
        bool want;
    };
    const Case cases[] = {
        {"a convex quadrilateral", vec2(0.f, 1.f), true},
        {"a straight corner at one end", vec2(-1.f, 0.f), false},
        {"a reflex corner at one end", vec2(-2.f, -0.5f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), c.far}, {{0, 1, 2}, {0, 2, 3}});
        EXPECT_EQ(m.IsSwappable(EdgeOf(m, 0, 2)), c.want);
        EXPECT_FALSE(m.IsSwappable(EdgeOf(m, 0, 1))) << "an outline edge";
    }
    // A new triangle thinner than 0.001 reference lengths in area blocks the swap.
    MeshQuad thin =
        MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f)}, {{0, 1, 2}, {0, 2, 3}}, 600.f);
    EXPECT_FALSE(thin.IsSwappable(EdgeOf(thin, 0, 2)));
    MeshQuad withQuad = MakeQuadAndTriangles();
    EXPECT_FALSE(withQuad.IsSwappable(EdgeOf(withQuad, 0, 1))) << "a quad on one side";
}

// The path and target segments reach 100 reference lengths to either side, so meeting points
// carry single-precision errors of that scale.
constexpr float kFar = 1e-4f;

TEST(QuadMoveRange, TriangleBoundsTheMotionAtItsOppositeSide)
{
    MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(0.f, 1.f)}, {{0, 1, 2}});
    const float h = std::sqrt(0.5f);
    MoveInterval r = m.TriangleMoveRange(0, 0, vec2(h, h));
    EXPECT_NEAR(r.hi, 0.7071068f, kFar) << "the midpoint of the opposite side";
    EXPECT_EQ(r.lo, -10000000.f);
    r = m.TriangleMoveRange(0, 0, vec2(-h, -h));
    EXPECT_NEAR(r.lo, -0.7071068f, kFar);
    EXPECT_EQ(r.hi, 10000000.f);
    r = m.TriangleMoveRange(0, 0, vec2(-h, h));
    EXPECT_EQ(r.lo, -10000000.f) << "parallel to the opposite side";
    EXPECT_EQ(r.hi, 10000000.f);
    // Beyond the side's ends the side's line still bounds the motion.
    r = m.TriangleMoveRange(1, 0, vec2(1.f, 0.f));
    EXPECT_NEAR(r.lo, -1.f, kFar);
}

TEST(QuadMoveRange, QuadBoundsByItsFarDiagonalOrItsFarSides)
{
    MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f)}, {{0, 1, 2, 3}});
    const float h = std::sqrt(0.5f);
    // Along the diagonal the path meets the far diagonal inside it, so the far sides bound it.
    MoveInterval r = m.QuadMoveRange(0, 0, vec2(h, h));
    EXPECT_NEAR(r.hi, 1.4142135f, kFar);
    EXPECT_EQ(r.lo, -10000000.f);
    // Parallel to the far diagonal: neither the diagonal's line nor a far side is met.
    r = m.QuadMoveRange(0, 0, vec2(-h, h));
    EXPECT_EQ(r.lo, -10000000.f);
    EXPECT_EQ(r.hi, 10000000.f);
    // Along a side the path reaches the neighbouring corner, where the far diagonal starts.
    r = m.QuadMoveRange(0, 0, vec2(1.f, 0.f));
    EXPECT_NEAR(r.hi, 1.f, kFar);
    r = m.QuadMoveRange(0, 0, vec2(-1.f, 0.f));
    EXPECT_NEAR(r.lo, -1.f, kFar);

    // A reflex corner opposite vertex 0: the lines of the far sides bound the motion even where
    // the path meets them outside the sides.
    MeshQuad dart = MakeMesh({vec2(0.f, 0.f), vec2(2.f, -1.f), vec2(0.5f, 0.f), vec2(2.f, 1.f)}, {{0, 1, 2, 3}});
    ASSERT_GT(dart.CornerAngle(0, 2), kQuadPi);
    r = dart.QuadMoveRange(0, 0, vec2(1.f, 0.f));
    EXPECT_NEAR(r.hi, 0.5f, kFar) << "the reflex corner itself";
    EXPECT_EQ(r.lo, -10000000.f);
    r = dart.QuadMoveRange(0, 0, vec2(0.f, 1.f));
    EXPECT_NEAR(r.hi, 1.f / 3.f, kFar) << "side 1-2's line, met outside the side";
    EXPECT_NEAR(r.lo, -1.f / 3.f, kFar) << "side 2-3's line, met behind the vertex";
}

TEST(QuadMoveRange, VertexRangeIsTheIntersectionOverItsFaces)
{
    MeshQuad m = MakeFan(6);
    m.referenceLength = 1.f;
    MoveInterval r = m.VertexMoveRange(0, vec2(1.f, 0.f));
    EXPECT_NEAR(r.hi, 1.f, kFar) << "the outer vertex 1 lies on the lines of two opposite sides";
    EXPECT_NEAR(r.lo, -1.f, kFar);
    r = m.VertexMoveRange(0, vec2(0.f, 1.f));
    EXPECT_NEAR(r.hi, std::sqrt(0.75f), kFar) << "the side 2-3 at the hexagon's inner radius";

    MeshQuad q = MakeQuadAndTriangles();
    r = q.VertexMoveRange(0, vec2(1.f, 0.f));
    EXPECT_NEAR(r.hi, 1.f, kFar);
    EXPECT_NEAR(r.lo, -1.f, kFar);

    // Dead faces, and faces of the other kind, allow anything.
    q.faces[1].alive = false;
    const MoveInterval dead = q.TriangleMoveRange(0, 1, vec2(1.f, 0.f));
    EXPECT_EQ(dead.lo, -10000000.f);
    EXPECT_EQ(dead.hi, 10000000.f);
    const MoveInterval kind = q.QuadMoveRange(0, 2, vec2(1.f, 0.f));
    EXPECT_EQ(kind.lo, -10000000.f);
    EXPECT_EQ(kind.hi, 10000000.f);
}

TEST(QuadGeometry, FrontAngleAcrossTheUnmeshedTriangles)
{
    MeshQuad m = MakeFan(6);
    BoundaryToFront(m);
    const std::uint32_t spoke = EdgeOf(m, 0, 1), other = EdgeOf(m, 0, 3);
    m.SetFrontLevel(spoke, 0);
    m.SetFrontLevel(other, 0);
    // From the spoke to 1 counter-clockwise around the centre, two triangles of 60 degrees.
    EXPECT_NEAR(m.FrontAngle(spoke, other, true), 2.f * kQuadPi / 3.f, 1e-5f);
    EXPECT_NEAR(m.FrontAngle(spoke, other, false), 4.f * kQuadPi / 3.f, 1e-5f);
    EXPECT_NEAR(m.FrontAngle(EdgeOf(m, 1, 2), spoke, true), kQuadPi / 3.f, 1e-5f);
    EXPECT_EQ(m.FrontAngle(other, other, true), kQuadTwoPi);
}
