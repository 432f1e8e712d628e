/*
 * Checks how held modifier keys and pressed mouse buttons are matched with the user's bindings for
 * panning, zooming, rotating, selecting and axis movement. A test writes the held keys and buttons
 * into the one shared CurrentInputState and then asks the query functions, which take the bindings
 * from the installed preset. Preset and input state are both global, so the fixture sets them up
 * and puts them back around each test.
 */
#include "engine/core/util/ViewControlInput.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/ViewControlBindings.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace VeliraUtilTest {

// Each is a bit, so several held keys or buttons are combined with |.
constexpr int Shift = CurrentInputState::Shift;
constexpr int Control = CurrentInputState::Control;
constexpr int Alt = CurrentInputState::Alt;
constexpr int Space = CurrentInputState::SpaceBar;
constexpr int Left = CurrentInputState::LeftButton;
constexpr int Right = CurrentInputState::RightButton;
constexpr int Middle = CurrentInputState::MiddleButton;

// A preset of the kind users set up: pan with Control or the middle button, zoom with Shift and the
// right button, rotate with Alt, popup menu on the plain right button, axis movement with Shift and
// Control.
class UtilViewControlInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        preset.AVPanning_key1 = Control;
        preset.AVPanning_mouse = Left;
        preset.AVPanning_sub_mouse = Middle;
        preset.AVZoom_key1 = Shift;
        preset.AVRotation_key1 = Alt;
        preset.AVPopupMenu_key1 = 0;
        preset.AxisMovementKey = Shift | Control;
        // The preset is installed by pointer, so a test may alter it later without installing it
        // again. The pointer it replaces is kept for TearDown.
        previous = InstallViewControlBindings(&preset);
    }
    void TearDown() override
    {
        // Has to happen before the fixture is destroyed, or the installed pointer would refer to a
        // preset that is gone.
        InstallViewControlBindings(previous);
        Press(0, 0);
    }
    // Replaces both values as a whole, so each call states everything that is held; nothing stays
    // pressed from the call before.
    static void Press(int modifiers, int buttons)
    {
        CurrentInputState::Get().modifiers = modifiers;
        CurrentInputState::Get().buttons = buttons;
    }

    ViewControlBindings preset;
    const ViewControlBindings* previous = nullptr;
};

