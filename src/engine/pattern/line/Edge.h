#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QtGlobal>
#include <vector>

namespace Velira {

// A short straight piece of an outline in global coordinates, with a bounding box, as the seam
// preparation and the snapping of the 2D editor sort outlines into a grid of edges. Edges live by
// value in their builder's vector; id is the index there.
class Edge
{
public:
    Edge() = default;
    Edge(const Edge&) = default;
    Edge& operator=(const Edge&) = default;

    // The ends as they are now (a segment edge follows its merged points).
    virtual vec2 GetStart() const { return start; }
    virtual vec2 GetEnd() const { return end; }
    // ---- The ends copied out --------------------------------------------------------------------
    void GetStart(vec2& out) const { out = GetStart(); }
    void GetEnd(vec2& out) const { out = GetEnd(); }
    // ---------------------------------------------------------------------------------------
    // The box of the two ends grown by tolerance + 1e-5 on every side.
    virtual void UpdateBounds(float tolerance);
    virtual ~Edge() = default;

    vec2 start;
    vec2 end;
    qint32 id = 0;
    float minX = 0.f;
    float minY = 0.f;
    float maxX = 0.f;
    float maxY = 0.f;
    // Part of a pattern's own outline (not of a hole or an internal shape).
    bool isOutline = false;
    // The number of the edge last tested against this one, so that each pair is tested once.
    qint32 visitStamp = -1;
};

// Updates every edge's box with the tolerance and answers the average box size (width plus
// height), also stored in averageSize: the cell size of the edge grid. Meaningless (0 / 0) for
// no edges.
template <typename EdgeKind>
float UpdateEdgeBoundsOf(std::vector<EdgeKind>& edges, float& averageSize, float tolerance)
{
    float sum = 0.f;
    for (EdgeKind& edge : edges) {
        edge.UpdateBounds(tolerance);
        sum += (edge.maxX - edge.minX) + (edge.maxY - edge.minY);
    }
    averageSize = sum / static_cast<float>(edges.size());
    return averageSize;
}

} // namespace Velira
