#pragma once

#include "engine/core/math/Vector.h"

namespace Velira {

// 3x3 float matrix stored column by column: element (row r, column c) at m[3c + r]. Serves as the
// 2D affine transform of pattern space (x' = m0 x + m3 y + m6, y' = m1 x + m4 y + m7) and as a
// 3D rotation.
struct Matrix3
{
    float m[9] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    constexpr float& operator()(int r, int c) { return m[3 * c + r]; }
    constexpr float operator()(int r, int c) const { return m[3 * c + r]; }
    constexpr float& operator[](int i) { return m[i]; }
    constexpr float operator[](int i) const { return m[i]; }
    constexpr bool operator==(const Matrix3&) const = default;

    static constexpr Matrix3 Identity() { return Matrix3(); }

    // this x right: right acts first on a point. Returns a new value, so either operand may be
    // the destination.
    Matrix3 Matrix3Multiply(const Matrix3& right) const;
    Matrix3 operator*(const Matrix3& right) const { return Matrix3Multiply(right); }

    // 2D point and direction of the affine pattern-space transform.
    constexpr vec2 TransformPoint(const vec2& p) const
    {
        return {m[0] * p.x + m[3] * p.y + m[6], m[1] * p.x + m[4] * p.y + m[7]};
    }
    constexpr vec2 TransformVector(const vec2& v) const { return {m[0] * v.x + m[3] * v.y, m[1] * v.x + m[4] * v.y}; }
    // 3D product with the matrix as a rotation.
    constexpr vec3 Transform(const vec3& v) const
    {
        return {m[0] * v.x + m[3] * v.y + m[6] * v.z, m[1] * v.x + m[4] * v.y + m[7] * v.z,
                m[2] * v.x + m[5] * v.y + m[8] * v.z};
    }
};

// 4x4 float matrix stored column by column as OpenGL expects it: element (row r, column c) at
// m[4c + r]. Columns 0..2 are the images of the axes, indices 12..14 the translation; the
// transforms the engine builds keep row 3 at 0, 0, 0, 1. Hand m to glMultMatrixf as it is.
struct Matrix4
{
    float m[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    constexpr float& operator()(int r, int c) { return m[4 * c + r]; }
    constexpr float operator()(int r, int c) const { return m[4 * c + r]; }
    constexpr float& operator[](int i) { return m[i]; }
    constexpr float operator[](int i) const { return m[i]; }
    constexpr bool operator==(const Matrix4&) const = default;

    static constexpr Matrix4 Identity() { return Matrix4(); }
    static constexpr Matrix4 Translation(const vec3& t)
    {
        Matrix4 r;
        r.m[12] = t.x;
        r.m[13] = t.y;
        r.m[14] = t.z;
        return r;
    }

    // this x right: right acts first on a point. Returns a new value.
    Matrix4 Matrix4Multiply(const Matrix4& right) const;
    Matrix4 operator*(const Matrix4& right) const { return Matrix4Multiply(right); }

    constexpr vec3 GetColumn(int c) const { return {m[4 * c], m[4 * c + 1], m[4 * c + 2]}; }
    constexpr void SetColumn(int c, const vec3& v)
    {
        m[4 * c] = v.x;
        m[4 * c + 1] = v.y;
        m[4 * c + 2] = v.z;
    }
    constexpr vec3 GetTranslation() const { return GetColumn(3); }

    // Affine point mapping (row 3 ignored) and direction mapping (no translation).
    constexpr vec3 TransformPoint(const vec3& p) const
    {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    constexpr vec3 TransformVector(const vec3& v) const
    {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
};

// Maps p and divides by the homogeneous w, unless |w| < 1e-5.
vec3 TransformPointProjective(const Matrix4& matrix, const vec3& point);

// Adjugate over determinant. No singularity test: callers pass invertible matrices.
Matrix4 Matrix4Inverse(const Matrix4& matrix);
Matrix3 Matrix3Inverse(const Matrix3& matrix);

// Inverse of a rotation-plus-translation matrix; row 3 is copied unchanged.
Matrix4 Matrix4RigidInverse(const Matrix4& matrix);

// Blends two affine transforms: per-axis scale and translation linearly, rotation along the
// shorter arc. Shear is not kept.
Matrix4 Matrix4Interpolate(const Matrix4& a, const Matrix4& b, float t);

// Look-at frame: columns x, y, z and the eye as translation; it looks along -z towards target.
Matrix4 MakeFrameMatrix(const vec3& eye, const vec3& target, const vec3& up);

// Moves sourcePoint onto targetPoint + offset * targetDirection and turns sourceDirection into
// targetDirection, keeping the world's up axis as upright as the two directions allow.
Matrix4 MakeAlignMatrix(const vec3& sourcePoint, const vec3& sourceDirection, const vec3& targetPoint,
                        const vec3& targetDirection, float offset);

} // namespace Velira
