#pragma once

#include "engine/core/MainFrameBase.h"
#include "ui/mainwindow/VeliraRuzivodiClass.h"

#include <QtCore/QList>
#include <QtWidgets/QMainWindow>

class DummyMainFrame;
class QAction;
class QDockWidget;
class QGridLayout;
class QKeyEvent;
class View2DWidget;
class View3DWidget;
class ViewHQWidget;
class VLDockWidget;
class VLDockingBar;

// The main window, and the engine's way to it (its MainFrameBase part; the 3D window's scene
// records the window as the program's main frame while it exists). It sets up its form (the menu
// bar with its menus and actions), places its inner window "DummyWindow" in the form's grid and
// builds in it the 3D window and the 2D pattern window side by side, each a dock whose own inner
// window carries the window's OpenGL widget, and the render window's dock, tabbed with the 2D
// window and hidden. The three OpenGL widgets share the 3D window's context.
class VeliraRuzivodi : public QMainWindow, public Velira::MainFrameBase
{
    Q_OBJECT
public:
    explicit VeliraRuzivodi(QWidget* parent = nullptr);
    ~VeliraRuzivodi() override;

    // ---- What the engine asks of the main window --------------------------------------------------
    // The engine sides of the 3D and 2D windows; null while a window has no widget.
    Velira::View3DBase* GetView3D() override;
    Velira::View2DBase* GetView2D() override;
    // The 2D window's centre and rectangle on the screen (the base's answers without a 2D window).
    QPoint GetView2DScreenCentre() override;
    QRect GetView2DScreenRect() override;
    // The application mode: 0 animation, 1 simulation, 2 sketch, 3 placement on fabric, 4 colorway.
    int GetPlayMode() const override;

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

    // Switches the application mode (0 animation, 1 simulation, 2 sketch, 3 placement on fabric,
    // 4 colorway).
    virtual void ChangePlayMode(int mode, bool undo);

    // Every action and menu of the menu bar, reached by its object name.
    Ui::VeliraRuzivodiClass ui;

    // The docks with their show and docking actions, in the same order (null actions are skipped
    // by the dock title bars' menu).
    QList<VLDockWidget*> docks;
    QList<QAction*> dockShowActions;
    QList<QAction*> dockDockingActions;
    VLDockingBar* leftDockingBar = nullptr;
    VLDockingBar* rightDockingBar = nullptr;

    // The inner window in the form's grid, holding the docks of the 3D, 2D and render windows, and
    // the inner windows in those docks that carry each window's tool bars around its OpenGL widget.
    DummyMainFrame* dummyWindow = nullptr;
    DummyMainFrame* dummyWin1 = nullptr;
    DummyMainFrame* dummyWin2 = nullptr;
    DummyMainFrame* dummyWinHQR = nullptr;
    QDockWidget* dockWidget_Avatar = nullptr;
    QDockWidget* dockWidget_Pattern = nullptr;
    QDockWidget* dockWidget_HQRenderer = nullptr;
    // The OpenGL widgets ("widget3d", "widget2d", "widget2dhq"); the 3D cursor is set on the first.
    View3DWidget* view3DWidget = nullptr;
    View2DWidget* view2DWidget = nullptr;
    ViewHQWidget* viewHQWidget = nullptr;

    // The actions of the window menu, in menu order (null entries are skipped), with the three that
    // show the 3D, 2D and render windows.
    QList<QAction*> windowActions;
    QAction* action_WindowCloth = nullptr;
    QAction* action_WindowPattern = nullptr;
    QAction* action_WindowHQRenderer = nullptr;

    // The play and record actions and the 3D editing modes that the 3D window reads, until their
    // menus exist.
    QAction* action_ShowArrangement = nullptr;
    QAction* actionAnimation_Play = nullptr;
    QAction* action_RecordAnimation = nullptr;
    QAction* actionRepeat = nullptr;
    QAction* actionEdit_Pattern_in_3D = nullptr;
    QAction* actionEdit_Seam_Lines_in_3D = nullptr;
    QAction* actionFree_Sewing_in_3D = nullptr;
    QAction* actionSegment_Sewing_in_3D = nullptr;
    // The 1:1 real-scale view of the 3D window is on while this is checked.
    QAction* action1_1_Screen = nullptr;

private:
    // The docks and inner windows of the 3D, 2D and render windows with their OpenGL widgets.
    void CreateViewDocks();
    // The dock of one window in DummyWindow, its contents, its inner window and that inner window's
    // central widget with the grid that takes the window's OpenGL widget.
    struct WindowDockNames
    {
        const char* dock;
        const char* contents;
        const char* inner;
        const char* central;
        const char* grid;
    };
    struct WindowDock
    {
        QDockWidget* dock;
        DummyMainFrame* inner;
        QGridLayout* grid;
    };
    WindowDock CreateWindowDock(const WindowDockNames& names, const QString& title);
    void ConnectMenuActions();
};
