#include "engine/core/Assert.h"
#include "engine/pattern/line/Line.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_linemeshposition {

// Parameters this close to 0 or 1 are the line's ends.
constexpr float kEndTolerance = 1e-5f;

} // namespace detail_linemeshposition

void Line::LocateMeshSegmentAt(float t, qint32& first, qint32& second, float& weight) const
{
    using detail_linemeshposition::kEndTolerance;
    first = -1;
    second = -1;
    weight = -FLT_MAX;
    const std::size_t count = m_MeshPointIndexes.size();
    if (count == 0)
        return;
    if (!vlAssert(count >= 2 && m_MeshPointParameters.size() == count, __FILE__, __LINE__))
        return;
    const auto index = [&](std::size_t k) { return static_cast<qint32>(m_MeshPointIndexes[k]); };
    if (std::fabs(t) <= kEndTolerance) {
        first = index(0);
        second = index(1);
        weight = 0.f;
        return;
    }
    if (1.f - t <= kEndTolerance) {
        first = index(count - 2);
        second = index(count - 1);
        weight = 1.f;
        return;
    }
    const std::size_t k = std::min(static_cast<std::size_t>(FindMeshPointNearParameter(t)), count - 2);
    // The weight is measured on the first segment from k on whose ends have distinct parameters
    // (doubled vertices share one); the indices stay those of segment k.
    std::size_t j = k;
    while (j + 1 < count && m_MeshPointParameters[j + 1] == m_MeshPointParameters[j])
        ++j;
    if (!vlAssert(j + 1 < count, __FILE__, __LINE__))
        return;
    weight = (t - m_MeshPointParameters[j]) / (m_MeshPointParameters[j + 1] - m_MeshPointParameters[j]);
    first = index(k);
    second = index(k + 1);

    // A broken mesh edge after mesh point k: the position snaps onto the neighbouring segment.
    const bool broken = k + 1 < m_MeshPointFlags.size() && !m_MeshPointFlags[k + 1];
    if (k == 0 || !broken)
        return;
    if (weight < 0.5f) {
        first = index(k - 1);
        second = index(k);
        weight = 1.f;
    } else if (k + 2 < count) {
        first = index(k + 1);
        second = index(k + 2);
        weight = 0.f;
    } else {
        // Mesh point k + 1 ends the strip: no segment follows, so the position is that point as
        // the end of segment k.
        weight = 1.f;
    }
}

vec3 Line::GetMeshPositionAt(float t, std::span<const float> positions3D, qint32& first, qint32& second,
                             float& weight) const
{
    LocateMeshSegmentAt(t, first, second, weight);
    if (positions3D.empty() || first < 0 || second < 0)
        return {};
    const auto position = [&](qint32 vertex, vec3& p) {
        const std::size_t base = 3 * static_cast<std::size_t>(vertex);
        if (base + 2 >= positions3D.size())
            return false;
        p = vec3(positions3D[base], positions3D[base + 1], positions3D[base + 2]);
        return true;
    };
    vec3 a;
    vec3 b;
    if (!position(first, a) || !position(second, b))
        return {};
    return (1.f - weight) * a + weight * b;
}

} // namespace Velira
