// The overlay icon panels the main window puts over the 3D window: which actions go into which
// panel, where the panels sit, and showing or hiding them while a picture of the window is taken.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "ui/dialogs/DialogVideoCapture.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/CheckIconPanel.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/GroupIconPanel.h"
#include "ui/views/QtView3D.h"
#include "ui/views/QtViewHQ.h"
#include "ui/views/View3DWidget.h"
#include "ui/views/ViewHQWidget.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtWidgets/QMenu>

namespace {

// The actions of the names that exist, in order; a name the form has dropped is left out.
QList<QAction*> ActionsNamed(VeliraRuzivodi& window, std::initializer_list<const char*> names)
{
    QList<QAction*> actions;
    for (const char* name : names)
        if (QAction* action = window.HostAction(name))
            actions.push_back(action);
    return actions;
}

} // namespace

void VeliraRuzivodi::CreateView3DIconPanels()
{
    QtView3D* scene = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr;
    if (scene == nullptr)
        return;
    // Building again replaces the panels instead of stacking a second set over the first.
    const auto drop = [](auto*& panel) {
        delete panel;
        panel = nullptr;
    };
    drop(scene->garmentTogglePanel);
    drop(scene->avatarTogglePanel);
    drop(scene->garmentStylePanel);
    drop(scene->avatarStylePanel);
    drop(scene->exitOneOnOnePanel);
    drop(scene->oneOnOneSettingsPanel);
    // The left-hand panels stand one icon row apart.
    const int step = static_cast<int>(Velira::g_colorAndStyleSheet.BaseIconSize.height()) +
                     static_cast<int>(Velira::g_colorAndStyleSheet.BaseIconSpacingValue);
    const auto checkPanel = [scene](const QList<QAction*>& actions, double x, double y, int kind) {
        return actions.isEmpty() ? nullptr : scene->CreateCheckIconPanel(actions, x, y, kind);
    };
    scene->garmentTogglePanel = checkPanel(
        ActionsNamed(*this, {"actionCloth_Icon", "action_ShowCloth", "action_ShowContactPoint",
                             "action_ShowClothSeamLine", "actionShow_Internal_Lines", "action_Show_BasePolyLine",
                             "actionShow_Seam_Spring", "action_ShowClothFixedPoint", "action_ShowButton",
                             "action_ShowAllPiping", "actionShow_Bond_Skive"}),
        10, 10, 0);
    scene->avatarTogglePanel = checkPanel(
        ActionsNamed(*this, {"actionAvatar_Icon", "action_AvatarHide", "action_ShowArrangement", "action_ShowPan",
                             "actionX_Ray", "actionShow_Measure", "action_Show_Avatar_Tape"}),
        10, step + 10, 1);
    // The style menus are the form's own: the start-up moves the menu bar into the title frame's
    // bar, out of this window's children.
    scene->garmentStylePanel =
        scene->CreateGroupIconPanel(scene, ui.menu_Display_3DGarment_Rendering_Style, 10, 2 * step + 10, 0, 0);
    scene->avatarStylePanel =
        scene->CreateGroupIconPanel(scene, ui.menu_Display_Avatar_Rendering_Style, 10, 3 * step + 10, 0, 1);

    // The one-to-one view's panels sit at the top right, hidden until that view shows them.
    const int width = view3DWidget->GetGraphicsView() != nullptr ? view3DWidget->GetGraphicsView()->viewport()->width()
                                                                 : view3DWidget->width();
    int iconWidth = 30;
    if (QAction* exit = HostAction("Exit_OneOnOneMode")) {
        const QList<QSize> sizes = exit->icon().availableSizes(QIcon::Normal, QIcon::Off);
        if (!sizes.isEmpty())
            iconWidth = sizes.front().width();
    }
    const auto cornerPanel = [&](const char* name, double x) -> CheckIconPanel* {
        CheckIconPanel* panel = checkPanel(ActionsNamed(*this, {name}), x, 10, 2);
        if (panel != nullptr)
            panel->SetHeadIconVisible(false);
        return panel;
    };
    scene->exitOneOnOnePanel = cornerPanel("Exit_OneOnOneMode", width - iconWidth - 5);
    scene->oneOnOneSettingsPanel = cornerPanel("Open_OneOnOne", width - 2 * iconWidth - 5);
}

void VeliraRuzivodi::CreateRenderIconPanels()
{
    QtViewHQ* scene = viewHQWidget != nullptr ? viewHQWidget->GetScene() : nullptr;
    if (scene == nullptr || (scene->updatePanel != nullptr && scene->saveImagePanel != nullptr))
        return;
    // The update button at the top left of the render window, the save-image button (93 pixels
    // wide) at its top right.
    const QRectF area = scene->sceneRect();
    const auto panel = [this, scene](const char* name, double x, double y) -> CheckIconPanel* {
        QAction* action = findChild<QAction*>(QLatin1String(name));
        return action != nullptr ? scene->CreateIconPanel(scene, {action}, QPointF(int(x), int(y))) : nullptr;
    };
    if (scene->updatePanel == nullptr)
        scene->updatePanel = panel("action_Update_In_Render", area.x() + 10, area.y() + 10);
    if (scene->saveImagePanel == nullptr)
        scene->saveImagePanel = panel("action_Save_Image_In_Render", area.x() + area.width() - 10 - 93, area.y() + 10);
    if (QAction* update = findChild<QAction*>(QStringLiteral("action_Update_In_Render")))
        connect(update, &QAction::triggered, scene, &QtViewHQ::OnClickedUpdateButton, Qt::UniqueConnection);
    if (QAction* save = findChild<QAction*>(QStringLiteral("action_Save_Image_In_Render")))
        connect(save, &QAction::triggered, scene, &QtViewHQ::OnClickedSaveImageButton, Qt::UniqueConnection);
}

void VeliraRuzivodi::SetOverlaysVisible(const bool& visible)
{
    QtView3D* scene = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr;
    if (scene == nullptr)
        return;
    // A video take keeps the icons off the 3D window until it ends, whoever else shows them meanwhile:
    // the colorway pictures taken after each turn of the camera hide and show them around their grabs.
    if (visible && videoCaptureDialog != nullptr && videoCaptureDialog->IsTakeRunning())
        return;
    for (BasePanel* panel : std::initializer_list<BasePanel*>{scene->garmentTogglePanel, scene->avatarTogglePanel,
                                                              scene->garmentStylePanel, scene->avatarStylePanel})
        if (panel != nullptr)
            panel->SetPanelShown(visible);
    scene->Redraw(true);
}

void VeliraRuzivodi::GetView3DScreenOrigin(int& x, int& y)
{
    if (view3DWidget == nullptr)
        return;
    const QPoint origin = view3DWidget->mapToGlobal(QPoint(0, 0));
    x = origin.x();
    y = origin.y();
}
