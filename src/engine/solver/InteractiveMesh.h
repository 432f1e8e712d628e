#pragma once

#include <cstdio>

#include "engine/core/math/Vector.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/mesh/Voxel.h"
#include "engine/solver/BoxTree.h"
#include "engine/solver/CollisionRecords.h"
#include "engine/solver/InteractiveEdge.h"
#include "engine/solver/InteractiveTriangle.h"
#include "engine/solver/InteractiveVertex.h"
#include "engine/solver/SolverTeam.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Velira {

// A vertex-triangle hit of the continuous search before the hits are matched up.
struct VertexTriangleCandidate
{
    uint32_t triangle = 0;
    uint32_t vertex = 0;
    float weights[3] = {0.0f, 0.0f, 0.0f};
    float time = kNoCollisionTime;
    vec3 normal; // toward the side the vertex came from
    bool faceNormalKept = true;
};

// An edge-edge hit of the continuous search before the hits are matched up: edge `first` (the
// smaller index) meets edge `second` at `time`, at the fractions along them.
struct EdgeEdgeCandidate
{
    uint32_t first = 0;
    uint32_t second = 0;
    float parameters[2] = {0.0f, 0.0f};
    float time = kNoCollisionTime;
    vec3 normal;
};

// The proximity records one thread of the search found, each with the vertex or edge whose
// list it joins.
struct ThreadProximities
{
    std::vector<std::pair<uint32_t, VertexTriangleProximity>> vertexTriangle;
    std::vector<std::pair<uint32_t, EdgeEdgeProximity>> edgeEdge;
};

// The collision-capable triangle mesh: a Mesh with the positions at the start of the step, one
// record per vertex, edge and triangle, hierarchies of boxes over them for the cloth's own
// searches, hash grids for a body's and for the separate intersection pass, and one stamp array
// per thread for the searches over grids.
class InteractiveMesh : public Mesh, private VoxelFillTeam
{
public:
    InteractiveMesh();
    ~InteractiveMesh() override;

    InteractiveMesh(const InteractiveMesh&) = delete;
    InteractiveMesh& operator=(const InteractiveMesh&) = delete;

    // Sets up the mesh from the arrays and builds every collision record. Expects a freshly
    // constructed or cleared object.
    void Build(uint32_t vertexCount, const vec3* positions, uint32_t triangleCount, const uint32_t* indices,
               int threadCount);
    // (Re)builds every record from the current mesh.
    void BuildCollisionRecords(int threadCount);
    // Reads the mesh block of an old project file, builds the records and, for the versions that
    // stored it (23 to 25), the collision thicknesses. Returns false on a damaged block.
    bool ReadOldBlock(std::FILE* file, int fileVersion, int threadCount);
    // Frees the records and per-step arrays; with `withGrids` also the paths, the grids and the
    // searches' hierarchies.
    void ClearCollisionData(bool withGrids);

    void SetThreadCount(int threadCount) override;
    void ResetMovedFlag() override { movedFlag = 0; }
    void LatchMovedFlag() override { movedLatch = movedFlag; }
    // Frame at a vertex: its normal, the direction of its first edge made orthogonal to it, and
    // their cross product. The vertex must have an edge.
    void GetVertexFrame(int vertex, vec3& tangent, vec3& normal, vec3& bitangent) const override;
    void GetDisplacement(int index, vec3& out) const override;
    void ResetContacts() override;
    void ResetEdgeStamps();
    // The searches' hierarchies are made again, from the positions then, at their next use.
    void ResetTrees();

