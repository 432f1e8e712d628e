// The gizmo tool as the 3D window's default tool: a click shows the gizmo at the picked object, a
// drag of a handle moves or turns the object, each finished drag is one undo step, and the tool
// table makes the default tool for id 0 only.
#include "engine/tools/AvatarWindowGizmoAction.h"
#include "ToolInputTest.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/Services.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/undo/Editor2D.h"
#include "engine/view/IView3DToolFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Velira;

namespace gizmo_action_test {

// The default tool with what lies under the mouse given by the test: an element, or a handle of
// the shown gizmo (the selection pass has tests of its own).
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
    Element* under = nullptr;
    GizmoHandle handle = GizmoHandle::None;
};

class GizmoActionTest : public ToolInputTest
{
protected:
    void SetUp() override
    {
        ToolInputTest::SetUp();
        editor = dynamic_cast<Editor2D*>(Services::Get<IPatternEditorLink>());
        ASSERT_NE(editor, nullptr);
        CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
    }
    void Drag(const vec2& from, const vec2& to)
    {
        DispatchMousePress(tool, from, from, false, false, false, &cursor);
        DispatchMouseMove(tool, to, false, false, &cursor);
        DispatchMouseRelease(tool, to, to, &cursor);
    }
    vec2 Window(const vec3& p) const
    {
        const vec2 w = camera.WorldToScreen(p);
        return vec2(w.x, 600.f - w.y);
    }

    Editor2D* editor = nullptr;
    Tool tool{&camera};
    Transformer3D node;
    int cursor = 0;
};

TEST_F(GizmoActionTest, AClickShowsTheGizmoAndHandleDragsMoveAndTurnTheObjectOneUndoStepEach)
{
    tool.under = &node;
    Drag(vec2(400.f, 300.f), vec2(400.f, 300.f));
    ASSERT_TRUE(node.IsSelected());
    EXPECT_TRUE(tool.gizmoShown);
    EXPECT_EQ(tool.GetPickedId(), node.id);

    // Hovering the X arrow highlights it with its cursor.
    CurrentInputState::Get().buttons = 0;
    tool.handle = GizmoHandle::MoveX;
    EXPECT_TRUE(DispatchMouseMove(tool, vec2(460.f, 300.f), false, false, &cursor));
    EXPECT_EQ(cursor, 8);
    CurrentInputState::Get().buttons = CurrentInputState::LeftButton;

    // Dragging the X arrow 40 pixels to the right keeps the object under the mouse.
    const std::size_t start = editor->undoStack.size();
    Drag(vec2(460.f, 300.f), vec2(500.f, 290.f));
    const vec3 moved = node.GetPosition();
    EXPECT_NEAR(Window(moved).x, 440.f, 0.1f);
    EXPECT_NEAR(moved.y, 0.f, 1e-3f) << "only along X";
    EXPECT_EQ(tool.gizmo.activeHandle, GizmoHandle::None);
    // The handle drag takes in the step of the click that picked the object and showed the gizmo.
    ASSERT_EQ(editor->undoStack.size(), start);

    // A quarter turn on the Z ring: from right of the centre to above it.
    const vec2 centre = Window(moved);
    tool.handle = GizmoHandle::RotateZ;
    Drag(centre + vec2(80.f, 0.f), centre + vec2(0.f, -80.f));
    vec3 x = node.GetMatrix().GetColumn(0);
    EXPECT_NEAR(std::atan2(x.y, x.x), std::numbers::pi_v<float> / 2.f, 1e-3f);
    ASSERT_EQ(editor->undoStack.size(), start + 1);

    editor->Undo();
    x = node.GetMatrix().GetColumn(0);
    EXPECT_NEAR(std::atan2(x.y, x.x), 0.f, 1e-3f);
    editor->Undo();
    EXPECT_NEAR(Length(node.GetPosition()), 0.f, 1e-3f);
    EXPECT_FALSE(node.IsSelected()) << "the move's undo takes back the click with it";
    editor->Redo();
    EXPECT_NEAR(Length(node.GetPosition() - moved), 0.f, 1e-3f);
    EXPECT_TRUE(node.IsSelected());
}

TEST_F(GizmoActionTest, APressMissingEveryHandleHidesTheGizmoAndTabReturnsToThePreviousTool)
{
    tool.under = &node;
    Drag(vec2(400.f, 300.f), vec2(400.f, 300.f));
    ASSERT_TRUE(tool.gizmoShown);
    tool.under = nullptr;
    DispatchMousePress(tool, vec2(100.f, 100.f), vec2(), false, false, false, &cursor);
    EXPECT_FALSE(tool.gizmoShown);
    EXPECT_EQ(cursor, AvatarWindowMoveObjectAction::kCursor);

    EXPECT_EQ(tool.tabTarget, 0);
    tool.SetTabTarget(17);
    EXPECT_EQ(tool.tabTarget, 17);
}

// A click in the 2D window that selects something else takes the gizmo off the object it no longer
// selects; one that keeps the object selected leaves it. An undo during a handle drag lets the
// handle go, and the drag moves nothing more.
TEST_F(GizmoActionTest, AnotherSelectionHidesTheGizmoAndAnUndoLetsTheHandleGo)
{
    tool.under = &node;
    Drag(vec2(400.f, 300.f), vec2(400.f, 300.f));
    ASSERT_TRUE(tool.gizmoShown);
    tool.SetSelectionChanged(true);
    EXPECT_TRUE(tool.gizmoShown) << "the object is still selected";
    Transformer3D other;
    Library::DeselectAll();
    other.Select();
    tool.SetSelectionChanged(true);
    EXPECT_FALSE(tool.gizmoShown);
    other.Deselect();

    Drag(vec2(400.f, 300.f), vec2(400.f, 300.f));
    ASSERT_TRUE(tool.gizmoShown);
    tool.handle = GizmoHandle::MoveX;
    DispatchMousePress(tool, vec2(460.f, 300.f), vec2(460.f, 300.f), false, false, false, &cursor);
    ASSERT_EQ(tool.gizmo.activeHandle, GizmoHandle::MoveX);
    tool.SetHandleState(false);
    EXPECT_EQ(tool.gizmo.activeHandle, GizmoHandle::None);
    const vec3 before = node.GetPosition();
    DispatchMouseMove(tool, vec2(500.f, 300.f), false, false, &cursor);
    DispatchMouseRelease(tool, vec2(500.f, 300.f), vec2(500.f, 300.f), &cursor);
    EXPECT_NEAR(Length(node.GetPosition() - before), 0.f, 1e-4f);
}

TEST_F(GizmoActionTest, TheToolTableMakesTheDefaultToolForIdZero)
{
    IView3DToolFactory* factory = Services::Get<IView3DToolFactory>();
    ASSERT_NE(factory, nullptr);
    const auto tool0 = factory->CreateTool(0, &camera, nullptr, 2);
    auto* move = dynamic_cast<AvatarWindowMoveObjectAction*>(tool0.get());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->gizmo.kind, GizmoKind::Local);
    EXPECT_EQ(move->GetCamera(), &camera);
    EXPECT_EQ(factory->CreateTool(1, &camera, nullptr, 1), nullptr);
}

} // namespace gizmo_action_test
