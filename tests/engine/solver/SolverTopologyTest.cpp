#include "engine/solver/DeforTarvic.h"

#include "SolverTestGeometry.h"
#include "support/SolverSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Velira;
using SolverTestGeometry::TriangleSoup;

namespace SolverTopologyTestDetail {

std::unique_ptr<DeforTarvic> MakeSolver(const TriangleSoup& soup, DeforTarvicSetupInput input = {},
                                        bool flatLayout = true)
{
    if (flatLayout) {
        input.restVertexCount = soup.vertexCount();
        input.restPositions = soup.positions.data();
    }
    return VeliraTest::SetUpSolver(soup, std::move(input));
}

// Two right triangles in z = 0 sharing the edge {1, 2}, with a bending element over it.
TriangleSoup Hinge()
{
    TriangleSoup soup;
    soup.positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}};
    soup.indices = {0, 1, 2, 2, 1, 3};
    return soup;
}

// The wing over Hinge()'s shared edge: triangle A = (0, 1, 2) runs 0 -> 1 -> 2, so its hinge is
// edge vertex 1 = 1, edge vertex 2 = 2.
BendingWing HingeWing()
{
    const TriangleSoup soup = Hinge();
    return BendingWing::AcrossEdge(0, &soup.indices[0], 0, 1, &soup.indices[3], 3);
}

} // namespace SolverTopologyTestDetail

using namespace SolverTopologyTestDetail;

TEST(SolverTopologyTest, FreshRecordsHoldTheirDefaults)
{
    const DeforTarvicTriangle t;
    const float physical[] = {t.density,         t.stretchWeft, t.stretchWarp,           t.shear,
                              t.bendingWeft,     t.bendingWarp, t.bucklingRatioWeft,     t.bucklingRatioWarp,
                              t.internalDamping, t.friction,    t.bucklingStiffnessWeft, t.bucklingStiffnessWarp};
    const float expected[] = {3e-4f, 1e5f, 1e5f, 1e4f, 2e3f, 2e3f, 0.8f, 0.8f, 1e-4f, 0.03f, 0.8f, 0.8f};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_FLOAT_EQ(physical[i], expected[i]) << i;
    EXPECT_EQ(t.physicalKind, 0);
    EXPECT_FLOAT_EQ(t.shrinkageWeft, 1.0f);
    EXPECT_FLOAT_EQ(t.shrinkageWarp, 1.0f);
    EXPECT_FLOAT_EQ(t.pressure, 0.0f);
    EXPECT_EQ(t.massFactor, 1u);

    const BendingWing w;
    EXPECT_FLOAT_EQ(w.bendScale, 1.0f);
    EXPECT_FLOAT_EQ(w.warpRatio, 1.0f);
    EXPECT_FLOAT_EQ(w.restFold, 0.0f);
    EXPECT_FALSE(w.flipped);

    const DeforTarvicSpring s;
    EXPECT_FLOAT_EQ(s.elasticStiffness, 1e7f);
    EXPECT_FLOAT_EQ(s.elasticRatio, 0.8f);
    EXPECT_EQ(s.type, SpringKind::Edge);
    EXPECT_FALSE(s.elastic);
}

TEST(SolverTopologyTest, SpringLayoutEdgesThenTipsThenSeams)
{
    DeforTarvicSetupInput input;
    input.bendingWings = {HingeWing()};
    input.seamPairs = {0, 3};
    input.seamRestLengths = {2.5f};
    input.secondSeamPairs = {1, 2};
    input.secondSeamRestLengths = {0.5f};
    const auto solver = MakeSolver(Hinge(), input);

    ASSERT_EQ(solver->elements.SpringCount(), 5u + 1u + 1u + 1u);
    for (uint32_t e = 0; e < 5; ++e) {
        const DeforTarvicSpring& s = solver->elements.springs[e];
        EXPECT_EQ(s.type, SpringKind::Edge);
        EXPECT_EQ(s.vertexA, solver->edgeInfo[e].vertices[0]);
        EXPECT_EQ(s.vertexB, solver->edgeInfo[e].vertices[1]);
        EXPECT_FLOAT_EQ(s.stiffness, 1e5f);
        EXPECT_FLOAT_EQ(s.damping, 1e-4f);
        const float length = Length(solver->positions[s.vertexB] - solver->positions[s.vertexA]);
        EXPECT_NEAR(s.restLength, length, 1e-4f) << e;
    }
    const DeforTarvicSpring& tip = solver->elements.springs[5];
    EXPECT_EQ(tip.type, SpringKind::Tip);
    EXPECT_NEAR(tip.restLength, std::sqrt(200.0f), 1e-4f);
    EXPECT_EQ(solver->elements.springs[6].type, SpringKind::Seam);
    EXPECT_FLOAT_EQ(solver->elements.springs[6].stiffness, 5e5f);
    EXPECT_FLOAT_EQ(solver->elements.springs[6].restLength, 2.5f);
    EXPECT_EQ(solver->elements.springs[7].type, SpringKind::SecondSeam);
    EXPECT_FLOAT_EQ(solver->elements.springs[7].restLength, 0.5f);

    // Each triangle names the spring of each of its edge slots.
    for (uint32_t t = 0; t < 2; ++t) {
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(solver->elements.triangleRecords[t].edgeSprings[k], solver->triangleInfo[t].edges[k]);
    }
    const BendingWing& wing = solver->elements.bendingWings[0];
    EXPECT_EQ(wing.tipSpring, 5u);
    EXPECT_EQ(wing.hingeA, 2u);
    EXPECT_EQ(wing.hingeB, 1u);
    EXPECT_FALSE(wing.flipped);
    // (tipA, hingeA), (tipA, hingeB), (hingeB, hingeA), (tipB, hingeA), (tipB, hingeB).
    const uint32_t expectedEdges[5][2] = {{0, 2}, {0, 1}, {1, 2}, {2, 3}, {1, 3}};
    for (int k = 0; k < 5; ++k) {
        const DeforTarvicSpring& s = solver->elements.springs[wing.edgeSprings[k]];
        EXPECT_EQ(std::min(s.vertexA, s.vertexB), expectedEdges[k][0]) << k;
        EXPECT_EQ(std::max(s.vertexA, s.vertexB), expectedEdges[k][1]) << k;
    }
    // Diagonal per vertex plus two blocks per spring with distinct ends.
    EXPECT_EQ(solver->workspace.staticBlockCount, 4u + 2u * 8u);
}

