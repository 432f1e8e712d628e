/*
 * Joins the line vertices of a garment's patterns into a graph in which sewn vertices share one
 * node, and searches it for paths. Build groups the seam vertices, numbers the nodes, then adds
 * edges and their lengths. FindPath works on points along edges: it marks the edges already laid
 * as unusable, runs ShortestPath between the end nodes of the two edges and turns the best route
 * into oriented parts. The usable flags live in the edges themselves, so searches on one graph
 * share them and must not overlap.
 */
#include "engine/scene/graph/MergedGraph.h"

#include "engine/core/Assert.h"
#include "engine/scene/graph/MergedGraphGarment.h"
#include "engine/scene/graph/MergedGraphPath.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Velira {

MergedGraph::MergedGraph(MergedGraphGarment* garment_) : garment(garment_)
{
    Build();
}

MergedGraph::~MergedGraph()
{
    Clear();
}

// The maps and the neighbour lists hold plain pointers or numbers into edges and nodes, which own
// the objects, so the maps are emptied before the owners.
void MergedGraph::Clear()
{
    edgeMap.clear();
    nodeMap.clear();
    edges.clear();
    nodes.clear();
}

// An edge is stored once, under the node order in which AddLineEdges first met it, so both orders
// are tried: an edge stored as (3, 7) is also found for (7, 3).
MergedGraphEdge* MergedGraph::FindEdge(std::uint32_t a, std::uint32_t b) const
{
    auto found = edgeMap.find(IndexPair<std::uint32_t>(a, b));
    if (found == edgeMap.end())
        found = edgeMap.find(IndexPair<std::uint32_t>(b, a));
    return found == edgeMap.end() ? nullptr : found->second;
}

// Gives -1 for a vertex that is in no seam and on no line. Vertices sewn together give the same
// index.
std::int32_t MergedGraph::FindNodeIndex(const PLIndex& key) const
{
    const auto found = nodeMap.find(key);
    return found == nodeMap.end() ? -1 : static_cast<std::int32_t>(found->second);
}

// ShortestPath turns a neighbour pointer back into an index through number, so number must equal
// the node's position in nodes.
void MergedGraph::NumberNodes()
{
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->number = static_cast<std::int32_t>(i);
}

