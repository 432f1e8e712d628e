/*
 * Keeps a surface lifted off a body along its vertex normals and finds contacts between it and
 * cloth, in both directions: cloth vertices on skin triangles and skin vertices on cloth
 * triangles. UpdateOffsetSurface derives the lifted positions, velocities and face normals, and
 * RebuildTriangleGrid sorts their swept boxes into the grid that CollideCloth searches.
 * KeepPrevious has to save the old surface before Advance or LerpPose overwrites it, because
 * velocities and swept tests compare the two poses. Advance does nothing until RebuildBroadPhase
 * has run. The closing methods report the position and motion of the same lifted surface.
 */
#include "engine/solver/SkinMesh.h"

#include "engine/solver/CollisionQueries.h"
#include "engine/solver/MovingTriangle.h"

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cmath>
#include <limits>

namespace Velira {

namespace SkinMeshDetail {

// Initialize also stores this in thickness, which UpdateOffsetSurface reads from then on.
constexpr float kInitialOffset = 0.3f;
constexpr float kResetStep = 0.0333f;
constexpr float kGridMargin = 0.1f;
constexpr float kReach = 0.3f;     // how far beyond the tolerance a near contact still counts
constexpr float kLateSlack = 0.1f; // late contacts need the point this far inside the tolerance
constexpr float kDeepest = 5.0f;   // deepest a point below the surface is still caught
// Measured in triangle weights, not length: along a side of length 20 it lets a point lie about
// 0.2 outside.
constexpr float kInsideSlack = 0.01f;
constexpr float kEdgeContactTime = 2e-6f; // after a near contact over a triangle (1e-6)
constexpr double kRootTolerance = 1e-6;

// Skew coordinates of p in the plane of the triangle with corner o0, unit edges e1 and e2 of
// lengths l1 and l2; false for thin or tiny triangles or a point clearly outside.
inline bool InsideWithSlack(const vec3& p, const vec3& o0, const vec3& e1, float l1, const vec3& e2, float l2, float& u,
                            float& v)
{
    const float E = Dot(e1, e2);
    // F is the squared sine of the angle between the edges, so the 1e-4 limit rejects corners
    // within about 0.6 degrees of 0 or 180 before the division.
    const float F = 1.0f - E * E;
    if (std::fabs(F) < 1e-4f || l1 < 1e-6f || l2 < 1e-6f)
        return false;
    const vec3 r = p - o0;
    const float H = Dot(r, e1);
    const float G = Dot(r, e2);
    // Solves r = x e1 + y e2 from the two dot products, then divides by the edge lengths to get
    // weights. With E = 0.5 and H = G = 1.5, F is 0.75 and x = y = 1; with l1 = l2 = 4 that gives
    // u = v = 0.25.
    u = (H - G * E) / F / l1;
    v = (G - H * E) / F / l2;
    // An accepted weight may be as low as -0.01, and the contacts built from it keep it unclamped.
    return u >= -kInsideSlack && v >= -kInsideSlack && u + v <= 1.0f + kInsideSlack;
}

// Cell range of a box in a grid; false when the box lies wholly below the grid's origin.
inline bool CellRange(const Voxel& grid, const vec3& lo, const vec3& hi, int32_t from[3], int32_t to[3])
{
    for (int axis = 0; axis < 3; ++axis) {
        from[axis] = grid.CellIndex(lo[axis], grid.origin[axis]);
        to[axis] = grid.CellIndex(hi[axis], grid.origin[axis]);
        if (to[axis] < 0)
            return false;
    }
    return true;
}

// Keeps the earliest record at the front; the rest are not sorted. With appendLater false, times
// 1.0, 2e-6 and 0.5 leave {2e-6, 1.0}: the second goes in front and the third is dropped. An equal
// time counts as later.
template <class Record>
inline void InsertEarliestFirst(std::vector<Record>& list, const Record& record, bool appendLater)
{
    if (list.empty()) {
        list.push_back(record);
    } else if (record.time < list.front().time) {
        list.insert(list.begin(), record);
    } else if (appendLater) {
        list.push_back(record);
    }
}

// A cloth vertex's contact with skin triangle s at time t and weights (1 - u - v, u, v).
inline VertexSolidTriangleCollision MakeVertexContact(uint32_t s, float u, float v, float t, const vec3& normal,
                                                      SkinMesh* body)
{
    VertexSolidTriangleCollision contact;
    contact.triangle = static_cast<int32_t>(s);
    contact.weights[0] = 1.0f - u - v;
    contact.weights[1] = u;
    contact.weights[2] = v;
    contact.time = t;
    contact.normal = normal;
    contact.ignore = false;
    contact.faceNormalKept = true;
    contact.body = body;
    return contact;
}

} // namespace SkinMeshDetail

void SkinMesh::Initialize(uint32_t vertexCount_, const vec3* positions_, uint32_t triangleCount_,
                          const uint32_t* indices, int threadCount)
{
    namespace D = SkinMeshDetail;
    triangleMask.clear();
    offsetPositions.clear();
    previousOffsetPositions.clear();
    thickness = D::kInitialOffset;
    Build(vertexCount_, positions_, triangleCount_, indices, threadCount);
    broadPhaseBuilt = false;
    SetElementThickness(0.0f);
    // Has to follow Build, as do the vertex normals used below. A mask value below zero would
    // freeze that triangle's face normal in UpdateOffsetSurface.
    triangleMask.assign(triangleCount, 1);
    offsetPositions.resize(vertexCount);
    for (uint32_t i = 0; i < vertexCount; ++i)
        offsetPositions[i] = positions[i] + vertexNormals[i] * D::kInitialOffset;
}

void SkinMesh::SetElementThickness(float value)
{
    for (uint32_t t = 0; t < triangleInfo.size(); ++t) {
        triangleThickness[t] = value;
        for (int k = 0; k < 3; ++k) {
            edgeThickness[triangleInfo[t].edges[k]] = value;
            vertexThickness[triangleIndices[3 * t + k]] = value;
        }
    }
}

void SkinMesh::RebuildBroadPhase(bool force)
{
    if (!broadPhaseBuilt || force) {
        // Set before the call because Rebuild stops after clearing when the flag is still false.
        broadPhaseBuilt = true;
        Rebuild();
    }
}

void SkinMesh::Rebuild()
{
    namespace D = SkinMeshDetail;
    offsetPositions.assign(vertexCount, vec3());
    previousOffsetPositions.assign(vertexCount, vec3());
    vertexGrid.Free();
    vertexGrid.Initialize(static_cast<int>(2 * triangleCount), 40);
    if (!broadPhaseBuilt)
        return;
    UpdateOffsetSurface(true, D::kResetStep);
    // Equal poses give the first search a surface at rest. The copy must come after the update and
    // before the grid, whose boxes span both poses.
    previousOffsetPositions = offsetPositions;
    previousFaceNormals = faceNormals;
    RebuildTriangleGrid();
}

void SkinMesh::UpdateOffsetSurface(bool reset, float dt)
{
    const auto n = static_cast<int64_t>(vertexCount);
    if (offsetPositions.size() < vertexCount)
        offsetPositions.resize(vertexCount);
    if (previousOffsetPositions.size() < vertexCount)
        previousOffsetPositions.resize(vertexCount);
    if (velocities.size() < vertexCount)
        velocities.resize(vertexCount);
    const float offset = thickness;
    ParallelRange(n, [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i) {
            offsetPositions[i] = positions[i] + vertexNormals[i] * offset;
            // Velocity is measured on the lifted surface, so it includes motion caused by turning
            // normals. dt must not be zero unless reset is set. Moving 0.1 in a dt of 0.02 gives
            // 5.
            velocities[i] = reset ? vec3() : (offsetPositions[i] - previousOffsetPositions[i]) / dt;
        }
    });
    // Faces get a second pass because each reads three corners, which another range of the first
    // pass may still be writing.
    const auto triangles = static_cast<int64_t>(triangleCount);
    const bool masked = triangleMask.size() >= triangleCount;
    ParallelRange(triangles, [&](int64_t first, int64_t last) {
        for (int64_t t = first; t < last; ++t) {
            if (masked && triangleMask[t] < 0)
                continue; // keeps the face normal it was given
            const uint32_t* c = triangleIndices.data() + 3 * t;
            vec3 normal =
                Cross(offsetPositions[c[1]] - offsetPositions[c[0]], offsetPositions[c[2]] - offsetPositions[c[0]]);
            Normalize3(normal);
            faceNormals[t] = normal;
        }
    });
}

