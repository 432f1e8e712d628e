#include "engine/solver/DeforTarvic.h"

#include "SolverTestGeometry.h"
#include "support/SolverSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace Velira;

namespace SolverAssemblyTestDetail {

// A solver over the soup, its own shape as rest shape, with the given set-up extras.
std::unique_ptr<DeforTarvic> AssemblySolver(const SolverTestGeometry::TriangleSoup& soup, int threads,
                                            DeforTarvicSetupInput input = {})
{
    input.threadCount = threads;
    return VeliraTest::SetUpSolver(soup, std::move(input));
}

bool NearVec(const vec3& a, const vec3& b, float tolerance)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

// A cloth whose start-of-step positions are stretched and wrinkled, so that every kind of
// force and block is non-zero.
void Deform(DeforTarvic& solver)
{
    for (uint32_t i = 0; i < solver.vertexCount; ++i) {
        vec3& p = solver.previousPositions[i];
        p.x *= 1.07f;
        p.y += 0.8f * std::sin(0.3f * p.x) * std::cos(0.2f * p.z);
        solver.state.previousDisplacement[i] = vec3(0.01f * static_cast<float>(i % 5), -0.02f, 0.0f);
    }
    solver.positions = solver.previousPositions;
    solver.ComputeNormals();
}

} // namespace SolverAssemblyTestDetail

using SolverAssemblyTestDetail::AssemblySolver;
using SolverAssemblyTestDetail::NearVec;

TEST(VertexForcesTest, RestingVertexWithoutGravityFeelsNothingAndKeepsItsMassBlock)
{
    auto solver = AssemblySolver(SolverTestGeometry::GridCloth(3, 3, 10.0f, 0.0f), 2);
    solver->AssembleVertexForces(false);
    for (uint32_t v = 0; v < solver->vertexCount; ++v) {
        EXPECT_EQ(solver->workspace.forces[v], vec3()) << v;
        const float m = solver->state.vertexMasses[v];
        const Block3& b = solver->workspace.diagonalBlocks[v];
        // The air-damping part lies along the normal (0, 1, 0).
        const float along = 0.6666666f * solver->parameters.timeStep * m * solver->parameters.airDamping;
        EXPECT_FLOAT_EQ(b(0, 0), m);
        EXPECT_FLOAT_EQ(b(1, 1), m + along);
        EXPECT_FLOAT_EQ(b(2, 2), m);
        EXPECT_EQ(b(0, 1), 0.0f);
    }
    solver->AssembleVertexForces(true);
    EXPECT_TRUE(
        NearVec(solver->workspace.forces[4], solver->parameters.gravity * solver->state.vertexMasses[4], 1e-6f));
}

TEST(VertexForcesTest, AirDampsOnlyMotionAlongTheNormal)
{
    auto solver = AssemblySolver(SolverTestGeometry::GridCloth(3, 3, 10.0f, 0.0f), 2);
    // Previous velocity 4 v cancels the inertial term, leaving the damping alone.
    const vec3 along(0.0f, 50.0f, 0.0f), across(30.0f, 0.0f, -40.0f);
    solver->velocities[4] = along;
    solver->state.previousVelocities[4] = along * 4.0f;
    solver->velocities[5] = across;
    solver->state.previousVelocities[5] = across * 4.0f;
    solver->AssembleVertexForces(false);
    const float m = solver->state.vertexMasses[4];
    EXPECT_NEAR(solver->workspace.forces[4].y, -m * solver->parameters.airDamping * 50.0f, 1e-5f);
    EXPECT_TRUE(NearVec(solver->workspace.forces[5], vec3(), 1e-6f));
}

