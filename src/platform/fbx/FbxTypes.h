#pragma once

#include <QtCore/QString>

#include <array>
#include <cmath>

namespace Velira {

// The value types of the FBX layer: double-precision vectors and affine matrices addressed by row
// and column (a point is a column vector: p' = M p, translation in column 3), times in seconds.

using FbxString = QString;

struct FbxVector4
{
    std::array<double, 4> data{0.0, 0.0, 0.0, 1.0};

    FbxVector4() = default;
    FbxVector4(double x, double y, double z, double w = 1.0) : data{x, y, z, w} {}
    double operator[](int i) const { return data[static_cast<std::size_t>(i)]; }
    double& operator[](int i) { return data[static_cast<std::size_t>(i)]; }
};

class FbxAMatrix
{
public:
    FbxAMatrix() = default;

    double Get(int row, int column) const { return m[static_cast<std::size_t>(4 * row + column)]; }
    void Set(int row, int column, double value) { m[static_cast<std::size_t>(4 * row + column)] = value; }
    FbxVector4 GetT() const { return {Get(0, 3), Get(1, 3), Get(2, 3), 1.0}; }
    void SetT(const FbxVector4& t)
    {
        for (int r = 0; r < 3; ++r)
            Set(r, 3, t[r]);
    }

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

    // The point (w = 1) or direction (w = 0) the matrix maps the vector to.
    FbxVector4 MultT(const FbxVector4& v) const
    {
        FbxVector4 out(0, 0, 0, v[3]);
        for (int r = 0; r < 3; ++r)
            out[r] = Get(r, 0) * v[0] + Get(r, 1) * v[1] + Get(r, 2) * v[2] + Get(r, 3) * v[3];
        return out;
    }

    // The inverse of an affine matrix; a singular one gives the identity.
    FbxAMatrix Inverse() const
    {
        const auto at = [this](int r, int c) { return Get(r, c); };
        const double a = at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1);
        const double b = at(1, 2) * at(2, 0) - at(1, 0) * at(2, 2);
        const double c = at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0);
        const double det = at(0, 0) * a + at(0, 1) * b + at(0, 2) * c;
        FbxAMatrix inverse;
        if (!(std::fabs(det) > 0.0) || !std::isfinite(det))
            return inverse;
        const double s = 1.0 / det;
        inverse.Set(0, 0, a * s);
        inverse.Set(0, 1, (at(0, 2) * at(2, 1) - at(0, 1) * at(2, 2)) * s);
        inverse.Set(0, 2, (at(0, 1) * at(1, 2) - at(0, 2) * at(1, 1)) * s);
        inverse.Set(1, 0, b * s);
        inverse.Set(1, 1, (at(0, 0) * at(2, 2) - at(0, 2) * at(2, 0)) * s);
        inverse.Set(1, 2, (at(0, 2) * at(1, 0) - at(0, 0) * at(1, 2)) * s);
        inverse.Set(2, 0, c * s);
        inverse.Set(2, 1, (at(0, 1) * at(2, 0) - at(0, 0) * at(2, 1)) * s);
        inverse.Set(2, 2, (at(0, 0) * at(1, 1) - at(0, 1) * at(1, 0)) * s);
        for (int r = 0; r < 3; ++r)
            inverse.Set(r, 3,
                        -(inverse.Get(r, 0) * at(0, 3) + inverse.Get(r, 1) * at(1, 3) + inverse.Get(r, 2) * at(2, 3)));
        return inverse;
    }

private:
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// A time on a take, in seconds.
class FbxTime
{
public:
    FbxTime() = default;
    static FbxTime FromSeconds(double seconds)
    {
        FbxTime time;
        time.seconds = seconds;
        return time;
    }
    double GetSecondDouble() const { return seconds; }
    void SetSecondDouble(double value) { seconds = value; }

private:
    double seconds = 0.0;
};

} // namespace Velira
