// The main window's menus and tool bars follow the scene: check marks, captions and enabled states
// are computed from the selection, the 3D tool, the 2D edit mode, the application mode and the
// display switches whenever a menu is about to show or the engine asks. Nothing here changes the
// scene; an action, tool bar, dock or controller that does not exist is skipped.
#include "ui/dialogs/DialogAvatarEditor.h"
#include "ui/dialogs/DialogAvatarSizingLoader.h"
#include "ui/dialogs/DialogStretchingRatioDisplay.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Measure.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/wind/WindController.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/tools/AvatarWindowAvatarTapeAction.h"
#include "engine/tools/AvatarWindowMeasureAction.h"
#include "engine/undo/UnReFunction.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "engine/view/PipingToolSwitch.h"
#include "engine/view/View3DBase.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/views/QtView2D.h"
#include "ui/views/View2DWidget.h"
#include "ui/widgets/VLToolBar.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QChildEvent>
#include <QtGui/QAction>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QToolButton>

#include <cstring>

using namespace Velira;

namespace {

// Gives the number of the 3D tool in use, the id that the tool tables further down compare with.
// It is read from a static of MatMesh, so it needs no 3D view and can be asked for before one
// exists.
int Current3DTool()
{
    return MatMesh::currentToolId;
}

// The element the current 3D tool picked, or none.
Element* Picked3DElement(View3DBase* view)
{
    // A missing view, a view without a tool and a tool that picks nothing all end in a null
    // result, so callers need one null test and no test of their own on the view.
    if (view == nullptr)
        return nullptr;
    // The cast yields null both for an empty currentTool and for a tool that is not derived from
    // the picking base.
    const auto* picking = dynamic_cast<const AvatarWindowPickingBase*>(view->currentTool.get());
    return picking != nullptr ? picking->GetPickedElement() : nullptr;
}

// Collects the garment's selected patterns in the order in which the garment holds them. That
// order matters: UpdatePatternCaptions takes the first entry as the pattern its captions describe
// when the 3D tool has picked none. The vector holds plain pointers into the garment, so it should
// be used at once and not kept across a change of the garment.
std::vector<Pattern*> SelectedClothPatterns(const ClothController& cloth)
{
    std::vector<Pattern*> selected;
    for (Pattern* pattern : cloth.patterns)
        if (pattern != nullptr && pattern->IsSelected())
            selected.push_back(pattern);
    return selected;
}

// The rendering-style action of a garment display mode; none for a mode without one.
const char* ClothDisplayModeAction(int displayMode)
{
    // Mode 5 has no action here, and neither has 10. Both callers replace 10 by the garment's
    // secondDisplayMode before they ask, so a new mode needs its case here and nothing in the
    // callers.
    switch (displayMode) {
    case 0:
        return "action_ClothThick";
    case 1:
        return "action_ClothTexture";
    case 2:
        return "action_ClothFill";
    case 3:
        return "actionTransparent_Surface";
    case 4:
        return "action_ClothWireFrame";
    case 6:
        return "action_ClothPressure";
    case 7:
        return "actionStrain_Map";
    case 8:
        return "actionFit_Map";
    default:
        // The two callers treat null differently: OnUpdateMenu falls back to actionFit_Map, while
        // UpdateSimulationActions leaves the present mark as it is.
        return nullptr;
    }
}

// The captions of the pattern commands, with the four blanks that indent them under their heading in
// the 3D menus.
QString Indented(const QString& caption, bool indent)
{
    return indent ? QStringLiteral("    ") + caption : caption;
}

} // namespace

// Puts an action on the face of a drop-down button, so that a plain click on the button runs the
// tool used last. The button takes over the action's icon, text and check state; when it already
// shows that action nothing is set again.
void VeliraRuzivodi::ShowOnFace(QToolButton* button, QAction* action)
{
    if (button != nullptr && action != nullptr && button->defaultAction() != action)
        button->setDefaultAction(action);
}

// The five measuring tools follow the measuring tool in use, its kind and its path (over the surface
// or pulled taut), and their drop-down buttons show it; the two faces are checked for its kind.
void VeliraRuzivodi::UpdateMeasureTools(int tool)
{
    // The view may be missing and its tool may be of another class; in both cases measuring stays
    // null, and the code below must go by kind before it reads the tape or circumference data.
    View3DBase* view = GetView3D();
    const auto* measuring =
        view != nullptr ? dynamic_cast<const AvatarWindowMeasureAction*>(view->currentTool.get()) : nullptr;
    // The value -1 stands for no measuring tool and equals none of the kinds compared below, so
    // every mark in this method then goes off.
    const int kind = measuring != nullptr ? measuring->kind : -1;
    QAction* chosen = nullptr;
    // Tool number and kind must agree before an action is chosen. Tools 3 and 5 both measure a
    // length and are told apart by the kind: Tape gives one of the two tape actions by its path,
    // Height gives the height action. If number and kind disagree, chosen stays null.
    if (tool == 3 || tool == 5) {
        if (kind == AvatarWindowMeasureAction::Tape)
            chosen = measuring->tape.measurementType == Measure::kSurface ? ui.actionSurface_Tape_Measure
                                                                          : ui.actionBasic_Tape_Measure;
        else if (kind == AvatarWindowMeasureAction::Height)
            chosen = ui.actionBasic_Height_Measure;
    } else if (tool == 4 && kind == AvatarWindowMeasureAction::Circumference) {
        // Here measuring cannot be null, since the kind would then be -1 and the branch would not
        // be entered.
        chosen = measuring->circumference.measurementType == Measure::kSurface ? ui.actionSurface_Circumference_Measure
                                                                               : ui.actionBasic_Circumference_Measure;
    }
    // Each of the five is set, not just the chosen one, so the mark of the tool used before goes
    // off in the same pass. With chosen null all five are cleared.
    for (QAction* action : {ui.actionBasic_Tape_Measure, ui.actionSurface_Tape_Measure, ui.actionBasic_Height_Measure,
                            ui.actionBasic_Circumference_Measure, ui.actionSurface_Circumference_Measure})
        SetActionChecked(action, action == chosen);
    // The circumference and the length tools have a drop-down each, so the chosen action goes to
    // the handler of its own family. With no measuring tool in use neither handler is called.
    if (chosen == ui.actionBasic_Circumference_Measure || chosen == ui.actionSurface_Circumference_Measure)
        OnChangedMeasureCircum(chosen);
    else if (chosen != nullptr)
        OnChangedMeasureLength(chosen);
    // The two faces follow the kind alone, without the tool number: a height measurement marks the
    // tape face too, because both belong to the length family.
    SetActionChecked(ui.actionCreate_Tape_Measure,
                     kind == AvatarWindowMeasureAction::Tape || kind == AvatarWindowMeasureAction::Height);
    SetActionChecked(ui.actionCreate_Circumference_Measure, kind == AvatarWindowMeasureAction::Circumference);
}

// ---- Action helpers ------------------------------------------------------------------------------------

// The callers pass their names as literals, so the tables are keyed by the text's address; an entry
// counts only while its copy of the name is the text there, so a name from a reused buffer is looked
// up anew.
QAction* VeliraRuzivodi::FindAction(const char* objectName) const
{
    // The index operator creates an empty entry for an address seen for the first time; its null
    // name sends the lookup on to the search below.
    NamedLookup<QAction>& entry = actionsByName[objectName];
    // A remembered result may be null: an action that was not found is not searched for again
    // until childEvent empties the table. This keeps the many lookups of one menu update cheap
    // even for names that do not exist in this window.
    if (!entry.name.isNull() && std::strcmp(entry.name.constData(), objectName) == 0)
        return entry.object.data();
    entry.name = objectName;
    // The search covers direct children of the window, which are the ones whose coming and going
    // childEvent is told about. An action owned by a menu or a tool bar is not found here.
    // Changing an objectName sends no child event, so an action should have its name before it is
    // first looked up.
    entry.object = findChild<QAction*>(QLatin1String(objectName), Qt::FindDirectChildrenOnly);
    return entry.object.data();
}

