// Time per simulation step of a simple skirt on the shared avatar body (about 28,000 triangles),
// stepped through the cloth controller as the 3D view steps a garment. The garment is made as a
// person makes it in the 2D editor: two A-line panels and a waistband drawn as outlines, sewn
// along their sides (side seams, the waistband's bottom to both panels' tops, its two ends to each
// other), and the editor's seam rebuild segments, meshes and matches them. The pieces start around
// the body as cones clear of it (waistband at the waist, hem below the hips) and drape for 40 steps
// before timing starts; then the next 100 steps are timed, the same steps at every thread count (a
// settling skirt's step costs differently from one stretch of the drape to the next, so a count of
// steps left to the benchmark library would compare different work). A step is one frame of the
// library's loop: PrepareStep, then Update for one substep. SkirtDrape times the whole drape from
// placement to rest instead, as the 3D window drives it: the settling of the seams first, then the
// frames of the welded cloth. SkirtHipDrape does the same with the band cut for the hips, and
// SkirtPanelsDrape with the reference skirt of two panels and no band, each with its pieces placed
// closed as above or open around the body, as a person lays them on the arrangement points; the
// drapes report the waist's drop after the settling beside its drop at rest.
// Arguments: mesh spacing in millimetres (20, 10), thread count (0: every core), and for
// SkirtHipDrape and SkirtPanelsDrape the placement (0 closed, 1 open).

#include "../ClothBenchmarkSupport.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/PatternTestSupport.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/solver/ReferenceScene.h"
#include "engine/solver/SkinMesh.h"
#include "support/CurrentCloth.h"
#include "support/RecordingMessageBoxService.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

using namespace Velira;

