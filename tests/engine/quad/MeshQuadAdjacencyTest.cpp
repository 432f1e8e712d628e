/*
 * Checks how the mesh is walked: which face lies on which side of an edge, which edge follows
 * another around a vertex, and which edge, corner or face several records share. The small meshes
 * are wound counter-clockwise, and the expected sides and turning directions follow from that
 * winding. NextEdgeAround passes through quads, while TurnAroundVertex stops at them; both answer
 * kQuadNone at the outline. The last tests cover the helpers that find a quad's side edges and
 * rotate a face's slots.
 */
#include "engine/quad/MeshQuad.h"

#include "support/FatalErrorBoxes.h"
#include "support/QuadMeshFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace Velira;
using quad_test::EdgeOf;
using quad_test::MakeFan;
using quad_test::MakeMesh;
using quad_test::MakeQuadAndTriangles;

TEST(QuadAdjacency, OutlineEdgeHasItsFaceOnOneSideOnly)
{
    // Triangle (0, 1, 2): the outline edge 0-1 is run from 0 to 1, so it runs into 1.
    MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(0.f, 1.f)}, {{0, 1, 2}});
    // The winding gives an edge its direction per face: FaceInto(v, e) is the face that runs e
    // towards v, FaceOutOf(v, e) the one that runs it away from v. With a single face, one of the
    // two is missing at either end.
    const std::uint32_t e = EdgeOf(m, 0, 1);
    EXPECT_EQ(m.FaceInto(1, e), 0u);
    EXPECT_EQ(m.FaceInto(0, e), kQuadNone);
    EXPECT_EQ(m.FaceOutOf(0, e), 0u);
    EXPECT_EQ(m.FaceOutOf(1, e), kQuadNone);
    EXPECT_EQ(m.FaceAcross(0, 0), kQuadNone) << "nothing lies across the outline";
}

TEST(QuadAdjacency, InteriorEdgeHasItsTwoFacesOnOppositeSides)
{
    // Square 0-1-2-3 split by the diagonal 0-2: face 0 runs it from 2 to 0, face 1 from 0 to 2.
    MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f)}, {{0, 1, 2}, {0, 2, 3}});
    const std::uint32_t d = EdgeOf(m, 0, 2);
    EXPECT_EQ(m.FaceInto(0, d), 0u);
    EXPECT_EQ(m.FaceOutOf(0, d), 1u);
    EXPECT_EQ(m.FaceInto(2, d), 1u);
    EXPECT_EQ(m.FaceOutOf(2, d), 0u);
    // Side i joins corner i to the next corner, so the diagonal is side 2 of face 0 (2 to 0) and
    // side 0 of face 1 (0 to 2).
    EXPECT_EQ(m.FaceAcross(0, 2), 1u);
    EXPECT_EQ(m.FaceAcross(1, 0), 0u);
}

TEST(QuadAdjacency, TurningAroundAVertexVisitsEachEdgeOnce)
{
    for (std::uint32_t n : {3u, 5u, 8u}) {
        SCOPED_TRACE(n);
        MeshQuad m = MakeFan(n);
        const std::uint32_t start = EdgeOf(m, 0, 1);
        std::set<std::uint32_t> seen;
        std::uint32_t e = start;
        // Exactly n steps for n spokes: if the walk is back at the start and has seen the hub's
        // whole edge set, no spoke was visited twice.
        for (std::uint32_t step = 0; step < n; ++step) {
            seen.insert(e);
            e = m.NextEdgeAround(0, e);
            ASSERT_NE(e, kQuadNone);
        }
        EXPECT_EQ(e, start) << "back at the start after one turn";
        EXPECT_EQ(seen, m.vertices[0].edges);
        // Counter-clockwise: from the spoke to 1 the next is the spoke to 2.
        EXPECT_EQ(m.NextEdgeAround(0, start), EdgeOf(m, 0, 2));
    }
}

TEST(QuadAdjacency, TurningAroundAnOutlineVertexEndsAtTheOutline)
{
    // Vertex 0 is a corner of the square, so its edges form an open sequence 0-1, 0-2, 0-3.
    // Starting at 0-1 matters, since the walk only turns counter-clockwise and would miss the
    // edges before its start.
    MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f)}, {{0, 1, 2}, {0, 2, 3}});
    std::uint32_t e = EdgeOf(m, 0, 1);
    e = m.NextEdgeAround(0, e);
    EXPECT_EQ(e, EdgeOf(m, 0, 2));
    e = m.NextEdgeAround(0, e);
    EXPECT_EQ(e, EdgeOf(m, 0, 3));
    EXPECT_EQ(m.NextEdgeAround(0, e), kQuadNone);
}

