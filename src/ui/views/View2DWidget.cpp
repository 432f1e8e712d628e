#include "ui/views/View2DWidget.h"

#include "engine/editor/PatternEditor.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/QtView2D.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QSurfaceFormat>

namespace {

// The 2D drawing uses the fixed-function pipeline: a compatibility profile, with the deprecated
// functions kept (without them Mesa hands out a core context and the picture stays black).
QSurfaceFormat CompatibilityFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(3, 0);
    format.setOption(QSurfaceFormat::DeprecatedFunctions);
    format.setDepthBufferSize(24);
    return format;
}

} // namespace

View2DWidget::View2DWidget(QWidget* parent, QOpenGLWidget* shareWidget, VeliraRuzivodi* mainWindow)
    : QOpenGLWidget(parent)
{
    setObjectName(QStringLiteral("View2DWidget"));
    setFormat(shareWidget != nullptr ? shareWidget->format() : CompatibilityFormat());
    // The scene paints the whole picture (the editor clears it first); the widget itself never
    // clears what the scene drew, so that a grab of the frame buffer shows the last picture.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    scene = std::make_unique<QtView2D>(mainWindow);
    scene->SetViewWidget(this);
    view = new GraphicsView(nullptr);
    view->setObjectName(QStringLiteral("GraphicsView2D"));
    view->setScene(scene.get());
    view->setViewport(this);
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setTransformationAnchor(QGraphicsView::NoAnchor);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setMouseTracking(true);
    setMouseTracking(true);
    // The view is never shown: the widget keeps the keyboard focus and hands its keys on.
    setFocusProxy(nullptr);
    setFocusPolicy(Qt::StrongFocus);
    scene->setSceneRect(0, 0, width(), height());
    // Fabrics and style files are dropped on the pattern window.
    setAcceptDrops(true);
    // Back under the caller's parent; the view keeps the widget as its viewport.
    setParent(parent);
}

View2DWidget::~View2DWidget()
{
    delete view;
    view = nullptr;
    scene.reset();
}

void View2DWidget::enterEvent(QEnterEvent* event)
{
    QtView2D* current = scene.get();
    if (current != nullptr && current->GetEditor() != nullptr && current->GetEditor()->m_AutoPanActive)
        current->RunTimer(false);
    QOpenGLWidget::enterEvent(event);
}

void View2DWidget::resizeGL(int width, int height)
{
    // Scene positions are the widget's pixels.
    if (scene != nullptr)
        scene->setSceneRect(0, 0, width, height);
}

void View2DWidget::keyPressEvent(QKeyEvent* event)
{
    // An ignored key travels on to the inner frame and the main window.
    event->ignore();
    QCoreApplication::sendEvent(scene.get(), event);
}

void View2DWidget::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
    QCoreApplication::sendEvent(scene.get(), event);
}
