/*
 * Checks how a Line's control point edits carry over to its twin, and which list keeps the points
 * alive. TwinLines builds two linked lines over separate end points, and its extra list owns the
 * points that the tests create or the twin receives. The tests edit one line, often with a flag
 * that passes the edit on, then compare both lines' points, kinds and selection. Since the edits
 * take no ownership, AdoptTwinPoints has to run after an edit that creates counterparts and before
 * one that could drop them from the twin. The last tests build curves through given points, where
 * the line itself owns the new points unless a collecting list is passed.
 */
#include "engine/core/ElementIdMap.h"
#include "engine/pattern/line/Line.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace LineControlPointTestDetail {

// A line and its mirror twin over end points of their own; the points are owned here, and so are
// the points a test adds (extra), which the lines never delete.
struct TwinLines
{
    TwinLines()
    {
        // Order matters: entries 0 and 1 become the line's ends, 2 and 3 the twin's, which are the
        // same places with x negated.
        for (const vec2& p : {vec2(0, 0), vec2(30, 0), vec2(0, 0), vec2(-30, 0)})
            ends.push_back(new Point(p, false));
        line.InitBetween(ends[0], ends[1], 0, ElementGID());
        twin.InitBetween(ends[2], ends[3], 0, ElementGID());
        line.SetTwin(&twin);
    }
    Point* Add(const vec2& p)
    {
        auto* point = new Point(p, false, 2);
        extra.push_back(point);
        return point;
    }
    // Takes over the points the twin line received as counterparts.
    void AdoptTwinPoints()
    {
        // A counterpart may already be in extra, as when a test made it with Add. The search keeps
        // it from being listed twice, since an owning list would then delete it twice.
        for (Point* p : twin.m_ControlPoints) {
            if (std::find(extra.begin(), extra.end(), p) == extra.end())
                extra.push_back(p);
        }
    }

    // Members are destroyed in reverse order, so both lines go before the lists that own their
    // points. Keep the lists declared first.
    PointList ends{true};
    PointList extra{true};
    Line line;
    Line twin;
};

} // namespace LineControlPointTestDetail

using LineControlPointTestDetail::TwinLines;

// A point that already has a twin brings that twin along; a point without one gets a new linked
// copy. The copy keeps the position (20, 5) as it is, although the twin line runs towards negative
// x.
TEST(LineControlPointEditing, AppendMirrorsThroughTheTwinOrANewLinkedCopy)
{
    TwinLines lines;
    Point* linked = lines.Add({10, 5});
    Point* linkedTwin = lines.Add({-10, 5});
    linked->SetTwin(linkedTwin);
    Point* lone = lines.Add({20, 5});
    // Selected on purpose, so that the later check shows the selection is not copied to the
    // counterpart.
    lone->Select();

    PointList collected;
    lines.line.AddControlPoint(linked, &collected, true);
    lines.line.AddControlPoint(lone, &collected, true);
    lines.AdoptTwinPoints();

    ASSERT_EQ(lines.line.m_ControlPoints.size(), 2u);
    ASSERT_EQ(lines.twin.m_ControlPoints.size(), 2u);
    EXPECT_EQ(lines.twin.m_ControlPoints[0], linkedTwin);
    Point* copy = lines.twin.m_ControlPoints[1];
    EXPECT_NE(copy, lone);
    EXPECT_EQ(copy->position, lone->position);
    EXPECT_EQ(copy->GetTwin(), lone);
    EXPECT_EQ(lone->GetTwin(), copy);
    EXPECT_FALSE(copy->IsSelected());
    // Each point is followed by its counterpart in the extra list.
    const std::vector<Point*> order{linked, linkedTwin, lone, copy};
    EXPECT_EQ(std::vector<Point*>(collected.begin(), collected.end()), order);
    // The edits do not take ownership.
    EXPECT_TRUE(lines.line.m_OwnedControlPoints.empty());
    EXPECT_TRUE(lines.twin.m_OwnedControlPoints.empty());
}

