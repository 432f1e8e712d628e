#pragma once

// The program as a person starts, works and ends it, for the suites that go the whole road through
// the windows the start-up builds: the start as main runs it, a watcher that answers what stands in
// a person's way, the menus, tool buttons and keys as a person uses them, and the quit.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/view/View3DBase.h"
#include "support/WindowInput.h"
#include "ui/dialogs/DialogAvatarEditor.h"
#include "ui/dialogs/DialogGraphicOption.h"
#include "ui/dialogs/DialogImportOBJ.h"
#include "ui/dialogs/DialogPosFileLoad.h"
#include "ui/dialogs/DialogSelectSize.h"
#include "ui/dialogs/PreviewNoticeFeedback.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/mainwindow/VLTitleBar.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/startup/DialogMessageBox.h"
#include "ui/startup/InitializeApplication.h"
#include "ui/startup/LocalPeer.h"
#include "ui/startup/ProgramStart.h"
#include "ui/startup/VLSingleApplication.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace program_road {

using namespace Velira;
using VeliraTest::ChooseMode;
using VeliraTest::ClickToolButton;
using VeliraTest::PointAt;
using VeliraTest::PressKey;
using VeliraTest::SheetPixel;

// Watches for what the program puts in a person's way while it starts and works, and answers it
// as a person does: the graphic options with OK, the preview notice with a click, the size choice
// of a graded pattern file with Load (the file's own size), and each message box with the answer
// the test expects (NO when none is expected). Every message box is recorded.
struct Watcher
{
    Watcher()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] { Look(); });
        timer.start();
    }
    void Look()
    {
        if (showing)
            return;
        // The windows that wait for an answer, whichever of them the application counts as modal.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !window->property("answered").toBool())
                Answer(window);
    }
    // The test's look under a window that has just shown; nothing is answered meanwhile.
    void Show(QWidget* window)
    {
        if (!onShown)
            return;
        showing = true;
        onShown(window);
        showing = false;
    }
    void Answer(QWidget* window)
    {
        if (auto* options = qobject_cast<DialogGraphicOption*>(window)) {
            options->setProperty("answered", true);
            QTest::mouseClick(options->okButton, Qt::LeftButton);
        } else if (auto* notice = qobject_cast<PreviewNoticeFeedback*>(window)) {
            notice->setProperty("answered", true);
            QTest::mouseClick(notice, Qt::LeftButton, Qt::NoModifier, QPoint(200, 50));
        } else if (auto* box = qobject_cast<DialogMessageBox*>(window)) {
            box->setProperty("answered", true);
            Show(box);
            boxes.push_back(box->messageLabel->toPlainText());
            // An internal error is kept apart and answered CANCEL, which lets the program go on, so
            // that the test can say what came of it instead of ending with the program.
            const bool internalError = box->type == MessageBoxType::ReportAndQuit;
            if (internalError)
                internalErrors.push_back(box->errorCode + QStringLiteral(": ") + box->messageLabel->toPlainText());
            const QString answer = internalError       ? QStringLiteral("CANCEL")
                                   : answers.isEmpty() ? QStringLiteral("NO")
                                                       : answers.takeFirst();
            const QList<QAbstractButton*> buttons = box->buttonBox->buttons();
            for (QAbstractButton* button : buttons)
                if (button->text() == answer)
                    QTest::mouseClick(button, Qt::LeftButton);
            // A notice of one button is taken note of with that button.
            if (box->isVisible() && buttons.size() == 1)
                QTest::mouseClick(buttons.front(), Qt::LeftButton);
            // A box without that answer is closed as its close button does.
            if (box->isVisible())
                box->reject();
        } else if (auto* sizes = qobject_cast<DialogSelectSize*>(window)) {
            sizes->setProperty("answered", true);
            QTest::mouseClick(sizes->okButton, Qt::LeftButton);
        } else if (auto* pose = qobject_cast<DialogPosFileLoad*>(window)) {
            pose->setProperty("answered", true);
            boxes.push_back(QStringLiteral("Load Pose & Size"));
            QTest::mouseClick(poseAndSize ? pose->okButton : pose->cancelButton, Qt::LeftButton);
        } else if (auto* files = qobject_cast<QFileDialog*>(window); files != nullptr && !typed.isEmpty()) {
            // The whole path in the name field and Return, again every half second until the
            // dialog takes it: a dialog that has only just shown may miss the first.
            if (files == lastFiles && sinceTyped.isValid() && sinceTyped.elapsed() < 500)
                return;
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr)
                return;
            if (files != lastFiles)
                Show(files);
            lastFiles = files;
            sinceTyped.start();
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
        }
    }
    QTimer timer;
    QStringList boxes;          // the texts of the message boxes shown
    QStringList internalErrors; // the code and text of each internal-error box shown
    QStringList answers;        // the buttons to press, in order
    QString typed;              // the path to type into the next file dialog
    bool poseAndSize = false;   // YES to a garment's pose and size question (NO otherwise)
    // Given each message box and file dialog once, as it shows and before it is answered: a test
    // looks at the windows under it there.
    std::function<void(QWidget*)> onShown;
    bool showing = false;
    QPointer<QFileDialog> lastFiles;
    QElapsedTimer sinceTyped;
};

// The command line of the start, kept alive while the start-up reads it.
struct CommandLine
{
    QByteArray program = QByteArrayLiteral("velira");
    char* vector[2] = {program.data(), nullptr};
};

