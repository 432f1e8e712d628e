// Time per simulation step of a simple skirt on the shared avatar body (about 28,000 triangles),
// stepped through the cloth controller as the 3D view steps a garment: two panels sewn by two side
// seams, and a waistband sewn to both panels' tops and closed at the back. The pieces start around
// the body as cones clear of it (waistband at the waist, hem below the hips); the seams are
// merged, so the garment is one welded cloth, and it drapes for 40 steps before timing starts.
// Each iteration is one frame of the library's loop: PrepareStep, then Update for one substep.
// Arguments: mesh spacing in millimetres at the hem (20, 10: about 1,700 and 6,300 solver
// vertices), thread count (0: every core).

#include "../ClothBenchmarkSupport.h"
#include "engine/cloth/ClothGarmentTestSupport.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/Services.h"
#include "engine/solver/SkinMesh.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <chrono>
#include <cmath>
#include <memory>

using namespace Velira;

namespace SkirtBenchmarkDetail {

constexpr float kPi = 3.14159265f;
constexpr float kTimeStep = 1.0f / 30.0f;
constexpr int kDrapingSteps = 40;
// The body's vertical axis at the waist and hips, and the heights (mm) the pieces start at.
constexpr float kAxisZ = 40.0f;
constexpr float kWaist = 200.0f;
constexpr float kWaistbandHeight = 40.0f;
constexpr float kPanelLength = 400.0f;
constexpr float kTopRadius = 135.0f;    // clear of the waist (122)
constexpr float kBottomRadius = 230.0f; // clear of the hips (171) and legs (189)
// Each panel is half of an A-line skirt: at rest its hem is half a circle of the starting radius
// and its top half a circle of radius 125, which the waistband matches.
constexpr float kRestWaistRadius = 125.0f;
constexpr float kPanelWidth = kPi * kBottomRadius;
constexpr float kPanelTopWidth = kPi * kRestWaistRadius;
constexpr float kWaistbandLength = 2.0f * kPi * kRestWaistRadius;

// A point at the angle around the body's axis, at radius and height.
vec3 AroundTheBody(float angle, float radius, float height)
{
    return {radius * std::cos(angle), height, kAxisZ + radius * std::sin(angle)};
}

// Narrows a rectangular grid piece (rows from the hem up) into a trapezoid whose top is topWidth
// wide, about the piece's vertical centre line.
void Taper(Pattern& piece, int columns, int rows, float width, float topWidth)
{
    const float centre = piece.positions[0].x + 0.5f * width;
    for (std::size_t v = 0; v < piece.positions.size(); ++v) {
        const float up = static_cast<float>(static_cast<int>(v) / columns) / static_cast<float>(rows - 1);
        const float scale = 1.0f + up * (topWidth / width - 1.0f);
        piece.positions[v].x = centre + (piece.positions[v].x - centre) * scale;
    }
}

int Count(float length, float spacing)
{
    return std::max(2, static_cast<int>(std::lround(length / spacing)) + 1);
}

// The skirt, sewn, with the controller over it, set up as one welded cloth.
struct Skirt
{
    Skirt(float spacing, const std::vector<Mesh*>& bodies)
    {
        const int columns = Count(kPanelWidth, spacing);
        const int rows = Count(kPanelLength, spacing);
        // Front (angles 0 to pi) and back (pi to 2 pi), from the hem (row 0) up to the waist.
        for (int half = 0; half < 2; ++half) {
            garment.Add(ClothGarmentTest::GridPiece(
                columns, rows, kPanelWidth, kPanelLength, {(kPanelWidth + 50.0f) * static_cast<float>(half), 0.0f},
                [&](int c, int r) {
                    const float up = static_cast<float>(r) / static_cast<float>(rows - 1);
                    const float angle = kPi * (static_cast<float>(half) + static_cast<float>(c) / (columns - 1));
                    return AroundTheBody(angle, kBottomRadius + up * (kTopRadius - kBottomRadius),
                                         kWaist - kPanelLength * (1.0f - up));
                }));
            Taper(*garment.pieces.back(), columns, rows, kPanelWidth, kPanelTopWidth);
        }
        // The waistband runs once around the waist: its bottom side meets the front's top, then
        // the back's, so it has one column less than both panels together.
        const int bandColumns = 2 * columns - 1;
        const int bandRows = Count(kWaistbandHeight, spacing);
        garment.Add(ClothGarmentTest::GridPiece(
            bandColumns, bandRows, kWaistbandLength, kWaistbandHeight, {0.0f, kPanelLength + 50.0f}, [&](int c, int r) {
                return AroundTheBody(2.0f * kPi * static_cast<float>(c) / static_cast<float>(bandColumns - 1),
                                     kTopRadius, kWaist + kWaistbandHeight * r / (bandRows - 1));
            }));
        Pattern& front = *garment.pieces[0];
        Pattern& back = *garment.pieces[1];
        Pattern& band = *garment.pieces[2];
        using ClothGarmentTest::Seam;
        using ClothGarmentTest::SidePoints;
        // Side seams: the front's right side to the back's left, the back's right to the front's left.
        garment.Sew(Seam(front, SidePoints(front, 1, false), back, SidePoints(back, 3, true)));
        garment.Sew(Seam(back, SidePoints(back, 1, false), front, SidePoints(front, 3, true)));
        // The waistband's bottom (left to right) to the tops of the front and the back (their top
        // sides run right to left), and its two ends to each other.
        const std::vector<qint32> bottom = SidePoints(band, 0, false);
        const auto half = static_cast<std::ptrdiff_t>(columns);
        garment.Sew(Seam(band, {bottom.begin(), bottom.begin() + half}, front, SidePoints(front, 2, true)));
        garment.Sew(Seam(band, {bottom.begin() + half - 1, bottom.end()}, back, SidePoints(back, 2, true)));
        garment.Sew(Seam(band, SidePoints(band, 1, false), band, SidePoints(band, 3, true)));
        ClothController& cloth = garment.Build(bodies);
        cloth.ResetSimulation();
        cloth.SetUpSimulation();
    }
    ClothController& Cloth() { return *garment.controller; }

