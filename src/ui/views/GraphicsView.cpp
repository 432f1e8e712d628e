#include "ui/views/GraphicsView.h"

#include "ui/views/BaseIcon.h"
#include "ui/views/CheckIconPanel.h"
#include "ui/views/QtView3D.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QResizeEvent>
#include <QtGui/QShowEvent>
#include <QtOpenGLWidgets/QOpenGLWidget>
#include <QtWidgets/QScrollBar>

namespace {

// The one-to-one view's two panels stay at the window's top right corner, an icon's width apart,
// whatever width the window takes after they were made.
void KeepCornerPanels(QtView3D& scene, int width)
{
    CheckIconPanel* const corners[] = {scene.exitOneOnOnePanel, scene.oneOnOneSettingsPanel};
    for (int i = 0; i < 2; ++i) {
        CheckIconPanel* panel = corners[i];
        if (panel == nullptr || !panel->isVisible())
            continue;
        int iconWidth = 30;
        const QList<BaseIcon*> icons = panel->GetIcons();
        if (!icons.isEmpty() && icons.front()->GetAction() != nullptr) {
            const QList<QSize> sizes = icons.front()->GetAction()->icon().availableSizes(QIcon::Normal, QIcon::Off);
            if (!sizes.isEmpty())
                iconWidth = sizes.front().width();
        }
        panel->setPos(width - (i + 1) * iconWidth - 5, 10);
    }
}

} // namespace

GraphicsView::GraphicsView(QWidget* parent) : QGraphicsView(parent)
{
    setWindowFlags(Qt::Window);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    // The view is never shown and its viewport sits in a layout of its own: the view must never lay
    // the viewport out. It would, a moment after its scroll ranges changed (when the viewport
    // shrinks before the scene follows), and give it the size of the hidden view.
    disconnect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, nullptr);
    disconnect(verticalScrollBar(), &QScrollBar::rangeChanged, this, nullptr);
}

void GraphicsView::resizeEvent(QResizeEvent* event)
{
    const int w = event->size().width();
    const int h = event->size().height();
    if (QGraphicsScene* current = scene()) {
        current->setSceneRect(0, 0, w, h);
        if (auto* view3D = qobject_cast<QtView3D*>(current); view3D != nullptr && view3D->MakeCurrent()) {
            if (w > 0 && h > 0)
                view3D->Resize(w, h);
            KeepCornerPanels(*view3D, w);
        }
    }
    QGraphicsView::resizeEvent(event);
    // An OpenGL viewport makes its context when it is shown with a size, and its resizes come here
    // instead of to it. One that was first shown without a size (its window closed at start and
    // opened later) is shown again now that it has one.
    if (auto* widget = qobject_cast<QOpenGLWidget*>(viewport());
        widget != nullptr && !widget->isValid() && widget->isVisible() && w > 0 && h > 0) {
        QShowEvent show;
        QCoreApplication::sendEvent(widget, &show);
    }
}
