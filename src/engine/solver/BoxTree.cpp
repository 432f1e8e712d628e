#include "engine/solver/BoxTree.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace BoxTreeDetail {

// The nodes of this depth (or leaves above it) are the parts of a refit and the units of a
// search's tasks: some 64 of them, enough for every thread to take several.
constexpr uint32_t kPartDepth = 6;
// The plan's units lie this many levels above the parts: some tens of them, each planning the
// tasks of up to eight parts.
constexpr uint32_t kUnitLevels = 3;

// The bits of v spread to every third place.
inline uint32_t Spread(uint32_t v)
{
    v &= 0x3ffu;
    v = (v | (v << 16)) & 0x030000ffu;
    v = (v | (v << 8)) & 0x0300f00fu;
    v = (v | (v << 4)) & 0x030c30c3u;
    v = (v | (v << 2)) & 0x09249249u;
    return v;
}

// A coordinate within [lo, lo + size] as 10 bits.
inline uint32_t Quantize(float value, float lo, float size)
{
    const float t = size > 0.0f ? (value - lo) / size : 0.0f;
    return static_cast<uint32_t>(std::clamp(t, 0.0f, 1.0f) * 1023.0f);
}

// Grows [lo, hi] by [bLo, bHi], skipping coordinates that are no numbers.
inline void Grow(vec3& lo, vec3& hi, const vec3& bLo, const vec3& bHi)
{
    lo.x = bLo.x < lo.x ? bLo.x : lo.x;
    lo.y = bLo.y < lo.y ? bLo.y : lo.y;
    lo.z = bLo.z < lo.z ? bLo.z : lo.z;
    hi.x = bHi.x > hi.x ? bHi.x : hi.x;
    hi.y = bHi.y > hi.y ? bHi.y : hi.y;
    hi.z = bHi.z > hi.z ? bHi.z : hi.z;
}

} // namespace BoxTreeDetail

void BoxTree::Build(uint32_t count, const vec3* centres)
{
    namespace D = BoxTreeDetail;
    vec3 lo(FLT_MAX, FLT_MAX, FLT_MAX);
    vec3 hi(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (uint32_t i = 0; i < count; ++i) {
        if (std::isfinite(centres[i].x) && std::isfinite(centres[i].y) && std::isfinite(centres[i].z))
            D::Grow(lo, hi, centres[i], centres[i]);
    }
    const vec3 size = hi - lo;
    std::vector<std::pair<uint32_t, uint32_t>> keyed(count);
    for (uint32_t i = 0; i < count; ++i) {
        const vec3& c = centres[i];
        const bool finite = std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z);
        const uint32_t code = finite ? D::Spread(D::Quantize(c.x, lo.x, size.x)) |
                                           (D::Spread(D::Quantize(c.y, lo.y, size.y)) << 1) |
                                           (D::Spread(D::Quantize(c.z, lo.z, size.z)) << 2)
                                     : 0u;
        keyed[i] = {code, i};
    }
    std::sort(keyed.begin(), keyed.end());
    order.resize(count);
    for (uint32_t k = 0; k < count; ++k)
        order[k] = keyed[k].second;
    // Every place starts empty: those past the last element stay so.
    LeafBoxes empty;
    for (int axis = 0; axis < 3; ++axis) {
        for (uint32_t lane = 0; lane < kLeafSize; ++lane) {
            empty.lo[axis][lane] = FLT_MAX;
            empty.hi[axis][lane] = -FLT_MAX;
        }
    }
    leaves.assign((count + kLeafSize - 1) / kLeafSize, empty);
    nodes.clear();
    partRoots.clear();
    topNodes.clear();
    tasks.clear();
    units.clear();
    if (count == 0)
        return;
    Lay(0, count, 0);
    uint32_t depth = 0;
    for (const Node& node : nodes)
        depth = std::max(depth, node.depth);
    partDepth = std::min(D::kPartDepth, depth);
    unitDepth = partDepth > D::kUnitLevels ? partDepth - D::kUnitLevels : 0;
    for (uint32_t index = 0; index < nodes.size(); ++index) {
        const Node& node = nodes[index];
        if (node.depth == partDepth || (node.depth < partDepth && Leaf(node)))
            partRoots.push_back(index);
        else if (node.depth < partDepth)
            topNodes.push_back(index);
    }
}

uint32_t BoxTree::Lay(uint32_t first, uint32_t count, uint32_t depth)
{
    const auto index = static_cast<uint32_t>(nodes.size());
    nodes.push_back(Node());
    nodes[index].first = first;
    nodes[index].count = count;
    nodes[index].depth = depth;
    if (count > kLeafSize) {
        // Halves of whole leaves.
        const uint32_t leaves = (count + kLeafSize - 1) / kLeafSize;
        const uint32_t leftCount = (leaves / 2) * kLeafSize;
        Lay(first, leftCount, depth + 1);
        const uint32_t right = Lay(first + leftCount, count - leftCount, depth + 1);
        nodes[index].right = right;
    }
    nodes[index].end = static_cast<uint32_t>(nodes.size());
    return index;
}

