#include "engine/quad/MeshQuad.h"

#include "support/QuadMeshFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using quad_test::BoundaryToFront;
using quad_test::EdgeOf;
using quad_test::MakeFan;
using quad_test::MakeMesh;

namespace {

// Vertex 0 at (0.9, 0) inside the fan of (1, 0), (0, 1), (x3, 0) and (0, -1): the centroid of its
// neighbours is ((1 + x3) / 4, 0), and the sides 2-3 and 3-4 cross its path at x3.
MeshQuad MakeLeaningFan(float x3, float referenceLength)
{
    return MakeMesh({vec2(0.9f, 0.f), vec2(1.f, 0.f), vec2(0.f, 1.f), vec2(x3, 0.f), vec2(0.f, -1.f)},
                    {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}}, referenceLength);
}

// Two unit-square quads (0, 1, 4, 3) and (1, 2, 5, 4) behind the front 3-4-5, and four triangles
// in front of it up to y = 2. Vertex 4 sits at the given position.
MeshQuad MakeQuadsBehindAFront(const vec2& p4)
{
    MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(2.f, 0.f), vec2(0.f, 1.f), p4, vec2(2.f, 1.f),
                           vec2(0.f, 2.f), vec2(1.f, 2.f), vec2(2.f, 2.f)},
                          {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7}, {3, 7, 6}, {4, 5, 8}, {4, 8, 7}});
    m.SetFrontLevel(EdgeOf(m, 3, 4), 1);
    m.SetFrontLevel(EdgeOf(m, 4, 5), 1);
    return m;
}

} // namespace