void MergedGraph::Build()
{
    if (garment == nullptr)
        return;
    garment->UpdatePatternIndices();

    // Sewn vertices in groups: a group's representative (its smallest member) maps to all its
    // members, every other member to the one-element set of its representative.
    std::map<PLIndex, std::set<PLIndex>> groups;
    // A one-element set is a redirect, while a real group has at least two members. One step is
    // enough, because each merge points the members straight at the representative.
    const auto representative = [&groups](PLIndex& x) {
        const auto found = groups.find(x);
        if (found != groups.end() && found->second.size() == 1)
            x = *found->second.begin();
    };
    for (const GarmentSeam& seam : garment->Seams()) {
        if (!vlAssert(seam.vertices[0].size() == seam.vertices[1].size(), __FILE__, __LINE__))
            continue;
        for (std::size_t i = 0; i < seam.vertices[0].size(); ++i) {
            PLIndex p{seam.pattern[0], static_cast<std::int32_t>(seam.vertices[0][i])};
            PLIndex q{seam.pattern[1], static_cast<std::int32_t>(seam.vertices[1][i])};
            representative(p);
            representative(q);
            // Earlier pairs have already joined these two; going on would insert the vertex into
            // its own group.
            if (p == q)
                continue;
            const bool pGrouped = groups.count(p) != 0;
            const bool qGrouped = groups.count(q) != 0;
            const PLIndex smaller = std::min(p, q);
            const PLIndex larger = p < q ? q : p;
            if (!pGrouped && !qGrouped) {
                vlAssert(groups.emplace(smaller, std::set<PLIndex>{p, q}).second, __FILE__, __LINE__);
                vlAssert(groups.emplace(larger, std::set<PLIndex>{smaller}).second, __FILE__, __LINE__);
            } else if (pGrouped != qGrouped) {
                // The single vertex joins the existing group, whose representative stays. With A
                // and B grouped under A, sewing B to C first turns B into A, then gives A {A, B,
                // C} and C {A}.
                const PLIndex grouped = pGrouped ? p : q;
                const PLIndex single = pGrouped ? q : p;
                groups[grouped].insert(single);
                vlAssert(groups.emplace(single, std::set<PLIndex>{grouped}).second, __FILE__, __LINE__);
            } else {
                // Both are representatives here, so two whole groups become one. Groups A {A, B}
                // and C {C, D} end as A {A, B, C, D}, with B, C and D each redirected to A. The
                // larger group's set is copied because its entry is overwritten in the loop.
                const std::set<PLIndex> moved = groups[larger];
                std::set<PLIndex>& kept = groups[smaller];
                kept.insert(moved.begin(), moved.end());
                for (const PLIndex& member : std::set<PLIndex>(kept)) {
                    if (!(member == smaller))
                        groups[member] = {smaller};
                }
            }
        }
    }

    nodeMap.clear();
    edgeMap.clear();
    // Seam groups first, in the order of their representatives.
    std::uint32_t count = 0;
    for (auto& [key, members] : groups) {
        // Redirects are skipped, since their vertices are numbered as members of their group.
        if (members.size() > 1) {
            for (const PLIndex& member : members)
                vlAssert(nodeMap.emplace(member, count).second, __FILE__, __LINE__);
            ++count;
        }
        members.clear();
    }
    // Then every other line vertex, pattern by pattern.
    std::vector<std::vector<GarmentLine>> lines;
    for (int p = 0; p < garment->PatternCount(); ++p) {
        lines.push_back(garment->PatternLines(p));
        for (const GarmentLine& line : lines.back()) {
            for (const std::uint32_t v : line.vertices) {
                // The insertion fails for a vertex that a seam group or an earlier line has
                // numbered, so count grows only for new ones. After two seam groups (0 and 1), the
                // first unsewn line vertex becomes node 2.
                if (nodeMap.emplace(PLIndex{p, static_cast<std::int32_t>(v)}, count).second)
                    ++count;
            }
        }
    }

    nodes.clear();
    for (std::uint32_t n = 0; n < count; ++n)
        nodes.push_back(std::make_unique<MergedGraphNode>());
    for (const auto& [key, number] : nodeMap)
        nodes[number]->members.insert(key);

    // Edges need the node number of both ends, so they are added in a second pass over the lines
    // kept from the first.
    for (std::size_t p = 0; p < lines.size(); ++p) {
        for (const GarmentLine& line : lines[p])
            AddLineEdges(line, static_cast<std::int32_t>(p));
    }
    // Lengths wait until all lines are in, because an edge can still gain parts from a later line.
    for (const std::unique_ptr<MergedGraphEdge>& edge : edges)
        edge->ComputeLength(garment);
    NumberNodes();
}

void MergedGraph::AddLineEdges(const GarmentLine& line, std::int32_t pattern)
{
    for (std::size_t k = 0; k + 1 < line.vertices.size(); ++k) {
        // Entry k + 1 tells whether the piece from vertex k to k + 1 exists; a missing entry
        // counts as a gap.
        if (k + 1 >= line.continuous.size() || !line.continuous[k + 1])
            continue; // the line's mesh points skip an omitted piece of outline here
        const PLIndex from{pattern, static_cast<std::int32_t>(line.vertices[k])};
        const PLIndex to{pattern, static_cast<std::int32_t>(line.vertices[k + 1])};
        const auto a = nodeMap.find(from);
        const auto b = nodeMap.find(to);
        if (!vlAssert(a != nodeMap.end(), __FILE__, __LINE__) || !vlAssert(b != nodeMap.end(), __FILE__, __LINE__))
            continue;
        if (a->second == b->second)
            continue; // both ends were sewn into one node
        // Another line, such as the other side of a seam, already made this edge. Its parts all
        // run from firstNode to secondNode, so if the edge is 3 to 7 and this line runs 7 to 3,
        // the mesh edge goes in reversed.
        if (MergedGraphEdge* edge = FindEdge(a->second, b->second)) {
            if (a->second == edge->firstNode)
                edge->parts.insert(MeshEdge(from, to, line.line));
            else if (vlAssert(a->second == edge->secondNode, __FILE__, __LINE__))
                edge->parts.insert(MeshEdge(to, from, line.line));
            continue;
        }
        auto edge = std::make_unique<MergedGraphEdge>(a->second, b->second);
        edge->parts.insert(MeshEdge(from, to, line.line));
        edgeMap[IndexPair<std::uint32_t>(a->second, b->second)] = edge.get();
        edges.push_back(std::move(edge));
        // Reached only for a new edge, so each edge adds one entry to the neighbours of either
        // end.
        nodes[a->second]->neighbours.push_back(nodes[b->second].get());
        nodes[b->second]->neighbours.push_back(nodes[a->second].get());
    }
}

