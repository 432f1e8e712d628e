#include "engine/core/util/ImageLoading.h"

#include "engine/core/util/ImageHeaders.h"
#include "platform/ReplacingFile.h"
#include "support/BugReports.h"
#include "support/RefusedWrites.h"

#include "UtilTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <FreeImage.h>
#include <cerrno>
#include <string>
#include <zlib.h>

using namespace Velira;

namespace VeliraUtilTest {

// A TGA of the given bits a pixel (true colour of 24 unless told): the 18-byte header without
// colour map, then body (the ID field of idLength bytes, as far as the file holds it, and the pixels).
QByteArray Targa(int imageType, int width, int height, int idLength, const QByteArray& body, int bits = 24)
{
    const char header[18] = {char(idLength),
                             0,
                             char(imageType),
                             0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             0,
                             char(width & 0xff),
                             char(width >> 8),
                             char(height & 0xff),
                             char(height >> 8),
                             char(bits),
                             0};
    return QByteArray(header, sizeof header) + body;
}

// A PCX of the window 0..width-1 by 0..height-1, the planes of the bits given, the bytes per line
// and the encoding (1 run-length, 0 none), then body.
QByteArray Pcx(int encoding, int width, int height, int planes, int bits, int bytesPerLine, const QByteArray& body)
{
    QByteArray header(128, '\0');
    const auto le16 = [&header](int at, int value) {
        header[at] = char(value & 0xff);
        header[at + 1] = char(value >> 8);
    };
    header[0] = 0x0A;
    header[1] = 5;
    header[2] = char(encoding);
    header[3] = char(bits);
    le16(8, width - 1);
    le16(10, height - 1);
    header[65] = char(planes);
    le16(66, bytesPerLine);
    le16(68, 1);
    return header + body;
}

class UtilImageLoading : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString Save(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteFile(path, bytes));
        return path;
    }

    // The file is refused as the user's bad file, in words and without a bug report, and the image
    // stays as it was.
    void ExpectLoadingError(const QString& path)
    {
        boxes.shown.clear();
        const VeliraTest::BugReportsSince reports;
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::green);
        EXPECT_FALSE(LoadImageToImage(image, path));
        EXPECT_EQ(image.size(), QSize(1, 1));
        EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 0));
        ASSERT_EQ(boxes.shown.size(), 1u);
        ExpectUnreadable(boxes.shown[0].request, path);
        EXPECT_TRUE(reports.New().isEmpty()) << "no bug report";
    }
    static void ExpectUnreadable(const Velira::MessageBoxRequest& box, const QString& path)
    {
        EXPECT_EQ(box.text, "Failed to load the picture \"" + QFileInfo(path).fileName() +
                                "\".\nIt is damaged or cut short, or larger than the program takes.");
        EXPECT_EQ(box.boxType, Velira::MessageBoxType::Information);
        EXPECT_FALSE(box.coded);
    }

    QString SavePng(const QString& name, const QImage& image)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG")) << qPrintable(path);
        return path;
    }

    VeliraTest::RecordingMessageBoxService boxes;
    QTemporaryDir dir;
};

TEST_F(UtilImageLoading, PixelsKeepTheirPlaceAndColour)
{
    QImage source(4, 3, QImage::Format_ARGB32);
    source.fill(QColor(0, 0, 255));
    source.setPixel(0, 2, qRgb(255, 0, 0));       // bottom left
    source.setPixel(3, 0, qRgba(0, 255, 0, 128)); // top right, half transparent
    const QString path = SavePng("marks.png", source);

    QImage image;
    ASSERT_TRUE(LoadImageToImage(image, path));
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(image.size(), QSize(4, 3));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(image.pixel(0, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(3, 0), qRgba(0, 255, 0, 128));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 255));
}

