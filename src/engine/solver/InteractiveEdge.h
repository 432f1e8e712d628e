#pragma once

#include "engine/core/math/Vector.h"
#include "engine/solver/CollisionRecords.h"

#include <cstdint>
#include <vector>

namespace Velira {

// Collision record of one edge of an InteractiveMesh (its thickness is kept apart, in
// InteractiveMesh::edgeThickness).
struct InteractiveEdge
{
    // Clears `active` of the first proximity with the other edge, if any.
    void DeactivateProximityWith(uint32_t otherEdge);

    uint32_t vertices[2] = {0, 0};   // the smaller index first
    std::vector<uint32_t> triangles; // non-degenerate triangles that contain the edge
    int layer = 0;
    vec3 boxMin;
    vec3 boxMax;
    std::vector<EdgeEdgeProximity> proximities;
    EdgeEdgeCollision collision;
    int stamp = -1;
    std::vector<int> layerGroups;
};

} // namespace Velira
