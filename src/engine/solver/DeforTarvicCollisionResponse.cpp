#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace Velira {

namespace BodyContactDetail {

// Normal of the cloth triangle at the fraction t of the step, turned to the side of `side`; a
// corner u is now at now(u).
template <class Now>
inline vec3 TriangleNormalAt(const DeforTarvic& s, uint32_t triangle, float t, const vec3& side, Now now)
{
    const uint32_t* c = s.triangleIndices.data() + 3 * static_cast<size_t>(triangle);
    vec3 X[3];
    for (int k = 0; k < 3; ++k)
        X[k] = s.previousPositions[c[k]] * (1.0f - t) + now(c[k]) * t;
    vec3 n = Cross(X[1] - X[0], X[2] - X[0]);
    Normalize3(n);
    if (Dot(n, side) < 0.0f)
        n = -n;
    return n;
}

} // namespace BodyContactDetail

ClothCollisionInput DeforTarvic::BodyCollisionInput(bool vertexAgainstSurface, bool surfaceVertexAgainstCloth,
                                                    bool alwaysNear) const
{
    assert(positions.size() >= vertexCount && previousPositions.size() >= vertexCount &&
           state.constraintCodes.size() >= vertexCount && state.vertexRecords.size() >= vertexCount);
    assert(triangleIndices.size() >= 3 * static_cast<size_t>(triangleCount));
    ClothCollisionInput input;
    input.positions = std::span(positions.data(), vertexCount);
    input.previousPositions = std::span(previousPositions.data(), vertexCount);
    // The body search's boxes, as far as they are made (see PrepareBodySearch).
    input.vertexBoxes = std::span(bodyVertexBoxes.data(), std::min<size_t>(bodyVertexBoxes.size(), vertexCount));
    input.constraintCodes = std::span(state.constraintCodes.data(), vertexCount);
    input.attachments = std::span(state.vertexRecords.data(), vertexCount);
    input.triangleIndices = std::span(triangleIndices.data(), 3 * static_cast<size_t>(triangleCount));
    input.triangleBoxes =
        std::span(bodyTriangleBoxes.data(), std::min<size_t>(bodyTriangleBoxes.size(), triangleCount));
    input.triangleRecords =
        std::span(elements.triangleRecords.data(), std::min<size_t>(elements.triangleRecords.size(), triangleCount));
    input.activeTriangleCount = static_cast<uint32_t>(std::max(activeTriangleCount, 0));
    input.vertexAgainstSurface = vertexAgainstSurface;
    input.threadCount = workspace.threads.team;
    input.surfaceVertexAgainstCloth = surfaceVertexAgainstCloth;
    input.alwaysNear = alwaysNear;
    return input;
}

void DeforTarvic::PrepareBodySearch(float margin)
{
    // One phase of one run, its parts of four kinds, each writing only its own elements: the
    // active triangles' and vertices' swept boxes grown by margin, and the contact lists emptied
    // (held vertices keep the contact that holds them; the lists keep their storage).
    PrepareBodySearchBoxes();
    const auto active = [](int count, size_t size) {
        return static_cast<int64_t>(std::min<size_t>(static_cast<size_t>(std::max(count, 0)), size));
    };
    const int64_t counts[4] = {active(activeTriangleCount, bodyTriangleBoxes.size()),
                               active(activeVertexCount, bodyVertexBoxes.size()),
                               active(activeVertexCount, bodyContacts.vertices.size()),
                               active(activeTriangleCount, bodyContacts.triangles.size())};
    constexpr int64_t kPart = 256;
    int64_t starts[5] = {0};
    for (int k = 0; k < 4; ++k)
        starts[k + 1] = starts[k] + (counts[k] + kPart - 1) / kPart;
    const int parts = static_cast<int>(starts[4]);
    if (parts == 0)
        return;
    const int threads = ThreadsForWork(*std::max_element(counts, counts + 4), kLoopItemsPerThread, ParallelThreads());
    RunFillPhases(threads, 1, &parts, [&](int, int part) {
        const int kind = static_cast<int>(std::upper_bound(starts, starts + 5, part) - starts) - 1;
        const int64_t first = (part - starts[kind]) * kPart;
        const int64_t last = std::min(counts[kind], first + kPart);
        for (int64_t i = first; i < last; ++i) {
            switch (kind) {
            case 0:
                UpdateThickSweptTriangleBox(i, margin);
                break;
            case 1:
                UpdateThickSweptVertexBox(i, margin);
                break;
            case 2:
                if (!IsHeld(state.constraintCodes[i]))
                    ClearIfAny(bodyContacts.vertices[i]);
                break;
            default:
                ClearIfAny(bodyContacts.triangles[i]);
                break;
            }
        }
    });
}

