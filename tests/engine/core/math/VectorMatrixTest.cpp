/*
 * Checks the vector, matrix and quaternion helpers, mostly by undoing an operation or by comparing
 * with a rotation about y whose entries are known. Matrices are stored column by column: m[3] is
 * row 3 of column 0, and column 3 holds the translation. In a product the right-hand matrix acts
 * first. Results are compared with a tolerance where rounding is expected, and exactly where a
 * helper must copy a value or return a fixed fallback.
 */
#include "engine/core/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using namespace Velira;

namespace VectorMatrixTestDetail {

void ExpectVec3Near(const vec3& actual, const vec3& expected, float tol = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// A reported index i means row i % 4 of column i / 4.
void ExpectMatrixNear(const Matrix4& a, const Matrix4& b, float tol = 1e-5f)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a.m[i], b.m[i], tol) << "index " << i;
}

// Four entries are set; the others rely on a new Matrix4 being the identity. A positive angle
// turns z towards x and x towards -z.
Matrix4 RotationAboutY(float radians)
{
    Matrix4 r;
    r(0, 0) = std::cos(radians);
    r(0, 2) = std::sin(radians);
    r(2, 0) = -std::sin(radians);
    r(2, 2) = std::cos(radians);
    return r;
}

} // namespace VectorMatrixTestDetail

using namespace VectorMatrixTestDetail;

TEST(VectorMath, NormalizeFallsBackForShortVectorsAndReturnsFormerLength)
{
    vec3 zero(0, 0, 0);
    // The length before the call is returned, so a caller can tell a replaced vector from a
    // normalised one.
    EXPECT_EQ(Normalize3(zero), 0.0f);
    EXPECT_EQ(zero, vec3(1, 0, 0));

    vec3 tiny(1e-6f, 0, 0);
    EXPECT_FLOAT_EQ(Normalize3(tiny), 1e-6f);
    EXPECT_EQ(tiny, vec3(1, 0, 0));

    vec3 v(0, 3, 4);
    EXPECT_FLOAT_EQ(Normalize3(v), 5.0f);
    ExpectVec3Near(v, vec3(0, 0.6f, 0.8f));

    // At exactly the threshold 3D divides while 2D falls back.
    vec3 edge3(1e-5f, 0, 0);
    Normalize3(edge3);
    EXPECT_FLOAT_EQ(edge3.x, 1.0f);
    vec2 edge2(0, 1e-5f);
    // The vector points along y, so the result (1, 0) can only be the fallback, not a division by
    // the length.
    Normalize2(edge2);
    EXPECT_EQ(edge2, vec2(1, 0));
}

TEST(VectorMath, AnglesIn2D)
{
    // Angles run counter-clockwise from the x axis and stay at or above 0, so (0, -1) gives 270
    // rather than -90. The zero vector gives 0.
    struct Case
    {
        float x, y, degrees;
    } cases[] = {{1, 0, 0},  {0, 1, 90},    {-1, 0, 180}, {0, -1, 270},
                 {1, 1, 45}, {-1, -1, 225}, {0, 0, 0},    {1, -0.000001f, 0}}; // the last one folds 360 back to 0
    for (const Case& c : cases)
        EXPECT_NEAR(GetAngle2D(c.x, c.y), c.degrees, 1e-3f) << c.x << ", " << c.y;

    vec2 a(0, 2), b(3, 0);
    // Measured counter-clockwise from the first vector to the second: from 90 to 0 degrees is 270,
    // and the swapped call below gives the remaining 90.
    EXPECT_NEAR(GetAngleBetween2D(a, b), 270.0f, 1e-3f);
    EXPECT_EQ(a, vec2(0, 1)); // both come back normalised
    EXPECT_EQ(b, vec2(1, 0));
    EXPECT_NEAR(GetAngleBetween2D(b, a), 90.0f, 1e-3f);
}

