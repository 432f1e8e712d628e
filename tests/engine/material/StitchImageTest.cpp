/*
 * Checks how ImageLibrary turns a picture of a stitch into one repeat of a seam: an empty gap on
 * the left, then the picture scaled to the stitch length and thread thickness. Each test writes
 * its own sources with FreeImage into a temporary folder, because the resolution stored in a
 * source decides how many pixels a millimetre takes. A target name comes from GenerateNewFileName,
 * which also creates the folder that GenerateStitchImage then writes into. Refused input is
 * checked through a recording message box service, which captures the text meant for the user.
 */
#include "engine/material/ImageLibrary.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <FreeImage.h>

#include <memory>

using namespace Velira;

namespace StitchImageTestDetail {

// Lets StitchBitmap free a FreeImage picture at the end of its scope, also when an ASSERT leaves
// the test early.
struct StitchUnloader
{
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using StitchBitmap = std::unique_ptr<FIBITMAP, StitchUnloader>;

// A picture of one colour per column band, saved as PNG with its resolution in dots per metre.
QString WriteSource(const QString& path, int width, int height, int bits, unsigned dotsPerMeter)
{
    StitchBitmap bitmap(FreeImage_Allocate(width, height, bits));
    for (int y = 0; y < height; ++y) {
        // Rows are padded to multiples of 4 bytes, so each is looked up by itself: 10 pixels of 24
        // bits fill 30 bytes but occupy 32.
        BYTE* line = FreeImage_GetScanLine(bitmap.get(), y);
        for (int x = 0; x < width; ++x) {
            // Works for whole-byte pixels only, such as 24 or 32 bits. Every pixel gets the same
            // colour, so scaling cannot blend in other values and the tests can compare exactly.
            BYTE* pixel = line + x * (bits / 8);
            pixel[FI_RGBA_RED] = 200;
            pixel[FI_RGBA_GREEN] = 100;
            pixel[FI_RGBA_BLUE] = 50;
            if (bits == 32)
                pixel[FI_RGBA_ALPHA] = 128;
        }
    }
    // Has to be set before saving, since the PNG carries it to the generator: 3936 dots per metre
    // are 3.936 pixels per millimetre.
    FreeImage_SetDotsPerMeterX(bitmap.get(), dotsPerMeter);
    FreeImage_SetDotsPerMeterY(bitmap.get(), dotsPerMeter);
    FreeImage_Save(FIF_PNG, bitmap.get(), path.toLocal8Bit().constData(), PNG_DEFAULT);
    return path;
}

} // namespace StitchImageTestDetail

using namespace StitchImageTestDetail;

TEST(StitchImage, GeneratedNamesCarryTheStitchValues)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ImageLibrary& library = ImageLibrary::Instance();
    const QString source = folder.filePath(QStringLiteral("Stitch.png"));
    // The values appear in the name in thousandths: 2.5 becomes L2500, 1 becomes S1000 and 0.4
    // becomes T400.
    const QString name = library.GenerateNewFileName(source, 2.5f, 1.f, 0.4f);
    EXPECT_EQ(name, QDir(folder.path()).absolutePath() + QStringLiteral("/Generated/Stitch_L2500_S1000_T400.png"));
    // Asking for a name already creates the "Generated" folder, though no picture has been written
    // yet.
    EXPECT_TRUE(QFileInfo(QFileInfo(name).path()).isDir());
    EXPECT_EQ(library.GenerateNewFileName(source, 2.5f, 1.f, 0.4f), name);
    EXPECT_TRUE(library.GenerateNewFileName(QString(), 1.f, 1.f, 1.f).isEmpty());
}

