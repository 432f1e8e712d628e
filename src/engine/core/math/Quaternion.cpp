/*
 * Converts rotations between matrices and quaternions and blends two quaternions along their arc.
 * A 4x4 transform first loses its axis scale, then takes the same path as a plain 3x3 rotation. No
 * result is normalised here, so the formulas rely on unit quaternions and pure rotations coming
 * in.
 */
#include "engine/core/math/Quaternion.h"

#include <algorithm>

namespace Velira {

Matrix3 QuaternionToMatrix3(const Quaternion& q)
{
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix3 r;
    r(0, 0) = 1.0f - 2.0f * (y * y + z * z);
    r(0, 1) = 2.0f * (x * y - w * z);
    r(0, 2) = 2.0f * (x * z + w * y);
    r(1, 0) = 2.0f * (x * y + w * z);
    r(1, 1) = 1.0f - 2.0f * (x * x + z * z);
    r(1, 2) = 2.0f * (y * z - w * x);
    r(2, 0) = 2.0f * (x * z - w * y);
    r(2, 1) = 2.0f * (y * z + w * x);
    r(2, 2) = 1.0f - 2.0f * (x * x + y * y);
    return r;
}

Quaternion QuaternionFromMatrix3(const Matrix3& m)
{
    Quaternion q;
    const float trace = m(0, 0) + m(1, 1) + m(2, 2);
    if (trace > 0.0f) {
        // For a rotation, trace + 1 equals 4w², so s is 2w: the identity has trace 3, which gives
        // s = 2 and w = 1.
        float s = std::sqrt(trace + 1.0f);
        q.w = s / 2.0f;
        s = 0.5f / s;
        q.x = (m(2, 1) - m(1, 2)) * s;
        q.y = (m(0, 2) - m(2, 0)) * s;
        q.z = (m(1, 0) - m(0, 1)) * s;
        return q;
    }
    // Start from the largest diagonal element so that s stays well away from 0.
    int i = 0;
    if (m(1, 1) > m(0, 0))
        i = 1;
    if (m(2, 2) > m(i, i))
        i = 2;
    // i, j, k stay in cyclic order, which gives the difference for w its right sign.
    constexpr int next[3] = {1, 2, 0};
    const int j = next[i];
    const int k = next[j];
    // s is twice the largest component. A half turn about x has diagonal 1, -1, -1, so s = 2, x =
    // 1 and w = 0.
    float s = std::sqrt(m(i, i) - m(j, j) - m(k, k) + 1.0f);
    float v[3];
    v[i] = s / 2.0f;
    s = 0.5f / s;
    q.w = (m(k, j) - m(j, k)) * s;
    v[j] = (m(j, i) + m(i, j)) * s;
    v[k] = (m(k, i) + m(i, k)) * s;
    q.x = v[0];
    q.y = v[1];
    q.z = v[2];
    return q;
}

Quaternion QuaternionFromMatrix4(const Matrix4& a)
{
    Matrix3 r;
    for (int c = 0; c < 3; ++c) {
        const vec3 column = a.GetColumn(c);
        const float len = Length(column);
        for (int row = 0; row < 3; ++row)
            r(row, c) = column[row] / len;
    }
    return QuaternionFromMatrix3(r);
}

Quaternion QuaternionSlerp(float t, const Quaternion& q0, const Quaternion& q1)
{
    // Rounding can push the dot product of unit quaternions past 1, where acos gives NaN.
    const float c = std::clamp(Dot(q0, q1), -1.0f, 1.0f);
    const float theta = std::acos(c);
    if (std::fabs(theta) < 1e-5f)
        return q0;
    const float sinTheta = std::sin(theta);
    const float f0 = std::sin((1.0f - t) * theta) / sinTheta;
    const float f1 = std::sin(t * theta) / sinTheta;
    return {q0.x * f0 + q1.x * f1, q0.y * f0 + q1.y * f1, q0.z * f0 + q1.z * f1, q0.w * f0 + q1.w * f1};
}

} // namespace Velira
