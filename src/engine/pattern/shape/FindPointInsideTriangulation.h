#pragma once

#include "engine/core/math/Vector.h"
#include "engine/core/triangulate/Triangulate.h"

namespace Velira {

// A point inside the region that the input's segments close: the centroid of the last triangle
// with an area (point is left as given when every triangle is degenerate). The input's hole seeds
// are dropped, and both records are emptied afterwards. At least one triangle must come out.
vec2& FindPointInsideTriangulation(vec2& point, TriangulateInput& input, TriangulateOutput& output);

} // namespace Velira
