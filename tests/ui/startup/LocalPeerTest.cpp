// The single instance: the first peer of an id runs, later ones hand it their command line over a
// socket only this user may open, in a folder of this user's own; command lines are framed entry by
// entry, and a running instance that does not answer keeps a later start waiting no longer than its
// time-out.
#include "ui/startup/LocalPeer.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Velira;

namespace {

// The user and group of nobody.
constexpr uid_t kNobody = 65534;

sockaddr_un Address(const QByteArray& socketName)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketName.constData(),
                std::min(std::size_t(socketName.size()), sizeof address.sun_path - 1));
    return address;
}

// While it lives, the file at path and every folder down to it may be opened by every user; each
// is closed again at its end.
class OpenedToEveryone
{
public:
    explicit OpenedToEveryone(const QString& path) : file(path), filePermissions(QFile::permissions(path))
    {
        for (QString folder = QFileInfo(path).absolutePath(); folder != QStringLiteral("/");
             folder = QFileInfo(folder).absolutePath()) {
            const QFile::Permissions permissions = QFile::permissions(folder);
            if (!(permissions & QFile::ExeOther)) {
                folders.emplace_back(folder, permissions);
                ok = ok && QFile::setPermissions(folder, permissions | QFile::ExeOther | QFile::WriteOther);
            }
        }
        ok = ok && (!QFileInfo::exists(path) ||
                    QFile::setPermissions(path, filePermissions | QFile::ReadOther | QFile::WriteOther));
    }
    ~OpenedToEveryone()
    {
        if (QFileInfo::exists(file))
            QFile::setPermissions(file, filePermissions);
        for (const auto& [folder, permissions] : folders)
            QFile::setPermissions(folder, permissions);
    }
    OpenedToEveryone(const OpenedToEveryone&) = delete;
    OpenedToEveryone& operator=(const OpenedToEveryone&) = delete;
    bool ok = true;

private:
    QString file;
    QFile::Permissions filePermissions;
    std::vector<std::pair<QString, QFile::Permissions>> folders;
};

} // namespace

// The second peer of an id is a client and hands its command line to the first, which passes it on
// entry by entry; a peer of another id runs on its own. The lock and the socket are named for the
// user.
TEST(LocalPeer, TheFirstRunsAndLaterOnesHandOverTheirText)
{
    LocalPeer running(QStringLiteral("velira-test-peer"));
    EXPECT_FALSE(running.IsClient());
    EXPECT_FALSE(running.IsClient()) << "the first answer stays";
    QSignalSpy received(&running, &LocalPeer::messageReceived);
    const QFileInfo socket(running.GetSocketPath());
    ASSERT_TRUE(socket.exists());
    EXPECT_EQ(socket.permissions() &
                  (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup | QFileDevice::WriteGroup),
              QFileDevice::Permissions())
        << "only this user may open the socket";
    EXPECT_EQ(socket.fileName(), QStringLiteral("velira-test-peer-%1.socket").arg(::geteuid()));

    const QStringList text = {QStringLiteral("/opt/velira/velira"), QStringLiteral("/home/u/c^öat.zpac")};
    std::atomic<int> sent{-1};
    std::atomic<int> client{-1};
    // The later start blocks while it hands over: it runs beside the running instance's event loop.
    std::thread later([&] {
        LocalPeer second(QStringLiteral("velira-test-peer"));
        client = second.IsClient() ? 1 : 0;
        sent = second.SendMessage(text, 5000) == LocalPeer::Sent::Taken ? 1 : 0;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.load() >= 0; }, 15000));
    later.join();
    EXPECT_EQ(client.load(), 1);
    EXPECT_EQ(sent.load(), 1);
    // The line counts as handed over once the confirmation is written; the running instance
    // carries it out when its event loop reads that confirmation.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() >= 1; }, 5000));
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.front().front().toStringList(), text);

    LocalPeer other(QStringLiteral("velira-test-other"));
    EXPECT_FALSE(other.IsClient());
    EXPECT_EQ(running.SendMessage(text, 100), LocalPeer::Sent::NotClient) << "the running instance hands nothing over";
}