TEST(MatrixMath, ProductOrderAndProjectivePoint)
{
    const Matrix4 move = Matrix4::Translation(vec3(10, 0, 0));
    const Matrix4 turn = RotationAboutY(1.5707964f);
    // In A x B, B acts first: rotate (1, 0, 0) to (0, 0, -1), then move.
    ExpectVec3Near((move * turn).TransformPoint(vec3(1, 0, 0)), vec3(10, 0, -1));
    // Here the move acts first: (1, 0, 0) becomes (11, 0, 0) and is then turned to (0, 0, -11).
    ExpectVec3Near((turn * move).TransformPoint(vec3(1, 0, 0)), vec3(0, 0, -11));

    Matrix4 projective;
    // Index 11 is row 3 of column 2. With m[15] at 0, the point (2, 4, 2) gets w = 2 and is
    // divided to (1, 2, 1).
    projective.m[11] = 1.0f; // w = z
    projective.m[15] = 0.0f;
    ExpectVec3Near(TransformPointProjective(projective, vec3(2, 4, 2)), vec3(1, 2, 1));
    // w = 0: the point is returned unprojected.
    ExpectVec3Near(TransformPointProjective(projective, vec3(2, 4, 0)), vec3(2, 4, 0));
}

TEST(MatrixMath, InversesUndoTheirMatrix)
{
    Matrix4 general = Matrix4::Translation(vec3(3, -2, 5)) * RotationAboutY(0.7f);
    general(0, 1) = 0.3f; // shear and scale so that the full inverse is exercised
    general(1, 1) = 2.0f;
    ExpectMatrixNear(general * Matrix4Inverse(general), Matrix4::Identity());

    const Matrix4 rigid = Matrix4::Translation(vec3(1, 2, 3)) * RotationAboutY(-1.2f);
    // The rigid inverse has to agree with the general one as long as the matrix is a rotation plus
    // a translation.
    ExpectMatrixNear(Matrix4RigidInverse(rigid), Matrix4Inverse(rigid));
    Matrix4 oddRow = rigid;
    oddRow.m[3] = 0.5f;
    oddRow.m[15] = 2.0f;
    const Matrix4 inverted = Matrix4RigidInverse(oddRow);
    EXPECT_EQ(inverted.m[3], 0.5f); // row 3 is copied, not inverted
    EXPECT_EQ(inverted.m[15], 2.0f);

    Matrix3 affine; // 2D: rotate 90 degrees, scale 2, move (5, 1)
    affine(0, 0) = 0;
    affine(1, 0) = 2;
    affine(0, 1) = -2;
    affine(1, 1) = 0;
    affine(0, 2) = 5;
    affine(1, 2) = 1;
    const Matrix3 product = affine * Matrix3Inverse(affine);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(product.m[i], Matrix3::Identity().m[i], 1e-6f);
    // x = -2 * 1 + 5 = 3 and y = 2 * 1 + 1 = 3.
    const vec2 p = affine.TransformPoint(vec2(1, 1));
    EXPECT_NEAR(p.x, 3.0f, 1e-6f);
    EXPECT_NEAR(p.y, 3.0f, 1e-6f);
}

