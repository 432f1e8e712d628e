// The picking tool with the program's undo stack: which click selects what under the Shift and
// Control rules, that every changed selection is one undo step, and that a drag of a scene object
// follows the mouse in the camera plane and is undone as one step.
#include "engine/tools/AvatarWindowPickingAction.h"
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
#include "engine/tools/Gizmo.h"
#include "engine/undo/Editor2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velira;

namespace picking_action_test {

// The picking tool with the element under the mouse given by the test (the OpenGL pick has tests
// of its own).
class Tool : public AvatarWindowPickingAction
{
public:
    explicit Tool(Camera* camera) : AvatarWindowPickingAction(camera, nullptr) {}
    // Ignores the position and returns whatever the test put in under, so moving the mouse never
    // changes what is picked. The masks are kept in call order for the tests to inspect.
    Element* PickElement(const vec2&, int mask, bool, bool, bool, float, float, Camera*) override
    {
        masks.push_back(mask);
        return under;
    }
    Element* under = nullptr;
    std::vector<int> masks;
};

// A transformable object whose type the test chooses, which lets the selection rules tell one kind
// from another without real lights or cameras.
class Object : public Transformer3D
{
public:
    explicit Object(qint32 kind) { type = kind; }
};

class PickingActionTest : public ToolInputTest
{
protected:
    void SetUp() override
    {
        ToolInputTest::SetUp();
        // The cast gives null if the service is absent or of another type; the assertion then ends
        // the setup before a test can use the pointer.
        editor = dynamic_cast<Editor2D*>(Services::Get<IPatternEditorLink>());
        ASSERT_NE(editor, nullptr);
    }
    // Tests compare this count before and after an action, so records that already exist do not
    // matter.
    std::size_t Records() const { return editor->undoStack.size(); }
    // A left click on the element with the modifiers.
    bool Click(Element* under, int modifiers)
    {
        // Press and release happen at the same point, so the click never turns into a drag. The
        // modifiers go both into the shared input state and into the arguments, and the left
        // button stays set in that state afterwards.
        tool.under = under;
        CurrentInputState::Get().modifiers = modifiers;
        CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
        int cursor = 0;
        const bool shift = (modifiers & CurrentInputState::Shift) != 0;
        const bool control = (modifiers & CurrentInputState::Control) != 0;
        DispatchMousePress(tool, vec2(400.f, 300.f), vec2(), false, shift, control, &cursor);
        // Read before the release is dispatched, because the answer wanted is that of the press.
        const bool answer = tool.handled;
        DispatchMouseRelease(tool, vec2(400.f, 300.f), vec2(), &cursor);
        return answer;
    }

