#pragma once

#include "engine/view/AvatarWindowAction.h"

namespace Velira {

class Camera;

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

    bool rotationAxisLock = false;
    bool panAxisLock = false;
    // The axis of the active lock: horizontal movement, or rotation about the vertical axis.
    bool lockIsHorizontal = false;

protected:
    // Called by the press filter before MousePress, for the picking tools' gesture flags.
    virtual void BeforeFilteredPress() {}
    // Stops the 3D view's timer while the camera moves during a slow simulation.
    void PauseSimulationWhileNavigating() const;
    static bool IsRotationInput();
    static bool IsZoomInput();

    // Not owned.
    Camera* camera = nullptr;
};

} // namespace Velira
