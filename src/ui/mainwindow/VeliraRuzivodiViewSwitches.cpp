// The Display menu's switches of the 3D window's grid and frame rate, the Windows entries that show
// and hide the 3D, 2D and render windows, and Render, which brings up the render window on the
// current scene.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/View2DBase.h"
#include "engine/library/Library.h"
#include "engine/renderlink/RenderProperties.h"
#include "engine/view/View3DBase.h"
#include "ui/views/QtViewHQ.h"
#include "ui/views/ViewHQWidget.h"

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

void VeliraRuzivodi::OnShow2DWindow(bool /*checked*/)
{
    if (dockWidget_Pattern == nullptr)
        return;
    const bool shown = action_WindowPattern != nullptr && action_WindowPattern->isChecked();
    dockWidget_Pattern->setVisible(shown);
    if (shown)
        ApplyToolBarsForMode(GetPlayMode());
}

void VeliraRuzivodi::OnShow3DWindow(bool /*checked*/)
{
    if (dockWidget_Avatar != nullptr)
        dockWidget_Avatar->setVisible(action_WindowCloth != nullptr && action_WindowCloth->isChecked());
    ApplyToolBarsForMode(GetPlayMode());
}

void VeliraRuzivodi::OnShowHQRenderer()
{
    if (action_WindowHQRenderer != nullptr && action_WindowHQRenderer->isChecked())
        OnClickedHighQualityRenderer();
    else if (dockWidget_HQRenderer != nullptr)
        dockWidget_HQRenderer->hide();
}

void VeliraRuzivodi::OnClickedHighQualityRenderer()
{
    if (dockWidget_HQRenderer == nullptr)
        return;
    dockWidget_HQRenderer->show();
    dockWidget_HQRenderer->raise();
    dockWidget_HQRenderer->setFocus();
    if (action_WindowHQRenderer != nullptr && !action_WindowHQRenderer->isChecked())
        action_WindowHQRenderer->setChecked(true);

    // The render settings' page replaces whatever was selected.
    Library::DeselectAll();
    ShowPage({});
    if (View2DBase* view2D = GetView2D())
        view2D->Redraw();
    if (View3DBase* view3D = GetView3D())
        view3D->Redraw(false);
    if (!dockWidget_HQRenderer->isVisible())
        return;

    // The preset of the current settings' name is made current again: edits of the current
    // settings that were never stored give way to the preset.
    const int index = Library::FindRenderPropertiesIndex(Library::GetRenderSettings().name);
    if (index >= 0 && static_cast<std::size_t>(index) < Library::RenderPresets().size())
        Library::ApplyRenderProperties(*Library::RenderPresets()[static_cast<std::size_t>(index)]);
    QtViewHQ* scene = viewHQWidget != nullptr ? viewHQWidget->GetScene() : nullptr;
    if (scene == nullptr)
        return;
    scene->UpdateRender();
    scene->OnRenderProperty();
}

void VeliraRuzivodi::ConnectViewSwitches()
{
    connect(ui.action_Show_3D_Grid, &QAction::triggered, this, &VeliraRuzivodi::OnShow3DGrid);
    connect(ui.actionShow_Frame_Rate, &QAction::triggered, this, &VeliraRuzivodi::OnShowFrameRate);
    connect(ui.action_WindowPattern, &QAction::triggered, this, &VeliraRuzivodi::OnShow2DWindow);
    connect(ui.action_WindowCloth, &QAction::triggered, this, &VeliraRuzivodi::OnShow3DWindow);
    connect(ui.action_WindowHQRenderer, &QAction::triggered, this, &VeliraRuzivodi::OnShowHQRenderer);
    connect(ui.action_Render, &QAction::triggered, this, &VeliraRuzivodi::OnClickedHighQualityRenderer);
}