// Works like FindAction with two differences: the search goes through all descendants, since a bar
// may sit inside an inner window, and an empty result is not kept.
VLToolBar* VeliraRuzivodi::FindToolBar(const char* objectName) const
{
    NamedLookup<VLToolBar>& entry = toolBarsByName[objectName];
    // An entry without a bar is searched anew at each call, so a tool bar created after the first
    // question is still found. This is needed because a bar added deeper down causes no child
    // event in this window.
    if (!entry.object.isNull() && std::strcmp(entry.name.constData(), objectName) == 0)
        return entry.object.data();
    entry.name = objectName;
    entry.object = findChild<VLToolBar*>(QLatin1String(objectName));
    return entry.object.data();
}

// Keeps the table of FindAction true to the window's children. An added child may carry a name
// remembered as missing, and a removed one may be the object remembered.
void VeliraRuzivodi::childEvent(QChildEvent* event)
{
    // The whole table is dropped instead of one entry, because the entries are keyed by the
    // address of the asked name and the event tells of an object. The next lookups fill it again.
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
        actionsByName.clear();
    // The base class must still get the event, as it does for every type this method does not look
    // at.
    QMainWindow::childEvent(event);
}

// Sets a check mark and skips an action that is null, so the result of FindAction can be passed
// straight in. QAction::setChecked emits toggled but not triggered, so a slot connected to
// triggered does not run the command when a menu merely catches up with the scene. The comparison
// avoids even the toggled signal when the mark is already right.
void VeliraRuzivodi::SetActionChecked(QAction* action, bool checked)
{
    if (action != nullptr && action->isChecked() != checked)
        action->setChecked(checked);
}

// Null is skipped as in SetActionChecked. The comparison keeps an update without news from
// emitting the action's changed signal, to which menus and tool buttons respond.
void VeliraRuzivodi::SetActionEnabled(QAction* action, bool enabled)
{
    if (action != nullptr && action->isEnabled() != enabled)
        action->setEnabled(enabled);
}

// Takes the same two precautions as the setters above. Visibility and enabled state are set
// separately, so a command that must be neither seen nor offered needs a call of each setter.
void VeliraRuzivodi::SetActionVisible(QAction* action, bool visible)
{
    if (action != nullptr && action->isVisible() != visible)
        action->setVisible(visible);
}

// The comparison covers the whole caption, leading blanks included: "Freeze" and "    Freeze"
// differ, so switching between the indented and the plain form does reach the action.
void VeliraRuzivodi::SetActionText(QAction* action, const QString& text)
{
    if (action != nullptr && action->text() != text)
        action->setText(text);
}

// ---- OnUpdateMenu ---------------------------------------------------------------------------------------

void VeliraRuzivodi::CheckSketchTools()
{
    // The sketch tools show the sketch editor's tool, in sketch mode only.
    static const std::pair<const char*, int> sketchTools[] = {
        {"actionPoly_Pen", 24}, {"actionFree_Pen", 25}, {"actionComment", 26}, {"action_SketchEdit", 27}};
    // The current 2D editor may be missing or, outside sketch mode, be something else than a
    // sketch; the play mode is therefore tested together with the pointer.
    const ISketchEditor* sketch = Library::GetCurrent2DEditor();
    // Outside sketch mode the tool counts as -1, which equals none of the ids 24 to 27, so the
    // loop clears all four marks. In sketch mode with the editor at 25, actionFree_Pen is checked
    // and the other three are cleared.
    const int tool = GetPlayMode() == PlayModeSketch && sketch != nullptr ? sketch->GetEditMode() : -1;
    for (const auto& [name, id] : sketchTools)
        SetActionChecked(FindAction(name), tool == id);
}

