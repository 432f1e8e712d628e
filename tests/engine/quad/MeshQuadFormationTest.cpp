/*
 * Checks the operations that rebuild faces: FormQuad and MakeTriangle replace everything inside a
 * closed loop of edges by one face, and SplitEdge puts a vertex on an inner edge. New faces are
 * appended and the swallowed records are only marked dead, so older indices stay valid throughout
 * a test. Refused calls are tested by comparing a snapshot from before with one from after, since
 * they must leave the mesh untouched. A quad, a closed triangle or a fixed edge inside the loop
 * causes such a refusal.
 */
#include "engine/quad/MeshQuad.h"

#include "support/QuadMeshFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

using namespace Velira;
using quad_test::EdgeOf;
using quad_test::ExpectLinked;
using quad_test::MakeFan;
using quad_test::MakeMesh;

namespace {

// Everything FormQuad may change, to show that a refusal changes nothing.
std::vector<std::uint32_t> Snapshot(const MeshQuad& m)
{
    // Starts with the number of faces, so that an appended face shows up.
    std::vector<std::uint32_t> s{static_cast<std::uint32_t>(m.faces.size())};
    for (const QuadFace& f : m.faces) {
        s.insert(s.end(), std::begin(f.v), std::end(f.v));
        s.insert(s.end(), std::begin(f.e), std::end(f.e));
        s.push_back(f.alive);
    }
    for (const QuadEdge& e : m.edges)
        s.insert(s.end(), {e.f[0], e.f[1], e.alive, e.level, e.state});
    for (const QuadVertex& v : m.vertices) {
        s.push_back(v.alive);
        s.insert(s.end(), v.faces.begin(), v.faces.end());
        // Separates the two sets: without it, faces {1} with edges {2, 3} would look the same as
        // faces {1, 2} with edges {3}.
        s.push_back(kQuadNone);
        s.insert(s.end(), v.edges.begin(), v.edges.end());
    }
    return s;
}

// The diagonal 0-2 is the only inner edge, and each of the two triangles has it as a side.
MeshQuad MakeSquare()
{
    return MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f)}, {{0, 1, 2}, {0, 2, 3}});
}

} // namespace

TEST(QuadFormation, TwoTrianglesBecomeOneQuad)
{
    MeshQuad m = MakeSquare();
    // Successive edges share a corner and run counter-clockwise. Corner j of the quad is the one
    // shared by edge j and the edge before it, so 3-0 and 0-1 give corner 0.
    const std::uint32_t loop[4] = {EdgeOf(m, 0, 1), EdgeOf(m, 1, 2), EdgeOf(m, 2, 3), EdgeOf(m, 3, 0)};
    const std::uint32_t diagonal = EdgeOf(m, 0, 2);
    const std::uint32_t g = m.FormQuad(loop);
    ASSERT_EQ(g, 2u) << "appended after the two triangles";
    const QuadFace& quad = m.faces[g];
    ASSERT_TRUE(quad.IsQuad());
    for (std::uint32_t j = 0; j < 4; ++j) {
        EXPECT_EQ(quad.v[j], j);
        EXPECT_EQ(quad.e[j], loop[j]);
        // The corners must forget the two dead triangles, or walks around them would still reach
        // those faces.
        EXPECT_EQ(m.vertices[j].faces, std::set<std::uint32_t>{g});
        EXPECT_TRUE(m.vertices[j].alive);
        EXPECT_EQ(m.edges[loop[j]].f[0], g);
        EXPECT_EQ(m.edges[loop[j]].f[1], kQuadNone);
    }
    EXPECT_FALSE(m.faces[0].alive);
    EXPECT_FALSE(m.faces[1].alive);
    EXPECT_FALSE(m.edges[diagonal].alive);
    // A dead edge also has to leave the sets of its surviving ends, since their size is used as
    // the valence.
    EXPECT_EQ(m.vertices[0].edges.count(diagonal), 0u);
    EXPECT_EQ(m.vertices[2].edges.count(diagonal), 0u);
    EXPECT_NEAR(m.CornerAngle(g, 0), 1.5707964f, 1e-6f) << "counter-clockwise like its neighbours";
    ExpectLinked(m);

    // The same loop again: the quad that is there already, nothing changes.
    const std::vector<std::uint32_t> before = Snapshot(m);
    // Repeating a call is harmless: the existing quad is recognised by its four edges, and no
    // second face is appended.
    EXPECT_EQ(m.FormQuad(loop), g);
    EXPECT_EQ(Snapshot(m), before);
}

