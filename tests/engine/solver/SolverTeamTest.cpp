/*
 * Checks the threading layer under the solver: how a range is split, how a team of workers runs
 * numbered slots, how waiting threads spin, yield and sleep, and how phases, chunks and parallel
 * loops hand out work. The team tests reuse one SolverTeam over many runs, so workers arrive in
 * whatever state the previous run or pause left them. Bodies record what they did in atomics,
 * under a lock or in places of their own, and the results are compared after the run has returned.
 * Wait times are set through static calls on SolverSignal, so a test that changes them has to put
 * them back.
 */
#include "engine/solver/SolverTeam.h"
#include "engine/solver/SolverThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

using namespace Velira;

// Each share must begin where the one before ended, and its size may differ from the rounded-down
// quotient by at most one item. For 13 items on 5 threads that means three shares of 3 and two of
// 2; for 2 items on 3 threads one share is empty.
TEST(SolverTeamTest, SharesCoverTheRangeInThreadOrder)
{
    const struct
    {
        int threads;
        int64_t count;
    } cases[] = {{1, 0}, {1, 7}, {3, 2}, {4, 8}, {5, 13}, {8, 1000003}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads over " << c.count);
        int64_t next = 0;
        for (int thread = 0; thread < c.threads; ++thread) {
            // Starting from -1 exposes a call that leaves its outputs unwritten, since no share
            // begins there.
            int64_t begin = -1;
            int64_t end = -1;
            SolverTeam::Share(thread, c.threads, c.count, begin, end);
            EXPECT_EQ(begin, next);
            EXPECT_LE(end - begin, c.count / c.threads + 1);
            EXPECT_GE(end - begin, c.count / c.threads);
            next = end;
        }
        EXPECT_EQ(next, c.count);
    }
}

namespace SolverTeamTestDetail {

// Busy for longer than a waiting thread spins: the team's workers are asleep afterwards.
void OutwaitTheSpinning()
{
    // The caller burns time instead of sleeping, and the factor 3 leaves a margin over the full
    // spin and yield time. The times are asked for on each turn, so they are the ones in force
    // now.
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < 3 * (SolverSignal::SpinTime() + SolverSignal::YieldTime())) {
    }
}

} // namespace SolverTeamTestDetail

TEST(SolverTeamTest, EverySlotRunsOnceOnNoMoreThreadsThanAskedWhetherTheWorkersSpinOrSleep)
{
    SolverTeam team;
    // Growing and shrinking runs, back to back and after the workers fell asleep; some with more
    // slots than threads.
    const std::pair<int, int> runs[] = {{1, 1},  {4, 4}, {2, 2}, {8, 8},   {3, 3},
                                        {8, 32}, {1, 5}, {5, 5}, {16, 16}, {2, 9}};
    // Also with the workers beyond two asleep until the limit changes: runs asking for more
    // threads are done on two.
    for (const auto& [asleep, busy] :
         {std::pair{false, 0}, std::pair{true, 0}, std::pair{false, 2}, std::pair{true, 2}, std::pair{false, 0}}) {
        // Zero means no limit. The last pair returns to zero after the limited rounds, so workers
        // held back by the limit of two must be usable again.
        team.SetBusyThreads(busy);
        for (const auto& [threadCount, slotCount] : runs) {
            SCOPED_TRACE(testing::Message() << slotCount << " slots on " << threadCount << " threads"
                                            << (asleep ? " after a pause" : "") << ", " << busy << " busy");
            if (asleep)
                SolverTeamTestDetail::OutwaitTheSpinning();
            // Sized once and never grown, because atomics can't be moved.
            std::vector<std::atomic<int>> counts(static_cast<size_t>(slotCount));
            std::mutex lock;
            std::set<std::thread::id> threads;
            std::atomic<int> wrongCount{0};
            // The body refers to locals of this loop turn, so Run must not return before the last
            // slot has finished.
            team.Run(threadCount, slotCount, [&](int slot) {
                counts[static_cast<size_t>(slot)].fetch_add(1);
                // Inside a run Threads() gives the number of slots, not of threads: for 32 slots
                // on 8 threads it must read 32.
                if (team.Threads() != slotCount)
                    wrongCount.fetch_add(1);
                const std::lock_guard<std::mutex> guard(lock);
                threads.insert(std::this_thread::get_id());
            });
            for (const std::atomic<int>& count : counts)
                EXPECT_EQ(count.load(), 1);
            EXPECT_EQ(wrongCount.load(), 0);
            // Only an upper bound, since a quick thread may take several slots. With 2 busy, the
            // run of 32 slots on 8 threads may show at most 2 thread ids, and the run of 5 slots
            // on 1 thread just one.
            EXPECT_LE(threads.size(), static_cast<size_t>(busy > 0 ? std::min(busy, threadCount) : threadCount));
        }
    }
}