// Brings the menu entries up to date in one pass, reading each value afresh instead of keeping a
// copy. Where a controller is missing its entries mostly keep their last state. The order matters
// at the end: UpdatePatternCaptions reads menuIndentation, and the last statement sets it back.
void VeliraRuzivodi::OnUpdateMenu()
{
    View3DBase* view = GetView3D();
    PatternEditor* editor = Library::GetPatternEditor();
    ClothController* cloth = Library::GetClothController();
    Avatar& avatar = Library::GetAvatar();

    // The avatar activation follows the first selected avatar.
    std::vector<AvatarRoot*> avatars;
    // The vector is filled by the call; the caption further down looks at its first entry alone,
    // so with several avatars selected the first one decides.
    avatar.GetSelectedAvatarRoots(avatars);
    // The size loader and the avatar editor may have been closed by their own buttons.
    if (avatarSizingLoader != nullptr)
        SetActionChecked(ui.actionAvatar_Sizing_Loader, avatarSizingLoader->isVisible());
    // The dialog is made on demand, so until it exists its two menu entries are left alone.
    if (avatarEditor != nullptr) {
        // Both entries open the same dialog, on tab 0 and tab 1. A dialog without its tab widget
        // counts as being on tab 0.
        const int tab = avatarEditor->avatarEditor != nullptr ? avatarEditor->avatarEditor->currentIndex() : 0;
        // A hidden dialog still has a current tab, so visibility is tested first; otherwise a
        // closed dialog would keep an entry checked. On any tab other than 0 and 1 both marks stay
        // as they were.
        if (!avatarEditor->isVisible()) {
            SetActionChecked(ui.action_AvatarStyle, false);
            SetActionChecked(ui.actionAvatar_Sizing_Controller, false);
        } else if (tab == 0 || tab == 1) {
            SetActionChecked(ui.action_AvatarStyle, tab == 0);
            SetActionChecked(ui.actionAvatar_Sizing_Controller, tab == 1);
        }
    }
    // The caption names what the command would do next, not the present state. With nothing
    // selected the flag is false and the entry reads "Deactivate Avatar".
    const bool avatarDeactivated = !avatars.empty() && avatars.front() != nullptr && !avatars.front()->IsActivated();
    SetActionText(ui.actionActivate_Avatar, avatarDeactivated ? tr("Activate Avatar") : tr("Deactivate Avatar"));

    CheckSketchTools();

    // Without a wind controller both marks stay as they are; they are not cleared.
    if (const WindController* wind = Library::GetWindController()) {
        SetActionChecked(FindAction("actionActivate_Wind"), wind->IsActivated());
        SetActionChecked(FindAction("actionShow_Wind"), wind->drawEnabled);
    }
    const Camera* camera = Library::GetCurrentCamera();
    // Checked while the cameras draw their icons (Show Camera turns that on), which they do not at
    // first.
    SetActionChecked(FindAction("actionShow_Camera"), camera != nullptr && camera->drawEnabled);
    // These marks mirror switches of the 3D view itself, so they have no source without it.
    if (view != nullptr) {
        SetActionChecked(FindAction("actionShow_Background_Texture"), view->showBackgroundImage);
        SetActionChecked(FindAction("actionShow_Light"), view->showLights);
        SetActionChecked(FindAction("actionDouble_Sided_Rendering"), view->doubleSidedLighting);
        SetActionChecked(FindAction("actionCartoon_Rendering"), view->cartoonMode);
    }
    SetActionChecked(FindAction("action_ShowShadow"), GraphicOptions::Get().viewShadow);
    SetActionText(FindAction("actionShow_PrintLayout_Grid"), tr("Show Grid"));

    if (cloth != nullptr) {
        // One shown pattern is enough to offer hiding: with three selected and one of them shown
        // the entry reads "Hide 3D Pattern". With nothing selected it reads "Show 3D Pattern".
        bool shownIn3D = false;
        for (const Pattern* pattern : SelectedClothPatterns(*cloth))
            shownIn3D = shownIn3D || pattern->ShownIn3D;
        SetActionText(FindAction("actionHide_Pattern"), shownIn3D ? tr("Hide 3D Pattern") : tr("Show 3D Pattern"));
    }
    // The same rule serves pipings: a single selected piping that is not hidden turns the caption
    // to "Hide". Without an editor, or with no piping selected, it stays "Show".
    bool pipingShown = false;
    if (editor != nullptr)
        for (const Piping* piping : editor->pipings)
            pipingShown = pipingShown || (piping != nullptr && piping->IsSelected() && !piping->IsHidden());
    SetActionText(FindAction("action_HidePiping"), pipingShown ? tr("Hide") : tr("Show"));

    if (editor != nullptr) {
        SetActionChecked(FindAction("actionShow_Pattern_Name"), editor->m_ShowPatternName);
        SetActionChecked(FindAction("actionShow_Annotation"), editor->m_ShowAnnotation);
        SetActionChecked(FindAction("actionShow_Base_Line"), editor->GetShowBaseLine());
        SetActionChecked(FindAction("action_ShowLineLength"), editor->m_ShowLineLength);
        SetActionChecked(FindAction("actionShow_UVGuide"), editor->showUVGuide);
        SetActionChecked(FindAction("actionShow_Seam_Line_Length"), editor->m_ShowSeamLineLength);
        // Some 2D display switches are bits of one word and not fields of their own: bit 1 (mask
        // 2) is the mesh and bit 4 (mask 16) the picked points. The != 0 turns the masked value
        // into a plain bool.
        SetActionChecked(FindAction("action_ShowMesh"), (editor->m_DisplayFlags & (1u << 1)) != 0);
        SetActionChecked(FindAction("actionShow_PickedPoint"), (editor->m_DisplayFlags & (1u << 4)) != 0);
        // The 2D window's property page switches its grid too.
        SetActionChecked(ui.action_ViewGrid, editor->IsGridVisible());
        // The button tools switch the buttons on by themselves.
        SetActionChecked(ui.action_ShowButton, editor->buttonsShown);
        SetActionChecked(ui.actionShow_SeamAllowance, editor->m_ShowSeamAllowance);
    }
    CheckAvatarDisplay();

    // The garment's display mode checks one action of its group.
    if (cloth != nullptr) {
        // Mode 10 is not a style of its own but refers to secondDisplayMode. For example,
        // displayMode 10 with secondDisplayMode 4 leads to action_ClothWireFrame, the same as
        // displayMode 4 alone.
        const int displayMode = cloth->displayMode == 10 ? cloth->secondDisplayMode : cloth->displayMode;
        const char* shown = ClothDisplayModeAction(displayMode);
        // A mode without an action checks actionFit_Map, so one style gets the mark whatever the
        // mode is. Only the new mark is set here; taking the old one away is left to the action
        // group.
        SetActionChecked(FindAction(shown != nullptr ? shown : "actionFit_Map"), true);
    }

    // A dock that does not exist counts as closed, so these marks are cleared and not skipped. The
    // visibility is asked of the dock itself, which covers a dock closed by its own button.
    SetActionChecked(action_WindowCloth, dockWidget_Avatar != nullptr && dockWidget_Avatar->isVisible());
    SetActionChecked(action_WindowPattern, dockWidget_Pattern != nullptr && dockWidget_Pattern->isVisible());
    SetActionChecked(action_WindowHQRenderer, dockWidget_HQRenderer != nullptr && dockWidget_HQRenderer->isVisible());
    SetActionChecked(ui.actionStretching_Ratio_Display_Option,
                     stressMapDialog != nullptr && stressMapDialog->isVisible());
    UpdateDockMenuActions(true);

    if (view != nullptr) {
        // Any gizmoSpace other than 0, 1 and 2 counts as the scale gizmo. One action is checked
        // and none is cleared here.
        const char* gizmo = view->gizmoSpace == 0   ? "action_World_Coordinate_Gizmo"
                            : view->gizmoSpace == 1 ? "action_Screen_Coordinate_Gizmo"
                            : view->gizmoSpace == 2 ? "action_Local_Coordinate_Gizmo"
                                                    : "actionScale_Gizmo";
        SetActionChecked(FindAction(gizmo), true);
    }
    if (editor != nullptr) {
        SetActionChecked(FindAction("action_ActivateGrid"), editor->m_SnapToGrid);
        SetActionChecked(FindAction("action_ActivateSnapping"), editor->m_Snapping);
    }
    CheckLockEntries();
    // Cutting needs one selected internal line of an unlocked pattern.
    const bool canCut = editor != nullptr && editor->CanCutPattern();
    // Both cutting commands hang on the same answer of the editor, so they are enabled and
    // disabled together; without an editor both are off.
    SetActionEnabled(ui.actionCutPattern2D, canCut);
    SetActionEnabled(ui.actionCutAndSewPattern2D, canCut);
    OnUpdateCopyPasteMenu();
    // This must come before menuIndentation is set at the end of the method, since the plain
    // piping captions depend on finding it still false.
    UpdatePatternCaptions();

    // Rolling up needs a mesh-vertex selection under a mesh selection tool.
    const int tool = Current3DTool();
    // Stays false under any tool other than 13 and 14, so vertices left selected from earlier do
    // not enable the commands.
    bool vertexSelection = false;
    if (cloth != nullptr && (tool == 13 || tool == 14)) {
        for (const Pattern* pattern : SelectedClothPatterns(*cloth)) {
            std::set<std::pair<qint32, qint32>> vertices;
            // The set is new for each pattern, so the test below answers for that pattern alone;
            // one pattern with a selected vertex is enough for the whole selection.
            pattern->CollectSelectedVertices(vertices);
            vertexSelection = vertexSelection || !vertices.empty();
        }
    }
    // Both directions need the same selection and so share the flag.
    SetActionEnabled(ui.actionRoll_Up_Horizontally, vertexSelection);
    SetActionEnabled(ui.actionRoll_Up_Vertically, vertexSelection);

    // A selected pin offers what it can do with the avatar.
    if (const auto* pin = dynamic_cast<const Pin*>(FirstSelectedElement());
        pin != nullptr && avatar.GetCurrentAvatarRoot()) {
        // Attach and Detach exclude each other, so one of them is visible for a pin. Without a
        // selected pin or a current avatar neither line runs, and the two entries keep the
        // visibility of the last pin.
        SetActionVisible(ui.actionAttach_to_Avatar, !pin->attached);
        SetActionVisible(ui.actionDetach_from_Avatar, pin->attached);
    }

    // The seam tape of the current shape: added or deleted.
    if (QAction* seamTape = FindAction("action_Delete_Seam_Taping"); seamTape != nullptr && editor != nullptr)
        if (Shape2D* shape = editor->m_PickedShape) {
            // The shape gives a list of flags. One set flag is enough to offer deletion: {false,
            // true, false} gives "Delete Seam Tape", and {false, false} gives "Add Seam Tape".
            const std::vector<bool> taping = shape->GetSeamTaping();
            // An empty list says nothing about tape, so the caption is left as it was instead of
            // offering to add some.
            if (!taping.empty()) {
                const bool taped = std::find(taping.begin(), taping.end(), true) != taping.end();
                SetActionText(seamTape, taped ? tr("Delete Seam Tape") : tr("Add Seam Tape"));
            }
        }
    // The flag works for one showing. Whoever wants the plain captions clears it before this
    // update, UpdatePatternCaptions reads it, and here it returns to true, so the next menu is
    // indented again.
    menuIndentation = true;
}

