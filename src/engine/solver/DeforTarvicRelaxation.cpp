/*
 * Relaxes the cloth with an explicit step and builds the linear systems of the implicit one. In
 * the relaxation, gravity and spring forces are gathered in workspace.forces, turned into moves
 * and velocities, and overlong springs are then shortened by moving positions directly. The
 * implicit systems have the step's displacement as their unknown and follow the second-order
 * backward difference formula (BDF2), which is why they need the previous displacement and
 * velocity. One is built from the springs, the other spreads triangle stretch and shear over the
 * edge springs. Both leave scaled forces and inverted diagonal blocks in the workspace.
 */
#include "engine/solver/DeforTarvic.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include <algorithm>
#include <cassert>

namespace Velira {

namespace RelaxationDetail {

constexpr float kGravityY = -1000.0f;
constexpr float kStiffness = 10.0f;
constexpr float kSeamClamp = 50.0f;
constexpr float kDamping = 0.099999994f;
constexpr int kStrainPasses = 5;

// The springs the relaxation works on: edges, tips and the second seam list.
inline bool RelaxedType(SpringKind type)
{
    return type == SpringKind::Edge || type == SpringKind::Tip || type == SpringKind::SecondSeam;
}

inline void Clear(Block3& b)
{
    b = Block3();
}

} // namespace RelaxationDetail

// Starts workspace.forces afresh with gravity, then adds a pull and a damping force for each
// relaxed spring. Geometry is read from previousPositions, so the result does not depend on what
// positions holds. MoveExplicit consumes these forces and must run after this.
void DeforTarvic::AddRelaxationForces(float substep)
{
    namespace D = RelaxationDetail;
    const uint32_t n = vertexCount;
    for (uint32_t i = 0; i < n; ++i)
        workspace.forces[i] = vec3(0.0f, state.vertexMasses[i] * D::kGravityY, 0.0f);
    for (uint32_t j = 0; j < elements.SpringCount(); ++j) {
        const DeforTarvicSpring& spring = elements.springs[j];
        if (!D::RelaxedType(spring.type))
            continue;
        const uint32_t a = spring.vertexA, b = spring.vertexB;
        vec3 u;
        const float length = StepKernels::Direction(previousPositions[a] - previousPositions[b], u);
        // Coincident ends give no usable direction, so such a spring adds neither pull nor
        // damping.
        if (length < 1e-6f)
            continue;
        // Elastic springs aim for a scaled rest length: restLength 20 with elasticRatio 0.5 pulls
        // towards 10.
        const float rest =
            (spring.elastic || spring.elasticAlt) ? spring.restLength * spring.elasticRatio : spring.restLength;
        float stretch = length - rest;
        // The clamp bounds the pull of a seam whose sides are still far apart: at length 80 and
        // rest 0 the force is 10 * 50 = 500 instead of 800.
        if (spring.type == SpringKind::Seam || spring.type == SpringKind::SecondSeam)
            stretch = std::clamp(stretch, -D::kSeamClamp, D::kSeamClamp);
        // u points from b to a, so a stretched spring pulls a along -u and b along +u. With length
        // 12 and rest 10 the force is 20 on each end, equal and opposite, which leaves the total
        // momentum unchanged.
        const vec3 f = u * (D::kStiffness * stretch);
        workspace.forces[a] -= f;
        workspace.forces[b] += f;
        // Only the relative velocity along the spring is damped; turning and sideways motion pass
        // untouched. The value is positive when the ends separate, so it then acts in the same
        // direction as the pull.
        const float damping = Dot(velocities[a] - velocities[b], u) * substep * D::kDamping;
        workspace.forces[a] -= u * damping;
        workspace.forces[b] += u * damping;
    }
}

// Advances each vertex from previousPositions by one explicit substep and records the displacement
// and velocity that go with it. The substep must not be zero, since the velocity is a quotient by
// it. Each index writes only its own entries, so the ranges can run in parallel.
void DeforTarvic::MoveExplicit(float substep)
{
    namespace D = RelaxationDetail;
    const int64_t n = vertexCount;
    ParallelRange(n, [&](int64_t first, int64_t last) {
        for (int64_t j = first; j < last; ++j) {
            const ConstraintCode code = state.constraintCodes[static_cast<size_t>(j)];
            vec3& x = positions[static_cast<size_t>(j)];
            const vec3& xn = previousPositions[static_cast<size_t>(j)];
            vec3 move;
            if (code == ConstraintCode::Free || code == ConstraintCode::Contact || code == ConstraintCode::Line) {
                const float mass = state.vertexMasses[static_cast<size_t>(j)];
                // A vertex without mass (no triangle) has no acceleration to speak of; it coasts.
                const vec3 acceleration = mass > 0.0f ? workspace.forces[static_cast<size_t>(j)] / mass : vec3();
                // The velocity is updated first and the new velocity then moves the vertex. With
                // acceleration -1000, substep 0.01 and no initial velocity, the move is (-10) *
                // 0.01 = -0.1.
                move = (acceleration * substep + velocities[static_cast<size_t>(j)]) * substep;
                move = StepKernels::FilterByCode(code, state.contactNormals[static_cast<size_t>(j)], move);
            } else {
                // A vertex under another code is not driven by forces: it keeps the position
                // already stored in positions, and its displacement and velocity are read back
                // from that.
                move = x - xn;
            }
            workspace.stepDisplacement[static_cast<size_t>(j)] = move;
            x = xn + move;
            // Taken from the filtered move, not from the acceleration, so the velocity keeps
            // nothing of what the constraint removed.
            velocities[static_cast<size_t>(j)] = move / substep;
        }
    });
}

// Shortens springs longer than limitRatio times their rest length. The springs are handled one
// after another and each sees the positions the earlier ones left, so their order affects the
// result and the loop cannot simply be split among threads. Only positions change; the
// displacements and velocities stored by MoveExplicit stay as they were.
void DeforTarvic::LimitStrain(float limitRatio)
{
    namespace D = RelaxationDetail;
    // Several passes: the corrections of one spring disturb its neighbours.
    for (int pass = 0; pass < D::kStrainPasses; ++pass) {
        for (uint32_t j = 0; j < elements.SpringCount(); ++j) {
            const DeforTarvicSpring& spring = elements.springs[j];
            if (!D::RelaxedType(spring.type))
                continue;
            const uint32_t a = spring.vertexA, b = spring.vertexB;
            vec3 u;
            const float length = StepKernels::Direction(positions[a] - positions[b], u);
            const float rest = spring.restLength;
            // The first test keeps the division away from a near-zero rest length; such springs
            // are corrected whatever their length. Otherwise, with rest 10 and limitRatio 1.1,
            // length 10.5 is left alone (0.05) and length 12 is corrected (0.2 > 0.1).
            if (!(rest < 1e-5f || (length - rest) / rest > limitRatio - 1.0f))
                continue;
            const ConstraintCode codeA = state.constraintCodes[a], codeB = state.constraintCodes[b];
            const float wa = StepKernels::StrainWeight(codeA, state.vertexMasses[a]);
            const float wb = StepKernels::StrainWeight(codeB, state.vertexMasses[b]);
            // The correction aims at the rest length itself, not at the limit: length 12 over rest
            // 10 gives an excess of 2, and unless a constraint filters a move, the spring ends at
            // 10.
            const float excess = length - rest;
            const float sum = wa + wb;
            // Equal huge weights still split the correction in half.
            const float shareA = sum > 0.0f ? wb / sum : 0.5f;
            // Each end takes the other's share of the weight, so the heavier one moves less:
            // weights 3 and 1 move a by a quarter of the excess and b by three quarters.
            const float shareB = sum > 0.0f ? wa / sum : 0.5f;
            positions[a] += StepKernels::FilterByCode(codeA, state.contactNormals[a], u * (-shareA * excess));
            positions[b] += StepKernels::FilterByCode(codeB, state.contactNormals[b], u * (shareB * excess));
        }
    }
}

// Builds the implicit system in which every spring is a plain linear spring. Forces and diagonal
// blocks are overwritten here, so nothing needs to be prepared in them.
void DeforTarvic::AssembleSpringSystem()
{
    namespace D = RelaxationDetail;
    using StepKernels::AddOuter;
    const uint32_t n = vertexCount;
    const float h = parameters.timeStep;
    // BDF2 gives displacement = previous / 3 + (2/9) h (4 v - v previous) + (4/9) h^2 *
    // acceleration. The system is multiplied through by this last factor, which leaves the bare
    // mass on the diagonal.
    const float scale = 0.4444444f * h * h;
    const float h2 = h * h;
    for (uint32_t i = 0; i < n; ++i) {
        const float m = state.vertexMasses[i];
        // The history terms are written as forces because everything is multiplied by scale later:
        // 4/9 h^2 * 0.75 / h^2 = 1/3 and 4/9 h^2 * 0.5 / h = 2/9 h, the BDF2 weights.
        workspace.forces[i] = state.previousDisplacement[i] * ((0.75f / h2) * m) +
                              (velocities[i] * 4.0f - state.previousVelocities[i]) * ((0.5f / h) * m);
        Block3& diagonal = workspace.diagonalBlocks[i];
        D::Clear(diagonal);
        StepKernels::AddIdentity(diagonal, m);
    }
    workspace.dynamicSpringCount = 0;

    for (uint32_t j = 0; j < elements.SpringCount(); ++j) {
        DeforTarvicSpring& spring = elements.springs[j];
        // Cleared before the length test, so a spring skipped as too short leaves zero blocks and
        // not those of an earlier step.
        D::Clear(spring.jacobianA);
        D::Clear(spring.jacobianB);
        vec3 u;
        const float length =
            StepKernels::Direction(previousPositions[spring.vertexA] - previousPositions[spring.vertexB], u);
        if (length < 1e-6f)
            continue;
        const float k = spring.stiffness, rest = spring.restLength, c = spring.damping;
        const vec3 f = u * ((length - rest) * k);
        workspace.forces[spring.vertexA] -= f;
        workspace.forces[spring.vertexB] += f;
        // With rest 10 and length 12.5 the ratio is 0.8: full stiffness k along the spring and 0.2
        // k across it. At length 8 the across part would be 1 - 1.25 = -0.25, and a negative
        // stiffness could cost the matrix its positive definiteness.
        if (length >= rest) {
            const float ratio = rest / length;
            AddOuter(spring.jacobianA, u, scale * k * ratio);
            StepKernels::AddIdentity(spring.jacobianA, scale * k * (1.0f - ratio));
        } else {
            // A compressed spring keeps only its axial stiffness.
            AddOuter(spring.jacobianA, u, scale * k);
        }
        // BDF2 takes the new velocity as (3 * displacement - previous displacement) / (2h). The
        // unknown part belongs in the matrix: 4/9 h^2 * 3 / (2h) = 2/3 h. jacobianB keeps the
        // unscaled damping block for the known part.
        AddOuter(spring.jacobianA, u, 0.6666666f * h * k * c);
        AddOuter(spring.jacobianB, u, k * c);
    }
    for (uint32_t j = 0; j < elements.SpringCount(); ++j) {
        const DeforTarvicSpring& spring = elements.springs[j];
        // The known part of that velocity, -previous / (2h), damps through the forces. This has to
        // happen before they are multiplied by scale.
        const vec3 g = (state.previousDisplacement[spring.vertexA] - state.previousDisplacement[spring.vertexB]) *
                       (-1.0f / (2.0f * h));
        const vec3 damping = StepKernels::MultiplyBlock(spring.jacobianB, g);
        workspace.forces[spring.vertexA] -= damping;
        workspace.forces[spring.vertexB] += damping;
    }
    for (uint32_t i = 0; i < n; ++i)
        workspace.forces[i] *= scale;

    for (uint32_t i = 0; i < n; ++i)
        workspace.preconditionerBlocks[i] = workspace.diagonalBlocks[i];
    for (uint32_t j = 0; j < elements.SpringCount(); ++j) {
        const DeforTarvicSpring& spring = elements.springs[j];
        StepKernels::AddBlock(workspace.preconditionerBlocks[spring.vertexA], spring.jacobianA);
        StepKernels::AddBlock(workspace.preconditionerBlocks[spring.vertexB], spring.jacobianA);
    }
    // The solve multiplies with systemMatrix: give it exactly this system.
    FillStaticSystemMatrix();
    // Inverted only after all springs have been added, since the inverse of a sum cannot be built
    // up piece by piece. The result is a block-diagonal preconditioner.
    for (uint32_t i = 0; i < n; ++i)
        workspace.preconditionerBlocks[i] = StepKernels::InvertBlock(workspace.preconditionerBlocks[i]);
}

// Copies the diagonal blocks and spring jacobians into systemMatrix, so both must be final by now.
// The first n blocks are the diagonals and block n + j belongs to spring j: with 4 vertices,
// spring 2 is block 6. A spring's coupling is stored once, with a negative sign.
void DeforTarvic::FillStaticSystemMatrix()
{
    // The layout of the static springs alone: the rows of the adjacency template, each starting
    // with its diagonal.
    const uint32_t n = vertexCount;
    assert(workspace.adjacencyTemplate.size() >= n);
    uint32_t total = 0;
    for (uint32_t v = 0; v < n; ++v)
        total += static_cast<uint32_t>(workspace.adjacencyTemplate[v].size());
    LayOutSystemMatrix(workspace.adjacencyTemplate, total, elements.SpringCount());
    BlockSparseMatrix& a = workspace.systemMatrix;
    std::fill(a.blocks.begin(), a.blocks.end(), Block3());
    for (uint32_t v = 0; v < n; ++v)
        a.blocks[v] = workspace.diagonalBlocks[v];
    for (uint32_t j = 0; j < elements.SpringCount(); ++j) {
        const DeforTarvicSpring& spring = elements.springs[j];
        if (spring.vertexA == spring.vertexB)
            continue;
        StepKernels::AddBlock(a.blocks[spring.vertexA], spring.jacobianA);
        StepKernels::AddBlock(a.blocks[spring.vertexB], spring.jacobianA);
        StepKernels::AddBlock(a.blocks[n + j], spring.jacobianA, -1.0f);
    }
}

// Builds the implicit forces and preconditioner from triangle stretch and shear. Unlike
// AssembleSpringSystem it adds to workspace.forces and reads diagonalBlocks as they stand, so both
// must be filled beforehand, the forces still unscaled. It does not fill systemMatrix.
void DeforTarvic::AssembleDiagonalSystem()
{
    using StepKernels::AddOuter;
    const int64_t n = vertexCount;
    const float h = parameters.timeStep;
    const float scale = 0.4444444f * h * h;
    const float dampingScale = 0.6666666f * h;
    workspace.dynamicSpringCount = 0;
    assert(workspace.threads.count > 0);
    const int threadTotal = std::min(workspace.threads.team, workspace.threads.count);
    for (uint32_t j = 0; j < elements.SpringCount(); ++j) {
        elements.springs[j].jacobianA = Block3();
        elements.springs[j].jacobianB = Block3();
    }
    const int64_t triangles =
        std::min<int64_t>(activeTriangleCount, static_cast<int64_t>(elements.triangleRecords.size()));
    const int64_t springTotal = elements.SpringCount();

    SolverTeam& team = LoopTeam();
    // Four phases of one run, none behind a barrier, each part on whichever thread takes it. The
    // per-thread arrays belong to slots: slot k sums every threads-th triangle from k, as thread k
    // of a run did, so the sums do not depend on which thread takes which part.
    const int threads = std::max(threadTotal, 1);
    // Made on the first step of this kind (and again when the cloth grew): a force per vertex and
    // two blocks per spring for each slot.
    SolverThreadScratch& scratch = workspace.threads;
    // The slot arrays are sized before the team starts, because resizing a vector while other
    // threads use it would invalidate their pointers. The outer lists only grow; slots beyond this
    // run's count are left out of the sums.
    if (scratch.forces.size() < static_cast<size_t>(threads)) {
        scratch.forces.resize(static_cast<size_t>(threads));
        scratch.blocksA.resize(static_cast<size_t>(threads));
        scratch.blocksB.resize(static_cast<size_t>(threads));
    }
    for (int t = 0; t < threads; ++t) {
        scratch.forces[static_cast<size_t>(t)].resize(static_cast<size_t>(n));
        scratch.blocksA[static_cast<size_t>(t)].resize(static_cast<size_t>(springTotal));
        scratch.blocksB[static_cast<size_t>(t)].resize(static_cast<size_t>(springTotal));
    }
    float totals[4] = {};
    // The phase count of 4 here and in PhaseClaims has to match the number of walk.Run calls
    // below.
    SolverPhases phases(totals, PhaseClaims(threads, 4), threads, 4);
    team.Run(threads, [&](int thread) {
        SolverPhaseWalk walk(phases, thread);
        // Each slot clears its own arrays; only the slots of this run are summed below.
        walk.Run(threads, nullptr, [&](int64_t slot) {
            std::vector<vec3>& ownForces = workspace.threads.forces[static_cast<size_t>(slot)];
            std::vector<Block3>& ownA = workspace.threads.blocksA[static_cast<size_t>(slot)];
            std::vector<Block3>& ownB = workspace.threads.blocksB[static_cast<size_t>(slot)];
            std::fill(ownForces.begin(), ownForces.end(), vec3());
            std::fill(ownA.begin(), ownA.end(), Block3());
            std::fill(ownB.begin(), ownB.end(), Block3());
            vec3* force = ownForces.data();
            Block3* blocksA = ownA.data();
            Block3* blocksB = ownB.data();
            // With 4 slots, slot 1 takes triangles 1, 5, 9 and so on. Neighbouring triangles share
            // vertices and springs, so each slot adds into its own arrays.
            for (int64_t i = slot; i < triangles; i += threads) {
                const DeforTarvicTriangle& tri = elements.triangleRecords[static_cast<size_t>(i)];
                const float area = tri.restArea;
                if (area < 1e-6f)
                    continue;
                const uint32_t* c = triangleIndices.data() + 3 * i;
                const vec3 p[3] = {previousPositions[c[0]], previousPositions[c[1]], previousPositions[c[2]]};
                const float fa = tri.restFrame[0], fb = tri.restFrame[1], fc = tri.restFrame[2], fe = tri.restFrame[3];
                const float K = static_cast<float>(tri.massFactor);
                const float diagonalRest =
                    std::sqrt(tri.shrinkageWeft * tri.shrinkageWeft + tri.shrinkageWarp * tri.shrinkageWarp);
                // Each row turns the corners into the deformed image of one rest direction: weft,
                // warp, their sum and their difference. For restFrame {1, 0, 0, 1} the rows are
                // (-1, 1, 0), (-1, 0, 1), (-2, 1, 1) and (0, 1, -1). Each row sums to zero, so
                // moving the whole triangle changes nothing and the corner forces cancel.
                const float weights[4][3] = {{-(fa + fb), fa, fb},
                                             {-(fc + fe), fc, fe},
                                             {-(fa + fc) - (fb + fe), fa + fc, fb + fe},
                                             {-(fa - fc) - (fb - fe), fa - fc, fb - fe}};
                const float stiffness[4] = {K * tri.stretchWeft, K * tri.stretchWarp, K * tri.shear, K * tri.shear};
                const float restLength[4] = {tri.shrinkageWeft, tri.shrinkageWarp, diagonalRest, diagonalRest};
                for (int j = 0; j < 4; ++j) {
                    const float* w = weights[j];
                    const vec3 u = p[0] * w[0] + p[1] * w[1] + p[2] * w[2];
                    const float l = Length(u);
                    if (l < 1e-6f)
                        continue;
                    vec3 d;
                    StepKernels::Direction(u, d);
                    const float k = stiffness[j], L = restLength[j];
                    const vec3 f = u * (-k * area * (1.0f - L / l));
                    for (int v = 0; v < 3; ++v)
                        force[c[v]] += f * w[v];
                    Block3 J;
                    if (l < L) {
                        AddOuter(J, d, 1.0f);
                    } else {
                        AddOuter(J, d, L / l);
                        StepKernels::AddIdentity(J, 1.0f - L / l);
                    }
                    Block3 damping;
                    AddOuter(damping, d, area * k * tri.internalDamping);
                    // Spreads the triangle's stiffness over its edges 0-1, 1-2 and 0-2. As the
                    // weights sum to zero, the edge terms at a corner add up to its own squared
                    // weight: (-2, 1, 1) gives 2, -1 and 2, and corner 1 gets 2 - 1 = 1. A
                    // negative edge term is therefore normal.
                    const float pairWeight[3] = {-(w[0] * w[1]), -(w[1] * w[2]), -(w[0] * w[2])};
                    for (int e = 0; e < 3; ++e) {
                        const uint32_t spring = tri.edgeSprings[e];
                        if (spring >= elements.SpringCount())
                            continue;
                        StepKernels::AddBlock(blocksA[spring], J, pairWeight[e] * scale * area * k);
                        StepKernels::AddBlock(blocksA[spring], damping, pairWeight[e] * dampingScale);
                        StepKernels::AddBlock(blocksB[spring], damping, pairWeight[e]);
                    }
                }
            }
            return 0.0f;
        });
        walk.Run(threads, nullptr, [&](int64_t share) {
            team.ForShare(static_cast<int>(share), springTotal, [&](int64_t j) {
                DeforTarvicSpring& spring = elements.springs[static_cast<size_t>(j)];
                // Reads the blocks of every slot, so the triangle phase must be complete for all
                // of them. Adding in slot order keeps the rounding the same from run to run.
                for (int t = 0; t < threads; ++t) {
                    StepKernels::AddBlock(spring.jacobianA,
                                          workspace.threads.blocksA[static_cast<size_t>(t)][static_cast<size_t>(j)]);
                    StepKernels::AddBlock(spring.jacobianB,
                                          workspace.threads.blocksB[static_cast<size_t>(t)][static_cast<size_t>(j)]);
                }
            });
            return 0.0f;
        });
        walk.Run(threads, nullptr, [&](int64_t slot) {
            vec3* force = workspace.threads.forces[static_cast<size_t>(slot)].data();
            // Needs the merged jacobianB of the phase before. Springs meet at vertices, so the
            // damping again goes into the slot's own force array.
            for (int64_t j = slot; j < springTotal; j += threads) {
                const DeforTarvicSpring& spring = elements.springs[static_cast<size_t>(j)];
                const vec3 g =
                    (state.previousDisplacement[spring.vertexA] - state.previousDisplacement[spring.vertexB]) /
                    (2.0f * h);
                const vec3 damping = -StepKernels::MultiplyBlock(spring.jacobianB, g);
                force[spring.vertexA] -= damping;
                force[spring.vertexB] += damping;
            }
            return 0.0f;
        });
        walk.Run(threads, nullptr, [&](int64_t share) {
            team.ForShare(static_cast<int>(share), n, [&](int64_t v) {
                vec3 sum;
                for (int t = 0; t < threads; ++t)
                    sum += workspace.threads.forces[static_cast<size_t>(t)][static_cast<size_t>(v)];
                // Scales the sum of the forces present on entry and those of all slots, once per
                // vertex.
                workspace.forces[static_cast<size_t>(v)] = (workspace.forces[static_cast<size_t>(v)] + sum) * scale;
            });
            return 0.0f;
        });
    });

    for (int64_t v = 0; v < n; ++v)
        workspace.preconditionerBlocks[static_cast<size_t>(v)] = workspace.diagonalBlocks[static_cast<size_t>(v)];
    for (uint32_t j = 0; j < elements.SpringCount(); ++j) {
        const DeforTarvicSpring& spring = elements.springs[j];
        StepKernels::AddBlock(workspace.preconditionerBlocks[spring.vertexA], spring.jacobianA);
        StepKernels::AddBlock(workspace.preconditionerBlocks[spring.vertexB], spring.jacobianA);
    }
    for (int64_t v = 0; v < n; ++v)
        workspace.preconditionerBlocks[static_cast<size_t>(v)] =
            StepKernels::InvertBlock(workspace.preconditionerBlocks[static_cast<size_t>(v)]);
}

} // namespace Velira