// Dijkstra's search over the usable edges; lengths must not be negative. Returns the total length
// and fills route in order from start, or returns -1 with an empty route when end can't be
// reached. With edges 0-1 and 1-2 of length 2 and 0-2 of length 5, node 2 is first queued at 5,
// then at 4, and the route is 0-1, 1-2.
float MergedGraph::ShortestPath(std::uint32_t start, std::uint32_t end, std::vector<MergedGraphEdge*>& route)
{
    route.clear();
    if (!vlAssert(start < nodes.size() && end < nodes.size(), __FILE__, __LINE__))
        return -1.0f;
    NumberNodes();
    std::vector<float> distance(nodes.size(), -1.0f);
    std::vector<std::int32_t> previous(nodes.size(), -1);

    // A route of length 0 from a node to itself counts only if some usable edge touches the node;
    // otherwise the result is -1.
    if (start == end) {
        bool anyUsable = false;
        for (const MergedGraphNode* neighbour : nodes[start]->neighbours) {
            const MergedGraphEdge* edge = FindEdge(start, static_cast<std::uint32_t>(neighbour->number));
            if (vlAssert(edge != nullptr, __FILE__, __LINE__) && edge->usable)
                anyUsable = true;
        }
        if (!anyUsable)
            return -1.0f;
    }

    // Smallest distance first, then the smaller node; a node is in the queue at most once.
    std::set<std::pair<float, std::uint32_t>> queue;
    distance[start] = 0.0f;
    queue.insert({0.0f, start});
    while (!queue.empty()) {
        const auto [reached, u] = *queue.begin();
        queue.erase(queue.begin());
        if (u == end)
            break;
        for (const MergedGraphNode* neighbourNode : nodes[u]->neighbours) {
            const auto v = static_cast<std::uint32_t>(neighbourNode->number);
            const MergedGraphEdge* edge = FindEdge(u, v);
            if (!vlAssert(edge != nullptr, __FILE__, __LINE__) || !edge->usable)
                continue;
            const float candidate = distance[u] + edge->length;
            if (distance[v] >= 0.0f && !(candidate < distance[v]))
                continue;
            // The queue is ordered by distance, so the old entry must go while distance[v] still
            // holds its key. For a node not reached before, the key is -1 and nothing is erased.
            queue.erase({distance[v], v});
            distance[v] = candidate;
            previous[v] = static_cast<std::int32_t>(u);
            queue.insert({candidate, v});
        }
    }

    std::vector<std::uint32_t> sequence;
    // The start has no previous node, which ends the walk. An unreached end has none either, so
    // the sequence is one node long and route stays empty.
    for (std::int32_t n = static_cast<std::int32_t>(end); n >= 0; n = previous[static_cast<std::size_t>(n)])
        sequence.push_back(static_cast<std::uint32_t>(n));
    std::reverse(sequence.begin(), sequence.end());
    for (std::size_t k = 0; k + 1 < sequence.size(); ++k) {
        MergedGraphEdge* edge = FindEdge(sequence[k], sequence[k + 1]);
        if (vlAssert(edge != nullptr, __FILE__, __LINE__))
            route.push_back(edge);
    }
    return distance[end];
}

void MergedGraph::DisableEdgesOfPath(const MergedGraphPath& path)
{
    for (const MergedGraphEdgePart& part : path.parts) {
        if (part.start.edge != nullptr)
            part.start.edge->usable = false;
    }
}

