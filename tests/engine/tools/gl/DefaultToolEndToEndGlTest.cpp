// The 3D window's default tool end to end on the engine as the program wires it: mouse events
// through the 3D view pick a light by the selection pass, drag it across the screen and record the
// move, and undo puts it back.
#include "support/GlTestContext.h"

#include "engine/core/CurrentInputState.h"
#include "engine/core/Services.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/undo/Editor2D.h"
#include "engine/view/View3DBase.h"

#include <gtest/gtest.h>

using namespace Velira;
using VeliraTest::GlTestContext;

namespace default_tool_e2e_test {

TEST(DefaultToolEndToEnd, AMouseDragThroughTheViewMovesALightAndUndoPutsItBack)
{
    GlTestContext gl;
    ASSERT_EQ(gl.MakeCurrent(), "");
    auto* editor = dynamic_cast<Editor2D*>(Services::Get<IPatternEditorLink>());
    ASSERT_NE(editor, nullptr);
    // The program's default bindings: the middle button pans, the right button orbits and opens
    // menus, Alt with the middle button zooms.
    AVPreset& preset = AVPreset::Program();
    preset = AVPreset();
    preset.rotationMouse = preset.popupMenuMouse = CurrentInputState::RightButton;
    preset.zoomMouse = CurrentInputState::MiddleButton;
    preset.zoomKey1 = CurrentInputState::Alt;
    ViewControlBindings bindings;
    bindings.AVPanning_mouse = bindings.AVPanning_sub_mouse = CurrentInputState::MiddleButton;
    bindings.AVZoom_key1 = CurrentInputState::Alt;
    InstallViewControlBindings(&bindings);

    View3DBase view;
    Camera* camera = view.GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    camera->SetViewport(0, 0, 800, 600);
    camera->SetPlacement(MakeFrameMatrix(vec3(0.f, 0.f, 2000.f), vec3(), vec3(0.f, 1.f, 0.f)));
    camera->SetViewport(0, 0, 800, 600);
    glViewport(0, 0, 800, 600);
    // A light of the scene, under its root as the scene's lights are: the tools pick among those.
    Light light(vec4(0.f, 0.f, 0.f, 1.f), vec4(), vec4(), vec4(), false, false);
    view.rootNode->AddChild(&light);
    MatMesh::currentToolId = -1;
    view.SetTool(0);
    ASSERT_NE(view.currentTool, nullptr) << "the default tool comes from the tool table";

    const vec3 before = light.GetPosition();
    const std::size_t records = editor->undoStack.size();
    CurrentInputState& input = CurrentInputState::Get();
    input.modifiers = 0;
    input.buttons = CurrentInputState::LeftButton;
    view.OnMousePress(vec2(405.f, 300.f), vec2(405.f, 300.f));
    ASSERT_TRUE(light.IsSelected()) << "the press picked the light";
    for (float x = 415.f; x <= 455.f; x += 10.f)
        view.OnMouseMove(vec2(x, 300.f));
    view.OnMouseRelease(vec2(455.f, 300.f), vec2(455.f, 300.f), CurrentInputState::LeftButton);

    const vec3 moved = light.GetPosition();
    const vec2 window = camera->WorldToScreen(moved);
    EXPECT_NEAR(window.x, 450.f, 0.5f) << "the light followed the mouse 50 pixels to the right";
    EXPECT_NEAR(moved.y, before.y, 1e-2f);
    ASSERT_EQ(editor->undoStack.size(), records + 1) << "the pick and the move are one step";

    editor->Undo();
    EXPECT_NEAR(Length(light.GetPosition() - before), 0.f, 1e-2f);
    EXPECT_FALSE(light.IsSelected()) << "the undo takes back the pick too";
    editor->Redo();
    EXPECT_NEAR(Length(light.GetPosition() - moved), 0.f, 1e-2f);
    EXPECT_TRUE(light.IsSelected());

    view.currentTool.reset();
    light.DetachFromParent();
    MatMesh::currentToolId = 0;
    input = CurrentInputState();
    InstallViewControlBindings(nullptr);
    preset = AVPreset();
}

} // namespace default_tool_e2e_test
