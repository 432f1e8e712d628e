/*
 * Chooses the context menu for an element under the mouse and asks the main frame to show it.
 * ForElement and ForWindowTool each build a menu value from the dynamic type of the element, and
 * Pop turns that value into one call on the frame. The two pattern flags are worked out while the
 * menu is built, so they describe the arrangements and the selection of that moment and not those
 * at the time of Pop. A null element gives kind None, for which Pop returns false.
 */
#include "engine/tools/ElementContextMenu.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/wind/WindController.h"

namespace Velira {

namespace element_menu_detail {

// The match is by name alone, so a pattern whose arrangement name is in no current arrangement
// point counts as not arranged.
bool IsArranged(const Pattern& pattern)
{
    for (const Arrangement* point : Library::CurrentArrangements()) {
        if (point != nullptr && point->name == pattern.arrangement.name)
            return true;
    }
    return false;
}

// The picked pattern needs only to be active; the selected and non-frozen conditions apply to the
// patterns of the cloth, which are searched after it.
bool HasActivePattern(const Pattern& picked)
{
    if (picked.IsActive())
        return true;
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return false;
    for (const Pattern* pattern : cloth->patterns) {
        if (pattern != nullptr && pattern->IsSelected() && !pattern->IsFrozen() && pattern->IsActive())
            return true;
    }
    return false;
}

} // namespace element_menu_detail

using namespace element_menu_detail;

ElementContextMenu ElementContextMenu::ForElement(Element* picked)
{
    ElementContextMenu menu;
    if (picked == nullptr)
        return menu;
    auto* button = dynamic_cast<ButtonHead*>(picked);
    // An element that is both a pattern and a button head goes to the button branch.
    if (auto* pattern = dynamic_cast<Pattern*>(picked); pattern != nullptr && button == nullptr) {
        menu.kind = dynamic_cast<CurvedPattern*>(pattern) != nullptr ? CurvedPattern3D : Pattern3D;
        menu.notArranged = !IsArranged(*pattern);
        menu.noActivePattern = !HasActivePattern(*pattern);
    } else if (button != nullptr) {
        // A button that is not fastened gets no menu at all, rather than falling through to the
        // avatar menu.
        menu.kind = button->fastened ? Button : None;
    } else if (dynamic_cast<Velira::Pin*>(picked) != nullptr) {
        menu.kind = Pin;
    } else if (dynamic_cast<Velira::Piping*>(picked) != nullptr) {
        menu.kind = Piping;
    } else if (dynamic_cast<WindController*>(picked) != nullptr) {
        menu.kind = Wind;
    } else {
        menu.kind = Avatar;
    }
    return menu;
}

ElementContextMenu ElementContextMenu::ForWindowTool(Element* picked)
{
    ElementContextMenu menu;
    // A pattern without selected vertices is no match here and, unlike in ForElement, nothing
    // falls back to the avatar menu.
    if (auto* pattern = dynamic_cast<Pattern*>(picked); pattern != nullptr && !pattern->selectedVertices.empty())
        menu.kind = PinToolPattern;
    else if (dynamic_cast<Velira::Pin*>(picked) != nullptr)
        menu.kind = Pin;
    return menu;
}

bool ElementContextMenu::Pop(MainFrameBase& frame, int x, int y) const
{
    switch (kind) {
    case Pattern3D:
        frame.Show3DPatternMenu(x, y, notArranged, noActivePattern);
        return true;
    case CurvedPattern3D:
        frame.ShowCurvedPatternMenu(x, y, notArranged, noActivePattern);
        return true;
    case PinToolPattern:
        frame.ShowEditClothMenu(x, y);
        return true;
    case Pin:
        frame.ShowPinMenu(x, y);
        return true;
    case Piping:
        frame.ShowPipingMenu(x, y);
        return true;
    case Button:
        frame.ShowButtonMenu(x, y);
        return true;
    // The wind and avatar menus belong to a main window that shows the 3D window.
    case Wind:
        if (frame.GetView3D() == nullptr)
            return false;
        frame.ShowWindMenu(x, y);
        return true;
    case Avatar:
        if (frame.GetView3D() == nullptr)
            return false;
        frame.ShowAvatarMenu(x, y);
        return true;
    case None:
        break;
    }
    return false;
}

} // namespace Velira
