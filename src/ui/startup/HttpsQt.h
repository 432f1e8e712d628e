#pragma once

#include "ui/startup/WebServiceRequest.h"

namespace Velira {

class SystemInformation;

// The version check: asks the web service whether a newer version exists, with the version,
// product, operating system and process width as query values and the product in the
// "X-User-Product" header. The reply's JSON object goes to the version-check callback; a status
// other than success gives the request-error callback the whole reply, status line and headers
// included.
class HttpsQt : public WebServiceRequest
{
    Q_OBJECT
public:
    HttpsQt(HttpQtInterface* requester, const SystemInformation& information);

    // False, with nothing sent, while no web service is named.
    bool Request(const QString& path, int requestKind, int requestFlag);

protected:
    void OnSuccess(const QString& body) override;
    void OnFailedStatus(QNetworkReply& reply, const QByteArray& body) override;
    void OnNoReply(QNetworkReply& reply) override;

private:
    const SystemInformation& information;
};

} // namespace Velira
