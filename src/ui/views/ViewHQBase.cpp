/*
 * Owns a camera and the tool that steers it, fits the camera's frustum to the viewport and passes
 * mouse presses to the tool.
 */
#include "ui/views/ViewHQBase.h"

#include "engine/core/CurrentInputState.h"
#include "engine/scene/camera/Camera.h"
#include "engine/tools/AvatarWindowCameraAction.h"

#include <algorithm>
#include <cmath>

namespace Velira {

ViewHQBase::ViewHQBase()
    : camera(std::make_unique<Camera>()), tool(std::make_unique<AvatarWindowCameraAction>(camera.get()))
{}

ViewHQBase::~ViewHQBase()
{
    // The tool was built on the raw camera pointer, so it goes first.
    tool.reset();
    camera.reset();
}

void ViewHQBase::SetViewport(int x, int y, int width, int height)
{
    camera->SetViewport(x, y, width, height);
    // An empty viewport keeps the previous frustum and avoids a division by zero below.
    if (camera->viewportWidth == 0 || camera->viewportHeight == 0)
        return;
    const float nearDistance = camera->nearPlane;
    const float half = std::tan(0.34906587f) * nearDistance;
    const float w = static_cast<float>(camera->viewportWidth);
    const float h = static_cast<float>(camera->viewportHeight);
    // The longer side gets the full half extent: tan is about 0.364, so a near plane of 1 and 1600
    // x 800 give half sizes 0.364 and 0.182.
    const float halfWidth = w >= h ? half : half * w / h;
    const float halfHeight = w >= h ? half * h / w : half;
    camera->projectionMode = Camera::OffCentreFrustum;
    camera->frustumLeft = -halfWidth;
    camera->frustumRight = halfWidth;
    camera->frustumBottom = -halfHeight;
    camera->frustumTop = halfHeight;
}

void ViewHQBase::CameraPress(const vec2& scenePosition, const vec2& screenPosition)
{
    const CurrentInputState& input = CurrentInputState::Get();
    const bool shift = (input.modifiers & CurrentInputState::Shift) != 0;
    const bool control = (input.modifiers & CurrentInputState::Control) != 0;
    if (tool != nullptr &&
        DispatchMousePress(*tool, scenePosition, screenPosition, pressed, shift, control, &cursorMode))
        Redraw();
}

} // namespace Velira
