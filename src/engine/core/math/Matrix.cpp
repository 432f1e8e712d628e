/*
 * Multiplies, inverts, blends and builds transformation matrices. Elements are stored column by
 * column, with a Matrix4 translation in elements 12 to 14, and products act on column vectors, so
 * the right factor is applied first. The general inverses work for any invertible matrix, while
 * the rigid one is a shortcut for rotation plus translation. Blending goes through quaternions,
 * and the two builders derive perpendicular axes from directions, with a substitute axis where a
 * direction runs along the vertical or the given up.
 */
#include "engine/core/math/Matrix.h"

#include "engine/core/math/Quaternion.h"

namespace Velira {

Matrix3 Matrix3::Matrix3Multiply(const Matrix3& right) const
{
    // Collected in a separate result, since each entry needs a whole row of the left matrix and a
    // whole column of the right one.
    Matrix3 r;
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row)
            r.m[3 * c + row] =
                m[row] * right.m[3 * c] + m[3 + row] * right.m[3 * c + 1] + m[6 + row] * right.m[3 * c + 2];
    return r;
}

Matrix4 Matrix4::Matrix4Multiply(const Matrix4& right) const
{
    Matrix4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            r.m[4 * c + row] = m[row] * right.m[4 * c] + m[4 + row] * right.m[4 * c + 1] +
                               m[8 + row] * right.m[4 * c + 2] + m[12 + row] * right.m[4 * c + 3];
    return r;
}

vec3 TransformPointProjective(const Matrix4& a, const vec3& p)
{
    const float w = a.m[3] * p.x + a.m[7] * p.y + a.m[11] * p.z + a.m[15];
    // A w near 0 would blow the point up, so it is left undivided in that case. With w = 4, (8, 4,
    // 2) becomes (2, 1, 0.5).
    const float f = (w > -kDirectionEpsilon && w < kDirectionEpsilon) ? 1.0f : 1.0f / w;
    return a.TransformPoint(p) * f;
}

Matrix4 Matrix4Inverse(const Matrix4& matrix)
{
    const float* m = matrix.m;
    float inv[16];
    // The cofactors are stored already transposed, so the inverse needs only the scaling at the
    // end. The index pattern is easy to break: a change to one entry should be checked by
    // multiplying the result with the input.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] -
              m[8] * m[2] * m[5];

    // Expansion along the first column.
    const float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // The matrix must be invertible: the determinant is not tested, and 0 gives entries that are
    // not finite.
    const float f = 1.0f / det;
    Matrix4 r;
    for (int i = 0; i < 16; ++i)
        r.m[i] = inv[i] * f;
    return r;
}

Matrix3 Matrix3Inverse(const Matrix3& a)
{
    // Cofactors C(r, c); the inverse is their transpose over the determinant.
    const float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    const float c10 = -(a(0, 1) * a(2, 2) - a(0, 2) * a(2, 1));
    const float c20 = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
    const float c01 = -(a(1, 0) * a(2, 2) - a(1, 2) * a(2, 0));
    const float c11 = a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0);
    const float c21 = -(a(0, 0) * a(1, 2) - a(0, 2) * a(1, 0));
    const float c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    const float c12 = -(a(0, 0) * a(2, 1) - a(0, 1) * a(2, 0));
    const float c22 = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    const float det = a(0, 0) * c00 + a(1, 0) * c10 + a(2, 0) * c20;
    // As in the 4x4 case, a determinant of 0 is the caller's to rule out. For the diagonal (2, 4,
    // 1) it is 8, and the cofactors 4, 2 and 8 give 0.5, 0.25 and 1.
    const float f = 1.0f / det;
    Matrix3 r;
    r(0, 0) = c00 * f;
    r(0, 1) = c10 * f;
    r(0, 2) = c20 * f;
    r(1, 0) = c01 * f;
    r(1, 1) = c11 * f;
    r(1, 2) = c21 * f;
    r(2, 0) = c02 * f;
    r(2, 1) = c12 * f;
    r(2, 2) = c22 * f;
    return r;
}

Matrix4 Matrix4RigidInverse(const Matrix4& a)
{
    Matrix4 r;
    // The transpose undoes a rotation only when the columns are perpendicular unit vectors. A
    // scale of 2 would stay 2 instead of becoming 0.5, so scaled matrices need Matrix4Inverse.
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c)
            r(row, c) = a(c, row);
    const vec3 t = a.GetTranslation();
    // The translation has to be turned back as well as negated. With a quarter turn about z and
    // translation (3, 0, 0), the columns (0, 1, 0) and (-1, 0, 0) give (0, 3, 0).
    r.m[12] = -Dot(t, a.GetColumn(0));
    r.m[13] = -Dot(t, a.GetColumn(1));
    r.m[14] = -Dot(t, a.GetColumn(2));
    r.m[3] = a.m[3];
    r.m[7] = a.m[7];
    r.m[11] = a.m[11];
    r.m[15] = a.m[15];
    return r;
}