TEST(QuadAdjacency, NextEdgeAroundPassesThroughAQuadLikeATriangle)
{
    MeshQuad m = MakeQuadAndTriangles();
    EXPECT_EQ(m.NextEdgeAround(0, EdgeOf(m, 0, 1)), EdgeOf(m, 0, 3)) << "the quad's other edge at 0";
    EXPECT_EQ(m.NextEdgeAround(0, EdgeOf(m, 0, 3)), EdgeOf(m, 0, 4));
    EXPECT_EQ(m.NextEdgeAround(0, EdgeOf(m, 0, 5)), EdgeOf(m, 0, 1));
    EXPECT_EQ(m.NextEdgeAround(1, EdgeOf(m, 1, 0)), EdgeOf(m, 1, 5));
}

TEST(QuadAdjacency, CommonVertexFindEdgeAndCommonFace)
{
    MeshQuad m = MakeQuadAndTriangles();
    const std::uint32_t e01 = EdgeOf(m, 0, 1), e12 = EdgeOf(m, 1, 2), e23 = EdgeOf(m, 2, 3), e03 = EdgeOf(m, 0, 3);
    EXPECT_EQ(m.CommonVertex(e01, e12), 1u);
    EXPECT_EQ(m.CommonVertex(e03, e23), 3u);
    EXPECT_EQ(m.CommonVertex(e01, e23), kQuadNone);
    // Both ends are shared in this case, so the answer depends on the order in which the edge
    // stores them.
    EXPECT_EQ(m.CommonVertex(e12, e12), m.edges[e12].v[0]) << "an edge with itself gives its v[0]";

    EXPECT_EQ(m.FindEdge(2, 1), e12);
    EXPECT_EQ(m.FindEdge(2, 5), kQuadNone);
    EXPECT_EQ(m.CommonFace(e01, e12, e23, e03), 0u);
    // Edge 0-4 touches the quad at corner 0 but isn't one of its sides; all four edges have to
    // belong to the same face.
    EXPECT_EQ(m.CommonFace(e01, e12, e23, EdgeOf(m, 0, 4)), kQuadNone);

    // A dead end vertex hides the edge from FindEdge, not from the unchecked scan.
    m.vertices[2].alive = false;
    // The edge itself is still alive here, so the refusal comes from the end vertex alone. Code
    // that has just killed a vertex needs FindEdgeUnchecked to reach its edges.
    EXPECT_EQ(m.FindEdge(1, 2), kQuadNone);
    EXPECT_EQ(m.FindEdgeUnchecked(1, 2), e12);
    m.edges[e12].alive = false;
    EXPECT_EQ(m.FindEdgeUnchecked(1, 2), e12) << "still in the first vertex's set";
    EXPECT_EQ(m.CommonFace(e01, e12, e23, e03), kQuadNone) << "one dead edge is enough";
}

TEST(QuadAdjacency, MissingArgumentsAreConsistencyFailures)
{
    VeliraTest::ExpectFatalErrorBoxes boxes;
    MeshQuad m = MakeFan(4);
    EXPECT_EQ(m.CommonVertex(kQuadNone, 0), kQuadNone);
    EXPECT_EQ(m.FaceAcross(kQuadNone, 0), kQuadNone);
    // Side 3 exists only in a quad; in a triangle that slot holds kQuadNone and must not be used
    // as an edge index.
    EXPECT_EQ(m.FaceAcross(0, 3), kQuadNone) << "a triangle has no side 3";
    EXPECT_GE(boxes.Count(), 3);
}

TEST(QuadTopologyHelpers, TurnAroundVertexStepsThroughTrianglesOnly)
{
    for (std::uint32_t n : {4u, 7u}) {
        SCOPED_TRACE(n);
        MeshQuad m = MakeFan(n);
        // True turns counter-clockwise and false clockwise: from the spoke to 1 the first step
        // leads to the spoke to 2 or to the spoke to n. Either way n steps close the circle.
        for (bool dir : {true, false}) {
            const std::uint32_t start = EdgeOf(m, 0, 1);
            std::uint32_t e = start;
            for (std::uint32_t step = 0; step < n; ++step) {
                e = m.TurnAroundVertex(0, e, dir);
                ASSERT_NE(e, kQuadNone);
            }
            EXPECT_EQ(e, start);
        }
        EXPECT_EQ(m.TurnAroundVertex(0, EdgeOf(m, 0, 1), true), EdgeOf(m, 0, 2));
        EXPECT_EQ(m.TurnAroundVertex(0, EdgeOf(m, 0, 1), false), EdgeOf(m, 0, n));
    }

    MeshQuad q = MakeQuadAndTriangles();
    // NextEdgeAround goes from 0-1 to 0-3 through this same quad, so the two walks can't be
    // swapped for each other near finished quads.
    EXPECT_EQ(q.TurnAroundVertex(0, EdgeOf(q, 0, 1), true), kQuadNone) << "the quad stops the turn";
    EXPECT_EQ(q.TurnAroundVertex(0, EdgeOf(q, 0, 3), true), EdgeOf(q, 0, 4));
    EXPECT_EQ(q.TurnAroundVertex(1, EdgeOf(q, 1, 5), true), kQuadNone) << "no face beyond the outline";
    q.faces[1].closed = true;
    EXPECT_EQ(q.TurnAroundVertex(0, EdgeOf(q, 0, 3), true), EdgeOf(q, 0, 4)) << "closed triangles do not stop it";
}

