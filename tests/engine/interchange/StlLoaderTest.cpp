#include "InterchangeTestFiles.h"

#include "engine/interchange/StlLoader.h"

#include <QtCore/QFile>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

using namespace Velira;

namespace StlLoaderTestDetail {

using CornerList = std::vector<std::int32_t>;

StlLoader Read(const QByteArray& text, float scale = 1.0f, bool keepUnits = false, std::array<int, 3> axes = {0, 1, 2},
               std::array<bool, 3> negate = {false, false, false})
{
    return StlLoader(StlLoader::FromContents{}, text, scale, keepUnits, axes[0], axes[1], axes[2], negate[0], negate[1],
                     negate[2]);
}

QByteArray Facet(const char* normal, std::initializer_list<const char*> corners)
{
    QByteArray text = QByteArray("  facet normal ") + normal + "\n    outer loop\n";
    for (const char* corner : corners)
        text += QByteArray("      vertex ") + corner + "\n";
    return text + "    endloop\n  endfacet\n";
}

// A unit cube, each side two facets.
QByteArray Cube()
{
    const int corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    QByteArray cube = "solid cube\n";
    for (const auto& quad : quads) {
        for (const auto& triangle : {std::array<int, 3>{quad[0], quad[1], quad[2]}, {quad[0], quad[2], quad[3]}}) {
            cube += "facet normal 0 0 0\nouter loop\n";
            for (const int corner : triangle)
                cube += QByteArray("vertex ") + QByteArray::number(corners[corner][0]) + " " +
                        QByteArray::number(corners[corner][1]) + " " + QByteArray::number(corners[corner][2]) + "\n";
            cube += "endloop\nendfacet\n";
        }
    }
    return cube + "endsolid cube\n";
}

std::vector<QString> ShownTexts(const VeliraTest::RecordingMessageBoxService& boxes)
{
    std::vector<QString> texts;
    for (const auto& shown : boxes.shown)
        texts.push_back(shown.request.text);
    return texts;
}

} // namespace StlLoaderTestDetail

using namespace StlLoaderTestDetail;

// Facets that meet share the positions of their corners, so that a closed body has no open edge:
// a cube of twelve facets has eight positions, and every edge belongs to exactly two facets.
TEST(StlLoader, FacetsShareTheirCorners)
{
    const StlLoader cube = Read(Cube());
    ASSERT_TRUE(cube.loaded);
    EXPECT_FALSE(cube.binary);
    EXPECT_EQ(cube.positions.size(), 8u);
    EXPECT_EQ(cube.normals.size(), 12u);
    ASSERT_EQ(cube.meshes.size(), 1u);
    const StlMesh& mesh = cube.meshes[0];
    EXPECT_EQ(mesh.faceSizes, CornerList(12, 3));
    ASSERT_EQ(mesh.positionIndices.size(), 36u);
    std::map<std::pair<std::int32_t, std::int32_t>, int> facetsOfEdge;
    for (std::size_t f = 0; f < 36; f += 3)
        for (std::size_t k = 0; k < 3; ++k) {
            const std::int32_t a = mesh.positionIndices[f + k];
            const std::int32_t b = mesh.positionIndices[f + (k + 1) % 3];
            ++facetsOfEdge[{std::min(a, b), std::max(a, b)}];
        }
    EXPECT_EQ(facetsOfEdge.size(), 18u);
    for (const auto& [edge, facets] : facetsOfEdge)
        EXPECT_EQ(facets, 2) << edge.first << "-" << edge.second;

    // Only exactly equal coordinates are one position: 0 and -0 are, ones a last bit apart are not.
    const StlLoader close =
        Read("solid s\n" + Facet("0 0 1", {"0 0 0", "1 0 0", "0 1 0"}) + Facet("0 0 1", {"-0 0 0", "0 1 0", "1 1 0"}) +
             Facet("0 0 1", {"1.0000001 0 0", "1 1 0", "0 1 0"}) + "endsolid s\n");
    ASSERT_TRUE(close.loaded);
    EXPECT_EQ(close.positions.size(), 5u);
    EXPECT_EQ(close.meshes[0].positionIndices, (CornerList{0, 1, 2, 0, 2, 3, 4, 3, 2}));
}

