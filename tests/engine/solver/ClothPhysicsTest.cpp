// The solver held to physics: the time scale of its motion (free fall, oscillation periods), the
// direction of its bending force and the conservation of momentum under internal forces.

#include "ClothStepTestSupport.h"
#include "support/SolverSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Velira;
using namespace ClothStepTestSupport;

namespace ClothPhysicsTestDetail {

constexpr float kPi = 3.14159265f;
constexpr float kGravity = 9800.0f; // mm/s^2

// A cloth that meets nothing and loses nothing to the air: only gravity (when not switched off)
// and its own forces act on it.
std::unique_ptr<DeforTarvic> FreeCloth(const SolverTestGeometry::TriangleSoup& soup, bool gravity)
{
    auto cloth = MakeCloth(soup, 1);
    cloth->parameters.airDamping = 0.0f;
    if (!gravity)
        cloth->parameters.gravity = vec3();
    return cloth;
}

float MeanVelocityY(const DeforTarvic& cloth)
{
    float sum = 0.0f;
    for (uint32_t i = 0; i < cloth.vertexCount; ++i)
        sum += cloth.velocities[i].y;
    return sum / static_cast<float>(cloth.vertexCount);
}

vec3 Momentum(const DeforTarvic& cloth)
{
    vec3 sum;
    for (uint32_t i = 0; i < cloth.vertexCount; ++i)
        sum += cloth.velocities[i] * cloth.state.vertexMasses[i];
    return sum;
}

// Mean time between the upward zero crossings of a sampled signal, by linear interpolation;
// 0 when it crosses fewer than twice.
float MeanPeriod(const std::vector<float>& samples, float h)
{
    std::vector<float> crossings;
    for (size_t k = 1; k < samples.size(); ++k) {
        if (samples[k - 1] < 0.0f && samples[k] >= 0.0f)
            crossings.push_back(h * (static_cast<float>(k - 1) + samples[k - 1] / (samples[k - 1] - samples[k])));
    }
    if (crossings.size() < 2)
        return 0.0f;
    return (crossings.back() - crossings.front()) / static_cast<float>(crossings.size() - 1);
}

// Largest minus smallest height of the cloth's vertices.
float HeightSpread(const DeforTarvic& cloth)
{
    float low = cloth.positions[0].y, high = low;
    for (uint32_t i = 0; i < cloth.vertexCount; ++i) {
        low = std::min(low, cloth.positions[i].y);
        high = std::max(high, cloth.positions[i].y);
    }
    return high - low;
}

} // namespace ClothPhysicsTestDetail

using namespace ClothPhysicsTestDetail;

TEST(ClothPhysicsTest, AFreeClothFallsAtGravity)
{
    for (const float h : {1.0f / 100.0f, 1.0f / 30.0f}) {
        SCOPED_TRACE(h);
        auto cloth = FreeCloth(SolverTestGeometry::GridCloth(5, 5, 10.0f, 0.0f), true);
        cloth->parameters.timeStep = h;
        const int steps = static_cast<int>(std::lround(1.0f / h)); // one second
        float halfwayVelocity = 0.0f;
        for (int k = 0; k < steps; ++k) {
            cloth->Step(StepMode::Draping);
            if (k + 1 == steps / 2)
                halfwayVelocity = MeanVelocityY(*cloth);
        }
        // The start-up of the two-step scheme has died away by the second half of the fall.
        const float elapsed = h * static_cast<float>(steps - steps / 2);
        const float acceleration = -(MeanVelocityY(*cloth) - halfwayVelocity) / elapsed;
        EXPECT_NEAR(acceleration, kGravity, 0.01f * kGravity);
        // Released at rest, the two-step scheme lags half a step behind: y = g (t - h/2)^2 / 2.
        const float lagging = 1.0f - 0.5f * h;
        const float dropped = -cloth->positions[12].y;
        EXPECT_NEAR(dropped, 0.5f * kGravity * lagging * lagging, 0.01f * 0.5f * kGravity);
    }
}

