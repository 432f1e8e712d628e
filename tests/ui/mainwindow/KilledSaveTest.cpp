// A run of the program killed in the middle of a save, and the next start: the program, started as
// main starts it in a child process, saves its garment over and over (from the File menu, or as the
// autosave after each edit) until the test kills it while a save's temporary file stands beside the
// garment. The next start takes away what the killed run left, its temporary saves and its
// temporary folder, and nothing else: a file of the user's named like a temporary save stays, and
// so do the files the killed run saved.
#include "StartedProgram.h"

#include "engine/core/util/RunRecord.h"
#include "engine/core/util/TemporaryFolders.h"
#include "support/FileBytes.h"
#include "support/TestSandbox.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>

#include <csignal>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace Velira;

namespace killed_save_test {

// What the child is told to do, and where.
constexpr const char* kRoadVariable = "VELIRA_KILLED_SAVE_ROAD";
constexpr const char* kGarmentVariable = "VELIRA_KILLED_SAVE_GARMENT";

// The hidden files of the folder whose names begin with prefix.
QStringList Hidden(const QString& folder, const QString& prefix)
{
    return QDir(folder).entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden, QDir::Name);
}

// The program's per-run temporary folders in the system temporary folder.
QStringList RunTemporaryFolders()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("vd5-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

class KilledSave : public started_program::StartedProgram
{
protected:
    // Starts this test program again as the child that saves along the road, waits until a save
    // writes its temporary file (hidden, its name beginning with prefix) in folder while the file it
    // replaces stands beside it, and kills the child at once. True when the kill came while the
    // temporary file was still there.
    bool KillInTheMiddleOfASave(const QString& road, const QString& garment, const QString& folder,
                                const QString& prefix, const QString& replaced)
    {
        const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        EXPECT_GE(watch, 0);
        EXPECT_GE(inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_MODIFY), 0);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(VeliraTest::kSharedSandboxVariable), VeliraTest::SandboxRoot());
        environment.insert(QLatin1String(kRoadVariable), road);
        environment.insert(QLatin1String(kGarmentVariable), garment);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=KilledSave.AsTheChildSavesUntilKilled")});
        EXPECT_TRUE(child.waitForStarted());
        bool killed = false;
        QString temporary;
        QElapsedTimer waited;
        waited.start();
        while (!killed && waited.elapsed() < 120000 && child.state() == QProcess::Running) {
            pollfd ready{watch, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0)
                continue;
            alignas(inotify_event) char buffer[4096];
            const ssize_t length = ::read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < length && !killed;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                const QString name = event->len > 0 ? QFile::decodeName(event->name) : QString();
                if (!name.startsWith(prefix) || !QFileInfo::exists(replaced))
                    continue;
                ::kill(pid_t(child.processId()), SIGKILL);
                killed = true;
                temporary = QDir(folder).filePath(name);
            }
        }
        ::close(watch);
        if (!killed)
            child.kill();
        child.waitForFinished();
        EXPECT_TRUE(killed) << "the child saved no second time";
        return killed && QFileInfo::exists(temporary);
    }

    void ExpectTheNextStartRemovesWhatTheKillLeft(const QString& road, const QString& folder, const QString& prefix,
                                                  const QString& saved);

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
};

} // namespace killed_save_test

using namespace killed_save_test;

// The child: the program as main starts it, with a garment of a few pieces saved once, then saved
// again and again until the test kills it. Run by the test below only.
TEST_F(KilledSave, AsTheChildSavesUntilKilled)
{
    const QString road = qEnvironmentVariable(kRoadVariable);
    if (road.isEmpty())
        GTEST_SKIP() << "the program the next test kills in the middle of a save";
    const QString garment = qEnvironmentVariable(kGarmentVariable);
    StartWithNewGarment(editor, sheet);
    const int w = sheet->width(), h = sheet->height();
    for (int i = 0; i < 4; ++i)
        DrawRectangle(QPoint(w / 10 + i * w / 5, h / 4), QPoint(w / 10 + i * w / 5 + w / 8, h * 3 / 4));
    ASSERT_TRUE(window->SaveGarment(garment, 0, true));
    QElapsedTimer running;
    running.start();
    for (int i = 0; running.elapsed() < 120000; ++i) {
        // An edit, and the save of the road: the File menu's, or the autosave that follows an edit
        // once its interval has passed on the program's clock.
        if (road == QLatin1String("autosave"))
            Library::GetState().lastAutosaveTime -= Library::kAutosaveInterval + 1000.0;
        DrawRectangle(QPoint(w / 20, h / 20 + (i % 10) * 4), QPoint(w / 12, h / 12 + (i % 10) * 4));
        if (road == QLatin1String("save"))
            MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionSave_Over);
    }
    FAIL() << "not killed";
}

