#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/ShapePointLine.h"
#include "engine/pattern/shape/UndoPatternAndShape.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include "../LineTestSupport.h"
#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <tuple>
#include <vector>

using namespace Velira;
using PatternTest::BuildStraightOutline;
using PatternTest::Polyline;

namespace ShapeSnapshotTestDetail {

const std::vector<vec2> kSnapshotSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

std::vector<vec2> SnapshotPositions(const PointList& points)
{
    std::vector<vec2> result;
    for (const Point* point : points)
        result.push_back(point->position);
    return result;
}

// Two twin squares with paired points; b is a's mirror image.
struct TwinSquares
{
    TwinSquares()
    {
        BuildStraightOutline(a, kSnapshotSquare, true);
        BuildStraightOutline(b, kSnapshotSquare, true);
        b.m_Matrix = MakeScale2D(-1, 1);
        a.SetTwin(&b);
    }
    Shape2D a;
    Shape2D b;
};

} // namespace ShapeSnapshotTestDetail

using ShapeSnapshotTestDetail::kSnapshotSquare;
using ShapeSnapshotTestDetail::SnapshotPositions;
using ShapeSnapshotTestDetail::TwinSquares;

TEST(ShapePointLine, SwappingPositionsIsItsOwnInverse)
{
    TwinSquares pair;
    Shape2D& a = pair.a;
    a.m_PointList[1]->Select();
    PointList moved;
    moved.push_back(a.m_PointList[1]);
    const std::vector<vec2> before = SnapshotPositions(a.m_PointList);
    ShapePointLine record(&a, moved, PointList(), a.m_LineList, {{2, 3}}, {}, {});
    EXPECT_FALSE(record.m_IsWholeShape);
    EXPECT_EQ(record.m_PointPositions, std::vector<vec2>(1, vec2(10, 0)));

    // The edit moves the point (and its twin); one swap puts both back, the next redoes the move.
    a.m_PointList[1]->Move({2, 3}, true);
    record.SwapPositions();
    EXPECT_EQ(SnapshotPositions(a.m_PointList), before);
    EXPECT_EQ(pair.b.m_PointList[1]->position, vec2(10, 0));
    EXPECT_FLOAT_EQ(a.m_LineList.outlineLength, 40.f);
    record.SwapPositions();
    EXPECT_EQ(a.m_PointList[1]->position, vec2(12, 3));
    EXPECT_EQ(pair.b.m_PointList[1]->position, vec2(12, 3));
    EXPECT_NEAR(pair.b.m_LineList.outlineLength, std::sqrt(153.f) + std::sqrt(53.f) + 20.f, 1e-3f);
    record.SwapPositions();
    EXPECT_EQ(SnapshotPositions(a.m_PointList), before);
}

TEST(ShapePointLine, AWholeShapeRecordRestoresThroughTheMatrices)
{
    TwinSquares pair;
    Shape2D& a = pair.a;
    a.SelectPointsAndLines();
    ShapePointLine record(&a, a.m_PointList, PointList(), a.m_LineList, {}, {6, 0}, {});
    ASSERT_TRUE(record.m_IsWholeShape);
    EXPECT_EQ(record.m_TwinLocalMatrix, MakeScale2D(-1, 1));
    a.Translate2D({6, 0}, true);
    a.m_PointList[0]->position = vec2(-1, -1); // not the record's business

    record.SwapPositions();
    EXPECT_EQ(a.m_Matrix, Matrix3::Identity());
    EXPECT_EQ(pair.b.m_Matrix, MakeScale2D(-1, 1));
    EXPECT_EQ(a.m_PointList[0]->position, vec2(-1, -1));
    // Redo by the stored translation: the twin moves mirrored.
    record.ApplyOffsets();
    EXPECT_EQ(a.GetGlobalMatrix().TransformPoint({0, 0}), vec2(6, 0));
    EXPECT_EQ(pair.b.GetGlobalMatrix().TransformPoint({0, 0}), vec2(-6, 0));

    // A pattern outline keeps its twin's matrix when asked.
    Pattern p, q;
    p.SetTwin(&q);
    ShapePointLine outline(&p, PointList(), PointList(), LineList(), {}, {}, {});
    p.m_Matrix = MakeTranslation2D({1, 0});
    q.m_Matrix = MakeTranslation2D({2, 0});
    outline.SwapMatrices(false);
    EXPECT_EQ(p.m_Matrix, Matrix3::Identity());
    EXPECT_EQ(q.m_Matrix, Matrix3::Identity());
    outline.SwapMatrices(true);
    EXPECT_EQ(p.m_Matrix, MakeTranslation2D({1, 0}));
    EXPECT_EQ(q.m_Matrix, Matrix3::Identity());
}