TEST_F(UtilImageLoading, LargePicturesAreScaledToTheSizeLimit)
{
    struct Case
    {
        QSize source;
        QSize loaded;
    };
    const Case cases[] = {
        {{8192, 1024}, {4096, 512}},
        {{1024, 8192}, {512, 4096}},
        {{4096, 16}, {4096, 16}}, // at the limit: untouched
        {{8200, 1}, {4096, 1}},   // a sliver keeps one row instead of vanishing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.source.width()).arg(c.source.height()).toStdString());
        QImage source(c.source, QImage::Format_RGB32);
        source.fill(Qt::gray);
        QImage image;
        ASSERT_TRUE(LoadImageToImage(image, SavePng("large.png", source)));
        EXPECT_EQ(image.size(), c.loaded);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(UtilImageLoading, LimitImageSizeReportsItsFactor)
{
    FIBITMAP* wide = FreeImage_Allocate(5000, 100, 24);
    ASSERT_NE(wide, nullptr);
    float scale = 0.f;
    FIBITMAP* limited = LimitImageSize(wide, scale, FILTER_BICUBIC);
    ASSERT_NE(limited, nullptr);
    EXPECT_FLOAT_EQ(scale, 4096.f / 5000.f);
    EXPECT_EQ(FreeImage_GetWidth(limited), 4096u);
    EXPECT_EQ(FreeImage_GetHeight(limited), 81u); // 100 x 0.8192, cut
    FreeImage_Unload(limited);

    FIBITMAP* small = FreeImage_Allocate(10, 10, 24);
    EXPECT_EQ(LimitImageSize(small, scale, FILTER_BICUBIC), small);
    EXPECT_EQ(scale, 1.f);
    FreeImage_Unload(small);
}

// The short side is the long side's 4096 through the ratio of the sides, height / width in single
// precision. Sides that do not divide 4096 evenly are where a row or column goes astray: 5280 x 165
// has the ratio 1/32 exactly, so 128 rows, where the short side times the factor comes out at
// 127.99.. and loses one; the ratio 36.571430 of 126 x 4608 lies above 4608 / 126, so 4096 over it
// is just under 112; for 15 x 5120 the single-precision quotient rounds up to 12 where a
// double-precision one of the same ratio stays just under.
TEST_F(UtilImageLoading, LimitImageSizeTakesTheShortSideFromTheRatioOfTheSides)
{
    struct Case
    {
        unsigned width, height;
        unsigned limitedWidth, limitedHeight;
        float scale;
    };
    const Case cases[] = {
        {5280, 165, 4096, 128, 4096.f / 5280.f},
        {126, 4608, 111, 4096, 4096.f / 4608.f},
        {15, 5120, 12, 4096, 0.8f},
        {5000, 2500, 4096, 2048, 0.8192f},
        {3000, 6000, 2048, 4096, 4096.f / 6000.f},
        {4097, 4097, 4096, 4096, 4096.f / 4097.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        FIBITMAP* bitmap = FreeImage_Allocate(int(c.width), int(c.height), 24);
        ASSERT_NE(bitmap, nullptr);
        float scale = 0.f;
        FIBITMAP* limited = LimitImageSize(bitmap, scale, FILTER_BILINEAR);
        ASSERT_NE(limited, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(limited), c.limitedWidth);
        EXPECT_EQ(FreeImage_GetHeight(limited), c.limitedHeight);
        EXPECT_FLOAT_EQ(scale, c.scale);
        FreeImage_Unload(limited);
    }
}

TEST_F(UtilImageLoading, UnreadableFilesAreReportedAndLeaveTheImageAlone)
{
    const QString text = dir.filePath("notes.png");
    ASSERT_TRUE(WriteFile(text, "just some text\n"));
    QImage valid(2, 2, QImage::Format_RGB32);
    valid.fill(Qt::red);
    QByteArray png;
    {
        const QString full = SavePng("full.png", valid);
        png = ReadFile(full);
    }
    const QString truncated = dir.filePath("truncated.png");
    ASSERT_TRUE(WriteFile(truncated, png.left(40))); // signature and part of the header

    struct Case
    {
        QString path;
        bool unsupportedType; // else the loading error
    };
    const Case cases[] = {
        {text, true},
        {dir.filePath("missing.png"), true},
        {truncated, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        boxes.shown.clear();
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::green);
        EXPECT_FALSE(LoadImageToImage(image, c.path));
        EXPECT_EQ(image.size(), QSize(1, 1));
        EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 0));
        ASSERT_EQ(boxes.shown.size(), 1u);
        const Velira::MessageBoxRequest& box = boxes.shown[0].request;
        if (c.unsupportedType) {
            EXPECT_EQ(box.text, "Unsupported Image file type : " + c.path);
            EXPECT_FALSE(box.coded);
        } else {
            ExpectUnreadable(box, c.path);
        }
    }
}

TEST_F(UtilImageLoading, TargaFilesAreReadOnlyWithinTheirBytes)
{
    // 3 x 2 pixels, bottom row first: a red row, then blue, red, blue. Blue, green, red per pixel.
    const QByteArray red("\x00\x00\xff", 3);
    const QByteArray blue("\xff\x00\x00", 3);
    const QByteArray raw = red + red + red + blue + red + blue;
    // A run of three red pixels (count - 1 with the top bit), then three raw pixels (count - 1).
    const QByteArray runs = "\x82" + red + "\x02" + blue + red + blue;
    for (const auto& [name, bytes] : {std::pair{"uncompressed", Targa(2, 3, 2, 0, raw)},
                                      std::pair{"run-length encoded", Targa(10, 3, 2, 0, runs)}}) {
        SCOPED_TRACE(name);
        QImage image;
        ASSERT_TRUE(LoadImageToImage(image, Save("sound.tga", bytes)));
        ASSERT_EQ(image.size(), QSize(3, 2));
        EXPECT_EQ(image.pixel(0, 1), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(2, 0), qRgb(0, 0, 255));
    }

    // FreeImage trusts the header: with the pixels starting past the end its run-length decoder
    // handed out a bitmap it had freed, and with less than a packet per row it read past its
    // buffer. Such files are refused before it decodes them.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"run-length pixels start past the end", Targa(10, 3, 2, 44, QByteArray(14, '\x02'))},
        {"fewer run-length bytes than rows", Targa(10, 3, 2, 0, "\x85" + red)},
        {"uncompressed pixels start past the end", Targa(2, 3, 2, 200, raw)},
        {"run-length packets for the first row only", Targa(10, 3, 2, 0, "\x02" + raw.left(9))},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        ExpectLoadingError(Save("damaged.tga", c.bytes));
    }
}

