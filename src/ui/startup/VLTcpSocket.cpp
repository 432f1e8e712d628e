/*
 * Reads a remote program's byte stream, cuts it into length-prefixed packets and queues each one
 * that parses as a command for the 3D view. readyRead drives readClient, which collects bytes in
 * received, lets TakePacket split them and passes whole packets to Queue.
 */
#include "ui/startup/VLTcpSocket.h"

#include "engine/core/MainFrameBase.h"
#include "engine/view/Breket.h"
#include "engine/view/View3DBase.h"
#include "ui/startup/RemotePeer.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QtEndian>

namespace Velira {

VLTcpSocket::VLTcpSocket(MainFrameBase* mainFrame, QObject* parent) : QTcpSocket(parent), mainFrame(mainFrame)
{
    // A sender faster than the tick must not fill memory: what waits beyond a packet stays in the
    // network's own buffers.
    setReadBufferSize(Breket::kMaxPacketSize);
    connect(this, &QTcpSocket::readyRead, this, &VLTcpSocket::readClient);
}

VLTcpSocket::Taken VLTcpSocket::TakePacket(QByteArray& buffer, QByteArray& packet)
{
    if (buffer.size() < Breket::kHeaderSize)
        return Taken::NeedMore;
    // The length is little-endian at offset 4 and counts the header too. With 20 bytes waiting and
    // a length of 12, the packet takes 12 and 8 stay for the next one.
    const qint32 totalLength = qFromLittleEndian<qint32>(buffer.constData() + 4);
    if (totalLength < Breket::kHeaderSize || totalLength > Breket::kMaxPacketSize)
        return Taken::Invalid;
    if (buffer.size() < totalLength)
        return Taken::NeedMore;
    packet = buffer.left(totalLength);
    buffer.remove(0, totalLength);
    return Taken::Packet;
}

void VLTcpSocket::readClient()
{
    QMutexLocker lock(&mutex);
    // The peer is checked before any byte is read, and what an earlier call kept is dropped with
    // the connection.
    if (!IsAcceptedRemotePeer(peerAddress())) {
        received.clear();
        abort();
        return;
    }
    for (;;) {
        const qint64 room = Breket::kMaxPacketSize - received.size();
        const QByteArray more = room > 0 ? read(room) : QByteArray();
        received += more;
        bool took = false;
        QByteArray packet;
        Taken taken = Taken::NeedMore;
        while ((taken = TakePacket(received, packet)) == Taken::Packet) {
            Queue(packet);
            took = true;
        }
        if (taken == Taken::Invalid) {
            received.clear();
            abort();
            return;
        }
        // Reading goes on until a pass gets no bytes and no packet, because the socket may hold
        // more than one pass has room for.
        if (!took && more.isEmpty())
            return;
    }
}

void VLTcpSocket::Queue(const QByteArray& packet)
{
    // A packet that gives no command is dropped, and the connection goes on.
    std::unique_ptr<Breket> command = ReadBreket(packet.constData(), static_cast<std::int32_t>(packet.size()));
    if (!command)
        return;
    if (View3DBase* view = mainFrame != nullptr ? mainFrame->GetView3D() : nullptr)
        view->QueueCommand(std::move(command));
}

} // namespace Velira
