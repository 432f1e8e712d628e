#pragma once

#include "engine/scene/shape/ObjMesh.h"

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
};

} // namespace Velira
