#include "engine/quad/MeshQuad.h"

#include "support/QuadMeshFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using quad_test::EdgeOf;
using quad_test::ExpectLinked;
using quad_test::MakeMesh;

namespace {

// The long front edge a = 0-1 (length 2) with the quad (0, 3, 4, 1) behind it, and the short front
// edge b = 0-2 ending at z = 2; the corner triangle (0, 1, 2) lies in front of both.
MeshQuad MakeLongAndShort(const vec2& z)
{
    MeshQuad m =
        MakeMesh({vec2(0.f, 0.f), vec2(2.f, 0.f), z, vec2(0.f, -1.f), vec2(2.f, -1.f)}, {{0, 1, 2}, {0, 3, 4, 1}});
    for (const auto& [x, y] : {std::pair{0u, 1u}, {0u, 2u}, {1u, 2u}})
        m.SetFrontLevel(EdgeOf(m, x, y), 1);
    return m;
}

// Every vertex added after `from` lists exactly three edges and three faces.
void ExpectThreeEdgesAndFaces(const MeshQuad& m, std::uint32_t from)
{
    for (std::uint32_t v = from; v < m.vertices.size(); ++v) {
        EXPECT_EQ(m.vertices[v].edges.size(), 3u) << "vertex " << v;
        EXPECT_EQ(m.vertices[v].faces.size(), 3u) << "vertex " << v;
    }
}

} // namespace

TEST(QuadTransitions, ASeamTransitionStepsFromTheLongEdgeToTheShortOne)
{
    // b meets a at about 12 degrees and is half as long.
    MeshQuad m = MakeLongAndShort(vec2(0.95f, 0.2f));
    const std::uint32_t a = EdgeOf(m, 0, 1), b = EdgeOf(m, 0, 2);
    const auto V = static_cast<std::uint32_t>(m.vertices.size());
    ASSERT_TRUE(m.TryTransitionSeam(a, b));
    EXPECT_EQ(m.Position(V), vec2(1.f, 0.f)) << "the new vertex halves the long edge";
    const std::uint32_t front = m.FindEdge(2, V);
    ASSERT_NE(front, kQuadNone);
    EXPECT_TRUE(m.IsFrontEdge(front));
    EXPECT_EQ(m.edges[front].level, 1u) << "the short edge's level";
    EXPECT_NE(m.edges[front].heapPos, kQuadNone);
    EXPECT_FALSE(m.IsFrontEdge(b)) << "the short edge is inside the quads now";
    EXPECT_EQ(m.edges[a].v[0], 1u);
    EXPECT_EQ(m.edges[a].v[1], V) << "the long edge keeps its far half";
    EXPECT_TRUE(m.faces.back().IsQuad());
    EXPECT_TRUE(m.faces[0].IsTriangle()) << "the corner triangle shrinks to (V, 1, 2)";
    ExpectLinked(m);
    ExpectThreeEdgesAndFaces(m, V);
}

TEST(QuadTransitions, ASplitTransitionTurnsTheQuadBehindIntoTwo)
{
    MeshQuad m = MakeLongAndShort(vec2(0.f, 1.f));
    const std::uint32_t a = EdgeOf(m, 0, 1), b = EdgeOf(m, 0, 2);
    const auto M1 = static_cast<std::uint32_t>(m.vertices.size());
    ASSERT_TRUE(m.TryTransitionSplit(a, b));
    const std::uint32_t M2 = M1 + 1;
    EXPECT_EQ(m.Position(M1), vec2(1.f, 0.f));
    EXPECT_EQ(m.Position(M2), vec2(1.f, -0.5f)) << "the middle of the quad's diagonal from the shared vertex";
    std::uint32_t quadsAtM2 = 0;
    for (std::uint32_t f : m.vertices[M2].faces)
        quadsAtM2 += m.faces[f].IsQuad() ? 1 : 0;
    EXPECT_EQ(quadsAtM2, 3u);
    const std::uint32_t front = m.FindEdge(2, M1);
    ASSERT_NE(front, kQuadNone);
    EXPECT_TRUE(m.IsFrontEdge(front));
    EXPECT_FALSE(m.IsFrontEdge(b));
    ExpectLinked(m);
    ExpectThreeEdgesAndFaces(m, M1);
}

TEST(QuadTransitions, AStraightAngleBehindTheLongEdgeRefusesTheTransition)
{
    // The quad behind a has a straight corner at the shared vertex (the seam case) and next to it
    // (the split case): nothing is split.
    struct Case
    {
        const char* name;
        std::vector<vec2> points;
        bool seam;
    };
    const Case cases[] = {
        {"seam", {vec2(0.f, 0.f), vec2(2.f, 0.f), vec2(0.95f, 0.2f), vec2(-1.f, 0.f), vec2(2.f, -1.f)}, true},
        {"split", {vec2(0.f, 0.f), vec2(2.f, 0.f), vec2(0.f, 1.f), vec2(0.f, -1.f), vec2(0.f, -2.f)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshQuad m = MakeMesh(c.points, {{0, 1, 2}, {0, 3, 4, 1}});
        for (const auto& [x, y] : {std::pair{0u, 1u}, {0u, 2u}, {1u, 2u}})
            m.SetFrontLevel(EdgeOf(m, x, y), 1);
        const std::uint32_t a = EdgeOf(m, 0, 1), b = EdgeOf(m, 0, 2);
        const std::size_t vertexCount = m.vertices.size();
        if (c.seam)
            EXPECT_FALSE(m.TryTransitionSeam(a, b));
        else
            EXPECT_FALSE(m.TryTransitionSplit(a, b));
        EXPECT_EQ(m.vertices.size(), vertexCount);
        EXPECT_TRUE(m.IsFrontEdge(b));
        ExpectLinked(m);
    }
}
