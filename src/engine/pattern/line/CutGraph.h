#pragma once

#include "engine/pattern/line/SegmentList.h"

#include <QtCore/QtGlobal>
#include <set>
#include <vector>

namespace Velira {

class Segment;
class UBP;

// A node of the cut graph: one merged boundary point where segments end.
class CutGraphNode
{
public:
    virtual ~CutGraphNode() = default;

    UBP* point = nullptr;     // the root boundary point; not owned
    std::set<qint32> edges{}; // indexes of the edges that start or end here
};

// An edge of the cut graph: one outline or cutting segment between two nodes, with the directions
// (degrees, 0 to under 360, counter-clockwise from +x) in which it leaves each of them.
class CutGraphEdge
{
public:
    virtual ~CutGraphEdge() = default;

    Segment* segment = nullptr; // not owned
    qint32 startNode = -1;
    qint32 endNode = -1;
    float startAngle = 0.f; // from the start node toward the segment's second point
    float endAngle = 0.f;   // from the end node toward the segment's second-to-last point
};

// The planar graph that cutting a pattern along internal lines works on: once the boundary points of
// the outline and of the cutting lines are merged, its nodes are the distinct root points at segment
// ends and its edges the segments. Walking round its faces gives the closed regions that become the
// new pieces.
//
// A walk step is an edge with a sense: forward walks it from its start node to its end node. At each
// node a face walk turns onto the edge that leaves with the largest counter-clockwise angle from the
// direction back along the edge it came by, so the region always lies on the same side of the walk.
// The graph only points at the segments and their points; whoever holds the segments keeps them.
class CutGraph
{
public:
    // Nodes in order of first appearance at the segments' ends, then one edge per segment in order.
    // A segment of fewer than two points is a failed consistency check and gets no edge.
    explicit CutGraph(const SegmentList& segments);
    virtual ~CutGraph() = default;

    // False when two edges join the same two nodes (either way round) through the same points.
    bool HasNoDuplicateEdges() const;
    // One region per face reached from the two senses of every starting segment: the segments in
    // walk order (a non-owning list) and the sense of each. A face walk uses each edge at most once
    // in each sense, so a walk that does not close within twice the number of edges, or that meets
    // an inconsistent node, fails: the answer is then false and the cut cannot be made.
    bool FindRegions(const SegmentList& startingSegments, std::vector<SegmentList>& regions,
                     std::vector<std::vector<bool>>& senses) const;
    // One step of a face walk after arriving along edge with the given sense; false (a failed
    // consistency check) when the node offers no way on.
    bool NextEdge(qint32 edge, bool forward, qint32& nextEdge, bool& nextForward) const;
    // The node whose point is the given one, or -1.
    qint32 NodeIndexOf(const UBP* point) const;
    // The edge of the segment, or -1.
    qint32 EdgeIndexOf(const Segment* segment) const;

    std::vector<CutGraphNode> nodes;
    std::vector<CutGraphEdge> edges;
};

} // namespace Velira
