// The main window's commands as a person meets them, on a real X screen and on the engine as the
// program wires it: the five application modes with what each shows and hides and the undo step of a
// switch, the menus whose check marks and captions follow the scene, the panels the engine's requests
// reach, and closing with the save-changes question answered with the mouse, the window state written
// then and read back by the next window. Screenshots are saved and checked.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "PatternFileTexts.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/HeightMeasure.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/TapeMeasure.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/ElementType.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/SketchEditor.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/pattern/line/CutLine.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/project/VertexCacheExport.h"
#include "engine/renderlink/RenderProperties.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/wind/WindController.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/tools/AvatarWindowDrawCutLineAction.h"
#include "engine/tools/AvatarWindowEditTextureAction.h"
#include "engine/undo/editing/UnReSelection.h"
#include "engine/view/View3DBase.h"
#include "support/ColladaStrip.h"
#include "support/InstalledMessageBoxService.h"
#include "support/MddRestFrame.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "support/WindowInput.h"
#include "ui/dialogs/DialogImportDXF.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/dialogs/DialogPosFileLoad.h"
#include "ui/dialogs/DialogPosFileLoad2.h"
#include "ui/dialogs/DialogSelectSize.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/dialogs/PlacementOnFabricTabBar.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/properties/AvatarPropertyWidget.h"
#include "ui/properties/DialogColorwayList.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PropertyEditorUtil.h"
#include "ui/properties/PropertyEditorWidget.h"
#include "ui/properties/ShapePropertyWidget.h"
#include "ui/properties/SimulationPropertyWidget.h"
#include "ui/properties/TopStitchStylePropertyWidget.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/views/AnimationEditor.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLElementList.h"
#include "ui/widgets/VLStatusBar.h"
#include "ui/widgets/VLToolBar.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace Velira;
using namespace WidgetShots;

namespace main_window_commands_test {

using PatternFileTexts::AnswerSizeChoice;
using PatternFileTexts::kAmxFront;
using PatternFileTexts::kPacxFront;
using PatternFileTexts::WriteFile;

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
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
        // A pose or motion asks how it goes onto the avatar; where a test does not answer itself, a
        // person takes what the question offers.
        poseTypeAnswer.setInterval(100);
        QObject::connect(&poseTypeAnswer, &QTimer::timeout, [] {
            auto* how = qobject_cast<DialogPosFileLoad2*>(QApplication::activeModalWidget());
            if (how != nullptr && how->isVisible())
                QTest::mouseClick(how->okButton, Qt::LeftButton);
        });
        poseTypeAnswer.start();
    }
    void TearDown() override
    {
        poseTypeAnswer.stop();
        MainWindowScreen::ClosePopups();
        window.reset();
        SetPlayMode(PlayModeSimulation);
        editor->savedStackPos = editor->curStackPos;
    }
    QTimer poseTypeAnswer;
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
    EXPECT_EQ(window->colorwayPanel->GetColumnCount(), ColorwayCount());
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
    EXPECT_EQ(window->animationEditor->GetQualityCombo()->currentData().toString(), QStringLiteral("Complete"));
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

// In animation mode the symmetry entries of the 2D Pattern menu's Edit submenu are greyed, Remove
// Symmetry with the pastes beside it; back in simulation it is offered again.
TEST_F(MainWindowCommands, AnimationGreysTheSymmetryEntriesOfThe2DPatternMenu)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    const QList<QAction*> entries = {ui().action_RemoveSymmetry, ui().action_EditSymmetricPaste,
                                     ui().action_EditMirrorPaste};
    for (const bool animation : {true, false}) {
        SCOPED_TRACE(animation);
        if (animation)
            window->OnChangeToAnimationMode(true);
        else
            window->OnChangeToSimulationMode(true);
        QMenu* menu = MainWindowScreen::OpenMenuTo(ui().myMenuBar, ui().action_RemoveSymmetry);
        ASSERT_NE(menu, nullptr);
        for (QAction* entry : entries) {
            ASSERT_TRUE(menu->actions().contains(entry)) << entry->objectName().toStdString();
            EXPECT_FALSE(menu->actionGeometry(entry).isEmpty()) << entry->objectName().toStdString();
            if (animation) {
                EXPECT_FALSE(entry->isEnabled()) << entry->objectName().toStdString();
            }
        }
        EXPECT_EQ(ui().action_RemoveSymmetry->isEnabled(), !animation);
        MainWindowScreen::ClosePopups();
    }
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
    const auto picture = [](const QIcon& icon, QIcon::Mode mode) {
        return icon.pixmap(24, 24, mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const auto file = [](const char* name) {
        return QImage(QStringLiteral(":VeliraRuzivodi/Resources/Icon/") + QLatin1String(name))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // Before a speed is chosen the button shows the normal one, the speed at start.
    EXPECT_EQ(picture(window->playbackSpeedButton->icon(), QIcon::Normal), file("1x.png"));
    EXPECT_EQ(picture(window->playbackSpeedButton->icon(), QIcon::Active), file("1xb.png"));
    QAction half(QStringLiteral("1/2x"));
    half.setObjectName(QStringLiteral("action_harfTime"));
    window->OnSpeedIconChanged(&half);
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
    // The 3D Garment menu's tool entries switch the 3D window's tool.
    for (const auto& [entry, tool] : {std::pair{ui().actionPress, 17}, std::pair{ui().actionFold_Pattern, 36},
                                      std::pair{ui().actionMove_Pattern, 0}}) {
        ClickTitle(ui().menu_3DCloth);
        QTest::mouseClick(ui().menu_3DCloth, Qt::LeftButton, Qt::NoModifier,
                          ui().menu_3DCloth->actionGeometry(entry).center());
        EXPECT_EQ(MatMesh::currentToolId, tool) << entry->objectName().toStdString();
    }
    // The Avatar menu's measurement and avatar-tape entries, in their submenus, switch to the
    // measuring and avatar-tape tools of their kinds, and "Attach To Avatar Tape" to the line pin.
    const struct
    {
        QMenu* submenu;
        QAction* entry;
        int tool;
    } avatarEntries[] = {
        {ui().menuMeasure, ui().actionBasic_Tape_Measure, 3},
        {ui().menuMeasure, ui().actionSurface_Circumference_Measure, 4},
        {ui().menuMeasure, ui().actionBasic_Height_Measure, 5},
        {ui().menuMeasure, ui().actionEdit_Measure_Line, 2},
        {ui().menuAvatar_Tape, ui().action_Linear_Avatar_Tape, 31},
        {ui().menuAvatar_Tape, ui().action_Edit_Avatar_Tape, 29},
        {ui().menuAvatar_Tape, ui().actionAdd_Line_Pin, 32},
    };
    for (const auto& e : avatarEntries) {
        ClickTitle(ui().menu_3DAvatar);
        QTest::mouseClick(ui().menu_3DAvatar, Qt::LeftButton, Qt::NoModifier,
                          ui().menu_3DAvatar->actionGeometry(e.submenu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return e.submenu->isVisible(); })) << e.entry->objectName().toStdString();
        QTest::mouseClick(e.submenu, Qt::LeftButton, Qt::NoModifier, e.submenu->actionGeometry(e.entry).center());
        EXPECT_EQ(MatMesh::currentToolId, e.tool) << e.entry->objectName().toStdString();
    }
    // Materials > Texture > "Transform 3D Texture" makes the 3D window's texture tool current.
    ClickTitle(ui().menuMaterials);
    QTest::mouseClick(ui().menuMaterials, Qt::LeftButton, Qt::NoModifier,
                      ui().menuMaterials->actionGeometry(ui().menu_Materials_Texture->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui().menu_Materials_Texture->isVisible(); }));
    QTest::mouseClick(ui().menu_Materials_Texture, Qt::LeftButton, Qt::NoModifier,
                      ui().menu_Materials_Texture->actionGeometry(ui().actionEdit_Texture_3D).center());
    EXPECT_EQ(MatMesh::currentToolId, 6);
    EXPECT_NE(dynamic_cast<AvatarWindowEditTextureAction*>(view->currentTool.get()), nullptr);
    // The cut-line commands sit in no menu (the 3D window's keys reach them); their actions switch
    // the tools, and their check marks follow the tool.
    ui().actionDraw_Cut_Line->trigger();
    EXPECT_EQ(MatMesh::currentToolId, 33);
    ui().actionEdit_Cut_Line->trigger();
    EXPECT_EQ(MatMesh::currentToolId, 34);
    window->UpdateMenusAndToolBars();
    EXPECT_FALSE(ui().actionDraw_Cut_Line->isChecked());
    EXPECT_TRUE(ui().actionEdit_Cut_Line->isChecked());
    view->SetTool(13);
    window->UpdateMenusAndToolBars();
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
    QAction* simulationToggle = ui().action_ToolBarSimulation;
    QAction* sketchToggle = ui().action_ToolBarSketch;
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

// The chalk tool bar, shown from Display > 3D Toolbars, holds the buttons of the two chalk tools.
TEST_F(MainWindowCommands, TheChalkToolBarsButtonsChooseTheChalkTools)
{
    VLToolBar* bar = Bar("3D BaseLine ToolBar");
    ASSERT_NE(bar, nullptr);
    // The 3D window alone in a wide window, so that its second row of tool bars has room for all
    // their buttons.
    window->resize(1560, 800);
    window->dockWidget_Pattern->hide();
    if (!ui().action_ToolBar3DBaseLine->isChecked())
        ui().action_ToolBar3DBaseLine->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }));
    const auto buttonOf = [&](QAction* action) -> QToolButton* {
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            if (button->defaultAction() == action)
                return button;
        return nullptr;
    };
    QRect area;
    const QImage shot = Screen(QStringLiteral("chalk-toolbar"), area);
    // Each tool has a picture of its own, on the bar as well.
    QToolButton* edit = buttonOf(ui().actionEdit_Chalk_Shape);
    QToolButton* draw = buttonOf(ui().actionCreate_Chalk_Shape);
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(draw, nullptr);
    EXPECT_NE(ui().actionEdit_Chalk_Shape->icon().pixmap(32).toImage(),
              ui().actionCreate_Chalk_Shape->icon().pixmap(32).toImage());
    const auto pictureOn = [&](QToolButton* button) {
        QRect picture(QPoint(), button->iconSize());
        picture.moveCenter(OnScreen(button, area).center());
        return shot.copy(picture);
    };
    EXPECT_NE(pictureOn(edit), pictureOn(draw));
    for (const auto& [action, tool] :
         {std::pair{ui().actionCreate_Chalk_Shape, 27}, std::pair{ui().actionEdit_Chalk_Shape, 37}}) {
        SCOPED_TRACE(action->objectName().toStdString());
        QToolButton* button = buttonOf(action);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        EXPECT_FALSE(action->icon().isNull());
        // The button shows its picture on the bar.
        const QRect place = OnScreen(button, area);
        ASSERT_TRUE(shot.rect().contains(place.center()));
        std::set<QRgb> colours;
        for (int y = place.top() + 2; y < place.bottom() - 1; ++y)
            for (int x = place.left() + 2; x < place.right() - 1; ++x)
                colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 3u);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(MatMesh::currentToolId, tool);
    }
    window->GetView3D()->SetTool(0);
}

// The menus look their actions and tool bars up by name on every tick of the 3D window: an action
// the window gains after a lookup found none is found, one it loses is no longer returned, and a
// name passed in a reused buffer finds the action of the text it holds now.
TEST_F(MainWindowCommands, LookupsByNameFollowTheActionsTheWindowGainsAndLoses)
{
    EXPECT_EQ(window->FindAction("actionShown_Later"), nullptr);
    auto* later = new QAction(window.get());
    later->setObjectName(QStringLiteral("actionShown_Later"));
    EXPECT_EQ(window->FindAction("actionShown_Later"), later);
    delete later;
    EXPECT_EQ(window->FindAction("actionShown_Later"), nullptr);

    std::array<char, 64> buffer{};
    for (QAction* action : {ui().action_SimStop, ui().action_NewFile}) {
        const QByteArray name = action->objectName().toLatin1();
        ASSERT_FALSE(name.isEmpty());
        ASSERT_LT(static_cast<std::size_t>(name.size()), buffer.size());
        std::memcpy(buffer.data(), name.constData(), static_cast<std::size_t>(name.size()) + 1);
        EXPECT_EQ(window->FindAction(buffer.data()), action) << name.constData();
    }
    VLToolBar* measure = window->FindToolBar("Measure ToolBar");
    ASSERT_NE(measure, nullptr);
    EXPECT_EQ(measure->objectName(), QStringLiteral("Measure ToolBar"));
    EXPECT_EQ(window->FindToolBar("Measure ToolBar"), measure);
}

