// The 3D view's scene commands as the program wires them: drops and deselection recorded on the
// wired pattern editor's undo stack, the pipings' visibility, and the garment's cloth rebuilt and
// removed over the editor's items.
#include "engine/cloth/ClothController.h"
#include "engine/cloth/ClothGarmentTestSupport.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/undo/editing/UnReSelection.h"
#include "engine/view/AvatarWindowAction.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "engine/view/View3DBase.h"
#include "engine/wiring/EngineWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;
using namespace ClothGarmentTest;

namespace wired_view_commands_test {

// A picking tool whose pick answers with a given element.
class DropTool : public AvatarWindowAction, public AvatarWindowPickingBase
{
public:
    // Answers with hit whatever the point, mask, flags or camera, so a test decides beforehand
    // what the pick lands on. The point and region are kept for checking. The region's floats are
    // cut to int, so it can be compared exactly with a pair such as 12 and 12.
    Element* PickElement(const vec2& point, int /*mask*/, bool, bool, bool, float width, float height,
                         Camera* /*camera*/) override
    {
        lastPoint = point;
        lastRegion = {static_cast<int>(width), static_cast<int>(height)};
        return hit;
    }
    void UpdatePickCenter(Element* /*element*/) override {}
    void CancelOperation() override { ++cancels; }

    // Null stands for a pick that lands on empty space.
    Element* hit = nullptr;
    vec2 lastPoint;
    std::pair<int, int> lastRegion;
    int cancels = 0;
};

class Frame : public MainFrameBase
{
public:
    using MainFrameBase::RefreshObjectBrowser;
    // An override hides any other overloads of the same name in the base, which is why the using
    // declaration above brings them back.
    void RefreshObjectBrowser() override { ++browserRefreshes; }
    void RefreshObjectTreeSelection() override { ++treeRefreshes; }
    void SetCurrentElement(Element* element) override { current.push_back(element); }
    int browserRefreshes = 0;
    int treeRefreshes = 0;
    // Elements in the order they were reported, so back() is the latest current one.
    std::vector<Element*> current;
};

class View : public View3DBase
{
public:
    void Redraw(bool /*force*/) override { ++redraws; }
    int redraws = 0;
};

// Puts a test view, with a scripted tool and a counting frame, in front of the wired editor. The
// editor outlives the fixture, so what a test adds to it is taken out again in TearDown. Member
// order matters: members are destroyed in reverse, so the pieces go before the fabric they point
// to, and the view and the service slot go before the frame they refer to.
class WiredViewCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = GetWiredPatternEditor();
        ASSERT_NE(editor, nullptr);
        // The tests count records on this editor's stack, so the link slot has to lead to the same
        // object.
        ASSERT_EQ(Services::Get<IPatternEditorLink>(), static_cast<IPatternEditorLink*>(editor));
        view.mainFrame = &frame;
        // The view's own pointer and the service slot both name this frame, so calls arriving by
        // either way add to the same counters.
        frameSlot = std::make_unique<ScopedService<MainFrameBase>>(&frame);
        auto owned = std::make_unique<DropTool>();
        // The raw pointer is taken before the move, which leaves owned empty. The view owns the
        // tool from then on.
        tool = owned.get();
        view.currentTool = std::move(owned);
    }
    // GoogleTest calls this even when an assertion in SetUp failed, hence the check for a null
    // editor. Selection, undo records, cloth and the editor's lists can all refer to elements of
    // the test, so they are emptied here, while the fixture's pieces still exist. The pieces are
    // deleted only afterwards, with the fixture's members.
    void TearDown() override
    {
        if (editor == nullptr)
            return;
        Library::DeselectAll();
        editor->RemoveGarmentUndoRecords();
        Library::RemoveClothController(Library::GetClothController());
        editor->patterns.clear();
        editor->pipings.clear();
        for (auto& piece : pieces)
            --piece->referCount;
    }
    // Adds a flat piece whose cloth starts at x in both the pattern and 3D. The points are 10
    // apart, so columns 0 to 2 of AddPiece(40) stand at 40, 50 and 60, clear of a piece at 0,
    // which ends at 20. The returned reference stays good when more pieces are added, because the
    // vector moves only the owning pointers.
    Pattern& AddPiece(float x)
    {
        pieces.push_back(GridPiece(3, 3, 20.f, 20.f, {x, 0.f}, [x](int c, int r) {
            return vec3(x + 10.f * static_cast<float>(c), 10.f * static_cast<float>(r), 0.f);
        }));
        Pattern& piece = *pieces.back();
        piece.SetFabric(&fabric);
        // Counts the test's own hold on the piece, which the unique_ptr does not register.
        // TearDown takes this one reference back.
        ++piece.referCount;
        editor->patterns.push_back(&piece);
        return piece;
    }
    std::size_t RecordCount() const { return editor->undoStack.size(); }
    // The cloth over every piece of the editor, built by the view.
    void Rebuild()
    {
        PatternList all;
        for (Pattern* piece : editor->patterns)
            all.push_back(piece);
        view.RebuildCloth(*editor, all, 5);
        all.clear();
    }

    VeliraTest::RecordingMessageBoxService boxes;
    PatternEditor* editor = nullptr;
    Frame frame;
    // The records reach the main window through its slot.
    std::unique_ptr<ScopedService<MainFrameBase>> frameSlot;
    View view;
    // Owned by view.currentTool; this pointer only serves to set the hit and read what was
    // recorded.
    DropTool* tool = nullptr;
    Fabric fabric;
    std::vector<std::unique_ptr<Pattern>> pieces;
};

