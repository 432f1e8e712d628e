#include "engine/solver/DeforTarvic.h"

#include "SolverTestGeometry.h"
#include "support/SolverSetup.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;

namespace ProximityResponseTestDetail {

// Triangle 0 flat in z = 0 (area 50), triangle 1 flat in z = 1 above it (area 50); vertex 3 of
// triangle 1 lies 1 mm above the interior of triangle 0.
struct TwoLayers
{
    SolverTestGeometry::TriangleSoup soup;
    DeforTarvic solver;

    TwoLayers()
    {
        soup.positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {2, 3, 1}, {12, 3, 1}, {2, 13, 1}};
        soup.indices = {0, 1, 2, 3, 4, 5};
        DeforTarvicSetupInput input;
        input.parameters.timeStep = 0.01f;
        solver.Setup(VeliraTest::SolverSetupInput(soup, std::move(input)));
    }

    // A proximity of vertex 3 against triangle 0 at weights (0.5, 0.2, 0.3).
    VertexTriangleProximity& AddProximity(float distance, bool inRegion = false)
    {
        VertexTriangleProximity p;
        p.triangle = 0;
        p.weights[0] = 0.5f;
        p.weights[1] = 0.2f;
        p.weights[2] = 0.3f;
        p.distance = distance;
        p.thicknessSum = 3.0f;
        p.normal = vec3(0, 0, 1);
        p.inRegion = inRegion ? 1 : 0;
        solver.vertexInfo[3].proximities.push_back(p);
        return solver.vertexInfo[3].proximities.back();
    }

    vec3 Momentum() const
    {
        vec3 sum;
        for (uint32_t i = 0; i < 6; ++i)
            sum += solver.velocities[i] * solver.state.vertexMasses[i];
        return sum;
    }
};

} // namespace ProximityResponseTestDetail

using ProximityResponseTestDetail::TwoLayers;

TEST(SolverHelpersTest, DynamicSpringGrowthAndBookkeeping)
{
    struct Case
    {
        uint32_t count;
        size_t capacity;
    };
    for (const Case c : {Case{0, 5000}, Case{4999, 5000}, Case{5000, 10000}, Case{5001, 5000}}) {
        DeforTarvic solver;
        solver.workspace.dynamicSprings.assign(5000, DeforTarvicSpring());
        solver.workspace.dynamicSprings[4999].restLength = 7.0f;
        solver.workspace.dynamicSpringCount = c.count;
        solver.GrowDynamicSprings();
        EXPECT_EQ(solver.workspace.dynamicSprings.size(), c.capacity) << c.count;
        EXPECT_FLOAT_EQ(solver.workspace.dynamicSprings[4999].restLength, 7.0f);
    }

    Block3 block;
    AddAnisotropicBlock(block, vec3(0, 1, 0), 2.0f, 2.0f);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_FLOAT_EQ(block(r, c), r == c ? 2.0f : 0.0f);
    }
    Block3 directed;
    AddAnisotropicBlock(directed, vec3(0, 0, 1), 5.0f, 1.0f);
    EXPECT_FLOAT_EQ(directed(2, 2), 5.0f);
    EXPECT_FLOAT_EQ(directed(0, 0), 1.0f);

    DeforTarvic empty;
    empty.state.maxSpeed = 3.0f;
    empty.UpdateMaxSpeed();
    EXPECT_FLOAT_EQ(empty.state.maxSpeed, 0.0f);
}

TEST(SolverHelpersTest, WeightedMassesAndStepDisplacement)
{
    TwoLayers cloth;
    DeforTarvic& s = cloth.solver;
    s.state.vertexMasses.assign(6, 2.0f);
    s.state.constraintCodes = {ConstraintCode::Fixed,   static_cast<ConstraintCode>(5), ConstraintCode::Stuck,
                               ConstraintCode::Contact, ConstraintCode::Line,           ConstraintCode::Free};
    s.ComputeWeightedMasses();
    const float expected[] = {2e17f, 2.0f, 2e13f, 2e9f, 2e9f, 2.0f};
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(s.workspace.weightedMasses[i], expected[i]) << i;

    s.positions[4] += vec3(0.5f, -1.0f, 2.0f);
    const std::vector<vec3> moved = s.positions;
    s.ComputeStepDisplacement();
    EXPECT_EQ(s.workspace.stepDisplacement[4], vec3(0.5f, -1.0f, 2.0f));
    s.ApplyStepDisplacement();
    EXPECT_EQ(s.positions, moved);

    // The fastest vertex by how far it moved in the step, whatever its velocity says.
    s.parameters.timeStep = 0.5f;
    s.positions[2] = s.previousPositions[2] + vec3(3, 4, 0);
    s.velocities[2] = vec3(30, 0, 0);
    s.UpdateMaxSpeed();
    EXPECT_FLOAT_EQ(s.state.maxSpeed, 10.0f);
}

