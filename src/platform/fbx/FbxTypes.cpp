/*
 * Composes and takes apart affine matrices and converts between seconds, frame counts and integer
 * ticks. Rotations are built one axis at a time and multiplied in the chosen order; GetR undoes
 * the XYZ order, first dividing out the column lengths GetS finds. On the time side, seconds and
 * timecodes pass through one clamp before they are stored as ticks, and both timecode conversions
 * take their frame length from GetFrameRate. No state is shared beyond each object's own elements
 * or ticks.
 */
#include "platform/fbx/FbxTypes.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace Velira {

namespace FbxTypesDetail {

constexpr double kDegree = std::numbers::pi / 180.0;

// Takes the two other axes in cyclic order, so one sign pattern serves all three turns. For axis
// 1, a is 2 and b is 0, which puts -s at row 2, column 0, the element GetR reads sin y from.
FbxAMatrix AxisRotation(int axis, double degrees)
{
    const double c = std::cos(degrees * kDegree);
    const double s = std::sin(degrees * kDegree);
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    FbxAMatrix r;
    r.Set(a, a, c);
    r.Set(a, b, -s);
    r.Set(b, a, s);
    r.Set(b, b, c);
    return r;
}

std::int64_t Clamped(double ticks)
{
    // Just below the 64-bit limit of about 9.223e18, so llround gets a value it can represent.
    constexpr double kMax = 9.2e18;
    // Only NaN differs from itself; clamp would let it through to llround.
    if (!(ticks == ticks))
        return 0;
    return static_cast<std::int64_t>(std::llround(std::clamp(ticks, -kMax, kMax)));
}

} // namespace FbxTypesDetail

// Measures columns, not rows. Lengths carry no sign, so a scaling of -2 comes back as 2.
FbxVector4 FbxAMatrix::GetS() const
{
    FbxVector4 scale(0, 0, 0, 0);
    for (int c = 0; c < 3; ++c)
        scale[c] = std::sqrt(Get(0, c) * Get(0, c) + Get(1, c) * Get(1, c) + Get(2, c) * Get(2, c));
    return scale;
}

FbxVector4 FbxAMatrix::GetR() const
{
    using namespace FbxTypesDetail;
    const FbxVector4 scale = GetS();
    const auto r = [this, &scale](int row, int column) {
        // A column of zero length has no direction, so the matching identity column stands in and
        // nothing is divided by zero.
        return scale[column] > 0.0 ? Get(row, column) / scale[column] : (row == column ? 1.0 : 0.0);
    };
    // R = Rz Ry Rx: r20 = -sin y, r21 = sin x cos y, r22 = cos x cos y, r10 = cos y sin z,
    // r00 = cos y cos z.
    const double sy = std::clamp(-r(2, 0), -1.0, 1.0);
    const double y = std::asin(sy);
    double x = 0.0;
    double z = 0.0;
    // Near 90 degrees about Y, cos y nears zero and both atan2 calls would work on rounding noise.
    // The other branch leaves z at 0 and finds one angle for both turns.
    if (std::fabs(sy) < 1.0 - 1e-12) {
        x = std::atan2(r(2, 1), r(2, 2));
        z = std::atan2(r(1, 0), r(0, 0));
    } else {
        // Locked: the turn about Z is folded into X.
        x = std::atan2(-r(1, 2), r(1, 1));
    }
    return {x / kDegree, y / kDegree, z / kDegree, 0.0};
}

// Any scale in the 3x3 part is lost too: GetS gives 1, 1, 1 afterwards, up to rounding.
void FbxAMatrix::SetR(const FbxVector4& degrees)
{
    const FbxAMatrix rotation = Rotation(degrees);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            Set(r, c, rotation.Get(r, c));
}

FbxAMatrix FbxAMatrix::Rotation(const FbxVector4& degrees, EEulerOrder order)
{
    using FbxTypesDetail::AxisRotation;
    const FbxAMatrix x = AxisRotation(0, degrees[0]);
    const FbxAMatrix y = AxisRotation(1, degrees[1]);
    const FbxAMatrix z = AxisRotation(2, degrees[2]);
    // The first axis of the order turns first: it stands rightmost.
    switch (order) {
    case eEulerXZY:
        return y * z * x;
    case eEulerYZX:
        return x * z * y;
    case eEulerYXZ:
        return z * x * y;
    case eEulerZXY:
        return y * x * z;
    case eEulerZYX:
        return x * y * z;
    case eEulerXYZ:
    default:
        return z * y * x;
    }
}

