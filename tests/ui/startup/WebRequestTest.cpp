// The web service's request clients against a local HTTPS server on 127.0.0.1: the requests they
// send, the callbacks their replies give, certificate errors, time-outs and no service at all.
#include "ui/startup/HttpQt.h"
#include "ui/startup/HttpsQt.h"
#include "ui/startup/InitializeApplication.h"
#include "ui/startup/JSONParser.h"
#include "ui/startup/SystemInformation.h"

#include "StartUpTestSupport.h"
#include "support/LocalHttpsServer.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtNetwork/QTcpServer>
#include <QtTest/QTest>

using namespace Velira;
using namespace StartUpTest;
using VeliraTest::LocalHttpsServer;

namespace web_request_test {

bool WaitForCall(const RecordingRequester& requester)
{
    return QTest::qWaitFor([&requester] { return !requester.calls.isEmpty(); }, 15000);
}

// The request line and the headers of one request, split.
QByteArray RequestLine(const QByteArray& request)
{
    return request.left(request.indexOf("\r\n"));
}

QByteArray Header(const QByteArray& request, const QByteArray& name)
{
    for (const QByteArray& line : request.split('\n')) {
        if (line.toLower().startsWith(name.toLower() + ":"))
            return line.mid(name.size() + 1).trimmed();
    }
    return QByteArray();
}

} // namespace web_request_test

using namespace web_request_test;

// The version check asks for its path with the version, product, operating system and process
// width as query values and the product in a header; a success reply's JSON object comes back.
TEST(HttpsQt, TheVersionCheckSendsItsValuesAndGivesTheReplysObject)
{
    FillProgramVersion();
    LocalHttpsServer server;
    ASSERT_TRUE(server.IsListening());
    const VeliraTest::TrustLocalServer trust;
    const ScopedServiceHost host(server.Host());
    server.respond = [](const QByteArray&) {
        return LocalHttpsServer::Answer(200, "OK", R"({"result_code": "2", "download_url": "https://x/é"})");
    };
    RecordingRequester requester;
    const SystemInformation information = TestSystemInformation();
    QPointer<HttpsQt> request = new HttpsQt(&requester, information);
    ASSERT_TRUE(request->Request(QStringLiteral("/auth/versioncheck"), 1, 0));
    EXPECT_TRUE(request->GetEncryptTimer().isActive());
    EXPECT_EQ(request->GetEncryptTimer().interval(), 5000);
    ASSERT_TRUE(WaitForCall(requester));
    EXPECT_EQ(requester.calls, QStringList{QStringLiteral("version")});
    EXPECT_EQ(requester.map.value(QStringLiteral("result_code")).toString(), QStringLiteral("2"));
    EXPECT_EQ(requester.map.value(QStringLiteral("download_url")).toString(), QStringLiteral("https://x/é"))
        << "the body is read as UTF-8";
    ASSERT_EQ(server.requests.size(), 1);
    const QByteArray sent = server.requests.front();
    EXPECT_EQ(RequestLine(sent),
              "GET /auth/versioncheck?version=2.3.52.14175&product=12&ostype=2100&processbit=3001 HTTP/1.1");
    EXPECT_EQ(Header(sent, "X-User-Product"), "12");
    EXPECT_EQ(Header(sent, "Cache-Control"), "no-cache");
    EXPECT_EQ(Header(sent, "Host"), server.Host().toLatin1());
    EXPECT_FALSE(request->GetWriteTimer().isActive());
    request->Cancel();
}

// A status other than success gives the request-error callback the whole reply, status line and
// headers included, and is not parsed; so does a success whose body is not a JSON object.
TEST(HttpsQt, FailedStatusesAndBadBodiesAreErrors)
{
    const struct
    {
        const char* name;
        int status;
        QByteArray body;
        const char* errorStart;
        const char* errorHolds;
    } cases[] = {
        {"not found", 404, R"({"result_code": "1"})", "HTTP/1.1 404 Not Found\r\n", "\r\n\r\n{\"result_code\": \"1\"}"},
        {"server error", 500, "oops", "HTTP/1.1 500 Internal", "Content-Length: 4\r\n"},
        {"not an object", 200, "[1, 2]", "The reply is not a JSON object.", "[1, 2]"},
        {"not JSON", 200, "<html>", "The reply is not a JSON object.", "<html>"},
    };
    const VeliraTest::TrustLocalServer trust;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpsServer server;
        const ScopedServiceHost host(server.Host());
        const QByteArray reason = c.status == 404 ? "Not Found" : c.status == 500 ? "Internal Server Error" : "OK";
        server.respond = [&](const QByteArray&) { return LocalHttpsServer::Answer(c.status, reason, c.body); };
        RecordingRequester requester;
        const SystemInformation information = TestSystemInformation();
        auto* request = new HttpsQt(&requester, information);
        ASSERT_TRUE(request->Request(QStringLiteral("/auth/versioncheck"), 1, 5));
        ASSERT_TRUE(WaitForCall(requester));
        EXPECT_EQ(requester.calls, QStringList{QStringLiteral("error")});
        EXPECT_EQ(requester.kind, 1);
        EXPECT_EQ(requester.flag, 5);
        EXPECT_TRUE(requester.error.startsWith(QLatin1String(c.errorStart))) << requester.error.toStdString();
        EXPECT_TRUE(requester.error.contains(QLatin1String(c.errorHolds))) << requester.error.toStdString();
        request->Cancel();
    }
}