void DeforTarvic::FindBodyContacts(bool surfaceVertexAgainstCloth, bool alwaysNear)
{
    PrepareBodySearch(0.3f);
    ClothCollisionInput input =
        BodyCollisionInput(parameters.avatarCollisionTriangleVertex, surfaceVertexAgainstCloth, alwaysNear);
    input.team = &LoopTeam();
    for (Mesh* body : colliders) {
        if (auto* collider = dynamic_cast<BodyCollider*>(body))
            collider->CollideCloth(input, bodyContacts);
    }
}

bool DeforTarvic::BodiesCollide() const
{
    return !colliders.empty() && (parameters.avatarCollisionTriangleVertex || parameters.avatarCollisionVertexTriangle);
}

void DeforTarvic::ReleaseBodyContacts()
{
    // Nothing finds the contacts again, so nothing would let go of them: a garment draped before
    // the collision was switched off stayed held where it lay, sliding and sticking on a body that
    // no longer took part.
    const size_t activeVertices =
        std::min<size_t>(static_cast<size_t>(std::max(activeVertexCount, 0)), state.constraintCodes.size());
    for (size_t v = 0; v < activeVertices; ++v) {
        ConstraintCode& code = state.constraintCodes[v];
        if (code == ConstraintCode::Contact || code == ConstraintCode::Stuck) {
            code = ConstraintCode::Free;
            state.vertexRecords[v].contactBody = nullptr;
        }
        if (v < bodyContacts.vertices.size())
            ClearIfAny(bodyContacts.vertices[v]);
    }
    const size_t activeTriangles =
        std::min<size_t>(static_cast<size_t>(std::max(activeTriangleCount, 0)), elements.triangleRecords.size());
    for (size_t t = 0; t < activeTriangles; ++t) {
        elements.triangleRecords[t].inContact = false;
        if (t < bodyContacts.triangles.size())
            ClearIfAny(bodyContacts.triangles[t]);
    }
}

void DeforTarvic::CollideWithBodies()
{
    if (!BodiesCollide()) {
        ReleaseBodyContacts();
        return;
    }
    FindBodyContacts(parameters.avatarCollisionVertexTriangle, false);
    ApplyBodyContacts();
}

void DeforTarvic::DetectBodyContacts()
{
    if (!BodiesCollide()) {
        ReleaseBodyContacts();
        return;
    }
    FindBodyContacts(false, true);
    const size_t active =
        std::min<size_t>(static_cast<size_t>(std::max(activeVertexCount, 0)), bodyContacts.vertices.size());
    for (size_t v = 0; v < active; ++v) {
        ConstraintCode& code = state.constraintCodes[v];
        if (IsHeld(code) || code == ConstraintCode::Line)
            continue;
        DeforTarvicVertex& record = state.vertexRecords[v];
        const std::vector<VertexSolidTriangleCollision>& contacts = bodyContacts.vertices[v];
        if (!contacts.empty() && contacts.front().body != nullptr) {
            const VertexSolidTriangleCollision& first = contacts.front();
            record.contactBody = first.body;
            code = ConstraintCode::Contact;
            state.contactNormals[v] = first.body->faceNormals[static_cast<size_t>(first.triangle)];
            record.onBodySurface = true;
            record.contactIndex = first.triangle;
        } else if (record.contactBody == nullptr || record.onBodySurface) {
            record.contactBody = nullptr;
            code = ConstraintCode::Free;
        }
        // A vertex that a body vertex holds (the body's vertices against the cloth's triangles)
        // keeps that contact: this search looks for the vertices against the body's surface
        // only, and freed here before every frame those vertices fell through the frame's step
        // unheld, never came to stick, and a draped skirt slid down the body.
    }
}