TEST_F(MainWindowCommands, LockedPatternsAndInternalShapesDisableTheirDrawingTools)
{
    // Tools of the 2D menus.
    const char* const names[] = {"action_PatternCreate", "action_CreateInnerPolygon", "action_PatternEdit",
                                 "actionSegment_Sewing", "action_Show2DSeamLine"};
    std::map<std::string, QAction*> tools;
    for (const char* name : names) {
        tools[name] = window->FindAction(name);
        ASSERT_NE(tools[name], nullptr) << name;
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

// 2D Pattern > Lock's two entries lock and unlock every pattern and every internal shape with their
// check state.
TEST_F(MainWindowCommands, TheLockEntriesLockAndUnlockThePiecesAndTheirInternalLines)
{
    QAction* patternLock = window->FindAction("action_PatternLock");
    QAction* innerLock = window->FindAction("action_InnerShapeLock");
    ASSERT_NE(patternLock, nullptr);
    ASSERT_NE(innerLock, nullptr);
    Pattern piece(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    Shape2D inner;
    piece.InternalShapes.push_back(&inner);
    editor->patterns.push_back(&piece);
    patternLock->trigger();
    EXPECT_TRUE(piece.m_IsLocked);
    EXPECT_FALSE(inner.m_IsLocked);
    innerLock->trigger();
    EXPECT_TRUE(inner.m_IsLocked);
    patternLock->trigger();
    innerLock->trigger();
    EXPECT_FALSE(piece.m_IsLocked);
    EXPECT_FALSE(inner.m_IsLocked);
    // The lock records name the test's own piece.
    editor->RemoveGarmentUndoRecords();
    editor->patterns.pop_back();
    piece.InternalShapes.clear();
}

// The cut entries of 2D Pattern > Edit are offered only for one selected internal line; chosen with
// the mouse, the entry replaces the piece by the two halves the line divides it into.
TEST_F(MainWindowCommands, TheCutEntryCutsThePieceAlongTheSelectedInternalLine)
{
    if (Library::GetCurrentFabric() == nullptr)
        Library::CreateDefaultFabric();
    auto* piece = new Pattern(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    ++piece->referCount;
    piece->OwnedInternalShapes.owning = true;
    editor->patterns.push_back(piece);
    Library::AddFabricShape(piece);
    Library::GetEditorRoot().AddChild(piece);
    // The line runs across the piece's own frame (the outline is centred on its bounds).
    auto* line = new Shape2D;
    line->BuildOutline({{0, -60}, {0, 60}}, {0, 0}, piece, false, false, false);
    piece->InternalShapes.push_back(line);
    piece->OwnedInternalShapes.push_back(line);
    piece->AddChild(line);
    line->m_LineList.UpdateParameters(line->GetGlobalMatrix());

    const auto entryEnabled = [this] {
        ClickTitle(ui().menu_2D);
        const bool enabled = ui().actionCutPattern2D->isEnabled() && ui().actionCutAndSewPattern2D->isEnabled();
        MainWindowScreen::ClosePopups();
        return enabled;
    };
    EXPECT_FALSE(entryEnabled()) << "nothing selected";
    line->m_LineList[0]->Select();
    EXPECT_TRUE(entryEnabled());

    ClickTitle(ui().menu_2D);
    QMenu* edit = ui().menu_2DPattern;
    QTest::mouseMove(ui().menu_2D, ui().menu_2D->actionGeometry(edit->menuAction()).center());
    QTest::mouseClick(ui().menu_2D, Qt::LeftButton, Qt::NoModifier,
                      ui().menu_2D->actionGeometry(edit->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->isVisible(); }));
    QRect area;
    const QImage shot = Screen(QStringLiteral("main_window_2d_pattern_cut_entry"), area);
    EXPECT_GT(DistinctColours(shot, OnScreen(edit, area)), 5);
    const QPoint cut = edit->actionGeometry(ui().actionCutPattern2D).center();
    QTest::mouseMove(edit, cut);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, cut);
    ASSERT_TRUE(QTest::qWaitFor([this, piece] {
        return std::find(editor->patterns.begin(), editor->patterns.end(), piece) == editor->patterns.end();
    }));
    ASSERT_EQ(editor->patterns.size(), 2u) << "the two halves";
    for (const Pattern* half : editor->patterns)
        EXPECT_TRUE(half->GetOutlineWinding());

    // Undo brings the piece back alone; the records go before the test's piece does.
    editor->Undo();
    ASSERT_EQ(editor->patterns.size(), 1u);
    EXPECT_EQ(editor->patterns[0], piece);
    editor->RemoveGarmentUndoRecords();
    Library::DeselectAll();
    Library::GetEditorRoot().RemoveChild(piece);
    --piece->referCount;
    editor->patterns.clear();
    Library::PurgeUnreferencedElements(true);
    Library::PurgeUnreferencedElements(false);
}

// ---- Panels -----------------------------------------------------------------------------------------

// A seam-line pair shown in the property dock picks the general page with the pair's rows; a
// fabric, which has a page of its own, hides it again.
TEST_F(MainWindowCommands, ASeamLinePairShowsTheGeneralPageWithItsRows)
{
    PropertyEditorWidget* page = window->propertyEditorDock->findChild<PropertyEditorWidget*>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    SeamLinePair pair;
    pair.bendingScale = 4.f;
    window->ShowPropertyPageFor(&pair);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->GetTargetElements(), std::vector<Element*>{&pair});
    VLSpinSliderT<SeamLinePair, int>* strength = nullptr;
    // The controls are templates without meta-objects of their own: a cast picks them out.
    for (QWidget* widget : page->findChildren<QWidget*>())
        if (auto* control = dynamic_cast<VLSpinSliderT<SeamLinePair, int>*>(widget);
            control != nullptr && control->label->text() == QStringLiteral("Fold Strength"))
            strength = control;
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(strength->spinBox->value(), 20);

    if (Library::GetShownFabrics().empty())
        Library::CreateDefaultFabric();
    window->ShowPropertyPageFor(Library::GetShownFabrics().front());
    EXPECT_FALSE(page->isVisible());
}

// Every page of the property dock is stacked once, at its fixed index, hidden until the selection
// picks it, with the dock's style sheet, and reached through its page part.
TEST_F(MainWindowCommands, ThePropertyDockStacksEachPageOnceAtItsIndex)
{
    VLDockWidget* dock = window->propertyEditorDock;
    EXPECT_EQ(dock->objectName(), QStringLiteral("Property Editor"));
    EXPECT_EQ(dock->features(), QDockWidget::DockWidgetFloatable) << "floated, never closed or dragged";
    EXPECT_FALSE(dock->GetTitleBar()->findChild<QToolButton*>(QStringLiteral("CloseButton"))->isVisible());
    EXPECT_GE(dock->width(), 300);
    EXPECT_EQ(dock->widget()->objectName(), QStringLiteral("PropertyEditorContents"));
    ASSERT_EQ(window->propertyEditorDock->findChildren<PropertyEditorWidget*>().size(), 1);
    ASSERT_EQ(window->propertyEditorDock->findChildren<SimulationPropertyWidget*>().size(), 1);
    EXPECT_EQ(window->GetPropertyPage(VeliraRuzivodi::PropertyPageGeneral), window->propertyEditorWidget);
    EXPECT_EQ(window->GetPropertyPage(VeliraRuzivodi::PropertyPageSimulation), window->simulationPropertyWidget);
    EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageEmpty));
    // The pages the start-up does not need are built on first use, in their place in the stack,
    // hidden, with the pages' style, and the current page stays.
    EXPECT_EQ(window->BuiltPropertyPage(VeliraRuzivodi::PropertyPageTopStitchStyle), nullptr);
    EXPECT_EQ(window->propertyEditorDock->findChildren<TopStitchStylePropertyWidget*>().size(), 0);
    QWidget* topStitch = window->GetPropertyPage(VeliraRuzivodi::PropertyPageTopStitchStyle);
    ASSERT_NE(qobject_cast<TopStitchStylePropertyWidget*>(topStitch), nullptr);
    EXPECT_EQ(window->BuiltPropertyPage(VeliraRuzivodi::PropertyPageTopStitchStyle), topStitch);
    EXPECT_EQ(window->GetPropertyPage(VeliraRuzivodi::PropertyPageTopStitchStyle), topStitch) << "built once";
    EXPECT_FALSE(topStitch->isVisible());
    EXPECT_EQ(topStitch->styleSheet(), VeliraRuzivodi::PropertyPageStyleSheet());
    EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageEmpty));
    for (int index = 0; index < VeliraRuzivodi::PropertyPageCount; ++index)
        ASSERT_NE(window->GetPropertyPage(index), nullptr) << "index " << index;
    EXPECT_EQ(window->propertyEditorDock->findChildren<TopStitchStylePropertyWidget*>().size(), 1);
    EXPECT_EQ(window->GetPropertyPage(VeliraRuzivodi::PropertyPageCount), nullptr);

    for (QWidget* page : {static_cast<QWidget*>(window->propertyEditorWidget),
                          static_cast<QWidget*>(window->simulationPropertyWidget)}) {
        EXPECT_FALSE(page->isVisible()) << page->objectName().toStdString();
        EXPECT_EQ(
            page->styleSheet(),
            QStringLiteral("QWidget {background: %1;}QFrame#ScrollArea {border-left: 1px; border-right: 1px; "
                           "border-bottom: 1px; border-style: solid; border-color: %2;}")
                .arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR, g_colorAndStyleSheet.VL_BORDER_BASE_NORMAL_COLOR));
    }
    // The pages answer the cast with their page part; the kinds without a page have none.
    EXPECT_EQ(window->propertyEditorWidget->qt_metacast("PropertyEditorUtil"),
              static_cast<void*>(static_cast<PropertyEditorUtil*>(window->propertyEditorWidget)));
    EXPECT_EQ(window->propertyEditorWidget->qt_metacast("PropertyEditorWidget"),
              static_cast<void*>(window->propertyEditorWidget));
    EXPECT_EQ(window->GetPropertyPageUtil(VeliraRuzivodi::PropertyPageGeneral),
              static_cast<PropertyEditorUtil*>(window->propertyEditorWidget));
    EXPECT_EQ(window->GetPropertyPageUtil(VeliraRuzivodi::PropertyPageSimulation),
              static_cast<PropertyEditorUtil*>(window->simulationPropertyWidget));
    EXPECT_EQ(window->GetPropertyPageUtil(VeliraRuzivodi::PropertyPageFabric),
              static_cast<PropertyEditorUtil*>(window->fabricPropertyWidget));
    EXPECT_NE(window->GetPropertyPageUtil(VeliraRuzivodi::PropertyPageButton), nullptr);
    EXPECT_NE(window->GetPropertyPageUtil(VeliraRuzivodi::PropertyPageTopStitchStyle), nullptr);
    EXPECT_NE(window->GetPropertyPageUtil(VeliraRuzivodi::PropertyPageSketch), nullptr);
    EXPECT_EQ(window->GetPropertyPageUtil(VeliraRuzivodi::PropertyPageEmpty), nullptr);
    // The shapes' page is built at its index, hidden, with the pages' style.
    auto* shapes = qobject_cast<ShapePropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageShape));
    ASSERT_NE(shapes, nullptr);
    EXPECT_FALSE(shapes->isVisible());
    EXPECT_EQ(shapes->styleSheet(), window->propertyEditorWidget->styleSheet());
}

// The first selected element's kind picks the page.
TEST_F(MainWindowCommands, TheFirstElementsKindPicksThePropertyPage)
{
    SeamLinePair pair;
    WindController wind;
    Camera camera;
    Pan volume;
    Arrangement point;
    TapeMeasure tape;
    HeightMeasure height;
    Transformer3D node;
    Element plain;
    // What the 2D window's properties command selects carries the pattern editor's kind.
    Element editorKind;
    editorKind.type = ElementType::PatternEditor;
    const struct
    {
        const char* what;
        Element* element;
        int page;
    } cases[] = {
        {"seam-line pair", &pair, VeliraRuzivodi::PropertyPageGeneral},
        {"wind", &wind, VeliraRuzivodi::PropertyPageGeneral},
        {"camera", &camera, VeliraRuzivodi::PropertyPageGeneral},
        {"arrangement volume", &volume, VeliraRuzivodi::PropertyPageGeneral},
        {"arrangement point", &point, VeliraRuzivodi::PropertyPageGeneral},
        {"tape measure", &tape, VeliraRuzivodi::PropertyPageGeneral},
        {"height measure", &height, VeliraRuzivodi::PropertyPageGeneral},
        {"pattern editor", &editorKind, VeliraRuzivodi::PropertyPageGeneral},
        {"simulation settings", &Library::GetSimulationSettings(), VeliraRuzivodi::PropertyPageSimulation},
        {"render settings", &Library::GetRenderSettings(), VeliraRuzivodi::PropertyPageRender},
        {"scene node", &node, VeliraRuzivodi::PropertyPageAvatar},
        {"plain element", &plain, VeliraRuzivodi::PropertyPageEmpty},
        {"nothing", nullptr, VeliraRuzivodi::PropertyPageEmpty},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VeliraRuzivodi::GetPropertyPageIndex({c.element, &plain}), c.page) << c.what;
    EXPECT_EQ(VeliraRuzivodi::GetPropertyPageIndex({}), int(VeliraRuzivodi::PropertyPageEmpty));

    // A piece or internal shape counts by what of it is selected; every selected part of a piece
    // picks the pattern page, of an internal shape the shapes' page, and a shape of which nothing is
    // selected picks none.
    if (Library::GetCurrentFabric() == nullptr)
        Library::CreateDefaultFabric();
    Pattern piece(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    Shape2D inner;
    inner.BuildOutline({{10, 10}, {30, 10}, {30, 30}}, std::vector<qint32>(3, 0), &piece, true, false, true);
    const struct
    {
        const char* what;
        Shape2D* shape;
        std::function<void(Shape2D&)> select;
        int kind;
        int page;
    } shapes[] = {
        {"piece wholly", &piece, [](Shape2D& s) { s.SelectPointsAndLines(); }, ElementType::PatternOutline,
         VeliraRuzivodi::PropertyPagePattern},
        // The picked point and line decide what else of the shape is selected.
        {"piece, the picked line", &piece,
         [](Shape2D& s) {
             s.m_LineList[1]->Select();
             s.m_PickedLine = s.m_LineList[1];
         },
         19, VeliraRuzivodi::PropertyPagePattern},
        {"piece, the picked point", &piece,
         [](Shape2D& s) {
             s.m_PointList[2]->Select();
             s.m_PickedPoint = s.m_PointList[2];
         },
         18, VeliraRuzivodi::PropertyPagePattern},
        {"piece, the picked point and another line", &piece,
         [](Shape2D& s) {
             s.m_PointList[2]->Select();
             s.m_PickedPoint = s.m_PointList[2];
             s.m_LineList[0]->Select();
         },
         19, VeliraRuzivodi::PropertyPagePattern},
        {"piece, the picked point and line", &piece,
         [](Shape2D& s) {
             s.m_PointList[1]->Select();
             s.m_LineList[1]->Select();
             s.m_PickedPoint = s.m_PointList[1];
             s.m_PickedLine = s.m_LineList[1];
         },
         19, VeliraRuzivodi::PropertyPagePattern},
        {"piece, a line but the picked one not", &piece,
         [](Shape2D& s) {
             s.m_LineList[1]->Select();
             s.m_PickedLine = s.m_LineList[2];
         },
         ElementType::InternalShape, VeliraRuzivodi::PropertyPagePattern},
        {"piece, a line, nothing picked", &piece, [](Shape2D& s) { s.m_LineList[1]->Select(); },
         ElementType::InternalShape, VeliraRuzivodi::PropertyPagePattern},
        {"piece, nothing", &piece, [](Shape2D&) {}, ElementType::Plain, VeliraRuzivodi::PropertyPageEmpty},
        {"internal shape wholly", &inner, [](Shape2D& s) { s.SelectPointsAndLines(); }, ElementType::PatternOutline,
         VeliraRuzivodi::PropertyPageShape},
        {"internal shape, the picked line", &inner,
         [](Shape2D& s) {
             s.m_LineList[0]->Select();
             s.m_PickedLine = s.m_LineList[0];
         },
         19, VeliraRuzivodi::PropertyPageShape},
        {"internal shape, nothing", &inner, [](Shape2D&) {}, ElementType::Plain, VeliraRuzivodi::PropertyPageEmpty},
    };
    for (const auto& c : shapes) {
        c.shape->DeselectAll();
        c.shape->m_PickedPoint = nullptr;
        c.shape->m_PickedLine = nullptr;
        c.select(*c.shape);
        EXPECT_EQ(VeliraRuzivodi::GetSelectionPageKind(c.shape), c.kind) << c.what;
        EXPECT_EQ(VeliraRuzivodi::GetPropertyPageIndex({c.shape}), c.page) << c.what;
    }
    window->ShowPropertyPageFor(nullptr);
    piece.DeselectAll();
    inner.DeselectAll();
    EXPECT_EQ(VeliraRuzivodi::GetSelectionPageKind(&wind), ElementType::WindController);

    // The page shown: a built one takes the whole selection, a kind not built shows the empty page.
    window->ShowPropertyPageFor(&camera);
    EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageGeneral));
    EXPECT_TRUE(window->propertyEditorWidget->isVisible());
    // The entry of an element deleted meanwhile comes as a null: the first live element decides.
    window->ChangePropertyWidget({nullptr, &pair}, false);
    EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageGeneral));
    EXPECT_EQ(window->propertyEditorWidget->GetTargetElements(), std::vector<Element*>{&pair});
    EXPECT_EQ(window->GetPropertyPageElements(), std::vector<Element*>{&pair});
    window->ShowPropertyPageFor(&node);
    EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageAvatar));
    EXPECT_FALSE(window->propertyEditorWidget->isVisible());
    EXPECT_TRUE(window->avatarPropertyWidget->isVisible());
    EXPECT_EQ(window->GetPropertyPageElements(), std::vector<Element*>{&node});
    // In sketch mode every selection but a fabric has the sketch page.
    window->OnChangeToSketchMode(false);
    window->ShowPropertyPageFor(&pair);
    EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageSketch));
    EXPECT_FALSE(window->GetPropertyPage(VeliraRuzivodi::PropertyPageSketch)->isVisible()) << "no sketch shape";
    EXPECT_FALSE(window->propertyEditorWidget->isVisible());
    window->ShowPropertyPageFor(nullptr);
}