TEST(ProximityResponseTest, DynamicSpringsMergePerVertexPair)
{
    TwoLayers cloth;
    DeforTarvic& s = cloth.solver;
    const uint32_t base = s.workspace.dynamicSpringCount;
    const vec3 z(0, 0, 1);
    const uint32_t first = s.AddDynamicSpring(5, 2, 100.0f, z, 3.0f, false, 0.0f);
    const uint32_t second = s.AddDynamicSpring(2, 5, 50.0f, z, 9.0f, false, 0.0f);
    EXPECT_EQ(first, second);
    EXPECT_EQ(s.workspace.dynamicSpringCount, base + 1);
    const DeforTarvicSpring& spring = s.workspace.dynamicSprings[first];
    EXPECT_EQ(spring.type, SpringKind::Dynamic);
    EXPECT_EQ(spring.vertexA, 2u);
    EXPECT_EQ(spring.vertexB, 5u);
    EXPECT_FLOAT_EQ(spring.stiffness, 100.0f);
    EXPECT_FLOAT_EQ(spring.restLength, 3.0f);
    EXPECT_FLOAT_EQ(spring.damping, 0.0001f);
    const float h2 = 0.01f * 0.01f * 0.4444444f;
    EXPECT_FLOAT_EQ(spring.jacobianA(2, 2), h2 * 150.0f);
    EXPECT_FLOAT_EQ(spring.jacobianA(0, 0), 0.0f);

    // An isotropic share spreads part of the stiffness across; normal-only squares it.
    const uint32_t shared = s.AddDynamicSpring(0, 1, 100.0f, z, 3.0f, false, 0.5f);
    EXPECT_FLOAT_EQ(s.workspace.dynamicSprings[shared].jacobianA(0, 0), 0.5f * h2 * 100.0f);
    EXPECT_FLOAT_EQ(s.workspace.dynamicSprings[shared].jacobianA(2, 2), h2 * 100.0f);
    const uint32_t normal = s.AddDynamicSpring(0, 3, 100.0f, z, 3.0f, true, 0.5f);
    EXPECT_FLOAT_EQ(s.workspace.dynamicSprings[normal].jacobianA(2, 2), (h2 * 100.0f) * (h2 * 100.0f));
    EXPECT_FLOAT_EQ(s.workspace.dynamicSprings[normal].jacobianA(0, 0), 0.0f);
    EXPECT_EQ(s.workspace.vertexSpringLists[0], (std::vector<uint32_t>{shared, normal}));
}

TEST(ProximityResponseTest, RepulsionDirectionAndDepth)
{
    struct Case
    {
        const char* name;
        float distance;
        bool inRegion;
        int vertexLayer;      // layers with layer-based collision on; -1: layer-based collision off
        float expectedForceZ; // on vertex 3, in units of S
    };
    // E = 3; S = (50 + 50) * (1e5 + 1e5) * 0.001 = 2e4.
    const Case cases[] = {
        {"pushed out to the thickness", 1.0f, false, -1, 2.0f},
        {"beyond the thickness: pulled in", 4.0f, false, -1, -1.0f},
        {"inside an intersection region: pushed through", 1.0f, true, -1, -4.0f},
        {"upper layer over a lower one", 1.0f, false, 2, 2.0f},
        {"lower layer under an upper one", 1.0f, false, -2, -0.9f},
    };
    for (const Case& c : cases) {
        TwoLayers cloth;
        DeforTarvic& s = cloth.solver;
        s.parameters.layerBasedCollision = c.vertexLayer != -1;
        if (c.vertexLayer == 2)
            s.SetTriangleLayer(1, 2);
        if (c.vertexLayer == -2)
            s.SetTriangleLayer(0, 2); // the triangle's layer is now the larger one
        cloth.AddProximity(c.distance, c.inRegion);
        s.AddRepulsionForces();
        const float S = 2e4f;
        EXPECT_NEAR(s.workspace.forces[3].z, c.expectedForceZ * S, 1e-2f) << c.name;
        // Forces balance: what pushes the vertex pushes the triangle back.
        vec3 total;
        for (const vec3& f : s.workspace.forces)
            total += f;
        EXPECT_NEAR(Length(total), 0.0f, 1e-2f) << c.name;
        EXPECT_NEAR(s.workspace.forces[1].z, -0.2f * c.expectedForceZ * S, 1e-2f) << c.name;
        // One dynamic spring per triangle corner, each with its weight's share of S.
        EXPECT_EQ(s.workspace.dynamicSpringCount, 3u) << c.name;
        EXPECT_NEAR(s.workspace.dynamicSprings[1].stiffness, 0.2f * S, 1e-2f) << c.name;
        EXPECT_EQ(s.workspace.dynamicSprings[1].vertexA, 1u);
        EXPECT_EQ(s.workspace.dynamicSprings[1].vertexB, 3u);
    }
}

