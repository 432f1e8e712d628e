// A body with a material and its picture, imported as the avatar import does it while the 3D
// window's context is current.
#include "support/GlTestContext.h"

#include "../WindowlessScene.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/project/AvatarFileWriter.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include "support/RecordingMessageBoxService.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using namespace Velira;

// The rigged body an independent program wrote as OBJ (tests/fixtures/blender, see its README), in
// metres: its 32 positions with the texture seam's column once more in every ring, at its size,
// and its material "BodySkin" with the 4 x 4 picture beside the file as its colour.
TEST(TexturedBodyImport, TheBodyBringsItsMaterialAndPicture)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    VeliraTest::RecordingMessageBoxService boxes;
    SceneGraphTest::WindowlessScene scene;
    ASSERT_TRUE(scene.ImportAvatar(QStringLiteral("tests/fixtures/blender/body-rigged.obj"), 1000.0f, false, 0, 1, 2,
                                   false, false, false, 3.0f, 0.8f, 0.05f, false, QString(), false, true));
    EXPECT_TRUE(boxes.shown.empty());
    const std::vector<AvatarRoot*> roots = SceneGraphTest::AvatarRoots();
    ASSERT_EQ(roots.size(), 1u);
    SkinController* skin = roots.front()->GetMainSkinController();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->vertexCount, 36u);
    EXPECT_EQ(skin->triangleCount, 48u);
    skin->UpdateSkinning(true);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(skin->boundsMin[axis], axis == 1 ? 0.0f : -250.0f, 1e-2f) << axis;
        EXPECT_NEAR(skin->boundsMax[axis], axis == 1 ? 1800.0f : 250.0f, 1e-2f) << axis;
    }

    std::vector<MatShape*> shapes;
    roots.front()->CollectOwnMatShapes(shapes);
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_EQ(shapes[0]->matMeshes.size(), 1u);
    const Material* material = shapes[0]->matMeshes[0]->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name, QStringLiteral("BodySkin"));
    const Texture* picture = nullptr;
    for (const Texture* texture : material->GetTextures())
        if (texture != nullptr && texture->m_Type == Texture::kDiffuseMap)
            picture = texture;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(QFileInfo(picture->GetImagePath()).fileName(), QStringLiteral("body-skin.png"));
    ASSERT_NE(picture->GetImage(), nullptr);
    EXPECT_EQ(picture->GetImage()->m_Width, 4u);
    EXPECT_EQ(picture->GetImage()->m_Height, 4u);
}

// Saved as an avatar file, the body takes its picture along: the reopened avatar finds it beside
// its model.
TEST(TexturedBodyImport, TheSavedAvatarFileCarriesThePicture)
{
    VeliraTest::GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    VeliraTest::RecordingMessageBoxService boxes;
    SceneGraphTest::WindowlessScene scene;
    auto* node = new Transformer3D(QStringLiteral("Avatar"));
    scene.rootNode->AddChild(node);
    Avatar::Instance().SetAvatarNode(node);
    ASSERT_TRUE(scene.ImportAvatar(QStringLiteral("tests/fixtures/blender/body-rigged.obj"), 1000.0f, false, 0, 1, 2,
                                   false, false, false, 3.0f, 0.8f, 0.05f, false, QString(), false, true));
    AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_NE(root, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("Textured.avt"));
    ASSERT_TRUE(SaveAvatarFile(saved, root, false));

    Avatar::Instance().ResetAvatar();
    ASSERT_TRUE(scene.LoadAvatar(saved, false));
    const std::vector<AvatarRoot*> roots = SceneGraphTest::AvatarRoots();
    ASSERT_EQ(roots.size(), 1u);
    const QDir unpacked = QFileInfo(roots[0]->GetModelPath()).dir();
    EXPECT_NE(unpacked, QFileInfo(QStringLiteral("tests/fixtures/blender/body-rigged.obj")).dir());
    EXPECT_TRUE(QFileInfo::exists(unpacked.filePath(QStringLiteral("body-skin.png"))));
    Avatar::Instance().ResetAvatar();
}
