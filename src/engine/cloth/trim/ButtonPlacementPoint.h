#pragma once

#include "engine/core/math/Vector.h"
#include "engine/pattern/line/ParametricPoint.h"

#include <QtCore/QtGlobal>
#include <cstdio>

namespace Velira {

// One placement point of a button or buttonhole: where on which cloth layer it sits. A placed item
// keeps one per layer, record 0 topmost.
struct ButtonPlacementPoint
{
    // The file record of one point: the point's 28 bytes, reserved, side, the in-use byte, then
    // three more copies of the point's 28 bytes that readers skip.
    static constexpr int kRecordSize = 28 + 4 + 4 + 1 + 3 * 28;

    ParametricPoint point;
    // Always 0 in the points the program makes; kept through files unchanged.
    qint32 reserved = 0;
    // 1 on the back side of the pattern, where the surface normal is reversed; 0 on the front.
    qint32 side = 0;
    // Only points in use are written.
    bool inUse = true;
    // Selection of this one point in the editors; not stored.
    bool selected = false;

    void Write(std::FILE* stream) const;
    // Reads one record into point.patternIndex (stored index plus indexBase, for the caller to
    // resolve later), the position, triangle, weights, reserved value, side and in-use byte. False
    // on a short record or when the stored index plus indexBase leaves the 32-bit range.
    bool Read(std::FILE* stream, qint32 indexBase);
};

// The frame that turns a style model, whose button axis is +y, onto the pattern surface at point:
// rotating by angle (degrees, of the circle whose half is kSurfaceFramePi) about axis takes +y onto
// normal, the unit normal of the point's triangle on the pattern's 3D mesh (reversed on side 1). The
// point must lie on a pattern.
void ComputeSurfaceFrame(const ParametricPoint& point, qint32 side, vec3& normal, vec3& axis, float& angle);
// The turn of the frame alone, onto a unit normal given: radians about axis, which is (0, 1, 0) x
// normal made unit ((1, 0, 0) for a normal along y).
void TurnUpOnto(const vec3& normal, vec3& axis, float& radians);
inline constexpr float kSurfaceFramePi = 3.141592f;

} // namespace Velira
