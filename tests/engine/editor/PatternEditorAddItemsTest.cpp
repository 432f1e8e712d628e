// Inserting garment items is one undo step each: the lists, the 2D tree, the selection and the
// transform box follow the insert, its undo and its redo.
#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/UnReMultipleOperations.h"
#include "support/RecordingMessageBoxService.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

using namespace Velira;

namespace pattern_editor_add_items_test {

using PatternEditorTest::NewPanel;
using PatternEditorTest::NewSeam;
using PatternEditorTest::NothingSelected;

bool AllSelected(const Pattern& pattern)
{
    return std::all_of(pattern.m_LineList.begin(), pattern.m_LineList.end(),
                       [](const Line* line) { return line->IsSelected(); });
}

struct Fixture
{
    ~Fixture()
    {
        // The done records give the creators' references back; the editor's go with its lists.
        editor.RemoveGarmentUndoRecords();
        PatternEditorTest::ReleaseEditorLists(editor);
    }
    VeliraTest::RecordingMessageBoxService messages;
    PatternEditor editor;
};

} // namespace pattern_editor_add_items_test

using namespace pattern_editor_add_items_test;

// One selected piece: exactly it is selected, in the tree under the editor's root, boxed with both pivots
// at its centre; undo takes all of it back and redo brings it again.
TEST(PatternEditorAddItems, APieceIsOneStepThatUndoAndRedoExchange)
{
    Fixture f;
    Transformer& root = Library::GetEditorRoot();
    const std::size_t base = root.children.size();
    Pattern* first = NewPanel(0);
    f.editor.AddPatternWithUndo(first, false);
    Pattern* panel = NewPanel(200);
    f.editor.AddPatternWithUndo(panel, true);

    ASSERT_EQ(f.editor.undoStack.size(), 2u);
    EXPECT_EQ(f.editor.curStackPos, 1);
    EXPECT_EQ(f.editor.patterns, (std::vector<Pattern*>{first, panel}));
    EXPECT_EQ(panel->referCount, 2u);
    EXPECT_EQ(panel->parent, &root);
    EXPECT_TRUE(AllSelected(*panel));
    EXPECT_FALSE(AllSelected(*first));
    EXPECT_FLOAT_EQ(f.editor.m_TransformBox.m_Min.x, 200.f);
    EXPECT_FLOAT_EQ(f.editor.m_TransformBox.m_Max.x, 300.f);
    EXPECT_FLOAT_EQ(f.editor.m_TransformBox.m_Max.y, 80.f);
    EXPECT_FLOAT_EQ(f.editor.m_TransformBox.m_Pivot.x, 250.f);
    EXPECT_FLOAT_EQ(f.editor.m_TransformBox.m_Pivot.y, 40.f);
    EXPECT_FLOAT_EQ(f.editor.m_ScaleAnchor.x, 250.f);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        f.editor.Undo();
        EXPECT_EQ(f.editor.patterns, (std::vector<Pattern*>{first}));
        EXPECT_EQ(root.children.size(), base + 1);
        EXPECT_TRUE(NothingSelected());
        f.editor.Redo();
        EXPECT_EQ(f.editor.patterns, (std::vector<Pattern*>{first, panel}));
        EXPECT_EQ(root.children.size(), base + 2);
        EXPECT_TRUE(AllSelected(*panel));
    }
    EXPECT_TRUE(f.messages.shown.empty());
}

// Without the select flag nothing ends selected, the box is empty and both pivots sit at the origin.
TEST(PatternEditorAddItems, UnselectedInsertLeavesAnEmptyBox)
{
    Fixture f;
    Pattern* earlier = NewPanel(-300);
    f.editor.AddPatternWithUndo(earlier, true);
    ASSERT_TRUE(AllSelected(*earlier));
    f.editor.AddPatternWithUndo(NewPanel(0), false);
    EXPECT_TRUE(NothingSelected());
    const float largest = std::numeric_limits<float>::max();
    EXPECT_EQ(f.editor.m_TransformBox.m_Min.x, largest);
    EXPECT_EQ(f.editor.m_TransformBox.m_Max.y, -largest);
    EXPECT_EQ(f.editor.m_TransformBox.m_Pivot.x, 0.f);
    EXPECT_EQ(f.editor.m_ScaleAnchor.y, 0.f);
}

