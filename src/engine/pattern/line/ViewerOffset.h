#pragma once

#include "engine/core/math/Vector.h"

namespace Velira {

// One unit towards the viewer of the 3D view's current camera (the back axis of the camera's
// placement), added to what lines draw on the cloth so that they show in front of it; (-1, 0, 0)
// for a degenerate axis, and no offset without a camera.
vec3 GetViewerOffset();

} // namespace Velira