// A text handed over while nothing listens (the program still starting, its first boxes up, its
// main window not made) is kept, in order, and given to the first that connects, once.
TEST(LocalPeer, TextsHandedOverBeforeAnyoneListensAreKept)
{
    LocalPeer running(QStringLiteral("velira-test-unheard"));
    ASSERT_FALSE(running.IsClient());
    const QList<QStringList> texts = {{QStringLiteral("/opt/velira/velira"), QStringLiteral("/home/u/coat.zpac")},
                                      {QStringLiteral("/opt/velira/velira"), QStringLiteral("/home/u/avatar.avt")}};
    std::atomic<int> sent{0};
    std::thread later([&] {
        for (const QStringList& text : texts) {
            LocalPeer second(QStringLiteral("velira-test-unheard"));
            if (second.IsClient() && second.SendMessage(text, 5000) == LocalPeer::Sent::Taken)
                ++sent;
        }
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.load() == 2; }, 15000));
    later.join();
    QCoreApplication::processEvents();

    QSignalSpy received(&running, &LocalPeer::messageReceived);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 2; }, 5000));
    EXPECT_EQ(received[0].front().toStringList(), texts[0]);
    EXPECT_EQ(received[1].front().toStringList(), texts[1]);
    QSignalSpy again(&running, &LocalPeer::messageReceived);
    QTest::qWait(50);
    EXPECT_EQ(again.count(), 0) << "given once";
    EXPECT_EQ(received.count(), 2);
}

// A running instance that takes the connection but never answers lets the later start go after
// its time-out.
TEST(LocalPeer, AHandOverWaitsNoLongerThanItsTimeOut)
{
    LocalPeer holder(QStringLiteral("velira-test-silent"));
    ASSERT_FALSE(holder.IsClient());
    const QString path = holder.GetSocketPath();
    // A listener at the socket that reads nothing stands for a running instance that hangs.
    QLocalServer::removeServer(path);
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(path));
    std::atomic<int> sent{-1};
    std::atomic<qint64> waited{0};
    std::thread later([&] {
        LocalPeer second(QStringLiteral("velira-test-silent"));
        QElapsedTimer clock;
        clock.start();
        sent = second.SendMessage({QStringLiteral("a"), QStringLiteral("b")}, 300) == LocalPeer::Sent::Taken ? 1 : 0;
        waited = clock.elapsed();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.load() >= 0; }, 15000));
    later.join();
    EXPECT_EQ(sent.load(), 0);
    EXPECT_LT(waited.load(), 3000);
}

