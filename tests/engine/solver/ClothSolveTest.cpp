#include "ClothStepTestSupport.h"
#include "engine/solver/DeforTarvicStepKernels.h"

#include <gtest/gtest.h>

using namespace Velira;
using namespace ClothStepTestSupport;

namespace ClothSolveTestDetail {

// A 5 x 5 cloth whose middle vertex starts pulled out of the plane, with the spring-only system
// of one step assembled (matrix, right-hand side and preconditioner).
std::unique_ptr<DeforTarvic> StretchedSystem()
{
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(5, 5, 10.0f, 0.0f));
    cloth->parameters.timeStep = 1.0f / 30.0f;
    cloth->previousPositions[12] += vec3(3.0f, 4.0f, -2.0f);
    cloth->positions[12] = cloth->previousPositions[12];
    cloth->AssembleSpringSystem();
    return cloth;
}

// Row v of the assembled matrix times x, block by block.
vec3 MatrixRowTimes(const DeforTarvic& cloth, uint32_t v, const vec3* x)
{
    const BlockSparseMatrix& a = cloth.workspace.systemMatrix;
    vec3 sum;
    if (v >= a.rowCount || v + 1 >= a.rowStarts.size())
        return sum;
    for (uint32_t k = a.rowStarts[v]; k < a.rowStarts[v + 1]; ++k)
        sum += StepKernels::MultiplyBlock(a.blocks[a.entryBlocks[k]], x[a.columns[k]]);
    return sum;
}

// |S(b - A x)| over the vertices the solve may move.
float FilteredResidual(DeforTarvic& cloth)
{
    float sum = 0.0f;
    for (uint32_t v = 0; v < cloth.vertexCount; ++v) {
        const ConstraintCode code = cloth.state.constraintCodes[v];
        if (IsHeld(code))
            continue;
        vec3 r = cloth.workspace.forces[v] - MatrixRowTimes(cloth, v, cloth.workspace.stepDisplacement.data());
        const vec3 n = cloth.state.contactNormals[v];
        if (code == ConstraintCode::Contact)
            r = r - n * Dot(n, r);
        else if (code == ConstraintCode::Line)
            r = n * Dot(n, r);
        sum += LengthSquared(r);
    }
    return std::sqrt(sum);
}

} // namespace ClothSolveTestDetail

using namespace ClothSolveTestDetail;

TEST(ClothSolveTest, ConvergesWhileEveryVertexKeepsToItsConstraint)
{
    auto cloth = StretchedSystem();
    const vec3 up(0.0f, 1.0f, 0.0f);
    cloth->state.constraintCodes[0] = ConstraintCode::Fixed;
    cloth->state.constraintCodes[11] = ConstraintCode::Stuck;
    cloth->state.constraintCodes[13] = ConstraintCode::Line; // may only move along y
    cloth->state.contactNormals[13] = up;
    cloth->state.constraintCodes[7] = ConstraintCode::Contact; // may not move along y
    cloth->state.contactNormals[7] = up;
    const float before = FilteredResidual(*cloth);
    ASSERT_GT(before, 0.0f);

    cloth->SolveConjugateGradient(0, 1e-8f, SolveStop::AtResidual);

    EXPECT_LT(FilteredResidual(*cloth), 1e-3f * before);
    EXPECT_EQ(cloth->workspace.stepDisplacement[0], vec3());
    EXPECT_EQ(cloth->workspace.stepDisplacement[11], vec3());
    EXPECT_EQ(cloth->workspace.stepDisplacement[13].x, 0.0f);
    EXPECT_EQ(cloth->workspace.stepDisplacement[13].z, 0.0f);
    EXPECT_NE(cloth->workspace.stepDisplacement[13].y, 0.0f);
    EXPECT_EQ(cloth->workspace.stepDisplacement[7].y, 0.0f);
    EXPECT_GT(std::abs(cloth->workspace.stepDisplacement[7].x) + std::abs(cloth->workspace.stepDisplacement[7].z),
              0.0f);
    // The pulled vertex is drawn back toward the plane.
    EXPECT_LT(cloth->workspace.stepDisplacement[12].y, 0.0f);
}

