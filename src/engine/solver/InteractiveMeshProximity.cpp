#include "engine/solver/InteractiveMesh.h"

#include "engine/solver/MovingTriangle.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace ProximityDetail {

constexpr float kProximityMargin = 0.02f;
constexpr float kSweptMargin = 0.1f;
constexpr float kDecisionSlack = 0.04f; // added to the thickness sum when deciding proximity
constexpr double kRootTolerance = 0.1;
constexpr float kParallelCosine = 0.99999f;
constexpr float kShortestTestedEdge = 0.1f;
constexpr float kFaceGrazingCosine = 0.5f;
constexpr float kShortestGridEdge = 1e-5f;
constexpr float kEmptyMeanSize = 10.0f;

inline void Grow(vec3& lo, vec3& hi, float g)
{
    lo -= vec3(g, g, g);
    hi += vec3(g, g, g);
}

inline void Include(vec3& lo, vec3& hi, const vec3& p)
{
    lo.x = std::min(lo.x, p.x);
    lo.y = std::min(lo.y, p.y);
    lo.z = std::min(lo.z, p.z);
    hi.x = std::max(hi.x, p.x);
    hi.y = std::max(hi.y, p.y);
    hi.z = std::max(hi.z, p.z);
}

inline float Extent(const vec3& lo, const vec3& hi)
{
    return (hi.x - lo.x) + (hi.y - lo.y) + (hi.z - lo.z);
}

inline float MeanSize(double extentSum, size_t count)
{
    return count == 0 ? kEmptyMeanSize : static_cast<float>(extentSum / (3.0 * static_cast<double>(count)));
}

// The parts of a phase over a kind of element: runs of kPart elements.
constexpr int64_t kPart = 256;

inline int64_t Parts(int64_t count)
{
    return (count + kPart - 1) / kPart;
}

// body(i) for the elements of part `part` of [0, count).
template <class Body>
inline void ForPart(int64_t part, int64_t count, Body body)
{
    const int64_t last = std::min(count, (part + 1) * kPart);
    for (int64_t i = part * kPart; i < last; ++i)
        body(i);
}

// A thread's records in the order of the elements they belong to, so that HandOut finds the
// records of a range of elements without reading those of the others.
template <class Record>
void SortByElement(std::vector<std::pair<uint32_t, Record>>& records)
{
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

// body(entry) for the records of the threads' arrays (each sorted by SortByElement) that belong to
// the elements from begin to end, array by array.
template <class Record, class Body>
void ForRecordsIn(const std::vector<ThreadProximities>& found,
                  std::vector<std::pair<uint32_t, Record>> ThreadProximities::*records, int64_t begin, int64_t end,
                  Body body)
{
    for (const ThreadProximities& arrays : found) {
        const std::vector<std::pair<uint32_t, Record>>& list = arrays.*records;
        auto k = std::lower_bound(list.begin(), list.end(), begin,
                                  [](const auto& entry, int64_t element) { return entry.first < element; });
        for (; k != list.end() && k->first < end; ++k)
            body(*k);
    }
}

// The lists of the elements from begin to end that the threads' arrays of an earlier search name
// emptied: only that search fills them, so every other list of the range is empty already, and
// the records of the elements without any are not read.
template <class Record, class ListOf>
void ClearListed(const std::vector<ThreadProximities>& found,
                 std::vector<std::pair<uint32_t, Record>> ThreadProximities::*records, int64_t begin, int64_t end,
                 ListOf listOf)
{
    ForRecordsIn(found, records, begin, end, [&](const auto& entry) { ClearIfAny(listOf(entry.first)); });
}

// The records the threads found for the elements from begin to end go into those elements'
// lists (listOf(element)), array by array; then every list that got one is put in the order of
// key(record), which it names at most once. The elements without records are not read.
template <class Record, class ListOf, class Key>
void HandOut(const std::vector<ThreadProximities>& found,
             std::vector<std::pair<uint32_t, Record>> ThreadProximities::*records, int64_t begin, int64_t end,
             ListOf listOf, Key key)
{
    ForRecordsIn(found, records, begin, end, [&](const auto& entry) { listOf(entry.first).push_back(entry.second); });
    int64_t sorted = -1; // an array names its elements in increasing order
    ForRecordsIn(found, records, begin, end, [&](const auto& entry) {
        std::vector<Record>& list = listOf(entry.first);
        if (list.size() < 2 || static_cast<int64_t>(entry.first) == sorted)
            return;
        sorted = entry.first;
        std::sort(list.begin(), list.end(), [&key](const Record& a, const Record& b) { return key(a) < key(b); });
    });
}

// Calls update(i) for every element, in parallel, and returns the sum of what the calls return,
// added over fixed ranges of elements and then range by range: the grid's cell size must not
// depend on the number of threads.
template <class Update>
double UpdateAndSum(InteractiveMesh& mesh, int64_t count, Update update)
{
    constexpr int64_t kRange = 4096;
    const int64_t ranges = (count + kRange - 1) / kRange;
    std::vector<double> sums(static_cast<size_t>(ranges));
    mesh.ParallelRange(
        ranges,
        [&](int64_t first, int64_t last) {
            for (int64_t r = first; r < last; ++r) {
                double sum = 0.0;
                const int64_t end = std::min(count, (r + 1) * kRange);
                for (int64_t i = r * kRange; i < end; ++i)
                    sum += update(i);
                sums[static_cast<size_t>(r)] = sum;
            }
        },
        1);
    double total = 0.0;
    for (double sum : sums)
        total += sum;
    return total;
}

} // namespace ProximityDetail

