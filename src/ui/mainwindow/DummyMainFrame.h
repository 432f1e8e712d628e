#pragma once

#include <QtWidgets/QMainWindow>

class VeliraRuzivodi;

// An inner main window: the frame that holds the docks of the 3D and 2D windows, and the frame
// inside each of those docks that carries the window's own tool bars around its central widget.
// It passes every key to the main window (which routes it to the focused view) and shows the main
// window's window menu instead of Qt's menu of tool bars and docks.
class DummyMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit DummyMainFrame(QWidget* parent = nullptr, VeliraRuzivodi* mainWindow = nullptr);

    // Not owned; may be null.
    VeliraRuzivodi* mainWindow = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
