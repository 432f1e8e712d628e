/*
 * Checks the cleanup that dissolves inner vertices with only three or four triangles around them,
 * and the splitting of a quad into two triangles. Results are compared as sets of live faces, and
 * ExpectLinked then checks the links between vertices, edges and faces.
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

// Each face becomes a set of its vertex ids, so face numbers and the starting corner do not
// matter. Dead faces stay in m.faces but answer false to both questions and are skipped.
std::set<std::set<std::uint32_t>> LiveFaces(const MeshQuad& m)
{
    std::set<std::set<std::uint32_t>> out;
    for (const QuadFace& f : m.faces) {
        if (f.IsTriangle())
            out.insert({f.v[0], f.v[1], f.v[2]});
        else if (f.IsQuad())
            out.insert({f.v[0], f.v[1], f.v[2], f.v[3]});
    }
    return out;
}

} // namespace

TEST(QuadLowValence, InnerVerticesOfThreeOrFourTrianglesAreDissolved)
{
    MeshQuad three = MakeFan(3);
    ASSERT_TRUE(three.RemoveLowValenceVertex(0));
    EXPECT_FALSE(three.vertices[0].alive);
    EXPECT_EQ(LiveFaces(three), (std::set<std::set<std::uint32_t>>{{1, 2, 3}}));
    ExpectLinked(three);

    // Four triangles around 0; the largest corner of the outer quadrilateral is at 2 (the kite's
    // blunt corner), so the diagonal runs 2-4.
    MeshQuad four = MakeMesh({vec2(0.f, 0.f), vec2(2.f, 0.f), vec2(0.f, 0.5f), vec2(-2.f, 0.f), vec2(0.f, -1.5f)},
                             {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}});
    // The outer corner at 2 measures about 152 degrees, against 106 at 4 and 51 at 1 and 3, so
    // cutting from 2 splits the widest angle.
    ASSERT_TRUE(four.RemoveLowValenceVertex(0));
    EXPECT_FALSE(four.vertices[0].alive);
    EXPECT_EQ(LiveFaces(four), (std::set<std::set<std::uint32_t>>{{1, 2, 4}, {2, 3, 4}}));
    ExpectLinked(four);

    // A square: four equal corners, the first corner of the quad wins.
    MeshQuad square = MakeFan(4);
    ASSERT_TRUE(square.RemoveLowValenceVertex(0));
    EXPECT_EQ(LiveFaces(square), (std::set<std::set<std::uint32_t>>{{1, 2, 3}, {3, 4, 1}}));
    ExpectLinked(square);
}

TEST(QuadLowValence, BoundaryHigherValenceAndQuadVerticesStay)
{
    MeshQuad fan = MakeFan(5);
    EXPECT_FALSE(fan.RemoveLowValenceVertex(0)) << "valence five";
    // Vertex 1 has just three edges, so it is the outline that protects it and not its valence.
    EXPECT_FALSE(fan.RemoveLowValenceVertex(1)) << "on the outline";
    MeshQuad quad = quad_test::MakeQuadAndTriangles();
    EXPECT_FALSE(quad.RemoveLowValenceVertex(0)) << "a quad among its faces";
    const std::size_t faceCount = fan.faces.size();
    EXPECT_FALSE(fan.CleanAroundEdge(EdgeOf(fan, 1, 2)));
    EXPECT_EQ(fan.faces.size(), faceCount);

    // Around the outline edge 1-2 of a four-triangle fan the center goes.
    MeshQuad four = MakeFan(4);
    // The vertex removed is not an end of the edge but the one opposite it in triangle (0, 1, 2).
    EXPECT_TRUE(four.CleanAroundEdge(EdgeOf(four, 1, 2)));
    EXPECT_FALSE(four.vertices[0].alive);
    ExpectLinked(four);
}

TEST(QuadLowValence, SplittingAQuadLeavesTheFrontAlone)
{
    MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f)}, {{0, 1, 2, 3}});
    const std::uint32_t side = EdgeOf(m, 1, 2);
    m.SetFrontLevel(side, 2);
    // Written by hand, so a split that recomputed the state or queued the side again would show up
    // below.
    m.edges[side].state = 1;
    m.SplitQuad(0, 1);
    EXPECT_FALSE(m.faces[0].alive);
    EXPECT_EQ(LiveFaces(m), (std::set<std::set<std::uint32_t>>{{1, 2, 3}, {3, 0, 1}}));
    EXPECT_EQ(m.edges[side].level, 2u);
    EXPECT_EQ(m.edges[side].state, 1u);
    EXPECT_EQ(m.edges[side].heapPos, 0u);
    EXPECT_EQ(m.edges.back().v[0], 1u);
    EXPECT_EQ(m.edges.back().v[1], 3u);
    ExpectLinked(m);
}
