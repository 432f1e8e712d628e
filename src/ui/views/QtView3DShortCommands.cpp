// The 3D window's short commands: tool switches, the cloth's display, camera and light presets,
// the avatar's display, property pages and pins.
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/render/RenderOptions.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/tools/AvatarWindowMeasureAction.h"
#include "engine/undo/UnRePatternState.h"
#include "engine/view/ViewRedraw.h"
#include "ui/views/QtView3D.h"
#include "ui/views/ViewHost.h"

#include <QtGui/QAction>

using namespace Velira;

namespace {

// Handed to the camera presets that take a distance; the top and bottom views take none.
constexpr float kPresetDistance = 3000.f;

} // namespace

// Null without a main window, so callers test the result before they use it.
QAction* QtView3D::HostActionNamed(const char* name) const
{
    return mainWindow != nullptr ? mainWindow->HostAction(name) : nullptr;
}

// A missing window or action counts as off, so the switches that copy this value turn their
// display off in that case.
bool QtView3D::IsHostActionOn(const char* name) const
{
    const QAction* action = HostActionNamed(name);
    return action != nullptr && action->isChecked();
}

// For tools that work on the cloth: without one the request is dropped and the current tool stays.
// Commands that call SetTool directly have no such condition.
void QtView3D::SetToolWithCloth(int id)
{
    if (Library::GetClothController() != nullptr)
        SetTool(id);
}

// ---- Tools --------------------------------------------------------------------------------------

void QtView3D::OnMovePattern()
{
    SetTool(0);
}

void QtView3D::OnPress()
{
    SetTool(17);
}

void QtView3D::OnEditBasting()
{
    SetTool(22);
}

void QtView3D::OnTack()
{
    SetTool(20);
}

void QtView3D::OnTackOnAvatar()
{
    SetTool(21);
}

// Starts the same tool as OnBoxSelection; the two commands do not differ here.
void QtView3D::OnMultipleSelection()
{
    SetToolWithCloth(13);
}

void QtView3D::OnBoxSelection()
{
    SetToolWithCloth(13);
}

void QtView3D::OnLassoSelection()
{
    SetToolWithCloth(14);
}

// Shares its tool with OnBoxPinning, just as multiple selection shares one with box selection.
void QtView3D::OnMultiplePinning()
{
    SetToolWithCloth(15);
}

void QtView3D::OnBoxPinning()
{
    SetToolWithCloth(15);
}

void QtView3D::OnLassoPinning()
{
    SetToolWithCloth(16);
}

void QtView3D::OnEditPiping()
{
    SetToolWithCloth(19);
}

void QtView3D::OnCreatePiping()
{
    SetToolWithCloth(18);
}

void QtView3D::OnEditButton()
{
    SetToolWithCloth(26);
}

void QtView3D::OnCreateButton()
{
    SetToolWithCloth(23);
}

void QtView3D::OnCreateButtonHole()
{
    SetToolWithCloth(24);
}

void QtView3D::OnButtonLock()
{
    SetToolWithCloth(25);
}

// Follows a checkable action, so the tool starts only when the action is enabled and has just been
// checked. Unchecking it leaves the current tool in place.
void QtView3D::OnEditTexture3D()
{
    const QAction* action = HostActionNamed("actionEdit_Texture_3D");
    if (action != nullptr && action->isEnabled() && action->isChecked())
        SetTool(6);
}

void QtView3D::OnFold3DPattern()
{
    SetTool(36);
}

void QtView3D::OnCreateChalkShape()
{
    SetTool(27);
}

void QtView3D::OnEditChalkShape()
{
    SetTool(37);
}

// ---- The cloth's display ------------------------------------------------------------------------

void QtView3D::HandClothDisplayMode(int mode)
{
    // The mode goes through the current tool, so without a tool the command has no effect. No
    // redraw is asked for here, unlike in the other display commands.
    if (currentTool != nullptr)
        currentTool->SetClothDisplayMode(mode);
}

void QtView3D::OnClothThick()
{
    HandClothDisplayMode(0);
}

void QtView3D::OnClothTexture()
{
    HandClothDisplayMode(1);
}

