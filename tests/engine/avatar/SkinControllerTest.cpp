#include "engine/avatar/SkinController.h"

#include "../scene/VectorExpectations.h"

#include "engine/core/ElementIdMap.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"
#include "engine/solver/DeforTarvic.h"

#include "engine/solver/ClothStepTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Velira;

namespace skin_controller_test {

// A flat skin of two triangles in y = 0 (normals +y) whose collision surface lies 0.3 above it.
// With a velocity, the skin has just moved by velocity x dt, so every surface velocity is that
// velocity.
void FlatSkin(SkinController& skin, const vec3& velocity = vec3())
{
    const std::vector<vec3> corners = {{0, 0, 0}, {0, 0, 10}, {10, 0, 0}, {10, 0, 10}};
    const std::vector<uint32_t> indices = {0, 1, 2, 2, 1, 3};
    skin.Initialize(4, corners.data(), 2, indices.data(), 1);
    skin.RebuildBroadPhase(true);
    const float dt = 0.5f;
    skin.previousOffsetPositions = skin.offsetPositions;
    for (vec3& p : skin.positions)
        p += velocity * dt;
    skin.UpdateOffsetSurface(false, dt);
}

// Mean position of the cloth's vertices.
vec3 Centre(const DeforTarvic& cloth)
{
    vec3 sum;
    for (uint32_t i = 0; i < cloth.vertexCount; ++i)
        sum += cloth.positions[i];
    return sum / static_cast<float>(cloth.vertexCount);
}

// Steps a cloth lying on a skin plate while the plate slides along x at `speed` (mm/s), the way
// the frame step drives a moving body: the skin keeps its last surface, moves, refreshes its
// collision surface and velocities, then the cloth steps. Returns how far the cloth moved in x.
float ClothTravelOnSlidingSkin(float speed)
{
    SkinController skin;
    const SolverTestGeometry::TriangleSoup plate = SolverTestGeometry::GridCloth(11, 11, 40.0f, 0.0f, -200.0f, -200.0f);
    skin.Initialize(plate.vertexCount(), plate.positions.data(), plate.triangleCount(), plate.indices.data(), 2);
    skin.RebuildBroadPhase(true);
    auto cloth =
        ClothStepTestSupport::MakeCloth(SolverTestGeometry::GridCloth(6, 6, 10.0f, 2.0f, -25.0f, -25.0f), 2, {&skin});
    const float h = 0.01f;
    auto step = [&](float bodySpeed) {
        skin.ResetMovedFlag();
        skin.movedFlag = 1;
        skin.KeepPrevious();
        for (vec3& p : skin.positions)
            p.x += bodySpeed * h;
        skin.LerpPose(h);
        cloth->parameters.timeStep = h;
        cloth->Step(StepMode::Draping);
        skin.LatchMovedFlag();
    };
    for (int k = 0; k < 40; ++k)
        step(0.0f); // the cloth settles onto the plate
    const float before = Centre(*cloth).x;
    for (int k = 0; k < 50; ++k)
        step(speed);
    EXPECT_TRUE(ClothStepTestSupport::AllFinite(cloth->positions));
    return Centre(*cloth).x - before;
}

} // namespace skin_controller_test

TEST(SkinController, StartsAsAnActiveBodyWithTheSkinOffsetAndNoCollisionSurface)
{
    SkinController skin;
    EXPECT_EQ(skin.type, ElementType::SkinController);
    EXPECT_TRUE(skin.IsActive());
    EXPECT_EQ(skin.GetTwin(), nullptr);
    EXPECT_EQ(skin.parent, nullptr);
    EXPECT_FLOAT_EQ(skin.GetThickness(), 0.3f);
    EXPECT_FLOAT_EQ(skin.GetCollisionOffset(), 0.3f);
    EXPECT_TRUE(skin.offsetPositions.empty());
    EXPECT_TRUE(skin.previousOffsetPositions.empty());
    EXPECT_TRUE(skin.triangleMask.empty());
    EXPECT_EQ(skin.GetJointCount(), 0u);
    EXPECT_EQ(skin.GetRenderShape(), nullptr);
    // The one object is both the scene's controller and the solver's body.
    EXPECT_EQ(ElementIdMap::Find(skin.id), static_cast<Element*>(&skin));
    EXPECT_NE(dynamic_cast<BodyCollider*>(static_cast<Controller*>(&skin)), nullptr);
    EXPECT_FALSE(skin.Update(0.1f));
}

TEST(SkinController, CollisionQueriesAnswerOnTheCollisionSurface)
{
    SkinController skin;
    skin_controller_test::FlatSkin(skin, vec3(2, 0, 0));
    vec3 out;
    skin.GetVertexPosition(3, out);
    VectorExpectations::ExpectNear(out, vec3(11, 0.3f, 10), 1e-4f);
    skin.GetDisplacement(3, out);
    VectorExpectations::ExpectNear(out, vec3(1, 0, 0), 1e-4f);
    const float w[3] = {0.5f, 0.25f, 0.25f};
    skin.PointOnSurface(out, 0, w, 2.0f);
    VectorExpectations::ExpectNear(out, vec3(1 + 2.5f, 2.3f, 2.5f), 1e-4f);
    VectorExpectations::ExpectNear(skin.GetPointVector(1, w), vec3(2, 0, 0), 1e-4f);
}

