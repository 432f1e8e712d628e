#include "engine/core/Services.h"
#include "support/RecordingMessageBoxService.h"

#include "engine/core/Assert.h"
#include "engine/core/BugReport.h"
#include "engine/core/Messages.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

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

// A report is its check line, then the registered details, and nothing else; a second report into
// the same file follows the first, which stays whole.
TEST(BugReport, EachReportIsItsLineThenTheRegisteredDetailsAppended)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("BugReport.txt");
    ASSERT_TRUE(WriteBugReportTo(path, "First.cpp", 1));
    EXPECT_EQ(bt::ReadAll(path).toStdString(), "vlAssert filePath = First.cpp, line = 1\n");
    {
        const ScopedService<BugReportDetailsWriter> details(&bt::WriteState);
        ASSERT_TRUE(WriteBugReportTo(path, "Second.cpp", 2));
    }
    EXPECT_EQ(bt::ReadAll(path).toStdString(), "vlAssert filePath = First.cpp, line = 1\n"
                                               "vlAssert filePath = Second.cpp, line = 2\n"
                                               "stack size: 0, curStackPos: 0\n");
}

// Another user can put a link where a report would go; the report is then not written through it,
// and the messages say that it could not be written instead of pointing at the path.
TEST(BugReport, ReportThatCannotBeWrittenIsShownAsSuch)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString victim = folder.filePath("victim.txt");
    // Links, to a file not there yet, under the names the reports of this second and the next take.
    QStringList links;
    const QDateTime now = QDateTime::currentDateTime();
    for (int second = 0; second < 3; ++second) {
        const QString name =
            QDir::tempPath() + "/BugReport_" + now.addSecs(second).toString("yyyy_MM_dd_hh_mm_ss") + ".txt";
        ASSERT_TRUE(QFile::link(victim, name));
        links.push_back(name);
    }

    RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    EXPECT_FALSE(vlAssert(false, "Redirected.cpp", 5));
    ShowErrorWithLog("Failed (E12014)", "E12014", "Redirected.cpp", 6);
    for (const QString& link : links)
        QFile::remove(link);

    EXPECT_FALSE(QFile::exists(victim)) << "nothing was written through a link";
    ASSERT_EQ(boxes.shown.size(), 2u);
    for (const auto& shown : boxes.shown) {
        const QString log = shown.request.log;
        const auto link = std::find_if(links.begin(), links.end(),
                                       [&](const QString& path) { return log == BugReportLocationText(path, false); });
        EXPECT_NE(link, links.end()) << log.toStdString();
        EXPECT_NE(log, *link) << "the message says the report could not be written";
    }
    EXPECT_EQ(boxes.shown[0].request.text, FatalErrorText() + "\n" + boxes.shown[0].request.log);
}
