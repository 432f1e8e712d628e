#pragma once

#include <sched.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace Velira {

// How many threads a solver step runs on.
//
// A desktop program never has the machine to itself: its own interface and renderer, a browser,
// a build or a test suite run beside it. A parallel step whose threads outnumber the free cores
// waits at every barrier for a thread that is not running, and becomes many times slower than on
// fewer threads. So by default a step runs on no more threads than the processors this process
// may use (its affinity mask) leave free: the busy time of those processors over the last fraction
// of a second, less this process's own, rounded to whole processors, never fewer than one, up to
// the requested count. Load on processors the process may not run on does not count. The step's
// results do not depend on the thread count, so following the load changes only the speed.
//
// Nor does a step run on more threads than its cloth has work for: below about kVerticesPerThread
// vertices a thread, the start of every parallel loop and the waits at its end cost more than
// the thread takes off, and a small cloth steps slower on more threads.
class SolverThreads
{
public:
    enum class Policy
    {
        FollowFreeCores, // up to the requested count, at most the free cores
        Exact,           // the requested count (at most the usable processors)
    };

    // The most threads a step may use (0 or less: every usable processor) and how a step's
    // count is chosen.
    void Configure(int requested, Policy policy);
    int Requested() const { return requested; }
    Policy CurrentPolicy() const { return policy; }

    // The least vertices a thread of a step gets (0: no limit by the work, neither for the step
    // nor for its loops). Tests that must see threads at work on a small cloth set 0.
    void SetVerticesPerThread(uint32_t vertices) { verticesPerThread = vertices; }
    uint32_t VerticesPerThread() const { return verticesPerThread; }
    static constexpr uint32_t kVerticesPerThread = 128;

    // The thread count of the next step over a cloth of `vertices` vertices. Looks at the
    // machine at most every kSampleInterval.
    int NextTeamSize(uint32_t vertices);
    // Whether a step on `team` threads shares processors with other programs (more threads than
    // the processors they left free at the last look): the waits of its threads then spin for a
    // shorter while before they sleep, whatever the policy.
    bool Crowded(int team) const { return team > freeProcessors; }

    // Processors this process may run on.
    static int UsableProcessors();

    // Busy and idle time of one processor, in the kernel's clock ticks since boot.
    struct ProcessorTicks
    {
        uint64_t busy = 0;
        uint64_t idle = 0;
    };
    // What the machine has done up to one moment: every processor's ticks (indexed by processor
    // number) and this process's own processor time in the same ticks.
    struct LoadSample
    {
        std::vector<ProcessorTicks> processors;
        uint64_t ownTicks = 0;
        bool valid = false;
    };
    // The sample now into `sample`, whose storage it reuses; not valid when the system does not
    // say.
    static void ReadLoad(LoadSample& sample);
    // Every processor's ticks from the "cpuN" lines at the start of `text` (as /proc/stat gives
    // them: user, nice, system, idle, iowait, irq, softirq, steal; idle and iowait are idle, the
    // rest busy, guest time being within user) into `processors`, indexed by processor number. A
    // line without its end is not read. Whether there was any.
    static bool ParseProcessorTicks(const char* text, std::vector<ProcessorTicks>& processors);
    // This process's user and system time, in the kernel's clock ticks.
    static bool ReadOwnTicks(uint64_t& ticks);
    // The processors of `mask` that other processes left free between two samples: the busy
    // time on them that was not this process's, in whole processors (rounded), taken from the
    // count of the mask's processors, never below one. Every processor of the mask when the
    // samples are not valid or too close together to tell (less than kLeastWindowTicks).
    static int FreeProcessors(const cpu_set_t& mask, const LoadSample& older, const LoadSample& newer);
    static constexpr uint64_t kLeastWindowTicks = 4;

    // The machine is looked at every kSampleInterval; the load is that of the last kSampleCount
    // looks (some 0.2 s: the kernel counts in ticks of 10 ms).
    static constexpr int kSampleCount = 8;
    static constexpr std::chrono::milliseconds kSampleInterval{25};

private:
    // The count the policy allows, before the limit by the work.
    int TeamForMachine();

    int requested = 1;
    uint32_t verticesPerThread = kVerticesPerThread;
    Policy policy = Policy::FollowFreeCores;
    LoadSample samples[kSampleCount];
    int nextSample = 0;
    int lastTeam = 0;
    int freeProcessors = 1 << 20; // at the last look
    std::chrono::steady_clock::time_point lastLook{};
};

// body(first, last) over contiguous shares of [0, count), one share per thread, with at least
// `perThread` items a thread and no more threads than the processors this process may use; returns
// when all are done. For the one-off parallel loops outside the solver (image filters, meshing),
// whose items do not depend on each other. The threads are the calling thread's own team, kept
// from call to call; between calls and at the end of a loop they wait as a SolverTeam's do, for a
// bounded while and then asleep, so that they give their cores back to other programs whatever the
// environment asks of a threading runtime. A call made from inside a body runs on its caller alone.
void ParallelShares(int64_t count, int64_t perThread, const std::function<void(int64_t, int64_t)>& body);

} // namespace Velira
