/*
 * Exercises the avatar singleton as the entry point to the avatars in a scene: lookups of roots,
 * skins and joints, selection, display modes, measures and closing. Most tests build a small scene
 * through a fixture, where roots hang under one avatar node, skins hold the meshes, and render
 * shapes link a node to a skin. Skins and render shapes belong to the fixture and have to outlive
 * the nodes that refer to them, so teardown closes the avatars first. Stand-alone tests cover an
 * avatar without a node, motion loading failures and the placing of a scene prop.
 */
#include "engine/avatar/Avatar.h"
#include "engine/core/Services.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/Measure.h"
#include "engine/avatar/SceneProp.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace avatar_test {

// A skin controller over a flat mesh of the given size, with a render shape (named) that the scene
// draws it with.
struct Skin
{
    // Corners lie on a flat grid seven wide, so vertex 9 sits at (2, 1, 0). Each triangle repeats
    // corners 0, 1 and 2, which needs at least three vertices; the lookups under test compare
    // counts, not geometry.
    explicit Skin(uint32_t vertices, uint32_t triangles = 1, uint32_t joints = 0)
    {
        std::vector<vec3> corners(vertices);
        for (uint32_t i = 0; i < vertices; ++i)
            corners[i] = vec3(static_cast<float>(i % 7), static_cast<float>(i / 7), 0.0f);
        std::vector<uint32_t> indices;
        for (uint32_t t = 0; t < triangles; ++t)
            indices.insert(indices.end(), {0, 1, 2});
        controller->Initialize(vertices, corners.data(), triangles, indices.data(), 1);
        controller->jointCount = joints;
        // Controller and shape point at each other with plain pointers. Both are owned by this
        // struct, so the links hold for as long as the Skin lives.
        controller->renderShape = shape.get();
        shape->owner = controller.get();
    }
    // The scene's render shape of the skin, hung under a node.
    MatShape* AddRenderShape(Transformer3D& node, const QString& shapeName)
    {
        // The node only refers to the new shape. The caller has to delete it, which the fixture's
        // Hang arranges by recording it.
        auto* matShape = new MatShape;
        matShape->shape = shape.get();
        matShape->name = shapeName;
        node.AddSceneObject(matShape);
        return matShape;
    }

    std::unique_ptr<SkinController> controller = std::make_unique<SkinController>();
    std::unique_ptr<Shape> shape = std::make_unique<Shape>();
};

// The program's avatar over a fresh avatar node; closes every avatar when the test ends.
class AvatarScene : public ::testing::Test
{
protected:
    // The instance is shared between tests, so anything left from an earlier one is closed before
    // the fresh node goes in.
    void SetUp() override
    {
        avatar.ResetAvatar();
        avatar.SetAvatarNode(node);
    }
    void TearDown() override
    {
        // Closing comes before the deletions, since the nodes still refer to the render shapes.
        // The skins go last, with the fixture itself. A test that has closed the avatars already
        // is no problem, as a reset without a node is allowed.
        avatar.ResetAvatar();
        for (MatShape* shape : shapes)
            delete shape;
    }

    // A skin that outlives the avatar nodes holding it.
    Skin& NewSkin(uint32_t vertices, uint32_t triangles = 1, uint32_t joints = 0)
    {
        // Held by pointer, so the returned reference stays valid when a later call makes the
        // vector grow.
        skins.push_back(std::make_unique<Skin>(vertices, triangles, joints));
        return *skins.back();
    }

    // Without a main skin the root gets no controller at all, which gives an avatar without a
    // body. The order of the calls matters: the last root added is the current avatar, and lookups
    // by name prefer the first.
    AvatarRoot* AddRoot(const QString& avatarName, SkinController* mainSkin)
    {
        auto* root = new AvatarRoot(avatarName);
        root->avatarId = avatarName;
        root->mainSkinController = mainSkin;
        if (mainSkin != nullptr)
            root->AddController(mainSkin);
        node->AddChild(root);
        return root;
    }
    // Creation order matters to callers, because skins are searched by the element ids of their
    // render shapes.
    MatShape* Hang(Skin& skin, Transformer3D& at, const QString& shapeName)
    {
        MatShape* shape = skin.AddRenderShape(at, shapeName);
        shapes.push_back(shape);
        return shape;
    }

