/*
 * Checks how graphics and their lists are stored, read back, exported and thinned out. Records
 * come either from the writers themselves or from helpers that assemble the byte and text layouts
 * of older file versions by hand. They are fed through memory streams into the readers, and the
 * resulting mesh, bindings, face and fabric are compared with what went in. Damaged records must
 * be refused without disturbing the mesh the graphic already has. Two small service classes supply
 * the items and library interfaces that lists and older records depend on, and must exist while
 * those are read.
 */
#include "../MaterialTestSupport.h"
#include "GraphicTestSupport.h"
#include "engine/core/Services.h"

#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Material2D.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/DummyShape2DList.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PrintTextureList.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/TrianglePoint.h"
#include "engine/scene/shape/MatShape.h"
#include "support/RecordBytes.h"

#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Velira;
using namespace VeliraTest;
using namespace PrintTextureTestDetail;

namespace PrintTextureRecordTestDetail {

// The version given to the readers for records that the current writers have just produced.
constexpr unsigned kVersion = 265;

QByteArray Record(PrintTexture& graphic)
{
    return BytesWritten([&graphic](FILE* f) { graphic.Write(f); });
}

QByteArray ToBytes(const RecordBytes& record)
{
    return QByteArray(reinterpret_cast<const char*>(record.data.data()), int(record.data.size()));
}

// Turns the placements into the form in which bindings are stored, so that two graphics can be
// compared field for field.
std::vector<TrianglePoint> Bindings(const PrintTexture& graphic)
{
    std::vector<TrianglePoint> points;
    for (const VertexPlacement& placement : graphic.vertexPlacements)
        points.push_back(TrianglePoint::FromPlacement(placement));
    return points;
}

// Compares raw bytes, so weights must survive a round trip bit for bit, with no tolerance. The
// size check ends the helper early and keeps the loop from indexing past the shorter list.
void ExpectSameBindings(const std::vector<TrianglePoint>& read, const std::vector<TrianglePoint>& written)
{
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(std::memcmp(&read[i], &written[i], sizeof(TrianglePoint)), 0) << i;
}

// A 40 x 20 graphic around (50, 50) of the pattern, cut out of a square mesh, printed on the back,
// with texture coordinates of its own.
struct PlacedGraphic
{
    PlacedGraphic() : graphic(&pattern, 40.f, 20.f, vec2(50.f, 50.f), false, false)
    {
        // Mapping comes first because it gives the coordinate array its size. The values written
        // afterwards, such as (3, 1.5) for vertex 3, differ from the (0, 0) that recomputing
        // without a base texture would give, so a reader that recomputes them is noticed.
        SquareOfTwo().Map(graphic);
        graphic.SetFace(PrintTexture::kBackFace);
        for (std::size_t i = 0; i < graphic.textureCoordinates.size(); ++i)
            graphic.textureCoordinates[i] = vec2(float(i), 0.5f * float(i));
    }
    TestMaterialLibrary library;
    // Declared before the graphic, which takes its address on construction and is destroyed ahead
    // of it.
    Pattern pattern;
    PrintTexture graphic;
};

// The mesh part of a binary record: texture size, three vertices with coordinates (i, -i), the
// stored triangle number with its indices, one binding and, when asked, the face.
QByteArray MeshPart(quint32 storedTriangles, const std::vector<quint32>& indices, bool withFace, qint32 face)
{
    // The texture size takes bytes 0 to 7, the vertex count 8 to 11 and the coordinates 12 to 35;
    // the triangle number starts at 36. With three indices the binding count follows at 52. The
    // damage tests overwrite counts at these offsets, so a change of layout here has to be
    // repeated there.
    RecordBytes record;
    record << 2.f << 3.f << quint32(3);
    for (int i = 0; i < 3; ++i)
        record << float(i) << float(-i);
    // Written as given and not derived from the indices, because older versions store an index
    // count here, for example 6 for two triangles.
    record << storedTriangles;
    for (quint32 index : indices)
        record << index;
    // Every index has a different value, so a reader that mixes up the fields is noticed. The
    // weights add up to 1.
    TrianglePoint binding;
    binding.first = 4;
    binding.vertices[0] = 5;
    binding.vertices[1] = 6;
    binding.vertices[2] = 7;
    binding.weights[0] = 0.25f;
    binding.weights[1] = 0.25f;
    binding.weights[2] = 0.5f;
    record << quint32(1) << binding;
    if (withFace)
        record << face;
    return ToBytes(record);
}

// The text form of files before version 50: the head, for version 49 the material and the mesh, then
// a 40 x 20 rectangle moved to (5, 7).
std::string TextRecord(unsigned version, const std::string& indices)
{
    std::string text = "IsHole: 0\n";
    // Version 45 passes this condition but not the next one, so its record has the folded flag and
    // goes straight on to the outline.
    if (version > 42)
        text += "Folded: 1\n";
    if (version > 48) {
        text += "Material:";
        for (int i = 0; i < 34; ++i)
            text += " 0.5";
        text += " 770 771 1 1 1 1 0\nTextureCount: 0\n";
        text += "InitTextureSize: 3 4\nVertexCount: 3\n0 0 1 0 1 1 \n";
        // The caller supplies the count and the indices as finished text, so a test can store a
        // count that is not a multiple of three.
        text += indices;
        text += "TrianglePointListSize: 1\n0 1 2 3 0.2 0.3 0.5 \n";
    }
    // The corners lie at -20 and 20 across and at -10 and 10 upwards, which gives the width of 40
    // and height of 20 that the reader has to work out.
    text += "Transformer: 1 0 5 0 1 7\nPointCount: 4\n-20 -10 20 -10 20 10 -20 10 \nLineCount: 4\n";
    // Each line names its two end points by index; the last one, from 3 to 0, closes the outline.
    for (const char* ends : {"0 1 ", "1 2 ", "2 3 ", "3 0 "})
        text += std::string("LINE ") + ends + "0 0 0 10000000 0.8 ";
    return text;
}

// The items module above the graphics as far as graphic lists need it: graphics are written and read
// by the graphics module; there are no buttonholes.
class GraphicItems : public IPatternItems
{
public:
    GraphicItems() = default;
    GraphicItems(const GraphicItems&) = delete;
    GraphicItems& operator=(const GraphicItems&) = delete;

