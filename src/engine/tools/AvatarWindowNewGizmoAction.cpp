/*
 * Turns mouse input into grabs, drags and relocations of one gizmo and leaves their effect to
 * virtual operations. Presses, moves and releases go to the camera action first, and only input it
 * does not mark as handled reaches the gizmo. A hover or a press resolves the handle under the
 * mouse into gizmo.activeHandle, which then steers the drag, the cursor and the release. Releasing
 * on the relocate handle starts a mode that lasts across moves until the next press.
 */
#include "engine/tools/AvatarWindowNewGizmoAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/library/Library.h"
#include "engine/render/AVPreset.h"
#include "engine/tools/ToolSupport.h"

namespace Velira {

AvatarWindowNewGizmoAction::AvatarWindowNewGizmoAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects,
                                                       GizmoKind kind)
    : AvatarWindowCameraAction(camera), AvatarWindowPickingBase(sceneObjects)
{
    gizmo.kind = kind;
    gizmo.camera = camera;
    // The mode is taken from the shared setting, so a newly made tool starts with the current one.
    gizmo.displayMode = Gizmo::currentDisplayMode;
}

// The gizmo keeps its own camera pointer, so both must change together; otherwise picking would
// use the new camera while the gizmo still held the old one.
void AvatarWindowNewGizmoAction::SetCamera(Camera* newCamera)
{
    AvatarWindowCameraAction::SetCamera(newCamera);
    gizmo.camera = newCamera;
}

void AvatarWindowNewGizmoAction::ReleaseHandle()
{
    gizmo.activeHandle = GizmoHandle::None;
    gizmo.dragging = false;
    gizmo.relocateHighlight = false;
}

void AvatarWindowNewGizmoAction::ShowGizmo(bool shown)
{
    gizmoShown = shown;
    if (!shown)
        ReleaseHandle();
}

void AvatarWindowNewGizmoAction::ResetState()
{
    ClearPickedElement();
    ShowGizmo(false);
}

void AvatarWindowNewGizmoAction::OnSimulationStart()
{
    ResetState();
    // ResetState is virtual, so this call hides the gizmo even where a derived reset leaves it
    // shown.
    ShowGizmo(false);
}

void AvatarWindowNewGizmoAction::SetHandleState(bool grabbed)
{
    // Only letting go acts here; true changes nothing, because a handle becomes active through
    // picking.
    if (!grabbed)
        ReleaseHandle();
}

void AvatarWindowNewGizmoAction::DrawOverlay()
{
    if (gizmoShown && !relocating && gizmo.camera != nullptr)
        gizmo.Draw(false, gizmoFrame, vec2());
}

void AvatarWindowNewGizmoAction::DrawGizmoForPicking(int x, int y)
{
    // The picking pass skips a hidden or relocating gizmo just as DrawOverlay does, so handles
    // that are not drawn cannot be hit.
    if (gizmoShown && !relocating)
        gizmo.Draw(true, gizmoFrame, vec2(static_cast<float>(x), static_cast<float>(y)));
}

// Besides translating the name, this makes the handle the active one, which the mouse methods read
// after the pick. A name outside the handle range gives 0 and leaves the active handle as it was.
std::uint32_t AvatarWindowNewGizmoAction::ResolveHandleName(std::uint32_t name, int x, int y)
{
    if (name < kFirstHandleName || name > kLastHandleName)
        return 0;
    gizmo.SetActiveHandle(nullptr, static_cast<GizmoHandle>(name), static_cast<float>(x), static_cast<float>(y));
    return gizmo.id;
}

bool AvatarWindowNewGizmoAction::PickHandle(const vec2& position)
{
    if (camera == nullptr)
        return false;
    return PickElement(position, PickNewGizmo, false, false, false, 12.f, 12.f, camera) == &gizmo;
}