    Avatar& avatar = Avatar::Instance();
    Transformer3D* node = new Transformer3D;
    // The scene's render shapes and skins; the nodes only refer to them.
    std::vector<MatShape*> shapes;
    std::vector<std::unique_ptr<Skin>> skins;
};

// Answers the avatar choice with a fixed index and remembers what it was shown.
class ChoosingMainFrame : public MainFrameBase
{
public:
    explicit ChoosingMainFrame(int answer) : answer(answer) {}
    // Joins all the arguments into one string, such as "title|label|A,B|0", so a test can check
    // the whole dialog with one comparison.
    int AskChoice(const QString& title, const QString& label, const QStringList& names, int preselected) override
    {
        shown.push_back(title + "|" + label + "|" + names.join(",") + "|" + QString::number(preselected));
        return answer;
    }
    int answer;
    QStringList shown;
    // Registers this object as the main frame for its own lifetime. Tests put it in a block of its
    // own to decide when a main frame exists.
    Velira::ScopedService<Velira::MainFrameBase> mainFrameBaseSlot{this};
};

} // namespace avatar_test

using avatar_test::AvatarScene;
using avatar_test::Skin;

// Uses an Avatar of its own instead of the shared instance, so that it starts without a node. Each
// lookup has to answer null, empty or zero, and the setters must cope as well.
TEST(Avatar, WithoutAnAvatarNodeLookupsAnswerNothingAndOnlyTheDisplayModeIsStored)
{
    Avatar avatar;
    EXPECT_EQ(avatar.GetCurrentAvatarRoot(), nullptr);
    EXPECT_EQ(avatar.GetMainSkinController(), nullptr);
    EXPECT_EQ(avatar.FindSkinControllerByVertexCount(3), nullptr);
    EXPECT_EQ(avatar.FindMatchingAvatarRoot("NULL", 3, 1), nullptr);
    EXPECT_EQ(avatar.GetCurrentAvatarMatShape(), nullptr);
    EXPECT_EQ(avatar.GetBoundingBoxCenter(), vec3());
    EXPECT_EQ(avatar.GetBoundingBox(), vec3());
    EXPECT_EQ(avatar.GetShapeNameOfController(nullptr), QString());
    EXPECT_FLOAT_EQ(avatar.GetSkinOffset(), 0.0f);
    // The 7 is there to be removed: the list is cleared even when there is no avatar to fill it
    // from.
    std::vector<quint32> ids{7};
    avatar.GetPelvisIds(ids);
    EXPECT_TRUE(ids.empty());
    avatar.SetDisplayMode(4);
    EXPECT_EQ(avatar.displayMode, 4);
    avatar.SetSkeletonVisible(true);
    avatar.ResetAvatar();
    EXPECT_EQ(avatar.displayMode, 1);
}

TEST(Avatar, BvhMotionThatCannotBeReadSaysSo)
{
    // A project naming a BVH motion must not load nothing in silence: without an avatar (an avatar
    // node alone is none) the user is told there is none to play it on, with one the file's
    // failure.
    VeliraTest::RecordingMessageBoxService boxes;
    Avatar avatar;
    const QString noAvatar = "Failed to Load BVH!\nThere is no avatar to play the motion on.";
    EXPECT_FALSE(avatar.LoadBVH("/nowhere/walk.bvh", true, 1.f, 0, 1, 2, false, false, false));
    Transformer3D node;
    avatar.SetAvatarNode(&node);
    EXPECT_FALSE(avatar.LoadBVH("/nowhere/walk.bvh", true, 1.f, 0, 1, 2, false, false, false));
    // A root without any skin is enough to count as an avatar here, so the third call gets as far
    // as the file and reports that instead.
    auto* root = new AvatarRoot(QStringLiteral("Anna"));
    node.AddChild(root);
    EXPECT_FALSE(avatar.LoadBVH("/nowhere/walk.bvh", true, 1.f, 0, 1, 2, false, false, false));
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].request.text, noAvatar);
    EXPECT_EQ(boxes.shown[1].request.text, noAvatar);
    EXPECT_EQ(boxes.shown[2].request.text, "Failed to Load BVH!\nThe file is missing or empty.");
    // The local node is destroyed before `avatar`, so the avatar lets go of it first. The root is
    // taken out of its parent and deleted by hand because nodes do not own their children.
    avatar.SetAvatarNode(nullptr);
    root->DetachFromParent();
    delete root;
}

