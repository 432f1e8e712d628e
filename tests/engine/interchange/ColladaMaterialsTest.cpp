/*
 * Loads small COLLADA documents, one for each row of a test's table, and checks the materials that
 * end up on the mesh parts. The helpers wrap an effect fragment in a fixed document, the fixture's
 * Load reads it, and the tests follow Shapes() to a part's material and compare its fields.
 * Channels that a document leaves alone are compared with a newly constructed Material, so most
 * defaults are not spelled out here. One fixture serves all rows of a test: roots and log texts
 * pile up from load to load, which is why the tests that read the log clear it before each one.
 */
#include "ColladaLoading.h"
#include "ColladaTestDocuments.h"

#include "engine/library/Library.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/scene/shape/MatMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace Velira;
using namespace ColladaLoaderTestDetail;

namespace ColladaMaterialsTestDetail {

using Rgba = Material::Rgba;

// A document of one material "mat" over the effect body, a square with one triangle list of the
// material symbol "sym" instanced with a binding of sym to mat.
QByteArray MaterialDocument(const QByteArray& effect, const QByteArray& setparams = QByteArray(),
                            const QByteArray& asset = "<unit meter=\"1\"/><up_axis>Y_UP</up_axis>")
{
    // The ids form the chain under test: the triangles carry the symbol "sym", the instance binds
    // "sym" to "mat", and "mat" points to the effect "fx". The setparams go inside
    // instance_effect, so they belong to the material and not to the effect.
    const QByteArray libraries = "<library_effects><effect id=\"fx\">" + effect +
                                 "</effect></library_effects><library_materials><material id=\"mat\" name=\"Cloth\">"
                                 "<instance_effect url=\"#fx\">" +
                                 setparams + "</instance_effect></material></library_materials>" +
                                 ColladaTest::Geometries(ColladaTest::SquareGeometry(
                                     "<triangles material=\"sym\" count=\"1\"><input semantic=\"VERTEX\" "
                                     "source=\"#geo-vertices\" offset=\"0\"/><p>0 1 2</p></triangles>"));
    // The symbol here must match the one on the triangles above, and the target the material's id;
    // change one without the other and the part no longer gets "Cloth".
    return ColladaTest::Document(libraries,
                                 "<node name=\"n\"><instance_geometry url=\"#geo\"><bind_material><technique_common>"
                                 "<instance_material symbol=\"sym\" target=\"#mat\"/></technique_common>"
                                 "</bind_material></instance_geometry></node>",
                                 asset);
}

// Wraps a shading technique in the common profile. The newparams are placed beside the technique,
// at profile level, where the technique's param and texture references can name them.
QByteArray Common(const QByteArray& technique, const QByteArray& newparams = QByteArray())
{
    return "<profile_COMMON>" + newparams + "<technique sid=\"common\">" + technique + "</technique></profile_COMMON>";
}

// Compares all four components, alpha included, within 1e-5, and prints the index of one that
// differs. Tests that don't care about alpha compare the first three themselves.
void ExpectRgba(const Rgba& actual, const Rgba& expected)
{
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << i;
}

} // namespace ColladaMaterialsTestDetail

using namespace ColladaMaterialsTestDetail;

