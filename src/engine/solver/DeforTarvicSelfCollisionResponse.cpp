#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include <algorithm>
#include <limits>

namespace Velira {

namespace SelfCollisionDetail {

constexpr float kSeparation = 0.1f;

// A held body contact that pushes against the self-collision's normal gives way for this step.
inline bool Opposes(const DeforTarvic& s, uint32_t v, const vec3& normal, float sign)
{
    const ConstraintCode code = s.state.constraintCodes[v];
    return code != ConstraintCode::Free && code != ConstraintCode::Fixed &&
           sign * Dot(s.state.contactNormals[v], normal) > 0.0f;
}

inline void Release(DeforTarvic& s, uint32_t v)
{
    if (s.state.constraintCodes[v] == ConstraintCode::Fixed)
        return;
    s.state.constraintCodes[v] = ConstraintCode::Free;
    s.state.vertexRecords[v].contactBody = nullptr;
}

// Into `selected`, in increasing order and once each, the elements below `count` among `timed`
// whose collision lies within the step (timeOf(element) not above 1).
template <class TimeOf>
void SelectTimed(const std::vector<uint32_t>& timed, uint32_t count, std::vector<uint32_t>& selected, TimeOf timeOf)
{
    selected.clear();
    for (const uint32_t i : timed) {
        if (i < count && !(timeOf(i) > 1.0f))
            selected.push_back(i);
    }
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
}

} // namespace SelfCollisionDetail

void DeforTarvic::ResolveSelfCollisions()
{
    SelectCollidingElements();
    ReleaseOpposingBodyContacts();
    ComputeWeightedMasses();
    const uint32_t vertexTotal = static_cast<uint32_t>(std::min<size_t>(vertexCount, vertexInfo.size()));
    ResetEarliestCollisionTimes(vertexTotal);
    const ResponseArrays arrays{state.constraintCodes.data(), workspace.weightedMasses.data(), positions.data(),
                                previousPositions.data(), velocities.data()};
    ResolveVertexTriangleCollisions(arrays, vertexTotal);
    ResolveEdgeEdgeCollisions(arrays);
}

void DeforTarvic::SelectCollidingElements()
{
    // Few elements collide in a pass: the responses visit just those, in element order. Only the
    // search's matching gives a record a time, and it named every record it gave one: the others
    // are not read.
    namespace D = SelfCollisionDetail;
    const uint32_t vertexTotal = static_cast<uint32_t>(std::min<size_t>(vertexCount, vertexInfo.size()));
    const uint32_t activeTriangles = std::min<uint32_t>(static_cast<uint32_t>(std::max(activeTriangleCount, 0)),
                                                        static_cast<uint32_t>(triangleInfo.size()));
    D::SelectTimed(timedVertices, vertexTotal, workspace.collidingVertices,
                   [&](uint32_t i) { return vertexInfo[i].collision.time; });
    D::SelectTimed(timedTriangles, activeTriangles, workspace.collidingTriangles,
                   [&](uint32_t t) { return triangleInfo[t].collision.time; });
    D::SelectTimed(timedEdges, static_cast<uint32_t>(edgeInfo.size()), workspace.collidingEdges,
                   [&](uint32_t e) { return edgeInfo[e].collision.time; });
}

void DeforTarvic::ReleaseOpposingBodyContacts()
{
    // Body contacts that would hold a vertex against the direction it is pushed give way.
    namespace D = SelfCollisionDetail;
    const uint32_t vertexTotal = static_cast<uint32_t>(std::min<size_t>(vertexCount, vertexInfo.size()));
    const uint32_t active = std::min<uint32_t>(static_cast<uint32_t>(std::max(activeVertexCount, 0)), vertexTotal);
    const uint32_t edgeTotal = static_cast<uint32_t>(edgeInfo.size());
    for (const uint32_t i : workspace.collidingVertices) {
        if (i >= active)
            break;
        const VertexTriangleCollision& c = vertexInfo[i].collision;
        if (c.time <= 1.0f && D::Opposes(*this, i, c.normal, 1.0f))
            D::Release(*this, i);
    }
    for (const uint32_t t : workspace.collidingTriangles) {
        const TriangleVertexCollision& c = triangleInfo[t].collision;
        if (c.time > 1.0f)
            continue;
        const uint32_t* corner = triangleIndices.data() + 3 * static_cast<size_t>(t);
        if (D::Opposes(*this, corner[0], c.normal, 1.0f) || D::Opposes(*this, corner[1], c.normal, 1.0f) ||
            D::Opposes(*this, corner[2], c.normal, 1.0f)) {
            for (int k = 0; k < 3; ++k)
                D::Release(*this, corner[k]);
        }
    }
    for (const uint32_t e : workspace.collidingEdges) {
        const EdgeEdgeCollision& c = edgeInfo[e].collision;
        if (c.time > 1.0f || c.edge >= edgeTotal)
            continue;
        const uint32_t* a = edgeInfo[e].vertices;
        const uint32_t* b = edgeInfo[c.edge].vertices;
        if (D::Opposes(*this, a[0], c.normal, 1.0f) || D::Opposes(*this, a[1], c.normal, 1.0f)) {
            D::Release(*this, a[0]);
            D::Release(*this, a[1]);
        }
        if (D::Opposes(*this, b[0], c.normal, -1.0f) || D::Opposes(*this, b[1], c.normal, -1.0f)) {
            D::Release(*this, b[0]);
            D::Release(*this, b[1]);
        }
    }
}

bool DeforTarvic::HasSelfCollisionsToResolve() const
{
    // The records the last search gave a time are the only ones that can hold a collision.
    const size_t vertexTotal = std::min<size_t>(vertexCount, vertexInfo.size());
    for (const uint32_t i : timedVertices) {
        if (i < vertexTotal && RespondsToTriangle(vertexInfo[i].collision))
            return true;
    }
    for (const uint32_t e : timedEdges) {
        if (e >= edgeInfo.size())
            continue;
        const InteractiveEdge& edge = edgeInfo[e];
        if (!(edge.collision.time > 1.0f) && !edge.collision.ignore && !edge.triangles.empty() &&
            edge.collision.edge < edgeInfo.size())
            return true;
    }
    return false;
}

bool DeforTarvic::RespondsToTriangle(const VertexTriangleCollision& c) const
{
    return !(c.time > 1.0f) && !c.ignore && c.triangle >= 0 && static_cast<size_t>(c.triangle) < triangleInfo.size();
}

void DeforTarvic::ResetEarliestCollisionTimes(uint32_t vertexTotal)
{
    // Only the vertex-triangle responses below read and write the earliest times, and only those
    // of their pairs' vertices: these start the pass with none, the others are not read.
    const auto reset = [&](uint32_t i) {
        if (i < vertexTotal)
            state.vertexRecords[i].earliestCollisionTime = std::numeric_limits<float>::max();
    };
    for (const uint32_t p : workspace.collidingVertices) {
        if (p >= vertexTotal)
            break;
        const VertexTriangleCollision& c = vertexInfo[p].collision;
        if (!RespondsToTriangle(c))
            continue;
        reset(p);
        const uint32_t* tv = triangleIndices.data() + 3 * static_cast<uint32_t>(c.triangle);
        for (int k = 0; k < 3; ++k)
            reset(tv[k]);
    }
}

void DeforTarvic::ResolveVertexTriangleCollisions(const ResponseArrays& arrays, uint32_t vertexTotal)
{
    // In vertex order: earlier collisions move what later ones see.
    namespace D = SelfCollisionDetail;
    const auto [codes, W, x, xn, vel] = arrays;
    for (const uint32_t p : workspace.collidingVertices) {
        if (p >= vertexTotal)
            break;
        const VertexTriangleCollision& c = vertexInfo[p].collision;
        if (!RespondsToTriangle(c))
            continue;
        const uint32_t T = static_cast<uint32_t>(c.triangle);
        const float tau = c.time;
        const vec3 n = c.normal;
        const uint32_t* tv = triangleIndices.data() + 3 * static_cast<size_t>(T);
        const float* w = c.weights;

        if (parameters.layerBasedCollision) {
            bool side = false;
            vec3 reference;
            if (triangleInfo[T].layerGroup >= 0 && VertexTriangleLayerRule(p, T, side, reference)) {
                if ((!side && Dot(reference, n) < 0.0f) || (side && Dot(reference, n) > 0.0f))
                    continue;
            } else {
                const int vertexLayer = vertexInfo[p].layer;
                const int triangleLayer = triangleInfo[T].layer;
                if (vertexLayer < triangleLayer && Dot(vertexNormals[p], n) > 0.0f)
                    continue;
                if (triangleLayer < vertexLayer && Dot(faceNormals[T], n) < 0.0f)
                    continue;
            }
        }

        float share[3];
        vec3 delta[3];
        for (int k = 0; k < 3; ++k) {
            share[k] = W[tv[k]] / (W[tv[k]] + W[p]);
            delta[k] = x[tv[k]] - xn[tv[k]];
        }
        const vec3 deltaP = x[p] - xn[p];
        const float rest = 1.0f - tau;
        float* earliest[3];
        for (int k = 0; k < 3; ++k)
            earliest[k] = &state.vertexRecords[tv[k]].earliestCollisionTime;
        float& earliestP = state.vertexRecords[p].earliestCollisionTime;

        // The face the pair meets on: the triangle where its corners' motions, as the pass has
        // them, put it at the time of impact. The normal motion left over the step is taken along
        // its normal and the slide across it, so that a vertex's motion along it becomes the pair's
        // common one once, however many passes meet the pair again. (Were the normal motion taken
        // along the search's normal while the slide kept what lies across a face turned from it,
        // or did the vertex follow a corner placed earlier in the pass with that corner's whole
        // motion besides its own, each pass would add that motion again: two layers lying on each
        // other threw a vertex by its step's motion once per pass.)
        vec3 atImpact[3];
        for (int k = 0; k < 3; ++k)
            atImpact[k] = xn[tv[k]] + delta[k] * tau;
        vec3 m = Cross(atImpact[1] - atImpact[0], atImpact[2] - atImpact[0]);
        // A triangle folded onto a line or a point at the impact has no face: the pair is taken
        // apart along the search's normal, which points to the side the vertex came from. A
        // fixed axis in its place would keep the crossing motion as a slide and separate the
        // pair sideways, and the vertex would go on through the triangle.
        if (Normalize3(m) < kDirectionEpsilon)
            m = n;
        else if (!c.faceNormalKept)
            m = -m;

        // Rewind to the time of impact; the normal motion left is shared by mass. A corner that
        // stays (fixed, or placed by an earlier collision of the pass) goes on with its own, and
        // the vertex meets the face where the corners' normal motions take it.
        vec3 face[3];
        for (int k = 0; k < 3; ++k) {
            const bool moves = codes[tv[k]] != ConstraintCode::Fixed && *earliest[k] > tau;
            const vec3 normalMotion = moves ? deltaP * (1.0f - share[k]) + delta[k] * share[k] : delta[k];
            face[k] = atImpact[k] + m * (rest * Dot(normalMotion, m));
            if (moves)
                x[tv[k]] = face[k];
        }
        if (codes[p] != ConstraintCode::Fixed && earliestP > tau)
            x[p] = face[0] * w[0] + face[1] * w[1] + face[2] * w[2];

        // Keep the sliding motion and separate the pair.
        float pushP = 0.0f;
        for (int k = 0; k < 3; ++k)
            pushP += w[k] * share[k];
        for (int k = 0; k < 3; ++k) {
            if (codes[tv[k]] == ConstraintCode::Fixed || !(tau < *earliest[k]))
                continue;
            const vec3 slide = delta[k] * rest;
            x[tv[k]] += slide - m * Dot(slide, m);
            x[tv[k]] -= m * ((1.0f - share[k]) * w[k] * D::kSeparation);
        }
        if (codes[p] != ConstraintCode::Fixed && tau < earliestP) {
            const vec3 slide = deltaP * rest;
            x[p] += slide - m * Dot(slide, m);
            x[p] += m * (pushP * D::kSeparation);
        }

        if (!parameters.proximityVertexTriangle) {
            const vec3 relative = vel[p] - (vel[tv[0]] * w[0] + vel[tv[1]] * w[1] + vel[tv[2]] * w[2]);
            const float approach = Dot(relative, m);
            if (approach < 0.0f) {
                vel[p] -= m * (pushP * approach);
                for (int k = 0; k < 3; ++k)
                    vel[tv[k]] += m * ((1.0f - share[k]) * w[k] * approach);
            }
        }

        earliestP = std::min(earliestP, tau);
        for (int k = 0; k < 3; ++k)
            *earliest[k] = std::min(*earliest[k], tau);
    }
}

void DeforTarvic::ResolveEdgeEdgeCollisions(const ResponseArrays& arrays)
{
    // In edge order.
    namespace D = SelfCollisionDetail;
    const auto [codes, W, x, xn, vel] = arrays;
    const uint32_t edgeTotal = static_cast<uint32_t>(edgeInfo.size());
    for (const uint32_t e : workspace.collidingEdges) {
        const InteractiveEdge& edgeA = edgeInfo[e];
        const EdgeEdgeCollision& c = edgeA.collision;
        if (c.time > 1.0f || c.ignore || edgeA.triangles.empty() || c.edge >= edgeTotal)
            continue;
        const InteractiveEdge& edgeB = edgeInfo[c.edge];
        const float tau = c.time;
        const vec3 n = c.normal;
        const float sa = c.parameters[0];
        const float ub = c.parameters[1];

        if (parameters.layerBasedCollision) {
            bool side = false;
            vec3 reference;
            if (EdgeEdgeLayerRule(e, c.edge, side, reference)) {
                if ((!side && Dot(reference, n) < 0.0f) || (side && Dot(reference, n) > 0.0f))
                    continue;
            } else {
                if (edgeA.layer < edgeB.layer && Dot(faceNormals[edgeA.triangles.front()], n) > 0.0f)
                    continue;
                if (edgeB.layer < edgeA.layer && !edgeB.triangles.empty() &&
                    Dot(faceNormals[edgeB.triangles.front()], n) < 0.0f)
                    continue;
            }
        }

        const uint32_t vertex[4] = {edgeA.vertices[0], edgeA.vertices[1], edgeB.vertices[0], edgeB.vertices[1]};
        vec3 delta[4];
        for (int k = 0; k < 4; ++k)
            delta[k] = x[vertex[k]] - xn[vertex[k]];
        const float massA = (1.0f - sa) * W[vertex[0]] + sa * W[vertex[1]];
        const float massB = (1.0f - ub) * W[vertex[2]] + ub * W[vertex[3]];
        const float beta = massB / (massA + massB);
        const float separation[4] = {beta * (1.0f - sa), beta * sa, -(1.0f - beta) * (1.0f - ub), -(1.0f - beta) * ub};

        float weightSum = 0.0f;
        vec3 weighted;
        for (int k = 0; k < 4; ++k) {
            weighted += delta[k] * W[vertex[k]];
            weightSum += W[vertex[k]];
        }
        const vec3 common = weightSum > 0.0f ? weighted / weightSum : vec3();
        const float rest = 1.0f - tau;
        for (int k = 0; k < 4; ++k) {
            if (codes[vertex[k]] == ConstraintCode::Fixed)
                continue;
            vec3& p = x[vertex[k]];
            p = xn[vertex[k]] + delta[k] * tau + n * (D::kSeparation * separation[k]);
            p += n * (rest * Dot(common, n));
            const vec3 slide = delta[k] * rest;
            p += slide - n * Dot(slide, n);
        }

        if (!parameters.proximityEdgeEdge) {
            const vec3 relative = (vel[vertex[0]] * (1.0f - sa) + vel[vertex[1]] * sa) -
                                  (vel[vertex[2]] * (1.0f - ub) + vel[vertex[3]] * ub);
            const float approach = Dot(relative, n);
            if (approach < 0.0f) {
                vel[vertex[0]] -= n * (beta * approach);
                vel[vertex[1]] -= n * (beta * approach);
                vel[vertex[2]] += n * ((1.0f - beta) * approach);
                vel[vertex[3]] += n * ((1.0f - beta) * approach);
            }
        }
    }
}

} // namespace Velira
