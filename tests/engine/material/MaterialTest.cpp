/*
 * Checks a material's defaults and setters, its transparency rules, copying and comparing, its
 * binary and text records across format versions, and its MTL export. Records go through memory: a
 * material is written to bytes, the bytes are cut or altered where a case needs it, and a fresh
 * material reads them back under a chosen version number. The version passed to the reader, not
 * anything in the bytes, decides which fields are expected. Each test declares the library before
 * its materials, so reverse destruction order keeps it alive until they are gone.
 */
#include "MaterialTestSupport.h"

#include "engine/core/ElementType.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <cstring>
#include <functional>
#include <set>
#include <string>

using namespace Velira;
using namespace VeliraTest;

namespace MaterialTestDetail {

// Gives the bytes WriteBinary produces. Comparing two such arrays is stricter than IsEqual,
// because the record also carries values that IsEqual leaves out, such as the shadow settings.
QByteArray RecordOf(const Material& material)
{
    return BytesWritten([&material](FILE* f) { material.WriteBinary(f); });
}

// A material whose every stored value differs from the defaults.
void MakeDistinct(Material& m)
{
    // Front and back get different numbers throughout, so a reader that mixes up the two sides
    // changes the bytes of the round trip. The comparison test also depends on these values: each
    // of its changes must move a field away from what is set here.
    m.m_AmbientFront = {0.1f, 0.2f, 0.3f, 0.4f};
    m.m_AmbientBack = {0.11f, 0.21f, 0.31f, 0.41f};
    m.m_DiffuseFront = {0.5f, 0.6f, 0.7f, 0.45f};
    m.m_DiffuseBack = {0.51f, 0.61f, 0.71f, 0.8f};
    m.m_SpecularFront = {0.2f, 0.2f, 0.25f, 1.f};
    m.m_SpecularBack = {0.3f, 0.3f, 0.35f, 1.f};
    m.m_EmissionFront = {0.01f, 0.02f, 0.03f, 1.f};
    m.m_EmissionBack = {0.04f, 0.05f, 0.06f, 1.f};
    m.m_ShininessFront = 40.f;
    m.m_ShininessBack = 41.f;
    m.m_BlendSrc = 1;
    m.m_BlendDst = 0;
    m.m_TransparentColor = {0.2f, 0.f, 0.f, 1.f};
    m.m_OpacityMode = 1;
    m.m_BaseColor = {0.9f, 0.1f, 0.2f};
    m.m_AmbientFactor = 0.5f;
    m.m_DiffuseFactor = 0.75f;
    m.m_Desaturation = true;
    m.m_BumpIntensity = 7;
    m.m_ShadowIntensity = 12;
    m.m_ShadowBrightness = -8;
    m.m_NormalMapMode = Material::kImageNormalMap;
}

} // namespace MaterialTestDetail

using namespace MaterialTestDetail;

