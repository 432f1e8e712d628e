/*
 * Stores placement points as fixed-size binary records and works out how a style model turns to
 * stand on the pattern surface. Write and Read must keep one field order, as the record carries no
 * field tags. The frame reads the pattern pointer, not the stored index, so that must be resolved
 * first.
 */
#include "engine/cloth/trim/ButtonPlacementPoint.h"

#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/piece/Pattern.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velira {

void ButtonPlacementPoint::Write(std::FILE* stream) const
{
    point.Write(stream);
    BinaryRecord::Write(stream, reserved);
    BinaryRecord::Write(stream, side);
    BinaryRecord::WriteFlag(stream, inUse);
    // Three copies of the point follow; readers skip them.
    for (int copy = 0; copy < 3; ++copy)
        point.Write(stream);
}

bool ButtonPlacementPoint::Read(std::FILE* stream, qint32 indexBase)
{
    qint32 stored = 0;
    // Values land directly in the members, so a failed read can leave the point partly
    // overwritten.
    if (!BinaryRecord::Read(stream, stored) || !BinaryRecord::Read(stream, point.position) ||
        !BinaryRecord::Read(stream, point.triangleIndex) || !BinaryRecord::Read(stream, point.weights) ||
        !BinaryRecord::Read(stream, reserved) || !BinaryRecord::Read(stream, side) ||
        !BinaryRecord::ReadFlag(stream, inUse))
        return false;
    // Summed in 64 bits so that 2147483647 plus a base of 1 is rejected below, not overflowed.
    const qint64 index = static_cast<qint64>(stored) + indexBase;
    if (index < std::numeric_limits<qint32>::min() || index > std::numeric_limits<qint32>::max())
        return false;
    point.patternIndex = static_cast<qint32>(index);
    // Consuming the copies leaves the stream at the next record.
    unsigned char copies[3 * 28];
    return std::fread(copies, sizeof copies, 1, stream) == 1;
}

void ComputeSurfaceFrame(const ParametricPoint& point, qint32 side, vec3& normal, vec3& axis, float& angle)
{
    normal = point.pattern->GetTriangleNormal(point.triangleIndex);
    Normalize3(normal);
    // Reversed before the turn, so axis and angle follow the flipped normal.
    if (side == 1)
        normal = -normal;
    float radians = 0.f;
    TurnUpOnto(normal, axis, radians);
    angle = radians * 180.f / kSurfaceFramePi;
}

// For normal (1, 0, 0) the axis is (0, 0, -1) and the angle acos(0), a quarter turn.
void TurnUpOnto(const vec3& normal, vec3& axis, float& radians)
{
    // (0, 1, 0) x normal
    axis = vec3(normal.z, 0.f, -normal.x);
    Normalize3(axis);
    // A unit normal's y may stray a rounding step past 1, where acos has no answer.
    radians = std::acos(std::clamp(normal.y, -1.f, 1.f));
}

} // namespace Velira