// A certificate the configuration does not trust fails the request: one request-error callback
// with the errors, and the server never sees the request.
TEST(HttpsQt, AnUntrustedCertificateFailsTheRequest)
{
    LocalHttpsServer server;
    const ScopedServiceHost host(server.Host());
    server.respond = [](const QByteArray&) { return LocalHttpsServer::Answer(200, "OK", "{}"); };
    RecordingRequester requester;
    const SystemInformation information = TestSystemInformation();
    auto* request = new HttpsQt(&requester, information);
    ASSERT_TRUE(request->Request(QStringLiteral("/auth/versioncheck"), 1, 0));
    ASSERT_TRUE(WaitForCall(requester));
    QTest::qWait(50);
    EXPECT_EQ(requester.calls, QStringList{QStringLiteral("error")});
    EXPECT_FALSE(requester.error.isEmpty());
    EXPECT_TRUE(requester.error.endsWith(QLatin1Char('\n')));
    EXPECT_TRUE(server.requests.isEmpty());
    request->Cancel();
}

// A server that takes the encrypted connection but never answers gives the reply time-out when the
// reply timer runs out; one that never completes the handshake gives the connection failure when
// the encrypt timer runs out; a port where nobody listens fails the connection at once.
TEST(HttpsQt, SilentServersRunIntoTheTimers)
{
    const VeliraTest::TrustLocalServer trust;
    {
        SCOPED_TRACE("silent after the handshake");
        LocalHttpsServer server;
        const ScopedServiceHost host(server.Host());
        RecordingRequester requester;
        const SystemInformation information = TestSystemInformation();
        auto* request = new HttpsQt(&requester, information);
        ASSERT_TRUE(request->Request(QStringLiteral("/auth/versioncheck"), 1, 3));
        ASSERT_TRUE(QTest::qWaitFor([&] { return request->GetWriteTimer().isActive(); }, 15000));
        EXPECT_EQ(request->GetWriteTimer().interval(), 3000);
        EXPECT_FALSE(request->GetEncryptTimer().isActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests.isEmpty(); }, 15000));
        request->OnWriteTimer(); // the program's clock: the reply timer runs out
        EXPECT_EQ(requester.calls, QStringList{QStringLiteral("timeout")});
        EXPECT_EQ(requester.kind, 1);
        EXPECT_EQ(requester.flag, 3);
        QTest::qWait(50);
        EXPECT_EQ(requester.calls.size(), 1) << "one callback per request";
        request->Cancel();
    }
    {
        SCOPED_TRACE("no handshake");
        QTcpServer plain;
        ASSERT_TRUE(plain.listen(QHostAddress::LocalHost, 0));
        const ScopedServiceHost host(QStringLiteral("127.0.0.1:%1").arg(plain.serverPort()));
        RecordingRequester requester;
        const SystemInformation information = TestSystemInformation();
        auto* request = new HttpsQt(&requester, information);
        ASSERT_TRUE(request->Request(QStringLiteral("/auth/versioncheck"), 1, 4));
        ASSERT_TRUE(QTest::qWaitFor([&] { return plain.hasPendingConnections(); }, 15000));
        EXPECT_TRUE(request->GetEncryptTimer().isActive());
        request->OnEncryptTimer();
        EXPECT_EQ(requester.calls, QStringList{QStringLiteral("connect failed")});
        EXPECT_EQ(requester.kind, 1);
        EXPECT_EQ(requester.flag, 4);
        request->Cancel();
    }
    {
        SCOPED_TRACE("nobody listens");
        const ScopedServiceHost host(QStringLiteral("127.0.0.1:%1").arg(ClosedPort()));
        RecordingRequester requester;
        const SystemInformation information = TestSystemInformation();
        auto* request = new HttpsQt(&requester, information);
        ASSERT_TRUE(request->Request(QStringLiteral("/auth/versioncheck"), 1, 0));
        ASSERT_TRUE(WaitForCall(requester));
        EXPECT_EQ(requester.calls, QStringList{QStringLiteral("connect failed")});
        request->Cancel();
    }
}

