#include "engine/core/util/Archives.h"
#include "engine/scene/shape/ObjLoader.h"
#include "engine/scene/shape/StlReader.h"

#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace Velira;

namespace MeshFileReadersTestDetail {

using Indices = std::vector<unsigned int>;

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::vector<QString> ShownTexts(const VeliraTest::RecordingMessageBoxService& boxes)
{
    std::vector<QString> texts;
    for (const auto& shown : boxes.shown)
        texts.push_back(shown.request.text);
    return texts;
}

// A unit square in the z = 0 plane as one quad, with texture coordinates and a normal per corner.
const char* const kSquareObj = "# square\n"
                               "v 0 0 0\r\n"
                               "v 1 0 0\n"
                               "v 1 2 0\n"
                               "v 0 2 0\n"
                               "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                               "vn 0 0 1\n"
                               "f 1/1/1 2/2/1 3/3/1 4/4/1\n";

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
        Reader reader;
        EXPECT_FALSE(reader.Parse(c.text));
    }
}

} // namespace MeshFileReadersTestDetail

using namespace MeshFileReadersTestDetail;

// The corner forms, relative indices and groups of OBJ text: faces are fanned into triangles,
// index lists stay one entry per corner, and a group whose corners do not all carry texture
// coordinates or normals uses none of them.
TEST(MeshFileReaders, NumbersUpToTheBoundAreRead)
{
    ObjLoader loader;
    ASSERT_TRUE(loader.Parse("v 0 0 -1e7\nv 1e7 0 0\nv 0 1 0\nf 1 2 3\n"));
    EXPECT_EQ(loader.positions[2], -1e7f);
}

