// The drag maths of the transform gizmo: displacements of the move handles for each kind, ring
// angles, snapping while Shift is held, and scale factors.
#include "engine/tools/Gizmo.h"
#include "engine/core/CurrentInputState.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Velira;

namespace gizmo_test {

constexpr float kPi = std::numbers::pi_v<float>;

class GizmoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Looking down -z from 2000 in front of the origin, the origin at window pixel (400, 300).
        camera.SetViewport(0, 0, 800, 600);
        camera.SetPlacement(MakeFrameMatrix(vec3(0.f, 0.f, 2000.f), vec3(), vec3(0.f, 1.f, 0.f)));
        camera.screenDpi = 25.4f; // one millimetre per pixel in the real-scale view
        gizmo.camera = &camera;
    }
    void TearDown() override { CurrentInputState::Get() = CurrentInputState(); }
    // The window position (y down) of a world point.
    vec2 Window(const vec3& p) const
    {
        const vec2 w = camera.WorldToScreen(p);
        return vec2(w.x, 600.f - w.y);
    }

    Camera camera;
    Gizmo gizmo;
};

TEST_F(GizmoTest, MoveHandlesGiveTheirDisplacementsForEachKind)
{
    struct Case
    {
        const char* name;
        GizmoKind kind;
        GizmoHandle handle;
        bool realScale;
        vec2 from;
        vec2 to;
        // Expected: the displacement's direction (zero for none) and whether the moved point stays
        // under the mouse.
        vec3 direction;
        bool followsMouse;
    };
    const Case cases[] = {
        {"screen X", GizmoKind::Screen, GizmoHandle::MoveX, false, {400, 300}, {440, 310}, {1, 0, 0}, false},
        {"screen Y up", GizmoKind::Screen, GizmoHandle::MoveY, false, {400, 300}, {410, 280}, {0, 1, 0}, false},
        {"screen Z up pushes away",
         GizmoKind::Screen,
         GizmoHandle::MoveZ,
         false,
         {400, 300},
         {400, 280},
         {0, 0, -1},
         false},
        {"screen XY", GizmoKind::Screen, GizmoHandle::MoveXY, false, {400, 300}, {430, 260}, {0.6f, 0.8f, 0}, true},
        {"world X arrow", GizmoKind::World, GizmoHandle::MoveX, false, {400, 300}, {440, 320}, {1, 0, 0}, false},
        {"world XY square",
         GizmoKind::World,
         GizmoHandle::MoveXY,
         false,
         {420, 300},
         {460, 330},
         {0.8f, -0.6f, 0},
         true},
        {"world XY face-on at the centre",
         GizmoKind::World,
         GizmoHandle::MoveXY,
         false,
         {400, 300},
         {460, 330},
         {0, 0, 0},
         false},
        {"world Z along the ray",
         GizmoKind::World,
         GizmoHandle::MoveZ,
         false,
         {400, 300},
         {400, 300},
         {0, 0, 0},
         false},
        {"real scale X", GizmoKind::World, GizmoHandle::MoveX, true, {400, 300}, {430, 300}, {1, 0, 0}, false},
        {"real scale Z", GizmoKind::Screen, GizmoHandle::MoveZ, true, {400, 300}, {400, 250}, {0, 0, 0}, false},
        {"real scale YZ", GizmoKind::World, GizmoHandle::MoveYZ, true, {400, 300}, {430, 250}, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gizmo.kind = c.kind;
        gizmo.activeHandle = c.handle;
        camera.projectionMode = c.realScale ? Camera::OrthographicWidth : Camera::Perspective;
        camera.SetViewport(0, 0, 800, 600);
        const vec3 d = gizmo.MoveDelta(nullptr, c.to, c.from, vec3());
        if (Length(c.direction) == 0.f) {
            EXPECT_NEAR(Length(d), 0.f, 1e-4f);
            continue;
        }
        ASSERT_GT(Length(d), 1e-3f);
        EXPECT_NEAR(Dot(d / Length(d), c.direction / Length(c.direction)), 1.f, 1e-4f);
        if (c.realScale) {
            EXPECT_NEAR(Length(d), Length(c.to - c.from), 1e-3f) << "a millimetre per pixel";
        }
        if (c.followsMouse) {
            // The point under the press lands under the release: at the centre's depth.
            vec3 origin;
            vec3 direction;
            gizmo.MouseRay(c.from, origin, direction);
            const vec3 grabbed = origin + direction * (-origin.z / direction.z);
            const vec2 landed = Window(grabbed + d);
            EXPECT_NEAR(landed.x, c.to.x, 0.05f);
            EXPECT_NEAR(landed.y, c.to.y, 0.05f);
        }
    }
    // A screen X drag keeps the centre under the mouse horizontally.
    camera.projectionMode = Camera::Perspective;
    camera.SetViewport(0, 0, 800, 600);
    gizmo.kind = GizmoKind::Screen;
    gizmo.activeHandle = GizmoHandle::MoveX;
    EXPECT_NEAR(Window(gizmo.MoveDelta(nullptr, vec2(440.f, 300.f), vec2(400.f, 300.f), vec3())).x, 440.f, 0.05f);
}

TEST_F(GizmoTest, RingAnglesFollowTheMouseAboutTheCentre)
{
    // A quarter turn counter-clockwise on the screen about the origin.
    const vec2 right(500.f, 300.f);
    const vec2 above(400.f, 200.f);
    gizmo.kind = GizmoKind::World;
    EXPECT_NEAR(gizmo.RingAngle(above, right, vec3(), vec3(0.f, 0.f, 1.f)), kPi / 2.f, 1e-3f);
    EXPECT_NEAR(gizmo.RingAngle(right, above, vec3(), vec3(0.f, 0.f, 1.f)), -kPi / 2.f, 1e-3f);
    EXPECT_EQ(gizmo.RingAngle(above, right, vec3(), vec3(1.f, 0.f, 0.f)), 0.f) << "the ring is seen edge-on";
    gizmo.kind = GizmoKind::Screen;
    EXPECT_NEAR(gizmo.RingAngleZ(above, right, vec3(), vec3(0.f, 0.f, 1.f)), kPi / 2.f, 1e-3f);

    // Screen rings X and Y turn by 0.007 radians per pixel.
    gizmo.activeHandle = GizmoHandle::RotateX;
    EXPECT_NEAR(gizmo.RotateStep(nullptr, vec2(0.f, 110.f), vec2(0.f, 100.f), vec3()), 0.07f, 1e-6f);
    gizmo.activeHandle = GizmoHandle::RotateY;
    EXPECT_NEAR(gizmo.RotateStep(nullptr, vec2(90.f, 0.f), vec2(100.f, 0.f), vec3()), -0.07f, 1e-6f);
}

TEST_F(GizmoTest, ShiftSnapsTheAppliedRotationOntoMultiplesOf45Degrees)
{
    constexpr float kDegree = kPi / 180.f;
    struct Step
    {
        float rawDegrees; // raw angle after the move
        float expectedApplied;
    };
    // From 43 degrees (applied 43) to 47 lands on 45; on to 60 applies the raw angle again.
    gizmo.rawAngle = gizmo.appliedAngle = 43.f * kDegree;
    const Step steps[] = {{47.f, 45.f}, {60.f, 60.f}, {88.f, 90.f}, {100.f, 100.f}};
    float previousRaw = 43.f;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.rawDegrees);
        gizmo.rawAngle = s.rawDegrees * kDegree;
        const float before = gizmo.appliedAngle;
        const float returned = gizmo.SnapAngle((s.rawDegrees - previousRaw) * kDegree);
        previousRaw = s.rawDegrees;
        EXPECT_NEAR(gizmo.appliedAngle / kDegree, s.expectedApplied, 1e-3f);
        EXPECT_NEAR((before + returned) / kDegree, s.expectedApplied, 1e-3f);
    }

    // Rotating a scene object with Shift held: the object turns by the snapped step.
    Transformer3D node;
    node.Select();
    gizmo.kind = GizmoKind::World;
    gizmo.activeHandle = GizmoHandle::RotateZ;
    gizmo.BeginRotate(vec2(500.f, 300.f), vec3()); // the grab at 0 degrees
    EXPECT_NEAR(gizmo.rawAngle, 0.f, 1e-5f);
    CurrentInputState::Get().modifiers = CurrentInputState::Shift;
    // Drag to 47 degrees counter-clockwise: applied 45.
    const vec2 at47(400.f + 100.f * std::cos(47.f * kDegree), 300.f - 100.f * std::sin(47.f * kDegree));
    gizmo.Rotate(&node, at47, vec2(500.f, 300.f), vec3(), false);
    const vec3 x = node.GetMatrix().GetColumn(0);
    EXPECT_NEAR(std::atan2(x.y, x.x) / kDegree, 45.f, 1e-2f);
}

TEST_F(GizmoTest, ScaleHandlesGiveTheirFactorsAndAxes)
{
    struct Case
    {
        GizmoHandle handle;
        vec2 step;
        float factor;
        int axis;
    };
    const Case cases[] = {
        {GizmoHandle::ScaleX, {50, 10}, 1.05f, 0},
        {GizmoHandle::ScaleY, {10, -50}, 1.05f, 1},
        {GizmoHandle::ScaleZ, {0, 100}, 0.9f, 2},
        {GizmoHandle::ScaleUniform, {30, -20}, 1.05f, 3},
    };
    for (const Case& c : cases) {
        gizmo.activeHandle = c.handle;
        float factor = 0.f;
        int axis = -1;
        ASSERT_TRUE(gizmo.ScaleStep(vec2(100.f, 100.f) + c.step, vec2(100.f, 100.f), factor, axis));
        EXPECT_NEAR(factor, c.factor, 1e-6f);
        EXPECT_EQ(axis, c.axis);
    }
    gizmo.activeHandle = GizmoHandle::MoveX;
    float factor = 0.f;
    int axis = -1;
    EXPECT_FALSE(gizmo.ScaleStep(vec2(), vec2(), factor, axis));
}

} // namespace gizmo_test