TEST(LineControlPointEditing, InsertAndReplaceMirrorAtTheSameIndex)
{
    TwinLines lines;
    lines.line.AddControlPoint(lines.Add({10, 0}), nullptr, true);
    lines.line.AddControlPoint(lines.Add({20, 0}), nullptr, true);
    lines.AdoptTwinPoints();

    Point* inserted = lines.Add({15, 0});
    // Inserting at 1 moves the point at (20, 0) to index 2 in both lists, which is why the
    // replacement below addresses index 2.
    lines.line.InsertControlPoint(1, inserted, true);
    lines.AdoptTwinPoints();
    ASSERT_EQ(lines.twin.m_ControlPoints.size(), 3u);
    EXPECT_EQ(lines.line.m_ControlPoints[1], inserted);
    EXPECT_EQ(lines.twin.m_ControlPoints[1]->GetTwin(), inserted);

    Point* replacement = lines.Add({25, 0});
    // Remembered before the replacement, because afterwards the line no longer refers to it. The
    // twin's counterpart at this index leaves its list too, but was adopted after the first two
    // additions.
    Point* former = lines.line.m_ControlPoints[2];
    lines.line.ReplaceControlPoint(2, replacement, true);
    lines.AdoptTwinPoints();
    EXPECT_EQ(lines.line.m_ControlPoints[2], replacement);
    EXPECT_EQ(lines.twin.m_ControlPoints[2]->GetTwin(), replacement);
    EXPECT_EQ(ElementIdMap::Find(former->id), former); // replaced, not deleted
}

TEST(LineControlPointEditing, TwinWithOtherCountIsAnInternalError)
{
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    TwinLines lines;
    // Written straight into the list, so nothing is mirrored: the twin now has one point and the
    // line none.
    lines.twin.m_ControlPoints.push_back(lines.Add({-10, 0}));
    // With counts 0 and 1 there is no common index to append at. The edit reports the error and
    // leaves both lists as they were.
    lines.line.AddControlPoint(lines.Add({10, 0}), nullptr, true);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.code, "E11000");
    EXPECT_TRUE(lines.line.m_ControlPoints.empty());
    EXPECT_EQ(lines.twin.m_ControlPoints.size(), 1u);
}

TEST(LineControlPointEditing, KindAndListOperationsReachTheTwin)
{
    TwinLines lines;
    lines.line.AddControlPoint(lines.Add({10, 0}), nullptr, true);
    lines.AdoptTwinPoints();

    lines.line.SetKind(static_cast<qint32>(LineKind::CubicCurve), true);
    EXPECT_EQ(lines.twin.GetKind(), LineKind::CubicCurve);
    EXPECT_EQ(lines.twin.m_ControlPoints.size(), 1u); // its points stay

    lines.line.m_ControlPoints[0]->sizePositions = {{10, 0}, {12, 3}};
    lines.twin.m_ControlPoints[0]->sizePositions = {{10, 0}, {-12, 3}};
    // Size 1 picks the second entry of each point's own list, so the twin goes to (-12, 3) from
    // its own data rather than from a mirrored value.
    lines.line.ApplySizeToControlPoints(1, true);
    EXPECT_EQ(lines.line.m_ControlPoints[0]->position, vec2(12, 3));
    EXPECT_EQ(lines.twin.m_ControlPoints[0]->position, vec2(-12, 3));

    // Selects the twin's point alone, so the next call has something to deselect only on the
    // twin's side.
    lines.twin.m_ControlPoints[0]->SelectSelfOnly();
    lines.line.UnselectControlPoints(true);
    EXPECT_FALSE(lines.twin.m_ControlPoints[0]->IsSelected());

    lines.line.ClearControlPoints(true);
    EXPECT_TRUE(lines.line.m_ControlPoints.empty());
    EXPECT_TRUE(lines.twin.m_ControlPoints.empty());

    // Without the flag the change stays on this line: it becomes an arc while the twin remains a
    // cubic curve.
    lines.line.SetKind(static_cast<qint32>(LineKind::Arc), false);
    EXPECT_EQ(lines.twin.GetKind(), LineKind::CubicCurve);
}