void SkinMesh::RebuildTriangleGrid()
{
    namespace D = SkinMeshDetail;
    // Initialize leaves previousOffsetPositions empty, so a call before UpdateOffsetSurface ends
    // here instead of sweeping from a pose that does not exist.
    if (offsetPositions.size() < vertexCount || previousOffsetPositions.size() < vertexCount)
        return;
    // The boxes of the offset surface, swept over the step.
    positions.swap(offsetPositions);
    // Until the swaps are undone below, positions and previousPositions hold the lifted surface,
    // so the box updates work on it without a copy. A return added in between would leave the body
    // with the wrong positions.
    previousPositions.swap(previousOffsetPositions);
    UpdateSweptVertexBoxes(D::kGridMargin);
    float mean = 0.0f;
    UpdateSweptTriangleBoxes(D::kGridMargin, mean);
    positions.swap(offsetPositions);
    previousPositions.swap(previousOffsetPositions);
    vertexGrid.cellSize = GridCellSize(triangleInfo, mean);
    const bool masked = triangleMask.size() >= triangleCount;
    if (masked) {
        for (int32_t& value : triangleMask) {
            if (value > 0)
                value = 1;
        }
    }
    FillingGrid(vertexGrid)
        .BuildFromActiveTriangles(triangleCount, triangleInfo.data(), masked ? triangleMask.data() : nullptr);
}

