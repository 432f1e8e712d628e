// The axis-angle rotation helpers: the element layout the rest of the program relies on.
#include "engine/core/math/RotationMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Velira;

// A quarter turn about z takes x onto y. Stored column by column, the nine floats read row by row
// as the images of the three axes: (0, 1, 0), (-1, 0, 0), (0, 0, 1).
TEST(RotationMatrix, QuarterTurnAboutZ)
{
    const float quarter = std::numbers::pi_v<float> / 2.f;
    Matrix3 three;
    RotationMatrix3FromAxisAngle(three, quarter, vec3(0, 0, 1));
    const float expected[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(three.m[i], expected[i], 1e-6f) << i;
    const vec3 turned = three.Transform(vec3(1, 0, 0));
    EXPECT_NEAR(turned.x, 0.f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.f, 1e-6f);
    EXPECT_EQ(three.m[8], 1.f) << "exactly 1 on the axis";
}

// Angle 0 gives the identity block for any unit axis; the 4x4 form keeps the translation and the
// last row it held.
TEST(RotationMatrix, ZeroAngleIsIdentityAndTranslationStays)
{
    const float h = 1.f / std::sqrt(3.f);
    for (const vec3& axis : {vec3(1, 0, 0), vec3(0, 1, 0), vec3(h, h, h)}) {
        Matrix4 four = Matrix4::Translation(vec3(4, 5, 6));
        four(3, 0) = 7.f;
        RotationMatrix4FromAxisAngle(four, 0.f, axis);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(four(r, c), r == c ? 1.f : 0.f, 1e-6f);
        }
        EXPECT_EQ(four.GetTranslation(), vec3(4, 5, 6));
        EXPECT_EQ(four(3, 0), 7.f);
        EXPECT_EQ(four(3, 3), 1.f);
    }
}

// The helper trusts its axis: a longer one gives a matrix that is no rotation (callers normalise).
TEST(RotationMatrix, NonUnitAxisIsTakenAsGiven)
{
    Matrix3 three;
    RotationMatrix3FromAxisAngle(three, 0.5f, vec3(0, 0, 2));
    const vec3 row0(three(0, 0), three(1, 0), three(2, 0));
    EXPECT_GT(std::abs(Length(row0) - 1.f), 0.1f);
}
