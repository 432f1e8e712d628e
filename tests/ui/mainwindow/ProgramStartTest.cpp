// The program as it starts, on a real X screen: the start-up object builds the title frame and the
// main window and the 3D window's first tick runs the project start-up, as main has it. Then New and
// Quit from the File menu, chosen with the mouse, ask no save question of a garment nothing
// changed, and a pattern file named on the command line opens as such a garment. Screenshots are
// saved and checked.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "StartedProgram.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/view/View3DBase.h"
#include "support/InstalledMessageBoxService.h"
#include "support/RecordingMessageBoxService.h"
#include "support/ShippedAssets.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogPosFileLoad.h"
#include "ui/dialogs/PreviewNoticeFeedback.h"
#include "ui/dialogs/PreviewNoticeWindow.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/mainwindow/VLTitleBar.h"
#include "ui/properties/DialogColorwayList.h"
#include "ui/properties/DialogCoordinationViewer.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/startup/InitializeApplication.h"
#include "ui/startup/LocalPeer.h"
#include "ui/startup/VLSingleApplication.h"
#include "ui/views/View2DWidget.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLMainDockWidget.h"
#include "ui/widgets/VLToolBar.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using namespace Velira;
using namespace WidgetShots;

namespace program_start_test {

using started_program::Store;
using ProgramStart = started_program::StartedProgram;

TEST_F(ProgramStart, NewOnAStartedProgramAsksNothing)
{
    Start({});
    // The start-up itself may have its say (no default project is shipped here); the garment it
    // leaves is unchanged work.
    boxes.shown.clear();
    EXPECT_FALSE(window->IsModified());
    ChooseFromFileMenu(window->ui.action_NewFile);
    QTest::qWait(100);
    ExpectNoBox();
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, QStringLiteral("NULL"));
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("Untitled"));
    const QImage shot = Grab(frame, QStringLiteral("program_start_new"));
    EXPECT_GT(DistinctColours(shot, AreaIn(frame, window->view2DWidget)), 1);
}

TEST_F(ProgramStart, QuitOnAStartedProgramAsksNothing)
{
    Start({});
    boxes.shown.clear();
    EXPECT_FALSE(window->IsModified());
    ChooseFromFileMenu(window->ui.action_AppExit);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !frame->isVisible(); }));
    ExpectNoBox();
}

// A temporary folder that cannot be used: after the warning, the program's folder dialog asks for
// another one, and the folder chosen there (with "/temp/" below it) becomes the temporary folder.
TEST_F(ProgramStart, AnUnusableTemporaryFolderIsReplacedByOneChosenInTheFolderDialog)
{
    Start({});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(QDir().mkpath(dir.filePath("chosen")));
    const QString before = ReadPathSetting("temporaryFolderPath");
    WritePathSetting("temporaryFolderPath", dir.filePath("blocker/temp/"));
    boxes.shown.clear();
    boxes.answer = MessageBoxResult::Yes;
    QImage shot;
    MainWindowScreen::AnswerFileDialog(dir.filePath("chosen"), QStringLiteral("program_start_temporary_folder"), shot,
                                       [](QFileDialog* dialog) {
                                           EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Temp Folder"));
                                           EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
                                       });
    const QString chosen = dir.filePath("chosen") + QStringLiteral("/temp/");
    EXPECT_EQ(GetTemporaryFolderPath(), chosen);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front().request.boxType, MessageBoxType::WarningYesCancel);
    EXPECT_EQ(ReadPathSetting("temporaryFolderPath"), chosen);
    EXPECT_TRUE(QFileInfo(chosen).isDir());
    WritePathSetting("temporaryFolderPath", before);
}

