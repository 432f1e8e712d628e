// Seams added to the garment with undo are aligned by the seam rebuild: both sides meet point for
// point, a seam that would sew a stretch onto itself stays unsewn, and the pieces that a cut at a
// new point makes leave both sides of their seam.
#include "engine/core/FabricLibrary.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/SegmentSet.h"
#include "engine/pattern/line/UBPOnSegment.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/seam/SeamLinePair.h"

#include "../pattern/PatternTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace Velira;

namespace pattern_editor_aligned_sewing_test {

// A 480 x 32 strip (lines 0 bottom, 1 right, 2 top, 3 left) and a 256 square to its right (line 3
// runs down its left side), both with outlines of 1024 mm; the square may carry an internal line
// through the given points.
struct AlignedGarment
{
    explicit AlignedGarment(PatternEditor& editor, const std::vector<vec2>& line = {}) : editor(editor)
    {
        Add({{0, 0}, {480, 0}, {480, 32}, {0, 32}});
        Add({{600, 0}, {856, 0}, {856, 256}, {600, 256}});
        if (!line.empty()) {
            PatternTest::BuildStraightOutline(onBottom, line, false);
            square().InternalShapes.push_back(&onBottom);
            square().AddChild(&onBottom);
        }
    }
    AlignedGarment(const AlignedGarment&) = delete;
    AlignedGarment& operator=(const AlignedGarment&) = delete;
    ~AlignedGarment()
    {
        editor.RemoveGarmentUndoRecords();
        Library::RemoveClothController(Library::GetClothController());
        editor.ClearSegmentSets(editor.patterns);
        editor.patterns.clear();
        editor.seamLinePairs.clear();
        square().InternalShapes.clear();
        onBottom.DetachFromParent();
        for (auto& piece : pieces)
            --piece->referCount;
    }
    void Add(const std::vector<vec2>& corners)
    {
        auto piece = std::make_unique<Pattern>();
        PatternTest::BuildStraightOutline(*piece, corners, true);
        piece->SetMeshResolution(20.f);
        piece->SetFabric(&fabric);
        ++piece->referCount;
        editor.patterns.push_back(piece.get());
        pieces.push_back(std::move(piece));
    }
    Pattern& strip() { return *pieces[0]; }
    Pattern& square() { return *pieces[1]; }
    Pattern& piece(int k) { return *pieces[std::size_t(k)]; }

    PatternEditor& editor;
    Fabric fabric;
    Shape2D onBottom;
    std::vector<std::unique_ptr<Pattern>> pieces;
};

// One side of a seam: on piece from local position from of line a to to of line b.
struct Side
{
    int piece;
    int a;
    float from;
    int b;
    float to;
    bool forward;
};

// A new seam between the two sides, held by the library once it is added.
SeamLinePair* NewSeam(AlignedGarment& garment, const Side& one, const Side& two)
{
    SeamLine lines[2];
    const Side* sides[2] = {&one, &two};
    for (int k = 0; k < 2; ++k) {
        Pattern& p = garment.piece(sides[k]->piece);
        lines[k].Set(&p, vec3(1, 0, 0), p.m_LineList[std::size_t(sides[k]->a)], p.m_LineList[std::size_t(sides[k]->b)],
                     sides[k]->from, sides[k]->to, sides[k]->forward);
    }
    return new SeamLinePair(lines[0], lines[1], 0);
}

// Both sides cover as many segments, the k-th of each in one set, and meet point for point.
void ExpectSewn(const SeamLinePair& pair)
{
    EXPECT_FALSE(pair.rejected);
    ASSERT_FALSE(pair.first.segments.empty());
    ASSERT_EQ(pair.first.segments.size(), pair.second.segments.size());
    for (std::size_t k = 0; k < pair.first.segments.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(pair.first.segments[k]->set, nullptr);
        EXPECT_EQ(pair.first.segments[k]->set, pair.second.segments[k]->set);
    }
    EXPECT_GE(pair.first.meshPointIndexes.size(), 2u);
    EXPECT_EQ(pair.first.meshPointIndexes.size(), pair.second.meshPointIndexes.size());
}

// Every piece of the internal line is sewn to a piece of its pattern's outline with the same ends.
void ExpectOnTheOutline(const Shape2D& line, const Pattern& pattern)
{
    ASSERT_FALSE(line.m_SegmentList.empty());
    for (const Segment* inner : line.m_SegmentList) {
        const Segment* outer = nullptr;
        for (const Segment* segment : pattern.m_SegmentList) {
            if (segment->set == inner->set)
                outer = segment;
        }
        ASSERT_NE(outer, nullptr);
        EXPECT_EQ(inner->points.front()->GetRoot(), outer->points.front()->GetRoot());
        EXPECT_EQ(inner->points.back()->GetRoot(), outer->points.back()->GetRoot());
    }
}

} // namespace pattern_editor_aligned_sewing_test

