/*
 * Tests images from file to pixels to export: loading, packed pixel rows, normal maps, colour
 * changes, resolution, camera frames, copying into a folder and the MTL text of a texture. The
 * ImageFiles fixture writes a small picture with predictable colours plus two damaged files, and
 * the tests compute expected bytes from the same formula. Row order is the point to watch, since
 * raw pixels and frames run from the bottom row up while QImage counts from the top. No GL context
 * exists, so texture ids stay 0.
 */
#include "engine/material/Image.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Texture.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <FreeImage.h>

#include <QtCore/QFileInfo>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>

using namespace Velira;

namespace ImageTestDetail {

struct FreeImageUnloader
{
    // Lets a unique_ptr release the bitmap through FreeImage, which also allocated it.
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using TestBitmap = std::unique_ptr<FIBITMAP, FreeImageUnloader>;

// A width x height picture: red rises along x, green along y, blue 40, alpha 255 or 128 by column.
QImage Picture(int width, int height, bool halfTransparent)
{
    // This format does not premultiply, so half-transparent columns keep their colour values. In
    // the 5 x 3 picture red reaches 50 x 4 = 200 and green 60 x 2 = 120; qRgba keeps only the low
    // 8 bits, so from column 6 on red would wrap.
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgba(50 * x, 60 * y, 40, halfTransparent && x % 2 == 1 ? 128 : 255));
    return picture;
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure. The file is closed when it goes out of scope, so the bytes
    // are on disk once the function has returned.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Each test gets its own folder and files. A failed assertion in SetUp keeps the test body from
// running on missing files.
class ImageFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        pngPath = folder.filePath(QStringLiteral("picture.png"));
        ASSERT_TRUE(Picture(5, 3, true).save(pngPath, "PNG"));
        QFile png(pngPath);
        ASSERT_TRUE(png.open(QIODevice::ReadOnly));
        const QByteArray whole = png.readAll();
        truncatedPath = folder.filePath(QStringLiteral("truncated.png"));
        // Half of a valid file: it still begins like a PNG, but the data breaks off.
        ASSERT_TRUE(WriteBytes(truncatedPath, whole.left(whole.size() / 2)));
        notAnImagePath = folder.filePath(QStringLiteral("notes.png"));
        // Plain text under a .png name, so the extension promises something the content does not
        // keep.
        ASSERT_TRUE(WriteBytes(notAnImagePath, "These are not the pixels you are looking for.\n"));
    }

    // Removes the folder with its content when the test ends.
    QTemporaryDir folder;
    QString pngPath;
    QString truncatedPath;
    QString notAnImagePath;
};

} // namespace ImageTestDetail

using namespace ImageTestDetail;

