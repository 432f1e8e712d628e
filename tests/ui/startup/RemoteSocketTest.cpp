// The remote-command and motion-capture connections over the loopback network: whole packets and
// frames are taken however the stream cuts them, commands reach the 3D view's queue in order,
// a stream that cannot be followed ends its connection, and only this machine's programs are
// heard.
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/core/Logger.h"
#include "engine/core/MainFrameBase.h"
#include "engine/view/Breket.h"
#include "engine/view/View3DBase.h"
#include "ui/startup/MotionCaptureServer.h"
#include "ui/startup/RMTcpSocket.h"
#include "ui/startup/RMTcpSocketForCapNMea.h"
#include "ui/startup/RemotePeer.h"
#include "ui/startup/VLTcpSocket.h"

#include "support/RemotePacketBytes.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <QtCore/QtEndian>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtTest/QTest>

#include <cstring>
#include <functional>

using namespace Velira;
using VeliraTest::RemotePacketBytes;

namespace {

// A listener on the loopback address whose connections are made by make.
class Listener : public QTcpServer
{
public:
    explicit Listener(std::function<QTcpSocket*(QObject*)> make) : make(std::move(make))
    {
        EXPECT_TRUE(listen(QHostAddress::LocalHost));
    }
    QTcpSocket* accepted = nullptr;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        accepted = make(this);
        accepted->setSocketDescriptor(descriptor);
    }

private:
    std::function<QTcpSocket*(QObject*)> make;
};

// A client connected to the listener, once the listener has its side of the connection.
void Connect(QTcpSocket& client, Listener& listener)
{
    client.connectToHost(QHostAddress::LocalHost, listener.serverPort());
    ASSERT_TRUE(client.waitForConnected(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.accepted != nullptr; }, 5000));
}

void Send(QTcpSocket& client, const QByteArray& bytes)
{
    client.write(bytes);
    ASSERT_TRUE(client.waitForBytesWritten(5000));
}

class FeedingFrame : public MainFrameBase
{
public:
    View3DBase* GetView3D() override { return &view; }
    View3DBase view;
};

QByteArray PathPacket(std::int32_t id, const QByteArray& path)
{
    RemotePacketBytes p;
    p.Text(path);
    return p.Bytes(id);
}

// A joint frame whose joint i has the matrix of rows (16 i + 4 r + k) for column k of row r.
QByteArray JointFrame(quint16 count, char mark)
{
    QByteArray frame(MotionCaptureServer::kJointFrameSize, '\0');
    frame[0] = mark;
    qToLittleEndian<quint16>(count, frame.data() + MotionCaptureServer::kJointCountOffset);
    for (int i = 0; i < count && i < MotionCaptureServer::kMaxJointCount; ++i) {
        for (int e = 0; e < 16; ++e) {
            const float value = static_cast<float>(16 * i + e);
            std::memcpy(frame.data() + MotionCaptureServer::kMatricesOffset + 64 * i + 4 * e, &value, 4);
        }
    }
    return frame;
}

// An avatar in the scene while it lives.
class LoadedAvatar
{
public:
    LoadedAvatar()
    {
        Avatar::Instance().SetAvatarNode(&node);
        node.AddChild(&root);
    }
    ~LoadedAvatar()
    {
        node.RemoveChild(&root);
        Avatar::Instance().SetAvatarNode(nullptr);
    }
    Transformer3D node;
    AvatarRoot root;
};

} // namespace

