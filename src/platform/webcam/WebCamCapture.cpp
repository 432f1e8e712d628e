/*
 * Reads camera 0 through OpenCV and brings each picture, whatever its size or channel count, into
 * the caller's fixed frame layout. OpenCV's exceptions end here as a plain false. The camera is
 * made through a replaceable factory.
 */
#include "platform/webcam/WebCamCapture.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cstring>

namespace Velira {

namespace {

class OpenCvWebCam final : public WebCamCapture
{
public:
    bool Open(int width, int height, double framesPerSecond) override
    {
        try {
            if (!capture.open(0))
                return false;
            // These are requests a driver may ignore, so their results go unchecked; Grab adapts
            // to whatever size arrives.
            capture.set(cv::CAP_PROP_FRAME_HEIGHT, height);
            capture.set(cv::CAP_PROP_FRAME_WIDTH, width);
            capture.set(cv::CAP_PROP_FPS, framesPerSecond);
            return capture.isOpened();
        } catch (const cv::Exception&) {
            return false;
        }
    }

    bool Grab(uchar* frame, int width, int height) override
    {
        try {
            if (!capture.grab() || !capture.retrieve(picture) || picture.empty())
                return false;
            // A camera that ignores the size asked for is scaled into the frame, never copied past it.
            cv::Mat bgr = picture;
            // Four channels are taken as BGRA and any other count as gray. A count the gray
            // conversion refuses, such as 2, throws and ends as false.
            if (bgr.channels() != 3)
                cv::cvtColor(picture, bgr, bgr.channels() == 4 ? cv::COLOR_BGRA2BGR : cv::COLOR_GRAY2BGR);
            if (bgr.cols != width || bgr.rows != height)
                cv::resize(bgr, scaled, cv::Size(width, height));
            else
                scaled = bgr;
            // The frame holds the picture's bottom row first, as the textures take it.
            cv::Mat target(height, width, CV_8UC3, frame);
            // target wraps the caller's memory and already has the right size and type, so flip
            // writes straight into the frame. At height 480, picture row 479 lands in frame row 0.
            cv::flip(scaled, target, 0);
            return true;
        } catch (const cv::Exception&) {
            return false;
        }
    }

private:
    cv::VideoCapture capture;
    cv::Mat picture;
    cv::Mat scaled;
};

} // namespace

std::unique_ptr<WebCamCapture> MakeSystemWebCam()
{
    return std::make_unique<OpenCvWebCam>();
}

WebCamFactory& WebCamFactorySlot()
{
    // Made on the first call and returned by reference, so assigning to the result changes what
    // later callers get.
    static WebCamFactory factory = [] { return MakeSystemWebCam(); };
    return factory;
}

} // namespace Velira