TEST(VertexForcesTest, WindActsAlongTheNormalAndDecaysWithTheCosineToTheSource)
{
    auto solver = AssemblySolver(SolverTestGeometry::GridCloth(3, 3, 10.0f, 0.0f), 2);
    solver->parameters.wind.active = true;
    solver->parameters.wind.planar = true;
    solver->parameters.wind.position = vec3(0, -100, 0);
    solver->parameters.wind.currentDirection = vec3(0, 1, 0);
    solver->parameters.wind.currentStrength = 1000.0f;
    struct Case
    {
        float decay;
        float expected0, expected8; // normal force on vertices 0 (0, 0, 0) and 8 (20, 0, 20)
    };
    // Vertex 0 lies straight above the source (cosine 1), vertex 8 at cosine 100 / |(20, 100, 20)|.
    const float cos8 = 100.0f / std::sqrt(20.0f * 20.0f + 100.0f * 100.0f + 20.0f * 20.0f);
    const Case cases[] = {{0.0f, 1000.0f, 1000.0f}, {1000.0f, 500.0f, 1000.0f / (cos8 + 1.0f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decay);
        solver->parameters.wind.decay = c.decay;
        solver->AssembleVertexForces(false);
        EXPECT_NEAR(solver->workspace.forces[0].y, c.expected0, 1e-2f);
        EXPECT_NEAR(solver->workspace.forces[8].y, c.expected8, 1e-2f);
        EXPECT_FLOAT_EQ(solver->workspace.forces[8].x, 0.0f);
    }
}

TEST(VertexForcesTest, PressureGoesFullyToEveryCornerAndTacksPullTheirVertex)
{
    Mesh body;
    body.InitFromVectors({{-100, -50, -100}, {-100, -50, 100}, {100, -50, -100}}, {0, 1, 2});
    DeforTarvicSetupInput input;
    input.colliders = {&body};
    SolidTackSpring tack;
    tack.clothEnd = PointOnTriangle(0, 1.0f, 0.0f, 0.0f); // triangle 0 = (0, 3, 1): vertex 0
    tack.solidEnd.collider = 0;
    tack.solidEnd.triangle = 0;
    // (-100, -50, 0), lifted along the face normal by the cloth thickness.
    tack.solidEnd.weights[0] = 0.5f;
    tack.solidEnd.weights[1] = 0.5f;
    tack.solidEnd.weights[2] = 0.0f;
    input.solidTackSprings.push_back(tack);
    auto solver = AssemblySolver(SolverTestGeometry::GridCloth(3, 3, 10.0f, 0.0f), 2, input);

    vec3 target;
    body.PointOnSurface(target, 0, tack.solidEnd.weights, solver->triangleThickness[0]);
    const float distance = Length(target - solver->previousPositions[0]);
    solver->elements.solidTackSprings[0].restLength = distance - 1.0f; // stretched by exactly 1 mm
    const uint32_t t = 3;
    solver->elements.triangleRecords[t].pressure = 2.0f;
    solver->AssembleVertexForces(false);

    const vec3 push = solver->faceNormals[t] * (2.0f * solver->elements.triangleRecords[t].restArea);
    for (int k = 0; k < 3; ++k) {
        const uint32_t v = solver->triangleIndices[3 * t + k];
        if (v != 0) {
            EXPECT_TRUE(NearVec(solver->workspace.forces[v], push, 1e-4f)) << v;
        }
    }
    const vec3 u = (target - solver->previousPositions[0]) / distance;
    EXPECT_NEAR(Dot(solver->workspace.forces[0], u), 5000000.0f, 5.0f);
    // The tack stiffens the vertex's block along its direction.
    EXPECT_GT(solver->workspace.diagonalBlocks[0](0, 0), solver->workspace.diagonalBlocks[1](0, 0));
}

TEST(VertexForcesTest, VerticesBeyondTheClothAreNotVisited)
{
    DeforTarvicSetupInput input;
    input.activeVertexCount = 7;
    auto solver = AssemblySolver(SolverTestGeometry::GridCloth(3, 3, 10.0f, 0.0f), 2, input);
    solver->workspace.forces[8] = vec3(1, 2, 3);
    solver->AssembleVertexForces(true);
    EXPECT_EQ(solver->workspace.forces[8], vec3(1, 2, 3));
    EXPECT_NE(solver->workspace.forces[6], vec3());
}

TEST(SystemAssemblyTest, RestingClothGivesAConsistentSymmetricMatrix)
{
    auto solver = AssemblySolver(SolverTestGeometry::GridCloth(5, 5, 10.0f, 0.0f), 2);
    solver->AssembleVertexForces(false);
    solver->AssembleSystem(false, true);
    const BlockSparseMatrix& A = solver->workspace.systemMatrix;

    // Unstretched cloth at rest: no internal force.
    for (uint32_t v = 0; v < solver->vertexCount; ++v)
        EXPECT_TRUE(NearVec(solver->workspace.forces[v], vec3(), 1e-3f)) << v;
    EXPECT_EQ(solver->workspace.blockCount, solver->workspace.staticBlockCount);
    ASSERT_EQ(A.rowCount, solver->vertexCount);
    EXPECT_EQ(A.rowStarts[A.rowCount], A.blockCount);
    for (uint32_t v = 0; v < A.rowCount; ++v)
        EXPECT_EQ(A.columns[A.rowStarts[v]], v) << v;
    for (const DeforTarvicSpring& s : solver->elements.springs) {
        ASSERT_EQ(A.columns[s.blockAB], s.vertexB);
        ASSERT_EQ(A.columns[s.blockBA], s.vertexA);
        EXPECT_GE(s.blockAB, A.rowStarts[s.vertexA]);
        EXPECT_LT(s.blockAB, A.rowStarts[s.vertexA + 1]);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                EXPECT_FLOAT_EQ(A.Entry(s.blockAB)(r, c), A.Entry(s.blockBA)(c, r));
        }
    }
    // Every row sums to the mass block: springs only couple vertices.
    for (uint32_t v = 0; v < A.rowCount; ++v) {
        Block3 sum;
        for (uint32_t k = A.rowStarts[v]; k < A.rowStarts[v + 1]; ++k) {
            for (int e = 0; e < 9; ++e)
                sum.m[e] += A.Entry(k).m[e];
        }
        for (int e = 0; e < 9; ++e)
            EXPECT_NEAR(sum.m[e], solver->workspace.diagonalBlocks[v].m[e],
                        1e-4f * (1.0f + std::fabs(A.Entry(A.rowStarts[v]).m[e])));
        // The preconditioner inverts the diagonal block.
        const Block3& D = A.Entry(A.rowStarts[v]);
        const Block3& P = solver->workspace.preconditionerBlocks[v];
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                float dot = 0.0f;
                for (int k = 0; k < 3; ++k)
                    dot += D(r, k) * P(k, c);
                EXPECT_NEAR(dot, r == c ? 1.0f : 0.0f, 1e-3f);
            }
        }
    }
}

