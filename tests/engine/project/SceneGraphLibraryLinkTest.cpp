// The library reaches the living scene graph: its cameras and its avatar reset.
#include "WindowlessScene.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;

TEST(SceneGraphLibraryLink, TheLibraryReachesTheLivingScenesCamerasUntilItGoes)
{
    {
        SceneGraphTest::WindowlessScene scene;
        ASSERT_EQ(Library::GetAvatarScene(), &scene);
        // The scene's standard camera is the active one, and an avatar reset keeps it so.
        Camera* current = Library::GetCurrentCamera();
        ASSERT_NE(current, nullptr);
        EXPECT_TRUE(current->isActive);
        const auto& cameras = scene.GetSceneCameras();
        EXPECT_NE(std::find(cameras.begin(), cameras.end(), current), cameras.end());
        Library::ResetAvatarState();
        EXPECT_EQ(Library::GetCurrentCamera(), current);
    }
    EXPECT_EQ(Library::GetAvatarScene(), nullptr);
}
