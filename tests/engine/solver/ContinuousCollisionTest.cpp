#include "engine/solver/CollisionQueries.h"
#include "engine/solver/InteractiveMesh.h"

#include "SolverTestGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Velira;

namespace ContinuousCollisionTestDetail {

// Both continuous searches over the mesh's motion, the way the step runs them (vertex-triangle
// first, then edge-edge).
void SearchBoth(InteractiveMesh& mesh)
{
    mesh.PrepareSelfSearch(true, true);
    mesh.FindSelfCollisions(true, true);
}

// Builds the mesh at `start`, moves it to `end` and runs both continuous searches.
void Sweep(InteractiveMesh& mesh, const std::vector<vec3>& start, const std::vector<vec3>& end,
           const std::vector<uint32_t>& indices, int threads = 2, int activeVertices = -1)
{
    mesh.Build(static_cast<uint32_t>(start.size()), start.data(), static_cast<uint32_t>(indices.size() / 3),
               indices.data(), threads);
    if (activeVertices >= 0)
        mesh.activeVertexCount = activeVertices;
    mesh.positions = end;
    SearchBoth(mesh);
}

// A static triangle in the plane y = 0 and free vertices after it.
const std::vector<vec3> kTriangle = {{0, 0, 0}, {0, 0, 10}, {10, 0, 0}};

} // namespace ContinuousCollisionTestDetail

using ContinuousCollisionTestDetail::kTriangle;
using ContinuousCollisionTestDetail::Sweep;

TEST(ContinuousCollisionTest, VertexCrossingTriangleIsFoundForAnyStepLength)
{
    // From a thousandth of a millimetre (far below any thickness) to a long jump; the vertex
    // crosses the plane at half the step over the point with weights (0.6, 0.2, 0.2). The vertex
    // has a triangle of its own far away, or none (a vertex of no triangle is searched apart).
    const float travels[] = {1e-3f, 0.05f, 1.0f, 300.0f};
    for (int k = 0; k < 8; ++k) {
        const float travel = travels[k % 4];
        const bool ownTriangle = k < 4;
        SCOPED_TRACE(testing::Message() << travel << (ownTriangle ? "" : ", no triangle of its own"));
        std::vector<vec3> start = kTriangle, end = kTriangle;
        start.push_back({2, 0.5f * travel, 2});
        end.push_back({2, -0.5f * travel, 2});
        start.insert(start.end(), {{50, 50, 50}, {51, 50, 50}});
        end.insert(end.end(), {{50, 50, 50}, {51, 50, 50}});
        InteractiveMesh mesh;
        Sweep(mesh, start, end, ownTriangle ? std::vector<uint32_t>{0, 1, 2, 3, 4, 5} : std::vector<uint32_t>{0, 1, 2});

        const VertexTriangleCollision& vc = mesh.vertexInfo[3].collision;
        ASSERT_LT(vc.time, 1.0f);
        EXPECT_NEAR(vc.time, 0.5f, 1e-5f);
        EXPECT_LE(vc.time, 0.5f + 1e-7f);
        EXPECT_EQ(vc.triangle, 0);
        EXPECT_NEAR(vc.weights[0], 0.6f, 1e-4f);
        EXPECT_NEAR(vc.weights[1], 0.2f, 1e-4f); // corner 1 is (0, 0, 10)
        EXPECT_NEAR(vc.weights[2], 0.2f, 1e-4f);
        // The vertex came from above.
        EXPECT_NEAR(vc.normal.y, 1.0f, 1e-5f);
        const TriangleVertexCollision& tc = mesh.triangleInfo[0].collision;
        EXPECT_EQ(tc.vertex, 3u);
        EXPECT_EQ(tc.time, vc.time);
        EXPECT_NEAR(tc.normal.y, -1.0f, 1e-5f);
    }
}

