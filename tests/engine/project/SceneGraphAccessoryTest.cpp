// Hair and shoes: the accessory file's meta file, and accessories hung on the avatar from COLLADA
// models and accessory files.
#include "ContainerTestFile.h"
#include "WindowlessScene.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/Archives.h"
#include "engine/library/Library.h"
#include "engine/project/AccessoryMetaFile.h"
#include "engine/project/LxoSceneExport.h"
#include "engine/project/SceneGraph.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"

#include "support/AccessoryModel.h"
#include "support/ColladaStrip.h"
#include "support/LxoMeshes.h"
#include "support/RecordBytes.h"
#include "support/RecordingMessageBoxService.h"
#include "support/TestData.h"

#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace Velira;

namespace accessory_test {

// A valid meta file for hair, new on each call, so a test can spoil one field without touching
// another test's data.
AccessoryMetaFile HairMeta()
{
    return VeliraTest::HairAccessoryMeta();
}

TEST(AccessoryMetaFile, WhatIsWrittenReadsBackFieldByField)
{
    // Both optional members are switched on here, so that their flags and names make the trip too.
    // The counts keep the values the helper gave them.
    AccessoryMetaFile written = HairMeta();
    written.category = AccessoryMetaFile::kShoes;
    written.hasMapping = true;
    written.mappingName = QStringLiteral("shoes.acc");
    written.avatarIds = {QStringLiteral("Kim"), QStringLiteral("Lee")};
    written.hasSkinTexture = true;
    written.skinTextureName = QStringLiteral("skin.png");

    AccessoryMetaFile read;
    // Nothing below means anything if reading failed, so the test ends here in that case.
    ASSERT_EQ(read.Read(written.Write()), AccessoryMetaFile::Result::Read);
    EXPECT_EQ(read.version, 1);
    EXPECT_EQ(read.category, AccessoryMetaFile::kShoes);
    EXPECT_EQ(read.modelName, written.modelName);
    EXPECT_TRUE(read.hasMapping);
    EXPECT_EQ(read.mappingName, written.mappingName);
    EXPECT_EQ(read.avatarIds, written.avatarIds);
    EXPECT_EQ(read.jointCount, 2);
    EXPECT_EQ(read.vertexCount, 6);
    EXPECT_EQ(read.triangleCount, 4);
    EXPECT_TRUE(read.hasSkinTexture);
    EXPECT_EQ(read.skinTextureName, written.skinTextureName);

    // Without the optional members their names are not in the file at all.
    const AccessoryMetaFile plain = HairMeta();
    // Two four byte numbers (version and category), the model name of eight bytes behind its
    // length, the mapping flag, the id count, one id of three bytes behind its length, three four
    // byte counts and the skin texture flag: 45 bytes in all.
    EXPECT_EQ(plain.Write().size(), 4 + 4 + (4 + 8) + 1 + 4 + (4 + 3) + 12 + 1);
}

TEST(AccessoryMetaFile, NewerVersionsCutFilesAndMembersOutsideTheFolderAreRefused)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        AccessoryMetaFile::Result expected;
    };
    // Version 1 is the current one. A 2 must be told apart from damage, so that the user can be
    // told the file is newer, while a 0 still reads.
    AccessoryMetaFile newer = HairMeta();
    newer.version = 2;
    AccessoryMetaFile oldest = HairMeta();
    oldest.version = 0;
    // Write puts any name into the bytes as it stands; the check of names is made on reading,
    // which is what these cases try.
    const auto withModel = [](const char* model) {
        AccessoryMetaFile meta = HairMeta();
        meta.modelName = QString::fromLatin1(model);
        return meta.Write();
    };
    AccessoryMetaFile badMapping = HairMeta();
    badMapping.hasMapping = true;
    badMapping.mappingName = QStringLiteral("../../shoes.acc");
    AccessoryMetaFile badSkin = HairMeta();
    badSkin.hasSkinTexture = true;
    // A drive path has no forward slash and is not absolute on every platform, yet it has to be
    // refused wherever the test runs.
    badSkin.skinTextureName = QStringLiteral("C:\\skin.png");
    const QByteArray whole = HairMeta().Write();
    // "Cut short" loses the skin texture flag and two bytes of the last count. "Huge id count"
    // keeps the first 21 bytes, up to the mapping flag, and then claims 2147483647 ids (the four
    // bytes are little endian) with no bytes behind them, so a reader must not trust the count.
    const Case cases[] = {
        {"version 0", oldest.Write(), AccessoryMetaFile::Result::Read},
        {"version 2", newer.Write(), AccessoryMetaFile::Result::HigherVersion},
        {"empty", QByteArray(), AccessoryMetaFile::Result::Damaged},
        {"cut short", whole.left(whole.size() - 3), AccessoryMetaFile::Result::Damaged},
        {"model in a parent folder", withModel("../hair.dae"), AccessoryMetaFile::Result::Damaged},
        {"model by absolute path", withModel("/tmp/hair.dae"), AccessoryMetaFile::Result::Damaged},
        {"model named ..", withModel(".."), AccessoryMetaFile::Result::Damaged},
        {"no model name", withModel(""), AccessoryMetaFile::Result::Damaged},
        {"mapping outside", badMapping.Write(), AccessoryMetaFile::Result::Damaged},
        {"skin texture outside", badSkin.Write(), AccessoryMetaFile::Result::Damaged},
        {"huge id count", whole.left(4 + 4 + 12 + 1) + QByteArray("\xff\xff\xff\x7f", 4),
         AccessoryMetaFile::Result::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccessoryMetaFile meta;
        EXPECT_EQ(meta.Read(c.bytes), c.expected);
    }
}

