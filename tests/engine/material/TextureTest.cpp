/*
 * Checks how a texture normalises its angle, stores and reads its record, works out its physical
 * size and writes its MTL lines. Records pass through temporary streams: the bytes are written,
 * the stream is rewound and the reader starts from the beginning. Images are plain objects on the
 * stack that a texture refers to and counts, so a texture is kept in an inner scope that ends
 * before its image does. Tables hold the expected values, and SCOPED_TRACE names the row that
 * failed.
 */
#include "engine/material/Texture.h"
#include "engine/material/Image.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Velira;

namespace TextureTestDetail {

// Lets unique_ptr close a C stream. A file from tmpfile disappears once it is closed, so the tests
// have nothing to delete, and unique_ptr skips the call for a null pointer.
struct TextureStreamCloser
{
    void operator()(FILE* f) const { std::fclose(f); }
};
using TextureStream = std::unique_ptr<FILE, TextureStreamCloser>;

TextureStream TextureTextStream(const char* text)
{
    TextureStream f(std::tmpfile());
    std::fputs(text, f.get());
    // Without this the reader would begin at the end of the text. C also demands a reposition
    // between writing to a stream and reading from it.
    std::rewind(f.get());
    return f;
}

} // namespace TextureTestDetail

using namespace TextureTestDetail;

TEST(Texture, AnglesAreKeptWithinOneTurn)
{
    // A negative angle gains one turn, so -30 becomes 330, while -400 reaches only -40 and stays
    // negative. Positive angles keep their remainder: 725 - 2 x 360 = 5, and 720.25 keeps its
    // fraction as 0.25.
    const struct
    {
        float in;
        float out;
    } cases[] = {{-30.f, 330.f}, {725.f, 5.f}, {-400.f, -40.f}, {359.5f, 359.5f}, {720.25f, 0.25f}, {0.f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        Texture texture{QString(), QString()};
        texture.SetAngle(c.in);
        EXPECT_FLOAT_EQ(texture.m_Angle, c.out);
        Texture copy{QString(), QString()};
        // Written straight to the field, past SetAngle, so CopyParameters has to bring the angle
        // into range by itself.
        texture.m_Angle = c.in;
        copy.CopyParameters(texture);
        EXPECT_FLOAT_EQ(copy.m_Angle, c.out);
    }
    // Angles far beyond an int, or no number, still end within one turn.
    Texture texture{QString(), QString()};
    for (const float wild :
         {3e12f, -3e12f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(wild);
        texture.SetAngle(wild);
        // A comparison with NaN is false, so these two checks also prove that the result is a
        // number.
        EXPECT_GT(texture.m_Angle, -360.f);
        EXPECT_LT(texture.m_Angle, 360.f);
    }
}

TEST(Texture, RecordsWrittenAndReadBackAndTheOldTextLine)
{
    Texture written{QString(), QString()};
    written.m_Type = Texture::kOpacityMap;
    written.m_WrapS = 0x812F;
    written.m_MinFilter = 0x2601;
    written.m_BorderColor = {0.1f, 0.2f, 0.3f, 0.4f};
    written.m_OffsetU = 3.f;
    written.m_OffsetV = -2.f;
    written.m_Width = 25.f;
    written.m_Height = 40.f;
    written.SetAngle(100.f);
    TextureStream binary(std::tmpfile());
    written.WriteBinary(binary.get());
    // The position after writing is the length of the record, so it has to be taken before the
    // rewind.
    const long size = std::ftell(binary.get());
    std::rewind(binary.get());
    Texture read{QString(), QString()};
    // The version chooses the format: 261 means the binary record, 49 further down the text line.
    ASSERT_TRUE(read.Read(binary.get(), QString(), 261));
    EXPECT_EQ(read.m_Type, written.m_Type);
    EXPECT_EQ(read.m_WrapS, written.m_WrapS);
    EXPECT_EQ(read.m_WrapT, written.m_WrapT);
    EXPECT_EQ(read.m_MinFilter, written.m_MinFilter);
    EXPECT_EQ(read.m_MagFilter, written.m_MagFilter);
    EXPECT_EQ(read.m_BorderColor, written.m_BorderColor);
    EXPECT_FLOAT_EQ(read.m_OffsetV, -2.f);
    EXPECT_FLOAT_EQ(read.m_Height, 40.f);
    EXPECT_FLOAT_EQ(read.m_Angle, 100.f);
    EXPECT_EQ(read.GetImage(), nullptr);

    // Every cut of the record is refused.
    std::rewind(binary.get());
    std::vector<char> bytes(static_cast<std::size_t>(size));
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), binary.get()), bytes.size());
    // Runs from an empty file to one byte short of the whole record. The full length is left out
    // because it is valid.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        TextureStream part(std::tmpfile());
        std::fwrite(bytes.data(), 1, cut, part.get());
        std::rewind(part.get());
        Texture damaged{QString(), QString()};
        EXPECT_FALSE(damaged.ReadBinary(part.get(), QString()));
    }

    // Before version 50: a quoted path and one text line, its angle normalised.
    auto text = TextureTextStream("\"missing.png\"\n4 10497 10496 9987 9729 0 0 0 1 3 0 25 40 725\n");
    // The line holds the type, two wrap modes, two filters, four border colour parts, two offsets,
    // width, height and angle. The angle 725 has to come back as 5, just as through SetAngle.
    Texture old{QString(), QString()};
    ASSERT_TRUE(old.Read(text.get(), QString(), 49));
    EXPECT_EQ(old.m_Type, Texture::kNormalMap);
    EXPECT_EQ(old.m_WrapT, 10496);
    EXPECT_FLOAT_EQ(old.m_BorderColor[3], 1.f);
    EXPECT_FLOAT_EQ(old.m_OffsetU, 3.f);
    EXPECT_FLOAT_EQ(old.m_Width, 25.f);
    EXPECT_FLOAT_EQ(old.m_Angle, 5.f);
    // Stops after three of the fourteen numbers, which must fail the read.
    auto shortLine = TextureTextStream("\"missing.png\"\n4 10497 10496\n");
    EXPECT_FALSE(old.Read(shortLine.get(), QString(), 49));
}