TEST(QuadSmoothing, AVertexMovesToTheCentroidAsFarAsItsFacesAllow)
{
    struct Case
    {
        const char* name;
        float x3, r;
        float wantX;
        float tolerance; // the move range is found with segments 100 r long
    };
    const Case cases[] = {
        // hi = 1.1, m = 0.7: hi - m = 0.4.
        {"ample room lands on the centroid", -0.2f, 30.f, 0.2f, 1e-5f},
        {"little room stops 0.02 r short of the limit", -0.2f, 50.f, 0.9f - (1.1f - 1.f), 1e-3f},
        {"no room at all leaves it", -0.2f, 60.f, 0.9f, 0.f},
        // The centroid (0.3, 0) would leave triangle 0-2-3 with an area of 0.05 against its
        // longest side of 1.04: the move is undone.
        {"a move that makes a face too thin is undone", 0.2f, 1.f, 0.9f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshQuad m = MakeLeaningFan(c.x3, c.r);
        m.SmoothVertex(0, true);
        EXPECT_NEAR(m.vertices[0].pos[0], c.wantX, c.tolerance);
        EXPECT_NEAR(m.vertices[0].pos[1], 0.f, c.tolerance);
    }
}

TEST(QuadSmoothing, FixedAndFrontVerticesStay)
{
    MeshQuad m = MakeLeaningFan(-0.2f, 1.f);
    const std::vector<QuadVertex> before = m.vertices;
    m.SmoothVertex(1, true);
    m.SmoothVertex(3, true);
    EXPECT_EQ(m.vertices[1].pos[0], before[1].pos[0]) << "outline vertices never move";
    EXPECT_EQ(m.vertices[3].pos[0], before[3].pos[0]);

    m.SetFrontLevel(EdgeOf(m, 0, 2), 0);
    m.SmoothVertex(0, false);
    EXPECT_EQ(m.vertices[0].pos[0], 0.9f) << "a front vertex moves only when allowed";
    m.SmoothVertex(0, true);
    EXPECT_NEAR(m.vertices[0].pos[0], 0.2f, 1e-5f);

    // An inner edge promoted to a fixed edge holds both its ends.
    MeshQuad fixed = MakeLeaningFan(-0.2f, 1.f);
    fixed.edges[EdgeOf(fixed, 0, 2)].boundary = true;
    fixed.SmoothAllVertices();
    EXPECT_EQ(fixed.vertices[0].pos[0], 0.9f);

    // A regular fan's center is at its neighbours' centroid already.
    MeshQuad fan = MakeFan(6);
    fan.SmoothVertex(0, true);
    EXPECT_EQ(fan.vertices[0].pos[0], 0.f);
    EXPECT_EQ(fan.vertices[0].pos[1], 0.f);
}

TEST(QuadMerging, MergePositions)
{
    // Rectangle (0, 0)-(3, 2) with the inner vertices 4 = (1, 1) and 5 = (2, 1).
    auto mesh = [] {
        return MakeMesh(
            {vec2(0.f, 0.f), vec2(3.f, 0.f), vec2(3.f, 2.f), vec2(0.f, 2.f), vec2(1.f, 1.f), vec2(2.f, 1.f)},
            {{0, 1, 5}, {1, 2, 5}, {5, 2, 3}, {5, 3, 4}, {4, 3, 0}, {4, 0, 5}});
    };
    MeshQuad m = mesh();
    vec2 out(9.f, 9.f);
    // Each can move one unit towards the other: the common interval is (0, 1) along 4-5.
    ASSERT_TRUE(m.FindMergePosition(4, 5, out));
    EXPECT_NEAR(out.x, 1.5f, 1e-4f);
    EXPECT_NEAR(out.y, 1.f, 1e-4f);

    // An inner vertex merges onto an outline vertex it can reach, in either order.
    ASSERT_TRUE(m.FindMergePosition(4, 3, out));
    EXPECT_EQ(out, vec2(0.f, 2.f));
    ASSERT_TRUE(m.FindMergePosition(3, 4, out));
    EXPECT_EQ(out, vec2(0.f, 2.f));
    for (const QuadFace& face : m.faces)
        EXPECT_TRUE(face.v[0] != face.v[1] && face.v[1] != face.v[2]) << "the tried faces are restored";
    EXPECT_EQ(m.faces[5].v[0], 4u);

    // Two outline vertices never merge.
    EXPECT_FALSE(m.FindMergePosition(0, 1, out));
    EXPECT_EQ(out, vec2(0.f, 0.f));

    // 4 cannot reach the corner 1: the side 0-5 of its triangle 4-0-5 is in the way.
    MeshQuad far = mesh();
    EXPECT_FALSE(far.FindMergePosition(4, 1, out));
    EXPECT_EQ(out, vec2(0.f, 0.f));

    // With a large reference length a triangle of the moving vertex counts as collapsed.
    MeshQuad thin =
        MakeMesh({vec2(0.f, 0.f), vec2(3.f, 0.f), vec2(3.f, 2.f), vec2(0.f, 2.f), vec2(1.f, 1.f), vec2(2.f, 1.f)},
                 {{0, 1, 5}, {1, 2, 5}, {5, 2, 3}, {5, 3, 4}, {4, 3, 0}, {4, 0, 5}}, 30000.f);
    EXPECT_FALSE(thin.FindMergePosition(4, 3, out));
}

TEST(QuadFrontSmoothing, AFrontVertexBetweenTwoQuadsMovesTowardsTheirShape)
{
    // On a straight front between two unit squares the vertex is where it belongs.
    MeshQuad straight = MakeQuadsBehindAFront(vec2(1.f, 1.f));
    straight.SmoothFrontVertex(4);
    EXPECT_EQ(straight.Position(4), vec2(1.f, 1.f));

    // Displaced, it goes half way between the quads' isoparametric point (1, 1) and the point where
    // the blend of the line 1-4 and the bisector at 1 meets the front 3-5.
    MeshQuad m = MakeQuadsBehindAFront(vec2(1.2f, 1.1f));
    m.SmoothFrontVertex(4);
    EXPECT_NEAR(m.vertices[4].pos[0], 1.04504f, 1e-4f);
    EXPECT_NEAR(m.vertices[4].pos[1], 1.f, 1e-4f);
    quad_test::ExpectLinked(m);

    // A vertex that is not on the front, or is fixed, is left to the other passes.
    MeshQuad off = MakeQuadsBehindAFront(vec2(1.2f, 1.1f));
    off.RemoveFromFront(EdgeOf(off, 3, 4));
    off.RemoveFromFront(EdgeOf(off, 4, 5));
    off.SmoothFrontVertex(4);
    EXPECT_EQ(off.Position(4), vec2(1.2f, 1.1f));
}

TEST(QuadFrontSmoothing, TheLayerPassRefreshesEveryFrontState)
{
    MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f), vec2(0.5f, 0.5f)},
                          {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
    BoundaryToFront(m);
    m.vertices[4].pos[0] = 0.6f; // off the centroid of its neighbours
    for (const QuadEdge& edge : m.edges)
        ASSERT_EQ(edge.state, 0u);
    m.SmoothLayer();
    EXPECT_NEAR(m.vertices[4].pos[0], 0.5f, 1e-5f) << "the inner vertex was smoothed";
    for (std::uint32_t e = 0; e < m.edges.size(); ++e) {
        if (m.edges[e].boundary) {
            EXPECT_EQ(m.edges[e].state, 3u) << "right angles at both ends of edge " << e;
        }
    }
    EXPECT_EQ(m.frontHeap.size(), 4u);
}