TEST_F(WiredViewCommandsTest, RebuildingTheClothRenumbersTheEditorsPieces)
{
    // Pieces moved in the editor's list keep stale places until the cloth is rebuilt over them.
    Transformer& root = Library::GetEditorRoot();
    Transformer first;
    Transformer second;
    root.AddChild(&first);
    root.AddChild(&second);
    // Both get the same stale place, so a rebuild that left them alone could not yield the two
    // consecutive places expected below.
    first.orderIndex = 7;
    second.orderIndex = 7;
    // Counted from the end, because the root may already have children. With four children after
    // the two additions, the expected places are 2 and 3.
    const auto firstPlace = static_cast<qint32>(root.children.size()) - 2;
    AddPiece(0.f);
    Rebuild();
    EXPECT_EQ(first.orderIndex, firstPlace);
    EXPECT_EQ(second.orderIndex, firstPlace + 1);
    // Both transformers are locals, so the root must let go of them before the test returns.
    root.RemoveChild(&second);
    root.RemoveChild(&first);
}

TEST_F(WiredViewCommandsTest, TheClothIsRebuiltOverTheEditorsPiecesAndGoesWithAnEmptyEditor)
{
    Pattern& a = AddPiece(0.f);
    Pattern& b = AddPiece(40.f);
    // Two buttons are set as pressed so that the reset by the rebuild can be seen.
    view.buttonsPressed = {true, true, false, false};
    Rebuild();

    ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    EXPECT_EQ(cloth->parent, view.clothNode);
    ASSERT_EQ(cloth->patterns.size(), 2u);
    for (Pattern* piece : {&a, &b}) {
        EXPECT_EQ(piece->clothController, cloth);
        ASSERT_NE(piece->matShape, nullptr);
        EXPECT_EQ(piece->matShape->parent, view.clothNode);
    }
    EXPECT_EQ(view.buttonsPressed, (std::array<bool, 4>{}));
    EXPECT_EQ(tool->cancels, 1);
    EXPECT_EQ(frame.treeRefreshes, 1);

    // Again with a piece more: the new cloth holds all three, the old one's shapes are gone.
    Pattern& c = AddPiece(80.f);
    Rebuild();
    // The pointer is fetched again because the rebuild replaces the controller it named.
    cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    EXPECT_EQ(cloth->patterns.size(), 3u);
    // Shapes left over from the first cloth would make this five: two old ones and three new.
    EXPECT_EQ(view.clothNode->sceneObjects.size(), 3u);
    ASSERT_NE(c.matShape, nullptr);

    // The editor lost its pieces: no cloth and no render shapes stay; the pieces survive, held by
    // the test.
    editor->patterns.clear();
    PatternList none;
    view.RebuildCloth(*editor, none, 5);
    EXPECT_EQ(Library::GetClothController(), nullptr);
    EXPECT_TRUE(view.clothNode->sceneObjects.empty());
    // The pieces outlive the controller and the shapes, so their pointers to both must be cleared.
    EXPECT_EQ(a.clothController, nullptr);
    EXPECT_EQ(a.matShape, nullptr);
}

TEST_F(WiredViewCommandsTest, RemovingTheClothTakesItsShapesAndRefreshesTheBrowser)
{
    AddPiece(0.f);
    Rebuild();
    ASSERT_NE(Library::GetClothController(), nullptr);
    ASSERT_FALSE(view.clothNode->sceneObjects.empty());

    view.RemoveCloth();
    EXPECT_EQ(Library::GetClothController(), nullptr);
    EXPECT_TRUE(view.clothNode->sceneObjects.empty());
    // The counter runs from the start of the test, so 1 also shows that the rebuild did not
    // refresh the browser this way.
    EXPECT_EQ(frame.browserRefreshes, 1);
    EXPECT_EQ(tool->cancels, 2) << "once by the rebuild, once by the removal";
}

