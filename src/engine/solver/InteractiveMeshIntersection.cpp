/*
 * Records where mesh edges pierce triangles, links those records into paths along the curves where
 * sheets cross, and uses the paths to weight and steer the records and to disable proximities and
 * collisions near them. Records come from PierceTrianglePair or from FindIntersections over an
 * edge grid; both store them in the pierced triangle's list and name that triangle in
 * piercedTriangles. A path element is just a triangle and an index into its list, so reordering or
 * clearing a list invalidates the paths. MarkCollisionsInIntersections reads the paths and
 * inRegion flags, so it must follow both PostProcessIntersections and the continuous search.
 */
#include "engine/solver/InteractiveMesh.h"

#include "engine/solver/CollisionQueries.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace Velira {

namespace IntersectionDetail {

constexpr float kGridMargin = 0.1f;
// Edges shorter than this get a mask of 0 when the grid is filled; an edge of exactly this length
// still gets 1.
constexpr float kShortestGridEdge = 1e-5f;
// These two replace the weight MakePiercingRecord computed, for records that end up on a path. A
// record on no path keeps its computed weight.
constexpr float kClassClosed = 5.0f;
constexpr float kClassConnected = 25.0f;

// The piercing records the threads of a proximity search add to the triangles' lists; the lists
// are put in edge order after the search.
std::mutex recordsLock;

inline vec3 UnitOr(vec3 v)
{
    Normalize3(v);
    return v;
}

// An edge with an end at one of the triangle's corners always touches it there, which is a joint
// of the sheet and not a piercing. The comparison is by index, so it means something only when
// edge and triangle belong to the same mesh.
inline bool SharesVertex(const uint32_t edge[2], const uint32_t* corners)
{
    for (int k = 0; k < 3; ++k) {
        if (edge[0] == corners[k] || edge[1] == corners[k])
            return true;
    }
    return false;
}

} // namespace IntersectionDetail

// Changes this edge's list alone and stops at the first match; the partner holds its own entry, so
// a caller that wants the pair off has to call it on both edges. No match changes nothing.
void InteractiveEdge::DeactivateProximityWith(uint32_t otherEdge)
{
    for (EdgeEdgeProximity& p : proximities) {
        if (p.edge == otherEdge) {
            p.active = 0;
            return;
        }
    }
}