using VeliraTest::AccessoryModel;

// Gives each test a scene without a window, a folder of its own and a recorder for message boxes.
// Helpers build avatars from small COLLADA files or the shared body, and find what a load has hung
// on them.
class SceneGraphAccessory : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // The avatars are reached through a function that takes no scene, so any left over would be
    // found by the next test. They are deleted while the scene still exists.
    void TearDown() override
    {
        for (AvatarRoot* root : SceneGraphTest::AvatarRoots())
            scene.DeleteAvatar(root);
    }

    // The file is closed as the function ends, so the bytes are on disk before the caller loads
    // the path. A file of the same name is overwritten, as when two avatars with the same tip
    // joint are imported.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The strip avatar with its tip joint renamed, so that it has (or lacks) a head joint.
    AvatarRoot* ImportAvatar(const char* tipName, bool add = false)
    {
        // The name stands both in quotes on the joint's node and in the skin's list of joints.
        // Both have to change together, or the skin would refer to a joint that no node has.
        QByteArray document = VeliraTest::ColladaStrip();
        document.replace("\"Tip\"", QByteArray("\"") + tipName + "\"");
        document.replace("Root Tip", QByteArray("Root ") + tipName);
        const QString path = Write(QStringLiteral("avatar_%1.dae").arg(QLatin1String(tipName)), document);
        if (!scene.ImportAvatar(path, 1.f, false, 0, 1, 2, false, false, false, 3.f, 0.8f, 0.05f, add, QString(), false,
                                true))
            return nullptr;
        // The tests take the current avatar to be the one just imported, also when it was added
        // beside another.
        return Avatar::Instance().GetCurrentAvatarRoot();
    }

    // The nodes of the accessory kind hanging below the node, by name.
    static std::vector<Transformer3D*> Attached(Transformer3D* node)
    {
        // Looks at direct children only, so the place matters: hair is looked for on the head
        // joint and shoes on the avatar itself. The node must not be null.
        std::vector<Transformer3D*> found;
        for (Transformer* child : node->children)
            if (auto* child3D = dynamic_cast<Transformer3D*>(child); child3D != nullptr && child3D->attached)
                found.push_back(child3D);
        return found;
    }

    static Transformer3D* Find(AvatarRoot* root, const QString& name)
    {
        // The root comes first, so its own name can match as well. With several nodes of the same
        // name the first one found is returned, and null when there is none.
        std::vector<Transformer3D*> nodes{root};
        for (Transformer* child : root->children)
            if (auto* child3D = dynamic_cast<Transformer3D*>(child))
                child3D->CollectSubtree(nodes);
        for (Transformer3D* node : nodes)
            if (node->name == name)
                return node;
        return nullptr;
    }

    // The shared body as an avatar, with a left ankle joint at its lowest vertex on the left side
    // (the mesh has no skeleton), the joint also in the skeleton at rest.
    AvatarRoot* ShoeAvatar(const QString& bodyPath, vec3& foot, Transformer3D*& ankle)
    {
        // The file is in decimetres.
        if (!scene.ImportAvatar(bodyPath, 100.f, false, 0, 1, 2, false, false, false, 3.f, 0.8f, 0.05f, false,
                                QString(), false, true))
            return nullptr;
        // The new avatar is the last in the list.
        AvatarRoot* avatar = SceneGraphTest::AvatarRoots().back();
        const SkinController* body = avatar->mainSkinController;
        // Nine indices are three triangles, the number the shoe mappings below refer to (0, 1 and
        // 2).
        if (body == nullptr || body->triangleIndices.size() < 9)
            return nullptr;
        // Starts far above any body so that the first vertex with a positive x replaces it; after
        // that only lower ones do.
        foot = vec3(0.f, 1e9f, 0.f);
        for (const vec3& p : body->positions)
            if (p.x > 0.f && p.y < foot.y)
                foot = p;
        ankle = new Transformer3D(QStringLiteral("LeftFoot"));
        // The foot is in world coordinates but the joint's transform is relative to the avatar, so
        // the avatar's own placement is taken out first. The joint then ends up at the foot in the
        // world.
        ankle->SetLocalTransform(Matrix4::Translation(Matrix4Inverse(avatar->world).TransformPoint(foot)));
        // From here on the joint belongs to the avatar's tree, so the tests do not delete it.
        avatar->AddChild(ankle);
        avatar->UpdateWorldRecursive(avatar->GetParentWorldMatrix());
        // Must come after the joint is added and the world matrices are updated, or the rest pose
        // would lack the ankle. Whatever moves the joint later leaves this pose as it is.
        avatar->SnapshotRestSkeleton();
        return avatar;
    }

    // The shoe model's vertices (0 2 0), (1 2 0), (0 2 1) against the ankle at rest.
    static void ExpectPlacedAgainstAnkle(const SkinController& shoe, const vec3& foot)
    {
        // The ankle at rest is shifted but not turned, so a vertex relative to it is simply the
        // model position minus the foot. The second vertex, for example, becomes (1 - foot.x, 2 -
        // foot.y, -foot.z).
        const vec3 model[] = {{0.f, 2.f, 0.f}, {1.f, 2.f, 0.f}, {0.f, 2.f, 1.f}};
        // A failure here leaves this helper only; the calling test goes on.
        ASSERT_EQ(shoe.jointLocalPositions.size(), 3u);
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(shoe.jointLocalPositions[j].x, model[j].x - foot.x, 1e-3f);
            EXPECT_NEAR(shoe.jointLocalPositions[j].y, model[j].y - foot.y, 1e-3f);
            EXPECT_NEAR(shoe.jointLocalPositions[j].z, model[j].z - foot.z, 1e-3f);
        }
    }

    // Searches all boxes shown so far for a part of their text. Clear the recorded boxes between
    // steps, or one from an earlier load can satisfy the check.
    bool Told(const char* text) const
    {
        for (const auto& box : boxes.shown)
            if (box.request.text.contains(QLatin1String(text)))
                return true;
        return false;
    }

    // Members are destroyed from the last to the first, so the scene goes while the box recorder
    // and the folder are still there.
    QTemporaryDir dir;
    VeliraTest::RecordingMessageBoxService boxes;
    SceneGraphTest::WindowlessScene scene;
};

