/*
 * Checks materials and their textures against a live OpenGL context. The fixture paints two small
 * pictures into a temporary folder, loads them as textures through a test library, and keeps the
 * materials it hands out alive until the end of the test. Each test fills materials with such
 * textures and then compares slots, copies, binary and MTL records, generated stitch pictures, GL
 * state or thumbnails. The image library is shared by the whole process, so the fixture takes care
 * to release users of pictures in a fixed order.
 */
#include "support/GlTestContext.h"

#include "../MaterialTestSupport.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/material/Image.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"

#include <gtest/gtest.h>

#include <limits>

#include <GL/glew.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <set>

using namespace Velira;
using namespace VeliraTest;

namespace MaterialGlTestDetail {

// Writes a PNG of 8 x 4 pixels in one colour and hands its path back, so that a call can stand
// directly inside Load.
QString SavePicture(const QString& path, QRgb colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(8, 4, format);
    picture.fill(colour);
    picture.save(path, "PNG");
    return path;
}

class MaterialGl : public testing::Test
{
protected:
    void SetUp() override
    {
        // MakeCurrent reports trouble as text, and an empty string means success. A fatal failure
        // here keeps the test body from running, so no test makes GL calls without a context.
        ASSERT_EQ(gl.MakeCurrent(), "");
        ASSERT_TRUE(folder.isValid());
        base = SavePicture(folder.filePath(QStringLiteral("Cloth.png")), qRgb(200, 100, 50));
        other = SavePicture(folder.filePath(QStringLiteral("Other.png")), qRgb(20, 40, 60));
    }
    void TearDown() override
    {
        // Order matters: the materials hold textures obtained from the library, so they go before
        // it. The sweep of the shared image library comes last, when the references of both are
        // gone, so that pictures of one test do not reach the next.
        materials.clear();
        library.reset();
        DeleteUnreferencedElements(ImageLibrary::Instance());
    }

    // A texture of the library for the file, of a map type.
    Texture* Load(const QString& path, int textureType)
    {
        Texture* texture = library->LoadTexture(path, QString());
        // A fatal assertion cannot be used in a function that returns a value, hence the separate
        // null check before the type is written.
        EXPECT_NE(texture, nullptr);
        if (texture != nullptr)
            texture->m_Type = textureType;
        return texture;
    }

    Material& NewMaterial()
    {
        // Each material lives in its own allocation, so the returned reference stays valid when
        // later calls make the vector grow.
        materials.push_back(std::make_unique<Material>());
        return *materials.back();
    }

    // Members are destroyed in reverse order. Declaring the context first makes it outlive the
    // library and the materials, whose textures may still need it.
    GlTestContext gl;
    QTemporaryDir folder;
    QString base;
    QString other;
    std::unique_ptr<TestMaterialLibrary> library = std::make_unique<TestMaterialLibrary>();
    std::vector<std::unique_ptr<Material>> materials;
};

// Lists the texture types in the order GetTextures gives them, so comparisons with it check the
// order as well as the contents.
std::vector<int> TypesOf(const Material& material)
{
    std::vector<int> types;
    for (const Texture* texture : material.GetTextures())
        types.push_back(texture->m_Type);
    return types;
}

} // namespace MaterialGlTestDetail

using namespace MaterialGlTestDetail;

