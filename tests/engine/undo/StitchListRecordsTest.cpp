// Topstitch lines and seam-line stitches added, deleted and slid: undo and redo exchange whole
// lists, and what an addition created is freed exactly once in whichever state its record goes.
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReStitchLists.h"

#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace stitch_list_test {

using Lines = std::vector<ThickParametricLine*>;
using Stitches = std::vector<SeamLineStitchPair*>;

// The copy holds plain pointers and owns nothing, so it can be kept across undo and redo and
// compared by address and order.
Lines LinesOf(const Shape2D& shape)
{
    return {shape.m_ThickLineList.begin(), shape.m_ThickLineList.end()};
}

Stitches StitchesOf(const SeamLinePair& pair)
{
    return {pair.stitches.begin(), pair.stitches.end()};
}

// Two squares sewn along one seam; the first square has two topstitch lines it owns.
struct StitchedSquares
{
    StitchedSquares()
    {
        BuildStraightOutline(a, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
        BuildStraightOutline(b, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}, true);
        seam = std::make_unique<SeamLinePair>();
        seam->first.shape = &a;
        seam->second.shape = &b;
        seam->first.startLine = seam->first.endLine = a.m_LineList[0];
        seam->second.startLine = seam->second.endLine = b.m_LineList[2];
        seam->first.endPosition = seam->second.endPosition = 1.f;
        // Each line goes into two lists: the owned list is the one that frees it, the other says
        // which lines the shape has at present. An edit can therefore take a line off the shape
        // without destroying it.
        for (int i = 0; i < 2; ++i) {
            auto* line = new ThickParametricLine(ThickParametricLine::NoStyle{});
            a.m_OwnedThickLineList.push_back(line);
            a.m_ThickLineList.push_back(line);
        }
    }
    // The seam goes first: its stitch pairs refer to the shapes.
    ~StitchedSquares() { seam.reset(); }

    Pattern a, b;
    std::unique_ptr<SeamLinePair> seam;
    Editor2D editor;
};

} // namespace stitch_list_test

using namespace stitch_list_test;

TEST(StitchListRecords, AddedTopstitchLinesAreFreedOnceInEveryState)
{
    // Steps before the stack goes: done, undone, redone, undone again.
    for (int steps = 0; steps <= 3; ++steps) {
        // An odd number of steps leaves the addition undone and an even number leaves it in
        // effect, so the four passes cover both states, each reached in two ways.
        SCOPED_TRACE(steps);
        StitchedSquares garment;
        const Lines before = LinesOf(garment.a);
        // Copied before the new line is pushed, since the record needs the list as it was before
        // the edit.
        ThickParametricLineList listBefore = garment.a.m_ThickLineList;
        auto* added = new ThickParametricLine(ThickParametricLine::NoStyle{});
        // The line is listed but not put into the owned list. Until the record goes, it is the
        // record that answers for freeing it.
        garment.a.m_ThickLineList.push_back(added);
        ThickParametricLineList addedList;
        addedList.push_back(added);
        Shape2DList shapes;
        shapes.push_back(&garment.a);
        // The vectors run alongside the shapes: entry 0 holds the former list and the added lines
        // of shape 0.
        garment.editor.PushBackUndoStack(std::make_unique<UnReAddOuterLineDecorStitch>(
            &garment.editor, shapes, std::vector<ThickParametricLineList>{listBefore},
            std::vector<ThickParametricLineList>{addedList}, SelectionList{}, SelectionList{}));
        Lines after = before;
        after.push_back(added);
        for (int step = 1; step <= steps; ++step) {
            if (step % 2 == 1)
                garment.editor.Undo();
            else
                garment.editor.Redo();
            EXPECT_EQ(LinesOf(garment.a), step % 2 == 1 ? before : after);
            // The exchange must leave the shape's list non-owning. If it became owning, the two
            // original lines would be freed through it and again through the owned list.
            EXPECT_FALSE(garment.a.m_ThickLineList.owning);
        }
        // Clearing the stack destroys the record in its present state, which decides who gets the
        // added line: the shape after 0 or 2 steps, nobody after 1 or 3.
        garment.editor.undoStack.clear();
        // Done: the shape keeps listing the line and now owns it; undone: it went with the record.
        EXPECT_EQ(LinesOf(garment.a), steps % 2 == 0 ? after : before);
    }
}

TEST(StitchListRecords, DeletedTopstitchLinesComeBackInTheirOrder)
{
    StitchedSquares garment;
    const Lines before = LinesOf(garment.a);
    ThickParametricLineList listBefore = garment.a.m_ThickLineList;
    // The first line is taken out, not the last, so that putting it back at the end would give the
    // wrong order and fail the comparison after undo.
    garment.a.m_ThickLineList.Remove(before[0]);
    Shape2DList shapes;
    shapes.push_back(&garment.a);
    auto record = std::make_unique<UnReDeleteDecorStitch>(
        &garment.editor, shapes, std::vector<ThickParametricLineList>{listBefore}, SelectionList{}, SelectionList{});
    EXPECT_EQ(record->GetSyncLevel(), 4);
    QByteArray printed;
    // Printed while the pointer still holds the record; it is moved onto the stack below.
    record->Print(printed);
    EXPECT_EQ(printed, QByteArray("O ") + typeid(UnReDeleteDecorStitch).name() + "\n");
    garment.editor.PushBackUndoStack(std::move(record));
    garment.editor.Undo();
    EXPECT_EQ(LinesOf(garment.a), before);
    garment.editor.Redo();
    EXPECT_EQ(LinesOf(garment.a), Lines{before[1]});
    // Redone, then dropped: the line is not destroyed (the shape still owns it).
    garment.editor.undoStack.clear();
    // Both original lines are still owned, including the one the shape no longer lists.
    EXPECT_EQ(garment.a.m_OwnedThickLineList.size(), 2u);
}

