// The records of the sewing definition: deleting pairs exchanges whole lists, the toggles reverse
// in place, moved lines go back and forth, and seam taping follows the record's direction.
#include "engine/core/MainFrameBase.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReDeleteSeamLinePair.h"
#include "engine/undo/UnReReverseSeamLine.h"
#include "engine/undo/UnReSeamTaping.h"
#include "engine/undo/UnReTranslateParametricLines.h"

#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace {

// An editor with a seam-line pair list and seam taping that it logs.
class SewingEditor : public Editor2D
{
public:
    bool IsPatternEditor() const override { return true; }
    SeamLinePairList* GetSeamLinePairs() override { return &pairs; }
    // Both taping calls go into one log, true for an addition and false for a removal, so a test
    // sees their order as well as their number.
    void AddSeamTaping(Shape2D* /*shape*/, Line* line) override { taping.push_back({line, true}); }
    void RemoveSeamTaping(Shape2D* /*shape*/, Line* line) override { taping.push_back({line, false}); }
    // The pairs put here stay the property of Sewing; an editor in these tests merely lists them,
    // and this is the list a deletion record exchanges.
    SeamLinePairList pairs;
    std::vector<std::pair<Line*, bool>> taping;
};

// Two squares a and b and three pairs between them.
struct Sewing
{
    Sewing()
    {
        BuildStraightOutline(a, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
        BuildStraightOutline(b, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}, true);
        for (auto& pair : owned) {
            pair = std::make_unique<SeamLinePair>();
            pair->first.shape = &a;
            pair->second.shape = &b;
            pair->first.startLine = a.m_LineList[0];
            pair->first.endLine = a.m_LineList[1];
            pair->first.startPosition = 0.25f;
            pair->first.endPosition = 0.5f;
            all.push_back(pair.get());
        }
    }
    // The shapes are declared before the pairs and so are destroyed after them; the pairs hold
    // plain pointers to a and b.
    Pattern a, b;
    std::unique_ptr<SeamLinePair> owned[3];
    SeamLinePairList all;
};

// A main window that notes the elements whose entry it is asked to bring up.
class EntryFrame : public MainFrameBase
{
public:
    // Repeated requests for the same element are kept, so the length of the list tells how often a
    // record asked.
    void RefreshElementEntry(Element* element) override { entries.push_back(element); }
    std::vector<Element*> entries;
};

// A sewing editor in that main window.
class FramedSewingEditor : public SewingEditor
{
public:
    MainFrameBase* GetMainFrame() const override { return &frame; }
    // Mutable because GetMainFrame is const and yet must hand out a pointer through which the
    // frame can be changed.
    mutable EntryFrame frame;
};

// Copying into a vector lets EXPECT_EQ compare which pairs are listed and in what order, by
// address.
std::vector<SeamLinePair*> Pointers(const SeamLinePairList& list)
{
    return std::vector<SeamLinePair*>(list.begin(), list.end());
}

} // namespace

TEST(SeamLineRecords, DeletingPairsExchangesTheWholeListAndKeepsThePairs)
{
    Sewing sewing;
    SewingEditor editor;
    // The deletion took pairs 0 and 2 out of the editor's list.
    editor.pairs.push_back(sewing.owned[1].get());
    // Taken before the record exists, as the baseline for the reference it adds and later gives
    // back.
    const quint32 counted = sewing.owned[0]->referCount;
    // The record is told the full former list, not which pairs went. That follows from the
    // editor's present list, so the deletion has to come first: {0, 1, 2} without {1} leaves 0 and
    // 2, in their old order.
    auto record = std::make_unique<UnReDeleteSeamLinePair>(&editor, sewing.all, SelectionList(), SelectionList());
    EXPECT_EQ(Pointers(record->m_RemovedPairs), (std::vector{sewing.owned[0].get(), sewing.owned[2].get()}));
    EXPECT_EQ(sewing.owned[0]->referCount, counted + 1) << "the record keeps the removed pairs from the purge";
    EXPECT_EQ(record->GetSyncLevel(), 5);

    // The second round shows that an exchange leaves the record able to be undone again: after
    // each redo it must hold the full list once more.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        record->Undo(&editor);
        EXPECT_EQ(Pointers(editor.pairs), Pointers(sewing.all));
        record->Redo(&editor);
        EXPECT_EQ(Pointers(editor.pairs), (std::vector{sewing.owned[1].get()}));
    }
    // The removed pairs join a and b, so both squares must be marked, not just the first side.
    record->MarkShapesModified();
    EXPECT_EQ(sewing.a.m_ModificationLevel, 5);
    EXPECT_EQ(sewing.b.m_ModificationLevel, 5);
    // Sewing still owns the pair after the record goes, which is why its count can be read in the
    // next line.
    record.reset();
    EXPECT_EQ(sewing.owned[0]->referCount, counted);
}

