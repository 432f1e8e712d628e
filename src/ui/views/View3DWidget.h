#pragma once

#include <QtOpenGLWidgets/QOpenGLWidget>

class GraphicsView;
class QtView3D;
class VeliraRuzivodi;

// The 3D window's OpenGL widget: it creates the window's scene and the graphics view that shows it,
// with itself as the view's viewport. The view is never shown; the widget goes into the window's
// layout and keeps handing its events and its painting to the view. Its context has the
// compatibility profile the engine's fixed-function drawing needs.
class View3DWidget : public QOpenGLWidget
{
    Q_OBJECT
public:
    View3DWidget(QWidget* parent, VeliraRuzivodi* mainWindow);
    ~View3DWidget() override;

    QtView3D* GetScene() const { return scene; }
    GraphicsView* GetGraphicsView() const { return view; }

    // The format the 3D window's context asks for.
    static QSurfaceFormat Format();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Tab belongs to the 3D tools, not to focus moves.
    bool focusNextPrevChild(bool /*next*/) override { return false; }

private:
    QtView3D* scene = nullptr;
    GraphicsView* view = nullptr;
};
