#include "support/FatalErrorBoxes.h"
#include "support/RecordingMessageBoxService.h"

#include "engine/core/Assert.h"
#include "engine/core/BugReport.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <gtest/gtest.h>

using namespace Velira;
using VeliraTest::RecordingMessageBoxService;

namespace messages_test {

QStringList BugReportFiles()
{
    return QDir(QDir::tempPath()).entryList({"BugReport_*.txt"}, QDir::Files);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bug report a check failing now goes to: the temporary folder's file named by this second.
QString ReportOfThisSecond()
{
    return QDir::tempPath() + "/BugReport_" + QDateTime::currentDateTime().toString("yyyy_MM_dd_hh_mm_ss") + ".txt";
}

} // namespace messages_test

namespace mt = messages_test;

TEST(AssertTest, HoldingConditionShowsNothingAndWritesNothing)
{
    RecordingMessageBoxService boxes;
    const QStringList before = mt::BugReportFiles();
    const qint64 sizeBefore = before.isEmpty() ? 0 : QFileInfo(QDir::tempPath() + "/" + before.first()).size();
    EXPECT_TRUE(vlAssert(true, "Holding.cpp", 1));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(boxes.programEndRequests, 0);
    const QStringList after = mt::BugReportFiles();
    EXPECT_EQ(after, before);
    if (!after.isEmpty()) {
        EXPECT_EQ(QFileInfo(QDir::tempPath() + "/" + after.first()).size(), sizeBefore);
    }
}

TEST(AssertTest, FailedCheckReportsFatallyAndReturnsFalse)
{
    RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    EXPECT_FALSE(vlAssert(false, "Broken.cpp", 42));

    ASSERT_EQ(boxes.shown.size(), 1u);
    const MessageBoxRequest& box = boxes.shown[0].request;
    EXPECT_EQ(box.boxType, MessageBoxType::ReportAndQuit);
    EXPECT_TRUE(box.coded);
    EXPECT_EQ(box.code, "E11000");
    EXPECT_EQ(boxes.programEndRequests, 1);

    // The text is the E11000 message, a line feed and the bug-report path, which is also the log.
    const QString reportPath = box.log;
    EXPECT_TRUE(reportPath.startsWith(QDir::tempPath() + "/BugReport_")) << qPrintable(reportPath);
    EXPECT_TRUE(reportPath.endsWith(".txt"));
    EXPECT_EQ(box.text, FatalErrorText() + "\n" + reportPath);
    EXPECT_TRUE(FatalErrorText().endsWith("(E11000)."));
    EXPECT_TRUE(mt::ReadAll(reportPath).contains("vlAssert filePath = Broken.cpp, line = 42\n"));
}

// A check reports the source file and line of its own call: the report names this file and the
// line that holds the check.
TEST(AssertTest, AFailedCheckNamesTheFileAndLineOfTheCheck)
{
    RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    const int line = __LINE__ + 1;
    EXPECT_FALSE(vlAssert(1 + 1 == 3));
    ASSERT_EQ(boxes.shown.size(), 1u);
    const VeliraTest::FailedCheck check = VeliraTest::FailedCheckOf(boxes.shown[0].request);
    EXPECT_EQ(QFileInfo(QString::fromStdString(check.path)).canonicalFilePath(),
              QFileInfo(QStringLiteral(__FILE__)).canonicalFilePath());
    EXPECT_EQ(check.line, line);
    EXPECT_NE(VeliraTest::SourceLine(check.path, check.line).find("vlAssert("), std::string::npos);
    QFile::remove(boxes.shown[0].request.log);
}

// Two checks that fail within one second share that second's report: each appends its check line
// after what the file held, which stays whole; without a pattern editor a report is that line alone.
TEST(AssertTest, FailedChecksOfOneSecondAppendToItsReport)
{
    RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    // Two checks take far less than a second; a pair across the turn of a second is tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        boxes.shown.clear();
        const QString path = mt::ReportOfThisSecond();
        const QByteArray before = mt::ReadAll(path);
        EXPECT_FALSE(vlAssert(false, "First.cpp", 1));
        EXPECT_FALSE(vlAssert(false, "Second.cpp", 2));
        if (mt::ReportOfThisSecond() != path)
            continue;
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[0].request.log, path);
        EXPECT_EQ(boxes.shown[1].request.log, path) << "the second check's box names the same report";
        EXPECT_EQ(mt::ReadAll(path).toStdString(), (before + "vlAssert filePath = First.cpp, line = 1\n"
                                                             "vlAssert filePath = Second.cpp, line = 2\n")
                                                       .toStdString());
        QFile::remove(path);
        return;
    }
    FAIL() << "no two checks within one second";
}

