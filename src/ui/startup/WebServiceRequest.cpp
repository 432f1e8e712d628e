/*
 * Runs one GET request and turns its network signals and two timers into a single outcome for the
 * requester. Start launches the connection timer, OnEncrypted swaps it for the reply timer, and
 * the first headers or bytes stop that one. Every outcome passes through TakeCallback, so
 * whichever comes first wins and the later ones fall silent.
 */
#include "ui/startup/WebServiceRequest.h"

#include "engine/core/util/ServiceAddress.h"
#include "ui/startup/HttpQtInterface.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslConfiguration>

namespace Velira {

WebServiceRequest::WebServiceRequest(HttpQtInterface* requester) : requester(requester)
{
    encryptTimer.setSingleShot(true);
    encryptTimer.setInterval(kEncryptTimeout);
    connect(&encryptTimer, &QTimer::timeout, this, &WebServiceRequest::OnEncryptTimer);
    writeTimer.setSingleShot(true);
    writeTimer.setInterval(kReplyTimeout);
    connect(&writeTimer, &QTimer::timeout, this, &WebServiceRequest::OnWriteTimer);
}

WebServiceRequest::~WebServiceRequest()
{
    encryptTimer.stop();
    writeTimer.stop();
}

void WebServiceRequest::Cancel()
{
    // Set before the abort, because abort emits finished at once and OnFinished must find the
    // request cancelled. Deletion is deferred, so a requester may cancel from inside its own
    // callback.
    cancelled = true;
    encryptTimer.stop();
    writeTimer.stop();
    if (reply != nullptr)
        reply->abort();
    deleteLater();
}

bool WebServiceRequest::Start(const QString& path, const QUrlQuery& query,
                              const QList<QPair<QByteArray, QByteArray>>& headers)
{
    const QString host = GetApiHost();
    if (host.isEmpty())
        return false;
    QUrl url(QStringLiteral("https://") + host + path);
    url.setQuery(query);
    QNetworkRequest request(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.setSslConfiguration(tls);
    // A redirect may only lead to another page of the same service.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    for (const auto& header : headers)
        request.setRawHeader(header.first, header.second);

    // The manager is a child of the request, so it goes when the request is deleted.
    manager = new QNetworkAccessManager(this);
    reply = manager->get(request);
    connect(reply, &QNetworkReply::encrypted, this, &WebServiceRequest::OnEncrypted);
    connect(reply, &QNetworkReply::sslErrors, this, &WebServiceRequest::OnSslErrors);
    connect(reply, &QNetworkReply::metaDataChanged, this, &WebServiceRequest::OnReplyData);
    connect(reply, &QNetworkReply::readyRead, this, &WebServiceRequest::OnReplyData);
    connect(reply, &QNetworkReply::finished, this, &WebServiceRequest::OnFinished);
    encryptTimer.start();
    return true;
}

bool WebServiceRequest::TakeCallback()
{
    if (cancelled || answered)
        return false;
    answered = true;
    return true;
}

void WebServiceRequest::OnEncrypted()
{
    encryptTimer.stop();
    encrypted = true;
    // After a certificate error or a timeout the answer is already given, so no second wait
    // begins.
    if (!cancelled && !answered)
        writeTimer.start();
}

void WebServiceRequest::OnReplyData()
{
    // The reply timeout covers only the wait for the first headers or bytes, not the time the body
    // takes.
    writeTimer.stop();
}

void WebServiceRequest::OnSslErrors(const QList<QSslError>& errors)
{
    encryptTimer.stop();
    if (!TakeCallback())
        return;
    // The errors are not ignored: the connection fails after this.
    QString text;
    for (const QSslError& error : errors)
        text += error.errorString() + QLatin1Char('\n');
    requester->OnRequestError(text, kind, flag);
}

void WebServiceRequest::OnEncryptTimer()
{
    TimedOut(encryptTimer, &HttpQtInterface::OnConnectFailed);
}

void WebServiceRequest::OnWriteTimer()
{
    TimedOut(writeTimer, &HttpQtInterface::OnReplyTimeout);
}

void WebServiceRequest::TimedOut(QTimer& timer, void (HttpQtInterface::*callback)(int, int))
{
    timer.stop();
    if (!TakeCallback())
        return;
    (requester->*callback)(kind, flag);
    // The request is given up: whatever still comes is not waited for.
    if (reply != nullptr && !cancelled)
        reply->abort();
}

void WebServiceRequest::OnFinished()
{
    encryptTimer.stop();
    writeTimer.stop();
    if (reply == nullptr || !TakeCallback())
        return;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without an HTTP status no reply came, so there is no body to read. With one, 204 counts as
    // success and 404 goes to OnFailedStatus.
    if (!status.isValid()) {
        OnNoReply(*reply);
        return;
    }
    const QByteArray body = reply->readAll();
    const int code = status.toInt();
    if (code >= 200 && code < 300)
        OnSuccess(QString::fromUtf8(body));
    else
        OnFailedStatus(*reply, body);
}

} // namespace Velira
