// Snapshots of the 3D window: the snapshot commands, the tiled rendering at any output size and the
// single-view snapshot file.
#include "engine/cloth/ClothController.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/library/Library.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/wind/WindController.h"
#include "ui/dialogs/DialogMultiview.h"
#include "ui/dialogs/PreviewItemWidget.h"
#include "ui/dialogs/PreviewListWidget.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/mainwindow/VeliraRuzivodiClass.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"

#include "engine/core/util/ImageLoading.h"
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtOpenGL/QOpenGLFramebufferObject>
#include <QtWidgets/QDockWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

using namespace Velira;

namespace {

// What the rendering changes on the view and its camera, put back when it ends.
struct RenderState
{
    explicit RenderState(View3DBase& view)
        : view(view), camera(*view.GetCurrentCamera()), framebuffer(view.windowFramebuffer), width(view.viewportWidth),
          height(view.viewportHeight), statistics(view.showStatistics), second(view.drawOption),
          fixedSize(view.fixedViewSize), snapshot(view.snapshotMode), picture(view.drawingPicture),
          clearColor(view.clearColor), projection(camera.projectionMode), left(camera.frustumLeft),
          right(camera.frustumRight), bottom(camera.frustumBottom), top(camera.frustumTop), lights(view.showLights),
          backgroundOverride(view.backgroundRectangleOverride), backgroundRectangle(view.backgroundRectangle),
          wind(Library::GetWindController()), windShown(wind != nullptr && wind->drawEnabled),
          cloth(Library::GetClothController()),
          pinsShown(cloth != nullptr && cloth->IsShown(ClothControllerDisplayState::PinsShown))
    {}
    // What the picture leaves out: the light icons, the wind source, the cloth's pins and what the
    // current tool draws (its gizmo, its marks on the selection).
    void HideMarks()
    {
        view.drawingPicture = true;
        view.SetShowLights(false);
        if (wind != nullptr)
            wind->drawEnabled = false;
        if (cloth != nullptr)
            cloth->displayFlags[ClothControllerDisplayState::PinsShown] = 0;
    }
    ~RenderState()
    {
        view.SetShowLights(lights);
        view.backgroundRectangleOverride = backgroundOverride;
        view.backgroundRectangle = backgroundRectangle;
        if (wind != nullptr)
            wind->drawEnabled = windShown;
        if (cloth != nullptr)
            cloth->displayFlags[ClothControllerDisplayState::PinsShown] = pinsShown ? 1 : 0;
        view.windowFramebuffer = framebuffer;
        view.viewportWidth = width;
        view.viewportHeight = height;
        view.showStatistics = statistics;
        view.drawOption = second;
        view.fixedViewSize = fixedSize;
        view.snapshotMode = snapshot;
        view.drawingPicture = picture;
        view.clearColor = clearColor;
        camera.projectionMode = projection;
        camera.frustumLeft = left;
        camera.frustumRight = right;
        camera.frustumBottom = bottom;
        camera.frustumTop = top;
    }
    View3DBase& view;
    Camera& camera;
    unsigned int framebuffer;
    int width;
    int height;
    bool statistics;
    bool second;
    bool fixedSize;
    bool snapshot;
    bool picture;
    std::array<float, 4> clearColor;
    std::int32_t projection;
    float left;
    float right;
    float bottom;
    float top;
    bool lights;
    bool backgroundOverride;
    std::array<float, 4> backgroundRectangle;
    WindController* wind;
    bool windShown;
    ClothController* cloth;
    bool pinsShown;
};

} // namespace