// On the skin the cloth keeps only its motion away from the skin along the normal and is carried
// along tangentially: it was just put back on the surface, so a motion into the skin did not
// happen. The same at a triangle point and at a vertex.
TEST(SkinController, ContactResponseCarriesTheClothAlongWithTheSkin)
{
    const vec3 n(0, 1, 0);
    const vec3 t(0, 0, 1);
    const vec3 u(2, 0, -1);
    struct Case
    {
        const char* name;
        vec3 skinVelocity;
        vec3 cloth;
        vec3 expected;
    };
    const Case cases[] = {
        {"leaving the skin at rest keeps the normal part only", vec3(), vec3(3, 2, 5), n * 2.0f},
        {"pressed into the skin at rest keeps nothing", vec3(), vec3(3, -2, 5), vec3()},
        {"moving away along the normal with the skin", u, u + n * 2.0f, u + n * 2.0f},
        {"sliding over the moving skin", u, u + t * 3.0f, u},
        {"pressed into the moving skin moves with it", u, vec3(7, -4, 1), u},
    };
    const float w[3] = {0.2f, 0.3f, 0.5f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkinController skin;
        skin_controller_test::FlatSkin(skin, c.skinVelocity);
        vec3 atFace = c.cloth;
        skin.RemoveFaceNormalComponent(atFace, 1, w);
        VectorExpectations::ExpectNear(atFace, c.expected, 1e-4f);
        vec3 atVertex = c.cloth;
        skin.RemoveVertexNormalComponent(atVertex, 2);
        VectorExpectations::ExpectNear(atVertex, c.expected, 1e-4f);
    }
}

TEST(SkinController, VertexFrameFallsBackToTheXAxisWhenTheFirstNeighbourLiesAlongTheNormal)
{
    SkinController skin;
    skin_controller_test::FlatSkin(skin);
    vec3 tangent, normal, bitangent;
    skin.GetVertexFrame(0, tangent, normal, bitangent);
    EXPECT_NEAR(Dot(tangent, normal), 0.0f, 1e-6f);
    EXPECT_NEAR(Length(tangent), 1.0f, 1e-6f);
    VectorExpectations::ExpectNear(bitangent, Cross(tangent, normal), 1e-4f);

    // Vertex 0's normal now points at its first neighbour: nothing of that edge is left in the
    // tangent plane.
    const uint32_t first = skin.OtherEndOfVertexEdge(0, 0);
    vec3 towards = skin.positions[first] - skin.positions[0];
    Normalize3(towards);
    skin.vertexNormals[0] = towards;
    skin.GetVertexFrame(0, tangent, normal, bitangent);
    VectorExpectations::ExpectNear(tangent, vec3(1, 0, 0), 1e-4f);
    VectorExpectations::ExpectNear(normal, towards, 1e-4f);
    VectorExpectations::ExpectNear(bitangent, Cross(vec3(1, 0, 0), towards), 1e-4f);
}

TEST(SkinController, BoundsEncloseEverySkinnedPosition)
{
    SkinController skin;
    skin.UpdateBounds();
    EXPECT_EQ(skin.boundsMin, vec3());
    EXPECT_EQ(skin.boundsMax, vec3());
    // The first vertex carries the smallest x and the largest z.
    const std::vector<vec3> corners = {{-4, 1, 9}, {2, -3, 0}, {1, 6, -2}};
    const std::vector<uint32_t> indices = {0, 1, 2};
    skin.Initialize(3, corners.data(), 1, indices.data(), 1);
    skin.UpdateBounds();
    EXPECT_EQ(skin.boundsMin, vec3(-4, -3, -2));
    EXPECT_EQ(skin.boundsMax, vec3(2, 6, 9));
}

// The render and cloth code reads a shape's vertices through its position source only.
TEST(SkinController, ShapeWithoutPositionSourceHasNoVertices)
{
    Shape shape;
    shape.sources.push_back(new Source(3, 2, new float[6]{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(shape.positionSource, -1);
    EXPECT_EQ(shape.GetVertexCount(), 0u);
    EXPECT_EQ(shape.GetPositionData(), nullptr);
    shape.SetPositionSource(0);
    EXPECT_EQ(shape.GetVertexCount(), 2u);
    ASSERT_NE(shape.GetPositionData(), nullptr);
    EXPECT_EQ(shape.GetPositionData()[4], 5.0f);
}

// The cloth resting on the skin is carried along with it: a plate sliding 50 mm takes the cloth
// the same 50 mm, a plate at rest keeps it where it lies.
TEST(SkinController, ClothRestingOnAMovingSkinIsCarriedAlong)
{
    EXPECT_NEAR(skin_controller_test::ClothTravelOnSlidingSkin(100.0f), 50.0f, 2.0f);
    EXPECT_LT(std::fabs(skin_controller_test::ClothTravelOnSlidingSkin(0.0f)), 1.0f);
}
