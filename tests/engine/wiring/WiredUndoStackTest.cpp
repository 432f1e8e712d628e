// The undo stack as the program wires it: the pattern editor the wiring made is the stack behind
// the modules' undo slots; a property edit and the start of a simulation are undone and redone
// through it, and so is placing a piece on an arrangement point picked in the 3D window.
#include "engine/cloth/ClothController.h"
#include "engine/cloth/ClothGarmentTestSupport.h"
#include "engine/cloth/IClothShapeUndo.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/IFabricUndoStack.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/project/WindowlessScene.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/UnReChangeClothShape.h"
#include "engine/undo/UnReChangePinList.h"
#include "engine/undo/UnReFunctionAvatar.h"
#include "engine/undo/UnReSetArrangementPoint.h"
#include "engine/undo/editing/UnReSetParameter.h"
#include "engine/wiring/EngineWiring.h"

#include "support/EditorGarment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

using VeliraTest::EditorGarment;

// The main window is not part of the engine: this one notes the element it is told is current.
struct CurrentElementFrame : MainFrameBase
{
    void SetCurrentElement(Element* element) override { current.push_back(element); }
    std::vector<Element*> current;
};

// One volume and one point on it in the library's current lists, for as long as the test runs.
struct CurrentArrangement
{
    CurrentArrangement() : volume(new Pan), point(new Arrangement)
    {
        volume->name = QStringLiteral("Torso");
        volume->RebuildOutline();
        point->volumeName = volume->name;
        point->positionX = 0.25f;
        point->positionY = 0.1f;
        point->offset = 12.f;
        Library::SetCurrentPans({volume});
        Library::SetCurrentArrangements({point});
    }
    ~CurrentArrangement()
    {
        Library::SetCurrentArrangements({});
        Library::SetCurrentPans({});
    }
    Pan* volume;
    Arrangement* point;
};

} // namespace

TEST(WiredUndoStack, TheWiredEditorIsTheStackBehindTheUndoSlots)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Services::Get<IFabricUndoStack>(), static_cast<IFabricUndoStack*>(editor));
    EXPECT_EQ(Services::Get<IClothShapeUndo>(), static_cast<IClothShapeUndo*>(editor));
    EXPECT_EQ(Services::Get<IAvatarMeasureUndo>(), static_cast<IAvatarMeasureUndo*>(editor));
}

TEST(WiredUndoStack, APropertyEditIsUndoneAndRedoneOnTheLibrarysEditor)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    EditorGarment garment(*editor);
    Pattern& a = garment.Add(GridPiece(3, 3, 20.f, 20.f));
    Pattern& b = garment.Add(GridPiece(3, 3, 20.f, 20.f, {30.f, 0.f}));
    const std::vector<Pattern*> edited{&a, &b};
    const std::vector<float> before{a.VisualThickness, b.VisualThickness};
    // The edit, as a property page makes it: every selected pattern gets the value, then the record.
    for (Pattern* pattern : edited)
        pattern->VisualThickness = 3.f;
    static_cast<IPatternEditorLink*>(editor)->PushBackUndoStack(std::make_unique<UnReSetParameter<Pattern, float>>(
        editor, edited, before, [](const Pattern& p) { return p.VisualThickness; },
        [](Pattern& p, float value) { p.VisualThickness = value; }, 4));
    ASSERT_EQ(editor->undoStack.size(), 1u) << "the other tests leave no record behind";

    editor->Undo();
    EXPECT_EQ(a.VisualThickness, before[0]);
    EXPECT_EQ(b.VisualThickness, before[1]);
    EXPECT_EQ(a.m_ModificationLevel, 0) << "the synchronisation resets the levels it used";
    editor->Redo();
    EXPECT_EQ(a.VisualThickness, 3.f);
    EXPECT_EQ(b.VisualThickness, 3.f);
    editor->Undo();
    EXPECT_EQ(a.VisualThickness, before[0]);
}

