/*
 * Chooses the 3D window's current tool and feeds it mouse and keyboard input. SetTool is the
 * centre: it swaps the tool and brings the 2D editor's mode, the display flags, the frame's tabs
 * and the library's state into line with it. Mouse events pass through a press, move and release
 * chain that shares buttonsPressed, the jitter origin and interactionMode, and a tool change or
 * display change clears the pressed buttons so that a half-finished drag cannot go on. The last
 * part changes how the cloth is displayed and keeps the tool's pick valid after a rebuild.
 */
#include "engine/view/View3DBase.h"

#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/View2DBase.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "engine/view/IView3DToolFactory.h"

#include <QtGui/QKeyEvent>

#include <cmath>

namespace Velira {

namespace View3DBaseToolsDetail {

// SetTool turns the measures on for these ids and off for all others.
bool IsMeasureTool(int id)
{
    return id >= 2 && id <= 5;
}

// Wider than the range SetTool lets change kind in place: 21 and 32 count as tape tools but are
// always created anew.
bool IsAvatarTapeTool(int id)
{
    return id == 21 || (id >= 29 && id <= 32);
}

// The 2D editor modes of the tools that edit in both windows.
int EditorModeOfTool(int id)
{
    // A result of -1 means the tool has no 2D mode of its own, as with the fasten tool 25, and
    // SetTool then leaves any tool mode the editor is still in.
    switch (id) {
    case 13:
        return 35;
    case 14:
        return 36;
    case 15:
        return 37;
    case 16:
        return 38;
    case 23:
        return 44;
    case 24:
        return 45;
    case 26:
        return 46;
    default:
        return -1;
    }
}

// The fasten tool: the button style lists offer no assigning while it runs.
constexpr int kFastenTool = 25;

// These ranges cover exactly the modes EditorModeOfTool returns. A mode added there must be
// covered here too, or SetTool would not leave it when the tool changes.
bool IsToolEditorMode(int mode)
{
    return (mode >= 35 && mode <= 38) || (mode >= 44 && mode <= 46);
}

// Does nothing without a frame or without a 2D view, so callers can pass on a null frame.
void Redraw2D(MainFrameBase* frame)
{
    if (frame != nullptr && frame->GetView2D() != nullptr)
        frame->GetView2D()->Redraw();
}

// The measure and avatar-tape display flags are the avatar's, which its drawing reads and the
// menu's show commands toggle.
void ShowMeasures(bool shown)
{
    // Both copies are written together so that the window's flag and the avatar's cannot differ
    // after a tool change.
    View3DBase::showMeasures = shown;
    Library::GetAvatar().measuresShown = shown;
}

// There is only a way on: choosing another tool leaves the tapes shown, whereas SetTool does hide
// the measures.
void ShowAvatarTapes()
{
    View3DBase::showAvatarTapes = true;
    Library::GetAvatar().avatarTapesShown = true;
}

} // namespace View3DBaseToolsDetail

// Null when no factory is registered, so a window can be without a tool. The factory gets the
// address of toolSceneObjects, the very list CollectToolSceneObjects refills in place.
std::unique_ptr<AvatarWindowAction> View3DBase::CreateTool(int id)
{
    IView3DToolFactory* factory = Services::Get<IView3DToolFactory>();
    return factory != nullptr ? factory->CreateTool(id, GetCurrentCamera(), &toolSceneObjects, gizmoSpace) : nullptr;
}

// Makes the tool with this id the current one. The order matters: what is needed from the old tool
// is read first, the new tool is created, and only then are the shared ids updated, because the
// frame's lists and the cursor are worked out afterwards.
void View3DBase::SetTool(int id)
{
    using namespace View3DBaseToolsDetail;
    if (id == MatMesh::currentToolId && currentTool) {
        // The tool stays. The 2D window may have taken another tool of its own since (the editing
        // tool after a button was placed): choosing the tool again gives the 2D window its mode back,
        // as the checked menu entry says it has.
        const int toolMode = EditorModeOfTool(id);
        // A negative editor mode means there is no editor, and then nothing has to be restored.
        if (toolMode >= 0 && GetEditorMode() >= 0 && GetEditorMode() != toolMode) {
            SetEditorMode(toolMode);
            Redraw2D(Frame());
        }
        return;
    }
    // The picked id is read before the old tool is destroyed and handed to the new one below, so
    // the pick survives the change. It is 0 when the old tool does not pick.
    const auto* oldPicking = dynamic_cast<const AvatarWindowPickingBase*>(currentTool.get());
    const std::uint32_t pickedId = oldPicking != nullptr ? oldPicking->GetPickedId() : 0;
    // Kept because currentToolId is overwritten before the comparison that decides whether the
    // style lists need an update.
    const int previousId = MatMesh::currentToolId;

    if (IsMeasureTool(id))
        ShowMeasures(true);
    if (IsAvatarTapeTool(id))
        ShowAvatarTapes();
    ClothController* cloth = Library::GetClothController();
    if (id == 27 && cloth != nullptr)
        cloth->displayFlags[ClothControllerDisplayState::ChalkShown] = 1;
    // Folding works on the cloth at rest.
    if (id == 36 && cloth != nullptr && cloth->IsActive()) {
        if (MainFrameBase* frame = Frame())
            frame->StopSimulation();
        // Covers the case with no frame to stop the simulation, or with the cloth still active
        // after the frame was asked.
        if (cloth->IsActive())
            SetSimulation(false);
    }

    // Between measure tools, or among 29 to 31, the existing tool object may turn into the new
    // kind and keep its state. If it declines, or there is no tool, a new one is created.
    const bool kindChanged =
        (IsMeasureTool(id) || (id >= 29 && id <= 31)) && currentTool && ChangeToolKind(*currentTool, id);
    if (!kindChanged) {
        // Reset first, so the old tool's destructor has run before the new tool is built; the
        // assignment alone would build the new one while the old still lives.
        currentTool.reset();
        currentTool = CreateTool(id);
        if (currentTool && (IsMeasureTool(id) || IsAvatarTapeTool(id))) {
            // The flags are set again because the old tool's destructor and the creation of the
            // new one ran in between; whatever those did, the display ends up on.
            if (IsMeasureTool(id))
                ShowMeasures(true);
            else
                ShowAvatarTapes();
            Redraw(false);
        }
    }
    const int toolMode = EditorModeOfTool(id);
    if (toolMode >= 0 && GetEditorMode() >= 0)
        SetEditorMode(toolMode);
    if (!IsMeasureTool(id)) {
        ShowMeasures(false);
        Redraw(false);
    }

    if (auto* picking = dynamic_cast<AvatarWindowPickingBase*>(currentTool.get()); picking != nullptr)
        picking->SetPickedId(pickedId);
    if (currentTool)
        currentTool->SetGizmoMode(gizmoSpace);
    // Until here the old id was visible to all code called above, the factory included. The new id
    // is stored even when no tool could be created.
    MatMesh::currentToolId = id;
    // The patterns and the cloth read the tool through the library's state.
    Library::GetState().current3DTool = static_cast<std::uint32_t>(id);

    // Only a mode that belonged to a tool is left. Going from tool 13, with mode 35, to tool 0
    // sets mode 9, while an editor in mode 20 keeps it.
    if (toolMode < 0 && IsToolEditorMode(GetEditorMode()))
        SetEditorMode(9);

    MainFrameBase* frame = mainFrame != nullptr ? mainFrame : Services::Get<MainFrameBase>();
    if (frame != nullptr) {
        if (id == 23 || id == 25 || id == 26)
            frame->ShowButtonTab();
        else if (id == 24)
            frame->ShowButtonholeTab();
        else
            frame->ShowGeneralTab();
        // The lists read the current tool when they work out whether ASSIGN is offered.
        if ((id == kFastenTool) != (previousId == kFastenTool)) {
            // Needed only on entering or leaving the fasten tool; a change from 23 to 26 does not
            // get here. The shared tool id is already the new one.
            frame->UpdateButtonStyleListState();
            frame->UpdateButtonHoleStyleListState();
        }
    }

    UpdateCursor();
    // The release of a button pressed under the old tool now counts as unknown in OnMouseRelease
    // and does not reach the new tool.
    buttonsPressed = {};
    if (currentTool)
        currentTool->CancelOperation();
    Redraw(false);
    Redraw2D(frame);
}

// The -1 for a missing editor lies below every real mode, so callers test for >= 0.
int View3DBase::GetEditorMode() const
{
    const IPatternEditorLink* editor = Services::Get<IPatternEditorLink>();
    return editor != nullptr ? editor->GetEditMode() : -1;
}

void View3DBase::SetEditorMode(int mode)
{
    if (IPatternEditorLink* editor = Services::Get<IPatternEditorLink>())
        editor->SetEditMode(mode);
}

// Can be null when the window has no frame and none is registered.
MainFrameBase* View3DBase::Frame() const
{
    return mainFrame != nullptr ? mainFrame : Services::Get<MainFrameBase>();
}

// The menu is withheld without a camera, in other projections than perspective, and while a
// multiview snapshot is composed.
bool View3DBase::OffersViewMenu() const
{
    const Camera* camera = GetCurrentCamera();
    return camera != nullptr && camera->projectionMode == Camera::Perspective && !composingMultiviewSnapshot;
}

// Run at each press, release and real move, so the tool sees lights and cameras added or removed
// since. Only direct children of the root are looked at.
void View3DBase::CollectToolSceneObjects()
{
    toolSceneObjects.clear();
    if (rootNode == nullptr)
        return;
    for (Transformer* child : rootNode->children) {
        auto* node = dynamic_cast<Transformer3D*>(child);
        if (node != nullptr && (node->type == ElementType::Light || node->type == ElementType::Camera))
            toolSceneObjects.push_back(node);
    }
}

void View3DBase::OnMousePress(const vec2& position, const vec2& screenPosition, bool doubleClick)
{
    CollectToolSceneObjects();
    const CurrentInputState& input = CurrentInputState::Get();
    // Arms the filter in OnMouseMove that keeps a slightly shaky click from becoming a drag.
    jitterArmed = true;
    jitterOrigin = position;
    // A double click of the left button marks slot 3 instead of slot 0; the release accepts either
    // one and clears both.
    if ((input.buttons & CurrentInputState::LeftButton) != 0)
        (doubleClick ? buttonsPressed[3] : buttonsPressed[0]) = true;
    if ((input.buttons & CurrentInputState::RightButton) != 0)
        buttonsPressed[1] = true;
    if ((input.buttons & CurrentInputState::MiddleButton) != 0)
        buttonsPressed[2] = true;
    if (currentTool) {
        const int modifiers = input.modifiers;
        // The tool gets the address of interactionMode and may change it; the hover test in
        // OnMouseMove reads it later.
        if (DispatchMousePress(*currentTool, position, screenPosition, doubleClick,
                               (modifiers & CurrentInputState::Shift) != 0,
                               (modifiers & CurrentInputState::Control) != 0, &interactionMode)) {
            Redraw(false);
            View3DBaseToolsDetail::Redraw2D(Frame());
        }
    }
    // Repeated outside the branch because the window is redrawn even when the tool did not use the
    // press or there is no tool.
    Redraw(false);
    UpdateCursor();
}

void View3DBase::OnMouseMove(const vec2& position)
{
    // A move event without a real change of position is dropped before any work is done.
    if (std::abs(position.x - lastMovePosition.x) <= 1e-12f && std::abs(position.y - lastMovePosition.y) <= 1e-12f)
        return;
    lastMovePosition = position;
    CollectToolSceneObjects();
    const CurrentInputState& input = CurrentInputState::Get();
    if (jitterArmed) {
        const bool held = (input.buttons & (CurrentInputState::LeftButton | CurrentInputState::RightButton)) != 0;
        // After a press at (100, 100) a move to (102, 102) is swallowed, while (103, 100) or (100,
        // 103) starts the drag. Once passed, or with neither button held, the filter stays off
        // until the next press.
        if (held && std::abs(position.x - jitterOrigin.x) <= 2.f && std::abs(position.y - jitterOrigin.y) < 3.f)
            return;
        jitterArmed = false;
    }
    if (!currentTool) {
        UpdateCursor();
        return;
    }
    ClothController* cloth = Library::GetClothController();
    const bool simulationRunning =
        Library::GetState().applicationMode == 1 && IsTimerActive() && cloth != nullptr && cloth->IsActive();
    // While the plain select tool hovers and no simulation runs, the gizmo is shown and the move
    // goes no further; the tool's own move handling is skipped.
    if (!simulationRunning && currentTool->ShowsGizmoOnHover() && IsPlainSelectInput() && MatMesh::currentToolId == 0 &&
        interactionMode != 3) {
        currentTool->ShowGizmo(true);
        currentTool->DrawOverlay();
        Redraw(false);
        return;
    }
    const int modifiers = input.modifiers;
    if (DispatchMouseMove(*currentTool, position, (modifiers & CurrentInputState::Shift) != 0,
                          (modifiers & CurrentInputState::Control) != 0, &interactionMode)) {
        Redraw(false);
        // With tool 6 the 2D window is not redrawn on each move, only after a press or release the
        // tool acted on.
        if (MatMesh::currentToolId != 6)
            View3DBaseToolsDetail::Redraw2D(Frame());
    }
    UpdateCursor();
}

void View3DBase::OnMouseRelease(const vec2& position, const vec2& screenPosition, int button)
{
    CollectToolSceneObjects();
    // A release counts only if this window saw the press and no tool change or cloth change has
    // cleared it since. Otherwise all marks are dropped and neither tool nor menu hears of it.
    const bool known = button == CurrentInputState::LeftButton     ? buttonsPressed[0] || buttonsPressed[3]
                       : button == CurrentInputState::RightButton  ? buttonsPressed[1]
                       : button == CurrentInputState::MiddleButton ? buttonsPressed[2]
                                                                   : false;
    if (!known) {
        buttonsPressed = {};
        return;
    }
    MainFrameBase* frame = Frame();
    if (currentTool) {
        if (DispatchMouseRelease(*currentTool, position, screenPosition, &interactionMode)) {
            Redraw(false);
            View3DBaseToolsDetail::Redraw2D(frame);
        }
    }
    const AVPreset& preset = AVPreset::Program();
    // Read after the release was dispatched, so a tool that used the click keeps the context menu
    // from opening.
    const bool toolTookIt = currentTool && currentTool->handled;
    if (!toolTookIt && IsInputBindingActive(preset.GetPopupMenuKeys(), preset.popupMenuMouse) && frame != nullptr &&
        OffersViewMenu())
        frame->ShowViewContextMenu(static_cast<int>(screenPosition.x), static_cast<int>(screenPosition.y));

    CurrentInputState& input = CurrentInputState::Get();
    // Cleared after the menu test and before the navigation test: the first runs with the released
    // button still in the shared state, the second with only those still held.
    input.buttons &= ~button;
    if (button == CurrentInputState::LeftButton)
        buttonsPressed[0] = buttonsPressed[3] = false;
    else if (button == CurrentInputState::RightButton)
        buttonsPressed[1] = false;
    else if (button == CurrentInputState::MiddleButton)
        buttonsPressed[2] = false;
    const bool navigating = IsPanningInput() || IsInputBindingActive(preset.GetRotationKeys(), preset.rotationMouse) ||
                            IsInputBindingActive(preset.GetZoomKeys(), preset.zoomMouse);
    // When one of two held buttons is released, the remaining ones may mean another kind of
    // navigation, so it starts afresh from the present position.
    if (currentTool && navigating && input.buttons != 0)
        currentTool->RestartNavigation(position, GetCurrentCamera());
    UpdateCursor();
}

// Returns whether the tool used the key or Tab switched tools. In application mode 2 tools get no
// keys, but Escape still works.
bool View3DBase::OnKeyPress(QKeyEvent& event)
{
    bool accepted = false;
    if (currentTool && Library::GetState().applicationMode != 2) {
        // Cleared so that the flag speaks of this key and not of an earlier event.
        currentTool->handled = false;
        if (currentTool->KeyPress(event, &interactionMode)) {
            accepted = true;
            Redraw(false);
            View3DBaseToolsDetail::Redraw2D(Frame());
        } else if (event.key() == Qt::Key_Tab) {
            accepted = true;
            // Read before SetTool overwrites it. The new tool gets the old id as its Tab target,
            // so a second Tab leads back: from tool 0 with target 6 to tool 6 with target 0.
            const int previous = MatMesh::currentToolId;
            SetTool(currentTool->tabTarget);
            if (currentTool)
                currentTool->SetTabTarget(previous);
        }
    }
    // Runs even when the tool has used the key, and does not change the returned value.
    if (event.key() == Qt::Key_Escape) {
        if (MainFrameBase* frame = Frame())
            frame->CancelCurrentTools();
        VLProgressManager::Stop();
    }
    return accepted;
}

// True claims the key for the tool before it acts as a shortcut. No key is claimed without a tool
// or in application mode 2.
bool View3DBase::PreviewShortcut(QKeyEvent& event)
{
    if (!currentTool || Library::GetState().applicationMode == 2)
        return false;
    if (currentTool->TakesKey(event))
        return true;
    // The tool gets a plain Ctrl+Z at once, but false is still returned, so the key is not
    // claimed. The modifiers must match exactly, which leaves out Ctrl+Shift+Z.
    if (event.key() == Qt::Key_Z && event.modifiers() == Qt::ControlModifier)
        OnKeyPress(event);
    return false;
}

void View3DBase::OnKeyRelease(QKeyEvent& event)
{
    if (!currentTool)
        return;
    currentTool->handled = false;
    currentTool->KeyRelease(event, &interactionMode);
    Redraw(false);
}

void View3DBase::SetGizmoMode(int mode)
{
    // A tool that refuses the mode leaves both gizmo and picture as they were.
    if (!currentTool || !currentTool->SetGizmoDisplayMode(mode))
        return;
    currentTool->ShowGizmo(true);
    Redraw(false);
}

// Unlike RebuildClothDisplay alone, this ends the operation in progress first, since the shapes a
// drag works on are about to be rebuilt.
void View3DBase::SetClothDisplayMode(int mode)
{
    buttonsPressed = {};
    if (currentTool)
        currentTool->CancelOperation();
    RebuildClothDisplay(mode);
}

void View3DBase::RebuildClothDisplay(int mode)
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    // The mode is stored before the shapes are synced, so they are built for the new mode and not
    // the old one.
    cloth->displayMode = mode;
    cloth->SyncRenderShapes(true, cloth->patterns, clothNode);
    MainFrameBase* frame = mainFrame != nullptr ? mainFrame : Services::Get<MainFrameBase>();
    if (frame != nullptr)
        frame->RefreshObjectTreeSelection();
    Redraw(false);
}

