#pragma once

#include "engine/tools/AvatarWindowCameraAction.h"
#include "engine/tools/Gizmo.h"
#include "engine/view/AvatarWindowPickingBase.h"

namespace Velira {

// The base of the tools that place or turn one thing with a gizmo (buttons, glue, fold): it owns
// the gizmo and the frame it is drawn at and runs the mouse protocol (hover highlighting, grabbing
// a handle, dragging, releasing, and relocation started from the relocate handle). What a drag or
// a relocation does is left to six operations the tools fill in; the base changes no model and
// records nothing.
class AvatarWindowNewGizmoAction : public AvatarWindowCameraAction, public AvatarWindowPickingBase
{
public:
    AvatarWindowNewGizmoAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects, GizmoKind kind);

    void SetCamera(Camera* newCamera) override;
    // Hiding also drops the active handle, the drag and the relocate highlight.
    void ShowGizmo(bool shown) override;
    // Forgets the pick and the picked cloth vertices and hides the gizmo.
    void ResetState() override;
    void DrawOverlay() override;
    void OnSimulationStart() override;
    // An undo or redo moved what the held handle drags: the handle lets go (false).
    void SetHandleState(bool grabbed) override;
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;

    // ---- What the tools fill in --------------------------------------------------------------------
    // A release ended on the relocate handle.
    virtual void BeginRelocate() {}
    // Every move while relocating.
    virtual void Relocate(const vec2& /*mouse*/) {}
    // The press that ends relocating; the answer becomes the gizmo frame.
    virtual Matrix4 EndRelocate(const vec2& /*mouse*/) { return GetGizmoFrame(); }
    // A press grabbed a handle.
    virtual void BeginHandleDrag(const vec2& /*mouse*/) {}
    // Every move of a handle drag; the answer becomes the gizmo frame.
    virtual Matrix4 DragHandle(const vec2& /*mouse*/) { return GetGizmoFrame(); }
    // The release of a handle drag that moved the mouse.
    virtual void EndHandleDrag(const vec2& /*mouse*/) {}

    Matrix4 GetGizmoFrame() const { return gizmoFrame; }
    // The cursor of the active handle; 0 without one or with the gizmo hidden.
    int HandleCursor() const;

    Gizmo gizmo;
    bool relocating = false;
    bool gizmoShown = false;
    Matrix4 gizmoFrame;

protected:
    void DrawGizmoForPicking(int x, int y) override;
    std::uint32_t ResolveHandleName(std::uint32_t name, int x, int y) override;
    // Picks the gizmo's handles in a 12 x 12 window; true on a handle.
    bool PickHandle(const vec2& position);
    void ReleaseHandle();
};

} // namespace Velira