namespace SkirtBenchmarkDetail {

constexpr float kPi = 3.14159265f;
constexpr float kTimeStep = 1.0f / 30.0f;
constexpr int kDrapingSteps = 40;
constexpr int kTimedSteps = 100;
// The body's vertical axis at the waist and hips, and the heights (mm) the pieces start at.
constexpr float kAxisZ = 40.0f;
constexpr float kWaist = 200.0f;
constexpr float kWaistbandHeight = 40.0f;
constexpr float kTopRadius = 135.0f;    // clear of the waist (122)
constexpr float kBottomRadius = 230.0f; // clear of the hips (171) and legs (189)
// Where the pieces lie in the 2D window: the panels side by side, the waistband above them.
constexpr float kPanelGap = 50.0f;
constexpr float kBandBottom = 450.0f;

// The skirt's cut. Each panel of the banded skirts is half of an A-line skirt 400 mm long: at rest
// its hem is half a circle of radius kBottomRadius and its top half a circle of the band's
// radius, which the waistband matches. Cut to the waist, the band is 672 mm round, the body's girth
// where it is placed (780 mm about 80 mm lower): it holds there, within SkirtDrape's waist drop.
// Cut for the hips, as the band was first cut, it is 785 mm round, longer than the body's girth
// at the waist: it settles down to where the body is as wide. The panels without a band are the
// reference skirt the drape is compared against in other programs: 600 mm long, 600 mm wide at the
// hem and 368 at the top (736 mm round at the waist, 64 mm more than the body there), sewn at the
// sides only: it rests on the hips with its waist where it is placed.
enum class Cut
{
    WaistBand,
    HipBand,
    Panels
};

enum class Placement
{
    // The pieces start as a closed skirt clear of the body: the panels each half a cone from
    // kTopRadius to kBottomRadius, stretched or gathered to it, the band once round at kTopRadius.
    Closed,
    // As a person lays pieces on the arrangement points around the body: each piece keeps its own
    // widths, bent on a cone around the body's axis from openTopRadius to openBottomRadius (the
    // waistband on its top circle), so that the pieces do not meet; the seams close in the
    // settling.
    Open
};

struct SkirtShape
{
    explicit SkirtShape(Cut cut) : banded(cut != Cut::Panels)
    {
        if (!banded) {
            // The side seams start 260 mm apart at the top and 84 at the hem.
            length = 600.0f;
            hemWidth = 600.0f;
            topWidth = 368.0f;
            openTopRadius = 200.0f;
            openBottomRadius = 218.0f;
            return;
        }
        // The side seams start 110 mm apart at the panels' tops and 79 at the hem, the band's
        // ends 220 mm.
        length = 400.0f;
        hemWidth = kPi * kBottomRadius;
        topWidth = kPi * (cut == Cut::WaistBand ? 107.0f : 125.0f);
        openTopRadius = 160.0f;
        openBottomRadius = 255.0f;
    }
    bool banded;
    float length = 0.0f;
    float hemWidth = 0.0f;
    float topWidth = 0.0f;
    float openTopRadius = 0.0f;
    float openBottomRadius = 0.0f;
    float BandLength() const { return 2.0f * topWidth; }
    // The left end of a panel's hem in the 2D window.
    float PanelLeft(int half) const { return (hemWidth + kPanelGap) * static_cast<float>(half); }
};

// A point at the angle around the body's axis, at radius and height.
vec3 AroundTheBody(float angle, float radius, float height)
{
    return {radius * std::cos(angle), height, kAxisZ + radius * std::sin(angle)};
}

// A panel's point as the panel starts around the body: its half of the circle from its left side
// (at angle pi x half) to its right side, its top at the waist; placed open, the same half centred
// on its middle, at its own width.
vec3 PlacePanelPoint(const SkirtShape& shape, Placement placement, const vec2& p, int half)
{
    const float up = p.y / shape.length;
    const float inset = 0.5f * (shape.hemWidth - shape.topWidth) * up;
    const float height = kWaist - shape.length * (1.0f - up);
    const float left = shape.PanelLeft(half);
    if (placement == Placement::Open) {
        const float radius = shape.openBottomRadius + up * (shape.openTopRadius - shape.openBottomRadius);
        const float fromMiddle = p.x - left - 0.5f * shape.hemWidth;
        return AroundTheBody(kPi * (static_cast<float>(half) + 0.5f) + fromMiddle / radius, radius, height);
    }
    const float across = (p.x - left - inset) / (shape.hemWidth - 2.0f * inset);
    return AroundTheBody(kPi * (static_cast<float>(half) + across), kBottomRadius + up * (kTopRadius - kBottomRadius),
                         height);
}

// The waistband runs once around the waist, from angle 0 at its left end; placed open, its middle
// at angle pi, at its own length.
vec3 PlaceBandPoint(const SkirtShape& shape, Placement placement, const vec2& p)
{
    const float height = kWaist + (p.y - kBandBottom);
    if (placement == Placement::Open)
        return AroundTheBody(kPi + (p.x - 0.5f * shape.BandLength()) / shape.openTopRadius, shape.openTopRadius,
                             height);
    return AroundTheBody(2.0f * kPi * p.x / shape.BandLength(), kTopRadius, height);
}

// A seam line along one outline line of the piece, from one local position to another.
void Along(SeamLine& side, Pattern& piece, int line, float from, float to)
{
    Line* on = piece.m_LineList[static_cast<std::size_t>(line)];
    side.Set(&piece, vec3(1, 0, 0), on, on, from, to, from < to);
}

// The skirt drawn and sewn in an editor of its own, its pieces placed around the body, and the
// controller over the editor's items set up as one cloth.
struct Skirt
{
    // Sewn: the seams are welded at once; otherwise they are pulled together by the settling.
    Skirt(float spacing, const std::vector<Mesh*>& bodies, bool sewn = true, Cut cut = Cut::WaistBand,
          Placement placement = Placement::Closed)
        : shape(cut)
    {
        // The panels' corners: hem left, hem right, top right, top left. Their lines: 0 the hem,
        // 1 the right side (up), 2 the top (right to left), 3 the left side (down).
        const float inset = 0.5f * (shape.hemWidth - shape.topWidth);
        for (int half = 0; half < 2; ++half) {
            const float left = shape.PanelLeft(half);
            Add({{left, 0},
                 {left + shape.hemWidth, 0},
                 {left + shape.hemWidth - inset, shape.length},
                 {left + inset, shape.length}},
                spacing);
        }
        Pattern& front = *pieces[0];
        Pattern& back = *pieces[1];
        // Side seams: the front's right side to the back's left, the back's right to the front's left.
        Sew(front, 1, 0.f, 1.f, back, 3, 1.f, 0.f);
        Sew(back, 1, 0.f, 1.f, front, 3, 1.f, 0.f);
        if (shape.banded) {
            // The waistband's lines: 0 the bottom (left to right), 1 the right end, 2 the top, 3 the
            // left end. Its bottom is sewn, half by half, to the tops of the front and the back, and
            // its two ends to each other.
            const float bandLength = shape.BandLength();
            Add({{0, kBandBottom},
                 {bandLength, kBandBottom},
                 {bandLength, kBandBottom + kWaistbandHeight},
                 {0, kBandBottom + kWaistbandHeight}},
                spacing);
            Pattern& band = *pieces[2];
            Sew(band, 0, 0.f, 0.5f, front, 2, 1.f, 0.f);
            Sew(band, 0, 0.5f, 1.f, back, 2, 1.f, 0.f);
            Sew(band, 1, 0.f, 1.f, band, 3, 1.f, 0.f);
        }
        ready = editor.RebuildSeamLinePairs(true, editor.patterns, editor.seamLinePairs) && boxes.shown.empty();
        if (!ready)
            return;
        for (int piece = 0; piece < static_cast<int>(pieces.size()); ++piece) {
            Pattern& pattern = *pieces[static_cast<std::size_t>(piece)];
            for (std::size_t v = 0; v < pattern.positions.size(); ++v) {
                const vec3 p = piece < 2 ? PlacePanelPoint(shape, placement, pattern.positions[v], piece)
                                         : PlaceBandPoint(shape, placement, pattern.positions[v]);
                pattern.positions3D[3 * v] = p.x;
                pattern.positions3D[3 * v + 1] = p.y;
                pattern.positions3D[3 * v + 2] = p.z;
            }
        }
        ClothItems items;
        editor.CollectClothItems(items);
        cloth = std::make_unique<ClothController>(items, bodies, ClothControllerDisplayState());
        current.Set(cloth.get());
        if (sewn)
            cloth->ResetSimulation();
        cloth->SetUpSimulation();
    }
    Skirt(const Skirt&) = delete;
    Skirt& operator=(const Skirt&) = delete;
    ~Skirt()
    {
        current.Set(nullptr);
        cloth.reset();
        editor.RemoveGarmentUndoRecords();
        editor.patterns.clear();
        editor.seamLinePairs.clear();
        for (auto& piece : pieces)
            --piece->referCount;
    }

