// Free sewing click by click: one line to one line, one line to several, the typed length, the
// sewing check with its message, and the new seam's undo step with the seam rebuild behind it.
#include "engine/core/FabricLibrary.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/scene/SeamColorPalette.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/UnReMultipleOperations.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Velira;

namespace pattern_editor_sewing_test {

using PatternEditorTest::kSewingRefusal;

// Two pieces with outlines of exactly 1024 mm, so that outline fractions are exact: a 480 x 32
// strip (lines 0 bottom, 1 right, 2 top, 3 left) and a 256 square to its right.
struct SewingGarment
{
    explicit SewingGarment(PatternEditor& editor) : editor(editor)
    {
        Add({{0, 0}, {480, 0}, {480, 32}, {0, 32}});
        Add({{600, 0}, {856, 0}, {856, 256}, {600, 256}});
    }
    SewingGarment(const SewingGarment&) = delete;
    SewingGarment& operator=(const SewingGarment&) = delete;
    ~SewingGarment()
    {
        editor.ResetInteraction();
        editor.RemoveGarmentUndoRecords();
        Library::RemoveClothController(Library::GetClothController());
        editor.patterns.clear();
        editor.seamLinePairs.clear();
        for (auto& piece : pieces)
            --piece->referCount;
    }
    void Add(const std::vector<vec2>& corners)
    {
        auto piece = PatternTest::NewClothPiece(corners, &fabric);
        editor.patterns.push_back(piece.get());
        pieces.push_back(std::move(piece));
    }
    Pattern& strip() { return *pieces[0]; }
    Pattern& square() { return *pieces[1]; }

    PatternEditor& editor;
    Fabric fabric;
    std::vector<std::unique_ptr<Pattern>> pieces;
};

// The clicks as the 2D window's mouse steps make them: the move step keeps the line being drawn on
// the outline under the cursor, the press appends the click point and runs the click step.
struct SewingClicks
{
    PatternEditor& editor;
    bool many = false;

    // The press that starts a line at local position t of the shape's line.
    bool Start(Shape2D& shape, int line, float t)
    {
        if (editor.m_SewingPairs.empty())
            editor.m_SewingPairs.push_back(new SeamLinePair);
        editor.m_SewingShape = &shape;
        shape.m_PickedLine = shape.m_LineList[line];
        shape.m_PickedParameter = t;
        // A further line of the many side is placed by the click step itself.
        if (!(many && editor.m_FinishedLineCount >= 2)) {
            SeamLine* drawn = editor.GetLineBeingSewn();
            drawn->m_FullLoopAllowed = false;
            drawn->Reposition(&shape, shape.m_LineList[line], shape.m_LineList[line], t, t, true);
        }
        editor.m_SewingDoubleClick = false;
        editor.m_SewingClicks.push_back({0, 0});
        return editor.FreeSewingClick(many);
    }
    // The press that ends the line being drawn at local position t of the shape's line.
    bool End(int line, float t, bool forward, bool doubleClick = false)
    {
        SeamLine* drawn = editor.GetLineBeingSewn();
        drawn->Reposition(drawn->shape, drawn->startLine, drawn->shape->m_LineList[line], drawn->startPosition, t,
                          forward);
        editor.m_SewingDoubleClick = doubleClick;
        editor.m_SewingClicks.push_back({0, 0});
        return editor.FreeSewingClick(many);
    }
    bool Line(Shape2D& shape, int line, float from, int toLine, float to, bool forward)
    {
        return Start(shape, line, from) && End(toLine, to, forward);
    }
};

bool SewingEnded(const PatternEditor& editor)
{
    return editor.m_SewingClicks.empty() && editor.m_SewingPairs.empty() && editor.m_FinishedLineCount == 0;
}

} // namespace pattern_editor_sewing_test

using namespace pattern_editor_sewing_test;

