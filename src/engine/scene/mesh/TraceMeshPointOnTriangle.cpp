/*
 * Places a point on a side, updating the recorded side and the weights together so that both
 * describe the same spot.
 */
#include "engine/scene/mesh/TraceMeshPointOnTriangle.h"

namespace Velira {

void TraceMeshPointOnTriangle::SetOnEdge(int side, float t)
{
    sideIndex = side;
    cornerIndex = -1;
    switch (side) {
    case 0:
        weights[0] = 1.0f - t;
        weights[1] = t;
        weights[2] = 0.0f;
        break;
    case 1:
        weights[0] = 0.0f;
        weights[1] = 1.0f - t;
        weights[2] = t;
        break;
    default:
        // Side 2 ends at corner 0: t = 0.25 gives (0.25, 0, 0.75).
        weights[0] = t;
        weights[1] = 0.0f;
        weights[2] = 1.0f - t;
        break;
    }
}

} // namespace Velira