// Writes the captions of the pattern commands in up to two passes: first the indented form for the
// selection, then, for a piping menu, the plain form over it. The second pass must stay last,
// since it overwrites texts the first has set.
void VeliraRuzivodi::UpdatePatternCaptions()
{
    const int mode = GetPlayMode();
    ClothController* cloth = Library::GetClothController();
    QAction* deactivateWithSewing = ui.actionDeactivate_Pattern_with_Sewings;
    // Without a garment there is no pattern to ask, so the captions take their starting wording
    // and the method ends before anything reads the garment.
    if (cloth == nullptr) {
        SetActionText(ui.actionActivate_Pattern_with_Seam_Lines, tr("    Deactivate (Pattern Only)"));
        // The doubled && in a caption shows as a single & in the menu; a single one would mark the
        // next character as the keyboard mnemonic. Translations have to keep it doubled.
        SetActionText(deactivateWithSewing, tr("    Deactivate (Pattern && Sewing)"));
        SetActionVisible(deactivateWithSewing, mode != PlayModeAnimation);
        SetActionText(ui.actionFreeze_Only_Pattern, tr("    Freeze"));
        return;
    }
    // The captions follow the pattern the 3D tool picked: a pattern, or the pattern of a picked piping.
    Element* picked = Picked3DElement(GetView3D());
    // Null when nothing is picked or when the picked element is not a pattern. The piping test
    // that follows can still supply one, and a selected pattern is the last resort further down.
    Pattern* pattern = dynamic_cast<Pattern*>(picked);
    if (const auto* piping = dynamic_cast<const Piping*>(picked); piping != nullptr && piping->pipingPattern != nullptr)
        pattern = piping->pipingPattern;
    const std::vector<Pattern*> selected = SelectedClothPatterns(*cloth);
    // With nothing selected the commands get their default wording even if the tool has picked a
    // pattern. The visibility of Freeze and Unfreeze is not touched on this path.
    if (selected.empty()) {
        SetActionText(ui.actionArrange_to_Plane, tr("    Flat"));
        SetActionText(ui.actionPattern_Strengthen, tr("    Strengthen"));
        SetActionText(ui.actionFreeze_Only_Pattern, tr("    Freeze"));
        SetActionText(ui.action_Quadrangulate_Selected, tr("    Quadrangulate"));
        SetActionText(ui.action_Triangulate_Selected, tr("    Triangulate"));
        SetActionText(ui.actionActivate_Pattern_with_Seam_Lines, tr("    Deactivate (Pattern Only)"));
        SetActionText(deactivateWithSewing, tr("    Deactivate (Pattern && Sewing)"));
        SetActionVisible(deactivateWithSewing, mode != PlayModeAnimation);
    } else {
        // The picked pattern goes first even when others are selected; if there is none, the first
        // selected pattern speaks for all. From here on pattern is not null, which the calls below
        // rely on.
        if (pattern == nullptr)
            pattern = selected.front();
        // The wording names the arrangement the command leads to: a curved pattern is offered
        // "Flat", any other "Curved".
        SetActionText(ui.actionArrange_to_Plane,
                      pattern->GetArrangementType() == Arrangement::Curved ? tr("    Flat") : tr("    Curved"));
        // An active pattern can be deactivated in two ways, alone or with its sewing, so two
        // entries are offered. The second stays hidden in animation mode.
        if (pattern->IsActive()) {
            SetActionText(ui.actionActivate_Pattern_with_Seam_Lines, tr("    Deactivate (Pattern Only)"));
            SetActionText(deactivateWithSewing, tr("    Deactivate (Pattern && Sewing)"));
            SetActionVisible(deactivateWithSewing, mode != PlayModeAnimation);
        } else {
            // An inactive pattern has one way back, so the first entry turns into "Activate" and
            // the second disappears. Its caption is left alone, and the active branch writes it
            // again before showing it.
            SetActionText(ui.actionActivate_Pattern_with_Seam_Lines, tr("    Activate"));
            SetActionVisible(deactivateWithSewing, false);
        }
        // Freeze and Unfreeze are two separate actions, not one with a changing caption. Here the
        // one that fits the pattern's state gets its text; which of them shows is settled below.
        if (pattern->IsFrozen())
            SetActionText(ui.actionUnFreeze_Only_Pattern, tr("    Unfreeze"));
        else
            SetActionText(ui.actionFreeze_Only_Pattern, tr("    Freeze"));
        SetActionText(ui.actionPattern_Strengthen,
                      pattern->Strengthened ? tr("    Unstrengthen") : tr("    Strengthen"));
        SetActionText(ui.action_Quadrangulate_Selected, tr("    Quadrangulate"));
        SetActionText(ui.action_Triangulate_Selected, tr("    Triangulate"));
        // In animation mode the visibility of the pair is left as it is, so this method does not
        // bring back an entry that was hidden for that mode.
        if (mode != PlayModeAnimation) {
            // The two conditions are opposites, so one of the pair is visible.
            SetActionVisible(ui.actionUnFreeze_Only_Pattern, pattern->IsFrozen());
            SetActionVisible(ui.actionFreeze_Only_Pattern, !pattern->IsFrozen());
        }
    }
    // The piping menu writes them without the indentation, for that one showing: also for a piping
    // picked on its own, with no piece selected, as a click on a piping leaves it. They name what the
    // entries do to the piping's tube.
    const auto* firstPiping = dynamic_cast<const Piping*>(FirstSelectedElement());
    // Needs both a piping context, which is a selected piping or tool 19, and a cleared
    // menuIndentation. In an ordinary update the flag is true and the indented captions from above
    // stand.
    if ((firstPiping != nullptr || Current3DTool() == 19) && !menuIndentation) {
        // A pattern found above is kept. If there is none, the selected piping's own pattern is
        // used, and that may be null too, which the next two lines allow for.
        if (pattern == nullptr && firstPiping != nullptr)
            pattern = firstPiping->pipingPattern;
        // Without any pattern the state counts as active and not frozen, so the menu offers
        // "Deactivate" and "Freeze", the same wording as the default above.
        const bool active = pattern == nullptr || pattern->IsActive();
        const bool frozen = pattern != nullptr && pattern->IsFrozen();
        SetActionText(ui.actionActivate_Pattern_with_Seam_Lines,
                      Indented(active ? tr("Deactivate") : tr("Activate"), false));
        if (frozen)
            SetActionText(ui.actionUnFreeze_Only_Pattern, tr("Unfreeze"));
        else
            SetActionText(ui.actionFreeze_Only_Pattern, tr("Freeze"));
        SetActionText(ui.action_Quadrangulate_Selected, tr("Quadrangulate"));
        SetActionText(ui.action_Triangulate_Selected, tr("Triangulate"));
    }
}

// ---- Sewing, copy-paste and tool-bar menus --------------------------------------------------------------

