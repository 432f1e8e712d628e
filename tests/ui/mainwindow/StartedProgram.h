#pragma once

#include "MainWindowScreen.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"
#include "support/ModalDialogs.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WindowInput.h"
#include "ui/dialogs/DialogCreateButtonHeadHole.h"
#include "ui/dialogs/DialogCreateRectangle.h"
#include "ui/dialogs/DialogImportDXF.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/dialogs/SwatchItemWidget.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/mainwindow/VLTitleBar.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/startup/InitializeApplication.h"
#include "ui/startup/LocalPeer.h"
#include "ui/startup/VLSingleApplication.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/PlugIn.h"
#include "ui/widgets/VLElementList.h"
#include "ui/widgets/VLListItemWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// The program as main starts it, on a real X screen: the start-up object builds the title frame,
// moves the menus into its title bar, builds the main window with its docks, and the 3D window's
// first tick runs the project start-up. Each test is a start of its own, past the first run (the
// graphic options, the preview notice and the avatar editor were put away with "Don't show
// again"); the message boxes go to boxes.
namespace started_program {

using namespace Velira;

using VeliraTest::Inside;

// The program as it starts with the bond and skive switch on, which the shipped switches leave off:
// the pages read it when the window builds them, so it is set before the start and put back after.
struct BondSkiveSwitchedOn
{
    BondSkiveSwitchedOn() { Velira::PlugIn::SetOn(Velira::PlugIn::kBondSkive, true); }
    ~BondSkiveSwitchedOn() { Velira::PlugIn::SetOn(Velira::PlugIn::kBondSkive, false); }
    BondSkiveSwitchedOn(const BondSkiveSwitchedOn&) = delete;
    BondSkiveSwitchedOn& operator=(const BondSkiveSwitchedOn&) = delete;
};

// The program's settings store of the name.
inline QSettings Store(const char* name)
{
    return QSettings(Velira::GetVersionInfo().GetProductFullName(), QLatin1String(name));
}

class StartedProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Velira::FillProgramVersion();
        const QString assets = Velira::GetAssetFolderPath();
        for (const QStringList& folder : Velira::GetDefaultAssetFolders())
            ASSERT_TRUE(QDir().mkpath(assets + folder[1]));
        QSettings graphic = Store("Graphic Option");
        graphic.setValue(QStringLiteral("registryVersion"), 1);
        graphic.setValue(QStringLiteral("turnOffOption"), true);
        Store("Beta Preview Notice").setValue(QStringLiteral("show"), false);
        Store("AvatarEditor").setValue(QStringLiteral("dialogOpenCheckBox"), true);
        Store("Status").clear();
        // The DXF import's choices an earlier test made (a unit for files that name none, a turn)
        // would read this test's files: each test starts with the choices of a first start.
        Store("preference").remove(QStringLiteral("DXF"));
        Velira::View3DBase::startUpPending = true;
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override
    {
        // The library outlives the window: the next start in this process finds no garment of this one.
        if (window != nullptr && start != nullptr)
            window->NewGarment();
        if (start != nullptr) {
            delete start->GetTitleFrame();
            VLSingleApplication::MainWindow() = nullptr;
            delete start;
        }
        peer.reset();
        // The default fabric the test's start made (the new garments make it anew) goes with it, so
        // that the next start in this process finds the library as a new process does: one default
        // fabric, not a second beside the one of the start before.
        if (startedOnce) {
            const auto& fabrics = Velira::Library::Fabrics();
            std::vector<Velira::Fabric*> made;
            for (Velira::Fabric* fabric : fabrics)
                if (fabric != nullptr && fabric->isDefaultFabric &&
                    std::find(fabricsBeforeStart.begin(), fabricsBeforeStart.end(), fabric) == fabricsBeforeStart.end())
                    made.push_back(fabric);
            for (Velira::Fabric* fabric : made)
                fabric->MinusRefer();
            Velira::Library::PurgeFabricsAndMaterials();
            if (std::find(fabrics.begin(), fabrics.end(), Velira::Library::GetCurrentFabric()) == fabrics.end())
                Velira::Library::SetCurrentFabric(nullptr);
        }
        // A normal quit takes the autosave away, or the next start would offer this test's garment
        // back (a long run of tests reaches the autosave's interval).
        Velira::DeleteAutosaveFiles();
        if (Velira::PatternEditor* editor = Velira::Library::GetPatternEditor()) {
            editor->savedStackPos = editor->curStackPos;
            // The editor outlives the window too: the next start snaps as a new process starts.
            editor->SetSnappingActive(Velira::PatternEditor::kSnappingAtStart);
        }
        // So is the application mode: the next start begins in simulation, as a new process does.
        Velira::SetPlayMode(Velira::PlayModeSimulation);
        QApplication::setQuitOnLastWindowClosed(true);
    }