TEST(ClothSolveTest, CountModeStopsAtItsLimitAndOtherCasesLeaveTheGuessAlone)
{
    struct Case
    {
        const char* name;
        int iterations;
        bool allHeld;
        bool moves;
    };
    const Case cases[] = {
        {"count mode with no iteration", 0, false, false},
        {"every vertex held", 50, true, false},
        {"one iteration", 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto cloth = StretchedSystem();
        if (c.allHeld)
            std::fill(cloth->state.constraintCodes.begin(), cloth->state.constraintCodes.end(), ConstraintCode::Fixed);
        const vec3 guess(0.5f, 0.0f, 0.0f);
        std::fill(cloth->workspace.stepDisplacement.begin(), cloth->workspace.stepDisplacement.end(), guess);
        cloth->SolveConjugateGradient(c.iterations, 0.0f, SolveStop::AfterIterations);
        EXPECT_EQ(cloth->workspace.stepDisplacement[12] != guess, c.moves);
        EXPECT_GE(cloth->times.cgTotalTime, cloth->times.cgFirstProductTime);
    }

    // A relative tolerance of 1 would be met at once; the residual mode still makes ten passes,
    // so it ends closer than a single pass does.
    auto single = StretchedSystem();
    single->SolveConjugateGradient(1, 0.0f, SolveStop::AfterIterations);
    auto ten = StretchedSystem();
    ten->SolveConjugateGradient(0, 1.0f, SolveStop::AtResidual);
    EXPECT_LT(FilteredResidual(*ten), FilteredResidual(*single));
}

TEST(ClothSolveTest, VelocitiesFollowTheSecondOrderFormula)
{
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(2, 2, 10.0f, 0.0f));
    cloth->parameters.timeStep = 0.1f;
    const vec3 dx(1.0f, -2.0f, 0.5f);
    std::fill(cloth->workspace.stepDisplacement.begin(), cloth->workspace.stepDisplacement.end(), dx);
    // From rest the velocity is 1.5 dx / h; repeating the last displacement gives dx / h.
    cloth->UpdatePositions();
    EXPECT_NEAR(cloth->velocities[0].y, 1.5f * dx.y / 0.1f, 1e-4f);
    EXPECT_EQ(cloth->positions[3], cloth->previousPositions[3] + dx);
    std::fill(cloth->state.previousDisplacement.begin(), cloth->state.previousDisplacement.end(), dx);
    cloth->UpdatePositions();
    EXPECT_NEAR(cloth->velocities[1].x, dx.x / 0.1f, 1e-4f);
}

