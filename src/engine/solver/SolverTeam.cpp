#include "engine/solver/SolverTeam.h"

#include <immintrin.h>

#include <algorithm>

namespace Velira {

SolverTeam::~SolverTeam()
{
    if (workers.empty())
        return;
    stopping.store(true, std::memory_order_relaxed);
    started.fetch_add(1, std::memory_order_release);
    started.notify_all();
    for (std::thread& worker : workers)
        worker.join();
}

void SolverTeam::WaitWhile(const std::atomic<uint32_t>& word, uint32_t seen)
{
    for (int k = 0; k < kSpins; ++k) {
        if (word.load(std::memory_order_acquire) != seen)
            return;
        _mm_pause();
    }
    while (word.load(std::memory_order_acquire) == seen)
        word.wait(seen, std::memory_order_acquire);
}

void SolverTeam::Run(int threads, const std::function<void(int)>& body)
{
    threads = std::max(threads, 1);
    if (threads == 1) {
        runThreads = 1;
        body(0);
        return;
    }
    while (static_cast<int>(workers.size()) < threads - 1) {
        const int thread = static_cast<int>(workers.size()) + 1;
        const uint32_t runs = started.load(std::memory_order_relaxed);
        workers.emplace_back([this, thread, runs] { Work(thread, runs); });
    }
    job = &body;
    runThreads = threads;
    finished.store(0, std::memory_order_relaxed);
    started.fetch_add(1, std::memory_order_release);
    started.notify_all();
    body(0);
    // Every worker of the run counts itself done; those beyond the run count at once.
    const auto all = static_cast<uint32_t>(workers.size());
    for (uint32_t done = finished.load(std::memory_order_acquire); done != all;
         done = finished.load(std::memory_order_acquire))
        WaitWhile(finished, done);
    job = nullptr;
}

void SolverTeam::Work(int thread, uint32_t seen)
{
    for (;;) {
        WaitWhile(started, seen);
        seen = started.load(std::memory_order_acquire);
        if (stopping.load(std::memory_order_relaxed))
            return;
        if (thread < runThreads)
            (*job)(thread);
        if (finished.fetch_add(1, std::memory_order_acq_rel) + 1 == workers.size())
            finished.notify_all();
    }
}

void SolverTeam::Barrier()
{
    if (runThreads <= 1)
        return;
    const uint32_t passed = barriers.load(std::memory_order_acquire);
    if (arrived.fetch_add(1, std::memory_order_acq_rel) + 1 == static_cast<uint32_t>(runThreads)) {
        arrived.store(0, std::memory_order_relaxed);
        barriers.fetch_add(1, std::memory_order_release);
        barriers.notify_all();
        return;
    }
    WaitWhile(barriers, passed);
}

void SolverTeam::Share(int thread, int threads, int64_t count, int64_t& begin, int64_t& end)
{
    const int64_t base = count / threads;
    const int64_t extra = count % threads;
    begin = thread * base + std::min<int64_t>(thread, extra);
    end = begin + base + (thread < extra ? 1 : 0);
}

} // namespace Velira
