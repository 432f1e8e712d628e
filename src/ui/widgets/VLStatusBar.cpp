#include "ui/widgets/VLStatusBar.h"

#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

VLStatusBar::VLStatusBar(QWidget* parent) : QDockWidget(parent)
{
    setObjectName(QStringLiteral("VLStatusBar"));
    setWindowTitle(tr("Status Bar"));
    // No title bar of its own.
    setTitleBarWidget(new QWidget(this));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    auto* contents = new QWidget(this);
    auto* layout = new QHBoxLayout(contents);
    layout->setContentsMargins(4, 1, 4, 1);
    auto* message = new QLabel(contents);
    message->setObjectName(QStringLiteral("statusMessage"));
    layout->addWidget(message, 1);
    // Each button shows its picture; its text is its tool tip.
    const auto button = [&](const char* name, const QString& text, const char* picture) {
        auto* tool = new QToolButton(contents);
        tool->setObjectName(QLatin1String(name));
        tool->setText(text);
        tool->setToolTip(text);
        tool->setIcon(QIcon(QStringLiteral(":VeliraRuzivodi/Resources/TitleBar/") + QLatin1String(picture)));
        tool->setFixedSize(20, 16);
        tool->setIconSize(QSize(20, 16));
        layout->addWidget(tool);
        return tool;
    };
    allViews = button("allViewsButton", tr("All Views"), "titlebar_view_normal_off.png");
    view3D = button("view3DButton", tr("3D View"), "titlebar_view_3D_off.png");
    view2D = button("view2DButton", tr("2D View"), "titlebar_view_2D_off.png");
    setWidget(contents);
    connect(allViews, &QToolButton::clicked, this, &VLStatusBar::OnSetDefaultLayout);
    connect(view3D, &QToolButton::clicked, this, &VLStatusBar::OnClick3DViewButton);
    connect(view2D, &QToolButton::clicked, this, &VLStatusBar::OnClick2DViewButton);
}

VLStatusBarHost* VLStatusBar::Host() const
{
    return dynamic_cast<VLStatusBarHost*>(parentWidget());
}

void VLStatusBar::OnSetDefaultLayout()
{
    if (VLStatusBarHost* host = Host())
        host->RestoreDefaultViewState();
}

void VLStatusBar::OnClick3DViewButton()
{
    if (VLStatusBarHost* host = Host()) {
        host->RestoreDefaultViewState();
        host->ShowOnlyView(true);
    }
}

void VLStatusBar::OnClick2DViewButton()
{
    if (VLStatusBarHost* host = Host()) {
        host->RestoreDefaultViewState();
        host->ShowOnlyView(false);
    }
}

void VLStatusBar::SetViewButtonsVisible(bool visible)
{
    for (QToolButton* tool : {allViews, view3D, view2D})
        tool->setVisible(visible);
}

bool VLStatusBar::AreViewButtonsVisible() const
{
    return !allViews->isHidden();
}
