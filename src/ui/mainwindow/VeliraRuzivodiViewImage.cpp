// Pictures of the 3D window as it is on screen: the one-frame grab of its front buffer that
// thumbnails and colorway previews take, the images of the garment or the avatar alone, and the
// batch turnaround images with their status file.
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/tools/AvatarWindowGizmoAction.h"
#include "platform/ReplacingFile.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <numbers>
#include <utility>
#include <vector>

using namespace Velira;

void VeliraRuzivodi::GrabFrameImage(QImage& image, bool alpha, bool clean)
{
    image = QImage();
    QtView3D* view = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr;
    if (view == nullptr)
        return;
    // The grab needs the one frame it asks for, even while a message box or a save's progress
    // keeps the windows from painting; no drop is taken meanwhile.
    const bool background = std::exchange(ViewDrawingEnabled, true);
    const bool drawing = std::exchange(View3DDrawingEnabled, true);
    const bool drops = std::exchange(DropsAllowed, false);
    const bool second = view->drawOption;
    if (clean)
        view->drawOption = false;
    const bool capture = view->snapshotMode;
    if (!clean)
        view->snapshotMode = true;

    // The update timer waits meanwhile, so that no simulation step changes the scene between the
    // frame on screen and the one read; the picture is drawn at the window's own size with its
    // camera, into a buffer of ours (the widget's own is gone once it is on screen), also while a
    // layout without the 3D window hides it: a saved file's picture does not depend on the layout.
    const bool timerRunning = view->IsTimerActive();
    view->SetTimerRunning(false);
    QImage frame;
    if (RenderTiledImage(frame, view3DWidget->width(), view3DWidget->height(), alpha, !clean) && !frame.isNull())
        image = frame.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (timerRunning)
        view->SetTimerRunning(true);

    view->snapshotMode = capture;
    if (clean) {
        view->drawOption = second;
        view->Redraw(true);
    }
    DropsAllowed = drops;
    View3DDrawingEnabled = drawing;
    ViewDrawingEnabled = background;
}

void VeliraRuzivodi::GrabFrameImageAsShown(QImage& image, bool alpha)
{
    GrabFrameImage(image, alpha, false);
}

