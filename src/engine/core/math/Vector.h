#pragma once

#include <cmath>

namespace Velira {

// Single-precision value types for points, directions and colours. Lengths are millimetres.
struct vec2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr vec2() = default;
    constexpr vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr vec2& operator+=(const vec2& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr vec2& operator-=(const vec2& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr vec2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr vec2& operator/=(float s)
    {
        x /= s;
        y /= s;
        return *this;
    }
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }
    constexpr bool operator==(const vec2&) const = default;
};

struct vec3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr vec3() = default;
    constexpr vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr vec3& operator+=(const vec3& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr vec3& operator-=(const vec3& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr vec3& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr vec3& operator/=(float s)
    {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr bool operator==(const vec3&) const = default;
};

struct vec4
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr vec4() = default;
    constexpr vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const vec4&) const = default;
};

static_assert(sizeof(vec2) == 2 * sizeof(float), "vec2 must stay two packed floats");
static_assert(sizeof(vec3) == 3 * sizeof(float), "vec3 must stay three packed floats (vertex arrays)");
static_assert(sizeof(vec4) == 4 * sizeof(float), "vec4 must stay four packed floats");

// Shortest vector that still counts as a direction.
inline constexpr float kDirectionEpsilon = 1e-5f;

constexpr vec2 operator+(const vec2& a, const vec2& b)
{
    return {a.x + b.x, a.y + b.y};
}
constexpr vec2 operator-(const vec2& a, const vec2& b)
{
    return {a.x - b.x, a.y - b.y};
}
constexpr vec2 operator-(const vec2& a)
{
    return {-a.x, -a.y};
}
constexpr vec2 operator*(const vec2& a, float s)
{
    return {a.x * s, a.y * s};
}
constexpr vec2 operator*(float s, const vec2& a)
{
    return {a.x * s, a.y * s};
}
constexpr vec2 operator/(const vec2& a, float s)
{
    return {a.x / s, a.y / s};
}

constexpr vec3 operator+(const vec3& a, const vec3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr vec3 operator-(const vec3& a, const vec3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr vec3 operator-(const vec3& a)
{
    return {-a.x, -a.y, -a.z};
}
constexpr vec3 operator*(const vec3& a, float s)
{
    return {a.x * s, a.y * s, a.z * s};
}
constexpr vec3 operator*(float s, const vec3& a)
{
    return {a.x * s, a.y * s, a.z * s};
}
constexpr vec3 operator/(const vec3& a, float s)
{
    return {a.x / s, a.y / s, a.z / s};
}

constexpr float Dot(const vec2& a, const vec2& b)
{
    return a.x * b.x + a.y * b.y;
}
constexpr float Dot(const vec3& a, const vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// z component of the 3D cross product of two plane vectors.
constexpr float Cross(const vec2& a, const vec2& b)
{
    return a.x * b.y - a.y * b.x;
}
constexpr vec3 Cross(const vec3& a, const vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Whether every component is a finite number (readers refuse anything else as damaged).
inline bool IsFinite(const vec2& a)
{
    return std::isfinite(a.x) && std::isfinite(a.y);
}
inline bool IsFinite(const vec3& a)
{
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}
inline float Length(const vec2& a)
{
    return std::sqrt(a.x * a.x + a.y * a.y);
}
inline float Length(const vec3& a)
{
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}
constexpr float LengthSquared(const vec3& a)
{
    return a.x * a.x + a.y * a.y + a.z * a.z;
}

// Normalises v in place and returns its former length. A vector shorter than 1e-5 becomes
// (1, 0, 0) so that callers always get a usable direction.
inline float Normalize3(vec3& v)
{
    const float len = Length(v);
    if (len >= kDirectionEpsilon) {
        v.x /= len;
        v.y /= len;
        v.z /= len;
    } else {
        v = vec3(1.0f, 0.0f, 0.0f);
    }
    return len;
}

// 2D counterpart of Normalize3: only a length strictly above 1e-5 is divided, else (1, 0).
inline float Normalize2(vec2& v)
{
    const float len = Length(v);
    if (len > kDirectionEpsilon) {
        v.x /= len;
        v.y /= len;
    } else {
        v = vec2(1.0f, 0.0f);
    }
    return len;
}

// Copies that come back normalised, for expressions.
inline vec3 Normalized3(vec3 v)
{
    Normalize3(v);
    return v;
}
inline vec2 Normalized2(vec2 v)
{
    Normalize2(v);
    return v;
}

// Direction angle of (x, y) in degrees, 0 to under 360; 0 for a vector shorter than 1e-5.
float GetAngle2D(float x, float y);

// Counter-clockwise angle from a to b in degrees, 0 to under 360. Both come back normalised.
float GetAngleBetween2D(vec2& a, vec2& b);

// Angle between the directions a and b in degrees, 0 to 180, whichever way round.
float AngleDifference(vec2 a, vec2 b);

} // namespace Velira
