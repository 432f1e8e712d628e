#include "engine/core/Services.h"
#include "support/RecordingMessageBoxService.h"

#include "engine/core/Assert.h"
#include "engine/core/BugReport.h"
#include "engine/core/Messages.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using namespace Velira;
using VeliraTest::RecordingMessageBoxService;

namespace bug_report_test {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteState(QByteArray& out)
{
    out += "stack size: 0, curStackPos: 0\n";
}

} // namespace bug_report_test

namespace bt = bug_report_test;

TEST(BugReport, EachReportIsItsLineThenTheRegisteredDetails)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("BugReport.txt");
    ASSERT_TRUE(WriteBugReportTo(path, "First.cpp", 1));
    {
        const ScopedService<BugReportDetailsWriter> details(&bt::WriteState);
        ASSERT_TRUE(WriteBugReportTo(path, "Second.cpp", 2));
    }
    EXPECT_EQ(bt::ReadAll(path), "vlAssert filePath = First.cpp, line = 1\n"
                                 "vlAssert filePath = Second.cpp, line = 2\n"
                                 "stack size: 0, curStackPos: 0\n");
}

// Another user can put a link where this run's report goes; the report is then not written through
// it, and the messages say that it could not be written instead of pointing at the path.
TEST(BugReport, ReportThatCannotBeWrittenIsShownAsSuch)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString victim = folder.filePath("victim.txt");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("untouched\n");
    }
    bool written = false;
    const QString path = WriteBugReport("Run.cpp", 1, &written);
    ASSERT_TRUE(written);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(victim, path));

    RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    EXPECT_FALSE(vlAssert(false, "Redirected.cpp", 5));
    ShowErrorWithLog("Failed (E12014)", "E12014", "Redirected.cpp", 6);
    QFile::remove(path);

    EXPECT_EQ(bt::ReadAll(victim), "untouched\n");
    ASSERT_EQ(boxes.shown.size(), 2u);
    const QString expected = BugReportLocationText(path, false);
    EXPECT_NE(expected, path);
    EXPECT_TRUE(expected.contains(path));
    EXPECT_EQ(boxes.shown[0].request.text, FatalErrorText() + "\n" + expected);
    EXPECT_EQ(boxes.shown[0].request.log, expected);
    EXPECT_EQ(boxes.shown[1].request.log, expected);
}