TEST(WiredUndoStack, StartingTheSimulationIsRecordedAndUndoPutsTheClothBack)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    VeliraTest::RecordingMessageBoxService boxes;
    EditorGarment garment(*editor);
    Pattern& a = garment.Add(GridPiece(3, 3, 20.f, 20.f));
    SceneGraphTest::WindowlessScene scene;
    std::vector<Mesh*> bodies;
    scene.CollectCollisionMeshes(bodies);
    ClothController* cloth = scene.BuildGarmentCloth(*editor, bodies, true);
    ASSERT_NE(cloth, nullptr);
    const std::size_t records = editor->undoStack.size();
    const std::vector<float> start = a.positions3D;

    cloth->SetSimulating(true);
    ASSERT_EQ(editor->undoStack.size(), records + 1) << "switching the simulation on records the cloth";
    auto* record = dynamic_cast<UnReChangeClothShape*>(editor->undoStack.back().get());
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->m_FullSync);
    // The simulation moves the cloth.
    for (std::size_t k = 1; k < a.positions3D.size(); k += 3)
        a.positions3D[k] -= 25.f;
    a.Draped = true;
    const std::vector<float> simulated = a.positions3D;

    editor->Undo();
    EXPECT_EQ(a.positions3D, start);
    EXPECT_FALSE(a.Draped);
    EXPECT_FALSE(cloth->IsActive());
    editor->Redo();
    EXPECT_EQ(a.positions3D, simulated);
    EXPECT_TRUE(a.Draped);
    EXPECT_FALSE(cloth->IsActive());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(WiredUndoStack, ResettingTheAvatarStateTakesTheAvatarRecordsOffTheStack)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    editor->PushBackUndoStack(std::make_unique<UnReFunctionAvatar>());
    auto garmentRecord = std::make_unique<UnReFunction>();
    const UnReFunction* garment = garmentRecord.get();
    editor->PushBackUndoStack(std::move(garmentRecord));
    editor->PushBackUndoStack(std::make_unique<UnReFunctionAvatar>());

    Library::ResetAvatarState();

    // No avatar record is left; the garment record stays, now on top.
    for (const auto& record : editor->undoStack)
        EXPECT_EQ(dynamic_cast<const UnReFunctionAvatar*>(record.get()), nullptr);
    ASSERT_FALSE(editor->undoStack.empty());
    EXPECT_EQ(editor->undoStack.back().get(), garment);
    editor->RemoveGarmentUndoRecords();
}

