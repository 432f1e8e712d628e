#include "engine/scene/mesh/Voxel.h"
#include "engine/solver/SolverTeam.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

using namespace Velira;

namespace GridFillTestDetail {

struct Box
{
    vec3 boxMin;
    vec3 boxMax;
};

// Many boxes scattered over a few cells' worth of space, most a cell across or less, every
// 97th one spanning many cells, so that buckets fill from several threads' ranges and grow.
std::vector<Box> ScatteredBoxes(uint32_t count)
{
    std::vector<Box> boxes(count);
    uint32_t seed = 12345u;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (uint32_t i = 0; i < count; ++i) {
        const vec3 centre(200.0f * next(), 50.0f * next(), 200.0f * next());
        const float half = i % 97 == 0 ? 15.0f : 0.5f + 2.0f * next();
        boxes[i] = {centre - vec3(half, half, half), centre + vec3(half, half, half)};
    }
    return boxes;
}

// What a query can see of a grid: its origin, every bucket's items and room.
struct Snapshot
{
    vec3 origin;
    std::vector<std::vector<uint32_t>> items;
    std::vector<size_t> room;
};

Snapshot Take(const Voxel& grid)
{
    Snapshot s;
    s.origin = grid.origin;
    for (uint32_t b = 0; b < grid.bucketCount; ++b) {
        s.items.emplace_back(grid.buckets[b].begin(), grid.buckets[b].begin() + grid.counts[b]);
        s.room.push_back(grid.buckets[b].size());
    }
    return s;
}

// A solver team lent to a grid's fills.
class TeamFill final : public VoxelFillTeam
{
public:
    explicit TeamFill(int threads_) : threads(threads_) {}
    int FillThreads() override { return threads; }
    void RunFillPhases(int count, int phases, const int* parts, const std::function<void(int, int)>& part) override
    {
        // Every phase a run of its own on the whole team, each thread taking every count-th
        // part: not how the solver hands parts out, which the grids must not notice.
        for (int phase = 0; phase < phases; ++phase) {
            team.Run(count, [&](int thread) {
                for (int k = parts[phase] - 1 - thread; k >= 0; k -= count)
                    part(phase, k);
            });
        }
    }

private:
    SolverTeam team;
    int threads;
};

// Two fills of one grid on `threads` threads (OpenMP's or, with `onTeam`, a solver team's), the
// second over boxes moved a little (the buckets keep the room the first grew).
std::vector<Snapshot> FillTwice(const std::vector<Box>& boxes, const std::vector<uint8_t>& mask, int threads,
                                bool onTeam = false)
{
    const int previous = omp_get_max_threads();
    omp_set_num_threads(onTeam ? 1 : threads);
    TeamFill team(threads);
    Voxel grid;
    if (onTeam)
        grid.fillTeam = &team;
    grid.Initialize(static_cast<int32_t>(boxes.size() / 4), 3);
    grid.cellSize = 4.0f;
    std::vector<Snapshot> fills;
    grid.BuildFromEdges(static_cast<uint32_t>(boxes.size()), boxes.data(), mask.data());
    fills.push_back(Take(grid));
    std::vector<Box> moved = boxes;
    for (Box& box : moved) {
        box.boxMin.y += 3.0f;
        box.boxMax.y += 3.0f;
    }
    grid.BuildFromEdges(static_cast<uint32_t>(moved.size()), moved.data(), mask.data());
    fills.push_back(Take(grid));
    omp_set_num_threads(previous);
    return fills;
}

} // namespace GridFillTestDetail

using namespace GridFillTestDetail;

TEST(GridFillTest, ParallelFillGivesTheBucketsOfTheSerialOne)
{
    const std::vector<Box> boxes = ScatteredBoxes(20000);
    std::vector<uint8_t> mask(boxes.size(), 1);
    for (size_t i = 0; i < mask.size(); i += 7)
        mask[i] = 0;
    const std::vector<Snapshot> serial = FillTwice(boxes, mask, 1);
    size_t grown = 0;
    for (size_t room : serial[0].room)
        grown += room > 3 ? 1 : 0;
    ASSERT_GT(grown, 100u); // the fills do grow buckets
    for (const auto& [threads, onTeam] : {std::pair{2, false}, {3, false}, {8, false}, {3, true}, {8, true}}) {
        SCOPED_TRACE(testing::Message() << threads << " threads" << (onTeam ? " of a solver team" : ""));
        const std::vector<Snapshot> parallel = FillTwice(boxes, mask, threads, onTeam);
        for (size_t f = 0; f < serial.size(); ++f) {
            SCOPED_TRACE(testing::Message() << "fill " << f);
            EXPECT_EQ(parallel[f].origin, serial[f].origin);
            EXPECT_EQ(parallel[f].room, serial[f].room);
            EXPECT_TRUE(parallel[f].items == serial[f].items);
        }
    }
}