TEST(Material, NewMaterialsAndThePageValues)
{
    TestMaterialLibrary library;
    Material m;
    EXPECT_EQ(m.type, ElementType::Material);
    EXPECT_EQ(m.name, QStringLiteral("Material%1").arg(m.id));
    for (int c = 0; c < 3; ++c) {
        // EXPECT_FLOAT_EQ accepts a difference of up to four units in the last place, while the
        // checks that use EXPECT_EQ need the exact float.
        EXPECT_FLOAT_EQ(m.m_AmbientFront[std::size_t(c)], 0.6942561f);
        EXPECT_FLOAT_EQ(m.m_DiffuseFront[std::size_t(c)], 0.7488966f);
    }
    EXPECT_EQ(m.m_AmbientFront[3], 1.f);
    EXPECT_EQ(m.m_DiffuseBack, m.m_DiffuseFront);
    EXPECT_EQ(m.m_ShininessFront, 5.f);
    EXPECT_EQ(m.m_BlendSrc, 770);
    EXPECT_EQ(m.m_BlendDst, 771);
    EXPECT_EQ(m.m_OpacityMode, 0);
    EXPECT_EQ(m.m_NormalMapMode, Material::kDerivedNormalMap);
    // The selection colours of the appearance preferences, 255 255 0 50 and white.
    EXPECT_EQ(m.m_SelectedAmbient, (Material::Rgba{1.f, 1.f, 0.f, 50.f / 255.f}));
    EXPECT_EQ(m.m_SelectedDiffuse, (Material::Rgba{1.f, 1.f, 1.f, 1.f}));

    struct Shininess
    {
        float set;
        float stored;
    };
    // Shininess is clamped to the range 1 to 128 and written to both sides: 0 and -3 become 1, 500
    // becomes 128, and 37.5 passes unchanged. The 37.5 row must stay last, since the check after
    // the loop reads the value it leaves behind.
    for (const Shininess c : {Shininess{0.f, 1.f}, {-3.f, 1.f}, {500.f, 128.f}, {37.5f, 37.5f}}) {
        SCOPED_TRACE(c.set);
        m.SetShininess(c.set);
        EXPECT_EQ(m.m_ShininessFront, c.stored);
        EXPECT_EQ(m.m_ShininessBack, c.stored);
    }
    // The integer getter drops the fraction: the stored 37.5 reads as 37, where rounding to
    // nearest would give 38.
    EXPECT_EQ(m.GetShininess(), 37);

    m.SetOpacityPercent(37);
    EXPECT_EQ(m.GetOpacity(), 0.37f);
    EXPECT_EQ(m.GetOpacityPercent(), 37);
    EXPECT_TRUE(m.m_OpacityExplicit);

    // Factors beyond 1 are kept at 1 when the base colour changes; the back colours stay.
    m.m_AmbientFactor = 1.3f;
    // Taken before the call, so that the check below can tell an untouched back colour from one
    // recomputed with the front.
    const Material::Rgba back = m.m_AmbientBack;
    m.SetBaseColor(0.5f, 0.25f, 1.f);
    EXPECT_EQ(m.m_AmbientFactor, 1.f);
    // With the factor held at 1 the ambient front is the base colour itself; a factor of 1.3 kept
    // as it was would have given 0.65 for red.
    EXPECT_EQ(m.m_AmbientFront, (Material::Rgba{0.5f, 0.25f, 1.f, 1.f}));
    EXPECT_EQ(m.m_AmbientBack, back);
    // The opacity lives in the alpha of the diffuse front colour, so a new base colour must
    // replace only the red, green and blue there. The 0.37 is what SetOpacityPercent(37) stored
    // above.
    EXPECT_EQ(m.m_DiffuseFront[3], 0.37f);
}

TEST(Material, OpacityModesDecideTransparency)
{
    TestMaterialLibrary library;
    struct Case
    {
        int mode;
        float opacity;
        Material::Rgba transparentColour;
        bool transparent;
        bool invisible;
    };
    const Material::Rgba black{0.f, 0.f, 0.f, 1.f};
    const Material::Rgba white{1.f, 1.f, 1.f, 1.f};
    const Material::Rgba grey{0.5f, 0.5f, 0.5f, 1.f};
    // Modes 0 and 2 go by the opacity in opposite directions: in mode 0 a value of 1 is opaque and
    // 0 invisible, in mode 2 it is the reverse. Modes 1 and 3 go by the transparent colour
    // instead, with black opaque in mode 1 and white opaque in mode 3. Their rows with opacity 0
    // expect an opaque result, which shows that the opacity has no say there.
    const Case cases[] = {
        {0, 1.f, black, false, false}, {0, 0.99f, black, true, false}, {0, 0.f, black, true, true},
        {1, 0.f, black, false, false}, {1, 1.f, grey, true, false},    {2, 0.f, black, false, false},
        {2, 0.5f, black, true, false}, {2, 1.f, black, true, true},    {3, 0.f, white, false, false},
        {3, 0.f, grey, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " opacity " << c.opacity);
        // A new material for each row keeps one row's settings out of the next.
        Material m;
        m.m_OpacityMode = c.mode;
        m.m_DiffuseFront[3] = c.opacity;
        m.m_TransparentColor = c.transparentColour;
        EXPECT_EQ(m.IsTransparent(), c.transparent);
        EXPECT_EQ(m.IsFullyTransparent(), c.invisible);
    }
}

