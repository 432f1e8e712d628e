#pragma once

#include "engine/core/math/Vector.h"

#include <memory>

namespace Velira {

class AvatarWindowAction;
class Camera;
class MainFrameBase;

// What the render window keeps besides its scene: its own camera, the 3D tool that moves it (and,
// with a 3D window, picks), the cursor mode the tool writes and the double-click flag it reads.
class ViewHQBase
{
public:
    ViewHQBase();
    virtual ~ViewHQBase();
    ViewHQBase(const ViewHQBase&) = delete;
    ViewHQBase& operator=(const ViewHQBase&) = delete;

    // The camera's viewport; once it has an area, a frustum at the near distance with 40 degrees
    // across the wider side.
    virtual void SetViewport(int x, int y, int width, int height);
    virtual void Redraw() {}
    virtual void Reserved() {}
    // A press of a camera binding handed to the tool; redraws when the tool says so.
    void CameraPress(const vec2& scenePosition, const vec2& screenPosition);

    MainFrameBase* mainFrame = nullptr;
    std::unique_ptr<Camera> camera;
    std::unique_ptr<AvatarWindowAction> tool;
    // 0 arrow, 1 pan, 2 zoom.
    int cursorMode = 0;
    bool pressed = false;
};

} // namespace Velira
