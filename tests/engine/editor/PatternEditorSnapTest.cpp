// Points clicked or dragged in the 2D window are pulled onto nearby line ends and segments of the
// pattern being edited.
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/scene/camera/Camera.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace pattern_editor_snap_test {

// A 200 x 200 square piece at the origin, seen through a camera on which one screen pixel is two
// pattern units (12 view units: 12 units, 20 view units: 20 units).
struct SnapScene
{
    SnapScene()
    {
        camera.halfWidth = 100.f;
        camera.viewportWidth = 100;
        editor.camera = &camera;
        PatternTest::BuildStraightOutline(square, {{0, 0}, {200, 0}, {200, 200}, {0, 200}}, true);
        editor.patterns.push_back(&square);
    }
    ~SnapScene()
    {
        editor.m_WorkingCopies.clear();
        editor.patterns.clear();
    }
    SnapScene(const SnapScene&) = delete;
    SnapScene& operator=(const SnapScene&) = delete;

    Camera camera;
    Pattern square;
    PatternEditor editor;
};

void ExpectOffset(const vec2& actual, const vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

} // namespace pattern_editor_snap_test

using namespace pattern_editor_snap_test;

TEST(PatternEditorSnap, ClickedPointSnapsToLineEndsBeforeSegmentsAndOnlyWithinReach)
{
    struct Case
    {
        vec2 point;
        vec2 offset;
    };
    const Case cases[] = {
        // 4 pixels from the corner and 2 from the bottom line: the corner wins.
        {{6, 4}, {-6, -4}},
        // 4 pixels from the bottom line, far from every corner: its projection.
        {{100, 8}, {0, -8}},
        // 4 pixels inside the right line.
        {{192, 100}, {8, 0}},
        // 7 pixels from the bottom line: nothing.
        {{100, 14}, {0, 0}},
        // Just out of the corner's reach of 10 pixels, still within a line's 6.
        {{11, 17}, {-11, 0}},
        // On the corner itself.
        {{200, 200}, {0, 0}},
        // Far inside the piece.
        {{100, 100}, {0, 0}},
    };
    SnapScene scene;
    scene.editor.BuildSnapTargets(&scene.square, true);
    ASSERT_EQ(scene.editor.m_SnapTargets.size(), 4u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        ExpectOffset(scene.editor.SnapPoint(&scene.square, c.point), c.offset);
    }
}

TEST(PatternEditorSnap, NothingSnapsWithoutTargetsOrShape)
{
    SnapScene scene;
    ExpectOffset(scene.editor.SnapPoint(&scene.square, {4, 2}), {0, 0});
    scene.editor.BuildSnapTargets(&scene.square, true);
    ExpectOffset(scene.editor.SnapPoint(nullptr, {4, 2}), {0, 0});
    ExpectOffset(scene.editor.SnapPoint(&scene.square, {4, 2}), {-4, -2});
    // No shape empties the targets.
    scene.editor.BuildSnapTargets(nullptr, true);
    EXPECT_TRUE(scene.editor.m_SnapTargets.empty());
    ExpectOffset(scene.editor.SnapPoint(&scene.square, {4, 2}), {0, 0});
}

TEST(PatternEditorSnap, TargetsLeaveOutTheLinesThatMoveWithTheSelection)
{
    SnapScene scene;
    // The bottom-right corner moves: the bottom and right lines move, and so do their neighbours'
    // shared ends, so only lines away from the selection stay.
    scene.square.m_PointList[1]->Select();
    scene.editor.BuildSnapTargets(&scene.square, false);
    EXPECT_TRUE(scene.editor.m_SnapTargets.empty());
    scene.square.m_PointList[1]->Deselect();
    scene.square.m_LineList[0]->Select();
    scene.editor.BuildSnapTargets(&scene.square, false);
    ASSERT_EQ(scene.editor.m_SnapTargets.size(), 1u);
    EXPECT_EQ(scene.editor.m_SnapTargets[0].line, scene.square.m_LineList[2]);
}

TEST(PatternEditorSnap, DraggedOutlinePointSnapsOnlyToInternalLines)
{
    // A second piece whose selected corner is dragged 3 units from the square's corner and from an
    // internal line's end.
    for (const bool internalTarget : {false, true}) {
        SCOPED_TRACE(internalTarget);
        SnapScene scene;
        Shape2D internal;
        PatternTest::BuildStraightOutline(internal, {{50, 50}, {150, 50}}, false);
        if (internalTarget) {
            scene.square.AddChild(&internal);
            scene.square.InternalShapes.push_back(&internal);
        }
        Pattern moving;
        const vec2 corner = internalTarget ? vec2(53, 54) : vec2(203, 204);
        PatternTest::BuildStraightOutline(moving, {corner, corner + vec2(100, 0), corner + vec2(100, 100)}, true);
        moving.m_PointList[0]->Select();
        scene.editor.m_WorkingCopies = {&moving};
        scene.editor.BuildSnapTargets(&scene.square, true);
        scene.editor.CollectMovingEdges(&moving);
        ASSERT_FALSE(scene.editor.m_MovingEdges.empty());
        ExpectOffset(scene.editor.ComputeSnapOffset(true), internalTarget ? vec2(-3, -4) : vec2(0, 0));
        if (internalTarget) {
            scene.square.InternalShapes.clear();
            scene.square.RemoveChild(&internal);
        }
    }
}

TEST(PatternEditorSnap, TargetEndSnapsOntoADraggedLineInReverse)
{
    struct Case
    {
        float shift;
        bool reverse;
        vec2 offset;
    };
    // A selected internal line dragged diagonally just past the square's top-left corner, its ends
    // far from every target: only the reverse search brings the corner onto it (within 6 pixels).
    const Case cases[] = {{5, true, {-2.5f, -2.5f}}, {5, false, {0, 0}}, {16, true, {-8, -8}}, {18, true, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shift << " " << c.reverse);
        SnapScene scene;
        Shape2D dragged;
        PatternTest::BuildStraightOutline(dragged, {{-50, 250 + c.shift}, {50, 150 + c.shift}}, false);
        dragged.m_LineList[0]->Select();
        dragged.m_PointList[0]->Select();
        dragged.m_PointList[1]->Select();
        scene.editor.BuildSnapTargets(&scene.square, true);
        int counter = 0;
        dragged.CollectMovingEdges(scene.editor.m_MovingEdges, counter, false);
        ASSERT_EQ(scene.editor.m_MovingEdges.size(), 1u);
        ExpectOffset(scene.editor.ComputeSnapOffset(c.reverse), c.offset);
    }
}

// A curve of a dragged outline lies along the square's right line, 0.3 units outside it, from 100
// above the square's corner to 100 below the square; its end point below is dragged. When nothing
// beside it moves, the curve's upper end stays still and the curve turns about it: the corner it
// snapped to lies a quarter of the way along, so the drag is four times the gap. With the line
// before the curve selected, that end moves with it although it is not selected itself: the curve
// is carried along, and the drag is the gap.
TEST(PatternEditorSnap, ADraggedCurveTurnsAboutAnEndOnlyWhereBothItsNeighboursStayStill)
{
    struct Case
    {
        bool lineBeforeSelected;
        vec2 offset;
    };
    const Case cases[] = {{false, {-1.2f, 0}}, {true, {-0.3f, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineBeforeSelected);
        SnapScene scene;
        Shape2D dragged;
        PatternTest::BuildStraightOutline(dragged, {{200.3f, 300}, {200.3f, -100}, {400, -100}, {400, 300}}, true);
        Line* curve = dragged.m_LineList[0];
        curve->InitWithControlPoints(curve->m_StartPoint, curve->m_EndPoint, {{200.3f, 100}}, 2, ElementGID(),
                                     ElementGID());
        curve->m_Samples.clear();
        for (int k = 0; k <= 8; ++k)
            curve->m_Samples.push_back(vec2(200.3f, 300.f - 50.f * float(k)));
        curve->UpdateSampleParameters(Matrix3::Identity());
        dragged.m_LineList.UpdateParameters(dragged.GetGlobalMatrix());
        dragged.m_PointList[1]->Select();
        if (c.lineBeforeSelected)
            dragged.m_LineList[3]->Select();
        scene.editor.BuildSnapTargets(&scene.square, true);
        int counter = 0;
        dragged.CollectMovingEdges(scene.editor.m_MovingEdges, counter, false);
        ASSERT_FALSE(scene.editor.m_MovingEdges.empty());
        ExpectOffset(scene.editor.ComputeSnapOffset(true), c.offset);
    }
}