void SkinMesh::Advance(bool reset, float dt)
{
    if (!broadPhaseBuilt)
        return;
    UpdateOffsetSurface(reset, dt);
    if (reset) {
        previousOffsetPositions = offsetPositions;
        previousFaceNormals = faceNormals;
    }
    RebuildTriangleGrid();
}

void SkinMesh::KeepPrevious()
{
    // The last pose becomes the start of the coming step, so this belongs before Advance. With
    // neither flag set the saved pose stays as it is.
    if (movedLatch || movedFlag) {
        previousOffsetPositions = offsetPositions;
        previousFaceNormals = faceNormals;
    }
}

void SkinMesh::LerpPose(float dt)
{
    // With neither flag set the surface, its velocities and the grid stay as they are. With
    // movedFlag set the step is measured normally; movedLatch alone means a reset, which zeroes
    // the velocities.
    if (!movedLatch && !movedFlag)
        return;
    // A body that has just stopped starts again from rest.
    Advance(movedLatch && !movedFlag, dt);
}

// Tries three kinds of contact in order and returns at the first hit: a near contact at the end
// pose, a crossing during the step, then a point found below or just above the surface at the end.
// P0 and P are the point's start and end. The time t also ranks the contacts, since
// InsertEarliestFirst puts the smallest in front. Use u, v and t only on true.
bool SkinMesh::TestVertexTriangle(uint32_t triangle, const vec3& P, const vec3& P0, bool near, float tolerance,
                                  float& u, float& v, float& t) const
{
    namespace D = SkinMeshDetail;
    const uint32_t* c = triangleIndices.data() + 3 * triangle;
    const vec3& o0 = offsetPositions[c[0]];
    const vec3& o1 = offsetPositions[c[1]];
    const vec3& o2 = offsetPositions[c[2]];
    vec3 e1 = o1 - o0;
    const float l1 = Normalize3(e1);
    vec3 e2 = o2 - o0;
    const float l2 = Normalize3(e2);

    // a is the height over the triangle's previous plane, height the one over its current plane.
    // Both must be large to reject: with tolerance 0.5 the limit is 0.8, so starting at 3 and
    // ending at 0.2 goes on, while 3 and 0.9 returns.
    const float a = Dot(P0 - previousOffsetPositions[c[0]], previousFaceNormals[triangle]);
    const float height = Dot(P - o0, faceNormals[triangle]);
    const float d = tolerance;
    if (a > d + D::kReach && height > d + D::kReach)
        return false;

    if (height >= -D::kLateSlack && height < d + D::kReach && near) {
        if (D::InsideWithSlack(P, o0, e1, l1, e2, l2, u, v)) {
            t = 1e-6f;
            return true;
        }
        // A point resting over a convex edge or corner of the surface lies above neither of the
        // triangles that meet there: within reach of this one's nearest point it is still in
        // contact, and is placed on the triangle at that point. Any triangle the point lies over
        // comes first (the earlier time).
        float s = 0.0f, w = 0.0f;
        // A thin triangle yields FLT_MAX, which fails this test before s and w are used.
        if (ClosestPointOnTriangle(static_cast<int>(triangle), P, s, w) < d + D::kReach) {
            u = s;
            v = w;
            t = D::kEdgeContactTime;
            return true;
        }
    }

    MovingTriangle moving;
    const vec3& q0 = previousOffsetPositions[c[0]];
    const vec3& q1 = previousOffsetPositions[c[1]];
    const vec3& q2 = previousOffsetPositions[c[2]];
    // The displacements run from the start pose to the end pose, so the root is a fraction of the
    // step. This looks for a crossing of the lifted surface itself; the contact tolerance plays no
    // part.
    SetVertexTriangleCubic(moving, q0, q1, q2, P0, o0 - q0, o1 - q1, o2 - q2, P - P0, D::kRootTolerance);
    if (moving.FindContact(0.0, 1.0, 0.0, u, v, t))
        return true;

    const float late = d - D::kLateSlack;
    // With tolerance 0.5, heights from -5 to 0.4 reach the inside test here, so a point below the
    // surface is caught even when no crossing was found.
    if ((height >= -D::kLateSlack && height < late && near) || (height >= -D::kDeepest && height <= late)) {
        if (D::InsideWithSlack(P, o0, e1, l1, e2, l2, u, v)) {
            // A point that was already behind the surface at the start is the oldest contact of all.
            t = a < 0.0f ? 1.000001f : 1.0f;
            // The extra millionth ranks this record behind a late contact at exactly 1.0, so a
            // triangle the point started in front of wins in InsertEarliestFirst.
            return true;
        }
    }
    return false;
}