TEST_F(ImageFiles, DamagedAndForeignFilesFailQuietlyEverywhere)
{
    VeliraTest::RecordingMessageBoxService boxes;
    ImageLibrary& library = ImageLibrary::Instance();
    // The library is one shared instance that may hold images of other tests, so the count is
    // compared and not expected to be 0.
    const std::size_t imagesBefore = library.size();
    // Five ways to fail: broken data, foreign content, a missing file, a missing file with another
    // extension, and an empty path.
    for (const QString& path : {truncatedPath, notAnImagePath, folder.filePath(QStringLiteral("missing.png")),
                                folder.filePath(QStringLiteral("drawing.ai")), QString()}) {
        SCOPED_TRACE(path.toStdString());
        Image image;
        EXPECT_FALSE(image.Load(path));
        EXPECT_EQ(image.m_TextureId, 0u);
        EXPECT_EQ(image.m_Width, 0u);
        EXPECT_EQ(image.GetPixelsRGB(path), nullptr);
        EXPECT_EQ(image.GenerateNormalMapPixels(path, 5), nullptr);
        Image variant;
        variant.m_FilePath = path;
        EXPECT_FALSE(variant.SetTextureColor(10, 0));
        // The flag stays down after the failed change, so the image does not claim a colour it has
        // not got.
        EXPECT_FALSE(variant.m_IsColorChanged);
        EXPECT_FALSE(variant.SetNormalMap(5));
        EXPECT_FALSE(variant.m_IsNormalMap);
        EXPECT_FALSE(variant.SaveDesaturationImage(folder.filePath(QStringLiteral("out.png")), 1.f, 1.f, 1.f));
        EXPECT_FALSE(variant.SaveDiffsueCombinedImage(folder.filePath(QStringLiteral("out.png")), 1.f, 1.f, 1.f));
        EXPECT_EQ(library.Find(path, false), -1);
        // A refused image gives -1 and must leave no entry behind, which the size check after the
        // loop confirms.
        EXPECT_EQ(library.AddImage(path, Image::kNormalMap, 5, 0), -1);
    }
    // No failed export may leave a file.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("out.png"))));
    EXPECT_EQ(library.size(), imagesBefore);
    // None of these failures is the user's business.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ImageFiles, PixelsOfTheFileInPackedRowsBottomUp)
{
    Image image;
    const std::unique_ptr<uchar[]> pixels = image.GetPixelsRGB(pngPath);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(image.m_Width, 5u);
    EXPECT_EQ(image.m_Height, 3u);
    // Three bytes per pixel although the file has alpha.
    EXPECT_EQ(image.m_BPP, 24);
    EXPECT_EQ(image.m_FilePath, QFileInfo(pngPath).absoluteFilePath());
    // Rows of 15 bytes, the picture's bottom row (y = 2) first, blue, green, red.
    const auto at = [&pixels](int row, int col) { return pixels.get() + row * 15 + col * 3; };
    // Row 0 is y = 2, so green is 60 x 2 = 120; row 2 is y = 0 with green 0. Column 4 has red 50 x
    // 4 = 200, and blue is 40 everywhere. A row of 15 bytes also shows that nothing is padded to a
    // multiple of four.
    EXPECT_EQ(at(0, 0)[1], 120);
    EXPECT_EQ(at(2, 0)[1], 0);
    EXPECT_EQ(at(1, 4)[2], 200);
    EXPECT_EQ(at(1, 4)[0], 40);
}

TEST_F(ImageFiles, NormalMapPixelsDependOnlyOnWhetherTheIntensityIsZero)
{
    Image image;
    const std::unique_ptr<uchar[]> five = image.GenerateNormalMapPixels(pngPath, 5);
    const std::unique_ptr<uchar[]> negative = image.GenerateNormalMapPixels(pngPath, -12);
    const std::unique_ptr<uchar[]> zero = image.GenerateNormalMapPixels(pngPath, 0);
    ASSERT_NE(five, nullptr);
    ASSERT_NE(negative, nullptr);
    ASSERT_NE(zero, nullptr);
    // 5 x 3 pixels of 3 bytes, 45 in all.
    const std::size_t size = 5 * 3 * 3;
    // 5 and -12 give the same bytes, so neither size nor sign of the intensity matters. Zero gives
    // 255, 128, 127 for each pixel, whatever the picture shows.
    EXPECT_TRUE(std::equal(five.get(), five.get() + size, negative.get()));
    EXPECT_FALSE(std::equal(five.get(), five.get() + size, zero.get()));
    for (std::size_t i = 0; i < size; i += 3)
        EXPECT_EQ((std::array<int, 3>{zero[i], zero[i + 1], zero[i + 2]}), (std::array<int, 3>{255, 128, 127}));
}

TEST_F(ImageFiles, ExportedColourImagesKeepAlphaAndTheFileSize)
{
    Image image;
    image.m_FilePath = pngPath;
    image.m_ColorIntensity = 50;
    const QString combined = folder.filePath(QStringLiteral("combined.png"));
    // The factors are applied per channel: in row 1 green falls from 60 to 30, blue to 0, and red
    // stays, so the intensity of 50 set above leaves no trace in this export.
    ASSERT_TRUE(image.SaveDiffsueCombinedImage(combined, 1.f, 0.5f, 0.f));
    QImage written(combined);
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(5, 3));
    const QImage original(pngPath);
    for (int x = 0; x < 5; ++x) {
        SCOPED_TRACE(x);
        const QRgb a = original.pixel(x, 1);
        const QRgb b = written.pixel(x, 1);
        EXPECT_EQ(qRed(b), qRed(a));
        EXPECT_EQ(qGreen(b), int(qGreen(a) * 0.5f));
        EXPECT_EQ(qBlue(b), 0);
        EXPECT_EQ(qAlpha(b), qAlpha(a));
    }

    // White uses the plain change, a colour a hair off white the tinted one; both keep alpha.
    const QString plain = folder.filePath(QStringLiteral("plain.png"));
    const QString tinted = folder.filePath(QStringLiteral("tinted.png"));
    ASSERT_TRUE(image.SaveDesaturationImage(plain, 1.f, 1.f, 1.f));
    ASSERT_TRUE(image.SaveDesaturationImage(tinted, 1.f, 1.f, 0.5f));
    const QImage plainImage(plain);
    const QImage tintedImage(tinted);
    ASSERT_FALSE(plainImage.isNull());
    ASSERT_FALSE(tintedImage.isNull());
    for (int x = 0; x < 5; ++x) {
        SCOPED_TRACE(x);
        const QRgb p = plainImage.pixel(x, 0);
        const QRgb t = tintedImage.pixel(x, 0);
        // The plain change gives a grey, with the three channels equal, and the tinted one starts
        // from that same grey.
        EXPECT_EQ(qRed(p), qGreen(p));
        EXPECT_EQ(qGreen(p), qBlue(p));
        EXPECT_EQ(qRed(t), qRed(p));
        // The factor 0.5 is first cut to the byte 127 and then applied as 127 / 255, so a grey of
        // 100 would give 49, not 50.
        EXPECT_EQ(qBlue(t), int(127.f / 255.f * float(qBlue(p))));
        EXPECT_EQ(qAlpha(p), x % 2 == 1 ? 128 : 255);
        EXPECT_EQ(qAlpha(t), qAlpha(p));
    }
}

