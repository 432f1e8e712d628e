#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include "engine/core/math/Matrix.h"

#include <immintrin.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

namespace Velira {

namespace AssemblyDetail {

constexpr float kTwoThirds = 0.6666666f;
constexpr float kFourNinths = 0.4444444f;
constexpr float kTackPairStiffness = 500000.0f;
constexpr float kPi = 3.14159265358979f;

// Seam and elastic springs, which AddSeamAndElasticSprings assembles before the accumulation.
inline bool AssembledAlone(const DeforTarvicSpring& spring)
{
    return spring.type == SpringKind::Seam || spring.type == SpringKind::SecondSeam || spring.elastic ||
           spring.elasticAlt;
}

inline vec3 UnitOr(const vec3& v, float length)
{
    return length < 1e-5f ? vec3(1.0f, 0.0f, 0.0f) : v / length;
}

// Stiffness Jacobian direction block of a spring of rest length L at length l along d.
inline Block3 SpringJacobian(const vec3& d, float restOverLength, bool compressed, bool isotropic)
{
    Block3 J;
    if (isotropic) {
        J(0, 0) = J(1, 1) = J(2, 2) = 1.0f;
        return J;
    }
    const float along = compressed ? 1.0f : restOverLength;
    const float across = compressed ? 0.0f : 1.0f - restOverLength;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            J(r, c) = along * d[r] * d[c];
        J(r, r) += across;
    }
    return J;
}

// block += a J + b d d^T
inline void AddScaled(Block3& block, const Block3& J, float a, const vec3& d, float b)
{
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            block(r, c) += a * J(r, c) + b * d[r] * d[c];
    }
}

inline void AddOuter(Block3& block, const vec3& n, float s)
{
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            block(r, c) += s * n[r] * n[c];
    }
}

inline void AddBlock(Block3& block, const Block3& other)
{
    for (int k = 0; k < 9; ++k)
        block.m[k] += other.m[k];
}

inline void SubtractBlock(Block3& block, const Block3& other)
{
    for (int k = 0; k < 9; ++k)
        block.m[k] -= other.m[k];
}

inline vec3 Multiply(const Block3& block, const vec3& v)
{
    return {block(0, 0) * v.x + block(0, 1) * v.y + block(0, 2) * v.z,
            block(1, 0) * v.x + block(1, 1) * v.y + block(1, 2) * v.z,
            block(2, 0) * v.x + block(2, 1) * v.y + block(2, 2) * v.z};
}

// The lanes' sums, a block row at a time, with the operations of SpringJacobian, AddScaled and
// AddOuter above in the same order: every entry comes out as those give it.
inline __m128 Lanes(const vec3& v)
{
    return _mm_set_ps(0.0f, v.z, v.y, v.x);
}

inline void AddScaled(LaneBlock& block, const __m128 J[3], float a, const vec3& d, float b)
{
    const __m128 dv = Lanes(d);
    const __m128 av = _mm_set1_ps(a);
    for (int r = 0; r < 3; ++r) {
        const __m128 term = _mm_add_ps(_mm_mul_ps(av, J[r]), _mm_mul_ps(_mm_set1_ps(b * d[r]), dv));
        _mm_store_ps(block.row[r], _mm_add_ps(_mm_load_ps(block.row[r]), term));
    }
}

inline void AddOuter(LaneBlock& block, const vec3& n, float s)
{
    const __m128 nv = Lanes(n);
    for (int r = 0; r < 3; ++r)
        _mm_store_ps(block.row[r], _mm_add_ps(_mm_load_ps(block.row[r]), _mm_mul_ps(_mm_set1_ps(s * n[r]), nv)));
}

// The rows of SpringJacobian(d, restOverLength, compressed, isotropic).
inline void JacobianRows(const vec3& d, float restOverLength, bool compressed, bool isotropic, __m128 J[3])
{
    if (isotropic) {
        J[0] = _mm_set_ps(0.0f, 0.0f, 0.0f, 1.0f);
        J[1] = _mm_set_ps(0.0f, 0.0f, 1.0f, 0.0f);
        J[2] = _mm_set_ps(0.0f, 1.0f, 0.0f, 0.0f);
        return;
    }
    const float along = compressed ? 1.0f : restOverLength;
    const float across = compressed ? 0.0f : 1.0f - restOverLength;
    const __m128 dv = Lanes(d);
    for (int r = 0; r < 3; ++r) {
        const __m128 row = _mm_mul_ps(_mm_set1_ps(along * d[r]), dv);
        // Only the diagonal lane takes the across term: adding zero elsewhere would turn a
        // negative zero positive.
        alignas(16) float lanes[4];
        _mm_store_ps(lanes, row);
        lanes[r] += across;
        J[r] = _mm_load_ps(lanes);
    }
}

inline void AddBlock(Block3& block, const LaneBlock& other)
{
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            block.m[3 * r + c] += other.row[r][c];
    }
}

} // namespace AssemblyDetail

void DeforTarvic::AssembleSystem(bool isotropic, bool withBending)
{
    const uint32_t n = vertexCount;
    if (n == 0)
        return;
    assert(workspace.forces.size() >= n && workspace.diagonalBlocks.size() >= n &&
           state.previousDisplacement.size() >= n && workspace.preconditionerBlocks.size() >= n &&
           workspace.adjacencyTemplate.size() >= n && workspace.threads.count > 0);
    const float h = parameters.timeStep;
    const float hh = h * h;
    const float implicitScale = AssemblyDetail::kFourNinths * hh; // of the implicit BDF-2 step
    AddSeamAndElasticSprings(isotropic, implicitScale);
    AddTackPairSprings(implicitScale);
    // Contact springs of the last step are dropped; this step's join in the accumulation.
    workspace.dynamicSpringCount = workspace.baseDynamicSpringCount;
    AccumulateInternalForces(isotropic, withBending, implicitScale);
    times.matrixTime = StepKernels::Timed([this] { FillSystemMatrix(SizeMatrixStructure()); });
}

