#include "platform/webcam/VLWebCamThread.h"

#include "platform/capture/CameraCapture.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QRandomGenerator>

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
    running = true;
    std::vector<unsigned char> picture;
    while (running) {
        msleep(20);
        const bool grabbed = camera->Grab(picture) && picture.size() == frame.size();
        QMutexLocker lock(&frameLock);
        if (grabbed) {
            std::copy(picture.begin(), picture.end(), frame.begin());
        } else {
            std::puts("Error cvGrabFrame()");
            std::fflush(stdout);
            QRandomGenerator* random = QRandomGenerator::global();
            for (uchar& byte : frame)
                byte = uchar(random->bounded(256));
        }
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
