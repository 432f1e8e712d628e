#pragma once

#include "engine/view/AvatarWindowAction.h"

#include <functional>

namespace Velira {

class Camera;
class Element;
class MainFrameBase;
class View3DBase;

// The 3D tool base with camera navigation: drags pan, zoom and orbit the camera about its view
// centre as the view-control bindings say, with axis locks (the axis-movement key for panning,
// Shift for orbiting) and 45-degree snapping of locked orbits; the arrow keys fly the camera to
// the cloth's map regions. Nearly every 3D tool derives from it and calls its operations first;
// when navigation takes a gesture it sets the handled flag and the derived tool leaves the event.
class AvatarWindowCameraAction : public AvatarWindowAction
{
public:
    explicit AvatarWindowCameraAction(Camera* camera = nullptr) : camera(camera) {}

    void SetCamera(Camera* newCamera) override { camera = newCamera; }
    Camera* GetCamera() const { return camera; }

    // Takes the camera snapshot and chooses panning or rotation; never asks for a redraw.
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    // Zooms, pans or orbits; true when the camera moved.
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    // Ends a navigation gesture that moved the pointer: the 3D view's timer runs again.
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    // The arrow keys step through the cloth's map regions and fly the camera to them.
    bool KeyPress(QKeyEvent& event, int* cursorCode) override;

    // In the real-scale view and during a multi-view snapshot presses and releases never reach the
    // tool: the handled flag is set, a press takes the camera snapshot, and the answer is false.
    bool FilterMousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                          int* cursorCode) override;
    bool FilterMouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    bool TracksLastPosition() const override { return true; }

    // The scene without the tool, pushed back a little (polygon offset) so that what the tool draws
    // on the cloth and the body shows, then the avatar's measures and tapes.
    static void DrawSceneBehindTool(View3DBase& view, int width, int height);
    // Saves the whole GL state and sets it up for a tool's overlay: depth-tested with what lies on
    // a surface in front (less or equal), unlit. The caller pops the state.
    static void PushOverlayState();

    bool rotationAxisLock = false;
    bool panAxisLock = false;
    // The axis of the active lock: horizontal movement, or rotation about the vertical axis.
    bool lockIsHorizontal = false;

protected:
    // Called by the press filter before MousePress, for the picking tools' gesture flags.
    virtual void BeforeFilteredPress() {}
    // Stops the 3D view's timer while the camera moves during a slow simulation.
    void PauseSimulationWhileNavigating() const;
    // A release that navigation left, made with the pop-up menu binding: the element that pick
    // finds under the mouse gets its menu at the screen position and the event is the tool's. Else
    // (no such binding, or nothing under the mouse) navigation's answer.
    bool ReleaseOpensMenu(const vec2& position, const vec2& screenPosition, int* cursorCode,
                          const std::function<Element*(const vec2&)>& pick, void (MainFrameBase::*show)(int, int));
    static bool IsRotationInput();
    static bool IsZoomInput();

    // Not owned.
    Camera* camera = nullptr;
};

} // namespace Velira
