#pragma once

#include <QtCore/QString>

#include <vector>

namespace Velira {

class Element;
class MainFrameBase;

// The context menus the 3D picking tool opens for the element under the mouse: which menu an
// element gets (with the pattern menu's two flags), what each menu holds as the main window shows
// it, and the entries whose work the engine does itself. The main window builds its menu widgets
// from these entries and hands the chosen object name back to Run.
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

    // One line of a menu: an action by its object name, a separator (empty name), or a sub-menu
    // (its title in caption, its entries in children).
    struct Entry
    {
        QString objectName;
        QString caption;
        bool enabled = true;
        bool visible = true;
        std::vector<Entry> children;

        bool IsSeparator() const { return objectName.isEmpty() && children.empty(); }
    };

    // The menu of the picking tool's plain click: a pattern (no button) gets the 3D pattern or the
    // curved pattern menu with its flags, a fastened button the button menu, then pins, pipings,
    // the wind and, for anything else, the avatar menu.
    static ElementContextMenu ForElement(Element* picked);
    // The menu of the cloth-vertex tools: a pattern with a vertex selection or a pin.
    static ElementContextMenu ForWindowTool(Element* picked);

    // Asks the main frame to pop this menu at the screen position; false for no menu.
    bool Pop(MainFrameBase& frame, int x, int y) const;
    // The entries as shown: the animation variant of the pattern menu in the animation mode, and
    // the states the flags and the current selection give.
    std::vector<Entry> Entries(bool animationMode) const;
    // Carries out an entry whose work lies with the garment (the pin commands, each one undo step);
    // false for an entry the main window handles itself.
    static bool Run(const QString& objectName);

    Kind kind = None;
    // The picked pattern lies on none of the scene's arrangement points.
    bool notArranged = false;
    // Neither the picked pattern nor a selected, non-frozen pattern is active.
    bool noActivePattern = false;
};

} // namespace Velira
