#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QtEndian>

#include <cstdint>
#include <cstring>

namespace VeliraTest {

// A remote-command packet laid out by hand as a sending program writes it: little-endian 32-bit
// fields, texts as a 32-bit count and their bytes. Bytes() puts the command id and the total length
// in front of the payload (or the given length, for packets that lie about it).
struct RemotePacketBytes
{
    RemotePacketBytes& Int(std::int32_t value)
    {
        char raw[4];
        qToLittleEndian<qint32>(value, raw);
        payload.append(raw, 4);
        return *this;
    }
    RemotePacketBytes& Float(float value)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return Int(static_cast<std::int32_t>(bits));
    }
    RemotePacketBytes& Text(const QByteArray& bytes)
    {
        Int(static_cast<std::int32_t>(bytes.size()));
        payload += bytes;
        return *this;
    }
    RemotePacketBytes& Byte(char value)
    {
        payload.append(value);
        return *this;
    }

    QByteArray Bytes(std::int32_t id) const { return Bytes(id, static_cast<std::int32_t>(8 + payload.size())); }
    QByteArray Bytes(std::int32_t id, std::int32_t totalLength) const
    {
        char header[8];
        qToLittleEndian<qint32>(id, header);
        qToLittleEndian<qint32>(totalLength, header + 4);
        return QByteArray(header, 8) + payload;
    }

    QByteArray payload;
};

} // namespace VeliraTest
