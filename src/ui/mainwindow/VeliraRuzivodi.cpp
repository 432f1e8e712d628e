#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/VersionInfo.h"
#include "engine/library/Library.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/views/QtView2D.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/views/ViewHQWidget.h"
#include "ui/views/ViewHostSupport.h"
#include "ui/views/ViewInputState.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLDockingBar.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QVBoxLayout>

VeliraRuzivodi::VeliraRuzivodi(QWidget* parent) : QMainWindow(parent)
{
    ui.setupUi(this);
    setWindowTitle(Velira::GetVersionInfo().GetProductFullName());
    dummyWindow = new DummyMainFrame(this, this);
    dummyWindow->setObjectName(QStringLiteral("DummyWindow"));
    ui.gridLayout->addWidget(dummyWindow, 0, 0);
    CreateViewDocks();

    leftDockingBar = new VLDockingBar();
    leftDockingBar->setObjectName(QStringLiteral("leftDockingBar"));
    leftDockingBar->setWindowTitle(tr("Left Docking Bar"));
    addDockWidget(Qt::LeftDockWidgetArea, leftDockingBar);
    leftDockingBar->hide();
    rightDockingBar = new VLDockingBar();
    rightDockingBar->setObjectName(QStringLiteral("rightDockingBar"));
    rightDockingBar->setWindowTitle(tr("Right Docking Bar"));
    addDockWidget(Qt::RightDockWidgetArea, rightDockingBar);
    rightDockingBar->hide();

    // The menu shows one of Freeze and UnFreeze, and at start nothing is frozen.
    ui.actionUnFreeze_Only_Pattern->setVisible(false);
    ConnectMenuActions();

    // The 3D window's navigation bindings: the defaults of what the settings lack, then the
    // program's preset reads them.
    Velira::AVPreset::WriteMissingDefaults();
    Velira::AVPreset::Program().ReadFromSettings();
}

VeliraRuzivodi::~VeliraRuzivodi() = default;

namespace {

// The 3D window's format: the anti-aliasing samples of the graphic options; the 2D and render
// windows take the format the 3D window's widget got.
QSurfaceFormat View3DFormat()
{
    return View3DWidget::Format(Velira::GraphicOptions::Get().samples);
}

} // namespace

VeliraRuzivodi::WindowDock VeliraRuzivodi::CreateWindowDock(const WindowDockNames& names, const QString& title)
{
    auto* dock = new QDockWidget(dummyWindow);
    dock->setObjectName(QLatin1String(names.dock));
    dock->setWindowTitle(title);
    auto* contents = new QWidget();
    contents->setObjectName(QLatin1String(names.contents));
    auto* contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setSpacing(0);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    dock->setWidget(contents);
    auto* inner = new DummyMainFrame(dock, this);
    inner->setObjectName(QLatin1String(names.inner));
    inner->setGeometry(0, 22, 825, 527);
    auto* central = new QWidget(inner);
    central->setObjectName(QLatin1String(names.central));
    central->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    inner->setCentralWidget(central);
    contentsLayout->addWidget(inner);
    auto* grid = new QGridLayout(central);
    grid->setObjectName(QLatin1String(names.grid));
    grid->setSpacing(0);
    grid->setContentsMargins(2, 2, 2, 2);
    return {dock, inner, grid};
}

