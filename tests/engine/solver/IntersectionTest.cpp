#include "engine/solver/CollisionQueries.h"
#include "engine/solver/DeforTarvic.h"
#include "engine/solver/InteractiveMesh.h"

#include "SolverTestGeometry.h"
#include "support/SolverSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <set>
#include <utility>

using namespace Velira;
using SolverTestGeometry::TriangleSoup;

namespace IntersectionTestDetail {

// A regular grid in any plane: origin + i * du + j * dv.
TriangleSoup PlaneGrid(uint32_t nu, uint32_t nv, const vec3& origin, const vec3& du, const vec3& dv)
{
    TriangleSoup soup;
    for (uint32_t j = 0; j < nv; ++j) {
        for (uint32_t i = 0; i < nu; ++i)
            soup.positions.push_back(origin + du * static_cast<float>(i) + dv * static_cast<float>(j));
    }
    for (uint32_t j = 0; j + 1 < nv; ++j) {
        for (uint32_t i = 0; i + 1 < nu; ++i) {
            const uint32_t a = j * nu + i, b = a + 1, c = a + nu, d = c + 1;
            soup.indices.insert(soup.indices.end(), {a, c, b, b, c, d});
        }
    }
    return soup;
}

// An open tube around the x axis: `rings` circles of `segments` vertices from x = 0, 10 apart.
TriangleSoup Tube(float radius, uint32_t rings, uint32_t segments)
{
    TriangleSoup soup;
    for (uint32_t r = 0; r < rings; ++r) {
        for (uint32_t s = 0; s < segments; ++s) {
            const float phi = 6.2831853f * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
            soup.positions.emplace_back(10.0f * static_cast<float>(r), radius * std::cos(phi), radius * std::sin(phi));
        }
    }
    for (uint32_t r = 0; r + 1 < rings; ++r) {
        for (uint32_t s = 0; s < segments; ++s) {
            const uint32_t a = r * segments + s, b = r * segments + (s + 1) % segments;
            const uint32_t c = a + segments, d = b + segments;
            soup.indices.insert(soup.indices.end(), {a, c, b, b, c, d});
        }
    }
    return soup;
}

void BuildAndFind(InteractiveMesh& mesh, const TriangleSoup& soup)
{
    mesh.Build(soup.vertexCount(), soup.positions.data(), soup.triangleCount(), soup.indices.data(), 2);
    mesh.BuildIntersectionGrid();
    mesh.FindIntersections(mesh);
}

// Sheet A lies in y = 0 (x 0..40, z 0..10); sheet B stands in z = 5.3 (x 10..30, y -10..10),
// placed so that no edge passes exactly through a vertex of the other sheet.
TriangleSoup CrossedSheets()
{
    TriangleSoup soup = PlaneGrid(9, 3, {0, 0, 0}, {5, 0, 0}, {0, 0, 5});
    SolverTestGeometry::Append(soup, PlaneGrid(5, 5, {10.37f, -10.21f, 5.3f}, {5, 0, 0}, {0, 5, 0}));
    return soup;
}

} // namespace IntersectionTestDetail

TEST(IntersectionTest, SegmentTriangleHitRejectsEndsAndInPlaneSegments)
{
    const vec3 p0(0, 0, 0), p1(10, 0, 0), p2(0, 0, 10), n(0, 1, 0);
    float u = 0, v = 0, t = 0;
    ASSERT_TRUE(SegmentTriangleHit(p0, p1, p2, n, {2, -1, 3}, {2, 3, 3}, u, v, t));
    EXPECT_FLOAT_EQ(t, 0.25f);
    EXPECT_FLOAT_EQ(u, 0.2f);
    EXPECT_FLOAT_EQ(v, 0.3f);
    EXPECT_FALSE(SegmentTriangleHit(p0, p1, p2, n, {2, 0, 3}, {2, 3, 3}, u, v, t));  // starts on the triangle
    EXPECT_FALSE(SegmentTriangleHit(p0, p1, p2, n, {2, -3, 3}, {2, 0, 3}, u, v, t)); // ends on it
    EXPECT_FALSE(SegmentTriangleHit(p0, p1, p2, n, {1, 0, 1}, {3, 0, 3}, u, v, t));  // in its plane
    EXPECT_FALSE(SegmentTriangleHit(p0, p1, p2, n, {9, -1, 9}, {9, 1, 9}, u, v, t)); // beside it
}

