/*
 * Decides which intersection paths of the cloth can still be undone, and turns the others into
 * forces that drive a piercing edge and the pierced triangle apart. Marking sets a flag on each
 * path and the force pass skips flagged paths, so the flags must be current before forces are
 * added. Both walk a path element by element: an element names a triangle and an entry in that
 * triangle's intersection list, and the entry names the edge. Forces go to workspace.forces with
 * matching springs beside them, scaled by an age kept per triangle. Apart from this, proximity
 * thickness is capped across second seams, and a ray can be tested against an edge.
 */
#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include "engine/core/math/GeometricQueries.h"

#include <algorithm>
#include <cassert>

namespace Velira {

namespace IntersectionResponseDetail {

constexpr float kAgeCap = 20.0f;
constexpr float kAvoidanceFactor = 2.0f;
constexpr float kFourNinths = 0.4444444f;
constexpr float kSpringIsotropicShare = 0.2f;
constexpr float kRayTolerance = 0.1f;

// Exact comparison is enough here: a sum to which nothing was added is still exactly zero. Normals
// that cancel exactly count as zero too.
inline bool IsZero(const vec3& v)
{
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

} // namespace IntersectionResponseDetail

// Works in three passes: flag pinched vertices, judge each path by the bodies its elements rest
// on, then give up paths that touch a flagged vertex. The first pass runs in parallel because each
// iteration writes only its own vertex. The path flags are rebuilt on every call.
void DeforTarvic::MarkUnresolvableIntersections()
{
    namespace D = IntersectionResponseDetail;
    // A vertex pressed from two opposite sides is pinched: nothing can pull it through.
    ParallelRange(static_cast<int64_t>(vertexInfo.size()), [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i) {
            InteractiveVertex& v = vertexInfo[i];
            // Cleared before the contact lists are consulted, so a vertex without a list ends with
            // 0 instead of an old mark.
            SetIfOther(v.resolveFlag, uint8_t{0});
            if (static_cast<size_t>(i) >= bodyContacts.vertices.size())
                continue;
            const std::vector<VertexSolidTriangleCollision>& contacts = bodyContacts.vertices[i];
            // Further contacts are compared with the first, so a single contact cannot pinch.
            // Normals (0,0,1) and (0,0,-1) give -1 and set the flag; perpendicular ones give 0 and
            // do not.
            for (size_t k = 1; k < contacts.size(); ++k) {
                if (Dot(contacts[k].normal, contacts[0].normal) < 0.0f) {
                    v.resolveFlag = 1;
                    break;
                }
            }
        }
    });
    assert(state.constraintCodes.size() >= vertexCount && state.vertexRecords.size() >= vertexCount &&
           state.contactNormals.size() >= vertexCount);
    // Both tests are needed: a fixed vertex also has a code other than Free, but without a contact
    // body its contact normal says nothing about a side.
    auto heldByBody = [&](uint32_t v) {
        return state.constraintCodes[v] != ConstraintCode::Free && state.vertexRecords[v].contactBody != nullptr;
    };

    for (IntersectionPath& path : intersectionPaths) {
        path.unresolvable = false;
        for (const Intersection& element : path) {
            const uint32_t* c = triangleIndices.data() + 3 * element.triangle;
            vec3 sum;
            for (int k = 0; k < 3; ++k) {
                if (heldByBody(c[k]))
                    sum += state.contactNormals[c[k]];
            }
            // No corner is held, or the held normals cancel, so there is no side to compare the
            // edge with.
            if (D::IsZero(sum))
                continue;
            const InteractiveEdge& edge = edgeInfo[triangleInfo[element.triangle].intersections[element.index].edge];
            for (const uint32_t v : edge.vertices) {
                // With two corners held along (0,0,1) the sum is (0,0,2); an edge vertex held
                // along (0,0,-1) gives -2, and this one element condemns the whole path.
                if (heldByBody(v) && Dot(sum, state.contactNormals[v]) < 0.0f) {
                    // The triangle and the piercing edge rest on bodies from opposite sides.
                    path.unresolvable = true;
                    break;
                }
            }
            if (path.unresolvable)
                break;
        }
    }