void VeliraRuzivodi::CreateViewDocks()
{
    const WindowDock window3D = CreateWindowDock(
        {"dockWidget_Avatar", "dockWidgetContentsAvatar", "dummyWin1", "", "3DLayout"}, tr("Untitled"));
    const WindowDock window2D = CreateWindowDock(
        {"dockWidget_Pattern", "dockWidgetContentsPattern", "dummyWin2", "dummyWidget2d", "2DLayout"}, tr("Untitled"));
    dockWidget_Avatar = window3D.dock;
    dummyWin1 = window3D.inner;
    dockWidget_Pattern = window2D.dock;
    dummyWin2 = window2D.inner;
    for (QDockWidget* dock : {dockWidget_Avatar, dockWidget_Pattern})
        dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);
    dummyWindow->addDockWidget(Qt::LeftDockWidgetArea, dockWidget_Avatar, Qt::Horizontal);
    dummyWindow->addDockWidget(Qt::RightDockWidgetArea, dockWidget_Pattern, Qt::Horizontal);

    // The 3D widget owns the context the others share, so it comes first, and the others take the
    // format it got.
    view3DWidget = new View3DWidget(View3DFormat(), dummyWin1, this);
    view3DWidget->setObjectName(QStringLiteral("widget3d"));
    window3D.grid->addWidget(view3DWidget, 0, 0, 1, 1);
    view2DWidget = new View2DWidget(view3DWidget->format(), dummyWin2, view3DWidget, this);
    view2DWidget->setObjectName(QStringLiteral("widget2d"));
    window2D.grid->addWidget(view2DWidget, 0, 0, 1, 1);

    // The render window shares the 2D window's place as a tab, hidden until a render is asked for.
    const WindowDock render =
        CreateWindowDock({"dockWidget_HQRenderer", "dockWidgetContentsHQRenderer", "dummyWinHQR", "", "HQLayout"},
                         QStringLiteral("Render"));
    dockWidget_HQRenderer = render.dock;
    dummyWinHQR = render.inner;
    dummyWindow->addDockWidget(Qt::RightDockWidgetArea, dockWidget_HQRenderer, Qt::Horizontal);
    dummyWindow->tabifyDockWidget(dockWidget_Pattern, dockWidget_HQRenderer);
    dockWidget_HQRenderer->hide();
    // The renderer the render window starts must not outlive the program.
    viewHQWidget = new ViewHQWidget(view3DWidget->format(), dummyWinHQR, view3DWidget, this, true);
    viewHQWidget->setObjectName(QStringLiteral("widget2dhq"));
    render.grid->addWidget(viewHQWidget, 0, 0, 1, 1);
}

void VeliraRuzivodi::ConnectMenuActions()
{
    QtView3D* scene3D = view3DWidget->GetScene();
    connect(ui.action_SimStop, &QAction::triggered, scene3D, &QtView3D::OnPlaySimulationAndAnimation);
    connect(ui.action_MotionStart, &QAction::triggered, scene3D, &QtView3D::OnToggleMotionPlay);
}

Velira::View3DBase* VeliraRuzivodi::GetView3D()
{
    return view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr;
}

Velira::View2DBase* VeliraRuzivodi::GetView2D()
{
    return view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr;
}

QPoint VeliraRuzivodi::GetView2DScreenCentre()
{
    return view2DWidget != nullptr ? GetWidgetGlobalCenter(view2DWidget) : MainFrameBase::GetView2DScreenCentre();
}

QRect VeliraRuzivodi::GetView2DScreenRect()
{
    return view2DWidget != nullptr ? GetWidgetGlobalRect(view2DWidget) : MainFrameBase::GetView2DScreenRect();
}

int VeliraRuzivodi::GetPlayMode() const
{
    return Velira::PlayMode();
}

void VeliraRuzivodi::UpdateDockMenuActions(bool indent)
{
    const int mode = GetPlayMode();
    for (qsizetype i = 0; i < docks.size(); ++i) {
        VLDockWidget* dock = docks[i];
        if (dock == nullptr)
            continue;
        const bool visible = dock->isVisible();
        const bool folded = dock->IsDockedInBar(mode);
        const QString title = dock->GetTitle();
        if (QAction* show = i < dockShowActions.size() ? dockShowActions[i] : nullptr) {
            show->setChecked(visible);
            QString text = title;
            if (indent)
                text = QStringLiteral("    ") + title + (visible ? QString() : tr(" (Hide)"));
            show->setText(text);
        }
        if (QAction* docking = i < dockDockingActions.size() ? dockDockingActions[i] : nullptr) {
            docking->setChecked(folded);
            docking->setEnabled(visible || folded);
            docking->setText(indent ? QStringLiteral("    ") + title : title);
        }
    }
}

void VeliraRuzivodi::UpdateWindowMenuActions()
{
    const auto check = [](QAction* action, QDockWidget* dock) {
        if (action != nullptr && dock != nullptr)
            action->setChecked(dock->isVisible());
    };
    check(action_WindowCloth, dockWidget_Avatar);
    check(action_WindowPattern, dockWidget_Pattern);
    check(action_WindowHQRenderer, dockWidget_HQRenderer);
}

void VeliraRuzivodi::keyPressEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        Velira::ViewInputState::Get().heldKeys[event->key()] = true;
    QMainWindow::keyPressEvent(event);
}

void VeliraRuzivodi::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        Velira::ViewInputState::Get().heldKeys[event->key()] = false;
    QMainWindow::keyReleaseEvent(event);
}

void VeliraRuzivodi::ChangePlayMode(int mode, bool /*undo*/)
{
    Velira::SetPlayMode(mode);
}
