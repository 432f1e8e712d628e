// The main window's arrangement between modes and between runs: a layout per application mode, the
// docks folded into the side docking bars, the tool bars each mode shows, the inner windows' frames
// and the screen, kept in the "Status" settings store; and closing, which happens only after the
// save-changes question.
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/properties/PatternPropertyWidget.h"

#include "engine/core/Assert.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLDockingBar.h"
#include "ui/widgets/VLToolBar.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QDockWidget>

using namespace Velira;

namespace {

QSettings StatusStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Status"));
}

const char* const kMainLayoutGroup = "DockWidget";
const char* const kInnerLayoutGroup = "MainDockWidget";

void WriteLayoutGroup(QSettings& store, const char* group, const QMap<int, QByteArray>& layouts)
{
    store.beginGroup(QLatin1String(group));
    for (auto it = layouts.constBegin(); it != layouts.constEnd(); ++it)
        store.setValue(QString::number(it.key()), it.value());
    store.endGroup();
}

void ReadLayoutGroup(QSettings& store, const char* group, QMap<int, QByteArray>& layouts)
{
    store.beginGroup(QLatin1String(group));
    for (const QString& key : store.childKeys()) {
        bool number = false;
        const int mode = key.toInt(&number);
        if (number)
            layouts[mode] = store.value(key).toByteArray();
    }
    store.endGroup();
}

// The side docking bar of the dock's side, or none for a dock elsewhere.
VLDockingBar* BarOfSide(Qt::DockWidgetArea area, VLDockingBar* left, VLDockingBar* right)
{
    if (area == Qt::LeftDockWidgetArea)
        return left;
    if (area == Qt::RightDockWidgetArea)
        return right;
    return nullptr;
}

} // namespace

// ---- Layouts per mode --------------------------------------------------------------------------------

void VeliraRuzivodi::SaveModeLayout(int mode)
{
    mainWindowLayouts[mode] = saveState(0);
    if (dummyWindow != nullptr)
        innerWindowLayouts[mode] = dummyWindow->saveState(0);
}

void VeliraRuzivodi::RestoreModeLayout(int mode)
{
    // The bars that the restore shows or hides keep what their user wanted.
    const QList<VLToolBar*> bars = FindToolBars();
    ConnectToolBarVisibility(bars, false);
    restoreState(mainWindowLayouts[mode], 0);
    if (dummyWindow != nullptr)
        dummyWindow->restoreState(innerWindowLayouts[mode], 0);
    ConnectToolBarVisibility(bars, true);
}

bool VeliraRuzivodi::HasModeLayout(int mode) const
{
    return mainWindowLayouts.contains(mode) && innerWindowLayouts.contains(mode);
}

void VeliraRuzivodi::WriteModeLayouts(QSettings& store) const
{
    WriteLayoutGroup(store, kMainLayoutGroup, mainWindowLayouts);
    WriteLayoutGroup(store, kInnerLayoutGroup, innerWindowLayouts);
}

void VeliraRuzivodi::ReadModeLayouts(QSettings& store)
{
    ReadLayoutGroup(store, kMainLayoutGroup, mainWindowLayouts);
    ReadLayoutGroup(store, kInnerLayoutGroup, innerWindowLayouts);
}

bool VeliraRuzivodi::HasStoredModeLayouts(QSettings& store)
{
    const auto holdsSimulation = [&store](const char* group) {
        store.beginGroup(QLatin1String(group));
        const bool holds = store.contains(QStringLiteral("1"));
        store.endGroup();
        return holds;
    };
    return holdsSimulation(kMainLayoutGroup) && holdsSimulation(kInnerLayoutGroup);
}

// ---- Side docking bars and tool bars ----------------------------------------------------------------

void VeliraRuzivodi::UnfoldDocksForMode(int mode)
{
    for (VLDockWidget* dock : FindDockWidgets()) {
        dock->TouchModeEntry(mode);
        if (!dock->IsDockedInBar(mode))
            continue;
        if (VLDockingBar* bar = BarOfSide(dockWidgetArea(dock), leftDockingBar, rightDockingBar))
            bar->RemoveDockWidget(dock);
    }
}

void VeliraRuzivodi::FoldDocksForMode(int mode)
{
    for (VLDockWidget* dock : FindDockWidgets()) {
        if (dock->GetFoldedByMode().isEmpty() || !dock->IsDockedInBar(mode))
            continue;
        if (VLDockingBar* bar = BarOfSide(dockWidgetArea(dock), leftDockingBar, rightDockingBar))
            bar->AddDockWidget(dock);
    }
}

void VeliraRuzivodi::ApplyToolBarsForMode(int mode)
{
    const QList<VLToolBar*> bars = FindToolBars();
    ConnectToolBarVisibility(bars, false);
    for (VLToolBar* bar : bars)
        bar->setVisible(bar->kind == mode && bar->rememberedVisibility);
    ConnectToolBarVisibility(bars, true);
}

