/*
 * Tests cloth vertices against a horizontal plane and records a contact for those that cross it or
 * come close enough. CollideCloth filters the vertices and hands the rest to CollideVertex, which
 * works from the stored height alone. The mesh corners supply the triangle that the contact
 * weights refer to, so SetHeight moves both together.
 */
#include "engine/solver/GroundTriangle.h"

#include <cassert>

namespace Velira {

GroundTriangle::GroundTriangle()
{
    // This corner order makes the face normal point up: (1, 0, 0) x (0, 0, -1) = (0, 1, 0).
    const vec3 corners[3] = {vec3(0.f, 0.f, 0.f), vec3(1.f, 0.f, 0.f), vec3(0.f, 0.f, -1.f)};
    const std::uint32_t triangle[3] = {0, 1, 2};
    InitFromArrays(3, corners, 1, triangle);
}

void GroundTriangle::SetHeight(float value)
{
    height = value;
    for (vec3& corner : positions)
        corner.y = value;
}

void GroundTriangle::CollideCloth(const ClothCollisionInput& cloth, BodyContacts& contacts)
{
    if (!collisionEnabled)
        return;
    const size_t count = cloth.positions.size();
    assert(cloth.previousPositions.size() == count && cloth.vertexBoxes.size() == count &&
           cloth.constraintCodes.size() == count && cloth.attachments.size() == count &&
           contacts.vertices.size() >= count);
    // Boxes the cloth has not made (no body search prepared them) are not read.
    if (cloth.vertexBoxes.size() != count)
        return;
    for (size_t i = 0; i < count; ++i) {
        const ConstraintCode code = cloth.constraintCodes[i];
        if (code == ConstraintCode::Line || IsHeld(code))
            continue;
        const bool attached = cloth.attachments[i].contactBody != nullptr;
        CollideVertex(cloth.positions[i], cloth.previousPositions[i], attached, cloth.vertexBoxes[i].thickness,
                      contacts.vertices[i]);
    }
}

void GroundTriangle::CollideVertex(const vec3& position, const vec3& previousPosition, bool attached, float thickness,
                                   std::vector<VertexSolidTriangleCollision>& contacts)
{
    const float h = height;
    // An attached vertex keeps contact over a band 0.2 higher than the one that catches a free
    // vertex, which stops it flickering at the limit. With h = 0 and thickness 0.5 the limits are
    // 0.6 and 0.4, and the free vertex must also be moving down.
    bool touching = false;
    if (attached)
        touching = position.y <= h + thickness + 0.1f || position.y <= h;
    else
        touching = (position.y <= h + thickness - 0.1f && position.y < previousPosition.y) || position.y <= h;
    if (!touching)
        return;

    const float dp = previousPosition.y - h;
    const float dx = position.y - h;
    float t = 0.f;
    vec3 contact = position;
    // Heights of 3 before and -1 after give t = 0.75. The signs tested here keep the divisor
    // positive. A vertex that already started on or below the plane keeps t = 0 and its present
    // position.
    if (dp > 0.f && dx <= 0.f) {
        // Crossed the plane during the step: the contact point lies on it.
        t = dp / (dp - dx);
        contact = previousPosition + (position - previousPosition) * t;
    } else if (dp > 0.f) {
        // Still above the plane, caught by the thickness band.
        t = attached ? 0.f : 1.f;
    }

    VertexSolidTriangleCollision record;
    record.triangle = 0;
    // The weights sum to 1 even outside the triangle: x = 2, z = -3 gives -4, 2 and 3.
    record.weights[0] = 1.f - contact.x + contact.z;
    record.weights[1] = contact.x;
    record.weights[2] = -contact.z;
    record.time = t;
    record.normal = faceNormals.empty() ? vec3(0.f, 1.f, 0.f) : faceNormals[0];
    record.ignore = false;
    record.faceNormalKept = true;
    record.body = this;

    // Only the front is kept in order; a contact with an equal time goes to the back.
    if (contacts.empty() || contacts.front().time > t)
        contacts.insert(contacts.begin(), record);
    else
        contacts.push_back(record);
}

} // namespace Velira
