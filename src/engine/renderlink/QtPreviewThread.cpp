/*
 * Keeps a preview image up to date from an external renderer, on a thread of its own. The window's
 * calls only store texts, values and flags; run picks them up, sends scene, resolution and queued
 * commands as macros over the RendererBridge, and sends camera, quality and size over a
 * PreviewChannel local to run. Frames come back over that channel and are copied into the shared
 * image, after which the view is told to redraw. OpenLink must come before the thread is started,
 * since run returns at once without a link. A lost channel leads to a new connection, while a
 * failed start macro ends the thread.
 */
#include "engine/renderlink/QtPreviewThread.h"

#include "engine/renderlink/PreviewChannel.h"
#include "engine/renderlink/RendererBridge.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QMutexLocker>

#include <algorithm>

namespace Velira {

namespace {

// The threshold is info, so the qCDebug lines of this category stay silent unless logging rules
// switch them on.
Q_LOGGING_CATEGORY(lcPreview, "velira.preview", QtInfoMsg)

// A request failed because the renderer or its channel went away: the connection is over.
bool ChannelLost(std::uint32_t status)
{
    return status == RendererStatus::ChannelClosed || status == RendererStatus::Transport;
}

// The top bit marks a failure: 0x80000001 counts as one, while a nonzero word such as 1 does not.
bool Failed(std::uint32_t status)
{
    return (status & 0x80000000u) != 0;
}

} // namespace

QtPreviewThread::QtPreviewThread(PreviewView* view) : view(view)
{
    Q_ASSERT(view != nullptr);
    previewImage = QImage(PreviewWidth(), PreviewHeight(), QImage::Format_RGB888);
    previewImage.fill(kBackground);
    // The signal is emitted on the worker thread while this object belongs to the thread that
    // created it, so the slot runs later, from that thread's event loop.
    connect(this, &QtPreviewThread::resultReady, this, &QtPreviewThread::handleResults);
}

QtPreviewThread::~QtPreviewThread()
{
    // Both flags are cleared before Wake, so that a sleeping thread finds them false when it goes
    // on. One that is just about to sleep sees running false in its last check and stays awake.
    streaming = false;
    running = false;
    Wake();
    quit();
    // The thread may be waiting for a reply; a renderer that stops answering must not keep the
    // program from ending, so after a while its replies are broken off.
    if (!wait(kStopWaitMs)) {
        // PreviewChannel::Receive looks for this request before each read slice, so a pending
        // reply is given up within about one slice.
        RendererBridge::RequestAbort();
        wait();
    }
    // Comes after the wait because run uses the bridge up to its end. It also frees a link whose
    // thread was never started.
    CloseLink();
}

// The closing result string is not used: nothing in the program waits on it.
void QtPreviewThread::handleResults(const QString&) {}

bool QtPreviewThread::OpenLink(const QString& executablePath, const QString& previewPipeName)
{
    QMutexLocker locker(&linkMutex);
    if (LinkOpenLocked())
        return false;
    // A plain name: the channel stays inside the link's private folder.
    if (previewPipeName.isEmpty() || previewPipeName.contains(QLatin1Char('/')) ||
        previewPipeName == QLatin1String(".") || previewPipeName == QLatin1String(".."))
        return false;
    // The link is built in a local and moved into bridge only at the end, so a failure on the way
    // leaves no half-open link behind.
    auto link = std::make_unique<RendererBridge>();
    const QString base = link->ChannelBase();
    if (base.isEmpty())
        return false;
    link->SetExecutable(executablePath);
    link->SetJob(processJob);
    // The channel is put beside the link's own: with a base of /tmp/x/link and the name preview,
    // the path is /tmp/x/preview. run reads this path without the mutex, which works because it is
    // not changed while a link is open.
    this->previewPipeName = QFileInfo(base).absolutePath() + QLatin1Char('/') + previewPipeName;
    bridge = std::move(link);
    jobText.clear();
    return true;
}

bool QtPreviewThread::IsLinkOpen() const
{
    QMutexLocker locker(&linkMutex);
    return LinkOpenLocked();
}

QString QtPreviewThread::PreviewPipeName() const
{
    QMutexLocker locker(&linkMutex);
    return LinkOpenLocked() ? previewPipeName : QString();
}

// With the default rectangle of 0 to 499 this gives "render.res 0 500" and "render.res 1 500",
// each on its own line.
QByteArray QtPreviewThread::ResolutionCommands() const
{
    return "render.res 0 " + QByteArray::number(PreviewWidth()) + "\nrender.res 1 " +
           QByteArray::number(PreviewHeight()) + '\n';
}

bool QtPreviewThread::LoadScene(const QString& scenePath)
{
    const QByteArray quoted = RendererBridge::QuotedPath(scenePath);
    QMutexLocker locker(&linkMutex);
    if (!LinkOpenLocked() || loading || quoted.isEmpty())
        return false;
    // The text replaces one that was not sent yet, so of two quick loads the later wins; loading
    // turns true only once run has sent it. The resolution follows the open command, and the
    // preview stays suspended until both are through.
    pendingSceneCommands = "preview.suspend true\n!scene.closeAll\nscene.open " + quoted + '\n' + ResolutionCommands() +
                           "preview.suspend false\n";
    commandsPending = true;
    return true;
}

void QtPreviewThread::SetPreviewRect(int left, int top, int right, int bottom)
{
    previewRect[0] = left;
    previewRect[1] = top;
    previewRect[2] = right;
    previewRect[3] = bottom;
    // Set after the four sides are stored, so a thread that sees the flag also sees the new
    // rectangle. The bounds are inclusive: 0 to 499 is 500 pixels.
    resolutionChanged = true;
    {
        // The link mutex is held for this block only, so that it is free again before Wake takes
        // the state mutex.
        QMutexLocker locker(&linkMutex);
        if (LinkOpenLocked()) {
            pendingResolutionCommands = ResolutionCommands();
            commandsPending = true;
        }
    }
    if (isRunning() && IsWaiting())
        Wake();
}

QSize QtPreviewThread::PreviewSize() const
{
    return QSize(PreviewWidth(), PreviewHeight());
}

bool QtPreviewThread::ResizeImage()
{
    QMutexLocker locker(&imageMutex);
    const QSize size(PreviewWidth(), PreviewHeight());
    if (previewImage.size() == size)
        return false;
    // A new QImage has undefined pixels, so it is filled before the mutex is released and the
    // window can paint it.
    previewImage = QImage(size, QImage::Format_RGB888);
    previewImage.fill(kBackground);
    return true;
}

void QtPreviewThread::ClearImage()
{
    QMutexLocker locker(&imageMutex);
    previewImage.fill(kBackground);
}

bool QtPreviewThread::IsWaiting() const
{
    QMutexLocker locker(&stateMutex);
    return waiting;
}

void QtPreviewThread::Wake()
{
    QMutexLocker locker(&stateMutex);
    // Clearing the flag is what ends the sleep: run waits in a loop on it and would lie down again
    // after a bare wakeAll.
    waiting = false;
    waitCondition.wakeAll();
}

// This does not wake the thread. Commands are later joined with nothing between them, so each has
// to bring its own line end.
void QtPreviewThread::QueueRendererCommand(const QByteArray& command)
{
    QMutexLocker locker(&stateMutex);
    queuedCommands.push_back(command);
}

void QtPreviewThread::SetCameraValues(const vec3& position, const vec3& angles)
{
    // Position and angles change together under the mutex, so run cannot send a new position with
    // old angles.
    QMutexLocker locker(&stateMutex);
    cameraPosition = position;
    cameraAngles = angles;
    cameraChanged = true;
}

// Called both by run at its end and by the destructor; the second call finds nothing left to
// release. Without a bridge, IsLinkOpen turns false and OpenLink can make a new link.
void QtPreviewThread::CloseLink()
{
    QMutexLocker locker(&linkMutex);
    bridge.reset();
    jobText.clear();
    commandsPending = false;
    loading = false;
}

void QtPreviewThread::PaintMark(const QColor& colour)
{
    {
        QMutexLocker locker(&imageMutex);
        // Images smaller than the mark get a smaller mark, which keeps the pixel writes inside the
        // image.
        const int width = std::min(kMarkSide, previewImage.width());
        const int height = std::min(kMarkSide, previewImage.height());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                previewImage.setPixelColor(x, y, colour);
    }
    // Called after the image mutex is released, because the window takes that mutex to paint.
    view->Redraw();
}

void QtPreviewThread::run()
{
    const QString start = QStringLiteral("QtPreviewThread::run(): ") + QStringLiteral("In the Loop: ");
    QString error = start;
    if (!IsLinkOpen())
        return;
    running = true;
    QByteArray lastSceneCommands;
    QByteArray lastResolutionCommands;
    int cycle = 0;
    PreviewChannel channel;
    while (running) {
        qCDebug(lcPreview) << cycle;
        ++cycle;
        {
            QMutexLocker locker(&linkMutex);
            jobText = "previewPipe.start " + RendererBridge::QuotedPath(previewPipeName) + '\n';
            // Starts the renderer when it does not run (any more).
            if (Failed(bridge->RunMacro(jobText))) {
                status = RendererStatus::Transport;
                // Leaving the block frees the link mutex, which CloseLink takes again below; it is
                // not recursive, so holding it there would hang the thread.
                break;
            }
        }
        // Gives the renderer a moment to set up the channel it was just told to serve. If it is
        // not ready, the connection fails and the outer loop sends the start command again.
        msleep(100);
        bool firstPass = true;

        qCDebug(lcPreview) << "Create Preview Pipe";
        status = channel.OpenPipe(previewPipeName);
        qCDebug(lcPreview) << "success Created Preview Pipe";
        if (status != RendererStatus::Ok) {
            qCDebug(lcPreview) << "failed";
            channel.Close();
            continue;
        }
        qCDebug(lcPreview) << "pass";

        // A new connection has been told nothing yet, so everything is marked as changed and the
        // first pass of the frame loop sends it all, even if the window changed nothing.
        cameraChanged = true;
        cameraFlag = true;
        resolutionChanged = true;
        qualityChanged = true;
        streaming = true;

        while (running && streaming) {
            {
                QMutexLocker locker(&linkMutex);
                if (commandsPending || firstPass) {
                    jobText.clear();
                    if (firstPass) {
                        // A new connection gets the last scene and resolution again.
                        firstPass = false;
                        // The last texts only fill gaps: a scene or resolution queued during the
                        // reconnection is newer and is kept.
                        if (pendingSceneCommands.isEmpty())
                            pendingSceneCommands = lastSceneCommands;
                        if (pendingResolutionCommands.isEmpty())
                            pendingResolutionCommands = lastResolutionCommands;
                    }
                    jobText = pendingSceneCommands + pendingResolutionCommands;
                    status = bridge->RunMacro(jobText);
                    if (!pendingSceneCommands.isEmpty())
                        msleep(750);
                    // Set even when only a resolution was sent. It stays true until a frame has
                    // been copied, and LoadScene refuses new scenes until then.
                    loading = true;
                    commandsPending = false;
                    // Remembered for the next reconnection. An empty text must not overwrite the
                    // last one, or a renderer that restarts would come up without its scene.
                    if (!pendingSceneCommands.isEmpty())
                        lastSceneCommands = pendingSceneCommands;
                    if (!pendingResolutionCommands.isEmpty())
                        lastResolutionCommands = pendingResolutionCommands;
                    pendingSceneCommands.clear();
                    pendingResolutionCommands.clear();
                }
            }
            if (loading)
                PaintMark(kLoadingMark);

            std::int32_t id = 0;
            const std::uint32_t idStatus = channel.GetPreviewId(id);
            // Only a lost channel ends the connection; after another failure the loop goes on,
            // here with an id of 0.
            if (ChannelLost(idStatus)) {
                error = start + QStringLiteral("GetPreviewId() Failed!");
                streaming = false;
                break;
            }
            previewId = id;

            std::uint32_t frameCode = 0;
            // A pending scene or resolution also ends this loop, because those texts are sent only
            // at the top of the enclosing one.
            while ((frameCode & PreviewChannel::kFinishedBit) == 0 && streaming && running && !commandsPending) {
                if (qualityChanged) {
                    // The percentage goes out as a fraction: 25 becomes 0.25.
                    if (ChannelLost(channel.SetQualityDraft(previewSamples, float(previewPercentage) * 0.01f))) {
                        error = start + QStringLiteral("SetQualityDraft(): error occurred");
                        streaming = false;
                    }
                    qualityChanged = false;
                }
                QList<QByteArray> commands;
                {
                    QMutexLocker locker(&stateMutex);
                    // The swap takes the whole queue in one short step, so the window can go on
                    // queueing while the macro runs.
                    commands.swap(queuedCommands);
                }
                if (!commands.isEmpty()) {
                    QByteArray text;
                    for (const QByteArray& command : commands) {
                        qCDebug(lcPreview) << command;
                        text += command;
                    }
                    QMutexLocker locker(&linkMutex);
                    jobText = text;
                    status = bridge->RunMacro(jobText);
                    qCDebug(lcPreview) << (status == RendererStatus::Ok ? "success" : "failed");
                }
                if (cameraChanged) {
                    // Cleared before the values are copied: a change that comes in between sets
                    // the flag again and is sent on the next pass. Clearing it afterwards could
                    // lose that change.
                    cameraChanged = false;
                    vec3 position;
                    vec3 angles;
                    float focal = 0.f;
                    bool flag = false;
                    {
                        QMutexLocker locker(&stateMutex);
                        position = cameraPosition;
                        angles = cameraAngles;
                        focal = cameraFocal;
                        flag = cameraFlag;
                    }
                    if (ChannelLost(channel.SetCamera(position, angles, focal, flag ? 1 : 0))) {
                        error = start + QStringLiteral("SetCamera() Failed!");
                        streaming = false;
                        break;
                    }
                }
                if (resolutionChanged) {
                    resolutionChanged = false;
                    // The image takes its new size before the service is told, so that frames of
                    // that size fit when they arrive.
                    ResizeImage();
                    if (ChannelLost(channel.SetResolution(PreviewWidth(), PreviewHeight()))) {
                        error = start + QStringLiteral("SetResolution() Failed!");
                        streaming = false;
                        break;
                    }
                }
                std::int32_t width = 0;
                std::int32_t height = 0;
                std::unique_ptr<std::uint8_t[]> frame;
                frameCode = 0;
                const std::uint32_t frameStatus = channel.GetFrame(frameCode, width, height, frame);
                if (frameStatus != RendererStatus::Ok)
                    frame.reset();
                if (ChannelLost(frameStatus)) {
                    error = start + QStringLiteral("GetFrame() Failed!");
                    streaming = false;
                    break;
                }
                if ((frameCode & 1u) == 0 && frame != nullptr) {
                    bool copied = false;
                    bool sizeDiffers = false;
                    {
                        QMutexLocker locker(&imageMutex);
                        const int imageWidth = previewImage.width();
                        const int imageHeight = previewImage.height();
                        // A frame larger than the image on either side is not copied, as its rows
                        // would run past the image's. For an image of 500 by 500, a frame of 640
                        // by 480 is skipped, while one of 400 by 300 fills the top left corner.
                        if (width <= imageWidth && height <= imageHeight) {
                            const int markWidth = std::min(kMarkSide, imageWidth);
                            const int markHeight = std::min(kMarkSide, imageHeight);
                            const std::int64_t rowBytes = PreviewChannel::RowBytes(width);
                            for (int y = 0; y < height; ++y) {
                                const std::uint8_t* source = frame.get() + y * rowBytes;
                                // scanLine accounts for QImage's own row padding, so the target is
                                // not computed from the width.
                                uchar* target = previewImage.scanLine(y);
                                for (int x = 0; x < width; ++x) {
                                    uchar* out = target + x * 3;
                                    if (x < markWidth && y < markHeight) {
                                        out[0] = uchar(kFrameMark.red());
                                        out[1] = uchar(kFrameMark.green());
                                        out[2] = uchar(kFrameMark.blue());
                                    } else {
                                        const std::uint8_t* in = source + x * 3;
                                        // The channel delivers blue first and the image's RGB888
                                        // format wants red first, so the outer two bytes change
                                        // places.
                                        out[0] = in[2];
                                        out[1] = in[1];
                                        out[2] = in[0];
                                    }
                                }
                            }
                            loading = false;
                            copied = true;
                        }
                        sizeDiffers = width != imageWidth || height != imageHeight;
                    }
                    if (copied)
                        view->Redraw();
                    // Any other size than the image's, copied or not, has the next pass match the
                    // image to the preview area and send the resolution again.
                    if (sizeDiffers)
                        resolutionChanged = true;
                    frame.reset();
                    // Limits the loop to about 30 requests a second (1000 / 33).
                    msleep(33);
                } else {
                    if (loading)
                        PaintMark(kLoadingMark);
                    frame.reset();
                    msleep(33);
                }
            }

            if (loading || commandsPending)
                PaintMark(kLoadingMark);
            else if ((frameCode & PreviewChannel::kFinishedBit) != 0)
                PaintMark(kFinishedMark);

            if (streaming && running) {
                QMutexLocker locker(&stateMutex);
                // What is due is looked at again under the state mutex: a change made (and its Wake
                // missed) just before the thread began to wait would otherwise sleep with it.
                const auto nothingDue = [this] {
                    // While loading is true the thread does not sleep but keeps asking, since a
                    // frame is what ends the loading state.
                    return !commandsPending && !loading && !cameraChanged && !resolutionChanged && !qualityChanged &&
                           running;
                };
                if (nothingDue()) {
                    waiting = true;
                    // wait gives up the state mutex while it sleeps, which lets Wake in. The loop
                    // is needed because a wait may also return without a Wake.
                    while (waiting)
                        waitCondition.wait(&stateMutex);
                    waiting = false;
                }
            }
        }
        // Closed on each way out of the streaming loop, so the next round connects anew.
        channel.Close();
    }
    CloseLink();
    // status holds the result of the last macro or connection attempt. The error text can stem
    // from an earlier lost channel, so it is passed on only when that last result was a failure.
    emit resultReady(status == RendererStatus::Ok ? QStringLiteral("OK") : error);
}

} // namespace Velira