void VeliraRuzivodi::CheckToolBarVisibleStatusAtInitialize(bool reset)
{
    const QSettings store = StatusStore();
    const int mode = GetPlayMode();
    for (VLToolBar* bar : FindToolBars()) {
        const QString key = bar->objectName();
        bool wanted = store.contains(key) ? store.value(key).toBool() : key != QLatin1String("Measure ToolBar");
        disconnect(bar, &QToolBar::visibilityChanged, bar, &VLToolBar::OnShowAndHideToolBar);
        if (bar->kind == mode) {
            bar->setVisible(reset || wanted);
            if (reset)
                wanted = true;
        } else {
            bar->hide();
        }
        bar->rememberedVisibility = wanted;
        connect(bar, &QToolBar::visibilityChanged, bar, &VLToolBar::OnShowAndHideToolBar, Qt::UniqueConnection);
    }
}

void VeliraRuzivodi::EnablePatternActions(bool available)
{
    // Commands that stay in the menus, only enabled or not; the clone and the merge make pieces as
    // the pastes do.
    for (QAction* action :
         {ui.action_EditCopy, ui.actionDelete, ui.action_RemoveSymmetry, ui.action_EditPaste, ui.action_EditMirrorPaste,
          ui.action_EditSymmetricPaste, ui.actionLayer_Pattern_Cloning, ui.action_SymmetricMerge})
        SetActionEnabled(action, available);
    // The pattern commands of the 3D menus, shown only while patterns can be edited.
    for (QAction* action :
         {ui.actionReverse_Horizontally, ui.actionReverse_Vertically, ui.actionFlip_Normal,
          ui.actionReset_To_2D_Arrangement, ui.actionInitialize_Selected_Pattern_Arrangement,
          ui.actionFlip_Wrap_Direction, ui.actionSuperimpose_Under, ui.actionSuperimpose_Over,
          ui.actionSuperimpose_Side, ui.actionArrange_to_Plane, ui.actionReverse_arrange_Horizontally,
          ui.actionReverse_arrange_Vertically, ui.actionActivate_Pattern_with_Seam_Lines,
          ui.actionDeactivate_Pattern_with_Sewings, ui.actionFreeze_Only_Pattern, ui.actionPattern_Strengthen}) {
        SetActionEnabled(action, available);
        SetActionVisible(action, available);
    }
    // One of Freeze and UnFreeze shows, the one for the picked pattern's state (the menu decides it
    // when it opens).
    SetActionEnabled(ui.actionUnFreeze_Only_Pattern, available);
    if (!available)
        SetActionVisible(ui.actionUnFreeze_Only_Pattern, false);
    // A piece's particle distance is not changed in animation mode.
    if (patternPropertyWidget != nullptr)
        patternPropertyWidget->SetParticleDistanceAvailable(available);
}

// ---- The default layout of a mode --------------------------------------------------------------------

void VeliraRuzivodi::SaveInitialLayoutToRegistry()
{
    QSettings store = StatusStore();
    store.beginGroup(QStringLiteral("DefaultLayout"));
    store.beginGroup(QString::number(GetPlayMode()));
    // A mode's default layout is taken once and never overwritten.
    if (!store.value(QStringLiteral("IsSaveDefaultLayout"), false).toBool()) {
        store.setValue(QStringLiteral("IsSaveDefaultLayout"), true);
        store.setValue(QStringLiteral("DefaultGeometry"), saveGeometry());
        store.setValue(QStringLiteral("DefaultState"), saveState(0));
        if (dummyWindow != nullptr) {
            store.setValue(QStringLiteral("DummyWindowNormalState"), dummyWindow->saveState(0));
            store.setValue(QStringLiteral("DummyWindowNormalGeometry"), dummyWindow->saveGeometry());
        }
        store.setValue(QStringLiteral("3DwindowNormalGeometry"), frame3D.normalGeometry);
        store.setValue(QStringLiteral("2DwindowNormalGeometry"), frame2D.normalGeometry);
        store.beginGroup(QStringLiteral("Docking"));
        for (VLDockWidget* dock : FindDockWidgets())
            dock->SaveDockingState(store);
        store.endGroup();
    }
    store.endGroup();
    store.endGroup();
}

void VeliraRuzivodi::RemoveToolBarFromMainWindow()
{
    // The bars sit in the inner windows: the main window's removal only hides each one and leaves it
    // in its window's layout until AddToolBarToMainWindow places it again.
    for (VLToolBar* bar : FindToolBars()) {
        removeToolBar(bar);
        bar->hide();
    }
}

