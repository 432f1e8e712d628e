// The five application modes: the common switch, the slots that wrap it with what each mode shows and
// hides, the guard before a mode is left, the undo step of a switch, the one-time notices and the
// offer to change mode when a mode's own menu is used.
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/dialogs/SketchWidget.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/editing/UnReSelection.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/PlacementOnFabricTabBar.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/mainwindow/VLTitleBar.h"
#include "ui/views/AnimationEditor.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLDockingBar.h"
#include "ui/widgets/VLMainDockWidget.h"
#include "ui/widgets/VLStatusBar.h"
#include "ui/widgets/VLToolBar.h"
#include "ui/widgets/ViewInputState.h"

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

using namespace Velira;

namespace {

// The dock comes out of the side docking bar it is folded into for the mode.
void UnfoldForMode(VLDockWidget* dock, int mode, VLDockingBar* left, VLDockingBar* right)
{
    // A null dock, or one not folded for this mode, is left alone, so callers can pass their dock
    // members without checking them first.
    if (dock == nullptr || !dock->IsDockedInBar(mode))
        return;
    // The dock is asked only whether it is folded, not into which bar, so both bars are told to
    // give it up; a bar that was not created is skipped.
    for (VLDockingBar* bar : {left, right})
        if (bar != nullptr)
            bar->RemoveDockWidget(dock);
    // The flag is kept per mode: clearing it here leaves the dock's folding in the other modes as
    // it was.
    dock->SetDockedInBar(mode, false);
}

} // namespace

// Finds the current preset by its name, giving an index that RestoreModeSimulationSettings can
// later select again. Callers take it before the switch, while the settings are still those of the
// mode being left.
int VeliraRuzivodi::CurrentSimulationPresetIndex()
{
    return Library::FindSimulationPropertiesIndex(Library::GetSimulationSettings().presetName);
}

// ---- The common switch ------------------------------------------------------------------------------

void VeliraRuzivodi::ChangePlayMode(int mode, bool undo)
{
    // Kept from before SetPlayMode, because the texture check and the undo step below both need
    // the mode that was left. Asking for the current mode returns before the selection is dropped,
    // so a repeated call has no effect.
    const int oldMode = GetPlayMode();
    if (mode == oldMode)
        return;
    // Collected ahead of DeselectAll, which would otherwise leave nothing for the undo step to
    // give back. With undo false no step is recorded and the list stays empty.
    SelectionList before;
    if (undo)
        Library::CollectSelectedElements(before);
    Library::DeselectAll();
    SetPlayMode(mode);
    // The patterns map their texture to the fabric's layout in placement on fabric and to the piece
    // elsewhere: their buffers go up again at the next frame.
    if (oldMode == PlayModePlacementOnFabric || mode == PlayModePlacementOnFabric)
        for (FabricShape2D* shape : Library::Patterns())
            if (auto* pattern = dynamic_cast<Pattern*>(shape); pattern != nullptr && pattern->Renderable)
                pattern->Renderable->MarkVertexBufferDirty();

    // Placement on fabric is the one case that does not hide the placement dock; it refreshes the
    // dock's tab instead. The colorway dock is handled for all modes after the switch.
    switch (mode) {
    case PlayModeAnimation:
        // The notice needs both flags: a switch made with undo false neither shows it nor uses it
        // up, so it still appears at the next switch that records a step.
        if (undo && simulationQualityNoticePending) {
            ShowMessageBoxOnce(tr("Simulation Quality changed to \"Complete\" for high quality animation."),
                               MessageBoxType::InformationOnce, QStringLiteral("SimulationQuality"));
            // Triggering the action runs whatever is connected to it, just as a click in the menu
            // would, so the quality and its menu entry change together.
            if (ui.actionComplete_Simulation != nullptr)
                ui.actionComplete_Simulation->trigger();
            simulationQualityNoticePending = false;
        }
        if (placementOnFabricDock != nullptr)
            placementOnFabricDock->hide();
        break;
    case PlayModePlacementOnFabric:
        if (placementOnFabricTabBar != nullptr) {
            RefreshPlacementTab(false);
            // Same rule as the animation notice: shown at the first switch that records a step,
            // then not again for this window.
            if (undo && printLayoutNoticePending) {
                ShowMessageBoxOnce(tr("Please arrange the patterns within the designated dimensions of the fabric."),
                                   MessageBoxType::InformationOnce, QStringLiteral("PrintLayoutModeInfo"));
                printLayoutNoticePending = false;
            }
        }
        break;
    default:
        if (placementOnFabricDock != nullptr)
            placementOnFabricDock->hide();
        break;
    }

    PatternEditor* editor = Library::GetPatternEditor();
    // The step holds the old mode and both selections. It is pushed only after the mode has
    // changed, so the second list is the selection as the switch left it. Both lists are moved
    // into the step and must not be read afterwards.
    if (undo && view2DWidget != nullptr && editor != nullptr) {
        SelectionList after;
        Library::CollectSelectedElements(after);
        editor->PushBackUndoStack(
            std::make_unique<UnReChangeMode>(editor, oldMode, std::move(before), std::move(after)));
    }
    // One line serves both directions: entering colorway shows the dock, and a switch to another
    // mode hides it.
    if (colorwayDock != nullptr)
        colorwayDock->setVisible(mode == PlayModeColorway);
    RefreshFabricList();
    UpdateButtonStyleListState();
    UpdateButtonHoleStyleListState();
    ReloadTopStitchStyleList(0);
}