TEST(StitchListRecords, AddedSeamLineStitchesAreFreedOnceInEveryState)
{
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(steps);
        StitchedSquares garment;
        // The seam starts without stitches, so the undone state expected below is an empty list.
        SeamLineStitchPairList listBefore = garment.seam->stitches;
        auto* stitch = new SeamLineStitchPair();
        // As with the topstitch line, the stitch is listed on the seam but left out of its owned
        // list, so its fate rests with the record.
        garment.seam->stitches.push_back(stitch);
        SeamLineStitchPairList addedList;
        addedList.push_back(stitch);
        garment.editor.PushBackUndoStack(std::make_unique<UnReAddSeamLineStitch>(
            &garment.editor, std::vector<SeamLinePair*>{garment.seam.get()},
            std::vector<SeamLineStitchPairList>{listBefore}, std::vector<SeamLineStitchPairList>{addedList},
            SelectionList{}, SelectionList{}));
        for (int step = 1; step <= steps; ++step) {
            if (step % 2 == 1)
                garment.editor.Undo();
            else
                garment.editor.Redo();
            EXPECT_EQ(StitchesOf(*garment.seam), step % 2 == 1 ? Stitches{} : Stitches{stitch});
        }
        garment.editor.undoStack.clear();
        // After an odd number of steps the stitch is gone with its record and must not be touched.
        // The expected list then leaves the pointer out, and the other branch merely compares
        // addresses.
        EXPECT_EQ(StitchesOf(*garment.seam), steps % 2 == 0 ? Stitches{stitch} : Stitches{});
    }
}

TEST(StitchListRecords, ANewEditDropsTheUndoneAdditionWithItsStitch)
{
    StitchedSquares garment;
    auto* stitch = new SeamLineStitchPair();
    garment.seam->stitches.push_back(stitch);
    SeamLineStitchPairList addedList;
    addedList.push_back(stitch);
    garment.editor.PushBackUndoStack(std::make_unique<UnReAddSeamLineStitch>(
        &garment.editor, std::vector<SeamLinePair*>{garment.seam.get()},
        std::vector<SeamLineStitchPairList>{SeamLineStitchPairList{}}, std::vector<SeamLineStitchPairList>{addedList},
        SelectionList{}, SelectionList{}));
    // The undone record stays on the stack, ready for redo, until another edit is pushed.
    garment.editor.Undo();
    // Deleting the (now empty) stitch list records another edit: the undone addition goes.
    SeamLineStitchPairList empty;
    garment.editor.PushBackUndoStack(std::make_unique<UnReDeleteSeamLineStitch>(
        &garment.editor, std::vector<SeamLinePair*>{garment.seam.get()}, std::vector<SeamLineStitchPairList>{empty},
        SelectionList{}, SelectionList{}));
    // One record is left, the new deletion; two would mean that the undone addition could still be
    // reached.
    ASSERT_EQ(garment.editor.undoStack.size(), 1u);
    EXPECT_TRUE(garment.seam->stitches.empty());
    // Ownership passes to the seam when a record goes with its addition in effect. This one went
    // undone, so the owned list must have stayed empty too.
    EXPECT_TRUE(garment.seam->ownedStitches.empty());
}

TEST(StitchListRecords, ASlidStitchGoesBackAndForthBetweenItsRanges)
{
    StitchedSquares garment;
    auto* stitch = new SeamLineStitchPair();
    // The seam owns this stitch from the start; sliding changes its range and not who frees it.
    garment.seam->ownedStitches.push_back(stitch);
    garment.seam->stitches.push_back(stitch);
    stitch->SetRange(garment.seam.get(), 0.6f, 0.9f, false);
    // The stitch already has its new range, 0.6 to 0.9, and the record is given the former one,
    // deliberately with the larger fraction first.
    UnReTranslateSeamLineStitch record(&garment.editor, garment.seam.get(), stitch, 0.7f, 0.2f);
    record.Undo(&garment.editor);
    EXPECT_FLOAT_EQ(stitch->startFraction, 0.2f) << "the smaller fraction is the start";
    EXPECT_FLOAT_EQ(stitch->endFraction, 0.7f);
    // The values 0.6 and 0.9 were never passed to the record, so it must have taken them from the
    // stitch before undo overwrote them.
    record.Redo(&garment.editor);
    EXPECT_FLOAT_EQ(stitch->startFraction, 0.6f);
    EXPECT_FLOAT_EQ(stitch->endFraction, 0.9f);
    record.Undo(&garment.editor);
    EXPECT_FLOAT_EQ(stitch->startFraction, 0.2f);
    garment.a.m_ModificationLevel = 0;
    // A stitch lies on the seam between both squares, so a and b are each marked, at level 4 and
    // not the 5 that changed pairs ask for.
    EXPECT_EQ(record.MarkShapesModified(), 4);
    EXPECT_EQ(garment.a.m_ModificationLevel, 4);
    EXPECT_EQ(garment.b.m_ModificationLevel, 4);
}
