// The crash reports of earlier runs at the next start: which files count as reports, and how they
// are offered, sent with consent and removed, once each.
#include "ui/startup/CrashReport.h"
#include "ui/mainwindow/UnattendedMode.h"
#include "ui/startup/CrashHandleService.h"
#include "ui/startup/SendDefaultDataToServer.h"
#include "ui/startup/SystemInformation.h"

#include "StartUpTestSupport.h"
#include "support/LocalHttpsServer.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Velira;
using namespace StartUpTest;
using VeliraTest::LocalHttpsServer;
using VeliraTest::RecordingMessageBoxService;

namespace crash_report_test {

const QByteArray kReport = "Velira crash report\nProduct: Velira 2 Designer\nVersion: 2.3.52.14175\n"
                           "Signal: 11 (SIGSEGV)\nTime: 1700000000\nBacktrace:\n#0 f() in ~/velira\n#1 main in "
                           "~/velira\n";

} // namespace crash_report_test

using namespace crash_report_test;

// Only what the crash handler writes reads as a report.
TEST(CrashReport, OnlyTheHandlersReportsRead)
{
    CrashReport report;
    ASSERT_TRUE(report.Read(kReport));
    EXPECT_EQ(report.product, QStringLiteral("Velira 2 Designer"));
    EXPECT_EQ(report.version, QStringLiteral("2.3.52.14175"));
    EXPECT_EQ(report.signal, 11);
    EXPECT_EQ(report.time, 1700000000);
    EXPECT_EQ(report.frames, 2);
    // The copy keeps the constant intact. Signal 0 is a valid value, and since the same object
    // held 11 before, this also shows that a second read replaces the first one's fields.
    QByteArray onRequest = kReport;
    onRequest.replace("Signal: 11 (SIGSEGV)", "Signal: 0 (none)");
    ASSERT_TRUE(report.Read(onRequest));
    EXPECT_EQ(report.signal, 0);

    const struct
    {
        const char* name;
        // Each row spoils a single thing. The cut row loses "lira" and the final newline, so its
        // last frame line stays unfinished; the too large row exceeds the limit by the whole
        // length of the sample.
        QByteArray bytes;
    } refused[] = {
        {"empty", QByteArray()},
        {"another title", QByteArray(kReport).replace("Velira crash report", "Some report")},
        {"cut", kReport.left(kReport.size() - 5)},
        {"fields out of order", QByteArray(kReport).replace("Product:", "Produkt:")},
        {"bad signal", QByteArray(kReport).replace("11 (SIGSEGV)", "eleven")},
        {"bad time", QByteArray(kReport).replace("1700000000", "-3")},
        {"frames out of order", QByteArray(kReport).replace("#1 main", "#5 main")},
        {"too large", kReport + QByteArray(CrashReport::kMaxSize, '#')},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // A fresh object for each row, so no row can lean on fields that an earlier read filled
        // in.
        CrashReport again;
        EXPECT_FALSE(again.Read(c.bytes));
    }
}

