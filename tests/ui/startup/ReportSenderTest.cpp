// The report sender: the fields every report carries, the bug report's location in front of the
// description, the names attachments go up under, and the multipart forms a local HTTPS server
// receives for problem reports, feedback requests and crash reports.
#include "ui/startup/InitializeApplication.h"
#include "ui/startup/SendDefaultDataToServer.h"
#include "ui/startup/SystemInformation.h"

#include "StartUpTestSupport.h"
#include "support/LocalHttpsServer.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>

using namespace Velira;
using namespace StartUpTest;
using VeliraTest::LocalHttpsServer;

namespace report_sender_test {

// One part as it came over the wire: the two header values without their header names, and the
// body's raw bytes. A header the part lacks leaves its value empty.
struct Part
{
    QByteArray disposition;
    QByteArray contentType;
    QByteArray body;
};

// The parts of a multipart/form-data request, in order.
QList<Part> Parts(const QByteArray& request)
{
    QList<Part> parts;
    // The first blank line ends the request's own headers. Its four bytes are skipped when the
    // body is taken below.
    const qsizetype headerEnd = request.indexOf("\r\n\r\n");
    const QByteArray headers = request.left(headerEnd);
    // The value starts nine bytes on, the length of "boundary=". A request without a boundary
    // gives an empty list, so the size checks in the tests fail before any part is indexed.
    const qsizetype at = headers.indexOf("boundary=");
    if (at < 0)
        return parts;
    QByteArray boundary = headers.mid(at + 9);
    // Other headers may follow, so the value stops at its line end.
    boundary = boundary.left(boundary.indexOf("\r\n")).trimmed();
    // The quotes belong to the header only; the delimiters in the body are written without them. A
    // value of "abc" with its quotes is 5 bytes long, and mid(1, 3) leaves abc.
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray body = request.mid(headerEnd + 4);
    qsizetype from = body.indexOf("--" + boundary);
    // At the top of each round, from stands on the two dashes that open a delimiter.
    while (from >= 0) {
        from += 2 + boundary.size();
        // Two more dashes straight after the boundary mark the closing delimiter, so no further
        // part follows.
        if (body.mid(from, 2) == "--")
            break;
        from += 2; // line end
        // The line end before a delimiter belongs to the delimiter, not to the part, so it is part
        // of the search text. A body of 1 is thus read as "1" and not as "1\r\n". A part with no
        // delimiter after it is dropped.
        const qsizetype next = body.indexOf("\r\n--" + boundary, from);
        if (next < 0)
            break;
        const QByteArray part = body.mid(from, next - from);
        const qsizetype split = part.indexOf("\r\n\r\n");
        Part entry;
        // Splitting at '\n' leaves a '\r' on the line, which the trimming takes off.
        for (const QByteArray& line : part.left(split).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            // Header names are compared in lower case because their case carries no meaning. The
            // value is cut from the unchanged line, so a file name keeps its capitals. 20 and 13
            // are the lengths of the two header names with their colons.
            if (trimmed.toLower().startsWith("content-disposition:"))
                entry.disposition = trimmed.mid(20).trimmed();
            else if (trimmed.toLower().startsWith("content-type:"))
                entry.contentType = trimmed.mid(13).trimmed();
        }
        entry.body = part.mid(split + 4);
        parts.push_back(entry);
        // next stands on the line end before the delimiter; two bytes further are its dashes, as
        // the loop expects.
        from = next + 2;
    }
    return parts;
}

// Takes the text between the quotes after the first name=". The file part also holds that text
// inside filename=", so this relies on the field name coming first: form-data; name="file";
// filename="a.txt" gives file.
QByteArray FieldName(const Part& part)
{
    const qsizetype at = part.disposition.indexOf("name=\"");
    const QByteArray rest = part.disposition.mid(at + 6);
    return rest.left(rest.indexOf('"'));
}

} // namespace report_sender_test

using namespace report_sender_test;

