/*
 * Turns a list of segments into nodes and edges and walks the faces of that graph. The constructor
 * fills both lists; the const methods then only read them and refer to nodes and edges by index,
 * so reordering either list breaks the links. FindRegions maps each starting segment to its edge,
 * then calls NextEdge until the walk is back at its first edge in its first sense. Points and
 * segments are matched by address, so boundary points have to be merged before the graph is built.
 */
#include "engine/pattern/line/CutGraph.h"

#include "engine/core/Assert.h"
#include "engine/pattern/line/Segment.h"

#include <cmath>

namespace Velira {

namespace detail_cutgraph {

// Merged points share a root, so comparing roots is what makes segments that meet end at the same
// node.
UBP* RootAt(const Segment& segment, std::size_t i)
{
    return segment.points[i]->GetRoot();
}

// Direction from a to b in degrees; (1, 0) when they coincide.
float DirectionAngle(const UBP& a, const UBP& b)
{
    const vec2 d = b.position - a.position;
    const float length = Length(d);
    // The negated comparison also sends a NaN length to the fallback, so it is never used as a
    // divisor.
    if (!(length > 1e-5f))
        return GetAngle2D(1.f, 0.f);
    return GetAngle2D(d.x / length, d.y / length);
}

} // namespace detail_cutgraph

CutGraph::CutGraph(const SegmentList& segments)
{
    using namespace detail_cutgraph;
    for (const Segment* segment : segments) {
        if (!vlAssert(segment->points.size() >= 2, __FILE__, __LINE__))
            continue;
        for (UBP* root : {RootAt(*segment, 0), RootAt(*segment, segment->points.size() - 1)}) {
            // When both ends of a segment have the same root, the second lookup finds the node
            // just added and no twin is made.
            if (NodeIndexOf(root) < 0) {
                CutGraphNode node;
                node.point = root;
                nodes.push_back(node);
            }
        }
    }
    for (Segment* segment : segments) {
        const std::size_t n = segment->points.size();
        // The first pass has already raised the check for such a segment. Skipping it shifts the
        // numbering: if segment 1 is skipped, segment 2 becomes edge 1, so go through EdgeIndexOf
        // to get from a segment to its edge.
        if (n < 2)
            continue;
        const qint32 s = NodeIndexOf(RootAt(*segment, 0));
        const qint32 e = NodeIndexOf(RootAt(*segment, n - 1));
        if (!vlAssert(s >= 0 && e >= 0, __FILE__, __LINE__))
            continue;
        CutGraphEdge edge;
        edge.segment = segment;
        edge.startNode = s;
        edge.endNode = e;
        // Each angle looks at the point next to the node, not at the far end, because a bent
        // segment may leave in quite another direction. A straight segment from (0, 0) to (1, 0)
        // leaves its start at 0 degrees and its end at 180.
        edge.startAngle = DirectionAngle(*nodes[static_cast<std::size_t>(s)].point, *RootAt(*segment, 1));
        edge.endAngle = DirectionAngle(*nodes[static_cast<std::size_t>(e)].point, *RootAt(*segment, n - 2));
        const auto index = static_cast<qint32>(edges.size());
        edges.push_back(edge);
        nodes[static_cast<std::size_t>(s)].edges.insert(index);
        nodes[static_cast<std::size_t>(e)].edges.insert(index);
    }
}

bool CutGraph::HasNoDuplicateEdges() const
{
    using namespace detail_cutgraph;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const CutGraphEdge& a = edges[i];
            const CutGraphEdge& b = edges[j];
            // Nodes alone do not decide: two segments may join the same nodes along different
            // points, and the points are compared only once the nodes agree.
            const bool sameNodes = (a.startNode == b.startNode && a.endNode == b.endNode) ||
                                   (a.startNode == b.endNode && a.endNode == b.startNode);
            if (sameNodes && a.segment->HasSamePoints(*b.segment))
                return false;
        }
    }
    return true;
}

