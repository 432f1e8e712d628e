// COLLADA materials whose maps are pictures: loading a picture makes its OpenGL texture, so these
// run with the 3D window's kind of context current.
#include "support/GlTestContext.h"

#include "../ColladaLoading.h"
#include "../ColladaTestDocuments.h"

#include "engine/library/Library.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/scene/shape/MatMesh.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

using namespace Velira;
using namespace ColladaLoaderTestDetail;

namespace {

class ColladaTextures : public ColladaLoading
{
protected:
    void SetUp() override { ASSERT_EQ(gl.MakeCurrent(), ""); }

    // The first map of the type of the only part's material of the only shape.
    const Texture* Map(const Material& material, int type) const
    {
        for (const Texture* texture : material.GetTextures())
            if (texture->m_Type == type)
                return texture;
        return nullptr;
    }

    VeliraTest::GlTestContext gl;
};

// The material an independent program wrote (tests/fixtures/blender/body-rigged.dae): its
// picture is the diffuse map through the sampler and surface of the effect, with the sampler's
// defaults, the texture-coordinate set's name kept, and an ambient map sharing its picture.
TEST_F(ColladaTextures, TheWrittenMaterialBringsItsPicture)
{
    ASSERT_TRUE(LoadPath(QStringLiteral("tests/fixtures/blender/body-rigged.dae")));
    const std::vector<MatShape*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_EQ(shapes[0]->matMeshes.size(), 1u);
    const Material* material = shapes[0]->matMeshes[0]->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name, QStringLiteral("BodySkin"));
    const Texture* diffuse = Map(*material, Texture::kDiffuseMap);
    const Texture* ambient = Map(*material, Texture::kAmbientMap);
    ASSERT_NE(diffuse, nullptr);
    ASSERT_NE(ambient, nullptr);
    EXPECT_EQ(QFileInfo(diffuse->GetImagePath()).fileName(), QStringLiteral("body-skin.png"));
    EXPECT_EQ(diffuse->GetImage(), ambient->GetImage());
    EXPECT_NE(diffuse->GetImage()->m_TextureId, 0u);
    EXPECT_EQ(diffuse->extraText, QStringLiteral("UVMap"));
    EXPECT_EQ(diffuse->m_WrapS, 0x2901);
    EXPECT_EQ(diffuse->m_MinFilter, 0x2703);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(material->m_DiffuseFront[i], 1.f) << i;
    for (const Texture* texture : {diffuse, ambient}) {
        EXPECT_EQ(texture->referCount, 1u);
        EXPECT_NE(std::find(Library::Textures().begin(), Library::Textures().end(), texture),
                  Library::Textures().end());
    }
}

