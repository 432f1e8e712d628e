// The commands that bring up the high-quality render window: Render > Render and the Windows menu's
// "Renderer" entry.
#include "engine/library/Library.h"
#include "engine/renderlink/RenderProperties.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/QtViewHQ.h"
#include "ui/views/ViewHQWidget.h"

#include <QtGui/QAction>
#include <QtWidgets/QDockWidget>

#include <vector>

using namespace Velira;

void VeliraRuzivodi::OnClickedHighQualityRenderer()
{
    if (dockWidget_HQRenderer == nullptr)
        return;
    dockWidget_HQRenderer->show();
    dockWidget_HQRenderer->raise();
    dockWidget_HQRenderer->setFocus();
    if (action_WindowHQRenderer != nullptr && !action_WindowHQRenderer->isChecked())
        action_WindowHQRenderer->setChecked(true);

    // What the render shows is the whole garment: nothing stays picked out in the other windows.
    Library::DeselectAll();
    ShowPropertiesForElements({});

    // A render window that did not come up (its main window minimised away, or still starting) has
    // nothing to render into; raising its tab shows it at once.
    if (!dockWidget_HQRenderer->isVisible())
        return;

    // The current settings may have drifted from the size preset they are named after.
    const RenderProperties& current = Library::GetRenderSettings();
    const int index = Library::FindRenderPropertiesIndex(current.GetName());
    const auto& presets = Library::RenderPresets();
    if (index >= 0 && index < static_cast<int>(presets.size()) && presets[static_cast<std::size_t>(index)] != nullptr)
        Library::ApplyRenderProperties(*presets[static_cast<std::size_t>(index)]);

    QtViewHQ* scene = viewHQWidget != nullptr ? viewHQWidget->GetScene() : nullptr;
    if (scene == nullptr)
        return;
    scene->UpdateRender();
    scene->OnRenderProperty();
}

void VeliraRuzivodi::OnShowHQRenderer()
{
    if (action_WindowHQRenderer != nullptr && action_WindowHQRenderer->isChecked())
        OnClickedHighQualityRenderer();
    else if (dockWidget_HQRenderer != nullptr)
        dockWidget_HQRenderer->hide();
}
