#pragma once

#include "engine/view/AvatarWindowAction.h"

namespace Velira {

class Camera;

// The camera navigation of the 3D window: it moves the view's camera, which the view hands over
// whenever another camera becomes the view's camera.
class AvatarWindowCameraAction : public AvatarWindowAction
{
public:
    virtual void SetCamera(Camera* newCamera) { camera = newCamera; }
    Camera* GetCamera() const { return camera; }

protected:
    // Not owned.
    Camera* camera = nullptr;
};

} // namespace Velira