    // Thickness x 0.5 on the listed triangles and on their corners and edges.
    void SetTrianglesThickness(uint32_t count, const uint32_t* triangles, float thickness);
    void SetTriangleLayer(uint32_t triangle, int layer);
    void UpdateNormalsAroundVertex(uint32_t vertex);
    // What Mesh::ComputeNormals gives, bit for bit, on the threads of the parallel loops: every
    // vertex gathers its triangles' crosses in triangle order where the serial loop adds each
    // triangle's cross to its corners. Needs the collision records.
    void ComputeNormalsInParallel();
    virtual uint32_t GetVertexCount() const;
    // Stores the priority (level and time distance) of the vertex animation that moved the mesh in
    // this pass; owners also refresh what depends on the positions.
    virtual void OnAnimationApplied(int matchClass, float distance);
    // Vertex animations bind to the mesh and let go of it: while one is bound, it, not the mesh's
    // owner, moves the vertices. The last one to let go hands them back (OnVertexAnimationsReleased).
    void BindVertexAnimation() { ++vertexAnimated; }
    void ReleaseVertexAnimation();
    bool IsVertexAnimated() const { return vertexAnimated != 0; }
    // Expires with the mesh: an animation that outlives its target has nothing left to let go of.
    std::weak_ptr<const void> GetLifetime() const { return lifetime; }
    virtual void SetVertexLerp(uint32_t vertex, const vec3& a, const vec3& b, float t);
    uint32_t OtherEndOfVertexEdge(uint32_t vertex, uint32_t k) const;

    // Element boxes. "Swept" boxes cover the previous and the current position.
    void UpdateEdgeBoxes(float margin);
    void UpdateTriangleBoxes(float margin, float& meanSize);
    void UpdateSweptVertexBoxes(float margin);
    void UpdateSweptTriangleBoxes(float margin, float& meanSize);
    // The body search's boxes of the first `count` vertices (triangles), swept and grown by each
    // element's thickness, into bodyVertexBoxes (bodyTriangleBoxes), not into the records.
    void UpdateThickSweptVertexBoxes(uint32_t count, float margin);
    void UpdateThickSweptTriangleBoxes(uint32_t count, float margin);
    // Sizes the body search's boxes and names the corners each triangle owns; then the same as
    // above for vertex (triangle) i alone.
    void PrepareBodySearchBoxes();
    void UpdateThickSweptVertexBox(int64_t i, float margin);
    void UpdateThickSweptTriangleBox(int64_t i, float margin);

    // What the searches start from: the proximity search's boxes and hierarchy over the
    // triangles' thick boxes, and the continuous search's swept boxes of the vertices (with the
    // triangles) and of the edges (PrepareSelfSearch). Each refits its hierarchy, made once from
    // the positions then.
    void BuildProximityGrid();

    // Vertex-triangle and edge-edge pairs closer than their thicknesses, found in parallel.
    // `other` supplies the positions of the candidate edges in the edge-edge test.
    void FindProximities(const InteractiveMesh& other, bool vertexTriangle, bool edgeEdge, bool intersection);

    // The continuous-collision searches over the motion from the previous to the current
    // positions, the vertex-triangle one first; each after PrepareSelfSearch made its boxes.
    void FindSelfCollisions(bool vertexTriangle, bool edgeEdge);
    void PrepareSelfSearch(bool withVertices, bool withEdges);

    // Edges of this mesh piercing triangles: the separate pass over `other`'s triangles (the
    // records go into them), the paths the piercings form, and what the responses read of them.
    void BuildIntersectionGrid();
    void FindIntersections(InteractiveMesh& other);
    // Piercings between the owned edges of one triangle pair of the proximity search.
    void PierceTrianglePair(uint32_t a, uint32_t b);
    void PostProcessIntersections();
    // The triangles with piercing records, in triangle order, into intersectedTriangles: the
    // serial walks over the records read just those.
    void SelectIntersectedTriangles();
    void BuildIntersectionPaths();
    void TraceIntersectionPath(uint32_t startTriangle, uint32_t startIndex, uint32_t triangle, uint32_t index,
                               uint32_t next, IntersectionPath& first, IntersectionPath& second, int direction);
    void AddToPath(IntersectionPath& path, uint32_t triangle, uint32_t index);
    void SmoothPathDirections();
    void MarkEnclosedRegions();
    void DeactivateCrossingEdgeProximities();
    void MarkCollisionsInIntersections();
    // The piercing record of an edge of this mesh through a triangle of `triangleMesh`.
    bool MakePiercingRecord(const InteractiveMesh& triangleMesh, uint32_t edge, uint32_t triangle,
                            bool inProximitySearch, TriangleEdgeIntersection& record) const;

