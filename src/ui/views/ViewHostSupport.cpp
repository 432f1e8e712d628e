#include "ui/views/ViewHostSupport.h"

#include "engine/core/Messages.h"
#include "ui/views/GraphicsView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QOpenGLContext>
#include <QtOpenGLWidgets/QOpenGLWidget>

#include <cmath>

QPoint GetWidgetGlobalCenter(const QWidget* widget)
{
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    const double x = origin.x() + 0.5 * widget->width();
    const double y = origin.y() + 0.5 * widget->height();
    return {static_cast<int>(std::trunc(x)), static_cast<int>(std::trunc(y))};
}

QRect GetWidgetGlobalRect(const QWidget* widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

namespace {

// True when the widget's context shares its objects with the share widget's. With the application
// attribute Qt::AA_ShareOpenGLContexts (set before the application object exists) every context
// shares one group, also after a dock with a view floats; without it only the widgets of one
// top-level window share, through that window's context.
bool Shares(QOpenGLContext* context, QOpenGLWidget* shareWidget)
{
    if (QOpenGLContext* global = QOpenGLContext::globalShareContext())
        return QOpenGLContext::areSharing(context, global);
    QOpenGLContext* other = shareWidget != nullptr ? shareWidget->context() : nullptr;
    return other == nullptr || QOpenGLContext::areSharing(context, other);
}

} // namespace

void WarnLaterUnlessSharing(QOpenGLWidget* widget, QOpenGLWidget* shareWidget, const char* translationContext)
{
    QTimer::singleShot(0, widget, [widget, share = QPointer<QOpenGLWidget>(shareWidget), translationContext] {
        QOpenGLContext* context = widget->context();
        if (context == nullptr || Shares(context, share))
            return;
        Velira::ShowMessage(QCoreApplication::translate(
            translationContext, "The graphic card driver needs to be updated to the latest version."));
    });
}

GraphicsView* AttachEventRoutingView(QOpenGLWidget* widget, QWidget* parent, QGraphicsScene* scene)
{
    auto* view = new GraphicsView(nullptr);
    // The scene is a map of the widget's pixels from its top left corner in every language: a view
    // laid out from the right (the program's direction in Arabic) mirrors its scrolling, which
    // shifted the scene off the widget once the window grew, taking the overlay icons with it.
    view->setLayoutDirection(Qt::LeftToRight);
    view->setContextMenuPolicy(Qt::PreventContextMenu);
    view->setViewport(widget);
    view->setFocus(Qt::ActiveWindowFocusReason);
    view->setFocusPolicy(Qt::StrongFocus);
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view->setMouseTracking(true);
    view->setScene(scene);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scene positions are the widget's pixels, from its top left corner.
    view->setTransformationAnchor(QGraphicsView::NoAnchor);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scene->setSceneRect(0, 0, widget->width(), widget->height());
    widget->setMouseTracking(true);
    // The view is never shown, so the widget keeps the keyboard focus itself.
    widget->setFocusProxy(nullptr);
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setAcceptDrops(true);
    widget->setParent(parent);
    return view;
}