void DeforTarvic::AddSeamAndElasticSprings(bool isotropic, float implicitScale)
{
    // On this thread: the seam and elastic springs write their forces straight into the
    // right-hand side and their blocks into the springs.
    namespace D = AssemblyDetail;
    const float h = parameters.timeStep;
    const vec3* x = previousPositions.data();
    vec3* F = workspace.forces.data();
    // The other springs' blocks start from zero in the accumulation.
    for (const uint32_t s : SpringsAssembledAlone()) {
        DeforTarvicSpring& spring = elements.springs[s];
        spring.jacobianA = Block3();
        spring.jacobianB = Block3();
        const bool seam = spring.type == SpringKind::Seam || spring.type == SpringKind::SecondSeam;
        const bool elastic = spring.elastic || spring.elasticAlt;
        const uint32_t a = spring.vertexA, b = spring.vertexB;
        if (vertexInfo[a].triangles.empty() || vertexInfo[b].triangles.empty())
            continue;
        const vec3 e = x[a] - x[b];
        const float l = Length(e);
        if (l < 1e-6f)
            continue;
        const vec3 d = D::UnitOr(e, l);
        float L = 0.0f, k = 0.0f, stretch = 0.0f;
        if (elastic) {
            L = spring.restLength * spring.elasticRatio;
            k = spring.elasticStiffness;
            stretch = std::clamp(l - L, -1.0f, 1.0f);
        } else {
            L = spring.restLength;
            k = spring.stiffness;
            if (seam) {
                const DeforTarvicTriangle& ta = elements.triangleRecords[vertexInfo[a].triangles[0]];
                const DeforTarvicTriangle& tb = elements.triangleRecords[vertexInfo[b].triangles[0]];
                k = 2.5f * (static_cast<float>(ta.massFactor) * ta.stretchWeft +
                            static_cast<float>(tb.massFactor) * tb.stretchWeft);
                stretch = std::clamp(l - L, -kSeamPullReach, kSeamPullReach);
            } else {
                stretch = l - L;
            }
        }
        float restOverLength = l > 0.0f ? L / l : 0.0f;
        bool compressed = stretch < 0.0f;
        bool side = false;
        vec3 reference;
        if (parameters.layerBasedCollision && spring.type == SpringKind::SecondSeam &&
            VertexVertexLayerRule(a, b, side, reference)) {
            const float along = Dot(d, reference);
            if ((side && along > 0.0f) || (!side && along < 0.0f)) {
                // The two seam ends lie on the wrong sides of each other: pull them together.
                stretch = 0.3f * (vertexThickness[a] + vertexThickness[b]);
                restOverLength = 0.5f;
                compressed = false;
            }
        }
        const vec3 f = d * (k * stretch);
        F[a] -= f;
        F[b] += f;
        const Block3 J = D::SpringJacobian(d, restOverLength, compressed, isotropic);
        const float c = spring.damping;
        D::AddScaled(spring.jacobianA, J, implicitScale * k, d, D::kTwoThirds * h * k * c);
        D::AddOuter(spring.jacobianB, d, k * c);
    }
}

bool DeforTarvic::HasSeamBeyondPullReach() const
{
    // The springs the assembly pulls with: both ends on the cloth's triangles.
    return std::any_of(elements.springs.begin(), elements.springs.end(), [this](const DeforTarvicSpring& spring) {
        if (spring.type != SpringKind::Seam && spring.type != SpringKind::SecondSeam)
            return false;
        const uint32_t a = spring.vertexA, b = spring.vertexB;
        if (a >= vertexInfo.size() || b >= vertexInfo.size() || vertexInfo[a].triangles.empty() ||
            vertexInfo[b].triangles.empty())
            return false;
        return Length(positions[a] - positions[b]) > spring.restLength + kSeamPullReach;
    });
}

const std::vector<uint32_t>& DeforTarvic::SpringsAssembledAlone()
{
    if (!workspace.aloneSpringsOfStep) {
        StepKernels::SelectIndices(*this, elements.SpringCount(), workspace.selectionMarks, workspace.aloneSprings,
                                   [this](uint32_t s) { return AssemblyDetail::AssembledAlone(elements.springs[s]); });
        workspace.aloneSpringsOfStep = workspace.stepping;
    }
    return workspace.aloneSprings;
}