TEST(PatternEditorSewing, OneToOneSeamIsAddedAsOneUndoStepAndSewsInTheRebuild)
{
    PatternEditor editor;
    VeliraTest::RecordingMessageBoxService boxes;
    SewingGarment garment(editor);
    SewingClicks clicks{editor};
    // The strip's right side, up, onto the square's left side, down its first 32 mm.
    ASSERT_TRUE(clicks.Line(garment.strip(), 1, 0.f, 1, 1.f, true));
    EXPECT_EQ(editor.m_FinishedLineCount, 1u);
    ASSERT_TRUE(clicks.Start(garment.square(), 3, 0.875f));
    ASSERT_TRUE(clicks.End(3, 1.f, true));

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(SewingEnded(editor));
    ASSERT_EQ(editor.seamLinePairs.size(), 1u);
    SeamLinePair* seam = editor.seamLinePairs.front();
    EXPECT_NEAR(seam->first.GetLength(false), 32.f, 1e-3f);
    EXPECT_NEAR(seam->second.GetLength(false), 32.f, 1e-3f);
    EXPECT_EQ(seam->first.shape, &garment.strip());
    EXPECT_EQ(seam->second.shape, &garment.square());
    EXPECT_EQ(editor.seamLinePairs.pickedPair, seam);
    EXPECT_EQ(editor.seamLinePairs.pickedLine, &seam->second);
    EXPECT_EQ(editor.m_SeamColourCounter, 1);
    // The library keeps the new seam; the push rebuilt the seams, and the two sides meet point
    // for point.
    EXPECT_NE(std::find(Library::SeamLinePairs().begin(), Library::SeamLinePairs().end(), seam),
              Library::SeamLinePairs().end());
    ASSERT_EQ(editor.undoStack.size(), 1u);
    EXPECT_EQ(editor.curStackPos, 0);
    EXPECT_GE(seam->first.meshPointIndexes.size(), 2u);
    EXPECT_EQ(seam->first.meshPointIndexes.size(), seam->second.meshPointIndexes.size());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        editor.Undo();
        EXPECT_TRUE(editor.seamLinePairs.empty());
        EXPECT_EQ(editor.patterns.size(), 2u);
        editor.Redo();
        ASSERT_EQ(editor.seamLinePairs.size(), 1u);
        EXPECT_EQ(editor.seamLinePairs.front(), seam);
        ASSERT_TRUE(editor.RebuildSeamLinePairs(true, editor.patterns, editor.seamLinePairs));
        EXPECT_GE(seam->first.meshPointIndexes.size(), 2u);
        EXPECT_EQ(seam->first.meshPointIndexes.size(), seam->second.meshPointIndexes.size());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(PatternEditorSewing, SecondLineMayStartAtAnEndOfTheFirstButNotInsideIt)
{
    struct Case
    {
        const char* name;
        bool fullLoopFirst;
        int line;
        float t;
        bool accepted;
    };
    // The first line runs along the strip's bottom from 0.25 to 0.75 (120 to 360 mm).
    const Case cases[] = {
        {"at its start", false, 0, 0.25f, true},
        {"at its end", false, 0, 0.75f, true},
        {"just inside", false, 0, 0.26f, false},
        {"in the middle", false, 0, 0.5f, false},
        {"on another line of the shape", false, 2, 0.5f, true},
        {"anywhere beside a full loop", true, 2, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternEditor editor;
        VeliraTest::RecordingMessageBoxService boxes;
        SewingGarment garment(editor);
        SewingClicks clicks{editor};
        if (c.fullLoopFirst) {
            ASSERT_TRUE(clicks.Start(garment.strip(), 0, 0.5f));
            ASSERT_TRUE(clicks.End(0, 0.5f, true, true)) << "a double click on the start gives the whole outline";
            EXPECT_NEAR(editor.m_SewingPairs.front()->first.GetLength(false), 1024.f, 1e-2f);
        } else {
            ASSERT_TRUE(clicks.Line(garment.strip(), 0, 0.25f, 0, 0.75f, true));
        }
        EXPECT_EQ(clicks.Start(garment.strip(), c.line, c.t), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_EQ(editor.m_SewingClicks.size(), 3u);
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].request.text, kSewingRefusal);
            EXPECT_TRUE(SewingEnded(editor));
        }
        EXPECT_TRUE(editor.seamLinePairs.empty());
    }
}

