/*
 * Fetches the notice list: Get sets the kind and flag that an error callback repeats, and the
 * overrides turn each outcome into one call on the requester.
 */
#include "ui/startup/HttpQt.h"

#include "ui/startup/HttpQtInterface.h"
#include "ui/startup/JSONParser.h"

#include <QtCore/QUrlQuery>

namespace Velira {

HttpQt::HttpQt(HttpQtInterface* requester) : WebServiceRequest(requester) {}

bool HttpQt::Get(const QString& path)
{
    kind = WebRequestKind::Notices;
    flag = 0;
    return Start(path, QUrlQuery(), {{QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache")}});
}

void HttpQt::OnSuccess(const QString& body)
{
    // Only ok decides; an empty list that parsed goes on as a valid reply.
    bool ok = false;
    const QVariantList list = JSONParser::ParseList(body, &ok);
    if (!ok) {
        requester->OnRequestError(QStringLiteral("The reply is not a JSON array.\n") + body, kind, flag);
        return;
    }
    requester->OnNoticeReply(list);
}

void HttpQt::OnFailedStatus(QNetworkReply& reply, const QByteArray& /*body*/)
{
    ReportError(reply.error());
}

void HttpQt::OnNoReply(QNetworkReply& reply)
{
    ReportError(reply.error());
}

void HttpQt::ReportError(QNetworkReply::NetworkError error)
{
    // The number is Qt's own error code: a 404 status reads "HTTP 203 Error".
    requester->OnRequestError(QStringLiteral("HTTP %1 Error\n").arg(static_cast<int>(error)), kind, flag);
}

} // namespace Velira