TEST(Material, CopiesShareTexturesAndCompareByTheirValues)
{
    TestMaterialLibrary library;
    Material source;
    MakeDistinct(source);
    auto* texture = new Texture();
    texture->m_Type = Texture::kSpecularMap;
    library.AddTexture(texture);
    source.SetTexture(texture);
    EXPECT_EQ(texture->referCount, 1u);

    Material copy(source);
    // The copy gets a name of its own, yet IsEqual holds below, so the name is not part of the
    // comparison.
    EXPECT_NE(copy.name, source.name);
    // The copy refers to the same texture object and adds a reference to it, rather than cloning
    // the texture.
    EXPECT_EQ(texture->referCount, 2u);
    EXPECT_TRUE(copy.IsEqual(source));
    // Desaturation and shadow values are copied but not compared.
    copy.m_ShadowIntensity = 0;
    EXPECT_TRUE(copy.IsEqual(source));

    // Each entry changes one thing on a copy of the source. The new value has to differ from the
    // one MakeDistinct set, otherwise the entry does nothing and its check fails; blendDst, for
    // instance, goes from 0 to the default 771.
    const std::vector<std::function<void(Material&)>> changes = {
        [](Material& m) { m.m_BaseColor[2] = 0.f; },    [](Material& m) { m.m_AmbientFront[3] = 1.f; },
        [](Material& m) { m.m_DiffuseFactor = 0.f; },   [](Material& m) { m.m_SpecularBack[0] = 1.f; },
        [](Material& m) { m.m_EmissionBack[2] = 1.f; }, [](Material& m) { m.m_ShininessBack = 2.f; },
        [](Material& m) { m.m_BlendDst = 771; },        [](Material& m) { m.m_TransparentColor[3] = 0.f; },
        [](Material& m) { m.m_OpacityMode = 0; },       [](Material& m) { m.m_BumpIntensity = 0; },
        [](Material& m) { m.m_NormalMapMode = 1; },     [](Material& m) { m.RemoveAllTextures(); },
    };
    // The functions have no names, so the traced index is what identifies the entry behind a
    // failure.
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        Material changed(source);
        changes[i](changed);
        EXPECT_FALSE(changed.IsEqual(source));
    }

    // Setting the same texture again changes nothing; a second texture of the type replaces it.
    copy.SetTexture(texture);
    EXPECT_EQ(copy.GetTextures().size(), 1u);
    auto* other = new Texture();
    other->m_Type = Texture::kSpecularMap;
    library.AddTexture(other);
    copy.SetTexture(other);
    ASSERT_EQ(copy.GetTextures().size(), 1u);
    EXPECT_EQ(copy.GetTextures().front(), other);
    // Only the source still holds the first texture. The copies made in the loop gave their
    // references back when they went out of scope, and replacing the texture in the copy released
    // one more.
    EXPECT_EQ(texture->referCount, 1u);
}