void DeforTarvic::ApplyBodyContacts()
{
    const size_t activeTriangles =
        std::min<size_t>(static_cast<size_t>(std::max(activeTriangleCount, 0)), triangleInfo.size());
    const size_t activeVertices =
        std::min<size_t>(static_cast<size_t>(std::max(activeVertexCount, 0)), vertexInfo.size());

    PlaceTriangleContacts(activeTriangles);

    // A vertex that neither it nor any of its triangles report is free; each of those reads and
    // writes only its own records, so they are settled in parallel, and the others are listed.
    std::vector<uint8_t>& reported = workspace.selectionMarks;
    reported.resize(activeVertices);
    workspace.positionsBeforeContacts.resize(activeVertices);
    ParallelRange(static_cast<int64_t>(activeVertices), [&](int64_t first, int64_t last) {
        for (int64_t v = first; v < last; ++v) {
            reported[v] = 0;
            workspace.positionsBeforeContacts[v] = positions[v];
            ConstraintCode& code = state.constraintCodes[v];
            const InteractiveVertex& info = vertexInfo[v];
            if (IsHeld(code) || info.triangles.empty())
                continue;
            const auto reports = [](const auto& contacts) {
                return !contacts.empty() && contacts.front().body != nullptr;
            };
            if (reports(bodyContacts.vertices[v]) ||
                std::any_of(info.triangles.begin(), info.triangles.end(),
                            [&](uint32_t t) { return reports(bodyContacts.triangles[t]); })) {
                reported[v] = 1;
                continue;
            }
            SetIfOther(state.vertexRecords[v].contactBody, static_cast<Mesh*>(nullptr));
            SetIfOther(code, ConstraintCode::Free);
        }
    });
    std::vector<uint32_t>& reportedVertices = workspace.reportedVertices;
    reportedVertices.clear();
    for (uint32_t v = 0; v < activeVertices; ++v) {
        if (reported[v] != 0)
            reportedVertices.push_back(v);
    }

    // Vertex contacts: the vertex's own report against the reports of its triangles; the one
    //    that moves it further out wins. Each vertex moves only itself, so the vertices are taken
    //    in parallel. A vertex caught by a body vertex turns its normal to one of its triangles,
    //    whose corners are taken as a walk over the vertices in order would find them: those
    //    before it already moved, itself and those after it where they were (kept in
    //    positionsBeforeContacts). Those normals follow once every vertex has moved.
    const auto reportedCount = static_cast<int64_t>(reportedVertices.size());
    if (reportedCount == 0) {
        ReleaseStuckVerticesWithoutReport(activeVertices);
        return;
    }
    constexpr int64_t kPart = 32;
    const int parts = static_cast<int>((reportedCount + kPart - 1) / kPart);
    const int phaseParts[2] = {parts, parts};
    const int threads = ThreadsForWork(reportedCount, 2 * kPart, ParallelThreads());
    const auto forPart = [&](int part, auto&& body) {
        const int64_t last = std::min<int64_t>(reportedCount, (part + 1) * kPart);
        for (int64_t k = part * static_cast<int64_t>(kPart); k < last; ++k)
            body(reportedVertices[static_cast<size_t>(k)]);
    };
    RunFillPhases(threads, 2, phaseParts, [&](int phase, int part) {
        if (phase == 0)
            forPart(part, [&](uint32_t v) { reported[v] = MoveReportedVertex(v) ? 2 : 1; });
        else
            forPart(part, [&](uint32_t v) {
                if (reported[v] == 2)
                    TurnToCaughtTriangle(v);
            });
    });
    ReleaseStuckVerticesWithoutReport(activeVertices);
}

