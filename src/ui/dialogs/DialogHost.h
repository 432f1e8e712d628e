#pragma once

#include <vector>

class QAction;
class QDockWidget;
class QRect;
class QWidget;

namespace Velira {

class Element;
class Fabric;
class MainFrameBase;

// What the dialogs and side-panel lists ask of the main window beyond the engine's MainFrameBase:
// the window and its docks, the avatar editor's command, the placement tabs, the property page of
// chosen elements and the video capture. The main window implements it and is the parent it hands
// to the dialogs it makes.
class DialogHost
{
public:
    virtual ~DialogHost() = default;

    // The main window as the engine sees it.
    virtual MainFrameBase* Frame() = 0;
    // The main window as a widget.
    virtual QWidget* HostWindow() = 0;
    // The 3D window's widget and the dock that holds it; null before they exist.
    virtual QWidget* View3DWindow() = 0;
    virtual QDockWidget* AvatarDock() = 0;
    // The command that shows the avatar editor ("action_AvatarStyle"); null without one.
    virtual QAction* AvatarStyleAction() = 0;
    // The placement-on-fabric tab of the fabric, or -1.
    virtual int PlacementTabOf(const Fabric* fabric) = 0;
    // Shows the property page of the elements.
    virtual void ShowPropertiesForElements(const std::vector<Element*>& elements) = 0;
    // Video capture of the 3D window over the area, in global screen coordinates.
    virtual void StartTurntableRecording(const QRect& area, float duration, bool clockwise) = 0;
    virtual void StartFreeViewRecording(const QRect& area) = 0;
    virtual void DeleteVideoObject() = 0;
    // Docks the 3D window again as it was before the capture dialog took it over.
    virtual void RestoreView3DDock() = 0;
    // Leaves the one-to-one view as its exit button does; nothing outside it.
    virtual void LeaveOneToOneView() {}
};

} // namespace Velira
