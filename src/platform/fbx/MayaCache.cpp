/*
 * Converts Maya cache descriptions and sample files to a MayaCache and back. The description is
 * read first, because that call empties the cache; each data file read afterwards adds samples to
 * channels matched by name, so a cache split into many files is gathered by repeated calls.
 * Reading uses two levels of ChunkReader, groups at the top and tagged chunks inside, and
 * remembers name, size and time until the values arrive. Writing builds the inner chunks first and
 * wraps them in groups, because a chunk's size stands before its data.
 */
#include "platform/fbx/MayaCache.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>
#include <set>

namespace Velira {

namespace MayaCacheDetail {

QString Tr(const char* text)
{
    return QCoreApplication::translate("MayaCache", text);
}

// The chunk layout of one file kind: tags of four bytes, sizes of four or eight, data padded to
// the size's width.
struct Layout
{
    bool wide = false;
    int SizeBytes() const { return wide ? 8 : 4; }
    std::uint64_t Padded(std::uint64_t size) const
    {
        // Rounds up to a multiple of the width by integer division: 10 bytes take 12 in the narrow
        // layout and 16 in the wide one, while 8 stay 8 in both.
        const std::uint64_t a = wide ? 8 : 4;
        return (size + a - 1) / a * a;
    }
};

// A view of one chunk: data points into the bytes being read, so they must outlive it, and size
// leaves out the padding.
struct Chunk
{
    QByteArray tag;
    const char* data = nullptr;
    std::uint64_t size = 0;
};

// Walks the chunks of [begin, end): each chunk's size is checked against what is left.
class ChunkReader
{
public:
    ChunkReader(const char* begin, const char* end, Layout layout) : at(begin), end(end), layout(layout) {}

    bool AtEnd() const { return at == end; }

