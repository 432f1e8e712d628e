#pragma once

#include <QtCore/QMutex>
#include <QtCore/QThread>

#include <atomic>
#include <vector>

namespace Velira {

// Takes pictures from the webcam, one every 20 ms or so, into a frame of its own (3 bytes a pixel,
// blue-green-red, bottom row first) and tells the GUI thread through OnGetAImage, the frame lock
// held. A picture that cannot be taken gives a frame of noise and a line on standard output; a
// camera that cannot be opened ends the thread with CameraMissing.
class VLWebCamThread : public QThread
{
    Q_OBJECT
public:
    VLWebCamThread(int width, int height);
    ~VLWebCamThread() override;

    // Asks the loop to end after the picture it is taking; wait() then joins it.
    void Stop() { running = false; }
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

protected:
    void run() override;

private:
    const int frameWidth;
    const int frameHeight;
    std::vector<uchar> frame;
    QMutex frameLock;
    std::atomic<bool> running{false};
};

} // namespace Velira
