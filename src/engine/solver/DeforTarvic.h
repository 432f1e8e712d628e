#pragma once

#include "engine/core/math/Vector.h"
#include "engine/solver/BodyCollider.h"
#include "engine/solver/DeforTarvicProperty.h"
#include "engine/solver/DeforTarvicState.h"
#include "engine/solver/InteractiveMesh.h"
#include "engine/solver/SolverTeam.h"
#include "engine/solver/SolverThreads.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

namespace Velira {

// The time-step schemes of Step; the values are the numbers the callers have always passed.
enum class StepMode : int32_t
{
    Folding = 0,     // the implicit step without gravity, as folding uses it
    Isotropic = 1,   // the implicit step with isotropic stretch stiffness and without bending
    Draping = 2,     // the full implicit step: draping and every normal update
    Relaxation = 3,  // five explicit substeps of the springs with strain limiting, no contacts
    SpringsOnly = 4, // an implicit step of the static springs alone
    StretchOnly = 5, // an implicit step of the triangles' stretch and shear alone
};

// When the conjugate-gradient solve stops (besides convergence and its 1000-iteration cap).
enum class SolveStop
{
    AfterIterations, // after the given number of iterations
    AtResidual,      // once the residual falls below the tolerance times the first one, after at least 10
};

// How a pass of intersection forces weighs them: inside the assembly as forces, in the extra
// correcting solve as displacements.
enum class IntersectionPush
{
    Displacement = 0,
    Force = 1,
};

// What the garment hands the solver when it builds the cloth. Pointers are borrowed for the
// call; every array is indexed as noted.
struct DeforTarvicSetupInput
{
    uint32_t activeVertexCount = 0; // simulated cloth vertices come first
    uint32_t vertexCount = 0;
    const vec3* positions = nullptr; // vertexCount
    uint32_t restVertexCount = 0;
    const vec3* restPositions = nullptr; // optional flat layout; the first N rest vertices are the mesh's
    uint32_t activeTriangleCount = 0;
    uint32_t triangleCount = 0;
    const uint32_t* triangleIndices = nullptr;     // 3 per triangle
    const uint32_t* restTriangleIndices = nullptr; // 3 per triangle; null: the mesh's own
    const float* grainAngles = nullptr;            // per rest vertex, degrees; null: all 0
    std::vector<BendingWing> bendingWings;
    std::vector<uint32_t> seamPairs; // two vertices per seam spring
    std::vector<float> seamRestLengths;
    std::vector<uint32_t> secondSeamPairs;
    std::vector<float> secondSeamRestLengths;
    std::vector<uint32_t> massFactors; // per active triangle; empty: all 1
    std::vector<TackSpring> tackSprings;
    std::vector<SolidTackSpring> solidTackSprings;
    std::vector<Mesh*> colliders;
    std::vector<SurfacePath> surfacePaths;
    std::vector<LinePinPair> linePinPairs;
    DeforTarvicProperty parameters;
    int threadCount = 1;
};

// The deformable cloth object of the simulation. It is its own collision mesh (the base: positions,
// previous positions, velocities and the collision records the searches fill) and owns the rest in
// a few parts: the parameters, what the cloth is made of, what every vertex carries from step to
// step, the bodies it collides with and their contacts, the working arrays of one step and the
// phase times.
class DeforTarvic : public InteractiveMesh
{
public:
    DeforTarvic();
    ~DeforTarvic() override;

