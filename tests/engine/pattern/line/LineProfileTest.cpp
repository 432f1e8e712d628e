#include "engine/pattern/line/Line.h"

#include "../LineTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using namespace Velira;

namespace LineProfileTestDetail {

struct Profiled
{
    Profiled(bool curvedSide, qint32 curvature, qint32 doubleSided) : line(&a, &b)
    {
        line.m_CurvedSideGeometry = curvedSide;
        line.m_Curvature = curvature;
        line.m_DoubleSided = doubleSided;
    }
    Point a{{0, 0}, false};
    Point b{{10, 0}, false};
    Line line;
};

} // namespace LineProfileTestDetail

using LineProfileTestDetail::Profiled;

TEST(LineProfile, AFlatBandWithoutTheCurvedSide)
{
    Profiled flat(false, 80, 0);
    for (int k = 0; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const float s = flat.line.GetProfilePosition(4.f, k, 8);
        EXPECT_FLOAT_EQ(s, 0.5f * static_cast<float>(k));
        const float radius = flat.line.GetProfileRadius(s, 2.f);
        EXPECT_FLOAT_EQ(radius, std::fabs(2.f - s));
        EXPECT_FLOAT_EQ(flat.line.GetProfileAngle(s, 2.f, radius), radius == 0.f ? 0.f : (s < 2.f ? 0.f : -3.1415927f));
    }
}

TEST(LineProfile, RoundedCornersOfTheCurvedSide)
{
    // w = 4, n = 8, single sided at 50 %: q = 2, r = 1; the flat part is spread evenly.
    Profiled half(true, 50, 0);
    EXPECT_FLOAT_EQ(half.line.GetProfilePosition(4.f, 0, 8), 0.f);
    for (int i = 2; i <= 6; ++i)
        EXPECT_FLOAT_EQ(half.line.GetProfilePosition(4.f, i, 8), 1.f + static_cast<float>(i - 1) * 2.f / 6.f) << i;
    EXPECT_FLOAT_EQ(half.line.GetProfilePosition(4.f, 8, 8), 4.f);
    // On the flat part the profile keeps the corner radius as its height.
    EXPECT_FLOAT_EQ(half.line.GetProfileRadius(2.f, 2.f), 1.f);

    // At 100 % the flat middle has no width: a half circle about the axis.
    Profiled round(true, 100, 0);
    for (int k = 0; k <= 8; ++k) {
        const float s = round.line.GetProfilePosition(4.f, k, 8);
        EXPECT_NEAR(round.line.GetProfileRadius(s, 2.f), 2.f, 1e-3f) << k;
    }
    EXPECT_NEAR(round.line.GetProfileAngle(0.f, 2.f, 2.f), 0.f, 1e-6f);
    EXPECT_NEAR(round.line.GetProfileAngle(2.f, 2.f, 2.f), 1.5707964f, 1e-6f);
    EXPECT_NEAR(round.line.GetProfileAngle(4.f, 2.f, 2.f), 3.1415927f, 1e-6f);

    // Double sided, the middle step lies exactly at half the width.
    Profiled both(true, 60, 1);
    EXPECT_FLOAT_EQ(both.line.GetProfilePosition(4.f, 4, 8), 2.f);
    // Four steps leave each quarter circle one step: no angle step is divided by zero.
    Profiled coarse(true, 100, 0);
    for (int k = 0; k <= 4; ++k)
        EXPECT_TRUE(std::isfinite(coarse.line.GetProfilePosition(2.f, k, 4))) << k;
}

TEST(LineProfile, GlobalBoundsOfTheSamples)
{
    PatternTest::Polyline curve({{0, 0}, {5, 8}, {10, -2}, {12, 0}});
    vec2 least;
    vec2 most;
    Matrix3 shifted;
    shifted[6] = 100.f;
    curve.line.GetGlobalBounds(least, most, shifted);
    EXPECT_EQ(least, vec2(100, -2));
    EXPECT_EQ(most, vec2(112, 8));
    Line empty;
    empty.GetGlobalBounds(least, most, shifted);
    EXPECT_EQ(least, vec2(FLT_MAX, FLT_MAX));
}
