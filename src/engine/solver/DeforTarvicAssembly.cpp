#include "engine/solver/DeforTarvic.h"

#include "engine/core/math/Matrix.h"

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Velira {

namespace AssemblyDetail {

constexpr float kTwoThirds = 0.6666666f;
constexpr float kFourNinths = 0.4444444f;
constexpr float kTackPairStiffness = 500000.0f;
constexpr float kPi = 3.14159265358979f;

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

} // namespace AssemblyDetail

void DeforTarvic::AssembleSystem(bool isotropic, bool withBending)
{
    namespace D = AssemblyDetail;
    const uint32_t n = vertexCount;
    if (n == 0 || forces.size() < n || diagonalBlocks.size() < n || previousDisplacement.size() < n ||
        preconditionerBlocks.size() < n || adjacencyTemplate.size() < n || springs.size() < springCount ||
        threadArrayCount <= 0 || threadForces.size() < static_cast<size_t>(threadArrayCount))
        return;

    const float h = timeStep;
    const float hh = h * h;
    const float implicitScale = D::kFourNinths * hh;
    const vec3* x = previousPositions.data();
    vec3* F = forces.data();

    // 1. Seam and elastic springs, on this thread.
    for (uint32_t s = 0; s < springCount; ++s) {
        springs[s].jacobianA = Block3();
        springs[s].jacobianB = Block3();
    }
    for (uint32_t s = 0; s < springCount; ++s) {
        DeforTarvicSpring& spring = springs[s];
        const bool seam = spring.type == SpringKind::Seam || spring.type == SpringKind::SecondSeam;
        const bool elastic = spring.elastic || spring.elasticAlt;
        if (!seam && !elastic)
            continue;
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
                const DeforTarvicTriangle& ta = triangleRecords[vertexInfo[a].triangles[0]];
                const DeforTarvicTriangle& tb = triangleRecords[vertexInfo[b].triangles[0]];
                k = 2.5f * (static_cast<float>(ta.massFactor) * ta.stretchWeft +
                            static_cast<float>(tb.massFactor) * tb.stretchWeft);
                stretch = std::clamp(l - L, -20.0f, 20.0f);
            } else {
                stretch = l - L;
            }
        }
        float restOverLength = l > 0.0f ? L / l : 0.0f;
        bool compressed = stretch < 0.0f;
        bool side = false;
        vec3 reference;
        if (layerBasedCollision && spring.type == SpringKind::SecondSeam &&
            VertexVertexLayerRule(a, b, side, reference)) {
            const float along = Dot(d, reference);
            if ((side && along > 0.0f) || (!side && along < 0.0f)) {
                // The two seam ends lie on the wrong sides of each other: pull them together.
                stretch = 0.3f * (vertexInfo[a].thickness + vertexInfo[b].thickness);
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

    // 2. The tack pair springs start from zero every step.
    const uint32_t baseCount = std::min<uint32_t>(baseDynamicSpringCount, static_cast<uint32_t>(dynamicSprings.size()));
    for (uint32_t i = 0; i < baseCount; ++i) {
        dynamicSprings[i].jacobianA = Block3();
        dynamicSprings[i].jacobianB = Block3();
    }

    // 3. Cloth-to-cloth tacks, on this thread.
    for (const TackSpring& tack : tackSprings) {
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
        const float gap = triangleInfo[tack.first.triangle].thickness + triangleInfo[tack.second.triangle].thickness +
                          tack.restLength;
        const float stretch = std::clamp(l - gap, -20.0f, 20.0f);
        const vec3 d = D::UnitOr(e, l);
        for (int k = 0; k < 3; ++k) {
            for (int m = 0; m < 3; ++m) {
                const int32_t index = tack.springIndices[k][m];
                if (index < 0 || static_cast<uint32_t>(index) >= dynamicSprings.size())
                    continue;
                const float C = wa[k] * wb[m] * D::kTackPairStiffness;
                F[ca[k]] -= d * (C * stretch);
                F[cb[m]] += d * (C * stretch);
                AddAnisotropicBlock(dynamicSprings[static_cast<size_t>(index)].jacobianA, d, implicitScale * C,
                                    0.2f * implicitScale * C);
            }
        }
    }

    // 4. Contact springs of the last step are dropped; this step's are added in 5f.
    dynamicSpringCount = baseDynamicSpringCount;

    if (workingDiagonal.size() != n)
        workingDiagonal.resize(n);

    const int threadArrays = threadArrayCount;
    const auto activeVertices =
        static_cast<int64_t>(std::min<uint32_t>(static_cast<uint32_t>(std::max(activeVertexCount, 0)), n));
    const auto activeTriangles = static_cast<int64_t>(std::min<size_t>(
        static_cast<size_t>(std::max(activeTriangleCount, 0)), std::min(triangleRecords.size(), triangleInfo.size())));
    const auto wingTotal =
        static_cast<int64_t>(withBending ? std::min<size_t>(bendingWingCount, bendingWings.size()) : 0);
    const auto springTotal = static_cast<int64_t>(springCount);
    const float history = 1.0f / (2.0f * h);

    // 5. Per-thread accumulation and the reductions.
#pragma omp parallel num_threads(threadArrays)
    {
        const int thread = omp_get_thread_num();
        const int threads = omp_get_num_threads();
        // a. Every array is cleared, also those of threads the run time did not start.
        for (int t = thread; t < threadArrays; t += threads) {
            std::fill(threadForces[t].begin(), threadForces[t].end(), vec3());
            std::fill(threadBlocksA[t].begin(), threadBlocksA[t].end(), Block3());
            std::fill(threadBlocksB[t].begin(), threadBlocksB[t].end(), Block3());
        }
#pragma omp barrier
        vec3* myForces = threadForces[thread].data();
        Block3* myA = threadBlocksA[thread].data();
        Block3* myB = threadBlocksB[thread].data();

        // b. Four virtual springs per triangle: weft, warp and the two diagonals.
#pragma omp for schedule(static)
        for (int64_t ti = 0; ti < activeTriangles; ++ti) {
            const DeforTarvicTriangle& tri = triangleRecords[ti];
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
                    myForces[c[i]] -= u * (k * A * (1.0f - ratio) * vs.w[i]);
                const vec3 d = D::UnitOr(u, l);
                const Block3 J = D::SpringJacobian(d, ratio, l < vs.L, isotropic);
                const float pairWeights[3] = {-(vs.w[0] * vs.w[1]), -(vs.w[1] * vs.w[2]), -(vs.w[0] * vs.w[2])};
                for (int e = 0; e < 3; ++e) {
                    const uint32_t s = tri.edgeSprings[e];
                    if (s >= springCount)
                        continue;
                    const float wgt = pairWeights[e];
                    D::AddScaled(myA[s], J, wgt * implicitScale * A * k, d,
                                 wgt * D::kTwoThirds * h * A * k * tri.internalDamping);
                    D::AddScaled(myB[s], J, wgt * implicitScale * A * k, d, 0.0f);
                }
            }
        }

        // c. Bending wings.
#pragma omp for schedule(static)
        for (int64_t wi = 0; wi < wingTotal; ++wi) {
            const BendingWing& wing = bendingWings[wi];
            const DeforTarvicTriangle& ta = triangleRecords[wing.triangleA];
            const DeforTarvicTriangle& tb = triangleRecords[wing.triangleB];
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
            myForces[wing.tipA] += nA * (Fm * w[0]);
            myForces[wing.tipB] += nB * (Fm * w[1]);
            myForces[wing.hingeA] += (nA * w[2] + nB * w[3]) * Fm;
            myForces[wing.hingeB] += (nA * w[4] + nB * w[5]) * Fm;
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
                const uint32_t s = wing.edgeSprings[part.slot];
                if (s >= springCount)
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

        // d. Every spring's blocks from all threads, in thread order.
#pragma omp for schedule(static)
        for (int64_t s = 0; s < springTotal; ++s) {
            DeforTarvicSpring& spring = springs[s];
            for (int t = 0; t < threadArrays; ++t) {
                D::AddBlock(spring.jacobianA, threadBlocksA[t][s]);
                D::AddBlock(spring.jacobianB, threadBlocksB[t][s]);
            }
        }

        // e. The damping forces' history term of the BDF-2 scheme.
#pragma omp for schedule(static)
        for (int64_t s = 0; s < springTotal; ++s) {
            const DeforTarvicSpring& spring = springs[s];
            const vec3 damping = -D::Multiply(spring.jacobianB, previousDisplacement[spring.vertexA] -
                                                                    previousDisplacement[spring.vertexB]) *
                                 history;
            myForces[spring.vertexA] -= damping;
            myForces[spring.vertexB] += damping;
        }

        // f. Contact and intersection springs may be appended: one thread.
#pragma omp single
        {
            if (proximityVertexTriangle || proximityEdgeEdge)
                AddRepulsionForces();
            if (intersectionResolution)
                AddIntersectionForces(IntersectionPush::Force);
            blockCount = staticBlockCount;
            rowAdjacency.resize(n);
        }

        // g. The right-hand side: all forces, scaled by (4/9) h^2.
#pragma omp for schedule(static)
        for (int64_t v = 0; v < activeVertices; ++v) {
            vec3 sum = F[v];
            for (int t = 0; t < threadArrays; ++t)
                sum += threadForces[t][v];
            F[v] = sum * implicitScale;
        }

        // h. The static sparsity pattern.
#pragma omp for schedule(static)
        for (int64_t v = 0; v < static_cast<int64_t>(n); ++v)
            rowAdjacency[v] = adjacencyTemplate[v];

            // i. The dynamic springs of this step join it.
#pragma omp single
        {
            for (uint32_t i = 0; i < dynamicSpringCount; ++i) {
                const DeforTarvicSpring& spring = dynamicSprings[i];
                if (spring.vertexA == spring.vertexB)
                    continue;
                const uint64_t index = static_cast<uint64_t>(springCount) + i;
                rowAdjacency[spring.vertexA].push_back((static_cast<uint64_t>(spring.vertexB) << 32) | index);
                rowAdjacency[spring.vertexB].push_back((static_cast<uint64_t>(spring.vertexA) << 32) | index);
                blockCount += 2;
            }
        }
    }

    // 6. Rows, columns and the block slots of every spring.
    BuildMatrixStructure();

    // 7. Diagonal and off-diagonal blocks.
    for (int64_t v = 0; v < static_cast<int64_t>(n); ++v)
        workingDiagonal[v] = v < activeVertices ? diagonalBlocks[v] : Block3();
    Block3* blocks = systemMatrix.blocks.data();
    auto scatter = [&](const DeforTarvicSpring& spring) {
        if (spring.vertexA == spring.vertexB)
            return;
        D::AddBlock(workingDiagonal[spring.vertexA], spring.jacobianA);
        D::SubtractBlock(blocks[spring.blockAB], spring.jacobianA);
        D::AddBlock(workingDiagonal[spring.vertexB], spring.jacobianA);
        D::SubtractBlock(blocks[spring.blockBA], spring.jacobianA);
    };
    for (uint32_t s = 0; s < springCount; ++s)
        scatter(springs[s]);
    for (uint32_t i = 0; i < dynamicSpringCount; ++i)
        scatter(dynamicSprings[i]);

        // 8. Diagonal blocks into the matrix and their inverses for the preconditioner.
#pragma omp parallel for schedule(static) num_threads(threadArrays)
    for (int64_t v = 0; v < activeVertices; ++v) {
        const Block3& diagonal = workingDiagonal[v];
        blocks[systemMatrix.rowStarts[v]] = diagonal;
        Matrix3 m;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                m(r, c) = diagonal(r, c);
        }
        const Matrix3 inverse = Matrix3Inverse(m);
        Block3& out = preconditionerBlocks[v];
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                out(r, c) = inverse(r, c);
        }
    }
}

