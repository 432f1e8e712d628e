// The main window's commands as a person meets them, on a real X screen and on the engine as the
// program wires it: the five application modes with what each shows and hides and the undo step of a
// switch, the menus whose check marks and captions follow the scene, the panels the engine's requests
// reach, and closing with the save-changes question answered with the mouse, the window state written
// then and read back by the next window. Screenshots are saved and checked.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/editing/UnReSelection.h"
#include "engine/view/View3DBase.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/dialogs/PlacementOnFabricTabBar.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/property/DialogColorwayList.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/views/AnimationEditor.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/views/View3DWidget.h"
#include "ui/views/ViewInputState.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLStatusBar.h"
#include "ui/widgets/VLToolBar.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <map>
#include <memory>
#include <string>

using namespace Velira;
using namespace WidgetShots;

namespace main_window_commands_test {

QSettings StatusStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Status"));
}

class MainWindowCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test starts as a first run, in simulation mode, with nothing to save.
        StatusStore().clear();
        QSettings(GetVersionInfo().GetProductFullName(), QLatin1String(kMessageBoxSettingsStore)).clear();
        SetPlayMode(PlayModeSimulation);
        Library::EnsureDefaultColorway();
        editor = Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        editor->savedStackPos = editor->curStackPos;
        window = OpenWindow();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        window.reset();
        SetPlayMode(PlayModeSimulation);
        editor->savedStackPos = editor->curStackPos;
    }
    static std::unique_ptr<VeliraRuzivodi> OpenWindow()
    {
        auto opened = std::make_unique<VeliraRuzivodi>();
        opened->resize(1200, 800);
        opened->move(20, 20);
        opened->show();
        if (!QTest::qWaitForWindowExposed(opened.get()))
            return nullptr;
        opened->activateWindow();
        if (!QTest::qWaitForWindowActive(opened.get()))
            return nullptr;
        return opened;
    }
    Ui::VeliraRuzivodiClass& ui() { return window->ui; }
    VLToolBar* Bar(const char* name) const { return window->findChild<VLToolBar*>(QLatin1String(name)); }

    void ClickTitle(QMenu* menu) { MainWindowScreen::ClickTitle(ui().myMenuBar, menu); }
    QImage Screen(const QString& name, QRect& area) { return MainWindowScreen::Around(window.get(), name, area); }
    static int ColorwayCount() { return int(Library::GetMaterialStore().GetColorways().m_Coordinations.size()); }
    QRect OnScreen(QWidget* widget, const QRect& area) const
    {
        return QRect(widget->mapToGlobal(QPoint(0, 0)) - area.topLeft(), widget->size());
    }

    PatternEditor* editor = nullptr;
    std::unique_ptr<VeliraRuzivodi> window;
};

// ---- Modes ------------------------------------------------------------------------------------------

