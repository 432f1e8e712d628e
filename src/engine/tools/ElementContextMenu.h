#pragma once

namespace Velira {

class Element;
class MainFrameBase;

// The context menus the 3D picking tool opens for the element under the mouse: which menu an
// element gets, with the pattern menu's two flags; the main window shows it.
class ElementContextMenu
{
public:
    enum Kind
    {
        None,
        Pattern3D,
        CurvedPattern3D,
        PinToolPattern,
        Pin,
        Piping,
        Button,
        Wind,
        Avatar,
    };

    // The menu of the picking tool's plain click: a pattern (no button) gets the 3D pattern or the
    // curved pattern menu with its flags, a fastened button the button menu, then pins, pipings,
    // the wind and, for anything else, the avatar menu.
    static ElementContextMenu ForElement(Element* picked);
    // The menu of the cloth-vertex tools: a pattern with a vertex selection or a pin.
    static ElementContextMenu ForWindowTool(Element* picked);

    // Asks the main frame to pop this menu at the screen position; false for no menu.
    bool Pop(MainFrameBase& frame, int x, int y) const;

    Kind kind = None;
    // The picked pattern lies on none of the scene's arrangement points.
    bool notArranged = false;
    // Neither the picked pattern nor a selected, non-frozen pattern is active.
    bool noActivePattern = false;
};

} // namespace Velira
