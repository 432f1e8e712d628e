#include "ClothStepTestSupport.h"
#include "ReferenceScene.h"
#include "engine/solver/GroundTriangle.h"

#include <gtest/gtest.h>

#include <functional>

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

// The speed a step reports is how far the cloth moved in it, which the velocities the step leaves
// do not tell: a cloth placed within its thickness of the ground is lifted out with no velocity, a
// layer thrown down onto a held one is stopped on it with some of its velocity left, and a cloth
// with a vertex placed far out leaves its first step (the second-order update, the edge guard) with
// velocities half as large again as the motion.
TEST(ClothStepTest, TheSpeedAStepReportsIsHowFarTheClothMovedInIt)
{
    GroundTriangle ground;
    const auto onGround = [&] { return MakeCloth(SolverTestGeometry::GridCloth(6, 6, 10.0f, 0.5f), 2, {&ground}); };
    const auto layers = [] {
        SolverTestGeometry::TriangleSoup soup = SolverTestGeometry::GridCloth(6, 6, 10.0f, 0.0f);
        SolverTestGeometry::Append(soup, SolverTestGeometry::GridCloth(4, 4, 10.0f, 3.0f, 5.0f, 5.0f));
        auto cloth = MakeCloth(soup, 2);
        for (uint32_t i = 0; i < 36; ++i)
            cloth->state.constraintCodes[i] = ConstraintCode::Fixed;
        for (uint32_t i = 36; i < cloth->vertexCount; ++i)
            cloth->velocities[i] = vec3(0.0f, -600.0f, 0.0f);
        return cloth;
    };
    const auto thrown = [] {
        auto cloth = MakeCloth(SolverTestGeometry::GridCloth(6, 6, 10.0f, 50.0f), 2);
        cloth->positions[14] = cloth->previousPositions[14] = vec3(20.0f, 400.0f, 20.0f);
        return cloth;
    };
    const struct
    {
        const char* name;
        int steps;
        std::function<std::unique_ptr<DeforTarvic>()> make;
    } scenes[] = {{"lying on the ground", 30, onGround},
                  {"thrown onto a held layer", 1, layers},
                  {"a vertex placed far out", 1, thrown}};
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.name);
        auto cloth = scene.make();
        for (int k = 0; k < scene.steps; ++k) {
            const std::vector<vec3> before = cloth->positions;
            cloth->parameters.timeStep = 0.01f;
            cloth->Step(StepMode::Draping);
            float moved = 0.0f;
            for (uint32_t i = 0; i < cloth->vertexCount; ++i)
                moved = std::max(moved, Length(cloth->positions[i] - before[i]));
            const float speed = moved / 0.01f;
            EXPECT_NEAR(cloth->state.maxSpeed, speed, 1e-3f * speed + 1e-3f) << "step " << k;
            if (std::abs(cloth->state.maxSpeed - speed) > 1e-3f * speed + 1e-3f)
                break;
        }
    }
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
