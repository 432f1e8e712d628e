/*
 * Guesses the unit of a mesh from the longest side of its bounding box and scales the positions in
 * place to millimetres.
 */
#include "engine/scene/shape/MeshImportOptions.h"

#include <algorithm>

namespace Velira {

float MeshImportOptions::AutoScaleFactor(float extent, bool figureUnit)
{
    const double e = extent;
    // Tested first because the next range also covers these extents: 0.75 becomes 1828.8 mm with
    // figureUnit, 750 mm without.
    if (figureUnit && e <= 1.0)
        return 2438.4f;
    if (e <= 6.5616)
        return 1000.0f;
    if (e <= 78.7401)
        return 25.4f;
    if (e <= 200.0)
        return 10.0f;
    return 1.0f;
}

void MeshImportOptions::ApplyAutoScale(std::vector<vec3>& positions, bool figureUnit)
{
    if (positions.empty())
        return;
    // Starting from a real point keeps the origin out of the box.
    vec3 low = positions.front();
    vec3 high = positions.front();
    for (const vec3& p : positions) {
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], p[k]);
            high[k] = std::max(high[k], p[k]);
        }
    }
    const float extent = std::max({high.x - low.x, high.y - low.y, high.z - low.z});
    const float factor = AutoScaleFactor(extent, figureUnit);
    if (factor == 1.0f)
        return;
    for (vec3& p : positions)
        p *= factor;
}

} // namespace Velira
