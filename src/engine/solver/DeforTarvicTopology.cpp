/*
 * Turns the triangle mesh and an optional flat layout into the constants the cloth solver works
 * with: springs, rest areas and frames, bending coefficients and vertex masses. BuildTopology runs
 * its three builders in a fixed order, because triangles look up springs by edge and bending
 * elements read both the triangle records and the spring list. Rest geometry has its own index
 * list, matched to the simulated triangles corner by corner. Vertex masses and rest folds come
 * from separate calls that rely on what the builders stored.
 */
#include "engine/solver/DeforTarvic.h"

#include <cmath>

namespace Velira {

namespace SolverTopologyDetail {

constexpr float kPi = 3.1415927f;
// Marks an edge without a spring. The value lies past the end of the spring list, so the range
// check in FindEdgeSpring skips it.
constexpr uint32_t kNoSpring = 0xFFFFFFFFu;

// x and y of p rotated by theta (radians).
inline vec2 RotatePlane(const vec3& p, float cosTheta, float sinTheta)
{
    return {p.x * cosTheta - p.y * sinTheta, p.y * cosTheta + p.x * sinTheta};
}

inline vec2 RotatePlane(const vec2& p, float cosTheta, float sinTheta)
{
    return {p.x * cosTheta - p.y * sinTheta, p.y * cosTheta + p.x * sinTheta};
}

// Inverse of the 2x2 matrix with columns a and b, column by column. A singular matrix (only
// possible for a triangle that is already degenerate) gives zeros so that it adds no force.
inline void StoreRestFrame(float frame[4], const vec2& a, const vec2& b)
{
    // For a = (2, 0) and b = (0, 4) the determinant is 8 and the frame becomes 0.5, 0, 0, 0.25.
    const float det = a.x * b.y - a.y * b.x;
    if (det == 0.0f || !std::isfinite(det)) {
        frame[0] = frame[1] = frame[2] = frame[3] = 0.0f;
        return;
    }
    frame[0] = b.y / det;
    frame[1] = -a.y / det;
    frame[2] = -b.x / det;
    frame[3] = a.x / det;
}

inline void GrainRotation(float grainAngle, float& c, float& s)
{
    // The minus sign turns the grain direction onto the x axis: at 90 degrees c is about 0 and s
    // is -1, which takes (0, 1) to (1, 0).
    const float theta = -grainAngle * kPi / 180.0f;
    c = std::cos(theta);
    s = std::sin(theta);
}

// Corner of a triangle that is neither hinge vertex, tried in corner order.
inline int TipCorner(const uint32_t* corners, uint32_t hingeA, uint32_t hingeB)
{
    if (corners[0] != hingeA && corners[0] != hingeB)
        return 0;
    if (corners[1] != hingeA && corners[1] != hingeB)
        return 1;
    // Reached without a test of corner 2, so the triangle must really contain both hinge vertices.
    return 2;
}

} // namespace SolverTopologyDetail

using SolverTopologyDetail::kNoSpring;

// Needs elements.bendingWings filled beforehand with tips, hinges, triangles and flip flags, since
// the wings are only completed here. Vertex and triangle records are reset, so anything stored in
// them earlier is lost.
void DeforTarvic::BuildTopology(const DeforTarvicSetupInput& input)
{
    const uint32_t n = vertexCount;
    const uint32_t t = triangleCount;

    // Records with their defaults.
    state.vertexRecords.assign(n, DeforTarvicVertex());
    elements.triangleRecords.assign(t, DeforTarvicTriangle());

    // The rest shape: the flat layout when given, else the current positions.
    const bool hasRest = input.restPositions != nullptr;
    std::vector<vec3> restCopy;
    if (hasRest)
        restCopy.assign(input.restPositions, input.restPositions + input.restVertexCount);
    // R may point into restCopy, so that vector has to stay alive until the last builder has
    // returned.
    const vec3* R = hasRest ? restCopy.data() : positions.data();
    const uint32_t* restIndices =
        input.restTriangleIndices != nullptr ? input.restTriangleIndices : triangleIndices.data();

    std::vector<uint32_t> edgeSpring;
    const uint32_t activeEdges = BuildSprings(input, R, restIndices, edgeSpring);
    BuildTriangleRestData(input, R, restIndices, edgeSpring);
    BuildBendingElements(R, restIndices, input.grainAngles, activeEdges);
}

uint32_t DeforTarvic::BuildSprings(const DeforTarvicSetupInput& input, const vec3* R, const uint32_t* restIndices,
                                   std::vector<uint32_t>& edgeSpring)
{
    const auto active = static_cast<uint32_t>(activeVertexCount);
    // The springs: one per edge between simulated vertices, one per bending tip pair, then the two
    // seam lists.
    uint32_t activeEdges = 0;
    // This test must stay the same as the one in the filling loop below, or the list size and the
    // tip spring indices no longer fit.
    for (uint32_t e = 0; e < edgeCount; ++e) {
        if (edgeInfo[e].vertices[0] < active && edgeInfo[e].vertices[1] < active)
            ++activeEdges;
    }
    const auto seamCount = static_cast<uint32_t>(input.seamRestLengths.size());
    const auto secondSeamCount = static_cast<uint32_t>(input.secondSeamRestLengths.size());
    const auto wingCount = static_cast<uint32_t>(elements.bendingWings.size());
    // The order in the list is fixed: with 5 edges, 2 wings, 3 seams and 1 second seam, the edges
    // take 0 to 4, the tips 5 and 6, the seams 7 to 9 and the second seam 10.
    elements.springs.assign(activeEdges + wingCount + seamCount + secondSeamCount, DeforTarvicSpring());

    // Edge springs: the mean rest length of the edge over its triangles.
    edgeSpring.assign(edgeCount, kNoSpring);
    uint32_t next = 0;
    for (uint32_t e = 0; e < edgeCount; ++e) {
        const uint32_t v0 = edgeInfo[e].vertices[0];
        const uint32_t v1 = edgeInfo[e].vertices[1];
        if (v0 >= active || v1 >= active)
            continue;
        float sum = 0.0f;
        const std::vector<uint32_t>& adjacent = edgeInfo[e].triangles;
        // Finds which side of the triangle the edge is, side k running from corner k to corner k +
        // 1. The length is then measured between the rest corners of that side, so an edge cut
        // apart in the layout can have a different length in each triangle; 1.0 and 1.2 give 1.1.
        for (uint32_t tri : adjacent) {
            const uint32_t* c = triangleIndices.data() + 3 * tri;
            const bool c0End = c[0] == v0 || c[0] == v1;
            const bool c1End = c[1] == v0 || c[1] == v1;
            int local = 1;
            if (c0End && c1End)
                local = 0;
            else if (c0End)
                local = 2;
            const uint32_t* rc = restIndices + 3 * tri;
            sum += Length(R[rc[(local + 1) % 3]] - R[rc[local]]);
        }
        DeforTarvicSpring& s = elements.springs[next];
        s.type = SpringKind::Edge;
        s.vertexA = v0;
        s.vertexB = v1;
        s.stiffness = 1e5f;
        s.damping = 1e-4f;
        s.restLength = adjacent.empty() ? 0.0f : sum / static_cast<float>(adjacent.size());
        edgeSpring[e] = next++;
    }

    // Tip springs, then the two seam lists.
    for (uint32_t w = 0; w < static_cast<uint32_t>(elements.bendingWings.size()); ++w) {
        // Wing w lands at activeEdges + w, the index BuildBendingElements stores as its tipSpring,
        // so nothing may be inserted between the edge and tip springs.
        DeforTarvicSpring& s = elements.springs[next++];
        s.type = SpringKind::Tip;
        s.vertexA = elements.bendingWings[w].tipA;
        s.vertexB = elements.bendingWings[w].tipB;
        s.stiffness = 1e5f;
        s.damping = 1e-4f;
        s.restLength = Length(R[elements.bendingWings[w].tipB] - R[elements.bendingWings[w].tipA]);
    }
    // The number of lengths decides how many springs are made, so pairs must hold at least two
    // vertex indices for each length.
    auto addSeams = [&](const std::vector<uint32_t>& pairs, const std::vector<float>& lengths, SpringKind type) {
        for (size_t i = 0; i < lengths.size(); ++i) {
            DeforTarvicSpring& s = elements.springs[next++];
            s.type = type;
            s.vertexA = pairs[2 * i];
            s.vertexB = pairs[2 * i + 1];
            s.stiffness = 5e5f;
            s.damping = 1e-4f;
            s.restLength = lengths[i];
        }
    };
    addSeams(input.seamPairs, input.seamRestLengths, SpringKind::Seam);
    addSeams(input.secondSeamPairs, input.secondSeamRestLengths, SpringKind::SecondSeam);
    return activeEdges;
}

void DeforTarvic::BuildTriangleRestData(const DeforTarvicSetupInput& input, const vec3* R, const uint32_t* restIndices,
                                        const std::vector<uint32_t>& edgeSpring)
{
    namespace D = SolverTopologyDetail;
    const uint32_t t = triangleCount;
    const bool hasRest = input.restPositions != nullptr;
    const float* grainAngles = input.grainAngles;
    auto grainAngle = [&](uint32_t restVertex) { return grainAngles != nullptr ? grainAngles[restVertex] : 0.0f; };
    // Mass factors of the cloth triangles.
    const auto activeTris = static_cast<uint32_t>(activeTriangleCount);
    // A list shorter than the cloth leaves the remaining triangles at their default factor.
    for (uint32_t i = 0; i < activeTris && i < input.massFactors.size(); ++i)
        elements.triangleRecords[i].massFactor = input.massFactors[i];

    // Rest area, degeneracy, rest frame and edge springs of every triangle.
    for (uint32_t i = 0; i < t; ++i) {
        DeforTarvicTriangle& rec = elements.triangleRecords[i];
        const uint32_t* rc = restIndices + 3 * i;
        const vec3& r0 = R[rc[0]];
        const vec3& r1 = R[rc[1]];
        const vec3& r2 = R[rc[2]];
        rec.restArea = 0.5f * Length(Cross(r1 - r0, r2 - r0));

        vec2 a, b;
        // With a layout, a and b are the x and y of its edges and z is dropped, so the layout's
        // winding survives in the sign of their cross product.
        if (hasRest) {
            a = vec2(r1.x - r0.x, r1.y - r0.y);
            b = vec2(r2.x - r0.x, r2.y - r0.y);
        } else {
            // The triangle laid into its own plane: corner 0 at the origin, edge 0->1 along x.
            vec3 u = r1 - r0;
            const float length = Normalize3(u);
            const vec3 d = r2 - r0;
            // Splits the edge 0->2 into its part along u and its distance from that line. Corners
            // (0, 0, 0), (2, 0, 0) and (1, 3, 0) give a = (2, 0) and b = (1, 3). The second part
            // is a length, so b.y is not negative.
            const float m = Dot(d, u);
            a = vec2(length, 0.0f);
            b = vec2(m, Length(d - u * m));
        }

        const float l0 = Length(r1 - r0);
        const float l1 = Length(r2 - r1);
        const float l2 = Length(r0 - r2);
        const float twiceArea = 2.0f * rec.restArea;
        // Twice the area over a side is the height above it, so every side and height must reach
        // 0.1. The sides are tested before they are used as divisors. The cross product is signed,
        // so a layout triangle wound clockwise counts as degenerate too. Sides 3, 4 and 5 have
        // area 6 and heights 4, 3 and 2.4, and pass.
        const bool degenerate = rec.restArea < 0.005f || a.x * b.y - b.x * a.y < 1e-6f || l0 < 0.1f || l1 < 0.1f ||
                                l2 < 0.1f || twiceArea / l0 < 0.1f || twiceArea / l1 < 0.1f || twiceArea / l2 < 0.1f;
        // A zero area is the mark of a degenerate triangle for later steps: it adds no vertex
        // mass, and a wing that uses it gets zero bending coefficients.
        if (degenerate)
            rec.restArea = 0.0f;

        if (i < activeTris) {
            // The rest frame is taken from the plane edges turned into the grain direction, so
            // that a cloth without a flat layout still gets a frame in its own plane.
            float c, s;
            // The angle at the rest vertex of corner 0 holds for the whole triangle, so
            // grainAngles is indexed by rest vertex and not by simulated vertex.
            D::GrainRotation(grainAngle(rc[0]), c, s);
            D::StoreRestFrame(rec.restFrame, D::RotatePlane(a, c, s), D::RotatePlane(b, c, s));
            for (int k = 0; k < 3; ++k) {
                // This is kNoSpring when the edge has an end outside the simulated vertices.
                const uint32_t spring = edgeSpring[triangleInfo[i].edges[k]];
                rec.edgeSprings[k] = spring;
            }
        }
    }
}

void DeforTarvic::BuildBendingElements(const vec3* R, const uint32_t* restIndices, const float* grainAngles,
                                       uint32_t activeEdges)
{
    namespace D = SolverTopologyDetail;
    auto grainAngle = [&](uint32_t restVertex) { return grainAngles != nullptr ? grainAngles[restVertex] : 0.0f; };
    for (uint32_t w = 0; w < static_cast<uint32_t>(elements.bendingWings.size()); ++w) {
        BendingWing& wing = elements.bendingWings[w];
        // The slots have a fixed meaning: the two tip sides of triangle A, the hinge, then the two
        // tip sides of triangle B.
        wing.edgeSprings[0] = FindEdgeSpring(wing.triangleA, wing.tipA, wing.hingeA);
        wing.edgeSprings[1] = FindEdgeSpring(wing.triangleA, wing.tipA, wing.hingeB);
        wing.edgeSprings[2] = FindEdgeSpring(wing.triangleA, wing.hingeB, wing.hingeA);
        wing.edgeSprings[3] = FindEdgeSpring(wing.triangleB, wing.tipB, wing.hingeA);
        wing.edgeSprings[4] = FindEdgeSpring(wing.triangleB, wing.tipB, wing.hingeB);
        wing.tipSpring = activeEdges + w;

        const uint32_t* cornersA = triangleIndices.data() + 3 * wing.triangleA;
        const uint32_t* cornersB = triangleIndices.data() + 3 * wing.triangleB;
        const uint32_t* restA = restIndices + 3 * wing.triangleA;
        const uint32_t* restB = restIndices + 3 * wing.triangleB;
        const int tip = D::TipCorner(cornersA, wing.hingeA, wing.hingeB);
        const uint32_t TA = restA[tip];
        const uint32_t H1 = restA[(tip + 1) % 3];
        const uint32_t H2 = restA[(tip + 2) % 3];
        const int tipB = D::TipCorner(cornersB, wing.hingeA, wing.hingeB);
        const uint32_t TB = restB[tipB];
        // Neighbours with the same winding run along the hinge in opposite directions, so F
        // matches H2 and G matches H1. With A = (5, 1, 2) and B = (7, 2, 1), H1 = 1, H2 = 2, F = 2
        // and G = 1. A flipped B = (7, 1, 2) gives F = 1 and G = 2, which the swap puts right.
        // Without it the hinge vectors eA and eB would point opposite ways.
        uint32_t F = restB[(tipB + 1) % 3];
        uint32_t G = restB[(tipB + 2) % 3];
        if (wing.flipped)
            std::swap(F, G);

        // Done before the degeneracy test, so a wing with zero coefficients still has a valid warp
        // ratio.
        HingeWarpRatio(wing, R, H2, H1, grainAngle(H2));

        const float KA = elements.triangleRecords[wing.triangleA].restArea;
        const float KB = elements.triangleRecords[wing.triangleB].restArea;
        const float lA = Length(R[H1] - R[H2]);
        const float lB = Length(R[G] - R[F]);
        // Areas and hinge lengths are divisors below, so this test has to come first.
        if (KA < 0.005f || KB < 0.005f || lA < 1e-6f || lB < 1e-6f) {
            for (float& coefficient : wing.coefficients)
                coefficient = 0.0f;
            continue;
        }
        const vec3 eA = (R[H1] - R[H2]) / KA;
        const vec3 uA = (R[TA] - R[H2]) / KA;
        const vec3 vA = (R[TA] - R[H1]) / KA;
        const vec3 eB = (R[G] - R[F]) / KB;
        const vec3 uB = (R[TB] - R[F]) / KB;
        const vec3 vB = (R[TB] - R[G]) / KB;
        // Two triangles of area 3 on a hinge of length 2 give S = 4/6 + 4/6 = 1.333. The ratios rA
        // and rB are then 1.5, half the height of each triangle over the hinge.
        const float S = lA * lA / (2.0f * KA) + lB * lB / (2.0f * KB);
        const float rA = KA / lA;
        const float rB = KB / lB;
        const float pA = Dot(vA, eA);
        const float qA = Dot(uA, eA);
        const float pB = Dot(vB, eB);
        const float qB = Dot(uB, eB);
        const float eAeA = Dot(eA, eA);
        const float eBeB = Dot(eB, eB);
        float* k = wing.coefficients;
        k[0] = -S * lA / KA;
        k[1] = -S * lB / KB;
        k[2] = -rA * S * pA;
        k[3] = -rB * S * pB;
        k[4] = rA * S * qA;
        k[5] = rB * S * qB;
        k[6] = -S * pA;
        k[7] = S * qA;
        k[8] = qA * S * pA * rA * rA;
        k[9] = qB * S * pB * rB * rB;
        // Since eBeB * rB * rB is 1 up to rounding, k[10] and k[11] are the counterparts for
        // triangle B of k[6] and k[7]. In the same way k[12] reduces to -0.5 * S * lA * lB / (KA *
        // KB).
        k[10] = -eBeB * S * pB * rB * rB;
        k[11] = eBeB * S * qB * rB * rB;
        k[12] = -0.5f * S * eAeA * eBeB * rA * rB;
    }
}

// Compares the ends in either order, among the springs of this one triangle. Without a match it
// returns the triangle's first entry, so the result alone does not prove that a spring joins a and
// b.
uint32_t DeforTarvic::FindEdgeSpring(uint32_t triangle, uint32_t a, uint32_t b) const
{
    const DeforTarvicTriangle& rec = elements.triangleRecords[triangle];
    for (uint32_t s : rec.edgeSprings) {
        if (s >= elements.springs.size())
            continue;
        const DeforTarvicSpring& spring = elements.springs[s];
        if ((spring.vertexA == a && spring.vertexB == b) || (spring.vertexA == b && spring.vertexB == a))
            return s;
    }
    return rec.edgeSprings[0];
}

// Measures the hinge in grain-aligned axes and stores the share of its y extent: 1 along y, 0
// along x, and 0.25 for a direction of (3, 1). Absolute values make the order of the two points
// irrelevant.
void DeforTarvic::HingeWarpRatio(BendingWing& wing, const vec3* points, uint32_t from, uint32_t to, float grainAngle)
{
    float c, s;
    SolverTopologyDetail::GrainRotation(grainAngle, c, s);
    const vec2 p = SolverTopologyDetail::RotatePlane(points[from], c, s);
    const vec2 q = SolverTopologyDetail::RotatePlane(points[to], c, s);
    const float dx = std::fabs(q.x - p.x);
    const float dy = std::fabs(q.y - p.y);
    // A hinge without extent in the plane has no direction: count it half weft, half warp.
    wing.warpRatio = dx + dy > 0.0f ? dy / (dx + dy) : 0.5f;
}

// Reads areas, densities and mass factors from the triangle records, so it has to run again after
// any of them changes. The sums start from zero each time, which makes repeated calls harmless.
void DeforTarvic::ComputeVertexMasses()
{
    if (state.vertexMasses.size() != vertexCount)
        state.vertexMasses.assign(vertexCount, 0.0f);
    else
        std::fill(state.vertexMasses.begin(), state.vertexMasses.end(), 0.0f);
    const uint32_t count = std::min<uint32_t>(triangleCount, static_cast<uint32_t>(elements.triangleRecords.size()));
    for (uint32_t i = 0; i < count; ++i) {
        const DeforTarvicTriangle& rec = elements.triangleRecords[i];
        // A third of the triangle's mass goes to each corner: density 0.2, area 3 and factor 1 add
        // 0.2 to each.
        const float share = rec.density * 0.33333334f * rec.restArea * static_cast<float>(rec.massFactor);
        const uint32_t* c = triangleIndices.data() + 3 * i;
        state.vertexMasses[c[0]] += share;
        state.vertexMasses[c[1]] += share;
        state.vertexMasses[c[2]] += share;
    }
    // A vertex that touches only degenerate triangles, or none, sums to zero and gets mass 1
    // instead, so no zero mass is left.
    for (float& m : state.vertexMasses) {
        if (m < 1e-5f)
            m = 1.0f;
    }
}

// Gives one triangle a new frame from flat points, of which only x and y count. The rest area is
// left as it was.
void DeforTarvic::SetRestFrame(DeforTarvicTriangle& triangle, const vec3& p0, const vec3& p1, const vec3& p2,
                               float grainAngle)
{
    float c, s;
    SolverTopologyDetail::GrainRotation(grainAngle, c, s);
    const vec2 r0 = SolverTopologyDetail::RotatePlane(p0, c, s);
    const vec2 r1 = SolverTopologyDetail::RotatePlane(p1, c, s);
    const vec2 r2 = SolverTopologyDetail::RotatePlane(p2, c, s);
    SolverTopologyDetail::StoreRestFrame(triangle.restFrame, r1 - r0, r2 - r0);
}

// Returns the signed sine of half the angle between the normals at the current positions: 0 when
// flat, about 0.707 at 90 degrees and 1 when folded right over.
float DeforTarvic::CurrentFold(const BendingWing& wing) const
{
    auto unitNormal = [&](uint32_t tri) {
        const uint32_t* c = triangleIndices.data() + 3 * tri;
        vec3 n = Cross(positions[c[1]] - positions[c[0]], positions[c[2]] - positions[c[0]]);
        Normalize3(n);
        return n;
    };
    const vec3 nA = unitNormal(wing.triangleA);
    vec3 nB = unitNormal(wing.triangleB);
    // Triangle B is wound the other way here, so without the negation a flat wing would read as
    // fully folded.
    if (wing.flipped)
        nB = -nB;
    const float h = 1.0f - Dot(nA, nB);
    // Rounding can push the dot product of two unit normals slightly above 1, and the square root
    // must not see a negative value.
    const float magnitude = h < 0.0f ? 0.0f : std::sqrt(h / 2.0f);
    // The sign depends on the hinge direction, so exchanging hingeA and hingeB would negate every
    // fold of the wing.
    const float sign = Dot(Cross(nA, nB), positions[wing.hingeB] - positions[wing.hingeA]);
    return sign < 0.0f ? -magnitude : magnitude;
}

// Takes the present shape as the rest fold of wings whose two triangles are both listed, so
// positions must already hold the wanted pose. Other wings keep their value. Duplicate and
// out-of-range indices do no harm.
void DeforTarvic::StoreRestFolds(uint32_t count, const uint32_t* triangles)
{
    if (triangles == nullptr || count == 0)
        return;
    const auto activeTris = static_cast<uint32_t>(std::max(activeTriangleCount, 0));
    std::vector<uint8_t> marked(activeTris, 0);
    for (uint32_t i = 0; i < count; ++i) {
        if (triangles[i] < activeTris)
            marked[triangles[i]] = 1;
    }
    for (uint32_t w = 0; w < static_cast<uint32_t>(elements.bendingWings.size()); ++w) {
        BendingWing& wing = elements.bendingWings[w];
        // The range tests come first because marked covers only the active triangles.
        if (wing.triangleA < activeTris && wing.triangleB < activeTris && marked[wing.triangleA] &&
            marked[wing.triangleB])
            wing.restFold = CurrentFold(wing);
    }
}

} // namespace Velira
