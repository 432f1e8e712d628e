#include "InterchangeTestFiles.h"

#include "engine/interchange/MtlLoader.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace MtlLoaderTestDetail {

class MtlLoaderFiles : public ::testing::Test
{
protected:
    MtlLoader ReadText(const QByteArray& text)
    {
        MtlLoader loader;
        loader.Load(folder.Write(QStringLiteral("materials.mtl"), text));
        return loader;
    }

    InterchangeTest::Folder folder;
};

} // namespace MtlLoaderTestDetail

using namespace MtlLoaderTestDetail;

TEST_F(MtlLoaderFiles, ColoursOpacityAndShininessAreSetOnTheMaterial)
{
    const MtlLoader loader = ReadText("# two materials\n"
                                      "Kd 0.1 0.1 0.1\n" // before any material: read and dropped
                                      "newmtl skin\n"
                                      "Ka 0.2 0.3 0.4\n"
                                      "Kd 0.8 0.6 0.5\n"
                                      "Ks 0.9 0.9 0.9\n"
                                      "illum 2\nNi 1.45\nKe 1 1 1\n"
                                      "d 0.5\n"
                                      "newmtl  second skin \n"
                                      "Ns 96\n");
    ASSERT_TRUE(loader.loaded);
    ASSERT_EQ(loader.materials.size(), 2u);
    const MtlMaterial& skin = loader.materials[0];
    EXPECT_EQ(skin.name, QStringLiteral("skin"));
    EXPECT_EQ(skin.material.name, QStringLiteral("skin"));
    EXPECT_EQ(skin.folder + QStringLiteral("materials.mtl"), folder.Path(QStringLiteral("materials.mtl")));
    const Material& m = skin.material;
    EXPECT_EQ(m.m_AmbientFront, (Material::Rgba{0.2f, 0.3f, 0.4f, 1.0f}));
    EXPECT_EQ(m.m_AmbientBack, m.m_AmbientFront);
    EXPECT_EQ(m.m_DiffuseFront, (Material::Rgba{0.8f, 0.6f, 0.5f, 0.5f}));
    EXPECT_EQ(m.m_DiffuseBack, (Material::Rgba{0.8f, 0.6f, 0.5f, 1.0f}));
    EXPECT_EQ(m.m_SpecularFront, (Material::Rgba{0.9f, 0.9f, 0.9f, 1.0f}));
    EXPECT_EQ(m.m_SpecularBack, m.m_SpecularFront);
    EXPECT_TRUE(m.m_OpacityExplicit);
    EXPECT_FLOAT_EQ(m.m_ShininessFront, 5.0f); // not given: the default

    const Material& second = loader.materials[1].material;
    EXPECT_EQ(loader.materials[1].name, QStringLiteral("second skin"));
    EXPECT_FLOAT_EQ(second.m_ShininessFront, 96.0f);
    EXPECT_FLOAT_EQ(second.m_ShininessBack, 96.0f);
    EXPECT_FALSE(second.m_OpacityExplicit);
    EXPECT_FLOAT_EQ(second.GetOpacity(), 1.0f);
}

