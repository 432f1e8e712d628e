#pragma once

#include <QtOpenGLWidgets/QOpenGLWidget>

class GraphicsView;
class QtViewHQ;
namespace Velira {
class ViewHost;
}

// The OpenGL widget of the high-quality render window: like the 2D window's, it makes its scene and
// the graphics view whose viewport it is, and shares the 3D window's context (a context that does
// not is reported to the user once).
class ViewHQWidget : public QOpenGLWidget
{
    Q_OBJECT
public:
    // format: the one the 3D window's widget got; jobObject is handed to the scene unchanged.
    ViewHQWidget(const QSurfaceFormat& format, QWidget* parent, QOpenGLWidget* shareWidget,
                 Velira::ViewHost* mainWindow, bool jobObject);
    ~ViewHQWidget() override;

    QtViewHQ* GetScene() const { return scene; }
    GraphicsView* GetGraphicsView() const { return view; }

protected:
    void initializeGL() override;

private:
    QtViewHQ* scene = nullptr;
    GraphicsView* view = nullptr;
    QOpenGLWidget* shareWidget = nullptr;
    bool sharingChecked = false;
};
