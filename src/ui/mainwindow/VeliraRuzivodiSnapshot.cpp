// Snapshots of the 3D window: the tiled rendering at any output size.
#include "engine/core/VLProgressManager.h"
#include "engine/scene/camera/Camera.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"

#include <QtGui/QPainter>
#include <QtOpenGL/QOpenGLFramebufferObject>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Velira;

namespace {

// What the rendering changes on the view and its camera, put back when it ends.
struct RenderState
{
    explicit RenderState(View3DBase& view)
        : view(view), camera(*view.GetCurrentCamera()), framebuffer(view.windowFramebuffer), width(view.viewportWidth),
          height(view.viewportHeight), statistics(view.showStatistics), second(view.drawOption),
          fixedSize(view.fixedViewSize), snapshot(view.snapshotMode), clearColor(view.clearColor),
          projection(camera.projectionMode), left(camera.frustumLeft), right(camera.frustumRight),
          bottom(camera.frustumBottom), top(camera.frustumTop)
    {}
    ~RenderState()
    {
        view.windowFramebuffer = framebuffer;
        view.viewportWidth = width;
        view.viewportHeight = height;
        view.showStatistics = statistics;
        view.drawOption = second;
        view.fixedViewSize = fixedSize;
        view.snapshotMode = snapshot;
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
    std::array<float, 4> clearColor;
    std::int32_t projection;
    float left;
    float right;
    float bottom;
    float top;
};

} // namespace

bool VeliraRuzivodi::RenderTiledImage(QImage& image, int width, int height, bool transparent, bool /*second*/)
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
        view->drawOption = false;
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