// A request cancelled before its reply gives no callback at all; without a web service nothing is
// sent.
TEST(HttpsQt, CancelledRequestsAndNoServiceStaySilent)
{
    const VeliraTest::TrustLocalServer trust;
    LocalHttpsServer server;
    server.respond = [](const QByteArray&) { return LocalHttpsServer::Answer(200, "OK", "{}"); };
    RecordingRequester requester;
    const SystemInformation information = TestSystemInformation();
    {
        const ScopedServiceHost host(server.Host());
        QPointer<HttpsQt> request = new HttpsQt(&requester, information);
        ASSERT_TRUE(request->Request(QStringLiteral("/auth/versioncheck"), 1, 0));
        request->Cancel();
        EXPECT_TRUE(request->IsCancelled());
        ASSERT_TRUE(QTest::qWaitFor([&] { return request.isNull(); }, 5000)) << "cancelling deletes it";
        QTest::qWait(100);
        EXPECT_TRUE(requester.calls.isEmpty());
    }
    const ScopedServiceHost none{QString()};
    auto* request = new HttpsQt(&requester, information);
    EXPECT_FALSE(request->Request(QStringLiteral("/auth/versioncheck"), 1, 0));
    EXPECT_FALSE(request->GetEncryptTimer().isActive());
    request->Cancel();
    QTest::qWait(50);
    EXPECT_TRUE(requester.calls.isEmpty());
    EXPECT_TRUE(server.requests.isEmpty());
}

// The notices come back as the reply's JSON array; a failure gives "HTTP <n> Error\n" with the
// network error's number.
TEST(HttpQt, NoticesComeAsAListAndFailuresAsTheirNumber)
{
    const VeliraTest::TrustLocalServer trust;
    {
        LocalHttpsServer server;
        const ScopedServiceHost host(server.Host());
        server.respond = [](const QByteArray&) {
            return LocalHttpsServer::Answer(
                200, "OK", R"([{"category": "news", "title": "Spring", "RegDate": "2024-03-01"}, {"title": "Two"}])");
        };
        RecordingRequester requester;
        auto* request = new HttpQt(&requester);
        ASSERT_TRUE(request->Get(QStringLiteral("/notice")));
        ASSERT_TRUE(WaitForCall(requester));
        EXPECT_EQ(requester.calls, QStringList{QStringLiteral("notices")});
        ASSERT_EQ(requester.list.size(), 2);
        EXPECT_EQ(requester.list[0].toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Spring"));
        EXPECT_EQ(request->kind, 3);
        EXPECT_EQ(RequestLine(server.requests.front()), "GET /notice HTTP/1.1");
        request->Cancel();
    }
    const struct
    {
        const char* name;
        int status;
        const char* error;
    } failures[] = {{"not found", 404, "HTTP 203 Error\n"}, {"unavailable", 503, "HTTP 403 Error\n"}};
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        LocalHttpsServer server;
        const ScopedServiceHost host(server.Host());
        server.respond = [&](const QByteArray&) { return LocalHttpsServer::Answer(c.status, "No", "[]"); };
        RecordingRequester requester;
        auto* request = new HttpQt(&requester);
        ASSERT_TRUE(request->Get(QStringLiteral("/notice")));
        ASSERT_TRUE(WaitForCall(requester));
        EXPECT_EQ(requester.calls, QStringList{QStringLiteral("error")});
        EXPECT_EQ(requester.error, QLatin1String(c.error));
        EXPECT_EQ(requester.kind, 3);
        EXPECT_EQ(requester.flag, 0);
        request->Cancel();
    }
    {
        SCOPED_TRACE("nobody listens");
        const ScopedServiceHost host(QStringLiteral("127.0.0.1:%1").arg(ClosedPort()));
        RecordingRequester requester;
        auto* request = new HttpQt(&requester);
        ASSERT_TRUE(request->Get(QStringLiteral("/notice")));
        ASSERT_TRUE(WaitForCall(requester));
        EXPECT_EQ(requester.error, QStringLiteral("HTTP 1 Error\n")) << "connection refused";
        request->Cancel();
    }
}

// Replies read up to their first zero character; empty arrays and objects are values of their own,
// and text that is not the kind asked for is told apart.
TEST(JSONParser, ReadsObjectsAndArraysUpToTheFirstZero)
{
    bool ok = false;
    EXPECT_TRUE(JSONParser::ParseList(QStringLiteral("[]"), &ok).isEmpty());
    EXPECT_TRUE(ok);
    EXPECT_TRUE(JSONParser::ParseMap(QStringLiteral("{}"), &ok).isEmpty());
    EXPECT_TRUE(ok);
    const QString withZero = QStringLiteral("{\"a\": 1}") + QChar(0) + QStringLiteral("garbage");
    EXPECT_EQ(JSONParser::ParseMap(withZero, &ok).value(QStringLiteral("a")).toInt(), 1);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(JSONParser::ParseMap(QStringLiteral("[1]"), &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(JSONParser::ParseList(QStringLiteral("{\"a\": 1}"), &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(JSONParser::ParseList(QStringLiteral("[1,"), &ok).isEmpty());
    EXPECT_FALSE(ok);
    const QVariantList notices =
        JSONParser::ParseList(QStringLiteral("[{\"title\": \"Ünïcode\", \"RegDate\": \"2024\"}]"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(notices[0].toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Ünïcode"));
    EXPECT_TRUE(notices[0].toMap().value(QStringLiteral("MoreURL")).toString().isEmpty());
}
