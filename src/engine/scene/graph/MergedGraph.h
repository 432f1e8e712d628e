#pragma once

#include "engine/scene/graph/IndexPair.h"
#include "engine/scene/graph/MergedGraphEdge.h"
#include "engine/scene/graph/MergedGraphNode.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Velira {

class MergedGraphGarment;
class MergedGraphPath;
class MergedGraphPoint;
struct GarmentLine;

// The lines of the whole garment as one graph, with the seams closed: a node per place on a
// pattern line, where vertices sewn together are one node, and an edge per piece of line between
// two neighbouring nodes, where the same piece seen from two sewn patterns is one edge. The piping
// tools search paths along it.
//
// Built completely by the constructor from the garment as it is then and never changed afterwards,
// except for the edges' usable flags, which the path search uses as scratch state. A change of
// the garment needs a new graph; points and paths of the old one must not outlive it.
class MergedGraph
{
public:
    // Builds the graph; an empty one without a garment.
    explicit MergedGraph(MergedGraphGarment* garment);
    virtual ~MergedGraph();
    MergedGraph(const MergedGraph&) = delete;
    MergedGraph& operator=(const MergedGraph&) = delete;

    // Deletes every node and edge and empties both maps.
    void Clear();
    // The edge stored under (a, b), else the one under (b, a), else none.
    MergedGraphEdge* FindEdge(std::uint32_t a, std::uint32_t b) const;
    // The node stored for a pattern vertex, -1 when there is none.
    std::int32_t FindNodeIndex(const PLIndex& key) const;
    // Gives every node its position in the node list as number.
    void NumberNodes();
    // Adds the edges along one line of a pattern.
    void AddLineEdges(const GarmentLine& line, std::int32_t pattern);

    // The shortest route over usable edges from node start to node end (Dijkstra in the edges'
    // lengths): its length, with its edges in order in route; -1 and no edges when there is none.
    // A start that equals the end needs no edge but still some usable edge at the node.
    float ShortestPath(std::uint32_t start, std::uint32_t end, std::vector<MergedGraphEdge*>& route);
    // The path from start to end that runs on no piece of edge the laid path already covers,
    // written to out (its waypoints stay empty); out stays empty when there is none.
    void FindPath(const MergedGraphPoint& start, const MergedGraphPath& laid, const MergedGraphPoint& end,
                  MergedGraphPath& out);
    // Clears the usable flag of the edge of every part of the path.
    void DisableEdgesOfPath(const MergedGraphPath& path);

    MergedGraphGarment* GetGarment() const { return garment; }

    std::vector<std::unique_ptr<MergedGraphNode>> nodes;          // indexed by node number
    std::vector<std::unique_ptr<MergedGraphEdge>> edges;          // in the order they were made
    std::map<PLIndex, std::uint32_t> nodeMap;                     // pattern vertex -> node number
    std::map<IndexPair<std::uint32_t>, MergedGraphEdge*> edgeMap; // (first, second node) -> edge

private:
    void Build();

    MergedGraphGarment* garment = nullptr; // not owned
};

} // namespace Velira