// --- Element boxes ---

void InteractiveMesh::UpdateEdgeBoxes(float margin)
{
    const auto count = static_cast<int64_t>(edgeInfo.size());
    ParallelRange(count, [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i) {
            InteractiveEdge& e = edgeInfo[i];
            e.boxMin = e.boxMax = positions[e.vertices[0]];
            ProximityDetail::Include(e.boxMin, e.boxMax, positions[e.vertices[1]]);
            ProximityDetail::Grow(e.boxMin, e.boxMax, margin + edgeThickness[i]);
        }
    });
}

void InteractiveMesh::UpdateTriangleBoxes(float margin, float& meanSize)
{
    const double sum = ProximityDetail::UpdateAndSum(*this, static_cast<int64_t>(triangleInfo.size()), [&](int64_t i) {
        InteractiveTriangle& t = triangleInfo[i];
        const uint32_t* c = triangleIndices.data() + 3 * i;
        t.boxMin = t.boxMax = positions[c[0]];
        ProximityDetail::Include(t.boxMin, t.boxMax, positions[c[1]]);
        ProximityDetail::Include(t.boxMin, t.boxMax, positions[c[2]]);
        ProximityDetail::Grow(t.boxMin, t.boxMax, margin + triangleThickness[i]);
        return static_cast<double>(ProximityDetail::Extent(t.boxMin, t.boxMax));
    });
    meanSize = ProximityDetail::MeanSize(sum, triangleInfo.size());
}

void InteractiveMesh::UpdateSweptVertexBoxes(float margin)
{
    const auto count = static_cast<int64_t>(vertexInfo.size());
    ParallelRange(count, [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i) {
            InteractiveVertex& v = vertexInfo[i];
            v.boxMin = v.boxMax = previousPositions[i];
            ProximityDetail::Include(v.boxMin, v.boxMax, positions[i]);
            ProximityDetail::Grow(v.boxMin, v.boxMax, margin);
        }
    });
}

void InteractiveMesh::UpdateSweptTriangleBoxes(float margin, float& meanSize)
{
    const double sum = ProximityDetail::UpdateAndSum(*this, static_cast<int64_t>(triangleInfo.size()), [&](int64_t i) {
        InteractiveTriangle& t = triangleInfo[i];
        SweepTriangleBox(i, margin, t.boxMin, t.boxMax);
        return static_cast<double>(ProximityDetail::Extent(t.boxMin, t.boxMax));
    });
    meanSize = ProximityDetail::MeanSize(sum, triangleInfo.size());
}

void InteractiveMesh::UpdateThickSweptVertexBoxes(uint32_t count, float margin)
{
    PrepareBodySearchBoxes();
    const auto n = static_cast<int64_t>(std::min<size_t>(count, vertexInfo.size()));
    ParallelRange(n, [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i)
            UpdateThickSweptVertexBox(i, margin);
    });
}

void InteractiveMesh::UpdateThickSweptTriangleBoxes(uint32_t count, float margin)
{
    PrepareBodySearchBoxes();
    const auto n = static_cast<int64_t>(std::min<size_t>(count, triangleInfo.size()));
    ParallelRange(n, [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i)
            UpdateThickSweptTriangleBox(i, margin);
    });
}

void InteractiveMesh::PrepareBodySearchBoxes()
{
    bodyVertexBoxes.resize(vertexInfo.size());
    if (bodyTriangleBoxes.size() == triangleInfo.size())
        return;
    bodyTriangleBoxes.assign(triangleInfo.size(), BodySearchBox());
    for (size_t t = 0; t < triangleInfo.size(); ++t) {
        for (int k = 0; k < 3; ++k) {
            if (triangleInfo[t].ownsVertex[k])
                bodyTriangleBoxes[t].ownedCorners |= static_cast<uint8_t>(1u << k);
        }
    }
}

