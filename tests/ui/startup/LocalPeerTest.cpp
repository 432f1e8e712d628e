// The single instance: the first peer of an id runs, later ones hand it their text over a socket
// only this user may open; texts are framed, and a running instance that does not answer keeps a
// later start waiting no longer than its time-out.
#include "ui/startup/LocalPeer.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtNetwork/QLocalServer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <atomic>
#include <thread>

using namespace Velira;

// The second peer of an id is a client and hands its text to the first, which passes it on; a peer
// of another id runs on its own.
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

    const QString text = QStringLiteral("/opt/velira/velira^/home/u/cöat.zpac^");
    std::atomic<int> sent{-1};
    std::atomic<int> client{-1};
    // The later start blocks while it hands over: it runs beside the running instance's event loop.
    std::thread later([&] {
        LocalPeer second(QStringLiteral("velira-test-peer"));
        client = second.IsClient() ? 1 : 0;
        sent = second.SendMessage(text, 5000) ? 1 : 0;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.load() >= 0; }, 15000));
    later.join();
    EXPECT_EQ(client.load(), 1);
    EXPECT_EQ(sent.load(), 1);
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.front().front().toString(), text);

    LocalPeer other(QStringLiteral("velira-test-other"));
    EXPECT_FALSE(other.IsClient());
    EXPECT_FALSE(running.SendMessage(text, 100)) << "the running instance hands nothing over";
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
        sent = second.SendMessage(QStringLiteral("a^b^"), 300) ? 1 : 0;
        waited = clock.elapsed();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.load() >= 0; }, 15000));
    later.join();
    EXPECT_EQ(sent.load(), 0);
    EXPECT_LT(waited.load(), 3000);
}

// A text goes over the socket as its byte count and its UTF-8 bytes; a cut frame waits for more,
// a count above the limit or bytes that are not UTF-8 are refused.
TEST(LocalPeer, FramesCarryTheirCountAndRefuseWhatDoesNotFit)
{
    const QString text = QStringLiteral("prog^fïle^");
    const QByteArray frame = LocalPeer::Frame(text);
    EXPECT_EQ(frame.size(), 4 + text.toUtf8().size());
    QString out;
    for (qsizetype cut = 0; cut < frame.size(); ++cut) {
        QByteArray part = frame.left(cut);
        EXPECT_EQ(LocalPeer::Unframe(part, out), LocalPeer::Decoded::NeedMore) << cut;
    }
    QByteArray two = frame + LocalPeer::Frame(QStringLiteral("next"));
    ASSERT_EQ(LocalPeer::Unframe(two, out), LocalPeer::Decoded::Complete);
    EXPECT_EQ(out, text);
    ASSERT_EQ(LocalPeer::Unframe(two, out), LocalPeer::Decoded::Complete);
    EXPECT_EQ(out, QStringLiteral("next"));
    EXPECT_TRUE(two.isEmpty());

    QByteArray huge = QByteArray::fromHex("00010001");
    EXPECT_EQ(LocalPeer::Unframe(huge, out), LocalPeer::Decoded::Invalid);
    QByteArray broken = QByteArray::fromHex("00000002") + QByteArray("\xff\xfe", 2);
    EXPECT_EQ(LocalPeer::Unframe(broken, out), LocalPeer::Decoded::Invalid);
}
