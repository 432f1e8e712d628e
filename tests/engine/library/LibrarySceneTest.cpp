// The library's scene props, its lookup of the 3D view's camera and the garment's pieces and
// graphics.
#include "LibraryTestSupport.h"

#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/library/IAvatarScene.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "support/FatalErrorBoxes.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using namespace Velira;

namespace library_scene_test {

// Drives the static Library with small local objects and checks what it hands back or changes. A
// test registers props, or lends a cloth controller or a fake scene, then calls Library and
// compares lists, ids or call counts. Library keeps this state between tests, so the fixture
// removes the props at the end, and the tests that lend a local object pass nullptr back before it
// goes out of scope.
struct Hole : ButtonHole
{
    // Carries the type of a print, so a filter that went by type alone would let the buttonhole
    // through.
    Hole() { type = ElementType::PrintTexture; }
    void SelectPlacement(int) override {}
};

class LibraryScene : public VeliraTest::LibraryFixture
{
protected:
    // Runs even when an ASSERT leaves the test early, so registered ids don't reach the next test.
    ~LibraryScene() override { Library::RemoveAllSceneProps(); }
};

TEST_F(LibraryScene, ScenePropsAreFoundByPositionInIdOrder)
{
    // With no props the answer is 0, the same value a position out of range gives below.
    EXPECT_EQ(Library::GetScenePropIdAt(0), 0u);
    QTemporaryDir folder;
    // No file is ever written here; registering needs only the path.
    const QString path = folder.filePath("prop.obj");
    // Registered out of order, so sorting by id (12, 27, 40) can be told from order of arrival
    // (40, 12, 27).
    for (const std::uint32_t id : {40u, 12u, 27u})
        Library::RegisterSceneProp(id, path);
    EXPECT_EQ(Library::GetScenePropIdAt(0), 12u);
    EXPECT_EQ(Library::GetScenePropIdAt(1), 27u);
    EXPECT_EQ(Library::GetScenePropIdAt(2), 40u);
    EXPECT_EQ(Library::GetScenePropIdAt(3), 0u);
    EXPECT_EQ(Library::GetScenePropIdAt(-1), 0u);
    // A new record starts from the default import placement, and the file is recorded under the id.
    const SceneProp* prop = Library::GetSceneProp(27);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->rootNode, nullptr);
    EXPECT_EQ(Library::GetState().scenePropFiles.at(27).path, path);
    // Three ids share one path and still make three entries: the key is the id, not the file.
    EXPECT_EQ(Library::GetState().scenePropFiles.size(), 3u);
    // Registering an id again replaces its record.
    Library::GetSceneProp(27)->rootNode = nullptr;
    Library::RegisterSceneProp(27, path);
    EXPECT_EQ(Library::GetScenePropCount(), 3u);
}

TEST_F(LibraryScene, RemovingThePropsDeletesTheirNodesAndRecords)
{
    // Nothing registered: nothing changes.
    Library::RemoveAllSceneProps();
    EXPECT_EQ(Library::GetScenePropCount(), 0u);

    Transformer3D scene(QStringLiteral("scene"));
    auto* node = new Transformer3D(QStringLiteral("prop"));
    node->AddChild(new Transformer3D(QStringLiteral("part")));
    scene.AddChild(node);
    Library::RegisterSceneProp(node->id, QString());
    // Registering leaves rootNode null, so the node has to be attached to the record in a second
    // step.
    Library::GetSceneProp(node->id)->rootNode = node;
    // A prop whose node was never set loses only its record.
    Library::RegisterSceneProp(node->id + 1000, QString());

    Library::RemoveAllSceneProps();
    // The node is checked through its parent, because the pointer must not be used after the
    // removal.
    EXPECT_TRUE(scene.children.empty());
    EXPECT_EQ(Library::GetScenePropCount(), 0u);
    EXPECT_TRUE(Library::GetState().scenePropFiles.empty());
    EXPECT_EQ(Library::GetScenePropIdAt(0), 0u);
}

