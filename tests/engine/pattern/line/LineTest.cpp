/*
 * Builds lines over points that the test holds and checks what the constructors create, copy or
 * merely refer to, then how two lines behave as twins. A line keeps two control lists: one refers
 * to the control points in use, the other owns those the line made itself, and destruction follows
 * the second. Copying and mirroring make new control points, while the end points are shared with
 * the source or passed in. Twinning links the control points too, and deselecting or detaching one
 * line also affects the other.
 */
#include "engine/pattern/line/Line.h"
#include "engine/core/ElementIdMap.h"
#include "engine/pattern/shape/Shape2D.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;
using PatternTest::TestFabricHandler;

namespace LineTestDetail {

// Points owned by the test; lines refer to them.
struct Points
{
    explicit Points(const std::vector<vec2>& positions)
    {
        for (const vec2& p : positions)
            list.push_back(new Point(p, false));
    }
    // The list owns its points. The tests declare it before their lines, so the lines are
    // destroyed first, while the points they refer to still exist.
    PointList list{true};
};

} // namespace LineTestDetail

using LineTestDetail::Points;

TEST(LineConstruction, CurveWithoutControlPositionsIsStraight)
{
    Points pts({{0, 0}, {10, 0}});
    ElementGID shapeGid(QString(), 7, 3);
    // A curve is asked for, but with no control positions there is nothing to bend through, so the
    // kind falls back to straight. The pattern id 7 comes from the shape's id.
    Line line(pts.list[0], pts.list[1], {}, static_cast<qint32>(LineKind::CubicCurve), ElementGID(), shapeGid);
    EXPECT_EQ(line.GetKind(), LineKind::Straight);
    EXPECT_TRUE(line.m_ControlPoints.empty());
    EXPECT_TRUE(line.m_Samples.empty());
    EXPECT_EQ(line.m_LineGID.patternGID, 7);
}

TEST(LineConstruction, CurveCreatesOwnedControlPointsOfItsKind)
{
    Points pts({{0, 0}, {30, 0}});
    Line line(pts.list[0], pts.list[1], {{10, 5}, {20, 5}}, static_cast<qint32>(LineKind::CubicCurve), ElementGID(),
              ElementGID());
    ASSERT_EQ(line.m_ControlPoints.size(), 2u);
    // The same two points are in both lists, but only one list owns them; if both did, they would
    // be deleted twice.
    EXPECT_EQ(line.m_OwnedControlPoints.size(), 2u);
    EXPECT_TRUE(line.m_OwnedControlPoints.owning);
    EXPECT_FALSE(line.m_ControlPoints.owning);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(line.m_ControlPoints[i], line.m_OwnedControlPoints[i]);
        EXPECT_EQ(line.m_ControlPoints[i]->kind, 2);
        EXPECT_EQ(line.m_ControlPoints[i]->m_Index, static_cast<qint32>(i));
        EXPECT_FALSE(line.m_ControlPoints[i]->IsSelected());
    }
    // Index 0 is the start, 1..n the control points, n + 1 the end, beyond that nothing.
    EXPECT_EQ(line.GetPointByIndex(0), pts.list[0]);
    EXPECT_EQ(line.GetPointByIndex(1), line.m_ControlPoints[0]);
    EXPECT_EQ(line.GetPointByIndex(2), line.m_ControlPoints[1]);
    EXPECT_EQ(line.GetPointByIndex(3), pts.list[1]);
    EXPECT_EQ(line.GetPointByIndex(4), nullptr);
    EXPECT_EQ(line.GetPointByIndex(-1), nullptr);
    EXPECT_FALSE(line.m_Samples.empty());
}

