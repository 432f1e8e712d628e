/*
 * Reads and writes point cache 2 data as one block of bytes: a 32-byte header followed by a flat
 * run of floats. ReadPointCache2 checks the header before it fills the cache, and WritePointCache2
 * emits the same fields in the same order. Both go through small helpers that convert between the
 * machine's byte order and little-endian, and leave file access to the caller.
 */
#include "platform/fbx/PointCache2.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QtEndian>

#include <cmath>
#include <cstring>

namespace Velira {

namespace PointCache2Detail {

constexpr char kSignature[12] = {'P', 'O', 'I', 'N', 'T', 'C', 'A', 'C', 'H', 'E', '2', '\0'};
// The signature and five fields of four bytes: 12 + 20 = 32.
constexpr qsizetype kHeaderBytes = 12 + 4 * 5;
constexpr std::int32_t kVersion = 1;

QString Tr(const char* text)
{
    return QCoreApplication::translate("PointCache2", text);
}

// Copies with memcpy because a value inside the byte array need not be aligned for its type.
template <typename T>
T Little(const char* at)
{
    T value;
    std::memcpy(&value, at, sizeof(T));
    return qFromLittleEndian(value);
}

template <typename T>
void Append(QByteArray& bytes, T value)
{
    value = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

} // namespace PointCache2Detail

bool ReadPointCache2(const QByteArray& bytes, PointCache2& cache, QString& error)
{
    using namespace PointCache2Detail;
    // A refused file leaves the cache at its defaults, since the fields are set only after the
    // last check.
    cache = PointCache2();
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.constData(), kSignature, sizeof(kSignature)) != 0) {
        error = Tr(QT_TRANSLATE_NOOP("PointCache2", "The file is not a point cache 2 file."));
        return false;
    }
    // Offsets count from the end of the signature, so the sample count at + 16 lies at byte 28 of
    // the file, just before the positions.
    const char* at = bytes.constData() + sizeof(kSignature);
    const auto version = Little<std::int32_t>(at);
    const auto points = Little<std::int32_t>(at + 4);
    const auto startFrame = Little<float>(at + 8);
    const auto sampleRate = Little<float>(at + 12);
    const auto samples = Little<std::int32_t>(at + 16);
    if (version != kVersion) {
        error = Tr(QT_TRANSLATE_NOOP("PointCache2", "The point cache file has version %1; only version 1 is read."))
                    .arg(version);
        return false;
    }
    if (points < 0 || samples < 0 || !std::isfinite(startFrame) || !std::isfinite(sampleRate) || sampleRate <= 0.0f) {
        error = Tr(QT_TRANSLATE_NOOP("PointCache2", "The point cache file's header is damaged."));
        return false;
    }
    // In 64 bits: counts up to 2^31 each cannot overflow here.
    const std::uint64_t floats = std::uint64_t(points) * std::uint64_t(samples) * 3;
    if (floats * 4 > std::uint64_t(bytes.size() - kHeaderBytes)) {
        error = Tr(QT_TRANSLATE_NOOP("PointCache2", "The point cache file ends before its last sample."));
        return false;
    }
    cache.startFrame = startFrame;
    cache.sampleRate = sampleRate;
    cache.pointCount = std::uint32_t(points);
    cache.sampleCount = std::uint32_t(samples);
    cache.positions.resize(floats);
    const char* data = bytes.constData() + kHeaderBytes;
    for (std::uint64_t i = 0; i < floats; ++i)
        cache.positions[i] = Little<float>(data + 4 * i);
    return true;
}

// The field order must match the fixed offsets in ReadPointCache2. Two points with three samples
// give 32 + 2 * 3 * 3 * 4 = 104 bytes.
QByteArray WritePointCache2(const PointCache2& cache)
{
    using namespace PointCache2Detail;
    QByteArray bytes(kSignature, sizeof(kSignature));
    Append<std::int32_t>(bytes, kVersion);
    Append<std::int32_t>(bytes, std::int32_t(cache.pointCount));
    Append<float>(bytes, cache.startFrame);
    Append<float>(bytes, cache.sampleRate);
    Append<std::int32_t>(bytes, std::int32_t(cache.sampleCount));
    for (const float value : cache.positions)
        Append<float>(bytes, value);
    return bytes;
}

} // namespace Velira