TEST_F(LibraryScene, EachPieceOfEditorAndClothIsListedOnceAndButtonholesAreNoPrints)
{
    VeliraTest::TestPatternEditor editor;
    Pattern shared;
    Pattern editorOnly;
    Pattern clothOnly;
    editor.patterns = {&editorOnly, &shared};
    ClothController cloth;
    cloth.patterns.push_back(&shared);
    cloth.patterns.push_back(&clothOnly);
    Library::SetClothController(&cloth);

    std::vector<Pattern*> pieces;
    Library::CollectGarmentPatterns(pieces);
    // The editor's pieces come first, then those only the cloth has. Joining the two lists plainly
    // would give four entries, with shared twice.
    EXPECT_EQ(pieces, (std::vector<Pattern*>{&editorOnly, &shared, &clothOnly}));

    FabricShape2D graphic(true);
    FabricShape2D inactiveGraphic(true);
    Hole hole;
    shared.PrintTextures.push_back(&graphic);
    shared.PrintTextures.push_back(&hole);
    clothOnly.PrintTextures.push_back(&inactiveGraphic);
    // A piece that is not active still contributes its graphic to the list.
    clothOnly.Active = false;
    std::vector<FabricShape2D*> prints;
    Library::CollectPrintTextures(prints);
    EXPECT_EQ(prints, (std::vector<FabricShape2D*>{&graphic, &inactiveGraphic}));

    // Locals are destroyed in reverse order, so the graphics and the hole go before the pieces
    // that point to them.
    shared.PrintTextures.clear();
    clothOnly.PrintTextures.clear();
    // The cloth gives back a reference on its patterns when it goes, and none was taken here, so
    // its list is emptied first.
    cloth.patterns.clear();
    Library::SetClothController(nullptr);
}

// The 3D view's scene as the library sees it.
class FakeScene : public IAvatarScene
{
public:
    const std::vector<Camera*>& GetSceneCameras() const override { return cameras; }
    void RemoveImportedCameras() override { ++cameraRemovals; }
    void ReleaseAvatarDependents() override { ++releases; }
    void CloseAvatars() override { ++closings; }
    std::vector<Camera*> cameras;
    int closings = 0;
    int cameraRemovals = 0;
    int releases = 0;
};

TEST_F(LibraryScene, TheCurrentCameraIsTheViewsActiveOneAndNoneIsAFailedCheck)
{
    Camera first;
    Camera second;
    first.isActive = false;
    second.isActive = true;
    FakeScene scene;
    // The active camera stands second, so simply taking the first one would fail.
    scene.cameras = {&first, &second};
    Library::SetAvatarScene(&scene);
    EXPECT_EQ(Library::GetCurrentCamera(), &second);

    second.isActive = false;
    {
        // Each block has its own counter, so both failures are expected to report exactly one box.
        VeliraTest::ExpectFatalErrorBoxes boxes;
        EXPECT_EQ(Library::GetCurrentCamera(), nullptr);
        EXPECT_EQ(boxes.Count(), 1);
    }
    Library::SetAvatarScene(nullptr);
    {
        VeliraTest::ExpectFatalErrorBoxes boxes;
        EXPECT_EQ(Library::GetCurrentCamera(), nullptr);
        EXPECT_EQ(boxes.Count(), 1);
    }
}

TEST_F(LibraryScene, AnAvatarResetDropsTheViewsAvatarObjectsAndTheBodyAnimations)
{
    FakeScene scene;
    Library::SetAvatarScene(&scene);
    AnimationController& timeLine = Library::GetMainTimeLine();
    // The time line is shared through Library; clearing it makes the count of two below depend on
    // this test alone.
    timeLine.ClearAnimations();
    timeLine.AddAnimation(new DeformableBodyAnimation(QStringLiteral("Cloth")), 0.f, false);
    auto* body = new DeformableBodyAnimation(QStringLiteral("Body"));
    body->kind = DeformableBodyAnimation::kBodyAnimation;
    timeLine.AddAnimation(body, 0.f, false);
    ASSERT_EQ(timeLine.instances.size(), 2u);

    Library::ResetAvatarState();
    EXPECT_EQ(scene.closings, 1);
    EXPECT_EQ(scene.releases, 1);
    EXPECT_EQ(scene.cameraRemovals, 1);
    // The animation left is the one whose kind was not changed, which the time line counts as
    // cloth.
    ASSERT_EQ(timeLine.instances.size(), 1u);
    EXPECT_TRUE(timeLine.HasClothAnimation());
    EXPECT_FALSE(timeLine.HasBodyAnimation());
    timeLine.ClearAnimations();
    Library::SetAvatarScene(nullptr);
}

} // namespace library_scene_test