TEST(ClothSolveTest, ContactForceDecidesBetweenSlidingStickingAndRelease)
{
    // With no spring blocks and a unit diagonal, the force the contact has to supply is the
    // right-hand side less the step's displacement, which slides only along the floor. The
    // vertex weighs 1 g: what it slid in the step weighs against the friction the normal load
    // could apply in it (0.04 x 10 = 0.4 here).
    struct Case
    {
        const char* name;
        ConstraintCode code;
        vec3 force;
        vec3 slide;
        ConstraintCode expected;
    };
    const Case cases[] = {
        {"sliding, pulled away", ConstraintCode::Contact, {0.0f, 5.0f, 0.0f}, {}, ConstraintCode::Free},
        {"sliding, pressed, light tangential load",
         ConstraintCode::Contact,
         {0.01f, -10.0f, 0.0f},
         {5.0f, 0.0f, 0.0f},
         ConstraintCode::Stuck},
        {"sliding on, heavy tangential load",
         ConstraintCode::Contact,
         {5.0f, -10.0f, 0.0f},
         {5.0f, 0.0f, 0.0f},
         ConstraintCode::Contact},
        {"come to rest, heavy load within static friction",
         ConstraintCode::Contact,
         {5.0f, -10.0f, 0.0f},
         {0.3f, 0.0f, 0.0f},
         ConstraintCode::Stuck},
        {"come to rest, load beyond static friction",
         ConstraintCode::Contact,
         {9.0f, -10.0f, 0.0f},
         {0.3f, 0.0f, 0.0f},
         ConstraintCode::Contact},
        {"sliding, no normal load", ConstraintCode::Contact, {0.5f, 0.0f, 0.0f}, {}, ConstraintCode::Contact},
        {"sticking, beyond static friction", ConstraintCode::Stuck, {9.0f, -10.0f, 0.0f}, {}, ConstraintCode::Contact},
        {"sticking, within static friction", ConstraintCode::Stuck, {7.0f, -10.0f, 0.0f}, {}, ConstraintCode::Stuck},
        {"fixed", ConstraintCode::Fixed, {0.0f, 50.0f, 0.0f}, {}, ConstraintCode::Fixed},
    };
    auto floor = FloorTriangle(0.0f);
    floor->staticFriction = 0.8f;
    floor->kineticFriction = 0.05f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto cloth = MakeCloth(SolverTestGeometry::GridCloth(3, 3, 10.0f, 0.0f));
        for (DeforTarvicSpring& spring : cloth->elements.springs)
            spring.jacobianA = Block3();
        cloth->workspace.dynamicSpringCount = 0;
        for (Block3& block : cloth->workspace.diagonalBlocks) {
            block = Block3();
            block.m[0] = block.m[4] = block.m[8] = 1.0f;
        }
        const uint32_t v = 4;
        cloth->state.constraintCodes[v] = c.code;
        cloth->state.vertexRecords[v].contactBody = floor.get();
        cloth->state.contactNormals[v] = vec3(0.0f, 1.0f, 0.0f);
        cloth->state.vertexMasses[v] = 1.0f;
        cloth->workspace.stepDisplacement[v] = c.slide;
        cloth->workspace.forces[v] = c.force;
        cloth->UpdateContactStates();
        EXPECT_EQ(cloth->state.constraintCodes[v], c.expected);
        EXPECT_EQ(cloth->state.vertexRecords[v].contactBody == nullptr, c.expected == ConstraintCode::Free);
    }

    // A sliding vertex without triangles cannot stick, and a triangle with a free corner is no
    // longer in contact.
    SolverTestGeometry::TriangleSoup soup = SolverTestGeometry::GridCloth(2, 2, 10.0f, 0.0f);
    soup.positions.push_back(vec3(50.0f, 0.0f, 0.0f));
    auto cloth = MakeCloth(soup);
    for (Block3& block : cloth->workspace.diagonalBlocks) {
        block = Block3();
        block.m[0] = block.m[4] = block.m[8] = 1.0f;
    }
    const uint32_t lonely = 4;
    cloth->state.constraintCodes[lonely] = ConstraintCode::Contact;
    cloth->state.vertexRecords[lonely].contactBody = floor.get();
    cloth->state.contactNormals[lonely] = vec3(0.0f, 1.0f, 0.0f);
    cloth->workspace.forces[lonely] = vec3(0.0f, -10.0f, 0.0f);
    // Triangle 0 is (0, 2, 1), triangle 1 is (1, 2, 3); corner 3 is free.
    for (uint32_t k = 0; k < 3; ++k) {
        cloth->state.constraintCodes[k] = ConstraintCode::Contact;
        cloth->state.vertexRecords[k].contactBody = floor.get();
        cloth->state.contactNormals[k] = vec3(0.0f, 1.0f, 0.0f);
        cloth->workspace.forces[k] = vec3(0.0f, -10.0f, 0.0f);
    }
    cloth->elements.triangleRecords[0].inContact = true;
    cloth->elements.triangleRecords[1].inContact = true;
    cloth->UpdateContactStates();
    EXPECT_EQ(cloth->state.constraintCodes[lonely], ConstraintCode::Contact);
    EXPECT_EQ(cloth->state.constraintCodes[0], ConstraintCode::Stuck);
    EXPECT_TRUE(cloth->elements.triangleRecords[0].inContact);
    EXPECT_FALSE(cloth->elements.triangleRecords[1].inContact);
}
