// Keys: the main window keeps the held keys and hands every key that reaches it to the 2D, 3D or
// render scene whose container has the keyboard focus.
#include "engine/library/Library.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "ui/views/AnimationEditor.h"
#include "ui/views/QtView2D.h"
#include "ui/views/QtView3D.h"
#include "ui/views/QtViewHQ.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/views/ViewHQWidget.h"
#include "ui/widgets/ViewInputState.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

using namespace Velira;

namespace {

// The gizmo type setting's "Unified", under which Q, W and E are ordinary shortcuts.
constexpr std::uint32_t kUnifiedGizmo = 0;
// The 3D box selection tool, whose right-click menu lists the flip entries without an indent.
constexpr std::uint32_t kBoxSelectionTool = 13;

// The container has the focus when the focus lies on it or inside it.
bool HasFocusWithin(const QWidget* container)
{
    const QWidget* focus = QApplication::focusWidget();
    return container != nullptr && focus != nullptr && (focus == container || container->isAncestorOf(focus));
}

QWidget* CentralOf(QWidget* inner)
{
    auto* window = qobject_cast<QMainWindow*>(inner);
    return window != nullptr ? window->centralWidget() : nullptr;
}

// In sketch mode only deleting, undo, redo, copy, paste and Ctrl+R stay shortcuts; every other key
// reaches the focused widget as a key press.
bool SketchKeepsShortcut(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace)
        return true;
    if (!(key.modifiers() & Qt::ControlModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Z:
    case Qt::Key_Y:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_R:
        return true;
    default:
        return false;
    }
}

} // namespace

