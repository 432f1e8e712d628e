#pragma once

#include "engine/core/ViewControlBindings.h"

#include <cstdint>

namespace Velira {

// The mouse and key bindings with which the user navigates and selects in the 3D window: which
// button, with which modifier keys, pans, zooms, rotates, opens the context menu, selects and
// multi-selects, the zoom step and direction, and the key that keeps a move on one axis. The
// settings store keeps small codes (key: 0 none, 1 Control, 2 Alt, 3 Shift, 4 Space; mouse: 0 left,
// 1 right, 2 middle, 3 none of the buttons); the record holds the modifier and button bits of
// CurrentInputState. A binding's key combination is the union of its two key fields.
//
// One program-wide instance (Program) serves the input handling; the preferences dialog keeps a
// second one for editing. GUI thread.
class AVPreset
{
public:
    virtual ~AVPreset() = default;

    // The modifier bits of a stored key code; 0 for an unknown code.
    static std::int32_t KeyFromCode(int code);
    // The button bits of a stored mouse code: 99 (matches no button state) for 3, 0 for an unknown
    // code.
    static std::int32_t MouseFromCode(int code);
    // The stored code of modifier bits: the inverse of KeyFromCode; 0 for anything else.
    static int KeyCodeOf(std::int32_t modifiers);

    // Reads every binding from the "preference" store ("View Control/3D ViewControl"); a missing
    // key reads as code 0. The program-wide preset then hands its bindings to the input tests.
    void ReadFromSettings();
    // Writes the default code of every key the store lacks; the main window does this at start-up
    // before the program-wide preset reads the store.
    static void WriteMissingDefaults();

    // Each takes a stored code.
    void SetPanningSubMouse(int code) { panningSubMouse = MouseFromCode(code); }
    void SetPopupMenuKey1(int code) { popupMenuKey1 = KeyFromCode(code); }
    void SetPopupMenuKey2(int code) { popupMenuKey2 = KeyFromCode(code); }
    void SetPopupMenuMouse(int code) { popupMenuMouse = MouseFromCode(code); }
    void SetRotationKey1(int code) { rotationKey1 = KeyFromCode(code); }
    void SetRotationKey2(int code) { rotationKey2 = KeyFromCode(code); }
    void SetRotationMouse(int code) { rotationMouse = MouseFromCode(code); }
    void SetSelectKey1(int code) { selectKey1 = KeyFromCode(code); }
    void SetSelectKey2(int code) { selectKey2 = KeyFromCode(code); }
    void SetSelectMouse(int code) { selectMouse = MouseFromCode(code); }
    void SetMultiSelectKey1(int code) { multiSelectKey1 = KeyFromCode(code); }
    void SetMultiSelectKey2(int code) { multiSelectKey2 = KeyFromCode(code); }
    void SetZoomKey1(int code) { zoomKey1 = KeyFromCode(code); }
    void SetZoomKey2(int code) { zoomKey2 = KeyFromCode(code); }
    void SetZoomMouse(int code) { zoomMouse = MouseFromCode(code); }
    void SetAxisMovementKey(int code) { axisMovementKey = KeyFromCode(code); }

    std::int32_t GetPanningKeys() const { return panningKey1 | panningKey2; }
    std::int32_t GetPopupMenuKeys() const { return popupMenuKey1 | popupMenuKey2; }
    std::int32_t GetRotationKeys() const { return rotationKey1 | rotationKey2; }
    std::int32_t GetSelectKeys() const { return selectKey1 | selectKey2; }
    std::int32_t GetMultiSelectKeys() const { return multiSelectKey1 | multiSelectKey2; }
    std::int32_t GetZoomKeys() const { return zoomKey1 | zoomKey2; }

    // The program-wide preset.
    static AVPreset& Program();

    std::int32_t panningKey1 = 0;
    std::int32_t panningKey2 = 0;
    std::int32_t popupMenuKey1 = 0;
    std::int32_t popupMenuKey2 = 0;
    std::int32_t rotationKey1 = 0;
    std::int32_t rotationKey2 = 0;
    std::int32_t selectKey1 = 0;
    std::int32_t selectKey2 = 0;
    std::int32_t multiSelectKey1 = 0;
    std::int32_t multiSelectKey2 = 0;
    std::int32_t zoomKey1 = 0;
    std::int32_t zoomKey2 = 0;
    float zoomIncrement = 0.f;
    std::int32_t zoomDirection = 0;
    std::int32_t panningMouse = 0;
    std::int32_t panningSubMouse = 0;
    std::int32_t popupMenuMouse = 0;
    std::int32_t rotationMouse = 0;
    std::int32_t zoomMouse = 0;
    std::int32_t selectMouse = 0;
    std::int32_t axisMovementKey = 0;

private:
    // The input tests' copy of the program-wide preset's bindings.
    void PublishBindings();
    ViewControlBindings bindings;
};

} // namespace Velira
