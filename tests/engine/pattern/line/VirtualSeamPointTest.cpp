// Virtual seam points: the boundary point at a place of an outline, and merging two such places.
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/VirtualSeamPointPair.h"
#include "engine/pattern/piece/Pattern.h"
#include "support/RecordingMessageBoxService.h"

#include "../piece/PieceTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace VirtualSeamPointTestDetail {

// A piece with two open internal lines, each of two lines (20 and 30 long) cut into one segment per
// line with boundary points about 20 apart.
struct TouchingLines
{
    TouchingLines()
    {
        piece = PieceTest::MakeRectanglePiece(100.f, 100.f, 50.f);
        a = PieceTest::AddInternalShape(*piece, {{10, 10}, {10, 30}, {10, 60}}, false, false);
        b = PieceTest::AddInternalShape(*piece, {{30, 10}, {30, 30}, {30, 60}}, false, false);
        for (Shape2D* shape : {a, b}) {
            PieceTest::AddSegmentsPerLine(*piece, *shape, 20.f);
            shape->RebuildLineSegmentLists();
        }
    }
    Line* LineOf(Shape2D* shape, int i) { return shape->m_LineList[static_cast<std::size_t>(i)]; }

    std::unique_ptr<Pattern> piece;
    Shape2D* a = nullptr;
    Shape2D* b = nullptr;
};

} // namespace VirtualSeamPointTestDetail

using VirtualSeamPointTestDetail::TouchingLines;

TEST(VirtualSeamPoint, AnswersTheSegmentEndAtItsPlace)
{
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    TouchingLines lines;
    const Segment& first = *lines.a->m_SegmentList[0];
    const Segment& second = *lines.a->m_SegmentList[1];
    struct Case
    {
        int line;
        float position;
        const UBP* expected;
    };
    const Case cases[] = {
        {0, 0.f, first.points.front()->point},
        {0, 1.f, first.points.back()->point},
        // Where two segments meet, the earlier segment's end answers (the same shared point).
        {1, 0.f, second.points.front()->point},
        {1, 1.f, second.points.back()->point},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.line << " " << c.position);
        const VirtualSeamPoint point(lines.a, c.position, lines.LineOf(lines.a, c.line));
        EXPECT_EQ(point.GetUBP(), c.expected);
    }
    EXPECT_TRUE(boxes.shown.empty());

    // Between two segment ends, and without a line, there is none: a failed check.
    EXPECT_EQ(VirtualSeamPoint(lines.a, 0.5f, lines.LineOf(lines.a, 0)).GetUBP(), nullptr);
    EXPECT_EQ(VirtualSeamPoint(lines.a, 0.f, nullptr).GetUBP(), nullptr);
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST(VirtualSeamPoint, PairsMergeTheirPointsUnlessTheyAreNeighbours)
{
    VeliraTest::RecordingMessageBoxService boxes;
    TouchingLines lines;
    // The two lines' corners at (10, 30) and (30, 30) become one vertex.
    VirtualSeamPointPair pair;
    pair.first = VirtualSeamPoint(lines.a, 1.f, lines.LineOf(lines.a, 0));
    pair.second = VirtualSeamPoint(lines.b, 0.f, lines.LineOf(lines.b, 1));
    EXPECT_FALSE(pair.used);
    UBP* p = pair.first.GetUBP();
    UBP* q = pair.second.GetUBP();
    ASSERT_NE(p, q);
    pair.Apply();
    EXPECT_EQ(p->GetRoot(), q->GetRoot());

    // Consecutive points of one outline stay apart: the two ends of the first line, whose segment
    // has no point between them.
    const UBPOnSegmentList& points = lines.a->m_SegmentList[0]->points;
    ASSERT_EQ(points.size(), 2u);
    points[0]->point->next = points[1]->point;
    points[1]->point->prev = points[0]->point;
    VirtualSeamPointPair neighbours;
    neighbours.first = VirtualSeamPoint(lines.a, 0.f, lines.LineOf(lines.a, 0));
    neighbours.second = VirtualSeamPoint(lines.a, 1.f, lines.LineOf(lines.a, 0));
    neighbours.Apply();
    EXPECT_NE(points[0]->GetRoot(), points[1]->GetRoot());
    EXPECT_TRUE(boxes.shown.empty());
}
