// The small state records of patterns: lock, strengthening, meshing kind and 3D visibility. Most
// are toggles whose stored value is always the state that is not live.
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnRePatternState.h"
#include "engine/undo/UnReRemoveSymmetry.h"

#include "engine/cloth/trim/Piping.h"
#include "engine/garment/ClothItems.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/scene/Transformer.h"
#include "engine/scene/shape/MatShape.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace {

class PatternEditorStandIn : public Editor2D
{
public:
    bool IsPatternEditor() const override { return true; }
    void SwapClothItems(ClothItems& other) override { Velira::SwapClothItems(items, other); }
    void SetPatternTextureShown(bool shown) override { textureShown = shown ? 1 : 0; }
    ClothItems items;
    int textureShown = -1;
};

std::vector<Pattern*> Order(const PatternList& list)
{
    return {list.begin(), list.end()};
}

} // namespace

TEST(PatternStateRecords, StrengtheningGoesBackAndForthWithTheStack)
{
    Fabric fabric;
    Pattern a, b;
    a.SetFabric(&fabric);
    b.SetFabric(&fabric);
    a.SetStrengthened(true);
    b.SetStrengthened(true);
    PatternList changed;
    changed.push_back(&a);
    changed.push_back(&b);
    PatternEditorStandIn editor;
    editor.PushBackUndoStack(std::make_unique<UnReStrengthenPattern>(&editor, changed, false));
    for (const bool strengthened : {false, true, false}) {
        if (strengthened)
            editor.Redo();
        else
            editor.Undo();
        EXPECT_EQ(a.Strengthened, strengthened);
        EXPECT_EQ(b.Strengthened, strengthened);
    }
}

// A lock command lists shapes that already had the value it set: undo gives each its own earlier
// flag instead of inverting, and the textured fill follows the first listed shape.
TEST(PatternStateRecords, LockingRestoresEachShapesOwnFlagOnlyInThePatternEditor)
{
    Pattern a, b;
    b.m_IsLocked = true;
    a.m_IsLocked = true; // the command locked both; b was locked already
    UnReShapeLockState record(nullptr, {&a, &b}, {false, true}, true);
    Editor2D plain;
    record.Undo(&plain);
    EXPECT_TRUE(a.m_IsLocked);
    PatternEditorStandIn editor;
    record.Undo(&editor);
    EXPECT_FALSE(a.m_IsLocked);
    EXPECT_TRUE(b.m_IsLocked);
    EXPECT_EQ(editor.textureShown, 1);
    record.Redo(&editor);
    EXPECT_TRUE(a.m_IsLocked);
    EXPECT_TRUE(b.m_IsLocked);
    EXPECT_EQ(editor.textureShown, 0);

    UnReShapeLockState empty(nullptr, {}, {}, true);
    editor.textureShown = -1;
    empty.Undo(&editor);
    EXPECT_EQ(editor.textureShown, -1);
}

// Bits apply by position; a pattern past the recorded bits keeps its kind. Only patterns whose kind
// changed are marked for meshing.
TEST(PatternStateRecords, TriQuadConversionAppliesTheBitsByPosition)
{
    Pattern a, b, c;
    PatternList patterns;
    for (Pattern* pattern : {&a, &b, &c})
        patterns.push_back(pattern);
    a.quadMode = true;
    c.quadMode = true;
    UnReTriQuadConversion record(nullptr, patterns, {false, false}, {true, false});
    EXPECT_EQ(record.GetSyncLevel(), 5);
    record.Undo(nullptr);
    EXPECT_FALSE(a.quadMode);
    EXPECT_FALSE(b.quadMode);
    EXPECT_TRUE(c.quadMode);
    record.Redo(nullptr);
    EXPECT_TRUE(a.quadMode);
    EXPECT_FALSE(b.quadMode);
    for (Pattern* pattern : {&a, &b, &c})
        pattern->m_ModificationLevel = 0;
    EXPECT_EQ(record.MarkShapesModified(), 5);
    EXPECT_EQ(a.m_ModificationLevel, 5);
    EXPECT_EQ(b.m_ModificationLevel, 0);

    // With an editor the bits go by position in its list as it is now: c took a's place.
    PatternEditorStandIn editor;
    editor.items.patterns.push_back(&c);
    editor.items.patterns.push_back(&b);
    record.Undo(&editor);
    EXPECT_FALSE(c.quadMode);
    EXPECT_TRUE(a.quadMode) << "no longer in the editor";
    record.Redo(&editor);
    EXPECT_TRUE(c.quadMode);
    EXPECT_EQ(Order(editor.items.patterns), (std::vector<Pattern*>{&c, &b})) << "the editor's list is kept";
}

