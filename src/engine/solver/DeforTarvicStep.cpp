#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include <algorithm>
#include <cstring>

namespace Velira {

namespace StepDriverDetail {

template <class T>
inline void CopyArray(std::vector<T>& to, const std::vector<T>& from, size_t count)
{
    std::memcpy(to.data(), from.data(), count * sizeof(T));
}

} // namespace StepDriverDetail

void DeforTarvic::DetectProximities()
{
    // Boxes with the proximity margin, then the triangle grid at twice their mean size.
    BuildProximityGrid();
    FindProximities(*this, proximityVertexTriangle, proximityEdgeEdge, intersectionResolution);
    LimitSeamProximityThickness();
}

void DeforTarvic::DetectCollisions()
{
    if (selfCollisionTriangleVertex) {
        BuildVertexGrid();
        FindCollisions(ContinuousSearch::VertexTriangle);
    } else {
        // Records of an earlier search must not be answered again.
        for (InteractiveVertex& v : vertexInfo)
            v.collision.time = kNoCollisionTime;
        for (InteractiveTriangle& t : triangleInfo)
            t.collision.time = kNoCollisionTime;
    }
    if (selfCollisionEdgeEdge) {
        BuildEdgeGrid();
        FindCollisions(ContinuousSearch::EdgeEdge);
    } else {
        for (InteractiveEdge& e : edgeInfo)
            e.collision.time = kNoCollisionTime;
    }
}

void DeforTarvic::Step(StepMode mode)
{
    namespace D = StepDriverDetail;
    const size_t n = vertexCount;
    if (n == 0)
        return;
    stepTimer.Lap();

    switch (mode) {
    case StepMode::Folding:
    case StepMode::Isotropic:
    case StepMode::Draping: {
        if (proximityVertexTriangle || proximityEdgeEdge || intersectionResolution)
            DetectProximities();
        if (proximityVertexTriangle || proximityEdgeEdge)
            FilterProximityVelocities();
        MarkUnresolvableIntersections();
        proximityTime = stepTimer.Lap();

        PrepareConstrainedVertices();
        AssembleVertexForces(mode != StepMode::Folding);
        if (mode == StepMode::Isotropic)
            AssembleSystem(true, false);
        else
            AssembleSystem(false, true);
        assemblyTime = stepTimer.Lap();

        if (cgFinishCondition == 0)
            SolveConjugateGradient(cgIterationCount, 0.0f, SolveStop::AfterIterations);
        else
            SolveConjugateGradient(0, DeforTarvicProperty::cgResidual, SolveStop::AtResidual);
        UpdatePositions();
        UpdateContactStates();
        D::CopyArray(previousVelocities, velocities, n);
        D::CopyArray(previousDisplacement, stepDisplacement, n);
        solveTime = stepTimer.Lap();

        CollideWithBodies();
        collisionTime = stepTimer.Lap();

        if (selfCollisionTriangleVertex || selfCollisionEdgeEdge) {
            for (int k = 0; k < selfCollisionIterationCount; ++k) {
                DetectCollisions();
                MarkCollisionsInIntersections();
                ResolveSelfCollisions();
            }
        }

        if (extraSolvePass) {
            // The only allocation of a step: this pass is off by default.
            const std::vector<ConstraintCode> keptCodes(constraintCodes);
            const std::vector<vec3> keptForces(forces);
            ComputeNormals();
            BuildIntersectionGrid();
            FindIntersections(*this);
            AddIntersectionForces(IntersectionPush::Displacement);
            ComputeStepDisplacement();
            SolveConjugateGradient(5, 0.0f, SolveStop::AfterIterations);
            ApplyStepDisplacement();
            forces = keptForces;
            constraintCodes = keptCodes;
        }
        finishTime = stepTimer.Lap();

        D::CopyArray(previousPositions, positions, n);
        ComputeNormals();
        UpdateMaxSpeed();
        break;
    }
    case StepMode::Relaxation: {
        PrepareConstrainedVertices();
        const float substep = timeStep / 5.0f;
        for (int k = 0; k < 5; ++k) {
            AddRelaxationForces(substep);
            MoveExplicit(substep);
            LimitStrain(1.05f);
            for (size_t i = 0; i < n; ++i)
                velocities[i] = (positions[i] - previousPositions[i]) / substep;
        }
        solveTime = stepTimer.Lap();
        collisionTime = stepTimer.Lap();
        D::CopyArray(previousPositions, positions, n);
        ComputeNormals();
        UpdateMaxSpeed();
        break;
    }
    case StepMode::SpringsOnly:
    case StepMode::StretchOnly: {
        if (mode == StepMode::SpringsOnly) {
            AssembleSpringSystem();
        } else {
            // Nothing else starts this right-hand side: begin it from zero rather than from the
            // scaled forces of whatever step ran before.
            std::fill(forces.begin(), forces.end(), vec3());
            AssembleDiagonalSystem();
            // Without an earlier full assembly there is no matrix to reuse: use this one'
            if (systemMatrix.rowCount != vertexCount)
                FillStaticSystemMatrix();
        }
        SolveConjugateGradient(cgIterationCount, 0.0f, SolveStop::AfterIterations);
        UpdatePositions();
        D::CopyArray(previousVelocities, velocities, n);
        D::CopyArray(previousDisplacement, stepDisplacement, n);
        D::CopyArray(previousPositions, positions, n);
        UpdateMaxSpeed();
        break;
    }
    }
}

} // namespace Velira