    // Life cycle.
    virtual void ResetState();
    void ResetVertex(uint32_t vertex, bool releaseConstraint);
    // Previous position = position, no velocity or displacement; with releaseConstraint the
    // vertex is also freed unless it is fixed. No range checks: callers check.
    void ClearVertexState(uint32_t vertex, bool releaseConstraint);
    void SettleVertex(uint32_t vertex);
    void AttachVertexToBody(Mesh* body, int vertex, uint32_t triangle, const float* weights);
    void ReleasePinnedVertices();
    void RemoveCollider(Mesh* body);
    void Reset();
    void Clear();
    void Setup(const DeforTarvicSetupInput& input);
    // The solver's own state as garment streams before version 200 kept it (binary from version
    // 50, text before): the collision mesh, the vertex codes (only fixed ones kept), the triangle
    // records, the bending elements and the springs, read over a cleared solver that takes the
    // bodies and the settings. The step arrays are not made. False, with the solver cleared, for a
    // damaged block; nothing is allocated beyond what the rest of the stream can hold.
    bool ReadSolverState(std::FILE* file, int version, const std::vector<Mesh*>& bodies,
                         const DeforTarvicProperty& settings, int threadCount);
    void AllocateStepArrays(int threadCount);
    // The template of the static springs' matrix entries, then the step's rows laid out from it.
    void BuildAdjacencyTemplate();
    // The step's static rows from the template as it stands, against the springs as they stand:
    // an entry whose spring joins other vertices reads the zero block.
    void LayOutStaticRows();
    // The most threads a step may use (0: every usable processor); how many it does use follows
    // `threading`'s policy.
    void SetThreadCount(int threadCount) override;
    // The thread count of the parallel parts from here on, at most the set count.
    void UseTeam(int team);
    void RebuildBroadPhase(bool force) override;
    void SetLayerGroups(const std::map<int, LayerRelation>& relations,
                        const std::vector<uint32_t>& patternTriangleCounts,
                        const std::map<std::pair<int, int>, uint32_t>& triangleMap);

    // Parameters.
    void CopyParameters(const DeforTarvicProperty& source);
    void SetTriangleDensity(uint32_t count, const uint32_t* triangles, float value);
    void SetTriangleStretchWeft(uint32_t count, const uint32_t* triangles, float value);
    void SetTriangleStretchWarp(uint32_t count, const uint32_t* triangles, float value);
    void SetTriangleShear(uint32_t count, const uint32_t* triangles, float value);
    void SetTriangleBendingWeft(uint32_t count, const uint32_t* triangles, float value);
    void SetTriangleBendingWarp(uint32_t count, const uint32_t* triangles, float value);
    void SetTriangleBucklingRatioWeft(uint32_t count, const uint32_t* triangles, float value);
    void SetTriangleBucklingRatioWarp(uint32_t count, const uint32_t* triangles, float value);
    void SetTriangleInternalDamping(uint32_t count, const uint32_t* triangles, float value);
    void SetTriangleFriction(uint32_t count, const uint32_t* triangles, float value);
    void SetTriangleBucklingStiffnessWeft(uint32_t count, const uint32_t* triangles, float value);
    void SetTriangleBucklingStiffnessWarp(uint32_t count, const uint32_t* triangles, float value);
    void SetTriangleShrinkageWeft(uint32_t count, const uint32_t* triangles, float value);
    void SetTriangleShrinkageWarp(uint32_t count, const uint32_t* triangles, float value);
    void SetTrianglePressure(uint32_t count, const uint32_t* triangles, float value);
    void OffsetTriangleStretchWeft(uint32_t count, const uint32_t* triangles, float delta, float lower, float upper);
    void OffsetTriangleStretchWarp(uint32_t count, const uint32_t* triangles, float delta, float lower, float upper);
    void OffsetTriangleBendingWeft(uint32_t count, const uint32_t* triangles, float delta, float lower, float upper);
    void OffsetTriangleBendingWarp(uint32_t count, const uint32_t* triangles, float delta, float lower, float upper);
    void OffsetTriangleShear(uint32_t count, const uint32_t* triangles, float delta, float lower, float upper);
    void OffsetTriangleDensity(uint32_t count, const uint32_t* triangles, float delta, float lower, float upper);

    // Topology.
    void BuildTopology(const DeforTarvicSetupInput& input);
    uint32_t FindEdgeSpring(uint32_t triangle, uint32_t a, uint32_t b) const;
    static void HingeWarpRatio(BendingWing& wing, const vec3* points, uint32_t from, uint32_t to, float grainAngle);
    void ComputeVertexMasses();
    static void SetRestFrame(DeforTarvicTriangle& triangle, const vec3& p0, const vec3& p1, const vec3& p2,
                             float grainAngle);
    float CurrentFold(const BendingWing& wing) const;
    void StoreRestFolds(uint32_t count, const uint32_t* triangles);