// The stream reader takes a packet once all its bytes are there and keeps what follows; a length
// no packet can have makes the stream unreadable.
TEST(VLTcpSocket, TakesWholePacketsFromTheStream)
{
    const QByteArray first = PathPacket(0, "/tmp/a.zpac");
    const QByteArray plain = RemotePacketBytes().Bytes(668);
    struct Case
    {
        const char* what;
        QByteArray buffer;
        VLTcpSocket::Taken taken;
        QByteArray packet;
        QByteArray left;
    };
    const std::vector<Case> cases = {
        {"half a header", first.left(5), VLTcpSocket::Taken::NeedMore, {}, first.left(5)},
        {"a header of a longer packet", first.left(8), VLTcpSocket::Taken::NeedMore, {}, first.left(8)},
        {"one byte short", first.chopped(1), VLTcpSocket::Taken::NeedMore, {}, first.chopped(1)},
        {"a packet and the next one's start", first + plain.left(3), VLTcpSocket::Taken::Packet, first, plain.left(3)},
        {"a packet of the header alone", plain, VLTcpSocket::Taken::Packet, plain, {}},
        {"a length below the header", RemotePacketBytes().Bytes(668, 7), VLTcpSocket::Taken::Invalid, {}, {}},
        {"a negative length", RemotePacketBytes().Bytes(668, -8), VLTcpSocket::Taken::Invalid, {}, {}},
        {"a length above 65536", RemotePacketBytes().Bytes(668, 65537), VLTcpSocket::Taken::Invalid, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray buffer = c.buffer;
        QByteArray packet;
        EXPECT_EQ(VLTcpSocket::TakePacket(buffer, packet), c.taken);
        EXPECT_EQ(packet, c.packet);
        if (c.taken != VLTcpSocket::Taken::Invalid) {
            EXPECT_EQ(buffer, c.left);
        }
    }
}

// Packets cut anywhere reach the queue whole and in order; an unknown id is consumed and queues
// nothing; a header with an impossible length ends the connection.
TEST(VLTcpSocket, QueuesTheCommandsOfAConnectionInOrder)
{
    FeedingFrame frame;
    Listener listener([&](QObject* parent) { return new VLTcpSocket(&frame, parent); });
    QTcpSocket client;
    Connect(client, listener);

    const QByteArray open = PathPacket(1001, "/home/u/coat.zpac");
    RemotePacketBytes unknown;
    unknown.Int(5).Int(6);
    RemotePacketBytes motion;
    motion.Int(1).Text("/m/walk.mtn");
    Send(client, open.left(3));
    Send(client, open.mid(3, 6));
    Send(client, open.mid(9) + unknown.Bytes(4) + RemotePacketBytes().Bytes(668) + motion.Bytes(2003).left(10));
    Send(client, motion.Bytes(2003).mid(10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.view.GetQueuedCommandCount() == 3; }, 5000));

    std::vector<std::int32_t> ids;
    QStringList paths;
    while (std::unique_ptr<Breket> command = frame.view.TakeQueuedCommand()) {
        ids.push_back(command->commandId);
        if (const auto* path = dynamic_cast<const FilePathBreket*>(command.get()))
            paths.push_back(path->path);
        if (const auto* load = dynamic_cast<const LoadMotionBreket*>(command.get()))
            paths.push_back(load->path);
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1001, 668, 2003}));
    EXPECT_EQ(paths, (QStringList{QStringLiteral("/home/u/coat.zpac"), QStringLiteral("/m/walk.mtn")}));

    Send(client, RemotePacketBytes().Bytes(668, 70000) + RemotePacketBytes().Bytes(668));
    EXPECT_TRUE(QTest::qWaitFor([&] { return client.state() == QAbstractSocket::UnconnectedState; }, 5000))
        << "the program ends a connection it cannot follow";
    EXPECT_EQ(frame.view.GetQueuedCommandCount(), 0u);
}

// Only programs on this machine may send commands or frames.
TEST(RemotePeer, OnlyLoopbackPeersAreHeard)
{
    struct Case
    {
        const char* address;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"127.0.0.1", true},        {"127.3.2.1", true},     {"::1", true},
        {"::ffff:127.0.0.1", true}, {"192.168.1.20", false}, {"10.0.0.1", false},
        {"::ffff:10.0.0.1", false}, {"fe80::1", false},      {"0.0.0.0", false},
        {"2001:db8::1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(IsAcceptedRemotePeer(QHostAddress(QString::fromLatin1(c.address))), c.accepted);
    }
    EXPECT_FALSE(IsAcceptedRemotePeer(QHostAddress()));
}

