// The pattern-set record: undo and redo exchange the editor's item lists, the library's lists and
// the selection, round after round; what the record owns follows its state, so that every object is
// deleted exactly once whether the record goes done or undone.
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"

#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/Transformer.h"
#include "engine/undo/Editor2D.h"

#include "../../pattern/PatternTestSupport.h"
#include "../../scene/shape/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace {

// An editor whose items are a ClothItems of its own; it deletes the bastings it holds.
class ItemEditor : public Editor2D
{
public:
    ~ItemEditor() override
    {
        while (!undoStack.empty())
            undoStack.pop_back();
        for (Basting* basting : items.bastings)
            delete basting;
    }
    bool IsPatternEditor() const override { return true; }
    void SwapClothItems(ClothItems& other) override { Velira::SwapClothItems(items, other); }
    void CollectClothItems(ClothItems& out) const override
    {
        out.patterns.insert(out.patterns.end(), items.patterns.begin(), items.patterns.end());
        out.buttonArbiters.insert(out.buttonArbiters.end(), items.buttonArbiters.begin(), items.buttonArbiters.end());
    }
    ClothItems items;
};

std::vector<Pattern*> Patterns(const ClothItems& items)
{
    return std::vector<Pattern*>(items.patterns.begin(), items.patterns.end());
}

// The deletion of p2 with a tack, and the addition of a new tack, in one edit.
struct Deletion
{
    explicit Deletion(ItemEditor& editor)
    {
        removedTack = new Tack;
        addedTack = new Tack;
        // The editor's reference on p2, which the deletion hands to the record.
        ++p2.referCount;
        ClothItems before;
        before.patterns.push_back(&p1);
        before.patterns.push_back(&p2);
        before.bastings.push_back(removedTack);
        ClothItems removed;
        removed.patterns.push_back(&p2);
        removed.bastings.push_back(removedTack);
        ClothItems added;
        added.bastings.push_back(addedTack);
        removedTack->Select();
        SelectionList selectionBefore;
        removedTack->GetSelection(selectionBefore);
        removedTack->Deselect();
        // The edit's result.
        editor.items.patterns.push_back(&p1);
        editor.items.bastings.push_back(addedTack);
        record = std::make_unique<UnReChangePatternAndRelatedToPattern>(
            &editor, std::vector<UndoPatternAndShape>{}, std::vector<UndoShapePointLine>{},
            std::make_unique<HierarchyDeposit>(&root), std::make_unique<HierarchyDeposit>(&root), selectionBefore,
            SelectionList(), before, added, removed, Library::GetShownFabrics(), FabricLibrary(),
            TopStitchStylePropertyLibrary(), TopStitchStylePropertyLibrary(), std::vector<ParametricLineForUndo>{},
            Shape2DList(), DummyShape2DList(), PrintTextureList(), SymmetricPairList(), SymmetricPairList());
    }
    ~Deletion()
    {
        record.reset();
        // The editor gives back its reference on p2 when it holds it again.
        if (p2.referCount > 0)
            --p2.referCount;
    }
    Deletion(const Deletion&) = delete;
    Deletion& operator=(const Deletion&) = delete;
    Transformer root;
    Pattern p1, p2;
    Tack* removedTack;
    Tack* addedTack;
    std::unique_ptr<UnReChangePatternAndRelatedToPattern> record;
};

} // namespace

TEST(UnReChangePatternAndRelatedToPattern, UndoAndRedoExchangeTheItemsAndTheSelectionEveryRound)
{
    ItemEditor editor;
    Deletion deletion(editor);
    UnReChangePatternAndRelatedToPattern& record = *deletion.record;
    EXPECT_EQ(record.GetSyncLevel(), 5);
    const FabricLibrary fabrics = Library::GetShownFabrics();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        record.Undo(&editor);
        EXPECT_EQ(Patterns(editor.items), (std::vector<Pattern*>{&deletion.p1, &deletion.p2}));
        EXPECT_EQ(editor.items.bastings, (std::vector<Basting*>{deletion.removedTack}));
        EXPECT_TRUE(deletion.removedTack->IsSelected());
        EXPECT_EQ(std::vector<Fabric*>(Library::GetShownFabrics().begin(), Library::GetShownFabrics().end()),
                  std::vector<Fabric*>(fabrics.begin(), fabrics.end()))
            << "an edit that added no fabric leaves the list as it was";
        record.Redo(&editor);
        EXPECT_EQ(Patterns(editor.items), (std::vector<Pattern*>{&deletion.p1}));
        EXPECT_EQ(editor.items.bastings, (std::vector<Basting*>{deletion.addedTack}));
        EXPECT_FALSE(deletion.removedTack->IsSelected()) << "redo selects what the edit left selected";
    }
    record.MarkShapesModified();
    EXPECT_EQ(deletion.p2.m_ModificationLevel, 5);
    EXPECT_EQ(deletion.p1.m_ModificationLevel, 0);
}

