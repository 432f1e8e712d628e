#pragma once

#include "engine/core/math/RotationMatrix.h"
#include "engine/core/math/Matrix.h"

namespace Velira {

// The placement turned by angle (radians) about the axis through its own origin: the rotation
// acts on the axes, and the translation stays where it was.
inline Matrix4 RotateAboutOwnOrigin(const Matrix4& placement, const vec3& axis, float angle)
{
    Matrix4 rotation;
    RotationMatrix4FromAxisAngle(rotation, angle, axis);
    Matrix4 turned = placement;
    turned.SetColumn(3, vec3());
    turned = rotation * turned;
    turned.SetColumn(3, placement.GetTranslation());
    return turned;
}

} // namespace Velira
