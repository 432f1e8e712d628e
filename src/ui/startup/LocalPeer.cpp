#include "ui/startup/LocalPeer.h"

#include <QtCore/QDir>
#include <QtCore/QMetaMethod>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringDecoder>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace Velira {

namespace detail_local_peer {

// The running instance answers a whole command line with kAcknowledge; the later start, still
// waiting, confirms with kConfirm, and only then is the line carried out. A later start that gave up
// waiting has told its user the line was lost and closed its end: the running instance, going on
// later, finds no confirmation and drops the line.
constexpr char kAcknowledge = 'A';
constexpr char kConfirm = 'C';
// How long the running instance waits for the confirmation after its answer.
constexpr int kConfirmTimeoutMs = 10000;

// The user id of the process at the other end of a local socket; -1 when unknown.
long PeerUser(const QLocalSocket& socket)
{
    struct ucred credentials
    {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return -1;
    return static_cast<long>(credentials.uid);
}

} // namespace detail_local_peer

LocalPeer::LocalPeer(const QString& applicationId, QObject* parent) : QObject(parent)
{
    // Qt makes the runtime folder when it is missing, and gives only one that is a folder (not a
    // link) of this user's own that nobody else may open: a folder nobody else can put a lock or a
    // listener into. Without one there is no shared place that would not be another user's too.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        unavailableReason = tr("no runtime folder of this user's own could be had: XDG_RUNTIME_DIR names none that can "
                               "be used, and the one in the temporary folder \"%1\" is missing, shared or another "
                               "user's.")
                                .arg(QDir::tempPath());
        return;
    }
    const QString name = applicationId + QLatin1Char('-') + QString::number(::geteuid());
    socketPath = QDir(folder).filePath(name + QStringLiteral(".socket"));
    lock = std::make_unique<QLockFile>(QDir(folder).filePath(name + QStringLiteral(".lock")));
    // A lock left by a process that no longer runs is taken over; an old one of a running process
    // never is.
    lock->setStaleLockTime(0);
}

LocalPeer::~LocalPeer()
{
    if (server != nullptr)
        server->close();
}

bool LocalPeer::IsClient()
{
    if (decided)
        return client;
    decided = true;
    if (lock == nullptr)
        return false;
    if (!lock->tryLock(0)) {
        // Only a lock that another process holds makes this one a client; a folder that cannot
        // hold a lock lets the program run on its own.
        client = lock->error() == QLockFile::LockFailedError;
        return client;
    }
    // The lock is ours: a socket left at the path is stale.
    QLocalServer::removeServer(socketPath);
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &LocalPeer::OnNewConnection);
    if (!server->listen(socketPath))
        qWarning("The program's instance socket could not be opened: %s", qPrintable(server->errorString()));
    return false;
}

LocalPeer::Sent LocalPeer::SendMessage(const QStringList& entries, int timeout)
{
    if (!IsClient())
        return Sent::NotClient;
    const QByteArray frame = Frame(entries);
    if (frame.size() - 4 > kMaxMessageSize)
        return Sent::TooLong;
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeout))
        return Sent::NoAnswer;
    // The command line names the user's files: it goes to a process of the same user only.
    if (detail_local_peer::PeerUser(socket) != static_cast<long>(::geteuid())) {
        socket.abort();
        return Sent::OtherUser;
    }
    socket.write(frame);
    if (!socket.waitForBytesWritten(timeout))
        return Sent::NoAnswer;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(timeout))
            return Sent::NoAnswer;
    }
    char answer = 0;
    if (socket.read(&answer, 1) != 1 || answer != detail_local_peer::kAcknowledge)
        return Sent::NoAnswer;
    // The line is carried out once the running instance reads this, which it will whenever it goes
    // on: from here on the line counts as handed over.
    socket.write(&detail_local_peer::kConfirm, 1);
    if (!socket.waitForBytesWritten(timeout))
        return Sent::NoAnswer;
    socket.disconnectFromServer();
    return Sent::Taken;
}

