#pragma once

#include "engine/core/math/Vector.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Velira {

class Mesh;

// A point on a triangle mesh kept as a triangle and barycentric weights, so that it follows the
// mesh when it deforms. Corner k is the triangle's k-th vertex; side e runs from corner e to
// corner (e + 1) mod 3. Weights of exactly 0 and 1 mark sides and corners.
class PointOnTriangle
{
public:
    PointOnTriangle() = default;
    PointOnTriangle(std::uint32_t triangle_, float w0, float w1, float w2) : triangle(triangle_), weights{w0, w1, w2} {}
    virtual ~PointOnTriangle() = default;
    PointOnTriangle(const PointOnTriangle&) = default;
    PointOnTriangle& operator=(const PointOnTriangle&) = default;

    // True when a weight equals 1.
    virtual bool IsOnVertex() const;
    // True when neither on a corner nor on a side.
    virtual bool IsInterior() const;
    // True when exactly one weight equals 0.
    virtual bool IsOnEdge() const;
    // The side opposite the zero weight: 1 for w0 = 0, else 2 for w1 = 0, else 0.
    virtual int GetEdgeIndex() const;
    // The corner whose weight is 1: 0 for w0 = 1, else 1 for w1 = 1, else 2.
    virtual int GetVertexIndex() const;

    // w0 P(c0) + w1 P(c1) + w2 P(c2) over the mesh's current positions.
    vec3 GetPosition(const Mesh& mesh) const;
    // The mesh edge number of the side the point lies on, from the mesh's triangle-to-side table.
    std::int32_t GetMeshEdge(const std::vector<std::array<std::int32_t, 3>>& triangleEdges) const
    {
        return triangleEdges[triangle][static_cast<size_t>(GetEdgeIndex())];
    }

    std::uint32_t triangle = 0;
    float weights[3] = {0.0f, 0.0f, 0.0f};
};

} // namespace Velira
