// The 3D window's background dialog, the one-to-one view, where the garment shows on the screen at
// its real size, and the panel of the stress and strain maps.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogFormatBackground.h"
#include "ui/dialogs/DialogInputPanelSize.h"
#include "ui/dialogs/DialogStretchingRatioDisplay.h"
#include "ui/views/CheckIconPanel.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"

#include <QtCore/QDebug>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QScreen>
#include <QtWidgets/QToolBar>

using namespace Velira;

namespace {

// The physical size (mm) of the screen's usable area, in whole inches first as the screen-size box
// expects it, and that area in pixels.
struct ScreenSize
{
    // All four stay 0 when the window has no screen, so a caller can get an empty size and must
    // not divide by it unchecked.
    float pixelWidth = 0.f;
    float pixelHeight = 0.f;
    float widthMm = 0.f;
    float heightMm = 0.f;
};

// Works per axis: pixels over dpi, cut to whole inches, then turned into mm and cut again. An
// available area of 1920 x 1040 pixels at 96 dpi gives 20 and 10 inches, so 508 x 254 mm; the
// remaining 0.83 inch of height is dropped.
ScreenSize MeasureScreen(const QWidget& window, bool log)
{
    ScreenSize size;
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return size;
    const QRect area = screen->availableGeometry();
    const int w = area.width();
    const int h = area.height();
    // The dpi is cut to an integer before it divides, so a reported value below 1 would become 0;
    // the lower bound of 1 prevents a division by zero.
    const int dpiX = std::max(1, static_cast<int>(screen->physicalDotsPerInchX()));
    const int dpiY = std::max(1, static_cast<int>(screen->physicalDotsPerInchY()));
    size.pixelWidth = static_cast<float>(w);
    size.pixelHeight = static_cast<float>(h);
    size.widthMm = static_cast<float>(static_cast<int>(static_cast<float>(w / dpiX) * 25.4f));
    size.heightMm = static_cast<float>(static_cast<int>(static_cast<float>(h / dpiY) * 25.4f));
    if (log)
        qDebug().noquote() << "width : " << w << "height : " << h << "dpiX : " << dpiX << "dpiY : " << dpiY
                           << "width mm : " << size.widthMm << "height mm : " << size.heightMm;
    return size;
}

// The box shows and takes lengths in the current unit; the screen's size is measured in mm.
float InUnit(float millimetres)
{
    // The suffix decides the unit: 508 mm comes back as 50.8 for cm, 20 for inches and 508 for mm.
    // Any other suffix is treated as inches by the last return.
    const QString suffix = Library::GetUnitSuffix();
    if (suffix == QLatin1String("cm"))
        return millimetres / 10.f;
    if (suffix == QLatin1String("in"))
        return millimetres / 25.4f;
    if (suffix == QLatin1String("mm"))
        return millimetres;
    return millimetres / 25.4f;
}

QIcon OverIcon(const QString& none, const QString& over)
{
    // Off and On are the unchecked and checked states. Hovering (Active) shows the over picture in
    // both; a checked action that is merely Normal keeps the plain one, and Selected switches to
    // the over picture only when checked.
    QIcon icon;
    icon.addFile(none, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(none, QSize(), QIcon::Selected, QIcon::Off);
    icon.addFile(over, QSize(), QIcon::Active, QIcon::Off);
    icon.addFile(none, QSize(), QIcon::Normal, QIcon::On);
    icon.addFile(over, QSize(), QIcon::Selected, QIcon::On);
    icon.addFile(over, QSize(), QIcon::Active, QIcon::On);
    return icon;
}

} // namespace

void VeliraRuzivodi::OnFormatBackground()
{
    DialogFormatBackground dialog(this, this);
    // Closing the window counts as a rejection too, so every way out except accepting restores the
    // background.
    if (dialog.exec() != QDialog::Accepted)
        dialog.RestoreOpeningBackground();
}

// Meant to run once, after the form's actions exist: a second call would replace the panel pointer
// and connect the slots again, so one click would run them twice.
void VeliraRuzivodi::CreateViewDialogs()
{
    // One panel for the run; its entry shows and hides it, and the menus take the entry's mark from it.
    stressMapDialog = new DialogStretchingRatioDisplay(this, this);
    // toggled also fires when code changes the check, so the panel follows setChecked as well as a
    // click.
    connect(ui.actionStretching_Ratio_Display_Option, &QAction::toggled, stressMapDialog, &QWidget::setVisible);

    // The window is the parent and so owns each action; the object name lets findChild reach it.
    const auto make = [this](const char* name, const char* none, const char* over) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        action->setEnabled(true);
        action->setIcon(OverIcon(QLatin1String(none), QLatin1String(over)));
        return action;
    };
    QAction* exit = make("Exit_OneOnOneMode", ":/VeliraRuzivodi/Resources/IconIn3D/1View_None.svg",
                         ":/VeliraRuzivodi/Resources/IconIn3D/1View_Over.svg");
    QAction* settings = make("Open_OneOnOne", ":/VeliraRuzivodi/Resources/IconIn3D/1ViewPanel_None.svg",
                             ":/VeliraRuzivodi/Resources/IconIn3D/1ViewPanel_Over.svg");
    connect(ui.action1_1_Screen, &QAction::triggered, this, &VeliraRuzivodi::OnOneToOneScreen);
    connect(exit, &QAction::triggered, this, &VeliraRuzivodi::OnCloseOneToOneScreen);
    connect(settings, &QAction::triggered, this, &VeliraRuzivodi::OnOpneOneToOneDialog);
}