// Two skins share a vertex count of 5 to show which one wins. Bert's shape was made first and has
// the lower id, so his skin is found although Anna's root comes first under the node.
TEST_F(AvatarScene, SkinLookupsWalkTheRenderShapesByElementId)
{
    Skin& first = NewSkin(5);
    Skin& second = NewSkin(5);
    Skin& third = NewSkin(9);
    AvatarRoot* a = AddRoot("Anna", first.controller.get());
    AvatarRoot* b = AddRoot("Bert", second.controller.get());
    b->AddController(third.controller.get());
    // The second avatar's shape is made first, so it has the lower element id.
    MatShape* secondShape = Hang(second, *b, "body");
    MatShape* firstShape = Hang(first, *a, "body");
    MatShape* thirdShape = Hang(third, *b, "hair");

    // The current avatar is the root that was added last.
    EXPECT_EQ(avatar.GetCurrentAvatarRoot(), b);
    EXPECT_EQ(avatar.GetMainSkinController(), second.controller.get());
    EXPECT_EQ(avatar.FindSkinControllerByVertexCount(5), second.controller.get());
    EXPECT_EQ(avatar.FindSkinControllerByVertexCount(4), nullptr);
    EXPECT_EQ(avatar.FindSkinControllerByVertexCountAndName(9, "hair"), third.controller.get());
    EXPECT_EQ(avatar.FindSkinControllerByVertexCountAndName(9, "body"), nullptr);
    EXPECT_EQ(avatar.FindMainSkinControllerOfShape(firstShape), first.controller.get());
    // The shape draws the hair, but the answer is the main skin of the avatar it hangs under, not
    // the hair's own controller.
    EXPECT_EQ(avatar.FindMainSkinControllerOfShape(thirdShape), second.controller.get());
    EXPECT_EQ(avatar.GetShapeNameOfController(third.controller.get()), "hair");
    EXPECT_EQ(avatar.GetShapeNameOfController(nullptr), QString());
    EXPECT_EQ(avatar.GetCurrentAvatarMatShape(), secondShape);
    EXPECT_EQ(avatar.FindAvatarRoot(first.controller.get()), a);
    // Only main skins lead to a root here. The third controller does belong to Bert, but as an
    // additional one, so nothing is found.
    EXPECT_EQ(avatar.FindAvatarRoot(third.controller.get()), nullptr);

    std::vector<AvatarRoot*> roots;
    avatar.GetAvatarRoots(roots);
    EXPECT_EQ(roots, (std::vector<AvatarRoot*>{a, b}));
    a->pelvisId = 11;
    b->pelvisId = 22;
    // The 1 must be gone afterwards: the ids replace the contents of the list and are not appended
    // to it.
    std::vector<quint32> ids{1};
    avatar.GetPelvisIds(ids);
    EXPECT_EQ(ids, (std::vector<quint32>{11, 22}));
}

