#pragma once

#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace Velira {

// A counter that threads wait on: a waiting thread spins for a bounded while (SpinTime(): on a
// quiet machine long enough for the next loop of a step or the last part of a phase to come, far
// shorter while other programs use the cores) and then sleeps in the kernel until the counter
// changes. On a machine whose other programs take some of the cores, a waiting thread thus
// gives its core back, where a spinning wait would take it at every turn; the bound is the
// program's own, and no setting of the environment changes it. A change wakes the sleepers only
// when there are any: most waits end while spinning.
//
// While the solver has more threads than free processors (YieldTime() above zero), a wait
// yields its processor for a bounded while between the spin and the sleep. The kernel then puts
// the solver's threads two to a processor, and a yielding thread hands the processor to its
// partner at once and sees the change as soon as it runs again, without the kernel's wake-up a
// sleeper needs: a system call on the thread that makes the change, on the path every other thread
// waits on. A yield lets the processor's other runnable threads go first, so other programs lose
// nothing to it.
class SolverSignal
{
public:
    static constexpr std::chrono::microseconds kQuietSpinTime{100};
    static constexpr std::chrono::microseconds kSharedSpinTime{8};
    static constexpr std::chrono::microseconds kSharedYieldTime{200};
    // The spin and the yielding of every wait from here on, for the whole program: the solver
    // sets them each step from the load it finds on its processors.
    static void SetWaits(std::chrono::microseconds spin, std::chrono::microseconds yield)
    {
        spinMicroseconds.store(spin.count(), std::memory_order_relaxed);
        yieldMicroseconds.store(yield.count(), std::memory_order_relaxed);
    }
    static std::chrono::microseconds SpinTime()
    {
        return std::chrono::microseconds(spinMicroseconds.load(std::memory_order_relaxed));
    }
    static std::chrono::microseconds YieldTime()
    {
        return std::chrono::microseconds(yieldMicroseconds.load(std::memory_order_relaxed));
    }

    uint32_t Load() const { return value.load(std::memory_order_acquire); }
    void Store(uint32_t v)
    {
        value.store(v, std::memory_order_seq_cst);
        Wake();
    }
    // The new value; wakes at most `wake` of the sleepers.
    uint32_t Add(uint32_t delta, int wake = INT32_MAX)
    {
        const uint32_t v = value.fetch_add(delta, std::memory_order_seq_cst) + delta;
        Wake(wake);
        return v;
    }
    // Returns once the value is no longer `seen`.
    void WaitWhile(uint32_t seen) const { WaitWhile(seen, SpinTime(), YieldTime()); }
    // The same, spinning for `spin` and then yielding for `yield` at most before it sleeps.
    void WaitWhile(uint32_t seen, std::chrono::microseconds spin,
                   std::chrono::microseconds yield = std::chrono::microseconds(0)) const;
    // Returns once the value is at least `target`.
    void WaitUntil(uint32_t target) const
    {
        for (uint32_t seen = Load(); seen < target; seen = Load())
            WaitWhile(seen);
    }
    // The value before; `mask` kept of it.
    uint32_t And(uint32_t mask) { return value.fetch_and(mask, std::memory_order_seq_cst); }
    // Replaces `expected` by `desired` if the value is still `expected`; else false, with the
    // value in `expected`.
    bool Exchange(uint32_t& expected, uint32_t desired)
    {
        return value.compare_exchange_weak(expected, desired, std::memory_order_seq_cst);
    }
    // Wakes at most `count` of the sleepers, if there are any.
    void Wake(int count = INT32_MAX) const;

private:
    static inline std::atomic<int64_t> spinMicroseconds{kQuietSpinTime.count()};
    static inline std::atomic<int64_t> yieldMicroseconds{0};
    alignas(64) std::atomic<uint32_t> value{0};
    mutable std::atomic<uint32_t> sleepers{0};
};

// The threads of the solver's loops: the caller and workers of its own, kept from run to run.
//
// A run is a number of slots, body(slot) for each, and every slot goes to whichever thread asks
// first: the caller starts on them at once, and a worker joins when it comes. A worker that is
// slow to come (asleep, or its core taken by another program) holds nobody up: the others take
// its slots, and a run that the caller finishes alone does not wait for it. Waiting workers
// spin and sleep as a SolverSignal's waiters do. A body that needs the other slots' work waits
// only for slots that some thread has begun (the phases of a SolverPhases), never for one to
// begin: a thread may run several slots one after the other.
class SolverTeam
{
public:
    SolverTeam() = default;
    ~SolverTeam();
    SolverTeam(const SolverTeam&) = delete;
    SolverTeam& operator=(const SolverTeam&) = delete;

    // body(slot) for every slot below `slotCount`, each once, on at most that many threads; returns
    // when all are done. Not re-entrant: a body does not run another team.
    void Run(int slotCount, const std::function<void(int)>& body);
    // The same on at most `threads` threads: with more slots than threads, a thread that a busy
    // machine slows down takes fewer of them.
    void Run(int threads, int slotCount, const std::function<void(int)>& body);
    // Slots of the current run.
    int Threads() const { return runSlots; }
    // The most threads the coming runs take (0: no limit). Workers beyond them sleep until the
    // count changes and leave their cores to the threads at work and to other programs: a run
    // asking for more threads gets no more than that.
    void SetBusyThreads(int threads)
    {
        if (busyThreads.exchange(threads, std::memory_order_relaxed) != threads)
            parked.Add(1);
    }

