#include "engine/pattern/line/SegmentSet.h"
#include "engine/pattern/line/SegmentSetList.h"
#include "engine/pattern/piece/Pattern.h"

#include "../PatternTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace SegmentSetTestDetail {

// Differs from a plain piece only in calling itself special, which is enough for its segments to
// be left out when the common point count is chosen.
class PipingPattern : public Pattern
{
public:
    bool IsSpecialPattern() const override { return true; }
};

// A 100 x 100 square piece (outline length 400) with an internal line (length 100).
struct SetGarment
{
    SetGarment()
    {
        PatternTest::BuildStraightOutline(pattern, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        internal.m_Pattern = &pattern;
        PatternTest::BuildStraightOutline(internal, {{0, 50}, {100, 50}}, false);
        PatternTest::BuildStraightOutline(piping, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    }

    // Appends the new segment to the shape's list, so segments of one shape are added in outline
    // order. Only the point count is set: the segment has no point entries until a test appends
    // them.
    Segment* Add(Shape2D& shape, Pattern& owner, float start, float end, qint32 points)
    {
        auto* segment = new Segment(start, end, true, &owner, &shape, nullptr, false, false, 0.f);
        segment->pointCount = points;
        shape.m_SegmentList.push_back(segment);
        return segment;
    }

    Pattern pattern;
    Shape2D internal;
    PipingPattern piping;
};

} // namespace SegmentSetTestDetail

using SegmentSetTestDetail::SetGarment;

TEST(SegmentSet, EqualPointCountsFromTheReferenceSegments)
{
    struct Case
    {
        float firstLength;
        qint32 expected;
    };
    // With a 30 long segment 61 gaps would be shorter than one unit: the count is its length.
    for (const Case c : {Case{30.f, 30}, Case{100.f, 60}}) {
        SCOPED_TRACE(c.firstLength);
        SetGarment g;
        SegmentSet set;
        // On the outline of 400 the fractions give 30 or 100 units with 20 points, and the second
        // segment has 200 units with 60. The larger count wins unless the shortest segment is too
        // short for it: 100 / 61 is about 1.64, so 60 stands, while 30 / 61 is about 0.49.
        set.segments = {g.Add(g.pattern, g.pattern, 0.f, c.firstLength / 400.f, 20),
                        g.Add(g.pattern, g.pattern, 0.5f, 1.f, 60)};
        set.EqualizePointCounts();
        for (const Segment* s : set.segments)
            EXPECT_EQ(s->pointCount, c.expected);
    }

    // Piping segments follow the others, whatever they hold.
    SetGarment g;
    SegmentSet set;
    // The piping segments hold both the highest and the lowest count, 99 and 3, so the 10 can only
    // come from the ordinary segment.
    set.segments = {g.Add(g.pattern, g.pattern, 0.f, 0.125f, 10), g.Add(g.piping, g.piping, 0.f, 0.5f, 99),
                    g.Add(g.piping, g.piping, 0.5f, 1.f, 3)};
    set.EqualizePointCounts();
    for (const Segment* s : set.segments)
        EXPECT_EQ(s->pointCount, 10);
}

TEST(SegmentSet, AbsorbJoinsTheSetsAndMayFlipDirections)
{
    for (bool keepSense : {true, false}) {
        SCOPED_TRACE(keepSense);
        SetGarment g;
        SegmentSet a, b;
        Segment* s1 = g.Add(g.pattern, g.pattern, 0.f, 0.25f, 0);
        Segment* s2 = g.Add(g.internal, g.pattern, 0.f, 1.f, 0);
        s1->set = &a;
        s2->set = &b;
        a.segments = {s1};
        b.segments = {s2};
        // Afterwards both sets list both segments, but the absorbed segment points back to the
        // absorbing set only. If the sense is not kept, just the absorbed segment turns round.
        a.Absorb(b, keepSense);
        EXPECT_EQ(a.segments, (std::set<Segment*>{s1, s2}));
        EXPECT_EQ(b.segments, a.segments);
        EXPECT_EQ(s2->set, &a);
        EXPECT_EQ(s1->isForward, true);
        EXPECT_EQ(s2->isForward, keepSense);
        EXPECT_TRUE(a.HasSegmentOnShape(&g.internal));
        EXPECT_TRUE(a.HasBoundarySegmentOf(&g.pattern));
        EXPECT_FALSE(b.HasBoundarySegmentOf(&g.piping));
    }
}

TEST(SegmentSet, SplitAtAFractionOfTheOutlineRange)
{
    for (bool sameSense : {true, false}) {
        SCOPED_TRACE(sameSense);
        SetGarment g;
        Segment* s = g.Add(g.pattern, g.pattern, 0.2f, 0.6f, 16);
        SegmentSet set;
        set.segments = {s};
        // A quarter of the range 0.2 to 0.6 is 0.1. In the same sense it is counted from the
        // start, so the cut is at 0.3; in the other sense it is counted from the end, so the cut
        // is at 0.5.
        std::unique_ptr<SegmentSet> pieces = set.Split(0.25f, 0.f, sameSense, false, false, true, {}, nullptr);
        ASSERT_NE(pieces, nullptr);
        ASSERT_EQ(pieces->segments.size(), 1u);
        Segment* piece = *pieces->segments.begin();
        const SegmentList& list = g.pattern.m_SegmentList;
        ASSERT_EQ(list.size(), 2u);
        if (sameSense) {
            EXPECT_FLOAT_EQ(piece->start, 0.3f);
            EXPECT_FLOAT_EQ(piece->end, 0.6f);
            EXPECT_FLOAT_EQ(s->start, 0.2f);
            EXPECT_FLOAT_EQ(s->end, 0.3f);
            // The shape's list stays in outline order: the piece goes behind the old segment here
            // and in front of it in the other sense.
            EXPECT_EQ(list.IndexOf(piece), 1);
        } else {
            EXPECT_FLOAT_EQ(piece->start, 0.2f);
            EXPECT_FLOAT_EQ(piece->end, 0.5f);
            EXPECT_FLOAT_EQ(s->start, 0.5f);
            EXPECT_FLOAT_EQ(s->end, 0.6f);
            EXPECT_EQ(list.IndexOf(piece), 0);
        }
        // The density of the split segment carries over: 16 points on 160 units.
        EXPECT_NEAR(piece->pointCount + s->pointCount, 16, 1);
    }
}

TEST(SegmentSet, SplitBetweenPointsInsertsOneSharedPointPerPattern)
{
    SetGarment g;
    // An internal line from 0 to 1 with points at 0, 0.25 and 0.5 of the way.
    Segment* s = g.Add(g.internal, g.pattern, 0.f, 1.f, 1);
    for (float x : {0.f, 0.25f, 0.5f}) {
        UBPOnSegment* entry = s->points.Append(g.pattern.boundaryPoints.AddPoint(vec2(200.f * x, 50), &g.internal));
        entry->position = x;
    }
    const std::size_t pointsBefore = g.pattern.boundaryPoints.size();
    SegmentSet set;
    set.segments = {s};
    std::unique_ptr<SegmentSet> pieces =
        set.Split(0.5f, 0.45f, true, true, true, true, {0.f, 0.3f, 0.6f, 1.f}, nullptr);
    ASSERT_NE(pieces, nullptr);
    Segment* piece = *pieces->segments.begin();
    ASSERT_EQ(g.pattern.boundaryPoints.size(), pointsBefore + 1);
    UBP* split = g.pattern.boundaryPoints.back();
    // Two segments now hold this point, so it is marked shared. It lies on an internal line and is
    // therefore no boundary point.
    EXPECT_TRUE(split->isShared);
    EXPECT_FALSE(split->isBoundary);
    // The place comes from the shape at fraction 0.5, not from the neighbouring points: halfway
    // between those, at x 50 and 100, would be 75.
    EXPECT_EQ(split->position, vec2(50, 50));
    // The new point ends the segment and starts the piece.
    ASSERT_EQ(s->points.size(), 3u);
    ASSERT_EQ(piece->points.size(), 2u);
    EXPECT_EQ(s->points.back()->point, split);
    EXPECT_FLOAT_EQ(s->points.back()->matchPosition, 0.45f);
    EXPECT_EQ(piece->points.front()->point, split);
    EXPECT_EQ(piece->line, s->line);
    EXPECT_EQ(g.internal.m_SegmentList.IndexOf(piece), 1);
}

TEST(SegmentSet, RefusedSplitLeavesEverySegmentAsItWas)
{
    SetGarment g;
    Segment* onLine = g.Add(g.internal, g.pattern, 0.f, 1.f, 1);
    Segment* onOutline = g.Add(g.pattern, g.pattern, 0.f, 0.25f, 1);
    for (Segment* s : {onLine, onOutline}) {
        for (float x : {0.f, 0.5f, 1.f}) {
            UBPOnSegment* entry = s->points.Append(g.pattern.boundaryPoints.AddPoint(vec2(x, 0), s->shape));
            // Entry positions are fractions of the whole shape, not of the segment: on the outline
            // segment they are 0, 0.125 and 0.25.
            entry->position = x * (s->end - s->start) + s->start;
        }
    }
    UBP* snap = g.pattern.boundaryPoints.AddPoint(vec2(1, 1), &g.pattern);
    // Counted after the snap point was added, so any further point would come from the split
    // itself.
    const std::size_t pointsBefore = g.pattern.boundaryPoints.size();
    SegmentSet set;
    set.segments = {onLine, onOutline};
    // A snap point on the outline never splits an outline segment: the whole split is refused
    // before any segment is cut.
    EXPECT_EQ(set.Split(0.5f, 0.45f, true, true, true, true, {0.f, 0.3f, 0.6f, 1.f}, snap), nullptr);
    EXPECT_EQ(g.internal.m_SegmentList.size(), 1u);
    EXPECT_EQ(g.pattern.m_SegmentList.size(), 1u);
    EXPECT_EQ(onLine->points.size(), 3u);
    EXPECT_EQ(onOutline->points.size(), 3u);
    EXPECT_EQ(g.pattern.boundaryPoints.size(), pointsBefore);
}

TEST(SegmentSet, ASplitThatFailsOnALaterSegmentCutsNone)
{
    struct Case
    {
        const char* name;
        bool locate;
        float matchPosition;
    };
    // The reversed segment of two points has no inner index for the cut in either mode, while the
    // forward one of three points could be cut: whichever comes first, nothing may be cut.
    for (const Case& c : {Case{"between points", true, 0.45f}, Case{"at a listed position", false, 0.3f}}) {
        SCOPED_TRACE(c.name);
        VeliraTest::RecordingMessageBoxService boxes;
        // This failure is reported through the message box, so the fatal errors must be announced
        // before the split runs.
        boxes.ExpectFatalErrors();
        SetGarment g;
        Segment* forward = g.Add(g.internal, g.pattern, 0.f, 1.f, 1);
        Segment* reversed = g.Add(g.pattern, g.pattern, 0.f, 0.25f, 1);
        reversed->isForward = false;
        for (const auto& [s, xs] : {std::pair{forward, std::vector<float>{0.f, 0.5f, 1.f}},
                                    std::pair{reversed, std::vector<float>{0.f, 1.f}}}) {
            for (float x : xs) {
                UBPOnSegment* entry = s->points.Append(g.pattern.boundaryPoints.AddPoint(vec2(x, 0), s->shape));
                entry->position = x * (s->end - s->start) + s->start;
            }
        }
        const std::size_t pointsBefore = g.pattern.boundaryPoints.size();
        SegmentSet set;
        // The set orders its segments by address, so the test cannot choose which is visited
        // first. All of them have to be checked before the first is cut.
        set.segments = {forward, reversed};
        EXPECT_EQ(set.Split(0.5f, c.matchPosition, true, true, c.locate, true, {0.f, 0.3f, 0.6f, 1.f}, nullptr),
                  nullptr);
        EXPECT_FALSE(boxes.shown.empty());
        EXPECT_EQ(g.internal.m_SegmentList.size(), 1u);
        EXPECT_EQ(g.pattern.m_SegmentList.size(), 1u);
        EXPECT_EQ(forward->points.size(), 3u);
        EXPECT_EQ(reversed->points.size(), 2u);
        // A new point left in the piece would be a trace of a half-done split, even with both
        // segments whole.
        EXPECT_EQ(g.pattern.boundaryPoints.size(), pointsBefore);
    }
}

TEST(SegmentSetList, FindsSetsAndSharedSets)
{
    SetGarment g;
    Segment* s = g.Add(g.pattern, g.pattern, 0.f, 0.5f, 0);
    SegmentSetList list;
    // The list deletes the sets it holds. The first one stays empty, so the search has to go past
    // it to find the segment.
    list.push_back(new SegmentSet);
    list.push_back(new SegmentSet);
    list[1]->segments = {s};
    // The segment's own link to a set is not filled in here; the set is found by looking through
    // the segments each set holds.
    EXPECT_EQ(list.FindSetOf(s), list[1]);
    SegmentSetList other;
    // This list borrows a set that the first list already owns. If both owned it, it would be
    // deleted twice.
    other.owning = false;
    EXPECT_FALSE(list.SharesSetWith(other));
    other.push_back(list[1]);
    EXPECT_TRUE(list.SharesSetWith(other));
}