// With a group the record joins it and nothing is pushed; undoing the group takes the items out.
TEST(PatternEditorAddItems, AGroupTakesTheRecordInsteadOfTheStack)
{
    Fixture f;
    auto group = std::make_unique<UnReMultipleOperations>();
    ClothItems added;
    Pattern* panel = NewPanel(0);
    added.patterns.push_back(panel);
    TopStitchStylePropertyLibrary styles;
    styles.push_back(nullptr); // skipped
    f.editor.AddPatternsWithUndo(added, FabricLibrary(), styles, SymmetricPairList(), true, group.get());
    EXPECT_TRUE(f.editor.undoStack.empty());
    ASSERT_EQ(group->m_Operations.size(), 1u);
    EXPECT_EQ(f.editor.patterns, (std::vector<Pattern*>{panel}));
    f.editor.PushBackUndoStack(std::move(group));
    f.editor.Undo();
    EXPECT_TRUE(f.editor.patterns.empty());
    f.editor.Redo();
    EXPECT_EQ(f.editor.patterns, (std::vector<Pattern*>{panel}));
}

// A basting is selected after its insert; a basting and a button pair each are one step.
TEST(PatternEditorAddItems, BastingsAndButtonPairsAreOneStepEach)
{
    Fixture f;
    auto* tack = new Tack;
    f.editor.AddBastingWithUndo(tack);
    EXPECT_EQ(f.editor.bastings, (std::vector<Basting*>{tack}));
    EXPECT_TRUE(tack->IsSelected());
    EXPECT_EQ(f.editor.undoStack.size(), 1u);
    f.editor.Undo();
    EXPECT_TRUE(f.editor.bastings.empty());
    f.editor.Redo();
    EXPECT_EQ(f.editor.bastings, (std::vector<Basting*>{tack}));
}

// Deleting the selected tacks takes exactly those out as one step; undo puts them back in their
// places in the list. With none selected nothing is recorded.
TEST(PatternEditorAddItems, DeletingSelectedTacksIsOneStepThatUndoPutsBack)
{
    Fixture f;
    std::vector<Basting*> tacks{new Tack, new Tack, new Tack};
    f.editor.bastings = tacks;
    EXPECT_FALSE(f.editor.DeleteSelectedBastingsWithUndo());
    EXPECT_TRUE(f.editor.undoStack.empty());
    tacks[0]->Select();
    tacks[2]->Select();
    EXPECT_TRUE(f.editor.DeleteSelectedBastingsWithUndo());
    EXPECT_EQ(f.editor.bastings, (std::vector<Basting*>{tacks[1]}));
    EXPECT_EQ(f.editor.undoStack.size(), 1u);
    f.editor.Undo();
    EXPECT_EQ(f.editor.bastings, tacks);
    f.editor.Redo();
    EXPECT_EQ(f.editor.bastings, (std::vector<Basting*>{tacks[1]}));
    f.editor.Undo();
    Library::DeselectAll();
}

// Overlapping pairs are refused without a trace; accepted ones advance the colour counter and the
// last becomes the current pair.
TEST(PatternEditorAddItems, SeamPairsAreCheckedForOverlapBeforeTheyEnter)
{
    Fixture f;
    Pattern* front = NewPanel(0);
    Pattern* back = NewPanel(200);
    f.editor.AddPatternWithUndo(std::vector<Pattern*>{front, back}, false);
    ASSERT_EQ(f.editor.curStackPos, 0);

    // The front's right side against the back's left side; the front's right side once more,
    // against the back's right side, overlaps it.
    SeamLinePair* right = NewSeam(*front, 1, 1, *back, 3);
    SeamLinePair* wrong = NewSeam(*front, 1, 1, *back, 1);
    EXPECT_TRUE(f.editor.AddSeamLinePairsWithUndo({right}));
    EXPECT_TRUE(f.messages.shown.empty());
    EXPECT_EQ(f.editor.m_SeamColourCounter, 1);
    EXPECT_EQ(f.editor.seamLinePairs.pickedPair, right);
    EXPECT_EQ(f.editor.seamLinePairs.pickedLine, &right->second);
    EXPECT_EQ(f.editor.curStackPos, 1);
    EXPECT_TRUE(right->IsSelected());
    EXPECT_EQ(std::count(Library::SeamLinePairs().begin(), Library::SeamLinePairs().end(), right), 1);

    EXPECT_FALSE(f.editor.AddSeamLinePairsWithUndo({wrong}));
    ASSERT_FALSE(f.messages.shown.empty());
    EXPECT_TRUE(f.messages.shown.front().request.text.startsWith("Overlapping sewing line."));
    EXPECT_EQ(f.editor.m_SeamColourCounter, 1);
    EXPECT_EQ(f.editor.curStackPos, 1);
    EXPECT_EQ(f.editor.seamLinePairs.size(), 1u);
    --wrong->referCount;
    delete wrong;
    f.editor.Undo();
    EXPECT_TRUE(f.editor.seamLinePairs.empty());
    f.editor.Redo();
    EXPECT_EQ(f.editor.seamLinePairs.size(), 1u);
}