TEST(ProximityResponseTest, LayerRelationsDecideTheSide)
{
    TwoLayers cloth;
    DeforTarvic& s = cloth.solver;
    // Pattern 0 owns triangle 0, pattern 1 triangle 1; pattern 1 belongs on the outer side of 0.
    std::map<int, LayerRelation> relations{{1, {0, true}}};
    s.SetLayerGroups(relations, {1, 1}, {{{0, 0}, 0u}, {{1, 0}, 1u}});
    EXPECT_EQ(s.triangleInfo[0].layerGroup, 0);
    EXPECT_EQ(s.vertexInfo[3].layerGroups, (std::vector<int>{1}));

    bool side = false;
    vec3 reference;
    ASSERT_TRUE(s.VertexTriangleLayerRule(3, 0, side, reference));
    EXPECT_TRUE(side);
    EXPECT_NEAR(reference.z, 1.0f, 1e-6f);
    ASSERT_TRUE(s.VertexTriangleLayerRule(0, 1, side, reference));
    EXPECT_FALSE(side);
    EXPECT_NEAR(reference.z, 1.0f, 1e-6f);

    cloth.AddProximity(1.0f);
    s.AddRepulsionForces();
    // The relation's reference agrees with the normal: the vertex is held back by 0.3 E.
    EXPECT_NEAR(s.workspace.forces[3].z, -0.9f * 2e4f, 1e-2f);

    // Without a group on the triangle the rule is never asked and layers are equal: pushed out.
    s.triangleInfo[0].layerGroup = -1;
    s.workspace.forces.assign(6, vec3());
    s.workspace.dynamicSpringCount = 0;
    s.AddRepulsionForces();
    EXPECT_NEAR(s.workspace.forces[3].z, 2.0f * 2e4f, 1e-2f);
}

TEST(ProximityResponseTest, RepulsionOutsideAStepFindsRecordsMadeAfterTheVelocityFilter)
{
    // Only a step keeps the filter's elements for its assembly: outside one the repulsion looks
    // at the records as they are now.
    TwoLayers cloth;
    DeforTarvic& s = cloth.solver;
    s.FilterProximityVelocities(); // no records yet
    cloth.AddProximity(1.0f);
    s.AddRepulsionForces();
    EXPECT_NEAR(s.workspace.forces[3].z, 2.0f * 2e4f, 1e-2f);
    EXPECT_EQ(s.workspace.dynamicSpringCount, 3u);
}

TEST(ProximityResponseTest, EdgeTriangleRuleKeepsSearchingPastForeignKeys)
{
    TwoLayers cloth;
    DeforTarvic& s = cloth.solver;
    s.elements.layerRelations = {{7, {0, true}}};
    s.triangleInfo[0].layerGroup = 0;
    const uint32_t edge = s.triangleInfo[1].edges[0];
    s.edgeInfo[edge].layerGroups = {7};
    bool side = false;
    vec3 reference;
    // Group 7 names triangle 0's group, but no triangle of the edge has group 7.
    EXPECT_FALSE(s.EdgeTriangleLayerRule(edge, 0, side, reference));
    EXPECT_TRUE(side);
    s.triangleInfo[1].layerGroup = 7;
    side = false;
    EXPECT_TRUE(s.EdgeTriangleLayerRule(edge, 0, side, reference));
    EXPECT_TRUE(side);
    EXPECT_NEAR(reference.z, 1.0f, 1e-6f);
}

TEST(ProximityResponseTest, VelocityFilterRemovesOnlyClosingMotion)
{
    TwoLayers cloth;
    DeforTarvic& s = cloth.solver;
    cloth.AddProximity(1.0f);

    s.velocities[3] = vec3(1, 0, 2); // moving away
    s.FilterProximityVelocities();
    EXPECT_EQ(s.velocities[3], vec3(1, 0, 2));
    EXPECT_EQ(s.velocities[0], vec3());

    s.velocities[3] = vec3(4, 0, -10); // closing and sliding
    const vec3 before = cloth.Momentum();
    s.FilterProximityVelocities();
    const vec3 after = cloth.Momentum();
    EXPECT_NEAR(after.x, before.x, 1e-6f);
    EXPECT_NEAR(after.z, before.z, 1e-6f);
    // Equal masses: the vertex takes half the change (alpha 0.5) and the triangle the other
    // half spread by its weights, so the approach at the point slows to 0.5 (1 - sum w^2) of it.
    const vec3 point = s.velocities[0] * 0.5f + s.velocities[1] * 0.2f + s.velocities[2] * 0.3f;
    EXPECT_NEAR(s.velocities[3].z - point.z, 0.5f * -10.0f * (1.0f - 0.38f), 1e-5f);
    EXPECT_NEAR(s.velocities[3].z, -5.0f, 1e-5f);
    // Friction 0.03 takes a little of the sliding.
    EXPECT_LT(s.velocities[3].x - point.x, 4.0f);
    EXPECT_GT(s.velocities[3].x - point.x, 3.8f);
}
