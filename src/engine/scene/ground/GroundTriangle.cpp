/*
 * Tests cloth vertices against an unbounded horizontal plane, using a single triangle only to
 * supply the plane's normal and barycentric frame. CollideCloth passes the solver's arrays to
 * CollideVertices, which filters the vertices and hands the rest to CollideVertex. That compares
 * heights alone and adds a contact record to the vertex's own list.
 */
#include "engine/scene/ground/GroundTriangle.h"

#include "engine/solver/DeforTarvic.h"

namespace Velira {

GroundTriangle::GroundTriangle()
{
    // In this corner order (1, 0, 0) x (0, 0, -1) gives (0, 1, 0), so the face normal points up.
    // The weights in CollideVertex rely on the unit legs along x and -z.
    const vec3 corners[3] = {vec3(0.f, 0.f, 0.f), vec3(1.f, 0.f, 0.f), vec3(0.f, 0.f, -1.f)};
    const std::uint32_t triangle[3] = {0, 1, 2};
    InitFromArrays(3, corners, 1, triangle);
}

void GroundTriangle::SetHeight(float value)
{
    // The corners share one y, so the normals stay valid without recomputing.
    height = value;
    for (vec3& corner : positions)
        corner.y = value;
}

void GroundTriangle::CollideCloth(DeforTarvic* cloth, bool /*vertexAgainstSurface*/, bool /*surfaceVertexAgainstCloth*/,
                                  bool /*alwaysNear*/)
{
    if (cloth == nullptr)
        return;
    CollideVertices(cloth->vertexCount, cloth->positions, cloth->previousPositions, cloth->constraintCodes,
                    cloth->vertexRecords, cloth->vertexInfo);
}

void GroundTriangle::CollideVertices(std::uint32_t count, const std::vector<vec3>& current,
                                     const std::vector<vec3>& previous,
                                     const std::vector<std::int32_t>& constraintCodes,
                                     const std::vector<DeforTarvicVertex>& attachments,
                                     std::vector<InteractiveVertex>& info)
{
    if (!collisionEnabled)
        return;
    // The solver's arrays may be shorter than the mesh while it is being set up: a vertex without
    // a constraint or attachment entry is free, and one without collision data is not tested.
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i >= current.size() || i >= previous.size() || i >= info.size())
            break;
        const std::int32_t code = i < constraintCodes.size() ? constraintCodes[i] : 0;
        // Exactly 2, or any code with bit 4 set, is left out: 2 and 6 are skipped, 3 is not.
        if (code == 2 || (code & 4) != 0)
            continue;
        const bool attached = i < attachments.size() && attachments[i].contactBody != nullptr;
        CollideVertex(static_cast<int>(i), current[i], previous[i], attached, info[i].thickness, info[i].contacts);
    }
}

void GroundTriangle::CollideVertex(int /*vertex*/, const vec3& position, const vec3& previousPosition, bool attached,
                                   float thickness, std::vector<VertexSolidTriangleCollision>& contacts)
{
    // With h = 0 and thickness 0.5, a free vertex touches at y <= 0.4 while sinking, an attached
    // one at y <= 0.6 in either direction. At or below the plane both touch.
    const float h = height;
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
    // From 3 above to 1 below gives t = 3 / (3 + 1) = 0.75. A start at or below the plane keeps t
    // = 0 and the current position.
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
    // The plane has no edges, so weights may leave 0 .. 1 but still sum to 1: x = 3, z = -2 gives
    // -4, 3, 2.
    record.weights[0] = 1.f - contact.x + contact.z;
    record.weights[1] = contact.x;
    record.weights[2] = -contact.z;
    record.time = t;
    record.normal = faceNormals.empty() ? vec3(0.f, 1.f, 0.f) : faceNormals[0];
    record.ignore = false;
    record.faceNormalKept = true;
    record.body = this;

    // Only the front is kept as the earliest contact; the rest are unsorted, and a tie goes to the
    // back.
    if (contacts.empty() || contacts.front().time > t)
        contacts.insert(contacts.begin(), record);
    else
        contacts.push_back(record);
}

} // namespace Velira