TEST_F(SceneGraphAccessory, HairFromACOLLADAModelHangsOnTheHeadAndASecondReplacesIt)
{
    AvatarRoot* avatar = ImportAvatar("Head");
    ASSERT_NE(avatar, nullptr);
    Transformer3D* head = Find(avatar, QStringLiteral("Head"));
    ASSERT_NE(head, nullptr);

    // The library hands this controller to the load, which registers the hair as a collision body
    // on it.
    ClothController cloth;
    Library::SetClothController(&cloth);

    // In capitals the suffix still chooses the COLLADA branch.
    const QString first = Write(QStringLiteral("first.DAE"), AccessoryModel("hair"));
    scene.LoadAccessory(first, 1.f, false, 0, 1, 2, false, false, false);
    std::vector<Transformer3D*> hair = Attached(head);
    ASSERT_EQ(hair.size(), 1u);
    EXPECT_EQ(hair[0]->name, QStringLiteral("hair"));
    // Hair is marked 1; the left shoe in the tests below is marked 3.
    EXPECT_EQ(scene.GetAccessoryMark(hair[0]), 1);
    // The placement is reset: the hair sits at the head joint.
    EXPECT_TRUE(hair[0]->local == Matrix4::Identity());
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::HairAccessory).path, first);
    // The cloth collides with the hair.
    EXPECT_EQ(cloth.collisionBodies.size(), 1u);

    // The other node name makes it possible to tell the new hair from the old one, which the count
    // alone would not show.
    const QString second = Write(QStringLiteral("second.dae"), AccessoryModel("VL_Hair"));
    scene.LoadAccessory(second, 1.f, false, 0, 1, 2, false, false, false);
    hair = Attached(head);
    ASSERT_EQ(hair.size(), 1u);
    EXPECT_EQ(hair[0]->name, QStringLiteral("VL_Hair"));
    EXPECT_TRUE(boxes.shown.empty());
    // The replaced hair no longer collides.
    EXPECT_EQ(cloth.collisionBodies.size(), 1u);
    // The controller is local to this test, so the library must let go of its pointer before it is
    // destroyed.
    Library::SetClothController(nullptr);
}

