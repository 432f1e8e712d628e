#pragma once

#include "engine/core/math/Vector.h"
#include "engine/view/AvatarWindowAction.h"

namespace Velira {

class Camera;

// The camera navigation of the 3D window: it moves the view's camera, which the view hands over
// whenever another camera becomes the view's camera. The press, move and release handlers navigate
// by the view-control bindings, keep the view's interaction mode (0 none, 1 panning, 2 zooming,
// 3 rotating) and answer whether the view changed.
class AvatarWindowCameraAction : public AvatarWindowAction
{
public:
    virtual void SetCamera(Camera* newCamera) { camera = newCamera; }
    Camera* GetCamera() const { return camera; }

    virtual bool OnCameraPress(const vec2& /*position*/, bool& /*buttonFlag*/, bool /*shift*/, bool /*control*/,
                               int& /*interactionMode*/)
    {
        return false;
    }
    virtual bool OnCameraMove(const vec2& /*position*/, bool /*shift*/, bool /*control*/, int& /*interactionMode*/)
    {
        return false;
    }
    virtual bool OnCameraRelease(const vec2& /*position*/, int& /*interactionMode*/) { return false; }
    // An operation of the tool is under way (a drag, a measure being drawn).
    virtual bool IsBusy() const { return false; }

protected:
    // Not owned.
    Camera* camera = nullptr;
};

// The move tool of the 3D window: a gizmo that drags the picked element. gizmoState 1 and 3 are
// the states in which a plain left drag moves the gizmo.
class AvatarWindowGizmoAction : public AvatarWindowCameraAction
{
public:
    virtual void SetGizmoSpace(int space) { gizmoSpace = space; }
    // A plain left drag starts or continues dragging the gizmo; OnGizmoMove follows at every move.
    virtual void BeginGizmoDrag() {}
    virtual void OnGizmoMove(const vec2& /*position*/) {}

    int gizmoState = 0;
    // 0 world, 1 screen, 2 local, 3 scale.
    int gizmoSpace = 1;
};

} // namespace Velira
