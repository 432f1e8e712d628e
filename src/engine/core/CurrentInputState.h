#pragma once

#include <map>

namespace Velira {

// The keys and mouse buttons of the moment, as the 2D and 3D windows saw them at the last mouse
// press: both are cleared, then filled from the event. The view-control input tests compare them
// with the bindings of the view-control preset.
struct CurrentInputState
{
    // Modifier bits: Qt's Shift, Control and Alt modifier bits, plus SpaceBar while the space bar
    // is held (the windows keep the set of held keys).
    static constexpr int Shift = 0x02000000;
    static constexpr int Control = 0x04000000;
    static constexpr int Alt = 0x08000000;
    static constexpr int SpaceBar = 0x20;
    // Button bits: Qt's mouse button bits.
    static constexpr int LeftButton = 1;
    static constexpr int RightButton = 2;
    static constexpr int MiddleButton = 4;

    int modifiers = 0;
    int buttons = 0;
    // The keys held now, by Qt key code: the main window enters a key when it is pressed and clears
    // it when it is released.
    std::map<int, bool> heldKeys;

    bool IsKeyHeld(int key) const
    {
        const auto found = heldKeys.find(key);
        return found != heldKeys.end() && found->second;
    }

    // The program-wide state.
    static CurrentInputState& Get()
    {
        static CurrentInputState state;
        return state;
    }
};

} // namespace Velira