void DeforTarvic::AddTackPairSprings(float implicitScale)
{
    // On this thread: the tack pair springs start from zero every step, then every cloth-to-cloth
    // tack pulls its corner pairs together.
    namespace D = AssemblyDetail;
    const vec3* x = previousPositions.data();
    vec3* F = workspace.forces.data();
    const uint32_t baseCount =
        std::min<uint32_t>(workspace.baseDynamicSpringCount, static_cast<uint32_t>(workspace.dynamicSprings.size()));
    for (uint32_t i = 0; i < baseCount; ++i) {
        workspace.dynamicSprings[i].jacobianA = Block3();
        workspace.dynamicSprings[i].jacobianB = Block3();
    }

    for (const TackSpring& tack : elements.tackSprings) {
        if (tack.first.triangle >= triangleCount || tack.second.triangle >= triangleCount)
            continue;
        const uint32_t* ca = triangleIndices.data() + 3 * tack.first.triangle;
        const uint32_t* cb = triangleIndices.data() + 3 * tack.second.triangle;
        const float* wa = tack.first.weights;
        const float* wb = tack.second.weights;
        const vec3 P = x[ca[0]] * wa[0] + x[ca[1]] * wa[1] + x[ca[2]] * wa[2];
        const vec3 Q = x[cb[0]] * wb[0] + x[cb[1]] * wb[1] + x[cb[2]] * wb[2];
        const vec3 e = P - Q;
        const float l = Length(e);
        const float gap =
            triangleThickness[tack.first.triangle] + triangleThickness[tack.second.triangle] + tack.restLength;
        // A tack read from a damaged file may ask for a length, or place an end by weights, that
        // are no numbers: it holds nothing, rather than making every force of the cloth none.
        if (!IsFinite(e) || !std::isfinite(gap))
            continue;
        const float stretch = std::clamp(l - gap, -20.0f, 20.0f);
        const vec3 d = D::UnitOr(e, l);
        for (int k = 0; k < 3; ++k) {
            for (int m = 0; m < 3; ++m) {
                const int32_t index = tack.springIndices[k][m];
                if (index < 0 || static_cast<uint32_t>(index) >= workspace.dynamicSprings.size())
                    continue;
                const float C = wa[k] * wb[m] * D::kTackPairStiffness;
                F[ca[k]] -= d * (C * stretch);
                F[cb[m]] += d * (C * stretch);
                AddAnisotropicBlock(workspace.dynamicSprings[static_cast<size_t>(index)].jacobianA, d,
                                    implicitScale * C, 0.2f * implicitScale * C);
            }
        }
    }
}

void DeforTarvic::PrepareAssemblyLanes(int64_t activeTriangles)
{
    // The lanes split the triangles, the wings and the static springs into equal ranges; what a
    // lane touches follows from the topology, so they are made again only when it changes.
    AssemblyLanes& L = workspace.lanes;
    const auto wingTotal = static_cast<int64_t>(elements.bendingWings.size());
    const auto springTotal = static_cast<int64_t>(elements.SpringCount());
    if (L.triangles == activeTriangles && L.wings == wingTotal && L.springs == springTotal &&
        L.vertices == static_cast<int64_t>(vertexCount))
        return;
    L.triangles = activeTriangles;
    L.wings = wingTotal;
    L.springs = springTotal;
    L.vertices = vertexCount;
    L.lanes.assign(AssemblyLanes::kCount, AssemblyLane());
    constexpr uint32_t kNoSlot = AssemblyLane::kNoSlot;
    // Scratch: per vertex and spring, its slot in the lane being made.
    std::vector<uint32_t> vertexSlot(vertexCount, kNoSlot);
    std::vector<uint32_t> springSlot(static_cast<size_t>(springTotal), kNoSlot);
    for (int k = 0; k < AssemblyLanes::kCount; ++k) {
        AssemblyLane& lane = L.lanes[k];
        const auto share = [k](int64_t total, int64_t& begin, int64_t& end) {
            begin = total * k / AssemblyLanes::kCount;
            end = total * (k + 1) / AssemblyLanes::kCount;
        };
        share(activeTriangles, lane.triangleBegin, lane.triangleEnd);
        share(wingTotal, lane.wingBegin, lane.wingEnd);
        share(springTotal, lane.dampingBegin, lane.dampingEnd);
        const auto vertex = [&](uint32_t v) {
            if (vertexSlot[v] == kNoSlot) {
                vertexSlot[v] = static_cast<uint32_t>(lane.vertices.size());
                lane.vertices.push_back(v);
            }
            return vertexSlot[v];
        };
        const auto spring = [&](uint32_t s) {
            if (s >= elements.SpringCount())
                return kNoSlot;
            if (springSlot[s] == kNoSlot) {
                springSlot[s] = static_cast<uint32_t>(lane.springs.size());
                lane.springs.push_back(s);
            }
            return springSlot[s];
        };
        for (int64_t t = lane.triangleBegin; t < lane.triangleEnd; ++t) {
            for (int c = 0; c < 3; ++c) {
                lane.cornerSlots.push_back(vertex(triangleIndices[3 * t + c]));
                lane.edgeSlots.push_back(spring(elements.triangleRecords[t].edgeSprings[c]));
            }
        }
        for (int64_t w = lane.wingBegin; w < lane.wingEnd; ++w) {
            const BendingWing& wing = elements.bendingWings[w];
            for (uint32_t v : {wing.tipA, wing.tipB, wing.hingeA, wing.hingeB})
                lane.wingVertexSlots.push_back(vertex(v));
            for (uint32_t s : wing.edgeSprings)
                lane.wingSpringSlots.push_back(spring(s));
        }
        for (int64_t s = lane.dampingBegin; s < lane.dampingEnd; ++s) {
            lane.dampingSlots.push_back(vertex(elements.springs[s].vertexA));
            lane.dampingSlots.push_back(vertex(elements.springs[s].vertexB));
        }
        for (uint32_t v : lane.vertices)
            vertexSlot[v] = kNoSlot;
        for (uint32_t s : lane.springs)
            springSlot[s] = kNoSlot;
        lane.forces.resize(lane.vertices.size());
        lane.blocksA.resize(lane.springs.size());
        lane.blocksB.resize(lane.springs.size());
    }
    // Every vertex's and spring's slots, lane by lane.
    const auto index = [&](size_t count, std::vector<uint32_t> AssemblyLane::*items, std::vector<uint32_t>& starts,
                           std::vector<LaneSlot>& entries) {
        starts.assign(count + 1, 0u);
        for (const AssemblyLane& lane : L.lanes) {
            for (uint32_t item : lane.*items)
                ++starts[item + 1];
        }
        for (size_t i = 0; i < count; ++i)
            starts[i + 1] += starts[i];
        entries.resize(starts[count]);
        std::vector<uint32_t> next(starts.begin(), starts.end() - 1);
        for (uint32_t k = 0; k < L.lanes.size(); ++k) {
            const std::vector<uint32_t>& list = L.lanes[k].*items;
            for (uint32_t slot = 0; slot < list.size(); ++slot)
                entries[next[list[slot]]++] = {k, slot};
        }
    };
    index(vertexCount, &AssemblyLane::vertices, L.vertexStarts, L.vertexSlots);
    index(static_cast<size_t>(springTotal), &AssemblyLane::springs, L.springStarts, L.springSlots);
}

