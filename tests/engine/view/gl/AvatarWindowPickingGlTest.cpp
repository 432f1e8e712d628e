// OpenGL selection picks of the 3D tools on a scene made in code: two overlapping pattern pieces
// facing the camera, a pin on the nearer one, and the rules that choose between the hits.
#include "../../cloth/ClothGarmentTestSupport.h"
#include "support/GlTestContext.h"

#include "engine/cloth/ClothController.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Pin.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/view/AvatarWindowPickingBase.h"

#include <gtest/gtest.h>

using namespace Velira;
using ClothGarmentTest::GridPiece;
using VeliraTest::GlTestContext;

namespace picking_gl_test {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

class PickingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        glViewport(0, 0, kWidth, kHeight);
        camera.SetViewport(0, 0, kWidth, kHeight);
        camera.SetPlacement(MakeFrameMatrix(vec3(0.f, 0.f, 2000.f), vec3(), vec3(0.f, 1.f, 0.f)));
        // Both pieces span (-200, -200) to (200, 200) on a 3 x 3 grid; the near one at z = 100.
        near = GridPiece(3, 3, 400.f, 400.f, vec2(-200.f, -200.f), [](int c, int r) {
            return vec3(-200.f + 200.f * static_cast<float>(c), -200.f + 200.f * static_cast<float>(r), 100.f);
        });
        far = GridPiece(3, 3, 400.f, 400.f, vec2(-200.f, -200.f));
        cloth.patterns.push_back(far.get());
        cloth.patterns.push_back(near.get());
        Library::SetClothController(&cloth);
    }
    void TearDown() override
    {
        Library::SetClothController(nullptr);
        cloth.patterns.clear();
        MatMesh::currentToolId = 0;
    }
    // Scene coordinates (y down) of a world point.
    vec2 ScenePoint(const vec3& point) const
    {
        const vec2 window = camera.WorldToScreen(point);
        return vec2(window.x, static_cast<float>(kHeight) - window.y);
    }
    Element* Pick(const vec3& at, int mask, bool skipSelected = false)
    {
        return picking.PickElement(ScenePoint(at), mask, false, false, skipSelected, 4.f, 4.f, &camera);
    }

    GlTestContext gl;
    Camera camera;
    ClothController cloth;
    std::unique_ptr<Pattern> near;
    std::unique_ptr<Pattern> far;
    AvatarWindowPickingBase picking;
};

TEST_F(PickingTest, TheNearerPatternWinsAndSkippingSelectedOnesReachesTheOneBehind)
{
    const vec3 between(-100.f, -100.f, 100.f);
    EXPECT_EQ(Pick(between, AvatarWindowPickingBase::PickPatterns), near.get());
    EXPECT_EQ(Pick(between, AvatarWindowPickingBase::PickPins), nullptr) << "patterns are not in the mask";
    EXPECT_EQ(Pick(vec3(600.f, 0.f, 0.f), AvatarWindowPickingBase::PickPatterns), nullptr) << "beside both";

    near->selectedVertices.insert(0);
    ASSERT_TRUE(near->IsSelected());
    EXPECT_EQ(Pick(between, AvatarWindowPickingBase::PickPatterns, true), far.get());
    EXPECT_EQ(Pick(between, AvatarWindowPickingBase::PickPatterns, false), near.get());

    // Pushing the patterns back keeps their order among themselves.
    EXPECT_EQ(picking.PickElement(ScenePoint(between), AvatarWindowPickingBase::PickPatterns, false, true, false, 4.f,
                                  4.f, &camera),
              near.get());
}

TEST_F(PickingTest, AClickNearAPinnedVertexAnswersThePinExceptForTheFoldTool)
{
    // Vertex 4 is the middle of the near piece, at (0, 0, 100).
    auto* pin = new Pin(0.f, vec2(), 4, 1, static_cast<qint32>(near->id));
    near->Pins->push_back(pin);
    near->OwnedPins->push_back(pin);

    EXPECT_EQ(Pick(vec3(10.f, 10.f, 100.f), AvatarWindowPickingBase::PickPatterns), pin);
    // Nearer to a corner without a pin: the pattern.
    EXPECT_EQ(Pick(vec3(-180.f, -180.f, 100.f), AvatarWindowPickingBase::PickPatterns), near.get());
    MatMesh::currentToolId = 36;
    EXPECT_EQ(Pick(vec3(10.f, 10.f, 100.f), AvatarWindowPickingBase::PickPatterns), near.get());

    // The pin's pivot is its vertex on the pattern.
    MatMesh::currentToolId = 0;
    picking.UpdatePickCenter(pin);
    EXPECT_NEAR(picking.pickCenter.z, 100.f, 1e-3f);
    EXPECT_NEAR(picking.pickCenter.x, 0.f, 1e-3f);
    EXPECT_EQ(picking.pickNormal, vec3(0.f, 0.f, 1.f));
}

TEST_F(PickingTest, TheHitPatternTriangleGivesTheWeightsOfThePoint)
{
    int triangle = -1;
    vec3 weights;
    // The first triangle of the near piece's lower left cell has corners (-200,-200), (0,-200),
    // (0,0); the weights put the point back where the mouse was, within a pixel (about 6 units).
    Pattern* hit =
        picking.PickPatternTriangle(ScenePoint(vec3(-50.f, -150.f, 100.f)), false, triangle, weights, &camera);
    ASSERT_EQ(hit, near.get());
    ASSERT_EQ(triangle, 0);
    EXPECT_NEAR(weights.x + weights.y + weights.z, 1.f, 1e-4f);
    const vec3 a(-200.f, -200.f, 100.f), b(0.f, -200.f, 100.f), c(0.f, 0.f, 100.f);
    const vec3 point = a * weights.x + b * weights.y + c * weights.z;
    EXPECT_NEAR(point.x, -50.f, 6.f);
    EXPECT_NEAR(point.y, -150.f, 6.f);
}

} // namespace picking_gl_test