TEST(ImageResolution, FromExifTagsOrFreeImageOrTheDefault)
{
    struct Case
    {
        const char* what;
        bool xTag;
        DWORD numerator, denominator;
        int unit; // 0: no unit tag
        unsigned freeImageDpm;
        int expected;
    };
    // Unit 2 is per inch: 72 / 0.0254 is 2834.6, and the fraction is dropped. Unit 3 is per
    // centimetre, 40 x 100 = 4000, and unit 1 takes the quotient as it is, 5000 / 2 = 2500.
    // Without a unit tag the EXIF value is ignored. A zero numerator or denominator ends at 3779,
    // while no tags and no FreeImage value end at 2834.
    const Case cases[] = {
        {"72 per inch", true, 72, 1, 2, 0, 2834},
        {"300 per inch", true, 300, 1, 2, 0, 11810},
        {"40 per centimetre", true, 40, 1, 3, 0, 4000},
        {"other unit", true, 5000, 2, 1, 0, 2500},
        {"no unit tag takes FreeImage's", true, 72, 1, 0, 1234, 1234},
        {"no tags, no resolution: 72 per inch", false, 0, 0, 0, 0, 2834},
        {"no tags, FreeImage's", false, 0, 0, 0, 5000, 5000},
        {"zero from the tags and FreeImage", true, 0, 1, 2, 0, 3779},
        {"zero denominator", true, 72, 0, 3, 0, 3779},
        {"zero denominator, inches", true, 72, 0, 2, 0, 3779},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestBitmap bitmap(FreeImage_Allocate(8, 4, 24));
        // Set even when it is 0, so that a resolution the new bitmap may start with cannot decide
        // the case.
        FreeImage_SetDotsPerMeterX(bitmap.get(), c.freeImageDpm);
        FreeImage_SetDotsPerMeterY(bitmap.get(), c.freeImageDpm);
        const auto setRational = [&bitmap](const char* key, DWORD numerator, DWORD denominator) {
            FITAG* tag = FreeImage_CreateTag();
            // An EXIF rational is two 32-bit numbers, numerator first, hence one value of 8 bytes.
            const DWORD value[2] = {numerator, denominator};
            FreeImage_SetTagKey(tag, key);
            FreeImage_SetTagType(tag, FIDT_RATIONAL);
            FreeImage_SetTagCount(tag, 1);
            FreeImage_SetTagLength(tag, 8);
            // Type, count and length have to be set before the value, because FreeImage copies the
            // bytes according to them.
            FreeImage_SetTagValue(tag, value);
            FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap.get(), key, tag);
            // The bitmap keeps its own copy of the tag, so this one is released here.
            FreeImage_DeleteTag(tag);
        };
        if (c.xTag) {
            setRational("XResolution", c.numerator, c.denominator);
            setRational("YResolution", c.numerator, c.denominator);
        }
        // For 0 the tag is left out altogether, which is a different case from a tag holding an
        // unknown unit.
        if (c.unit != 0) {
            FITAG* tag = FreeImage_CreateTag();
            const WORD unit = WORD(c.unit);
            FreeImage_SetTagKey(tag, "ResolutionUnit");
            FreeImage_SetTagType(tag, FIDT_SHORT);
            FreeImage_SetTagCount(tag, 1);
            FreeImage_SetTagLength(tag, 2);
            FreeImage_SetTagValue(tag, &unit);
            FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap.get(), "ResolutionUnit", tag);
            FreeImage_DeleteTag(tag);
        }
        Image image;
        image.ReadBitmapInfo(bitmap.get());
        EXPECT_EQ(image.m_DotsPerMeterX, c.expected);
        EXPECT_EQ(image.m_DotsPerMeterY, c.expected);
        EXPECT_EQ(image.m_Width, 8u);
        // 8 pixels of 3 bytes; 24 is already a multiple of four, so the row needs no padding.
        EXPECT_EQ(image.m_Pitch, 24);
    }
}