    FabricShape2D* CopyGraphic(const FabricShape2D&, Pattern&) override { return nullptr; }
    Shape2D* CopyTextureShape(const Shape2D&, Pattern&) override { return nullptr; }
    void DrawButtonHole2D(FabricShape2D&, int) override {}
    void WriteGraphic(FILE* stream, const FabricShape2D& graphic) override
    {
        // Write is not const, hence the cast. The dynamic cast to a reference throws if a list
        // ever holds another kind of shape, so a wrong item cannot be written unnoticed.
        const_cast<PrintTexture&>(dynamic_cast<const PrintTexture&>(graphic)).Write(stream);
    }
    FabricShape2D* ReadGraphic(FILE* stream, unsigned int fileVersion, bool buttonHole, Pattern& pattern,
                               const GraphicRecordBases& bases) override
    {
        // The graphic is newly allocated and belongs to whoever called the list's Read; the tests
        // delete it themselves.
        return buttonHole ? nullptr : PrintTexture::ReadNew(stream, fileVersion, pattern, bases);
    }
    // The lists are not handed this object, so they find it through the slot, which is built with
    // its address. Copying is disabled because a copied slot would still refer to the first
    // object.
    Velira::ScopedService<Velira::IPatternItems> patternItemsSlot{this};
};

// The library's fabric list, for records that name a library fabric by index.
class FabricListLibrary : public IPatternLibrary
{
public:
    FabricListLibrary() = default;
    FabricListLibrary(const FabricListLibrary&) = delete;
    FabricListLibrary& operator=(const FabricListLibrary&) = delete;

    Fabric* GetCurrentFabric() const override { return nullptr; }
    int IndexOfFabric(const Fabric*) const override { return -1; }
    void AddFabricShape(FabricShape2D*) override {}
    void RemoveFabricShape(FabricShape2D*) override {}
    int GetFabricCount() const override { return int(fabrics.size()); }
    Fabric* GetFabric(int index) const override
    {
        // An index outside the list gives null instead of a fabric: with two fabrics both 5 and -3
        // do.
        return index >= 0 && std::size_t(index) < fabrics.size() ? fabrics[std::size_t(index)] : nullptr;
    }
    QString MakeNewFabricName() const override { return QString(); }
    void AddFabric(Fabric*) override {}
    void UpdateColorwayPrintMaterials() override {}