void InteractiveMesh::UpdateThickSweptVertexBox(int64_t i, float margin)
{
    BodySearchBox& box = bodyVertexBoxes[i];
    box.thickness = vertexThickness[i];
    box.lo = box.hi = previousPositions[i];
    ProximityDetail::Include(box.lo, box.hi, positions[i]);
    ProximityDetail::Grow(box.lo, box.hi, margin + box.thickness);
}

void InteractiveMesh::UpdateThickSweptTriangleBox(int64_t i, float margin)
{
    BodySearchBox& box = bodyTriangleBoxes[i];
    box.thickness = triangleThickness[i];
    SweepTriangleBox(i, margin + box.thickness, box.lo, box.hi);
}

void InteractiveMesh::SweepTriangleBox(int64_t i, float grow, vec3& lo, vec3& hi) const
{
    const uint32_t* c = triangleIndices.data() + 3 * i;
    lo = hi = previousPositions[c[0]];
    for (int k = 0; k < 3; ++k) {
        ProximityDetail::Include(lo, hi, previousPositions[c[k]]);
        ProximityDetail::Include(lo, hi, positions[c[k]]);
    }
    ProximityDetail::Grow(lo, hi, grow);
}

// --- Grids ---

void InteractiveMesh::BuildProximityGrid()
{
    namespace D = ProximityDetail;
    const auto vertexTotal = static_cast<uint32_t>(vertexInfo.size());
    const auto edgeTotal = static_cast<uint32_t>(edgeInfo.size());
    const auto triangleTotal = static_cast<uint32_t>(triangleInfo.size());
    EnsureOwnedElements();
    if (proximityTree.ElementCount() != triangleTotal)
        BuildTriangleTree(proximityTree);
    proximityVertexBoxes.resize(vertexTotal);
    // An edge's ends are kept in its box from one search to the next, as the continuous
    // search's: they are named again whenever the edges may have changed (see
    // EnsureOwnedElements), and the edge records are not read.
    if (proximityEdgeBoxes.size() != edgeTotal) {
        proximityEdgeBoxes.assign(edgeTotal, EdgeSearchBox());
        for (uint32_t e = 0; e < edgeTotal; ++e) {
            proximityEdgeBoxes[e].ends[0] = edgeInfo[e].vertices[0];
            proximityEdgeBoxes[e].ends[1] = edgeInfo[e].vertices[1];
        }
    }
    proximityTriangleBoxes.resize(triangleTotal);
    const vec3* p = positions.data();
    const float margin = D::kProximityMargin;

    // Three phases of one run: the boxes at the current positions grown by each element's
    // thickness (from the thickness arrays, not the records), each into the search's own array
    // (the triangles' straight into the hierarchy's leaves, their sizes summed part by part);
    // then the hierarchy's top and the top levels of the search's plan; then the plan's units.
    const int64_t treeParts = proximityTree.RefitParts();
    // Every edge is owned by a triangle, every vertex but those of no triangle.
    const auto orphanTotal = static_cast<int64_t>(orphanVertices.size());
    const int64_t vertexParts = D::Parts(orphanTotal);
    proximitySizeSums.assign(static_cast<size_t>(treeParts), 0.0);
    const auto vertexBox = [&](uint32_t v) {
        SearchBox& box = proximityVertexBoxes[v];
        box.thickness = vertexThickness[v];
        box.lo = box.hi = p[v];
        D::Grow(box.lo, box.hi, margin + box.thickness);
    };
    const auto edgeBox = [&](uint32_t e) {
        EdgeSearchBox& box = proximityEdgeBoxes[e];
        box.thickness = edgeThickness[e];
        box.lo = box.hi = p[box.ends[0]];
        D::Include(box.lo, box.hi, p[box.ends[1]]);
        D::Grow(box.lo, box.hi, margin + box.thickness);
    };
    RunPartsThenPlan(
        std::max({vertexTotal, edgeTotal, triangleTotal}), treeParts + vertexParts,
        [&](int64_t part) {
            if (part < treeParts) {
                // With each triangle the boxes of the vertices and edges it owns: the thread that
                // refits a part of the hierarchy also makes the boxes its search tasks read
                // first, and they are in its cache when it searches.
                double sum = 0.0;
                proximityTree.RefitPart(static_cast<uint32_t>(part), [&](uint32_t t, vec3& lo, vec3& hi) {
                    const uint32_t* c = triangleIndices.data() + 3 * t;
                    const float thickness = triangleThickness[t];
                    lo = hi = p[c[0]];
                    D::Include(lo, hi, p[c[1]]);
                    D::Include(lo, hi, p[c[2]]);
                    D::Grow(lo, hi, margin + thickness);
                    proximityTriangleBoxes[t] = {lo, hi, thickness};
                    sum += static_cast<double>(D::Extent(lo, hi));
                    const OwnedElements& own = ownedElements[t];
                    for (uint32_t k = 0; k < own.vertexCount; ++k)
                        vertexBox(own.vertices[k]);
                    for (uint32_t k = 0; k < own.edgeCount; ++k)
                        edgeBox(own.edges[k]);
                });
                proximitySizeSums[static_cast<size_t>(part)] = sum;
            } else {
                D::ForPart(part - treeParts, orphanTotal, [&](int64_t k) { vertexBox(orphanVertices[k]); });
            }
        },
        [&] {
            proximityTree.RefitTop();
            proximityTree.PlanSelfSearchTop();
        },
        proximityTree, proximityTree);
    // Boxes that are no numbers (a cloth that blew up), or of no size, leave the search off.
    double sum = 0.0;
    for (const double part : proximitySizeSums)
        sum += part;
    proximityTreeBuilt = true;
    proximityTreeUsable = triangleTotal == 0 || sum > 0.0;
}