void DeforTarvic::AccumulateInternalForces(bool isotropic, bool withBending, float implicitScale)
{
    // Every lane adds the forces and blocks of its triangles and bending wings into its own
    // arrays, then the damping forces of its springs; the sums take the lanes in lane order.
    namespace D = AssemblyDetail;
    const uint32_t n = vertexCount;
    const float h = parameters.timeStep;
    vec3* F = workspace.forces.data();
    if (workspace.workingDiagonal.size() != n)
        workspace.workingDiagonal.resize(n);
    const auto activeVertices = ActiveVertexTotal();
    const auto activeTriangles =
        static_cast<int64_t>(std::min<size_t>(static_cast<size_t>(std::max(activeTriangleCount, 0)),
                                              std::min(elements.triangleRecords.size(), triangleInfo.size())));
    PrepareAssemblyLanes(activeTriangles);
    AssemblyLanes& L = workspace.lanes;
    const auto springTotal = static_cast<int64_t>(elements.SpringCount());
    const float history = 1.0f / (2.0f * h);
    // The proximities' springs first, on all the threads of the step: the lanes below touch
    // neither the right-hand side nor the dynamic springs.
    if (parameters.proximityVertexTriangle || parameters.proximityEdgeEdge)
        AddRepulsionForces();

    SolverTeam& team = LoopTeam();
    // The loops below are phases of one run: a lane or a part of a loop goes to whichever thread
    // asks first (lanes differ in cost, and which thread takes one does not matter to the sums),
    // and a loop begins once the one before is done everywhere.
    constexpr int64_t kPart = 512;
    const auto parts = [](int64_t items) { return (items + kPart - 1) / kPart; };
    const auto forPart = [](int64_t part, int64_t items, auto&& body) {
        const int64_t last = std::min(items, (part + 1) * kPart);
        for (int64_t i = part * kPart; i < last; ++i)
            body(i);
        return 0.0f;
    };
    const auto triangleTotal = static_cast<int64_t>(triangleInfo.size());
    const int64_t ageParts = parameters.intersectionResolution ? parts(triangleTotal) : 0;
    // The vertices' sums gather from lanes all over the cloth, a cache miss or more for each of
    // them: in shorter parts, a small cloth's vertices spread over all the threads.
    constexpr int64_t kVertexPart = 128;
    const int64_t vertexParts = (static_cast<int64_t>(n) + kVertexPart - 1) / kVertexPart;
    const int threads = workspace.threads.team;
    float totals[4] = {};
    SolverPhases phases(totals, PhaseClaims(threads, 4), threads, 4);
    team.Run(threads, [&](int thread) {
        SolverPhaseWalk walk(phases, thread);
        // The lanes' triangles and bending wings.
        walk.RunShares(AssemblyLanes::kCount, nullptr, [&](int64_t k) {
            AssemblyLane& lane = L.lanes[k];
            std::fill(lane.forces.begin(), lane.forces.end(), vec3());
            std::fill(lane.blocksA.begin(), lane.blocksA.end(), LaneBlock());
            std::fill(lane.blocksB.begin(), lane.blocksB.end(), LaneBlock());
            AddTriangleStretch(isotropic, implicitScale, lane);
            if (withBending)
                AddBendingWings(lane);
            return 0.0f;
        });

        // Every spring's blocks from the lanes that touch it, in lane order.
        walk.RunShares(parts(springTotal), nullptr, [&](int64_t part) {
            return forPart(part, springTotal, [&](int64_t s) {
                DeforTarvicSpring& spring = elements.springs[s];
                if (!D::AssembledAlone(spring)) {
                    spring.jacobianA = Block3();
                    spring.jacobianB = Block3();
                }
                for (uint32_t k = L.springStarts[s]; k < L.springStarts[s + 1]; ++k) {
                    const LaneSlot& at = L.springSlots[k];
                    const AssemblyLane& lane = L.lanes[at.lane];
                    D::AddBlock(spring.jacobianA, lane.blocksA[at.slot]);
                    D::AddBlock(spring.jacobianB, lane.blocksB[at.slot]);
                }
            });
        });

        // Intersection springs may be appended: one part, while the others take on the damping
        // forces' history term of the BDF-2 scheme, lane by lane. The triangles' intersection
        // ages, which the intersection forces read, move on in the next phase.
        walk.RunShares(1 + AssemblyLanes::kCount, nullptr, [&](int64_t part) {
            if (part == 0) {
                if (parameters.intersectionResolution)
                    AddIntersectionForces(IntersectionPush::Force, false);
                workspace.blockCount = workspace.staticBlockCount;
                return 0.0f;
            }
            AssemblyLane& lane = L.lanes[part - 1];
            const uint32_t* ends = lane.dampingSlots.data();
            for (int64_t s = lane.dampingBegin; s < lane.dampingEnd; ++s, ends += 2) {
                const DeforTarvicSpring& spring = elements.springs[s];
                const vec3 damping = -D::Multiply(spring.jacobianB, state.previousDisplacement[spring.vertexA] -
                                                                        state.previousDisplacement[spring.vertexB]) *
                                     history;
                lane.forces[ends[0]] -= damping;
                lane.forces[ends[1]] += damping;
            }
            return 0.0f;
        });

        // The right-hand side, all forces scaled by (4/9) h^2, and the static sparsity pattern;
        // after the vertices' parts, the triangles' ages.
        walk.RunShares(vertexParts + ageParts, nullptr, [&](int64_t part) {
            if (part >= vertexParts) {
                const int64_t first = (part - vertexParts) * kPart;
                AgeIntersectedTriangles(first, std::min(triangleTotal, first + kPart));
                return 0.0f;
            }
            const int64_t last = std::min<int64_t>(n, (part + 1) * kVertexPart);
            for (int64_t v = part * kVertexPart; v < last; ++v) {
                if (v >= activeVertices)
                    continue;
                vec3 sum = F[v];
                for (uint32_t k = L.vertexStarts[v]; k < L.vertexStarts[v + 1]; ++k) {
                    const LaneSlot& at = L.vertexSlots[k];
                    sum += L.lanes[at.lane].forces[at.slot];
                }
                F[v] = sum * implicitScale;
            }
            return 0.0f;
        });
    });

    // The dynamic springs of this step join the rows, in spring order: each adds an entry to its
    // first vertex's row and one to its second's.
    MatrixRows& rows = workspace.rows;
    rows.dynamicStarts.assign(static_cast<size_t>(n) + 1, 0u);
    const uint32_t springCount = elements.SpringCount();
    const uint32_t dynamicCount = workspace.dynamicSpringCount;
    for (uint32_t i = 0; i < dynamicCount; ++i) {
        const DeforTarvicSpring& spring = workspace.dynamicSprings[i];
        if (spring.vertexA == spring.vertexB)
            continue;
        ++rows.dynamicStarts[spring.vertexA + 1];
        ++rows.dynamicStarts[spring.vertexB + 1];
        workspace.blockCount += 2;
    }
    for (uint32_t v = 0; v < n; ++v)
        rows.dynamicStarts[v + 1] += rows.dynamicStarts[v];
    rows.dynamicColumns.resize(rows.dynamicStarts[n]);
    rows.dynamicIndices.resize(rows.dynamicStarts[n]);
    if (rows.dynamicStarts[n] == 0)
        return;
    std::vector<uint32_t>& next = rows.cursors;
    next.assign(rows.dynamicStarts.begin(), rows.dynamicStarts.end() - 1);
    for (uint32_t i = 0; i < dynamicCount; ++i) {
        const DeforTarvicSpring& spring = workspace.dynamicSprings[i];
        if (spring.vertexA == spring.vertexB)
            continue;
        const uint32_t index = springCount + i;
        const uint32_t a = next[spring.vertexA]++;
        rows.dynamicColumns[a] = spring.vertexB;
        rows.dynamicIndices[a] = index;
        const uint32_t b = next[spring.vertexB]++;
        rows.dynamicColumns[b] = spring.vertexA;
        rows.dynamicIndices[b] = index;
    }
}