// A hair model written with its animation (another program's scene, say) hangs on the head without
// its motion: the model's tree is taken apart as it hangs, and a motion left on the time line moved
// its deleted nodes at the next seek.
TEST_F(SceneGraphAccessory, AnAnimatedHairModelLeavesItsMotionOut)
{
    AvatarRoot* avatar = ImportAvatar("Head");
    ASSERT_NE(avatar, nullptr);
    QByteArray model = AccessoryModel("hair");
    // Gives the hair's node a translation with an id, since the channel below is aimed at
    // "hair/location.Y" and needs something to move.
    model.replace("<instance_geometry", "<translate sid=\"location\">0 0 0</translate><instance_geometry");
    // Two keys, height 0 at time 0 and height 5 at time 1. The block goes in before the scenes,
    // whose opening tag is put back at its end.
    model.replace("<library_visual_scenes>", R"(<library_animations>
    <animation id="lift">
      <source id="lift-in"><float_array id="lift-in-array" count="2">0 1</float_array>
        <technique_common><accessor source="#lift-in-array" count="2"><param type="float"/></accessor></technique_common>
      </source>
      <source id="lift-out"><float_array id="lift-out-array" count="2">0 5</float_array>
        <technique_common><accessor source="#lift-out-array" count="2"><param type="float"/></accessor></technique_common>
      </source>
      <sampler id="lift-sampler"><input semantic="INPUT" source="#lift-in"/><input semantic="OUTPUT" source="#lift-out"/></sampler>
      <channel source="#lift-sampler" target="hair/location.Y"/>
    </animation>
  </library_animations>
  <library_visual_scenes>)");
    AnimationController& timeLine = Library::GetMainTimeLine();
    // The time line is shared by the whole library, so the count is compared with what was there
    // before and not with zero.
    const std::size_t before = timeLine.instances.size();
    // The second round replaces the first hair and deletes its nodes. A motion left behind by the
    // first would then be seeking on nodes that are gone.
    for (const char* name : {"first.dae", "second.dae"}) {
        SCOPED_TRACE(name);
        scene.LoadAccessory(Write(QLatin1String(name), model), 1.f, false, 0, 1, 2, false, false, false);
        ASSERT_EQ(Attached(Find(avatar, QStringLiteral("Head"))).size(), 1u);
        EXPECT_EQ(timeLine.instances.size(), before) << "the hair's motion went onto the time line";
        // Seeks to the time of the last key, which makes any motion still on the time line write
        // to its node.
        timeLine.SetTime(AnimationController::AllAnimations, 1.0f, 0.04f);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// The scene the render window hands the renderer (every shape shown, the pieces as the window
// draws them) holds the hair hung on the avatar's head: read back from the LXO file it writes, a
// mesh of the hair's triangle at the place the head puts it, besides the avatar's body.
TEST_F(SceneGraphAccessory, TheRenderSceneHoldsTheHairOnTheHead)
{
    AvatarRoot* avatar = ImportAvatar("Head");
    ASSERT_NE(avatar, nullptr);
    scene.LoadAccessory(Write(QStringLiteral("hair.dae"), AccessoryModel("hair")), 1.f, false, 0, 1, 2, false, false,
                        false);
    const std::vector<Transformer3D*> hair = Attached(Find(avatar, QStringLiteral("Head")));
    ASSERT_EQ(hair.size(), 1u);
    // Where the head puts the three vertices of the model, taken from the hair's world matrix
    // before the export.
    std::vector<vec3> placed;
    for (const vec3& model : {vec3(0.f, 2.f, 0.f), vec3(1.f, 2.f, 0.f), vec3(0.f, 2.f, 1.f)})
        placed.push_back(hair[0]->world.TransformPoint(model));

    ClothController cloth;
    Library::SetClothController(&cloth);
    // Declared after the controller and so run before it is destroyed, also when an assertion
    // leaves the test early.
    const auto release = qScopeGuard([] { Library::SetClothController(nullptr); });
    Camera camera;
    const QString path = dir.filePath(QStringLiteral("render.lxo"));
    ASSERT_TRUE(ExportLxo(&scene, path, camera, QStringLiteral("Reflecting the scene"), {}, 1.f, 1));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<VeliraTest::LxoMesh> meshes = VeliraTest::LxoMeshes(file.readAll());
    ASSERT_EQ(meshes.size(), 2u) << "the body and the hair";
    // The hair is recognised by its size, three vertices and one triangle, so the order of the
    // meshes in the file does not matter.
    const auto hairMesh = std::find_if(meshes.begin(), meshes.end(), [](const VeliraTest::LxoMesh& mesh) {
        return mesh.positions.size() == 3 && mesh.triangles.size() == 3;
    });
    // Ends the test when no such mesh is there, since the iterator is dereferenced below.
    ASSERT_NE(hairMesh, meshes.end());
    for (std::size_t v = 0; v < 3; ++v)
        EXPECT_LT(Length(hairMesh->positions[v] - placed[v]), 1e-3f) << v;
}

TEST_F(SceneGraphAccessory, WithoutAHeadJointTheHairIsRefusedAndNothingAttaches)
{
    // "Tip" is the name the strip has anyway, so this avatar has no head joint.
    AvatarRoot* avatar = ImportAvatar("Tip");
    ASSERT_NE(avatar, nullptr);
    // Counts the whole tree and not just the attached nodes, so a piece hung on without the
    // accessory mark would be noticed as well.
    const std::size_t nodesBefore = [&] {
        std::vector<Transformer3D*> nodes;
        avatar->CollectSubtree(nodes);
        return nodes.size();
    }();
    scene.LoadAccessory(Write(QStringLiteral("hair.dae"), AccessoryModel("hair")), 1.f, false, 0, 1, 2, false, false,
                        false);
    EXPECT_TRUE(Told("Invalid file. Mismatched joint name."));
    std::vector<Transformer3D*> nodes;
    avatar->CollectSubtree(nodes);
    EXPECT_EQ(nodes.size(), nodesBefore);
}

// Goes through the refusals in one scene: no avatar yet, then a suffix that is no accessory, then
// a shoe without its mapping. The avatar is imported after the first step, because that step needs
// it missing.
TEST_F(SceneGraphAccessory, PathsThatAreNoAccessoryAndAMissingAvatarAreTold)
{
    scene.LoadAccessory(Write(QStringLiteral("hair.dae"), AccessoryModel("hair")), 1.f, false, 0, 1, 2, false, false,
                        false);
    EXPECT_TRUE(Told("Avatar data not found."));
    ASSERT_NE(ImportAvatar("Head"), nullptr);
    boxes.shown.clear();
    scene.LoadAccessory(Write(QStringLiteral("hair.obj"), QByteArray("v 0 0 0\n")), 1.f, false, 0, 1, 2, false, false,
                        false);
    EXPECT_TRUE(Told("Failed to load Accessory."));
    // A shoe model needs its mapping file beside it.
    boxes.shown.clear();
    scene.LoadAccessory(Write(QStringLiteral("shoes.dae"), AccessoryModel("shoes_l")), 1.f, false, 0, 1, 2, false,
                        false, false);
    EXPECT_TRUE(Told("Invalid ACC file path."));
    EXPECT_TRUE(Attached(SceneGraphTest::AvatarRoots().back()).empty());
}

// A left shoe on the shared body: its mapping glues the vertices near the body to body triangles,
// and the one farther out follows the avatar's left ankle.
TEST_F(SceneGraphAccessory, AShoesMappingBindsItsVerticesToTheBodyAndItsFarVerticesToTheAnkle)
{
    VELIRA_REQUIRE_SHARED_DATA(bodyPath, "avatar/female_generic.obj");
    vec3 foot;
    Transformer3D* ankle = nullptr;
    AvatarRoot* avatar = ShoeAvatar(bodyPath, foot, ankle);
    ASSERT_NE(avatar, nullptr);
    SkinController* body = avatar->mainSkinController;

    // Places a shoe vertex on a body triangle: u and v are shares of the two edges from the first
    // corner, d is the distance along the normal. Record 1 lies half way along the first edge and
    // a tenth along the second, 20 out from the surface.
    struct Record
    {
        int triangle;
        float u, v, d;
    };
    // Vertex 0 on the surface, vertex 1 inside the demarcation distance, vertex 2 beyond it.
    const Record records[] = {{0, 0.25f, 0.25f, 0.f}, {1, 0.5f, 0.1f, 20.f}, {2, 0.2f, 0.3f, 90.f}};
    // The header promises three vertices whatever the count is, so a count of 2 gives a mapping
    // that ends too early. Each line names the avatar whose triangle it means.
    const auto mapping = [&](int count) {
        QByteArray text = QByteArray("VertexCount: 3|^^|\n");
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("%1 %2 %3 %4 %5|^^|\n")
                        .arg(avatar->name)
                        .arg(records[i].triangle)
                        .arg(double(records[i].u))
                        .arg(double(records[i].v))
                        .arg(double(records[i].d))
                        .toUtf8();
        return text;
    };

    // The avatar is posed: its ankle has stepped 50 forward from where it is at rest.
    ankle->SetLocalTransform(
        Matrix4::Translation(Matrix4Inverse(avatar->world).TransformPoint(foot + vec3(0.f, 0.f, 50.f))));
    // The world matrices have to follow the moved joint. The rest skeleton is not taken again, so
    // it still has the ankle at the foot.
    avatar->UpdateWorldRecursive(avatar->GetParentWorldMatrix());

    // A mapping cut short loads no shoe, and says why.
    Write(QStringLiteral("cut.acc"), mapping(2));
    scene.LoadAccessory(Write(QStringLiteral("cut.dae"), AccessoryModel("shoes_l")), 1.f, false, 0, 1, 2, false, false,
                        false);
    EXPECT_TRUE(Attached(avatar).empty());
    // Exactly one box, which also makes the index below valid.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Failed to load Accessory.\nIts mapping file cut.acc does not fit the avatar."));
    boxes.shown.clear();

    Write(QStringLiteral("shoes.acc"), mapping(3));
    scene.LoadAccessory(Write(QStringLiteral("shoes.dae"), AccessoryModel("shoes_l")), 1.f, false, 0, 1, 2, false,
                        false, false);
    EXPECT_TRUE(boxes.shown.empty());
    const std::vector<Transformer3D*> shoes = Attached(avatar);
    ASSERT_EQ(shoes.size(), 1u);
    EXPECT_EQ(scene.GetAccessoryMark(shoes[0]), 3);
    std::vector<SkinController*> skins;
    shoes[0]->CollectControllers(skins);
    ASSERT_EQ(skins.size(), 1u);
    SkinController& shoe = *skins[0];
    EXPECT_TRUE(shoe.attached);
    EXPECT_EQ(shoe.parentSkin, body);
    // The left shoe is bound to the joint named LeftFoot, the one ShoeAvatar added.
    EXPECT_EQ(shoe.attachJointId, ankle->id);
    // Still measured from the ankle at rest. Measured from the posed ankle, the z values would be
    // 50 lower.
    ExpectPlacedAgainstAnkle(shoe, foot);

    // The shoe was placed against the ankle at rest while the avatar stood with the ankle 50
    // forward: the far vertex goes with the ankle, the others stay on the body.
    shoe.UpdateSkinning(true);
    ASSERT_GE(shoe.positions.size(), 3u);
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        const Record& r = records[j];
        const vec3 p0 = body->positions[body->triangleIndices[3 * r.triangle]];
        const vec3 p1 = body->positions[body->triangleIndices[3 * r.triangle + 1]];
        const vec3 p2 = body->positions[body->triangleIndices[3 * r.triangle + 2]];
        vec3 normal = Cross(p1 - p0, p2 - p0);
        // The distance d is a length, so the normal has to have length 1 before it is multiplied.
        Normalize3(normal);
        const vec3 expected = p0 + (p1 - p0) * r.u + (p2 - p0) * r.v + normal * r.d;
        EXPECT_NEAR(Length(shoe.positions[j] - expected), 0.f, 1e-2f);
    }
    // The model vertex (0 2 1) minus the foot, plus the ankle's new place at the foot plus 50 in
    // z, gives (0 2 51). The foot cancels out, and the vertex's own triangle plays no part.
    EXPECT_NEAR(Length(shoe.positions[2] - vec3(0.f, 2.f, 51.f)), 0.f, 1e-2f);
}

// An accessory file as the maker packs it: the model and the meta file in a zip, framed as a saved
// file of kind 23.
class AccessoryFile : public SceneGraphAccessory
{
protected:
    // The kind and the name are given separately, so a test can put the frame of another file
    // under an accessory's name. Only the model, the mapping and the meta file are packed: a skin
    // texture named in the meta file is not added.
    QString Pack(const AccessoryMetaFile& meta, const QByteArray& model, const QString& name = "hair.zacs",
                 const QByteArray& mapping = QByteArray(), int kind = FileKindNumber::ZACS)
    {
        // The loose members are needed only until they are zipped and vanish with this folder. The
        // archive and the finished file go into the fixture's folder, which lasts for the whole
        // test.
        QTemporaryDir members;
        std::set<QString> files;
        if (meta.hasMapping) {
            const QString mappingPath = members.filePath(meta.mappingName);
            QFile mappingFile(mappingPath);
            EXPECT_TRUE(mappingFile.open(QIODevice::WriteOnly));
            mappingFile.write(mapping);
            files.insert(mappingPath);
        }
        // An empty model name would make the path that of the folder itself, so a plain name
        // stands in.
        const QString modelPath = members.filePath(meta.modelName.isEmpty() ? "hair.dae" : meta.modelName);
        QFile modelFile(modelPath);
        EXPECT_TRUE(modelFile.open(QIODevice::WriteOnly));
        modelFile.write(model);
        // The file object lives to the end of the function, while the zip is read from disk well
        // before that. Without closing it here the archive could miss the bytes still in its
        // buffer.
        modelFile.close();
        files.insert(modelPath);
        const QString metaPath = members.filePath("hair.amf");
        QFile metaFile(metaPath);
        EXPECT_TRUE(metaFile.open(QIODevice::WriteOnly));
        metaFile.write(meta.Write());
        metaFile.close();
        files.insert(metaPath);
        const QString zipPath = dir.filePath(name + ".zip");
        EXPECT_TRUE(ZipFiles(zipPath, files));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(SceneGraphTest::WriteContainer(path, kind, zipPath));
        return path;
    }
};

TEST_F(AccessoryFile, HairFromAnAccessoryFileFitsEveryAvatarAndKeepsItsPlace)
{
    AvatarRoot* avatar = ImportAvatar("Head");
    ASSERT_NE(avatar, nullptr);
    // The suffix is in capitals to show that it is compared without regard to case.
    const QString path = Pack(HairMeta(), AccessoryModel("VL_Hair"), QStringLiteral("HAIR.ZACS"));
    scene.LoadAccessory(path, 1.f, false, 0, 1, 2, false, false, false);
    EXPECT_TRUE(boxes.shown.empty());
    Transformer3D* head = Find(avatar, QStringLiteral("Head"));
    ASSERT_NE(head, nullptr);
    const std::vector<Transformer3D*> hair = Attached(head);
    ASSERT_EQ(hair.size(), 1u);
    // The node keeps its world placement under the head joint.
    const Matrix4 world = head->world * hair[0]->local;
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(world.m[i], hair[0]->world.m[i], 1e-4f);
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::HairAccessory).path, path);
}