void InteractiveMesh::BuildVertexGrid()
{
    PrepareSelfSearch(true, false);
}

void InteractiveMesh::BuildEdgeGrid()
{
    PrepareSelfSearch(false, true);
}

void InteractiveMesh::EnsureOwnedElements()
{
    const auto triangleTotal = static_cast<uint32_t>(triangleInfo.size());
    if (ownedElements.size() == triangleTotal && orphanTree.ElementCount() == orphanVertices.size())
        return;
    ownedElements.assign(triangleTotal, OwnedElements());
    // Both searches' edge boxes name their ends afresh.
    edgeSearchBoxes.clear();
    proximityEdgeBoxes.clear();
    std::vector<uint8_t> owned(vertexInfo.size(), 0);
    for (uint32_t t = 0; t < triangleTotal; ++t) {
        const InteractiveTriangle& info = triangleInfo[t];
        OwnedElements& mine = ownedElements[t];
        for (int k = 0; k < 3; ++k) {
            const uint32_t v = triangleIndices[3 * t + k];
            if (info.ownsVertex[k] && v < owned.size()) {
                mine.vertices[mine.vertexCount++] = v;
                owned[v] = 1;
            }
            if (info.ownsEdge[k])
                mine.edges[mine.edgeCount++] = info.edges[k];
        }
    }
    orphanVertices.clear();
    std::vector<vec3> orphanCentres;
    for (uint32_t v = 0; v < owned.size(); ++v) {
        if (owned[v] == 0) {
            orphanVertices.push_back(v);
            orphanCentres.push_back(positions[v]);
        }
    }
    orphanTree.Build(static_cast<uint32_t>(orphanVertices.size()), orphanCentres.data());
}

void InteractiveMesh::EnsureSweptTriangleTree()
{
    EnsureOwnedElements();
    const auto triangleTotal = static_cast<uint32_t>(triangleInfo.size());
    if (sweptTriangleTree.ElementCount() != triangleTotal)
        BuildTriangleTree(sweptTriangleTree);
}

void InteractiveMesh::BuildTriangleTree(BoxTree& tree) const
{
    const auto triangleTotal = static_cast<uint32_t>(triangleInfo.size());
    std::vector<vec3> centres(triangleTotal);
    for (uint32_t t = 0; t < triangleTotal; ++t) {
        const uint32_t* c = triangleIndices.data() + 3 * t;
        centres[t] = (positions[c[0]] + positions[c[1]] + positions[c[2]]) / 3.0f;
    }
    tree.Build(triangleTotal, centres.data());
}

