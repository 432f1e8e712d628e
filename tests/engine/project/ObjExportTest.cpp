// The OBJ export: sequence names, the winding rule, the two record layouts, the MTL files per
// colorway and the metadata XML beside the OBJ.
#include "engine/project/ObjExport.h"

#include "engine/cloth/ClothGarmentTestSupport.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"
#include "platform/ReplacingFile.h"
#include "support/FileBytes.h"
#include "support/RecordingMessageBoxService.h"
#include "support/SmallFileSystem.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamWriter>
#include <QtGui/QImage>

#include <cerrno>
#include <memory>

using namespace Velira;

namespace obj_export_test {

float* CopyOf(std::initializer_list<float> values)
{
    auto* data = new float[values.size()];
    std::copy(values.begin(), values.end(), data);
    return data;
}

// One triangle with normals along +z and texture coordinates, moved along x by shift.
std::unique_ptr<Shape> Triangle(float shift)
{
    auto shape = std::make_unique<Shape>();
    shape->sources.push_back(new Source(3, 3, CopyOf({shift, 0, 0, shift + 1, 0, 0, shift, 1, 0})));
    shape->SetPositionSource(0);
    shape->sources.push_back(new Source(3, 3, CopyOf({0, 0, 1, 0, 0, 1, 0, 0, 1})));
    shape->SetNormalSource(1);
    shape->sources.push_back(new Source(2, 3, CopyOf({0, 0, 1, 0, 0, 1})));
    const unsigned int corners[] = {0, 1, 2};
    shape->meshes.push_back(new IndexedMesh(shape.get(), PrimitiveKind::Triangles, 3, corners, true));
    return shape;
}

QString Text(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

TEST(ObjSequence, FramesAreNumberedFromOneWithSevenDigits)
{
    const std::pair<int, const char*> cases[] = {
        {0, "/a/coat_0000001.obj"},       {9, "/a/coat_0000010.obj"},        {123, "/a/coat_0000124.obj"},
        {9999998, "/a/coat_9999999.obj"}, {9999999, "/a/coat_10000000.obj"},
    };
    for (const auto& [index, name] : cases)
        EXPECT_EQ(ObjExport::SequenceFileName("/a/coat.obj", index), QString::fromLatin1(name)) << index;
}

TEST(ObjWinding, OddAxisSelectionsAndEachInversionTurnTheFaces)
{
    struct Case
    {
        int x, y, z;
        bool invertX, invertY, invertZ;
        bool flipped;
    };
    const Case cases[] = {
        {0, 1, 2, false, false, false, false}, {1, 0, 2, false, false, false, true},
        {1, 0, 2, false, false, true, false},  {1, 2, 0, false, false, false, false},
        {2, 0, 1, false, false, false, false}, {0, 2, 1, false, false, false, true},
        {0, 1, 2, true, true, false, false},   {0, 1, 2, false, true, false, true},
    };
    for (const Case& c : cases) {
        MeshExportOption option;
        option.axisX = c.x;
        option.axisY = c.y;
        option.axisZ = c.z;
        option.invertX = c.invertX;
        option.invertY = c.invertY;
        option.invertZ = c.invertZ;
        EXPECT_EQ(ObjExport::IsWindingFlipped(option), c.flipped)
            << c.x << c.y << c.z << c.invertX << c.invertY << c.invertZ;
    }
}

class ObjFiles : public ::testing::Test
{
protected:
    ObjFiles()
    {
        skin.name = QStringLiteral("Skin");
        cloth.name = QStringLiteral("Cloth");
        shapes[0] = Triangle(0.f);
        shapes[1] = Triangle(10.f);
        matShapes[0] = std::make_unique<MatShape>(shapes[0].get(), std::vector<Material*>{&skin});
        matShapes[1] = std::make_unique<MatShape>(shapes[1].get(), std::vector<Material*>{&cloth});
        matShapes[0]->name = QStringLiteral("Body");
        matShapes[1]->name = QStringLiteral("Hat");
        option.objects = {matShapes[0].get(), matShapes[1].get()};
    }
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    Material skin;
    Material cloth;
    std::unique_ptr<Shape> shapes[2];
    std::unique_ptr<MatShape> matShapes[2];
    MeshExportOption option;
};

// Unwelded "Multiple Objects" writes each shape's records one after the other; a single object
// writes every kind of record in one section, and the faces count on across shapes.
TEST_F(ObjFiles, TheTwoLayoutsNumberFacesFromTheRecordsBeforeThem)
{
    ObjExport::WriteObjFile(Path("a.obj"), "a.mtl", option);
    const QString perShape = Text(Path("a.obj"));
    EXPECT_TRUE(perShape.startsWith("# ")) << perShape.toStdString();
    EXPECT_TRUE(perShape.contains("\nmtllib a.mtl\nv 0.000000 0.000000 0.000000\n")) << perShape.toStdString();
    EXPECT_TRUE(perShape.contains("vt 0.000000 1.000000\ng Body0\ns 1\nusemtl Skin\nf 1/1/1 2/2/2 3/3/3\n"
                                  "v 10.000000 0.000000 0.000000\n"))
        << perShape.toStdString();
    EXPECT_TRUE(perShape.endsWith("g Hat0\ns 1\nusemtl Cloth\nf 4/4/4 5/5/5 6/6/6\n")) << perShape.toStdString();

    option.singleObject = true;
    ObjExport::WriteObjFile(Path("b.obj"), "b.mtl", option);
    const QString sectioned = Text(Path("b.obj"));
    EXPECT_TRUE(sectioned.contains("v 10.000000 1.000000 0.000000\nvn 0.000000 0.000000 1.000000\n"))
        << sectioned.toStdString();
    EXPECT_TRUE(sectioned.endsWith("s 1\nusemtl Skin\nf 1/1/1 2/2/2 3/3/3\ns 1\nusemtl Cloth\nf 4/4/4 5/5/5 6/6/6\n"))
        << sectioned.toStdString();
    EXPECT_EQ(sectioned.count("\nv "), 6);
}

// The MTL file the OBJ names holds the current colorway, and every colorway gets a file of its own
// as well, the current one too: a reader going through "_0", "_1"... meets each. The colorway that
// was current stays current, whichever it was.
TEST_F(ObjFiles, MtlFilesAreWrittenOncePerColorway)
{
    ColorWay& colorways = Library::GetMaterialStore().GetColorways();
    const std::vector<Coordination> before = colorways.m_Coordinations;
    const Coordination blank(QStringLiteral("A"), QImage(), {}, {}, {}, {}, {});
    const struct
    {
        int count;
        int current;
    } cases[] = {{1, 0}, {2, 0}, {2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " colorways, current " + std::to_string(c.current));
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        colorways.m_Coordinations.assign(std::size_t(c.count), blank);
        Library::SetCurrentColorway(c.current, false, false);
        std::set<QString> textures;
        QStringList written;
        ASSERT_TRUE(ObjExport::WriteMtlFiles(Path("coat.v2.mtl"), textures, written, option));
        EXPECT_EQ(Library::GetMaterialStore().GetCurrentColorwayIndex(), c.current);
        QStringList expected{Path("coat.v2.mtl")};
        for (int i = 0; i < c.count; ++i)
            expected << Path(("coat_" + std::to_string(i) + ".mtl").c_str());
        EXPECT_EQ(written, expected);
        for (const QString& path : expected) {
            const QString mtl = Text(path);
            EXPECT_EQ(mtl.count("newmtl "), 2) << path.toStdString();
            EXPECT_TRUE(mtl.contains("newmtl Skin\n")) << mtl.toStdString();
        }
        EXPECT_EQ(Text(expected[1 + c.current]), Text(Path("coat.v2.mtl")))
            << "the current colorway's own file holds what the named one holds";
        QStringList planned;
        for (const auto& entry : ObjExport::MtlFilePaths(Path("coat.v2.mtl")))
            planned << entry.second;
        EXPECT_EQ(planned, written);
    }
    colorways.m_Coordinations = before;

    std::set<QString> textures;
    option.excludeAmbient = true;
    ObjExport::WriteMtlFile(Path("plain.mtl"), {&skin}, textures, option);
    EXPECT_FALSE(Text(Path("plain.mtl")).contains("Ka ")) << Text(Path("plain.mtl")).toStdString();
}

// A name holding a line break would start a record of its own: the shape's group and its
// material's records name it on one line, with _ for each control character, the MTL file as the OBJ
// file, and the user is told which names were written so.
TEST_F(ObjFiles, NamesStayOnTheirLineAndTheUserIsToldOfAChangedOne)
{
    VeliraTest::RecordingMessageBoxService boxes;
    matShapes[0]->name = QStringLiteral("Body\nv 9 9 9");
    skin.name = QStringLiteral("Skin\r\nnewmtl Other");
    cloth.name = QStringLiteral("Cloth \U0001F600");
    ObjExport::ExportObj(Path("named.obj"), nullptr, 0, 0, option, nullptr);
    const QString obj = Text(Path("named.obj"));
    const QString mtl = Text(Path("named.mtl"));
    EXPECT_EQ(obj.count("\nv "), 6) << "no record from a name";
    EXPECT_TRUE(obj.contains("\ng Body_v 9 9 90\n")) << obj.toStdString();
    EXPECT_TRUE(obj.contains("\nusemtl Skin__newmtl Other\n")) << obj.toStdString();
    EXPECT_TRUE(mtl.contains("\nnewmtl Skin__newmtl Other\n")) << mtl.toStdString();
    EXPECT_TRUE(obj.contains(QStringLiteral("\nusemtl Cloth \U0001F600\n"))) << "other characters stay";
    EXPECT_EQ(mtl.count("\nnewmtl "), 2) << "one record a material";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].request.text.endsWith(QStringLiteral("\nBody_v 9 9 9\nSkin__newmtl Other")))
        << boxes.shown[0].request.text.toStdString();
}