// As a person works: a seam-line pair shows the general page; the animation editor's quality
// button chooses the simulation settings, whose page then shows in the dock, and a time step typed
// there is one undo step that the next simulation frame takes; nothing selected hides the pages.
TEST_F(MainWindowCommands, TheDockShowsThePageOfWhatIsSelected)
{
    QTemporaryDir presets;
    ASSERT_TRUE(presets.isValid());
    SimulationProperties normal;
    normal.SetTimeStep(0.02f);
    ASSERT_TRUE(normal.Save(presets.filePath(QStringLiteral("Normal.smp"))));
    WritePathSetting(QStringLiteral("smpFilePath"), presets.path());
    Library::ReleasePresetCollections();
    Library::LoadSimulationPropertyPresets();
    SimulationProperties& active = Library::GetSimulationSettings();
    const QByteArray activeBefore = active.ToRecord();
    const QString presetBefore = active.presetName;
    active.presetName = QStringLiteral("Fast");
    auto* general = window->propertyEditorWidget;
    auto* simulation = window->simulationPropertyWidget;

    SeamLinePair pair;
    window->ShowPropertyPageFor(&pair);
    EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageGeneral));
    EXPECT_TRUE(general->isVisible());
    EXPECT_FALSE(simulation->isVisible());
    // Binding the settings page, as every mode switch does, leaves the page in view alone.
    window->BindSimulationPage();
    EXPECT_EQ(simulation->GetTargetElements(), std::vector<Element*>{&active});
    EXPECT_FALSE(simulation->isVisible());
    EXPECT_TRUE(general->isVisible());
    EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageGeneral));

    // A mode switch binds the settings page to the settings the mode took and shows what is
    // selected afterwards: nothing.
    window->OnChangeToAnimationMode(false);
    EXPECT_EQ(simulation->GetTargetElements(), std::vector<Element*>{&active});
    EXPECT_FALSE(simulation->isVisible());
    EXPECT_FALSE(general->isVisible());
    EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageEmpty));

    // The quality button takes the "Normal" preset and shows its page; the editor's quality follows.
    AnimationEditor* animation = window->animationEditor;
    ASSERT_TRUE(animation->isVisible());
    QComboBox* quality = animation->GetQualityCombo();
    const QString presetShown = active.presetName;
    animation->SetSimulationQuality(QStringLiteral("Best"));
    EXPECT_EQ(quality->currentIndex(), -1) << "a preset without a quality shows none";
    EXPECT_EQ(active.presetName, presetShown) << "showing a quality chooses nothing";
    // "Normal", the combo's last entry, picked with the keys.
    quality->setFocus();
    QTest::keyClick(quality, Qt::Key_End);
    EXPECT_EQ(active.presetName, QStringLiteral("Normal"));
    EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageSimulation));
    ASSERT_TRUE(simulation->isVisible());
    EXPECT_FALSE(general->isVisible());
    EXPECT_EQ(simulation->GetTargetElements(), std::vector<Element*>{&active});
    EXPECT_EQ(quality->currentData().toString(), QStringLiteral("Normal"));

    // A time step typed into its row: one undo step, and the next frame steps by it.
    auto* timeStep =
        dynamic_cast<VLDoubleSpinboxT<SimulationProperties, float>*>(simulation->GetRegisteredControls().at(1));
    ASSERT_NE(timeStep, nullptr);
    EXPECT_EQ(timeStep->spinBox->text(), QStringLiteral("0.020000"));
    const int before = editor->curStackPos;
    QLineEdit* edit = timeStep->spinBox->findChild<QLineEdit*>();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
    QTest::keyClick(timeStep->spinBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(timeStep->spinBox, QStringLiteral("0.025"));
    QTest::keyClick(timeStep->spinBox, Qt::Key_Return);
    EXPECT_FLOAT_EQ(active.timeStep, 0.025f);
    EXPECT_EQ(editor->curStackPos, before + 1);
    float substep = 0.f;
    std::uint32_t substeps = 0;
    float target = 0.f;
    Library::ComputeFrameTimeStep(substep, substeps, target);
    EXPECT_FLOAT_EQ(substep * float(substeps), 0.025f);

    // The dock scrolls the row into view; the page's margin shows the dock's background.
    const QColor background(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR);
    ASSERT_TRUE(background.isValid());
    simulation->findChild<QScrollArea*>()->ensureWidgetVisible(timeStep);
    QImage shot = Grab(window->propertyEditorDock, QStringLiteral("property-dock-simulation-page"));
    ASSERT_EQ(shot.size(), window->propertyEditorDock->size());
    const QRect box = AreaIn(window->propertyEditorDock, timeStep->spinBox);
    ASSERT_TRUE(shot.rect().contains(box));
    EXPECT_GT(DistinctColours(shot, box), 2) << "the typed value shows";
    const QRect pageArea = AreaIn(window->propertyEditorDock, simulation);
    EXPECT_EQ(shot.pixelColor(pageArea.left() + 3, pageArea.center().y()), background);

    editor->Undo();
    EXPECT_FLOAT_EQ(active.timeStep, 0.02f);

    // Nothing selected: no page shows.
    window->ShowPropertyPageFor(nullptr);
    EXPECT_FALSE(simulation->isVisible());
    EXPECT_FALSE(general->isVisible());
    shot = Grab(window->propertyEditorDock, QStringLiteral("property-dock-nothing-selected"));
    const QRect empty = AreaIn(window->propertyEditorDock, window->GetPropertyPage(VeliraRuzivodi::PropertyPageEmpty));
    EXPECT_EQ(DistinctColours(shot, empty), 1);
    EXPECT_EQ(shot.pixelColor(empty.center()), background);

    editor->RemoveGarmentUndoRecords();
    ASSERT_TRUE(active.ParseRecord(activeBefore));
    active.presetName = presetBefore;
    Library::ReleasePresetCollections();
}

TEST_F(MainWindowCommands, ThePropertyPageAndTheTreesFollowTheEnginesRequests)
{
    if (Library::GetShownFabrics().empty())
        Library::CreateDefaultFabric();
    Fabric* fabric = Library::GetShownFabrics().front();
    ASSERT_NE(fabric, nullptr);
    window->RebuildFabricList();
    ASSERT_EQ(window->GetFabricAt(0), fabric);
    EXPECT_EQ(window->GetFabricAt(99), nullptr);
    EXPECT_EQ(window->IndexOfFabric(fabric->GetName()), 0);

    // The empty page for nothing; the fabric list reports the fabric, so the page takes it.
    window->ShowPropertyPageFor(nullptr);
    EXPECT_TRUE(window->GetPropertyPageElements().empty());
    EXPECT_EQ(window->GetCurrentPropertyPageIndex(), int(VeliraRuzivodi::PropertyPageEmpty));
    window->SetCurrentElement(fabric);
    EXPECT_EQ(window->GetPropertyPageElements(), std::vector<Element*>{fabric});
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
    ASSERT_EQ(window->arrangementTree->topLevelItemCount(), 1) << "the root \"Placement\"";
    EXPECT_EQ(window->arrangementTree->topLevelItem(0)->childCount(), int(Library::CurrentArrangements().size()));

    // The colorway panel waits for colorway mode.
    window->RefreshColorwayPanel();
    EXPECT_EQ(window->colorwayPanel->GetColumnCount(), 0);
    window->OnChangeToColorwayMode(false);
    window->RefreshColorwayPanel();
    EXPECT_EQ(window->colorwayPanel->GetColumnCount(), ColorwayCount());
    EXPECT_GT(ColorwayCount(), 0);

    // The keyboard focus goes to the window's container the engine names.
    window->FocusView3D();
    EXPECT_EQ(QApplication::focusWidget(), window->dummyWin1->centralWidget());
    window->SetTitleText(QStringLiteral("shirt.zpac"));
    EXPECT_EQ(window->GetTitleText(), QStringLiteral("shirt.zpac"));
}

// ---- Window state and closing --------------------------------------------------------------------

using MainWindowScreen::AnswerBoxes;
using MainWindowScreen::ClickOnNextBox;

// A piece of the test's own leaves the editor however the test ends (a failed ASSERT returns early).
struct PieceTakenBack
{
    std::vector<Pattern*>& pieces;
    Pattern* piece;
    ~PieceTakenBack() { std::erase(pieces, piece); }
};

TEST_F(MainWindowCommands, QuitAsksToSaveAModifiedGarmentAndKeepsTheWindowState)
{
    // As the start-up does, the window takes its tool bars from the store, which names none: every
    // bar is wanted but the measurement bar.
    {
        QSettings first = StatusStore();
        window->RestoreWindowState(first);
    }
    EXPECT_FALSE(Bar("Measure ToolBar")->isVisible());
    // The program's own message box, answered with the mouse.
    DialogMessageBoxService dialogs;
    VeliraTest::InstalledMessageBoxService installed(dialogs);
    // A modified garment (with a piece: one without has nothing to save and is not offered), and
    // an autosave to be deleted when the program ends.
    Pattern piece(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    editor->patterns.push_back(&piece);
    const PieceTakenBack takenBack{editor->patterns, &piece};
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

    // SAVE AS with the name dialog cancelled saves nothing: the window stays rather than lose the work.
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
    installed.PutBack();

    // The next window starts in simulation mode with the layout and tool bars of this one.
    window.reset();
    editor->savedStackPos = editor->curStackPos;
    window = MainWindowScreen::OpenWindow();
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

QSettings PathStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
}

// The first tick's project start-up: the project of the settings, the file of the command line, then
// the autosaved garment of a run that ended abnormally offered for recovery; YES brings it in as
// modified work without a file, and the autosave stays until a normal quit.
TEST_F(MainWindowCommands, TheProjectStartUpOffersTheAutosavedGarmentForRecovery)
{
    View3DBase* view3D = window->GetView3D();
    ASSERT_NE(view3D, nullptr);
    // The start-up runs here, not on a tick of the 3D window meanwhile.
    View3DBase::startUpPending = false;
    // The topstitch styles a garment brings go to the scene's list, which the project would make.
    TopStitchStylePropertyLibrary* previousStyles = Library::GetTopStitchStyleList();
    ElementPointerLibrary<TopStitchStyleProperty> styleStore{true};
    TopStitchStylePropertyLibrary styles;
    styles.SetLinkedLibrary(&styleStore);
    Library::SetTopStitchStyleList(&styles);
    const QString autosave = GetAutosaveFolderPath() + QStringLiteral("autosave.zpac");
    ASSERT_TRUE(view3D->SaveGarmentContainer(autosave, QString()));
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("gone.zprj"));
    PathStore().setValue(QStringLiteral("projectFilePath"), project);
    PathStore().setValue(QStringLiteral("CurrentPacFilePath"), QStringLiteral("/somewhere/coat.zpac"));
    Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(QStringLiteral("/somewhere/coat.zpac"));

    DialogMessageBoxService dialogs;
    VeliraTest::InstalledMessageBoxService installed(dialogs);
    QStringList seen;
    QImage shot;
    AnswerBoxes({QStringLiteral("OK"), QStringLiteral("YES")}, seen, [&](DialogMessageBox* box) {
        if (box->messageLabel->toPlainText().startsWith(QLatin1String("Autosave")))
            shot = Grab(box, QStringLiteral("autosave_recovery_question"));
    });
    window->InitializeProject();
    // The new scene is set up before the project is read, whether or not that succeeds: its
    // default fabric, lights and settings are there.
    ASSERT_NE(Library::GetCurrentFabric(), nullptr);
    EXPECT_TRUE(Library::GetCurrentFabric()->isDefaultFabric);
    std::vector<Light*> lights;
    view3D->CollectLights(lights);
    EXPECT_EQ(lights.size(), 2u);
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0], QStringLiteral("Failed to read the ZPrj file, %1 file is not exist.").arg(project))
        << "a project path is set: no question for one, the reader tells its failure";
    EXPECT_EQ(seen[2], QStringLiteral("Autosave file exists. Do you want to recover the Autosave file?"));
    EXPECT_EQ(seen[3], QStringLiteral("YES,NO"));
    EXPECT_TRUE(window->projectInitialized);
    EXPECT_TRUE(window->IsModified()) << "the recovered garment is unsaved work";
    EXPECT_TRUE(Library::GetCurrentFile(Library::CurrentFile::Garment).path.isEmpty());
    EXPECT_TRUE(PathStore().value(QStringLiteral("CurrentPacFilePath")).toString().isEmpty());
    EXPECT_TRUE(QFile::exists(autosave));
    EXPECT_EQ(window->dockWidget_Avatar->windowTitle(), QStringLiteral("Untitled"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(shot.width(), 200);
    EXPECT_GT(DistinctColours(shot, shot.rect()), 3) << "the question box is drawn";

    // No project path and a plain start ask for one; NO leaves the garment and the autosave alone.
    window->garmentModified = false;
    PathStore().remove(QStringLiteral("projectFilePath"));
    seen.clear();
    AnswerBoxes({QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("NO")}, seen);
    window->InitializeProject();
    ASSERT_EQ(seen.size(), 6);
    EXPECT_TRUE(seen[0].startsWith(QLatin1String("No Project file (ZPRJ) specified.")));
    EXPECT_TRUE(seen[4].startsWith(QLatin1String("Autosave file exists.")));
    EXPECT_FALSE(window->IsModified());
    EXPECT_TRUE(QFile::exists(autosave));

    // A file handed on the command line (not a launch token) needs no project: a missing one is
    // not worth a word. The file opens, as it is: nothing to save.
    const QString coat = folder.filePath(QStringLiteral("coat.zpac"));
    ASSERT_TRUE(view3D->SaveGarmentContainer(coat, QString()));
    window->SetStartUpCommandLine({QStringLiteral("velira"), coat});
    PathStore().setValue(QStringLiteral("projectFilePath"), project);
    QFile::remove(autosave);
    {
        VeliraTest::RecordingMessageBoxService boxes;
        window->InitializeProject();
        QCoreApplication::processEvents(); // the command line runs after the start-up's tick
        EXPECT_TRUE(boxes.shown.empty()) << qPrintable(boxes.shown.front().request.text);
    }
    EXPECT_TRUE(window->projectInitialized);
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, coat);
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("coat.zpac"));
    ASSERT_FALSE(VeliraRuzivodi::RecentFiles().isEmpty());
    EXPECT_EQ(VeliraRuzivodi::RecentFiles().back(), coat);
    EXPECT_FALSE(window->IsModified());

    // One that is not there is told, and the program ends.
    window->SetStartUpCommandLine({QStringLiteral("velira"), folder.filePath(QStringLiteral("gone.zpac"))});
    {
        VeliraTest::RecordingMessageBoxService boxes;
        MainWindowScreen::EndOfProgramCatcher ends;
        window->InitializeProject();
        QCoreApplication::processEvents(); // the command line, after the start-up's tick
        QCoreApplication::processEvents(); // the events that end the program
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Failed to load. Invalid file path."));
        EXPECT_EQ(std::make_pair(ends.closes, ends.quits), std::make_pair(1, 1));
    }
    EXPECT_TRUE(window->projectInitialized);
    VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
    installed.PutBack();
    window->SetStartUpCommandLine({});
    Library::ClearGarment();
    Library::SetTopStitchStyleList(previousStyles);
}

// File, New: no question for unchanged work; the new garment is unsaved work named "NULL" until a
// save-over succeeds, and a save-over that cannot save keeps it so.
TEST_F(MainWindowCommands, ANewGarmentCountsAsModifiedUntilASaveOverSucceeds)
{
    VeliraTest::RecordingMessageBoxService boxes;
    ASSERT_FALSE(window->IsModified());
    window->dockWidget_Pattern->setWindowTitle(QStringLiteral("coat.zprj"));
    ClickTitle(ui().menu_File);
    QTest::mouseClick(ui().menu_File, Qt::LeftButton, Qt::NoModifier,
                      ui().menu_File->actionGeometry(ui().action_NewFile).center());
    EXPECT_TRUE(boxes.shown.empty()) << "nothing to save";
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, QStringLiteral("NULL"));
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Project).path, QStringLiteral("NULL"));
    EXPECT_EQ(window->GetTitleText(), QStringLiteral("NULL"));
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_TRUE(window->IsModified());

    // The save-overs ask for a name first (the dialog is cancelled here): the work stays modified.
    window->OnFileSaveover();
    window->OnFileSaveProjectover();
    EXPECT_TRUE(window->IsModified());

    // Undoing every step leaves nothing of the editor to save, whatever the saved position.
    window->garmentModified = false;
    const int position = editor->curStackPos;
    const int saved = editor->savedStackPos;
    editor->curStackPos = -1;
    editor->savedStackPos = 3;
    EXPECT_FALSE(window->IsModified());
    editor->curStackPos = 2;
    EXPECT_TRUE(window->IsModified());
    editor->curStackPos = position;
    editor->savedStackPos = saved;
}

// ---- Print and edit commands ------------------------------------------------------------------------

// Edit, Undo and Redo through the menu; an undo while a paste waits for its click only cancels it;
// the three pastes set their flags, the symmetric one in the pattern editor even in comment mode.
TEST_F(MainWindowCommands, UndoRedoAndThePastesGoToThePatternEditor)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    const auto clickEdit = [&](QAction* action) {
        ClickTitle(ui().menu_Edit);
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        QTest::mouseClick(ui().menu_Edit, Qt::LeftButton, Qt::NoModifier,
                          ui().menu_Edit->actionGeometry(action).center());
    };
    window->OnChangeToColorwayMode(true);
    const int afterSwitch = editor->curStackPos;
    clickEdit(ui().action_EditUndo);
    EXPECT_EQ(editor->curStackPos, afterSwitch - 1);
    EXPECT_EQ(window->GetPlayMode(), PlayModeSimulation) << "the mode switch was undone";
    clickEdit(ui().action_EditRedo);
    EXPECT_EQ(editor->curStackPos, afterSwitch);
    EXPECT_EQ(window->GetPlayMode(), PlayModeColorway);
    window->OnChangeToSimulationMode(true);

    window->OnEditMirrorpaste();
    EXPECT_EQ(editor->editMode, EditMode::PastePlacement);
    EXPECT_TRUE(editor->m_MirrorPaste);
    EXPECT_FALSE(editor->m_SymmetricPaste);
    EXPECT_TRUE(editor->IsOperationInProgress());
    const int waiting = editor->curStackPos;
    window->OnEditUndo();
    EXPECT_EQ(editor->curStackPos, waiting) << "a paste waiting for its click is not undone under it";

    window->OnEditPaste();
    EXPECT_FALSE(editor->m_MirrorPaste);
    EXPECT_FALSE(editor->m_SymmetricPaste);
    SetPlayMode(PlayModeSketch);
    editor->SetEditMode(EditMode::PatternEdit);
    window->OnEditSymmetricpaste();
    EXPECT_EQ(editor->editMode, EditMode::PastePlacement);
    EXPECT_TRUE(editor->m_SymmetricPaste);
    EXPECT_FALSE(editor->m_MirrorPaste);
    SetPlayMode(PlayModeSimulation);
    editor->SetEditMode(EditMode::PatternEdit);
    editor->m_SymmetricPaste = false;
}