void VeliraRuzivodi::SetPlayModeByName(const QString& mode, bool undo)
{
    // The comparison ignores case, so "Sketch" and "sketch" choose the same slot. A name that
    // matches none of the five runs no slot and falls through to the menu and title bar updates.
    const auto is = [&mode](const char* name) { return mode.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("animation"))
        OnChangeToAnimationMode(undo);
    else if (is("simulation"))
        OnChangeToSimulationMode(undo);
    else if (is("sketch"))
        OnChangeToSketchMode(undo);
    else if (is("placement_on_fabric"))
        OnChangeToPlacementOnFabricMode(undo);
    else if (is("colorway"))
        OnChangeToColorwayMode(undo);
    OnUpdateMenu();
    // The mode the window is in now: a switch the user refused, or an unknown name, leaves the
    // title bar on the current mode rather than on the one asked for.
    static const char* const names[] = {"animation", "simulation", "sketch", "placement_on_fabric", "colorway"};
    // The mode's number is the index into the table, so the order of the names must follow the
    // mode values: mode 3 gives "placement_on_fabric". A value outside 0 to 4 shows the name that
    // was passed in.
    const int current = GetPlayMode();
    ShowModeOnTitleBar(current >= 0 && current < 5 ? QLatin1String(names[current]) : mode);
}

void VeliraRuzivodi::ShowModeOnTitleBar(const QString& mode)
{
    if (titleFrame != nullptr)
        titleFrame->GetTitleBar()->UpdateModeButton(mode);
}

void VeliraRuzivodi::SetTitleFrame(TitleFrame* frame)
{
    // Stored and followed by ConnectQuitEntry even when the frame is null; only the title bar work
    // below needs a real frame.
    titleFrame = frame;
    ConnectQuitEntry();
    if (frame == nullptr)
        return;
    frame->SetMainWindow(this);
    VLTitleBar* bar = frame->GetTitleBar();
    bar->setFixedHeight(40);
    // The main window's own menu bar is handed to the title bar, which shows it in the frame from
    // then on.
    bar->SetMenuWidget(ui.myMenuBar);
}

// ---- The sketch canvas ----------------------------------------------------------------------------

void VeliraRuzivodi::SwitchSketchBackground(int oldMode, int newMode)
{
    // Acts only when exactly one of the two modes is sketch. Simulation to colorway compares false
    // with false and returns; sketch to sketch returns too, which keeps the saved colour from
    // being overwritten with the canvas white.
    View3DBase* view = GetView3D();
    if (view == nullptr || (oldMode == PlayModeSketch) == (newMode == PlayModeSketch))
        return;
    if (oldMode == PlayModeSketch) {
        view->clearColor = view->savedClearColor;
        view->showBackgroundImage = view->savedShowBackgroundImage;
    } else {
        // Each value is saved just before it is replaced. With the order reversed, leaving sketch
        // mode would bring back white and no background image instead of the user's view.
        view->savedClearColor = view->clearColor;
        view->clearColor = {1.f, 1.f, 1.f, 1.f};
        view->savedShowBackgroundImage = view->showBackgroundImage;
        view->showBackgroundImage = false;
    }
    view->Redraw(false);
}

