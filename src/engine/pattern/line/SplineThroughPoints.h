#pragma once

#include "engine/core/math/Vector.h"

#include <vector>

namespace Velira {

// The smooth curve through a line's start point, control points and end point: each span between
// two through-points is a cubic Hermite piece whose duration is proportional to its chord.

// Chords D, start tangents T and end tangents S of the through-points (each resized to their
// count; the last entry of D and S carries nothing). The tangents come from 10 Jacobi sweeps of
// the natural-end spline system, not its exact solution: the curve's shape depends on that.
void ComputeSplineTangents(const std::vector<vec2>& points, std::vector<vec2>& chords, std::vector<vec2>& startTangents,
                           std::vector<vec2>& endTangents);

// Replaces samples with the curve through the points, each span sampled like a curve piece
// (Line::ComputeSampleCount). Consecutive points closer than 1e-5 count as one; with fewer than two
// distinct points no samples are made.
void SampleSplineThroughPoints(const std::vector<vec2>& points, std::vector<vec2>& samples);

} // namespace Velira