bool DeforTarvic::MoveReportedVertex(uint32_t v)
{
    ConstraintCode& code = state.constraintCodes[v];
    const InteractiveVertex& info = vertexInfo[v];
    DeforTarvicVertex& record = state.vertexRecords[v];
    const vec3 xn = previousPositions[v];

    const std::vector<VertexSolidTriangleCollision>& ownContacts = bodyContacts.vertices[v];
    const VertexSolidTriangleCollision* own =
        !ownContacts.empty() && ownContacts.front().body != nullptr ? &ownContacts.front() : nullptr;
    vec3 m = own != nullptr ? own->body->faceNormals[static_cast<size_t>(own->triangle)] : vec3();
    const TriangleSolidVertexCollision* earliest = nullptr;
    uint32_t earliestTriangle = 0;
    for (uint32_t t : info.triangles) {
        const std::vector<TriangleSolidVertexCollision>& contacts = bodyContacts.triangles[t];
        if (contacts.empty() || contacts.front().body == nullptr)
            continue;
        const TriangleSolidVertexCollision& first = contacts.front();
        m += first.body->vertexNormals[first.vertex];
        if (earliest == nullptr || first.time < earliest->time) {
            earliest = &first;
            earliestTriangle = t;
        }
    }

    const bool wasVertexContact = record.contactBody != nullptr && !record.onBodySurface;
    const Mesh* oldBody = record.contactBody;
    const int32_t oldVertex = record.contactIndex;
    record.contactBody = nullptr;

    float a = -1e7f;
    if (own != nullptr) {
        vec3 p;
        own->body->PointOnSurface(p, own->triangle, own->weights, vertexThickness[v]);
        a = Dot(p - xn, m);
        if (a > -1e7f) {
            record.contactBody = own->body;
            record.onBodySurface = true;
            record.contactIndex = own->triangle;
        }
    }
    bool sameVertex = false;
    if (earliest != nullptr) {
        sameVertex =
            wasVertexContact && oldBody == earliest->body && oldVertex == static_cast<int32_t>(earliest->vertex);
        const float t = earliest->time;
        const float reach =
            sameVertex ? Dot(positions[v] - xn, m) : Dot(xn * (1.0f - t) + positions[v] * t + earliest->normal - xn, m);
        if (a < reach) {
            record.contactBody = earliest->body;
            record.onBodySurface = false;
            record.contactIndex = static_cast<int32_t>(earliest->vertex);
            record.contactAux = earliestTriangle;
        }
    }

    if (record.contactBody == nullptr) {
        code = ConstraintCode::Free;
        return false;
    }
    code = ConstraintCode::Contact;
    Mesh* body = record.contactBody;
    vec3& x = positions[v];
    vec3& velocity = velocities[v];
    if (record.onBodySurface) {
        state.contactNormals[v] = body->faceNormals[static_cast<size_t>(own->triangle)];
        body->PointOnSurface(x, own->triangle, own->weights, vertexThickness[v]);
        body->RemoveFaceNormalComponent(velocity, own->triangle, own->weights);
        return false;
    }
    const int32_t bodyVertex = record.contactIndex;
    vec3 t1, frameNormal, t2;
    body->GetVertexFrame(bodyVertex, t1, frameNormal, t2);
    if (sameVertex) {
        // Staying on the same body vertex: slide in its tangent plane, keep the normal.
        vec3 anchor;
        body->GetVertexPosition(bodyVertex, anchor);
        const vec3 n = state.contactNormals[v];
        x = x - n * Dot(x - anchor, n) + n * vertexThickness[v];
    } else {
        const float t = earliest->time;
        x = xn * (1.0f - t) + x * t + earliest->normal;
    }
    body->RemoveVertexNormalComponent(velocity, bodyVertex);
    const vec3 q = x - body->positions[static_cast<size_t>(bodyVertex)];
    record.localOffset = vec3(Dot(q, t1), Dot(q, frameNormal), Dot(q, t2));
    return !sameVertex;
}