    // The share of [0, count) of `thread`: contiguous blocks in thread order, as even as can be.
    static void Share(int thread, int threads, int64_t count, int64_t& begin, int64_t& end);
    // Inside a body: body(item) for every item of this slot's share of [0, count).
    template <class Body>
    void ForShare(int thread, int64_t count, Body&& body) const
    {
        int64_t begin = 0;
        int64_t end = 0;
        Share(thread, runSlots, count, begin, end);
        for (int64_t i = begin; i < end; ++i)
            body(i);
    }

private:
    // A worker's loop; `seen` is the count of runs when it was made, `own` its slot.
    void Work(uint32_t seen, uint32_t own);
    // Runs the slots this thread takes, its own (the caller's is 0) first.
    void TakeSlots(uint32_t own);

    static constexpr uint32_t kOpen = 1u << 31; // in `entered`: the run takes new threads

    std::vector<std::thread> workers;
    const std::function<void(int)>* job = nullptr;
    int runSlots = 1;
    // Workers the run may take: read by a worker that may still see the run before it open, and
    // so an atomic; a worker's entry into a run (the exchange on `entered`) tells it the value of
    // that run.
    std::atomic<uint32_t> runHelpers{0};
    std::atomic<bool> stopping{false};
    std::atomic<int> busyThreads{0};
    SolverSignal started; // counts runs
    SolverSignal parked;  // counts changes of busyThreads
    alignas(64) std::atomic<uint32_t> nextSlot{0};
    std::vector<std::atomic<uint8_t>> taken; // per slot of the run: some thread took it
    SolverSignal entered; // kOpen while the run is open, plus the workers inside it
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
// a phase's last part (each thread counts its parts done once it finds none left) adds the parts'
// sums up in part order, publishes the total and so lets the next phase begin. A thread that a busy machine stops
// between two parts holds nobody up: the others take its share, where at a barrier they would all wait for it. Every
// thread walks the same phases in the same order (each with a SolverPhaseWalk) and reads the same totals, so all take
// the same path; a total does not depend on which thread ran which part. Made before the run, over room for a total per
// phase and for `threads` claim counters per phase, which it clears.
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
    alignas(64) std::atomic<uint32_t> done{0}; // parts finished, over all phases
    SolverSignal published;                    // phases finished
    float* totals;                             // per phase that has parts, in phase order
    // Per thread's share, one counter per phase: the counters of the shares lie apart, and
    // threads taking parts of their own shares do not contend for one cache line.
    uint32_t* claims;
    uint32_t* Claim(int owner, uint32_t phase) const
    {
        return claims + static_cast<size_t>(owner) * static_cast<size_t>(mostPhases) + phase;
    }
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
        std::atomic_ref<uint32_t> next(*phases.Claim(0, phase));
        for (uint32_t k = next.fetch_add(1, std::memory_order_relaxed); k < count;
             k = next.fetch_add(1, std::memory_order_relaxed))
            Do(k, count, sums, part);
        End(count, sums);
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
            std::atomic_ref<uint32_t> next(*phases.Claim(owner, phase));
            // Another share's counter is read before it is claimed from: a share already taken
            // whole stays in every reader's cache, where a claim would move its line each time.
            if (j > 0 && first + static_cast<int64_t>(next.load(std::memory_order_relaxed)) >= last)
                continue;
            for (int64_t k = first + next.fetch_add(1, std::memory_order_relaxed); k < last;
                 k = first + next.fetch_add(1, std::memory_order_relaxed))
                Do(k, count, sums, part);
        }
        End(count, sums);
    }

    // The total of the phase run last, once all its parts are done.
    float Total() const
    {
        if (empty)
            return 0.0f;
        phases.published.WaitUntil(phase);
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
        phases.published.WaitUntil(phase);
        return false;
    }
    template <class Part>
    void Do(int64_t k, int64_t, float* sums, Part& part)
    {
        const float sum = part(k);
        if (sums != nullptr)
            sums[k] = sum;
        ++mine;
    }
    // Once this thread finds no part left, its parts are counted done, all at once (one change
    // of the shared count a thread and phase, not one a part); whoever completes the count adds
    // the parts' sums up in part order and lets the next phase begin.
    void End(int64_t count, const float* sums)
    {
        const auto parts = static_cast<uint32_t>(count);
        if (mine > 0 && phases.done.fetch_add(mine, std::memory_order_acq_rel) + mine == base + parts) {
            float total = 0.0f;
            for (int64_t j = 0; sums != nullptr && j < count; ++j)
                total += sums[j];
            phases.totals[phase] = total;
            phases.published.Store(phase + 1);
        }
        mine = 0;
        base += parts;
        ++phase;
    }

    SolverPhases& phases;
    int thread;
    uint32_t phase = 0; // phases with parts walked
    uint32_t base = 0;  // parts of the phases walked
    uint32_t mine = 0;  // parts this thread did in the phase it walks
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
