#pragma once

#include "engine/core/math/Matrix.h"

namespace Velira {

// Rotation quaternion, w last.
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quaternion&) const = default;
};

constexpr float Dot(const Quaternion& a, const Quaternion& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion QuaternionFromMatrix3(const Matrix3& rotation);
Matrix3 QuaternionToMatrix3(const Quaternion& q);
// Reads the rotation of an affine transform; the scale of each axis column is divided out first.
Quaternion QuaternionFromMatrix4(const Matrix4& matrix);
// Spherical interpolation without renormalisation; q0 when the two are less than 1e-5 apart.
// The caller chooses the hemisphere.
Quaternion QuaternionSlerp(float t, const Quaternion& q0, const Quaternion& q1);

} // namespace Velira
