#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"

#include <cmath>

namespace Velira {

// Rotation by angle (radians, counter-clockwise seen from the tip of the axis) about a unit axis,
// by the Rodrigues formula; the axis is not normalised here, callers pass a unit one. Only the 3x3
// rotation part is written: the translation and the last row keep what the matrix held.
inline void RotationMatrix4FromAxisAngle(Matrix4& matrix, float angle, const vec3& axis)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float t = 1.0f - c;
    const float x = axis.x, y = axis.y, z = axis.z;
    // The diagonal in this form stays exactly 1 for the axis component of a coordinate axis.
    matrix(0, 0) = (1.0f - x * x) * c + x * x;
    matrix(0, 1) = t * x * y - s * z;
    matrix(0, 2) = t * x * z + s * y;
    matrix(1, 0) = t * x * y + s * z;
    matrix(1, 1) = (1.0f - y * y) * c + y * y;
    matrix(1, 2) = t * y * z - s * x;
    matrix(2, 0) = t * x * z - s * y;
    matrix(2, 1) = t * y * z + s * x;
    matrix(2, 2) = (1.0f - z * z) * c + z * z;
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
