/*
 * Compares the current keys and buttons with the preset's bindings, fetching both on each call and
 * storing nothing. Panning and axis movement pass their pairs of modifiers and buttons to
 * IsInputBindingActive, while plain selection compares directly.
 */
#include "engine/core/util/ViewControlInput.h"

#include "engine/core/CurrentInputState.h"
#include "engine/core/ViewControlBindings.h"

namespace Velira {

bool IsInputBindingActive(int modifiers, int buttons)
{
    // A binding without a real button (none stored, or the code that stands for none) is worked by
    // no mouse state: were it taken as "no button held", every plain move would be that gesture.
    constexpr int kButtons =
        CurrentInputState::LeftButton | CurrentInputState::RightButton | CurrentInputState::MiddleButton;
    if ((buttons & kButtons) == 0 || (buttons & ~kButtons) != 0)
        return false;
    const CurrentInputState& input = CurrentInputState::Get();
    // With left held, a right-button binding expects left and right together, so the exact
    // comparison below still succeeds.
    if ((input.buttons & CurrentInputState::LeftButton) != 0)
        buttons |= CurrentInputState::LeftButton;
    // The mask leaves other modifiers out: with Shift and Alt held this expects Shift alone, and
    // the match fails.
    if (modifiers == 0)
        modifiers = input.modifiers & (CurrentInputState::Shift | CurrentInputState::Control);
    return input.modifiers == modifiers && input.buttons == buttons;
}

bool IsPlainSelectInput()
{
    const CurrentInputState& input = CurrentInputState::Get();
    const bool leftAlone = input.buttons == CurrentInputState::LeftButton;
    if (input.modifiers == 0 || !leftAlone)
        return input.modifiers == 0 && leftAlone;
    const ViewControlBindings& bindings = GetViewControlBindings();
    // Whole sets are compared: if panning uses Shift alone, Shift with Control still selects
    // unless another of these bindings is that very set.
    return input.modifiers != bindings.GetPanningModifiers() && input.modifiers != bindings.GetZoomModifiers() &&
           input.modifiers != bindings.GetRotationModifiers() && input.modifiers != bindings.GetPopupMenuModifiers();
}

bool IsPanningInput()
{
    const ViewControlBindings& bindings = GetViewControlBindings();
    const int panning = bindings.GetPanningModifiers();
    if (IsInputBindingActive(panning, bindings.AVPanning_mouse))
        return true;
    // A different second button gets 0, which also lets Shift and Control through.
    const int subModifiers = bindings.AVPanning_sub_mouse == bindings.AVPanning_mouse ? panning : 0;
    return IsInputBindingActive(subModifiers, bindings.AVPanning_sub_mouse);
}

bool IsAxisMovementInput()
{
    const ViewControlBindings& bindings = GetViewControlBindings();
    return IsInputBindingActive(bindings.AxisMovementKey, bindings.AVPanning_mouse) ||
           IsInputBindingActive(bindings.AxisMovementKey, bindings.AVPanning_sub_mouse);
}

} // namespace Velira
