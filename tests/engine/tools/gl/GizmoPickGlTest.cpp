// The gizmo's handles in the selection pass: each handle is found under its name at its place on
// the screen, whatever the camera distance, and hidden handle groups cannot be picked.
#include "support/GlTestContext.h"

#include "engine/scene/camera/Camera.h"
#include "engine/tools/Gizmo.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

using namespace Velira;
using VeliraTest::GlTestContext;

namespace gizmo_pick_gl_test {

class GizmoPickTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        camera.SetViewport(0, 0, 800, 600);
        Place(2000.f);
        gizmo.camera = &camera;
    }
    void Place(float distance)
    {
        camera.SetPlacement(MakeFrameMatrix(vec3(0.f, 0.f, distance), vec3(), vec3(0.f, 1.f, 0.f)));
    }
    // The handle names hit at the window point (y upward) around the gizmo at the origin.
    std::set<std::uint32_t> Hits(const vec2& point)
    {
        std::array<GLuint, 512> buffer{};
        glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        glPushName(0);
        gizmo.Draw(true, Matrix4(), point);
        const int hits = glRenderMode(GL_RENDER);
        std::set<std::uint32_t> names;
        for (int i = 0; i < hits; ++i)
            names.insert(buffer[4 * static_cast<std::size_t>(i) + 3]);
        return names;
    }
    static std::uint32_t Name(GizmoHandle handle) { return static_cast<std::uint32_t>(handle); }

    GlTestContext gl;
    Camera camera;
    Gizmo gizmo;
};

TEST_F(GizmoPickTest, EachHandleIsPickedAtItsPlaceAtAnyCameraDistance)
{
    // The origin is window pixel (400, 300).
    struct Case
    {
        GizmoKind kind;
        vec2 offset;
        GizmoHandle handle;
    };
    const Case cases[] = {
        {GizmoKind::Screen, {60, 0}, GizmoHandle::MoveX},     {GizmoKind::Screen, {0, 60}, GizmoHandle::MoveY},
        {GizmoKind::Screen, {20, 20}, GizmoHandle::MoveXY},   {GizmoKind::Screen, {0, -80}, GizmoHandle::RotateZ},
        {GizmoKind::Screen, {70, 75}, GizmoHandle::Relocate}, {GizmoKind::World, {70, 0}, GizmoHandle::MoveX},
        {GizmoKind::World, {-57, 57}, GizmoHandle::RotateZ},  {GizmoKind::Scale, {20, 10}, GizmoHandle::ScaleUniform},
        {GizmoKind::Scale, {60, 0}, GizmoHandle::ScaleX},
    };
    for (const float distance : {2000.f, 500.f}) {
        Place(distance);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(distance) + " " + std::to_string(Name(c.handle)));
            gizmo.kind = c.kind;
            const std::set<std::uint32_t> hits = Hits(vec2(400.f, 300.f) + c.offset);
            EXPECT_TRUE(hits.count(Name(c.handle)) == 1);
        }
    }
    // Empty space far from every handle.
    gizmo.kind = GizmoKind::Screen;
    EXPECT_TRUE(Hits(vec2(700.f, 100.f)).empty());
}

TEST_F(GizmoPickTest, TheDisplayModeHidesHandleGroups)
{
    gizmo.kind = GizmoKind::Screen;
    gizmo.displayMode = GizmoDisplayMode::RotateHandles;
    EXPECT_EQ(Hits(vec2(460.f, 300.f)).count(Name(GizmoHandle::MoveX)), 0u);
    EXPECT_EQ(Hits(vec2(400.f, 220.f)).count(Name(GizmoHandle::RotateZ)), 1u);
    gizmo.displayMode = GizmoDisplayMode::NoHandles;
    EXPECT_TRUE(Hits(vec2(400.f, 220.f)).empty());
    EXPECT_TRUE(Hits(vec2(470.f, 375.f)).empty()) << "no relocate handle";
    // The scale gizmo ignores the display mode.
    gizmo.kind = GizmoKind::Scale;
    EXPECT_EQ(Hits(vec2(460.f, 300.f)).count(Name(GizmoHandle::ScaleX)), 1u);
}

} // namespace gizmo_pick_gl_test