void VeliraRuzivodi::OnUpdateSewingMenu()
{
    // All entries of this menu describe seam pairs of the editor, so without it they keep their
    // state.
    const PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return;
    bool anySelected = false;
    // Both flags start true and one selected pair can turn them false. With nothing selected they
    // stay true, which does no harm because editing is then false.
    bool selectedActive = true;
    bool selectedShown = true;
    for (const SeamLinePair* pair : editor->seamLinePairs) {
        if (pair == nullptr || !pair->IsSelected())
            continue;
        anySelected = true;
        // With two pairs selected and one of them inactive the flag ends false, so the menu offers
        // to activate; once both are active it offers to deactivate.
        selectedActive = selectedActive && pair->activate;
        selectedShown = selectedShown && pair->show;
    }
    QAction* activate = FindAction("actionActivate_Seam_Line");
    QAction* deactivate = FindAction("actionDeactivate_Seam_Line");
    QAction* show = FindAction("actionShow_Seam_Line");
    QAction* hide = FindAction("actionHide_Seam_Line");
    // The commands work on selected seams while 2D edit mode 11 is on, the mode whose tool is
    // action_SeamModify. Selected seams under another tool do not enable them.
    const bool editing = editor->editMode == 11 && anySelected;
    for (QAction* action : {activate, deactivate, show, hide})
        SetActionEnabled(action, editing);
    // Each pair of conditions is complementary, so one of Activate and Deactivate and one of Show
    // and Hide is visible. Outside seam editing these are Deactivate and Hide, and both are
    // disabled by the loop above: the menu keeps its length but offers nothing.
    SetActionVisible(activate, editing && !selectedActive);
    SetActionVisible(deactivate, !editing || selectedActive);
    SetActionVisible(show, editing && !selectedShown);
    SetActionVisible(hide, !editing || selectedShown);
    // The entries for all seams do not depend on the selection or the edit mode, so they have an
    // update of their own, which can also be called alone.
    OnUpdateAllSewingEntries();
}

// Offers "activate all" and "show all" while at least one seam pair is inactive or hidden.
// Selection plays no part, unlike in OnUpdateSewingMenu.
void VeliraRuzivodi::OnUpdateAllSewingEntries()
{
    const PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return;
    // Without any seam pair both flags stay true and both commands are disabled, since there is
    // nothing left to activate or show.
    bool allActive = true;
    bool allShown = true;
    for (const SeamLinePair* pair : editor->seamLinePairs) {
        if (pair == nullptr)
            continue;
        allActive = allActive && pair->activate;
        allShown = allShown && pair->show;
    }
    SetActionEnabled(FindAction("actionActivate_All_Seam_Line2D"), !allActive);
    SetActionEnabled(FindAction("actionShow_All_Seam_Lines"), !allShown);
}

// Decides which pastes are offered. The play mode goes first: animation mode offers none, sketch
// mode asks the sketch's clipboard, and the other modes ask the pattern editor's buffers. Each of
// the first two branches must return, or the later rules would enable the pastes again.
void VeliraRuzivodi::OnUpdateCopyPasteMenu()
{
    const PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return;
    // The animation mode edits no pattern: a paste begun there would wait, unseen, for a click in
    // the 2D window it hides.
    if (GetPlayMode() == PlayModeAnimation) {
        // All three pastes are switched off, whatever the buffers hold. The buffers are not
        // emptied, so the copies can be offered again after the mode is left.
        for (QAction* paste : {ui.action_EditPaste, ui.action_EditMirrorPaste, ui.action_EditSymmetricPaste})
            SetActionEnabled(paste, false);
        return;
    }
    // In sketch mode the pastes place the current sketch's copies, so they follow its clipboard;
    // a symmetric paste is the pattern editor's alone.
    if (GetPlayMode() == PlayModeSketch) {
        // The current 2D editor is cast to the concrete sketch class because the clipboard is
        // asked of that class. If the cast fails the clipboard counts as empty.
        const auto* sketch = dynamic_cast<const SketchEditor*>(Library::GetCurrent2DEditor());
        const bool sketchCopied = sketch != nullptr && sketch->HasClipboard();
        SetActionEnabled(ui.action_EditPaste, sketchCopied);
        SetActionEnabled(FindAction("action_EditMirrorPaste"), sketchCopied);
        SetActionEnabled(FindAction("action_EditSymmetricPaste"), false);
        return;
    }
    // The copy commands fill the editor's copy buffer.
    const bool anyCopied = !editor->IsPasteBufferEmpty() || !editor->m_PatternClipboard.empty() ||
                           !editor->m_InternalShapeClipboard.empty() || !editor->m_GraphicClipboard.empty();
    // Plain and mirrored paste accept whatever was copied, so one filled buffer of the four is
    // enough for both.
    SetActionEnabled(ui.action_EditPaste, anyCopied);
    SetActionEnabled(FindAction("action_EditMirrorPaste"), anyCopied);
    // A symmetric paste needs copied patterns without twins that all still exist, and no edit since the
    // copy that re-meshed or rebuilt the garment.
    const bool symmetric = !editor->m_PastePatterns.empty() && !editor->CopyBufferHasSymmetricSource() &&
                           !editor->HasGeometryChangeSinceCopy() && editor->CopySourcesPresent();
    // This is decided apart from the plain paste: with a graphic alone in the clipboards, paste
    // and mirror paste are offered while the symmetric paste stays off, because m_PastePatterns is
    // empty.
    SetActionEnabled(FindAction("action_EditSymmetricPaste"), symmetric);
}

// Makes the tool-bar menu agree with the bars in two steps: first the marks, from what the bars
// show, then the visibility of the entries, from the play mode.
void VeliraRuzivodi::OnUpdateToolBarMenu()
{
    const QList<VLToolBar*> bars = FindToolBars();
    // This call and its counterpart with true enclose the loop that sets the marks, and both get
    // the same list of bars. A return added between them would leave out the second call.
    ConnectToolBarVisibility(bars, false);
    // Pairs the objectName of an action with that of its tool bar. A name without an action is
    // skipped, and one without a bar clears the action's mark, so a misspelt entry shows up as a
    // toggle that stays unchecked.
    static const std::pair<const char*, const char*> toggles[] = {
        {"action_ToolBarSimulation", "Simulation ToolBar"},
        {"action_ToolBar3DPatternSelect", "Pattern Select ToolBar"},
        {"action_ToolBarBasting", "Basting ToolBar"},
        {"action_ToolBar3DCloth", "Cloth ToolBar"},
        {"action_ToolBarAvatar", "Avatar ToolBar"},
        {"action_ToolBarMeasure", "Measure ToolBar"},
        {"action_ToolBar3DPatternEdit", "3D Pattern Edit ToolBar"},
        {"action_ToolBar3DSeam", "Sewing Edit ToolBar"},
        {"action_ToolBar3DPiping", "Piping ToolBar"},
        {"action_ToolBar3DButton", "Button ToolBar"},
        {"action_ToolBar3DFabric", "Fabric Edit ToolBar"},
        {"action_ToolBarCapture", "Capture ToolBar"},
        {"action_ToolBarSketch", "Sketch ToolBar"},
        {"action_ToolBar3DPress", "Press ToolBar"},
        {"action_ToolBar3DBaseLine", "3D BaseLine ToolBar"},
        {"action_ToolBarAvatarTape", "Avatar Tape ToolBar"},
        {"action_ToolBar2DPatternEdit", "Pattern Edit ToolBar"},
        {"action_ToolBar2DSeam", "Sewing ToolBar"},
        {"actionUV_Toolbar", "UV ToolBar"},
        {"action_ToolBar2D_SeamTaping", "Seam Tape ToolBar"},
        {"action_ToolBar2DFabric", "Fabric ToolBar"},
        {"action_Toolbar2D_SubLayer", "Sublayer ToolBar"},
        {"action_ToolBar2DStitch", "Stitch ToolBar"},
    };
    // A bar counts as shown when it shows with its window: a hidden 2D or 3D window leaves the marks
    // of its bars, which would otherwise hide the bars for good through their show actions.
    for (const auto& [actionName, barName] : toggles) {
        // Null when no bar of that name exists; the test in the next line turns that into an
        // unchecked entry.
        const auto* bar = FindToolBar(barName);
        SetActionChecked(FindAction(actionName), bar != nullptr && bar->isVisibleTo(bar->parentWidget()));
    }
    // Has to stay behind the loop, once all marks agree with their bars.
    ConnectToolBarVisibility(bars, true);
    // Outside simulation mode no toggle of the simulation tool bars is offered; the sketch tool bar's
    // only in sketch mode.
    const bool simulation = GetPlayMode() == PlayModeSimulation;
    // This list is kept apart from the table above, so a new simulation bar needs an entry in
    // both. It also holds action_ToolBarSync, whose check mark is not set in this method.
    for (const char* name : {"action_ToolBarSimulation", "action_ToolBar3DPatternSelect", "action_ToolBarBasting",
                             "action_ToolBar3DCloth",    "action_ToolBarAvatar",          "action_ToolBarMeasure",
                             "action_ToolBar3DFabric",   "action_ToolBar3DPress",         "action_ToolBar3DPiping",
                             "action_ToolBar3DButton",   "action_ToolBar3DBaseLine",      "action_ToolBarAvatarTape",
                             "action_ToolBarSync",       "action_ToolBar2DPatternEdit",   "action_Toolbar2D_SubLayer",
                             "actionUV_Toolbar",         "action_ToolBar2DSeam",          "action_ToolBar2D_SeamTaping",
                             "action_ToolBar2DStitch",   "action_ToolBar2DFabric"})
        SetActionVisible(FindAction(name), simulation);
    // Sketch and simulation are different play modes, so this toggle does not appear together with
    // the ones above.
    SetActionVisible(FindAction("action_ToolBarSketch"), GetPlayMode() == PlayModeSketch);
}

