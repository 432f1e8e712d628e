/*
 * Checks ParametricLine on a small square outline: how its ends are placed, normalised, moved,
 * picked, snapped and copied, and how a line is written and read back. Positions come in two
 * scales: a local one from 0 to 1 on a single line, and an outline one from 0 to 1 round the whole
 * piece. Most tests build a SquarePiece, place a line on it through Place or Set, and compare the
 * resulting line pointers, positions or lengths. A placed line points into the piece's pattern, so
 * the piece has to outlive it. The record tests also hang the pieces under a root node, because a
 * stored line finds its shape by a path of child indexes from that root.
 */
#include "engine/pattern/line/ParametricLine.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Transformer2D.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;
using PatternTest::BuildStraightOutline;
using PatternTest::BytesOf;
using PatternTest::StreamOf;

namespace ParametricLineTestDetail {

// A pattern whose outline is the 10 x 10 square (four lines of a quarter each, 40 mm), closed or
// open (then three lines, 30 mm).
struct SquarePiece
{
    explicit SquarePiece(bool closed = true)
    {
        BuildStraightOutline(pattern, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, closed);
    }
    Line* LineAt(std::size_t i) const { return pattern.m_LineList[i]; }
    // Places a forward or backward line between two outline positions.
    void Place(ParametricLine& line, float from, float to, bool forward)
    {
        float a = 0.f;
        float b = 0.f;
        Line* start = pattern.m_LineList.FindLineAt(from, a);
        Line* end = pattern.m_LineList.FindLineAt(to, b);
        line.Set(&pattern, start, end, a, b, forward);
    }

    // Lines placed on the piece keep pointers to this pattern and to its outline lines, so a
    // SquarePiece is declared ahead of the lines that use it.
    Pattern pattern;
};

} // namespace ParametricLineTestDetail

using ParametricLineTestDetail::SquarePiece;

