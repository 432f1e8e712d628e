// The Windows menu's dock entries and window entries, the shortcuts in the tool tips, and the view
// commands that sit between the menus and the windows: zoom to the selection and printing the 3D
// window.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/Messages.h"
#include "engine/view/View3DBase.h"
#include "ui/views/AnimationEditor.h"
#include "ui/views/QtView2D.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLDockingBar.h"
#include "ui/widgets/VLIcons.h"
#include "ui/widgets/ViewInputState.h"

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <utility>

namespace {

const QLatin1String kAnimationEditorDock("Animation Editor");
const QLatin1String kCommentsDock("Comments");

// The picture of a side panel's entries (Menu/panel_<name>.png, "_side" for folding it into the side
// bar): each panel shows its own, so that the two lists tell their panels apart.
QIcon PanelIcon(const QDockWidget* dock, bool side)
{
    static const std::pair<QLatin1String, const char*> kPictures[] = {
        {QLatin1String("Object Browser"), "object_browser"},
        {QLatin1String("Property Editor"), "property_editor"},
        {kCommentsDock, "comments"},
        {kAnimationEditorDock, "animation_editor"},
        {QLatin1String("Library"), "library"}};
    for (const auto& [name, picture] : kPictures)
        if (dock->objectName() == name)
            return QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Menu/panel_%1%2.png")
                             .arg(QLatin1String(picture), side ? QStringLiteral("_side") : QString()));
    return Velira::VLIcons::FromTheme(side ? "go-last-view" : "window-new");
}

QDockWidget* DockOf(const QAction* action)
{
    return action != nullptr ? qobject_cast<QDockWidget*>(action->parent()) : nullptr;
}

// The animation editor's entries belong to animation mode, the comments' to sketch mode. The
// entries are shared by every menu that lists the docks (Display > Windows, the window's own menu,
// a dock title bar's menu), so no menu offers them in another mode; the comments' slots still
// refuse a trigger that reaches them outside sketch mode by another way.
bool DockEntryVisible(const QDockWidget* dock, int mode, bool current)
{
    if (dock->objectName() == kAnimationEditorDock)
        return mode == Velira::PlayModeAnimation;
    if (dock->objectName() == kCommentsDock)
        return mode == Velira::PlayModeSketch;
    return current;
}

} // namespace