// Picking an arrangement point with a draped piece selected, as the 3D window does: the draped
// shape and the placement are two steps on the wired editor's stack; undoing both gives the piece
// its draped shape back, redoing both lays it on the point again.
TEST(WiredUndoStack, PlacingAPieceOnAnArrangementPointIsUndoneAndRedone)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(Services::Get<ArrangementPlacement>(), nullptr);
    VeliraTest::RecordingMessageBoxService boxes;
    CurrentElementFrame frame;
    ScopedService<MainFrameBase> frameSlot(&frame);
    EditorGarment garment(*editor);
    Pattern& a = garment.Add(GridPiece(3, 3, 20.f, 20.f));
    Pattern& b = garment.Add(GridPiece(3, 3, 20.f, 20.f, {30.f, 0.f}));
    SceneGraphTest::WindowlessScene scene;
    std::vector<Mesh*> bodies;
    scene.CollectCollisionMeshes(bodies);
    ClothController* cloth = scene.BuildGarmentCloth(*editor, bodies, true);
    ASSERT_NE(cloth, nullptr);
    CurrentArrangement arrangement;

    // A simulated shape on a: it is kept before the piece is arranged again.
    for (std::size_t k = 1; k < a.positions3D.size(); k += 3)
        a.positions3D[k] -= 25.f;
    a.Draped = true;
    const std::vector<float> draped = a.positions3D;
    const Matrix4 placementBefore = a.PlacementMatrix;
    const QString volumeBefore = a.arrangement.volumeName;
    const std::vector<float> bBefore = b.positions3D;
    ElementIdMap::DeselectAll();
    a.Select();
    const std::size_t records = editor->undoStack.size();

    arrangement.point->PickSelect(vec3(), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::NoModifier);

    ASSERT_EQ(editor->undoStack.size(), records + 2);
    EXPECT_NE(dynamic_cast<UnReChangeClothShape*>(editor->undoStack[records].get()), nullptr);
    auto* placement = dynamic_cast<UnReSetArrangementPoint*>(editor->undoStack.back().get());
    ASSERT_NE(placement, nullptr);
    ASSERT_EQ(placement->m_Patterns.size(), 1u) << "only the selected piece is placed";
    EXPECT_EQ(placement->m_Patterns[0], &a);
    EXPECT_EQ(a.arrangement.volumeName, arrangement.volume->name);
    EXPECT_FALSE(a.Draped);
    EXPECT_NE(a.positions3D, draped);
    EXPECT_EQ(b.positions3D, bBefore);
    EXPECT_TRUE(a.IsSelected());
    EXPECT_FALSE(arrangement.point->IsSelected()) << "with a piece placed the point does not stay selected";
    ASSERT_FALSE(frame.current.empty());
    EXPECT_EQ(frame.current.back(), &a);
    const std::vector<float> placed = a.positions3D;

    editor->Undo();
    EXPECT_EQ(a.arrangement.volumeName, volumeBefore);
    EXPECT_EQ(a.PlacementMatrix, placementBefore);
    editor->Undo();
    EXPECT_EQ(a.positions3D, draped);
    EXPECT_TRUE(a.Draped);
    EXPECT_EQ(b.positions3D, bBefore);

    editor->Redo();
    editor->Redo();
    EXPECT_EQ(a.arrangement.volumeName, arrangement.volume->name);
    EXPECT_FALSE(a.Draped);
    ASSERT_EQ(a.positions3D.size(), placed.size());
    for (std::size_t k = 0; k < placed.size(); ++k)
        EXPECT_NEAR(a.positions3D[k], placed[k], 1e-3f) << k;
    EXPECT_EQ(editor->curStackPos, static_cast<int>(records) + 1);
    EXPECT_TRUE(boxes.shown.empty());
}

// Without a selected piece, picking a point only selects it: no step is recorded.
TEST(WiredUndoStack, PickingAPointWithNoPieceSelectedRecordsNoPlacement)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    CurrentElementFrame frame;
    ScopedService<MainFrameBase> frameSlot(&frame);
    EditorGarment garment(*editor);
    Pattern& a = garment.Add(GridPiece(3, 3, 20.f, 20.f));
    SceneGraphTest::WindowlessScene scene;
    std::vector<Mesh*> bodies;
    scene.CollectCollisionMeshes(bodies);
    ASSERT_NE(scene.BuildGarmentCloth(*editor, bodies, true), nullptr);
    CurrentArrangement arrangement;
    ElementIdMap::DeselectAll();
    const std::vector<float> before = a.positions3D;
    const std::size_t records = editor->undoStack.size();

    arrangement.point->PickSelect(vec3(), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::NoModifier);

    EXPECT_TRUE(arrangement.point->IsSelected());
    EXPECT_EQ(a.positions3D, before);
    ASSERT_EQ(editor->undoStack.size(), records + 1) << "the pick itself is one step, with nothing placed";
    auto* placement = dynamic_cast<UnReSetArrangementPoint*>(editor->undoStack.back().get());
    ASSERT_NE(placement, nullptr);
    EXPECT_TRUE(placement->m_Patterns.empty());
    editor->Undo();
    EXPECT_FALSE(arrangement.point->IsSelected()) << "undo gives back the selection before the pick";
    EXPECT_EQ(a.positions3D, before);
}

