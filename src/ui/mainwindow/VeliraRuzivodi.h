#pragma once

#include <QtCore/QList>
#include <QtWidgets/QMainWindow>

class QAction;
class QDockWidget;
class QKeyEvent;
class View3DWidget;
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
    // Checks the window actions of the 3D, 2D and render windows while their docks are visible
    // (each only when both action and dock exist).
    void UpdateWindowMenuActions();

    // Keys reach the main window directly or through its inner frames; it alone keeps the held
    // keys of the program-wide input state.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    // The docks with their show and docking actions, in the same order (null actions are skipped
    // by the dock title bars' menu).
    QList<VLDockWidget*> docks;
    QList<QAction*> dockShowActions;
    QList<QAction*> dockDockingActions;
    VLDockingBar* leftDockingBar = nullptr;
    VLDockingBar* rightDockingBar = nullptr;

    // The actions of the window menu, in menu order (null entries are skipped), with the three that
    // show the 3D, 2D and render windows, and the docks of those windows.
    QList<QAction*> windowActions;
    QAction* action_WindowCloth = nullptr;
    QAction* action_WindowPattern = nullptr;
    QAction* action_WindowHQRenderer = nullptr;
    QDockWidget* dockWidget_Avatar = nullptr;
    QDockWidget* dockWidget_Pattern = nullptr;
    QDockWidget* dockWidget_HQRenderer = nullptr;
    // Switches the application mode (0 animation, 1 simulation, 2 sketch, 3 placement on fabric,
    // 4 colorway).
    virtual void ChangePlayMode(int mode, bool undo);

    // The play, record and simulation actions and the 3D editing modes, read by the 3D window.
    QAction* action_SimStop = nullptr;
    QAction* action_ShowArrangement = nullptr;
    QAction* actionAnimation_Play = nullptr;
    QAction* action_RecordAnimation = nullptr;
    QAction* action_MotionStart = nullptr;
    QAction* actionRepeat = nullptr;
    QAction* actionEdit_Pattern_in_3D = nullptr;
    QAction* actionEdit_Seam_Lines_in_3D = nullptr;
    QAction* actionFree_Sewing_in_3D = nullptr;
    QAction* actionSegment_Sewing_in_3D = nullptr;
    // The 1:1 real-scale view of the 3D window is on while this is checked.
    QAction* action1_1_Screen = nullptr;
    // The 3D window's OpenGL widget; the 3D cursor is set on it.
    View3DWidget* view3DWidget = nullptr;
};
