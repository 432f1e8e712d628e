#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Velira {

// Maya caches count time in ticks of 1/6000 s.
inline constexpr std::int32_t kMayaTicksPerSecond = 6000;

// One channel of a Maya cache: a point position array (three numbers a point) at each sample.
struct MayaCacheChannel
{
    QString name;
    QString interpretation = QStringLiteral("positions");
    // Stored as doubles ("DoubleVectorArray") rather than floats ("FloatVectorArray").
    bool doubles = false;
    // Ticks between samples as the description gives them (0: not given).
    std::int32_t samplingRate = 0;
    // The samples by tick.
    std::map<std::int32_t, std::vector<double>> samples;
};

// A Maya cache: an XML description naming the channels and how the samples are stored (all in one
// data file, or one data file a sample time), and the data files in an IFF-like chunk layout,
// big-endian, with 32-bit sizes ("FOR4", ".mcc") or 64-bit ones ("FOR8", ".mcx").
struct MayaCache
{
    bool oneFilePerFrame = false;
    bool wideChunks = false; // FOR8
    std::int32_t timePerFrame = kMayaTicksPerSecond / 30;
    std::vector<MayaCacheChannel> channels;

    // The channel of that name, or -1.
    int ChannelIndex(const QString& name) const;
};

// The description's settings and channels (without samples). False, with the reason, for text that
// is no cache description.
bool ReadMayaCacheDescription(const QByteArray& xml, MayaCache& cache, QString& error);
// Adds the samples of one data file to the cache's channels (a channel the description did not
// name is added). Every chunk size is checked against the bytes; false, with the reason, for a
// damaged file.
bool ReadMayaCacheData(const QByteArray& bytes, MayaCache& cache, QString& error);

QByteArray WriteMayaCacheDescription(const MayaCache& cache);
// One data file: every sample of every channel, or only those at the tick (a file of a
// one-file-a-sample cache).
QByteArray WriteMayaCacheData(const MayaCache& cache, std::optional<std::int32_t> onlyTick = std::nullopt);

} // namespace Velira