// Pins made, toggled and removed at cloth vertices are steps on the wired editor's stack; when the
// garment's steps are dropped with a command in effect, its pins stay with the piece that shows
// them.
TEST(WiredUndoStack, PinCommandsAreUndoneAndRedone)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    VeliraTest::RecordingMessageBoxService boxes;
    EditorGarment garment(*editor);
    Pattern& a = garment.Add(GridPiece(5, 3, 40.f, 20.f));
    SceneGraphTest::WindowlessScene scene;
    std::vector<Mesh*> bodies;
    scene.CollectCollisionMeshes(bodies);
    ClothController* cloth = scene.BuildGarmentCloth(*editor, bodies, true);
    ASSERT_NE(cloth, nullptr);
    const auto pinned = [&a](qint32 vertex) { return a.PinnedVertexFlags.at(static_cast<std::size_t>(vertex)) != 0; };
    const std::size_t records = editor->undoStack.size();

    cloth->CreatePinsAtVertices({{0, 6}, {0, 0}});
    ASSERT_EQ(editor->undoStack.size(), records + 1);
    ASSERT_NE(dynamic_cast<UnReChangePinList*>(editor->undoStack.back().get()), nullptr);
    ASSERT_EQ(a.Pins->size(), 1u);
    Pin* inside = (*a.Pins)[0];
    editor->Undo();
    EXPECT_TRUE(a.Pins->empty());
    EXPECT_FALSE(pinned(6));
    EXPECT_FALSE(pinned(0));
    editor->Redo();
    ASSERT_EQ(a.Pins->size(), 1u);
    EXPECT_EQ((*a.Pins)[0], inside);
    EXPECT_TRUE(pinned(6));
    EXPECT_TRUE(pinned(0));

    cloth->TogglePinsAtVertices({{0, 6}, {0, 7}});
    EXPECT_FALSE(pinned(6));
    EXPECT_TRUE(pinned(7));
    editor->Undo();
    EXPECT_TRUE(pinned(6));
    EXPECT_FALSE(pinned(7));
    EXPECT_EQ((*a.Pins)[0], inside);

    cloth->RemovePinsAtVertices({{0, 0}});
    ASSERT_EQ(editor->undoStack.size(), records + 2) << "the new step took the undone toggle's place";
    EXPECT_FALSE(pinned(0));
    editor->Undo();
    EXPECT_TRUE(pinned(0));
    editor->Redo();
    EXPECT_FALSE(pinned(0));
    EXPECT_TRUE(boxes.shown.empty());

    // The steps go while the pins they made are in effect: the pinned one passes to the piece.
    editor->RemoveGarmentUndoRecords();
    EXPECT_EQ(a.OwnedPins->size(), 1u);
    EXPECT_EQ(std::count(a.OwnedPins->begin(), a.OwnedPins->end(), inside), 1);
}

// The fold directions the cloth gives the seams between a piece and its neighbours are one step on
// the wired editor: undo gives the seams their fold values back.
TEST(WiredUndoStack, SeamFoldDirectionsTakenFromTheClothAreUndone)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    VeliraTest::RecordingMessageBoxService boxes;
    EditorGarment garment(*editor);
    Pattern& a = garment.Add(GridPiece(5, 3, 40.f, 20.f));
    Pattern& b = garment.Add(GridPiece(5, 3, 40.f, 20.f, {40.f, 0.f}));
    SeamLinePair& seam = garment.Sew(Seam(a, SidePoints(a, 1, false), b, SidePoints(b, 3, true)));
    SceneGraphTest::WindowlessScene scene;
    std::vector<Mesh*> bodies;
    scene.CollectCollisionMeshes(bodies);
    ClothController* cloth = scene.BuildGarmentCloth(*editor, bodies, true);
    ASSERT_NE(cloth, nullptr);
    seam.foldValue = 0.25f;
    const std::size_t records = editor->undoStack.size();

    std::vector<SeamLinePair*> pairs;
    PatternList others;
    others.push_back(&b);
    cloth->UpdateSeamFoldDirections(a, others, pairs);
    ASSERT_EQ(pairs, std::vector<SeamLinePair*>{&seam});
    ASSERT_EQ(editor->undoStack.size(), records + 1);
    const float taken = seam.foldValue;
    EXPECT_TRUE(taken == 1.f || taken == -1.f) << taken;

    editor->Undo();
    EXPECT_EQ(seam.foldValue, 0.25f);
    editor->Redo();
    EXPECT_EQ(seam.foldValue, taken);
    EXPECT_TRUE(boxes.shown.empty());
}
