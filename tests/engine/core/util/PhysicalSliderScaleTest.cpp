/*
 * Checks the conversion between physical values and slider levels in both directions, first
 * against fixed pairs and then as a round trip. An integer kind picks the scale, and some kinds
 * share one, such as 0 to 2 for stiffness. The pairs sit at the ends of pieces, at rounding points
 * and just outside the range, where a changed scale shows first.
 */
#include "engine/core/util/PhysicalSliderScale.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;

namespace VeliraUtilTest {

// One pair, read from value to level in the first test and from level to value in the second. The
// tables differ where clamping loses the input: 500 gives level 0, but level 0 gives 1000.
struct ValueLevel
{
    int kind;
    float value;
    int level;
};

TEST(UtilPhysicalSliderScale, ValuesMapToLevels)
{
    // Stiffness steps by 1000 up to level 9 and by 5000 up to level 27: 12500 is 9 + 2500 / 5000 =
    // 9.5, hence 10. Pressure rises by 1400 over levels 70 to 100: 800 gives 70 + 700 * 30 / 1400
    // = 85.
    const ValueLevel cases[] = {
        // stiffness: the ends of every piece
        {0, 1000.f, 0},
        {0, 500.f, 0},
        {0, 10000.f, 9},
        {1, 100000.f, 27},
        {2, 400000.f, 57},
        {0, 4000000.f, 93},
        {0, 10000000.f, 99},
        {0, 20000000.f, 99},
        {0, 1499.f, 0},
        {0, 1500.f, 1},
        {0, 12500.f, 10}, // rounds half up
        // bending: level 98 is 1,700,000, anything above is 99
        {3, 0.f, 0},
        {3, 100.f, 10},
        {4, 1000.f, 28},
        {3, 3000.f, 48},
        {3, 20000.f, 65},
        {3, 200000.f, 83},
        {3, 1700000.f, 98},
        {3, 1700001.f, 99},
        // ratios, clamped to 0..99
        {5, 1.5f, 99},
        {6, -0.2f, 0},
        {5, 0.42f, 42},
        // buckling stiffness and friction are not clamped
        {7, 1.5f, 150},
        {11, -0.3f, -30},
        {8, 0.35f, 35},
        // damping
        {9, 0.0042f, 42},
        {9, 0.5f, 99},
        // density
        {10, 0.00001f, 0},
        {10, 0.0009f, 87},
        {10, 0.00053f, 50},
        {10, 0.0015f, 93},
        {10, 0.5f, 99},
        // pressure rounds towards minus infinity
        {12, -0.5f, -1},
        {12, 0.5f, 0},
        {12, 75.f, 60},
        {12, -75.f, -60},
        {12, -1500.f, -100},
        {12, 1500.f, 100},
        {12, 800.f, 85},
        {12, -800.f, -85},
        // kinds without a scale
        {13, 5.f, 0},
        {-1, 5.f, 0},
    };
    for (const ValueLevel& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " value " << c.value);
        EXPECT_EQ(PhysicalValueToLevel(c.value, c.kind), c.level);
    }
}

TEST(UtilPhysicalSliderScale, LevelsMapToValues)
{
    const ValueLevel cases[] = {
        {0, 1000.f, 0},       {0, 1000.f, -5},     {0, 5000.f, 4},     {1, 15000.f, 10},
        {2, 110000.f, 28},    {0, 500000.f, 58},   {0, 5000000.f, 94}, {0, 10000000.f, 99},
        {0, 10000000.f, 100}, {3, 0.f, 0},         {3, 100.f, 10},     {4, 1700000.f, 98},
        {3, 2000000.f, 99},   {3, 2000000.f, 150}, {5, 0.42f, 42},     {7, 1.5f, 150},
        {9, 0.0042f, 42},     {10, 0.00003f, 0},   {10, 0.0009f, 87},  {10, 0.0010f, 88},
        {10, 0.0021f, 99},    {10, 0.0021f, 100},  {12, 75.f, 60},     {12, -75.f, -60},
        {12, -1500.f, -100},  {12, 1500.f, 100},   {12, -7.f, -7},     {12, 100.f + 1400.f / 30.f, 71},
        {13, 0.f, 50},
    };
    for (const ValueLevel& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " level " << c.level);
        // The relative part suits values up to ten million; the fixed 1e-9 leaves room for
        // rounding when the expected value is 0 or a tiny density.
        EXPECT_NEAR(LevelToPhysicalValue(c.level, c.kind), c.value, std::fabs(c.value) * 1e-6f + 1e-9f);
    }
}

// Moving the slider and reading the value back must not drift: every level survives the way
// through its value.
TEST(UtilPhysicalSliderScale, EveryLevelSurvivesTheRoundTrip)
{
    for (int kind = 0; kind <= 12; ++kind) {
        const int first = kind == 12 ? -100 : 0;
        const int last = kind == 12 ? 100 : 99;
        for (int level = first; level <= last; ++level) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " level " << level);
            // Pressure is the delicate kind here because it rounds down: a value just under level
            // 71's 146.67 could read back as 70.
            EXPECT_EQ(PhysicalValueToLevel(LevelToPhysicalValue(level, kind), kind), level);
        }
    }
}

} // namespace VeliraUtilTest
