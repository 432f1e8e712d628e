#include "ui/views/GraphicsView.h"

#include "ui/views/QtView3D.h"

#include <QtGui/QResizeEvent>

GraphicsView::GraphicsView(QWidget* parent) : QGraphicsView(parent)
{
    setWindowFlags(Qt::Window);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
}

void GraphicsView::resizeEvent(QResizeEvent* event)
{
    const int w = event->size().width();
    const int h = event->size().height();
    if (QGraphicsScene* current = scene()) {
        current->setSceneRect(0, 0, w, h);
        if (auto* view3D = qobject_cast<QtView3D*>(current)) {
            if (view3D->MakeCurrent() && w > 0 && h > 0)
                view3D->Resize(w, h);
        }
    }
    QGraphicsView::resizeEvent(event);
}
