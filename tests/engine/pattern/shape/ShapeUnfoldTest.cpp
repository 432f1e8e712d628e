/*
 * Exercises edits that rebuild an outline in place: mirroring it over one of its lines, joining
 * the two lines that meet at a point, and handing notches to the nearest line. Expected results
 * are worked out by hand from small polygons, then compared by position for points and by pointer
 * for lines. The unfold tests need a live CountingEditor, which the shape is never given directly;
 * it is reached through the service slot that the editor holds as a member. Refused edits are
 * checked too, since they must leave the outline and the caller's output objects as they were.
 */
#include "engine/core/Services.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace ShapeUnfoldTestDetail {

// The editor's item clean-up, counted; the item record is only handed through.
class CountingEditor : public PatternTest::TestEditorContext
{
public:
    // Keeps the address of the record rather than a copy, so a test can tell that the very object
    // passed to UnfoldOnLine arrived here.
    void RemoveItemsOffOutlines(ClothItems& removed) override
    {
        ++cleanUps;
        lastRecord = &removed;
    }
    int cleanUps = 0;
    ClothItems* lastRecord = nullptr;
    // Declared last so that both counters are initialised before the slot receives this, and the
    // slot is destroyed before they are. An editor must therefore be constructed ahead of the
    // unfold call and stay in scope during it.
    Velira::ScopedService<Velira::IPatternEditorContext> patternEditorContextSlot{this};
};

// Reads positions from the point list alone, so it checks the order of points independently of the
// lines. ExpectChained covers the other half, that the lines join up.
std::vector<vec2> OutlineOf(const Shape2D& shape)
{
    std::vector<vec2> result;
    for (const Point* point : shape.m_PointList)
        result.push_back(point->position);
    return result;
}

// Each line starts where the one before ends, and a closed outline returns to its first point.
void ExpectChained(const Shape2D& shape)
{
    for (std::size_t i = 0; i < shape.m_LineList.size(); ++i) {
        const Line* line = shape.m_LineList[i];
        const Line* next = shape.m_LineList[(i + 1) % shape.m_LineList.size()];
        if (i + 1 < shape.m_LineList.size() || shape.m_LineList.IsClosed()) {
            // Compares pointers, so two separate points at the same position would fail:
            // neighbouring lines have to share one Point.
            EXPECT_EQ(line->m_EndPoint, next->m_StartPoint) << "line " << i;
        }
    }
}

} // namespace ShapeUnfoldTestDetail

using PatternTest::ItemRecord;
using ShapeUnfoldTestDetail::CountingEditor;

TEST(ShapeUnfold, ATriangleUnfoldsOnOneLine)
{
    CountingEditor editor;
    Shape2D triangle;
    BuildStraightOutline(triangle, {{0, 0}, {10, 0}, {10, 10}}, true);
    Line* mirror = triangle.m_LineList[1]; // P1-P2, the vertical line x = 10
    Line* first = triangle.m_LineList[0];
    Line* closing = triangle.m_LineList[2];
    UndoShapePointLine snapshot;
    // The last argument decides whether the created points end up selected; here it is true, and
    // the closing-line case below passes false.
    ASSERT_TRUE(triangle.UnfoldOnLine(snapshot, mirror, ItemRecord(), true));

    // P0 (0, 0) mirrored about x = 10 gives (20, 0). It is inserted between the mirror line's
    // ends, so the walk goes out over the old half and back over the new one.
    EXPECT_EQ(ShapeUnfoldTestDetail::OutlineOf(triangle), (std::vector<vec2>{{0, 0}, {10, 0}, {20, 0}, {10, 10}}));
    ASSERT_EQ(snapshot.m_CreatedPoints->size(), 1u);
    EXPECT_TRUE(snapshot.m_CreatedPoints->front()->IsSelected());
    ASSERT_EQ(snapshot.m_CreatedLines->size(), 2u);
    // The two created lines take the mirror line's slot, while the untouched lines keep their
    // identity and order around them.
    EXPECT_EQ(std::vector<Line*>(triangle.m_LineList.begin(), triangle.m_LineList.end()),
              (std::vector<Line*>{first, (*snapshot.m_CreatedLines)[0], (*snapshot.m_CreatedLines)[1], closing}));
    EXPECT_EQ(std::find(triangle.m_LineList.begin(), triangle.m_LineList.end(), mirror), triangle.m_LineList.end());
    ShapeUnfoldTestDetail::ExpectChained(triangle);
    // Two sides of 10 and two slanted sides of about 14.14 make roughly 48.28. The mirror line's
    // own length of 10 no longer counts, as it now lies inside the shape.
    EXPECT_FLOAT_EQ(triangle.m_LineList.outlineLength, 20.f + 2.f * std::sqrt(200.f));
    // The snapshot holds the outline as it was.
    EXPECT_EQ(snapshot.m_Lines.size(), 3u);
    EXPECT_EQ(snapshot.m_Lines[1], mirror);
    EXPECT_EQ(editor.cleanUps, 1);
    EXPECT_EQ(editor.lastRecord, &ItemRecord());
}

