#include "ClothStepTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;
using namespace ClothStepTestSupport;

namespace ClothRelaxationTestDetail {

// A cloth whose spring list is replaced by one spring of the given rest length between
// vertices 0 and 1, with unit masses.
std::unique_ptr<DeforTarvic> OneSpring(float restLength, SpringKind type = SpringKind::Edge)
{
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(2, 2, 10.0f, 0.0f), 1);
    DeforTarvicSpring spring;
    spring.type = type;
    spring.vertexA = 0;
    spring.vertexB = 1;
    spring.restLength = restLength;
    spring.stiffness = 1e5f;
    spring.damping = 1e-4f;
    cloth->elements.springs.assign(1, spring);
    std::fill(cloth->state.vertexMasses.begin(), cloth->state.vertexMasses.end(), 1.0f);
    return cloth;
}

} // namespace ClothRelaxationTestDetail

using namespace ClothRelaxationTestDetail;

TEST(ClothRelaxationTest, StrainLimitPullsOverStretchedSpringsBack)
{
    struct Case
    {
        const char* name;
        float restLength; // the spring is 10 long
        ConstraintCode codeB;
        float moveA; // along x, expected
        float moveB;
    };
    const float excess = 10.0f - 10.0f / 1.06f;
    const Case cases[] = {
        {"exactly at the limit", 10.0f / 1.05f, ConstraintCode::Free, 0.0f, 0.0f},
        {"beyond it, two free vertices share", 10.0f / 1.06f, ConstraintCode::Free, 0.5f * excess, -0.5f * excess},
        {"beyond it, a held end stays", 10.0f / 1.06f, ConstraintCode::Fixed, excess, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto cloth = OneSpring(c.restLength);
        cloth->state.constraintCodes[1] = c.codeB;
        const vec3 a = cloth->positions[0], b = cloth->positions[1];
        cloth->LimitStrain(1.05f);
        EXPECT_NEAR(cloth->positions[0].x - a.x, c.moveA, 1e-4f);
        EXPECT_NEAR(cloth->positions[1].x - b.x, c.moveB, 1e-4f);
        EXPECT_EQ(cloth->positions[0].y, a.y);
    }

    // Two held ends weigh the same and take half each.
    auto held = OneSpring(5.0f);
    held->state.constraintCodes[0] = ConstraintCode::Stuck;
    held->state.constraintCodes[1] = ConstraintCode::Fixed;
    held->LimitStrain(1.05f);
    EXPECT_NEAR(held->positions[0].x, 2.5f, 1e-4f);
    EXPECT_NEAR(held->positions[1].x, 7.5f, 1e-4f);

    // A vertex on a line across the spring cannot take any of it.
    auto line = OneSpring(5.0f);
    line->state.constraintCodes[1] = ConstraintCode::Line;
    line->state.contactNormals[1] = vec3(0.0f, 0.0f, 1.0f);
    line->LimitStrain(1.05f);
    EXPECT_NEAR(line->positions[0].x, 5.0f, 1e-4f);
    EXPECT_EQ(line->positions[1], vec3(10.0f, 0.0f, 0.0f));
}

TEST(ClothRelaxationTest, ExplicitModeMovesAHangingVertexStraightDown)
{
    // Vertex 2 hangs 10 below vertex 0, which is fixed; the rest of the cloth is fixed too.
    SolverTestGeometry::TriangleSoup soup;
    soup.positions = {{0, 0, 0}, {10, 0, 0}, {0, -10, 0}};
    soup.indices = {0, 1, 2};
    auto cloth = MakeCloth(soup, 2);
    DeforTarvicSpring spring;
    spring.vertexA = 0;
    spring.vertexB = 2;
    spring.restLength = 10.0f;
    cloth->elements.springs.assign(1, spring);
    cloth->state.constraintCodes[0] = ConstraintCode::Fixed;
    cloth->state.constraintCodes[1] = ConstraintCode::Fixed;
    cloth->parameters.timeStep = 1.0f / 30.0f;
    const std::vector<vec3> start = cloth->positions;

    cloth->Step(StepMode::Relaxation);

    EXPECT_EQ(cloth->positions[0], start[0]);
    EXPECT_EQ(cloth->positions[1], start[1]);
    EXPECT_LT(cloth->positions[2].y, start[2].y);
    EXPECT_EQ(cloth->positions[2].x, start[2].x);
    EXPECT_EQ(cloth->positions[2].z, start[2].z);
    for (uint32_t i = 0; i < 3; ++i) {
        const vec3 expected = (cloth->positions[i] - start[i]) * 150.0f;
        EXPECT_NEAR(cloth->velocities[i].y, expected.y, 1e-3f * (1.0f + std::abs(expected.y)));
    }
    EXPECT_EQ(cloth->previousPositions, cloth->positions);
}

TEST(ClothRelaxationTest, SpringOnlyImplicitStepRelaxesAStretchedCloth)
{
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(6, 6, 10.0f, 0.0f), 2);
    cloth->parameters.timeStep = 1.0f / 30.0f;
    cloth->parameters.cgIterationCount = 50;
    // Stretch the whole cloth by 10 % around vertex 0.
    for (uint32_t i = 0; i < cloth->vertexCount; ++i) {
        cloth->positions[i] *= 1.1f;
        cloth->previousPositions[i] = cloth->positions[i];
    }
    const float before = Length(cloth->positions[35] - cloth->positions[0]);
    cloth->workspace.dynamicSpringCount = cloth->workspace.baseDynamicSpringCount + 3;
    for (int k = 0; k < 20; ++k)
        cloth->Step(StepMode::SpringsOnly);
    EXPECT_EQ(cloth->workspace.dynamicSpringCount, 0u);
    EXPECT_TRUE(AllFinite(cloth->positions));
    const float after = Length(cloth->positions[35] - cloth->positions[0]);
    EXPECT_LT(after, before);
    EXPECT_GT(after, 0.8f * before);
    EXPECT_EQ(cloth->previousPositions, cloth->positions);
}

