#pragma once

#include <QtCore/QString>

#include <array>
#include <cmath>
#include <cstdint>

namespace Velira {

// The value types of the FBX layer: double-precision vectors and affine matrices addressed by row
// and column (a point is a column vector: p' = M p, translation in column 3), and times counted in
// the ticks of FBX files.

using FbxString = QString;

struct FbxVector4
{
    std::array<double, 4> data{0.0, 0.0, 0.0, 1.0};

    FbxVector4() = default;
    FbxVector4(double x, double y, double z, double w = 1.0) : data{x, y, z, w} {}
    double operator[](int i) const { return data[static_cast<std::size_t>(i)]; }
    double& operator[](int i) { return data[static_cast<std::size_t>(i)]; }

    FbxVector4 operator+(const FbxVector4& other) const
    {
        return {data[0] + other.data[0], data[1] + other.data[1], data[2] + other.data[2], data[3]};
    }
    FbxVector4 operator-(const FbxVector4& other) const
    {
        return {data[0] - other.data[0], data[1] - other.data[1], data[2] - other.data[2], data[3]};
    }
    FbxVector4 operator*(double factor) const
    {
        return {data[0] * factor, data[1] * factor, data[2] * factor, data[3]};
    }

    // Of the first three components.
    double Length() const { return std::sqrt(data[0] * data[0] + data[1] * data[1] + data[2] * data[2]); }
    // Scales the first three components to length 1 (a zero vector stays zero); the old length.
    double Normalize()
    {
        const double length = Length();
        if (length > 0.0)
            for (int i = 0; i < 3; ++i)
                data[static_cast<std::size_t>(i)] /= length;
        return length;
    }
    FbxVector4 CrossProduct(const FbxVector4& other) const
    {
        return {data[1] * other.data[2] - data[2] * other.data[1], data[2] * other.data[0] - data[0] * other.data[2],
                data[0] * other.data[1] - data[1] * other.data[0], 0.0};
    }
};

class FbxAMatrix
{
public:
    // The orders Euler angles are applied in, first axis first: XYZ turns about X, then Y, then Z.
    enum EEulerOrder
    {
        eEulerXYZ = 0,
        eEulerXZY = 1,
        eEulerYZX = 2,
        eEulerYXZ = 3,
        eEulerZXY = 4,
        eEulerZYX = 5,
    };

    FbxAMatrix() = default;

    double Get(int row, int column) const { return m[static_cast<std::size_t>(4 * row + column)]; }
    void Set(int row, int column, double value) { m[static_cast<std::size_t>(4 * row + column)] = value; }
    FbxVector4 GetT() const { return {Get(0, 3), Get(1, 3), Get(2, 3), 1.0}; }
    void SetT(const FbxVector4& t)
    {
        for (int r = 0; r < 3; ++r)
            Set(r, 3, t[r]);
    }
    // The lengths of the three axes the matrix maps the unit axes to.
    FbxVector4 GetS() const;
    // The rotation without scale, as angles in degrees about X, Y and Z applied in that order.
    FbxVector4 GetR() const;
    // Replaces the upper 3x3 part by the rotation of the angles (degrees, XYZ order); the
    // translation stays.
    void SetR(const FbxVector4& degrees);
    static FbxAMatrix Rotation(const FbxVector4& degrees, EEulerOrder order = eEulerXYZ);
    static FbxAMatrix Translation(const FbxVector4& translation);
    static FbxAMatrix Scaling(const FbxVector4& scaling);

    FbxAMatrix operator*(const FbxAMatrix& other) const
    {
        FbxAMatrix product;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                double sum = 0.0;
                for (int k = 0; k < 4; ++k)
                    sum += Get(r, k) * other.Get(k, c);
                product.Set(r, c, sum);
            }
        return product;
    }
    bool operator==(const FbxAMatrix& other) const { return m == other.m; }
    bool operator!=(const FbxAMatrix& other) const { return m != other.m; }
    // Every element within tolerance of the other's.
    bool IsNear(const FbxAMatrix& other, double tolerance) const
    {
        for (std::size_t i = 0; i < 16; ++i)
            if (!(std::fabs(m[i] - other.m[i]) <= tolerance))
                return false;
        return true;
    }