TEST_F(AccessoryFile, ANewerOrUnsafeMetaFileOrNoMatchingAvatarLoadsNothing)
{
    AvatarRoot* avatar = ImportAvatar("Head");
    ASSERT_NE(avatar, nullptr);
    Transformer3D* head = Find(avatar, QStringLiteral("Head"));
    ASSERT_NE(head, nullptr);
    struct Case
    {
        const char* name;
        AccessoryMetaFile meta;
        // The part of a message that tells the cause. The general sentence about the failed load
        // is expected besides it in each case.
        const char* message;
    };
    AccessoryMetaFile newer = HairMeta();
    newer.version = 2;
    AccessoryMetaFile stranger = HairMeta();
    stranger.avatarIds = {QStringLiteral("SomebodyElse")};
    AccessoryMetaFile escaping = HairMeta();
    escaping.hasSkinTexture = true;
    escaping.skinTextureName = QStringLiteral("../outside.png");
    const Case cases[] = {
        {"higher version", newer, "created in a higher version"},
        {"no matching avatar", stranger, "No matching Avatar."},
        {"member outside the folder", escaping, "Failed to load Accessory."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        // Every case is packed under the same default name and so replaces the file of the one
        // before.
        scene.LoadAccessory(Pack(c.meta, AccessoryModel("hair")), 1.f, false, 0, 1, 2, false, false, false);
        EXPECT_TRUE(Told(c.message));
        EXPECT_TRUE(Told("Failed to load Accessory."));
        EXPECT_TRUE(Attached(head).empty());
    }
    boxes.shown.clear();
    const QString damaged = dir.filePath("damaged.zacs");
    // The frame is a proper accessory frame and only the contents are no zip, so the load gets
    // past the check of the kind and fails at the archive.
    ASSERT_TRUE(SceneGraphTest::WriteContainerOf(damaged, FileKindNumber::ZACS, QByteArray("not a zip archive")));
    scene.LoadAccessory(damaged, 1.f, false, 0, 1, 2, false, false, false);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              "Failed to load Accessory.\nIts archive cannot be read: the file is cut short or damaged.");
    EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::Information);
}

