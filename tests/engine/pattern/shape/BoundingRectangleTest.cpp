/*
 * Checks the transform box the 2D editor draws around shapes, and the square guide box derived
 * from it. The handle tests work in screen units: a camera or registered editor supplies the unit
 * v, and handle places and catch distances are multiples of it. Drag modes are then turned into a
 * scale and an anchor, the point that stays put while the box scales. The guide tests go one level
 * up, from piece outlines through their global boxes and the selection to one squared union.
 */
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/scene/camera/Camera.h"

#include "../PatternTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cfloat>

using namespace Velira;

namespace BoundingRectangleTestDetail {

// A camera whose screen unit v is 0.5 world units (k v is k / 2 pixels).
struct HalfUnitCamera
{
    // Half a width of 50 over a viewport of 100 gives the unit of 0.5 that the handle test asserts
    // first.
    HalfUnitCamera()
    {
        camera.halfWidth = 50.f;
        camera.viewportWidth = 100;
    }
    Camera camera;
};

// Takes the corners as given, without ordering them, so flat or degenerate boxes can be made on
// purpose.
BoundingRectangle Box(const vec2& least, const vec2& most)
{
    BoundingRectangle box;
    box.m_Min = least;
    box.m_Max = most;
    return box;
}

} // namespace BoundingRectangleTestDetail

using namespace BoundingRectangleTestDetail;

TEST(TransformBox, HandlesAreHitStrictlyAndThePivotFirst)
{
    HalfUnitCamera view;
    const float v = 0.5f;
    EXPECT_EQ(BoundingRectangle::ScreenUnit(&view.camera), v);
    BoundingRectangle box = Box({0, 0}, {100, 50});
    box.m_Pivot = vec2(50, 25);
    // With v = 0.5 the corner handle lies at (-20, -20), so it keeps its distance on screen
    // whatever the zoom.
    const vec2 corner = box.GetHandlePosition(0, v);
    EXPECT_EQ(corner, vec2(-40 * v, -40 * v));
    // The rotation handle sits 60v beyond the top edge handle, 100v beyond the box.
    EXPECT_EQ(box.GetHandlePosition(8, v), vec2(50, 50 + 100 * v));

    // 12v to the side is just outside, because the comparison is strict. The next probe is 11.9v
    // off on both axes, about 16.8v away diagonally, and still hits: the catch area is a square,
    // not a circle.
    EXPECT_EQ(box.HitTestHandle(corner + vec2(12 * v, 0), &view.camera), -1);
    // A miss also resets the remembered hover handle, so no stale highlight index remains after
    // the pointer leaves.
    EXPECT_EQ(box.m_HoverHandle, -1);
    EXPECT_EQ(box.HitTestHandle(corner + vec2(11.9f * v, -11.9f * v), &view.camera), 0);
    EXPECT_EQ(box.m_HoverHandle, 0);
    EXPECT_EQ(box.HitTestHandle(box.GetHandlePosition(8, v), &view.camera), 8);
    EXPECT_EQ(box.HitTestHandle({50, 25}, &view.camera), 9);

    // The pivot wins over a handle within 14v of it.
    box.m_Pivot = box.GetHandlePosition(3, v) + vec2(10 * v, 0);
    EXPECT_EQ(box.HitTestHandle(box.GetHandlePosition(3, v), &view.camera), 9);
    // Moves the pivot far away, since it would otherwise take the hits meant for nearby handles in
    // the loop.
    box.m_Pivot = vec2(1000, 1000);
    for (int handle = 0; handle <= 8; ++handle)
        EXPECT_EQ(box.HitTestHandle(box.GetHandlePosition(handle, v) + vec2(5 * v, 5 * v), &view.camera), handle);
}

