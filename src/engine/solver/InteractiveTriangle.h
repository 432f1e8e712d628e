#pragma once

#include "engine/core/math/Vector.h"
#include "engine/solver/CollisionRecords.h"

#include <cstdint>
#include <vector>

namespace Velira {

// Coefficients of the offset prism of a triangle whose corners move along their vertex normals:
// the triple product of a point with the moved triangle is a cubic in the offset.
struct TrianglePrism
{
    // The coefficients from the corners x0..x2 and their vertex normals h0..h2.
    static TrianglePrism Of(const vec3& x0, const vec3& x1, const vec3& x2, const vec3& h0, const vec3& h1,
                            const vec3& h2);

    float c3 = 0.0f; // -h0 . (m1 x m2)
    float k2 = 0.0f; // -h0 . (e1 x m2 + m1 x e2)
    float k1 = 0.0f; // -h0 . (e1 x e2)
    vec3 A;          // e1 x m2
    vec3 N0;         // e1 x e2
    vec3 N2;         // m1 x m2
    vec3 B;          // m1 x e2
};

// Collision record of one triangle of an InteractiveMesh (its thickness is kept apart, in
// InteractiveMesh::triangleThickness).
struct InteractiveTriangle
{
    uint8_t degenerate = 0;            // two corner indices are equal
    uint32_t edges[3] = {0, 0, 0};     // edges of the corner pairs (0,1), (1,2), (2,0)
    uint8_t ownsVertex[3] = {0, 0, 0}; // this triangle is the lowest-numbered user of the corner
    uint8_t ownsEdge[3] = {0, 0, 0};
    uint32_t intersectionAge = 0;
    int layer = 0;
    int layerGroup = -1;
    vec3 boxMin;
    vec3 boxMax;
    int stamp = -1;
    std::vector<TriangleEdgeIntersection> intersections;
    TriangleVertexCollision collision;
};

} // namespace Velira