void InteractiveMesh::PrepareSelfSearch(bool withVertices, bool withEdges)
{
    namespace D = ProximityDetail;
    const auto vertexTotal = static_cast<uint32_t>(vertexInfo.size());
    const auto edgeTotal = static_cast<uint32_t>(edgeInfo.size());
    const auto triangleTotal = static_cast<uint32_t>(triangleInfo.size());
    const bool withTriangles = withVertices || !sweptTrianglesFresh;
    EnsureSweptTriangleTree();
    if (withVertices) {
        vertexSearchBoxes.resize(vertexTotal);
        vertexBoxesFresh = true;
    }
    if (withEdges) {
        // An edge's ends are kept in its box from one search to the next: the edge records are
        // several cache lines each, and the boxes are made from the ends alone. They are named
        // again whenever the edges may have changed (see EnsureOwnedElements).
        if (edgeSearchBoxes.size() != edgeTotal) {
            edgeSearchBoxes.assign(edgeTotal, EdgeSearchBox());
            for (uint32_t e = 0; e < edgeTotal; ++e) {
                edgeSearchBoxes[e].ends[0] = edgeInfo[e].vertices[0];
                edgeSearchBoxes[e].ends[1] = edgeInfo[e].vertices[1];
            }
        }
        edgeBoxesBuilt = true;
    }
    triangleSearchBoxes.resize(triangleTotal);
    const vec3* previous = previousPositions.data();
    const vec3* current = positions.data();
    const float g = D::kSweptMargin;
    // A box that is no number (a cloth that blew up) leaves its search off.
    std::atomic<bool> triangleNaN{false};
    std::atomic<bool> edgeNaN{false};
    const auto mark = [](std::atomic<bool>& flag, const vec3& lo, const vec3& hi) {
        if (std::isnan(D::Extent(lo, hi)))
            flag.store(true, std::memory_order_relaxed);
    };

    // Phases of one run: the boxes swept over the step, each into the search's own array (the
    // triangles' straight into the hierarchy's leaves); then the hierarchy's top and the top
    // levels of the search's plan; then, with the triangles, the plan's units.
    const int64_t treeParts = withTriangles ? sweptTriangleTree.RefitParts() : 0;
    // With the triangles' boxes, those of the vertices and edges each owns (see
    // BuildProximityGrid); the others apart.
    const bool verticesWithTriangles = withVertices && withTriangles;
    const bool edgesWithTriangles = withEdges && withTriangles;
    const int64_t apartVertices = !withVertices           ? 0
                                  : verticesWithTriangles ? static_cast<int64_t>(orphanVertices.size())
                                                          : static_cast<int64_t>(vertexTotal);
    const int64_t vertexParts = D::Parts(apartVertices);
    const int64_t edgeParts = withEdges && !edgesWithTriangles ? D::Parts(edgeTotal) : 0;
    const auto vertexBox = [&](uint32_t v) {
        SearchBox& box = vertexSearchBoxes[v];
        box.lo = box.hi = previous[v];
        D::Include(box.lo, box.hi, current[v]);
        D::Grow(box.lo, box.hi, g);
    };
    const auto edgeBox = [&](uint32_t e) {
        EdgeSearchBox& box = edgeSearchBoxes[e];
        const uint32_t a = box.ends[0], b = box.ends[1];
        box.lo = box.hi = previous[a];
        D::Include(box.lo, box.hi, previous[b]);
        D::Include(box.lo, box.hi, current[a]);
        D::Include(box.lo, box.hi, current[b]);
        D::Grow(box.lo, box.hi, g);
        mark(edgeNaN, box.lo, box.hi);
        // Zero-length edges have no direction to test.
        box.shortEdge = Length(current[b] - current[a]) >= D::kShortestGridEdge ? 0 : 1;
    };
    const auto boxPart = [&](int64_t part) {
        if (part < treeParts) {
            sweptTriangleTree.RefitPart(static_cast<uint32_t>(part), [&](uint32_t t, vec3& lo, vec3& hi) {
                const uint32_t* c = triangleIndices.data() + 3 * t;
                lo = hi = previous[c[0]];
                for (int k = 0; k < 3; ++k) {
                    D::Include(lo, hi, previous[c[k]]);
                    D::Include(lo, hi, current[c[k]]);
                }
                D::Grow(lo, hi, g);
                triangleSearchBoxes[t] = {lo, hi};
                mark(triangleNaN, lo, hi);
                const OwnedElements& own = ownedElements[t];
                if (verticesWithTriangles) {
                    for (uint32_t k = 0; k < own.vertexCount; ++k)
                        vertexBox(own.vertices[k]);
                }
                if (edgesWithTriangles) {
                    for (uint32_t k = 0; k < own.edgeCount; ++k)
                        edgeBox(own.edges[k]);
                }
            });
        } else if (part < treeParts + vertexParts) {
            D::ForPart(part - treeParts, apartVertices, [&](int64_t k) {
                vertexBox(verticesWithTriangles ? orphanVertices[k] : static_cast<uint32_t>(k));
            });
        } else {
            D::ForPart(part - treeParts - vertexParts, edgeTotal,
                       [&](int64_t e) { edgeBox(static_cast<uint32_t>(e)); });
        }
    };
    const auto planTop = [&] {
        if (withTriangles) {
            sweptTriangleTree.RefitTop();
            sweptTriangleTree.PlanSelfSearchTop();
        }
        // The few vertices of no triangle, if any, against the triangles.
        if (withVertices && !orphanVertices.empty()) {
            for (uint32_t k = 0; k < orphanTree.RefitParts(); ++k) {
                orphanTree.RefitPart(k, [&](uint32_t i, vec3& lo, vec3& hi) {
                    lo = vertexSearchBoxes[orphanVertices[i]].lo;
                    hi = vertexSearchBoxes[orphanVertices[i]].hi;
                });
            }
            orphanTree.RefitTop();
            orphanTree.PlanSearch(sweptTriangleTree);
        }
    };
    const int64_t items = std::max({vertexTotal, edgeTotal, triangleTotal});
    if (withTriangles)
        RunPartsThenPlan(items, treeParts + vertexParts + edgeParts, boxPart, planTop, sweptTriangleTree,
                         sweptTriangleTree);
    else
        RunPartsThenTop(items, treeParts + vertexParts + edgeParts, boxPart, planTop);
    if (withTriangles) {
        sweptTrianglesUsable = !triangleNaN.load(std::memory_order_relaxed);
        sweptTrianglesFresh = true;
    }
    if (withEdges)
        edgeBoxesUsable = !edgeNaN.load(std::memory_order_relaxed);
}

