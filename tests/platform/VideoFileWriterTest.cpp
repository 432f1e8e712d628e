// The video file writer as the preview window's save uses it: an "xvid" AVI of a few frames whose
// headers name XVID at 30 frames per second and that OpenCV's own reader gives back with the frame
// count, size and colours written, and FFmpeg plays frame by frame at the size and rate asked for;
// a file that cannot be made opens no writer.
#include "platform/capture/VideoFileWriter.h"

#include "platform/ReplacingFile.h"
#include "support/AviHeader.h"
#include "support/FfprobeRead.h"
#include "support/RefusedWrites.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <cerrno>

using namespace Velira;

namespace {

// Frame n: left half red, right half green getting brighter with n, a blue bar at the bottom.
QImage Frame(int n, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           y >= size.height() - 8 ? qRgb(0, 0, 230)
                           : x < size.width() / 2 ? qRgb(220, 20, 20)
                                                  : qRgb(20, 60 + 30 * n, 20));
    return image;
}

} // namespace

TEST(VideoFileWriter, WritesAnAviThatReadsBackFrameByFrame)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("take one.avi"));
    const QSize size(96, 64);
    {
        VideoFileWriter writer;
        ASSERT_TRUE(writer.Open(path, "xvid", 30., size.width(), size.height()));
        for (int n = 0; n < 5; ++n)
            EXPECT_TRUE(writer.Write(Frame(n, size)));
        // A frame of another size is scaled to the video's.
        EXPECT_TRUE(writer.Write(Frame(5, size * 2)));
        writer.Close();
        EXPECT_FALSE(writer.IsOpen());
        EXPECT_FALSE(writer.Write(Frame(0, size))) << "nothing after the end";
    }
    // What a player reads first: the XVID code in both the stream and the bitmap header (not a
    // stand-in of the encoder library's), 30 frames per second, the frame size and count.
    const std::optional<VeliraTest::AviHeader> header = VeliraTest::ReadAviHeader(path);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->streamType, QByteArray("vids"));
    EXPECT_EQ(header->handler, QByteArray("XVID"));
    EXPECT_EQ(header->compression, QByteArray("XVID"));
    EXPECT_EQ(header->microSecondsPerFrame, 33333u);
    EXPECT_EQ(header->rate, 30u * header->scale);
    EXPECT_EQ(header->width, 96u);
    EXPECT_EQ(header->height, 64u);
    EXPECT_EQ(header->bitmapWidth, 96u);
    EXPECT_EQ(header->bitmapHeight, 64);
    EXPECT_EQ(header->totalFrames, 6u);
    EXPECT_EQ(header->length, 6u);

    cv::VideoCapture reader(QFile::encodeName(path).toStdString());
    ASSERT_TRUE(reader.isOpened());
    EXPECT_NEAR(reader.get(cv::CAP_PROP_FPS), 30., 0.01);
    int frames = 0;
    cv::Mat picture;
    while (reader.read(picture)) {
        ASSERT_EQ(picture.cols, size.width());
        ASSERT_EQ(picture.rows, size.height());
        // Blue, green, red; the encoder loses a little.
        const cv::Vec3b left = picture.at<cv::Vec3b>(20, 10);
        const cv::Vec3b right = picture.at<cv::Vec3b>(20, 80);
        const cv::Vec3b bottom = picture.at<cv::Vec3b>(60, 48);
        EXPECT_NEAR(left[2], 220, 16) << frames;
        EXPECT_NEAR(left[1], 20, 16) << frames;
        EXPECT_NEAR(right[1], 60 + 30 * frames, 16) << frames;
        EXPECT_NEAR(bottom[0], 230, 20) << frames;
        EXPECT_LT(bottom[2], 40) << frames;
        ++frames;
    }
    EXPECT_EQ(frames, 6);
}