TEST_F(UtilImageLoading, TargaRunsPastTheLastPixelAreRefused)
{
    // FreeImage's run-length decoder checks each packet against the end of its bitmap as if the rows
    // had no padding. Where rows are padded to four bytes (3 pixels of 16 bits, 1 of 8 or 24), a packet
    // that runs past the picture's last pixel passes that check and its pixels are written past the
    // bitmap, over whatever the heap holds there. Such a file is damaged: refused before decoding.
    const QByteArray pixel16("\x1f\x7c", 2); // magenta in 5-5-5
    const QByteArray red24("\x00\x00\xff", 3);
    const QByteArray grey8("\x80", 1);
    // Packets of one row each load, 16 bits of 3 x 2 as 8 bits of 1 x 2.
    for (const auto& [name, bytes] : {std::pair{"16 bits", Targa(10, 3, 2, 0, ("\x82" + pixel16).repeated(2), 16)},
                                      std::pair{"8 bits", Targa(11, 1, 2, 0, ("\x80" + grey8).repeated(2), 8)}}) {
        SCOPED_TRACE(name);
        QImage image;
        ASSERT_TRUE(LoadImageToImage(image, Save("sound.tga", bytes)));
        EXPECT_EQ(image.height(), 2);
    }
    const struct
    {
        const char* name;
        QByteArray bytes;
    } overrunning[] = {
        // Runs of 8 pixels over a picture of 6: two of them land past the bitmap.
        {"16-bit run", Targa(10, 3, 2, 0, "\x87" + pixel16 + QByteArray(3, '\0'), 16)},
        {"16-bit raw packet", Targa(10, 3, 2, 0, "\x06" + pixel16.repeated(7), 16)},
        {"8-bit run", Targa(11, 1, 2, 0, "\x87" + grey8 + QByteArray(2, '\0'), 8)},
        {"24-bit run", Targa(10, 1, 4, 0, "\x84" + red24 + QByteArray(12, '\0'))},
        // A packet of 5 pixels where 4 are left, after a first of 2.
        {"second packet", Targa(10, 3, 2, 0, "\x81" + pixel16 + "\x84" + pixel16, 16)},
    };
    for (const auto& c : overrunning) {
        SCOPED_TRACE(c.name);
        ExpectLoadingError(Save("overrunning.tga", c.bytes));
        int format = 0;
        EXPECT_EQ(DecodeImageFile(dir.filePath("overrunning.tga"), false, format), nullptr);
        EXPECT_EQ(format, FIF_TARGA);
    }
}

