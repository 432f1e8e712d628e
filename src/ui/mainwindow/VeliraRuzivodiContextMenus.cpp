// The context menus of the 2D and 3D windows: one menu per kind of element, filled once from the
// form's own actions (so an entry has the shortcut and handler of the main menus' entry), prepared
// for what was clicked and popped at the mouse.
#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/wind/WindController.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/tools/PlacementOnFabricAction.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/mainwindow/VeliraRuzivodiClass.h"
#include "ui/views/QtView2D.h"
#include "ui/views/View2DWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <vector>

using namespace Velira;

namespace {

// One entry of a menu: an action, a submenu, or a separator. An action or submenu that the form does
// not have is left out.
struct Entry
{
    // Neither constructor is explicit, so the brace lists passed to Fill can mix actions and
    // submenus, each pointer turning into an Entry through the overload for its type. A bare
    // nullptr would fit both overloads, so it needs a cast.
    Entry(QAction* action) : action(action) {}
    Entry(QMenu* menu) : menu(menu) {}
    // A separator starts as an entry with a null action and a null menu; the flag alone tells it
    // from an action the form does not have, which Fill leaves out.
    static Entry Separator()
    {
        Entry entry(static_cast<QAction*>(nullptr));
        entry.separator = true;
        return entry;
    }
    QAction* action = nullptr;
    QMenu* menu = nullptr;
    bool separator = false;
};

const Entry kSeparator = Entry::Separator();

// Appends to what the menu already holds, so one menu can be filled in several calls. QMenu does
// not take ownership of an action or submenu added this way: the same QAction stands in several
// menus at once, and a caption, visibility or enabled state written for one of them shows in the
// others too.
void Fill(QMenu* menu, std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries) {
        if (entry.separator)
            menu->addSeparator();
        else if (entry.action != nullptr)
            menu->addAction(entry.action);
        else if (entry.menu != nullptr)
            menu->addMenu(entry.menu);
    }
}

// The menus of the 3D window's elements, whose keys and clicks the window watches.
bool Watched(VeliraRuzivodi::ContextMenu kind)
{
    using Menu = VeliraRuzivodi::ContextMenu;
    // The default answers false, so a new kind gets no event filter until it is listed here.
    switch (kind) {
    case Menu::Background3D:
    case Menu::Background3DAnimation:
    case Menu::Pattern3D:
    case Menu::Pattern3DAnimation:
    case Menu::CurvedPattern3D:
    case Menu::Avatar:
    case Menu::Pin:
    case Menu::PinToolPattern:
    case Menu::Basting:
    case Menu::Seam3D:
    case Menu::Chalk:
    case Menu::AvatarTape:
    case Menu::Wind:
        return true;
    default:
        return false;
    }
}

} // namespace

// Makes the menu as a child of the window, which deletes it, and files it under its kind. Call it
// once per kind: a second call would replace the slot while the first menu stayed alive as an
// unreachable child. With updatesMenuState, OnUpdateMenu runs from aboutToShow, that is, inside
// popup() and after the Show... method has already prepared the entries.
QMenu* VeliraRuzivodi::NewContextMenu(ContextMenu kind, bool updatesMenuState)
{
    auto* menu = new QMenu(this);
    // As the filter object, the window sees the menu's events before the menu itself does.
    if (Watched(kind))
        menu->installEventFilter(this);
    if (updatesMenuState)
        connect(menu, &QMenu::aboutToShow, this, &VeliraRuzivodi::OnUpdateMenu);
    // The enumerator's number is the index, so the array needs a slot for each kind, and
    // ContextMenuOf has to convert in the same way.
    contextMenus[static_cast<std::size_t>(kind)] = menu;
    return menu;
}