TEST_F(WiredViewCommandsTest, ADropSelectsWhatItLandsOnAsOneUndoStep)
{
    Pattern& a = AddPiece(0.f);
    Pattern& b = AddPiece(40.f);
    Rebuild();
    ASSERT_NE(a.matShape, nullptr);
    MatMesh* meshOfA = a.matShape->GetMatMesh(0);
    ASSERT_NE(meshOfA, nullptr);

    struct Case
    {
        const char* name;
        Element* hit;
        bool alreadySelected;
        Element* target;
        std::size_t records;
    };
    // A hit on a render mesh is traced back to its piece, while a hit on the piece stands for
    // itself. A record is expected only where the selection changes, so the piece already selected
    // is returned as target with 0 records.
    const Case cases[] = {
        {"empty space", nullptr, false, nullptr, 0},
        {"a piece's render mesh", meshOfA, false, &a, 1},
        {"the piece itself", &b, false, &b, 1},
        {"a piece already selected", &b, true, &b, 0},
    };
    for (const Case& c : cases) {
        Library::DeselectAll();
        if (c.alreadySelected)
            c.hit->Select();
        // Taken after the case's own Select, so that the difference holds only what the drop
        // records.
        const std::size_t before = RecordCount();
        tool->hit = c.hit;
        EXPECT_EQ(view.PickDropTarget(30.f, 40.f), c.target) << c.name;
        EXPECT_EQ(tool->lastPoint, vec2(30.f, 40.f)) << c.name;
        EXPECT_EQ(tool->lastRegion, std::make_pair(12, 12)) << c.name;
        EXPECT_EQ(RecordCount() - before, c.records) << c.name;
        if (c.target != nullptr) {
            EXPECT_TRUE(c.target->IsSelected()) << c.name;
        }
    }

    // The step undoes and redoes the selection.
    Library::DeselectAll();
    tool->hit = meshOfA;
    ASSERT_EQ(view.PickDropTarget(0.f, 0.f), &a);
    ASSERT_TRUE(dynamic_cast<UnReSelection*>(editor->undoStack.back().get()) != nullptr);
    editor->Undo();
    EXPECT_FALSE(a.IsSelected());
    editor->Redo();
    EXPECT_TRUE(a.IsSelected());

    // Without a cloth nothing is a drop target and nothing is selected.
    Library::RemoveClothController(Library::GetClothController());
    Library::DeselectAll();
    // The tool would still answer with b, so the null result comes from the absent cloth and not
    // from an empty pick.
    tool->hit = &b;
    EXPECT_EQ(view.PickDropTarget(0.f, 0.f), nullptr);
    EXPECT_FALSE(b.IsSelected());
}

TEST_F(WiredViewCommandsTest, ADropOnAGraphicsOverlayLandsOnTheGraphic)
{
    Pattern& a = AddPiece(0.f);
    Rebuild();
    // The graphic on the piece, drawn by an overlay shape under the cloth node.
    PrintTexture graphic;
    a.PrintTextures.push_back(&graphic);
    MatShape overlay;
    overlay.matMeshes.push_back(new MatMesh);
    graphic.matShape = &overlay;
    view.clothNode->AddSceneObject(&overlay);
    MatMesh* overlayMesh = overlay.GetMatMesh(0);

    Library::DeselectAll();
    const std::size_t before = RecordCount();
    tool->hit = overlayMesh;
    EXPECT_EQ(view.PickDropTarget(5.f, 5.f), &graphic);
    // The target returned is the graphic, but the selection is checked on the mesh that was hit.
    EXPECT_TRUE(overlayMesh->IsSelected());
    EXPECT_EQ(RecordCount(), before + 1);

    // A mesh that draws no graphic is no target, though it is selected.
    MatShape stray;
    stray.matMeshes.push_back(new MatMesh);
    tool->hit = stray.GetMatMesh(0);
    EXPECT_EQ(view.PickDropTarget(5.f, 5.f), nullptr);
    EXPECT_TRUE(stray.GetMatMesh(0)->IsSelected());

    // The shapes and the graphic are locals and are gone before TearDown runs, so selection, cloth
    // node and piece must drop them here. The overlay is destroyed before the graphic, which is
    // why the graphic's pointer to it is cleared too.
    Library::DeselectAll();
    view.clothNode->RemoveSceneObject(&overlay);
    graphic.matShape = nullptr;
    a.PrintTextures.clear();
}

