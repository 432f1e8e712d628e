#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Velira {

namespace StretchGuardDetail {

// Passes over the edges at most: each shortened edge pulls on its neighbours, so a cloth torn
// far apart takes hundreds (a piece blown up thirty times, some 700); one that a step stretched in
// a few places is within its lengths after a few. The bound keeps a step of a cloth that cannot
// be brought within them (its fixed vertices too far apart) from running on.
constexpr int kMostPasses = 2000;
// Edges are shortened to a little below their greatest length, so that rounding leaves them
// within it and the passes end.
constexpr float kShortenedTo = 0.999f;

// The greatest length a triangle allows its edges: its shrinkage lengthens them, never shortens
// what counts as torn.
inline float TriangleStretch(const DeforTarvicTriangle& triangle)
{
    return kMostEdgeStretch * std::max({1.0f, triangle.shrinkageWeft, triangle.shrinkageWarp});
}

} // namespace StretchGuardDetail

bool DeforTarvic::HoldBackOverstretchedEdges()
{
    namespace D = StretchGuardDetail;
    const uint32_t springTotal = elements.SpringCount();
    const int64_t triangles = std::min<int64_t>({static_cast<int64_t>(std::max(activeTriangleCount, 0)),
                                                 static_cast<int64_t>(elements.triangleRecords.size()),
                                                 static_cast<int64_t>(triangleIndices.size() / 3)});
    if (springTotal == 0 || triangles <= 0)
        return false;
    // The greatest length a triangle allows an edge of it; 0 for a spring that is no mesh edge, or
    // an edge without a rest length.
    const auto mostOf = [&](uint32_t j, const DeforTarvicTriangle& triangle) {
        if (j >= springTotal || elements.springs[j].type != SpringKind::Edge ||
            !(elements.springs[j].restLength > 1e-5f))
            return 0.0f;
        return D::TriangleStretch(triangle) * elements.springs[j].restLength;
    };
    const auto tooLong = [&](uint32_t j, float most) {
        const DeforTarvicSpring& spring = elements.springs[j];
        const vec3 d = positions[spring.vertexA] - positions[spring.vertexB];
        // Also true for a position that is no number any more.
        return !(Dot(d, d) <= most * most);
    };

    // The look of every step, on the team: an edge longer than one of its triangles allows. A
    // cloth within its lengths ends here, as it was.
    std::atomic<bool> found{false};
    ParallelRange(triangles, [&](int64_t first, int64_t last) {
        for (int64_t t = first; t < last && !found.load(std::memory_order_relaxed); ++t) {
            const DeforTarvicTriangle& triangle = elements.triangleRecords[static_cast<size_t>(t)];
            for (const uint32_t j : triangle.edgeSprings) {
                const float length = mostOf(j, triangle);
                if (length > 0.0f && tooLong(j, length)) {
                    found.store(true, std::memory_order_relaxed);
                    break;
                }
            }
        }
    });
    if (!found.load())
        return false;

    // Every edge's greatest length, from the most its triangles allow.
    std::vector<float>& most = workspace.mostEdgeLengths;
    most.assign(springTotal, 0.0f);
    for (int64_t t = 0; t < triangles; ++t) {
        const DeforTarvicTriangle& triangle = elements.triangleRecords[static_cast<size_t>(t)];
        for (const uint32_t j : triangle.edgeSprings) {
            if (j < springTotal)
                most[j] = std::max(most[j], mostOf(j, triangle));
        }
    }

    // The edges shortened in spring order, pass after pass until none is too long: each end gives
    // way by how little it resists, a fixed vertex or one the step does not move not at all.
    std::vector<uint8_t>& moved = workspace.heldBackVertices;
    moved.assign(vertexCount, 0);
    const auto movable = [&](uint32_t v) {
        return static_cast<int64_t>(v) < activeVertexCount && state.constraintCodes[v] != ConstraintCode::Fixed;
    };
    // A vertex the step put nowhere goes back to where the step found it.
    const auto finite = [](const vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
    bool any = false;
    for (uint32_t v = 0; v < vertexCount; ++v) {
        if (finite(positions[v]) || !movable(v))
            continue;
        positions[v] = finite(previousPositions[v]) ? previousPositions[v] : vec3();
        moved[v] = 1;
        any = true;
    }
    const auto shorten = [&](uint32_t j) {
        if (!(most[j] > 0.0f) || !tooLong(j, most[j]))
            return false;
        const uint32_t a = elements.springs[j].vertexA;
        const uint32_t b = elements.springs[j].vertexB;
        const bool moveA = movable(a);
        const bool moveB = movable(b);
        if (!moveA && !moveB)
            return false;
        vec3 u;
        const float length = StepKernels::Direction(positions[a] - positions[b], u);
        const float excess = length - most[j] * D::kShortenedTo;
        const float wa = StepKernels::StrainWeight(state.constraintCodes[a], state.vertexMasses[a]);
        const float wb = StepKernels::StrainWeight(state.constraintCodes[b], state.vertexMasses[b]);
        const float shareA = !moveB ? 1.0f : !moveA ? 0.0f : wa + wb > 0.0f ? wb / (wa + wb) : 0.5f;
        if (moveA) {
            positions[a] -= u * (shareA * excess);
            moved[a] = 1;
        }
        if (moveB) {
            positions[b] += u * ((1.0f - shareA) * excess);
            moved[b] = 1;
        }
        return true;
    };
    // Forwards and backwards in turn: a correction travels along the springs in the order they
    // are visited, so each way carries it across the cloth in one pass.
    for (int pass = 0; pass < D::kMostPasses; ++pass) {
        bool shortened = false;
        if (pass % 2 == 0) {
            for (uint32_t j = 0; j < springTotal; ++j)
                shortened = shorten(j) || shortened;
        } else {
            for (uint32_t j = springTotal; j-- > 0;)
                shortened = shorten(j) || shortened;
        }
        any = any || shortened;
        if (!shortened)
            break;
    }

    // What the step gave the vertices it went wrong on is not carried into the next one.
    for (uint32_t v = 0; v < vertexCount; ++v) {
        if (moved[v] == 0)
            continue;
        velocities[v] = vec3();
        state.previousVelocities[v] = vec3();
        state.previousDisplacement[v] = vec3();
    }
    return any;
}

} // namespace Velira
