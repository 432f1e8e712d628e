/*
 * Exercises segments of a pattern outline and the lists that hold them, using a square whose
 * outline is 400 long. Positions are fractions of that length, so 0.25 is the first corner reached
 * and 1 meets 0 again. The fixture builds the square, then tests add segments with chosen points
 * and query them alone, against parametric lines or through a list. Segments, lines and the
 * internal shape point into the fixture's pattern, so it has to outlive them.
 */
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/SegmentList.h"
#include "engine/pattern/line/SegmentSet.h"
#include "engine/pattern/piece/Pattern.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;

namespace SegmentTestDetail {

// A 100 x 100 square pattern outline (outline length 400, a line per quarter) and an internal
// line of it, 100 long.
struct OutlineGarment
{
    OutlineGarment()
    {
        PatternTest::BuildStraightOutline(pattern, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        internal.m_Pattern = &pattern;
        PatternTest::BuildStraightOutline(internal, {{10, 50}, {110, 50}}, false);
    }

    // A segment of shape from start to end whose points sit at the given outline positions.
    Segment* AddSegment(Shape2D& shape, float start, float end, const std::vector<float>& positions)
    {
        auto* segment = new Segment(start, end, true, &pattern, &shape, nullptr, false, false, 0.f);
        for (float x : positions) {
            // The point is not put on the square: its x is the distance along the outline, so an
            // interpolated result can be checked by x alone. Position 0.1 gives x = 40.
            UBPOnSegment* entry = segment->points.Append(pattern.boundaryPoints.AddPoint(vec2(400.f * x, 0), &shape));
            entry->position = x;
        }
        shape.m_SegmentList.push_back(segment);
        return segment;
    }

    // A parametric line of the outline between two outline positions.
    ParametricLine Along(float from, float to, bool forward)
    {
        ParametricLine line;
        line.shape = &pattern;
        float local = 0.f;
        // FindLineAt returns the line and writes the position on it into local, so local has to be
        // stored before the second call overwrites it.
        line.startLine = pattern.m_LineList.FindLineAt(from, local);
        line.startPosition = local;
        line.endLine = pattern.m_LineList.FindLineAt(to, local);
        line.endPosition = local;
        line.isForward = forward;
        return line;
    }

    // Declared before internal, so internal, which points at it, is destroyed first.
    Pattern pattern;
    Shape2D internal;
};

} // namespace SegmentTestDetail

using SegmentTestDetail::OutlineGarment;

TEST(Segment, PointCountAndLineFromTheOutline)
{
    OutlineGarment g;
    // A quarter of 400 is 100 long, and 100 times the last argument 0.25 gives the 25 points.
    Segment plain(0.25f, 0.5f, true, &g.pattern, &g.pattern, nullptr, false, false, 0.25f);
    EXPECT_FLOAT_EQ(plain.GetLength(), 100.f);
    EXPECT_EQ(plain.pointCount, 25);
    EXPECT_EQ(plain.line, g.pattern.m_LineList[1]);

    // With this flag set the range becomes 0..1 and the count 0, yet the line is still the one at
    // the passed start, 0.25.
    Segment byPoints(0.25f, 0.5f, true, &g.pattern, &g.pattern, nullptr, true, false, 0.25f);
    EXPECT_EQ(byPoints.start, 0.f);
    EXPECT_EQ(byPoints.end, 1.f);
    EXPECT_EQ(byPoints.pointCount, 0);
    EXPECT_EQ(byPoints.line, g.pattern.m_LineList[1]);

    plain.pointCount = 4;
    // Four points split the length into five gaps: 100 / 5 = 20.
    EXPECT_FLOAT_EQ(plain.GetPointSpacing(false), 20.f);
    Segment copy(plain);
    // A copy keeps range and line but not the count of 4 set above.
    EXPECT_EQ(copy.pointCount, 0);
    EXPECT_EQ(copy.line, plain.line);
    EXPECT_FLOAT_EQ(copy.end, 0.5f);
}

TEST(Segment, PositionsBetweenItsPoints)
{
    OutlineGarment g;
    Segment* s = g.AddSegment(g.pattern, 0.f, 0.25f, {0.f, 0.1f, 0.25f});
    EXPECT_EQ(s->GetFirstPosition(), 0.f);
    EXPECT_EQ(s->GetLastPosition(), 0.25f);
    // 0.05 lies halfway between the points at 0 and 0.1, so x is halfway between 0 and 40.
    const vec2 p = s->GetPointAtPosition(0.05f);
    EXPECT_NEAR(p.x, 20.f, 1e-3f);
    // Measured on the real points: their gaps are 40 and 60, and the answer is 40, not the mean.
    EXPECT_FLOAT_EQ(s->GetPointSpacing(true), 40.f);

    // Two points at the same outline position at the end: the span between them has no length.
    Segment* doubled = g.AddSegment(g.pattern, 0.f, 0.25f, {0.f, 0.25f, 0.25f});
    // Dividing by the empty last span would give NaN here.
    const vec2 end = doubled->GetPointAtPosition(0.25f);
    EXPECT_TRUE(std::isfinite(end.x) && std::isfinite(end.y));
    EXPECT_NEAR(end.x, 100.f, 1e-3f);
}

TEST(Segment, OverlapWithParametricLinesAroundTheOutlineEnd)
{
    OutlineGarment g;
    Segment* s = g.AddSegment(g.pattern, 0.95f, 0.99f, {0.95f, 0.99f});
    float from = -1.f, to = -1.f;
    // Backward from 0.9 to 0.1 covers 0.1..0.9 only.
    EXPECT_FALSE(s->GetOverlap(g.Along(0.9f, 0.1f, false), from, to));
    // Forward from 0.9 to 0.1 wraps to 0.9..1.1.
    ASSERT_TRUE(s->GetOverlap(g.Along(0.9f, 0.1f, true), from, to));
    // The results are fractions of the parametric line's range: (0.95 - 0.9) / 0.2 = 0.25 and
    // (0.99 - 0.9) / 0.2 = 0.45.
    EXPECT_NEAR(from, 0.25f, 1e-4f);
    EXPECT_NEAR(to, 0.45f, 1e-4f);
}

TEST(SegmentList, FindsTheLaterSegmentAtASharedEnd)
{
    OutlineGarment g;
    Segment* first = g.AddSegment(g.pattern, 0.f, 0.5f, {0.f, 0.5f});
    Segment* second = g.AddSegment(g.pattern, 0.5f, 1.f, {0.5f, 1.f});
    // The two share their middle point.
    second->points[0]->point = first->points[1]->point;
    const ParametricLine whole = g.Along(0.f, 1.f, true);
    // 0.5 ends the first segment and starts the second; the second wins.
    EXPECT_EQ(g.pattern.m_SegmentList.FindSegmentAt(whole, 0.5f), 1);
    EXPECT_EQ(g.pattern.m_SegmentList.FindSegmentAt(whole, 0.2f), 0);
    ParametricLine elsewhere = whole;
    elsewhere.shape = &g.internal;
    EXPECT_EQ(g.pattern.m_SegmentList.FindSegmentAt(elsewhere, 0.2f), -1);

    UBP* shared = first->points[1]->GetRoot();
    EXPECT_EQ(first->GetCommonEndPoint(*second), shared);
    EXPECT_EQ(second->GetCommonEndPoint(*first), shared);
    EXPECT_FALSE(g.pattern.m_SegmentList.HasSegmentMeetingAt(first, shared));
    // Left without ownership, because second already belongs to the pattern's list.
    SegmentList others;
    others.push_back(second);
    EXPECT_TRUE(others.HasSegmentMeetingAt(first, shared));
    EXPECT_EQ(others.IndexOf(first), -1);

    // Segments sharing both ends answer this segment's first point.
    Segment* twin = g.AddSegment(g.pattern, 0.f, 0.5f, {0.f, 0.5f});
    // The twin's points are linked crosswise, so a match has to ignore direction.
    twin->points[0]->point = first->points[1]->point;
    twin->points[1]->point = first->points[0]->point;
    EXPECT_EQ(first->GetCommonEndPoint(*twin), first->points[0]->GetRoot());
    EXPECT_TRUE(first->HasSamePoints(*twin));
    EXPECT_FALSE(first->HasSamePoints(*second));
}

TEST(SegmentList, RunsOfSegmentsOnOneLine)
{
    OutlineGarment g;
    Line* bottom = g.pattern.m_LineList[0];
    Line* right = g.pattern.m_LineList[1];
    SegmentList list;
    for (Line* line : {bottom, bottom, right, bottom}) {
        list.push_back(new Segment(0.f, 0.1f, line, true, &g.pattern, &g.pattern));
    }
    list.owning = true;
    // The run is counted forward from the index: 0 and 1 match, and the bottom segment at 3 is not
    // reached backwards.
    EXPECT_EQ(list.CountRunOnLine(0), 2);
    // Around the end of the list.
    EXPECT_EQ(list.CountRunOnLine(3), 3);

    // A closed outline of one line counts each of its segments alone.
    Shape2D loop;
    auto* point = new Point({0, 0}, false);
    loop.m_OwnedPointList.push_back(point);
    loop.m_PointList.push_back(point);
    auto* line = new Line(point, point);
    loop.m_OwnedLineList.push_back(line);
    loop.m_LineList.push_back(line);
    // Declared after loop, so the segments go before the line and shape they point at.
    SegmentList onLoop(true);
    for (int i = 0; i < 5; ++i)
        onLoop.push_back(new Segment(0.1f * i, 0.1f * i + 0.1f, line, true, nullptr, &loop));
    EXPECT_EQ(onLoop.CountRunOnLine(0), 1);
}
