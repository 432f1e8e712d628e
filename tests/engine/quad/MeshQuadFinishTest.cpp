/*
 * Checks the clean-up that runs over a mesh once its quads exist: removing vertices with two
 * edges, replacing pairs of vertices with three edges by one diagonal, collapsing a quad onto one
 * corner, and renumbering the survivors. Each test builds a small mesh, runs one step and compares
 * the live faces, then has ExpectLinked check the records against each other. Steps only mark
 * records dead, so indices taken beforehand stay usable until Compact or Finish renumbers them.
 */
#include "engine/quad/MeshQuad.h"

#include "support/QuadMeshFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace Velira;
using quad_test::EdgeOf;
using quad_test::ExpectLinked;
using quad_test::MakeFan;
using quad_test::MakeMesh;

namespace {

// Compares faces regardless of their index. The corners keep their stored order, so an expected
// face must begin at the same corner as the real one; dead faces drop out because they are neither
// triangle nor quad.
std::set<std::vector<std::uint32_t>> LiveFaceCorners(const MeshQuad& m)
{
    std::set<std::vector<std::uint32_t>> out;
    for (const QuadFace& f : m.faces) {
        if (f.IsTriangle())
            out.insert({f.v[0], f.v[1], f.v[2]});
        else if (f.IsQuad())
            out.insert({f.v[0], f.v[1], f.v[2], f.v[3]});
    }
    return out;
}

// The 3 x 3 corners of a 2 x 2 grid of unit quads, vertex r * 3 + c at (c, r).
MeshQuad MakeQuadGrid()
{
    // Points are laid out row by row, so vertex 4 at (1, 1) is the only one off the outline.
    std::vector<vec2> points;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            points.emplace_back(static_cast<float>(c), static_cast<float>(r));
    return MakeMesh(points, {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}});
}

} // namespace

TEST(QuadFinishing, AnInnerVertexBetweenTwoQuadsIsRemoved)
{
    // Vertex 0 joins the quads (0, 1, 2, 3) and (0, 3, 4, 1) by its only two edges.
    MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(0.f, 1.f), vec2(-1.f, 0.f), vec2(0.f, -1.f), vec2(1.f, 0.f)},
                          {{0, 1, 2, 3}, {0, 3, 4, 1}});
    // The two quads share the edges 0-1 and 0-3. The merged face is the first quad with 0 replaced
    // by 4, the far corner of the second: (0, 1, 2, 3) becomes (4, 1, 2, 3).
    ASSERT_TRUE(m.RemoveValenceTwoVertices());
    EXPECT_FALSE(m.vertices[0].alive);
    EXPECT_EQ(LiveFaceCorners(m), (std::set<std::vector<std::uint32_t>>{{4, 1, 2, 3}}));
    ExpectLinked(m);
    // The result reports whether something was removed, so a second pass over the cleaned mesh
    // answers false.
    EXPECT_FALSE(m.RemoveValenceTwoVertices());

    // Next to a triangle, or on the outline, a vertex of valence two stays.
    MeshQuad mixed =
        MakeMesh({vec2(-0.3f, 0.f), vec2(0.f, 1.f), vec2(-1.f, 0.f), vec2(0.f, -1.f)}, {{0, 1, 2, 3}, {0, 3, 1}});
    // Makes sure that the refusal below is due to the neighbouring triangle and not to a vertex
    // with a different number of edges.
    ASSERT_EQ(mixed.vertices[0].edges.size(), 2u);
    EXPECT_FALSE(mixed.RemoveValenceTwoVertices());
    MeshQuad single = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f)}, {{0, 1, 2, 3}});
    EXPECT_FALSE(single.RemoveValenceTwoVertices());
}

