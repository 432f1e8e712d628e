// A shape takes the outline of a DXF piece read again after the file changed.
#include "engine/core/interchange/DxfOutlineRecord.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Velira;

namespace ShapeDxfRefreshTestDetail {

// The file's coordinates lie 100 to the left of the shape's frame.
Matrix3 FileToLocal()
{
    // Element 6 is the shift along x: file corner (20, 0) lands at (120, 0), and y stays as it is.
    Matrix3 m;
    m[6] = 100.f;
    return m;
}

// A closed outline through the corners (file coordinates); element i runs from corner i to the
// next and passes through curves[i] when given.
std::vector<DxfOutlineElement> Closed(const std::vector<vec2>& corners,
                                      const std::vector<std::vector<vec2>>& curves = {})
{
    std::vector<DxfOutlineElement> out;
    // The modulo leads the last element back to corner 0, which closes the outline. The curve list
    // may be shorter than the corner list; elements beyond its end get no curve points and are
    // straight.
    for (std::size_t i = 0; i < corners.size(); ++i)
        out.push_back(
            {corners[i], corners[(i + 1) % corners.size()], i < curves.size() ? curves[i] : std::vector<vec2>{}});
    return out;
}

// Positions are listed in outline order and compared exactly, which works because the tests shift
// whole numbers by 100.
std::vector<vec2> RefreshedCorners(const Shape2D& shape)
{
    std::vector<vec2> out;
    for (const Point* point : shape.m_PointList)
        out.push_back(point->position);
    return out;
}

bool Owns(const Shape2D& shape, const Line* line)
{
    // Only pointer values are compared, so the question can be asked about a line that has left
    // the outline without reading the line itself.
    return std::find(shape.m_OwnedLineList.begin(), shape.m_OwnedLineList.end(), line) != shape.m_OwnedLineList.end();
}

} // namespace ShapeDxfRefreshTestDetail

using namespace ShapeDxfRefreshTestDetail;

TEST(ShapeDxfRefresh, AClosedRecordKeepsTheLinesAndReshapesThemOntoTheNewCorners)
{
    std::vector<UndoShapePointLine> snapshots;
    Shape2D shape;
    PatternTest::BuildStraightOutline(shape, {{100, 0}, {110, 0}, {110, 10}, {100, 10}}, true);
    const std::vector<Line*> lines(shape.m_LineList.begin(), shape.m_LineList.end());
    // Lines and points are noted separately because a refresh treats them differently: it keeps
    // the line objects, but gives them newly made corner points. The former points are then found
    // in the undo snapshot.
    const std::vector<Point*> formerPoints(shape.m_PointList.begin(), shape.m_PointList.end());

    // The right side now bulges out through two points, and the square grew to 20 wide.
    const DxfOutlineRecords records = {Closed({{0, 0}, {20, 0}, {20, 10}, {0, 10}}, {{}, {{23, 3}, {23, 7}}})};
    shape.RefreshFromOutlineRecord(records, 0, snapshots, FileToLocal());

    EXPECT_EQ(RefreshedCorners(shape), (std::vector<vec2>{{100, 0}, {120, 0}, {120, 10}, {100, 10}}));
    EXPECT_EQ(std::vector<Line*>(shape.m_LineList.begin(), shape.m_LineList.end()), lines);
    for (std::size_t j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(lines[j]->m_StartPoint, shape.m_PointList[j]);
        EXPECT_EQ(lines[j]->m_EndPoint, shape.m_PointList[(j + 1) % 4]);
    }
    const Line& curve = *lines[1];
    EXPECT_EQ(curve.m_Kind, static_cast<qint32>(LineKind::CubicCurve));
    ASSERT_EQ(curve.m_ControlPoints.size(), 2u);
    EXPECT_EQ(curve.m_ControlPoints[0]->position, vec2(123, 3));
    // More than two samples show that the curve was really sampled again and did not just change
    // its kind.
    EXPECT_GT(curve.m_Samples.size(), 2u);
    EXPECT_EQ(lines[0]->m_Kind, static_cast<qint32>(LineKind::Straight));
    EXPECT_FLOAT_EQ(shape.m_BoundingRectangle.GetCentre().y, 5.f);

    // Undo finds the shape as it was, each line's former ends and the points the refresh made.
    ASSERT_EQ(snapshots.size(), 1u);
    // This reference points into the vector, and the second refresh below appends to it. It must
    // not be read after that call, since the vector may have moved its elements.
    const UndoShapePointLine& undo = snapshots[0];
    EXPECT_EQ(undo.m_Shape, &shape);
    EXPECT_EQ(std::vector<Point*>(undo.m_Points.begin(), undo.m_Points.end()), formerPoints);
    ASSERT_EQ(undo.m_LinePoints.size(), 4u);
    EXPECT_EQ(undo.m_LinePoints[2].m_LineIndex, 2);
    EXPECT_EQ(undo.m_LinePoints[2].m_StartPoint, formerPoints[2]);
    EXPECT_EQ(undo.m_LinePoints[2].m_EndPoint, formerPoints[3]);
    // Created points are recorded in two places: the two curve points with the line they shape,
    // the four corners with the snapshot as a whole. Four elements met four lines, so no line had
    // to be created.
    EXPECT_EQ(undo.m_LinePoints[1].m_CreatedPoints->size(), 2u);
    EXPECT_EQ(undo.m_CreatedPoints->size(), 4u);
    EXPECT_TRUE(undo.m_CreatedLines->empty());

    // The next refresh without curve points straightens the curve again.
    shape.RefreshFromOutlineRecord({Closed({{0, 0}, {20, 0}, {20, 10}, {0, 10}})}, 0, snapshots, FileToLocal());
    // The reference to the curve still holds after another refresh because the line object is
    // reused again.
    EXPECT_EQ(curve.m_Kind, static_cast<qint32>(LineKind::Straight));
    EXPECT_TRUE(curve.m_ControlPoints.empty());
    // Each refresh adds a snapshot of its own instead of extending the previous one.
    EXPECT_EQ(snapshots.size(), 2u);
}

