#pragma once

#include "engine/core/math/Vector.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>

namespace Velira {

// New points keep this far (mm) from the points the picked line already has.
inline constexpr float kPickedPointSpacing = 0.55f;

// True when the shape's picked position lies nearer than the spacing to a point a new point there
// would crowd: a curve's two ends, or any point of the shape for the other line kinds.
inline bool IsPickedPositionCrowded(const Shape2D& shape, const Line& line)
{
    const Matrix3 global = shape.GetGlobalMatrix();
    const vec2 at = global.TransformPoint(shape.m_PickedPosition);
    const auto tooClose = [&](const Point* point) {
        return point != nullptr && Length(global.TransformPoint(point->position) - at) < kPickedPointSpacing;
    };
    if (line.GetKind() == LineKind::CubicCurve)
        return tooClose(line.m_StartPoint) || tooClose(line.m_EndPoint);
    return std::any_of(shape.m_PointList.begin(), shape.m_PointList.end(), tooClose);
}

} // namespace Velira
