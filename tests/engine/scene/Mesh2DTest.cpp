#include "support/RecordingMessageBoxService.h"

#include "engine/core/VersionInfo.h"
#include "engine/scene/Mesh2D.h"
#include "engine/scene/MeshTypePreference.h"
#include "engine/scene/Transformer.h"

#include <QtCore/QSettings>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

using namespace Velira;

namespace mesh2d_test {

struct FileCloser
{
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

File Scratch()
{
    return File(std::tmpfile());
}

void PutU32(FILE* f, quint32 v)
{
    std::fwrite(&v, 4, 1, f);
}

void PutFloats(FILE* f, std::size_t count, float value)
{
    for (std::size_t i = 0; i < count; ++i)
        std::fwrite(&value, 4, 1, f);
}

// Two triangles over the unit square: (0,1,2) and (0,2,3).
void MakeSquare(Mesh2D& mesh)
{
    mesh.vertexCount = 4;
    mesh.positions = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.triangleCount = 2;
    mesh.triangles = {0, 1, 2, 0, 2, 3};
}

// The owner's search-grid build: one box per triangle, mean box size as cell size.
void BuildSearchGrid(Mesh2D& mesh)
{
    mesh.triangleBoxes.clear();
    mesh.searchGrid.Free();
    mesh.searchGrid.Initialize(static_cast<qint32>(2 * mesh.triangleCount), 10);
    for (quint32 t = 0; t < mesh.triangleCount; ++t) {
        TriangleBox box;
        box.triangle = t;
        for (int c = 0; c < 3; ++c)
            box.vertices[c] = mesh.triangles[3 * t + c];
        mesh.triangleBoxes.push_back(box);
    }
    mesh.searchGrid.cellSize = mesh.ComputeTriangleBoxes(mesh.positions);
    mesh.searchGrid.BuildFromBoxes2D(mesh.triangleBoxes);
}

} // namespace mesh2d_test

TEST(Mesh2D, RecordRoundTripsInItsCurrentForm)
{
    Mesh2D mesh;
    mesh2d_test::MakeSquare(mesh);
    mesh.quadCount = 1;
    mesh.quads = {0, 1, 2, 3};
    mesh.textureCoordinates = {{0.5f, 0}, {1, 0}, {1, 1}, {0, 1}};

    mesh2d_test::File file = mesh2d_test::Scratch();
    mesh.Write(file.get());
    EXPECT_EQ(std::ftell(file.get()), long(4 * (1 + 1 + 6 + 1 + 4) + 8 * 4 * 2));
    std::rewind(file.get());

    Mesh2D read;
    read.quadMode = false; // a mesh read with quads is a quad mesh whatever it was before
    ASSERT_TRUE(read.ReadTriangles(file.get(), 300));
    ASSERT_TRUE(read.ReadVertices(file.get(), 300));
    EXPECT_EQ(read.vertexCount, 4u);
    EXPECT_EQ(read.triangles, mesh.triangles);
    EXPECT_EQ(read.quads, mesh.quads);
    EXPECT_TRUE(read.quadMode);
    EXPECT_EQ(read.GetMeshType(), 1);
    EXPECT_EQ(read.quadEdges.size(), 8u);
    EXPECT_EQ(read.textureCoordinates, mesh.textureCoordinates);
    EXPECT_EQ(read.positions, mesh.positions);
    EXPECT_EQ(std::fgetc(file.get()), EOF);

    // A mesh without texture coordinates stores (0, 0) for each vertex.
    mesh.textureCoordinates.clear();
    mesh2d_test::File again = mesh2d_test::Scratch();
    mesh.Write(again.get());
    std::rewind(again.get());
    Mesh2D second;
    ASSERT_TRUE(second.ReadTriangles(again.get(), 300));
    ASSERT_TRUE(second.ReadVertices(again.get(), 300));
    EXPECT_EQ(second.textureCoordinates, std::vector<vec2>(4, vec2(0, 0)));
}

TEST(Mesh2D, OlderRecordsAreReadByTheirVersion)
{
    struct Case
    {
        unsigned version;
        quint32 secondCount;
        quint32 expectedTriangles;
        bool quadFields;
        quint32 quadCount;
        bool extraBytes;
    };
    const Case cases[] = {
        {57, 30, 10, false, 0, true}, {58, 30, 30, false, 0, true}, {226, 3, 3, false, 0, true},
        {227, 3, 3, false, 0, false}, {238, 3, 3, false, 0, false}, {239, 3, 3, true, 0, false},
        {239, 3, 3, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        mesh2d_test::File file = mesh2d_test::Scratch();
        const quint32 vertices = 3;
        mesh2d_test::PutU32(file.get(), vertices);
        mesh2d_test::PutU32(file.get(), c.secondCount);
        for (quint32 i = 0; i < 3 * c.expectedTriangles; ++i)
            mesh2d_test::PutU32(file.get(), i % 3);
        if (c.quadFields) {
            mesh2d_test::PutU32(file.get(), c.quadCount);
            for (quint32 i = 0; i < 4 * c.quadCount; ++i)
                mesh2d_test::PutU32(file.get(), i % 3);
        }
        mesh2d_test::PutFloats(file.get(), 2 * vertices, 0.25f);
        if (c.extraBytes)
            mesh2d_test::PutFloats(file.get(), 8, 99.0f);
        mesh2d_test::PutFloats(file.get(), 2 * vertices, 7.0f);
        std::rewind(file.get());

        Mesh2D mesh;
        mesh.quadMode = true; // older records leave it as it is
        ASSERT_TRUE(mesh.ReadTriangles(file.get(), c.version));
        ASSERT_TRUE(mesh.ReadVertices(file.get(), c.version));
        EXPECT_EQ(mesh.triangleCount, c.expectedTriangles);
        EXPECT_EQ(mesh.quadMode, !c.quadFields || c.quadCount != 0);
        EXPECT_EQ(mesh.quadCount, c.quadCount);
        EXPECT_EQ(mesh.positions, std::vector<vec2>(vertices, vec2(7, 7)));
        EXPECT_EQ(std::fgetc(file.get()), EOF);
    }
}

TEST(Mesh2D, DamagedRecordsAreRefusedAndLeaveTheMeshAlone)
{
    auto record = [](quint32 vertices, quint32 triangles, quint32 index, std::size_t indicesWritten) {
        mesh2d_test::File file = mesh2d_test::Scratch();
        mesh2d_test::PutU32(file.get(), vertices);
        mesh2d_test::PutU32(file.get(), triangles);
        for (std::size_t i = 0; i < indicesWritten; ++i)
            mesh2d_test::PutU32(file.get(), index);
        mesh2d_test::PutU32(file.get(), 0);
        std::rewind(file.get());
        return file;
    };
    struct Case
    {
        const char* what;
        mesh2d_test::File file;
    };
    Case cases[] = {
        {"triangle count beyond the stream", record(3, 0x40000000u, 0, 3)},
        {"index beyond the vertex count", record(3, 1, 3, 3)},
        {"short read", record(3, 2, 0, 4)},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh2D mesh;
        mesh2d_test::MakeSquare(mesh);
        EXPECT_FALSE(mesh.ReadTriangles(c.file.get(), 300));
        EXPECT_EQ(mesh.vertexCount, 4u);
        EXPECT_EQ(mesh.triangleCount, 2u);
        EXPECT_EQ(mesh.triangles.size(), 6u);
    }

    // Vertex arrays longer than the rest of the stream.
    mesh2d_test::File file = mesh2d_test::Scratch();
    mesh2d_test::PutFloats(file.get(), 8, 1.0f);
    mesh2d_test::PutFloats(file.get(), 6, 2.0f);
    std::rewind(file.get());
    Mesh2D mesh;
    mesh2d_test::MakeSquare(mesh);
    EXPECT_FALSE(mesh.ReadVertices(file.get(), 300));
    EXPECT_EQ(mesh.positions.size(), 4u);
    EXPECT_TRUE(mesh.textureCoordinates.empty());

    // Coordinates that are not finite numbers, in either array.
    for (const bool inTexture : {true, false}) {
        for (const float bad : {INFINITY, -INFINITY, NAN}) {
            SCOPED_TRACE(testing::Message() << (inTexture ? "texture " : "position ") << bad);
            mesh2d_test::File damaged = mesh2d_test::Scratch();
            mesh2d_test::PutFloats(damaged.get(), 8, 1.0f);
            mesh2d_test::PutFloats(damaged.get(), 8, 2.0f);
            const float values[2] = {0.5f, bad};
            std::fseek(damaged.get(), inTexture ? 12 : 44, SEEK_SET);
            std::fwrite(values, sizeof values, 1, damaged.get());
            std::rewind(damaged.get());
            EXPECT_FALSE(mesh.ReadVertices(damaged.get(), 300));
            EXPECT_EQ(mesh.positions, (std::vector<vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
        }
    }
}

TEST(Mesh2D, LocatePointTriesTheHintThenTheGrid)
{
    Mesh2D mesh;
    mesh2d_test::MakeSquare(mesh);
    int triangle = 0;
    vec3 weights(9, 9, 9);

    // Slightly outside triangle 0 (across its diagonal) still counts as inside it.
    mesh.LocatePoint({0.503f, 0.5f}, triangle, weights);
    EXPECT_EQ(triangle, 0);
    triangle = 0;
    // Without a grid, only the hint can answer.
    mesh.LocatePoint({0.1f, 0.9f}, triangle, weights);
    EXPECT_EQ(triangle, -1);

    mesh2d_test::BuildSearchGrid(mesh);
    struct Case
    {
        vec2 point;
        int hint;
        int expected;
    };
    const Case cases[] = {{{0.1f, 0.9f}, 0, 1}, {{0.9f, 0.1f}, -1, 0}, {{0.9f, 0.1f}, 7, 0}, {{5, 5}, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        triangle = c.hint;
        weights = vec3(9, 9, 9);
        mesh.LocatePoint(c.point, triangle, weights);
        EXPECT_EQ(triangle, c.expected);
        if (c.expected >= 0) {
            EXPECT_NEAR(weights.x + weights.y + weights.z, 1.0f, 1e-5f);
        } else {
            EXPECT_EQ(weights, vec3(9, 9, 9));
        }
    }

    // Moving the mesh and its boxes keeps the grid usable without refilling it.
    for (vec2& p : mesh.positions)
        p += vec2(10, 20);
    mesh.UpdateTriangleBoxes(mesh.positions);
    EXPECT_NEAR(mesh.searchGrid.origin.x, 9.9f, 1e-5f);
    EXPECT_NEAR(mesh.searchGrid.origin.y, 19.9f, 1e-5f);
    triangle = -1;
    mesh.LocatePoint({10.1f, 20.9f}, triangle, weights);
    EXPECT_EQ(triangle, 1);
}

TEST(Mesh2D, WeldMergesCoincidentVerticesWithEqualTextureCoordinates)
{
    // The square as two separate triangles: vertices 3 and 4 repeat 0 and 2.
    auto makeSplitSquare = [](Mesh2D& mesh) {
        mesh.vertexCount = 6;
        mesh.positions = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
        mesh.triangleCount = 2;
        mesh.triangles = {0, 1, 2, 3, 4, 5};
    };
    Mesh2D plain;
    makeSplitSquare(plain);
    plain.vertexPlacements.resize(6);
    for (int i = 0; i < 6; ++i)
        plain.vertexPlacements[i].data[0] = static_cast<unsigned char>(10 + i);
    plain.WeldCoincidentVertices();
    EXPECT_EQ(plain.vertexCount, 4u);
    EXPECT_EQ(plain.triangles, (std::vector<quint32>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(plain.positions, (std::vector<vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    ASSERT_EQ(plain.vertexPlacements.size(), 4u);
    EXPECT_EQ(plain.vertexPlacements[3].data[0], 15);
    // The last vertex mapped to a number gives its record.
    EXPECT_EQ(plain.vertexPlacements[0].data[0], 13);

    // A texture seam keeps coincident vertices apart.
    Mesh2D seam;
    makeSplitSquare(seam);
    seam.textureCoordinates = {{0, 0}, {1, 0}, {1, 1}, {0.5f, 0}, {1, 1}, {0, 1}};
    seam.WeldCoincidentVertices();
    EXPECT_EQ(seam.vertexCount, 5u);
    EXPECT_EQ(seam.textureCoordinates.size(), 5u);
    EXPECT_EQ(seam.triangles, (std::vector<quint32>{0, 1, 2, 3, 2, 4}));
}

TEST(Mesh2D, QuadEdgesAndTriangleFaces)
{
    Mesh2D mesh;
    mesh.quadCount = 2;
    mesh.quads = {4, 7, 9, 9, 1, 2, 3, 4};
    mesh.RebuildQuadEdges();
    EXPECT_EQ(mesh.quadEdges, (std::vector<quint32>{4, 7, 7, 9, 9, 4, 9, 4, 1, 2, 2, 3, 3, 4, 4, 1}));
    EXPECT_EQ(mesh.triangleFaceCount, 1u);
    EXPECT_EQ(mesh.triangleFaces, (std::vector<quint32>{4, 7, 9}));
}

TEST(Mesh2D, CopyFromMovesOrMirrors)
{
    Mesh2D source;
    mesh2d_test::MakeSquare(source);
    Mesh2D moved;
    moved.CopyFrom(source, {10, 0}, {0, 0}, false);
    EXPECT_EQ(moved.triangles, source.triangles);
    EXPECT_EQ(moved.positions[2], vec2(11, 1));

    Mesh2D mirrored;
    mirrored.CopyFrom(source, {0, 5}, {2, 0}, true);
    EXPECT_EQ(mirrored.triangles, (std::vector<quint32>{0, 2, 1, 0, 3, 2}));
    EXPECT_EQ(mirrored.positions[1], vec2(3, 5)); // x = 2 - (1 - 2), y = 5 + 0
    EXPECT_TRUE(mirrored.textureCoordinates.empty());
}

TEST(Mesh2D, MeshTypeChoicesAreTriangleAndQuad)
{
    EXPECT_EQ(Mesh2D::GetMeshTypeChoices(), (QStringList{"Triangle", "Quad"}));
}

TEST(Mesh2D, MeshTypePreferenceTakesEffectAtTheNextStart)
{
    VeliraTest::RecordingMessageBoxService boxes;
    const int before = Mesh2D::programMeshType;
    WriteMeshTypePreference(1);
    EXPECT_EQ(Mesh2D::programMeshType, before);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, "Restart the program to apply the changes.");

    ReadMeshTypePreference();
    EXPECT_EQ(Mesh2D::programMeshType, 1);
    EXPECT_TRUE(Mesh2D().quadMode);

    QSettings(GetVersionInfo().GetProductFullName(), "preference").setValue("showDialog", false);
    WriteMeshTypePreference(0);
    EXPECT_EQ(boxes.shown.size(), 1u);
    ReadMeshTypePreference();
    EXPECT_EQ(Mesh2D::programMeshType, 0);
    EXPECT_FALSE(Mesh2D().quadMode);
    QSettings(GetVersionInfo().GetProductFullName(), "preference").remove("showDialog");
}
