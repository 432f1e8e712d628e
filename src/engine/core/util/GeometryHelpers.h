#pragma once

#include "engine/core/math/Vector.h"

#include <vector>

// Small 2D geometry shared by the pattern tools: circle outlines, crowded-point removal, a
// collinearity test and the 45-degree angle snap. Points are in pattern space (millimetres, y up);
// angles in degrees.
namespace Velira {

// Point kinds of an outline.
namespace OutlinePointKind {
inline constexpr int Corner = 0;
inline constexpr int Curve = 2;
} // namespace OutlinePointKind

// Appends the outline of a circle: 12 points below radius 5, 16 below 10, else 20, starting
// straight above the centre and running counter-clockwise. The four points on the axes through the
// centre are corner points, the others curve points.
void MakeCirclePoints(const vec2& centre, float radius, std::vector<vec2>& points, std::vector<int>& kinds);

// One drop flag per point of an outline whose points crowd closer than 0.55: walking forward, a
// point closer than that to the last kept one is dropped. When that drops the last point, the last
// point stays instead and the points before it are dropped while the outline back to them is
// shorter than 0.55.
void MarkClosePoints(const std::vector<vec2>& points, std::vector<bool>& drop);

// Appends to out every point MarkClosePoints keeps. The outline must hold at least 3 points (a
// failed consistency check otherwise, and nothing is appended).
void RemoveClosePoints(const std::vector<vec2>& points, std::vector<vec2>& out);

// The nearest multiple of 45 degrees when the angle lies strictly within the tolerance of it,
// else the angle unchanged.
float SnapAngleTo45(float angle, float tolerance);

} // namespace Velira