void DeforTarvic::TurnToCaughtTriangle(uint32_t v)
{
    DeforTarvicVertex& record = state.vertexRecords[v];
    const Mesh* body = record.contactBody;
    const int32_t bodyVertex = record.contactIndex;
    const uint32_t triangle = record.contactAux;
    const float t = bodyContacts.triangles[triangle].front().time;
    const vec3* before = workspace.positionsBeforeContacts.data();
    const auto active = static_cast<uint32_t>(workspace.positionsBeforeContacts.size());
    const vec3 n = BodyContactDetail::TriangleNormalAt(
        *this, triangle, t, body->vertexNormals[static_cast<size_t>(bodyVertex)],
        [&](uint32_t u) -> const vec3& { return u < v || u >= active ? positions[u] : before[u]; });
    state.contactNormals[v] = n;
    vec3 t1, frameNormal, t2;
    body->GetVertexFrame(bodyVertex, t1, frameNormal, t2);
    record.localNormal = vec3(Dot(t1, n), Dot(frameNormal, n), Dot(t2, n));
}

void DeforTarvic::PlaceTriangleContacts(size_t activeTriangles)
{
    namespace D = BodyContactDetail;
    // Triangle contacts: where the body vertex should sit relative to the triangle; the record's
    //    normal field carries that correction from here on. Each triangle writes only its own
    //    records.
    ParallelRange(static_cast<int64_t>(activeTriangles), [&](int64_t first, int64_t last) {
        for (int64_t t = first; t < last; ++t) {
            std::vector<TriangleSolidVertexCollision>& contacts = bodyContacts.triangles[t];
            if (contacts.empty() || contacts.front().body == nullptr)
                continue;
            TriangleSolidVertexCollision& record = contacts.front();
            const Mesh* body = record.body;
            const uint32_t* c = triangleIndices.data() + 3 * t;
            const float time = record.time;
            vec3 X[3];
            for (int k = 0; k < 3; ++k)
                X[k] = previousPositions[c[k]] * (1.0f - time) + positions[c[k]] * time;
            const vec3 n =
                D::TriangleNormalAt(*this, static_cast<uint32_t>(t), time, body->vertexNormals[record.vertex],
                                    [this](uint32_t u) -> const vec3& { return positions[u]; });
            vec3 surface;
            body->GetVertexPosition(static_cast<int>(record.vertex), surface);
            const vec3 onTriangle = X[0] * record.weights[0] + X[1] * record.weights[1] + X[2] * record.weights[2];
            record.normal = surface + n * triangleThickness[t] - onTriangle;
            elements.triangleRecords[t].inContact = true;
        }
    });
}

void DeforTarvic::ReleaseStuckVerticesWithoutReport(size_t activeVertices)
{
    // A vertex stuck to a body vertex stays only while its triangle still reports that vertex.
    ParallelRange(static_cast<int64_t>(activeVertices), [&](int64_t first, int64_t last) {
        for (int64_t v = first; v < last; ++v) {
            ConstraintCode& code = state.constraintCodes[v];
            const DeforTarvicVertex& record = state.vertexRecords[v];
            if (code != ConstraintCode::Stuck || record.contactBody == nullptr || record.onBodySurface)
                continue;
            if (record.contactAux >= triangleInfo.size()) {
                code = ConstraintCode::Free;
                continue;
            }
            const std::vector<TriangleSolidVertexCollision>& contacts = bodyContacts.triangles[record.contactAux];
            if (contacts.empty())
                code = ConstraintCode::Free;
            else if (static_cast<int32_t>(contacts.front().vertex) != record.contactIndex)
                code = ConstraintCode::Contact;
        }
    });
}

} // namespace Velira