// Edit > Copy puts the selected piece in the pattern editor's buffer, which Paste then places;
// with nothing selected the buffer is emptied, and in sketch mode it is left alone.
TEST_F(MainWindowCommands, CopyFillsThePasteBufferWithTheSelectedPiece)
{
    if (Library::GetCurrentFabric() == nullptr)
        Library::CreateDefaultFabric();
    auto* piece = new Pattern(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    ++piece->referCount;
    editor->patterns.push_back(piece);
    Library::AddFabricShape(piece);
    Library::GetEditorRoot().AddChild(piece);
    const auto clickEdit = [&](QAction* action) {
        ClickTitle(ui().menu_Edit);
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        QTest::mouseClick(ui().menu_Edit, Qt::LeftButton, Qt::NoModifier,
                          ui().menu_Edit->actionGeometry(action).center());
        MainWindowScreen::ClosePopups();
    };
    EXPECT_FALSE(ui().action_EditCopy->icon().isNull());
    piece->Select();
    clickEdit(ui().action_EditCopy);
    ASSERT_EQ(editor->m_PastePatterns.size(), 1u);
    EXPECT_TRUE(ui().action_EditPaste->isEnabled());
    clickEdit(ui().action_EditPaste);
    EXPECT_EQ(editor->editMode, EditMode::PastePlacement);
    editor->SetEditMode(EditMode::PatternEdit);

    SetPlayMode(PlayModeSketch);
    Library::DeselectAll();
    window->OnEditCopy();
    EXPECT_EQ(editor->m_PastePatterns.size(), 1u) << "the sketch pages copy nothing";
    SetPlayMode(PlayModeSimulation);
    window->OnEditCopy();
    EXPECT_TRUE(editor->IsPasteBufferEmpty()) << "nothing selected";

    editor->ClearPasteBuffer();
    Library::DeselectAll();
    Library::GetEditorRoot().RemoveChild(piece);
    --piece->referCount;
    editor->patterns.clear();
    Library::PurgeUnreferencedElements(true);
    Library::PurgeUnreferencedElements(false);
}

// Select All with the 2D window focused selects its patterns; Delete in comment mode leaves them (the
// comment editor handles its own keys).
TEST_F(MainWindowCommands, SelectAllTakesTheFocusedWindowAndDeleteWaitsOutsideCommentMode)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    Pattern piece(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    editor->patterns.push_back(&piece);
    window->view2DWidget->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->view2DWidget->hasFocus(); }));
    window->OnSelectAll();
    EXPECT_TRUE(piece.IsSelected());

    SetPlayMode(PlayModeSketch);
    window->OnDelete();
    ASSERT_EQ(editor->patterns.size(), 1u);
    EXPECT_EQ(editor->patterns[0], &piece);
    SetPlayMode(PlayModeSimulation);
    Library::DeselectAll();
    editor->patterns.pop_back();
}

// A press in the 3D window focuses its frame; Delete then reaches the 3D tool: here the cut-line
// drawing tool takes back the point of its line.
TEST_F(MainWindowCommands, DeleteAfterAPressInThe3DWindowReachesItsTool)
{
    View3DBase* view = window->GetView3D();
    ASSERT_NE(view, nullptr);
    view->SetTool(33);
    auto* draw = dynamic_cast<AvatarWindowDrawCutLineAction*>(view->currentTool.get());
    ASSERT_NE(draw, nullptr);
    ASSERT_TRUE(draw->currentLine.AddPoint(new CutLinePoint));
    QTest::mouseClick(window->view3DWidget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->view3DWidget->parentWidget()->hasFocus(); }));
    ui().actionDelete->trigger();
    EXPECT_TRUE(draw->currentLine.points.empty());
    view->SetTool(0);
}

// In sketch mode Ctrl+Z and Ctrl+Y take back and bring again the current sketch's own steps, here
// a Select All, and leave the pattern editor's alone.
TEST_F(MainWindowCommands, SketchModeUndoesTheCurrentSketchsSteps)
{
    Transformer2D designNode;
    Library::SetSketchDesignNode(&designNode);
    auto made = std::make_unique<SketchEditor>(nullptr, 27);
    SketchEditor* sketch = made.get();
    auto* stroke = new Shape2D;
    stroke->BuildOutline({{0.f, 0.f}, {100.f, 20.f}, {50.f, 90.f}}, sketch, false);
    sketch->AddShapes({stroke});
    sketch->DeselectShapes();
    designNode.AddChild(&Library::AddSketchEditor(std::move(made))->GetNode());
    Library::SetCurrentSketchEditor(sketch);
    const int patternSteps = int(editor->undoStack.size());
    const int sketchSteps = int(sketch->undoStack.size());

    SetPlayMode(PlayModeSketch);
    window->view3DWidget->setFocus();
    window->OnSelectAll();
    EXPECT_TRUE(stroke->IsSelected());
    ASSERT_EQ(int(sketch->undoStack.size()), sketchSteps + 1);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(stroke->IsSelected()) << "the selection taken back";
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(stroke->IsSelected());
    EXPECT_EQ(int(editor->undoStack.size()), patternSteps);

    SetPlayMode(PlayModeSimulation);
    Library::DeselectAll();
    Library::ClearSketches();
    Library::SetSketchDesignNode(nullptr);
}

// The 2D window's patterns printed: the print preview shows them on its page, and a page set-up
// made before keeps its page for the preview; the drawing itself is the outlines in black, fitted
// to the page's width.
TEST_F(MainWindowCommands, PrintingDrawsThePatternsOnThePageThePageSetUpKept)
{
    Pattern piece(std::vector<vec2>{{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    editor->patterns.push_back(&piece);

    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        editor->PrintPatterns(painter, page.width(), page.height());
    }
    // 200 wide fitted into 400 less 5% margins each side, scale 1.8: x from 20 to 380, y from 60
    // to 240.
    const auto darkNear = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (qGray(page.pixel(x + dx, y + dy)) < 64)
                    return true;
        return false;
    };
    EXPECT_TRUE(darkNear(200, 60)) << "the top edge";
    EXPECT_TRUE(darkNear(200, 240)) << "the bottom edge";
    EXPECT_TRUE(darkNear(20, 150)) << "the left edge";
    EXPECT_TRUE(darkNear(380, 150)) << "the right edge";
    EXPECT_FALSE(darkNear(200, 150)) << "nothing inside";
    EXPECT_FALSE(darkNear(200, 30)) << "nothing beyond";
    WidgetShots::SaveImage(page, QStringLiteral("print_patterns"));

    window->GetPrinter().setPageOrientation(QPageLayout::Landscape);
    QPrinter* printer = &window->GetPrinter();
    QImage previewShot;
    QPageLayout::Orientation previewOrientation = QPageLayout::Portrait;
    std::function<void()> look = [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (preview == nullptr || !preview->isVisible()) {
            QTimer::singleShot(20, look);
            return;
        }
        previewOrientation = printer->pageLayout().orientation();
        preview->resize(700, 500);
        previewShot = Grab(preview, QStringLiteral("print_preview"));
        preview->reject();
    };
    QTimer::singleShot(20, look);
    window->OnPrintPreview();
    EXPECT_EQ(&window->GetPrinter(), printer) << "one printer for the window's life";
    EXPECT_EQ(previewOrientation, QPageLayout::Landscape) << "the page set-up's page";
    ASSERT_FALSE(previewShot.isNull());
    EXPECT_GT(DistinctColours(previewShot, previewShot.rect()), 3);
    editor->patterns.pop_back();
}

// ---- Open commands -------------------------------------------------------------------------------

// A damaged project opened by its path is told to the user, and the open work stays as it was: the
// reader checks the whole file before the scene is replaced.
TEST_F(MainWindowCommands, ADamagedProjectIsToldAndTheOpenWorkStays)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    Pattern piece(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    editor->patterns.push_back(&piece);
    window->dockWidget_Pattern->setWindowTitle(QStringLiteral("coat.zpac"));
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("damaged.zprj"));
    {
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PK\x03\x04 not a whole archive");
    }
    EXPECT_FALSE(window->OpenFileByPath(project)) << "a damaged project did not open";
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown.back().request.text.startsWith(QLatin1String("Failed to read the Project file")))
        << boxes.shown.back().request.text.toStdString();
    ASSERT_EQ(editor->patterns.size(), 1u);
    EXPECT_EQ(editor->patterns[0], &piece) << "the open garment stays";
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("coat.zpac")) << "no caption for a failed open";
    EXPECT_EQ(VeliraRuzivodi::PathStore().value(QStringLiteral("LastFilePath")).toString(), folder.path() + "/");
    EXPECT_FALSE(window->OpenFileByPath(folder.filePath(QStringLiteral("missing.zprj"))));
    editor->patterns.pop_back();
}

// File, Load Background Texture: the open dialog starts in the folder of the last image with the
// image filter; the image typed in becomes the 3D window's background and its folder is remembered.
TEST_F(MainWindowCommands, TheOpenDialogStartsInTheRememberedFolderAndTheChosenFileLoads)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    QTemporaryDir folder;
    const QString image = folder.filePath(QStringLiteral("sky.png"));
    QImage sky(64, 32, QImage::Format_RGB32);
    sky.fill(QColor(40, 90, 200));
    ASSERT_TRUE(sky.save(image));
    VeliraRuzivodi::PathStore().setValue(QStringLiteral("LastImageFilePath"), folder.path());
    VeliraRuzivodi::PathStore().remove(QStringLiteral("LastFilePath"));

    QString startFolder;
    QStringList filters;
    QImage shot;
    MainWindowScreen::AnswerFileDialog(QStringLiteral("sky.png"), QStringLiteral("open_background_image_dialog"), shot,
                                       [&](QFileDialog* dialog) {
                                           startFolder = dialog->directory().absolutePath();
                                           filters = dialog->nameFilters();
                                       });
    window->OnLoadBackgroundTexture();

    EXPECT_EQ(startFolder, QDir(folder.path()).absolutePath());
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters[0].startsWith(QLatin1String("Image File (*.jpg *.jpeg *.png"))) << filters[0].toStdString();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(DistinctColours(shot, shot.rect()), 3);
    const QString remembered = QDir(folder.path()).absolutePath() + QLatin1Char('/');
    EXPECT_EQ(VeliraRuzivodi::PathStore().value(QStringLiteral("LastImageFilePath")).toString(), remembered);
    EXPECT_EQ(VeliraRuzivodi::PathStore().value(QStringLiteral("LastFilePath")).toString(), remembered);
    EXPECT_NE(window->GetView3D()->backgroundTexture, nullptr) << "the image is the 3D window's background";
    VeliraRuzivodi::PathStore().remove(QStringLiteral("LastImageFilePath"));
    window->GetView3D()->SetBackgroundImage(QString());
}

// ---- Mesh imports ----------------------------------------------------------------------------------

std::vector<AvatarRoot*> AvatarRoots()
{
    std::vector<AvatarRoot*> roots;
    Avatar::Instance().GetAvatarRoots(roots);
    return roots;
}

// A flat body of 100 by 200 units.
const char* const kSquareBody =
    "v 0 0 0\nv 100 0 0\nv 100 200 0\nv 0 200 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nf 1/1 2/2 3/3 4/4\n";

void RemoveAvatars(View3DBase* scene)
{
    for (AvatarRoot* root : AvatarRoots())
        scene->DeleteAvatar(root);
}

using MainWindowScreen::AnswerImportOptions;

// The engine's FBX import asks the options too: cancelled it imports nothing and says so, and the
// file's folder is remembered all the same.
TEST_F(MainWindowCommands, TheEnginesFbxImportRemembersTheFolderEvenWhenCancelled)
{
    const QString fbx = QFileInfo(QStringLiteral("tests/fixtures/blender/tube-three-bones.fbx")).absoluteFilePath();
    ASSERT_TRUE(QFile::exists(fbx));
    VeliraRuzivodi::PathStore().remove(QStringLiteral("CurrentFbxFilePath"));
    QImage shot;
    double scale = 0.0;
    AnswerImportOptions(false, shot, scale, QStringLiteral("import_fbx_cancelled"));
    EXPECT_FALSE(window->ImportFbxFile(fbx));
    EXPECT_FALSE(shot.isNull()) << "the options dialog showed";
    EXPECT_EQ(VeliraRuzivodi::PathStore().value(QStringLiteral("CurrentFbxFilePath")).toString(),
              QFileInfo(fbx).absolutePath() + QLatin1Char('/'));
    VeliraRuzivodi::PathStore().remove(QStringLiteral("CurrentFbxFilePath"));
}

// An OBJ or FBX body opened by its path asks its import options first; OK makes it the avatar with
// the scale the dialog showed and names the 3D window after it, CANCEL loads nothing and leaves the
// folder unremembered.
TEST_F(MainWindowCommands, AMeshOpenedByPathAsksItsImportOptionsAndBecomesTheAvatar)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    View3DBase* scene = window->GetView3D();
    RemoveAvatars(scene);
    QTemporaryDir folder;
    const QString obj = WriteFile(folder, QStringLiteral("Body_01.obj"), kSquareBody);
    const QString fbx = QFileInfo(QStringLiteral("tests/fixtures/blender/tube-three-bones.fbx")).absoluteFilePath();
    ASSERT_TRUE(QFile::exists(fbx));
    struct Case
    {
        QString path;
        bool accept;
        const char* key;
        const char* shot;
    };
    const Case cases[] = {
        {obj, false, "CurrentOBJFilePath", "import_obj_cancelled"},
        {obj, true, "CurrentOBJFilePath", "import_obj_options"},
        {fbx, true, "CurrentFbxFilePath", "import_fbx_options"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        RemoveAvatars(scene);
        VeliraRuzivodi::PathStore().remove(QLatin1String(c.key));
        window->dockWidget_Avatar->setWindowTitle(QStringLiteral("Avatar"));
        QImage shot;
        double scale = 0.0;
        AnswerImportOptions(c.accept, shot, scale, QLatin1String(c.shot));
        EXPECT_EQ(window->OpenFileByPath(c.path), c.accept) << "cancelled options import nothing";
        ASSERT_FALSE(shot.isNull()) << "the options dialog showed";
        EXPECT_GE(shot.width(), 200);
        EXPECT_GT(DistinctColours(shot, shot.rect()), 3);
        for (const auto& shown : boxes.shown)
            ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
        boxes.shown.clear();
        const std::vector<AvatarRoot*> roots = AvatarRoots();
        if (!c.accept) {
            EXPECT_TRUE(roots.empty());
            EXPECT_FALSE(VeliraRuzivodi::PathStore().contains(QLatin1String(c.key)));
            continue;
        }
        ASSERT_EQ(roots.size(), 1u);
        EXPECT_EQ(roots[0]->modelPath, c.path);
        EXPECT_FLOAT_EQ(roots[0]->GetScale(), float(scale * 0.01));
        EXPECT_EQ(VeliraRuzivodi::PathStore().value(QLatin1String(c.key)).toString(),
                  QFileInfo(c.path).absolutePath() + "/")
            << "folder of the last file of the type";
        if (c.path == obj) {
            EXPECT_EQ(window->dockWidget_Avatar->windowTitle(), QStringLiteral("Body_01.obj"));
        }
    }
    // The whole window after the FBX body came in.
    QRect area;
    const QImage after = Screen(QStringLiteral("import_fbx_window"), area);
    EXPECT_GT(DistinctColours(after, after.rect()), 3);
    RemoveAvatars(scene);
}

