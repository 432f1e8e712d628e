#pragma once

#include "engine/scene/mesh/MeshPointOnTriangle.h"

namespace Velira {

// A point walking over the mesh, which records the corner or side it sits on explicitly rather
// than through exact weights.
class TraceMeshPointOnTriangle : public MeshPointOnTriangle
{
public:
    TraceMeshPointOnTriangle() = default;

    bool IsOnVertex() const override { return cornerIndex >= 0; }
    bool IsOnEdge() const override { return sideIndex >= 0; }
    int GetEdgeIndex() const override { return sideIndex; }
    int GetVertexIndex() const override { return cornerIndex; }

    // Puts the point on side e at fraction t of the way from corner e to corner (e + 1) mod 3.
    void SetOnEdge(int side, float t);

    std::int32_t cornerIndex = -1;
    std::int32_t sideIndex = -1;
    std::int32_t previousTriangle = -1; // the triangle the point came from across a side
};

} // namespace Velira