    // Helpers shared by the step phases.
    // The point of a tack held on a surface path, on the segment from its entry to the next point,
    // at its fraction. False when the path has no such segment or one of its points names no
    // triangle of a collider (a tack read from a damaged file): the tack then holds nothing.
    bool TackPathPoint(const SolidTackSpring& spring, const SurfacePath& path, float offset, vec3& point) const;
    void GrowDynamicSprings();
    void ComputeStepDisplacement();
    void ApplyStepDisplacement();
    void UpdateMaxSpeed();
    void ComputeWeightedMasses();

    // Proximity response.
    void FilterProximityVelocities();
    void AddRepulsionForces();
    uint32_t AddDynamicSpring(uint32_t a, uint32_t b, float k, const vec3& u, float restLength, bool normalOnly,
                              float isotropicShare);
    bool VertexTriangleLayerRule(uint32_t vertex, uint32_t triangle, bool& side, vec3& reference) const;
    bool EdgeTriangleLayerRule(uint32_t edge, uint32_t triangle, bool& side, vec3& reference) const;
    bool EdgeEdgeLayerRule(uint32_t a, uint32_t b, bool& side, vec3& reference) const;
    bool VertexVertexLayerRule(uint32_t a, uint32_t b, bool& side, vec3& reference) const;

    // Per-vertex forces, diagonal blocks and the inertial right-hand side.
    void AssembleVertexForces(bool gravityOn);

    // Intersection resolution.
    void MarkUnresolvableIntersections();
    // The intersection paths' forces and springs, then (with ageTriangles) every triangle's
    // intersection age: one more while it stays intersected, else one.
    void AddIntersectionForces(IntersectionPush push, bool ageTriangles = true);
    void AgeIntersectedTriangles(int64_t first, int64_t last);
    void LimitSeamProximityThickness();
    // Closest approach of a ray to an edge; result = (distance along the ray, distance along the edge).
    bool RayHitsEdge(uint32_t edge, const vec3& origin, const vec3& direction, float result[2]) const;
    // Whether the line through point along the unit direction passes the edge ahead of the point,
    // and the distance along the direction where it does.
    bool IntersectRayWithEdge(uint32_t edge, const vec3& point, const vec3& direction, float& distance) const
    {
        float result[2];
        if (!RayHitsEdge(edge, point, direction, result))
            return false;
        distance = result[0];
        return true;
    }

    // Internal forces and the system matrix of the implicit step.
    void AssembleSystem(bool isotropic, bool withBending);
    // Whether some seam spring's ends lie further apart than its rest length and kSeamPullReach:
    // that seam is still being pulled shut, not yet holding its sides together.
    bool HasSeamBeyondPullReach() const;
    // The system matrix's rows sized for this step's springs; false when there are none to lay
    // out (no rows, or a template not ready: the matrix is then empty).
    bool SizeMatrixStructure();
    // An entry of the rows off the diagonal whose spring does not join the row's vertex and the
    // entry's column: row, column and the spring's two ends (-1 without a spring).
    struct UnexpectedEntry
    {
        int row;
        int column;
        int springA;
        int springB;
    };
    // Lays out rows first to last; the entries whose spring joins other vertices go to unexpected.
    void LayOutMatrixRows(int64_t first, int64_t last, std::vector<UnexpectedEntry>& unexpected);