TEST(MaterialRecord, RoundTripAndTheFieldsOfEachVersion)
{
    TestMaterialLibrary library;
    Material written;
    MakeDistinct(written);
    const QByteArray record = RecordOf(written);
    // Without textures the record has a fixed size: 188 bytes, the 4-byte texture count, then 20
    // bytes of effects. The 20 bytes left over below and the offset used by the damaged-record
    // test both follow from this layout, so a new field means changing them too.
    ASSERT_EQ(record.size(), 212);

    {
        Material read;
        auto f = StreamWith(record);
        ASSERT_TRUE(read.ReadBinary(f.get(), QString(), 261));
        EXPECT_EQ(BytesLeft(f.get()), 0);
        EXPECT_EQ(RecordOf(read), record);
        EXPECT_TRUE(read.m_Desaturation);
        EXPECT_EQ(read.m_ShadowBrightness, -8);
        EXPECT_EQ(read.m_NormalMapMode, Material::kImageNormalMap);
    }
    // From 74 to 202 the effects are not part of the record; they stay in the stream.
    {
        Material read;
        auto f = StreamWith(record);
        ASSERT_TRUE(read.ReadBinary(f.get(), QString(), 100));
        EXPECT_EQ(BytesLeft(f.get()), 20);
        EXPECT_EQ(read.m_BaseColor, written.m_BaseColor);
        // The record does hold a true here, so the false is the default of a field that was not
        // read.
        EXPECT_FALSE(read.m_Desaturation);
    }
    // Before 74 the base colour and factors are not stored: a record of 60 leaves the defaults.
    {
        Material defaults;
        RecordBytes old;
        // These 32 floats are the eight RGBA colours: ambient, diffuse, specular and emission,
        // front and back of each.
        for (int i = 0; i < 32; ++i)
            old << 0.25f;
        // The rest in reading order: two shininess values, the two blend factors, the transparent
        // colour, the opacity mode and the texture count. That makes 42 values of 4 bytes, 168
        // bytes in all, and the check for no bytes left confirms that the reader takes exactly
        // those.
        old << 5.f << 5.f << qint32(770) << qint32(771) << 0.f << 0.f << 0.f << 1.f << qint32(0) << qint32(0);
        Material read;
        auto f = StreamWith(QByteArray(reinterpret_cast<const char*>(old.data.data()), int(old.data.size())));
        ASSERT_TRUE(read.ReadBinary(f.get(), QString(), 60));
        EXPECT_EQ(BytesLeft(f.get()), 0);
        EXPECT_EQ(read.m_AmbientFront[0], 0.25f);
        EXPECT_EQ(read.m_BaseColor, defaults.m_BaseColor);
        EXPECT_EQ(read.m_AmbientFactor, defaults.m_AmbientFactor);
        EXPECT_EQ(read.m_DiffuseFactor, defaults.m_DiffuseFactor);
    }
    // The newest record of fabric files has every field whatever its version.
    {
        Material read;
        auto f = StreamWith(record);
        ASSERT_TRUE(read.ReadLatestBinary(f.get(), QString(), 3));
        // Version 3 is below every version tried above, so equal bytes show that the number does
        // not select fields on this path.
        EXPECT_EQ(RecordOf(read), record);
    }
}

TEST(MaterialRecord, DamagedRecordsAreRefused)
{
    TestMaterialLibrary library;
    Material written;
    const QByteArray record = RecordOf(written);
    // Lengths run 0, 7, 14 up to 210, so the longest cut lacks just two bytes. The full 212 is not
    // a multiple of 7 and never comes up, which matters because it would be accepted.
    for (int size = 0; size < record.size(); size += 7) {
        SCOPED_TRACE(size);
        Material read;
        auto f = StreamWith(record.left(size));
        EXPECT_FALSE(read.ReadBinary(f.get(), QString(), 261));
    }
    // A texture count that the rest of the record cannot hold, and a negative one.
    for (const qint32 count : {qint32(0x7fffffff), qint32(2), qint32(-1)}) {
        SCOPED_TRACE(count);
        QByteArray damaged = record;
        // The non-const data() detaches the array from the one it was copied from, so the original
        // record stays whole for the next count. The count sits at byte 188.
        std::memcpy(damaged.data() + 188, &count, sizeof count);
        Material read;
        auto f = StreamWith(damaged);
        EXPECT_FALSE(read.ReadBinary(f.get(), QString(), 261));
        EXPECT_TRUE(read.GetTextures().empty());
    }
}

