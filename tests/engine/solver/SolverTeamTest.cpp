#include "engine/solver/SolverTeam.h"
#include "engine/solver/SolverThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

using namespace Velira;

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

TEST(SolverTeamTest, EveryThreadRunsOnceAndBarriersHoldBackTheEarlyOnes)
{
    SolverTeam team;
    // Growing and shrinking teams: workers beyond a run must neither run nor hold it up.
    for (int threads : {1, 4, 2, 8, 3, 8, 1, 5}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        constexpr int kRounds = 200;
        std::vector<std::atomic<int>> stage(static_cast<size_t>(threads));
        std::vector<int> runs(static_cast<size_t>(threads), 0);
        std::atomic<int> behind{0};
        team.Run(threads, [&](int thread) {
            ++runs[static_cast<size_t>(thread)];
            EXPECT_EQ(team.Threads(), threads);
            for (int round = 1; round <= kRounds; ++round) {
                stage[static_cast<size_t>(thread)].store(round);
                team.Barrier();
                // Past the barrier, every thread has reached this round and none the next.
                for (const std::atomic<int>& other : stage) {
                    const int seen = other.load();
                    if (seen != round)
                        behind.fetch_add(1);
                }
                team.Barrier();
            }
        });
        EXPECT_EQ(behind.load(), 0);
        for (int count : runs)
            EXPECT_EQ(count, 1);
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
        SolverChunks chunks(c.count, c.chunk);
        std::vector<std::atomic<int>> taken(static_cast<size_t>(c.count));
        std::atomic<int> outOfOrder{0};
        team.Run(c.threads, [&](int thread) {
            int64_t last = -1;
            chunks.ForEach([&](int64_t i) {
                if (i <= last)
                    outOfOrder.fetch_add(1);
                last = i;
                taken[static_cast<size_t>(i)].fetch_add(1);
                // Uneven costs, so that threads overtake one another.
                volatile int64_t sink = 0;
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
            if (shares.size() > 1) {
                EXPECT_GE(last - first, c.perThread);
            }
        }
    }
}
