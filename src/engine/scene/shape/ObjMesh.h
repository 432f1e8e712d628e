#pragma once

#include <vector>

namespace Velira {

// One group of an OBJ file. Every index list holds one entry per face corner, faces one after
// another; faceSizes gives the corners of each face.
struct ObjMesh
{
    enum Kind
    {
        SimulationMesh = 0,
        SimulationBinding = 1,
        OtherGroup = 2
    };

    int kind = OtherGroup; // from the group name: " SIM_MESH", " SIM_BIND" or anything else
    std::vector<unsigned int> faceSizes;
    std::vector<unsigned int> positionIndices;
    std::vector<unsigned int> normalIndices;
    std::vector<unsigned int> texCoordIndices;
};

} // namespace Velira
