#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <vector>

class QAction;

namespace Velira {
class Element;
}

// What the widgets ask of the main window's file handling: opening a file as the open command does
// and adding one to the open scene. The main window implements it and hands it to the library
// browser, which passes it to its file items.
class VeliraRuzivodiInterface
{
public:
    // Kind codes of AddFileToWorkspace, as the open command numbers them.
    enum FileKindCode
    {
        KindGarment = 0,
        KindAvatar = 4,
        KindDxf = 15,
        KindPacX = 31,
        KindGerberZip = 38,
        KindMdl = 39,
        KindDsn = 40
    };

    virtual ~VeliraRuzivodiInterface() = default;

    // Opens the file as the open command does for the kind its suffix gives (a modified scene is
    // offered for saving first where the kind replaces the scene). The update flag is passed on.
    virtual void OpenFileByPath(const QString& path, bool update) = 0;
    // Loads the file into the open scene with the open command's handling of the kind code, without
    // a file dialog. The flag is passed on.
    virtual void AddFileToWorkspace(int kind, const QString& path, bool flag) = 0;
    // Re-checks the tool-bar show actions so that each matches whether its tool bar is visible.
    virtual void UpdateToolBarActions() {}
    // Fill the list with the tool-bar menu actions of the 3D window's tool-bar window ("dummyWin1")
    // and of the 2D window's ("dummyWin2"); without such a menu the list stays as it is.
    virtual void Get3DWindowToolBarMenuActions(QList<QAction*>& /*actions*/) {}
    virtual void Get2DWindowToolBarMenuActions(QList<QAction*>& /*actions*/) {}
    // Shows the property page of the elements, then redraws the 2D and 3D views.
    virtual void ShowElementProperties(const std::vector<Velira::Element*>& /*elements*/) {}
    // Switches the application mode by its name ("simulation", "animation", "sketch",
    // "placement_on_fabric", "colorway", any case); the flag records the switch as an undo step.
    virtual void SetPlayModeByName(const QString& /*mode*/, bool /*undo*/) {}
    // Fill the list with the actions of the Materials menu's piping (button) entries; without that
    // menu the list stays as it is.
    virtual void GetPipingMenuActions(QList<QAction*>& /*actions*/) {}
    virtual void GetButtonMenuActions(QList<QAction*>& /*actions*/) {}
};

// Program-wide drag-and-drop switch: no widget starts a drag or accepts a drop while it is false
// (the main window clears it while it reads the 3D view's frame buffer). True from start.
extern bool DragDropEnabled;
