#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <atomic>
#include <cstdint>
#include <memory>

namespace Velira {

class ProcessJob;
class RendererBridge;

// What the preview thread asks of the window that shows its image. Redraw is called from the
// preview thread: the window must hand the repaint over to its own thread.
class PreviewView
{
public:
    virtual ~PreviewView() = default;
    virtual void Redraw() = 0;
};

// The worker thread of the render window. It owns the link to the external renderer: it keeps the
// renderer running, has it start its preview service, sends it the scene, resolution, setting and
// camera commands that the window queues, and copies the preview frames it serves into one shared
// image that the window paints. While nothing is due it sleeps on a wait condition until Wake.
//
// Three mutexes, never two held at once: the link mutex guards the renderer link and the pending
// scene and resolution texts (held by the thread for the whole of a macro, so LoadScene and
// SetPreviewRect may wait for one); the image mutex guards the image; the state mutex guards the
// waiting flag, the queued commands and the camera values. The other flags are written by one thread
// and polled by the other.
//
// The preview service's channel is made in the renderer link's own private folder, which only this
// user can enter and whose name is new for every link, so no other program can serve or read it.
class QtPreviewThread : public QThread
{
    Q_OBJECT

public:
    explicit QtPreviewThread(PreviewView* view);
    // Stops the thread (the renderer is asked to quit and ended when it does not) and closes the link.
    ~QtPreviewThread() override;

    // Creates the link to the renderer program at executablePath; the preview service's channel is
    // called previewPipeName in the link's folder. False when the link is open already or the name is
    // not a plain file name.
    bool OpenLink(const QString& executablePath, const QString& previewPipeName);
    bool IsLinkOpen() const;
    // The job that the links opened later start their renderer in (the render window's): no
    // renderer outlives it. None: the renderer is started on its own.
    void SetProcessJob(ProcessJob* job) { processJob = job; }
    // Queues the commands that load the scene file; false without a link, while an earlier load has
    // brought no frame yet, or when the path cannot be sent safely.
    bool LoadScene(const QString& scenePath);
    // The area of the window the preview covers, inclusive bounds.
    void SetPreviewRect(int left, int top, int right, int bottom);
    void ClearImage();
    bool IsWaiting() const;
    void Wake();

    // A command from the render settings, sent before the next frame is asked for.
    void QueueRendererCommand(const QByteArray& command);
    // The eye point and the rotation angles (radians) of the window's camera.
    void SetCameraValues(const vec3& position, const vec3& angles);

    // The full path of the preview service's channel (empty without a link).
    QString PreviewPipeName() const;
    bool IsLoading() const { return loading; }
    bool IsStreaming() const { return streaming; }
    std::uint32_t Status() const { return status; }
    QSize PreviewSize() const;

    // The image is read and painted under this mutex.
    QMutex& ImageMutex() { return imageMutex; }
    const QImage& PreviewImage() const { return previewImage; }

    static inline const QColor kBackground{140, 140, 140};
    static inline const QColor kLoadingMark{255, 48, 131};
    static inline const QColor kFrameMark{48, 145, 255};
    static inline const QColor kFinishedMark{250, 250, 250};
    static constexpr int kMarkSide = 20;
    // How long the destructor lets the thread finish its step before it breaks off the renderer's
    // replies; every wait of the link is bounded after that.
    static constexpr unsigned long kStopWaitMs = 3000;

signals:
    void resultReady(const QString& result);

public slots:
    void handleResults(const QString& result);

protected:
    void run() override;

private:
    bool LinkOpenLocked() const { return bridge != nullptr; }
    bool ResizeImage();
    void CloseLink();
    void PaintMark(const QColor& colour);
    int PreviewWidth() const { return previewRect[2] - previewRect[0] + 1; }
    int PreviewHeight() const { return previewRect[3] - previewRect[1] + 1; }
    QByteArray ResolutionCommands() const;

    std::atomic<bool> streaming{false};
    std::atomic<bool> running{false};
    bool waiting = false;
    mutable QMutex stateMutex;
    QWaitCondition waitCondition;
    QString previewPipeName;
    std::unique_ptr<RendererBridge> bridge;
    ProcessJob* processJob = nullptr;
    QByteArray jobText;
    mutable QMutex linkMutex;
    std::atomic<std::uint32_t> status{0};
    std::atomic<bool> commandsPending{false};
    QByteArray pendingResolutionCommands;
    QByteArray pendingSceneCommands;
    QList<QByteArray> queuedCommands;
    vec3 cameraPosition{0.f, 1500.f, 3000.f};
    vec3 cameraAngles{0.f, 0.f, 0.f};
    float cameraFocal = 0.05f;
    bool cameraFlag = false;
    std::atomic<bool> cameraChanged{true};
    std::atomic<bool> resolutionChanged{true};
    std::atomic<bool> qualityChanged{true};
    std::int32_t previewSamples = 40;
    std::int32_t previewPercentage = 25;
    std::int32_t previewId = 0;
    mutable QMutex imageMutex;
    // Written by the GUI thread, read by both; the image follows it on the preview thread.
    std::atomic<int> previewRect[4] = {0, 0, 499, 499};
    QImage previewImage;
    std::atomic<bool> loading{false};
    PreviewView* view = nullptr;
};

} // namespace Velira
