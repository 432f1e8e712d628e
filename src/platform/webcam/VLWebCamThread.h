#pragma once

#include <QtCore/QMutex>
#include <QtCore/QThread>

#include <atomic>
#include <functional>
#include <vector>

namespace Velira {

// Takes pictures from the webcam, one every 20 ms or so, into a frame of its own (3 bytes a pixel,
// blue-green-red, bottom row first) and tells the GUI thread through OnGetAImage, the frame lock
// held. A picture that cannot be taken writes a line on standard output, fills the frame with noise
// and is signalled like a picture; the first time after a picture was taken (or at the start) it
// also signals GrabFailed. The loop goes on, so a camera that comes back streams again. A camera
// that cannot be opened ends the thread with CameraMissing.
//
// Two steps can work on each frame before it is signalled: the seamless tile, run twice, and the
// level stretch. Both are off unless their owner switches them on before the thread starts (the
// fabric list streams the picture as taken).
class VLWebCamThread : public QThread
{
    Q_OBJECT
public:
    VLWebCamThread(int width, int height);
    ~VLWebCamThread() override;

    // A step on one frame in place: width x height pixels of 3 bytes, bottom row first.
    using FrameStep = std::function<void(int width, int height, unsigned char* pixels)>;
    // Set before start(): the thread reads them while it runs. A switch that is on without a step
    // does nothing.
    void SetSeamlessStep(bool on, FrameStep step = {});
    void SetLevelStretch(bool on, FrameStep step = {});
    bool IsSeamlessStepOn() const { return seamlessStep; }
    bool IsLevelStretchOn() const { return levelStretch; }

    // Asks the loop to end after the picture it is taking; wait() then joins it. A stop asked for
    // while the camera is still being opened holds too: the loop then never starts.
    void Stop()
    {
        stopAsked = true;
        running = false;
    }
    bool IsRunning() const { return running; }

    int GetFrameWidth() const { return frameWidth; }
    int GetFrameHeight() const { return frameHeight; }
    // Held while the frame is written and while the GUI thread reads it.
    QMutex& FrameLock() { return frameLock; }
    // Empty until the thread first ran.
    const std::vector<uchar>& Frame() const { return frame; }

signals:
    void OnGetAImage();
    void CameraMissing();
    void GrabFailed();

protected:
    void run() override;

private:
    const int frameWidth;
    const int frameHeight;
    std::vector<uchar> frame;
    QMutex frameLock;
    std::atomic<bool> running{false};
    std::atomic<bool> stopAsked{false};
    bool seamlessStep = false;
    bool levelStretch = false;
    FrameStep seamless;
    FrameStep stretch;
};

} // namespace Velira
