/*
 * Reads a 2D mesh from fuzzer bytes, checks that its written form is stable, and then runs the
 * steps that prepare it for point lookup. An accepted mesh is written, read into a second mesh and
 * written again, and both outputs must be equal. The first mesh is then welded, gets a box per
 * triangle and a search grid, and answers one lookup. The seeds are a small mesh with and without
 * a quad.
 */
#include "FuzzTarget.h"

#include "engine/scene/Mesh2D.h"

using namespace Velira;

namespace VeliraFuzz {

namespace Mesh2DTarget {
namespace {

constexpr unsigned kCurrentVersion = 300;

bool Run(const std::uint8_t* data, std::size_t size)
{
    // Two bytes of file version (little-endian), then the record.
    if (size < 2)
        return false;
    // The low byte comes first: 0x2C, 0x01 gives 44 + 256 = 300.
    const unsigned version = data[0] | (unsigned(data[1]) << 8);
    File stream = StreamOver(data + 2, size - 2);
    Velira::Mesh2D mesh;
    // Triangles come before vertices in the stream, so the order of the two reads is fixed.
    if (!mesh.ReadTriangles(stream.get(), version) || !mesh.ReadVertices(stream.get(), version))
        return false;
    // What the writer makes of an accepted mesh reads back as a mesh that writes the same bytes.
    const QByteArray written = Written([&mesh](std::FILE* s) { mesh.Write(s); });
    Velira::Mesh2D again;
    File rewritten = StreamOver(written);
    if (!again.ReadTriangles(rewritten.get(), kCurrentVersion) ||
        !again.ReadVertices(rewritten.get(), kCurrentVersion) ||
        Written([&again](std::FILE* s) { again.Write(s); }) != written)
        OracleFailed("mesh2d", "what the writer made of an accepted mesh does not read back the same");
    // What a loaded mesh goes through next: the weld and the search grid over its triangles.
    mesh.WeldCoincidentVertices();
    // Boxes are made after the weld, so they take the corner indices as the weld leaves them.
    mesh.triangleBoxes.clear();
    for (quint32 t = 0; t < mesh.triangleCount; ++t) {
        Velira::TriangleBox box;
        box.triangle = t;
        for (int c = 0; c < 3; ++c)
            box.vertices[c] = mesh.triangles[3 * t + c];
        mesh.triangleBoxes.push_back(box);
    }
    mesh.searchGrid.Free();
    mesh.searchGrid.Initialize(static_cast<qint32>(2 * mesh.triangleCount), 10);
    // The cell size comes from the box computation and has to be set before the grid is built from
    // the boxes.
    mesh.searchGrid.cellSize = mesh.ComputeTriangleBoxes(mesh.positions);
    mesh.searchGrid.BuildFromBoxes2D(mesh.triangleBoxes);
    int triangle = -1;
    Velira::vec3 weights;
    // A mesh without vertices is asked about a default point instead, as positions[0] would not
    // exist. The answer is not checked.
    mesh.LocatePoint(mesh.vertexCount > 0 ? mesh.positions[0] : Velira::vec2(), triangle, weights);
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    Velira::Mesh2D mesh;
    mesh.vertexCount = 5;
    // Vertices 1 and 4 share the position (10, 0) and the second triangle uses 4, so the weld has
    // a pair to join.
    mesh.positions = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {10, 0}};
    mesh.textureCoordinates = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, 0}};
    mesh.triangleCount = 2;
    mesh.triangles = {0, 1, 2, 0, 4, 3};
    for (const bool quads : {false, true}) {
        mesh.quadCount = quads ? 1 : 0;
        mesh.quads = quads ? std::vector<quint32>{0, 1, 2, 3} : std::vector<quint32>{};
        File stream(std::tmpfile());
        mesh.Write(stream.get());
        // Writes the version as Run reads it, low byte first.
        seeds.push_back(QByteArray(1, char(kCurrentVersion & 0xff)) + QByteArray(1, char(kCurrentVersion >> 8)) +
                        StreamBytes(stream.get()));
    }
}

} // namespace
} // namespace Mesh2DTarget

const Target kMesh2D = {"mesh2d", Mesh2DTarget::Run, Mesh2DTarget::WriteSeeds};

} // namespace VeliraFuzz
