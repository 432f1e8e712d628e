/*
 * Checks that the STL reader turns ASCII text into groups of polygons over shared positions, and
 * that input it cannot use is refused. Parse works on text in memory, while Read takes a file,
 * applies a scale and tells the user about a failure in a message box. A
 * RecordingMessageBoxService collects those boxes, so it has to exist before the Read whose
 * message is checked. Files are written to a temporary directory that removes itself with the
 * test.
 */
#include "engine/core/util/Archives.h"
#include "engine/scene/shape/StlReader.h"

#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <vector>

using namespace Velira;

namespace MeshFileReadersTestDetail {

using Indices = std::vector<unsigned int>;

// Returns void because the ASSERT macros need it. A failed one leaves only this helper, and the
// calling test goes on.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    // Opened without text translation, so zero bytes and line ends reach the disk unchanged.
    // Opening for writing also empties a file from an earlier case, and the destructor closes it
    // before the reader opens it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::vector<QString> ShownTexts(const VeliraTest::RecordingMessageBoxService& boxes)
{
    // Keeps every box in order, so comparing the whole list also catches a second message that
    // should not be there.
    std::vector<QString> texts;
    for (const auto& shown : boxes.shown)
        texts.push_back(shown.request.text);
    return texts;
}

// The first solid has a name and one triangle spread over indented lines; the second has no name
// and a four-cornered facet on a single line. Between them they cover both layouts and both
// polygon sizes.
const char* const kTwoSolidsStl = "solid first part\n"
                                  "  facet normal 0 0 1\n"
                                  "    outer loop\n"
                                  "      vertex 0 0 0\n"
                                  "      vertex 1 0 0\n"
                                  "      vertex 0 1 0\n"
                                  "    endloop\n"
                                  "  endfacet\n"
                                  "endsolid first part\n"
                                  "solid\n"
                                  "facet normal 0 0 -1 outer loop vertex 0 0 1 vertex 0 1 1 vertex 1 1 1 vertex 1 0 1 "
                                  "endloop endfacet\n"
                                  "endsolid\n";

// A text a reader must refuse, and what is wrong with it.
struct RefusedText
{
    const char* what;
    const char* text;
};

template <class Reader>
void ExpectRefused(const std::vector<RefusedText>& cases)
{
    for (const RefusedText& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh reader for each text, so nothing left over from the previous refusal can
        // influence the next result.
        Reader reader;
        EXPECT_FALSE(reader.Parse(c.text));
    }
}

} // namespace MeshFileReadersTestDetail

using namespace MeshFileReadersTestDetail;

// ASCII STL: each solid a group, each facet a polygon of its own positions, the names and line
// breaks of no meaning.
TEST(MeshFileReaders, StlTextBecomesOneGroupPerSolid)
{
    StlReader reader;
    ASSERT_TRUE(reader.Parse(kTwoSolidsStl));
    // Three corners at z = 0 and four at z = 1 have no position in common, so all seven remain.
    EXPECT_EQ(reader.mesh.GetPositionCount(), 7u);
    ASSERT_EQ(reader.mesh.groups.size(), 2u);
    EXPECT_EQ(reader.mesh.groups[0].polygonSizes, (Indices{3}));
    EXPECT_EQ(reader.mesh.groups[0].indices, (Indices{0, 1, 2}));
    EXPECT_EQ(reader.mesh.groups[1].polygonSizes, (Indices{4}));
    // Indices run through the whole mesh and do not restart for a group, so the second solid
    // begins at 3.
    EXPECT_EQ(reader.mesh.groups[1].indices, (Indices{3, 4, 5, 6}));
    // Positions are stored as a flat run of x, y, z. Floats 9 to 11 are therefore position 3, the
    // first corner of the second solid.
    EXPECT_EQ(std::vector<float>(reader.mesh.positions.begin() + 9, reader.mesh.positions.begin() + 12),
              (std::vector<float>{0, 0, 1}));
}

