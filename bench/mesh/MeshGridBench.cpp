// Grid fill and query, edge numbering and normals on the shared body mesh (about 28,000
// triangles). Skips with a message when the shared data is absent.

#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/mesh/Voxel.h"

#include "support/ObjReader.h"
#include "support/TestData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace Velira;

namespace {

// Entry t of the box array belongs to triangle t, so the item numbers read back from the grid
// index straight into it.
struct TriangleBox
{
    vec3 boxMin;
    vec3 boxMax;
};

struct BodyFixture
{
    Mesh mesh;
    std::vector<TriangleBox> boxes;
    // Mean over the triangles of each box's average side; PrepareGrid derives the cell size from
    // it.
    float meanSize = 0.0f;
};

// Loaded once; null when the data is missing.
const BodyFixture* Body()
{
    // The static initialiser runs on the first call only, and a failed load is kept as null too,
    // so later benchmarks skip without trying the file again.
    static const std::unique_ptr<BodyFixture> body = [] {
        const QString path = VeliraTest::sharedDataFile("avatar/female_generic.obj");
        VeliraTest::TriangleSoup obj;
        if (path.isEmpty() || !VeliraTest::ReadObj(path.toStdString(), obj))
            return std::unique_ptr<BodyFixture>();
        auto fixture = std::make_unique<BodyFixture>();
        fixture->mesh.InitFromVectors(obj.positions, obj.indices);
        const Mesh& mesh = fixture->mesh;
        fixture->boxes.resize(mesh.triangleCount);
        for (std::uint32_t t = 0; t < mesh.triangleCount; ++t) {
            const vec3& a = mesh.positions[mesh.triangleIndices[3 * t]];
            const vec3& b = mesh.positions[mesh.triangleIndices[3 * t + 1]];
            const vec3& c = mesh.positions[mesh.triangleIndices[3 * t + 2]];
            TriangleBox& box = fixture->boxes[t];
            box.boxMin = vec3(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::min({a.z, b.z, c.z}));
            box.boxMax = vec3(std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}), std::max({a.z, b.z, c.z}));
            const vec3 size = box.boxMax - box.boxMin;
            // Adds the average of the three box sides: a flat box of 3 x 6 x 0 adds 3.
            fixture->meanSize += (size.x + size.y + size.z) / 3.0f;
        }
        // The lower bound of 1 keeps the division defined for a mesh without triangles, whose mean
        // then stays 0.
        fixture->meanSize /= static_cast<float>(std::max(1u, mesh.triangleCount));
        return fixture;
    }();
    return body.get();
}

// True means the caller must return at once: the benchmarks dereference Body() right after this
// check.
bool SkipWithoutBody(benchmark::State& state)
{
    if (Body() != nullptr)
        return false;
    state.SkipWithError("shared test data not found: ../shared/data/avatar/female_generic.obj");
    return true;
}

void PrepareGrid(const BodyFixture& body, Voxel& grid)
{
    grid.Initialize(static_cast<std::int32_t>(2 * body.mesh.triangleCount), 20);
    // Ties the cells to the mesh's own scale: a mean box side of 8 gives 16. It must be set before
    // the grid is filled.
    grid.cellSize = 2.0f * body.meanSize;
}

// A full rebuild, as every simulation step does it.
void BM_GridFill(benchmark::State& state)
{
    if (SkipWithoutBody(state))
        return;
    const BodyFixture& body = *Body();
    Voxel grid;
    PrepareGrid(body, grid);
    for (auto _ : state) {
        // The same grid is refilled in each iteration, so its set-up in PrepareGrid stays out of
        // the timing.
        grid.BuildFromTriangles(body.mesh.triangleCount, body.boxes.data());
        benchmark::ClobberMemory();
    }
    // Counts triangles, so the reported rate is triangles per second.
    state.SetItemsProcessed(state.iterations() * body.mesh.triangleCount);
}
BENCHMARK(BM_GridFill)->Unit(benchmark::kMicrosecond);

// Every vertex looks up the triangles of its cell and tests their boxes, the broad phase of a
// vertex-against-surface search.
void BM_GridQuery(benchmark::State& state)
{
    if (SkipWithoutBody(state))
        return;
    const BodyFixture& body = *Body();
    Voxel grid;
    PrepareGrid(body, grid);
    // Filled once ahead of the loop, so that only the lookups are timed.
    grid.BuildFromTriangles(body.mesh.triangleCount, body.boxes.data());
    for (auto _ : state) {
        std::uint64_t overlaps = 0;
        for (const vec3& p : body.mesh.positions) {
            const std::uint32_t bucket = grid.BucketOfPoint3D(p);
            const std::uint32_t* items = grid.buckets[bucket].data();
            // The walk is bounded by the bucket's entry in counts, not by the size of its storage.
            for (std::uint32_t k = 0, n = grid.counts[bucket]; k < n; ++k) {
                const TriangleBox& box = body.boxes[items[k]];
                // Adds 1 when the point is in the box and 0 otherwise. The bounds are inclusive
                // because a triangle's own corners lie on the faces of its box; strict comparisons
                // would drop them.
                overlaps += p.x >= box.boxMin.x && p.x <= box.boxMax.x && p.y >= box.boxMin.y && p.y <= box.boxMax.y &&
                            p.z >= box.boxMin.z && p.z <= box.boxMax.z;
            }
        }
        // Without a use of the sum the compiler could remove the whole search.
        benchmark::DoNotOptimize(overlaps);
    }
    state.SetItemsProcessed(state.iterations() * body.mesh.vertexCount);
}
BENCHMARK(BM_GridQuery)->Unit(benchmark::kMicrosecond);

void BM_BuildAdjacency(benchmark::State& state)
{
    if (SkipWithoutBody(state))
        return;
    // A copy, since the call below modifies the mesh and the fixture is shared, read-only, with
    // the other benchmarks.
    Mesh mesh = Body()->mesh;
    for (auto _ : state) {
        mesh.BuildAdjacency();
        benchmark::DoNotOptimize(mesh.edgeTriangles.data());
    }
    state.SetItemsProcessed(state.iterations() * mesh.triangleCount);
}
BENCHMARK(BM_BuildAdjacency)->Unit(benchmark::kMillisecond);

void BM_ComputeNormals(benchmark::State& state)
{
    if (SkipWithoutBody(state))
        return;
    Mesh mesh = Body()->mesh;
    for (auto _ : state) {
        mesh.ComputeNormals();
        benchmark::DoNotOptimize(mesh.vertexNormals.data());
    }
    // The rate is per triangle, although the result is one normal per vertex.
    state.SetItemsProcessed(state.iterations() * mesh.triangleCount);
}
BENCHMARK(BM_ComputeNormals)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