TEST(QuaternionMath, MatrixRoundTripAndHalfTurnBranch)
{
    const Matrix4 turn = RotationAboutY(0.9f);
    Matrix3 r;
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c)
            r(row, c) = turn(row, c);
    const Quaternion q = QuaternionFromMatrix3(r);
    // A quaternion holds the half angle: 0.9 radians about y gives y = sin(0.45) and w =
    // cos(0.45).
    EXPECT_NEAR(q.y, std::sin(0.45f), 1e-6f);
    EXPECT_NEAR(q.w, std::cos(0.45f), 1e-6f);
    const Matrix3 back = QuaternionToMatrix3(q);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(back.m[i], r.m[i], 1e-6f);

    // 180 degrees about x: trace -1 takes the diagonal branch.
    Matrix3 half;
    // The diagonal becomes (1, -1, -1). A half turn has w = 0, so the other components cannot be
    // found by dividing by w.
    half(1, 1) = -1;
    half(2, 2) = -1;
    const Quaternion h = QuaternionFromMatrix3(half);
    EXPECT_FLOAT_EQ(h.x, 1.0f);
    EXPECT_FLOAT_EQ(h.y, 0.0f);
    EXPECT_FLOAT_EQ(h.z, 0.0f);
    EXPECT_FLOAT_EQ(h.w, 0.0f);

    // Scale is removed before the rotation is read.
    Matrix4 scaled = turn;
    // Stretches column 0, the image of the x axis, and leaves its direction alone.
    for (int row = 0; row < 3; ++row)
        scaled(row, 0) *= 3.0f;
    const Quaternion fromScaled = QuaternionFromMatrix4(scaled);
    EXPECT_NEAR(fromScaled.y, q.y, 1e-6f);
    EXPECT_NEAR(fromScaled.w, q.w, 1e-6f);
}

TEST(QuaternionMath, SlerpEndsMiddleAndIdenticalInputs)
{
    const Quaternion q0(0, 0, 0, 1);
    const Quaternion q1(0, std::sin(0.5f), 0, std::cos(0.5f)); // 1 radian about y
    const Quaternion mid = QuaternionSlerp(0.5f, q0, q1);
    EXPECT_NEAR(mid.y, std::sin(0.25f), 1e-6f);
    EXPECT_NEAR(mid.w, std::cos(0.25f), 1e-6f);
    const Quaternion end = QuaternionSlerp(1.0f, q0, q1);
    EXPECT_NEAR(end.y, q1.y, 1e-6f);
    // The parameter is not clamped: 2 gives 2 radians about y, whose half angle is 1.
    const Quaternion beyond = QuaternionSlerp(2.0f, q0, q1); // extrapolates
    EXPECT_NEAR(beyond.y, std::sin(1.0f), 1e-5f);

    const Quaternion same(0.5f, -0.5f, 0.5f, 0.5f);
    // Equal inputs enclose no angle, and the usual slerp weights would divide by sin(0). The
    // result must match exactly.
    EXPECT_EQ(QuaternionSlerp(0.7f, same, same), same); // angle 0: q0 unchanged
}

TEST(MatrixMath, InterpolateBlendsScaleTranslationAndShortArc)
{
    Matrix4 a = Matrix4::Translation(vec3(0, 0, 0)) * RotationAboutY(0.2f);
    a.m[3] = 0.25f; // a stray row 3 is reset
    Matrix4 b = Matrix4::Translation(vec3(10, 20, 30)) * RotationAboutY(0.6f);
    for (int row = 0; row < 3; ++row)
        b(row, 1) *= 3.0f; // y scale 3

    // At 0 the result is the first matrix, apart from its reset row 3.
    Matrix4 atStart = a;
    atStart.m[3] = 0.0f;
    ExpectMatrixNear(Matrix4Interpolate(a, b, 0.0f), atStart);

    const Matrix4 half = Matrix4Interpolate(a, b, 0.5f);
    ExpectVec3Near(half.GetTranslation(), vec3(5, 10, 15));
    // The y scales 1 and 3 blend linearly to 2.
    EXPECT_NEAR(Length(half.GetColumn(1)), 2.0f, 1e-5f);
    // Translation and scale are taken out of the blended matrix, leaving its rotation, which must
    // be halfway between 0.2 and 0.6 radians.
    ExpectMatrixNear(Matrix4::Translation(vec3()) * RotationAboutY(0.4f), [&] {
        Matrix4 unscaled = half;
        unscaled.SetColumn(1, half.GetColumn(1) / 2.0f);
        unscaled.SetColumn(3, vec3());
        return unscaled;
    }());

    // The same rotation expressed by opposite quaternions still interpolates the short way:
    // a -170 degree turn and a +170 degree turn meet at 180, not at 0.
    const Matrix4 c = RotationAboutY(-2.967f);
    const Matrix4 d = RotationAboutY(2.967f);
    const Matrix4 between = Matrix4Interpolate(c, d, 0.5f);
    // Entry (0, 0) is the cosine of the angle: -1 at 180 degrees, whereas the long way round would
    // give +1.
    EXPECT_NEAR(between(0, 0), -1.0f, 1e-4f);
}

