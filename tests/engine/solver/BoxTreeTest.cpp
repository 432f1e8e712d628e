#include "engine/solver/BoxTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <thread>
#include <utility>
#include <vector>

using namespace Velira;

namespace BoxTreeTestDetail {

struct Box
{
    vec3 lo;
    vec3 hi;
};

// Boxes of about `size` scattered over a cube of side `spread`, seeded.
std::vector<Box> RandomBoxes(uint32_t count, float spread, float size, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> place(0.0f, spread);
    std::uniform_real_distribution<float> extent(0.0f, size);
    std::vector<Box> boxes(count);
    for (Box& b : boxes) {
        b.lo = vec3(place(random), place(random), place(random));
        b.hi = b.lo + vec3(extent(random), extent(random), extent(random));
    }
    return boxes;
}

std::vector<vec3> Centres(const std::vector<Box>& boxes)
{
    std::vector<vec3> centres;
    for (const Box& b : boxes)
        centres.push_back((b.lo + b.hi) * 0.5f);
    return centres;
}

// The tree built over the boxes and refitted to them, its parts taken last to first as another
// thread could.
void Fit(BoxTree& tree, const std::vector<Box>& boxes)
{
    const std::vector<vec3> centres = Centres(boxes);
    tree.Build(static_cast<uint32_t>(boxes.size()), centres.data());
    for (uint32_t part = tree.RefitParts(); part-- > 0;) {
        tree.RefitPart(part, [&](uint32_t i, vec3& lo, vec3& hi) {
            lo = boxes[i].lo;
            hi = boxes[i].hi;
        });
    }
    tree.RefitTop();
}

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

// Every pair the tasks visit, in the order of the tasks taken last to first, each task's in
// its own order.
// Plans the search of the tree's own pairs as the cloth's self search does: the top levels, then
// the units, then the join.
void PlanSelfSearch(BoxTree& tree)
{
    tree.PlanSelfSearchTop();
    for (uint32_t unit = 0; unit < tree.PlanUnits(); ++unit)
        tree.PlanUnit(unit, tree);
    tree.FinishPlan();
}

Pairs SelfPairs(const BoxTree& tree)
{
    Pairs pairs;
    for (uint32_t task = tree.SearchTasks(); task-- > 0;)
        tree.RunSelfTask(task, [&](uint32_t a, uint32_t b) { pairs.emplace_back(std::min(a, b), std::max(a, b)); });
    return pairs;
}

Pairs CrossPairs(const BoxTree& tree, const BoxTree& other)
{
    Pairs pairs;
    for (uint32_t task = tree.SearchTasks(); task-- > 0;)
        tree.RunTask(other, task, [&](uint32_t a, uint32_t b) { pairs.emplace_back(a, b); });
    return pairs;
}

// The pairs of every task, task by task in the tasks' order.
std::vector<Pairs> PairsByTask(const BoxTree& tree, const BoxTree* other)
{
    std::vector<Pairs> byTask(tree.SearchTasks());
    for (uint32_t task = 0; task < tree.SearchTasks(); ++task) {
        const auto keep = [&](uint32_t a, uint32_t b) { byTask[task].emplace_back(a, b); };
        if (other == nullptr)
            tree.RunSelfTask(task, keep);
        else
            tree.RunTask(*other, task, keep);
    }
    return byTask;
}

// The plan's units made on three threads at once, each taking every third unit from the last.
void PlanUnitsOnThreads(BoxTree& tree, const BoxTree& other)
{
    std::vector<std::thread> threads;
    for (uint32_t start = 0; start < 3; ++start) {
        threads.emplace_back([&tree, &other, start] {
            for (uint32_t k = start; k < tree.PlanUnits(); k += 3)
                tree.PlanUnit(tree.PlanUnits() - 1 - k, other);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    tree.FinishPlan();
}

bool Overlap(const Box& a, const Box& b)
{
    return BoxTree::Overlap(a.lo, a.hi, b.lo, b.hi);
}

} // namespace BoxTreeTestDetail

TEST(BoxTreeTest, SearchesMeetEveryOverlappingPairExactlyOnce)
{
    using namespace BoxTreeTestDetail;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 1e30f;
    struct Case
    {
        const char* name;
        std::vector<Box> boxes;
        std::vector<Box> others;
    };
    std::vector<Case> cases = {
        {"empty", {}, RandomBoxes(5, 10, 3, 1)},
        {"one", RandomBoxes(1, 10, 3, 2), RandomBoxes(1, 10, 30, 3)},
        {"less than a leaf", RandomBoxes(3, 10, 6, 4), RandomBoxes(2, 10, 6, 5)},
        // Overlapping boxes in every lane of a leaf and of the next, whose last places are empty.
        {"a leaf and some", RandomBoxes(BoxTree::kLeafSize + 5, 4, 6, 13),
         RandomBoxes(BoxTree::kLeafSize - 3, 4, 6, 14)},
        {"dense", RandomBoxes(200, 20, 8, 6), RandomBoxes(77, 20, 8, 7)},
        {"sparse and many", RandomBoxes(2003, 400, 9, 8), RandomBoxes(1501, 400, 9, 9)},
    };
    // A box that is no number overlaps nothing; one huge box overlaps everything.
    Case odd{"odd boxes", RandomBoxes(301, 100, 5, 10), RandomBoxes(99, 100, 5, 11)};
    odd.boxes[17].lo.x = nan;
    odd.boxes[40] = {vec3(-huge, -huge, -huge), vec3(huge, huge, huge)};
    odd.boxes[41] = {vec3(nan, nan, nan), vec3(nan, nan, nan)};
    odd.others[3] = {vec3(-1, -1, -1), vec3(huge, huge, huge)};
    cases.push_back(odd);
    // A box without end (a cloth that blew up) overlaps every box, but not the empty places
    // that fill the last leaf of either tree.
    const float inf = std::numeric_limits<float>::infinity();
    Case endless{"endless box", RandomBoxes(2 * BoxTree::kLeafSize + 3, 50, 5, 15),
                 RandomBoxes(BoxTree::kLeafSize + 1, 50, 5, 16)};
    endless.boxes.back() = {vec3(-inf, -inf, -inf), vec3(inf, inf, inf)};
    endless.others.back() = endless.boxes.back();
    cases.push_back(endless);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxTree tree;
        BoxTree other;
        Fit(tree, c.boxes);
        Fit(other, c.others);
        EXPECT_EQ(tree.ElementCount(), c.boxes.size());

        Pairs expected;
        for (uint32_t a = 0; a < c.boxes.size(); ++a) {
            for (uint32_t b = a + 1; b < c.boxes.size(); ++b) {
                if (Overlap(c.boxes[a], c.boxes[b]))
                    expected.emplace_back(a, b);
            }
        }
        PlanSelfSearch(tree);
        Pairs found = SelfPairs(tree);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected);

        expected.clear();
        for (uint32_t a = 0; a < c.boxes.size(); ++a) {
            for (uint32_t b = 0; b < c.others.size(); ++b) {
                if (Overlap(c.boxes[a], c.others[b]))
                    expected.emplace_back(a, b);
            }
        }
        tree.PlanSearch(other);
        found = CrossPairs(tree, other);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected);
    }
}