TEST(QuadFormation, AnInteriorVertexInsideTheLoopIsRemoved)
{
    MeshQuad m = MakeFan(4);
    // The loop is the rim of the fan, so the hub 0 and its four spokes lie inside and have to go
    // together with the four triangles.
    const std::uint32_t loop[4] = {EdgeOf(m, 1, 2), EdgeOf(m, 2, 3), EdgeOf(m, 3, 4), EdgeOf(m, 4, 1)};
    const std::uint32_t g = m.FormQuad(loop);
    ASSERT_EQ(g, 4u);
    EXPECT_FALSE(m.vertices[0].alive);
    for (std::uint32_t k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        // The unchecked search is needed because the hub is dead by now; FindEdge would answer
        // kQuadNone, which is no index into the edges.
        const std::uint32_t spoke = m.FindEdgeUnchecked(0, k);
        EXPECT_FALSE(m.edges[spoke].alive);
        EXPECT_EQ(m.vertices[k].edges.count(spoke), 0u);
        // Each rim vertex had two rim edges and a spoke, and only the rim edges are left.
        EXPECT_EQ(m.vertices[k].edges.size(), 2u);
        EXPECT_EQ(m.vertices[k].faces, std::set<std::uint32_t>{g});
        EXPECT_FALSE(m.faces[k - 1].alive);
        EXPECT_EQ(m.faces[g].v[k - 1], k);
    }
    ExpectLinked(m);
}

TEST(QuadFormation, LoopsAroundAQuadAClosedTriangleOrAFixedEdgeAreRefused)
{
    // Unit square with vertex 4 inside: quad (0, 1, 2, 4) and triangles (0, 4, 3), (4, 2, 3).
    auto withQuad = [] {
        return MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f), vec2(0.4f, 0.6f)},
                        {{0, 1, 2, 4}, {0, 4, 3}, {4, 2, 3}});
    };
    struct Case
    {
        const char* name;
        MeshQuad mesh;
        bool closeFirst, fixDiagonal;
    };
    Case cases[] = {
        {"a quad inside", withQuad(), false, false},
        {"a closed triangle inside", MakeSquare(), true, false},
        {"a fixed edge inside", MakeSquare(), false, true},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshQuad& m = c.mesh;
        // Face 1 is the triangle (0, 2, 3) at the top edge where the loop starts, so the closed
        // triangle is the first one met.
        if (c.closeFirst)
            m.faces[1].closed = true;
        // The boundary flag marks an edge as fixed even when it has a face on both sides, as this
        // diagonal has.
        if (c.fixDiagonal)
            m.edges[EdgeOf(m, 0, 2)].boundary = true;
        // Starting at the top edge, so that the first inner face is a triangle in every case.
        const std::uint32_t loop[4] = {EdgeOf(m, 2, 3), EdgeOf(m, 3, 0), EdgeOf(m, 0, 1), EdgeOf(m, 1, 2)};
        const std::vector<std::uint32_t> before = Snapshot(m);
        EXPECT_EQ(m.FormQuad(loop), kQuadNone);
        EXPECT_EQ(Snapshot(m), before);
    }
}

TEST(QuadFormation, ThreeEdgesAroundAFanBecomeOneTriangle)
{
    MeshQuad m = MakeFan(3);
    // The rim of the three-spoke fan. The new triangle follows the three old ones as face 3 and
    // begins at vertex 1, where edges 3-1 and 1-2 meet.
    const std::uint32_t loop[3] = {EdgeOf(m, 1, 2), EdgeOf(m, 2, 3), EdgeOf(m, 3, 1)};
    const std::uint32_t t = m.MakeTriangle(loop);
    ASSERT_EQ(t, 3u);
    EXPECT_TRUE(m.faces[t].IsTriangle());
    EXPECT_FALSE(m.faces[t].closed);
    EXPECT_EQ(m.faces[t].v[0], 1u);
    EXPECT_EQ(m.faces[t].v[1], 2u);
    EXPECT_EQ(m.faces[t].v[2], 3u);
    EXPECT_FALSE(m.vertices[0].alive);
    for (std::uint32_t k = 0; k < 3; ++k) {
        EXPECT_FALSE(m.faces[k].alive);
        EXPECT_FALSE(m.edges[m.FindEdgeUnchecked(0, k + 1)].alive);
    }
    ExpectLinked(m);

    // The edges of a triangle that is there: that triangle, nothing changed.
    const std::vector<std::uint32_t> before = Snapshot(m);
    // The loop already bounds one triangle, so its index is returned and nothing is appended.
    EXPECT_EQ(m.MakeTriangle(loop), t);
    EXPECT_EQ(Snapshot(m), before);

    // A fixed edge or a closed triangle inside refuses.
    for (bool fixSpoke : {true, false}) {
        SCOPED_TRACE(fixSpoke ? "a fixed spoke" : "a closed triangle");
        // A fresh fan for each cause, so that only one obstacle is present and the refusal can be
        // put down to it.
        MeshQuad n = MakeFan(3);
        if (fixSpoke)
            n.edges[EdgeOf(n, 0, 2)].boundary = true;
        else
            n.faces[2].closed = true;
        const std::uint32_t around[3] = {EdgeOf(n, 1, 2), EdgeOf(n, 2, 3), EdgeOf(n, 3, 1)};
        const std::vector<std::uint32_t> untouched = Snapshot(n);
        EXPECT_EQ(n.MakeTriangle(around), kQuadNone);
        EXPECT_EQ(Snapshot(n), untouched);
    }
}