// A DXF file handed on the command line comes in through the pattern import as the garment, named
// after the file; nothing has changed since, and Quit asks nothing.
TEST_F(ProgramStart, APatternFileOnTheCommandLineOpensAsTheGarmentAndQuitAsksNothing)
{
    QTemporaryDir folder;
    const QString dxf = folder.filePath(QStringLiteral("dart.dxf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/dxf/valentina_dart_aama.dxf"), dxf));
    Start({dxf});
    const std::vector<Pattern*>& pieces = Library::GetPatternEditor()->GetPatterns();
    EXPECT_FALSE(pieces.empty());
    EXPECT_EQ(window->dockWidget_Pattern->windowTitle(), QStringLiteral("dart.dxf"));
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::PatternFile).path, dxf);
    EXPECT_FALSE(window->IsModified());
    for (const auto& shown : boxes.shown)
        EXPECT_FALSE(shown.request.text.contains(QLatin1String("DXF"))) << shown.request.text.toStdString();
    boxes.shown.clear();
    QTest::qWait(100);
    const QImage shot = Grab(frame, QStringLiteral("program_start_dxf_on_the_command_line"));
    EXPECT_GT(DistinctColours(shot, AreaIn(frame, window->view2DWidget)), 2) << "the piece drawn on the sheet";

    ChooseFromFileMenu(window->ui.action_AppExit);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !frame->isVisible(); }));
    ExpectNoBox();
    VeliraRuzivodi::PathStore().remove(QStringLiteral("Recent"));
}

// The files under the folder, its sub-folders included.
QStringList FilesIn(const QString& folder)
{
    QStringList files;
    QDirIterator entries(folder, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext())
        files.push_back(entries.next());
    return files;
}

// Records the program's message boxes (their text) and pose questions (their title) as they show.
struct ShownInOrder : QObject
{
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<DialogMessageBox*>(watched))
                shown.push_back(box->messageLabel->toPlainText());
            else if (auto* pose = qobject_cast<DialogPosFileLoad*>(watched))
                shown.push_back(pose->windowTitle());
        }
        return false;
    }
    QStringList shown;
};

// After a run that ended without a quit, a start with a garment named on the command line opens the
// garment first, its pose question included, and then offers the autosave, each window answered
// with the mouse as it comes to the front: the autosave question is asked once, over the opened
// garment, and never stands in front of the garment's own question.
TEST_F(ProgramStart, AGarmentOnTheCommandLineOpensBeforeTheAutosaveIsOffered)
{
    // The shipped project's avatar, which a garment's pose goes on. What it installs goes again at the
    // end: the tests after this one start without a project.
    const QStringList ownFiles = FilesIn(GetAssetFolderPath());
    const auto removeInstalled = qScopeGuard([&ownFiles] {
        for (const QString& file : FilesIn(GetAssetFolderPath()))
            if (!ownFiles.contains(file))
                QFile::remove(file);
    });
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    QTemporaryDir folder;
    const QString garment = folder.filePath(QStringLiteral("skirt.zpac"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac"), garment));
    // The run before, killed: its autosave stands in the folder the program keeps it in.
    Start({});
    const QString autosave = GetAutosaveFolderPath() + QStringLiteral("autosave.zpac");
    ASSERT_TRUE(QDir().mkpath(GetAutosaveFolderPath()));
    QFile::remove(autosave);
    ASSERT_TRUE(QFile::copy(garment, autosave));

    DialogMessageBoxService dialogs;
    VeliraTest::InstalledMessageBoxService installed(dialogs);
    // The program's question windows in the order they show, each answered NO with a click on its
    // button once it is in front.
    ShownInOrder appeared;
    qApp->installEventFilter(&appeared);
    QList<QWidget*> answered;
    QObject watcher;
    std::function<void()> answer = [&] {
        QWidget* front = QApplication::activeModalWidget();
        QAbstractButton* no = nullptr;
        if (auto* box = qobject_cast<DialogMessageBox*>(front); box != nullptr && box->isVisible()) {
            for (QAbstractButton* button : box->buttonBox->buttons())
                if (button->text() == QLatin1String("NO"))
                    no = button;
        } else if (auto* pose = qobject_cast<DialogPosFileLoad*>(front); pose != nullptr && pose->isVisible()) {
            no = pose->cancelButton;
        }
        if (no != nullptr && !answered.contains(front)) {
            answered.push_back(front);
            QTest::mouseClick(no, Qt::LeftButton);
        }
        QTimer::singleShot(20, &watcher, answer);
    };
    QTimer::singleShot(20, &watcher, answer);
    Restart({garment});
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.size() >= 2 && QApplication::activeModalWidget() == nullptr; }))
        << appeared.shown.join(QStringLiteral(" | ")).toStdString();
    QTest::qWait(200);
    qApp->removeEventFilter(&appeared);
    EXPECT_EQ(appeared.shown,
              (QStringList{QStringLiteral("Load Pose & Size"),
                           QStringLiteral("Autosave file exists. Do you want to recover the Autosave file?")}));
    // NO keeps the garment of the command line, as it was opened.
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, garment);
    EXPECT_FALSE(Library::GetPatternEditor()->GetPatterns().empty());
    EXPECT_FALSE(window->IsModified());
    EXPECT_TRUE(QFile::exists(autosave)) << "only a quit removes the autosave";
    QFile::remove(autosave);
}