void QtView3D::OnClothFill()
{
    HandClothDisplayMode(2);
}

void QtView3D::OnClothTransparent()
{
    HandClothDisplayMode(3);
}

void QtView3D::OnClothWireframe()
{
    HandClothDisplayMode(4);
}

void QtView3D::OnClothPressure()
{
    HandClothDisplayMode(6);
}

void QtView3D::OnStrainMap()
{
    HandClothDisplayMode(7);
}

void QtView3D::OnFitMap()
{
    HandClothDisplayMode(8);
}

// Copies the check mark instead of flipping the member, so the two cannot drift apart when the
// command runs twice.
void QtView3D::OnShowWindowSize()
{
    showWindowSize = IsHostActionOn("actionShow_3D_Cloth_Window_Size");
    Redraw(false);
}

// ---- Cameras and lights -------------------------------------------------------------------------

void QtView3D::ApplyCameraPreset(void (Camera::*preset)(float))
{
    // The preset arrives as a pointer to a Camera method and is called on the current camera, so
    // the view commands differ just in the method they pass. Without a camera only the redraw
    // remains.
    if (Camera* camera = GetCurrentCamera())
        (camera->*preset)(kPresetDistance);
    Redraw(false);
}

void QtView3D::OnCamFront()
{
    ApplyCameraPreset(&Camera::SetFrontView);
}

void QtView3D::OnCamBack()
{
    ApplyCameraPreset(&Camera::SetBackView);
}

void QtView3D::OnCamLeft()
{
    ApplyCameraPreset(&Camera::SetLeftView);
}

void QtView3D::OnCamRight()
{
    ApplyCameraPreset(&Camera::SetRightView);
}

void QtView3D::OnCamFrontRight()
{
    ApplyCameraPreset(&Camera::SetFrontRightView);
}

// Cannot go through ApplyCameraPreset, because SetTopView takes no distance and does not fit its
// parameter type. The same holds for the bottom view.
void QtView3D::OnCamTop()
{
    if (Camera* camera = GetCurrentCamera())
        camera->SetTopView();
    Redraw(false);
}

void QtView3D::OnCamBottom()
{
    if (Camera* camera = GetCurrentCamera())
        camera->SetBottomView();
    Redraw(false);
}

void QtView3D::ApplyLightPreset(int preset)
{
    // The lights are made first, so both the redraw and the object browser's refresh meet the new
    // set.
    CreateLights(preset);
    Redraw(false);
    if (MainFrameBase* frame = Library::GetMainFrame())
        frame->RefreshObjectBrowser();
}

void QtView3D::OnLightPreset0()
{
    ApplyLightPreset(0);
}

void QtView3D::OnLightPreset1()
{
    ApplyLightPreset(1);
}

void QtView3D::OnLightPreset2()
{
    ApplyLightPreset(2);
}

void QtView3D::OnLightPreset3()
{
    ApplyLightPreset(3);
}

// ---- The avatar's display -----------------------------------------------------------------------

void QtView3D::ApplyAvatarDisplayMode(const char* action, int mode)
{
    // Only checking the action sets a mode. When it is unchecked, the command returns and the
    // avatar keeps the mode it has.
    if (!IsHostActionOn(action))
        return;
    Avatar::Instance().SetDisplayMode(mode);
    Redraw(false);
}

void QtView3D::OnAvatarFill()
{
    ApplyAvatarDisplayMode("action_AvatarFill", 1);
}

void QtView3D::OnAvatarOnlyFill()
{
    ApplyAvatarDisplayMode("action_AvatarOnlyFill", 2);
}

void QtView3D::OnAvatarWireframe()
{
    ApplyAvatarDisplayMode("action_AvatarWireFrame", 4);
}

// Independent of the display modes, and unlike them it follows the action both ways: checked shows
// the skeleton, unchecked hides it.
void QtView3D::OnAvatarXRay()
{
    Avatar::Instance().SetSkeletonVisible(IsHostActionOn("actionX_Ray"));
    Redraw(false);
}

// ---- Measures and avatar tapes --------------------------------------------------------------------

