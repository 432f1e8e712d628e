/*
 * Puts cloth vertices back to rest, pins them to a body's triangle and undoes their contacts.
 * Resetting one vertex or the whole cloth goes through the same clearing step, which trusts its
 * callers to have checked the array sizes. Pinning writes the constraint code, contact list and
 * vertex record together, then settles the vertex. Fixed codes outlast resets and the removal of a
 * body; here only ReleasePinnedVertices frees them.
 */
#include "engine/solver/DeforTarvic.h"

#include <algorithm>

namespace Velira {

void DeforTarvic::ResetState()
{
    if (positions.size() < vertexCount || previousPositions.size() < vertexCount)
        return;
    // Codes are released only when the array covers every vertex, since ClearVertexState indexes
    // it without a check; motion is cleared either way.
    const bool haveCodes = state.constraintCodes.size() >= vertexCount;
    for (uint32_t i = 0; i < vertexCount; ++i)
        ClearVertexState(i, haveCodes);
}

void DeforTarvic::ResetVertex(uint32_t vertex, bool releaseConstraint)
{
    if (vertex >= vertexCount || positions.size() < vertexCount || previousPositions.size() < vertexCount)
        return;
    ClearVertexState(vertex, releaseConstraint && vertex < state.constraintCodes.size());
}

// Callers guarantee that vertex lies inside positions and previousPositions, and inside
// constraintCodes when releaseConstraint is true. The remaining arrays may be shorter and are
// checked one by one.
void DeforTarvic::ClearVertexState(uint32_t vertex, bool releaseConstraint)
{
    // With both positions equal, the vertex has no leftover displacement to read as motion.
    previousPositions[vertex] = positions[vertex];
    if (releaseConstraint && state.constraintCodes[vertex] != ConstraintCode::Fixed) {
        state.constraintCodes[vertex] = ConstraintCode::Free;
        if (vertex < state.vertexRecords.size())
            state.vertexRecords[vertex].contactBody = nullptr;
    }
    if (vertex < velocities.size())
        velocities[vertex] = vec3();
    if (vertex < state.previousVelocities.size())
        state.previousVelocities[vertex] = vec3();
    if (vertex < state.previousDisplacement.size())
        state.previousDisplacement[vertex] = vec3();
}

// Stops the vertex where it is but, unlike ClearVertexState, leaves its constraint code and
// contact body alone, so a fresh pin survives it.
void DeforTarvic::SettleVertex(uint32_t vertex)
{
    if (static_cast<int64_t>(vertex) >= activeVertexCount || vertex >= positions.size() ||
        vertex >= previousPositions.size())
        return;
    previousPositions[vertex] = positions[vertex];
    if (vertex < velocities.size())
        velocities[vertex] = vec3();
    if (vertex < state.previousVelocities.size())
        state.previousVelocities[vertex] = vec3();
    if (vertex < state.previousDisplacement.size())
        state.previousDisplacement[vertex] = vec3();
}

void DeforTarvic::AttachVertexToBody(Mesh* body, int vertex, uint32_t triangle, const float weights[3])
{
    if (body == nullptr || positions.empty() || vertex < 0 || static_cast<uint32_t>(vertex) >= vertexCount ||
        state.constraintCodes.size() < vertexCount || bodyContacts.vertices.size() < vertexCount ||
        state.vertexRecords.size() < vertexCount)
        return;
    // Checked before anything is written, so a bad triangle leaves the vertex's old contacts
    // whole.
    if (triangle >= body->triangleCount)
        return;
    const auto v = static_cast<uint32_t>(vertex);
    state.constraintCodes[v] = ConstraintCode::Fixed;
    // The pin replaces earlier contacts, leaving exactly one entry in the list.
    bodyContacts.vertices[v].clear();
    VertexSolidTriangleCollision contact;
    contact.triangle = static_cast<int32_t>(triangle);
    std::copy(weights, weights + 3, contact.weights);
    contact.time = 0.0f;
    contact.normal = body->faceNormals[triangle];
    contact.ignore = false;
    contact.faceNormalKept = true;
    contact.body = body;
    bodyContacts.vertices[v].push_back(contact);
    state.vertexRecords[v].contactBody = body;
    state.vertexRecords[v].onBodySurface = true;
    state.vertexRecords[v].contactIndex = static_cast<int32_t>(triangle);
    SettleVertex(v);
}

void DeforTarvic::ReleasePinnedVertices()
{
    if (positions.empty() || state.constraintCodes.empty() || state.vertexRecords.empty())
        return;
    // A negative active count becomes 0 before the cast, which would otherwise turn it into a huge
    // size.
    const auto active = std::min<size_t>({static_cast<size_t>(std::max(activeVertexCount, 0)),
                                          state.constraintCodes.size(), state.vertexRecords.size()});
    for (size_t i = 0; i < active; ++i) {
        if (state.constraintCodes[i] == ConstraintCode::Fixed) {
            state.constraintCodes[i] = ConstraintCode::Free;
            state.vertexRecords[i].contactBody = nullptr;
        }
    }
}

// Compares body by address only and never reads through it.
void DeforTarvic::RemoveCollider(Mesh* body)
{
    if (!state.vertexRecords.empty()) {
        // The triangles go first: they find the body through contactBody, which the vertex loop
        // below sets to null. Triangle 4 reads indices 12 to 14, so it needs at least 15 of them.
        for (uint32_t t = 0; t < bodyContacts.triangles.size() && 3 * t + 2 < triangleIndices.size(); ++t) {
            const uint32_t* c = triangleIndices.data() + 3 * t;
            const bool touches = std::any_of(c, c + 3, [&](uint32_t v) {
                return v < state.vertexRecords.size() && state.vertexRecords[v].contactBody == body;
            });
            if (!touches)
                continue;
            bodyContacts.triangles[t].clear();
            if (t < elements.triangleRecords.size())
                elements.triangleRecords[t].inContact = false;
        }
    }
    for (uint32_t v = 0; v < bodyContacts.vertices.size(); ++v) {
        std::vector<VertexSolidTriangleCollision>& contacts = bodyContacts.vertices[v];
        const bool holds = std::any_of(contacts.begin(), contacts.end(),
                                       [&](const VertexSolidTriangleCollision& c) { return c.body == body; });
        // One contact with the body is enough to drop the vertex's whole list, contacts with other
        // bodies included.
        if (!holds)
            continue;
        if (v < state.constraintCodes.size() && state.constraintCodes[v] != ConstraintCode::Fixed)
            state.constraintCodes[v] = ConstraintCode::Free;
        contacts.clear();
        if (v < state.vertexRecords.size())
            state.vertexRecords[v].contactBody = nullptr;
    }
    colliders.erase(std::remove(colliders.begin(), colliders.end(), body), colliders.end());
}

} // namespace Velira