TEST(MaterialRecord, TextRecordsOfTheFirstVersions)
{
    TestMaterialLibrary library;
    // Ambient 0.4, diffuse 0.65, the transparency colour's alpha 0.5, blending 1/0.
    const std::string line = "Material: 0.4 0.4 0.4 1 0.4 0.4 0.4 1 0.65 0.65 0.65 1 0.65 0.65 0.65 1 "
                             "0 0 0 1 0 0 0 1 0 0 0 1 0 0 0 1 9 9 1 0 0 0 0 0.5 0\nTextureCount: 0\n";
    struct Case
    {
        unsigned version;
        float opacity;
        float transparentAlpha;
        qint32 blendSrc;
        float diffuse;
    };
    // At version 40 the transparent colour's alpha of 0.5 becomes the opacity, while that alpha
    // reads as 1 and the source blend factor as 770. Versions 44 and 46 keep the stored 0.5 and 1
    // and leave the opacity at 1. The stored diffuse of 0.65 comes out as 0.85 for 40 and 44 and
    // unchanged for 46, so the two rules end at different versions.
    const Case cases[] = {
        {40, 0.5f, 1.f, 770, 0.85f},
        {44, 1.f, 0.5f, 1, 0.85f},
        {46, 1.f, 0.5f, 1, 0.65f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Material read;
        auto f = StreamWith(QByteArray::fromStdString(line));
        ASSERT_TRUE(read.ReadBinary(f.get(), QString(), c.version));
        EXPECT_EQ(read.GetOpacity(), c.opacity);
        EXPECT_EQ(read.m_TransparentColor[3], c.transparentAlpha);
        EXPECT_EQ(read.m_BlendSrc, c.blendSrc);
        EXPECT_EQ(read.m_DiffuseFront[1], c.diffuse);
        EXPECT_EQ(read.m_ShininessBack, 9.f);
    }
    // Two numbers stand where a full line has 41, and the reader must fail rather than fill in the
    // rest.
    Material cut;
    auto f = StreamWith(QByteArray("Material: 0.4 0.4\n"));
    EXPECT_FALSE(cut.ReadBinary(f.get(), QString(), 40));
}

TEST(MaterialMtl, EntryLinesFollowTheOptions)
{
    TestMaterialLibrary library;
    Material m;
    m.name = QStringLiteral("Denim_FRONT_3");
    m.m_AmbientFront = {0.25f, 0.5f, 0.75f, 1.f};
    m.m_DiffuseFront = {0.5f, 0.5f, 0.5f, 0.25f};
    struct Case
    {
        int opacityMode;
        bool omitAmbient;
        const char* expected;
    };
    // The d line carries the diffuse alpha, 0.25 here, and appears for mode 0 only; in mode 1 it
    // is left out although the alpha is the same. The second row also drops the Ka line through
    // omitAmbient. Both texts are compared whole, so the order of lines and the six decimals count
    // as well.
    const Case cases[] = {
        {0, false,
         "newmtl Denim_FRONT_3\nKa 0.250000 0.500000 0.750000\nKd 0.500000 0.500000 0.500000\n"
         "Ks 0.000000 0.000000 0.000000\nNs 5.000000\nillum 2\nd 0.250000\n"},
        {1, true,
         "newmtl Denim_FRONT_3\nKd 0.500000 0.500000 0.500000\nKs 0.000000 0.000000 0.000000\nNs 5.000000\n"
         "illum 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opacityMode);
        m.m_OpacityMode = c.opacityMode;
        MtlExportOptions options;
        options.omitAmbient = c.omitAmbient;
        // The set is passed to WriteMtl by name and must stay empty, as this material has no
        // textures.
        std::set<QString> files;
        const QByteArray text = BytesWritten([&](FILE* f) { m.WriteMtl(f, files, options); });
        EXPECT_EQ(text.toStdString(), c.expected);
        EXPECT_TRUE(files.empty());
    }
}