TEST(MeshFileReaders, DamagedStlTextIsRefused)
{
    // Line breaks carry no meaning, so a missing word can only be noticed by the next word being
    // the wrong one. The last row is well formed and 1e30 is a readable float; it is refused for
    // its size alone.
    ExpectRefused<StlReader>({
        {"empty solid", "solid a\nendsolid a\n"},
        {"no endsolid", "solid a\nfacet normal 0 0 1 outer loop vertex 0 0 0 vertex 1 0 0 vertex 0 1 0 endloop "
                        "endfacet\n"},
        {"two vertices", "solid a\nfacet normal 0 0 1 outer loop vertex 0 0 0 vertex 1 0 0 endloop endfacet\n"
                         "endsolid a\n"},
        {"no endloop", "solid a\nfacet normal 0 0 1 outer loop vertex 0 0 0 vertex 1 0 0 vertex 0 1 0 endfacet\n"
                       "endsolid a\n"},
        {"short normal", "solid a\nfacet normal 0 1 outer loop vertex 0 0 0 vertex 1 0 0 vertex 0 1 0 endloop "
                         "endfacet\nendsolid a\n"},
        {"bad number", "solid a\nfacet normal 0 0 1 outer loop vertex 0 0 0 vertex 1 0 x vertex 0 1 0 endloop "
                       "endfacet\nendsolid a\n"},
        {"words between facets", "solid a\nfacet normal 0 0 1 outer loop vertex 0 0 0 vertex 1 0 0 vertex 0 1 0 "
                                 "endloop endfacet\nhello\nendsolid a\n"},
        {"words outside a solid", "hello\n"},
        {"vertex beyond any body", "solid a\nfacet normal 0 0 1 outer loop vertex 0 0 0 vertex 1e30 0 0 vertex 0 1 0 "
                                   "endloop endfacet\nendsolid a\n"},
    });
}

// Binary STL files are told apart from text ones, including binary files whose 80-byte header
// happens to start with "solid", and refused with their own message, not the corrupted-file one.
TEST(MeshFileReaders, BinaryStlIsRecognisedAndRefused)
{
    // A binary STL file has an 80-byte header, a 4-byte little-endian facet count and 50 bytes per
    // facet. With the count set to 1 below, 84 + 50 = 134 bytes is exactly the length it
    // announces.
    QByteArray binary(84 + 50, '\0');
    binary.replace(0, 5, "solid");
    binary[80] = 1;
    // No facets at all: a count of 0 calls for 84 bytes. The header is filled with blanks, so up
    // to the count it reads like the first line of a text file.
    QByteArray zeroFacets(84, ' ');
    zeroFacets.replace(0, 5, "solid");
    zeroFacets[80] = zeroFacets[81] = zeroFacets[82] = zeroFacets[83] = 0;
    EXPECT_TRUE(StlReader::IsBinary(binary));
    EXPECT_TRUE(StlReader::IsBinary(zeroFacets));
    // Too short for a header and count, but it does not begin as a text file does either.
    EXPECT_TRUE(StlReader::IsBinary("\x01\x02 not a solid"));
    EXPECT_FALSE(StlReader::IsBinary(kTwoSolidsStl));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("part.stl");
    WriteFile(path, binary);
    VeliraTest::RecordingMessageBoxService boxes;
    StlReader reader;
    EXPECT_FALSE(reader.Read(path, 1.0f, false, 0, 1, 2, false, false, false));
    EXPECT_TRUE(reader.binaryRefused);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QString("Failed to load. Binary STL not supported - W14004"));
    EXPECT_EQ(boxes.shown[0].request.boxType, 9);

    // Replaces the binary file under the same path and reads it with the same reader, which shows
    // that the refusal flag is cleared by the next Read.
    WriteFile(path, kTwoSolidsStl);
    ASSERT_TRUE(reader.Read(path, 10.0f, false, 0, 1, 2, true, false, false));
    EXPECT_FALSE(reader.binaryRefused);
    // The scale turns x = 1 into 10 and the one flag set in this call negates it. The vectors are
    // compared with ==, for which -0 equals 0, so the sign of a zero is not checked.
    EXPECT_EQ(std::vector<float>(reader.mesh.positions.begin(), reader.mesh.positions.begin() + 6),
              (std::vector<float>{-0.0f, 0, 0, -10, 0, 0}));
}

