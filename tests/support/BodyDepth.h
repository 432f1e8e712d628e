#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/mesh/Mesh.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace VeliraTest {

// The largest depth of a point behind a body's surface, judged at the nearest body vertex by its
// normal; 0 when every point lies outside.
inline float DeepestInsideBody(const std::vector<Velira::vec3>& points, const Velira::Mesh& body)
{
    float deepest = 0.f;
    for (const Velira::vec3& x : points) {
        std::uint32_t nearest = 0;
        float best = std::numeric_limits<float>::max();
        for (std::uint32_t v = 0; v < body.vertexCount; ++v) {
            const float d = Velira::LengthSquared(body.positions[v] - x);
            if (d < best) {
                best = d;
                nearest = v;
            }
        }
        deepest = std::max(deepest, -Velira::Dot(x - body.positions[nearest], body.vertexNormals[nearest]));
    }
    return deepest;
}

} // namespace VeliraTest
