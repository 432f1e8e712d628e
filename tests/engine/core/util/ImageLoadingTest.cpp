#include "engine/core/util/ImageLoading.h"

#include "UtilTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <FreeImage.h>

using namespace Velira;

namespace VeliraUtilTest {

class UtilImageLoading : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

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
        bool unsupportedType; // else the coded loading error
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
            EXPECT_EQ(box.text, "Image Loading Error (E12004)");
            EXPECT_EQ(box.code, "E12004");
        }
    }
}

} // namespace VeliraUtilTest