TEST(LineControlPointEditing, MakeQuadraticKeepsTheFormerPointsAndLinksTheCounterpartBothWays)
{
    TwinLines lines;
    Line& line = lines.line;
    line.InitWithControlPoints(lines.ends[0], lines.ends[1], {{5, 5}, {15, 10}, {25, 5}},
                               static_cast<qint32>(LineKind::CubicCurve), ElementGID(), ElementGID());
    // The line holds three control points and the twin none. MakeQuadratic still works from here,
    // as it leaves exactly one point on each side.
    line.SetTwin(&lines.twin);
    const std::vector<Point*> former(line.m_ControlPoints.begin(), line.m_ControlPoints.end());

    // Kept out of extra because the test deletes it itself further down; an owning list would
    // delete it a second time.
    auto* handle = new Point({15, 20}, false, 1);
    line.MakeQuadratic(handle, true);
    ASSERT_EQ(line.m_ControlPoints.size(), 1u);
    EXPECT_EQ(line.m_ControlPoints[0], handle);
    EXPECT_EQ(line.GetKind(), LineKind::QuadraticCurve);
    EXPECT_GE(line.m_Samples.size(), 2u);
    EXPECT_TRUE(line.m_SampleParameters.empty()); // parameters come with the outline's update
    for (Point* p : former)
        EXPECT_EQ(ElementIdMap::Find(p->id), p);

    ASSERT_EQ(lines.twin.m_ControlPoints.size(), 1u);
    Point* counterpart = lines.twin.m_ControlPoints[0];
    EXPECT_EQ(lines.twin.GetKind(), LineKind::QuadraticCurve);
    EXPECT_EQ(counterpart->GetTwin(), handle);
    // Deleting the handle leaves no link from its counterpart to freed memory.
    delete handle;
    EXPECT_EQ(counterpart->GetTwin(), nullptr);
    // Has to come before MakeStraight, which empties the twin's list and with it the last place to
    // reach this point from.
    lines.extra.push_back(counterpart);

    line.MakeStraight(true);
    EXPECT_EQ(line.GetKind(), LineKind::Straight);
    EXPECT_EQ(lines.twin.GetKind(), LineKind::Straight);
    EXPECT_TRUE(line.m_Samples.empty());
    EXPECT_TRUE(lines.twin.m_ControlPoints.empty());
}

TEST(LineControlPointEditing, SelectionOfParts)
{
    TwinLines lines;
    Line& line = lines.line;
    EXPECT_FALSE(line.IsAnyPartSelected());
    lines.ends[1]->Select();
    EXPECT_TRUE(line.IsAnyPartSelected());
    // Deselected again so that the following checks depend on the handle alone.
    lines.ends[1]->Deselect();

    line.MakeQuadratic(lines.Add({15, 10}), false);
    line.DeselectKeepHandle(); // the line was not selected: its handle is selected all the same
    EXPECT_TRUE(line.m_ControlPoints[0]->IsSelected());
    EXPECT_TRUE(line.IsAnyPartSelected());
    EXPECT_TRUE(line.HasSelectedControlPoint());

    line.m_ControlPoints[0]->Deselect();
    // Both lines are selected separately, to show that the one call on the line deselects its twin
    // as well.
    lines.twin.SelectSelfOnly();
    line.SelectSelfOnly();
    line.DeselectKeepHandle();
    EXPECT_FALSE(line.IsSelected());
    EXPECT_FALSE(lines.twin.IsSelected());
    EXPECT_TRUE(line.m_ControlPoints[0]->IsSelected());

    line.m_ControlPoints[0]->Highlight();
    EXPECT_TRUE(line.HasHighlightedControlPoint());
    // Set directly rather than through MakeStraight, so the selected and highlighted point stays
    // in the list and the two answers below depend on the kind alone.
    line.m_Kind = static_cast<qint32>(LineKind::Straight); // a straight line has none to speak of
    EXPECT_FALSE(line.HasSelectedControlPoint());
    EXPECT_FALSE(line.HasHighlightedControlPoint());
}

