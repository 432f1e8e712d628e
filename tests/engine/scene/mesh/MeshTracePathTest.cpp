#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/mesh/TraceMeshPointOnTriangle.h"

#include "SurfaceMeshes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velira;
using namespace SurfaceMeshes;

namespace MeshTracePathTestDetail {

vec3 Position(const Mesh& mesh, const MeshPointOnTriangle& p)
{
    return p.GetPosition(mesh);
}

// Length of the polyline through the points.
float PathLength(const Mesh& mesh, const std::vector<MeshPointOnTriangle>& path)
{
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += Length(Position(mesh, path[i]) - Position(mesh, path[i - 1]));
    return length;
}

// A mesh edge (a, b) has two triangles unless it is on the boundary.
bool IsBoundaryEdge(const Mesh& mesh, std::uint32_t a, std::uint32_t b)
{
    ElementInfo info;
    return mesh.edgeTable.Find(a, b, info) && mesh.edgeTriangles[static_cast<std::size_t>(info.value)].size() == 1;
}

} // namespace MeshTracePathTestDetail

using namespace MeshTracePathTestDetail;

TEST(MeshTracePath, SnapPutsPointsOnCornersSidesOrInside)
{
    const Mesh mesh = Build({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {0, 1, 2});
    struct Case
    {
        std::string name;
        float weights[3];
        bool fallback;
        bool result;
        int corner;
        int side;
        float expected[3]; // weights afterwards
    };
    const Case cases[] = {
        // (9.96, 0.03): 0.05 from corner 1.
        {"near a corner", {0.001f, 0.996f, 0.003f}, false, true, 1, -1, {0, 1, 0}},
        // (5, 0.04): 0.04 from side 0 and far from every corner.
        {"near a side", {0.496f, 0.5f, 0.004f}, false, true, -1, 0, {0.5f, 0.5f, 0}},
        {"inside", {0.4f, 0.3f, 0.3f}, false, true, -1, -1, {0.4f, 0.3f, 0.3f}},
        // (6, -1): below side 0.
        {"outside, refused", {0.5f, 0.6f, -0.1f}, false, false, -1, -1, {0.5f, 0.6f, -0.1f}},
        {"outside, onto the nearest side", {0.5f, 0.6f, -0.1f}, true, true, -1, 0, {0.4f, 0.6f, 0}},
        // (11, -1): beyond corner 1, where every side's nearest point is one of its ends.
        {"outside, onto the corner", {-0.1f, 1.2f, -0.1f}, true, true, 1, -1, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TraceMeshPointOnTriangle p;
        std::copy(c.weights, c.weights + 3, p.weights);
        p.cornerIndex = 2;
        p.sideIndex = 2;
        EXPECT_EQ(mesh.SnapTracePoint(p, c.fallback), c.result);
        EXPECT_EQ(p.cornerIndex, c.corner);
        EXPECT_EQ(p.sideIndex, c.side);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(p.weights[k], c.expected[k], 1e-5f) << "k=" << k;
    }
}

TEST(MeshTracePath, StartAndGoalInOneTriangleGiveJustTheTwo)
{
    const Mesh mesh = Grid(2, 1);
    MeshPointOnTriangle start = PointAt(mesh, {0.04f, 0.03f, 0}); // 0.05 from corner 0: snapped
    start.tag = 7;
    const MeshPointOnTriangle goal = PointAt(mesh, {0.8f, 0.5f, 0});
    ASSERT_EQ(start.triangle, goal.triangle);
    std::vector<MeshPointOnTriangle> out;
    ASSERT_TRUE(mesh.TracePath(start, goal, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].tag, 7);
    EXPECT_EQ(Position(mesh, out[0]), vec3(0, 0, 0));
    EXPECT_NEAR(Length(Position(mesh, out[1]) - vec3(0.8f, 0.5f, 0)), 0.0f, 1e-5f);
}

TEST(MeshTracePath, FlatPathIsTheStraightLine)
{
    // The direction to the goal lies in every triangle's plane here: the cutting plane must still
    // lead along it.
    const Mesh mesh = Grid(6, 1);
    const vec3 from(0.3f, 0.5f, 0), to(5.6f, 0.4f, 0);
    std::vector<MeshPointOnTriangle> out;
    ASSERT_TRUE(mesh.TracePath(PointAt(mesh, from), PointAt(mesh, to), out));

    ASSERT_GE(out.size(), 3u);
    EXPECT_NEAR(Length(Position(mesh, out.front()) - from), 0.0f, 1e-5f);
    EXPECT_NEAR(Length(Position(mesh, out.back()) - to), 0.0f, 1e-5f);
    for (std::size_t i = 1; i + 1 < out.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(DistanceToSegment(Position(mesh, out[i]), from, to), 1e-4f);
        EXPECT_TRUE(out[i].IsOnEdge() || out[i].IsOnVertex());
        EXPECT_GT(Position(mesh, out[i]).x, Position(mesh, out[i - 1]).x);
    }
    EXPECT_NEAR(PathLength(mesh, out), Length(to - from), 1e-3f);
}

// A goal on the mesh's edge is reached when the walk enters its triangle through another side:
// the two sides share that triangle, and the walk does not run on into the boundary.
TEST(MeshTracePath, AGoalOnTheBoundaryIsReached)
{
    const Mesh mesh = Grid(4, 2);
    const vec3 from(1.5f, 0.f, 0), to(1.7f, 2.f, 0);
    std::vector<MeshPointOnTriangle> out;
    ASSERT_TRUE(mesh.TracePath(PointAt(mesh, from), PointAt(mesh, to), out));
    ASSERT_GE(out.size(), 3u);
    EXPECT_NEAR(Length(Position(mesh, out.front()) - from), 0.0f, 1e-5f);
    EXPECT_NEAR(Length(Position(mesh, out.back()) - to), 0.0f, 1e-5f);
    for (std::size_t i = 1; i + 1 < out.size(); ++i)
        EXPECT_LT(DistanceToSegment(Position(mesh, out[i]), from, to), 1e-4f) << i;
}

TEST(MeshTracePath, BentStripIsCrossedSideBySide)
{
    const int count = 12;
    const Mesh mesh = CylinderStrip(count);
    const MeshPointOnTriangle start = OnTriangle(0, 0.6f, 0.2f, 0.2f);
    const MeshPointOnTriangle goal = OnTriangle(count - 1, 0.2f, 0.2f, 0.6f);
    std::vector<MeshPointOnTriangle> out;
    ASSERT_TRUE(mesh.TracePath(start, goal, out));

    // The start, one point on each of the count - 1 shared sides (k+1, k+2), in order, the goal.
    ASSERT_EQ(out.size(), static_cast<std::size_t>(count + 1));
    for (int k = 0; k + 1 < count; ++k) {
        SCOPED_TRACE(k);
        const MeshPointOnTriangle& p = out[static_cast<std::size_t>(k + 1)];
        EXPECT_TRUE(p.IsOnEdge());
        EXPECT_LT(DistanceToSegment(Position(mesh, p), mesh.positions[k + 1], mesh.positions[k + 2]), 1e-3f);
    }
    EXPECT_EQ(out.back().triangle, goal.triangle);
}

TEST(MeshTracePath, PathThroughVerticesKeepsEachVertexOnce)
{
    // The diagonal y = x meets the vertices (1, 1) and (2, 2); the walk turns around each of them
    // from triangle to triangle, and those points are merged.
    const Mesh mesh = Grid(3, 3, true);
    std::vector<MeshPointOnTriangle> out;
    ASSERT_TRUE(mesh.TracePath(PointAt(mesh, {0.25f, 0.25f, 0}), PointAt(mesh, {2.75f, 2.75f, 0}), out));

    int atFirstVertex = 0, atSecondVertex = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const vec3 p = Position(mesh, out[i]);
        EXPECT_NEAR(p.x, p.y, 1e-4f);
        atFirstVertex += Length(p - vec3(1, 1, 0)) < 1e-5f;
        atSecondVertex += Length(p - vec3(2, 2, 0)) < 1e-5f;
        if (i > 0) {
            EXPECT_GT(Length(p - Position(mesh, out[i - 1])), 1e-4f) << i;
        }
    }
    EXPECT_EQ(atFirstVertex, 1);
    EXPECT_EQ(atSecondVertex, 1);
    EXPECT_NEAR(PathLength(mesh, out), 2.5f * std::sqrt(2.0f), 1e-3f);
}

TEST(MeshTracePath, DetourLongerThanTwiceTheDistanceFails)
{
    // A strip folded back under itself: the goal is 2.2 away in space, but 17 away over the
    // surface, round the fold.
    std::vector<vec3> positions;
    for (int i = 0; i <= 10; ++i) {
        positions.push_back(vec3(static_cast<float>(i), 0, 0));
        positions.push_back(vec3(static_cast<float>(i), 1, 0));
    }
    for (int i = 10; i >= 0; --i) {
        positions.push_back(vec3(static_cast<float>(i), 0, -1));
        positions.push_back(vec3(static_cast<float>(i), 1, -1));
    }
    std::vector<std::uint32_t> corners;
    for (std::uint32_t k = 0; k + 1 < positions.size() / 2; ++k) {
        const std::uint32_t a = 2 * k, b = 2 * k + 1, c = 2 * k + 2, d = 2 * k + 3;
        corners.insert(corners.end(), {a, c, d, a, d, b});
    }
    const Mesh mesh = Build(positions, corners);
    const vec3 from(1, 0.5f, 0), to(3, 0.5f, -1);
    std::vector<MeshPointOnTriangle> out;
    EXPECT_FALSE(mesh.TracePath(PointAt(mesh, from), PointAt(mesh, to), out));
    ASSERT_FALSE(out.empty()); // what was walked is still handed out
    EXPECT_NEAR(Length(Position(mesh, out.front()) - from), 0.0f, 1e-5f);
    EXPECT_LE(PathLength(mesh, out), 2.0f * Length(to - from));
}

TEST(MeshTracePath, WalkEndsAtTheBoundaryBeforeTheGoal)
{
    // An L of five squares; the straight way to the goal leaves the mesh through the top of the
    // bottom row.
    const Mesh mesh = Grid(3, 3, false, [](int i, int j) { return j == 0 || i == 2; });
    const vec3 to(2.5f, 2.5f, 0);
    std::vector<MeshPointOnTriangle> out;
    EXPECT_FALSE(mesh.TracePath(PointAt(mesh, {0.2f, 0.5f, 0}), PointAt(mesh, to), out)) << "the goal was not reached";

    ASSERT_GE(out.size(), 2u);
    const MeshPointOnTriangle& last = out.back();
    EXPECT_GT(Length(Position(mesh, last) - to), 1.0f);
    ASSERT_TRUE(last.IsOnEdge());
    const std::uint32_t* c = &mesh.triangleIndices[3 * static_cast<std::size_t>(last.triangle)];
    const int side = last.GetEdgeIndex();
    EXPECT_TRUE(IsBoundaryEdge(mesh, c[side], c[(side + 1) % 3]));
}

TEST(MeshTracePath, NoAdjacencyNoPath)
{
    Mesh mesh;
    mesh.InitFromVectors({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
    std::vector<MeshPointOnTriangle> out;
    EXPECT_FALSE(mesh.TracePath(OnTriangle(0, 1, 0, 0), OnTriangle(0, 0, 1, 0), out));
    EXPECT_TRUE(out.empty());
}
