#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QLockFile>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace Velira {

// What makes the program one instance per user: a lock file and a local socket, named by an
// application id and the user, in the user's runtime folder, which must be a folder of the user's
// own that nobody else may open. The first process to take the lock is the running instance and
// listens on the socket; later processes find the lock taken and hand their command line to it,
// only once the listening end proved to be a process of the same user. The running instance takes
// command lines only from processes of the same user. Without such a folder every process runs on
// its own.
class LocalPeer : public QObject
{
    Q_OBJECT
public:
    // Command lines larger than this, framed, are refused.
    static constexpr qint64 kMaxMessageSize = 64 * 1024;

    explicit LocalPeer(const QString& applicationId, QObject* parent = nullptr);
    ~LocalPeer() override;

    // Whether another process of this user with the same id runs. The first call decides: a
    // process that takes the lock becomes the running instance.
    bool IsClient();
    // Why no later start can reach this process (a sentence for the user), empty when one can.
    QString GetUnavailableReason() const { return unavailableReason; }

    enum class Sent
    {
        Taken,     // the running instance took the command line
        NoAnswer,  // nobody listened, or the running instance did not take it in time
        TooLong,   // larger than kMaxMessageSize, not sent
        OtherUser, // the listening end is a process of another user: nothing was sent
        NotClient  // this process is the running instance, or runs on its own
    };
    // Hands the command line (its entries, program path first) to the running instance and waits at
    // most timeout milliseconds for each step. The running instance answers the whole line and
    // carries it out only once this start confirmed the answer: a line this start gave up on (the
    // running instance busy or stopped), which its user is told was lost, is never carried out.
    Sent SendMessage(const QStringList& entries, int timeout);

    // One framed command line as it goes over the socket: a 32-bit big-endian byte count of what
    // follows, then each entry as its own 32-bit big-endian byte count and its UTF-8 bytes. No text
    // of an entry is read as a boundary, so an entry may hold any character.
    static QByteArray Frame(const QStringList& entries);
    enum class Decoded
    {
        NeedMore,
        Complete,
        Invalid
    };
    // Takes one framed command line from the front of buffer. Invalid for a count above
    // kMaxMessageSize, an entry that runs past its frame, or bytes that are not UTF-8.
    static Decoded Unframe(QByteArray& buffer, QStringList& entries);

    QString GetSocketPath() const { return socketPath; }

    // The most command lines kept while nothing listens for them.
    static constexpr int kMostUnheard = 64;

signals:
    // A command line handed over. One that comes while nothing is connected to this signal (the
    // program still starting, behind its first boxes) is kept and given to the first that connects.
    void messageReceived(const QStringList& entries);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void OnNewConnection();
    void Take(QLocalSocket* socket);
    void Deliver(const QStringList& entries);

    QString socketPath;
    QString unavailableReason;
    std::unique_ptr<QLockFile> lock; // null without a folder of the user's own
    QLocalServer* server = nullptr;  // child, the running instance only
    bool decided = false;
    bool client = false;
    QList<QStringList> unheard;
};

} // namespace Velira