TEST(LineControlPointRemoval, RemovingTheLastControlPointStraightensAndDeselects)
{
    TwinLines lines;
    Line& line = lines.line;
    Point* handle = lines.Add({15, 10});
    line.MakeQuadratic(handle, false);
    line.RemoveFirstSelectedControlPoint(); // nothing selected: nothing removed
    EXPECT_EQ(line.m_ControlPoints.size(), 1u);

    lines.twin.SelectSelfOnly();
    line.SelectSelfOnly(); // the line, and with it its handle
    // Taking away the only point, 1 to 0, turns the line straight and deselects both it and its
    // twin.
    line.RemoveFirstSelectedControlPoint();
    EXPECT_TRUE(line.m_ControlPoints.empty());
    EXPECT_EQ(line.GetKind(), LineKind::Straight);
    EXPECT_FALSE(line.IsSelected());
    EXPECT_FALSE(lines.twin.IsSelected());
    EXPECT_EQ(ElementIdMap::Find(handle->id), handle); // removed, not deleted
}

TEST(LineControlPointRemoval, RemovalByIndexKeepsTheOrderOfTheRest)
{
    TwinLines lines;
    Line& line = lines.line;
    std::vector<Point*> points;
    for (int i = 0; i < 4; ++i)
        points.push_back(lines.Add({5.f + 5.f * static_cast<float>(i), 5}));
    line.SetControlPoints(PointList(), false);
    for (Point* p : points)
        line.AddControlPoint(p, nullptr, false);
    line.m_Kind = static_cast<qint32>(LineKind::CubicCurve);

    // Indices refer to the list before the call: the points at x 5 and 15 go, 10 and 20 stay.
    // Removing one by one without adjusting would hit x 20 instead of 15 for index 2.
    line.RemoveControlPointsAt({0, 2, 17}); // an index past the end is ignored
    ASSERT_EQ(line.m_ControlPoints.size(), 2u);
    EXPECT_EQ(line.m_ControlPoints[0], points[1]);
    EXPECT_EQ(line.m_ControlPoints[1], points[3]);
    EXPECT_EQ(line.GetKind(), LineKind::CubicCurve);

    line.SelectSelfOnly();
    line.RemoveControlPointsAt({0, 1});
    EXPECT_EQ(line.GetKind(), LineKind::Straight);
    EXPECT_FALSE(line.IsSelected());
}

TEST(LineTwins, ControlPointsStayUnlinkedWhenTheCountsDiffer)
{
    PointList ends{true};
    for (const vec2& p : {vec2(0, 0), vec2(40, 0)})
        ends.push_back(new Point(p, false));
    Line two(ends[0], ends[1], {{10, 5}, {20, 5}}, static_cast<qint32>(LineKind::CubicCurve), ElementGID(),
             ElementGID());
    Line three(ends[0], ends[1], {{10, -5}, {20, -5}, {30, -5}}, static_cast<qint32>(LineKind::CubicCurve),
               ElementGID(), ElementGID());
    // The lines are linked both ways, but with two points against three there is no one-to-one
    // pairing, so the points get no twins.
    two.SetTwin(&three);
    EXPECT_EQ(three.GetTwin(), &two);
    for (const Point* p : two.m_ControlPoints)
        EXPECT_EQ(p->GetTwin(), nullptr);

    // A twin that is no line is kept: DetachTwin answers none and changes nothing.
    Point notALine({0, 0}, false);
    two.DetachTwin();
    // The qualified call uses the base class version, which accepts an element that is not a Line.
    two.SymmetricElement::SetTwin(&notALine);
    EXPECT_EQ(two.DetachTwin(), nullptr);
    EXPECT_EQ(two.GetTwin(), &notALine);
    EXPECT_EQ(notALine.GetTwin(), &two);
    notALine.DetachTwin();
}