// Undo, redo and undo, and the record's end in each state: each tack is deleted once, by the editor
// when it holds it and by the record otherwise (the sanitizer build checks the count).
TEST(UnReChangePatternAndRelatedToPattern, TheRecordDeletesWhatIsOutOfTheEditorInItsState)
{
    struct Case
    {
        const char* name;
        int steps; // 0 done, 1 undone, 2 redone, 3 undone again
        bool done;
    };
    const Case cases[] = {{"done", 0, true}, {"undone", 1, false}, {"redone", 2, true}, {"undone again", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemEditor editor;
        Deletion deletion(editor);
        for (int step = 0; step < c.steps; ++step) {
            if (step % 2 == 0)
                deletion.record->Undo(&editor);
            else
                deletion.record->Redo(&editor);
        }
        EXPECT_EQ(deletion.record->IsDone(), c.done);
        const std::vector<Basting*> live = editor.items.bastings;
        EXPECT_EQ(live, (std::vector<Basting*>{c.done ? deletion.addedTack : deletion.removedTack}));
        deletion.record.reset();
        // A record that goes done gives back the reference the removed pattern came with; undone,
        // the editor holds it again.
        EXPECT_EQ(deletion.p2.referCount, c.done ? 0u : 1u);
    }
}

// On the stack: the record dropped from the redo tail (undone) and the one purged with the garment
// (done) each free what they own.
TEST(UnReChangePatternAndRelatedToPattern, TheStackDropsAndPurgesItInEitherState)
{
    {
        ItemEditor editor;
        Deletion deletion(editor);
        editor.PushBackUndoStack(std::move(deletion.record));
        editor.Undo();
        editor.PushBackUndoStack(std::make_unique<UnReFunction>());
        EXPECT_EQ(editor.undoStack.size(), 1u);
    }
    {
        ItemEditor editor;
        Deletion deletion(editor);
        editor.PushBackUndoStack(std::move(deletion.record));
        editor.RemoveGarmentUndoRecords();
        EXPECT_TRUE(editor.undoStack.empty());
        EXPECT_EQ(editor.curStackPos, -1);
    }
}

// The snapshots of shapes, patterns and parametric lines are exchanged with the live state: the
// outline lists, the internal shapes and the lines' placements go back and forth.
TEST(UnReChangePatternAndRelatedToPattern, SnapshotsAreExchangedWithTheLiveState)
{
    ItemEditor editor;
    Transformer root;
    Pattern piece;
    PatternTest::BuildStraightOutline(piece, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    Shape2D inner;
    ParametricLine line;
    line.shape = &piece;
    line.startLine = line.endLine = piece.m_LineList[0];
    line.startPosition = 0.1f;
    line.endPosition = 0.2f;

    // Before the edit: the outline as it is, no internal shape, the line on the first side.
    std::vector<UndoShapePointLine> shapes{
        UndoShapePointLine(&piece, piece.m_PointList, piece.m_LineList, piece.m_ThickLineList)};
    std::vector<UndoPatternAndShape> patterns{UndoPatternAndShape(&piece)};
    std::vector<ParametricLineForUndo> lines{ParametricLineForUndo(&line)};
    // The edit: the last point and line leave the outline, an internal shape comes, the line moves.
    piece.m_PointList.pop_back();
    piece.m_LineList.pop_back();
    piece.InternalShapes.push_back(&inner);
    line.startLine = line.endLine = piece.m_LineList[2];

    UnReChangePatternAndRelatedToPattern record(
        &editor, patterns, shapes, std::make_unique<HierarchyDeposit>(&root), std::make_unique<HierarchyDeposit>(&root),
        SelectionList(), SelectionList(), ClothItems(), ClothItems(), ClothItems(), Library::GetShownFabrics(),
        FabricLibrary(), TopStitchStylePropertyLibrary(), TopStitchStylePropertyLibrary(), lines, Shape2DList(),
        DummyShape2DList(), PrintTextureList(), SymmetricPairList(), SymmetricPairList());
    Line* third = piece.m_LineList[2];
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        record.Undo(&editor);
        EXPECT_EQ(piece.m_PointList.size(), 4u);
        EXPECT_EQ(piece.m_LineList.size(), 4u);
        EXPECT_TRUE(piece.InternalShapes.empty());
        EXPECT_EQ(line.startLine, piece.m_LineList[0]);
        EXPECT_EQ(line.startPosition, 0.1f);
        record.Redo(&editor);
        EXPECT_EQ(piece.m_PointList.size(), 3u);
        EXPECT_EQ(piece.m_LineList.size(), 3u);
        EXPECT_EQ(std::vector<Shape2D*>(piece.InternalShapes.begin(), piece.InternalShapes.end()),
                  std::vector<Shape2D*>{&inner});
        EXPECT_EQ(line.startLine, third);
    }
    piece.InternalShapes.clear();
}

namespace {

class TestButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh* /*mesh*/) override {}
};

