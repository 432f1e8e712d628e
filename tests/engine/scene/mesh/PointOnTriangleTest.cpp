/*
 * Checks how a point on a triangle, stored as a triangle number and three corner weights, is
 * cleaned up, classified and mapped back to a mesh. The plain point derives its corner or side
 * from the weights, whereas the trace point answers from the feature recorded in it, also when
 * called through the base type. Side k joins corners k and (k + 1) % 3 throughout, and that
 * numbering is what links a point to the mesh's edge table.
 */
#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/mesh/TraceMeshPointOnTriangle.h"

#include <gtest/gtest.h>

using namespace Velira;

TEST(PointOnTriangle, SetDropsNegativeWeights)
{
    // Negative weights become 0 and the rest are divided by their sum: (0.3, -0.5, 0.9) gives 0.3
    // / 1.2 and 0.9 / 1.2. Without a negative weight nothing is rescaled, so (0.2, 0.3, 0.4) keeps
    // its sum of 0.9.
    struct Case
    {
        float in[3];
        float out[3];
    } cases[] = {
        {{-0.2f, 0.6f, 0.6f}, {0, 0.5f, 0.5f}},
        {{-1, -1, 3}, {0, 0, 1}},
        {{0.2f, 0.3f, 0.4f}, {0.2f, 0.3f, 0.4f}},
        {{0.3f, -0.5f, 0.9f}, {0.25f, 0, 0.75f}},
        {{0.6f, 0.2f, -0.1f}, {0.75f, 0.25f, 0}},
        {{2, -1, -1}, {1, 0, 0}},
        {{-1, 0.4f, -2}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0.5f, 0.5f}}, // nothing to rescale: the middle of the side, not NaN
    };
    for (const Case& c : cases) {
        MeshPointOnTriangle p;
        p.Set(4, c.in[0], c.in[1], c.in[2]);
        EXPECT_EQ(p.triangle, 4u);
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(p.weights[k], c.out[k]) << c.in[0] << " " << c.in[1] << " " << c.in[2] << " k=" << k;
    }

    MeshPointOnTriangle tagged;
    // The tag comes first, then the triangle.
    tagged.SetWithTag(9, 2, 0.5f, 0.5f, -1.0f);
    EXPECT_EQ(tagged.tag, 9);
    EXPECT_EQ(tagged.weights[2], 0.0f);
}

TEST(PointOnTriangle, CornersSidesAndInteriorFollowExactWeights)
{
    struct Case
    {
        float w[3];
        bool onVertex, onEdge, interior;
        // These indices carry meaning only if the matching IsOn test holds: an interior point
        // still returns edge 0 and vertex 2.
        int edge, vertex;
    } cases[] = {
        {{0, 0.5f, 0.5f}, false, true, false, 1, 2},
        {{0.5f, 0, 0.5f}, false, true, false, 2, 2},
        {{0.5f, 0.5f, 0}, false, true, false, 0, 2},
        {{1, 0, 0}, true, false, false, 2, 0}, // two zeros: a corner, not a side
        {{0, 1, 0}, true, false, false, 1, 1},
        {{0.2f, 0.3f, 0.5f}, false, false, true, 0, 2},
    };
    for (const Case& c : cases) {
        const PointOnTriangle p(0, c.w[0], c.w[1], c.w[2]);
        EXPECT_EQ(p.IsOnVertex(), c.onVertex);
        EXPECT_EQ(p.IsOnEdge(), c.onEdge);
        EXPECT_EQ(p.IsInterior(), c.interior);
        EXPECT_EQ(p.GetEdgeIndex(), c.edge);
        EXPECT_EQ(p.GetVertexIndex(), c.vertex);
    }
}

TEST(PointOnTriangle, TracePointUsesItsRecordedFeature)
{
    TraceMeshPointOnTriangle p;
    EXPECT_EQ(p.tag, 0);
    EXPECT_EQ(p.previousTriangle, -1);
    p.weights[0] = 1.0f; // weights say corner, but no feature is recorded
    EXPECT_TRUE(p.IsInterior());

    // The second argument is the weight of the side's end corner. Side 2 runs from corner 2 to
    // corner 0, so 0.25 goes to corner 0 and 0.75 to corner 2.
    p.SetOnEdge(2, 0.25f);
    EXPECT_FLOAT_EQ(p.weights[0], 0.25f);
    EXPECT_FLOAT_EQ(p.weights[1], 0.0f);
    EXPECT_FLOAT_EQ(p.weights[2], 0.75f);
    EXPECT_EQ(p.sideIndex, 2);
    EXPECT_EQ(p.cornerIndex, -1);
    EXPECT_TRUE(p.IsOnEdge());
    EXPECT_FALSE(p.IsInterior());
    const PointOnTriangle& base = p; // overrides apply through the base
    EXPECT_EQ(base.GetEdgeIndex(), 2);

    p.SetOnEdge(0, 0.1f);
    EXPECT_FLOAT_EQ(p.weights[0], 0.9f);
    EXPECT_FLOAT_EQ(p.weights[1], 0.1f);
    p.SetOnEdge(1, 0.1f);
    EXPECT_FLOAT_EQ(p.weights[1], 0.9f);
    EXPECT_FLOAT_EQ(p.weights[2], 0.1f);
}

TEST(PointOnTriangle, PositionAndMeshEdgeOnAMesh)
{
    Mesh mesh;
    mesh.InitFromVectors({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}}, {0, 1, 2, 2, 1, 3});
    // Fills triangleEdges, which GetMeshEdge reads; triangle 1 gets edges 1, 3 and 4 for its sides
    // 0, 1 and 2.
    mesh.BuildAdjacency();

    const PointOnTriangle p(1, 0.5f, 0.0f, 0.5f); // triangle (2, 1, 3), side 2 joins vertices 3 and 2
    EXPECT_EQ(p.GetPosition(mesh), vec3(1, 2, 0));
    EXPECT_EQ(p.GetMeshEdge(mesh.triangleEdges), 4);
    const PointOnTriangle shared(1, 0.5f, 0.5f, 0.0f); // side 0 joins vertices 2 and 1: the shared edge
    EXPECT_EQ(shared.GetMeshEdge(mesh.triangleEdges), 1);
}