using namespace pattern_editor_aligned_sewing_test;

TEST(PatternEditorAlignedSewing, SeamsAddedWithUndoMeetPointForPoint)
{
    constexpr float kCorner = 256.f / 480.f; // where the square turns, along the strip's bottom
    struct Case
    {
        const char* name;
        std::vector<std::pair<Side, Side>> seams;
        // The square's internal line, if any; on its bottom edge it is sewn to the outline.
        std::vector<vec2> line;
        bool lineOnTheBottom;
        // A point where the strip's side must be cut to meet the end of that line.
        std::optional<vec2> stripCut;
    };
    const Case cases[] = {
        // The strip's right side onto the top 32 mm of the square's left side, both upwards.
        {"one to one", {{{0, 1, 0.f, 1, 1.f, true}, {1, 3, 1.f, 3, 0.875f, false}}}, {}, false, {}},
        // The strip's bottom onto the square's bottom and then up its right side.
        {"one to many",
         {{{0, 0, 0.f, 0, kCorner, true}, {1, 0, 0.f, 0, 1.f, true}},
          {{0, 0, kCorner, 0, 1.f, true}, {1, 1, 0.f, 1, 0.875f, true}}},
         {},
         false,
         {}},
        // The same seam beside an internal line lying on the square's bottom, which the rebuild
        // sews to the outline through the points where the two lines meet.
        {"beside a line on the outline",
         {{{0, 1, 0.f, 1, 1.f, true}, {1, 3, 1.f, 3, 0.875f, false}}},
         {{650, 0}, {750, 0}},
         true,
         {}},
        // The same seam with an internal line ending in the square's edge 12 mm up: the strip's
        // side is cut 12 mm up to meet it.
        {"over the end of an internal line",
         {{{0, 1, 0.f, 1, 1.f, true}, {1, 3, 1.f, 3, 0.875f, false}}},
         {{600, 12}, {700, 100}},
         false,
         vec2(480, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternEditor editor;
        VeliraTest::RecordingMessageBoxService boxes;
        AlignedGarment garment(editor, c.line);
        std::vector<SeamLinePair*> seams;
        // The strip's side has a mesh point where the internal line ends on the other side.
        const auto expectStripCut = [&] {
            if (!c.stripCut)
                return;
            const SeamLinePair& seam = *seams.front();
            ASSERT_EQ(seam.first.segments.size(), 2u);
            const auto& strip = seam.first.meshPointIndexes;
            const auto& square = seam.second.meshPointIndexes;
            std::size_t k = 0;
            while (k < strip.size() && Length(garment.strip().positions[std::size_t(strip[k])] - *c.stripCut) > 0.01f)
                ++k;
            ASSERT_LT(k, strip.size());
            EXPECT_LT(Length(garment.square().positions[std::size_t(square[k])] - vec2(600, 12)), 0.01f);
        };
        for (const auto& [one, two] : c.seams)
            seams.push_back(NewSeam(garment, one, two));
        ASSERT_TRUE(editor.AddSeamLinePairsWithUndo(seams));
        ASSERT_EQ(editor.undoStack.size(), 1u);
        for (const SeamLinePair* seam : seams)
            ExpectSewn(*seam);
        if (c.lineOnTheBottom)
            ExpectOnTheOutline(garment.onBottom, garment.square());
        expectStripCut();

        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            editor.Undo();
            EXPECT_TRUE(editor.seamLinePairs.empty());
            editor.Redo();
            ASSERT_EQ(editor.seamLinePairs.size(), seams.size());
            ASSERT_TRUE(editor.RebuildSeamLinePairs(true, editor.patterns, editor.seamLinePairs));
            for (const SeamLinePair* seam : seams)
                ExpectSewn(*seam);
            if (c.lineOnTheBottom)
                ExpectOnTheOutline(garment.onBottom, garment.square());
            expectStripCut();
        }
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// A second seam over the very stretches of the first, the other way round, reaches the garment
// without the sewing check (as a read garment does): a rebuild of the changed pieces leaves it
// unsewn and sews the first, a whole rebuild refuses the garment by the seam's name; once it is
// moved elsewhere it is sewn again.
TEST(PatternEditorAlignedSewing, SeamSewingAStretchOntoItselfIsRefusedUntilMoved)
{
    PatternEditor editor;
    VeliraTest::RecordingMessageBoxService boxes;
    AlignedGarment garment(editor);
    const Side stripRight{0, 1, 0.f, 1, 1.f, true};
    const Side squareLeftTop{1, 3, 1.f, 3, 0.875f, false};
    SeamLinePair* first = NewSeam(garment, stripRight, squareLeftTop);
    ASSERT_TRUE(editor.AddSeamLinePairsWithUndo({first}));
    SeamLinePair* again = NewSeam(garment, squareLeftTop, stripRight);
    ClothItems added;
    added.seamLinePairs.push_back(again);
    editor.AddPatternsWithUndo(added, FabricLibrary(), TopStitchStylePropertyLibrary(), SymmetricPairList(), false,
                               nullptr);
    ASSERT_EQ(editor.undoStack.size(), 2u);
    ExpectSewn(*first);
    EXPECT_TRUE(again->rejected);
    EXPECT_TRUE(again->first.segments.empty());
    EXPECT_TRUE(again->first.meshPointIndexes.empty());
    EXPECT_TRUE(again->second.meshPointIndexes.empty());

    editor.Undo();
    ASSERT_EQ(editor.seamLinePairs.size(), 1u);
    ASSERT_TRUE(editor.RebuildSeamLinePairs(true, editor.patterns, editor.seamLinePairs));
    ExpectSewn(*first);
    editor.Redo();
    ASSERT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(editor.RebuildSeamLinePairs(true, editor.patterns, editor.seamLinePairs));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front().request.text,
              QString("Overlapping sewing line. Seam Name: SeamLinePair_%1 ").arg(again->id));
    boxes.shown.clear();

    // The strip's top onto the top 32 mm of the square's right side.
    const Side stripTop{0, 2, 1.f, 2, 0.f, false};
    const Side squareRightTop{1, 1, 0.875f, 1, 1.f, true};
    for (auto [line, side] : {std::pair{&again->first, &stripTop}, std::pair{&again->second, &squareRightTop}}) {
        Pattern& p = garment.piece(side->piece);
        line->Set(&p, vec3(1, 0, 0), p.m_LineList[std::size_t(side->a)], p.m_LineList[std::size_t(side->b)], side->from,
                  side->to, side->forward);
    }
    ASSERT_TRUE(editor.RebuildSeamLinePairs(true, editor.patterns, editor.seamLinePairs));
    ExpectSewn(*first);
    ExpectSewn(*again);
    EXPECT_TRUE(boxes.shown.empty());
}

// The square's side of a seam has a boundary at a point the rebuild inserted (and shared) 8 mm up:
// aligning over the merged points cuts the strip's side there at a new point, and the pieces that
// cut made leave the seam lines, from both sides at once or, line by line, only on changed
// patterns.
TEST(PatternEditorAlignedSewing, SideCutAtANewPointLosesThePieceItMade)
{
    for (const bool bothLines : {true, false}) {
        SCOPED_TRACE(bothLines);
        PatternEditor editor;
        VeliraTest::RecordingMessageBoxService boxes;
        AlignedGarment garment(editor);
        SeamLinePair* seam = NewSeam(garment, {0, 1, 0.f, 1, 1.f, true}, {1, 3, 1.f, 3, 0.875f, false});
        std::unique_ptr<SeamLinePair> owned(seam);
        editor.seamLinePairs.push_back(seam);

        // Segments, sets and boundary points as the rebuild makes them; 32 mm at 20 mm spacing
        // gives each side one point half way.
        SeamLinePairList collected;
        editor.SegmentOutlines(editor.patterns, editor.seamLinePairs, collected);
        ASSERT_TRUE(collected.empty());
        editor.PrepareSegmentSubdivisions(editor.patterns);
        for (Pattern* piece : editor.patterns)
            piece->RebuildBoundaryPoints();
        seam->first.UpdateSegments(false);
        seam->second.UpdateSegments(false);
        ASSERT_EQ(seam->second.segments.size(), 1u);
        UBPOnSegmentList& side = seam->second.segments.front()->points;
        ASSERT_EQ(side.size(), 3u);
        // The square's left side runs down: its points are at 32, 16 and 0 mm up.
        UBP* shared = garment.square().boundaryPoints.AddPoint(vec2(600.f, 8.f), &garment.square());
        shared->isShared = true;
        side.insert(side.begin() + 2, new UBPOnSegment(shared, true));
        garment.square().SplitSegmentsAtSharedPoints(true);
        seam->first.UpdateSegments(false);
        seam->second.UpdateSegments(false);
        editor.ReanchorSeamLines(true, editor.patterns, editor.seamLinePairs, false);
        ASSERT_EQ(seam->first.segments.size(), 1u);
        ASSERT_EQ(seam->second.segments.size(), 2u);
        editor.CreateSegmentSets(editor.patterns);

        ASSERT_TRUE(editor.AlignSeamLinePairs(editor.patterns, editor.seamLinePairs, editor.seamLinePairs,
                                              SeamLinePairList(), false, true));
        EXPECT_FALSE(seam->rejected);
        ASSERT_EQ(seam->first.segments.size(), 2u);
        ASSERT_EQ(seam->second.segments.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k)
            EXPECT_EQ(seam->first.segments[k]->set, seam->second.segments[k]->set) << k;
        // The strip is cut 8 mm up at a point of its own, which both of its pieces end at; the
        // upper piece is the new one.
        const Segment& lower = *seam->first.segments[0];
        const Segment& upper = *seam->first.segments[1];
        UBP* cut = lower.points.back()->GetRoot();
        EXPECT_EQ(cut, upper.points.front()->GetRoot());
        EXPECT_EQ(cut->shape, &garment.strip());
        EXPECT_NEAR(cut->position.x, 480.f, 1e-3f);
        EXPECT_NEAR(cut->position.y, 8.f, 0.01f);
        EXPECT_TRUE(lower.points.back()->isInserted);
        EXPECT_FALSE(lower.isSplit);
        EXPECT_TRUE(upper.isSplit);
        Segment* squareUpper = seam->second.segments[1];

        // Only the strip's line carries the mark: line by line the square keeps both pieces.
        garment.strip().m_ModificationLevel = 5;
        garment.square().m_ModificationLevel = bothLines ? 0 : 5;
        PatternEditor::DropSplitSegments(bothLines, editor.seamLinePairs);
        EXPECT_EQ(seam->first.segments, (std::vector<Segment*>{const_cast<Segment*>(&lower)}));
        if (bothLines)
            EXPECT_EQ(seam->second.segments.size(), 1u);
        else
            EXPECT_EQ(seam->second.segments.back(), squareUpper);
        EXPECT_TRUE(boxes.shown.empty());
        editor.seamLinePairs.clear();
    }
}

// Line by line, a line on a pattern that the edit did not change keeps its marked pieces.
TEST(PatternEditorAlignedSewing, MarkedPiecesOfUnchangedPatternsStay)
{
    Segment kept(0.f, 0.5f, nullptr, true, nullptr, nullptr);
    Segment marked(0.5f, 1.f, nullptr, true, nullptr, nullptr);
    marked.isSplit = true;
    Pattern changed;
    Pattern unchanged;
    PatternTest::BuildStraightOutline(changed, {{0, 0}, {10, 0}, {10, 10}}, true);
    PatternTest::BuildStraightOutline(unchanged, {{0, 0}, {10, 0}, {10, 10}}, true);
    changed.m_ModificationLevel = 5;
    unchanged.m_ModificationLevel = 4;
    SeamLinePair pair;
    pair.first.shape = &changed;
    pair.second.shape = &unchanged;
    pair.first.segments = {&kept, &marked};
    pair.second.segments = {&kept, &marked};
    SeamLinePairList pairs;
    pairs.push_back(&pair);
    PatternEditor::DropSplitSegments(false, pairs);
    EXPECT_EQ(pair.first.segments, (std::vector<Segment*>{&kept}));
    EXPECT_EQ(pair.second.segments, (std::vector<Segment*>{&kept, &marked}));
    pair.first.segments.clear();
    pair.second.segments.clear();
}

// A new seam with one side inside the first side of an existing seam widens that side by its other
// side: sewing the strip's upper half onto the square's lower half, under a seam of the whole
// strip side onto the whole square side, ties the square to itself. The existing seam is reported
// by name or, without the message, marked; a new seam beside it changes nothing.
TEST(PatternEditorAlignedSewing, NewSeamInsideAnExistingOneIsTestedAgainstItsOtherSide)
{
    const Side stripRight{0, 1, 0.f, 1, 1.f, true};
    const Side squareLeftTop{1, 3, 1.f, 3, 0.875f, false};
    struct Case
    {
        const char* name;
        Side one;
        Side two;
        bool overlaps;
    };
    const Case cases[] = {
        {"inside", {1, 3, 1.f, 3, 0.9375f, false}, {0, 1, 0.5f, 1, 1.f, true}, true},
        {"beside", {1, 1, 0.f, 1, 0.0625f, true}, {0, 1, 0.5f, 1, 1.f, true}, false},
    };
    for (const Case& c : cases) {
        for (const bool showMessage : {false, true}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(showMessage);
            PatternEditor editor;
            VeliraTest::RecordingMessageBoxService boxes;
            AlignedGarment garment(editor);
            std::unique_ptr<SeamLinePair> existing(NewSeam(garment, stripRight, squareLeftTop));
            std::unique_ptr<SeamLinePair> added(NewSeam(garment, c.one, c.two));
            SeamLinePairList all;
            all.push_back(existing.get());
            all.push_back(added.get());
            SeamLinePairList before;
            before.push_back(existing.get());
            SeamLinePairList now;
            now.push_back(added.get());
            SeamLinePairList collected;
            editor.SegmentOutlines(editor.patterns, all, collected);
            ASSERT_TRUE(collected.empty());

            const bool result = editor.AlignSeamLinePairs(editor.patterns, all, before, now, showMessage, false);
            const bool reported = c.overlaps && showMessage;
            EXPECT_EQ(result, !reported);
            EXPECT_EQ(existing->rejected, c.overlaps && !showMessage);
            EXPECT_FALSE(added->rejected);
            if (reported) {
                ASSERT_EQ(boxes.shown.size(), 1u);
                EXPECT_EQ(boxes.shown[0].request.text,
                          QString("Overlapping sewing line. Seam Name: SeamLinePair_%1 ").arg(existing->id));
            } else {
                EXPECT_TRUE(boxes.shown.empty());
            }
        }
    }
}

// A seam added beside a seam already sewn: after the trial that checks the new seam, the rebuild
// that follows makes only the changed pieces again and still sews the older seam point for point;
// and so on across undo and redo.
TEST(PatternEditorAlignedSewing, TrialOfANewSeamLeavesTheSewnSeamsAsTheyWere)
{
    PatternEditor editor;
    VeliraTest::RecordingMessageBoxService boxes;
    AlignedGarment garment(editor);
    garment.Add({{1000, 0}, {1100, 0}, {1100, 100}, {1000, 100}});
    // 64 mm of the strip's bottom onto 32 mm of the square's left side: the shorter side takes
    // the longer one's points.
    SeamLinePair* older = NewSeam(garment, {0, 0, 0.f, 0, 64.f / 480.f, true}, {1, 3, 1.f, 3, 0.875f, false});
    ASSERT_TRUE(editor.AddSeamLinePairsWithUndo({older}));
    ExpectSewn(*older);
    const std::size_t points = older->first.meshPointIndexes.size();
    // The square's right side onto the third piece's left side.
    SeamLinePair* newer = NewSeam(garment, {1, 1, 0.f, 1, 1.f, true}, {2, 3, 1.f, 3, 0.f, false});
    ASSERT_TRUE(editor.AddSeamLinePairsWithUndo({newer}));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The rebuild made the square's and the third piece's sets only.
        EXPECT_EQ(older->first.meshPointIndexes.size(), points);
        EXPECT_EQ(older->second.meshPointIndexes.size(), points);
        ExpectSewn(*newer);
        editor.Undo();
        editor.Redo();
        ASSERT_TRUE(editor.SynchronizeWith3D(false));
    }
    EXPECT_TRUE(boxes.shown.empty());
}