TEST(BlankImage, HasAGeneratedNameButNoTextureSoTheLibraryDropsIt)
{
    const Image blank(640, 480);
    // The id in the name keeps blank images apart.
    EXPECT_EQ(blank.m_FilePath,
              QCoreApplication::applicationDirPath() + QStringLiteral("/Texture%1.png").arg(blank.id));
    EXPECT_EQ(blank.m_TextureId, 0u);
}

// A camera frame of BGR bytes, bottom row first, packed rows.
TEST_F(ImageFiles, CameraFramesAreWrittenAsTheyCameUpright)
{
    Image image;
    // There is nothing to save before the first frame has been set.
    EXPECT_FALSE(image.SaveFrame(folder.filePath(QStringLiteral("none.png"))));

    struct Case
    {
        const char* what;
        int width;
        int height;
    };
    for (const Case& c : {Case{"the camera's size", 320, 240}, Case{"a small frame is not read past its end", 3, 2}}) {
        SCOPED_TRACE(c.what);
        // Rows follow each other without padding: the 3 x 2 frame has rows of 9 bytes and 18 bytes
        // in total.
        std::vector<uchar> frame(std::size_t(3 * c.width * c.height));
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                uchar* bgr = &frame[std::size_t(3 * (y * c.width + x))];
                // Wraps at 256 in the wide frame: x = 319 gives 2233, stored as 185. The expected
                // pixel below uses the same cast.
                bgr[0] = uchar(7 * x);  // blue
                bgr[1] = uchar(11 * y); // green
                bgr[2] = 200;           // red
            }
        }
        image.SetFrame(frame.data(), c.width, c.height);
        EXPECT_EQ(image.m_TextureId, 0u); // no GL context here
        // The width in the name gives the two cases separate files, so the second cannot pass by
        // reading the first one's picture.
        const QString path = folder.filePath(QStringLiteral("frame%1.png").arg(c.width));
        ASSERT_TRUE(image.SaveFrame(path));
        const QImage saved(path);
        ASSERT_EQ(saved.size(), QSize(c.width, c.height));
        // Three sample points: both ends of the frame's first row and one in its last row. x = 2
        // is still inside the frame that is 3 wide.
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{c.width - 1, 0}, std::pair{2, c.height - 1}}) {
            // The frame's first row is the picture's bottom row.
            EXPECT_EQ(saved.pixel(x, c.height - 1 - y), qRgb(200, uchar(11 * y), uchar(7 * x))) << x << "," << y;
        }
    }
    // A frame is held by now, so it is the empty path that is refused.
    EXPECT_FALSE(image.SaveFrame(QString()));
}

