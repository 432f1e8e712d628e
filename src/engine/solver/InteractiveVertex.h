#pragma once

#include "engine/core/math/Vector.h"
#include "engine/solver/CollisionRecords.h"
#include "engine/solver/VertexTriangleCollision.h"

#include <cstdint>
#include <vector>

namespace Velira {

// Collision record of one vertex of an InteractiveMesh (its thickness is kept apart, in
// InteractiveMesh::vertexThickness).
struct InteractiveVertex
{
    std::vector<uint32_t> edges;     // edges that end at the vertex
    std::vector<uint32_t> triangles; // non-degenerate triangles that use the vertex
    vec3 boxMin;
    vec3 boxMax;
    VertexTriangleCollision collision;
    std::vector<VertexTriangleProximity> proximities;
    int stamp = -1;
    uint8_t resolveFlag = 0;
    int layer = 0;
    std::vector<int> layerGroups;
};

} // namespace Velira