// The edge belongs to this mesh and the triangle to triangleMesh, which may be the same one.
// Returns false without touching the record when the edge has no faces, when it misses the
// triangle, or, in a proximity search, when it runs almost within the triangle's plane. The
// record's triangle is not stored in it: the list it is pushed to tells that.
bool InteractiveMesh::MakePiercingRecord(const InteractiveMesh& triangleMesh, uint32_t edge, uint32_t triangle,
                                         bool inProximitySearch, TriangleEdgeIntersection& record) const
{
    const InteractiveEdge& e = edgeInfo[edge];
    if (e.triangles.empty())
        return false;
    const uint32_t* c = triangleMesh.triangleIndices.data() + 3 * triangle;
    const vec3& p0 = triangleMesh.positions[c[0]];
    const vec3& p1 = triangleMesh.positions[c[1]];
    const vec3& p2 = triangleMesh.positions[c[2]];
    const vec3& nT = triangleMesh.faceNormals[triangle];
    const vec3& e0 = positions[e.vertices[0]];
    const vec3& e1 = positions[e.vertices[1]];
    float u = 0.0f, v = 0.0f, t = 0.0f;
    if (!SegmentTriangleHit(p0, p1, p2, nT, e0, e1, u, v, t))
        return false;
    vec3 de = e1 - e0;
    // Normalize3 makes de a unit vector in place and returns the former length, so the hit point
    // below has to be taken from e1 - e0 again and not from de.
    const float length = Normalize3(de);
    const float across = Dot(de, nT);
    // across is the divisor of beta below, which would grow without bound for an edge lying in the
    // triangle's plane.
    if (inProximitySearch && std::fabs(across) < 1e-6f)
        return false;

    // Each face of the edge contributes the direction, within the pierced plane, that pulls the
    // edge back out along that face.
    const vec3 hit = e0 + (e1 - e0) * t;
    vec3 sum;
    for (const uint32_t j : e.triangles) {
        // The line where the two planes meet. The cross product leaves its sign open, so it is
        // settled below by looking toward the face's third corner.
        vec3 m = IntersectionDetail::UnitOr(Cross(nT, faceNormals[j]));
        const uint32_t* cj = triangleIndices.data() + 3 * j;
        // Keeps the first corner if the face has no corner off the edge, so the index is valid
        // even for a degenerate face.
        uint32_t opposite = cj[0];
        for (int k = 0; k < 3; ++k) {
            if (cj[k] != e.vertices[0] && cj[k] != e.vertices[1]) {
                opposite = cj[k];
                break;
            }
        }
        vec3 toward = positions[opposite] - hit;
        // Taking out the part along the edge leaves the direction that leads from the edge into
        // its face, whatever the place of the hit along the edge.
        toward -= de * Dot(toward, de);
        toward = IntersectionDetail::UnitOr(toward);
        if (Dot(toward, m) < 0.0f)
            m = -m;
        // Chosen so that the component along the edge is reversed: (m + nT * beta) . de = m . de -
        // 2 m . de. With m . de = 0.5 and across = 0.25, beta is -4 and the component becomes 0.5
        // - 4 * 0.25 = -0.5.
        const float beta = -2.0f * Dot(m, de) / across;
        sum += m + nT * beta;
    }
    const float E = Length(sum);
    record.edge = edge;
    record.weights[0] = 1.0f - u - v;
    record.weights[1] = u;
    record.weights[2] = v;
    record.edgeParameter = t;
    // Where the faces' contributions cancel there is no direction to normalize, so a fixed axis
    // stands in; the weight below is then almost zero as well.
    record.direction = E < 1e-5f ? vec3(1.0f, 0.0f, 0.0f) : sum / E;
    // Grows with E but never reaches the edge's length: for length 1, E = 2 gives 2 / sqrt(4 +
    // 2.25) = 0.8, and E = 0 gives 0.
    record.weight = E * length / std::sqrt(E * E + 2.25f);
    record.visited = 0;
    return true;
}

// Tests the edges owned by each triangle against the other triangle, so both directions of the
// pair are covered by one call. Going by owned edges keeps an edge shared by two faces from being
// tested twice against the same triangle, provided the pair itself is met once.
void InteractiveMesh::PierceTrianglePair(uint32_t a, uint32_t b)
{
    const uint32_t ids[2] = {a, b};
    for (int side = 0; side < 2; ++side) {
        const OwnedElements& owner = ownedElements[ids[side]];
        const uint32_t target = ids[1 - side];
        const SearchBox& pierced = proximityTriangleBoxes[target];
        const uint32_t* corners = triangleIndices.data() + 3 * target;
        for (uint32_t slot = 0; slot < owner.edgeCount; ++slot) {
            const uint32_t edge = owner.edges[slot];
            const EdgeSearchBox& e = proximityEdgeBoxes[edge];
            if (IntersectionDetail::SharesVertex(e.ends, corners))
                continue;
            // The triangle's box shrunk back by its thickness margin.
            const float g = e.thickness + pierced.thickness + 0.02f - 0.1f;
            bool apart = false;
            for (int axis = 0; axis < 3; ++axis) {
                // With both thicknesses 0.5, g is 0.92, so a triangle box from 0 to 3 is tested as
                // 0.92 to 2.08 and an edge box starting at 2.2 is apart. Boxes that merely touch
                // are still tested.
                if (e.lo[axis] > pierced.hi[axis] - g || pierced.lo[axis] + g > e.hi[axis])
                    apart = true;
            }
            if (apart)
                continue;
            TriangleEdgeIntersection record;
            if (!MakePiercingRecord(*this, edge, target, true, record))
                continue;
            // Another thread may be adding to the same triangle's list, and piercedTriangles is
            // common to all, so both pushes need the lock. The record is made before taking it,
            // which keeps the geometry outside the locked stretch.
            const std::lock_guard<std::mutex> lock(IntersectionDetail::recordsLock);
            triangleInfo[target].intersections.push_back(record);
            piercedTriangles.push_back(target);
        }
    }
}

