#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"

#include <cmath>

namespace Velira {

// Rotation by angle (radians, counter-clockwise seen from the tip of the axis) about a unit axis,
// by the Rodrigues formula. Only the 3x3 rotation part is written; callers start from an identity.
inline void RotationMatrix4FromAxisAngle(Matrix4& matrix, float angle, const vec3& axis)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float t = 1.0f - c;
    const float x = axis.x, y = axis.y, z = axis.z;
    matrix(0, 0) = c + t * x * x;
    matrix(0, 1) = t * x * y - s * z;
    matrix(0, 2) = t * x * z + s * y;
    matrix(1, 0) = t * x * y + s * z;
    matrix(1, 1) = c + t * y * y;
    matrix(1, 2) = t * y * z - s * x;
    matrix(2, 0) = t * x * z - s * y;
    matrix(2, 1) = t * y * z + s * x;
    matrix(2, 2) = c + t * z * z;
}

inline void RotationMatrix3FromAxisAngle(Matrix3& matrix, float angle, const vec3& axis)
{
    Matrix4 full;
    RotationMatrix4FromAxisAngle(full, angle, axis);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            matrix(r, c) = full(r, c);
    }
}

} // namespace Velira
