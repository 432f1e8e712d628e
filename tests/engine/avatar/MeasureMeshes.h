#pragma once

// Small meshes with known cuts for the measure tests, and points picked on them.
#include "engine/avatar/MeasurePoint.h"
#include "engine/avatar/TrianglePointRecord.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/mesh/SurfaceMeshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace MeasureMeshes {

using Velira::Mesh;
using Velira::vec2;
using Velira::vec3;

using SurfaceMeshes::Build;

// Quads between two rows of vertices (row 0 then row 1, `count` each), split along the diagonal
// from row 0, column i to row 1, column i + 1, wound so that the normals point to the left of the
// row direction when row 1 lies above row 0. With wrap the last column joins the first.
inline std::vector<std::uint32_t> Band(int count, bool wrap)
{
    std::vector<std::uint32_t> corners;
    const int quads = wrap ? count : count - 1;
    for (int i = 0; i < quads; ++i) {
        const auto a = static_cast<std::uint32_t>(i);
        const auto b = static_cast<std::uint32_t>((i + 1) % count);
        const auto c = b + static_cast<std::uint32_t>(count);
        const auto d = a + static_cast<std::uint32_t>(count);
        corners.insert(corners.end(), {a, c, b, a, d, c});
    }
    return corners;
}

// An open prism from y = 0 to y = height over a closed cross-section of (x, z) corners that turn
// from +x towards +z, normals outwards. A plane y = h (0 < h < height) cuts it in the section.
inline Mesh Prism(const std::vector<vec2>& section, float height = 20.0f)
{
    std::vector<vec3> positions;
    for (const float y : {0.0f, height})
        for (const vec2& corner : section)
            positions.push_back(vec3(corner.x, y, corner.y));
    return Build(positions, Band(static_cast<int>(section.size()), true));
}

// The section of Tube(12, 50) with its corner 3 (on +z) pushed in to (0, 30): a body with a
// hollow that a tape round it bridges. Corners turn from +x towards +z.
inline const std::vector<vec2> kNotchedSection = [] {
    std::vector<vec2> section;
    for (int i = 0; i < 12; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 12.0f;
        section.push_back(i == 3 ? vec2(0.0f, 30.0f) : vec2(50.0f * std::cos(angle), 50.0f * std::sin(angle)));
    }
    return section;
}();

// The point at t along side i (from corner i to corner i + 1) of the notched section, at height y.
inline vec3 OnSide(int i, float t, float y)
{
    const vec2& a = kNotchedSection[static_cast<size_t>(i) % kNotchedSection.size()];
    const vec2& b = kNotchedSection[static_cast<size_t>(i + 1) % kNotchedSection.size()];
    return vec3(a.x + (b.x - a.x) * t, y, a.y + (b.y - a.y) * t);
}

inline float Perimeter(const std::vector<vec2>& section)
{
    float length = 0.0f;
    for (size_t i = 0; i < section.size(); ++i)
        length += Velira::Length(section[(i + 1) % section.size()] - section[i]);
    return length;
}

// The notched section's convex hull bridges the notch from corner 2 to corner 4.
inline float NotchedHullLength()
{
    const std::vector<vec2>& c = kNotchedSection;
    return Perimeter(c) - Velira::Length(c[3] - c[2]) - Velira::Length(c[4] - c[3]) + Velira::Length(c[4] - c[2]);
}

// An open tube of radius r around the y axis from y = 0 to y = 20, `sides` flat sides, normals
// outwards. A plane y = h (0 < h < 20) cuts it in a regular polygon whose side is 2 r sin(pi / sides).
inline Mesh Tube(int sides, float r)
{
    std::vector<vec2> section;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        section.push_back(vec2(r * std::cos(angle), r * std::sin(angle)));
    }
    return Prism(section);
}

// The tube's corner i at height y.
inline vec3 TubeCorner(int sides, float r, int i, float y)
{
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i % sides) / static_cast<float>(sides);
    return vec3(r * std::cos(angle), y, r * std::sin(angle));
}

// A surface strip from z = -10 to z = 10 over a profile in the xy plane, normals up (+y side).
inline Mesh Strip(const std::vector<vec2>& profile)
{
    std::vector<vec3> positions;
    for (const float z : {-10.0f, 10.0f})
        for (const vec2& p : profile)
            positions.push_back(vec3(p.x, p.y, z));
    return Build(positions, Band(static_cast<int>(profile.size()), false));
}

// A closed box from (0, 0, 0) to size, twelve triangles, normals outwards.
inline Mesh Box(const vec3& size)
{
    std::vector<vec3> positions;
    for (int k = 0; k < 8; ++k)
        positions.push_back(vec3(k & 1 ? size.x : 0.0f, k & 2 ? size.y : 0.0f, k & 4 ? size.z : 0.0f));
    const std::vector<std::uint32_t> corners = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                                2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    return Build(positions, corners);
}

// The point of the mesh at x, as the 3D picking gives it: the first triangle holding it, its
// vertex indices and weights, and the point evaluated on the mesh.
struct Picked
{
    Velira::MeasurePoint point;
    Velira::TrianglePointRecord record;
};

inline Picked PickAt(const Mesh& mesh, const vec3& x)
{
    const Velira::MeshPointOnTriangle on = SurfaceMeshes::PointAt(mesh, x);
    Picked picked;
    picked.record.triangle = on.triangle;
    for (int k = 0; k < 3; ++k) {
        picked.record.vertices[k] = mesh.triangleIndices[3 * static_cast<size_t>(on.triangle) + static_cast<size_t>(k)];
        picked.record.weights[k] = on.weights[static_cast<size_t>(k)];
    }
    EXPECT_TRUE(Velira::EvaluateMeasurePoint(mesh, picked.record, picked.point));
    picked.point.SetTriangleFields(picked.record);
    return picked;
}

inline float PolylineLength(const std::vector<vec3>& points)
{
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i)
        length += Velira::Length(points[i] - points[i - 1]);
    return length;
}

} // namespace MeasureMeshes
