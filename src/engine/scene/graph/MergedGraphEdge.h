#pragma once

#include "engine/scene/graph/MeshEdge.h"

#include <cstdint>
#include <set>

namespace Velira {

class MergedGraphGarment;

// An edge of the merged garment graph: the piece of line between two nodes, seen from every
// pattern that has it. Each part runs from a vertex of the first node to one of the second, so
// the position t along the edge goes from 0 at the first node to 1 at the second.
class MergedGraphEdge
{
public:
    MergedGraphEdge() = default;
    MergedGraphEdge(std::uint32_t first, std::uint32_t second) : firstNode(first), secondNode(second) {}
    virtual ~MergedGraphEdge() = default;
    MergedGraphEdge(const MergedGraphEdge&) = delete;
    MergedGraphEdge& operator=(const MergedGraphEdge&) = delete;

    // The mean 3D length of the parts in the cloth's current positions, kept from then on (it does
    // not follow the moving cloth). Nothing without a garment; parts whose positions are unknown
    // do not count, and with none left the length is 0.
    void ComputeLength(const MergedGraphGarment* garment);

    std::set<MeshEdge> parts;
    std::uint32_t firstNode = 0;
    std::uint32_t secondNode = 0;
    bool usable = true; // scratch state of the path search
    float length = -1.0f;
};

} // namespace Velira
