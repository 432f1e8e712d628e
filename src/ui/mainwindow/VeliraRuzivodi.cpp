#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/library/Library.h"
#include "engine/render/AVPreset.h"
#include "ui/views/ViewInputState.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLDockingBar.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QDockWidget>

VeliraRuzivodi::VeliraRuzivodi(QWidget* parent) : QMainWindow(parent)
{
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
    // The 3D window's navigation bindings: the defaults of what the settings lack, then the
    // program's preset reads them.
    Velira::AVPreset::WriteMissingDefaults();
    Velira::AVPreset::Program().ReadFromSettings();
}

VeliraRuzivodi::~VeliraRuzivodi() = default;

int VeliraRuzivodi::GetPlayMode()
{
    return static_cast<int>(Velira::Library::GetState().applicationMode);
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
