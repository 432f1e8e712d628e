// Time per simulation step of a square cloth draped onto the shared avatar body (about 28,000
// triangles), phase by phase as the step driver times them. The cloth, 900 mm square, starts
// just above the head and is stepped until it hangs over the shoulders before timing starts; then
// the next 50 steps are timed, the same steps at every thread count.
// Arguments: vertices per side (32, 64, 128: about 1,000, 4,000 and 16,000 vertices), self-
// collision on or off, thread count (0: every core). DrapeSearch times the cloth's own
// proximity or continuous-collision search alone on one settled step. Drape's label gives on one
// line the step's time, the shares of its phases and the checksum of the cloth after the timed
// steps, which is the same at every thread count, as is the settled_checksum counter of the cloth
// before them.

#include "engine/solver/DeforTarvic.h"
#include "engine/solver/ReferenceScene.h"
#include "engine/solver/SkinMesh.h"

#include "../ClothBenchmarkSupport.h"
#include "engine/solver/SolverTestGeometry.h"
#include "support/SolverSetup.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace Velira;

namespace DrapeBenchmarkDetail {

constexpr float kClothSize = 900.0f;
constexpr float kTimeStep = 0.01f;
constexpr int kSettlingSteps = 40;
constexpr int kTimedSteps = 50;

// The body and the settled cloth draped over it.
void SettleCloth(const VeliraTest::TriangleSoup& mesh, uint32_t side, bool selfCollision, int threads, SkinMesh& body,
                 DeforTarvic& cloth)
{
    body.Initialize(mesh.vertexCount(), mesh.positions.data(), mesh.triangleCount(), mesh.indices.data(), threads);
    body.RebuildBroadPhase(true);
    float top = -1e30f, centreZ = 0.0f;
    for (const vec3& p : mesh.positions) {
        if (p.y > top) {
            top = p.y;
            centreZ = p.z;
        }
    }

    const float spacing = kClothSize / static_cast<float>(side - 1);
    const SolverTestGeometry::TriangleSoup soup =
        SolverTestGeometry::GridCloth(side, side, spacing, top + 5.0f, -0.5f * kClothSize, centreZ - 0.5f * kClothSize);
    DeforTarvicSetupInput input;
    input.colliders = {&body};
    input.threadCount = threads;
    input.parameters.selfCollisionTriangleVertex = selfCollision;
    input.parameters.selfCollisionEdgeEdge = selfCollision;
    cloth.Setup(VeliraTest::SolverSetupInput(soup, std::move(input)));
    cloth.RebuildBroadPhase(true);
    // Timings at the stated thread count, not at whatever a busy machine leaves free.
    cloth.threading.Configure(threads, SolverThreads::Policy::Exact);

    for (int k = 0; k < kSettlingSteps; ++k) {
        cloth.parameters.timeStep = kTimeStep;
        cloth.Step(StepMode::Draping);
    }
}

void Drape(benchmark::State& state)
{
    const VeliraTest::TriangleSoup* mesh = VeliraBench::SharedAvatarBody();
    if (mesh == nullptr) {
        state.SkipWithError("shared avatar mesh not found");
        return;
    }
    const auto side = static_cast<uint32_t>(state.range(0));
    const bool selfCollision = state.range(1) != 0;
    const int threads = state.range(2) > 0 ? static_cast<int>(state.range(2)) : omp_get_num_procs();
    SkinMesh body;
    DeforTarvic cloth;
    SettleCloth(*mesh, side, selfCollision, threads, body, cloth);
    const double checksum = VeliraBench::PositionChecksum(cloth.positions.data(), cloth.vertexCount);

    VeliraBench::StepPhases phases;
    double stepSeconds = 0.0;
    for (auto _ : state) {
        for (int k = 0; k < kTimedSteps; ++k) {
            const auto start = std::chrono::steady_clock::now();
            cloth.parameters.timeStep = kTimeStep;
            cloth.Step(StepMode::Draping);
            stepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            phases.Add(cloth.times);
            benchmark::DoNotOptimize(cloth.positions.data());
        }
    }
    const uint64_t timed = ReferenceScene::PositionsChecksum(cloth.positions.data(), cloth.vertexCount);
    const double steps = static_cast<double>(kTimedSteps) * static_cast<double>(state.iterations());
    phases.Report(state, steps);
    const char* names[VeliraBench::StepPhases::kCount] = {"proximity", "assembly", "solve", "collision", "finish"};
    double perStep[VeliraBench::StepPhases::kCount] = {};
    for (int k = 0; k < VeliraBench::StepPhases::kCount; ++k)
        perStep[k] = 1000.0 * phases.seconds[k] / steps;
    state.SetLabel(VeliraBench::FrameLine(1000.0 * stepSeconds / steps, names, perStep, VeliraBench::StepPhases::kCount,
                                          timed));
    state.counters["settled_checksum"] = benchmark::Counter(checksum);
    state.counters["vertices"] = benchmark::Counter(static_cast<double>(cloth.vertexCount));
    state.counters["threads"] = benchmark::Counter(static_cast<double>(threads));
}

// The cloth's own searches alone, repeated on one settled step: the proximity search (grid and
// pairs) and the continuous-collision search (both grids, vertex-triangle and edge-edge) over
// the motion of the step.
void DrapeSearch(benchmark::State& state)
{
    const VeliraTest::TriangleSoup* mesh = VeliraBench::SharedAvatarBody();
    if (mesh == nullptr) {
        state.SkipWithError("shared avatar mesh not found");
        return;
    }
    const auto side = static_cast<uint32_t>(state.range(0));
    const bool continuous = state.range(1) != 0;
    const int threads = state.range(2) > 0 ? static_cast<int>(state.range(2)) : omp_get_num_procs();
    SkinMesh body;
    DeforTarvic cloth;
    SettleCloth(*mesh, side, true, threads, body, cloth);
    const std::vector<vec3> start(cloth.positions.begin(), cloth.positions.begin() + cloth.vertexCount);
    cloth.parameters.timeStep = kTimeStep;
    cloth.Step(StepMode::Draping);
    std::copy(start.begin(), start.end(), cloth.previousPositions.begin());

    size_t found = 0;
    for (auto _ : state) {
        if (continuous) {
            cloth.PrepareSelfSearch(true, true);
            cloth.FindSelfCollisions(true, true);
        } else {
            cloth.BuildProximityGrid();
            cloth.FindProximities(cloth, true, true, true);
        }
    }
    for (const InteractiveVertex& v : cloth.vertexInfo)
        found += v.proximities.size() + (v.collision.time < kNoCollisionTime ? 1 : 0);
    for (const InteractiveEdge& e : cloth.edgeInfo)
        found += e.proximities.size() + (e.collision.time < kNoCollisionTime ? 1 : 0);
    state.counters["found"] = benchmark::Counter(static_cast<double>(found));
}

} // namespace DrapeBenchmarkDetail

BENCHMARK(DrapeBenchmarkDetail::Drape)
    ->ArgNames({"side", "self", "threads"})
    ->ArgsProduct({{32, 64, 128}, {1, 0}, {1, 2, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(DrapeBenchmarkDetail::DrapeSearch)
    ->ArgNames({"side", "continuous", "threads"})
    ->ArgsProduct({{64, 128}, {0, 1}, {1, 2, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