// The reverse of TestVertexTriangle: a skin vertex moving from S0 to S, with normal N, against a
// cloth triangle moving from q0 to q. The same three stages run, but without the early reject, the
// nearest-point case or the second late time.
bool SkinMesh::TestSkinVertexAgainstTriangle(const vec3& S, const vec3& S0, const vec3& N, const vec3 q[3],
                                             const vec3 q0[3], bool near, float tolerance, float& u, float& v,
                                             float& t) const
{
    namespace D = SkinMeshDetail;
    vec3 e1 = q[1] - q[0];
    const float l1 = Normalize3(e1);
    vec3 e2 = q[2] - q[0];
    const float l2 = Normalize3(e2);
    vec3 n = Cross(e1, e2);
    Normalize3(n);
    const float g = Dot(S - q[0], n);
    float height = std::fabs(g);
    // n * g points from the cloth plane to the skin vertex whatever the cloth's winding, as a
    // flipped n also flips g. If N points up and the vertex is 0.2 below the cloth, height is 0.2;
    // at 0.2 above it, height is -0.2.
    if (Dot(n * g, N) >= 0.0f)
        height = -height; // the skin vertex lies on the far side of the cloth
    const float d = tolerance;

    if (height >= -D::kLateSlack && height < d + D::kReach && near) {
        if (D::InsideWithSlack(S, q[0], e1, l1, e2, l2, u, v)) {
            t = 1e-7f;
            return true;
        }
    }

    MovingTriangle moving;
    SetVertexTriangleCubic(moving, q0[0], q0[1], q0[2], S0, q[0] - q0[0], q[1] - q0[1], q[2] - q0[2], S - S0,
                           D::kRootTolerance);
    if (moving.FindContact(0.0, 1.0, 0.0, u, v, t))
        return true;

    const float late = d - D::kLateSlack;
    if ((height >= -D::kLateSlack && height < late && near) || (height >= -D::kDeepest && height <= late)) {
        if (D::InsideWithSlack(S, q[0], e1, l1, e2, l2, u, v)) {
            t = 1.0f;
            return true;
        }
    }
    return false;
}

