// The Display menu's switches of the 3D window's grid and frame rate, the Windows entries that
// show and hide the 3D and 2D windows, and the small slots that switch the simulation, refresh the
// action states and choose how the time line plays.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/avatar/animation/AnimationController.h"
#include "engine/view/View3DBase.h"

#include <QtGui/QAction>
#include <QtWidgets/QDockWidget>

using namespace Velira;

void VeliraRuzivodi::OnShow3DGrid()
{
    View3DBase* view = GetView3D();
    if (view == nullptr)
        return;
    view->gridVisible = ui.action_Show_3D_Grid->isChecked();
    view->Redraw(false);
}

void VeliraRuzivodi::OnShowFrameRate()
{
    View3DBase* view = GetView3D();
    if (view == nullptr)
        return;
    view->showStatistics = !view->showStatistics;
    view->Redraw(false);
}

void VeliraRuzivodi::SetClothThick()
{
    StopSimulation();
}

void VeliraRuzivodi::SetClothTexture()
{
    StartSimulation();
}

void VeliraRuzivodi::UpdateToolBar()
{
    UpdateMenusAndToolBars();
}

void VeliraRuzivodi::Update3DIcon()
{
    UpdateSimulationActions();
}

void VeliraRuzivodi::OnChangeAnimationPlayMode(const QString& mode)
{
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    if (mode == QLatin1String("Frame Stepping")) {
        timeLine.realTimePlayback = false;
        return;
    }
    timeLine.realTimePlayback = true;
    timeLine.playbackClock.restart();
}

void VeliraRuzivodi::OnShow2DWindow(bool /*checked*/)
{
    if (dockWidget_Pattern == nullptr)
        return;
    const bool shown = action_WindowPattern != nullptr && action_WindowPattern->isChecked();
    dockWidget_Pattern->setVisible(shown);
    if (shown)
        ApplyToolBarsForMode(GetPlayMode());
}

void VeliraRuzivodi::OnShow3DWindow(bool checked)
{
    // The check mark also follows the window when the window itself was shown or hidden: there is
    // nothing to do then.
    if (dockWidget_Avatar == nullptr || dockWidget_Avatar->isVisible() == checked)
        return;
    dockWidget_Avatar->setVisible(checked);
    ApplyToolBarsForMode(GetPlayMode());
}

void VeliraRuzivodi::ConnectViewSwitches()
{
    connect(ui.action_WindowPattern, &QAction::triggered, this, &VeliraRuzivodi::OnShow2DWindow);
}
