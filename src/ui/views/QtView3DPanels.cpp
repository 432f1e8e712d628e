// The overlay icon panels the main window puts over the 3D window.
#include "ui/views/BaseIcon.h"
#include "ui/views/CheckIconPanel.h"
#include "ui/views/GroupIconPanel.h"
#include "ui/views/QtView3D.h"

#include <QtGui/QAction>
#include <QtWidgets/QWidget>

// The frame pictures live in the ui library's resources, which a static library must register by
// name.
static void InitOverlayResources()
{
    Q_INIT_RESOURCE(overlay);
}

CheckIconPanel* QtView3D::CreateCheckIconPanel(const QList<QAction*>& actions, double x, double y, int kind)
{
    auto* panel = new CheckIconPanel(this, kind);
    panel->SetVertical(false);
    panel->MoveBy(QPointF(x, y));
    addItem(panel);
    for (QAction* action : actions) {
        if (action == nullptr)
            continue;
        auto* icon = new BaseIcon(panel, action);
        icon->CreatePosAnimation();
        icon->CreateScaleAnimation();
        panel->AddIcon(icon);
    }
    const QList<BaseIcon*> icons = panel->GetIcons();
    if (!icons.isEmpty()) {
        icons.front()->head = true;
        icons.front()->setZValue(2);
    }
    panel->ApplyExpanded(false);
    return panel;
}

void QtView3D::SyncIconPanels()
{
    for (BasePanel* panel : {static_cast<BasePanel*>(garmentTogglePanel), static_cast<BasePanel*>(avatarTogglePanel),
                             static_cast<BasePanel*>(garmentStylePanel), static_cast<BasePanel*>(avatarStylePanel)})
        if (panel != nullptr)
            panel->FollowKindState();
}

GroupIconPanel* QtView3D::CreateGroupIconPanel(QGraphicsScene* scene, QWidget* widget, double x, double y,
                                               int /*unused*/, int kind)
{
    if (widget == nullptr)
        return nullptr;
    InitOverlayResources();
    auto* panel = new GroupIconPanel(scene, kind);
    panel->SetVertical(false);
    panel->MoveBy(QPointF(x, y));
    scene->addItem(panel);
    panel->BuildBackground(scene);
    for (QAction* action : widget->actions()) {
        if (action == nullptr)
            continue;
        auto* icon = new BaseIcon(panel, action);
        icon->CreatePosAnimation();
        panel->AddIcon(icon);
    }
    panel->UpdateSelection();
    panel->MoveSelectedToFront();
    panel->ApplyExpanded(false);
    panel->ReorderIcons();
    return panel;
}
