/*
 * Classifies a barycentric point by comparing its weights exactly with 0 and 1, and turns it back
 * into a position from the mesh's current vertices.
 */
#include "engine/scene/mesh/PointOnTriangle.h"

#include "engine/scene/mesh/Mesh.h"

namespace Velira {

bool PointOnTriangle::IsOnVertex() const
{
    return weights[0] == 1.0f || weights[1] == 1.0f || weights[2] == 1.0f;
}

bool PointOnTriangle::IsInterior() const
{
    // Both calls are virtual, so a subclass that records its corner or side explicitly decides
    // this too.
    return !IsOnVertex() && !IsOnEdge();
}

bool PointOnTriangle::IsOnEdge() const
{
    // A corner such as (1, 0, 0) has two zeros and so does not count as a side.
    const int zeros = (weights[0] == 0.0f) + (weights[1] == 0.0f) + (weights[2] == 0.0f);
    return zeros == 1;
}

int PointOnTriangle::GetEdgeIndex() const
{
    if (weights[0] == 0.0f)
        return 1;
    if (weights[1] == 0.0f)
        return 2;
    return 0;
}

int PointOnTriangle::GetVertexIndex() const
{
    if (weights[0] == 1.0f)
        return 0;
    if (weights[1] == 1.0f)
        return 1;
    return 2;
}

vec3 PointOnTriangle::GetPosition(const Mesh& mesh) const
{
    const std::uint32_t* c = &mesh.triangleIndices[3 * static_cast<size_t>(triangle)];
    return mesh.positions[c[0]] * weights[0] + mesh.positions[c[1]] * weights[1] + mesh.positions[c[2]] * weights[2];
}

} // namespace Velira