TEST(Texture, PhysicalSizeFollowsTheResolutionOfTheFile)
{
    struct Case
    {
        const char* what;
        quint32 width, height;
        qint32 dotsPerMeter;
        float scale;
        float mmWide, mmHigh;
    };
    // Millimetres are pixels divided by pixels per millimetre. In the second row 7559 x 0.5 =
    // 3779.5 is cut to 3779, giving 4096 / 3.779 = about 1083.89. Keeping the half would give
    // about 1083.74 and miss the tolerance of 0.01.
    const Case cases[] = {
        {"3779 pixels at 3779 per metre", 3779, 3779, 3779, 1.f, 1000.f, 1000.f},
        // 8192 x 4096 at 7559 per metre, shrunk to half on loading: 3779 per metre after scaling.
        {"shrunk to half", 4096, 2048, 7559, 0.5f, 4096.f / 3.779f, 2048.f / 3.779f},
        {"no resolution: 96 per inch", 3779, 100, 0, 1.f, 3779.f / 3.7793308f, 100.f / 3.7793308f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image image;
        image.m_Width = c.width;
        image.m_Height = c.height;
        image.m_DotsPerMeterX = c.dotsPerMeter;
        image.m_DotsPerMeterY = 1; // only the horizontal resolution counts
        image.m_Scale = c.scale;
        {
            Texture texture{QString(), QString()};
            // Starting at -1 shows that GetImageSize writes both values even when the texture has
            // no image.
            float width = -1.f;
            float height = -1.f;
            texture.GetImageSize(width, height);
            EXPECT_EQ(width, 0.f);
            EXPECT_EQ(height, 0.f);
            texture.SetImageElement(&image);
            EXPECT_EQ(image.referCount, 1u);
            texture.GetImageSize(width, height);
            EXPECT_NEAR(width, c.mmWide, 0.01f);
            EXPECT_NEAR(height, c.mmHigh, 0.01f);
            // A file that cannot be had leaves the image in place.
            EXPECT_FALSE(texture.SetImage(QStringLiteral("/nonexistent/cloth.png"), QStringLiteral("/nonexistent")));
            EXPECT_EQ(texture.GetImage(), &image);
        }
        // The texture ended with the inner scope and must have given back its one reference.
        EXPECT_EQ(image.referCount, 0u);
    }
}

namespace TextureTestDetail {

// Everything a texture writes into an MTL material, as text.
std::string MtlLines(const Texture& texture, bool bump, bool namesOnly, std::set<QString>& files)
{
    std::FILE* file = std::tmpfile();
    texture.WriteMtl(file, bump, namesOnly, false, {1.f, 1.f, 1.f}, files);
    std::rewind(file);
    std::string text;
    // The character is held as an int so that EOF stays distinct from every byte value.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text.push_back(char(c));
    std::fclose(file);
    return text;
}

} // namespace TextureTestDetail

TEST(Texture, MtlLinesByMapType)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The bump line depends on the file being on disk, so one path exists and the other does not.
    // A single byte is enough; the content need not be a picture.
    const QString present = folder.filePath(QStringLiteral("cloth.png"));
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    const QString absent = folder.filePath(QStringLiteral("gone.png"));
    const std::string full = present.toStdString();

    struct Case
    {
        const char* what;
        int type;
        QString path;
        bool bump;
        bool namesOnly;
        std::string lines;
    };
    // The bump switch adds a line for diffuse and normal maps, while ambient, specular and opacity
    // maps give just their own line with it on. With names only, the folder is dropped from the
    // path.
    const std::vector<Case> cases = {
        {"base texture: the same file twice", Texture::kBaseTexture, present, false, false,
         "map_Ka " + full + "\nmap_Kd " + full + "\n"},
        {"base texture, file names only", Texture::kBaseTexture, present, false, true,
         "map_Ka cloth.png\nmap_Kd cloth.png\n"},
        {"diffuse map", Texture::kDiffuseMap, present, false, false, "map_Kd " + full + "\n"},
        {"diffuse map with bump output", Texture::kDiffuseMap, present, true, true,
         "map_Kd cloth.png\nmap_Bump cloth.png\n"},
        {"no bump line for a missing file", Texture::kDiffuseMap, absent, true, true, "map_Kd gone.png\n"},
        {"ambient map", Texture::kAmbientMap, present, true, true, "map_Ka cloth.png\n"},
        {"specular map", Texture::kSpecularMap, present, true, true, "map_Ks cloth.png\n"},
        {"opacity map", Texture::kOpacityMap, present, true, true, "map_d cloth.png\n"},
        {"normal map without bump output", Texture::kNormalMap, present, false, true, ""},
        {"normal map with bump output", Texture::kNormalMap, present, true, true, "map_Bump cloth.png\n"},
        {"the unused type 5", 5, present, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image image;
        image.m_FilePath = c.path;
        {
            Texture texture{QString(), QString()};
            texture.SetImageElement(&image);
            texture.m_Type = c.type;
            // A new set for each row, so the comparison below shows what this one call added.
            std::set<QString> files;
            EXPECT_EQ(TextureTestDetail::MtlLines(texture, c.bump, c.namesOnly, files), c.lines);
            // The image's path goes to the export's file list whatever the type.
            EXPECT_EQ(files, std::set<QString>{c.path});
        }
        image.referCount = 0;
    }
}
