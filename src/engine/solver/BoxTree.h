#pragma once

#include "engine/core/math/Vector.h"

#include <immintrin.h>

#include <cassert>
#include <cstdint>
#include <utility>
#include <vector>

namespace Velira {

// A hierarchy of boxes over a fixed set of elements (a mesh's vertices, edges or triangles) for
// the searches of pairs whose boxes overlap.
//
// The elements are ordered once, along a space-filling curve through their centres, and grouped
// in that order into leaves of sixteen and a balanced tree above them; before each search the
// boxes are refitted, bottom up, to where the elements are now. A cloth's elements keep their
// neighbours however it moves, so the order made once stays good, where a grid must be filled
// again every step with cells of one size: while a cloth falls its swept boxes are tall and thin,
// and cells sized to their mean hold many times the elements any box meets. A search meets every
// pair of overlapping element boxes exactly once, with no stamps to keep pairs from being tested
// twice, and tests an element against a whole leaf, four boxes at a time: a tree of small leaves
// spends more of a search walking its nodes than testing boxes.
//
// A search runs as tasks, each a node or a pair of nodes of the top levels, which any thread may
// take; which pairs a task meets, and in which order, does not depend on the thread.
class BoxTree
{
public:
    static constexpr uint32_t kLeafSize = 16;
    static_assert(kLeafSize % 4 == 0 && kLeafSize < 32, "a leaf is tested four boxes at a time, into one mask");

    // Orders `count` elements by their centres and lays out the tree over them. Centres that are
    // no numbers go first.
    void Build(uint32_t count, const vec3* centres);
    uint32_t ElementCount() const { return static_cast<uint32_t>(order.size()); }
    // The element at place k of the tree's order.
    uint32_t Element(uint32_t k) const { return order[k]; }

    // Refitting, in parts that any thread may take: part k copies the boxes of its elements
    // (boxOf(element, lo, hi)) and refits the nodes under it; once every part is done, RefitTop
    // refits the nodes above them.
    uint32_t RefitParts() const { return static_cast<uint32_t>(partRoots.size()); }
    template <class BoxOf>
    void RefitPart(uint32_t part, BoxOf boxOf);
    void RefitTop();

    // The tasks of a search over the refitted boxes: the pairs of an element of this tree and one
    // of `other` (another tree) whose boxes overlap. Task k then calls visit(a, b) for its pairs,
    // a of this tree and b of the other.
    void PlanSearch(const BoxTree& other);
    // A plan made on several threads, of that search or of the pairs of elements of this tree
    // whose boxes overlap (a and b both of this tree): the top levels first (PlanSelfSearchTop or
    // PlanSearchTop, on one thread), then the units they leave (PlanUnit, each on any thread,
    // `other` the tree of PlanSearchTop or this one), then FinishPlan joins the units' tasks in
    // unit order. The tasks are those of the serial plan, in its order.
    void PlanSelfSearchTop();
    void PlanSearchTop(const BoxTree& other);
    uint32_t PlanUnits() const { return static_cast<uint32_t>(units.size()); }
    void PlanUnit(uint32_t unit, const BoxTree& other);
    void FinishPlan();
    uint32_t SearchTasks() const { return static_cast<uint32_t>(tasks.size()); }
    template <class Visit>
    void RunSelfTask(uint32_t task, Visit visit) const;
    template <class Visit>
    void RunTask(const BoxTree& other, uint32_t task, Visit visit) const;