// The kind of report follows the code; codes and names come from the system information, and
// codes outside the tables give empty names.
TEST(SendDefaultDataToServer, FieldsFollowTheCodeAndTheSystem)
{
    FillProgramVersion();
    // Must outlive the sender. The codes are changed further down, after the sender was built, and
    // the expectations there hold only if it reads this same object each time.
    SystemInformation information = TestSystemInformation();
    SendDefaultDataToServer sender(information);
    const QStringList names = sender.BuildFieldNames();
    // Stops the test here if the count differs, since the lookups below go by position in this
    // list.
    ASSERT_EQ(names.size(), 19);
    EXPECT_EQ(names.front(), QStringLiteral("ProductID"));
    EXPECT_EQ(names.back(), QStringLiteral("IsOk"));
    // Builds the values anew on each call, so it sees what was changed in the sender or the system
    // information since the last one. Names and values are matched by index and must therefore
    // keep the same order.
    const auto value = [&](const char* name) {
        return sender.BuildFieldValues().at(names.indexOf(QLatin1String(name)));
    };
    // An upper-case E makes a crash; a W, an empty code and a lower-case e all make a warning. The
    // application flag wins over the code: E11000 would be a crash by its letter but goes out as
    // VD-APP.
    const struct
    {
        const char* code;
        bool application;
        const char* section;
    } sections[] = {{"E12013", false, "VD-CRASH"},
                    {"W14009", false, "VD-WARNING"},
                    {"", false, "VD-WARNING"},
                    {"e12013", false, "VD-WARNING"},
                    {"E11000", true, "VD-APP"}};
    for (const auto& c : sections) {
        SCOPED_TRACE(c.code);
        sender.errorCode = QLatin1String(c.code);
        sender.isApplicationReport = c.application;
        EXPECT_EQ(value("Section"), QLatin1String(c.section));
        EXPECT_EQ(value("ErrorCode"), QLatin1String(c.code));
    }
    sender.isOk = true;
    EXPECT_EQ(value("IsOk"), QStringLiteral("1"));
    EXPECT_EQ(value("Version"), QStringLiteral("2.3.52.14175"));
    EXPECT_EQ(value("ProductFullName"), QStringLiteral("Velira 2 Designer"));
    EXPECT_EQ(value("OSName"), QStringLiteral("OS_LINUX"));
    EXPECT_EQ(value("ProcessBitName"), QStringLiteral("64 Bit"));
    EXPECT_EQ(value("LanguageName"), QStringLiteral("LANGUAGE_ENGLISH"));
    // Neither 2300 nor 5011 has a name. The number still goes out as it is, and only the name
    // field is empty.
    information.osType = 2300;
    information.language = 5011;
    EXPECT_EQ(value("OSType"), QStringLiteral("2300"));
    EXPECT_TRUE(value("OSName").isEmpty());
    EXPECT_TRUE(value("LanguageName").isEmpty());
    // Paths below the home folder show as "~".
    sender.message = QDir::homePath() + QStringLiteral("/garments/coat.zpac could not be read");
    EXPECT_EQ(value("ErrorMessage"), QStringLiteral("~/garments/coat.zpac could not be read"));
    // With a home folder of /home/u this text reads "in /home/uwork/other". That is a neighbour of
    // the home folder and not a place inside it, so nothing may be replaced.
    sender.description = QStringLiteral("in ") + QDir::homePath() + QStringLiteral("work/other");
    EXPECT_EQ(value("Contents"), sender.description) << "only where the home folder ends";
}

// A bug report's first line puts its source file and line in front of the description, with either
// separator; other attachments leave the description alone.
TEST(SendDefaultDataToServer, TheBugReportsLocationPrefixesTheDescription)
{
    QTemporaryDir folder;
    const SystemInformation information = TestSystemInformation();
    // The folders are dropped and the file name and line go in front, followed by a line holding
    // only a comma and a space. In the third case the location stands on the second line, which
    // does not count; the fourth is an empty file.
    const struct
    {
        const char* firstLine;
        const char* description;
    } cases[] = {
        {"vlAssert filePath = C:\\src\\engine\\Pattern.cpp, line = 1234\n", "Pattern.cpp  1234\n, \nwhat I did"},
        {"vlAssert filePath = /home/u/src/engine/Piping.cpp, line = 7\n", "Piping.cpp  7\n, \nwhat I did"},
        {"a file without the place\nvlAssert filePath = x.cpp, line = 1\n", "what I did"},
        {"", "what I did"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstLine);
        // Every case reuses this path; opening the file for writing discards the text of the case
        // before.
        const QString path = folder.filePath(QStringLiteral("BugReport_2024_01_02_03_04_05.txt"));
        ASSERT_TRUE(WriteTestFile(path, QByteArray(c.firstLine)));
        // The prefix is written into the description itself, so each case needs a fresh sender.
        SendDefaultDataToServer sender(information);
        sender.description = QStringLiteral("what I did");
        sender.attachmentPath = path;
        sender.PrefixAssertionLocation();
        EXPECT_EQ(sender.description, QLatin1String(c.description));
    }
}

