#pragma once

#include "engine/core/CurrentInputState.h"
#include "engine/core/Messages.h"

#include <QtCore/Qt>

namespace Velira {

// The program-wide input state of the 2D and 3D windows and their tools: modifier bits (Ctrl,
// Shift, Alt, and SpaceBar while the space bar is held), the mouse buttons held, and the keys the
// main window saw pressed. The window scenes rebuild it from every event; the tools read it.
using ViewInputState = CurrentInputState;

// Sets the modifier bits from an event's modifiers (and SpaceBar while the space bar is held) and,
// with withButtons, the button bits from its buttons; the keys held stay.
inline void CaptureViewInput(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, bool withButtons)
{
    ViewInputState& input = ViewInputState::Get();
    input.modifiers = 0;
    if (withButtons) {
        input.buttons = 0;
        if (buttons & Qt::LeftButton)
            input.buttons |= ViewInputState::LeftButton;
        if (buttons & Qt::RightButton)
            input.buttons |= ViewInputState::RightButton;
        if (buttons & Qt::MiddleButton)
            input.buttons |= ViewInputState::MiddleButton;
    }
    if (modifiers & Qt::ControlModifier)
        input.modifiers |= ViewInputState::Control;
    if (modifiers & Qt::ShiftModifier)
        input.modifiers |= ViewInputState::Shift;
    if (modifiers & Qt::AltModifier)
        input.modifiers |= ViewInputState::Alt;
    if (input.IsKeyHeld(Qt::Key_Space))
        input.modifiers |= ViewInputState::SpaceBar;
}

// The window scenes accept drags only while this is set; it is cleared only while the main window
// grabs the 3D window's frame buffer.
inline bool DropsAllowed = true;

// The 2D and 3D windows paint their scenes only while this is set; a message box clears it while
// it is open. The engine's message helpers keep the flag.
inline bool& ViewDrawingEnabled = ViewBackgroundEnabled;

// The application mode.
enum PlayModeKind
{
    PlayModeAnimation = 0,
    PlayModeSimulation = 1,
    PlayModeSketch = 2,
    PlayModePlacementOnFabric = 3,
    PlayModeColorway = 4
};
// The program-wide application mode (the program starts in simulation).
int PlayMode();
void SetPlayMode(int mode);

// The cursor codes both window scenes keep: the editors and tools write one while they handle an
// event, and the scene turns it into its window's cursor afterwards. One numbering for both
// windows; each window knows its own subset.
namespace CursorCode {
constexpr int Point = 0;
constexpr int Pan = 1;
constexpr int Zoom = 2;
constexpr int Rotate = 3;
constexpr int ObjectTransform = 4;
constexpr int SizeBDiag = 5;
constexpr int SizeVer = 6;
constexpr int SizeFDiag = 7;
constexpr int SizeHor = 8;
constexpr int SizeAll = 9;
constexpr int TextureSelect = 23;
constexpr int ObjectTransformAlt = 42;
constexpr int Blank = 115;
} // namespace CursorCode

// Where the cursor images live in the program's resources.
inline constexpr const char* kCursorResourceFolder = ":/VeliraRuzivodi/Resources/Cursors/";

} // namespace Velira
