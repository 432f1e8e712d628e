/*
 * Covers sewing two front edges together at a sharp corner and the vertex merge behind it. Seam
 * folds one edge onto the other, so that the quads behind them become neighbours and the triangles
 * between them vanish; MoveVertex hands all links of one vertex to another.
 */
#include "engine/quad/MeshQuad.h"

#include "support/QuadMeshFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using quad_test::EdgeOf;
using quad_test::ExpectLinked;
using quad_test::MakeFan;
using quad_test::MakeMesh;

namespace {

// The front edges a = 0-1 and b = 0-2 meet at 0 at a sharp angle, with a quad behind each and the
// triangles (0, 1, 2), (1, 3, 2), (3, 7, 2) and (1, 5, 3) in front of them.
MeshQuad MakeSharpCorner()
{
    // The corner at 0 is about 11 degrees wide (0.4 up over 2 across). The six edges set below
    // form one closed front around the four triangles.
    MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(2.f, 0.f), vec2(2.f, 0.4f), vec2(3.f, 0.2f), vec2(0.f, -1.f),
                           vec2(2.f, -1.f), vec2(0.f, 1.f), vec2(2.f, 1.4f)},
                          {{0, 1, 2}, {1, 3, 2}, {0, 4, 5, 1}, {0, 2, 7, 6}, {3, 7, 2}, {1, 5, 3}});
    for (const auto& [x, y] : {std::pair{0u, 1u}, {1u, 5u}, {5u, 3u}, {3u, 7u}, {7u, 2u}, {2u, 0u}})
        m.SetFrontLevel(EdgeOf(m, x, y), 1);
    return m;
}

} // namespace

TEST(QuadSeams, TwoFrontEdgesAtASharpCornerAreSewnTogether)
{
    MeshQuad m = MakeSharpCorner();
    const std::uint32_t a = EdgeOf(m, 0, 1), b = EdgeOf(m, 0, 2);
    // Taking a off the front also clears its level, which Seam's caller is expected to have kept,
    // so it is written back.
    m.RemoveFromFront(a); // the main step took a off the front
    m.edges[a].level = 1;
    const std::size_t edgeCount = m.edges.size();
    ASSERT_TRUE(m.Seam(a, b));
    EXPECT_EQ(m.edges.size(), edgeCount) << "the edge 1-2 was there: no swap, no new edge";
    EXPECT_FALSE(m.vertices[2].alive) << "2 is merged into 1";
    EXPECT_FALSE(m.edges[b].alive);
    EXPECT_FALSE(m.IsFrontEdge(a)) << "quads on both sides now";
    EXPECT_TRUE(m.faces[m.edges[a].f[0]].IsQuad());
    EXPECT_TRUE(m.faces[m.edges[a].f[1]].IsQuad());
    EXPECT_NE(m.FindEdge(1, 7), kQuadNone) << "2's edges moved to 1";
    ExpectLinked(m);
    for (std::uint32_t e : m.vertices[1].edges) {
        if (m.IsFrontEdge(e)) {
            // A copy, because UpdateFrontState overwrites the edge. If Seam had left an old state
            // behind, the recomputed one would differ.
            const QuadEdge before = m.edges[e];
            m.UpdateFrontState(e);
            EXPECT_EQ(m.edges[e].state, before.state) << "states at the merged vertex are fresh";
        }
    }
}

TEST(QuadSeams, MoveVertexHandsEveryLinkOver)
{
    MeshQuad m = MakeFan(5);
    // The fan uses vertices 0 to 5, so the spare one gets index 6 and starts without links.
    QuadVertex spare;
    m.AddVertex(spare);
    m.MoveVertex(0, 6);
    EXPECT_FALSE(m.vertices[0].alive);
    EXPECT_TRUE(m.vertices[6].alive);
    EXPECT_EQ(m.Position(6), vec2(0.f, 0.f));
    EXPECT_EQ(m.vertices[6].edges.size(), 5u);
    for (std::uint32_t k = 1; k <= 5; ++k)
        EXPECT_NE(m.FindEdge(6, k), kQuadNone);
    ExpectLinked(m);
}
