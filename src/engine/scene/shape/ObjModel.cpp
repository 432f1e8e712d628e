/*
 * Triangulates, counts, measures and checks the meshes of an OBJ model, whose indices point into
 * position, normal and texture-coordinate arrays shared by all meshes. Measuring reads those
 * arrays without range checks and takes corners three at a time, so it needs valid indices and
 * triangulated meshes. Face counts equal triangle counts only after triangulation.
 */
#include "engine/scene/shape/ObjModel.h"

#include "engine/core/Assert.h"

#include <cmath>
#include <utility>

namespace Velira {

bool ObjMesh::Triangulate()
{
    if (positionIndices.empty())
        return false;
    const bool withTexCoords = !texCoordIndices.empty();
    const bool withNormals = !normalIndices.empty();
    std::vector<std::int32_t> positions;
    std::vector<std::int32_t> texCoords;
    std::vector<std::int32_t> normals;
    std::vector<std::int32_t> sizes;
    const std::size_t corners = positionIndices.size();
    std::size_t s = 0;
    for (const std::int32_t n : faceSizes) {
        // Face sizes that run past the corners (a model laid out by hand) end the faces.
        if (n < 0 || static_cast<std::size_t>(n) > corners - s)
            break;
        // A face of five corners starting at s = 10 gives (10, 11, 12), (10, 12, 13) and (10, 13,
        // 14); fewer than three corners give nothing.
        for (std::int32_t b = 0; b + 3 <= n; ++b) {
            const std::size_t triangle[3] = {s, s + b + 1, s + b + 2};
            const std::int32_t p0 = positionIndices[triangle[0]];
            const std::int32_t p1 = positionIndices[triangle[1]];
            const std::int32_t p2 = positionIndices[triangle[2]];
            // Compares indices, not coordinates: separate vertices at the same place still form a
            // triangle.
            if (p0 == p1 || p1 == p2 || p0 == p2)
                continue;
            for (const std::size_t corner : triangle) {
                positions.push_back(positionIndices[corner]);
                // A list shorter than the corners is filled up with index 0, so the lists stay
                // parallel.
                if (withTexCoords)
                    texCoords.push_back(corner < texCoordIndices.size() ? texCoordIndices[corner] : 0);
                if (withNormals)
                    normals.push_back(corner < normalIndices.size() ? normalIndices[corner] : 0);
            }
            sizes.push_back(3);
        }
        s += static_cast<std::size_t>(n);
    }
    // If every triangle was dropped the mesh is now empty, yet the result is still true; a second
    // call would return false.
    positionIndices = std::move(positions);
    texCoordIndices = std::move(texCoords);
    normalIndices = std::move(normals);
    faceSizes = std::move(sizes);
    vlAssert(3 * faceSizes.size() == positionIndices.size(), __FILE__, __LINE__);
    return true;
}

bool ObjModel::Triangulate()
{
    for (ObjMesh& mesh : meshes) {
        // Stops at the first mesh without positions; the meshes before it stay triangulated.
        if (!mesh.Triangulate())
            return false;
    }
    return true;
}

std::uint32_t ObjModel::CountFaces(bool simMeshOnly) const
{
    std::size_t count = 0;
    for (const ObjMesh& mesh : meshes) {
        if (!simMeshOnly || mesh.role == SimMesh)
            count += mesh.faceSizes.size();
    }
    return static_cast<std::uint32_t>(count);
}

// Averages, weighted by triangle area, the surface length that one unit of u and of v covers, so
// large triangles count for more than small ones.
bool ObjModel::PictureSizeOnSurface(vec2& size) const
{
    double area = 0.0;
    double alongU = 0.0;
    double alongV = 0.0;
    for (const ObjMesh& mesh : meshes) {
        if (mesh.texCoordIndices.size() != mesh.positionIndices.size())
            continue;
        for (std::size_t c = 0; c + 2 < mesh.positionIndices.size(); c += 3) {
            const auto p = [&](std::size_t k) { return positions[std::size_t(mesh.positionIndices[c + k])]; };
            const auto t = [&](std::size_t k) { return texCoords[std::size_t(mesh.texCoordIndices[c + k])]; };
            const vec3 e1 = p(1) - p(0);
            const vec3 e2 = p(2) - p(0);
            const vec2 d1 = t(1) - t(0);
            const vec2 d2 = t(2) - t(0);
            // Edges (100, 0, 0) and (0, 50, 0) with texture steps (0.5, 0) and (0, 0.25) give det
            // 0.125 and a length of 200 along both u and v.
            const float det = Cross(d1, d2);
            const float triangleArea = 0.5f * Length(Cross(e1, e2));
            // Without texture area the division below has no meaning; the negated test also skips
            // an area that is not a number.
            if (std::fabs(det) < 1e-12f || !(triangleArea > 0.f))
                continue;
            // The surface's derivatives along u and v: e1 = du1 dP/du + dv1 dP/dv, and so for e2.
            const vec3 perU = (e1 * d2.y - e2 * d1.y) / det;
            const vec3 perV = (e2 * d1.x - e1 * d2.x) / det;
            area += triangleArea;
            alongU += double(triangleArea) * Length(perU);
            alongV += double(triangleArea) * Length(perV);
        }
    }
    // With no usable triangle, size keeps the caller's value.
    if (!(area > 0.0))
        return false;
    size = vec2(float(alongU / area), float(alongV / area));
    return true;
}

bool ObjModel::HasValidIndices() const
{
    const auto within = [](const std::vector<std::int32_t>& indices, std::size_t count) {
        for (const std::int32_t index : indices) {
            if (index < 0 || static_cast<std::size_t>(index) >= count)
                return false;
        }
        return true;
    };
    for (const ObjMesh& mesh : meshes) {
        const std::size_t corners = mesh.positionIndices.size();
        std::size_t sum = 0;
        for (const std::int32_t n : mesh.faceSizes) {
            // Refused before the cast, which would turn a negative size into a huge one.
            if (n < 0)
                return false;
            sum += static_cast<std::size_t>(n);
        }
        // Sizes 3 and 4 need exactly 7 position indices, and a mesh without corners counts as
        // invalid.
        if (corners == 0 || sum != corners || (!mesh.normalIndices.empty() && mesh.normalIndices.size() != corners) ||
            (!mesh.texCoordIndices.empty() && mesh.texCoordIndices.size() != corners) ||
            !within(mesh.positionIndices, positions.size()) || !within(mesh.normalIndices, normals.size()) ||
            !within(mesh.texCoordIndices, texCoords.size()))
            return false;
    }
    return true;
}

} // namespace Velira
