/*
 * Gathers a connection's bytes into 48-byte frames and gives the server each whole one, after
 * naming this connection as the short frames' sender.
 */
#include "ui/startup/RMTcpSocketForCapNMea.h"

#include "ui/startup/MotionCaptureServer.h"
#include "ui/startup/RemotePeer.h"

namespace Velira {

RMTcpSocketForCapNMea::RMTcpSocketForCapNMea(MotionCaptureServer* server, QObject* parent)
    : QTcpSocket(parent), server(server)
{
    setReadBufferSize(64 * MotionCaptureServer::kShortFrameSize);
    connect(this, &QTcpSocket::readyRead, this, &RMTcpSocketForCapNMea::readClient);
}

void RMTcpSocketForCapNMea::readClient()
{
    if (!IsAcceptedRemotePeer(peerAddress())) {
        received.clear();
        abort();
        return;
    }
    if (server == nullptr)
        return;
    server->SetShortFrameSender(this);
    for (;;) {
        // Asks only for what the frame still lacks: with 20 bytes held it reads at most 28, so a
        // frame never runs into the next.
        const QByteArray more = read(MotionCaptureServer::kShortFrameSize - received.size());
        if (more.isEmpty())
            return;
        received += more;
        if (received.size() < MotionCaptureServer::kShortFrameSize)
            continue;
        server->TakeShortFrame(received);
        received.clear();
    }
}

} // namespace Velira
