// The delete command of the pattern window and what it leans on: the items left without their
// patterns, curve points, single shapes and the selected patterns, each change one undo step that
// undo takes back and redo makes again.
#include "engine/cloth/trim/Piping.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/UnReDeleteSeamLinePair.h"
#include "engine/undo/UnReLineEdits.h"
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"
#include "support/RecordingMessageBoxService.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorSewingGarment.h"
#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Velira;

namespace pattern_editor_delete_test {

using PatternEditorTest::EditorBoard;
using PatternEditorTest::PointPositions;

struct FabricCountingFrame : MainFrameBase
{
    void DeleteSelectedFabrics() override { ++deletions; }
    int deletions = 0;
};

// A piping along the line of the piece, with its strip in the editor's tree.
Piping* AddPiping(EditorBoard& board, Pattern& along, int line)
{
    auto* strip = new PipingPattern(100.f, 5.f, 0);
    ++strip->referCount;
    Library::AddFabricShape(strip);
    board.editor.patterns.push_back(strip);
    Library::GetEditorRoot().AddChild(strip);
    auto* piping = new Piping;
    piping->SetStrip(strip);
    auto* path = new ParametricLine;
    path->Set(&along, along.m_LineList[std::size_t(line)], along.m_LineList[std::size_t(line)], 0.f, 1.f, true);
    piping->lines.push_back(path);
    board.editor.pipings = {piping};
    return piping;
}

} // namespace pattern_editor_delete_test

using namespace pattern_editor_delete_test;

// The clean-up after a pattern left: seams with a side on it go (the first side decides without the
// second being looked at), seams a piping made for itself are only dropped, sub-layer records and
// tacks naming it go; what does not name it stays. An editor without items leaves the record empty.
TEST(PatternEditorDelete, ItemsOfAMissingPatternMoveToTheRemovedSet)
{
    EditorBoard board;
    Pattern* a = board.AddPanel(0);
    Pattern* b = board.AddPanel(200);
    Pattern* c = board.AddPanel(400);
    SeamLinePair* ab = board.Sew(*a, 0, *b, 2);
    SeamLinePair* bc = board.Sew(*b, 0, *c, 2);
    SeamLinePair* ac = board.Sew(*a, 1, *c, 3);
    SeamLinePair* generated = board.Sew(*b, 1, *a, 3);
    generated->userSeam = false;
    SubLayer kept;
    kept.m_HeadPattern = a;
    kept.m_TailPattern = c;
    SubLayer gone;
    gone.m_HeadPattern = b;
    gone.m_TailPattern = a;
    board.editor.subLayers = {kept, gone};
    ParametricPoint onA;
    onA.pattern = a;
    ParametricPoint onB;
    onB.pattern = b;
    auto* tackAB = new Tack(onA, onB);
    auto* tackAA = new Tack(onA, onA);
    board.editor.bastings = {tackAB, tackAA};

    board.editor.patterns.erase(board.editor.patterns.begin() + 1);
    Library::GetEditorRoot().RemoveChild(b);
    ClothItems removed;
    board.editor.RemoveItemsOfMissingPatterns(removed);
    EXPECT_EQ(std::vector<SeamLinePair*>(removed.seamLinePairs.begin(), removed.seamLinePairs.end()),
              (std::vector<SeamLinePair*>{ab, bc}));
    EXPECT_EQ(board.Pairs(), (std::vector<SeamLinePair*>{ac}));
    ASSERT_EQ(removed.subLayers.size(), 1u);
    EXPECT_EQ(removed.subLayers[0].m_HeadPattern, b);
    ASSERT_EQ(board.editor.subLayers.size(), 1u);
    EXPECT_EQ(board.editor.subLayers[0].m_TailPattern, c);
    EXPECT_EQ(removed.bastings, (std::vector<Basting*>{tackAB}));
    EXPECT_EQ(board.editor.bastings, (std::vector<Basting*>{tackAA}));
    delete tackAB;

    // A seam whose start line left an outline that is still there goes too.
    Line* taken = a->m_LineList[1];
    a->m_LineList.erase(a->m_LineList.begin() + 1);
    ClothItems again;
    board.editor.RemoveInvalidSeamLinePairs(again.seamLinePairs);
    EXPECT_EQ(std::vector<SeamLinePair*>(again.seamLinePairs.begin(), again.seamLinePairs.end()),
              (std::vector<SeamLinePair*>{ac}));
    a->m_LineList.insert(a->m_LineList.begin() + 1, taken);
    Library::GetEditorRoot().AddChild(b);
    board.editor.patterns.insert(board.editor.patterns.begin() + 1, b);
    board.editor.seamLinePairs.clear();
    for (SeamLinePair* pair : {ab, bc, ac, generated})
        --pair->referCount;

    PatternEditor empty;
    ClothItems none;
    empty.RemoveItemsOfMissingPatterns(none);
    EXPECT_TRUE(none.patterns.empty() && none.seamLinePairs.empty() && none.pipings.empty() && none.subLayers.empty() &&
                none.bastings.empty() && none.buttonArbiters.empty());
}

