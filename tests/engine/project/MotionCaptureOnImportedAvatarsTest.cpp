#include "WindowlessScene.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"

#include "../scene/VectorExpectations.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;

namespace MotionCaptureOnImportedAvatarsTestDetail {

class MotionCaptureOnImportedAvatars : public ::testing::Test
{
protected:
    MotionCaptureOnImportedAvatars() { Reset(); }
    ~MotionCaptureOnImportedAvatars() override { Reset(); }

    static void Reset()
    {
        AnimationController::GetMainTimeLine().ClearAnimations();
        AnimationController::GetMainTimeLine().ResetTimeLine();
    }

    AvatarRoot* Import(const char* file)
    {
        const QString path = QStringLiteral("tests/fixtures/blender/") + file;
        const bool imported = path.endsWith(QLatin1String(".fbx"))
                                  ? scene.ImportFbxAvatar(path, 1.0f, true, false, false, false, false)
                                  : scene.ImportAvatar(path, 1.0f, false, 0, 1, 2, false, false, false, 3.0f, 0.8f,
                                                       0.05f, false, QString(), false, true);
        const std::vector<AvatarRoot*> roots = SceneGraphTest::AvatarRoots();
        return imported && roots.size() == 1 ? roots.front() : nullptr;
    }

    // The time line at frame k of the motion, the avatar's joints and skin brought along.
    static void ShowFrame(AvatarRoot& root, int k)
    {
        AnimationController::GetMainTimeLine().SetTime(AnimationController::AllAnimations,
                                                       static_cast<float>(k * 0.033333), 0.0f);
        Avatar::Instance().GetAvatarNode()->UpdateWorldRecursive(Matrix4::Identity());
        root.GetMainSkinController()->UpdateSkinning(true);
    }

    VeliraTest::RecordingMessageBoxService boxes;
    SceneGraphTest::WindowlessScene scene;
};

} // namespace MotionCaptureOnImportedAvatarsTestDetail

using namespace MotionCaptureOnImportedAvatarsTestDetail;

// The rigged body and its rig's motion as the independent program wrote them (tests/fixtures/blender,
// see its README), the motion in metres on the avatar in millimetres. Whatever the file kind the
// avatar came from, its skin follows the motion undistorted: at rest in the first frame, the
// spine's rings turned rigidly about the spine's head in the second (90 degrees about X, the top
// leaning towards +Z), the whole body moved 1 m along X in the third.
TEST_F(MotionCaptureOnImportedAvatars, TheSkinFollowsTheMotionUndistorted)
{
    for (const char* file : {"body-rigged.dae", "body-rigged.fbx"}) {
        SCOPED_TRACE(file);
        boxes.shown.clear();
        AvatarRoot* root = Import(file);
        ASSERT_NE(root, nullptr);
        SkinController* skin = root->GetMainSkinController();
        ASSERT_NE(skin, nullptr);
        ASSERT_EQ(skin->vertexCount, 32u);
        skin->UpdateSkinning(true);
        const std::vector<vec3> rest(skin->positions.begin(), skin->positions.begin() + 32);
        VectorExpectations::ExpectNear(skin->boundsMin, {-250, 0, -250}, 0.5f);
        VectorExpectations::ExpectNear(skin->boundsMax, {250, 1800, 250}, 0.5f);

        ASSERT_TRUE(Avatar::Instance().LoadBVH(QStringLiteral("tests/fixtures/blender/body-motion.bvh"), false, 1000.0f,
                                               0, 1, 2, false, false, false));
        // Only the body's picture, which without the 3D window's context becomes no texture.
        for (const auto& shown : boxes.shown)
            EXPECT_EQ(shown.request.text, QStringLiteral("Failed to create OpenGL texture."));

        ShowFrame(*root, 0);
        for (std::uint32_t v = 0; v < 32; ++v)
            VectorExpectations::ExpectNear(skin->positions[v], rest[v], 0.5f);
        VectorExpectations::ExpectNear(skin->boundsMin, {-250, 0, -250}, 0.5f);
        VectorExpectations::ExpectNear(skin->boundsMax, {250, 1800, 250}, 0.5f);

        ShowFrame(*root, 1);
        const vec3 pivot(0, 600, 0);
        for (std::uint32_t v = 0; v < 32; ++v) {
            SCOPED_TRACE(v);
            if (rest[v].y < 300.0f) { // the bottom ring, on the hips
                VectorExpectations::ExpectNear(skin->positions[v], rest[v], 0.5f);
                continue;
            }
            const vec3 arm = rest[v] - pivot;
            VectorExpectations::ExpectNear(skin->positions[v], pivot + vec3(arm.x, -arm.z, arm.y), 0.5f);
        }
        VectorExpectations::ExpectNear(skin->boundsMin, {-250, 0, -250}, 0.5f);
        VectorExpectations::ExpectNear(skin->boundsMax, {250, 850, 1200}, 0.5f);

        ShowFrame(*root, 2);
        for (std::uint32_t v = 0; v < 32; ++v)
            VectorExpectations::ExpectNear(skin->positions[v], rest[v] + vec3(1000, 0, 0), 0.5f);

        // Opened without options, the motion takes the unit its skeleton's size suggests: a body of
        // 1.8 units is one in metres, and the move is 1 m again.
        ASSERT_TRUE(
            Avatar::Instance().LoadBVHInItsUnit(QStringLiteral("tests/fixtures/blender/body-motion.bvh"), false));
        ShowFrame(*root, 2);
        for (std::uint32_t v = 0; v < 32; ++v)
            VectorExpectations::ExpectNear(skin->positions[v], rest[v] + vec3(1000, 0, 0), 0.5f);
    }
}

// A motion that cannot be played says why: an avatar without any joint of the motion's names (a
// mesh body has none), and none at all.
TEST_F(MotionCaptureOnImportedAvatars, AMotionThatCannotBePlayedSaysWhy)
{
    const QString motion = QStringLiteral("tests/fixtures/blender/body-motion.bvh");
    ASSERT_NE(Import("body-rigged.obj"), nullptr);
    boxes.shown.clear();
    EXPECT_FALSE(Avatar::Instance().LoadBVH(motion, false, 1000.0f, 0, 1, 2, false, false, false));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              "Failed to Load BVH!\nNo joint of the motion has the name of a joint of the avatar.");

    scene.DeleteAvatar(SceneGraphTest::AvatarRoots().front());
    boxes.shown.clear();
    EXPECT_FALSE(Avatar::Instance().LoadBVH(motion, false, 1000.0f, 0, 1, 2, false, false, false));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, "Failed to Load BVH!\nThere is no avatar to play the motion on.");
}
