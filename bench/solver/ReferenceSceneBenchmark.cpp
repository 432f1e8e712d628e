// The solver's reference scene (see ReferenceScene.h): a 2 m cloth of side x side vertices dropped
// onto a ball, 2.5 s of simulated time at the default step of 1/30 s. One iteration is the whole
// run from a fresh set-up; the figures are per 1/24-s frame of simulated time: the whole step and
// each of its phases. The label gives on one line the step's time per frame, the shares of its
// phases and the checksum of the final positions, which is the same at every thread count.
//
// Arguments: vertices per side (32, 63, 126: 1,024, 3,969 and 15,876 vertices), thread count
// (0: every core), load (1: half the cores this process may run on are kept busy by spinning
// processes that the benchmark starts before the run and stops after it, as on a shared machine) and follow (1: the
// solver picks each step's thread count from the free cores, up to the given count, as the program does; 0: exactly the
// given count). The "threads" figure is the mean count of the steps.

#include "../ClothBenchmarkSupport.h"
#include "engine/solver/ReferenceScene.h"
#include "engine/solver/SelfIntersections.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

using namespace Velira;

namespace ReferenceSceneBenchmarkDetail {

constexpr double kSimulatedSeconds = 2.5;
constexpr double kFrameRate = 24.0;

// Processes that keep cores busy until destroyed: other programs on a shared machine. They are
// processes of their own, not threads of this one, so that the solver sees them as other load.
class SpinningLoad
{
public:
    explicit SpinningLoad(unsigned processes)
    {
        for (unsigned k = 0; k < processes; ++k) {
            const pid_t child = fork();
            if (child == 0) {
                // Gone with the benchmark, however it ends.
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                volatile uint64_t sink = 0;
                for (;;)
                    sink = sink * 6364136223846793005ull + 1442695040888963407ull;
            }
            if (child > 0)
                children.push_back(child);
        }
    }
    ~SpinningLoad()
    {
        for (pid_t child : children)
            kill(child, SIGKILL);
        for (pid_t child : children)
            waitpid(child, nullptr, 0);
    }
    SpinningLoad(const SpinningLoad&) = delete;
    SpinningLoad& operator=(const SpinningLoad&) = delete;

private:
    std::vector<pid_t> children;
};

void ReferenceScene(benchmark::State& state)
{
    const auto side = static_cast<uint32_t>(state.range(0));
    const int threads = state.range(1) > 0 ? static_cast<int>(state.range(1)) : omp_get_num_procs();
    const bool loaded = state.range(2) != 0;
    const auto policy = state.range(3) != 0 ? SolverThreads::Policy::FollowFreeCores : SolverThreads::Policy::Exact;
    const int steps = static_cast<int>(kSimulatedSeconds / DeforTarvicProperty().timeStep + 0.5);
    const double frames = kSimulatedSeconds * kFrameRate;

    // The phases of the step, then parts of them: the contact search's grid and search, the
    // system matrix's layout and fill, the conjugate gradients and the self-collision searches.
    constexpr int kPhases = 10;
    const char* names[kPhases] = {"contacts_ms", "assembly_ms",        "solve_ms",  "bodies_ms", "self_ms",
                                  "step_ms",     "contacts_search_ms", "matrix_ms", "cg_ms",     "self_search_ms"};
    double phase[kPhases] = {};
    uint64_t checksum = 0;
    uint32_t vertices = 0;
    std::size_t crossing = 0;
    double teamSum = 0.0;
    int64_t stepCount = 0;
    uint64_t heldBack = 0;
    VeliraBench::StepSpread spread;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<ReferenceScene::Scene>(side, threads);
        scene->cloth.threading.Configure(threads, policy);
        std::unique_ptr<SpinningLoad> load;
        if (loaded)
            load = std::make_unique<SpinningLoad>(
                static_cast<unsigned>(std::max(1, SolverThreads::UsableProcessors() / 2)));
        spread = VeliraBench::StepSpread();
        state.ResumeTiming();
        for (int k = 0; k < steps; ++k) {
            scene->Step();
            const SolverStepTimes& t = scene->cloth.times;
            const double lap[kPhases] = {
                t.proximityTime,       t.assemblyTime,
                t.solveTime,           t.collisionTime,
                t.finishTime,          t.proximityTime + t.assemblyTime + t.solveTime + t.collisionTime + t.finishTime,
                t.proximitySearchTime, t.matrixTime,
                t.cgTotalTime,         t.selfSearchTime};
            for (int p = 0; p < kPhases; ++p)
                phase[p] += lap[p];
            spread.Add(lap[5]);
            teamSum += t.threads;
            ++stepCount;
        }
        state.PauseTiming();
        load.reset();
        checksum = ReferenceScene::PositionsChecksum(scene->cloth.positions.data(), scene->cloth.vertexCount);
        vertices = scene->cloth.vertexCount;
        heldBack = scene->cloth.times.heldBackSteps;
        crossing = SelfIntersections::CountCrossingPairs(scene->cloth.positions, scene->cloth.triangleIndices.data(),
                                                         scene->cloth.triangleCount);
        scene.reset();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    for (int p = 0; p < kPhases; ++p)
        state.counters[names[p]] = benchmark::Counter(1000.0 * phase[p] / (runs * frames));
    state.counters["vertices"] = benchmark::Counter(vertices);
    state.counters["crossing_pairs"] = benchmark::Counter(static_cast<double>(crossing));
    state.counters["threads"] = benchmark::Counter(stepCount > 0 ? teamSum / static_cast<double>(stepCount) : 0.0);
    state.counters["held_back"] = benchmark::Counter(static_cast<double>(heldBack));
    spread.Report(state);
    // The label: the step's time per frame, the five phases' shares, the checksum, the crossing
    // pairs, the steps the edge guard held back and the longest step beside the median one.
    double perFrame[kPhases] = {};
    for (int p = 0; p < kPhases; ++p)
        perFrame[p] = 1000.0 * phase[p] / (runs * frames);
    const char* shares[5] = {"contacts", "assembly", "solve", "bodies", "self"};
    state.SetLabel(VeliraBench::FrameLine(perFrame[5], shares, perFrame, 5, checksum) + " crossing=" +
                   std::to_string(crossing) + " held_back=" + std::to_string(heldBack) + " " + spread.Words());
}

// The conjugate gradients alone, on the system of the reference scene's last step after
// kSolveSettleSeconds of simulated time: kSolvesPerRun solves, each from the same start, on the
// given thread count (0: every core). The label gives the time of one solve and the checksum of
// its displacement, the same at every thread count.
constexpr double kSolveSettleSeconds = 1.5;
constexpr int kSolvesPerRun = 200;

void ReferenceSolve(benchmark::State& state)
{
    const auto side = static_cast<uint32_t>(state.range(0));
    const int threads = state.range(1) > 0 ? static_cast<int>(state.range(1)) : omp_get_num_procs();
    ReferenceScene::Scene scene(side, threads);
    scene.cloth.threading.Configure(threads, SolverThreads::Policy::Exact);
    const int steps = static_cast<int>(kSolveSettleSeconds / DeforTarvicProperty().timeStep + 0.5);
    for (int k = 0; k < steps; ++k)
        scene.Step();
    DeforTarvic& cloth = scene.cloth;
    const std::vector<vec3> start = cloth.workspace.stepDisplacement;
    const auto solve = [&] {
        cloth.workspace.stepDisplacement = start;
        if (cloth.parameters.cgFinishCondition == 0)
            cloth.SolveConjugateGradient(cloth.parameters.cgIterationCount, 0.0f, SolveStop::AfterIterations);
        else
            cloth.SolveConjugateGradient(0, cloth.parameters.cgResidual, SolveStop::AtResidual);
    };
    double seconds = 0.0;
    int64_t solves = 0;
    for (auto _ : state) {
        for (int k = 0; k < kSolvesPerRun; ++k) {
            solve();
            seconds += cloth.times.cgTotalTime;
            ++solves;
        }
    }
    const uint64_t checksum =
        ReferenceScene::PositionsChecksum(cloth.workspace.stepDisplacement.data(), cloth.vertexCount);
    const double perSolveMs = solves > 0 ? 1000.0 * seconds / static_cast<double>(solves) : 0.0;
    state.counters["solve_ms"] = benchmark::Counter(perSolveMs);
    state.counters["vertices"] = benchmark::Counter(cloth.vertexCount);
    char label[96];
    std::snprintf(label, sizeof label, "solve=%.4fms checksum=%016" PRIx64, perSolveMs, checksum);
    state.SetLabel(label);
}

} // namespace ReferenceSceneBenchmarkDetail

BENCHMARK(ReferenceSceneBenchmarkDetail::ReferenceSolve)
    ->ArgNames({"side", "threads"})
    ->ArgsProduct({{32, 63, 126}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(ReferenceSceneBenchmarkDetail::ReferenceScene)
    ->ArgNames({"side", "threads", "load", "follow"})
    ->ArgsProduct({{32, 63, 126}, {1, 2, 4, 6, 0}, {0}, {0}})
    ->ArgsProduct({{32, 63, 126}, {0}, {0, 1}, {1}})
    ->ArgsProduct({{32, 63, 126}, {1, 0}, {1}, {0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