TEST(StitchImage, OneRepeatIsAGapAndTheScaledPicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ImageLibrary& library = ImageLibrary::Instance();
    // Sizes are in millimetres on the way in and pixels on the way out. The stitch is rounded to
    // the nearest pixel while the gap is cut off: at 3936 dots per metre, 5 mm give 19.68, so 20,
    // and 2 mm give 7.872, so 7, which makes a width of 27. A thickness of 1 mm gives 3.936, so 4
    // rows.
    struct Case
    {
        int bits;
        unsigned dotsPerMeter;
        float length;
        float space;
        float thickness;
        unsigned width; // gap + stitch
        unsigned height;
        unsigned gap;
    };
    const Case cases[] = {
        {24, 3936, 5.f, 2.f, 1.f, 27, 4, 7},  // 20 pixels of stitch after 7 of gap
        {24, 2834, 5.f, 0.1f, 1.f, 14, 3, 0}, // 0.28 pixels of space make no gap
        {24, 2834, 5.f, 0.f, 1.f, 14, 3, 0},
        {32, 3936, 5.f, 2.f, 1.f, 27, 4, 7}, // the picture keeps its alpha; the gap is transparent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, space " << c.space);
        const QString source =
            WriteSource(folder.filePath(QStringLiteral("Stitch%1.png").arg(c.bits)), 100, 20, c.bits, c.dotsPerMeter);
        const QString target = library.GenerateNewFileName(source, c.length, c.space, c.thickness);
        ASSERT_TRUE(library.GenerateStitchImage(source, target, c.length, c.space, c.thickness));
        StitchBitmap result(FreeImage_Load(FIF_PNG, target.toLocal8Bit().constData(), PNG_DEFAULT));
        ASSERT_TRUE(result);
        EXPECT_EQ(FreeImage_GetWidth(result.get()), c.width);
        EXPECT_EQ(FreeImage_GetHeight(result.get()), c.height);
        // Stops the test on another depth, because the loop below steps through the pixels by this
        // byte count.
        ASSERT_EQ(int(FreeImage_GetBPP(result.get())), c.bits);
        const int bytes = c.bits / 8;
        for (unsigned y = 0; y < c.height; ++y) {
            const BYTE* line = FreeImage_GetScanLine(result.get(), int(y));
            for (unsigned x = 0; x < c.width; ++x) {
                const BYTE* pixel = line + x * unsigned(bytes);
                const bool gap = x < c.gap;
                // The gap is black as well as, with 32 bits, transparent.
                EXPECT_EQ(pixel[FI_RGBA_RED], gap ? 0 : 200) << x << "," << y;
                if (bytes == 4) {
                    EXPECT_EQ(pixel[FI_RGBA_ALPHA], gap ? 0 : 128) << x << "," << y;
                }
            }
        }
        QFile::remove(target);
    }
}

