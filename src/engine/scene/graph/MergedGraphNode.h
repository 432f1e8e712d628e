#pragma once

#include "engine/scene/graph/PLIndex.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Velira {

// A node of the merged garment graph: the pattern vertices sewn together into one place.
class MergedGraphNode
{
public:
    MergedGraphNode() = default;
    virtual ~MergedGraphNode() = default;
    MergedGraphNode(const MergedGraphNode&) = delete;
    MergedGraphNode& operator=(const MergedGraphNode&) = delete;

    std::set<PLIndex> members;
    // One entry per edge at the node, in the order the edges were made (not owned).
    std::vector<MergedGraphNode*> neighbours;
    std::int32_t number = -1;
};

} // namespace Velira
