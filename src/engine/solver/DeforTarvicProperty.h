#pragma once

#include "engine/core/math/Vector.h"
#include "engine/solver/WindProperty.h"

#include <cstdint>

namespace Velira {

// The global parameters of the cloth solver. The simulation settings keep one block; a copy
// reaches the solver before every step. Units: mm, s, g. A default-constructed block holds the
// defaults; copying copies every value, the wind included.
struct DeforTarvicProperty
{
    float timeStep = 1.0f / 30.0f;
    float storedValueA = 500000.0f; // kept, copied and stored only
    float airDamping = 1.0f;
    float storedValueB = 0.0f;               // kept, copied and stored only
    vec3 storedVector{500.0f, 0.0f, 300.0f}; // kept, copied and stored only
    vec3 gravity{0.0f, -9800.0f, 0.0f};
    int32_t cgIterationCount = 50;
    int32_t selfCollisionIterationCount = 1;
    int32_t cgFinishCondition = 0; // 0: fixed iteration count; otherwise stop at cgResidual
    float cgResidual = 1e-4f;
    bool proximityVertexTriangle = true;
    bool proximityEdgeEdge = true;
    bool intersectionResolution = true;
    bool extraSolvePass = false;
    bool selfCollisionTriangleVertex = true;
    bool selfCollisionEdgeEdge = true;
    bool avatarCollisionTriangleVertex = true;
    bool avatarCollisionVertexTriangle = false;
    float avoidanceStiffness = 0.001f;
    bool layerBasedCollision = true;
    WindProperty wind;
    bool groundCollision = true;
    float groundHeight = 0.0f;
};

} // namespace Velira