TEST(SolverTeamTest, AYieldingWaitEndsWithTheChangeAndSleepsOnceItsYieldingIsOver)
{
    // As on a crowded machine: a short spin, then yielding, then asleep.
    SolverSignal::SetWaits(SolverSignal::kSharedSpinTime, SolverSignal::kSharedYieldTime);
    // The change comes during the spin, during the yielding and long after it.
    for (const auto delay : {std::chrono::microseconds(0), std::chrono::microseconds(100), std::chrono::microseconds(30000)}) {
        SCOPED_TRACE(testing::Message() << delay.count() << " us");
        SolverSignal signal;
        // Remains -1 unless the waiter gets past its wait and stores a time.
        std::atomic<int64_t> waiterProcessorTime{-1};
        std::thread waiter([&] {
            signal.WaitWhile(0);
            timespec used{};
            // This clock counts the processor time of the calling thread alone, so the waiter has
            // to read it itself; time spent asleep doesn't add to it.
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
            waiterProcessorTime.store(static_cast<int64_t>(used.tv_sec) * 1000000 + used.tv_nsec / 1000);
        });
        std::this_thread::sleep_for(delay);
        signal.Store(1);
        waiter.join();
        EXPECT_EQ(signal.Load(), 1u);
        // A wait that yielded to the end of the change would have used the processor all along.
        EXPECT_GE(waiterProcessorTime.load(), 0);
        // The limit is 10 ms in microseconds. In the longest case the change comes after 30 ms, so
        // a waiter that never slept would use about 30000 and fail.
        EXPECT_LT(waiterProcessorTime.load(), 10000);
    }
    // The waits outlive this test, so the spin-only setting is put back for the tests that follow.
    SolverSignal::SetWaits(SolverSignal::kQuietSpinTime, std::chrono::microseconds(0));
}

