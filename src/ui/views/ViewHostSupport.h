#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>

class GraphicsView;
class QGraphicsScene;
class QOpenGLWidget;
class QWidget;

// What the three OpenGL view widgets of the main window share.

// The widget's centre on the screen: its top left corner mapped to global coordinates, plus half its
// width and height, truncated toward zero.
QPoint GetWidgetGlobalCenter(const QWidget* widget);
// The widget's rectangle on the screen.
QRect GetWidgetGlobalRect(const QWidget* widget);

// Once the widget has its OpenGL context, checks that it shares its objects with the context of the
// share widget (the 3D window's) and, when it does not, tells the user once that the graphics driver
// needs an update: "The graphic card driver needs to be updated to the latest version.", translated
// in the given context. The widget then draws with its own context. The check runs after the
// widget's creation has finished, so that the modal box never interrupts the showing of a window.
void WarnLaterUnlessSharing(QOpenGLWidget* widget, QOpenGLWidget* shareWidget, const char* translationContext);

// Makes the graphics view that routes the widget's events to its scene: the widget becomes the
// view's viewport, the view (a window of its own, never shown) shows the scene at the widget's size
// and offers no context menu of its own. The widget keeps the keyboard focus and mouse tracking,
// accepts drops and goes back under the parent (the view keeps it as its viewport). The widget
// deletes the view.
GraphicsView* AttachEventRoutingView(QOpenGLWidget* widget, QWidget* parent, QGraphicsScene* scene);
