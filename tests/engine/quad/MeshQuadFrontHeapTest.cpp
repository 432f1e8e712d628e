/*
 * Checks the binary heap that decides which front edge is handled next. Lower levels come first,
 * then higher states, then lower indices, so the order is the same however the edges were pushed.
 * The heap stores edge indices while each edge stores its slot in heapPos, and the two have to be
 * updated together on each move. ExpectValidHeap checks both directions after most changes, and
 * PopAll empties the heap to show the resulting order.
 */
#include "engine/quad/MeshQuad.h"

#include "support/FatalErrorBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

using namespace Velira;

namespace {

// The two edge fields that rank it in the heap; the edge's index breaks ties.
struct Key
{
    std::uint32_t level, state;
};

// A remesher whose edges carry only front keys: the heap reads nothing else.
MeshQuad MeshWithKeys(const std::vector<Key>& keys)
{
    MeshQuad m;
    for (const Key& key : keys) {
        QuadEdge edge;
        edge.level = key.level;
        edge.state = key.state;
        m.edges.push_back(edge);
    }
    return m;
}

// Every slot's edge records the slot, no edge is in twice, edges outside record none, and no
// parent comes after its child.
void ExpectValidHeap(MeshQuad& m)
{
    // Collects the edges found in slots, so that the second loop can tell which ones must record
    // no slot.
    std::set<std::uint32_t> inHeap;
    for (std::uint32_t slot = 0; slot < m.frontHeap.size(); ++slot) {
        const std::uint32_t e = m.frontHeap[slot];
        // Stops the check here if a slot holds no valid edge index, because the next line uses it
        // to index the edges.
        ASSERT_LT(e, m.edges.size());
        EXPECT_EQ(m.edges[e].heapPos, slot);
        EXPECT_TRUE(inHeap.insert(e).second) << "edge " << e << " twice";
        if (slot > 0) {
            // The parent of slot s is (s - 1) / 2, so slots 1 and 2 hang below 0. Checking each
            // entry against its parent is enough to prove that the root comes first.
            EXPECT_TRUE(m.FrontEdgeBefore(m.frontHeap[(slot - 1) / 2], e)) << "slot " << slot;
        }
    }
    for (std::uint32_t e = 0; e < m.edges.size(); ++e) {
        if (inHeap.count(e) == 0) {
            EXPECT_EQ(m.edges[e].heapPos, kQuadNone) << "edge " << e;
        }
    }
}

// Empties the heap, checking after each pop that the taken edge has forgotten its slot and that
// the rest is still in order.
std::vector<std::uint32_t> PopAll(MeshQuad& m)
{
    std::vector<std::uint32_t> order;
    while (!m.frontHeap.empty()) {
        order.push_back(m.PopFrontEdge());
        EXPECT_EQ(m.edges[order.back()].heapPos, kQuadNone);
        ExpectValidHeap(m);
    }
    return order;
}

// Twelve keys in which four pairs are equal, such as edges 2 and 7 with level 0 and state 3, so
// that ties by index occur.
std::vector<Key> MixedKeys()
{
    return {{1, 3}, {0, 0}, {0, 3}, {2, 1}, {0, 2}, {1, 3}, {0, 1}, {0, 3}, {1, 0}, {0, 2}, {2, 2}, {0, 0}};
}

} // namespace

TEST(QuadFrontHeap, EdgesComeOutByLevelThenStateThenIndex)
{
    const std::vector<Key> keys = MixedKeys();
    MeshQuad m = MeshWithKeys(keys);
    // A shuffled order, so that pushed edges have to rise past others and the result can't come
    // from the order of insertion.
    for (std::uint32_t e : {7u, 3u, 11u, 0u, 5u, 9u, 1u, 10u, 2u, 8u, 4u, 6u}) {
        m.PushFrontEdge(e);
        ExpectValidHeap(m);
    }
    std::vector<std::uint32_t> want(keys.size());
    for (std::uint32_t e = 0; e < want.size(); ++e)
        want[e] = e;
    // Computes the expected order independently of the heap. 3 - state turns the highest state, 3,
    // into the smallest number, which puts it first within its level.
    std::sort(want.begin(), want.end(), [&keys](std::uint32_t a, std::uint32_t b) {
        return std::make_tuple(keys[a].level, 3 - keys[a].state, a) <
               std::make_tuple(keys[b].level, 3 - keys[b].state, b);
    });
    EXPECT_EQ(PopAll(m), want);
    EXPECT_EQ(want.front(), 2u) << "level 0, state 3, the lower index of the two";
}

TEST(QuadFrontHeap, APostponedEdgeComesBackAfterItsOldLevel)
{
    MeshQuad m = MeshWithKeys({{0, 3}, {0, 0}, {0, 1}, {1, 3}, {1, 0}});
    for (std::uint32_t e = 0; e < 5; ++e)
        m.SetFrontLevel(e, m.edges[e].level);
    const std::uint32_t first = m.PopFrontEdge();
    ASSERT_EQ(first, 0u);
    // Raises the level by one and puts the edge back. Edge 0 goes from level 0 to 1 and now waits
    // for edges 2 and 1, but beats edge 3 of equal level and state by its lower index.
    m.PostponeFrontEdge(first);
    EXPECT_EQ(m.edges[first].level, 1u);
    ExpectValidHeap(m);
    EXPECT_EQ(PopAll(m), (std::vector<std::uint32_t>{2, 1, 0, 3, 4})) << "its state still ranks it within level 1";
}

