#include "engine/solver/DeforTarvic.h"

#include <algorithm>

namespace Velira {

void DeforTarvic::Reinitialize()
{
    // The wind is whatever the wind source last set; only the solver's own values go back.
    const WindProperty keptWind = wind;
    static_cast<DeforTarvicProperty&>(*this) = DeforTarvicProperty();
    wind = keptWind;

    vertexCount = 0;
    triangleCount = 0;
    positions.clear();
    vertexNormals.clear();
    triangleIndices.clear();
    faceNormals.clear();
    edgeTable = HashTable();
    edgeTriangles.clear();
    triangleEdges.clear();
    vertexTriangles.clear();
    broadPhaseBuilt = false;
    collisionEnabled = true;
    staticFriction = kDefaultStaticFriction;
    kineticFriction = kDefaultKineticFriction;
    ResetCollisionMembers();
    Reset();
}

void DeforTarvic::ResetState()
{
    if (positions.size() < vertexCount || previousPositions.size() < vertexCount)
        return;
    const bool haveCodes = constraintCodes.size() >= vertexCount;
    for (uint32_t i = 0; i < vertexCount; ++i)
        ClearVertexState(i, haveCodes);
}

void DeforTarvic::ResetVertex(uint32_t vertex, bool releaseConstraint)
{
    if (vertex >= vertexCount || positions.size() < vertexCount || previousPositions.size() < vertexCount)
        return;
    ClearVertexState(vertex, releaseConstraint && vertex < constraintCodes.size());
}

void DeforTarvic::ClearVertexState(uint32_t vertex, bool releaseConstraint)
{
    previousPositions[vertex] = positions[vertex];
    if (releaseConstraint && constraintCodes[vertex] != ConstraintCode::Fixed) {
        constraintCodes[vertex] = ConstraintCode::Free;
        if (vertex < vertexRecords.size())
            vertexRecords[vertex].contactBody = nullptr;
    }
    if (vertex < velocities.size())
        velocities[vertex] = vec3();
    if (vertex < previousVelocities.size())
        previousVelocities[vertex] = vec3();
    if (vertex < previousDisplacement.size())
        previousDisplacement[vertex] = vec3();
}

void DeforTarvic::SettleVertex(uint32_t vertex)
{
    if (static_cast<int64_t>(vertex) >= activeVertexCount || vertex >= positions.size() ||
        vertex >= previousPositions.size())
        return;
    previousPositions[vertex] = positions[vertex];
    if (vertex < velocities.size())
        velocities[vertex] = vec3();
    if (vertex < previousVelocities.size())
        previousVelocities[vertex] = vec3();
    if (vertex < previousDisplacement.size())
        previousDisplacement[vertex] = vec3();
}

void DeforTarvic::AttachVertexToBody(Mesh* body, int vertex, uint32_t triangle, const float weights[3])
{
    if (body == nullptr || positions.empty() || vertex < 0 || static_cast<uint32_t>(vertex) >= vertexCount ||
        constraintCodes.size() < vertexCount || bodyContacts.vertices.size() < vertexCount ||
        vertexRecords.size() < vertexCount)
        return;
    if (triangle >= body->triangleCount)
        return;
    const auto v = static_cast<uint32_t>(vertex);
    constraintCodes[v] = ConstraintCode::Fixed;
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
    vertexRecords[v].contactBody = body;
    vertexRecords[v].onBodySurface = true;
    vertexRecords[v].contactIndex = static_cast<int32_t>(triangle);
    SettleVertex(v);
}

void DeforTarvic::ReleasePinnedVertices()
{
    if (positions.empty() || constraintCodes.empty() || vertexRecords.empty())
        return;
    const auto active = std::min<size_t>(
        {static_cast<size_t>(std::max(activeVertexCount, 0)), constraintCodes.size(), vertexRecords.size()});
    for (size_t i = 0; i < active; ++i) {
        if (constraintCodes[i] == ConstraintCode::Fixed) {
            constraintCodes[i] = ConstraintCode::Free;
            vertexRecords[i].contactBody = nullptr;
        }
    }
}

void DeforTarvic::RemoveCollider(Mesh* body)
{
    if (!vertexRecords.empty()) {
        for (uint32_t t = 0; t < bodyContacts.triangles.size() && 3 * t + 2 < triangleIndices.size(); ++t) {
            const uint32_t* c = triangleIndices.data() + 3 * t;
            const bool touches = std::any_of(
                c, c + 3, [&](uint32_t v) { return v < vertexRecords.size() && vertexRecords[v].contactBody == body; });
            if (!touches)
                continue;
            bodyContacts.triangles[t].clear();
            if (t < triangleRecords.size())
                triangleRecords[t].inContact = false;
        }
    }
    for (uint32_t v = 0; v < bodyContacts.vertices.size(); ++v) {
        std::vector<VertexSolidTriangleCollision>& contacts = bodyContacts.vertices[v];
        const bool holds = std::any_of(contacts.begin(), contacts.end(),
                                       [&](const VertexSolidTriangleCollision& c) { return c.body == body; });
        if (!holds)
            continue;
        if (v < constraintCodes.size() && constraintCodes[v] != ConstraintCode::Fixed)
            constraintCodes[v] = ConstraintCode::Free;
        contacts.clear();
        if (v < vertexRecords.size())
            vertexRecords[v].contactBody = nullptr;
    }
    colliders.erase(std::remove(colliders.begin(), colliders.end(), body), colliders.end());
}

} // namespace Velira