// The order matters: the triangle boxes yield the mean size the cell size is derived from, and
// both the cell size and the edge boxes have to be current before the grid is filled. Bucket
// storage is sized once, at the first call.
void InteractiveMesh::BuildIntersectionGrid()
{
    namespace D = IntersectionDetail;
    // Nobody else sizes this grid: the edge grid's rule fits it.
    if (intersectionGrid.bucketCount == 0)
        intersectionGrid.Initialize(static_cast<int>(2 * edgeCount), 40);
    float mean = 0.0f;
    UpdateTriangleBoxes(D::kGridMargin, mean);
    intersectionGrid.cellSize = GridCellSize(triangleInfo, mean);
    UpdateEdgeBoxes(D::kGridMargin);
    std::vector<uint8_t> mask(edgeInfo.size());
    for (size_t e = 0; e < edgeInfo.size(); ++e)
        mask[e] =
            Length(positions[edgeInfo[e].vertices[1]] - positions[edgeInfo[e].vertices[0]]) >= D::kShortestGridEdge ? 1
                                                                                                                    : 0;
    FillingGrid(intersectionGrid).BuildFromEdges(static_cast<uint32_t>(edgeInfo.size()), edgeInfo.data(), mask.data());
}

// Searches this mesh's edges against the triangles of the other mesh. When the grid does not hold
// edges the search is skipped and the records already in the lists, such as those of
// PierceTrianglePair, are kept; the post-processing runs either way.
void InteractiveMesh::FindIntersections(InteractiveMesh& other)
{
    namespace D = IntersectionDetail;
    if (intersectionGrid.kind == Voxel::Edges) {
        ResetEdgeStamps();
        edgeStampsSet = true; // the pass below marks them
        for (InteractiveTriangle& t : other.triangleInfo)
            t.intersections.clear();
        other.piercedTriangles.clear();
        const Voxel& grid = intersectionGrid;
        // An unsized grid or a zero cell size makes the triangle loop end at once, so the lists
        // stay empty as cleared above.
        const bool usable = grid.bucketCount != 0 && grid.cellSize > 0.0f && grid.counts.size() == grid.bucketCount;
        const bool self = &other == this;
        for (uint32_t T = 0; usable && T < other.triangleInfo.size(); ++T) {
            const InteractiveTriangle& tri = other.triangleInfo[T];
            const uint32_t* corners = other.triangleIndices.data() + 3 * T;
            grid.ForEachCellBucket3D(tri.boxMin, tri.boxMax, [&](uint32_t bucket) {
                for (uint32_t n = 0; n < grid.counts[bucket]; ++n) {
                    const uint32_t F = grid.buckets[bucket][n];
                    InteractiveEdge& edge = edgeInfo[F];
                    // One triangle can meet the same edge in several buckets. The stamp holds the
                    // last triangle that met it, and triangles come in rising order: an edge
                    // stamped 4 is skipped in the next bucket of triangle 4 and taken again for
                    // triangle 5. The stamps must start below 0, or triangle 0 would find nothing.
                    if (edge.stamp >= static_cast<int>(T))
                        continue;
                    edge.stamp = static_cast<int>(T);
                    // Vertex indices of two different meshes may be equal by chance, so the test
                    // applies only within one mesh.
                    if (self && D::SharesVertex(edge.vertices, corners))
                        continue;
                    if (!BoxTree::Overlap(edge.boxMin, edge.boxMax, tri.boxMin, tri.boxMax))
                        continue;
                    TriangleEdgeIntersection record;
                    if (MakePiercingRecord(other, F, T, false, record)) {
                        other.triangleInfo[T].intersections.push_back(record);
                        other.piercedTriangles.push_back(T);
                    }
                }
            });
        }
    }
    PostProcessIntersections();
}

// The paths come first because the other three steps read them. MarkEnclosedRegions may still
// change a path's end types to 5, but the weights were already chosen from the earlier types and
// stay.
void InteractiveMesh::PostProcessIntersections()
{
    BuildIntersectionPaths();
    SmoothPathDirections();
    MarkEnclosedRegions();
    DeactivateCrossingEdgeProximities();
}