// A button fastened into a buttonhole by an edit (the pair is new in the editor's items), with a
// head of one vertex at (1, 0, 0).
struct Fastening
{
    explicit Fastening(ItemEditor& editor) : arbiter(&button, nullptr)
    {
        ShapeTestSupport::AddPositionAndNormalSources(head, {1, 0, 0});
        headShape.shape = &head;
        style.headMesh = &headShape;
        button.style = &style;
        button.PlacementMatrix = Matrix4::Translation({0.f, 0.f, 5.f});
        editor.items.buttonArbiters.push_back(&arbiter);
        record = std::make_unique<UnReChangePatternAndRelatedToPattern>(
            &editor, std::vector<UndoPatternAndShape>{}, std::vector<UndoShapePointLine>{},
            std::make_unique<HierarchyDeposit>(&root), std::make_unique<HierarchyDeposit>(&root), SelectionList(),
            SelectionList(), ClothItems(), ClothItems(), ClothItems(), Library::GetShownFabrics(), FabricLibrary(),
            TopStitchStylePropertyLibrary(), TopStitchStylePropertyLibrary(), std::vector<ParametricLineForUndo>{},
            Shape2DList(), DummyShape2DList(), PrintTextureList(), SymmetricPairList(), SymmetricPairList());
        editor.items.buttonArbiters.clear();
    }
    ~Fastening() { button.style = nullptr; }
    Transformer root;
    Shape head;
    MatShape headShape;
    ButtonHeadStyle style;
    TestButton button;
    ButtonArbiter arbiter;
    std::unique_ptr<UnReChangePatternAndRelatedToPattern> record;
};

} // namespace

// The button whose fastening the edit changed keeps the placement it had when the record was made:
// undo and redo exchange it with the live one and lay the button's vertices from its head again.
TEST(UnReChangePatternAndRelatedToPattern, TheFastenedButtonGoesBackWhereItWas)
{
    ItemEditor editor;
    Fastening fastening(editor);
    EXPECT_EQ(fastening.record->m_ButtonMatrix, Matrix4::Translation({0.f, 0.f, 5.f}));
    editor.items.buttonArbiters.push_back(&fastening.arbiter);
    // The fastened button is pulled onto its buttonhole after the edit.
    fastening.button.PlacementMatrix = Matrix4::Translation({0.f, 3.f, 0.f});

    fastening.record->Undo(&editor);
    EXPECT_TRUE(editor.items.buttonArbiters.empty());
    EXPECT_EQ(fastening.button.PlacementMatrix, Matrix4::Translation({0.f, 0.f, 5.f}));
    EXPECT_EQ(fastening.button.positions3D, (std::vector<float>{1.f, 0.f, 5.f}));
    fastening.record->Redo(&editor);
    EXPECT_EQ(fastening.button.PlacementMatrix, Matrix4::Translation({0.f, 3.f, 0.f}));
    EXPECT_EQ(fastening.button.positions3D, (std::vector<float>{1.f, 3.f, 0.f}));

    // A button that does not follow the fastening's undo stays where it is.
    fastening.button.followsFasteningUndo = false;
    fastening.record->Undo(&editor);
    EXPECT_EQ(fastening.button.PlacementMatrix, Matrix4::Translation({0.f, 3.f, 0.f}));
    fastening.record->Redo(&editor);
}

// An edit that changes no fastening keeps the identity and never moves a button.
TEST(UnReChangePatternAndRelatedToPattern, AnEditWithoutAFasteningChangeMovesNoButton)
{
    ItemEditor editor;
    TestButton button;
    button.PlacementMatrix = Matrix4::Translation({2.f, 0.f, 0.f});
    ButtonArbiter arbiter(&button, nullptr);
    Deletion deletion(editor);
    // The pair is in both states.
    editor.items.buttonArbiters.push_back(&arbiter);
    deletion.record->m_Items.buttonArbiters.push_back(&arbiter);
    EXPECT_EQ(deletion.record->m_ButtonMatrix, Matrix4());
    deletion.record->Undo(&editor);
    deletion.record->Redo(&editor);
    EXPECT_EQ(button.PlacementMatrix, Matrix4::Translation({2.f, 0.f, 0.f}));
    editor.items.buttonArbiters.clear();
}