TEST(ParametricLineSpan, SpanLengthAndPositionsAlongTheLine)
{
    SquarePiece piece;
    ParametricLine line;
    piece.Place(line, 0.8f, 0.2f, true); // across the 0/1 point
    EXPECT_TRUE(line.IsValid(false));
    EXPECT_FALSE(line.IsFullLoop(false));
    // Forward from 0.8 to 0.2 runs over the 0/1 point: 0.2 up to 1 and 0.2 beyond it make 0.4,
    // which is 16 of the 40 mm.
    EXPECT_NEAR(line.GetSpan(false), 0.4f, 1e-6f);
    EXPECT_NEAR(line.GetLength(false), 16.f, 1e-4f);
    // Halfway is 0.8 + 0.5 * 0.4 = 1, which stays 1; three quarters gives 1.1, which wraps to 0.1.
    // Parameters very close to 0 or 1 return exactly the position of that end, not an interpolated
    // value.
    EXPECT_FLOAT_EQ(line.ToOutlineParameter(0.5f, false), 1.f); // not wrapped to 0
    EXPECT_NEAR(line.ToOutlineParameter(0.75f, false), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(line.ToOutlineParameter(0.0004f, false), line.startLine->ToOutlineParameter(line.startPosition));
    EXPECT_FLOAT_EQ(line.ToOutlineParameter(0.9996f, false), line.endLine->ToOutlineParameter(line.endPosition));

    ParametricLine backward;
    piece.Place(backward, 0.8f, 0.2f, false);
    // The same ends taken backward cover the rest of the outline, from 0.8 down to 0.2, so the
    // span is 0.6 and the middle lies at 0.5.
    EXPECT_NEAR(backward.GetSpan(false), 0.6f, 1e-6f);
    EXPECT_NEAR(backward.ToOutlineParameter(0.5f, false), 0.5f, 1e-6f);

    // Segment mode measures from the positions its owner fixed, along the boundary length.
    piece.pattern.m_LineList.boundaryLength = 50.f;
    // The length now comes from these two positions and not from the line's own ends: (0.3 - 0.1)
    // * 50 = 10. The ends placed above, at 0.8 and 0.2, play no part.
    line.SetSegmentOutlineStart(0.1f);
    line.SetSegmentOutlineEnd(0.3f);
    EXPECT_NEAR(line.GetLength(true), 10.f, 1e-5f);
}

// Ends at one point can mean either nothing or the whole outline. It counts as a full loop only if
// the outline is closed and m_FullLoopAllowed is set; otherwise the line is invalid and its span
// and length are 0.
TEST(ParametricLineSpan, CoincidingEndsAndTheFullLoop)
{
    struct Case
    {
        const char* name;
        bool closed;
        float from;
        float to;
        bool allowed;
        bool valid;
        bool fullLoop;
    };
    const Case cases[] = {
        {"closed, same point, allowed", true, 0.3f, 0.3f, true, true, true},
        {"closed, same point, not allowed", true, 0.3f, 0.3f, false, false, false},
        {"closed, 0 to 1, allowed", true, 0.f, 1.f, true, true, true},
        {"closed, 0 to 1, not allowed", true, 0.f, 1.f, false, false, false},
        {"open, same point", false, 0.3f, 0.3f, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SquarePiece piece(c.closed);
        ParametricLine line;
        if (c.to == 1.f)
            line.Set(&piece.pattern, piece.LineAt(0), piece.LineAt(3), 0.f, 1.f, true);
        else
            piece.Place(line, c.from, c.to, true);
        // Assigned after the ends are placed, so that the case decides the flag whatever placing
        // did to it.
        line.m_FullLoopAllowed = c.allowed;
        EXPECT_EQ(line.IsValid(false), c.valid);
        EXPECT_EQ(line.IsFullLoop(false), c.fullLoop);
        EXPECT_FLOAT_EQ(line.GetSpan(false), c.fullLoop ? 1.f : 0.f);
        EXPECT_FLOAT_EQ(line.GetLength(false), c.fullLoop ? 40.f : 0.f);
        // Only checked for full loops: 0.9 is far from the shared end at 0.3, so it is contained
        // only if the line really goes all the way round.
        EXPECT_TRUE(!c.fullLoop || line.ContainsOutlinePosition(0.9f, false, false));
    }
    // Unplaced, or on a shape without a pattern: nothing.
    ParametricLine unplaced;
    EXPECT_FALSE(unplaced.IsValid(false));
    EXPECT_FLOAT_EQ(unplaced.GetLength(true), 0.f);
    Shape2D free;
    BuildStraightOutline(free, {{0, 0}, {10, 0}, {10, 10}}, true);
    ParametricLine onFree;
    // The ends lie on different lines, well apart, so the line is invalid for want of a pattern
    // and not because its ends coincide.
    onFree.Set(&free, free.m_LineList[0], free.m_LineList[1], 0.5f, 0.5f, true);
    EXPECT_FALSE(onFree.IsValid(false));
}

// A corner belongs to two lines, as position 1 of one and 0 of the next. Normalising picks the one
// the parametric line runs along: a forward start moves on to the next line's 0 and a forward end
// back to the previous line's 1, with the reverse for backward lines. An open outline has no line
// past its last one, so an end there stays.
TEST(ParametricLineEnds, NormalisingMovesEndsOntoTheLineInTheirDirection)
{
    struct Case
    {
        const char* name;
        bool closed;
        bool forward;
        std::size_t startLine;
        float start;
        std::size_t endLine;
        float end;
        std::size_t wantStartLine;
        float wantStart;
        std::size_t wantEndLine;
        float wantEnd;
    };
    const Case cases[] = {
        {"forward start at the end of the last line wraps", true, true, 3, 1.f, 1, 0.5f, 0, 0.f, 1, 0.5f},
        {"on an open outline it stays", false, true, 2, 1.f, 1, 0.5f, 2, 1.f, 1, 0.5f},
        {"forward end at a line's start moves back", true, true, 0, 0.5f, 2, 0.f, 0, 0.5f, 1, 1.f},
        {"backward end at a line's end moves on", true, false, 2, 0.5f, 1, 1.f, 2, 0.5f, 2, 0.f},
        {"backward end on the open outline's last line stays", false, false, 1, 0.5f, 2, 1.f, 1, 0.5f, 2, 1.f},
        {"backward start at 0 of the first line wraps", true, false, 0, 0.f, 2, 0.5f, 3, 1.f, 2, 0.5f},
        {"near ends snap first", true, true, 1, 0.9995f, 2, 0.0004f, 2, 0.f, 1, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SquarePiece piece(c.closed);
        ParametricLine line;
        line.Set(&piece.pattern, piece.LineAt(c.startLine), piece.LineAt(c.endLine), c.start, c.end, c.forward);
        EXPECT_EQ(line.startLine, piece.LineAt(c.wantStartLine));
        EXPECT_FLOAT_EQ(line.startPosition, c.wantStart);
        EXPECT_EQ(line.endLine, piece.LineAt(c.wantEndLine));
        EXPECT_FLOAT_EQ(line.endPosition, c.wantEnd);
    }
}

TEST(ParametricLineEnds, MovingEndsWrapsOnClosedOutlinesAndStopsOnOpenOnes)
{
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed);
        SquarePiece piece(closed);
        ParametricLine line;
        // Outline positions of the open outline are thirds: 0.9 lies on its last line.
        line.Set(&piece.pattern, piece.LineAt(closed ? 3 : 2), piece.LineAt(0), closed ? 0.6f : 0.7f, 0.5f, true);
        // Moves the start alone, by a share of the outline. From 0.9 it would reach 1.2: the
        // closed outline wraps that to 0.2, the open one stops at 1.
        line.MoveEnds(true, false, 0.3f);
        const float start = line.startLine->ToOutlineParameter(line.startPosition);
        EXPECT_NEAR(start, closed ? 0.2f : 1.f, 1e-5f);
        EXPECT_EQ(line.endLine, piece.LineAt(0));
    }
}

// The order of the SetEnd calls matters, because m_FullLoopAllowed carries over between them. An
// end still on the start leaves it false, an end elsewhere sets it, and on returning to the start
// it is still set, so coinciding ends now mean the whole outline.
TEST(ParametricLineEnds, DrawingAwayFromTheStartAllowsTheFullLoop)
{
    SquarePiece piece;
    ParametricLine line;
    line.Set(&piece.pattern, piece.LineAt(1), piece.LineAt(1), 0.5f, 0.5f, true);
    line.m_FullLoopAllowed = false; // a line just started with one click
    EXPECT_FALSE(line.IsValid(false));
    line.SetEnd(piece.LineAt(1), 0.5f); // still on the start
    EXPECT_FALSE(line.m_FullLoopAllowed);
    line.SetEnd(piece.LineAt(2), 0.5f);
    EXPECT_TRUE(line.m_FullLoopAllowed);
    line.SetEnd(piece.LineAt(1), 0.5f); // back on the start: now the whole outline
    EXPECT_TRUE(line.IsFullLoop(false));
}

TEST(ParametricLinePicking, HitTestContainmentAndRectangle)
{
    SquarePiece piece;
    // Element 6 of the matrix is the shift in x, so the local point (2, 0) is picked at (102, 0).
    piece.pattern.m_Matrix[6] = 100.f; // the piece moved: picks are global
    ParametricLine line;
    line.Set(&piece.pattern, piece.LineAt(0), piece.LineAt(0), 0.2f, 0.3f, true); // (2, 0) to (3, 0) locally
    // The result tells what was hit: 1 the start, 2 the end, 3 the line between them, 0 nothing.
    // Ends are tested by distance to the point; the line is tested by the outline position in the
    // second argument, which here must lie between 0.2 / 4 = 0.05 and 0.3 / 4 = 0.075.
    EXPECT_EQ(line.HitTest({102.5f, 0}, 0.1f, 1.f), 1); // within the radius of both ends: the start
    EXPECT_EQ(line.HitTest({103.5f, 0}, 0.1f, 0.75f), 2);
    EXPECT_EQ(line.HitTest({150, 50}, 0.06f, 0.1f), 3); // the outline position lies on the line
    EXPECT_EQ(line.HitTest({150, 50}, 0.5f, 0.1f), 0);
    EXPECT_TRUE(line.IsInsideRect({101, -1}, {104, 1}));
    // This rectangle would hold the line in local coordinates, so the false result shows that the
    // rectangle is taken as global too.
    EXPECT_FALSE(line.IsInsideRect({1, -1}, {4, 1}));

    // A forward line from 0.7 to the end of a closed outline also holds position 0.
    ParametricLine toEnd;
    toEnd.Set(&piece.pattern, piece.LineAt(2), piece.LineAt(3), 0.8f, 1.f, true);
    EXPECT_TRUE(toEnd.ContainsOutlinePosition(0.f, true, false));
    EXPECT_FALSE(toEnd.ContainsOutlinePosition(0.f, false, false));
    EXPECT_TRUE(toEnd.ContainsOutlinePosition(0.9f, false, false));
    EXPECT_FALSE(toEnd.ContainsOutlinePosition(0.6f, true, false));
}

TEST(ParametricLinePicking, PositionsAtADistanceFromEitherEnd)
{
    SquarePiece piece;
    ParametricLine line;
    line.Set(&piece.pattern, piece.LineAt(3), piece.LineAt(1), 0.5f, 0.5f, true);
    Line* at = nullptr;
    float t = -1.f;
    line.FindPositionFromStart(10.f, at, t); // 5 mm before the end of line 3, on round the corner
    EXPECT_EQ(at, piece.LineAt(0));
    EXPECT_NEAR(t, 0.5f, 1e-5f);
    line.FindPositionFromEnd(10.f, at, t);
    EXPECT_EQ(at, piece.LineAt(0));
    EXPECT_NEAR(t, 0.5f, 1e-5f);

    std::vector<float> starts;
    std::vector<float> ends;
    line.CollectEndPositionsOnLine(piece.LineAt(2), starts, ends);
    EXPECT_TRUE(starts.empty());
    // The two lists grow together, one entry each per line that has an end here. The missing start
    // is entered as -1, and the end as outline position 0.25 + 0.5 / 4 = 0.375. A line with
    // neither end adds nothing.
    line.CollectEndPositionsOnLine(piece.LineAt(1), starts, ends);
    EXPECT_EQ(starts, std::vector<float>{-1.f});
    EXPECT_EQ(ends, std::vector<float>{0.375f});
}

TEST(ParametricLineSelection, PartsAndToggling)
{
    ParametricLine a;
    ParametricLine b;
    a.Select();
    EXPECT_EQ(a.m_SelectionPart, 3);
    EXPECT_TRUE(a.IsSelected());
    b.m_SelectionPart = 2;
    EXPECT_TRUE(b.IsSelected());
    ParametricLine c;
    // Each line is flipped by itself, even in a mixed selection: the fully selected one and the
    // one with only part 2 are both cleared, and the unselected one gets part 3.
    ToggleParametricLineSelection({&a, &b, &c});
    EXPECT_FALSE(a.IsSelected());
    EXPECT_FALSE(a.selected);
    EXPECT_FALSE(b.IsSelected());
    EXPECT_EQ(c.m_SelectionPart, 3);
    EXPECT_FALSE(c.selected); // the part only, not the element's flag
}

TEST(ParametricLineSnapping, EndsMeetTheNeighbouringLines)
{
    SquarePiece piece;
    ParametricLine before;
    before.Set(&piece.pattern, piece.LineAt(0), piece.LineAt(1), 0.5f, 0.5f, true);
    ParametricLine after;
    after.Set(&piece.pattern, piece.LineAt(2), piece.LineAt(3), 0.6f, 0.5f, true);
    ParametricLine dragged;
    // The start 1 mm after the end of the line before and 4 mm from its own line's end, the end
    // 1.5 mm before the start of the line after: the ends of the lines are tried first, but only
    // the neighbours lie within 3 mm.
    dragged.Set(&piece.pattern, piece.LineAt(1), piece.LineAt(2), 0.6f, 0.45f, true);
    SnapParametricLineEnds({&before, &after}, dragged, 3.f);
    // Positions are local to the line each end is on. The start drops from 0.6 to where the line
    // before ends and the end rises from 0.45 to where the line after starts, leaving no gap on
    // either side.
    EXPECT_FLOAT_EQ(dragged.startPosition, 0.5f);
    EXPECT_FLOAT_EQ(dragged.endPosition, 0.6f);
}

TEST(ParametricLineCopy, OntoCopiedShapesAndPatterns)
{
    SquarePiece original;
    SquarePiece copy;
    Shape2D internalCopy;
    Shape2D internal;
    BuildStraightOutline(internal, {{2, 2}, {4, 2}, {4, 4}}, true);
    BuildStraightOutline(internalCopy, {{2, 2}, {4, 2}, {4, 4}}, true);
    original.pattern.AddChild(&internal);
    original.pattern.InternalShapes.push_back(&internal);
    copy.pattern.AddChild(&internalCopy);
    copy.pattern.InternalShapes.push_back(&internalCopy);
    internal.m_Pattern = &original.pattern;
    internalCopy.m_Pattern = &copy.pattern;

    // Exactly at the ends of lines, which the copy does not normalise.
    ParametricLine source;
    source.shape = &original.pattern;
    source.startLine = original.LineAt(2);
    source.startPosition = 1.f;
    source.endLine = original.LineAt(0);
    source.endPosition = 0.f;
    source.m_Color = vec3(1, 0, 0);
    ParametricLine onShapes;
    // The two lists correspond by index: the source's shape is looked up in the first, and the
    // copy goes onto the shape at that place in the third argument, on the lines with the same
    // indexes. The colour is not carried over.
    onShapes.CopyOntoShapes({&original.pattern}, source, {&copy.pattern});
    EXPECT_EQ(onShapes.shape, &copy.pattern);
    EXPECT_EQ(onShapes.startLine, copy.LineAt(2));
    EXPECT_FLOAT_EQ(onShapes.startPosition, 1.f);
    EXPECT_EQ(onShapes.endLine, copy.LineAt(0));
    EXPECT_FLOAT_EQ(onShapes.endPosition, 0.f);
    EXPECT_NE(onShapes.m_Color, source.m_Color);

    ParametricLine onInternal;
    onInternal.Set(&internal, internal.m_LineList[1], internal.m_LineList[2], 0.5f, 0.5f, false);
    ParametricLine onPatterns;
    // The lists hold patterns only, so an internal shape is matched through its pattern: the copy
    // lands on the shape at the same place in the other pattern's InternalShapes.
    onPatterns.CopyOntoPatterns({&original.pattern}, onInternal, {&copy.pattern});
    EXPECT_EQ(onPatterns.shape, &internalCopy);
    EXPECT_EQ(onPatterns.startLine, internalCopy.m_LineList[1]);
    EXPECT_EQ(onPatterns.endLine, internalCopy.m_LineList[2]);
    EXPECT_FALSE(onPatterns.isForward);

    // A source not on the old list gives an unplaced copy.
    ParametricLine stray;
    stray.CopyOntoShapes({&copy.pattern}, source, {&original.pattern});
    EXPECT_EQ(stray.shape, nullptr);
    // The internal shapes are declared after the pieces and so destroyed before them; detaching
    // them first keeps destroyed shapes out of the pieces' child lists.
    internal.DetachFromParent();
    internalCopy.DetachFromParent();
}

TEST(ParametricLineRecord, BinaryRoundTripThroughTheGarmentTree)
{
    // The pieces hang under the editor when a garment is read, and under the library's editor root
    // (a plain node, itself under nothing) in the running program: the record is the same.
    for (const int rootType : {ElementType::PatternEditor, Transformer2D().type}) {
        SCOPED_TRACE(rootType == ElementType::PatternEditor ? "under the editor" : "under the editor root");
        // The tree: the editor's root, two pieces, an internal shape in the second.
        Shape2D internal;
        BuildStraightOutline(internal, {{2, 2}, {4, 2}, {4, 4}}, true);
        SquarePiece first;
        SquarePiece second;
        Transformer2D root;
        root.type = rootType;
        root.AddChild(&first.pattern);
        root.AddChild(&second.pattern);
        second.pattern.AddChild(&internal);
        second.pattern.InternalShapes.push_back(&internal);
        internal.m_Pattern = &second.pattern;
        // The indexes agree with the order in which the pieces were added to the root, which is
        // the order a base index of 0 counts from when reading.
        first.pattern.patternIndex = 0;
        second.pattern.patternIndex = 1;

        ParametricLine onPiece;
        onPiece.Set(&second.pattern, second.LineAt(1), second.LineAt(3), 0.25f, 0.75f, false);
        onPiece.m_Color = vec3(0.1f, 0.2f, 0.3f);
        ParametricLine onInternal;
        onInternal.Set(&internal, internal.m_LineList[0], internal.m_LineList[2], 0.5f, 0.5f, true);
        for (const ParametricLine* written : {&onPiece, &onInternal}) {
            SCOPED_TRACE(written == &onPiece ? "piece" : "internal shape");
            PatternTest::File out(std::tmpfile());
            written->WriteBinary(out.get());
            const std::vector<unsigned char> bytes = BytesOf(out.get());
            // The path to an internal shape has one index more than the path to a piece, hence
            // four more bytes: 41 against 37.
            EXPECT_EQ(bytes.size(), (written == &onPiece ? 8u : 12u) + 29u);

            ParametricLine read;
            // Set beforehand so that the 0 expected after reading proves that Read resets the
            // selection.
            read.m_SelectionPart = 3;
            auto f = StreamOf(bytes);
            ASSERT_TRUE(read.Read(f.get(), 261, &root, 0));
            EXPECT_EQ(read.shape, written->shape);
            EXPECT_EQ(read.startLine, written->startLine);
            EXPECT_EQ(read.endLine, written->endLine);
            EXPECT_FLOAT_EQ(read.startPosition, written->startPosition);
            EXPECT_FLOAT_EQ(read.endPosition, written->endPosition);
            EXPECT_EQ(read.isForward, written->isForward);
            EXPECT_EQ(read.m_Color, written->m_Color);
            EXPECT_EQ(read.m_SelectionPart, 0);

            ParametricLine known;
            auto g = StreamOf(bytes);
            // Here the caller supplies the shape, so no root is needed, and the lines are found on
            // that shape.
            ASSERT_TRUE(known.ReadBinaryOnShape(g.get(), 261, written->shape));
            EXPECT_EQ(known.endLine, written->endLine);
        }
        internal.DetachFromParent();
    }
}

TEST(ParametricLineRecord, TextRecordsAndRecordsThatDoNotFitTheGarment)
{
    SquarePiece piece;
    Transformer2D other; // not a pattern
    Transformer2D root;  // outlived by its children
    root.type = ElementType::PatternEditor;
    root.AddChild(&other);
    root.AddChild(&piece.pattern);

    // Version 12 and below store no colour.
    const std::string old = "1 0 1 3 0.5 0.25 0 ";
    ParametricLine read;
    auto f = StreamOf(std::vector<unsigned char>(old.begin(), old.end()));
    ASSERT_TRUE(read.Read(f.get(), 12, &root, 1));
    EXPECT_EQ(read.shape, &piece.pattern);
    EXPECT_EQ(read.startLine, piece.LineAt(1));
    EXPECT_EQ(read.endLine, piece.LineAt(3));
    EXPECT_FALSE(read.isForward);
    EXPECT_EQ(read.m_Color, ParametricLine().m_Color);
    // From version 13 the three colour values stand between the path and the line indexes, so
    // reading this with the older layout would take colours for lines.
    const std::string coloured = "1 0 0.5 0.5 0.5 0 2 0.1 0.9 1 ";
    auto g = StreamOf(std::vector<unsigned char>(coloured.begin(), coloured.end()));
    ASSERT_TRUE(read.Read(g.get(), 13, &root, 1));
    EXPECT_EQ(read.m_Color, vec3(0.5f, 0.5f, 0.5f));

    const struct
    {
        const char* name;
        const char* text;
        int baseIndex;
    } cases[] = {
        {"no path", "0 0 1 0.5 0.5 1 ", 1},
        {"a deeper path", "3 0 0 0 0 1 0.5 0.5 1 ", 1},
        {"not a pattern there", "1 0 0 1 0.5 0.5 1 ", 0},
        {"past the root's children", "1 5 0 1 0.5 0.5 1 ", 1},
        {"no such internal shape", "2 0 0 0 1 0.5 0.5 1 ", 1},
        {"no such line", "1 0 0 4 0.5 0.5 1 ", 1},
        {"cut short", "1 0 0 1 0.5 ", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParametricLine damaged;
        const std::string text = c.text;
        auto h = StreamOf(std::vector<unsigned char>(text.begin(), text.end()));
        EXPECT_FALSE(damaged.Read(h.get(), 12, &root, c.baseIndex));
    }
    ParametricLine noRoot;
    auto h = StreamOf(std::vector<unsigned char>(old.begin(), old.end()));
    EXPECT_FALSE(noRoot.Read(h.get(), 12, nullptr, 1));
}