TEST(ContinuousCollisionTest, GrazingParallelAndOutsideMotionGiveNoCollision)
{
    struct Case
    {
        const char* name;
        vec3 from, to;
    };
    const Case cases[] = {
        {"parallel just above the plane", {1, 0.01f, 1}, {5, 0.01f, 4}},
        {"in the plane, outside the triangle", {-5, 0, -5}, {-1, 0, -2}},
        {"stops short of the plane", {2, 1, 2}, {2, 0.001f, 2}},
        {"crosses the plane beside the triangle", {9, 1, 9}, {9, -1, 9}},
        {"at rest above the triangle", {2, 0.5f, 2}, {2, 0.5f, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<vec3> start = kTriangle, end = kTriangle;
        start.push_back(c.from);
        end.push_back(c.to);
        start.insert(start.end(), {{50, 50, 50}, {51, 50, 50}});
        end.insert(end.end(), {{50, 50, 50}, {51, 50, 50}});
        InteractiveMesh mesh;
        Sweep(mesh, start, end, {0, 1, 2, 3, 4, 5});
        EXPECT_EQ(mesh.vertexInfo[3].collision.time, kNoCollisionTime);
        EXPECT_EQ(mesh.triangleInfo[0].collision.time, kNoCollisionTime);
    }
}

TEST(ContinuousCollisionTest, VertexRestingInMovingTriangleCollidesAtTimeZero)
{
    // Everything moves together: the cubic is identically zero and the earliest time is 0.
    std::vector<vec3> start = kTriangle;
    start.push_back({2, 0, 2});
    start.insert(start.end(), {{50, 50, 50}, {51, 50, 50}});
    std::vector<vec3> end = start;
    for (int i = 0; i < 4; ++i)
        end[static_cast<size_t>(i)] += vec3(1, 2, 3);
    InteractiveMesh mesh;
    Sweep(mesh, start, end, {0, 1, 2, 3, 4, 5});
    EXPECT_FLOAT_EQ(mesh.vertexInfo[3].collision.time, 0.0f);
}

TEST(ContinuousCollisionTest, TriangleKeepsItsEarliestVertexAndTheOtherIsReleased)
{
    std::vector<vec3> start = kTriangle, end = kTriangle;
    // Vertex 3 crosses at 0.5, vertex 4 at 0.3.
    start.push_back({2, 1, 2});
    end.push_back({2, -1, 2});
    start.push_back({3, 0.3f, 3});
    end.push_back({3, -0.7f, 3});
    start.push_back({50, 50, 50});
    end.push_back({50, 50, 50});
    InteractiveMesh mesh;
    Sweep(mesh, start, end, {0, 1, 2, 3, 4, 5});
    const TriangleVertexCollision& tc = mesh.triangleInfo[0].collision;
    EXPECT_EQ(tc.vertex, 4u);
    EXPECT_NEAR(tc.time, 0.3f, 1e-5f);
    EXPECT_NEAR(mesh.vertexInfo[4].collision.time, 0.3f, 1e-5f);
    EXPECT_EQ(mesh.vertexInfo[3].collision.time, kNoCollisionTime);
}

namespace ContinuousCollisionTestDetail {

// Triangle 0 stands in the plane z = 0 with its top edge 0 on the x axis; triangle 1 stands in
// the plane x = 0 with its bottom edge 3 along z at height y, and drops by `drop`.
struct CrossingEdges
{
    std::vector<vec3> start, end;
    std::vector<uint32_t> indices = {0, 1, 2, 3, 4, 5};

    CrossingEdges(float y, float drop)
    {
        start = {{-1, 0, 0}, {1, 0, 0}, {0, -5, 0}, {0, y, -1}, {0, y, 1}, {0, y + 5, 0}};
        end = start;
        for (size_t i = 3; i < 6; ++i)
            end[i].y -= drop;
    }
};

} // namespace ContinuousCollisionTestDetail

using ContinuousCollisionTestDetail::CrossingEdges;

TEST(ContinuousCollisionTest, CrossingEdgesRecordTimeParametersAndNormalInTheLowerEdge)
{
    CrossingEdges scene(1.0f, 2.0f);
    InteractiveMesh mesh;
    Sweep(mesh, scene.start, scene.end, scene.indices);
    ASSERT_EQ(mesh.edgeInfo[0].vertices[0], 0u);
    ASSERT_EQ(mesh.edgeInfo[3].vertices[0], 3u);
    ASSERT_EQ(mesh.edgeInfo[3].vertices[1], 4u);

    const EdgeEdgeCollision& ec = mesh.edgeInfo[0].collision;
    ASSERT_LT(ec.time, 1.0f);
    EXPECT_EQ(ec.edge, 3u);
    EXPECT_NEAR(ec.time, 0.5f, 1e-5f);
    EXPECT_NEAR(ec.parameters[0], 0.5f, 1e-4f);
    EXPECT_NEAR(ec.parameters[1], 0.5f, 1e-4f);
    // Seen from the falling edge, edge 0 came from below.
    EXPECT_NEAR(ec.normal.y, -1.0f, 1e-5f);
    EXPECT_EQ(mesh.edgeInfo[3].collision.time, kNoCollisionTime);
    for (uint32_t e = 1; e < mesh.edgeCount; ++e)
        EXPECT_EQ(mesh.edgeInfo[e].collision.time, kNoCollisionTime) << e;
}

TEST(ContinuousCollisionTest, MeshBuiltAgainOverOtherTrianglesSearchesItsNewEdges)
{
    // The same vertices and as many edges, first with the triangles' corners in another order,
    // so that every edge number names other ends; the second build's search must see its own.
    CrossingEdges scene(1.0f, 2.0f);
    InteractiveMesh mesh;
    Sweep(mesh, scene.start, scene.end, {0, 2, 1, 3, 5, 4});
    const uint32_t firstEdges = mesh.edgeCount;
    Sweep(mesh, scene.start, scene.end, scene.indices);
    ASSERT_EQ(mesh.edgeCount, firstEdges);
    ASSERT_EQ(mesh.edgeInfo[0].vertices[1], 1u);
    const EdgeEdgeCollision& ec = mesh.edgeInfo[0].collision;
    ASSERT_LT(ec.time, 1.0f);
    EXPECT_EQ(ec.edge, 3u);
    EXPECT_NEAR(ec.time, 0.5f, 1e-5f);
    for (uint32_t e = 1; e < mesh.edgeCount; ++e)
        EXPECT_EQ(mesh.edgeInfo[e].collision.time, kNoCollisionTime) << e;
}

TEST(ContinuousCollisionTest, EdgesThatMissOrRunParallelGiveNoRecord)
{
    struct Case
    {
        const char* name;
        float drop, shift; // of the falling triangle, along y and along x
    };
    const Case cases[] = {{"stops above", 0.5f, 0.0f}, {"passes beside the ends", 2.0f, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrossingEdges scene(1.0f, c.drop);
        for (size_t i = 3; i < 6; ++i) {
            scene.start[i].x += c.shift;
            scene.end[i].x += c.shift;
        }
        InteractiveMesh mesh;
        Sweep(mesh, scene.start, scene.end, scene.indices);
        EXPECT_EQ(mesh.edgeInfo[0].collision.time, kNoCollisionTime);
    }

    // Two edges that become coplanar while parallel: the closest points are undefined.
    InteractiveMesh mesh;
    Sweep(mesh, {{-1, 0, 0}, {1, 0, 0}, {0, -5, 0}, {-1, 1, 0.0f}, {1, 1, 0.0f}, {0, 1, 5}},
          {{-1, 0, 0}, {1, 0, 0}, {0, -5, 0}, {-1, -1, 0.0f}, {1, -1, 0.0f}, {0, -1, 5}}, {0, 1, 2, 3, 4, 5});
    EXPECT_EQ(mesh.edgeInfo[0].collision.time, kNoCollisionTime);
}

TEST(ContinuousCollisionTest, EarlierVertexHitBlocksTheEdgeHitAndInactivePairsAreSkipped)
{
    // Vertex 0 of edge 0 passes through a triangle at 0.25 before the edge meets edge 3 at 0.5.
    CrossingEdges scene(1.0f, 2.0f);
    const uint32_t base = static_cast<uint32_t>(scene.start.size());
    scene.start.insert(scene.start.end(), {{-2, -0.5f, -1}, {-2, -0.5f, 1}, {0, -0.5f, 0}});
    scene.end.insert(scene.end.end(), {{-2, 1.5f, -1}, {-2, 1.5f, 1}, {0, 1.5f, 0}});
    scene.indices.insert(scene.indices.end(), {base, base + 1, base + 2});
    InteractiveMesh mesh;
    Sweep(mesh, scene.start, scene.end, scene.indices);
    EXPECT_NEAR(mesh.vertexInfo[0].collision.time, 0.25f, 1e-5f);
    EXPECT_EQ(mesh.edgeInfo[0].collision.time, kNoCollisionTime);

    // With only the first triangle's vertices simulated, the falling edge 3 is still tested
    // against the active edge 0; with none simulated nothing is tested.
    CrossingEdges plain(1.0f, 2.0f);
    InteractiveMesh partial;
    Sweep(partial, plain.start, plain.end, plain.indices, 2, 3);
    EXPECT_NEAR(partial.edgeInfo[0].collision.time, 0.5f, 1e-5f);
    InteractiveMesh none;
    Sweep(none, plain.start, plain.end, plain.indices, 2, 0);
    none.activeTriangleCount = 0;
    none.FindSelfCollisions(false, true);
    EXPECT_EQ(none.edgeInfo[0].collision.time, kNoCollisionTime);
}

TEST(ContinuousCollisionTest, ParallelSearchKeepsBothPartnersOfEveryHitConsistent)
{
    // A cloth falling through a second, tilted cloth: many vertices and triangles compete for
    // partners, and which of two chained hits wins may depend on the thread order, but every
    // kept hit must be named by both partners and the earliest hit must always be kept.
    using namespace SolverTestGeometry;
    TriangleSoup lower = GridCloth(12, 12, 10.0f, 0.0f);
    for (vec3& p : lower.positions)
        p.y = 0.05f * p.x;
    TriangleSoup upper = GridCloth(10, 10, 11.0f, 5.0f, 3.0f, 4.0f);
    TriangleSoup all = lower;
    Append(all, upper);
    std::vector<vec3> end = all.positions;
    for (size_t i = lower.positions.size(); i < end.size(); ++i)
        end[i].y -= 12.0f + 0.01f * static_cast<float>(i % 7);

    std::vector<float> earliestOfRun;
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        InteractiveMesh mesh;
        Sweep(mesh, all.positions, end, all.indices, threads);
        int hits = 0;
        float earliest = kNoCollisionTime;
        for (uint32_t v = 0; v < mesh.vertexCount; ++v) {
            const VertexTriangleCollision& vc = mesh.vertexInfo[v].collision;
            if (vc.time > 1.0f)
                continue;
            ++hits;
            earliest = std::min(earliest, vc.time);
            const TriangleVertexCollision& tc = mesh.triangleInfo[static_cast<uint32_t>(vc.triangle)].collision;
            EXPECT_EQ(tc.vertex, v);
            EXPECT_EQ(tc.time, vc.time);
        }
        for (uint32_t t = 0; t < mesh.triangleCount; ++t) {
            const TriangleVertexCollision& tc = mesh.triangleInfo[t].collision;
            if (tc.time <= 1.0f) {
                EXPECT_EQ(mesh.vertexInfo[tc.vertex].collision.triangle, static_cast<int32_t>(t));
            }
        }
        EXPECT_GT(hits, 50);
        earliestOfRun.push_back(earliest);
    }
    EXPECT_EQ(earliestOfRun[0], earliestOfRun[1]);
}

TEST(ContinuousCollisionTest, ClosestParametersOfSegments)
{
    float p[2] = {-1.0f, -1.0f};
    EXPECT_TRUE(ClosestParametersOfSegments({0, 0, 0}, {4, 0, 0}, {1, -1, 1}, {1, 3, 1}, p));
    EXPECT_FLOAT_EQ(p[0], 0.25f);
    EXPECT_FLOAT_EQ(p[1], 0.25f);
    EXPECT_FALSE(ClosestParametersOfSegments({0, 0, 0}, {4, 0, 0}, {5, -1, 1}, {5, 3, 1}, p));      // beyond A's end
    EXPECT_FALSE(ClosestParametersOfSegments({0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {4, 1, 0.0001f}, p)); // parallel
    EXPECT_FALSE(ClosestParametersOfSegments({0, 0, 0}, {0.05f, 0, 0}, {0, -1, 1}, {0, 1, 1}, p));  // short
}

TEST(ContinuousCollisionTest, SearchAtRestClearsTheHitsOfTheSearchBeforeAndTheyComeBackWithTheMotion)
{
    // A vertex through a triangle, and two crossing edges: the hits of one search must not outlast
    // the next one, on any thread count.
    std::vector<vec3> vertexStart = kTriangle, vertexEnd = kTriangle;
    vertexStart.insert(vertexStart.end(), {{2, 1, 2}, {50, 50, 50}, {51, 50, 50}});
    vertexEnd.insert(vertexEnd.end(), {{2, -1, 2}, {50, 50, 50}, {51, 50, 50}});
    const CrossingEdges edges(1.0f, 2.0f);
    struct Case
    {
        const char* name;
        std::vector<vec3> start, end;
        std::vector<uint32_t> indices;
    };
    const Case cases[] = {{"vertex through triangle", vertexStart, vertexEnd, {0, 1, 2, 3, 4, 5}},
                          {"crossing edges", edges.start, edges.end, edges.indices}};
    const auto timed = [](const InteractiveMesh& mesh) {
        std::vector<float> times;
        for (const InteractiveVertex& v : mesh.vertexInfo)
            times.push_back(v.collision.time);
        for (const InteractiveTriangle& t : mesh.triangleInfo)
            times.push_back(t.collision.time);
        for (const InteractiveEdge& e : mesh.edgeInfo)
            times.push_back(e.collision.time);
        return times;
    };
    const auto search = [](InteractiveMesh& mesh, const std::vector<vec3>& from, const std::vector<vec3>& to) {
        mesh.previousPositions = from;
        mesh.positions = to;
        ContinuousCollisionTestDetail::SearchBoth(mesh);
    };
    for (const Case& c : cases) {
        for (int threads : {1, 3}) {
            SCOPED_TRACE(testing::Message() << c.name << ", threads " << threads);
            InteractiveMesh mesh;
            Sweep(mesh, c.start, c.end, c.indices, threads);
            const std::vector<float> moving = timed(mesh);
            ASSERT_NE(std::count(moving.begin(), moving.end(), kNoCollisionTime),
                      static_cast<std::ptrdiff_t>(moving.size()));

            search(mesh, c.end, c.end);
            const std::vector<float> resting = timed(mesh);
            EXPECT_EQ(std::count(resting.begin(), resting.end(), kNoCollisionTime),
                      static_cast<std::ptrdiff_t>(resting.size()));

            search(mesh, c.start, c.end);
            EXPECT_TRUE(timed(mesh) == moving);
        }
    }
}
