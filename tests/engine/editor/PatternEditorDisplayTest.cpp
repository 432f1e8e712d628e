// The editor's display options as the property page and the 2D window's menu switch them, and
// locking patterns and internal shapes with undo.
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/PipingPattern.h"

#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Velira;
using PatternEditorTest::AddInternalShape;
using PatternEditorTest::EditorBoard;

namespace {

Pattern* AddStrip(EditorBoard& board)
{
    auto* strip = new PipingPattern(100.f, 5.f, 0);
    ++strip->referCount;
    Library::AddFabricShape(strip);
    board.editor.patterns.push_back(strip);
    Library::GetEditorRoot().AddChild(strip);
    return strip;
}

} // namespace

// The page's check boxes and the menu's switches act on one word: each check box reads back what
// its setter stored and leaves the other bits alone.
TEST(PatternEditorDisplay, PageSwitchesShareTheDisplayWord)
{
    PatternEditor editor;
    EXPECT_EQ(editor.m_DisplayFlags, 0xD5u);
    struct Case
    {
        const char* name;
        std::function<bool(const PatternEditor&)> get;
        std::function<void(PatternEditor&, bool)> set;
        std::uint32_t bits; // 0: a byte of its own
    };
    const std::vector<Case> cases = {
        {"Pattern Name", &PatternEditor::GetShowPatternName, &PatternEditor::SetShowPatternName, 0},
        {"Base Line", &PatternEditor::GetShowBaseLine, &PatternEditor::SetShowBaseLine, 0x40 | 0x80},
        {"Line Length", &PatternEditor::GetShowLineLength, &PatternEditor::SetShowLineLength, 0},
        {"Seam Line Length", &PatternEditor::GetShowSeamLineLength, &PatternEditor::SetShowSeamLineLength, 0},
        {"Mesh", &PatternEditor::GetShowMesh, &PatternEditor::SetShowMesh, 0x2},
        {"Picking Point", &PatternEditor::GetShowPickingPoint, &PatternEditor::SetShowPickingPoint, 0x10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool on : {true, false, true}) {
            const std::uint32_t before = editor.m_DisplayFlags;
            c.set(editor, on);
            EXPECT_EQ(c.get(editor), on);
            const std::uint32_t expected = on ? (before | c.bits) : (before & ~c.bits);
            EXPECT_EQ(editor.m_DisplayFlags, expected);
        }
    }
    // The menu's mesh switch sets the bit the page reads.
    editor.m_DisplayFlags &= ~PatternEditor::kShowMeshBit;
    EXPECT_FALSE(editor.GetShowMesh());
    editor.m_DisplayFlags |= PatternEditor::kShowMeshBit;
    EXPECT_TRUE(editor.GetShowMesh());
}

// Locking patterns leaves the outline-drawing modes, drops the textured fill and skips piping
// strips; undo gives each pattern its own earlier flag, also one that was locked already.
TEST(PatternEditorDisplay, LockingPatternsIsOneStepThatRestoresEachFlag)
{
    EditorBoard board;
    Pattern* a = board.AddPanel(0);
    Pattern* b = board.AddPanel(200);
    Pattern* strip = AddStrip(board);
    b->m_IsLocked = true;
    PatternEditor& editor = board.editor;
    for (const int mode : {EditMode::CreatePattern, EditMode::CreateRectanglePattern, EditMode::CreateCirclePattern}) {
        SCOPED_TRACE(mode);
        a->m_IsLocked = false;
        editor.RemoveGarmentUndoRecords();
        editor.SetEditMode(mode);
        editor.SetPatternTextureShown(true);
        editor.SetPatternsLocked(true);
        EXPECT_EQ(editor.editMode, EditMode::PatternEdit);
        EXPECT_TRUE(a->m_IsLocked);
        EXPECT_TRUE(b->m_IsLocked);
        EXPECT_FALSE(strip->m_IsLocked);
        EXPECT_FALSE(editor.GetShowPatternTexture());
        EXPECT_TRUE(editor.HasLockedPattern());
        ASSERT_EQ(board.Records(), 1);

        editor.Undo();
        EXPECT_FALSE(a->m_IsLocked);
        EXPECT_TRUE(b->m_IsLocked);
        EXPECT_TRUE(editor.GetShowPatternTexture());
        editor.Redo();
        EXPECT_TRUE(a->m_IsLocked);
        EXPECT_TRUE(b->m_IsLocked);
        EXPECT_FALSE(editor.GetShowPatternTexture());
    }
    // Pattern editing stays; unlocking brings the textured fill back.
    editor.SetEditMode(EditMode::TransformShape);
    editor.SetPatternsLocked(true);
    EXPECT_EQ(editor.editMode, EditMode::TransformShape);
    editor.SetPatternsLocked(false);
    EXPECT_FALSE(a->m_IsLocked);
    EXPECT_FALSE(b->m_IsLocked);
    EXPECT_TRUE(editor.GetShowPatternTexture());
    EXPECT_FALSE(editor.HasLockedPattern());
}