TEST(SolverTeamTest, WorkersBeyondTheLimitComeBackWhenItIsLifted)
{
    // The caller's slot waits for the other slot to be taken, which only a worker can do.
    const auto workerTakesTheOtherSlot = [](SolverTeam& team, int threads) {
        std::atomic<bool> taken{false};
        bool joined = false;
        team.Run(threads, threads, [&](int slot) {
            if (slot != 0) {
                taken.store(true);
                return;
            }
            // The time limit turns a missing worker into a failed expectation instead of a hang.
            const auto start = std::chrono::steady_clock::now();
            while (!taken.load() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
                std::this_thread::yield();
            // Read while slot 0 is still running: if the caller went on to take the other slots
            // itself, `taken` would become true too late to count. Only slot 0 writes `joined`, so
            // it needs no atomic.
            joined = taken.load();
        });
        return joined;
    };
    SolverTeam team;
    EXPECT_TRUE(workerTakesTheOtherSlot(team, 4));
    team.SetBusyThreads(1);
    SolverTeamTestDetail::OutwaitTheSpinning();
    // The limit goes from 1 straight to 3, so workers that fell asleep under the lower limit must
    // wake without it being lifted entirely.
    team.SetBusyThreads(3);
    EXPECT_TRUE(workerTakesTheOtherSlot(team, 3));
    team.SetBusyThreads(0);
    EXPECT_TRUE(workerTakesTheOtherSlot(team, 4));
}

TEST(SolverTeamTest, PhasesSeeTheWholePhaseBeforeAndAddTheirSumsInPartOrder)
{
    // Each part reads parts of the phase before that other threads may have taken; the totals
    // are those of the serial sums, bit for bit, on any number of slotCount.
    constexpr int kPhases = 12;
    // 37 shares no factor with 7, so (part * 7) % kParts reaches each part once, mostly far from
    // the reader: part 10 reads part 33.
    constexpr int kParts = 37;
    const auto partValue = [](int phase, int part, float before) {
        return 1.0f / static_cast<float>(1 + part + 3 * phase) + 0.001f * before;
    };
    std::vector<float> serial(kPhases);
    {
        std::vector<float> values(kParts, 0.0f);
        for (int phase = 0; phase < kPhases; ++phase) {
            std::vector<float> next(kParts);
            float total = 0.0f;
            // Float addition depends on its order, so this loop, adding from part 0 upwards,
            // defines the exact totals expected from the threads.
            for (int part = 0; part < kParts; ++part) {
                next[static_cast<size_t>(part)] =
                    partValue(phase, part, values[static_cast<size_t>((part * 7) % kParts)]);
                total += next[static_cast<size_t>(part)];
            }
            values = next;
            serial[static_cast<size_t>(phase)] = total;
        }
    }
    SolverTeam team;
    for (const bool asleep : {false, true}) {
        for (int slotCount : {1, 3, 8}) {
            SCOPED_TRACE(testing::Message() << slotCount << " slotCount" << (asleep ? " after a pause" : ""));
            if (asleep)
                SolverTeamTestDetail::OutwaitTheSpinning();
            // Row p is the input of phase p and row p + 1 its output, which leaves the zeros of
            // row 0 as the first input.
            std::vector<std::vector<float>> values(kPhases + 1, std::vector<float>(kParts, 0.0f));
            std::vector<float> sums(kParts);
            std::vector<float> totals(kPhases);
            std::vector<uint32_t> claims(static_cast<size_t>(slotCount) * kPhases);
            std::vector<std::vector<float>> seen(static_cast<size_t>(slotCount), std::vector<float>(kPhases));
            // Works on the buffers above, which must outlive it, and is made anew for each run.
            SolverPhases phases(totals.data(), claims.data(), slotCount, kPhases);
            team.Run(slotCount, [&](int slot) {
                // Each slot has its own walk and goes through the same phases in the same order,
                // with the choice between Run and RunShares depending on the phase alone.
                SolverPhaseWalk walk(phases, slot);
                for (int phase = 0; phase < kPhases; ++phase) {
                    const auto run = [&](int64_t part) {
                        // Plain floats written by other threads are read here, which is sound only
                        // if no slot enters a phase before the previous one is complete.
                        const float before =
                            values[static_cast<size_t>(phase)][static_cast<size_t>((part * 7) % kParts)];
                        const float value = partValue(phase, static_cast<int>(part), before);
                        values[static_cast<size_t>(phase + 1)][static_cast<size_t>(part)] = value;
                        return value;
                    };
                    if (phase % 2 == 0)
                        walk.Run(kParts, sums.data(), run);
                    else
                        walk.RunShares(kParts, sums.data(), run);
                    // Each slot must see the total of the whole phase, not of the parts it ran
                    // itself.
                    seen[static_cast<size_t>(slot)][static_cast<size_t>(phase)] = walk.Total();
                }
            });
            for (int slot = 0; slot < slotCount; ++slot)
                EXPECT_EQ(seen[static_cast<size_t>(slot)], serial);
        }
    }
}

TEST(SolverTeamTest, ChunksHandOutEveryItemOnceAndInIncreasingOrderPerThread)
{
    SolverTeam team;
    const struct
    {
        int threads;
        int64_t count;
        int64_t chunk;
    } cases[] = {{1, 5, 64}, {4, 0, 8}, {3, 1000, 7}, {8, 20000, 64}, {6, 13, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads over " << c.count << " by " << c.chunk);
        // One object serves all threads of the run, and their ForEach calls divide its items
        // between them. For 1000 items by 7 there are 143 chunks, the last holding 6.
        SolverChunks chunks(c.count, c.chunk);
        std::vector<std::atomic<int>> taken(static_cast<size_t>(c.count));
        std::atomic<int> outOfOrder{0};
        team.Run(c.threads, [&](int thread) {
            // Kept per thread: the order is promised within a thread, not between threads.
            // Starting at -1 lets item 0 pass.
            int64_t last = -1;
            chunks.ForEach([&](int64_t i) {
                if (i <= last)
                    outOfOrder.fetch_add(1);
                last = i;
                taken[static_cast<size_t>(i)].fetch_add(1);
                // Uneven costs, so that threads overtake one another.
                volatile int64_t sink = 0;
                // The volatile sink keeps the loop from being optimised away. On thread 0, item 0
                // costs no turns, item 1 costs 62 and item 2 costs 27.
                for (int64_t k = 0; k < (i * 7919 + thread) % 97; ++k)
                    sink = sink + k;
            });
        });
        EXPECT_EQ(outOfOrder.load(), 0);
        int64_t wrong = 0;
        for (const std::atomic<int>& count : taken)
            wrong += count.load() != 1 ? 1 : 0;
        EXPECT_EQ(wrong, 0);
    }
}

TEST(SolverTeamTest, ParallelSharesCoverTheRangeOnceInSharesOfTheLeastSizeAndNestedCallsRunOnTheirCaller)
{
    const struct
    {
        int64_t count;
        int64_t perThread;
    } cases[] = {{0, 16}, {1, 16}, {17, 16}, {1000, 16}, {100000, 256}, {37, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " items by " << c.perThread);
        std::vector<std::atomic<int>> taken(static_cast<size_t>(c.count));
        std::mutex lock;
        std::vector<std::pair<int64_t, int64_t>> shares;
        std::atomic<int> nestedWrong{0};
        ParallelShares(c.count, c.perThread, [&](int64_t first, int64_t last) {
            for (int64_t i = first; i < last; ++i)
                taken[static_cast<size_t>(i)].fetch_add(1);
            {
                const std::lock_guard<std::mutex> guard(lock);
                shares.emplace_back(first, last);
            }
            // A loop inside a loop runs on this thread alone, all of it.
            const std::thread::id caller = std::this_thread::get_id();
            // Needs no atomic because only the calling thread adds to it. Items run by another
            // thread are left out, so the sum falls short of 64 and shows the mistake.
            int64_t nested = 0;
            ParallelShares(64, 1, [&](int64_t a, int64_t b) {
                if (std::this_thread::get_id() == caller)
                    nested += b - a;
            });
            if (nested != 64)
                nestedWrong.fetch_add(1);
        });
        int64_t wrong = 0;
        for (const std::atomic<int>& count : taken)
            wrong += count.load() != 1 ? 1 : 0;
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(nestedWrong.load(), 0);
        // Every share holds at least the asked items, but for the only one of a small range.
        for (const auto& [first, last] : shares) {
            // One item with a least size of 16 still has to run, as a single short share. For 17
            // items two shares would need 32, so only one share of 17 passes.
            if (shares.size() > 1) {
                EXPECT_GE(last - first, c.perThread);
            }
        }
    }
}