// ---- What the engine asks ----------------------------------------------------------------------------------

void VeliraRuzivodi::CheckEditModeAction(std::int32_t editMode)
{
    // Checks the action of five edit modes and leaves everything as it is for the rest. No mark is
    // cleared here. The same numbers and names stand in the modeChecks table of
    // UpdateMenusAndToolBars, so a change in one place belongs in the other.
    switch (editMode) {
    case 9:
        SetActionChecked(FindAction("action_PatternEdit"), true);
        break;
    case 11:
        SetActionChecked(FindAction("action_SeamModify"), true);
        break;
    case 13:
        SetActionChecked(FindAction("action_EditTexture"), true);
        break;
    case 16:
        SetActionChecked(FindAction("action_Edit_Curve_Point"), true);
        break;
    case 21:
        SetActionChecked(FindAction("action_TransformShape"), true);
        break;
    default:
        break;
    }
}

// Enables or disables the 2D tools according to the two locks. The callers pass textureMode as
// true in edit mode 13, where the locks take nothing away. With onlyShowActions the method handles
// the three show entries and leaves the tools alone, as UpdateSimulationActions asks for.
void VeliraRuzivodi::UpdateLockedTools(bool textureMode, bool lockedPattern, bool lockedInternal, bool onlyShowActions)
{
    const PatternEditor* editor = Library::GetPatternEditor();
    // The value -1 for a missing editor lies outside all the mode ranges tested at the end, so the
    // three show entries are then enabled unless both locks apply.
    const int editMode = editor != nullptr ? editor->editMode : -1;
    static const char* const showActions[] = {"actionShow_UVGuide", "action_Show2DSeamLine", "actionShow_Stitch_Lines"};
    static const char* const lockedTools[] = {"action_PatternEdit",
                                              "action_TransformShape",
                                              "action_ChangeToCurve",
                                              "action_Edit_Curve_Point",
                                              "action_PointAdd",
                                              "action_Edit_Round_Corner",
                                              "action_PatternCreate",
                                              "action_CreateRectanglePattern",
                                              "actionCreate_Circle_Pattern",
                                              "action_CreateInnerPolygon",
                                              "action_CreateInnerRectangle",
                                              "actionCreate_Inner_Circle",
                                              "action_CreateDart",
                                              "action_Trace_Shape",
                                              "actionEdit_UV",
                                              "action_SeamModify",
                                              "actionSegment_Sewing",
                                              "actionFree_Sewing",
                                              "action1_to_N_Segment_Sewing",
                                              "action1_to_N_Free_Sewing",
                                              "actionCheck_Sewing_Length",
                                              "actionEdit_Stitch",
                                              "actionFree_Stitching",
                                              "actionSegment_Stitching",
                                              "actionSeamLine_Stitching"};
    // With patterns and internal shapes both locked there is nothing left for these tools to edit,
    // so all of them go off. The return is needed, because the code below would enable them again.
    if (!textureMode && lockedPattern && lockedInternal) {
        for (const char* name : showActions)
            SetActionEnabled(FindAction(name), false);
        if (!onlyShowActions)
            for (const char* name : lockedTools)
                SetActionEnabled(FindAction(name), false);
        return;
    }
    // First every tool is enabled, then the loops below take back what a single lock forbids. This
    // order lets tools recover after an unlock; the creating tools are in lockedTools as well, so
    // their own loops must run second.
    if (!onlyShowActions) {
        for (const char* name : lockedTools)
            SetActionEnabled(FindAction(name), true);
        // A pattern lock alone stops the creation of new patterns but leaves the internal shapes
        // free: with lockedPattern true and lockedInternal false, action_PatternCreate is disabled
        // and action_CreateDart stays enabled.
        for (const char* name :
             {"action_PatternCreate", "action_CreateRectanglePattern", "actionCreate_Circle_Pattern"})
            SetActionEnabled(FindAction(name), textureMode || !lockedPattern);
        // This is the counterpart for the internal-shape lock: with that lock alone patterns can
        // still be created, but no polygon, rectangle, circle or dart inside them.
        for (const char* name : {"action_CreateInnerPolygon", "action_CreateInnerRectangle",
                                 "actionCreate_Inner_Circle", "action_CreateDart"})
            SetActionEnabled(FindAction(name), textureMode || !lockedInternal);
    }
    // The sewing modes 5 to 8 and seam editing, mode 11, work on the seam lines, so the switch for
    // showing them is not offered meanwhile. Mode 9, for instance, leaves it enabled.
    SetActionEnabled(FindAction("action_Show2DSeamLine"), !((editMode >= 5 && editMode <= 8) || editMode == 11));
    // The same holds for the stitch lines in modes 29 to 33, both ends included.
    SetActionEnabled(FindAction("actionShow_Stitch_Lines"), !(editMode >= 29 && editMode <= 33));
    // Mode 48 is that of actionEdit_UV, which works with the guide this entry would switch.
    SetActionEnabled(FindAction("actionShow_UVGuide"), editMode != 48);
}

// Both marks are cleared without an editor. The method stands alone because OnUpdateMenu and
// UpdateMenusAndToolBars both need it.
void VeliraRuzivodi::CheckLockEntries()
{
    const PatternEditor* editor = Library::GetPatternEditor();
    SetActionChecked(ui.action_PatternLock, editor != nullptr && editor->HasLockedPattern());
    SetActionChecked(ui.action_InnerShapeLock, editor != nullptr && editor->HasLockedInternalShape());
}

// Sets the avatar marks that do not depend on a current avatar root. The X-ray mark follows the
// joint marker of the avatar node and is cleared when there is no node.
void VeliraRuzivodi::CheckAvatarDisplay()
{
    const Avatar& avatar = Library::GetAvatar();
    const Transformer3D* avatarNode = avatar.GetAvatarNode();
    SetActionChecked(FindAction("actionX_Ray"), avatarNode != nullptr && avatarNode->jointMarker);
    // The avatar's surface checks one action of its group.
    SetActionChecked(FindAction(avatar.displayMode == 1   ? "action_AvatarFill"
                                : avatar.displayMode == 2 ? "action_AvatarOnlyFill"
                                                          : "action_AvatarWireFrame"),
                     true);
}

