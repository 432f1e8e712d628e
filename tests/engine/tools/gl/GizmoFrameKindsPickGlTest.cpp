// The handles of the gizmo kinds that follow a tool's frame (glue, button, fold) in the selection
// pass: each is found under its name where the frame puts it, whatever the display mode.
#include "support/GlTestContext.h"

#include "engine/scene/camera/Camera.h"
#include "engine/tools/Gizmo.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

using namespace Velira;
using VeliraTest::GlTestContext;

namespace gizmo_frame_kinds_pick_gl_test {

std::uint32_t Name(GizmoHandle handle)
{
    return static_cast<std::uint32_t>(handle);
}

Matrix4 FrameOf(const vec3& c0, const vec3& c1, const vec3& c2)
{
    Matrix4 frame;
    frame.SetColumn(0, c0);
    frame.SetColumn(1, c1);
    frame.SetColumn(2, c2);
    return frame;
}

TEST(GizmoFrameKindsPick, EachHandleIsPickedWhereTheFramePutsIt)
{
    GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    Camera camera;
    camera.SetViewport(0, 0, 800, 600);
    camera.SetPlacement(MakeFrameMatrix(vec3(0.f, 0.f, 2000.f), vec3(), vec3(0.f, 1.f, 0.f)));
    Gizmo gizmo;
    gizmo.camera = &camera;
    const auto hits = [&](const Matrix4& frame, const vec2& point) {
        std::array<GLuint, 512> buffer{};
        glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        glPushName(0);
        gizmo.Draw(true, frame, point);
        const int count = glRenderMode(GL_RENDER);
        std::set<std::uint32_t> names;
        for (int i = 0; i < count; ++i)
            names.insert(buffer[4 * static_cast<std::size_t>(i) + 3]);
        return names;
    };
    // Glue and button frames whose Y faces the viewer: the ring is round on the screen, the normal
    // (the frame's Z) points down. Fold frame: the two halves along the screen's X and Y, a right
    // angle apart, so the half angle is 135 degrees.
    const Matrix4 facing = FrameOf(vec3(1.f, 0.f, 0.f), vec3(0.f, 0.f, 1.f), vec3(0.f, -1.f, 0.f));
    const Matrix4 fold;
    struct Case
    {
        const char* name;
        GizmoKind kind;
        const Matrix4& frame;
        vec2 offset; // window pixels from the centre (400, 300), y up
        GizmoHandle handle;
        bool hit;
    };
    const Case cases[] = {
        {"glue ring", GizmoKind::Glue, facing, {80, 0}, GizmoHandle::RotateY, true},
        {"glue ring above", GizmoKind::Glue, facing, {0, 80}, GizmoHandle::RotateY, true},
        {"glue square", GizmoKind::Glue, facing, {3, 3}, GizmoHandle::MoveXZ, true},
        {"glue normal", GizmoKind::Glue, facing, {0, -50}, GizmoHandle::None, true},
        {"glue relocate", GizmoKind::Glue, facing, {70, 75}, GizmoHandle::Relocate, true},
        {"button ring", GizmoKind::Button, facing, {-80, 0}, GizmoHandle::RotateY, true},
        {"button square", GizmoKind::Button, facing, {-3, 3}, GizmoHandle::MoveXZ, true},
        {"button has no relocate", GizmoKind::Button, facing, {70, 75}, GizmoHandle::Relocate, false},
        {"fold first half", GizmoKind::Fold, fold, {60, 0}, GizmoHandle::MoveX, true},
        {"fold first arc", GizmoKind::Fold, fold, {56.6f, -56.6f}, GizmoHandle::MoveX, true},
        {"fold second half", GizmoKind::Fold, fold, {0, 60}, GizmoHandle::MoveY, true},
        {"fold second arc", GizmoKind::Fold, fold, {-56.6f, 56.6f}, GizmoHandle::MoveY, true},
        {"fold has no relocate", GizmoKind::Fold, fold, {70, 75}, GizmoHandle::Relocate, false},
    };
    for (const GizmoDisplayMode mode : {GizmoDisplayMode::AllHandles, GizmoDisplayMode::MoveHandles}) {
        gizmo.displayMode = mode;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(static_cast<int>(mode)));
            gizmo.kind = c.kind;
            EXPECT_EQ(hits(c.frame, vec2(400.f, 300.f) + c.offset).count(Name(c.handle)), c.hit ? 1u : 0u);
        }
    }
    // With no handles shown the glue gizmo keeps its handles and loses only its relocate target.
    gizmo.displayMode = GizmoDisplayMode::NoHandles;
    gizmo.kind = GizmoKind::Glue;
    EXPECT_EQ(hits(facing, vec2(480.f, 300.f)).count(Name(GizmoHandle::RotateY)), 1u);
    EXPECT_TRUE(hits(facing, vec2(470.f, 375.f)).empty());
}

} // namespace gizmo_frame_kinds_pick_gl_test
