/*
 * Builds small triangle meshes on which tests can place a graphic. The constructor derives the
 * triangle records and the search grid from points and corner indices, and Map passes them to the
 * graphic together. The mesh is read while mapping and not changed, so one mesh can serve several
 * graphics.
 */
#pragma once

#include "engine/material/graphic/PrintTexture.h"
#include "engine/scene/Mesh2D.h"

#include <vector>

namespace PrintTextureTestDetail {

using namespace Velira;

// A pattern mesh with its triangle records and search grid, built as pattern pieces build theirs.
struct PatternMesh
{
    PatternMesh(std::vector<vec2> points, std::vector<quint32> corners)
    {
        mesh.positions = std::move(points);
        mesh.vertexCount = quint32(mesh.positions.size());
        mesh.triangles = std::move(corners);
        mesh.triangleCount = quint32(mesh.triangles.size() / 3);
        mesh.triangleBoxes.resize(mesh.triangleCount);
        for (quint32 j = 0; j < mesh.triangleCount; ++j) {
            mesh.triangleBoxes[j].triangle = j;
            for (int k = 0; k < 3; ++k)
                mesh.triangleBoxes[j].vertices[k] = mesh.triangles[3 * j + quint32(k)];
        }
        // The triangle records must be filled before this point, since the boxes and then the grid
        // are made from them. An empty mesh keeps its grid uninitialized.
        if (mesh.triangleCount > 0) {
            mesh.searchGrid.Initialize(std::int32_t(2 * mesh.triangleCount), 10);
            mesh.searchGrid.cellSize = mesh.ComputeTriangleBoxes(mesh.positions);
            mesh.searchGrid.BuildFromBoxes2D(mesh.triangleBoxes);
        }
    }
    void Map(PrintTexture& graphic) const
    {
        graphic.MapOntoPattern(mesh.positions, mesh.vertexCount, mesh.triangleCount, mesh.triangles, mesh.triangleBoxes,
                               mesh.searchGrid);
    }
    Mesh2D mesh;
};

// A square of side 100 from (0, 0) cut along its diagonal.
inline PatternMesh SquareOfTwo()
{
    return PatternMesh({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {0, 1, 2, 0, 2, 3});
}

} // namespace PrintTextureTestDetail