TEST(SystemAssemblyTest, ResultDoesNotDependOnTheThreadCount)
{
    // The assembly sums over fixed lanes in lane order: not a bit may change with the threads.
    const auto soup = SolverTestGeometry::GridCloth(9, 9, 10.0f, 0.0f);
    std::unique_ptr<DeforTarvic> runs[2] = {AssemblySolver(soup, 1), AssemblySolver(soup, 4)};
    for (auto& solver : runs) {
        SolverAssemblyTestDetail::Deform(*solver);
        solver->AssembleVertexForces(true);
        solver->AssembleSystem(false, true);
    }
    const DeforTarvic& one = *runs[0];
    const DeforTarvic& four = *runs[1];
    ASSERT_EQ(one.workspace.systemMatrix.blockCount, four.workspace.systemMatrix.blockCount);
    EXPECT_EQ(one.workspace.systemMatrix.columns, four.workspace.systemMatrix.columns);
    float largest = 0.0f;
    for (uint32_t v = 0; v < one.vertexCount; ++v) {
        largest = std::max(largest, Length(one.workspace.forces[v]));
        EXPECT_EQ(one.workspace.forces[v], four.workspace.forces[v]) << v;
    }
    EXPECT_GT(largest, 1e-3f);
    for (uint32_t k = 0; k < one.workspace.systemMatrix.blockCount; ++k) {
        for (int e = 0; e < 9; ++e)
            EXPECT_EQ(one.workspace.systemMatrix.Entry(k).m[e], four.workspace.systemMatrix.Entry(k).m[e]) << k;
    }
}

// Rows laid out from a template older than the springs: the entries of a spring moved to other
// vertices since join nothing. Each such entry is told on the standard output in row order, once
// per assembly, with the row, the column, the spring's ends and the active vertex count, and
// reads the zero block; with any thread count the same lines, and none while the rows agree.
TEST(SystemAssemblyTest, AnEntryWhoseSpringJoinsOtherVerticesIsToldOncePerAssembly)
{
    const auto soup = SolverTestGeometry::GridCloth(4, 4, 10.0f, 0.0f);
    const auto assembled = [](DeforTarvic& solver) {
        testing::internal::CaptureStdout();
        solver.AssembleVertexForces(false);
        solver.AssembleSystem(false, true);
        return testing::internal::GetCapturedStdout();
    };
    std::string told[2];
    const int threadCounts[2] = {1, 4};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(threadCounts[run]);
        auto solver = AssemblySolver(soup, threadCounts[run]);
        EXPECT_EQ(assembled(*solver), "") << "rows that agree with their springs";
        DeforTarvicSpring& moved = solver->elements.springs.front();
        const uint32_t a = moved.vertexA;
        const uint32_t b = moved.vertexB;
        // The spring's second end goes to the vertex opposite the first, which no spring of the
        // template joins it to; the rows are laid out again from the template as it was.
        const uint32_t far = solver->vertexCount - 1 - a;
        ASSERT_NE(far, b);
        moved.vertexB = far;
        solver->LayOutStaticRows();
        const auto line = [&](uint32_t row, uint32_t column) {
            return "unexpected: " + std::to_string(row) + " " + std::to_string(column) + " " + std::to_string(a) + " " +
                   std::to_string(far) + " " + std::to_string(solver->activeVertexCount) + "  \n";
        };
        const std::string expected = a < b ? line(a, b) + line(b, a) : line(b, a) + line(a, b);
        told[run] = assembled(*solver);
        EXPECT_EQ(told[run], expected);
        EXPECT_EQ(assembled(*solver), expected) << "told again by the next assembly, once";
        const BlockSparseMatrix& A = solver->workspace.systemMatrix;
        for (uint32_t k = A.rowStarts[a]; k < A.rowStarts[a + 1]; ++k)
            if (A.columns[k] == b) {
                EXPECT_TRUE(A.Entry(k).IsZero()) << "the entry reads the zero block";
            }
    }
    EXPECT_EQ(told[0], told[1]);
}

