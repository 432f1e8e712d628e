// Skin controllers of COLLADA documents: joints, inverse bind matrices and weights as the document
// gives them, joints found through the skeletons an instance names, and the controllers that cannot
// skin kept with the library, drawn unmoved.
#include "ColladaLoading.h"

#include "engine/avatar/SkinController.h"
#include "engine/library/Library.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/Shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace Velira;
using namespace ColladaLoaderTestDetail;

namespace ColladaSkinsTestDetail {

const char* const kTwoTriangles = "<triangles count=\"2\"><input semantic=\"VERTEX\" source=\"#geo-vertices\" "
                                  "offset=\"0\"/><p>0 1 2 0 2 3</p></triangles>";
const char* const kIdentity = "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 ";

// What varies between the skins of the documents below.
struct SkinParts
{
    QByteArray jointArray = "<Name_array id=\"joints-array\" count=\"3\">hip knee ankle</Name_array>";
    QByteArray inverseBinds = QByteArray(kIdentity).repeated(3);
    int inverseCount = 48;
    QByteArray vcount = "1 1 1 1";
    QByteArray v = "0 0 1 1 2 2 0 3";
    int weightCount = 4;
    QByteArray skeletons = "<skeleton>#hip</skeleton>";
    QByteArray bindShape;
    // Primitives of the square geometry besides its two triangles, and inputs of its vertices
    // besides the positions.
    QByteArray morePrimitives;
    QByteArray vertexInputs;
};

// A leg of three joints (ids and sids hip, knee, ankle) and a second rig "other" whose one joint
// has the sid "knee", and a skin of the square geometry instanced on the node "body".
QByteArray SkinDocument(const SkinParts& parts)
{
    const QByteArray controller =
        "<library_controllers><controller id=\"skin\" name=\"Skin\"><skin source=\"#geo\">" +
        (parts.bindShape.isEmpty() ? QByteArray() : "<bind_shape_matrix>" + parts.bindShape + "</bind_shape_matrix>") +
        "<source id=\"joints\">" + parts.jointArray +
        "</source><source id=\"binds\"><float_array id=\"binds-array\" count=\"" +
        QByteArray::number(parts.inverseCount) + "\">" + parts.inverseBinds +
        "</float_array></source>"
        "<source id=\"weights\"><float_array id=\"weights-array\" count=\"4\">0.1 0.2 0.3 0.4</float_array>"
        "</source><joints><input semantic=\"JOINT\" source=\"#joints\"/>"
        "<input semantic=\"INV_BIND_MATRIX\" source=\"#binds\"/><input semantic=\"MORPH_TARGET\" source=\"#binds\"/>"
        "</joints><vertex_weights count=\"" +
        QByteArray::number(parts.weightCount) +
        "\"><input semantic=\"JOINT\" source=\"#joints\" offset=\"0\"/>"
        "<input semantic=\"WEIGHT\" source=\"#weights\" offset=\"1\"/><vcount>" +
        parts.vcount + "</vcount><v>" + parts.v + "</v></vertex_weights></skin></controller></library_controllers>";
    const QByteArray nodes =
        "<node id=\"hip\" sid=\"hip\" name=\"hip\" type=\"JOINT\"><node id=\"knee\" sid=\"knee\" name=\"knee\" "
        "type=\"JOINT\"><node id=\"ankle\" sid=\"ankle\" name=\"ankle\" type=\"JOINT\"/></node></node>"
        "<node id=\"other\" name=\"other\"><node id=\"otherKnee\" sid=\"knee\" name=\"otherKnee\" type=\"JOINT\"/>"
        "</node>"
        "<node id=\"body\" name=\"body\"><instance_controller url=\"#skin\">" +
        parts.skeletons + "</instance_controller></node>";
    return ColladaTest::Document(ColladaTest::Geometries(ColladaTest::SquareGeometry(
                                     kTwoTriangles + parts.morePrimitives, QByteArray(), parts.vertexInputs)) +
                                     controller,
                                 nodes);
}

} // namespace ColladaSkinsTestDetail

using namespace ColladaSkinsTestDetail;

class ColladaSkins : public ColladaLoading
{
protected:
    // The one skin controller of the tree, or null.
    SkinController* Skin() const
    {
        std::vector<SkinController*> skins;
        root->CollectControllers(skins);
        return skins.size() == 1 ? skins[0] : nullptr;
    }
};