// The recent-file list keeps the last eight files that opened, once each, newest last, in the File
// menu's Recent entry; choosing an entry there opens the file again without touching the remembered
// folders. A pose needs an avatar: without one it is refused before anything is recorded.
TEST_F(MainWindowCommands, TheRecentFilesReopenFromTheFileMenuAndAPoseNeedsAnAvatar)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    View3DBase* scene = window->GetView3D();
    RemoveAvatars(scene);
    VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
    QTemporaryDir folder;
    const auto write = [&folder](const QString& name, const QByteArray& bytes) {
        return WriteFile(folder, name, bytes);
    };
    // Eight camera places the window can open.
    QStringList notes;
    for (int i = 1; i <= 8; ++i) {
        notes.push_back(folder.filePath(QStringLiteral("view%1.cmt").arg(i)));
        scene->GetCurrentCamera()->SaveTransformation(notes.back());
    }
    const QString body = write(QStringLiteral("Body_02.obj"), kSquareBody);

    // A pose without an avatar: told, and neither recorded nor remembered.
    const QString pose = write(QStringLiteral("stand.pos"), "a pose");
    VeliraRuzivodi::PathStore().remove(QStringLiteral("LastFilePath"));
    EXPECT_FALSE(window->OpenFileByPath(pose));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("No Avatars found."));
    EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::Information) << "told in words, not as a fault to report";
    boxes.shown.clear();
    EXPECT_TRUE(VeliraRuzivodi::RecentFiles().isEmpty());
    EXPECT_FALSE(VeliraRuzivodi::PathStore().contains(QStringLiteral("LastFilePath")));

    for (const QString& note : notes)
        EXPECT_TRUE(window->OpenFileByPath(note));
    // Files that do not open are not recorded: one the reader refuses, and a motion capture while
    // there is no avatar to move; each is told.
    EXPECT_FALSE(window->OpenFileByPath(write(QStringLiteral("broken.cmt"), "not a camera")));
    EXPECT_FALSE(window->OpenFileByPath(write(QStringLiteral("take.bvh"), "a motion with no avatar to move")));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Failed to read the Camera Transformation file.\nFailed to load. Corrupted file."));
    EXPECT_EQ(boxes.shown[1].request.text, QStringLiteral("No Avatars found."));
    boxes.shown.clear();
    EXPECT_EQ(VeliraRuzivodi::RecentFiles(), notes);
    QImage shot;
    double scale = 0.0;
    AnswerImportOptions(true, shot, scale, QStringLiteral("import_obj_by_path_for_recent"));
    EXPECT_TRUE(window->OpenFileByPath(body));
    ASSERT_EQ(AvatarRoots().size(), 1u);
    RemoveAvatars(scene);
    EXPECT_TRUE(window->OpenFileByPath(notes[2]));
    const QStringList expected{notes[1], notes[3], notes[4], notes[5], notes[6], notes[7], body, notes[2]};
    EXPECT_EQ(VeliraRuzivodi::RecentFiles(), expected) << "full list: the oldest dropped, a reopened file last";

    // File, Recent, Body_02.obj with the mouse: the options dialog again, then the avatar; the
    // remembered folders stay where they were.
    VeliraRuzivodi::PathStore().setValue(QStringLiteral("CurrentOBJFilePath"), QStringLiteral("/elsewhere/"));
    VeliraRuzivodi::PathStore().setValue(QStringLiteral("LastFilePath"), QStringLiteral("/elsewhere/"));
    ClickTitle(ui().menu_File);
    QMenu* recent = ui().menuRecent;
    const QPoint recentEntry = ui().menu_File->actionGeometry(recent->menuAction()).center();
    QTest::mouseMove(ui().menu_File, recentEntry);
    QTest::mouseClick(ui().menu_File, Qt::LeftButton, Qt::NoModifier, recentEntry);
    ASSERT_TRUE(QTest::qWaitFor([recent] { return recent->isVisible(); }));
    const QList<QAction*> entries = recent->actions();
    ASSERT_EQ(entries.size(), expected.size());
    for (int i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i]->text(), QDir::toNativeSeparators(expected[i]));
    QRect area;
    const QImage menuShot = Screen(QStringLiteral("main_window_recent_files"), area);
    EXPECT_GT(DistinctColours(menuShot, OnScreen(recent, area)), 3);
    shot = QImage();
    AnswerImportOptions(true, shot, scale, QStringLiteral("import_obj_from_recent"));
    QTest::mouseClick(recent, Qt::LeftButton, Qt::NoModifier, recent->actionGeometry(entries[6]).center());
    ASSERT_TRUE(QTest::qWaitFor([&shot] { return !shot.isNull(); })) << "the options dialog showed";
    ASSERT_TRUE(QTest::qWaitFor([] { return AvatarRoots().size() == 1u; }));
    EXPECT_EQ(AvatarRoots()[0]->modelPath, body);
    EXPECT_EQ(VeliraRuzivodi::PathStore().value(QStringLiteral("CurrentOBJFilePath")).toString(),
              QStringLiteral("/elsewhere/"));
    EXPECT_EQ(VeliraRuzivodi::PathStore().value(QStringLiteral("LastFilePath")).toString(),
              QStringLiteral("/elsewhere/"));
    EXPECT_EQ(VeliraRuzivodi::RecentFiles().back(), body);
    for (const auto& shown : boxes.shown)
        ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
    RemoveAvatars(scene);
    VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
    VeliraRuzivodi::PathStore().remove(QStringLiteral("CurrentOBJFilePath"));
}

// File, Recent shows each remembered file by its whole path, an ampersand in a file's name included
// (a menu takes a single "&" for the mark of an underlined key and drops it from the caption).
TEST_F(MainWindowCommands, TheRecentMenuShowsEachPathWhole)
{
    const QStringList paths{QStringLiteral("/work/Tops & Skirts/Coat.zprj"), QStringLiteral("/work/A&&B.zpac")};
    VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
    for (const QString& path : paths)
        window->AddRecentFile(path);
    ClickTitle(ui().menu_File);
    QMenu* recent = ui().menuRecent;
    const QPoint recentEntry = ui().menu_File->actionGeometry(recent->menuAction()).center();
    QTest::mouseMove(ui().menu_File, recentEntry);
    QTest::mouseClick(ui().menu_File, Qt::LeftButton, Qt::NoModifier, recentEntry);
    ASSERT_TRUE(QTest::qWaitFor([recent] { return recent->isVisible(); }));
    const QList<QAction*> entries = recent->actions();
    ASSERT_EQ(entries.size(), paths.size());
    for (int i = 0; i < entries.size(); ++i) {
        // What the menu draws: "&&" as one ampersand, a single "&" not at all.
        QString shown = entries[i]->text();
        shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        EXPECT_EQ(shown.toStdString(), QDir::toNativeSeparators(paths[i]).toStdString());
        EXPECT_EQ(entries[i]->data().toString(), paths[i]) << "the entry opens the file itself";
    }
    VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
    window->FillRecentMenu();
}

// The remembered files end at the first missing number: with "0", "1" and "3" stored, File, Recent
// shows the first two only.
TEST_F(MainWindowCommands, TheRecentMenuEndsAtAGapInTheRememberedFiles)
{
    QSettings store = VeliraRuzivodi::PathStore();
    store.remove(QStringLiteral("Recent"));
    store.beginGroup(QStringLiteral("Recent"));
    store.setValue(QStringLiteral("0"), QStringLiteral("/work/first.zpac"));
    store.setValue(QStringLiteral("1"), QStringLiteral("/work/second.zpac"));
    store.setValue(QStringLiteral("3"), QStringLiteral("/work/fourth.zpac"));
    store.endGroup();
    store.sync();
    window->FillRecentMenu();
    ClickTitle(ui().menu_File);
    QMenu* recent = ui().menuRecent;
    const QPoint recentEntry = ui().menu_File->actionGeometry(recent->menuAction()).center();
    QTest::mouseMove(ui().menu_File, recentEntry);
    QTest::mouseClick(ui().menu_File, Qt::LeftButton, Qt::NoModifier, recentEntry);
    ASSERT_TRUE(QTest::qWaitFor([recent] { return recent->isVisible(); }));
    QStringList shown;
    for (const QAction* entry : recent->actions())
        shown << entry->data().toString();
    EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), "/work/first.zpac|/work/second.zpac");
    VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
    window->FillRecentMenu();
}

// File, Open, Camera Transformation: the file chosen in the open dialog puts the 3D window's camera
// back where it was saved, and its folder is remembered under its own key.
TEST_F(MainWindowCommands, ACameraTransformationFileMovesTheCameraBack)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    Camera* camera = window->GetView3D()->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    QTemporaryDir folder;
    camera->SetPosition(vec3(300.f, 1200.f, 2500.f));
    const Matrix4 saved = camera->GetPlacement();
    camera->SaveTransformation(folder.filePath(QStringLiteral("front.cmt")));
    camera->SetPosition(vec3(-900.f, 100.f, 400.f));
    ASSERT_GT(std::abs(camera->GetPlacement().m[12] - saved.m[12]), 100.f) << "the camera moved away";
    VeliraRuzivodi::PathStore().setValue(QStringLiteral("CurrentCameraTransformationFilePath"), folder.path());

    QImage shot;
    MainWindowScreen::AnswerFileDialog(QStringLiteral("front.cmt"), QStringLiteral("open_camera_transformation_dialog"),
                                       shot);
    ui().actionOpen_Camera_Transformation->trigger();

    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(DistinctColours(shot, shot.rect()), 3);
    const Matrix4 placement = camera->GetPlacement();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(placement.m[i], saved.m[i], 1e-3f) << i;
    const QString remembered = QDir(folder.path()).absolutePath() + QLatin1Char('/');
    EXPECT_EQ(VeliraRuzivodi::PathStore().value(QStringLiteral("CurrentCameraTransformationFilePath")).toString(),
              remembered);
    EXPECT_EQ(VeliraRuzivodi::PathStore().value(QStringLiteral("LastFilePath")).toString(), remembered);
    for (const auto& shown : boxes.shown)
        ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
    VeliraRuzivodi::PathStore().remove(QStringLiteral("CurrentCameraTransformationFilePath"));
}

// ---- Avatar files, garment pieces and the kinds without a reader --------------------------------

// Types the file name into the open dialog when it shows, after keeping a picture of it.
void AnswerOpenDialog(const QString& name, QImage& shot, const QString& shotName)
{
    QTimer::singleShot(20, [name, &shot, shotName] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            AnswerOpenDialog(name, shot, shotName);
            return;
        }
        shot = Grab(dialog, shotName);
        QTest::keyClicks(QApplication::focusWidget(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
}

// A two-joint strip avatar imported into the window's scene, with its tip joint.
struct StripAvatar
{
    explicit StripAvatar(View3DBase* scene) : scene(scene)
    {
        RemoveAvatars(scene);
        const QString path = WriteFile(folder, QStringLiteral("strip.dae"), VeliraTest::ColladaStrip());
        EXPECT_TRUE(scene->ImportAvatar(path, 1.f, false, 0, 1, 2, false, false, false, 3.f, 0.8f, 0.05f, false,
                                        QString(), false, true));
        root = Avatar::Instance().GetCurrentAvatarRoot();
        if (root == nullptr)
            return;
        std::map<QString, Transformer3D*> nodes;
        root->CollectByName(nodes);
        tip = nodes[QStringLiteral("Tip")];
        if (tip != nullptr)
            rest = tip->local;
    }
    ~StripAvatar()
    {
        Library::GetMainTimeLine().ClearAnimations();
        RemoveAvatars(scene);
    }
    // The tip turned a quarter about Z where it stands.
    void Bend()
    {
        Matrix4 bent = rest;
        bent.m[0] = 0.f;
        bent.m[1] = 1.f;
        bent.m[4] = -1.f;
        bent.m[5] = 0.f;
        tip->SetLocalTransform(bent);
        root->UpdateWorldRecursive(root->GetParentWorldMatrix());
    }
    bool AtRest() const
    {
        for (int i = 0; i < 16; ++i)
            if (std::abs(tip->local.m[i] - rest.m[i]) > 1e-4f)
                return false;
        return true;
    }
    QString SavePose(const QString& name)
    {
        const QString path = folder.filePath(name);
        Avatar::Instance().SavePose(path, root);
        EXPECT_TRUE(QFile::exists(path));
        return path;
    }
    // A joint motion under the name: the transition from the bent tip into the saved rest pose,
    // written as the motion file; the time line is left empty.
    QString SaveMotion(const QString& name)
    {
        const QString pose = SavePose(QStringLiteral("rest.pos"));
        Bend();
        scene->ApplyPoseFile(pose, 1, false, true, false);
        AnimationController& timeLine = Library::GetMainTimeLine();
        EXPECT_EQ(timeLine.instances.size(), 1u);
        const QString path = folder.filePath(name);
        Avatar::Instance().SaveMotion(path, root, true);
        EXPECT_TRUE(QFile::exists(path));
        timeLine.ClearAnimations();
        return path;
    }

    View3DBase* scene;
    QTemporaryDir folder;
    AvatarRoot* root = nullptr;
    Transformer3D* tip = nullptr;
    Matrix4 rest;
};

// File, Open, Pose: the pose chosen in the open dialog puts the avatar back in it, and its folder is
// remembered; without a garment on the avatar the pose applies at once.
TEST_F(MainWindowCommands, APoseFromTheFileMenuPutsTheAvatarBackInIt)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    StripAvatar strip(window->GetView3D());
    ASSERT_NE(strip.tip, nullptr);
    ASSERT_EQ(Library::GetClothController(), nullptr);
    strip.SavePose(QStringLiteral("standing.pos"));
    strip.Bend();
    ASSERT_FALSE(strip.AtRest());
    VeliraRuzivodi::PathStore().remove(QStringLiteral("CurrentPoseFilePath"));
    // The pose dialog starts in the pose folder; the path typed in leads to the file.
    QImage shot;
    AnswerOpenDialog(strip.folder.filePath(QStringLiteral("standing.pos")), shot, QStringLiteral("open_pose_dialog"));
    ui().action_LoadPose->trigger();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(DistinctColours(shot, shot.rect()), 3);
    EXPECT_TRUE(strip.AtRest());
    EXPECT_EQ(VeliraRuzivodi::PathStore().value(QStringLiteral("CurrentPoseFilePath")).toString(),
              strip.folder.path() + "/");
    for (const auto& shown : boxes.shown)
        ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
    VeliraRuzivodi::PathStore().remove(QStringLiteral("CurrentPoseFilePath"));
}

// A pose saved from the avatar itself fits its skeleton: the load type is joint rotation and no
// question comes up.
TEST_F(MainWindowCommands, APoseOfTheAvatarsOwnSkeletonGoesOnWithoutAQuestion)
{
    StripAvatar strip(window->GetView3D());
    ASSERT_NE(strip.root, nullptr);
    const QString path = strip.SavePose(QStringLiteral("own.pos"));
    ASSERT_TRUE(Avatar::Instance().IsPoseCompatible(path, strip.root));
    bool asked = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* question = qobject_cast<DialogPosFileLoad2*>(QApplication::activeModalWidget())) {
            asked = true;
            question->reject();
        }
    });
    watch.start(20);
    EXPECT_EQ(window->AskPoseType(path, strip.root, false), 1);
    watch.stop();
    EXPECT_FALSE(asked);
}

// Waits for the pose-and-size question, keeps a picture of it and clicks YES or NO with the mouse.
void AnswerPoseQuestion(bool yes, QImage& shot, QString& text)
{
    QTimer::singleShot(20, [yes, &shot, &text] {
        auto* question = qobject_cast<DialogPosFileLoad*>(QApplication::activeModalWidget());
        if (question == nullptr || !question->isVisible()) {
            AnswerPoseQuestion(yes, shot, text);
            return;
        }
        text = question->windowTitle() + QLatin1Char('|') + question->label->text();
        shot = Grab(question, QStringLiteral("pose_and_size_question"));
        QTest::mouseClick(yes ? question->okButton : question->cancelButton, Qt::LeftButton);
    });
}

