#include "platform/webcam/VLWebCamThread.h"

#include "platform/capture/CameraCapture.h"

#include <QtCore/QMutexLocker>

#include <algorithm>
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

void VLWebCamThread::run()
{
    if (frame.empty())
        frame.assign(std::size_t(frameWidth) * std::size_t(frameHeight) * 3, 0);
    std::unique_ptr<CameraCapture> camera = CameraCapture::Create();
    if (camera == nullptr || !camera->Open(0, frameWidth, frameHeight)) {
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
        if (!grabbed) {
            // The frame keeps the last picture: a texture of noise would look like a picture taken.
            std::puts("Error cvGrabFrame()");
            std::fflush(stdout);
            if (!failing)
                emit GrabFailed();
            failing = true;
            continue;
        }
        failing = false;
        QMutexLocker lock(&frameLock);
        std::copy(picture.begin(), picture.end(), frame.begin());
        if (seamlessStep && seamless)
            for (int pass = 0; pass < 2; ++pass)
                seamless(frameWidth, frameHeight, frame.data());
        if (levelStretch && stretch)
            stretch(frameWidth, frameHeight, frame.data());
        emit OnGetAImage();
    }
    camera->Close();
}

} // namespace Velira
