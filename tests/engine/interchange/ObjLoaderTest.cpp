#include "InterchangeTestFiles.h"

#include "engine/core/util/Archives.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/interchange/ObjLoader.h"
#include "engine/tools/TriangleMeshRecord.h"

#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

using namespace Velira;

namespace ObjLoaderTestDetail {

using CornerIndices = std::vector<std::int32_t>;

struct Options
{
    float scale = 1.0f;
    bool loadMaterials = true;
    bool detectUnits = false;
    int axes[3] = {0, 1, 2};
    bool negate[3] = {false, false, false};
    bool simulationMode = false;
};

ObjLoader Read(const QString& path, const Options& o = Options())
{
    return ObjLoader(path, o.scale, o.loadMaterials, o.detectUnits, o.axes[0], o.axes[1], o.axes[2], o.negate[0],
                     o.negate[1], o.negate[2], o.simulationMode);
}

const char* const kTriangle = "v 0 0 0\nv 1 0 0\nv 0 2 0\n";

class ObjLoaderFiles : public ::testing::Test
{
protected:
    ObjLoader ReadText(const QByteArray& text, const Options& o = Options())
    {
        return Read(folder.Write(QStringLiteral("model.obj"), text), o);
    }

    InterchangeTest::Folder folder;
    VeliraTest::RecordingMessageBoxService boxes;
};

} // namespace ObjLoaderTestDetail

using namespace ObjLoaderTestDetail;