// Runs once, after the form's actions and menus exist, because it reads their icons and Fill skips
// pointers that are still null. It has to come before the first Show... call:
// Show2DBackgroundMenu, for one, uses the Pattern2D menu without testing for null.
void VeliraRuzivodi::CreateContextMenus()
{
    auto& f = ui;
    // The submenus: one pin menu shared by three menus, an order menu of each menu that has one.
    auto* pin = new QMenu(tr("Pin"), this);
    // Fill tolerates a missing entry, but the icon is read straight from the form's menu, which
    // therefore has to exist here. The same holds for the order menus below.
    pin->setIcon(f.menu_PinFix->icon());
    Fill(pin, {f.actionAttach_All_Pins_to_Avatar, f.actionDetach_All_Pins_from_Avatar, f.actionRemove_All_Pins,
               f.actionRemove_All_Pins_on_Selected_Patterns});
    const auto order = [this, &f] {
        auto* menu = new QMenu(tr("Order"), this);
        menu->setIcon(f.menuArrangement->icon());
        Fill(menu, {f.action_Bring_Forward, f.action_Bring_To_Front, f.action_Send_Backward, f.action_Send_To_Back});
        return menu;
    };
    // Each call makes a new submenu because the criteria differ by element: a piece offers
    // particle distance, layer and fabric, its texture menu only fabric, an internal shape three
    // fold properties.
    const auto sameProperty = [this](std::initializer_list<Entry> entries) {
        auto* menu = new QMenu(tr("Select All with Same Property"), this);
        menu->setIcon(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Menu/select_same_property.png")));
        Fill(menu, entries);
        return menu;
    };
    // These three are the main menus' own submenus, not copies. Whatever changes an entry of one
    // of them changes it in the main menu and in each context menu that holds it.
    QMenu* gizmo = f.menu_Preferences_Gizmo;
    QMenu* reverseArrange = f.menu_3DGarment_Reverse_Arrange;
    QMenu* rotate = f.menu_2DPattern_Rotate;

    // ---- The 3D window ------------------------------------------------------------------------------
    const auto cameraPresets = {Entry(f.action_CamFront), Entry(f.action_CamBack),    Entry(f.action_CamLeft),
                                Entry(f.action_CamRight), Entry(f.actionFront_Right), Entry(f.actionCam_Top),
                                Entry(f.actionCam_Bottom)};
    // The presets are one initializer list used for both background menus. Passing it copies only
    // a handle; the entries themselves live as long as the cameraPresets variable, so the list
    // must not outlive this method.
    QMenu* menu = NewContextMenu(ContextMenu::Background3D, true);
    Fill(menu, cameraPresets);
    Fill(menu, {kSeparator, gizmo, kSeparator, f.action_Format_Background, kSeparator, f.actionShow_All_Patterns,
                f.action_ShowAll3DPipings, f.actionShow_All_Avatars, f.action_ShowShadow, kSeparator,
                f.actionRefresh_Textures, kSeparator, f.actionSet_Simulation_Property, kSeparator,
                f.actionZoom_Extents_All_3D});
    // The animation variant leaves out the entries that show pipings and avatars.
    // Show3DBackgroundMenu picks between the two by play mode, so an entry wanted in both modes
    // must be added to both lists.
    menu = NewContextMenu(ContextMenu::Background3DAnimation, true);
    Fill(menu, cameraPresets);
    Fill(menu, {kSeparator, gizmo, kSeparator, f.action_Format_Background, kSeparator, f.actionShow_All_Patterns,
                f.action_ShowShadow, kSeparator, f.actionRefresh_Textures, kSeparator, f.actionSet_Simulation_Property,
                kSeparator, f.actionZoom_Extents_All_3D});

    // Show3DPatternMenu sets the state of the reset, initialize and flip-wrap entries just before
    // the menu opens; OnUpdateMenu then runs as it is shown.
    Fill(NewContextMenu(ContextMenu::Pattern3D, true), {f.action_3DGarment_Pattern_Menu,
                                                        f.actionActivate_Pattern_with_Seam_Lines,
                                                        f.actionDeactivate_Pattern_with_Sewings,
                                                        f.actionFreeze_Only_Pattern,
                                                        f.actionUnFreeze_Only_Pattern,
                                                        f.actionPattern_Strengthen,
                                                        f.action_Quadrangulate_Selected,
                                                        f.action_Triangulate_Selected,
                                                        f.actionFlip_Normal,
                                                        kSeparator,
                                                        pin,
                                                        kSeparator,
                                                        f.action_3DGarment_Arrangement_Menu,
                                                        f.actionReset_To_2D_Arrangement,
                                                        f.actionInitialize_Selected_Pattern_Arrangement,
                                                        f.actionReverse_Horizontally,
                                                        f.actionReverse_Vertically,
                                                        reverseArrange,
                                                        f.actionFlip_Wrap_Direction,
                                                        kSeparator,
                                                        f.actionSuperimpose_Over,
                                                        f.actionSuperimpose_Under,
                                                        f.actionSuperimpose_Side,
                                                        kSeparator,
                                                        f.actionHide_Pattern,
                                                        f.actionShow_All_Patterns,
                                                        f.actionRefresh_Textures,
                                                        kSeparator,
                                                        f.actionZoom_to_Selected,
                                                        f.actionZoom_Extents_All_3D});
    // Has none of the arrangement entries, although Show3DPatternMenu writes their state in
    // animation mode as well.
    Fill(NewContextMenu(ContextMenu::Pattern3DAnimation, true),
         {pin, kSeparator, f.actionHide_Pattern, f.actionShow_All_Patterns, f.action_ShowShadow, kSeparator,
          f.actionRefresh_Textures, kSeparator, f.actionZoom_to_Selected, f.actionShow_All_Patterns_in_Window});
    Fill(NewContextMenu(ContextMenu::CurvedPattern3D, true),
         {f.action_3DGarment_Pattern_Menu, f.actionActivate_Pattern_with_Seam_Lines,
          f.actionDeactivate_Pattern_with_Sewings, f.actionFreeze_Only_Pattern, f.actionUnFreeze_Only_Pattern,
          f.actionPattern_Strengthen, kSeparator, pin, kSeparator, f.actionHide_Pattern, f.actionShow_All_Patterns,
          f.actionRefresh_Textures, kSeparator, f.actionZoom_to_Selected, f.actionZoom_Extents_All_3D});
    // Holds both the attach and the detach entry for the selected pins; ShowPinMenu hides one of
    // them according to the first selected pin.
    Fill(NewContextMenu(ContextMenu::Pin, true),
         {f.actionRemove_Pin, f.actionRemove_All_Pins, kSeparator, f.actionAttach_to_Avatar, f.actionDetach_from_Avatar,
          f.actionAttach_All_Pins_to_Avatar, f.actionDetach_All_Pins_from_Avatar});
    Fill(NewContextMenu(ContextMenu::PinToolPattern, true),
         {f.actionCreate_Pin, kSeparator, f.actionRoll_Up_Horizontally, f.actionRoll_Up_Vertically});
    // Shares its reverse, delete, activate and show/hide entries with the 2D seam menu, so the
    // state ShowSeamLinePairMenu wrote last can still be on them when this menu opens.
    // Show3DSeamLineMenu prepares nothing itself; the loop at the end of this method connects the
    // refresh of the garment-wide entries.
    Fill(NewContextMenu(ContextMenu::Seam3D, false),
         {f.action_Reverse_SeamLine, f.action_Delete_SeamLine, kSeparator, f.actionActivate_Seam_Line,
          f.actionDeactivate_Seam_Line, kSeparator, f.actionShow_Seam_Line, f.actionHide_Seam_Line,
          f.actionShow_All_Seam_Lines});
    Fill(NewContextMenu(ContextMenu::Avatar, false),
         {f.actionClear_Avatar, f.actionClear_Scenes_Props, f.actionReset_Joint, f.actionActivate_Avatar, kSeparator,
          f.actionHide_Avatar, f.actionShow_All_Avatars, kSeparator, f.actionShow_All_Patterns,
          f.actionRefresh_Textures});
    // ShowPipingMenu hides the delete, activate, freeze and mesh entries in animation mode, which
    // leaves unfreezing, hiding and showing pipings.
    Fill(NewContextMenu(ContextMenu::Piping, true),
         {f.action_DeletePiping, f.action_RefreshPiping, kSeparator, f.actionActivate_Pattern_with_Seam_Lines,
          f.actionFreeze_Only_Pattern, f.actionUnFreeze_Only_Pattern, f.action_Quadrangulate_Selected,
          f.action_Triangulate_Selected, kSeparator, f.action_HidePiping, f.action_ShowAll3DPipings});
    Fill(NewContextMenu(ContextMenu::Button, false), {f.actionButton_Unlock});
    Fill(NewContextMenu(ContextMenu::Basting, false), {f.actionDelete});
    Fill(NewContextMenu(ContextMenu::Chalk, false), {f.actionDelete});
    Fill(NewContextMenu(ContextMenu::AvatarTape, false), {f.actionDelete, f.action_Update_Avatar_Tape});
    Fill(NewContextMenu(ContextMenu::Wind, false),
         {f.actionActivate_Wind, f.actionShow_Wind, f.actionSet_Wind_Property});

    // ---- The 2D window ------------------------------------------------------------------------------
    Fill(NewContextMenu(ContextMenu::Background2D, true), {f.action_EditPaste,
                                                           f.action_EditMirrorPaste,
                                                           kSeparator,
                                                           f.action_EditSymmetricPaste,
                                                           kSeparator,
                                                           f.action_PatternLock,
                                                           f.action_InnerShapeLock,
                                                           kSeparator,
                                                           f.actionRefresh_Textures,
                                                           f.action_Delete_All_Base_Lines,
                                                           kSeparator,
                                                           f.action_ActivateGrid,
                                                           f.action_ActivateSnapping,
                                                           kSeparator,
                                                           f.actionShow_Pattern_Name,
                                                           f.actionShow_Annotation,
                                                           f.actionShow_Base_Line,
                                                           f.action_ShowLineLength,
                                                           f.actionShow_UVGuide,
                                                           f.actionShow_GrainLine,
                                                           kSeparator,
                                                           f.actionPattern_Editor_Property,
                                                           kSeparator,
                                                           f.actionShow_All_Patterns_in_Window});
    // Built without OnUpdateMenu: ShowPatternContextMenu works out the copy and paste state, the
    // captions and the conditional entries itself before each opening.
    Fill(NewContextMenu(ContextMenu::Pattern2D, false),
         {sameProperty({f.actionSelectAll_Particle_Distance, f.actionSelectAll_Layer, f.actionSelectAll_Fabric}),
          f.actionAssign_To_New_Fabric,
          kSeparator,
          f.actionDelete,
          f.action_EditCopy,
          f.action_Copy_As_Internal_Polygon,
          f.action_Copy_As_Internal_Polygon_With_Offset,
          f.action_EditPaste,
          f.action_EditMirrorPaste,
          kSeparator,
          f.action_RemoveSymmetry,
          f.action_EditSymmetricPaste,
          kSeparator,
          f.actionLayer_Pattern_Cloning,
          kSeparator,
          f.actionActivate_Pattern_with_Seam_Lines,
          f.actionDeactivate_Pattern_with_Sewings,
          f.actionFreeze_Only_Pattern,
          f.actionUnFreeze_Only_Pattern,
          kSeparator,
          order(),
          kSeparator,
          rotate,
          f.action_ReflectLR,
          f.action_ReflectUD,
          kSeparator,
          f.actionHide_Pattern,
          kSeparator,
          f.actionShow_Selected_Patterns_in_Window});
    Fill(NewContextMenu(ContextMenu::PatternTexture2D, false),
         {sameProperty({f.actionSelectAll_Fabric}), f.actionAssign_To_New_Fabric, kSeparator, f.actionDelete_Texture,
          f.actionReset_Fabric, kSeparator, f.action_Flip_Texture_Horizontally, f.action_Flip_Texture_Vertically,
          kSeparator, f.actionShow_Selected_Patterns_in_Window});
    // Offers turning through the shared rotate submenu, while the texture variant below lists the
    // four turns directly. Both hold the duplicate entry, whose visibility each Show... method
    // sets anew.
    Fill(NewContextMenu(ContextMenu::Graphic2D, false),
         {f.actionDelete, f.action_EditCopy, f.action_EditPaste, f.action_EditMirrorPaste,
          f.action_DuplicateToSymmetricPattern, kSeparator, order(), rotate, f.action_ReflectLR, f.action_ReflectUD,
          kSeparator, f.actionShow_Selected_Patterns_in_Window});
    Fill(NewContextMenu(ContextMenu::GraphicTexture2D, false),
         {f.actionDelete, kSeparator, f.action_EditCopy, f.action_EditPaste, f.action_EditMirrorPaste,
          f.action_DuplicateToSymmetricPattern, kSeparator, order(), kSeparator, f.actionTurn_Right_in_45,
          f.actionTurn_Right_in_90, f.actionTurn_Left_in_45, f.actionTurn_Left_in_90, f.action_ReflectLR,
          f.action_ReflectUD, kSeparator, f.actionShow_Selected_Patterns_in_Window});
    // The copy-as-pattern, convert and cut entries are offered by the shape's state in
    // ShowInternalShapeMenu. They go through OfferInContextMenu because the main menus use the
    // same actions and need their own state back afterwards.
    Fill(NewContextMenu(ContextMenu::InternalShape2D, false),
         {sameProperty({f.actionSelectAllShape_Fold_Strength, f.actionSelectAllShape_Fold_Angle,
                        f.actionSelectAllShape_Fold_Rendering}),
          kSeparator,
          f.actionDelete,
          f.action_EditCopy,
          f.action_Copy_As_Pattern,
          f.action_Copy_As_Internal_Polygon_With_Offset,
          f.action_EditPaste,
          f.action_EditMirrorPaste,
          f.actionCutPattern2D,
          f.actionCutAndSewPattern2D,
          kSeparator,
          f.action_Convert_to_Hole,
          f.action_Convert_to_InternalShape,
          kSeparator,
          order(),
          kSeparator,
          rotate,
          f.action_ReflectLR,
          f.action_ReflectUD,
          kSeparator,
          f.actionShow_Selected_Patterns_in_Window});
    Fill(NewContextMenu(ContextMenu::Point2D, false),
         {f.actionDelete_Point, f.action_Convert_to_Curve_Point, f.action_Convert_to_Segment_Point,
          f.action_xAxisPointSort, f.action_yAxisPointSort});
    // ShowLineMenu disables unfolding when it cannot apply but hides merging, and both cut entries
    // are hidden and disabled together.
    Fill(NewContextMenu(ContextMenu::Line2D, false),
         {f.actionDelete_Line, f.action_FlipMirror, f.action_Copy_As_Internal_Polygon_With_Offset, f.action_SplitLine,
          f.actionCutPattern2D, f.actionCutAndSewPattern2D, kSeparator, f.action_SymmetricMerge});
    // ShowSeamLinePairMenu withdraws the show, hide, activate and deactivate entries that would
    // change nothing for the selected pairs, and the two split entries when more than one pair is
    // selected.
    Fill(NewContextMenu(ContextMenu::Seam2D, false),
         {sameProperty({f.actionSelectAllSeam_Fold_Strength, f.actionSelectAllSeam_Fold_Angle}), kSeparator,
          f.action_Reverse_SeamLine, f.action_Delete_SeamLine, kSeparator, f.actionAdd_Point_Split_Line_On_Start_Point,
          f.actionAdd_Point_Split_Line_On_End_Point, kSeparator, f.actionActivate_Seam_Line,
          f.actionDeactivate_Seam_Line, kSeparator, f.actionShow_Seam_Line, f.actionHide_Seam_Line,
          f.actionShow_All_Seam_Lines});
    Fill(NewContextMenu(ContextMenu::Topstitch, false),
         {f.actionAssign_To_New_TopStitchStyle, kSeparator, f.actionDelete_Stitch_Line});
    Fill(NewContextMenu(ContextMenu::TopstitchLines, true), {f.actionDelete_Stitch_Lines});
    Fill(NewContextMenu(ContextMenu::Trace, true), {f.actionCreate_Trace_Pattern, f.actionCreate_Trace_Inner_Shape});
    Fill(NewContextMenu(ContextMenu::SeamTaping, true), {f.action_Delete_Seam_Taping});
    // ShowSketchMenu picks one of these four by the code the sketch editor left. Pasting is
    // offered on the background and on a sketch, but not on a single line or point.
    Fill(NewContextMenu(ContextMenu::SketchBackground, false), {f.action_EditPaste, f.action_EditMirrorPaste});
    Fill(NewContextMenu(ContextMenu::Sketch, false),
         {f.actionDelete_Sketch, f.action_EditCopy, f.action_EditPaste, f.action_EditMirrorPaste});
    Fill(NewContextMenu(ContextMenu::SketchLine, false), {f.actionDelete_Line_Sketch});
    Fill(NewContextMenu(ContextMenu::SketchPoint, false), {f.actionDelete_Point_Sketch});
    // The menu closes before it runs the chosen entry, which does nothing while disabled: the entries
    // get their state back once the entry has run.
    for (ContextMenu kind : {ContextMenu::InternalShape2D, ContextMenu::Point2D, ContextMenu::Line2D})
        connect(ContextMenuOf(kind), &QMenu::aboutToHide, this, &VeliraRuzivodi::RestoreContextMenuEntries,
                Qt::QueuedConnection);
    // The 2D window's smart panning waits while its background menu is open.
    connect(ContextMenuOf(ContextMenu::Background2D), &QMenu::aboutToShow, this, &VeliraRuzivodi::On2DMenuShow);
    // Undoes what On2DMenuShow set. aboutToHide comes whether an entry was chosen or the menu was
    // dismissed, so panning resumes in both cases.
    connect(ContextMenuOf(ContextMenu::Background2D), &QMenu::aboutToHide, this, &VeliraRuzivodi::On2DMenuHide);

    // Both UV-guide entries carry the same object name, as the menus have always named them.
    actionFitUVGuide = new QAction(QObject::tr("Fit UV Guide to Selected"), this);
    actionFitUVGuide->setObjectName(QStringLiteral("actionSelectUVGuide"));
    actionFitUVGuide->setIcon(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Menu/fit_uv_guide.png")));
    actionLockUVGuide = new QAction(QObject::tr("Lock/Unlock UV Guide"), this);
    actionLockUVGuide->setObjectName(QStringLiteral("actionSelectUVGuide"));
    actionLockUVGuide->setIcon(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Menu/lock_uv_guide.png")));
    // The actions are made even without a 2D widget or scene, so their menus always have an entry;
    // without a scene the entry has no handler here. The scene must therefore exist before this
    // method runs if the entries are to work.
    if (QtView2D* scene2D = view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr) {
        connect(actionFitUVGuide, &QAction::triggered, scene2D, &QtView2D::OnActivateSelectUVGuide);
        connect(actionLockUVGuide, &QAction::triggered, scene2D, &QtView2D::OnActivateLockUVGuide);
    }
    // These two come after the actions are created, since Fill would drop a pointer that is still
    // null and leave the menu empty.
    Fill(NewContextMenu(ContextMenu::UVGuideFit, false), {actionFitUVGuide});
    Fill(NewContextMenu(ContextMenu::UVGuideLock, false), {actionLockUVGuide});

    // The sewing menus of the 2D and 3D windows (the object browser's seam rows open the 2D one)
    // offer entries for the whole garment too, as the Sewing menus do: a seam hidden or deactivated
    // from one menu must leave them enabled in the next one, whichever that is.
    for (QMenu* menu : contextMenus) {
        // A kind for which no menu was made has a null slot.
        if (menu == nullptr)
            continue;
        // Goes by what a menu contains rather than by its kind, so a menu that gains one of these
        // entries is connected without a change here. Only direct entries count, since actions()
        // does not look into submenus, and the loop has to stay after the last NewContextMenu
        // call.
        const QList<QAction*> entries = menu->actions();
        if (entries.contains(f.actionShow_All_Seam_Lines) || entries.contains(f.actionActivate_All_Seam_Line2D))
            connect(menu, &QMenu::aboutToShow, this, &VeliraRuzivodi::OnUpdateAllSewingEntries);
    }
}

// Changes an entry for one opening of a menu and remembers what it was, so that
// RestoreContextMenuEntries can put it back. Use it only for the menus whose closing triggers that
// restore: InternalShape2D, Point2D and Line2D. To change just one of the two properties, pass the
// action's present value for the other.
void VeliraRuzivodi::OfferInContextMenu(QAction* action, bool visible, bool enabled)
{
    if (action == nullptr)
        return;
    // Only the first offer since the last restore is recorded. Say the shape menu hides an entry
    // that was visible and enabled, and the line menu offers it again before the restore:
    // recording twice would save "hidden" as the original state and lose the real one.
    const bool recorded = std::any_of(contextMenuChanges.begin(), contextMenuChanges.end(),
                                      [action](const ContextMenuEntryState& s) { return s.action == action; });
    if (!recorded)
        contextMenuChanges.push_back({action, action->isVisible(), action->isEnabled()});
    SetActionVisible(action, visible);
    SetActionEnabled(action, enabled);
}

// Runs queued after one of the three menus hides, once the chosen entry has had its turn. Several
// closings may each queue a call; the first that finds the menus closed does the work, and the
// later ones meet an empty list.
void VeliraRuzivodi::RestoreContextMenuEntries()
{
    // A menu opened again before the late restore keeps what it offers; its own closing restores.
    for (ContextMenu kind : {ContextMenu::InternalShape2D, ContextMenu::Point2D, ContextMenu::Line2D})
        if (const QMenu* menu = ContextMenuOf(kind); menu != nullptr && menu->isVisible())
            return;
    for (const ContextMenuEntryState& state : contextMenuChanges)
        if (state.action != nullptr) {
            SetActionVisible(state.action, state.visible);
            SetActionEnabled(state.action, state.enabled);
        }
    // Without this the next offer would find the old record, skip recording, and later put back a
    // state that may have changed since.
    contextMenuChanges.clear();
}

QMenu* VeliraRuzivodi::ContextMenuOf(ContextMenu kind) const
{
    return contextMenus[static_cast<std::size_t>(kind)];
}

// popup() returns at once and leaves the menu open, so entries must be prepared before this call
// and nothing after it may count on a choice having been made. The position is in screen
// coordinates, as QMenu expects.
void VeliraRuzivodi::PopContextMenu(ContextMenu kind, int x, int y)
{
    if (QMenu* menu = ContextMenuOf(kind))
        menu->popup(QPoint(x, y));
}

// ---- The 3D window --------------------------------------------------------------------------------

void VeliraRuzivodi::Show3DBackgroundMenu(int x, int y)
{
    // Play mode is read at each click, so the menu follows a switch to animation without being
    // rebuilt.
    PopContextMenu(PlayMode() == PlayModeAnimation ? ContextMenu::Background3DAnimation : ContextMenu::Background3D, x,
                   y);
}

void VeliraRuzivodi::ShowViewContextMenu(int x, int y)
{
    Show3DBackgroundMenu(x, y);
}

// Both groups are written at each opening, enabling as well as disabling, so nothing lingers from
// the last pattern clicked. With notArranged true and noActivePattern false, the four arranging
// entries are disabled and the two resetting ones enabled. The actions are shared, so the main
// menus show the same state afterwards.
void VeliraRuzivodi::Show3DPatternMenu(int x, int y, bool notArranged, bool noActivePattern)
{
    // Arranging needs an arrangement point the pattern names; resetting needs an active pattern.
    for (QAction* action : {ui.actionArrange_to_Plane, ui.actionReverse_arrange_Horizontally,
                            ui.actionReverse_arrange_Vertically, ui.actionFlip_Wrap_Direction})
        SetActionEnabled(action, !notArranged);
    for (QAction* action : {ui.actionReset_To_2D_Arrangement, ui.actionInitialize_Selected_Pattern_Arrangement})
        SetActionEnabled(action, !noActivePattern);
    PopContextMenu(PlayMode() == PlayModeAnimation ? ContextMenu::Pattern3DAnimation : ContextMenu::Pattern3D, x, y);
}

void VeliraRuzivodi::ShowCurvedPatternMenu(int x, int y, bool /*notArranged*/, bool noActivePattern)
{
    for (QAction* action : {ui.actionReset_To_2D_Arrangement, ui.actionInitialize_Selected_Pattern_Arrangement})
        SetActionEnabled(action, !noActivePattern);
    PopContextMenu(ContextMenu::CurvedPattern3D, x, y);
}

// The first selected pin decides for the whole selection: if it is attached and the second is not,
// only the detach entry shows. Without a cloth controller or a selected pin, the two entries keep
// the visibility they had.
void VeliraRuzivodi::ShowPinMenu(int x, int y)
{
    if (ClothController* cloth = Library::GetClothController()) {
        std::vector<Element*> pins;
        cloth->GetSelectedPins(pins);
        if (!pins.empty()) {
            // The selection arrives as plain elements. Should the cast fail and the assertion let
            // execution go on, the pin counts as not attached and attaching is offered.
            const auto* first = dynamic_cast<const Pin*>(pins.front());
            vlAssert(first != nullptr, __FILE__, __LINE__);
            const bool attached = first != nullptr && first->attached;
            SetActionVisible(ui.actionAttach_to_Avatar, !attached);
            SetActionVisible(ui.actionDetach_from_Avatar, attached);
        }
    }
    PopContextMenu(ContextMenu::Pin, x, y);
}

void VeliraRuzivodi::ShowPipingMenu(int x, int y)
{
    // The menu state written on showing drops the captions' indentation this once.
    menuIndentation = false;
    // Visibility is written for both modes, so entries hidden during animation come back at the
    // next opening outside it. The flag above has to be cleared before the popup, because showing
    // the menu is what runs OnUpdateMenu.
    const bool animation = PlayMode() == PlayModeAnimation;
    for (QAction* action :
         {ui.action_DeletePiping, ui.actionActivate_Pattern_with_Seam_Lines, ui.actionDeactivate_Pattern_with_Sewings,
          ui.actionFreeze_Only_Pattern, ui.action_Quadrangulate_Selected, ui.action_Triangulate_Selected})
        SetActionVisible(action, !animation);
    PopContextMenu(ContextMenu::Piping, x, y);
}

void VeliraRuzivodi::ShowEditClothMenu(int x, int y)
{
    PopContextMenu(ContextMenu::PinToolPattern, x, y);
}

void VeliraRuzivodi::Show3DSeamLineMenu(int x, int y)
{
    PopContextMenu(ContextMenu::Seam3D, x, y);
}

void VeliraRuzivodi::ShowAvatarMenu(int x, int y)
{
    // The caption follows the first selected avatar only. It offers activation just when that
    // avatar exists and is not activated; an empty selection reads "Deactivate Avatar".
    std::vector<AvatarRoot*> avatars;
    Library::GetAvatar().GetSelectedAvatarRoots(avatars);
    const bool deactivated = !avatars.empty() && avatars.front() != nullptr && !avatars.front()->IsActivated();
    SetActionText(ui.actionActivate_Avatar, deactivated ? tr("Activate Avatar") : tr("Deactivate Avatar"));
    PopContextMenu(ContextMenu::Avatar, x, y);
}

void VeliraRuzivodi::ShowButtonMenu(int x, int y)
{
    PopContextMenu(ContextMenu::Button, x, y);
}

void VeliraRuzivodi::ShowTackMenu(int x, int y)
{
    PopContextMenu(ContextMenu::Basting, x, y);
}

void VeliraRuzivodi::ShowChalkMenu(int x, int y)
{
    PopContextMenu(ContextMenu::Chalk, x, y);
}

void VeliraRuzivodi::ShowAvatarTapeMenu(int x, int y)
{
    PopContextMenu(ContextMenu::AvatarTape, x, y);
}

void VeliraRuzivodi::ShowWindMenu(int x, int y)
{
    // The caption names what a click will do, not the present state: active wind reads "Deactivate
    // Wind". Without a wind controller the last caption stays.
    if (const WindController* wind = Library::GetWindController())
        SetActionText(ui.actionActivate_Wind, wind->IsActivated() ? tr("Deactivate Wind") : tr("Activate Wind"));
    PopContextMenu(ContextMenu::Wind, x, y);
}

// ---- The 2D window --------------------------------------------------------------------------------

void VeliraRuzivodi::Show2DBackgroundMenu(int x, int y)
{
    // A pattern menu shown before may have hidden entries the two menus share.
    for (QAction* action : ContextMenuOf(ContextMenu::Pattern2D)->actions())
        action->setVisible(true);
    // A missing editor is allowed for throughout: the grain line entry then stays enabled, while
    // the lock entries are hidden as they are for an editor without patterns.
    PatternEditor* editor = Library::GetPatternEditor();
    SetActionEnabled(ui.actionShow_GrainLine, editor == nullptr || editor->GetEditMode() != 39);
    const bool patterns = editor != nullptr && !editor->patterns.empty();
    SetActionVisible(ui.action_PatternLock, patterns);
    SetActionVisible(ui.action_InnerShapeLock, patterns);
    // The lock entries are refreshed only when they are going to be seen.
    if (patterns)
        CheckLockEntries();
    PopContextMenu(ContextMenu::Background2D, x, y);
}

// Decides the conditional entries afresh at each opening, which it must, since
// Show2DBackgroundMenu makes every entry of this menu visible again. Flags are gathered over the
// whole selection, and one pattern is enough to set one. With two patterns selected, one active
// and neither frozen, the menu shows both deactivate entries and "Freeze" and hides unfreezing.
void VeliraRuzivodi::ShowPatternContextMenu(int x, int y, const vec2& /*clicked*/)
{
    // This menu is not connected to OnUpdateMenu, so the state of its copy and paste entries has
    // to be requested here.
    OnUpdateCopyPasteMenu();
    bool active = false;
    bool frozen = false;
    bool twin = false;
    if (PatternEditor* editor = Library::GetPatternEditor())
        for (Pattern* pattern : editor->patterns) {
            if (pattern == nullptr || !pattern->IsSelected())
                continue;
            active = active || pattern->IsActive();
            frozen = frozen || pattern->IsFrozen();
            // Once a twin is found, the short circuit skips the lookup for the remaining patterns.
            twin = twin || pattern->FindSymmetricTwin() != nullptr;
        }
    SetActionText(ui.actionActivate_Pattern_with_Seam_Lines, active ? tr("Deactivate (Pattern Only)") : tr("Activate"));
    // Qt takes a single ampersand in a caption as the mark of a mnemonic; the doubled one is
    // displayed as one "&".
    SetActionText(ui.actionDeactivate_Pattern_with_Sewings, tr("Deactivate (Pattern && Sewing)"));
    SetActionVisible(ui.actionDeactivate_Pattern_with_Sewings, active);
    // Exactly one of the two shows. A selection that mixes frozen and unfrozen patterns counts as
    // frozen and offers only unfreezing.
    SetActionVisible(ui.actionFreeze_Only_Pattern, !frozen);
    SetActionVisible(ui.actionUnFreeze_Only_Pattern, frozen);
    if (frozen)
        SetActionText(ui.actionUnFreeze_Only_Pattern, tr("Unfreeze"));
    else
        SetActionText(ui.actionFreeze_Only_Pattern, tr("Freeze"));
    SetActionVisible(ui.action_RemoveSymmetry, twin);
    // One selected pattern shown in 3D is enough for the entry to read "Hide". Without a cloth
    // controller the caption is left as it was.
    if (Library::GetClothController() != nullptr) {
        bool shownIn3D = false;
        if (const PatternEditor* editor = Library::GetPatternEditor())
            for (const Pattern* pattern : editor->patterns)
                shownIn3D = shownIn3D || (pattern != nullptr && pattern->IsSelected() && pattern->ShownIn3D);
        SetActionText(ui.actionHide_Pattern, shownIn3D ? tr("Hide 3D Pattern") : tr("Show 3D Pattern"));
    }
    PopContextMenu(ContextMenu::Pattern2D, x, y);
}

void VeliraRuzivodi::ShowPatternTextureMenu(int x, int y, const vec2& /*clicked*/)
{
    PopContextMenu(ContextMenu::PatternTexture2D, x, y);
}

void VeliraRuzivodi::ShowPrintTextureMenu(int x, int y, const vec2& /*clicked*/)
{
    // Duplicating onto the twin needs a selected graphic on a pattern that has one.
    const PatternEditor* editor = Library::GetPatternEditor();
    // Written at each opening because the other graphic menu uses the same action. Without an
    // editor the entry is hidden.
    SetActionVisible(ui.action_DuplicateToSymmetricPattern,
                     editor != nullptr && editor->HasSelectedGraphicOnSymmetricPattern());
    PopContextMenu(ContextMenu::Graphic2D, x, y);
}

void VeliraRuzivodi::ShowPrintTextureEditMenu(int x, int y, const vec2& /*clicked*/)
{
    // Duplicating onto the twin needs a selected graphic on a pattern that has one.
    const PatternEditor* editor = Library::GetPatternEditor();
    SetActionVisible(ui.action_DuplicateToSymmetricPattern,
                     editor != nullptr && editor->HasSelectedGraphicOnSymmetricPattern());
    PopContextMenu(ContextMenu::GraphicTexture2D, x, y);
}

void VeliraRuzivodi::ShowInternalShapeMenu(int x, int y, const vec2& /*clicked*/)
{
    // Leaves before any entry is offered when the picked element is not an internal shape: no menu
    // would open, so no closing would follow to restore the entries.
    PatternEditor* editor = Library::GetPatternEditor();
    const Shape2D* shape = editor != nullptr ? editor->m_PickedShape : nullptr;
    if (shape == nullptr || shape->type != ElementType::InternalShape)
        return;
    // Only a closed line encloses something to copy as a piece or to cut out as a hole.
    const bool closed = shape->m_LineList.IsClosed();
    // Only visibility is decided here; the enabled state is passed through unchanged. A closed
    // shape that is no hole gets copying and "to hole", a closed hole gets copying and "to
    // internal shape", and an open line gets none of the three.
    OfferInContextMenu(ui.action_Copy_As_Pattern, closed, ui.action_Copy_As_Pattern->isEnabled());
    OfferInContextMenu(ui.action_Convert_to_Hole, closed && !shape->m_IsHole, ui.action_Convert_to_Hole->isEnabled());
    OfferInContextMenu(ui.action_Convert_to_InternalShape, closed && shape->m_IsHole,
                       ui.action_Convert_to_InternalShape->isEnabled());
    // The editor cannot be null at this point, since a picked shape was read from it.
    OfferCutEntries(*editor);
    PopContextMenu(ContextMenu::InternalShape2D, x, y);
}

// Shared by the shape and line menus. Both entries are hidden and disabled together when the
// editor cannot cut, and recorded on the way, so the callers must open one of the menus that
// restore on closing.
void VeliraRuzivodi::OfferCutEntries(const PatternEditor& editor)
{
    const bool canCut = editor.CanCutPattern();
    for (QAction* action : {ui.actionCutPattern2D, ui.actionCutAndSewPattern2D})
        OfferInContextMenu(action, canCut, canCut);
}

void VeliraRuzivodi::ShowPointMenu(int x, int y)
{
    // Lining points up needs at least two of them: the entries stay in the menu, disabled until
    // then, so that a person sees the command is there.
    PatternEditor* editor = Library::GetPatternEditor();
    // Without an editor the two entries are still shown, but disabled.
    const bool align = editor != nullptr && editor->CanAlignSelectedPoints();
    for (QAction* action : {ui.action_xAxisPointSort, ui.action_yAxisPointSort})
        OfferInContextMenu(action, true, align);
    // A corner can become a curve point unless it ends an open line (nothing to bend through); a
    // curve point can become a corner.
    const Shape2D* shape = editor != nullptr ? editor->m_PickedShape : nullptr;
    // With no picked shape there is no picked point either, and both convert entries are hidden.
    // As in the shape menu, their enabled state is left alone.
    const Point* point = shape != nullptr ? shape->m_PickedPoint : nullptr;
    OfferInContextMenu(ui.action_Convert_to_Curve_Point, shape != nullptr && shape->CanDeletePickedPoint(),
                       ui.action_Convert_to_Curve_Point->isEnabled());
    OfferInContextMenu(ui.action_Convert_to_Segment_Point, point != nullptr && point->kind > 0,
                       ui.action_Convert_to_Segment_Point->isEnabled());
    PopContextMenu(ContextMenu::Point2D, x, y);
}

// Counts what is selected among the patterns and their internal shapes, then offers unfolding and
// merging only if that comes to a single shape with fewer than two selected lines. Without an
// editor the entries stay as they are and the menu still opens.
void VeliraRuzivodi::ShowLineMenu(int x, int y)
{
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor != nullptr) {
        // Unfolding and merging work on one line of one shape.
        const Shape2D* selected = nullptr;
        int shapes = 0;
        for (Pattern* pattern : editor->patterns) {
            if (pattern == nullptr)
                continue;
            // A pattern and its internal shapes count separately, and the shapes are looked at
            // even if their pattern is not selected. A selected pattern with one selected inner
            // shape gives 2, so unfolding is disabled and merging hidden. The pointer keeps the
            // last shape found, which matters only when the count is 1.
            if (pattern->IsSelected()) {
                selected = pattern;
                ++shapes;
            }
            for (const Shape2D* inner : pattern->InternalShapes)
                if (inner != nullptr && inner->IsSelected()) {
                    selected = inner;
                    ++shapes;
                }
        }
        // The count is tested first because a count of 1 guarantees that the pointer is set; with
        // nothing selected the right side is never evaluated. No selected line at all also passes,
        // as 0 is below 2.
        const bool oneLine = shapes == 1 && selected->CountSelectedLines() < 2;
        const auto* piece = dynamic_cast<const Pattern*>(selected);
        // Merging needs a twin, which only a piece can have, so the selected shape must be an
        // outline and not an internal shape. Testing oneLine first also keeps a null selection
        // from being dereferenced.
        const bool twin = oneLine && selected->type == ElementType::PatternOutline && piece != nullptr &&
                          piece->FindSymmetricTwin() != nullptr;
        // The two entries are handled in opposite ways: unfolding keeps its visibility and is
        // disabled when it does not apply, merging keeps its enabled state and is hidden.
        OfferInContextMenu(ui.action_FlipMirror, ui.action_FlipMirror->isVisible(), oneLine);
        OfferInContextMenu(ui.action_SymmetricMerge, twin, ui.action_SymmetricMerge->isEnabled());
        OfferCutEntries(*editor);
    }
    PopContextMenu(ContextMenu::Line2D, x, y);
}

// Starts from a full set of entries and then withdraws those the selection has no use for. The
// states are written directly, not through OfferInContextMenu, so they stay on the shared actions
// after the menu closes; the reset at the top is what clears them for the next opening.
void VeliraRuzivodi::ShowSeamLinePairMenu(int x, int y)
{
    for (QAction* action : {ui.actionHide_Seam_Line, ui.actionShow_Seam_Line, ui.action_Reverse_SeamLine,
                            ui.action_Delete_SeamLine, ui.actionActivate_Seam_Line, ui.actionDeactivate_Seam_Line}) {
        SetActionVisible(action, true);
        SetActionEnabled(action, true);
    }
    if (PatternEditor* editor = Library::GetPatternEditor()) {
        // Opposite flags can both be set. For two selected pairs, both shown and one inactive,
        // showing is withdrawn, hiding stays, activating and deactivating both stay, and the split
        // entries disappear because the count is 2.
        bool hidden = false;
        bool shown = false;
        bool inactive = false;
        bool active = false;
        int selected = 0;
        for (SeamLinePair* pair : editor->seamLinePairs) {
            if (pair == nullptr || !pair->IsSelected())
                continue;
            ++selected;
            hidden = hidden || !pair->IsShown();
            shown = shown || pair->IsShown();
            inactive = inactive || !pair->IsActive();
            active = active || pair->IsActive();
        }
        // Only ever takes an entry away. It relies on the loop above having made the entries
        // visible and enabled, so an offered entry needs no write.
        const auto offer = [](QAction* action, bool offered) {
            if (!offered) {
                SetActionVisible(action, false);
                SetActionEnabled(action, false);
            }
        };
        offer(ui.actionShow_Seam_Line, hidden);
        offer(ui.actionHide_Seam_Line, shown);
        offer(ui.actionActivate_Seam_Line, inactive);
        offer(ui.actionDeactivate_Seam_Line, active);
        // A split refers to the start or end point of one pair. With no selected pair the entries
        // are visible too, since 0 also passes.
        SetActionVisible(ui.actionAdd_Point_Split_Line_On_Start_Point, selected <= 1);
        SetActionVisible(ui.actionAdd_Point_Split_Line_On_End_Point, selected <= 1);
    }
    PopContextMenu(ContextMenu::Seam2D, x, y);
}

void VeliraRuzivodi::ShowThickLineMenu(int x, int y)
{
    PopContextMenu(ContextMenu::Topstitch, x, y);
}

// A shape right-clicked in seam editing away from its seam lines (kind 26) has no menu of the main
// window: the click only picks.
void VeliraRuzivodi::ShowMenuForType26(int /*x*/, int /*y*/) {}

void VeliraRuzivodi::ShowMenuForType27(int x, int y)
{
    PopContextMenu(ContextMenu::TopstitchLines, x, y);
}

void VeliraRuzivodi::ShowMenuForType32(int x, int y)
{
    PopContextMenu(ContextMenu::Trace, x, y);
}

void VeliraRuzivodi::ShowMenuForType33(int x, int y)
{
    // Seam tape goes along a piece's edge: a line of an outline or of a hole.
    const PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return;
    // Null lines are passed over, and one selected line is enough.
    const auto lineSelected = [](const Shape2D& shape) {
        return std::any_of(shape.m_LineList.begin(), shape.m_LineList.end(),
                           [](const Line* line) { return line != nullptr && line->IsSelected(); });
    };
    bool edge = false;
    for (const Pattern* pattern : editor->patterns) {
        if (pattern == nullptr)
            continue;
        // Internal shapes count only as holes, so a selected line in an ordinary internal shape
        // opens no menu. Once an edge is found, the short circuits skip the remaining line
        // searches.
        edge = edge || lineSelected(*pattern);
        for (const Shape2D* inner : pattern->InternalShapes)
            edge = edge || (inner != nullptr && inner->m_IsHole && lineSelected(*inner));
    }
    if (edge)
        PopContextMenu(ContextMenu::SeamTaping, x, y);
}

void VeliraRuzivodi::ShowSketchMenu(int x, int y)
{
    // The code is what the sketch editor recorded for the click, so it must be up to date before
    // this call. If the current editor is not a sketch editor, 2 stands in, which matches no case
    // and leads to the background menu.
    const auto* sketch = dynamic_cast<const SketchEditor*>(Library::GetCurrent2DEditor());
    const int found = sketch != nullptr ? sketch->m_ContextMenuCode : 2;
    switch (found) {
    case 17:
        // The action may have been left disabled elsewhere; here a sketch was hit, so it is
        // enabled before the menu opens.
        SetActionEnabled(ui.actionDelete_Sketch, true);
        PopContextMenu(ContextMenu::Sketch, x, y);
        break;
    case 18:
        PopContextMenu(ContextMenu::SketchPoint, x, y);
        break;
    case 19:
        PopContextMenu(ContextMenu::SketchLine, x, y);
        break;
    default:
        PopContextMenu(ContextMenu::SketchBackground, x, y);
        break;
    }
}

void VeliraRuzivodi::On2DMenuShow()
{
    // The pause flag is touched only while automatic panning is active; otherwise opening the menu
    // changes nothing.
    if (PatternEditor* editor = Library::GetPatternEditor(); editor != nullptr && editor->m_AutoPanActive)
        editor->m_AutoPanPausedByMenu = true;
}

void VeliraRuzivodi::On2DMenuHide()
{
    if (PatternEditor* editor = Library::GetPatternEditor(); editor != nullptr && editor->m_AutoPanActive)
        editor->m_AutoPanPausedByMenu = false;
}

// Unlike the other menus, this one is built anew for each click, because its entries depend on the
// fabric shown and on whether one of its pieces is selected. It opens only for an active placement
// tool whose fabric has a base texture.
void VeliraRuzivodi::ShowFabricPlacementMenu(int x, int y)
{
    PatternEditor* editor = Library::GetPatternEditor();
    const auto* tool =
        editor != nullptr ? dynamic_cast<const PlacementOnFabricAction*>(editor->m_PlacementAction.get()) : nullptr;
    if (tool == nullptr)
        return;
    const int index = tool->GetCurrentFabricIndex();
    const ElementVector<Fabric*>& store = Library::Fabrics();
    // The index may lie outside the list: with three fabrics, -1 and 3 both give null, and no menu
    // opens. The sign is tested before the conversion, since -1 as a size_t would become a huge
    // number.
    Fabric* fabric = index >= 0 && std::size_t(index) < store.size() ? store[std::size_t(index)] : nullptr;
    // Without a texture there is no print to lay the pieces out on.
    const Material* front = fabric != nullptr ? fabric->GetMaterial(0) : nullptr;
    if (front == nullptr || front->FindTexture(Texture::kBaseTexture) == nullptr)
        return;
    // Fabrics are compared by pointer, so a piece counts only if it uses this very fabric object.
    // One selected piece is enough to switch to the rotating entries.
    const bool selected = std::any_of(editor->patterns.begin(), editor->patterns.end(), [fabric](const Pattern* p) {
        return p != nullptr && p->HasFabric() && p->GetFabric() == fabric && p->IsSelected();
    });

    // A local menu, gone when the method returns. The form's actions survive it because the menu
    // does not own them.
    QMenu menu(this);
    QAction* grid = ui.actionShow_PrintLayout_Grid;
    // Taken before the caption is overwritten below, as the grid action is shared with the main
    // menus.
    const QString gridCaption = grid != nullptr ? grid->text() : QString();
    if (!selected) {
        SetActionText(grid, tr("Show Texture Repeat Grid"));
        Fill(&menu, {grid, kSeparator, ui.actionShow_Pattern_Name, ui.actionShow_Annotation, ui.actionShow_Base_Line,
                     ui.action_ShowLineLength, ui.actionShow_GrainLine, kSeparator, ui.actionRefresh_Textures});
    } else {
        // A disabled action serves as a heading for the four turns. It is created by the menu and
        // deleted along with it.
        QAction* rotate = menu.addAction(tr("Rotate"));
        rotate->setEnabled(false);
        Fill(&menu, {ui.actionTurn_Right_in_45, ui.actionTurn_Right_in_90, ui.actionTurn_Left_in_45,
                     ui.actionTurn_Left_in_90});
    }
    menu.addSeparator();
    menu.addAction(selected ? ui.actionShow_Selected_Patterns_in_Window : ui.actionShow_All_Patterns_in_Window);
    // exec() blocks until the menu closes, where popup() would return at once. Both the local menu
    // and the caption depend on that: otherwise the menu would be destroyed while opening, and the
    // grid entry would get its old text back before anyone saw the new one.
    menu.exec(QPoint(x, y));
    // The grid entry of the main menus keeps its own caption.
    SetActionText(grid, gridCaption);
}

void VeliraRuzivodi::ShowMenuForType55(int x, int y)
{
    PopContextMenu(ContextMenu::UVGuideFit, x, y);
}

void VeliraRuzivodi::ShowUVGuideLockMenu(int x, int y)
{
    PopContextMenu(ContextMenu::UVGuideLock, x, y);
}