// A fabric's physical property takes the fabric's name, numbered by the fabrics of that name
// written before it, told apart without regard to case; the physical preset's name plays no part.
TEST(ObjMetaData, PhysicalPropertiesAreNamedUniquelyWithShortNumbers)
{
    Fabric fabrics[4];
    const char* fabricNames[] = {"Cotton", "cotton", "Silk", "COTTON"};
    for (int i = 0; i < 4; ++i) {
        fabrics[i].name = QString::fromLatin1(fabricNames[i]);
        fabrics[i].physical.name = i == 2 ? "Cotton" : "Default";
    }
    fabrics[0].physical.stretchWeft = 1200000.f;
    QString xml;
    QXmlStreamWriter writer(&xml);
    std::map<const Fabric*, QString> names;
    QStringList written;
    for (const Fabric& fabric : fabrics)
        fabric.WritePhysicalPropertyXml(writer, names, written);
    EXPECT_EQ(names[&fabrics[0]], "Cotton_0");
    EXPECT_EQ(names[&fabrics[1]], "cotton_1");
    EXPECT_EQ(names[&fabrics[2]], "Silk_0");
    EXPECT_EQ(names[&fabrics[3]], "COTTON_2");
    EXPECT_TRUE(xml.startsWith("<PhysicalProperty PhysicalPropertyName=\"Cotton_0\" Stretch-Weft=\"1.2e+06\" "
                               "Stretch-Warp=\"100000\""))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("PhysicalPropertyName=\"cotton_1\"")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("Density=\"0.0003\" FrictionCoefficient=\"0.03\"/>")) << xml.toStdString();
}

