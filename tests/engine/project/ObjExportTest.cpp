// The OBJ export: sequence names, the winding rule, the two record layouts, the MTL files per
// colorway and the metadata XML beside the OBJ.
#include "engine/project/ObjExport.h"

#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamWriter>
#include <QtGui/QImage>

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

// One MTL file for the current colorway and one per colorway; the current colorway stays.
TEST_F(ObjFiles, MtlFilesAreWrittenPerColorwayAndListedInOrder)
{
    ColorWay& colorways = Library::GetMaterialStore().GetColorways();
    const std::vector<Coordination> before = colorways.m_Coordinations;
    const Coordination blank(QStringLiteral("A"), QImage(), {}, {}, {}, {}, {});
    colorways.m_Coordinations.assign(2, blank);
    const int current = Library::GetMaterialStore().GetCurrentColorwayIndex();
    std::set<QString> textures;
    QStringList written;
    ObjExport::WriteMtlFiles(Path("coat.v2.mtl"), textures, written, option);
    colorways.m_Coordinations = before;
    EXPECT_EQ(written, (QStringList{Path("coat.v2.mtl"), Path("coat_0.mtl"), Path("coat_1.mtl")}));
    EXPECT_EQ(Library::GetMaterialStore().GetCurrentColorwayIndex(), current);
    const QString mtl = Text(Path("coat_1.mtl"));
    EXPECT_EQ(mtl.count("newmtl "), 2);
    EXPECT_TRUE(mtl.contains("newmtl Skin\n")) << mtl.toStdString();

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

// A fabric's physical property takes its preset name, numbered by the times it was written before.
TEST(ObjMetaData, PhysicalPropertiesAreNamedUniquelyWithShortNumbers)
{
    Fabric fabrics[3];
    fabrics[0].physical.name = "Default";
    fabrics[1].physical.name = "Silk";
    fabrics[2].physical.name = "Default";
    fabrics[0].physical.stretchWeft = 1200000.f;
    QString xml;
    QXmlStreamWriter writer(&xml);
    std::map<const Fabric*, QString> names;
    QStringList written;
    for (const Fabric& fabric : fabrics)
        fabric.WritePhysicalPropertyXml(writer, names, written);
    EXPECT_EQ(names[&fabrics[0]], "Default_0");
    EXPECT_EQ(names[&fabrics[1]], "Silk_0");
    EXPECT_EQ(names[&fabrics[2]], "Default_1");
    EXPECT_TRUE(xml.startsWith("<PhysicalProperty PhysicalPropertyName=\"Default_0\" Stretch-Weft=\"1.2e+06\" "
                               "Stretch-Warp=\"100000\""))
        << xml.toStdString();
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
