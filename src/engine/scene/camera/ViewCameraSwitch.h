#pragma once

namespace Velira {

class Camera;

// How code below the 3D view makes a camera the view's camera (picking a camera, the time line's
// camera animations): the view sits above them, so it registers itself here while it exists.
class ViewCameraSwitch
{
public:
    virtual ~ViewCameraSwitch() = default;
    // The camera becomes the view's only active camera.
    virtual void SetActiveCamera(Camera* camera) = 0;
};

} // namespace Velira
