#pragma once

#include <chrono>
#include <cstdint>

namespace Velira {

// How many threads a solver step runs on.
//
// A desktop program never has the machine to itself: its own interface and renderer, a browser,
// a build or a test suite run beside it. A parallel step whose threads outnumber the free cores
// waits at every barrier for a thread that is not running, and becomes many times slower than on
// one thread. So by default a step runs on no more threads than the cores that other processes
// leave free at that moment (their runnable threads as the kernel counts them, never fewer
// than one), up to the requested count. The step's results do not depend on the thread count,
// so following the load changes only the speed.
//
// Nor does a step run on more threads than its cloth has work for: below about kVerticesPerThread
// vertices a thread, the start of every parallel loop and the waits at its end cost more than
// the thread takes off, and a small cloth steps slower on more threads.
//
// That also bounds the OpenMP runtime's spinning: a waiting thread spins only on a core that no
// other process wants. The runtime's spin policy itself cannot be chosen from inside the
// program: the runtime reads it from the environment in its initialiser, which the loader runs
// before any code of the program (an entry of .preinit_array runs earlier still, but the C
// library's own initialiser then puts back the environment the process started with).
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

    // The least vertices a thread of a step gets (0: no limit by the work). Tests that must see
    // threads at work on a small cloth set 0.
    void SetVerticesPerThread(uint32_t vertices) { verticesPerThread = vertices; }
    static constexpr uint32_t kVerticesPerThread = 128;

    // The thread count of the next step over a cloth of `vertices` vertices. Looks at the
    // machine at most every kSampleInterval.
    int NextTeamSize(uint32_t vertices);

    // Processors this process may run on.
    static int UsableProcessors();
    // Runnable threads of other processes now, from the kernel's count of all runnable threads
    // less those of this process; -1 when the system does not say.
    static int OtherRunnableThreads();
    // How many recent samples of the other processes' threads the count follows (their largest).
    static constexpr int kSampleCount = 3;
    static constexpr std::chrono::milliseconds kSampleInterval{10};

private:
    // The count the policy allows, before the limit by the work.
    int TeamForMachine();

    int requested = 1;
    uint32_t verticesPerThread = kVerticesPerThread;
    Policy policy = Policy::FollowFreeCores;
    int samples[kSampleCount] = {0, 0, 0};
    int nextSample = 0;
    int lastTeam = 0;
    std::chrono::steady_clock::time_point lastLook{};
};

} // namespace Velira
