#include "ColladaLoading.h"
#include "ColladaTestDocuments.h"
#include "InterchangeTestFiles.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/ElementType.h"
#include "engine/core/Logger.h"
#include "engine/interchange/ColladaLoader.h"
#include "engine/library/Library.h"
#include "engine/project/ColladaBodyModel.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include "../scene/VectorExpectations.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;
using namespace ColladaLoaderTestDetail;

// The steps of a load that ends early: each tells the user what is wrong with the document, and
// what was made before stays with the library.
TEST_F(ColladaLoading, LoadsThatEndEarlySayWhereTheyStopped)
{
    const QByteArray geometry = ColladaTest::Geometries(ColladaTest::SquareGeometry(kTriangleElement));
    const QString failed = QStringLiteral("Failed to load the COLLADA file.");
    const struct
    {
        const char* what;
        QByteArray document;
        const char* log;
        QString box;
    } cases[] = {
        {"not a document", "<COLLADA><library_geometries>", "Load failed in COLLADA DOM\n",
         failed + "\nIts XML is cut short or not well formed: the file is damaged."},
        {"an empty file", "", "Load failed in COLLADA DOM\n", failed + "\nThe file is empty or cannot be read."},
        {"no scene", ColladaTest::Document(geometry, "<node/>", "", false), "No scene found! \n",
         failed + "\nIt holds no scene."},
        {"a scene of another id",
         QByteArray(ColladaTest::Document(geometry, "<node/>")).replace("url=\"#scene\"", "url=\"#elsewhere\""),
         "Unable to locate visual scene!", failed + "\nIts scene names a visual scene the file does not hold."},
        {"a scene without nodes", ColladaTest::Document(geometry, ""), "#Nodes not found in Visual Scene\n", failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        log.texts.clear();
        const std::size_t shapesBefore = Library::Shapes().size();
        EXPECT_FALSE(Load(c.document));
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_EQ(InterchangeTest::ShownTexts(boxes), std::vector<QString>{c.box});
        if (c.box == failed) { // the geometry was read before the scene came up empty
            EXPECT_EQ(Library::Shapes().size(), shapesBefore + 1);
        }
    }
    boxes.shown.clear();
    EXPECT_FALSE(LoadPath(folder.Path(QStringLiteral("absent.dae"))));
    EXPECT_EQ(InterchangeTest::ShownTexts(boxes),
              std::vector<QString>{failed + "\nThe file is empty or cannot be read."});
}

// A document whose numbers no scene holds is refused whole with its reason, and leaves no tree:
// NaN and 1e39 (beyond single precision) coordinates, a unit that puts sane numbers beyond the
// program's lengths, a node placed out there.
TEST_F(ColladaLoading, DamagedDocumentsAreRefusedWhole)
{
    const QByteArray triangle = "<triangles count=\"1\"><input semantic=\"VERTEX\" source=\"#geo-vertices\" "
                                "offset=\"0\"/><p>0 1 2</p></triangles>";
    const auto withPositions = [&triangle](const QByteArray& values) {
        return ColladaTest::Geometries(
            QByteArray(ColladaTest::SquareGeometry(triangle)).replace("0 0 0 1 0 0 1 1 0 0 1 0", values));
    };
    const QByteArray instance = "<node name=\"body\"><instance_geometry url=\"#geo\"/></node>";
    const QByteArray metres = "<unit name=\"meter\" meter=\"1\"/><up_axis>Y_UP</up_axis>";
    const struct
    {
        const char* what;
        QByteArray document;
        const char* log;
    } cases[] = {
        {"a NaN coordinate", ColladaTest::Document(withPositions("0 0 0 1 0 0 nan 1 0 0 1 0"), instance),
         " Lengths beyond any scene\n"},
        {"a coordinate of 1e39", ColladaTest::Document(withPositions("0 0 0 1e39 0 0 1 1 0 0 1 0"), instance),
         " Lengths beyond any scene\n"},
        {"a coordinate of 1e7 metres", ColladaTest::Document(withPositions("0 0 0 1e7 0 0 1 1 0 0 1 0"), instance),
         " Lengths beyond any scene\n"},
        {"a unit of 1e30 metres",
         ColladaTest::Document(withPositions("0 0 0 1 0 0 1 1 0 0 1 0"), instance,
                               "<unit name=\"far\" meter=\"1e30\"/><up_axis>Y_UP</up_axis>"),
         "Unit beyond any length a scene is measured in\n"},
        {"a node at 1e9 metres",
         ColladaTest::Document(withPositions("0 0 0 1 0 0 1 1 0 0 1 0"),
                               "<node name=\"far\"><translate>1e9 0 0</translate>" + instance + "</node>", metres),
         " Lengths beyond any scene\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        log.texts.clear();
        EXPECT_FALSE(Load(c.document, 1.0f, true));
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_EQ(InterchangeTest::ShownTexts(boxes), std::vector<QString>{"Failed to load. Corrupted file."});
    }
    // The same document with sane numbers loads.
    boxes.shown.clear();
    EXPECT_TRUE(Load(ColladaTest::Document(withPositions("0 0 0 1 0 0 1 1 0 0 1 0"), instance), 1.0f, true));
    EXPECT_TRUE(boxes.shown.empty());
}

// A primitive element whose indices do not resolve, or name a position past its source, costs only
// its own mesh: the geometry's other elements still load, and nothing is shown.
TEST_F(ColladaLoading, ABrokenPrimitiveCostsOnlyItsOwnMesh)
{
    const QByteArray vertex = "<input semantic=\"VERTEX\" source=\"#geo-vertices\" offset=\"0\"/>";
    const QByteArray good = "<polylist count=\"1\">" + vertex + "<vcount>4</vcount><p>0 1 2 3</p></polylist>";
    const struct
    {
        const char* what;
        QByteArray broken;
        const char* log;
    } cases[] = {
        {"p values that fill no whole vertex",
         "<triangles count=\"1\">" + vertex +
             "<input semantic=\"TEXCOORD\" source=\"#geo-uv\" offset=\"1\"/><p>0 0 1 1 2</p></triangles>",
         "Inconsistent P and Offset\n"},
        {"an index past its source", "<triangles count=\"1\">" + vertex + "<p>0 1 99999999</p></triangles>",
         " Index beyond the elements of its source\n"},
        {"more corners than p holds",
         "<polylist count=\"2\">" + vertex + "<vcount>3 9</vcount><p>0 1 2 0 2 3</p></polylist>",
         "Error in resolving P\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        log.texts.clear();
        const QByteArray document =
            ColladaTest::Document(ColladaTest::Geometries(ColladaTest::SquareGeometry(c.broken + good)),
                                  "<node name=\"body\"><instance_geometry url=\"#geo\"/></node>");
        ASSERT_TRUE(Load(document, 1.0f, false, true));
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_TRUE(boxes.shown.empty());
        const std::vector<MatShape*> shapes = Shapes();
        ASSERT_EQ(shapes.size(), 1u);
        ASSERT_EQ(shapes[0]->shape->meshes.size(), 1u);
        EXPECT_EQ(shapes[0]->shape->meshes[0]->kind, PrimitiveKind::Polygon);
        EXPECT_EQ(shapes[0]->shape->meshes[0]->indexCount, 4u);
    }
}

// Lengths are the document's metres per unit, in millimetres, times the caller's scale (which
// alone gives the millimetres per unit of a document that names no unit); a unit of no length
// (meter 0 or below) is the format's metre, not the caller's scale alone, which would make a file
// written in metres a thousand times too small. The node's components are its transform elements
// in order, the local transform their product.
TEST_F(ColladaLoading, NodeTransformsTakeTheDocumentsUnit)
{
    const QByteArray nodes = "<node id=\"moved\" name=\"moved\"><translate>1 2 3</translate><rotate>0 1 0 90</rotate>"
                             "<matrix>1 2 3</matrix><skew>45 0 1 0 1 0 0</skew><lookat>0 0 1 0 0 0 0 1 0</lookat>"
                             "<scale>2 2 2</scale>"
                             "<node id=\"inner\"><matrix>1 0 0 4 0 1 0 5 0 0 1 6 0 0 0 1</matrix></node></node>";
    const struct
    {
        const char* unit;
        float scale;
        float millimetresPerUnit;
    } cases[] = {{"meter=\"1\"", 1.0f, 1000.0f},  {"meter=\"0.01\"", 2.0f, 20.0f},
                 {"meter=\"0\"", 1.0f, 1000.0f},  {"meter=\"0\"", 2.5f, 2500.0f},
                 {"meter=\"-2\"", 1.0f, 1000.0f}, {"name=\"inch\" meter=\"0.0254\"", 1.0f, 25.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        log.texts.clear();
        ASSERT_TRUE(Load(ColladaTest::Document("", nodes, QByteArray("<unit ") + c.unit + "/>"), c.scale));
        Transformer3D* moved = Node(QStringLiteral("moved"));
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(root->name, QStringLiteral("Collada Root"));
        EXPECT_EQ(moved->parent, root);
        // translate, rotate and scale; the short matrix, the skew and the lookat are no components.
        ASSERT_EQ(moved->channels.size(), 3u);
        const float k = c.millimetresPerUnit;
        VectorExpectations::ExpectNear(moved->local.GetTranslation(), {k, 2 * k, 3 * k}, 1e-3f);
        EXPECT_EQ(moved->local, moved->channels[0] * moved->channels[1] * moved->channels[2]);
        VectorExpectations::ExpectNear(moved->local.TransformPoint({0, 0, 1}) - moved->local.GetTranslation(),
                                       {2, 0, 0}, 1e-5f);
        Transformer3D* inner = Node(QStringLiteral("inner"));
        ASSERT_NE(inner, nullptr);
        VectorExpectations::ExpectNear(inner->local.GetTranslation(), {4 * k, 5 * k, 6 * k}, 1e-3f);
        EXPECT_TRUE(log.Contains("Skew matrix not supported yet\n"));
        EXPECT_TRUE(log.Contains(" Unsupported element type: lookat in COLLADA scene!\n"));
    }
    // Values of the wrong count are passed over with their texts.
    ASSERT_TRUE(Load(ColladaTest::Document(
        "", "<node id=\"n\"><translate>1 2</translate><rotate>1 0 0</rotate><scale>1</scale></node>")));
    EXPECT_TRUE(Node(QStringLiteral("n"))->channels.empty());
    for (const char* text :
         {"Data is wrong size for translate\n", "Data is wrong size for rotate\n", "Data is wrong size for scale\n"})
        EXPECT_TRUE(log.Contains(text)) << text;
}

// The up axis turns the root alone, so that the document's up points along the program's Y.
TEST_F(ColladaLoading, TheUpAxisTurnsTheRoot)
{
    const struct
    {
        const char* axis;
        vec3 documentUp;
    } cases[] = {{"Y_UP", {0, 1, 0}}, {"Z_UP", {0, 0, 1}}, {"X_UP", {1, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.axis);
        ASSERT_TRUE(Load(ColladaTest::Document("", "<node id=\"n\"><translate>0 0 0</translate></node>",
                                               QByteArray("<unit meter=\"1\"/><up_axis>") + c.axis + "</up_axis>")));
        VectorExpectations::ExpectNear(root->local.TransformPoint(c.documentUp), {0, 1, 0}, 1e-6f);
        EXPECT_EQ(Node(QStringLiteral("n"))->local, Matrix4());
    }
}

// Names, joints, instanced nodes and the material shapes of the geometry instances.
TEST_F(ColladaLoading, NodesAndInstancesBecomeTheTree)
{
    const QByteArray libraries =
        ColladaTest::Geometries(ColladaTest::SquareGeometry(kTriangleElement)) +
        "<library_nodes><node id=\"arm\" name=\"arm\"><instance_geometry url=\"#geo\"/>"
        "<node id=\"hand\" sid=\"hand\" type=\"JOINT\"/></node>"
        "<node id=\"loop\" name=\"loop\"><instance_node url=\"#loop\"/></node></library_nodes>";
    const QByteArray nodes =
        "<node id=\"left\" name=\"left\"><instance_node url=\"#arm\"/></node>"
        "<node id=\"right\" name=\"right\"><instance_node url=\"#arm\"/></node>"
        "<node><instance_geometry url=\"#geo\"/></node><node id=\"onlyId\"/><node sid=\"onlySid\"/>"
        "<node name=\"ring\"><instance_node url=\"#loop\"/><instance_node url=\"#missing\"/></node>";
    ASSERT_TRUE(Load(ColladaTest::Document(libraries, nodes)));
    ASSERT_EQ(root->children.size(), 6u);
    // Every instance copies the instanced tree.
    for (const QString& side : {QStringLiteral("left"), QStringLiteral("right")}) {
        SCOPED_TRACE(qPrintable(side));
        Transformer3D* holder = Node(side);
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->children.size(), 1u);
        auto* arm = static_cast<Transformer3D*>(holder->children[0]);
        EXPECT_EQ(arm->name, QStringLiteral("arm"));
        EXPECT_EQ(arm->type, ElementType::Transformer);
        ASSERT_EQ(arm->children.size(), 1u);
        auto* hand = static_cast<Transformer3D*>(arm->children[0]);
        EXPECT_EQ(hand->name, QStringLiteral("hand"));
        EXPECT_EQ(hand->type, ElementType::Joint);
        EXPECT_NE(dynamic_cast<Joint*>(hand), nullptr);
    }
    // The geometry of the instanced node goes to the copy made last, once per instance.
    auto* rightArm = static_cast<Transformer3D*>(Node(QStringLiteral("right"))->children[0]);
    auto* leftArm = static_cast<Transformer3D*>(Node(QStringLiteral("left"))->children[0]);
    EXPECT_EQ(rightArm->sceneObjects.size(), 2u);
    EXPECT_TRUE(leftArm->sceneObjects.empty());

    auto* unnamed = static_cast<Transformer3D*>(root->children[2]);
    EXPECT_EQ(unnamed->name, QStringLiteral("noName_%1").arg(unnamed->id));
    EXPECT_EQ(static_cast<Transformer3D*>(root->children[3])->name, QStringLiteral("onlyId"));
    EXPECT_EQ(static_cast<Transformer3D*>(root->children[4])->name, QStringLiteral("onlySid"));
    const std::vector<MatShape*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 3u);
    std::vector<QString> names;
    for (const MatShape* shape : shapes) {
        names.push_back(shape->name);
        const auto& listed = Library::MaterialShapes();
        EXPECT_NE(std::find(listed.begin(), listed.end(), shape), listed.end());
        EXPECT_EQ(shape->shape, shapes[0]->shape); // one shape per geometry
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<QString>{"_Shape", "arm_Shape", "arm_Shape"}));
    // A node that instances itself is passed over instead of being copied without end.
    Transformer3D* ring = Node(QStringLiteral("ring"));
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->children.size(), 1u);
    EXPECT_TRUE(static_cast<Transformer3D*>(ring->children[0])->children.empty());
    EXPECT_TRUE(log.Contains(" Failed to locate instance node\n"));
}

// The geometry step gives every vertex one index and triangles; the keep-geometry flag leaves the
// polygons as the file gives them. Rigid skins bind every mesh no skin deforms to its node.
TEST_F(ColladaLoading, GeometryStepAndRigidSkins)
{
    const QByteArray polygons = "<polylist count=\"1\"><input semantic=\"VERTEX\" source=\"#geo-vertices\" "
                                "offset=\"0\"/><input semantic=\"TEXCOORD\" source=\"#geo-uv\" offset=\"1\"/>"
                                "<vcount>4</vcount><p>0 0 1 1 2 2 3 0</p></polylist>";
    const QByteArray document = ColladaTest::Document(ColladaTest::Geometries(ColladaTest::SquareGeometry(polygons)),
                                                      "<node name=\"body\"><translate>0 1 0</translate>"
                                                      "<instance_geometry url=\"#geo\"/></node>");
    InterchangeTest::ProgressReports progress;
    ASSERT_TRUE(Load(document, 1.0f, false, true));
    std::vector<MatShape*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->shape->meshes.at(0)->kind, PrimitiveKind::Polygon);
    EXPECT_FALSE(shapes[0]->shape->AreMeshesBound());

    ASSERT_TRUE(Load(document, 1.0f, true, false));
    shapes = Shapes();
    ASSERT_EQ(shapes.size(), 1u);
    Shape* shape = shapes[0]->shape;
    EXPECT_EQ(shape->meshes.at(0)->kind, PrimitiveKind::Triangles);
    EXPECT_EQ(shape->meshes.at(0)->indexCount, 6u);
    EXPECT_TRUE(shape->AreMeshesBound());
    // The fourth corner names position 3 with texture coordinate 0: a vertex of its own.
    EXPECT_EQ(shape->GetVertexCount(), 4u);
    std::vector<SkinController*> skins;
    root->CollectControllers(skins);
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_TRUE(skins[0]->skinReady);
    EXPECT_EQ(skins[0]->GetJoint(0), Node(QStringLiteral("body")));
    skins[0]->UpdateSkinning(true);
    // The rest positions lie in the world: the node lifts the square by 1 m.
    EXPECT_FLOAT_EQ(skins[0]->boundsMin.y, 1000.0f);
    EXPECT_FLOAT_EQ(skins[0]->boundsMax.y, 2000.0f);

    const std::vector<std::pair<QString, int>> expected = {
        {"Reading COLLADA File", 2},      {"Reading COLLADA File", 20}, {"Loading Materials", 40},
        {"Loading Shapes", 50},           {"Loading Transformers", 55}, {"Loading Controllers", 60},
        {"Constructing Scene Graph", 70}, {"Optimizing Geometry", 0}};
    // The loader's own steps; the geometry step's reports of its progress through the meshes are
    // its own business.
    std::vector<std::pair<QString, int>> steps;
    for (const auto& report : progress.reports) {
        const bool geometryProgress = report.first == QStringLiteral("Updating Geometry") ||
                                      (report.first == QStringLiteral("Optimizing Geometry") && !steps.empty() &&
                                       steps.back().first == report.first);
        if (!geometryProgress)
            steps.push_back(report);
    }
    ASSERT_GE(steps.size(), 2 * expected.size() - 1);
    const std::vector<std::pair<QString, int>> last(steps.end() - static_cast<std::ptrdiff_t>(expected.size()),
                                                    steps.end());
    EXPECT_EQ(last, expected);
}