TEST_F(MainWindowCommands, EachModeShowsItsPanelsAndASwitchIsOneUndoStep)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    EXPECT_TRUE(Bar("Simulation ToolBar")->isVisible());
    EXPECT_FALSE(window->colorwayDock->isVisible());

    // Colorway: the panel at the bottom of the inner window, the 3D window alone, no tool bar of the
    // 2D and 3D windows and no view buttons in the status bar.
    const int records = int(editor->undoStack.size());
    window->OnChangeToColorwayMode(true);
    EXPECT_EQ(window->GetPlayMode(), PlayModeColorway);
    EXPECT_TRUE(window->colorwayDock->isVisible());
    EXPECT_FALSE(window->dockWidget_Pattern->isVisible());
    EXPECT_FALSE(window->statusBar->AreViewButtonsVisible());
    for (VLToolBar* bar : window->FindToolBars())
        EXPECT_FALSE(bar->isVisible()) << bar->objectName().toStdString();
    EXPECT_EQ(window->colorwayPanel->GetListView()->count(), ColorwayCount());
    ASSERT_EQ(int(editor->undoStack.size()), records + 1);
    EXPECT_NE(dynamic_cast<UnReChangeMode*>(editor->undoStack.back().get()), nullptr);
    EXPECT_TRUE(window->IsModified()) << "the switch is a step of the garment's history";
    QRect area;
    const QImage colorway = Screen(QStringLiteral("main_window_colorway_mode"), area);
    // The panel takes the 2D window's place beside the 3D window, with its colorway's name.
    EXPECT_GT(DistinctColours(colorway, OnScreen(window->colorwayPanel, area)), 1);
    EXPECT_GT(window->colorwayDock->geometry().left(), window->dockWidget_Avatar->geometry().left());
    EXPECT_GT(window->dockWidget_Avatar->height(), window->height() / 2);

    // Undo switches back by name, without a new record: simulation's layout comes back.
    editor->Undo();
    EXPECT_EQ(window->GetPlayMode(), PlayModeSimulation);
    EXPECT_EQ(int(editor->undoStack.size()), records + 1);
    EXPECT_TRUE(window->dockWidget_Pattern->isVisible());
    EXPECT_FALSE(window->colorwayDock->isVisible());
    EXPECT_TRUE(Bar("Simulation ToolBar")->isVisible());
    EXPECT_TRUE(window->statusBar->AreViewButtonsVisible());
    editor->Redo();
    EXPECT_EQ(window->GetPlayMode(), PlayModeColorway);

    // Switching to the current mode does nothing.
    window->OnChangeToColorwayMode(true);
    EXPECT_EQ(int(editor->undoStack.size()), records + 1);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainWindowCommands, SketchPaintsTheCanvasWhiteAndLeavingItPutsTheBackgroundBack)
{
    View3DBase* view = window->GetView3D();
    ASSERT_NE(view, nullptr);
    view->clearColor = {0.2f, 0.3f, 0.4f, 1.f};
    view->showBackgroundImage = true;
    window->OnChangeToSketchMode(false);
    EXPECT_EQ(window->GetPlayMode(), PlayModeSketch);
    EXPECT_EQ(view->clearColor, (std::array<float, 4>{1.f, 1.f, 1.f, 1.f}));
    EXPECT_FALSE(view->showBackgroundImage);
    EXPECT_TRUE(window->commentsDock->isVisible());
    EXPECT_FALSE(window->dockWidget_Pattern->isVisible());
    // Of the tool bars only the sketch tool bar belongs to sketch mode.
    EXPECT_TRUE(Bar("Sketch ToolBar")->isVisible());
    EXPECT_FALSE(Bar("Simulation ToolBar")->isVisible());
    EXPECT_TRUE(ui().menuSketch->menuAction()->isVisible());
    EXPECT_FALSE(ui().menuAnimation->menuAction()->isVisible());

    window->OnChangeToPlacementOnFabricMode(false);
    EXPECT_EQ(view->clearColor, (std::array<float, 4>{0.2f, 0.3f, 0.4f, 1.f}));
    EXPECT_TRUE(view->showBackgroundImage);
    EXPECT_FALSE(window->commentsDock->isVisible());
    // No fabric here has patterns to place: there are no placement tabs above the 2D window.
    EXPECT_FALSE(window->placementOnFabricDock->isVisible());
    EXPECT_EQ(window->placementOnFabricTabBar->count(), 0);
    EXPECT_FALSE(ui().menuSketch->menuAction()->isVisible());
}