// An old .pac garment with a pose file beside it, and a .zpac garment with the pose inside, ask,
// while an avatar is loaded, whether the pose and size come too: NO leaves the avatar as it stands,
// YES puts it in the garment's pose, and an
// automated test run takes YES without asking; a garment that does not open brings no pose. Without
// an avatar, or when merging, nothing is asked.
TEST_F(MainWindowCommands, AGarmentWithAPoseBesideItAsksWhetherThePoseComesToo)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    StripAvatar strip(window->GetView3D());
    ASSERT_NE(strip.tip, nullptr);
    // The work as the garment writer saves it: its stream alone is the older .pac form.
    const QString garment = strip.folder.filePath(QStringLiteral("coat.pac"));
    std::set<QString> written;
    ASSERT_TRUE(window->GetView3D()->WriteGarmentStream(garment, written));
    strip.SavePose(QStringLiteral("coat.pos"));
    // A .zpac garment carries its own pose (the avatar's, as it stands now): the question comes
    // without a file beside it, and YES puts the avatar back in that pose.
    const QString packed = strip.folder.filePath(QStringLiteral("skirt.zpac"));
    ASSERT_TRUE(window->GetView3D()->SaveGarmentContainer(packed, QString()));
    // A garment that does not open is refused before the question and brings no pose.
    const QString damaged = WriteFile(strip.folder, QStringLiteral("torn.pac"), "not a garment the reader takes");
    strip.SavePose(QStringLiteral("torn.pos"));
    struct Case
    {
        const char* name;
        QString path;
        bool automated;
        bool answer;
        bool asked;
        bool posed;
    };
    const Case cases[] = {
        // clang-format off
        {"no", garment, false, false, true, false},
        {"yes", garment, false, true, true, true},
        {"automated", garment, true, false, false, true},
        {"zpac no", packed, false, false, true, false},
        {"zpac", packed, false, true, true, true},
        {"damaged", damaged, false, true, false, false},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        strip.Bend();
        window->garmentModified = false;
        window->automatedTestMode = c.automated;
        QImage shot;
        QString text;
        if (c.asked)
            AnswerPoseQuestion(c.answer, shot, text);
        EXPECT_EQ(window->OpenFileByPath(c.path), c.path != damaged);
        window->automatedTestMode = false;
        EXPECT_EQ(!shot.isNull(), c.asked);
        EXPECT_EQ(strip.AtRest(), c.posed);
        if (c.asked) {
            EXPECT_EQ(text, QStringLiteral("Load Pose & Size|Do you want to load Pose and Size file too?"));
            EXPECT_GE(shot.width(), 200);
            EXPECT_GT(DistinctColours(shot, shot.rect()), 3);
        }
    }
    // The library browser's add merges: the garment stays and nothing is asked; without an avatar
    // there is nothing to pose: no question either (one that showed would be answered NO, counted).
    bool asked = false;
    bool done = false;
    // The watch's timers go with this object at the end of the test.
    QObject watcher;
    std::function<void()> watch = [&] {
        if (done)
            return;
        if (auto* question = qobject_cast<DialogPosFileLoad*>(QApplication::activeModalWidget())) {
            asked = true;
            question->reject();
        }
        QTimer::singleShot(20, &watcher, watch);
    };
    QTimer::singleShot(20, &watcher, watch);
    strip.Bend();
    window->garmentModified = false;
    window->dockWidget_Pattern->setWindowTitle(QStringLiteral("dress.zpac"));
    static_cast<VeliraRuzivodiInterface&>(*window).AddFileToWorkspace(VeliraRuzivodiInterface::KindGarment, garment,
                                                                      false);
    EXPECT_FALSE(strip.AtRest());
    EXPECT_FALSE(window->garmentModified) << "no new garment was started";
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("dress.zpac"));
    RemoveAvatars(window->GetView3D());
    window->garmentModified = false;
    EXPECT_TRUE(window->OpenFileByPath(garment));
    done = true;
    EXPECT_FALSE(asked);
    // Nothing was said of the avatar.
    for (const auto& shown : boxes.shown)
        EXPECT_FALSE(shown.request.text.contains(QLatin1String("Avatar"))) << shown.request.text.toStdString();
    window->garmentModified = false;
}

// Import, Add, OBJ To Garment: after the options dialog the mesh becomes a pattern piece with a
// fabric of its own, one undo step; a file without a mesh adds nothing, and says so.
TEST_F(MainWindowCommands, AnObjMeshBecomesAGarmentPieceWithItsOwnFabric)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    QTemporaryDir folder;
    WriteFile(folder, QStringLiteral("panel.obj"), kSquareBody);
    WriteFile(folder, QStringLiteral("empty.obj"), "# nothing but a comment\n");
    // Faces of two corners each: the reader takes them, but they make no triangle to lay flat.
    WriteFile(folder, QStringLiteral("edges.obj"), "v 0 0 0\nv 10 0 0\nv 0 10 0\nf 1 2\nf 2 3\n");
    const QString notes = WriteFile(folder, QStringLiteral("notes.txt"), "no model in here\n");
    ASSERT_TRUE(ZipFiles(folder.filePath(QStringLiteral("notes.zip")), std::set<QString>{notes}));
    VeliraRuzivodi::PathStore().setValue(QStringLiteral("CurrentOBJFilePath"), folder.path());
    const std::size_t before = editor->patterns.size();
    const int undoBefore = editor->curStackPos;

    QImage dialogShot;
    QImage optionsShot;
    double scale = 0.0;
    AnswerOpenDialog(QStringLiteral("panel.obj"), dialogShot, QStringLiteral("open_obj_to_garment_dialog"));
    AnswerImportOptions(true, optionsShot, scale, QStringLiteral("obj_to_garment_options"));
    ui().actionOBJ_to_Garment->trigger();
    ASSERT_FALSE(optionsShot.isNull()) << "the options dialog showed";
    EXPECT_GT(DistinctColours(optionsShot, optionsShot.rect()), 3);
    ASSERT_EQ(editor->patterns.size(), before + 1);
    auto* piece = dynamic_cast<CurvedPattern*>(editor->patterns.back());
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(piece->fabric, nullptr);
    EXPECT_EQ(piece->fabric->GetName(), QStringLiteral("panel"));
    EXPECT_EQ(editor->curStackPos, undoBefore + 1) << "one undo step";
    EXPECT_TRUE(piece->IsSelected());
    const QString remembered = QDir(folder.path()).absolutePath() + QLatin1Char('/');
    EXPECT_EQ(VeliraRuzivodi::PathStore().value(QStringLiteral("CurrentOBJFilePath")).toString(), remembered);
    window->OnEditUndo();
    EXPECT_EQ(editor->patterns.size(), before) << "the undo takes the piece out again";

    const QString noObject = QStringLiteral("No Object data found. Please check the OBJ file.");
    const struct
    {
        const char* file;
        QString told;
    } refused[] = {
        // The reader's own word on the file is all the user is told.
        {"empty.obj", noObject},
        {"edges.obj", noObject},
        {"notes.zip",
         QStringLiteral("Failed to load the OBJ file. It cannot be opened, or the archive holds no OBJ file.")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.file);
        boxes.shown.clear();
        VeliraRuzivodi::PathStore().setValue(QStringLiteral("CurrentOBJFilePath"), folder.path());
        dialogShot = QImage();
        optionsShot = QImage();
        AnswerOpenDialog(QLatin1String(c.file), dialogShot, QStringLiteral("open_obj_to_garment_refused"));
        AnswerImportOptions(true, optionsShot, scale, QStringLiteral("obj_to_garment_options_refused"));
        ui().actionOBJ_to_Garment->trigger();
        ASSERT_FALSE(optionsShot.isNull());
        EXPECT_EQ(editor->patterns.size(), before);
        EXPECT_EQ(VeliraRuzivodi::PathStore().value(QStringLiteral("CurrentOBJFilePath")).toString(), folder.path())
            << "nothing came in: the folder is not remembered";
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, c.told);
    }
    VeliraRuzivodi::PathStore().remove(QStringLiteral("CurrentOBJFilePath"));
}

// Waits for the import options dialog, clicks the import-as choice of the id and then OK.
void ChooseImportAs(int id)
{
    QTimer::singleShot(20, [id] {
        auto* dialog = qobject_cast<DialogImportOBJ*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            ChooseImportAs(id);
            return;
        }
        auto* choice = qobject_cast<QRadioButton*>(dialog->m_LoadObjectTypeButtonGroup->button(id));
        ASSERT_NE(choice, nullptr);
        QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(6, choice->height() / 2));
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    });
}

// Waits for the import options dialog and clicks OK, keeping a picture of it.
void AcceptImportOptions(QImage& shot, const QString& shotName)
{
    QTimer::singleShot(20, [&shot, shotName] {
        auto* dialog = qobject_cast<DialogImportOBJ*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            AcceptImportOptions(shot, shotName);
            return;
        }
        shot = Grab(dialog, shotName);
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    });
}

// An OBJ file with count vertices, every one of them in a triangle of a strip.
QByteArray StripOfVertices(std::uint32_t count)
{
    QByteArray text;
    for (std::uint32_t v = 0; v < count; ++v)
        text += QByteArray("v ") + QByteArray::number(v) + " " + QByteArray::number(v % 2) + " 5\n";
    for (std::uint32_t v = 1; v + 2 <= count; ++v)
        text += QByteArray("f ") + QByteArray::number(v) + " " + QByteArray::number(v + 1) + " " +
                QByteArray::number(v + 2) + "\n";
    return text;
}

// The vertex caches come in through File > Import and by path, after the options dialog, as
// animations of the avatar mesh ticked there; a mesh taken as a scene prop or a morph target reaches
// the scene the same way.
TEST_F(MainWindowCommands, CachePropAndMorphImportsReachTheScene)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    StripAvatar strip(window->GetView3D());
    ASSERT_NE(strip.root, nullptr);
    SkinController* skin = strip.root->GetMainSkinController();
    ASSERT_NE(skin, nullptr);
    const std::uint32_t n = skin->GetVertexCount();
    std::vector<float> times = {0.f, 1.f / 30.f, 2.f / 30.f};
    VertexCacheExport::CacheFrames frames;
    frames.times = &times;
    frames.last = 2;
    frames.pointCount = n;
    frames.points = [n](int i, std::vector<float>& points) {
        for (std::uint32_t k = 0; k < n; ++k)
            points.insert(points.end(), {float(k), float(i), 0.f});
    };
    VertexCacheExport::WritePointCache2File(strip.folder.filePath(QStringLiteral("walk.pc2")), frames);
    VertexCacheExport::WriteMddFile(strip.folder.filePath(QStringLiteral("walk.mdd")), frames, false);
    ASSERT_TRUE(VeliraTest::AddMddRestFrame(strip.folder.filePath(QStringLiteral("walk.mdd"))));
    frames.pointCount = n + 1;
    VertexCacheExport::WriteMayaCacheFiles(strip.folder.filePath(QStringLiteral("other.mc")),
                                           strip.folder.filePath(QStringLiteral("other.xml")), QStringLiteral("s"),
                                           frames);
    const auto animationNames = [] {
        QStringList names;
        for (const AnimationInstance& instance : Library::GetMainTimeLine().instances)
            names.append(instance.animation->name);
        return names;
    };

    // File > Import > Point Cache 2: the open dialog, then the options with the avatar mesh ticked.
    Library::GetMainTimeLine().ClearAnimations();
    VeliraRuzivodi::PathStore().setValue(QStringLiteral("CurrentPointCacheFilePath"), strip.folder.path() + "/");
    QImage openShot;
    QImage optionsShot;
    AnswerOpenDialog(QStringLiteral("walk.pc2"), openShot, QStringLiteral("open_point_cache_dialog"));
    AcceptImportOptions(optionsShot, QStringLiteral("point_cache_import_options"));
    ui().actionPoint_Cache_2->trigger();
    EXPECT_FALSE(openShot.isNull());
    ASSERT_FALSE(optionsShot.isNull());
    EXPECT_GT(optionsShot.width(), 200);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(animationNames(), QStringList{QStringLiteral("walk.pc2")});
    auto* played = dynamic_cast<DeformableBodyAnimation*>(Library::GetMainTimeLine().instances.at(0).animation);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->target, skin);

    // By path: an MDD file joins it; a Maya cache of another point count is refused with the reason.
    AcceptImportOptions(optionsShot, QStringLiteral("mdd_import_options"));
    EXPECT_TRUE(window->OpenFileByPath(strip.folder.filePath(QStringLiteral("walk.mdd"))));
    EXPECT_EQ(animationNames(), (QStringList{QStringLiteral("walk.pc2"), QStringLiteral("walk.mdd")}));
    AcceptImportOptions(optionsShot, QStringLiteral("maya_cache_import_options"));
    EXPECT_FALSE(window->OpenFileByPath(strip.folder.filePath(QStringLiteral("other.mc"))));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].request.text.startsWith(QStringLiteral("Failed to load file. Difference in vertex")));
    EXPECT_EQ(animationNames().size(), 2);

    // An OBJ taken as a scene prop: the avatar stays the only one, the prop hangs in the scene.
    boxes.shown.clear();
    const QString mesh = WriteFile(strip.folder, QStringLiteral("chair.obj"), kSquareBody);
    ChooseImportAs(1);
    EXPECT_TRUE(window->OpenFileByPath(mesh));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(AvatarRoots().size(), 1u);
    EXPECT_EQ(Library::GetScenePropCount(), 1u);

    // A morph target of the avatar mesh's vertex count replaces the time line with the morph. It
    // gives its positions only: the material its MTL file names is not made.
    const QString morph =
        WriteFile(strip.folder, QStringLiteral("bent.obj"), "mtllib bent.mtl\nusemtl tone\n" + StripOfVertices(n));
    WriteFile(strip.folder, QStringLiteral("bent.mtl"), "newmtl tone\nKd 1 0 0\n");
    AcceptImportOptions(optionsShot, QStringLiteral("morph_target_import_options"));
    window->OpenFileOfType(6, morph, false);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(animationNames(), QStringList{QStringLiteral("Morph")});
    for (const Material* material : Library::Materials())
        EXPECT_NE(material != nullptr ? material->name : QString(), QStringLiteral("tone"));

    Library::RemoveAllSceneProps();
    for (const char* key : {"Recent", "CurrentOBJFilePath", "CurrentPointCacheFilePath", "CurrentMddCacheFilePath",
                            "CurrentMayaCacheFilePath", "CurrentMorphTargetFilePath"})
        VeliraRuzivodi::PathStore().remove(QLatin1String(key));
}

