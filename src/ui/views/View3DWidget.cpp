#include "ui/views/View3DWidget.h"

#include "ui/views/GraphicsView.h"
#include "ui/views/OpenGLProbe.h"
#include "ui/views/QtView3D.h"
#include "ui/views/ViewHostSupport.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>

QSurfaceFormat View3DWidget::Format(int samples)
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    if (samples > 0) {
        format.setSamples(samples);
        format.setAlphaBufferSize(8);
    } else {
        format.setSamples(0);
    }
    return format;
}

View3DWidget::View3DWidget(const QSurfaceFormat& format, QWidget* parent, Velira::ViewHost* mainWindow)
    : QOpenGLWidget(parent)
{
    setFormat(format);
    // A paint the program refuses (while a box waits for its answer, or an export or a long task
    // holds the window's drawing) draws nothing: the window keeps the frame it last drew instead of
    // a frame buffer the driver may have thrown away, which showed empty under the box.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The scene's OpenGL set-up runs on its first drawing, once the widget has its context.
    scene = new QtView3D(mainWindow, this);
    view = AttachEventRoutingView(this, parent, scene);
}

View3DWidget::View3DWidget(bool* result) : QOpenGLWidget(nullptr)
{
    // The widget has no context of its own before it is shown: the probe runs on a context of the
    // default format over an off-screen surface, as the widget's would be made.
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    const bool current = context.create() && surface.isValid() && context.makeCurrent(&surface);
    const bool accepted = current && ProbeCurrentOpenGLContext();
    if (current)
        context.doneCurrent();
    if (result != nullptr)
        *result = accepted;
}

View3DWidget::~View3DWidget()
{
    if (scene == nullptr)
        return;
    makeCurrent();
    delete view;
    view = nullptr;
    delete scene;
    scene = nullptr;
    doneCurrent();
}

void View3DWidget::paintGL()
{
    // Left alone, the window would show that cleared grey until something else asked for a picture,
    // which a window at rest may not do for a long time.
    if (scene != nullptr)
        scene->Redraw(true);
}

void View3DWidget::keyPressEvent(QKeyEvent* event)
{
    // An ignored key travels on to the inner frame and the main window.
    event->ignore();
    if (scene != nullptr)
        QCoreApplication::sendEvent(scene, event);
}

void View3DWidget::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
    if (scene != nullptr)
        QCoreApplication::sendEvent(scene, event);
}