TEST(LineConstruction, PointRunWrapsToTheFirstPoint)
{
    Points pts({{0, 0}, {10, 0}, {20, 0}, {30, 10}, {20, 20}, {10, 20}});
    pts.list[4]->sizePositions = {{20, 20}, {21, 21}};
    // From index 3 to index 0 the run passes the end of the list: 3, 4, 5, 0. The points in
    // between, 4 and 5, supply the control points.
    Line line(pts.list, 3, 0, static_cast<qint32>(LineKind::CubicCurve), ElementGID(), ElementGID());
    EXPECT_EQ(line.m_StartPoint, pts.list[3]);
    EXPECT_EQ(line.m_EndPoint, pts.list[0]);
    ASSERT_EQ(line.m_ControlPoints.size(), 2u);
    // New points at the same places, with the same graded positions.
    EXPECT_NE(line.m_ControlPoints[0], pts.list[4]);
    EXPECT_EQ(line.m_ControlPoints[0]->position, vec2(20, 20));
    EXPECT_EQ(line.m_ControlPoints[0]->sizePositions, pts.list[4]->sizePositions);
    EXPECT_EQ(line.m_ControlPoints[1]->position, vec2(10, 20));

    Line straight(pts.list, 1, 2, 0, ElementGID(), ElementGID());
    EXPECT_EQ(straight.m_StartPoint, pts.list[1]);
    EXPECT_EQ(straight.m_EndPoint, pts.list[2]);
    EXPECT_TRUE(straight.m_ControlPoints.empty());
}

TEST(LineConstruction, CopyTakesGeometryButNotCurvedSideOrTapePin)
{
    TestFabricHandler fabrics;
    Points pts({{0, 0}, {20, 0}});
    Line source(pts.list[0], pts.list[1], {{10, 10}}, static_cast<qint32>(LineKind::QuadraticCurve), ElementGID(),
                ElementGID());
    // Values that differ from what a new copy starts with, so that a member copied by mistake
    // would show: the copy is expected to have 80 here, not 50.
    source.m_Curvature = 50;
    source.m_DoubleSided = 1;
    source.m_AvatarTapeIndex = 2;
    source.m_AvatarTapePointCount = 9;
    source.m_Elastic = true;
    source.m_ElasticRatio = 0.5f;
    source.m_SeamTapeWidth = 4.f;
    source.m_Notches.emplace_back(&source, 0.25f);
    source.m_SeamTapeFabric = fabrics.Make(123.f);

    Line copy(source);
    EXPECT_NE(copy.id, source.id);
    EXPECT_EQ(copy.m_Curvature, 80);
    EXPECT_EQ(copy.m_DoubleSided, 0);
    EXPECT_EQ(copy.m_AvatarTapeIndex, -1);
    EXPECT_EQ(copy.m_AvatarTapePointCount, 0);
    EXPECT_TRUE(copy.m_Elastic);
    EXPECT_FLOAT_EQ(copy.m_ElasticRatio, 0.5f);
    EXPECT_FLOAT_EQ(copy.m_SeamTapeWidth, 4.f);
    EXPECT_EQ(copy.m_Samples, source.m_Samples);
    // Own control points and notches, the points still shared until the list rebinds them.
    ASSERT_EQ(copy.m_ControlPoints.size(), 1u);
    EXPECT_NE(copy.m_ControlPoints[0], source.m_ControlPoints[0]);
    EXPECT_EQ(copy.m_ControlPoints[0]->position, vec2(10, 10));
    EXPECT_EQ(copy.m_StartPoint, pts.list[0]);
    ASSERT_EQ(copy.m_Notches.size(), 1u);
    // The notch has to point back at the copy. Still pointing at the source, it would follow the
    // wrong line and dangle once the source is gone.
    EXPECT_EQ(copy.m_Notches[0].line, &copy);
    EXPECT_FLOAT_EQ(copy.m_Notches[0].position, 0.25f);
    // Its own tape fabric with the same physical values.
    ASSERT_NE(copy.m_SeamTapeFabric, nullptr);
    EXPECT_NE(copy.m_SeamTapeFabric, source.m_SeamTapeFabric);
    EXPECT_FLOAT_EQ(copy.m_SeamTapeFabric->physical.stretchWeft, 123.f);
    // One fabric made for the source and one for the copy. The handler is declared first, so it
    // outlives the lines that hold them.
    EXPECT_EQ(fabrics.live, 2);
}