// The accessory's members framed as a saved file of another kind (a garment's, an avatar's) and
// named .zacs: refused in words naming the kind it is, and nothing attaches. It was taken for an
// accessory and its hair went onto the avatar.
TEST_F(AccessoryFile, AFileOfAnotherKindNamedAsAnAccessoryIsRefusedInWords)
{
    AvatarRoot* avatar = ImportAvatar("Head");
    ASSERT_NE(avatar, nullptr);
    Transformer3D* head = Find(avatar, QStringLiteral("Head"));
    ASSERT_NE(head, nullptr);
    // Members and name are those of a good accessory and just the kind in the frame differs, so
    // the refusal can come from nothing else.
    const std::pair<int, const char*> kinds[] = {{FileKindNumber::ZPAC, "zpac"}, {FileKindNumber::AVT, "avt"}};
    for (const auto& [kind, word] : kinds) {
        SCOPED_TRACE(word);
        boxes.shown.clear();
        const QString path = Pack(HairMeta(), AccessoryModel("VL_Hair"), QStringLiteral("other.zacs"), {}, kind);
        scene.LoadAccessory(path, 1.f, false, 0, 1, 2, false, false, false);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text,
                  QStringLiteral("Failed to load Accessory.\nThis is not an accessory file: it is a .%1 file.")
                      .arg(QLatin1String(word)));
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::Information);
        EXPECT_TRUE(Attached(head).empty());
        // A refused file must not be remembered as the hair last loaded; "NULL" is the path of an
        // entry that holds none.
        EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::HairAccessory).path, QStringLiteral("NULL"));
    }
}

