#pragma once

// The parts of the cloth solver's state, each with one owner: what the cloth is made of, what
// each vertex carries from step to step, the working arrays of one step and the phase times.

#include "engine/core/math/Vector.h"
#include "engine/scene/timing/PerformanceTimer.h"
#include "engine/solver/Block3.h"
#include "engine/solver/BlockSparseMatrix.h"
#include "engine/solver/ConstraintCode.h"
#include "engine/solver/DeforTarvicRecords.h"
#include "engine/solver/DeforTarvicSpring.h"
#include "engine/solver/TackSpring.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Velira {

// Layer relation of a pattern group: the related group and which side it belongs on.
struct LayerRelation
{
    int otherGroup = -1;
    bool side = false;
};

// What the cloth is made of, set up from the garment and kept until the solver is cleared.
struct SolverElements
{
    std::vector<DeforTarvicTriangle> triangleRecords; // per triangle: material and rest data
    std::vector<DeforTarvicSpring> springs;           // static: edges, bending tips, seams, second seams
    std::vector<BendingWing> bendingWings;
    std::vector<TackSpring> tackSprings;
    std::vector<SolidTackSpring> solidTackSprings;
    std::vector<SurfacePath> surfacePaths;
    std::vector<LinePinPair> linePinPairs;
    std::map<int, LayerRelation> layerRelations; // by pattern group

    uint32_t SpringCount() const { return static_cast<uint32_t>(springs.size()); }
};

// What every vertex carries from one step to the next, besides the collision mesh's positions,
// previous positions and velocities.
struct SolverVertexState
{
    std::vector<ConstraintCode> constraintCodes;
    std::vector<DeforTarvicVertex> vertexRecords; // the body that holds or touches the vertex
    std::vector<vec3> contactNormals;             // normal of the vertex's current contact
    std::vector<float> vertexMasses;              // lumped: a third of each triangle's mass
    std::vector<vec3> previousVelocities;         // v(n-1), the velocities of the step before
    std::vector<vec3> previousDisplacement;       // position change of the last step
    float maxSpeed = 0.0f;                        // largest distance a vertex moved in the last step, per time
};

// Per-thread accumulators of the explicit stretch system: a force per vertex and two blocks per
// static spring for every thread, summed in thread order. The arrays are made by the first
// stretch-only step, for the threads it runs on.
struct SolverThreadScratch
{
    int32_t count = -1; // the most threads of a step; -1 before the first set-up
    int32_t team = 1;   // threads of the current step
    std::vector<std::vector<vec3>> forces;
    std::vector<std::vector<Block3>> blocksA;
    std::vector<std::vector<Block3>> blocksB;
};

// A 3x3 block of the assembly's sums, row by row in four lanes each (the last unused), so that
// a row is one register.
struct alignas(16) LaneBlock
{
    float row[3][4] = {};
};

// One fixed share of the assembly: a range of triangles and of bending wings, whose forces and
// spring blocks it keeps, and a range of springs, whose damping forces it adds. Its arrays hold
// only the vertices and springs it touches, each at a slot of its own, in the order it first
// meets them.
struct AssemblyLane
{
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    int64_t triangleBegin = 0, triangleEnd = 0;
    int64_t wingBegin = 0, wingEnd = 0;
    int64_t dampingBegin = 0, dampingEnd = 0;
    std::vector<uint32_t> vertices; // per vertex slot, the vertex
    std::vector<uint32_t> springs;  // per spring slot, the spring
    // Per triangle of the range, its three corners' vertex slots and its three edges' spring
    // slots (kNoSlot where an edge has no spring); per wing, the slots of tipA, tipB, hingeA and
    // hingeB and of its five springs; per damping spring, its two ends' slots.
    std::vector<uint32_t> cornerSlots;
    std::vector<uint32_t> edgeSlots;
    std::vector<uint32_t> wingVertexSlots;
    std::vector<uint32_t> wingSpringSlots;
    std::vector<uint32_t> dampingSlots;
    std::vector<vec3> forces;       // per vertex slot
    std::vector<LaneBlock> blocksA; // per spring slot
    std::vector<LaneBlock> blocksB;
};

// Where a lane keeps a vertex or spring.
struct LaneSlot
{
    uint32_t lane;
    uint32_t slot;
};

