#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslError>

class QNetworkAccessManager;
class QUrlQuery;

namespace Velira {

class HttpQtInterface;

// One GET request to the web service, over HTTPS with the default TLS configuration (TLS 1.2 or
// later, the server's certificate verified; a certificate error fails the request). Two timers
// guard it: no encrypted connection within 5000 ms gives the connection-failure callback, no reply
// within 3000 ms of the connection the reply-timeout callback. The whole reply is read before it
// is looked at, and a request gives its requester exactly one callback. A request serves once; the
// requester cancels it when done with it, which also schedules its deletion.
class WebServiceRequest : public QObject
{
    Q_OBJECT
public:
    static constexpr int kEncryptTimeout = 5000;
    static constexpr int kReplyTimeout = 3000;

    ~WebServiceRequest() override;

    // Ignores everything that still comes, stops the timers, drops the connection and schedules
    // the request for deletion.
    void Cancel();
    bool IsCancelled() const { return cancelled; }

    // The timers, for the program's clock to be seen from outside.
    const QTimer& GetEncryptTimer() const { return encryptTimer; }
    const QTimer& GetWriteTimer() const { return writeTimer; }

    int kind = -1;
    int flag = 0;

public slots:
    void OnEncryptTimer();
    void OnWriteTimer();

protected:
    explicit WebServiceRequest(HttpQtInterface* requester);

    // Sends GET https://<service host><path>?<query> with the headers. False, with nothing sent,
    // while no web service is named.
    bool Start(const QString& path, const QUrlQuery& query, const QList<QPair<QByteArray, QByteArray>>& headers);

    // A reply with a success status: its body, decoded as UTF-8.
    virtual void OnSuccess(const QString& body) = 0;
    // A reply with another status.
    virtual void OnFailedStatus(QNetworkReply& reply, const QByteArray& body) = 0;
    // No reply at all: the connection failed or broke.
    virtual void OnNoReply(QNetworkReply& reply) = 0;

    // Marks the one callback given; false when one was given already or the request is cancelled.
    bool TakeCallback();
    bool WasEncrypted() const { return encrypted; }

    HttpQtInterface* requester = nullptr; // not owned

private slots:
    void OnEncrypted();
    void OnSslErrors(const QList<QSslError>& errors);
    void OnReplyData();
    void OnFinished();

private:
    // A timer ran out: stops it, gives the callback and drops the connection.
    void TimedOut(QTimer& timer, void (HttpQtInterface::*callback)(int, int));

    QNetworkAccessManager* manager = nullptr; // child
    QPointer<QNetworkReply> reply;
    QTimer encryptTimer;
    QTimer writeTimer;
    bool cancelled = false;
    bool encrypted = false;
    bool answered = false;
};

} // namespace Velira