TEST(ShapePointLine, OffsetsMoveItemsAndTheirTwinsOnce)
{
    Shape2D shape;
    shape.BuildOutline({{0, 0}, {5, 5}, {10, 0}}, {0, 1, 0}, nullptr, false, false, false);
    shape.m_Matrix = MakeScale2D(2, 2);
    Point* handle = shape.m_LineList[0]->m_ControlPoints[0];
    // The handle's twin has a twin of its own that must stay where it is: the chain handle -> twin
    // -> twinsTwin, so that moving the twin together with its own twin would reach it.
    Point twin({5, 5}, false);
    Point twinsTwin({1, 1}, false);
    handle->SetTwin(&twin);
    twin.SetTwin(&twinsTwin);
    ASSERT_EQ(handle->GetTwin(), &twin);
    ASSERT_EQ(twin.GetTwin(), &twinsTwin);
    PointList moved;
    moved.push_back(shape.m_PointList[0]);
    PointList controls;
    controls.push_back(handle);
    // Offsets are taken into the shape's frame: (4, 2) is (2, 1) locally.
    ShapePointLine record(&shape, moved, controls, shape.m_LineList, {{4, 2}, {4, 2}}, {}, {});
    record.ApplyOffsets();
    EXPECT_EQ(shape.m_PointList[0]->position, vec2(2, 1));
    EXPECT_EQ(handle->position, vec2(7, 6));
    EXPECT_EQ(twin.position, vec2(7, 6));
    EXPECT_EQ(twinsTwin.position, vec2(1, 1));
    handle->SymmetricElement::DetachTwin();

    vec2 least(FLT_MAX, FLT_MAX);
    vec2 most(-FLT_MAX, -FLT_MAX);
    record.ExtendBounds(least, most);
    EXPECT_EQ(least, vec2(4, 0));
    EXPECT_EQ(most, vec2(20, 2));
}

TEST(UndoShapePointLine, CaptureCopiesTheListsAndMakesSharedCreatedLists)
{
    Shape2D shape;
    BuildStraightOutline(shape, kSnapshotSquare, true);
    auto* thick = new ThickParametricLine;
    shape.m_ThickLineList.push_back(thick);
    shape.m_OwnedThickLineList.push_back(thick);
    UndoShapePointLine snapshot;
    snapshot.Capture(&shape);
    EXPECT_EQ(snapshot.m_Shape, &shape);
    EXPECT_EQ(std::vector<Line*>(snapshot.m_Lines.begin(), snapshot.m_Lines.end()),
              std::vector<Line*>(shape.m_LineList.begin(), shape.m_LineList.end()));
    EXPECT_EQ(snapshot.m_Lines.pointLink, &shape.m_PointList);
    EXPECT_EQ(snapshot.m_Points.size(), 4u);
    EXPECT_EQ(snapshot.m_ThickLines.size(), 1u);
    ASSERT_NE(snapshot.m_CreatedPoints, nullptr);
    ASSERT_NE(snapshot.m_CreatedLines, nullptr);
    EXPECT_TRUE(snapshot.m_CreatedPoints->owning && snapshot.m_CreatedLines->owning);
    EXPECT_TRUE(snapshot.m_CreatedPoints->empty());

    // Copies share the created lists; the last one to go deletes what they own.
    snapshot.m_CreatedPoints->push_back(new Point({1, 1}, false));
    UndoShapePointLine copy = snapshot;
    EXPECT_EQ(copy.m_CreatedPoints, snapshot.m_CreatedPoints);
    snapshot = UndoShapePointLine();
    EXPECT_EQ(copy.m_CreatedPoints->size(), 1u);

    UndoLinePoint line;
    line.m_ControlPoints.push_back(shape.m_PointList[2]);
    PointList out;
    EXPECT_EQ(&line.GetControlPoints(out), &out);
    EXPECT_EQ(out.size(), 1u);
    EXPECT_FALSE(out.owning);
}

