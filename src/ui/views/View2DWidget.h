#pragma once

#include <QtOpenGLWidgets/QOpenGLWidget>

#include <memory>

class QGraphicsView;
class QtView2D;
class VeliraRuzivodi;

// The OpenGL widget of the 2D pattern window. It makes the window's scene and a graphics view
// whose viewport it is: the view hands it the scene's events and paints the scene (the pattern
// editor's OpenGL picture) into it. The 2D cursor is set on it; the auto-pan timer stops when the
// pointer comes back into it while panning.
class View2DWidget : public QOpenGLWidget
{
    Q_OBJECT
public:
    // shareWidget: the OpenGL widget whose context this one shares (the 3D window's), or none.
    View2DWidget(QWidget* parent, QOpenGLWidget* shareWidget, VeliraRuzivodi* mainWindow);
    ~View2DWidget() override;

    QtView2D* GetScene() const { return scene.get(); }
    // The graphics view that shows the scene with this widget as its viewport (owned by the parent
    // given at construction).
    QGraphicsView* GetGraphicsView() const { return view; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void resizeGL(int width, int height) override;

private:
    std::unique_ptr<QtView2D> scene;
    QGraphicsView* view = nullptr;
};
