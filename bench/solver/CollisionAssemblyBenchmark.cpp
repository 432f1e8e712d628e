// Continuous collision detection and system assembly of square cloths of about 1,000, 4,000 and
// 16,000 vertices, on 4 threads.
//
// Collision: the cloth is folded in half, the upper layer 2 mm above the lower one and falling
// 3 mm through it in the step, so that most vertices and edges really collide; one iteration
// refills the vertex and edge grids and runs both searches, as one self-collision pass does.
// Assembly: a wrinkled, stretched cloth with a bending element on every inner edge; one
// iteration runs the per-vertex forces and the internal forces with the matrix.

#include "engine/solver/DeforTarvic.h"

#include "engine/solver/SolverTestGeometry.h"
#include "support/SolverSetup.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace Velira;
using SolverTestGeometry::TriangleSoup;

namespace {

constexpr int kThreads = 4;

// n x n vertices, 5 mm apart, in y = 0.
TriangleSoup Square(uint32_t n)
{
    return SolverTestGeometry::GridCloth(n, n, 5.0f, 0.0f);
}

void CollisionSearch(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    const TriangleSoup soup = Square(n);
    // Fold along the middle column: the far half lies on top, 2 mm up, mirrored.
    std::vector<vec3> start = soup.positions;
    const float fold = 5.0f * static_cast<float>(n / 2);
    for (vec3& p : start) {
        if (p.x > fold) {
            p.x = 2.0f * fold - p.x + 0.7f;
            p.y = 2.0f;
        }
    }
    std::vector<vec3> end = start;
    for (vec3& p : end) {
        if (p.y > 1.0f)
            p.y -= 3.0f + 0.2f * std::sin(0.1f * p.x + 0.07f * p.z);
    }
    InteractiveMesh mesh;
    mesh.Build(soup.vertexCount(), start.data(), soup.triangleCount(), soup.indices.data(), kThreads);
    mesh.positions = end;
    size_t hits = 0;
    for (auto _ : state) {
        mesh.PrepareSelfSearch(true, true);
        mesh.FindSelfCollisions(true, true);
        benchmark::ClobberMemory();
    }
    for (const InteractiveVertex& v : mesh.vertexInfo)
        hits += v.collision.time <= 1.0f ? 1 : 0;
    for (const InteractiveEdge& e : mesh.edgeInfo)
        hits += e.collision.time <= 1.0f ? 1 : 0;
    state.counters["vertices"] = static_cast<double>(mesh.vertexCount);
    state.counters["hits"] = static_cast<double>(hits);
}

void SystemAssembly(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    const TriangleSoup soup = Square(n);
    DeforTarvicSetupInput input;
    input.bendingWings = VeliraTest::WingsOverInnerEdges(soup);
    input.threadCount = kThreads;
    auto solver = VeliraTest::SetUpSolver(soup, std::move(input));
    // Timings at the stated thread count, not at whatever a busy machine leaves free.
    solver->threading.Configure(kThreads, SolverThreads::Policy::Exact);
    solver->UseTeam(kThreads);
    for (uint32_t i = 0; i < solver->vertexCount; ++i) {
        vec3& p = solver->previousPositions[i];
        p.x *= 1.03f;
        p.y = 3.0f * std::sin(0.05f * p.x) * std::cos(0.04f * p.z);
    }
    solver->positions = solver->previousPositions;
    solver->ComputeNormals();
    for (auto _ : state) {
        solver->AssembleVertexForces(true);
        solver->AssembleSystem(false, true);
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = static_cast<double>(solver->vertexCount);
    state.counters["blocks"] = static_cast<double>(solver->workspace.blockCount);
}

} // namespace

BENCHMARK(CollisionSearch)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(SystemAssembly)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