TEST_F(ImageFiles, ImagesAreGatheredIntoAFolderWithoutOverwriting)
{
    const QString otherPath = folder.filePath(QStringLiteral("other.png"));
    ASSERT_TRUE(Picture(2, 2, false).save(otherPath, "PNG"));
    const QString target = folder.filePath(QStringLiteral("project/textures"));
    ASSERT_TRUE(QDir().mkpath(target));
    // Occupies the name that the second image would take in the folder.
    ASSERT_TRUE(WriteBytes(target + QStringLiteral("/other.png"), "kept"));

    Image picture;
    picture.m_FilePath = pngPath;
    Image other;
    other.m_FilePath = otherPath;
    Image missing;
    missing.m_FilePath = folder.filePath(QStringLiteral("gone.png"));
    // The missing file and the null entry are passed over without making the call fail.
    ASSERT_TRUE(CopyImagesToFolder(target, {&picture, &other, &missing, nullptr}));

    struct Case
    {
        const char* what;
        const Image* image;
        QString path;
        QByteArray leading; // of the file at path
    };
    // The first 8 bytes of the source are compared with the copy, which is enough to tell it from
    // the text "kept".
    QFile png(pngPath);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    for (const Case& c : {Case{"copied", &picture, target + QStringLiteral("/picture.png"), png.read(8)},
                          Case{"a file of that name is kept", &other, target + QStringLiteral("/other.png"), "kept"},
                          Case{"missing files stay as they are", &missing, missing.m_FilePath, {}}}) {
        SCOPED_TRACE(c.what);
        // The image points into the folder even where the existing file was kept, so other now
        // refers to that file.
        EXPECT_EQ(c.image->m_FilePath, QFileInfo(c.path).absoluteFilePath());
        QFile file(c.path);
        if (!c.leading.isEmpty()) {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.read(c.leading.size()), c.leading);
            // The stored time is that of the file in the folder, taken along with the new path.
            EXPECT_EQ(c.image->m_LastModified, QFileInfo(c.path).lastModified());
        }
    }

    // A folder that cannot be made: a file stands where a parent folder should be.
    EXPECT_FALSE(CopyImagesToFolder(pngPath + QStringLiteral("/below"), {&picture}));
}

TEST(Texture2DDescription, BytesPerPixelOfTheFormats)
{
    const Texture2DDescription fresh;
    // A new description has no size but already a format, 34, for which the table below expects 3
    // bytes per pixel.
    EXPECT_EQ((std::array<int, 3>{fresh.width, fresh.height, fresh.format}), (std::array<int, 3>{0, 0, 34}));
    struct Case
    {
        int code;
        int bytes;
    };
    for (const Case& c : {Case{0, 3}, Case{2, 4}, Case{3, 4}, Case{5, 2}, Case{6, 3}, Case{14, 8}, Case{27, 16},
                          Case{28, 12}, Case{31, 4}, Case{34, 3}, Case{37, 5}, Case{41, 6}, Case{49, 3}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Texture2DDescription::GetBytesPerPixel(c.code), c.bytes);
    }
}

// A base texture whose colour is combined is written as a new picture of the file times the colour.
TEST_F(ImageFiles, MtlOfAColourCombinedBaseTextureNamesTheNewPicture)
{
    Image image;
    image.m_FilePath = pngPath;
    {
        // The inner block ends the texture's life while the image it refers to still exists.
        Texture texture{QString(), QString()};
        texture.SetImageElement(&image);
        std::FILE* file = std::tmpfile();
        std::set<QString> files;
        texture.WriteMtl(file, false, true, true, {1.f, 0.5f, 0.f}, files);
        std::rewind(file);
        std::string text;
        // Read into an int, because EOF has to stay distinct from the 256 byte values.
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
            text.push_back(char(c));
        std::fclose(file);
        // The colour goes into the name as bytes, 0.5 x 255 cut to 127, and both map lines name
        // the same picture without a folder.
        EXPECT_EQ(text, "map_Ka picture_R255_G127_B0.png\nmap_Kd picture_R255_G127_B0.png\n");
        // The file itself and the new picture go to the export.
        EXPECT_TRUE(files.count(pngPath) == 1);
        EXPECT_TRUE(std::any_of(files.begin(), files.end(), [](const QString& path) {
            return path.endsWith(QStringLiteral("/picture_R255_G127_B0.png"));
        }));
        for (const QString& path : files) {
            // Opening each listed file shows that the new picture was really written, and at the
            // size of the source.
            const QImage written(path);
            EXPECT_EQ(written.size(), QSize(5, 3)) << path.toStdString();
        }
    }
    // Set to 0 by hand after the texture has gone, so the image ends with no reference counted.
    image.referCount = 0;
}
