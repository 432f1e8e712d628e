/*
 * Exercises the two ways the front moves on: a loop of three or four edges is closed at once, or a
 * quad is built on one edge and the front is carried over it. Each test calls InitFront, takes a
 * base edge off the heap and then runs the step. For a quad the order is RecoverTopEdge if the top
 * is unknown, then FormQuad, then UpdateFront.
 */
#include "engine/quad/MeshQuad.h"

#include "support/QuadMeshFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using quad_test::EdgeOf;
using quad_test::ExpectLinked;
using quad_test::MakeMesh;

namespace {

// The remesher's front after InitFront, with e taken off the heap as the main step takes it.
void TakeOffHeap(MeshQuad& m, std::uint32_t e)
{
    // RemoveFromFront clears the level along with the heap entry, so the level is saved and
    // written back. The steps under test still need e to count as a front edge: without a level,
    // FrontLoopLength would return kQuadNone and CloseSmallLoop would refuse.
    const std::uint32_t level = m.edges[e].level;
    m.RemoveFromFront(e);
    m.edges[e].level = level;
}

} // namespace

TEST(QuadSmallLoops, ALoopOfThreeAroundATriangleIsClosed)
{
    MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(0.f, 1.f)}, {{0, 1, 2}});
    m.InitFront();
    const std::uint32_t e = EdgeOf(m, 0, 1);
    TakeOffHeap(m, e);
    // The loop surrounds a single triangle, so closing it marks that face as closed and takes the
    // three edges off the front; no face is added.
    ASSERT_TRUE(m.CloseSmallLoop(e));
    ASSERT_EQ(m.faces.size(), 1u) << "the triangle that was there";
    EXPECT_TRUE(m.faces[0].closed);
    for (const QuadEdge& edge : m.edges)
        EXPECT_EQ(edge.level, kQuadNone);
    EXPECT_TRUE(m.frontHeap.empty());
    EXPECT_FALSE(m.CloseSmallLoop(e)) << "no front any more";
}

TEST(QuadSmallLoops, ALoopOfThreeAroundAHoleStaysOpen)
{
    // A square with a triangular hole: the front around the hole turns clockwise.
    MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(4.f, 0.f), vec2(4.f, 4.f), vec2(0.f, 4.f), vec2(1.f, 1.f),
                           vec2(3.f, 1.f), vec2(2.f, 3.f)},
                          {{0, 1, 5}, {0, 5, 4}, {1, 2, 5}, {5, 2, 6}, {2, 3, 6}, {6, 3, 4}, {3, 0, 4}});
    m.InitFront();
    const std::uint32_t e = EdgeOf(m, 4, 5);
    TakeOffHeap(m, e);
    // Makes sure that the refusal below comes from the way the loop turns and not from its length.
    // Face (0, 5, 4) runs this edge from 5 to 4, so the open triangles lie outside the hole.
    ASSERT_EQ(m.FrontLoopLength(e, false), 3u);
    const std::size_t faceCount = m.faces.size();
    EXPECT_FALSE(m.CloseSmallLoop(e));
    EXPECT_EQ(m.faces.size(), faceCount);
    EXPECT_EQ(m.edges[e].level, 0u);
}