// Attachments go up under their own name when it is made of letters, digits, "." and "_", else
// under "Crash_Report." and the suffix.
TEST(SendDefaultDataToServer, AttachmentNamesAreMadeSafe)
{
    // Hyphens are simply left out and do not lead to the fallback name: crash-12-34.txt becomes
    // crash1234.txt. A name with no dot, or with only a leading one, counts as the suffix, so
    // report gives Crash_Report.report.
    const struct
    {
        const char* path;
        const char* name;
    } cases[] = {
        {"/tmp/BugReport_2024_01_02.txt", "BugReport_2024_01_02.txt"},
        {"C:\\Temp\\crash-12-34.txt", "crash1234.txt"},
        {"/tmp/Отчёт.dmp", "Crash_Report.dmp"},
        {"/tmp/report", "Crash_Report.report"},
        {"/tmp/.hidden", "Crash_Report.hidden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SendDefaultDataToServer::CleanedFileName(QString::fromUtf8(c.path)), QLatin1String(c.name));
    }
}

// A problem report reaches the error log as a form of the fields in their order and the file
// once; the finish comes once. An attachment that cannot be read, or no web service, sends
// nothing and says why.
TEST(SendDefaultDataToServer, AReportIsPostedOnceWithItsFile)
{
    const VeliraTest::TrustLocalServer trust;
    LocalHttpsServer server;
    server.respond = [](const QByteArray&) { return LocalHttpsServer::Answer(200, "OK", "", "text/plain"); };
    QTemporaryDir folder;
    const QString attachment = folder.filePath(QStringLiteral("BugReport_1.txt"));
    // The first line supplies the location expected in front of the description; the second shows
    // that the whole file is sent.
    ASSERT_TRUE(WriteTestFile(attachment, "vlAssert filePath = a/b/Line.cpp, line = 12\nmore\n"));
    const SystemInformation information = TestSystemInformation();
    SendDefaultDataToServer sender(information);
    QSignalSpy finished(&sender, &SendDefaultDataToServer::SendDataFinished);
    {
        // The inner scope ends before the real host is stored. Both objects write the same
        // settings key and remove it when they go, so a longer life here would wipe out the real
        // host.
        const ScopedServiceHost none{QString()};
        EXPECT_FALSE(sender.SendReport(QStringLiteral("Failed."), false, true, QStringLiteral("E12013"), attachment));
        EXPECT_FALSE(sender.GetFailure().isEmpty());
    }
    const ScopedServiceHost host(server.Host());
    // Refused although the service is now known. The failure text has to name the file that could
    // not be read.
    EXPECT_FALSE(sender.SendReport(QStringLiteral("Failed."), false, true, QStringLiteral("E12013"),
                                   folder.filePath(QStringLiteral("missing.txt"))));
    EXPECT_TRUE(sender.GetFailure().contains(QStringLiteral("missing.txt")));

    sender.description = QStringLiteral("I saved.");
    ASSERT_TRUE(sender.SendReport(QStringLiteral("Failed to load. (E12013)"), false, true, QStringLiteral("E12013"),
                                  attachment));
    // A successful start clears the text left by the two refused calls.
    EXPECT_TRUE(sender.GetFailure().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 15000));
    // Keeps the event loop running a little longer, so that a second finish signal would be
    // counted below.
    QTest::qWait(50);
    EXPECT_EQ(finished.count(), 1);
    // One request in all also proves that the two refused calls posted nothing.
    ASSERT_EQ(server.requests.size(), 1);
    const QByteArray request = server.requests.front();
    EXPECT_TRUE(request.startsWith("POST /errorlog HTTP/1.1"));
    const QList<Part> parts = Parts(request);
    ASSERT_EQ(parts.size(), 20) << "19 fields and the file once";
    QStringList names;
    for (qsizetype i = 0; i < 19; ++i)
        names.push_back(QString::fromLatin1(FieldName(parts[i])));
    EXPECT_EQ(names, sender.BuildFieldNames());
    // The two flags of the call show here: false leaves the section to the E of the code, and true
    // arrives as IsOk "1".
    EXPECT_EQ(parts[names.indexOf(QStringLiteral("Section"))].body, "VD-CRASH");
    EXPECT_EQ(parts[names.indexOf(QStringLiteral("IsOk"))].body, "1");
    EXPECT_EQ(parts[names.indexOf(QStringLiteral("Contents"))].body, "Line.cpp  12\n, \nI saved.");
    EXPECT_EQ(parts[19].disposition, "form-data; name=\"file\"; filename=\"BugReport_1.txt\"");
    EXPECT_EQ(parts[19].contentType, "application/octet-stream");
    EXPECT_EQ(parts[19].body, "vlAssert filePath = a/b/Line.cpp, line = 12\nmore\n");
}