TEST(StitchImage, RefusalsTellTheUserAndWriteNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A usable picture, so the cases built on it can fail only through their length, space or
    // thickness.
    const QString source = WriteSource(folder.filePath(QStringLiteral("Stitch.png")), 10, 4, 24, 3936);
    // Neither contents nor name tell a picture type; a name that does cannot load damaged contents.
    const QString text = folder.filePath(QStringLiteral("notes.txt"));
    const QString damaged = folder.filePath(QStringLiteral("damaged.png"));
    for (const QString& path : {text, damaged}) {
        // Closed at the end of each round, so the contents are on disk before a case reads them.
        QFile notes(path);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("no picture here");
    }
    const QString target = folder.filePath(QStringLiteral("out.png"));
    const QString missing = folder.filePath(QStringLiteral("missing.png"));
    const QString deep = folder.filePath(QStringLiteral("deep.png"));
    {
        // Three channels of 16 bits make the 48 bits per pixel that the last case expects to see
        // named in its message.
        StitchBitmap bitmap(FreeImage_AllocateT(FIT_RGB16, 10, 4, 48));
        ASSERT_TRUE(bitmap);
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap.get(), deep.toLocal8Bit().constData(), PNG_DEFAULT));
    }
    // The messages show absolute paths with the platform's own separators, so the expected texts
    // are built the same way.
    const auto shown = [](const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); };
    const QString values = QStringLiteral("The stitch picture cannot be made: the stitch length and the thread "
                                          "thickness must be above zero, and the space between stitches must not "
                                          "be below zero.");
    struct Case
    {
        QString source;
        float length;
        float space;
        float thickness;
        QString message;
    };
    // Space may be zero but not negative, whereas length and thickness must be above zero. The
    // oversized case asks for 1e7 mm, which at 3936 dots per metre would be 39,360,000 pixels
    // across.
    const Case cases[] = {
        {source, 0.f, 1.f, 1.f, values},
        {source, 1.f, -1.f, 1.f, values},
        {source, 1.f, 1.f, 0.f, values},
        {QString(), 1.f, 1.f, 1.f, QStringLiteral("The stitch picture cannot be made: no picture is given.")},
        {missing, 1.f, 1.f, 1.f,
         QStringLiteral("The stitch picture cannot be made: the picture %1 does not exist.").arg(shown(missing))},
        {text, 1.f, 1.f, 1.f,
         QStringLiteral("The stitch picture cannot be made from %1: it is not a kind of picture the program reads.")
             .arg(shown(text))},
        {damaged, 1.f, 1.f, 1.f,
         QStringLiteral(
             "The stitch picture cannot be made from %1: the picture cannot be read; the file may be damaged.")
             .arg(shown(damaged))},
        // A repeat of 10 km would be larger than any picture the program loads.
        {source, 1e7f, 1.f, 1.f,
         QStringLiteral("The stitch picture cannot be made from %1 at this stitch length and thread thickness: it "
                        "would be too large, or too small to show.")
             .arg(shown(source))},
        // Colour channels of 16 bits each.
        {deep, 1.f, 0.f, 1.f,
         QStringLiteral("The stitch picture cannot be made from %1: pictures of 48 bits per pixel cannot be used. "
                        "Save the picture with 8 bits per colour channel and choose it again.")
             .arg(shown(deep))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // A new recorder for each case, so the count below covers this call alone.
        VeliraTest::RecordingMessageBoxService boxes;
        EXPECT_FALSE(ImageLibrary::Instance().GenerateStitchImage(c.source, target, c.length, c.space, c.thickness));
        // Must stop the case when nothing was shown, since front() on an empty list is undefined.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown.front().request.text, c.message);
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}

// Palette pictures of 1 and 4 bits, as image editors write a picture of few colours, become stitch
// images as 8-bit ones do: a 24-bit repeat in the palette's colours.
TEST(StitchImage, PalettePicturesOfFewBitsBecomeStitches)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ImageLibrary& library = ImageLibrary::Instance();
    for (const int bits : {1, 4}) {
        SCOPED_TRACE(testing::Message() << bits << " bits");
        const QString source = folder.filePath(QStringLiteral("Palette%1.png").arg(bits));
        {
            StitchBitmap bitmap(FreeImage_Allocate(16, 8, bits));
            ASSERT_TRUE(bitmap);
            RGBQUAD* palette = FreeImage_GetPalette(bitmap.get());
            // All entries, 2 or 16 of them, become blue, so the expected colour holds whichever
            // index a pixel has.
            for (unsigned i = 0; i < FreeImage_GetColorsUsed(bitmap.get()); ++i)
                palette[i] = RGBQUAD{BYTE(255), BYTE(0), BYTE(0), BYTE(0)}; // blue, green, red
            FreeImage_SetDotsPerMeterX(bitmap.get(), 2834);
            FreeImage_SetDotsPerMeterY(bitmap.get(), 2834);
            ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap.get(), source.toLocal8Bit().constData(), PNG_DEFAULT));
        }
        VeliraTest::RecordingMessageBoxService boxes;
        const QString target = library.GenerateNewFileName(source, 5.f, 2.f, 1.f);
        ASSERT_TRUE(library.GenerateStitchImage(source, target, 5.f, 2.f, 1.f));
        EXPECT_TRUE(boxes.shown.empty());
        StitchBitmap result(FreeImage_Load(FIF_PNG, target.toLocal8Bit().constData(), PNG_DEFAULT));
        ASSERT_TRUE(result);
        // A palette cannot be carried over as it is: the result has to hold real colours, 3 bytes
        // per pixel.
        ASSERT_EQ(FreeImage_GetBPP(result.get()), 24u);
        // 5 mm of stitch after 2 mm of gap at 2834 dots per metre: 14 pixels after 5.
        ASSERT_EQ(FreeImage_GetWidth(result.get()), 19u);
        // A thickness of 1 mm is 2.834 pixels here, rounded to 3.
        ASSERT_EQ(FreeImage_GetHeight(result.get()), 3u);
        // The first and last columns of the gap, then those of the stitch, so a border off by one
        // pixel is noticed.
        for (const unsigned x : {0u, 4u, 5u, 18u}) {
            RGBQUAD colour{};
            ASSERT_TRUE(FreeImage_GetPixelColor(result.get(), x, 1, &colour));
            EXPECT_EQ(colour.rgbBlue, x < 5 ? 0 : 255) << x;
            // With pure blue as the source, any red would reveal swapped colour channels.
            EXPECT_EQ(colour.rgbRed, 0) << x;
        }
    }
}