TEST(IntersectionTest, EdgeWithoutTrianglesNeverPierces)
{
    // Triangle 1 = (3, 3, 4) is degenerate: its edge {3, 4} belongs to no triangle.
    InteractiveMesh mesh;
    TriangleSoup soup;
    soup.positions = {{0, 0, 0}, {0, 0, 10}, {10, 0, 0}, {2, -1, 2}, {2, 1, 2}};
    soup.indices = {0, 1, 2, 3, 3, 4};
    IntersectionTestDetail::BuildAndFind(mesh, soup);
    EXPECT_TRUE(mesh.triangleInfo[0].intersections.empty());
    EXPECT_TRUE(mesh.intersectionPaths.empty());
}

TEST(IntersectionTest, StripThroughTubeGivesClosedCurvesOfTheLowClass)
{
    using namespace IntersectionTestDetail;
    TriangleSoup soup = Tube(10.0f, 5, 16);
    SolverTestGeometry::Append(soup, PlaneGrid(9, 9, {15.0f, -20.3f, -20.1f}, {0, 5, 0}, {0, 0, 5}));
    InteractiveMesh mesh;
    mesh.Build(soup.vertexCount(), soup.positions.data(), soup.triangleCount(), soup.indices.data(), 2);
    // Plate vertex 111 lies inside the tube's circle near triangle 200 (corners 120, 129, 121,
    // also inside); vertex 81 lies in the plate's corner next to triangle 128.
    VertexTriangleProximity inside, outside;
    inside.triangle = 200;
    outside.triangle = 128;
    mesh.vertexInfo[111].proximities.push_back(inside);
    mesh.vertexInfo[81].proximities.push_back(outside);
    mesh.BuildIntersectionGrid();
    mesh.FindIntersections(mesh);
    ASSERT_GE(mesh.intersectionPaths.size(), 2u);
    EXPECT_EQ(mesh.intersectionPaths.size() % 2, 0u);
    size_t elements = 0;
    for (const IntersectionPath& path : mesh.intersectionPaths) {
        EXPECT_EQ(path.endTypes[0], 0);
        for (const Intersection& element : path) {
            const TriangleEdgeIntersection& record = mesh.triangleInfo[element.triangle].intersections[element.index];
            EXPECT_EQ(record.weight, 5.0f);
            EXPECT_TRUE(record.visited);
            ++elements;
        }
    }
    size_t records = 0;
    for (const InteractiveTriangle& t : mesh.triangleInfo)
        records += t.intersections.size();
    EXPECT_EQ(elements, records); // every piercing belongs to exactly one path
    // The disc the curve cuts out of the plate is the enclosed side.
    EXPECT_EQ(mesh.vertexInfo[111].proximities[0].inRegion, 1);
    EXPECT_EQ(mesh.vertexInfo[81].proximities[0].inRegion, 0);
}

TEST(IntersectionTest, OneHugeTriangleAmongSmallOnesKeepsThePassShort)
{
    // 8,192 triangles of half a millimetre and one of 20 m cutting across them at a slant: the
    // grid's cells follow the small ones, and the huge triangle's box spans some 10^10 of them.
    // Walking them cell by cell took many minutes; the huge triangle now visits every bucket once.
    using namespace IntersectionTestDetail;
    TriangleSoup soup = PlaneGrid(65, 65, {0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.5f});
    const uint32_t huge = soup.triangleCount();
    const uint32_t first = soup.vertexCount();
    // In the plane x = 10.37 + (y + z) / 2, which crosses the sheet along x = 10.37 + z / 2.
    auto onPlane = [](float y, float z) { return vec3(10.37f + 0.5f * (y + z), y, z); };
    soup.positions.insert(soup.positions.end(), {onPlane(-10000, -10000), onPlane(10000, -10000), onPlane(0, 10000)});
    soup.indices.insert(soup.indices.end(), {first, first + 1, first + 2});
    InteractiveMesh mesh;
    const auto start = std::chrono::steady_clock::now();
    BuildAndFind(mesh, soup);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 20.0);
    // The sheet's edges across that line pierce the huge triangle.
    EXPECT_GT(mesh.triangleInfo[huge].intersections.size(), 64u);
}