TEST(ShapeUnfold, OnTheClosingLineAndWithTwoPoints)
{
    CountingEditor editor;
    // The closing line runs from the last point (0, 10) to point 0 along x = 0.
    Shape2D shape;
    BuildStraightOutline(shape, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    UndoShapePointLine snapshot;
    ASSERT_TRUE(shape.UnfoldOnLine(snapshot, shape.m_LineList[3], ItemRecord(), false));
    // About x = 0, (10, 10) becomes (-10, 10) and (10, 0) becomes (-10, 0). They are appended in
    // reverse order of their originals, because the mirrored half is walked backwards from (0, 10)
    // to point 0.
    EXPECT_EQ(ShapeUnfoldTestDetail::OutlineOf(shape),
              (std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {-10, 10}, {-10, 0}}));
    EXPECT_FALSE(snapshot.m_CreatedPoints->front()->IsSelected());
    EXPECT_EQ(shape.m_LineList.back()->m_EndPoint, shape.m_PointList[0]);
    // Four lines lose the mirror line and gain a mirror image of each of the other three: 4 - 1 +
    // 3 = 6.
    EXPECT_EQ(shape.m_LineList.size(), 6u);
    ShapeUnfoldTestDetail::ExpectChained(shape);

    // Two points: no new point, one new line (the mirror of the other line).
    Shape2D lens;
    BuildStraightOutline(lens, {{0, 0}, {10, 0}}, true);
    UndoShapePointLine lensSnapshot;
    ASSERT_TRUE(lens.UnfoldOnLine(lensSnapshot, lens.m_LineList[0], ItemRecord(), true));
    EXPECT_TRUE(lensSnapshot.m_CreatedPoints->empty());
    ASSERT_EQ(lensSnapshot.m_CreatedLines->size(), 1u);
    EXPECT_EQ(lens.m_LineList.size(), 2u);
    EXPECT_EQ(lens.m_LineList[0], lensSnapshot.m_CreatedLines->front());

    // An open outline is refused untouched.
    Shape2D open;
    BuildStraightOutline(open, {{0, 0}, {10, 0}, {10, 10}}, false);
    UndoShapePointLine untouched;
    EXPECT_FALSE(open.UnfoldOnLine(untouched, open.m_LineList[0], ItemRecord(), true));
    // The refusal comes before the snapshot is filled in, so a null m_Shape shows that nothing was
    // recorded.
    EXPECT_EQ(untouched.m_Shape, nullptr);
    EXPECT_EQ(open.m_LineList.size(), 2u);
}

