#include "support/FatalErrorBoxes.h"
#include "support/RecordingMessageBoxService.h"

#include "engine/core/Assert.h"
#include "engine/core/BugReport.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"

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

// Each failed check writes a report of its own, even two in the same second, holding its check line
// and the call stack from the check outwards, which names the function that made the check.
TEST(AssertTest, EveryFailedCheckHasAReportOfItsOwnWithItsCallStack)
{
    RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    EXPECT_FALSE(vlAssert(false, "First.cpp", 1));
    EXPECT_FALSE(vlAssert(false, "Second.cpp", 2));
    ASSERT_EQ(boxes.shown.size(), 2u);
    const QString first = boxes.shown[0].request.log;
    const QString second = boxes.shown[1].request.log;
    EXPECT_NE(first, second);
    const struct
    {
        QString path;
        const char* check;
        const char* other;
    } reports[] = {{first, "vlAssert filePath = First.cpp, line = 1\n", "Second.cpp"},
                   {second, "vlAssert filePath = Second.cpp, line = 2\n", "First.cpp"}};
    for (const auto& report : reports) {
        SCOPED_TRACE(report.path.toStdString());
        const QByteArray text = mt::ReadAll(report.path);
        EXPECT_TRUE(text.startsWith(report.check)) << text.toStdString();
        EXPECT_FALSE(text.contains(report.other)) << "the other check has its own file";
        const qsizetype stack = text.indexOf("Call stack:\n");
        ASSERT_GE(stack, 0) << text.toStdString();
        const QByteArray frames = text.mid(stack);
        EXPECT_TRUE(frames.contains("\n#0 ")) << text.toStdString();
        EXPECT_TRUE(frames.contains("\n#1 ")) << text.toStdString();
        EXPECT_TRUE(frames.contains("vlAssert")) << "the check itself";
        EXPECT_TRUE(frames.contains("EveryFailedCheckHasAReportOfItsOwnWithItsCallStack"))
            << "the function that made the check: " << text.toStdString();
        QFile::remove(report.path);
    }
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