namespace {

// Answers the window's question which avatar an accessory goes on, as the user does.
class AvatarChoice : public MainFrameBase
{
public:
    explicit AvatarChoice(int answer) : answer(answer) {}
    int AskChoice(const QString& title, const QString& /*label*/, const QStringList& names,
                  int /*preselected*/) override
    {
        // Keeps the title and the number of names offered, for example "Load Accessory:2", so a
        // test can see that the question was asked once and how many avatars it gave to choose
        // from.
        asked << title + QLatin1Char(':') + QString::number(names.size());
        return answer;
    }
    // The position in the names offered, counted from 0; the test uses -1 for a cancelled
    // question.
    int answer;
    QStringList asked;
    // Makes this object the main window the scene asks for as long as it exists. It is the last
    // member, so the others are ready before it is registered and still there when it is taken
    // back.
    ScopedService<MainFrameBase> slot{this};
};

} // namespace

// Two avatars the hair fits alike: the user is asked which one; CANCEL there loads nothing and says
// nothing, the person who cancelled knowing why. It said "No matching Avatar." and "Failed to load
// Accessory.". The choice made puts the hair on the avatar chosen.
TEST_F(AccessoryFile, CancellingTheChoiceAmongAvatarsItFitsAlikeSaysNothing)
{
    AvatarRoot* first = ImportAvatar("Head");
    // Added beside the first avatar, so that both fit and there is something to choose.
    AvatarRoot* second = ImportAvatar("Head", true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(SceneGraphTest::AvatarRoots().size(), 2u);
    const QString path = Pack(HairMeta(), AccessoryModel("VL_Hair"));
    {
        // The block ends this answer's registration before the next one takes its place.
        AvatarChoice cancelled(-1);
        scene.LoadAccessory(path, 1.f, false, 0, 1, 2, false, false, false);
        EXPECT_EQ(cancelled.asked, QStringList{QStringLiteral("Load Accessory:2")});
        // Goes through the boxes instead of checking for none, so that a failure prints what was
        // said.
        for (const auto& box : boxes.shown)
            ADD_FAILURE() << "unexpected box: " << box.request.text.toStdString();
        EXPECT_TRUE(Attached(Find(first, QStringLiteral("Head"))).empty());
        EXPECT_TRUE(Attached(Find(second, QStringLiteral("Head"))).empty());
    }
    boxes.shown.clear();
    // Position 1 is the avatar imported second, where the hair is expected below.
    AvatarChoice chosen(1);
    scene.LoadAccessory(path, 1.f, false, 0, 1, 2, false, false, false);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Attached(Find(second, QStringLiteral("Head"))).size(), 1u) << "on the avatar chosen";
}

