/*
 * Deletes selected points and selected thick lines from small outlines and checks what is left
 * standing. The point tests build an outline, note the pointers that must survive, select points
 * and go through DeleteSelected. Its result has to stay in a local variable while the outline is
 * read, because the outline's new lines belong to that list. Survivors are compared by pointer, so
 * an equal copy at the same place would not pass. The thick-line tests put each thick line in two
 * lists of the shape and afterwards compare the contents of m_ThickLineList.
 */
#include "engine/pattern/shape/Shape2D.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace ShapeDeletePointsTestDetail {

// Corners of a regular polygon of n corners, radius 10.
std::vector<vec2> RegularPolygon(int n)
{
    std::vector<vec2> corners;
    for (int i = 0; i < n; ++i) {
        // The angle grows with i and stops one step short of the full turn, so the first corner is
        // not repeated. For n = 4 the corners lie at 0, 90, 180 and 270 degrees.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        corners.emplace_back(10.f * std::cos(a), 10.f * std::sin(a));
    }
    return corners;
}

// Marks the selected points for deletion, as the editor's check does, and deletes them. The
// returned list owns the new lines that now stand in the outline: keep it while the shape is used.
[[nodiscard]] std::shared_ptr<LineList> DeleteSelected(Shape2D& shape)
{
    // More than an assertion: this call also sets the deletion marks, so it must stay ahead of
    // DeleteSelectedPoints.
    EXPECT_FALSE(shape.IsDegenerateAfterDelete());
    std::shared_ptr<LineList> created;
    shape.DeleteSelectedPoints(created);
    return created;
}

// Each line starts where the one before ends (round to the first on a closed outline), and every
// point but the end of an open outline starts exactly one line.
void ExpectOutlineInOrder(const Shape2D& shape)
{
    const LineList& lines = shape.m_LineList;
    const std::size_t joints = lines.IsClosed() ? lines.size() : lines.size() - 1;
    for (std::size_t i = 0; i < joints; ++i)
        EXPECT_EQ(lines[i]->m_EndPoint, lines[(i + 1) % lines.size()]->m_StartPoint) << "line " << i;
    // The loop runs over the number of lines, not of points. On an open outline with one point
    // more than lines it therefore stops before the end point, which starts no line.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Point* point = shape.m_PointList[k];
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(), [point](const Line* l) { return l->m_StartPoint == point; }), 1)
            << "point " << k;
    }
}

} // namespace ShapeDeletePointsTestDetail

using ShapeDeletePointsTestDetail::DeleteSelected;
using ShapeDeletePointsTestDetail::ExpectOutlineInOrder;
using ShapeDeletePointsTestDetail::RegularPolygon;