TEST(IntersectionTest, CurveBetweenBoundariesAndCollisionsOnIt)
{
    using namespace IntersectionTestDetail;
    InteractiveMesh mesh;
    BuildAndFind(mesh, CrossedSheets());
    ASSERT_EQ(mesh.intersectionPaths.size(), 2u);
    const IntersectionPath& P = mesh.intersectionPaths[0];
    const IntersectionPath& Q = mesh.intersectionPaths[1];
    const int p0 = std::min(P.endTypes[0], P.endTypes[1]), p1 = std::max(P.endTypes[0], P.endTypes[1]);
    const int q0 = std::min(Q.endTypes[0], Q.endTypes[1]), q1 = std::max(Q.endTypes[0], Q.endTypes[1]);
    // One path runs in each sheet; each ends at the boundary of the standing sheet at both ends.
    EXPECT_TRUE((p0 == 1 && p1 == 1 && q0 == 3 && q1 == 3) || (p0 == 3 && p1 == 3 && q0 == 1 && q1 == 1))
        << P.endTypes[0] << P.endTypes[1] << " " << Q.endTypes[0] << Q.endTypes[1];
    for (const IntersectionPath& path : mesh.intersectionPaths) {
        for (const Intersection& element : path)
            EXPECT_EQ(mesh.triangleInfo[element.triangle].intersections[element.index].weight, 5.0f);
    }

    // A vertex whose edge pierces a triangle and that collides with that very triangle is left
    // to the intersection response.
    const Intersection& first = P.front();
    const TriangleEdgeIntersection& record = mesh.triangleInfo[first.triangle].intersections[first.index];
    const uint32_t w = mesh.edgeInfo[record.edge].vertices[0];
    VertexTriangleCollision& collision = mesh.vertexInfo[w].collision;
    collision.time = 0.5f;
    collision.triangle = static_cast<int32_t>(first.triangle);
    mesh.timedVertices.push_back(w); // as the search names every record it gives a time
    mesh.MarkCollisionsInIntersections();
    EXPECT_TRUE(collision.ignore);
}

TEST(IntersectionTest, CollisionWithThePartnerOfAProximityInAnEnclosedRegionIsIgnored)
{
    // Hand-made records on two separate triangles: vertex 3 collides with a triangle, or an edge
    // of triangle 1 with an edge of triangle 0, beside a proximity record; the collision is left
    // to the intersection response only when that record lies in an enclosed region and names
    // the collision's partner.
    struct Case
    {
        const char* name;
        bool edges;
        bool inRegion;
        bool samePartner;
        bool ignored;
    };
    const Case cases[] = {
        {"vertex, in the region, same triangle", false, true, true, true},
        {"vertex, in the region, another triangle", false, true, false, false},
        {"vertex, outside the region", false, false, true, false},
        {"edge, in the region, same edge", true, true, true, true},
        {"edge, in the region, another edge", true, true, false, false},
        {"edge, outside the region", true, false, true, false},
    };
    TriangleSoup soup;
    soup.positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 5}, {10, 0, 5}, {0, 10, 5}};
    soup.indices = {0, 1, 2, 3, 4, 5};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InteractiveMesh mesh;
        mesh.Build(soup.vertexCount(), soup.positions.data(), soup.triangleCount(), soup.indices.data(), 1);
        const uint32_t e = mesh.triangleInfo[1].edges[0];
        const uint32_t partner = mesh.triangleInfo[0].edges[0];
        if (c.edges) {
            EdgeEdgeProximity near;
            near.edge = partner;
            near.inRegion = c.inRegion ? 1 : 0;
            mesh.edgeInfo[e].proximities.push_back(near);
            EdgeEdgeCollision& collision = mesh.edgeInfo[e].collision;
            collision.time = 0.5f;
            collision.edge = c.samePartner ? partner : mesh.triangleInfo[0].edges[1];
            mesh.timedEdges.push_back(e);
        } else {
            VertexTriangleProximity near;
            near.triangle = 0;
            near.inRegion = c.inRegion ? 1 : 0;
            mesh.vertexInfo[3].proximities.push_back(near);
            VertexTriangleCollision& collision = mesh.vertexInfo[3].collision;
            collision.time = 0.5f;
            collision.triangle = c.samePartner ? 0 : 1;
            mesh.timedVertices.push_back(3);
        }
        mesh.MarkCollisionsInIntersections();
        EXPECT_EQ(c.edges ? mesh.edgeInfo[e].collision.ignore != 0 : mesh.vertexInfo[3].collision.ignore, c.ignored);
    }
}

