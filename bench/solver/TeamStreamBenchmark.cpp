// What the solver's thread team gets out of the machine for work that shares nothing: the most a
// cloth's phases could gain from more threads here, to set their own gains against. TeamStream
// reads two float arrays and rewrites a third, each thread its own share, one run of the team a
// pass as a loop of a step is one; the arrays hold 600 floats each (the run's own cost), 60,000 or
// 250,000 (in all about a small cloth's working set and a large one's) or 3,000,000 (more than the
// processors' caches).
// TeamCompute runs chains of multiplications and additions on registers alone, the same work
// split over the threads. A machine whose processors share their caches or their cores with
// other work shows it in TeamStream's gain from 1 to N threads falling short of TeamCompute's.
// Arguments: floats per array (TeamStream), thread count (0: every processor).

#include "engine/solver/SolverTeam.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <chrono>
#include <cstdio>
#include <vector>

using namespace Velira;

namespace TeamStreamBenchmarkDetail {

// Floats streamed in one run of a benchmark, whatever the arrays' length: about a second on one
// thread.
constexpr double kStreamedFloats = 4e9;
constexpr int64_t kComputeSteps = 600'000'000;

int Threads(const benchmark::State& state, int argument)
{
    return state.range(argument) > 0 ? static_cast<int>(state.range(argument)) : omp_get_num_procs();
}

void TeamStream(benchmark::State& state)
{
    const auto floats = static_cast<int64_t>(state.range(0));
    const int threads = Threads(state, 1);
    const auto passes = static_cast<int>(kStreamedFloats / (3.0 * static_cast<double>(floats)));
    std::vector<float> a(static_cast<size_t>(floats), 1.0f);
    const std::vector<float> b(static_cast<size_t>(floats), 2.0f);
    const std::vector<float> c(static_cast<size_t>(floats), 3.0f);
    SolverTeam team;
    const auto pass = [&](int slot) {
        int64_t begin = 0;
        int64_t end = 0;
        SolverTeam::Share(slot, threads, floats, begin, end);
        for (int64_t i = begin; i < end; ++i)
            a[i] = b[i] + 1.0001f * c[i] + 0.5f * a[i];
    };
    team.Run(threads, pass); // the workers made before timing
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < passes; ++k)
            team.Run(threads, pass);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(a.data());
    }
    const double runs = static_cast<double>(state.iterations());
    const double bytes = 16.0 * static_cast<double>(floats) * passes * runs; // three reads, one write
    char label[64];
    std::snprintf(label, sizeof label, "stream=%.1fGB/s pass=%.1fus", bytes / seconds / 1e9,
                  1e6 * seconds / (passes * runs));
    state.SetLabel(label);
    state.counters["threads"] = benchmark::Counter(threads);
}

void TeamCompute(benchmark::State& state)
{
    const int threads = Threads(state, 0);
    std::vector<float> sums(static_cast<size_t>(threads) * 16);
    SolverTeam team;
    const auto chains = [&](int slot) {
        float x0 = 1.0f + static_cast<float>(slot), x1 = 2.0f, x2 = 3.0f, x3 = 4.0f;
        for (int64_t i = 0; i < kComputeSteps / threads; ++i) {
            x0 = x0 * 0.999f + 0.5f;
            x1 = x1 * 0.998f + 0.25f;
            x2 = x2 * 0.997f + 0.1f;
            x3 = x3 * 0.996f + 0.3f;
        }
        sums[static_cast<size_t>(slot) * 16] = x0 + x1 + x2 + x3; // a cache line a thread
    };
    team.Run(threads, [](int) {});
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        team.Run(threads, chains);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(sums.data());
    }
    char label[64];
    std::snprintf(label, sizeof label, "compute=%.1fms", 1000.0 * seconds / static_cast<double>(state.iterations()));
    state.SetLabel(label);
    state.counters["threads"] = benchmark::Counter(threads);
}

} // namespace TeamStreamBenchmarkDetail

BENCHMARK(TeamStreamBenchmarkDetail::TeamStream)
    ->ArgNames({"floats", "threads"})
    ->ArgsProduct({{600, 60'000, 250'000, 3'000'000}, {1, 2, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(TeamStreamBenchmarkDetail::TeamCompute)
    ->ArgNames({"threads"})
    ->ArgsProduct({{1, 2, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