void VeliraRuzivodi::CreateDockMenuActions()
{
    // The view commands of the Display and File menus that reach the windows from here.
    connect(ui.actionMulti_view_Print, &QAction::triggered, this, [this] { OnPrintOn3D(); });

    // Every side panel of the window, and the animation editor, which has a show entry but is never
    // folded into a side bar.
    QList<QDockWidget*> panels;
    for (VLDockWidget* dock : findChildren<VLDockWidget*>())
        panels.append(dock);
    // The editor is a side panel of the window too, once it has been put in its place: one entry only.
    if (animationEditor != nullptr && !panels.contains(animationEditor))
        panels.append(animationEditor);
    for (QDockWidget* dock : panels) {
        auto* show = new QAction(dock);
        show->setObjectName(QStringLiteral("Action Show %1").arg(dock->objectName()));
        // Until a menu shows them, the captions are the translated names.
        show->setText(tr(dock->objectName().toUtf8().constData()));
        show->setCheckable(true);
        show->setIcon(PanelIcon(dock, false));
        connect(show, &QAction::triggered, this, &VeliraRuzivodi::OnToggledDockWidgetShowAction);
        dockShowActions.append(show);
        if (dock->objectName() == kAnimationEditorDock || qobject_cast<VLDockWidget*>(dock) == nullptr)
            continue;
        auto* docking = new QAction(dock);
        docking->setObjectName(QStringLiteral("Action Docking %1").arg(dock->objectName()));
        docking->setText(tr(dock->objectName().toUtf8().constData()) + tr(" (Show)"));
        docking->setCheckable(true);
        docking->setIcon(PanelIcon(dock, true));
        if (dock->objectName() == QLatin1String("Library"))
            docking->setShortcut(QKeySequence(QStringLiteral("Y")));
        connect(docking, &QAction::triggered, this, &VeliraRuzivodi::OnToggledDockWidgetDockingAction);
        dockDockingActions.append(docking);
    }

    QMenu* windows = ui.menu_Display_Window;
    if (windows == nullptr)
        return;
    QAction* before = ui.action_Window_Default_Layout;
    const auto heading = [&](const QString& text, const char* picture) {
        auto* title = new QAction(text, windows);
        title->setIcon(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Menu/%1.png").arg(QLatin1String(picture))));
        title->setEnabled(false);
        windows->insertAction(before, title);
    };
    // A single panel needs no list of its own.
    if (dockShowActions.size() >= 2) {
        heading(tr("Open / Close"), "panels_open_close");
        windows->insertActions(before, dockShowActions);
    }
    if (dockDockingActions.size() >= 2) {
        windows->insertSeparator(before);
        heading(tr("Show / Hide"), "panels_show_hide");
        windows->insertActions(before, dockDockingActions);
        windows->insertSeparator(before);
    }
}

void VeliraRuzivodi::OnChangedMeasureCircum(QAction* action)
{
    ShowOnFace(measureCircumButton, action);
}

void VeliraRuzivodi::OnChangedMeasureLength(QAction* action)
{
    ShowOnFace(measureLengthButton, action);
}

void VeliraRuzivodi::OnChangeMultipleSelection(QAction* action)
{
    ShowOnFace(multipleSelectionButton, action);
}

void VeliraRuzivodi::OnChangeMultiplePinning(QAction* action)
{
    ShowOnFace(multiplePinningButton, action);
}

// The comments belong to sketch mode: elsewhere a trigger of their entries only says so.
bool VeliraRuzivodi::RefuseCommentsOutsideSketch(const QDockWidget* dock)
{
    if (dock->objectName() != kCommentsDock || GetPlayMode() == Velira::PlayModeSketch)
        return false;
    Velira::ShowMessageBox(tr("Comment mode only."), 0);
    return true;
}

void VeliraRuzivodi::UnfoldFromBar(VLDockWidget* dock)
{
    // Only the bar that holds the dock has a button of its name.
    for (VLDockingBar* bar : {leftDockingBar, rightDockingBar})
        if (bar != nullptr)
            bar->RemoveDockWidget(dock);
    dock->SetDockedInBar(GetPlayMode(), false);
}

void VeliraRuzivodi::OnToggledDockWidgetShowAction()
{
    auto* action = qobject_cast<QAction*>(sender());
    QDockWidget* dock = DockOf(action);
    if (dock == nullptr || RefuseCommentsOutsideSketch(dock)) {
        UpdateDockMenuActions(true);
        return;
    }
    const bool show = !dock->isVisible();
    if (dock == animationEditor)
        ShowAnimationEdit(show);
    else
        dock->setVisible(show);
    // Opened or closed from the menu, a folded dock leaves its side bar.
    if (auto* panel = qobject_cast<VLDockWidget*>(dock); panel != nullptr && panel->IsDockedInBar(GetPlayMode()))
        UnfoldFromBar(panel);
}

void VeliraRuzivodi::OnToggledDockWidgetDockingAction()
{
    auto* action = qobject_cast<QAction*>(sender());
    auto* dock = qobject_cast<VLDockWidget*>(DockOf(action));
    if (dock == nullptr || RefuseCommentsOutsideSketch(dock)) {
        UpdateDockMenuActions(true);
        return;
    }
    const bool folded = dock->IsDockedInBar(GetPlayMode());
    if (dock->isVisible()) {
        // A folded dock that is out of its bar goes back; any other folds into its bar.
        if (folded)
            dock->hide();
        else
            emit dock->GetTitleBar()->HideDockWidget();
        return;
    }
    if (folded)
        UnfoldFromBar(dock);
    dock->show();
}

void VeliraRuzivodi::UpdateDockMenuActions(bool indent)
{
    const int mode = GetPlayMode();
    const QString lead = indent ? QStringLiteral("    ") : QString();
    for (QAction* show : dockShowActions) {
        QDockWidget* dock = DockOf(show);
        if (dock == nullptr)
            continue;
        SetActionChecked(show, dock->isVisible());
        SetActionVisible(show, DockEntryVisible(dock, mode, show->isVisible()));
        // Built from the object names, which stay the same in every language.
        SetActionText(show, lead + dock->objectName());
    }
    for (QAction* docking : dockDockingActions) {
        auto* dock = qobject_cast<VLDockWidget*>(DockOf(docking));
        if (dock == nullptr)
            continue;
        const bool folded = dock->IsDockedInBar(mode);
        SetActionChecked(docking, folded);
        SetActionEnabled(docking, dock->isVisible() || folded);
        SetActionVisible(docking, DockEntryVisible(dock, mode, docking->isVisible()));
        SetActionText(docking, lead + dock->objectName() + QStringLiteral(" (Hide)"));
    }
}

void VeliraRuzivodi::UpdateWindowMenuActions()
{
    const auto check = [](QAction* action, QDockWidget* dock) {
        if (action != nullptr && dock != nullptr)
            SetActionChecked(action, dock->isVisible());
    };
    check(action_WindowCloth, dockWidget_Avatar);
    check(action_WindowPattern, dockWidget_Pattern);
    check(action_WindowHQRenderer, dockWidget_HQRenderer);
}

namespace {

// The tool tip an action had before its shortcut was added to it.
constexpr const char* kToolTipWithoutKeys = "toolTipWithoutKeys";

void ShowShortcutInToolTip(QAction* action, const QString& tip)
{
    const QString keys = action->shortcut().toString(QKeySequence::PortableText);
    action->setToolTip(keys.isEmpty() ? tip : tip + QStringLiteral(" ( ") + keys + QStringLiteral(" )"));
}

} // namespace

void VeliraRuzivodi::AppendShortcutsToToolTips()
{
    for (QAction* action : findChildren<QAction*>()) {
        if (!action->isEnabled())
            continue;
        const QString tip = action->toolTip();
        const QString keys = action->shortcut().toString(QKeySequence::PortableText);
        if (tip.isNull() || keys.isEmpty())
            continue;
        // Kept, so that a later change of the shortcut is shown in place of this one.
        action->setProperty(kToolTipWithoutKeys, tip);
        ShowShortcutInToolTip(action, tip);
    }
}

void VeliraRuzivodi::ShowShortcutsInToolTips()
{
    for (QAction* action : findChildren<QAction*>()) {
        const QVariant tip = action->property(kToolTipWithoutKeys);
        if (tip.isValid())
            ShowShortcutInToolTip(action, tip.toString());
    }
}

void VeliraRuzivodi::OnZoomToSelected()
{
    QtView2D* scene2D = view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr;
    const QWidget* area = dummyWin2 != nullptr ? dummyWin2->centralWidget() : nullptr;
    const QWidget* focus = QApplication::focusWidget();
    if (scene2D != nullptr && area != nullptr && focus != nullptr && (focus == area || area->isAncestorOf(focus))) {
        scene2D->OnZoomToSelected();
        Redraw2DView();
        return;
    }
    if (QtView3D* scene3D = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr)
        scene3D->OnZoomToSelected();
}

QSize VeliraRuzivodi::PrintedPictureSize(const QSize& picture, const QSizeF& page)
{
    if (picture.isEmpty())
        return {};
    // The picture fills the page width; a picture too tall for that shrinks until it fits the height.
    const double s = page.width() / picture.width();
    int width = static_cast<int>(picture.width() * s);
    int height = static_cast<int>(picture.height() * s);
    if (height > page.height()) {
        const double t = page.height() / height;
        width = static_cast<int>(width * t);
        height = static_cast<int>(height * t);
    }
    return {width, height};
}

void VeliraRuzivodi::OnPrintOn3D()
{
    OnPrintOn3D(true);
}

void VeliraRuzivodi::OnPrintOn3D(bool /*fromMenu*/)
{
    if (view3DWidget == nullptr)
        return;
    UpdateRenderQuality(false);
    QPrinter& target = GetPrinter();
    QPrintDialog dialog(&target, this);
    if (dialog.exec() == QDialog::Accepted) {
        const QSizeF page = target.paperRect(QPrinter::DevicePixel).size();
        // The picture the 3D window shows, drawn as a snapshot draws it: the widget's own frame buffer
        // holds no picture of the scene once the window has painted.
        QImage picture;
        GrabFrameImageAsShown(picture, false);
        const QSize size = PrintedPictureSize(picture.size(), page);
        if (!size.isEmpty()) {
            QPainter painter(&target);
            painter.drawImage(QPoint(0, 0), picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    UpdateRenderQuality(true);
}