// The corner forms and relative indices: each index goes to its own list, counted from 1 or back
// from the elements read so far (corners naming nothing refuse the file, UnusableFilesSayWhy).
TEST_F(ObjLoaderFiles, FaceCornersGiveTheirIndices)
{
    const struct
    {
        const char* what;
        const char* face;
        CornerIndices positions;
        CornerIndices texCoords;
        CornerIndices normals;
    } cases[] = {
        {"all three", "f 1/1/1 2/2/2 3/3/3", {0, 1, 2}, {0, 1, 2}, {0, 1, 2}},
        {"relative", "f -3 -2 -1", {0, 1, 2}, {}, {}},
        {"position and normal", "f 3//1 2//2 1//3", {2, 1, 0}, {}, {0, 1, 2}},
        {"position and texture", "f 1/3 2/2 3/1", {0, 1, 2}, {2, 1, 0}, {}},
        {"ended by a word", "f 1 2 3 x 1", {0, 1, 2}, {}, {}},
        {"tabs and a trailing blank", "f\t1\t2 3 ", {0, 1, 2}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        const ObjLoader loader =
            ReadText(QByteArray(kTriangle) + "vt 0 0\nvt 1 0\nvt 0 1\nvn 0 0 1\nvn 0 1 0\nvn 1 0 0\n" + c.face + "\n");
        ASSERT_TRUE(loader.loaded);
        EXPECT_TRUE(boxes.shown.empty());
        ASSERT_EQ(loader.meshes.size(), 1u);
        const ObjMesh& mesh = loader.meshes[0];
        EXPECT_EQ(mesh.faceSizes, CornerIndices{static_cast<std::int32_t>(c.positions.size())});
        EXPECT_EQ(mesh.positionIndices, c.positions);
        EXPECT_EQ(mesh.texCoordIndices, c.texCoords);
        EXPECT_EQ(mesh.normalIndices, c.normals);
        EXPECT_EQ(mesh.role, Display);
        EXPECT_EQ(mesh.materialIndex, -1);
    }
}

// The lines around faces: values, defaults for missing numbers, lines that are skipped, and what
// opens a new mesh.
TEST_F(ObjLoaderFiles, LinesAreReadByTheirFirstLetters)
{
    const ObjLoader loader = ReadText("# comment f 1 2 3\n"
                                      "o first\nv 1.5 -2 3e1\nvp 5\nv 7\nvn 0 0.5 1 9\nvt 0.25 0.75 1\nvt\n"
                                      "s 1\nf 1 2 3\no second\nf 3 2 1\n"
                                      "g left\nf 1 2 3\nusemtl red\nf 1 2 3\nf 2 3 1\n");
    ASSERT_TRUE(loader.loaded);
    // "vp" is read as a vertex; a vertex short of numbers keeps 1, 0, 0 where they are missing.
    ASSERT_EQ(loader.positions.size(), 3u);
    EXPECT_EQ(loader.positions[0], vec3(1.5f, -2.0f, 30.0f));
    EXPECT_EQ(loader.positions[1], vec3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(loader.positions[2], vec3(7.0f, 0.0f, 0.0f));
    ASSERT_EQ(loader.normals.size(), 1u);
    EXPECT_EQ(loader.normals[0], vec3(0.0f, 0.5f, 1.0f));
    ASSERT_EQ(loader.texCoords.size(), 2u);
    EXPECT_EQ(loader.texCoords[0], vec2(0.25f, 0.75f));
    EXPECT_EQ(loader.texCoords[1], vec2(1.0f, 0.0f));
    // Object names and smoothing groups never split meshes; groups and material switches do.
    ASSERT_EQ(loader.meshes.size(), 3u);
    EXPECT_EQ(loader.meshes[0].faceSizes, (CornerIndices{3, 3}));
    EXPECT_EQ(loader.meshes[1].faceSizes, (CornerIndices{3}));
    EXPECT_EQ(loader.meshes[2].faceSizes, (CornerIndices{3, 3}));
    EXPECT_EQ(loader.meshes[2].materialName, QStringLiteral("red"));
    EXPECT_TRUE(loader.meshes[0].materialName.isEmpty());

    // A keyword cut short by its line's end leaves the next line to be read (numbers that are not
    // finite refuse the file, UnusableFilesSayWhy).
    const ObjLoader odd = ReadText("v 1 2 3\nv 4 5 6\nu\nv 7 8 9\nf 1 2 3\n");
    ASSERT_TRUE(odd.loaded);
    ASSERT_EQ(odd.positions.size(), 3u);
    EXPECT_EQ(odd.positions[2], vec3(7, 8, 9));
}

// A face line that ends in a blank ends there: the next line is read for what it is. (Read as
// the reader's tokens alone, the line break would become part of the next word, which then ends
// the corners and has its own line skipped.)
TEST_F(ObjLoaderFiles, ABlankAtTheEndOfAFaceLineKeepsTheNextLine)
{
    const ObjLoader loader = ReadText("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3 \nv 5 5 5\nf 1 2 4\t\r\nvt 1 1\n");
    ASSERT_TRUE(loader.loaded);
    EXPECT_EQ(loader.positions.size(), 4u);
    EXPECT_EQ(loader.texCoords.size(), 1u);
    ASSERT_EQ(loader.meshes.size(), 1u);
    EXPECT_EQ(loader.meshes[0].positionIndices, (CornerIndices{0, 1, 2, 0, 1, 3}));
}

// Material names match records by name, case and all, in the order of the libraries; several
// libraries fill one list; a library the caller does not want is not read.
TEST_F(ObjLoaderFiles, MaterialsOfTheLibrariesAreMatchedByName)
{
    folder.Write(QStringLiteral("colours.mtl"), "newmtl red\nKd 1 0 0\nnewmtl blue\nKd 0 0 1\n");
    folder.Write(QStringLiteral("more colours.mtl"), "newmtl Red\nnewmtl green\n");
    const QByteArray text = QByteArray("mtllib colours.mtl\nmtllib  more colours.mtl \n") + kTriangle +
                            "usemtl red\nf 1 2 3\nusemtl blue\nf 1 2 3\nusemtl  red \nf 1 2 3\nusemtl green\nf 1 2 "
                            "3\nusemtl gold\nf 1 2 3\n";
    const ObjLoader loader = ReadText(text);
    ASSERT_TRUE(loader.loaded);
    ASSERT_TRUE(loader.materials.loaded);
    ASSERT_EQ(loader.materials.materials.size(), 4u);
    EXPECT_EQ(loader.materials.materials[2].name, QStringLiteral("Red"));
    std::vector<std::int32_t> matched;
    for (const ObjMesh& mesh : loader.meshes)
        matched.push_back(mesh.materialIndex);
    EXPECT_EQ(matched, (CornerIndices{0, 1, 0, 3, -1}));

    const ObjLoader without = ReadText(text, Options{1.0f, false});
    ASSERT_TRUE(without.loaded);
    EXPECT_TRUE(without.materials.materials.empty());
    EXPECT_EQ(without.meshes[0].materialIndex, -1);
    EXPECT_EQ(without.meshes[0].materialName, QStringLiteral("red"));

    // One malformed colour line leaves every mesh without material, and says nothing.
    folder.Write(QStringLiteral("colours.mtl"), "newmtl red\nKd 1 0\n");
    const ObjLoader broken = ReadText(QByteArray("mtllib colours.mtl\n") + kTriangle + "usemtl red\nf 1 2 3\n");
    ASSERT_TRUE(broken.loaded);
    EXPECT_FALSE(broken.materials.loaded);
    EXPECT_EQ(broken.meshes[0].materialIndex, -1);
    EXPECT_TRUE(boxes.shown.empty());
}

// In simulation mode the group names give the roles, exactly as written apart from case.
TEST_F(ObjLoaderFiles, SimulationGroupsGiveTheMeshRoles)
{
    const QByteArray text = QByteArray(kTriangle) +
                            "g sim_mesh\nf 1 2 3\ng SIM_BIND\nf 1 2 3\ng SIM_MESH extra\n"
                            "f 1 2 3\ng  SIM_MESH\nf 1 2 3\ng SIM_MESH\r\nf 1 2 3\ng body\nf 1 2 3\n";
    InterchangeTest::ProgressReports progress;
    Options simulation;
    simulation.simulationMode = true;
    const ObjLoader loader = ReadText(text, simulation);
    ASSERT_TRUE(loader.loaded);
    std::vector<std::int32_t> roles;
    for (const ObjMesh& mesh : loader.meshes)
        roles.push_back(mesh.role);
    EXPECT_EQ(roles, (CornerIndices{SimMesh, SimBind, Display, Display, SimMesh, Display}));
    EXPECT_EQ(loader.CountFaces(true), 2u);
    EXPECT_TRUE(progress.reports.empty());

    // Otherwise every mesh is drawn, and the read reports its progress.
    const ObjLoader drawn = ReadText(text);
    for (const ObjMesh& mesh : drawn.meshes)
        EXPECT_EQ(mesh.role, Display);
    ASSERT_GE(progress.reports.size(), 3u);
    EXPECT_EQ(progress.reports.front(), std::make_pair(QStringLiteral("Loading OBJ"), 1));
    EXPECT_EQ(progress.reports[progress.reports.size() - 2], std::make_pair(QStringLiteral("Loading OBJ"), 80));
    EXPECT_EQ(progress.reports.back(), std::make_pair(QStringLiteral("Loading OBJ"), 85));
}

// The import options: scale, axis permutation and negation, with the faces turned over exactly
// when the transform mirrors; unit detection by the largest extent.
TEST_F(ObjLoaderFiles, ImportOptionsTransformAndKeepFacesOutward)
{
    const QString path = folder.Write(QStringLiteral("model.obj"), "v 1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 3\n");
    const struct
    {
        int axes[3];
        bool negate[3];
        vec3 first;
        bool reversed;
    } cases[] = {
        {{0, 1, 2}, {false, false, false}, {2, 4, 6}, false}, {{0, 2, 1}, {false, false, false}, {2, 6, 4}, true},
        {{0, 2, 1}, {false, false, true}, {2, 6, -4}, false}, {{1, 0, 2}, {false, false, false}, {4, 2, 6}, true},
        {{2, 1, 0}, {false, false, false}, {6, 4, 2}, true},  {{1, 2, 0}, {false, false, false}, {4, 6, 2}, false},
        {{2, 0, 1}, {true, true, false}, {-6, -2, 4}, false}, {{0, 1, 2}, {true, false, false}, {-2, 4, 6}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.axes[0] << c.axes[1] << c.axes[2] << c.negate[0] << c.negate[1]
                                        << c.negate[2]);
        Options o;
        o.scale = 2.0f;
        std::copy(std::begin(c.axes), std::end(c.axes), o.axes);
        std::copy(std::begin(c.negate), std::end(c.negate), o.negate);
        const ObjLoader loader = Read(path, o);
        ASSERT_TRUE(loader.loaded);
        EXPECT_EQ(loader.positions[0], c.first);
        EXPECT_EQ(loader.meshes[0].positionIndices, c.reversed ? (CornerIndices{2, 1, 0}) : (CornerIndices{0, 1, 2}));
    }

    // Axes that are no permutation are refused without a word.
    for (const auto& axes : {std::array<int, 3>{0, 1, 1}, std::array<int, 3>{0, 1, 3}, std::array<int, 3>{-1, 1, 2}}) {
        Options o;
        std::copy(axes.begin(), axes.end(), o.axes);
        EXPECT_FALSE(Read(path, o).loaded);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ObjLoaderFiles, UnitsAreFoundFromTheLargestExtent)
{
    const struct
    {
        float extent;
        float factor;
        // A scene of a few units is taken for metres, not for a body in feet.
    } cases[] = {{0.5f, 2438.4f}, {1.0f, 2438.4f}, {1.75f, 1000.0f}, {2.0f, 1000.0f}, {5.0f, 1000.0f}, {6.5f, 1000.0f},
                 {6.6f, 25.4f},   {50.0f, 25.4f},  {170.0f, 10.0f},  {200.0f, 10.0f}, {1700.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extent);
        Options o;
        o.scale = 7.0f; // not used while units are found
        o.detectUnits = true;
        const QByteArray text = "v 0 0 0\nv 0.1 " + QByteArray::number(c.extent) + " 0\nv 0.2 0 0.3\nf 1 2 3\n";
        const ObjLoader loader = ReadText(text, o);
        ASSERT_TRUE(loader.loaded);
        EXPECT_FLOAT_EQ(loader.positions[1].y, c.extent * c.factor);
    }
}

// What a file says about itself when it cannot be used: no faces, a mesh without corners, faces
// without any vertex; a texture list that does not match the corners costs only the texture.
TEST_F(ObjLoaderFiles, UnusableFilesSayWhy)
{
    const QString noObject = "No Object data found. Please check the OBJ file.";
    const QString noPositions = "Failed to load the OBJ file. No position data found.";
    const QString mismatch = "Mismatched position and TEXCOORD indexes. Some texture images may not load properly.";
    const QString corrupted = "Failed to load. Corrupted file.";
    const struct
    {
        const char* what;
        const char* text;
        bool loaded;
        std::vector<QString> shown;
    } cases[] = {
        {"no face", "v 0 0 0\nv 1 0 0\nv 0 1 0\n", false, {noObject}},
        {"a face of no corner", "v 0 0 0\nusemtl a\nf x\n", false, {noPositions}},
        {"faces without vertices", "f 1 2 3\n", false, {noPositions}},
        {"texture on some corners",
         "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nf 1/1 2 3/1\ng b\nf 1/1 2 3\n",
         true,
         {mismatch}},
        {"an empty file", "", false, {noObject}},
        // Numbers no vertex can have, and corners naming vertices the file does not have.
        {"a NaN coordinate", "v 0 0 0\nv nan 0 0\nv 0 1 0\nf 1 2 3\n", false, {corrupted}},
        {"an infinite coordinate", "v 0 0 0\nv 1 inf 0\nv 0 1 0\nf 1 2 3\n", false, {corrupted}},
        {"a coordinate of 1e39", "v 0 0 0\nv 1e39 0 0\nv 0 1 0\nf 1 2 3\n", false, {corrupted}},
        {"a coordinate of 1e30", "v 0 0 0\nv 1e30 0 0\nv 0 1 0\nf 1 2 3\n", false, {corrupted}},
        {"a NaN normal", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 nan\nf 1//1 2//1 3//1\n", false, {corrupted}},
        {"an infinite texture coordinate", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt inf 0\nf 1/1 2/1 3/1\n", false, {corrupted}},
        {"a corner past the vertices", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 99999999\n", false, {corrupted}},
        {"a corner counted back past the first", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 -5\n", false, {corrupted}},
        {"a corner 0", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", false, {corrupted}},
        {"a corner one past the last", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n", false, {corrupted}},
        // Numbers too large for an index, which a 32-bit reading would wrap onto the vertices 3
        // and 1 and the texture coordinate 1.
        {"a corner of 2^32 + 3", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4294967299\n", false, {corrupted}},
        {"a corner counted back by 2^32 - 1", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 -4294967295\n", false, {corrupted}},
        {"a corner of twenty digits", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 18446744073709551619\n", false, {corrupted}},
        {"binary bytes", "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", false, {noObject}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        const ObjLoader loader = ReadText(QByteArray(c.text, static_cast<qsizetype>(std::strlen(c.text))));
        EXPECT_EQ(loader.loaded, c.loaded);
        EXPECT_EQ(InterchangeTest::ShownTexts(boxes), c.shown);
        for (const auto& shown : boxes.shown)
            EXPECT_EQ(shown.request.boxType, MessageBoxType::Information);
        if (c.loaded) {
            EXPECT_TRUE(loader.meshes[0].texCoordIndices.empty());
            EXPECT_TRUE(loader.meshes[1].texCoordIndices.empty());
        }
    }

    // Normal indices into a file without normals, or on some corners only, are dropped, so that
    // every index of a loaded model names something.
    const ObjLoader normals = ReadText("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1//1 2//1 3//1\nvn 0 0 1\ng b\nf 1//1 2 3\n");
    ASSERT_TRUE(normals.loaded);
    EXPECT_TRUE(normals.HasValidIndices());
    EXPECT_EQ(normals.meshes[0].normalIndices, (CornerIndices{0, 0, 0}));
    EXPECT_TRUE(normals.meshes[1].normalIndices.empty());

    // Texture coordinates and normals a mesh names but the file does not have are left out; the
    // mesh keeps its positions.
    const ObjLoader past = ReadText("v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvn 0 0 1\nf 1/1/1 2/7/1 3/1/9\n");
    ASSERT_TRUE(past.loaded);
    EXPECT_TRUE(past.HasValidIndices());
    EXPECT_EQ(past.meshes[0].positionIndices, (CornerIndices{0, 1, 2}));
    EXPECT_TRUE(past.meshes[0].texCoordIndices.empty());
    EXPECT_TRUE(past.meshes[0].normalIndices.empty());
    // So are those too large for an index, which would otherwise wrap onto the first one.
    const ObjLoader wrapping = ReadText("v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nf 1/1 2/1 3/4294967297\n");
    ASSERT_TRUE(wrapping.loaded);
    EXPECT_EQ(wrapping.meshes[0].positionIndices, (CornerIndices{0, 1, 2}));
    EXPECT_TRUE(wrapping.meshes[0].texCoordIndices.empty());

    // Sane numbers that the scale carries beyond any scene.
    boxes.shown.clear();
    Options huge;
    huge.scale = 1e6f;
    EXPECT_FALSE(ReadText("v 0 0 0\nv 100 0 0\nv 0 1 0\nf 1 2 3\n", huge).loaded);
    EXPECT_EQ(InterchangeTest::ShownTexts(boxes),
              std::vector<QString>{"Failed to load. At this import scale the mesh would reach beyond 10 km."});

    boxes.shown.clear();
    EXPECT_FALSE(Read(folder.Path(QStringLiteral("absent.obj"))).loaded);
    EXPECT_TRUE(boxes.shown.empty());
}

// A zip archive is read through its last OBJ file, whatever the case of its suffix; one without
// an OBJ file leaves the loader empty without a message. Paths in any script open.
TEST_F(ObjLoaderFiles, ArchivesAndPathsOfAnyScriptAreRead)
{
    const QString square = folder.Write(QStringLiteral("Квадрат 正方形.obj"),
                                        "mtllib материал.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nusemtl кожа\n"
                                        "f 1 2 3 4\n");
    folder.Write(QStringLiteral("материал.mtl"), "newmtl кожа\nKd 0.5 0.5 0.5\n");
    const ObjLoader direct = Read(square);
    ASSERT_TRUE(direct.loaded);
    EXPECT_EQ(direct.meshes[0].materialIndex, 0);
    EXPECT_EQ(direct.materials.materials[0].name, QStringLiteral("кожа"));

    const QString inner = folder.Write(QStringLiteral("MODEL.OBJ"), "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    const QString notes = folder.Write(QStringLiteral("notes.txt"), "no model here");
    const QString archive = folder.Path(QStringLiteral("Packed.zip"));
    ASSERT_TRUE(ZipFiles(archive, {inner, notes}));
    const ObjLoader zipped = Read(archive);
    ASSERT_TRUE(zipped.loaded);
    EXPECT_EQ(zipped.positions.size(), 3u);

    const QString withoutObj = folder.Path(QStringLiteral("other.zip"));
    ASSERT_TRUE(ZipFiles(withoutObj, {notes}));
    const ObjLoader empty = Read(withoutObj);
    EXPECT_FALSE(empty.loaded);
    EXPECT_TRUE(empty.positions.empty());
    EXPECT_TRUE(boxes.shown.empty());
}

// What a read takes out of an archive goes once the model is read, but for the pictures its
// materials name, which the materials made of them read later; a model that does not load keeps
// nothing.
TEST_F(ObjLoaderFiles, AnArchiveLeavesOnlyThePicturesItsMaterialsName)
{
    const QDir temporary(GetTemporaryFolderPath());
    const auto extracted = [&temporary](const QStringList& before) {
        QStringList files;
        for (const QString& entry : temporary.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!before.contains(entry))
                for (const QString& file : QDir(temporary.filePath(entry)).entryList(QDir::Files))
                    files << file;
        return files;
    };
    const QStringList model = {
        folder.Write(QStringLiteral("dress.obj"),
                     "mtllib dress.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nusemtl denim\nf 1/1 2/1 3/1\n"),
        folder.Write(QStringLiteral("dress.mtl"), "newmtl denim\nmap_Kd -s 1 1 1 pictures\\Denim.png\n"),
        folder.Write(QStringLiteral("denim.png"), "picture"), folder.Write(QStringLiteral("notes.txt"), "notes"),
        folder.Write(QStringLiteral("empty.txt"), "")};
    const QString archive = folder.Path(QStringLiteral("dress.zip"));
    ASSERT_TRUE(ZipFiles(archive, std::set<QString>(model.begin(), model.end())));

    QStringList before = temporary.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    {
        const ObjLoader dress = Read(archive);
        ASSERT_TRUE(dress.loaded);
        EXPECT_EQ(dress.materials.materials.size(), 1u);
    }
    EXPECT_EQ(extracted(before), QStringList{QStringLiteral("denim.png")});

    before = temporary.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    folder.Write(QStringLiteral("dress.obj"), "mtllib dress.mtl\nv 0 0 0\nf 1 2 3\n");
    ASSERT_TRUE(ZipFiles(archive, std::set<QString>(model.begin(), model.end())));
    EXPECT_FALSE(Read(archive).loaded);
    EXPECT_EQ(temporary.entryList(QDir::Dirs | QDir::NoDotAndDotDot), before);
}

// A cut piece of the 3D cut-line tool becomes a loaded model of its triangles.
TEST(ObjLoader, ACutPieceBecomesOneTriangleMesh)
{
    TriangleMeshRecord piece;
    piece.vertexCount = 4;
    piece.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    piece.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    piece.triangleCount = 2;
    piece.triangles = {0, 1, 2, 0, 2, 3};
    const ObjLoader loader(piece);
    EXPECT_TRUE(loader.loaded);
    EXPECT_EQ(loader.positions, piece.positions);
    EXPECT_EQ(loader.normals, piece.normals);
    EXPECT_TRUE(loader.texCoords.empty());
    ASSERT_EQ(loader.meshes.size(), 1u);
    const ObjMesh& mesh = loader.meshes[0];
    EXPECT_EQ(mesh.faceSizes, (CornerIndices{3, 3}));
    EXPECT_EQ(mesh.positionIndices, piece.triangles);
    EXPECT_EQ(mesh.normalIndices, piece.triangles);
    EXPECT_TRUE(mesh.texCoordIndices.empty());
    EXPECT_EQ(mesh.materialIndex, -1);
    EXPECT_EQ(mesh.role, Display);
    EXPECT_FALSE(loader.materials.loaded);
    EXPECT_TRUE(loader.HasValidIndices());
}

// Files other programs wrote: a body of MakeHuman (quads, one object) and its base mesh of many
// groups, and a sphere with its material written by Blender
// (tests/fixtures/blender).
TEST(ObjLoader, FilesOfOtherProgramsLoadWhole)
{
    VeliraTest::RecordingMessageBoxService boxes;
    const ObjLoader sphere(QStringLiteral("tests/fixtures/blender/sphere-uv-seams.obj"), 1000.0f, true, false, 0, 1, 2,
                           false, false, false, false);
    ASSERT_TRUE(sphere.loaded);
    EXPECT_EQ(sphere.positions.size(), 26u);
    EXPECT_EQ(sphere.texCoords.size(), 43u);
    ASSERT_EQ(sphere.meshes.size(), 1u);
    EXPECT_EQ(sphere.meshes[0].faceSizes.size(), 32u);
    EXPECT_EQ(sphere.meshes[0].materialIndex, 0);
    ASSERT_EQ(sphere.materials.materials.size(), 1u);
    const Material& skin = sphere.materials.materials[0].material;
    EXPECT_EQ(skin.name, QStringLiteral("Skin"));
    EXPECT_FLOAT_EQ(skin.m_ShininessFront, 128.0f);
    EXPECT_FLOAT_EQ(skin.m_DiffuseFront[0], 0.8f);
    EXPECT_FLOAT_EQ(skin.m_SpecularBack[2], 0.5f);
    EXPECT_TRUE(skin.m_OpacityExplicit);
    for (const vec3& p : sphere.positions)
        EXPECT_NEAR(Length(p), 100.0f, 0.01f);

    VELIRA_REQUIRE_SHARED_DATA(male, "avatar/male_generic.obj");
    VELIRA_REQUIRE_SHARED_DATA(base, "avatar/base.obj");
    ObjLoader body(male, 1.0f, true, true, 0, 1, 2, false, false, false, false);
    ASSERT_TRUE(body.loaded);
    EXPECT_EQ(body.positions.size(), 13652u);
    ASSERT_EQ(body.meshes.size(), 1u);
    EXPECT_EQ(body.CountFaces(false), 13650u);
    EXPECT_TRUE(std::all_of(body.meshes[0].faceSizes.begin(), body.meshes[0].faceSizes.end(),
                            [](std::int32_t n) { return n == 4; }));
    EXPECT_TRUE(body.HasValidIndices());
    // 17.48 units tall: read as inches.
    float low = body.positions[0].y;
    float high = low;
    for (const vec3& p : body.positions) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    EXPECT_NEAR(high - low, 17.48f * 25.4f, 0.5f);
    ASSERT_TRUE(body.Triangulate());
    EXPECT_EQ(body.CountFaces(false), 27300u);

    const ObjLoader groups(base, 1.0f, false, false, 0, 1, 2, false, false, false, true);
    ASSERT_TRUE(groups.loaded);
    EXPECT_EQ(groups.positions.size(), 19158u);
    // 139 groups, some of them in several runs of faces: one mesh per run.
    EXPECT_EQ(groups.meshes.size(), 172u);
    std::uint32_t faces = 0;
    for (const ObjMesh& mesh : groups.meshes)
        faces += static_cast<std::uint32_t>(mesh.faceSizes.size());
    EXPECT_EQ(faces, 18486u);
    EXPECT_TRUE(groups.HasValidIndices());
    EXPECT_TRUE(boxes.shown.empty());
}