    // The next chunk; false when the bytes left cannot hold it.
    bool Next(Chunk& chunk)
    {
        const auto left = std::uint64_t(end - at);
        const auto header = std::uint64_t(4 + layout.SizeBytes());
        if (left < header)
            return false;
        chunk.tag = QByteArray(at, 4);
        chunk.size = layout.wide ? qFromBigEndian<quint64>(at + 4) : qFromBigEndian<quint32>(at + 4);
        // Compared by subtraction, since adding the header to a 64-bit size from the file could
        // wrap around. It also bounds the size before Padded adds to it.
        if (chunk.size > left - header)
            return false;
        chunk.data = at + header;
        // Padding after the last chunk may be cut short.
        const std::uint64_t step = std::min(layout.Padded(chunk.size), left - header);
        // The step never passes end, so the equality test in AtEnd is met exactly. For 10 data
        // bytes a narrow reader moves 8 + 12 = 20 bytes, or 18 if the file stops right after the
        // data.
        at += header + step;
        return true;
    }

private:
    const char* at;
    const char* end;
    Layout layout;
};

// Takes the first four bytes as a signed big-endian number and ignores the rest; a shorter chunk
// gives no value.
std::optional<std::int32_t> IntegerChunk(const Chunk& chunk)
{
    if (chunk.size < 4)
        return std::nullopt;
    return qFromBigEndian<qint32>(chunk.data);
}

// Callers name T explicitly, because it alone fixes how many bytes the field takes in the file.
template <typename T>
void AppendBig(QByteArray& bytes, T value)
{
    value = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// The size field holds the unpadded length, so a reader can tell data from padding. Five data
// bytes in the narrow layout give tag, size 5, the bytes and 3 zeros, 16 bytes in all.
void AppendChunk(QByteArray& bytes, Layout layout, const char* tag, const QByteArray& data)
{
    bytes.append(tag, 4);
    if (layout.wide)
        AppendBig<quint64>(bytes, quint64(data.size()));
    else
        AppendBig<quint32>(bytes, quint32(data.size()));
    bytes.append(data);
    bytes.append(QByteArray(qsizetype(layout.Padded(std::uint64_t(data.size())) - std::uint64_t(data.size())), '\0'));
}

QByteArray IntegerData(std::int32_t value)
{
    QByteArray data;
    AppendBig<qint32>(data, value);
    return data;
}

// The type is the first four bytes of the group's data and counts in its size. Three chunks of
// four data bytes in the narrow layout give size 4 + 3 * 12 = 40, so the group takes 48 bytes.
QByteArray Group(Layout layout, const char* type, const QByteArray& chunks)
{
    QByteArray group;
    AppendChunk(group, layout, layout.wide ? "FOR8" : "FOR4", QByteArray(type, 4) + chunks);
    return group;
}

} // namespace MayaCacheDetail

int MayaCache::ChannelIndex(const QString& name) const
{
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (channels[i].name == name)
            return int(i);
    return -1;
}

// One pass over the XML tokens with two flags as state: root once the outer element is accepted,
// inChannels between the Channels tags. The cache is emptied first, so a failed read leaves what
// was found up to the error, not the earlier contents.
bool ReadMayaCacheDescription(const QByteArray& xml, MayaCache& cache, QString& error)
{
    using namespace MayaCacheDetail;
    cache = MayaCache();
    QXmlStreamReader reader(xml);
    bool root = false;
    bool inChannels = false;
    std::set<QString> names;
    while (!reader.atEnd()) {
        reader.readNext();
        // Must come before the start-element test, which skips end tags; otherwise elements after
        // the list would be taken as channels.
        if (reader.isEndElement() && reader.name() == QLatin1String("Channels"))
            inChannels = false;
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (!root) {
            if (reader.name() != QLatin1String("Autodesk_Cache_File")) {
                error = Tr(QT_TRANSLATE_NOOP("MayaCache", "The file is not a Maya cache description."));
                return false;
            }
            root = true;
        } else if (reader.name() == QLatin1String("cacheType")) {
            // An absent or different value means a single file here, and 32-bit sizes on the next
            // line.
            cache.oneFilePerFrame = a.value("Type") == QLatin1String("OneFilePerFrame");
            cache.wideChunks = a.value("Format") == QLatin1String("mcx");
        } else if (reader.name() == QLatin1String("cacheTimePerFrame")) {
            cache.timePerFrame = a.value("TimePerFrame").toInt();
        } else if (reader.name() == QLatin1String("Channels")) {
            inChannels = true;
        } else if (inChannels) {
            // The element's own name is not looked at, because channel elements are numbered, such
            // as channel0 and channel1.
            MayaCacheChannel channel;
            channel.name = a.value("ChannelName").toString();
            channel.interpretation = a.value("ChannelInterpretation").toString();
            channel.doubles = a.value("ChannelType") == QLatin1String("DoubleVectorArray");
            channel.samplingRate = a.value("SamplingRate").toInt();
            // insert reports false for a name already seen, so the first of two equal names is
            // kept and ChannelIndex has one answer.
            if (!channel.name.isEmpty() && names.insert(channel.name).second)
                cache.channels.push_back(std::move(channel));
        }
    }
    if (reader.hasError() || !root) {
        error = Tr(QT_TRANSLATE_NOOP("MayaCache", "The Maya cache description cannot be read: %1"))
                    .arg(root ? reader.errorString() : Tr(QT_TRANSLATE_NOOP("MayaCache", "no cache description")));
        return false;
    }
    return true;
}

// Channels already in the cache stay, and samples are stored as they are met. Damage found halfway
// therefore keeps the samples before it; a caller that needs all or nothing must read into a copy.
bool ReadMayaCacheData(const QByteArray& bytes, MayaCache& cache, QString& error)
{
    using namespace MayaCacheDetail;
    const auto damaged = [&error](const QString& why) {
        error = Tr(QT_TRANSLATE_NOOP("MayaCache", "The Maya cache file is damaged: %1")).arg(why);
        return false;
    };
    if (bytes.size() < 4 || (!bytes.startsWith("FOR4") && !bytes.startsWith("FOR8")))
        return damaged(Tr(QT_TRANSLATE_NOOP("MayaCache", "it does not start with a chunk group")));
    const Layout layout{bytes.startsWith("FOR8")};
    ChunkReader top(bytes.constData(), bytes.constData() + bytes.size(), layout);
    std::optional<std::int32_t> start;
    bool header = false;
    while (!top.AtEnd()) {
        Chunk group;
        // The four bytes are required here because the group's type is read from them below.
        if (!top.Next(group) || group.size < 4)
            return damaged(Tr(QT_TRANSLATE_NOOP("MayaCache", "a chunk runs past the end of the file")));
        if (group.tag != "FOR4" && group.tag != "FOR8")
            continue;
        const QByteArray type(group.data, 4);
        // Starts behind the type and ends with the group, so an inner chunk cannot reach into the
        // next group.
        ChunkReader inner(group.data + 4, group.data + group.size, layout);
        if (type == "CACH") {
            header = true;
            Chunk chunk;
            while (!inner.AtEnd()) {
                if (!inner.Next(chunk))
                    return damaged(Tr(QT_TRANSLATE_NOOP("MayaCache", "a chunk runs past its group")));
                if (chunk.tag == "STIM")
                    start = IntegerChunk(chunk);
            }
            continue;
        }
        if (type != "MYCH")
            continue;
        if (!header)
            return damaged(Tr(QT_TRANSLATE_NOOP("MayaCache", "samples come before the header")));
        // Falls back on the header's start time for a group without its own TIME chunk.
        std::optional<std::int32_t> tick = start;
        QString channelName;
        std::int64_t count = -1; // none yet
        Chunk chunk;
        while (!inner.AtEnd()) {
            if (!inner.Next(chunk))
                return damaged(Tr(QT_TRANSLATE_NOOP("MayaCache", "a chunk runs past its group")));
            if (chunk.tag == "TIME") {
                tick = IntegerChunk(chunk);
            } else if (chunk.tag == "CHNM") {
                // strnlen stops at the closing zero byte but not beyond the chunk, so a name
                // without one is taken whole.
                channelName = QString::fromUtf8(chunk.data, qsizetype(strnlen(chunk.data, chunk.size)));
                // Forgets the previous channel's size, so that new data is not measured by another
                // channel's count.
                count = -1;
            } else if (chunk.tag == "SIZE") {
                const std::optional<std::int32_t> size = IntegerChunk(chunk);
                if (!size || *size < 0)
                    return damaged(Tr(QT_TRANSLATE_NOOP("MayaCache", "a channel's size is not a count")));
                count = *size;
            } else if (chunk.tag == "FVCA" || chunk.tag == "DVCA") {
                const std::uint64_t width = chunk.tag == "FVCA" ? 4 : 8;
                if (channelName.isEmpty() || count < 0 || !tick)
                    return damaged(Tr(QT_TRANSLATE_NOOP("MayaCache", "channel data without its name, size or time")));
                // count is below 2^31, so the product stays under 2^36 and cannot wrap. Two points
                // as floats need 2 * 3 * 4 = 24 bytes; further bytes are ignored. Passing this
                // test also ties the allocation below to the file's real length.
                if (std::uint64_t(count) * 3 * width > chunk.size)
                    return damaged(Tr(QT_TRANSLATE_NOOP("MayaCache", "channel \"%1\" holds fewer values than its size"))
                                       .arg(channelName));
                int index = cache.ChannelIndex(channelName);
                if (index < 0) {
                    MayaCacheChannel added;
                    added.name = channelName;
                    // A channel the description did not name takes its storage type from the data;
                    // a described one keeps its own setting.
                    added.doubles = width == 8;
                    cache.channels.push_back(std::move(added));
                    index = int(cache.channels.size()) - 1;
                }
                std::vector<double> values(std::size_t(count) * 3);
                for (std::uint64_t i = 0; i < values.size(); ++i) {
                    const char* at = chunk.data + i * width;
                    if (width == 4) {
                        // The bytes are swapped as an integer and then copied bit for bit, so 3F
                        // 80 00 00 becomes 1.0; a cast would convert the integer's value instead.
                        const quint32 raw = qFromBigEndian<quint32>(at);
                        float value;
                        std::memcpy(&value, &raw, 4);
                        values[i] = value;
                    } else {
                        const quint64 raw = qFromBigEndian<quint64>(at);
                        double value;
                        std::memcpy(&value, &raw, 8);
                        values[i] = value;
                    }
                }
                // A second array for the same channel and tick replaces the first.
                cache.channels[std::size_t(index)].samples[*tick] = std::move(values);
            }
        }
    }
    if (!header)
        return damaged(Tr(QT_TRANSLATE_NOOP("MayaCache", "it has no header")));
    return true;
}

QByteArray WriteMayaCacheDescription(const MayaCache& cache)
{
    std::int32_t first = 0;
    std::int32_t last = 0;
    // Needed because 0 is no neutral start: for samples from 400 to 1000, a minimum taken with 0
    // would give 0. Channels without samples do not widen the range.
    bool any = false;
    for (const MayaCacheChannel& channel : cache.channels) {
        if (channel.samples.empty())
            continue;
        first = any ? std::min(first, channel.samples.begin()->first) : channel.samples.begin()->first;
        last = any ? std::max(last, channel.samples.rbegin()->first) : channel.samples.rbegin()->first;
        any = true;
    }
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("Autodesk_Cache_File");
    writer.writeEmptyElement("cacheType");
    writer.writeAttribute("Type", cache.oneFilePerFrame ? "OneFilePerFrame" : "OneFile");
    writer.writeAttribute("Format", cache.wideChunks ? "mcx" : "mcc");
    writer.writeEmptyElement("time");
    writer.writeAttribute("Range", QStringLiteral("%1-%2").arg(first).arg(last));
    writer.writeEmptyElement("cacheTimePerFrame");
    writer.writeAttribute("TimePerFrame", QString::number(cache.timePerFrame));
    writer.writeEmptyElement("cacheVersion");
    writer.writeAttribute("Version", "2.0");
    writer.writeStartElement("Channels");
    for (std::size_t i = 0; i < cache.channels.size(); ++i) {
        const MayaCacheChannel& channel = cache.channels[i];
        // A channel name may hold characters that an XML element name forbids, so it goes into an
        // attribute and the element is only numbered.
        writer.writeEmptyElement(QStringLiteral("channel%1").arg(i));
        writer.writeAttribute("ChannelName", channel.name);
        writer.writeAttribute("ChannelType", channel.doubles ? "DoubleVectorArray" : "FloatVectorArray");
        writer.writeAttribute("ChannelInterpretation", channel.interpretation);
        writer.writeAttribute("SamplingType", "Regular");
        writer.writeAttribute("SamplingRate", QString::number(channel.samplingRate));
        const bool has = !channel.samples.empty();
        writer.writeAttribute("StartTime", QString::number(has ? channel.samples.begin()->first : 0));
        writer.writeAttribute("EndTime", QString::number(has ? channel.samples.rbegin()->first : 0));
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

QByteArray WriteMayaCacheData(const MayaCache& cache, std::optional<std::int32_t> onlyTick)
{
    using namespace MayaCacheDetail;
    const Layout layout{cache.wideChunks};
    // Sorted and without repeats, since the file is ordered by time and then by channel. Ticks 0
    // and 200 in one channel and 200 and 400 in another give three groups, of which the one at 200
    // holds both channels.
    std::set<std::int32_t> ticks;
    for (const MayaCacheChannel& channel : cache.channels)
        for (const auto& [tick, values] : channel.samples)
            if (!onlyTick || tick == *onlyTick)
                ticks.insert(tick);
    QByteArray header;
    AppendChunk(header, layout, "VRSN", QByteArray("0.1\0", 4));
    // With onlyTick the set holds at most that tick, so this is the time ReadMayaCacheData falls
    // back on. Without samples both times are 0 and no sample group follows.
    AppendChunk(header, layout, "STIM", IntegerData(ticks.empty() ? 0 : *ticks.begin()));
    AppendChunk(header, layout, "ETIM", IntegerData(ticks.empty() ? 0 : *ticks.rbegin()));
    QByteArray bytes = Group(layout, "CACH", header);
    for (const std::int32_t tick : ticks) {
        QByteArray chunks;
        // A file of one sample time takes its time from the header.
        if (!onlyTick)
            AppendChunk(chunks, layout, "TIME", IntegerData(tick));
        for (const MayaCacheChannel& channel : cache.channels) {
            const auto sample = channel.samples.find(tick);
            if (sample == channel.samples.end())
                continue;
            // The order matters to ReadMayaCacheData: a name clears the size, and values need both
            // before them.
            AppendChunk(chunks, layout, "CHNM", channel.name.toUtf8() + QByteArray(1, '\0'));
            // Counts points, not numbers: 12 values give 4.
            AppendChunk(chunks, layout, "SIZE", IntegerData(std::int32_t(sample->second.size() / 3)));
            QByteArray values;
            for (const double value : sample->second) {
                if (channel.doubles) {
                    quint64 raw;
                    std::memcpy(&raw, &value, 8);
                    AppendBig<quint64>(values, raw);
                } else {
                    // Samples are doubles in memory, so a float channel may lose precision here.
                    const float narrow = float(value);
                    quint32 raw;
                    std::memcpy(&raw, &narrow, 4);
                    AppendBig<quint32>(values, raw);
                }
            }
            AppendChunk(chunks, layout, channel.doubles ? "DVCA" : "FVCA", values);
        }
        bytes += Group(layout, "MYCH", chunks);
    }
    return bytes;
}

} // namespace Velira
