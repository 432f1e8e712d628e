#include "engine/avatar/AvatarRoot.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/Measure.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/material/Image.h"
#include "engine/material/MatMeshMaterials.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/scene/shape/MatShape.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "../material/MaterialTestSupport.h"
#include "support/CurrentCloth.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

using namespace Velira;

// What the scene's draw passes ask of an avatar root: whether its subtree is hidden, and whether
// it is the current avatar root (the last one under the avatar node), the one node that draws the
// joint marker shape.
TEST(AvatarRoot, AnswersTheScenesDrawQuestionsFromItsShownFlagAndTheCurrentRoot)
{
    auto* node = new Transformer3D;
    auto* avatar = new AvatarRoot;
    auto* other = new AvatarRoot;
    EXPECT_FALSE(avatar->IsSubtreeHidden());
    avatar->SetShown(false);
    EXPECT_TRUE(avatar->IsSubtreeHidden());

    Avatar& program = Avatar::Instance();
    program.SetAvatarNode(node);
    EXPECT_FALSE(avatar->IsCurrentAvatarRoot());
    node->AddChild(avatar);
    EXPECT_TRUE(avatar->IsCurrentAvatarRoot());
    EXPECT_FALSE(other->IsCurrentAvatarRoot());
    node->AddChild(other);
    EXPECT_FALSE(avatar->IsCurrentAvatarRoot());
    EXPECT_TRUE(other->IsCurrentAvatarRoot());
    program.ResetAvatar();
    EXPECT_EQ(program.GetAvatarNode(), nullptr);
}

namespace avatar_root_test {

// A skin controller over a small flat mesh with the given joint count, hung under a node.
std::unique_ptr<SkinController> MakeSkin(uint32_t vertices, uint32_t joints)
{
    auto skin = std::make_unique<SkinController>();
    if (vertices > 0) {
        std::vector<vec3> corners(vertices);
        for (uint32_t i = 0; i < vertices; ++i)
            corners[i] = vec3(static_cast<float>(i % 7), static_cast<float>(i / 7), 0.0f);
        const uint32_t triangle[3] = {0, 1, 2};
        skin->Initialize(vertices, corners.data(), 1, triangle, 1);
    }
    skin->jointCount = joints;
    return skin;
}

// Hangs one skin on the root and the other on a new child node; returns the child.
Transformer3D* HangSkins(AvatarRoot& root, SkinController& onRoot, SkinController& onChild)
{
    auto* node = new Transformer3D;
    root.AddChild(node);
    root.AddController(&onRoot);
    node->AddController(&onChild);
    return node;
}

// Counts how often measures were deleted.
struct CountedMeasure : Measure
{
    explicit CountedMeasure(int& deletions) : deletions(deletions) {}
    ~CountedMeasure() override { ++deletions; }
    int& deletions;
};

} // namespace avatar_root_test

using avatar_root_test::CountedMeasure;
using avatar_root_test::HangSkins;
using avatar_root_test::MakeSkin;
using VeliraTest::RecordingMessageBoxService;

TEST(AvatarRoot, StartsWithNoIdentityNoSamplesAndTheDefaultDefinitions)
{
    AvatarRoot root(QStringLiteral("Body"));
    EXPECT_EQ(root.name, QStringLiteral("Body"));
    for (const QString& text :
         {root.GetAvatarId(), root.GetModelPath(), root.GetHairPath(), root.GetLeftShoePath(), root.GetRightShoePath()})
        EXPECT_EQ(text, QStringLiteral("NULL"));
    EXPECT_TRUE(root.IsShown());
    EXPECT_TRUE(root.useOldPose);
    EXPECT_EQ(root.rootJointId, -1);
    EXPECT_EQ(root.loadedRootId, -1);
    EXPECT_EQ(root.GetMainSkinController(), nullptr);
    ASSERT_EQ(root.lengthDefinitions.size(), 11u);
    ASSERT_EQ(root.widthDefinitions.size(), 17u);
    EXPECT_EQ(root.GetToNeckDefinition().name, QStringLiteral("To Neck"));
    EXPECT_EQ(root.GetShoulderWidthDefinition().name, QStringLiteral("Shoulder Width"));
    EXPECT_EQ(root.GetArmLengthDefinition().name, QStringLiteral("Left Arm Length"));
    EXPECT_EQ(root.GetUpperArmLengthDefinition().name, QStringLiteral("Left Upper Arm Length"));
    EXPECT_FLOAT_EQ(root.GetToKneeDefinition().max, 580.0f);
    EXPECT_TRUE(root.measures.empty());
    EXPECT_TRUE(root.avatarTapes.empty());
    EXPECT_TRUE(root.bodySpace.empty());
    EXPECT_FALSE(root.sizeMorphActive);
    EXPECT_FLOAT_EQ(root.sizeMorphProgress, 0.0f);
    EXPECT_FLOAT_EQ(root.sizeMorphFrames, 1.0f);
    RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    EXPECT_EQ(root.GetRootJoint(), nullptr) << "no node has the id -1";
    EXPECT_EQ(boxes.programEndRequests, 1) << "a missing root joint fails the consistency check";
}

