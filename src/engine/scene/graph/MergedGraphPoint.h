#pragma once

#include "engine/core/math/Vector.h"

#include <vector>

namespace Velira {

class MergedGraphEdge;
class MergedGraphGarment;

// A point on the merged garment graph: an edge and the position t along it (0 at its first
// node, 1 at its second). The edge belongs to the graph the point was made on and is only valid
// while that graph lives.
class MergedGraphPoint
{
public:
    MergedGraphPoint() = default;
    MergedGraphPoint(MergedGraphEdge* edge_, float t_) : edge(edge_), t(t_) {}

    // The same place of the garment: within 0.001 on the same edge (read in either direction),
    // or both within 0.001 of the same node. Never for a point without an edge.
    bool IsSamePlace(const MergedGraphPoint& other) const;
    // The point on every part of its edge, in part order: one position per pattern that has the
    // edge, in the cloth's current 3D positions or in the patterns' 2D meshes.
    void GetPositions3D(const MergedGraphGarment* garment, std::vector<vec3>& out) const;
    void GetPositions2D(const MergedGraphGarment* garment, std::vector<vec2>& out) const;
    // Draws the 3D positions as OpenGL points.
    void Draw(const MergedGraphGarment* garment, const vec4& colour, float size) const;

    MergedGraphEdge* edge = nullptr; // not owned; none while the point is not set
    float t = 0.0f;
};

} // namespace Velira
