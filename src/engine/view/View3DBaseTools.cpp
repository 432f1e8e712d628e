#include "engine/view/View3DBase.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/View2DBase.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/view/AvatarWindowCameraAction.h"
#include "engine/view/AvatarWindowPickingBase.h"

namespace Velira {

namespace View3DBaseToolsDetail {

bool IsMeasureTool(int id)
{
    return id >= 2 && id <= 5;
}

bool IsAvatarTapeTool(int id)
{
    return id == 21 || (id >= 29 && id <= 32);
}

// The 2D editor modes of the tools that edit in both windows.
int EditorModeOfTool(int id)
{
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

bool IsToolEditorMode(int mode)
{
    return (mode >= 35 && mode <= 38) || (mode >= 44 && mode <= 46);
}

void Redraw2D(MainFrameBase* frame)
{
    if (frame != nullptr && frame->GetView2D() != nullptr)
        frame->GetView2D()->Redraw();
}

} // namespace View3DBaseToolsDetail

void View3DBase::SetTool(int id)
{
    using namespace View3DBaseToolsDetail;
    if (id == MatMesh::currentToolId && currentTool)
        return;
    const auto* oldPicking = dynamic_cast<const AvatarWindowPickingBase*>(currentTool.get());
    const int pickedId = oldPicking != nullptr ? oldPicking->GetPickedElementId() : -1;

    if (IsMeasureTool(id))
        showMeasures = true;
    if (IsAvatarTapeTool(id))
        showAvatarTapes = true;
    ClothController* cloth = Library::GetClothController();
    if (id == 27 && cloth != nullptr)
        cloth->displayFlags[ClothControllerDisplayState::ChalkShown] = 1;

    const bool kindChanged =
        (IsMeasureTool(id) || (id >= 29 && id <= 31)) && currentTool && ChangeToolKind(*currentTool, id);
    if (!kindChanged) {
        currentTool.reset();
        currentTool = CreateTool(id);
        if (currentTool && (IsMeasureTool(id) || IsAvatarTapeTool(id))) {
            (IsMeasureTool(id) ? showMeasures : showAvatarTapes) = true;
            Redraw(false);
        }
    }
    const int toolMode = EditorModeOfTool(id);
    if (toolMode >= 0 && GetEditorMode() >= 0)
        SetEditorMode(toolMode);
    if (!IsMeasureTool(id)) {
        showMeasures = false;
        Redraw(false);
    }

    if (auto* picking = dynamic_cast<AvatarWindowPickingBase*>(currentTool.get()); picking != nullptr && pickedId >= 0)
        picking->SetPickedElementId(pickedId);
    if (auto* gizmo = dynamic_cast<AvatarWindowGizmoAction*>(currentTool.get()))
        gizmo->SetGizmoSpace(gizmoSpace);
    MatMesh::currentToolId = id;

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
    }