    // Step driver and the phases after the assembly: solve, update, contact and collision
    // responses, constrained vertices and the alternative integrations.
    // One time step with the stored time step; nothing without vertices.
    void Step(StepMode mode);
    void DetectProximities();
    void DetectCollisions();
    // Filtered, block-Jacobi preconditioned conjugate gradient on systemMatrix dx = forces.
    void SolveConjugateGradient(int iterationCount, float tolerance, SolveStop stop);
    void UpdatePositions();
    void UpdateContactStates();
    // The step's end in one pass over the vertices: the velocities kept (KeepVelocitiesOfThisStep),
    // UpdatePositions, the displacement kept for the next step, and UpdateContactStates.
    void AdvanceAndUpdateContactStates();
    // Whether the cloth meets its collision bodies: there are some, and a switch of the settings
    // lets them find contacts.
    bool BodiesCollide() const;
    // Without that, every vertex a body held (in contact or stuck) is let go, and the contacts
    // the last search found are dropped.
    void ReleaseBodyContacts();
    void CollideWithBodies();
    // The cloth as the collision bodies see it in a pass, with what the pass looks for.
    ClothCollisionInput BodyCollisionInput(bool vertexAgainstSurface, bool surfaceVertexAgainstCloth,
                                           bool alwaysNear) const;
    void DetectBodyContacts();
    // Fresh contacts of the cloth with every body that finds its own (the cloth vertices against
    // the bodies' surfaces when the settings ask for it).
    void FindBodyContacts(bool surfaceVertexAgainstCloth, bool alwaysNear);
    // The cloth's swept boxes for the bodies' searches, and the body contacts cleared.
    void PrepareBodySearch(float margin);
    void ApplyBodyContacts();
    void PrepareConstrainedVertices();
    void ResolveSelfCollisions();
    void AddRelaxationForces(float substep);
    void MoveExplicit(float substep);
    // Five passes over the edge, tip and second-seam springs that shorten those stretched beyond
    // limitRatio times their rest length.
    void LimitStrain(float limitRatio);
    // Shortens every mesh edge longer than kMostEdgeStretch times its rest length (and its
    // triangles' shrinkage) back to that length, and stops the vertices it moved; true when some
    // edge was that long. A step that would tear the cloth apart (a solve that diverged, a
    // response that threw a vertex, a start that was already stretched) is held back there.
    bool HoldBackOverstretchedEdges();
    void AssembleSpringSystem();
    void AssembleDiagonalSystem();
    // systemMatrix over the static springs only, from diagonalBlocks and the springs' jacobianA.
    void FillStaticSystemMatrix();

    DeforTarvicProperty parameters; // the settings' block, copied in before every step
    SolverElements elements;        // what the cloth is made of
    SolverVertexState state;        // what every vertex carries from step to step
    std::vector<Mesh*> colliders;   // the bodies the cloth collides with; not owned
    BodyContacts bodyContacts;      // their contacts with the cloth, found afresh in every pass
    SolverWorkspace workspace;      // the working arrays of one step and the per-thread scratch
    SolverStepTimes times;          // how long the phases of the last step took
    SolverThreads threading;        // how many threads each step runs on

private:
    // The two forms of ReadSolverState after the collision mesh.
    bool ReadBinaryState(std::FILE* file, int version);
    bool ReadTextState(std::FILE* file, int version);

    // The named steps of the driver. The implicit schemes (folding, isotropic, draping): the
    // contacts the step starts from, the system, its solve and the move to the new positions, the
    // bodies' collisions, the self-collision passes with the optional correcting solve, and the
    // end of the step.
    void StepImplicit(StepMode mode);
    void FindStepContacts();
    void AssembleImplicitSystem(StepMode mode);
    void SolveAndAdvance();
    void ResolveSelfCollisionPasses();
    void RunExtraSolvePass();
    // The explicit relaxation in substeps, and the implicit steps over a reduced system.
    void StepRelaxation();
    void StepReducedSystem(StepMode mode);
    // Before the update of an implicit step: the velocities it was assembled from become the
    // previous ones.
    void KeepVelocitiesOfThisStep();
    // UpdateContactStates, with `advance` AdvanceAndUpdateContactStates; the state of vertex v
    // from the force its constraint had to supply.
    void ContactStatePass(bool advance);
    void UpdateContactState(uint32_t v, const vec3& residual);
    // The displacement in this step of the body surface that vertex v is in contact with.
    vec3 ContactSurfaceDisplacement(uint32_t v) const;
    // The start of the next step: previous positions, with normals when asked, and the speed.
    void EndStep(bool withNormals);