// What a person's player makes of the videos the program saves, read with FFmpeg's own tools: the
// codec the headers name, the frame size and rate asked for and every frame written, each decoded
// without a complaint; for one frame, for a turn of the turntable at its usual size and at another
// rate.
TEST(VideoFileWriter, FfmpegPlaysEveryFrameAtTheSizeAndRateAskedFor)
{
    VELIRA_REQUIRE_FFPROBE();
    const struct
    {
        QSize size;
        double rate;
        int frames;
    } cases[] = {
        {{96, 64}, 30., 1},
        {{96, 64}, 30., 6},
        {{480, 640}, 30., 30},
        {{96, 64}, 25., 5},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " at " << c.rate << ", "
                                        << c.frames << " frames");
        const QString path =
            folder.filePath(QStringLiteral("take %1x%2 %3.avi").arg(c.size.width()).arg(c.size.height()).arg(c.frames));
        VideoFileWriter writer;
        ASSERT_TRUE(writer.Open(path, "xvid", c.rate, c.size.width(), c.size.height()));
        for (int n = 0; n < c.frames; ++n)
            ASSERT_TRUE(writer.Write(Frame(n, c.size)));
        ASSERT_TRUE(writer.Close());

        VeliraTest::FfprobeVideo video;
        QString why;
        ASSERT_TRUE(VeliraTest::ReadVideoWithFfprobe(path, video, why)) << why.toStdString();
        SCOPED_TRACE(testing::Message() << "ffprobe read " << video);
        EXPECT_EQ(video.errors.toStdString(), "");
        EXPECT_EQ(video.codec, QStringLiteral("mpeg4"));
        EXPECT_EQ(video.codecTag, QStringLiteral("XVID"));
        EXPECT_EQ(video.width, c.size.width());
        EXPECT_EQ(video.height, c.size.height());
        EXPECT_NEAR(video.frameRate, c.rate, 1e-6);
        EXPECT_EQ(video.framesDecoded, c.frames);
        EXPECT_EQ(video.framesInHeader, c.frames);
        EXPECT_NEAR(video.duration, c.frames / c.rate, 1e-3);
    }
}

TEST(VideoFileWriter, OpensNoWriterWhereNoFileCanBeMade)
{
    QTemporaryDir folder;
    VideoFileWriter writer;
    EXPECT_FALSE(writer.Open(folder.filePath(QStringLiteral("no such folder/take.avi")), "xvid", 30., 64, 48));
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_FALSE(writer.Open(QString(), "xvid", 30., 64, 48));
    EXPECT_FALSE(writer.Open(folder.filePath(QStringLiteral("empty.avi")), "xvid", 30., 0, 48));
    EXPECT_FALSE(writer.Write(QImage(64, 48, QImage::Format_RGB32)));
}

// The encoder writes a file beside the video's path, which takes its place only when the video is
// finished: a take that the disk refuses (at the flush or the rename), or one given up, leaves the
// video saved before byte for byte and says why.
TEST(VideoFileWriter, AFailedOrAbandonedTakeKeepsTheVideoThatWasThere)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("take.avi"));
    const QSize size(64, 48);
    {
        VideoFileWriter writer;
        ASSERT_TRUE(writer.Open(path, "xvid", 30., size.width(), size.height()));
        EXPECT_TRUE(writer.Write(Frame(0, size)));
        ASSERT_TRUE(writer.Close());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    for (const auto& [step, cause] : VeliraTest::kRefusedSteps) {
        SCOPED_TRACE(cause);
        const ReplacingFile::ScopedWriteFault fault(VeliraTest::FullDisk(step, QStringLiteral("take.avi"), 100));
        VideoFileWriter writer;
        ASSERT_TRUE(writer.Open(path, "xvid", 30., size.width(), size.height()));
        for (int n = 0; n < 3; ++n)
            EXPECT_TRUE(writer.Write(Frame(n, size)));
        EXPECT_FALSE(writer.Close());
        EXPECT_EQ(writer.Error().toStdString(), cause);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        file.close();
    }
    VideoFileWriter abandoned;
    ASSERT_TRUE(abandoned.Open(path, "xvid", 30., size.width(), size.height()));
    EXPECT_TRUE(abandoned.Write(Frame(1, size)));
    abandoned.Discard();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("take.avi")});
}