// --- Proximity search ---

void InteractiveMesh::FindProximities(const InteractiveMesh& other, bool vertexTriangle, bool edgeEdge,
                                      bool intersection)
{
    if (!proximityTreeBuilt || !(vertexTriangle || edgeEdge || intersection))
        return;
    if (threadStamps.empty())
        InteractiveMesh::SetThreadCount(0);
    // Never fewer arrays than before: the lists the records of every array named are emptied
    // from them below.
    if (threadProximities.size() < threadStamps.size())
        threadProximities.resize(threadStamps.size());

    const auto vertexTotal = static_cast<int64_t>(vertexInfo.size());
    const auto edgeTotal = static_cast<int64_t>(edgeInfo.size());
    const auto triangleTotal = static_cast<int64_t>(triangleInfo.size());
    const auto activeTriangles = static_cast<uint32_t>(std::max(activeTriangleCount, 0));
    const bool usable = proximityTreeUsable && proximityTree.ElementCount() == triangleTotal;
    const int64_t tasks = usable ? proximityTree.SearchTasks() : 0;
    SolverTeam& team = LoopTeam();
    const int threadTotal = SearchTeam(std::max(triangleTotal, vertexTotal));
    const auto arrays = static_cast<int64_t>(threadProximities.size());
    // Five phases of one run, none behind a barrier: the lists the last search filled emptied,
    // as its arrays name them; the threads' arrays emptied; the search in the tree's tasks; the
    // threads' records put in element order; and the records handed out to their elements'
    // lists, range by range.
    namespace D = ProximityDetail;
    const int64_t vertexParts = D::Parts(vertexTotal);
    const int64_t edgeParts = D::Parts(edgeTotal);
    // The triangles' piercing lists emptied where the earlier searches named them. No search of
    // the cloth stamps its triangles: only a body's does, and it resets its own stamps first.
    for (const uint32_t t : piercedTriangles) {
        if (t < triangleInfo.size())
            ClearIfAny(triangleInfo[t].intersections);
    }
    piercedTriangles.clear();
    const auto vertexList = [this](int64_t v) -> std::vector<VertexTriangleProximity>& {
        return vertexInfo[v].proximities;
    };
    const auto edgeList = [this](int64_t e) -> std::vector<EdgeEdgeProximity>& { return edgeInfo[e].proximities; };
    float totals[5] = {};
    SolverPhases phases(totals, PhaseClaims(threadTotal, 5), threadTotal, 5);
    team.Run(threadTotal, [&](int thread) {
        SolverPhaseWalk walk(phases, thread);
        walk.RunShares(vertexParts + edgeParts, nullptr, [&](int64_t part) {
            if (part < vertexParts) {
                const int64_t begin = part * D::kPart;
                D::ClearListed(threadProximities, &ThreadProximities::vertexTriangle, begin,
                               std::min(vertexTotal, begin + D::kPart), vertexList);
            } else {
                const int64_t begin = (part - vertexParts) * D::kPart;
                D::ClearListed(threadProximities, &ThreadProximities::edgeEdge, begin,
                               std::min(edgeTotal, begin + D::kPart), edgeList);
            }
            return 0.0f;
        });
        walk.Run(arrays, nullptr, [&](int64_t k) {
            threadProximities[static_cast<size_t>(k)].vertexTriangle.clear();
            threadProximities[static_cast<size_t>(k)].edgeEdge.clear();
            return 0.0f;
        });

        // The tasks come in the order of the hierarchy's places: a thread starts on its own share
        // of them, near the parts whose boxes it made.
        ThreadProximities& found = threadProximities[static_cast<size_t>(thread)];
        walk.RunShares(tasks, nullptr, [&](int64_t task) {
            proximityTree.RunSelfTask(static_cast<uint32_t>(task), [&](uint32_t i, uint32_t j) {
                // Past the cloth a pair would be two inactive triangles.
                const uint32_t a = std::min(i, j);
                if (a >= activeTriangles)
                    return;
                TestTrianglePair(other, a, std::max(i, j), vertexTriangle, edgeEdge, intersection, found);
            });
            return 0.0f;
        });

        // Each array of records in the order of the elements they belong to, so that a range of
        // elements finds its records without reading the others'.
        walk.Run(2 * arrays, nullptr, [&](int64_t part) {
            ThreadProximities& list = threadProximities[static_cast<size_t>(part / 2)];
            if (part % 2 == 0)
                D::SortByElement(list.vertexTriangle);
            else
                D::SortByElement(list.edgeEdge);
            return 0.0f;
        });

        // The records go to their vertices and edges array by array, and every list into the
        // order of the element it names, which it names at most once: the responses add the
        // records up alike on every run and for any thread count.
        walk.RunShares(vertexParts + edgeParts, nullptr, [&](int64_t part) {
            if (part < vertexParts) {
                const int64_t begin = part * D::kPart;
                D::HandOut(threadProximities, &ThreadProximities::vertexTriangle, begin,
                           std::min(vertexTotal, begin + D::kPart), vertexList,
                           [](const VertexTriangleProximity& record) { return record.triangle; });
            } else {
                const int64_t begin = (part - vertexParts) * D::kPart;
                D::HandOut(threadProximities, &ThreadProximities::edgeEdge, begin,
                           std::min(edgeTotal, begin + D::kPart), edgeList,
                           [](const EdgeEdgeProximity& record) { return record.edge; });
            }
            return 0.0f;
        });
    });
    // The pierced triangles' lists in the order of their edges, each once: the threads' records
    // came in the order of their timing.
    std::sort(piercedTriangles.begin(), piercedTriangles.end());
    piercedTriangles.erase(std::unique(piercedTriangles.begin(), piercedTriangles.end()), piercedTriangles.end());
    for (const uint32_t t : piercedTriangles) {
        std::vector<TriangleEdgeIntersection>& list = triangleInfo[t].intersections;
        std::sort(list.begin(), list.end(),
                  [](const TriangleEdgeIntersection& x, const TriangleEdgeIntersection& y) { return x.edge < y.edge; });
    }
    PostProcessIntersections();
}