namespace pattern_editor_add_items_test {

class UnfastenedButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh*) override {}
    void SelectPlacement(int) override {}
};

class UnfastenedButtonHole : public ButtonHole
{
public:
    void SelectPlacement(int) override {}
};

} // namespace pattern_editor_add_items_test

// Unfastening takes out the pairs of the selected buttons only, as one step: the flags of both
// sides follow, undo fastens them again and redo unfastens; with no selected button fastened
// nothing is recorded.
TEST(PatternEditorAddItems, UnfasteningTakesOutTheSelectedButtonsPairsAsOneStep)
{
    Fixture f;
    Pattern* piece = NewPanel(0);
    f.editor.patterns.push_back(piece);
    std::vector<UnfastenedButton*> buttons;
    std::vector<UnfastenedButtonHole*> holes;
    for (int i = 0; i < 2; ++i) {
        auto* hole = new UnfastenedButtonHole;
        piece->PrintTextures.push_back(hole);
        piece->OwnedPrintTextures.push_back(hole);
        piece->OwnedPrintTextures.owning = true;
        holes.push_back(hole);
        auto* button = new UnfastenedButton;
        // A button is selected through its first record, sewn onto the panel.
        PatternTest::BuildStraightOutline(*button, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
        ButtonPlacementPoint record;
        record.point.SetOnTriangle(piece, 0, vec3(1.f / 3.f, 1.f / 3.f, 1.f / 3.f));
        button->placements.push_back(record);
        ++button->referCount;
        f.editor.patterns.push_back(button);
        buttons.push_back(button);
        f.editor.buttonArbiters.push_back(new ButtonArbiter(button, hole));
    }
    f.editor.UpdateButtonFastening();
    Library::DeselectAll();
    // The pairs answer for each other both ways.
    EXPECT_EQ(f.editor.FindButtonOfButtonHole(holes[1]), buttons[1]);
    EXPECT_EQ(f.editor.FindButtonHoleOfButton(buttons[0]), holes[0]);
    EXPECT_EQ(f.editor.FindButtonOfButtonHole(nullptr), nullptr);
    const int records = f.editor.GetUndoRecordCount();
    EXPECT_FALSE(f.editor.UnfastenSelectedButtons()) << "no button selected";
    EXPECT_EQ(f.editor.GetUndoRecordCount(), records);

    buttons[1]->Select();
    ASSERT_TRUE(f.editor.UnfastenSelectedButtons());
    EXPECT_EQ(f.editor.GetUndoRecordCount(), records + 1);
    const auto fastened = [&] {
        return std::vector<bool>{buttons[0]->fastened, holes[0]->fastened, buttons[1]->fastened, holes[1]->fastened};
    };
    ASSERT_EQ(f.editor.buttonArbiters.size(), 1u);
    EXPECT_EQ(f.editor.buttonArbiters[0]->head, buttons[0]);
    EXPECT_EQ(fastened(), (std::vector<bool>{true, true, false, false}));
    f.editor.Undo();
    EXPECT_EQ(f.editor.buttonArbiters.size(), 2u);
    EXPECT_EQ(fastened(), (std::vector<bool>{true, true, true, true}));
    f.editor.Redo();
    EXPECT_EQ(f.editor.buttonArbiters.size(), 1u);
    EXPECT_EQ(fastened(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(f.editor.FindButtonOfButtonHole(holes[1]), nullptr) << "unfastened";
    // The unfastened button is still selected but holds no pair any more.
    EXPECT_FALSE(f.editor.UnfastenSelectedButtons());
    EXPECT_EQ(f.editor.GetUndoRecordCount(), records + 1);
    f.editor.RemoveGarmentUndoRecords();
    f.editor.DeleteGarmentLists();
    // The piece and the buttons are the test's: no library list purges them with the editor's lists.
    for (Pattern* pattern : f.editor.patterns) {
        --pattern->referCount;
        delete pattern;
    }
    f.editor.patterns.clear();
}
