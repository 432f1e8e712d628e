// File menu entries that hand a file kind to the save dispatcher or the open dialog, and the Avatar
// menu's removal of every scene prop.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/View2DBase.h"
#include "engine/library/Library.h"
#include "engine/view/View3DBase.h"
#include "ui/views/QtView2D.h"
#include "ui/views/View2DWidget.h"
#include "ui/widgets/VLMainDockWidget.h"
#include "ui/widgets/VLToolBar.h"

#include <QtGui/QAction>

#include <utility>

using namespace Velira;

// Call this once, after the form has made its actions. The table copies the pointers as they
// stand, a null one is skipped, and connect() keeps duplicates, so a second call would run each
// command twice per click.
void VeliraRuzivodi::ConnectFileMenus()
{
    const std::pair<QAction*, void (VeliraRuzivodi::*)()> commands[] = {
        {ui.action_Import, &VeliraRuzivodi::OnImport},
        {ui.action_Export, &VeliraRuzivodi::OnExport},
        {ui.actionSwitching_Window, &VeliraRuzivodi::OnSwichingWindow},
    };
    for (const auto& [action, slot] : commands)
        if (action != nullptr)
            connect(action, &QAction::triggered, this, slot);
}

void VeliraRuzivodi::OnFileSaveAllGarmentRelatedTextures()
{
    SaveFileOfKind(30, false);
}

void VeliraRuzivodi::OnFileLoadTCO()
{
    OpenFileDialog(32, 0, 0);
}

void VeliraRuzivodi::OnFileSaveTCO()
{
    // The same kind number opens and saves a TCO file; change it here and in OnFileLoadTCO()
    // together.
    SaveFileOfKind(32, false);
}

void VeliraRuzivodi::OnSaveGSTP()
{
    // The filters travel in a member rather than as an argument, so they must be set before the
    // save starts.
    saveFilterList = QStringLiteral("GSTP File (*.gstp);;");
    SaveFileOfKind(47, false);
}

void VeliraRuzivodi::OnFileSaveAvatarDisableExportOBJ()
{
    SaveAvatar();
}

// The order matters: deselect, remove, refresh the browser, then queue the pass.
// FollowTheWorkLater() only posts its work, so the page is bound again once this method has
// returned and the props are gone.
void VeliraRuzivodi::OnClearAllScenesProps()
{
    // Nothing may stay selected that the removal deletes.
    Library::DeselectAll();
    Library::RemoveAllSceneProps();
    RefreshObjectBrowser(nullptr);
    // No undo step says so: the page, both windows and their titles are brought in line here.
    FollowTheWorkLater();
}

void VeliraRuzivodi::OnFileSave()
{
    // Each entry is a name with its patterns, parted by ";;" as Qt's file dialogs expect. Two
    // entries match *.pac, so the extension alone does not tell which one was chosen.
    saveFilterList = QStringLiteral("Zpac File (*.zpac);;Pac file with texture (*.pac *.png);;Pac file (*.pac);;"
                                    "Project file (*.Zprj);;PACX File (*.Pacx);;TCO File (*.tco);;"
                                    "Avatar Style (*.avt);;Pose File (*.pos);;Motion File (*.mtn);;"
                                    "Animation File (*.anm);;");
    SaveFileOfKind(kAnyFileType, false);
}

void VeliraRuzivodi::OnImport()
{
    // Extensions repeat here: an .obj file fits the OBJ, Morph Target and Environment entries
    // alike, so only the chosen filter settles what is meant.
    pendingOpenFilters = QStringLiteral("DXF File (*.dxf *.aam *.aama);;Collada File (*.dae);;OBJ File (*.obj);;"
                                        "Morph Target File (*.obj *.stl);;Environment File (*.dae *.obj *.stl);;"
                                        "STL File (*.stl);;TRZ File (*.amx);;"
                                        "Maya Cache File (*.mc);;Point Cache File (*.pc2);;MDD Cache File (*.mdd);;");
    OpenFileDialog(kAnyFileType, 0, 0);
}

void VeliraRuzivodi::OnExport()
{
    saveFilterList = QStringLiteral("DXF File (*.dxf *.aam *.aama);;OBJ File (*.obj);;"
                                    "OBJ Sequence (*.obj);;Maya Cache File(2009 and Below) (*.mc);;Maya Cache "
                                    "File(2010 and Above) (*.mc);;Point Cache File (*.pc2);;MDD Cache File (*.mdd);;");
    SaveFileOfKind(kAnyFileType, false);
}

// Swaps the two dock windows, and the pattern window alone decides the direction: if it is visible
// the avatar window takes over, otherwise the pattern window comes back, even when neither was
// showing.
void VeliraRuzivodi::OnSwichingWindow()
{
    if (dockWidget_Pattern == nullptr || dockWidget_Avatar == nullptr)
        return;
    // The bars are named as their users know them; one is known by its object name only.
    const auto setBarsVisible = [this](std::initializer_list<const char*> names, bool visible) {
        // The match is exact and case-sensitive ("Fabric ToolBar" has a capital B), and a name
        // that fits no bar is passed over silently, so a bar's new title must be repeated in the
        // lists below.
        for (VLToolBar* bar : FindToolBars())
            for (const char* name : names)
                if (bar->windowTitle() == QLatin1String(name) || bar->objectName() == QLatin1String(name))
                    bar->setVisible(visible);
    };
    if (dockWidget_Pattern->isVisible()) {
        dockWidget_Pattern->hide();
        dockWidget_Avatar->show();
        setBarsVisible({"Simulation Toolbar", "Selection Toolbar", "Arrangement Toolbar", "Motion Toolbar",
                        "3D Pattern Edit Toolbar", "3D Sewing Toolbar", "Basting Toolbar", "Piping Toolbar",
                        "Button Toolbar", "3D Baseline Toolbar", "Press Toolbar"},
                       true);
        setBarsVisible({"Measurement Toolbar", "Pattern Toolbar", "Sewing Toolbar", "Topstitch Toolbar",
                        "Texture/Graphics Toolbar", "Fabric ToolBar", "UV Toolbar"},
                       false);
        return;
    }
    dockWidget_Avatar->hide();
    dockWidget_Pattern->show();
    // setChecked() does not emit triggered(), so checking the action does not start the tool; that
    // is why the scene's OnPatternEdit() is called directly afterwards.
    if (ui.action_PatternEdit != nullptr && !ui.action_PatternEdit->isChecked())
        ui.action_PatternEdit->setChecked(true);
    if (QtView2D* scene2D = view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr)
        scene2D->OnPatternEdit();
    // A garment left simulating behind a hidden 3D window would go on moving unseen; switching back
    // does not restart it.
    ClothController* cloth = Library::GetClothController();
    // Simulation is switched off only if the cloth is active, so a garment at rest gets no call.
    if (View3DBase* view3D = GetView3D(); view3D != nullptr && cloth != nullptr && cloth->IsActive())
        view3D->SetSimulation(false);
}
