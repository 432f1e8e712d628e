#include "ui/views/View2DWidget.h"

#include "engine/editor/PatternEditor.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/QtView2D.h"
#include "ui/views/ViewHostSupport.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>

View2DWidget::View2DWidget(const QSurfaceFormat& format, QWidget* parent, QOpenGLWidget* shareWidget,
                           Velira::ViewHost* mainWindow)
    : QOpenGLWidget(parent), shareWidget(shareWidget)
{
    setObjectName(QStringLiteral("View2DWidget"));
    setFormat(format);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The scene paints the whole picture (the editor clears it first); the widget itself never
    // clears what the scene drew, so that a grab of the frame buffer shows the last picture.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    scene = std::make_unique<QtView2D>(mainWindow);
    scene->SetViewWidget(this);
    view = AttachEventRoutingView(this, parent, scene.get());
    view->setObjectName(QStringLiteral("GraphicsView2D"));
}

View2DWidget::~View2DWidget()
{
    delete view;
    view = nullptr;
    scene.reset();
}

bool View2DWidget::AutoPanArmed() const
{
    const Velira::PatternEditor* editor = scene != nullptr ? scene->GetEditor() : nullptr;
    return editor != nullptr && editor->m_AutoPanActive;
}

void View2DWidget::enterEvent(QEnterEvent* event)
{
    if (AutoPanArmed())
        scene->RunTimer(false);
    QOpenGLWidget::enterEvent(event);
}

void View2DWidget::leaveEvent(QEvent* event)
{
    if (AutoPanArmed()) {
        scene->RunTimer(true);
    } else if (Velira::PatternEditor* editor = scene != nullptr ? scene->GetEditor() : nullptr;
               editor != nullptr && QGuiApplication::mouseButtons() == Qt::NoButton) {
        // Nothing of the window lies under the pointer now: the seam it last hovered is no longer
        // lit nor labelled.
        editor->UnhighlightSeamLinePairs();
        scene->Redraw();
    }
    QOpenGLWidget::leaveEvent(event);
}

void View2DWidget::initializeGL()
{
    // The context exists only now: whether it shares the 3D window's is known from here on.
    if (!sharingChecked) {
        sharingChecked = true;
        WarnLaterUnlessSharing(this, shareWidget, "View2DWidget");
    }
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