// The effect's shading technique gives the material's colours and shininess: blinn's shininess
// is a fraction of 128 counted down, phong's is kept within 1..128; lambert and constant carry
// none, and only the first technique present counts.
TEST_F(ColladaLoading, EffectsGiveTheMaterialsColoursAndShininess)
{
    // The alphas of 0.7 and 0.2 are deliberately unlike 1: the ambient one must arrive in the
    // material, the diffuse one must not.
    const QByteArray colours = "<emission><color>0.1 0.2 0.3 1</color></emission>"
                               "<ambient><color>0.4 0.5 0.6 0.7</color></ambient>"
                               "<diffuse><color>0.7 0.8 0.9 0.2</color></diffuse>"
                               "<specular><color>0.25 0.5 0.75 1</color></specular>";
    // Blinn 0.25 gives 128 * (1 - 0.25) = 96. Blinn 1 gives 0 and blinn 1.5 gives -64, and both
    // are raised to 1. Phong 300 is cut to 128, 0 is raised to 1, and 20 passes unchanged. Lambert
    // and constant expect 5, the value of a material whose technique sets no shininess.
    const struct
    {
        const char* what;
        QByteArray technique;
        float shininess;
        // False where the technique must leave the specular at its default: the lambert row does
        // contain a specular colour, and it has to be ignored.
        bool specular;
        // Stands for the diffuse colour as well, since the constant row has neither of the two.
        bool ambient;
    } cases[] = {
        {"blinn 0.25", "<blinn>" + colours + "<shininess><float>0.25</float></shininess></blinn>", 96.f, true, true},
        {"blinn 1", "<blinn>" + colours + "<shininess><float>1</float></shininess></blinn>", 1.f, true, true},
        {"blinn 1.5", "<blinn>" + colours + "<shininess><float>1.5</float></shininess></blinn>", 1.f, true, true},
        {"phong 300", "<phong>" + colours + "<shininess><float>300</float></shininess></phong>", 128.f, true, true},
        {"phong 0", "<phong>" + colours + "<shininess><float>0</float></shininess></phong>", 1.f, true, true},
        {"phong 20", "<phong>" + colours + "<shininess><float>20</float></shininess></phong>", 20.f, true, true},
        {"lambert", "<lambert>" + colours + "</lambert>", 5.f, false, true},
        {"constant", "<constant><emission><color>0.1 0.2 0.3 1</color></emission></constant>", 5.f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A material no document has touched, the yardstick for the channels that must keep their
        // defaults.
        const Material defaults;
        // A failed ASSERT leaves the whole test, so later rows don't run, while a failed EXPECT
        // lets them go on. Roots from earlier rows stay alive until the fixture is destroyed.
        ASSERT_TRUE(Load(MaterialDocument(Common(c.technique))));
        const std::vector<MatShape*> shapes = Shapes();
        // Guards the index into shapes below.
        ASSERT_EQ(shapes.size(), 1u);
        const Material* material = shapes[0]->matMeshes[0]->GetMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->name, QStringLiteral("Cloth"));
        // Looks for the pointer and not the name, because every row loads a material called
        // "Cloth" and an equal name would not prove that this one is registered.
        EXPECT_NE(std::find(Library::Materials().begin(), Library::Materials().end(), material),
                  Library::Materials().end());
        EXPECT_FLOAT_EQ(material->m_ShininessFront, c.shininess);
        EXPECT_FLOAT_EQ(material->m_ShininessBack, c.shininess);
        // The document has one colour per channel, and the front and back faces must both receive
        // it.
        for (const Rgba* emission : {&material->m_EmissionFront, &material->m_EmissionBack})
            ExpectRgba(*emission, {0.1f, 0.2f, 0.3f, 1.f});
        for (const Rgba* ambient : {&material->m_AmbientFront, &material->m_AmbientBack})
            ExpectRgba(*ambient, c.ambient ? Rgba{0.4f, 0.5f, 0.6f, 0.7f} : defaults.m_AmbientFront);
        // The diffuse alpha is the opacity, which only the transparency sets.
        for (const Rgba* diffuse : {&material->m_DiffuseFront, &material->m_DiffuseBack})
            ExpectRgba(*diffuse,
                       c.ambient ? Rgba{0.7f, 0.8f, 0.9f, defaults.m_DiffuseFront[3]} : defaults.m_DiffuseFront);
        for (const Rgba* specular : {&material->m_SpecularFront, &material->m_SpecularBack})
            ExpectRgba(*specular, c.specular ? Rgba{0.25f, 0.5f, 0.75f, 1.f} : defaults.m_SpecularFront);
        // No row has a transparent or transparency element, so the opacity must not count as set,
        // even though the diffuse colour comes with an alpha of 0.2.
        EXPECT_FALSE(material->m_OpacityExplicit);
    }
}

