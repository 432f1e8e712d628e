#include "InterchangeTestFiles.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/ElementType.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/interchange/FbxCameraReader.h"
#include "engine/interchange/VDFbxSkeletonMesh.h"
#include "engine/project/ColladaBodyModel.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "platform/fbx/FbxScene.h"

#include "../project/WindowlessScene.h"
#include "../scene/VectorExpectations.h"
#include "support/FbxTestFiles.h"

#include <QtCore/QFile>
#include <assimp/Exporter.hpp>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numbers>

using namespace Velira;

namespace FBXLoaderTestDetail {

// The ASCII file with one global setting changed.
QByteArray WithSetting(QByteArray text, const char* name, const char* kind, const char* value)
{
    const QByteArray line = QByteArray("P: \"") + name + "\", \"" + kind + "\", ";
    const qsizetype at = text.indexOf(line);
    EXPECT_GE(at, 0) << name;
    const qsizetype end = text.indexOf('\n', at);
    const qsizetype valueAt = text.lastIndexOf(',', end) + 2;
    return text.replace(valueAt, end - valueAt, value);
}

// The ASCII file without one global setting, as files that leave it to the reader.
QByteArray WithoutSetting(QByteArray text, const char* name)
{
    const qsizetype at = text.indexOf(QByteArray("P: \"") + name + "\"");
    EXPECT_GE(at, 0) << name;
    const qsizetype start = text.lastIndexOf('\n', at) + 1;
    return text.remove(start, text.indexOf('\n', at) + 1 - start);
}

// The two-bone strip with its mesh inside a group 50 cm along Z (the bones stay at the top): the
// skin's bind matrices see the mesh where the group puts it.
bool WriteGroupedStripFbx(const QString& path)
{
    aiScene file;
    file.mRootNode = new aiNode("Scene");
    auto* hips = new aiNode("Hips");
    auto* group = new aiNode("Group");
    auto* body = new aiNode("Body");
    file.mRootNode->mNumChildren = 2;
    file.mRootNode->mChildren = new aiNode* [2] { hips, group };
    hips->mParent = group->mParent = file.mRootNode;
    aiMatrix4x4::Translation(aiVector3D(0, 0, 50), group->mTransformation);
    group->mNumChildren = 1;
    group->mChildren = new aiNode* [1] { body };
    body->mParent = group;
    auto* knee = new aiNode("Knee");
    aiMatrix4x4::Translation(aiVector3D(0, 100, 0), knee->mTransformation);
    knee->mParent = hips;
    hips->mNumChildren = 1;
    hips->mChildren = new aiNode* [1] { knee };
    aiMesh& mesh = VeliraTest::AddOnlyMesh(file, body);
    mesh.mNumVertices = 6;
    mesh.mVertices = new aiVector3D[6];
    for (unsigned int r = 0; r < 3; ++r) {
        mesh.mVertices[2 * r] = aiVector3D(0, 100.0f * r, 0);
        mesh.mVertices[2 * r + 1] = aiVector3D(50, 100.0f * r, 0);
    }
    mesh.mNumFaces = 4;
    mesh.mFaces = new aiFace[4];
    const unsigned int corners[4][3] = {{0, 1, 3}, {0, 3, 2}, {2, 3, 5}, {2, 5, 4}};
    for (unsigned int f = 0; f < 4; ++f) {
        mesh.mFaces[f].mNumIndices = 3;
        mesh.mFaces[f].mIndices = new unsigned int[3]{corners[f][0], corners[f][1], corners[f][2]};
    }
    // Mesh space to bone space at binding: the group's placement, then the bone's inverse.
    aiMatrix4x4 hipsOffset;
    aiMatrix4x4::Translation(aiVector3D(0, 0, 50), hipsOffset);
    aiMatrix4x4 kneeOffset;
    aiMatrix4x4::Translation(aiVector3D(0, -100, 50), kneeOffset);
    mesh.mNumBones = 2;
    mesh.mBones = new aiBone* [2] {
        VeliraTest::MakeBone("Hips", {{0, 1.0f}, {1, 1.0f}, {2, 0.5f}, {3, 0.5f}}, hipsOffset),
            VeliraTest::MakeBone("Knee", {{2, 0.5f}, {3, 0.5f}, {4, 1.0f}, {5, 1.0f}}, kneeOffset),
    };
    Assimp::Exporter exporter;
    return exporter.Export(&file, "fbxa", QFile::encodeName(path).toStdString()) == aiReturn_SUCCESS;
}

class FbxLoading : public ::testing::Test
{
protected:
    ~FbxLoading() override
    {
        for (AvatarRoot* root : roots)
            ColladaBodyModels().DeleteBodyModel(root);
    }

