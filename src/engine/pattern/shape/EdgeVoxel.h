#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/mesh/Voxel.h"

#include <vector>

namespace Velira {

// The hash grid over the sample edges of one line, for 2D proximity queries against the line
// (matching outlines that lie on top of each other). Its storage is released with the grid.
class EdgeVoxel : public Voxel
{
public:
    // Fills the grid with edges i = 0 .. n-2 between consecutive points, edge i covering the box
    // boxMins[i] .. boxMaxs[i]: the origin becomes the least box corner and each edge index goes
    // into the bucket of every cell its box covers. Nothing without buckets.
    void InsertEdges(const std::vector<vec2>& points, const std::vector<vec2>& boxMins,
                     const std::vector<vec2>& boxMaxs);

    // Set once the grid was built for the current samples.
    bool built = false;
};

} // namespace Velira