bool VeliraRuzivodi::RenderTiledImage(QImage& image, int width, int height, bool transparent, bool second)
{
    QtView3D* view = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr;
    if (view == nullptr || width <= 0 || height <= 0 || view->GetCurrentCamera() == nullptr || !View3DDrawingEnabled ||
        !view3DWidget->isValid())
        return false;
    view3DWidget->makeCurrent();
    QImage target(width, height, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    target.fill(Qt::transparent);
    bool drawn = false;
    {
        RenderState saved(*view);
        Camera& camera = saved.camera;
        view->showStatistics = false;
        saved.HideMarks();
        view->drawOption = second && view->drawOption;
        // The whole image is the view; the output frame only marks it in the window.
        view->fixedViewSize = false;
        // The frame keeps the background's alpha where the drawing blends over it.
        view->snapshotMode = transparent;
        // Tiles of the window's size; a perspective camera draws each through its share of the
        // view volume. The other projections scale with the viewport, so they draw in one piece.
        const bool tiled = camera.projectionMode == Camera::Perspective;
        const int tileWidth = tiled ? std::clamp(saved.width, 1, width) : width;
        const int tileHeight = tiled ? std::clamp(saved.height, 1, height) : height;
        const float halfHeight = std::tan(camera.fieldOfView * 3.14159265f / 360.f) * camera.nearPlane;
        const float halfWidth = halfHeight * static_cast<float>(width) / static_cast<float>(height);
        // One background image across the whole picture: each tile draws its own part of it.
        if (tiled) {
            view->backgroundRectangleOverride = true;
            view->backgroundRectangle = {-halfWidth, halfWidth, halfHeight, -halfHeight};
        }
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        QOpenGLFramebufferObject tile(tileWidth, tileHeight, format);
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        drawn = tile.isValid();
        for (int y = 0; drawn && y < height; y += tileHeight)
            for (int x = 0; x < width; x += tileWidth) {
                const int w = std::min(tileWidth, width - x);
                const int h = std::min(tileHeight, height - y);
                if (tiled) {
                    camera.projectionMode = Camera::OffCentreFrustum;
                    const auto across = [&](int pixels) { return 2.f * halfWidth * float(pixels) / float(width); };
                    const auto down = [&](int pixels) { return 2.f * halfHeight * float(pixels) / float(height); };
                    camera.frustumLeft = -halfWidth + across(x);
                    camera.frustumRight = camera.frustumLeft + across(w);
                    camera.frustumTop = halfHeight - down(y);
                    camera.frustumBottom = camera.frustumTop - down(h);
                }
                tile.bind();
                view->windowFramebuffer = tile.handle();
                view->viewportWidth = w;
                view->viewportHeight = h;
                view->DrawBackground(w, h);
                // The tile's frame buffer holds the drawing in its lower-left w x h pixels.
                painter.drawImage(x, y, tile.toImage(true).copy(0, tileHeight - h, w, h));
            }
        tile.release();
    }
    view3DWidget->doneCurrent();
    view->Redraw(false);
    if (!drawn)
        return false;
    image = std::move(target);
    return true;
}

void VeliraRuzivodi::CreateSnapshots()
{
    multiviewDialog = new DialogMultiview(this);
    connect(ui.actionMulti_view_Capture, &QAction::triggered, this,
            [this] { SaveSnapshot(DialogMultiview::Multiview); });
    // Closing the dialog, however it closes, ends the snapshot.
    connect(multiviewDialog, &QDialog::finished, this, [this](int result) {
        if (result == QDialog::Accepted && multiviewDialog->GetMode() != DialogMultiview::SingleView)
            SaveComposedSnapshot(multiviewDialog->GetOutputPath());
        // The 3D window leaves the capture: no output frame left over the view. A single snapshot is
        // drawn after this, whole, without the frame.
        multiviewDialog->HideOutputFrame();
        View3DBase::composingMultiviewSnapshot = false;
        DisableActionsForSnapshot(false);
        // A cancelled single snapshot too gives the 3D window back the tool it had.
        if (View3DBase* view = GetView3D())
            view->SetTool(multiviewDialog->saved3DTool);
    });
}

void VeliraRuzivodi::DisableActionsForSnapshot(bool disable)
{
    ui.actionCapture_3D_Cloth_Window->setEnabled(!disable);
    ui.actionMulti_view_Capture->setEnabled(!disable);
}

void VeliraRuzivodi::OnFileSave3DScreen()
{
    SaveSnapshot(DialogMultiview::SingleView);
}

bool VeliraRuzivodi::SaveSnapshot(int mode)
{
    // The save dispatcher asks for the file (a name without a suffix becomes a PNG file's) and runs
    // the capture.
    return SaveFile(mode == DialogMultiview::Multiview ? 42 : 18, false, QString(), 1);
}

bool VeliraRuzivodi::CaptureSnapshot(int mode, const QString& path)
{
    if (GetView3D() == nullptr || multiviewDialog == nullptr)
        return false;
    Library::DeselectAll();
    View3DBase::composingMultiviewSnapshot = true;
    if (mode != DialogMultiview::SingleView)
        DisableActionsForSnapshot(true);
    // While the dialog is open a press in the 3D window selects and turns the camera: it places no
    // tack or pin. The user's tool comes back when the dialog closes.
    const int toolBefore = MatMesh::currentToolId;
    GetView3D()->SetTool(0);
    multiviewDialog->SetMode(mode);
    // The views' previews move the camera from their first render on: the camera the capture goes
    // back to is the one the user had before any of them.
    if (mode != DialogMultiview::SingleView)
        if (const Camera* camera = GetView3D()->GetCurrentCamera())
            multiviewDialog->cameraAtOpening = camera->local;
    multiviewDialog->SetView3DSize(view3DWidget->width(), view3DWidget->height());
    if (mode == DialogMultiview::ColorwayView) {
        // One view per colorway on an A4 page: the colorway capture starts from the dialog's
        // defaults rather than from what the last capture left, and its views forget the cameras
        // they held, so that each is taken from the camera on screen.
        const int colorways = Library::GetMaterialStore().GetColorwayCount();
        multiviewDialog->SetColorwayCount(colorways);
        multiviewDialog->DisconnectControls();
        multiviewDialog->SetDefaults();
        multiviewDialog->ConnectControls();
        multiviewDialog->SetColumnCount(colorways, true);
    } else {
        multiviewDialog->LoadSettings();
        if (mode != DialogMultiview::SingleView)
            multiviewDialog->RebuildPreviews(false, true);
        multiviewDialog->ApplyRememberedPreset();
    }
    multiviewDialog->saved3DTool = toolBefore;
    multiviewDialog->SetOutputPath(path);
    if (dockWidget_Avatar == nullptr || !dockWidget_Avatar->isVisible() || !view3DWidget->isVisible()) {
        ShowMessage(tr("Snapshot is only available when the 3D window is displayed."));
        multiviewDialog->HideOutputFrame();
        View3DBase::composingMultiviewSnapshot = false;
        DisableActionsForSnapshot(false);
        GetView3D()->SetTool(toolBefore);
        return false;
    }
    if (mode == DialogMultiview::Multiview) {
        multiviewDialog->show();
        return true;
    }
    if (mode == DialogMultiview::ColorwayView) {
        // The dialog's end composes the picture and ends the capture.
        multiviewDialog->exec();
        return true;
    }
    if (multiviewDialog->exec() != QDialog::Accepted)
        return false;
    return SaveViewSnapshot(path);
}

bool VeliraRuzivodi::SaveViewSnapshot(const QString& path)
{
    View3DBase* view = GetView3D();
    if (view == nullptr || multiviewDialog == nullptr)
        return false;
    // The second display switch stays off for the picture and comes back once it is saved.
    const bool second = std::exchange(view->drawOption, false);
    const bool chosen = multiviewDialog->IsTransparent();
    const bool transparent = chosen || view->HasTransparentBackground();
    const std::array<float, 4> clearColor = view->clearColor;
    const bool backgroundImage = view->showBackgroundImage;
    const bool savedBackgroundImage = view->savedShowBackgroundImage;
    if (chosen) {
        // A see-through background: no background picture, white at no opacity meanwhile.
        view->clearColor = {1.f, 1.f, 1.f, 0.f};
        view->showBackgroundImage = false;
        view->savedShowBackgroundImage = false;
    }
    QImage image;
    const bool rendered = RenderTiledImage(image, static_cast<int>(multiviewDialog->GetOutputWidth()),
                                           static_cast<int>(multiviewDialog->GetOutputHeight()), transparent, false);
    view->clearColor = clearColor;
    view->showBackgroundImage = backgroundImage;
    view->savedShowBackgroundImage = savedBackgroundImage;
    if (!rendered) {
        view->drawOption = second;
        return false;
    }
    VLProgressManager::StartProgress(true);
    VLProgressManager::SetProgress(tr("Saving Image"), 50);
    const int dotsPerMetre = static_cast<int>(std::floor(multiviewDialog->GetResolution() / 0.0254 + 0.5));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QString cause;
    const bool saved = SaveImageFile(image, path, "PNG", -1, &cause);
    VLProgressManager::SetProgress(tr("Saving Image"), 100);
    VLProgressManager::EndProgress();
    view->drawOption = second;
    if (!saved)
        ShowMessage(tr("The snapshot could not be saved to %1.").arg(QDir::toNativeSeparators(path)) +
                    QLatin1Char('\n') + cause);
    return saved;
}

bool VeliraRuzivodi::SaveComposedSnapshot(const QString& path)
{
    if (multiviewDialog == nullptr || multiviewDialog->viewList == nullptr || path.isEmpty())
        return false;
    const PreviewListWidget* list = multiviewDialog->viewList;
    const int width = static_cast<int>(multiviewDialog->GetOutputWidth()) * std::max(1, list->GetColumns());
    const int height = static_cast<int>(multiviewDialog->GetOutputHeight()) * std::max(1, list->GetRows());
    if (width <= 0 || height <= 0)
        return false;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    const auto refuse = [this, &path](const QString& cause) {
        ShowMessage(tr("The snapshot could not be saved to %1.").arg(QDir::toNativeSeparators(path)) +
                    QLatin1Char('\n') + cause);
        return false;
    };
    if (image.isNull())
        return refuse(tr("The picture is too large to be held in memory."));
    const bool colorways = multiviewDialog->GetMode() == DialogMultiview::ColorwayView;
    View3DBase* view = GetView3D();
    // A scene whose own background is see-through gives a see-through picture.
    if (view != nullptr && !multiviewDialog->IsTransparent() && view->HasTransparentBackground())
        multiviewDialog->SetTransparentOutput();
    const bool secondDisplay = view != nullptr && view->drawOption;
    if (view != nullptr)
        view->drawOption = false;
    // No simulation or animation step runs between the views.
    SuspendView3DTimer();
    if (!ComposeMultiviewImage(path, image, !colorways, colorways)) {
        ReleaseViewInteraction();
        ResumeView3DTimer();
        if (view != nullptr)
            view->drawOption = secondDisplay;
        // A view missing from its cell would be saved as a hole in the picture.
        return refuse(tr("A view's picture could not be rendered or read back."));
    }
    VLProgressManager::StartProgress(true);
    VLProgressManager::SetProgress(tr("Saving Image"), 50);
    // The resolution's integer part: 72 ppi record 2834 dots per metre here.
    const int dotsPerMetre = static_cast<int>(multiviewDialog->GetResolution() * 39.37008);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // The format follows the file's suffix.
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    QString cause;
    const bool saved = SaveImageFile(image, path, format.constData(), -1, &cause);
    VLProgressManager::SetProgress(tr("Saving Image"), 100);
    VLProgressManager::EndProgress();
    ReleaseViewInteraction();
    ResumeView3DTimer();
    if (view != nullptr)
        view->drawOption = secondDisplay;
    if (!saved)
        ShowMessage(tr("The snapshot could not be saved to %1.").arg(QDir::toNativeSeparators(path)) +
                    QLatin1Char('\n') + cause);
    return saved;
}

bool VeliraRuzivodi::ComposeMultiviewImage(const QString& path, QImage& image, bool views, bool colorways)
{
    View3DBase* view = GetView3D();
    Camera* camera = view != nullptr ? view->GetCurrentCamera() : nullptr;
    if (view == nullptr || multiviewDialog == nullptr)
        return false;
    bool whole = true;
    // What the views' renders change, put back at the end.
    const Matrix4 cameraMatrix = camera != nullptr ? camera->local : Matrix4();
    const std::array<float, 4> clearColor = view->clearColor;
    const bool backgroundImage = view->showBackgroundImage;
    if (multiviewDialog->IsTransparent()) {
        view->showBackgroundImage = false;
        view->clearColor = {1.f, 1.f, 1.f, 0.f};
        view->Redraw(false);
    }
    // The 3D view's timer waits meanwhile: no simulation step runs between the views.
    VLProgressManager::StartProgress(true);
    if (views || colorways) {
        if (colorways)
            multiviewDialog->SetOutputPath(path);
        // The progress keeps the window from drawing; the views' renders draw all the same.
        const bool drawing = std::exchange(View3DDrawingEnabled, true);
        multiviewDialog->CaptureViews();
        View3DDrawingEnabled = drawing;
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(image.rect(), Qt::transparent);
        const std::vector<PreviewItemWidget*> items = multiviewDialog->viewList != nullptr
                                                          ? multiviewDialog->viewList->GetItems()
                                                          : std::vector<PreviewItemWidget*>();
        const int n = static_cast<int>(items.size());
        const auto report = [n](int i) {
            if (VLProgressManager::HasProgressBar())
                VLProgressManager::SetProgress(tr("Composition Image"), std::min(100, n > 0 ? i * 100 / n : 100));
        };
        for (int i = 0; i < n; ++i) {
            PreviewItemWidget* item = items[static_cast<std::size_t>(i)];
            if (views)
                report(i);
            if (item != nullptr && item->shown) {
                const QImage cell = item->TakeSavedImage(multiviewDialog->KeepsSeparateImages());
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                if (!cell.isNull())
                    painter.drawImage(QPoint(item->column * cell.width(), item->row * cell.height()), cell);
                else
                    whole = false;
            }
            report(i);
        }
    }
    VLProgressManager::EndProgress();
    view->showBackgroundImage = backgroundImage;
    view->clearColor = clearColor;
    if (camera != nullptr)
        camera->SetLocalTransform(cameraMatrix);
    view->Redraw(false);
    return whole;
}
