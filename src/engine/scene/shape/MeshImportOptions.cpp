#include "engine/scene/shape/MeshImportOptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velira {

bool MeshImportOptions::IsValid() const
{
    const auto inRange = [](int source) { return source >= 0 && source <= 2; };
    return std::all_of(axisSources.begin(), axisSources.end(), inRange) && std::isfinite(scale);
}

float MeshImportOptions::AutoScaleFactor(float extent, bool figureUnit)
{
    const double e = extent;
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

void MeshImportOptions::Apply(std::vector<float>& positions) const
{
    const std::size_t count = positions.size() / 3;
    float factor = scale;
    if (autoScale && count > 0) {
        float extent = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            float low = std::numeric_limits<float>::max();
            float high = std::numeric_limits<float>::lowest();
            for (std::size_t i = 0; i < count; ++i) {
                low = std::min(low, positions[3 * i + axis]);
                high = std::max(high, positions[3 * i + axis]);
            }
            extent = std::max(extent, high - low);
        }
        factor = AutoScaleFactor(extent, false);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::array<float, 3> file{positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]};
        for (int axis = 0; axis < 3; ++axis) {
            const float value = file[static_cast<std::size_t>(axisSources[axis])] * factor;
            positions[3 * i + axis] = invert[axis] ? -value : value;
        }
    }
}

} // namespace Velira