// Follows the tool in use on the tool bars: first the marks of the 3D tools, then those of the
// bars that are on screen, then the 2D edit modes and locks, and last the animation controls.
void VeliraRuzivodi::UpdateMenusAndToolBars()
{
    // Until the project is set up nothing is read, because the time line, garment and editor
    // states asked for below belong to a project.
    if (!projectInitialized)
        return;
    const ClothController* cloth = Library::GetClothController();
    const AnimationController& timeLine = Library::GetMainTimeLine();
    const int tool = Current3DTool();
    CheckSketchTools();
    // The mark means that the simulation is running, as the garment reports it; without a garment
    // it is cleared.
    SetActionChecked(ui.action_SimStop, cloth != nullptr && cloth->IsActive());
    const bool hasMotion = timeLine.HasJointMotion();
    // Motion playback needs a joint motion on the time line. The check mark asks for both
    // conditions, so a running time line without a motion does not mark a disabled button.
    SetActionEnabled(ui.action_MotionStart, hasMotion);
    SetActionChecked(ui.action_MotionStart, hasMotion && timeLine.IsActive());
    SetActionChecked(ui.actionMove_Pattern, tool == 0);
    // Each tool id occurs once, so at most one of these actions is checked. The loop also clears
    // the others: under tool 17 actionPress gets the mark and the remaining thirteen lose theirs.
    static const std::pair<int, const char*> toolChecks[] = {
        {36, "actionFold_Pattern"},        {17, "actionPress"},
        {22, "actionEdit_Basting"},        {20, "actionTack"},
        {21, "actionTack_on_Avatar"},      {32, "actionAdd_Line_Pin"},
        {33, "actionDraw_Cut_Line"},       {34, "actionEdit_Cut_Line"},
        {7, "actionEdit_Pattern_in_3D"},   {11, "actionEdit_Seam_Lines_in_3D"},
        {9, "actionSegment_Sewing_in_3D"}, {10, "actionFree_Sewing_in_3D"},
        {6, "actionEdit_Texture_3D"},      {12, "actionCreate_Print_Overlay_3D"}};
    for (const auto& [id, name] : toolChecks)
        SetActionChecked(FindAction(name), tool == id);
    // These four actions are members of the window and are set by pointer, next to the lookups by
    // name above. If a mark is already right, SetActionChecked does nothing.
    for (const auto& [action, id] : {std::pair{actionEdit_Pattern_in_3D, 7}, std::pair{actionEdit_Seam_Lines_in_3D, 11},
                                     std::pair{actionSegment_Sewing_in_3D, 9}, std::pair{actionFree_Sewing_in_3D, 10}})
        SetActionChecked(action, tool == id);

    // Asks whether a bar is really on screen, which also needs its window to be visible.
    // OnUpdateToolBarMenu uses isVisibleTo for the opposite reason. The marks of a bar that is not
    // on screen are left as they are until an update finds it visible.
    const auto barShown = [this](const char* name) {
        const auto* bar = FindToolBar(name);
        return bar != nullptr && bar->isVisible();
    };
    if (barShown("Pattern Select ToolBar")) {
        SetActionChecked(ui.actionBox_Selecting_Tool, tool == 13);
        SetActionChecked(ui.actionLasso_Selecting_Tool, tool == 14);
        // The drop-down face and the point tool are cleared here but not checked, since tool 13 or
        // 14 alone does not say that they need a change.
        if (tool != 13 && tool != 14)
            for (const char* name : {"actionMultiple_Selection", "actionPoint_Selecting_Tool"})
                SetActionChecked(FindAction(name), false);
        SetActionChecked(ui.actionBox_Pinning_Tool, tool == 15);
        SetActionChecked(ui.actionLasso_Pinning_Tool, tool == 16);
        if (tool != 15 && tool != 16)
            SetActionChecked(FindAction("actionMultiple_Pinning"), false);
        // The drop-down follows the tool, so that its face shows box or lasso after a change made
        // elsewhere, by a shortcut for example. Under any other tool it keeps its last choice.
        if (tool == 13 || tool == 14)
            OnChangeMultipleSelection(tool == 13 ? ui.actionBox_Selecting_Tool : ui.actionLasso_Selecting_Tool);
        // Pinning has a drop-down of its own with the same rule: 15 stands for the box and 16 for
        // the lasso.
        if (tool == 15 || tool == 16)
            OnChangeMultiplePinning(tool == 15 ? ui.actionBox_Pinning_Tool : ui.actionLasso_Pinning_Tool);
    }
    if (barShown("Piping ToolBar")) {
        SetActionChecked(FindAction("action_EditPiping_3D"), tool == 19);
        SetActionChecked(FindAction("actionCreate_Piping_3D"), tool == 18);
    }
    if (barShown("Button ToolBar")) {
        SetActionChecked(FindAction("actionEdit_Button_Button_Hole"), tool == 26);
        SetActionChecked(FindAction("actionCreate_Button"), tool == 23);
        SetActionChecked(FindAction("actionCreate_ButtonHole"), tool == 24);
        SetActionChecked(FindAction("actionButton_Lock"), tool == 25);
    }
    if (barShown("3D BaseLine ToolBar")) {
        SetActionChecked(FindAction("actionEdit_Chalk_Shape"), tool == 37);
        SetActionChecked(FindAction("actionCreate_Chalk_Shape"), tool == 27);
    }
    if (barShown("Measure ToolBar")) {
        SetActionChecked(ui.actionEdit_Measure_Line, tool == 2);
        // The tool number is passed on so that the number and the marks set here come from the
        // same reading.
        UpdateMeasureTools(tool);
    }
    if (barShown("Avatar Tape ToolBar")) {
        // The circumference and linear entries follow the kind of the tape tool in use, so that Tab or
        // the other entry leaves one of the three checked.
        View3DBase* view = GetView3D();
        const auto* taping =
            view != nullptr ? dynamic_cast<const AvatarWindowAvatarTapeAction*>(view->currentTool.get()) : nullptr;
        // As with the measuring tools, -1 means that no tape tool is in use and clears both kind
        // marks.
        const int kind = taping != nullptr ? taping->tapeKind : -1;
        // Editing goes by the tool number, whereas the two creating entries below go by the kind
        // the tool reports.
        SetActionChecked(ui.action_Edit_Avatar_Tape, tool == 29);
        SetActionChecked(ui.action_Circum_Avatar_Tape, kind == AvatarWindowAvatarTapeAction::CircumferenceTape);
        SetActionChecked(ui.action_Linear_Avatar_Tape, kind == AvatarWindowAvatarTapeAction::LinearTape);
    }

    if (const PatternEditor* editor = Library::GetPatternEditor()) {
        // Maps 2D edit modes to their actions, each number once, so one mark at most survives the
        // loop. A mode that is not listed, such as 29, clears them all.
        static const std::pair<int, const char*> modeChecks[] = {{9, "action_PatternEdit"},
                                                                 {21, "action_TransformShape"},
                                                                 {16, "action_Edit_Curve_Point"},
                                                                 {0, "action_PatternCreate"},
                                                                 {1, "action_CreateRectanglePattern"},
                                                                 {17, "actionCreate_Circle_Pattern"},
                                                                 {3, "action_CreateInnerPolygon"},
                                                                 {4, "action_CreateInnerRectangle"},
                                                                 {18, "actionCreate_Inner_Circle"},
                                                                 {2, "action_CreateDart"},
                                                                 {22, "action_Trace_Shape"},
                                                                 {10, "action_PointAdd"},
                                                                 {47, "action_Edit_Round_Corner"},
                                                                 {12, "action_ChangeToCurve"},
                                                                 {43, "action_Edit_Seam_Taping"},
                                                                 {48, "actionEdit_UV"},
                                                                 {11, "action_SeamModify"},
                                                                 {5, "actionSegment_Sewing"},
                                                                 {7, "actionFree_Sewing"},
                                                                 {6, "action1_to_N_Segment_Sewing"},
                                                                 {8, "action1_to_N_Free_Sewing"},
                                                                 {39, "action_EditGrainLine"},
                                                                 {13, "action_EditTexture"},
                                                                 {15, "action_InsertPrintTexture"},
                                                                 {34, "actionSet_Sublayer"}};
        for (const auto& [editMode, name] : modeChecks)
            SetActionChecked(FindAction(name), editor->editMode == editMode);
        // Checking the sewing length is a switch of the editor and not an edit mode, so it can be
        // marked together with one of the tools above.
        SetActionChecked(FindAction("actionCheck_Sewing_Length"), editor->m_CheckSewingLength);
        FollowEditorSize(*editor);
        // Passing false updates the editing tools as well as the show entries, so this is the call
        // that locks and unlocks the 2D tools.
        UpdateLockedTools(editor->editMode == 13, editor->HasLockedPattern(), editor->HasLockedInternalShape(), false);
        CheckLockEntries();
        if (const QtView2D* scene2D = view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr)
            SetActionChecked(ui.actionTexture_Snapshot_2D, scene2D->IsTextureSnapshotOn());
        // The sewing drop-downs show the sewing tool in use.
        if (editor->editMode == 5 || editor->editMode == 6)
            ShowOnFace(segmentSewingButton,
                       FindAction(editor->editMode == 6 ? "action1_to_N_Segment_Sewing" : "actionSegment_Sewing"));
        // Modes 7 and 8 are the two forms of free sewing and share one button. In any other mode
        // the button is left alone and keeps showing the form used last.
        if (editor->editMode == 7 || editor->editMode == 8)
            ShowOnFace(freeSewingButton,
                       FindAction(editor->editMode == 8 ? "action1_to_N_Free_Sewing" : "actionFree_Sewing"));
    }
    // Playback here asks just whether the time line runs, unlike action_MotionStart above, which
    // also wants a joint motion.
    SetActionChecked(actionAnimation_Play, timeLine.IsActive());
    SetActionChecked(action_RecordAnimation, timeLine.recording);
    SetActionChecked(actionRepeat, timeLine.loop);
    // While fabrics are being laid out in the placement mode, resetting a fabric or assigning a
    // new one is not offered; every other play mode enables both.
    const bool fabricCommands = GetPlayMode() != PlayModePlacementOnFabric;
    SetActionEnabled(FindAction("actionReset_Fabric"), fabricCommands);
    SetActionEnabled(FindAction("actionAssign_To_New_Fabric"), fabricCommands);
}

