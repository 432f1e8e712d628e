/*
 * Builds and keeps up the per-vertex, per-edge and per-triangle records that collision searches
 * read beside the plain mesh arrays. Build resets the object, loads the arrays and passes to
 * BuildCollisionRecords, which numbers the edges, links the elements to each other, names one
 * owner for each and sizes the per-thread stamps. The normal, thickness, layer and frame methods
 * then rely on those links. Parallel work goes through RunFillPhases on the loop team, whose size
 * falls back on threadStampCount while teamSize is 0.
 */
#include "engine/solver/InteractiveMesh.h"

#include "engine/scene/mesh/HashTable.h"

#include <omp.h>

#include <algorithm>
#include <set>
#include <vector>

namespace Velira {

InteractiveMesh::InteractiveMesh() = default;

InteractiveMesh::~InteractiveMesh()
{
    ClearCollisionData(false);
}

void InteractiveMesh::ClearElementRecords()
{
    previousPositions.clear();
    velocities.clear();
    previousFaceNormals.clear();
    vertexInfo.clear();
    edgeInfo.clear();
    triangleInfo.clear();
    vertexThickness.clear();
    edgeThickness.clear();
    triangleThickness.clear();
    bodyVertexBoxes.clear();
    bodyTriangleBoxes.clear();
    threadProximities.clear();
    piercedTriangles.clear();
    timedVertices.clear();
    timedTriangles.clear();
    timedEdges.clear();
    // The marks this flag reports are stored in the edge records, which have just been emptied.
    edgeStampsSet = false;
}

void InteractiveMesh::ResetCollisionMembers()
{
    ClearElementRecords();
    // ClearElementRecords empties the arrays but leaves the counts alone, so they are zeroed
    // separately here.
    edgeCount = 0;
    movedFlag = 0;
    movedLatch = 0;
    intersectionPaths.clear();
    threadStamps.clear();
    threadStampCount = -1;
    teamSize = 0;
    animationMatchClass = 0;
    animationMatchDistance = std::numeric_limits<float>::max();
    activeVertexCount = 0;
    activeTriangleCount = 0;
}

void InteractiveMesh::Build(uint32_t vertexCount_, const vec3* positions_, uint32_t triangleCount_,
                            const uint32_t* indices, int threadCount)
{
    ResetCollisionMembers();
    InitFromArrays(vertexCount_, positions_, triangleCount_, indices);
    BuildCollisionRecords(threadCount);
}

// The order matters: triangleInfo must have its size before BuildEdges writes edge numbers into
// it, edgeCount is known only after that, and BuildAdjacency and AssignOwners both read the edge
// numbers.
void InteractiveMesh::BuildCollisionRecords(int threadCount)
{
    activeVertexCount = static_cast<int>(vertexCount);
    activeTriangleCount = static_cast<int>(triangleCount);
    // Previous and current positions start equal, so GetDisplacement gives zero until one of them
    // changes.
    previousPositions.assign(positions.begin(), positions.end());
    velocities.assign(vertexCount, vec3());
    previousFaceNormals.assign(faceNormals.begin(), faceNormals.end());
    triangleInfo.assign(triangleCount, InteractiveTriangle());
    BuildEdges();
    vertexInfo.assign(vertexCount, InteractiveVertex());
    vertexThickness.assign(vertexCount, kDefaultThickness);
    edgeThickness.assign(edgeCount, kDefaultThickness);
    triangleThickness.assign(triangleCount, kDefaultThickness);
    BuildAdjacency();
    for (InteractiveTriangle& t : triangleInfo)
        t.intersectionAge = 1;
    AssignOwners();
    ResetTrees();
    // The qualified name bypasses virtual dispatch, so an override in a derived class does not run
    // here. It comes after BuildEdges because the stamp arrays are sized with edgeCount.
    InteractiveMesh::SetThreadCount(threadCount);
}

// Edge k of a triangle runs from corner k to corner k + 1, with the last one wrapping back to
// corner 0: corners (4, 9, 6) give the pairs 4-9, 9-6 and 6-4.
void InteractiveMesh::BuildEdges()
{
    HashTable table;
    table.BuildFromTriangles(triangleCount, triangleIndices.data());
    edgeCount = table.GetCount();
    edgeInfo.assign(edgeCount, InteractiveEdge());
    ElementInfo found;
    for (uint32_t t = 0; t < triangleCount; ++t) {
        const uint32_t* c = triangleIndices.data() + 3 * t;
        InteractiveTriangle& info = triangleInfo[t];
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = c[k];
            const uint32_t b = c[(k + 1) % 3];
            table.Find(a, b, found);
            const auto edge = static_cast<uint32_t>(found.value);
            info.edges[k] = edge;
            // The ends come from the table's entry, not from a and b, since triangles sharing an
            // edge may run along it in opposite directions.
            edgeInfo[edge].vertices[0] = found.smaller;
            edgeInfo[edge].vertices[1] = found.larger;
        }
        // Judged by repeated indices alone; a flat triangle with three different corners is not
        // marked.
        info.degenerate = (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) ? 1 : 0;
    }
}

