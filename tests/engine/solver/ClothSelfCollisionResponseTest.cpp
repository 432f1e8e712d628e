#include "ClothStepTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;
using namespace ClothStepTestSupport;

namespace ClothSelfCollisionTestDetail {

// Triangle 0 = (0, 1, 2) lies in y = 0 with its face normal -y; triangle 1 = (3, 4, 5) is a
// small piece above it whose corner 3 falls through triangle 0 during the step.
SolverTestGeometry::TriangleSoup TwoPieces()
{
    SolverTestGeometry::TriangleSoup soup;
    soup.positions = {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}, {2, 1, 2}, {3, 5, 2}, {2, 5, 3}};
    soup.indices = {0, 1, 2, 3, 4, 5};
    return soup;
}

// Vertex 3 moves from (2, 1, 2) to (4, -1, 2): it meets y = 0 at (3, 0, 2) halfway.
std::unique_ptr<DeforTarvic> CrossingCloth(bool fixTriangle)
{
    auto cloth = MakeCloth(TwoPieces(), 1);
    cloth->parameters.layerBasedCollision = false;
    for (uint32_t k = 0; k < 3 && fixTriangle; ++k)
        cloth->state.constraintCodes[k] = ConstraintCode::Fixed;
    cloth->positions[3] = vec3(4.0f, -1.0f, 2.0f);
    cloth->velocities[3] = vec3(60.0f, -60.0f, 0.0f);
    VertexTriangleCollision& c = cloth->vertexInfo[3].collision;
    c.triangle = 0;
    c.weights[0] = 0.5f;
    c.weights[1] = 0.3f;
    c.weights[2] = 0.2f;
    c.time = 0.5f;
    c.normal = vec3(0.0f, 1.0f, 0.0f);
    c.ignore = false;
    c.faceNormalKept = false;          // the vertex came from the side opposite the face normal
    cloth->timedVertices.push_back(3); // named, as the search names the records it gives a time
    return cloth;
}

} // namespace ClothSelfCollisionTestDetail

using namespace ClothSelfCollisionTestDetail;

