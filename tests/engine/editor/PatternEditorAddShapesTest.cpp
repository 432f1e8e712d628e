// Graphics, chalk shapes and UV-guide shapes put on a piece are one undo step each: the piece's
// lists and children, the selection and the transform box follow the insert, its undo and its redo.
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "support/RecordingMessageBoxService.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Velira;

namespace pattern_editor_add_shapes_test {

using PatternEditorTest::CurrentSelection;
using PatternEditorTest::NewPanel;

template <typename ShapeType>
ShapeType* Square(ShapeType* shape, const vec2& corner, float side)
{
    PatternTest::BuildStraightOutline(
        *shape, {corner, corner + vec2(side, 0), corner + vec2(side, side), corner + vec2(0, side)}, true);
    shape->UpdateBounds(true);
    return shape;
}

bool Selects(const SelectionList& selection, const Element* element)
{
    return std::any_of(selection.begin(), selection.end(),
                       [element](const SelectedElement& entry) { return entry.GetElement() == element; });
}

template <typename List, typename Item>
bool Holds(const List& list, const Item* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// A main window that remembers how often its colorway panel was refreshed.
class ColorwayFrame : public MainFrameBase
{
public:
    void RefreshColorwayList(bool refresh) override { refreshes.push_back(refresh); }
    std::vector<bool> refreshes;
    ScopedService<MainFrameBase> slot{this};
};

// Two pieces under the editor's root, the first one selected.
struct Fixture
{
    Fixture()
    {
        editor.AddPatternWithUndo(std::vector<Pattern*>{panel, other}, false);
        other->SelectSelfOnly();
    }
    ~Fixture()
    {
        editor.RemoveGarmentUndoRecords();
        for (Pattern* pattern : editor.patterns)
            --pattern->referCount;
        editor.patterns.clear();
        Library::DeselectAll();
        Library::PurgeUnreferencedElements(true);
        Library::PurgeUnreferencedElements(false);
    }
    VeliraTest::RecordingMessageBoxService messages;
    PatternEditor editor;
    Pattern* panel = NewPanel(0);
    Pattern* other = NewPanel(200);
};

// A graphic on a piece that has a buttonhole: the buttonhole stays behind it in the children and
// in the graphics list, exactly the graphic is selected with the box around it, and the step (level
// 4) is undone and redone as a whole.
TEST(PatternEditorAddShapes, AGraphicGoesBeforeTheButtonholesAndEndsSelected)
{
    // The buttonhole's fabric, lent to it as its style lends it.
    Fabric holeFabric;
    Fixture f;
    auto* hole = Square(new ButtonHole, {70, 50}, 10);
    hole->isPrintTexture = true;
    hole->fabric = &holeFabric;
    f.panel->PrintTextures.push_back(hole);
    f.panel->OwnedPrintTextures.push_back(hole);
    f.panel->OwnedPrintTextures.owning = true;
    f.panel->AddChild(hole);
    auto* graphic = Square(new FabricShape2D(true), {10, 20}, 30);
    const SelectionList before = CurrentSelection();
    const std::size_t records = f.editor.undoStack.size();
    ColorwayFrame frame;

    f.editor.AddPrintTextureWithUndo(f.panel, graphic);
    // The colorway panel shows the new graphic's print materials.
    EXPECT_FALSE(frame.refreshes.empty());
    EXPECT_TRUE(std::all_of(frame.refreshes.begin(), frame.refreshes.end(), [](bool refresh) { return refresh; }));

    ASSERT_EQ(f.editor.undoStack.size(), records + 1);
    EXPECT_EQ(f.editor.undoStack.back()->GetSyncLevel(), 4);
    const auto afterInsert = [&] {
        EXPECT_EQ(std::vector<FabricShape2D*>(f.panel->PrintTextures.begin(), f.panel->PrintTextures.end()),
                  (std::vector<FabricShape2D*>{graphic, hole}));
        ASSERT_FALSE(f.panel->children.empty());
        EXPECT_EQ(f.panel->children.back(), hole);
        EXPECT_LT(graphic->orderIndex, hole->orderIndex);
        const SelectionList selection = CurrentSelection();
        EXPECT_TRUE(Selects(selection, graphic));
        EXPECT_FALSE(Selects(selection, f.other));
        EXPECT_FALSE(hole->IsSelected());
    };
    afterInsert();
    EXPECT_FLOAT_EQ(f.editor.m_TransformBox.m_Min.x, 10.f);
    EXPECT_FLOAT_EQ(f.editor.m_TransformBox.m_Max.y, 50.f);
    EXPECT_FLOAT_EQ(f.editor.m_TransformBox.m_Pivot.x, 25.f);
    EXPECT_FLOAT_EQ(f.editor.m_ScaleAnchor.y, 35.f);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        f.editor.Undo();
        EXPECT_EQ(std::vector<FabricShape2D*>(f.panel->PrintTextures.begin(), f.panel->PrintTextures.end()),
                  std::vector<FabricShape2D*>{hole});
        EXPECT_FALSE(f.panel->IsInSubtree(graphic));
        EXPECT_TRUE(IsSameSelection(CurrentSelection(), before));
        f.editor.Redo();
        afterInsert();
    }
}

// Chalk shapes name their piece as parent but stay out of its children; nothing is selected after
// them, the transform box keeps its extent and the 3D cloth is left alone (level 0).
TEST(PatternEditorAddShapes, ChalkShapesLeaveTheBoxAndSelectNothing)
{
    Fixture f;
    f.editor.m_TransformBox.m_Min = vec2(-5, -6);
    f.editor.m_TransformBox.m_Max = vec2(7, 8);
    auto* first = Square(new DummyShape2D, {5, 5}, 10);
    auto* second = Square(new DummyShape2D, {205, 5}, 10);
    DummyShape2DList onPanel, onOther;
    onPanel.push_back(first);
    onOther.push_back(second);
    const SelectionList before = CurrentSelection();

    f.editor.AddChalkShapesWithUndo({f.panel, f.other}, {onPanel, onOther});

    EXPECT_EQ(f.editor.undoStack.back()->GetSyncLevel(), 0);
    const auto afterInsert = [&] {
        EXPECT_TRUE(Holds(f.panel->DummyShapes, first));
        EXPECT_TRUE(Holds(f.other->DummyShapes, second));
        EXPECT_FALSE(Holds(f.panel->DummyShapes, second));
        EXPECT_FALSE(Holds(f.panel->children, first));
        EXPECT_TRUE(CurrentSelection().empty());
    };
    afterInsert();
    EXPECT_EQ(first->parent, f.panel);
    EXPECT_EQ(second->parent, f.other);
    EXPECT_FLOAT_EQ(f.editor.m_TransformBox.m_Min.x, -5.f);
    EXPECT_FLOAT_EQ(f.editor.m_TransformBox.m_Max.y, 8.f);

    f.editor.Undo();
    EXPECT_FALSE(Holds(f.panel->DummyShapes, first));
    EXPECT_FALSE(Holds(f.other->DummyShapes, second));
    EXPECT_TRUE(IsSameSelection(CurrentSelection(), before));
    f.editor.Redo();
    afterInsert();
}

// A UV-guide shape becomes one of the piece's texture shapes and children without touching the
// selection; undo takes it out of both, redo brings it back.
TEST(PatternEditorAddShapes, AUVGuideShapeKeepsTheSelection)
{
    Fixture f;
    auto* guide = Square(new Shape2D, {20, 20}, 20);
    const SelectionList before = CurrentSelection();

    f.editor.AddTextureShapeWithUndo(f.panel, guide);

    EXPECT_EQ(f.editor.undoStack.back()->GetSyncLevel(), 0);
    EXPECT_TRUE(Holds(*f.panel->TextureShapes, guide));
    EXPECT_TRUE(Holds(f.panel->children, guide));
    EXPECT_TRUE(IsSameSelection(CurrentSelection(), before));
    // The box is fitted to the selection, which is still the other piece.
    EXPECT_FLOAT_EQ(f.editor.m_TransformBox.m_Min.x, 200.f);
    EXPECT_FLOAT_EQ(f.editor.m_TransformBox.m_Pivot.x, 250.f);

    f.editor.Undo();
    EXPECT_FALSE(Holds(*f.panel->TextureShapes, guide));
    EXPECT_FALSE(f.panel->IsInSubtree(guide));
    f.editor.Redo();
    EXPECT_TRUE(Holds(*f.panel->TextureShapes, guide));
    EXPECT_TRUE(f.panel->IsInSubtree(guide));
}

// Lists that do not match the pieces are an internal error: nothing is inserted or recorded.
TEST(PatternEditorAddShapes, ListsThatDoNotMatchThePiecesAreRefused)
{
    Fixture f;
    f.messages.ExpectFatalErrors();
    VeliraTest::ExpectFatalErrorBoxes fatal;
    const std::size_t records = f.editor.undoStack.size();
    auto* graphic = Square(new FabricShape2D(true), {10, 20}, 30);
    PrintTextureList graphics;
    graphics.push_back(graphic);
    f.editor.AddPrintTexturesWithUndo({f.panel, f.other}, {graphics});
    auto* chalk = Square(new DummyShape2D, {5, 5}, 10);
    DummyShape2DList chalks;
    chalks.push_back(chalk);
    f.editor.AddChalkShapesWithUndo({f.panel}, {chalks, chalks});

    EXPECT_EQ(fatal.Count(), 2);
    EXPECT_EQ(f.editor.undoStack.size(), records);
    EXPECT_FALSE(Holds(f.panel->PrintTextures, graphic));
    EXPECT_FALSE(Holds(f.panel->DummyShapes, chalk));
    delete graphic;
    delete chalk;
}

} // namespace pattern_editor_add_shapes_test
