// Whole-outline queries of shapes: positions and selections from a copy, mesh strips of the
// outline, selected lengths in 2D and on the cloth, and a point inside an outline.
#include "engine/core/ElementType.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "support/RecordingMessageBoxService.h"

#include "../PatternTestSupport.h"
#include "../piece/PieceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace ShapeOutlineQueryTestDetail {

// A closed outline with a curve: corners (0, 0), (10, 0), (10, 10), (0, 10) whose line from
// (10, 0) to (10, 10) bends through a control point at (15, 5).
void BuildCurvedOutline(Shape2D& shape)
{
    shape.BuildOutline({{0, 0}, {10, 0}, {15, 5}, {10, 10}, {0, 10}}, {0, 0, 1, 0, 0}, nullptr, true, false, false);
}

} // namespace ShapeOutlineQueryTestDetail

using namespace ShapeOutlineQueryTestDetail;

TEST(ShapeOutlineQuery, PositionsAndSelectionComeFromACopyOfTheSameShape)
{
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    Shape2D shape;
    BuildCurvedOutline(shape);
    Shape2D copy;
    BuildCurvedOutline(copy);
    ASSERT_EQ(shape.m_PointList.size(), 4u);
    ASSERT_EQ(shape.m_LineList[1]->m_ControlPoints.size(), 1u);

    copy.m_PointList[2]->SetPosition(vec2(20, 30), false);
    copy.m_LineList[1]->m_ControlPoints[0]->SetPosition(vec2(25, 15), false);
    shape.CopyPositionsFrom(copy);
    EXPECT_EQ(shape.m_PointList[2]->position, vec2(20, 30));
    EXPECT_EQ(shape.m_LineList[1]->m_ControlPoints[0]->position, vec2(25, 15));
    // The samples and the bounds follow the new positions.
    EXPECT_EQ(shape.m_LineList[1]->m_Samples.back(), vec2(20, 30));
    EXPECT_FLOAT_EQ(shape.m_BoundingRectangle.m_Max.y, 30.f);

    // Selections are added, never taken away.
    shape.m_PointList[0]->Select();
    copy.m_PointList[3]->Select();
    copy.m_LineList[2]->Select();
    copy.m_LineList[1]->m_ControlPoints[0]->Select();
    shape.CopySelectionFrom(copy);
    EXPECT_TRUE(shape.m_PointList[0]->IsSelected());
    EXPECT_FALSE(shape.m_PointList[1]->IsSelected());
    EXPECT_TRUE(shape.m_PointList[3]->IsSelected());
    EXPECT_TRUE(shape.m_LineList[2]->IsSelected());
    EXPECT_FALSE(shape.m_LineList[0]->IsSelected());
    EXPECT_TRUE(shape.m_LineList[1]->m_ControlPoints[0]->IsSelected());
    EXPECT_TRUE(boxes.shown.empty());

    // A shape of another structure is a failed check and changes nothing.
    Shape2D other;
    PatternTest::BuildStraightOutline(other, {{0, 0}, {1, 0}, {1, 1}}, true);
    other.m_PointList[0]->SetPosition(vec2(-5, -5), false);
    other.m_PointList[1]->Select();
    shape.CopyPositionsFrom(other);
    shape.CopySelectionFrom(other);
    EXPECT_EQ(shape.m_PointList[0]->position, vec2(0, 0));
    EXPECT_FALSE(shape.m_PointList[1]->IsSelected());
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST(ShapeOutlineQuery, OutlineMeshPointsCountSharedVerticesOnce)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<quint32>> lines; // mesh indexes of the square's four lines
        int expected;
    };
    const std::vector<Case> cases = {
        {"two lines closing on each other", {{1, 2, 3}, {3, 4, 1}, {}, {}}, 4},
        {"an empty line between them is skipped", {{1, 2, 3}, {}, {3, 4, 1}, {}}, 4},
        {"lines that do not meet", {{1, 2}, {5, 6}, {}, {}}, 4},
        {"a full ring", {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, 4},
        {"no mesh", {{}, {}, {}, {}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape;
        PatternTest::BuildStraightOutline(shape, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            shape.m_LineList[i]->m_MeshPointIndexes = c.lines[i];
        EXPECT_EQ(shape.CountOutlineMeshPoints(), c.expected);
    }
    EXPECT_EQ(Shape2D().CountOutlineMeshPoints(), 0);
}

TEST(ShapeOutlineQuery, SegmentsAreOrderedWhenEachRunsForwardAfterTheLast)
{
    VeliraTest::RecordingMessageBoxService boxes;
    struct Case
    {
        const char* name;
        std::vector<std::pair<float, float>> extents;
        bool ordered;
    };
    const std::vector<Case> cases = {
        {"in order", {{0.f, 0.2f}, {0.2f, 0.5f}, {0.5f, 1.f}}, true},
        {"two starting at 0.2", {{0.f, 0.2f}, {0.2f, 0.3f}, {0.2f, 0.4f}}, false},
        {"a backward segment", {{0.f, 0.2f}, {0.5f, 0.3f}}, false},
        {"a segment of no length", {{0.f, 0.2f}, {0.2f, 0.2f}}, false},
        {"none", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape;
        PatternTest::BuildStraightOutline(shape, {{0, 0}, {10, 0}, {10, 10}}, true);
        for (const auto& [start, end] : c.extents) {
            // Made valid, then given the extent under test (the seam preparation edits extents).
            auto* segment = new Segment(0.f, 1.f, shape.m_LineList[0], true, nullptr, &shape);
            segment->start = start;
            segment->end = end;
            shape.m_SegmentList.push_back(segment);
        }
        EXPECT_EQ(shape.AreSegmentsOrdered(), c.ordered);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(ShapeOutlineQuery, LineParametersOfChildShapesFollowOnlyWhenAsked)
{
    // Stretching the piece twice as wide makes the bottom line of the 10 x 20 inner rectangle a
    // quarter of its outline instead of a sixth.
    for (const bool recursive : {false, true}) {
        SCOPED_TRACE(recursive);
        Pattern piece({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
        Shape2D* inner = PieceTest::AddInternalShape(piece, {{10, 10}, {20, 10}, {20, 30}, {10, 30}}, true, false);
        ASSERT_NEAR(inner->m_LineList[0]->m_OutlineEnd, 1.f / 6.f, 1e-5f);
        piece.m_Matrix[0] = 2.f;
        piece.UpdateLineParameters(recursive);
        EXPECT_NEAR(inner->m_LineList[0]->m_OutlineEnd, recursive ? 0.25f : 1.f / 6.f, 1e-5f);
    }
}

TEST(ShapeOutlineQuery, SelectedLengthsCountAnUnselectedTwinLine)
{
    // Two mirrored halves of a 10 x 20 rectangle; line 0 is 10 long in 2D and, on the cloth, 7 on
    // this half and 12 on the other.
    Pattern half({{0, 0}, {10, 0}, {10, 20}, {0, 20}});
    Pattern other({{0, 0}, {10, 0}, {10, 20}, {0, 20}});
    half.SetTwin(&other);
    ASSERT_EQ(half.m_LineList[0]->GetTwin(), other.m_LineList[0]);
    half.positions3D = {0, 0, 0, 3, 0, 0, 3, 4, 0};
    other.positions3D = {0, 0, 0, 0, 12, 0};
    half.m_LineList[0]->m_MeshPointIndexes = {0, 1, 2};
    half.m_LineList[0]->m_MeshPointFlags = {true, true, true};
    other.m_LineList[0]->m_MeshPointIndexes = {0, 1};
    other.m_LineList[0]->m_MeshPointFlags = {true, true};

    half.m_LineList[0]->Select();
    EXPECT_FLOAT_EQ(half.GetSelectedLinesLength(false), 10.f);
    EXPECT_FLOAT_EQ(half.GetSelectedLinesLength(true), 20.f);
    EXPECT_FLOAT_EQ(half.GetSelectedLinesMeshLength(false), 7.f);
    EXPECT_FLOAT_EQ(half.GetSelectedLinesMeshLength(true), 19.f);

    // A twin line selected as well counts on its own side only.
    other.m_LineList[0]->SelectSelfOnly();
    half.m_LineList[1]->Select();
    EXPECT_FLOAT_EQ(half.GetSelectedLinesLength(true), 10.f + 20.f + 20.f);
    EXPECT_FLOAT_EQ(half.GetSelectedLinesMeshLength(true), 7.f);

    // The twin line is measured with this half's matrix.
    half.m_Matrix[0] = 3.f;
    half.m_LineList[1]->DeselectAll();
    other.m_LineList[0]->DeselectAll();
    EXPECT_FLOAT_EQ(half.GetSelectedLinesLength(true), 60.f);

    // Without a piece there is no cloth to measure.
    Shape2D loose;
    PatternTest::BuildStraightOutline(loose, {{0, 0}, {10, 0}}, false);
    loose.m_LineList[0]->m_MeshPointIndexes = {0, 1};
    loose.m_LineList[0]->Select();
    EXPECT_FLOAT_EQ(loose.GetSelectedLinesLength(true), 10.f);
    EXPECT_FLOAT_EQ(loose.GetSelectedLinesMeshLength(true), 0.f);
}

TEST(ShapeOutlineQuery, PointInsideAnLShapedOutline)
{
    VeliraTest::RecordingMessageBoxService boxes;
    // The L misses its upper right square (10..20, 10..20); a point of the convex hull could lie
    // there.
    Shape2D shape;
    PatternTest::BuildStraightOutline(shape, {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, true);
    vec2 inside(-100, -100);
    shape.FindPointInside(inside);
    EXPECT_TRUE(shape.IsPointInside(inside)) << inside.x << ", " << inside.y;
    EXPECT_FALSE(inside.x > 10.f && inside.y > 10.f);
    EXPECT_TRUE(boxes.shown.empty());
}