// Position t runs from 0 at an edge's firstNode to 1 at its secondNode. out is emptied before laid
// is read, so the two must be different objects. out stays empty when no route exists.
void MergedGraph::FindPath(const MergedGraphPoint& start, const MergedGraphPath& laid, const MergedGraphPoint& end,
                           MergedGraphPath& out)
{
    out.parts.clear();
    out.waypoints.clear();
    if (!vlAssert(start.edge != nullptr && end.edge != nullptr, __FILE__, __LINE__))
        return;
    MergedGraphEdge* startEdge = start.edge;
    MergedGraphEdge* endEdge = end.edge;
    const float s = start.t;
    const float e = end.t;
    const auto partsOn = [&laid](const MergedGraphEdge* edge) {
        std::vector<const MergedGraphEdgePart*> found;
        for (const MergedGraphEdgePart& part : laid.parts) {
            if (part.start.edge == edge)
                found.push_back(&part);
        }
        return found;
    };
    const auto single = [&]() { out.parts.emplace_back(MergedGraphPoint(startEdge, s), MergedGraphPoint(endEdge, e)); };

    // Leaving the start through the first (0) or the second (1) node of its edge.
    bool forbidden[2] = {false, false};
    if (startEdge == endEdge) {
        if (partsOn(startEdge).empty()) {
            single();
            return;
        }
        // Going on along the edge the path came along is one part; turning back on it is not
        // allowed, so the search leaves the start the way the path was going.
        const MergedGraphEdgePart& last = laid.parts.back();
        // If the last part ran from 0.2 to 0.6, an end at 0.8 lies ahead and takes one part. An
        // end at 0.4 lies behind, so the first node is forbidden and the search leaves through the
        // second.
        const float t1 = last.start.t;
        const float t2 = last.end.t;
        if (t2 < t1) {
            if (e <= t2) {
                single();
                return;
            }
            forbidden[1] = true;
        } else {
            if (t2 <= e) {
                single();
                return;
            }
            forbidden[0] = true;
        }
    }

    // Flags left by an earlier search are reset before the laid edges are disabled; in the other
    // order the laid path would be open again.
    for (const std::unique_ptr<MergedGraphEdge>& edge : edges)
        edge->usable = true;
    DisableEdgesOfPath(laid);

    // A used edge may still be left towards a node on a side the laid parts do not cover.
    const auto blocked = [&](const MergedGraphEdge* edge, float t, int towards) {
        if (edge->usable)
            return false;
        for (const MergedGraphEdgePart* part : partsOn(edge)) {
            const float t1 = part->start.t;
            const float t2 = part->end.t;
            // A part of no extent covers neither side. For a laid part from 0.2 to 0.5 and t =
            // 0.5, the way towards node 0 is blocked and the way towards node 1 is free.
            if (t1 == t2)
                continue;
            if (towards == 0 ? std::min(t1, t2) < t : std::max(t1, t2) > t)
                return true;
        }
        return false;
    };
    const auto nodeOf = [](const MergedGraphEdge* edge, int which) {
        return which == 0 ? edge->firstNode : edge->secondNode;
    };

    float bestCost = -1.0f;
    int bestF = -1;
    int bestG = -1;
    std::vector<MergedGraphEdge*> routes[2][2];
    for (int f = 0; f < 2; ++f) {
        for (int g = 0; g < 2; ++g) {
            if (forbidden[f] || blocked(startEdge, s, f) || blocked(endEdge, e, g))
                continue;
            const float d = ShortestPath(nodeOf(startEdge, f), nodeOf(endEdge, g), routes[f][g]);
            if (d < 0.0f)
                continue;
            // Adds the stretches from the points to the chosen nodes. With s = 0.25 on a start
            // edge of length 8, leaving by the first node costs 2 and by the second 6. On equal
            // cost the combination tried first stays.
            const float cost =
                d + (f == 0 ? s : 1.0f - s) * startEdge->length + (g == 0 ? e : 1.0f - e) * endEdge->length;
            if (bestF < 0 || cost < bestCost) {
                bestCost = cost;
                bestF = f;
                bestG = g;
            }
        }
    }
    if (bestF < 0)
        return;

    // The node index doubles as its position on the edge, 0 or 1. A start already at that node
    // adds no part.
    const auto toNode = static_cast<float>(bestF);
    if (s != toNode)
        out.parts.emplace_back(MergedGraphPoint(startEdge, s), MergedGraphPoint(startEdge, toNode));
    // The route lists edges without direction, so the node reached so far decides whether each is
    // walked from 0 to 1 or from 1 to 0.
    std::uint32_t current = nodeOf(startEdge, bestF);
    for (MergedGraphEdge* edge : routes[bestF][bestG]) {
        if (current == edge->firstNode) {
            out.parts.emplace_back(MergedGraphPoint(edge, 0.0f), MergedGraphPoint(edge, 1.0f));
            current = edge->secondNode;
        } else if (vlAssert(current == edge->secondNode, __FILE__, __LINE__)) {
            out.parts.emplace_back(MergedGraphPoint(edge, 1.0f), MergedGraphPoint(edge, 0.0f));
            current = edge->firstNode;
        } else {
            out.parts.emplace_back(MergedGraphPoint(edge, -1.0f), MergedGraphPoint(edge, -1.0f));
        }
    }
    // The last stretch runs from the entered node to the end point, and is left out when the end
    // is that node.
    const auto fromNode = static_cast<float>(bestG);
    if (e != fromNode)
        out.parts.emplace_back(MergedGraphPoint(endEdge, fromNode), MergedGraphPoint(endEdge, e));
}

} // namespace Velira
