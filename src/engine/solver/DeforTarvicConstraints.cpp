/*
 * Starts a step for the vertices by filling workspace.stepDisplacement, which for free vertices is
 * a guess from past motion and for the others the distance a constraint has moved them. Vertices
 * in body contact are first carried to where their body now is, using the contact records and the
 * offsets stored in the body vertex's frame when the contact was made. Vertices paired with a
 * surface path are then snapped onto it, which overrides position, normal, constraint code and
 * displacement from the first pass. The second pass therefore has to follow the first.
 */
#include "engine/core/math/GeometricQueries.h"
#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include <algorithm>
#include <limits>

namespace Velira {

namespace PathConstraintDetail {

// Position of a path point on its body, lifted by the offset; false when the point names no body.
inline bool PathPoint(const DeforTarvic& s, const SurfacePathPoint& point, float offset, vec3& out)
{
    if (point.collider >= s.colliders.size() || s.colliders[point.collider] == nullptr)
        return false;
    s.colliders[point.collider]->PointOnSurface(out, static_cast<int>(point.triangle), point.weights, offset);
    return true;
}

// Closest point to x on the ray that starts at `from` and runs through `through` and beyond.
inline vec3 ClosestOnRay(const vec3& from, const vec3& through, const vec3& x, vec3& direction)
{
    StepKernels::Direction(through - from, direction);
    const float along = Dot(x - from, direction);
    // Only the start is clamped. With from (0,0,0) and through (1,0,0), x = (3,2,0) gives (3,0,0),
    // past through, while x = (-2,1,0) gives from.
    return along < 0.0f ? from : from + direction * along;
}

// Keeps the part of v along n, so n must have unit length: (3,4,0) onto (1,0,0) leaves (3,0,0).
inline vec3 ProjectOnto(const vec3& v, const vec3& n)
{
    return n * Dot(v, n);
}

} // namespace PathConstraintDetail

void DeforTarvic::PrepareConstrainedVertices()
{
    namespace D = PathConstraintDetail;
    const int64_t active = std::min<int64_t>(activeVertexCount, vertexCount);
    const float h = parameters.timeStep;

    // Held vertices ride along with their body; everyone gets the step's first guess.
    ParallelRange(active, [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i) {
            // A free vertex is not moved here. One third of the last displacement is blended with
            // two thirds of velocity times step: 0.3 and 0.6 give 0.1 + 0.4 = 0.5.
            if (state.constraintCodes[static_cast<size_t>(i)] == ConstraintCode::Free) {
                workspace.stepDisplacement[static_cast<size_t>(i)] =
                    state.previousDisplacement[static_cast<size_t>(i)] * 0.3333333f +
                    velocities[static_cast<size_t>(i)] * (0.6666666f * h);
                continue;
            }
            const DeforTarvicVertex& record = state.vertexRecords[static_cast<size_t>(i)];
            vec3& x = positions[static_cast<size_t>(i)];
            if (record.contactBody != nullptr) {
                const std::vector<VertexSolidTriangleCollision>& contacts =
                    bodyContacts.vertices[static_cast<size_t>(i)];
                if (record.onBodySurface) {
                    // Without a current report there are no weights to place the vertex with, so
                    // it keeps its position and normal.
                    if (!contacts.empty() && contacts.front().body != nullptr) {
                        const VertexSolidTriangleCollision& nearest = contacts.front();
                        state.contactNormals[static_cast<size_t>(i)] =
                            nearest.body->faceNormals[static_cast<size_t>(nearest.triangle)];
                        record.contactBody->PointOnSurface(x, record.contactIndex, nearest.weights,
                                                           vertexThickness[static_cast<size_t>(i)]);
                    }
                } else {
                    // localOffset and localNormal are components along t, n and b, so rebuilding
                    // them in the current frame makes the vertex turn with the body as well as
                    // move with it.
                    vec3 t, n, b;
                    record.contactBody->GetVertexFrame(record.contactIndex, t, n, b);
                    const vec3& ln = record.localNormal;
                    const vec3& lo = record.localOffset;
                    state.contactNormals[static_cast<size_t>(i)] = t * ln.x + n * ln.y + b * ln.z;
                    x = record.contactBody->positions[static_cast<size_t>(record.contactIndex)] + t * lo.x + n * lo.y +
                        b * lo.z;
                }
            }
            // Taken after the move above; a vertex with no contact body has its position unchanged
            // here.
            workspace.stepDisplacement[static_cast<size_t>(i)] = x - previousPositions[static_cast<size_t>(i)];
        }
    });
    SnapLinePinnedVertices();
}

