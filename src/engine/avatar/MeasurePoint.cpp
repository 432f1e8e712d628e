/*
 * Places points on a triangle mesh from a triangle index and three corner weights, so that a point
 * follows the surface as its vertices move. UpdateFromMesh refreshes only a point's position,
 * while EvaluateMeasurePoint also gives a normal; both take the position from the same weighted
 * sum.
 */
#include "engine/avatar/MeasurePoint.h"

#include "engine/scene/mesh/Mesh.h"

namespace Velira {

namespace {

// The weights are used as given, not normalised: 0.5, 0.5, 0 gives the middle of the first edge.
// Callers check the triangle index first.
vec3 WeightedTrianglePosition(const Mesh& mesh, std::uint32_t triangle, const float (&weights)[3])
{
    const std::uint32_t* corners = &mesh.triangleIndices[3 * static_cast<size_t>(triangle)];
    return mesh.positions[corners[0]] * weights[0] + mesh.positions[corners[1]] * weights[1] +
           mesh.positions[corners[2]] * weights[2];
}

} // namespace

void MeasurePoint::UpdateFromMesh(const Mesh& mesh)
{
    if (triangle >= mesh.triangleCount)
        return;
    position = WeightedTrianglePosition(mesh, triangle, weights);
}

void MeasurePoint::SetTriangleFields(const TrianglePointRecord& record)
{
    triangle = record.triangle;
    for (int k = 0; k < 3; ++k) {
        vertices[k] = record.vertices[k];
        weights[k] = record.weights[k];
    }
}

TrianglePointRecord MeasurePoint::GetRecord() const
{
    TrianglePointRecord record;
    record.triangle = triangle;
    for (int k = 0; k < 3; ++k) {
        record.vertices[k] = vertices[k];
        record.weights[k] = weights[k];
    }
    return record;
}

vec3 SumOfVertexNormals(const Mesh& mesh, const std::uint32_t (&vertices)[3])
{
    vec3 sum;
    for (const std::uint32_t v : vertices)
        if (v < mesh.vertexNormals.size())
            sum = sum + mesh.vertexNormals[v];
    return Normalized3(sum);
}

bool EvaluateMeasurePoint(const Mesh& mesh, const TrianglePointRecord& record, MeasurePoint& out)
{
    if (record.triangle >= mesh.triangleCount)
        return false;
    // The position reads the mesh's own corners but the normal reads the record's vertices, so
    // those need a range check of their own.
    for (const std::uint32_t v : record.vertices)
        if (v >= mesh.vertexCount || v >= mesh.vertexNormals.size())
            return false;
    out.position = WeightedTrianglePosition(mesh, record.triangle, record.weights);
    out.normal = SumOfVertexNormals(mesh, record.vertices);
    return true;
}

} // namespace Velira