Matrix4 Matrix4Interpolate(const Matrix4& a, const Matrix4& b, float t)
{
    vec3 scaleA, scaleB;
    for (int i = 0; i < 3; ++i) {
        // The column lengths are the scales along the matrix's own axes. They are blended apart
        // from the rotation, because mixing the matrix entries directly would shrink the axes on
        // the way.
        scaleA[i] = Length(a.GetColumn(i));
        scaleB[i] = Length(b.GetColumn(i));
    }
    const Quaternion qa = QuaternionFromMatrix4(a);
    Quaternion qb = QuaternionFromMatrix4(b);
    // A quaternion and its negative are the same rotation; flipping one puts both on the same
    // side, so that the blend takes the shorter way round.
    if (Dot(qa, qb) < 0.0f)
        qb = Quaternion(-qb.x, -qb.y, -qb.z, -qb.w);
    const Matrix3 rotation = QuaternionToMatrix3(QuaternionSlerp(t, qa, qb));

    Matrix4 r;
    for (int c = 0; c < 3; ++c) {
        // Scales 1 and 3 at t = 0.25 give 1.5. Here and in the translation t is not clamped, so
        // values outside 0 to 1 extrapolate.
        const float s = scaleA[c] * (1.0f - t) + scaleB[c] * t;
        for (int row = 0; row < 3; ++row)
            r(row, c) = rotation(row, c) * s;
    }
    r.SetColumn(3, a.GetTranslation() * (1.0f - t) + b.GetTranslation() * t);
    // The bottom row is set outright, so a projective part of either input is dropped.
    r.m[3] = 0.0f;
    r.m[7] = 0.0f;
    r.m[11] = 0.0f;
    r.m[15] = 1.0f;
    return r;
}

Matrix4 MakeFrameMatrix(const vec3& eye, const vec3& target, const vec3& up)
{
    // The z axis points from the target back to the eye, and the eye becomes the translation: the
    // result places the frame in the world rather than taking world points into it. Eye (0, 0, 5),
    // target at the origin and up (0, 1, 0) give the plain axes.
    vec3 z = eye - target;
    Normalize3(z);
    vec3 u = up;
    Normalize3(u);
    if (std::fabs(Dot(z, u)) > 0.99999f) {
        // Looking straight along the up vector: any slightly tilted up will do.
        u = vec3(0.01f, 1.0f, 0.01f);
        Normalize3(u);
    }
    // Removing the part along z makes y perpendicular to it. This needs an up vector not parallel
    // to z, which the test above ensures.
    vec3 y = u - Dot(u, z) * z;
    Normalize3(y);
    vec3 x = Cross(y, z);
    Normalize3(x);

    Matrix4 r;
    r.SetColumn(0, x);
    r.SetColumn(1, y);
    r.SetColumn(2, z);
    r.SetColumn(3, eye);
    return r;
}

Matrix4 MakeAlignMatrix(const vec3& sourcePoint, const vec3& sourceDirection, const vec3& targetPoint,
                        const vec3& targetDirection, float offset)
{
    const vec3 worldY(0.0f, 1.0f, 0.0f);
    const vec3 worldZ(0.0f, 0.0f, 1.0f);
    const vec3 n = Normalized3(sourceDirection);
    const vec3 mdir = Normalized3(targetDirection);

    // World y without its part along the direction keeps the piece upright. For a vertical
    // direction nothing would be left, so world z takes its place.
    vec3 u = worldY - Dot(n, worldY) * n;
    if (Length(u) < kDirectionEpsilon)
        u = worldZ - Dot(n, worldZ) * n;
    Normalize3(u);
    const vec3 s = Cross(n, u);

    vec3 v = worldY - Dot(mdir, worldY) * mdir;
    // A vertical target direction has no upright of its own. The vector s is horizontal, being
    // perpendicular to world y, so it always leaves something to normalise here.
    if (Length(v) < kDirectionEpsilon)
        v = s - Dot(mdir, s) * mdir;
    Normalize3(v);
    const vec3 w = Cross(mdir, v);

    Matrix4 f; // columns W, M, V
    f.SetColumn(0, w);
    f.SetColumn(1, mdir);
    f.SetColumn(2, v);
    Matrix4 g; // rows S, N, U
    for (int c = 0; c < 3; ++c) {
        g(0, c) = s[c];
        g(1, c) = n[c];
        g(2, c) = u[c];
    }
    // Read from the right: the source point goes to the origin, g turns the source axes onto the
    // coordinate axes, f turns those onto the target axes, and the last shift places the result.
    // The offset multiplies the direction as given, so it is a distance only for a unit vector.
    // From the origin facing z to (5, 0, 0) facing x with offset 2, the source point lands on (7,
    // 0, 0).
    return Matrix4::Translation(targetPoint + offset * targetDirection) * f * g * Matrix4::Translation(-sourcePoint);
}

} // namespace Velira