    QByteArray StripText()
    {
        const QString path = folder.Path(QStringLiteral("strip.fbx"));
        EXPECT_TRUE(VeliraTest::WriteTwoBoneStripFbx(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The avatar of the file, built as the avatar import builds it; deleted with the test.
    AvatarRoot* Build(FBXLoader& loader, bool autoScale = true, float scale = 1.0f)
    {
        errors.clear();
        if (!loader.Load(errors, autoScale, scale))
            return nullptr;
        AvatarRoot* root = loader.BuildAvatar(true, true);
        if (root != nullptr)
            roots.push_back(root);
        return root;
    }

    static SkinController* MainSkin(AvatarRoot* root)
    {
        std::vector<SkinController*> skins;
        root->CollectControllers(skins);
        return skins.size() == 1 ? skins.front() : nullptr;
    }

    InterchangeTest::Folder folder;
    VeliraTest::RecordingMessageBoxService boxes;
    QStringList errors;
    std::vector<AvatarRoot*> roots;
};

} // namespace FBXLoaderTestDetail

using namespace FBXLoaderTestDetail;

// The start node: the first node that branches, going down single children, or the parent of the
// leaf a chain of single children ends in.
TEST(FbxStartNode, IsWhereTheTreeBranches)
{
    FbxNode root;
    root.AddChild(std::make_unique<FbxNode>(QStringLiteral("only")));
    FbxNode* only = root.GetChild(0);
    only->AddChild(std::make_unique<FbxNode>(QStringLiteral("branch")));
    FbxNode* branch = only->GetChild(0);
    for (const char* name : {"a", "b", "c"})
        branch->AddChild(std::make_unique<FbxNode>(QString::fromLatin1(name)));
    EXPECT_EQ(FBXLoader::FindStartNode(&root), branch);
    EXPECT_EQ(FBXLoader::FindStartNode(branch->GetChild(0)), branch->GetChild(0));

    FbxNode chain;
    chain.AddChild(std::make_unique<FbxNode>());
    chain.GetChild(0)->AddChild(std::make_unique<FbxNode>());
    EXPECT_EQ(FBXLoader::FindStartNode(&chain), chain.GetChild(0));
    EXPECT_EQ(FBXLoader::FindStartNode(nullptr), nullptr);
}

// Units and axes: with auto-scale the file's unit gives the millimetres (converting to centimetres
// first), and a file that names no unit is taken for centimetres; without it the caller's scale
// stands, whatever unit the file names. A Z-up file is turned onto Y before anything is read.
TEST_F(FbxLoading, UnitsAndAxesBecomeTheProgramsFrame)
{
    const QByteArray strip = StripText();
    const QByteArray unsaid = WithoutSetting(WithoutSetting(strip, "UnitScaleFactor"), "OriginalUnitScaleFactor");
    const struct
    {
        const char* what;
        QByteArray text;
        bool autoScale;
        float scale;
        float importScale;
        vec3 top; // where the file's (0, 200, 0) lands
    } cases[] = {
        {"centimetres", strip, true, 1.0f, 10.0f, {0, 2000, 0}},
        {"metres", WithSetting(strip, "UnitScaleFactor", "double", "100"), true, 1.0f, 10.0f, {0, 200000, 0}},
        {"metres, the caller's scale as given",
         WithSetting(strip, "UnitScaleFactor", "double", "100"),
         false,
         2.5f,
         2.5f,
         {0, 500, 0}},
        {"no unit named, the caller's scale", unsaid, false, 2.5f, 2.5f, {0, 500, 0}},
        {"no unit named, auto-scale", unsaid, true, 2.5f, 10.0f, {0, 2000, 0}},
        {"Z up",
         WithSetting(WithSetting(WithSetting(strip, "UpAxis", "int", "2"), "FrontAxis", "int", "1"), "FrontAxisSign",
                     "int", "-1"),
         true,
         1.0f,
         10.0f,
         {0, 0, -2000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FBXLoader loader(folder.Write(QStringLiteral("Strip.fbx"), c.text));
        AvatarRoot* root = Build(loader, c.autoScale, c.scale);
        ASSERT_NE(root, nullptr) << qPrintable(errors.join(QLatin1Char(' ')));
        EXPECT_FLOAT_EQ(loader.GetImportScale(), c.importScale);
        SkinController* skin = MainSkin(root);
        ASSERT_NE(skin, nullptr);
        EXPECT_TRUE(skin->fbxImported);
        skin->UpdateSkinning(true);
        const float tolerance = 1e-4f * Length(c.top);
        if (c.top.z != 0.0f) {
            EXPECT_NEAR(skin->boundsMin.z, c.top.z, tolerance);
            EXPECT_NEAR(skin->boundsMax.y, 0.0f, tolerance);
        } else {
            EXPECT_NEAR(skin->boundsMax.y, c.top.y, tolerance);
            EXPECT_NEAR(skin->boundsMin.z, 0.0f, tolerance);
        }
        // The strip is a quarter as wide as it is tall.
        EXPECT_NEAR(skin->boundsMax.x, Length(c.top) / 4.0f, tolerance);
    }
}

// Numbers no scene holds are refused: a unit that is no length a scene is measured in, by the
// layer before anything is built; a coordinate that is finite in the file but lies beyond any
// scene once in millimetres (also through a large unit), when the avatar is built, before any skin
// is made; one beyond single precision, or not a number, by the layer.
TEST_F(FbxLoading, NumbersBeyondAnySceneAreRefused)
{
    const QByteArray strip = StripText();
    const QByteArray corner = "50.000000,200.000000,0.000000";
    ASSERT_TRUE(strip.contains(corner));
    const auto withCorner = [&strip, &corner](const char* value) {
        return QByteArray(strip).replace(corner, QByteArray(value) + ",200.000000,0.000000");
    };
    const QString unit = "The file's unit is no length a scene is measured in.";
    const struct
    {
        const char* what;
        QByteArray text;
        bool autoScale;
        QString layerReason; // empty: the scene loads, the avatar is refused
    } cases[] = {
        {"a unit of 1e-30 cm", WithSetting(strip, "UnitScaleFactor", "double", "1e-30"), true, unit},
        {"a unit of 1e30 cm", WithSetting(strip, "UnitScaleFactor", "double", "1e30"), false, unit},
        {"a coordinate of 3e37 auto-scaled", withCorner("3e37"), true, QString()},
        {"a coordinate of 3e37 at the file's unit", withCorner("3e37"), false, QString()},
        {"a coordinate of 1e6 km", WithSetting(withCorner("1e6"), "UnitScaleFactor", "double", "100000"), true,
         QString()},
        {"a coordinate of 1e39", withCorner("1e39"), true, "The file holds inconsistent data."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        FBXLoader loader(folder.Write(QStringLiteral("far.fbx"), c.text));
        EXPECT_EQ(Build(loader, c.autoScale, 1.0f), nullptr);
        if (!c.layerReason.isEmpty()) {
            EXPECT_EQ(errors, (QStringList{"Failed to load the FBX scene.", c.layerReason}));
            continue;
        }
        EXPECT_TRUE(errors.isEmpty());
        EXPECT_EQ(InterchangeTest::ShownTexts(boxes), std::vector<QString>{"Failed to load. Corrupted file."});
        // Nothing of the refused file is left to skin.
        EXPECT_TRUE(loader.GetSkeletonMesh()->nodeToSkin.empty());
    }
}

// A skinned mesh inside a group stands where the group puts it, at rest and when its joints move:
// the skin's rest shape lies in the world, as its bind matrices see it.
TEST_F(FbxLoading, ASkinnedMeshInAGroupStandsWhereTheGroupPutsIt)
{
    const QString path = folder.Path(QStringLiteral("grouped.fbx"));
    ASSERT_TRUE(WriteGroupedStripFbx(path));
    FBXLoader loader(path);
    // In the file's centimetres.
    AvatarRoot* root = Build(loader, true, 1.0f);
    ASSERT_NE(root, nullptr) << qPrintable(errors.join(QLatin1Char(' ')));
    SkinController* skin = MainSkin(root);
    ASSERT_NE(skin, nullptr);
    skin->UpdateSkinning(true);
    VectorExpectations::ExpectNear(skin->boundsMin, {0, 0, 500}, 1e-2f);
    VectorExpectations::ExpectNear(skin->boundsMax, {500, 2000, 500}, 1e-2f);
    const auto named = std::find(skin->jointNames.begin(), skin->jointNames.end(), QStringLiteral("Knee"));
    ASSERT_NE(named, skin->jointNames.end());
    Transformer3D* knee = skin->GetJoint(static_cast<std::uint32_t>(named - skin->jointNames.begin()));
    ASSERT_NE(knee, nullptr);
    knee->SetLocalTransform(Matrix4::Translation({0, 400, 0}) * knee->local);
    skin->UpdateSkinning(true);
    for (std::uint32_t v = 0; v < skin->vertexCount; ++v) {
        const vec3& rest = skin->restPositions[v];
        const float lift = rest.y > 1500.0f ? 400.0f : (rest.y > 500.0f ? 200.0f : 0.0f);
        VectorExpectations::ExpectNear(skin->positions[v], rest + vec3(0, lift, 0), 1e-2f);
        EXPECT_NEAR(rest.z, 500.0f, 1e-2f);
    }
}

// The takes are listed in the file's order and made current in turn.
TEST_F(FbxLoading, TakesAreListedInTheirOrder)
{
    const QString path = folder.Path(QStringLiteral("takes.fbx"));
    ASSERT_TRUE(VeliraTest::WriteFbxWithTakes(path, {"Walk", "Run"}));
    FBXLoader loader(path);
    ASSERT_NE(Build(loader), nullptr);
    EXPECT_EQ(loader.GetTakeNames(), (std::vector<FbxString>{"Walk", "Run"}));
    ASSERT_NE(loader.GetScene()->GetCurrentAnimationStack(), nullptr);
    EXPECT_EQ(loader.GetScene()->GetCurrentAnimationStack()->GetName(), QStringLiteral("Run"));
}

// A mesh the file skins keeps its skin; one it does not gets a rigid skin that says it was made for
// a static mesh, which an FBX export then leaves out.
TEST_F(FbxLoading, RigidSkinsAreMarkedAsMadeForStaticMeshes)
{
    const struct
    {
        const char* what;
        bool (*write)(const QString&);
        bool rigid;
    } cases[] = {
        {"skinned strip", [](const QString& path) { return VeliraTest::WriteTwoBoneStripFbx(path); }, false},
        {"unskinned triangle", [](const QString& path) { return VeliraTest::WriteFbxWithTakes(path, {"Take"}); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.Path(QString::fromLatin1(c.what) + QStringLiteral(".fbx"));
        ASSERT_TRUE(c.write(path));
        FBXLoader loader(path);
        AvatarRoot* root = Build(loader);
        ASSERT_NE(root, nullptr) << qPrintable(errors.join(QLatin1Char(' ')));
        SkinController* skin = MainSkin(root);
        ASSERT_NE(skin, nullptr);
        EXPECT_TRUE(skin->fbxImported);
        EXPECT_EQ(skin->madeForStaticMesh, c.rigid);
    }
}

// A file without meshes builds no avatar and says so; a damaged or missing file fails with the
// layer's reasons in the error list and the loader's message, and the loader holds no scene.
TEST_F(FbxLoading, FilesThatGiveNoAvatarSayWhy)
{
    const QString empty = folder.Path(QStringLiteral("empty.fbx"));
    ASSERT_TRUE(VeliraTest::WriteFbxWithoutMeshes(empty));
    FBXLoader withoutMeshes(empty);
    EXPECT_EQ(Build(withoutMeshes), nullptr);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(InterchangeTest::ShownTexts(boxes),
              std::vector<QString>{"Failed to load. File does not have any mesh nodes."});

    const struct
    {
        const char* what;
        QString path;
        QStringList leading;
        // The box says which it is: a file cut short or damaged, or none there.
        QString shown;
    } cases[] = {
        {"damaged",
         folder.Write(QStringLiteral("damaged.fbx"), QByteArray("Kaydara FBX Binary  \0\x1a", 23)),
         {"Failed to load the FBX scene."},
         "Failed to load. Corrupted file: the FBX file is cut short or damaged."},
        {"missing",
         folder.Path(QStringLiteral("missing.fbx")),
         {"Failed FBX Importer Initialization", "Failed to load the FBX scene."},
         "Failed to load. The file is missing."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        FBXLoader loader(c.path);
        EXPECT_EQ(Build(loader), nullptr);
        ASSERT_EQ(errors.size(), 2 * c.leading.size());
        for (qsizetype i = 0; i < c.leading.size(); ++i) {
            EXPECT_EQ(errors[2 * i], c.leading[i]);
            EXPECT_FALSE(errors[2 * i + 1].isEmpty());
        }
        EXPECT_EQ(InterchangeTest::ShownTexts(boxes), std::vector<QString>{c.shown});
        EXPECT_EQ(loader.GetScene(), nullptr);
        EXPECT_EQ(loader.BuildAvatar(true, true), nullptr);
    }
}

// Blender's start-up scene with its cube and its light: the light stays out of the avatar, whose
// tree holds the cube's node alone below its root.
TEST_F(FbxLoading, ALightOfTheFileMakesNoNodeOfTheAvatar)
{
    FBXLoader loader(QStringLiteral("tests/fixtures/blender/default-cube-light.fbx"));
    AvatarRoot* root = Build(loader);
    ASSERT_NE(root, nullptr) << qPrintable(errors.join(QLatin1Char(' ')));
    std::vector<QString> names;
    const std::function<void(const Transformer&)> collect = [&](const Transformer& node) {
        for (const Transformer* child : node.children) {
            names.push_back(child->name);
            collect(*child);
        }
    };
    collect(*root);
    EXPECT_EQ(names, std::vector<QString>{QStringLiteral("Cube")});
}

// Files other programs wrote: Blender's binary FBX of the skinned tube and assimp's ASCII FBX of
// the same tube (tests/fixtures), the second under a path of other scripts. The rings stand on the
// joints, and turning a joint carries its rings with it.
TEST_F(FbxLoading, FilesOfOtherProgramsBecomeSkinnedAvatars)
{
    const QString copy = folder.Path(QStringLiteral("Трубка チューブ.fbx"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/interchange/tube-three-bones.fbx"), copy));
    for (const QString& path : {QStringLiteral("tests/fixtures/blender/tube-three-bones.fbx"), copy}) {
        SCOPED_TRACE(qPrintable(path));
        FBXLoader loader(path);
        AvatarRoot* root = Build(loader);
        ASSERT_NE(root, nullptr) << qPrintable(errors.join(QLatin1Char(' ')));
        EXPECT_TRUE(boxes.shown.empty());
        SkinController* skin = MainSkin(root);
        ASSERT_NE(skin, nullptr);
        ASSERT_EQ(skin->vertexCount, 32u);
        EXPECT_EQ(skin->triangleCount, 48u);
        // Every skin has every joint of the file in the walk's order: assimp's file makes its rig a
        // joint, Blender's adds an end joint.
        ASSERT_EQ(skin->jointCount, loader.GetSkeletonMesh()->joints.size());
        const auto boneJoint = [skin](int k) -> Transformer3D* {
            const auto at =
                std::find(skin->jointNames.begin(), skin->jointNames.end(), QStringLiteral("Bone%1").arg(k));
            return at != skin->jointNames.end() ? skin->GetJoint(std::uint32_t(at - skin->jointNames.begin()))
                                                : nullptr;
        };
        for (int k = 1; k <= 3; ++k) {
            Transformer3D* joint = boneJoint(k);
            ASSERT_NE(joint, nullptr) << k;
            EXPECT_EQ(joint->type, ElementType::Joint);
            VectorExpectations::ExpectNear(joint->world.GetTranslation(), {0, 100.0f * (k - 1), 0}, 1e-2f);
        }
        skin->UpdateSkinning(true);
        VectorExpectations::ExpectNear(skin->boundsMin, {-50, 0, -50}, 1e-1f);
        VectorExpectations::ExpectNear(skin->boundsMax, {50, 300, 50}, 1e-1f);
        for (std::uint32_t v = 0; v < 32; ++v)
            VectorExpectations::ExpectNear(skin->positions[v], skin->restPositions[v], 1e-2f);

        Transformer3D* bone = boneJoint(2);
        const Matrix4 restLocal = bone->local;
        const Matrix4 restWorld = bone->world;
        Matrix4 turn;
        RotationMatrix4FromAxisAngle(turn, std::numbers::pi_v<float> / 2.0f, {0, 0, 1});
        bone->SetLocalTransform(restLocal * turn);
        skin->UpdateSkinning(true);
        const Matrix4 moved = bone->world * Matrix4Inverse(restWorld);
        std::uint32_t carried = 0;
        for (std::uint32_t v = 0; v < 32; ++v) {
            const float y = skin->restPositions[v].y;
            if (y > 250.0f) { // the top ring, on Bone3 below the turned Bone2
                VectorExpectations::ExpectNear(skin->positions[v], moved.TransformPoint(skin->restPositions[v]), 1e-1f);
                ++carried;
            } else if (y < 50.0f) { // the bottom ring, on Bone1
                VectorExpectations::ExpectNear(skin->positions[v], skin->restPositions[v], 1e-2f);
            }
        }
        EXPECT_EQ(carried, 8u);
    }
}
