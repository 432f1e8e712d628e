#pragma once

// Tests of the current keys and mouse buttons (CurrentInputState) against the bindings of the
// view-control preset (ViewControlBindings). The camera actions of the 3D and 2D windows and the
// picking code ask these instead of comparing key states themselves.
namespace Velira {

// Whether the current input matches the binding (modifier set, button set). A held left button
// never spoils a match; a binding without modifiers also matches while Shift, Control or both are
// held (not Alt or the space bar); a binding with modifiers needs exactly those. A binding whose
// button set holds no mouse button, or a value that is none (the stored "no button"), matches no
// input at all.
bool IsInputBindingActive(int modifiers, int buttons);

// A left click for selection: the left button alone, with no modifier or with a modifier set that
// is none of the panning, zoom, rotation and popup-menu sets.
bool IsPlainSelectInput();

// The panning binding, or the second panning button (with the panning modifiers when it is the
// same button, without modifiers otherwise).
bool IsPanningInput();

// The axis-movement modifiers with either panning button.
bool IsAxisMovementInput();

} // namespace Velira