// The transparent colour and the transparency factor give the opacity and the blending: A_ONE
// takes the alpha, RGB_ZERO the colour (all white clear, all black opaque, anything between a
// constant blend colour); a SketchUp file's factor is counted the other way round.
TEST_F(ColladaLoading, TransparencyGivesOpacityAndBlending)
{
    // The values are those of OpenGL's blend factors; the last two are the constant colour
    // factors, not the constant alpha ones.
    constexpr qint32 kSrcAlpha = 0x0302, kOneMinusSrcAlpha = 0x0303, kConstant = 0x8001, kOneMinusConstant = 0x8002;
    // This replaces the helper's whole default asset, so it repeats the same unit and up axis; the
    // authoring tool is then the one difference between the first two rows.
    const QByteArray sketchUp = "<contributor><authoring_tool>Google SketchUp 8</authoring_tool></contributor>"
                                "<unit meter=\"1\"/><up_axis>Y_UP</up_axis>";
    // No colours are given, so the transparency elements are all that can change the material.
    const auto lambert = [](const QByteArray& transparent, const QByteArray& transparency) {
        return Common("<lambert>" + transparent + transparency + "</lambert>");
    };
    // With A_ONE the opacity is alpha times factor: 0.5 * 0.8 = 0.4, and from SketchUp 0.5 * (1 -
    // 0.8) = 0.1. With RGB_ZERO, white gives 1 - 1 = 0 and black 1 - 0 = 1. Grey sets no opacity
    // and switches to the constant factors. A factor alone is the opacity itself, and a reference
    // that names nothing counts as a factor of 1.
    const struct
    {
        const char* what;
        QByteArray effect;
        // Empty means the helper's default asset.
        QByteArray asset;
        // 0 goes with blending by source alpha, 1 with blending by the constant colour, as in the
        // grey row.
        qint32 mode;
        qint32 source;
        qint32 destination;
        float opacity; // -1: left as it was
        // Compared in the grey row alone, so the other rows leave it empty. Its fourth component
        // is 0.5 like the others, not the alpha of 1 written in the document.
        Rgba blendColour;
    } cases[] = {
        {"A_ONE half alpha, factor 0.8",
         lambert("<transparent opaque=\"A_ONE\"><color>1 1 1 0.5</color></transparent>",
                 "<transparency><float>0.8</float></transparency>"),
         {},
         0,
         kSrcAlpha,
         kOneMinusSrcAlpha,
         0.4f,
         {}},
        {"the same from SketchUp",
         lambert("<transparent opaque=\"A_ONE\"><color>1 1 1 0.5</color></transparent>",
                 "<transparency><float>0.8</float></transparency>"),
         sketchUp,
         0,
         kSrcAlpha,
         kOneMinusSrcAlpha,
         0.1f,
         {}},
        {"RGB_ZERO white",
         lambert("<transparent opaque=\"RGB_ZERO\"><color>1 1 1 1</color></transparent>",
                 "<transparency><float>1</float></transparency>"),
         {},
         0,
         kSrcAlpha,
         kOneMinusSrcAlpha,
         0.f,
         {}},
        {"RGB_ZERO black",
         lambert("<transparent opaque=\"RGB_ZERO\"><color>0 0 0 1</color></transparent>",
                 "<transparency><float>1</float></transparency>"),
         {},
         0,
         kSrcAlpha,
         kOneMinusSrcAlpha,
         1.f,
         {}},
        {"RGB_ZERO grey",
         lambert("<transparent opaque=\"RGB_ZERO\"><color>0.5 0.5 0.5 1</color></transparent>",
                 "<transparency><float>1</float></transparency>"),
         {},
         1,
         kOneMinusConstant,
         kConstant,
         -1.f,
         {0.5f, 0.5f, 0.5f, 0.5f}},
        {"a factor alone",
         lambert("", "<transparency><float>0.3</float></transparency>"),
         {},
         0,
         kSrcAlpha,
         kOneMinusSrcAlpha,
         0.3f,
         {}},
        {"a factor through a newparam",
         Common("<lambert><transparency><param ref=\"level\"/></transparency></lambert>",
                "<newparam sid=\"level\"><float>0.6</float></newparam>"),
         {},
         0,
         kSrcAlpha,
         kOneMinusSrcAlpha,
         0.6f,
         {}},
        {"a factor naming nothing",
         lambert("", "<transparency><param ref=\"nothing\"/></transparency>"),
         {},
         0,
         kSrcAlpha,
         kOneMinusSrcAlpha,
         1.f,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Material defaults;
        // An empty asset must not be passed on: it would override the default argument and produce
        // a document without unit and up axis.
        ASSERT_TRUE(Load(c.asset.isEmpty() ? MaterialDocument(c.effect) : MaterialDocument(c.effect, {}, c.asset)));
        // The vector from Shapes() is a temporary, but it holds just pointers; the shape and its
        // material outlive it with the root. at() throws on an empty list, which fails the test
        // instead of reading out of range.
        const Material* material = Shapes().at(0)->matMeshes[0]->GetMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->m_OpacityMode, c.mode);
        EXPECT_EQ(material->m_BlendSrc, c.source);
        EXPECT_EQ(material->m_BlendDst, c.destination);
        // The -1 of the grey row selects the other branch.
        if (c.opacity >= 0.f) {
            EXPECT_NEAR(material->GetOpacity(), c.opacity, 1e-6f);
            // Holds for the factor that names nothing too: its opacity of 1 still counts as set.
            EXPECT_TRUE(material->m_OpacityExplicit);
        } else {
            // Blending by a constant colour works beside the opacity, which must stay untouched
            // and not be marked as set.
            EXPECT_EQ(material->GetOpacity(), defaults.GetOpacity());
            EXPECT_FALSE(material->m_OpacityExplicit);
            ExpectRgba(material->m_TransparentColor, c.blendColour);
        }
    }
}

