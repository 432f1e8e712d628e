/*
 * Builds small COLLADA documents in memory, turns the geometry in them into shapes and checks the
 * index lists, sources, scaling and log texts that result. A fixture opens the document in its own
 * DOM, sets the loader's unit scale and then makes the shape, while a log capture gathers what is
 * said on the way. The tests go from one well-formed triangle through the primitive kinds and the
 * broken inputs to sources shared between meshes. The last one leaves the fixture aside and looks
 * instances up in a loader that has made a shape for just one of their targets.
 */
#include "ColladaDomDocument.h"
#include "ColladaTestDocuments.h"

#include "engine/core/Logger.h"
#include "engine/interchange/ColladaDom.h"
#include "engine/interchange/ColladaLoader.h"
#include "engine/library/Library.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;
using namespace Velira::ColladaDom;

namespace ColladaGeometryTestDetail {

using List = std::vector<unsigned int>;

// Copies the raw list so that it can be compared by value. A null list gives an empty one, so a
// missing index list shows up as a failed comparison and not as a read through null. The caller
// must know that a list which is not null holds at least count entries.
List Indices(const unsigned int* list, unsigned int count)
{
    return list != nullptr ? List(list, list + count) : List();
}

// The shape of the document's geometry "geo", made by a loader of that unit scale.
struct GeometryRead
{
    // The document is opened in the initialiser list, the shape made in the body, so every member
    // stands before CreateShape runs.
    explicit GeometryRead(const QByteArray& geometries, float unitScale = 0.001f)
        : document(ColladaTest::Document(ColladaTest::Geometries(geometries), "", "", false))
    {
        // The scale must be set before the shape is made: the positions are already in millimetres
        // when CreateShape returns.
        loader.unitScale = unitScale;
        shape = CreateShape(loader, document.Get<domGeometry>("geo"));
    }

    // Needs a shape, so tests assert that it is not null first. An index past the meshes throws
    // from at() instead of reading beyond them.
    const IndexedMesh& Mesh(std::size_t i) const { return *shape->meshes.at(i); }
    bool Logged(const char* text) const { return log.Contains(QString::fromLatin1(text)); }

    // Members are built in the order of their declaration. Standing first, the capture exists
    // before the document is opened and outlives the loader.
    Logger::Capture log;
    // Owns the DOM and with it the elements that the loader's geometryMap has as keys, so it is
    // declared before the loader and destroyed after it.
    ColladaTest::DomDocument document;
    ColladaLoader loader;
    // Null when no shape could be made. It is not deleted here: a shape that was made is listed in
    // the library.
    Shape* shape = nullptr;
};

// Points to the vertices element, not to a source, so the one index at offset 0 serves every input
// listed there. It is a plain char pointer and has to become a QByteArray before a string literal
// can be joined to it.
const char* const kVertex = "<input semantic=\"VERTEX\" source=\"#geo-vertices\" offset=\"0\"/>";

} // namespace ColladaGeometryTestDetail

using namespace ColladaGeometryTestDetail;