// The visited mark keeps a later trace from taking the record again, so a record lies on one path
// at most.
void InteractiveMesh::AddToPath(IntersectionPath& path, uint32_t triangle, uint32_t index)
{
    triangleInfo[triangle].intersections[index].visited = 1;
    path.push_back({triangle, index});
}

// Rebuilds the list of triangles that hold records, in rising order without repeats: 7, 3, 7
// becomes 3, 7. A triangle is named once per record, so repeats are normal. The sorting makes the
// order in which paths start independent of the order in which threads found the records.
void InteractiveMesh::SelectIntersectedTriangles()
{
    // Few triangles are pierced: those named, not every triangle's record.
    intersectedTriangles.clear();
    for (const uint32_t t : piercedTriangles) {
        if (t < triangleInfo.size() && !triangleInfo[t].intersections.empty())
            intersectedTriangles.push_back(t);
    }
    std::sort(intersectedTriangles.begin(), intersectedTriangles.end());
    intersectedTriangles.erase(std::unique(intersectedTriangles.begin(), intersectedTriangles.end()),
                               intersectedTriangles.end());
}

// Starts a pair of paths at each record no trace has reached yet, one path for each of the two
// crossing sheets. End types are 0 for a closed curve, 1 and 3 for a curve stopped by a border
// edge, 2 for sheets joined at a vertex and 4 where no continuation was found. The pair always
// takes an even and the following odd index, which MarkEnclosedRegions relies on.
void InteractiveMesh::BuildIntersectionPaths()
{
    namespace D = IntersectionDetail;
    SelectIntersectedTriangles();
    for (const uint32_t t : intersectedTriangles) {
        for (TriangleEdgeIntersection& record : triangleInfo[t].intersections)
            record.visited = 0;
    }
    intersectionPaths.clear();
    for (const uint32_t k : intersectedTriangles) {
        for (uint32_t m = 0; m < triangleInfo[k].intersections.size(); ++m) {
            const TriangleEdgeIntersection& record = triangleInfo[k].intersections[m];
            if (record.visited)
                continue;
            const InteractiveEdge& edge = edgeInfo[record.edge];
            const size_t ne = edge.triangles.size();
            // The curve can be followed to one or two sides of the edge; records of edges with
            // more faces, or none, start no path.
            if (ne != 1 && ne != 2)
                continue;
            // Both paths are added before references to them are handed to the trace, since
            // growing the vector could move them.
            intersectionPaths.emplace_back();
            intersectionPaths.emplace_back();
            const size_t p = intersectionPaths.size() - 2;
            for (size_t o = 0; o < ne; ++o) {
                TraceIntersectionPath(k, m, k, m, edge.triangles[o], intersectionPaths[p], intersectionPaths[p + 1],
                                      static_cast<int>(o));
                // The first trace came back to its start, so a second one would only go round the
                // same loop the other way.
                if (intersectionPaths[p].endTypes[o] == 0)
                    break;
            }
            // The starting edge is itself a border, so the curve ends right here: the path holding
            // its record gets 1 and the other sheet's path 3, as in the trace.
            if (ne == 1) {
                intersectionPaths[p].endTypes[1] = 1;
                intersectionPaths[p + 1].endTypes[1] = 3;
            }
        }
    }
    for (IntersectionPath& path : intersectionPaths) {
        const int a = path.endTypes[0], b = path.endTypes[1];
        // Types 1 and 1, or 3 and 3, mean that the same sheet's border ends the curve on both
        // sides. Types 1 and 3 get the larger weight, as do ends of type 2 or 4. Partner paths
        // hold 1 and 3 exchanged, so both fall in the same class.
        const bool closedOrEdgeToEdge = a == 0 || (a == 1 && b == 1) || (a == 3 && b == 3);
        const float weight = closedOrEdgeToEdge ? D::kClassClosed : D::kClassConnected;
        for (const Intersection& element : path)
            triangleInfo[element.triangle].intersections[element.index].weight = weight;
    }
}