    void Add(const std::vector<vec2>& corners, float spacing)
    {
        auto piece = std::make_unique<Pattern>();
        PatternTest::BuildStraightOutline(*piece, corners, true);
        piece->SetMeshResolution(spacing);
        piece->SetFabric(&fabric);
        ++piece->referCount;
        editor.patterns.push_back(piece.get());
        pieces.push_back(std::move(piece));
    }
    // Line lineA of a, from fromA to toA, to line lineB of b.
    void Sew(Pattern& a, int lineA, float fromA, float toA, Pattern& b, int lineB, float fromB, float toB)
    {
        SeamLine one;
        Along(one, a, lineA, fromA, toA);
        SeamLine two;
        Along(two, b, lineB, fromB, toB);
        seams.push_back(std::make_unique<SeamLinePair>(one, two, 0));
        editor.seamLinePairs.push_back(seams.back().get());
    }

    const SkirtShape shape;
    VeliraTest::RecordingMessageBoxService boxes;
    PatternEditor editor;
    Fabric fabric;
    std::vector<std::unique_ptr<Pattern>> pieces;
    std::vector<std::unique_ptr<SeamLinePair>> seams;
    std::unique_ptr<ClothController> cloth;
    // The skirt's controller is the scene's while it lives.
    VeliraTest::ScopedCurrentCloth current;
    bool ready = false;
};

// The body at the benchmark's thread count, or nullptr (the run then skips) without the data.
std::unique_ptr<SkinMesh> MakeBody(benchmark::State& state, int threads)
{
    const VeliraTest::TriangleSoup* mesh = VeliraBench::SharedAvatarBody();
    if (mesh == nullptr) {
        state.SkipWithError("shared avatar mesh not found");
        return nullptr;
    }
    auto body = std::make_unique<SkinMesh>();
    body->Initialize(mesh->vertexCount(), mesh->positions.data(), mesh->triangleCount(), mesh->indices.data(), threads);
    body->RebuildBroadPhase(true);
    return body;
}

// What both benchmarks run on: the state's spacing (mm) and thread count (0: every processor), the
// body at that count, made before the settings, and the settings without the ground, the service
// while the run lasts.
struct SkirtRun
{
    explicit SkirtRun(benchmark::State& state)
        : spacing(static_cast<float>(state.range(0))),
          threads(state.range(1) > 0 ? static_cast<int>(state.range(1)) : omp_get_num_procs()),
          body(MakeBody(state, threads))
    {
        settings.SetGroundCollision(false);
        // The solver's threads are the settings' (by default half the processors), as a person
        // sets them in the simulation properties: the cloth is made with them.
        settings.SetThreadCount(static_cast<uint32_t>(threads));
    }
    const float spacing;
    const int threads;
    const std::unique_ptr<SkinMesh> body;
    SimulationProperties settings;
    const ScopedService<SimulationProperties> settingsSlot{&settings};
};

// Mean height of the skirt's waist as its patterns have it: the waistband's vertices, or without
// a band the vertices along the panels' tops.
float WaistHeight(const Skirt& skirt)
{
    double sum = 0.0;
    std::size_t count = 0;
    const auto add = [&](const Pattern& piece, bool topOnly) {
        for (std::size_t v = 0; v < piece.positions.size(); ++v) {
            if (topOnly && piece.positions[v].y < skirt.shape.length - 0.01f)
                continue;
            sum += piece.positions3D[3 * v + 1];
            ++count;
        }
    };
    if (skirt.shape.banded) {
        add(*skirt.pieces[2], false);
    } else {
        add(*skirt.pieces[0], true);
        add(*skirt.pieces[1], true);
    }
    return count > 0 ? static_cast<float>(sum / static_cast<double>(count)) : 0.0f;
}

float LowestPoint(const ClothController& cloth)
{
    float lowest = 1e30f;
    for (uint32_t i = 0; i < cloth.vertexCount; ++i)
        lowest = std::min(lowest, cloth.positions[i].y);
    return lowest;
}

void SkirtStep(benchmark::State& state)
{
    SkirtRun run(state);
    if (!run.body)
        return;
    Skirt skirt(run.spacing, {run.body.get()});
    if (!skirt.ready || !skirt.cloth->IsSolverReady()) {
        state.SkipWithError("the skirt could not be set up");
        return;
    }
    ClothController& cloth = *skirt.cloth;
    // Timings at the stated thread count, not at whatever a busy machine leaves free.
    cloth.threading.Configure(run.threads, SolverThreads::Policy::Exact);
    cloth.SetSimulating(true);
    const auto frame = [&] {
        cloth.PrepareStep();
        cloth.Update(kTimeStep / static_cast<float>(run.settings.numberOfSimulation), &run.settings.parameters);
    };
    for (int k = 0; k < kDrapingSteps; ++k)
        frame();

    VeliraBench::StepPhases phases;
    double controllerSeconds = 0.0;
    double frameSeconds = 0.0;
    double teamSum = 0.0;
    for (auto _ : state) {
        for (int k = 0; k < kTimedSteps; ++k) {
            const auto start = std::chrono::steady_clock::now();
            frame();
            const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            teamSum += cloth.times.threads;
            // What the controller adds around the solver's step: the broad phases and the patterns
            // following the solver.
            controllerSeconds += total - phases.Add(cloth.times);
            frameSeconds += total;
            benchmark::DoNotOptimize(cloth.positions.data());
        }
    }
    const uint64_t checksum = ReferenceScene::PositionsChecksum(cloth.positions.data(), cloth.vertexCount);
    const double steps = static_cast<double>(kTimedSteps) * static_cast<double>(state.iterations());
    phases.Report(state, steps);
    state.counters["controller_ms"] = benchmark::Counter(1000.0 * controllerSeconds / steps);
    state.counters["vertices"] = benchmark::Counter(static_cast<double>(cloth.vertexCount));
    // The threads the timed steps ran on (their mean): the argument is only the most they may take.
    state.counters["threads"] = benchmark::Counter(teamSum / steps);
    state.counters["lowest_mm"] = benchmark::Counter(LowestPoint(cloth));
    state.counters["held_back"] = benchmark::Counter(static_cast<double>(cloth.times.heldBackSteps));
    // The label: the frame, the shares of the solver's phases and of the controller, and the
    // checksum of the skirt after the timed steps, the same at every thread count.
    const char* names[VeliraBench::StepPhases::kCount + 1] = {"proximity", "assembly", "solve",
                                                              "collision", "finish",   "controller"};
    double perFrame[VeliraBench::StepPhases::kCount + 1] = {};
    for (int k = 0; k < VeliraBench::StepPhases::kCount; ++k)
        perFrame[k] = 1000.0 * phases.seconds[k] / steps;
    perFrame[VeliraBench::StepPhases::kCount] = 1000.0 * controllerSeconds / steps;
    state.SetLabel(VeliraBench::FrameLine(1000.0 * frameSeconds / steps, names, perFrame,
                                          VeliraBench::StepPhases::kCount + 1, checksum) +
                   " held_back=" + std::to_string(cloth.times.heldBackSteps));
}

// The whole drape: from the placed pieces with their seams open, the 3D window's settling (40
// draping frames of 0.01 s with an air damping of 10, then the seams welded and the cloth built
// anew), then frames until the skirt is at rest (no vertex moving faster than kRestSpeed, by how far
// it moved in the step, for kRestFrames frames in a row) or kMostFrames have passed. One iteration is the whole drape
// from a fresh set-up. Besides the time it reports the frames it took, settling included, how far the waistband ended
// below where it was placed after the settling and at rest, how far the lowest point ended below where it was placed,
// and how many vertices still moved faster than kRestSpeed over the last frame: a drape that reaches kMostFrames with a
// handful of them has a few vertices chattering in a fold, not a skirt still sliding.
constexpr float kRestSpeed = 10.0f; // mm/s
constexpr int kRestFrames = 5;
constexpr int kMostFrames = 300;
constexpr int kSettlingFrames = 40;
constexpr float kSettlingStep = 0.01f;
constexpr float kSettlingAirDamping = 10.0f;

void Drape(benchmark::State& state, Cut cut, Placement placement)
{
    SkirtRun run(state);
    if (!run.body)
        return;
    int frames = 0;
    float settleDrop = 0.0f;
    float waistDrop = 0.0f;
    float lowestDrop = 0.0f;
    int moving = 0;
    uint64_t checksum = 0;
    double stepSeconds = 0.0;
    uint64_t heldBack = 0;
    VeliraBench::StepSpread spread;
    std::vector<vec3> before;
    for (auto _ : state) {
        state.PauseTiming();
        auto skirt = std::make_unique<Skirt>(run.spacing, std::vector<Mesh*>{run.body.get()}, false, cut, placement);
        if (!skirt->ready || !skirt->cloth->IsSolverReady()) {
            state.SkipWithError("the skirt could not be set up");
            return;
        }
        ClothController& cloth = *skirt->cloth;
        cloth.threading.Configure(run.threads, SolverThreads::Policy::Exact);
        const float placedWaist = WaistHeight(*skirt);
        const float placedLowest = LowestPoint(cloth);
        state.ResumeTiming();
        cloth.SetSimulating(true);
        int still = 0;
        const int substeps = static_cast<int>(run.settings.numberOfSimulation);
        DeforTarvicProperty draping = run.settings.parameters;
        draping.airDamping = kSettlingAirDamping;
        spread = VeliraBench::StepSpread();
        heldBack = 0;
        for (frames = 0; frames < kMostFrames && still < kRestFrames; ++frames) {
            const auto start = std::chrono::steady_clock::now();
            // Each cloth's set-up, with the first preparation of its broad phases and of the bodies', is part of
            // the drape but not of its first frame's step (the step prepares nothing again that frame).
            double setUp = 0.0;
            const auto prepared = [&] {
                cloth.PrepareStep();
                setUp = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            };
            if (frames < kSettlingFrames) {
                if (frames == 0)
                    prepared();
                cloth.StepSubsteps(StepMode::Draping, substeps, kSettlingStep / static_cast<float>(substeps), &draping);
            } else {
                if (frames == kSettlingFrames) {
                    state.PauseTiming();
                    settleDrop = placedWaist - WaistHeight(*skirt);
                    heldBack += cloth.times.heldBackSteps;
                    state.ResumeTiming();
                    cloth.ResetSimulation();
                    cloth.SetUpSimulation();
                    prepared();
                }
                before.assign(cloth.positions.begin(), cloth.positions.begin() + cloth.vertexCount);
                cloth.PrepareStep();
                cloth.Update(kTimeStep / static_cast<float>(substeps), &run.settings.parameters);
            }
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            stepSeconds += seconds;
            spread.Add(seconds - setUp);
            still = frames >= kSettlingFrames && cloth.state.maxSpeed < kRestSpeed ? still + 1 : 0;
        }
        state.PauseTiming();
        heldBack += cloth.times.heldBackSteps;
        waistDrop = placedWaist - WaistHeight(*skirt);
        lowestDrop = placedLowest - LowestPoint(cloth);
        moving = 0;
        for (uint32_t i = 0; i < cloth.vertexCount; ++i)
            moving += Length(cloth.positions[i] - before[i]) >= kRestSpeed * kTimeStep ? 1 : 0;
        checksum = ReferenceScene::PositionsChecksum(cloth.positions.data(), cloth.vertexCount);
        skirt.reset();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = benchmark::Counter(frames);
    state.counters["settle_drop_mm"] = benchmark::Counter(settleDrop);
    state.counters["waist_drop_mm"] = benchmark::Counter(waistDrop);
    state.counters["lowest_drop_mm"] = benchmark::Counter(lowestDrop);
    state.counters["moving"] = benchmark::Counter(moving);
    state.counters["held_back"] = benchmark::Counter(static_cast<double>(heldBack));
    spread.Report(state);
    // The steps the edge guard had to hold back (none when no step throws a vertex), and the
    // longest step beside the median one, of the last drape.
    char label[200];
    std::snprintf(label, sizeof label,
                  "drape=%.3fs frames=%d settle_drop=%.1fmm waist_drop=%.1fmm moving=%d held_back=%" PRIu64
                  " checksum=%016" PRIx64,
                  stepSeconds / runs, frames, settleDrop, waistDrop, moving, heldBack, checksum);
    state.SetLabel(std::string(label) + " " + spread.Words());
}

// The skirt with the band cut to the waist, placed closed.
void SkirtDrape(benchmark::State& state)
{
    Drape(state, Cut::WaistBand, Placement::Closed);
}

// The skirt with the band cut for the hips, placed closed (open 0) or open (1) around the body at
// the waist: where the settling leaves an open skirt and where it comes to rest, beside a skirt
// that starts closed.
void SkirtHipDrape(benchmark::State& state)
{
    Drape(state, Cut::HipBand, state.range(2) != 0 ? Placement::Open : Placement::Closed);
}

// The reference skirt of two panels, placed closed (open 0) or open (1) around the body at the
// waist.
void SkirtPanelsDrape(benchmark::State& state)
{
    Drape(state, Cut::Panels, state.range(2) != 0 ? Placement::Open : Placement::Closed);
}

} // namespace SkirtBenchmarkDetail

BENCHMARK(SkirtBenchmarkDetail::SkirtStep)
    ->ArgNames({"spacing", "threads"})
    ->ArgsProduct({{20, 10}, {1, 2, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(SkirtBenchmarkDetail::SkirtDrape)
    ->ArgNames({"spacing", "threads"})
    ->ArgsProduct({{20, 10}, {1, 2, 4, 6}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(SkirtBenchmarkDetail::SkirtHipDrape)
    ->ArgNames({"spacing", "threads", "open"})
    ->ArgsProduct({{20, 10}, {1, 2, 4, 6}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(SkirtBenchmarkDetail::SkirtPanelsDrape)
    ->ArgNames({"spacing", "threads", "open"})
    ->ArgsProduct({{20, 10}, {1, 2, 4, 6}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
