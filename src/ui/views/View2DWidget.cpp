#include "ui/views/View2DWidget.h"

#include "engine/editor/PatternEditor.h"
#include "ui/views/QtView2D.h"

#include <QtGui/QSurfaceFormat>
#include <QtWidgets/QGraphicsView>

namespace {

// The 2D drawing uses the fixed-function pipeline: a compatibility profile, with the deprecated
// functions kept (without them Mesa hands out a core context and the picture stays black).
QSurfaceFormat CompatibilityFormat()
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(3, 0);
    format.setOption(QSurfaceFormat::DeprecatedFunctions);
    format.setDepthBufferSize(24);
    return format;
}

} // namespace

View2DWidget::View2DWidget(QWidget* parent, QOpenGLWidget* shareWidget, VeliraRuzivodi* mainWindow)
    : QOpenGLWidget(nullptr)
{
    setObjectName(QStringLiteral("View2DWidget"));
    setFormat(shareWidget != nullptr ? shareWidget->format() : CompatibilityFormat());
    // The scene paints the whole picture (the editor clears it first); the widget itself never
    // clears what the scene drew, so that a grab of the frame buffer shows the last picture.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    scene = std::make_unique<QtView2D>(mainWindow);
    scene->SetViewWidget(this);
    view = new QGraphicsView(scene.get(), parent);
    view->setObjectName(QStringLiteral("GraphicsView2D"));
    view->setViewport(this);
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setMouseTracking(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    view->setFocusPolicy(Qt::StrongFocus);
}

// The view goes first: it owns this widget as its viewport and leaves the scene as it goes.
View2DWidget::~View2DWidget() = default;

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