// A road's kill leaves the save's temporary file beside the file it saves and the run's temporary
// folder with what the save wrote into it; the next start removes both, and keeps the file of the
// user's named like a temporary save, the garment the killed run saved last (which opens) and what
// its own run makes.
void KilledSave::ExpectTheNextStartRemovesWhatTheKillLeft(const QString& road, const QString& folder,
                                                          const QString& prefix, const QString& saved)
{
    const QString garment = QDir::home().filePath(QStringLiteral("work/coat.zpac"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(garment).path()));
    // The user's own file, named as the program names its temporary saves.
    const QString lookAlike = QDir(folder).filePath(prefix + QStringLiteral("0000001.zpac"));
    ASSERT_TRUE(VeliraTest::WriteAll(lookAlike, "the user's own"));
    const QStringList foldersBefore = RunTemporaryFolders();
    bool inTheMiddle = false;
    // A kill a moment too late finds the save done: the child saves again.
    for (int attempt = 0; attempt < 5 && !inTheMiddle; ++attempt)
        inTheMiddle = KillInTheMiddleOfASave(road, garment, folder, prefix, saved);
    ASSERT_TRUE(inTheMiddle) << "no kill came in the middle of a save";
    ASSERT_EQ(Hidden(folder, prefix).size(), 2) << "the killed save's temporary file beside the user's look-alike";
    QStringList killedRunFolders;
    for (const QString& name : RunTemporaryFolders())
        if (!foldersBefore.contains(name))
            killedRunFolders.append(name);
    ASSERT_FALSE(killedRunFolders.isEmpty()) << "the killed run's temporary folder";
    qint64 leftBytes = 0;
    for (const QString& name : killedRunFolders)
        for (QDirIterator it(QDir::temp().filePath(name), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();)
            leftBytes += QFileInfo(it.next()).size();
    EXPECT_GT(leftBytes, 0) << "the save had written into the temporary folder";

    // The next start, as a person starts the program after the kill.
    boxes.answer = MessageBoxResult::No;
    Start({});
    EXPECT_EQ(Hidden(folder, prefix), QStringList{QFileInfo(lookAlike).fileName()});
    EXPECT_EQ(VeliraTest::ReadAll(lookAlike), "the user's own");
    for (const QString& name : killedRunFolders)
        EXPECT_FALSE(QFileInfo::exists(QDir::temp().filePath(name))) << name.toStdString();
    EXPECT_EQ(QDir(RunRecordsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1)
        << "only this run's own record";
    QString refusal;
    EXPECT_TRUE(window->GetView3D()->CheckGarmentFile(saved, refusal)) << refusal.toStdString();
}

TEST_F(KilledSave, TheNextStartRemovesWhatASaveKilledFromTheFileMenuLeft)
{
    const QString work = QDir::home().filePath(QStringLiteral("work"));
    ExpectTheNextStartRemovesWhatTheKillLeft(QStringLiteral("save"), work, QStringLiteral(".coat-"),
                                             work + QStringLiteral("/coat.zpac"));
}

TEST_F(KilledSave, TheNextStartRemovesWhatAKilledAutosaveLeft)
{
    const QString autosaves = GetAutosaveFolderPath();
    ExpectTheNextStartRemovesWhatTheKillLeft(QStringLiteral("autosave"), autosaves, QStringLiteral(".autosave-"),
                                             autosaves + QStringLiteral("autosave.zpac"));
}

namespace killed_save_test {

// What the running child is told: the file it writes once the program has started.
constexpr const char* kStartedVariable = "VELIRA_KILLED_RUN_STARTED";

// The child: the program as main starts it, running until the test kills it. Run by the test below
// only.
TEST_F(KilledSave, AsTheChildRunsUntilKilled)
{
    const QString started = qEnvironmentVariable(kStartedVariable);
    if (started.isEmpty())
        GTEST_SKIP() << "the program the next test kills while it runs";
    Start({});
    // Only a program that started is a run for the test to kill: a start that failed tells nothing.
    ASSERT_FALSE(HasFailure()) << "the child's program did not start";
    ASSERT_TRUE(VeliraTest::WriteAll(started, "started"));
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 300000)
        QTest::qWait(100);
    FAIL() << "not killed";
}

// A run of the program started with a home of its own but the same temporary folder (another
// account's settings, a start from another desktop) and killed there leaves its temporary folder
// behind, which its record, kept under that home, does not name to the next start here. The next
// start takes it away; the folder of a run still going stays, whichever home it has, as does a
// folder of the user's named nearly like the program's. Once that run is killed too, the start after
// takes its folder. Before, each start made a folder of its own name and only a record could name a
// left-over one: the folders of the runs killed under another home stayed for good.
TEST_F(KilledSave, AStartRemovesTheTemporaryFoldersOfKilledRunsThatNoRecordHereNames)
{
    // The other home: a sandbox of its own whose temporary folder is this one's.
    const QString otherRoot = QDir(VeliraTest::SandboxRoot()).filePath(QStringLiteral("other-home"));
    ASSERT_TRUE(QDir().mkpath(otherRoot));
    ASSERT_TRUE(QFile::link(QDir::tempPath(), QDir(otherRoot).filePath(QStringLiteral("tmp"))));
    const QString usersOwn = QDir::temp().filePath(QStringLiteral("vd5-notes"));
    ASSERT_TRUE(QDir().mkpath(usersOwn));
    ASSERT_TRUE(VeliraTest::WriteAll(QDir(usersOwn).filePath(QStringLiteral("list.txt")), "the user's own"));

    // A child run under the other home, started and left running; the folder it made.
    struct Child
    {
        std::unique_ptr<QProcess> process;
        QString folder;
    };
    const auto startChild = [&](const QString& name) {
        Child child;
        const QStringList before = RunTemporaryFolders();
        const QString started = QDir(otherRoot).filePath(name + QStringLiteral(".started"));
        child.process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(VeliraTest::kSharedSandboxVariable), otherRoot);
        environment.insert(QLatin1String(kStartedVariable), started);
        child.process->setProcessEnvironment(environment);
        child.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.process->start(QCoreApplication::applicationFilePath(),
                             {QStringLiteral("--gtest_filter=KilledSave.AsTheChildRunsUntilKilled")});
        EXPECT_TRUE(child.process->waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(started) && waited.elapsed() < 120000 && child.process->state() == QProcess::Running)
            QTest::qWait(100);
        EXPECT_TRUE(QFileInfo::exists(started)) << "the child started";
        for (const QString& folder : RunTemporaryFolders())
            if (!before.contains(folder))
                child.folder = QDir::temp().filePath(folder);
        EXPECT_FALSE(child.folder.isEmpty()) << "the child's temporary folder";
        return child;
    };
    const auto kill = [](Child& child) {
        ::kill(pid_t(child.process->processId()), SIGKILL);
        child.process->waitForFinished();
    };
    Child killed = startChild(QStringLiteral("killed"));
    Child going;
    // No child outlives the test, whatever fails.
    const auto stopChildren = qScopeGuard([&] {
        for (Child* child : {&killed, &going})
            if (child->process != nullptr && child->process->state() != QProcess::NotRunning)
                kill(*child);
    });
    ASSERT_FALSE(HasFailure());
    going = startChild(QStringLiteral("going"));
    ASSERT_FALSE(HasFailure());
    kill(killed);
    ASSERT_TRUE(QFileInfo(killed.folder).isDir()) << "the kill left the folder";

    // The next start here, as a person starts the program after the kill.
    boxes.answer = MessageBoxResult::No;
    Start({});
    EXPECT_FALSE(QFileInfo::exists(killed.folder)) << "the killed run's folder is taken";
    EXPECT_TRUE(QFileInfo(going.folder).isDir()) << "the folder of the run still going stays";
    EXPECT_EQ(VeliraTest::ReadAll(QDir(usersOwn).filePath(QStringLiteral("list.txt"))), "the user's own");

    kill(going);
    Restart({});
    EXPECT_FALSE(QFileInfo::exists(going.folder)) << "the second killed run's folder is taken";
    EXPECT_TRUE(QFileInfo(usersOwn).isDir());
    QStringList left = RunTemporaryFolders();
    QStringList wanted{QFileInfo(usersOwn).fileName(),
                       QFileInfo(QDir::cleanPath(GetDefaultTemporaryFolderPath())).fileName()};
    left.sort();
    wanted.sort();
    EXPECT_EQ(left, wanted) << "this run's own and the user's folder only";
}

} // namespace killed_save_test