// Follows the curve from one record to the next. Triangle c is pierced at record d by an edge of
// triangle b, so the two cross, and the curve leaves the pair either where an edge of c pierces b
// or where another edge of b pierces c. P collects the records of c's sheet and Q those of b's.
// Each move takes an unvisited record that the next turn marks, so the loop ends. The direction is
// the slot of endTypes to fill.
void InteractiveMesh::TraceIntersectionPath(uint32_t startTriangle, uint32_t startIndex, uint32_t triangle,
                                            uint32_t index, uint32_t next, IntersectionPath& first,
                                            IntersectionPath& second, int direction)
{
    IntersectionPath* P = &first;
    IntersectionPath* Q = &second;
    const int o = direction;
    uint32_t c = triangle, d = index, b = next;
    auto bothEnds = [&](int slot, int type) {
        P->endTypes[slot] = type;
        Q->endTypes[slot] = type;
    };
    const uint32_t startEdge = triangleInfo[startTriangle].intersections[startIndex].edge;
    for (;;) {
        // The first direction already added the starting record; adding it again would count its
        // edge's crossing twice.
        if (!(o == 1 && c == startTriangle && d == startIndex))
            AddToPath(*P, c, d);

        // The two triangles meet at a vertex: the sheets are joined there.
        const uint32_t* cc = triangleIndices.data() + 3 * c;
        const uint32_t* bc = triangleIndices.data() + 3 * b;
        bool shared = false;
        for (int i = 0; i < 3 && !shared; ++i) {
            for (int j = 0; j < 3 && !shared; ++j) {
                if (cc[i] != bc[j])
                    continue;
                // A trace adds one shared vertex at most, so a path joined at both ends holds the
                // vertex of direction 0 first and that of direction 1 second.
                shared = true;
                for (IntersectionPath* path : {P, Q}) {
                    if (path->sharedVertexCount < 3)
                        path->sharedVertices[path->sharedVertexCount] = static_cast<int>(cc[i]);
                    ++path->sharedVertexCount;
                }
                bothEnds(o, 2);
            }
        }
        if (shared)
            return;

        // An edge of c pierces b.
        bool moved = false;
        const InteractiveTriangle& tc = triangleInfo[c];
        const InteractiveTriangle& tb = triangleInfo[b];
        for (uint32_t j = 0; j < tb.intersections.size() && !moved; ++j) {
            for (int k = 0; k < 3; ++k) {
                // Back at the starting record, the curve is closed. This has to come before the
                // visited test, since the start is already marked and would be passed over.
                if (b == startTriangle && j == startIndex && startEdge == tc.edges[k]) {
                    bothEnds(o == 0 ? 0 : o, o == 0 ? 0 : 4);
                    return;
                }
                const TriangleEdgeIntersection& rj = tb.intersections[j];
                if (rj.visited || rj.edge != tc.edges[k])
                    continue;
                const InteractiveEdge& f = edgeInfo[rj.edge];
                if (f.triangles.empty())
                    return;
                // The sheet of c runs out at this border edge. The record lies on b, so it goes to
                // Q, which gets type 1, while P gets 3.
                if (f.triangles.size() == 1) {
                    P->endTypes[o] = 3;
                    Q->endTypes[o] = 1;
                    AddToPath(*Q, b, j);
                    return;
                }
                uint32_t after = b;
                bool found = false;
                for (const uint32_t t : f.triangles) {
                    if (t != c) {
                        after = t;
                        found = true;
                        break;
                    }
                }
                if (!found)
                    return;
                // The pierced triangle b now takes the part of c, so the paths change places with
                // it. If an edge common to triangles 4 and 5 pierces 9 while c = 4 and b = 9, the
                // next turn has c = 9 and b = 5, and 9's records go to the path that was Q.
                c = b;
                d = j;
                b = after;
                std::swap(P, Q);
                moved = true;
                break;
            }
        }
        if (moved)
            continue;

        // An edge of b pierces c.
        for (uint32_t j = 0; j < tc.intersections.size() && !moved; ++j) {
            for (int k = 0; k < 3; ++k) {
                if (c == startTriangle && j == startIndex) {
                    // On the first turn d is the starting record itself, so its edge equals the
                    // one at j and this cannot hold. Only a trace that came into c through a
                    // different edge closes the curve here.
                    if (tc.intersections[d].edge != tb.edges[k] && tc.intersections[j].edge == tb.edges[k]) {
                        bothEnds(o == 0 ? 0 : o, o == 0 ? 0 : 4);
                        return;
                    }
                    continue;
                }
                const TriangleEdgeIntersection& rj = tc.intersections[j];
                if (rj.visited || rj.edge != tb.edges[k])
                    continue;
                const InteractiveEdge& f = edgeInfo[rj.edge];
                if (f.triangles.empty())
                    return;
                // The sheet of b runs out here, the mirror of the case above: the record lies on
                // c, so P takes it and gets type 1.
                if (f.triangles.size() == 1) {
                    P->endTypes[o] = 1;
                    Q->endTypes[o] = 3;
                    AddToPath(*P, c, j);
                    return;
                }
                uint32_t after = c;
                bool found = false;
                for (const uint32_t t : f.triangles) {
                    if (t != b) {
                        after = t;
                        found = true;
                        break;
                    }
                }
                if (!found)
                    return;
                // Triangle c is still the pierced one, so the paths stay as they are; only b moves
                // on to the face across the edge.
                d = j;
                b = after;
                moved = true;
                break;
            }
        }
        if (moved)
            continue;

        bothEnds(o, 4);
        return;
    }
}

