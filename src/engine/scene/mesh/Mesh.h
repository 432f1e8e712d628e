#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/mesh/HashTable.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace Velira {

class MeshPointOnTriangle;
class TraceMeshPointOnTriangle;

// (b - a) x (c - a), not normalised.
inline vec3 TriangleCross(const vec3& a, const vec3& b, const vec3& c)
{
    return Cross(b - a, c - a);
}

// The triangle mesh the physical side computes on: positions, triangles and both kinds of
// normals, an edge table and adjacency lists, the collision switch and the surface's friction.
// The virtual operations are the geometric queries every collision object answers alike; most
// do nothing here and are filled in by the collision-capable subclasses. Finding contacts with
// a cloth is not the mesh's business: bodies that do it implement the solver's collider
// interface.
//
// Side e of a triangle joins corners e and (e + 1) mod 3; triangleEdges holds the edge numbers of
// sides 0, 1, 2. The adjacency lists are empty until BuildAdjacency and are not kept up to date
// by any other operation.
class Mesh
{
public:
    static constexpr float kDefaultStaticFriction = 0.8f;
    static constexpr float kDefaultKineticFriction = 0.05f;

    Mesh() = default;
    virtual ~Mesh();
    Mesh(const Mesh&) = default;
    Mesh& operator=(const Mesh&) = default;

    // ---- virtual operations, in the order collision code relies on ------------------------------

    virtual vec3 GetVertex(int index) const { return positions[static_cast<size_t>(index)]; }
    virtual void SetVertex(int index, const vec3& position) { positions[static_cast<size_t>(index)] = position; }
    // Runs at the end of every normal computation.
    virtual void OnNormalsChanged() {}
    virtual void SetThreadCount(int count) {}
    virtual void RebuildBroadPhase(bool force) {}
    virtual void ResetMovedFlag() {}
    virtual void LatchMovedFlag() {}
    virtual void KeepPrevious() {}
    virtual void LerpPose(float fraction) {}
    // Distance from x to a triangle; the closest point is P0 + s (P1 - P0) + u (P2 - P0). A
    // triangle with a side shorter than 1e-6 or nearly parallel sides gives the largest float
    // and leaves s and u alone.
    virtual float ClosestPointOnTriangle(int triangle, const vec3& x, float& s, float& u) const;
    virtual void GetVertexFrame(int vertex, vec3& tangent, vec3& normal, vec3& bitangent) const {}
    virtual void ResetContacts() {}
    // w0 P(c0) + w1 P(c1) + w2 P(c2) + offset x face normal.
    virtual void PointOnSurface(vec3& out, int triangle, const float* weights, float offset) const;
    virtual void GetVertexPosition(int index, vec3& out) const { out = positions[static_cast<size_t>(index)]; }
    // How far the vertex moved in the current step.
    virtual void GetDisplacement(int index, vec3& out) const { out = vec3(); }
    // A per-point vector of the surface (its velocity on moving bodies).
    virtual vec3 GetPointVector(int triangle, const float* weights) const { return vec3(); }
    // v - (v . n) n with the face normal; the weights matter to overrides only.
    virtual void RemoveFaceNormalComponent(vec3& v, int triangle, const float* weights) const;
    // v - (v . n) n with the vertex normal.
    virtual void RemoveVertexNormalComponent(vec3& v, int vertex) const;
    // Collision offset of the surface.
    virtual float GetThickness() const { return 0.0f; }

    // ---- set-up ---------------------------------------------------------------------------------

    // Releases positions, normals and corners; the counts are left for the owner to reset.
    void FreeArrays();
    // Copies the arrays, resets flags and friction to their defaults and computes the normals.
    void InitFromArrays(std::uint32_t vertexCount_, const vec3* positions_, std::uint32_t triangleCount_,
                        const std::uint32_t* corners);
    // The same from lists; a trailing incomplete triangle is ignored.
    void InitFromVectors(const std::vector<vec3>& positions_, const std::vector<std::uint32_t>& corners);
    // Sizes both normal arrays by the counts, then ComputeNormals.
    void AllocateNormals();
    // Area-weighted vertex normals and unit face normals, then OnNormalsChanged.
    void ComputeNormals();
    // Rebuilds the edge table and the three adjacency lists from the corners.
    void BuildAdjacency();

    // ---- queries --------------------------------------------------------------------------------

    vec3 GetPointOnTriangle(int triangle, float w0, float w1, float w2) const
    {
        const std::uint32_t* c = &triangleIndices[3 * static_cast<size_t>(triangle)];
        return positions[c[0]] * w0 + positions[c[1]] * w1 + positions[c[2]] * w2;
    }
    // Nearest triangle hit by the ray, or -1. out = (beta, gamma, distance) of the hit; its
    // distance starts at the largest float, and beta and gamma are untouched when nothing is hit.
    int RayPick(const vec3& origin, const vec3& direction, vec3& out) const;