// Inputs at their offsets fill one index list each from the p values, the sources stay as the file
// gives them and the shape is registered with the library under the geometry's id.
TEST(ColladaGeometry, TrianglesFillOneIndexListPerInput)
{
    // Offsets 0 to 2 make three values per vertex, so the nine p values are three vertices:
    // (0,1,3), (1,0,2) and (2,1,1). Reading down the columns gives positions 0 1 2, normals 1 0 1
    // and texture coordinates 3 2 1.
    const GeometryRead read(
        ColladaTest::SquareGeometry("<triangles count=\"1\" material=\"skin\">" + QByteArray(kVertex) +
                                    "<input semantic=\"NORMAL\" source=\"#geo-normals\" offset=\"1\"/>"
                                    "<input semantic=\"TEXCOORD\" source=\"#geo-uv\" offset=\"2\" set=\"1\"/>"
                                    "<p>0 1 3 1 0 2 2 1 1</p></triangles>"));
    ASSERT_NE(read.shape, nullptr);
    EXPECT_EQ(read.shape->name, QStringLiteral("geo"));
    EXPECT_EQ(read.shape->sources.size(), 3u);
    // These are places in the shape's list of sources; -1 stands for an input the geometry does
    // not have.
    EXPECT_EQ(read.shape->positionSource, 0);
    EXPECT_EQ(read.shape->normalSource, 1);
    EXPECT_EQ(read.shape->colorSource, -1);
    const auto& listed = Library::Shapes();
    EXPECT_NE(std::find(listed.begin(), listed.end(), read.shape), listed.end());
    // The key is the document's element itself, not its id.
    EXPECT_EQ(read.loader.geometryMap.at(read.document.Find("geo")), read.shape);

    ASSERT_EQ(read.shape->meshes.size(), 1u);
    const IndexedMesh& mesh = read.Mesh(0);
    EXPECT_EQ(mesh.kind, PrimitiveKind::Triangles);
    EXPECT_EQ(mesh.materialName, QStringLiteral("skin"));
    EXPECT_EQ(mesh.indexCount, 3u);
    EXPECT_EQ(Indices(mesh.positionIndices, 3), (List{0, 1, 2}));
    EXPECT_EQ(Indices(mesh.normalIndices, 3), (List{1, 0, 1}));
    // The normals have an offset of their own here, so they cannot follow the position indices.
    EXPECT_FALSE(mesh.normalsShared);
    ASSERT_EQ(mesh.texCoordIndices.size(), 1u);
    EXPECT_EQ(Indices(mesh.texCoordIndices[0], 3), (List{3, 2, 1}));
    // The value is the input's set attribute, 1, although it is the first list and stands at place
    // 0.
    EXPECT_EQ(mesh.texCoordSetValues, std::vector<int>{1});
    EXPECT_EQ(mesh.primitiveSizes, List{3});
    // The loader's unit scale of 0.001 metres per unit keeps the file's numbers as millimetres.
    EXPECT_FLOAT_EQ(read.shape->GetPositionData()[3], 1.0f);
    EXPECT_TRUE(read.Logged("Start Shape Creation\n"));
    EXPECT_TRUE(read.Logged("Create TRIANGLES IndexedMesh\n"));
    EXPECT_TRUE(read.Logged("Finish Shape Creation\n"));
}

// Every primitive kind keeps its form: the sizes of its primitives, each strip or polygon from the
// vertex after the ones before it; a broken element costs only its own mesh.
TEST(ColladaGeometry, PrimitiveKindsKeepTheirForm)
{
    const QByteArray stripInputs = kVertex;
    const GeometryRead read(ColladaTest::SquareGeometry(
        "<tristrips count=\"2\">" + stripInputs +
        "<p>0 1 2 3</p><p>3 2 1 0 1</p></tristrips>"
        "<trifans count=\"1\">" +
        stripInputs +
        "<p>0 1 2 3</p></trifans>"
        "<linestrips count=\"1\">" +
        stripInputs +
        "<p>0 1 2</p></linestrips>"
        "<lines count=\"2\">" +
        stripInputs +
        "<p>0 1 2 3</p></lines>"
        "<polygons count=\"2\">" +
        stripInputs +
        "<p>0 1 2</p><p>0 2 3 1</p><ph><p>3 2 1</p><h>0</h></ph></polygons>"
        "<polylist count=\"2\">" +
        stripInputs +
        "<input semantic=\"TEXCOORD\" source=\"#geo-uv\" offset=\"1\"/><vcount>3 4</vcount>"
        "<p>0 0 1 1 2 2 0 3 2 2 3 1 1 0</p></polylist>"
        "<triangles count=\"1\">" +
        stripInputs +
        "<input semantic=\"TEXCOORD\" source=\"#geo-uv\" offset=\"1\"/><p>0 1 2</p></triangles>"
        "<extra/>"));
    ASSERT_NE(read.shape, nullptr);
    // Eight children give six meshes. The triangles have two values per vertex but three p values,
    // which is one and a half vertices, and the extra element is no primitive.
    ASSERT_EQ(read.shape->meshes.size(), 6u);
    // The rows follow the order of the elements in the document. Strips, fans and polygons have
    // one size per primitive, while the two separate lines count as a single run of 4 indices. The
    // polygon with a hole adds nothing, so the polygons and the polylist end in the same row.
    const struct
    {
        unsigned int kind;
        unsigned int indexCount;
        List sizes;
        List positions;
    } expected[] = {
        {PrimitiveKind::TriangleStrip, 9, {4, 5}, {0, 1, 2, 3, 3, 2, 1, 0, 1}},
        {PrimitiveKind::TriangleFan, 4, {4}, {0, 1, 2, 3}},
        {PrimitiveKind::LineStrip, 3, {3}, {0, 1, 2}},
        {PrimitiveKind::Lines, 4, {4}, {0, 1, 2, 3}},
        {PrimitiveKind::Polygon, 7, {3, 4}, {0, 1, 2, 0, 2, 3, 1}},
        {PrimitiveKind::Polygon, 7, {3, 4}, {0, 1, 2, 0, 2, 3, 1}},
    };
    for (std::size_t m = 0; m < 6; ++m) {
        SCOPED_TRACE(m);
        const IndexedMesh& mesh = read.Mesh(m);
        EXPECT_EQ(mesh.kind, expected[m].kind);
        EXPECT_EQ(mesh.indexCount, expected[m].indexCount);
        EXPECT_EQ(mesh.primitiveSizes, expected[m].sizes);
        EXPECT_EQ(Indices(mesh.positionIndices, mesh.indexCount), expected[m].positions);
        // No element here names normals of its own, so a separate normal list would be wrong; both
        // having no normals and sharing the position indices are accepted.
        EXPECT_TRUE(mesh.normalsShared || mesh.normalIndices == nullptr);
    }
    // The polylist's second polygon takes its texture indices from list position 3 on.
    ASSERT_EQ(read.Mesh(5).texCoordIndices.size(), 1u);
    EXPECT_EQ(Indices(read.Mesh(5).texCoordIndices[0], 7), (List{0, 1, 2, 3, 2, 1, 0}));
    // Triangles whose p values do not fill whole vertices give no mesh; other children of the mesh
    // are no primitives.
    EXPECT_TRUE(read.Logged("Inconsistent P and Offset\n"));
    EXPECT_TRUE(read.Logged(" Unsupported primitive type\n"));
}

