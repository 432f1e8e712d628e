// Outlines built from the interchange file's line records, and updated in place to one size.
#include "engine/core/interchange/PacxRecords.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace Velira;

namespace LineListInterchangeTestDetail {

// Records of one outline: each point at its base position, size 1 shifted by (100, 0).
struct Records
{
    void Add(quint32 shapeNumber, qint32 kind, const std::vector<vec2>& at)
    {
        LineElement& line = list.emplace_back();
        line.gid = InterchangeId(QStringLiteral("line"), 7, shapeNumber);
        line.type = kind;
        for (const vec2& p : at) {
            auto point = std::make_shared<PointElement>();
            point->x = p.x;
            point->y = p.y;
            point->sizes = {p, p + vec2(100, 0)};
            line.points.push_back(std::move(point));
        }
    }
    std::vector<LineElement> list;
};

// The shape's point list filled with the records' points at their base positions, as a shape
// does before building its lines from them.
void BuildShape(Shape2D& shape, const Records& records, bool closed)
{
    for (const LineElement& line : records.list) {
        for (const SharedPoint& p : line.points) {
            auto* point = new Velira::Point(vec2(p->x, p->y), false, 0, p->sizes);
            shape.m_PointList.push_back(point);
            shape.m_OwnedPointList.push_back(point);
        }
    }
    shape.m_PointList.Renumber();
    shape.m_LineList.BuildFromLineElements(shape, records.list, shape.m_PointList, closed, ElementGID({}, 7, 0));
}

// Each line as the indices of its ends in the shape's point list.
std::vector<std::pair<int, int>> EndsOf(const Shape2D& shape)
{
    std::vector<std::pair<int, int>> ends;
    for (const Line* line : shape.m_LineList) {
        const auto index = [&](const Velira::Point* p) {
            for (std::size_t k = 0; k < shape.m_PointList.size(); ++k) {
                if (shape.m_PointList[k] == p)
                    return static_cast<int>(k);
            }
            return -1;
        };
        ends.emplace_back(index(line->m_StartPoint), index(line->m_EndPoint));
    }
    return ends;
}

// Empties the shape's point list into a new undo snapshot, as a shape does before an update.
UndoShapePointLine Capture(Shape2D& shape)
{
    UndoShapePointLine undo;
    undo.Capture(&shape);
    shape.m_PointList.clear();
    return undo;
}

} // namespace LineListInterchangeTestDetail

using namespace LineListInterchangeTestDetail;
using Ends = std::vector<std::pair<int, int>>;

TEST(LineListFromRecords, ConsecutiveLinesShareTheirCorners)
{
    {
        SCOPED_TRACE("closed: 1, 2 and 1 point records");
        Records records;
        records.Add(1, 0, {{0, 0}});
        records.Add(2, 1, {{10, 0}, {15, 5}});
        records.Add(3, 0, {{10, 10}});
        Shape2D shape;
        BuildShape(shape, records, true);
        EXPECT_EQ(EndsOf(shape), (Ends{{0, 1}, {1, 3}, {3, 0}}));
        EXPECT_EQ(shape.m_LineList[1]->m_Kind, 1);
        ASSERT_EQ(shape.m_LineList[1]->m_ControlPoints.size(), 1u);
        EXPECT_EQ(shape.m_LineList[1]->m_ControlPoints[0]->position, vec2(15, 5));
        EXPECT_EQ(shape.m_LineList[0]->m_LineGID.shapeGID, 1);
    }
    {
        SCOPED_TRACE("open: 1 and 2 point records, the last one holding the end");
        Records records;
        records.Add(1, 0, {{0, 0}});
        records.Add(2, 0, {{10, 0}, {10, 10}});
        Shape2D shape;
        BuildShape(shape, records, false);
        EXPECT_EQ(EndsOf(shape), (Ends{{0, 1}, {1, 2}}));
    }
}

TEST(LineListFromRecords, UpdateKeepsMatchedLinesAndTakesTheSize)
{
    Records first;
    first.Add(1, 0, {{0, 0}});
    first.Add(2, 2, {{10, 0}, {12, 4}, {12, 8}});
    first.Add(3, 0, {{10, 10}});
    Shape2D shape;
    BuildShape(shape, first, true);
    const std::vector<Line*> before(shape.m_LineList.begin(), shape.m_LineList.end());
    Velira::Point* const formerControl = before[1]->m_ControlPoints[0];

    // The records of an update hold each line's end point as well.
    Records update;
    update.Add(1, 0, {{0, 0}, {10, 0}});
    update.Add(2, 2, {{10, 0}, {12, 4}, {12, 8}, {10, 10}});
    update.Add(3, 0, {{10, 10}, {0, 0}});
    UndoShapePointLine undo = Capture(shape);
    bool changed = false;
    shape.m_LineList.UpdateFromLineElements(update.list, shape, true, changed, undo, 1);
    EXPECT_FALSE(changed);
    EXPECT_EQ(std::vector<Line*>(shape.m_LineList.begin(), shape.m_LineList.end()), before);
    EXPECT_EQ(EndsOf(shape), (Ends{{0, 1}, {1, 2}, {2, 0}}));
    EXPECT_EQ(shape.m_PointList.size(), 3u);
    EXPECT_EQ(before[1]->m_StartPoint->position, vec2(110, 0));
    EXPECT_EQ(before[2]->m_StartPoint->position, vec2(110, 10));
    ASSERT_EQ(before[1]->m_ControlPoints.size(), 2u);
    EXPECT_EQ(before[1]->m_ControlPoints[0]->position, vec2(112, 4));
    EXPECT_EQ(before[1]->m_ControlPoints[1]->position, vec2(112, 8));
    EXPECT_FALSE(before[1]->m_Samples.empty());
    // One snapshot per line, each with the former ends and control points.
    ASSERT_EQ(undo.m_LinePoints.size(), 3u);
    EXPECT_EQ(undo.m_LinePoints[1].m_LineIndex, 1);
    EXPECT_EQ(undo.m_LinePoints[1].m_StartPoint->position, vec2(10, 0));
    ASSERT_EQ(undo.m_LinePoints[1].m_ControlPoints.size(), 2u);
    EXPECT_EQ(undo.m_LinePoints[1].m_ControlPoints[0], formerControl);
    EXPECT_EQ(undo.m_LinePoints[1].m_CreatedPoints->size(), 2u);
}

