/*
 * Checks how the front, the line of edges between the meshed area and the open triangles, is
 * walked, measured and classified. Each test builds a small mesh, puts edges on the front and
 * compares the answers with values worked out by hand. Navigation tests set the front directly or
 * with BoundaryToFront; classification tests call InitFront, because they read states too.
 * Expected face numbers rely on the fan's order: face k - 1 is (0, k, k + 1), and the last one
 * wraps to vertex 1.
 */
#include "engine/quad/MeshQuad.h"

#include "support/QuadMeshFixture.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Velira;
using quad_test::BoundaryToFront;
using quad_test::EdgeOf;
using quad_test::MakeFan;
using quad_test::MakeMesh;
using quad_test::MakeQuadAndTriangles;

namespace {

// The 3 x 3 grid of unit cells' corners (vertex r * 3 + c at (c, r)), each cell split into two
// triangles along its rising diagonal.
MeshQuad MakeGrid()
{
    std::vector<vec2> points;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            points.emplace_back(static_cast<float>(c), static_cast<float>(r));
    std::vector<std::vector<std::uint32_t>> faces;
    for (std::uint32_t r = 0; r < 2; ++r) {
        for (std::uint32_t c = 0; c < 2; ++c) {
            // The cell's lower left corner: r = 1, c = 1 gives a = 4 and the counter-clockwise
            // triangles (4, 5, 8) and (4, 8, 7).
            const std::uint32_t a = 3 * r + c;
            faces.push_back({a, a + 1, a + 4});
            faces.push_back({a, a + 4, a + 3});
        }
    }
    return MakeMesh(points, faces);
}

} // namespace

TEST(QuadFrontNavigation, FrontTriangleIsTheOpenTriangleInFront)
{
    MeshQuad m = MakeQuadAndTriangles();
    const std::uint32_t e = EdgeOf(m, 0, 3); // quad 0 on one side, triangle 1 on the other
    m.SetFrontLevel(e, 0);
    EXPECT_EQ(m.FrontTriangle(e), 1u);
    m.faces[1].closed = true;
    EXPECT_EQ(m.FrontTriangle(e), kQuadNone) << "a closed triangle counts as meshed";

    // Triangles on both sides: the one the edge runs into its lower end.
    MeshQuad fan = MakeFan(6);
    const std::uint32_t spoke = EdgeOf(fan, 0, 1);
    fan.SetFrontLevel(spoke, 0);
    EXPECT_EQ(fan.FrontTriangle(spoke), 5u) << "triangle (0, 6, 1) runs the spoke from 1 into 0";
}

TEST(QuadFrontNavigation, NextFrontEdgeWalksTheLoopBothWays)
{
    MeshQuad m = MakeFan(5);
    BoundaryToFront(m);
    // A FrontSide pairs an edge with the open triangle it is seen from. Face 0 runs this edge from
    // 1 to 2, so side 1 leaves at 2 into face 1, and side 0 leaves at 1 into face 4.
    const FrontSide s{EdgeOf(m, 1, 2), 0};
    // Side 1 walks with the unmeshed triangles on the left, side 0 the other way.
    EXPECT_EQ(m.NextFrontEdge(s, 1), (FrontSide{EdgeOf(m, 2, 3), 1}));
    EXPECT_EQ(m.NextFrontEdge(s, 0), (FrontSide{EdgeOf(m, 5, 1), 4}));
    FrontSide walk = s;
    for (int step = 0; step < 5; ++step)
        walk = m.NextFrontEdge(walk, 0);
    EXPECT_EQ(walk, s);
}

TEST(QuadFrontNavigation, FrontLoopLengthLimitedAndUnlimited)
{
    struct Case
    {
        const char* name;
        MeshQuad mesh;
        // Without the unlimited flag, loops of three and four are counted, but five already gives
        // kQuadNone.
        std::uint32_t limited, unlimited;
    };
    Case cases[] = {
        {"a loop of three", MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(0.f, 1.f)}, {{0, 1, 2}}), 3, 3},
        {"a loop of four", MakeFan(4), 4, 4},
        {"a loop of five", MakeFan(5), kQuadNone, 5},
        {"the outline of a grid", MakeGrid(), kQuadNone, 8},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoundaryToFront(c.mesh);
        const std::uint32_t e = c.mesh.frontHeap.front();
        EXPECT_EQ(c.mesh.FrontLoopLength(e, false), c.limited);
        EXPECT_EQ(c.mesh.FrontLoopLength(e, true), c.unlimited);
    }
    MeshQuad m = MakeFan(5);
    EXPECT_EQ(m.FrontLoopLength(EdgeOf(m, 1, 2), true), kQuadNone) << "not a front edge";
}