    // Whether a direction leaving an edge stays clear of lying flat over one of its faces.
    bool IsEdgeDirectionClear(uint32_t edge, const vec3& direction) const;

    std::vector<vec3> previousPositions;
    std::vector<vec3> velocities;
    std::vector<vec3> previousFaceNormals;
    std::vector<InteractiveVertex> vertexInfo;
    uint32_t edgeCount = 0;
    std::vector<InteractiveEdge> edgeInfo;
    std::vector<InteractiveTriangle> triangleInfo;
    // The collision thickness of every vertex, edge and triangle (half the pattern's thickness),
    // by element, beside the records rather than in them: the searches read it for every element
    // every step, and the records are two or three cache lines each. Made with the records, at
    // kDefaultThickness; this is the only copy, so a value written here counts at the next search.
    std::vector<float> vertexThickness;
    std::vector<float> edgeThickness;
    std::vector<float> triangleThickness;
    static constexpr float kDefaultThickness = 1.5f;
    // The body search's boxes by vertex and by triangle (UpdateThickSwept...Box), the search's
    // own arrays as the self searches have theirs: a body reads them for every cloth triangle.
    // The triangles' owned corners are named again whenever the ownership may have changed
    // (ResetTrees).
    std::vector<BodySearchBox> bodyVertexBoxes;
    std::vector<BodySearchBox> bodyTriangleBoxes;
    uint8_t movedFlag = 0;
    uint8_t movedLatch = 0;
    // Set once the cloth's broad phase has been rebuilt fully for a series of steps; cleared when
    // the simulated patterns change so that the next series rebuilds it again.
    bool stepPrepared = false;
    std::vector<IntersectionPath> intersectionPaths;
    std::vector<uint32_t> intersectedTriangles;
    // The triangles given piercing records since their lists were last emptied, in no order and
    // maybe more than once: the searches that make the records name each triangle they give one,
    // and so must any other writer. Every other triangle's list is empty: the proximity search
    // empties and sorts, and SelectIntersectedTriangles selects, just these.
    std::vector<uint32_t> piercedTriangles;
    std::vector<uint8_t> selectionMarks;   // scratch of SelectIntersectedTriangles
    std::vector<uint32_t> selectionPlaces; // scratch of the parallel selections: each part's place
    std::vector<vec3> triangleCrosses;     // scratch of ComputeNormalsInParallel
    Voxel intersectionGrid;
    Voxel vertexGrid; // a body's grid of its triangles (SkinMesh)
    std::vector<std::vector<int32_t>> threadStamps;
    std::vector<std::vector<VertexTriangleCandidate>> threadCandidates; // per thread, of the continuous search
    std::vector<std::vector<EdgeEdgeCandidate>> threadEdgeCandidates;   // per thread, of the continuous search
    // The continuous search: a hierarchy over the triangles' swept boxes, and by element the boxes
    // the search tests and what each triangle owns (each vertex and edge belongs to one triangle,
    // whose box holds its own), side by side for the search: the records are several cache lines
    // each. The vertices of no triangle are searched apart, in a hierarchy of their own.
    struct SearchBox
    {
        vec3 lo;
        vec3 hi;
        float thickness = 0.0f; // the element's (proximity search)
    };
    struct EdgeSearchBox
    {
        vec3 lo;
        vec3 hi;
        uint32_t ends[2] = {0, 0};
        float thickness = 0.0f; // the edge's (proximity search)
        uint8_t shortEdge = 0;  // too short to have a direction: never the later edge of a pair
    };
    struct OwnedElements
    {
        uint32_t vertices[3] = {0, 0, 0};
        uint32_t edges[3] = {0, 0, 0};
        uint8_t vertexCount = 0;
        uint8_t edgeCount = 0;
    };
    BoxTree sweptTriangleTree;
    BoxTree orphanTree;
    std::vector<uint32_t> orphanVertices;
    std::vector<OwnedElements> ownedElements;
    std::vector<SearchBox> triangleSearchBoxes;
    std::vector<SearchBox> vertexSearchBoxes;
    std::vector<EdgeSearchBox> edgeSearchBoxes;
    bool sweptTrianglesFresh = false;  // refitted since the last search
    bool vertexBoxesFresh = false;     // the vertices' boxes made since the last search
    bool sweptTrianglesUsable = false; // their boxes are numbers
    bool edgeBoxesBuilt = false;       // set by the first PrepareSelfSearch with edges
    bool edgeBoxesUsable = false;
    // The vertices, triangles and edges whose collision time was set since their kind's records
    // were last made ready, in no order and maybe more than once: the continuous search's matching
    // names each record it gives a time, and so must any other writer of one. Every other record
    // has none: the search makes ready, and the responses select, just these.
    std::vector<uint32_t> timedVertices;
    std::vector<uint32_t> timedTriangles;
    std::vector<uint32_t> timedEdges;
    bool edgeStampsSet = false; // the edges' stamps hold a separate intersection pass's marks
    // The proximity search: a hierarchy over the triangles' boxes grown by their thickness, and
    // by element the boxes it tests, as the continuous search's.
    BoxTree proximityTree;
    std::vector<SearchBox> proximityTriangleBoxes;
    std::vector<SearchBox> proximityVertexBoxes;
    std::vector<EdgeSearchBox> proximityEdgeBoxes;
    std::vector<double> proximitySizeSums; // per part of a refit, the triangles' box sizes
    bool proximityTreeBuilt = false;
    bool proximityTreeUsable = false;
    std::vector<ThreadProximities> threadProximities; // per thread, of the proximity search
    std::vector<uint32_t> phaseClaims;                // the claim counters of a run's SolverPhases
    // Room for the claim counters of `phases` phases on `threads` threads.
    uint32_t* PhaseClaims(int threads, int phases)
    {
        const size_t size = static_cast<size_t>(std::max(threads, 1)) * static_cast<size_t>(std::max(phases, 0));
        if (phaseClaims.size() < size)
            phaseClaims.resize(size);
        return phaseClaims.data();
    }
    int threadStampCount = -1;
    int teamSize = 0; // threads of the searches; 0: one per stamp array
    SolverTeamSlot loopTeam;
    int animationMatchClass = 0;
    float animationMatchDistance = std::numeric_limits<float>::max();
    // How many vertex animations are bound to the mesh (BindVertexAnimation).
    int32_t vertexAnimated = 0;
    int activeVertexCount = 0;
    int activeTriangleCount = 0;