void VeliraRuzivodi::SetCaptureActionsDisabled(bool disabled)
{
    // The comparison is true only when the state has to change. Passing false enables both actions
    // whatever they were before, as no earlier state is remembered.
    for (QAction* action : {ui.actionFold_Pattern, ui.actionZoom_to_Selected})
        if (action != nullptr && action->isEnabled() == disabled)
            action->setEnabled(!disabled);
    for (const char* name : {"3D BaseLine ToolBar", "Avatar Tape ToolBar"})
        if (auto* bar = findChild<QToolBar*>(QLatin1String(name)))
            bar->setEnabled(!disabled);
}

namespace {

void ShowOneToOnePanels(QtView3D* scene, bool shown)
{
    if (scene == nullptr)
        return;
    // The panels are built with their head icon hidden, which hides them whole.
    for (CheckIconPanel* panel : {scene->exitOneOnOnePanel, scene->oneOnOneSettingsPanel})
        if (panel != nullptr)
            panel->SetHeadIconVisible(shown);
    scene->Redraw(true);
}

} // namespace

// Serves both directions: the entry's check has already changed when triggered arrives, so checked
// means enter and unchecked means leave.
void VeliraRuzivodi::OnOneToOneScreen()
{
    const ScreenSize screen = MeasureScreen(*this, true);
    View3DBase* view = GetView3D();
    Camera* camera = view != nullptr ? view->GetCurrentCamera() : nullptr;
    QtView3D* scene = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr;
    if (ui.action1_1_Screen == nullptr || !ui.action1_1_Screen->isChecked()) {
        if (camera != nullptr) {
            camera->projectionMode = Camera::Perspective;
            camera->keepExtent = 1;
        }
        ShowOneToOnePanels(scene, false);
        SetCaptureActionsDisabled(false);
        return;
    }
    // The dialog's exec blocks, so projection, front view, redraw, panels and disabled actions are
    // all set up before it; the view is then already one-to-one behind the dialog. Its result is
    // not read, so the mode stays on however the dialog closes.
    if (camera != nullptr) {
        camera->projectionMode = Camera::OrthographicWidth;
        camera->keepExtent = 0;
    }
    DialogInputPanelSize dialog(this, this, InUnit(screen.widthMm), InUnit(screen.heightMm), screen.pixelWidth,
                                screen.pixelHeight, true);
    Library::DeselectAll();
    if (camera != nullptr)
        camera->SetFrontView(3000.f);
    if (view != nullptr)
        view->Redraw(false);
    ShowOneToOnePanels(scene, true);
    SetCaptureActionsDisabled(true);
    dialog.exec();
}

// Leaves the mode from the panel's own action, clearing the menu entry's check itself. The camera
// and panel steps repeat the unchecked branch of OnOneToOneScreen, so a change to one belongs in
// both.
void VeliraRuzivodi::OnCloseOneToOneScreen()
{
    // Paired with the connect at the end: a return added in between would leave the menu entry
    // without its slot.
    disconnect(ui.action1_1_Screen, &QAction::triggered, this, &VeliraRuzivodi::OnOneToOneScreen);
    if (ui.action1_1_Screen->isChecked())
        ui.action1_1_Screen->setChecked(false);
    View3DBase* view = GetView3D();
    if (Camera* camera = view != nullptr ? view->GetCurrentCamera() : nullptr) {
        camera->projectionMode = Camera::Perspective;
        camera->keepExtent = 1;
    }
    ShowOneToOnePanels(view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr, false);
    SetCaptureActionsDisabled(false);
    connect(ui.action1_1_Screen, &QAction::triggered, this, &VeliraRuzivodi::OnOneToOneScreen);
}

void VeliraRuzivodi::OnOpneOneToOneDialog()
{
    // Measured again on each opening, so a window moved to another screen gets that screen's size.
    // Camera, panels and actions are left alone here.
    const ScreenSize screen = MeasureScreen(*this, false);
    DialogInputPanelSize dialog(this, this, InUnit(screen.widthMm), InUnit(screen.heightMm), screen.pixelWidth,
                                screen.pixelHeight, false);
    dialog.exec();
}