TEST(QuadFrontNavigation, AFrontEdgeWithNoOtherFrontEdgeAtOneEndTurnsTheFrontBack)
{
    // The spoke 0-1 of a hexagon fan is on the front, and no other front edge reaches the center.
    MeshQuad m = MakeFan(6);
    BoundaryToFront(m);
    const std::uint32_t spoke = EdgeOf(m, 0, 1);
    // At the center the walk turns through all six triangles, meets no other front edge and
    // returns to the spoke from face 5. An edge with open triangles on both sides is thus passed
    // twice in one loop.
    m.SetFrontLevel(spoke, 0);
    const FrontSide s{spoke, 0}; // triangle (0, 1, 2) runs the spoke from 0 to 1
    EXPECT_EQ(m.NextFrontEdge(s, 0), (FrontSide{spoke, 5})) << "the same edge, seen from its other face";
    EXPECT_EQ(m.NextFrontEdge(s, 1), (FrontSide{EdgeOf(m, 1, 2), 0}));
    EXPECT_EQ(m.FrontLoopLength(spoke, true), 8u) << "six outline edges and the spoke twice";
}

TEST(QuadFrontNavigation, CountFrontEdgesBetweenTwoFrontVertices)
{
    MeshQuad m = MakeFan(6);
    BoundaryToFront(m);
    // The count follows the part of the loop that contains e. From 1 to 5 the way through 6 has
    // two edges but misses 1-2, so the answer is four. From 6 to 3 the part reaches beyond e at
    // both ends: 6-1, 1-2, 2-3.
    const std::uint32_t e = EdgeOf(m, 1, 2);
    struct Case
    {
        const char* name;
        std::uint32_t a, b;
        bool unlimited;
        std::uint32_t want;
    };
    const Case cases[] = {
        {"the edge's own ends", 1, 2, false, 1},
        {"the ends in the other order", 2, 1, false, 1},
        {"two edges on", 1, 3, false, 2},
        {"behind and ahead of the edge", 6, 3, false, 3},
        {"four edges, limited", 1, 5, false, kQuadNone},
        {"four edges, unlimited", 1, 5, true, 4},
        {"a vertex off the loop", 0, 3, true, kQuadNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t ab[2] = {c.a, c.b};
        EXPECT_EQ(m.CountFrontEdgesBetween(ab, e, c.unlimited), c.want);
    }
    const std::uint32_t ab[2] = {1, 2};
    // Zero here, where an end that is not on the loop gives kQuadNone.
    EXPECT_EQ(m.CountFrontEdgesBetween(ab, EdgeOf(m, 0, 1), false), 0u) << "not a front edge";
}

TEST(QuadFrontClassification, StatesFollowTheFrontAnglesAtBothEnds)
{
    // Outline of a 2 x 2 grid: a right angle at each corner, a straight front at each side's
    // middle. Runs from a corner get bit 2, runs into a corner bit 1.
    MeshQuad m = MakeGrid();
    m.InitFront();
    for (std::uint32_t e = 0; e < m.edges.size(); ++e) {
        SCOPED_TRACE(e);
        const QuadEdge& edge = m.edges[e];
        if (!edge.boundary) {
            EXPECT_EQ(edge.level, kQuadNone);
            EXPECT_EQ(edge.heapPos, kQuadNone);
            continue;
        }
        EXPECT_EQ(edge.level, 0u);
        ASSERT_LT(edge.heapPos, m.frontHeap.size());
        EXPECT_EQ(m.frontHeap[edge.heapPos], e);
        const QuadFace& front = m.faces[m.FrontTriangle(e)];
        // Finds e's slot in the triangle; after two misses it must be slot 2. Side e[j] starts at
        // v[j]: 0-1 is slot 0 of (0, 1, 4) and starts at a corner, state 2, while 0-3 is slot 2 of
        // (0, 4, 3) and runs from 3 into the corner, state 1.
        int j = 0;
        while (j < 2 && front.e[j] != e)
            ++j;
        const std::uint32_t start = front.v[j];
        const bool startIsCorner = start == 0 || start == 2 || start == 6 || start == 8;
        EXPECT_EQ(edge.state, startIsCorner ? 2u : 1u);
    }
    EXPECT_NEAR(m.FrontAngle(EdgeOf(m, 0, 1), EdgeOf(m, 0, 3), true), 1.5707964f, 1e-6f)
        << "the right angle at the corner, across two triangle corners";
    EXPECT_NEAR(m.FrontAngle(EdgeOf(m, 1, 2), EdgeOf(m, 0, 1), true), kQuadPi, 1e-6f);
}

TEST(QuadFrontClassification, AnAngleOfExactlyThreeQuartersOfPiClearsTheBit)
{
    // Triangle with a corner of 135 degrees at vertex 0.
    MeshQuad m = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(-1.f, 1.f)}, {{0, 1, 2}});
    m.InitFront();
    const std::uint32_t from0 = EdgeOf(m, 0, 1), into0 = EdgeOf(m, 2, 0), opposite = EdgeOf(m, 1, 2);
    // The angle must match exactly, or the states below would not test the limit itself. Neither
    // edge gets a bit at vertex 0, so each keeps the one from its other end, while 1-2 has about
    // 27 and 18 degrees at its ends and gets both.
    ASSERT_EQ(m.FrontAngle(from0, into0, true), kQuadThreeQuarterPi);
    EXPECT_EQ(m.edges[from0].state, 1u);
    EXPECT_EQ(m.edges[into0].state, 2u);
    EXPECT_EQ(m.edges[opposite].state, 3u);
    EXPECT_EQ(m.FrontAngle(from0, from0, false), kQuadTwoPi);
    EXPECT_EQ(m.frontHeap.front(), opposite) << "the best state comes out first";
}

