/*
 * Builds small meshes by hand and checks how the remesher turns the edge shared by two triangles,
 * and how it makes an edge between two given vertices by such swaps. Recovery takes two steps
 * joined by a queue: CollectCrossingEdges walks from ab[0] to ab[1] and fills it, then
 * RecoverEdgeBySwaps takes it and returns the edge, or kQuadNone. CloseTriangleAt reaches the same
 * end from two edges with a common vertex. The walk may itself move a vertex, so a false result
 * does not mean an unchanged mesh.
 */
#include "engine/quad/MeshQuad.h"

#include "support/QuadMeshFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <set>
#include <vector>

using namespace Velira;
using quad_test::BoundaryToFront;
using quad_test::EdgeOf;
using quad_test::ExpectLinked;
using quad_test::MakeFan;
using quad_test::MakeMesh;

namespace {

// As a set, a triangle compares equal whichever corner it starts from, which swaps may change.
// Only three corners are read, so a quad would lose its fourth.
std::set<std::uint32_t> Corners(const QuadFace& face)
{
    return {face.v[0], face.v[1], face.v[2]};
}

// Vertex 0 with the arc vertices 1..5 at 0, 30, ..., 120 degrees: four triangles (0, k, k + 1)
// that open the front at 0 by 120 degrees.
MeshQuad MakeOpenFan()
{
    std::vector<vec2> points{vec2(0.f, 0.f)};
    std::vector<std::vector<std::uint32_t>> faces;
    for (std::uint32_t k = 0; k < 5; ++k) {
        const double a = 3.14159265358979 * k / 6.0;
        points.emplace_back(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)));
        // Arc vertex k has index k + 1, so the last triangle is (0, 4, 5) at k = 3; k = 4 adds
        // only its point.
        if (k < 4)
            faces.push_back({0, k + 1, k + 2});
    }
    return MakeMesh(points, faces);
}

// The segment from 0 = (0, 0) to 5 = (4, 0) runs exactly through the inner vertex 2 = (2, 0).
MeshQuad MakeStripThroughAVertex()
{
    return MakeMesh({vec2(0.f, 0.f), vec2(1.f, -1.f), vec2(2.f, 0.f), vec2(1.f, 1.f), vec2(3.f, -1.f), vec2(4.f, 0.f),
                     vec2(3.f, 1.f)},
                    {{0, 1, 2}, {0, 2, 3}, {2, 1, 4}, {2, 4, 5}, {2, 5, 6}, {2, 6, 3}});
}

} // namespace

TEST(QuadEdgeSwap, TheDiagonalOfAConvexQuadrilateralSwapsBackAndForth)
{
    MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f)}, {{0, 1, 2}, {0, 2, 3}});
    // The index stays valid over both swaps: the edge is rewritten in place, 0-2 to 1-3 and back,
    // with the lower end first.
    const std::uint32_t e = EdgeOf(m, 0, 2);
    ASSERT_TRUE(m.SwapEdge(e));
    EXPECT_EQ(m.edges[e].v[0], 1u);
    EXPECT_EQ(m.edges[e].v[1], 3u);
    ExpectLinked(m);
    ASSERT_TRUE(m.SwapEdge(e));
    EXPECT_EQ(m.edges[e].v[0], 0u);
    EXPECT_EQ(m.edges[e].v[1], 2u);
    const std::set<std::set<std::uint32_t>> faces{Corners(m.faces[0]), Corners(m.faces[1])};
    EXPECT_EQ(faces, (std::set<std::set<std::uint32_t>>{{0, 1, 2}, {0, 2, 3}}));
    ExpectLinked(m);

    // A dart, and a straight corner at one end of the diagonal, keep their diagonal.
    for (const vec2& far : {vec2(0.8f, 0.3f), vec2(-1.f, 0.f)}) {
        MeshQuad n = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), far}, {{0, 1, 2}, {0, 2, 3}});
        const std::uint32_t d = EdgeOf(n, 0, 2);
        EXPECT_FALSE(n.SwapEdge(d));
        EXPECT_EQ(n.edges[d].v[0], 0u);
        EXPECT_EQ(n.edges[d].v[1], 2u);
    }
}

TEST(QuadEdgeRecovery, AnEdgeAcrossAFanIsRecoveredBySwaps)
{
    MeshQuad m = MakeOpenFan();
    BoundaryToFront(m);
    const std::uint32_t ab[2] = {1, 5};
    std::deque<std::uint32_t> queue;
    // The chord 1-5 passes vertex 0 at distances of 0.58, 0.5 and 0.58 along the three spokes,
    // which are 1 long, so it cuts each one between its ends.
    ASSERT_TRUE(m.CollectCrossingEdges(ab, queue));
    EXPECT_EQ(queue, (std::deque<std::uint32_t>{EdgeOf(m, 0, 2), EdgeOf(m, 0, 3), EdgeOf(m, 0, 4)}))
        << "the k - 1 spokes of k triangles, in walking order";
    const std::uint32_t e = m.RecoverEdgeBySwaps(queue, EdgeOf(m, 0, 1), EdgeOf(m, 0, 5), ab);
    ASSERT_NE(e, kQuadNone);
    EXPECT_EQ(m.edges[e].OtherVertex(1), 5u);
    ExpectLinked(m);
}