TEST(SeamLineRecords, TogglesReverseOnlyTheListedPairsAndAskForTheirLevels)
{
    Sewing sewing;
    SeamLinePairList changed;
    changed.push_back(sewing.owned[0].get());

    // Nothing is reversed beforehand, because reversing is its own inverse: undo simply turns the
    // pair round from whatever state it finds, and redo turns it back.
    UnReReverseSeamLine reverse(nullptr, changed);
    SeamLine& line = sewing.owned[0]->first;
    reverse.Undo(nullptr);
    EXPECT_EQ(line.startLine, sewing.a.m_LineList[1]);
    EXPECT_EQ(line.endLine, sewing.a.m_LineList[0]);
    EXPECT_EQ(line.startPosition, 0.5f);
    EXPECT_FALSE(line.isForward);
    reverse.Redo(nullptr);
    EXPECT_EQ(line.startLine, sewing.a.m_LineList[0]);
    EXPECT_EQ(line.endPosition, 0.5f);
    EXPECT_TRUE(line.isForward);
    EXPECT_EQ(sewing.owned[1]->first.startLine, sewing.a.m_LineList[0]) << "an unlisted pair is left alone";

    // The edit hid the seam line of pair 0 only (pair 1 was hidden already).
    sewing.owned[0]->show = false;
    sewing.owned[1]->show = false;
    // The record toggles the flag of the pairs it lists, so these must be exactly the ones the
    // edit changed. Listing pair 1 too would make undo show a seam line that was hidden before the
    // edit.
    UnReShowHideSeamLine seamLine(nullptr, changed);
    seamLine.Undo(nullptr);
    EXPECT_TRUE(sewing.owned[0]->show);
    EXPECT_FALSE(sewing.owned[1]->show);
    seamLine.Redo(nullptr);
    EXPECT_FALSE(sewing.owned[0]->show);

    UnReShowHideSeam seam(nullptr, changed);
    // Read rather than assumed, since a toggle needs no particular starting value.
    const bool hidden = sewing.owned[0]->hidden;
    seam.Undo(nullptr);
    EXPECT_NE(sewing.owned[0]->hidden, hidden);
    seam.Redo(nullptr);
    EXPECT_EQ(sewing.owned[0]->hidden, hidden);

    SeamLineList seamLines;
    // This record lists single seam lines instead of pairs, so one side of pair 2 can be turned on
    // its own.
    seamLines.push_back(&sewing.owned[2]->first);
    UnReReverseTopStitchStyleDirection direction(nullptr, seamLines);
    direction.Undo(nullptr);
    EXPECT_TRUE(sewing.owned[2]->first.m_StyleReversed);
    direction.Redo(nullptr);
    EXPECT_FALSE(sewing.owned[2]->first.m_StyleReversed);

    struct Case
    {
        const char* name;
        UnReFunction& record;
        int level;
    };
    const Case cases[] = {
        {"reverse", reverse, 5}, {"seam line", seamLine, 0}, {"seam", seam, 4}, {"direction", direction, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the 5 left by the reversing record would still be there when the next
        // case expects 0. Checking a is enough here, as each listed element lies on it or has a
        // side there.
        sewing.a.m_ModificationLevel = 0;
        EXPECT_EQ(c.record.GetSyncLevel(), c.level);
        EXPECT_EQ(c.record.MarkShapesModified(), c.level);
        EXPECT_EQ(sewing.a.m_ModificationLevel, c.level);
    }
}

// Reversing pairs and turning the stitch direction of seam lines bring up the first pair or seam
// line in the object browser and on the page when made, undone and redone: the edited element is
// what the page shows, also after the page moved on to something else.
TEST(SeamLineRecords, TheReversingRecordsBringUpTheirFirstEntry)
{
    Sewing sewing;
    SeamLinePairList pairs;
    // Pair 1 is listed ahead of pair 0, and below a second side ahead of a first, so the expected
    // element is the first in the record's list and not the first in the garment.
    pairs.push_back(sewing.owned[1].get());
    pairs.push_back(sewing.owned[0].get());
    SeamLineList seamLines;
    seamLines.push_back(&sewing.owned[2]->second);
    seamLines.push_back(&sewing.owned[0]->first);
    // Each record has an editor and frame of its own, because making a record already logs an
    // entry and a shared log would mix the two.
    FramedSewingEditor reversing;
    FramedSewingEditor turning;
    UnReReverseSeamLine reverse(&reversing, pairs);
    UnReReverseTopStitchStyleDirection direction(&turning, seamLines);
    const struct
    {
        const char* name;
        UnReFunction& record;
        FramedSewingEditor& editor;
        Element* first;
    } cases[] = {{"reverse", reverse, reversing, sewing.owned[1].get()},
                 {"direction", direction, turning, &sewing.owned[2]->second}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.editor.frame.entries, std::vector<Element*>{c.first}) << "when made";
        c.record.Undo(&c.editor);
        c.record.Redo(&c.editor);
        EXPECT_EQ(c.editor.frame.entries, (std::vector<Element*>{c.first, c.first, c.first})) << "undone, redone";
    }
}