void DeforTarvic::SnapLinePinnedVertices()
{
    // Vertices bound to a surface path snap onto it and may only move along it.
    namespace D = PathConstraintDetail;
    for (const LinePinPair& pair : elements.linePinPairs) {
        const uint32_t i = pair.vertex;
        if (i >= vertexCount || pair.path >= elements.surfacePaths.size() ||
            state.constraintCodes[i] == ConstraintCode::Fixed)
            continue;
        const SurfacePath& path = elements.surfacePaths[pair.path];
        const size_t m = path.size();
        if (m < 2)
            continue;
        const float offset = vertexThickness[i];
        vec3 ends[2];
        // If either end cannot be placed, the vertex keeps the state the first pass gave it.
        if (!D::PathPoint(*this, path.front(), offset, ends[0]) || !D::PathPoint(*this, path.back(), offset, ends[1]))
            continue;
        // A copy, because x refers to the same element and is overwritten during the search, while
        // distances must be measured from the starting point.
        const vec3 old = positions[i];
        vec3& x = positions[i];
        // For a path vertex this holds the direction of the path, not a surface normal; the
        // projections at the end rely on that.
        vec3& normal = state.contactNormals[i];
        // Ends less than 0.1 apart count as a closed path, where every segment is searched and
        // nothing extends beyond the ends. Otherwise the first and last segments continue outward
        // as rays.
        if (Length(ends[0] - ends[1]) < 0.1f) {
            float best = std::numeric_limits<float>::max();
            for (size_t k = 0; k + 1 < m; ++k) {
                vec3 p, q;
                if (!D::PathPoint(*this, path[k], offset, p) || !D::PathPoint(*this, path[k + 1], offset, q))
                    continue;
                vec3 u;
                StepKernels::Direction(q - p, u);
                float t = 0.0f;
                const vec3 closest = ClosestPointOnSegment3D(p, q, old, t);
                const float distance = Length(old - closest);
                if (distance < best) {
                    x = closest;
                    normal = u;
                    best = distance;
                }
            }
        } else {
            vec3 p0, p1;
            if (!D::PathPoint(*this, path[0], offset, p0) || !D::PathPoint(*this, path[1], offset, p1))
                continue;
            vec3 u;
            // The ray runs from the second point back through the first, so u points against the
            // path order; the sign cancels in ProjectOnto.
            x = D::ClosestOnRay(p1, p0, old, u);
            normal = u;
            float best = Length(old - x);
            // Inner segments only, since the rays cover the outer two: five points give k = 1 and
            // 2, three points give none.
            for (size_t k = 1; m >= 4 && k + 2 < m; ++k) {
                vec3 p, q;
                if (!D::PathPoint(*this, path[k], offset, p) || !D::PathPoint(*this, path[k + 1], offset, q))
                    continue;
                float t = 0.0f;
                const vec3 closest = ClosestPointOnSegment3D(p, q, old, t);
                const float distance = Length(old - closest);
                if (distance < best) {
                    x = closest;
                    StepKernels::Direction(q - p, normal);
                    best = distance;
                }
            }
            vec3 a, b;
            if (D::PathPoint(*this, path[m - 2], offset, a) && D::PathPoint(*this, path[m - 1], offset, b)) {
                const vec3 closest = D::ClosestOnRay(a, b, old, u);
                if (Length(old - closest) < best) {
                    x = closest;
                    normal = u;
                }
            }
        }
        state.constraintCodes[i] = ConstraintCode::Line;
        workspace.stepDisplacement[i] = x - previousPositions[i];
        // Motion across the path is removed from the velocity and from the stored history alike;
        // otherwise the history would still carry the sideways part.
        velocities[i] = D::ProjectOnto(velocities[i], normal);
        state.previousVelocities[i] = D::ProjectOnto(state.previousVelocities[i], normal);
        state.previousDisplacement[i] = D::ProjectOnto(state.previousDisplacement[i], normal);
    }
}

} // namespace Velira
