/*
 * Reads a camera through OpenCV and turns its frames into packed, bottom-up rows of the size the
 * caller asked for. Open stores that size, and Grab converts, scales and flips each frame to match
 * it. Create hands out this camera unless SetFactory has put a factory into the slot that both
 * reach through InstalledFactory.
 */
#include "platform/capture/CameraCapture.h"

#include <opencv2/core.hpp>
#include <opencv2/core/utils/logger.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cstring>

namespace Velira {

namespace {

class OpenCvCamera final : public CameraCapture
{
public:
    bool Open(int index, int width, int height) override
    {
        Close();
        // The requested size is kept, not the one the camera settles on, so Width and Height hold
        // it even when opening fails.
        frameWidth = width;
        frameHeight = height;
        // A missing device only fails to open: OpenCV's own warnings on standard error would say
        // no more than the caller's message does.
        const cv::utils::logging::LogLevel level = cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_ERROR);
        const bool opened = capture.open(index, cv::CAP_ANY);
        cv::utils::logging::setLogLevel(level);
        if (!opened)
            return false;
        // These are only requests and their results are ignored: Grab scales whatever size
        // arrives.
        capture.set(cv::CAP_PROP_FRAME_HEIGHT, height);
        capture.set(cv::CAP_PROP_FRAME_WIDTH, width);
        capture.set(cv::CAP_PROP_FPS, 30);
        return capture.isOpened();
    }
    bool IsOpen() const override { return capture.isOpened(); }
    bool Grab(std::vector<unsigned char>& pixels) override
    {
        cv::Mat frame;
        if (!capture.isOpened() || !capture.read(frame) || frame.empty())
            return false;
        if (frame.type() != CV_8UC3) {
            cv::Mat converted;
            if (frame.channels() == 1)
                cv::cvtColor(frame, converted, cv::COLOR_GRAY2BGR);
            else if (frame.channels() == 4)
                cv::cvtColor(frame, converted, cv::COLOR_BGRA2BGR);
            else
                return false;
            // Shares the pixel buffer by reference count, so it outlives the local converted.
            frame = converted;
        }
        if (frame.cols != frameWidth || frame.rows != frameHeight) {
            cv::Mat scaled;
            cv::resize(frame, scaled, cv::Size(frameWidth, frameHeight), 0, 0, cv::INTER_AREA);
            frame = scaled;
        }
        // Rows are copied singly because a Mat may pad them. At 640 x 480 a row is 1920 bytes, and
        // i = 0 takes source row 479.
        const std::size_t row = std::size_t(frameWidth) * 3;
        pixels.resize(row * std::size_t(frameHeight));
        // Bottom row first, as the image code keeps its pixels.
        for (int i = 0; i < frameHeight; ++i)
            std::memcpy(pixels.data() + row * std::size_t(i), frame.ptr(frameHeight - 1 - i), row);
        return true;
    }
    void Close() override
    {
        if (capture.isOpened())
            capture.release();
    }
    int Width() const override { return frameWidth; }
    int Height() const override { return frameHeight; }

private:
    cv::VideoCapture capture;
    int frameWidth = 0;
    int frameHeight = 0;
};

CameraCapture::Factory& InstalledFactory()
{
    static CameraCapture::Factory factory;
    return factory;
}

} // namespace

std::unique_ptr<CameraCapture> CameraCapture::Create()
{
    if (const Factory& factory = InstalledFactory())
        return factory();
    return std::make_unique<OpenCvCamera>();
}

CameraCapture::Factory CameraCapture::SetFactory(Factory factory)
{
    // A moved-from std::function has an unspecified state, so the slot is assigned right after.
    Factory previous = std::move(InstalledFactory());
    InstalledFactory() = std::move(factory);
    return previous;
}

} // namespace Velira
