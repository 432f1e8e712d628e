#include "ui/startup/RemotePeer.h"

#include <QtNetwork/QHostAddress>

namespace Velira {

bool IsAcceptedRemotePeer(const QHostAddress& address)
{
    if (address.isNull())
        return false;
    // An IPv4 peer reached over a dual-stack socket shows as ::ffff:a.b.c.d.
    bool mapped = false;
    const quint32 ipv4 = address.toIPv4Address(&mapped);
    if (mapped)
        return QHostAddress(ipv4).isLoopback();
    return address.isLoopback();
}

} // namespace Velira