TEST(LineListFromRecords, UnmatchedRecordsAndLines)
{
    Records first;
    first.Add(1, 0, {{0, 0}});
    first.Add(2, 0, {{10, 0}});
    first.Add(3, 0, {{10, 10}});
    Shape2D shape;
    BuildShape(shape, first, true);
    Line* const one = shape.m_LineList[0];

    // Record 2 is gone, a new record 4 comes, and two records name line 1 (a damaged file).
    Records second;
    second.Add(1, 0, {{0, 0}, {10, 0}});
    second.Add(4, 0, {{10, 0}, {10, 10}});
    second.Add(1, 0, {{10, 10}, {0, 0}});
    UndoShapePointLine undo = Capture(shape);
    bool changed = false;
    shape.m_LineList.UpdateFromLineElements(second.list, shape, true, changed, undo, 0);
    EXPECT_TRUE(changed);
    ASSERT_EQ(shape.m_LineList.size(), 3u);
    EXPECT_EQ(shape.m_LineList[0], one);
    EXPECT_EQ(shape.m_LineList[1]->m_LineGID.shapeGID, 4);
    // The first record of line 1 takes the line; the second makes a line of its own, so that the
    // outline never holds one line twice.
    EXPECT_NE(shape.m_LineList[2], one);
    EXPECT_EQ(shape.m_LineList[2]->m_LineGID.shapeGID, 1);
    EXPECT_EQ(shape.m_LineList[2]->m_StartPoint, shape.m_LineList[1]->m_EndPoint);
    EXPECT_EQ(shape.m_LineList[2]->m_EndPoint, one->m_StartPoint);
    const std::set<qint32> numbers = {shape.m_LineList[0]->m_LineGID.shapeGID, shape.m_LineList[1]->m_LineGID.shapeGID};
    EXPECT_EQ(numbers.count(2), 0u);
    // Only the matched line has a snapshot; the new lines have none.
    ASSERT_EQ(undo.m_LinePoints.size(), 1u);
    EXPECT_EQ(undo.m_LinePoints[0].m_LineIndex, 0);
}

TEST(LineListFromRecords, ASingleClosedBezierClosesOnItsOwnStart)
{
    Records records;
    records.Add(1, 3, {{0, 0}, {10, -5}, {10, 15}});
    // The update's record ends on its own start.
    const std::vector<vec2> loop = {{0, 0}, {10, -5}, {10, 15}, {0, 0}};
    Records closing;
    closing.Add(1, 3, loop);
    {
        SCOPED_TRACE("matched: one new point, start and end the same");
        Shape2D shape;
        BuildShape(shape, records, true);
        UndoShapePointLine undo = Capture(shape);
        bool changed = false;
        shape.m_LineList.UpdateFromLineElements(closing.list, shape, true, changed, undo, 0);
        EXPECT_FALSE(changed);
        EXPECT_EQ(shape.m_PointList.size(), 1u);
        ASSERT_EQ(shape.m_LineList.size(), 1u);
        EXPECT_EQ(shape.m_LineList[0]->m_StartPoint, shape.m_LineList[0]->m_EndPoint);
        EXPECT_EQ(shape.m_LineList[0]->m_ControlPoints.size(), 2u);
    }
    {
        SCOPED_TRACE("unmatched: a new line with its own end point");
        Records other;
        other.Add(9, 3, loop);
        Shape2D shape;
        BuildShape(shape, records, true);
        UndoShapePointLine undo = Capture(shape);
        bool changed = false;
        shape.m_LineList.UpdateFromLineElements(other.list, shape, true, changed, undo, 0);
        EXPECT_TRUE(changed);
        EXPECT_EQ(shape.m_PointList.size(), 2u);
        ASSERT_EQ(shape.m_LineList.size(), 1u);
        EXPECT_NE(shape.m_LineList[0]->m_StartPoint, shape.m_LineList[0]->m_EndPoint);
        EXPECT_EQ(shape.m_LineList[0]->m_Kind, 3);
    }
}