// Gives all records of a path one common direction, so that neighbouring records do not pull
// different ways. Directions (1, 0, 0) and (0, 1, 0) both become about (0.71, 0.71, 0).
void InteractiveMesh::SmoothPathDirections()
{
    for (const IntersectionPath& path : intersectionPaths) {
        if (path.empty())
            continue;
        vec3 mean;
        for (const Intersection& element : path)
            mean += triangleInfo[element.triangle].intersections[element.index].direction;
        mean = IntersectionDetail::UnitOr(mean / static_cast<float>(path.size()));
        for (const Intersection& element : path)
            triangleInfo[element.triangle].intersections[element.index].direction = mean;
    }
}

// Finds the vertices a curve encloses by flooding the mesh from both sides of it, then flags the
// proximities among them. The two paths of a pair are handled in turn and the flags are set at the
// odd one, once region holds the result of both.
void InteractiveMesh::MarkEnclosedRegions()
{
    ParallelRange(static_cast<int64_t>(vertexInfo.size()), [&](int64_t first, int64_t last) {
        for (int64_t v = first; v < last; ++v) {
            for (VertexTriangleProximity& p : vertexInfo[v].proximities)
                p.inRegion = 0;
        }
    });
    if (intersectionPaths.empty())
        return;

    // Labels are 0 for unreached and 1 or 2 for the two sides. An edge crossed an odd number of
    // times blocks the flood; one crossed twice has both ends on the same side and lets it
    // through.
    std::vector<int8_t> label(vertexCount, 0);
    std::vector<uint32_t> crossings(edgeCount, 0);
    std::vector<uint8_t> region(vertexCount, 0);
    std::vector<uint32_t> stacks[2];

    auto edgeOf = [&](const Intersection& element) {
        return triangleInfo[element.triangle].intersections[element.index].edge;
    };

    // Floods both sides of the curve from the seed edge; the side that runs out first is enclosed.
    auto walk = [&](IntersectionPath& path) {
        // The ends of an edge crossed an odd number of times lie on opposite sides of the curve,
        // which makes them the two starting points. Without such an edge there is nothing to
        // flood.
        const Intersection* seed = nullptr;
        for (const Intersection& element : path) {
            if (crossings[edgeOf(element)] % 2 == 1) {
                seed = &element;
                break;
            }
        }
        if (seed == nullptr)
            return false;
        const InteractiveEdge& seedEdge = edgeInfo[edgeOf(*seed)];
        stacks[0].assign(1, seedEdge.vertices[0]);
        stacks[1].assign(1, seedEdge.vertices[1]);
        label[seedEdge.vertices[0]] = 1;
        label[seedEdge.vertices[1]] = 2;
        for (;;) {
            for (int side = 0; side < 2; ++side) {
                // A stack runs empty when no unlabelled vertex can be reached without crossing the
                // curve, so the vertices with this label are the enclosed part. If both are empty,
                // the first side is taken.
                if (stacks[side].empty()) {
                    const int8_t marked = static_cast<int8_t>(side + 1);
                    for (uint32_t v = 0; v < vertexCount; ++v) {
                        if (label[v] == marked)
                            region[v] = 1;
                    }
                    return true;
                }
            }
            bool progressed = false;
            for (int side = 0; side < 2; ++side) {
                const int8_t own = static_cast<int8_t>(side + 1);
                const int8_t otherLabel = static_cast<int8_t>(2 - side);
                std::vector<uint32_t>& stack = stacks[side];
                bool turnOver = false;
                while (!turnOver && !stack.empty()) {
                    const uint32_t v = stack.back();
                    const std::vector<uint32_t>& edges = vertexInfo[v].edges;
                    bool used = false;
                    for (uint32_t k = 0; k < edges.size(); ++k) {
                        if (crossings[edges[k]] % 2 != 0)
                            continue;
                        // Takes the edge's position in the vertex's own list, not the edge's index
                        // in the mesh.
                        const uint32_t w = OtherEndOfVertexEdge(v, k);
                        if (label[w] == 0) {
                            label[w] = own;
                            stack.push_back(w);
                            used = true;
                            progressed = true;
                            break;
                        }
                        if (label[w] == otherLabel) {
                            // Both sides are connected around the curve: it encloses nothing.
                            path.endTypes[0] = path.endTypes[1] = 5;
                            // Ends the turn without counting as progress. The vertex stays on the
                            // stack, so this side cannot run empty and pass for the enclosed one.
                            used = true;
                            break;
                        }
                    }
                    if (used) {
                        // One new vertex per turn keeps the two floods in step, so the work
                        // follows the size of the smaller side and not that of the whole mesh.
                        turnOver = true;
                    } else {
                        stack.pop_back();
                        progressed = true;
                    }
                }
            }
            // Both sides stuck against each other: nothing more can be learned from this walk.
            if (!progressed)
                return true;
        }
    };

    for (size_t l = 0; l < intersectionPaths.size(); ++l) {
        IntersectionPath& path = intersectionPaths[l];
        const bool odd = (l % 2) == 1;
        bool walked = false;
        if (path.endTypes[0] == 0) {
            // Cleared at the even path only, so the odd path's walk adds its region to the one
            // found for its partner.
            if (!odd)
                std::fill(region.begin(), region.end(), 0);
            if (path.size() > 2) {
                std::fill(label.begin(), label.end(), 0);
                std::fill(crossings.begin(), crossings.end(), 0);
                for (const Intersection& element : path)
                    ++crossings[edgeOf(element)];
                walked = walk(path);
            }
        } else if (path.endTypes[0] == 2 && path.endTypes[1] == 2 && path.sharedVertexCount >= 2 &&
                   path.sharedVertices[0] != path.sharedVertices[1]) {
            if (odd) {
                std::fill(region.begin(), region.end(), 0);
                std::fill(label.begin(), label.end(), 0);
                for (const Intersection& element : path)
                    ++crossings[edgeOf(element)];
                // The curve ends at the two joined vertices, and the flood could slip around it
                // there. Raising their edges by one turns the uncrossed ones into barriers.
                for (int s = 0; s < 2; ++s) {
                    for (const uint32_t e : vertexInfo[static_cast<uint32_t>(path.sharedVertices[s])].edges)
                        ++crossings[e];
                }
                walked = walk(path);
            } else {
                // The even path of a joined pair is only counted. The counts are kept for the odd
                // path, which adds its own and floods once with both sheets' crossings in place.
                std::fill(crossings.begin(), crossings.end(), 0);
                for (const Intersection& element : path)
                    ++crossings[edgeOf(element)];
            }
        }
        const bool enclosing =
            path.endTypes[0] == 0 || (path.endTypes[0] == 2 && path.endTypes[1] == 2 && path.sharedVertexCount >= 2 &&
                                      path.sharedVertices[0] != path.sharedVertices[1]);
        if (!walked || !odd || !enclosing)
            continue;

        // Proximities inside the enclosed region belong to the intersection response.
        for (uint32_t v = 0; v < vertexCount; ++v) {
            if (!region[v])
                continue;
            for (VertexTriangleProximity& p : vertexInfo[v].proximities) {
                const uint32_t* c = triangleIndices.data() + 3 * p.triangle;
                // One corner inside is enough here, since the vertex itself is already known to
                // lie in the region.
                if (region[c[0]] || region[c[1]] || region[c[2]])
                    p.inRegion = 1;
            }
        }
        for (InteractiveEdge& e : edgeInfo) {
            const int ends = region[e.vertices[0]] + region[e.vertices[1]];
            if (ends == 0)
                continue;
            for (EdgeEdgeProximity& p : e.proximities) {
                const InteractiveEdge& other = edgeInfo[p.edge];
                // At least three of the four ends must lie inside: two of this edge and one of the
                // other mark the pair, while one of each, a sum of 2, does not.
                if (ends + region[other.vertices[0]] + region[other.vertices[1]] > 2)
                    p.inRegion = 1;
            }
        }
    }
}