// Runs over the active cloth triangles in parallel, looks up skin triangles in the grid and tests
// each pair in the directions the input asks for. Contacts are added to the lists in out without
// clearing them, so records already there take part in the ordering.
void SkinMesh::CollideCloth(const ClothCollisionInput& c, BodyContacts& out)
{
    namespace D = SkinMeshDetail;
    if (!collisionEnabled || c.positions.empty() || c.triangleIndices.empty() || triangleCount == 0 || vertexCount == 0)
        return;
    assert(c.previousPositions.size() == c.positions.size() && c.constraintCodes.size() == c.positions.size() &&
           out.vertices.size() >= c.positions.size());
    assert(out.triangles.size() >= c.triangleIndices.size() / 3);
    // Boxes the cloth has not made (no body search prepared them) are not read.
    assert(c.vertexBoxes.size() == c.positions.size() && c.triangleBoxes.size() == c.triangleIndices.size() / 3);
    if (c.vertexBoxes.size() != c.positions.size() || c.triangleBoxes.size() != c.triangleIndices.size() / 3)
        return;
    const Voxel& grid = vertexGrid;
    if (grid.kind != Voxel::Triangles || grid.bucketCount == 0 || grid.cellSize <= 0.0f ||
        grid.counts.size() != grid.bucketCount)
        return;
    if (threadStamps.empty())
        InteractiveMesh::SetThreadCount(0);
    if (triangleStampsUsed) {
        for (InteractiveTriangle& t : triangleInfo)
            t.stamp = -1;
        triangleStampsUsed = false;
    }

    const bool vertexAgainstSkin = c.vertexAgainstSurface;
    const bool skinVertexAgainstCloth = c.surfaceVertexAgainstCloth;
    const bool alwaysNear = c.alwaysNear;
    const bool haveRecords = c.triangleRecords.size() >= c.triangleBoxes.size();
    const auto clothTriangles = static_cast<int64_t>(std::min<size_t>(c.activeTriangleCount, c.triangleBoxes.size()));
    // Each thread indexes its own array in threadStamps, so a requested count is cut to the number
    // of arrays.
    const int threadTotal = ThreadsForWork(
        clothTriangles, kSearchItemsPerThread,
        c.threadCount > 0 ? std::min(c.threadCount, static_cast<int>(threadStamps.size())) : SearchTeam());
    // Every stamp left by an earlier call lies below this call's base; all arrays are cleared
    // once when the values would no longer fit.
    if (clothStampBase < 0 || clothTriangles >= std::numeric_limits<int32_t>::max() - clothStampBase) {
        for (std::vector<int32_t>& stamps : threadStamps)
            std::fill(stamps.begin(), stamps.end(), -1);
        clothStampBase = 0;
    }
    // Each call takes a fresh block of numbers, which saves clearing the arrays: with base 1000
    // and 200 cloth triangles the stamps are 1000 to 1199 and the next call starts at 1200.
    const int32_t base = clothStampBase;
    clothStampBase += static_cast<int32_t>(clothTriangles);

    SolverTeam& team = c.team != nullptr ? *c.team : LoopTeam();
    SolverChunks chunks(clothTriangles, kSearchChunk);
    team.Run(threadTotal, [&](int thread) {
        int32_t* stamps = threadStamps[static_cast<size_t>(thread)].data();
        chunks.ForEach([&](int64_t ti) {
            const auto i = static_cast<uint32_t>(ti);
            const BodySearchBox& clothTriangle = c.triangleBoxes[i];
            const uint32_t* cc = c.triangleIndices.data() + 3 * i;
            int32_t from[3] = {}, to[3] = {};
            if (!D::CellRange(grid, clothTriangle.lo, clothTriangle.hi, from, to))
                return;
            grid.ForEachCellBucket3D(clothTriangle.lo, clothTriangle.hi, [&](uint32_t bucket) {
                for (uint32_t k = 0; k < grid.counts[bucket]; ++k) {
                    const uint32_t s = grid.buckets[bucket][k];
                    const int32_t stamp = base + static_cast<int32_t>(i);
                    // A skin triangle can sit in several of the buckets visited, and the stamp
                    // keeps the pair from being tested twice. The >= relies on a thread receiving
                    // its cloth triangles in rising order; a lower number after a higher one would
                    // be skipped.
                    if (stamps[s] >= stamp)
                        continue;
                    stamps[s] = stamp;
                    const InteractiveTriangle& skin = triangleInfo[s];
                    if (!BoxTree::Overlap(clothTriangle.lo, clothTriangle.hi, skin.boxMin, skin.boxMax))
                        continue;
                    if (vertexAgainstSkin) {
                        for (int corner = 0; corner < 3; ++corner) {
                            // Bit k stands for corner k, so 5 means corners 0 and 2. Without this
                            // a vertex shared by several cloth triangles would be tested again
                            // from each.
                            if ((clothTriangle.ownedCorners & (1u << corner)) == 0)
                                continue;
                            const uint32_t vtx = cc[corner];
                            const ConstraintCode code = c.constraintCodes[vtx];
                            if (IsHeld(code) || code == ConstraintCode::Line)
                                continue;
                            const BodySearchBox& box = c.vertexBoxes[vtx];
                            if (!BoxTree::Overlap(box.lo, box.hi, skin.boxMin, skin.boxMax))
                                continue;
                            float u = 0.0f, v = 0.0f, t = 0.0f;
                            if (!TestVertexTriangle(s, c.positions[vtx], c.previousPositions[vtx],
                                                    alwaysNear || code != ConstraintCode::Free, box.thickness, u, v, t))
                                continue;
                            const VertexSolidTriangleCollision contact =
                                D::MakeVertexContact(s, u, v, t, faceNormals[s], this);
                            // Only the triangle that owns the vertex reports it: no other thread
                            // writes this list.
                            D::InsertEarliestFirst(out.vertices[vtx], contact, false);
                        }
                    }
                    if (skinVertexAgainstCloth) {
                        const uint32_t* sc = triangleIndices.data() + 3 * s;
                        const vec3 q[3] = {c.positions[cc[0]], c.positions[cc[1]], c.positions[cc[2]]};
                        const vec3 q0[3] = {c.previousPositions[cc[0]], c.previousPositions[cc[1]],
                                            c.previousPositions[cc[2]]};
                        const bool near = alwaysNear || (haveRecords && c.triangleRecords[i].inContact);
                        for (int corner = 0; corner < 3; ++corner) {
                            // The ownership flag picks one skin triangle per vertex, so the same
                            // vertex is not reported repeatedly to this cloth triangle.
                            if (!skin.ownsVertex[corner])
                                continue;
                            const uint32_t w = sc[corner];
                            const InteractiveVertex& info = vertexInfo[w];
                            if (!BoxTree::Overlap(info.boxMin, info.boxMax, clothTriangle.lo, clothTriangle.hi))
                                continue;
                            float u = 0.0f, v = 0.0f, t = 0.0f;
                            if (!TestSkinVertexAgainstTriangle(offsetPositions[w], previousOffsetPositions[w],
                                                               vertexNormals[w], q, q0, near, clothTriangle.thickness,
                                                               u, v, t))
                                continue;
                            TriangleSolidVertexCollision contact;
                            contact.vertex = w;
                            // These weights belong to the cloth triangle's corners, unlike those
                            // from MakeVertexContact, which belong to the skin triangle.
                            contact.weights[0] = 1.0f - u - v;
                            contact.weights[1] = u;
                            contact.weights[2] = v;
                            contact.time = t;
                            contact.normal = vertexNormals[w];
                            contact.body = this;
                            D::InsertEarliestFirst(out.triangles[i], contact, false);
                        }
                    }
                }
            });
        });
    });
}