// The feedback request opens the page the service answers with, once and only when it is a page of
// the service; a later report with another answer opens nothing.
TEST(SendDefaultDataToServer, TheFeedbackPageOpensOnceAndOnlyFromTheService)
{
    const VeliraTest::TrustLocalServer trust;
    LocalHttpsServer server;
    const ScopedServiceHost host(server.Host());
    // The server's handler holds this by reference, so each send below decides what the next
    // request is answered with.
    QByteArray answer;
    server.respond = [&answer](const QByteArray&) { return LocalHttpsServer::Answer(200, "OK", answer, "text/plain"); };
    const SystemInformation information = TestSystemInformation();
    SendDefaultDataToServer sender(information);
    QSignalSpy finished(&sender, &SendDefaultDataToServer::SendDataFinished);
    // Must be in place before the first request, or a page would open in the desktop's real
    // browser.
    const OpenedUrls browser;
    // A failed ASSERT leaves only this lambda, not the test; it also requires the lambda to return
    // nothing.
    const auto send = [&](const QByteArray& reply, bool feedback) {
        answer = reply;
        // The spy counts across all three sends, so each waits for the count to rise above its own
        // starting value.
        const int before = static_cast<int>(finished.count());
        ASSERT_TRUE(feedback ? sender.SendFeedbackRequest()
                             : sender.SendReport(QStringLiteral("x"), false, false, QString(), QString()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > before; }, 15000));
    };
    send("https://evil.example/feedback", true);
    EXPECT_TRUE(browser.urls.isEmpty());
    // Built from the same host that was stored as the service, which makes it a page of the
    // service.
    const QByteArray page = "https://" + server.Host().toLatin1() + "/feedback?id=1";
    send(page, true);
    ASSERT_EQ(browser.urls.size(), 1);
    EXPECT_EQ(browser.urls.front(), QUrl(QString::fromLatin1(page)));
    // Read by position: part 16 carries the section, so a change in the field order changes this
    // number too.
    EXPECT_EQ(Parts(server.requests.back())[16].body, "VD-APP");
    // The answer is the very page that opened a moment ago, but an ordinary report must not open
    // it, so the count stays at 1.
    send(page, false);
    EXPECT_EQ(browser.urls.size(), 1);
}

// A crash report carries the fields in the order of their names with the crash's values, then the
// report file as the dump.
TEST(SendDefaultDataToServer, ACrashReportCarriesTheCrashsValuesInNameOrder)
{
    const VeliraTest::TrustLocalServer trust;
    LocalHttpsServer server;
    server.respond = [](const QByteArray&) { return LocalHttpsServer::Answer(200, "OK", "", "text/plain"); };
    const ScopedServiceHost host(server.Host());
    QTemporaryDir folder;
    const QString report = folder.filePath(QStringLiteral("crash-12-1700000000.txt"));
    ASSERT_TRUE(WriteTestFile(report, "Velira crash report\n"));
    const SystemInformation information = TestSystemInformation();
    SendDefaultDataToServer sender(information);
    // Must not leak into the crash report, which is expected to carry its own fixed message.
    sender.message = QStringLiteral("earlier message");
    // Left by an earlier "Report and Quit": a crash report says nothing of that choice.
    sender.isOk = true;
    QSignalSpy finished(&sender, &SendDefaultDataToServer::SendDataFinished);
    ASSERT_TRUE(sender.SendCrashReport(report));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 15000));
    const QList<Part> parts = Parts(server.requests.front());
    ASSERT_EQ(parts.size(), 20);
    // Taken from the request and not from BuildFieldNames(), whose list runs from ProductID to
    // IsOk and is not sorted.
    QStringList names;
    for (qsizetype i = 0; i < 19; ++i)
        names.push_back(QString::fromLatin1(FieldName(parts[i])));
    QStringList sorted = names;
    // QString compares by character code, so capitals come before small letters: CPU sorts ahead
    // of Contents.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);
    const auto field = [&](const char* name) { return parts[names.indexOf(QLatin1String(name))].body; };
    EXPECT_EQ(field("Version"), "2.3.52.14175");
    // The test never set this code; SendCrashReport supplies it. The section is still VD-CRASH,
    // whereas the same code in an application report gives VD-APP.
    EXPECT_EQ(field("ErrorCode"), "E11000");
    EXPECT_EQ(field("ErrorMessage"), "Empty Error Message");
    EXPECT_EQ(field("Section"), "VD-CRASH");
    EXPECT_EQ(field("Contents"), "");
    EXPECT_EQ(field("IsOk"), "0") << "no \"Report and Quit\" was chosen for a crash";
    EXPECT_EQ(field("CPU"), "Test CPU");
    // The file name goes through the same cleaning as other attachments, so
    // crash-12-1700000000.txt loses its hyphens. The form field is named differently from the
    // "file" of a problem report.
    EXPECT_EQ(parts[19].disposition, "form-data; name=\"upload_file_minidump\"; filename=\"crash121700000000.txt\"");
    EXPECT_EQ(parts[19].body, "Velira crash report\n");
}
