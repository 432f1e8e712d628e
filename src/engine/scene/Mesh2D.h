#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/mesh/Voxel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <cstdio>
#include <utility>
#include <vector>

namespace Velira {

// One triangle of a pattern mesh with its 2D bounding box, as the search grid stores it.
struct TriangleBox
{
    quint32 triangle = 0;
    quint32 vertices[3] = {0, 0, 0};
    vec2 boxMin;
    vec2 boxMax;
};

// Per-vertex placement record of a graphic on a pattern (32 bytes, kept as stored). The graphic
// code gives it its meaning; the mesh only keeps it aligned with the vertices.
struct VertexPlacement
{
    unsigned char data[32] = {};
};
static_assert(sizeof(VertexPlacement) == 32, "vertex placements are stored as 32-byte records");

// The flat mesh of a pattern region in pattern space (pieces, graphics, buttonholes, band
// regions): 2D positions, texture coordinates, the triangles the simulation is built from,
// optionally the quads of a quad-dominant mesh, and a search grid that finds the triangle under a
// point. All arrays are owned by the mesh.
//
// Invariants: every triangle and quad index is below the vertex count; the derived quad data
// (quad edges, triangle faces) are rebuilt by RebuildQuadEdges whenever the quads change; the
// search grid is valid only after the owner rebuilt it for the current triangles.
class Mesh2D
{
    Q_DECLARE_TR_FUNCTIONS(Mesh2D)

public:
    Mesh2D();
    Mesh2D(const Mesh2D&) = default;
    Mesh2D& operator=(const Mesh2D&) = default;
    virtual ~Mesh2D();

    // Recomputes the texture coordinates from the positions; callers pass 0. The base keeps them.
    virtual void UpdateTextureCoordinates(int& option);
    // Finds the triangle that contains point: the hint triangle first, then the search grid.
    // triangle is -1 when none was found (weights are then left as they were).
    virtual void LocatePoint(const vec2& point, int& triangle, vec3& weights) const;

    // Empties the mesh; quad mode follows the program's mesh type.
    void Reset();
    // Releases the arrays; the counts stay.
    void Free();
    // Copies the source's triangles and positions moved by offset, or mirrored about the vertical
    // line through mirrorCentre and then moved. Texture coordinates, quads and the grid are not
    // copied.
    void CopyFrom(const Mesh2D& source, const vec2& offset, const vec2& mirrorCentre, bool mirror);

    // The mesh record of the project stream, in its current form. Write errors are left to the
    // caller, who checks the stream.
    void Write(FILE* stream) const;
    // The two halves of the record, read in this order. A count that does not fit in the rest of
    // the stream, an index beyond the vertex count, a coordinate that is not a finite number or a
    // short read makes them return false with the mesh unchanged (the caller reports the corrupted
    // file).
    bool ReadTriangles(FILE* stream, unsigned int fileVersion);
    bool ReadVertices(FILE* stream, unsigned int fileVersion);

    // Takes over a new list of texture coordinates, one per vertex.
    void SetTextureCoordinates(std::vector<vec2> coordinates) { textureCoordinates = std::move(coordinates); }

    // Merges vertices that lie on the same place (and have the same texture coordinates).
    void WeldCoincidentVertices();
    // Fills the boxes of the triangle-box records (each grown by 0.1) and returns the mean box side,
    // the cell size of the search grid.
    float ComputeTriangleBoxes(const std::vector<vec2>& positionList);
    // Recomputes the boxes and moves the grid origin to their least corner; the buckets are kept.
    void UpdateTriangleBoxes(const std::vector<vec2>& positionList);
    // Derives the quad edges and triangle faces from the quads.
    void RebuildQuadEdges();

    // The "Mesh Type" property of the pattern page.
    static QStringList GetMeshTypeChoices();
    int GetMeshType() const;
    // Sets quad mode on every selected pattern of the pattern editor; meshes change only when the
    // patterns are meshed again.

    // The program-wide mesh type: 0 triangles, 1 quads. Read once at start-up.
    static inline int programMeshType = 0;

    quint32 triangleCount = 0;
    std::vector<vec2> positions;
    std::vector<TriangleBox> triangleBoxes;
    Voxel searchGrid;
    quint32 vertexCount = 0;
    std::vector<quint32> triangles;       // 3 per triangle
    std::vector<vec2> textureCoordinates; // one per vertex, or empty when absent
    std::vector<vec2> extraCoordinates[2];
    bool quadMode = false;
    quint32 quadCount = 0;
    std::vector<quint32> quads;     // 4 per quad; a triangular face repeats its third index
    std::vector<quint32> quadEdges; // 8 per quad
    quint32 triangleFaceCount = 0;
    std::vector<quint32> triangleFaces; // 3 per triangular face
    unsigned char flags = 0;
    std::vector<VertexPlacement> vertexPlacements;

private:
    bool Barycentric(quint32 triangle, const vec2& point, vec3& weights) const;
};

} // namespace Velira