    // The point (w = 1) or direction (w = 0) the matrix maps the vector to.
    FbxVector4 MultT(const FbxVector4& v) const
    {
        FbxVector4 out(0, 0, 0, v[3]);
        for (int r = 0; r < 3; ++r)
            out[r] = Get(r, 0) * v[0] + Get(r, 1) * v[1] + Get(r, 2) * v[2] + Get(r, 3) * v[3];
        return out;
    }

    // The inverse of an affine matrix; a singular one gives the identity.
    FbxAMatrix Inverse() const;

private:
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// A time on a take, in the ticks FBX files count: 46186158000 a second, which every common frame
// rate divides, so that frame times are exact and compare as integers.
class FbxTime
{
public:
    static constexpr std::int64_t kTicksPerSecond = 46186158000LL;

    // The frame rates a file can declare for its scene.
    enum EMode
    {
        eDefaultMode = 0,
        eFrames120 = 1,
        eFrames100 = 2,
        eFrames60 = 3,
        eFrames50 = 4,
        eFrames48 = 5,
        eFrames30 = 6,
        eFrames30Drop = 7,
        eNTSCDropFrame = 8,
        eNTSCFullFrame = 9,
        ePAL = 10,
        eFrames24 = 11,
        eFrames1000 = 12,
        eFilmFullFrame = 13,
        eCustom = 14,
        eFrames96 = 15,
        eFrames72 = 16,
        eFrames59dot94 = 17,
    };

    FbxTime() = default;
    explicit FbxTime(std::int64_t time) : ticks(time) {}
    static FbxTime FromSeconds(double seconds)
    {
        FbxTime time;
        time.SetSecondDouble(seconds);
        return time;
    }

    std::int64_t Get() const { return ticks; }
    void Set(std::int64_t time) { ticks = time; }
    double GetSecondDouble() const { return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond); }
    // Rounded to the nearest tick; out-of-range and undefined seconds clamp.
    void SetSecondDouble(double seconds);
    // hours, minutes, seconds, frames and fields (two a frame) of the mode; a custom mode counts
    // frames at customRate frames a second (30 when that is not positive).
    void SetTime(int hours, int minutes, int seconds, int frames, int fields, EMode mode, double customRate = 0.0);
    // Frames of the mode up to this time, rounded to the nearest frame: a time a few ticks short of
    // a frame (a step of 0.0333... s added up) still counts it.
    std::int64_t GetFrameCount(EMode mode = eDefaultMode, double customRate = 0.0) const;
    // Frames a second of the mode; the default mode is 30 a second.
    static double GetFrameRate(EMode mode, double customRate = 0.0);

    bool operator==(const FbxTime& other) const { return ticks == other.ticks; }
    bool operator!=(const FbxTime& other) const { return ticks != other.ticks; }
    bool operator<(const FbxTime& other) const { return ticks < other.ticks; }
    bool operator<=(const FbxTime& other) const { return ticks <= other.ticks; }
    bool operator>(const FbxTime& other) const { return ticks > other.ticks; }
    bool operator>=(const FbxTime& other) const { return ticks >= other.ticks; }
    // Saturating, so that a time read from a file cannot wrap around.
    FbxTime operator+(const FbxTime& other) const;
    FbxTime& operator+=(const FbxTime& other) { return *this = *this + other; }

private:
    std::int64_t ticks = 0;
};

struct FbxTimeSpan
{
    FbxTime start;
    FbxTime stop;

    FbxTimeSpan() = default;
    FbxTimeSpan(FbxTime from, FbxTime to) : start(from), stop(to) {}
    FbxTime GetStart() const { return start; }
    FbxTime GetStop() const { return stop; }
    void Set(FbxTime from, FbxTime to)
    {
        start = from;
        stop = to;
    }
};

} // namespace Velira
