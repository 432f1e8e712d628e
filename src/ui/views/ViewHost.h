#pragma once

#include <QtCore/QString>

class QAction;
class QWidget;

namespace Velira {

class AvatarRoot;

// What the 2D and 3D window scenes ask of the main window beyond the engine's MainFrameBase: the
// window itself (dialog parent, actions by object name), the 3D window's widget, the commands whose
// check state the scenes read, the mode switch and the avatar file save. The main window implements
// it and hands itself to the views it makes.
class ViewHost
{
public:
    // The main-window commands whose check state the 3D window reads.
    enum class Command
    {
        OneToOneScreen,
        AnimationPlay,
        SimulationStop,
        RecordAnimation,
        MotionStart,
        Repeat,
        EditPatternIn3D,
        EditSeamLinesIn3D,
        FreeSewingIn3D,
        SegmentSewingIn3D,
        FreezePattern,
        UnfreezePattern,
        ActivateWind,
        XRay
    };

    virtual ~ViewHost() = default;

    // The main window as a widget: the parent of the views' dialogs and the owner of their actions.
    virtual QWidget* HostWindow() = 0;
    // The 3D window's widget, whose cursor the 3D scene sets; null before it exists.
    virtual QWidget* View3DWindow() = 0;
    // The command's action, or null while the window has none.
    virtual QAction* HostCommand(Command command) = 0;
    // The window's action of that object name, or null while it has none.
    virtual QAction* HostAction(const char* objectName) = 0;
    // A file dropped on a window that none of the window's own drops takes, opened as the open
    // command opens it; false when it was not opened (refused, cancelled or already opening).
    virtual bool OpenDroppedFile(const QString& path) = 0;
    // The lists and the property page follow what a drop changed.
    virtual void RefreshAfterDrop() = 0;
    // Switches the application mode (ViewInputState.h's PlayModeKind).
    virtual void ChangePlayMode(int mode, bool undo) = 0;
    // Sketch mode: a new sketch page when the user starts drawing with none current; the current
    // page finished when the camera moves.
    virtual void AddSketchPage() = 0;
    virtual void CompleteSketchPage() = 0;
    // The avatar written as an avatar file; askProperties asks the avatar's properties first.
    virtual bool SaveAvatarFile(QWidget* parent, const QString& path, AvatarRoot* avatar, bool exportObj,
                                bool askProperties) = 0;
};

} // namespace Velira
