#pragma once

#include <QtOpenGLWidgets/QOpenGLWidget>

#include <memory>

class GraphicsView;
class QtView2D;
namespace Velira {
class ViewHost;
}

// The OpenGL widget of the 2D pattern window. It makes the window's scene and a graphics view
// whose viewport it is; the widget itself sits in the window's layout, the view is never shown
// and hands the widget's mouse and wheel events to the scene and paints the scene (the pattern
// editor's OpenGL picture) into it. Keys go from the widget to the scene. The 2D cursor is set on
// it. While a drag may scroll the view (the editor's auto-pan flag), leaving the widget starts the
// scene's auto-pan timer and coming back stops it.
class View2DWidget : public QOpenGLWidget
{
    Q_OBJECT
public:
    // format: the one the 3D window's widget got; shareWidget: the OpenGL widget whose context this
    // one shares (the 3D window's), or none. A context that does not share it is reported to the user
    // once (a too old graphics driver).
    View2DWidget(const QSurfaceFormat& format, QWidget* parent, QOpenGLWidget* shareWidget,
                 Velira::ViewHost* mainWindow);
    ~View2DWidget() override;

    QtView2D* GetScene() const { return scene.get(); }
    GraphicsView* GetGraphicsView() const { return view; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // True while a drag may carry the pointer beyond the window.
    bool AutoPanArmed() const;

    std::unique_ptr<QtView2D> scene;
    GraphicsView* view = nullptr;
    QOpenGLWidget* shareWidget = nullptr;
    bool sharingChecked = false;
};