TEST(SeamLineRecords, AMovedLineGoesBackAndForthAndOnlyASeamAsksForLevelFive)
{
    Sewing sewing;
    // A line of no pair: a topstitch on a, moved from line 0 to line 2.
    ParametricLine topstitch;
    topstitch.shape = &sewing.a;
    topstitch.startLine = sewing.a.m_LineList[0];
    topstitch.endLine = sewing.a.m_LineList[0];
    topstitch.startPosition = 0.1f;
    topstitch.endPosition = 0.2f;
    // The snapshot must be taken before the line is moved; it is what undo puts back.
    ParametricLineForUndo before(&topstitch);
    topstitch.startLine = topstitch.endLine = sewing.a.m_LineList[2];
    SeamLinePairList noPair;
    // The pair list runs alongside the snapshots, and a null entry stands for a line that belongs
    // to no pair. Such a move asks for level 4, while one with a pair asks for 5.
    noPair.push_back(nullptr);

    UnReTranslateParametricLines move(nullptr, noPair, {before});
    EXPECT_EQ(move.GetSyncLevel(), 4);
    move.Undo(nullptr);
    EXPECT_EQ(topstitch.startLine, sewing.a.m_LineList[0]);
    EXPECT_EQ(topstitch.shape, &sewing.a);
    move.Redo(nullptr);
    EXPECT_EQ(topstitch.endLine, sewing.a.m_LineList[2]);
    EXPECT_EQ(move.MarkShapesModified(), 4);
    EXPECT_EQ(sewing.a.m_ModificationLevel, 4);
    EXPECT_EQ(sewing.b.m_ModificationLevel, 0);

    SeamLinePairList seam;
    seam.push_back(sewing.owned[0].get());
    // No line is moved this time, as just the levels matter. The snapshot is of the side on a, yet
    // b must be marked too, which it can be through the pair.
    UnReTranslateParametricLines drag(nullptr, seam, {ParametricLineForUndo(&sewing.owned[0]->first)});
    EXPECT_EQ(drag.GetSyncLevel(), 5);
    EXPECT_EQ(drag.MarkShapesModified(), 5);
    EXPECT_EQ(sewing.b.m_ModificationLevel, 5);
}

TEST(SeamLineRecords, SeamTapingUndoesExactlyTheLinesTheEditChanged)
{
    Sewing sewing;
    SewingEditor editor;
    Line* l0 = sewing.a.m_LineList[0];
    Line* l1 = sewing.a.m_LineList[1];
    Line* l2 = sewing.b.m_LineList[2];
    // Each flag belongs to the line at the same index and tells whether the edit added taping
    // (true) or removed it (false). Undo makes the opposite call, so l0 and l1 lose their taping
    // and l2 gets it back.
    UnReSeamTaping taping(&editor, {{&sewing.a, l0}, {&sewing.a, l1}, {&sewing.b, l2}}, {true, true, false});
    taping.Undo(&editor);
    EXPECT_EQ(editor.taping, (std::vector<std::pair<Line*, bool>>{{l0, false}, {l1, false}, {l2, true}}));
    // Emptied so that the next comparison sees the calls of redo alone.
    editor.taping.clear();
    taping.Redo(&editor);
    EXPECT_EQ(editor.taping, (std::vector<std::pair<Line*, bool>>{{l0, true}, {l1, true}, {l2, false}}));
    EXPECT_EQ(taping.MarkShapesModified(), 5);
    EXPECT_EQ(sewing.b.m_ModificationLevel, 5);
}
