#pragma once

#include <QtCore/QByteArray>
#include <QtNetwork/QTcpSocket>

namespace Velira {

class MotionCaptureServer;

// One connection of a motion-capture system that streams a tracked body's joints, one 6424-byte
// frame at a time. Frames wait in the connection while no avatar is loaded.
class RMTcpSocket : public QTcpSocket
{
    Q_OBJECT
public:
    explicit RMTcpSocket(MotionCaptureServer* server, QObject* parent = nullptr);

public slots:
    void readClient();

private:
    MotionCaptureServer* server;
    QByteArray received; // the start of a frame not whole yet
};

} // namespace Velira