// The root joint is the first joint met in pre-order; the search does not go below a joint, and
// a found flag already set keeps the first answer.
TEST(AvatarRoot, RootJointIsTheFirstJointInPreOrderAndNotNestedOnes)
{
    AvatarRoot root(QStringLiteral("Body"));
    auto* mesh = new Transformer3D;
    auto* nested = new Joint;
    auto* hips = new Joint;
    auto* below = new Joint;
    auto* later = new Joint;
    root.AddChild(mesh);
    mesh->AddChild(hips);
    hips->AddChild(nested);
    root.AddChild(later);
    nested->AddChild(below);

    bool found = false;
    root.FindRootJoint(&root, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(root.rootJointId, static_cast<qint32>(hips->id));
    EXPECT_EQ(root.GetRootJoint(), hips);

    root.FindRootJoint(later, found);
    EXPECT_EQ(root.rootJointId, static_cast<qint32>(hips->id)) << "a set flag keeps the first hit";

    AvatarRoot bare(QStringLiteral("Prop"));
    bare.AddChild(new Transformer3D);
    bool none = false;
    bare.FindRootJoint(&bare, none);
    EXPECT_FALSE(none);
    EXPECT_EQ(bare.rootJointId, -1);
}

TEST(AvatarRoot, MainSkinControllerHasTheMostJointsElseTheFirstWithVertices)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<uint32_t, uint32_t>> skins; // vertices, joints
        int main;                                         // index of the main one, -1: none
    };
    const Case cases[] = {
        {"more joints win", {{10, 30}, {10, 60}}, 1},
        {"the first of equal joint counts", {{10, 60}, {500, 60}}, 0},
        {"joints beat vertices", {{900, 0}, {10, 2}}, 1},
        {"without joints the first with vertices", {{100, 0}, {500, 0}}, 0},
        {"an empty controller is skipped", {{0, 0}, {100, 0}}, 1},
        {"nothing usable", {{0, 0}}, -1},
        {"no controller", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<SkinController>> skins;
        AvatarRoot root(QStringLiteral("Body"));
        for (const auto& [vertices, joints] : c.skins) {
            skins.push_back(MakeSkin(vertices, joints));
            auto* node = new Transformer3D;
            root.AddChild(node);
            node->AddController(skins.back().get());
        }
        EXPECT_EQ(root.FindMainSkinController(), c.main >= 0);
        EXPECT_EQ(root.GetMainSkinController(), c.main >= 0 ? skins[static_cast<size_t>(c.main)].get() : nullptr);
    }
}

