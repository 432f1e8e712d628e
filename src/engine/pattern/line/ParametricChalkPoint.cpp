/*
 * Ties a chalk point to a triangle of a pattern's cloth and turns that anchor into 2D and 3D
 * positions. The anchor is the pattern, triangleIndex, weights and patternPosition; normalOffset
 * is derived from it and cached. The cache does not follow the cloth by itself: UpdateNormalOffset
 * has to run again after the triangle or the 3D positions change. Both read paths set the pattern
 * before they read the anchor, because the offset is computed from that pattern's mesh.
 */
#include "engine/pattern/line/ParametricChalkPoint.h"

#include "engine/core/Assert.h"
#include "engine/pattern/line/BinaryRecord.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/piece/Pattern.h"

#include <GL/glew.h>

namespace Velira {

// triangleIndex still has its default -1 here, so the call below stops at its range check and
// leaves normalOffset as it was, after asserting that a pattern was given.
ParametricChalkPoint::ParametricChalkPoint(Pattern* anchorPattern, const vec2& pointPosition, qint32 /*triangle*/,
                                           const vec3& anchorWeights, qint32 pointKind)
    : Point(pointPosition, false, pointKind), pattern(anchorPattern), weights(anchorWeights)
{
    UpdateNormalOffset();
}

ParametricChalkPoint::ParametricChalkPoint(Pattern* anchorPattern, const vec2& pointPosition, qint32 /*triangle*/,
                                           const vec3& anchorWeights, qint32 pointKind,
                                           const std::vector<vec2>& pointSizePositions)
    : Point(pointPosition, false, pointKind, pointSizePositions), pattern(anchorPattern), weights(anchorWeights)
{
    UpdateNormalOffset();
}

ParametricChalkPoint::ParametricChalkPoint(const ParametricPoint& anchor)
    : Point(anchor.position, true, 0), pattern(anchor.pattern), triangleIndex(anchor.triangleIndex),
      patternPosition(anchor.position), weights(anchor.weights)
{
    UpdateNormalOffset();
}

// No offset is computed here: pattern is still null, which UpdateNormalOffset would assert on.
ParametricChalkPoint::ParametricChalkPoint(const Point& other) : Point(other) {}

// The field order after the point record must stay that of ReadAnchor. The pattern is not stored;
// Read takes it from its owner argument.
void ParametricChalkPoint::Write(FILE* stream) const
{
    Point::Write(stream);
    BinaryRecord::Write(stream, triangleIndex);
    BinaryRecord::Write(stream, patternPosition);
    BinaryRecord::Write(stream, weights);
}

// Needs pattern to be set already. On a short read the fields read before the failure keep their
// new values.
bool ParametricChalkPoint::ReadAnchor(FILE* stream)
{
    if (!BinaryRecord::Read(stream, triangleIndex) || !BinaryRecord::Read(stream, patternPosition) ||
        !BinaryRecord::Read(stream, weights))
        return false;
    UpdateNormalOffset();
    return true;
}

bool ParametricChalkPoint::Read(FILE* stream, unsigned int fileVersion, Pattern* owner)
{
    if (!Point::Read(stream, fileVersion, owner))
        return false;
    pattern = owner;
    return ReadAnchor(stream);
}

bool ParametricChalkPoint::ReadWithPatternIndex(FILE* stream, unsigned int fileVersion,
                                                const std::vector<Pattern*>& patterns, qint32 baseIndex)
{
    qint32 stored = 0;
    if (!Point::Read(stream, fileVersion, nullptr) || !BinaryRecord::Read(stream, stored))
        return false;
    // The sum is formed in 64 bits so that it cannot overflow. With baseIndex 3 a stored 2 names
    // patterns[5], which needs a list of at least six.
    const qint64 at = static_cast<qint64>(baseIndex) + stored;
    if (stored < 0 || static_cast<std::size_t>(stored) >= patterns.size() || at < 0 ||
        static_cast<std::size_t>(at) >= patterns.size())
        return false;
    pattern = patterns[static_cast<std::size_t>(at)];
    return ReadAnchor(stream);
}

void ParametricChalkPoint::UpdateNormalOffset()
{
    if (!vlAssert(pattern != nullptr, __FILE__, __LINE__))
        return;
    if (triangleIndex < 0 || static_cast<quint32>(triangleIndex) >= pattern->GetTriangleCount() ||
        pattern->positions3D.empty())
        return;
    // Triangle 4 takes slots 12, 13 and 14 of the index list, and vertex 7 takes floats 21 to 23.
    // If a slot or vertex is out of range, the function returns and normalOffset keeps its former
    // value.
    vec3 corners[3];
    for (int k = 0; k < 3; ++k) {
        const std::size_t slot = 3 * static_cast<std::size_t>(triangleIndex) + static_cast<std::size_t>(k);
        if (slot >= pattern->triangles.size())
            return;
        const std::size_t vertex = pattern->triangles[slot];
        if (3 * vertex + 2 >= pattern->positions3D.size())
            return;
        corners[k] = vec3(pattern->positions3D[3 * vertex], pattern->positions3D[3 * vertex + 1],
                          pattern->positions3D[3 * vertex + 2]);
    }
    // The corner order decides which side of the cloth the offset points to; reversing it would
    // flip the chalk to the other face.
    vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
    Normalize3(normal);
    normalOffset = 0.5f * normal;
}

void ParametricChalkPoint::UpdateAttachment()
{
    if (pattern == nullptr)
        return;
    // The offset belongs to the triangle, so it is recomputed after the point has been located
    // anew.
    pattern->LocateLocalPoint(position, triangleIndex, weights);
    UpdateNormalOffset();
}

bool ParametricChalkPoint::IsAttached() const
{
    return pattern != nullptr && triangleIndex >= 0;
}

Pattern* ParametricChalkPoint::GetAttachedPattern() const
{
    return pattern;
}

vec2 ParametricChalkPoint::GetAttachedPosition2D() const
{
    if (pattern == nullptr)
        return {};
    // patternPosition is in the pattern's own coordinates, so a moved or turned pattern carries
    // the point along without an update.
    return pattern->GetGlobalMatrix().TransformPoint(patternPosition);
}

vec3 ParametricChalkPoint::GetAttachedPosition3D() const
{
    if (pattern == nullptr)
        return normalOffset;
    return pattern->GetMeshPoint3D(triangleIndex, weights) + normalOffset;
}

void ParametricChalkPoint::EmitVertex2D() const
{
    if (pattern == nullptr)
        return;
    const vec2 p = GetAttachedPosition2D();
    glVertex2f(p.x, p.y);
}

void ParametricChalkPoint::EmitVertex3D() const
{
    if (pattern == nullptr)
        return;
    const vec3 p = GetAttachedPosition3D() + normalOffset;
    glVertex3f(p.x, p.y, p.z);
}

} // namespace Velira