void QtView3D::StartMeasureTool(int id, bool onSurface)
{
    // The preparation comes before the switch, while the previous tool is still the current one.
    // OnMeasureEdit keeps the same order.
    PrepareMeasureTool();
    SetTool(id);
    // Asks for the tool only after SetTool, since the current tool may have been replaced. If it
    // is not a measuring tool, the surface setting is skipped.
    if (auto* measuring = dynamic_cast<AvatarWindowMeasureAction*>(currentTool.get()))
        measuring->SetOnSurface(onSurface);
}

// Does not use StartMeasureTool, as editing has no choice between straight and surface measuring
// to pass on.
void QtView3D::OnMeasureEdit()
{
    PrepareMeasureTool();
    SetTool(2);
    Redraw(false);
}

// Does the same as OnCreateTapeMeasure. The surface command uses the same tool too and differs
// only in the flag.
void QtView3D::OnCreateBasicTapeMeasure()
{
    StartMeasureTool(3, false);
}

void QtView3D::OnCreateTapeMeasure()
{
    StartMeasureTool(3, false);
}

void QtView3D::OnCreateSurfaceTapeMeasure()
{
    StartMeasureTool(3, true);
}

void QtView3D::OnCreateBasicCircumMeasure()
{
    // Circumference has the same three commands as the tape, on tool 4: basic and plain without
    // the surface, the third along it.
    StartMeasureTool(4, false);
}

void QtView3D::OnCreateCircumMeasure()
{
    StartMeasureTool(4, false);
}

void QtView3D::OnCreateSurfaceCircumMeasure()
{
    StartMeasureTool(4, true);
}

void QtView3D::OnCreateHeightMeasure()
{
    StartMeasureTool(5, false);
}

void QtView3D::OnEditAvatarTape()
{
    SetTool(29);
}

void QtView3D::OnCircumAvatarTape()
{
    SetTool(30);
}

void QtView3D::OnLinearAvatarTape()
{
    SetTool(31);
}

// Only the shared avatar's flag changes, so the redraw is what makes it visible. The measures
// themselves are kept, and OnHideMeasure can be undone by this command.
void QtView3D::OnShowMeasure()
{
    Avatar::Instance().measuresShown = true;
    Redraw(false);
}

void QtView3D::OnHideMeasure()
{
    Avatar::Instance().measuresShown = false;
    Redraw(false);
}

void QtView3D::OnDeleteAvatarTape()
{
    Avatar::Instance().DeleteSelectedAvatarTapes();
    Redraw(false);
}

void QtView3D::OnUpdateAvatarTape()
{
    Avatar::Instance().UpdateAvatarTapes();
    Redraw(false);
}

// ---- Property pages -----------------------------------------------------------------------------

void QtView3D::ShowOnlySelected(Element* element)
{
    // Clears the whole selection first, so the property page's element ends up as the only one
    // selected.
    Library::DeselectAll();
    if (element != nullptr)
        element->Select();
    // Runs for a null element too: the selection is then empty and the frame is asked for a page
    // with null, which happens if there is no current avatar root.
    if (MainFrameBase* frame = Library::GetMainFrame())
        frame->ShowPropertyPageFor(element);
}

// The settings come as a reference, so there is always an element to show, with or without cloth.
void QtView3D::OnSimulationProperty()
{
    ShowOnlySelected(&Library::GetSimulationSettings());
}

void QtView3D::OnAvatarProperty()
{
    ShowOnlySelected(Avatar::Instance().GetCurrentAvatarRoot());
}

void QtView3D::OnSetCamProperty()
{
    // Without a camera neither the selection nor the property page changes, unlike the avatar
    // command, which passes a null on.
    if (Camera* camera = Library::GetCurrentCamera())
        ShowOnlySelected(camera);
}

// ---- Pins ---------------------------------------------------------------------------------------

void QtView3D::RedrawBothAfterPins()
{
    // For pin changes that must show in the 2D window as well. The 3D view is redrawn in any case,
    // the 2D one only if there is a frame and it has such a view.
    Redraw(false);
    if (MainFrameBase* frame = Library::GetMainFrame())
        if (View2DBase* view2D = frame->GetView2D())
            view2D->Redraw();
}