// With consent each report goes up once and is removed; the checkpoint names what was sent, and a
// report named there is not sent again. Without consent nothing is sent and the reports go too.
// Without a web service, or while nobody is at the screen, nothing is asked and the reports stay.
TEST(CrashReport, ReportsAreOfferedOnceAndSentOnlyWithConsent)
{
    const VeliraTest::TrustLocalServer trust;
    LocalHttpsServer server;
    server.respond = [](const QByteArray&) { return LocalHttpsServer::Answer(200, "OK", "", "text/plain"); };
    QTemporaryDir folder;
    const SystemInformation information;
    SendDefaultDataToServer sender(information);
    const auto place = [&folder](const char* name, const QByteArray& bytes = kReport) {
        return WriteTestFile(folder.filePath(QLatin1String(name)), bytes);
    };
    // Counts by file name alone: crash-3-300.txt is included although its content is no report,
    // while notes.txt is not. Hence 3 for the four files placed below.
    const auto reports = [&folder] { return FindCrashReports(folder.path()).size(); };
    ASSERT_TRUE(place("crash-1-100.txt"));
    ASSERT_TRUE(place("crash-2-200.txt"));
    ASSERT_TRUE(place("crash-3-300.txt", "not a report"));
    ASSERT_TRUE(place("notes.txt"));
    EXPECT_EQ(reports(), 3);

    {
        SCOPED_TRACE("no web service");
        // The box would answer Yes, so a question asked by mistake would show up both in the
        // recorded boxes and in the returned count.
        RecordingMessageBoxService boxes(MessageBoxResult::Yes);
        EXPECT_EQ(CrashHandleService::OfferReports(folder.path(), sender), 0);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(reports(), 3);
    }
    // Must come after the block without a web service and stays in force for all the blocks below.
    const ScopedServiceHost host(server.Host());
    {
        SCOPED_TRACE("unattended");
        UnattendedMode = true;
        RecordingMessageBoxService boxes(MessageBoxResult::Yes);
        EXPECT_EQ(CrashHandleService::OfferReports(folder.path(), sender), 0);
        // Reset before the checks, as the flag is global and would otherwise reach the later
        // blocks.
        UnattendedMode = false;
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(reports(), 3);
    }
    {
        SCOPED_TRACE("consent");
        RecordingMessageBoxService boxes(MessageBoxResult::Yes);
        // Three files match by name but only two hold a readable report, so 2 are sent.
        EXPECT_EQ(CrashHandleService::OfferReports(folder.path(), sender), 2);
        ASSERT_EQ(boxes.shown.size(), 1u) << "one question for all waiting reports";
        EXPECT_EQ(boxes.shown.front().request.boxType, MessageBoxType::YesNo);
        EXPECT_TRUE(boxes.shown.front().request.text.contains(QStringLiteral("crash-2-200.txt")));
        // Runs the event loop until both uploads have arrived. It has to be an ASSERT, because the
        // next lines index both requests.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests.size() == 2; }, 15000));
        // Each report goes up on a connection of its own, in whichever order they arrive.
        const QByteArray both = server.requests[0] + server.requests[1];
        // The upload name drops the hyphens of the file name: crash-1-100.txt becomes
        // crash1100.txt.
        EXPECT_TRUE(both.contains("filename=\"crash1100.txt\"")) << both.toStdString();
        EXPECT_TRUE(both.contains("filename=\"crash2200.txt\""));
        EXPECT_EQ(reports(), 1) << "the file that is no report stays";
        QFile checkpoint(folder.filePath(QLatin1String(CrashHandleService::kCheckpointFileName)));
        ASSERT_TRUE(checkpoint.open(QIODevice::ReadOnly));
        const QByteArray sent = checkpoint.readAll();
        // The leading space and the newline pin the entry to the whole name at the end of its
        // line.
        EXPECT_TRUE(sent.contains(" crash-1-100.txt\n"));
        EXPECT_TRUE(sent.contains(" crash-2-200.txt\n"));
    }
    {
        SCOPED_TRACE("already sent");
        // The consent block removed this file; put back under the same name, it meets its entry in
        // the checkpoint and is deleted without counting as sent.
        ASSERT_TRUE(place("crash-1-100.txt"));
        RecordingMessageBoxService boxes(MessageBoxResult::Yes);
        EXPECT_EQ(CrashHandleService::OfferReports(folder.path(), sender), 0);
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("crash-1-100.txt"))));
    }
    {
        SCOPED_TRACE("declined");
        // A name the checkpoint doesn't hold, otherwise no question would come up.
        ASSERT_TRUE(place("crash-4-400.txt"));
        RecordingMessageBoxService boxes(MessageBoxResult::No);
        EXPECT_EQ(CrashHandleService::OfferReports(folder.path(), sender), 0);
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("crash-4-400.txt"))));
        // Gives an upload started in spite of the No time to arrive. The total still being 2 also
        // covers the already sent block.
        QTest::qWait(100);
        EXPECT_EQ(server.requests.size(), 2);
    }
}