// A later start that gave up waiting (the running instance stopped or busy: here its event loop does
// not run until the later start has ended) is told its line was lost; when the running instance goes
// on and finds the line, it does not carry it out. It did: what was told lost was opened anyway.
TEST(LocalPeer, ALineTheLaterStartGaveUpOnIsNotCarriedOut)
{
    LocalPeer running(QStringLiteral("velira-test-stopped"));
    ASSERT_FALSE(running.IsClient());
    QSignalSpy received(&running, &LocalPeer::messageReceived);
    LocalPeer::Sent sent = LocalPeer::Sent::Taken;
    std::thread later([&] {
        LocalPeer second(QStringLiteral("velira-test-stopped"));
        if (second.IsClient())
            sent = second.SendMessage({QStringLiteral("/opt/velira/velira"), QStringLiteral("/home/u/coat.zpac")}, 300);
    });
    later.join();
    EXPECT_EQ(sent, LocalPeer::Sent::NoAnswer);
    // The running instance goes on.
    QTest::qWait(500);
    EXPECT_EQ(received.count(), 0) << "the line told lost is not carried out";

    // One it answers in time is carried out once.
    std::atomic<int> taken{-1};
    std::thread answered([&] {
        LocalPeer second(QStringLiteral("velira-test-stopped"));
        taken = second.IsClient() &&
                        second.SendMessage({QStringLiteral("/opt/velira/velira"), QStringLiteral("/home/u/coat.zpac")},
                                           5000) == LocalPeer::Sent::Taken
                    ? 1
                    : 0;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return taken.load() >= 0; }, 15000));
    answered.join();
    EXPECT_EQ(taken.load(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(received.count(), 1);
}

// A command line goes over the socket as the byte count of what follows, then each entry as its
// own byte count and UTF-8 bytes, whatever characters it holds; a cut frame waits for more; a count
// above the limit, an entry that runs past its frame or bytes that are not UTF-8 are refused.
TEST(LocalPeer, FramesCarryTheirCountAndRefuseWhatDoesNotFit)
{
    const QStringList text = {QStringLiteral("prog"), QStringLiteral("f^ïle^"), QStringLiteral("^-s^")};
    const QByteArray frame = LocalPeer::Frame(text);
    EXPECT_EQ(frame, QByteArray::fromHex("0000001b") + QByteArray::fromHex("00000004") + "prog" +
                         QByteArray::fromHex("00000007") + QStringLiteral("f^ïle^").toUtf8() +
                         QByteArray::fromHex("00000004") + "^-s^");
    QStringList out;
    for (qsizetype cut = 0; cut < frame.size(); ++cut) {
        QByteArray part = frame.left(cut);
        EXPECT_EQ(LocalPeer::Unframe(part, out), LocalPeer::Decoded::NeedMore) << cut;
    }
    QByteArray two = frame + LocalPeer::Frame({QStringLiteral("next")});
    ASSERT_EQ(LocalPeer::Unframe(two, out), LocalPeer::Decoded::Complete);
    EXPECT_EQ(out, text);
    ASSERT_EQ(LocalPeer::Unframe(two, out), LocalPeer::Decoded::Complete);
    EXPECT_EQ(out, QStringList{QStringLiteral("next")});
    EXPECT_TRUE(two.isEmpty());

    const struct
    {
        const char* what;
        QByteArray frame;
    } refused[] = {
        {"a count above the limit", QByteArray::fromHex("00010001")},
        {"an entry past its frame", QByteArray::fromHex("00000006") + QByteArray::fromHex("00000003") + "ab"},
        {"a cut entry count", QByteArray::fromHex("00000002") + QByteArray::fromHex("0000")},
        {"bytes that are not UTF-8",
         QByteArray::fromHex("00000006") + QByteArray::fromHex("00000002") + QByteArray("\xff\xfe", 2)},
    };
    for (const auto& c : refused) {
        QByteArray bytes = c.frame;
        EXPECT_EQ(LocalPeer::Unframe(bytes, out), LocalPeer::Decoded::Invalid) << c.what;
    }
}

// The running instance is the program's only listener. A connection that sends a frame it cannot
// take (a count above the limit, bytes that are not UTF-8) is cut off unanswered; a process of
// another user is cut off before it is read, even where the socket's folder would let it in. The
// instance goes on serving its own user's starts afterwards.
TEST(LocalPeer, BadFramesAndOtherUsersAreCutOffUnanswered)
{
    LocalPeer running(QStringLiteral("velira-test-refusals"));
    ASSERT_FALSE(running.IsClient());
    QSignalSpy received(&running, &LocalPeer::messageReceived);
    const QString path = running.GetSocketPath();

    const struct
    {
        const char* what;
        QByteArray frame;
    } bad[] = {
        {"a count above the limit", QByteArray::fromHex("00010001") + QByteArray(16, 'x')},
        {"bytes that are not UTF-8",
         QByteArray::fromHex("00000006") + QByteArray::fromHex("00000002") + QByteArray("\xff\xfe", 2)},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.what);
        QLocalSocket socket;
        socket.connectToServer(path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::ConnectedState; }, 5000));
        socket.write(c.frame);
        EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 5000));
        EXPECT_TRUE(socket.readAll().isEmpty()) << "no acknowledgement";
        EXPECT_EQ(received.count(), 0);
    }

    // Another user's process: only the administrator can be one here.
    if (::geteuid() == 0) {
        // The socket and the folders down to it opened to everyone, so that only the peer check
        // stands.
        const OpenedToEveryone opened(path);
        ASSERT_TRUE(opened.ok);
        const QByteArray socketName = QFile::encodeName(path);
        const QByteArray frame =
            LocalPeer::Frame({QStringLiteral("/usr/bin/velira"), QStringLiteral("/home/other/coat.zpac")});
        const pid_t child = ::fork();
        if (child == 0) {
            // nobody: connects, hands a sound frame over and says whether it was acknowledged.
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(3);
            const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = Address(socketName);
            if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
                ::_exit(2);
            if (::write(descriptor, frame.constData(), std::size_t(frame.size())) != frame.size())
                ::_exit(4);
            char answer = 0;
            ::_exit(::read(descriptor, &answer, 1) == 1 ? 1 : 0);
        }
        ASSERT_GT(child, 0);
        int status = -1;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 10000));
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: acknowledged, 2: could not connect";
        EXPECT_EQ(received.count(), 0);
    }

    // Its own user's start is still heard.
    std::atomic<int> sent{-1};
    std::thread later([&] {
        LocalPeer second(QStringLiteral("velira-test-refusals"));
        sent = second.SendMessage({QStringLiteral("a"), QStringLiteral("b")}, 5000) == LocalPeer::Sent::Taken ? 1 : 0;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.load() >= 0; }, 15000));
    later.join();
    EXPECT_EQ(sent.load(), 1);
    // The running instance carries the line out once it reads the confirmation, on its own next
    // turn of the event loop after the sender has finished.
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.count() >= 1; }, 5000));
    EXPECT_EQ(received.count(), 1);
}

