#include "platform/webcam/VLWebCamThread.h"

#include "platform/webcam/WebCamCapture.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QRandomGenerator>

#include <cstdio>

namespace Velira {

VLWebCamThread::VLWebCamThread(int width, int height) : frameWidth(width), frameHeight(height) {}

VLWebCamThread::~VLWebCamThread()
{
    Stop();
    wait();
}

void VLWebCamThread::run()
{
    if (frame.empty())
        frame.assign(std::size_t(frameWidth) * std::size_t(frameHeight) * 3, 0);
    std::unique_ptr<WebCamCapture> camera = WebCamFactorySlot() ? WebCamFactorySlot()() : nullptr;
    if (camera == nullptr || !camera->Open(frameWidth, frameHeight, 30.0)) {
        emit CameraMissing();
        return;
    }
    running = true;
    while (running) {
        msleep(20);
        QMutexLocker lock(&frameLock);
        if (!camera->Grab(frame.data(), frameWidth, frameHeight)) {
            std::puts("Error cvGrabFrame()");
            std::fflush(stdout);
            QRandomGenerator* random = QRandomGenerator::global();
            for (uchar& byte : frame)
                byte = uchar(random->bounded(256));
        }
        emit OnGetAImage();
    }
}

} // namespace Velira