void InteractiveMesh::BuildAdjacency()
{
    for (InteractiveEdge& e : edgeInfo) {
        e.triangles.clear();
        e.triangles.reserve(2);
    }
    for (InteractiveVertex& v : vertexInfo) {
        v.edges.clear();
        // Only a first guess at the room needed, not a limit; the lists grow past it.
        v.edges.reserve(7);
        v.triangles.clear();
        v.triangles.reserve(7);
    }
    for (uint32_t t = 0; t < triangleCount; ++t) {
        // Degenerate triangles stay out of the triangle lists of edges and vertices. A triangle
        // (5, 5, 6) would otherwise enter vertex 5's list twice and count twice in its normal.
        if (triangleInfo[t].degenerate)
            continue;
        for (uint32_t e : triangleInfo[t].edges)
            edgeInfo[e].triangles.push_back(t);
    }
    // Edges join in increasing number, so a vertex's edge 0, the one GetVertexFrame uses, is its
    // lowest-numbered edge.
    for (uint32_t e = 0; e < edgeCount; ++e) {
        vertexInfo[edgeInfo[e].vertices[0]].edges.push_back(e);
        vertexInfo[edgeInfo[e].vertices[1]].edges.push_back(e);
    }
    for (uint32_t t = 0; t < triangleCount; ++t) {
        if (triangleInfo[t].degenerate)
            continue;
        for (int k = 0; k < 3; ++k)
            vertexInfo[triangleIndices[3 * t + k]].triangles.push_back(t);
    }
}

// The first triangle in index order to use a vertex or edge owns it, degenerate triangles
// included. With triangles (0, 1, 2) and (2, 1, 3), the first owns all its corners and edges, and
// the second owns just vertex 3 and the edges 1-3 and 3-2. A vertex of no triangle gets no owner.
void InteractiveMesh::AssignOwners()
{
    std::vector<uint8_t> vertexMarked(vertexCount, 0);
    std::vector<uint8_t> edgeMarked(edgeCount, 0);
    for (uint32_t t = 0; t < triangleCount; ++t) {
        InteractiveTriangle& info = triangleInfo[t];
        for (int l = 0; l < 3; ++l) {
            const uint32_t v = triangleIndices[3 * t + l];
            info.ownsVertex[l] = vertexMarked[v] ? 0 : 1;
            vertexMarked[v] = 1;
            const uint32_t e = info.edges[l];
            info.ownsEdge[l] = edgeMarked[e] ? 0 : 1;
            edgeMarked[e] = 1;
        }
    }
}

void InteractiveMesh::ClearCollisionData(bool withGrids)
{
    ClearElementRecords();
    threadStamps.clear(); // threadStampCount keeps its value
    if (withGrids) {
        intersectionPaths.clear();
        intersectionGrid.Free();
        vertexGrid.Free();
        ResetTrees();
    }
}

void InteractiveMesh::SetThreadCount(int threadCount)
{
    threadStamps.clear();
    // Zero or a negative count leaves the OpenMP setting as it is, and the stamp arrays follow
    // that setting.
    if (threadCount > 0)
        omp_set_num_threads(threadCount);
    threadStampCount = omp_get_max_threads();
    // One array serves stamps by vertex, edge or triangle, so it takes the largest count: 4
    // vertices, 5 edges and 2 triangles give 5 entries.
    const size_t size = std::max(
        {static_cast<size_t>(vertexCount), static_cast<size_t>(edgeCount), static_cast<size_t>(triangleCount)});
    threadStamps.assign(static_cast<size_t>(threadStampCount), std::vector<int32_t>(size, -1));
    threadCandidates.resize(static_cast<size_t>(threadStampCount));
}