QImage VeliraRuzivodi::GrabThumbnail(int width, int height)
{
    View3DBase* view = GetView3D();
    if (view == nullptr || width <= 0 || height <= 0)
        return QImage();
    // A see-through background keeps its alpha in the picture.
    QImage image;
    GrabFrameImage(image, view->HasTransparentBackground(), true);
    if (image.isNull())
        return QImage();
    return image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void VeliraRuzivodi::SaveAvatarImages(const QString& path, int kind)
{
    if (kind < ContentGarment || kind > ContentEverything || GetView3D() == nullptr)
        return;
    SetOverlaysVisible(false);
    Avatar& avatar = Library::GetAvatar();
    AvatarRoot* current = avatar.GetCurrentAvatarRoot();
    // The avatars besides the current one stay out of every picture but the whole scene's.
    std::vector<std::pair<AvatarRoot*, bool>> others;
    if (kind != ContentEverything) {
        std::vector<AvatarRoot*> roots;
        avatar.GetAvatarRoots(roots);
        for (AvatarRoot* root : roots)
            if (root != nullptr && root != current)
                others.emplace_back(root, std::exchange(root->displayed, false));
    }
    Transformer3D* avatarNode = avatar.GetAvatarNode();
    const bool avatarShown = avatarNode != nullptr && avatarNode->displayed;
    ClothController* cloth = Library::GetClothController();
    Transformer3D* clothNode = cloth != nullptr ? cloth->clothNode : nullptr;
    const bool garmentShown = clothNode != nullptr && clothNode->displayed;
    const int displayMode = avatar.displayMode;
    if (kind == ContentGarment) {
        if (avatarNode != nullptr)
            avatarNode->displayed = false;
    } else if (kind == ContentAvatarPlain || kind == ContentAvatar) {
        if (clothNode != nullptr)
            clothNode->displayed = false;
        if (kind == ContentAvatarPlain)
            avatar.SetDisplayMode(2);
    }

    QImage image;
    GrabFrameImageAsShown(image, false);
    QString cause;
    if (!image.isNull() && !SaveImageFile(image, path, QFileInfo(path).suffix().toLatin1().constData(), -1, &cause))
        ShowSaveFailure(path, cause);

    for (const auto& [root, shown] : others)
        root->displayed = shown;
    if (avatarNode != nullptr)
        avatarNode->displayed = avatarShown;
    if (clothNode != nullptr)
        clothNode->displayed = garmentShown;
    if (kind == ContentAvatarPlain)
        avatar.SetDisplayMode(displayMode);
    if (view3DWidget != nullptr)
        view3DWidget->repaint();
    SetOverlaysVisible(true);
}

void VeliraRuzivodi::SaveBatchImage(const QString& path, const QSize& size, const std::vector<float>& camera,
                                    const QString& option)
{
    View3DBase* view = GetView3D();
    const float angle = camera.size() > 0 ? camera[0] : 0.f;
    const bool eightViews = camera.size() > 1 && camera[1] != 0.f;
    const float distanceOffset = camera.size() > 2 ? camera[2] : 0.f;
    const float heightOffset = camera.size() > 3 ? camera[3] : 0.f;
    std::vector<float> angles;
    if (eightViews)
        for (int step = 0; step < 8; ++step)
            angles.push_back(45.f * static_cast<float>(step));
    else
        angles.push_back(angle);

    // The pictures are taken from a camera placed for them: the person's view is put back after.
    Camera* shown = view != nullptr ? view->GetCurrentCamera() : nullptr;
    const Matrix4 viewBefore = shown != nullptr ? shown->GetViewMatrix() : Matrix4::Identity();
    const vec3 centreBefore = shown != nullptr ? shown->viewCentre : vec3();
    QString target = path;
    bool written = true;
    for (const float degrees : angles) {
        if (eightViews)
            target = path + QLatin1Char('/') + option + QLatin1Char('_') + QString::number(degrees, 'g', 6) +
                     QStringLiteral(".png");
        Camera* current = view != nullptr ? view->GetCurrentCamera() : nullptr;
        if (view3DWidget == nullptr || current == nullptr)
            break;
        const QSize before = view3DWidget->size();
        view3DWidget->resize(size);
        current->SetPosition(vec3(0.f, 920.f - heightOffset, 3000.f - distanceOffset));
        current->SetOrientation(vec3(0.f, 1.f, 0.f), 0.f);
        current->RotateAboutAxis(degrees * std::numbers::pi_v<float> / 180.f, vec3(0.f, 0.f, 0.f), vec3(0.f, 1.f, 0.f));
        QImage image;
        GrabFrameImageAsShown(image, true);
        view3DWidget->resize(before);
        view3DWidget->repaint();
        // The status file tells the batch's caller whether every picture was written.
        if (image.isNull() || !SaveImageFile(image, target, QFileInfo(target).suffix().toLatin1().constData()))
            written = false;
    }
    if (shown != nullptr && view->GetCurrentCamera() == shown) {
        shown->SetLocalTransform(viewBefore);
        shown->viewCentre = centreBefore;
        Redraw3DView();
    }

    ReplacingFile::WriteFile(BatchStatusPath(), written && QFileInfo(target).isFile() ? QByteArrayLiteral("completed")
                                                                                      : QByteArrayLiteral("Failed"));
    if (view != nullptr) {
        view->batchImagePending = false;
        view->batchImagePath.clear();
        view->batchImageWidth = 600;
        view->batchImageHeight = 800;
        view->batchImageAngle = 0.f;
        view->batchImageEightDirections = false;
        view->batchCameraOffsetX = 0;
        view->batchCameraOffsetY = 0;
    }
}