TEST(LineCurveThroughPoints, NewControlPointsThroughTheMatrixAndTheTwinTakesTheKind)
{
    TwinLines lines;
    Line& line = lines.line;
    Matrix3 shift;
    // Entries 6 and 7 are the translation, so (10, 5) lands on (110, 55) and (20, -5) on (120,
    // 45).
    shift[6] = 100.f;
    shift[7] = 50.f;
    line.SetCurveThroughPoints(lines.ends[0], lines.ends[1], {{10, 5}, {20, -5}}, shift, nullptr);
    EXPECT_EQ(line.GetKind(), LineKind::CubicCurve);
    EXPECT_EQ(lines.twin.GetKind(), LineKind::CubicCurve);
    // The twin takes over the kind only; no counterparts are made for the new points.
    EXPECT_TRUE(lines.twin.m_ControlPoints.empty());
    ASSERT_EQ(line.m_ControlPoints.size(), 2u);
    EXPECT_EQ(line.m_ControlPoints[0]->position, vec2(110, 55));
    EXPECT_EQ(line.m_ControlPoints[1]->position, vec2(120, 45));
    EXPECT_EQ(line.m_ControlPoints[1]->kind, 2);
    EXPECT_EQ(line.m_ControlPoints[1]->m_Index, 1);
    // The single size entry holds the position after the matrix, not the one passed in.
    EXPECT_EQ(line.m_ControlPoints[1]->sizePositions, std::vector<vec2>{vec2(120, 45)});
    EXPECT_EQ(line.m_OwnedControlPoints.size(), 2u); // owned by the line without a collecting list
    EXPECT_FALSE(line.m_Samples.empty());

    // With a collecting list the caller keeps them; the line still holds the ones it owned.
    PointList collected{true};
    line.SetCurveThroughPoints(lines.ends[0], lines.ends[1], {{15, 8}}, Matrix3::Identity(), &collected);
    EXPECT_EQ(collected.size(), 1u);
    EXPECT_EQ(line.m_ControlPoints[0], collected[0]);
    EXPECT_EQ(line.m_OwnedControlPoints.size(), 2u);

    // No points to pass through means a straight line, for the twin too, and the samples are
    // dropped.
    line.SetCurveThroughPoints(lines.ends[0], lines.ends[1], {}, Matrix3::Identity(), nullptr);
    EXPECT_EQ(line.GetKind(), LineKind::Straight);
    EXPECT_EQ(lines.twin.GetKind(), LineKind::Straight);
    EXPECT_TRUE(line.m_Samples.empty());
}

TEST(LineCurveThroughPoints, ShapePointsOfACurve)
{
    PointList ends{true};
    for (const vec2& p : {vec2(0, 0), vec2(40, 0)})
        ends.push_back(new Point(p, false));
    Line quadratic(ends[0], ends[1], {{20, 20}}, static_cast<qint32>(LineKind::QuadraticCurve), ElementGID(),
                   ElementGID());
    // Building the curve does not fill in the parameters, so the test does what the outline's
    // update would otherwise do before asking for shape points.
    quadratic.UpdateSampleParameters(Matrix3::Identity());
    std::vector<vec2> points;
    quadratic.GetShapePoints(points);
    ASSERT_EQ(points.size(), 3u);
    // At parameter 0.5 the ends weigh 0.25 each and the control point 0.5: x is 10 + 10 = 20, y is
    // 0.5 * 20 = 10.
    EXPECT_NEAR(points[1].x, 20.f, 1e-3f); // the middle of a symmetric curve
    EXPECT_NEAR(points[1].y, 10.f, 0.2f);

    Line through(ends[0], ends[1], {{10, 5}, {20, 8}, {30, 5}}, static_cast<qint32>(LineKind::CubicCurve), ElementGID(),
                 ElementGID());
    points.clear();
    through.GetShapePoints(points);
    // This kind runs through its control points, so they are themselves the shape points and
    // compare exactly.
    EXPECT_EQ(points, (std::vector<vec2>{{10, 5}, {20, 8}, {30, 5}}));
}