void QtView3D::OnCreatePin()
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    ClothController::VertexSet vertices;
    // The selected vertices are copied into a set of their own before the picked ones are cleared,
    // and the pins are made from that copy. Clearing first could leave nothing to pin.
    cloth->GetSelectedVertices(vertices);
    cloth->ClearPickedVertices();
    cloth->CreatePinsAtVertices(vertices);
    RedrawBothAfterPins();
}

void QtView3D::OnAttachAllPinsToAvatar()
{
    if (ClothController* cloth = Library::GetClothController()) {
        // Attaching has to come before the gizmo is updated, as the gizmo follows the vertices to
        // where they are now.
        cloth->AttachAllPinsToAvatar();
        // The pins' vertices went onto the body: the gizmo goes with them.
        FollowSelectionIn3D(Services::Get<MainFrameBase>());
        Redraw(false);
    }
}

void QtView3D::OnDetachAllPinsFromAvatar()
{
    if (ClothController* cloth = Library::GetClothController()) {
        // The gizmo is not moved here, in contrast to attaching.
        cloth->DetachAllPinsFromAvatar();
        Redraw(false);
    }
}

void QtView3D::OnAttachToAvatar()
{
    if (ClothController* cloth = Library::GetClothController()) {
        cloth->AttachSelectedPinsToAvatar();
        // The pins' vertices went onto the body: the gizmo goes with them.
        FollowSelectionIn3D(Services::Get<MainFrameBase>());
        Redraw(false);
    }
}

void QtView3D::OnDetachFromAvatar()
{
    if (ClothController* cloth = Library::GetClothController()) {
        cloth->DetachSelectedPinsFromAvatar();
        Redraw(false);
    }
}

void QtView3D::OnRemoveAllPins()
{
    if (ClothController* cloth = Library::GetClothController()) {
        // False removes the pins of the whole cloth; the command for selected patterns passes
        // true.
        cloth->RemoveAllPins(false);
        // The gizmo may have stood at a pin that is now gone, so it is hidden whether or not a pin
        // was removed.
        if (currentTool != nullptr)
            currentTool->ShowGizmo(false);
        RedrawBothAfterPins();
    }
}

void QtView3D::OnRemoveAllPinsOnSelectedPatterns()
{
    if (ClothController* cloth = Library::GetClothController()) {
        cloth->RemoveAllPins(true);
        if (currentTool != nullptr)
            currentTool->ShowGizmo(false);
        Redraw(false);
    }
}

// ---- Display switches ---------------------------------------------------------------------------

void QtView3D::CopySwitch(const char* action, std::size_t which)
{
    // Without cloth there is nowhere to keep the flag: the check mark in the menu changes, but the
    // value is not stored for a cloth that comes later.
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    // The index picks the flag, so which must be one of the ClothControllerDisplayState values; it
    // is not checked here. The value is copied from the action, not toggled: checked gives 1,
    // unchecked or missing gives 0.
    cloth->displayFlags[which] = IsHostActionOn(action) ? 1 : 0;
    Redraw(false);
}

void QtView3D::OnClothSeamline()
{
    CopySwitch("action_ShowClothSeamLine", ClothControllerDisplayState::SeamLinesShown);
}

void QtView3D::OnShowContactPoint()
{
    CopySwitch("action_ShowContactPoint", ClothControllerDisplayState::ContactPointsShown);
}

void QtView3D::OnShowInternalLine()
{
    CopySwitch("actionShow_Internal_Lines", ClothControllerDisplayState::InternalLinesShown);
}

// The action is named after bond and skive, while the flag it drives is the one for internal
// polygons.
void QtView3D::OnShowInternalPolygon()
{
    CopySwitch("actionShow_Bond_Skive", ClothControllerDisplayState::InternalPolygonsShown);
}

void QtView3D::OnShowSeamlineSpring()
{
    CopySwitch("actionShow_Seam_Spring", ClothControllerDisplayState::SeamSpringsShown);
}

void QtView3D::OnClothFixedpoint()
{
    CopySwitch("action_ShowClothFixedPoint", ClothControllerDisplayState::PinsShown);
}

