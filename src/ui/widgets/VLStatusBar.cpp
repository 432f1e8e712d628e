#include "ui/widgets/VLStatusBar.h"

#include "engine/core/VersionInfo.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

namespace {

VLStatusBar* g_statusBar = nullptr;

} // namespace

VLStatusBar* GetStatusBar()
{
    if (g_statusBar == nullptr)
        g_statusBar = new VLStatusBar();
    return g_statusBar;
}

VLStatusBar::VLStatusBar(QWidget* parent) : QDockWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("VLStatusBar"));
    ApplyDockSettings();
    setStyleSheet(QStringLiteral("QDockWidget{height: 10px; padding: 0px 0px 0px 0px; border: none;}"));

    // The version in the theme's read-only colour; the font is the application's.
    const QString labelStyle =
        QStringLiteral("QLabel{color:%1;}").arg(Velira::g_colorAndStyleSheet.VL_FONT_LIST_READONLY_COLOR);
    versionTitleLabel = new QLabel(this);
    versionTitleLabel->setObjectName(QStringLiteral("VersionTitleLabel"));
    versionTitleLabel->setFixedHeight(10);
    versionTitleLabel->setContentsMargins(0, 0, 0, 0);
    versionTitleLabel->setText(QStringLiteral("Version: "));
    versionTitleLabel->setStyleSheet(labelStyle);
    versionLabel = new QLabel(this);
    versionLabel->setObjectName(QStringLiteral("VersionLabel"));
    versionLabel->setFixedHeight(10);
    versionLabel->setContentsMargins(0, 0, 0, 0);
    versionLabel->setText(Velira::GetVersionInfo().GetVersionStringWithRevision());
    versionLabel->setStyleSheet(labelStyle);
    const int gapWidths[3] = {8, 8, 10};
    for (int i = 0; i < 3; ++i) {
        gaps[i] = new QLabel(this);
        gaps[i]->setFixedWidth(gapWidths[i]);
    }

    mainLayout = new QHBoxLayout();
    mainLayout->setObjectName(QStringLiteral("MainLayout"));
    mainLayout->setSpacing(0);
    mainLayout->setSizeConstraint(QLayout::SetMinimumSize);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    viewButtonLayout = new QHBoxLayout();
    viewButtonLayout->setObjectName(QStringLiteral("ViewButtonLayout"));
    viewButtonLayout->setSpacing(0);
    viewButtonLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(versionTitleLabel, 0, Qt::AlignTop);
    mainLayout->addWidget(versionLabel, 0, Qt::AlignTop);
    mainLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Fixed));
    mainLayout->addLayout(viewButtonLayout);
    mainLayout->setAlignment(viewButtonLayout, Qt::AlignTop);
    auto* contents = new QWidget(this);
    contents->setLayout(mainLayout);
    contents->setFixedHeight(20);
    setWidget(contents);
    auto* noTitle = new QWidget(this);
    noTitle->setFixedHeight(0);
    setTitleBarWidget(noTitle);
    ApplyDockSettings();

    // One picture per button; the hover pictures come from the application style sheet.
    const auto button = [&](int index, const char* name, const char* picture) {
        auto* tool = new QToolButton(this);
        tool->setObjectName(QLatin1String(name));
        icons[index] = new QIcon();
        icons[index]->addFile(QStringLiteral(":VeliraRuzivodi/Resources/TitleBar/") + QLatin1String(picture), QSize(),
                              QIcon::Normal, QIcon::Off);
        tool->setIcon(*icons[index]);
        tool->setFixedSize(20, 16);
        tool->setIconSize(QSize(20, 16));
        return tool;
    };
    m_pAllViewButton = button(0, "m_pAllViewButton", "titlebar_view_normal_off.png");
    m_p3DViewButton = button(1, "m_p3DViewButton", "titlebar_view_3D_off.png");
    m_p2DViewButton = button(2, "m_p2DViewButton", "titlebar_view_2D_off.png");
    viewButtonLayout->addWidget(m_pAllViewButton, 0);
    viewButtonLayout->addWidget(gaps[0], 0);
    viewButtonLayout->addWidget(m_p3DViewButton, 0);
    viewButtonLayout->addWidget(gaps[1], 0);
    viewButtonLayout->addWidget(m_p2DViewButton, 0);
    viewButtonLayout->addWidget(gaps[2], 0);
    connect(m_pAllViewButton, &QToolButton::clicked, this, &VLStatusBar::OnSetDefaultLayout);
    connect(m_p3DViewButton, &QToolButton::clicked, this, &VLStatusBar::OnClick3DViewButton);
    connect(m_p2DViewButton, &QToolButton::clicked, this, &VLStatusBar::OnClick2DViewButton);
}

VLStatusBar::~VLStatusBar()
{
    for (QIcon*& icon : icons) {
        delete icon;
        icon = nullptr;
    }
    if (g_statusBar == this)
        g_statusBar = nullptr;
}

void VLStatusBar::ApplyDockSettings()
{
    setFixedHeight(20);
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setContentsMargins(10, 0, 0, 0);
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
    for (QToolButton* tool : {m_pAllViewButton, m_p3DViewButton, m_p2DViewButton})
        tool->setVisible(visible);
}

bool VLStatusBar::AreViewButtonsVisible() const
{
    return !m_pAllViewButton->isHidden();
}
