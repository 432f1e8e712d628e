#include "engine/quad/MeshQuad.h"

#include "QuadMeshFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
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
