// The mouse protocol of the gizmo tool base: which of the six operations a press, move and release
// on the gizmo's handles call, with real selection picks of a glue gizmo facing the camera.
#include "../ToolInputTest.h"
#include "support/GlTestContext.h"

#include "engine/tools/AvatarWindowNewGizmoAction.h"

#include <string>
#include <vector>

using namespace Velira;

namespace new_gizmo_tool_test {

// Writes down every call of the six operations; a drag moves the frame along with the mouse.
class RecordingTool : public AvatarWindowNewGizmoAction
{
public:
    using AvatarWindowNewGizmoAction::AvatarWindowNewGizmoAction;
    void BeginRelocate() override { calls.push_back("BeginRelocate"); }
    void Relocate(const vec2&) override { calls.push_back("Relocate"); }
    Matrix4 EndRelocate(const vec2&) override
    {
        calls.push_back("EndRelocate");
        Matrix4 frame = GetGizmoFrame();
        frame.m[12] = 50.f;
        return frame;
    }
    void BeginHandleDrag(const vec2&) override { calls.push_back("BeginHandleDrag"); }
    Matrix4 DragHandle(const vec2&) override
    {
        calls.push_back("DragHandle");
        return GetGizmoFrame();
    }
    void EndHandleDrag(const vec2&) override { calls.push_back("EndHandleDrag"); }
    std::vector<std::string> calls;
};

class NewGizmoToolTest : public ToolInputTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        ToolInputTest::SetUp();
        tool = std::make_unique<RecordingTool>(&camera, nullptr, GizmoKind::Glue);
        // A frame whose Y faces the viewer: the ring is round on the screen.
        tool->gizmoFrame.SetColumn(0, vec3(1.f, 0.f, 0.f));
        tool->gizmoFrame.SetColumn(1, vec3(0.f, 0.f, 1.f));
        tool->gizmoFrame.SetColumn(2, vec3(0.f, -1.f, 0.f));
        tool->ShowGizmo(true);
    }
    bool Press(const vec2& at)
    {
        CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
        tool->handled = false;
        tool->pressPosition = tool->lastPosition = at;
        return tool->MousePress(at, at, false, false, false, &cursor);
    }
    bool Move(const vec2& at, bool held)
    {
        CurrentInputState::Get().buttons = held ? CurrentInputState::LeftButton : 0;
        tool->handled = false;
        return tool->MouseMove(at, false, false, &cursor);
    }
    bool Release(const vec2& at)
    {
        CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
        tool->handled = false;
        const bool answer = tool->MouseRelease(at, at, &cursor);
        CurrentInputState::Get().buttons = 0;
        return answer;
    }

    VeliraTest::GlTestContext gl;
    std::unique_ptr<RecordingTool> tool;
    int cursor = 0;
    // Scene positions (y down) of the ring's right edge and the relocate target.
    const vec2 ring{480.f, 300.f};
    const vec2 relocate{470.f, 225.f};
};

TEST_F(NewGizmoToolTest, AHandleDragCallsTheDragOperationsAndEndsOnlyWhenTheMouseMoved)
{
    // Hovering lights the ring up with the rotate cursor.
    EXPECT_TRUE(Move(ring, false));
    EXPECT_EQ(tool->gizmo.activeHandle, GizmoHandle::RotateY);
    EXPECT_EQ(cursor, 3);
    EXPECT_TRUE(tool->handled);

    // A press and a release on the spot: only the grab.
    EXPECT_TRUE(Press(ring));
    EXPECT_TRUE(tool->gizmo.dragging);
    EXPECT_TRUE(Release(ring));
    EXPECT_EQ(tool->calls, (std::vector<std::string>{"BeginHandleDrag"}));
    EXPECT_EQ(tool->gizmo.activeHandle, GizmoHandle::None);

    // A drag that returns to where it started calls DragHandle on each move but no end.
    tool->calls.clear();
    Press(ring);
    Move(ring + vec2(0.f, 20.f), true);
    Move(ring, true);
    Release(ring);
    EXPECT_EQ(tool->calls, (std::vector<std::string>{"BeginHandleDrag", "DragHandle", "DragHandle"}));
    // One that ends elsewhere ends the drag.
    tool->calls.clear();
    Press(ring);
    Move(ring + vec2(0.f, 20.f), true);
    Release(ring + vec2(0.f, 20.f));
    EXPECT_EQ(tool->calls, (std::vector<std::string>{"BeginHandleDrag", "DragHandle", "EndHandleDrag"}));
}

TEST_F(NewGizmoToolTest, TheRelocateHandleStartsARelocationThatTheNextPressEnds)
{
    Move(relocate, false);
    ASSERT_EQ(tool->gizmo.activeHandle, GizmoHandle::Relocate);
    EXPECT_EQ(cursor, 5);
    Press(relocate);
    Release(relocate);
    EXPECT_TRUE(tool->relocating);
    // While relocating nothing is picked: moves relocate, the next press ends it and takes the
    // frame the tool gives.
    Move(ring, false);
    EXPECT_EQ(tool->gizmo.activeHandle, GizmoHandle::None);
    EXPECT_TRUE(Press(ring));
    EXPECT_FALSE(tool->relocating);
    EXPECT_EQ(tool->gizmoFrame.m[12], 50.f);
    EXPECT_EQ(tool->calls, (std::vector<std::string>{"BeginHandleDrag", "BeginRelocate", "Relocate", "EndRelocate"}));
}

TEST_F(NewGizmoToolTest, APressOffTheGizmoHidesItAndAHiddenGizmoIsNeverPicked)
{
    EXPECT_TRUE(Press(vec2(100.f, 100.f)));
    EXPECT_FALSE(tool->handled) << "the press is left to others";
    EXPECT_FALSE(tool->gizmoShown);
    Release(vec2(100.f, 100.f));
    EXPECT_FALSE(Move(ring, false));
    EXPECT_EQ(tool->gizmo.activeHandle, GizmoHandle::None);
    EXPECT_EQ(cursor, 0);
    EXPECT_TRUE(tool->calls.empty());
    // A fold gizmo shows the rotate cursor on every handle.
    tool->gizmo.kind = GizmoKind::Fold;
    tool->ShowGizmo(true);
    tool->gizmo.activeHandle = GizmoHandle::MoveX;
    EXPECT_EQ(tool->HandleCursor(), 3);
    tool->gizmo.kind = GizmoKind::Glue;
    EXPECT_EQ(tool->HandleCursor(), 8);
}

// An undo during a handle drag lets the handle go: the moves that follow drag nothing and the
// release ends no drag.
TEST_F(NewGizmoToolTest, AnUndoDuringADragLetsTheHandleGo)
{
    Press(ring);
    ASSERT_TRUE(tool->gizmo.dragging);
    tool->SetHandleState(false);
    EXPECT_EQ(tool->gizmo.activeHandle, GizmoHandle::None);
    EXPECT_FALSE(tool->gizmo.dragging);
    tool->calls.clear();
    Move(ring + vec2(0.f, 20.f), true);
    Release(ring + vec2(0.f, 20.f));
    EXPECT_TRUE(tool->calls.empty());
}

} // namespace new_gizmo_tool_test