// Returns the distance from x to a triangle of the lifted surface, with s and u as the weights of
// its second and third corner. The skew coordinates su and sv choose the sides to project on. A
// thin or tiny triangle gives FLT_MAX and leaves s and u unwritten.
float SkinMesh::ClosestPointOnTriangle(int triangle, const vec3& x, float& s, float& u) const
{
    const uint32_t* c = triangleIndices.data() + 3 * static_cast<size_t>(triangle);
    const vec3& p0 = offsetPositions[c[0]];
    const vec3& p1 = offsetPositions[c[1]];
    const vec3& p2 = offsetPositions[c[2]];
    vec3 d1 = p1 - p0;
    const float l1 = Normalize3(d1);
    vec3 d2 = p2 - p0;
    const float l2 = Normalize3(d2);
    const float cosine = Dot(d1, d2);
    const float denom = 1.0f - cosine * cosine;
    if (std::fabs(denom) < 1e-4f || l1 < 1e-6f || l2 < 1e-6f)
        return FLT_MAX;
    const vec3 e = x - p0;
    const float h = Dot(d1, e);
    const float g = Dot(d2, e);
    const float su = (h - g * cosine) / denom / l1;
    const float sv = (g - h * cosine) / denom / l2;
    if (su > 0.0f && sv > 0.0f && su + sv < 1.0f) {
        s = su;
        u = sv;
        return std::fabs(Dot(e, faceNormals[static_cast<size_t>(triangle)]));
    }
    // Outside: the nearest point of the edge or corner the skew coordinates point to.
    auto onSegment = [&](const vec3& a, const vec3& b, float& t) {
        const vec3 ab = b - a;
        const float len2 = LengthSquared(ab);
        // Clamping lets the ends of a side stand for its corners; a side of zero length gives t =
        // 0 and the distance to a.
        t = len2 > 0.0f ? std::clamp(Dot(x - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        return Length(x - (a + ab * t));
    };
    float t = 0.0f;
    // For p0 = (0,0), p1 = (1,0), p2 = (0,1) and x = (0.5,-0.2), su is 0.5 and sv is -0.2, so side
    // p0-p1 is used with t = 0.5 and distance 0.2.
    if (sv <= 0.0f && (su <= 0.0f || su + sv < 1.0f)) {
        const float dist = onSegment(p0, p1, t);
        if (su <= 0.0f) {
            // Corner region at p0: the nearer of the two sides that meet there.
            float t2 = 0.0f;
            const float other = onSegment(p0, p2, t2);
            if (other < dist) {
                s = 0.0f;
                u = t2;
                return other;
            }
        }
        s = t;
        u = 0.0f;
        return dist;
    }
    if (su <= 0.0f && su + sv < 1.0f) {
        const float dist = onSegment(p0, p2, t);
        s = 0.0f;
        u = t;
        return dist;
    }
    // Beyond the side p1-p2 (and its corners): that side, or a side meeting it at a corner.
    float best = onSegment(p1, p2, t);
    // A point at t along p1-p2 has weight 1 - t on p1 and t on p2, so t = 0.25 gives s = 0.75 and
    // u = 0.25.
    s = 1.0f - t;
    u = t;
    if (su <= 0.0f) {
        float t2 = 0.0f;
        const float other = onSegment(p0, p2, t2);
        if (other < best) {
            best = other;
            s = 0.0f;
            u = t2;
        }
    }
    if (sv <= 0.0f) {
        float t2 = 0.0f;
        const float other = onSegment(p0, p1, t2);
        if (other < best) {
            best = other;
            s = t2;
            u = 0.0f;
        }
    }
    return best;
}

// weights holds three values, one per corner. offset comes on top of the lift already in
// offsetPositions, so 0 gives a point on the lifted surface.
void SkinMesh::PointOnSurface(vec3& out, int triangle, const float* weights, float offset) const
{
    const uint32_t* c = triangleIndices.data() + 3 * static_cast<size_t>(triangle);
    out = offsetPositions[c[0]] * weights[0] + offsetPositions[c[1]] * weights[1] + offsetPositions[c[2]] * weights[2] +
          faceNormals[static_cast<size_t>(triangle)] * offset;
}

// Gives the lifted position that contacts are tested against, not the body's own vertex.
void SkinMesh::GetVertexPosition(int index, vec3& out) const
{
    out = offsetPositions[static_cast<size_t>(index)];
}

// The movement between the two poses, not divided by dt as velocities are.
void SkinMesh::GetDisplacement(int index, vec3& out) const
{
    out = offsetPositions[static_cast<size_t>(index)] - previousOffsetPositions[static_cast<size_t>(index)];
}

vec3 SkinMesh::GetPointVector(int triangle, const float* weights) const
{
    const uint32_t* c = triangleIndices.data() + 3 * static_cast<size_t>(triangle);
    return velocities[c[0]] * weights[0] + velocities[c[1]] * weights[1] + velocities[c[2]] * weights[2];
}

void SkinMesh::RemoveFaceNormalComponent(vec3& v, int triangle, const float* weights) const
{
    // Relative to the moving surface only the normal part of the velocity remains, and of that
    // only a part that leaves the surface: the vertex was just put back on it, so a speed into it
    // would be a motion that did not happen (and that the next step's contact test pulls away from).
    const vec3 surface = GetPointVector(triangle, weights);
    const vec3& n = faceNormals[static_cast<size_t>(triangle)];
    // With surface (1,0,0), n (0,1,0) and v (3,-2,0), the relative normal speed is -2 and v
    // becomes (1,0,0); with v (3,2,0) it becomes (1,2,0).
    v = surface + n * std::max(Dot(v - surface, n), 0.0f);
}

// The counterpart for contacts on a skin vertex, using that vertex's own velocity and normal
// instead of a blend over a face. Sliding relative to the skin is dropped here too.
void SkinMesh::RemoveVertexNormalComponent(vec3& v, int vertex) const
{
    const vec3& surface = velocities[static_cast<size_t>(vertex)];
    const vec3& n = vertexNormals[static_cast<size_t>(vertex)];
    v = surface + n * std::max(Dot(v - surface, n), 0.0f);
}

} // namespace Velira
