#include "engine/quad/MeshQuad.h"

#include "QuadMeshFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

using namespace Velira;
using quad_test::EdgeOf;
using quad_test::MakeFan;
using quad_test::MakeMesh;

namespace {

// Everything FormQuad may change, to show that a refusal changes nothing.
std::vector<std::uint32_t> Snapshot(const MeshQuad& m)
{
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
        s.push_back(kQuadNone);
        s.insert(s.end(), v.edges.begin(), v.edges.end());
    }
    return s;
}

MeshQuad MakeSquare()
{
    return MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f)}, {{0, 1, 2}, {0, 2, 3}});
}

} // namespace

TEST(QuadFormation, TwoTrianglesBecomeOneQuad)
{
    MeshQuad m = MakeSquare();
    const std::uint32_t loop[4] = {EdgeOf(m, 0, 1), EdgeOf(m, 1, 2), EdgeOf(m, 2, 3), EdgeOf(m, 3, 0)};
    const std::uint32_t diagonal = EdgeOf(m, 0, 2);
    const std::uint32_t g = m.FormQuad(loop);
    ASSERT_EQ(g, 2u) << "appended after the two triangles";
    const QuadFace& quad = m.faces[g];
    ASSERT_TRUE(quad.IsQuad());
    for (std::uint32_t j = 0; j < 4; ++j) {
        EXPECT_EQ(quad.v[j], j);
        EXPECT_EQ(quad.e[j], loop[j]);
        EXPECT_EQ(m.vertices[j].faces, std::set<std::uint32_t>{g});
        EXPECT_TRUE(m.vertices[j].alive);
        EXPECT_EQ(m.edges[loop[j]].f[0], g);
        EXPECT_EQ(m.edges[loop[j]].f[1], kQuadNone);
    }
    EXPECT_FALSE(m.faces[0].alive);
    EXPECT_FALSE(m.faces[1].alive);
    EXPECT_FALSE(m.edges[diagonal].alive);
    EXPECT_EQ(m.vertices[0].edges.count(diagonal), 0u);
    EXPECT_EQ(m.vertices[2].edges.count(diagonal), 0u);
    EXPECT_NEAR(m.CornerAngle(g, 0), 1.5707964f, 1e-6f) << "counter-clockwise like its neighbours";

    // The same loop again: the quad that is there already, nothing changes.
    const std::vector<std::uint32_t> before = Snapshot(m);
    EXPECT_EQ(m.FormQuad(loop), g);
    EXPECT_EQ(Snapshot(m), before);
}

TEST(QuadFormation, AnInteriorVertexInsideTheLoopIsRemoved)
{
    MeshQuad m = MakeFan(4);
    const std::uint32_t loop[4] = {EdgeOf(m, 1, 2), EdgeOf(m, 2, 3), EdgeOf(m, 3, 4), EdgeOf(m, 4, 1)};
    const std::uint32_t g = m.FormQuad(loop);
    ASSERT_EQ(g, 4u);
    EXPECT_FALSE(m.vertices[0].alive);
    for (std::uint32_t k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const std::uint32_t spoke = m.FindEdgeUnchecked(0, k);
        EXPECT_FALSE(m.edges[spoke].alive);
        EXPECT_EQ(m.vertices[k].edges.count(spoke), 0u);
        EXPECT_EQ(m.vertices[k].edges.size(), 2u);
        EXPECT_EQ(m.vertices[k].faces, std::set<std::uint32_t>{g});
        EXPECT_FALSE(m.faces[k - 1].alive);
        EXPECT_EQ(m.faces[g].v[k - 1], k);
    }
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
        if (c.closeFirst)
            m.faces[1].closed = true;
        if (c.fixDiagonal)
            m.edges[EdgeOf(m, 0, 2)].boundary = true;
        // Starting at the top edge, so that the first inner face is a triangle in every case.
        const std::uint32_t loop[4] = {EdgeOf(m, 2, 3), EdgeOf(m, 3, 0), EdgeOf(m, 0, 1), EdgeOf(m, 1, 2)};
        const std::vector<std::uint32_t> before = Snapshot(m);
        EXPECT_EQ(m.FormQuad(loop), kQuadNone);
        EXPECT_EQ(Snapshot(m), before);
    }
}
