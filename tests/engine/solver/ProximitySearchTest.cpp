#include "engine/solver/InteractiveMesh.h"
#include "engine/solver/MovingTriangle.h"

#include "SolverTestGeometry.h"
#include "support/ObjReader.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

using namespace Velira;
using SolverTestGeometry::TriangleSoup;

namespace ProximitySearchTestDetail {

void Build(InteractiveMesh& mesh, const TriangleSoup& soup, int threads)
{
    mesh.Build(soup.vertexCount(), soup.positions.data(), soup.triangleCount(), soup.indices.data(), threads);
}

void Search(InteractiveMesh& mesh, bool vertexTriangle = true, bool edgeEdge = true)
{
    mesh.BuildProximityGrid();
    mesh.FindProximities(mesh, vertexTriangle, edgeEdge, false);
}

size_t CountVertexTriangle(const InteractiveMesh& mesh)
{
    size_t n = 0;
    for (const InteractiveVertex& v : mesh.vertexInfo)
        n += v.proximities.size();
    return n;
}

size_t CountEdgeEdge(const InteractiveMesh& mesh)
{
    size_t n = 0;
    for (const InteractiveEdge& e : mesh.edgeInfo)
        n += e.proximities.size();
    return n;
}

// Every record as a sortable tuple: the order inside a list depends on thread timing.
using Key = std::tuple<int, uint32_t, uint32_t, float, float, float, float>;

std::vector<Key> Records(const InteractiveMesh& mesh)
{
    std::vector<Key> keys;
    for (uint32_t v = 0; v < mesh.vertexInfo.size(); ++v) {
        for (const VertexTriangleProximity& p : mesh.vertexInfo[v].proximities)
            keys.emplace_back(0, v, p.triangle, p.distance, p.weights[1], p.weights[2], p.normal.y);
    }
    for (uint32_t e = 0; e < mesh.edgeInfo.size(); ++e) {
        for (const EdgeEdgeProximity& p : mesh.edgeInfo[e].proximities)
            keys.emplace_back(1, e, p.edge, p.distance, p.parameters[0], p.parameters[1], p.direction.y);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// A flat triangle in z = 0 and a point above or below it; the point's own triangle stands
// upright and leads away from the first one.
TriangleSoup TriangleAndPoint(const vec3& point)
{
    TriangleSoup soup;
    soup.positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, point, point + vec3(-5, 0, 0), point + vec3(-5, 0, 5)};
    soup.indices = {0, 1, 2, 3, 4, 5};
    return soup;
}

// Two triangles whose free edges cross 1 mm apart: (0,0,0)-(10,0,0) and (5,-5,1)-(5,5,1), with
// the corners of each triangle in the given order.
TriangleSoup CrossingEdgesSoup(std::vector<uint32_t> indices = {0, 1, 2, 3, 4, 5})
{
    TriangleSoup soup;
    soup.positions = {{0, 0, 0}, {10, 0, 0}, {5, -8, 0}, {5, -5, 1}, {5, 5, 1}, {5, 0, 9}};
    soup.indices = std::move(indices);
    return soup;
}

} // namespace ProximitySearchTestDetail

using namespace ProximitySearchTestDetail;

TEST(MovingTriangleTest, FindRootReturnsTheEarliestRootFromBelow)
{
    struct Case
    {
        double c3, c2, c1, c0, low, high;
        bool found;
        double root;
    };
    const Case cases[] = {
        {0, 0, 1, -2.5, 0, 10, true, 2.5},   // linear, root 2.5
        {1, -6, 11, -6, 0.5, 10, true, 1.0}, // (t-1)(t-2)(t-3): earliest root 1
        {0, 1, 0, 1, 0, 10, false, 0.0},     // t^2 + 1 has no root
        {0, 0, 1, -20, 0, 10, false, 0.0},   // root beyond the interval
    };
    for (const Case& c : cases) {
        MovingTriangle m;
        m.SetCoefficients(c.c3, c.c2, c.c1, c.c0);
        m.tolerance = 0.1;
        float root = -1.0f;
        const bool found = m.FindRoot(c.low, c.high, root);
        EXPECT_EQ(found, c.found) << c.c3 << " " << c.c2 << " " << c.c1 << " " << c.c0;
        if (found && c.found) {
            EXPECT_LE(root, c.root + 1e-6) << c.root;
            EXPECT_GE(root, c.root - 0.1 - 1e-6) << c.root;
        }
    }
}

TEST(ProximitySearchTest, BlownUpTriangleNeitherHangsTheSearchNorHidesOthers)
{
    // A triangle whose vertex ran off to infinity (a cloth that blew up): its box covers every
    // cell, and the search must still end and still find the ordinary proximity.
    for (const float far : {INFINITY, 1e30f}) {
        SCOPED_TRACE(far);
        TriangleSoup soup = TriangleAndPoint(vec3(2, 3, 1.0f));
        SolverTestGeometry::Append(soup, TriangleSoup{{{50, 50, 50}, {60, 50, 50}, {far, 60, 50}}, {0, 1, 2}});
        InteractiveMesh mesh;
        Build(mesh, soup, 1);
        const uint32_t all[] = {0, 1};
        mesh.SetTrianglesThickness(2, all, 1.0f);
        Search(mesh);
        ASSERT_EQ(mesh.vertexInfo[3].proximities.size(), 1u);
        EXPECT_EQ(mesh.vertexInfo[3].proximities[0].triangle, 0u);
    }
}

TEST(ProximitySearchTest, VertexAboveTriangleWithinThicknessOnly)
{
    struct Case
    {
        float height;
        bool found;
    };
    for (const Case c : {Case{1.0f, true}, Case{-1.0f, true}, Case{1.2f, false}}) {
        InteractiveMesh mesh;
        Build(mesh, TriangleAndPoint(vec3(2, 3, c.height)), 1);
        const uint32_t all[] = {0, 1};
        mesh.SetTrianglesThickness(2, all, 1.0f);
        // Unequal halves of the same sum, al = 1.04: a record must add the vertex's own to the
        // triangle's.
        mesh.vertexThickness[3] = 0.3f;
        mesh.triangleThickness[0] = 0.7f;
        Search(mesh);
        const auto& records = mesh.vertexInfo[3].proximities;
        ASSERT_EQ(records.size(), c.found ? 1u : 0u) << c.height;
        if (!c.found)
            continue;
        const VertexTriangleProximity& p = records[0];
        EXPECT_EQ(p.triangle, 0u);
        // The offset is found at most one root tolerance below the true one: above the triangle
        // the distance comes out short, below it long, and never beyond the decision limit.
        if (c.height > 0) {
            EXPECT_GE(p.distance, 0.9f);
            EXPECT_LE(p.distance, 1.0f);
        } else {
            EXPECT_GE(p.distance, 1.0f);
            EXPECT_LE(p.distance, 1.04f);
        }
        EXPECT_FLOAT_EQ(p.thicknessSum, 1.0f);
        EXPECT_NEAR(p.normal.z, c.height > 0 ? 1.0f : -1.0f, 1e-5f); // from the triangle toward the vertex
        EXPECT_NEAR(p.weights[1], 0.2f, 1e-4f);
        EXPECT_NEAR(p.weights[2], 0.3f, 1e-4f);
        EXPECT_EQ(p.active, 1);
        EXPECT_EQ(p.inRegion, 0);
    }
}

TEST(ProximitySearchTest, PairsBeyondTheActiveTrianglesAreNeverExamined)
{
    InteractiveMesh mesh;
    Build(mesh, TriangleAndPoint(vec3(2, 3, 1.0f)), 1);
    mesh.activeTriangleCount = 0;
    Search(mesh);
    EXPECT_EQ(CountVertexTriangle(mesh), 0u);

    mesh.activeTriangleCount = 1; // one of the two is cloth: the pair is tested
    Search(mesh);
    EXPECT_EQ(CountVertexTriangle(mesh), 1u);

    // Switched off, the search returns before touching anything.
    mesh.FindProximities(mesh, false, false, false);
    EXPECT_EQ(CountVertexTriangle(mesh), 1u);
}

TEST(ProximitySearchTest, CrossingEdgesWithinThicknessGiveOneRecord)
{
    const TriangleSoup soup = CrossingEdgesSoup();
    InteractiveMesh mesh;
    Build(mesh, soup, 1);
    // Triangle 0's edge {0,1} is the outer edge: the record sits on triangle 1's edge {3,4}.
    const uint32_t ea = mesh.triangleInfo[0].edges[0];
    const uint32_t eb = mesh.triangleInfo[1].edges[0];
    // The two edges' own thicknesses, unequal, make the record's sum.
    mesh.edgeThickness[ea] = 1.0f;
    mesh.edgeThickness[eb] = 2.0f;
    Search(mesh, false, true);
    ASSERT_EQ(CountEdgeEdge(mesh), 1u);
    ASSERT_EQ(mesh.edgeInfo[eb].proximities.size(), 1u);
    const EdgeEdgeProximity& p = mesh.edgeInfo[eb].proximities[0];
    EXPECT_EQ(p.edge, ea);
    EXPECT_NEAR(p.distance, 1.0f, 1e-5f);
    EXPECT_NEAR(p.parameters[0], 0.5f, 1e-5f); // along {3,4}
    EXPECT_NEAR(p.parameters[1], 0.5f, 1e-5f); // along {0,1}
    EXPECT_NEAR(p.direction.z, 1.0f, 1e-5f);   // from ea toward eb
    EXPECT_FLOAT_EQ(p.thicknessSum, 3.0f);
}

TEST(ProximitySearchTest, ThicknessChangedBetweenSearchesCountsAtTheNextSearch)
{
    // A vertex 1 mm above a triangle, and an edge 1 mm above another: at halves of 0.3 (a sum of
    // 0.6) neither pair is close. Each case thickens the pair one way between two searches of the
    // same mesh, then thins it back: the search after each change must see it.
    const TriangleSoup crossing = CrossingEdgesSoup();
    using Set = void (*)(InteractiveMesh&, float);
    const Set bothTriangles = [](InteractiveMesh& m, float pattern) {
        const uint32_t all[] = {0, 1};
        m.SetTrianglesThickness(2, all, pattern);
    };
    struct Case
    {
        const char* name;
        bool edges; // the edge pair, else the vertex over the triangle
        Set set;
        float thick, thin; // the values set
        float sum;         // the thickened pair's
    };
    // The search pairs elements of triangles whose boxes (grown by the triangles' own thickness)
    // overlap: a vertex or edge is thickened with the triangle it belongs to, as the setter does.
    const Case cases[] = {
        {"both triangles through the setter", false, bothTriangles, 1.0f, 0.6f, 1.0f},
        {"the vertex's own", false,
         [](InteractiveMesh& m, float h) { m.vertexThickness[3] = m.triangleThickness[1] = h; }, 0.8f, 0.3f, 1.1f},
        {"the triangle's own", false, [](InteractiveMesh& m, float h) { m.triangleThickness[0] = h; }, 0.8f, 0.3f,
         1.1f},
        {"both edges through the setter", true, bothTriangles, 1.0f, 0.6f, 1.0f},
        {"one edge's own", true,
         [](InteractiveMesh& m, float h) { m.edgeThickness[m.triangleInfo[1].edges[0]] = m.triangleThickness[1] = h; },
         0.8f, 0.3f, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InteractiveMesh mesh;
        Build(mesh, c.edges ? crossing : TriangleAndPoint(vec3(2, 3, 1.0f)), 2);
        bothTriangles(mesh, 0.6f);
        const auto sums = [&] {
            Search(mesh, !c.edges, c.edges);
            std::vector<float> found;
            for (const InteractiveVertex& v : mesh.vertexInfo) {
                for (const VertexTriangleProximity& p : v.proximities)
                    found.push_back(p.thicknessSum);
            }
            for (const InteractiveEdge& e : mesh.edgeInfo) {
                for (const EdgeEdgeProximity& p : e.proximities)
                    found.push_back(p.thicknessSum);
            }
            return found;
        };
        EXPECT_TRUE(sums().empty());
        c.set(mesh, c.thick);
        const std::vector<float> thick = sums();
        ASSERT_EQ(thick.size(), 1u);
        EXPECT_FLOAT_EQ(thick[0], c.sum);
        c.set(mesh, c.thin);
        EXPECT_TRUE(sums().empty());
    }
}

TEST(ProximitySearchTest, MeshBuiltAgainOverOtherTrianglesSearchesItsNewEdges)
{
    // The crossing edges 1 mm apart, first with the triangles' corners in another order, so that
    // edge numbers name other ends; the second build's search must see its own.
    TriangleSoup soup = CrossingEdgesSoup({0, 2, 1, 3, 5, 4});
    InteractiveMesh mesh;
    Build(mesh, soup, 1);
    Search(mesh, false, true);
    std::vector<std::pair<uint32_t, uint32_t>> firstEnds;
    for (const InteractiveEdge& e : mesh.edgeInfo)
        firstEnds.emplace_back(e.vertices[0], e.vertices[1]);

    soup.indices = {0, 1, 2, 3, 4, 5};
    mesh.ClearCollisionData(false);
    Build(mesh, soup, 1);
    ASSERT_EQ(mesh.edgeInfo.size(), firstEnds.size());
    const uint32_t ea = mesh.triangleInfo[0].edges[0]; // {0,1}
    const uint32_t eb = mesh.triangleInfo[1].edges[0]; // {3,4}
    ASSERT_NE(firstEnds[ea], std::make_pair(0u, 1u));
    Search(mesh, false, true);
    ASSERT_EQ(CountEdgeEdge(mesh), 1u);
    ASSERT_EQ(mesh.edgeInfo[eb].proximities.size(), 1u);
    EXPECT_EQ(mesh.edgeInfo[eb].proximities[0].edge, ea);
    EXPECT_NEAR(mesh.edgeInfo[eb].proximities[0].distance, 1.0f, 1e-5f);
}

TEST(ProximitySearchTest, EdgeEdgeRejections)
{
    struct Case
    {
        const char* name;
        vec3 b0, b1, b2; // the second triangle; its edge b0-b1 is the one near edge {0,1}
    };
    const Case cases[] = {
        {"parallel", {0, 0.5f, 0.5f}, {10, 0.5f, 0.5f}, {5, 0.5f, 8.5f}},
        {"short", {5, -0.04f, 1}, {5, 0.04f, 1}, {5, 0, 9}},
        {"closest point beyond the segment", {12, -5, 1}, {12, 5, 1}, {12, 0, 9}},
        // 1 mm beside edge {0,1}, over the first triangle's face and in its plane.
        {"direction grazes the face", {5, -1, -2}, {5, -1, 2}, {2, -1, 0}},
    };
    for (const Case& c : cases) {
        TriangleSoup soup;
        // The first triangle lies in z = 0 on the -y side of its edge {0,1}.
        soup.positions = {{0, 0, 0}, {10, 0, 0}, {5, -8, 0}, c.b0, c.b1, c.b2};
        soup.indices = {0, 1, 2, 3, 4, 5};
        InteractiveMesh mesh;
        Build(mesh, soup, 1);
        Search(mesh, false, true);
        EXPECT_EQ(CountEdgeEdge(mesh), 0u) << c.name;
    }
    // The grazing pair is close and inside both segments: only the face test rejects it.
    float parameters[2];
    vec3 direction;
    float distance = 0.0f;
    ASSERT_TRUE(
        ClosestPointsOfSegments({5, -1, -2}, {5, -1, 2}, {0, 0, 0}, {10, 0, 0}, parameters, direction, distance));
    EXPECT_NEAR(distance, 1.0f, 1e-5f);
    EXPECT_NEAR(direction.y, -1.0f, 1e-5f);
}

TEST(ProximitySearchTest, SharedVertexIsNeverTestedAgainstItsTriangles)
{
    // A pair folded back onto itself along the shared edge {0,1}.
    TriangleSoup soup;
    soup.positions = {{0, 0, 0}, {10, 0, 0}, {5, 8, 0}, {5, 4, 0.5f}};
    soup.indices = {0, 1, 2, 1, 0, 3};
    InteractiveMesh mesh;
    Build(mesh, soup, 1);
    Search(mesh);
    for (uint32_t v = 0; v < 4; ++v) {
        for (const VertexTriangleProximity& p : mesh.vertexInfo[v].proximities) {
            const uint32_t* c = &mesh.triangleIndices[3 * p.triangle];
            EXPECT_TRUE(c[0] != v && c[1] != v && c[2] != v);
        }
    }
    // Vertex 3 lies 0.5 above triangle 0; vertex 2 lies beyond triangle 1.
    ASSERT_EQ(mesh.vertexInfo[3].proximities.size(), 1u);
    EXPECT_EQ(mesh.vertexInfo[3].proximities[0].triangle, 0u);
    EXPECT_TRUE(mesh.vertexInfo[2].proximities.empty());
}

TEST(ProximitySearchTest, MeshWithoutTrianglesFindsNothing)
{
    InteractiveMesh mesh;
    const vec3 p(1, 2, 3);
    mesh.Build(1, &p, 0, nullptr, 1);
    float mean = 0.0f;
    mesh.UpdateTriangleBoxes(0.02f, mean);
    EXPECT_FLOAT_EQ(mean, 10.0f);
    mesh.BuildProximityGrid();
    mesh.FindProximities(mesh, true, true, false);
    EXPECT_TRUE(mesh.vertexInfo[0].proximities.empty());
}

TEST(ProximitySearchTest, ClothOverSphereGivesTheSameRecordsOnAnyThreadCount)
{
    // Two cloth layers 2 mm apart laid over a sphere; the sphere's triangles are inactive.
    TriangleSoup soup = SolverTestGeometry::DomeCloth(40, 5.0f, 60.0f);
    SolverTestGeometry::Append(soup, SolverTestGeometry::DomeCloth(40, 5.0f, 60.0f, vec3(0, 2, 0)));
    const uint32_t clothTriangles = soup.triangleCount();
    SolverTestGeometry::Append(soup, SolverTestGeometry::Sphere(59.0f, 24, 48));

    std::vector<Key> reference;
    for (int threads : {1, 4}) {
        InteractiveMesh mesh;
        Build(mesh, soup, threads);
        mesh.activeTriangleCount = static_cast<int>(clothTriangles);
        Search(mesh);
        const std::vector<Key> keys = Records(mesh);
        if (threads == 1) {
            reference = keys;
            // Cloth-to-cloth and cloth-to-sphere pairs both occur.
            EXPECT_GT(CountVertexTriangle(mesh), 1000u);
            EXPECT_GT(CountEdgeEdge(mesh), 100u);
            continue;
        }
        EXPECT_EQ(omp_get_max_threads(), 4);
        ASSERT_EQ(keys.size(), reference.size());
        EXPECT_TRUE(keys == reference);
    }
}

TEST(ProximitySearchTest, RepeatedSearchesKeepOnlyTheRecordsOfTheirOwnPositions)
{
    // The two layers over the sphere, searched again after the upper one is lifted clear and
    // after it is put back, on another thread count each time: the records of an earlier search
    // must all go, those of fewer threads too, and each list stays in the order of the element
    // it names.
    const TriangleSoup layer = SolverTestGeometry::DomeCloth(40, 5.0f, 60.0f);
    TriangleSoup soup = layer;
    SolverTestGeometry::Append(soup, SolverTestGeometry::DomeCloth(40, 5.0f, 60.0f, vec3(0, 2, 0)));
    const uint32_t clothTriangles = soup.triangleCount();
    SolverTestGeometry::Append(soup, SolverTestGeometry::Sphere(59.0f, 24, 48));
    TriangleSoup lifted = soup;
    for (uint32_t v = layer.vertexCount(); v < 2 * layer.vertexCount(); ++v)
        lifted.positions[v].y += 50.0f;

    const auto searched = [&](const TriangleSoup& at, int threads) {
        InteractiveMesh fresh;
        Build(fresh, at, threads);
        fresh.activeTriangleCount = static_cast<int>(clothTriangles);
        Search(fresh);
        return Records(fresh);
    };
    const std::vector<Key> together = searched(soup, 1);
    const std::vector<Key> apart = searched(lifted, 1);
    ASSERT_GT(together.size(), apart.size() + 500); // the layers' own records are many

    InteractiveMesh mesh;
    Build(mesh, soup, 4);
    mesh.activeTriangleCount = static_cast<int>(clothTriangles);
    struct Pass
    {
        const TriangleSoup* at;
        int threads;
        const std::vector<Key>* expected;
    };
    for (const Pass pass :
         {Pass{&soup, 4, &together}, Pass{&lifted, 1, &apart}, Pass{&soup, 3, &together}, Pass{&lifted, 4, &apart}}) {
        SCOPED_TRACE(pass.threads);
        mesh.SetThreadCount(pass.threads);
        std::copy(pass.at->positions.begin(), pass.at->positions.end(), mesh.positions.begin());
        Search(mesh);
        EXPECT_TRUE(Records(mesh) == *pass.expected);
        for (const InteractiveVertex& v : mesh.vertexInfo)
            EXPECT_TRUE(std::is_sorted(v.proximities.begin(), v.proximities.end(),
                                       [](const auto& a, const auto& b) { return a.triangle < b.triangle; }));
        for (const InteractiveEdge& e : mesh.edgeInfo)
            EXPECT_TRUE(std::is_sorted(e.proximities.begin(), e.proximities.end(),
                                       [](const auto& a, const auto& b) { return a.edge < b.edge; }));
    }
}

TEST(ProximitySearchTest, RepeatedSearchesKeepOnlyThePiercingsOfTheirOwnPositions)
{
    // A flat triangle and an upright one whose two lower edges pierce it; the upright one is
    // lifted clear and put back between searches on other thread counts. Each search's piercing
    // records and pierced triangles are those a fresh mesh finds at the same positions.
    TriangleSoup pierced;
    pierced.positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {2, 2, -3}, {3, 3, 3}, {8, 2, -3}};
    pierced.indices = {0, 1, 2, 3, 4, 5};
    TriangleSoup lifted = pierced;
    for (uint32_t v = 3; v < 6; ++v)
        lifted.positions[v].z += 20.0f;
    using Piercings = std::vector<std::tuple<uint32_t, uint32_t, float>>; // triangle, edge, along the edge
    const auto piercings = [](InteractiveMesh& mesh) {
        mesh.BuildProximityGrid();
        mesh.FindProximities(mesh, false, false, true);
        Piercings all;
        for (uint32_t t = 0; t < mesh.triangleInfo.size(); ++t) {
            for (const TriangleEdgeIntersection& record : mesh.triangleInfo[t].intersections)
                all.emplace_back(t, record.edge, record.edgeParameter);
        }
        return std::make_pair(all, mesh.intersectedTriangles);
    };
    const auto fresh = [&](const TriangleSoup& at) {
        InteractiveMesh mesh;
        Build(mesh, at, 1);
        return piercings(mesh);
    };
    const auto through = fresh(pierced);
    const auto apart = fresh(lifted);
    ASSERT_GE(through.first.size(), 2u);
    ASSERT_FALSE(through.second.empty());
    ASSERT_TRUE(apart.first.empty());

    InteractiveMesh mesh;
    Build(mesh, pierced, 2);
    for (const auto& [at, threads, expected] : {std::tuple{&pierced, 2, &through}, std::tuple{&lifted, 1, &apart},
                                                std::tuple{&pierced, 3, &through}, std::tuple{&pierced, 1, &through}}) {
        SCOPED_TRACE(threads);
        mesh.SetThreadCount(threads);
        std::copy(at->positions.begin(), at->positions.end(), mesh.positions.begin());
        mesh.ComputeNormals();
        EXPECT_TRUE(piercings(mesh) == *expected);
    }
}

TEST(ProximitySearchTest, ClothOverAvatarBody)
{
    VELIRA_REQUIRE_SHARED_DATA(path, "avatar/female_generic.obj");
    TriangleSoup body;
    ASSERT_TRUE(VeliraTest::ReadObj(path.toStdString(), body, 100.0f)); // file in decimetres

    // A sheet laid horizontally 1 mm above the highest point of the body (the head).
    float top = -1e30f;
    vec3 apex;
    for (const vec3& p : body.positions) {
        if (p.y > top) {
            top = p.y;
            apex = p;
        }
    }
    TriangleSoup soup = SolverTestGeometry::GridCloth(30, 30, 4.0f, top + 1.0f, apex.x - 58.0f, apex.z - 58.0f);
    const uint32_t clothTriangles = soup.triangleCount();
    const uint32_t clothVertices = soup.vertexCount();
    SolverTestGeometry::Append(soup, body);

    InteractiveMesh mesh;
    Build(mesh, soup, 4);
    mesh.activeTriangleCount = static_cast<int>(clothTriangles);
    Search(mesh);
    // Only cloth vertices near the top of the head find body triangles; body vertices near the
    // cloth find cloth triangles. No pair of two body elements is ever reported.
    size_t clothRecords = 0;
    for (uint32_t v = 0; v < mesh.vertexCount; ++v) {
        for (const VertexTriangleProximity& p : mesh.vertexInfo[v].proximities) {
            EXPECT_TRUE(v < clothVertices || p.triangle < clothTriangles);
            EXPECT_LE(p.distance, p.thicknessSum + 0.04f);
            clothRecords += v < clothVertices ? 1 : 0;
        }
    }
    EXPECT_GT(clothRecords, 0u);
}