QByteArray LocalPeer::Frame(const QStringList& entries)
{
    QByteArray frame(4, '\0');
    for (const QString& entry : entries) {
        const QByteArray bytes = entry.toUtf8();
        QByteArray count(4, '\0');
        qToBigEndian(static_cast<quint32>(bytes.size()), count.data());
        frame += count + bytes;
    }
    qToBigEndian(static_cast<quint32>(frame.size() - 4), frame.data());
    return frame;
}

LocalPeer::Decoded LocalPeer::Unframe(QByteArray& buffer, QStringList& entries)
{
    if (buffer.size() < 4)
        return Decoded::NeedMore;
    const quint32 count = qFromBigEndian<quint32>(buffer.constData());
    if (count > kMaxMessageSize)
        return Decoded::Invalid;
    if (static_cast<quint64>(buffer.size()) < 4 + static_cast<quint64>(count))
        return Decoded::NeedMore;
    const QByteArray bytes = buffer.mid(4, count);
    buffer.remove(0, 4 + count);
    entries.clear();
    for (qsizetype at = 0; at < bytes.size();) {
        if (bytes.size() - at < 4)
            return Decoded::Invalid;
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        at += 4;
        if (length > static_cast<quint64>(bytes.size() - at))
            return Decoded::Invalid;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        entries.push_back(decoder.decode(bytes.mid(at, length)));
        if (decoder.hasError())
            return Decoded::Invalid;
        at += length;
    }
    return Decoded::Complete;
}

void LocalPeer::OnNewConnection()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Only this user's own processes may hand the program anything.
        if (detail_local_peer::PeerUser(*socket) != static_cast<long>(::geteuid())) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Take(socket); });
        Take(socket);
    }
}

void LocalPeer::Take(QLocalSocket* socket)
{
    QByteArray buffer = socket->property("received").toByteArray() + socket->readAll();
    // A line answered waits for the later start's confirmation; whatever else comes cuts it off.
    if (const QVariant answered = socket->property("answered"); answered.isValid()) {
        if (buffer.isEmpty())
            return;
        const QStringList entries = answered.toStringList();
        const bool confirmed = buffer.size() == 1 && buffer.front() == detail_local_peer::kConfirm;
        socket->setProperty("answered", QVariant());
        socket->setProperty("received", QByteArray());
        socket->abort();
        if (confirmed)
            Deliver(entries);
        return;
    }
    QStringList entries;
    switch (Unframe(buffer, entries)) {
    case Decoded::NeedMore:
        socket->setProperty("received", buffer);
        return;
    case Decoded::Invalid:
        socket->abort();
        return;
    case Decoded::Complete:
        // A later start sends one line and then only its confirmation.
        if (!buffer.isEmpty() && !(buffer.size() == 1 && buffer.front() == detail_local_peer::kConfirm)) {
            socket->abort();
            return;
        }
        socket->setProperty("received", buffer);
        socket->setProperty("answered", entries);
        socket->write(&detail_local_peer::kAcknowledge, 1);
        socket->flush();
        // A later start that neither confirms nor goes away is not waited for without end.
        QTimer::singleShot(detail_local_peer::kConfirmTimeoutMs, socket, [socket] { socket->abort(); });
        if (!buffer.isEmpty())
            Take(socket);
        return;
    }
}

void LocalPeer::Deliver(const QStringList& entries)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&LocalPeer::messageReceived))) {
        emit messageReceived(entries);
        return;
    }
    if (unheard.size() < kMostUnheard)
        unheard.push_back(entries);
}

void LocalPeer::connectNotify(const QMetaMethod& signal)
{
    if (signal != QMetaMethod::fromSignal(&LocalPeer::messageReceived) || unheard.isEmpty())
        return;
    // Once the connection is made, from the event loop.
    QTimer::singleShot(0, this, [this] {
        const QList<QStringList> lines = std::exchange(unheard, {});
        for (const QStringList& entries : lines)
            Deliver(entries);
    });
}

} // namespace Velira