// Failures inside a primitive cost its mesh and say why; failures of the geometry cost the shape.
TEST(ColladaGeometry, BrokenPrimitivesAndGeometriesSayWhy)
{
    const QByteArray vertex = kVertex;
    // In the first case offsets 0 and 2 make three values per vertex. Its p lists hold 2 and 4
    // values: together 6, which is two whole vertices, yet neither list fills whole vertices
    // alone. This tells a check of each list from a check of their sum.
    const struct
    {
        const char* what;
        QByteArray geometry;
        // Each text is looked up on its own, so neither their order nor how often they occur is
        // checked.
        std::vector<const char*> logs;
        bool shape;
    } cases[] = {
        {"p lists that fill no whole vertex one by one",
         ColladaTest::SquareGeometry("<tristrips count=\"2\">" + vertex +
                                     "<input semantic=\"NORMAL\" source=\"#geo-normals\" offset=\"2\"/>"
                                     "<p>0 0</p><p>1 1 1 2</p></tristrips>"),
         {"Inconsistent P element size with offset\n", "Error in resolving P\n", " No indexedmesh in CreateShape\n"},
         false},
        {"a vertices normal of four components",
         ColladaTest::SquareGeometry("<triangles count=\"1\">" + vertex + "<p>0 1 2</p></triangles>",
                                     ColladaTest::FloatSource("geo-wide", "1 2 3 4", 1, 4),
                                     "<input semantic=\"NORMAL\" source=\"#geo-wide\"/>"),
         {" Unsupported Normal vector size\n", "Error in resolving input\n"},
         false},
        {"a position source of two components",
         "<geometry id=\"geo\"><mesh>" + ColladaTest::FloatSource("geo-positions", "0 0 1 0 0 1", 3, 2) +
             "<vertices id=\"geo-vertices\"><input semantic=\"POSITION\" source=\"#geo-positions\"/></vertices>"
             "<triangles count=\"1\">" +
             vertex + "<p>0 1 2</p></triangles></mesh></geometry>",
         {" Unsupported Position vector size\n", "Error in resolving input\n"},
         false},
        {"no vertices behind the VERTEX input",
         ColladaTest::SquareGeometry("<triangles count=\"1\"><input semantic=\"VERTEX\" source=\"#geo-uv\" "
                                     "offset=\"0\"/><p>0 1 2</p></triangles>"),
         {"Could not get vertices", "Error in resolving input\n"},
         false},
        {"an index past its source",
         ColladaTest::SquareGeometry("<triangles count=\"1\">" + vertex +
                                     "<p>0 1 4</p></triangles>"
                                     "<lines count=\"1\">" +
                                     vertex + "<p>0 3</p></lines>"),
         {" Index beyond the elements of its source\n"},
         true},
        {"corner counts short of the polygon count",
         ColladaTest::SquareGeometry("<polylist count=\"2\">" + vertex +
                                     "<vcount>3</vcount><p>0 1 2 0 2 3</p>"
                                     "</polylist>"),
         {"Error in resolving P\n"},
         false},
        {"more corners than p holds",
         ColladaTest::SquareGeometry("<polylist count=\"2\">" + vertex +
                                     "<vcount>3 9</vcount><p>0 1 2 0 2 3</p>"
                                     "</polylist>"),
         {"Error in resolving P\n"},
         false},
        {"a primitive without indices",
         ColladaTest::SquareGeometry("<triangles count=\"0\">" + vertex + "</triangles>"),
         {"Primitive element without indices\n", " No indexedmesh in CreateShape\n"},
         false},
        {"a spline", "<geometry id=\"geo\"><spline/></geometry>", {"Spline not supported yet (geo)\n"}, false},
        {"a convex mesh",
         "<geometry id=\"geo\"><convex_mesh/></geometry>",
         {" Unsupported Geometry type loading (geo)\n"},
         false},
        {"a mesh without sources", "<geometry id=\"geo\"><mesh/></geometry>", {"No sources\n"}, false},
        {"only extras",
         ColladaTest::SquareGeometry("<extra/><extra/>"),
         {" Unsupported primitive type\n", " Unsupported primitive type\n", " No indexedmesh in CreateShape\n"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture for each case keeps the log and the loader's tables free of what earlier
        // cases left.
        const GeometryRead read(c.geometry);
        EXPECT_EQ(read.shape != nullptr, c.shape);
        for (const char* text : c.logs)
            EXPECT_TRUE(read.Logged(text)) << text;
        if (c.shape) {
            // The square has four positions, so index 4 is the first one past the end. The
            // triangle with it is dropped and the line from 0 to 3 stays as the only mesh.
            EXPECT_EQ(read.shape->meshes.size(), 1u);
        } else { // a shape that was not made leaves none of its sources in the tables
            EXPECT_TRUE(read.loader.sourceMap.empty() && read.loader.geometryMap.empty());
        }
    }
}

// Sources the meshes share: positions scaled once, bound by every mesh; texture sources cut to two
// components; offset conflicts said but read; the unit scale in millimetres.
TEST(ColladaGeometry, SharedSourcesAndConflictsKeepTheFirstChoices)
{
    const QByteArray vertex = kVertex;
    // The arguments after the primitives add a source of three components and a normal input
    // inside the vertices element. The scale of 0.01 metres per unit means 10 millimetres per
    // unit.
    const GeometryRead read(
        ColladaTest::SquareGeometry("<triangles count=\"1\">" + vertex +
                                        "<input semantic=\"TEXCOORD\" source=\"#geo-uvw\" offset=\"1\"/>"
                                        "<p>0 0 1 1 2 1</p></triangles>"
                                        "<triangles count=\"1\">" +
                                        vertex +
                                        "<input semantic=\"NORMAL\" source=\"#geo-normals\" offset=\"0\"/>"
                                        "<p>0 2 3</p></triangles>",
                                    ColladaTest::FloatSource("geo-uvw", "0 0 9 1 1 9", 2, 3),
                                    "<input semantic=\"NORMAL\" source=\"#geo-normals\"/>"),
        0.01f);
    ASSERT_NE(read.shape, nullptr);
    ASSERT_EQ(read.shape->meshes.size(), 2u);
    EXPECT_EQ(read.Mesh(0).positionSource, read.Mesh(1).positionSource);
    // Centimetres: positions times 10, once.
    EXPECT_FLOAT_EQ(read.shape->GetPositionData()[3], 10.0f);
    // Entry 3 is the second corner's x and entry 7 the third corner's y, both 1 in the file.
    // Scaling once for each of the two meshes would give 100.
    EXPECT_FLOAT_EQ(read.shape->GetPositionData()[7], 10.0f);
    EXPECT_TRUE(read.Logged(" Unsupported TexCoord vector size\n"));
    const Source* uvw = read.shape->GetSource(read.Mesh(0).texCoordSources.at(0));
    ASSERT_NE(uvw, nullptr);
    EXPECT_EQ(uvw->GetComponentCount(), 2);
    // The file's rows are 0 0 9 and 1 1 9. The third component is removed and the rest moved
    // together, so the second pair starts at entry 2, not at entry 3.
    EXPECT_EQ(std::vector<float>(uvw->GetData(), uvw->GetData() + 4), (std::vector<float>{0, 0, 1, 1}));
    // The second mesh's vertices carry normals already, and its own normal input takes the vertex
    // offset: both said, the later input taking the offset.
    EXPECT_TRUE(read.Logged("NormalIndex Conflict . Maybe wrong DAE document!!\n"));
    EXPECT_TRUE(read.Logged("Duplicate NORMAL Inputs\n"));
    EXPECT_FALSE(read.Mesh(1).normalsShared);
    // The normal input reads the same offset as the vertices, so its list equals the positions 0 2
    // 3, but it is kept as a list of its own.
    EXPECT_EQ(Indices(read.Mesh(1).normalIndices, 3), (List{0, 2, 3}));
}

// Instances find the shapes and skins made for the elements they point to.
TEST(ColladaGeometry, InstancesFindWhatWasMadeForTheirTargets)
{
    // The targets are, in order, a geometry with a shape, one without, an id that does not exist,
    // a controller without a skin and an element that is no controller. The checks below pick the
    // instances by this order.
    const QByteArray nodes = "<node id=\"n\"><instance_geometry url=\"#geo\"/><instance_geometry url=\"#other\"/>"
                             "<instance_geometry url=\"#nowhere\"/><instance_controller url=\"#skin\"/>"
                             "<instance_controller url=\"#geo\"/></node>";
    const QByteArray libraries =
        ColladaTest::Geometries(
            ColladaTest::SquareGeometry("<triangles count=\"1\">" + QByteArray(kVertex) + "<p>0 1 2</p></triangles>") +
            "<geometry id=\"other\"><spline/></geometry>") +
        "<library_controllers><controller id=\"skin\"/></library_controllers>";
    Logger::Capture log;
    const ColladaTest::DomDocument document(ColladaTest::Document(libraries, nodes));
    ColladaLoader loader;
    // Only this geometry is made, and it must be made before the lookups.
    Shape* shape = CreateShape(loader, document.Get<domGeometry>("geo"));
    ASSERT_NE(shape, nullptr);
    auto* node = document.Get<domNode>("n");
    const domInstance_geometry_Array& geometries = node->getInstance_geometry_array();
    ASSERT_EQ(geometries.getCount(), 3u);
    EXPECT_EQ(FindGeometryInstance(loader, geometries[0]), shape);
    EXPECT_EQ(FindGeometryInstance(loader, geometries[1]), nullptr);
    EXPECT_TRUE(log.Contains(" Failed to load geometry instance (other)\n"));
    // A target that does not exist is reported in other words than one that exists but has no
    // shape.
    EXPECT_EQ(FindGeometryInstance(loader, geometries[2]), nullptr);
    EXPECT_TRUE(log.Contains(" Failed to locate geometry\n "));
    const domInstance_controller_Array& controllers = node->getInstance_controller_array();
    // No skin was made in this test, so the controller is found in the document but has no entry
    // in the map.
    EXPECT_EQ(FindControllerInstance(loader, controllers[0], loader.controllerMap), nullptr);
    EXPECT_TRUE(log.Contains(" Failed to load domInstance(skin) \n "));
    // The id exists but belongs to a geometry, so it does not count as a controller and the
    // message has no name between its brackets.
    EXPECT_EQ(FindControllerInstance(loader, controllers[1], loader.controllerMap), nullptr);
    EXPECT_TRUE(log.Contains(" Failed to locate domInstance () \n "));
}