    // The parts of AssembleSystem: the springs assembled on one thread, the parallel
    // accumulation of the triangles, bending wings and damping forces over the assembly lanes
    // (made again when the topology changes) with its sums, and the matrix filled from the
    // springs' blocks.
    void AddSeamAndElasticSprings(bool isotropic, float implicitScale);
    // The seam and elastic springs, in spring order (workspace.aloneSprings).
    const std::vector<uint32_t>& SpringsAssembledAlone();
    void AddTackPairSprings(float implicitScale);
    void PrepareAssemblyLanes(int64_t activeTriangles);
    void AccumulateInternalForces(bool isotropic, bool withBending, float implicitScale);
    void AddTriangleStretch(bool isotropic, float implicitScale, AssemblyLane& lane);
    void AddBendingWings(AssemblyLane& lane);
    void FillSystemMatrix(bool layOutRows = false);
    // Rows, columns and block of every entry of the system matrix from per-row entries (column
    // in the high 32 bits, spring index or, on the diagonal, the row in the low ones), and each
    // spring's two entries.
    // The matrix sized for `rows` rows of countOf(row) entries each, `entryTotal` in all, and
    // the blocks of the rows and springs with the zero block after them, whose index it returns.
    template <class CountOf>
    uint32_t SizeSystemMatrix(uint32_t rows, uint32_t entryTotal, uint32_t springTotal, CountOf countOf);
    void LayOutSystemMatrix(const std::vector<std::vector<uint64_t>>& rowEntries, uint32_t entryTotal,
                            uint32_t springTotal);
    // A static spring by its index, a dynamic one by the spring count plus its own.
    DeforTarvicSpring& SpringOfIndex(uint32_t index)
    {
        return index < elements.SpringCount() ? elements.springs[index]
                                              : workspace.dynamicSprings[index - elements.SpringCount()];
    }
    // Simulated vertices that exist.
    int64_t ActiveVertexTotal() const;

    // The parts of BuildTopology over the rest shape R and its triangles: the springs (returns the
    // number of edge springs and each edge's spring), the triangles' rest data and the bending
    // elements.
    uint32_t BuildSprings(const DeforTarvicSetupInput& input, const vec3* R, const uint32_t* restIndices,
                          std::vector<uint32_t>& edgeSpring);
    void BuildTriangleRestData(const DeforTarvicSetupInput& input, const vec3* R, const uint32_t* restIndices,
                               const std::vector<uint32_t>& edgeSpring);
    void BuildBendingElements(const vec3* R, const uint32_t* restIndices, const float* grainAngles,
                              uint32_t activeEdges);
    // The line pins of PrepareConstrainedVertices, and the first and last stages of
    // ApplyBodyContacts.
    void SnapLinePinnedVertices();
    void PlaceTriangleContacts(size_t activeTriangles);
    // A reported vertex's contact: its code, record and motion; true when a body vertex caught it
    // anew, whose normal TurnToCaughtTriangle then sets once every vertex has moved.
    bool MoveReportedVertex(uint32_t v);
    void TurnToCaughtTriangle(uint32_t v);
    void ReleaseStuckVerticesWithoutReport(size_t activeVertices);
    // The vertices and edges with triangles and proximity records, in element order, into the
    // workspace's colliding vertex and edge lists.
    void SelectElementsWithProximities();
    // The two kinds of proximity of AddRepulsionForces, over the lists of
    // SelectElementsWithProximities.
    void AddVertexTriangleRepulsion();
    void AddEdgeEdgeRepulsion();
    // The stages of ResolveSelfCollisions, over the arrays the responses move.
    struct ResponseArrays
    {
        const ConstraintCode* codes;
        const float* weightedMasses;
        vec3* positions;
        const vec3* previousPositions;
        vec3* velocities;
    };
    // Fills the colliding element lists of the workspace that the stages below read.
    void SelectCollidingElements();
    void ReleaseOpposingBodyContacts();
    // Whether the vertex-triangle responses act on a vertex's collision: within the step, not
    // ignored, with a triangle of the cloth.
    bool RespondsToTriangle(const VertexTriangleCollision& c) const;
    // Whether the last continuous search left a vertex or edge collision that the responses act on.
    bool HasSelfCollisionsToResolve() const;
    // The earliest collision times of the vertices the vertex-triangle responses read, none.
    void ResetEarliestCollisionTimes(uint32_t vertexTotal);
    void ResolveVertexTriangleCollisions(const ResponseArrays& arrays, uint32_t vertexTotal);
    void ResolveEdgeEdgeCollisions(const ResponseArrays& arrays);

    vec3 EdgeElementNormal(uint32_t edge) const;
    bool IsTriangleGroupOfEdge(uint32_t edge, int group) const;
    bool IsTriangleGroupOfVertex(uint32_t vertex, int group) const;
};

// Adds (along - across) n n^T + across I to the block.
void AddAnisotropicBlock(Block3& block, const vec3& n, float along, float across);

} // namespace Velira
