#pragma once

#include "engine/scene/graph/IndexPair.h"

namespace Velira {

class Line;

// A mesh edge along a pattern line: its two vertices (of one pattern) and the line it runs along.
class MeshEdge
{
public:
    MeshEdge() = default;
    MeshEdge(const PLIndex& from, const PLIndex& to, Line* line_) : ends(from, to), line(line_) {}
    virtual ~MeshEdge() = default;
    MeshEdge(const MeshEdge&) = default;
    MeshEdge& operator=(const MeshEdge&) = default;

    IndexPair<PLIndex> GetIndexPair() const { return ends; }
    // Ordered by their vertex pairs: two edges between the same two vertices are one.
    bool operator<(const MeshEdge& other) const { return ends < other.ends; }

    IndexPair<PLIndex> ends;
    Line* line = nullptr; // not owned
};

} // namespace Velira
