/*
 * Prepares the cloth solver's state from a set-up input, drops it again, and holds small helpers
 * for the step phases. Setup builds the mesh and topology, sizes the per-vertex arrays, lays out
 * the static matrix rows from the springs and then registers the tacks' springs, in an order where
 * later stages read what earlier ones filled. The remaining methods work on that shared state:
 * thread counts, layer groups, room for dynamic springs, step displacements, the largest speed and
 * the constraint-weighted masses. They rely on the arrays Setup sized, and several assert it.
 */
#include "engine/solver/DeforTarvic.h"

#include <omp.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <set>

namespace Velira {

DeforTarvic::DeforTarvic()
{
    Reset();
}

DeforTarvic::~DeforTarvic()
{
    Clear();
}

// The count of -1 stands until SetThreadCount replaces it. With the dynamic spring count back at
// zero, the next springs added are numbered from the start again.
void DeforTarvic::Reset()
{
    // Used on a new or already cleared solver: it frees nothing, it only forgets.
    workspace.threads.count = -1;
    workspace.threads.team = 1;
    workspace.dynamicSpringCount = 0;
    workspace.baseDynamicSpringCount = 0;
    workspace.staticBlockCount = 0;
    workspace.blockCount = 0;
    times.Clear();
    state.maxSpeed = 0.0f;
}

void DeforTarvic::Clear()
{
    // Everything the set-up built. The surface paths, line pins, colliders and the matrix with its
    // sparsity stay until the next set-up replaces them.
    const std::vector<SurfacePath> paths = std::move(elements.surfacePaths);
    const std::vector<LinePinPair> pins = std::move(elements.linePinPairs);
    elements = SolverElements();
    elements.surfacePaths = paths;
    elements.linePinPairs = pins;
    // The state is replaced as a whole, so the speed is carried across by hand: it can still be
    // read after Clear and is zeroed only by Reset.
    const float maxSpeed = state.maxSpeed;
    state = SolverVertexState();
    state.maxSpeed = maxSpeed;
    bodyContacts = BodyContacts();

    SolverWorkspace& w = workspace;
    w.forces = {};
    w.stepDisplacement = {};
    w.weightedMasses = {};
    w.diagonalBlocks = {};
    w.preconditionerBlocks = {};
    w.cgZ = {};
    w.cgDirection = {};
    w.cgProduct = {};
    w.cgResidual = {};
    w.dynamicSprings = {};
    w.vertexSpringLists = {};
    w.threads.forces = {};
    w.threads.blocksA = {};
    w.threads.blocksB = {};
}

// The order matters: the colliders must be in place before AllocateStepArrays, which hands them
// the thread count, and the spring array must be allocated before the tacks add to it.
void DeforTarvic::Setup(const DeforTarvicSetupInput& input)
{
    Reset();
    colliders = input.colliders;
    elements.surfacePaths = input.surfacePaths;
    elements.linePinPairs = input.linePinPairs;
    CopyParameters(input.parameters);

    Build(input.vertexCount, input.positions, input.triangleCount, input.triangleIndices, input.threadCount);
    // Clamped to what the input holds, so that loops up to the active counts stay within the
    // arrays.
    activeTriangleCount = static_cast<int>(std::min(input.activeTriangleCount, input.triangleCount));
    activeVertexCount = static_cast<int>(std::min(input.activeVertexCount, input.vertexCount));
    elements.bendingWings = input.bendingWings;

    BuildTopology(input);
    bodyContacts.Resize(vertexCount, triangleCount);

    state.constraintCodes.assign(vertexCount, ConstraintCode::Free);
    state.contactNormals.assign(vertexCount, vec3());
    // Vertices past the active ones stay in the mesh but are held; with 100 vertices of which 80
    // are active, 80 to 99 become Fixed.
    for (uint32_t i = static_cast<uint32_t>(activeVertexCount); i < vertexCount; ++i)
        state.constraintCodes[i] = ConstraintCode::Fixed;
    for (DeforTarvicVertex& v : state.vertexRecords)
        v.contactBody = nullptr;

    elements.tackSprings = input.tackSprings;
    elements.solidTackSprings = input.solidTackSprings;

    AllocateStepArrays(input.threadCount);

    // Every tack keeps one dynamic spring per distinct corner pair for its whole life.
    for (TackSpring& tack : elements.tackSprings) {
        // Two triangles give nine corner pairs. A vertex they share cannot be tied to itself, so
        // that pair gets -1 and no spring: triangles with one common edge have two such pairs and
        // seven springs.
        const uint32_t* first = triangleIndices.data() + 3 * tack.first.triangle;
        const uint32_t* second = triangleIndices.data() + 3 * tack.second.triangle;
        for (int k = 0; k < 3; ++k) {
            for (int l = 0; l < 3; ++l) {
                if (first[k] == second[l]) {
                    tack.springIndices[k][l] = -1;
                    continue;
                }
                tack.springIndices[k][l] = static_cast<int32_t>(
                    AddDynamicSpring(first[k], second[l], 0.0f, vec3(1.0f, 0.0f, 0.0f), 0.0f, false, 0.0f));
            }
        }
    }
    // Springs below this count belong to the tacks; it marks where the springs added later begin.
    workspace.baseDynamicSpringCount = workspace.dynamicSpringCount;
}

void DeforTarvic::AllocateStepArrays(int threadCount)
{
    const uint32_t n = vertexCount;
    state.previousVelocities.assign(n, vec3());
    state.previousDisplacement.assign(n, vec3());
    state.vertexMasses.assign(n, 0.0f);
    ComputeVertexMasses();
    workspace.weightedMasses.assign(n, 0.0f);
    workspace.forces.assign(n, vec3());
    workspace.diagonalBlocks.assign(n, Block3());
    workspace.preconditionerBlocks.assign(n, Block3());
    workspace.cgDirection.assign(n, vec3());
    workspace.cgProduct.assign(n, vec3());
    workspace.cgZ.assign(n, vec3());
    workspace.cgResidual.assign(n, vec3());
    workspace.stepDisplacement.assign(n, vec3());
    SetThreadCount(threadCount);
    // The first chunk is made here, which is why GrowDynamicSprings does nothing while the count
    // is zero.
    workspace.dynamicSprings.assign(SolverWorkspace::kDynamicSpringChunk, DeforTarvicSpring());
    workspace.vertexSpringLists.assign(n, std::vector<uint32_t>());
    BuildAdjacencyTemplate();
}

// Lists, for each vertex's row, the blocks the static springs give it. An entry packs the column
// into the high 32 bits and the spring's index into the low 32; the diagonal entry carries the
// vertex number in both halves and comes first. For three vertices with springs 0-1 and 1-2, row 1
// has the columns 1, 0, 2, and the block count is 3 + 4 = 7.
void DeforTarvic::BuildAdjacencyTemplate()
{
    const uint32_t n = vertexCount;
    workspace.staticBlockCount = 0;
    workspace.adjacencyTemplate.assign(n, std::vector<uint64_t>());
    ParallelRange(static_cast<int64_t>(n), [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i)
            workspace.adjacencyTemplate[i].push_back((static_cast<uint64_t>(i) << 32) | static_cast<uint64_t>(i));
    });
    workspace.staticBlockCount += n;
    // Serial, unlike the diagonal loop, since different springs may append to the same row. Two
    // springs between the same vertices give two entries, which are not merged.
    for (uint32_t s = 0; s < elements.SpringCount(); ++s) {
        const uint32_t a = elements.springs[s].vertexA;
        const uint32_t b = elements.springs[s].vertexB;
        // A spring with both ends on one vertex couples no two rows.
        if (a == b)
            continue;
        workspace.adjacencyTemplate[a].push_back((static_cast<uint64_t>(b) << 32) | s);
        workspace.adjacencyTemplate[b].push_back((static_cast<uint64_t>(a) << 32) | s);
        workspace.staticBlockCount += 2;
    }