// Joints by sid from the skeleton, one weight pair per influence, and an index at or past the joint
// count (or -1) taken as the last joint.
TEST_F(ColladaSkins, WeightsNameJointsOfTheSkeleton)
{
    SkinParts parts;
    parts.vcount = "2 1 1 0";
    parts.v = "0 0 5 1 1 2 -1 3";
    ASSERT_TRUE(Load(SkinDocument(parts)));
    SkinController* skin = Skin();
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->skinReady);
    EXPECT_EQ(skin->name, QStringLiteral("skin"));
    EXPECT_EQ(skin->jointNames, (std::vector<QString>{"hip", "knee", "ankle"}));
    ASSERT_EQ(skin->jointNodes.size(), 3u);
    EXPECT_EQ(skin->jointNodes[0], Node(QStringLiteral("hip")));
    EXPECT_EQ(skin->jointNodes[1], Node(QStringLiteral("knee")));
    EXPECT_EQ(skin->jointNodes[2], Node(QStringLiteral("ankle")));
    ASSERT_EQ(skin->vertexWeights.size(), 4u);
    const struct
    {
        std::vector<std::uint32_t> joints;
        std::vector<float> weights;
    } expected[] = {{{0, 2}, {0.1f, 0.2f}}, {{1}, {0.3f}}, {{2}, {0.4f}}, {{}, {}}};
    for (std::size_t v = 0; v < 4; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(skin->vertexWeights[v].count, static_cast<std::int32_t>(expected[v].joints.size()));
        EXPECT_EQ(skin->vertexWeights[v].joints, expected[v].joints);
        EXPECT_EQ(skin->vertexWeights[v].weights, expected[v].weights);
    }
    EXPECT_EQ(log.texts.count(QStringLiteral("Out of bound in JointIndex in Skin Controller\n")), 2);
    EXPECT_TRUE(log.Contains("Start Controller Creation\n"));
    EXPECT_TRUE(log.Contains("Finish Controller Creation\n"));
    EXPECT_TRUE(log.Contains("Skin Controller Source not supported\n"));
}

// Inverse bind matrices are written row by row; their translations become millimetres.
TEST_F(ColladaSkins, InverseBindTranslationsBecomeMillimetres)
{
    SkinParts parts;
    parts.inverseBinds = "1 0 0 0.1 0 1 0 0.2 0 0 1 0.3 0 0 0 1 " + QByteArray(kIdentity).repeated(2);
    ASSERT_TRUE(Load(SkinDocument(parts)));
    SkinController* skin = Skin();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->inverseBindMatrices.size(), 3u);
    EXPECT_NEAR(skin->inverseBindMatrices[0][12], 100.f, 1e-3f);
    EXPECT_NEAR(skin->inverseBindMatrices[0][13], 200.f, 1e-3f);
    EXPECT_NEAR(skin->inverseBindMatrices[0][14], 300.f, 1e-3f);
    EXPECT_FLOAT_EQ(skin->inverseBindMatrices[1][12], 0.f);
}

// A skin that cannot be used stays registered and on its node with its mesh, never skinning it, the
// mesh lit in its rest shape (the square's normals face +z); a scoped id is looked for only below
// the skeletons the instance names.
TEST_F(ColladaSkins, UnusableSkinsStayWithTheLibraryAndTheirMesh)
{
    const QByteArray ids = "<IDREF_array id=\"joints-array\" count=\"3\">hip knee ankle</IDREF_array>";
    const QByteArray toe = "<IDREF_array id=\"joints-array\" count=\"3\">hip knee toe</IDREF_array>";
    const struct
    {
        const char* what;
        SkinParts parts;
        bool valid;
        const char* log;
    } cases[] = {
        {"47 inverse-bind values", {.inverseCount = 47}, false, "Wrong InverseBindMatrix Count in Skin Controller\n"},
        {"no joint names",
         {.jointArray = "<float_array id=\"joints-array\" count=\"1\">1</float_array>"},
         false,
         "Joint Name Array not Found in Skin Controller\n"},
        {"no joint at all",
         {.jointArray = "<Name_array id=\"joints-array\" count=\"0\"></Name_array>",
          .inverseBinds = "",
          .inverseCount = 0},
         false,
         "Error: Wrong Skin Controller Joint Count\n"},
        {"weights for three vertices",
         {.vcount = "1 1 1", .v = "0 0 1 1 2 2", .weightCount = 3},
         false,
         "Inconsistent vertex count between Skin Controller and Shape\n"},
        {"no weight lists", {.vcount = "", .v = ""}, false, "Wrong JointWeight in Skin Controller\n"},
        {"no skeleton", {.skeletons = ""}, false, nullptr},
        {"only the other rig",
         {.skeletons = "<skeleton>#other</skeleton>"},
         false,
         "Joint not found with SID (hip) in Skin Controller\n"},
        {"both rigs", {.skeletons = "<skeleton>#other</skeleton><skeleton>#hip</skeleton>"}, true, nullptr},
        {"ids", {.jointArray = ids}, true, nullptr},
        {"an id of no node", {.jointArray = toe}, false, "Joint not found with ID (toe) in Skin Controller\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.texts.clear();
        ASSERT_TRUE(Load(SkinDocument(c.parts), 1.0f, true));
        SkinController* skin = Skin();
        ASSERT_NE(skin, nullptr) << "a rigid skin was made for the skin's mesh";
        EXPECT_EQ(skin->skinReady, c.valid);
        const auto& registered = Library::Controllers();
        EXPECT_NE(std::find(registered.begin(), registered.end(), skin), registered.end());
        const std::vector<MatShape*> shapes = Shapes();
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0]->parent, Node(QStringLiteral("body")));
        EXPECT_EQ(skin->renderShape, shapes[0]->shape);
        const Shape& drawn = *shapes[0]->shape;
        ASSERT_EQ(drawn.GetNormalCount(), drawn.GetVertexCount());
        ASSERT_GT(drawn.GetNormalCount(), 0u);
        for (unsigned int n = 0; n < drawn.GetNormalCount(); ++n) {
            const float* normal = drawn.GetNormalData() + 3 * n;
            EXPECT_NEAR(normal[0], 0.f, 1e-4f) << "normal " << n;
            EXPECT_NEAR(normal[1], 0.f, 1e-4f) << "normal " << n;
            EXPECT_NEAR(normal[2], 1.f, 1e-4f) << "normal " << n;
        }
        if (c.log != nullptr) {
            EXPECT_TRUE(log.Contains(QString::fromLatin1(c.log))) << log.texts.join(QString()).toStdString();
        }
    }
}

