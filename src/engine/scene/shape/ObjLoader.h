#pragma once

#include "engine/scene/shape/ObjMesh.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <vector>

namespace Velira {

// What the OBJ reader hands on. The reader refuses a file without positions, so a result that
// reaches a shape builder holds at least one position.
class ObjLoader
{
public:
    std::vector<float> positions; // x, y, z per position
    std::vector<float> normals;   // x, y, z per normal
    std::vector<float> texCoords; // u, v per texture coordinate
    std::vector<ObjMesh> groups;

    unsigned int GetPositionCount() const { return static_cast<unsigned int>(positions.size() / 3); }
    unsigned int GetTexCoordCount() const { return static_cast<unsigned int>(texCoords.size() / 2); }
    // The triangles of every group (three position indices each; a trailing partial triangle does
    // not count), or of the simulation-mesh groups only.
    unsigned int CountFaces(bool simulationOnly) const
    {
        std::size_t count = 0;
        for (const ObjMesh& group : groups) {
            if (!simulationOnly || group.kind == ObjMesh::SimulationMesh)
                count += group.positionIndices.size() / 3;
        }
        return static_cast<unsigned int>(count);
    }

    // ---- Single-index meshes for the builders that take one index per corner ----------------------
    // Turns every group into a triangle mesh indexed once per corner: a face of more than three
    // corners is fanned from its first corner, and the normal and texture-coordinate indices follow
    // the position indices corner for corner. The indices come from the file, so each is checked
    // against its array. False, with every group left as it was, when there is no position, a face
    // has fewer than three corners, the face sizes do not add up to the corners, a normal or
    // texture-coordinate index list is neither empty nor one per corner, or an index lies past its
    // array.
    bool BuildIndexedMeshes();
    // ---------------------------------------------------------------------------------------------

    // ---- Reading OBJ files ------------------------------------------------------------------------
    // Replaces the model by the OBJ file at path, or by the first OBJ file inside the zip archive at
    // path (a path ending in ".zip", any case). Positions are scaled, or with autoScale given a unit
    // factor from the mesh's largest extent, then the three axis sources (0 x, 1 y, 2 z) pick the
    // file axis of X, Y and Z and the inversions negate them. Every group becomes a triangle mesh
    // (BuildIndexedMeshes). A file that cannot be read, an axis source outside 0 to 2, a number or
    // index that does not parse, an index outside its array and a file without faces fail with
    // "Failed to load. Corrupted file." and leave the model empty.
    bool Load(const QString& path, float scale, bool autoScale, int xSource, int ySource, int zSource, bool invertX,
              bool invertY, bool invertZ);
    // The same on the text of an OBJ file, with the axes and scale left as in the file; false
    // without a message.
    bool Parse(const QByteArray& text);
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
