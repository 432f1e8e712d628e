/*
 * Asks the web service about newer versions and passes the outcome to the requester. Request
 * stores kind and flag, builds the query from the version and the system information, and leaves
 * the sending to Start of the base class.
 */
#include "ui/startup/HttpsQt.h"

#include "engine/core/VersionInfo.h"
#include "ui/startup/HttpQtInterface.h"
#include "ui/startup/JSONParser.h"
#include "ui/startup/SystemInformation.h"

#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkRequest>

namespace Velira {

// The information is held by reference and must outlive the request.
HttpsQt::HttpsQt(HttpQtInterface* requester, const SystemInformation& information)
    : WebServiceRequest(requester), information(information)
{}

bool HttpsQt::Request(const QString& path, int requestKind, int requestFlag)
{
    // Set before Start, since each failure callback hands them back.
    kind = requestKind;
    flag = requestFlag;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("version"), GetVersionInfo().GetVersionString());
    query.addQueryItem(QStringLiteral("product"), QString::number(information.productId));
    query.addQueryItem(QStringLiteral("ostype"), QString::number(information.osType));
    query.addQueryItem(QStringLiteral("processbit"), QString::number(information.processBit));
    return Start(path, query,
                 {{QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache")},
                  {QByteArrayLiteral("X-User-Product"), QByteArray::number(information.productId)}});
}

void HttpsQt::OnSuccess(const QString& body)
{
    // Valid JSON that is not an object counts as a failure too, and the body goes along in the
    // text.
    bool ok = false;
    const QVariantMap map = JSONParser::ParseMap(body, &ok);
    if (!ok) {
        requester->OnRequestError(QStringLiteral("The reply is not a JSON object.\n") + body, kind, flag);
        return;
    }
    requester->OnVersionCheckReply(map);
}

void HttpsQt::OnFailedStatus(QNetworkReply& reply, const QByteArray& body)
{
    // The whole reply as it came: status line, headers, the empty line and the body.
    QString text =
        QStringLiteral("HTTP/1.1 %1 %2\r\n")
            .arg(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt())
            .arg(QString::fromUtf8(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray()));
    for (const QNetworkReply::RawHeaderPair& header : reply.rawHeaderPairs())
        text += QString::fromUtf8(header.first) + QStringLiteral(": ") + QString::fromUtf8(header.second) +
                QStringLiteral("\r\n");
    // The empty line parts headers from body, as in HTTP itself. A 503 thus starts "HTTP/1.1 503
    // Service Unavailable" when the server sends that reason.
    text += QStringLiteral("\r\n") + QString::fromUtf8(body);
    requester->OnRequestError(text, kind, flag);
}

void HttpsQt::OnNoReply(QNetworkReply& reply)
{
    // Without encryption the service was not reached, which the requester hears separately from an
    // error on an established connection.
    if (!WasEncrypted())
        requester->OnConnectFailed(kind, flag);
    else
        requester->OnRequestError(reply.errorString() + QLatin1Char('\n'), kind, flag);
}

} // namespace Velira