void BoxTree::RefitNode(uint32_t index)
{
    Node& node = nodes[index];
    node.lo = vec3(FLT_MAX, FLT_MAX, FLT_MAX);
    node.hi = vec3(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    if (Leaf(node)) {
        const LeafBoxes& leaf = leaves[node.first / kLeafSize];
        for (uint32_t lane = 0; lane < node.count; ++lane) {
            const vec3 lo(leaf.lo[0][lane], leaf.lo[1][lane], leaf.lo[2][lane]);
            const vec3 hi(leaf.hi[0][lane], leaf.hi[1][lane], leaf.hi[2][lane]);
            BoxTreeDetail::Grow(node.lo, node.hi, lo, hi);
        }
        return;
    }
    const Node& left = nodes[index + 1];
    const Node& right = nodes[node.right];
    BoxTreeDetail::Grow(node.lo, node.hi, left.lo, left.hi);
    BoxTreeDetail::Grow(node.lo, node.hi, right.lo, right.hi);
}

void BoxTree::RefitTop()
{
    for (size_t k = topNodes.size(); k-- > 0;)
        RefitNode(topNodes[k]);
}

void BoxTree::PlanSearch(const BoxTree& other)
{
    PlanSearchTop(other);
    for (uint32_t unit = 0; unit < PlanUnits(); ++unit)
        PlanUnit(unit, other);
    FinishPlan();
}

void BoxTree::PlanSelfSearchTop()
{
    units.clear();
    if (!nodes.empty())
        PlanTop(*this, 0, 0, true);
}

void BoxTree::PlanSearchTop(const BoxTree& other)
{
    units.clear();
    if (!nodes.empty() && !other.nodes.empty())
        PlanTop(other, 0, 0, false);
}

void BoxTree::PlanUnit(uint32_t unit, const BoxTree& other)
{
    // Each unit's list is written by the thread that plans it alone.
    std::vector<std::pair<uint32_t, uint32_t>>& into = unitTasks[unit];
    into.clear();
    const PlanUnitPair& pair = units[unit];
    PlanPair(other, pair.a, pair.b, pair.self, into);
}

void BoxTree::FinishPlan()
{
    tasks.clear();
    for (uint32_t unit = 0; unit < PlanUnits(); ++unit)
        tasks.insert(tasks.end(), unitTasks[unit].begin(), unitTasks[unit].end());
}

void BoxTree::PlanTop(const BoxTree& other, uint32_t a, uint32_t b, bool self)
{
    // PlanPair's walk, each pair it would divide below the top levels (or make a task) left whole
    // to a unit: PlanPair from that pair then makes the tasks the whole walk would there, in the
    // same order, and the units come in the order of the walk.
    const auto unit = [&] {
        units.push_back({a, b, self});
        if (unitTasks.size() < units.size())
            unitTasks.resize(units.size());
    };
    const Node& n = nodes[a];
    const Node& m = other.nodes[b];
    const bool nPart = n.depth >= partDepth || Leaf(n);
    const bool mPart = m.depth >= other.partDepth || other.Leaf(m);
    if (self && a == b) {
        if (nPart || n.depth >= unitDepth) {
            unit();
            return;
        }
        PlanTop(other, a + 1, a + 1, true);
        PlanTop(other, n.right, n.right, true);
        PlanTop(other, a + 1, n.right, true);
        return;
    }
    if (!NodesOverlap(n, m))
        return;
    if (nPart && mPart) {
        unit();
        return;
    }
    if (!nPart && (mPart || n.depth <= m.depth)) {
        if (n.depth >= unitDepth) {
            unit();
            return;
        }
        PlanTop(other, a + 1, b, self);
        PlanTop(other, n.right, b, self);
    } else {
        if (m.depth >= other.unitDepth) {
            unit();
            return;
        }
        PlanTop(other, a, b + 1, self);
        PlanTop(other, a, m.right, self);
    }
}

void BoxTree::PlanPair(const BoxTree& other, uint32_t a, uint32_t b, bool self,
                       std::vector<std::pair<uint32_t, uint32_t>>& into) const
{
    const Node& n = nodes[a];
    const Node& m = other.nodes[b];
    const bool nPart = n.depth >= partDepth || Leaf(n);
    const bool mPart = m.depth >= other.partDepth || other.Leaf(m);
    if (self && a == b) {
        if (nPart) {
            into.emplace_back(a, a);
            return;
        }
        PlanPair(other, a + 1, a + 1, true, into);
        PlanPair(other, n.right, n.right, true, into);
        PlanPair(other, a + 1, n.right, true, into);
        return;
    }
    if (!NodesOverlap(n, m))
        return;
    if (nPart && mPart) {
        into.emplace_back(a, b);
        return;
    }
    if (!nPart && (mPart || n.depth <= m.depth)) {
        PlanPair(other, a + 1, b, self, into);
        PlanPair(other, n.right, b, self, into);
    } else {
        PlanPair(other, a, b + 1, self, into);
        PlanPair(other, a, m.right, self, into);
    }
}

} // namespace Velira