    for (IntersectionPath& path : intersectionPaths) {
        if (path.unresolvable)
            continue;
        for (const Intersection& element : path) {
            const uint32_t* c = triangleIndices.data() + 3 * element.triangle;
            const InteractiveEdge& edge = edgeInfo[triangleInfo[element.triangle].intersections[element.index].edge];
            const bool pinched = vertexInfo[c[0]].resolveFlag || vertexInfo[c[1]].resolveFlag ||
                                 vertexInfo[c[2]].resolveFlag || vertexInfo[edge.vertices[0]].resolveFlag ||
                                 vertexInfo[edge.vertices[1]].resolveFlag;
            if (pinched) {
                path.unresolvable = true;
                break;
            }
        }
    }
}

// With Force the push is a true force; otherwise it is scaled by 4/9 of the squared time step, the
// factor the tack diagonal blocks also use. Either way the edge receives the push and the triangle
// its opposite.
void DeforTarvic::AddIntersectionForces(IntersectionPush push, bool ageTriangles)
{
    namespace D = IntersectionResponseDetail;
    assert(workspace.forces.size() >= vertexCount && elements.triangleRecords.size() >= triangleCount);
    const float h = parameters.timeStep;
    if (push == IntersectionPush::Force && !(parameters.proximityVertexTriangle || parameters.proximityEdgeEdge)) {
        // The repulsion pass did not start this assembly's spring lists; start them here.
        for (std::vector<uint32_t>& list : workspace.vertexSpringLists)
            list.clear();
    }

    for (const IntersectionPath& path : intersectionPaths) {
        if (path.unresolvable)
            continue;
        for (const Intersection& element : path) {
            const uint32_t T = element.triangle;
            // Paths refer into the triangles' intersection lists: an element whose record is gone
            // (the lists were cleared or rebuilt after the paths) is passed over.
            if (T >= triangleInfo.size() || element.index >= triangleInfo[T].intersections.size())
                continue;
            const InteractiveTriangle& triangle = triangleInfo[T];
            const TriangleEdgeIntersection& record = triangle.intersections[element.index];
            if (record.edge >= edgeInfo.size())
                continue;
            const InteractiveEdge& edge = edgeInfo[record.edge];
            // The edge borrows its normal, area and stiffness from its first triangle, so an edge
            // without one cannot be handled.
            if (edge.triangles.empty())
                continue;
            const uint32_t Re = edge.triangles[0];

            vec3 d = record.direction;
            bool side = false;
            vec3 reference;
            if (parameters.layerBasedCollision && triangle.layerGroup >= 0 &&
                EdgeTriangleLayerRule(record.edge, T, side, reference)) {
                // The edge is pushed along d. When side is true d must end up against the
                // reference, otherwise along it, and it is flipped where it does not.
                const bool agrees = Dot(reference, d) > 0.0f;
                if (side ? agrees : !agrees)
                    d = -d;
            } else if (parameters.layerBasedCollision && edge.layer != triangle.layer) {
                // An edge of the lower layer is sent against the normal of its own triangle, one
                // of the higher layer along the normal of the pierced triangle.
                if (edge.layer < triangle.layer) {
                    if (Dot(faceNormals[Re], d) > 0.0f)
                        d = -d;
                } else if (!(Dot(faceNormals[T], d) > 0.0f)) {
                    d = -d;
                }
            }

            const DeforTarvicTriangle& te = elements.triangleRecords[Re];
            const DeforTarvicTriangle& tt = elements.triangleRecords[T];
            // Areas 2 and 3, mass factors 1, weft stiffness 10 on both and an avoidance stiffness
            // of 0.5 give 5 * 20 * 1 = 100.
            const float S = (te.restArea + tt.restArea) *
                            (static_cast<float>(te.massFactor) * te.stretchWeft +
                             static_cast<float>(tt.massFactor) * tt.stretchWeft) *
                            (parameters.avoidanceStiffness * D::kAvoidanceFactor);
            const float aged = static_cast<float>(triangle.intersectionAge) * record.weight;
            float G = 0.0f;
            // At weight 1 and age 30 a force stops growing at 20 * S. In the other mode the limit
            // is twice the summed thickness: 0.5 and 0.5 stop it at 2.
            if (push == IntersectionPush::Force)
                G = std::min(D::kAgeCap, aged) * S;
            else
                G = D::kFourNinths * h * h * S *
                    std::min(aged, 2.0f * (edgeThickness[record.edge] + triangleThickness[T]));
            const vec3 f = d * G;

            const uint32_t* c = triangleIndices.data() + 3 * T;
            // An edge parameter of 0.25 gives the first vertex 0.75 of the push and the second
            // 0.25.
            const float r[2] = {1.0f - record.edgeParameter, record.edgeParameter};
            for (int j = 0; j < 2; ++j) {
                const uint32_t ej = edge.vertices[j];
                workspace.forces[ej] += f * r[j];
                for (int k = 0; k < 3; ++k) {
                    const float share = r[j] * record.weights[k];
                    // Written as a negation so that a share that is not a number is dropped along
                    // with zero and negative ones.
                    if (!(share > 0.0f))
                        continue;
                    workspace.forces[c[k]] -= f * share;
                    AddDynamicSpring(ej, c[k], share * S, d, record.weight, true, D::kSpringIsotropicShare);
                }
            }
        }
    }

    if (ageTriangles)
        AgeIntersectedTriangles(0, static_cast<int64_t>(triangleInfo.size()));
}

// The age returns to 1 while a triangle is clear, and three intersected passes then bring it to 4.
// The range excludes last, and each triangle is changed on its own, so separate ranges do not
// overlap.
void DeforTarvic::AgeIntersectedTriangles(int64_t first, int64_t last)
{
    // A triangle that stays intersected pushes harder every pass.
    for (int64_t t = first; t < last; ++t) {
        InteractiveTriangle& triangle = triangleInfo[static_cast<size_t>(t)];
        if (triangle.intersections.empty())
            triangle.intersectionAge = 1;
        else
            ++triangle.intersectionAge;
    }
}

void DeforTarvic::LimitSeamProximityThickness()
{
    auto triangleHas = [&](uint32_t t, uint32_t v) {
        const uint32_t* c = triangleIndices.data() + 3 * t;
        return c[0] == v || c[1] == v || c[2] == v;
    };
    auto edgeHas = [&](uint32_t e, uint32_t v) { return edgeInfo[e].vertices[0] == v || edgeInfo[e].vertices[1] == v; };
    // Caps the proximities stored at one seam end that involve the other end, both vertex against
    // triangle and edge against edge. Taking the minimum means a thickness is never raised.
    auto limit = [&](uint32_t from, uint32_t to, float restLength) {
        for (VertexTriangleProximity& p : vertexInfo[from].proximities) {
            if (triangleHas(p.triangle, to))
                p.thicknessSum = std::min(p.thicknessSum, restLength);
        }
        for (const uint32_t e : vertexInfo[from].edges) {
            for (EdgeEdgeProximity& p : edgeInfo[e].proximities) {
                if (edgeHas(p.edge, to))
                    p.thicknessSum = std::min(p.thicknessSum, restLength);
            }
        }
    };
    // The second seams are among the springs the assembly takes on alone: one look over the
    // springs serves both.
    for (const uint32_t s : SpringsAssembledAlone()) {
        const DeforTarvicSpring& spring = elements.springs[s];
        if (spring.type != SpringKind::SecondSeam || spring.vertexA >= vertexInfo.size() ||
            spring.vertexB >= vertexInfo.size())
            continue;
        // The two sides of such a seam are meant to lie this close: the proximity response must
        // not push them further apart.
        limit(spring.vertexA, spring.vertexB, spring.restLength);
        // Proximities are listed at the vertex or edge that found them, so the seam has to be
        // searched from both ends.
        limit(spring.vertexB, spring.vertexA, spring.restLength);
    }
}

// On a hit, result holds the ray parameter and the distance along the edge from its first vertex;
// on a miss it is left untouched.
bool DeforTarvic::RayHitsEdge(uint32_t edge, const vec3& origin, const vec3& direction, float result[2]) const
{
    namespace D = IntersectionResponseDetail;
    if (edge >= edgeInfo.size())
        return false;
    const vec3& a = positions[edgeInfo[edge].vertices[0]];
    const vec3& b = positions[edgeInfo[edge].vertices[1]];
    const float length = Length(b - a);
    // An edge this short has no usable direction, so a fixed axis stands in and the division by a
    // near-zero length is avoided.
    const vec3 w = length < 1e-5f ? vec3(1.0f, 0.0f, 0.0f) : (b - a) / length;
    float s = 0.0f, t = 0.0f;
    ClosestPointsOnLines3D(origin, direction, a, w, s, t);
    // An edge of length 2 accepts positions from -0.1 to 2.1. The negated test also turns
    // parameters that are not numbers into a miss.
    if (!(s >= -D::kRayTolerance && t >= -D::kRayTolerance && t <= length + D::kRayTolerance))
        return false;
    result[0] = s;
    result[1] = t;
    return true;
}

} // namespace Velira
