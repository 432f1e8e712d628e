#pragma once

#include "engine/avatar/TrianglePointRecord.h"
#include "engine/core/math/Vector.h"

#include <cstdint>

namespace Velira {

class Mesh;

// One point of a measure's path: where it is, the surface normal there, and the triangle and
// weights it lies at. The position is a cache, recomputed from triangle and weights whenever the
// mesh moves; a point on no triangle keeps its position.
class MeasurePoint
{
public:
    static constexpr std::uint32_t kNoTriangle = 0xFFFFFFFFu;

    virtual ~MeasurePoint() = default;

    // Position from the mesh's current vertices of the triangle when the triangle index is below
    // the mesh's triangle count; otherwise nothing changes.
    void UpdateFromMesh(const Mesh& mesh);
    // Triangle, vertex indices and weights taken from a record.
    void SetTriangleFields(const TrianglePointRecord& record);
    // The triangle fields as a record.
    TrianglePointRecord GetRecord() const;

    vec3 position;
    vec3 normal;
    std::uint32_t triangle = kNoTriangle;
    std::uint32_t vertices[3] = {0, 0, 0};
    float weights[3] = {0.0f, 0.0f, 0.0f};
};

// The normalised sum of the vertex normals of the triangle's three vertices ((1, 0, 0) when the
// sum is shorter than 1e-5). The indices must be valid.
vec3 SumOfVertexNormals(const Mesh& mesh, const std::uint32_t (&vertices)[3]);

// Evaluates a record on the mesh: false, with out unchanged, when its triangle or one of its vertex
// indices is out of range. Otherwise the weighted position of the mesh's current vertices of the
// triangle and the summed normal of the record's vertices; out's triangle fields are not touched.
bool EvaluateMeasurePoint(const Mesh& mesh, const TrianglePointRecord& record, MeasurePoint& out);

} // namespace Velira