// ---- Before and after a switch -------------------------------------------------------------------

bool VeliraRuzivodi::StopRecordingAndSimulation()
{
    // Returns false only when the user declines to end a recording, and at that point nothing has
    // been stopped yet. Playback and cloth simulation are stopped without a question.
    AnimationController& timeLine = Library::GetMainTimeLine();
    View3DBase* view = GetView3D();
    if (timeLine.recording) {
        if (ShowMessageBox(tr("Animation is currently being recorded. Changing to the selected mode will stop the "
                              "recording. Would you like to proceed?"),
                           MessageBoxType::YesNo) != MessageBoxResult::Yes)
            return false;
        // The view ends its cloth recording first, then the time line's flag is cleared and the
        // record button released. Without a view the flag and the button are still reset.
        if (view != nullptr)
            view->SetClothRecording(view, false);
        timeLine.recording = false;
        SetActionChecked(action_RecordAnimation, false);
    }
    // Checked separately from the recording, since the time line can be playing without recording.
    if (timeLine.IsActive()) {
        timeLine.SetActive(false);
        SetActionChecked(actionAnimation_Play, false);
    }
    if (ClothController* cloth = Library::GetClothController(); cloth != nullptr && cloth->IsActive()) {
        // The view ends the settling sequence's progress, re-centres the tool's pick and resets a
        // simulation that was still settling.
        if (view != nullptr)
            view->SetSimulation(false);
        else
            cloth->SetActive(false);
        SetActionChecked(ui.action_SimStop, false);
    }
    // The element the 3D tool works on stays picked across the switch: an undone switch gives the
    // selection back, and with it the tool's work on that element.
    return true;
}

void VeliraRuzivodi::RestoreModeSimulationSettings(int mode)
{
    // Simulation mode gets the preset in use when animation mode was last entered; the others get
    // the one in use when a mode other than animation was last entered. For colorway,
    // DoBeforeModeChangeExceptAnimationMode has just stored that one, so the settings stay as they
    // were.
    Library::SelectSimulationProperties(mode == PlayModeSimulation ? presetBeforeAnimation : presetBeforeOtherMode);
    if (mode == PlayModeAnimation) {
        Library::GetMainTimeLine().loop = savedRepeat;
        SetActionChecked(actionRepeat, savedRepeat);
    }
    // The settings page follows the settings the mode took, and with it the quality actions.
    BindSimulationPage();
}

bool VeliraRuzivodi::DoBeforeModeChangeExceptAnimationMode(int mode)
{
    // The result of vlAssert is used as a condition, so a call for animation mode is also turned
    // away at run time. That mode has its own path in OnChangeToAnimationMode.
    if (!vlAssert(mode != PlayModeAnimation, __FILE__, __LINE__))
        return false;
    const int current = GetPlayMode();
    // The same-mode test comes first, so choosing the current mode again neither stops a
    // simulation nor asks about a recording.
    if (mode == current || !StopRecordingAndSimulation())
        return false;
    // The layout is saved while the docks are still folded as the user left them; unfolding first
    // would store a different arrangement for this mode.
    SaveModeLayout(current);
    UnfoldDocksForMode(current);
    Library::GetAvatar().ResetSkinHistory();
    AnimationController& timeLine = Library::GetMainTimeLine();
    // Read before looping is turned off on the next line. RestoreModeSimulationSettings puts the
    // value back when animation mode is entered.
    savedRepeat = timeLine.loop;
    timeLine.loop = false;
    SetActionChecked(actionRepeat, false);
    presetBeforeOtherMode = CurrentSimulationPresetIndex();
    return true;
}

void VeliraRuzivodi::Hide2DWindow()
{
    if (dockWidget_Pattern != nullptr)
        dockWidget_Pattern->hide();
    // The menu tick is read back from the dock rather than assumed, and a missing dock gives an
    // unticked entry.
    SetActionChecked(action_WindowPattern, dockWidget_Pattern != nullptr && dockWidget_Pattern->isVisible());
}

void VeliraRuzivodi::HideRendererWindow()
{
    if (dockWidget_HQRenderer != nullptr)
        dockWidget_HQRenderer->hide();
    SetActionChecked(action_WindowHQRenderer, dockWidget_HQRenderer != nullptr && dockWidget_HQRenderer->isVisible());
}

