#include "ui/views/View3DWidget.h"

#include "ui/views/GraphicsView.h"
#include "ui/views/QtView3D.h"
#include "ui/views/ViewInputState.h"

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