    // The program started with the arguments, up to its first tick's project start-up, its frame
    // active (unless the new-features window is expected to keep the focus).
    void Start(const QStringList& arguments)
    {
        // One program at a time, as one process runs one: a second start over a running one leaves
        // the first window alive and holding the library's elements until the process ends.
        ASSERT_TRUE(start.isNull()) << "the program is already running: Restart ends it first";
        for (const QString& argument : QStringList{QStringLiteral("/opt/velira/velira")} + arguments)
            commandLine.push_back(argument.toLocal8Bit());
        for (QByteArray& argument : commandLine)
            argumentPointers.push_back(argument.data());
        argumentPointers.push_back(nullptr);
        // Each test process's programs are instances of their own: two test processes sharing a
        // home would otherwise find each other's lock, and the later one would hand its command line
        // over and quit instead of starting.
        peer = std::make_unique<LocalPeer>(
            QStringLiteral("velira-started-program-%1-%2").arg(QCoreApplication::applicationPid()).arg(++starts));
        if (!startedOnce) {
            fabricsBeforeStart.assign(Velira::Library::Fabrics().begin(), Velira::Library::Fabrics().end());
            startedOnce = true;
        }
        // The autosave's interval counts from the start, as in a new process: else a start late in a
        // long run wrote an autosave at its first undo step, and its own project start-up then
        // offered to recover it.
        QElapsedTimer sinceSystemStart;
        sinceSystemStart.start();
        Velira::Library::GetState().lastAutosaveTime = double(sinceSystemStart.msecsSinceReference());
        start = new InitializeApplication(int(commandLine.size()), argumentPointers.data(), *peer, nullptr);
        start->endEventLoop = [] {};
        start->Start();
        // The program's clock: the start-up timer runs out, then the 3D window ticks.
        start->OnInitializeTimer();
        window = start->GetMainWindow();
        ASSERT_NE(window, nullptr);
        frame = start->GetTitleFrame();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return !Velira::View3DBase::startUpPending && window->projectInitialized; }, 20000));
        if (!keepStartUpSheetView)
            ViewSheetMiddle();
        if (noticeExpected)
            return;
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    // The 2D window zoomed onto the middle of the pattern sheet, where the tests' pieces drawn at
    // pixel positions land (VeliraTest::ViewSheetMiddle).
    void ViewSheetMiddle() const
    {
        if (Velira::PatternEditor* editor = Velira::Library::GetPatternEditor()) {
            VeliraTest::ViewSheetMiddle(*editor);
            window->Redraw2DView();
        }
    }
    // The program ended and started again on the same settings, as a person starts it the next time,
    // with the arguments.
    void Restart(const QStringList& arguments = {})
    {
        delete start->GetTitleFrame();
        VLSingleApplication::MainWindow() = nullptr;
        delete start;
        commandLine.clear();
        argumentPointers.clear();
        Velira::View3DBase::startUpPending = true;
        Start(arguments);
    }
    // Chooses a mode from the title bar's mode button with the mouse.
    void ChooseMode(QAction* entry) { ASSERT_TRUE(VeliraTest::ChooseMode(frame->GetTitleBar(), entry)); }
    // A key pressed and released as the windowing system delivers it to the frame: to the widget
    // with the keyboard focus, after the shortcuts had their say.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        VeliraTest::PressKey(frame, key, modifiers);
    }
    // Chooses the entry of the File menu with the mouse.
    void ChooseFromFileMenu(QAction* entry)
    {
        QMenu* menu = window->ui.menu_File;
        MainWindowScreen::ClickTitle(window->ui.myMenuBar, menu);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    }
    // One tick of the 3D window, its timer held: the simulation steps once and the window draws.
    void Tick(int ticks = 1)
    {
        Velira::View3DBase* scene = window->GetView3D();
        for (int i = 0; i < ticks; ++i) {
            scene->frameDrawn = true;
            scene->Tick();
            window->StopView3DTimer();
            (void)QTest::qWaitFor([&] { return scene->frameDrawn; }, 20000);
        }
    }
    // Space in the 3D window, ticks of the drape, Space again.
    void Drape(int ticks)
    {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        QTest::keyClick(frame->windowHandle(), Qt::Key_Space);
        window->StopView3DTimer();
        ASSERT_TRUE(window->ui.action_SimStop->isChecked()) << "Space starts the drape";
        Tick(ticks);
        QTest::keyClick(frame->windowHandle(), Qt::Key_Space);
        window->StartView3DTimer();
        ASSERT_FALSE(window->ui.action_SimStop->isChecked()) << "Space stops it";
    }
    // Clicks the tool button that shows the action, wherever the frame shows it; false when no
    // button shows it.
    bool ClickTool(QAction* action) const { return VeliraTest::ClickToolButton(frame, action); }
    // Starts the program, unless the fixture already did, with a new garment of its own and nothing
    // to save, since the tests before may have left theirs; the work's save question is answered NO.
    // Gives the pattern editor, and the 2D window once it shows.
    void StartWithNewGarment(Velira::PatternEditor*& editor, View2DWidget*& sheet)
    {
        if (start.isNull())
            ASSERT_NO_FATAL_FAILURE(Start({}));
        boxes.shown.clear();
        boxes.answer = MessageBoxResult::No;
        editor = Velira::Library::GetPatternEditor();
        ASSERT_NE(editor, nullptr);
        window->NewGarment();
        window->garmentModified = false;
        editor->savedStackPos = editor->curStackPos;
        sheet = window->view2DWidget;
        ASSERT_TRUE(QTest::qWaitFor([&sheet] { return sheet->isVisible() && sheet->width() > 200; }));
    }
    // The tool chosen with its tool button, or with its key where no button shows it.
    void Tool(QAction* action)
    {
        if (!ClickTool(action)) {
            const QKeyCombination key = action->shortcut()[0];
            QTest::keyClick(frame->windowHandle(), key.key(), key.keyboardModifiers());
        }
        ASSERT_TRUE(action->isChecked()) << action->objectName().toStdString();
    }
    // A rectangle drawn in the 2D window with the rectangle tool: a drag from one corner to the other.
    void DrawRectangle(const QPoint& from, const QPoint& to)
    {
        Tool(window->ui.action_CreateRectanglePattern);
        DragOnSheet(from, to);
    }
    // An internal rectangle drawn with its tool: a drag from one corner to the other.
    void DrawInternalRectangle(const QPoint& from, const QPoint& to)
    {
        UseCommand(window->ui.action_CreateInnerRectangle);
        ASSERT_TRUE(window->ui.action_CreateInnerRectangle->isChecked());
        DragOnSheet(from, to);
    }
    // The rectangle tool (its key S) and a click in the 2D window, the size (mm) typed into its
    // dialog; the piece once the 3D window's ticks put it into the cloth, or null.
    Velira::Pattern* DrawRectangle(const QPoint& at, int width, int height)
    {
        Velira::PatternEditor* editor = Velira::Library::GetPatternEditor();
        View2DWidget* sheet = window->view2DWidget;
        const std::size_t before = editor->patterns.size();
        frame->activateWindow();
        QTest::mouseMove(sheet, at);
        QTest::keyClick(sheet, Qt::Key_S);
        if (!window->ui.action_CreateRectanglePattern->isChecked())
            Tool(window->ui.action_CreateRectanglePattern);
        bool answered = false;
        QTimer::singleShot(0, [&answered, width, height] {
            DialogCreateRectangle* dialog = nullptr;
            if (!QTest::qWaitFor([&] {
                    dialog = qobject_cast<DialogCreateRectangle*>(QApplication::activeModalWidget());
                    return dialog != nullptr && dialog->isVisible();
                }))
                return;
            for (const auto& [name, value] : {std::pair{"RectWidth", width}, std::pair{"RectHeight", height}}) {
                auto* field = dialog->findChild<QDoubleSpinBox*>(QLatin1String(name));
                if (field == nullptr)
                    return;
                field->setFocus();
                field->selectAll();
                QTest::keyClicks(field, QString::number(value));
            }
            answered = true;
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        });
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(answered) << "the rectangle tool asks for the size";
        if (editor->patterns.size() != before + 1) {
            ADD_FAILURE() << "no rectangle";
            return nullptr;
        }
        ClickTool(window->ui.action_PatternEdit);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const Velira::ClothController* cloth = Velira::Library::GetClothController();
                return cloth != nullptr && cloth->patterns.size() >= editor->patterns.size();
            },
            5000));
        return editor->patterns.back();
    }
    // A left-button drag across the 2D window in six moves, as the hand makes it.
    void DragOnSheet(const QPoint& from, const QPoint& to)
    {
        View2DWidget* sheet = window->view2DWidget;
        QTest::mouseMove(sheet, from);
        QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 6; ++step) {
            QTest::mouseMove(sheet, from + (to - from) * step / 6);
            QTest::qWait(20);
        }
        QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, to);
        QTest::qWait(50);
    }
    // An import of the File menu's tree with the mouse: the file named in the file dialog, then its
    // options confirmed with OK (an avatar, for a mesh or a scene file).
    void ImportWithOptions(QAction* entry, const QString& path)
    {
        QImage shot;
        QImage options;
        double scale = 0.;
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("started-program-import-file"), shot);
        MainWindowScreen::AnswerImportOptions(true, options, scale, QStringLiteral("started-program-import-options"));
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, entry);
    }
    // File > Import > DXF-AAMA with the mouse, the file named in its dialog and its options taken as
    // they are.
    void ImportDxfThroughFileMenu(const QString& dxf)
    {
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(dxf, QStringLiteral("started-program-dxf-import"), dialog);
        bool options = false;
        VeliraTest::WhenShownLater<DialogImportDXF>(
            [](DialogImportDXF& shown) { QTest::mouseClick(shown.okButton, Qt::LeftButton); }, options);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_ImportDXF);
        EXPECT_TRUE(options) << "the import's options were asked";
    }
    // The row scrolled into the property dock's view, as a person scrolls to it.
    static void ScrollTo(QWidget* row)
    {
        for (QWidget* parent = row->parentWidget(); parent != nullptr; parent = parent->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(parent)) {
                area->ensureWidgetVisible(row);
                QTest::qWait(20);
                return;
            }
    }
    // A property row's list scrolled into view and opened with a click, its entry reached with the
    // arrow keys and taken with Return (a click on an entry right after the opening click counts as
    // the end of that click).
    static void ChooseItem(QComboBox* list, int item)
    {
        ScrollTo(list);
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView* entries = list->view();
        ASSERT_TRUE(QTest::qWaitFor([entries] { return entries->isVisible(); }));
        QTest::keyClick(entries, Qt::Key_Home);
        for (int i = 0; i < item; ++i)
            QTest::keyClick(entries, Qt::Key_Down);
        QTest::keyClick(entries, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([entries] { return !entries->isVisible(); }));
    }
    // Runs the command as a person finds it: its tool button where the frame shows one, else its
    // entry in the menus of the title bar.
    void UseCommand(QAction* action)
    {
        if (!ClickTool(action))
            MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, action);
    }
    // The 2D window's pixel (y down) of a point of the pattern sheet.
    QPoint OnSheet(const Velira::vec2& world) const
    {
        return VeliraTest::SheetPixel(*Velira::Library::GetPatternEditor(), *window->view2DWidget, world);
    }
    // The 3D window's pixel (y down) of a point of the scene.
    QPoint OnStage(const Velira::vec3& world) const
    {
        const Velira::vec2 screen = window->GetView3D()->GetCurrentCamera()->WorldToScreen(world);
        return QPoint(int(std::lround(screen.x)), window->view3DWidget->height() - 1 - int(std::lround(screen.y)));
    }
    // The widget as the screen shows it (OpenGL windows included), saved as name.png.
    static QImage ScreenShot(QWidget* widget, const QString& name)
    {
        QTest::qWait(150);
        return WidgetShots::FromScreen(widget, name);
    }
    // The blue pixels of a piece's note drawn at the sheet's pixel in the shot: its text runs to the
    // right of its place and stands on it.
    static int NotePixels(const QImage& shot, const QPoint& at)
    {
        const QRect box = QRect(at - QPoint(2, 22), QSize(170, 28)) & shot.rect();
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c(shot.pixel(x, y));
                count += c.blue() > 170 && c.red() < 110 && c.green() < 110 ? 1 : 0;
            }
        return count;
    }
    // A point of the sheet whose pieces the 3D window shows in its middle.
    QPoint UpperSheet() const
    {
        const QRect area = window->view2DWidget->rect();
        return QPoint(area.center().x(), area.top() + area.height() / 3);
    }
    // A button or buttonhole placed with the 3D window's tool for it, clicked on the stage point.
    Velira::ButtonBase* PlaceTrim(QAction* tool, QPoint at)
    {
        Velira::PatternEditor* editor = Velira::Library::GetPatternEditor();
        const auto trims = [editor] {
            std::vector<Velira::ButtonBase*> found;
            for (Velira::Pattern* pattern : editor->patterns) {
                if (auto* button = dynamic_cast<Velira::ButtonHead*>(pattern))
                    found.push_back(button);
                for (Velira::FabricShape2D* graphic : pattern->PrintTextures)
                    if (auto* hole = dynamic_cast<Velira::ButtonHole*>(graphic))
                        found.push_back(hole);
            }
            return found;
        };
        const std::vector<Velira::ButtonBase*> before = trims();
        UseCommand(tool);
        Velira::ButtonBase* placed = nullptr;
        // The click is answered once the 3D window has drawn its pick, which a busy machine delays;
        // a click the window has not answered is made again, as a person does.
        for (int attempt = 0; attempt < 3 && placed == nullptr; ++attempt) {
            QTest::mouseMove(window->view3DWidget, at);
            QTest::qWait(100);
            QTest::mouseClick(window->view3DWidget, Qt::LeftButton, Qt::NoModifier, at);
            QTest::qWaitFor(
                [&] {
                    for (Velira::ButtonBase* trim : trims())
                        if (std::find(before.begin(), before.end(), trim) == before.end())
                            placed = trim;
                    return placed != nullptr;
                },
                3000);
        }
        return placed;
    }
    // Materials > Button > Button, a click on the world point in the 2D window, the number of sewing
    // layers typed into its dialog (when not 1) and OK; then the pieces' tools again. The new button,
    // or null.
    Velira::ButtonHead* PlaceButtonIn2D(const Velira::vec2& world, int layers = 1)
    {
        Velira::PatternEditor* editor = Velira::Library::GetPatternEditor();
        View2DWidget* sheet = window->view2DWidget;
        const auto buttons = [editor] {
            std::vector<Velira::ButtonHead*> found;
            for (Velira::Pattern* pattern : editor->patterns)
                if (auto* button = dynamic_cast<Velira::ButtonHead*>(pattern))
                    found.push_back(button);
            return found;
        };
        const std::vector<Velira::ButtonHead*> before = buttons();
        // A click lost on a busy machine is made again, as a person does.
        for (int attempt = 0; attempt < 3 && !window->ui.actionCreate_Button->isChecked(); ++attempt)
            MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionCreate_Button);
        EXPECT_TRUE(window->ui.actionCreate_Button->isChecked()) << "the button tool";
        const QPoint at = OnSheet(world);
        QTest::mouseMove(sheet, at);
        // Answered from within the dialog's own event loop, which the click starts.
        bool asked = false;
        QTimer::singleShot(0, [&asked, layers] {
            DialogCreateButtonHeadHole* ask = nullptr;
            if (!QTest::qWaitFor([&] {
                    ask = qobject_cast<DialogCreateButtonHeadHole*>(QApplication::activeModalWidget());
                    return ask != nullptr && ask->isVisible();
                }))
                return;
            asked = true;
            if (layers != 1) {
                ask->spinBoxNOL->setFocus();
                ask->spinBoxNOL->selectAll();
                QTest::keyClicks(ask->spinBoxNOL, QString::number(layers));
            }
            QTest::mouseClick(ask->pushButtonOK, Qt::LeftButton);
        });
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(asked) << "the button tool asks for the button's face and layers";
        Velira::ButtonHead* added = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (Velira::ButtonHead* button : buttons())
                    if (std::find(before.begin(), before.end(), button) == before.end())
                        added = button;
                return added != nullptr;
            },
            3000))
            << "a button";
        UseCommand(window->ui.actionMove_Pattern);
        ClickTool(window->ui.action_PatternEdit);
        return added;
    }
    // A piece drawn with the mouse in the 2D window: the polygon tool from its button, the corners
    // of a rectangle of the given half sizes (pixels) about the sheet's pixel, the first again.
    Velira::Pattern* DrawPiece(QPoint middle, int halfWidth, int halfHeight)
    {
        Velira::PatternEditor* editor = Velira::Library::GetPatternEditor();
        const std::size_t before = editor->patterns.size();
        if (!ClickTool(window->ui.action_PatternCreate) || editor->GetEditMode() != Velira::EditMode::CreatePattern) {
            ADD_FAILURE() << "the polygon tool did not start";
            return nullptr;
        }
        QWidget* sheet = window->view2DWidget;
        for (const QPoint& corner :
             {QPoint(-halfWidth, -halfHeight), QPoint(halfWidth, -halfHeight), QPoint(halfWidth, halfHeight),
              QPoint(-halfWidth, halfHeight), QPoint(-halfWidth, -halfHeight)}) {
            QTest::mouseMove(sheet, middle + corner);
            QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, middle + corner);
            QTest::qWait(30);
        }
        // Back to the editing tool, where a click selects.
        ClickTool(window->ui.action_PatternEdit);
        if (editor->patterns.size() != before + 1) {
            ADD_FAILURE() << "the closed outline made no piece";
            return nullptr;
        }
        // The 3D window shows the new piece on its next ticks.
        QTest::qWait(300);
        return editor->patterns.back();
    }
    // The property page of the kind once the dock shows it; null (and a failure) when none shows.
    template <typename Page>
    Page* ShownPage() const
    {
        Page* shown = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            for (Page* page : window->findChildren<Page*>())
                if (page->isVisible())
                    shown = page;
            return shown != nullptr;
        })) << Page::staticMetaObject.className()
            << " shows";
        return shown;
    }
    // A fabric added with the fabric list's ADD button, and the page of its front face once the
    // fabric page shows it; the page is null when none does.
    PageMaterial* AddFabricAndShowItsFrontPage(Velira::Fabric*& added) const
    {
        window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
        QTest::mouseClick(window->fabricList->pushButtonAdd, Qt::LeftButton);
        added = Velira::Library::GetShownFabrics().back();
        PageMaterial* front = nullptr;
        (void)QTest::qWaitFor([&] {
            for (PageMaterial* page : window->findChildren<PageMaterial*>())
                if (page->isVisible() && page->GetSide() == 0 && page->colorControl != nullptr &&
                    page->GetFirstMaterial() == added->GetMaterial(0))
                    front = page;
            return front != nullptr;
        });
        return front;
    }
    // The object browser's fabric list shown, and its row of the fabric once it shows; null when
    // none does.
    FabricItemWidget* FabricRow(const Velira::Fabric* fabric) const
    {
        window->objectBrowserTabs->setCurrentWidget(window->fabricList->parentWidget());
        FabricItemWidget* row = nullptr;
        // A row that never shows is the null returned.
        (void)QTest::qWaitFor([&] {
            for (FabricItemWidget* item : window->fabricList->findChildren<FabricItemWidget*>())
                if (item->GetFabric() == fabric && item->isVisible())
                    row = item;
            return row != nullptr;
        });
        return row;
    }
    // The fabric's row of the Fabric tab clicked, then the picture chosen with the open button of
    // the texture row of the fabric page the click shows, through its file dialog.
    void ChooseFabricPicture(Velira::Fabric* fabric, const QString& picture)
    {
        FabricItemWidget* row = FabricRow(fabric);
        ASSERT_NE(row, nullptr) << "the fabric's row shows";
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
        auto* page = qobject_cast<FabricPropertyWidget*>(window->GetPropertyPage(VeliraRuzivodi::PropertyPageFabric));
        ASSERT_TRUE(page != nullptr && QTest::qWaitFor([page] { return page->isVisible(); })) << "the fabric page";
        VLEditImageT<Velira::FaceMaterial>* texture = page->GetMaterialPage(0)->textureControl;
        ASSERT_NE(texture, nullptr);
        ScrollTo(texture);
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(picture, QStringLiteral("started_program_texture_dialog"), dialog);
        QTest::mouseClick(texture->ui.btModif, Qt::LeftButton);
        QTest::qWait(100);
        ASSERT_FALSE(dialog.isNull()) << "the texture row's open button showed the file dialog";
    }
    // The object browser's stitch style list shown, and its top row once it shows; null when none
    // does.
    VLListItemWidget* TopStitchStyleRow() const
    {
        window->objectBrowserTabs->setCurrentWidget(window->topStitchStyleList->parentWidget());
        VLListItemWidget* row = nullptr;
        // A row that never shows is the null returned.
        (void)QTest::qWaitFor([&] {
            for (VLListItemWidget* item : window->topStitchStyleList->findChildren<VLListItemWidget*>())
                if (item->isVisible() && (row == nullptr || item->y() < row->y()))
                    row = item;
            return row != nullptr;
        });
        return row;
    }
    // The names a list of the object browser shows, top to bottom, its tab shown: its rows of
    // fabrics or button styles, or of stitch styles.
    QStringList ListedRows(QWidget* list) const
    {
        window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
        QTest::qWait(100);
        std::vector<std::pair<int, QString>> rows;
        for (SwatchItemWidget* item : list->findChildren<SwatchItemWidget*>())
            if (item->isVisible() && item->GetElement() != nullptr)
                rows.emplace_back(item->mapTo(list, QPoint(0, 0)).y(), item->GetElement()->GetName());
        for (VLListItemWidget* item : list->findChildren<VLListItemWidget*>())
            if (item->isVisible())
                rows.emplace_back(item->mapTo(list, QPoint(0, 0)).y(), item->Name->text());
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList names;
        for (const auto& row : rows)
            names.push_back(row.second);
        return names;
    }
    // The swatches the rows of a list of the object browser show, top to bottom, its tab shown.
    std::vector<QImage> ListedSwatches(QWidget* list) const
    {
        window->objectBrowserTabs->setCurrentWidget(list->parentWidget());
        QTest::qWait(100);
        std::vector<std::pair<int, QImage>> rows;
        for (SwatchItemWidget* item : list->findChildren<SwatchItemWidget*>())
            if (item->isVisible() && item->GetElement() != nullptr)
                rows.emplace_back(item->mapTo(list, QPoint(0, 0)).y(),
                                  item->textureImage->pixmap().toImage().convertToFormat(QImage::Format_ARGB32));
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<QImage> swatches;
        for (const auto& row : rows)
            swatches.push_back(row.second);
        return swatches;
    }
    void ExpectNoBox()
    {
        for (const auto& shown : boxes.shown)
            ADD_FAILURE() << "unexpected box: " << shown.request.text.toStdString();
        boxes.shown.clear();
    }

    VeliraTest::RecordingMessageBoxService boxes;
    std::vector<QByteArray> commandLine;
    std::vector<char*> argumentPointers;
    std::unique_ptr<LocalPeer> peer;
    QPointer<InitializeApplication> start;
    // The fabrics of the library before the test's first start, whose default fabrics are not its own.
    bool startedOnce = false;
    std::vector<Velira::Fabric*> fabricsBeforeStart;
    VeliraRuzivodi* window = nullptr;
    QPointer<TitleFrame> frame;
    bool noticeExpected = false;
    // The 2D window left as the start shows it, not zoomed onto the middle of the sheet.
    bool keepStartUpSheetView = false;
    static inline int starts = 0;
};

// The program started without arguments before each test, what its start-up showed put aside.
class RunningProgram : public StartedProgram
{
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        Start({});
        boxes.shown.clear();
    }
};

} // namespace started_program

using started_program::RunningProgram;
using started_program::StartedProgram;