// A piping along a pattern that left takes its strip out of the pattern list and the tree; a seam
// sewn onto the strip goes with the second pass.
TEST(PatternEditorDelete, APipingLeavesWithItsStripAndTheSeamsOnIt)
{
    EditorBoard board;
    Pattern* a = board.AddPanel(0);
    Pattern* b = board.AddPanel(200);
    Piping* piping = AddPiping(board, *b, 0);
    Pattern* strip = piping->pipingPattern;
    SeamLinePair* onStrip = board.Sew(*a, 0, *strip, 0);

    board.editor.patterns.erase(std::find(board.editor.patterns.begin(), board.editor.patterns.end(), b));
    Library::GetEditorRoot().RemoveChild(b);
    ClothItems removed;
    board.editor.RemoveItemsOfMissingPatterns(removed);
    EXPECT_EQ(removed.pipings, (std::vector<Piping*>{piping}));
    EXPECT_EQ(board.Patterns(), (std::vector<Pattern*>{a}));
    EXPECT_FALSE(Library::GetEditorRoot().IsInSubtree(strip));
    EXPECT_EQ(std::vector<SeamLinePair*>(removed.seamLinePairs.begin(), removed.seamLinePairs.end()),
              (std::vector<SeamLinePair*>{onStrip}));
    delete piping;
    --strip->referCount;
    --b->referCount;
    --onStrip->referCount;
}

// In the point-drawing modes Delete takes back the last point drawn; with none drawn it deletes the
// selection as everywhere else.
TEST(PatternEditorDelete, DrawingModesTakeBackTheLastPoint)
{
    EditorBoard board;
    Pattern* panel = board.AddPanel(0);
    board.editor.editMode = EditMode::CreatePattern;
    board.editor.m_InputPoints = {{0, 0}, {10, 0}, {10, 10}};
    board.editor.m_InputPointKinds = {0, 0, 0};
    board.editor.DeleteSelection();
    EXPECT_EQ(board.editor.m_InputPoints, (std::vector<vec2>{{0, 0}, {10, 0}}));
    EXPECT_EQ(board.editor.m_InputPointKinds.size(), 2u);
    EXPECT_EQ(board.Records(), 0);

    board.editor.m_InputPoints.clear();
    board.editor.m_InputPointKinds.clear();
    panel->Select();
    board.editor.DeleteSelection();
    EXPECT_TRUE(board.Patterns().empty());
    EXPECT_EQ(board.Records(), 1);
}

// A selected seam goes before a selected point; undo brings the seam back and redo takes it again.
TEST(PatternEditorDelete, SeamsGoBeforePointsAsOneStep)
{
    EditorBoard board;
    Pattern* a = board.AddPanel(0);
    Pattern* b = board.AddPanel(200);
    SeamLinePair* seam = board.Sew(*a, 0, *b, 2);
    seam->Select();
    a->m_PointList[2]->Select();
    board.editor.editMode = EditMode::PatternEdit;
    board.editor.DeleteSelection();
    EXPECT_TRUE(board.Pairs().empty());
    EXPECT_EQ(a->m_PointList.size(), 4u);
    ASSERT_EQ(board.Records(), 1);
    EXPECT_NE(dynamic_cast<UnReDeleteSeamLinePair*>(board.editor.undoStack.back().get()), nullptr);
    board.editor.Undo();
    EXPECT_EQ(board.Pairs(), (std::vector<SeamLinePair*>{seam}));
    board.editor.Redo();
    EXPECT_TRUE(board.Pairs().empty());
    EXPECT_TRUE(board.messages.shown.empty());
}

