// Writing FBX files: the set-up of a new scene, node transforms from engine matrices, and the
// reused scene of an imported avatar with its skeleton posed as the avatar stands.
#include "FbxReadBack.h"
#include "InterchangeTestFiles.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/interchange/FBXWriter.h"
#include "engine/interchange/VDFbxSkeletonMesh.h"
#include "engine/library/Library.h"
#include "engine/project/ColladaBodyModel.h"
#include "engine/scene/Transformer3D.h"
#include "platform/fbx/FbxImporter.h"
#include "platform/fbx/FbxManager.h"
#include "platform/fbx/FbxScene.h"

#include "../scene/VectorExpectations.h"
#include "support/FbxTestFiles.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <gtest/gtest.h>

#include <numbers>

using namespace Velira;
using VectorExpectations::ExpectNear;

// A new scene is Y up and right-handed, under "Scene_Root", and named after the unit the options'
// scale writes its coordinates in (the export's unit choice), whatever the display unit: a unit of
// its own for a scale that is no known unit's.
TEST(FBXWriter, ANewSceneIsInTheUnitItsCoordinatesAreWrittenIn)
{
    InterchangeTest::Folder folder;
    const struct
    {
        float scale;
        std::uint32_t displayUnit;
        double centimetres;
    } cases[] = {{1.0f, 4, 0.1},     {0.1f, 4, 1.0}, {0.03937008f, 4, 2.54}, {0.00328084f, 4, 30.48},
                 {0.001f, 4, 100.0}, {0.5f, 4, 0.2}, {1.0f, 3, 0.1},         {1.0f, 0, 0.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " display " << c.displayUnit);
        InterchangeTest::DisplayUnit display(c.displayUnit);
        const QString path = folder.Path(QStringLiteral("new.fbx"));
        MeshExportOption options;
        options.scale = c.scale;
        FBXWriter writer(path, options, false);
        writer.InitScene();
        ASSERT_TRUE(writer.ok);
        EXPECT_EQ(writer.scene->GetRootNode()->GetName(), QStringLiteral("Scene_Root"));
        EXPECT_NEAR(writer.unitsPerMillimetre, c.scale, 1e-6 * c.scale);
        auto child = std::make_unique<FbxNode>(QStringLiteral("Marker"));
        writer.scene->GetRootNode()->AddChild(std::move(child));
        ASSERT_TRUE(writer.Write());
        EXPECT_EQ(writer.exporter, nullptr);
        const std::unique_ptr<FbxScene> back = InterchangeTest::ReadFbxScene(path);
        ASSERT_NE(back, nullptr);
        EXPECT_NEAR(back->GetGlobalSettings().GetSystemUnit().GetScaleFactor(), c.centimetres, 1e-6 * c.centimetres);
        EXPECT_TRUE(back->GetGlobalSettings().GetAxisSystem() ==
                    FbxAxisSystem(FbxAxisSystem::eYAxis, FbxAxisSystem::eParityOdd, FbxAxisSystem::eRightHanded));
        EXPECT_NE(InterchangeTest::FindFbxNode(back->GetRootNode(), QStringLiteral("Marker")), nullptr);
    }
}

// A path whose folder does not exist fails the set-up, and the write with it, without a box.
TEST(FBXWriter, AnUnwritablePathClearsTheSuccessFlag)
{
    VeliraTest::RecordingMessageBoxService boxes;
    MeshExportOption options;
    FBXWriter writer(QStringLiteral("/nonexistent/folder/out.fbx"), options, false);
    writer.InitScene();
    EXPECT_FALSE(writer.ok);
    EXPECT_FALSE(writer.Write());
    EXPECT_TRUE(boxes.shown.empty());

    FBXWriter reused(QStringLiteral("/tmp/never.fbx"), options, true);
    reused.InitScene();
    EXPECT_FALSE(reused.ok) << "reuse without a kept loader has no scene";
}