void VeliraRuzivodi::UpdateModeMenus()
{
    const int mode = GetPlayMode();
    // A menu's title in the menu bar is its menuAction, so that action is hidden, not the menu
    // itself.
    if (ui.menuAnimation != nullptr)
        ui.menuAnimation->menuAction()->setVisible(mode == PlayModeAnimation);
    if (ui.menuSketch != nullptr)
        ui.menuSketch->menuAction()->setVisible(mode == PlayModeSketch);
}

void VeliraRuzivodi::DoAfterModeChangeExceptAnimationMode(int mode, bool hide2DWindow, bool enablePatternActions)
{
    // Expects ChangePlayMode to have run already: GetPlayMode below must return the new mode for
    // the right layout to be restored and the right docks folded.
    if (!vlAssert(mode != PlayModeAnimation, __FILE__, __LINE__))
        return;
    RestoreModeSimulationSettings(mode);
    // Hidden by the switch, not by its user: the bar stays wanted and the new mode's bars decide
    // whether it shows.
    if (auto* measure = findChild<VLToolBar*>(QStringLiteral("Measure ToolBar"))) {
        // The visibility connection is off only around the hide, so that later changes by the user
        // are followed again.
        ConnectToolBarVisibility({measure}, false);
        measure->hide();
        ConnectToolBarVisibility({measure}, true);
    }
    const int current = GetPlayMode();
    // The saved layout comes first and the explicit hiding after it. A layout saved with the 2D
    // window open therefore cannot bring that window back in colorway or sketch.
    if (HasModeLayout(current)) {
        RestoreModeLayout(current);
    } else if (!hide2DWindow && dockWidget_Pattern != nullptr) {
        // A mode that works on the 2D window, entered for the first time from one that hid it.
        dockWidget_Pattern->show();
        SetActionChecked(action_WindowPattern, true);
    }
    if (hide2DWindow) {
        // Colorway also hides the 2D window but skips this block, keeping these three docks as its
        // layout has them.
        if (current == PlayModeSketch) {
            for (VLDockWidget* dock : {objectBrowserDock, propertyEditorDock}) {
                UnfoldForMode(dock, current, leftDockingBar, rightDockingBar);
                if (dock != nullptr)
                    dock->show();
            }
            // Taken out of its bar even though it is then hidden, so the library is not left
            // folded at the side in sketch mode.
            UnfoldForMode(libraryDock, current, leftDockingBar, rightDockingBar);
            if (libraryDock != nullptr)
                libraryDock->hide();
        }
        Hide2DWindow();
        HideRendererWindow();
    }
    Library::GetAvatar().ResetSkinHistory();
    FoldDocksForMode(current);
    ApplyToolBarsForMode(mode);
    Library::GetMainTimeLine().loop = false;
    SetActionChecked(actionRepeat, false);
    EnablePatternActions(enablePatternActions);
    ShowAnimationEdit(false);
    // Comments belong to sketch mode: there the dock is unfolded and shown even if the restored
    // layout had it folded, elsewhere it is hidden.
    if (commentsDock != nullptr) {
        if (current == PlayModeSketch) {
            UnfoldForMode(commentsDock, current, leftDockingBar, rightDockingBar);
            commentsDock->show();
        } else {
            commentsDock->hide();
        }
    }
    UpdateModeMenus();
    if (current != PlayModeSketch)
        Library::HideSketchComments();
    if (View3DBase* view = GetView3D())
        view->Redraw(false);
    // ChangePlayMode dropped the earlier selection, so the page is chosen again from what is
    // selected now.
    ShowPropertyPageFor(FirstSelectedElement());
    // Kept last, once the docks and tool bars have settled, so that the stored layout is the
    // finished one.
    SaveInitialLayoutToRegistry();
}

// ---- The mode slots ---------------------------------------------------------------------------------

bool VeliraRuzivodi::SwitchToOtherMode(int mode, bool undo)
{
    // The order is guard, background, switch, then layout. A false result means the mode did not
    // change, and the slots then skip their own follow-up work.
    if (!DoBeforeModeChangeExceptAnimationMode(mode))
        return false;
    // Read before ChangePlayMode, as afterwards there would be no telling whether sketch mode is
    // being left.
    const int current = GetPlayMode();
    if (mode == PlayModeSketch)
        SwitchSketchBackground(current, PlayModeSketch);
    else if (current == PlayModeSketch)
        SwitchSketchBackground(PlayModeSketch, mode);
    // The buttons that choose the views belong to simulation mode.
    if (statusBar != nullptr)
        statusBar->SetViewButtonsVisible(mode == PlayModeSimulation);
    ChangePlayMode(mode, undo);
    // Colorway and sketch work on the 3D window alone.
    DoAfterModeChangeExceptAnimationMode(mode, mode == PlayModeColorway || mode == PlayModeSketch, true);
    return true;
}