TEST_F(MaterialGl, SlotsAndTheNormalMapsOfTheBaseTexture)
{
    Material& m = NewMaterial();
    // SetMapSlot is told the slot, so the type given to Load does not matter here. SetTexture,
    // used further down, has no slot argument and goes by the type that Load stored.
    m.SetMapSlot(Texture::kBaseTexture, Load(base, 0));
    // The base texture takes the size of its picture (8 x 4 pixels at 3779.3308 dots per metre).
    EXPECT_NEAR(m.FindTexture(Texture::kBaseTexture)->m_Width, 8 / 3.7793308f, 1e-3f);
    // A derived normal map follows the intensity; 0 removes it.
    m.SetBumpIntensityValue(5);
    ASSERT_NE(m.FindTexture(Texture::kNormalMap), nullptr);
    EXPECT_TRUE(m.FindTexture(Texture::kNormalMap)->GetImage()->m_IsNormalMap);
    EXPECT_EQ(m.m_NormalMapMode, Material::kDerivedNormalMap);
    m.SetBumpIntensityValue(0);
    EXPECT_TRUE(m.HasNoNormalMap());

    // A chosen normal map switches to the image mode and is remembered when going back.
    m.SetMapSlot(Texture::kNormalMap, Load(other, 0));
    EXPECT_EQ(m.m_NormalMapMode, Material::kImageNormalMap);
    // The bump intensity is still 0 from above, so going back to the derived mode yields no normal
    // map, while the path of the chosen picture is kept for UseNormalMapImage.
    m.UseDerivedNormalMap();
    EXPECT_EQ(m.m_SavedNormalMapPath, QFileInfo(other).absoluteFilePath());
    EXPECT_TRUE(m.HasNoNormalMap());
    m.UseNormalMapImage();
    ASSERT_NE(m.FindTexture(Texture::kNormalMap), nullptr);
    EXPECT_EQ(m.FindTexture(Texture::kNormalMap)->GetImagePath(), QFileInfo(other).absoluteFilePath());

    struct Case
    {
        int slot;
        std::vector<int> left;
    };
    // Clearing the normal map slot takes away that texture alone. Clearing the diffuse, specular
    // or base slot is expected to leave the material without textures.
    const Case cases[] = {
        {Texture::kNormalMap, {0, 1, 3}},
        {Texture::kDiffuseMap, {}},
        {Texture::kSpecularMap, {}},
        {Texture::kBaseTexture, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Material& filled = NewMaterial();
        filled.SetTexture(Load(base, Texture::kBaseTexture));
        filled.SetTexture(Load(other, Texture::kDiffuseMap));
        filled.SetTexture(Load(other, Texture::kSpecularMap));
        filled.SetTexture(Load(other, Texture::kNormalMap));
        filled.SetMapSlot(c.slot, nullptr);
        EXPECT_EQ(TypesOf(filled), c.left);
    }
}

TEST_F(MaterialGl, CopiesAndComparisonsOfTextures)
{
    // Copies unpacked into different scratch folders are the same picture.
    const QString temporary = GetTemporaryFolderPath();
    ASSERT_FALSE(temporary.isEmpty());
    QString first;
    QString second;
    ASSERT_TRUE(GetNewTemporaryFolder(first));
    ASSERT_TRUE(GetNewTemporaryFolder(second));
    Material& a = NewMaterial();
    Material& b = NewMaterial();
    // Both pictures have the same file name and pixels and differ just in their scratch folder,
    // which the comparison has to ignore.
    a.SetTexture(Load(SavePicture(first + QStringLiteral("Print.png"), qRgb(1, 2, 3)), Texture::kDiffuseMap));
    b.SetTexture(Load(SavePicture(second + QStringLiteral("Print.png"), qRgb(1, 2, 3)), Texture::kDiffuseMap));
    EXPECT_TRUE(a.IsEqual(b));
    // Outside the temporary folder the whole path counts.
    Material& c = NewMaterial();
    QTemporaryDir elsewhere;
    c.SetTexture(
        Load(SavePicture(elsewhere.filePath(QStringLiteral("Print.png")), qRgb(1, 2, 3)), Texture::kDiffuseMap));
    EXPECT_FALSE(a.IsEqual(c));

    // A duplicate has textures of its own on the same pictures.
    Material& duplicate = NewMaterial();
    duplicate.DuplicateFrom(a);
    ASSERT_EQ(duplicate.GetTextures().size(), 1u);
    EXPECT_NE(duplicate.GetTextures().front(), a.GetTextures().front());
    EXPECT_EQ(duplicate.GetTextures().front()->GetImage(), a.GetTextures().front()->GetImage());
    EXPECT_TRUE(duplicate.IsEqual(a));

    // The set gathers pictures, not textures, so textures that share a picture would count once.
    std::set<Image*> images;
    duplicate.CollectTextures(images);
    EXPECT_EQ(images.size(), 1u);
}

TEST_F(MaterialGl, RecordsOfNormalMapsByReader)
{
    Material written;
    written.SetTexture(Load(base, Texture::kBaseTexture));
    written.SetTexture(Load(other, Texture::kNormalMap));
    // A record stored with normal-map mode 0 beside its base texture.
    written.m_NormalMapMode = 0;
    const QByteArray record = BytesWritten([&written](FILE* f) { written.WriteBinary(f); });
    // The bytes are already captured, so the textures can go before the readers build their own.
    written.RemoveAllTextures();

    Material garment;
    auto f = StreamWith(record);
    ASSERT_TRUE(garment.ReadBinary(f.get(), QString(), 261));
    EXPECT_EQ(TypesOf(garment), std::vector<int>{Texture::kBaseTexture});
    Material preset;
    // The same bytes go through the other reader from a fresh stream. ReadBinary drops the normal
    // map of such a record, whereas ReadLatestBinary keeps both textures and turns the stored mode
    // 0 into the derived mode.
    auto g = StreamWith(record);
    ASSERT_TRUE(preset.ReadLatestBinary(g.get(), QString(), 7));
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(TypesOf(preset), (std::vector<int>{Texture::kBaseTexture, Texture::kNormalMap}));
    EXPECT_EQ(preset.m_NormalMapMode, Material::kDerivedNormalMap);
}

TEST_F(MaterialGl, MtlEntryWithExtraSpecularMaps)
{
    Material& m = NewMaterial();
    m.name = QStringLiteral("Shiny");
    m.SetTexture(Load(base, Texture::kBaseTexture));
    m.SetTexture(Load(other, Texture::kSpecularMap));
    MtlExportOptions options;
    // With this option the entry holds bare file names, yet the set of files still receives
    // absolute paths, as the last expectation shows.
    options.fileNamesOnly = true;
    options.extraSpecularMaps = true;
    std::set<QString> files;
    const QString text = QString::fromLocal8Bit(BytesWritten([&](FILE* f) { m.WriteMtl(f, files, options); }));
    EXPECT_TRUE(text.contains(QStringLiteral("map_Kd Cloth.png\n")));
    // With extra specular maps the base picture gets a map_Ks line beside the real specular map.
    // Counting, rather than searching, also catches a line written twice.
    EXPECT_EQ(text.count(QStringLiteral("map_Ks Other.png\n")), 1);
    EXPECT_EQ(text.count(QStringLiteral("map_Ks Cloth.png\n")), 1);
    EXPECT_TRUE(files.count(QFileInfo(base).absoluteFilePath()));
}

TEST_F(MaterialGl, StitchImagesBecomeTheBaseTexture)
{
    const QString source = SavePicture(folder.filePath(QStringLiteral("Stitch.png")), qRgb(9, 9, 9));
    Material& m = NewMaterial();
    m.ApplyStitchImage(source, 1.f, 2.f, 0.5f);
    // Without a base texture there is nothing to replace, and the call leaves the material empty.
    EXPECT_TRUE(m.GetTextures().empty());
    m.SetTexture(Load(base, Texture::kBaseTexture));
    m.ApplyStitchImage(source, 1.f, 2.f, 0.5f);
    // The name carries the three numbers times 1000: 2 becomes L2000, 1 becomes S1000 and 0.5
    // becomes T500. The second argument comes first in the name.
    const QString generated = folder.path() + QStringLiteral("/Generated/Stitch_L2000_S1000_T500.png");
    EXPECT_EQ(m.FindTexture(Texture::kBaseTexture)->GetImagePath(), QFileInfo(generated).absoluteFilePath());
    // A second material finds the file and shares its picture.
    Material& again = NewMaterial();
    again.SetTexture(Load(base, Texture::kBaseTexture));
    again.ApplyStitchImage(source, 1.f, 2.f, 0.5f);
    EXPECT_EQ(again.FindTexture(Texture::kBaseTexture)->GetImage(), m.FindTexture(Texture::kBaseTexture)->GetImage());
}

TEST_F(MaterialGl, RenderStateAndThumbnail)
{
    Material& m = NewMaterial();
    m.SetBaseColor(1.f, 0.5f, 0.f);
    m.SetTexture(Load(base, Texture::kBaseTexture));
    // Starts as true so that the false expected below must have been written by ApplyRenderMode.
    bool hasNormalMap = true;
    m.ApplyRenderMode(0, 1.f, false, true, nullptr, 0, hasNormalMap);
    EXPECT_FALSE(hasNormalMap);
    float diffuse[4] = {};
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    EXPECT_NEAR(diffuse[0], m.m_DiffuseFront[0], 1e-5f);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    // Mode 3 ignores the material's colour and picture: green is 0.73 instead of a value derived
    // from 0.5, and texturing is switched off again after mode 0 enabled it.
    m.ApplyRenderMode(3, 1.f, false, true, nullptr, 0, hasNormalMap);
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    EXPECT_NEAR(diffuse[1], 0.73f, 1e-5f);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    // GL keeps an error flag until it is read, so one check after both modes can catch an error of
    // either.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // The swatch is the colour times the picture: (255, 127, 0) x (200, 100, 50) / 255.
    const QImage swatch = m.MakeThumbnailImage(false);
    EXPECT_EQ(swatch.size(), QSize(30, 15));
    // Green shows that fractions are cut off: 0.5 x 255 gives 127, and 127 x 100 / 255 = 49.8
    // gives 49.
    EXPECT_EQ(swatch.pixel(3, 3), qRgba(200, 49, 0, 255));
    m.UpdateThumbnail(false);
    ASSERT_NE(m.GetThumbnail(), nullptr);

    // Colours a damaged record can carry end at the ends of the channel range.
    Material& plain = NewMaterial();
    // Converting such floats straight to integers is undefined, so they must be limited first.
    // 1e30 ends at 255 and -5 at 0. NaN fails every ordered comparison and is expected to end at 0
    // too.
    plain.m_BaseColor = {1e30f, std::numeric_limits<float>::quiet_NaN(), -5.f};
    EXPECT_EQ(plain.MakeThumbnailImage(false).pixel(0, 0), qRgba(255, 0, 0, 255));
}