TEST(SolverTopologyTest, RestLengthIsTheMeanOverAdjacentTriangles)
{
    // The flat layout stretches triangle 1's copy of the shared edge: rest vertices 4 and 5
    // stand in for mesh vertices 1 and 2 in triangle 1.
    TriangleSoup soup = Hinge();
    std::vector<vec3> rest = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}, {20, 0, 0}, {0, 20, 0}};
    const uint32_t restIndices[] = {0, 1, 2, 5, 4, 3};
    DeforTarvicSetupInput input;
    input.restVertexCount = 6;
    input.restPositions = rest.data();
    input.restTriangleIndices = restIndices;
    const auto solver = MakeSolver(soup, input, false);
    const uint32_t shared = solver->triangleInfo[0].edges[1];
    EXPECT_NEAR(solver->elements.springs[shared].restLength, 0.5f * (std::sqrt(200.0f) + std::sqrt(800.0f)), 1e-3f);
}

TEST(SolverTopologyTest, DegenerateTrianglesHaveNoAreaAndNoMass)
{
    struct Case
    {
        const char* name;
        vec3 p2;
    };
    const Case cases[] = {
        {"clockwise in the plane", {0, -10, 0}},
        {"height below 0.1", {5, 0.05f, 0}},
        {"edge below 0.1", {10.05f, 0.08f, 0}},
    };
    for (const Case& c : cases) {
        TriangleSoup soup;
        soup.positions = {{0, 0, 0}, {10, 0, 0}, c.p2};
        soup.indices = {0, 1, 2};
        const auto solver = MakeSolver(soup);
        EXPECT_FLOAT_EQ(solver->elements.triangleRecords[0].restArea, 0.0f) << c.name;
        for (float m : solver->state.vertexMasses)
            EXPECT_FLOAT_EQ(m, 1.0f) << c.name;
    }

    // A collapsed triangle still yields an edge between two active vertices: its spring has
    // rest length 0 because no triangle lies next to it.
    TriangleSoup soup;
    soup.positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {5, 5, 5}};
    soup.indices = {0, 1, 2, 3, 3, 0};
    const auto solver = MakeSolver(soup);
    const uint32_t lonely = solver->triangleInfo[1].edges[1]; // {3, 0}
    EXPECT_FLOAT_EQ(solver->elements.springs[lonely].restLength, 0.0f);
}