void VeliraRuzivodi::OnChangeToSimulationMode(bool undo)
{
    // The result is not needed: simulation mode has nothing to add after the common steps.
    SwitchToOtherMode(PlayModeSimulation, undo);
}

void VeliraRuzivodi::OnChangeToColorwayMode(bool undo)
{
    // The material updates below run only once the window really is in colorway mode, not after a
    // refused switch.
    if (!SwitchToOtherMode(PlayModeColorway, undo))
        return;
    Library::UpdateColorwayFabricMaterials();
    Library::UpdateColorwayPrintMaterials();
    Library::UpdateColorwayButtonMaterials();
    Library::UpdateColorwayButtonHoleMaterials();
    Library::UpdateColorwayStitchMaterials();
    RefreshColorwayPreviews();
    RefreshColorwayPanel();
}

void VeliraRuzivodi::OnChangeToPlacementOnFabricMode(bool undo)
{
    if (SwitchToOtherMode(PlayModePlacementOnFabric, undo))
        SaveInitialLayoutToRegistry();
}

void VeliraRuzivodi::OnChangeToSketchMode(bool undo)
{
    if (!SwitchToOtherMode(PlayModeSketch, undo))
        return;
    FillSketchToolBar();
    // The page chosen in the panel becomes current again.
    if (sketchWidget != nullptr && !sketchWidget->GetList()->selectedItems().isEmpty())
        sketchWidget->GetList()->ActivateItem(sketchWidget->GetList()->selectedItems().front());
    CheckSketchTools();
    // The common steps already stored the layout once; it is stored again because the sketch tool
    // bar was filled after that.
    SaveInitialLayoutToRegistry();
}

int VeliraRuzivodi::OnChangeToAnimationMode(bool undo)
{
    // Returns the mode that was left, or 0 when the window is already in animation mode. The name
    // table in SetPlayModeByName gives 0 to animation itself.
    const int left = GetPlayMode();
    if (left == PlayModeAnimation)
        return 0;
    if (left == PlayModeSketch) {
        // The stroke work in progress is completed while the window is still in sketch mode,
        // before the canvas and the mode change.
        if (sketchWidget != nullptr)
            sketchWidget->CompleteCurrentSketch();
        SwitchSketchBackground(PlayModeSketch, PlayModeAnimation);
    }
    if (statusBar != nullptr)
        statusBar->SetViewButtonsVisible(false);
    // Must come before ChangePlayMode, which may trigger the Complete quality action; taken later,
    // the user's own preset could be lost.
    presetBeforeAnimation = CurrentSimulationPresetIndex();
    SaveModeLayout(left);
    UnfoldDocksForMode(left);
    // A recording runs only in animation mode: the guard's answer changes nothing here.
    StopRecordingAndSimulation();
    ChangePlayMode(PlayModeAnimation, undo);
    if (HasModeLayout(PlayModeAnimation)) {
        RestoreModeLayout(PlayModeAnimation);
    } else {
        // First entry, with no saved layout: the three side docks are shown and the 2D and
        // renderer windows hidden. The casts give the braced list a single element type, which the
        // loop requires.
        for (QDockWidget* dock :
             {static_cast<QDockWidget*>(objectBrowserDock), static_cast<QDockWidget*>(propertyEditorDock),
              static_cast<QDockWidget*>(libraryDock)})
            if (dock != nullptr)
                dock->show();
        Hide2DWindow();
        HideRendererWindow();
    }
    // Hidden after the layout is restored, since a saved layout could have made the dock visible
    // again.
    if (colorwayDock != nullptr)
        colorwayDock->hide();
    FoldDocksForMode(PlayModeAnimation);
    ApplyToolBarsForMode(PlayModeAnimation);
    EnablePatternActions(false);
    RestoreModeSimulationSettings(PlayModeAnimation);
    if (commentsDock != nullptr)
        commentsDock->hide();
    ShowAnimationEdit(true);
    UpdateModeMenus();
    // Restarted on entry so that time spent in other modes does not count as elapsed playback.
    Library::GetMainTimeLine().playbackClock.restart();
    // The mode shows the garment as the time line has it: another mode may have simulated, reset
    // or moved the cloth since, and until a seek the window showed that beside the recording's clock.
    if (AnimationController& timeLine = Library::GetMainTimeLine(); timeLine.HasClothAnimation())
        Library::SeekMainTimeLine(timeLine.currentTime);
    UpdateTimeline();
    Library::HideSketchComments();
    if (View3DBase* view = GetView3D())
        view->Redraw(false);
    ShowPropertyPageFor(FirstSelectedElement());
    SaveInitialLayoutToRegistry();
    return left;
}

