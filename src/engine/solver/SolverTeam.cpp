#include "engine/solver/SolverTeam.h"

#include <immintrin.h>
#include <linux/futex.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

namespace Velira {

namespace SolverTeamDetail {

static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t), "a futex is a plain 32-bit word");

// The kernel's wait on a word, directly: the standard library's own waits spin and yield the
// processor many times first, which a virtual machine makes costly.
inline void FutexWait(const std::atomic<uint32_t>& word, uint32_t seen)
{
    syscall(SYS_futex, reinterpret_cast<const uint32_t*>(&word), FUTEX_WAIT_PRIVATE, seen, nullptr, nullptr, 0);
}

inline void FutexWake(const std::atomic<uint32_t>& word, int count)
{
    syscall(SYS_futex, reinterpret_cast<const uint32_t*>(&word), FUTEX_WAKE_PRIVATE, count, nullptr, nullptr, 0);
}

} // namespace SolverTeamDetail

void SolverSignal::WaitWhile(uint32_t seen, std::chrono::microseconds spin, std::chrono::microseconds yield) const
{
    if (value.load(std::memory_order_acquire) != seen)
        return;
    // Spinning with pauses, the clock read between runs of them.
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        for (int k = 0; k < 32; ++k) {
            if (value.load(std::memory_order_acquire) != seen)
                return;
            _mm_pause();
        }
        if (std::chrono::steady_clock::now() - start >= spin)
            break;
    }
    if (yield.count() > 0) {
        const auto yielding = std::chrono::steady_clock::now();
        do {
            sched_yield();
            if (value.load(std::memory_order_acquire) != seen)
                return;
        } while (std::chrono::steady_clock::now() - yielding < yield);
    }
    // Counted as a sleeper before the last look, so that a change after it wakes this thread.
    sleepers.fetch_add(1, std::memory_order_seq_cst);
    while (value.load(std::memory_order_seq_cst) == seen)
        SolverTeamDetail::FutexWait(value, seen);
    sleepers.fetch_sub(1, std::memory_order_relaxed);
}

void SolverSignal::Wake(int count) const
{
    if (sleepers.load(std::memory_order_seq_cst) != 0)
        SolverTeamDetail::FutexWake(value, count);
}

SolverTeam::~SolverTeam()
{
    if (workers.empty())
        return;
    stopping.store(true, std::memory_order_relaxed);
    started.Add(1);
    parked.Add(1);
    for (std::thread& worker : workers)
        worker.join();
}

void SolverTeam::Run(int slotCount, const std::function<void(int)>& body)
{
    Run(slotCount, slotCount, body);
}

void SolverTeam::Run(int threads, int slotCount, const std::function<void(int)>& body)
{
    slotCount = std::max(slotCount, 1);
    threads = std::clamp(threads, 1, slotCount);
    runSlots = slotCount;
    if (threads == 1) {
        for (int k = 0; k < slotCount; ++k)
            body(k);
        return;
    }
    while (static_cast<int>(workers.size()) < threads - 1) {
        const uint32_t seen = started.Load();
        const auto own = static_cast<uint32_t>(workers.size()) + 1;
        workers.emplace_back([this, seen, own] { Work(seen, own); });
    }
    if (taken.size() < static_cast<size_t>(slotCount))
        taken = std::vector<std::atomic<uint8_t>>(static_cast<size_t>(slotCount));
    for (int k = 0; k < slotCount; ++k)
        taken[static_cast<size_t>(k)].store(0, std::memory_order_relaxed);
    job = &body;
    runHelpers.store(static_cast<uint32_t>(threads - 1), std::memory_order_relaxed);
    nextSlot.store(0, std::memory_order_relaxed);
    // Open, then the workers told: those awake join at once (as many as the run may use), and one
    // sleeper is woken, who wakes the next while slots are left (a wake costs the waker some
    // microseconds, which the caller would otherwise spend on every sleeper before its own slot).
    entered.Store(kOpen);
    started.Add(1, 1);
    TakeSlots(0);
    // Closed to latecomers; the workers inside finish their slots.
    entered.And(~kOpen);
    for (uint32_t inside = entered.Load(); inside != 0; inside = entered.Load())
        entered.WaitWhile(inside);
    job = nullptr;
}

void SolverTeam::TakeSlots(uint32_t own)
{
    // A thread's own slot first: the same thread then works on the same items run after run,
    // which stay in its cache. Then whichever slots are left.
    const auto slotCount = static_cast<uint32_t>(runSlots);
    if (own < slotCount && taken[own].exchange(1, std::memory_order_relaxed) == 0)
        (*job)(static_cast<int>(own));
    for (uint32_t k = nextSlot.fetch_add(1, std::memory_order_relaxed); k < slotCount;
         k = nextSlot.fetch_add(1, std::memory_order_relaxed)) {
        if (taken[k].exchange(1, std::memory_order_relaxed) == 0)
            (*job)(static_cast<int>(k));
    }
}

void SolverTeam::Work(uint32_t seen, uint32_t own)
{
    for (;;) {
        // Beyond the most threads the runs take: asleep until that count changes, not woken
        // by every run only to find it full.
        const uint32_t limits = parked.Load();
        const int busy = busyThreads.load(std::memory_order_relaxed);
        if (stopping.load(std::memory_order_relaxed))
            return;
        if (busy > 0 && static_cast<int>(own) >= busy) {
            parked.WaitWhile(limits, std::chrono::microseconds(0));
            continue;
        }
        started.WaitWhile(seen);
        seen = started.Load();
        if (stopping.load(std::memory_order_relaxed))
            return;
        // The limit of the run it was woken for (set before the run began): beyond it, the wake
        // goes on to a worker within it.
        const int limit = busyThreads.load(std::memory_order_relaxed);
        if (limit > 0 && static_cast<int>(own) >= limit) {
            started.Wake(1);
            continue;
        }
        // Into the run while it is open; a run already closed is left to the next.
        uint32_t state = entered.Load();
        bool inside = false;
        while ((state & kOpen) != 0 && (state & ~kOpen) < runHelpers.load(std::memory_order_relaxed) && !inside)
            inside = entered.Exchange(state, state + 1);
        if (!inside)
            continue;
        if (nextSlot.load(std::memory_order_relaxed) + 1 < static_cast<uint32_t>(runSlots))
            started.Wake(1);
        TakeSlots(own);
        entered.Add(~0u);
    }
}

void SolverTeam::Share(int thread, int threads, int64_t count, int64_t& begin, int64_t& end)
{
    const int64_t base = count / threads;
    const int64_t extra = count % threads;
    begin = thread * base + std::min<int64_t>(thread, extra);
    end = begin + base + (thread < extra ? 1 : 0);
}

} // namespace Velira