TEST(SolverTopologyTest, MassesAndRestFramesOfARightTriangle)
{
    TriangleSoup soup;
    soup.positions = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 30}};
    soup.indices = {0, 1, 2};
    const float grain[] = {90.0f, 0.0f, 0.0f, 0.0f};
    DeforTarvicSetupInput input;
    input.grainAngles = grain;
    input.massFactors = {2};
    const auto solver = MakeSolver(soup, input);
    const DeforTarvicTriangle& t = solver->elements.triangleRecords[0];
    EXPECT_FLOAT_EQ(t.restArea, 50.0f);
    EXPECT_EQ(t.massFactor, 2u);
    const float share = 3e-4f * 0.33333334f * 50.0f * 2.0f;
    EXPECT_FLOAT_EQ(solver->state.vertexMasses[0], share);
    EXPECT_FLOAT_EQ(solver->state.vertexMasses[3], 1.0f); // in no triangle
    // Grain at 90 degrees: the rotated edges are (0, -10) and (10, 0).
    const float expected[] = {0.0f, 0.1f, -0.1f, 0.0f};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(t.restFrame[k], expected[k], 1e-6f) << k;

    DeforTarvicTriangle fresh;
    DeforTarvic::SetRestFrame(fresh, {0, 0, 0}, {10, 0, 0}, {0, 10, 0}, 0.0f);
    EXPECT_NEAR(fresh.restFrame[0], 0.1f, 1e-7f);
    EXPECT_NEAR(fresh.restFrame[3], 0.1f, 1e-7f);

    // Density changes reach the masses through the setter.
    const uint32_t all[] = {0};
    solver->SetTriangleDensity(1, all, 6e-4f);
    EXPECT_NEAR(solver->state.vertexMasses[1], 2.0f * share, 1e-9f);
}

TEST(SolverTopologyTest, ClothWithoutFlatLayoutGetsFramesInItsOwnPlane)
{
    // A horizontal sheet (y up) has no extent in x-y; its frames come from each triangle's plane.
    const TriangleSoup soup = SolverTestGeometry::GridCloth(3, 3, 10.0f, 100.0f);
    const auto solver = MakeSolver(soup, {}, false);
    for (const DeforTarvicTriangle& t : solver->elements.triangleRecords) {
        EXPECT_NEAR(t.restArea, 50.0f, 1e-3f);
        for (float f : t.restFrame)
            EXPECT_TRUE(std::isfinite(f));
        EXPECT_GT(std::fabs(t.restFrame[0]) + std::fabs(t.restFrame[3]), 0.0f);
    }
}

TEST(SolverTopologyTest, BendingCoefficientsWarpRatioAndFolds)
{
    DeforTarvicSetupInput input;
    input.bendingWings = {HingeWing()};
    const auto solver = MakeSolver(Hinge(), input);
    const BendingWing& wing = solver->elements.bendingWings[0];
    // The hinge runs diagonally: as much warp as weft.
    EXPECT_NEAR(wing.warpRatio, 0.5f, 1e-6f);
    // Symmetric flat hinge: lA = lB = sqrt(200), KA = KB = 50, S = 4.
    EXPECT_NEAR(wing.coefficients[0], -4.0f * std::sqrt(200.0f) / 50.0f, 1e-4f);
    EXPECT_NEAR(wing.coefficients[1], wing.coefficients[0], 1e-4f);
    EXPECT_NEAR(solver->CurrentFold(wing), 0.0f, 1e-6f);

    // Fold triangle B up by 90 degrees about the hinge and keep that as the rest shape.
    solver->positions[3] = vec3(5, 5, std::sqrt(50.0f));
    const float fold = solver->CurrentFold(wing);
    EXPECT_NEAR(std::fabs(fold), std::sin(0.25f * 3.14159265f), 1e-4f);
    solver->StoreRestFolds(0, nullptr);
    EXPECT_FLOAT_EQ(solver->elements.bendingWings[0].restFold, 0.0f);
    const uint32_t onlyA[] = {0};
    solver->StoreRestFolds(1, onlyA);
    EXPECT_FLOAT_EQ(solver->elements.bendingWings[0].restFold, 0.0f);
    const uint32_t both[] = {0, 1};
    solver->StoreRestFolds(2, both);
    EXPECT_FLOAT_EQ(solver->elements.bendingWings[0].restFold, fold);

    // Flipped: triangle B's normal is negated, so the same shape reads as the opposite fold.
    BendingWing flipped = wing;
    flipped.flipped = true;
    EXPECT_NEAR(solver->CurrentFold(flipped), -fold, 1e-6f);
}

TEST(SolverTopologyTest, WingNextToDegenerateTriangleKeepsSpringsButNoCoefficients)
{
    TriangleSoup soup = Hinge();
    soup.positions[3] = vec3(5.02f, 5.02f, 0); // triangle B almost flat against the hinge
    DeforTarvicSetupInput input;
    input.bendingWings = {HingeWing()};
    const auto solver = MakeSolver(soup, input);
    const BendingWing& wing = solver->elements.bendingWings[0];
    EXPECT_FLOAT_EQ(solver->elements.triangleRecords[1].restArea, 0.0f);
    for (float k : wing.coefficients)
        EXPECT_FLOAT_EQ(k, 0.0f);
    EXPECT_EQ(wing.tipSpring, 5u);
    EXPECT_NEAR(wing.warpRatio, 0.5f, 1e-6f);
    const DeforTarvicSpring& s = solver->elements.springs[wing.edgeSprings[3]]; // (tipB, hingeA)
    EXPECT_EQ(std::min(s.vertexA, s.vertexB), 2u);
    EXPECT_EQ(std::max(s.vertexA, s.vertexB), 3u);
}