TEST(QuadFrontClassification, AnOutlineSplitByTheTriangulationIsStillTheFront)
{
    // The segment 0-1 of the square's outline came back from the triangulation split at 4.
    MeshQuad m;
    for (const vec2& p : {vec2(0.f, 0.f), vec2(2.f, 0.f), vec2(2.f, 2.f), vec2(0.f, 2.f), vec2(1.f, 0.f)}) {
        QuadVertex vertex;
        vertex.pos[0] = p.x;
        vertex.pos[1] = p.y;
        m.AddVertex(vertex);
    }
    const std::uint32_t triangles[3][3] = {{0, 4, 3}, {4, 1, 2}, {4, 2, 3}};
    for (std::uint32_t i = 0; i < 3; ++i) {
        QuadFace face;
        for (int k = 0; k < 3; ++k) {
            face.v[k] = triangles[i][k];
            // The links name face i before it is added, which works because the mesh starts empty
            // and faces are appended in this order.
            m.vertices[triangles[i][k]].AddFace(i);
        }
        m.AddFace(face);
    }
    // Four pairs of vertex ids. No edge 0-1 exists in the triangles, so 0-4 and 4-1 have to join
    // the front in its place.
    const std::uint32_t segments[] = {0, 1, 1, 2, 2, 3, 3, 0};
    m.BuildEdges(4, segments);
    m.InitFront();
    ASSERT_EQ(m.frontHeap.size(), 5u);
    // The straight angle at 4 sets no bit: 0-4 keeps only the 2 from its right angle at 0, and 4-1
    // only the 1 from its right angle at 1.
    for (const auto& [a, b, state] : {std::tuple{0u, 4u, 2u}, {4u, 1u, 1u}, {1u, 2u, 3u}, {2u, 3u, 3u}, {3u, 0u, 3u}}) {
        SCOPED_TRACE(testing::Message() << a << "-" << b);
        const std::uint32_t e = EdgeOf(m, a, b);
        EXPECT_TRUE(m.IsFrontEdge(e));
        EXPECT_EQ(m.edges[e].state, state);
    }
    EXPECT_FALSE(m.IsFrontEdge(EdgeOf(m, 2, 4)));
    EXPECT_FALSE(m.IsFrontEdge(EdgeOf(m, 3, 4)));
    EXPECT_FLOAT_EQ(m.referenceLength, 1.6f) << "the mean of 1, 1, 2, 2 and 2";
}