void QtView3D::OnShowMemo()
{
    CopySwitch("action_3D_Show_Memo", ClothControllerDisplayState::MemoShown);
}

void QtView3D::OnShowPatternName()
{
    CopySwitch("action_3D_Show_Pattern_Name", ClothControllerDisplayState::PatternNamesShown);
}

void QtView3D::OnShowShadow()
{
    // The graphic options hold the switch: the frame and the menu's check mark both follow it.
    GraphicOptions::Get().viewShadow = IsHostActionOn("action_ShowShadow");
    // Taken from the option just stored and not from the action again, so the renderer and the
    // options hold one value. The order of the two assignments therefore matters.
    RenderOptions::Get().shadows = GraphicOptions::Get().viewShadow;
    Redraw(false);
}

// Stores nothing itself; it only asks for a new frame, and only with cloth present.
void QtView3D::OnShowLineLength()
{
    if (Library::GetClothController() != nullptr)
        Redraw(false);
}

// ---- Pipings ------------------------------------------------------------------------------------

void QtView3D::OnHideAllPiping()
{
    // Despite the name this works both ways: with the action checked the pipings are shown,
    // unchecked they are hidden.
    SetAllPipingVisible(IsHostActionOn("action_ShowAllPiping"));
}

void QtView3D::OnShowOrHideSelectedPiping()
{
    ToggleSelectedPipingVisibility();
}

void QtView3D::OnShowAll3DPipings()
{
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return;
    // Parallel lists for the undo step: shownBefore[i] belongs to pipings[i]. Null entries are
    // skipped before either list grows, so the two stay in line.
    std::vector<Piping*> pipings;
    std::vector<bool> shownBefore;
    for (Piping* piping : editor->pipings) {
        if (piping == nullptr)
            continue;
        // Every piping is a part of the step, with what it showed before.
        pipings.push_back(piping);
        // Stored as shown, the opposite of the hidden flag, and read before the next line clears
        // that flag.
        shownBefore.push_back(!piping->IsHidden());
        piping->SetHidden(false);
        // A piping without a pattern is still unhidden and stays in the step; only the pattern's
        // part below is skipped.
        if (!vlAssert(piping->pipingPattern != nullptr, __FILE__, __LINE__))
            continue;
        // The piping and its pattern keep separate flags, and the shape has its own visibility.
        // All three are set, or the piping could count as shown while its piece stays out of the
        // picture.
        piping->pipingPattern->ShownIn3D = true;
        if (piping->pipingPattern->matShape != nullptr)
            piping->pipingPattern->matShape->SetVisible(true);
    }
    // One step also with no piping hidden (or none at all): Ctrl+Z then takes back this command, not
    // the edit before it.
    editor->PushBackUndoStack(std::make_unique<UnReShowHide3DPiping>(editor, pipings, shownBefore));
    Redraw(false);
}

// Removes pins by place, not by object: each selected pin is turned into a pair of pattern index
// and vertex index, and the cloth then removes the pins at those places.
void QtView3D::OnRemovePin()
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    // Must run before the pins are turned into pairs, because the pairs are built from
    // patternIndex and an outdated number would name another piece.
    cloth->RefreshPatternIndices();
    std::vector<Element*> selected;
    cloth->GetSelectedPins(selected);
    ClothController::VertexSet vertices;
    for (Element* element : selected) {
        auto* pin = dynamic_cast<Pin*>(element);
        Pattern* pattern = pin != nullptr ? pin->FindPattern() : nullptr;
        if (!vlAssert(pin != nullptr && pattern != nullptr, __FILE__, __LINE__))
            continue;
        // A pin on vertex 40 of the pattern with index 2 becomes {2, 40}. A pin whose pattern is
        // not found is passed over and the others go on.
        vertices.insert({pattern->patternIndex, pin->vertexIndex});
    }
    if (!vertices.empty())
        cloth->RemovePinsAtVertices(vertices);
    // Hiding the gizmo and redrawing both views happen even if no pin was selected.
    if (currentTool != nullptr)
        currentTool->ShowGizmo(false);
    RedrawBothAfterPins();
}