    // The searches over grids hand out their elements in runs of this many, in element order:
    // neighbouring elements meet the same grid buckets and vertices, which then stay in the
    // thread's cache, and a thread's elements still come in increasing order, as its stamps
    // require.
    static constexpr int kSearchChunk = 64;

    // The least items a thread of a parallel loop takes. Waking a thread, and waiting for it at
    // the end, costs some microseconds: a loop over a small cloth's vertices is done sooner on
    // the threads its work fills than on the whole team. Loops and searches give every thread at
    // least this many of their items; their results do not depend on the count.
    static constexpr int64_t kLoopItemsPerThread = 256;
    static constexpr int64_t kSearchItemsPerThread = 2 * kSearchChunk;
    // Slots per thread of the phase that plans a search's units (RunPartsThenPlan).
    static constexpr int kPlanSlotsPerThread = 4;
    // Threads for `items` items of which a thread takes at least `perThread`: one at least, at
    // most `most`; `most` when threadsByWork is off.
    int ThreadsForWork(int64_t items, int64_t perThread, int most) const
    {
        const int64_t byWork = threadsByWork && perThread > 0 ? (items + perThread - 1) / perThread : most;
        return static_cast<int>(std::clamp<int64_t>(byWork, 1, std::max(most, 1)));
    }
    // Whether loops and searches take no more threads than their work fills (off: the whole team,
    // as tests that must see a small mesh's loops run on several threads set it).
    bool threadsByWork = true;