// In an automated test run nobody answers: the import options dialog accepts itself a second after
// it shows, on the program's clock, and the body becomes the avatar.
TEST_F(MainWindowCommands, AnAutomatedTestRunAcceptsTheImportOptionsItself)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    View3DBase* scene = window->GetView3D();
    RemoveAvatars(scene);
    QTemporaryDir folder;
    const QString obj = WriteFile(folder, QStringLiteral("Body_03.obj"), kSquareBody);
    window->automatedTestMode = true;
    bool shown = false;
    // The watch's timers go with this object at the end of the test.
    QObject watcher;
    std::function<void()> watch = [&] {
        if (qobject_cast<DialogImportOBJ*>(QApplication::activeModalWidget()) != nullptr)
            shown = true;
        else
            QTimer::singleShot(20, &watcher, watch);
    };
    QTimer::singleShot(20, &watcher, watch);
    // A safety net: a dialog that never accepts itself is cancelled after five seconds.
    QTimer::singleShot(5000, &watcher, [] {
        if (auto* dialog = qobject_cast<DialogImportOBJ*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(window->OpenFileByPath(obj));
    window->automatedTestMode = false;
    EXPECT_TRUE(shown);
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_LT(clock.elapsed(), 4000);
    ASSERT_EQ(AvatarRoots().size(), 1u);
    EXPECT_EQ(AvatarRoots()[0]->modelPath, obj);
    for (const auto& entry : boxes.shown)
        ADD_FAILURE() << "unexpected box: " << entry.request.text.toStdString();
    RemoveAvatars(scene);
    VeliraRuzivodi::PathStore().remove(QStringLiteral("CurrentOBJFilePath"));
}

// ---- Pattern files ------------------------------------------------------------------------------------

// Pattern files opened by path, from File, Recent or through File, Open go through the pattern
// import: their pieces make a new garment named after the file, which is recorded and counts as
// unchanged work; added to the work they join it. A file the import cannot read is told and not
// recorded; a kind without a reader here is told and leaves the garment as it was.
TEST_F(MainWindowCommands, PatternFilesOpenedByPathGoThroughThePatternImport)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
    VeliraRuzivodi::PathStore().remove(QStringLiteral("CurrentDxfFilePath"));
    QTemporaryDir folder;
    const QString dxf = folder.filePath(QStringLiteral("dart.dxf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/dxf/valentina_dart_aama.dxf"), dxf));
    const QString amx = WriteFile(folder, QStringLiteral("front.amx"), kAmxFront);
    const QString pacx = WriteFile(folder, QStringLiteral("front.pacx"), kPacxFront);
    const QString folderPath = QDir(folder.path()).absolutePath() + QLatin1Char('/');

    // The work to be replaced, saved as it is.
    Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(QStringLiteral("/somewhere/coat.zpac"));
    const auto opened = [&](const QString& path, std::size_t pieces) {
        for (const auto& shown : boxes.shown)
            ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
        boxes.shown.clear();
        EXPECT_EQ(editor->patterns.size(), pieces);
        EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QFileInfo(path).fileName());
        ASSERT_FALSE(VeliraRuzivodi::RecentFiles().isEmpty());
        EXPECT_EQ(VeliraRuzivodi::RecentFiles().back(), path);
        EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::PatternFile).path, path);
        EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, QStringLiteral("NULL"))
            << "a new garment, never saved: no save-over writes over the file it replaced";
        EXPECT_FALSE(window->IsModified()) << "nothing changed since it opened";
    };

    // A DXF file handed over by path (the command line, a drop, the library browser).
    ASSERT_TRUE(window->OpenFileByPath(dxf));
    ASSERT_FALSE(editor->patterns.empty()) << "the file's piece";
    const std::size_t dartPieces = editor->patterns.size();
    opened(dxf, dartPieces);
    EXPECT_EQ(VeliraRuzivodi::PathStore().value(QStringLiteral("CurrentDxfFilePath")).toString(), folderPath);
    QTest::qWait(100);
    const QImage dartShot = Grab(window.get(), QStringLiteral("main_window_dxf_by_path"));
    EXPECT_GT(DistinctColours(dartShot, AreaIn(window.get(), window->view2DWidget)), 2) << "the piece is drawn";

    // An AMX file by path: its part and the mirrored copy.
    ASSERT_TRUE(window->OpenFileByPath(amx));
    opened(amx, 2u);
    EXPECT_EQ(editor->seamLinePairs.size(), 1u) << "with its seam";

    // The open command's dialog (the tool bar's open button, not built yet, runs it) with the PacX
    // filter chosen with the keys. The kind replaces the work, changed here: the save question
    // comes once the file has been read and its size chosen, and CANCEL keeps the work.
    const auto choosePacx = [&] {
        QTimer::singleShot(20, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(QTest::qWaitFor([&] {
                dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                return dialog != nullptr && dialog->isVisible();
            }));
            auto* kinds = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(kinds, nullptr);
            const int pacxKind = kinds->findText(QStringLiteral("PACX File (*.pacx)"));
            ASSERT_GT(pacxKind, 0);
            kinds->setFocus();
            for (int i = kinds->currentIndex(); i < pacxKind; ++i)
                QTest::keyClick(kinds, Qt::Key_Down);
            EXPECT_EQ(kinds->currentText(), QStringLiteral("PACX File (*.pacx)"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setFocus();
            QTest::keyClicks(name, QFileInfo(pacx).fileName());
            QTest::keyClick(name, Qt::Key_Return);
        });
        // It starts in the folder of the last file opened.
        window->OnFileLoad();
    };
    const std::vector<Pattern*> amxWork = editor->patterns;
    window->garmentModified = true;
    boxes.answer = MessageBoxResult::Cancel;
    AnswerSizeChoice();
    choosePacx();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("File not saved. Do you want to save?"));
    EXPECT_EQ(editor->patterns, amxWork);
    boxes.shown.clear();
    boxes.answer = MessageBoxResult::No;
    AnswerSizeChoice();
    choosePacx();
    ASSERT_EQ(boxes.shown.size(), 1u);
    boxes.shown.clear();
    boxes.answer = MessageBoxResult::Ok;
    opened(pacx, 2u);
    EXPECT_TRUE(editor->seamLinePairs.empty()) << "the AMX file's seam went with its garment";

    // File, Recent, the DXF file with the mouse.
    ClickTitle(ui().menu_File);
    QMenu* recent = ui().menuRecent;
    const QPoint recentEntry = ui().menu_File->actionGeometry(recent->menuAction()).center();
    QTest::mouseMove(ui().menu_File, recentEntry);
    QTest::mouseClick(ui().menu_File, Qt::LeftButton, Qt::NoModifier, recentEntry);
    ASSERT_TRUE(QTest::qWaitFor([recent] { return recent->isVisible(); }));
    const QList<QAction*> entries = recent->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0]->data().toString(), dxf);
    QTest::mouseClick(recent, Qt::LeftButton, Qt::NoModifier, recent->actionGeometry(entries[0]).center());
    opened(dxf, dartPieces);

    // Added to the work from the library browser: the pieces join it, a change to save.
    AnswerSizeChoice();
    window->AddFileToWorkspace(VeliraRuzivodiInterface::KindPacX, pacx, false);
    EXPECT_EQ(editor->patterns.size(), dartPieces + 2u);
    EXPECT_TRUE(window->IsModified());
    EXPECT_TRUE(boxes.shown.empty());
    editor->savedStackPos = editor->curStackPos;

    // A DXF or PacX file that does not load is told, not recorded, and leaves the work as it was.
    const QStringList recorded = VeliraRuzivodi::RecentFiles();
    const std::vector<Pattern*> work = editor->patterns;
    EXPECT_FALSE(window->OpenFileByPath(WriteFile(folder, QStringLiteral("broken.dxf"), "not a drawing")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Failed to load DXF file.\nThe file holds no DXF section."));
    EXPECT_EQ(editor->patterns, work);
    EXPECT_FALSE(window->OpenFileByPath(WriteFile(folder, QStringLiteral("broken.pacx"), "<no pacx")));
    // One box: the import tells that the file did not load, and why.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].request.text,
              QStringLiteral(
                  "Failed to load PacX file\nParse error at line 1, column 8:\nPremature end of document. - W14003"));
    EXPECT_EQ(editor->patterns, work);
    boxes.shown.clear();
    EXPECT_EQ(VeliraRuzivodi::RecentFiles(), recorded);
    EXPECT_NE(window->dockWidget_Pattern->windowTitle(), QStringLiteral("broken.dxf"));

    // Kinds this program has no reader for say so, before any save question, and leave the garment
    // as it was.
    AnswerSizeChoice();
    window->AddFileToWorkspace(VeliraRuzivodiInterface::KindPacX, pacx, false);
    ASSERT_TRUE(window->IsModified());
    window->dockWidget_Pattern->setWindowTitle(QStringLiteral("work"));
    const std::vector<Pattern*> before = editor->patterns;
    ASSERT_FALSE(before.empty());
    const char* const kCadMessage = "This program has no reader for Gerber, Lectra and Optitex files: export the "
                                    "pattern from that program as DXF-AAMA and import that.";
    const struct
    {
        const char* name;
        const char* message;
    } kinds[] = {
        {"cut.tco", "This program has no reader for TCO files."},
        {"cut.mdl", kCadMessage},
        {"cut.dsn", kCadMessage},
        {"scene.lxo", "This program has no reader for files of this kind."},
        {"line.stp",
         "Stitch and seam allowance presets are chosen on the property page of a stitch or a seam allowance."},
        {"notes.xyz", "This program has no reader for files of this kind."},
    };
    VeliraRuzivodi::PathStore().remove(QStringLiteral("LastFilePath"));
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        boxes.shown.clear();
        const QString path = WriteFile(folder, QLatin1String(kind.name), "content of another program");
        EXPECT_FALSE(window->OpenFileByPath(path));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, QLatin1String(kind.message));
        EXPECT_EQ(editor->patterns, before);
        EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("work"));
        EXPECT_EQ(VeliraRuzivodi::RecentFiles(), recorded);
        EXPECT_FALSE(VeliraRuzivodi::PathStore().contains(QStringLiteral("LastFilePath")));
    }
    window->NewGarment();
    window->garmentModified = false;
    VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
    VeliraRuzivodi::PathStore().remove(QStringLiteral("CurrentDxfFilePath"));
    VeliraRuzivodi::PathStore().remove(QStringLiteral("CurrentPacxFilePath"));
}

// Waits for the file dialog of an open command and opens the file by typing its path and Return,
// again every half second until the dialog takes it: one that has only just shown may miss the first.
// It answers that one dialog only, and ends with it.
void ChooseFile(const QString& path)
{
    auto* poll = new QTimer(qApp);
    auto since = std::make_shared<QElapsedTimer>();
    auto answered = std::make_shared<QPointer<QFileDialog>>();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path, since, answered] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible() || (*answered != nullptr && *answered != dialog))
            return;
        if (*answered == nullptr) {
            *answered = dialog;
            QObject::connect(dialog, &QDialog::finished, poll, [poll] {
                poll->stop();
                poll->deleteLater();
            });
        }
        if (since->isValid() && since->elapsed() < 500)
            return;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr)
            return;
        since->start();
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    poll->start(50);
}

// Waits for the DXF options dialog, clicks the unit with the mouse, keeps a picture and clicks OK.
void AnswerDxfOptions(int unit, QImage& shot)
{
    QTimer::singleShot(20, [unit, &shot] {
        auto* dialog = qobject_cast<DialogImportDXF*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            AnswerDxfOptions(unit, shot);
            return;
        }
        QAbstractButton* choice = dialog->scaleGroup->button(unit);
        ASSERT_NE(choice, nullptr);
        QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(8, choice->height() / 2));
        shot = Grab(dialog, QStringLiteral("dxf_import_options"));
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    });
}

float Width(Pattern& piece)
{
    piece.ComputeBounds();
    return piece.m_BoundingRectangle.m_Max.x - piece.m_BoundingRectangle.m_Min.x;
}

Pattern* PieceNamed(PatternEditor& editor, const char* name)
{
    for (Pattern* pattern : editor.patterns)
        if (pattern->name == QLatin1String(name))
            return pattern;
    return nullptr;
}

// Every kind the menus and the open by path offer that has a reader here goes through it: a TRZ
// file from Import > TRZ (with the save question, as every import in place of the garment), a BVH
// motion by path onto the avatar in the file's own unit, topstitch and button style presets by path
// into their lists (one undo step each). A DXF file from Import > DXF-AAMA asks its options: a file
// that names no unit comes in in the unit chosen (centimetres here), one that names its unit at its
// own size whatever the choice; a damaged one is refused naming the block. A damaged FBX file keeps the
// avatar there was.
TEST_F(MainWindowCommands, EveryKindWithAReaderOpensThroughIt)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
    QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference")).remove(QStringLiteral("DXF"));
    QTemporaryDir folder;
    const auto absolute = [](const char* path) { return QFileInfo(QLatin1String(path)).absoluteFilePath(); };
    const auto noBoxes = [&boxes] {
        for (const auto& shown : boxes.shown)
            ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
        boxes.shown.clear();
    };

    // Import > TRZ with changed work (a piece: a garment without any is not offered for saving):
    // the save question (answered No), then the AMX file's pieces in place of the piece.
    if (Library::GetCurrentFabric() == nullptr)
        Library::CreateDefaultFabric();
    auto* piece = new Pattern(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    ++piece->referCount;
    editor->patterns.push_back(piece);
    Library::AddFabricShape(piece);
    Library::GetEditorRoot().AddChild(piece);
    window->garmentModified = true;
    const QString trz = WriteFile(folder, QStringLiteral("front.amx"), kAmxFront);
    ChooseFile(trz);
    ui().action_ImportTRZ->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("File not saved. Do you want to save?"));
    boxes.shown.clear();
    EXPECT_EQ(editor->patterns.size(), 2u);
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("front.amx"));
    EXPECT_EQ(VeliraRuzivodi::RecentFiles().back(), trz);

    // Import > DXF-AAMA: the options, Centimeter chosen with the mouse, for a file that names no unit.
    // Read in centimetres the skirt is ten times its size: new pieces are meshed at 40 mm here, since
    // at the 20 mm of a first start its pieces together could pass the vertices one file's pieces
    // may have, and the file would be refused.
    const float particleDistance = Library::GetState().particleDistance;
    const auto restore = qScopeGuard([particleDistance] { Library::GetState().particleDistance = particleDistance; });
    Library::GetState().particleDistance = 40.f;
    const float waistband = 10.f * (76.f + 3.f + 2.f); // the drafted band of size M, in millimetres
    QImage optionsShot;
    ChooseFile(absolute("tests/fixtures/dxf/skirt_M_aama_r12.dxf"));
    AnswerDxfOptions(2, optionsShot);
    ui().action_ImportDXF->trigger();
    noBoxes();
    ASSERT_FALSE(optionsShot.isNull());
    EXPECT_GT(DistinctColours(optionsShot, optionsShot.rect()), 2) << "the options dialog is drawn";
    Pattern* band = PieceNamed(*editor, "Waistband");
    ASSERT_NE(band, nullptr);
    EXPECT_NEAR(Width(*band), 10.f * waistband, 10.f * 0.5f);
    // The choice is kept: a file by path that names no unit takes it without asking; one that names
    // its unit comes in at its size.
    ASSERT_TRUE(window->OpenFileByPath(absolute("tests/fixtures/dxf/skirt_S_aama_r10.dxf")));
    noBoxes();
    ASSERT_NE(PieceNamed(*editor, "Waistband"), nullptr);
    EXPECT_NEAR(Width(*PieceNamed(*editor, "Waistband")), 10.f * 10.f * (68.f + 3.f + 2.f), 10.f * 0.5f);
    ASSERT_TRUE(window->OpenFileByPath(absolute("tests/fixtures/dxf/skirt_M_aama_2013_inch.dxf")));
    noBoxes();
    ASSERT_NE(PieceNamed(*editor, "Waistband"), nullptr);
    EXPECT_NEAR(Width(*PieceNamed(*editor, "Waistband")), waistband, 0.5f);
    const std::vector<Pattern*> pieces = editor->patterns;
    EXPECT_FALSE(window->OpenFileByPath(absolute("tests/fixtures/dxf/skirt_M_aama_r12_damaged_code.dxf")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral(
                  "Failed to load DXF file.\nThe file is damaged in the block \"BACK\": a point with group code 10 "
                  "but not 20."));
    boxes.shown.clear();
    EXPECT_EQ(editor->patterns, pieces);

    // Style presets written by the program itself, opened by path into their lists.
    TopStitchStyleProperty style;
    style.name = QStringLiteral("Saddle");
    const QString sst = folder.filePath(QStringLiteral("Saddle.sst"));
    ASSERT_TRUE(style.SaveToFile(sst));
    TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
    ASSERT_NE(styles, nullptr);
    const std::size_t stylesBefore = styles->size();
    ASSERT_NE(window->topStitchStyleList, nullptr);
    const int rowsBefore = window->topStitchStyleList->GetRowCount();
    ASSERT_TRUE(window->OpenFileByPath(sst));
    noBoxes();
    ASSERT_EQ(styles->size(), stylesBefore + 1);
    EXPECT_EQ(window->topStitchStyleList->GetRowCount(), rowsBefore + 1) << "the list shows it";
    EXPECT_EQ(VeliraRuzivodi::RecentFiles().back(), sst);
    // The list takes no second copy of a style it shows, and says so: the file did not open.
    EXPECT_FALSE(window->OpenFileByPath(sst));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("This topstitch style is in the style list already."));
    boxes.shown.clear();
    EXPECT_EQ(styles->size(), stylesBefore + 1);
    // The program's own button preset, which its preset tool wrote.
    const QString btn = folder.filePath(QStringLiteral("Shell.btn"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("data/Preset/Button/Basic_Button.btn"), btn));
    const std::size_t buttonsBefore = Library::ShownButtonStyles().size();
    ASSERT_TRUE(window->OpenFileByPath(btn));
    noBoxes();
    ASSERT_EQ(Library::ShownButtonStyles().size(), buttonsBefore + 1);
    EXPECT_EQ(Library::ShownButtonStyles().back()->name, QStringLiteral("Shell"));
    window->OnEditUndo();
    EXPECT_EQ(Library::ShownButtonStyles().size(), buttonsBefore) << "one undo step";

    // A motion capture by path onto an avatar of its skeleton: no question, the motion on the time
    // line.
    View3DBase* scene = window->GetView3D();
    RemoveAvatars(scene);
    ASSERT_TRUE(scene->ImportFbxAvatar(absolute("tests/fixtures/blender/body-rigged.fbx"), 1.f, true, false, false,
                                       false, false));
    noBoxes();
    const QString bvh = absolute("tests/fixtures/blender/body-motion.bvh");
    ASSERT_TRUE(window->OpenFileByPath(bvh));
    noBoxes();
    EXPECT_EQ(VeliraRuzivodi::RecentFiles().back(), bvh);
    const std::vector<AnimationInstance>& instances = Library::GetMainTimeLine().instances;
    EXPECT_TRUE(std::any_of(instances.begin(), instances.end(), [](const AnimationInstance& instance) {
        return dynamic_cast<ArticulatedBodyAnimation*>(instance.animation) != nullptr;
    })) << "the motion moves the avatar's joints";

    // A damaged FBX file by path: its options, then its refusal; the avatar stays.
    const QString fbx = WriteFile(folder, QStringLiteral("Body.fbx"), QByteArray("Kaydara FBX Binary  \0", 21));
    QImage fbxShot;
    double fbxScale = 0.0;
    AnswerImportOptions(true, fbxShot, fbxScale, QStringLiteral("import_damaged_fbx"));
    EXPECT_FALSE(window->OpenFileByPath(fbx));
    QStringList fbxTexts;
    for (const auto& shown : boxes.shown)
        fbxTexts << shown.request.text;
    // One box: the avatar did not load, and why.
    EXPECT_EQ(fbxTexts, QStringList{QStringLiteral("Failed to Load Avatar.\nFailed to load. Corrupted file: the FBX "
                                                   "file is cut short or damaged.")})
        << fbxTexts.join('|').toStdString();
    boxes.shown.clear();
    ASSERT_EQ(AvatarRoots().size(), 1u);
    EXPECT_EQ(AvatarRoots()[0]->name, QStringLiteral("body-rigged"));

    RemoveAvatars(scene);
    Library::GetMainTimeLine().ClearAnimations();
    window->NewGarment();
    window->garmentModified = false;
    VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
}

