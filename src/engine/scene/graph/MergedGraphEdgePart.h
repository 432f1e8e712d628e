#pragma once

#include "engine/scene/graph/MergedGraphPoint.h"

#include <cmath>

namespace Velira {

// A piece of a path along one edge, from its start to its end point (in either direction).
class MergedGraphEdgePart
{
public:
    MergedGraphEdgePart() = default;
    MergedGraphEdgePart(const MergedGraphPoint& start_, const MergedGraphPoint& end_) : start(start_), end(end_) {}
    virtual ~MergedGraphEdgePart() = default;
    MergedGraphEdgePart(const MergedGraphEdgePart&) = default;
    MergedGraphEdgePart& operator=(const MergedGraphEdgePart&) = default;

    // Both points on one edge, at most 0.001 apart along it.
    bool IsDegenerate() const { return start.edge == end.edge && std::fabs(start.t - end.t) <= 0.001f; }

    MergedGraphPoint start;
    MergedGraphPoint end;
};

} // namespace Velira