namespace IntersectionTestDetail {

// Triangle 0 in y = 0; triangle 1 stands above it with one edge {3, 4} through its middle.
std::unique_ptr<DeforTarvic> PiercedSolver(DeforTarvicSetupInput input = {})
{
    static const TriangleSoup soup = [] {
        TriangleSoup s;
        s.positions = {{0, 0, 0}, {0, 0, 30}, {30, 0, 0}, {5, -1, 5}, {5, 1, 5}, {5, 10, 20}};
        s.indices = {0, 1, 2, 3, 5, 4};
        return s;
    }();
    input.threadCount = 2;
    return VeliraTest::SetUpSolver(soup, std::move(input));
}

// One hand-made piercing of edge {3, 4} through triangle 0, with its own path.
void AddPiercing(DeforTarvic& solver, float weight)
{
    TriangleEdgeIntersection record;
    record.edge = 0;
    for (uint32_t e = 0; e < solver.edgeCount; ++e) {
        if (solver.edgeInfo[e].vertices[0] == 3 && solver.edgeInfo[e].vertices[1] == 4)
            record.edge = e;
    }
    record.weights[0] = 0.5f;
    record.weights[1] = 0.25f;
    record.weights[2] = 0.25f;
    record.edgeParameter = 0.5f;
    record.direction = vec3(0, 1, 0);
    record.weight = weight;
    solver.triangleInfo[0].intersections.assign(1, record);
    solver.piercedTriangles.push_back(0);
    solver.intersectionPaths.assign(2, IntersectionPath());
    solver.intersectionPaths[0].push_back({0, 0});
}

} // namespace IntersectionTestDetail

TEST(IntersectionResolutionTest, ForceGrowsWithAgeUpToItsCap)
{
    using namespace IntersectionTestDetail;
    auto solver = PiercedSolver();
    solver->parameters.proximityVertexTriangle = solver->parameters.proximityEdgeEdge = false;
    AddPiercing(*solver, 5.0f);
    const DeforTarvicTriangle& t0 = solver->elements.triangleRecords[0];
    const DeforTarvicTriangle& t1 = solver->elements.triangleRecords[1];
    const float S =
        (t0.restArea + t1.restArea) * (t0.stretchWeft + t1.stretchWeft) * solver->parameters.avoidanceStiffness * 2.0f;
    const float expected[] = {5.0f, 10.0f, 15.0f, 20.0f, 20.0f, 20.0f};
    for (const float factor : expected) {
        std::fill(solver->workspace.forces.begin(), solver->workspace.forces.end(), vec3());
        solver->MarkUnresolvableIntersections();
        solver->AddIntersectionForces(IntersectionPush::Force);
        // Both ends of the edge take half of the push, along the record's direction.
        EXPECT_NEAR(solver->workspace.forces[3].y + solver->workspace.forces[4].y, factor * S, 1e-3f * factor * S);
        EXPECT_NEAR(solver->workspace.forces[0].y + solver->workspace.forces[1].y + solver->workspace.forces[2].y,
                    -factor * S, 1e-3f * factor * S);
    }
    EXPECT_EQ(solver->triangleInfo[0].intersectionAge, 7u);
    EXPECT_GT(solver->workspace.dynamicSpringCount, solver->workspace.baseDynamicSpringCount);

    // Displacement scaling is bounded by twice the two thicknesses, and a free triangle ages back to 1.
    std::fill(solver->workspace.forces.begin(), solver->workspace.forces.end(), vec3());
    solver->AddIntersectionForces(IntersectionPush::Displacement);
    const float h = solver->parameters.timeStep;
    const float cap = 0.4444444f * h * h * S * 2.0f * (1.5f + 1.5f);
    EXPECT_NEAR(solver->workspace.forces[3].y + solver->workspace.forces[4].y, cap, 1e-3f * cap);
    solver->triangleInfo[0].intersections.clear();
    solver->intersectionPaths.clear();
    solver->AddIntersectionForces(IntersectionPush::Displacement);
    EXPECT_EQ(solver->triangleInfo[0].intersectionAge, 1u);
}

