#pragma once

#include "engine/tools/AvatarWindowPickingAction.h"
#include "engine/tools/Gizmo.h"

namespace Velira {

// The tool that shows a gizmo at the picked element and moves, turns or scales the element with
// it: a whole pattern or its selected cloth vertices, a pin, a light, a wind source, a scene node or
// a movable mesh. A click on an element shows the gizmo, hovering highlights its handles, a press
// on a handle grabs it and the drag changes the element; finished turns are recorded here, moves
// by the picking tool, scaling is not recorded.
class AvatarWindowGizmoAction : public AvatarWindowPickingAction
{
public:
    AvatarWindowGizmoAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects, GizmoKind kind);

    void SetCamera(Camera* newCamera) override;
    void ShowGizmo(bool shown) override;
    void ResetState() override;
    // The gizmo, and while a relocation target is found a ghost of the moved elements there.
    void DrawOverlay() override;
    void OnSimulationStart() override;
    // An undo or redo moved what the held handle drags: the handle lets go (false).
    void SetHandleState(bool grabbed) override;
    void GiveGizmoBack() override;
    // The selection changed elsewhere (a click in the 2D window): the gizmo of an element no longer
    // selected goes, so that no handle drags what is not selected; false only drops the handle.
    void SetSelectionChanged(bool changed) override;
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    // Ctrl+Z, the undo key, hides the gizmo that shows.
    bool KeyPress(QKeyEvent& event, int* cursorCode) override;
    void UpdatePickedPoint(const vec2& position) override;
    void SetGizmoMode(int mode) override;
    bool SetGizmoDisplayMode(int mode) override;
    bool ShowsGizmoOnHover() const override;

    // Whether the gizmo may be shown for the picked element now: never once it is not selected.
    bool CanShowGizmo() const;
    // The picked element's matrix with the pick centre as its translation.
    Matrix4 GizmoFrame() const;

    // Finds the surface point under the mouse that a relocation would put the picked element on:
    // a point of another pattern's cloth, else of the avatar's body, its normal turned toward the
    // viewer. False when there is none.
    virtual bool PickRelocateTarget(const vec2& position);
    // The point of the avatar's body (the cloth's collision bodies) under the mouse as the target,
    // with its triangle's normal; false over an avatar tape or off the body.
    bool PickBodyTarget(const vec2& position);
    // The move that puts the pick centre 5 units above the target point, its picked side (the pick
    // normal times the normal sign) along the target normal.
    Matrix4 RelocationMatrix() const;

    Gizmo gizmo;
    // A click on the relocate handle waits for the target of a relocation.
    bool relocating = false;
    bool gizmoShown = false;
    bool targetFound = false;
    // +1 or -1: turns the pick normal toward the viewer for a relocation.
    float normalSign = 1.f;
    vec3 targetPoint;
    vec3 targetNormal{0.f, 1.f, 0.f};
    vec2 grabReference;
    vec3 rotationAxis;
    // The undo key hid the shown gizmo; the undo that follows may give it back (GiveGizmoBack).
    bool hiddenByUndoKey = false;

protected:
    void DrawGizmoForPicking(int x, int y) override;
    std::uint32_t ResolveHandleName(std::uint32_t name, int x, int y) override;
    // Clears the active handle, the drag and the relocate highlight.
    void ReleaseHandle();
    // The whole angle turned from the press to the release about the rotation axis.
    float TotalAngle(const vec2& release) const;
    // The camera's viewing direction in world space.
    vec3 ViewDirection() const;
    // Moves the picked element onto the relocation target as one undo step.
    void ApplyRelocation();
};

// The default tool of the 3D window (tool id 0): selects and moves, turns and scales patterns,
// pins, meshes and scene objects with the gizmo; Q pins or unpins the selected cloth vertices, and
// Tab switches back to the tool used before.
class AvatarWindowMoveObjectAction : public AvatarWindowGizmoAction
{
public:
    AvatarWindowMoveObjectAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects, GizmoKind kind);

    // Deletes the first selected arrangement volume or point through the main window, else the 2D
    // selection; nothing in the placement-on-fabric mode.
    bool DeleteSelection() override;
    // While a relocation is previewed the selected patterns are drawn see-through.
    int DrawScene(View3DBase& view, int width, int height) override;
    // The selection outlines on the draped patterns and the selected pipings, then the gizmo.
    void DrawOverlay() override;
    // Back to the cloth display mode used before the last tool changed it.
    void ApplyToolDisplayMode() override;
    void SetTabTarget(int previousId) override { tabTarget = previousId; }
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    bool KeyPress(QKeyEvent& event, int* cursorCode) override;
    // Q, which pins or unpins the selected cloth vertices, while there are some.
    bool TakesKey(const QKeyEvent& event) const override;

    // The 3D window's object-transform cursor.
    static constexpr int kCursor = 42;
};

} // namespace Velira
