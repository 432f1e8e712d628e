#pragma once

#include <QtCore/QList>
#include <QtWidgets/QMainWindow>

class QAction;
class VLDockWidget;
class VLDockingBar;

// The main window. So far it holds what its docks and docking bars use: the dock menu actions,
// the two side docking bars and the current application mode; the window's frame, form and
// commands come with their own parts.
class VeliraRuzivodi : public QMainWindow
{
    Q_OBJECT
public:
    explicit VeliraRuzivodi(QWidget* parent = nullptr);
    ~VeliraRuzivodi() override;

    // The application mode: 0 animation, 1 simulation, 2 sketch, 3 placement on fabric, 4 colorway.
    static int GetPlayMode();

    // Brings the dock menu actions in line with the docks: a show action is checked while its dock
    // is visible; a docking action is checked while its dock is folded into a side bar in the current
    // mode and enabled while the dock is visible or folded. With indent the captions get four blanks
    // in front and hidden docks are marked " (Hide)".
    void UpdateDockMenuActions(bool indent);

    // The docks with their show and docking actions, in the same order (null actions are skipped
    // by the dock title bars' menu).
    QList<VLDockWidget*> docks;
    QList<QAction*> dockShowActions;
    QList<QAction*> dockDockingActions;
    VLDockingBar* leftDockingBar = nullptr;
    VLDockingBar* rightDockingBar = nullptr;
};