bool CutGraph::NextEdge(qint32 edge, bool forward, qint32& nextEdge, bool& nextForward) const
{
    using namespace detail_cutgraph;
    if (!vlAssert(edge >= 0 && static_cast<std::size_t>(edge) < edges.size(), __FILE__, __LINE__))
        return false;
    const CutGraphEdge& arrival = edges[static_cast<std::size_t>(edge)];
    const qint32 nodeIndex = forward ? arrival.endNode : arrival.startNode;
    // The direction from the node back along the arriving edge, which is the zero that the turns
    // below are measured from.
    const float back = forward ? arrival.endAngle : arrival.startAngle;
    const CutGraphNode& node = nodes[static_cast<std::size_t>(nodeIndex)];
    if (node.edges.size() == 1) {
        // A dead end: the walk turns back along the same edge.
        if (!vlAssert(*node.edges.begin() == edge, __FILE__, __LINE__))
            return false;
        nextEdge = edge;
        nextForward = !forward;
        return true;
    }
    float best = -1000.f;
    bool found = false;
    for (qint32 k : node.edges) {
        if (k == edge)
            continue;
        const CutGraphEdge& candidate = edges[static_cast<std::size_t>(k)];
        bool leavesForward = true;
        float turn = 0.f;
        if (candidate.startNode == nodeIndex) {
            turn = candidate.startAngle - back;
        } else if (candidate.endNode == nodeIndex) {
            leavesForward = false;
            turn = candidate.endAngle - back;
        } else {
            if (!vlAssert(false, __FILE__, __LINE__))
                return false;
        }
        // Both angles lie in 0 to under 360, so one added turn is enough to bring the difference
        // into that range. With back at 90, a candidate at 0 gives -90 and so 270, one at 180
        // gives 90, and the walk takes the candidate at 0.
        if (turn < 0.f)
            turn += 360.f;
        // The strict comparison keeps the first of equal turns, which is the lowest edge index
        // because the set is sorted.
        if (turn > best) {
            best = turn;
            nextEdge = k;
            nextForward = leavesForward;
            found = true;
        }
    }
    return vlAssert(found, __FILE__, __LINE__);
}

bool CutGraph::FindRegions(const SegmentList& startingSegments, std::vector<SegmentList>& regions,
                           std::vector<std::vector<bool>>& senses) const
{
    regions.clear();
    senses.clear();
    const std::size_t count = startingSegments.size();
    std::vector<qint32> edgeOf(count);
    for (std::size_t k = 0; k < count; ++k) {
        edgeOf[k] = EdgeIndexOf(startingSegments[k]);
        if (!vlAssert(edgeOf[k] >= 0, __FILE__, __LINE__))
            return false;
    }
    // Slot 2k walks starting segment k forward, slot 2k + 1 backward.
    std::vector<bool> visited(2 * count, false);
    const std::size_t stepLimit = 2 * edges.size();
    for (std::size_t slot = 0; slot < visited.size(); ++slot) {
        if (visited[slot])
            continue;
        visited[slot] = true;
        // Slot 5, for example, is starting segment 2 walked backward: 5 / 2 is 2 and 5 % 2 is 1.
        const qint32 first = edgeOf[slot / 2];
        const bool firstForward = slot % 2 == 0;
        SegmentList region;
        std::vector<bool> regionSenses;
        region.push_back(edges[static_cast<std::size_t>(first)].segment);
        regionSenses.push_back(firstForward);
        qint32 current = first;
        bool currentForward = firstForward;
        for (std::size_t steps = 0;; ++steps) {
            qint32 next = -1;
            bool nextForward = true;
            // On failure the regions finished so far stay in the output lists, so callers must go
            // by the return value and not by what the lists hold.
            if (steps >= stepLimit || !NextEdge(current, currentForward, next, nextForward))
                return false;
            // Edge and sense must both match: a walk may pass its first edge the other way, as
            // after a dead end, before the face is closed.
            if (next == first && nextForward == firstForward)
                break;
            region.push_back(edges[static_cast<std::size_t>(next)].segment);
            regionSenses.push_back(nextForward);
            // A starting segment met during this walk, in this sense, bounds the same face;
            // marking its slot keeps that face from being walked and returned again.
            for (std::size_t k = 0; k < count; ++k) {
                if (edgeOf[k] == next)
                    visited[2 * k + (nextForward ? 0 : 1)] = true;
            }
            current = next;
            currentForward = nextForward;
        }
        regions.push_back(std::move(region));
        senses.push_back(std::move(regionSenses));
    }
    return true;
}

qint32 CutGraph::NodeIndexOf(const UBP* point) const
{
    using namespace detail_cutgraph;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].point == point)
            return static_cast<qint32>(i);
    }
    return -1;
}

qint32 CutGraph::EdgeIndexOf(const Segment* segment) const
{
    using namespace detail_cutgraph;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (edges[i].segment == segment)
            return static_cast<qint32>(i);
    }
    return -1;
}

} // namespace Velira