TEST_F(UtilViewControlInput, BindingsMatchExactlyExceptForToleratedExtras)
{
    struct Case
    {
        const char* name;
        int bindingModifiers;
        int bindingButtons;
        int heldModifiers;
        int heldButtons;
        bool active;
    };
    // A binding without modifiers tolerates Shift and Control, but not Alt or space, and a right
    // button binding tolerates the left button too. Once a binding names modifiers they must match
    // exactly: Control with middle fails when Shift is added. With no button bound, as 0 or 99,
    // the binding stays inactive even if its modifiers match.
    const Case cases[] = {
        {"plain right, Shift held", 0, Right, Shift, Right, true},
        {"plain right, Shift and Control held", 0, Right, Shift | Control, Right, true},
        {"plain right, Alt held", 0, Right, Alt, Right, false},
        {"plain right, space held", 0, Right, Space, Right, false},
        {"plain right, left also pressed", 0, Right, 0, Left | Right, true},
        {"plain right, middle also pressed", 0, Right, 0, Middle | Right, false},
        {"Control middle, Control and Shift held", Control, Middle, Control | Shift, Middle, false},
        {"Control middle, exact", Control, Middle, Control, Middle, true},
        {"Control middle, nothing held", Control, Middle, 0, Middle, false},
        {"Shift space left, exact", Shift | Space, Left, Shift | Space, Left, true},
        {"Shift space left, Control added", Shift | Space, Left, Shift | Space | Control, Left, false},
        {"Shift space left, space missing", Shift | Space, Left, Shift, Left, false},
        {"no button bound, nothing pressed", 0, 0, 0, 0, false},
        {"no button bound, left pressed", 0, 0, 0, Left, false},
        {"no button bound, Shift and right pressed", 0, 0, Shift, Right, false},
        {"the no-button code, nothing pressed", 0, 99, 0, 0, false},
        {"the no-button code, left and right pressed", 0, 99, 0, Left | Right, false},
        {"Alt and no button, Alt held", Alt, 0, Alt, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press(c.heldModifiers, c.heldButtons);
        EXPECT_EQ(IsInputBindingActive(c.bindingModifiers, c.bindingButtons), c.active);
    }
}

TEST_F(UtilViewControlInput, PlainSelectIsALeftClickWithoutABoundModifierSet)
{
    struct Case
    {
        const char* name;
        int modifiers;
        int buttons;
        bool select;
    };
    // The held modifiers are compared as a set with those of an action. Shift alone zooms and
    // Control alone pans, but both together belong to neither and leave the click a select,
    // although AxisMovementKey names that very pair. Space is in no action's set either.
    const Case cases[] = {
        {"left alone", 0, Left, true},
        {"right", 0, Right, false},
        {"left and right", 0, Left | Right, false},
        {"Shift left: Shift zooms", Shift, Left, false},
        {"Control left: Control pans", Control, Left, false},
        {"Shift Control left: no action's set", Shift | Control, Left, true},
        {"space left", Space, Left, true},
        {"Shift right", Shift, Right, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press(c.modifiers, c.buttons);
        EXPECT_EQ(IsPlainSelectInput(), c.select);
    }
}

TEST_F(UtilViewControlInput, PanningUsesEitherButton)
{
    Press(Control, Left);
    EXPECT_TRUE(IsPanningInput());
    // The second button differs from the first, so it pans without modifiers (Shift tolerated).
    Press(0, Middle);
    EXPECT_TRUE(IsPanningInput());
    Press(Shift, Middle);
    EXPECT_TRUE(IsPanningInput());
    // Alt is not among the tolerated extras, so the plain middle button no longer pans.
    Press(Alt, Middle);
    EXPECT_FALSE(IsPanningInput());
    // The left button is the first binding, which needs Control.
    Press(0, Left);
    EXPECT_FALSE(IsPanningInput());

    // With the same button twice, the second binding needs the panning modifiers too.
    preset.AVPanning_sub_mouse = Left;
    // Were the second binding still free of modifiers, every plain left click would pan and could
    // no longer select.
    Press(0, Left);
    EXPECT_FALSE(IsPanningInput());
    Press(Control, Left);
    EXPECT_TRUE(IsPanningInput());
}

TEST_F(UtilViewControlInput, AxisMovementNeedsItsModifiersWithAPanningButton)
{
    Press(Shift | Control, Left);
    EXPECT_TRUE(IsAxisMovementInput());
    // One of the two panning buttons is enough, and pressing both does not spoil the match.
    Press(Shift | Control, Middle | Left);
    EXPECT_TRUE(IsAxisMovementInput());
    Press(Shift | Control, Right);
    EXPECT_FALSE(IsAxisMovementInput());
    // Shift is only half of the Shift and Control set, and the whole set is required.
    Press(Shift, Left);
    EXPECT_FALSE(IsAxisMovementInput());
}

// Runs without the fixture and counts on no preset being installed, which holds because the
// fixture puts back what it found.
TEST(UtilViewControlBindings, WithoutAPresetEveryBindingIsEmpty)
{
    // Without a preset this still refers to a valid, empty set of bindings, so callers need no
    // null check.
    const ViewControlBindings& none = GetViewControlBindings();
    EXPECT_EQ(none.GetPanningModifiers(), 0);
    EXPECT_EQ(none.AVPanning_mouse, 0);
    ViewControlBindings preset;
    // Only the second key is set: the modifiers of an action combine both keys, here 0 | Alt.
    preset.AVZoom_key2 = Alt;
    EXPECT_EQ(InstallViewControlBindings(&preset), nullptr);
    EXPECT_EQ(GetViewControlBindings().GetZoomModifiers(), Alt);
    // Returns the pointer it replaces, and takes the local preset out of use before it goes out of
    // scope.
    EXPECT_EQ(InstallViewControlBindings(nullptr), &preset);
}

} // namespace VeliraUtilTest
