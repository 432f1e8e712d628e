#pragma once

#include "engine/core/math/Vector.h"

#include <cstdint>

namespace Velira {

class Mesh;

// Per-vertex contact data of the cloth solver.
struct DeforTarvicVertex
{
    Mesh* contactBody = nullptr; // not owned; null when the vertex is free
    bool onBodySurface = false;  // true: on body triangle contactIndex; false: on body vertex frame
    int32_t contactIndex = 0;
    uint32_t contactAux = 0;
    vec3 localOffset;
    vec3 localNormal;
    float earliestCollisionTime = 0.0f;
};

// A fabric's physical values as the solver's triangles carry them.
struct PhysicalProperty
{
    int32_t physicalKind = 0; // the fabric's kind; the solver does not read it
    float density = 3e-4f;    // g/mm^2
    float stretchWeft = 1e5f;
    float stretchWarp = 1e5f;
    float shear = 1e4f;
    float bendingWeft = 2e3f;
    float bendingWarp = 2e3f;
    float bucklingRatioWeft = 0.8f; // always below 1
    float bucklingRatioWarp = 0.8f;
    float internalDamping = 1e-4f;
    float friction = 0.03f;
    float bucklingStiffnessWeft = 0.8f;
    float bucklingStiffnessWarp = 0.8f;
};

// A pattern's own values as the solver's triangles carry them.
struct DynamicsProperties
{
    float shrinkageWeft = 1.0f; // rest-length factors, 1 = 100 %
    float shrinkageWarp = 1.0f;
    int32_t layerCode = 0; // kept from old saved states; the step does not read it
    float pressure = 0.0f;
};

// Per-triangle material and rest data.
struct DeforTarvicTriangle : PhysicalProperty, DynamicsProperties
{
    uint32_t edgeSprings[3] = {0, 0, 0}; // static spring of each edge slot of the triangle
    float restArea = 0.0f;               // 0 for a degenerate triangle
    // Inverse of the 2x2 matrix whose columns are the grain-aligned rest edges 0->1 and 0->2,
    // column by column.
    float restFrame[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    bool inContact = false;
    uint32_t massFactor = 1;
};

// A bending element over two triangles that share an edge.
struct BendingWing
{
    float restFold = 0.0f; // signed sine of half the rest fold angle
    float bendScale = 1.0f;
    float warpRatio = 1.0f; // share of the warp direction in the hinge direction
    uint32_t tipA = 0;
    uint32_t tipB = 0;
    uint32_t hingeA = 0;
    uint32_t hingeB = 0;
    uint32_t triangleA = 0;
    uint32_t triangleB = 0;
    // (tipA,hingeA), (tipA,hingeB), (hingeB,hingeA) of triangle A; (tipB,hingeA), (tipB,hingeB) of B.
    uint32_t edgeSprings[5] = {0, 0, 0, 0, 0};
    uint32_t tipSpring = 0;
    float coefficients[13] = {};
    bool flipped = false; // triangle B runs the other way round
};

} // namespace Velira