// The three collision properties go into every skin controller, refuse negative values, and are
// the values the solver reads from the collision mesh.
TEST(AvatarRoot, CollisionPropertiesReachEverySkinAndRefuseNegativeValues)
{
    struct Property
    {
        const char* name;
        void (AvatarRoot::*set)(float);
        float (AvatarRoot::*get)();
        float (*meshValue)(const SkinController&);
        float initial;
    };
    const Property properties[] = {
        {"skin offset", &AvatarRoot::SetSkinOffset, &AvatarRoot::GetSkinOffset,
         [](const SkinController& s) { return s.GetThickness(); }, 0.3f},
        {"static friction", &AvatarRoot::SetStaticFriction, &AvatarRoot::GetStaticFriction,
         [](const SkinController& s) { return static_cast<const Mesh&>(s).staticFriction; }, 0.8f},
        {"kinetic friction", &AvatarRoot::SetKineticFriction, &AvatarRoot::GetKineticFriction,
         [](const SkinController& s) { return static_cast<const Mesh&>(s).kineticFriction; }, 0.05f},
    };
    for (const Property& p : properties) {
        SCOPED_TRACE(p.name);
        auto first = MakeSkin(4, 2);
        auto second = MakeSkin(4, 0);
        AvatarRoot root(QStringLiteral("Body"));
        HangSkins(root, *first, *second);

        EXPECT_FLOAT_EQ((root.*p.get)(), p.initial);
        (root.*p.set)(-1.0f);
        EXPECT_FLOAT_EQ((root.*p.get)(), p.initial);
        (root.*p.set)(0.0f);
        EXPECT_FLOAT_EQ(p.meshValue(*first), 0.0f);
        (root.*p.set)(1.5f);
        EXPECT_FLOAT_EQ(p.meshValue(*first), 1.5f);
        EXPECT_FLOAT_EQ(p.meshValue(*second), 1.5f);
        EXPECT_FLOAT_EQ((root.*p.get)(), 1.5f);

        AvatarRoot bare(QStringLiteral("Prop"));
        (bare.*p.set)(2.0f);
        EXPECT_FLOAT_EQ((bare.*p.get)(), 0.0f);
    }
}

// Deactivating switches off every skin's collision and draws every material mesh of the avatar's
// shapes deactivated; activating brings both back. Without a skin only the meshes change.
TEST(AvatarRoot, ActivationSwitchesCollisionAndTheDrawStateOfEveryMaterialMesh)
{
    auto first = MakeSkin(4, 2);
    auto second = MakeSkin(4, 0);
    std::vector<std::unique_ptr<MatShape>> shapes;
    auto addShape = [&](Transformer3D& at, int meshes) {
        shapes.push_back(std::make_unique<MatShape>());
        for (int i = 0; i < meshes; ++i)
            shapes.back()->matMeshes.push_back(new MatMesh);
        at.AddSceneObject(shapes.back().get());
    };
    std::vector<int> states;
    auto drawStates = [&] {
        states.clear();
        for (const auto& shape : shapes) {
            for (const MatMesh* mesh : shape->matMeshes)
                states.push_back(mesh->drawMode);
        }
        return states;
    };

    {
        AvatarRoot root(QStringLiteral("Body"));
        Transformer3D* node = HangSkins(root, *first, *second);
        addShape(root, 1);
        addShape(*node, 3);
        EXPECT_TRUE(root.IsActivated());

        root.SetActivated(false);
        EXPECT_FALSE(root.IsActivated());
        EXPECT_FALSE(first->collisionEnabled);
        EXPECT_FALSE(second->collisionEnabled);
        EXPECT_EQ(drawStates(), std::vector<int>({1, 1, 1, 1}));

        root.SetActivated(true);
        EXPECT_TRUE(root.IsActivated());
        EXPECT_TRUE(second->collisionEnabled);
        EXPECT_EQ(drawStates(), std::vector<int>({0, 0, 0, 0}));
    }
    shapes.clear();

    AvatarRoot bare(QStringLiteral("Prop"));
    addShape(bare, 2);
    bare.SetActivated(false);
    EXPECT_FALSE(bare.IsActivated());
    EXPECT_EQ(drawStates(), std::vector<int>({1, 1}));
}