TEST(TransformBox, AnchorsAndScalesOfHandleDrags)
{
    const BoundingRectangle box = Box({0, 0}, {100, 50});
    // Handle 0 (mode 2) dragged by (10, 5): uniform 0.9 about the maximum corner.
    EXPECT_EQ(GetHandleScale(box, 2, {10, 5}), vec2(0.9f, 0.9f));
    // The anchor is the corner opposite the dragged one, which is why it must not move under the
    // scale.
    EXPECT_EQ(GetTransformAnchor(2, box.m_Min, box.m_Max), vec2(100, 50));
    // Handle 7 (left edge, mode 6) dragged by -20: (1.2, 1) about the right edge.
    EXPECT_EQ(GetHandleScale(box, 6, {-20, 0}), vec2(1.2f, 1.f));
    EXPECT_EQ(GetTransformAnchor(6, box.m_Min, box.m_Max), vec2(100, 50));

    struct Case
    {
        int mode;
        vec2 offset;
        vec2 scale;
        vec2 anchor;
    };
    // Corner modes scale uniformly by the larger axis factor in these cases. For mode 5, (10, 25)
    // gives 1 + 10/100 = 1.1 and 1 + 25/50 = 1.5, so 1.5 is used. For mode 4 the drag of (-10,
    // -25) widens the box to 1.1 but lowers it to 0.5, so 1.1 is used. Edge modes change one axis:
    // mode 8 gives 1 - 10/50 = 0.8 in y.
    const Case cases[] = {
        {3, {10, 5}, {1.1f, 1.1f}, {0, 50}}, {4, {-10, -25}, {1.1f, 1.1f}, {100, 0}},
        {5, {10, 25}, {1.5f, 1.5f}, {0, 0}}, {7, {10, 0}, {1.1f, 1.f}, {0, 50}},
        {8, {0, 10}, {1.f, 0.8f}, {0, 50}},  {9, {0, 10}, {1.f, 1.2f}, {0, 0}},
        {1, {3, 3}, {0.97f, 1.f}, {50, 25}}, {0, {0, 0}, {1.f, 1.f}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const vec2 scale = GetHandleScale(box, c.mode, c.offset);
        EXPECT_NEAR(scale.x, c.scale.x, 1e-6f);
        EXPECT_NEAR(scale.y, c.scale.y, 1e-6f);
        EXPECT_EQ(GetTransformAnchor(c.mode, box.m_Min, box.m_Max), c.anchor);
    }
    EXPECT_EQ(GetTransformAnchor(10, box.m_Min, box.m_Max), vec2(50, 25));
    // A flat box does not scale.
    const BoundingRectangle flat = Box({0, 0}, {100, 0});
    for (int mode : {2, 8, 9})
        EXPECT_EQ(GetHandleScale(flat, mode, {10, 10}), vec2(1, 1));
    // Mode 7 divides by the width alone, so the zero height does not stop it: 1 + 10/100 = 1.1.
    EXPECT_EQ(GetHandleScale(flat, 7, {10, 10}), vec2(1.1f, 1.f));
}

TEST(TransformBox, CentreSnapAndValidity)
{
    HalfUnitCamera view;
    BoundingRectangle box = Box({0, 0}, {100, 50});
    EXPECT_TRUE(box.IsNearCentre(&view.camera, {52, 25}));
    // The centre is (50, 25). A point 2 units off, or 4v, still counts as near, while 4.1 units,
    // or 8.2v, is too far.
    EXPECT_FALSE(box.IsNearCentre(&view.camera, {54.1f, 25}));
    EXPECT_TRUE(box.IsValid());
    EXPECT_FALSE(Box({1, 1}, {1, 1.000001f}).IsValid());

    // The recorder has to exist before the call with a null camera, which reports a fatal error
    // and returns false.
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    EXPECT_FALSE(box.IsNearCentre(nullptr, {50, 25}));
    EXPECT_FALSE(boxes.shown.empty());
}

TEST(TransformBox, UnionOfShapeBoxes)
{
    Shape2D a, b;
    a.m_BoundingRectangle = Box({0, 5}, {10, 20});
    b.m_BoundingRectangle = Box({-5, 8}, {3, 30});
    BoundingRectangle box;
    box.SetFromShapes({&a, &b});
    // Each bound is taken on its own: the least x comes from b and the least y from a.
    EXPECT_EQ(box.m_Min, vec2(-5, 5));
    EXPECT_EQ(box.m_Max, vec2(10, 30));
    box.SetFromShapes({});
    // An empty list leaves an inverted box and drops the earlier union. Such a box is the neutral
    // start for a union, as the first real corner replaces both bounds.
    EXPECT_EQ(box.m_Min, vec2(FLT_MAX, FLT_MAX));
    EXPECT_EQ(box.m_Max, vec2(-FLT_MAX, -FLT_MAX));
}

TEST(UVGuide, SquareBoxOverThePieces)
{
    {
        // 40v of 0.5 is 20: more than the short side of a 300 x 10 box.
        PatternTest::RegisteredEditor e(0.5f);
        BoundingRectangle wide = Box({5, 5}, {305, 105});
        wide.MakeSquare();
        EXPECT_EQ(wide.m_Min, vec2(5, 5));
        EXPECT_EQ(wide.m_Max, vec2(305, 305));
        BoundingRectangle thin = Box({0, 0}, {300, 10});
        // The height of 10 is below the minimum of 20, so both sides become 20 and the long side
        // shrinks from 300 as well.
        thin.MakeSquare();
        EXPECT_EQ(thin.m_Max, vec2(20, 20));
    }
    // Without a pattern editor nothing changes.
    BoundingRectangle untouched = Box({0, 0}, {300, 10});
    untouched.MakeSquare();
    EXPECT_EQ(untouched.m_Max, vec2(300, 10));
}

TEST(UVGuide, FittedToThePiecesThatCount)
{
    PatternTest::RegisteredEditor e(0.01f);
    Pattern first, second;
    CurvedPattern curved;
    PatternTest::BuildStraightOutline(first, {{0, 0}, {100, 0}, {100, 40}}, true);
    PatternTest::BuildStraightOutline(second, {{200, 0}, {250, 0}, {250, 300}}, true);
    PatternTest::BuildStraightOutline(curved, {{-500, -500}, {-400, -500}, {-400, -400}}, true);
    // The outline runs from 0 to 300 in y, but the piece counts as 10 to 310: its matrix has to be
    // applied before the union.
    second.m_Matrix = MakeTranslation2D({0, 10});
    e.editor.patterns = {&first, &curved, &second};

    BoundingRectangle& guide = e.editor.uvGuideBox;
    // Both flags start opposite to the values expected at the end, so the final checks can't pass
    // on leftovers.
    guide.m_ResetPivot = false;
    guide.m_PivotMoved = true;
    UpdatePatternTransformBox(guide, false);
    // The union of the two plain pieces, squared on its minimum corner.
    EXPECT_EQ(guide.m_Min, vec2(0, 0));
    // The plain pieces span 250 by 310 and the longer side sets the square. Had the curved piece
    // counted, the minimum would be (-500, -500).
    EXPECT_EQ(guide.m_Max, vec2(310, 310));
    EXPECT_EQ(first.m_BoundingRectangle.m_Max, vec2(100, 40));

    second.Select();
    UpdatePatternTransformBox(guide, true);
    EXPECT_EQ(guide.m_Min, vec2(200, 10));
    // Only the selected piece is fitted now: 50 by 300 starting at (200, 10) becomes a square of
    // 300.
    EXPECT_EQ(guide.m_Max, vec2(500, 310));

    // Selected only, nothing selected: the box is cleared.
    second.Deselect();
    UpdatePatternTransformBox(guide, true);
    EXPECT_EQ(guide.m_Min, vec2(0, 0));
    EXPECT_EQ(guide.m_Max, vec2(0, 0));
    EXPECT_TRUE(guide.m_ResetPivot);
    EXPECT_FALSE(guide.m_PivotMoved);
}