TEST(ShapeDxfRefresh, FewerOrMoreElementsDropOrAddLinesAndAnOpenRecordEndsAtAPointOfItsOwn)
{
    struct Case
    {
        const char* what;
        std::vector<DxfOutlineElement> record;
        std::vector<vec2> corners;
        bool lastEndsAtFirst;
    };
    // Both cases start from a square of four lines. Three elements drop the last line, and being
    // open they need four points; six closed elements add two lines and need six points.
    const std::vector<Case> cases = {
        {"open, three elements",
         {{{0, 0}, {10, 0}, {}}, {{10, 0}, {10, 10}, {}}, {{10, 10}, {0, 10}, {}}},
         {{100, 0}, {110, 0}, {110, 10}, {100, 10}},
         false},
        {"closed, six elements",
         Closed({{0, 0}, {5, -2}, {10, 0}, {10, 10}, {5, 12}, {0, 10}}, {{}, {}, {}, {}, {{5, 14}}}),
         {{100, 0}, {105, -2}, {110, 0}, {110, 10}, {105, 12}, {100, 10}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<UndoShapePointLine> snapshots;
        Shape2D shape;
        PatternTest::BuildStraightOutline(shape, {{100, 0}, {110, 0}, {110, 10}, {100, 10}}, true);
        const std::vector<Line*> lines(shape.m_LineList.begin(), shape.m_LineList.end());
        // The record sits at index 1 behind an empty one, so a refresh that ignored the index
        // would change nothing and fail.
        shape.RefreshFromOutlineRecord({{}, c.record}, 1, snapshots, FileToLocal());

        EXPECT_EQ(RefreshedCorners(shape), c.corners);
        const std::size_t m = c.record.size();
        ASSERT_EQ(shape.m_LineList.size(), m);
        // A closed outline ends where it starts; an open one at the extra last point.
        EXPECT_EQ(shape.m_LineList.back()->m_EndPoint,
                  c.lastEndsAtFirst ? shape.m_PointList.front() : shape.m_PointList.back());
        // Lines are reused from the front: the first three in the open case, all four in the
        // closed one.
        for (std::size_t j = 0; j < std::min(m, lines.size()); ++j)
            EXPECT_EQ(shape.m_LineList[j], lines[j]);
        // A dropped line leaves the outline but stays alive for undo.
        for (std::size_t j = m; j < lines.size(); ++j) {
            EXPECT_EQ(std::find(shape.m_LineList.begin(), shape.m_LineList.end(), lines[j]), shape.m_LineList.end());
            EXPECT_TRUE(Owns(shape, lines[j]));
        }
        ASSERT_EQ(snapshots.size(), 1u);
        // Only the lines that were there before get a snapshot of their own.
        EXPECT_EQ(snapshots[0].m_LinePoints.size(), std::min(m, lines.size()));
        // Six elements on four lines create two. The comparison comes first because the sizes are
        // unsigned and 3 - 4 would wrap to a huge number.
        EXPECT_EQ(snapshots[0].m_CreatedLines->size(), m > lines.size() ? m - lines.size() : 0u);
        for (std::size_t j = 0; j < m; ++j) {
            const Line& line = *shape.m_LineList[j];
            EXPECT_EQ(line.m_ControlPoints.size(), c.record[j].curvePoints.size());
            // A single curve point is enough for a cubic curve, as element 4 of the closed case
            // shows with (5, 14).
            EXPECT_EQ(line.m_Kind, c.record[j].curvePoints.empty() ? static_cast<qint32>(LineKind::Straight)
                                                                   : static_cast<qint32>(LineKind::CubicCurve));
            EXPECT_EQ(line.m_Index, static_cast<int>(j));
        }
        // The last line must end at 1 whether lines were dropped or added, so the positions along
        // the outline have to be worked out anew for the changed set.
        EXPECT_FLOAT_EQ(shape.m_LineList.back()->m_OutlineEnd, 1.f);
    }
}

TEST(ShapeDxfRefresh, AMissingOrEmptyRecordChangesNothing)
{
    std::vector<UndoShapePointLine> snapshots;
    Shape2D shape;
    PatternTest::BuildStraightOutline(shape, {{0, 0}, {10, 0}, {10, 10}}, true);
    // Record 0 is usable and 20 wide, so falling back to it for a bad index would show in the
    // corners.
    const DxfOutlineRecords records = {Closed({{0, 0}, {20, 0}, {20, 10}}), {}};
    // Index 1 is present but empty, 2 lies just past the end and -1 before the start. None of them
    // may leave an undo snapshot, as there is nothing to undo.
    for (const int index : {1, 2, -1}) {
        SCOPED_TRACE(index);
        shape.RefreshFromOutlineRecord(records, index, snapshots, FileToLocal());
        EXPECT_EQ(RefreshedCorners(shape), (std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}}));
        EXPECT_TRUE(snapshots.empty());
    }
}
