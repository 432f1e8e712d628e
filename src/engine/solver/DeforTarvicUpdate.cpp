#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include <algorithm>
#include <cassert>

namespace Velira {

void DeforTarvic::UpdatePositions()
{
    const int64_t active = std::min<int64_t>(activeVertexCount, vertexCount);
    if (active <= 0)
        return;
    const float h = parameters.timeStep;
    vec3* x = positions.data();
    vec3* v = velocities.data();
    const vec3* xn = previousPositions.data();
    const vec3* dx = workspace.stepDisplacement.data();
    const vec3* dn = state.previousDisplacement.data();
    ParallelRange(active, [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i) {
            x[i] = xn[i] + dx[i];
            v[i] = (dx[i] * 1.5f - dn[i] * 0.5f) / h;
        }
    });
}

void DeforTarvic::UpdateContactStates()
{
    using StepKernels::MultiplyBlock;
    const int64_t n = vertexCount;
    if (n == 0)
        return;
    assert(workspace.threads.count > 0 && workspace.cgProduct.size() >= static_cast<size_t>(n));
    const int64_t active = std::min<int64_t>(activeVertexCount, n);
    const int threadTotal = workspace.threads.team;

    vec3* residual = workspace.cgProduct.data();
    const vec3* dx = workspace.stepDisplacement.data();
    const MatrixRows& matrixRows = workspace.rows;
    const int64_t rows = matrixRows.Ready(vertexCount) ? active : 0;
    const auto springTotal = static_cast<int64_t>(elements.SpringCount() + workspace.dynamicSpringCount);
    if (workspace.springProducts.size() < static_cast<size_t>(springTotal))
        workspace.springProducts.resize(static_cast<size_t>(springTotal));
    vec3* products = workspace.springProducts.data();

    // The four loops are phases of one run: a part of a loop goes to whichever thread asks first,
    // and a loop begins once the one before is done everywhere.
    constexpr int64_t kPart = 512;
    const auto parts = [](int64_t items) { return (items + kPart - 1) / kPart; };
    const int threads = ThreadsForWork(std::max<int64_t>(springTotal, n), kLoopItemsPerThread, threadTotal);
    float totals[4] = {};
    SolverPhases phases(totals, PhaseClaims(threads, 4), threads, 4);
    SolverTeam& team = LoopTeam();
    team.Run(threads, [&](int thread) {
        SolverPhaseWalk walk(phases, thread);
        // Every spring's part of A dx once, then gathered row by row over the row's springs in
        // spring order: R = b - A dx.
        walk.RunShares(parts(springTotal), nullptr, [&](int64_t part) {
            const int64_t first = part * kPart;
            const int64_t last = std::min<int64_t>(springTotal, first + kPart);
            for (int64_t j = first; j < last; ++j) {
                const DeforTarvicSpring& spring = SpringOfIndex(static_cast<uint32_t>(j));
                products[j] = MultiplyBlock(spring.jacobianA, dx[spring.vertexA] - dx[spring.vertexB]);
            }
            return 0.0f;
        });
        walk.RunShares(parts(n), nullptr, [&](int64_t part) {
            const int64_t first = part * kPart;
            const int64_t last = std::min<int64_t>(n, first + kPart);
            for (int64_t v = first; v < last; ++v) {
                vec3 r = workspace.forces[static_cast<size_t>(v)];
                if (v < active) {
                    vec3 springs;
                    if (v < rows) {
                        matrixRows.ForEach(static_cast<uint32_t>(v), [&](uint32_t column, uint32_t index) {
                            if (static_cast<int64_t>(column) == v || index >= springTotal)
                                return;
                            const vec3& w = products[index];
                            springs += SpringOfIndex(index).vertexA == v ? -w : w;
                        });
                    }
                    r = r - MultiplyBlock(workspace.diagonalBlocks[static_cast<size_t>(v)], dx[v]) + springs;
                }
                residual[v] = r;
            }
            return 0.0f;
        });
        // R = b - A dx is the force the constraint had to supply; Coulomb's law decides the state.
        walk.RunShares(parts(active), nullptr, [&](int64_t part) {
            const int64_t first = part * kPart;
            const int64_t last = std::min<int64_t>(active, first + kPart);
            for (int64_t v = first; v < last; ++v) {
                ConstraintCode& code = state.constraintCodes[static_cast<size_t>(v)];
                if (code == ConstraintCode::Fixed)
                    continue;
                DeforTarvicVertex& record = state.vertexRecords[static_cast<size_t>(v)];
                const vec3& normal = state.contactNormals[static_cast<size_t>(v)];
                const vec3& b = workspace.forces[static_cast<size_t>(v)];
                const vec3 tangential = b - normal * Dot(b, normal);
                const float load = Length(tangential);
                const float rn = Dot(residual[v], normal);
                const float pressure = -rn;
                if (IsHeld(code)) {
                    const float bodyStaticFriction =
                        record.contactBody != nullptr ? record.contactBody->staticFriction : 0.0f;
                    if (load > pressure * bodyStaticFriction)
                        code = ConstraintCode::Contact;
                } else if (code == ConstraintCode::Contact) {
                    if (rn > 0.0f) {
                        record.contactBody = nullptr;
                        code = ConstraintCode::Free;
                    } else if (record.contactBody != nullptr && !vertexInfo[static_cast<size_t>(v)].triangles.empty()) {
                        const uint32_t triangle = vertexInfo[static_cast<size_t>(v)].triangles.front();
                        const float mu =
                            (elements.triangleRecords[triangle].friction + record.contactBody->kineticFriction) * 0.5f;
                        if (load < mu * pressure)
                            code = ConstraintCode::Stuck;
                    }
                }
            }
            return 0.0f;
        });
        walk.RunShares(parts(static_cast<int64_t>(activeTriangleCount)), nullptr, [&](int64_t part) {
            const int64_t first = part * kPart;
            const int64_t last = std::min<int64_t>(static_cast<int64_t>(activeTriangleCount), first + kPart);
            for (int64_t t = first; t < last; ++t) {
                DeforTarvicTriangle& triangle = elements.triangleRecords[static_cast<size_t>(t)];
                if (!triangle.inContact)
                    continue;
                const uint32_t* c = triangleIndices.data() + 3 * t;
                if (state.constraintCodes[c[0]] == ConstraintCode::Free ||
                    state.constraintCodes[c[1]] == ConstraintCode::Free ||
                    state.constraintCodes[c[2]] == ConstraintCode::Free)
                    triangle.inContact = false;
            }
            return 0.0f;
        });
    });
}

} // namespace Velira