// An edge that pierces a triangle also lies close to the triangle's own edges, on either side of
// them. Those pairs are switched off in both edges' lists, as each keeps its own entry.
void InteractiveMesh::DeactivateCrossingEdgeProximities()
{
    for (const IntersectionPath& path : intersectionPaths) {
        for (const Intersection& element : path) {
            const uint32_t c = triangleInfo[element.triangle].intersections[element.index].edge;
            for (const uint32_t g : triangleInfo[element.triangle].edges) {
                edgeInfo[g].DeactivateProximityWith(c);
                edgeInfo[c].DeactivateProximityWith(g);
            }
        }
    }
}

// Sets ignore from three sources: proximities flagged inRegion, direct piercings, and the edges
// along the paths. The first two loops assign the flag and so can clear it, while the later ones
// only set it; run in another order, they would wipe out what the others found.
void InteractiveMesh::MarkCollisionsInIntersections()
{
    // Each vertex and edge decides from its own records alone. Only the vertices and edges the
    // continuous search named hold a collision time (see timedVertices): just those are read, on
    // one thread, since the lists are short and may name an element more than once (which then
    // decides the same again).
    for (const uint32_t i : timedVertices) {
        if (i >= vertexInfo.size())
            continue;
        InteractiveVertex& v = vertexInfo[i];
        if (v.collision.time > 1.0f)
            continue;
        v.collision.ignore =
            std::any_of(v.proximities.begin(), v.proximities.end(), [&](const VertexTriangleProximity& p) {
                return p.inRegion && static_cast<int32_t>(p.triangle) == v.collision.triangle;
            });
    }
    for (const uint32_t i : timedEdges) {
        if (i >= edgeInfo.size())
            continue;
        InteractiveEdge& e = edgeInfo[i];
        if (e.collision.time > 1.0f)
            continue;
        e.collision.ignore =
            std::any_of(e.proximities.begin(), e.proximities.end(),
                        [&](const EdgeEdgeProximity& p) { return p.inRegion && p.edge == e.collision.edge; })
                ? 1
                : 0;
    }
    SelectIntersectedTriangles();
    for (const uint32_t t : intersectedTriangles) {
        for (const TriangleEdgeIntersection& record : triangleInfo[t].intersections) {
            // An end of a piercing edge that also collides with the very triangle its edge pierces
            // is ignored, even if no enclosed region was found.
            for (const uint32_t w : edgeInfo[record.edge].vertices) {
                VertexTriangleCollision& collision = vertexInfo[w].collision;
                if (collision.time <= 1.0f && collision.triangle == static_cast<int32_t>(t))
                    collision.ignore = true;
            }
        }
    }
    for (const IntersectionPath& path : intersectionPaths) {
        for (const Intersection& element : path) {
            const uint32_t c = triangleInfo[element.triangle].intersections[element.index].edge;
            for (const uint32_t g : triangleInfo[element.triangle].edges) {
                // Each edge's collision names a single partner, and the partner need not name it
                // back, so both directions are tested.
                if (edgeInfo[g].collision.edge == c)
                    edgeInfo[g].collision.ignore = 1;
                if (edgeInfo[c].collision.edge == g)
                    edgeInfo[c].collision.ignore = 1;
            }
        }
    }
}

} // namespace Velira
