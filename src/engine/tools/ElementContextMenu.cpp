#include "engine/tools/ElementContextMenu.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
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

#include <QtCore/QCoreApplication>

namespace Velira {

namespace element_menu_detail {

using Entry = ElementContextMenu::Entry;

QString Tr(const char* text)
{
    return QCoreApplication::translate("ElementContextMenu", text);
}

Entry MenuAction(const char* objectName, const char* caption, bool enabled = true)
{
    Entry entry;
    entry.objectName = QString::fromLatin1(objectName);
    entry.caption = Tr(caption);
    entry.enabled = enabled;
    return entry;
}

Entry Separator()
{
    return {};
}

Entry SubMenu(const char* title, std::vector<Entry> children)
{
    Entry entry;
    entry.caption = Tr(title);
    entry.children = std::move(children);
    return entry;
}

// The one "Pin" sub-menu of the pattern menus.
Entry PinSubMenu()
{
    return SubMenu(QT_TRANSLATE_NOOP("ElementContextMenu", "Pin"),
                   {MenuAction("actionAttach_All_Pins_to_Avatar",
                               QT_TRANSLATE_NOOP("ElementContextMenu", "Attach All Pins To Avatar")),
                    MenuAction("actionDetach_All_Pins_from_Avatar",
                               QT_TRANSLATE_NOOP("ElementContextMenu", "Detach All Pins From Avatar")),
                    MenuAction("actionRemove_All_Pins", QT_TRANSLATE_NOOP("ElementContextMenu", "Delete All Pins")),
                    MenuAction("actionRemove_All_Pins_on_Selected_Patterns",
                               QT_TRANSLATE_NOOP("ElementContextMenu", "Delete All Pins On Selected Patterns"))});
}

// The pattern header and its deactivate, freeze and unfreeze entries (unfreeze hidden until the
// menu update decides).
void AddActivationEntries(std::vector<Entry>& menu)
{
    menu.push_back(
        MenuAction("action_3DGarment_Pattern_Menu", QT_TRANSLATE_NOOP("ElementContextMenu", "Pattern"), false));
    menu.push_back(MenuAction("actionActivate_Pattern_with_Seam_Lines",
                              QT_TRANSLATE_NOOP("ElementContextMenu", "    Deactivate (Pattern Only)")));
    menu.push_back(MenuAction("actionDeactivate_Pattern_with_Sewings",
                              QT_TRANSLATE_NOOP("ElementContextMenu", "    Deactivate (Pattern && Sewing)")));
    menu.push_back(MenuAction("actionFreeze_Only_Pattern", QT_TRANSLATE_NOOP("ElementContextMenu", "    Freeze")));
    Entry unfreeze = MenuAction("actionUnFreeze_Only_Pattern", QT_TRANSLATE_NOOP("ElementContextMenu", "    UnFreeze"));
    unfreeze.visible = false;
    menu.push_back(unfreeze);
    menu.push_back(MenuAction("actionPattern_Strengthen", QT_TRANSLATE_NOOP("ElementContextMenu", "    Strengthen")));
}

// The hide, show, texture and zoom entries that close the 3D pattern menus.
void AddShowAndZoomEntries(std::vector<Entry>& menu)
{
    menu.push_back(MenuAction("actionHide_Pattern", QT_TRANSLATE_NOOP("ElementContextMenu", "Hide Pattern")));
    menu.push_back(
        MenuAction("actionShow_All_Patterns", QT_TRANSLATE_NOOP("ElementContextMenu", "Show All 3D Patterns")));
    menu.push_back(MenuAction("actionRefresh_Textures", QT_TRANSLATE_NOOP("ElementContextMenu", "Refresh Textures")));
    menu.push_back(Separator());
    menu.push_back(MenuAction("actionZoom_to_Selected", QT_TRANSLATE_NOOP("ElementContextMenu", "Focus Zoom")));
    menu.push_back(
        MenuAction("actionZoom_Extents_All_3D", QT_TRANSLATE_NOOP("ElementContextMenu", "Zoom Extents All")));
}

bool IsArranged(const Pattern& pattern)
{
    for (const Arrangement* point : Library::CurrentArrangements()) {
        if (point != nullptr && point->name == pattern.arrangement.name)
            return true;
    }
    return false;
}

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

// The first selected pin of the garment, or none.
const Pin* FirstSelectedPin()
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return nullptr;
    std::vector<Element*> pins;
    cloth->GetSelectedPins(pins);
    return pins.empty() ? nullptr : dynamic_cast<const Pin*>(pins.front());
}

} // namespace element_menu_detail

