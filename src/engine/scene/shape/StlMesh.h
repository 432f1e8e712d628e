#pragma once

#include <vector>

namespace Velira {

// One named solid of an ASCII STL file: its facets as polygons over the mesh's positions.
struct StlGroup
{
    std::vector<unsigned int> polygonSizes; // index positions per polygon, consecutive in indices
    std::vector<unsigned int> indices;      // position indices of all polygons
};

// What the ASCII STL reader hands on. The reader refuses a file without positions, so a
// result that reaches a shape builder holds at least one position.
struct StlMesh
{
    std::vector<float> positions; // x, y, z per position
    std::vector<StlGroup> groups;

    unsigned int GetPositionCount() const { return static_cast<unsigned int>(positions.size() / 3); }
};

} // namespace Velira