// The bind shape (a quarter turn about x, then 0.1 m along z) moves the skin's mesh and turns its
// normals: a mesh with lines, which the skin cannot take, keeps the normals of the file turned; a
// mesh the skin takes has those of its rest shape, the square's turned from +z to -y.
TEST_F(ColladaSkins, TheBindShapeTurnsTheNormalsOfTheMesh)
{
    const vec3 corners[] = {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 1000}, {0, 0, 1000}};
    const struct
    {
        const char* what;
        QByteArray lines;
        bool skinned;
        vec3 normals[4];
    } cases[] = {
        {"a mesh with lines",
         "<lines count=\"1\"><input semantic=\"VERTEX\" source=\"#geo-vertices\" offset=\"0\"/><p>0 2</p></lines>",
         false,
         {{0, -1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
        {"a mesh of triangles", "", true, {{0, -1, 0}, {0, -1, 0}, {0, -1, 0}, {0, -1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.texts.clear();
        SkinParts parts;
        parts.bindShape = "1 0 0 0 0 0 -1 0 0 1 0 0.1 0 0 0 1";
        parts.morePrimitives = c.lines;
        parts.vertexInputs = "<input semantic=\"NORMAL\" source=\"#geo-normals\"/>";
        ASSERT_TRUE(Load(SkinDocument(parts)));
        SkinController* skin = Skin();
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->skinReady, c.skinned);
        EXPECT_EQ(log.Contains("Fail to make the Skin Controller\n"), !c.skinned);
        const std::vector<MatShape*> shapes = Shapes();
        ASSERT_EQ(shapes.size(), 1u);
        const Shape& drawn = *shapes[0]->shape;
        ASSERT_EQ(drawn.GetVertexCount(), 4u);
        ASSERT_EQ(drawn.GetNormalCount(), 4u);
        for (unsigned int v = 0; v < 4; ++v) {
            SCOPED_TRACE(v);
            const float* p = drawn.GetPositionData() + 3 * v;
            const float* n = drawn.GetNormalData() + 3 * v;
            // The file's corners, each with its normal, in whatever order the shape holds them.
            const vec3 at(p[0], p[1], p[2] - 100.f);
            const auto corner = std::find_if(std::begin(corners), std::end(corners),
                                             [&](const vec3& q) { return Length(q - at) < 0.01f; });
            ASSERT_NE(corner, std::end(corners)) << p[0] << " " << p[1] << " " << p[2];
            const vec3& expected = c.normals[corner - std::begin(corners)];
            EXPECT_NEAR(n[0], expected.x, 1e-4f);
            EXPECT_NEAR(n[1], expected.y, 1e-4f);
            EXPECT_NEAR(n[2], expected.z, 1e-4f);
        }
    }
}

// A morph controller makes no controller: its instance adds nothing to its node.
TEST_F(ColladaSkins, MorphControllersAreNotRead)
{
    const QByteArray document = ColladaTest::Document(
        ColladaTest::Geometries(ColladaTest::SquareGeometry(kTwoTriangles)) +
            "<library_controllers><controller id=\"morph\"><morph source=\"#geo\"><targets>"
            "<input semantic=\"MORPH_TARGET\" source=\"#geo\"/></targets></morph></controller></library_controllers>",
        "<node id=\"body\" name=\"body\"><instance_controller url=\"#morph\"/></node>");
    ASSERT_TRUE(Load(document));
    std::vector<SkinController*> skins;
    root->CollectControllers(skins);
    EXPECT_TRUE(skins.empty());
    EXPECT_TRUE(Shapes().empty());
    EXPECT_TRUE(log.Contains("Controller type not supported\n"));
}