// Internal shapes lock over every pattern (a piping strip's too), leave only the internal-shape
// drawing modes and leave the textured fill as it is.
TEST(PatternEditorDisplay, LockingInternalShapesLeavesOnlyTheirDrawingModes)
{
    EditorBoard board;
    Pattern* a = board.AddPanel(0);
    Shape2D* first = AddInternalShape(*a, {{10, 10}, {20, 10}, {20, 20}}, true);
    Shape2D* second = AddInternalShape(*a, {{30, 30}, {40, 40}});
    second->m_IsLocked = true;
    PatternEditor& editor = board.editor;
    EXPECT_TRUE(editor.HasLockedInternalShape());
    struct Case
    {
        int mode;
        int after;
    };
    for (const Case c :
         {Case{EditMode::CreatePattern, EditMode::CreatePattern}, Case{EditMode::CreateDart, EditMode::PatternEdit},
          Case{EditMode::CreateInnerPolygon, EditMode::PatternEdit},
          Case{EditMode::CreateInnerRectangle, EditMode::PatternEdit},
          Case{EditMode::CreateInnerCircle, EditMode::PatternEdit}}) {
        SCOPED_TRACE(c.mode);
        editor.SetEditMode(c.mode);
        editor.SetPatternTextureShown(false);
        editor.SetInternalShapesLocked(true);
        EXPECT_EQ(editor.editMode, c.after);
        EXPECT_TRUE(first->m_IsLocked);
        EXPECT_FALSE(a->m_IsLocked);
        EXPECT_FALSE(editor.GetShowPatternTexture());
        editor.Undo();
        EXPECT_FALSE(first->m_IsLocked);
        EXPECT_TRUE(second->m_IsLocked);
        editor.RemoveGarmentUndoRecords();
    }
    // Unlocking is remembered the same way: undo locks only the one that was locked.
    editor.SetInternalShapesLocked(false);
    EXPECT_FALSE(editor.HasLockedInternalShape());
    editor.Undo();
    EXPECT_FALSE(first->m_IsLocked);
    EXPECT_TRUE(second->m_IsLocked);
}

// A garment of piping strips only: locking changes no piece, and is still a step of its own; its
// undo changes no piece either and leaves the textured fill as the command left it.
TEST(PatternEditorDisplay, LockingOnlyStripsRecordsAStepThatChangesNothing)
{
    EditorBoard board;
    Pattern* strip = AddStrip(board);
    PatternEditor& editor = board.editor;
    EXPECT_FALSE(editor.HasLockedInternalShape());
    struct Case
    {
        bool lock;
        bool fillAfter;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.lock);
        editor.SetPatternTextureShown(!c.fillAfter);
        const int records = board.Records();
        editor.SetPatternsLocked(c.lock);
        EXPECT_FALSE(strip->m_IsLocked);
        EXPECT_EQ(editor.GetShowPatternTexture(), c.fillAfter);
        ASSERT_EQ(board.Records(), records + 1);
        ASSERT_TRUE(editor.CanUndo());
        editor.Undo();
        EXPECT_FALSE(strip->m_IsLocked);
        EXPECT_EQ(editor.GetShowPatternTexture(), c.fillAfter) << "undo leaves the fill alone";
        editor.Redo();
        EXPECT_FALSE(strip->m_IsLocked);
        editor.RemoveGarmentUndoRecords();
    }
}

// The patterns of a fabric in list order; a strip wearing it does not count.
TEST(PatternEditorDisplay, PatternsOfAFabricLeaveStripsOut)
{
    EditorBoard board;
    Fabric own;
    Pattern* a = board.AddPanel(0);
    Pattern* b = board.AddPanel(200);
    Pattern* c = board.AddPanel(400);
    Pattern* strip = AddStrip(board);
    b->SetFabric(&own);
    strip->SetFabric(&own);
    std::vector<Pattern*> found{a};
    board.editor.GetPatternsOfFabric(&own, found);
    EXPECT_EQ(found, (std::vector<Pattern*>{b}));
    board.editor.GetPatternsOfFabric(a->GetFabric(), found);
    EXPECT_EQ(found, (std::vector<Pattern*>{a, c}));
    b->SetFabric(a->GetFabric());
    board.editor.GetPatternsOfFabric(&own, found);
    EXPECT_TRUE(found.empty());
    strip->SetFabric(a->GetFabric());
}