TEST(QuadTopologyHelpers, FindSideEdgesToTopNeedsSidesToBothEndsOfTheTop)
{
    // Base 0-1 and top 2-3 of a square of two triangles.
    MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f)}, {{0, 1, 2}, {0, 2, 3}});
    // The base is given by its end vertices, and their order fixes the sides: slot 1 receives the
    // edge from base[1] to the top, slot 3 the edge from base[0], and slot 2 the top itself.
    const std::uint32_t base[2] = {0, 1};
    std::uint32_t Q[4] = {77, kQuadNone, kQuadNone, kQuadNone};
    ASSERT_TRUE(m.FindSideEdgesToTop(base, EdgeOf(m, 2, 3), Q));
    EXPECT_EQ(Q[0], 77u) << "the base slot is not written";
    EXPECT_EQ(Q[1], EdgeOf(m, 1, 2));
    EXPECT_EQ(Q[2], EdgeOf(m, 2, 3));
    EXPECT_EQ(Q[3], EdgeOf(m, 0, 3));

    // From 0 and 1 only 2 is reached: both sides would meet at the same end of the top 2-3.
    MeshQuad fan = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(0.5f, 1.f), vec2(0.5f, 2.f), vec2(1.5f, 1.5f)},
                            {{0, 1, 2}, {2, 4, 3}});
    // Distinct numbers in the output slots show that a failed search writes none of them, not even
    // the side it did find.
    std::uint32_t R[4] = {kQuadNone, 5, 6, 7};
    EXPECT_FALSE(fan.FindSideEdgesToTop(base, EdgeOf(fan, 2, 3), R));
    EXPECT_EQ(R[1], 5u);
    EXPECT_EQ(R[2], 6u);
    EXPECT_EQ(R[3], 7u);
}

TEST(QuadTopologyHelpers, RotateFaceMovesSlotIToSlotIPlusShift)
{
    MeshQuad m = MakeQuadAndTriangles();
    const QuadFace quad = m.faces[0];
    // Corners and edges move by the same shift, modulo the number of corners. With shift 1 the old
    // corner 3 wraps to slot 0.
    m.RotateFace(0, 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.faces[0].v[(i + 1) % 4], quad.v[i]);
        EXPECT_EQ(m.faces[0].e[(i + 1) % 4], quad.e[i]);
    }
    EXPECT_EQ(m.faces[0].v[0], quad.v[3]) << "corner 3 moves to slot 0";
    // The shift of 3 adds to the earlier shift of 1, which makes a full turn of the quad and
    // restores its first order.
    m.RotateFace(0, 3);
    EXPECT_EQ(m.faces[0].v[0], quad.v[0]);
    m.RotateFace(0, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m.faces[0].v[i], quad.v[i]) << "a shift of four changes nothing";

    const QuadFace triangle = m.faces[1];
    // A triangle wraps at three, so a shift of 3 already changes nothing, and slot 3 must stay
    // empty whatever the shift.
    m.RotateFace(1, 3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.faces[1].v[i], triangle.v[i]);
        EXPECT_EQ(m.faces[1].e[i], triangle.e[i]);
    }
    // With shift 2, corner 0 moves to slot 2 and edge 1 to slot (1 + 2) % 3 = 0.
    m.RotateFace(1, 2);
    EXPECT_EQ(m.faces[1].v[2], triangle.v[0]);
    EXPECT_EQ(m.faces[1].e[0], triangle.e[1]);
    EXPECT_EQ(m.faces[1].v[3], kQuadNone);
    EXPECT_EQ(m.faces[1].e[3], kQuadNone);
    // Side i still joins corner i and corner i + 1.
    for (int i = 0; i < 3; ++i) {
        const QuadEdge& side = m.edges[m.faces[1].e[i]];
        const std::set<std::uint32_t> ends{side.v[0], side.v[1]};
        EXPECT_EQ(ends, (std::set<std::uint32_t>{m.faces[1].v[i], m.faces[1].v[(i + 1) % 3]}));
    }
}