TEST(MatrixMath, FrameMatrixLooksAtTargetAndHandlesDegenerateInput)
{
    // The frame's z axis points from the target back to the eye, here (0, 0, 1), so no rotation
    // remains and the eye is the translation.
    const Matrix4 frame = MakeFrameMatrix(vec3(0, 0, 10), vec3(0, 0, 0), vec3(0, 1, 0));
    ExpectMatrixNear(frame, Matrix4::Translation(vec3(0, 0, 10)));

    // Looking straight down: up is replaced by a slightly tilted one, the frame stays orthonormal.
    const Matrix4 down = MakeFrameMatrix(vec3(0, 10, 0), vec3(0, 0, 0), vec3(0, 1, 0));
    ExpectVec3Near(down.GetColumn(2), vec3(0, 1, 0));
    EXPECT_NEAR(Dot(down.GetColumn(0), down.GetColumn(1)), 0.0f, 1e-6f);
    EXPECT_NEAR(Length(down.GetColumn(1)), 1.0f, 1e-6f);
    EXPECT_NEAR(Dot(down.GetColumn(1), vec3(0, 1, 0)), 0.0f, 1e-6f);

    // Eye on the target: z falls back to (1, 0, 0).
    const Matrix4 same = MakeFrameMatrix(vec3(1, 2, 3), vec3(1, 2, 3), vec3(0, 1, 0));
    ExpectVec3Near(same.GetColumn(2), vec3(1, 0, 0));
    ExpectVec3Near(same.GetColumn(1), vec3(0, 1, 0));
}

TEST(MatrixMath, AlignMatrixMovesPointAndDirection)
{
    struct Case
    {
        // Point p with direction d is carried to point q with direction e, then shifted by offset
        // along e.
        vec3 p, d, q, e;
        float offset;
    } cases[] = {
        {{1, 2, 3}, {1, 0, 0}, {-4, 0, 2}, {0, 0, 1}, 0.0f},
        {{0, 0, 0}, {0, 0, 1}, {5, 5, 5}, {0, 2, 0}, 1.5f}, // vertical target: up from the side vector
        {{3, 1, 0}, {0, 1, 0}, {0, 0, 0}, {1, 1, 0}, -2.0f},
    };
    for (const Case& c : cases) {
        const Matrix4 m = MakeAlignMatrix(c.p, c.d, c.q, c.e, c.offset);
        // The offset scales e as given, not its unit vector: in the second case (0, 2, 0) with 1.5
        // moves the target from (5, 5, 5) to (5, 8, 5).
        ExpectVec3Near(m.TransformPoint(c.p), c.q + c.offset * c.e);
        ExpectVec3Near(m.TransformVector(Normalized3(c.d)), Normalized3(c.e));
        // Pure rotation plus translation.
        EXPECT_NEAR(Dot(m.GetColumn(0), m.GetColumn(1)), 0.0f, 1e-5f);
        EXPECT_NEAR(Length(m.GetColumn(2)), 1.0f, 1e-5f);
    }
    // A level move keeps the world's up axis upright.
    const Matrix4 level = MakeAlignMatrix(vec3(), vec3(1, 0, 0), vec3(), vec3(0, 0, 1), 0.0f);
    // Both directions are horizontal, so a turn about y is enough and y has to map onto itself.
    ExpectVec3Near(level.TransformVector(vec3(0, 1, 0)), vec3(0, 1, 0));
}