TEST(LineConstruction, DestructionDeletesOnlyWhatTheLineCreated)
{
    TestFabricHandler fabrics;
    Points pts({{0, 0}, {20, 0}});
    auto* added = new Point({5, 5}, false);
    // Ids are kept because a pointer to a deleted point may not be used; looking up the id shows
    // whether the point still exists.
    const quint32 addedId = added->id;
    quint32 createdId = 0;
    {
        Line line(pts.list[0], pts.list[1], {{10, 10}}, static_cast<qint32>(LineKind::CubicCurve), ElementGID(),
                  ElementGID());
        createdId = line.m_ControlPoints[0]->id;
        // This point enters only the referring list, so the line uses it but does not delete it,
        // and the test does so at the end.
        line.m_ControlPoints.push_back(added);
        line.m_SeamTapeFabric = fabrics.Make(1.f);
    }
    EXPECT_EQ(ElementIdMap::Find(createdId), nullptr);
    EXPECT_EQ(ElementIdMap::Find(addedId), added);
    EXPECT_EQ(fabrics.live, 0);
    delete added;
}

TEST(LineConstruction, MirrorReversesTheControlPointsAcrossTheAxis)
{
    Shape2D target;
    Points pts({{0, 0}, {40, 0}});
    Line source(pts.list[0], pts.list[1], {{10, 5}, {20, 6}, {30, 7}}, static_cast<qint32>(LineKind::CubicCurve),
                ElementGID(), ElementGID());
    // Mirror about the y axis (x = 0).
    Line mirror(target, source, pts.list[1], pts.list[0], vec2(0, 0), vec2(0, 1));
    EXPECT_TRUE(mirror.m_LineGID.flag1);
    ASSERT_EQ(mirror.m_ControlPoints.size(), 3u);
    // The mirrored line runs the other way, so the source's last control point comes first: (30,
    // 7) becomes (-30, 7). Without the reversal the curve would visit its control points
    // backwards.
    EXPECT_EQ(mirror.m_ControlPoints[0]->position, vec2(-30, 7));
    EXPECT_EQ(mirror.m_ControlPoints[1]->position, vec2(-20, 6));
    EXPECT_EQ(mirror.m_ControlPoints[2]->position, vec2(-10, 5));
    EXPECT_EQ(mirror.m_ControlPoints[0]->kind, 2);
    // Indexes follow the new order: the last point has index 2 although its source had index 0.
    EXPECT_EQ(mirror.m_ControlPoints[2]->m_Index, 2);
    EXPECT_EQ(mirror.m_OwnedControlPoints.size(), 3u);
}

TEST(LineTwins, ControlPointsPairUpAndTheTwinRuleHolds)
{
    Points pts({{0, 0}, {20, 0}});
    Line a(pts.list[0], pts.list[1], {{10, 5}}, 1, ElementGID(), ElementGID());
    Line b(pts.list[0], pts.list[1], {{10, -5}}, 1, ElementGID(), ElementGID());
    a.SetTwin(&b);
    EXPECT_EQ(b.GetTwin(), &a);
    EXPECT_EQ(a.m_ControlPoints[0]->GetTwin(), b.m_ControlPoints[0]);

    a.Select();
    EXPECT_TRUE(a.IsSelected());
    EXPECT_TRUE(a.m_ControlPoints[0]->IsSelected());
    b.Select(); // the twin is selected: b stays unselected
    EXPECT_FALSE(b.IsSelected());

    // This call passes over the twin rule, which gives the state the next step needs: both lines
    // selected at once.
    b.SelectSelfOnly();
    a.Deselect(); // deselects the selected twin as well
    EXPECT_FALSE(a.IsSelected());
    EXPECT_FALSE(b.IsSelected());
    EXPECT_FALSE(a.m_ControlPoints[0]->IsSelected());

    // Detaching returns the former twin and clears the link on both sides, control points
    // included, so a second call finds nothing and returns null.
    EXPECT_EQ(a.DetachTwin(), &b);
    EXPECT_EQ(b.GetTwin(), nullptr);
    EXPECT_EQ(b.m_ControlPoints[0]->GetTwin(), nullptr);
    EXPECT_EQ(a.DetachTwin(), nullptr);
}