TEST_F(MainWindowCommands, AnimationShowsItsEditorAndTheQualityNoticeOnce)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    // Two quality presets; the settings in force are "Normal".
    QTemporaryDir presets;
    ASSERT_TRUE(presets.isValid());
    SimulationProperties normal;
    normal.SetTimeStep(0.02f);
    SimulationProperties complete;
    complete.SetTimeStep(0.01f);
    complete.SetNumberOfSimulation(4);
    ASSERT_TRUE(normal.Save(presets.filePath(QStringLiteral("Normal.smp"))));
    ASSERT_TRUE(complete.Save(presets.filePath(QStringLiteral("Complete.smp"))));
    WritePathSetting(QStringLiteral("smpFilePath"), presets.path());
    Library::LoadSimulationPropertyPresets();
    SimulationProperties& active = Library::GetSimulationSettings();
    const QByteArray activeBefore = active.ToRecord();
    ASSERT_TRUE(active.ParseRecord(normal.ToRecord()));
    active.presetName = QStringLiteral("Normal");

    EXPECT_EQ(window->OnChangeToAnimationMode(true), PlayModeSimulation);
    EXPECT_EQ(window->GetPlayMode(), PlayModeAnimation);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Simulation Quality changed to \"Complete\" for high quality animation."));
    EXPECT_EQ(boxes.shown[0].request.key, QStringLiteral("SimulationQuality"));
    EXPECT_TRUE(window->animationEditor->GetCompleteQualityAction()->isChecked());
    EXPECT_EQ(active.presetName, QStringLiteral("Complete"));
    EXPECT_EQ(active.ToRecord(), complete.ToRecord());
    // The editor over the status bar at the bottom, the 2D window gone, the pattern commands hidden.
    ASSERT_TRUE(window->animationEditor->isVisible());
    EXPECT_EQ(window->dockWidgetArea(window->animationEditor), Qt::BottomDockWidgetArea);
    EXPECT_LT(window->animationEditor->geometry().bottom(), window->statusBar->geometry().top() + 1);
    EXPECT_FALSE(window->dockWidget_Pattern->isVisible());
    EXPECT_TRUE(window->objectBrowserDock->isVisible());

    // Opened with the mouse, the 3D Garment menu shows no pattern command.
    ClickTitle(ui().menu_3DCloth);
    EXPECT_TRUE(ui().menu_3DCloth->actionGeometry(ui().actionFlip_Normal).isEmpty());
    EXPECT_TRUE(ui().menu_3DCloth->actionGeometry(ui().actionDeactivate_Pattern_with_Sewings).isEmpty());
    QRect area;
    const QImage shot = Screen(QStringLiteral("main_window_animation_mode"), area);
    EXPECT_GT(DistinctColours(shot, OnScreen(window->animationEditor, area)), 3);
    MainWindowScreen::ClosePopups();

    // Back to simulation (the quality before animation comes back) and into animation again: no
    // second notice, and a switch replayed without undo shows none either.
    window->OnChangeToSimulationMode(true);
    EXPECT_EQ(active.presetName, QStringLiteral("Normal"));
    EXPECT_EQ(active.ToRecord(), normal.ToRecord());
    EXPECT_FALSE(window->animationEditor->isVisible());
    window->OnChangeToAnimationMode(true);
    EXPECT_EQ(window->OnChangeToAnimationMode(true), 0) << "already in animation mode";
    window->SetPlayModeByName(QStringLiteral("simulation"), false);
    EXPECT_EQ(window->GetPlayMode(), PlayModeSimulation);
    EXPECT_EQ(boxes.shown.size(), 1u);
    ClickTitle(ui().menu_3DCloth);
    EXPECT_FALSE(ui().menu_3DCloth->actionGeometry(ui().actionFlip_Normal).isEmpty());
    active.ParseRecord(activeBefore);
    Library::ReleasePresetCollections();
    WritePathSetting(QStringLiteral("smpFilePath"), QString());
}

TEST_F(MainWindowCommands, TheCommentMenuUsedOutsideItsModeOffersTheSwitch)
{
    // An entry of the Comment menu with its key, as the menu's entries have.
    auto* pen = new QAction(QStringLiteral("Pen"), window.get());
    pen->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    ui().menuSketch->addAction(pen);
    window->addAction(pen);
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("This feature is only available in Comment mode.  Go to Comment mode?"));
    EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::YesNo);
    EXPECT_EQ(window->GetPlayMode(), PlayModeSimulation);
    boxes.answer = MessageBoxResult::Yes;
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(window->GetPlayMode(), PlayModeSketch);
    // In its mode the menu asks nothing.
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(MainWindowCommands, LeavingAModeWhileRecordingAsksFirst)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    window->OnChangeToAnimationMode(false);
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.recording = true;
    window->OnChangeToSimulationMode(true);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Animation is currently being recorded. Changing to the selected mode will stop the "
                             "recording. Would you like to proceed?"));
    EXPECT_EQ(window->GetPlayMode(), PlayModeAnimation);
    EXPECT_TRUE(timeLine.recording) << "NO keeps the mode and the recording";
    boxes.answer = MessageBoxResult::Yes;
    window->OnChangeToSimulationMode(true);
    EXPECT_EQ(window->GetPlayMode(), PlayModeSimulation);
    EXPECT_FALSE(timeLine.recording);
}