    ClothGarmentTest::Garment garment;
};

void SkirtStep(benchmark::State& state)
{
    const VeliraTest::TriangleSoup* mesh = VeliraBench::SharedAvatarBody();
    if (mesh == nullptr) {
        state.SkipWithError("shared avatar mesh not found");
        return;
    }
    const float spacing = static_cast<float>(state.range(0));
    const int threads = state.range(1) > 0 ? static_cast<int>(state.range(1)) : omp_get_num_procs();
    SkinMesh body;
    body.Initialize(mesh->vertexCount(), mesh->positions.data(), mesh->triangleCount(), mesh->indices.data(), threads);
    body.RebuildBroadPhase(true);
    SimulationProperties settings;
    settings.SetGroundCollision(false);
    const ScopedService<SimulationProperties> settingsSlot(&settings);
    Skirt skirt(spacing, {&body});
    ClothController& cloth = skirt.Cloth();
    if (!cloth.IsSolverReady()) {
        state.SkipWithError("the skirt could not be set up");
        return;
    }
    // Timings at the stated thread count, not at whatever a busy machine leaves free.
    cloth.threading.Configure(threads, SolverThreads::Policy::Exact);
    cloth.SetSimulating(true);
    const auto frame = [&] {
        cloth.PrepareStep();
        cloth.Update(kTimeStep / static_cast<float>(settings.numberOfSimulation), &settings.parameters);
    };
    for (int k = 0; k < kDrapingSteps; ++k)
        frame();
    const double checksum = VeliraBench::PositionChecksum(cloth.positions.data(), cloth.vertexCount);

    VeliraBench::StepPhases phases;
    double controllerSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // What the controller adds around the solver's step: the broad phases and the patterns
        // following the solver.
        controllerSeconds += total - phases.Add(cloth.times);
        benchmark::DoNotOptimize(cloth.positions.data());
    }
    phases.Report(state);
    state.counters["controller_ms"] =
        benchmark::Counter(1000.0 * controllerSeconds / static_cast<double>(state.iterations()));
    state.counters["draped_checksum"] = benchmark::Counter(checksum);
    state.counters["vertices"] = benchmark::Counter(static_cast<double>(cloth.vertexCount));
    state.counters["threads"] = benchmark::Counter(static_cast<double>(threads));
    float lowest = 1e30f;
    for (uint32_t i = 0; i < cloth.vertexCount; ++i)
        lowest = std::min(lowest, cloth.positions[i].y);
    state.counters["lowest_mm"] = benchmark::Counter(lowest);
}

} // namespace SkirtBenchmarkDetail

BENCHMARK(SkirtBenchmarkDetail::SkirtStep)
    ->ArgNames({"spacing", "threads"})
    ->ArgsProduct({{20, 10}, {1, 2, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
