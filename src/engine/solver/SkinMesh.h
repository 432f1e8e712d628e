#pragma once

#include "engine/solver/BodyCollider.h"
#include "engine/solver/InteractiveMesh.h"

#include <cstdint>
#include <vector>

namespace Velira {

// The collision body the avatar's skinned mesh presents to the cloth. The skinning writes the
// skinned positions and vertex normals into the Mesh arrays; this class pushes them outwards by
// `thickness` into an offset surface, keeps that surface's previous state and its per-vertex
// velocities for continuous collision, grids its triangles (in `vertexGrid`) and answers the
// cloth's queries with contact records whose first entry is always the earliest.
//
// The avatar plugs in by deriving from it (or by filling positions and normals and calling
// Initialize, RebuildBroadPhase and, per cloth step, KeepPrevious and LerpPose).
class SkinMesh : public InteractiveMesh, public BodyCollider
{
public:
    SkinMesh() = default;
    ~SkinMesh() override = default;

    // (Re)builds the body from a mesh; the offset is 0.3 and the grid is not built yet.
    void Initialize(uint32_t vertexCount, const vec3* positions, uint32_t triangleCount, const uint32_t* indices,
                    int threadCount);
    // The thickness of every vertex, edge and triangle record.
    void SetElementThickness(float value);
    void RebuildBroadPhase(bool force) override;
    void Rebuild();
    // Offset positions and their velocities, then the offset surface's face normals.
    void UpdateOffsetSurface(bool reset, float dt);
    void RebuildTriangleGrid();
    void Advance(bool reset, float dt);

    void KeepPrevious() override;
    void LerpPose(float dt) override;
    float ClosestPointOnTriangle(int triangle, const vec3& x, float& s, float& u) const override;
    // Cloth vertices against the offset surface's triangles and, when asked, the surface's vertices
    // against the cloth's simulated triangles.
    void CollideCloth(const ClothCollisionInput& cloth, BodyContacts& contacts) override;
    void PointOnSurface(vec3& out, int triangle, const float* weights, float offset) const override;
    void GetVertexPosition(int index, vec3& out) const override;
    void GetDisplacement(int index, vec3& out) const override;
    // The surface velocity at a point of a triangle.
    vec3 GetPointVector(int triangle, const float* weights) const override;
    void RemoveFaceNormalComponent(vec3& v, int triangle, const float* weights) const override;
    void RemoveVertexNormalComponent(vec3& v, int vertex) const override;
    float GetThickness() const override { return thickness; }
    // Takes effect at the next refresh of the offset surface.
    virtual void SetThickness(float value) { thickness = value; }

    // A cloth point moving from P0 to P against skin triangle `triangle`; (u, v) on the skin
    // triangle and t the time of the contact.
    bool TestVertexTriangle(uint32_t triangle, const vec3& P, const vec3& P0, bool near, float tolerance, float& u,
                            float& v, float& t) const;
    // A skin vertex moving from S0 to S (normal N) against a moving cloth triangle (current
    // corners q, previous q0); (u, v) on the cloth triangle.
    bool TestSkinVertexAgainstTriangle(const vec3& S, const vec3& S0, const vec3& N, const vec3 q[3], const vec3 q0[3],
                                       bool near, float tolerance, float& u, float& v, float& t) const;

    std::vector<int32_t> triangleMask; // > 0 in the grid; < 0 also keeps its face normal
    std::vector<vec3> offsetPositions;
    std::vector<vec3> previousOffsetPositions;
    float thickness = 0.3f;
    // The cloth search marks a skin triangle in its thread's stamp array with base + cloth triangle;
    // the base moves past every call's values, so the arrays are cleared only when it would overflow.
    int32_t clothStampBase = 0;

private:
    // Set by CollideVertex: the triangles' own stamps then need clearing before the next cloth search.
    bool triangleStampsUsed = true;
};

} // namespace Velira
