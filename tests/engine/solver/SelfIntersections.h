#pragma once

// Counts the pairs of triangles of a mesh that pass through each other, found apart from the
// solver's own searches: every pair of triangles that share no vertex and whose boxes overlap is
// tested edge by edge against the other triangle, in double precision. A cloth that never passes
// through itself ends with none.

#include "engine/core/math/Vector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace SelfIntersections {

using Velira::vec3;

namespace Detail {

struct D3
{
    double x = 0.0, y = 0.0, z = 0.0;
};

inline D3 Of(const vec3& v)
{
    return {v.x, v.y, v.z};
}
inline D3 Minus(const D3& a, const D3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline double Dot(const D3& a, const D3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline D3 Cross(const D3& a, const D3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Whether the segment from p to q crosses the triangle (a, b, c) strictly inside both: a touch at
// a corner, along an edge or in the triangle's plane does not count.
inline bool SegmentCrosses(const D3& p, const D3& q, const D3& a, const D3& b, const D3& c)
{
    const D3 n = Cross(Minus(b, a), Minus(c, a));
    const double dp = Dot(n, Minus(p, a));
    const double dq = Dot(n, Minus(q, a));
    if ((dp > 0.0 && dq > 0.0) || (dp < 0.0 && dq < 0.0) || dp == dq)
        return false;
    const double t = dp / (dp - dq);
    if (t <= 0.0 || t >= 1.0)
        return false;
    const D3 x{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)};
    const double u = Dot(n, Cross(Minus(b, a), Minus(x, a)));
    const double v = Dot(n, Cross(Minus(c, b), Minus(x, b)));
    const double w = Dot(n, Cross(Minus(a, c), Minus(x, c)));
    return (u > 0.0 && v > 0.0 && w > 0.0) || (u < 0.0 && v < 0.0 && w < 0.0);
}

} // namespace Detail

// Whether the two triangles, given by their corners, pass through each other: an edge of one
// crosses the other.
inline bool TrianglesCross(const vec3* a, const vec3* b)
{
    using namespace Detail;
    const D3 A[3] = {Of(a[0]), Of(a[1]), Of(a[2])};
    const D3 B[3] = {Of(b[0]), Of(b[1]), Of(b[2])};
    for (int k = 0; k < 3; ++k) {
        if (SegmentCrosses(A[k], A[(k + 1) % 3], B[0], B[1], B[2]) ||
            SegmentCrosses(B[k], B[(k + 1) % 3], A[0], A[1], A[2]))
            return true;
    }
    return false;
}

// The pairs of triangles (three corner indices each) that share no vertex and pass through each
// other, each as (lower, higher) triangle index, in no particular order. The pairs are found over
// a grid of cells twice the mean triangle box; each pair is tested in one cell only, the first
// cell of its common box.
inline std::vector<std::pair<uint32_t, uint32_t>> CrossingPairs(const std::vector<vec3>& positions,
                                                                const uint32_t* indices, std::size_t triangleCount)
{
    std::vector<std::pair<uint32_t, uint32_t>> crossing;
    struct Box
    {
        vec3 lo, hi;
    };
    std::vector<Box> boxes(triangleCount);
    double extent = 0.0;
    for (std::size_t t = 0; t < triangleCount; ++t) {
        const vec3& p0 = positions[indices[3 * t]];
        const vec3& p1 = positions[indices[3 * t + 1]];
        const vec3& p2 = positions[indices[3 * t + 2]];
        Box& box = boxes[t];
        box.lo = vec3(std::min({p0.x, p1.x, p2.x}), std::min({p0.y, p1.y, p2.y}), std::min({p0.z, p1.z, p2.z}));
        box.hi = vec3(std::max({p0.x, p1.x, p2.x}), std::max({p0.y, p1.y, p2.y}), std::max({p0.z, p1.z, p2.z}));
        extent += static_cast<double>((box.hi.x - box.lo.x) + (box.hi.y - box.lo.y) + (box.hi.z - box.lo.z)) / 3.0;
    }
    if (triangleCount < 2)
        return crossing;
    const double cell = std::max(2.0 * extent / static_cast<double>(triangleCount), 1e-3);
    const auto cellOf = [cell](float c) { return static_cast<int64_t>(std::floor(static_cast<double>(c) / cell)); };
    const auto key = [](int64_t x, int64_t y, int64_t z) {
        return (static_cast<uint64_t>(x) * 73856093u) ^ (static_cast<uint64_t>(y) * 19349663u) ^
               (static_cast<uint64_t>(z) * 83492791u);
    };
    struct Cell
    {
        int64_t x, y, z;
        std::vector<uint32_t> triangles;
    };
    std::unordered_map<uint64_t, std::vector<Cell>> grid;
    const auto at = [&](int64_t x, int64_t y, int64_t z) -> Cell& {
        std::vector<Cell>& bucket = grid[key(x, y, z)];
        for (Cell& c : bucket)
            if (c.x == x && c.y == y && c.z == z)
                return c;
        bucket.push_back({x, y, z, {}});
        return bucket.back();
    };
    for (std::size_t t = 0; t < triangleCount; ++t) {
        const Box& b = boxes[t];
        for (int64_t x = cellOf(b.lo.x); x <= cellOf(b.hi.x); ++x)
            for (int64_t y = cellOf(b.lo.y); y <= cellOf(b.hi.y); ++y)
                for (int64_t z = cellOf(b.lo.z); z <= cellOf(b.hi.z); ++z)
                    at(x, y, z).triangles.push_back(static_cast<uint32_t>(t));
    }
    for (const auto& [hash, bucket] : grid) {
        for (const Cell& c : bucket) {
            for (std::size_t i = 0; i < c.triangles.size(); ++i) {
                for (std::size_t j = i + 1; j < c.triangles.size(); ++j) {
                    const uint32_t s = c.triangles[i], t = c.triangles[j];
                    const Box& a = boxes[s];
                    const Box& b = boxes[t];
                    if (a.hi.x < b.lo.x || b.hi.x < a.lo.x || a.hi.y < b.lo.y || b.hi.y < a.lo.y || a.hi.z < b.lo.z ||
                        b.hi.z < a.lo.z)
                        continue;
                    // Only in the first cell of the common box.
                    if (cellOf(std::max(a.lo.x, b.lo.x)) != c.x || cellOf(std::max(a.lo.y, b.lo.y)) != c.y ||
                        cellOf(std::max(a.lo.z, b.lo.z)) != c.z)
                        continue;
                    const uint32_t* ts = indices + 3 * s;
                    const uint32_t* tt = indices + 3 * t;
                    bool shared = false;
                    for (int m = 0; m < 3; ++m)
                        for (int n = 0; n < 3; ++n)
                            shared = shared || ts[m] == tt[n];
                    if (shared)
                        continue;
                    const vec3 ca[3] = {positions[ts[0]], positions[ts[1]], positions[ts[2]]};
                    const vec3 cb[3] = {positions[tt[0]], positions[tt[1]], positions[tt[2]]};
                    if (TrianglesCross(ca, cb))
                        crossing.emplace_back(std::min(s, t), std::max(s, t));
                }
            }
        }
    }
    return crossing;
}

inline std::size_t CountCrossingPairs(const std::vector<vec3>& positions, const uint32_t* indices,
                                      std::size_t triangleCount)
{
    return CrossingPairs(positions, indices, triangleCount).size();
}

} // namespace SelfIntersections
