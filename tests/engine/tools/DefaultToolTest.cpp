// The 3D window's default tool: the view opens with it.
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/tools/AvatarWindowGizmoAction.h"
#include "engine/undo/Editor2D.h"
#include "engine/view/View3DBase.h"

#include <QtGui/QKeyEvent>

#include <gtest/gtest.h>

#include <string>

using namespace Velira;

namespace default_tool_test {

// The default tool with the element under the mouse, the gizmo handle and the relocation target
// given by the test (the selection pass has tests of its own).
class Tool : public AvatarWindowMoveObjectAction
{
public:
    explicit Tool(Camera* camera) : AvatarWindowMoveObjectAction(camera, nullptr, GizmoKind::Screen) {}
    Element* PickElement(const vec2& position, int mask, bool, bool, bool, float, float, Camera*) override
    {
        if ((mask & PickGizmo) != 0 && handle != GizmoHandle::None && gizmoShown) {
            ResolveHandleName(static_cast<std::uint32_t>(handle), static_cast<int>(position.x),
                              static_cast<int>(position.y));
            return &gizmo;
        }
        return (mask & PickGizmo) == mask ? nullptr : under;
    }
    bool PickRelocateTarget(const vec2&) override
    {
        if (!surface)
            return false;
        targetPoint = surfacePoint;
        targetNormal = surfaceNormal;
        return true;
    }
    Element* under = nullptr;
    GizmoHandle handle = GizmoHandle::None;
    bool surface = false;
    vec3 surfacePoint;
    vec3 surfaceNormal;
};

class DefaultToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = dynamic_cast<Editor2D*>(Services::Get<IPatternEditorLink>());
        ASSERT_NE(editor, nullptr);
        Library::DeselectAll();
        AVPreset& preset = AVPreset::Program();
        preset = AVPreset();
        preset.rotationMouse = preset.popupMenuMouse = CurrentInputState::RightButton;
        preset.zoomMouse = CurrentInputState::MiddleButton;
        preset.zoomKey1 = bindings.AVZoom_key1 = CurrentInputState::Alt;
        bindings.AVPanning_mouse = bindings.AVPanning_sub_mouse = CurrentInputState::MiddleButton;
        InstallViewControlBindings(&bindings);
        camera.SetViewport(0, 0, 800, 600);
        camera.SetPlacement(MakeFrameMatrix(vec3(0.f, 0.f, 2000.f), vec3(), vec3(0.f, 1.f, 0.f)));
        camera.SetViewport(0, 0, 800, 600);
        CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
    }
    void TearDown() override
    {
        InstallViewControlBindings(nullptr);
        AVPreset::Program() = AVPreset();
        CurrentInputState::Get() = CurrentInputState();
        Library::DeselectAll();
        Library::GetState().applicationMode = savedMode;
        Library::GetState().gizmoType = 0;
    }
    void Click(const vec2& at)
    {
        DispatchMousePress(tool, at, at, false, false, false, &cursor);
        DispatchMouseRelease(tool, at, at, &cursor);
    }

    Editor2D* editor = nullptr;
    ViewControlBindings bindings;
    Camera camera;
    Tool tool{&camera};
    int cursor = 0;
    int savedMode = Library::GetState().applicationMode;
};

TEST_F(DefaultToolTest, TheViewOpensWithTheDefaultToolOnItsCamera)
{
    MatMesh::currentToolId = 0;
    View3DBase view;
    auto* tool0 = dynamic_cast<AvatarWindowMoveObjectAction*>(view.currentTool.get());
    ASSERT_NE(tool0, nullptr) << "made by the constructor, not by a later switch";
    EXPECT_EQ(tool0->GetCamera(), view.GetCurrentCamera());
    EXPECT_EQ(MatMesh::currentToolId, 0);
}

} // namespace default_tool_test