void DeforTarvic::BuildMatrixStructure()
{
    const auto rows = static_cast<uint32_t>(rowAdjacency.size());
    systemMatrix.Resize(rows, blockCount);
    if (rows == 0)
        return;
    uint32_t start = 0;
    for (uint32_t v = 0; v < rows; ++v) {
        systemMatrix.rowStarts[v] = start;
        start += static_cast<uint32_t>(rowAdjacency[v].size());
    }
    const int threads = std::max(threadArrayCount, 1);
#pragma omp parallel for schedule(dynamic, 1) num_threads(threads)
    for (int64_t row = 0; row < static_cast<int64_t>(rows); ++row) {
        const auto v = static_cast<uint32_t>(row);
        const std::vector<uint64_t>& entries = rowAdjacency[v];
        const uint32_t rowStart = systemMatrix.rowStarts[v];
        for (size_t k = 0; k < entries.size(); ++k) {
            const auto column = static_cast<uint32_t>(entries[k] >> 32);
            const auto index = static_cast<uint32_t>(entries[k] & 0xffffffffu);
            const auto slot = static_cast<uint32_t>(rowStart + k);
            if (slot >= systemMatrix.blockCount)
                continue;
            systemMatrix.columns[slot] = column;
            if (column == v)
                continue;
            DeforTarvicSpring* spring = nullptr;
            if (index < springCount)
                spring = &springs[index];
            else if (index - springCount < dynamicSprings.size())
                spring = &dynamicSprings[index - springCount];
            if (spring != nullptr && spring->vertexA == v && spring->vertexB == column) {
                spring->blockAB = slot;
            } else if (spring != nullptr && spring->vertexB == v && spring->vertexA == column) {
                spring->blockBA = slot;
            } else {
                std::printf("unexpected: %d %d %d %d %d  \n", static_cast<int>(v), static_cast<int>(column),
                            spring ? static_cast<int>(spring->vertexA) : -1,
                            spring ? static_cast<int>(spring->vertexB) : -1, activeVertexCount);
            }
        }
    }
    systemMatrix.rowStarts[rows] = blockCount;
    std::fill(systemMatrix.blocks.begin(), systemMatrix.blocks.end(), Block3());
}

} // namespace Velira
