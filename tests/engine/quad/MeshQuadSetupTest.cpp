#include "engine/quad/MeshQuad.h"

#include "support/QuadMeshFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using quad_test::EdgeOf;
using quad_test::ExpectLinked;

namespace {

// A remesher filled as the pattern mesh fills it: positions, triangles and each vertex's faces,
// no edges.
MeshQuad Fill(const std::vector<vec2>& points, const std::vector<std::vector<std::uint32_t>>& triangles)
{
    MeshQuad m;
    for (const vec2& p : points) {
        QuadVertex vertex;
        vertex.pos[0] = p.x;
        vertex.pos[1] = p.y;
        m.AddVertex(vertex);
    }
    for (std::uint32_t i = 0; i < triangles.size(); ++i) {
        QuadFace face;
        for (int k = 0; k < 3; ++k) {
            face.v[k] = triangles[i][k];
            m.vertices[triangles[i][k]].AddFace(i);
        }
        m.AddFace(face);
    }
    return m;
}

} // namespace

TEST(QuadSetup, EdgesAreNumberedByTheirEndsAndLinked)
{
    MeshQuad m = Fill({vec2(0.f, 0.f), vec2(2.f, 0.f), vec2(2.f, 2.f), vec2(0.f, 2.f)}, {{0, 1, 2}, {0, 2, 3}});
    m.BuildEdges(0, nullptr);
    ASSERT_EQ(m.edges.size(), 5u);
    const std::uint32_t ends[5][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}};
    for (std::uint32_t e = 0; e < 5; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(m.edges[e].v[0], ends[e][0]);
        EXPECT_EQ(m.edges[e].v[1], ends[e][1]);
        EXPECT_EQ(m.edges[e].boundary, e != 1) << "only the diagonal is inner";
        EXPECT_EQ(m.edges[e].level, kQuadNone);
    }
    EXPECT_EQ(m.edges[1].f[0], 0u);
    EXPECT_EQ(m.edges[1].f[1], 1u);
    EXPECT_FLOAT_EQ(m.referenceLength, 2.f);
    ExpectLinked(m);

    // A segment naming the diagonal fixes it, and it counts in the reference length.
    const std::uint32_t segments[] = {2, 0, 5, 1};
    m.BuildEdges(2, segments);
    EXPECT_TRUE(m.edges[1].boundary);
    EXPECT_FLOAT_EQ(m.referenceLength, (8.f + 2.f * std::sqrt(2.f)) / 5.f);
    m.InitFront();
    EXPECT_EQ(m.frontHeap.size(), 5u);
    EXPECT_EQ(m.edges[1].level, 0u);
}

TEST(QuadSetup, PreparationPromotesCornerCutsAndMergesThinPairs)
{
    // A long thin strip of two triangles along the outline: the shared edge 1-3 is long, both
    // triangles are thin and touch the front.
    MeshQuad strip = Fill({vec2(0.f, 0.f), vec2(4.f, 0.f), vec2(4.f, 0.5f), vec2(0.f, 0.5f)}, {{0, 1, 3}, {1, 2, 3}});
    strip.BuildEdges(0, nullptr);
    strip.InitFront();
    const std::uint32_t shared = EdgeOf(strip, 1, 3);
    strip.PrepareFront();
    ASSERT_EQ(strip.faces.size(), 3u);
    EXPECT_TRUE(strip.faces[2].IsQuad());
    EXPECT_FALSE(strip.edges[shared].alive);
    for (std::uint32_t e = 0; e < strip.edges.size(); ++e) {
        if (strip.edges[e].alive) {
            EXPECT_EQ(strip.edges[e].level, kQuadNone) << "the outline has nothing left in front of it";
        }
    }
    ExpectLinked(strip);

    // A fan whose inner edge 1-3 is short and cuts the corner at 2 between two long ones.
    MeshQuad corner = Fill({vec2(0.f, 0.f), vec2(4.f, 0.f), vec2(4.2f, 0.2f), vec2(4.f, 0.4f), vec2(0.f, 4.f)},
                           {{0, 1, 3}, {1, 2, 3}, {0, 3, 4}});
    corner.BuildEdges(0, nullptr);
    corner.InitFront();
    const std::uint32_t cut = EdgeOf(corner, 1, 3);
    ASSERT_FALSE(corner.IsFrontEdge(cut));
    corner.PrepareFront();
    EXPECT_TRUE(corner.edges[cut].boundary);
    EXPECT_EQ(corner.edges[cut].level, 0u);
    EXPECT_NE(corner.edges[cut].heapPos, kQuadNone);
}
