#include "WindowlessScene.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/ElementType.h"
#include "engine/core/math/Matrix.h"
#include "engine/project/IModelFileReaders.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"

#include "support/FbxTestFiles.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using namespace Velira;

namespace FbxAvatarImportTestDetail {

Transformer3D* FindNode(Transformer3D* node, const QString& name)
{
    if (node->name == name)
        return node;
    for (Element* child : node->children)
        if (auto* each = dynamic_cast<Transformer3D*>(child))
            if (Transformer3D* found = FindNode(each, name))
                return found;
    return nullptr;
}

class FbxAvatarImport : public ::testing::Test
{
protected:
    static std::vector<AvatarRoot*> Roots() { return SceneGraphTest::AvatarRoots(); }

    QTemporaryDir dir;
    VeliraTest::RecordingMessageBoxService boxes;
    SceneGraphTest::WindowlessScene scene;
};

} // namespace FbxAvatarImportTestDetail

using namespace FbxAvatarImportTestDetail;

// A skinned FBX file becomes the current avatar: its bones are joints, its mesh a skin whose
// vertices follow the joints by the file's weights.
TEST_F(FbxAvatarImport, SkinnedStripFollowsItsJoints)
{
    const QString path = dir.filePath("Strip_01.fbx");
    ASSERT_TRUE(VeliraTest::WriteTwoBoneStripFbx(path));

    ASSERT_TRUE(scene.ImportFbxAvatar(path, 1.0f, true, false, false, true, true));
    EXPECT_NE(scene.fbxLoader, nullptr);
    std::vector<AvatarRoot*> roots = Roots();
    ASSERT_EQ(roots.size(), 1u);
    AvatarRoot* root = roots.front();
    EXPECT_EQ(root->name, "Strip_01");
    EXPECT_EQ(root->modelPath, path);

    Transformer3D* hips = FindNode(root, "Hips");
    Transformer3D* knee = FindNode(root, "Knee");
    ASSERT_NE(hips, nullptr);
    ASSERT_NE(knee, nullptr);
    EXPECT_EQ(hips->type, ElementType::Joint);
    EXPECT_EQ(knee->type, ElementType::Joint);
    EXPECT_EQ(root->rootJointId, static_cast<qint32>(hips->id));

    std::vector<SkinController*> skins;
    root->CollectControllers(skins);
    ASSERT_EQ(skins.size(), 1u);
    SkinController& skin = *skins.front();
    ASSERT_EQ(skin.jointCount, 2u);
    ASSERT_FALSE(skin.restPositions.empty());
    for (size_t v = 0; v < skin.restPositions.size(); ++v)
        EXPECT_NEAR(skin.positions[v].y, skin.restPositions[v].y, 1e-3f) << v;

    // The file names centimetres, which auto-scale takes: its rows stand at 0, 1000 and 2000 mm. Lifting the knee by 40
    // lifts the top row by 40 and the middle row by 20; the bottom stays.
    EXPECT_NEAR(skin.boundsMax.y, 2000.0f, 1e-2f);
    Matrix4 lifted = knee->local;
    lifted(1, 3) += 40.0f;
    knee->SetLocalTransform(lifted);
    skin.UpdateSkinning(true);
    for (size_t v = 0; v < skin.restPositions.size(); ++v) {
        const float rest = skin.restPositions[v].y;
        const float expected = rest > 1500.0f ? 40.0f : (rest > 500.0f ? 20.0f : 0.0f);
        EXPECT_NEAR(skin.positions[v].y - rest, expected, 1e-3f) << "vertex " << v << " at " << rest;
    }

    // A second file replaces the first, at the same size.
    const QString second = dir.filePath("Other.fbx");
    ASSERT_TRUE(QFile::copy(path, second));
    ASSERT_TRUE(scene.ImportFbxAvatar(second, 1.0f, true, false, false, true, true));
    roots = Roots();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots.front()->name, "Other");
    skins.clear();
    roots.front()->CollectControllers(skins);
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_NEAR(skins.front()->boundsMax.y, 2000.0f, 1e-2f);
}

// A file without meshes builds no avatar and says why; the loader is released.
TEST_F(FbxAvatarImport, FileWithoutMeshesBuildsNoAvatar)
{
    const QString path = dir.filePath("empty.fbx");
    ASSERT_TRUE(VeliraTest::WriteFbxWithoutMeshes(path));

    EXPECT_FALSE(scene.ImportFbxAvatar(path, 1.0f, true, false, false, true, true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.back().request.text,
              "Failed to Load Avatar.\nFailed to load. File does not have any mesh nodes.");
    EXPECT_EQ(scene.fbxLoader, nullptr);
    EXPECT_TRUE(Roots().empty());
}
