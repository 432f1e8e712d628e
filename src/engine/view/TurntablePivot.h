#pragma once

#include "engine/core/math/Vector.h"

namespace Velira {

class Camera;

// The point on the vertical axis the turntables turn the camera about, so that the figure turns in
// its place in the picture: the middle of the current avatar's skin, else the garment's middle,
// else the origin; raised by the camera's preset-view height offset.
vec3 TurntablePivot(const Camera& camera);

} // namespace Velira