TEST(PatternStateRecords, ChangingTheOrderExchangesTheEditorsPatternList)
{
    Transformer root;
    Pattern a, b, c;
    PatternEditorStandIn editor;
    PatternList before;
    for (Pattern* pattern : {&a, &b, &c})
        before.push_back(pattern);
    for (Pattern* pattern : {&c, &a, &b})
        editor.items.patterns.push_back(pattern);
    editor.PushBackUndoStack(std::make_unique<UnReChangeOrder>(before, std::make_unique<HierarchyDeposit>(&root),
                                                               std::make_unique<HierarchyDeposit>(&root)));
    for (int round = 0; round < 2; ++round) {
        editor.Undo();
        EXPECT_EQ(Order(editor.items.patterns), (std::vector<Pattern*>{&a, &b, &c}));
        editor.Redo();
        EXPECT_EQ(Order(editor.items.patterns), (std::vector<Pattern*>{&c, &a, &b}));
    }
    editor.undoStack.clear();
    editor.items.patterns.clear();
}

// A pattern without render shape is left alone and records false; once it has one, the next
// toggle shows it as recorded.
TEST(PatternStateRecords, ShowingPatternsIn3DSkipsThoseWithoutRenderShape)
{
    Pattern shown, bare;
    MatShape render;
    shown.matShape = &render;
    render.SetVisible(false);
    shown.ShownIn3D = false;
    UnReShowHide3DPattern record(nullptr, {&shown, &bare}, {true, true});
    record.Undo(nullptr);
    EXPECT_TRUE(render.IsVisible());
    EXPECT_TRUE(shown.ShownIn3D);
    EXPECT_TRUE(bare.ShownIn3D) << "untouched";
    EXPECT_EQ(record.m_ShownBits, (std::vector<bool>{false, false}));
    record.Redo(nullptr);
    EXPECT_FALSE(render.IsVisible());
    EXPECT_FALSE(shown.ShownIn3D);
    EXPECT_EQ(record.m_ShownBits, (std::vector<bool>{true, false}));
    shown.matShape = nullptr;
}

TEST(PatternStateRecords, ShowingPipingsIn3DMovesTheirStripsAlong)
{
    Piping piping;
    PipingPattern strip;
    piping.SetStrip(&strip);
    piping.SetHidden(true);
    strip.ShownIn3D = false;
    UnReShowHide3DPiping record(nullptr, {&piping}, {true});
    record.Undo(nullptr);
    EXPECT_FALSE(piping.IsHidden());
    EXPECT_TRUE(strip.ShownIn3D);
    record.Redo(nullptr);
    EXPECT_TRUE(piping.IsHidden());
    EXPECT_FALSE(strip.ShownIn3D);
    piping.SetStrip(nullptr);
}

TEST(PatternStateRecords, RemovedSymmetryLinksComeBackWithUndo)
{
    Pattern left, right, front, back;
    UnReRemoveSymmetry record(nullptr);
    record.m_Patterns.push_back(&left);
    record.m_Patterns.push_back(&front);
    record.m_Twins.push_back(&right);
    record.m_Twins.push_back(&back);
    QByteArray printed;
    record.Print(printed);
    EXPECT_TRUE(printed.endsWith("- Cloth\n"));
    for (int step = 0; step < 3; ++step) {
        const bool undo = step % 2 == 0;
        if (undo)
            record.Undo(nullptr);
        else
            record.Redo(nullptr);
        EXPECT_EQ(left.GetTwin(), undo ? static_cast<SymmetricElement*>(&right) : nullptr);
        EXPECT_EQ(right.GetTwin(), undo ? static_cast<SymmetricElement*>(&left) : nullptr);
        EXPECT_EQ(back.GetTwin(), undo ? static_cast<SymmetricElement*>(&front) : nullptr);
    }
}