void InteractiveMesh::ResetTrees()
{
    // RefitTree rebuilds a tree only when its element count differs from the wanted one. A changed
    // mesh with as many triangles as before would keep its old layout, so the trees are replaced
    // by empty ones.
    proximityTree = BoxTree();
    sweptTriangleTree = BoxTree();
    orphanTree = BoxTree();
    ownedElements.clear();
    bodyTriangleBoxes.clear();
}

void InteractiveMesh::ResetContacts()
{
    for (InteractiveTriangle& t : triangleInfo)
        t.stamp = -1;
    // Only the first triangleCount entries are reset; the minimum keeps the fill inside an array
    // sized for a smaller mesh.
    for (std::vector<int32_t>& stamps : threadStamps)
        std::fill_n(stamps.begin(), std::min<size_t>(triangleCount, stamps.size()), -1);
}

void InteractiveMesh::ResetEdgeStamps()
{
    for (InteractiveEdge& e : edgeInfo)
        e.stamp = -1;
    edgeStampsSet = false;
    // These are the same arrays ResetContacts resets, so triangle stamps held in this range are
    // lost too.
    for (std::vector<int32_t>& stamps : threadStamps)
        std::fill_n(stamps.begin(), std::min<size_t>(edgeCount, stamps.size()), -1);
}

void InteractiveMesh::ComputeNormalsInParallel()
{
    // The vertex phase reads the triangle lists, so without records matching the mesh the serial
    // version does the work.
    if (vertexInfo.size() != vertexCount || triangleInfo.size() != triangleCount) {
        ComputeNormals();
        return;
    }
    triangleCrosses.resize(triangleCount);
    const vec3* p = positions.data();
    // Two phases of one run, in parts of kPart: the faces, then every vertex from its faces.
    constexpr int64_t kPart = 128;
    // Rounded up so that the last, shorter part is counted: 300 triangles make 3 parts, the last
    // covering 256 to 299.
    const int parts[2] = {static_cast<int>((triangleCount + kPart - 1) / kPart),
                          static_cast<int>((vertexCount + kPart - 1) / kPart)};
    const int threads = ThreadsForWork(std::max(triangleCount, vertexCount), kLoopItemsPerThread, ParallelThreads());
    RunFillPhases(threads, 2, parts, [&](int phase, int part) {
        const int64_t first = part * kPart;
        if (phase == 0) {
            const int64_t last = std::min<int64_t>(triangleCount, first + kPart);
            for (int64_t t = first; t < last; ++t) {
                const uint32_t* c = triangleIndices.data() + 3 * t;
                if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) {
                    faceNormals[t] = vec3(0.0f, 0.0f, 1.0f);
                    // The cross is left unset here, which is harmless because BuildAdjacency puts
                    // no degenerate triangle in a vertex's list.
                    continue;
                }
                // Unnormalised, so each triangle weighs with its area.
                vec3 n = TriangleCross(p[c[0]], p[c[1]], p[c[2]]);
                // Stored before Normalize3 changes n in place, since the second phase sums these
                // crosses.
                triangleCrosses[t] = n;
                Normalize3(n);
                faceNormals[t] = n;
            }
            return;
        }
        // A vertex's triangles are its non-degenerate ones, in increasing order.
        const int64_t last = std::min<int64_t>(vertexCount, first + kPart);
        for (int64_t v = first; v < last; ++v) {
            vec3 sum;
            for (const uint32_t t : vertexInfo[v].triangles)
                sum += triangleCrosses[t];
            Normalize3(sum);
            vertexNormals[v] = sum;
        }
    });
    OnNormalsChanged();
}

void InteractiveMesh::SetTrianglesThickness(uint32_t count, const uint32_t* triangles, float thickness)
{
    if (triangles == nullptr)
        return;
    const float half = thickness * 0.5f;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t t = triangles[i];
        if (t >= triangleInfo.size())
            continue;
        // Corners and edges shared by several listed triangles keep the value of the last one. A
        // thickness of 3 stores 1.5, the same as kDefaultThickness.
        triangleThickness[t] = half;
        for (int k = 0; k < 3; ++k) {
            vertexThickness[triangleIndices[3 * t + k]] = half;
            edgeThickness[triangleInfo[t].edges[k]] = half;
        }
    }
}

void InteractiveMesh::SetTriangleLayer(uint32_t triangle, int layer)
{
    if (triangle >= triangleInfo.size())
        return;
    InteractiveTriangle& info = triangleInfo[triangle];
    info.layer = layer;
    for (int k = 0; k < 3; ++k) {
        vertexInfo[triangleIndices[3 * triangle + k]].layer = layer;
        edgeInfo[info.edges[k]].layer = layer;
    }
}