TEST_F(UtilImageLoading, PcxFilesAreReadOnlyWithinTheirBytes)
{
    // 4 x 2 pixels: the top row red, the bottom row green. An 8-bit picture takes the palette after
    // its pixels (the mark 0x0C, then 256 colours: 0 black, 1 red, 2 green); three planes of 8 bits
    // give red, green and blue rows one after the other.
    QByteArray palette = QByteArray(1, '\x0C') + QByteArray("\x00\x00\x00\xff\x00\x00\x00\xff\x00", 9);
    palette += QByteArray(769 - palette.size(), '\0');
    const QByteArray redRuns("\xC4\xff\xC4\x00\xC4\x00", 6);
    const QByteArray greenRuns("\xC4\x00\xC4\xff\xC4\x00", 6);
    const QByteArray ones(4, '\x01');
    const QByteArray twos(4, '\x02');
    const struct
    {
        const char* name;
        QByteArray bytes;
    } sound[] = {
        {"8 bits, run-length", Pcx(1, 4, 2, 1, 8, 4, "\xC4\x01\xC4\x02" + palette)},
        // The decoder skips all but one byte of a row's length after each row of one plane.
        {"8 bits, uncompressed", Pcx(0, 4, 2, 1, 8, 4, ones + twos.left(3) + twos + palette)},
        {"24 bits, run-length", Pcx(1, 4, 2, 3, 8, 4, redRuns + greenRuns)},
    };
    for (const auto& c : sound) {
        SCOPED_TRACE(c.name);
        QImage image;
        ASSERT_TRUE(LoadImageToImage(image, Save("sound.pcx", c.bytes)));
        ASSERT_EQ(image.size(), QSize(4, 2));
        EXPECT_EQ(image.pixel(3, 0), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(0, 1), qRgb(0, 255, 0));
    }

    // FreeImage decodes each row from a buffer of the file's bytes that it fills as far as the file
    // goes: rows that run past the end (a line length far beyond the width, rows the file does not
    // hold) came out of memory nothing had written. A line length short of the width has it read
    // the planes past their row. Such files are refused before it decodes them.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"bytes per line far past the width", Pcx(1, 4, 2, 1, 8, 60000, "\xC4\x20\xC4\x40")},
        {"run-length bytes for the first row only", Pcx(1, 4, 2, 3, 8, 4, redRuns)},
        {"a run-length packet cut after its count", Pcx(1, 4, 2, 1, 8, 4, "\xC4\x01\xC4")},
        {"uncompressed rows cut short", Pcx(0, 4, 2, 1, 8, 4, ones + twos)},
        {"bytes per line short of the width", Pcx(1, 40, 2, 3, 8, 4, redRuns + greenRuns)},
        {"a palette marked at the pixels' start of a short file",
         Pcx(0, 4, 2, 1, 8, 4, "\x0C" + ones.left(3) + twos.left(3) + twos)},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        ExpectLoadingError(Save("damaged.pcx", c.bytes));
        int format = 0;
        EXPECT_EQ(DecodeImageFile(dir.filePath("damaged.pcx"), false, format), nullptr);
        EXPECT_EQ(format, FIF_PCX);
    }
}