// Measures read from a file are held twice (the avatar's list and the owning list) and deleted
// once; a deleted selected measure leaves both lists.
TEST(AvatarRoot, ClearingDeletesEveryMeasureOnceAndEmptiesTheSizes)
{
    int deletions = 0;
    {
        AvatarRoot root(QStringLiteral("Body"));
        auto* read = new CountedMeasure(deletions);
        auto* readAndDeleted = new CountedMeasure(deletions);
        auto* drawn = new CountedMeasure(deletions);
        auto* tape = new CountedMeasure(deletions);
        for (Measure* m : {static_cast<Measure*>(read), static_cast<Measure*>(readAndDeleted)}) {
            root.measures.push_back(m);
            root.ownedMeasures.push_back(m);
        }
        root.measures.push_back(drawn);
        root.avatarTapes.push_back(tape);
        root.ownedAvatarTapes.push_back(tape);
        root.restSkeleton = std::make_unique<Transformer3D>();
        root.restSkeleton->AddChild(new Transformer3D);
        root.ResizeBodySpace(2, 2);
        root.segments.resize(3);

        // Deleting takes the measure out of the list only: an undo record may put it back.
        readAndDeleted->Select();
        root.DeleteSelectedMeasures();
        EXPECT_EQ(deletions, 0);
        EXPECT_EQ(root.measures.size(), 2u);
        EXPECT_EQ(root.ownedMeasures.size(), 2u);

        root.Clear();
        EXPECT_EQ(deletions, 4);
        EXPECT_TRUE(root.measures.empty());
        EXPECT_TRUE(root.ownedMeasures.empty());
        EXPECT_TRUE(root.avatarTapes.empty());
        EXPECT_TRUE(root.ownedAvatarTapes.empty());
        EXPECT_EQ(root.restSkeleton, nullptr);
        EXPECT_TRUE(root.bodySpace.empty());
        EXPECT_TRUE(root.segments.empty());
        EXPECT_TRUE(root.lengthDefinitions.empty());
        EXPECT_TRUE(root.widthDefinitions.empty());
    }
    EXPECT_EQ(deletions, 4) << "the destructor's second clear deletes nothing again";
}

// The avatar's skin controllers become the cloth's collision bodies, after those it had, and
// clearing the avatar takes exactly them out again. Without a cloth controller both do nothing.
TEST(AvatarRoot, SkinsJoinAndLeaveTheClothsCollisionBodies)
{
    auto first = MakeSkin(4, 2);
    auto second = MakeSkin(4, 0);
    auto other = MakeSkin(4, 0);
    AvatarRoot root(QStringLiteral("Body"));
    HangSkins(root, *first, *second)->AddController(first.get());

    root.AttachToClothController();
    root.Clear();

    auto cloth = std::make_unique<ClothController>();
    const VeliraTest::ScopedCurrentCloth current(cloth.get());
    cloth->collisionBodies.push_back(other.get());
    root.AttachToClothController();
    EXPECT_EQ(cloth->collisionBodies, std::vector<Mesh*>({other.get(), first.get(), second.get()}));
    root.Clear();
    EXPECT_EQ(cloth->collisionBodies, std::vector<Mesh*>({other.get()}));
}

// A package of the avatar carries the pictures of its materials: base, diffuse, ambient, specular
// and opacity maps of every render shape below it, shown or not, each picture once; normal maps
// stay behind.
TEST(AvatarRoot, CollectsTheTexturePicturesItsMaterialsUse)
{
    // The pictures outlive the textures, which the library deletes once the meshes let go.
    Image base;
    Image specular;
    Image normal;
    Image already;
    VeliraTest::TestMaterialLibrary library;
    ScopedService<IMatMeshMaterials> materialsSlot{&MatMeshMaterials::Instance()};
    const auto material = [&library](std::vector<std::pair<int, Image*>> maps) {
        auto* made = new Material;
        library.AddMaterial(made);
        for (const auto& [type, image] : maps) {
            auto* texture = new Texture();
            texture->m_Type = type;
            texture->SetImageElement(image);
            library.AddTexture(texture);
            made->AppendTexture(texture);
        }
        return made;
    };
    Material* shared = material({{Texture::kBaseTexture, &base}, {Texture::kSpecularMap, &specular}});
    Material* sameBase = material({{Texture::kBaseTexture, &base}});
    Material* onlyNormal = material({{Texture::kNormalMap, &normal}});

    // Members outlive the nodes that hold them.
    MatShape body;
    body.matMeshes.push_back(new MatMesh(&body, nullptr, shared));
    body.matMeshes.push_back(new MatMesh(&body, nullptr, sameBase));
    MatShape accessory;
    accessory.matMeshes.push_back(new MatMesh(&accessory, nullptr, onlyNormal));
    AvatarRoot root;
    root.AddSceneObject(&body);
    auto* hidden = new Transformer3D; // the root deletes its subtree
    hidden->displayed = false;
    hidden->AddSceneObject(&accessory);
    root.AddChild(hidden);

    std::set<Image*> images{&already};
    root.CollectTextureImages(images);
    EXPECT_EQ(images, (std::set<Image*>{&already, &base, &specular}));

    AvatarRoot empty;
    std::set<Image*> none;
    empty.CollectTextureImages(none);
    EXPECT_TRUE(none.empty());
}