TEST(QuadSmallLoops, ALoopOfFourBecomesAQuadUnlessTwoCornersTurnBack)
{
    struct Case
    {
        const char* name;
        std::vector<vec2> points;
    };
    const Case cases[] = {
        {"convex", {vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f)}},
        {"one reflex corner", {vec2(0.f, 0.f), vec2(2.f, -1.f), vec2(0.5f, 0.f), vec2(2.f, 1.f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshQuad m = MakeMesh(c.points, {{0, 1, 2}, {0, 2, 3}});
        m.InitFront();
        const std::uint32_t e = EdgeOf(m, 0, 1);
        TakeOffHeap(m, e);
        ASSERT_TRUE(m.CloseSmallLoop(e));
        // The quad is appended as face 2, while the two triangles it replaces keep their slots.
        // The diagonal 0-2 was inside the loop and must not be left with a level either.
        ASSERT_EQ(m.faces.size(), 3u);
        EXPECT_TRUE(m.faces[2].IsQuad());
        EXPECT_TRUE(m.frontHeap.empty()) << "nothing is left in front of the four edges";
        for (const QuadEdge& edge : m.edges)
            EXPECT_EQ(edge.level, kQuadNone);
        ExpectLinked(m);
    }

    // A square hole in a square: the four corners of the hole's front turn clockwise.
    MeshQuad hole = MakeMesh({vec2(0.f, 0.f), vec2(3.f, 0.f), vec2(3.f, 3.f), vec2(0.f, 3.f), vec2(1.f, 1.f),
                              vec2(2.f, 1.f), vec2(2.f, 2.f), vec2(1.f, 2.f)},
                             {{0, 1, 5}, {0, 5, 4}, {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}});
    hole.InitFront();
    const std::uint32_t e = EdgeOf(hole, 4, 5);
    TakeOffHeap(hole, e);
    ASSERT_EQ(hole.FrontLoopLength(e, false), 4u);
    EXPECT_FALSE(hole.CloseSmallLoop(e));
    EXPECT_EQ(hole.faces.size(), 8u);
}

TEST(QuadFrontUpdate, TheFrontMovesOverANewQuad)
{
    // Two unit cells side by side, each of two triangles; the quad is built on the bottom edge 0-1
    // of the left cell.
    MeshQuad m =
        MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(2.f, 0.f), vec2(0.f, 1.f), vec2(1.f, 1.f), vec2(2.f, 1.f)},
                 {{0, 1, 4}, {0, 4, 3}, {1, 2, 5}, {1, 5, 4}});
    m.InitFront();
    // Sides of the quad in the order bottom, right, top, left. The top is still unknown and is
    // filled in by RecoverTopEdge.
    std::uint32_t Q[4] = {EdgeOf(m, 0, 1), EdgeOf(m, 1, 4), kQuadNone, EdgeOf(m, 0, 3)};
    TakeOffHeap(m, Q[0]);
    ASSERT_TRUE(m.RecoverTopEdge(Q)) << "3 and 4 share a triangle already";
    EXPECT_EQ(Q[2], EdgeOf(m, 3, 4));
    EXPECT_EQ(m.edges.size(), 9u) << "no edge was made";
    ASSERT_EQ(m.FormQuad(Q), 4u);
    m.UpdateFront(Q);
    // Edge 1-4 still has the open triangle (1, 5, 4) beyond it, so it becomes front at level 1,
    // one above the base edge's 0. The other three lie on the outline with only the quad beside
    // them and drop out.
    EXPECT_EQ(m.edges[Q[1]].level, 1u) << "the inner side joins the front one level on";
    EXPECT_NE(m.edges[Q[1]].heapPos, kQuadNone);
    for (std::uint32_t k : {0, 2, 3}) {
        EXPECT_EQ(m.edges[Q[k]].level, kQuadNone) << "edge " << k << " has nothing in front of it";
        EXPECT_EQ(m.edges[Q[k]].heapPos, kQuadNone);
    }
    m.SmoothAfterQuad();
    ExpectLinked(m);

    // A side that is on the front already keeps its level.
    MeshQuad n =
        MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(2.f, 0.f), vec2(0.f, 1.f), vec2(1.f, 1.f), vec2(2.f, 1.f)},
                 {{0, 1, 4}, {0, 4, 3}, {1, 2, 5}, {1, 5, 4}});
    n.InitFront();
    std::uint32_t R[4] = {EdgeOf(n, 0, 1), EdgeOf(n, 1, 4), EdgeOf(n, 3, 4), EdgeOf(n, 0, 3)};
    // Set before the quad is formed, so UpdateFront finds 1-4 on the front already and must leave
    // it at 0 instead of raising it to 1.
    n.SetFrontLevel(R[1], 0);
    TakeOffHeap(n, R[0]);
    ASSERT_EQ(n.FormQuad(R), 4u);
    n.UpdateFront(R);
    EXPECT_EQ(n.edges[R[1]].level, 0u);
}
