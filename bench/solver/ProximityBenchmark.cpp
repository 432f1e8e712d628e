// Broad phase and proximity search of cloth hugging the shared avatar body (about 28,000
// triangles). The cloth is a tube around the torso, 1 mm off the body; with "self" set the same
// number of cloth vertices forms two tube layers 1.5 mm apart, so that cloth-to-cloth
// proximities add to the cloth-to-body ones.

#include "engine/solver/InteractiveMesh.h"

#include "engine/solver/SolverTestGeometry.h"
#include "support/ObjReader.h"
#include "support/TestData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Velira;
using SolverTestGeometry::TriangleSoup;

namespace {

constexpr int kThreads = 4;
// Bins of 2 degrees each. Tube fills and reads the radius table with the same count, so both sides
// follow a change here.
constexpr int kAngleBins = 180;

const TriangleSoup* Body()
{
    static std::unique_ptr<TriangleSoup> body;
    // Tells "not loaded yet" from "load failed": both leave the pointer null, and a failed load is
    // not repeated.
    static bool tried = false;
    if (!tried) {
        tried = true;
        const QString path = VeliraTest::sharedDataFile("avatar/female_generic.obj");
        auto soup = std::make_unique<TriangleSoup>();
        if (!path.isEmpty() && VeliraTest::ReadObj(path.toStdString(), *soup, 100.0f))
            body = std::move(soup);
    }
    return body.get();
}

// Tube layers around the torso band, each vertex 1 mm (plus 1.5 mm per layer) outside the
// body's farthest point in its direction.
TriangleSoup Tube(const TriangleSoup& body, uint32_t rows, uint32_t columns, int layers)
{
    float yMin = 1e30f, yMax = -1e30f;
    for (const vec3& p : body.positions) {
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    // The band runs from 55 % to 70 % of the body's height: for a body from 0 to 1700 it is 935 to
    // 1190.
    const float bandLow = yMin + 0.55f * (yMax - yMin);
    const float bandHigh = yMin + 0.70f * (yMax - yMin);
    // The tube's axis is vertical and passes through the mean x and z of the body vertices inside
    // the band.
    float cx = 0.0f, cz = 0.0f;
    int n = 0;
    for (const vec3& p : body.positions) {
        if (p.y >= bandLow && p.y <= bandHigh) {
            cx += p.x;
            cz += p.z;
            ++n;
        }
    }
    // An empty band divides by 1 instead of 0.
    cx /= static_cast<float>(std::max(n, 1));
    cz /= static_cast<float>(std::max(n, 1));
    const float twoPi = 6.2831853f;
    // Largest horizontal distance from the axis per direction, taken over the whole height of the
    // band. All rows share this one profile, so the tube's outline does not change with height.
    float radius[kAngleBins] = {};
    for (const vec3& p : body.positions) {
        if (p.y < bandLow || p.y > bandHigh)
            continue;
        // atan2 gives -pi to pi; the added half turn moves that to 0 to 2 pi, so the bin cannot be
        // negative. A point straight along +x gets half a turn and lands in bin 90.
        const float angle = std::atan2(p.z - cz, p.x - cx) + 0.5f * twoPi;
        // A full turn would give bin 180, one past the end, hence the clamp.
        const int bin = std::min(kAngleBins - 1, static_cast<int>(angle / twoPi * kAngleBins));
        radius[bin] = std::max(radius[bin], std::hypot(p.x - cx, p.z - cz));
    }

    TriangleSoup tube;
    for (int layer = 0; layer < layers; ++layer) {
        TriangleSoup one;
        for (uint32_t r = 0; r < rows; ++r) {
            // The first row lies on bandLow and the last on bandHigh. This needs at least two
            // rows, which MakeScene ensures.
            const float y = bandLow + (bandHigh - bandLow) * static_cast<float>(r) / static_cast<float>(rows - 1);
            for (uint32_t c = 0; c < columns; ++c) {
                const float angle = twoPi * static_cast<float>(c) / static_cast<float>(columns);
                const int bin = std::min(kAngleBins - 1, static_cast<int>(angle / twoPi * kAngleBins));
                // The first layer sits 1 mm outside the profile, the second 2.5 mm.
                const float rr = radius[bin] + 1.0f + 1.5f * static_cast<float>(layer);
                // Takes the half turn off again, so that the vertex points in the direction its
                // bin was measured in.
                one.positions.emplace_back(cx + rr * std::cos(angle - 0.5f * twoPi), y,
                                           cz + rr * std::sin(angle - 0.5f * twoPi));
            }
        }
        for (uint32_t r = 0; r + 1 < rows; ++r) {
            for (uint32_t c = 0; c < columns; ++c) {
                // The modulo closes the tube: with 40 columns, column 39 of row 0 has a = 39 and b
                // = 0, giving the triangles 39, 79, 0 and 0, 79, 40. No vertex is doubled at the
                // seam.
                const uint32_t a = r * columns + c, b = r * columns + (c + 1) % columns;
                one.indices.insert(one.indices.end(), {a, a + columns, b, b, a + columns, b + columns});
            }
        }
        SolverTestGeometry::Append(tube, one);
    }
    return tube;
}

struct Scene
{
    InteractiveMesh mesh;
    uint32_t clothVertices = 0;
};

// Cloth first (active), body after it (inactive), as the solver lays out its collision mesh.
std::unique_ptr<Scene> MakeScene(benchmark::State& state)
{
    const TriangleSoup* body = Body();
    if (body == nullptr) {
        state.SkipWithError("shared avatar mesh not found: ../shared/data/avatar/female_generic.obj");
        return nullptr;
    }
    // The target is the total over all layers, so cloth with and without a second layer stays
    // comparable in size.
    const auto clothTarget = static_cast<uint32_t>(state.range(0));
    const int layers = state.range(1) != 0 ? 2 : 1;
    // Gives about 1.6 columns per row in a single layer. A target of 1000 makes 40 columns and 25
    // rows; two layers get 12 rows each, 960 vertices in total.
    const auto columns = static_cast<uint32_t>(std::lround(std::sqrt(clothTarget * 1.6)));
    const uint32_t rows = std::max<uint32_t>(2, clothTarget / columns / static_cast<uint32_t>(layers));
    TriangleSoup soup = Tube(*body, rows, columns, layers);
    // Both cloth counts must be taken before the body is appended, as they mark where the cloth
    // ends in the joint arrays.
    const uint32_t clothTriangles = soup.triangleCount();
    auto scene = std::make_unique<Scene>();
    scene->clothVertices = soup.vertexCount();
    SolverTestGeometry::Append(soup, *body);
    scene->mesh.Build(soup.vertexCount(), soup.positions.data(), soup.triangleCount(), soup.indices.data(), kThreads);
    // Works as a plain count because the cloth's triangles and vertices come first in the arrays.
    scene->mesh.activeTriangleCount = static_cast<int>(clothTriangles);
    scene->mesh.activeVertexCount = static_cast<int>(scene->clothVertices);
    return scene;
}

void BM_BroadPhase(benchmark::State& state)
{
    // A null scene has already reported its error to the state, so returning is enough.
    auto scene = MakeScene(state);
    if (!scene)
        return;
    for (auto _ : state)
        scene->mesh.BuildProximityGrid();
    state.counters["clothVertices"] = scene->clothVertices;
    state.counters["triangles"] = scene->mesh.triangleCount;
}

void BM_ProximitySearch(benchmark::State& state)
{
    auto scene = MakeScene(state);
    if (!scene)
        return;
    for (auto _ : state) {
        // The grid is rebuilt inside the timed loop, so this figure includes the work that
        // BM_BroadPhase measures alone.
        scene->mesh.BuildProximityGrid();
        // The mesh is searched against itself: cloth and body share it, so one call covers both
        // kinds of contact.
        scene->mesh.FindProximities(scene->mesh, true, true, false);
    }
    // Summed after the loop, outside the timing, from the lists the search left on the vertices
    // and edges.
    size_t vertexTriangle = 0, edgeEdge = 0;
    for (const InteractiveVertex& v : scene->mesh.vertexInfo)
        vertexTriangle += v.proximities.size();
    for (const InteractiveEdge& e : scene->mesh.edgeInfo)
        edgeEdge += e.proximities.size();
    state.counters["clothVertices"] = scene->clothVertices;
    state.counters["vertexTriangle"] = static_cast<double>(vertexTriangle);
    state.counters["edgeEdge"] = static_cast<double>(edgeEdge);
}

// Registers six runs, the three sizes with one layer and then with two. The argument order must
// match MakeScene, which reads the size from range(0) and the layer switch from range(1).
void ClothSizes(benchmark::internal::Benchmark* b)
{
    for (int self : {0, 1}) {
        for (int vertices : {1000, 4000, 16000})
            b->Args({vertices, self});
    }
    b->ArgNames({"cloth", "self"})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_BroadPhase)->Apply(ClothSizes);
BENCHMARK(BM_ProximitySearch)->Apply(ClothSizes);

BENCHMARK_MAIN();