    LayOutStaticRows();
}

void DeforTarvic::LayOutStaticRows()
{
    // The implicit step's rows, laid out once from the template; each step adds its dynamic
    // springs after them.
    const uint32_t n = vertexCount;
    MatrixRows& rows = workspace.rows;
    // Running sums of the row lengths: rows of 2, 3 and 2 entries start at 0, 2 and 5, and the
    // last value, 7, is the total. Row v spans staticStarts[v] up to staticStarts[v + 1].
    rows.staticStarts.assign(static_cast<size_t>(n) + 1, 0u);
    for (uint32_t v = 0; v < n; ++v)
        rows.staticStarts[v + 1] = rows.staticStarts[v] + static_cast<uint32_t>(workspace.adjacencyTemplate[v].size());
    const uint32_t total = rows.staticStarts[n];
    rows.staticColumns.resize(total);
    rows.staticIndices.resize(total);
    rows.staticSides.assign(total, 0);
    rows.placeA.assign(elements.SpringCount(), MatrixRows::kNoPlace);
    rows.placeB.assign(elements.SpringCount(), MatrixRows::kNoPlace);
    for (uint32_t v = 0; v < n; ++v) {
        const std::vector<uint64_t>& entries = workspace.adjacencyTemplate[v];
        for (uint32_t k = 0; k < entries.size(); ++k) {
            const uint32_t slot = rows.staticStarts[v] + k;
            const auto column = static_cast<uint32_t>(entries[k] >> 32);
            const auto index = static_cast<uint32_t>(entries[k] & 0xffffffffu);
            rows.staticColumns[slot] = column;
            rows.staticIndices[slot] = index;
            // The low half of a diagonal entry is a vertex number, so it must not be used to look
            // up a spring; its side stays 0.
            if (column == v || index >= elements.SpringCount())
                continue;
            const DeforTarvicSpring& spring = elements.springs[index];
            // Side 1 means the row belongs to the spring's vertexA, side 2 to its vertexB. The
            // place kept is the offset within the row, not the slot in the whole array; a spring
            // without entries keeps kNoPlace.
            if (spring.vertexA == v && spring.vertexB == column) {
                rows.staticSides[slot] = 1;
                rows.placeA[index] = k;
            } else if (spring.vertexB == v && spring.vertexA == column) {
                rows.staticSides[slot] = 2;
                rows.placeB[index] = k;
            }
        }
    }
    // All starts equal, so every row begins with an empty dynamic part.
    rows.dynamicStarts.assign(static_cast<size_t>(n) + 1, 0u);
    rows.dynamicColumns.clear();
    rows.dynamicIndices.clear();
}