// The assembly's shares: a fixed number of them whatever the number of threads, summed in
// lane order, so that the system comes out the same for any thread count.
struct AssemblyLanes
{
    static constexpr int kCount = 64;
    std::vector<AssemblyLane> lanes;
    // Per vertex (spring), the lanes' slots that hold it, in lane order: those from
    // vertexStarts[v] to vertexStarts[v + 1] in vertexSlots.
    std::vector<uint32_t> vertexStarts;
    std::vector<LaneSlot> vertexSlots;
    std::vector<uint32_t> springStarts;
    std::vector<LaneSlot> springSlots;
    // The element counts the lanes were made for.
    int64_t triangles = -1;
    int64_t wings = -1;
    int64_t springs = -1;
    int64_t vertices = -1;
};

// The entries of the implicit step's system matrix, row by row: the static springs' entries as
// adjacencyTemplate lists them, laid out once from it, then each step's dynamic springs in spring
// order. An entry is its column and its spring's index among all springs (on the diagonal, the
// row).
struct MatrixRows
{
    static constexpr uint32_t kNoPlace = UINT32_MAX;
    std::vector<uint32_t> staticStarts; // per row, then the total
    std::vector<uint32_t> staticColumns;
    std::vector<uint32_t> staticIndices;
    // Per static entry: 1 when the spring's first vertex is the row and its second the column, 2
    // the other way round, 0 when the spring joins other vertices (the entry reads the zero block).
    std::vector<uint8_t> staticSides;
    // Per static spring, the places of its entries in the rows of its two vertices, or kNoPlace.
    std::vector<uint32_t> placeA;
    std::vector<uint32_t> placeB;
    std::vector<uint32_t> dynamicStarts; // per row, then the total
    std::vector<uint32_t> dynamicColumns;
    std::vector<uint32_t> dynamicIndices;
    std::vector<uint32_t> cursors; // scratch: per row, the next dynamic entry's place

    uint32_t StaticCount(uint32_t row) const { return staticStarts[row + 1] - staticStarts[row]; }
    uint32_t Count(uint32_t row) const
    {
        return StaticCount(row) + (dynamicStarts.size() > row + 1 ? dynamicStarts[row + 1] - dynamicStarts[row] : 0);
    }
    bool Ready(uint32_t rowCount) const
    {
        return staticStarts.size() == static_cast<size_t>(rowCount) + 1 &&
               dynamicStarts.size() == static_cast<size_t>(rowCount) + 1;
    }
    // visit(column, index) for every entry of the row, static ones first.
    template <class Visit>
    void ForEach(uint32_t row, Visit visit) const
    {
        for (uint32_t k = staticStarts[row]; k < staticStarts[row + 1]; ++k)
            visit(staticColumns[k], staticIndices[k]);
        for (uint32_t k = dynamicStarts[row]; k < dynamicStarts[row + 1]; ++k)
            visit(dynamicColumns[k], dynamicIndices[k]);
    }
};

