#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/mesh/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace VeliraTest {

namespace BodyDepthDetail {

// The point of triangle abc nearest to p, with its barycentric weights (u, v, w) on a, b, c.
inline Velira::vec3 NearestOnTriangle(const Velira::vec3& p, const Velira::vec3& a, const Velira::vec3& b,
                                      const Velira::vec3& c, float& u, float& v, float& w)
{
    using Velira::Dot;
    const Velira::vec3 ab = b - a;
    const Velira::vec3 ac = c - a;
    const float d1 = Dot(ab, p - a);
    const float d2 = Dot(ac, p - a);
    if (d1 <= 0.f && d2 <= 0.f) {
        u = 1.f, v = 0.f, w = 0.f;
        return a;
    }
    const float d3 = Dot(ab, p - b);
    const float d4 = Dot(ac, p - b);
    if (d3 >= 0.f && d4 <= d3) {
        u = 0.f, v = 1.f, w = 0.f;
        return b;
    }
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.f && d1 >= 0.f && d3 <= 0.f) {
        const float t = d1 / (d1 - d3);
        u = 1.f - t, v = t, w = 0.f;
        return a + ab * t;
    }
    const float d5 = Dot(ab, p - c);
    const float d6 = Dot(ac, p - c);
    if (d6 >= 0.f && d5 <= d6) {
        u = 0.f, v = 0.f, w = 1.f;
        return c;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.f && d2 >= 0.f && d6 <= 0.f) {
        const float t = d2 / (d2 - d6);
        u = 1.f - t, v = 0.f, w = t;
        return a + ac * t;
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.f && d4 - d3 >= 0.f && d5 - d6 >= 0.f) {
        const float t = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        u = 0.f, v = 1.f - t, w = t;
        return b + (c - b) * t;
    }
    const float scale = 1.f / (va + vb + vc);
    v = vb * scale;
    w = vc * scale;
    u = 1.f - v - w;
    return a + ab * v + ac * w;
}

} // namespace BodyDepthDetail

// The largest depth of a point behind a body's surface: its distance to the nearest point of the
// body's triangles, counted where it lies behind the surface there (judged by the normal that the
// corners' normals give at that point); 0 when every point lies outside. Measured against the
// triangles themselves, not against the tangent plane of the nearest corner, which on a coarse,
// curved body lies up to a few millimetres outside the facets and would count a point resting
// on them as inside.
inline float DeepestInsideBody(const std::vector<Velira::vec3>& points, const Velira::Mesh& body)
{
    using Velira::vec3;
    const std::uint32_t* corners = body.triangleIndices.data();
    std::vector<std::vector<std::uint32_t>> around(body.vertexCount);
    float longestSide = 0.f;
    for (std::uint32_t t = 0; t < body.triangleCount; ++t) {
        for (int k = 0; k < 3; ++k) {
            around[corners[3 * t + k]].push_back(t);
            longestSide = std::max(
                longestSide, Velira::Length(body.positions[corners[3 * t + k]] - body.positions[corners[3 * t + (k + 1) % 3]]));
        }
    }
    std::vector<std::uint32_t> seen(body.triangleCount, 0);
    std::uint32_t stamp = 0;
    float deepest = 0.f;
    for (const vec3& x : points) {
        float nearestCorner = std::numeric_limits<float>::max();
        for (std::uint32_t v = 0; v < body.vertexCount; ++v)
            nearestCorner = std::min(nearestCorner, Velira::LengthSquared(body.positions[v] - x));
        // The nearest surface point is no farther than the nearest corner, so its triangle has
        // every corner within that distance and one side more.
        const float reach = std::sqrt(nearestCorner) + longestSide;
        ++stamp;
        float best = std::numeric_limits<float>::max();
        float depth = 0.f;
        for (std::uint32_t v = 0; v < body.vertexCount; ++v) {
            if (Velira::LengthSquared(body.positions[v] - x) > reach * reach)
                continue;
            for (std::uint32_t t : around[v]) {
                if (seen[t] == stamp)
                    continue;
                seen[t] = stamp;
                const std::uint32_t* c = corners + 3 * t;
                float u = 0.f, w1 = 0.f, w2 = 0.f;
                const vec3 q = BodyDepthDetail::NearestOnTriangle(x, body.positions[c[0]], body.positions[c[1]],
                                                                  body.positions[c[2]], u, w1, w2);
                const float distance = Velira::LengthSquared(q - x);
                if (distance >= best)
                    continue;
                best = distance;
                const vec3 normal =
                    body.vertexNormals[c[0]] * u + body.vertexNormals[c[1]] * w1 + body.vertexNormals[c[2]] * w2;
                depth = Velira::Dot(x - q, normal) < 0.f ? std::sqrt(distance) : 0.f;
            }
        }
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

} // namespace VeliraTest