void DeforTarvic::AddTriangleStretch(bool isotropic, float implicitScale, AssemblyLane& lane)
{
    // The four virtual springs of every triangle of the lane, weft, warp and the two diagonals.
    namespace D = AssemblyDetail;
    const float h = parameters.timeStep;
    const vec3* x = previousPositions.data();
    vec3* myForces = lane.forces.data();
    LaneBlock* myA = lane.blocksA.data();
    LaneBlock* myB = lane.blocksB.data();
    for (int64_t ti = lane.triangleBegin; ti < lane.triangleEnd; ++ti) {
        const DeforTarvicTriangle& tri = elements.triangleRecords[ti];
        const uint32_t* corners = lane.cornerSlots.data() + 3 * (ti - lane.triangleBegin);
        const uint32_t* edges = lane.edgeSlots.data() + 3 * (ti - lane.triangleBegin);
        const float A = tri.restArea;
        if (A < 1e-6f)
            continue;
        const float K = static_cast<float>(tri.massFactor);
        const uint32_t* c = triangleIndices.data() + 3 * ti;
        const vec3 p[3] = {x[c[0]], x[c[1]], x[c[2]]};
        const float fa = tri.restFrame[0], fb = tri.restFrame[1], fc = tri.restFrame[2], fe = tri.restFrame[3];
        const float diagonalRest =
            std::sqrt(tri.shrinkageWeft * tri.shrinkageWeft + tri.shrinkageWarp * tri.shrinkageWarp);
        const float diagonalRatio = 0.5f * (tri.bucklingRatioWeft + tri.bucklingRatioWarp);
        struct Virtual
        {
            float w[3];
            float k, L, ratio;
        };
        const Virtual springsOfTriangle[4] = {
            {{-(fa + fb), fa, fb}, K * tri.stretchWeft, tri.shrinkageWeft, tri.bucklingRatioWeft},
            {{-(fc + fe), fc, fe}, K * tri.stretchWarp, tri.shrinkageWarp, tri.bucklingRatioWarp},
            {{-(fa + fc) - (fb + fe), fa + fc, fb + fe}, K * tri.shear, diagonalRest, diagonalRatio},
            {{-(fa - fc) - (fb - fe), fa - fc, fb - fe}, K * tri.shear, diagonalRest, diagonalRatio},
        };
        for (const Virtual& vs : springsOfTriangle) {
            const vec3 u = p[0] * vs.w[0] + p[1] * vs.w[1] + p[2] * vs.w[2];
            const float l = Length(u);
            if (l < 1e-6f)
                continue;
            float k = vs.k;
            if (!isotropic && l <= vs.L * vs.ratio) {
                // Buckled: the fabric bends instead of compressing.
                const float q = l / vs.L;
                k = K * K * K * tri.bendingWeft / A * std::sqrt(std::max(0.0f, 1.0f - q * q));
            }
            const float ratio = vs.L / l;
            for (int i = 0; i < 3; ++i)
                myForces[corners[i]] -= u * (k * A * (1.0f - ratio) * vs.w[i]);
            const vec3 d = D::UnitOr(u, l);
            __m128 J[3];
            D::JacobianRows(d, ratio, l < vs.L, isotropic, J);
            const float pairWeights[3] = {-(vs.w[0] * vs.w[1]), -(vs.w[1] * vs.w[2]), -(vs.w[0] * vs.w[2])};
            for (int e = 0; e < 3; ++e) {
                const uint32_t s = edges[e];
                if (s == AssemblyLane::kNoSlot)
                    continue;
                const float wgt = pairWeights[e];
                D::AddScaled(myA[s], J, wgt * implicitScale * A * k, d,
                             wgt * D::kTwoThirds * h * A * k * tri.internalDamping);
                D::AddScaled(myB[s], J, wgt * implicitScale * A * k, d, 0.0f);
            }
        }
    }
}

