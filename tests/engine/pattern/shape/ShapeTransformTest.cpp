#include "engine/pattern/shape/Shape2D.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <functional>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace ShapeTransformTestDetail {

const std::vector<vec2> kTransformSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

void ExpectTransformedNear(const vec2& actual, const vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Two halves of a symmetric pair: b is a's mirror image about the vertical axis x = -20.
struct MirrorPair
{
    MirrorPair()
    {
        BuildStraightOutline(a, kTransformSquare, true);
        BuildStraightOutline(b, kTransformSquare, true);
        a.m_Matrix = MakeTranslation2D({5, 1});
        b.m_Matrix = MakeTranslation2D({-40, 0}) * MakeScale2D(-1, 1) * a.m_Matrix;
        a.SetTwin(&b);
    }
    // Every local point of a, mirrored about x = -20, is where b places it.
    void ExpectMirrored() const
    {
        for (const vec2& local : {vec2(0, 0), vec2(7, 3), vec2(10, 10)}) {
            const vec2 onA = a.GetGlobalMatrix().TransformPoint(local);
            ExpectTransformedNear(b.GetGlobalMatrix().TransformPoint(local), {-40.f - onA.x, onA.y});
        }
    }

    Shape2D a;
    Shape2D b;
};

} // namespace ShapeTransformTestDetail

using ShapeTransformTestDetail::ExpectTransformedNear;
using ShapeTransformTestDetail::kTransformSquare;
using ShapeTransformTestDetail::MirrorPair;

TEST(ShapeTransforms, RotationAndScaleKeepTheTwinAMirrorImage)
{
    const std::vector<std::pair<const char*, std::function<void(Shape2D&)>>> operations = {
        {"rotate",
         [](Shape2D& s) {
             s.Rotate2D(30.f, {3, 4}, true);
         }},
        {"scale",
         [](Shape2D& s) {
             s.Scale2D({2.f, 0.5f}, {3, 4}, false, true, true);
         }},
        {"translate",
         [](Shape2D& s) {
             s.Translate2D({5, 2}, true);
         }},
    };
    for (const auto& [name, operate] : operations) {
        SCOPED_TRACE(name);
        MirrorPair pair;
        const Matrix3 before = pair.a.GetGlobalMatrix();
        operate(pair.a);
        EXPECT_NE(pair.a.GetGlobalMatrix(), before);
        pair.ExpectMirrored();
    }

    // The pivot stays in place on the moved half, and the twin's box follows its new placement.
    MirrorPair pair;
    const vec2 pivotLocal = pair.a.GetInverseGlobalMatrix().TransformPoint({3, 4});
    pair.a.Rotate2D(30.f, {3, 4}, true);
    ExpectTransformedNear(pair.a.GetGlobalMatrix().TransformPoint(pivotLocal), {3, 4});
    float least = FLT_MAX;
    for (const vec2& corner : kTransformSquare)
        least = std::min(least, pair.b.GetGlobalMatrix().TransformPoint(corner).x);
    EXPECT_NEAR(pair.b.m_BoundingRectangle.m_Min.x, least, 1e-3f);
}

TEST(ShapeTransforms, WithoutTheFlagOrAShapeTwinTheShapeChangesAlone)
{
    for (bool withTwin : {false, true}) {
        SCOPED_TRACE(withTwin);
        MirrorPair pair;
        const Matrix3 twinBefore = pair.b.m_Matrix;
        pair.a.Rotate2D(30.f, {3, 4}, false);
        pair.a.Scale2D({2, 2}, {0, 0}, false, false, false);
        pair.a.SetLocalMatrix(MakeRotation2D(10), MakeRotation2D(20), false);
        EXPECT_EQ(pair.b.m_Matrix, twinBefore);

        // A twin that is no shape (here a point) is left alone whatever the flag says.
        Shape2D lone;
        BuildStraightOutline(lone, kTransformSquare, true);
        Point notAShape;
        lone.SymmetricElement::SetTwin(&notAShape);
        lone.Rotate2D(45.f, {0, 0}, withTwin);
        lone.Scale2D({2, 2}, {0, 0}, false, false, withTwin);
        lone.SetLocalMatrix(MakeTranslation2D({1, 1}), MakeTranslation2D({2, 2}), withTwin);
        EXPECT_EQ(lone.m_Matrix, MakeTranslation2D({1, 1}));
        lone.SymmetricElement::DetachTwin();
    }
}

TEST(ShapeTransforms, SetLocalMatrixGivesTheTwinTheSecondMatrixOnce)
{
    MirrorPair pair;
    const Matrix3 mine = MakeRotation2D(15);
    const Matrix3 theirs = MakeTranslation2D({-3, 0});
    pair.a.SetLocalMatrix(mine, theirs, true);
    EXPECT_EQ(pair.a.m_Matrix, mine);
    EXPECT_EQ(pair.b.m_Matrix, theirs);
    // The bounds follow the new matrices.
    EXPECT_FLOAT_EQ(pair.b.m_BoundingRectangle.m_Min.x, -3.f);
}

TEST(ShapeTransforms, MovingSelectedPointsRefreshesTheTwinWhateverTheThirdArgument)
{
    for (bool third : {false, true}) {
        SCOPED_TRACE(third);
        MirrorPair pair;
        pair.a.m_PointList[2]->Select();
        pair.a.MoveSelectedPoints({4, 0}, 0, third);
        ExpectTransformedNear(pair.a.m_PointList[2]->position, {14, 10});
        // The twin point moved in the same local frame, and the twin's outline follows.
        ExpectTransformedNear(pair.b.m_PointList[2]->position, {14, 10});
        EXPECT_GT(pair.b.m_LineList.outlineLength, 40.5f);
        EXPECT_EQ(pair.b.m_LineList[1]->GetTwin(), pair.a.m_LineList[1]);
        pair.ExpectMirrored();
    }
}

TEST(ShapeMoveOffsets, QuadraticHandleStaysWhenOnlyAnEndIsDragged)
{
    // A quadratic curve, then a curve through two points, then a straight line; the quadratic's end
    // (the curve's start) and the second curve are selected.
    Shape2D shape;
    shape.BuildOutline({{0, 0}, {5, 5}, {10, 0}, {15, 3}, {20, 3}, {25, 0}, {30, 0}}, {0, 1, 0, 2, 2, 0, 0}, nullptr,
                       false, false, false);
    ASSERT_EQ(shape.m_LineList.size(), 3u);
    shape.m_LineList[1]->Select();
    PointList moved;
    moved.CollectSelectedPoints(shape.m_LineList);
    PointList controls;
    controls.CollectControlPoints(shape.m_LineList, 0);
    const vec2 d(0, 2);
    std::vector<vec2> offsets;
    shape.ComputeMoveOffsets(moved, offsets, d, 0);
    // One offset per moved point and per control point taken along, in the same order.
    ASSERT_EQ(offsets.size(), moved.size() + controls.size());
    ASSERT_EQ(controls.size(), 2u);
    for (std::size_t i = 0; i < offsets.size(); ++i)
        EXPECT_EQ(offsets[i], d);

    const vec2 handle = shape.m_LineList[0]->m_ControlPoints[0]->position;
    shape.MoveSelectedPointsBy(d, 0);
    EXPECT_EQ(shape.m_LineList[0]->m_ControlPoints[0]->position, handle);
    ExpectTransformedNear(shape.m_LineList[1]->m_ControlPoints[1]->position, {20, 5});
}
