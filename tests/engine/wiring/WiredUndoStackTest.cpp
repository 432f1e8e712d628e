// The undo stack as the program wires it: the pattern editor the wiring made is the stack behind
// the modules' undo slots; a property edit and the start of a simulation are undone and redone
// through it.
#include "engine/cloth/ClothController.h"
#include "engine/cloth/ClothGarmentTestSupport.h"
#include "engine/cloth/IClothShapeUndo.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/IFabricUndoStack.h"
#include "engine/project/WindowlessScene.h"
#include "engine/undo/UnReChangeClothShape.h"
#include "engine/undo/UnReFunctionAvatar.h"
#include "engine/undo/editing/UnReSetParameter.h"
#include "engine/wiring/EngineWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

// Pieces put into the wired editor, taken out again (with the cloth and the records) at the end.
struct UndoStackGarment
{
    explicit UndoStackGarment(PatternEditor& editor) : editor(editor) {}
    UndoStackGarment(const UndoStackGarment&) = delete;
    UndoStackGarment& operator=(const UndoStackGarment&) = delete;
    ~UndoStackGarment()
    {
        editor.RemoveGarmentUndoRecords();
        Library::RemoveClothController(Library::GetClothController());
        editor.patterns.clear();
        for (auto& piece : pieces)
            --piece->referCount;
    }
    Pattern& Add(std::unique_ptr<Pattern> piece)
    {
        piece->SetFabric(&fabric);
        ++piece->referCount;
        editor.patterns.push_back(piece.get());
        pieces.push_back(std::move(piece));
        return *pieces.back();
    }
    PatternEditor& editor;
    Fabric fabric;
    std::vector<std::unique_ptr<Pattern>> pieces;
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
    UndoStackGarment garment(*editor);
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
    UndoStackGarment garment(*editor);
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
    const size_t before = editor->undoStack.size();
    editor->PushBackUndoStack(std::make_unique<UnReFunctionAvatar>());
    editor->PushBackUndoStack(std::make_unique<UnReFunction>());
    editor->PushBackUndoStack(std::make_unique<UnReFunctionAvatar>());
    ASSERT_EQ(editor->undoStack.size(), before + 3);

    Library::ResetAvatarState();

    // The garment record stays, on top.
    ASSERT_EQ(editor->undoStack.size(), before + 1);
    EXPECT_EQ(dynamic_cast<UnReFunctionAvatar*>(editor->undoStack.back().get()), nullptr);
    editor->RemoveGarmentUndoRecords();
}