void DeforTarvic::AddBendingWings(AssemblyLane& lane)
{
    // The bending wings of the lane.
    namespace D = AssemblyDetail;
    const float h = parameters.timeStep;
    const float hh = h * h;
    const vec3* x = previousPositions.data();
    vec3* myForces = lane.forces.data();
    LaneBlock* myA = lane.blocksA.data();
    LaneBlock* myB = lane.blocksB.data();
    for (int64_t wi = lane.wingBegin; wi < lane.wingEnd; ++wi) {
        const BendingWing& wing = elements.bendingWings[wi];
        // The slots of tipA, tipB, hingeA, hingeB, then of the wing's springs.
        const uint32_t* at = lane.wingVertexSlots.data() + 4 * (wi - lane.wingBegin);
        const uint32_t* springSlots = lane.wingSpringSlots.data() + 5 * (wi - lane.wingBegin);
        const DeforTarvicTriangle& ta = elements.triangleRecords[wing.triangleA];
        const DeforTarvicTriangle& tb = elements.triangleRecords[wing.triangleB];
        const vec3 nA = faceNormals[wing.triangleA];
        const vec3 nB = wing.flipped ? -faceNormals[wing.triangleB] : faceNormals[wing.triangleB];
        const float KA = static_cast<float>(ta.massFactor), KB = static_cast<float>(tb.massFactor);
        const float KA3 = KA * KA * KA, KB3 = KB * KB * KB;
        const float r = wing.warpRatio;
        float kb = ((KA3 * ta.bendingWarp + KB3 * tb.bendingWarp) * (1.0f - r) +
                    (KA3 * ta.bendingWeft + KB3 * tb.bendingWeft) * r) *
                   0.5f * wing.bendScale;
        const float cb = 0.5f * (ta.internalDamping + tb.internalDamping);
        const float br = 0.5f * (ta.bucklingRatioWarp + tb.bucklingRatioWarp) * (1.0f - r) +
                         0.5f * (ta.bucklingRatioWeft + tb.bucklingRatioWeft) * r;
        const float bs = 0.5f * (ta.bucklingStiffnessWarp + tb.bucklingStiffnessWarp) * (1.0f - r) +
                         0.5f * (ta.bucklingStiffnessWeft + tb.bucklingStiffnessWeft) * r;
        const float open = 1.0f - Dot(nA, nB);
        float fold = open < 0.0f ? 0.0f : std::sqrt(open / 2.0f);
        if (Dot(Cross(nA, nB), x[wing.hingeB] - x[wing.hingeA]) < 0.0f)
            fold = -fold;
        // Folds of +1 and -1 are the same flat fold: measure across that seam, not around it,
        // before deciding whether the fold buckles.
        float g = fold - wing.restFold;
        if (wing.restFold < -0.9f && fold > 0.9f)
            g -= 2.0f;
        else if (wing.restFold > 0.9f && fold < -0.9f)
            g += 2.0f;
        if (std::fabs(g) > 1.0f - br)
            kb *= bs;
        const float Fm = g * D::kPi * kb;
        const float* w = wing.coefficients;
        myForces[at[0]] += nA * (Fm * w[0]);
        myForces[at[1]] += nB * (Fm * w[1]);
        myForces[at[2]] += (nA * w[2] + nB * w[3]) * Fm;
        myForces[at[3]] += (nA * w[4] + nB * w[5]) * Fm;
        const float U = (D::kTwoThirds * h * cb + D::kFourNinths * hh) * kb;
        const float V = cb * kb;
        const float* bw = wing.coefficients + 6;
        struct Part
        {
            int slot;
            float a, b; // weights of nA nA^T and nB nB^T
        };
        const Part parts[5] = {
            {0, bw[0], 0.0f}, {1, bw[1], 0.0f}, {2, bw[2], bw[3]}, {3, 0.0f, bw[4]}, {4, 0.0f, bw[5]}};
        for (const Part& part : parts) {
            const uint32_t s = springSlots[part.slot];
            if (s == AssemblyLane::kNoSlot)
                continue;
            if (part.a != 0.0f) {
                D::AddOuter(myA[s], nA, part.a * U);
                D::AddOuter(myB[s], nA, part.a * V);
            }
            if (part.b != 0.0f) {
                D::AddOuter(myA[s], nB, part.b * U);
                D::AddOuter(myB[s], nB, part.b * V);
            }
        }
    }
}

