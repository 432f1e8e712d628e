/*
 * Converts fabric property values to slider levels and back. Both public functions first ask
 * GetScaleFamily which scale a kind uses, then hand over to the matching pair of conversions, so
 * the two directions of a scale must be changed together. Stiffness and bending share one
 * table-driven converter, density and pressure have their own pieces, and the remaining scales are
 * plain multiplications. Levels are whole numbers, so converting a value to a level and back
 * generally returns a nearby value, not the same one.
 */
#include "engine/core/util/PhysicalSliderScale.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace PhysicalSliderScaleDetail {

// Rounds half up, in single precision.
int Nearest(float t)
{
    // floor keeps halves going upwards for negative input too: -2.5 gives -2, where std::round
    // would give -3.
    return static_cast<int>(std::floor(t + 0.5f));
}

// One linear piece of a scale: values above `from` up to `to` map to levels above `firstLevel`
// in steps of `step`.
struct Piece
{
    float from;
    float to;
    int firstLevel;
    float step;
};

// The stiffness and bending scales: below the first piece level 0, above the last level 99.
// Levels up to lastLevel lie on the pieces; every level past it stands for topValue.
struct StepScale
{
    const Piece* pieces;
    int count;
    int lastLevel;
    float topValue;

    // Upper ends are inclusive, so a value on a border belongs to the lower piece. On the
    // stiffness scale 32,000 lies in the second piece: (32,000 - 10,000) / 5,000 = 4.4, rounded to
    // 4, plus 9 gives level 13.
    int ToLevel(float x) const
    {
        if (x <= pieces[0].from)
            return 0;
        for (int i = 0; i < count; ++i) {
            if (x <= pieces[i].to)
                return pieces[i].firstLevel + Nearest((x - pieces[i].from) / pieces[i].step);
        }
        return 99;
    }

    // The inverse walks the same pieces by level: stiffness level 13 gives 10,000 + 5,000 x 4 =
    // 30,000.
    float ToValue(int n) const
    {
        if (n <= 0)
            return pieces[0].from;
        for (int i = 0; i < count; ++i) {
            // A piece ends where the next one starts; the last piece has no successor and takes
            // its end from lastLevel.
            const int pieceEnd = i + 1 < count ? pieces[i + 1].firstLevel : lastLevel;
            if (n <= pieceEnd)
                return pieces[i].from + pieces[i].step * static_cast<float>(n - pieces[i].firstLevel);
        }
        return topValue;
    }
};

// The pieces must join without gaps: `from` repeats the previous `to`, and firstLevel equals the
// previous firstLevel plus that piece's number of steps. The second piece has 90,000 / 5,000 = 18
// steps, so the third starts at 9 + 18 = 27. Changing a step or a border therefore shifts the
// levels after it.
constexpr Piece kStiffness[] = {{1000.f, 10000.f, 0, 1000.f},
                                {10000.f, 100000.f, 9, 5000.f},
                                {100000.f, 400000.f, 27, 10000.f},
                                {400000.f, 4000000.f, 57, 100000.f},
                                {4000000.f, 10000000.f, 93, 1000000.f}};
constexpr StepScale kStiffnessScale = {kStiffness, 5, 99, 10000000.f};

// Level 98 stands for 1,700,000 and every level from 99 on for 2,000,000.
constexpr Piece kBending[] = {
    {0.f, 100.f, 0, 10.f},         {100.f, 1000.f, 10, 50.f},        {1000.f, 3000.f, 28, 100.f},
    {3000.f, 20000.f, 48, 1000.f}, {20000.f, 200000.f, 65, 10000.f}, {200000.f, 1700000.f, 83, 100000.f}};
// Here the pieces end at 83 + 15 = 98, so lastLevel is 98 and level 99 is left for values above
// 1,700,000.
constexpr StepScale kBendingScale = {kBending, 6, 98, 2000000.f};

int DensityToLevel(float x)
{
    if (x <= 0.00003f)
        return 0;
    if (x <= 0.0009f)
        return Nearest((x - 0.00003f) * 100000.f);
    // The first piece spans 87 steps and this one 12, ending at 87 + 12 = 99. A density of 0.0015
    // gives 87 + 6 = 93.
    if (x <= 0.0021f)
        return 87 + Nearest((x - 0.0009f) * 10000.f);
    return 99;
}

float LevelToDensity(int n)
{
    if (n <= 0)
        return 0.00003f;
    if (n <= 87)
        return static_cast<float>(n) / 100000.f + 0.00003f;
    // Undoes the coarser piece: level 93 gives 6 / 10,000 + 0.0009 = 0.0015.
    if (n <= 99)
        return static_cast<float>(n - 87) / 10000.f + 0.0009f;
    return 0.0021f;
}