TEST(ClothPhysicsTest, OscillationsKeepTheirAnalyticPeriod)
{
    // Small oscillations of a pulled vertex about its rest place, undamped; the period must come
    // out within a few percent of 2 pi sqrt(m / k) for the stiffness k the vertex feels.
    const float h = 0.01f;
    struct Case
    {
        const char* name;
        StepMode mode;
    };
    const Case cases[] = {
        {"the free corner of a triangle pinned at two corners, full step", StepMode::Draping},
        {"two unit masses on one spring, springs-only step", StepMode::SpringsOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolverTestGeometry::TriangleSoup soup;
        soup.positions = {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {0.0f, 10.0f, 0.0f}};
        soup.indices = {0, 1, 2};
        auto cloth = FreeCloth(soup, false);
        cloth->parameters.timeStep = h;
        const uint32_t triangle[] = {0};
        cloth->SetTriangleInternalDamping(1, triangle, 0.0f);

        float stiffness = 0.0f; // along y, at vertex 2
        float mass = 0.0f;
        if (c.mode == StepMode::Draping) {
            // Vertices 0 and 1 hold; vertex 2 moves along the warp (y) direction of the right
            // triangle of legs a = 10 and area A = a^2 / 2. Stretching the warp and both diagonals
            // by dy gives k = A (k_warp + k_shear) / a^2 = (k_warp + k_shear) / 2; the lumped
            // mass is density A / 3.
            const float warp = 1000.0f, shear = 600.0f, density = 0.3f;
            cloth->SetTriangleStretchWarp(1, triangle, warp);
            cloth->SetTriangleShear(1, triangle, shear);
            cloth->SetTriangleDensity(1, triangle, density);
            cloth->state.constraintCodes[0] = cloth->state.constraintCodes[1] = ConstraintCode::Fixed;
            stiffness = 0.5f * (warp + shear);
            mass = density * 50.0f / 3.0f;
        } else {
            // One spring of stiffness k between vertices 0 and 2, unit masses: the pair swings
            // about its centre with the reduced mass 1/2 on each half.
            DeforTarvicSpring spring;
            spring.vertexA = 0;
            spring.vertexB = 2;
            spring.restLength = 10.0f;
            spring.stiffness = 50.0f;
            spring.damping = 0.0f;
            cloth->elements.springs.assign(1, spring);
            std::fill(cloth->state.vertexMasses.begin(), cloth->state.vertexMasses.end(), 1.0f);
            stiffness = 2.0f * spring.stiffness; // vertex 2 against the fixed centre of the pair
            mass = 1.0f;
        }
        const float expected = 2.0f * kPi * std::sqrt(mass / stiffness);
        ASSERT_GT(expected, 20.0f * h);

        cloth->positions[2].y += 0.2f;
        cloth->previousPositions[2] = cloth->positions[2];
        std::vector<float> offsets;
        const int steps = static_cast<int>(4.0f * expected / h);
        for (int k = 0; k < steps; ++k) {
            cloth->Step(c.mode);
            offsets.push_back(Length(cloth->positions[2] - cloth->positions[0]) - 10.0f);
        }
        const float period = MeanPeriod(offsets, h);

        EXPECT_NEAR(period, expected, 0.03f * expected);
    }
}

TEST(ClothPhysicsTest, BendingPushesFoldsBackTowardsTheirRestAngle)
{
    const float h = 0.01f;
    {
        SCOPED_TRACE("two triangles on the edge {0, 1}, folded to a half-angle sine of 0.95, flat at rest");
        const float angle = 2.0f * std::asin(0.95f); // between the normals
        SolverTestGeometry::TriangleSoup soup;
        soup.positions = {{0, 0, 0}, {0, 10, 0}, {-10, 5, 0}, {10.0f * std::cos(angle), 5, 10.0f * std::sin(angle)}};
        soup.indices = {0, 1, 2, 1, 0, 3};
        DeforTarvicSetupInput input;
        input.bendingWings = {BendingWing::AcrossEdge(0, &soup.indices[0], 2, 1, &soup.indices[3], 3)};
        auto cloth = VeliraTest::SetUpSolver(soup, std::move(input));
        cloth->parameters.timeStep = h;
        ASSERT_NEAR(std::fabs(cloth->CurrentFold(cloth->elements.bendingWings[0])), 0.95f, 1e-3f);
        for (int k = 0; k < 10; ++k)
            cloth->Step(StepMode::Folding);
        EXPECT_LT(std::fabs(cloth->CurrentFold(cloth->elements.bendingWings[0])), 0.1f);
    }
    {
        SCOPED_TRACE("a rippled 9 x 9 sheet, a wing over every inner edge, flat at rest");
        SolverTestGeometry::TriangleSoup soup = SolverTestGeometry::GridCloth(9, 9, 10.0f, 0.0f);
        for (vec3& p : soup.positions)
            p.y = 0.5f * std::sin(0.3f * p.x) * std::cos(0.2f * p.z);
        DeforTarvicSetupInput input;
        input.bendingWings = VeliraTest::WingsOverInnerEdges(soup);
        auto cloth = VeliraTest::SetUpSolver(soup, std::move(input));
        cloth->parameters.timeStep = h;
        const float start = HeightSpread(*cloth);
        for (int k = 0; k < 30; ++k)
            cloth->Step(StepMode::Folding);
        EXPECT_LT(HeightSpread(*cloth), 0.2f * start);
    }
}

TEST(ClothPhysicsTest, InternalForcesKeepTheMomentumOfAFreeCloth)
{
    // A rippled, stretched sheet thrown with a velocity that varies over it: its springs push its
    // vertices about, but nothing outside it does. With the history consistent (the same
    // velocities in the step before) the total momentum can only drift by the sum of the residual
    // the conjugate-gradient solve stops at: the solve stops once r.z has fallen to 1e-7 of its
    // start (|r| / |b| near 1e-3 here) or after its iteration count, and each step's momentum
    // changes by 1.5 sum(r) / h, which the two-step scheme keeps with weight 3/2.
    SolverTestGeometry::TriangleSoup soup = SolverTestGeometry::GridCloth(9, 9, 10.0f, 0.0f);
    for (vec3& p : soup.positions)
        p.y = 1.0f * std::sin(0.3f * p.x) * std::cos(0.2f * p.z);
    auto cloth = FreeCloth(soup, false);
    const float h = 0.01f;
    cloth->parameters.timeStep = h;
    float speeds = 0.0f;
    for (uint32_t i = 0; i < cloth->vertexCount; ++i) {
        cloth->positions[i].x *= 1.02f;
        cloth->previousPositions[i] = cloth->positions[i];
        const vec3 v(100.0f + 3.0f * cloth->positions[i].z, 50.0f * std::sin(0.1f * cloth->positions[i].x), -20.0f);
        cloth->velocities[i] = cloth->state.previousVelocities[i] = v;
        cloth->state.previousDisplacement[i] = v * h;
        speeds += cloth->state.vertexMasses[i] * Length(v);
    }
    cloth->ComputeNormals();
    const vec3 start = Momentum(*cloth);

    float drift = 0.0f;
    for (int k = 0; k < 50; ++k) {
        cloth->Step(StepMode::Draping);
        drift = std::max(drift, Length(Momentum(*cloth) - start) / speeds);
    }
    // Measured over these 50 steps: at most 0.96 % of the sum of m |v| with the default 50
    // iterations, 0.53 % when the solve runs to its stopping rule.
    EXPECT_LT(drift, 0.015f);
    // The sheet did move under its own forces: the ripple is being pulled flat.
    EXPECT_GT(cloth->state.maxSpeed, 0.0f);
}