void VeliraRuzivodi::LoadDockFoldMaps(QSettings& store)
{
    store.beginGroup(QStringLiteral("Docking"));
    const QList<VLDockWidget*> folding = FindDockWidgets();
    for (const QString& key : store.childKeys()) {
        const QVariantMap folds = store.value(key).toMap();
        for (VLDockWidget* dock : folding)
            if (dock->objectName().toUpper() == key)
                dock->SetFoldedByMode(folds);
    }
    store.endGroup();
}

void VeliraRuzivodi::LoadDefaultDockFoldStates(int mode, QSettings& store)
{
    store.beginGroup(QStringLiteral("Docking"));
    const QString modeKey = QString::number(mode);
    const QList<VLDockWidget*> folding = FindDockWidgets();
    for (const QString& key : store.childKeys()) {
        const QVariantMap folds = store.value(key).toMap();
        if (!folds.contains(modeKey))
            continue;
        for (VLDockWidget* dock : folding)
            if (dock->objectName().toUpper() == key)
                dock->SetDockedInBar(mode, folds.value(modeKey).toBool());
    }
    store.endGroup();
}

namespace {

void EmptySideBars(VLDockingBar* left, VLDockingBar* right)
{
    for (VLDockingBar* bar : {left, right})
        if (bar != nullptr)
            bar->RemoveAllButtons();
}

} // namespace

void VeliraRuzivodi::LoadInitialLayoutFromRegistry()
{
    const int mode = GetPlayMode();
    QSettings store = StatusStore();
    store.beginGroup(QStringLiteral("DefaultLayout"));
    store.beginGroup(QString::number(mode));
    const bool saved = store.value(QStringLiteral("IsSaveDefaultLayout"), false).toBool();
    // The side bars let go of their docks whether or not there is a layout to go back to.
    EmptySideBars(leftDockingBar, rightDockingBar);
    if (saved) {
        const QList<VLToolBar*> bars = FindToolBars();
        ConnectToolBarVisibility(bars, false);
        restoreGeometry(store.value(QStringLiteral("DefaultGeometry")).toByteArray());
        restoreState(store.value(QStringLiteral("DefaultState")).toByteArray(), 0);
        if (dummyWindow != nullptr) {
            dummyWindow->restoreGeometry(store.value(QStringLiteral("DummyWindowNormalGeometry")).toByteArray());
            dummyWindow->restoreState(store.value(QStringLiteral("DummyWindowNormalState")).toByteArray(), 0);
        }
        ConnectToolBarVisibility(bars, true);
        frame3D.normalGeometry = store.value(QStringLiteral("3DwindowNormalGeometry")).toRect();
        frame2D.normalGeometry = store.value(QStringLiteral("2DwindowNormalGeometry")).toRect();
        // The tool bars back in their places, every one of the mode shown, then the mode's folds of
        // the default layout.
        RemoveToolBarFromMainWindow();
        AddToolBarToMainWindow();
        CheckToolBarVisibleStatusAtInitialize(true);
        if (dummyWinHQR != nullptr && dummyWinHQR->isVisible())
            dummyWinHQR->hide();
        LoadDefaultDockFoldStates(mode, store);
        FoldDocksForMode(mode);
    }
    store.endGroup();
    store.endGroup();
    OnUpdateMenu();
}

void VeliraRuzivodi::RestoreDefaultViewState()
{
    const int mode = GetPlayMode();
    QSettings store = StatusStore();
    store.beginGroup(QStringLiteral("DefaultLayout"));
    store.beginGroup(QString::number(mode));
    EmptySideBars(leftDockingBar, rightDockingBar);
    if (store.value(QStringLiteral("IsSaveDefaultLayout"), false).toBool()) {
        const QList<VLToolBar*> bars = FindToolBars();
        ConnectToolBarVisibility(bars, false);
        restoreState(store.value(QStringLiteral("DefaultState")).toByteArray(), 0);
        if (dummyWindow != nullptr)
            dummyWindow->restoreState(store.value(QStringLiteral("DummyWindowNormalState")).toByteArray(), 0);
        ConnectToolBarVisibility(bars, true);
        RemoveToolBarFromMainWindow();
        AddToolBarToMainWindow();
        CheckToolBarVisibleStatusAtInitialize(true);
        LoadDefaultDockFoldStates(mode, store);
        FoldDocksForMode(mode);
    }
    store.endGroup();
    store.endGroup();
}

void VeliraRuzivodi::ShowOnlyView(bool view3D)
{
    if (dockWidget_Pattern != nullptr)
        dockWidget_Pattern->setVisible(!view3D);
    if (dockWidget_Avatar != nullptr)
        dockWidget_Avatar->setVisible(view3D);
}

void VeliraRuzivodi::Quit()
{
    // The window's own close runs the question, keeps the window state and deletes the autosave.
    if (QWidget* top = window())
        top->close();
}