TEST(ClothSelfCollisionResponseTest, VertexThroughFixedTriangleEndsJustAboveIt)
{
    auto cloth = CrossingCloth(true);
    cloth->parameters.proximityVertexTriangle = false;
    const std::vector<vec3> triangleBefore(cloth->positions.begin(), cloth->positions.begin() + 3);

    cloth->ResolveSelfCollisions();

    // Rewound to (3, 0, 2), then the in-plane half of its motion, then the separation.
    const vec3 p = cloth->positions[3];
    EXPECT_NEAR(p.x, 4.0f, 1e-4f);
    EXPECT_NEAR(p.y, 0.1f, 1e-4f);
    EXPECT_NEAR(p.z, 2.0f, 1e-4f);
    for (uint32_t k = 0; k < 3; ++k)
        EXPECT_EQ(cloth->positions[k], triangleBefore[k]);
    // The approach is taken out of the velocity.
    EXPECT_NEAR(cloth->velocities[3].y, 0.0f, 1e-3f);
    EXPECT_NEAR(cloth->velocities[3].x, 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(cloth->state.vertexRecords[3].earliestCollisionTime, 0.5f);
}

TEST(ClothSelfCollisionResponseTest, VertexThroughACollapsedTriangleEndsOnTheSideItCameFrom)
{
    // The fixed triangle lies folded onto a line of y = 0: it has no face of its own, and the
    // vertex is sent back along the normal the search found for the crossing.
    auto cloth = CrossingCloth(true);
    cloth->positions[2] = cloth->previousPositions[2] = vec3(5.0f, 0.0f, 0.0f);
    cloth->vertexInfo[3].collision.weights[2] = 0.2f;
    cloth->ResolveSelfCollisions();
    const vec3 p = cloth->positions[3];
    EXPECT_NEAR(p.y, 0.1f, 1e-4f) << "separated above the line, where it came from";
    // Met at (4, 0, 0) on the line, then the half of its motion that does not cross.
    EXPECT_NEAR(p.x, 5.0f, 1e-4f) << "its motion along the line kept";
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    EXPECT_TRUE(AllFinite(cloth->positions));
}

TEST(ClothSelfCollisionResponseTest, SkippedAndSharedCases)
{
    // An ignored collision changes nothing.
    auto ignored = CrossingCloth(true);
    ignored->vertexInfo[3].collision.ignore = true;
    ignored->ResolveSelfCollisions();
    EXPECT_EQ(ignored->positions[3], vec3(4.0f, -1.0f, 2.0f));

    // With the proximity response on, the velocity is left to it.
    auto proximity = CrossingCloth(true);
    proximity->parameters.proximityVertexTriangle = true;
    proximity->ResolveSelfCollisions();
    EXPECT_EQ(proximity->velocities[3], vec3(60.0f, -60.0f, 0.0f));
    EXPECT_GT(proximity->positions[3].y, 0.0f);

    // A free triangle shares the response: both sides end apart and in the same order as before.
    auto shared = CrossingCloth(false);
    shared->ResolveSelfCollisions();
    const vec3* x = shared->positions.data();
    const vec3 onTriangle = x[0] * 0.5f + x[1] * 0.3f + x[2] * 0.2f;
    EXPECT_GT(x[3].y - onTriangle.y, 0.05f);
    EXPECT_TRUE(AllFinite(shared->positions));
}

TEST(ClothSelfCollisionResponseTest, EarlierPassTimesDoNotHoldBackTheResponse)
{
    // Earliest times an earlier pass left on the pair's vertices, before this pass's: the pass
    // starts its pairs' vertices with none, and both sides move as on a first pass.
    auto fresh = CrossingCloth(false);
    fresh->ResolveSelfCollisions();
    auto later = CrossingCloth(false);
    for (uint32_t k = 0; k < 4; ++k)
        later->state.vertexRecords[k].earliestCollisionTime = 0.1f;
    later->ResolveSelfCollisions();
    for (uint32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(later->positions[k], fresh->positions[k]) << k;
        EXPECT_FLOAT_EQ(later->state.vertexRecords[k].earliestCollisionTime, 0.5f) << k;
    }
    EXPECT_NE(fresh->positions[0], vec3(0.0f, 0.0f, 0.0f)); // the free triangle took its share
}

TEST(ClothSelfCollisionResponseTest, BodyContactPushingAgainstTheCollisionIsReleased)
{
    auto floor = FloorTriangle(-100.0f);
    auto cloth = CrossingCloth(true);
    cloth->state.constraintCodes[3] = ConstraintCode::Contact;
    cloth->state.vertexRecords[3].contactBody = floor.get();
    cloth->state.contactNormals[3] = vec3(0.0f, 1.0f, 0.0f); // same way as the collision normal
    cloth->ResolveSelfCollisions();
    EXPECT_EQ(cloth->state.constraintCodes[3], ConstraintCode::Free);
    EXPECT_EQ(cloth->state.vertexRecords[3].contactBody, nullptr);
}

TEST(ClothSelfCollisionResponseTest, EdgeCollisionChangesBothEndsOfAnEdgeAlike)
{
    // Two strips whose edges cross; the collision is set by hand on the lower-numbered edge.
    SolverTestGeometry::TriangleSoup soup;
    soup.positions = {{0, 0, 0}, {10, 0, 0}, {5, 0, -5}, {5, 1, -5}, {5, 1, 5}, {8, 3, 0}};
    soup.indices = {0, 1, 2, 3, 4, 5};
    auto cloth = MakeCloth(soup, 1);
    cloth->parameters.layerBasedCollision = false;
    cloth->parameters.proximityEdgeEdge = false;
    uint32_t a = 0, b = 0;
    for (uint32_t e = 0; e < cloth->edgeInfo.size(); ++e) {
        const uint32_t* v = cloth->edgeInfo[e].vertices;
        if (v[0] == 0 && v[1] == 1)
            a = e;
        if (v[0] == 3 && v[1] == 4)
            b = e;
    }
    for (uint32_t k = 3; k < 6; ++k) {
        cloth->positions[k].y -= 2.0f;
        cloth->velocities[k] = vec3(0.0f, -60.0f, 0.0f);
    }
    EdgeEdgeCollision& c = cloth->edgeInfo[a].collision;
    c.edge = b;
    c.parameters[0] = 0.5f;
    c.parameters[1] = 0.25f;
    c.time = 0.5f;
    c.normal = vec3(0.0f, -1.0f, 0.0f); // edge A came from below
    c.ignore = 0;
    cloth->timedEdges.push_back(a);

    cloth->ResolveSelfCollisions();

    EXPECT_NEAR(cloth->velocities[3].y, cloth->velocities[4].y, 1e-4f);
    EXPECT_NEAR(cloth->velocities[0].y, cloth->velocities[1].y, 1e-4f);
    EXPECT_GT(cloth->velocities[3].y, -60.0f);
    // Edge B ends above edge A again.
    const float ya = 0.5f * (cloth->positions[0].y + cloth->positions[1].y);
    const float yb = 0.75f * cloth->positions[3].y + 0.25f * cloth->positions[4].y;
    EXPECT_GT(yb, ya);
}

// Two layers of cloth lying on each other vertex on vertex, as two pieces laid closed along a seam
// lie before it is welded, pressed together and pushed apart by their proximity. However many
// self-collision passes a step runs (those the settings ask for and those the step adds while a
// pass resolved something), the passes take no vertex further from where the step began than the
// solve took it, by more than a layer's thickness: a pass meeting the same pair again replaces the
// motion along its normal, it does not add it once more.
TEST(ClothSelfCollisionResponseTest, LayersLyingOnEachOtherThrowNoVertexHoweverManyPasses)
{
    constexpr uint32_t kSide = 6;
    constexpr float kSpacing = 10.0f;
    constexpr float kPressing = 100.0f; // mm/s, each layer towards the other
    SolverTestGeometry::TriangleSoup soup = SolverTestGeometry::GridCloth(kSide, kSide, kSpacing, 0.0f);
    SolverTestGeometry::Append(soup, SolverTestGeometry::GridCloth(kSide, kSide, kSpacing, 0.0f));
    const uint32_t lower = kSide * kSide;
    for (const int passes : {1, 3, 5}) {
        SCOPED_TRACE(testing::Message() << passes << " passes asked");
        // The same step with the self-collision passes and without them.
        const auto layers = [&](bool selfCollision) {
            auto cloth = MakeCloth(soup);
            DeforTarvicProperty& settings = cloth->parameters;
            settings.gravity = vec3();
            settings.airDamping = 0.0f;
            settings.layerBasedCollision = false;
            settings.selfCollisionIterationCount = passes;
            settings.selfCollisionTriangleVertex = settings.selfCollisionEdgeEdge = selfCollision;
            for (uint32_t i = 0; i < cloth->vertexCount; ++i) {
                const vec3 v(0.0f, i < lower ? kPressing : -kPressing, 0.0f);
                cloth->velocities[i] = cloth->state.previousVelocities[i] = v;
                cloth->state.previousDisplacement[i] = v * settings.timeStep;
            }
            cloth->Step(StepMode::Draping);
            return cloth;
        };
        const auto resolved = layers(true);
        const auto solved = layers(false);
        ASSERT_TRUE(AllFinite(resolved->positions));
        const float thickness = 2.0f * resolved->vertexThickness[0];
        float worst = 0.0f;
        for (uint32_t i = 0; i < resolved->vertexCount; ++i) {
            const float beyond =
                Length(resolved->positions[i] - soup.positions[i]) - Length(solved->positions[i] - soup.positions[i]);
            worst = std::max(worst, beyond);
        }
        EXPECT_LE(worst, thickness) << "a vertex thrown beyond its motion in the step";
        EXPECT_EQ(resolved->times.heldBackSteps, 0u);
    }
}