int AvatarWindowNewGizmoAction::HandleCursor() const
{
    const GizmoHandle handle = gizmo.activeHandle;
    if (!gizmoShown || handle == GizmoHandle::None)
        return 0;
    if (gizmo.kind == GizmoKind::Fold)
        return 3;
    switch (handle) {
    case GizmoHandle::RotateX:
    case GizmoHandle::RotateY:
    case GizmoHandle::RotateZ:
        return 3;
    case GizmoHandle::MoveX:
    case GizmoHandle::ScaleX:
        return 8;
    case GizmoHandle::MoveY:
    case GizmoHandle::MoveZ:
    case GizmoHandle::ScaleY:
    case GizmoHandle::ScaleZ:
        return 6;
    case GizmoHandle::MoveXY:
    case GizmoHandle::MoveYZ:
    case GizmoHandle::MoveXZ:
        return 9;
    case GizmoHandle::Relocate:
    case GizmoHandle::ScaleUniform:
        return 5;
    default:
        // The name between the rings and the arrows is a ring as well.
        return static_cast<std::uint32_t>(handle) == 300000006u ? 3 : 0;
    }
}

bool AvatarWindowNewGizmoAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                            bool shift, bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowCameraAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled)
        return answer;
    // A press that the camera action leaves over ends relocating before any handle is picked, so
    // the same press cannot also grab one.
    if (relocating) {
        gizmoFrame = EndRelocate(position);
        relocating = false;
        handled = true;
        return true;
    }
    PickHandle(position);
    if (IsPlainSelectInput() && !ToolSupport::NavigationInput() && gizmo.activeHandle != GizmoHandle::None) {
        BeginHandleDrag(position);
        // Both positions start at the press, so the first drag step is measured from where the
        // handle was grabbed.
        gizmo.pressPosition = gizmo.lastPosition = position;
        gizmo.dragging = true;
        handled = true;
        return true;
    }
    // A press off the handles answers true but leaves handled unset, so a caller that checks
    // handled can still act on it.
    ShowGizmo(false);
    return true;
}

bool AvatarWindowNewGizmoAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    if (relocating) {
        Relocate(position);
        handled = true;
        return true;
    }
    const bool plain = IsPlainSelectInput() && !ToolSupport::NavigationInput();
    if (plain && gizmo.activeHandle != GizmoHandle::None) {
        if (cursorCode != nullptr)
            *cursorCode = HandleCursor();
        // lastPosition advances only after DragHandle, which can therefore still read the previous
        // mouse position. With moves at x 100 and then 104, the second call finds 100 there and a
        // step of 4.
        gizmoFrame = DragHandle(position);
        gizmo.lastPosition = position;
        handled = true;
        return true;
    }
    if (gizmoShown) {
        gizmo.relocateHighlight = gizmo.activeHandle == GizmoHandle::Relocate;
        if (!plain) {
            // Hovering: the handle under the mouse lights up.
            if (PickHandle(position))
                handled = true;
            else
                ReleaseHandle();
        } else {
            // A drag that started off the gizmo.
            ReleaseHandle();
        }
        if (cursorCode != nullptr)
            *cursorCode = HandleCursor();
        return true;
    }
    ReleaseHandle();
    if (cursorCode != nullptr)
        *cursorCode = 0;
    return answer;
}

bool AvatarWindowNewGizmoAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseRelease(position, screenPosition, cursorCode);
    if (handled)
        return answer;
    const AVPreset& preset = AVPreset::Program();
    const bool acts = IsPlainSelectInput() && !ToolSupport::NavigationInput() &&
                      !IsInputBindingActive(preset.GetRotationKeys(), preset.rotationMouse) &&
                      gizmo.activeHandle != GizmoHandle::None;
    if (acts) {
        // The relocate handle starts its mode whether or not the mouse moved. The other handles
        // need a release away from the press point, so a mere click on one never reaches
        // EndHandleDrag.
        if (gizmo.activeHandle == GizmoHandle::Relocate) {
            relocating = true;
            BeginRelocate();
        } else if (position.x != pressPosition.x || position.y != pressPosition.y) {
            EndHandleDrag(position);
        }
    }
    // Comes last because EndHandleDrag may still need to know which handle was dragged.
    ReleaseHandle();
    return acts ? true : answer;
}

} // namespace Velira