// A joint is found at any depth of the skeleton, here directly under the root and one level down.
// A joint below an attached node, or one without a parent, has no avatar.
TEST_F(AvatarScene, JointsBelongToTheAvatarWhoseOwnSkeletonHoldsThem)
{
    AvatarRoot* a = AddRoot("Anna", nullptr);
    AvatarRoot* b = AddRoot("Bert", nullptr);
    auto* hips = new Joint;
    auto* knee = new Joint;
    a->AddChild(hips);
    hips->AddChild(knee);
    // An accessory's joints are not part of the avatar's own skeleton.
    auto* hair = new Transformer3D;
    auto* hairJoint = new Joint;
    b->AddChild(hair);
    hair->AddChild(hairJoint);
    hair->SetAttached(true);
    Joint loose;

    EXPECT_EQ(avatar.FindAvatarRootOfJoint(knee), a);
    EXPECT_EQ(avatar.FindAvatarRootOfJoint(hips), a);
    EXPECT_EQ(avatar.FindAvatarRootOfJoint(hairJoint), nullptr);
    EXPECT_EQ(avatar.FindAvatarRootOfJoint(&loose), nullptr);
}

// An exporter lists the accessories' render shapes node by node, so a shape under nested accessory
// nodes comes once for each of them.
TEST_F(AvatarScene, AccessoryShapesAreListedForEveryAccessoryNodeAboveThem)
{
    Skin& body = NewSkin(3);
    Skin& hairSkin = NewSkin(3);
    AvatarRoot* root = AddRoot("Anna", body.controller.get());
    auto* hair = new Transformer3D;
    auto* braid = new Transformer3D;
    root->AddChild(hair);
    hair->AddChild(braid);
    hair->SetAttached(true);
    Hang(body, *root, "body");
    MatShape* hairShape = Hang(hairSkin, *hair, "hair");
    MatShape* braidShape = Hang(hairSkin, *braid, "braid");

    // Hides the fixture's list of the same name, which Hang has already filled. The result must
    // not go into that one: TearDown deletes its entries, and braidShape comes twice here.
    std::vector<MatShape*> shapes;
    avatar.GetAccessoryMatShapes(shapes);
    // The hair node gives its own shape and the braid's below it, then the braid node gives its
    // shape again. The body's shape is missing because it hangs on the root itself.
    EXPECT_EQ(shapes, (std::vector<MatShape*>{hairShape, braidShape, braidShape}));
}