// Points: one of four goes and the piece keeps three; two of four would leave a line, so the piece
// goes whole with the seam on it and its twin. Each is one step that undo takes back.
TEST(PatternEditorDelete, PointsGoUnlessThePieceWouldCollapse)
{
    {
        EditorBoard board;
        Pattern* a = board.AddPanel(0);
        a->m_PointList[2]->Select();
        board.editor.editMode = EditMode::PatternEdit;
        board.editor.DeleteSelection();
        EXPECT_EQ(PointPositions(*a), (std::vector<vec2>{{0, 0}, {100, 0}, {0, 80}}));
        ASSERT_EQ(board.Records(), 1);
        board.editor.Undo();
        EXPECT_EQ(PointPositions(*a), (std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}}));
        board.editor.Redo();
        EXPECT_EQ(a->m_PointList.size(), 3u);
    }
    {
        EditorBoard board;
        Pattern* a = board.AddPanel(0);
        Pattern* twin = board.AddPanel(-200);
        Pattern* b = board.AddPanel(200);
        a->SetTwin(twin);
        SeamLinePair* seam = board.Sew(*twin, 0, *b, 2);
        a->m_PointList[1]->Select();
        a->m_PointList[2]->Select();
        board.editor.editMode = EditMode::PatternEdit;
        board.editor.DeleteSelection();
        EXPECT_EQ(board.Patterns(), (std::vector<Pattern*>{b}));
        EXPECT_TRUE(board.Pairs().empty());
        EXPECT_EQ(a->GetTwin(), nullptr);
        ASSERT_EQ(board.Records(), 1);
        auto* record = dynamic_cast<UnReChangePatternAndRelatedToPattern*>(board.editor.undoStack.back().get());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(std::vector<Pattern*>(record->m_RemovedItems.patterns.begin(), record->m_RemovedItems.patterns.end()),
                  (std::vector<Pattern*>{a, twin}));
        board.editor.Undo();
        EXPECT_EQ(board.Patterns(), (std::vector<Pattern*>{a, twin, b}));
        EXPECT_EQ(board.Pairs(), (std::vector<SeamLinePair*>{seam}));
        EXPECT_EQ(a->GetTwin(), twin);
        EXPECT_TRUE(Library::GetEditorRoot().IsInSubtree(twin));
        board.editor.Redo();
        EXPECT_EQ(board.Patterns(), (std::vector<Pattern*>{b}));
    }
}

// A locked piece stays whatever is selected; with nothing deleted nothing is recorded. Its twin,
// unlocked, still goes with it as the twin of any selected piece does, in one step undo takes back.
TEST(PatternEditorDelete, LockedPiecesStay)
{
    {
        EditorBoard board;
        Pattern* a = board.AddPanel(0);
        a->m_IsLocked = true;
        a->Select();
        board.editor.editMode = EditMode::PatternEdit;
        board.editor.DeleteSelection();
        EXPECT_EQ(board.Patterns(), (std::vector<Pattern*>{a}));
        EXPECT_EQ(board.Records(), 0);
    }
    EditorBoard board;
    Pattern* a = board.AddPanel(0);
    Pattern* twin = board.AddPanel(-200);
    a->SetTwin(twin);
    a->m_IsLocked = true;
    a->Select();
    board.editor.editMode = EditMode::PatternEdit;
    board.editor.DeleteSelection();
    EXPECT_EQ(board.Patterns(), (std::vector<Pattern*>{a}));
    ASSERT_EQ(board.Records(), 1);
    board.editor.Undo();
    EXPECT_EQ(board.Patterns(), (std::vector<Pattern*>{a, twin}));
    EXPECT_EQ(a->GetTwin(), twin);
}