    // body(first, last) over contiguous shares of [0, count), one per thread the work fills (at
    // least `perThread` items each, up to the team), on threads that do not spin while they wait;
    // returns when all are done. Not inside another.
    template <class Body>
    void ParallelRange(int64_t count, Body&& body, int64_t perThread = kLoopItemsPerThread)
    {
        if (count <= 0)
            return;
        const int threads = ThreadsForWork(count, perThread, ParallelThreads());
        if (threads <= 1) {
            body(int64_t{0}, count);
            return;
        }
        const int shareCount = LoopSlots(count, threads);
        loopTeam.Get().Run(threads, shareCount, [&](int slot) {
            int64_t first = 0;
            int64_t last = 0;
            SolverTeam::Share(slot, shareCount, count, first, last);
            body(first, last);
        });
    }
    // Shares of a loop of `count` items on `threads` threads: some for each thread, so that a
    // thread whose core another program takes does fewer, but none of fewer than kLeastSlotItems.
    static int LoopSlots(int64_t count, int threads)
    {
        return static_cast<int>(std::clamp<int64_t>(count / kLeastSlotItems, threads, kSlotsPerThread * threads));
    }
    static constexpr int kSlotsPerThread = 4;
    static constexpr int64_t kLeastSlotItems = 64;
    // Threads of the parallel loops: the team size, or one per stamp array before there is one.
    int ParallelThreads() const { return teamSize > 0 ? teamSize : std::max(threadStampCount, 1); }
    // The threads of the parallel loops and of the solve.
    SolverTeam& LoopTeam() { return loopTeam.Get(); }

    // Threads of a search: the team size, at most one per stamp array.
    int SearchTeam() const
    {
        const int arrays = static_cast<int>(threadStamps.size());
        return teamSize > 0 && teamSize < arrays ? teamSize : arrays;
    }
    // Threads of a search over `items` elements: at least kSearchItemsPerThread each.
    int SearchTeam(int64_t items) const { return ThreadsForWork(items, kSearchItemsPerThread, SearchTeam()); }

protected:
    // The last vertex animation let go of the mesh: its owner moves the vertices again.
    virtual void OnVertexAnimationsReleased() {}
    // Resets the members to their constructed values without freeing the grids' storage.
    void ResetCollisionMembers();
    // Empties the elements' records and motion, and the lists of those the searches gave records.
    void ClearElementRecords();

    // The cell size of a grid over the records' boxes, whose mean size (a third of the summed
    // sides) is mean: twice the mean, but never more than four times the median size. A mean
    // follows one huge element (a far-out vertex, a cloth that blew up) until every other element
    // falls into one cell and each search over the grid meets all of them; the median follows the
    // bulk. A mean that is no number stays what it is (the grid is then left unused).
    template <class Record>
    static float GridCellSize(const std::vector<Record>& records, float mean)
    {
        if (records.empty())
            return 2.0f * mean;
        std::vector<float> sizes(records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            const vec3& lo = records[i].boxMin;
            const vec3& hi = records[i].boxMax;
            const float size = ((hi.x - lo.x) + (hi.y - lo.y) + (hi.z - lo.z)) / 3.0f;
            sizes[i] = std::isfinite(size) ? size : std::numeric_limits<float>::max();
        }
        const auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
        std::nth_element(sizes.begin(), middle, sizes.end());
        const float cap = 2.0f * *middle;
        return 2.0f * (mean > cap ? cap : mean);
    }

