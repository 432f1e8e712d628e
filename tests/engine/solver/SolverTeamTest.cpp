#include "engine/solver/SolverTeam.h"

#include <gtest/gtest.h>

#include <atomic>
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
