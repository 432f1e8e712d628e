#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include <algorithm>
#include <cstring>

namespace Velira {

namespace StepDriverDetail {

constexpr int kRelaxationSubsteps = 5;
constexpr float kRelaxationStrainLimit = 1.05f;
// Self-collision passes a step runs at most beyond those the settings ask for.
constexpr int kMostFurtherSelfCollisionPasses = 4;

template <class T>
inline void CopyArray(std::vector<T>& to, const std::vector<T>& from, size_t count)
{
    std::memcpy(to.data(), from.data(), count * sizeof(T));
}

} // namespace StepDriverDetail

void DeforTarvic::DetectProximities()
{
    workspace.proximitySelectionOfStep = false;
    // Boxes with the proximity margin, then the search over the hierarchy of the triangles'.
    times.proximitySearchTime = StepKernels::Timed([this] {
        BuildProximityGrid();
        FindProximities(*this, parameters.proximityVertexTriangle, parameters.proximityEdgeEdge,
                        parameters.intersectionResolution);
    });
    LimitSeamProximityThickness();
}

void DeforTarvic::DetectCollisions()
{
    // Records of an earlier search must not be answered again (nor, for the vertices, hold back
    // this search's edge hits).
    if (!parameters.selfCollisionTriangleVertex) {
        for (InteractiveVertex& v : vertexInfo)
            v.collision.time = kNoCollisionTime;
        for (InteractiveTriangle& t : triangleInfo)
            t.collision.time = kNoCollisionTime;
    }
    if (!parameters.selfCollisionEdgeEdge) {
        for (InteractiveEdge& e : edgeInfo)
            e.collision.time = kNoCollisionTime;
    }
    PrepareSelfSearch(parameters.selfCollisionTriangleVertex, parameters.selfCollisionEdgeEdge);
    FindSelfCollisions(parameters.selfCollisionTriangleVertex, parameters.selfCollisionEdgeEdge);
}

void DeforTarvic::Step(StepMode mode)
{
    if (vertexCount == 0)
        return;
    const int team = threading.NextTeamSize(vertexCount);
    UseTeam(team);
    if (threading.Crowded(team))
        SolverSignal::SetWaits(SolverSignal::kSharedSpinTime, SolverSignal::kSharedYieldTime);
    else
        SolverSignal::SetWaits(SolverSignal::kQuietSpinTime, std::chrono::microseconds(0));
    times.stepTimer.Lap();
    // What the step selects once is selected again by the next: the springs' owner may change
    // them between steps.
    workspace.stepping = true;
    workspace.aloneSpringsOfStep = false;
    workspace.proximitySelectionOfStep = false;
    switch (mode) {
    case StepMode::Folding:
    case StepMode::Isotropic:
    case StepMode::Draping:
        StepImplicit(mode);
        break;
    case StepMode::Relaxation:
        StepRelaxation();
        break;
    case StepMode::SpringsOnly:
    case StepMode::StretchOnly:
        StepReducedSystem(mode);
        break;
    }
    workspace.stepping = false;
    workspace.aloneSpringsOfStep = false;
    workspace.proximitySelectionOfStep = false;
}

void DeforTarvic::StepImplicit(StepMode mode)
{
    times.proximitySearchTime = times.matrixTime = times.selfSearchTime = 0.0;
    FindStepContacts();
    times.proximityTime = times.stepTimer.Lap();
    AssembleImplicitSystem(mode);
    // The self-collision passes make their own lists.
    workspace.proximitySelectionOfStep = false;
    times.assemblyTime = times.stepTimer.Lap();
    SolveAndAdvance();
    times.solveTime = times.stepTimer.Lap();
    CollideWithBodies();
    times.collisionTime = times.stepTimer.Lap();
    ResolveSelfCollisionPasses();
    if (parameters.extraSolvePass)
        RunExtraSolvePass();
    times.finishTime = times.stepTimer.Lap();
    EndStep(true);
}

void DeforTarvic::FindStepContacts()
{
    // Cloth elements within their thickness of each other, the approach between them filtered out
    // of the velocities, and the intersections nothing can pull apart.
    if (parameters.proximityVertexTriangle || parameters.proximityEdgeEdge || parameters.intersectionResolution)
        DetectProximities();
    if (parameters.proximityVertexTriangle || parameters.proximityEdgeEdge)
        FilterProximityVelocities();
    MarkUnresolvableIntersections();
}

void DeforTarvic::AssembleImplicitSystem(StepMode mode)
{
    PrepareConstrainedVertices();
    AssembleVertexForces(mode != StepMode::Folding);
    if (mode == StepMode::Isotropic)
        AssembleSystem(true, false);
    else
        AssembleSystem(false, true);
}

void DeforTarvic::SolveAndAdvance()
{
    if (parameters.cgFinishCondition == 0)
        SolveConjugateGradient(parameters.cgIterationCount, 0.0f, SolveStop::AfterIterations);
    else
        SolveConjugateGradient(0, parameters.cgResidual, SolveStop::AtResidual);
    AdvanceAndUpdateContactStates();
}

void DeforTarvic::ResolveSelfCollisionPasses()
{
    namespace D = StepDriverDetail;
    if (!parameters.selfCollisionTriangleVertex && !parameters.selfCollisionEdgeEdge)
        return;
    // The passes the settings ask for, then more while the last one resolved a collision: a pass
    // moves each pair it resolves over the rest of the step without looking at what lies there,
    // and so can carry cloth through other cloth that no pass then sees. Once through, nothing
    // takes it back out of a tight fold (the intersection forces push with at most a fixed
    // strength), so a step goes on until a search finds nothing left to resolve.
    const int asked = std::max(parameters.selfCollisionIterationCount, 0);
    bool resolved = false;
    for (int k = 0; k < asked || (resolved && k < asked + D::kMostFurtherSelfCollisionPasses); ++k) {
        times.selfSearchTime += StepKernels::Timed([this] {
            DetectCollisions();
            MarkCollisionsInIntersections();
        });
        resolved = HasSelfCollisionsToResolve();
        if (k < asked || resolved)
            ResolveSelfCollisions();
    }
}

void DeforTarvic::RunExtraSolvePass()
{
    // A short solve that pushes intersecting parts apart by displacement; the step's codes and
    // forces stay as they were. The only allocation of a step: this pass is off by default.
    const std::vector<ConstraintCode> keptCodes(state.constraintCodes);
    const std::vector<vec3> keptForces(workspace.forces);
    ComputeNormals();
    BuildIntersectionGrid();
    FindIntersections(*this);
    AddIntersectionForces(IntersectionPush::Displacement);
    ComputeStepDisplacement();
    SolveConjugateGradient(5, 0.0f, SolveStop::AfterIterations);
    ApplyStepDisplacement();
    workspace.forces = keptForces;
    state.constraintCodes = keptCodes;
}

void DeforTarvic::StepRelaxation()
{
    namespace D = StepDriverDetail;
    PrepareConstrainedVertices();
    const float substep = parameters.timeStep / static_cast<float>(D::kRelaxationSubsteps);
    for (int k = 0; k < D::kRelaxationSubsteps; ++k) {
        AddRelaxationForces(substep);
        MoveExplicit(substep);
        LimitStrain(D::kRelaxationStrainLimit);
        for (uint32_t i = 0; i < vertexCount; ++i)
            velocities[i] = (positions[i] - previousPositions[i]) / substep;
    }
    times.solveTime = times.stepTimer.Lap();
    times.collisionTime = times.stepTimer.Lap();
    EndStep(true);
}

void DeforTarvic::StepReducedSystem(StepMode mode)
{
    namespace D = StepDriverDetail;
    if (mode == StepMode::SpringsOnly) {
        AssembleSpringSystem();
    } else {
        // Nothing else starts this right-hand side: begin it from zero rather than from the
        // scaled forces of whatever step ran before.
        std::fill(workspace.forces.begin(), workspace.forces.end(), vec3());
        AssembleDiagonalSystem();
        // Without an earlier full assembly there is no matrix to reuse: use this one.
        if (workspace.systemMatrix.rowCount != vertexCount)
            FillStaticSystemMatrix();
    }
    SolveConjugateGradient(parameters.cgIterationCount, 0.0f, SolveStop::AfterIterations);
    KeepVelocitiesOfThisStep();
    UpdatePositions();
    D::CopyArray(state.previousDisplacement, workspace.stepDisplacement, vertexCount);
    EndStep(false);
}

void DeforTarvic::KeepVelocitiesOfThisStep()
{
    // The velocities the assembly built this step's right-hand side from become v(n-1) of the
    // next step; copied after the update they would stand for v(n) twice, and the inertial term
    // 4 v(n) - v(n-1) of the next step would shrink to 3 v(n): every force would act at two
    // thirds of its strength.
    StepDriverDetail::CopyArray(state.previousVelocities, velocities, vertexCount);
}

void DeforTarvic::EndStep(bool withNormals)
{
    namespace D = StepDriverDetail;
    if (HoldBackOverstretchedEdges())
        ++times.heldBackSteps;
    UpdateMaxSpeed();
    D::CopyArray(previousPositions, positions, vertexCount);
    if (withNormals)
        ComputeNormalsInParallel();
}

} // namespace Velira
