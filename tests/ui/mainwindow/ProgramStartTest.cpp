// The program as it starts, on a real X screen: the start-up object builds the title frame and the
// main window and the 3D window's first tick runs the project start-up, as main has it. Then New and
// Quit from the File menu, chosen with the mouse, ask no save question of a garment nothing
// changed, and a pattern file named on the command line opens as such a garment. Screenshots are
// saved and checked.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/view/View3DBase.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/startup/InitializeApplication.h"
#include "ui/startup/LocalPeer.h"
#include "ui/startup/VLSingleApplication.h"
#include "ui/views/View2DWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <memory>
#include <vector>

using namespace Velira;
using namespace WidgetShots;

namespace program_start_test {

QSettings Store(const char* name)
{
    return QSettings(GetVersionInfo().GetProductFullName(), QLatin1String(name));
}

class ProgramStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillProgramVersion();
        const QString assets = GetAssetFolderPath();
        for (const QStringList& folder : GetDefaultAssetFolders())
            ASSERT_TRUE(QDir().mkpath(assets + folder[1]));
        // A start past its first run: the graphic options, the preview notice and the avatar editor
        // were put away with "Don't show again".
        QSettings graphic = Store("Graphic Option");
        graphic.setValue(QStringLiteral("registryVersion"), 1);
        graphic.setValue(QStringLiteral("turnOffOption"), true);
        Store("Beta Preview Notice").setValue(QStringLiteral("show"), false);
        Store("AvatarEditor").setValue(QStringLiteral("dialogOpenCheckBox"), true);
        Store("Status").clear();
        // Each test is a start of the program of its own.
        View3DBase::startUpPending = true;
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override
    {
        if (start != nullptr) {
            delete start->GetTitleFrame();
            VLSingleApplication::MainWindow() = nullptr;
            delete start;
        }
        peer.reset();
        if (PatternEditor* editor = Library::GetPatternEditor())
            editor->savedStackPos = editor->curStackPos;
        QApplication::setQuitOnLastWindowClosed(true);
    }

    // The program started with the arguments, up to its first tick's project start-up; its boxes go
    // to boxes meanwhile.
    void Start(const QStringList& arguments)
    {
        for (const QString& argument : QStringList{QStringLiteral("/opt/velira/velira")} + arguments)
            commandLine.push_back(argument.toLocal8Bit());
        for (QByteArray& argument : commandLine)
            argumentPointers.push_back(argument.data());
        argumentPointers.push_back(nullptr);
        peer = std::make_unique<LocalPeer>(QStringLiteral("velira-program-start-%1").arg(++starts));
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
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return !View3DBase::startUpPending && window->projectInitialized; }, 20000));
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    // Chooses the entry of the File menu with the mouse.
    void ChooseFromFileMenu(QAction* entry)
    {
        QMenu* menu = window->ui.menu_File;
        MainWindowScreen::ClickTitle(window->ui.myMenuBar, menu);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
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
    VeliraRuzivodi* window = nullptr;
    QPointer<TitleFrame> frame;
    static inline int starts = 0;
};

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

} // namespace program_start_test
