#pragma once

// The fields of an AVI file's main header and first video stream header that tell what a player
// will make of it, read from the file's RIFF chunks.
#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QtEndian>

#include <optional>

namespace VeliraTest {

struct AviHeader
{
    quint32 microSecondsPerFrame = 0;
    quint32 totalFrames = 0;
    quint32 width = 0;
    quint32 height = 0;
    QByteArray streamType;  // "vids"
    QByteArray handler;     // the stream header's FourCC
    QByteArray compression; // the bitmap header's FourCC
    quint32 scale = 0;
    quint32 rate = 0;
    quint32 length = 0;
    quint32 bitmapWidth = 0;
    qint32 bitmapHeight = 0;
};

// Null when the file is no AVI or its headers are cut short.
inline std::optional<AviHeader> ReadAviHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(64 * 1024);
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "AVI ")
        return std::nullopt;
    const auto u32 = [&bytes](qsizetype at) {
        return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData() + at));
    };
    const auto chunk = [&bytes](const char* id) -> qsizetype {
        const qsizetype at = bytes.indexOf(id);
        return at >= 0 && at + 8 <= bytes.size() ? at + 8 : -1;
    };
    AviHeader header;
    const qsizetype avih = chunk("avih");
    const qsizetype strh = chunk("strh");
    const qsizetype strf = chunk("strf");
    if (avih < 0 || avih + 40 > bytes.size() || strh < 0 || strh + 36 > bytes.size() || strf < 0 ||
        strf + 20 > bytes.size())
        return std::nullopt;
    header.microSecondsPerFrame = u32(avih);
    header.totalFrames = u32(avih + 16);
    header.width = u32(avih + 32);
    header.height = u32(avih + 36);
    header.streamType = bytes.mid(strh, 4);
    header.handler = bytes.mid(strh + 4, 4);
    header.scale = u32(strh + 20);
    header.rate = u32(strh + 24);
    header.length = u32(strh + 32);
    header.bitmapWidth = u32(strf + 4);
    header.bitmapHeight = static_cast<qint32>(u32(strf + 8));
    header.compression = bytes.mid(strf + 16, 4);
    return header;
}

} // namespace VeliraTest