// Starts the program as main does and waits for the project of the first tick. At the first start
// in a home the avatar editor opens right after the project; a person closes it.
inline void StartProgram(CommandLine& commandLine, LocalPeer& peer, bool firstStart,
                         std::unique_ptr<ProgramStart>& start, InitializeApplication*& startUp)
{
    startUp = nullptr;
    start = std::make_unique<ProgramStart>(1, commandLine.vector, peer);
    InitializeApplication* found = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            found = QCoreApplication::instance()->findChild<InitializeApplication*>();
            return found != nullptr && found->GetMainWindow() != nullptr;
        },
        30000));
    VeliraRuzivodi* window = found->GetMainWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->projectInitialized; }, 60000));
    DialogAvatarEditor* avatarEditor = nullptr;
    const bool opened = QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* editor = qobject_cast<DialogAvatarEditor*>(widget); editor != nullptr && editor->isVisible())
                    avatarEditor = editor;
            return avatarEditor != nullptr;
        },
        firstStart ? 10000 : 1000);
    if (firstStart) {
        ASSERT_TRUE(opened);
    }
    if (avatarEditor != nullptr) {
        QTest::mouseClick(avatarEditor->findChild<QAbstractButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
        EXPECT_FALSE(avatarEditor->isVisible());
    }
    // The roads draw their pieces at pixel positions chosen for the middle of the sheet.
    if (PatternEditor* editor = Library::GetPatternEditor()) {
        VeliraTest::ViewSheetMiddle(*editor);
        window->Redraw2DView();
    }
    QTest::qWait(300);
    startUp = found;
}

// Ends the program as its quit does: the main window, the title frame and the start-up go.
inline void QuitProgram(std::unique_ptr<ProgramStart>& start, InitializeApplication*& startUp)
{
    VLSingleApplication::MainWindow() = nullptr;
    delete startUp->GetTitleFrame();
    delete startUp;
    startUp = nullptr;
    start.reset();
    VLSingleApplication::ReleaseAtQuit();
    // The next start in this process runs the start-up's project as a new process does.
    View3DBase::startUpPending = true;
}

// The program started as main starts it, for the first time in the test's home, its title frame
// the active window; quit when this goes. Start fails the test when the program does not come up.
struct StartedProgram
{
    explicit StartedProgram(const QString& peerName) : peer(peerName) {}
    ~StartedProgram()
    {
        watcher.timer.stop();
        if (startUp != nullptr)
            QuitProgram(start, startUp);
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // A start after the first in the test's home finds the avatar editor put away.
    void Start(bool firstStart = true)
    {
        StartProgram(commandLine, peer, firstStart, start, startUp);
        ASSERT_NE(startUp, nullptr);
        window = startUp->GetMainWindow();
        frame = startUp->GetTitleFrame();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }

    Watcher watcher;
    CommandLine commandLine;
    LocalPeer peer;
    std::unique_ptr<ProgramStart> start;
    InitializeApplication* startUp = nullptr;
    VeliraRuzivodi* window = nullptr;
    TitleFrame* frame = nullptr;
};

// Opens a menu of the menu bar with a click on its title and clicks one of its entries (a sub-menu
// on the way is opened with a click too).
inline void ClickMenuEntry(QMenuBar* bar, const std::vector<QMenu*>& menus, QAction* entry)
{
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menus.front()->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menus.front()->isVisible(); }));
    for (std::size_t i = 1; i < menus.size(); ++i) {
        QMenu* parent = menus[i - 1];
        const QPoint at = parent->actionGeometry(menus[i]->menuAction()).center();
        // The pointer comes onto the entry before it clicks, as a person's does, the move handed
        // to the menu at once: a warped pointer's move comes back from the X server some time
        // later, on a busy machine after the click, and moves the menu's hover then. A click that
        // comes while the menu is still opening is lost (seen with six programs started at once):
        // a person then clicks again.
        bool shown = false;
        for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
            PointAt(parent, at);
            QTest::mouseClick(parent, Qt::LeftButton, Qt::NoModifier, at);
            shown = QTest::qWaitFor([&] { return menus[i]->isVisible(); }, 2000);
        }
        ASSERT_TRUE(shown);
    }
    QMenu* last = menus.back();
    // The click's work (a dialog, say) runs inside this call.
    QTest::mouseClick(last, Qt::LeftButton, Qt::NoModifier, last->actionGeometry(entry).center());
}

// File > menu > entry with the mouse, the file's name typed into the file dialog; the import or
// export options, when the command asks for them, are handed to onOptions and confirmed with OK.
// Auto Scale ticked with the mouse in the import's options, so that the file's own unit gives the
// size.
inline void TickAutoScale(DialogImportOBJ& options)
{
    QCheckBox* box = options.checkBoxAutoScale;
    // A box that never shows takes no click, and the tick checked below says so.
    (void)QTest::qWaitFor([box] { return box->isVisible() && box->height() > 0; });
    if (!box->isChecked())
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->height() / 2, box->height() / 2));
    EXPECT_TRUE(box->isChecked()) << "Auto Scale is ticked";
}

inline void UseFileMenu(VeliraRuzivodi& window, Watcher& watcher, QMenu* menu, QAction* entry, const QString& path,
                        const std::function<void(DialogImportOBJ&)>& onOptions = {})
{
    watcher.typed = path;
    QObject guard;
    std::function<void()> accept = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* options = qobject_cast<DialogImportOBJ*>(widget); options != nullptr && options->isVisible()) {
                if (onOptions)
                    onOptions(*options);
                QTest::mouseClick(options->okButton, Qt::LeftButton);
                return;
            }
        QTimer::singleShot(20, &guard, accept);
    };
    QTimer::singleShot(20, &guard, accept);
    ClickMenuEntry(window.ui.myMenuBar, {window.ui.menu_File, menu}, entry);
    watcher.typed.clear();
}

} // namespace program_road