TEST_F(UtilImageLoading, PortableMapsWhoseNumbersDoNotFitAreRefused)
{
    // 3 x 2 pixels, a byte a row: a raw bitmap, with a comment in its header, and a grey map.
    const QByteArray rows("\x40\x80", 2);
    for (const auto& [name, bytes] : {std::pair{"raw bitmap", QByteArray("P4\n3 2\n") + rows},
                                      std::pair{"with a comment", QByteArray("P4\n# drawn by hand\n3 2\n") + rows},
                                      std::pair{"grey map", QByteArray("P5 3 2 255\n") + QByteArray(6, '\x7f')}}) {
        SCOPED_TRACE(name);
        QImage image;
        ASSERT_TRUE(LoadImageToImage(image, Save("sound.pbm", bytes)));
        EXPECT_EQ(image.size(), QSize(3, 2));
    }
    // FreeImage reads the digits into an int: 4294878407 wraps to -88889, of which it allocated a
    // bitmap 88889 pixels wide and then wrote rows of 536859801 bytes into it.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"raw bitmap 4294878407 wide", QByteArray("P4\n4294878407 1\n") + rows},
        {"grey map 4294967299 wide", QByteArray("P5\n4294967299 2\n255\n") + QByteArray(6, '\x7f')},
        {"height past the int", QByteArray("P4\n3 2147483648\n") + rows},
        {"float map 4294967295 wide", QByteArray("PF\n4294967295 1\n-1.0\n") + QByteArray(12, '\0')},
        {"cut inside its header", QByteArray("P4\n3 2")},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        ExpectLoadingError(Save("damaged.pbm", c.bytes));
    }
}

TEST_F(UtilImageLoading, PicturesDeclaringMoreThanTheMemoryLimitAreRefused)
{
    // Headers alone, declaring more pixels than kMaxDecodedImageBytes holds at 32 bits: FreeImage
    // would allocate all of them before finding the file short.
    QByteArray bitmap("BM");
    const auto put32 = [&bitmap](quint32 value) {
        for (int i = 0; i < 4; ++i)
            bitmap += char((value >> (8 * i)) & 0xff);
    };
    put32(60);                  // file size
    put32(0);                   // reserved
    put32(54);                  // pixel offset
    put32(40);                  // info header size
    put32(20000);               // width
    put32(20000);               // height
    put32(1 | (24u << 16));     // one plane, 24 bits a pixel
    for (int i = 0; i < 6; ++i) // no compression, sizes, resolution, colours
        put32(0);
    bitmap += QByteArray(6, '\x7f');
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"TGA of 16384 x 8193", Targa(2, 16384, 8193, 0, QByteArray(12, '\x7f'))},
        {"BMP of 20000 x 20000", bitmap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectLoadingError(Save("large", c.bytes));
    }
}

TEST_F(UtilImageLoading, PicturesWhoseDataCannotHoldWhatTheyDeclareAreRefused)
{
    // A uniform picture compresses far, and still loads.
    QImage plain(2000, 2000, QImage::Format_RGB32);
    plain.fill(qRgb(10, 20, 30));
    const QString plainPath = SavePng("plain.png", plain);
    ASSERT_LT(QFileInfo(plainPath).size(), 2000 * 2000 * 3 / 100);
    QImage loaded;
    ASSERT_TRUE(LoadImageToImage(loaded, plainPath));
    EXPECT_EQ(loaded.pixel(1999, 1999), qRgb(10, 20, 30));

    // A PNG whose header was changed to declare 8000 x 8000 pixels (its checksum made to match):
    // the few hundred bytes of data cannot hold them.
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::red);
    QByteArray png = ReadFile(SavePng("small.png", small));
    ASSERT_EQ(png.mid(12, 4), "IHDR");
    for (int i = 0; i < 2; ++i) {
        const quint32 side = 8000;
        for (int b = 0; b < 4; ++b)
            png[16 + 4 * i + b] = char((side >> (8 * (3 - b))) & 0xff);
    }
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17));
    for (int b = 0; b < 4; ++b)
        png[29 + b] = char((crc >> (8 * (3 - b))) & 0xff);

    const QByteArray red("\x00\x00\xff", 3);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        // 768 x 53504 pixels declared in 55 bytes: once padded with zeros, 71 s and 755 MB.
        {"uncompressed TGA of 41 megapixels in 55 bytes", Targa(2, 768, 53504, 0, red.repeated(12) + red.left(1))},
        {"uncompressed TGA one pixel short", Targa(2, 3, 2, 0, red.repeated(5))},
        {"run-length TGA with one packet for a row of 300", Targa(10, 300, 2, 0, ("\xff" + red).repeated(3))},
        {"PNG declaring 8000 x 8000 in a few hundred bytes", png},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectLoadingError(Save("short", c.bytes));
        int format = 0;
        EXPECT_EQ(DecodeImageFile(dir.filePath("short"), false, format), nullptr);
    }
}

