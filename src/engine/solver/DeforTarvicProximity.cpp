#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include <cassert>
#include <cmath>
#include <map>
#include <span>

namespace Velira {

namespace SolverProximityDetail {
constexpr float kPushShare = 0.3f; // share of the thickness sum a proximity pushes by default
constexpr float kLayerNormalAgreement = 0.3f;
constexpr float kDynamicSpringDamping = 0.0001f;
constexpr float kImplicitFactor = 0.4444444f; // 4/9 of the BDF-2 step

// Stiffness of the push between two proximate cloth elements, from the triangles that carry them.
inline float AvoidanceStiffness(const DeforTarvicTriangle& first, const DeforTarvicTriangle& second, float scale)
{
    return (first.restArea + second.restArea) *
           (static_cast<float>(second.massFactor) * second.stretchWeft +
            static_cast<float>(first.massFactor) * first.stretchWeft) *
           scale;
}

inline void SetBlockAnisotropic(Block3& block, const vec3& u, float l, float m, bool normalOnly)
{
    block = Block3{};
    if (normalOnly)
        AddAnisotropicBlock(block, u, l * l, 0.0f);
    else
        AddAnisotropicBlock(block, u, l, m);
}
} // namespace SolverProximityDetail

void DeforTarvic::SelectElementsWithProximities()
{
    StepKernels::SelectIndices(
        *this, static_cast<uint32_t>(vertexInfo.size()), workspace.selectionMarks, workspace.collidingVertices,
        [this](uint32_t i) { return !vertexInfo[i].triangles.empty() && !vertexInfo[i].proximities.empty(); });
    StepKernels::SelectIndices(
        *this, static_cast<uint32_t>(edgeInfo.size()), workspace.selectionMarks, workspace.collidingEdges,
        [this](uint32_t e) { return !edgeInfo[e].triangles.empty() && !edgeInfo[e].proximities.empty(); });
    workspace.proximitySelectionOfStep = workspace.stepping;
}

void DeforTarvic::FilterProximityVelocities()
{
    assert(velocities.size() >= vertexCount && state.vertexMasses.size() >= vertexCount &&
           elements.triangleRecords.size() >= triangleCount);
    vec3* v = velocities.data();
    const float* m = state.vertexMasses.data();

    // Each filter changes the velocities the later ones read: they run in element order, over
    // just the vertices and edges that have records.
    SelectElementsWithProximities();

    for (const uint32_t i : workspace.collidingVertices) {
        const InteractiveVertex& vi = vertexInfo[i];
        const float ownFriction = elements.triangleRecords[vi.triangles[0]].friction;
        for (const VertexTriangleProximity& p : vi.proximities) {
            if (!p.active)
                continue;
            const uint32_t* t = triangleIndices.data() + 3 * p.triangle;
            const float* w = p.weights;
            const vec3& n = p.normal;
            const vec3 r = v[i] - (v[t[0]] * w[0] + v[t[1]] * w[1] + v[t[2]] * w[2]);
            const float a = Dot(r, n);
            if (!(a < 0.0f))
                continue; // separating or sliding: nothing to filter
            const float K = (ownFriction + elements.triangleRecords[p.triangle].friction) * 0.5f;
            const vec3 rt = r - n * a;
            const float alpha = m[i] / (w[0] * m[t[0]] + w[1] * m[t[1]] + w[2] * m[t[2]] + m[i]);
            const vec3 friction = rt * K;
            const vec3 normal = n * a;
            v[i] -= friction * (1.0f - alpha);
            for (int k = 0; k < 3; ++k)
                v[t[k]] += friction * (alpha * w[k]);
            v[i] -= normal * (1.0f - alpha);
            for (int k = 0; k < 3; ++k)
                v[t[k]] += normal * (alpha * w[k]);
        }
    }

    for (const uint32_t A : workspace.collidingEdges) {
        const InteractiveEdge& ea = edgeInfo[A];
        for (const EdgeEdgeProximity& p : ea.proximities) {
            if (!p.active)
                continue;
            const InteractiveEdge& eb = edgeInfo[p.edge];
            if (eb.triangles.empty())
                continue;
            const uint32_t A0 = ea.vertices[0], A1 = ea.vertices[1];
            const uint32_t B0 = eb.vertices[0], B1 = eb.vertices[1];
            const float sA = p.parameters[0];
            const float sB = p.parameters[1];
            const vec3& n = p.direction;
            const vec3 r = (v[A0] * (1.0f - sA) + v[A1] * sA) - (v[B0] * (1.0f - sB) + v[B1] * sB);
            const float a = Dot(r, n);
            if (!(a < 0.0f))
                continue;
            const float K = (elements.triangleRecords[eb.triangles[0]].friction +
                             elements.triangleRecords[ea.triangles[0]].friction) *
                            0.5f;
            const vec3 rt = r - n * a;
            const float mA = (1.0f - sA) * m[A0] + sA * m[A1];
            const float mB = (1.0f - sB) * m[B0] + sB * m[B1];
            const float beta = mB / (mA + mB);
            const vec3 changes[2] = {rt * K, n * a};
            for (const vec3& c : changes) {
                v[A0] -= c * (beta * (1.0f - sA));
                v[A1] -= c * (beta * sA);
                v[B0] += c * ((1.0f - beta) * (1.0f - sB));
                v[B1] += c * ((1.0f - beta) * sB);
            }
        }
    }
}

void DeforTarvic::AddRepulsionForces()
{
    assert(workspace.forces.size() >= vertexCount && elements.triangleRecords.size() >= triangleCount);
    // This assembly's dynamic springs start here; they are made in element order, over just
    // the vertices and edges that have records.
    ParallelRange(static_cast<int64_t>(workspace.vertexSpringLists.size()), [&](int64_t first, int64_t last) {
        for (int64_t v = first; v < last; ++v)
            workspace.vertexSpringLists[v].clear();
    });
    if (!workspace.proximitySelectionOfStep)
        SelectElementsWithProximities();
    AddVertexTriangleRepulsion();
    AddEdgeEdgeRepulsion();
}

void DeforTarvic::AddVertexTriangleRepulsion()
{
    namespace D = SolverProximityDetail;
    vec3* F = workspace.forces.data();
    for (const uint32_t i : workspace.collidingVertices) {
        const InteractiveVertex& vi = vertexInfo[i];
        const uint32_t R = vi.triangles[0];
        for (const VertexTriangleProximity& p : vi.proximities) {
            if (!p.active)
                continue;
            const uint32_t t = p.triangle;
            const float E = p.thicknessSum;
            const float delta = p.distance;
            const vec3& n = p.normal;
            vec3 d = n;
            float depth = D::kPushShare * E;
            bool side = false;
            vec3 q;
            if (parameters.layerBasedCollision && triangleInfo[t].layerGroup >= 0 &&
                VertexTriangleLayerRule(i, t, side, q)) {
                const bool agree = Dot(q, n) > 0.0f;
                if (side ? agree : !agree) {
                    d = -n;
                } else {
                    d = n;
                    depth = E - delta;
                }
            } else if (parameters.layerBasedCollision && vi.layer != triangleInfo[t].layer) {
                if (vi.layer > triangleInfo[t].layer) {
                    if (Dot(faceNormals[t], n) > 0.0f) {
                        d = n;
                        depth = E - delta;
                    } else {
                        d = -n;
                    }
                } else {
                    if (Dot(vertexNormals[i], n) > 0.0f) {
                        d = -n;
                    } else {
                        d = n;
                        depth = E - delta;
                    }
                }
            } else if (p.inRegion) {
                d = -n;
                depth = E + delta;
            } else {
                d = n;
                depth = E - delta;
            }

            const DeforTarvicTriangle& recR = elements.triangleRecords[R];
            const DeforTarvicTriangle& recT = elements.triangleRecords[t];
            const float S = D::AvoidanceStiffness(recR, recT, parameters.avoidanceStiffness);
            const vec3 f = d * (S * depth);
            F[i] += f;
            const float mu = (recR.friction + recT.friction) * 0.5f;
            const uint32_t* c = triangleIndices.data() + 3 * t;
            for (int k = 0; k < 3; ++k) {
                const float wk = p.weights[k];
                if (!(wk > 0.0f))
                    continue;
                F[c[k]] -= f * wk;
                AddDynamicSpring(i, c[k], wk * S, d, E, false, mu);
            }
        }
    }
}

void DeforTarvic::AddEdgeEdgeRepulsion()
{
    namespace D = SolverProximityDetail;
    vec3* F = workspace.forces.data();
    for (const uint32_t A : workspace.collidingEdges) {
        const InteractiveEdge& ea = edgeInfo[A];
        const uint32_t RA = ea.triangles[0];
        for (const EdgeEdgeProximity& p : ea.proximities) {
            if (!p.active)
                continue;
            const uint32_t B = p.edge;
            const InteractiveEdge& eb = edgeInfo[B];
            if (eb.triangles.empty())
                continue;
            const uint32_t RB = eb.triangles[0];
            const float E = p.thicknessSum;
            const float delta = p.distance;
            const vec3& n = p.direction;
            vec3 d = n;
            float depth = D::kPushShare * E;
            bool side = false;
            vec3 q;
            if (parameters.layerBasedCollision && EdgeEdgeLayerRule(A, B, side, q)) {
                const bool agree = Dot(q, n) > 0.0f;
                if (side ? agree : !agree) {
                    d = -n;
                } else {
                    d = n;
                    depth = E - delta;
                }
            } else if (parameters.layerBasedCollision && ea.layer != eb.layer) {
                if (ea.layer < eb.layer) {
                    if (Dot(faceNormals[RA], n) > 0.0f) {
                        d = -n;
                    } else {
                        d = n;
                        depth = E - delta;
                    }
                } else {
                    if (Dot(faceNormals[RB], n) > 0.0f) {
                        d = n;
                        depth = E - delta;
                    } else {
                        d = -n;
                    }
                }
            } else if (p.inRegion) {
                d = -n;
                depth = E + delta;
            } else {
                d = n;
                depth = E - delta;
            }

            const DeforTarvicTriangle& recA = elements.triangleRecords[RA];
            const DeforTarvicTriangle& recB = elements.triangleRecords[RB];
            const float S = D::AvoidanceStiffness(recA, recB, parameters.avoidanceStiffness);
            const vec3 f = d * (S * depth);
            const float sA = p.parameters[0];
            const float sB = p.parameters[1];
            const uint32_t av[2] = {ea.vertices[0], ea.vertices[1]};
            const uint32_t bv[2] = {eb.vertices[0], eb.vertices[1]};
            const float aw[2] = {1.0f - sA, sA};
            const float bw[2] = {1.0f - sB, sB};
            F[av[0]] += f * aw[0];
            F[av[1]] += f * aw[1];
            F[bv[0]] -= f * bw[0];
            F[bv[1]] -= f * bw[1];
            const float mu = (recB.friction + recA.friction) * 0.5f;
            for (int x = 0; x < 2; ++x) {
                for (int y = 0; y < 2; ++y)
                    AddDynamicSpring(av[x], bv[y], aw[x] * bw[y] * S, d, E, false, mu);
            }
        }
    }
}

uint32_t DeforTarvic::AddDynamicSpring(uint32_t a, uint32_t b, float k, const vec3& u, float restLength,
                                       bool normalOnly, float isotropicShare)
{
    namespace D = SolverProximityDetail;
    if (a < b)
        std::swap(a, b); // a is the larger index, b the smaller
    assert(workspace.vertexSpringLists.size() >= vertexCount);

    const float l = parameters.timeStep * parameters.timeStep * D::kImplicitFactor * k;
    const float m = l * isotropicShare;
    for (uint32_t index : workspace.vertexSpringLists[b]) {
        DeforTarvicSpring& spring = workspace.dynamicSprings[index];
        if (spring.vertexB != a)
            continue;
        if (normalOnly)
            AddAnisotropicBlock(spring.jacobianA, u, l * l, 0.0f);
        else
            AddAnisotropicBlock(spring.jacobianA, u, l, m);
        return index;
    }

    GrowDynamicSprings();
    assert(workspace.dynamicSpringCount < workspace.dynamicSprings.size());
    const uint32_t index = workspace.dynamicSpringCount;
    DeforTarvicSpring& spring = workspace.dynamicSprings[index];
    spring.type = SpringKind::Dynamic;
    spring.vertexA = b;
    spring.vertexB = a;
    spring.stiffness = k;
    spring.restLength = restLength;
    spring.damping = D::kDynamicSpringDamping;
    spring.blockAB = 0;
    spring.blockBA = 0;
    D::SetBlockAnisotropic(spring.jacobianA, u, l, m, normalOnly);
    workspace.vertexSpringLists[b].push_back(index);
    workspace.vertexSpringLists[a].push_back(index);
    ++workspace.dynamicSpringCount;
    return index;
}

vec3 DeforTarvic::EdgeElementNormal(uint32_t edge) const
{
    vec3 n = vertexNormals[edgeInfo[edge].vertices[0]] + vertexNormals[edgeInfo[edge].vertices[1]];
    Normalize3(n);
    return n;
}

bool DeforTarvic::IsTriangleGroupOfEdge(uint32_t edge, int group) const
{
    for (uint32_t t : edgeInfo[edge].triangles) {
        if (triangleInfo[t].layerGroup == group)
            return true;
    }
    return false;
}

bool DeforTarvic::IsTriangleGroupOfVertex(uint32_t vertex, int group) const
{
    for (uint32_t t : vertexInfo[vertex].triangles) {
        if (triangleInfo[t].layerGroup == group)
            return true;
    }
    return false;
}

namespace SolverProximityDetail {

// What the element on each side of a proximity pair is, for the layer rule: the layer groups it
// lies in, the normal its reference direction follows and whether it has a triangle of a group.
template <typename OwnsGroup>
struct LayerSide
{
    std::span<const int> groups;
    vec3 normal;
    OwnsGroup ownsGroup;
};
template <typename OwnsGroup>
LayerSide<OwnsGroup> Side(std::span<const int> groups, const vec3& normal, OwnsGroup ownsGroup)
{
    return {groups, normal, ownsGroup};
}

// The layer rule of every kind of pair, on the groups of its two elements, the first's outermost:
// the first relation that sends a group g of the first to a group h of the second gives side true
// and the first's normal, oriented by the relation, as the reference; one that sends h to g gives
// side false and the second's. A relation counts only for an element with a triangle of its source
// group; when the first has none, the search goes on with the reverse relation of the same two
// groups, or (reverseAfterUnowned false) with the first's next group.
template <typename OwnsFirst, typename OwnsSecond>
bool LayerRule(const std::map<int, LayerRelation>& relations, const LayerSide<OwnsFirst>& first,
               const LayerSide<OwnsSecond>& second, bool reverseAfterUnowned, bool& side, vec3& reference)
{
    for (int g : first.groups) {
        for (int h : second.groups) {
            const auto rel = relations.find(g);
            if (rel != relations.end() && rel->second.otherGroup == h) {
                side = true;
                if (first.ownsGroup(g)) {
                    reference = rel->second.side ? first.normal : -first.normal;
                    return true;
                }
                if (!reverseAfterUnowned)
                    break;
            }
            const auto back = relations.find(h);
            if (back != relations.end() && back->second.otherGroup == g) {
                side = false;
                if (second.ownsGroup(h)) {
                    reference = back->second.side ? second.normal : -second.normal;
                    return true;
                }
            }
        }
    }
    return false;
}

constexpr bool AnyGroup(int)
{
    return true;
}

} // namespace SolverProximityDetail

bool DeforTarvic::VertexTriangleLayerRule(uint32_t vertex, uint32_t triangle, bool& side, vec3& reference) const
{
    using namespace SolverProximityDetail;
    const InteractiveVertex& v = vertexInfo[vertex];
    if (v.layerGroups.empty())
        return false;
    if (std::fabs(Dot(vertexNormals[vertex], faceNormals[triangle])) < kLayerNormalAgreement)
        return false;
    const int tg = triangleInfo[triangle].layerGroup;
    return LayerRule(elements.layerRelations, Side(v.layerGroups, vertexNormals[vertex], AnyGroup),
                     Side(std::span<const int>(&tg, 1), faceNormals[triangle], AnyGroup), true, side, reference);
}

bool DeforTarvic::EdgeTriangleLayerRule(uint32_t edge, uint32_t triangle, bool& side, vec3& reference) const
{
    using namespace SolverProximityDetail;
    const InteractiveEdge& e = edgeInfo[edge];
    if (e.layerGroups.empty())
        return false;
    const vec3 en = EdgeElementNormal(edge);
    if (std::fabs(Dot(en, faceNormals[triangle])) < kLayerNormalAgreement)
        return false;
    const int tg = triangleInfo[triangle].layerGroup;
    const auto ownsEdge = [this, edge](int group) { return IsTriangleGroupOfEdge(edge, group); };
    return LayerRule(elements.layerRelations, Side(e.layerGroups, en, ownsEdge),
                     Side(std::span<const int>(&tg, 1), faceNormals[triangle], AnyGroup), false, side, reference);
}

bool DeforTarvic::EdgeEdgeLayerRule(uint32_t a, uint32_t b, bool& side, vec3& reference) const
{
    using namespace SolverProximityDetail;
    const InteractiveEdge& ea = edgeInfo[a];
    const InteractiveEdge& eb = edgeInfo[b];
    if (ea.layerGroups.empty() || eb.layerGroups.empty())
        return false;
    const vec3 na = EdgeElementNormal(a);
    const vec3 nb = EdgeElementNormal(b);
    if (std::fabs(Dot(na, nb)) < kLayerNormalAgreement)
        return false;
    const auto ownsA = [this, a](int group) { return IsTriangleGroupOfEdge(a, group); };
    const auto ownsB = [this, b](int group) { return IsTriangleGroupOfEdge(b, group); };
    return LayerRule(elements.layerRelations, Side(ea.layerGroups, na, ownsA), Side(eb.layerGroups, nb, ownsB), true,
                     side, reference);
}

bool DeforTarvic::VertexVertexLayerRule(uint32_t a, uint32_t b, bool& side, vec3& reference) const
{
    using namespace SolverProximityDetail;
    const InteractiveVertex& va = vertexInfo[a];
    const InteractiveVertex& vb = vertexInfo[b];
    if (va.layerGroups.empty() || vb.layerGroups.empty())
        return false;
    const auto ownsA = [this, a](int group) { return IsTriangleGroupOfVertex(a, group); };
    const auto ownsB = [this, b](int group) { return IsTriangleGroupOfVertex(b, group); };
    return LayerRule(elements.layerRelations, Side(va.layerGroups, vertexNormals[a], ownsA),
                     Side(vb.layerGroups, vertexNormals[b], ownsB), true, side, reference);
}

} // namespace Velira