void InteractiveMesh::TestTrianglePair(const InteractiveMesh& other, uint32_t a, uint32_t b, bool vertexTriangle,
                                       bool edgeEdge, bool intersection, ThreadProximities& found)
{
    VisitOwnedPairs(
        a, b, proximityTriangleBoxes.data(), vertexTriangle ? proximityVertexBoxes.data() : nullptr,
        edgeEdge ? proximityEdgeBoxes.data() : nullptr,
        [&](uint32_t t, uint32_t v) {
            const uint32_t* c = triangleIndices.data() + 3 * t;
            if (v != c[0] && v != c[1] && v != c[2])
                TestVertexTriangle(v, t, found);
        },
        [&](uint32_t ea, uint32_t eb) {
            const uint32_t* ends = proximityEdgeBoxes[ea].ends;
            const uint32_t* others = proximityEdgeBoxes[eb].ends;
            if (ends[0] != others[0] && ends[0] != others[1] && ends[1] != others[0] && ends[1] != others[1])
                TestEdgeEdge(other, ea, eb, found);
        });
    if (intersection)
        PierceTrianglePair(a, b);
}

void InteractiveMesh::TestVertexTriangle(uint32_t vertex, uint32_t triangle, ThreadProximities& found)
{
    const uint32_t* c = triangleIndices.data() + 3 * triangle;
    const vec3& p = positions[vertex];
    const vec3& x0 = positions[c[0]];
    const vec3& h0 = vertexNormals[c[0]];
    const vec3& h1 = vertexNormals[c[1]];
    const vec3& h2 = vertexNormals[c[2]];
    // The thicknesses from the search's boxes, which the pair's overlap test just read, rather
    // than from the far larger vertex and triangle records.
    const float thicknessSum = proximityVertexBoxes[vertex].thickness + proximityTriangleBoxes[triangle].thickness;
    const float al = thicknessSum + ProximityDetail::kDecisionSlack;
    const double w = 2.0 * al + 1.0;

    // f(s) = (p - x0(s)) . ((x1(s) - x0(s)) x (x2(s) - x0(s))) with corners moved along their
    // normals by s; a root is an offset at which p lies in the moved triangle's plane.
    const vec3 r = p - x0;
    // Made here rather than for every triangle ahead of the search: few triangles meet a vertex.
    const TrianglePrism prism = TrianglePrism::Of(x0, positions[c[1]], positions[c[2]], h0, h1, h2);
    const double c3 = prism.c3;
    const double c2 = static_cast<double>(Dot(r, prism.N2)) + prism.k2;
    const double c1 = static_cast<double>(Dot(r, prism.A + prism.B)) + prism.k1;
    const double c0 = Dot(r, prism.N0);

    // Shift so that the search interval [-2 al, 2 al] becomes [1, 4 al + 1].
    MovingTriangle moving;
    moving.SetCoefficients(c3, c2 - 3.0 * w * c3, 3.0 * w * w * c3 - 2.0 * w * c2 + c1,
                           c0 - w * c1 + w * w * c2 - w * w * w * c3);
    moving.tolerance = ProximityDetail::kRootTolerance;
    moving.start[0] = x0;
    moving.start[1] = positions[c[1]];
    moving.start[2] = positions[c[2]];
    moving.start[3] = p;
    moving.displacement[0] = h0;
    moving.displacement[1] = h1;
    moving.displacement[2] = h2;
    moving.displacement[3] = vec3();

    float u = 0.0f, v = 0.0f, s = 0.0f;
    if (!moving.FindContact(1.0, 4.0 * al + 1.0, w, u, v, s))
        return;
    vec3 N = h0 * (1.0f - u - v) + h1 * u + h2 * v;
    const float d = Length(N) * s;
    Normalize3(N);
    if (!(al >= std::fabs(d)))
        return;

    VertexTriangleProximity record;
    record.triangle = triangle;
    record.weights[0] = 1.0f - u - v;
    record.weights[1] = u;
    record.weights[2] = v;
    record.distance = std::fabs(d);
    record.thicknessSum = thicknessSum;
    record.normal = d >= 0.0f ? N : -N;
    found.vertexTriangle.emplace_back(vertex, record);
}