    // ---- surface paths (MeshTracePath.cpp); all need BuildAdjacency --------------------------

    // Walks over the surface from start to goal, crossing triangle sides and corners exactly, and
    // appends the walk's points to out (also when the walk fails). True only when the goal was
    // reached; false without adjacency, when the walk ended at a boundary short of the goal (out
    // then ends on the boundary), when the path grew longer than twice the straight distance, when
    // it would leave a triangle twice, or when no direction led towards the goal.
    bool TracePath(const MeshPointOnTriangle& start, const MeshPointOnTriangle& goal,
                   std::vector<MeshPointOnTriangle>& out) const;
    // Puts the point on a corner (closer than 0.1) or a side (closer than 0.05) of its triangle,
    // or leaves it inside. A point outside its triangle is moved onto the nearest side or corner
    // with fallback, and refused (false) without.
    bool SnapTracePoint(TraceMeshPointOnTriangle& point, bool fallback) const;
    // Where the plane through the point that contains the direction to the goal meets side s: on
    // success the point is moved there (onto the side, or onto one of its corners when that is
    // closer than 0.1) and true is returned; otherwise the point stays and nextSide names the
    // side to try instead (-1 when none). parameter receives the crossing's position along s.
    bool FindSideCrossing(TraceMeshPointOnTriangle& point, int side, const TraceMeshPointOnTriangle& goal,
                          int& nextSide, float& parameter) const;
    // Moves a point on side s (or on one of its corners) into the neighbour across s. False,
    // point unchanged, at a boundary or non-manifold side.
    bool CrossSide(TraceMeshPointOnTriangle& point, int side) const;
    // Both on the same mesh edge, or both on the same mesh vertex.
    bool IsSameFeature(const TraceMeshPointOnTriangle& a, const TraceMeshPointOnTriangle& b) const;
    // Some triangle holds both points.
    bool ShareTriangle(const TraceMeshPointOnTriangle& a, const TraceMeshPointOnTriangle& b) const;

    // ---- cutting (MeshCut.cpp) ------------------------------------------------------------------

    // Inserts the cut points as vertices, re-triangulates the triangles they touch so that every
    // line runs along mesh edges, and returns the pieces the lines divide the mesh into. Each
    // line lists cut-point indices; consecutive points must share a triangle. This mesh is not
    // changed. Empty without adjacency.
    std::vector<std::unique_ptr<Mesh>> CutAlongLines(const std::vector<MeshPointOnTriangle>& points,
                                                     const std::vector<std::vector<int>>& lines) const;
    // The connected pieces of this mesh when the edges between consecutive vertices of the lines
    // are cut; each piece has its own vertex numbering. Empty without adjacency.
    std::vector<std::unique_ptr<Mesh>> SplitAtCutEdges(const std::vector<std::vector<std::uint32_t>>& lines) const;

    // ---- old project streams --------------------------------------------------------------------

    // Reads the mesh part of an old collision-mesh block: text below version 50, raw little-endian
    // values from 50. Counts are checked against the bytes left in the file, every corner against
    // the vertex count and every coordinate for a finite number; on a corrupt block the mesh is left
    // empty and false is returned.
    bool ReadLegacyBlock(std::FILE* file, int fileVersion);

    // ---- data -----------------------------------------------------------------------------------

    std::uint32_t vertexCount = 0;
    std::vector<vec3> positions;
    std::vector<vec3> vertexNormals;
    std::uint32_t triangleCount = 0;
    std::vector<std::uint32_t> triangleIndices; // three corners per triangle
    std::vector<vec3> faceNormals;
    bool broadPhaseBuilt = false; // set by subclasses once their grids exist
    float staticFriction = kDefaultStaticFriction;
    float kineticFriction = kDefaultKineticFriction;
    HashTable edgeTable;                                    // (smaller, larger vertex) -> edge number
    std::vector<std::vector<std::int32_t>> edgeTriangles;   // per edge, its triangles in order
    std::vector<std::array<std::int32_t, 3>> triangleEdges; // per triangle, edges of sides 0, 1, 2
    std::vector<std::vector<std::int32_t>> vertexTriangles; // per vertex, its triangles in order
    bool collisionEnabled = true;

private:
    struct TraceWalk;
    bool WalkFrom(TraceMeshPointOnTriangle point, float length, TraceWalk& walk) const;
    bool CrossTowardsGoal(TraceMeshPointOnTriangle point, int side, TraceWalk& walk) const;
    void ResetToDefaults();
    bool ReadBinaryBlock(std::FILE* file);
    bool ReadTextBlock(std::FILE* file);
};

} // namespace Velira