// ---- Mode menus, the speed picture and the animation editor ----------------------------------------------

void VeliraRuzivodi::OnAutoChangeMode(QAction* /*action*/)
{
    // sender() is set only while a signal is being delivered. Called directly, the slot sees an
    // empty name and does nothing.
    const QObject* menu = sender();
    const QString name = menu != nullptr ? menu->objectName() : QString();
    if (name == QLatin1String("menuAnimation")) {
        if (GetPlayMode() == PlayModeAnimation) {
            OnUpdateMenu();
            return;
        }
        if (ShowMessageBox(tr("This feature is only available in Animation mode. Go to Animation mode?"),
                           MessageBoxType::YesNo) == MessageBoxResult::Yes) {
            OnChangeToAnimationMode(true);
            // The slot itself does not touch the title bar, as SetPlayModeByName does, so the mode
            // button is updated here.
            ShowModeOnTitleBar(QStringLiteral("animation"));
        }
    } else if (name == QLatin1String("menuSketch")) {
        if (GetPlayMode() == PlayModeSketch) {
            OnUpdateMenu();
            return;
        }
        if (ShowMessageBox(tr("This feature is only available in Comment mode.  Go to Comment mode?"),
                           MessageBoxType::YesNo) == MessageBoxResult::Yes) {
            OnChangeToSketchMode(true);
            ShowModeOnTitleBar(QStringLiteral("sketch"));
        }
    }
}

void VeliraRuzivodi::OnSpeedIconChanged(QAction* action)
{
    // Pairs an action's object name with the stem of its picture. Names are compared exactly, so
    // "action_harfTime" has to match the action's object name letter for letter.
    static const std::pair<const char*, const char*> speeds[] = {
        {"action_QuarterTime", "1-4x"}, {"action_harfTime", "1-2x"}, {"action_normalTime", "1x"},
        {"action_2Times", "2x"},        {"action_4Times", "4x"},     {"action_8Times", "8x"}};
    const QString name = action != nullptr ? action->objectName() : QString();
    for (const auto& [objectName, picture] : speeds) {
        if (name != QLatin1String(objectName))
            continue;
        // For "action_2Times" the stem is "2x": "2x.png" becomes the normal picture and "2xb.png"
        // the active one.
        const QString base = QStringLiteral(":VeliraRuzivodi/Resources/Icon/") + QLatin1String(picture);
        QIcon icon;
        icon.addFile(base + QStringLiteral(".png"), QSize(), QIcon::Normal);
        icon.addFile(base + QStringLiteral("b.png"), QSize(), QIcon::Active);
        if (playbackSpeedButton != nullptr)
            playbackSpeedButton->setIcon(icon);
        return;
    }
    // Reached with a null action or one whose name is not in the table; the button then keeps its
    // present icon.
    vlAssert(false, __FILE__, __LINE__);
}

void VeliraRuzivodi::ShowAnimationEdit(bool show)
{
    if (animationEditor == nullptr)
        return;
    if (!show) {
        animationEditor->close();
        return;
    }
    // The editor at the bottom with the status bar under it.
    addDockWidget(Qt::BottomDockWidgetArea, animationEditor, Qt::Vertical);
    // Added after the editor with vertical orientation, which puts it below. Adding the two in the
    // other order would swap them.
    if (statusBar != nullptr)
        addDockWidget(Qt::BottomDockWidgetArea, statusBar, Qt::Vertical);
    // Showing is explicit because an earlier call with show false may have closed the editor, and
    // adding a dock does not reopen it.
    animationEditor->show();
    animationEditor->setEnabled(true);
}