TEST(QuadEdgeSplit, AnInnerEdgeBecomesFourTrianglesAroundANewVertex)
{
    // Square of triangles (0, 1, 2) and (0, 2, 3): in face 0 the diagonal runs 2 -> 0 after the
    // apex r = 1, and s = 3 is the apex of face 1.
    struct Case
    {
        // Picks which of the four edges at the new vertex is returned: the one leading to v.
        // Vertex 7 isn't in the mesh, so the split still takes place but the answer is kQuadNone.
        std::uint32_t v;
        std::uint32_t otherEnd; // the answer's other end; none for no answer
    };
    const Case cases[] = {{1, 1}, {3, 3}, {2, 2}, {0, 0}, {7, kQuadNone}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        MeshQuad m = MakeSquare();
        const std::uint32_t diagonal = EdgeOf(m, 0, 2);
        const std::uint32_t valence0 = static_cast<std::uint32_t>(m.vertices[0].edges.size());
        const float middle[2] = {0.5f, 0.5f};
        const std::uint32_t answer = m.SplitEdge(c.v, diagonal, middle);
        // The square starts with 4 vertices, 2 faces and 5 edges. The split adds one vertex, two
        // faces and three edges, the old diagonal being kept as the fourth edge at the new vertex.
        ASSERT_EQ(m.vertices.size(), 5u);
        ASSERT_EQ(m.faces.size(), 4u);
        ASSERT_EQ(m.edges.size(), 8u);
        const QuadVertex& added = m.vertices[4];
        EXPECT_EQ(added.pos[0], 0.5f);
        EXPECT_EQ(added.edges.size(), 4u);
        // The two old triangles are reshaped in place and keep the indices 0 and 1; only their
        // other halves are appended.
        EXPECT_EQ(added.faces, (std::set<std::uint32_t>{0, 1, 2, 3}));
        EXPECT_EQ(m.vertices[1].edges.size(), 3u);
        EXPECT_EQ(m.vertices[3].edges.size(), 3u);
        EXPECT_EQ(m.vertices[1].faces.size(), 2u);
        // Vertex 0 loses the diagonal but gains the edge to the new vertex, so it stays at three.
        EXPECT_EQ(m.vertices[0].edges.size(), valence0) << "the end that loses the edge keeps its valence";
        EXPECT_EQ(m.edges[diagonal].v[0], 2u) << "the split edge now joins 2 and the new vertex";
        EXPECT_EQ(m.edges[diagonal].v[1], 4u);
        if (c.otherEnd == kQuadNone) {
            EXPECT_EQ(answer, kQuadNone);
        } else {
            ASSERT_NE(answer, kQuadNone);
            EXPECT_EQ(m.edges[answer].OtherVertex(4), c.otherEnd);
        }
        ExpectLinked(m);
    }
}

TEST(QuadEdgeSplit, OutlineFixedAndQuadEdgesAreRefused)
{
    const float middle[2] = {0.5f, 0.f};
    MeshQuad m = MakeSquare();
    // One snapshot covers both refusals below, as setting the boundary flag between them isn't
    // part of it.
    const std::vector<std::uint32_t> before = Snapshot(m);
    EXPECT_EQ(m.SplitEdge(2, EdgeOf(m, 0, 1), middle), kQuadNone) << "an outline edge";
    m.edges[EdgeOf(m, 0, 2)].boundary = true;
    EXPECT_EQ(m.SplitEdge(1, EdgeOf(m, 0, 2), middle), kQuadNone) << "a fixed edge";
    EXPECT_EQ(Snapshot(m), before);

    MeshQuad q = quad_test::MakeQuadAndTriangles();
    const std::vector<std::uint32_t> untouched = Snapshot(q);
    // Splitting needs a triangle on both sides. Edge 0-3 has the quad on one side, even though the
    // other side would qualify.
    EXPECT_EQ(q.SplitEdge(4, EdgeOf(q, 0, 3), middle), kQuadNone) << "a quad beside it";
    EXPECT_EQ(Snapshot(q), untouched);
}