// A joint frame gives its joints' matrices transposed; no joint empties the list, and a count
// above what the frame holds gives nothing.
TEST(MotionCaptureServer, ReadsTheJointMatricesOfAFrame)
{
    for (quint16 count : {0, 2, 61}) {
        SCOPED_TRACE(count);
        std::vector<Matrix4> matrices(5);
        ASSERT_TRUE(MotionCaptureServer::ReadJointMatrices(JointFrame(count, 'a').constData(), matrices));
        ASSERT_EQ(matrices.size(), count);
        for (int i = 0; i < count; ++i) {
            for (int r = 0; r < 4; ++r) {
                for (int k = 0; k < 4; ++k)
                    ASSERT_EQ(matrices[i](k, r), static_cast<float>(16 * i + 4 * r + k)) << i << " " << r << k;
            }
        }
    }
    std::vector<Matrix4> kept(3);
    EXPECT_FALSE(MotionCaptureServer::ReadJointMatrices(JointFrame(62, 'a').constData(), kept));
    EXPECT_EQ(kept.size(), 3u);
    EXPECT_FALSE(MotionCaptureServer::ReadJointMatrices(JointFrame(65535, 'a').constData(), kept));
}

// Joint frames wait in the connection while no avatar is loaded; afterwards every whole frame in
// turn becomes the server's last frame and the program's joint matrices, and the log is told the
// time of each arrival.
TEST(RMTcpSocket, TakesJointFramesOnceAnAvatarIsLoaded)
{
    const Logger::Capture log;
    MotionCaptureServer server;
    Listener listener([&](QObject* parent) { return new RMTcpSocket(&server, parent); });
    QTcpSocket client;
    Connect(client, listener);

    Send(client, JointFrame(0, 'a'));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return listener.accepted->bytesAvailable() == MotionCaptureServer::kJointFrameSize; }, 5000));
    EXPECT_TRUE(server.GetJointFrame().isEmpty()) << "nothing is read without an avatar";
    EXPECT_FALSE(log.Contains(QStringLiteral("Timer: ")));

    LoadedAvatar avatar;
    const QByteArray second = JointFrame(2, 'b');
    Send(client, second.left(1000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.GetJointFrame() == JointFrame(0, 'a'); }, 5000));
    Send(client, second.mid(1000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.GetJointFrame() == second; }, 5000));
    const std::vector<Matrix4> matrices = server.GetJointMatrices();
    ASSERT_EQ(matrices.size(), 2u);
    EXPECT_EQ(matrices[1](2, 1), 16.f + 4 * 1 + 2);
    ASSERT_FALSE(log.texts.isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Timer: \\d\\d:\\d\\d:\\d\\d:\\d\\d\\d\n$"))
                    .match(log.texts.back())
                    .hasMatch())
        << log.texts.back().toStdString();

    Send(client, JointFrame(62, 'c') + JointFrame(0, 'd'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.GetJointFrame() == JointFrame(0, 'd'); }, 5000));
    EXPECT_TRUE(server.GetJointMatrices().empty()) << "a frame of no joints empties the list";
}

// Short frames are kept as they come, with the connection they came on.
TEST(RMTcpSocketForCapNMea, KeepsTheLastWholeFrameAndItsConnection)
{
    MotionCaptureServer server;
    Listener listener([&](QObject* parent) { return new RMTcpSocketForCapNMea(&server, parent); });
    QTcpSocket client;
    Connect(client, listener);

    QByteArray bytes;
    for (int i = 0; i < 96 + 20; ++i)
        bytes.append(static_cast<char>(i));
    Send(client, bytes.left(30));
    Send(client, bytes.mid(30, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.GetShortFrame() == bytes.left(48); }, 5000));
    EXPECT_EQ(server.GetShortFrameSender(), listener.accepted);
    Send(client, bytes.mid(70));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.GetShortFrame() == bytes.mid(48, 48); }, 5000));

    delete listener.accepted;
    EXPECT_EQ(server.GetShortFrameSender(), nullptr) << "a closed connection is not kept";
}
