#pragma once

#include "engine/core/math/Vector.h"

#include <cstdint>
#include <vector>

namespace Velira {

// The facets of an ASCII STL file over the file's distinct positions.
class StlMesh
{
public:
    virtual ~StlMesh() = default;

    std::vector<std::int32_t> faceSizes;       // corners per facet (the vertex lines of its loop)
    std::vector<std::int32_t> positionIndices; // a position per corner, facets consecutive
};

// What the ASCII STL reader hands the shape builders: the positions in the order first met, one
// normal per facet as the file gives it (not referenced by any index: the builders compute their
// own) and exactly one mesh.
class StlModel
{
public:
    virtual ~StlModel() = default;

    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::vector<StlMesh> meshes;
};

} // namespace Velira
