// The fold of a seam on the draped cloth: the angle between the two pieces along a segment and
// turning a piece to a given angle.
#include "engine/seam/SeamLinePair.h"

#include "engine/core/Assert.h"
#include "engine/core/math/Matrix.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/core/math/Vector.h"
#include "engine/pattern/piece/Pattern.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velira {

namespace {

// A vertex outside the pattern gives a default vec3. A negative number is covered too: -1 wraps to
// a huge index that fails the test.
vec3 VertexOf(const Pattern& pattern, qint32 v)
{
    const auto& p = pattern.positions3D;
    const std::size_t i = 3 * static_cast<std::size_t>(v);
    return i + 2 < p.size() ? vec3(p[i], p[i + 1], p[i + 2]) : vec3();
}

// Corresponding seam points closer than this are sewn together in 3D.
constexpr float kClosedSeamDistance = 3.0f;
// This is the angle of a flat seam, and also the answer when no angle can be worked out.
constexpr float kPi = 3.14159265358979f;

const Pattern* PatternOf(const SeamLine& line)
{
    return line.shape != nullptr ? line.shape->GetPattern() : nullptr;
}

Pattern* PatternOf(SeamLine& line)
{
    return line.shape != nullptr ? line.shape->GetPattern() : nullptr;
}

// The triangles that use vertex v, from the pattern's per-vertex lists when they cover it, else
// gathered from its triangles in order.
std::vector<qint32> TrianglesAround(const Pattern& pattern, qint32 v)
{
    // The stored lists save a scan over the whole mesh; the loop below serves vertices they do not
    // reach.
    if (v >= 0 && static_cast<std::size_t>(v) < pattern.VertexTriangles.size())
        return pattern.VertexTriangles[static_cast<std::size_t>(v)];
    std::vector<qint32> around;
    const std::vector<quint32>& corners = pattern.GetTriangleIndices();
    for (std::size_t t = 0; 3 * t + 2 < corners.size(); ++t) {
        for (std::size_t k = 0; k < 3; ++k) {
            if (static_cast<qint32>(corners[3 * t + k]) == v) {
                around.push_back(static_cast<qint32>(t));
                // A triangle is listed once even if it names the vertex at two corners.
                break;
            }
        }
    }
    return around;
}

// The three corners of triangle t; false when the pattern has no such triangle.
bool CornersOf(const Pattern& pattern, qint32 t, qint32 (&corners)[3])
{
    // On failure the corners are left unset, so callers must test the result before reading them.
    const std::vector<quint32>& indices = pattern.GetTriangleIndices();
    if (t < 0 || 3 * static_cast<std::size_t>(t) + 2 >= indices.size())
        return false;
    for (std::size_t k = 0; k < 3; ++k)
        corners[k] = static_cast<qint32>(indices[3 * static_cast<std::size_t>(t) + k]);
    return true;
}

// The position in the corners of the first corner that is neither a nor b; -1 when none.
int OffSeamCorner(const qint32 (&corners)[3], qint32 a, qint32 b)
{
    // For corners {7, 4, 9} and the seam edge 4-9 the result is 0. The two positions after it,
    // taken modulo 3, are then the seam vertices in the triangle's own winding order, which the
    // fold code relies on.
    for (int k = 0; k < 3; ++k) {
        if (corners[k] != a && corners[k] != b)
            return k;
    }
    return -1;
}

// A vertex the pattern does not have is ignored, so nothing is written outside the array.
void SetVertexOf(Pattern& pattern, qint32 v, const vec3& p)
{
    auto& positions = pattern.positions3D;
    const std::size_t i = 3 * static_cast<std::size_t>(v);
    if (v < 0 || i + 2 >= positions.size())
        return;
    positions[i] = p.x;
    positions[i + 1] = p.y;
    positions[i + 2] = p.z;
}

} // namespace