    // The pointers are borrowed. The test keeps the fabrics as locals that outlive the reads.
    std::vector<Fabric*> fabrics;
    ScopedService<IPatternLibrary> librarySlot{this};
};

// The shape record of a graphic without outline as files of versions 202 to 210 hold it (their point
// and line records differ from today's): pattern texts after the lines, the older topstitch list
// alone, and no fabric flag. The graphic has no topstitches, comment or fabric of its shape, so its
// current record ends in the two topstitch counts, line width, colour
// and style, the sketch and arrow flags and the fabric flag (35 bytes).
QByteArray ShapeOfVersion210(PrintTexture& graphic)
{
    // The qualified call writes just the shape part, without the fabric and mesh parts that the
    // graphic's own Write puts around it.
    const QByteArray current = BytesWritten([&graphic](FILE* f) { graphic.Shape2D::Write(f); });
    const int linesEnd = current.size() - 35;
    const QByteArray noTexts(4, '\0');
    const QByteArray noTopstitches(4, '\0');
    // Of the 35 closing bytes the first 8, the two topstitch counts, give way to one empty text
    // count and one empty topstitch count. The next 26 are kept, and the last byte, the fabric
    // flag, is dropped. The new ending has 4 + 4 + 26 = 34 bytes.
    return current.left(linesEnd) + noTexts + noTopstitches + current.mid(linesEnd + 8, 26);
}

} // namespace PrintTextureRecordTestDetail

using namespace PrintTextureRecordTestDetail;

