/*
 * Finds the mesh triangle under a note and draws the note's text. The lookup is static and works
 * only on the lists passed in, so its caller stores the results.
 */
#include "engine/pattern/line/Memo.h"

#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <GL/glew.h>

namespace Velira {

bool Memo::FindTriangleAt(const vec2& point, const std::vector<vec2>& vertices, quint32 triangleCount,
                          const std::vector<quint32>& indices, qint32& triangle, vec2& weights)
{
    // Incomplete triples are ignored: 7 indices hold 2 triangles, even if triangleCount says 5.
    const std::size_t count = std::min<std::size_t>(triangleCount, indices.size() / 3);
    for (std::size_t i = 0; i < count; ++i) {
        const quint32 a = indices[3 * i], b = indices[3 * i + 1], c = indices[3 * i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size())
            continue;
        vec3 w;
        if (!GetBarycentric2D(vertices[a], vertices[b], vertices[c], point, w))
            continue;
        constexpr float lowest = -1e-5f;
        // The slack lets rounding on a shared edge pass.
        if (w.x >= lowest && w.y >= lowest && w.z >= lowest && w.x + w.y + w.z <= 1.00001f) {
            triangle = static_cast<qint32>(i);
            // The first weight follows from the others: (0.2, 0.3, 0.5) is kept as (0.3, 0.5).
            weights = vec2(w.y, w.z);
            return true;
        }
    }
    return false;
}

void Memo::DrawLabel() const
{
    if (pattern == nullptr)
        return;
    // Keeps the blue from leaking into later drawing; every push needs the pop below.
    glPushAttrib(GL_POLYGON_BIT | GL_CURRENT_BIT);
    const vec2 p = pattern->GetGlobalMatrix().TransformPoint(position);
    glColor3f(0.1f, 0.1f, 1.f);
    IPatternHost::Get().DrawWideText2D(p, text);
    glPopAttrib();
}

} // namespace Velira