// "Tr" counts only while no opacity was given; "Tf 0 0 0" makes the material invisible whatever
// came before; shininess is kept within 0 to 128, 0 or less giving 1.
TEST_F(MtlLoaderFiles, TransparencyLinesFollowTheirOrder)
{
    const struct
    {
        const char* lines;
        float opacity;
        float shininess;
    } cases[] = {
        {"d 0.5\nTr 0.3\n", 0.5f, 5.0f},
        {"Tr 0.3\n", 0.3f, 5.0f},
        {"Tr 0.3\nd 0.5\n", 0.5f, 5.0f},
        {"d 0.5\nTf 0 0 0\n", 0.0f, 5.0f},
        {"d 0.5\nTf 1 1 1\n", 0.5f, 5.0f},
        {"Tf 0 0 0.01\n", 1.0f, 5.0f},
        {"Ns 0\n", 1.0f, 1.0f},
        {"Ns -4\n", 1.0f, 1.0f},
        {"Ns 500\n", 1.0f, 128.0f},
        {"Ns 128\n", 1.0f, 128.0f},
        {"Ns 127.5\n", 1.0f, 127.5f},
        {"Ns 0.5\n", 1.0f, 0.5f}, // exponents between 0 and 1 stay as given
        {"Ns 1\n", 1.0f, 1.0f},
        {"Ns 0.999\n", 1.0f, 0.999f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const MtlLoader loader = ReadText(QByteArray("newmtl glass\n") + c.lines);
        ASSERT_TRUE(loader.loaded);
        ASSERT_EQ(loader.materials.size(), 1u);
        EXPECT_FLOAT_EQ(loader.materials[0].material.GetOpacity(), c.opacity);
        EXPECT_FLOAT_EQ(loader.materials[0].material.m_ShininessFront, c.shininess);
    }
}

// The four map lines keep their whole text, spaces and options included; other maps are skipped.
TEST_F(MtlLoaderFiles, MapLinesKeepTheirText)
{
    const MtlLoader loader = ReadText("newmtl cloth\n"
                                      "map_Kd  woven cotton.png \r\n"
                                      "map_Ka -s 2 2 1 ambient.jpg\n"
                                      "map_Ks spec.tga\n"
                                      "map_d alpha.png\n"
                                      "map_bump normal.png\nbump normal.png\nmap_Ke glow.png\n");
    ASSERT_TRUE(loader.loaded);
    const MtlMaterial& cloth = loader.materials.at(0);
    EXPECT_EQ(cloth.diffuseMapPath, QStringLiteral("woven cotton.png"));
    EXPECT_EQ(cloth.ambientMapPath, QStringLiteral("-s 2 2 1 ambient.jpg"));
    EXPECT_EQ(cloth.specularMapPath, QStringLiteral("spec.tga"));
    EXPECT_EQ(cloth.opacityMapPath, QStringLiteral("alpha.png"));
    EXPECT_TRUE(cloth.material.GetTextures().empty()); // no image is opened here

    // A keyword cut short by its line's end leaves the next line to be read.
    const MtlLoader cut = ReadText("newmtl a\nK\nKd 0.5 0.25 0\nmap_\nmap_Kd b.png\n");
    ASSERT_TRUE(cut.loaded);
    EXPECT_FLOAT_EQ(cut.materials.at(0).material.m_DiffuseFront[1], 0.25f);
    EXPECT_EQ(cut.materials.at(0).diffuseMapPath, QStringLiteral("b.png"));
}

// A line whose numbers cannot be read ends the read as a failure; what was read stays. A word
// that starts with "d" is the opacity keyword.
TEST_F(MtlLoaderFiles, UnreadableNumbersEndTheRead)
{
    for (const char* text :
         {"newmtl a\nKd 1 0 0\nnewmtl b\nKa 0.5 0.5\nnewmtl c\n", "newmtl a\nnewmtl b\ndensity 3\n",
          "newmtl a\nnewmtl b\nNs\n", "newmtl a\nnewmtl b\nTr x\n", "newmtl a\nnewmtl b\nTf 0 0\n"}) {
        SCOPED_TRACE(text);
        const MtlLoader loader = ReadText(text);
        EXPECT_FALSE(loader.loaded);
        ASSERT_EQ(loader.materials.size(), 2u);
        EXPECT_EQ(loader.materials[1].name, QStringLiteral("b"));
    }

    // A later file appends to the list; a missing one changes nothing but the flag.
    MtlLoader loader;
    loader.Load(folder.Write(QStringLiteral("first.mtl"), "newmtl a\n"));
    loader.Load(folder.Write(QStringLiteral("second.mtl"), "newmtl b\nnewmtl c\n"));
    ASSERT_TRUE(loader.loaded);
    ASSERT_EQ(loader.materials.size(), 3u);
    EXPECT_EQ(loader.materials[2].name, QStringLiteral("c"));
    loader.Load(folder.Path(QStringLiteral("absent.mtl")));
    EXPECT_FALSE(loader.loaded);
    EXPECT_EQ(loader.materials.size(), 3u);
    // Copies and assignments keep the record whole, the material's name with it.
    MtlMaterial copy(loader.materials[0]);
    EXPECT_EQ(copy.material.name, QStringLiteral("a"));
    copy = loader.materials[2];
    EXPECT_EQ(copy.name, QStringLiteral("c"));
    EXPECT_EQ(copy.material.name, QStringLiteral("c"));
}