using namespace element_menu_detail;

ElementContextMenu ElementContextMenu::ForElement(Element* picked)
{
    ElementContextMenu menu;
    if (picked == nullptr)
        return menu;
    auto* button = dynamic_cast<ButtonHead*>(picked);
    if (auto* pattern = dynamic_cast<Pattern*>(picked); pattern != nullptr && button == nullptr) {
        menu.kind = dynamic_cast<CurvedPattern*>(pattern) != nullptr ? CurvedPattern3D : Pattern3D;
        menu.notArranged = !IsArranged(*pattern);
        menu.noActivePattern = !HasActivePattern(*pattern);
    } else if (button != nullptr) {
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

std::vector<ElementContextMenu::Entry> ElementContextMenu::Entries(bool animationMode) const
{
    std::vector<Entry> menu;
    switch (kind) {
    case Pattern3D:
        if (animationMode) {
            menu = {
                PinSubMenu(),
                Separator(),
                MenuAction("actionHide_Pattern", QT_TRANSLATE_NOOP("ElementContextMenu", "Hide Pattern")),
                MenuAction("actionShow_All_Patterns", QT_TRANSLATE_NOOP("ElementContextMenu", "Show All 3D Patterns")),
                MenuAction("action_ShowShadow", QT_TRANSLATE_NOOP("ElementContextMenu", "Show 3D Shadow")),
                Separator(),
                MenuAction("actionRefresh_Textures", QT_TRANSLATE_NOOP("ElementContextMenu", "Refresh Textures")),
                Separator(),
                MenuAction("actionZoom_to_Selected", QT_TRANSLATE_NOOP("ElementContextMenu", "Focus Zoom")),
                MenuAction("actionShow_All_Patterns_in_Window",
                           QT_TRANSLATE_NOOP("ElementContextMenu", "Zoom Extents All"))};
            break;
        }
        AddActivationEntries(menu);
        menu.push_back(
            MenuAction("action_Quadrangulate_Selected", QT_TRANSLATE_NOOP("ElementContextMenu", "    Quadrangulate")));
        menu.push_back(
            MenuAction("action_Triangulate_Selected", QT_TRANSLATE_NOOP("ElementContextMenu", "    Triangulate")));
        menu.push_back(MenuAction("actionFlip_Normal", QT_TRANSLATE_NOOP("ElementContextMenu", "    Flip Normal")));
        menu.push_back(Separator());
        menu.push_back(PinSubMenu());
        menu.push_back(Separator());
        menu.push_back(MenuAction("action_3DGarment_Arrangement_Menu",
                                  QT_TRANSLATE_NOOP("ElementContextMenu", "Arrangement"), false));
        menu.push_back(MenuAction("actionReset_To_2D_Arrangement",
                                  QT_TRANSLATE_NOOP("ElementContextMenu", "    Reset 2D Arrangement (Selected)"),
                                  !noActivePattern));
        menu.push_back(MenuAction("actionInitialize_Selected_Pattern_Arrangement",
                                  QT_TRANSLATE_NOOP("ElementContextMenu", "    Reset 3D Arrangement (Selected)"),
                                  !noActivePattern));
        menu.push_back(
            MenuAction("actionReverse_Horizontally", QT_TRANSLATE_NOOP("ElementContextMenu", "    Flip Horizontally")));
        menu.push_back(
            MenuAction("actionReverse_Vertically", QT_TRANSLATE_NOOP("ElementContextMenu", "    Flip Vertically")));
        menu.push_back(SubMenu(QT_TRANSLATE_NOOP("ElementContextMenu", "    Reverse-Arrange"),
                               {MenuAction("actionReverse_arrange_Horizontally",
                                           QT_TRANSLATE_NOOP("ElementContextMenu", "Horizontally"), !notArranged),
                                MenuAction("actionReverse_arrange_Vertically",
                                           QT_TRANSLATE_NOOP("ElementContextMenu", "Vertically"), !notArranged)}));
        menu.push_back(MenuAction("actionFlip_Wrap_Direction",
                                  QT_TRANSLATE_NOOP("ElementContextMenu", "    Flip Wrap Direction"), !notArranged));
        menu.push_back(Separator());
        menu.push_back(
            MenuAction("actionSuperimpose_Over", QT_TRANSLATE_NOOP("ElementContextMenu", "    Superimpose (Over)")));
        menu.push_back(
            MenuAction("actionSuperimpose_Under", QT_TRANSLATE_NOOP("ElementContextMenu", "    Superimpose (Under)")));
        menu.push_back(
            MenuAction("actionSuperimpose_Side", QT_TRANSLATE_NOOP("ElementContextMenu", "    Superimpose (Side)")));
        menu.push_back(Separator());
        AddShowAndZoomEntries(menu);
        break;
    case CurvedPattern3D:
        AddActivationEntries(menu);
        menu.push_back(Separator());
        menu.push_back(PinSubMenu());
        menu.push_back(Separator());
        AddShowAndZoomEntries(menu);
        break;
    case PinToolPattern:
        menu = {
            MenuAction("actionCreate_Pin", QT_TRANSLATE_NOOP("ElementContextMenu", "Create Pin")), Separator(),
            MenuAction("actionRoll_Up_Horizontally", QT_TRANSLATE_NOOP("ElementContextMenu", "Roll Up Horizontally")),
            MenuAction("actionRoll_Up_Vertically", QT_TRANSLATE_NOOP("ElementContextMenu", "Roll Up Vertically"))};
        break;
    case Pin: {
        menu = {
            MenuAction("actionRemove_Pin", QT_TRANSLATE_NOOP("ElementContextMenu", "Delete Selected Pin")),
            MenuAction("actionRemove_All_Pins", QT_TRANSLATE_NOOP("ElementContextMenu", "Delete All Pins")),
            Separator(),
            MenuAction("actionAttach_to_Avatar", QT_TRANSLATE_NOOP("ElementContextMenu", "Attach Pin To Avatar")),
            MenuAction("actionDetach_from_Avatar", QT_TRANSLATE_NOOP("ElementContextMenu", "Detach Pin From Avatar")),
            MenuAction("actionAttach_All_Pins_to_Avatar",
                       QT_TRANSLATE_NOOP("ElementContextMenu", "Attach All Pins To Avatar")),
            MenuAction("actionDetach_All_Pins_from_Avatar",
                       QT_TRANSLATE_NOOP("ElementContextMenu", "Detach All Pins From Avatar"))};
        // The first selected pin shows the one of attach and detach that applies to it.
        if (const Velira::Pin* first = FirstSelectedPin()) {
            menu[3].visible = !first->attached;
            menu[4].visible = first->attached;
        }
        break;
    }
    case Piping:
        menu = {MenuAction("action_DeletePiping", QT_TRANSLATE_NOOP("ElementContextMenu", "Delete")),
                MenuAction("action_RefreshPiping", QT_TRANSLATE_NOOP("ElementContextMenu", "Refresh All Pipings")),
                Separator(),
                MenuAction("actionActivate_Pattern_with_Seam_Lines",
                           QT_TRANSLATE_NOOP("ElementContextMenu", "Deactivate (Pattern Only)")),
                MenuAction("actionFreeze_Only_Pattern", QT_TRANSLATE_NOOP("ElementContextMenu", "Freeze")),
                MenuAction("actionUnFreeze_Only_Pattern", QT_TRANSLATE_NOOP("ElementContextMenu", "UnFreeze")),
                MenuAction("action_Quadrangulate_Selected", QT_TRANSLATE_NOOP("ElementContextMenu", "Quadrangulate")),
                MenuAction("action_Triangulate_Selected", QT_TRANSLATE_NOOP("ElementContextMenu", "Triangulate")),
                Separator(),
                MenuAction("action_HidePiping", QT_TRANSLATE_NOOP("ElementContextMenu", "Hide")),
                MenuAction("action_ShowAll3DPipings", QT_TRANSLATE_NOOP("ElementContextMenu", "Show All Pipings"))};
        menu[5].visible = false;
        if (animationMode) {
            for (std::size_t i : {0, 3, 4, 6, 7})
                menu[i].visible = false;
        }
        break;
    case Button:
        menu = {MenuAction("actionButton_Unlock", QT_TRANSLATE_NOOP("ElementContextMenu", "Button Unlock"))};
        break;
    case Wind: {
        const WindController* wind = Library::GetWindController();
        menu = {MenuAction("actionActivate_Wind", wind != nullptr && wind->IsActivated()
                                                      ? QT_TRANSLATE_NOOP("ElementContextMenu", "Deactivate Wind")
                                                      : QT_TRANSLATE_NOOP("ElementContextMenu", "Activate Wind")),
                MenuAction("actionShow_Wind", QT_TRANSLATE_NOOP("ElementContextMenu", "Show Wind Controller")),
                MenuAction("actionSet_Wind_Property", QT_TRANSLATE_NOOP("ElementContextMenu", "Wind Properties"))};
        break;
    }
    case Avatar: {
        menu = {
            MenuAction("actionClear_Avatar", QT_TRANSLATE_NOOP("ElementContextMenu", "Delete All Avatars")),
            MenuAction("actionClear_Scenes_Props", QT_TRANSLATE_NOOP("ElementContextMenu", "Delete All Scenes/Props")),
            MenuAction("actionReset_Joint", QT_TRANSLATE_NOOP("ElementContextMenu", "Reset Joints")),
            MenuAction("actionActivate_Avatar", QT_TRANSLATE_NOOP("ElementContextMenu", "Deactivate Avatar")),
            Separator(),
            MenuAction("actionHide_Avatar", QT_TRANSLATE_NOOP("ElementContextMenu", "Hide Avatar")),
            MenuAction("actionShow_All_Avatars", QT_TRANSLATE_NOOP("ElementContextMenu", "Show All Avatars")),
            Separator(),
            MenuAction("actionShow_All_Patterns", QT_TRANSLATE_NOOP("ElementContextMenu", "Show All 3D Patterns")),
            MenuAction("actionRefresh_Textures", QT_TRANSLATE_NOOP("ElementContextMenu", "Refresh Textures"))};
        std::vector<AvatarRoot*> roots;
        Library::GetAvatar().GetSelectedAvatarRoots(roots);
        if (!roots.empty() && roots.front() != nullptr && !roots.front()->IsActivated())
            menu[3].caption = Tr(QT_TRANSLATE_NOOP("ElementContextMenu", "Activate Avatar"));
        break;
    }
    case None:
        break;
    }
    return menu;
}

bool ElementContextMenu::Run(const QString& objectName)
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return false;
    if (objectName == QLatin1String("actionRemove_Pin")) {
        cloth->DeleteSelectedPins();
        return true;
    }
    if (objectName == QLatin1String("actionRemove_All_Pins")) {
        cloth->RemoveAllPins(false);
        return true;
    }
    if (objectName == QLatin1String("actionRemove_All_Pins_on_Selected_Patterns")) {
        cloth->RemoveAllPins(true);
        return true;
    }
    return false;
}

} // namespace Velira
