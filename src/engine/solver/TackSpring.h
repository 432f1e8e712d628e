#pragma once

#include "engine/scene/mesh/PointOnTriangle.h"

#include <cstdint>
#include <vector>

namespace Velira {

// A point of a surface path: a triangle of a collider and barycentric weights, so that the
// point follows the body.
struct SurfacePathPoint
{
    uint32_t collider = 0; // index into the solver's colliders
    uint32_t triangle = 0;
    float weights[3] = {1.0f, 0.0f, 0.0f};
};

// An ordered list of at least two path points.
using SurfacePath = std::vector<SurfacePathPoint>;

// A cloth-to-cloth tack between two points on cloth triangles.
struct TackSpring
{
    PointOnTriangle first;
    PointOnTriangle second;
    // Dynamic spring reserved between corner k of the first triangle and corner l of the
    // second, or -1 where both corners are the same vertex.
    int32_t springIndices[3][3] = {{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}};
    float restLength = 0.0f;
};

// The body end of a cloth-to-body tack: a point on a collider's triangle, or a point along a
// surface path.
struct SolidTackEnd
{
    uint32_t triangle = 0;
    float weights[3] = {1.0f, 0.0f, 0.0f};
    uint32_t collider = 0; // index into the solver's colliders
    bool onPath = false;
    uint32_t path = 0;      // index into the solver's surface paths
    uint32_t pathEntry = 0; // segment from this path point to the next
    float pathFraction = 0.0f;
};

// A cloth-to-body tack.
struct SolidTackSpring
{
    SolidTackEnd solidEnd;
    PointOnTriangle clothEnd;
    float restLength = 0.0f;
};

// A vertex bound to a surface path.
struct LinePinPair
{
    uint32_t vertex = 0;
    uint32_t path = 0;
};

} // namespace Velira