// A later start hands its text only to a listener of its own user: to another user's listener at
// the socket's place it sends not a byte, and says it could not hand the text over.
TEST(LocalPeer, ALaterStartSendsNothingToAnotherUsersListener)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator can be another user here";
    LocalPeer running(QStringLiteral("velira-test-stranger"));
    ASSERT_FALSE(running.IsClient());
    const QString path = running.GetSocketPath();
    QLocalServer::removeServer(path);
    const QByteArray socketName = QFile::encodeName(path);
    int ready[2] = {-1, -1};
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = -1;
    {
        // The folder opened for nobody to make its socket in, closed again once it listens.
        const OpenedToEveryone opened(path);
        ASSERT_TRUE(opened.ok);
        child = ::fork();
        if (child == 0) {
            // nobody: listens at the socket's place and says whether the later start sent it anything.
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(3);
            const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = Address(socketName);
            if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                ::listen(listener, 1) != 0)
                ::_exit(2);
            const char up = 'u';
            if (::write(ready[1], &up, 1) != 1)
                ::_exit(2);
            pollfd waiting{listener, POLLIN, 0};
            if (::poll(&waiting, 1, 10000) != 1)
                ::_exit(4);
            const int connection = ::accept(listener, nullptr, nullptr);
            pollfd reading{connection, POLLIN, 0};
            char byte = 0;
            ::_exit(::poll(&reading, 1, 3000) == 1 && ::read(connection, &byte, 1) == 1 ? 1 : 0);
        }
        ASSERT_GT(child, 0);
        char up = 0;
        ASSERT_EQ(::read(ready[0], &up, 1), 1) << "nobody listens";
    }
    ::close(ready[0]);
    ::close(ready[1]);
    std::atomic<LocalPeer::Sent> sent{LocalPeer::Sent::NotClient};
    std::thread later([&] {
        LocalPeer second(QStringLiteral("velira-test-stranger"));
        if (second.IsClient())
            sent =
                second.SendMessage({QStringLiteral("/opt/velira/velira"), QStringLiteral("/home/u/coat.zpac")}, 2000);
    });
    int status = -1;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 15000));
    later.join();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: the text was sent, 2: nobody's socket did not listen, 4: no connection came";
    EXPECT_EQ(sent.load(), LocalPeer::Sent::OtherUser);
}
