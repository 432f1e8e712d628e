/*
 * Boxes an edge from its virtual end getters, not the stored fields, so a subclass's own ends
 * count.
 */
#include "engine/pattern/line/Edge.h"

#include <algorithm>

namespace Velira {

void Edge::UpdateBounds(float tolerance)
{
    const vec2 a = GetStart();
    const vec2 b = GetEnd();
    const float grow = tolerance + 1e-5f;
    minX = std::min(a.x, b.x) - grow;
    maxX = std::max(a.x, b.x) + grow;
    minY = std::min(a.y, b.y) - grow;
    maxY = std::max(a.y, b.y) + grow;
}

} // namespace Velira
