#pragma once

// Small meshes for the surface-path and cutting tests, with adjacency built.
#include "engine/core/math/GeometricQueries.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/mesh/MeshPointOnTriangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace SurfaceMeshes {

using Velira::Mesh;
using Velira::MeshPointOnTriangle;
using Velira::vec3;

inline Mesh Build(const std::vector<vec3>& positions, const std::vector<std::uint32_t>& corners)
{
    Mesh mesh;
    mesh.InitFromVectors(positions, corners);
    mesh.BuildAdjacency();
    return mesh;
}

// nx x ny unit squares in the plane z = 0, vertex (i, j) numbered j (nx + 1) + i. Each square is
// split along (i, j)-(i+1, j+1), or along (i+1, j)-(i, j+1) with otherDiagonal. Squares for which
// keep(i, j) is false are left out.
template <typename Keep>
Mesh Grid(int nx, int ny, bool otherDiagonal, Keep keep)
{
    std::vector<vec3> positions;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            positions.push_back(vec3(static_cast<float>(i), static_cast<float>(j), 0.0f));
    std::vector<std::uint32_t> corners;
    const auto at = [nx](int i, int j) { return static_cast<std::uint32_t>(j * (nx + 1) + i); };
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            if (!keep(i, j))
                continue;
            const std::uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            if (otherDiagonal)
                corners.insert(corners.end(), {a, b, d, b, c, d});
            else
                corners.insert(corners.end(), {a, b, c, a, c, d});
        }
    }
    return Build(positions, corners);
}

inline Mesh Grid(int nx, int ny, bool otherDiagonal = false)
{
    return Grid(nx, ny, otherDiagonal, [](int, int) { return true; });
}

// A zigzag strip of `count` triangles on a cylinder of radius 50 around the z axis: vertex k sits
// at angle 0.15 k, alternately at height 0 and 20, and triangle k is (k, k+1, k+2). No two
// neighbouring triangles lie in one plane.
inline Mesh CylinderStrip(int count)
{
    std::vector<vec3> positions;
    for (int k = 0; k < count + 2; ++k) {
        const float angle = 0.15f * static_cast<float>(k);
        positions.push_back(vec3(50.0f * std::cos(angle), 50.0f * std::sin(angle), k % 2 == 0 ? 0.0f : 20.0f));
    }
    std::vector<std::uint32_t> corners;
    for (int k = 0; k < count; ++k) {
        const auto v = static_cast<std::uint32_t>(k);
        // Keep every triangle's normal pointing away from the axis.
        if (k % 2 == 0)
            corners.insert(corners.end(), {v, v + 1, v + 2});
        else
            corners.insert(corners.end(), {v, v + 2, v + 1});
    }
    return Build(positions, corners);
}

inline MeshPointOnTriangle OnTriangle(std::uint32_t triangle, float w0, float w1, float w2)
{
    MeshPointOnTriangle point;
    point.Set(triangle, w0, w1, w2);
    return point;
}

// The point of the mesh at x: the first triangle that holds it (in its plane and inside it).
inline MeshPointOnTriangle PointAt(const Mesh& mesh, const vec3& x)
{
    MeshPointOnTriangle point;
    for (std::uint32_t t = 0; t < mesh.triangleCount; ++t) {
        const std::uint32_t* c = &mesh.triangleIndices[3 * t];
        const vec3& p0 = mesh.positions[c[0]];
        float beta = 0.0f, gamma = 0.0f;
        if (std::fabs(Velira::Dot(x - p0, mesh.faceNormals[t])) < 1e-4f &&
            Velira::GetBarycentric3D(p0, mesh.positions[c[1]], mesh.positions[c[2]], x, beta, gamma)) {
            point.Set(t, 1.0f - beta - gamma, beta, gamma);
            return point;
        }
    }
    ADD_FAILURE() << "no triangle holds (" << x.x << ", " << x.y << ", " << x.z << ")";
    return point;
}

inline float DistanceToSegment(const vec3& p, const vec3& a, const vec3& b)
{
    float t = 0.0f;
    const vec3 closest = Velira::ClosestPointOnSegment3D(a, b, p, t);
    return Velira::Length(closest - p);
}

} // namespace SurfaceMeshes
