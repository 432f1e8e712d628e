#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

namespace Velira {

// Request kinds, handed back in every callback.
namespace WebRequestKind {
inline constexpr int VersionCheck = 1;
inline constexpr int Notices = 3;
} // namespace WebRequestKind

// What the requester of the web service's requests hears back; each request gives one callback.
// The kind names the request; the flag is the requester's own, handed back unchanged.
class HttpQtInterface
{
public:
    virtual ~HttpQtInterface() = default;

    // The version check's JSON object.
    virtual void OnVersionCheckReply(const QVariantMap& reply) = 0;
    // The notices' JSON array.
    virtual void OnNoticeReply(const QVariantList& reply) = 0;
    // The request failed: a status other than success, a TLS or network error, or a reply that is
    // not the JSON asked for. text says what happened.
    virtual void OnRequestError(const QString& text, int kind, int flag) = 0;
    // No encrypted connection came about in time.
    virtual void OnConnectFailed(int kind, int flag) = 0;
    // The request went out but no reply came in time.
    virtual void OnReplyTimeout(int kind, int flag) = 0;
};

} // namespace Velira
