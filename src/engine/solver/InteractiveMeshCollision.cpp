#include "engine/solver/InteractiveMesh.h"

#include "engine/solver/CollisionQueries.h"
#include "engine/solver/MovingTriangle.h"

#include <algorithm>

namespace Velira {

namespace ContinuousCollisionDetail {

constexpr double kRootTolerance = 1e-6;
constexpr double kSearchEnd = 1.00001;

// All six comparisons at once and one branch on their result: a search tests far more boxes than
// overlap, and a chain of branches mispredicts on most of them.
inline bool BoxesOverlap(const vec3& aLo, const vec3& aHi, const vec3& bLo, const vec3& bHi)
{
    return static_cast<bool>(static_cast<int>(aLo.x <= bHi.x) & static_cast<int>(bLo.x <= aHi.x) &
                             static_cast<int>(aLo.y <= bHi.y) & static_cast<int>(bLo.y <= aHi.y) &
                             static_cast<int>(aLo.z <= bHi.z) & static_cast<int>(bLo.z <= aHi.z));
}

// Calls visit(item) for every entry of every bucket the box's cells hash to.
template <class Visit>
inline void QueryGrid(const Voxel& grid, const vec3& lo, const vec3& hi, Visit visit)
{
    grid.ForEachCellBucket3D(lo, hi, [&](uint32_t bucket) {
        const uint32_t* items = grid.buckets[bucket].data();
        const uint32_t count = grid.counts[bucket];
        for (uint32_t n = 0; n < count; ++n)
            visit(items[n]);
    });
}

// Calls visit(item) for every entry above `above` of every bucket the box's cells hash to, in
// bucket order. A bucket holds its items in increasing order (the fills insert them so), so its
// entries up to `above` are skipped at once.
template <class Visit>
inline void QueryGridAbove(const Voxel& grid, const vec3& lo, const vec3& hi, uint32_t above, Visit visit)
{
    grid.ForEachCellBucket3D(lo, hi, [&](uint32_t bucket) {
        const uint32_t* items = grid.buckets[bucket].data();
        const uint32_t* end = items + grid.counts[bucket];
        for (const uint32_t* item = std::upper_bound(items, end, above); item != end; ++item)
            visit(*item);
    });
}

// The first phase of a search, as parts of a run's phases: parts(count) parts of kResetPart
// records each.
constexpr int64_t kResetPart = 1024;

inline int64_t ResetParts(int64_t count)
{
    return (count + kResetPart - 1) / kResetPart;
}

// body(i) for the records of reset part `part` of [0, count).
template <class Body>
inline void ForResetPart(int64_t part, int64_t count, Body body)
{
    const int64_t last = std::min(count, (part + 1) * kResetPart);
    for (int64_t i = part * kResetPart; i < last; ++i)
        body(i);
}

inline bool GridUsable(const Voxel& grid)
{
    return grid.bucketCount != 0 && grid.cellSize > 0.0f && grid.counts.size() == grid.bucketCount;
}

} // namespace ContinuousCollisionDetail

void InteractiveMesh::FindCollisions(ContinuousSearch kind)
{
    if (threadStamps.empty())
        InteractiveMesh::SetThreadCount(0);
    if (kind == ContinuousSearch::VertexTriangle)
        FindVertexTriangleCollisions();
    else
        FindEdgeEdgeCollisions();
}

void InteractiveMesh::FindVertexTriangleCollisions()
{
    namespace D = ContinuousCollisionDetail;
    if (vertexGrid.kind != Voxel::Points)
        return;

    const auto vertexTotal = static_cast<int64_t>(vertexInfo.size());
    const auto triangleTotal = static_cast<int64_t>(triangleInfo.size());
    const int64_t searched = D::GridUsable(vertexGrid) ? triangleTotal : 0;
    const int threadTotal = SearchTeam(std::max(searched, vertexTotal));
    const int64_t activeTriangles = activeTriangleCount;
    threadCandidates.resize(threadStamps.size());
    const auto activeVertices = static_cast<uint32_t>(std::max(activeVertexCount, 0));
    SolverTeam& team = LoopTeam();
    searchBoxes.resize(static_cast<size_t>(vertexTotal));
    SearchBox* boxes = searchBoxes.data();
    // Two phases of one run: the records, boxes and stamps made ready, then the search in runs of
    // triangles, each part going to whichever thread asks first; a thread's runs come to it in
    // increasing order, as its stamps require.
    const int64_t vertexParts = D::ResetParts(vertexTotal);
    const int64_t triangleParts = D::ResetParts(triangleTotal);
    const auto stampArrays = static_cast<int64_t>(threadStamps.size());
    float totals[2] = {};
    SolverPhases phases(totals, PhaseClaims(threadTotal, 2), threadTotal, 2);
    team.Run(threadTotal, [&](int thread) {
        std::vector<VertexTriangleCandidate>& candidates = threadCandidates[static_cast<size_t>(thread)];
        candidates.clear();
        SolverPhaseWalk walk(phases, thread);
        walk.Run(vertexParts + triangleParts + stampArrays, nullptr, [&](int64_t part) {
            if (part < vertexParts) {
                D::ForResetPart(part, vertexTotal, [&](int64_t i) {
                    InteractiveVertex& v = vertexInfo[i];
                    v.collision.time = kNoCollisionTime;
                    v.stamp = -1;
                    boxes[i].boxMin = v.boxMin;
                    boxes[i].boxMax = v.boxMax;
                });
            } else if (part < vertexParts + triangleParts) {
                D::ForResetPart(part - vertexParts, triangleTotal,
                                [&](int64_t i) { triangleInfo[i].collision.time = kNoCollisionTime; });
            } else {
                std::vector<int32_t>& array = threadStamps[static_cast<size_t>(part - vertexParts - triangleParts)];
                std::fill_n(array.begin(), std::min<size_t>(vertexCount, array.size()), -1);
            }
            return 0.0f;
        });

        int32_t* stamps = threadStamps[static_cast<size_t>(thread)].data();
        MovingTriangle moving;
        walk.Run((searched + kSearchChunk - 1) / kSearchChunk, nullptr, [&](int64_t part) {
            const int64_t partEnd = std::min<int64_t>(searched, (part + 1) * kSearchChunk);
            for (int64_t ti = part * kSearchChunk; ti < partEnd; ++ti) {
                const auto T = static_cast<uint32_t>(ti);
                const InteractiveTriangle& tri = triangleInfo[T];
                const uint32_t* c = triangleIndices.data() + 3 * T;
                const vec3 x0 = previousPositions[c[0]], x1 = previousPositions[c[1]], x2 = previousPositions[c[2]];
                const vec3 d0 = positions[c[0]] - x0, d1 = positions[c[1]] - x1, d2 = positions[c[2]] - x2;
                const bool triangleActive = ti < activeTriangles;
                D::QueryGrid(vertexGrid, tri.boxMin, tri.boxMax, [&](uint32_t V) {
                    if (!triangleActive && V >= activeVertices)
                        return;
                    // The box first: it holds on every visit of the pair or on none, so the pairs
                    // tested and their order are those of the stamps alone.
                    if (!D::BoxesOverlap(boxes[V].boxMin, boxes[V].boxMax, tri.boxMin, tri.boxMax))
                        return;
                    if (stamps[V] >= static_cast<int32_t>(T))
                        return;
                    stamps[V] = static_cast<int32_t>(T);
                    if (V == c[0] || V == c[1] || V == c[2])
                        return;
                    const vec3 p = previousPositions[V];
                    const vec3 dp = positions[V] - p;
                    SetVertexTriangleCubic(moving, x0, x1, x2, p, d0, d1, d2, dp, D::kRootTolerance);
                    float u = 0.0f, v = 0.0f, t = 0.0f;
                    if (!moving.FindContact(0.0, D::kSearchEnd, 0.0, u, v, t))
                        return;
                    vec3 n = Cross((x1 + d1 * t) - (x0 + d0 * t), (x2 + d2 * t) - (x0 + d0 * t));
                    Normalize3(n);
                    const vec3 r = dp - (d0 * (1.0f - u - v) + d1 * u + d2 * v);
                    bool kept = true;
                    if (Dot(r, n) > 0.0f) {
                        // Point the normal to the side the vertex came from.
                        n = -n;
                        kept = false;
                    }
                    candidates.push_back({T, V, 1.0f - u - v, u, v, t, n, kept});
                });
            }
            return 0.0f;
        });
    });

    // The hits are taken triangle by triangle, each triangle's by vertex: an earlier hit
    // displaces both partners' previous hits, so the order decides which of two chained
    // collisions wins, and it must not depend on the threads' timing or count, nor on the grid.
    std::vector<VertexTriangleCandidate>& all = threadCandidates[0];
    for (size_t k = 1; k < threadCandidates.size(); ++k) {
        all.insert(all.end(), threadCandidates[k].begin(), threadCandidates[k].end());
        threadCandidates[k].clear();
    }
    std::sort(all.begin(), all.end(), [](const VertexTriangleCandidate& a, const VertexTriangleCandidate& b) {
        return a.triangle < b.triangle || (a.triangle == b.triangle && a.vertex < b.vertex);
    });
    for (const VertexTriangleCandidate& hit : all) {
        TriangleVertexCollision& tc = triangleInfo[hit.triangle].collision;
        VertexTriangleCollision& vc = vertexInfo[hit.vertex].collision;
        if (!(hit.time < std::min(tc.time, vc.time)))
            continue;
        if (tc.time < kNoCollisionTime)
            vertexInfo[tc.vertex].collision.time = kNoCollisionTime;
        if (vc.time < kNoCollisionTime)
            triangleInfo[static_cast<uint32_t>(vc.triangle)].collision.time = kNoCollisionTime;
        vc.triangle = static_cast<int32_t>(hit.triangle);
        vc.time = hit.time;
        vc.normal = hit.normal;
        vc.ignore = false;
        vc.faceNormalKept = hit.faceNormalKept;
        tc.vertex = hit.vertex;
        tc.time = hit.time;
        tc.normal = -hit.normal;
        for (int k = 0; k < 3; ++k)
            vc.weights[k] = tc.weights[k] = hit.weights[k];
    }
    all.clear();
}

void InteractiveMesh::FindEdgeEdgeCollisions()
{
    namespace D = ContinuousCollisionDetail;
    if (edgeGrid.kind != Voxel::Edges)
        return;

    const auto edgeTotal = static_cast<int64_t>(edgeInfo.size());
    const int64_t searched = D::GridUsable(edgeGrid) ? edgeTotal : 0;
    const int threadTotal = SearchTeam(edgeTotal);
    const auto activeVertices = static_cast<uint32_t>(std::max(activeVertexCount, 0));
    SolverTeam& team = LoopTeam();
    searchBoxes.resize(static_cast<size_t>(edgeTotal));
    SearchBox* boxes = searchBoxes.data();
    // Two phases of one run, as in the vertex-triangle search.
    const int64_t edgeParts = D::ResetParts(edgeTotal);
    const auto stampArrays = static_cast<int64_t>(threadStamps.size());
    float totals[2] = {};
    SolverPhases phases(totals, PhaseClaims(threadTotal, 2), threadTotal, 2);
    team.Run(threadTotal, [&](int thread) {
        SolverPhaseWalk walk(phases, thread);
        walk.Run(edgeParts + stampArrays, nullptr, [&](int64_t part) {
            if (part < edgeParts) {
                D::ForResetPart(part, edgeTotal, [&](int64_t i) {
                    InteractiveEdge& e = edgeInfo[i];
                    e.collision.time = kNoCollisionTime;
                    e.stamp = -1;
                    boxes[i].boxMin = e.boxMin;
                    boxes[i].boxMax = e.boxMax;
                    boxes[i].vertices[0] = e.vertices[0];
                    boxes[i].vertices[1] = e.vertices[1];
                });
            } else {
                std::vector<int32_t>& array = threadStamps[static_cast<size_t>(part - edgeParts)];
                std::fill_n(array.begin(), std::min<size_t>(edgeCount, array.size()), -1);
            }
            return 0.0f;
        });

        int32_t* stamps = threadStamps[static_cast<size_t>(thread)].data();
        MovingEdge moving;
        walk.Run((searched + kSearchChunk - 1) / kSearchChunk, nullptr, [&](int64_t part) {
            const int64_t partEnd = std::min<int64_t>(searched, (part + 1) * kSearchChunk);
            for (int64_t ei = part * kSearchChunk; ei < partEnd; ++ei) {
                const auto E = static_cast<uint32_t>(ei);
                const InteractiveEdge& edge = edgeInfo[E];
                const uint32_t ea0 = edge.vertices[0], ea1 = edge.vertices[1];
                const bool edgeActive = ea0 < activeVertices && ea1 < activeVertices;
                const vec3 a0 = previousPositions[ea0], a1 = previousPositions[ea1];
                const vec3 da0 = positions[ea0] - a0, da1 = positions[ea1] - a1;
                D::QueryGridAbove(edgeGrid, edge.boxMin, edge.boxMax, E, [&](uint32_t F) {
                    // The box first: it holds on every visit of the pair or on none, so the pairs
                    // tested and their order are those of the stamps alone.
                    const SearchBox& other = boxes[F];
                    if (!D::BoxesOverlap(edge.boxMin, edge.boxMax, other.boxMin, other.boxMax))
                        return;
                    const uint32_t eb0 = other.vertices[0], eb1 = other.vertices[1];
                    if (!edgeActive && !(eb0 < activeVertices && eb1 < activeVertices))
                        return;
                    if (stamps[F] >= static_cast<int32_t>(E))
                        return;
                    stamps[F] = static_cast<int32_t>(E);
                    if (ea0 == eb0 || ea0 == eb1 || ea1 == eb0 || ea1 == eb1)
                        return;
                    const vec3 b0 = previousPositions[eb0], b1 = previousPositions[eb1];
                    const vec3 db0 = positions[eb0] - b0, db1 = positions[eb1] - b1;
                    SetEdgeEdgeCubic(moving, a0, a1, b0, b1, da0, da1, db0, db1, D::kRootTolerance);
                    float t = 0.0f;
                    if (!moving.FindRoot(0.0, D::kSearchEnd, t))
                        return;
                    const vec3 pa0 = a0 + da0 * t, pa1 = a1 + da1 * t;
                    const vec3 pb0 = b0 + db0 * t, pb1 = b1 + db1 * t;
                    // A pure function of the four points: evaluated before entering the critical section.
                    float parameters[2] = {0.0f, 0.0f};
                    if (!ClosestParametersOfSegments(pa0, pa1, pb0, pb1, parameters))
                        return;
                    const float s = parameters[0], w = parameters[1];
                    vec3 n = Cross(pa1 - pa0, pb1 - pb0);
                    Normalize3(n);
                    const vec3 r = (da0 * (1.0f - s) + da1 * s) - (db0 * (1.0f - w) + db1 * w);
                    if (Dot(r, n) > 0.0f)
                        n = -n;
                    // Only this thread writes the edge's record, and the vertices' times were
                    // settled by the vertex-triangle search before.
                    EdgeEdgeCollision& ec = edgeInfo[E].collision;
                    const float earliest =
                        std::min({ec.time, vertexInfo[ea0].collision.time, vertexInfo[ea1].collision.time});
                    if (earliest > t) {
                        ec.edge = F;
                        ec.parameters[0] = s;
                        ec.parameters[1] = w;
                        ec.time = t;
                        ec.normal = n;
                        ec.ignore = 0;
                    }
                });
            }
            return 0.0f;
        });
    });
}

} // namespace Velira