// A graded PacX file asks for its size and turn: a double click on "M" with "Rotate Clockwise"
// brings the larger piece standing up; Cancel brings nothing and keeps the work.
TEST_F(MainWindowCommands, AGradedPatternFileOpensInTheSizeAndTurnChosen)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::No);
    QTemporaryDir folder;
    const QString pacx = WriteFile(folder, QStringLiteral("front.pacx"), kPacxFront);
    QStringList offered;
    QImage shot;
    AnswerSizeChoice([&](DialogSelectSize& dialog) {
        for (int row = 0; row < dialog.sizeList->count(); ++row)
            offered << dialog.sizeList->item(row)->text();
        shot = Grab(&dialog, QStringLiteral("main_window_size_choice"));
        QTest::mouseClick(dialog.Clockwise, Qt::LeftButton, {}, QPoint(6, dialog.Clockwise->height() / 2));
        QWidget* rows = dialog.sizeList->viewport();
        const QPoint m = dialog.sizeList->visualItemRect(dialog.sizeList->item(1)).center();
        QTest::mouseClick(rows, Qt::LeftButton, {}, m);
        QTest::mouseDClick(rows, Qt::LeftButton, {}, m);
    });
    ASSERT_TRUE(window->OpenFileByPath(pacx));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("S"), QStringLiteral("M")}));
    EXPECT_GT(DistinctColours(shot, shot.rect()), 10);
    ASSERT_EQ(editor->patterns.size(), 2u);
    EXPECT_EQ(editor->m_CurrentSize, 1);
    const auto extent = [](const Pattern& pattern) {
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        const Matrix3 global = pattern.GetGlobalMatrix();
        for (const Point* point : pattern.m_PointList) {
            const vec2 at = global.TransformPoint(point->position);
            minX = std::min(minX, at.x);
            maxX = std::max(maxX, at.x);
            minY = std::min(minY, at.y);
            maxY = std::max(maxY, at.y);
        }
        return vec2(maxX - minX, maxY - minY);
    };
    EXPECT_NEAR(extent(*editor->patterns[0]).x, 55.f, 1e-2f) << "size M, turned a quarter";
    EXPECT_NEAR(extent(*editor->patterns[0]).y, 110.f, 1e-2f);
    // Turned clockwise as the sheet shows it: the first edge, which runs to the right in the file,
    // runs down the sheet.
    const Pattern& front = *editor->patterns[0];
    const Line& first = *front.m_LineList.front();
    const Matrix3 placed = front.GetGlobalMatrix();
    const QPoint from =
        VeliraTest::SheetPixel(*editor, *window->view2DWidget, placed.TransformPoint(first.m_StartPoint->position));
    const QPoint to =
        VeliraTest::SheetPixel(*editor, *window->view2DWidget, placed.TransformPoint(first.m_EndPoint->position));
    EXPECT_GT(to.y() - from.y(), 2 * std::abs(to.x() - from.x()))
        << "from " << from.x() << "," << from.y() << " to " << to.x() << "," << to.y();

    const std::vector<Pattern*> work = editor->patterns;
    AnswerSizeChoice([](DialogSelectSize& dialog) { QTest::mouseClick(dialog.cancelButton, Qt::LeftButton); });
    window->AddFileToWorkspace(VeliraRuzivodiInterface::KindPacX, pacx, false);
    EXPECT_EQ(editor->patterns, work) << "cancelled: nothing added";
    window->NewGarment();
    window->garmentModified = false;
}

// 2D Pattern > Refresh Patterns reads the pieces' source file again: the changed outline comes into
// the open garment in place, as one undo step.
TEST_F(MainWindowCommands, RefreshPatternsTakesTheChangedSourceFileIntoThePieces)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    QTemporaryDir folder;
    const QString pacx = WriteFile(folder, QStringLiteral("front.pacx"), kPacxFront);
    AnswerSizeChoice();
    ASSERT_TRUE(window->OpenFileByPath(pacx));
    ASSERT_EQ(editor->patterns.size(), 2u);
    Pattern* front = editor->patterns[0];
    const auto width = [](const Pattern& pattern) {
        float least = 1e9f;
        float most = -1e9f;
        const Matrix3 global = pattern.GetGlobalMatrix();
        for (const Point* point : pattern.m_PointList) {
            least = std::min(least, global.TransformPoint(point->position).x);
            most = std::max(most, global.TransformPoint(point->position).x);
        }
        return most - least;
    };
    EXPECT_NEAR(width(*front), 100.f, 1e-3f);
    const int records = int(editor->undoStack.size());

    // The pattern-making system saved the piece wider.
    const QByteArray wider = QByteArray(kPacxFront).replace("X=\"100\"", "X=\"130\"");
    QFile file(pacx);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(wider);
    file.close();

    ClickTitle(ui().menu_2D);
    QMenu* menu = ui().menu_2D;
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QAction* refresh = ui().actionRefresh_Pattern;
    ASSERT_TRUE(refresh->isEnabled());
    EXPECT_FALSE(refresh->icon().isNull());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(refresh).center());

    for (const auto& shown : boxes.shown)
        ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
    ASSERT_EQ(editor->patterns.size(), 2u);
    EXPECT_EQ(editor->patterns[0], front) << "the same piece, changed in place";
    EXPECT_NEAR(width(*front), 130.f, 1e-3f);
    EXPECT_EQ(int(editor->undoStack.size()), records + 1);
    QTest::qWait(100);
    const QImage shot = Grab(window.get(), QStringLiteral("main_window_refreshed_patterns"));
    EXPECT_GT(DistinctColours(shot, AreaIn(window.get(), window->view2DWidget)), 2) << "the pieces are drawn";

    window->OnEditUndo();
    EXPECT_NEAR(width(*front), 100.f, 1e-3f);
    window->NewGarment();
    window->garmentModified = false;
    VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
    VeliraRuzivodi::PathStore().remove(QStringLiteral("CurrentPacxFilePath"));
}

// Re-opening a garment from File, Recent while the work is modified asks to save it first, as every
// other way of opening a garment does; CANCEL keeps the work as it is.
TEST_F(MainWindowCommands, AGarmentReopenedFromTheRecentMenuAsksToSaveTheWorkFirst)
{
    DialogMessageBoxService dialogs;
    VeliraTest::InstalledMessageBoxService installed(dialogs);
    // A garment that opens: one that would be refused is told before any question.
    QTemporaryDir folder;
    const QString garment = folder.filePath(QStringLiteral("jacket.zpac"));
    ASSERT_TRUE(window->GetView3D()->SaveGarmentContainer(garment, QString()));
    VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
    window->AddRecentFile(garment);
    Pattern piece(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    editor->patterns.push_back(&piece);
    const PieceTakenBack takenBack{editor->patterns, &piece};
    window->garmentModified = true;
    ASSERT_TRUE(window->IsModified());

    QStringList seen;
    ClickTitle(ui().menu_File);
    QMenu* recent = ui().menuRecent;
    const QPoint recentEntry = ui().menu_File->actionGeometry(recent->menuAction()).center();
    QTest::mouseMove(ui().menu_File, recentEntry);
    QTest::mouseClick(ui().menu_File, Qt::LeftButton, Qt::NoModifier, recentEntry);
    ASSERT_TRUE(QTest::qWaitFor([recent] { return recent->isVisible(); }));
    ASSERT_EQ(recent->actions().size(), 1);
    QImage boxShot;
    AnswerBoxes({QStringLiteral("CANCEL")}, seen, [&boxShot](DialogMessageBox* box) {
        boxShot = Grab(box, QStringLiteral("recent_reopen_save_question"));
    });
    QTest::mouseClick(recent, Qt::LeftButton, Qt::NoModifier, recent->actionGeometry(recent->actions()[0]).center());
    ASSERT_TRUE(QTest::qWaitFor([&seen] { return seen.size() == 2; }));
    EXPECT_EQ(seen[0], QStringLiteral("File not saved. Do you want to save?"));
    ASSERT_FALSE(boxShot.isNull());
    EXPECT_GT(DistinctColours(boxShot, boxShot.rect()), 3);
    ASSERT_EQ(editor->patterns.size(), 1u);
    EXPECT_EQ(editor->patterns[0], &piece) << "the work stays";
    EXPECT_TRUE(window->IsModified());
    installed.PutBack();
    window->garmentModified = false;
    VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
}

// The avatar's other files opened by their path reach their readers: a joint motion goes onto the
// stopped time line, arrangement volumes and points come back as saved, and the measure and
// accessory readers tell of a file they refuse. Each remembers its folder under its own key.
TEST_F(MainWindowCommands, TheAvatarsOtherFilesOpenedByPathReachTheirReaders)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    StripAvatar strip(window->GetView3D());
    ASSERT_NE(strip.root, nullptr);
    // A joint motion: the transition into a saved pose, written as the motion file.
    const QString motion = strip.SaveMotion(QStringLiteral("walk.mtn"));
    ASSERT_TRUE(QFile::exists(motion));
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.SetActive(true);
    // One volume and one point.
    auto* pan = new Pan;
    pan->name = QStringLiteral("Waist band");
    pan->height = 420.f;
    Library::SetCurrentPans({pan});
    const QString volumes = strip.folder.filePath(QStringLiteral("bands.pan"));
    ASSERT_TRUE(Library::SaveArrangementBoundingVolume(volumes));
    auto* point = new Arrangement;
    point->name = QStringLiteral("Front point");
    point->offset = 12.f;
    Library::SetCurrentArrangements({point});
    const QString points = strip.folder.filePath(QStringLiteral("front.arr"));
    ASSERT_TRUE(Library::SaveArrangementPoint(points));
    Library::SetCurrentPans({});
    Library::SetCurrentArrangements({});
    const QString measures = WriteFile(strip.folder, QStringLiteral("body.mea"), "version:9|^^|not measures");
    const QString accessory = WriteFile(strip.folder, QStringLiteral("hat.zacs"), "not an accessory archive");
    boxes.shown.clear();

    struct Case
    {
        QString path;
        const char* key;
        std::function<void()> check;
        // Measure files have no suffix of their own among the types opened by path: the measure
        // tree's load command opens them by their type.
        int byType = -1;
    };
    const Case cases[] = {
        {motion, "CurrentMotionFilePath",
         [&] {
             EXPECT_EQ(timeLine.instances.size(), 1u) << "the motion is on the time line";
             EXPECT_FALSE(timeLine.IsActive()) << "and the time line stopped";
             EXPECT_TRUE(boxes.shown.empty());
         }},
        {volumes, "CurrentBoardFilePath",
         [&] {
             ASSERT_EQ(Library::CurrentPans().size(), 1u);
             EXPECT_EQ(Library::CurrentPans()[0]->name, QStringLiteral("Waist band"));
             EXPECT_FLOAT_EQ(Library::CurrentPans()[0]->height, 420.f);
             EXPECT_TRUE(boxes.shown.empty());
         }},
        {points, "CurrentPlacementFilePath",
         [&] {
             ASSERT_EQ(Library::CurrentArrangements().size(), 1u);
             EXPECT_EQ(Library::CurrentArrangements()[0]->name, QStringLiteral("Front point"));
             EXPECT_FLOAT_EQ(Library::CurrentArrangements()[0]->offset, 12.f);
             EXPECT_TRUE(boxes.shown.empty());
         }},
        {measures, "CurrentMeasureFilePath",
         [&] {
             ASSERT_EQ(boxes.shown.size(), 1u);
             EXPECT_EQ(boxes.shown[0].request.text,
                       QStringLiteral("Failed to load. The file was created in a higher version."));
         },
         11},
        // An accessory keeps no folder of its own.
        {accessory, nullptr,
         [&] {
             ASSERT_EQ(boxes.shown.size(), 1u);
             EXPECT_EQ(boxes.shown[0].request.text,
                       QStringLiteral("Failed to load Accessory.\nIts archive cannot be read: the file is cut short or "
                                      "damaged."));
             EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::Information);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        boxes.shown.clear();
        if (c.key != nullptr)
            VeliraRuzivodi::PathStore().remove(QLatin1String(c.key));
        if (c.path == motion) {
            // The motion asks how it goes onto the avatar: everything, without a transition.
            poseTypeAnswer.stop();
            QTimer::singleShot(0, [] {
                DialogPosFileLoad2* how = nullptr;
                ASSERT_TRUE(QTest::qWaitFor([&] {
                    how = qobject_cast<DialogPosFileLoad2*>(QApplication::activeModalWidget());
                    return how != nullptr && how->isVisible();
                }));
                QTest::mouseClick(how->loadAll, Qt::LeftButton, {}, QPoint(6, how->loadAll->height() / 2));
                if (how->createTransition->isChecked())
                    QTest::mouseClick(how->createTransition, Qt::LeftButton, {},
                                      QPoint(6, how->createTransition->height() / 2));
                QTest::mouseClick(how->okButton, Qt::LeftButton);
            });
        }
        if (c.byType >= 0)
            window->OpenFileOfType(c.byType, c.path, false);
        else
            // The damaged accessory does not open, and the open says so.
            EXPECT_EQ(window->OpenFileByPath(c.path), c.path != accessory);
        poseTypeAnswer.start();
        c.check();
        if (c.key == nullptr)
            continue;
        EXPECT_EQ(VeliraRuzivodi::PathStore().value(QLatin1String(c.key)).toString(), strip.folder.path() + "/");
        VeliraRuzivodi::PathStore().remove(QLatin1String(c.key));
    }
    Library::SetCurrentPans({});
    Library::SetCurrentArrangements({});
}

// File, Open, Joint Motion: the transition into the motion lasts its 45 frames at the rate typed
// into the question, fraction and all (12.5 FPS gives 3.6 s, not the 3.46 s of 13 FPS), and the
// motion starts where the transition ends.
TEST_F(MainWindowCommands, AMotionsTransitionTakesTheFrameRateTyped)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Ok);
    StripAvatar strip(window->GetView3D());
    ASSERT_NE(strip.root, nullptr);
    const QString motion = strip.SaveMotion(QStringLiteral("bend.mtn"));
    ASSERT_TRUE(QFile::exists(motion));
    AnimationController& timeLine = Library::GetMainTimeLine();

    // The question comes after the open dialog: it is answered when it shows.
    poseTypeAnswer.stop();
    QTimer answer;
    answer.setInterval(50);
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        auto* how = qobject_cast<DialogPosFileLoad2*>(QApplication::activeModalWidget());
        if (how == nullptr || !how->isVisible())
            return;
        answer.stop();
        if (!how->createTransition->isChecked())
            QTest::mouseClick(how->createTransition, Qt::LeftButton, {},
                              QPoint(6, how->createTransition->height() / 2));
        auto* rate = how->framesPerSecond->findChild<QLineEdit*>();
        ASSERT_NE(rate, nullptr);
        // The first click selects the whole value, which the typing replaces.
        QTest::mouseClick(rate, Qt::LeftButton, {}, rate->rect().center());
        QTest::keyClick(rate, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(rate, QStringLiteral("12.5"));
        QTest::mouseClick(how->okButton, Qt::LeftButton);
    });
    answer.start();
    QImage shot;
    AnswerOpenDialog(motion, shot, QStringLiteral("open_motion_dialog"));
    ui().action_LoadMotion->trigger();
    poseTypeAnswer.start();

    ASSERT_EQ(timeLine.instances.size(), 2u);
    const AnimationInstance* transition = nullptr;
    const AnimationInstance* body = nullptr;
    for (const AnimationInstance& instance : timeLine.instances)
        (instance.startTime == 0.f ? transition : body) = &instance;
    ASSERT_NE(transition, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(transition->animation->endTime - transition->animation->startTime, 3.6f, 1e-4f);
    EXPECT_NEAR(body->startTime, 3.6f, 1e-4f);
    for (const auto& shown : boxes.shown)
        ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
}

} // namespace main_window_commands_test