// The engine rotation loses the node's pre-rotation; only the translation takes the scale.
TEST(FBXWriter, NodeTransformsTakeOutThePreRotationAndScaleTheTranslation)
{
    FbxNode node(QStringLiteral("Joint"));
    node.SetPreRotation(FbxVector4(90, 0, 0));
    Matrix4 pose = Matrix4::Translation(vec3(10.f, 20.f, 30.f));
    FBXWriter::SetNodeTransform(&node, pose, 0.1f);
    ExpectNear(vec3(node.GetLclTranslation()[0], node.GetLclTranslation()[1], node.GetLclTranslation()[2]),
               vec3(1.f, 2.f, 3.f), 1e-5f);
    EXPECT_NEAR(node.GetLclRotation()[0], -90.0, 1e-4);
    EXPECT_NEAR(node.GetLclRotation()[1], 0.0, 1e-4);
    EXPECT_NEAR(node.GetLclRotation()[2], 0.0, 1e-4);
    // Pre-rotation and the written rotation together give the engine's (none).
    const FbxAMatrix local = node.EvaluateLocalTransform();
    EXPECT_TRUE(local.IsNear(FbxAMatrix::Translation(FbxVector4(1, 2, 3)), 1e-6));

    FbxNode scaled(QStringLiteral("Scaled"));
    Matrix4 turned;
    RotationMatrix4FromAxisAngle(turned, std::numbers::pi_v<float> / 2.0f, vec3(0.f, 0.f, 1.f));
    for (int i = 0; i < 3; ++i)
        turned(i, 0) *= 2.0f;
    FBXWriter::SetNodeTransform(&scaled, turned, 0.1f);
    EXPECT_NEAR(scaled.GetLclRotation()[2], 90.0, 1e-4);
    EXPECT_NEAR(scaled.GetLclScaling()[0], 2.0, 1e-6);
    EXPECT_NEAR(scaled.GetLclScaling()[1], 1.0, 1e-6);
}

// An imported avatar's scene is written again with its skeleton as the engine poses it now, in the
// scene's own unit (the import took it as ten millimetres a unit) whatever unit the options' scale
// names; its unit and the nodes without a skeleton stay as they were read.
TEST(FBXWriter, AReusedSceneKeepsItsSettingsAndTakesTheEnginesPose)
{
    VeliraTest::RecordingMessageBoxService boxes;
    InterchangeTest::Folder folder;
    const QString source = folder.Path(QStringLiteral("strip.fbx"));
    ASSERT_TRUE(VeliraTest::WriteTwoBoneStripFbx(source));
    FBXLoader loader(source);
    QStringList errors;
    ASSERT_TRUE(loader.Load(errors, true, 1.0f));
    AvatarRoot* avatar = loader.BuildAvatar(false, false);
    ASSERT_NE(avatar, nullptr);
    const double unit = loader.GetScene()->GetGlobalSettings().GetSystemUnit().GetScaleFactor();

    Transformer3D* knee = nullptr;
    for (const auto& [node, engine] : loader.GetSkeletonMesh()->nodeToTransformer) {
        if (node->GetName() == QStringLiteral("Knee"))
            knee = engine;
    }
    ASSERT_NE(knee, nullptr);
    // The knee bent a quarter about z, still 1000 mm above the hips.
    Matrix4 bent;
    RotationMatrix4FromAxisAngle(bent, std::numbers::pi_v<float> / 2.0f, vec3(0.f, 0.f, 1.f));
    bent[13] = 1000.f;
    knee->SetLocalTransform(bent);

    const QString target = folder.Path(QStringLiteral("posed.fbx"));
    MeshExportOption options;
    options.scale = 0.1f;
    FBXWriter writer(target, options, true);
    writer.loader = &loader;
    writer.InitScene();
    ASSERT_TRUE(writer.ok);
    EXPECT_EQ(writer.scene, loader.GetScene());
    writer.UpdateSkeletonPose();
    ASSERT_TRUE(writer.Write());

    const std::unique_ptr<FbxScene> back = InterchangeTest::ReadFbxScene(target);
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(back->GetGlobalSettings().GetSystemUnit().GetScaleFactor(), unit, 1e-9);
    FbxNode* writtenKnee = InterchangeTest::FindFbxNode(back->GetRootNode(), QStringLiteral("Knee"));
    ASSERT_NE(writtenKnee, nullptr);
    const FbxAMatrix local = writtenKnee->EvaluateLocalTransform();
    ASSERT_FLOAT_EQ(loader.GetImportScale(), 10.f);
    EXPECT_NEAR(local.Get(1, 3), 100.0, 1e-3) << "1000 mm in centimetres";
    EXPECT_NEAR(local.Get(0, 0), 0.0, 1e-5);
    EXPECT_NEAR(local.Get(1, 0), 1.0, 1e-5);
    EXPECT_NE(InterchangeTest::FindFbxNode(back->GetRootNode(), QStringLiteral("Body")), nullptr);
    ColladaBodyModels().DeleteBodyModel(avatar);
}
