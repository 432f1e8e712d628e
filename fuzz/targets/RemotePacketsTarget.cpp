/*
 * Cuts the input into remote-command packets with VLTcpSocket::TakePacket and turns each into a
 * command with ReadBreket. For each packet it checks that the header, the bytes taken and the
 * command agree, then reads a lengthened copy and expects the same class of command. The loop goes
 * on until no whole packet can be taken. The seeds are built by filling a body with fields and
 * then framing it under a command number.
 */
#include "FuzzTarget.h"

#include "engine/view/Breket.h"
#include "ui/startup/VLTcpSocket.h"

#include "support/RemotePacketBytes.h"

#include <QtCore/QtEndian>

#include <typeinfo>

using namespace Velira;
using VeliraTest::RemotePacketBytes;

namespace VeliraFuzz {

namespace RemotePacketsTarget {
namespace {

const char* const kTarget = "remote_packets";

// What a remote-command connection receives: packets one after another, cut anywhere. The stream
// reader takes whole packets of a length a packet can have; each packet is read from a buffer of
// exactly its size, so a command that reads past its packet shows under the sanitizers.
bool Run(const std::uint8_t* data, std::size_t size)
{
    // A copy of its own, because TakePacket removes what it takes from the front of the buffer.
    QByteArray buffer(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bool any = false;
    for (;;) {
        const qsizetype before = buffer.size();
        QByteArray packet;
        const VLTcpSocket::Taken taken = VLTcpSocket::TakePacket(buffer, packet);
        // Any other result ends the run: the bytes left over are not tried again. The return value
        // tells whether at least one command was read before that.
        if (taken != VLTcpSocket::Taken::Packet)
            return any;
        // The header starts with two little-endian 32-bit numbers, the command number at byte 0
        // and the packet's whole length at byte 4.
        const qint32 length = qFromLittleEndian<qint32>(packet.constData() + 4);
        // The length counts the header as well. Taking a packet of length 40 from a buffer of 100
        // bytes must leave exactly 60.
        if (packet.size() != length || length < Breket::kHeaderSize || length > Breket::kMaxPacketSize ||
            buffer.size() != before - length)
            OracleFailed(kTarget, "the stream reader took a packet of another length than its header's");
        // A QByteArray keeps a zero byte behind its data, which would hide a read one byte too
        // far; the vector holds the packet's bytes and no more.
        const std::vector<char> exact(packet.begin(), packet.end());
        const std::unique_ptr<Breket> command = ReadBreket(exact.data(), static_cast<std::int32_t>(exact.size()));
        // A packet that gives no command is skipped, and the packets behind it are still read.
        if (!command)
            continue;
        any = true;
        if (command->commandId != qFromLittleEndian<qint32>(exact.data()) || command->totalLength != length)
            OracleFailed(kTarget, "a command does not carry its packet's header");
        // Bytes behind the fields a command reads change nothing of what it reads.
        if (length + 4 <= Breket::kMaxPacketSize) {
            // The header must grow with the packet: a length of 40 becomes 44 once the 4 bytes are
            // added. The condition above keeps the longer packet within the largest size allowed.
            std::vector<char> longer = exact;
            longer.insert(longer.end(), 4, '\x7f');
            qToLittleEndian<qint32>(length + 4, longer.data() + 4);
            const std::unique_ptr<Breket> again = ReadBreket(longer.data(), static_cast<std::int32_t>(longer.size()));
            if (!again)
                OracleFailed(kTarget, "a packet with bytes behind its fields reads differently");
            const Breket& first = *command;
            const Breket& second = *again;
            // Given a reference to a polymorphic object, typeid names its actual class, so this
            // compares the command classes ReadBreket chose for the two packets.
            if (typeid(second) != typeid(first))
                OracleFailed(kTarget, "a packet with bytes behind its fields reads differently");
        }
    }
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // One packet of every command class, as a sending program lays them out, and one stream of
    // several packets.
    const QByteArray path("/home/user/Documents/coat.zpac");
    RemotePacketBytes filePath;
    filePath.Text(path);
    RemotePacketBytes props;
    // Each call appends to the body, so the order of the calls is the order of the fields in the
    // packet.
    props.Float(100.f).Int(1).Int(0).Int(1).Int(2).Int(0).Int(0).Int(1).Text("/tmp/chair.obj");
    RemotePacketBytes image;
    // This body carries two texts, with a zero byte between them to mark where the first one ends.
    image.Int(800).Int(600).Int(0).Int(0).Float(0.f).Int(1).Text("/tmp/shots").Byte('\0').Text("coat");
    RemotePacketBytes sizes;
    sizes.Float(30.f).Int(25);
    // The values run 80, 81, 82 and so on. Looping to kValueCount keeps the seed in step with the
    // number of values the command class declares.
    for (int i = 0; i < AvatarSizeBreket::kValueCount; ++i)
        sizes.Float(80.f + i);
    RemotePacketBytes flagPath;
    flagPath.Int(1).Text("/tmp/walk.mtn");
    RemotePacketBytes morph;
    morph.Float(12.f).Text("/tmp/target.obj");
    RemotePacketBytes mesh;
    mesh.Int(1).Float(100.f).Int(0).Int(0).Int(1).Int(2).Int(0).Int(0).Int(0).Float(0.f).Text("/tmp/a.dae");
    RemotePacketBytes pattern;
    pattern.Float(1.f).Int(5).Int(1).Int(2).Text("/tmp/a.dxf");
    RemotePacketBytes bvh;
    bvh.Int(0).Float(100.f).Int(0).Int(1).Int(2).Int(0).Int(0).Int(0).Text("/tmp/a.bvh");
    RemotePacketBytes cache;
    cache.Float(100.f).Int(0).Int(1).Int(2).Int(0).Int(0).Int(0).Float(100.f).Float(30.f).Text("/tmp/a.mdd");
    RemotePacketBytes objExport;
    objExport.Int(0).Int(1).Int(1).Int(0).Int(1).Int(2);
    for (int i = 0; i < 7; ++i)
        objExport.Int(i % 2);
    objExport.Text("/tmp/out.obj");
    RemotePacketBytes cacheExport;
    cacheExport.Int(1)
        .Int(0)
        .Int(1)
        .Int(2)
        .Int(0)
        .Int(1)
        .Int(0)
        .Int(1)
        .Int(2)
        .Int(1)
        .Int(0)
        .Int(1)
        .Int(0)
        .Int(30)
        .Int(1)
        .Text("/tmp/out.mc");

    // The command number is given only when the packet is framed, so one body can serve several
    // commands: filePath is used under 0, 1004, 1667 and 2000, and flagPath under 2003, 2336 and
    // 3501.
    seeds.push_back(filePath.Bytes(0));
    seeds.push_back(filePath.Bytes(1004));
    seeds.push_back(filePath.Bytes(1667));
    seeds.push_back(props.Bytes(1));
    seeds.push_back(image.Bytes(333));
    seeds.push_back(sizes.Bytes(2002));
    seeds.push_back(flagPath.Bytes(2003));
    seeds.push_back(flagPath.Bytes(2336));
    seeds.push_back(flagPath.Bytes(3501));
    seeds.push_back(morph.Bytes(2005));
    seeds.push_back(mesh.Bytes(3001));
    seeds.push_back(pattern.Bytes(3003));
    seeds.push_back(bvh.Bytes(3006));
    seeds.push_back(cache.Bytes(3009));
    seeds.push_back(objExport.Bytes(3500));
    seeds.push_back(cacheExport.Bytes(3505));
    // Four packets in one stream, the first and third without fields, lead Run's loop through
    // several rounds and through packets with an empty body.
    seeds.push_back(RemotePacketBytes().Bytes(667) + filePath.Bytes(2000) + RemotePacketBytes().Bytes(2667) +
                    image.Bytes(333));
}

} // namespace
} // namespace RemotePacketsTarget

const Target kRemotePackets = {"remote_packets", RemotePacketsTarget::Run, RemotePacketsTarget::WriteSeeds};

} // namespace VeliraFuzz
