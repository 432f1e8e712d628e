#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QtGlobal>
#include <cstdio>
#include <vector>

namespace Velira {

class ObjModel;

// The 3D side of a shape that carries fabric: one 3D position per vertex and, for shapes built from
// an imported model (button heads, curved pieces), a triangle list of its own. Every other shape
// shares the vertices and triangles of its 2D mesh, and then only positions3D is used here.
//
// positions3D holds x, y, z per vertex in millimetres (the simulated cloth for a pattern piece). The
// own topology is "present" while m_Indices is not empty.
class Mesh3D
{
public:
    Mesh3D() = default;
    Mesh3D(const Mesh3D&) = default;
    Mesh3D& operator=(const Mesh3D&) = default;
    virtual ~Mesh3D();

    // The triangle a ray hits; the fabric-carrying shape answers it, this part answers 0.
    virtual qint32 PickTriangle(const vec3& origin, const vec3& direction, vec3& hit);
    virtual quint32 GetVertexCount() const { return m_VertexCount; }
    // Three vertex indices per triangle of the own topology.
    virtual const std::vector<quint32>& GetTriangleIndices() const { return m_Indices; }
    virtual quint32 GetTriangleCount() const { return m_TriangleCount; }
    virtual void SetVertexCount(quint32 count) { m_VertexCount = count; }
    virtual void SetTriangleCount(quint32 count) { m_TriangleCount = count; }
    virtual bool HasIndices() const { return !m_Indices.empty(); }

    // A deep copy of the other's own vertices and triangles, through its virtual counts.
    void CopyMesh3DFrom(const Mesh3D& other);
    // Fills the own topology from an OBJ model: every group's triangles, or with simulationOnly only
    // the simulation groups' vertices (renumbered densely in the model's order) and triangles. With
    // simulationOnly the binding group gives its rightmost, leftmost and highest vertex.
    void BuildFromObjMesh(const ObjModel& model, bool simulationOnly, vec3& right, vec3& left, vec3& top);

    // ---- The 3D mesh record of the fabric part -----------------------------------------------------
    // Vertex count, x, y, z per vertex, triangle count, three indices per triangle (little-endian
    // 32-bit values); a position or index the arrays lack is written as 0.
    void Write(FILE* stream) const;
    // Values the owning piece keeps beside m_Values; emptied with the mesh.
    std::vector<qint32> m_MoreValues;
    // ---------------------------------------------------------------------------------------------

    std::vector<float> positions3D;
    quint32 m_VertexCount = 0;
    quint32 m_TriangleCount = 0;
    std::vector<quint32> m_Indices;
    bool m_IsNew = true;
    std::vector<qint32> m_Values;
};

} // namespace Velira