// The metadata file lies beside the OBJ under its base name; without pieces and seams its lists stay
// empty, and a shape of no piece adds no mesh.
TEST_F(ObjFiles, MetaDataFileLiesBesideTheObjAndListsNoMeshOfAnAvatar)
{
    ObjExport::WriteObjMetaData(Path("coat.obj"), option.objects, ObjExport::IndexMaps{}, false);
    const QString xml = Text(Path("coat_meta_data.xml"));
    EXPECT_TRUE(xml.contains("<MetaData Version=\"1\" ObjFileName=\"coat.obj\">")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<PhysicalPropertyList")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<MeshList/>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<SeamLinePairList/>")) << xml.toStdString();
}

} // namespace obj_export_test

namespace obj_export_test {

// A grid of side x side squares as one shape: enough records to pass a small disk.
std::unique_ptr<Shape> Grid(int side)
{
    const int n = side + 1;
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<float> uvs;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            positions.insert(positions.end(), {float(x), float(y), 0.f});
            normals.insert(normals.end(), {0.f, 0.f, 1.f});
            uvs.insert(uvs.end(), {float(x) / float(side), float(y) / float(side)});
        }
    std::vector<unsigned int> corners;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const unsigned int a = unsigned(y * n + x);
            corners.insert(corners.end(), {a, a + 1, a + unsigned(n), a + 1, a + unsigned(n) + 1, a + unsigned(n)});
        }
    auto shape = std::make_unique<Shape>();
    const auto count = std::uint32_t(n * n);
    auto copy = [](const std::vector<float>& values) {
        auto* data = new float[values.size()];
        std::copy(values.begin(), values.end(), data);
        return data;
    };
    shape->sources.push_back(new Source(3, count, copy(positions)));
    shape->SetPositionSource(0);
    shape->sources.push_back(new Source(3, count, copy(normals)));
    shape->SetNormalSource(1);
    shape->sources.push_back(new Source(2, count, copy(uvs)));
    shape->meshes.push_back(
        new IndexedMesh(shape.get(), PrimitiveKind::Triangles, std::uint32_t(corners.size()), corners.data(), true));
    return shape;
}