TEST(ClothRelaxationTest, CompressedSpringKeepsOnlyItsAxialStiffness)
{
    auto cloth = OneSpring(20.0f); // 10 long: compressed
    cloth->parameters.timeStep = 0.1f;
    cloth->elements.springs[0].damping = 0.0f;
    cloth->AssembleSpringSystem();
    const Block3& j = cloth->elements.springs[0].jacobianA;
    // The spring runs along x: only the (0, 0) entry is non-zero.
    EXPECT_GT(j.m[0], 0.0f);
    for (int k = 1; k < 9; ++k)
        EXPECT_EQ(j.m[k], 0.0f);
}

TEST(ClothRelaxationTest, TriangleOnlyStepPullsAStretchedClothTogether)
{
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(6, 6, 10.0f, 0.0f), 2);
    cloth->parameters.timeStep = 1.0f / 30.0f;
    for (uint32_t i = 0; i < cloth->vertexCount; ++i) {
        cloth->positions[i] *= 1.1f;
        cloth->previousPositions[i] = cloth->positions[i];
    }
    // One spring-only step leaves the matrix and mass blocks a later triangle-only step reuses.
    cloth->Step(StepMode::SpringsOnly);
    const float before = Length(cloth->positions[35] - cloth->positions[0]);
    for (int k = 0; k < 5; ++k)
        cloth->Step(StepMode::StretchOnly);
    EXPECT_TRUE(AllFinite(cloth->positions));
    EXPECT_LT(Length(cloth->positions[35] - cloth->positions[0]), before);
}

// The springs-only step relaxes the cloth's own springs: its matrix is laid out over the static
// springs alone, so contact springs left by an earlier step (whose contacts this step does not
// look for) neither enter the matrix nor change the result.
TEST(ClothRelaxationTest, SpringOnlyStepBuildsItsMatrixFromTheStaticSprings)
{
    std::unique_ptr<DeforTarvic> cloths[2];
    for (auto& cloth : cloths) {
        cloth = MakeCloth(SolverTestGeometry::GridCloth(6, 6, 10.0f, 0.0f), 2);
        cloth->parameters.timeStep = 1.0f / 30.0f;
        for (uint32_t i = 0; i < cloth->vertexCount; ++i) {
            cloth->positions[i] *= 1.1f;
            cloth->previousPositions[i] = cloth->positions[i];
        }
    }
    DeforTarvic& withContacts = *cloths[1];
    const uint32_t before = withContacts.workspace.dynamicSpringCount;
    withContacts.AddDynamicSpring(0, 35, 1e6f, vec3(1.0f, 0.0f, 0.0f), 1.0f, false, 0.0f);
    withContacts.AddDynamicSpring(5, 30, 1e6f, vec3(0.0f, 1.0f, 0.0f), 1.0f, true, 0.0f);
    ASSERT_EQ(withContacts.workspace.dynamicSpringCount, before + 2);
    for (auto& cloth : cloths) {
        cloth->Step(StepMode::SpringsOnly);
        EXPECT_EQ(cloth->workspace.dynamicSpringCount, 0u);
        EXPECT_EQ(cloth->workspace.systemMatrix.rowCount, cloth->vertexCount);
    }
    EXPECT_EQ(cloths[0]->workspace.systemMatrix.blocks.size(), withContacts.workspace.systemMatrix.blocks.size());
    EXPECT_EQ(cloths[0]->positions, withContacts.positions);
}