TEST(ShapeDeletePoints, GapsCloseWithStraightLinesInOutlineOrder)
{
    struct Case
    {
        const char* name;
        int corners;
        bool closed;
        std::vector<int> deleted;
        std::size_t newLines;
    };
    // newLines counts gaps, not deleted points. Neighbours 2 and 3 leave one gap and get one line,
    // while 1, 3 and 5 leave three. Removing the end of an open outline leaves no gap: five points
    // and four lines become four points and three lines.
    const std::vector<Case> cases = {
        {"one corner of a closed pentagon", 5, true, {2}, 1},
        {"every second point of seven", 7, true, {1, 3, 5}, 3},
        {"two neighbours", 7, true, {2, 3}, 1},
        {"the first point of a closed outline", 6, true, {0}, 1},
        {"the last point of an open outline", 5, false, {4}, 0},
        {"a middle point of an open outline", 5, false, {2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape;
        BuildStraightOutline(shape, RegularPolygon(c.corners), c.closed);
        std::vector<Point*> kept;
        // The survivors are collected before the deletion, while the indices in the table still
        // match the point list.
        for (int i = 0; i < c.corners; ++i) {
            if (std::find(c.deleted.begin(), c.deleted.end(), i) == c.deleted.end())
                kept.push_back(shape.m_PointList[static_cast<std::size_t>(i)]);
        }
        for (int i : c.deleted)
            shape.m_PointList[static_cast<std::size_t>(i)]->Select();
        // Counted beforehand, so that the equal count at the end shows the owning list neither
        // shrank by the removed lines nor grew by the new ones.
        const std::size_t ownedLines = shape.m_OwnedLineList.size();
        const std::shared_ptr<LineList> created = DeleteSelected(shape);

        // Fatal, because the checks below dereference the list. It must exist even when no line
        // was needed; its size is then 0.
        ASSERT_NE(created, nullptr);
        EXPECT_TRUE(created->owning);
        EXPECT_EQ(created->size(), c.newLines);
        EXPECT_EQ(std::vector<Point*>(shape.m_PointList.begin(), shape.m_PointList.end()), kept);
        EXPECT_EQ(shape.m_LineList.IsClosed(), c.closed);
        EXPECT_EQ(shape.m_LineList.size(), c.closed ? kept.size() : kept.size() - 1);
        ExpectOutlineInOrder(shape);
        for (const Line* line : *created)
            EXPECT_FALSE(line->IsCurved());
        // The removed lines stay with the shape's owning list for the undo record.
        EXPECT_EQ(shape.m_OwnedLineList.size(), ownedLines);
    }
}

TEST(ShapeDeletePoints, CurvesAroundAPointBecomeOneStraightLineAndNotchesMoveOver)
{
    Shape2D shape;
    // In the second list 0 stands for a corner and the other values for curve points. Six
    // positions thus give four corners and four lines, the first two of them curves that meet in
    // (10, 0).
    shape.BuildOutline({{0, 0}, {5, 5}, {10, 0}, {15, -5}, {20, 0}, {20, 10}}, {0, 1, 0, 2, 0, 0}, nullptr, true, false,
                       false);
    ASSERT_EQ(shape.m_LineList.size(), 4u);
    Line* second = shape.m_LineList[1];
    second->m_Notches.emplace_back(second, 0.5f);
    // The notch's position is taken now, while its curve is still part of the outline. The joined
    // line is later searched for the point nearest to it.
    const vec2 notchAt = second->GetPointAt(0.5f);
    shape.m_PointList[1]->Select(); // the corner (10, 0) between the two curves
    const std::shared_ptr<LineList> created = DeleteSelected(shape);
    ASSERT_EQ(created->size(), 1u);
    const Line* joined = created->front();
    EXPECT_EQ(joined->m_StartPoint->position, vec2(0, 0));
    EXPECT_EQ(joined->m_EndPoint->position, vec2(20, 0));
    EXPECT_FALSE(joined->IsCurved());
    ASSERT_EQ(joined->m_Notches.size(), 1u);
    vec2 nearest;
    float parameter = 0.f;
    joined->FindNearestPoint(notchAt, nearest, parameter);
    EXPECT_FLOAT_EQ(joined->m_Notches[0].position, parameter);
}

TEST(ShapeDeletePoints, ThickLinesThatLostALineGoAndTheTwinIsRepaired)
{
    Shape2D a, b;
    BuildStraightOutline(a, RegularPolygon(5), true);
    BuildStraightOutline(b, RegularPolygon(5), true);
    a.SetTwin(&b);
    auto* staying = new ThickParametricLine;
    staying->startLine = a.m_LineList[3];
    staying->endLine = a.m_LineList[4];
    auto* going = new ThickParametricLine;
    going->startLine = a.m_LineList[0];
    going->endLine = a.m_LineList[1];
    for (ThickParametricLine* thick : {staying, going}) {
        a.m_ThickLineList.push_back(thick);
        a.m_OwnedThickLineList.push_back(thick);
    }
    a.m_PointList[1]->Select();
    const std::shared_ptr<LineList> created = DeleteSelected(a);
    EXPECT_EQ(std::vector<ThickParametricLine*>(a.m_ThickLineList.begin(), a.m_ThickLineList.end()),
              std::vector<ThickParametricLine*>{staying});
    // The halves no longer have as many points: the shapes stay twins, their outlines unpaired.
    EXPECT_EQ(a.GetTwin(), &b);
    // The edited shape is down to four points against its twin's five, so no point or line may
    // keep a partner.
    for (const Point* point : a.m_PointList)
        EXPECT_EQ(point->GetTwin(), nullptr);
    for (const Line* line : a.m_LineList)
        EXPECT_EQ(line->GetTwin(), nullptr);
}

TEST(ShapeThickLines, SelectedThickLinesAreCollectedAndRemovedForUndo)
{
    Shape2D shape;
    BuildStraightOutline(shape, RegularPolygon(4), true);
    auto* plain = new ThickParametricLine;
    auto* chosen = new ThickParametricLine;
    for (ThickParametricLine* thick : {plain, chosen}) {
        shape.m_ThickLineList.push_back(thick);
        shape.m_OwnedThickLineList.push_back(thick);
    }
    std::vector<Shape2D*> changed;
    std::vector<ThickParametricLineList> saved;
    // With nothing selected the call must leave both output vectors empty, so that no undo record
    // arises without a change. The same vectors are passed again below, where one entry in each
    // then comes from the second call alone.
    shape.RemoveSelectedThickLines(changed, saved);
    EXPECT_FALSE(shape.HasSelectedThickLine());
    EXPECT_TRUE(changed.empty() && saved.empty());
    EXPECT_EQ(shape.m_ThickLineList.size(), 2u);

    chosen->Select();
    std::vector<ThickParametricLine*> collected;
    shape.CollectSelectedThickLines(collected);
    EXPECT_EQ(collected, std::vector<ThickParametricLine*>{chosen});
    EXPECT_TRUE(shape.HasSelectedThickLine());
    shape.RemoveSelectedThickLines(changed, saved);
    EXPECT_EQ(changed, std::vector<Shape2D*>{&shape});
    ASSERT_EQ(saved.size(), 1u);
    // The saved list shows the state before the removal, hence two entries although one thick line
    // is left. It does not own them, so dropping the record deletes neither.
    EXPECT_EQ(saved[0].size(), 2u);
    EXPECT_FALSE(saved[0].owning);
    EXPECT_EQ(std::vector<ThickParametricLine*>(shape.m_ThickLineList.begin(), shape.m_ThickLineList.end()),
              std::vector<ThickParametricLine*>{plain});
}