TEST_F(MainWindowCommands, TheSpeedButtonShowsTheChosenSpeed)
{
    ASSERT_NE(window->playbackSpeedButton, nullptr);
    QAction half(QStringLiteral("1/2x"));
    half.setObjectName(QStringLiteral("action_harfTime"));
    window->OnSpeedIconChanged(&half);
    const auto picture = [](const QIcon& icon, QIcon::Mode mode) {
        return icon.pixmap(24, 24, mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const auto file = [](const char* name) {
        return QImage(QStringLiteral(":VeliraRuzivodi/Resources/Icon/") + QLatin1String(name))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage shown = picture(window->playbackSpeedButton->icon(), QIcon::Normal);
    const QImage active = picture(window->playbackSpeedButton->icon(), QIcon::Active);
    EXPECT_EQ(shown, file("1-2x.png"));
    EXPECT_EQ(active, file("1-2xb.png"));
    EXPECT_NE(shown, active);
    // An action that is no speed is a programming error.
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    QAction other(QStringLiteral("other"));
    window->OnSpeedIconChanged(&other);
    EXPECT_EQ(boxes.programEndRequests, 1);
}

// ---- Menus ------------------------------------------------------------------------------------------

TEST_F(MainWindowCommands, MenusFollowTheSceneWhenTheyOpen)
{
    // Without a garment the pattern commands carry their resting captions, indented under their
    // heading; nothing can be pasted.
    ui().actionFreeze_Only_Pattern->setText(QStringLiteral("Freeze"));
    ClickTitle(ui().menu_3DCloth);
    EXPECT_EQ(ui().actionActivate_Pattern_with_Seam_Lines->text(), QStringLiteral("    Deactivate (Pattern Only)"));
    EXPECT_EQ(ui().actionDeactivate_Pattern_with_Sewings->text(), QStringLiteral("    Deactivate (Pattern && Sewing)"));
    EXPECT_EQ(ui().actionFreeze_Only_Pattern->text(), QStringLiteral("    Freeze"));
    EXPECT_FALSE(ui().actionRoll_Up_Horizontally->isEnabled()) << "no mesh selection to roll up";
    MainWindowScreen::ClosePopups();

    editor->m_PatternClipboard.clear();
    ClickTitle(ui().menu_Edit);
    EXPECT_FALSE(ui().action_EditPaste->isEnabled());
    MainWindowScreen::ClosePopups();
    // Something copied makes the paste available the next time the menu opens.
    editor->m_GraphicClipboard.emplace_back(window->GetView3D()->rootNode.get());
    ClickTitle(ui().menu_Edit);
    EXPECT_TRUE(ui().action_EditPaste->isEnabled());
    QRect area;
    const QImage shot = Screen(QStringLiteral("main_window_edit_menu_paste"), area);
    EXPECT_GT(
        DistinctColours(shot, QRect(ui().menu_Edit->geometry().topLeft() - area.topLeft(), ui().menu_Edit->size())), 5);
    MainWindowScreen::ClosePopups();
    editor->m_GraphicClipboard.clear();

    // The avatar command names what it would do to the selected avatar; with none, "Deactivate".
    ui().actionActivate_Avatar->setText(QStringLiteral("Activate Avatar"));
    ClickTitle(ui().menu_3DAvatar);
    EXPECT_EQ(ui().actionActivate_Avatar->text(), QStringLiteral("Deactivate Avatar"));
}

TEST_F(MainWindowCommands, ToolActionsFollowTheToolAndWaitForTheProjectStartUp)
{
    View3DBase* view = window->GetView3D();
    ASSERT_NE(view, nullptr);
    view->SetTool(13);
    window->UpdateMenusAndToolBars();
    EXPECT_TRUE(ui().actionBox_Selecting_Tool->isChecked());
    EXPECT_FALSE(ui().actionMove_Pattern->isChecked());
    view->SetTool(0);
    window->projectInitialized = false;
    window->UpdateMenusAndToolBars();
    EXPECT_TRUE(ui().actionBox_Selecting_Tool->isChecked()) << "nothing changes before the project is open";
    window->projectInitialized = true;
    window->UpdateMenusAndToolBars();
    EXPECT_FALSE(ui().actionBox_Selecting_Tool->isChecked());
    EXPECT_TRUE(ui().actionMove_Pattern->isChecked());
    EXPECT_FALSE(ui().action_SimStop->isChecked());

    // The tool-bar toggles: the 3D ones only in simulation mode, the sketch one only in sketch mode.
    auto* simulationToggle = new QAction(window.get());
    simulationToggle->setObjectName(QStringLiteral("action_ToolBarSimulation"));
    simulationToggle->setCheckable(true);
    auto* sketchToggle = new QAction(window.get());
    sketchToggle->setObjectName(QStringLiteral("action_ToolBarSketch"));
    window->OnUpdateToolBarMenu();
    EXPECT_TRUE(simulationToggle->isChecked());
    EXPECT_TRUE(simulationToggle->isVisible());
    EXPECT_FALSE(sketchToggle->isVisible());
    window->OnChangeToSketchMode(false);
    window->OnUpdateToolBarMenu();
    EXPECT_FALSE(simulationToggle->isVisible());
    EXPECT_FALSE(simulationToggle->isChecked()) << "its tool bar is hidden in sketch mode";
    EXPECT_TRUE(sketchToggle->isVisible());
}

TEST_F(MainWindowCommands, LockedPatternsAndInternalShapesDisableTheirDrawingTools)
{
    // Tools of the 2D menus, as the form will hold them.
    const char* const names[] = {"action_PatternCreate", "action_CreateInnerPolygon", "action_PatternEdit",
                                 "actionSegment_Sewing", "action_Show2DSeamLine"};
    std::map<std::string, QAction*> tools;
    for (const char* name : names) {
        auto* action = new QAction(window.get());
        action->setObjectName(QLatin1String(name));
        tools[name] = action;
    }
    if (Library::GetShownFabrics().empty())
        Library::CreateDefaultFabric();
    Pattern piece(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    Shape2D inner;
    piece.InternalShapes.push_back(&inner);
    editor->patterns.push_back(&piece);
    const int savedMode = editor->editMode;
    struct Case
    {
        int editMode;
        bool lockedPattern;
        bool lockedInner;
        std::vector<bool> enabled; // in the order of names
    };
    const Case cases[] = {
        {9, false, false, {true, true, true, true, true}},
        // A locked pattern forbids drawing patterns only.
        {9, true, false, {false, true, true, true, true}},
        {9, false, true, {true, false, true, true, true}},
        // Both locked: the pattern, sewing and show tools go too, except while textures are edited.
        {9, true, true, {false, false, false, false, false}},
        {13, true, true, {true, true, true, true, true}},
        // The 2D sewing cannot be hidden while it is being made.
        {5, false, false, {true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.editMode << " pattern " << c.lockedPattern << " inner "
                                        << c.lockedInner);
        editor->editMode = c.editMode;
        piece.m_IsLocked = c.lockedPattern;
        inner.m_IsLocked = c.lockedInner;
        window->UpdateMenusAndToolBars();
        for (std::size_t i = 0; i < std::size(names); ++i)
            EXPECT_EQ(tools[names[i]]->isEnabled(), c.enabled[i]) << names[i];
    }
    editor->editMode = savedMode;
    editor->patterns.pop_back();
    piece.InternalShapes.clear();
}

// ---- Panels -----------------------------------------------------------------------------------------

TEST_F(MainWindowCommands, ThePropertyPageAndTheTreesFollowTheEnginesRequests)
{
    if (Library::GetShownFabrics().empty())
        Library::CreateDefaultFabric();
    Fabric* fabric = Library::GetShownFabrics().front();
    ASSERT_NE(fabric, nullptr);
    window->RebuildFabricList();
    ASSERT_EQ(window->GetFabricIndex(fabric), 0);
    EXPECT_EQ(window->GetFabricAt(0), fabric);
    EXPECT_EQ(window->GetFabricAt(99), nullptr);
    EXPECT_EQ(window->IndexOfFabric(fabric->GetName()), 0);

    // The general page for nothing; the fabric list reports the fabric, so the page shows it.
    window->ShowPropertyPageFor(nullptr);
    EXPECT_TRUE(window->GetPropertyPageElements().empty());
    auto* title = window->propertyEditorDock->findChild<QLabel*>(QStringLiteral("propertyPageTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("General"));
    window->SetCurrentElement(fabric);
    EXPECT_EQ(window->GetPropertyPageElements(), std::vector<Element*>{fabric});
    EXPECT_EQ(title->text(), fabric->GetName());
    // An element no panel lists: the page takes the library's selection.
    Library::DeselectAll();
    fabric->Select();
    window->SetCurrentElement(window->GetView3D()->rootNode.get());
    EXPECT_EQ(window->GetPropertyPageElements(), std::vector<Element*>{fabric});
    Library::DeselectAll();

    // The object browser lists the scene's nodes; the measure tree follows the avatar.
    window->RefreshObjectBrowser();
    EXPECT_GT(window->objectBrowserTree->topLevelItemCount(), 0);
    window->RefreshAllObjectTrees();
    EXPECT_EQ(window->arrangementTree->topLevelItemCount(), int(Library::CurrentArrangements().size()));

    // The colorway panel waits for colorway mode.
    window->colorwayPanel->GetListView()->clear();
    window->RefreshColorwayPanel();
    EXPECT_EQ(window->colorwayPanel->GetListView()->count(), 0);
    window->OnChangeToColorwayMode(false);
    window->colorwayPanel->GetListView()->clear();
    window->RefreshColorwayPanel();
    EXPECT_EQ(window->colorwayPanel->GetListView()->count(), ColorwayCount());
    EXPECT_GT(ColorwayCount(), 0);

    // The keyboard focus goes to the window's container the engine names.
    window->FocusView2D();
    EXPECT_EQ(QApplication::focusWidget(), window->dummyWin2->centralWidget());
    window->FocusView3D();
    EXPECT_EQ(QApplication::focusWidget(), window->dummyWin1->centralWidget());
    window->SetTitleText(QStringLiteral("shirt.zpac"));
    EXPECT_EQ(window->GetTitleText(), QStringLiteral("shirt.zpac"));
}

// ---- Window state and closing --------------------------------------------------------------------

// Clicks the button of the given text on the next program message box that shows, with the mouse.
void ClickOnNextBox(const QString& text, QStringList& seen)
{
    QTimer::singleShot(20, [text, &seen] {
        auto* box = qobject_cast<DialogMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            ClickOnNextBox(text, seen);
            return;
        }
        seen.push_back(box->messageLabel->toPlainText());
        QStringList buttons;
        for (QAbstractButton* button : box->buttonBox->buttons())
            buttons.push_back(button->text());
        seen.push_back(buttons.join(QLatin1Char(',')));
        for (QAbstractButton* button : box->buttonBox->buttons())
            if (button->text() == text)
                QTest::mouseClick(button, Qt::LeftButton);
    });
}

TEST_F(MainWindowCommands, QuitAsksToSaveAModifiedGarmentAndKeepsTheWindowState)
{
    // The program's own message box, answered with the mouse.
    DialogMessageBoxService dialogs;
    MessageBoxService* previous = InstallMessageBoxService(&dialogs);
    // A modified garment, and an autosave to be deleted when the program ends.
    window->OnChangeToColorwayMode(true);
    window->OnChangeToSimulationMode(true);
    ASSERT_TRUE(window->IsModified());
    const QString autosave = GetAutosaveFolderPath() + QStringLiteral("autosave.zpac");
    {
        QFile file(autosave);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("garment");
    }
    // The user hides the measurement tool bar's neighbour and the property editor.
    Bar("Basting ToolBar")->hide();
    window->propertyEditorDock->hide();

    // File, Quit; CANCEL keeps the window open, with the state already written.
    QStringList seen;
    ClickTitle(ui().menu_File);
    ClickOnNextBox(QStringLiteral("CANCEL"), seen);
    QTest::mouseClick(ui().menu_File, Qt::LeftButton, Qt::NoModifier,
                      ui().menu_File->actionGeometry(ui().action_AppExit).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen[0], QStringLiteral("File not saved. Do you want to save?"));
    EXPECT_EQ(seen[1], QStringLiteral("SAVE AS,CANCEL,NO")) << "a garment never saved is saved under a new name";
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QFile::exists(autosave));
    {
        QSettings store = StatusStore();
        EXPECT_TRUE(VeliraRuzivodi::HasStoredModeLayouts(store));
        EXPECT_FALSE(store.value(QStringLiteral("Basting ToolBar")).toBool());
        EXPECT_TRUE(store.value(QStringLiteral("Simulation ToolBar")).toBool());
        EXPECT_TRUE(store.contains(QStringLiteral("3DDummyWindowState")));
        EXPECT_EQ(store.value(QStringLiteral("screenNumber")).toInt(), 0);
    }

    // SAVE AS cannot save yet: the window stays rather than lose the work.
    seen.clear();
    ClickOnNextBox(QStringLiteral("SAVE AS"), seen);
    window->Quit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 2; }));
    EXPECT_TRUE(window->isVisible());

    // NO: the window closes and the autosave goes.
    seen.clear();
    ClickOnNextBox(QStringLiteral("NO"), seen);
    ClickTitle(ui().menu_File);
    QTest::mouseClick(ui().menu_File, Qt::LeftButton, Qt::NoModifier,
                      ui().menu_File->actionGeometry(ui().action_AppExit).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));
    EXPECT_FALSE(QFile::exists(autosave));
    InstallMessageBoxService(previous);

    // The next window starts in simulation mode with the layout and tool bars of this one.
    window.reset();
    editor->savedStackPos = editor->curStackPos;
    window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->propertyEditorDock->isVisible()) << "a new window starts with the built-in layout";
    QSettings store = StatusStore();
    window->RestoreWindowState(store);
    EXPECT_EQ(window->GetPlayMode(), PlayModeSimulation);
    EXPECT_FALSE(window->propertyEditorDock->isVisible());
    EXPECT_FALSE(Bar("Basting ToolBar")->isVisible());
    EXPECT_FALSE(Bar("Measure ToolBar")->isVisible()) << "hidden while nobody asked for it";
    EXPECT_TRUE(Bar("Simulation ToolBar")->isVisible());
    EXPECT_FALSE(ui().menuAnimation->menuAction()->isVisible());
    EXPECT_FALSE(ui().menuSketch->menuAction()->isVisible());
    QTest::qWait(100);
    const QImage shot = Grab(window.get(), QStringLiteral("main_window_restored"));
    EXPECT_EQ(shot.size(), window->size());
    EXPECT_GT(DistinctColours(shot, AreaIn(window.get(), Bar("Simulation ToolBar"))), 1);
    EXPECT_GT(DistinctColours(shot, AreaIn(window.get(), window->objectBrowserDock)), 3);
}

TEST_F(MainWindowCommands, AnUnmodifiedGarmentClosesWithoutAQuestion)
{
    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_FALSE(window->IsModified());
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(boxes.shown.empty());
    // The mode the window closed in does not decide the next start: simulation's layout is read.
    QSettings store = StatusStore();
    EXPECT_TRUE(VeliraRuzivodi::HasStoredModeLayouts(store));
}

} // namespace main_window_commands_test