// The working arrays of one implicit step: its right-hand side and unknown, the system matrix
// with its sparsity, the conjugate-gradient vectors and the springs made for the step.
struct SolverWorkspace
{
    std::vector<vec3> forces;           // right-hand side
    std::vector<vec3> stepDisplacement; // the unknown: position change of this step
    std::vector<float> weightedMasses;  // masses scaled by constraint code, for the collision response
    std::vector<Block3> diagonalBlocks;
    std::vector<Block3> workingDiagonal;      // diagonal blocks while the matrix is assembled
    std::vector<Block3> preconditionerBlocks; // inverted diagonal blocks
    BlockSparseMatrix systemMatrix;
    // Per row: low 32 bits the spring (or, on the diagonal, the vertex), high 32 bits the column.
    std::vector<std::vector<uint64_t>> adjacencyTemplate; // the static springs
    MatrixRows rows;                                      // with this step's dynamic springs
    uint32_t staticBlockCount = 0;
    uint32_t blockCount = 0;
    std::vector<vec3> cgZ;
    std::vector<vec3> cgDirection;
    std::vector<vec3> cgProduct;
    std::vector<vec3> cgResidual;
    std::vector<float> cgPartSums;    // the solve's dot products over the parts of its phases
    std::vector<float> cgPhaseTotals; // the solve's dot products, one per phase of the solve
    // The system matrix's entries in row order, each with its own copy of its block: the solve's
    // products read them in one stream instead of through the shared blocks. The block is kept
    // column by column, so that a product takes its three columns as whole registers.
    struct MatrixEntry
    {
        float byColumn[9] = {}; // m[0] m[3] m[6], m[1] m[4] m[7], m[2] m[5] m[8]
        uint32_t column = 0;
    };
    std::vector<MatrixEntry> cgEntries;
    // Per row, where its entries of cgEntries begin and end: the solve's copy leaves out the
    // entries whose block is zero (the bending tips' springs, which only the relaxation uses).
    std::vector<uint32_t> cgRowBegins;
    std::vector<uint32_t> cgRowEnds;
    static constexpr uint32_t kDynamicSpringChunk = 5000;
    std::vector<DeforTarvicSpring> dynamicSprings; // size is the capacity, a multiple of the chunk
    uint32_t dynamicSpringCount = 0;
    uint32_t baseDynamicSpringCount = 0;                  // the tacks' springs, kept for the solver's life
    std::vector<std::vector<uint32_t>> vertexSpringLists; // per vertex, its dynamic springs
    SolverThreadScratch threads;
    std::vector<float> speedMaxima; // the largest speed of each run of vertices
    AssemblyLanes lanes;
    std::vector<uint8_t> selectionMarks; // per element, scratch of a selection of elements
    // The seam and elastic springs, which the assembly takes on alone, in spring order. Within a
    // step (`stepping`) nothing changes the springs' kinds, so the step's contact search and its
    // assembly share one look over every spring (`aloneSpringsOfStep`); outside a step each use
    // looks again, as the springs' owner may have changed their kinds since.
    std::vector<uint32_t> aloneSprings;
    bool aloneSpringsOfStep = false;
    bool stepping = false;
    std::vector<uint32_t> selectedTriangles; // the triangles of the last selection, in triangle order
    // The vertices, triangles and edges with a collision of this pass (or, while the proximities
    // filter the velocities, with proximity records), in element order.
    std::vector<uint32_t> collidingVertices;
    std::vector<uint32_t> collidingTriangles;
    std::vector<uint32_t> collidingEdges;
    // Inside a step, from the velocity filter of its proximities to its assembly, the two lists
    // above hold the vertices and edges with proximity records: nothing in between changes the
    // records, and the assembly's repulsion takes them as they are.
    bool proximitySelectionOfStep = false;
    std::vector<uint32_t> reportedVertices;    // with a body contact report, in vertex order
    std::vector<vec3> positionsBeforeContacts; // the active vertices' positions before the body contacts move them
    // The steps that stretched an edge too far: per static spring the length it may have (0 for
    // the springs that are no mesh edges), and per vertex whether the step was held back there.
    std::vector<float> mostEdgeLengths;
    std::vector<uint8_t> heldBackVertices;
};

// How long the phases of the last step took, in seconds.
struct SolverStepTimes
{
    PerformanceTimer stepTimer; // laps of the step's phases
    double proximityTime = 0.0;
    double assemblyTime = 0.0;
    double solveTime = 0.0;
    double collisionTime = 0.0;
    double finishTime = 0.0;
    double cgTotalTime = 0.0;
    double cgFirstProductTime = 0.0;
    // Parts of the phases above in the last implicit step: the contact search's boxes, grid and
    // search (of proximityTime), the system matrix's layout and fill (of assemblyTime), and the
    // self-collision passes' boxes, grids and searches (of finishTime).
    double proximitySearchTime = 0.0;
    double matrixTime = 0.0;
    double selfSearchTime = 0.0;
    int threads = 0; // thread count of the last step
    // Steps since the set-up whose end had to shorten an edge torn beyond its greatest length: a
    // change that throws vertices shows here before it shows in a drape.
    uint64_t heldBackSteps = 0;

    // Every time back to 0; the timer keeps running.
    void Clear()
    {
        const PerformanceTimer timer = stepTimer;
        *this = SolverStepTimes();
        stepTimer = timer;
    }
};

} // namespace Velira