TEST(MessagesTest, ErrorWithLogIsNotFatal)
{
    RecordingMessageBoxService boxes;
    ShowErrorWithLog("There is no read/write permission in - /x, log=[a], (E12014)", "E12014", "Folder.cpp", 7);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const MessageBoxRequest& box = boxes.shown[0].request;
    EXPECT_EQ(box.boxType, MessageBoxType::ProblemReport);
    EXPECT_EQ(box.code, "E12014");
    EXPECT_EQ(box.text, "There is no read/write permission in - /x, log=[a], (E12014)");
    EXPECT_TRUE(mt::ReadAll(box.log).contains("vlAssert filePath = Folder.cpp, line = 7\n"));
    EXPECT_EQ(boxes.programEndRequests, 0);
}

TEST(MessagesTest, BoxResultsByType)
{
    struct Case
    {
        int boxType;
        int answer;
        int expected;
    };
    // Types 0 and 2 report 0 whatever the box returned; the others pass the result on.
    const Case cases[] = {{0, 2, 0}, {2, 1, 0}, {3, 1, 1}, {3, 0, 0}, {4, 2, 2}, {14, 2, 2}, {13, 7, 7}};
    for (const Case& c : cases) {
        RecordingMessageBoxService boxes;
        boxes.answer = c.answer;
        EXPECT_EQ(ShowMessageBox("Question", c.boxType), c.expected) << "type " << c.boxType;
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.boxType, c.boxType);
        EXPECT_FALSE(boxes.shown[0].request.coded);
    }
}

TEST(MessagesTest, BoxClosedWithoutButtonKeepsInitialResult)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 0},  {3, 1},  {4, 2},  {5, 0},  {7, 2},
                                         {8, 2}, {9, 0}, {10, 0}, {11, 2}, {12, 2}, {13, 2}, {14, 2}};
    for (const auto& [type, result] : cases)
        EXPECT_EQ(InitialMessageBoxResult(type), result) << "type " << type;

    // With no user interface installed, questions are answered as a box closed without a button.
    EXPECT_EQ(ShowMessageBox("Overwrite?", MessageBoxType::YesNo), MessageBoxResult::No);
}

TEST(MessagesTest, ShowMessageHidesBackgroundWhileOpenAndRestoresIt)
{
    for (const bool initial : {true, false}) {
        RecordingMessageBoxService boxes;
        ViewBackgroundEnabled = initial;
        EXPECT_EQ(ShowMessage("Note"), 0);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_FALSE(boxes.shown[0].backgroundEnabled);
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::Information);
        EXPECT_EQ(ViewBackgroundEnabled, initial);
    }
    ViewBackgroundEnabled = true;
}

TEST(MessagesTest, OnceBoxHonoursStoredChoice)
{
    RecordingMessageBoxService boxes;
    QSettings settings(GetVersionInfo().GetProductFullName(), kMessageBoxSettingsStore);
    settings.setValue("ticked", kMessageBoxDoNotShowAgain);
    settings.setValue("unticked", 0);
    settings.sync();

    ShowMessageBoxOnce("Hint", MessageBoxType::WarningReport, "unticked"); // not a once-box type
    ShowMessageBoxOnce("Hint", MessageBoxType::InformationOnce, "ticked");
    ShowMessageBoxOnce("Hint", MessageBoxType::YesNoOnce, "ticked");
    EXPECT_TRUE(boxes.shown.empty());

    ShowMessageBoxOnce("Hint", MessageBoxType::InformationOnce, "unticked");
    ShowMessageBoxOnce("Hint", MessageBoxType::YesNoOnce, "never-asked");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].request.key, "unticked");
    EXPECT_EQ(boxes.shown[1].request.boxType, MessageBoxType::YesNoOnce);
}
