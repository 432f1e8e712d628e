// The fold of a seam taken from the draped cloth: which side the two pieces bend to.
#include "engine/seam/SeamLinePair.h"

#include "engine/core/math/Vector.h"
#include "engine/pattern/piece/Pattern.h"

#include <vector>

namespace Velira {

namespace {

vec3 VertexOf(const Pattern& pattern, qint32 v)
{
    const auto& p = pattern.positions3D;
    const std::size_t i = 3 * static_cast<std::size_t>(v);
    return i + 2 < p.size() ? vec3(p[i], p[i + 1], p[i + 2]) : vec3();
}

// The normal of the pattern's triangle that holds the edge a-b, and whether the triangle runs the
// edge from a to b; false when no triangle holds it.
bool EdgeTriangle(const Pattern& pattern, qint32 a, qint32 b, vec3& normal, bool& forward)
{
    const std::vector<quint32>& t = pattern.triangles;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const auto from = static_cast<qint32>(t[i + k]);
            const auto to = static_cast<qint32>(t[i + (k + 1) % 3]);
            if ((from == a && to == b) || (from == b && to == a)) {
                const vec3 p0 = VertexOf(pattern, static_cast<qint32>(t[i]));
                const vec3 p1 = VertexOf(pattern, static_cast<qint32>(t[i + 1]));
                const vec3 p2 = VertexOf(pattern, static_cast<qint32>(t[i + 2]));
                normal = Cross(p1 - p0, p2 - p0);
                forward = from == a;
                return true;
            }
        }
    }
    return false;
}

} // namespace

void SeamLinePair::SetFoldFromShape()
{
    const std::vector<qint32>& a = first.meshPointIndexes;
    const std::vector<qint32>& b = second.meshPointIndexes;
    if (a.empty() || b.empty() || first.shape == nullptr || second.shape == nullptr)
        return;
    const Pattern* pa = first.shape->GetPattern();
    const Pattern* pb = second.shape->GetPattern();
    if (pa == nullptr || pb == nullptr)
        return;
    int votes = 0;
    const std::size_t segments = std::min(a.size(), b.size());
    for (std::size_t k = 0; k + 1 < segments; ++k) {
        vec3 na, nb;
        bool forwardA = false, forwardB = false;
        if (!EdgeTriangle(*pa, a[k], a[k + 1], na, forwardA) || !EdgeTriangle(*pb, b[k], b[k + 1], nb, forwardB))
            continue;
        // Two pieces sewn edge to edge run their shared edge opposite ways; one that runs it the
        // same way faces the other way and is turned round.
        if (forwardA == forwardB)
            nb = nb * -1.f;
        const vec3 direction = VertexOf(*pa, a[k + 1]) - VertexOf(*pa, a[k]);
        votes += Dot(Cross(na, nb), direction) >= 0.f ? 1 : -1;
    }
    SetFoldValue(votes >= 0 ? 1.f : -1.f);
}

} // namespace Velira
