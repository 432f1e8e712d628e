#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Velira {

namespace VertexForcesDetail {

constexpr float kTackStiffness = 5000000.0f;
constexpr float kTackIsotropicShare = 0.4f;
constexpr float kTwoThirds = 0.6666666f;  // one unit in the last place below the float of 2/3
constexpr float kFourNinths = 0.4444444f; // the same below 4/9
constexpr float kWindDecayUnit = 0.001f;

// m I + s n n^T, overwriting the block.
inline void SetMassBlock(Block3& block, float m, const vec3& n, float s)
{
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            block(r, c) = s * n[r] * n[c] + (r == c ? m : 0.0f);
    }
}

} // namespace VertexForcesDetail

void DeforTarvic::AssembleVertexForces(bool gravityOn)
{
    namespace D = VertexForcesDetail;
    const uint32_t n = vertexCount;
    assert(workspace.forces.size() >= n && workspace.diagonalBlocks.size() >= n && state.vertexMasses.size() >= n &&
           velocities.size() >= n && state.previousVelocities.size() >= n && state.previousDisplacement.size() >= n &&
           vertexNormals.size() >= n);

    const float h = parameters.timeStep;
    const float hh = h * h;
    const float c = parameters.airDamping;
    const vec3 g = gravityOn ? parameters.gravity : vec3();
    const WindProperty& w = parameters.wind;
    const auto active =
        static_cast<int64_t>(std::min<uint32_t>(static_cast<uint32_t>(std::max(activeVertexCount, 0)), n));

    // Stage 1: everything that acts on one vertex alone; each iteration writes only its vertex.
    ParallelRange(active, [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i) {
            const float m = state.vertexMasses[i];
            const vec3& normal = vertexNormals[i];
            vec3 f = g * m;
            if (w.active) {
                vec3 r = positions[i] - w.position;
                vec3 windVector;
                if (w.planar) {
                    Normalize3(r);
                    const float s = std::fabs(Dot(r, w.currentDirection));
                    const float sigma = w.currentStrength / (s * w.decay * D::kWindDecayUnit + 1.0f);
                    windVector = w.currentDirection * sigma;
                } else {
                    const float e = Normalize3(r);
                    const float sigma = w.currentStrength / (e * w.decay * D::kWindDecayUnit + 1.0f);
                    windVector = r * sigma;
                }
                f += normal * Dot(windVector, normal);
            }
            f -= normal * (Dot(velocities[i], normal) * m * c);
            D::SetMassBlock(workspace.diagonalBlocks[i], m, normal, D::kTwoThirds * h * m * c);
            f += state.previousDisplacement[i] * ((0.75f / hh) * m);
            f += (velocities[i] * 4.0f - state.previousVelocities[i]) * ((0.5f / h) * m);
            workspace.forces[i] = f;
        }
    });

    // Stage 2: pressure along each face normal; several triangles share a vertex, so one thread
    // walks the pressed triangles, found in parallel.
    const uint32_t triangles =
        std::min<uint32_t>(static_cast<uint32_t>(std::max(activeTriangleCount, 0)),
                           static_cast<uint32_t>(std::min(elements.triangleRecords.size(), faceNormals.size())));
    StepKernels::SelectIndices(*this, triangles, workspace.selectionMarks, workspace.selectedTriangles,
                               [this](uint32_t j) { return elements.triangleRecords[j].pressure != 0.0f; });
    for (const uint32_t j : workspace.selectedTriangles) {
        const DeforTarvicTriangle& record = elements.triangleRecords[j];
        const vec3 push = faceNormals[j] * (record.pressure * record.restArea);
        for (int k = 0; k < 3; ++k)
            workspace.forces[triangleIndices[3 * j + k]] += push; // the full amount at every corner
    }

    // Stage 3: cloth-to-body tacks.
    for (const SolidTackSpring& tack : elements.solidTackSprings) {
        const uint32_t t = tack.clothEnd.triangle;
        if (t >= triangleCount)
            continue;
        const uint32_t* p = triangleIndices.data() + 3 * t;
        const float* wk = tack.clothEnd.weights;
        const vec3 anchor =
            previousPositions[p[0]] * wk[0] + previousPositions[p[1]] * wk[1] + previousPositions[p[2]] * wk[2];
        const float offset = triangleThickness[t];
        vec3 target;
        const SolidTackEnd& end = tack.solidEnd;
        if (end.onPath) {
            if (end.path >= elements.surfacePaths.size() ||
                !TackPathPoint(tack, elements.surfacePaths[end.path], offset, target))
                continue;
        } else {
            if (end.collider >= colliders.size() || colliders[end.collider] == nullptr ||
                end.triangle >= colliders[end.collider]->triangleCount)
                continue;
            colliders[end.collider]->PointOnSurface(target, static_cast<int>(end.triangle), end.weights, offset);
        }
        const vec3 e = target - anchor;
        // A tack read from a damaged file may place an end by weights, or ask for a length, that
        // are no numbers: it holds nothing, rather than making every force of the cloth none.
        if (!IsFinite(e) || !std::isfinite(tack.restLength))
            continue;
        const float length = Length(e);
        const vec3 u = length >= 1e-5f ? e / length : vec3(1.0f, 0.0f, 0.0f);
        const vec3 pull = u * (D::kTackStiffness * (length - tack.restLength));
        for (int k = 0; k < 3; ++k) {
            workspace.forces[p[k]] += pull * wk[k];
            const float U = wk[k] * D::kFourNinths * hh * D::kTackStiffness;
            AddAnisotropicBlock(workspace.diagonalBlocks[p[k]], u, U, D::kTackIsotropicShare * U);
        }
    }
}

} // namespace Velira