FbxAMatrix FbxAMatrix::Translation(const FbxVector4& translation)
{
    FbxAMatrix t;
    t.SetT(translation);
    return t;
}

FbxAMatrix FbxAMatrix::Scaling(const FbxVector4& scaling)
{
    FbxAMatrix s;
    for (int i = 0; i < 3; ++i)
        s.Set(i, i, scaling[i]);
    return s;
}

FbxAMatrix FbxAMatrix::Inverse() const
{
    const auto at = [this](int r, int c) { return Get(r, c); };
    // Cofactors of the first row: they give the determinant here and the first column of the
    // inverse below.
    const double a = at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1);
    const double b = at(1, 2) * at(2, 0) - at(1, 0) * at(2, 2);
    const double c = at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0);
    const double det = at(0, 0) * a + at(0, 1) * b + at(0, 2) * c;
    FbxAMatrix inverse;
    // The negated comparison catches NaN as well as zero.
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
    // Needs the inverted 3x3 part already set, as the new translation is the old one mapped
    // through it and negated. Scale 2 with translation 6 along X inverts to scale 0.5 with
    // translation -3.
    for (int r = 0; r < 3; ++r)
        inverse.Set(r, 3,
                    -(inverse.Get(r, 0) * at(0, 3) + inverse.Get(r, 1) * at(1, 3) + inverse.Get(r, 2) * at(2, 3)));
    return inverse;
}

void FbxTime::SetSecondDouble(double seconds)
{
    ticks = FbxTypesDetail::Clamped(seconds * static_cast<double>(kTicksPerSecond));
}

double FbxTime::GetFrameRate(EMode mode, double customRate)
{
    switch (mode) {
    case eFrames120:
        return 120.0;
    case eFrames100:
        return 100.0;
    case eFrames60:
        return 60.0;
    case eFrames50:
        return 50.0;
    case eFrames48:
        return 48.0;
    case eNTSCDropFrame:
    case eNTSCFullFrame:
        return 29.9700262;
    case ePAL:
        return 25.0;
    case eFrames24:
        return 24.0;
    case eFrames1000:
        return 1000.0;
    case eFilmFullFrame:
        return 23.976;
    case eCustom:
        // NaN fails the first test and infinity the second, so the callers always divide by a
        // positive, finite rate.
        return customRate > 0.0 && std::isfinite(customRate) ? customRate : 30.0;
    case eFrames96:
        return 96.0;
    case eFrames72:
        return 72.0;
    case eFrames59dot94:
        return 59.94;
    case eDefaultMode:
    case eFrames30:
    case eFrames30Drop:
    default:
        return 30.0;
    }
}

void FbxTime::SetTime(int hours, int minutes, int seconds, int frames, int fields, EMode mode, double customRate)
{
    const double second = static_cast<double>(kTicksPerSecond);
    const double frame = second / GetFrameRate(mode, customRate);
    // The double factors keep large hours and minutes from overflowing int. At 24 frames a second
    // a frame is 1924423250 ticks, so 1 second, 12 frames and 1 field make 70241448625.
    ticks = FbxTypesDetail::Clamped((hours * 3600.0 + minutes * 60.0 + seconds) * second + frames * frame +
                                    fields * frame / 2.0);
}

std::int64_t FbxTime::GetFrameCount(EMode mode, double customRate) const
{
    const double frame = static_cast<double>(kTicksPerSecond) / GetFrameRate(mode, customRate);
    // Halves round away from zero: at 30 frames a second, 769769300 ticks is half a frame and
    // counts as 1, the negative of it as -1.
    return std::llround(static_cast<double>(ticks) / frame);
}

FbxTime FbxTime::operator+(const FbxTime& other) const
{
    std::int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of one tells which
    // limit to take.
    if (__builtin_add_overflow(ticks, other.ticks, &sum))
        sum = other.ticks > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return FbxTime(sum);
}

} // namespace Velira