TEST(PrintTextureRecord, GraphicReadsBackWithItsOutlineMeshBindingsAndFace)
{
    PlacedGraphic placed;
    PrintTexture& graphic = placed.graphic;
    // Guards against a mapping that produced nothing, with which the comparisons of triangles and
    // bindings below would hold trivially.
    ASSERT_GT(graphic.triangleCount, 0u);
    ASSERT_EQ(graphic.vertexPlacements.size(), graphic.vertexCount);
    const QByteArray record = Record(graphic);

    // Without a base texture the record stores a texture size of 1 x 1 after the fabric part and
    // the shape.
    const QByteArray fabricPart = BytesWritten([&](FILE* f) { graphic.WriteFabricPart(f); });
    const QByteArray shape = BytesWritten([&](FILE* f) { graphic.Shape2D::Write(f); });
    float size[2] = {0.f, 0.f};
    // The offset is found by writing the two leading parts on their own and adding up their
    // lengths. Copying the bytes avoids reading floats from an unaligned address.
    std::memcpy(size, record.constData() + fabricPart.size() + shape.size(), sizeof(size));
    EXPECT_EQ(size[0], 1.f);
    EXPECT_EQ(size[1], 1.f);

    PrintTexture read;
    MaterialStream f = StreamWith(record);
    ASSERT_TRUE(read.Read(f.get(), kVersion, &placed.pattern, QString(), 0, 0));
    // Nothing may remain, since a reader that takes too few bytes would put whatever follows in
    // the file out of step.
    EXPECT_EQ(BytesLeft(f.get()), 0);
    ASSERT_EQ(read.m_PointList.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(read.m_PointList[i]->position, graphic.m_PointList[i]->position) << i;
    EXPECT_EQ(read.m_Matrix, graphic.m_Matrix);
    EXPECT_EQ(read.vertexCount, graphic.vertexCount);
    EXPECT_EQ(read.triangleCount, graphic.triangleCount);
    EXPECT_EQ(read.triangles, graphic.triangles);
    EXPECT_EQ(read.textureCoordinates, graphic.textureCoordinates);
    ExpectSameBindings(Bindings(read), Bindings(graphic));
    EXPECT_EQ(read.GetFace(), PrintTexture::kBackFace);
    // The size comes back from the corners, the colour from the appearance preferences.
    EXPECT_EQ(read.width, 40.f);
    EXPECT_EQ(read.height, 20.f);
    EXPECT_EQ(read.m_Color, vec3(0.31f, 0.59f, 0.44f));
    // Writing the read graphic again must give identical bytes, which also covers stored fields
    // that are not compared one by one above.
    EXPECT_EQ(Record(read), record);
}

TEST(PrintTextureRecord, MeshPartFollowsTheFileVersion)
{
    struct Case
    {
        unsigned version;
        quint32 stored;
        std::vector<quint32> indices;
        bool withFace;
        qint32 face;  // the face read
        bool keepsUV; // the stored coordinates become the texture coordinates
        quint32 triangles;
    };
    // Pairs of neighbouring versions enclose each change of the layout. Up to 57 the stored 6
    // counts indices, so it means 6 / 3 = 2 triangles; from 58 the stored 2 means triangles
    // directly. The face appears at 216, and a graphic without a stored one is on the front. From
    // 227 the stored coordinates are used.
    const Case cases[] = {
        {57, 6, {0, 1, 2, 2, 1, 0}, false, PrintTexture::kFrontFace, false, 2}, // an index count
        {58, 2, {0, 1, 2, 2, 1, 0}, false, PrintTexture::kFrontFace, false, 2}, // a triangle count
        {215, 1, {0, 1, 2}, false, PrintTexture::kFrontFace, false, 1},
        {216, 1, {0, 1, 2}, true, PrintTexture::kBothFaces, false, 1},
        {226, 1, {0, 1, 2}, true, PrintTexture::kBackFace, false, 1},
        {227, 1, {0, 1, 2}, true, PrintTexture::kBackFace, true, 1},
    };
    TestMaterialLibrary library;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        PrintTexture graphic;
        MaterialStream f = StreamWith(MeshPart(c.stored, c.indices, c.withFace, c.face));
        ASSERT_TRUE(graphic.ReadMeshPart(f.get(), c.version));
        EXPECT_EQ(BytesLeft(f.get()), 0);
        EXPECT_EQ(graphic.vertexCount, 3u);
        EXPECT_EQ(graphic.triangleCount, c.triangles);
        EXPECT_EQ(graphic.triangles, c.indices);
        EXPECT_EQ(graphic.GetFace(), c.face);
        // Without a base texture recomputed coordinates are all (0, 0).
        const std::vector<vec2> expected =
            c.keepsUV ? std::vector<vec2>{{0, 0}, {1, -1}, {2, -2}} : std::vector<vec2>(3, vec2());
        EXPECT_EQ(graphic.textureCoordinates, expected);
        ASSERT_EQ(graphic.vertexPlacements.size(), 1u);
        const TrianglePoint binding = TrianglePoint::FromPlacement(graphic.vertexPlacements[0]);
        // The first field, the last vertex and the last weight are checked, so a shift anywhere
        // within the binding shows up.
        EXPECT_EQ(binding.first, 4);
        EXPECT_EQ(binding.vertices[2], 7);
        EXPECT_EQ(binding.weights[2], 0.5f);
    }
}

TEST(PrintTextureRecord, DamagedMeshPartsAreRefusedAndLeaveTheMesh)
{
    const QByteArray sound = MeshPart(1, {0, 1, 2}, true, 1);
    QByteArray hugeVertices = sound;
    // This is 2 to the power of 30. Multiplied by an element size of 8 bytes it wraps to 0 in
    // 32-bit arithmetic, so the comparison with the remaining bytes has to be made in a wider type
    // or by division.
    const quint32 huge = 0x40000000u;
    std::memcpy(hugeVertices.data() + 8, &huge, 4);
    QByteArray hugeTriangles = sound;
    // Skips the texture size and vertex count (12 bytes) and three coordinate pairs (24 bytes).
    std::memcpy(hugeTriangles.data() + 12 + 24, &huge, 4);
    QByteArray hugeBindings = sound;
    // Goes on past the triangle count (4 bytes) and its three indices (12 bytes) to the binding
    // count.
    std::memcpy(hugeBindings.data() + 12 + 24 + 4 + 12, &huge, 4);
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"vertex count beyond the bytes", hugeVertices},
        {"triangle count beyond the bytes", hugeTriangles},
        {"binding count beyond the bytes", hugeBindings},
        {"an index naming no vertex", MeshPart(1, {0, 1, 3}, true, 1)},
        {"cut before the face", sound.left(sound.size() - 2)},
        {"a face before both", MeshPart(1, {0, 1, 2}, true, -1)},
        {"a face after the back", MeshPart(1, {0, 1, 2}, true, 3)},
        {"empty", QByteArray()},
    };
    // One graphic serves all cases. That works because a refused read must leave it as it was, and
    // the copies below record that state once for every comparison.
    PlacedGraphic placed;
    const PrintTexture& graphic = placed.graphic;
    const std::vector<quint32> triangles = graphic.triangles;
    const std::vector<vec2> coordinates = graphic.textureCoordinates;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MaterialStream f = StreamWith(c.bytes);
        EXPECT_FALSE(placed.graphic.ReadMeshPart(f.get(), kVersion));
        EXPECT_EQ(graphic.triangles, triangles);
        EXPECT_EQ(graphic.textureCoordinates, coordinates);
        EXPECT_EQ(graphic.GetFace(), PrintTexture::kBackFace);
    }
}

