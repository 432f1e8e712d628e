/*
 * Gives the start-up tests fixed input and catches what the program sends out. The fixed system
 * information and small files feed the code under test, while the service host is passed through
 * the application's settings. Replies and opened addresses are collected in plain lists that a
 * test reads afterwards. The objects that change settings or browser handling undo it in their
 * destructors, so they must live as long as the requests that depend on them.
 */
#pragma once

#include "engine/core/VersionInfo.h"
#include "engine/core/util/ServiceAddress.h"
#include "ui/startup/HttpQtInterface.h"
#include "ui/startup/SystemInformation.h"

#include <QtCore/QFile>
#include <QtNetwork/QTcpServer>

#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include <functional>

namespace StartUpTest {

// A fixed description of the host, as the program's requests and reports carry it.
inline Velira::SystemInformation TestSystemInformation()
{
    Velira::SystemInformation information;
    information.osType = Velira::SystemInformation::kOsLinux;
    information.processBit = Velira::SystemInformation::kProcess64Bit;
    // The code for English.
    information.language = 5007;
    information.productId = 12;
    information.cpuName = QStringLiteral("Test CPU");
    information.memorySize = QStringLiteral("4096 MB");
    information.resolution = QStringLiteral("1280x1024");
    information.graphicCardModelName = QStringLiteral("llvmpipe");
    return information;
}

inline bool WriteTestFile(const QString& path, const QByteArray& bytes)
{
    // Replaces an existing file. A failed open or a short write gives false, and the file is
    // closed on return, so the caller can read it at once.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A port of 127.0.0.1 where nobody listens.
inline quint16 ClosedPort()
{
    QTcpServer closed;
    // Port 0 lets the system pick a free port. The server stops listening when it goes out of
    // scope, so the number returned is one that was just given up.
    closed.listen(QHostAddress::LocalHost, 0);
    return closed.serverPort();
}

// Names the web service in the settings for its lifetime (empty: none).
class ScopedServiceHost
{
public:
    // The destructor removes the key and does not bring back an earlier value, so two of these
    // must not overlap.
    explicit ScopedServiceHost(const QString& host)
    {
        Store().setValue(QLatin1String(Velira::kWebServiceHostKey), host);
    }
    ~ScopedServiceHost() { Store().remove(QLatin1String(Velira::kWebServiceHostKey)); }
    // A copy's destructor would remove the key while the original still needs it.
    ScopedServiceHost(const ScopedServiceHost&) = delete;
    ScopedServiceHost& operator=(const ScopedServiceHost&) = delete;

private:
    // The store of the product name in use now: tests may change it.
    static QSettings Store()
    {
        // The product name chooses the store, so it has to stay the same between constructor and
        // destructor for the key to be removed again.
        return QSettings(Velira::GetVersionInfo().GetProductFullName(),
                         QLatin1String(Velira::kWebServiceSettingsStore));
    }
};

// What the requests call back, in order.
class RecordingRequester : public Velira::HttpQtInterface
{
public:
    void OnVersionCheckReply(const QVariantMap& reply) override
    {
        // Stored before Called() runs, so that onCall already finds the reply.
        map = reply;
        Called(QStringLiteral("version"));
    }
    void OnNoticeReply(const QVariantList& reply) override
    {
        list = reply;
        Called(QStringLiteral("notices"));
    }
    void OnRequestError(const QString& text, int requestKind, int requestFlag) override
    {
        error = text;
        Called(QStringLiteral("error"), requestKind, requestFlag);
    }
    void OnConnectFailed(int requestKind, int requestFlag) override
    {
        Called(QStringLiteral("connect failed"), requestKind, requestFlag);
    }
    void OnReplyTimeout(int requestKind, int requestFlag) override
    {
        Called(QStringLiteral("timeout"), requestKind, requestFlag);
    }

    QStringList calls;
    QVariantMap map;
    QVariantList list;
    QString error;
    // From the latest call only; -1 when that call carries no kind or flag.
    int kind = -1;
    int flag = -1;
    std::function<void()> onCall;

private:
    void Called(const QString& what, int requestKind = -1, int requestFlag = -1)
    {
        calls.push_back(what);
        kind = requestKind;
        flag = requestFlag;
        if (onCall)
            onCall();
    }
};

// Takes the addresses the program hands to the desktop's browser, for its lifetime.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    OpenedUrls()
    {
        // Qt calls the handler by its name, so Open has to remain a slot of this QObject.
        for (const char* scheme : {"https", "http", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    ~OpenedUrls() override
    {
        for (const char* scheme : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls.push_back(url); }
};

} // namespace StartUpTest
