/*
 * Keeps a point tied to a triangle of a pattern's mesh, translating between the triangle's weights
 * and a pattern-local position. SetOnTriangle derives the position from the weights, and
 * UpdateTriangle goes the other way when the two no longer agree. A saved point refers to its
 * pattern by index, which becomes a pointer again either directly in Read or later through
 * ResolvePattern.
 */
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/core/Services.h"

#include "engine/pattern/line/BinaryRecord.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"

#include <cmath>

namespace Velira {

// Triangle and weights are stored even when the mesh has no such triangle; position then keeps its
// old value.
void ParametricPoint::SetOnTriangle(Pattern* anchorPattern, qint32 triangle, const vec3& anchorWeights)
{
    pattern = anchorPattern;
    triangleIndex = triangle;
    weights = anchorWeights;
    vec2 place;
    if (PlaceOnTriangle(triangle, weights, place))
        position = place;
}

// The mesh vertices are in global coordinates, so the weighted sum is taken there and then brought
// into the pattern's frame. The index array is checked as well as the count: triangle 4 needs at
// least 15 entries. On failure place is left alone.
bool ParametricPoint::PlaceOnTriangle(qint32 triangle, const vec3& triangleWeights, vec2& place) const
{
    if (pattern == nullptr || triangle < 0 || static_cast<quint32>(triangle) >= pattern->triangleCount ||
        pattern->triangles.size() < 3 * (static_cast<std::size_t>(triangle) + 1))
        return false;
    vec2 global;
    for (int k = 0; k < 3; ++k) {
        const quint32 vertex = pattern->triangles[3 * static_cast<std::size_t>(triangle) + k];
        if (vertex >= pattern->positions.size())
            return false;
        global += triangleWeights[k] * pattern->positions[vertex];
    }
    place = pattern->GetInverseGlobalMatrix().TransformPoint(global);
    return true;
}

vec3 ParametricPoint::GetNormal() const
{
    if (pattern != nullptr && triangleIndex >= 0 && static_cast<quint32>(triangleIndex) < pattern->triangleCount)
        return pattern->GetTriangleNormal(triangleIndex);
    return {0.f, 1.f, 0.f};
}

void ParametricPoint::UpdateTriangle()
{
    if (pattern == nullptr)
        return;
    // Inside its triangle (the weights no more negative than rounding makes them) and on its place
    // to within a thousandth of a millimetre.
    constexpr float kWeightSlack = 1e-5f;
    constexpr float kPlaceSlack = 1e-3f;
    vec2 place;
    // A triangleIndex of -1 fails in PlaceOnTriangle, so a point not yet located goes on to the
    // search. An offset of 0.0005 on an axis keeps the anchor, one of 0.002 does not.
    if (weights.x >= -kWeightSlack && weights.y >= -kWeightSlack && weights.z >= -kWeightSlack &&
        PlaceOnTriangle(triangleIndex, weights, place) && std::abs(place.x - position.x) <= kPlaceSlack &&
        std::abs(place.y - position.y) <= kPlaceSlack)
        return;
    pattern->LocateLocalPoint(position, triangleIndex, weights);
}

void ParametricPoint::Write(FILE* stream) const
{
    // A point without a pattern writes back the index it holds, so an unresolved one keeps its
    // reference.
    BinaryRecord::Write(stream, static_cast<qint32>(pattern != nullptr ? pattern->patternIndex : patternIndex));
    BinaryRecord::Write(stream, position);
    BinaryRecord::Write(stream, triangleIndex);
    BinaryRecord::Write(stream, weights);
}

bool ParametricPoint::ResolvePattern()
{
    const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (editor == nullptr || patternIndex < 0 || static_cast<std::size_t>(patternIndex) >= editor->GetPatterns().size())
        return false;
    pattern = editor->GetPatterns()[static_cast<std::size_t>(patternIndex)];
    return true;
}

bool ParametricPoint::IsValid() const
{
    return pattern != nullptr && triangleIndex >= 0 &&
           static_cast<quint32>(triangleIndex) < pattern->GetTriangleCount();
}

vec3 ParametricPoint::GetPosition3D() const
{
    return IsValid() ? pattern->GetMeshPoint3D(triangleIndex, weights) : vec3();
}

// Needs no triangle, so it also works for a point that IsValid rejects.
vec2 ParametricPoint::GetGlobalPosition() const
{
    return pattern != nullptr ? pattern->GetGlobalMatrix().TransformPoint(position) : position;
}

bool ParametricPoint::Read(FILE* stream, const std::vector<Pattern*>& patterns, int baseIndex)
{
    qint32 stored = 0;
    if (!BinaryRecord::Read(stream, stored) || !BinaryRecord::Read(stream, position) ||
        !BinaryRecord::Read(stream, triangleIndex) || !BinaryRecord::Read(stream, weights))
        return false;
    // The index comes from the file: one that names no pattern is a damaged record.
    const qint64 at = static_cast<qint64>(baseIndex) + stored;
    if (stored < 0 || stored >= static_cast<qint64>(patterns.size()) || at < 0 ||
        at >= static_cast<qint64>(patterns.size()))
        return false;
    // Stored without baseIndex, unlike the pointer: with baseIndex 4 and a stored 2, pattern is
    // entry 6 and patternIndex is 2.
    patternIndex = stored;
    pattern = patterns[static_cast<std::size_t>(at)];
    return true;
}

} // namespace Velira