    Editor2D* editor = nullptr;
    Tool tool{&camera};
    // Two objects share type 13 and the third has type 14, the smallest set that can test both the
    // same-kind and the other-kind rules.
    Object lightA{13};
    Object lightB{13};
    Object cameraObject{14};
};

TEST_F(PickingActionTest, ClicksSelectByTheShiftAndControlRulesEachChangeOneUndoStep)
{
    constexpr int kShift = CurrentInputState::Shift;
    constexpr int kControl = CurrentInputState::Control;
    struct Step
    {
        const char* name;
        Element* under;
        int modifiers;
        std::vector<const Element*> selected;
        std::size_t records; // new undo records
    };
    // The order of the rows matters, since each click starts from the selection the previous one
    // left. Shift on lightB gives two selected lights because lightA is still selected from the
    // rows before. The seven clicks make four records in all.
    const Step steps[] = {
        {"a plain click selects", &lightA, 0, {&lightA}, 1},
        {"the selected element again keeps the selection", &lightA, 0, {&lightA}, 0},
        {"Shift adds one of the same kind", &lightB, kShift, {&lightA, &lightB}, 1},
        {"Control on another kind changes nothing", &cameraObject, kControl, {&lightA, &lightB}, 0},
        {"a plain click on another kind selects it alone", &cameraObject, 0, {&cameraObject}, 1},
        {"empty space clears", nullptr, 0, {}, 1},
        {"empty space again records nothing", nullptr, 0, {}, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::size_t before = Records();
        Click(step.under, step.modifiers);
        // All three objects are checked after each click, so one that stays selected by mistake
        // fails as surely as one that is missing.
        for (const Element* element : {&lightA, &lightB, &cameraObject}) {
            const bool expected = std::find(step.selected.begin(), step.selected.end(), element) != step.selected.end();
            EXPECT_EQ(element->IsSelected(), expected) << element->type;
        }
        EXPECT_EQ(Records() - before, step.records);
    }
    EXPECT_EQ(tool.masks.back(), 0x2fff);

    // Undo walks the selections back: the camera object, then the two lights.
    editor->Undo();
    // The last click recorded nothing, so the first undo takes back the clearing of the selection
    // and the second the plain click on the camera object.
    EXPECT_TRUE(cameraObject.IsSelected());
    editor->Undo();
    EXPECT_FALSE(cameraObject.IsSelected());
    EXPECT_TRUE(lightA.IsSelected());
    EXPECT_TRUE(lightB.IsSelected());
}

TEST_F(PickingActionTest, TheWindowToolsPickWithTheirMaskAndANavigationPressPicksNothing)
{
    MatMesh::currentToolId = 13;
    Click(&lightA, 0);
    EXPECT_EQ(tool.masks.back(), 133);
    // Drops the mask of the click above, so that an empty list proves the next press did not pick
    // at all.
    tool.masks.clear();
    CurrentInputState::Get().buttons = CurrentInputState::RightButton;
    int cursor = 0;
    DispatchMousePress(tool, vec2(), vec2(), false, false, false, &cursor);
    EXPECT_TRUE(tool.masks.empty());
    // The right button gets the cursor value that the camera tests expect for an orbit.
    EXPECT_EQ(cursor, 3);
}

TEST_F(PickingActionTest, ADragMovesThePickedObjectInTheCameraPlaneAndUndoPutsItBack)
{
    Click(&lightA, 0);
    const vec3 start = lightA.GetPosition();
    // Counted after the click, whose record is therefore included. The drag must leave the number
    // unchanged, which shows that it joined that record.
    const std::size_t before = Records();
    CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
    int cursor = 0;
    DispatchMousePress(tool, vec2(400.f, 300.f), vec2(), false, false, false, &cursor);
    EXPECT_TRUE(DispatchMouseMove(tool, vec2(440.f, 280.f), false, false, &cursor));
    EXPECT_EQ(cursor, 9);
    const vec3 moved = lightA.GetPosition();
    EXPECT_GT(moved.x, start.x + 1.f) << "right on the screen";
    // Window y runs downwards, so going from 300 to 280 is 20 pixels up and has to raise the
    // object.
    EXPECT_GT(moved.y, start.y + 1.f) << "up on the screen";
    EXPECT_NEAR(moved.z, start.z, 1e-3f) << "in the camera plane";
    // The object stays under the mouse: 40 pixels at its depth.
    EXPECT_NEAR(camera.WorldToScreen(moved).x - camera.WorldToScreen(start).x, 40.f, 0.5f);
    // WorldToScreen counts y upwards, hence +20 here for a mouse movement of -20.
    EXPECT_NEAR(camera.WorldToScreen(moved).y - camera.WorldToScreen(start).y, 20.f, 0.5f);

    DispatchMouseRelease(tool, vec2(440.f, 280.f), vec2(), &cursor);
    // The drag takes in the step of the click that picked the object just before: one undo gives
    // back both, the place and the selection.
    ASSERT_EQ(Records(), before);
    editor->Undo();
    EXPECT_NEAR(Length(lightA.GetPosition() - start), 0.f, 1e-3f);
    EXPECT_FALSE(lightA.IsSelected());
    editor->Redo();
    EXPECT_NEAR(Length(lightA.GetPosition() - moved), 0.f, 1e-3f);
    EXPECT_TRUE(lightA.IsSelected());

    // In the animation mode nothing is dragged while the time line plays.
    Library::GetState().applicationMode = 0;
    Library::GetMainTimeLine().active = true;
    DispatchMousePress(tool, vec2(440.f, 280.f), vec2(), false, false, false, &cursor);
    EXPECT_FALSE(DispatchMouseMove(tool, vec2(480.f, 280.f), false, false, &cursor));
    EXPECT_NEAR(Length(lightA.GetPosition() - moved), 0.f, 1e-3f);
    Library::GetMainTimeLine().active = false;
    // The refused move did not end the gesture: once the time line stops, the same press goes on
    // dragging.
    EXPECT_TRUE(DispatchMouseMove(tool, vec2(480.f, 280.f), false, false, &cursor)) << "paused";
    DispatchMouseRelease(tool, vec2(480.f, 280.f), vec2(), &cursor);
    Library::GetState().applicationMode = 1;
    Library::GetMainTimeLine().active = true;
    // This undo returns to the end of the first drag and not to the start, so the second drag was
    // a step of its own.
    editor->Undo();
    ASSERT_NEAR(Length(lightA.GetPosition() - moved), 0.f, 1e-3f);

    // A drag that ends where it started records nothing.
    const std::size_t done = Records();
    // The light is still selected and still returned by the pick, so this press changes no
    // selection either, and any new record could only come from the drag.
    DispatchMousePress(tool, vec2(400.f, 300.f), vec2(), false, false, false, &cursor);
    DispatchMouseRelease(tool, vec2(400.f, 300.f), vec2(), &cursor);
    EXPECT_EQ(Records(), done);
}

TEST_F(PickingActionTest, TheDividedGizmosFirstAndThirdManipulatorsKeepTheWindowToolsFromDragging)
{
    struct Case
    {
        const char* name;
        std::uint32_t gizmoType; // 0 unified, 1 divided
        GizmoDisplayMode manipulator;
        int toolId;
        bool moves;
    };
    // The second and last rows differ in the tool id alone: the same divided gizmo and manipulator
    // stop tool 13 but let tool 0 drag.
    const Case cases[] = {
        {"unified gizmo, box select", 0, GizmoDisplayMode::AllHandles, 13, true},
        {"divided, first manipulator, box select", 1, GizmoDisplayMode::NoHandles, 13, false},
        {"divided, second manipulator, lasso select", 1, GizmoDisplayMode::MoveHandles, 14, true},
        {"divided, third manipulator, lasso pin", 1, GizmoDisplayMode::RotateHandles, 16, false},
        {"divided, first manipulator, the default tool", 1, GizmoDisplayMode::NoHandles, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The gizmo type, the manipulator and the tool id are all shared state, so every row sets
        // all three before its click.
        Library::GetState().gizmoType = c.gizmoType;
        Gizmo::currentDisplayMode = c.manipulator;
        MatMesh::currentToolId = c.toolId;
        Click(&lightA, 0);
        ASSERT_TRUE(lightA.IsSelected());
        // Read anew for each row, because rows that allow the drag leave the light somewhere else.
        const vec3 start = lightA.GetPosition();
        CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
        int cursor = 0;
        DispatchMousePress(tool, vec2(400.f, 300.f), vec2(), false, false, false, &cursor);
        DispatchMouseMove(tool, vec2(440.f, 300.f), false, false, &cursor);
        // A distance of 1 separates a real drag from rounding, and the comparison with moves
        // checks both outcomes in one line.
        EXPECT_EQ(Length(lightA.GetPosition() - start) > 1.f, c.moves);
        DispatchMouseRelease(tool, vec2(440.f, 300.f), vec2(), &cursor);
    }
}

} // namespace picking_action_test
