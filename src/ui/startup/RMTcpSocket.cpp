#include "ui/startup/RMTcpSocket.h"

#include "engine/avatar/Avatar.h"
#include "engine/core/Logger.h"
#include "ui/startup/MotionCaptureServer.h"
#include "ui/startup/RemotePeer.h"

#include <QtCore/QTime>

namespace Velira {

RMTcpSocket::RMTcpSocket(MotionCaptureServer* server, QObject* parent) : QTcpSocket(parent), server(server)
{
    // Frames that wait for an avatar stay in the network's buffers, not in memory.
    setReadBufferSize(2 * MotionCaptureServer::kJointFrameSize);
    connect(this, &QTcpSocket::readyRead, this, &RMTcpSocket::readClient);
}

void RMTcpSocket::readClient()
{
    if (!IsAcceptedRemotePeer(peerAddress())) {
        received.clear();
        abort();
        return;
    }
    if (Avatar::Instance().GetCurrentAvatarRoot() == nullptr)
        return;
    // When the frames come, for the log's reader.
    Logger::Print("Timer: %s\n", QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz")).toUtf8().constData());
    for (;;) {
        const QByteArray more = read(MotionCaptureServer::kJointFrameSize - received.size());
        if (more.isEmpty())
            return;
        received += more;
        if (received.size() < MotionCaptureServer::kJointFrameSize)
            continue;
        std::vector<Matrix4> matrices;
        // A frame that claims more joints than it holds is dropped whole.
        if (server != nullptr && MotionCaptureServer::ReadJointMatrices(received.constData(), matrices))
            server->TakeJointFrame(received, matrices);
        received.clear();
    }
}

} // namespace Velira