// The sampler's settings and the map's intensity: each channel's texture has its slot, the
// colour becomes the intensity, a given ambient map takes the place of the copied one, the
// emission map gets none, and a see-through map sets the blending its mode asks for.
TEST_F(ColladaTextures, SamplersAndChannelsSetTheMaps)
{
    folder.Write(QStringLiteral("skin.png"), [] {
        QFile picture(QStringLiteral("tests/fixtures/blender/body-skin.png"));
        EXPECT_TRUE(picture.open(QIODevice::ReadOnly));
        return picture.readAll();
    }());
    const QByteArray params =
        "<newparam sid=\"surf\"><surface type=\"2D\"><init_from>img</init_from></surface></newparam>"
        "<newparam sid=\"samp\"><sampler2D><source>surf</source><wrap_s>MIRROR</wrap_s><wrap_t>CLAMP</wrap_t>"
        "<minfilter>NONE</minfilter><magfilter>NEAREST</magfilter><border_color>0.1 0.2 0.3 0.4</border_color>"
        "</sampler2D></newparam>";
    const QByteArray amount = "<extra><technique profile=\"MAX3D\"><amount>0.5</amount></technique></extra>";
    const struct
    {
        const char* what;
        QByteArray channels;
        bool ambientOfItsOwn;
        qint32 opacityMode; // -1: no opacity map
    } cases[] = {
        {"a diffuse map at half intensity",
         "<diffuse><texture texture=\"samp\" texcoord=\"UV\">" + amount + "</texture></diffuse>", false, -1},
        {"ambient and diffuse maps",
         "<ambient><texture texture=\"samp\" texcoord=\"UV\">" + amount +
             "</texture></ambient><diffuse><texture texture=\"samp\" texcoord=\"UV\">" + amount +
             "</texture></diffuse>",
         true, -1},
        {"an alpha map",
         "<diffuse><texture texture=\"samp\" texcoord=\"UV\">" + amount +
             "</texture></diffuse><transparent opaque=\"A_ONE\"><texture texture=\"samp\" "
             "texcoord=\"UV\"/></transparent>",
         false, 0},
        {"a colour map",
         "<diffuse><texture texture=\"samp\" texcoord=\"UV\">" + amount +
             "</texture></diffuse><transparent opaque=\"RGB_ZERO\"><texture texture=\"samp\" "
             "texcoord=\"UV\"/></transparent>",
         false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray document =
            "<library_images><image id=\"img\"><init_from>skin.png</init_from></image></library_images>"
            "<library_effects><effect id=\"fx\"><profile_COMMON>" +
            params + "<technique sid=\"t\"><phong><emission><texture texture=\"samp\" texcoord=\"UV\"/></emission>" +
            c.channels +
            "</phong></technique></profile_COMMON></effect></library_effects><library_materials><material "
            "id=\"mat\"><instance_effect url=\"#fx\"/></material></library_materials>" +
            ColladaTest::Geometries(ColladaTest::SquareGeometry(
                "<triangles material=\"sym\" count=\"1\"><input semantic=\"VERTEX\" source=\"#geo-vertices\" "
                "offset=\"0\"/><p>0 1 2</p></triangles>"));
        ASSERT_TRUE(Load(ColladaTest::Document(document, "<node name=\"n\"><instance_geometry url=\"#geo\">"
                                                         "<bind_material><technique_common><instance_material "
                                                         "symbol=\"sym\" target=\"#mat\"/></technique_common>"
                                                         "</bind_material></instance_geometry></node>")));
        const Material* material = Shapes().at(0)->matMeshes[0]->GetMaterial();
        ASSERT_NE(material, nullptr);
        const Texture* diffuse = Map(*material, Texture::kDiffuseMap);
        const Texture* ambient = Map(*material, Texture::kAmbientMap);
        ASSERT_NE(diffuse, nullptr);
        ASSERT_NE(ambient, nullptr);
        EXPECT_EQ(Map(*material, 8), nullptr);
        EXPECT_EQ(diffuse->m_WrapS, 0x8370);
        EXPECT_EQ(diffuse->m_WrapT, 0x2900);
        EXPECT_EQ(diffuse->m_MinFilter, 0x2702);
        EXPECT_EQ(diffuse->m_MagFilter, 0x2600);
        const std::array<float, 4> border{0.1f, 0.2f, 0.3f, 0.4f};
        EXPECT_EQ(diffuse->m_BorderColor, border);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(material->m_DiffuseFront[i], 0.5f) << i;
        // The copied ambient map is the diffuse one over again; the file's own one has its intensity.
        EXPECT_EQ(ambient->m_WrapS, 0x8370);
        EXPECT_FLOAT_EQ(material->m_AmbientFront[0], c.ambientOfItsOwn ? 0.5f : Material().m_AmbientFront[0]);
        const Texture* opacity = Map(*material, Texture::kOpacityMap);
        EXPECT_EQ(opacity != nullptr, c.opacityMode >= 0);
        if (c.opacityMode >= 0) {
            EXPECT_EQ(material->m_OpacityMode, c.opacityMode);
            EXPECT_EQ(material->m_OpacityExplicit, c.opacityMode == 0);
        }
    }
}

// The same material written on Windows (tests/fixtures/blender/lampshade-windows-*.dae): its
// picture named by an absolute path with backslashes or with forward slashes, or by a relative one
// with a backslash, is found beside the file, as the one written here (lampshade.dae) is.
TEST_F(ColladaTextures, APictureNamedTheWindowsWayIsFoundBesideTheFile)
{
    const QString beside = QFileInfo(QStringLiteral("tests/fixtures/blender/lampshade.png")).absoluteFilePath();
    const auto expectThePicture = [&](const char* file) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(LoadPath(QStringLiteral("tests/fixtures/blender/") + QLatin1String(file)));
        const std::vector<MatShape*> shapes = Shapes();
        ASSERT_EQ(shapes.size(), 1u);
        ASSERT_EQ(shapes[0]->matMeshes.size(), 1u);
        const Material* material = shapes[0]->matMeshes[0]->GetMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->name, QStringLiteral("Lampshade"));
        const Texture* diffuse = Map(*material, Texture::kDiffuseMap);
        ASSERT_NE(diffuse, nullptr) << "the material has its picture; " << log.texts.join(QString()).toStdString();
        ASSERT_NE(diffuse->GetImage(), nullptr);
        EXPECT_EQ(QFileInfo(diffuse->GetImagePath()).absoluteFilePath(), beside);
        EXPECT_NE(diffuse->GetImage()->m_TextureId, 0u);
    };
    for (const char* file : {"lampshade.dae", "lampshade-windows-backslashes.dae", "lampshade-windows-slashes.dae",
                             "lampshade-windows-relative.dae"})
        expectThePicture(file);
}

} // namespace