TEST(BoxTreeTest, RefittedTreeFollowsBoxesThatMovedFarFromTheirOrder)
{
    using namespace BoxTreeTestDetail;
    // The order is made once, from where the boxes were; after they move (here: mirrored, so
    // that neighbours in the tree are far apart) the refitted tree still meets every pair.
    std::vector<Box> boxes = RandomBoxes(1000, 60, 4, 12);
    BoxTree tree;
    Fit(tree, boxes);
    for (Box& b : boxes) {
        const Box moved{vec3(60 - b.hi.x, b.lo.z, b.lo.y), vec3(60 - b.lo.x, b.hi.z, b.hi.y)};
        b = moved;
    }
    for (uint32_t part = 0; part < tree.RefitParts(); ++part) {
        tree.RefitPart(part, [&](uint32_t i, vec3& lo, vec3& hi) {
            lo = boxes[i].lo;
            hi = boxes[i].hi;
        });
    }
    tree.RefitTop();
    PlanSelfSearch(tree);
    EXPECT_GT(tree.SearchTasks(), 1u);

    Pairs expected;
    for (uint32_t a = 0; a < boxes.size(); ++a) {
        for (uint32_t b = a + 1; b < boxes.size(); ++b) {
            if (Overlap(boxes[a], boxes[b]))
                expected.emplace_back(a, b);
        }
    }
    Pairs found = SelfPairs(tree);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
}

TEST(BoxTreeTest, PlanMadeInUnitsOnSeveralThreadsHasTheTasksOfTheWholePlan)
{
    using namespace BoxTreeTestDetail;
    struct Case
    {
        const char* name;
        std::vector<Box> boxes;
        std::vector<Box> others;
    };
    const std::vector<Case> cases = {
        {"one", RandomBoxes(1, 10, 3, 20), RandomBoxes(1, 10, 30, 21)},
        {"dense", RandomBoxes(200, 20, 8, 22), RandomBoxes(77, 20, 8, 23)},
        {"sparse and many", RandomBoxes(4001, 300, 9, 24), RandomBoxes(2500, 300, 9, 25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxTree tree;
        BoxTree other;
        Fit(tree, c.boxes);
        Fit(other, c.others);

        PlanSelfSearch(tree);
        const std::vector<Pairs> selfTasks = PairsByTask(tree, nullptr);
        tree.PlanSelfSearchTop();
        const uint32_t selfUnits = tree.PlanUnits();
        PlanUnitsOnThreads(tree, tree);
        EXPECT_EQ(PairsByTask(tree, nullptr), selfTasks);

        tree.PlanSearch(other);
        const std::vector<Pairs> crossTasks = PairsByTask(tree, &other);
        tree.PlanSearchTop(other);
        PlanUnitsOnThreads(tree, other);
        EXPECT_EQ(PairsByTask(tree, &other), crossTasks);

        // A large tree's plan has many units, each with tasks of several parts.
        if (c.boxes.size() > 1000) {
            EXPECT_GT(selfUnits, 8u);
            EXPECT_GT(selfTasks.size(), 2 * selfUnits);
        }
    }
}