TEST(SystemAssemblyTest, ElasticSpringStretchIsCappedAtOneMillimetre)
{
    const auto soup = SolverTestGeometry::GridCloth(3, 3, 10.0f, 0.0f);
    auto plain = AssemblySolver(soup, 2);
    auto elastic = AssemblySolver(soup, 2);
    // Edge spring 0 joins two vertices 10 apart; its shortened rest length is 8, the stretch 2.
    DeforTarvicSpring& spring = elastic->elements.springs[0];
    spring.elastic = true;
    spring.elasticRatio = 0.8f;
    for (auto* s : {plain.get(), elastic.get()}) {
        s->AssembleVertexForces(false);
        s->AssembleSystem(false, true);
    }
    const uint32_t a = spring.vertexA, b = spring.vertexB;
    const vec3 d = (elastic->previousPositions[a] - elastic->previousPositions[b]) /
                   Length(elastic->previousPositions[a] - elastic->previousPositions[b]);
    const float h = elastic->parameters.timeStep;
    const vec3 expected = d * (-0.4444444f * h * h * spring.elasticStiffness * 1.0f);
    EXPECT_TRUE(NearVec(elastic->workspace.forces[a] - plain->workspace.forces[a], expected, 1e-2f * Length(expected)));
    EXPECT_TRUE(
        NearVec(elastic->workspace.forces[b] - plain->workspace.forces[b], -expected, 1e-2f * Length(expected)));
}

namespace SolverAssemblyTestDetail {

// Two triangles hinged on the edge {1, 2}, folded so that the sine of half the angle between
// their normals is about 0.95, with one bending element over them.
SolverTestGeometry::TriangleSoup FoldedHinge()
{
    const float angle = 2.0f * std::asin(0.95f); // between the normals
    SolverTestGeometry::TriangleSoup soup;
    soup.positions = {{0, 0, 0}, {0, 10, 0}, {-10, 5, 0}, {10.0f * std::cos(angle), 5, 10.0f * std::sin(angle)}};
    soup.indices = {0, 1, 2, 1, 0, 3};
    return soup;
}

} // namespace SolverAssemblyTestDetail

TEST(SystemAssemblyTest, BendingMeasuresFoldsAcrossTheFlatSeam)
{
    const auto soup = SolverAssemblyTestDetail::FoldedHinge();
    DeforTarvicSetupInput input;
    input.bendingWings.push_back(BendingWing::AcrossEdge(0, &soup.indices[0], 2, 1, &soup.indices[3], 3));

    auto bendingForce = [&](float restFold) {
        auto solver = AssemblySolver(soup, 2, input);
        solver->elements.bendingWings[0].restFold = restFold;
        const float fold = solver->CurrentFold(solver->elements.bendingWings[0]);
        std::vector<vec3> withBending, without;
        for (const bool bending : {true, false}) {
            solver->AssembleVertexForces(false);
            solver->AssembleSystem(false, bending);
            (bending ? withBending : without) = solver->workspace.forces;
        }
        return std::make_pair(fold, withBending[3] - without[3]);
    };
    const auto [fold, atRest] = bendingForce(0.0f);
    ASSERT_NEAR(std::fabs(fold), 0.95f, 1e-3f);
    const float sign = fold > 0.0f ? 1.0f : -1.0f;
    // At its rest fold the element pushes nothing.
    EXPECT_LT(Length(bendingForce(fold).second), 1e-6f * Length(atRest));
    // A rest fold just across the seam (-0.95 for 0.95) is 0.1 away, as far as a rest fold of
    // 0.85 on the same side, in the opposite direction.
    const vec3 across = bendingForce(-sign * 0.95f).second;
    const vec3 sameSide = bendingForce(sign * 0.85f).second;
    EXPECT_GT(Length(sameSide), 0.0f);
    EXPECT_TRUE(NearVec(across, -sameSide, 1e-2f * Length(sameSide)));
}
