#include "engine/solver/InteractiveMesh.h"

#include "engine/solver/CollisionQueries.h"
#include "engine/solver/MovingTriangle.h"

#include <algorithm>

namespace Velira {

namespace ContinuousCollisionDetail {

constexpr double kRootTolerance = 1e-6;
constexpr double kSearchEnd = 1.00001;

// The first phase of a search, as parts of a run's phases: parts(count) parts of kResetPart
// records each.
constexpr int64_t kResetPart = 256;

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

// Whether two moving segments stay apart, along the line between their midpoints at the start,
// by more than the continuous test's own error over the whole search interval: then no
// coplanarity root can give closest points inside both (at a root the lines nearly meet, and
// points of the two segments are never that close), and the cubic and its root search are
// skipped. Most pairs a cloth's search meets are neighbours lying in one plane, whose cubics are
// near zero all along the step and have roots everywhere. The margin, a tenth of a millimetre
// and a twentieth of the pair's size and motion, is many times the error of the closest points
// even for the near-parallel segments the test still takes. Boxes that are no numbers are never
// apart.
inline bool SegmentsStayApart(const vec3& a0, const vec3& a1, const vec3& da0, const vec3& da1, const vec3& b0,
                              const vec3& b1, const vec3& db0, const vec3& db1)
{
    const vec3 u = (a0 + a1) - (b0 + b1);
    const float gap = std::min(Dot(u, a0), Dot(u, a1)) - std::max(Dot(u, b0), Dot(u, b1));
    const float approach = std::min(Dot(u, da0), Dot(u, da1)) - std::max(Dot(u, db0), Dot(u, db1));
    const float least = gap + static_cast<float>(kSearchEnd) * std::min(approach, 0.0f);
    const float size =
        Length(a1 - a0) + Length(da1 - da0) + Length(b1 - b0) + Length(db1 - db0) + Length(b0 - a0) + Length(db0 - da0);
    return least > (0.1f + 0.05f * size) * Length(u);
}

// The same for a moving point and triangle, along the line from the triangle's centre to the
// point at the start: where the point stays that far outside, its projection at a coplanarity
// root never falls inside the triangle.
inline bool PointStaysApart(const vec3& p, const vec3& dp, const vec3& x0, const vec3& x1, const vec3& x2,
                            const vec3& d0, const vec3& d1, const vec3& d2)
{
    const vec3 u = p * 3.0f - (x0 + x1 + x2);
    const float gap = Dot(u, p) - std::max({Dot(u, x0), Dot(u, x1), Dot(u, x2)});
    const float approach = Dot(u, dp) - std::max({Dot(u, d0), Dot(u, d1), Dot(u, d2)});
    const float least = gap + static_cast<float>(kSearchEnd) * std::min(approach, 0.0f);
    const float size =
        Length(x1 - x0) + Length(x2 - x0) + Length(d1 - d0) + Length(d2 - d0) + Length(p - x0) + Length(dp - d0);
    return least > (0.1f + 0.05f * size) * Length(u);
}

// The lists the threads filled, gathered into the first and put in order; the others emptied.
template <class Candidate, class Less>
std::vector<Candidate>& GatherInOrder(std::vector<std::vector<Candidate>>& lists, Less less)
{
    std::vector<Candidate>& all = lists[0];
    for (size_t k = 1; k < lists.size(); ++k) {
        all.insert(all.end(), lists[k].begin(), lists[k].end());
        lists[k].clear();
    }
    std::sort(all.begin(), all.end(), less);
    return all;
}

} // namespace ContinuousCollisionDetail

void InteractiveMesh::FindSelfCollisions(bool vertexTriangle, bool edgeEdge)
{
    namespace D = ContinuousCollisionDetail;
    if (threadStamps.empty())
        InteractiveMesh::SetThreadCount(0);
    // The edge search only once its boxes were made, as the vertex search always.
    edgeEdge = edgeEdge && edgeBoxesBuilt;
    if (!vertexTriangle && !edgeEdge)
        return;
    const auto vertexTotal = static_cast<int64_t>(vertexInfo.size());
    const auto edgeTotal = static_cast<int64_t>(edgeInfo.size());
    const auto triangleTotal = static_cast<int64_t>(triangleInfo.size());
    const bool treeReady = sweptTrianglesFresh && sweptTriangleTree.ElementCount() == triangleTotal;
    const bool searchVertices = vertexTriangle && treeReady && sweptTrianglesUsable && vertexBoxesFresh;
    const bool searchEdges = edgeEdge && treeReady && edgeBoxesUsable && edgeSearchBoxes.size() == edgeInfo.size();
    sweptTrianglesFresh = false;
    vertexBoxesFresh = false;
    const int64_t pairTasks = searchVertices || searchEdges ? sweptTriangleTree.SearchTasks() : 0;
    const int64_t orphanTasks = searchVertices ? orphanTree.SearchTasks() : 0;
    const int threadTotal = SearchTeam(std::max({triangleTotal, vertexTotal, edgeTotal}));
    threadCandidates.resize(std::max(threadCandidates.size(), static_cast<size_t>(threadTotal)));
    threadEdgeCandidates.resize(std::max(threadEdgeCandidates.size(), static_cast<size_t>(threadTotal)));
    const auto activeTriangles = static_cast<uint32_t>(std::max(activeTriangleCount, 0));
    const auto activeVertices = static_cast<uint32_t>(std::max(activeVertexCount, 0));

    // The records made ready: few hold a collision time, and the matching named those that may.
    // The vertices' stamps are no search's, and the edges' only a separate intersection pass's.
    const auto untime = [](std::vector<uint32_t>& timed, auto& records) {
        for (const uint32_t i : timed) {
            if (i < records.size())
                records[i].collision.time = kNoCollisionTime;
        }
        timed.clear();
    };
    if (vertexTriangle) {
        untime(timedVertices, vertexInfo);
        untime(timedTriangles, triangleInfo);
    }
    if (edgeEdge)
        untime(timedEdges, edgeInfo);
    const int64_t edgeParts = edgeEdge && edgeStampsSet ? D::ResetParts(edgeTotal) : 0;
    if (edgeEdge)
        edgeStampsSet = false;

    // Two phases of one run: the edges' stamps reset where a separate pass set them, then the
    // search in the tree's tasks, each thread taking its own share of them first and then what is
    // left of the others'.
    float totals[2] = {};
    SolverPhases phases(totals, PhaseClaims(threadTotal, 2), threadTotal, 2);
    LoopTeam().Run(threadTotal, [&](int thread) {
        std::vector<VertexTriangleCandidate>& candidates = threadCandidates[static_cast<size_t>(thread)];
        std::vector<EdgeEdgeCandidate>& hits = threadEdgeCandidates[static_cast<size_t>(thread)];
        candidates.clear();
        hits.clear();
        SolverPhaseWalk walk(phases, thread);
        walk.RunShares(edgeParts, nullptr, [&](int64_t part) {
            // Written only where something changes: a record left alone stays in the caches of
            // the threads that read it.
            D::ForResetPart(part, edgeTotal, [&](int64_t i) { SetIfOther(edgeInfo[i].stamp, -1); });
            return 0.0f;
        });

        MovingTriangle moving;
        // Vertex V against triangle T, their boxes overlapping.
        const auto testVertex = [&](uint32_t T, uint32_t V) {
            if (T >= activeTriangles && V >= activeVertices)
                return;
            const uint32_t* c = triangleIndices.data() + 3 * T;
            if (V == c[0] || V == c[1] || V == c[2])
                return;
            const vec3 x0 = previousPositions[c[0]], x1 = previousPositions[c[1]], x2 = previousPositions[c[2]];
            const vec3 d0 = positions[c[0]] - x0, d1 = positions[c[1]] - x1, d2 = positions[c[2]] - x2;
            const vec3 p = previousPositions[V];
            const vec3 dp = positions[V] - p;
            if (D::PointStaysApart(p, dp, x0, x1, x2, d0, d1, d2))
                return;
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
            candidates.push_back({T, V, {1.0f - u - v, u, v}, t, n, kept});
        };
        // Edges E < F, their boxes overlapping.
        const auto testEdges = [&](uint32_t E, uint32_t F) {
            // An edge without a direction is never the later of a pair.
            if (edgeSearchBoxes[F].shortEdge != 0)
                return;
            const uint32_t ea0 = edgeSearchBoxes[E].ends[0], ea1 = edgeSearchBoxes[E].ends[1];
            const uint32_t eb0 = edgeSearchBoxes[F].ends[0], eb1 = edgeSearchBoxes[F].ends[1];
            const bool edgeActive = ea0 < activeVertices && ea1 < activeVertices;
            if (!edgeActive && !(eb0 < activeVertices && eb1 < activeVertices))
                return;
            if (ea0 == eb0 || ea0 == eb1 || ea1 == eb0 || ea1 == eb1)
                return;
            const vec3 a0 = previousPositions[ea0], a1 = previousPositions[ea1];
            const vec3 da0 = positions[ea0] - a0, da1 = positions[ea1] - a1;
            const vec3 b0 = previousPositions[eb0], b1 = previousPositions[eb1];
            const vec3 db0 = positions[eb0] - b0, db1 = positions[eb1] - b1;
            if (D::SegmentsStayApart(a0, a1, da0, da1, b0, b1, db0, db1))
                return;
            SetEdgeEdgeCubic(moving, a0, a1, b0, b1, da0, da1, db0, db1, D::kRootTolerance);
            float t = 0.0f;
            if (!moving.FindRoot(0.0, D::kSearchEnd, t))
                return;
            const vec3 pa0 = a0 + da0 * t, pa1 = a1 + da1 * t;
            const vec3 pb0 = b0 + db0 * t, pb1 = b1 + db1 * t;
            float parameters[2] = {0.0f, 0.0f};
            if (!ClosestParametersOfSegments(pa0, pa1, pb0, pb1, parameters))
                return;
            const float s = parameters[0], w = parameters[1];
            vec3 n = Cross(pa1 - pa0, pb1 - pb0);
            Normalize3(n);
            const vec3 r = (da0 * (1.0f - s) + da1 * s) - (db0 * (1.0f - w) + db1 * w);
            if (Dot(r, n) > 0.0f)
                n = -n;
            hits.push_back({E, F, {s, w}, t, n});
        };
        // Every vertex and edge belongs to one triangle, whose box holds theirs: the pairs of
        // vertices and triangles and of edges whose boxes overlap are those of the triangle pairs
        // whose boxes do, each met once. The vertices of no triangle are searched apart. A thread
        // starts on its own share of the tasks, near the parts whose boxes it made.
        walk.RunShares(pairTasks + orphanTasks, nullptr, [&](int64_t task) {
            if (task >= pairTasks) {
                orphanTree.RunTask(sweptTriangleTree, static_cast<uint32_t>(task - pairTasks),
                                   [&](uint32_t k, uint32_t T) { testVertex(T, orphanVertices[k]); });
                return 0.0f;
            }
            sweptTriangleTree.RunSelfTask(static_cast<uint32_t>(task), [&](uint32_t A, uint32_t B) {
                VisitOwnedPairs(A, B, triangleSearchBoxes.data(), searchVertices ? vertexSearchBoxes.data() : nullptr,
                                searchEdges ? edgeSearchBoxes.data() : nullptr, testVertex,
                                [&](uint32_t e, uint32_t f) { testEdges(std::min(e, f), std::max(e, f)); });
            });
            return 0.0f;
        });
    });

    if (vertexTriangle)
        MatchVertexTriangleCandidates();
    if (edgeEdge)
        MatchEdgeEdgeCandidates();
}

void InteractiveMesh::MatchVertexTriangleCandidates()
{
    namespace D = ContinuousCollisionDetail;
    // The hits are taken triangle by triangle, each triangle's by vertex: an earlier hit
    // displaces both partners' previous hits, so the order decides which of two chained
    // collisions wins, and it must not depend on the threads' timing or count, nor on the search.
    std::vector<VertexTriangleCandidate>& all =
        D::GatherInOrder(threadCandidates, [](const VertexTriangleCandidate& a, const VertexTriangleCandidate& b) {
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
        timedVertices.push_back(hit.vertex);
        timedTriangles.push_back(hit.triangle);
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

void InteractiveMesh::MatchEdgeEdgeCandidates()
{
    namespace D = ContinuousCollisionDetail;
    // The hits are taken edge by edge, each edge's by the other edge: the earliest hit of an
    // edge that comes before its vertices' own collisions wins, and of equal ones the first. The
    // order must not depend on the threads' timing or count.
    std::vector<EdgeEdgeCandidate>& all =
        D::GatherInOrder(threadEdgeCandidates, [](const EdgeEdgeCandidate& a, const EdgeEdgeCandidate& b) {
            return a.first < b.first || (a.first == b.first && a.second < b.second);
        });
    for (const EdgeEdgeCandidate& hit : all) {
        // The vertices' times are settled: their search came first.
        EdgeEdgeCollision& ec = edgeInfo[hit.first].collision;
        const InteractiveEdge& edge = edgeInfo[hit.first];
        const float earliest = std::min(
            {ec.time, vertexInfo[edge.vertices[0]].collision.time, vertexInfo[edge.vertices[1]].collision.time});
        if (earliest > hit.time) {
            timedEdges.push_back(hit.first);
            ec.edge = hit.second;
            ec.parameters[0] = hit.parameters[0];
            ec.parameters[1] = hit.parameters[1];
            ec.time = hit.time;
            ec.normal = hit.normal;
            ec.ignore = 0;
        }
    }
    all.clear();
}

} // namespace Velira
