#pragma once

#include <QtCore/QByteArray>
#include <QtNetwork/QTcpSocket>

namespace Velira {

class MotionCaptureServer;

// One connection of a capture device that sends 48-byte frames, kept as they come.
class RMTcpSocketForCapNMea : public QTcpSocket
{
    Q_OBJECT
public:
    explicit RMTcpSocketForCapNMea(MotionCaptureServer* server, QObject* parent = nullptr);

public slots:
    void readClient();

private:
    MotionCaptureServer* server;
    QByteArray received; // the start of a frame not whole yet
};

} // namespace Velira
