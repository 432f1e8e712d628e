// Reading the xTex description of a scanned material.
#include "engine/material/XTexMaterial.h"
#include "engine/material/Fabric.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

using namespace Velira;

namespace {

// Returns the full path, or an empty one if the file cannot be opened. The local QFile closes the
// file on return, so the text is complete on disk before the caller loads it.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(text);
    return path;
}

// EXPECT_FLOAT_EQ allows a few units in the last place, which values such as 0.1 need because they
// have no exact float form.
void ExpectColour(const vec3& colour, float r, float g, float b)
{
    EXPECT_FLOAT_EQ(colour.x, r);
    EXPECT_FLOAT_EQ(colour.y, g);
    EXPECT_FLOAT_EQ(colour.z, b);
}

} // namespace

// The six image names all differ, so a reader that mixed up two of the paths would be noticed.
TEST(XTexMaterial, AFullDescriptionFillsEveryField)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = WriteFile(dir, "denim.xtex", R"(<?xml version="1.0"?>
<material name="Denim">
  <size><width>12.5</width><height>8</height></size>
  <parameters>
    <textures>
      <color>denim_col.png</color><color_combined>denim_cmb.png</color_combined>
      <specular>denim_spec.png</specular><normal>denim_nrm.png</normal>
      <displacement>denim_disp.png</displacement><alpha>denim_a.png</alpha>
    </textures>
    <shading>
      <roughness>0.5</roughness><bump>2.0</bump><disp_height>0.25</disp_height>
      <color_diffuse>0.5,0.25,1</color_diffuse><color_specular>0.1,0.2,0.3</color_specular>
      <color_emissive>0,0,0</color_emissive>
      <refraction>1.5</refraction><anisotropy>0.3</anisotropy><fresnel>0.7</fresnel>
      <subsurface_scattering>0.125</subsurface_scattering>
    </shading>
  </parameters>
</material>)");
    XTexMaterial material;
    material.Load(path);
    // The description holds bare file names; Load is expected to put this folder in front of them.
    const QString textures = dir.path() + "/textures/";
    EXPECT_EQ(material.m_FilePath, path);
    EXPECT_FLOAT_EQ(material.m_Width, 12.5f);
    EXPECT_FLOAT_EQ(material.m_Height, 8.f);
    // The plain colour image is the one returned, although the description names a combined one
    // too.
    EXPECT_EQ(material.GetColorPath(), textures + "denim_col.png");
    EXPECT_EQ(material.m_ColorCombinedPath, textures + "denim_cmb.png");
    EXPECT_EQ(material.m_SpecularPath, textures + "denim_spec.png");
    EXPECT_EQ(material.m_NormalPath, textures + "denim_nrm.png");
    EXPECT_EQ(material.m_DisplacementPath, textures + "denim_disp.png");
    EXPECT_EQ(material.m_AlphaPath, textures + "denim_a.png");
    EXPECT_FLOAT_EQ(material.m_Roughness, 0.5f);
    EXPECT_FLOAT_EQ(material.m_Bump, 2.f);
    EXPECT_FLOAT_EQ(material.m_DisplacementHeight, 0.25f);
    ExpectColour(material.m_DiffuseColor, 0.5f, 0.25f, 1.f);
    ExpectColour(material.m_SpecularColor, 0.1f, 0.2f, 0.3f);
    ExpectColour(material.m_EmissiveColor, 0.f, 0.f, 0.f);
    EXPECT_FLOAT_EQ(material.m_Refraction, 1.5f);
    EXPECT_FLOAT_EQ(material.m_Anisotropy, 0.3f);
    EXPECT_FLOAT_EQ(material.m_Fresnel, 0.7f);
    EXPECT_FLOAT_EQ(material.m_SubsurfaceScattering, 0.125f);

    // Reset gives every field its first value back.
    material.Reset();
    EXPECT_TRUE(material.m_FilePath.isEmpty());
    EXPECT_TRUE(material.m_ColorPath.isEmpty());
    EXPECT_EQ(material.m_Width, 0.f);
    EXPECT_EQ(material.m_Bump, 0.f);
    // Colours do not go back to black like the zeroed numbers: diffuse and emissive return to
    // white, specular to a grey of 0.59.
    ExpectColour(material.m_DiffuseColor, 1.f, 1.f, 1.f);
    ExpectColour(material.m_SpecularColor, 0.59f, 0.59f, 0.59f);
    ExpectColour(material.m_EmissiveColor, 1.f, 1.f, 1.f);
}