TEST(QuadFrontHeap, KeysChangedInPlaceAreReorderedByUpdateFrontHeap)
{
    MeshQuad m = MeshWithKeys(MixedKeys());
    for (std::uint32_t e = 0; e < m.edges.size(); ++e)
        m.PushFrontEdge(e);
    m.edges[10].level = 0; // raised towards the root
    m.edges[10].state = 3;
    // A key written directly doesn't move the edge; this call does. Edge 10 now equals edges 2 and
    // 7, and once 2 has sunk, 7 comes out before 10 by index.
    m.UpdateFrontHeap(10);
    m.edges[2].level = 5; // sinks below everything
    m.UpdateFrontHeap(2);
    ExpectValidHeap(m);
    const std::vector<std::uint32_t> order = PopAll(m);
    EXPECT_EQ(order.front(), 7u);
    EXPECT_EQ(order[1], 10u);
    EXPECT_EQ(order.back(), 2u);
}

TEST(QuadFrontHeap, EdgesOffTheFrontLeaveTheHeap)
{
    // Each slot in turn: the root, a middle slot and the last slot.
    for (std::uint32_t pick : {0u, 2u, 11u}) {
        SCOPED_TRACE(pick);
        MeshQuad m = MeshWithKeys(MixedKeys());
        for (std::uint32_t e = 0; e < m.edges.size(); ++e)
            m.PushFrontEdge(e);
        // The edge is read before the removal, because afterwards the slot holds another edge or
        // no longer exists.
        const std::uint32_t e = m.frontHeap[pick];
        m.RemoveFromFront(e);
        EXPECT_EQ(m.edges[e].level, kQuadNone);
        EXPECT_EQ(m.edges[e].state, 0u);
        EXPECT_EQ(m.edges[e].heapPos, kQuadNone);
        EXPECT_EQ(m.frontHeap.size(), 11u);
        ExpectValidHeap(m);
    }

    // A level overwritten with none sorts last; UpdateFrontHeap then deletes it.
    MeshQuad m = MeshWithKeys(MixedKeys());
    for (std::uint32_t e = 0; e < m.edges.size(); ++e)
        m.PushFrontEdge(e);
    m.edges[6].level = kQuadNone;
    // Being dead is a second reason for UpdateFrontHeap to drop an entry, although edge 9 still
    // has its old level.
    m.edges[9].alive = false;
    m.UpdateFrontHeap(6);
    m.UpdateFrontHeap(9);
    EXPECT_EQ(m.edges[6].heapPos, kQuadNone);
    EXPECT_EQ(m.edges[9].heapPos, kQuadNone);
    ExpectValidHeap(m);
    const std::vector<std::uint32_t> left = PopAll(m);
    EXPECT_EQ(std::count(left.begin(), left.end(), 6u) + std::count(left.begin(), left.end(), 9u), 0);

    // Not in the heap: nothing happens.
    MeshQuad n = MeshWithKeys(MixedKeys());
    n.PushFrontEdge(4);
    n.UpdateFrontHeap(5);
    EXPECT_EQ(n.frontHeap, std::vector<std::uint32_t>{4});
    EXPECT_EQ(n.edges[5].heapPos, kQuadNone);
}

TEST(QuadFrontHeap, PoppingTheOnlyEntryEmptiesTheHeap)
{
    MeshQuad m = MeshWithKeys({{0, 0}, {3, 1}});
    // Unlike RemoveFromFront, setting the level to none leaves the edge in the heap, so the pop
    // below still returns it.
    m.SetFrontLevel(1, kQuadNone);
    EXPECT_EQ(m.edges[1].state, 0u) << "level none clears the state";
    EXPECT_EQ(m.PopFrontEdge(), 1u);
    EXPECT_TRUE(m.frontHeap.empty());
    EXPECT_EQ(m.edges[1].heapPos, kQuadNone);
}

TEST(QuadFrontHeap, MisuseIsAConsistencyFailure)
{
    VeliraTest::ExpectFatalErrorBoxes boxes;
    MeshQuad m = MeshWithKeys({{0, 0}, {0, 1}});
    EXPECT_EQ(m.PopFrontEdge(), kQuadNone) << "empty heap";
    m.PushFrontEdge(0);
    m.PushFrontEdge(0);
    EXPECT_EQ(m.frontHeap, std::vector<std::uint32_t>{0}) << "an edge is in the heap at most once";
    // The heap has one entry, so slot 3 lies outside it. Both sifts have to report that and leave
    // the entry alone.
    m.HeapSiftUp(3, true);
    m.HeapSiftDown(3);
    // One failure each from the empty pop, the second push and the two sifts.
    EXPECT_GE(boxes.Count(), 4);
    ExpectValidHeap(m);
}