TEST_F(UtilImageLoading, PicturesOfEveryFormatAreBoundedByWhatTheyDeclare)
{
    // Formats whose header FreeImage cannot read on its own: their sizes are read from the bytes.
    // Sound small pictures of them (those FreeImage writes here) load; headers declaring more than the memory limit, or
    // files that do not hold the header the decoder reads, are refused before the decoder allocates anything.
    const struct
    {
        const char* name;
        FREE_IMAGE_FORMAT format;
        int bits;
    } writable[] = {
        {"GIF", FIF_GIF, 8},

        {"ICO", FIF_ICO, 32},
    };
    for (const auto& w : writable) {
        SCOPED_TRACE(w.name);
        FIBITMAP* bitmap = FreeImage_Allocate(16, 16, w.bits);
        ASSERT_NE(bitmap, nullptr);
        const QString path = dir.filePath(QStringLiteral("small"));
        ASSERT_TRUE(FreeImage_Save(w.format, bitmap, path.toLocal8Bit().constData(), 0));
        FreeImage_Unload(bitmap);
        QImage loaded;
        EXPECT_TRUE(LoadImageToImage(loaded, path));
        EXPECT_EQ(loaded.size(), QSize(16, 16));
    }

    // Little- and big-endian fields.
    const auto field = [](quint32 value, int bytes, bool big) {
        QByteArray out(bytes, '\0');
        for (int i = 0; i < bytes; ++i)
            out[big ? bytes - 1 - i : i] = char((value >> (8 * i)) & 0xff);
        return out;
    };
    const auto le16 = [&field](quint32 v) { return field(v, 2, false); };
    const auto le32 = [&field](quint32 v) { return field(v, 4, false); };
    const auto be16 = [&field](quint32 v) { return field(v, 2, true); };
    const auto be32 = [&field](quint32 v) { return field(v, 4, true); };
    // A GIF of the screen size with one frame of its own size, the frame's data a single code.
    const auto gif = [&le16](quint32 screen, quint32 frame) {
        return "GIF89a" + le16(screen) + le16(screen) + QByteArray("\x00\x00\x00", 3) + "," + le16(0) + le16(0) +
               le16(frame) + le16(frame) + QByteArray("\x00\x02\x02\x44\x01\x00;", 7);
    };
    // A DDS header with a 32-bit RGBA pixel format.
    QByteArray dds = "DDS " + le32(124) + le32(0x1007) + le32(100000) + le32(100000);
    dds += QByteArray(76 - dds.size(), '\0') + le32(32) + le32(0x41) + le32(0) + le32(32) + le32(0xff0000) +
           le32(0xff00) + le32(0xff) + le32(0xff000000);
    dds += QByteArray(128 - dds.size(), '\0') + QByteArray(64, '\x7f');
    QByteArray sgi = be16(474) + QByteArray("\x01\x01", 2) + be16(3) + be16(65535) + be16(65535) + be16(4);
    sgi += QByteArray(512 - sgi.size(), '\0') + QByteArray(64, '\x7f');
    const QByteArray j2k = QByteArray("\xff\x4f\xff\x51", 4) + be16(41) + be16(0) + be32(100000) + be32(100000) +
                           QByteArray(24, '\0') + be16(3) + QByteArray(9, '\x07') + QByteArray(64, '\x7f');
    // Width and height of a million pixels each as multi-byte integers.
    const QByteArray wbmp = QByteArray("\x00\x00\xbd\x84\x40\xbd\x84\x40", 8) + QByteArray(64, '\0');
    // An icon directory of 512 entries in 36 bytes, and one whose image lies past the end.
    const QByteArray shortIcon =
        QByteArray::fromHex("0000010000020000000000000000ff00ff00ff00cb00ff0000dfff800000010000"
                            "00000000");
    const QByteArray iconPastItsEnd =
        le16(0) + le16(1) + le16(1) + QByteArray(8, '\x10') + le32(4000) + QByteArray(8, '\0');
    // One 2 x 2 image of the given bit count after the directory, its header's height counting the
    // mask rows too, and rows enough for any bit count.
    const auto icon = [&le16, &le32](quint32 bits) {
        return le16(0) + le16(1) + le16(1) + QByteArray("\x02\x02\x00\x00", 4) + le16(1) + le16(quint16(bits)) +
               le32(296) + le32(22) + le32(40) + le32(2) + le32(4) + le16(1) + le16(quint16(bits)) +
               QByteArray(24, '\0') + QByteArray(256, '\x55');
    };
    const struct
    {
        const char* name;
        QByteArray bytes;
    } refused[] = {
        {"GIF of a 60000 x 60000 screen", gif(60000, 5)},
        {"GIF with a frame of 60000 x 60000", gif(5, 60000)},
        {"DDS of 100000 x 100000", dds},
        {"SGI of 65535 x 65535 in four channels", sgi},
        {"JPEG 2000 code stream of 100000 x 100000", j2k},
        {"icon directory longer than the file", shortIcon},
        {"icon whose image lies past the end", iconPastItsEnd},
        {"icon of 248 bits a pixel", icon(248)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        ExpectLoadingError(Save("declared", c.bytes));
    }
    // What each header declares, as read before any decoder runs.
    const struct
    {
        const char* name;
        FREE_IMAGE_FORMAT format;
        QByteArray bytes;
        quint64 pixels;
    } declared[] = {
        {"GIF screen", FIF_GIF, gif(60000, 5), 3600000000ull},
        {"GIF frame", FIF_GIF, gif(5, 60000), 3600000000ull},
        {"DDS", FIF_DDS, dds, 10000000000ull},
        {"SGI", FIF_SGI, sgi, 65535ull * 65535ull},
        {"JPEG 2000 code stream", FIF_J2K, j2k, 10000000000ull},
        {"WBMP", FIF_WBMP, wbmp, 1000000000000ull},
    };
    for (const auto& d : declared) {
        SCOPED_TRACE(d.name);
        ImageHeaders::DeclaredSize size;
        ASSERT_TRUE(ImageHeaders::ReadDeclaredSize(d.format, reinterpret_cast<const uchar*>(d.bytes.constData()),
                                                   d.bytes.size(), size));
        EXPECT_EQ(size.pixels, d.pixels);
        EXPECT_FALSE(
            ImageHeaders::ReadDeclaredSize(d.format, reinterpret_cast<const uchar*>(d.bytes.constData()), 6, size))
            << "a header cut short declares nothing";
    }
    EXPECT_FALSE(ImageHeaders::IconLayoutFits(reinterpret_cast<const uchar*>(shortIcon.constData()), shortIcon.size()));

    // WBMP carries no signature: the image library decodes it by its file name.
    int format = FIF_UNKNOWN;
    EXPECT_EQ(DecodeImageFile(Save("declared.wbmp", wbmp), true, format), nullptr);
    EXPECT_EQ(format, FIF_WBMP);
}

// Pictures are written as every file is: the Qt writer and FreeImage's (which writes by name) both
// leave the picture that stood there byte for byte when the disk refuses the new one, and say why.
TEST_F(UtilImageLoading, APictureTheDiskRefusesKeepsTheOldOneAndNamesTheCause)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString root = dir.path() + QLatin1Char('/');
    const QString path = root + "shot.png";
    ASSERT_TRUE(SaveImageFile(picture, path));
    const QByteArray before = ReadFile(path);
    picture.fill(Qt::blue);
    FIBITMAP* bitmap = FreeImage_Allocate(64, 64, 24);
    ASSERT_NE(bitmap, nullptr);
    for (const auto& [step, cause] : VeliraTest::kRefusedSteps) {
        SCOPED_TRACE(cause);
        const ReplacingFile::ScopedWriteFault fault(VeliraTest::FullDisk(step, QStringLiteral("shot.png"), 32));
        QString failure;
        EXPECT_FALSE(SaveImageFile(picture, path, "PNG", -1, &failure));
        EXPECT_EQ(failure.toStdString(), cause);
        failure.clear();
        EXPECT_FALSE(SavePngFile(bitmap, path, 0, &failure));
        EXPECT_EQ(failure.toStdString(), cause);
        EXPECT_EQ(ReadFile(path), before);
    }
    FreeImage_Unload(bitmap);
    EXPECT_EQ(QDir(root).entryList({".shot*"}, QDir::Files | QDir::Hidden), QStringList{});
}

} // namespace VeliraUtilTest
