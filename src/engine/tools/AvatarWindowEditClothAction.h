#pragma once

#include "engine/tools/AvatarWindowGizmoAction.h"
#include "engine/tools/SelectingTool3D.h"

namespace Velira {

// The gizmo tool over the cloth's vertices: the garment mesh is shown as a wireframe, the cloth
// vertex under a hovering mouse lights up, and Q pins the selected vertices (or, with a pin picked,
// removes the selected pins). Only the window tools below are built from it.
class AvatarWindowEditClothAction : public AvatarWindowGizmoAction
{
public:
    AvatarWindowEditClothAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects, GizmoKind kind);

    // Forgets the pick and the picked cloth vertices; the gizmo's handle stays as it is.
    void ResetState() override;
    void DrawOverlay() override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool KeyPress(QKeyEvent& event, int* cursorCode) override;
    bool KeyRelease(QKeyEvent& event, int* cursorCode) override;
    // Q while it pins the selected cloth vertices of the picked pattern or removes the picked pins.
    bool TakesKey(const QKeyEvent& event) const override;
};

// The box and lasso tools of the 3D window (tool ids 13 to 16): a drag that no gizmo handle and no
// navigation takes draws an outline in window pixels, and the release selects, deselects, pins or
// unpins every visible cloth vertex inside it as the pin mode and the modifiers say (Shift and
// Control add, Control removes, Shift toggles, nothing adds for pins and toggles for selection).
class AvatarWindowEditClothWindowAction : public AvatarWindowEditClothAction
{
public:
    // pinMode: 0 selects vertices, 1 pins and unpins them.
    AvatarWindowEditClothWindowAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects, int pinMode,
                                      GizmoKind kind);

    void SelectAll() override;
    void DrawOverlay() override;
    void SetTabTarget(int previousId) override { tabTarget = previousId; }
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    bool KeyPress(QKeyEvent& event, int* cursorCode) override;
    bool KeyRelease(QKeyEvent& event, int* cursorCode) override;
    // The cloth shows in display mode 10, with its wireframe.
    void ApplyToolDisplayMode() override;

    // Drops the outline and puts the display back as the tool wants it.
    void ResetOutline();
    // Writes the cursor of the tool and the held modifiers; true when it changed.
    bool UpdateCursor(int* cursorCode) const;
    // Keeps the vertices (pattern index in the cloth, vertex) whose projection is not hidden behind
    // the garment or the avatar, seen with the camera. Reads the depth buffer once for the
    // outline's bounds.
    void RemoveHiddenVertices(SelectingTool3D::Result& vertices) const;

    int pinMode = 0;
    SelectingTool3D outline;
};

} // namespace Velira