namespace {

// The garment drawn in the mode, its shapes built anew when rebuild says so. The person's pick and
// gizmo stay: the program changes the display, not the person.
void ShowClothIn(View3DBase& view, ClothController& cloth, int mode, bool rebuild)
{
    if (rebuild)
        view.RebuildClothDisplay(mode);
    cloth.displayMode = mode;
    // A cloth without render shapes just remembers the mode.
    if (cloth.HasRenderShapes())
        cloth.ApplyDisplayMode();
    view.Redraw(false);
}

} // namespace

void View3DBase::SetThinClothDisplay()
{
    ClothController* cloth = Library::GetClothController();
    // Only the thick layout needs the shapes built anew; from any other mode the mode alone changes.
    if (cloth != nullptr)
        ShowClothIn(*this, *cloth, 1, cloth->displayMode == 0);
}

void View3DBase::SetThickClothDisplay()
{
    ClothController* cloth = Library::GetClothController();
    // Always rebuilds, even from mode 0, while the thin display rebuilds only when it comes from
    // mode 0.
    if (cloth != nullptr)
        ShowClothIn(*this, *cloth, 0, true);
}

// Brings the tool's pick into line with the present cloth: a picked pattern that is still there
// stays, otherwise the first selected ordinary pattern takes over, and failing that the tool is
// reset if its pick was a pattern.
void View3DBase::RevalidatePick()
{
    ClothController* cloth = Library::GetClothController();
    auto* picking = dynamic_cast<AvatarWindowPickingBase*>(currentTool.get());
    if (cloth == nullptr || picking == nullptr)
        return;
    Element* picked = picking->GetPickedElement();
    // Done even when the pick stays, because the cloth around it may have been rebuilt in another
    // place.
    picking->UpdatePickCenter();
    const auto& patterns = cloth->patterns;
    if (picked != nullptr && std::find(patterns.begin(), patterns.end(), picked) != patterns.end())
        return;
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr && !pattern->IsSpecialPattern() && pattern->IsSelected()) {
            // The centre is worked out again after the id changes, since the earlier update was
            // for the old pick.
            picking->SetPickedId(pattern->id);
            picking->UpdatePickCenter();
            return;
        }
    }
    // A pick of another kind, or none, is left alone, as the change of patterns does not concern
    // it.
    if (dynamic_cast<Pattern*>(picked) != nullptr)
        currentTool->ResetState();
}

} // namespace Velira