TEST(UndoPatternAndShape, KeepsTheListsAndEveryLinesNotches)
{
    Pattern piece({{0, 0}, {10, 0}, {0, 10}});
    Shape2D inner;
    piece.InternalShapes.push_back(&inner);
    Line* first = piece.m_LineList[0];
    first->m_Notches.emplace_back(first, 0.25f);
    first->m_Notches.emplace_back(first, 0.75f);
    UndoPatternAndShape record(&piece);
    EXPECT_EQ(record.m_Pattern, &piece);
    EXPECT_EQ(record.m_ShapesBefore.size(), 1u);
    EXPECT_FALSE(record.m_ShapesBefore.owning);
    EXPECT_TRUE(record.m_ShapesAfter.empty() && record.m_GraphicsAfter.empty() && record.m_DummyShapesAfter.empty());
    ASSERT_EQ(record.m_Notches.size(), piece.m_LineList.size());
    ASSERT_EQ(record.m_Notches[0].size(), 2u);
    EXPECT_EQ(record.m_Notches[0][1].line, first);
    EXPECT_FLOAT_EQ(record.m_Notches[0][1].position, 0.75f);
    EXPECT_TRUE(record.m_Notches[1].empty());
    piece.InternalShapes.clear();
}

TEST(PointListLookups, IndexOfAndHasSelected)
{
    Point a, b, c;
    PointList list;
    EXPECT_FALSE(list.HasSelected());
    list.push_back(&a);
    list.push_back(&b);
    EXPECT_EQ(list.IndexOf(&b), 1);
    EXPECT_EQ(list.IndexOf(&c), -1);
    EXPECT_FALSE(list.HasSelected());
    b.Select();
    EXPECT_TRUE(list.HasSelected());
}

TEST(NotchMark, StandsAcrossTheLineAtItsPosition)
{
    Point start({0, 0}, false), end({10, 0}, false);
    Line line(&start, &end);
    // At position 0 the direction comes from the end point, further on from the start point; the
    // mark is the same stroke across the line either way.
    for (const auto& [position, at] : std::vector<std::pair<float, vec2>>{{0.f, {0, 0}}, {0.5f, {5, 0}}}) {
        SCOPED_TRACE(position);
        const Notch notch(&line, position);
        vec2 from, to;
        notch.ComputeMark(2.f, from, to);
        EXPECT_NEAR(Length(from - at), 2.f, 1e-5f);
        EXPECT_NEAR(Length(to - at), 2.f, 1e-5f);
        EXPECT_NEAR(from.x, at.x, 1e-5f);
        EXPECT_NEAR(to.x, at.x, 1e-5f);
    }
    // The stroke's side follows the direction the reference point gives.
    vec2 from0, to0, fromMid, toMid;
    Notch(&line, 0.f).ComputeMark(2.f, from0, to0);
    Notch(&line, 0.5f).ComputeMark(2.f, fromMid, toMid);
    EXPECT_EQ(from0.y, 2.f);
    EXPECT_EQ(fromMid.y, -2.f);

    // At a curve's ends the neighbouring sample is the notch point itself: the mark stands across
    // the curve's end step, here across the upright first and last steps.
    Polyline bend({{0, 0}, {0, 10}, {10, 10}, {10, 20}});
    for (const auto& [position, at, across] :
         std::vector<std::tuple<float, vec2, vec2>>{{0.f, {0, 0}, {2, 0}}, {1.f, {10, 20}, {2, 0}}}) {
        SCOPED_TRACE(position);
        Notch(&bend.line, position).ComputeMark(2.f, from0, to0);
        EXPECT_NEAR(Length(from0 - at), 2.f, 1e-5f);
        EXPECT_NEAR(std::fabs(Dot(to0 - from0, across)), 8.f, 1e-4f);
    }

    // A curve whose samples are not measured yet cannot tell which sample follows the notch: the
    // mark stands across the x axis, as on a line without direction, and no internal check fails.
    Polyline curve({{0, 0}, {5, 5}, {10, 0}});
    curve.line.m_SampleParameters.clear();
    const Notch onCurve(&curve.line, 0.25f);
    EXPECT_EQ(onCurve.GetDirection(), vec2());
    onCurve.ComputeMark(2.f, from0, to0);
    const vec2 at = curve.line.GetPointAt(0.25f);
    EXPECT_EQ(from0, at - vec2(0.f, 2.f));
    EXPECT_EQ(to0, at + vec2(0.f, 2.f));
}