TEST(QuadFinishing, TwoValenceThreeVerticesGiveWayToOneDiagonal)
{
    // A = 0 and B = 1 in the middle of a hexagon of four quads.
    MeshQuad m = MakeMesh({vec2(-0.5f, 0.f), vec2(0.5f, 0.f), vec2(-1.f, 1.f), vec2(1.f, 1.f), vec2(-1.f, -1.f),
                           vec2(1.f, -1.f), vec2(-2.f, 0.f), vec2(2.f, 0.f)},
                          {{0, 1, 3, 2}, {1, 0, 4, 5}, {0, 2, 6, 4}, {1, 5, 7, 3}});
    // The edge between the pair is reused as the new diagonal, so its index is taken while its
    // ends are still 0 and 1.
    const std::uint32_t b = EdgeOf(m, 0, 1);
    ASSERT_TRUE(m.CleanupValenceThreePairs());
    EXPECT_FALSE(m.vertices[0].alive);
    EXPECT_FALSE(m.vertices[1].alive);
    // Equal valences and lengths: b joins the second pair, 4 and 3.
    EXPECT_EQ(m.edges[b].v[0], 3u);
    EXPECT_EQ(m.edges[b].v[1], 4u);
    // Four quads become two. The ones beside the old edge vanish; in (0, 2, 6, 4) vertex 0 gives
    // way to 3, and in (1, 5, 7, 3) vertex 1 gives way to 4.
    EXPECT_EQ(LiveFaceCorners(m), (std::set<std::vector<std::uint32_t>>{{3, 2, 6, 4}, {4, 5, 7, 3}}));
    ExpectLinked(m);
}

TEST(QuadFinishing, CollapsingAQuadKeepsItsBoundaryCorner)
{
    MeshQuad m = MakeQuadGrid();
    EXPECT_FALSE(m.CollapseQuadAtCorner(0, 1)) << "corners 1 and 3 both lie on the outline";
    // Quad 0 is (0, 1, 4, 3), so corner 0 pairs vertex 0 on the outline with the inner vertex 4.
    // One of the pair is free to move, and the outline keeps its shape because that one is merged
    // away.
    ASSERT_TRUE(m.CollapseQuadAtCorner(0, 0));
    EXPECT_FALSE(m.faces[0].alive);
    EXPECT_FALSE(m.vertices[4].alive);
    EXPECT_EQ(m.Position(0), vec2(0.f, 0.f)) << "the outline corner keeps its place";
    // Edge 4-5 has become 0-5, and 4-7 has become 0-7.
    EXPECT_NE(m.FindEdge(0, 5), kQuadNone) << "the merged corner's edges moved to the survivor";
    EXPECT_NE(m.FindEdge(0, 7), kQuadNone);
    ExpectLinked(m);

    // The corner pattern that qualifies: valence 3 opposite a straight corner.
    MeshQuad grid = MakeQuadGrid();
    EXPECT_FALSE(grid.CleanupQuadCorners()) << "corners of valence 2 and 4 and right angles only";
}

TEST(QuadFinishing, CompactionRenumbersWhatIsLeft)
{
    MeshQuad m = MakeFan(3);
    // The hub has three spokes; taking it out leaves one triangle on 1, 2, 3, with dead records in
    // front of and between the live ones for Compact to close up.
    ASSERT_TRUE(m.RemoveLowValenceVertex(0));
    m.Compact();
    ASSERT_EQ(m.vertices.size(), 3u);
    ASSERT_EQ(m.edges.size(), 3u);
    ASSERT_EQ(m.faces.size(), 1u);
    EXPECT_EQ(m.Position(0), vec2(1.f, 0.f)) << "vertex 1 became vertex 0";
    // Compared as a set, because the corner at which the remaining triangle starts doesn't matter
    // here.
    EXPECT_EQ(std::set<std::uint32_t>(m.faces[0].v, m.faces[0].v + 3), (std::set<std::uint32_t>{0, 1, 2}));
    ExpectLinked(m);

    // Without dead records nothing moves.
    MeshQuad grid = MakeQuadGrid();
    const MeshQuad before = grid;
    grid.Compact();
    ASSERT_EQ(grid.faces.size(), before.faces.size());
    for (std::size_t f = 0; f < grid.faces.size(); ++f) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(grid.faces[f].v[k], before.faces[f].v[k]);
            EXPECT_EQ(grid.faces[f].e[k], before.faces[f].e[k]);
        }
    }
    EXPECT_EQ(grid.edges.size(), before.edges.size());

    // The whole finish leaves every record alive and linked.
    MeshQuad finished = MakeQuadGrid();
    // Finish has to end with a compaction, as the loops below accept no dead vertex or face in the
    // arrays.
    finished.Finish();
    for (const QuadVertex& v : finished.vertices)
        EXPECT_TRUE(v.alive);
    for (const QuadFace& f : finished.faces)
        EXPECT_TRUE(f.IsQuad() || f.IsTriangle());
    ExpectLinked(finished);
}