qint32 SeamLinePair::FindSeamTriangle(int side, qint32 segment) const
{
    const SeamLine& line = side == 0 ? first : second;
    const Pattern* pattern = PatternOf(line);
    if (pattern == nullptr)
        return -1;
    const std::vector<qint32>& points = line.meshPointIndexes;
    // A segment joins point segment to the one after it, so the last point starts none.
    if (segment < 0 || static_cast<std::size_t>(segment) + 1 >= points.size())
        return -1;
    const std::vector<qint32> from = TrianglesAround(*pattern, points[static_cast<std::size_t>(segment)]);
    const std::vector<qint32> to = TrianglesAround(*pattern, points[static_cast<std::size_t>(segment) + 1]);
    qint32 found = -1;
    // The triangle on the segment is one that both end points use. If several qualify, the last in
    // the first point's list is taken.
    for (const qint32 t : from) {
        if (std::find(to.begin(), to.end(), t) != to.end())
            found = t;
    }
    vlAssert(found >= 0, __FILE__, __LINE__);
    return found;
}

// Measures the angle between the two triangles on either side of the segment. Flat is pi; the
// angle between the normals is added or subtracted depending on which way the first piece leans.
// Without a triangle on both sides the result is pi.
float SeamLinePair::GetSeamFoldAngle(qint32 segment) const
{
    const std::vector<qint32>& m0 = first.meshPointIndexes;
    if (segment < 0 || static_cast<std::size_t>(segment) + 1 >= m0.size())
        return kPi;
    const Pattern* patterns[2] = {PatternOf(first), PatternOf(second)};
    vec3 normals[2];
    qint32 t0[3] = {};
    for (int s = 0; s < 2; ++s) {
        qint32 corners[3];
        const qint32 t = FindSeamTriangle(s, segment);
        if (t < 0 || patterns[s] == nullptr || !CornersOf(*patterns[s], t, corners))
            return kPi;
        const vec3 a = VertexOf(*patterns[s], corners[0]);
        // The direction of this normal follows the corner order, so it can be compared across the
        // seam only after the winding correction below.
        normals[s] = Normalized3(Cross(VertexOf(*patterns[s], corners[1]) - a, VertexOf(*patterns[s], corners[2]) - a));
        if (s == 0)
            std::copy(std::begin(corners), std::end(corners), std::begin(t0));
    }
    // Triangles that run along the shared edge in the same direction have opposite normals when
    // the seam is flat. Reversing one makes flat give parallel normals and thus an angle of zero
    // between them.
    if (SameWindingAtSeam())
        normals[1] = normals[1] * -1.f;
    const std::size_t i = static_cast<std::size_t>(segment);
    const int o = OffSeamCorner(t0, m0[i], m0[i + 1]);
    if (!vlAssert(o >= 0, __FILE__, __LINE__))
        return kPi;
    const vec3 po = VertexOf(*patterns[0], t0[o]);
    // The corner after the off-seam one lies on the seam, so po - pq points from the seam into the
    // first piece.
    const vec3 pq = VertexOf(*patterns[0], t0[(o + 1) % 3]);
    // Rounding can push the dot product slightly above 1, where acos would return NaN.
    const float a = std::acos(std::clamp(Dot(normals[0], normals[1]), -1.f, 1.f));
    // Take a second piece lying flat with its normal upwards. A first piece standing straight up
    // gives pi + pi/2, about 4.71; hanging straight down it gives pi/2, about 1.57.
    return Dot(normals[1], po - pq) >= 0.f ? kPi + a : kPi - a;
}