// With the preview overlay laid over the window at start, a garment named on the command line opens
// once the overlay has taken its click: the garment's pose question, asked while the overlay stood,
// would bring the window up in front of it, and the overlay would come back over the window once
// the question was answered.
TEST_F(ProgramStart, AGarmentOnTheCommandLineOpensOnceThePreviewOverlayHasGone)
{
    // The shipped project's avatar, which a garment's pose goes on (the pose question needs one).
    const QStringList ownFiles = FilesIn(GetAssetFolderPath());
    const auto removeInstalled = qScopeGuard([&ownFiles] {
        for (const QString& file : FilesIn(GetAssetFolderPath()))
            if (!ownFiles.contains(file))
                QFile::remove(file);
    });
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    QTemporaryDir folder;
    const QString garment = folder.filePath(QStringLiteral("skirt.zpac"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac"), garment));
    Start({});
    QFile::remove(GetAutosaveFolderPath() + QStringLiteral("autosave.zpac"));
    Store("New VD Notice_ver_2.3").setValue(QStringLiteral("show"), false);
    Store("Beta Preview Notice").remove(QStringLiteral("show"));
    noticeExpected = true;

    DialogMessageBoxService dialogs;
    VeliraTest::InstalledMessageBoxService installed(dialogs);
    // The pose question, whenever it is in front: whether the overlay stood then, answered NO.
    QPointer<PreviewNoticeFeedback> overlay;
    int questions = 0;
    int questionsOverTheOverlay = 0;
    QObject watcher;
    std::function<void()> answer = [&] {
        auto* pose = qobject_cast<DialogPosFileLoad*>(QApplication::activeModalWidget());
        if (pose != nullptr && pose->isVisible()) {
            ++questions;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (qobject_cast<PreviewNoticeFeedback*>(widget) != nullptr && widget->isVisible())
                    ++questionsOverTheOverlay;
            QTest::mouseClick(pose->cancelButton, Qt::LeftButton);
        }
        QTimer::singleShot(20, &watcher, answer);
    };
    QTimer::singleShot(20, &watcher, answer);
    Restart({garment});
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<PreviewNoticeFeedback*>(widget); found != nullptr && found->isVisible())
            overlay = found;
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay));
    // Time for the opening, were it to come while the overlay stands.
    QTest::qWait(1500);
    EXPECT_EQ(questions, 0) << "no question while the overlay asks for its click";
    EXPECT_NE(Library::GetCurrentFile(Library::CurrentFile::Garment).path.toStdString(), garment.toStdString());
    ASSERT_EQ(QApplication::activeModalWidget(), overlay.data());

    // A click anywhere on the dimmed window: the overlay goes, then the garment opens.
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(30, overlay->height() - 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return questions == 1 && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(questionsOverTheOverlay, 0);
    EXPECT_TRUE(overlay == nullptr || !overlay->isVisible());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Library::GetCurrentFile(Library::CurrentFile::Garment).path == garment; }));
    EXPECT_FALSE(Library::GetPatternEditor()->GetPatterns().empty());
    Store("Beta Preview Notice").setValue(QStringLiteral("show"), false);
}