// Facets that meet share the positions of their corners, so that a closed body has no open edge:
// a cube of twelve facets has eight positions. Coordinates must be exactly equal (0 and -0 are);
// ones a last bit apart stay two.
TEST(MeshFileReaders, StlFacetsShareTheirCorners)
{
    const int corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    // The corners of each face run counter-clockwise as seen from outside the cube.
    const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    QByteArray cube = "solid cube\n";
    for (const auto& quad : quads) {
        // Splits the face along the diagonal from its first to its third corner, which gives 6 x 2
        // = 12 facets.
        for (const auto& triangle : {std::array<int, 3>{quad[0], quad[1], quad[2]}, {quad[0], quad[2], quad[3]}}) {
            // A zero normal is accepted, so the text does not need a correct one.
            cube += "facet normal 0 0 0\nouter loop\n";
            for (const int corner : triangle)
                cube += QByteArray("vertex ") + QByteArray::number(corners[corner][0]) + " " +
                        QByteArray::number(corners[corner][1]) + " " + QByteArray::number(corners[corner][2]) + "\n";
            cube += "endloop\nendfacet\n";
        }
    }
    cube += "endsolid cube\n";
    StlReader reader;
    ASSERT_TRUE(reader.Parse(cube));
    EXPECT_EQ(reader.mesh.GetPositionCount(), 8u);
    ASSERT_EQ(reader.mesh.groups.size(), 1u);
    // Sharing reduces the positions, not the indices: 12 facets still list 3 corners each.
    EXPECT_EQ(reader.mesh.groups[0].indices.size(), 36u);
    // Every edge of the cube is one of exactly two facets.
    std::map<std::pair<unsigned int, unsigned int>, int> facetsOfEdge;
    const Indices& indices = reader.mesh.groups[0].indices;
    for (std::size_t f = 0; f < indices.size(); f += 3)
        for (std::size_t k = 0; k < 3; ++k) {
            const unsigned int a = indices[f + k];
            const unsigned int b = indices[f + (k + 1) % 3];
            // Two neighbouring facets run along their common edge in opposite directions. Putting
            // the smaller index first makes both count under one key.
            ++facetsOfEdge[{std::min(a, b), std::max(a, b)}];
        }
    // The 12 edges of the cube and one diagonal on each of its 6 faces.
    EXPECT_EQ(facetsOfEdge.size(), 18u);
    for (const auto& [edge, facets] : facetsOfEdge)
        EXPECT_EQ(facets, 2) << edge.first << "-" << edge.second;

    // The same reader parses again, and the counts below hold only if the cube's 8 positions are
    // gone.
    ASSERT_TRUE(reader.Parse("solid s\nfacet normal 0 0 1 outer loop vertex 0 0 0 vertex 1 0 0 vertex 0 1 0 endloop "
                             "endfacet\nfacet normal 0 0 1 outer loop vertex -0 0 0 vertex 0 1 0 vertex 1 1 0 endloop "
                             "endfacet\nfacet normal 0 0 1 outer loop vertex 1.0000001 0 0 vertex 1 1 0 vertex 0 1 0 "
                             "endloop endfacet\nendsolid s\n"));
    // The second facet starts at -0 0 0 and reuses position 0, then 2, and adds 3 for (1, 1, 0).
    // In the third, 1.0000001 is the next float after 1, so it becomes position 4 and does not
    // join position 1.
    EXPECT_EQ(reader.mesh.GetPositionCount(), 5u);
    EXPECT_EQ(reader.mesh.groups[0].indices, (Indices{0, 1, 2, 0, 2, 3, 4, 3, 2}));
}

// Each refusal of the reader names its reason: a file with nothing in it is no binary file, a scale
// that carries the file's numbers beyond any scene makes them as unusable as the numbers themselves
// would be, and a file that is not there is one that cannot be opened.
TEST(MeshFileReaders, StlRefusalsNameTheirReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("part.stl");
    // The two-solid text itself is good; only the factor 1e8 makes its coordinates too large. The
    // 120 zero bytes do not have the 84 that a facet count of 0 announces, and still count as
    // binary.
    const struct
    {
        const char* what;
        QByteArray bytes;
        float scale;
        const char* shown;
    } cases[] = {
        {"an empty file", "", 1.0f, "Failed to load. Corrupted file."},
        {"only blanks", " \n\t\r\n", 1.0f, "Failed to load. Corrupted file."},
        {"a scale beyond any scene", kTwoSolidsStl, 1e8f, "Failed to load. Corrupted file."},
        {"zero bytes", QByteArray(120, '\0'), 1.0f, "Failed to load. Binary STL not supported - W14004"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(path, c.bytes);
        // Created anew for each case, so the list compared below holds the messages of this Read
        // alone.
        VeliraTest::RecordingMessageBoxService boxes;
        StlReader reader;
        EXPECT_FALSE(reader.Read(path, c.scale, false, 0, 1, 2, false, false, false));
        EXPECT_EQ(ShownTexts(boxes), std::vector<QString>{QString::fromLatin1(c.shown)});
        // A refused Read leaves no positions behind, not even in the scale case, whose text holds
        // seven of them.
        EXPECT_EQ(reader.mesh.GetPositionCount(), 0u);
    }
    VeliraTest::RecordingMessageBoxService boxes;
    StlReader reader;
    // Nothing was written under this name. The directory exists, so it is the opening of the file
    // that fails.
    EXPECT_FALSE(reader.Read(dir.filePath("absent.stl"), 1.0f, false, 0, 1, 2, false, false, false));
    EXPECT_EQ(ShownTexts(boxes), std::vector<QString>{"Faild file open"});
}