    // Whether two closed boxes overlap: all six comparisons and one branch on their result (most
    // of the boxes a search tests do not overlap). False when a coordinate is no number.
    static bool Overlap(const vec3& aLo, const vec3& aHi, const vec3& bLo, const vec3& bHi)
    {
        return static_cast<bool>(static_cast<int>(aLo.x <= bHi.x) & static_cast<int>(bLo.x <= aHi.x) &
                                 static_cast<int>(aLo.y <= bHi.y) & static_cast<int>(bLo.y <= aHi.y) &
                                 static_cast<int>(aLo.z <= bHi.z) & static_cast<int>(bLo.z <= aHi.z));
    }

private:
    struct Node
    {
        vec3 lo;
        vec3 hi;
        uint32_t first = 0; // the node's first place in the order
        uint32_t count = 0; // its elements
        uint32_t right = 0; // the second child (the first is the next node); 0 for a leaf
        uint32_t depth = 0;
        uint32_t end = 0; // the node after its subtree
    };
    // The boxes of a leaf's places, coordinate by coordinate; a place without an element
    // has an empty box, which overlaps nothing.
    struct alignas(16) LeafBoxes
    {
        float lo[3][kLeafSize];
        float hi[3][kLeafSize];
    };
    static bool Leaf(const Node& node) { return node.right == 0; }
    // Bit k set for the places of a leaf that hold an element. The empty places' boxes overlap
    // nothing but a box reaching to infinity, which must not meet them either.
    static uint32_t Filled(const Node& leaf) { return (2u << (leaf.count - 1)) - 1; }
    static bool NodesOverlap(const Node& a, const Node& b) { return Overlap(a.lo, a.hi, b.lo, b.hi); }
    uint32_t Lay(uint32_t first, uint32_t count, uint32_t depth);
    void RefitNode(uint32_t index);
    // Plans the part of a search under a pair of nodes (the same node twice: the pairs within it)
    // into `into`.
    void PlanPair(const BoxTree& other, uint32_t a, uint32_t b, bool self,
                  std::vector<std::pair<uint32_t, uint32_t>>& into) const;
    // The same down to the pairs that PlanPair would divide at a node of unitDepth or deeper, or
    // that it would make a task: those become units.
    void PlanTop(const BoxTree& other, uint32_t a, uint32_t b, bool self);
    // Bit k set where the box from lo to hi overlaps that of the k-th place of `leaf`.
    static uint32_t LeafMask(const LeafBoxes& leaf, const float lo[3], const float hi[3]);
    // Bit k set where the box of place p of this tree overlaps that of the k-th place of `leaf`.
    uint32_t OverlapMask(uint32_t p, const LeafBoxes& leaf) const;
    template <class Visit>
    void RunPair(const BoxTree& other, uint32_t a, uint32_t b, bool self, Visit& visit) const;

