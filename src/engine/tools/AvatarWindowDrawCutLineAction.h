#pragma once

#include "engine/pattern/line/CutLine.h"
#include "engine/scene/mesh/MeshPointOnTriangle.h"
#include "engine/tools/AvatarWindowCameraAction.h"
#include "engine/tools/AvatarWindowCutLineBase.h"
#include "engine/view/AvatarWindowPickingBase.h"

#include <memory>
#include <optional>

namespace Velira {

// Draws cut lines on the avatar's body (tool id 33): each click places a point and the line follows
// the body's surface from the previous one; a click on the line's last point ends it open, a click
// on its first point ends it closed, and a click on a point of a finished line joins the two there.
// Delete takes back the last entry, Return or Enter turns every cut line into patterns, Tab opens
// the editing tool.
class AvatarWindowDrawCutLineAction : public AvatarWindowCutLineBase,
                                      public AvatarWindowCameraAction,
                                      public AvatarWindowPickingBase
{
public:
    AvatarWindowDrawCutLineAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);

    bool DeleteSelection() override;
    void SelectAll() override { ClearSelection(); }
    bool IsBusy() const override { return !currentLine.points.empty(); }
    void ResetState() override;
    int DrawScene(View3DBase& view, int width, int height) override { return DrawCutLineScene(view, width, height); }
    void DrawOverlay() override;
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    bool KeyPress(QKeyEvent& event, int* cursorCode) override;
    void InitTabTarget() override { tabTarget = 34; }
    void DrawPickExtras() override;

    // Moves the line being drawn into the list of finished lines.
    void FinishLine();
    // The start of a press or a move, given navigation's answer: the answer when navigation took
    // the event, false without a body, true (the event taken) when no point is under the mouse;
    // nothing when the tool goes on with point (a new one handed over in fresh).
    std::optional<bool> PickUnlessDone(bool navigationAnswer, const vec2& position, CutLinePoint*& point,
                                       std::unique_ptr<CutLinePoint>& fresh);

    // The line being drawn is let go when the body it was started on has gone.
    void KeepLineOnItsBody();

    // The line being drawn; empty while none is started.
    CutLine currentLine;
    // The body currentLine lies on.
    Body currentLineBody;
    bool hoverValid = false;
    // The point of the body under the mouse.
    MeshPointOnTriangle hoverPoint;
};

} // namespace Velira
