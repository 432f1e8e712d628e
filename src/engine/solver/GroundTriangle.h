#pragma once

#include "engine/scene/mesh/Mesh.h"
#include "engine/solver/BodyCollider.h"

#include <vector>

namespace Velira {

// The floor the garment can fall onto: a one-triangle mesh whose plane y = height counts as
// infinite. It only reports contacts; the solver resolves them. The triangle's corners are
// (0, h, 0), (1, h, 0) and (0, h, -1), so a point (x, h, z) of the plane has the weights
// (1 - x + z, x, -z), used unclipped.
class GroundTriangle : public Mesh, public BodyCollider
{
public:
    GroundTriangle();

    float GetHeight() const { return height; }
    // Moves the plane to y = value; the normals stay (0, 1, 0).
    void SetHeight(float value);

    // Collides every cloth vertex that is neither bound to a line nor held; nothing when
    // collision is switched off. A vertex counts as attached when it
    // rests on a body.
    void CollideCloth(const ClothCollisionInput& cloth, BodyContacts& contacts) override;
    // Appends at most one contact; the earliest contact seen so far stays at the front.
    void CollideVertex(const vec3& position, const vec3& previousPosition, bool attached, float thickness,
                       std::vector<VertexSolidTriangleCollision>& contacts);

private:
    float height = 0.f;
};

} // namespace Velira
