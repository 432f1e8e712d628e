#pragma once

#include <QtOpenGLWidgets/QOpenGLWidget>

class GraphicsView;
class QtView3D;
namespace Velira {
class ViewHost;
}

// The 3D window's OpenGL widget: it creates the window's scene and the graphics view that shows it,
// with itself as the view's viewport. The view is never shown; the widget goes into the window's
// layout and keeps handing its events and its painting to the view. Its context is the one the 2D
// and render windows share; it has the compatibility profile the engine's fixed-function drawing
// needs. The buffers are presented by the widget once the scene has painted, so the scene swaps
// nothing itself.
class View3DWidget : public QOpenGLWidget
{
    Q_OBJECT
public:
    // The host of the 3D window, in the format the main window chose (see Format).
    View3DWidget(const QSurfaceFormat& format, QWidget* parent, Velira::ViewHost* mainWindow);
    // The start-up's OpenGL probe: a widget without scene or view that tells whether the graphics
    // driver offers OpenGL 1.3 (see OpenGLProbe.h). The caller reads the result and deletes the widget
    // at once.
    explicit View3DWidget(bool* result);
    ~View3DWidget() override;

    QtView3D* GetScene() const { return scene; }
    GraphicsView* GetGraphicsView() const { return view; }

    // The format the 3D window's context asks for: with an anti-aliasing sample count above 0, that
    // many samples and an alpha channel; otherwise no samples and the default alpha.
    static QSurfaceFormat Format(int samples);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Tab belongs to the 3D tools, not to focus moves.
    bool focusNextPrevChild(bool /*next*/) override { return false; }
    // Runs only when the widget renders itself rather than through the graphics view: for a picture
    // of it or of a window holding it (QWidget::grab, grabFramebuffer). That render clears the
    // buffer the screen shows the window from, so the scene is painted again straight after.
    void paintGL() override;

private:
    // Null in a probe.
    QtView3D* scene = nullptr;
    GraphicsView* view = nullptr;
};