TEST(ShapeMergeLines, ACornerOfARectangleGoes)
{
    Shape2D rectangle;
    BuildStraightOutline(rectangle, {{0, 0}, {20, 0}, {20, 10}, {0, 10}}, true);
    Point* corner = rectangle.m_PointList[2];
    Line* ending = rectangle.m_LineList[1];
    Line* starting = rectangle.m_LineList[2];
    ending->m_Notches.emplace_back(ending, 0.5f); // at (20, 5)
    LineList holder(true);
    std::vector<Line*> removed;
    ASSERT_TRUE(rectangle.MergeLinesAtPoint(corner, holder, removed, static_cast<qint32>(LineKind::CubicCurve)));

    EXPECT_EQ(removed, (std::vector<Line*>{ending, starting}));
    EXPECT_EQ(rectangle.m_PointList.size(), 3u);
    ASSERT_EQ(rectangle.m_LineList.size(), 3u);
    ASSERT_EQ(holder.size(), 1u);
    const Line* merged = holder.front();
    EXPECT_EQ(rectangle.m_LineList[1], merged);
    EXPECT_EQ(merged->m_StartPoint->position, vec2(20, 0));
    EXPECT_EQ(merged->m_EndPoint->position, vec2(0, 10));
    // The removed corner survives as the single control point of the merged curve, which keeps the
    // bend near where the corner was.
    ASSERT_EQ(merged->m_ControlPoints.size(), 1u);
    EXPECT_EQ(merged->m_ControlPoints[0]->position, vec2(20, 10));
    ShapeUnfoldTestDetail::ExpectChained(rectangle);
    // The notch of the removed line is carried onto the new line at the nearest place.
    ASSERT_EQ(merged->m_Notches.size(), 1u);
    // The curve need not pass through (20, 5), hence a distance limit instead of equality. A
    // straight line from (20, 0) to (0, 10) would be about 4.47 away, so 1.5 also tells the curve
    // from a plain chord.
    EXPECT_LT(Length(merged->GetPointAt(merged->m_Notches[0].position) - vec2(20, 5)), 1.5f);

    // The closing line ending at point 0: the new line goes to the front.
    Shape2D square;
    BuildStraightOutline(square, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    LineList squareHolder(true);
    removed.clear();
    ASSERT_TRUE(square.MergeLinesAtPoint(square.m_PointList[0], squareHolder, removed, 0));
    EXPECT_EQ(square.m_LineList.front(), squareHolder.front());
    ShapeUnfoldTestDetail::ExpectChained(square);

    // The ends of an open line stay.
    Shape2D open;
    BuildStraightOutline(open, {{0, 0}, {10, 0}, {10, 10}}, false);
    LineList openHolder(true);
    // The square's merge has put lines in this vector, so it must be emptied for the check below
    // to show that the refused calls added none.
    removed.clear();
    EXPECT_FALSE(open.MergeLinesAtPoint(open.m_PointList[0], openHolder, removed, 0));
    EXPECT_FALSE(open.MergeLinesAtPoint(open.m_PointList[2], openHolder, removed, 0));
    EXPECT_TRUE(removed.empty() && openHolder.empty());
    EXPECT_EQ(open.m_PointList.size(), 3u);
}

// Notches are given as positions in the plane and stored as a fraction along the chosen line. (3,
// 1) lands at 0.3 of the first line and (12, 6) at 0.6 of the second. They are stored in input
// order, not sorted by fraction, which is why 1.0 comes before 0.3.
TEST(ShapeNotches, ANotchGoesToTheNearestLineTheEarlierOnATie)
{
    Shape2D shape;
    BuildStraightOutline(shape, {{0, 0}, {10, 0}, {10, 10}}, false);
    // (10, -2) lies 2 from the first line's end and from the second line's start.
    shape.ReattachNotches({{10, -2}, {3, 1}, {12, 6}}, shape.m_LineList);
    const Line& first = *shape.m_LineList[0];
    const Line& second = *shape.m_LineList[1];
    ASSERT_EQ(first.m_Notches.size(), 2u);
    EXPECT_FLOAT_EQ(first.m_Notches[0].position, 1.f);
    EXPECT_FLOAT_EQ(first.m_Notches[1].position, 0.3f);
    ASSERT_EQ(second.m_Notches.size(), 1u);
    EXPECT_FLOAT_EQ(second.m_Notches[0].position, 0.6f);
    EXPECT_EQ(second.m_Notches[0].line, &second);

    // With no candidate lines the notch has nowhere to go, and the notches attached earlier stay
    // in place.
    shape.ReattachNotches({{1, 1}}, LineList());
    EXPECT_EQ(first.m_Notches.size(), 2u);
}