// The words the reader does not need pass by letter by letter, so that solid names, several solids
// in one file and facets on one line all read; upper-case keywords are not the format's and give
// nothing. A file that ends right after a solid's name without a line break is still text.
TEST(StlLoader, WordsAroundTheFacetsPassBy)
{
    const struct
    {
        const char* what;
        QByteArray text;
        std::size_t positions;
        CornerList faceSizes;
    } cases[] = {
        {"a solid name ending in digits",
         "solid part12\n" + Facet("0 0 1", {"0 0 0", "1 0 0", "0 1 0"}) + "endsolid part12\n",
         3,
         {3}},
        {"two solids, one mesh",
         "solid first part\n" + Facet("0 0 1", {"0 0 0", "1 0 0", "0 1 0"}) +
             "endsolid first part\nsolid\nfacet normal 0 0 -1 outer loop vertex 0 0 1 vertex 0 1 1 vertex 1 1 1 "
             "vertex 1 0 1 endloop endfacet\nendsolid\n",
         7,
         {3, 4}},
        {"no line break at the end",
         "solid p\n" + Facet("0 0 1", {"0 0 0", "1 0 0", "0 1 0"}) + "endsolid part1",
         3,
         {3}},
        {"upper-case keywords",
         "SOLID A\nFACET NORMAL 0 0 1\nOUTER LOOP\nVERTEX 0 0 0\nVERTEX 1 0 0\nVERTEX 0 1 0\n"
         "ENDLOOP\nENDFACET\nENDSOLID A\n",
         0,
         {}},
        {"a text without facets", "solid empty\nendsolid empty\n", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StlLoader loader = Read(c.text);
        EXPECT_TRUE(loader.loaded);
        EXPECT_FALSE(loader.binary);
        EXPECT_EQ(loader.positions.size(), c.positions);
        ASSERT_EQ(loader.meshes.size(), 1u);
        EXPECT_EQ(loader.meshes[0].faceSizes, c.faceSizes);
    }
}

// Positions are scaled, or with Auto Scale given the unit their size suggests (a triangle of a few
// units is one in metres), then take their axes and signs; normals take the axes and signs only. A choice that mirrors
// turns every facet round, so that it faces outwards as it did in the file.
TEST(StlLoader, AxesScaleAndMirroring)
{
    const QByteArray triangle = "solid t\n" + Facet("0 0 1", {"1 2 3", "4 5 6", "7 8 9"}) + "endsolid t\n";
    const StlLoader scaled = Read(triangle, 10.0f);
    ASSERT_TRUE(scaled.loaded);
    EXPECT_EQ(scaled.positions[1], vec3(40, 50, 60));
    EXPECT_EQ(scaled.meshes[0].positionIndices, (CornerList{0, 1, 2}));
    EXPECT_EQ(Read(triangle, 10.0f, true).positions[1], vec3(4000, 5000, 6000));

    const struct
    {
        std::array<int, 3> axes;
        std::array<bool, 3> negate;
        vec3 second;
        vec3 normal;
        bool reversed;
    } cases[] = {
        {{0, 2, 1}, {false, false, false}, {40, 60, 50}, {0, 1, 0}, true},
        {{0, 1, 2}, {true, false, false}, {-40, 50, 60}, {-0.0f, 0, 1}, true},
        {{0, 2, 1}, {false, false, true}, {40, 60, -50}, {0, 1, -0.0f}, false},
        {{1, 2, 0}, {false, false, false}, {50, 60, 40}, {0, 1, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.axes[0] << c.axes[1] << c.axes[2] << c.negate[0] << c.negate[1]
                                        << c.negate[2]);
        const StlLoader loader = Read(triangle, 10.0f, false, c.axes, c.negate);
        ASSERT_TRUE(loader.loaded);
        ASSERT_EQ(loader.positions.size(), 3u);
        EXPECT_EQ(loader.positions[1], c.second);
        ASSERT_EQ(loader.normals.size(), 1u);
        EXPECT_EQ(loader.normals[0], c.normal);
        EXPECT_EQ(loader.meshes[0].positionIndices, (c.reversed ? CornerList{2, 1, 0} : CornerList{0, 1, 2}));
    }
}

// Each refusal says why: a binary file (Blender's, whose header names the exporter, or one of zero
// bytes) and a keyword without its numbers with the binary message, numbers no scene could hold
// with the corrupted-file one, a file that is not there with its own.
TEST(StlLoader, RefusalsNameTheirReason)
{
    InterchangeTest::Folder folder;
    QFile blender(QStringLiteral("tests/fixtures/blender/plane-binary.stl"));
    ASSERT_TRUE(blender.open(QIODevice::ReadOnly));
    const QByteArray blenderBinary = blender.readAll();
    constexpr const char* kBinary = "Failed to load. Binary STL not supported - W14004";
    constexpr const char* kCorrupted = "Failed to load. Corrupted file.";
    const struct
    {
        const char* what;
        QByteArray bytes;
        float scale;
        const char* shown;
        bool binary;
    } cases[] = {
        {"Blender's binary STL", blenderBinary, 1.0f, kBinary, true},
        {"a header of zero bytes", QByteArray(80, '\0') + QByteArray(4, '\x01') + QByteArray(50, '\x3f'), 1.0f, kBinary,
         true},
        // A text whose numbers are missing is damaged, not binary: the message says where.
        {"a vertex of two numbers",
         "solid a\nfacet normal 0 0 1 outer loop vertex 0 0 0 vertex 1 0 vertex 0 1 0 "
         "endloop endfacet\nendsolid a\n",
         1.0f, "Failed to load. Corrupted file. The vertex on line 2 of the STL file does not hold three numbers.",
         false},
        {"a normal of no number", "solid a\nfacet normal x\n", 1.0f,
         "Failed to load. Corrupted file. The facet normal on line 2 of the STL file does not hold three numbers.",
         false},
        {"a vertex of two numbers among binary bytes", QByteArray("solid a\nvertex 0 0\n") + QByteArray(8, '\x80'),
         1.0f, kBinary, true},
        // Corners that make no facet a body could be made of.
        {"loops of fewer than three corners",
         "solid a\n" + Facet("0 0 1", {}) + Facet("0 0 1", {"1 2 3"}) + Facet("0 0 1", {"1 2 3", "4 5 6"}), 1.0f,
         "Failed to load. Corrupted file. No facet of the STL file has three corners.", false},
        {"a file cut before its first endloop",
         "solid a\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 100 0 0\nvertex 0 100 0\n", 1.0f,
         "Failed to load. Corrupted file. The STL file ends inside a facet: no loop is closed by \"endloop\".", false},
        // The last loop has three distinct corners, but each triangle from its first corner repeats one.
        {"facets whose corners coincide",
         "solid a\n" + Facet("0 0 0", {"5 5 5", "5 5 5", "5 5 5"}) + Facet("0 0 0", {"1 1 1", "2 2 2", "1 1 1"}) +
             Facet("0 0 1", {"1 0 0", "0 0 0", "1 0 0", "0 1 0"}),
         1.0f, "Failed to load. Corrupted file. No facet of the STL file has three distinct corners.", false},
        {"a number that is no number", "solid a\nfacet normal 0 0 1 outer loop vertex 0 nan 0 endloop\n", 1.0f,
         kCorrupted, false},
        {"a vertex beyond any body", "solid a\nfacet normal 0 0 1 outer loop vertex 0 0 0 vertex 1e30 0 0 endloop\n",
         1.0f, kCorrupted, false},
        {"a scale beyond any scene", Cube(), 1e8f,
         "Failed to load. At this import scale the mesh would reach beyond 10 km.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VeliraTest::RecordingMessageBoxService boxes;
        const StlLoader loader(folder.Write("part.stl", c.bytes), c.scale, false, 0, 1, 2, false, false, false);
        EXPECT_FALSE(loader.loaded);
        EXPECT_EQ(loader.binary, c.binary);
        ASSERT_EQ(ShownTexts(boxes), std::vector<QString>{QString::fromLatin1(c.shown)});
        // The user's file, refused in words: no box that offers a report.
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::Information);
    }

    VeliraTest::RecordingMessageBoxService boxes;
    const StlLoader absent(folder.Path("absent.stl"), 1.0f, false, 0, 1, 2, false, false, false);
    EXPECT_FALSE(absent.loaded);
    EXPECT_FALSE(absent.binary);
    EXPECT_EQ(ShownTexts(boxes), std::vector<QString>{"Failed to open the file."});

    // Numbers are read as "%f" reads them, hexadecimal ones too; one sound facet among short or
    // degenerate loops is enough.
    const StlLoader hexadecimal =
        Read("solid a\n" + Facet("0 0 1", {"1 2 3"}) + Facet("0 0 1", {"0x1p3 0 0", "-0X2p0 0 0", "0 1 0"}) +
             Facet("0 0 0", {"5 5 5", "5 5 5", "5 5 5"}) + "endsolid a\n");
    ASSERT_TRUE(hexadecimal.loaded);
    EXPECT_EQ(hexadecimal.positions[1], vec3(8, 0, 0));
    EXPECT_EQ(hexadecimal.positions[2], vec3(-2, 0, 0));

    // Blender's ASCII form of the same plane reads: two facets over four positions, in metres.
    const StlLoader plane(QStringLiteral("tests/fixtures/blender/plane.stl"), 1000.0f, false, 0, 1, 2, false, false,
                          false);
    ASSERT_TRUE(plane.loaded);
    EXPECT_EQ(plane.positions.size(), 4u);
    EXPECT_EQ(plane.meshes[0].faceSizes, (CornerList{3, 3}));
    EXPECT_EQ(plane.positions[0], vec3(-100, -100, 0));
}