// The two names differ only in case, so a lookup by name always ends at the first root.
TEST_F(AvatarScene, MatchingAvatarIsFoundByNameInAnyCaseOrByMeshCounts)
{
    Skin& first = NewSkin(5, 2);
    Skin& second = NewSkin(6, 3);
    AvatarRoot* a = AddRoot("Female", first.controller.get());
    AvatarRoot* b = AddRoot("FEMALE", second.controller.get());
    struct Case
    {
        const char* name;
        uint32_t vertices, triangles;
        AvatarRoot* expected;
    };
    // A real name decides alone: "female" with 6 and 3 gives Anna's-side root `a`, although those
    // counts are those of `b`. The word NULL, in any case, switches to the counts, and both must
    // fit one mesh: 6 vertices with 2 triangles mixes the two and finds nothing.
    const Case cases[] = {
        {"Female", 0, 0, a}, {"FEMALE", 0, 0, a}, {"female", 6, 3, a},     {"Male", 6, 3, nullptr},
        {"NULL", 6, 3, b},   {"null", 5, 2, a},   {"Null", 6, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(avatar.FindMatchingAvatarRoot(c.name, c.vertices, c.triangles), c.expected);
    }
}

// The numbers passed are joints, vertices and triangles. A name list limits the candidates, with
// ALL admitting everyone, and the number of matching counts ranks those that remain.
TEST_F(AvatarScene, AccessoryGoesOnTheBestMatchingAvatarAndTiesAreTheUsersChoice)
{
    Skin& first = NewSkin(5, 2, 30);
    Skin& second = NewSkin(5, 2, 31);
    Skin& third = NewSkin(5, 2, 30);
    AvatarRoot* a = AddRoot("Anna", first.controller.get());
    AvatarRoot* b = AddRoot("Bert", second.controller.get());
    // Node names differ from the avatar ids on purpose: candidates are picked by id, but the
    // dialog lists the node names.
    a->name = "AnnaNode";
    b->name = "BertNode";

    {
        // One candidate matches all three counts, the other two: no dialog.
        avatar_test::ChoosingMainFrame frame(1);
        EXPECT_EQ(avatar.ChooseAvatarForAccessory({"ALL"}, 30, 5, 2), a);
        // Bert differs in the joint count, 31 against 30, yet he is taken because the name leaves
        // no other candidate. The name is compared without regard to case.
        EXPECT_EQ(avatar.ChooseAvatarForAccessory({"bert"}, 30, 5, 2), b);
        EXPECT_EQ(avatar.ChooseAvatarForAccessory({"Carl"}, 30, 5, 2), nullptr);
        EXPECT_TRUE(frame.shown.isEmpty());
    }

    AvatarRoot* c = AddRoot("Carl", third.controller.get());
    c->name = "CarlNode";
    {
        avatar_test::ChoosingMainFrame frame(1);
        // Anna and Carl both match all three counts. The answer 1 is an index into the tied names,
        // so it means Carl; among all the roots it would have been Bert.
        EXPECT_EQ(avatar.ChooseAvatarForAccessory({"ALL"}, 30, 5, 2), c);
        EXPECT_EQ(frame.shown, QStringList{"Load Accessory|Select Avatar|AnnaNode,CarlNode|0"});
    }
    {
        // A negative answer stands for a closed dialog, and no avatar is chosen, not even the
        // preselected one.
        avatar_test::ChoosingMainFrame cancelled(-1);
        EXPECT_EQ(avatar.ChooseAvatarForAccessory({"ALL"}, 30, 5, 2), nullptr);
    }
    // No main frame: nobody can choose.
    EXPECT_EQ(avatar.ChooseAvatarForAccessory({"ALL"}, 30, 5, 2), nullptr);
}

// One root is reported once for its selected mesh and once more for its selected joint, so callers
// have to expect duplicates.
TEST_F(AvatarScene, SelectedSkinMeshAndJointOfOneAvatarNameItTwice)
{
    Skin& skin = NewSkin(5);
    AvatarRoot* root = AddRoot("Anna", skin.controller.get());
    MatShape* shape = Hang(skin, *root, "body");
    auto* mesh = new MatMesh;
    mesh->owner = shape;
    shape->matMeshes.push_back(mesh);
    auto* joint = new Joint;
    root->AddChild(joint);

    // A prop's selected mesh is no avatar's, not even that of an avatar without a body.
    AddRoot("Bodiless", nullptr);
    Transformer3D prop;
    Skin& propSkin = NewSkin(3);
    MatShape* propShape = Hang(propSkin, prop, "prop");
    auto* propMesh = new MatMesh;
    propMesh->owner = propShape;
    propShape->matMeshes.push_back(propMesh);

    std::vector<AvatarRoot*> roots;
    avatar.GetSelectedAvatarRoots(roots);
    EXPECT_TRUE(roots.empty());
    mesh->Select();
    joint->Select();
    propMesh->Select();
    avatar.GetSelectedAvatarRoots(roots);
    EXPECT_EQ(roots, (std::vector<AvatarRoot*>{root, root}));
    // The selection is undone and the prop's shape is taken out while `prop` still exists. The
    // prop dies at the end of this test, before TearDown deletes the shape.
    mesh->Deselect();
    joint->Deselect();
    propMesh->Deselect();
    prop.RemoveSceneObject(propShape);
}

// GetBoundingBoxCenter takes the box around all main skins, while GetBoundingBox gives the centre
// of the current avatar's skin, not an extent. With one avatar the two agree.
TEST_F(AvatarScene, BoundingBoxCentreSpansEverySkinOrTheCurrentAvatarsOwn)
{
    Skin& first = NewSkin(3);
    Skin& second = NewSkin(3);
    first.controller->boundsMin = vec3(-1, 0, -2);
    first.controller->boundsMax = vec3(1, 4, 2);
    AddRoot("Anna", first.controller.get());
    EXPECT_EQ(avatar.GetBoundingBoxCenter(), vec3(0, 2, 0));
    EXPECT_EQ(avatar.GetBoundingBox(), vec3(0, 2, 0));

    second.controller->boundsMin = vec3(5, -2, 0);
    second.controller->boundsMax = vec3(9, 1, 1);
    AddRoot("Bert", second.controller.get());
    // Together the boxes run from (-1, -2, -2) to (9, 4, 2), with the centre at (4, 1, 0). Bert's
    // alone, from (5, -2, 0) to (9, 1, 1), has its centre at (7, -0.5, 0.5).
    EXPECT_EQ(avatar.GetBoundingBoxCenter(), vec3(4, 1, 0));
    EXPECT_EQ(avatar.GetBoundingBox(), vec3(7, -0.5f, 0.5f));
}

// The mode has to reach shapes on nodes below the root too, which is why the arm hangs on a limb.
TEST_F(AvatarScene, DisplayModeSetsEveryAvatarShapesPolygonModeAndTexturing)
{
    Skin& skin = NewSkin(3);
    AvatarRoot* root = AddRoot("Anna", skin.controller.get());
    auto* limb = new Transformer3D;
    root->AddChild(limb);
    MatShape* body = Hang(skin, *root, "body");
    MatShape* arm = Hang(skin, *limb, "arm");
    struct Case
    {
        int mode;
        unsigned int polygonMode;
        bool textured;
    };
    // Modes 1 and 2 share a polygon mode and differ in texturing. Mode 1 comes after two
    // untextured ones to show that texturing is switched on again, not just off.
    const Case cases[] = {{2, 0x1B02, false}, {4, 0x1B01, false}, {1, 0x1B02, true}, {3, 0x1B01, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        avatar.SetDisplayMode(c.mode);
        EXPECT_EQ(avatar.displayMode, c.mode);
        for (const MatShape* shape : {body, arm}) {
            EXPECT_EQ(shape->polygonMode, c.polygonMode);
            EXPECT_EQ(shape->textured, c.textured);
        }
    }
}

// Turning the skeleton on marks the joints and the avatar node and puts each mesh that has an
// indexed mesh into draw mode 2. Turning it off clears the marks and resets only meshes still in
// mode 2.
TEST_F(AvatarScene, XRayShowsTheSkeletonThroughASeeThroughSkin)
{
    Skin& skin = NewSkin(3);
    AvatarRoot* root = AddRoot("Anna", skin.controller.get());
    auto* pelvis = new Joint;
    auto* spine = new Joint;
    root->AddChild(pelvis);
    pelvis->AddChild(spine);
    // The skeleton is reachable in two ways, through the pelvis id on the root and through the
    // skin's joint nodes. Here each of them names a different joint.
    root->pelvisId = pelvis->id;
    skin.controller->jointNodes = {spine};
    MatShape* shape = Hang(skin, *root, "body");
    IndexedMesh drawn(skin.shape.get(), 4);
    std::vector<MatMesh*> meshes;
    for (int mode : {0, 4, 1}) {
        auto* mesh = new MatMesh;
        mesh->drawMode = mode;
        mesh->indexedMesh = &drawn;
        shape->matMeshes.push_back(mesh);
        meshes.push_back(mesh);
    }
    auto* bare = new MatMesh; // without a mesh of its own it is left alone
    shape->matMeshes.push_back(bare);

    avatar.SetSkeletonVisible(true);
    EXPECT_TRUE(node->jointMarker);
    EXPECT_TRUE(pelvis->jointMarker);
    EXPECT_TRUE(spine->jointMarker);
    for (const MatMesh* mesh : meshes)
        EXPECT_EQ(mesh->drawMode, 2);
    EXPECT_EQ(bare->drawMode, 0);

    meshes[1]->drawMode = 4; // another tool changed it meanwhile
    avatar.SetSkeletonVisible(false);
    EXPECT_FALSE(node->jointMarker);
    EXPECT_FALSE(pelvis->jointMarker);
    EXPECT_FALSE(spine->jointMarker);
    EXPECT_EQ(meshes[0]->drawMode, 0);
    EXPECT_EQ(meshes[1]->drawMode, 4);
    // This mesh started in mode 1 but ends in 0: earlier modes are not remembered, and what leaves
    // mode 2 goes to 0.
    EXPECT_EQ(meshes[2]->drawMode, 0);
}

// Measures and avatar tapes are separate lists on each root, and the calls for one must not touch
// the other, even though both kinds can be selected at the same time.
TEST_F(AvatarScene, MeasuresAreCollectedShownAndDeletedPerAvatar)
{
    Skin& first = NewSkin(3);
    Skin& second = NewSkin(3);
    AvatarRoot* a = AddRoot("Anna", first.controller.get());
    AvatarRoot* b = AddRoot("Bert", second.controller.get());
    // The avatar root keeps every measure it holds in its owned list until it is cleared.
    auto makeMeasure = [](AvatarRoot* root, ElementVector<Measure*>& list, SkinController* on) {
        auto* measure = new Measure;
        measure->mesh = on;
        list.push_back(measure);
        root->ownedMeasures.push_back(measure);
        return measure;
    };
    Measure* waist = makeMeasure(a, a->measures, first.controller.get());
    Measure* hip = makeMeasure(a, a->measures, first.controller.get());
    Measure* chest = makeMeasure(b, b->measures, second.controller.get());
    Measure* tape = makeMeasure(b, b->avatarTapes, second.controller.get());

    std::vector<Measure*> all;
    avatar.GetMeasures(all);
    // Results come avatar by avatar, in the order the roots were added, and keep the order of each
    // list. The tape is not among them.
    EXPECT_EQ(all, (std::vector<Measure*>{waist, hip, chest}));
    std::vector<Measure*> tapes;
    avatar.GetAvatarTapes(tapes);
    EXPECT_EQ(tapes, (std::vector<Measure*>{tape}));

    hip->Select();
    chest->Select();
    tape->Select();
    std::vector<Measure*> selected;
    avatar.GetSelectedMeasures(selected);
    // The tape is selected as well, but a query for measures leaves it out.
    EXPECT_EQ(selected, (std::vector<Measure*>{hip, chest}));
    avatar.ShowSelectedMeasures(false);
    EXPECT_TRUE(waist->shown);
    EXPECT_FALSE(hip->shown);
    EXPECT_FALSE(chest->shown);

    // Deleting measures leaves the selected avatar tape in its list, and the other way round.
    avatar.DeleteSelectedMeasures();
    EXPECT_EQ(std::vector<Measure*>(a->measures.begin(), a->measures.end()), std::vector<Measure*>{waist});
    EXPECT_TRUE(b->measures.empty());
    ASSERT_EQ(b->avatarTapes.size(), 1u);
    // The tape is still selected from before, so this call finds it. The waist was not selected
    // and survives both deletions.
    avatar.DeleteSelectedAvatarTapes();
    EXPECT_TRUE(b->avatarTapes.empty());
    EXPECT_EQ(a->measures.size(), 1u);
}

// Bert is the current avatar, yet the values come from Anna, the first one. The skin offset is the
// thickness of her skin: 0.7, not Bert's 1.5.
TEST_F(AvatarScene, FirstAvatarGivesTheSkinPropertiesOfItsFirstSkin)
{
    Skin& first = NewSkin(3);
    Skin& second = NewSkin(3);
    first.controller->SetThickness(0.7f);
    first.controller->staticFriction = 0.4f;
    first.controller->kineticFriction = 0.2f;
    second.controller->SetThickness(1.5f);
    AddRoot("Anna", first.controller.get());
    AddRoot("Bert", second.controller.get());
    EXPECT_FLOAT_EQ(avatar.GetSkinOffset(), 0.7f);
    EXPECT_FLOAT_EQ(avatar.GetStaticFriction(), 0.4f);
    EXPECT_FLOAT_EQ(avatar.GetKineticFriction(), 0.2f);
}

TEST_F(AvatarScene, ClosingTheAvatarsDropsTheirNodeDataAndFileRecordsButKeepsTheMotion)
{
    Skin& skin = NewSkin(3);
    AvatarRoot* root = AddRoot("Anna", skin.controller.get());
    root->measures.push_back(new Measure);
    root->restSkeleton = std::make_unique<Transformer3D>();
    avatar.cutLines.push_back(std::make_unique<Measure>());
    avatar.editedAvatarRoot = root;
    // These settings are moved away from what a reset gives, so that the checks below cannot pass
    // by chance. The display mode, for example, goes from 4 back to 1 and the demarcation line
    // from 40 back to 25.
    avatar.displayMode = 4;
    avatar.measuresShown = true;
    avatar.avatarTapesShown = false;
    avatar.demarcationLine = 40.0f;
    // The records live outside the avatar in an instance of their own. A reset puts "NULL" into
    // the pose and avatar file paths, but leaves the motion and measure paths alone.
    CurrentFileRecords& records = CurrentFileRecords::Instance();
    records.pose.SetFile("/tmp/last.pos");
    records.motion.SetFile("/tmp/last.mtn");
    records.measure.SetFile("/tmp/last.mea");

    // The scene's node holds the avatar node; closing takes it out of the scene.
    Transformer3D scene;
    scene.AddChild(node);
    avatar.ResetAvatar();
    EXPECT_EQ(avatar.GetAvatarNode(), nullptr);
    EXPECT_TRUE(scene.children.empty());
    EXPECT_EQ(avatar.GetCurrentAvatarRoot(), nullptr);
    EXPECT_TRUE(avatar.cutLines.empty());
    EXPECT_EQ(avatar.editedAvatarRoot, nullptr);
    EXPECT_EQ(avatar.displayMode, 1);
    EXPECT_FALSE(avatar.measuresShown);
    EXPECT_TRUE(avatar.avatarTapesShown);
    EXPECT_FLOAT_EQ(avatar.demarcationLine, 25.0f);
    EXPECT_EQ(records.pose.path, "NULL");
    EXPECT_EQ(records.avatarFile.path, "NULL");
    EXPECT_EQ(records.motion.path, "/tmp/last.mtn");
    EXPECT_EQ(records.measure.path, "/tmp/last.mea");
    node = nullptr;
}

// The prop's matrix belongs to the last node in the chain below its root node. Setting it takes a
// world matrix, while getting it returns that node's local one, so the two differ as soon as a
// parent is moved.
TEST(SceneProp, PlacesItsLastNodeSoThatItsWorldMatrixIsTheSavedMatrix)
{
    // The nodes do not own their children: the test keeps them, and each leaves its parent's list
    // when it dies.
    Transformer3D root;
    // Declared from parent to child, so they are destroyed from child to parent and each parent
    // still exists when its child leaves the list.
    Transformer3D offsetNode;
    Transformer3D modelNode;
    Transformer3D* offset = &offsetNode;
    Transformer3D* model = &modelNode;
    root.AddChild(offset);
    offset->AddChild(model);
    root.SetLocalTransform(Matrix4::Translation(vec3(10, 0, 0)));
    offset->SetLocalTransform(Matrix4::Translation(vec3(0, 5, 0)));
    // After this the offset node stands at (10, 5, 0) in the world, which is the parent placement
    // the local matrix has to make up for.
    root.UpdateWorldTransform();

    SceneProp prop;
    prop.rootNode = &root;
    const Matrix4 placed = Matrix4::Translation(vec3(1, 2, 3));
    prop.SetModelMatrix(placed);
    EXPECT_EQ(model->world, placed);
    // The wanted world position minus that of the parent: (1, 2, 3) less (10, 5, 0) gives (-9, -3,
    // 3).
    EXPECT_EQ(prop.GetModelMatrix(), Matrix4::Translation(vec3(-9, -3, 3)));
    EXPECT_EQ(prop.GetModelMatrix(), model->local);
}