TEST(QuadEdgeRecovery, CloseTriangleAtLeavesOneTriangleInTheCorner)
{
    MeshQuad m = MakeOpenFan();
    BoundaryToFront(m);
    const std::uint32_t e1 = EdgeOf(m, 0, 1), e2 = EdgeOf(m, 0, 5);
    const std::uint32_t e3 = m.CloseTriangleAt(e1, e2);
    ASSERT_NE(e3, kQuadNone);
    EXPECT_EQ(m.edges[e3].OtherVertex(1), 5u);
    // Four triangles met at vertex 0 before the call; the swaps take the three spokes away from
    // it.
    ASSERT_EQ(m.vertices[0].faces.size(), 1u) << "one triangle at the corner";
    const QuadFace& corner = m.faces[*m.vertices[0].faces.begin()];
    EXPECT_TRUE(corner.IsTriangle());
    EXPECT_EQ(std::set<std::uint32_t>(corner.e, corner.e + 3), (std::set<std::uint32_t>{e1, e2, e3}));
    ExpectLinked(m);

    // Ends that share a triangle already: the walk queues nothing and the existing edge closes.
    MeshQuad t = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(0.f, 1.f)}, {{0, 1, 2}});
    BoundaryToFront(t);
    const std::uint32_t ab[2] = {1, 2};
    std::deque<std::uint32_t> queue;
    EXPECT_TRUE(t.CollectCrossingEdges(ab, queue));
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(t.CloseTriangleAt(EdgeOf(t, 0, 1), EdgeOf(t, 0, 2)), EdgeOf(t, 1, 2));
    EXPECT_EQ(t.faces.size(), 1u) << "the triangle that was there";
}

TEST(QuadEdgeRecovery, AVertexOnTheSegmentIsNudgedAside)
{
    MeshQuad m = MakeStripThroughAVertex();
    const std::uint32_t ab[2] = {0, 5};
    std::deque<std::uint32_t> queue;
    ASSERT_TRUE(m.CollectCrossingEdges(ab, queue));
    EXPECT_EQ(m.vertices[2].pos[0], 2.f);
    EXPECT_FLOAT_EQ(m.vertices[2].pos[1], 0.005f) << "to the left, where it has more room than 0.01 r";
    ASSERT_FALSE(queue.empty());
    // With vertex 2 just above the segment, only its edges to 1 and 4 below are cut; those to 3
    // and 6 lie wholly above.
    for (std::uint32_t e : queue) {
        const QuadEdge& edge = m.edges[e];
        EXPECT_TRUE(
            MeshQuad::SegmentsCrossInside(m.Position(0), m.Position(5), m.Position(edge.v[0]), m.Position(edge.v[1])))
            << "edge " << edge.v[0] << "-" << edge.v[1];
    }
    const std::uint32_t e = m.RecoverEdgeBySwaps(queue, EdgeOf(m, 0, 1), EdgeOf(m, 4, 5), ab);
    ASSERT_NE(e, kQuadNone);
    EXPECT_EQ(m.edges[e].OtherVertex(0), 5u);
    ExpectLinked(m);
}

TEST(QuadEdgeRecovery, AFrontEdgeInTheWayIsPushedAcross)
{
    // The spoke 2-6 of the strip is on the front, and the walk from 3 to 5 passes between its ends.
    MeshQuad m = MakeStripThroughAVertex();
    // The line from (1, 1) to (4, 0) is at y = 0.667 where x = 2, so vertex 2 is below it and
    // vertex 6 above.
    m.vertices[2].pos[1] = 0.2f;
    const std::uint32_t spoke = EdgeOf(m, 2, 6);
    m.SetFrontLevel(spoke, 0);
    const std::uint32_t ab[2] = {3, 5};
    const vec2 d = m.Position(5) - m.Position(3);
    ASSERT_LT(Cross(d, m.Position(2) - m.Position(3)), 0.f);
    std::deque<std::uint32_t> queue;
    EXPECT_FALSE(m.CollectCrossingEdges(ab, queue));
    EXPECT_GT(Cross(d, m.Position(2) - m.Position(3)), 0.f) << "the inner end moved across to the left";
    ExpectLinked(m);
    // The failed walk has moved vertex 2, so whatever it queued belongs to the old positions; the
    // next walk starts with an empty queue.
    queue.clear();
    EXPECT_TRUE(m.CollectCrossingEdges(ab, queue)) << "the next walk passes";
    for (std::uint32_t e : queue)
        EXPECT_NE(e, spoke);

    // The fixed outline and its vertices are never pushed.
    MeshQuad fan = MakeFan(6);
    const std::uint32_t through[2] = {4, 1};
    EXPECT_FALSE(fan.PushVertexAcross(through, vec2(0.f, 1.f), EdgeOf(fan, 1, 2)));
    EXPECT_FALSE(fan.PushVertexAcross(through, vec2(-1.f, 0.f), EdgeOf(fan, 0, 2)))
        << "the end on the right is outline";
    // This push comes last because it moves vertex 0, which the refused calls must find at the
    // center.
    ASSERT_TRUE(fan.PushVertexAcross(through, vec2(0.f, 1.f), EdgeOf(fan, 0, 2)));
    EXPECT_NEAR(fan.vertices[0].pos[1], std::sqrt(0.75f) / 2.f, 1e-3f) << "half way to the end of its range";
}