// The mode menu's COLORWAY shows the colorway editor's dock with the program's own dock bar, the one
// the 3D window's dock has, captioned "Colorway Editor"; the separate colorway viewer is built with
// the window and stays hidden.
TEST_F(ProgramStart, TheColorwayEditorDockHasTheProgramsOwnBar)
{
    Start({});
    VLTitleBar* bar = frame->GetTitleBar();
    ASSERT_NE(window->colorwayViewer, nullptr);
    EXPECT_EQ(window->colorwayViewer->parentWidget(), window);
    EXPECT_FALSE(window->colorwayViewer->isVisible());
    ChooseMode(bar->GetColorwayAction());
    ASSERT_EQ(window->GetPlayMode(), PlayModeColorway);
    QDockWidget* dock = window->findChild<QDockWidget*>(QStringLiteral("dockWidgetColorwayList"));
    ASSERT_NE(dock, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([dock] { return dock->isVisible(); }));
    auto* own = qobject_cast<VLMainDockWidgetTitleBar*>(dock->titleBarWidget());
    ASSERT_NE(own, nullptr) << "the dock shows Qt's own bar";
    EXPECT_TRUE(own->isVisible());
    EXPECT_TRUE(own->GetTitleLabel()->isVisible());
    EXPECT_EQ(own->GetTitleLabel()->text(), QStringLiteral("Colorway Editor"));
    auto* bar3D = qobject_cast<VLMainDockWidgetTitleBar*>(window->dockWidget_Avatar->titleBarWidget());
    ASSERT_NE(bar3D, nullptr);
    EXPECT_EQ(own->height(), bar3D->height());
    EXPECT_EQ(window->colorwayPanel->parentWidget(), dock->widget());
    EXPECT_FALSE(window->colorwayViewer->isVisible());
    const QImage shot = Grab(frame, QStringLiteral("program_start_colorway_dock"));
    EXPECT_GT(DistinctColours(shot, AreaIn(frame, own->GetTitleLabel())), 2) << "the caption is drawn";
    boxes.answer = MessageBoxResult::No; // the mode change is an undo step: leave without saving
}

// The menus take the width they need in the title bar, each title whole; the empty part of the bar
// between them and the buttons is the bar's own: a double click there, given through the screen,
// restores the maximised frame.
TEST_F(ProgramStart, ADoubleClickOnTheEmptyTitleBarRestoresTheMaximisedFrame)
{
    Start({});
    VLTitleBar* bar = frame->GetTitleBar();
    ASSERT_TRUE(QTest::qWaitFor([this] { return frame->IsMaximized(); })) << "a first start fills the screen";
    const QRect maximised = frame->geometry();
    QMenuBar* menus = window->ui.myMenuBar;
    int menusEnd = 0;
    int titles = 0;
    for (QAction* title : menus->actions()) {
        if (title->menu() == nullptr || !title->isVisible())
            continue;
        ++titles;
        const QRect area = menus->actionGeometry(title);
        EXPECT_TRUE(menus->rect().contains(area)) << title->text().toStdString() << " is not in the bar";
        menusEnd = std::max(menusEnd, menus->mapTo(bar, area.topRight()).x());
    }
    EXPECT_GE(titles, 10);
    auto* greeting = bar->findChild<QLabel*>(QStringLiteral("UserIDLabel"));
    ASSERT_NE(greeting, nullptr);
    const int buttonsStart = greeting->mapTo(bar, QPoint(0, 0)).x();
    // On a screen 1280 pixels wide the menus and the buttons leave a narrow strip between them.
    ASSERT_GT(buttonsStart - menusEnd, 4) << "an empty part of the bar between the menus and the buttons";
    const QPoint inBar((menusEnd + buttonsStart) / 2, bar->height() / 2);
    EXPECT_FALSE(menus->geometry().contains(menus->parentWidget()->mapFrom(bar, inBar)))
        << "the menu bar reaches over the empty part";
    const QImage before = Grab(frame, QStringLiteral("program_start_title_bar_maximised"));
    QTest::mouseDClick(frame->windowHandle(), Qt::LeftButton, Qt::NoModifier, bar->mapTo(frame, inBar));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !frame->IsMaximized(); })) << "the frame stays maximised";
    EXPECT_NE(frame->geometry(), maximised);
    const QImage restored = Grab(frame, QStringLiteral("program_start_title_bar_restored"));
    EXPECT_NE(restored.size(), before.size()) << "the frame is drawn restored";
}