// The given side stays still and the other one is turned. Only one vertex moves: the off-seam
// corner of the other side's triangle at this segment.
void SeamLinePair::RotateToFoldAngle(int side, qint32 segment, float target)
{
    const int r = 1 - side;
    SeamLine& line = r == 0 ? first : second;
    Pattern* pattern = PatternOf(line);
    const qint32 t = FindSeamTriangle(r, segment);
    qint32 corners[3];
    if (pattern == nullptr || t < 0 || !CornersOf(*pattern, t, corners))
        return;
    const std::vector<qint32>& m = line.meshPointIndexes;
    // A valid triangle from FindSeamTriangle already proves that the segment and the point after
    // it exist.
    const std::size_t i = static_cast<std::size_t>(segment);
    const int k = OffSeamCorner(corners, m[i], m[i + 1]);
    if (!vlAssert(k >= 0, __FILE__, __LINE__))
        return;
    const qint32 c = corners[k];
    const qint32 b = corners[(k + 1) % 3];
    const qint32 e = corners[(k + 2) % 3];
    // If the third corner is itself a seam point, moving it would pull the seam line apart, so the
    // piece is left as it is.
    if (std::find(m.begin(), m.end(), c) != m.end())
        return;
    const vec3 pe = VertexOf(*pattern, e);
    vec3 axis = Normalized3(pe - VertexOf(*pattern, b));
    // GetSeamFoldAngle reverses the second normal in this case, so the axis is reversed as well to
    // keep the turn in the same sense as the measured angle.
    if (r == 1 && SameWindingAtSeam())
        axis = axis * -1.f;
    Matrix3 rotation;
    // The turn is the difference from the present angle: from pi to 3pi/2 it is a quarter turn.
    RotationMatrix3FromAxisAngle(rotation, target - GetSeamFoldAngle(segment), axis);
    // The axis runs through both seam corners, so the vertex is rotated relative to one of them
    // and moved back.
    SetVertexOf(*pattern, c, rotation.Transform(VertexOf(*pattern, c) - pe) + pe);
}

bool SeamLinePair::IsSeamClosed() const
{
    const Pattern* p0 = PatternOf(first);
    const Pattern* p1 = PatternOf(second);
    const std::vector<qint32>& m0 = first.meshPointIndexes;
    const std::vector<qint32>& m1 = second.meshPointIndexes;
    // Only a user seam between two different patterns can count as closed, and equal counts are
    // needed because points are compared index by index.
    if (!IsBoundarySeam() || p0 == nullptr || p1 == nullptr || p0 == p1 || !userSeam || m0.size() != m1.size())
        return false;
    for (std::size_t j = 0; j < m0.size(); ++j) {
        // A single pair of points too far apart decides the result; a gap of exactly the limit
        // still counts as closed.
        if (Length(VertexOf(*p0, m0[j]) - VertexOf(*p1, m1[j])) > kClosedSeamDistance)
            return false;
    }
    return true;
}

// Compares the 3D positions of the first segment's ends, each pair taken in its triangle's winding
// order. It can tell the directions apart only when the seam is closed there; otherwise it asserts
// and returns false.
bool SeamLinePair::SameWindingAtSeam() const
{
    const Pattern* patterns[2] = {PatternOf(first), PatternOf(second)};
    if (!vlAssert(patterns[0] != nullptr && patterns[1] != nullptr, __FILE__, __LINE__))
        return false;
    vec3 a[2], b[2];
    for (int s = 0; s < 2; ++s) {
        const std::vector<qint32>& m = (s == 0 ? first : second).meshPointIndexes;
        qint32 corners[3];
        const qint32 t = FindSeamTriangle(s, 0);
        if (t < 0 || !CornersOf(*patterns[s], t, corners))
            return false;
        // Reading the first two points is valid because a triangle was found for segment 0.
        const int k = OffSeamCorner(corners, m[0], m[1]);
        if (!vlAssert(k >= 0, __FILE__, __LINE__))
            return false;
        a[s] = VertexOf(*patterns[s], corners[(k + 1) % 3]);
        b[s] = VertexOf(*patterns[s], corners[(k + 2) % 3]);
    }
    // Matching starts and matching ends mean the same direction; a crosswise match means opposite
    // ones. On a segment so short that both tests would pass, this one wins.
    if (Length(a[0] - a[1]) <= kClosedSeamDistance && Length(b[0] - b[1]) <= kClosedSeamDistance)
        return true;
    if (Length(a[0] - b[1]) <= kClosedSeamDistance && Length(b[0] - a[1]) <= kClosedSeamDistance)
        return false;
    vlAssert(false, __FILE__, __LINE__);
    return false;
}

} // namespace Velira
