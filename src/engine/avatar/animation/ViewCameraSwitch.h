#pragma once

namespace Velira {

class Camera;

// How the time line makes a camera the 3D view's camera: the view sits above the time line, so it
// registers itself here while it exists.
class ViewCameraSwitch
{
public:
    virtual ~ViewCameraSwitch() = default;
    virtual void SetActiveCamera(Camera* camera) = 0;
};

} // namespace Velira
