#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QMutex>
#include <QtNetwork/QTcpSocket>

namespace Velira {

class MainFrameBase;

// One connection of a program that drives this one remotely: every whole command packet that
// arrives becomes a command in the 3D view's queue, whose tick hands it to the main window. A
// packet may arrive in pieces; a header whose length no packet can have ends the connection, since
// the stream cannot be followed past it.
class VLTcpSocket : public QTcpSocket
{
    Q_OBJECT
public:
    explicit VLTcpSocket(MainFrameBase* mainFrame, QObject* parent = nullptr);

    enum class Taken
    {
        NeedMore,
        Packet,
        Invalid
    };
    // Moves the whole packet at the front of buffer into packet. Invalid for a total length below
    // the header's 8 bytes or above 65536.
    static Taken TakePacket(QByteArray& buffer, QByteArray& packet);

public slots:
    void readClient();

private:
    void Queue(const QByteArray& packet);

    MainFrameBase* mainFrame;
    QMutex mutex;
    QByteArray received; // the start of a packet not whole yet
};

} // namespace Velira
