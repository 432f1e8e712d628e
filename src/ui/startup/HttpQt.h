#pragma once

#include "ui/startup/WebServiceRequest.h"

namespace Velira {

// The notices: fetches the web service's notice list (kind 3, flag 0). The reply's JSON array goes
// to the notice callback; any failure gives the request-error callback "HTTP <n> Error\n" with the
// network error's number.
class HttpQt : public WebServiceRequest
{
    Q_OBJECT
public:
    explicit HttpQt(HttpQtInterface* requester);

    // False, with nothing sent, while no web service is named.
    bool Get(const QString& path);

protected:
    void OnSuccess(const QString& body) override;
    void OnFailedStatus(QNetworkReply& reply, const QByteArray& body) override;
    void OnNoReply(QNetworkReply& reply) override;

private:
    void ReportError(QNetworkReply::NetworkError error);
};

} // namespace Velira
