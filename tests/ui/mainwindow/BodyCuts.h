#pragma once

// The cut of a body mesh by a plane, measured here on its own from the mesh's triangles, for the
// tests that compare the girths the program lays with the body they lie on.
#include "engine/core/math/Vector.h"
#include "engine/scene/mesh/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace body_cuts {

using Velira::Mesh;
using Velira::vec3;

// The point where the plane crosses the edge between two corners. The corners are taken in one
// order whichever triangle asks, so that the triangles on both sides of an edge (also across a
// seam of the mesh, where a corner is there twice) find the very same point.
inline vec3 EdgeCrossing(vec3 a, float da, vec3 b, float db)
{
    if (std::tie(b.x, b.y, b.z) < std::tie(a.x, a.y, a.z)) {
        std::swap(a, b);
        std::swap(da, db);
    }
    const float t = da / (da - db);
    return a + (b - a) * t;
}

using PointKey = std::array<std::uint32_t, 3>;
inline PointKey KeyOf(const vec3& p)
{
    PointKey key{};
    std::memcpy(key.data(), &p.x, sizeof(float));
    std::memcpy(key.data() + 1, &p.y, sizeof(float));
    std::memcpy(key.data() + 2, &p.z, sizeof(float));
    return key;
}

// The distance from the point to the segment.
inline float ToSegment(const vec3& p, const vec3& a, const vec3& b)
{
    const vec3 ab = b - a;
    const float length2 = Velira::Dot(ab, ab);
    const float t = length2 > 0.f ? std::clamp(Velira::Dot(p - a, ab) / length2, 0.f, 1.f) : 0.f;
    return Velira::Length(p - (a + ab * t));
}

// The length of the closed loop in which the plane (unit normal, through the point) cuts the
// mesh, the loop that passes nearest the point; -1 when that cut does not close.
inline float LoopLength(const Mesh& mesh, const vec3& normal, const vec3& through)
{
    struct Segment
    {
        vec3 a, b;
    };
    std::vector<Segment> segments;
    const auto distance = [&](const vec3& p) { return Velira::Dot(normal, p - through); };
    for (std::uint32_t t = 0; t < mesh.triangleCount; ++t) {
        const std::uint32_t* c = &mesh.triangleIndices[3 * static_cast<std::size_t>(t)];
        const vec3 p[3] = {mesh.positions[c[0]], mesh.positions[c[1]], mesh.positions[c[2]]};
        // A corner exactly in the plane counts on the positive side: each crossing then lies inside
        // an edge, and every triangle the plane passes through gives one segment.
        float d[3];
        for (int k = 0; k < 3; ++k)
            d[k] = distance(p[k]) >= 0.f ? std::max(distance(p[k]), 1e-7f) : distance(p[k]);
        std::vector<vec3> crossings;
        for (int k = 0; k < 3; ++k) {
            const int n = (k + 1) % 3;
            if ((d[k] > 0.f) != (d[n] > 0.f))
                crossings.push_back(EdgeCrossing(p[k], d[k], p[n], d[n]));
        }
        if (crossings.size() == 2)
            segments.push_back({crossings[0], crossings[1]});
    }
    if (segments.empty())
        return -1.f;
    std::map<PointKey, std::vector<std::size_t>> at;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        at[KeyOf(segments[i].a)].push_back(i);
        at[KeyOf(segments[i].b)].push_back(i);
    }
    std::size_t first = 0;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < segments.size(); ++i)
        if (const float d = ToSegment(through, segments[i].a, segments[i].b); d < nearest) {
            nearest = d;
            first = i;
        }
    // Walks from the first segment's end round the loop, back to its start.
    float length = 0.f;
    std::size_t current = first;
    vec3 end = segments[first].b;
    const PointKey start = KeyOf(segments[first].a);
    for (std::size_t step = 0; step <= segments.size(); ++step) {
        length += Velira::Length(segments[current].b - segments[current].a);
        if (KeyOf(end) == start)
            return length;
        const std::vector<std::size_t>& next = at[KeyOf(end)];
        if (next.size() != 2)
            return -1.f;
        current = next[0] == current ? next[1] : next[0];
        end = KeyOf(segments[current].a) == KeyOf(end) ? segments[current].b : segments[current].a;
    }
    return -1.f;
}

// The distance from the point to the polyline.
inline float ToPolyline(const vec3& p, const std::vector<vec3>& line)
{
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        nearest = std::min(nearest, ToSegment(p, line[i], line[i + 1]));
    return nearest;
}

} // namespace body_cuts
