#pragma once

#include "engine/scene/mesh/MeshPointOnTriangle.h"
#include "engine/tools/AvatarWindowCameraAction.h"
#include "engine/tools/AvatarWindowCutLineBase.h"
#include "engine/view/AvatarWindowPickingBase.h"

namespace Velira {

class CutLinePoint;

// Drags the points the user placed on finished cut lines over the avatar's body (tool id 34); every
// line holding the dragged point follows it. Return or Enter turns every cut line into patterns,
// Tab goes back to the tool that opened it.
class AvatarWindowEditCutLineAction : public AvatarWindowCutLineBase,
                                      public AvatarWindowCameraAction,
                                      public AvatarWindowPickingBase
{
public:
    AvatarWindowEditCutLineAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);

    bool DeleteSelection() override { return true; }
    void SelectAll() override { ClearSelection(); }
    bool IsBusy() const override { return false; }
    void ResetState() override;
    int DrawScene(View3DBase& view, int width, int height) override { return DrawCutLineScene(view, width, height); }
    void DrawOverlay() override;
    void SetTabTarget(int id) override { tabTarget = id; }
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    bool KeyPress(QKeyEvent& event, int* cursorCode) override;
    void InitTabTarget() override { tabTarget = 34; }
    void DrawPickExtras() override { DrawFinishedLines(); }

    // Puts the point where the target is and traces every line holding it again. False, with the
    // point and the lines as they were, when two consecutive control points of a line would then
    // coincide or a line cannot follow.
    bool MovePoint(CutLinePoint* point, const CutLinePoint& target);

    // The dragged and the hovered point are let go when the body they lie on has gone (the
    // finished lines go with it).
    void KeepPointsOnTheirBody();

    // Not owned: a point of the finished lines.
    CutLinePoint* draggedPoint = nullptr;
    bool hoverValid = false;
    MeshPointOnTriangle hoverPoint;
    // The body draggedPoint and hoverPoint lie on.
    Body pointsBody;
};

} // namespace Velira
