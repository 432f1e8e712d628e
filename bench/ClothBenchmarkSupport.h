#pragma once

// What the benchmarks that drape cloth on the shared avatar body have in common: the body, read
// once, a fingerprint of the cloth's positions and the step phases per step.

#include "engine/core/math/Vector.h"
#include "engine/solver/DeforTarvicState.h"

#include "support/ObjReader.h"
#include "support/TestData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace VeliraBench {

// The shared female body in millimetres (about 28,000 triangles), or nullptr without the data.
inline const VeliraTest::TriangleSoup* SharedAvatarBody()
{
    static std::unique_ptr<VeliraTest::TriangleSoup> body;
    static bool tried = false;
    if (!tried) {
        tried = true;
        const QString path = VeliraTest::sharedDataFile("avatar/female_generic.obj");
        auto obj = std::make_unique<VeliraTest::TriangleSoup>();
        if (!path.isEmpty() && VeliraTest::ReadObj(path.toStdString(), *obj, 100.0f)) // the file is in decimetres
            body = std::move(obj);
    }
    return body.get();
}

// Fingerprint of a cloth's positions: a change of the solver that should not alter its results
// must leave it alone, exactly, at every thread count.
inline double PositionChecksum(const Velira::vec3* positions, std::size_t count)
{
    double checksum = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const Velira::vec3& p = positions[i];
        checksum += static_cast<double>(i % 97 + 1) * (p.x + 2.0 * p.y + 3.0 * p.z);
    }
    return checksum;
}

// One line for the benchmark's label: the frame time, each phase's share of it and the checksum,
// so that the runs of two builds are compared side by side. `phases` are in the frame's unit.
inline std::string FrameLine(double frameMs, const char* const* names, const double* phases, int count,
                             uint64_t checksum)
{
    char part[64];
    std::snprintf(part, sizeof part, "frame=%.3fms", frameMs);
    std::string line = part;
    for (int k = 0; k < count; ++k) {
        std::snprintf(part, sizeof part, " %s=%.1f%%", names[k], frameMs > 0.0 ? 100.0 * phases[k] / frameMs : 0.0);
        line += part;
    }
    std::snprintf(part, sizeof part, " checksum=%016" PRIx64, checksum);
    line += part;
    return line;
}

// The step's phases as the step driver times them, summed over the timed steps and reported as
// milliseconds per step.
struct StepPhases
{
    static constexpr int kCount = 5;

    // Adds the last step's phases; returns their sum in seconds.
    double Add(const Velira::SolverStepTimes& times)
    {
        const double phases[kCount] = {times.proximityTime, times.assemblyTime, times.solveTime, times.collisionTime,
                                       times.finishTime};
        double sum = 0.0;
        for (int k = 0; k < kCount; ++k) {
            seconds[k] += phases[k];
            sum += phases[k];
        }
        return sum;
    }
    // Sets the phases' counters, each the mean over the given number of steps.
    void Report(benchmark::State& state, double steps) const
    {
        const char* names[kCount] = {"proximity_ms", "assembly_ms", "solve_ms", "collision_ms", "finish_ms"};
        for (int k = 0; k < kCount; ++k)
            state.counters[names[k]] = benchmark::Counter(1000.0 * seconds[k] / steps);
    }

    double seconds[kCount] = {0.0, 0.0, 0.0, 0.0, 0.0};
};

// The times of a run's steps, for how far its slowest step stands above the common one: a step
// that stalls shows in the ratio of the longest to the median, which the mean hides.
struct StepSpread
{
    void Add(double seconds) { steps.push_back(seconds); }
    double Longest() const { return steps.empty() ? 0.0 : steps[LongestAt()]; }
    std::size_t LongestAt() const
    {
        return steps.empty() ? 0
                             : static_cast<std::size_t>(std::max_element(steps.begin(), steps.end()) - steps.begin());
    }
    double Median() const
    {
        if (steps.empty())
            return 0.0;
        std::vector<double> sorted = steps;
        const std::size_t middle = sorted.size() / 2;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(middle), sorted.end());
        return sorted[middle];
    }
    // The longest step (and its index, from 0) beside the median, as the label's words.
    std::string Words() const
    {
        const double median = Median();
        char part[128];
        std::snprintf(part, sizeof part, "step_max=%.1fms (step %zu) step_median=%.1fms (x%.1f)", 1000.0 * Longest(),
                      LongestAt(), 1000.0 * median, median > 0.0 ? Longest() / median : 0.0);
        return part;
    }
    void Report(benchmark::State& state) const
    {
        state.counters["step_max_ms"] = benchmark::Counter(1000.0 * Longest());
        state.counters["step_median_ms"] = benchmark::Counter(1000.0 * Median());
    }

    std::vector<double> steps;
};

} // namespace VeliraBench
