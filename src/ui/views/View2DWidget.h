#pragma once

#include <QtOpenGLWidgets/QOpenGLWidget>

#include <memory>

class GraphicsView;
class QtView2D;
class VeliraRuzivodi;

// The OpenGL widget of the 2D pattern window. It makes the window's scene and a graphics view
// whose viewport it is; the widget itself sits in the window's layout, the view is never shown
// and hands the widget's mouse and wheel events to the scene and paints the scene (the pattern
// editor's OpenGL picture) into it. Keys go from the widget to the scene. The 2D cursor is set on
// it; the auto-pan timer stops when the pointer comes back into it while panning.
class View2DWidget : public QOpenGLWidget
{
    Q_OBJECT
public:
    // shareWidget: the OpenGL widget whose context this one shares (the 3D window's), or none.
    View2DWidget(QWidget* parent, QOpenGLWidget* shareWidget, VeliraRuzivodi* mainWindow);
    ~View2DWidget() override;

    QtView2D* GetScene() const { return scene.get(); }
    GraphicsView* GetGraphicsView() const { return view; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void resizeGL(int width, int height) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<QtView2D> scene;
    GraphicsView* view = nullptr;
};