TEST_F(AccessoryFile, AShoeFromAnAccessoryFileBindsToTheBodyOfTheAvatarItFits)
{
    VELIRA_REQUIRE_SHARED_DATA(bodyPath, "avatar/female_generic.obj");
    vec3 foot;
    Transformer3D* ankle = nullptr;
    AvatarRoot* avatar = ShoeAvatar(bodyPath, foot, ankle);
    ASSERT_NE(avatar, nullptr);
    AccessoryMetaFile meta = HairMeta();
    meta.category = AccessoryMetaFile::kShoes;
    meta.modelName = QStringLiteral("shoes.dae");
    meta.hasMapping = true;
    meta.mappingName = QStringLiteral("shoes.acc");
    // The compact form: version, then the one skin's block of three vertices.
    const auto mapping = [](qint32 version) {
        // Each vertex has its triangle, the two edge shares and the distance, so the three go to
        // triangles 0, 1 and 2 at distances 0, 40 and 80.
        VeliraTest::RecordBytes bytes;
        bytes << version << quint32(3);
        for (qint32 triangle = 0; triangle < 3; ++triangle)
            bytes << triangle << 0.2f << 0.3f << float(40 * triangle);
        // Copies the bytes, since the buffer they come from ends with this function.
        return QByteArray(reinterpret_cast<const char*>(bytes.data.data()), qsizetype(bytes.data.size()));
    };

    // The meta file is a current one and only the mapping has version 2: the mapping's version is
    // checked on its own, and the shoe is then left out as a whole.
    scene.LoadAccessory(Pack(meta, AccessoryModel("shoes_l"), QStringLiteral("newer.zacs"), mapping(2)), 1.f, false, 0,
                        1, 2, false, false, false);
    EXPECT_TRUE(Told("Failed to load. The file was created in a higher version."));
    EXPECT_TRUE(Attached(avatar).empty());

    boxes.shown.clear();
    const QString path = Pack(meta, AccessoryModel("shoes_l"), QStringLiteral("shoes.zacs"), mapping(1));
    scene.LoadAccessory(path, 1.f, false, 0, 1, 2, false, false, false);
    EXPECT_TRUE(boxes.shown.empty());
    const std::vector<Transformer3D*> shoes = Attached(avatar);
    ASSERT_EQ(shoes.size(), 1u);
    EXPECT_EQ(scene.GetAccessoryMark(shoes[0]), 3);
    std::vector<SkinController*> skins;
    shoes[0]->CollectControllers(skins);
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_TRUE(skins[0]->attached);
    // The compact form names no skin: the body of the avatar the accessory fits is taken.
    EXPECT_EQ(skins[0]->parentSkin, avatar->mainSkinController);
    EXPECT_EQ(skins[0]->attachJointId, ankle->id);
    // The triangles come out in the order of the vertices in the file, which shows that the
    // records were read at the right offsets.
    EXPECT_EQ(skins[0]->attachTriangles, (std::vector<int32_t>{0, 1, 2}));
    // The avatar is not moved in this test, but the same check holds as for the text form of the
    // mapping: both measure the shoe from the ankle at rest.
    ExpectPlacedAgainstAnkle(*skins[0], foot);
    // One file is entered for both feet, although the model in it is a left shoe.
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::LeftShoeAccessory).path, path);
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::RightShoeAccessory).path, path);
}

} // namespace accessory_test
