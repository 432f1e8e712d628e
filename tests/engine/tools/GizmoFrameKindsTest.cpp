// The gizmo kinds that follow a tool's own frame (glue, fold, button): the fold gizmo's two frames
// and half angle, and what their handles move.
#include "engine/scene/camera/Camera.h"
#include "engine/tools/Gizmo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Velira;

namespace gizmo_frame_kinds_test {

constexpr float kPi = std::numbers::pi_v<float>;

Matrix4 FrameOf(const vec3& c0, const vec3& c1, const vec3& c2)
{
    Matrix4 frame;
    frame.SetColumn(0, c0);
    frame.SetColumn(1, c1);
    frame.SetColumn(2, c2);
    return frame;
}

void ExpectNear(const vec3& a, const vec3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// The fold frame's first two columns are the two halves' directions across the fold line c2: the
// first frame keeps c0, the second keeps c1, and the half angle opens the blue arcs between them.
TEST(GizmoFrameKinds, FoldFramesKeepEachHalfsDirectionAndHalveTheOpening)
{
    struct Case
    {
        const char* name;
        float opening; // degrees from c0 to c1 about c2
        float half;
    };
    const Case cases[] = {
        {"flat", 180.f, 90.f},   {"right angle", 90.f, 135.f},  {"sharp", 30.f, 165.f},
        {"reflex", 270.f, 45.f}, {"nearly flat", 179.f, 90.5f},
    };
    const vec3 c2(0.f, 0.f, 1.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float a = c.opening * kPi / 180.f;
        const vec3 c0(1.f, 0.f, 0.f);
        const vec3 c1(std::cos(a), std::sin(a), 0.f);
        Matrix4 first;
        Matrix4 second;
        float half = 0.f;
        Gizmo::FoldFrames(FrameOf(c0, c1, c2), first, second, half);
        EXPECT_NEAR(half, c.half, 1e-2f);
        ExpectNear(first.GetColumn(0), c0);
        ExpectNear(first.GetColumn(1), Cross(c2, c0));
        ExpectNear(first.GetColumn(2), c2);
        ExpectNear(second.GetColumn(0), Cross(c1, c2));
        ExpectNear(second.GetColumn(1), c1);
        ExpectNear(second.GetColumn(2), c2);
    }
}

// The frame kinds' handles are dragged by their tools through the ring, axis and plane maths; the
// gizmo's own move of such a kind moves only in the real-scale view, and there only along the
// screen's X and Y.
TEST(GizmoFrameKinds, OwnMovesOfFrameKindsOnlyHappenInTheRealScaleView)
{
    Camera camera;
    camera.SetViewport(0, 0, 800, 600);
    camera.SetPlacement(MakeFrameMatrix(vec3(0.f, 0.f, 2000.f), vec3(), vec3(0.f, 1.f, 0.f)));
    camera.screenDpi = 25.4f;
    Gizmo gizmo;
    gizmo.camera = &camera;
    struct Case
    {
        GizmoKind kind;
        GizmoHandle handle;
        bool realScale;
        vec3 expected;
    };
    const Case cases[] = {
        {GizmoKind::Glue, GizmoHandle::MoveXZ, false, {}},
        {GizmoKind::Button, GizmoHandle::MoveXZ, false, {}},
        {GizmoKind::Fold, GizmoHandle::MoveX, false, {}},
        {GizmoKind::Fold, GizmoHandle::MoveY, false, {}},
        {GizmoKind::Glue, GizmoHandle::MoveXZ, true, {}},
        {GizmoKind::Fold, GizmoHandle::MoveX, true, {30, 0, 0}},
        {GizmoKind::Button, GizmoHandle::MoveY, true, {0, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 1000 + static_cast<int>(c.realScale));
        gizmo.kind = c.kind;
        gizmo.activeHandle = c.handle;
        camera.projectionMode = c.realScale ? Camera::OrthographicWidth : Camera::Perspective;
        camera.SetViewport(0, 0, 800, 600);
        ExpectNear(gizmo.MoveDelta(nullptr, vec2(430.f, 280.f), vec2(400.f, 300.f), vec3()), c.expected);
    }
}

// A glue or button ring turns about the tool's frame axis: a quarter turn of the mouse around the
// centre gives a quarter turn about that axis, its sign by the axis' direction.
TEST(GizmoFrameKinds, RingAngleAboutTheFramesAxisFollowsTheMouse)
{
    Camera camera;
    camera.SetViewport(0, 0, 800, 600);
    camera.SetPlacement(MakeFrameMatrix(vec3(0.f, 0.f, 2000.f), vec3(), vec3(0.f, 1.f, 0.f)));
    Gizmo gizmo;
    gizmo.camera = &camera;
    gizmo.kind = GizmoKind::Glue;
    // The frame's Y faces the viewer (tilted by 30 degrees about X): the ring is seen nearly round.
    const float tilt = 30.f * kPi / 180.f;
    const vec3 axis(0.f, -std::sin(tilt), std::cos(tilt));
    // From right of the centre to above it on the screen: counter-clockwise seen from the viewer.
    const float turn = gizmo.RingAngle(vec2(400.f, 220.f), vec2(480.f, 300.f), vec3(), axis);
    EXPECT_NEAR(turn, kPi / 2.f, 0.2f);
    EXPECT_NEAR(gizmo.RingAngle(vec2(400.f, 220.f), vec2(480.f, 300.f), vec3(), -axis), -turn, 1e-5f);
}

} // namespace gizmo_frame_kinds_test