void DeforTarvic::SetThreadCount(int threadCount)
{
    // The count is the most threads a step may use; each step picks its own up to it.
    threading.Configure(threadCount, threading.CurrentPolicy());
    InteractiveMesh::SetThreadCount(threading.Requested());
    // The count is read back from the policy rather than taken from the argument, so the mesh, the
    // workspace and the colliders all get the same number.
    workspace.threads.count = threading.Requested();
    workspace.threads.team = workspace.threads.count;
    // The per-thread arrays of the stretch-only assembly are made by its first step: the other
    // modes never use them, and for every thread they would hold two blocks per spring.
    workspace.threads.forces = {};
    workspace.threads.blocksA = {};
    workspace.threads.blocksB = {};
    for (Mesh* collider : colliders) {
        if (collider != nullptr)
            collider->SetThreadCount(workspace.threads.count);
    }
}

void DeforTarvic::UseTeam(int team)
{
    // The inner max keeps the upper bound at 1 or more even while the count is still -1, as
    // std::clamp needs bounds in order. With a count of 8, a request for 12 gives 8 and one for 0
    // gives 1.
    workspace.threads.team = std::clamp(team, 1, std::max(workspace.threads.count, 1));
    teamSize = workspace.threads.team;
    threadsByWork = threading.VerticesPerThread() != 0;
    omp_set_num_threads(workspace.threads.team);
    LoopTeam().SetBusyThreads(workspace.threads.team);
    times.threads = workspace.threads.team;
}