// A deletion that would spoil an outline (a hole left outside the piece) is refused with the
// outline's message: the piece, the selection and the undo stack stay as they were.
TEST(PatternEditorDelete, AnOutlineThatWouldNotValidateRefusesTheDeletion)
{
    EditorBoard board;
    Pattern* a = board.AddPanel(0);
    PatternEditorTest::AddInternalShape(*a, {{80, 60}, {95, 60}, {95, 75}, {80, 75}}, true, true);
    a->UpdateBounds(true);
    a->m_PointList[2]->Select();
    board.editor.editMode = EditMode::PatternEdit;
    board.editor.DeleteSelection();
    EXPECT_EQ(a->m_PointList.size(), 4u);
    EXPECT_TRUE(a->m_PointList[2]->IsSelected());
    EXPECT_EQ(board.Records(), 0);
    EXPECT_FALSE(board.messages.shown.empty());
}

// A selected piping goes with its strip and the seams on the strip, in one step undo takes back.
TEST(PatternEditorDelete, ASelectedPipingGoesWithItsStripInOneStep)
{
    EditorBoard board;
    Pattern* a = board.AddPanel(0);
    Piping* piping = AddPiping(board, *a, 1);
    Pattern* strip = piping->pipingPattern;
    piping->Select();
    board.editor.editMode = EditMode::PatternEdit;
    board.editor.DeleteSelection();
    EXPECT_EQ(board.Patterns(), (std::vector<Pattern*>{a}));
    EXPECT_TRUE(board.editor.pipings.empty());
    ASSERT_EQ(board.Records(), 1);
    board.editor.Undo();
    EXPECT_EQ(board.Patterns(), (std::vector<Pattern*>{a, strip}));
    EXPECT_EQ(board.editor.pipings, (std::vector<Piping*>{piping}));
    board.editor.Redo();
    EXPECT_TRUE(board.editor.pipings.empty());
}

// A piping replaced by nothing (a corrupted one) leaves with its strip and the seams sewn to the
// strip, as one step that undo takes back whole.
TEST(PatternEditorDelete, APipingReplacedByNothingTakesItsStripAndSeams)
{
    EditorBoard board;
    Pattern* a = board.AddPanel(0);
    Piping* piping = AddPiping(board, *a, 1);
    Pattern* strip = piping->pipingPattern;
    SeamLinePair* onStrip = board.Sew(*a, 0, *strip, 0);
    board.editor.ReplacePipingsWithUndo({piping}, {});
    EXPECT_EQ(board.Patterns(), (std::vector<Pattern*>{a}));
    EXPECT_TRUE(board.editor.pipings.empty());
    EXPECT_TRUE(board.editor.seamLinePairs.empty());
    EXPECT_FALSE(piping->IsSelected()) << "the old piping is not selected again";
    ASSERT_EQ(board.Records(), 1);
    board.editor.Undo();
    EXPECT_EQ(board.Patterns(), (std::vector<Pattern*>{a, strip}));
    EXPECT_EQ(board.editor.pipings, (std::vector<Piping*>{piping}));
    ASSERT_EQ(board.editor.seamLinePairs.size(), 1u);
    EXPECT_EQ(board.editor.seamLinePairs[0], onStrip);
    board.editor.Redo();
    EXPECT_TRUE(board.editor.pipings.empty());
}

// A re-routed piping: the new one, built along the new path, gets a strip of its own and takes over
// the old one's hiding, width, particle distance, strip fabric and frozen state; it ends selected.
TEST(PatternEditorDelete, AReroutedPipingKeepsItsSettings)
{
    EditorBoard board;
    Pattern* a = board.AddPanel(0);
    Piping* old = AddPiping(board, *a, 1);
    old->SetHidden(true);
    old->SetWidth(6.f);
    old->SetParticleDistance(2.f);
    old->pipingPattern->SetFrozen(true);
    Fabric* fabric = old->pipingPattern->fabric;
    auto* rerouted = new Piping;
    auto* path = new ParametricLine;
    path->Set(a, a->m_LineList[2], a->m_LineList[2], 0.f, 1.f, true);
    rerouted->lines.push_back(path);
    board.editor.ReplacePipingsWithUndo({old}, {rerouted});
    ASSERT_EQ(board.editor.pipings, (std::vector<Piping*>{rerouted}));
    ASSERT_NE(rerouted->pipingPattern, nullptr);
    EXPECT_NE(std::find(board.editor.patterns.begin(), board.editor.patterns.end(), rerouted->pipingPattern),
              board.editor.patterns.end());
    EXPECT_EQ(std::find(board.editor.patterns.begin(), board.editor.patterns.end(), old->pipingPattern),
              board.editor.patterns.end());
    EXPECT_TRUE(rerouted->IsHidden());
    EXPECT_EQ(rerouted->GetWidth(), 6.f);
    EXPECT_EQ(rerouted->GetParticleDistance(), 2.f);
    EXPECT_TRUE(rerouted->pipingPattern->IsFrozen());
    EXPECT_EQ(rerouted->pipingPattern->fabric, fabric);
    EXPECT_TRUE(rerouted->IsSelected());
    ASSERT_EQ(board.Records(), 1);
    board.editor.Undo();
    EXPECT_EQ(board.editor.pipings, (std::vector<Piping*>{old}));
    board.editor.Redo();
    EXPECT_EQ(board.editor.pipings, (std::vector<Piping*>{rerouted}));
}

