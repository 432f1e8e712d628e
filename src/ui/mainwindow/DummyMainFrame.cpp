#include "ui/mainwindow/DummyMainFrame.h"

#include "ui/mainwindow/VeliraRuzivodi.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMenu>

DummyMainFrame::DummyMainFrame(QWidget* parent, VeliraRuzivodi* mainWindow)
    : QMainWindow(parent), mainWindow(mainWindow)
{}

void DummyMainFrame::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
    if (mainWindow != nullptr)
        mainWindow->keyPressEvent(event);
}

void DummyMainFrame::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
    if (mainWindow != nullptr)
        mainWindow->keyReleaseEvent(event);
}

void DummyMainFrame::contextMenuEvent(QContextMenuEvent* event)
{
    if (mainWindow == nullptr) {
        QMainWindow::contextMenuEvent(event);
        return;
    }
    mainWindow->UpdateWindowMenuActions();
    QMenu menu(this);
    for (QAction* action : mainWindow->windowActions) {
        if (action != nullptr)
            menu.addAction(action);
    }
    menu.exec(event->globalPos());
}