    // Refits `tree` to boxOf(element, lo, hi) on the loop team, made first over the `count`
    // elements when it was made for others (centreOf(element) gives where each lies).
    template <class CentreOf, class BoxOf>
    void RefitTree(BoxTree& tree, uint32_t count, CentreOf centreOf, BoxOf boxOf);
    // Two phases of one run on the loop team, as many threads as `items` items fill: part(k) for
    // every k below `parts`, then top() on one thread.
    template <class Part, class Top>
    void RunPartsThenTop(int64_t items, int64_t parts, Part part, Top top);
    // The same with a third phase: plan(tree, other) the units `tree`'s plan has after top()
    // (which plans the top levels), each on any thread, then the plan joined.
    template <class Part, class Top>
    void RunPartsThenPlan(int64_t items, int64_t parts, Part part, Top top, BoxTree& tree, const BoxTree& other);
    // For the triangles a and b of a search, whose boxes overlap: visitVertex(triangle, vertex)
    // for each vertex one owns whose box overlaps the other's box, visitEdges(edge, edge) for each
    // pair of edges they own whose boxes overlap. Without vertex or edge boxes, no such calls.
    template <class VisitVertex, class VisitEdges>
    void VisitOwnedPairs(uint32_t a, uint32_t b, const SearchBox* triangleBoxes, const SearchBox* vertexBoxes,
                         const EdgeSearchBox* edgeBoxes, VisitVertex visitVertex, VisitEdges visitEdges) const;

    // The grids fill on the threads of the parallel loops.
    int FillThreads() override { return ParallelThreads(); }
    void RunFillPhases(int threads, int phases, const int* parts, const std::function<void(int, int)>& part) override;
    // The grid, lent the loop team for its fills.
    Voxel& FillingGrid(Voxel& grid)
    {
        grid.fillTeam = this;
        return grid;
    }

private:
    std::shared_ptr<const char> lifetime = std::make_shared<const char>('\0');
    // What each triangle owns and the hierarchy of the vertices of no triangle, when the mesh
    // changed; the swept triangles' hierarchy with them.
    void EnsureOwnedElements();
    // Triangle i's box over the step, its corners' previous and current positions, grown by grow.
    void SweepTriangleBox(int64_t i, float grow, vec3& lo, vec3& hi) const;
    void EnsureSweptTriangleTree();
    // Made over the triangles' centres now.
    void BuildTriangleTree(BoxTree& tree) const;
    // The hits of FindSelfCollisions matched up, in an order of their own.
    void MatchVertexTriangleCandidates();
    void MatchEdgeEdgeCandidates();
    void BuildEdges();
    void BuildAdjacency();
    void AssignOwners();
    // The vertex-triangle, edge-edge and piercing tests of the owned elements of a triangle pair
    // whose boxes overlap.
    void TestTrianglePair(const InteractiveMesh& other, uint32_t a, uint32_t b, bool vertexTriangle, bool edgeEdge,
                          bool intersection, ThreadProximities& found);
    void TestVertexTriangle(uint32_t vertex, uint32_t triangle, ThreadProximities& found);
    void TestEdgeEdge(const InteractiveMesh& other, uint32_t ea, uint32_t eb, ThreadProximities& found);
};

namespace InteractiveMeshDetail {

// The two phases of RunPartsThenTop, walked by one thread.
template <class Part, class Top>
void WalkPartsThenTop(SolverPhaseWalk& walk, int64_t parts, Part& part, Top& top)
{
    walk.RunShares(parts, nullptr, [&](int64_t k) {
        part(k);
        return 0.0f;
    });
    walk.Run(1, nullptr, [&](int64_t) {
        top();
        return 0.0f;
    });
}

} // namespace InteractiveMeshDetail

template <class Part, class Top>
void InteractiveMesh::RunPartsThenTop(int64_t items, int64_t parts, Part part, Top top)
{
    const int threads = ThreadsForWork(items, kLoopItemsPerThread, ParallelThreads());
    float totals[2] = {};
    SolverPhases phases(totals, PhaseClaims(threads, 2), threads, 2);
    LoopTeam().Run(threads, [&](int thread) {
        SolverPhaseWalk walk(phases, thread);
        InteractiveMeshDetail::WalkPartsThenTop(walk, parts, part, top);
    });
}

