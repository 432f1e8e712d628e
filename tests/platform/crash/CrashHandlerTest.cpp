// The crash handler as a crashing program meets it: a child process installs it and crashes, and
// the report it leaves behind is read here.
#include "platform/crash/CrashHandler.h"
#include "support/BuiltPrograms.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <csignal>

namespace crash_handler_test {

struct ChildRun
{
    QProcess::ExitStatus status;
    int code;
    QString output;
};

// The child's folder's parent plays the home folder, so the child's own path is one below it.
QString ChildHome()
{
    return QFileInfo(VeliraTest::BuiltProgram("velira_crash_child")).absoluteDir().absolutePath() +
           QStringLiteral("/..");
}

ChildRun RunChild(const QString& folder, const char* how)
{
    QProcess child;
    // Under the address sanitizer its own handler would take the faults; the child is to meet them
    // as the program does, with the crash handler.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    sanitizer += QStringLiteral(":handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
                                "allow_user_segv_handler=1");
    environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer);
    child.setProcessEnvironment(environment);
    child.start(VeliraTest::BuiltProgram("velira_crash_child"), {folder, ChildHome(), QString::fromLatin1(how)});
    EXPECT_TRUE(child.waitForFinished(60000)) << how;
    return {child.exitStatus(), child.exitCode(), QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed()};
}

QStringList Reports(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("crash-*.txt")}, QDir::Files, QDir::Name);
}

QString ReadAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

} // namespace crash_handler_test

using namespace crash_handler_test;

// Each kind of crash ends the child with its signal and leaves one report: title, product,
// version, the signal and the frames, with the crashing function named and the child's own path
// starting at "~"; the report is readable by this user alone.
TEST(CrashHandler, ACrashLeavesOneReportWithTheSignalAndTheFrames)
{
    const struct
    {
        const char* how;
        int signal;
        const char* signalLine;
        const char* frame; // a function the backtrace names
    } cases[] = {
        {"segv", SIGSEGV, "Signal: 11 (SIGSEGV)", "CrashOnPurpose"},
        {"abort", SIGABRT, "Signal: 6 (SIGABRT)", "main"},
        {"overflow", SIGSEGV, "Signal: 11 (SIGSEGV)", "RecurseForever"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        QTemporaryDir scratch;
        const QString folder = scratch.path() + QStringLiteral("/reports");
        const ChildRun run = RunChild(folder, c.how);
        EXPECT_EQ(run.status, QProcess::CrashExit);
        const QStringList reports = Reports(folder);
        ASSERT_EQ(reports.size(), 1) << reports.join(QLatin1Char(' ')).toStdString();
        const QString path = folder + QLatin1Char('/') + reports.front();
        const QString text = ReadAll(path);
        const QStringList lines = text.split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 6);
        EXPECT_EQ(lines[0], QStringLiteral("Velira crash report"));
        EXPECT_EQ(lines[1], QStringLiteral("Product: Velira Test"));
        EXPECT_EQ(lines[2], QStringLiteral("Version: 2.3.52.14175"));
        EXPECT_EQ(lines[3], QString::fromLatin1(c.signalLine));
        EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Time: ")));
        EXPECT_EQ(lines[5], QStringLiteral("Backtrace:"));
        EXPECT_TRUE(text.contains(QLatin1String(c.frame))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral(" in ~/"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QDir::cleanPath(ChildHome()))) << "the home folder is shown as ~";
        EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                   QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  QFileDevice::Permissions());
        EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::ExeOther),
                  QFileDevice::Permissions());
    }
}

// A report asked for while the program runs leaves the program running; the handler installs only
// once.
TEST(CrashHandler, AReportOnRequestKeepsTheProgramRunning)
{
    QTemporaryDir scratch;
    const QString folder = scratch.path() + QStringLiteral("/reports");
    const ChildRun run = RunChild(folder, "now");
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.code, 0);
    const QStringList output = run.output.split(QLatin1Char('\n'));
    ASSERT_EQ(output.size(), 2) << run.output.toStdString();
    EXPECT_EQ(output[1], QStringLiteral("second install: no"));
    ASSERT_EQ(Reports(folder).size(), 1);
    EXPECT_EQ(QFileInfo(output[0]).fileName(), Reports(folder).front());
    const QString text = ReadAll(output[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("Signal: 0 (none)")));
    EXPECT_TRUE(text.contains(QStringLiteral("Backtrace:\n#0 ")));
}

// Without an installed handler nothing is written.
TEST(CrashHandler, NothingIsWrittenBeforeItIsInstalled)
{
    EXPECT_TRUE(Velira::CrashHandler::Instance().WriteReportNow().isEmpty());
}