void InteractiveMesh::UpdateNormalsAroundVertex(uint32_t vertex)
{
    if (vertex >= vertexCount || vertex >= vertexInfo.size())
        return;
    // A set, because neighbouring triangles share corners and each needs its normal summed once.
    // The sums wait until all the face normals around the vertex are renewed, as a corner may
    // belong to several of them.
    std::set<uint32_t> touched;
    for (uint32_t t : vertexInfo[vertex].triangles) {
        const uint32_t* c = triangleIndices.data() + 3 * t;
        touched.insert(c[0]);
        touched.insert(c[1]);
        touched.insert(c[2]);
        const vec3 p0 = GetVertex(c[0]);
        const vec3 p1 = GetVertex(c[1]);
        const vec3 p2 = GetVertex(c[2]);
        vec3 n = Cross(p1 - p0, p2 - p0);
        Normalize3(n);
        faceNormals[t] = n;
    }
    // Unit face normals summed: every triangle weighs the same here.
    for (uint32_t w : touched) {
        vec3 sum;
        for (uint32_t t : vertexInfo[w].triangles)
            sum += faceNormals[t];
        Normalize3(sum);
        vertexNormals[w] = sum;
    }
}

void InteractiveMesh::GetVertexFrame(int vertex, vec3& tangent, vec3& normal, vec3& bitangent) const
{
    const auto v = static_cast<uint32_t>(vertex);
    normal = vertexNormals[v];
    tangent = positions[OtherEndOfVertexEdge(v, 0)] - positions[v];
    // Removes the part along the normal, which must have unit length for this. With normal (0, 0,
    // 1), an edge (2, 0, 1) becomes (2, 0, 0), then (1, 0, 0), and the bitangent is (0, -1, 0).
    tangent -= normal * Dot(tangent, normal);
    Normalize3(tangent);
    bitangent = Cross(tangent, normal);
}

void InteractiveMesh::GetDisplacement(int index, vec3& out) const
{
    const auto i = static_cast<size_t>(index);
    out = positions[i] - previousPositions[i];
}

uint32_t InteractiveMesh::GetVertexCount() const
{
    return vertexCount;
}

void InteractiveMesh::OnAnimationApplied(int matchClass, float distance)
{
    animationMatchClass = matchClass;
    animationMatchDistance = distance;
}

void InteractiveMesh::ReleaseVertexAnimation()
{
    // The count is tested before it is lowered, so a surplus release changes nothing. With two
    // animations bound, the first release is silent and the second calls the hook.
    if (vertexAnimated > 0 && --vertexAnimated == 0)
        OnVertexAnimationsReleased();
}

void InteractiveMesh::SetVertexLerp(uint32_t vertex, const vec3& a, const vec3& b, float t)
{
    // t is not clamped, so values outside 0 to 1 extrapolate. Only the current position changes;
    // normals and previousPositions keep their values.
    positions[vertex] = a + (b - a) * t;
}

uint32_t InteractiveMesh::OtherEndOfVertexEdge(uint32_t vertex, uint32_t k) const
{
    // Neither index is checked: k must be below the number of edges in the vertex's list.
    const InteractiveEdge& e = edgeInfo[vertexInfo[vertex].edges[k]];
    return e.vertices[0] == vertex ? e.vertices[1] : e.vertices[0];
}

void InteractiveMesh::RunFillPhases(int threads, int phases, const int* parts,
                                    const std::function<void(int, int)>& part)
{
    std::vector<float> totals(static_cast<size_t>(std::max(phases, 0)));
    // The claim counters live in one buffer of the mesh that PhaseClaims may resize, so two runs
    // on the same mesh must not overlap.
    SolverPhases steps(totals.data(), PhaseClaims(threads, phases), threads, phases);
    SolverTeam& team = LoopTeam();
    team.Run(threads, [&](int thread) {
        SolverPhaseWalk walk(steps, thread);
        // Each thread walks the phases in the same order and shares out the parts of each.
        // ComputeNormalsInParallel depends on a phase being finished before the next starts.
        for (int phase = 0; phase < phases; ++phase) {
            walk.RunShares(parts[phase], nullptr, [&](int64_t k) {
                part(phase, static_cast<int>(k));
                // The walk expects a number from each part; fills have none to report, so totals
                // is never read here.
                return 0.0f;
            });
        }
    });
}

} // namespace Velira