// Updates the display marks that belong to a running 3D view. It runs apart from OnUpdateMenu and
// covers several of the same actions, so a changed rule for one of them has to be made in both
// methods.
void VeliraRuzivodi::UpdateSimulationActions()
{
    // Without a 3D view the whole method is skipped, including the avatar and 2D entries at its
    // end.
    View3DBase* view = GetView3D();
    if (view == nullptr)
        return;
    if (const auto* piping = dynamic_cast<const PipingToolSwitch*>(view->currentTool.get()))
        SetActionChecked(FindAction("action_ShowAllPiping"), piping->showPipings);
    if (const ClothController* cloth = Library::GetClothController()) {
        // A tool may draw the garment in a surface of its own: the style's check, and with it the head
        // of the 3D window's style icons, follows.
        const int displayMode = cloth->displayMode == 10 ? cloth->secondDisplayMode : cloth->displayMode;
        // Without an action for the mode the last mark stays, where OnUpdateMenu would mark
        // actionFit_Map instead.
        if (const char* shown = ClothDisplayModeAction(displayMode))
            SetActionChecked(FindAction(shown), true);
        // The garment's node may be missing although the controller exists; the garment then
        // counts as not displayed.
        SetActionChecked(FindAction("action_ShowCloth"), cloth->clothNode != nullptr && cloth->clothNode->displayed);
        SetActionChecked(FindAction("action_ShowContactPoint"),
                         cloth->IsShown(ClothControllerDisplayState::ContactPointsShown));
        SetActionChecked(FindAction("action_ShowClothSeamLine"),
                         cloth->IsShown(ClothControllerDisplayState::SeamLinesShown));
        SetActionChecked(FindAction("actionShow_Internal_Lines"),
                         cloth->IsShown(ClothControllerDisplayState::InternalLinesShown));
        SetActionChecked(FindAction("actionShow_Seam_Spring"),
                         cloth->IsShown(ClothControllerDisplayState::SeamSpringsShown));
        SetActionChecked(FindAction("actionShow_Bond_Skive"),
                         cloth->IsShown(ClothControllerDisplayState::InternalPolygonsShown));
        // Tests that the bar exists, not that it is visible: the mark is kept right while the bar
        // is hidden.
        if (FindToolBar("3D BaseLine ToolBar") != nullptr)
            SetActionChecked(FindAction("action_Show_BasePolyLine"),
                             cloth->IsShown(ClothControllerDisplayState::ChalkShown));
    }
    const std::vector<Arrangement*>& points = Library::CurrentArrangements();
    // The switch alone is not enough: without any arrangement points the entry stays unchecked,
    // because nothing is shown.
    SetActionChecked(action_ShowArrangement, !points.empty() && Library::AreArrangementsShown());
    SetActionChecked(FindAction("action_ShowPan"), !Library::CurrentPans().empty() && Library::ArePansShown());
    Avatar& avatar = Library::GetAvatar();
    // Without a current avatar these marks keep their last state. OnUpdateMenu sets the X-ray mark
    // without this condition, through CheckAvatarDisplay.
    if (const AvatarRoot* root = avatar.GetCurrentAvatarRoot()) {
        // Despite its name the action is checked while the avatar is shown, not while it is
        // hidden.
        SetActionChecked(FindAction("action_AvatarHide"), root->IsShown());
        SetActionChecked(FindAction("actionX_Ray"),
                         avatar.GetAvatarNode() != nullptr && avatar.GetAvatarNode()->jointMarker);
        SetActionChecked(FindAction("actionShow_Measure"), avatar.measuresShown);
        SetActionChecked(FindAction("action_Show_Avatar_Tape"), avatar.avatarTapesShown);
    }
    if (const PatternEditor* editor = Library::GetPatternEditor()) {
        // The button tools switch the buttons on by themselves.
        SetActionChecked(ui.action_ShowButton, editor->buttonsShown);
        SetActionChecked(FindAction("actionShow_UVGuide"), editor->showUVGuide);
        SetActionChecked(FindAction("action_Show2DSeamLine"), editor->m_Show2DSeamLine);
        SetActionChecked(FindAction("actionShow_Stitch_Lines"), editor->m_ShowStitchLines);
        // The grain line is marked when bit 8 (mask 256) is set or while mode 39, that of
        // action_EditGrainLine, is on. In that mode the entry is checked even if the switch is
        // off.
        SetActionChecked(FindAction("actionShow_GrainLine"),
                         (editor->m_DisplayFlags & (1u << 8)) != 0 || editor->editMode == 39);
        // The pattern texture is bit 0 of the same word, hence the mask 1 without a shift.
        SetActionChecked(FindAction("action_ShowPatternTexture"), (editor->m_DisplayFlags & 1u) != 0);
        // Passing true keeps this update to the three show entries; whether the editing tools are
        // enabled is left to UpdateMenusAndToolBars.
        UpdateLockedTools(editor->editMode == 13, editor->HasLockedPattern(), editor->HasLockedInternalShape(), true);
    }
}
