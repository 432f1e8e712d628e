#pragma once

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace Velira {

// Threads of the solver's loops that never hold a processor while they wait.
//
// A waiting thread (for the next loop, at a barrier, for the others to finish) spins only for
// some tens of microseconds (kSpins pauses), long enough for the next loop of a step or the last
// thread of a barrier to come, and then sleeps in the kernel until it is woken. On a machine
// whose other programs take some of the cores, a waiting thread thus gives its core back to the
// thread that is late, where a spinning wait would take it from it at every barrier. The bound
// is the team's own: no setting of the environment changes it.
class SolverTeam
{
public:
    SolverTeam() = default;
    ~SolverTeam();
    SolverTeam(const SolverTeam&) = delete;
    SolverTeam& operator=(const SolverTeam&) = delete;

    // body(thread) on `threads` threads (thread 0 is the caller's); returns when all are done.
    // Not re-entrant: a body does not run another team.
    void Run(int threads, const std::function<void(int)>& body);
    // Inside a body: returns when every thread of the run has reached it.
    void Barrier();
    // Threads of the current run.
    int Threads() const { return runThreads; }

    // The share of [0, count) of `thread`: contiguous blocks in thread order, as even as can be.
    static void Share(int thread, int threads, int64_t count, int64_t& begin, int64_t& end);
    // Inside a body: body(item) for every item of this thread's share of [0, count); no barrier.
    template <class Body>
    void ForShare(int thread, int64_t count, Body&& body) const
    {
        int64_t begin = 0;
        int64_t end = 0;
        Share(thread, runThreads, count, begin, end);
        for (int64_t i = begin; i < end; ++i)
            body(i);
    }

    // Spins of a waiting thread before it sleeps.
    static constexpr int kSpins = 2000;

    // Waits until `word` is no longer `seen`: spins kSpins times, then sleeps until notified.
    static void WaitWhile(const std::atomic<uint32_t>& word, uint32_t seen);
    // Waits until `word` is at least `target`.
    static void WaitUntil(const std::atomic<uint32_t>& word, uint32_t target)
    {
        for (uint32_t seen = word.load(std::memory_order_acquire); seen < target;
             seen = word.load(std::memory_order_acquire))
            WaitWhile(word, seen);
    }

private:
    // A worker's loop; `seen` is the count of runs when it was made.
    void Work(int thread, uint32_t seen);

    std::vector<std::thread> workers;
    const std::function<void(int)>* job = nullptr;
    int runThreads = 1;
    std::atomic<uint32_t> started{0};  // counts runs
    std::atomic<uint32_t> finished{0}; // workers done with the current run
    std::atomic<uint32_t> arrived{0};  // threads at the current barrier
    std::atomic<uint32_t> barriers{0}; // counts barriers passed
    std::atomic<bool> stopping{false};
};

// Hands out [0, count) in runs of `chunk` items, in increasing order, to whichever thread of a
// run asks first: for loops whose items differ much in cost. Each thread's runs come to it in
// increasing order. Made before the team runs, one for each such loop of the run.
class SolverChunks
{
public:
    SolverChunks(int64_t count_, int64_t chunk_) : count(count_), chunk(std::max<int64_t>(chunk_, 1)) {}
    SolverChunks(const SolverChunks&) = delete;
    SolverChunks& operator=(const SolverChunks&) = delete;

    // The next run [first, last); false when none is left.
    bool Next(int64_t& first, int64_t& last)
    {
        const int64_t begin = next.fetch_add(chunk, std::memory_order_relaxed);
        if (begin >= count)
            return false;
        first = begin;
        last = std::min(begin + chunk, count);
        return true;
    }
    // body(item) for every item of the runs this thread takes.
    template <class Body>
    void ForEach(Body&& body)
    {
        int64_t first = 0;
        int64_t last = 0;
        while (Next(first, last)) {
            for (int64_t i = first; i < last; ++i)
                body(i);
        }
    }

private:
    alignas(64) std::atomic<int64_t> next{0};
    int64_t count;
    int64_t chunk;
};

// The phases of a computation within one run of a team, without barriers. A phase's parts are
// claimed by counting: whichever thread asks first takes the next one. The thread that finishes
// a phase's last part adds the parts' sums up in part order, publishes the total and so lets the
// next phase begin. A thread that a busy machine stops between two parts holds nobody up: the
// others take its share, where at a barrier they would all wait for it. Every thread walks the
// same phases in the same order (each with a SolverPhaseWalk) and reads the same totals, so all
// take the same path; a total does not depend on which thread ran which part. Made before the
// run, over room for a total per phase and for `threads` claim counters per phase, which it
// clears.
class SolverPhases
{
public:
    SolverPhases(float* totals_, uint32_t* claims_, int threads_, int mostPhases_)
        : totals(totals_), claims(claims_), threads(std::max(threads_, 1)), mostPhases(mostPhases_)
    {
        std::fill_n(claims, static_cast<size_t>(threads) * static_cast<size_t>(std::max(mostPhases, 0)), 0u);
    }
    SolverPhases(const SolverPhases&) = delete;
    SolverPhases& operator=(const SolverPhases&) = delete;

private:
    friend class SolverPhaseWalk;
    alignas(64) std::atomic<uint32_t> done{0};      // parts finished, over all phases
    alignas(64) std::atomic<uint32_t> published{0}; // phases finished
    float* totals;                                  // per phase that has parts, in phase order
    uint32_t* claims;                               // per phase, one counter per thread
    int threads;
    int mostPhases;
};

// One thread's walk through the phases of a SolverPhases.
class SolverPhaseWalk
{
public:
    SolverPhaseWalk(SolverPhases& phases_, int thread_) : phases(phases_), thread(thread_) {}

    // The next phase: sums[k] = part(k) for every part k < count this thread takes (without
    // `sums` the parts' results are dropped). A phase of no parts does nothing; its total is zero.
    // The parts come to each thread in increasing order.
    template <class Part>
    void Run(int64_t count, float* sums, Part part)
    {
        if (Begin(count))
            return;
        std::atomic_ref<uint32_t> next(phases.claims[static_cast<size_t>(phase) * phases.threads]);
        for (uint32_t k = next.fetch_add(1, std::memory_order_relaxed); k < count;
             k = next.fetch_add(1, std::memory_order_relaxed))
            Do(k, count, sums, part);
        End(count);
    }
    // The same, each thread first taking the parts of its own contiguous share (the shares of
    // SolverTeam::Share), then those of the others that are still left: a thread meets the rows
    // it had in the phase before, while they are still in its cache.
    template <class Part>
    void RunShares(int64_t count, float* sums, Part part)
    {
        if (Begin(count))
            return;
        for (int j = 0; j < phases.threads; ++j) {
            const int owner = (thread + j) % phases.threads;
            int64_t first = 0;
            int64_t last = 0;
            SolverTeam::Share(owner, phases.threads, count, first, last);
            std::atomic_ref<uint32_t> next(phases.claims[static_cast<size_t>(phase) * phases.threads + owner]);
            for (int64_t k = first + next.fetch_add(1, std::memory_order_relaxed); k < last;
                 k = first + next.fetch_add(1, std::memory_order_relaxed))
                Do(k, count, sums, part);
        }
        End(count);
    }

    // The total of the phase run last, once all its parts are done.
    float Total() const
    {
        if (empty)
            return 0.0f;
        SolverTeam::WaitUntil(phases.published, phase);
        return phases.totals[phase - 1];
    }

private:
    // True when the phase has no parts; otherwise waits for the phase before, whose writes its
    // parts may read anywhere.
    bool Begin(int64_t count)
    {
        empty = count <= 0;
        if (empty)
            return true;
        assert(phase < static_cast<uint32_t>(phases.mostPhases));
        SolverTeam::WaitUntil(phases.published, phase);
        return false;
    }
    template <class Part>
    void Do(int64_t k, int64_t count, float* sums, Part& part)
    {
        const float sum = part(k);
        if (sums != nullptr)
            sums[k] = sum;
        if (phases.done.fetch_add(1, std::memory_order_acq_rel) + 1 == base + static_cast<uint32_t>(count)) {
            float total = 0.0f;
            for (int64_t j = 0; sums != nullptr && j < count; ++j)
                total += sums[j];
            phases.totals[phase] = total;
            phases.published.store(phase + 1, std::memory_order_release);
            phases.published.notify_all();
        }
    }
    void End(int64_t count)
    {
        base += static_cast<uint32_t>(count);
        ++phase;
    }

    SolverPhases& phases;
    int thread;
    uint32_t phase = 0; // phases with parts walked
    uint32_t base = 0;  // parts of the phases walked
    bool empty = false;
};

// A team made on first use. A copy of its owner gets a team of its own, never a share of this one.
class SolverTeamSlot
{
public:
    SolverTeamSlot() = default;
    SolverTeamSlot(const SolverTeamSlot&) {}
    SolverTeamSlot& operator=(const SolverTeamSlot&) { return *this; }
    SolverTeamSlot(SolverTeamSlot&&) noexcept = default;
    SolverTeamSlot& operator=(SolverTeamSlot&&) noexcept = default;

    SolverTeam& Get()
    {
        if (!team)
            team = std::make_unique<SolverTeam>();
        return *team;
    }

private:
    std::unique_ptr<SolverTeam> team;
};

} // namespace Velira