// A colour given as a parameter takes the material's setparam of that name over the effect's
// newparam, and the newparam without one; a parameter naming nothing leaves the colour alone.
TEST_F(ColladaLoading, ColourParametersTakeTheMaterialsSetting)
{
    // The parameter sits in the effect's profile and serves as the fallback for a material that
    // has no usable setting of its own.
    const QByteArray newparam = "<newparam sid=\"tint\"><float4>0.1 0.2 0.3 1</float4></newparam>";
    // One load checks both outcomes: the diffuse reference resolves, and the ambient one names a
    // parameter that does not exist.
    const QByteArray effect = Common("<lambert><diffuse><param ref=\"tint\"/></diffuse>"
                                     "<ambient><param ref=\"nothing\"/></ambient></lambert>",
                                     newparam);
    // In the last row the setparam has the right name but holds a single float, not a colour. It
    // must be passed over, so 0.1 0.2 0.3 is expected and not 0.5.
    const struct
    {
        const char* what;
        QByteArray setparams;
        // The rows give three values and no alpha, so the loop below stops after the third
        // component.
        Rgba diffuse;
    } cases[] = {
        {"the newparam", {}, {0.1f, 0.2f, 0.3f}},
        {"the setparam", "<setparam ref=\"tint\"><float4>0.9 0.8 0.7 1</float4></setparam>", {0.9f, 0.8f, 0.7f}},
        {"a setparam of another kind", "<setparam ref=\"tint\"><float>0.5</float></setparam>", {0.1f, 0.2f, 0.3f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Material defaults;
        ASSERT_TRUE(Load(MaterialDocument(effect, c.setparams)));
        const Material* material = Shapes().at(0)->matMeshes[0]->GetMaterial();
        ASSERT_NE(material, nullptr);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(material->m_DiffuseFront[i], c.diffuse[i], 1e-6f) << i;
        ExpectRgba(material->m_AmbientFront, defaults.m_AmbientFront);
    }
}

// Materials bind to the parts by their symbols: a part whose symbol the instance names takes the
// material, another keeps the default; a material whose effect is missing or of another profile
// says so in the log and binds nothing or its defaults.
TEST_F(ColladaLoading, MaterialsBindToThePartsTheirSymbolsName)
{
    // Two triangle lists over the same square, split along its diagonal, each with its own symbol.
    // They become two mesh parts in document order, "matA" first.
    const QByteArray parts = "<triangles material=\"matA\" count=\"1\"><input semantic=\"VERTEX\" "
                             "source=\"#geo-vertices\" offset=\"0\"/><p>0 1 2</p></triangles>"
                             "<triangles material=\"matB\" count=\"1\"><input semantic=\"VERTEX\" "
                             "source=\"#geo-vertices\" offset=\"0\"/><p>0 2 3</p></triangles>";
    // "redMat" is complete, "lost" refers to an effect that does not exist, and "other" uses an
    // effect with a GLSL profile and two common ones. That last effect draws two messages, one for
    // the unsupported profile and one for the second common profile, which is skipped.
    const QByteArray libraries =
        "<library_effects><effect id=\"red\">" + Common("<phong><diffuse><color>1 0 0 1</color></diffuse></phong>") +
        "</effect><effect id=\"glsl\"><profile_GLSL/><profile_COMMON><technique sid=\"a\"><constant/></technique>"
        "</profile_COMMON><profile_COMMON><technique sid=\"b\"><constant/></technique></profile_COMMON></effect>"
        "</library_effects><library_materials><material id=\"redMat\" name=\"Red\"><instance_effect url=\"#red\"/>"
        "</material><material id=\"lost\"><instance_effect url=\"#missing\"/></material>"
        "<material id=\"other\" name=\"Other\"><instance_effect url=\"#glsl\"/></material></library_materials>" +
        ColladaTest::Geometries(ColladaTest::SquareGeometry(parts));
    const struct
    {
        const char* what;
        // No row binds "matB", so the second part shows what happens to a symbol the instance does
        // not name.
        QByteArray bindings;
        QString first; // the name of the first part's material, empty for the default
        // Null where no message is checked.
        const char* log;
    } cases[] = {
        {"the first symbol", "<instance_material symbol=\"matA\" target=\"#redMat\"/>", "Red", nullptr},
        {"a material without effect", "<instance_material symbol=\"matA\" target=\"#lost\"/>", "",
         " Failed to locate effect\n "},
        {"a target that is no material", "<instance_material symbol=\"matA\" target=\"#geo\"/>", "",
         " Failed to locate material\n "},
        {"an effect of other profiles", "<instance_material symbol=\"matA\" target=\"#other\"/>", "Other",
         "Effect already has a profile_COMMON. Skipping this one\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The capture keeps the texts of earlier loads, and without clearing it a message from a
        // previous row could satisfy this row's check.
        log.texts.clear();
        const Material defaults;
        ASSERT_TRUE(Load(ColladaTest::Document(libraries, "<node name=\"n\"><instance_geometry url=\"#geo\">"
                                                          "<bind_material><technique_common>" +
                                                              c.bindings +
                                                              "</technique_common></bind_material>"
                                                              "</instance_geometry></node>")));
        const std::vector<MatShape*> shapes = Shapes();
        ASSERT_EQ(shapes.size(), 1u);
        // Guards the two indices below and proves that the parts were not merged.
        ASSERT_EQ(shapes[0]->matMeshes.size(), 2u);
        const Material* first = shapes[0]->matMeshes[0]->GetMaterial();
        const Material* second = shapes[0]->matMeshes[1]->GetMaterial();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        // The default material's name is not pinned down; the check is that the failed binding did
        // not pick up "Red".
        if (c.first.isEmpty()) {
            EXPECT_NE(first->name, QStringLiteral("Red"));
        } else {
            EXPECT_EQ(first->name, c.first);
        }
        // Its symbol is unbound in every row, so the first part's material must not spill over to
        // it.
        EXPECT_NE(second->name, QStringLiteral("Red"));
        EXPECT_NE(second->name, QStringLiteral("Other"));
        if (c.first == QStringLiteral("Red")) {
            EXPECT_FLOAT_EQ(first->m_DiffuseFront[0], 1.f);
            EXPECT_FLOAT_EQ(first->m_DiffuseFront[1], 0.f);
        }
        // The row's own log text covers the repeated common profile; this covers the GLSL one,
        // reported in the same load.
        if (c.first == QStringLiteral("Other")) {
            EXPECT_TRUE(log.Contains(" Unsupported effect profile\n "));
        }
        if (c.log != nullptr) {
            EXPECT_TRUE(log.Contains(c.log));
        }
    }
}

// A texture whose picture cannot be had gives no map: the channel's colour stays, and the log says
// why. (Pictures that load need the 3D window's context: the gl tests load them.)
TEST_F(ColladaLoading, TexturesWithoutTheirPictureLeaveTheColour)
{
    // A texture is resolved in steps: "samp" is a sampler naming the surface "surf", which names
    // the image "img". "level" is a plain float, there to be used wrongly as a sampler.
    const QByteArray samplers = "<newparam sid=\"surf\"><surface type=\"2D\"><init_from>img</init_from></surface>"
                                "</newparam><newparam sid=\"samp\"><sampler2D><source>surf</source></sampler2D>"
                                "</newparam><newparam sid=\"level\"><float>1</float></newparam>";
    // Puts an image library with the given URI in front of the effects by replacing their opening
    // tag, which occurs once. The texture goes into the ambient channel, while the diffuse keeps a
    // plain colour as a control.
    const auto document = [&samplers](const QByteArray& texture, const QByteArray& uri) {
        return QByteArray(MaterialDocument(Common("<lambert><diffuse><color>0.3 0.3 0.3 1</color></diffuse>"
                                                  "<ambient>" +
                                                      texture + "</ambient></lambert>",
                                                  samplers)))
            .replace("<library_effects>", "<library_images><image id=\"img\"><init_from>" + uri +
                                              "</init_from></image></library_images><library_effects>");
    };
    // The first two rows resolve the whole chain and fail at the picture, the next two have a
    // parameter of the wrong type, and "nowhere" is neither parameter nor image. The last skips
    // the sampler and names the image itself: the loader reports that and carries on, but the file
    // is absent, so there is still no map.
    const struct
    {
        const char* what;
        QByteArray texture;
        QByteArray uri;
        const char* log;
    } cases[] = {
        {"a missing file", "<texture texture=\"samp\" texcoord=\"UV\"/>", "absent.png", "Error: texture creation\n"},
        {"another scheme", "<texture texture=\"samp\" texcoord=\"UV\"/>", "http://example.org/a.png",
         "Only images with a \"file\" scheme URI are supported in this version\n"},
        {"a sampler that is a float", "<texture texture=\"level\" texcoord=\"UV\"/>", "absent.png",
         "Wrong newparam type. Expected sampler2D\n"},
        {"a surface as sampler", "<texture texture=\"surf\" texcoord=\"UV\"/>", "absent.png",
         "Wrong newparam type. Expected sampler2D\n"},
        {"an unknown name", "<texture texture=\"nowhere\" texcoord=\"UV\"/>", "absent.png",
         "Could not locate image for texture\n"},
        {"an image named directly", "<texture texture=\"img\" texcoord=\"UV\"/>", "absent.png",
         "Direct image link found. Data is incorrect but will continue to load texture\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.texts.clear();
        const Material defaults;
        ASSERT_TRUE(Load(document(c.texture, c.uri)));
        const Material* material = Shapes().at(0)->matMeshes[0]->GetMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_TRUE(material->GetTextures().empty());
        // The ambient element held a texture and no colour, so the default is what must remain.
        ExpectRgba(material->m_AmbientFront, defaults.m_AmbientFront);
        // A failed texture in one channel must not stop the others from being read.
        EXPECT_FLOAT_EQ(material->m_DiffuseFront[0], 0.3f);
        // On failure the whole captured log is printed, to show which message came instead.
        EXPECT_TRUE(log.Contains(c.log)) << qPrintable(log.texts.join(QString()));
    }
}