TEST(XTexMaterial, MissingOrEmptyElementsKeepTheirFieldsButTheSizeIsAlwaysTaken)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // No height, an empty roughness, a bump that is no number, a two-part colour, an empty image.
    const QString path = WriteFile(dir, "partial.xtex", R"(<scan>
  <size><width>30</width></size>
  <parameters>
    <textures><color></color><normal>n.png</normal></textures>
    <shading><roughness></roughness><bump>rough</bump><color_diffuse>1,1</color_diffuse>
      <color_specular>1,2,3,4</color_specular></shading>
  </parameters>
</scan>)");
    XTexMaterial material;
    // Values set beforehand tell a field that was left alone from one that was written or cleared
    // during the load.
    material.m_ColorPath = "kept.png";
    material.m_Height = 5.f;
    material.m_Roughness = 0.75f;
    material.m_DiffuseColor = vec3(0.2f, 0.3f, 0.4f);
    // Missing or senseless elements do not fail the load. That is kept for a file that cannot be
    // read or parsed, as the paths further down show.
    EXPECT_TRUE(material.Load(path));
    EXPECT_FLOAT_EQ(material.m_Width, 30.f);
    // The 5 set above is gone, because a missing height counts as 0. The other fields keep their
    // value when their element is missing or empty.
    EXPECT_EQ(material.m_Height, 0.f);
    EXPECT_EQ(material.m_ColorPath, "kept.png");
    EXPECT_EQ(material.m_NormalPath, dir.path() + "/textures/n.png");
    EXPECT_FLOAT_EQ(material.m_Roughness, 0.75f);
    // Text that is present but no number gives 0, unlike the empty roughness, which leaves 0.75 in
    // place.
    EXPECT_EQ(material.m_Bump, 0.f);
    ExpectColour(material.m_DiffuseColor, 0.2f, 0.3f, 0.4f);
    // Four parts are refused just like two, so the specular colour stays at its initial grey.
    ExpectColour(material.m_SpecularColor, 0.59f, 0.59f, 0.59f);

    // A file that cannot be read, or is no XML document, changes nothing and says so.
    material.m_Width = 9.f;
    // The last document already contains the start of a width, 3, but ends with its tags open. It
    // has to fail as a whole, since taking over what was read so far would change the width from
    // 9.
    const QString paths[] = {dir.filePath("scans/none.xtex"), WriteFile(dir, "words.xTex", "just some words\n"),
                             WriteFile(dir, "empty.xTex", ""), WriteFile(dir, "cut.xTex", "<scan><size><width>3")};
    for (const QString& unread : paths) {
        SCOPED_TRACE(unread.toStdString());
        EXPECT_FALSE(material.Load(unread));
        // The path changes only with a successful load, so it still names the first file.
        EXPECT_EQ(material.m_FilePath, path);
        EXPECT_EQ(material.m_Width, 9.f);
        EXPECT_EQ(material.m_NormalPath, dir.path() + "/textures/n.png");
        EXPECT_FLOAT_EQ(material.m_Roughness, 0.75f);
    }
}

TEST(XTexMaterial, ImageNamesAreTakenRelativeToTheTexturesFolderBesideTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Has to come before WriteFile, because opening a QFile for writing does not create its
    // folder.
    ASSERT_TRUE(QDir(dir.path()).mkpath("scans"));
    const QString path = WriteFile(dir, "scans/denim.xtex",
                                   "<m><parameters><textures><color>denim_col.png</color></textures></parameters></m>");
    XTexMaterial material;
    material.Load(path);
    // The textures folder is looked for beside the description in scans, not at the top of the
    // temporary folder.
    EXPECT_EQ(material.m_ColorPath, dir.path() + "/scans/textures/denim_col.png");
}

TEST(XTexMaterial, AColourNeedsExactlyThreeParts)
{
    // A result of 9, 8, 7 is the colour set before the call and means it was left alone. What
    // counts is the number of parts between commas: "0.5,,1" has three, the empty one reading as
    // 0, and "a,b,c" becomes black, while "1,1" and the empty text are refused.
    const struct
    {
        const char* text;
        vec3 expected;
    } cases[] = {
        {"0.5,0.25,1", vec3(0.5f, 0.25f, 1.f)}, {"1,1", vec3(9.f, 8.f, 7.f)},   {"1,2,3,4", vec3(9.f, 8.f, 7.f)},
        {"0.5,,1", vec3(0.5f, 0.f, 1.f)},       {"a,b,c", vec3(0.f, 0.f, 0.f)}, {"", vec3(9.f, 8.f, 7.f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QDomDocument document;
        QDomElement element = document.createElement("color_diffuse");
        // In a DOM tree the text of an element is a child node of its own, so it is added
        // separately.
        element.appendChild(document.createTextNode(c.text));
        vec3 colour(9.f, 8.f, 7.f);
        XTexMaterial::ParseColor(element, colour);
        ExpectColour(colour, c.expected.x, c.expected.y, c.expected.z);
    }
}

TEST(XTexMaterial, BumpAndRoughnessBecomeStrengthAndShininess)
{
    // The strength keeps the sign of the bump and grows faster than it: 1 gives 1, 2 gives 9 and
    // -3 gives -38. Between -1 and 1 the result drops to 0, as for 0.5 and -0.9.
    const std::pair<float, int> strengths[] = {{2.f, 9}, {0.5f, 0}, {-3.f, -38}, {1.f, 1}, {-0.9f, 0}, {-1.f, -1}};
    for (const auto& [bump, strength] : strengths)
        EXPECT_EQ(Fabric::XTexNormalMapStrength(bump), strength) << bump;
    // The result stays between 1 and 128: 0.5 gives 50, zero and negative roughness stop at 1, and
    // both 1.5 and 2 stop at 128.
    const std::pair<float, int> shininess[] = {{2.f, 128}, {0.f, 1}, {0.5f, 50}, {-1.f, 1}, {1.5f, 128}};
    for (const auto& [roughness, value] : shininess)
        EXPECT_EQ(Fabric::XTexShininess(roughness), value) << roughness;
}