TEST(IntersectionResolutionTest, AssemblyPushesWithTheAgeBeforeItMovesOn)
{
    // The same cloth assembled with and without the piercing: the right-hand sides differ by the
    // push of the triangle's age so far, scaled as every force of the step, and each assembly
    // ages the pierced triangle by one while the other stays at one.
    using namespace IntersectionTestDetail;
    auto pierced = PiercedSolver();
    auto plain = PiercedSolver();
    AddPiercing(*pierced, 5.0f);
    const DeforTarvicTriangle& t0 = pierced->elements.triangleRecords[0];
    const DeforTarvicTriangle& t1 = pierced->elements.triangleRecords[1];
    const float S = (t0.restArea + t1.restArea) * (t0.stretchWeft + t1.stretchWeft) *
                    pierced->parameters.avoidanceStiffness * 2.0f;
    const float h = pierced->parameters.timeStep;
    const float scale = 0.4444444f * h * h;
    pierced->triangleInfo[0].intersectionAge = 1;
    for (const uint32_t age : {1u, 2u, 3u}) {
        SCOPED_TRACE(age);
        for (DeforTarvic* solver : {pierced.get(), plain.get()}) {
            solver->MarkUnresolvableIntersections();
            solver->AssembleVertexForces(false);
            solver->AssembleSystem(false, true);
        }
        const auto edgeForce = [](const DeforTarvic& s) { return s.workspace.forces[3].y + s.workspace.forces[4].y; };
        const float push = 5.0f * static_cast<float>(age) * S * scale;
        EXPECT_NEAR(edgeForce(*pierced) - edgeForce(*plain), push, 1e-3f * push);
        EXPECT_EQ(pierced->triangleInfo[0].intersectionAge, age + 1);
        EXPECT_EQ(pierced->triangleInfo[1].intersectionAge, 1u);
    }
}

TEST(IntersectionResolutionTest, PathsLeftBehindByClearedRecordsPushNothing)
{
    // Intersection lists rebuilt without the paths: the paths' indices point past the records.
    using namespace IntersectionTestDetail;
    auto solver = PiercedSolver();
    solver->parameters.proximityVertexTriangle = solver->parameters.proximityEdgeEdge = false;
    AddPiercing(*solver, 5.0f);
    solver->triangleInfo[0].intersections.clear();
    solver->intersectionPaths[0].push_back({static_cast<uint32_t>(solver->triangleInfo.size()), 0});
    std::fill(solver->workspace.forces.begin(), solver->workspace.forces.end(), vec3());
    solver->AddIntersectionForces(IntersectionPush::Force);
    for (const vec3& f : solver->workspace.forces)
        EXPECT_EQ(Length(f), 0.0f);
}

