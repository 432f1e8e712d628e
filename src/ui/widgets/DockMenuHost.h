#pragma once

#include <QtCore/QList>

class QAction;

// What a dock's title bar asks of the main window for its context menu: the show action of every
// dock, brought up to date first, and the docking actions. The main window implements it.
class DockMenuHost
{
public:
    virtual ~DockMenuHost() = default;

    // Brings the check state and captions of the dock actions up to date (indent: the Window menu's
    // indented captions).
    virtual void UpdateDockMenuActions(bool indent) = 0;
    virtual QList<QAction*> DockShowActions() const = 0;
    virtual QList<QAction*> DockDockingActions() const = 0;
};
