#include "platform/webcam/VLWebCamThread.h"

#include "platform/capture/CameraCapture.h"

#include <QtCore/QMutexLocker>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace Velira {

VLWebCamThread::VLWebCamThread(int width, int height) : frameWidth(width), frameHeight(height) {}

void VLWebCamThread::SetSeamlessStep(bool on, FrameStep step)
{
    seamlessStep = on;
    seamless = std::move(step);
}

void VLWebCamThread::SetLevelStretch(bool on, FrameStep step)
{
    levelStretch = on;
    stretch = std::move(step);
}

VLWebCamThread::~VLWebCamThread()
{
    Stop();
    wait();
}

namespace {

// The frame of a failed grab: every byte (t * row * column) mod 255, t a fresh tick count for each
// byte, so that the picture flickers and nobody takes it for one the camera took. Row 0 and
// column 0 come out black.
void FillWithNoise(std::vector<uchar>& frame, int width, int height)
{
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j)
            for (int c = 0; c < 3; ++c) {
                const auto t = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
                frame[(std::size_t(i) * std::size_t(width) + std::size_t(j)) * 3 + std::size_t(c)] =
                    static_cast<uchar>(t * std::uint64_t(i) * std::uint64_t(j) % 255u);
            }
}

} // namespace

void VLWebCamThread::run()
{
    if (frame.empty())
        frame.assign(std::size_t(frameWidth) * std::size_t(frameHeight) * 3, 0);
    std::unique_ptr<CameraCapture> camera = CameraCapture::Create();
    if (camera == nullptr || !camera->Open(0, frameWidth, frameHeight)) {
        // No camera: no stream. Noise frames here would look to the user as if streaming had
        // started; the owner says instead that it could not start.
        std::puts("Error cvGrabFrame()");
        std::fflush(stdout);
        emit CameraMissing();
        return;
    }
    running = !stopAsked;
    std::vector<unsigned char> picture;
    bool failing = false;
    while (running && !stopAsked) {
        msleep(20);
        // The camera scales its pictures to the frame size; one of any other size is no picture.
        const bool grabbed = camera->Grab(picture) && picture.size() == frame.size();
        QMutexLocker lock(&frameLock);
        if (grabbed) {
            failing = false;
            std::copy(picture.begin(), picture.end(), frame.begin());
            if (seamlessStep && seamless)
                for (int pass = 0; pass < 2; ++pass)
                    seamless(frameWidth, frameHeight, frame.data());
            if (levelStretch && stretch)
                stretch(frameWidth, frameHeight, frame.data());
        } else {
            // A camera that stops giving pictures (unplugged, say) streams noise, not its last
            // picture, which would look like a live one; GrabFailed lets the owner say why.
            std::puts("Error cvGrabFrame()");
            std::fflush(stdout);
            FillWithNoise(frame, frameWidth, frameHeight);
            if (!failing)
                emit GrabFailed();
            failing = true;
        }
        emit OnGetAImage();
    }
    camera->Close();
}

} // namespace Velira