bool VeliraRuzivodi::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (GetPlayMode() == PlayModeSketch && !SketchKeepsShortcut(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        // The 3D window's tool hears of a shortcut key first: a key it takes comes to it as a key
        // press (Q pins the selected cloth vertices rather than choosing Select/Move).
        if (GetPlayMode() != PlayModeSketch && view3DWidget != nullptr && view3DWidget->GetScene() != nullptr &&
            HasFocusWithin(CentralOf(dummyWin1)) &&
            view3DWidget->GetScene()->PreviewShortcut(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        ViewInputState::Get().heldKeys[key->key()] = true;
        if (GetPlayMode() == PlayModeAnimation && animationEditor != nullptr)
            animationEditor->ForwardKeyPress(key);
        break;
    }
    case QEvent::KeyRelease:
        ViewInputState::Get().heldKeys[static_cast<QKeyEvent*>(event)->key()] = false;
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void VeliraRuzivodi::keyPressEvent(QKeyEvent* event)
{
    // Keys the inner frames and the filtered objects hand on arrive ignored; the others travelled up
    // from a widget that left them and go on as they came, not taken here.
    if (event->isAccepted()) {
        event->ignore();
        return;
    }
    RouteKeyPress(event);
}

void VeliraRuzivodi::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAccepted() || event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    RouteKeyRelease(event);
}

// A routed key counts as taken: left ignored, it would travel on from the inner frame to this window
// and reach the scene a second time.
void VeliraRuzivodi::RouteKeyPress(QKeyEvent* event)
{
    ViewInputState::Get().heldKeys[event->key()] = true;
    // The divided gizmo takes Q, W and E for its three parts; the key still goes on to its window.
    if (Library::GetState().gizmoType != kUnifiedGizmo) {
        const int mode = event->key() == Qt::Key_Q   ? 1
                         : event->key() == Qt::Key_W ? 2
                         : event->key() == Qt::Key_E ? 3
                                                     : 0;
        if (mode != 0) {
            gizmoKeyMode = mode;
            if (view3DWidget != nullptr && view3DWidget->GetScene() != nullptr)
                view3DWidget->GetScene()->SetGizmoMode(mode);
            event->accept();
        }
    }
    // A routed key never reaches this window's own event handler (it is taken here), so the
    // animation editor gets its arrows here; the keys it takes go no further.
    if (GetPlayMode() == PlayModeAnimation && animationEditor != nullptr) {
        event->ignore();
        animationEditor->ForwardKeyPress(event);
        if (event->isAccepted())
            return;
    }
    if (SendKeyToFocusedView(event, true))
        return;
    QMainWindow::keyPressEvent(event);
}

void VeliraRuzivodi::RouteKeyRelease(QKeyEvent* event)
{
    ViewInputState::Get().heldKeys[event->key()] = false;
    if (SendKeyToFocusedView(event, false))
        return;
    QMainWindow::keyReleaseEvent(event);
}

bool VeliraRuzivodi::SendKeyToFocusedView(QKeyEvent* event, bool withRenderWindow)
{
    QObject* scene = nullptr;
    if (view2DWidget != nullptr && view2DWidget->GetScene() != nullptr && HasFocusWithin(CentralOf(dummyWin2)))
        scene = view2DWidget->GetScene();
    else if (view3DWidget != nullptr && view3DWidget->GetScene() != nullptr && HasFocusWithin(CentralOf(dummyWin1)))
        scene = view3DWidget->GetScene();
    else if (withRenderWindow && viewHQWidget != nullptr && viewHQWidget->GetScene() != nullptr &&
             HasFocusWithin(viewHQWidget->parentWidget()))
        scene = viewHQWidget->GetScene();
    if (scene == nullptr)
        return false;
    QCoreApplication::sendEvent(scene, event);
    event->accept();
    return true;
}

bool VeliraRuzivodi::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
            RouteKeyPress(static_cast<QKeyEvent*>(event));
            return true;
        }
        break;
    case QEvent::KeyRelease:
        RouteKeyRelease(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::MouseButtonPress:
        SetReverseActionCaptions(Library::GetState().current3DTool == kBoxSelectionTool &&
                                 static_cast<QMouseEvent*>(event)->button() == Qt::RightButton);
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // While a drag pans the 2D window by itself, the panning waits as long as the window has
        // lost the focus.
        if (watched->objectName() == QLatin1String("dummyWidget2d"))
            if (PatternEditor* editor = Library::GetPatternEditor(); editor != nullptr && editor->m_AutoPanActive)
                editor->m_AutoPanPausedByFocus = event->type() == QEvent::FocusOut;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void VeliraRuzivodi::SetReverseActionCaptions(bool plain)
{
    if (reverseCaptionsPlain == int(plain))
        return;
    reverseCaptionsPlain = int(plain);
    const QString lead = plain ? QString() : QStringLiteral("    ");
    SetActionText(ui.actionReverse_Horizontally, lead + tr("Flip Horizontally"));
    SetActionText(ui.actionReverse_Vertically, lead + tr("Flip Vertically"));
}

void VeliraRuzivodi::contextMenuEvent(QContextMenuEvent* event)
{
    UpdateDockMenuActions(false);
    QMenu menu(this);
    menu.addActions(dockShowActions);
    if (dockDockingActions.size() > 1) {
        menu.addSeparator();
        menu.addActions(dockDockingActions);
    }
    menu.exec(event->globalPos());
}

void VeliraRuzivodi::GetPipingMenuActions(QList<QAction*>& actions)
{
    if (ui.menu_Materials_Piping != nullptr)
        actions = ui.menu_Materials_Piping->actions();
}

void VeliraRuzivodi::GetButtonMenuActions(QList<QAction*>& actions)
{
    if (ui.menu_Materials_Button != nullptr)
        actions = ui.menu_Materials_Button->actions();
}

void VeliraRuzivodi::RequestQuit()
{
    if (VLProgressManager::HasProgressBar())
        VLProgressManager::EndProgress();
    if (SaveGarmentAs() == MessageBoxResult::Cancel)
        return;
    DeleteAutosaveFiles();
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
}

void VeliraRuzivodi::InstallViewEventFilters()
{
    // The containers see the keys their windows leave; the 3D window's dock and frame and the menu
    // bar hand theirs to the window with the focus too. The 3D widget's own keys stay its own: its
    // scene answers them as they come.
    for (QWidget* watched : std::initializer_list<QWidget*>{CentralOf(dummyWin1), CentralOf(dummyWin2),
                                                            dockWidget_Avatar, dummyWin1, ui.myMenuBar})
        if (watched != nullptr)
            watched->installEventFilter(this);
}