TEST(MeshFileReaders, ObjTextBecomesTriangleGroups)
{
    ObjLoader loader;
    ASSERT_TRUE(loader.Parse(kSquareObj));
    EXPECT_EQ(loader.GetPositionCount(), 4u);
    EXPECT_EQ(loader.GetTexCoordCount(), 4u);
    ASSERT_EQ(loader.groups.size(), 1u);
    EXPECT_EQ(loader.groups[0].kind, ObjMesh::OtherGroup);
    EXPECT_EQ(loader.groups[0].faceSizes, (Indices{3, 3}));
    EXPECT_EQ(loader.groups[0].positionIndices, (Indices{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(loader.groups[0].texCoordIndices, (Indices{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(loader.groups[0].normalIndices, (Indices{0, 0, 0, 0, 0, 0}));

    // Negative indices count back from the last position read; "g SIM_MESH" marks the simulation
    // mesh; a material switch starts a new group of the same kind; "p//n" gives normals only.
    ASSERT_TRUE(loader.Parse("v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nvt 0 0\n"
                             "g SIM_MESH\nf -3 -2 -1\nusemtl skin\nf 1//1 2//1 3//1\n"
                             "g body\nf 1/1 2 3\n"));
    ASSERT_EQ(loader.groups.size(), 3u);
    EXPECT_EQ(loader.groups[0].kind, ObjMesh::SimulationMesh);
    EXPECT_EQ(loader.groups[0].positionIndices, (Indices{0, 1, 2}));
    EXPECT_EQ(loader.groups[1].kind, ObjMesh::SimulationMesh);
    EXPECT_EQ(loader.groups[1].normalIndices, (Indices{0, 0, 0}));
    EXPECT_TRUE(loader.groups[1].texCoordIndices.empty());
    EXPECT_EQ(loader.groups[2].kind, ObjMesh::OtherGroup);
    EXPECT_TRUE(loader.groups[2].texCoordIndices.empty());
}

// Damaged OBJ text is refused instead of handing on indices the shape builders would follow out
// of their arrays.
TEST(MeshFileReaders, ObjTextThatCannotBeIndexedIsRefused)
{
    ExpectRefused<ObjLoader>({
        {"no faces", "v 0 0 0\nv 1 0 0\nv 0 1 0\n"},
        {"no positions", "f 1 2 3\n"},
        {"index zero", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n"},
        {"index past the positions", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n"},
        {"relative index before the first", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf -4 1 2\n"},
        {"texture index past its array", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nf 1/1 2/1 3/2\n"},
        {"normal index past its array", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1//1 2//1 3//1\n"},
        {"two corners", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2\n"},
        {"not a number", "v 0 0 zero\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"},
        {"number with junk", "v 0 0 1.5x\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"},
        {"not finite", "v 0 0 nan\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"},
        {"finite but beyond any body", "v 0 0 1e30\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"},
        {"just beyond the bound", "v -1.0001e7 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"},
        {"missing coordinate", "v 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"},
        {"index too large", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 99999999999999999999\n"},
    });
}

// The import options on a file: axes picked, inverted and scaled; auto-scale takes the unit from
// the extent; a zip archive is read through its OBJ member; what cannot be read says so once and
// leaves an empty model.
TEST(MeshFileReaders, ObjFilesAreReadWithTheImportOptions)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString objPath = dir.filePath("square.obj");
    WriteFile(objPath, kSquareObj);

    ObjLoader loader;
    // X from the file's y, Y from z, Z from x, then Z inverted, all doubled.
    ASSERT_TRUE(loader.Load(objPath, 2.0f, false, 1, 2, 0, false, false, true));
    EXPECT_EQ(loader.positions, (std::vector<float>{0, 0, -0, 0, 0, -2, 4, 0, -2, 4, 0, -0}));

    // Extent 2 is read as metres.
    ASSERT_TRUE(loader.Load(objPath, 5.0f, true, 0, 1, 2, false, false, false));
    EXPECT_FLOAT_EQ(loader.positions[7], 2000.0f);

    const QString zipPath = dir.filePath("model.ZIP");
    ASSERT_TRUE(ZipFiles(zipPath, {objPath}));
    ASSERT_TRUE(loader.Load(zipPath, 1.0f, false, 0, 1, 2, false, false, false));
    EXPECT_EQ(loader.GetPositionCount(), 4u);

    const QString damaged = dir.filePath("damaged.obj");
    WriteFile(damaged, "v 0 0 0\nf 1 2 3\n");
    // An archive without an OBJ member reads like a missing file.
    const QString noObjZip = dir.filePath("other.zip");
    const QString other = dir.filePath("notes.txt");
    WriteFile(other, "no model here");
    ASSERT_TRUE(ZipFiles(noObjZip, {other}));
    for (const auto& [path, axis] : {std::pair{damaged, 2}, std::pair{dir.filePath("absent.obj"), 2},
                                     std::pair{noObjZip, 2}, std::pair{objPath, 3}, std::pair{objPath, -1}}) {
        SCOPED_TRACE(qPrintable(path + " axis " + QString::number(axis)));
        VeliraTest::RecordingMessageBoxService boxes;
        EXPECT_FALSE(loader.Load(path, 1.0f, false, 0, 1, axis, false, false, false));
        EXPECT_TRUE(loader.positions.empty());
        EXPECT_TRUE(loader.groups.empty());
        EXPECT_EQ(ShownTexts(boxes), std::vector<QString>{"Failed to load. Corrupted file."});
    }
}

// ASCII STL: each solid a group, each facet a polygon of its own positions, the names and line
// breaks of no meaning.
TEST(MeshFileReaders, StlTextBecomesOneGroupPerSolid)
{
    StlReader reader;
    ASSERT_TRUE(reader.Parse(kTwoSolidsStl));
    EXPECT_EQ(reader.mesh.GetPositionCount(), 7u);
    ASSERT_EQ(reader.mesh.groups.size(), 2u);
    EXPECT_EQ(reader.mesh.groups[0].polygonSizes, (Indices{3}));
    EXPECT_EQ(reader.mesh.groups[0].indices, (Indices{0, 1, 2}));
    EXPECT_EQ(reader.mesh.groups[1].polygonSizes, (Indices{4}));
    EXPECT_EQ(reader.mesh.groups[1].indices, (Indices{3, 4, 5, 6}));
    EXPECT_EQ(std::vector<float>(reader.mesh.positions.begin() + 9, reader.mesh.positions.begin() + 12),
              (std::vector<float>{0, 0, 1}));
}

TEST(MeshFileReaders, DamagedStlTextIsRefused)
{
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
    QByteArray binary(84 + 50, '\0');
    binary.replace(0, 5, "solid");
    binary[80] = 1;
    QByteArray zeroFacets(84, ' ');
    zeroFacets.replace(0, 5, "solid");
    zeroFacets[80] = zeroFacets[81] = zeroFacets[82] = zeroFacets[83] = 0;
    EXPECT_TRUE(StlReader::IsBinary(binary));
    EXPECT_TRUE(StlReader::IsBinary(zeroFacets));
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

    WriteFile(path, kTwoSolidsStl);
    ASSERT_TRUE(reader.Read(path, 10.0f, false, 0, 1, 2, true, false, false));
    EXPECT_FALSE(reader.binaryRefused);
    EXPECT_EQ(std::vector<float>(reader.mesh.positions.begin(), reader.mesh.positions.begin() + 6),
              (std::vector<float>{-0.0f, 0, 0, -10, 0, 0}));
}