    std::vector<uint32_t> order;   // the elements by place
    std::vector<LeafBoxes> leaves; // by leaf (place / kLeafSize): the element boxes of the last refit
    std::vector<Node> nodes;       // depth first, each node before its children
    std::vector<uint32_t> partRoots;
    std::vector<uint32_t> topNodes; // the nodes above the parts, depth first
    uint32_t partDepth = 0;
    std::vector<std::pair<uint32_t, uint32_t>> tasks; // node pairs; a self task names one node twice
    // The plan made in units: the node pairs the top levels leave, and each one's tasks.
    struct PlanUnitPair
    {
        uint32_t a = 0;
        uint32_t b = 0;
        bool self = false;
    };
    std::vector<PlanUnitPair> units;
    std::vector<std::vector<std::pair<uint32_t, uint32_t>>> unitTasks;
    uint32_t unitDepth = 0;
};

template <class BoxOf>
void BoxTree::RefitPart(uint32_t part, BoxOf boxOf)
{
    const uint32_t root = partRoots[part];
    const Node& top = nodes[root];
    for (uint32_t k = top.first; k < top.first + top.count; ++k) {
        vec3 lo;
        vec3 hi;
        boxOf(order[k], lo, hi);
        LeafBoxes& leaf = leaves[k / kLeafSize];
        const uint32_t lane = k % kLeafSize;
        for (int axis = 0; axis < 3; ++axis) {
            leaf.lo[axis][lane] = lo[axis];
            leaf.hi[axis][lane] = hi[axis];
        }
    }
    // A subtree's nodes follow its root; children come after their parents.
    for (uint32_t index = top.end; index-- > root;)
        RefitNode(index);
}

inline uint32_t BoxTree::LeafMask(const LeafBoxes& leaf, const float boxLo[3], const float boxHi[3])
{
    // The box in every lane once, then compared with the leaf's boxes four at a time.
    __m128 lo[3];
    __m128 hi[3];
    for (int axis = 0; axis < 3; ++axis) {
        lo[axis] = _mm_set1_ps(boxLo[axis]);
        hi[axis] = _mm_set1_ps(boxHi[axis]);
    }
    uint32_t mask = 0;
#pragma GCC unroll 4
    for (uint32_t group = 0; group < kLeafSize; group += 4) {
        __m128 all = _mm_and_ps(_mm_cmple_ps(lo[0], _mm_load_ps(leaf.hi[0] + group)),
                                _mm_cmple_ps(_mm_load_ps(leaf.lo[0] + group), hi[0]));
        for (int axis = 1; axis < 3; ++axis) {
            all = _mm_and_ps(all, _mm_cmple_ps(lo[axis], _mm_load_ps(leaf.hi[axis] + group)));
            all = _mm_and_ps(all, _mm_cmple_ps(_mm_load_ps(leaf.lo[axis] + group), hi[axis]));
        }
        mask |= static_cast<uint32_t>(_mm_movemask_ps(all)) << group;
    }
    return mask;
}

inline uint32_t BoxTree::OverlapMask(uint32_t p, const LeafBoxes& leaf) const
{
    const LeafBoxes& own = leaves[p / kLeafSize];
    const uint32_t lane = p % kLeafSize;
    const float lo[3] = {own.lo[0][lane], own.lo[1][lane], own.lo[2][lane]};
    const float hi[3] = {own.hi[0][lane], own.hi[1][lane], own.hi[2][lane]};
    return LeafMask(leaf, lo, hi);
}

template <class Visit>
void BoxTree::RunSelfTask(uint32_t task, Visit visit) const
{
    RunPair(*this, tasks[task].first, tasks[task].second, true, visit);
}

template <class Visit>
void BoxTree::RunTask(const BoxTree& other, uint32_t task, Visit visit) const
{
    RunPair(other, tasks[task].first, tasks[task].second, false, visit);
}

template <class Visit>
void BoxTree::RunPair(const BoxTree& other, uint32_t a, uint32_t b, bool self, Visit& visit) const
{
    // Depth first over node pairs whose boxes overlap; a pair of the same node twice stands for
    // the pairs within it. Each pop pushes at most three pairs, one level down, and leaves at
    // most two of them behind for later: a balanced tree of 2^32 elements needs 67 places.
    constexpr int kStack = 128;
    std::pair<uint32_t, uint32_t> stack[kStack];
    int top = 0;
    stack[top++] = {a, b};
    while (top > 0) {
        assert(top + 2 < kStack);
        const auto [i, j] = stack[--top];
        const Node& n = nodes[i];
        const Node& m = other.nodes[j];
        if (self && i == j) {
            if (Leaf(n)) {
                const LeafBoxes& leaf = leaves[n.first / kLeafSize];
                for (uint32_t p = n.first; p < n.first + n.count; ++p) {
                    // The places after p.
                    uint32_t mask = OverlapMask(p, leaf) & (~0u << (p % kLeafSize + 1)) & Filled(n);
                    for (; mask != 0; mask &= mask - 1)
                        visit(order[p], order[n.first + static_cast<uint32_t>(__builtin_ctz(mask))]);
                }
                continue;
            }
            const uint32_t left = i + 1;
            const uint32_t right = n.right;
            // Pushed so that the left child's own pairs come first.
            if (NodesOverlap(nodes[left], nodes[right]))
                stack[top++] = {left, right};
            stack[top++] = {right, right};
            stack[top++] = {left, left};
            continue;
        }
        if (Leaf(n) && Leaf(m)) {
            const LeafBoxes& leaf = other.leaves[m.first / kLeafSize];
            // Only the places of n whose boxes overlap m's box can overlap one of its elements.
            const float mLo[3] = {m.lo.x, m.lo.y, m.lo.z};
            const float mHi[3] = {m.hi.x, m.hi.y, m.hi.z};
            uint32_t near = LeafMask(leaves[n.first / kLeafSize], mLo, mHi) & Filled(n);
            const uint32_t filled = Filled(m);
            for (; near != 0; near &= near - 1) {
                const uint32_t p = n.first + static_cast<uint32_t>(__builtin_ctz(near));
                for (uint32_t mask = OverlapMask(p, leaf) & filled; mask != 0; mask &= mask - 1)
                    visit(order[p], other.order[m.first + static_cast<uint32_t>(__builtin_ctz(mask))]);
            }
            continue;
        }
        // Down the side that is not a leaf, the larger when neither is.
        if (Leaf(m) || (!Leaf(n) && n.count >= m.count)) {
            const uint32_t left = i + 1;
            const uint32_t right = n.right;
            if (NodesOverlap(nodes[right], m))
                stack[top++] = {right, j};
            if (NodesOverlap(nodes[left], m))
                stack[top++] = {left, j};
        } else {
            const uint32_t left = j + 1;
            const uint32_t right = m.right;
            if (NodesOverlap(n, other.nodes[right]))
                stack[top++] = {i, right};
            if (NodesOverlap(n, other.nodes[left]))
                stack[top++] = {i, left};
        }
    }
}

} // namespace Velira