// ---- Closing and the next start --------------------------------------------------------------------

void VeliraRuzivodi::ApplyInnerFrameState(QDockWidget* dock, const InnerFrameState& state)
{
    // Only a floating window has a frame of its own to size; a docked one sits where the layout puts
    // it.
    if (dock == nullptr || !dock->isFloating())
        return;
    if (state.maximized)
        dock->showMaximized();
    else if (state.normalGeometry.isValid())
        dock->setGeometry(state.normalGeometry);
}

void VeliraRuzivodi::closeEvent(QCloseEvent* event)
{
    QSettings store = StatusStore();
    SaveModeLayout(GetPlayMode());
    vlAssert(!mainWindowLayouts.isEmpty(), __FILE__, __LINE__);
    WriteModeLayouts(store);

    // The inner windows' frames: a maximized floating frame keeps the geometry it had before.
    const auto frameOf = [](QDockWidget* dock, InnerFrameState& state) {
        if (dock == nullptr)
            return;
        state.maximized = dock->isFloating() && dock->isMaximized();
        if (!state.maximized)
            state.normalGeometry = dock->geometry();
    };
    frameOf(dockWidget_Avatar, frame3D);
    frameOf(dockWidget_Pattern, frame2D);
    store.setValue(QStringLiteral("3DwindowMaximized"), frame3D.maximized);
    store.setValue(QStringLiteral("2DwindowMaximized"), frame2D.maximized);
    store.setValue(QStringLiteral("3DwindowNormalGeometry"), frame3D.normalGeometry);
    store.setValue(QStringLiteral("2DwindowNormalGeometry"), frame2D.normalGeometry);
    store.setValue(QStringLiteral("3DDummyWindowState"), dummyWin1 != nullptr ? dummyWin1->saveState(0) : QByteArray());
    store.setValue(QStringLiteral("2DDummyWindowState"), dummyWin2 != nullptr ? dummyWin2->saveState(0) : QByteArray());
    const QList<QScreen*> screens = QGuiApplication::screens();
    store.setValue(QStringLiteral("screenNumber"), std::max(0, int(screens.indexOf(screen()))));
    for (VLToolBar* bar : FindToolBars())
        store.setValue(bar->objectName(), bar->rememberedVisibility);
    store.sync();

    if (view2DWidget != nullptr && Library::GetPatternEditor() != nullptr) {
        if (VLProgressManager::HasProgressBar())
            VLProgressManager::EndProgress();
        if (SaveGarmentAs() == MessageBoxResult::Cancel) {
            event->ignore();
            return;
        }
    }
    DeleteAutosaveFiles();
    event->accept();
    // Each dock keeps its own state (its folds per mode) when it closes.
    for (QDockWidget* dock : findChildren<QDockWidget*>()) {
        QCloseEvent dockClose;
        QCoreApplication::sendEvent(dock, &dockClose);
    }
}

void VeliraRuzivodi::RestoreWindowState(QSettings& store)
{
    if (HasStoredModeLayouts(store)) {
        ReadModeLayouts(store);
        RestoreModeLayout(PlayModeSimulation);
        // The folds of every dock, as the docks wrote them when they closed.
        LoadDockFoldMaps(store);
    }
    UpdateModeMenus();
    frame3D.maximized = store.value(QStringLiteral("3DwindowMaximized"), false).toBool();
    frame2D.maximized = store.value(QStringLiteral("2DwindowMaximized"), false).toBool();
    frame3D.normalGeometry = store.value(QStringLiteral("3DwindowNormalGeometry")).toRect();
    frame2D.normalGeometry = store.value(QStringLiteral("2DwindowNormalGeometry")).toRect();
    if (dummyWin1 != nullptr)
        dummyWin1->restoreState(store.value(QStringLiteral("3DDummyWindowState")).toByteArray(), 0);
    if (dummyWin2 != nullptr)
        dummyWin2->restoreState(store.value(QStringLiteral("2DDummyWindowState")).toByteArray(), 0);
    // The fabric tabs over the 2D window belong to placement on fabric alone, and the program starts
    // in simulation: the 2D window's arrangement kept at a quit in placement on fabric still has the
    // tabs shown.
    if (placementOnFabricDock != nullptr && GetPlayMode() != PlayModePlacementOnFabric)
        placementOnFabricDock->hide();
    restoredScreenNumber = store.value(QStringLiteral("screenNumber"), 0).toInt();
    CheckToolBarVisibleStatusAtInitialize(false);
    ApplyInnerFrameState(dockWidget_Avatar, frame3D);
    ApplyInnerFrameState(dockWidget_Pattern, frame2D);
    FoldDocksForMode(PlayModeSimulation);
    SaveInitialLayoutToRegistry();
}
