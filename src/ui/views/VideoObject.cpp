#include "ui/views/VideoObject.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/TurntablePivot.h"
#include "engine/view/View3DBase.h"
#include "platform/capture/VideoFileWriter.h"

#include "engine/core/util/ImageLoading.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>

#include <cmath>
#include <numbers>
#include <utility>

namespace Velira {

namespace {

// Frames per second of a recording: a turntable turn is cut into duration x this many frames, and
// the video file plays this many.
constexpr float kFramesPerSecond = 30.f;

QString Translate(const char* text)
{
    return QCoreApplication::translate("VideoObject", text);
}

// The 3D window's size; empty without a window that has been drawn.
QSize ViewSize(MainFrameBase* frame)
{
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    if (view == nullptr || view->viewportWidth <= 0 || view->viewportHeight <= 0)
        return QSize();
    return QSize(view->viewportWidth, view->viewportHeight);
}

// Puts the current camera back where the user had it when it goes.
class CameraKeeper
{
public:
    CameraKeeper() : camera(Library::GetCurrentCamera())
    {
        if (camera != nullptr) {
            placement = camera->GetViewMatrix();
            centre = camera->viewCentre;
        }
    }
    ~CameraKeeper()
    {
        if (camera == nullptr)
            return;
        camera->SetLocalTransform(placement);
        camera->viewCentre = centre;
    }
    CameraKeeper(const CameraKeeper&) = delete;
    CameraKeeper& operator=(const CameraKeeper&) = delete;