TEST_F(WiredViewCommandsTest, DeselectingAllIsOneUndoStepOnlyWhenSomethingWasSelected)
{
    Pattern& a = AddPiece(0.f);
    Pattern& b = AddPiece(40.f);
    const std::size_t start = RecordCount();
    view.DeselectAllWithUndo();
    EXPECT_EQ(RecordCount(), start);

    a.Select();
    b.Select();
    // The texture tool forgets its pick.
    MatMesh::currentToolId = 6;
    tool->SetPickedId(a.id);
    frame.current.clear();
    view.DeselectAllWithUndo();
    // The tool id is static and shared by all tests. It is put back before the checks, since a
    // failing ASSERT would leave the test at once.
    MatMesh::currentToolId = 0;
    EXPECT_FALSE(a.IsSelected());
    EXPECT_FALSE(b.IsSelected());
    EXPECT_EQ(tool->GetPickedId(), 0u);
    ASSERT_EQ(RecordCount(), start + 1);

    editor->Undo();
    EXPECT_TRUE(a.IsSelected());
    EXPECT_TRUE(b.IsSelected());
    // The first element of the restored selection becomes the current one.
    ASSERT_FALSE(frame.current.empty());
    // Either piece is accepted, so the test does not depend on the order in which the selection is
    // restored.
    EXPECT_TRUE(frame.current.back() == &a || frame.current.back() == &b);
    editor->Redo();
    EXPECT_FALSE(a.IsSelected());
    EXPECT_FALSE(b.IsSelected());
}

TEST_F(WiredViewCommandsTest, PipingStripsAreShownAndHiddenTogetherAndTheToggleUndoes)
{
    std::vector<std::unique_ptr<PipingPattern>> strips;
    std::vector<std::unique_ptr<Piping>> pipings;
    for (int i = 0; i < 3; ++i) {
        strips.push_back(std::make_unique<PipingPattern>(100.f, 6.f, 0));
        pipings.push_back(std::make_unique<Piping>());
        pipings.back()->SetStrip(strips.back().get());
        editor->pipings.push_back(pipings.back().get());
    }
    // The first strip has a render shape, which follows the strip.
    MatShape renderShape;
    strips[0]->matShape = &renderShape;
    // Checks that strips, pipings and the render shape agree, then returns the strips' flags. It
    // is used only after toggles and their undo or redo; the checks after SetAllPipingVisible read
    // the strips directly.
    const auto shown = [&] {
        EXPECT_EQ(renderShape.visible, strips[0]->ShownIn3D);
        std::vector<bool> flags;
        for (std::size_t i = 0; i < pipings.size(); ++i) {
            EXPECT_EQ(strips[i]->ShownIn3D, !pipings[i]->IsHidden()) << i;
            flags.push_back(strips[i]->ShownIn3D);
        }
        return flags;
    };

    view.SetAllPipingVisible(false);
    EXPECT_FALSE(view.showPipings);
    EXPECT_FALSE(renderShape.visible);
    for (const auto& strip : strips)
        EXPECT_FALSE(strip->ShownIn3D);
    view.SetAllPipingVisible(true);
    EXPECT_TRUE(view.showPipings);
    for (const auto& strip : strips)
        EXPECT_TRUE(strip->ShownIn3D);

    // Nothing selected: nothing changes and nothing is recorded.
    const std::size_t start = RecordCount();
    view.ToggleSelectedPipingVisibility();
    EXPECT_EQ(RecordCount(), start);

    // One of three selected pipings is shown: all three are hidden; then all three are shown.
    for (auto& piping : pipings) {
        piping->Select();
        piping->SetHidden(true);
    }
    pipings[1]->SetHidden(false);
    view.SetAllPipingVisible(true);
    // Brings the strips in line with the hidden flags set above, giving false, true, false. This
    // is the mixed state the second Undo has to return to.
    strips[0]->ShownIn3D = strips[2]->ShownIn3D = false;
    view.ToggleSelectedPipingVisibility();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    view.ToggleSelectedPipingVisibility();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(RecordCount(), start + 2);

    // Undo takes the flags and the strips back step by step.
    editor->Undo();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    editor->Undo();
    // The mixed state comes back, so a step has to restore each piping's own flag; one common
    // value for all three would not do.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    editor->Redo();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    for (auto& piping : pipings)
        piping->Deselect();
    // The render shape is declared after the strips and so destroyed before them; the strip must
    // not keep pointing to it.
    strips[0]->matShape = nullptr;
}

} // namespace wired_view_commands_test
