#include "platform/capture/VideoFileWriter.h"

#include "platform/ReplacingFile.h"

#include <QtCore/QFile>
#include <QtGui/QImage>

#include <opencv2/core.hpp>
#include <opencv2/core/utils/logger.hpp>
#include <opencv2/videoio.hpp>

#include <cstring>

namespace Velira {

struct VideoFileWriter::Writer
{
    explicit Writer(const QString& path) : file(path) {}
    ReplacingFile file;
    cv::VideoWriter video;
};

VideoFileWriter::VideoFileWriter() = default;

VideoFileWriter::~VideoFileWriter()
{
    Close();
}

bool VideoFileWriter::Open(const QString& path, const char (&fourcc)[5], double framesPerSecond, int width, int height)
{
    Close();
    if (path.isEmpty() || width <= 0 || height <= 0 || framesPerSecond <= 0.)
        return false;
    error.clear();
    auto opened = std::make_unique<Writer>(path);
    // The encoder writes by name; the file takes the path's suffix, so the container is the same.
    if (!opened->file.Open(ReplacingFile::Face::ByName)) {
        error = opened->file.Error();
        return false;
    }
    // The encoder library reports its choices on the console; that is nothing the user reads.
    const cv::utils::logging::LogLevel level = cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_ERROR);
    // The encoder library knows the AVI codec tags in capitals only and writes a tag of its own in
    // place of "xvid": asked in capitals, the file names the codec that was asked for.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    const int code = cv::VideoWriter::fourcc(upper(fourcc[0]), upper(fourcc[1]), upper(fourcc[2]), upper(fourcc[3]));
    const bool ok = opened->video.open(QFile::encodeName(opened->file.TemporaryPath()).toStdString(), code,
                                       framesPerSecond, cv::Size(width, height), true);
    cv::utils::logging::setLogLevel(level);
    if (!ok || !opened->video.isOpened())
        return false;
    writer = std::move(opened);
    frameWidth = width;
    frameHeight = height;
    return true;
}

bool VideoFileWriter::IsOpen() const
{
    return writer != nullptr;
}

bool VideoFileWriter::Write(const QImage& image)
{
    if (writer == nullptr || image.isNull())
        return false;
    QImage frame = image.size() == QSize(frameWidth, frameHeight)
                       ? image
                       : image.scaled(frameWidth, frameHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Blue, green, red bytes in rows, as the encoders take them.
    frame = frame.convertToFormat(QImage::Format_BGR888);
    cv::Mat pixels(frameHeight, frameWidth, CV_8UC3);
    for (int y = 0; y < frameHeight; ++y)
        std::memcpy(pixels.ptr(y), frame.constScanLine(y), static_cast<size_t>(frameWidth) * 3);
    writer->video.write(pixels);
    return true;
}

bool VideoFileWriter::Close()
{
    if (writer == nullptr)
        return false;
    writer->video.release();
    const bool written = writer->file.Commit();
    error = writer->file.Error();
    writer.reset();
    return written;
}

void VideoFileWriter::Discard()
{
    if (writer == nullptr)
        return;
    writer->video.release();
    writer->file.Discard();
    writer.reset();
}

} // namespace Velira