TEST(PatternEditorSewing, LinesThirtyTimesAsLongAsEachOtherAreTheLimit)
{
    struct Case
    {
        const char* name;
        float shortEnd; // local end on the square's bottom (256 mm) of the short line
        bool many;
        bool accepted;
    };
    // The long line is the strip's whole bottom: 480 mm = 30 x 16 mm; shared out between two lines
    // of one length, 240 mm = 30 x 8 mm each.
    const Case cases[] = {
        {"30 one to one", 16.f / 256.f, false, true},
        {"30.02 one to one", 15.99f / 256.f, false, false},
        {"30 one to many", 8.f / 256.f, true, true},
        {"30.04 one to many", 7.99f / 256.f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternEditor editor;
        VeliraTest::RecordingMessageBoxService boxes;
        SewingGarment garment(editor);
        SewingClicks clicks{editor, c.many};
        ASSERT_TRUE(clicks.Line(garment.strip(), 0, 0.f, 0, 1.f, true));
        ASSERT_TRUE(clicks.Start(garment.square(), 0, 0.f));
        const bool finished = clicks.End(0, c.shortEnd, true);
        if (!c.many) {
            EXPECT_EQ(finished, c.accepted);
            EXPECT_EQ(editor.seamLinePairs.size(), c.accepted ? 1u : 0u);
            EXPECT_EQ(boxes.shown.size(), c.accepted ? 0u : 1u);
            continue;
        }
        // The single pair of a one-to-many seam is checked without the balance: a further line
        // marks its pair when the lengths are out of balance.
        ASSERT_TRUE(finished);
        EXPECT_TRUE(boxes.shown.empty());
        ASSERT_TRUE(clicks.Start(garment.square(), 2, 0.f));
        ASSERT_EQ(editor.m_SewingPairs.size(), 2u);
        // The new line has no length yet: its pair is marked until its end is clicked.
        EXPECT_TRUE(editor.m_SewingPairs.back()->second.isOverlapMarked);
        EXPECT_TRUE(clicks.End(2, c.shortEnd, true));
        for (const SeamLinePair* pair : editor.m_SewingPairs) {
            EXPECT_NEAR(pair->first.GetLength(false), 240.f, 0.1f);
            EXPECT_EQ(pair->IsValidPair(false, true), c.accepted);
        }
        EXPECT_TRUE(editor.seamLinePairs.empty()) << "a one-to-many seam is added by its key";
    }
}

TEST(PatternEditorSewing, OneToManySpreadsTheSingleLineAndItsKeyDropsOnlyAFurtherLineThatCannotBeSewn)
{
    PatternEditor editor;
    VeliraTest::RecordingMessageBoxService boxes;
    SewingGarment garment(editor);
    editor.SetEditMode(EditMode::OneToNFreeSewing);
    SewingClicks clicks{editor, true};
    // The strip's bottom (480 mm) onto the square's bottom (256) and then its right side half
    // way (128).
    ASSERT_TRUE(clicks.Line(garment.strip(), 0, 0.f, 0, 1.f, true));
    ASSERT_TRUE(clicks.Line(garment.square(), 0, 0.f, 0, 1.f, true));
    ASSERT_EQ(editor.m_SewingPairs.size(), 1u);
    ASSERT_TRUE(clicks.Line(garment.square(), 1, 0.f, 1, 0.5f, true));
    ASSERT_EQ(editor.m_SewingPairs.size(), 2u);
    EXPECT_EQ(editor.m_FinishedLineCount, 3u);
    const SeamLinePair& a = *editor.m_SewingPairs[0];
    const SeamLinePair& b = *editor.m_SewingPairs[1];
    EXPECT_NEAR(a.first.GetLength(false), 320.f, 0.1f);
    EXPECT_NEAR(b.first.GetLength(false), 160.f, 0.1f);
    EXPECT_EQ(a.first.startLine, garment.strip().m_LineList[0]);
    EXPECT_EQ(b.first.endLine, garment.strip().m_LineList[0]);
    EXPECT_NEAR(b.first.endPosition, 1.f, 1e-5f);
    // The second pair takes the palette's next colour.
    EXPECT_EQ(b.second.m_Color, SeamColorPalette::Get(1));
    EXPECT_FALSE(editor.m_SewingPairs.HasMarkedSeamLine());

    // A further line along the end of the single line itself: its pair's piece of the single line
    // overlaps it. The line stays, marked, until the key that finishes the sewing: that key takes
    // it away, shares the single line out among the two others again and sews them.
    EXPECT_TRUE(clicks.Start(garment.strip(), 0, 0.9f));
    EXPECT_EQ(editor.m_SewingPairs.size(), 3u);
    EXPECT_TRUE(editor.m_SewingPairs.back()->second.isOverlapMarked);
    EXPECT_TRUE(clicks.End(0, 1.f, true));
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(editor.m_SewingPairs.size(), 3u);
    EXPECT_EQ(editor.m_FinishedLineCount, 4u);
    EXPECT_TRUE(editor.m_SewingPairs.back()->first.isOverlapMarked);
    EXPECT_TRUE(editor.m_SewingPairs.back()->second.isOverlapMarked);
    EXPECT_TRUE(editor.seamLinePairs.empty());

    EXPECT_TRUE(editor.KeyRelease(Qt::Key_Return));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(SewingEnded(editor));
    ASSERT_EQ(editor.seamLinePairs.size(), 2u);
    EXPECT_NEAR(editor.seamLinePairs[0]->first.GetLength(false), 320.f, 0.1f);
    EXPECT_NEAR(editor.seamLinePairs[1]->first.GetLength(false), 160.f, 0.1f);
    EXPECT_EQ(editor.seamLinePairs[0]->second.shape, &garment.square());
    EXPECT_EQ(editor.seamLinePairs[1]->second.shape, &garment.square());
    EXPECT_EQ(editor.undoStack.size(), 1u) << "both seams are one undo step";
}

// A further line within the line of another pair on the many side would sew that stretch twice:
// the pair is marked, it stays marked while further lines share the single side out again, and
// the key that finishes the sewing refuses it whole, Shift's release in the one-to-one mode as
// Return in the one-to-many mode.
TEST(PatternEditorSewing, OneToManyWithAnOverlapOnTheManySideIsRefusedByItsKey)
{
    struct Case
    {
        const char* name;
        int mode;
        int key;
        bool furtherLineAfter;
    };
    const Case cases[] = {
        {"Return in the one-to-many mode", EditMode::OneToNFreeSewing, Qt::Key_Return, false},
        {"Shift in the one-to-one mode", EditMode::FreeSewing, Qt::Key_Shift, false},
        {"with a fitting line after it", EditMode::OneToNFreeSewing, Qt::Key_Return, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternEditor editor;
        VeliraTest::RecordingMessageBoxService boxes;
        SewingGarment garment(editor);
        editor.SetEditMode(c.mode);
        SewingClicks clicks{editor, true};
        // The strip's bottom onto the square's bottom, then a quarter of the square's bottom again.
        ASSERT_TRUE(clicks.Line(garment.strip(), 0, 0.f, 0, 1.f, true));
        ASSERT_TRUE(clicks.Line(garment.square(), 0, 0.f, 0, 1.f, true));
        ASSERT_TRUE(clicks.Line(garment.square(), 0, 0.25f, 0, 0.5f, true));
        ASSERT_EQ(editor.m_SewingPairs.size(), 2u);
        EXPECT_TRUE(editor.m_SewingPairs.back()->IsValidPair(false, true)) << "the lengths alone would do";
        EXPECT_TRUE(editor.m_SewingPairs.back()->second.isOverlapMarked);
        if (c.furtherLineAfter) {
            ASSERT_TRUE(clicks.Line(garment.square(), 2, 0.f, 2, 0.5f, true));
            ASSERT_EQ(editor.m_SewingPairs.size(), 3u);
            EXPECT_FALSE(editor.m_SewingPairs.back()->second.isOverlapMarked);
            EXPECT_TRUE(editor.m_SewingPairs[1]->second.isOverlapMarked) << "the sharing out keeps the mark";
        }
        EXPECT_TRUE(boxes.shown.empty());

        EXPECT_TRUE(editor.KeyRelease(c.key));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, kSewingRefusal);
        EXPECT_TRUE(SewingEnded(editor));
        EXPECT_TRUE(editor.seamLinePairs.empty());
        EXPECT_TRUE(editor.undoStack.empty());
    }
}

TEST(PatternEditorSewing, RefusedFirstManyLineEndsTheSewingWithTheMessage)
{
    PatternEditor editor;
    VeliraTest::RecordingMessageBoxService boxes;
    SewingGarment garment(editor);
    SewingClicks clicks{editor, true};
    ASSERT_TRUE(clicks.Line(garment.strip(), 0, 0.25f, 0, 0.75f, true));
    // The many side's first line over the single line itself.
    ASSERT_TRUE(clicks.Start(garment.strip(), 2, 0.f));
    EXPECT_FALSE(clicks.End(0, 0.5f, true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, kSewingRefusal);
    EXPECT_TRUE(SewingEnded(editor));
}

TEST(PatternEditorSewing, SeamOverlappingAnExistingSeamIsNotAdded)
{
    PatternEditor editor;
    VeliraTest::RecordingMessageBoxService boxes;
    SewingGarment garment(editor);
    SewingClicks clicks{editor};
    ASSERT_TRUE(clicks.Line(garment.strip(), 1, 0.f, 1, 1.f, true));
    ASSERT_TRUE(clicks.Line(garment.square(), 3, 0.875f, 3, 1.f, true));
    ASSERT_EQ(editor.seamLinePairs.size(), 1u);
    // The strip's right side once more, now onto the square's right side.
    ASSERT_TRUE(clicks.Line(garment.strip(), 1, 0.f, 1, 1.f, true));
    EXPECT_TRUE(clicks.Line(garment.square(), 1, 0.f, 1, 0.125f, true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, "Overlapping sewing line.");
    EXPECT_EQ(editor.seamLinePairs.size(), 1u);
    EXPECT_EQ(editor.undoStack.size(), 1u);
    EXPECT_EQ(editor.m_SeamColourCounter, 1);
    EXPECT_TRUE(SewingEnded(editor));
    // Another stretch of the strip is free to be sewn there.
    ASSERT_TRUE(clicks.Line(garment.strip(), 3, 0.f, 3, 1.f, true));
    ASSERT_TRUE(clicks.Line(garment.square(), 1, 0.f, 1, 0.125f, true));
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(editor.seamLinePairs.size(), 2u);
    EXPECT_EQ(editor.m_SeamColourCounter, 2);
}

TEST(PatternEditorSewing, TypedLengthPutsTheEndAlongTheOutline)
{
    struct Case
    {
        const char* name;
        int line;
        float t;
        bool forward;
        float length;
        float expected; // length of the line afterwards
        int endLine;    // its end line
        float endLocal; // and the local position there
    };
    const Case cases[] = {
        {"along the bottom", 0, 0.f, true, 120.f, 120.f, 0, 0.25f},
        {"across the closing corner", 3, 0.5f, true, 64.f, 64.f, 0, 48.f / 480.f},
        {"backwards across the closing corner", 0, 0.f, false, 16.f, 16.f, 3, 0.5f},
        {"onto the next line", 0, 0.5f, true, 256.f, 256.f, 1, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternEditor editor;
        VeliraTest::RecordingMessageBoxService boxes;
        SewingGarment garment(editor);
        SewingClicks clicks{editor};
        ASSERT_TRUE(clicks.Start(garment.strip(), c.line, c.t));
        editor.GetLineBeingSewn()->isForward = c.forward;
        ASSERT_TRUE(editor.SetFreeSewingLength({5, 5}, c.length, false));
        EXPECT_TRUE(boxes.shown.empty());
        ASSERT_EQ(editor.m_SewingClicks.size(), 2u);
        EXPECT_EQ(editor.m_SewingClicks.back(), vec2(5, 5));
        EXPECT_EQ(editor.m_FinishedLineCount, 1u);
        const SeamLine& line = editor.m_SewingPairs.front()->first;
        EXPECT_NEAR(line.GetLength(false), c.expected, 1e-2f);
        EXPECT_EQ(line.endLine, garment.strip().m_LineList[c.endLine]);
        EXPECT_NEAR(line.endPosition, c.endLocal, 1e-4f);
    }
    // On a closed outline a typed length of the whole outline or more comes back to the start:
    // the line is empty and refused.
    PatternEditor editor;
    VeliraTest::RecordingMessageBoxService boxes;
    SewingGarment garment(editor);
    SewingClicks clicks{editor};
    ASSERT_TRUE(clicks.Start(garment.strip(), 0, 0.5f));
    EXPECT_FALSE(editor.SetFreeSewingLength({0, 0}, 5000.f, false));
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(SewingEnded(editor));
}

TEST(PatternEditorSewing, AddingIntoAGroupLeavesTheRecordToTheGroup)
{
    PatternEditor editor;
    VeliraTest::RecordingMessageBoxService boxes;
    SewingGarment garment(editor);
    auto* piece = new Pattern;
    PatternTest::BuildStraightOutline(*piece, {{0, 400}, {100, 400}, {100, 500}}, true);
    SeamLine a;
    a.Set(piece, vec3(1, 0, 0), piece->m_LineList[0], piece->m_LineList[0], 0.f, 1.f, true);
    SeamLine b;
    b.Set(&garment.square(), vec3(1, 0, 0), garment.square().m_LineList[2], garment.square().m_LineList[2], 0.f,
          100.f / 256.f, true);
    auto* seam = new SeamLinePair(a, b, 0);
    // The creator's references pass to the record.
    ++piece->referCount;
    ++seam->referCount;
    ClothItems added;
    added.patterns.push_back(piece);
    added.seamLinePairs.push_back(seam);
    Transformer& root = Library::GetEditorRoot();
    {
        UnReMultipleOperations group(&editor);
        editor.AddPatternsWithUndo(added, FabricLibrary(), TopStitchStylePropertyLibrary(), SymmetricPairList(), true,
                                   &group);
        EXPECT_TRUE(editor.undoStack.empty()) << "the outer command pushes the group";
        EXPECT_EQ(editor.patterns.size(), 3u);
        EXPECT_EQ(editor.patterns.back(), piece);
        EXPECT_EQ(piece->parent, &root);
        EXPECT_TRUE(piece->IsSelected());
        ASSERT_EQ(editor.seamLinePairs.size(), 1u);
        EXPECT_EQ(editor.seamLinePairs.front(), seam);
        EXPECT_EQ(group.GetSyncLevel(), 5);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            group.Undo(&editor);
            EXPECT_EQ(editor.patterns.size(), 2u);
            EXPECT_TRUE(editor.seamLinePairs.empty());
            EXPECT_EQ(std::count(root.children.begin(), root.children.end(), piece), 0);
            group.Redo(&editor);
            EXPECT_EQ(editor.patterns.size(), 3u);
            EXPECT_EQ(editor.seamLinePairs.size(), 1u);
            EXPECT_EQ(std::count(root.children.begin(), root.children.end(), piece), 1);
        }
    }
    // The editor's references stay when the done record goes.
    EXPECT_EQ(piece->referCount, 1u);
    EXPECT_EQ(seam->referCount, 1u);
    EXPECT_TRUE(boxes.shown.empty());
    // The test takes the two back from the editor and the library.
    editor.seamLinePairs.clear();
    editor.patterns.pop_back();
    std::vector<SeamLinePair*>& pairStore = Library::SeamLinePairs();
    pairStore.erase(std::remove(pairStore.begin(), pairStore.end(), seam), pairStore.end());
    std::vector<FabricShape2D*>& patternStore = Library::Patterns();
    patternStore.erase(std::remove(patternStore.begin(), patternStore.end(), piece), patternStore.end());
    --seam->referCount;
    --piece->referCount;
    delete seam;
    delete piece;
}
