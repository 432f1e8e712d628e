// Selected graphics copied onto the other half of a symmetric pair as one undo step.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/Point.h"
#include "engine/undo/UnReAddPrintTextureList.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Velira;

namespace pattern_editor_twin_graphics_test {

// Two mirrored halves and a piece of its own, in the editor's 2D tree.
struct TwinGarment
{
    TwinGarment()
    {
        PatternTest::BuildStraightOutline(left, {{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}, true);
        PatternTest::BuildStraightOutline(right, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        PatternTest::BuildStraightOutline(single, {{300, 0}, {400, 0}, {400, 100}, {300, 100}}, true);
        left.SetTwin(&right);
        for (Pattern* pattern : {&left, &right, &single}) {
            pattern->OwnedPrintTextures.owning = true;
            Library::GetEditorRoot().AddChild(pattern);
        }
        editor.patterns = {&left, &right, &single};
    }
    TwinGarment(const TwinGarment&) = delete;
    TwinGarment& operator=(const TwinGarment&) = delete;
    ~TwinGarment()
    {
        // A record whose addition is in effect hands the copies to their patterns.
        editor.RemoveGarmentUndoRecords();
        Library::DeselectAll();
        for (Pattern* pattern : {&left, &right, &single})
            pattern->DetachFromParent();
        editor.patterns.clear();
        left.DetachTwin();
    }
    // A 20 x 10 graphic around centre on the pattern, owned by it.
    PrintTexture* Graphic(Pattern& pattern, const vec2& centre, bool selected)
    {
        auto* graphic = new PrintTexture(&pattern, 20.f, 10.f, centre, false, false);
        pattern.PrintTextures.push_back(graphic);
        pattern.OwnedPrintTextures.push_back(graphic);
        if (selected)
            graphic->Select();
        return graphic;
    }

    VeliraTest::RecordingMessageBoxService messages;
    PatternEditor editor;
    Pattern left;
    Pattern right;
    Pattern single;
};

// The selected graphics of the garment's pieces, in list order (the pieces themselves must not be
// selected).
std::vector<FabricShape2D*> SelectedGraphics(const TwinGarment& garment)
{
    std::vector<FabricShape2D*> selected;
    for (const Pattern* pattern : {&garment.left, &garment.right, &garment.single}) {
        EXPECT_FALSE(pattern->IsSelected());
        for (FabricShape2D* graphic : pattern->PrintTextures) {
            if (graphic->IsSelected())
                selected.push_back(graphic);
        }
    }
    return selected;
}

} // namespace pattern_editor_twin_graphics_test

using namespace pattern_editor_twin_graphics_test;

// Two graphics selected on one half and one on the other: each half gets copies of the other's,
// all in one step, and afterwards only the copies are selected; undo and redo take them away and
// bring them back with their selection.
TEST(PatternEditorTwinGraphics, SelectedGraphicsOfBothHalvesAreCopiedInOneStep)
{
    TwinGarment garment;
    PrintTexture* a = garment.Graphic(garment.left, {-30, 30}, true);
    PrintTexture* b = garment.Graphic(garment.left, {-60, 60}, true);
    garment.Graphic(garment.left, {-80, 80}, false);
    PrintTexture* c = garment.Graphic(garment.right, {40, 20}, true);

    garment.editor.DuplicateGraphicsToTwin();
    ASSERT_EQ(garment.editor.undoStack.size(), 1u);
    EXPECT_NE(dynamic_cast<UnReAddPrintTextureList*>(garment.editor.undoStack.back().get()), nullptr);
    ASSERT_EQ(garment.right.PrintTextures.size(), 3u);
    ASSERT_EQ(garment.left.PrintTextures.size(), 4u);
    const std::vector<FabricShape2D*> copies{garment.right.PrintTextures[1], garment.right.PrintTextures[2],
                                             garment.left.PrintTextures[3]};
    const std::vector<PrintTexture*> sources{a, b, c};
    const std::vector<Pattern*> owners{&garment.right, &garment.right, &garment.left};
    for (std::size_t k = 0; k < copies.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NE(copies[k], sources[k]);
        EXPECT_EQ(copies[k]->parent, owners[k]);
        EXPECT_EQ(copies[k]->GetPattern(), owners[k]);
        EXPECT_EQ(PatternEditorTest::PointPositions(*copies[k]), PatternEditorTest::PointPositions(*sources[k]));
    }
    // The copies on the left half come before those on the right in list order.
    const std::vector<FabricShape2D*> copiesInOrder{copies[2], copies[0], copies[1]};
    EXPECT_EQ(SelectedGraphics(garment), copiesInOrder);
    EXPECT_TRUE(garment.single.PrintTextures.empty());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        garment.editor.Undo();
        EXPECT_EQ(garment.right.PrintTextures.size(), 1u);
        EXPECT_EQ(garment.left.PrintTextures.size(), 3u);
        EXPECT_EQ(std::count(garment.right.children.begin(), garment.right.children.end(), copies[0]), 0);
        EXPECT_EQ(SelectedGraphics(garment), (std::vector<FabricShape2D*>{a, b, c}));

        garment.editor.Redo();
        ASSERT_EQ(garment.right.PrintTextures.size(), 3u);
        EXPECT_EQ(garment.right.PrintTextures[1], copies[0]);
        EXPECT_EQ(std::count(garment.right.children.begin(), garment.right.children.end(), copies[0]), 1);
        EXPECT_EQ(SelectedGraphics(garment), copiesInOrder);
    }
    EXPECT_TRUE(garment.messages.shown.empty());
}

// Nothing is copied and nothing recorded when the selected graphics lie on a piece without a twin
// or when no graphic of a twin is selected.
TEST(PatternEditorTwinGraphics, GraphicsWithoutATwinOrSelectionAreLeftAlone)
{
    TwinGarment garment;
    garment.Graphic(garment.single, {350, 50}, true);
    garment.Graphic(garment.left, {-50, 50}, false);
    garment.editor.DuplicateGraphicsToTwin();
    EXPECT_TRUE(garment.editor.undoStack.empty());
    EXPECT_EQ(garment.single.PrintTextures.size(), 1u);
    EXPECT_EQ(garment.left.PrintTextures.size(), 1u);
    EXPECT_TRUE(garment.right.PrintTextures.empty());
}

// What the graphic menus ask: only a selected graphic on a half of a pair offers the copy onto the
// twin.
TEST(PatternEditorTwinGraphics, TheGraphicMenusOfferTheCopyOntoTheTwinForASelectedGraphicOnAHalf)
{
    TwinGarment garment;
    struct Case
    {
        Pattern* on;
        bool selected;
        bool offered;
    };
    for (const Case& c :
         {Case{&garment.single, true, false}, Case{&garment.left, false, false}, Case{&garment.right, true, true}}) {
        PrintTexture* graphic = garment.Graphic(*c.on, vec2(50.f, 50.f), c.selected);
        EXPECT_EQ(garment.editor.HasSelectedGraphicOnSymmetricPattern(), c.offered);
        graphic->Deselect();
    }
    EXPECT_FALSE(garment.editor.HasSelectedGraphicOnSymmetricPattern());
}