TEST(IntersectionResolutionTest, PinchedOrBodyPressedPathsAreLeftAlone)
{
    using namespace IntersectionTestDetail;
    Mesh body;
    body.InitFromVectors({{0, -5, 0}, {0, -5, 50}, {50, -5, 0}}, {0, 1, 2});
    auto solver = PiercedSolver();
    AddPiercing(*solver, 5.0f);

    solver->MarkUnresolvableIntersections();
    EXPECT_FALSE(solver->intersectionPaths[0].unresolvable);

    // Triangle corners held from below, an edge vertex held from above.
    for (const uint32_t v : {0u, 1u, 3u}) {
        solver->state.constraintCodes[v] = ConstraintCode::Contact;
        solver->state.vertexRecords[v].contactBody = &body;
        solver->state.contactNormals[v] = v == 3 ? vec3(0, -1, 0) : vec3(0, 1, 0);
    }
    solver->MarkUnresolvableIntersections();
    EXPECT_TRUE(solver->intersectionPaths[0].unresolvable);
    std::fill(solver->workspace.forces.begin(), solver->workspace.forces.end(), vec3());
    solver->AddIntersectionForces(IntersectionPush::Force);
    EXPECT_EQ(solver->workspace.forces[3], vec3());

    // Held corners whose normals cancel say nothing; a vertex pinched between two contacts does.
    solver->state.contactNormals[1] = vec3(0, -1, 0);
    solver->MarkUnresolvableIntersections();
    EXPECT_FALSE(solver->intersectionPaths[0].unresolvable);
    VertexSolidTriangleCollision up, down;
    up.normal = vec3(0, 0, 1);
    down.normal = vec3(0, 0, -1);
    solver->bodyContacts.vertices[4] = {up, down};
    solver->MarkUnresolvableIntersections();
    EXPECT_EQ(solver->vertexInfo[4].resolveFlag, 1);
    EXPECT_TRUE(solver->intersectionPaths[0].unresolvable);
}

TEST(IntersectionResolutionTest, SeamSpringsCapTheirProximityThickness)
{
    using namespace IntersectionTestDetail;
    DeforTarvicSetupInput input;
    input.secondSeamPairs = {3, 0};
    input.secondSeamRestLengths = {0.5f};
    auto solver = PiercedSolver(input);
    VertexTriangleProximity near;
    near.triangle = 0; // has vertex 0 as a corner
    near.thicknessSum = 2.0f;
    VertexTriangleProximity other = near;
    other.triangle = 1; // does not
    solver->vertexInfo[3].proximities = {near, other};
    solver->LimitSeamProximityThickness();
    EXPECT_FLOAT_EQ(solver->vertexInfo[3].proximities[0].thicknessSum, 0.5f);
    EXPECT_FLOAT_EQ(solver->vertexInfo[3].proximities[1].thicknessSum, 2.0f);
}

TEST(IntersectionResolutionTest, RayHitsEdgeWithinItsTolerance)
{
    using namespace IntersectionTestDetail;
    auto solver = PiercedSolver();
    uint32_t edge = 0;
    for (uint32_t e = 0; e < solver->edgeCount; ++e) {
        if (solver->edgeInfo[e].vertices[0] == 0 && solver->edgeInfo[e].vertices[1] == 2)
            edge = e; // from (0, 0, 0) to (30, 0, 0)
    }
    float result[2] = {0, 0};
    EXPECT_TRUE(solver->RayHitsEdge(edge, {30.05f, 10, 0}, {0, -1, 0}, result));
    EXPECT_NEAR(result[0], 10.0f, 1e-4f);
    EXPECT_NEAR(result[1], 30.05f, 1e-4f);
    EXPECT_FALSE(solver->RayHitsEdge(edge, {30.2f, 10, 0}, {0, -1, 0}, result));
    EXPECT_FALSE(solver->RayHitsEdge(edge, {0, 1, 0}, {1, 0, 0}, result));   // parallel
    EXPECT_FALSE(solver->RayHitsEdge(edge, {10, 10, 0}, {0, 1, 0}, result)); // behind the origin
}

TEST(IntersectionTest, ProximitySearchFindsTheSamePiercingsAsTheSeparatePass)
{
    using namespace IntersectionTestDetail;
    const TriangleSoup soup = CrossedSheets();
    InteractiveMesh separate, inSearch;
    BuildAndFind(separate, soup);
    inSearch.Build(soup.vertexCount(), soup.positions.data(), soup.triangleCount(), soup.indices.data(), 3);
    inSearch.BuildProximityGrid();
    inSearch.FindProximities(inSearch, false, false, true);
    size_t records = 0;
    for (uint32_t t = 0; t < soup.triangleCount(); ++t) {
        EXPECT_EQ(inSearch.triangleInfo[t].intersections.size(), separate.triangleInfo[t].intersections.size()) << t;
        records += inSearch.triangleInfo[t].intersections.size();
    }
    EXPECT_GT(records, 4u);
    ASSERT_EQ(inSearch.intersectionPaths.size(), separate.intersectionPaths.size());
    for (size_t p = 0; p < separate.intersectionPaths.size(); ++p)
        EXPECT_EQ(inSearch.intersectionPaths[p].size(), separate.intersectionPaths[p].size());
}