// A piping holds its strip and the pair that sews it on. Whichever way it leaves (its own delete,
// the delete of the piece it runs along, a replacement by nothing), once the undo step that took
// it out is dropped in the done state the piping, its strip and the pair are gone; undone, the
// piping is back and keeps its strip and pair through a library purge until a new garment. No
// release is ever reported as one too many.
TEST(PatternEditorDelete, APipingsStripAndSeamsLiveExactlyAsLongAsTheirHolders)
{
    enum Action
    {
        DeletePiping,
        DeletePiece,
        ReplaceByNothing
    };
    const struct
    {
        const char* name;
        Action action;
        int undoSteps; // 0 done, 1 undone, 2 undone and redone
    } cases[] = {{"delete piping", DeletePiping, 0},       {"delete piping, undo", DeletePiping, 1},
                 {"delete piping, redo", DeletePiping, 2}, {"delete piece", DeletePiece, 0},
                 {"delete piece, undo", DeletePiece, 1},   {"delete piece, redo", DeletePiece, 2},
                 {"replace", ReplaceByNothing, 0},         {"replace, undo", ReplaceByNothing, 1},
                 {"replace, redo", ReplaceByNothing, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorBoard board;
        Pattern* a = board.AddPanel(0);
        Pattern* other = board.AddPanel(300);
        Piping* piping = AddPiping(board, *a, 1);
        PipingPattern* strip = piping->pipingPattern;
        SeamLinePair* sewing = board.Sew(*a, 1, *strip, 0);
        sewing->userSeam = false;
        piping->AddSeamLinePair(sewing);
        ASSERT_EQ(strip->referCount, 2u) << "the editor's list and the piping";
        ASSERT_EQ(sewing->referCount, 2u);
        const quint32 pipingId = piping->id, stripId = strip->id, sewingId = sewing->id, otherId = other->id;
        const auto alive = [](const Element* element, quint32 id) { return ElementIdMap::IsLive(element, id); };

        board.editor.editMode = EditMode::PatternEdit;
        if (c.action == DeletePiping) {
            piping->Select();
            board.editor.DeleteSelection();
        } else if (c.action == DeletePiece) {
            a->Select();
            board.editor.DeleteSelection();
        } else {
            board.editor.ReplacePipingsWithUndo({piping}, {});
        }
        ASSERT_EQ(board.Records(), 1);
        ASSERT_TRUE(board.editor.pipings.empty());
        for (int step = 1; step <= c.undoSteps; ++step) {
            if (step % 2 == 1)
                board.editor.Undo();
            else
                board.editor.Redo();
        }
        const bool done = c.undoSteps % 2 == 0;
        // The record is dropped as a new garment or an overlong stack drops it.
        board.editor.RemoveGarmentUndoRecords();
        if (done) {
            EXPECT_FALSE(alive(piping, pipingId));
            EXPECT_FALSE(alive(strip, stripId)) << "nothing holds the strip any more";
            EXPECT_FALSE(alive(sewing, sewingId));
            EXPECT_EQ(std::count(Library::Patterns().begin(), Library::Patterns().end(), strip), 0);
            EXPECT_TRUE(alive(other, otherId)) << "a piece the editor holds stays";
        } else {
            ASSERT_EQ(board.editor.pipings, std::vector<Piping*>{piping});
            Library::PurgeUnreferencedElements();
            ASSERT_TRUE(alive(strip, stripId));
            ASSERT_TRUE(alive(sewing, sewingId));
            EXPECT_EQ(piping->pipingPattern, strip);
            EXPECT_EQ(strip->referCount, 2u);
            EXPECT_EQ(sewing->referCount, 2u);
            EXPECT_TRUE(alive(other, otherId));
            // A new garment: the editor lets go of its items, then the library purges.
            board.editor.ClearGarmentItems();
            Library::PurgeUnreferencedElements();
            EXPECT_FALSE(alive(piping, pipingId));
            EXPECT_FALSE(alive(strip, stripId));
            EXPECT_FALSE(alive(sewing, sewingId));
        }
        EXPECT_TRUE(board.messages.shown.empty()) << board.messages.shown.front().request.text.toStdString();
    }
}

// A selected fabric is handed to the main frame's fabric list in every mode but the tool modes, even
// with nothing else selected.
TEST(PatternEditorDelete, SelectedFabricsGoToTheFabricList)
{
    EditorBoard board;
    FabricCountingFrame frame;
    const ScopedService<MainFrameBase> slot(&frame);
    Fabric* fabric = Library::GetCurrentFabric();
    ASSERT_NE(fabric, nullptr);
    fabric->Select();
    for (const int mode : {EditMode::PatternEdit, EditMode::SegmentSewing, EditMode::SetSubLayer}) {
        SCOPED_TRACE(mode);
        frame.deletions = 0;
        board.editor.editMode = mode;
        board.editor.DeleteSelection();
        EXPECT_EQ(frame.deletions, mode == EditMode::SetSubLayer ? 0 : 1);
    }
    fabric->Deselect();
    EXPECT_EQ(board.Records(), 0);
}

// One-to-several sewing: Delete takes back the last line of the many side and shares the single
// side out over the lines left; with one pair under way it ends the sewing; without a sewing under
// way it deletes the selected seams. One-to-one sewing is ended, not taken back.
TEST(PatternEditorDelete, SewingModesTakeBackTheLastStep)
{
    using PatternEditorTest::MouseSewingGarment;
    {
        MouseSewingGarment garment(EditMode::OneToNSegmentSewing);
        PatternEditor& editor = garment.editor;
        garment.Click({100, 32});
        garment.Click({600, 200});
        garment.Click({700, 0});
        garment.Click({856, 100});
        garment.Move({856, 100});
        ASSERT_EQ(editor.m_SewingPairs.size(), 3u);
        EXPECT_NEAR(editor.m_SewingPairs.front()->first.GetLength(false), 160.f, 0.01f);
        editor.DeleteSelection();
        ASSERT_EQ(editor.m_SewingPairs.size(), 2u);
        EXPECT_EQ(editor.m_FinishedLineCount, 3u);
        EXPECT_NEAR(editor.m_SewingPairs[0]->first.GetLength(false), 240.f, 0.01f);
        EXPECT_NEAR(editor.m_SewingPairs[1]->first.GetLength(false), 240.f, 0.01f);
        EXPECT_EQ(editor.GetUndoRecordCount(), 0);
        editor.DeleteSelection();
        EXPECT_EQ(editor.m_SewingPairs.size(), 1u);
        editor.DeleteSelection();
        EXPECT_TRUE(editor.m_SewingPairs.empty());
        EXPECT_EQ(editor.m_FinishedLineCount, 0u);
    }
    {
        MouseSewingGarment garment(EditMode::SegmentSewing);
        garment.Click({100, 32});
        garment.Click({600, 200});
        ASSERT_EQ(garment.editor.seamLinePairs.size(), 1u);
        garment.Click({100, 0});
        garment.Move({700, 0});
        ASSERT_FALSE(garment.editor.m_SewingPairs.empty());
        garment.editor.DeleteSelection();
        EXPECT_TRUE(garment.editor.m_SewingPairs.empty());
        EXPECT_EQ(garment.editor.seamLinePairs.size(), 1u);
        garment.editor.seamLinePairs.front()->Select();
        garment.editor.DeleteSelection();
        EXPECT_TRUE(garment.editor.seamLinePairs.empty());
        EXPECT_EQ(garment.editor.GetUndoRecordCount(), 2);
    }
}

// EditCurvePoint: a quadratic curve loses its handle and becomes straight; a cubic curve through
// three points keeps the other two in order and its twin loses the point at the same place; a closed
// outline of one cubic line with one point left goes whole. Undo brings each back.
TEST(PatternEditorDelete, CurvePointsGoOrTheShapeGoesWhole)
{
    {
        EditorBoard board;
        Pattern* a = board.AddPanel(0);
        Line* line = a->m_LineList[0];
        auto* handle = new Point(vec2(50, -20), false, 1);
        line->MakeQuadratic(handle, false);
        line->m_OwnedControlPoints.push_back(handle);
        a->RefreshGeometry(false);
        handle->Select();
        board.editor.editMode = EditMode::EditCurvePoint;
        board.editor.DeleteSelection();
        EXPECT_EQ(line->GetKind(), LineKind::Straight);
        ASSERT_EQ(board.Records(), 1);
        EXPECT_NE(dynamic_cast<UnReChangeToCurve*>(board.editor.undoStack.back().get()), nullptr);
        board.editor.Undo();
        EXPECT_EQ(line->GetKind(), LineKind::QuadraticCurve);
        ASSERT_EQ(line->m_ControlPoints.size(), 1u);
        EXPECT_EQ(line->m_ControlPoints[0], handle);
    }
    {
        EditorBoard board;
        Pattern* a = board.AddPanel(0);
        Pattern* twin = board.AddPanel(-200);
        for (Pattern* p : {a, twin}) {
            Line* line = p->m_LineList[0];
            line->SetKind(static_cast<qint32>(LineKind::CubicCurve), false);
            for (const float x : {25.f, 50.f, 75.f}) {
                auto* point = new Point(vec2(x, -5), false, 2);
                line->m_OwnedControlPoints.push_back(point);
                line->m_ControlPoints.push_back(point);
            }
            p->RefreshGeometry(false);
        }
        a->SetTwin(twin);
        Line* line = a->m_LineList[0];
        Line* twinLine = twin->m_LineList[0];
        Point* middle = line->m_ControlPoints[1];
        middle->Select();
        board.editor.editMode = EditMode::EditCurvePoint;
        board.editor.DeleteSelection();
        ASSERT_EQ(line->m_ControlPoints.size(), 2u);
        EXPECT_EQ(line->m_ControlPoints[0]->position.x, 25.f);
        EXPECT_EQ(line->m_ControlPoints[1]->position.x, 75.f);
        EXPECT_EQ(twinLine->m_ControlPoints.size(), 2u);
        ASSERT_EQ(board.Records(), 1);
        EXPECT_NE(dynamic_cast<UnReDeleteCubicControlPoint*>(board.editor.undoStack.back().get()), nullptr);
        board.editor.Undo();
        EXPECT_EQ(line->m_ControlPoints.size(), 3u);
        EXPECT_EQ(twinLine->m_ControlPoints.size(), 3u);
        a->DetachTwin();
    }
    {
        EditorBoard board;
        auto* loop = new Pattern;
        auto* start = new Point(vec2(0, 0), false, 0);
        loop->m_OwnedPointList.push_back(start);
        loop->m_PointList.push_back(start);
        auto* line =
            new Line(start, start, {{100, 0}}, static_cast<qint32>(LineKind::CubicCurve), ElementGID(), ElementGID());
        loop->m_OwnedLineList.push_back(line);
        loop->m_LineList.push_back(line);
        loop->RefreshGeometry(false);
        ++loop->referCount;
        Library::AddFabricShape(loop);
        board.editor.patterns.push_back(loop);
        Library::GetEditorRoot().AddChild(loop);
        line->m_ControlPoints[0]->Select();
        board.editor.editMode = EditMode::EditCurvePoint;
        board.editor.DeleteSelection();
        EXPECT_TRUE(board.Patterns().empty());
        ASSERT_EQ(board.Records(), 1);
        board.editor.Undo();
        EXPECT_EQ(board.Patterns(), (std::vector<Pattern*>{loop}));
    }
}