// Rounds towards minus infinity: the pressure scale is symmetric about 0 only in its pieces.
int PressureToLevel(float x)
{
    // Rounding down sends 0.5 to level 0 but -0.5 to level -1.
    auto level = [](float t) { return static_cast<int>(std::floor(t)); };
    if (x <= -1500.f)
        return -100;
    // The outer 1,400 units share 30 levels: -800 gives -700 x 30 / 1,400 - 70 = -85.
    if (x < -100.f)
        return level((x + 100.f) * 30.f / 1400.f - 70.f);
    if (x < -50.f)
        return level((x + 50.f) * 20.f / 50.f - 50.f);
    if (x <= 50.f)
        return level(x);
    // Between 50 and 100 a level covers 2.5 units, so 75 gives 25 x 20 / 50 + 50 = 60.
    if (x <= 100.f)
        return level((x - 50.f) * 20.f / 50.f + 50.f);
    if (x < 1500.f)
        return level((x - 100.f) * 30.f / 1400.f + 70.f);
    return 100;
}

float LevelToPressure(int n)
{
    const float f = static_cast<float>(n);
    if (n <= -100)
        return -1500.f;
    // The level borders match the value borders of PressureToLevel: -70 stands for -100 and -50
    // for -50. Level -85 gives -15 x 1,400 / 30 - 100 = -800.
    if (n <= -71)
        return (f + 70.f) * 1400.f / 30.f - 100.f;
    if (n <= -51)
        return (f + 50.f) * 50.f / 20.f - 50.f;
    if (n <= 50)
        return f;
    if (n <= 70)
        return (f - 50.f) * 50.f / 20.f + 50.f;
    if (n <= 99)
        return (f - 70.f) * 1400.f / 30.f + 100.f;
    return 1500.f;
}

// The scale each property kind uses.
enum class ScaleFamily
{
    Stiffness,
    Bending,
    Ratio,    // level = 100 x, clamped; value = level / 100
    Fraction, // level = 100 x, not clamped; value = level x 0.01
    Damping,
    Density,
    Pressure,
    None,
};

// The single place that ties a kind to its scale; a kind not listed here converts to 0 in both
// directions.
ScaleFamily GetScaleFamily(int kind)
{
    switch (kind) {
    case PhysicalPropertyKind::StretchWeft:
    case PhysicalPropertyKind::StretchWarp:
    case PhysicalPropertyKind::Shear:
        return ScaleFamily::Stiffness;
    case PhysicalPropertyKind::BendingWeft:
    case PhysicalPropertyKind::BendingWarp:
        return ScaleFamily::Bending;
    case PhysicalPropertyKind::BucklingRatioWeft:
    case PhysicalPropertyKind::BucklingRatioWarp:
        return ScaleFamily::Ratio;
    case PhysicalPropertyKind::BucklingStiffnessWeft:
    case PhysicalPropertyKind::BucklingStiffnessWarp:
    case PhysicalPropertyKind::FrictionCoefficient:
        return ScaleFamily::Fraction;
    case PhysicalPropertyKind::InternalDamping:
        return ScaleFamily::Damping;
    case PhysicalPropertyKind::Density:
        return ScaleFamily::Density;
    case PhysicalPropertyKind::Pressure:
        return ScaleFamily::Pressure;
    default:
        return ScaleFamily::None;
    }
}

} // namespace PhysicalSliderScaleDetail

int PhysicalValueToLevel(float value, int kind)
{
    using namespace PhysicalSliderScaleDetail;
    switch (GetScaleFamily(kind)) {
    case ScaleFamily::Stiffness:
        return kStiffnessScale.ToLevel(value);
    case ScaleFamily::Bending:
        return kBendingScale.ToLevel(value);
    case ScaleFamily::Ratio:
        // A ratio of 1 would reach level 100 and is held at 99, which converts back to 0.99.
        return std::clamp(Nearest(100.f * value), 0, 99);
    case ScaleFamily::Fraction:
        return Nearest(100.f * value);
    case ScaleFamily::Damping:
        // Levels are steps of 0.0001: 0.0042 gives 42, and 0.01 or more stays at 99.
        return std::clamp(Nearest(10000.f * value), 0, 99);
    case ScaleFamily::Density:
        return DensityToLevel(value);
    case ScaleFamily::Pressure:
        return PressureToLevel(value);
    case ScaleFamily::None:
        break;
    }
    return 0;
}

// Out-of-range levels are limited by the stiffness, bending, density and pressure scales, which
// return their end values. The plain divisions and the multiplication are not limited: a ratio
// level of 150 gives 1.5.
float LevelToPhysicalValue(int level, int kind)
{
    using namespace PhysicalSliderScaleDetail;
    const float n = static_cast<float>(level);
    switch (GetScaleFamily(kind)) {
    case ScaleFamily::Stiffness:
        return kStiffnessScale.ToValue(level);
    case ScaleFamily::Bending:
        return kBendingScale.ToValue(level);
    case ScaleFamily::Ratio:
        return n / 100.f;
    case ScaleFamily::Fraction:
        return n * 0.01f;
    case ScaleFamily::Damping:
        return n / 10000.f;
    case ScaleFamily::Density:
        return LevelToDensity(level);
    case ScaleFamily::Pressure:
        return LevelToPressure(level);
    case ScaleFamily::None:
        break;
    }
    return 0.f;
}

} // namespace Velira