void DeforTarvic::FillSystemMatrix(bool layOutRows)
{
    // One block per spring, read by both of its entries; every diagonal block gathers the
    // springs of its row in spring order, and the preconditioner inverts it. The rows' entries
    // (with layOutRows) are laid out alongside the springs' blocks: neither reads the other.
    namespace D = AssemblyDetail;
    const uint32_t n = vertexCount;
    const auto activeVertices = ActiveVertexTotal();
    const auto springTotal = static_cast<int64_t>(elements.SpringCount() + workspace.dynamicSpringCount);
    const auto staticSprings =
        static_cast<int64_t>(std::min<size_t>(elements.SpringCount(), workspace.rows.placeA.size()));
    BlockSparseMatrix& matrix = workspace.systemMatrix;
    Block3* blocks = matrix.blocks.data();

    SolverTeam& team = LoopTeam();
    const int threads = ThreadsForWork(std::max<int64_t>(springTotal, n), kLoopItemsPerThread, workspace.threads.team);
    const int shareCount = LoopSlots(std::max<int64_t>(springTotal, n), threads);
    // Each share of the rows keeps its own entries that no spring of theirs joins: told after the
    // layout, share by share, so in row order whatever the thread count.
    std::vector<std::vector<UnexpectedEntry>> unexpected(layOutRows ? std::size_t(shareCount) : 0u);
    float totals[2] = {};
    SolverPhases phases(totals, PhaseClaims(threads, 2), threads, 2);
    team.Run(threads, [&](int thread) {
        SolverPhaseWalk walk(phases, thread);
        const MatrixRows& rows = workspace.rows;
        const uint32_t* rowStarts = matrix.rowStarts.data();
        // Parts alternate between the springs' blocks and the rows' entries, so that a thread's
        // share holds both of the same stretch of the cloth.
        const int kinds = layOutRows ? 2 : 1;
        walk.RunShares(kinds * shareCount, nullptr, [&](int64_t part) {
            const int64_t slot = part / kinds;
            int64_t first = 0;
            int64_t last = 0;
            if (part % kinds == 1) {
                SolverTeam::Share(static_cast<int>(slot), shareCount, static_cast<int64_t>(n), first, last);
                LayOutMatrixRows(first, last, unexpected[std::size_t(slot)]);
                return 0.0f;
            }
            SolverTeam::Share(static_cast<int>(slot), shareCount, springTotal, first, last);
            for (int64_t s = first; s < last; ++s) {
                DeforTarvicSpring& spring = SpringOfIndex(static_cast<uint32_t>(s));
                // A static spring's entries: their places in its rows, shifted by the dynamic
                // entries of the rows before.
                if (s < staticSprings) {
                    if (rows.placeA[s] != MatrixRows::kNoPlace)
                        spring.blockAB = rowStarts[spring.vertexA] + rows.placeA[s];
                    if (rows.placeB[s] != MatrixRows::kNoPlace)
                        spring.blockBA = rowStarts[spring.vertexB] + rows.placeB[s];
                }
                Block3& block = blocks[n + s];
                block = Block3();
                D::SubtractBlock(block, spring.jacobianA);
            }
            return 0.0f;
        });
        // The diagonal reads the springs' blocks just made, short and in one array, rather than
        // the springs themselves: subtracting a block that is minus the spring's adds the same.
        walk.RunShares(shareCount, nullptr, [&](int64_t slot) {
            int64_t first = 0;
            int64_t last = 0;
            SolverTeam::Share(static_cast<int>(slot), shareCount, static_cast<int64_t>(n), first, last);
            for (int64_t v = first; v < last; ++v) {
                Block3 diagonal = v < activeVertices ? workspace.diagonalBlocks[v] : Block3();
                rows.ForEach(static_cast<uint32_t>(v), [&](uint32_t column, uint32_t index) {
                    if (static_cast<int64_t>(column) != v)
                        D::SubtractBlock(diagonal, blocks[n + index]);
                });
                workspace.workingDiagonal[v] = diagonal;
                if (v >= activeVertices) {
                    blocks[v] = Block3();
                    continue;
                }
                blocks[v] = diagonal;
                Matrix3 m;
                for (int r = 0; r < 3; ++r) {
                    for (int c = 0; c < 3; ++c)
                        m(r, c) = diagonal(r, c);
                }
                const Matrix3 inverse = Matrix3Inverse(m);
                Block3& out = workspace.preconditionerBlocks[v];
                for (int r = 0; r < 3; ++r) {
                    for (int c = 0; c < 3; ++c)
                        out(r, c) = inverse(r, c);
                }
            }
            return 0.0f;
        });
    });
    for (const std::vector<UnexpectedEntry>& share : unexpected)
        for (const UnexpectedEntry& entry : share)
            std::printf("unexpected: %d %d %d %d %d  \n", entry.row, entry.column, entry.springA, entry.springB,
                        activeVertexCount);
}

int64_t DeforTarvic::ActiveVertexTotal() const
{
    return static_cast<int64_t>(std::min<uint32_t>(static_cast<uint32_t>(std::max(activeVertexCount, 0)), vertexCount));
}

template <class CountOf>
uint32_t DeforTarvic::SizeSystemMatrix(uint32_t rows, uint32_t entryTotal, uint32_t springTotal, CountOf countOf)
{
    BlockSparseMatrix& matrix = workspace.systemMatrix;
    matrix.rowCount = rows;
    matrix.blockCount = entryTotal;
    matrix.rowStarts.resize(static_cast<size_t>(rows) + 1);
    matrix.columns.resize(entryTotal);
    matrix.entryBlocks.resize(entryTotal);
    // After the springs' blocks one that stays zero.
    const uint32_t zeroBlock = rows + springTotal;
    matrix.blocks.resize(static_cast<size_t>(zeroBlock) + 1);
    matrix.blocks[zeroBlock] = Block3();
    uint32_t start = 0;
    for (uint32_t v = 0; v < rows; ++v) {
        matrix.rowStarts[v] = start;
        start += countOf(v);
    }
    assert(start == entryTotal);
    matrix.rowStarts[rows] = start;
    return zeroBlock;
}