TEST(IntersectionTest, OneFarVertexKeepsTheSearchesFine)
{
    // A cloth of small triangles, alone and with one more triangle reaching a vertex at 1e30: the
    // huge triangle must not widen the intersection grid's cells until every small triangle
    // shares one, nor slow the intersection pass, nor change what the proximity search finds
    // between the small triangles of two sheets 1 mm apart or slow it down.
    using namespace SolverTestGeometry;
    const auto withFarVertex = [](TriangleSoup soup) {
        soup.positions.emplace_back(1e30f, 0.0f, 1e30f);
        soup.indices.insert(soup.indices.end(), {0u, 1u, soup.vertexCount() - 1});
        return soup;
    };
    const TriangleSoup cloth = GridCloth(60, 60, 1.0f, 0.0f);
    const TriangleSoup far = withFarVertex(cloth);

    const auto fullestBucket = [](const Voxel& grid) {
        uint32_t fullest = 0;
        for (uint32_t b = 0; b < grid.bucketCount; ++b)
            fullest = std::max(fullest, grid.counts[b]);
        return fullest;
    };
    const auto grid = [&](const TriangleSoup& soup) {
        InteractiveMesh mesh;
        mesh.Build(soup.vertexCount(), soup.positions.data(), soup.triangleCount(), soup.indices.data(), 2);
        mesh.BuildIntersectionGrid();
        return std::pair{mesh.intersectionGrid.cellSize, fullestBucket(mesh.intersectionGrid)};
    };
    const auto [plainCell, plainFullest] = grid(cloth);
    const auto [farCell, farFullest] = grid(far);
    // The cells stay near the small triangles' size (a uniform cloth's mean is its median); the
    // huge triangle's edges lie in every bucket.
    EXPECT_LE(farCell, 2.0f * plainCell);
    EXPECT_LE(farFullest, 4 * plainFullest + 3);
    // (With cells sized by the mean, every edge of the cloth shared one bucket.)
    const uint32_t clothEdges = 3 * 59 * 59 + 2 * 59;
    EXPECT_LT(farFullest, clothEdges / 4);
    // And the search over it stays as quick as without the far vertex.
    InteractiveMesh mesh;
    const auto start = std::chrono::steady_clock::now();
    IntersectionTestDetail::BuildAndFind(mesh, far);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    // The proximities of the upper sheet's vertices away from the far triangle's corner.
    TriangleSoup sheets = GridCloth(30, 30, 1.0f, 0.0f);
    const uint32_t lowerVertices = sheets.vertexCount();
    Append(sheets, GridCloth(30, 30, 1.0f, 1.0f));
    const uint32_t sheetTriangles = sheets.triangleCount();
    const auto proximities = [&](const TriangleSoup& soup) {
        InteractiveMesh searched;
        searched.Build(soup.vertexCount(), soup.positions.data(), soup.triangleCount(), soup.indices.data(), 2);
        searched.BuildProximityGrid();
        searched.FindProximities(searched, true, true, false);
        std::set<std::pair<uint32_t, uint32_t>> pairs;
        for (uint32_t v = lowerVertices; v < 2 * lowerVertices; ++v) {
            if (soup.positions[v].x < 5.0f)
                continue;
            for (const VertexTriangleProximity& p : searched.vertexInfo[v].proximities) {
                if (p.triangle < sheetTriangles)
                    pairs.emplace(v, p.triangle);
            }
        }
        return pairs;
    };
    const auto plainPairs = proximities(sheets);
    const auto again = std::chrono::steady_clock::now();
    const auto farPairs = proximities(withFarVertex(sheets));
    EXPECT_LT(std::chrono::steady_clock::now() - again, std::chrono::seconds(5));
    EXPECT_GT(plainPairs.size(), 500u);
    EXPECT_EQ(farPairs, plainPairs);
}
