#include "ui/views/View3DWidget.h"

#include "ui/views/GraphicsView.h"
#include "ui/views/QtView3D.h"
#include "ui/views/ViewInputState.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>

QSurfaceFormat View3DWidget::Format()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    return format;
}

View3DWidget::View3DWidget(QWidget* parent, VeliraRuzivodi* mainWindow) : QOpenGLWidget(parent)
{
    setFormat(Format());
    scene = new QtView3D(mainWindow, this);
    view = new GraphicsView(nullptr);
    view->setScene(scene);
    view->setViewport(this);
    view->setContextMenuPolicy(Qt::PreventContextMenu);
    view->setFocusPolicy(Qt::StrongFocus);
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setTransformationAnchor(QGraphicsView::NoAnchor);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    // The view is never shown, so the widget keeps the keyboard focus itself and hands its keys to
    // the scene.
    setFocusProxy(nullptr);
    setFocusPolicy(Qt::StrongFocus);
    scene->setSceneRect(0, 0, width(), height());
    setAcceptDrops(true);
    // The widget goes back under the caller's parent; the view keeps it as its viewport.
    setParent(parent);
}

View3DWidget::~View3DWidget()
{
    makeCurrent();
    delete view;
    view = nullptr;
    delete scene;
    scene = nullptr;
    doneCurrent();
}

void View3DWidget::keyPressEvent(QKeyEvent* event)
{
    // An ignored key travels on to the inner frame and the main window.
    event->ignore();
    QCoreApplication::sendEvent(scene, event);
}

void View3DWidget::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
    QCoreApplication::sendEvent(scene, event);
}