    // The 3D window's picture from a recorded camera, at size.
    bool Render(MainFrameBase* frame, const Matrix4& recorded, QSize size, QImage& image)
    {
        if (camera != nullptr)
            camera->SetPlacement(recorded);
        // The progress keeps the window from drawing; these renders draw all the same.
        const bool drawing = std::exchange(View3DDrawingEnabled, true);
        const bool rendered = frame->RenderTiledImage(image, size.width(), size.height(), false, true);
        View3DDrawingEnabled = drawing;
        return rendered && !image.isNull();
    }

private:
    Camera* camera;
    Matrix4 placement;
    vec3 centre;
};

} // namespace

struct VideoObject::Folder
{
    QString path;
    bool own = false;
    ~Folder()
    {
        if (own && !path.isEmpty())
            QDir(path).removeRecursively();
    }
};

VideoObject::VideoObject(const QString& path, const QRect& area) : videoPath(path), recordArea(area) {}

VideoObject::VideoObject(const QString& path, float turnDuration, const QRect& area, bool turnClockwise)
    : videoPath(path), recordArea(area), duration(turnDuration), clockwise(turnClockwise)
{}

VideoObject::~VideoObject()
{
    // A clip's own pictures go with it; the folder of the take goes with its last clip.
    for (const QString& file : frameFiles)
        QFile::remove(file);
}

QString VideoObject::FrameFolder() const
{
    return folder != nullptr ? folder->path : QString();
}

bool VideoObject::HasOwnFolder() const
{
    return folder != nullptr && folder->own;
}

float VideoObject::CaptureStep(float step, MainFrameBase* frame, bool turntable, float elapsedSeconds)
{
    frameStep = step;
    if (std::fabs(recordedTime - lastFrameTime) > kTimeTolerance) {
        if (turntable && frame != nullptr)
            frame->Redraw3DView();
        Camera* camera = Library::GetCurrentCamera();
        cameras.push_back(camera != nullptr ? camera->GetPlacement() : Matrix4::Identity());
        frameTimes.push_back(recordedTime);
        lastFrameTime = recordedTime;
        if (turntable && camera != nullptr && duration > 0.f) {
            if (!turnStart)
                turnStart = CameraPlacement{camera->local, camera->viewCentre};
            // One whole turn over the duration's frames, about the figure's own vertical axis, as the
            // turntable page turns it: about the world's, a figure away from the origin (or one the
            // camera was brought close to) would swing out of the picture.
            const float angle = 2.f * std::numbers::pi_v<float> / (duration * kFramesPerSecond);
            camera->RotateAboutAxis(clockwise ? -angle : angle, TurntablePivot(*camera), vec3{0.f, 1.f, 0.f});
        }
    }
    elapsedTime += elapsedSeconds;
    if (recordedTime + step <= elapsedTime)
        recordedTime += step;
    return elapsedTime;
}

bool VideoObject::IsTurnRecorded() const
{
    return frameStep > 0.f && recordedTime >= duration - 0.5f * frameStep;
}

void VideoObject::EndTurn()
{
    if (!turnStart)
        return;
    // The matrix the user had, not one turned back by the turn's angles: a rotation composed 90
    // times comes back to within rounding only.
    if (Camera* camera = Library::GetCurrentCamera()) {
        camera->SetLocalTransform(turnStart->local);
        camera->viewCentre = turnStart->centre;
    }
    turnStart.reset();
}

bool VideoObject::MakePreview(MainFrameBase* frame)
{
    if (frame == nullptr)
        return false;
    frame->SetOverlaysVisible(false);
    const QSize size = ViewSize(frame);
    if (cameras.empty() || !size.isValid()) {
        frame->SetOverlaysVisible(true);
        return false;
    }
    for (const QString& file : frameFiles)
        QFile::remove(file);
    frameFiles.clear();
    auto taken = std::make_shared<Folder>();
    if (GetNewTemporaryFolder(taken->path)) {
        taken->own = true;
    } else {
        taken->path = GetTemporaryFolderPath();
        if (!taken->path.isEmpty() && !taken->path.endsWith(QLatin1Char('/')))
            taken->path += QLatin1Char('/');
    }
    folder = taken;
    bool made = !folder->path.isEmpty();
    {
        CameraKeeper keeper;
        const int count = static_cast<int>(cameras.size());
        for (int i = 0; made && i < count; ++i) {
            QImage image;
            if (!keeper.Render(frame, cameras[static_cast<size_t>(i)], size, image)) {
                made = false;
                break;
            }
            image = image.scaled(kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio, Qt::FastTransformation);
            const QString file =
                folder->path + QString::number(frameTimes[static_cast<size_t>(i)], 'g', 6) + QStringLiteral(".png");
            if (!SaveImageFile(image, file)) {
                made = false;
                break;
            }
            frameFiles.append(file);
            VLProgressManager::SetProgress(Translate(QT_TRANSLATE_NOOP("VideoObject", "Making the preview video...")),
                                           i * 100 / count);
        }
    }
    frame->Redraw3DView();
    frame->SetOverlaysVisible(true);
    if (!made) {
        for (const QString& file : frameFiles)
            QFile::remove(file);
        frameFiles.clear();
        folder.reset();
    }
    return made;
}

int VideoObject::FindFrameIndex(float time) const
{
    for (size_t i = 0; i < frameTimes.size(); ++i)
        if (std::fabs(frameTimes[i] - time) <= kTimeTolerance)
            return static_cast<int>(i);
    return -1;
}

QImage VideoObject::GetFrameImage(float time) const
{
    const int index = FindFrameIndex(time);
    if (index < 0 || index >= frameFiles.size())
        return QImage();
    return QImage(frameFiles[index]);
}

std::unique_ptr<VideoObject> VideoObject::SplitOff(int index)
{
    auto clip = std::make_unique<VideoObject>(videoPath, recordArea);
    if (index < 0 || static_cast<size_t>(index) >= frameTimes.size())
        return clip;
    clip->folder = folder;
    // The frame at the cut ends this clip and starts the new one.
    const auto at = static_cast<std::ptrdiff_t>(index);
    clip->cameras.assign(cameras.begin() + at, cameras.end());
    clip->frameTimes.assign(frameTimes.begin() + at, frameTimes.end());
    cameras.erase(cameras.begin() + at + 1, cameras.end());
    frameTimes.erase(frameTimes.begin() + at + 1, frameTimes.end());
    if (index < frameFiles.size()) {
        clip->frameFiles = frameFiles.mid(index);
        frameFiles = frameFiles.mid(0, index + 1);
        // Each clip removes its own pictures: the new clip gets a copy of the shared one.
        const QString shared = frameFiles.back();
        QString copy;
        for (int n = 1; copy.isEmpty() || QFile::exists(copy); ++n)
            copy = RemoveFileSuffix(shared) + QStringLiteral("_%1.png").arg(n);
        if (QFile::copy(shared, copy))
            clip->frameFiles.front() = copy;
        else
            clip->frameFiles.front().clear();
    }
    return clip;
}

float VideoObject::GetEndTime() const
{
    return frameTimes.empty() ? 0.f : frameTimes.back();
}

bool VideoObject::SaveVideo(const VideoObject& video, MainFrameBase* frame, const QString& path)
{
    if (frame == nullptr || path.isEmpty())
        return false;
    const QSize size = ViewSize(frame);
    VideoFileWriter writer;
    if (!size.isValid() || !writer.Open(path, "xvid", kFramesPerSecond, size.width(), size.height())) {
        ShowMessage(Translate(QT_TRANSLATE_NOOP("VideoObject", "can't save video file. doesn't have codec.")));
        return false;
    }
    bool written = true;
    {
        CameraKeeper keeper;
        const int count = static_cast<int>(video.cameras.size());
        for (int i = 0; i < count; ++i) {
            QImage image;
            if (!keeper.Render(frame, video.cameras[static_cast<size_t>(i)], size, image)) {
                written = false;
                break;
            }
            writer.Write(image);
            VLProgressManager::SetProgress(Translate(QT_TRANSLATE_NOOP("VideoObject", "Saving video...")),
                                           i * 100 / count);
        }
    }
    written = written && !video.cameras.empty();
    if (!written) {
        writer.Discard();
    } else if (!writer.Close()) {
        ShowSaveFailure(path, writer.Error());
        written = false;
    }
    frame->Redraw3DView();
    return written;
}

} // namespace Velira
