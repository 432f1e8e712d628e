#include "engine/solver/DeforTarvicProperty.h"

namespace Velira {

DeforTarvicProperty::DeforTarvicProperty()
{
    InitializeParameters();
}

void DeforTarvicProperty::InitializeParameters()
{
    timeStep = 1.0f / 30.0f;
    storedValueA = 500000.0f;
    airDamping = 1.0f;
    storedValueB = 0.0f;
    storedVector = vec3(500.0f, 0.0f, 300.0f);
    gravity = vec3(0.0f, -9800.0f, 0.0f);
    cgIterationCount = 50;
    selfCollisionIterationCount = 1;
    cgFinishCondition = 0;
    cgResidual = 1e-4f;
    proximityVertexTriangle = true;
    proximityEdgeEdge = true;
    intersectionResolution = true;
    extraSolvePass = false;
    selfCollisionTriangleVertex = true;
    selfCollisionEdgeEdge = true;
    avatarCollisionTriangleVertex = true;
    avatarCollisionVertexTriangle = false;
    avoidanceStiffness = 0.001f;
    layerBasedCollision = true;
    wind.Initialize();
    groundCollision = true;
    groundHeight = 0.0f;
}

void DeforTarvicProperty::CopyParameterValues(const DeforTarvicProperty& source)
{
    if (&source == this)
        return;
    timeStep = source.timeStep;
    storedValueA = source.storedValueA;
    airDamping = source.airDamping;
    storedValueB = source.storedValueB;
    storedVector = source.storedVector;
    gravity = source.gravity;
    cgIterationCount = source.cgIterationCount;
    selfCollisionIterationCount = source.selfCollisionIterationCount;
    cgFinishCondition = source.cgFinishCondition;
    cgResidual = source.cgResidual;
    proximityVertexTriangle = source.proximityVertexTriangle;
    proximityEdgeEdge = source.proximityEdgeEdge;
    intersectionResolution = source.intersectionResolution;
    extraSolvePass = source.extraSolvePass;
    selfCollisionTriangleVertex = source.selfCollisionTriangleVertex;
    selfCollisionEdgeEdge = source.selfCollisionEdgeEdge;
    avatarCollisionTriangleVertex = source.avatarCollisionTriangleVertex;
    avatarCollisionVertexTriangle = source.avatarCollisionVertexTriangle;
    avoidanceStiffness = source.avoidanceStiffness;
    layerBasedCollision = source.layerBasedCollision;
    // Field by field: the wind's own virtual table stays the one of this block.
    wind.active = source.wind.active;
    wind.planar = source.wind.planar;
    wind.position = source.wind.position;
    wind.direction = source.wind.direction;
    wind.strength = source.wind.strength;
    wind.decay = source.wind.decay;
    wind.frequency = source.wind.frequency;
    wind.turbulence = source.wind.turbulence;
    wind.currentDirection = source.wind.currentDirection;
    wind.currentStrength = source.wind.currentStrength;
    groundCollision = source.groundCollision;
    groundHeight = source.groundHeight;
}

} // namespace Velira