// The fabric part brings the quads of the graphic's mesh; the mesh part after it gives the vertices
// they must name.
TEST(PrintTextureRecord, MeshPartThatDropsVerticesOfTheQuadsIsRefused)
{
    // The repeated corner makes the highest index of the first quad 2, which fits a mesh of three
    // vertices. The second quad needs a vertex 3, which the new mesh does not have.
    const struct
    {
        const char* what;
        std::vector<quint32> quad;
        bool accepted;
    } cases[] = {
        {"quad within the three vertices", {0, 1, 2, 2}, true},
        {"quad naming a fourth vertex", {0, 1, 2, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlacedGraphic placed;
        PrintTexture& graphic = placed.graphic;
        // With at least four vertices both quads are valid for the mesh the graphic has before the
        // read, so a refusal can come just from the smaller mesh in the record.
        ASSERT_GE(graphic.vertexCount, 4u);
        graphic.quads = c.quad;
        graphic.quadCount = 1;
        const quint32 vertices = graphic.vertexCount;
        MaterialStream f = StreamWith(MeshPart(1, {0, 1, 2}, true, 1));
        EXPECT_EQ(graphic.ReadMeshPart(f.get(), kVersion), c.accepted);
        // A refused part leaves the old vertex count in place; the check must therefore happen
        // before the new mesh is taken over.
        EXPECT_EQ(graphic.vertexCount, c.accepted ? 3u : vertices);
        if (!c.accepted)
            continue;
        // What was taken is written as a record that reads back.
        const QByteArray written = Record(graphic);
        PlacedGraphic again;
        MaterialStream back = StreamWith(written);
        EXPECT_TRUE(again.graphic.Read(back.get(), kVersion, &again.pattern, QString(), 0, 0));
        EXPECT_EQ(again.graphic.quads, c.quad);
    }
}

TEST(PrintTextureRecord, OldTextRecords)
{
    TestMaterialLibrary library;
    Pattern pattern;
    struct Case
    {
        unsigned version;
        std::string indices;
        quint32 vertices;
        quint32 triangles;
        std::size_t bindings;
    };
    // The text form always stores an index count: four indices make one triangle.
    const Case cases[] = {
        {49, "IndexCount: 4\n0 1 2 0 \n", 3, 1, 1},
        {45, "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string text = TextRecord(c.version, c.indices);
        PrintTexture graphic;
        MaterialStream f = StreamWith(QByteArray::fromStdString(text));
        ASSERT_TRUE(graphic.Read(f.get(), c.version, &pattern, QString(), 0, 0));
        EXPECT_EQ(graphic.vertexCount, c.vertices);
        EXPECT_EQ(graphic.triangleCount, c.triangles);
        EXPECT_EQ(graphic.vertexPlacements.size(), c.bindings);
        // The text holds coordinates such as (1, 0), but without a base texture they are
        // recomputed as (0, 0).
        EXPECT_EQ(graphic.textureCoordinates, std::vector<vec2>(c.vertices, vec2()));
        EXPECT_EQ(graphic.GetFace(), PrintTexture::kFrontFace);
        EXPECT_EQ(graphic.m_PointList.size(), 4u);
        EXPECT_EQ(graphic.m_LineList.size(), 4u);
        EXPECT_EQ(graphic.m_OwnedPointList.size(), 4u);
        EXPECT_EQ(graphic.width, 40.f);
        EXPECT_EQ(graphic.height, 20.f);
        EXPECT_TRUE(graphic.m_IsDummy);
    }
    // A cut text record is refused.
    PrintTexture cut;
    const std::string text = TextRecord(49, "IndexCount: 3\n0 1 2 \n");
    // Half of the text ends inside the mesh, before any point of the outline, so the reader runs
    // out of input while values are still due.
    MaterialStream f = StreamWith(QByteArray::fromStdString(text.substr(0, text.size() / 2)));
    EXPECT_FALSE(cut.Read(f.get(), 49, &pattern, QString(), 0, 0));
}

TEST(PrintTextureList, RemovingSelectedGraphicsKeepsTheOthersInOrder)
{
    TestMaterialLibrary library;
    Pattern pattern;
    Transformer3D scene;
    // The two vectors own the objects, while the list and the scene hold plain pointers. Removing
    // an entry must not delete it, as the checks below still use the removed ones.
    std::vector<std::unique_ptr<PrintTexture>> graphics;
    std::vector<std::unique_ptr<MatShape>> shapes;
    PrintTextureList list;
    for (int i = 0; i < 4; ++i) {
        graphics.push_back(
            std::make_unique<PrintTexture>(&pattern, 10.f, 10.f, vec2(20.f * float(i), 0.f), false, false));
        shapes.push_back(std::make_unique<MatShape>());
        scene.AddSceneObject(shapes.back().get());
        graphics.back()->matShape = shapes.back().get();
        list.push_back(graphics.back().get());
    }
    // Selecting 1 and 3 leaves 0 and 2, with a gap between the removed entries. A removal that
    // steps over the entry after an erased one, or reorders the rest, would be noticed.
    graphics[1]->Select();
    graphics[3]->Select();

    std::vector<MatShape*> collected;
    std::vector<QString> names;
    // The two outputs run in parallel: entry 2 of the names belongs to graphic 2.
    list.CollectMaterialShapes(collected, names);
    EXPECT_EQ(collected.size(), 4u);
    EXPECT_EQ(names[2], graphics[2]->GetName());

    list.RemoveSelected();
    EXPECT_EQ(std::vector<FabricShape2D*>(list.begin(), list.end()),
              (std::vector<FabricShape2D*>{graphics[0].get(), graphics[2].get()}));
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const bool removed = i % 2 == 1;
        // Removal also cuts the ties to the parents, for the graphic as well as for its shape in
        // the scene. The ones that stay keep both.
        EXPECT_EQ(graphics[i]->parent == nullptr, removed);
        EXPECT_EQ(shapes[i]->parent == nullptr, removed);
    }
    // Shapes still in the scene are detached before their owners delete them, so the scene is not
    // left with dangling pointers. The call also runs for shapes whose parent is already null.
    for (const std::unique_ptr<MatShape>& shape : shapes)
        shape->DetachFromParent();
}

TEST(DummyShape2DList, RemovesWhollySelectedShapesAndThoseLeftTooSmall)
{
    Pattern pattern;
    DummyShape2D square({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 0, 0, 0}, &pattern, 1, true);
    DummyShape2D triangle({{0, 0}, {10, 0}, {10, 10}}, {0, 0, 0}, &pattern, 1, true);
    DummyShape2D untouched({{0, 0}, {5, 0}, {5, 5}}, {0, 0, 0}, &pattern, 1, true);
    DummyShape2D pentagon({{0, 0}, {10, 0}, {12, 6}, {5, 10}, {-2, 6}}, {0, 0, 0, 0, 0}, &pattern, 1, true);
    // Every line of the square; one point of the triangle (two left of a closed outline is too few);
    // one point of the pentagon (four stay).
    for (Line* line : square.m_LineList)
        line->selected = true;
    triangle.m_PointList[0]->selected = true;
    pentagon.m_PointList[0]->selected = true;
    DummyShape2DList list;
    // The shapes are locals of the test, so the list has to drop its pointers without deleting
    // what they refer to.
    for (DummyShape2D* shape : {&square, &triangle, &untouched, &pentagon})
        list.push_back(shape);

    list.RemoveSelected();

    EXPECT_EQ(std::vector<DummyShape2D*>(list.begin(), list.end()),
              (std::vector<DummyShape2D*>{&untouched, &pentagon}));
}

TEST(PrintTextureRecord, OverlayTextureElementOfTheExport)
{
    PlacedGraphic placed;
    PrintTexture& graphic = placed.graphic;
    // A recognisable number, so that the GID attribute can be traced to this field.
    graphic.gid.patternGID = 77;
    QString xml;
    QXmlStreamWriter writer(&xml);
    PrintTextureList list;
    list.push_back(&graphic);
    list.WriteXML(writer);

    QXmlStreamReader reader(xml);
    ASSERT_TRUE(reader.readNextStartElement());
    ASSERT_EQ(reader.name(), QStringLiteral("OverlayTexture"));
    const QXmlStreamAttributes attributes = reader.attributes();
    QStringList names;
    for (const QXmlStreamAttribute& attribute : attributes)
        names << attribute.name().toString();
    // No base texture: no texture placement.
    EXPECT_EQ(names, (QStringList{"GID", "R0", "R1", "R2", "R3", "X", "Y"}));
    EXPECT_EQ(attributes.value("GID"), QStringLiteral("77"));
    EXPECT_EQ(attributes.value("R0"), QStringLiteral("1"));
    EXPECT_EQ(attributes.value("R1"), QStringLiteral("0"));
    // The position comes from elements 6 and 7 of the matrix, printed with six significant digits.
    // The expected text is formatted the same way, because the attribute is compared as text.
    EXPECT_EQ(attributes.value("X"), QString::number(double(graphic.m_Matrix[6]), 'g', 6));
    EXPECT_EQ(attributes.value("Y"), QString::number(double(graphic.m_Matrix[7]), 'g', 6));

    ASSERT_TRUE(reader.readNextStartElement());
    ASSERT_EQ(reader.name(), QStringLiteral("PointList"));
    // A graphic has no sizes of its own: its points are in the plain size.
    EXPECT_EQ(reader.attributes().value("Size"), QStringLiteral("M"));
    int points = 0;
    // The loop stops at the end tag of the point list. Each point has to be skipped to its own
    // end, or the next call would look for children inside it.
    while (reader.readNextStartElement()) {
        EXPECT_EQ(reader.name(), QStringLiteral("Point"));
        ++points;
        reader.skipCurrentElement();
    }
    EXPECT_EQ(points, 4);
    int lines = 0;
    // The reader now stands behind the point list, so this loop sees the siblings that follow it
    // inside the overlay element.
    while (reader.readNextStartElement()) {
        EXPECT_EQ(reader.name(), QStringLiteral("Line"));
        ++lines;
        reader.skipCurrentElement();
    }
    EXPECT_EQ(lines, 4);
    // readNextStartElement also returns false on malformed input. Checking for an error shows that
    // the loops above ended at real end tags.
    EXPECT_FALSE(reader.hasError());
}

TEST(PrintTextureList, GraphicListsReadBackAsGraphicsThatKeepTheirAspectRatio)
{
    PlacedGraphic placed;
    GraphicItems items;
    PrintTexture second(&placed.pattern, 8.f, 6.f, vec2(20.f, 30.f), false, false);
    // Switched off before writing, so the lock found on after reading must have been set by the
    // read.
    second.fabric->lockAspectRatio = false;
    PrintTextureList list;
    list.push_back(&placed.graphic);
    list.push_back(&second);
    const QByteArray record = BytesWritten([&list](FILE* f) { list.Write(f); });
    // A count, then a kind byte of 0 before each graphic record.
    qint32 count = 0;
    std::memcpy(&count, record.constData(), 4);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(record[4], '\0');

    PrintTextureList read;
    MaterialStream f = StreamWith(record);
    IPatternItems::GraphicRecordBases bases;
    ASSERT_TRUE(read.Read(f.get(), kVersion, placed.pattern, bases));
    EXPECT_EQ(BytesLeft(f.get()), 0);
    ASSERT_EQ(read.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* graphic = dynamic_cast<PrintTexture*>(read[i]);
        ASSERT_NE(graphic, nullptr);
        // Different widths show that the graphics come back in the order in which they were
        // listed.
        EXPECT_EQ(graphic->width, i == 0 ? 40.f : 8.f);
        EXPECT_TRUE(graphic->fabric->lockAspectRatio);
    }
    EXPECT_EQ(dynamic_cast<PrintTexture*>(read[0])->triangles, placed.graphic.triangles);
    // A cut list keeps the graphics read before the damage, which the caller deletes.
    PrintTextureList cut;
    // Three bytes less damage just the end of the second graphic, so the first is complete and
    // stays in the list although the read fails.
    MaterialStream shorter = StreamWith(record.left(record.size() - 3));
    EXPECT_FALSE(cut.Read(shorter.get(), kVersion, placed.pattern, bases));
    EXPECT_EQ(cut.size(), 1u);
    // The graphics in these two lists were allocated while reading. Those in the written list are
    // locals and must not be deleted.
    for (FabricShape2D* graphic : read)
        delete graphic;
    for (FabricShape2D* graphic : cut)
        delete graphic;
}

TEST(PrintTextureRecord, RecordsOf202To210CopyTheLibraryFabricTheyName)
{
    TestMaterialLibrary library;
    FabricListLibrary fabrics;
    Fabric plain;
    Fabric named;
    // Values chosen to differ from those of a fresh fabric, so a copy can be told from the
    // graphic's own fabric.
    named.SetStretchWeft(5e4f);
    named.GetMaterial2D(0)->GetFace(Material2D::kFront)->m_DiffuseFront[0] = 0.9f;
    named.lockAspectRatio = false;
    fabrics.fabrics = {&plain, &named};
    Pattern pattern;
    PrintTexture source;
    // The helper for the older shape part relies on a graphic without an outline, since point and
    // line records had another form in those versions.
    ASSERT_TRUE(source.m_PointList.empty());
    const QByteArray shape = ShapeOfVersion210(source);

    struct Case
    {
        qint32 index;
        int fabricBase;
        const Fabric* copied; // none: the graphic keeps its own fresh fabric
    };
    // The base is added to the stored index: 1 + 0 and 0 + 1 both name the second fabric of the
    // list. 5 and -3 name none, and the read must still succeed.
    for (const Case& c : {Case{1, 0, &named}, Case{0, 1, &named}, Case{5, 0, nullptr}, Case{-3, 0, nullptr}}) {
        SCOPED_TRACE(c.index);
        // The older fabric part: the index, origin and angle, an empty mesh with the discarded block.
        RecordBytes fabricPart;
        fabricPart << c.index << 3.f << 4.f << 30.f << quint32(0) << quint32(0);
        for (int i = 0; i < 8; ++i)
            fabricPart << quint32(0);
        RecordBytes meshPart;
        // A texture size of 1 x 1 and three zero counts for vertices, triangles and bindings. No
        // face follows, as version 210 comes before the one that introduced it.
        meshPart << 1.f << 1.f << quint32(0) << quint32(0) << quint32(0);
        const QByteArray record = ToBytes(fabricPart) + shape + ToBytes(meshPart);

        PrintTexture graphic;
        MaterialStream f = StreamWith(record);
        ASSERT_TRUE(graphic.Read(f.get(), 210, &pattern, QString(), c.fabricBase, 0));
        EXPECT_EQ(BytesLeft(f.get()), 0);
        EXPECT_EQ(graphic.textureOrigin, vec2(3.f, 4.f));
        EXPECT_EQ(graphic.grainAngle, 30.f);
        EXPECT_EQ(graphic.GetFace(), PrintTexture::kFrontFace);
        ASSERT_NE(graphic.fabric, nullptr);
        // The graphic must own a copy. Sharing the library's fabric would let a change to one
        // graphic reach everything else that uses it.
        EXPECT_NE(graphic.fabric, &named);
        const Fabric fresh;
        const Fabric& expected = c.copied != nullptr ? *c.copied : fresh;
        EXPECT_EQ(graphic.fabric->GetStretchWeft(), expected.GetStretchWeft());
        EXPECT_FLOAT_EQ(graphic.fabric->GetMaterial2D(0)->GetFace(Material2D::kFront)->m_DiffuseFront[0],
                        expected.GetMaterial2D(0)->GetFace(Material2D::kFront)->m_DiffuseFront[0]);
        // Reading also switches on the lock of the library fabric that was copied, and leaves it
        // alone when the index names none. The reset afterwards gives every case the same starting
        // state.
        EXPECT_EQ(named.lockAspectRatio, c.copied != nullptr);
        named.lockAspectRatio = false;
    }
}