// Files other programs wrote: Blender's skinned tube (Z up, metres) and assimp's sphere (one
// polylist, texture coordinates at the vertex offset), from a folder of another script.
TEST_F(ColladaLoading, FilesOfOtherProgramsLoadWhole)
{
    ASSERT_TRUE(LoadPath(QStringLiteral("tests/fixtures/blender/tube-three-bones.dae"), 1.0f, true));
    EXPECT_TRUE(boxes.shown.empty());
    std::vector<SkinController*> skins;
    root->CollectControllers(skins);
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_EQ(skins[0]->jointCount, 3u);
    EXPECT_EQ(skins[0]->vertexCount, 32u);
    for (std::uint32_t j = 0; j < 3; ++j) {
        ASSERT_NE(skins[0]->GetJoint(j), nullptr);
        EXPECT_EQ(skins[0]->GetJoint(j)->type, ElementType::Joint);
    }
    skins[0]->UpdateSkinning(true);
    VectorExpectations::ExpectNear(skins[0]->boundsMin, {-50, 0, -50}, 1e-2f);
    VectorExpectations::ExpectNear(skins[0]->boundsMax, {50, 300, 50}, 1e-2f);

    const QString copy = folder.Path(QStringLiteral("球 sphère.dae"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/interchange/sphere.dae"), copy));
    ASSERT_TRUE(LoadPath(copy, 1.0f, true));
    const std::vector<MatShape*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 1u);
    Shape* sphere = shapes[0]->shape;
    ASSERT_EQ(sphere->meshes.size(), 1u);
    EXPECT_EQ(sphere->meshes[0]->kind, PrimitiveKind::Triangles);
    EXPECT_EQ(sphere->meshes[0]->indexCount / 3, 48u);
    const float* positions = sphere->GetPositionData();
    for (unsigned int v = 0; v < sphere->GetVertexCount(); ++v)
        EXPECT_NEAR(Length(vec3(positions[3 * v], positions[3 * v + 1], positions[3 * v + 2])), 100.0f, 0.01f);
    EXPECT_TRUE(boxes.shown.empty());
}
