#pragma once

// Small meshes for the solver's tests and benchmarks: cloth grids, domes draped over a sphere
// and spheres.

#include "engine/core/math/Vector.h"

#include "support/TriangleSoup.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace SolverTestGeometry {

using Velira::vec3;
using VeliraTest::TriangleSoup;

// A regular grid of nx x nz vertices, `spacing` apart, in the plane y = height, starting at
// (x0, z0); each cell split into two counter-clockwise (seen from +y) triangles.
inline TriangleSoup GridCloth(uint32_t nx, uint32_t nz, float spacing, float height, float x0 = 0.0f, float z0 = 0.0f)
{
    TriangleSoup soup;
    for (uint32_t j = 0; j < nz; ++j) {
        for (uint32_t i = 0; i < nx; ++i)
            soup.positions.emplace_back(x0 + spacing * static_cast<float>(i), height,
                                        z0 + spacing * static_cast<float>(j));
    }
    for (uint32_t j = 0; j + 1 < nz; ++j) {
        for (uint32_t i = 0; i + 1 < nx; ++i) {
            const uint32_t a = j * nx + i, b = a + 1, c = a + nx, d = c + 1;
            soup.indices.insert(soup.indices.end(), {a, c, b, b, c, d});
        }
    }
    return soup;
}

// A UV sphere around `centre`, outward-facing triangles.
inline TriangleSoup Sphere(float radius, uint32_t rings, uint32_t segments, const vec3& centre = vec3())
{
    TriangleSoup soup;
    const float pi = 3.14159265f;
    soup.positions.push_back(centre + vec3(0.0f, radius, 0.0f));
    for (uint32_t r = 1; r < rings; ++r) {
        const float theta = pi * static_cast<float>(r) / static_cast<float>(rings);
        for (uint32_t s = 0; s < segments; ++s) {
            const float phi = 2.0f * pi * static_cast<float>(s) / static_cast<float>(segments);
            soup.positions.push_back(centre + vec3(radius * std::sin(theta) * std::cos(phi), radius * std::cos(theta),
                                                   radius * std::sin(theta) * std::sin(phi)));
        }
    }
    soup.positions.push_back(centre + vec3(0.0f, -radius, 0.0f));
    const uint32_t bottom = soup.vertexCount() - 1;
    auto ring = [&](uint32_t r, uint32_t s) { return 1 + (r - 1) * segments + s % segments; };
    for (uint32_t s = 0; s < segments; ++s)
        soup.indices.insert(soup.indices.end(), {0, ring(1, s + 1), ring(1, s)});
    for (uint32_t r = 1; r + 1 < rings; ++r) {
        for (uint32_t s = 0; s < segments; ++s) {
            const uint32_t a = ring(r, s), b = ring(r, s + 1), c = ring(r + 1, s), d = ring(r + 1, s + 1);
            soup.indices.insert(soup.indices.end(), {a, b, c, b, d, c});
        }
    }
    for (uint32_t s = 0; s < segments; ++s)
        soup.indices.insert(soup.indices.end(), {bottom, ring(rings - 1, s), ring(rings - 1, s + 1)});
    return soup;
}

// A square grid centred above `centre`, laid onto the sphere of radius `radius` where it lies
// over it (vertical projection) and left flat at the sphere's equator height elsewhere.
inline TriangleSoup DomeCloth(uint32_t n, float spacing, float radius, const vec3& centre = vec3())
{
    const float half = 0.5f * spacing * static_cast<float>(n - 1);
    TriangleSoup soup = GridCloth(n, n, spacing, centre.y, centre.x - half, centre.z - half);
    for (vec3& p : soup.positions) {
        const float dx = p.x - centre.x, dz = p.z - centre.z;
        const float r2 = dx * dx + dz * dz;
        if (r2 < radius * radius)
            p.y = centre.y + std::sqrt(radius * radius - r2);
    }
    return soup;
}

// Appends b's triangles after a's, b's vertices numbered after a's.
inline void Append(TriangleSoup& a, const TriangleSoup& b)
{
    const uint32_t offset = a.vertexCount();
    a.positions.insert(a.positions.end(), b.positions.begin(), b.positions.end());
    for (uint32_t index : b.indices)
        a.indices.push_back(index + offset);
}

} // namespace SolverTestGeometry