void DeforTarvic::RebuildBroadPhase(bool /*force*/)
{
    // The searches' hierarchies are made again from where the cloth is now.
    ResetTrees();
}

// Marks the triangles of patterns that take part in a layer relation, then gathers those marks on
// their edges and vertices. A relation from 2 to 5 marks both patterns; a mapped triangle of
// pattern 3 gets -1.
void DeforTarvic::SetLayerGroups(const std::map<int, LayerRelation>& relations,
                                 const std::vector<uint32_t>& patternTriangleCounts,
                                 const std::map<std::pair<int, int>, uint32_t>& triangleMap)
{
    // The caller may pass the solver's own map, which then needs no copy.
    if (&relations != &elements.layerRelations)
        elements.layerRelations = relations;
    std::set<int> marked;
    for (const auto& [group, relation] : elements.layerRelations) {
        marked.insert(group);
        marked.insert(relation.otherGroup);
    }
    for (size_t p = 0; p < patternTriangleCounts.size(); ++p) {
        for (uint32_t j = 0; j < patternTriangleCounts[p]; ++j) {
            const auto found = triangleMap.find({static_cast<int>(p), static_cast<int>(j)});
            // Pattern triangles without a mesh triangle, or mapped past the end of the list, are
            // passed over.
            if (found == triangleMap.end() || found->second >= triangleInfo.size())
                continue;
            triangleInfo[found->second].layerGroup = marked.count(static_cast<int>(p)) ? static_cast<int>(p) : -1;
        }
    }
    // Emptied before the gathering below, or a second call would add to the groups of the first.
    for (InteractiveVertex& v : vertexInfo)
        v.layerGroups.clear();
    for (InteractiveEdge& e : edgeInfo)
        e.layerGroups.clear();
    for (uint32_t t = 0; t < triangleInfo.size(); ++t) {
        const int group = triangleInfo[t].layerGroup;
        if (group < 0)
            continue;
        // Each marked triangle adds its group once to its edges and corners, so a vertex shared by
        // four triangles of one group lists it four times.
        for (int k = 0; k < 3; ++k) {
            edgeInfo[triangleInfo[t].edges[k]].layerGroups.push_back(group);
            vertexInfo[triangleIndices[3 * t + k]].layerGroups.push_back(group);
        }
    }
}

// --- Helpers shared by the step phases ---

void AddAnisotropicBlock(Block3& block, const vec3& n, float along, float across)
{
    // Adds along * n n^T + across * (I - n n^T), for a unit n: one stiffness along n, another in
    // the plane across it. With n = (1, 0, 0), along = 5 and across = 2 the diagonal grows by 5,
    // 2, 2.
    const float d = along - across;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            block(r, c) += d * n[r] * n[c];
        block(r, r) += across;
    }
}

// Finds the tack's point on the path by blending two neighbouring entries, each placed on its own
// collider's surface. Returns false, with the point untouched, when either entry is missing or
// names no usable collider triangle.
bool DeforTarvic::TackPathPoint(const SolidTackSpring& spring, const SurfacePath& path, float offset, vec3& point) const
{
    const uint32_t i = spring.solidEnd.pathEntry;
    // Widened before adding one, so the largest 32-bit entry cannot wrap to 0 and pass; an empty
    // path fails here as well.
    if (static_cast<size_t>(i) + 1 >= path.size())
        return false;
    vec3 p[2];
    for (int k = 0; k < 2; ++k) {
        const SurfacePathPoint& entry = path[i + k];
        if (entry.collider >= colliders.size() || colliders[entry.collider] == nullptr ||
            entry.triangle >= colliders[entry.collider]->triangleCount)
            return false;
        colliders[entry.collider]->PointOnSurface(p[k], static_cast<int>(entry.triangle), entry.weights, offset);
    }
    point = p[0] + (p[1] - p[0]) * spring.solidEnd.pathFraction;
    return true;
}