    UpdateCursor();
    buttonsPressed = {};
    if (currentTool)
        currentTool->CancelOperation();
    Redraw(false);
    Redraw2D(frame);
}

void View3DBase::OnMousePress(const vec2& position, const vec2& /*screenPosition*/)
{
    auto* tool = dynamic_cast<AvatarWindowCameraAction*>(currentTool.get());
    if (tool == nullptr)
        return;
    const int modifiers = CurrentInputState::Get().modifiers;
    if (tool->OnCameraPress(position, buttonsPressed[3], (modifiers & CurrentInputState::Shift) != 0,
                            (modifiers & CurrentInputState::Control) != 0, interactionMode)) {
        Redraw(false);
        View3DBaseToolsDetail::Redraw2D(mainFrame != nullptr ? mainFrame : Services::Get<MainFrameBase>());
    }
}

void View3DBase::OnMouseMove(const vec2& position)
{
    auto* tool = dynamic_cast<AvatarWindowCameraAction*>(currentTool.get());
    if (tool == nullptr)
        return;
    const CurrentInputState& input = CurrentInputState::Get();
    const AVPreset& preset = AVPreset::Program();
    const bool leftAlone = input.buttons == CurrentInputState::LeftButton;
    const bool plainLeftDrag =
        leftAlone && (input.modifiers == 0 ||
                      (input.modifiers != preset.GetPanningKeys() && input.modifiers != preset.GetZoomKeys() &&
                       input.modifiers != preset.GetRotationKeys() && input.modifiers != preset.GetPopupMenuKeys()));
    ClothController* cloth = Library::GetClothController();
    const bool simulationRunning =
        Library::GetState().applicationMode == 1 && IsTimerActive() && cloth != nullptr && cloth->IsActive();
    auto* gizmo = dynamic_cast<AvatarWindowGizmoAction*>(tool);
    if (!simulationRunning && gizmo != nullptr && (gizmo->gizmoState == 1 || gizmo->gizmoState == 3) && plainLeftDrag &&
        MatMesh::currentToolId == 0 && interactionMode != 3) {
        gizmo->BeginGizmoDrag();
        gizmo->OnGizmoMove(position);
        return;
    }
    const int modifiers = input.modifiers;
    if (tool->OnCameraMove(position, (modifiers & CurrentInputState::Shift) != 0,
                           (modifiers & CurrentInputState::Control) != 0, interactionMode)) {
        Redraw(false);
        if (MatMesh::currentToolId != 6)
            View3DBaseToolsDetail::Redraw2D(mainFrame != nullptr ? mainFrame : Services::Get<MainFrameBase>());
    }
}

void View3DBase::OnMouseRelease(const vec2& position)
{
    auto* tool = dynamic_cast<AvatarWindowCameraAction*>(currentTool.get());
    if (tool == nullptr)
        return;
    MainFrameBase* frame = mainFrame != nullptr ? mainFrame : Services::Get<MainFrameBase>();
    if (tool->OnCameraRelease(position, interactionMode)) {
        Redraw(false);
        View3DBaseToolsDetail::Redraw2D(frame);
    }
    const AVPreset& preset = AVPreset::Program();
    const Camera* camera = GetCurrentCamera();
    if (!tool->IsBusy() && IsInputBindingActive(preset.GetPopupMenuKeys(), preset.popupMenuMouse) && frame != nullptr &&
        camera != nullptr && camera->projectionMode == Camera::Perspective && !composingMultiviewSnapshot)
        frame->ShowViewContextMenu(static_cast<int>(position.x), static_cast<int>(position.y));
}

void View3DBase::SetClothDisplayMode(int mode)
{
    buttonsPressed = {};
    if (currentTool)
        currentTool->CancelOperation();
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    cloth->displayMode = mode;
    cloth->SyncRenderShapes(true, cloth->patterns, clothNode);
    MainFrameBase* frame = mainFrame != nullptr ? mainFrame : Services::Get<MainFrameBase>();
    if (frame != nullptr)
        frame->RefreshObjectTreeSelection();
}

void View3DBase::RevalidatePick()
{
    ClothController* cloth = Library::GetClothController();
    auto* picking = dynamic_cast<AvatarWindowPickingBase*>(currentTool.get());
    if (cloth == nullptr || picking == nullptr)
        return;
    const int pickedId = picking->GetPickedElementId();
    Element* picked = pickedId >= 0 ? ElementIdMap::Find(static_cast<quint32>(pickedId)) : nullptr;
    picking->UpdatePickCenter();
    const auto& patterns = cloth->patterns;
    if (picked != nullptr && std::find(patterns.begin(), patterns.end(), picked) != patterns.end())
        return;
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr && !pattern->IsSpecialPattern() && pattern->IsSelected()) {
            picking->SetPickedElementId(static_cast<int>(pattern->id));
            picking->UpdatePickCenter();
            return;
        }
    }
    if (dynamic_cast<Pattern*>(picked) != nullptr)
        currentTool->OnPickedPatternLost();
}

} // namespace Velira