template <class Part, class Top>
void InteractiveMesh::RunPartsThenPlan(int64_t items, int64_t parts, Part part, Top top, BoxTree& tree,
                                       const BoxTree& other)
{
    const int threads = ThreadsForWork(items, kLoopItemsPerThread, ParallelThreads());
    // The units are known once top() is done, after every thread has named its phases' part
    // counts: the third phase has a fixed number of slots, each planning a run of the units.
    const int64_t planSlots = threads > 1 ? kPlanSlotsPerThread * threads : 1;
    float totals[3] = {};
    SolverPhases phases(totals, PhaseClaims(threads, 3), threads, 3);
    LoopTeam().Run(threads, [&](int thread) {
        SolverPhaseWalk walk(phases, thread);
        InteractiveMeshDetail::WalkPartsThenTop(walk, parts, part, top);
        walk.Run(planSlots, nullptr, [&](int64_t slot) {
            int64_t first = 0;
            int64_t last = 0;
            SolverTeam::Share(static_cast<int>(slot), static_cast<int>(planSlots), tree.PlanUnits(), first, last);
            for (int64_t unit = first; unit < last; ++unit)
                tree.PlanUnit(static_cast<uint32_t>(unit), other);
            return 0.0f;
        });
    });
    tree.FinishPlan();
}

template <class CentreOf, class BoxOf>
void InteractiveMesh::RefitTree(BoxTree& tree, uint32_t count, CentreOf centreOf, BoxOf boxOf)
{
    if (tree.ElementCount() != count) {
        std::vector<vec3> centres(count);
        for (uint32_t i = 0; i < count; ++i)
            centres[i] = centreOf(i);
        tree.Build(count, centres.data());
    }
    if (tree.RefitParts() == 0)
        return;
    RunPartsThenTop(
        count, tree.RefitParts(), [&](int64_t part) { tree.RefitPart(static_cast<uint32_t>(part), boxOf); },
        [&] { tree.RefitTop(); });
}

template <class VisitVertex, class VisitEdges>
void InteractiveMesh::VisitOwnedPairs(uint32_t a, uint32_t b, const SearchBox* triangleBoxes,
                                      const SearchBox* vertexBoxes, const EdgeSearchBox* edgeBoxes,
                                      VisitVertex visitVertex, VisitEdges visitEdges) const
{
    const OwnedElements& oa = ownedElements[a];
    const OwnedElements& ob = ownedElements[b];
    if (vertexBoxes != nullptr) {
        const SearchBox& boxA = triangleBoxes[a];
        const SearchBox& boxB = triangleBoxes[b];
        for (uint32_t k = 0; k < oa.vertexCount; ++k) {
            const SearchBox& box = vertexBoxes[oa.vertices[k]];
            if (BoxTree::Overlap(box.lo, box.hi, boxB.lo, boxB.hi))
                visitVertex(b, oa.vertices[k]);
        }
        for (uint32_t k = 0; k < ob.vertexCount; ++k) {
            const SearchBox& box = vertexBoxes[ob.vertices[k]];
            if (BoxTree::Overlap(box.lo, box.hi, boxA.lo, boxA.hi))
                visitVertex(a, ob.vertices[k]);
        }
    }
    if (edgeBoxes != nullptr) {
        for (uint32_t j = 0; j < oa.edgeCount; ++j) {
            const EdgeSearchBox& boxE = edgeBoxes[oa.edges[j]];
            for (uint32_t k = 0; k < ob.edgeCount; ++k) {
                const EdgeSearchBox& boxF = edgeBoxes[ob.edges[k]];
                if (BoxTree::Overlap(boxE.lo, boxE.hi, boxF.lo, boxF.hi))
                    visitEdges(oa.edges[j], ob.edges[k]);
            }
        }
    }
}

// value = wanted, written only when it differs: a record that keeps its value is not made dirty
// in the writer's cache. (A NaN is always written.)
template <class T>
inline void SetIfOther(T& value, T wanted)
{
    if (!(value == wanted))
        value = wanted;
}

// The list emptied, written only when it holds something.
template <class List>
inline void ClearIfAny(List& list)
{
    if (!list.empty())
        list.clear();
}

// Closest points of two segments A (a0..a1) and B (b0..b1) when both lie inside their
// segments; false for near-parallel or short segments. `parameters` are fractions along A and
// B, `direction` points from B's closest point toward A's.
bool ClosestPointsOfSegments(const vec3& a0, const vec3& a1, const vec3& b0, const vec3& b1, float parameters[2],
                             vec3& direction, float& distance);

} // namespace Velira