// Makes room for the spring at index dynamicSpringCount, so it has to run before that spring is
// written. The array grows only when the count reaches a multiple of the chunk, and resizing may
// move it: references to springs do not survive the call.
void DeforTarvic::GrowDynamicSprings()
{
    constexpr uint32_t chunk = SolverWorkspace::kDynamicSpringChunk;
    if (workspace.dynamicSpringCount == 0 || workspace.dynamicSpringCount % chunk != 0)
        return;
    workspace.dynamicSprings.resize(static_cast<size_t>(workspace.dynamicSpringCount) + chunk);
}

void DeforTarvic::ComputeStepDisplacement()
{
    assert(workspace.stepDisplacement.size() >= vertexCount && previousPositions.size() >= vertexCount);
    for (uint32_t i = 0; i < vertexCount; ++i)
        workspace.stepDisplacement[i] = positions[i] - previousPositions[i];
}

// The inverse of ComputeStepDisplacement. Positions are overwritten from the start of the step, so
// a change made to them directly since the displacement was computed is lost.
void DeforTarvic::ApplyStepDisplacement()
{
    assert(workspace.stepDisplacement.size() >= vertexCount && previousPositions.size() >= vertexCount);
    for (uint32_t i = 0; i < vertexCount; ++i)
        positions[i] = previousPositions[i] + workspace.stepDisplacement[i];
}

void DeforTarvic::UpdateMaxSpeed()
{
    assert(previousPositions.size() >= vertexCount);
    // How far each vertex moved over the step, per time: the velocities alone would not tell, as
    // the collision responses and the edge guard move positions without matching their velocities
    // (a vertex held back in a fold keeps the solve's speed, one put back loses it), and a cloth
    // that no longer moves would then read as moving, or the other way round. The largest of the
    // largest of fixed runs of vertices.
    const float perTime = parameters.timeStep > 0.0f ? 1.0f / parameters.timeStep : 0.0f;
    constexpr int64_t kRun = 1024;
    // Rounded up so the last, shorter run counts: 2500 vertices make three runs, the last from
    // 2048 to 2499.
    const int64_t runs = (static_cast<int64_t>(vertexCount) + kRun - 1) / kRun;
    workspace.speedMaxima.assign(static_cast<size_t>(runs), 0.0f);
    float* fastest = workspace.speedMaxima.data();
    ParallelRange(
        runs,
        [&](int64_t first, int64_t last) {
            for (int64_t run = first; run < last; ++run) {
                // Kept in a register: the runs' maxima share a cache line between the threads.
                const int64_t end = std::min<int64_t>(vertexCount, (run + 1) * kRun);
                float most = 0.0f;
                for (int64_t i = run * kRun; i < end; ++i)
                    most = std::max(most, Length(positions[i] - previousPositions[i]));
                fastest[run] = most;
            }
        },
        1);
    // A cloth without vertices has no maximum to dereference and reads as speed 0, as does a time
    // step that is not positive.
    state.maxSpeed = runs > 0 ? perTime * *std::max_element(fastest, fastest + runs) : 0.0f;
}

// Constraints enter as mass: the stronger the hold, the larger the factor, so the same force moves
// the vertex less. A Stuck vertex of mass 0.002 weighs 2e10. Free and any code not listed keep the
// plain mass.
void DeforTarvic::ComputeWeightedMasses()
{
    assert(state.vertexMasses.size() >= vertexCount && state.constraintCodes.size() >= vertexCount &&
           workspace.weightedMasses.size() >= vertexCount);
    ParallelRange(static_cast<int64_t>(vertexCount), [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i) {
            double scale = 1.0;
            switch (state.constraintCodes[i]) {
            case ConstraintCode::Fixed:
                scale = 1e17;
                break;
            case ConstraintCode::Stuck:
                scale = 1e13;
                break;
            case ConstraintCode::Contact:
            case ConstraintCode::Line:
                scale = 1e9;
                break;
            default:
                break;
            }
            // Multiplied in double and rounded to float once, at the end.
            workspace.weightedMasses[i] = static_cast<float>(static_cast<double>(state.vertexMasses[i]) * scale);
        }
    });
}

} // namespace Velira