bool ClosestPointsOfSegments(const vec3& a0, const vec3& a1, const vec3& b0, const vec3& b1, float parameters[2],
                             vec3& direction, float& distance)
{
    vec3 dA = a1 - a0;
    vec3 dB = b1 - b0;
    const float lA = Normalize3(dA);
    const float lB = Normalize3(dB);
    const float c = Dot(dA, dB);
    if (std::fabs(c) > ProximityDetail::kParallelCosine || lA < ProximityDetail::kShortestTestedEdge ||
        lB < ProximityDetail::kShortestTestedEdge)
        return false;
    const vec3 r = b0 - a0;
    const float rA = Dot(r, dA);
    const float rB = Dot(r, dB);
    const float denominator = 1.0f - c * c;
    const float sA = (rA - c * rB) / denominator;
    const float sB = (c * rA - rB) / denominator;
    if (!(sA >= 0.0f && sA <= lA && sB >= 0.0f && sB <= lB))
        return false; // the closest points of the lines lie outside a segment
    vec3 q = (a0 + dA * sA) - (b0 + dB * sB);
    distance = Normalize3(q);
    direction = q;
    parameters[0] = sA / lA;
    parameters[1] = sB / lB;
    return true;
}

bool InteractiveMesh::IsEdgeDirectionClear(uint32_t edge, const vec3& direction) const
{
    const InteractiveEdge& e = edgeInfo[edge];
    const vec3& p0 = positions[e.vertices[0]];
    vec3 u = positions[e.vertices[1]] - p0;
    Normalize3(u);
    for (uint32_t t : e.triangles) {
        const uint32_t* c = triangleIndices.data() + 3 * t;
        uint32_t o = c[0];
        for (int k = 0; k < 3; ++k) {
            if (c[k] != e.vertices[0] && c[k] != e.vertices[1]) {
                o = c[k];
                break;
            }
        }
        vec3 h = positions[o] - p0;
        h -= u * Dot(h, u);
        Normalize3(h);
        // A direction that leaves the edge over this face and lies almost in its plane.
        if (Dot(h, direction) > 0.0f && std::fabs(Dot(faceNormals[t], direction)) < ProximityDetail::kFaceGrazingCosine)
            return false;
    }
    return true;
}

void InteractiveMesh::TestEdgeEdge(const InteractiveMesh& other, uint32_t ea, uint32_t eb, ThreadProximities& found)
{
    // Ends and thicknesses from the search's boxes, as the caller's test of shared ends: the edge
    // records are read only by the few pairs whose closest points lie inside both edges.
    const EdgeSearchBox& boxA = proximityEdgeBoxes[ea];
    const EdgeSearchBox& boxB = proximityEdgeBoxes[eb];
    float parameters[2];
    vec3 direction;
    float distance = 0.0f;
    if (!ClosestPointsOfSegments(other.positions[boxB.ends[0]], other.positions[boxB.ends[1]], positions[boxA.ends[0]],
                                 positions[boxA.ends[1]], parameters, direction, distance))
        return;
    if (!IsEdgeDirectionClear(eb, -direction) || !IsEdgeDirectionClear(ea, direction))
        return;
    const float thicknessSum = boxA.thickness + boxB.thickness;
    if (!(distance <= thicknessSum + ProximityDetail::kDecisionSlack))
        return;
    EdgeEdgeProximity record;
    record.edge = ea;
    record.parameters[0] = parameters[0];
    record.parameters[1] = parameters[1];
    record.direction = direction;
    record.distance = distance;
    record.thicknessSum = thicknessSum;
    found.edgeEdge.emplace_back(eb, record);
}

} // namespace Velira
