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
    ContactStatePass(false);
}

void DeforTarvic::AdvanceAndUpdateContactStates()
{
    ContactStatePass(true);
}

void DeforTarvic::ContactStatePass(bool advance)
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
    const float h = parameters.timeStep;

    // Two phases of one run: every vertex's residual and contact state (with `advance` its step
    // taken too: it touches only the vertex's own entries, which nothing of the residual reads),
    // then the triangles, whose corners' states must all be known. A part goes to whichever
    // thread asks first, its own share's parts first.
    constexpr int64_t kPart = 128;
    const auto parts = [](int64_t items) { return (items + kPart - 1) / kPart; };
    const int threads = ThreadsForWork(std::max<int64_t>(springTotal, n), kLoopItemsPerThread, threadTotal);
    float totals[2] = {};
    SolverPhases phases(totals, PhaseClaims(threads, 2), threads, 2);
    SolverTeam& team = LoopTeam();
    team.Run(threads, [&](int thread) {
        SolverPhaseWalk walk(phases, thread);
        walk.RunShares(parts(n), nullptr, [&](int64_t part) {
            const int64_t first = part * kPart;
            const int64_t last = std::min<int64_t>(n, first + kPart);
            for (int64_t v = first; v < last; ++v) {
                const auto i = static_cast<size_t>(v);
                if (advance) {
                    // The velocities the assembly used become v(n-1) of the next step (see
                    // KeepVelocitiesOfThisStep), then the step moves the vertex.
                    state.previousVelocities[i] = velocities[i];
                    if (v < active) {
                        positions[i] = previousPositions[i] + dx[i];
                        velocities[i] = (dx[i] * 1.5f - state.previousDisplacement[i] * 0.5f) / h;
                    }
                    state.previousDisplacement[i] = dx[i];
                }
                // R = b - A dx, the springs of the row taken in its order, each spring's part of
                // A dx as its block times the difference of its ends' displacements.
                vec3 r = workspace.forces[i];
                if (v < active) {
                    vec3 springs;
                    if (v < rows) {
                        matrixRows.ForEach(static_cast<uint32_t>(v), [&](uint32_t column, uint32_t index) {
                            if (static_cast<int64_t>(column) == v || index >= springTotal)
                                return;
                            const DeforTarvicSpring& spring = SpringOfIndex(index);
                            const vec3 w = MultiplyBlock(spring.jacobianA, dx[spring.vertexA] - dx[spring.vertexB]);
                            springs += spring.vertexA == v ? -w : w;
                        });
                    }
                    r = r - MultiplyBlock(workspace.diagonalBlocks[i], dx[v]) + springs;
                }
                residual[v] = r;
                if (v < active)
                    UpdateContactState(static_cast<uint32_t>(v), r);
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

void DeforTarvic::UpdateContactState(uint32_t v, const vec3& residual)
{
    // R = b - A dx is the force the constraint had to supply; Coulomb's law decides the state.
    ConstraintCode& code = state.constraintCodes[v];
    if (code == ConstraintCode::Fixed)
        return;
    DeforTarvicVertex& record = state.vertexRecords[v];
    const vec3& normal = state.contactNormals[v];
    const vec3& b = workspace.forces[v];
    const vec3 tangential = b - normal * Dot(b, normal);
    const float load = Length(tangential);
    const float rn = Dot(residual, normal);
    const float pressure = -rn;
    if (IsHeld(code)) {
        const float bodyStaticFriction = record.contactBody != nullptr ? record.contactBody->staticFriction : 0.0f;
        if (load > pressure * bodyStaticFriction)
            code = ConstraintCode::Contact;
    } else if (code == ConstraintCode::Contact) {
        if (rn > 0.0f) {
            record.contactBody = nullptr;
            code = ConstraintCode::Free;
        } else if (record.contactBody != nullptr && !vertexInfo[v].triangles.empty()) {
            const uint32_t triangle = vertexInfo[v].triangles.front();
            const float mu = (elements.triangleRecords[triangle].friction + record.contactBody->kineticFriction) * 0.5f;
            // A small load sticks at once. A larger one sticks where the vertex has come to rest
            // on the body: the friction of this step could have stopped what it slid, and static
            // friction holds the load. Without the second rule a vertex that stopped on a slope
            // (a waistband held by its own tension) never sticks, and creeps down with every
            // load that moves it again.
            if (load < mu * pressure) {
                code = ConstraintCode::Stuck;
            } else if (load <= pressure * record.contactBody->staticFriction) {
                const vec3 slid = workspace.stepDisplacement[v] - ContactSurfaceDisplacement(v);
                const vec3 along = slid - normal * Dot(slid, normal);
                if (state.vertexMasses[v] * Length(along) <= mu * pressure)
                    code = ConstraintCode::Stuck;
            }
        }
    }
}

vec3 DeforTarvic::ContactSurfaceDisplacement(uint32_t v) const
{
    // How far the body's surface under the vertex moved in this step.
    const DeforTarvicVertex& record = state.vertexRecords[v];
    const Mesh* body = record.contactBody;
    vec3 moved;
    if (!record.onBodySurface) {
        body->GetDisplacement(record.contactIndex, moved);
        return moved;
    }
    const std::vector<VertexSolidTriangleCollision>& contacts = bodyContacts.vertices[v];
    const auto triangle = static_cast<size_t>(record.contactIndex);
    if (contacts.empty() || 3 * triangle + 2 >= body->triangleIndices.size())
        return moved;
    const uint32_t* corners = body->triangleIndices.data() + 3 * triangle;
    for (int k = 0; k < 3; ++k) {
        vec3 corner;
        body->GetDisplacement(static_cast<int>(corners[k]), corner);
        moved += corner * contacts.front().weights[k];
    }
    return moved;
}

} // namespace Velira
