#pragma once

#include <QtWidgets/QGraphicsView>

// The graphics view through which an OpenGL view widget shows its window's scene. The OpenGL
// widget is the view's viewport and sits in the window's layout; the view itself is a window of
// its own that is never shown. Every resize makes the scene as large as the view and, for the 3D
// window's scene, resizes the engine's window.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit GraphicsView(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