QStringList Names(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace obj_export_test

using namespace obj_export_test;

// Whichever file of the export the disk refuses (the OBJ, the MTL, the metadata-free archive), the
// export stops and says which file failed and why; every file that stood there before stays byte
// for byte and no temporary file is left. An export with no shape writes nothing and says so.
TEST_F(ObjFiles, AFailedFileStopsTheExportKeepsTheOldFilesAndNamesTheCause)
{
    using Step = ReplacingFile::Fault::Step;
    struct Case
    {
        const char* name;
        const char* file;
        Step step;
        bool zip;
        const char* cause;
    };
    const Case cases[] = {
        {"OBJ cut by a full disk", "coat.obj", Step::Write, false,
         "The file could not be written: No space left on device"},
        {"OBJ failing at the flush", "coat.obj", Step::Close, false,
         "The file could not be written: No space left on device"},
        {"OBJ failing at the rename", "coat.obj", Step::Replace, false,
         "The file could not be put in place: No space left on device"},
        {"MTL cut by a full disk", "coat.mtl", Step::Write, false,
         "The file could not be written: No space left on device"},
        {"archive cut by a full disk", "coat.zip", Step::Write, true,
         "The file could not be written: No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir here;
        const QString obj = here.filePath("coat.obj");
        for (const char* name : {"coat.obj", "coat.mtl", "coat.zip"})
            ASSERT_TRUE(VeliraTest::WriteAll(here.filePath(name), QByteArray("old ") + name));
        option.zipWithTextures = c.zip;
        const ReplacingFile::ScopedWriteFault fault({c.step, 60, ENOSPC, QString::fromLatin1(c.file), 0});
        const ExportOutcome outcome = ObjExport::ExportObj(obj, nullptr, 0, 0, option, nullptr);
        EXPECT_EQ(fault.Hits(), 1);
        EXPECT_EQ(outcome.failure.toStdString(),
                  "Failed to export " + here.filePath(c.file).toStdString() + ".\n" + c.cause);
        for (const char* name : {"coat.obj", "coat.mtl", "coat.zip"}) {
            const bool written = outcome.written.contains(here.filePath(name));
            if (!written) {
                EXPECT_EQ(VeliraTest::ReadAll(here.filePath(name)), QByteArray("old ") + name) << name;
            }
        }
        EXPECT_EQ(Names(here.path()), (QStringList{"coat.mtl", "coat.obj", "coat.zip"}));
    }

    QTemporaryDir empty;
    option.objects.clear();
    const ExportOutcome nothing = ObjExport::ExportObj(empty.filePath("none.obj"), nullptr, 0, 0, option, nullptr);
    EXPECT_TRUE(nothing.nothingToExport);
    EXPECT_TRUE(nothing.written.isEmpty());
    EXPECT_TRUE(Names(empty.path()).isEmpty());
}

// Packed with its textures, the export writes the archive beside the named file and nothing else
// there: an OBJ and an MTL of that name from an earlier export stay.
TEST_F(ObjFiles, ThePackedExportWritesOnlyTheArchive)
{
    QTemporaryDir here;
    ASSERT_TRUE(VeliraTest::WriteAll(here.filePath("coat.obj"), "earlier obj"));
    ASSERT_TRUE(VeliraTest::WriteAll(here.filePath("coat.mtl"), "earlier mtl"));
    option.zipWithTextures = true;
    const QStringList planned = ObjExport::PlannedFiles(here.filePath("coat.obj"), nullptr, 0, 0, option);
    const ExportOutcome outcome = ObjExport::ExportObj(here.filePath("coat.obj"), nullptr, 0, 0, option, nullptr);
    ASSERT_FALSE(outcome.Failed()) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.written, QStringList{here.filePath("coat.zip")});
    EXPECT_EQ(planned, outcome.written);
    EXPECT_EQ(VeliraTest::ReadAll(here.filePath("coat.obj")), "earlier obj");
    EXPECT_EQ(VeliraTest::ReadAll(here.filePath("coat.mtl")), "earlier mtl");
    EXPECT_EQ(Names(here.path()), (QStringList{"coat.mtl", "coat.obj", "coat.zip"}));
}

// The exported case of a full disk on a real small file system: an OBJ too large for what is left
// over an existing OBJ leaves the old OBJ and MTL whole and says the disk is full.
TEST_F(ObjFiles, OnARealFullDiskTheOldExportStays)
{
    const VeliraTest::SmallFileSystem disk(256);
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason().toStdString();
    const std::unique_ptr<Shape> grid = Grid(60);
    MatShape big(grid.get(), std::vector<Material*>{&skin});
    big.name = QStringLiteral("Big");
    option.objects = {&big};
    ASSERT_TRUE(VeliraTest::WriteAll(disk.Path("big.obj"), QByteArray(16, 'o')));
    ASSERT_TRUE(VeliraTest::WriteAll(disk.Path("big.mtl"), QByteArray("newmtl Old\n")));
    const ExportOutcome outcome = ObjExport::ExportObj(disk.Path("big.obj"), nullptr, 0, 0, option, nullptr);
    EXPECT_EQ(outcome.failure.toStdString(), "Failed to export " + disk.Path("big.obj").toStdString() +
                                                 ".\nThe file could not be written: No space left on device");
    EXPECT_EQ(VeliraTest::ReadAll(disk.Path("big.obj")), QByteArray(16, 'o'));
    EXPECT_EQ(VeliraTest::ReadAll(disk.Path("big.mtl")), "newmtl Old\n");
    EXPECT_EQ(disk.Names(), (QStringList{"big.mtl", "big.obj"}));
}

// Packed with its textures and with its metadata: the archive holds the OBJ and its MTL files, and
// the metadata file lies beside it, naming the OBJ the archive holds; nothing else is left there.
TEST(ObjPackedExport, TheMetaDataLiesBesideTheArchiveThatHoldsTheObjAndItsMaterials)
{
    // The node outlives the garment, whose render shapes hang under it.
    Transformer3D node;
    ClothGarmentTest::Garment garment;
    Pattern& piece = garment.Add(ClothGarmentTest::GridPiece(3, 2, 20.f, 10.f));
    ClothController& cloth = garment.Build({}, false);
    cloth.clothNode = &node;
    cloth.displayMode = 1;
    cloth.CreatePatternMatShape(piece);
    MeshExportOption option;
    option.objects = {piece.matShape};
    option.zipWithTextures = true;
    option.saveMetaData = true;
    QTemporaryDir here;
    QStringList planned = ObjExport::PlannedFiles(here.filePath("coat.obj"), nullptr, 0, 0, option);
    const ExportOutcome outcome = ObjExport::ExportObj(here.filePath("coat.obj"), nullptr, 0, 0, option, nullptr);
    ASSERT_FALSE(outcome.Failed()) << outcome.failure.toStdString();
    EXPECT_EQ(Names(here.path()), (QStringList{"coat.zip", "coat_meta_data.xml"}));
    QStringList written = outcome.written;
    written.sort();
    planned.sort();
    EXPECT_EQ(written, (QStringList{here.filePath("coat.zip"), here.filePath("coat_meta_data.xml")}));
    EXPECT_EQ(planned, written);
    const QString xml = Text(here.filePath("coat_meta_data.xml"));
    EXPECT_TRUE(xml.contains("<MetaData Version=\"1\" ObjFileName=\"coat.obj\">")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<Mesh MeshStartIndex=\"1\" ")) << xml.toStdString();

    QStringList files;
    QString unpacked;
    QString log;
    ASSERT_TRUE(UnzipToTemporaryFolder(here.filePath("coat.zip"), files, unpacked, log, true)) << log.toStdString();
    QStringList entries;
    for (const QString& file : files)
        entries << QFileInfo(file).fileName();
    EXPECT_TRUE(entries.contains("coat.obj")) << entries.join(' ').toStdString();
    EXPECT_TRUE(entries.contains("coat.mtl")) << entries.join(' ').toStdString();
    for (const QString& entry : entries)
        EXPECT_TRUE(entry.endsWith(".obj") || entry.endsWith(".mtl")) << entry.toStdString();
    const QString obj = Text(files.at(int(entries.indexOf("coat.obj"))));
    EXPECT_TRUE(obj.contains("\nmtllib coat.mtl\n")) << obj.left(200).toStdString();
    EXPECT_EQ(obj.count("\nv "), 6) << "the piece's 3 x 2 vertices";
    RemovePath(unpacked);
}