// The main menus sit in the title bar, and the title bar's mode menu switches the window's layout to
// the mode's; the frame's place, the mode layouts and the 3D background come back at the next start
// on the same settings, with each mode's own arrangement.
TEST_F(ProgramStart, TheModeMenuSwitchesLayoutsAndTheNextStartRestoresThem)
{
    Start({});
    VLTitleBar* bar = frame->GetTitleBar();
    EXPECT_EQ(bar->GetMenuWidget(), window->ui.myMenuBar);
    EXPECT_TRUE(bar->isAncestorOf(window->ui.myMenuBar));
    EXPECT_EQ(bar->height(), 40);
    QRect available = frame->screen()->availableGeometry();
    available.setHeight(available.height() - 1);
    EXPECT_EQ(frame->geometry(), available) << "a first start opens maximised";
    EXPECT_TRUE(frame->IsMaximized());
    // The menus open from the title bar with the mouse.
    MainWindowScreen::ClickTitle(window->ui.myMenuBar, window->ui.menu_Edit);
    MainWindowScreen::ClosePopups();

    ChooseMode(bar->GetAnimationAction());
    EXPECT_EQ(window->GetPlayMode(), PlayModeAnimation);
    EXPECT_EQ(bar->GetModeButton()->styleSheet(),
              VLTitleBar::ModeButtonStyleSheet(QStringLiteral("titlebar_mode_animation_select.png")));
    EXPECT_FALSE(window->dockWidget_Pattern->isVisible()) << "animation mode shows the 3D window alone";
    // A change the user makes to the animation layout: the object browser put away.
    window->objectBrowserDock->hide();
    const QImage animation = Grab(frame, QStringLiteral("program_start_animation_mode"));
    EXPECT_GT(DistinctColours(animation, AreaIn(frame, bar)), 20);

    ChooseMode(bar->GetSimulationAction());
    EXPECT_EQ(window->GetPlayMode(), PlayModeSimulation);
    EXPECT_TRUE(window->dockWidget_Pattern->isVisible());
    EXPECT_TRUE(window->objectBrowserDock->isVisible()) << "simulation keeps its own layout";

    // A frame of its own size and a background colour to come back.
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_FALSE(frame->IsMaximized());
    const QRect placed(150, 90, 1100, 760);
    frame->setGeometry(placed);
    QCoreApplication::processEvents();
    window->GetView3D()->clearColor = {0.25f, 0.5f, 0.75f, 1.f};
    window->GetView3D()->showBackgroundImage = false;
    const QImage before = Grab(frame, QStringLiteral("program_start_before_restart"));

    boxes.answer = MessageBoxResult::No; // the mode changes were undo steps: leave without saving
    QToolButton* close = bar->GetCloseButton();
    QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !frame->isVisible(); }));
    boxes.shown.clear();

    Restart();
    bar = frame->GetTitleBar();
    EXPECT_EQ(frame->geometry(), placed);
    EXPECT_FALSE(frame->IsMaximized());
    EXPECT_EQ(window->GetView3D()->clearColor, (std::array<float, 4>{0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_FALSE(window->GetView3D()->showBackgroundImage);
    EXPECT_EQ(window->GetPlayMode(), PlayModeSimulation);
    EXPECT_TRUE(window->dockWidget_Pattern->isVisible());
    EXPECT_TRUE(window->objectBrowserDock->isVisible());
    const QImage after = Grab(frame, QStringLiteral("program_start_after_restart"));
    EXPECT_EQ(after.size(), before.size());

    ChooseMode(bar->GetAnimationAction());
    EXPECT_EQ(window->GetPlayMode(), PlayModeAnimation);
    EXPECT_FALSE(window->dockWidget_Pattern->isVisible());
    EXPECT_FALSE(window->objectBrowserDock->isVisible()) << "animation's layout of the last run";
    const QImage animationAgain = Grab(frame, QStringLiteral("program_start_animation_mode_restored"));
    EXPECT_GT(DistinctColours(animationAgain, AreaIn(frame, bar)), 20);
    boxes.answer = MessageBoxResult::No;
}

// A mode entry reaches the main window by its name, in any letter case; a name the frame does not
// know switches nothing.
TEST_F(ProgramStart, AModeEntryOfAnyLetterCaseSwitchesThroughTheFrame)
{
    Start({});
    const struct
    {
        const char* entry;
        int mode;
        const char* picture; // the mode button's
    } cases[] = {
        {"colorway_ACTION", PlayModeColorway, "titlebar_mode_colorway_select.png"},
        {"Unknown_Action", PlayModeColorway, "titlebar_mode_colorway_select.png"},
        {"Sketch_Action", PlayModeSketch, "titlebar_mode_comment_select.png"},
        {"Simulation_Action", PlayModeSimulation, "titlebar_mode_simulation_select.png"},
    };
    for (const auto& c : cases) {
        QAction entry;
        entry.setObjectName(QLatin1String(c.entry));
        QObject::connect(&entry, SIGNAL(triggered()), frame, SLOT(ToolButtonClicked()));
        entry.trigger();
        QTest::qWait(50);
        EXPECT_EQ(window->GetPlayMode(), c.mode) << c.entry;
        EXPECT_EQ(frame->GetTitleBar()->GetModeButton()->styleSheet(),
                  VLTitleBar::ModeButtonStyleSheet(QLatin1String(c.picture)))
            << c.entry;
    }
    EXPECT_TRUE(frame->GetTitleBar()->GetSimulationAction()->isChecked());
    boxes.answer = MessageBoxResult::No;
}

// Back to the mode's default layout: every tool bar of the mode shows again, also one the user
// closed, and is recorded as wanted; the side docking bars let go of their docks.
TEST_F(ProgramStart, TheDefaultLayoutShowsTheModesToolBarsAgain)
{
    Start({});
    VLToolBar* simulation = window->FindToolBar("Simulation ToolBar");
    VLToolBar* sketch = window->FindToolBar("Sketch ToolBar");
    ASSERT_NE(simulation, nullptr);
    ASSERT_NE(sketch, nullptr);
    EXPECT_FALSE(window->FindToolBar("Measure ToolBar")->isVisible()) << "hidden at a first start";
    EXPECT_FALSE(sketch->isVisible());
    simulation->close();
    EXPECT_FALSE(simulation->rememberedVisibility);

    window->LoadInitialLayoutFromRegistry();
    EXPECT_TRUE(simulation->isVisible());
    EXPECT_TRUE(simulation->rememberedVisibility);
    EXPECT_TRUE(window->FindToolBar("Measure ToolBar")->isVisible());
    EXPECT_FALSE(sketch->isVisible()) << "another mode's bar";
    // The bars of the 3D window in their rows, from the top left; placing them again keeps that.
    const auto order = [this] {
        QList<VLToolBar*> bars = window->dummyWin1->findChildren<VLToolBar*>();
        bars.removeIf([](VLToolBar* bar) { return !bar->isVisible(); });
        std::sort(bars.begin(), bars.end(),
                  [](VLToolBar* a, VLToolBar* b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
        QStringList names;
        for (VLToolBar* bar : bars)
            names.push_back(bar->objectName());
        return names;
    };
    QCoreApplication::processEvents();
    const QStringList placed = order();
    ASSERT_GE(placed.size(), 2);
    EXPECT_EQ(placed.front(), QStringLiteral("Simulation ToolBar"));
    EXPECT_TRUE(window->dummyWin1->toolBarBreak(window->FindToolBar("3D Pattern Edit ToolBar")));
    window->AddToolBarToMainWindow();
    window->AddToolBarToMainWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(order(), placed);
    const QImage shot = Grab(frame, QStringLiteral("program_start_default_layout"));
    EXPECT_GT(DistinctColours(shot, AreaIn(frame, simulation)), 3);
}

// A checked entry with a picture shows that it is on: its picture sits on a sunken panel, which
// goes when the entry is clicked off. Seen in the Display menu of the started program, whose style
// and style sheet are the program's own.
TEST_F(ProgramStart, ACheckedMenuEntryWithAPictureShowsItIsOn)
{
    Start({});
    QMenu* display = window->ui.menuDisplay;
    QAction* grid = window->ui.action_Show_3D_Grid;
    ASSERT_FALSE(grid->icon().isNull());
    // The entry's picture cell as painted: its pixels off the menu ground, and whether the panel's
    // ground colour is among them.
    struct Cell
    {
        int marked = 0;
        bool panel = false;
    };
    const auto openAndLook = [&](const char* name) {
        MainWindowScreen::ClickTitle(window->ui.myMenuBar, display);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(display));
        // Past the menu's fade-in.
        QTest::qWait(200);
        const QImage shot =
            display->screen()->grabWindow(0, display->x(), display->y(), display->width(), display->height()).toImage();
        SaveImage(shot, QLatin1String(name));
        EXPECT_EQ(shot.size(), display->size());
        const QRect row = display->actionGeometry(grid);
        const QColor ground = shot.pixelColor(row.right() - 3, row.center().y());
        Cell cell;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x < row.left() + 32; ++x) {
                const QColor c = shot.pixelColor(x, y);
                const int off = std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                                std::abs(c.blue() - ground.blue());
                cell.marked += off > 24 ? 1 : 0;
                cell.panel = cell.panel || shot.pixelColor(x, y) == QColor(55, 55, 55);
            }
        return cell;
    };
    ASSERT_TRUE(grid->isChecked());
    const Cell on = openAndLook("program_start_menu_checked");
    QTest::mouseClick(display, Qt::LeftButton, Qt::NoModifier, display->actionGeometry(grid).center());
    MainWindowScreen::ClosePopups();
    ASSERT_FALSE(grid->isChecked());
    const Cell off = openAndLook("program_start_menu_unchecked");
    MainWindowScreen::ClosePopups();
    EXPECT_TRUE(on.panel);
    EXPECT_FALSE(off.panel);
    // The panel covers more than the picture's own pixels.
    EXPECT_GT(on.marked, off.marked + 100) << on.marked << " " << off.marked;
}

} // namespace program_start_test

namespace program_start_test {

// The new-features windows shown at the moment.
std::vector<PreviewNoticeWindow*> ShownNotices()
{
    std::vector<PreviewNoticeWindow*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* notice = qobject_cast<PreviewNoticeWindow*>(widget); notice != nullptr && notice->isVisible())
            shown.push_back(notice);
    return shown;
}

// The first start shows the new-features window and forgets the earlier versions' notices;
// "Don't show again" and Close keep it away at the next start.
TEST_F(ProgramStart, TheNewFeaturesWindowShowsUntilItIsPutAway)
{
    Store("New VD Notice_ver_2.3").remove(QStringLiteral("show"));
    Store("New VD Notice_ver_2.1").setValue(QStringLiteral("show"), false);
    noticeExpected = true;
    Start({});
    std::vector<PreviewNoticeWindow*> shown = ShownNotices();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(Store("New VD Notice_ver_2.1").allKeys().isEmpty());
    QTest::mouseClick(shown[0]->ui.checkBox, Qt::LeftButton);
    QTest::mouseClick(shown[0]->GetCloseButton(), Qt::LeftButton);
    EXPECT_TRUE(ShownNotices().empty());
    EXPECT_FALSE(Store("New VD Notice_ver_2.3").value(QStringLiteral("show"), true).toBool());
    noticeExpected = false;
    Restart();
    EXPECT_TRUE(ShownNotices().empty());
}

// At a first start the preview overlay over the window asks for a click anywhere: it takes that
// click (the new-features window, which would take every click from it, waits), and the
// new-features window shows from its first page once the overlay has gone.
TEST_F(ProgramStart, ThePreviewOverlayTakesItsClickBeforeTheNewFeaturesWindowShows)
{
    Store("New VD Notice_ver_2.3").remove(QStringLiteral("show"));
    Store("Beta Preview Notice").remove(QStringLiteral("show"));
    noticeExpected = true;
    Start({});
    PreviewNoticeFeedback* overlay = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<PreviewNoticeFeedback*>(widget); found != nullptr && found->isVisible())
            overlay = found;
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay));
    EXPECT_TRUE(ShownNotices().empty()) << "the new-features window waits for the overlay";
    // Far from the overlay's notice, on the dimmed window.
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(30, overlay->height() - 30));
    EXPECT_FALSE(overlay->isVisible()) << "the click goes on";
    ASSERT_TRUE(QTest::qWaitFor([] { return ShownNotices().size() == 1u; })) << "then the new-features window";
    EXPECT_EQ(ShownNotices()[0]->GetCurrentPage(), 0) << "from its first page";
    // Put away for the starts that follow.
    QTest::mouseClick(ShownNotices()[0]->ui.checkBox, Qt::LeftButton);
    QTest::mouseClick(ShownNotices()[0]->GetCloseButton(), Qt::LeftButton);
    EXPECT_TRUE(ShownNotices().empty());
}

} // namespace program_start_test