bool DeforTarvic::SizeMatrixStructure()
{
    // Row v's diagonal is block v, the entries of spring s in both its rows read block rows + s,
    // and entries whose spring joins other vertices (a template older than the springs) the zero
    // block after them. The rows' entries are laid out by LayOutMatrixRows.
    const uint32_t rowCount = vertexCount;
    const uint32_t springTotal = elements.SpringCount() + workspace.dynamicSpringCount;
    const MatrixRows& rows = workspace.rows;
    BlockSparseMatrix& matrix = workspace.systemMatrix;
    if (!rows.Ready(rowCount)) {
        matrix.rowCount = 0;
        matrix.blockCount = 0;
        matrix.rowStarts.assign(1, 0u);
        return false;
    }
    SizeSystemMatrix(rowCount, workspace.blockCount, springTotal, [&](uint32_t v) { return rows.Count(v); });
    return rowCount > 0;
}

void DeforTarvic::LayOutMatrixRows(int64_t first, int64_t last, std::vector<UnexpectedEntry>& unexpected)
{
    // The static springs' places in the matrix are set as their blocks are filled; a dynamic
    // spring's here, by the rows of its two vertices. Every row writes only its own entries.
    const uint32_t rowCount = vertexCount;
    const uint32_t springCount = elements.SpringCount();
    const uint32_t zeroBlock = rowCount + springCount + workspace.dynamicSpringCount;
    const MatrixRows& rows = workspace.rows;
    BlockSparseMatrix& matrix = workspace.systemMatrix;
    for (int64_t row = first; row < last; ++row) {
        const auto v = static_cast<uint32_t>(row);
        uint32_t slot = matrix.rowStarts[v];
        for (uint32_t k = rows.staticStarts[v]; k < rows.staticStarts[v + 1]; ++k, ++slot) {
            const uint32_t column = rows.staticColumns[k];
            matrix.columns[slot] = column;
            if (column == v) {
                matrix.entryBlocks[slot] = v;
            } else if (rows.staticSides[k] != 0) {
                matrix.entryBlocks[slot] = rowCount + rows.staticIndices[k];
            } else {
                matrix.entryBlocks[slot] = zeroBlock;
                const uint32_t index = rows.staticIndices[k];
                const DeforTarvicSpring* spring = index < springCount ? &elements.springs[index] : nullptr;
                unexpected.push_back({int(v), int(column), spring != nullptr ? int(spring->vertexA) : -1,
                                      spring != nullptr ? int(spring->vertexB) : -1});
            }
        }
        for (uint32_t k = rows.dynamicStarts[v]; k < rows.dynamicStarts[v + 1]; ++k, ++slot) {
            const uint32_t column = rows.dynamicColumns[k];
            const uint32_t index = rows.dynamicIndices[k];
            matrix.columns[slot] = column;
            matrix.entryBlocks[slot] = zeroBlock;
            DeforTarvicSpring& spring = workspace.dynamicSprings[index - springCount];
            if (spring.vertexA == v && spring.vertexB == column) {
                spring.blockAB = slot;
                matrix.entryBlocks[slot] = rowCount + index;
            } else if (spring.vertexB == v && spring.vertexA == column) {
                spring.blockBA = slot;
                matrix.entryBlocks[slot] = rowCount + index;
            } else {
                unexpected.push_back({int(v), int(column), int(spring.vertexA), int(spring.vertexB)});
            }
        }
    }
}

void DeforTarvic::LayOutSystemMatrix(const std::vector<std::vector<uint64_t>>& rowEntries, uint32_t entryTotal,
                                     uint32_t springTotal)
{
    // Row v's diagonal is block v, the entries of spring s in both its rows read block rows + s.
    // Every row writes only its own entries and its springs' positions of them.
    const auto rows = static_cast<uint32_t>(std::min<size_t>(rowEntries.size(), vertexCount));
    BlockSparseMatrix& matrix = workspace.systemMatrix;
    const uint32_t zeroBlock = SizeSystemMatrix(
        rows, entryTotal, springTotal, [&](uint32_t v) { return static_cast<uint32_t>(rowEntries[v].size()); });
    if (rows == 0)
        return;
    ParallelRange(static_cast<int64_t>(rows), [&](int64_t first, int64_t last) {
        for (int64_t row = first; row < last; ++row) {
            const auto v = static_cast<uint32_t>(row);
            const std::vector<uint64_t>& entries = rowEntries[v];
            const uint32_t rowStart = matrix.rowStarts[v];
            for (size_t k = 0; k < entries.size(); ++k) {
                const auto column = static_cast<uint32_t>(entries[k] >> 32);
                const auto index = static_cast<uint32_t>(entries[k] & 0xffffffffu);
                const auto slot = static_cast<uint32_t>(rowStart + k);
                matrix.columns[slot] = column;
                if (column == v) {
                    matrix.entryBlocks[slot] = v;
                    continue;
                }
                // An entry whose spring is gone or joins other vertices (a template older than the
                // springs) reads the zero block.
                matrix.entryBlocks[slot] = zeroBlock;
                if (index >= springTotal)
                    continue;
                DeforTarvicSpring& spring = SpringOfIndex(index);
                if (spring.vertexA == v && spring.vertexB == column) {
                    spring.blockAB = slot;
                    matrix.entryBlocks[slot] = rows + index;
                } else if (spring.vertexB == v && spring.vertexA == column) {
                    spring.blockBA = slot;
                    matrix.entryBlocks[slot] = rows + index;
                }
            }
        }
    });
}

} // namespace Velira
