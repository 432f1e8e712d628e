#include "ClothStepTestSupport.h"
#include "ReferenceScene.h"
#include "engine/solver/GroundTriangle.h"

#include <gtest/gtest.h>

using namespace Velira;
using namespace ClothStepTestSupport;

TEST(ClothStepTest, EmptySolverDoesNothingInAnyMode)
{
    for (int mode = 0; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        DeforTarvic cloth;
        cloth.state.maxSpeed = 7.0f;
        cloth.times.solveTime = 3.0;
        cloth.Step(static_cast<StepMode>(mode));
        EXPECT_EQ(cloth.state.maxSpeed, 7.0f);
        EXPECT_EQ(cloth.times.solveTime, 3.0);
    }
}

TEST(ClothStepTest, FoldingModeLeavesAClothAtRestWhereItIs)
{
    // Mode 0 has no gravity: with nothing stretched and nothing moving, nothing moves.
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(6, 6, 10.0f, 50.0f), 2);
    const std::vector<vec3> start = cloth->positions;
    for (int k = 0; k < 5; ++k) {
        cloth->parameters.timeStep = 0.01f;
        cloth->Step(StepMode::Folding);
    }
    for (uint32_t i = 0; i < cloth->vertexCount; ++i) {
        EXPECT_NEAR(Length(cloth->positions[i] - start[i]), 0.0f, 1e-4f);
    }
    EXPECT_EQ(cloth->previousPositions, cloth->positions);

    // Mode 2 lets it fall.
    cloth->parameters.timeStep = 0.01f;
    cloth->Step(StepMode::Draping);
    EXPECT_LT(cloth->positions[0].y, start[0].y);
    EXPECT_GT(cloth->state.maxSpeed, 0.0f);
}

TEST(ClothStepTest, GroundStillCatchesTheClothWithEveryClothFlagOff)
{
    GroundTriangle ground;
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(6, 6, 10.0f, 3.0f), 2, {&ground});
    cloth->parameters.proximityVertexTriangle = cloth->parameters.proximityEdgeEdge =
        cloth->parameters.intersectionResolution = false;
    cloth->parameters.selfCollisionTriangleVertex = cloth->parameters.selfCollisionEdgeEdge = false;
    for (int k = 0; k < 30; ++k) {
        cloth->parameters.timeStep = 0.01f;
        cloth->Step(StepMode::Draping);
    }
    for (uint32_t i = 0; i < cloth->vertexCount; ++i)
        EXPECT_GE(cloth->positions[i].y, 0.0f);
    const ConstraintCode code = cloth->state.constraintCodes[14];
    // Lying on the ground, sliding or stuck.
    EXPECT_TRUE(code == ConstraintCode::Contact || code == ConstraintCode::Stuck) << static_cast<int>(code);
}

TEST(ClothStepTest, ExtraPassKeepsTheStepsCodesAndForces)
{
    GroundTriangle ground;
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(6, 6, 10.0f, 1.0f), 2, {&ground});
    cloth->parameters.extraSolvePass = true;
    for (int k = 0; k < 10; ++k) {
        cloth->parameters.timeStep = 0.01f;
        cloth->Step(StepMode::Draping);
    }
    EXPECT_TRUE(AllFinite(cloth->positions));
    EXPECT_EQ(cloth->previousPositions, cloth->positions);
    for (uint32_t i = 0; i < cloth->vertexCount; ++i)
        EXPECT_GE(cloth->positions[i].y, -0.5f);
}

TEST(ClothStepTest, StepTimesItsPhasesAndTheirParts)
{
    // A drape over the ball: every part runs, and each lies within its phase.
    ReferenceScene::Scene scene(16, 2);
    for (int k = 0; k < 3; ++k)
        scene.Step();
    const SolverStepTimes& t = scene.cloth.times;
    const struct
    {
        const char* name;
        double part;
        double phase;
    } parts[] = {
        {"contact search", t.proximitySearchTime, t.proximityTime},
        {"system matrix", t.matrixTime, t.assemblyTime},
        {"conjugate gradients", t.cgTotalTime, t.solveTime},
        {"self-collision search", t.selfSearchTime, t.finishTime},
    };
    for (const auto& p : parts) {
        SCOPED_TRACE(p.name);
        EXPECT_GT(p.part, 0.0);
        EXPECT_LE(p.part, p.phase);
    }
}

// The assembly takes the seam and elastic springs on alone. A spring whose owner makes it one of
// them between two steps (as an edit of a line's elasticity does) is taken on as such from the
// next step on: its ends come closer than the plain cloth's.
TEST(ClothStepTest, SpringMadeSeamOrElasticBetweenStepsPullsFromTheNextStep)
{
    struct Change
    {
        const char* name;
        void (*apply)(DeforTarvicSpring&);
    };
    const Change changes[] = {
        {"elastic", [](DeforTarvicSpring& s) { s.elastic = true; }},
        {"seam",
         [](DeforTarvicSpring& s) {
             s.type = SpringKind::Seam;
             s.restLength *= 0.5f;
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        auto plain = MakeCloth(SolverTestGeometry::GridCloth(6, 6, 10.0f, 50.0f), 2);
        auto changed = MakeCloth(SolverTestGeometry::GridCloth(6, 6, 10.0f, 50.0f), 2);
        const auto step = [&] {
            for (DeforTarvic* cloth : {plain.get(), changed.get()}) {
                cloth->parameters.timeStep = 0.01f;
                cloth->Step(StepMode::Draping);
            }
        };
        step();
        ASSERT_EQ(plain->positions, changed->positions);
        DeforTarvicSpring& spring = changed->elements.springs[0];
        change.apply(spring);
        step();
        const uint32_t a = spring.vertexA;
        const uint32_t b = spring.vertexB;
        const float plainLength = Length(plain->positions[a] - plain->positions[b]);
        EXPECT_LT(Length(changed->positions[a] - changed->positions[b]), plainLength - 0.01f);
    }
}
