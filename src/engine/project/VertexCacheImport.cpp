#include "engine/project/VertexCacheImport.h"

#include "engine/core/math/CoordinateBound.h"

#include <QtCore/QStringList>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Velira {

namespace VertexCacheImport {

namespace {

// A read position over bytes that never passes their end.
class Cursor
{
public:
    Cursor(const QByteArray& bytes, bool bigEndian) : data(bytes), big(bigEndian) {}

    std::int64_t Left() const { return std::int64_t(data.size()) - offset; }
    bool Skip(std::int64_t count)
    {
        if (count < 0 || count > Left())
            return false;
        offset += count;
        return true;
    }
    bool Word(std::uint32_t& value)
    {
        if (Left() < 4)
            return false;
        const auto* b = reinterpret_cast<const unsigned char*>(data.constData() + offset);
        value = big ? (std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3])
                    : (std::uint32_t(b[3]) << 24 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[1]) << 8 | b[0]);
        offset += 4;
        return true;
    }
    bool Int(std::int32_t& value)
    {
        std::uint32_t word = 0;
        if (!Word(word))
            return false;
        value = std::int32_t(word);
        return true;
    }
    bool Float(float& value)
    {
        std::uint32_t word = 0;
        if (!Word(word))
            return false;
        std::memcpy(&value, &word, sizeof value);
        return true;
    }
    // count points (three floats each), or nothing when the bytes do not hold them all.
    bool Points(std::uint32_t count, std::vector<float>& out)
    {
        if (std::int64_t(count) * 12 > Left())
            return false;
        out.resize(std::size_t(count) * 3);
        for (float& value : out)
            Float(value);
        return true;
    }

private:
    const QByteArray& data;
    std::int64_t offset = 0;
    bool big;
};

bool ToInt(const QString& text, std::int32_t& value)
{
    bool ok = false;
    const int converted = text.toInt(&ok);
    if (ok)
        value = converted;
    return ok;
}

// The "Range" attribute: split at every "-", empty parts kept, so that a negative start or end
// shows as an empty part before its magnitude.
void ReadRange(const QString& range, MayaCacheTimes& times, const std::function<bool()>& shiftNegative)
{
    const QStringList parts = range.split(QLatin1Char('-'));
    std::int32_t n = 0;
    std::int32_t m = 0;
    if (parts.size() == 2) {
        const bool startRead = ToInt(parts[0], n);
        const bool endRead = ToInt(parts[1], m);
        times.start = startRead ? n : 0;
        times.end = endRead ? m : 0;
        times.valid = startRead || endRead;
        return;
    }
    bool negative = false;
    if (parts.size() == 3 && parts[0].isEmpty()) {
        negative = ToInt(parts[1], n) && ToInt(parts[2], m);
        if (negative) {
            times.start = 0;
            times.end = n + m;
        }
    } else if (parts.size() == 4 && parts[0].isEmpty() && parts[2].isEmpty()) {
        negative = ToInt(parts[1], n) && ToInt(parts[3], m) && n > m;
        if (negative) {
            times.start = 0;
            times.end = n - m;
        }
    }
    if (!negative) {
        times.valid = false;
        return;
    }
    if (!shiftNegative || !shiftNegative())
        times.refused = true;
}

} // namespace

void PointMapping::Map(const float* in, float* out, std::size_t count) const
{
    for (std::size_t p = 0; p < count; ++p) {
        const float point[3] = {in[3 * p], in[3 * p + 1], in[3 * p + 2]};
        for (int axis = 0; axis < 3; ++axis) {
            const int from = std::clamp(source[axis], 0, 2);
            const float value = invert[axis] ? -point[from] : point[from];
            out[3 * p + axis] = value * scale;
        }
        if (negateZ)
            out[3 * p + 2] = -out[3 * p + 2];
    }
}

int MayaCacheTimes::FramesPerSecond() const
{
    const double perFrame = std::max<std::int32_t>(ticksPerFrame, 1);
    return std::max(1, int(std::floor(kTicksPerSecond / perFrame + 0.5)));
}

MayaCacheTimes ReadMayaCacheTimes(const QByteArray& xml, const std::function<bool()>& shiftNegative)
{
    MayaCacheTimes times;
    QDomDocument document;
    if (!document.setContent(xml, true))
        return times;
    times.valid = true;
    bool haveRange = false;
    bool havePerFrame = false;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull() && times.valid;
         child = child.nextSiblingElement()) {
        const QString tag = child.localName().isEmpty() ? child.tagName() : child.localName();
        if (tag == QLatin1String("time")) {
            ReadRange(child.attribute(QStringLiteral("Range")), times, shiftNegative);
            if (times.refused)
                return times;
            haveRange = true;
        } else if (tag == QLatin1String("cacheTimePerFrame")) {
            times.valid = ToInt(child.attribute(QStringLiteral("TimePerFrame")), times.ticksPerFrame);
            havePerFrame = true;
        }
    }
    // Frames are counted in whole time steps: without a range or a positive step there are none.
    if (!haveRange || !havePerFrame || times.ticksPerFrame <= 0)
        times.valid = false;
    return times;
}

MayaCacheBlocks ReadMayaCacheBlocks(const QByteArray& bytes, std::int64_t maxBlocks, std::uint32_t pointCount,
                                    const PointMapping& mapping, const std::function<void(std::int64_t)>& progress)
{
    MayaCacheBlocks blocks;
    Cursor in(bytes, true);
    // "FOR4", size, "CACH", "VRSN", size, "0.1" and a byte, "STIM", size, start, "ETIM", size, end:
    // the range the description gives decides, so the header's times are passed over.
    if (!in.Skip(48))
        return blocks;
    std::vector<float> points;
    for (std::int64_t i = 0; i < maxBlocks && pointCount > 0; ++i) {
        std::int32_t tick = 0;
        std::int32_t nameSize = 0;
        std::uint32_t count = 0;
        // "FOR4", size, "MYCH", "TIME", size, the time.
        if (!in.Skip(20) || !in.Int(tick))
            break;
        // "CHNM", size, the name padded with zero bytes to a multiple of four.
        if (!in.Skip(4) || !in.Int(nameSize) || nameSize < 0 || !in.Skip((std::int64_t(nameSize) + 3) / 4 * 4))
            break;
        // "SIZE", size, the point count, "FVCA", size.
        if (!in.Skip(8) || !in.Word(count) || !in.Skip(8))
            break;
        blocks.anyBlock = true;
        blocks.lastPointCount = count;
        if (count != pointCount || !in.Points(count, points))
            break;
        mapping.Map(points.data(), points.data(), count);
        blocks.ticks.push_back(tick);
        blocks.points.push_back(points);
        if (progress)
            progress(i);
    }
    return blocks;
}

PointCacheFile ReadPointCache(const QByteArray& bytes, std::uint32_t pointCount, const PointMapping& mapping,
                              const std::function<void(std::int64_t, std::int64_t)>& progress)
{
    PointCacheFile file;
    Cursor in(bytes, false);
    std::int32_t version = 0;
    PointCacheFile header;
    // The signature and version are not checked: other writers fill them differently.
    if (!in.Skip(12) || !in.Int(version) || !in.Word(header.pointCount) || !in.Float(header.startFrame) ||
        !in.Float(header.sampleRate) || !in.Int(header.sampleCount))
        return file;
    file = header;
    // Frames without points would be read without end.
    if (file.pointCount != pointCount || pointCount == 0)
        return file;
    std::vector<float> points;
    for (std::int64_t i = 0; i < file.sampleCount; ++i) {
        if (!in.Points(file.pointCount, points)) {
            file.cutShort = true;
            break;
        }
        mapping.Map(points.data(), points.data(), file.pointCount);
        file.samples.push_back(points);
        if (progress)
            progress(i, file.sampleCount);
    }
    return file;
}

MddFile ReadMdd(const QByteArray& bytes, std::uint32_t pointCount, const PointMapping& mapping, float timeScale,
                bool restFrame, const std::function<void(int, std::int64_t, std::int64_t)>& progress)
{
    MddFile file;
    Cursor in(bytes, true);
    if (!in.Int(file.frameCount) || !in.Word(file.pointCount))
        return file;
    for (std::int64_t i = 0; i < file.frameCount; ++i) {
        float time = 0.0f;
        if (!in.Float(time)) {
            file.cutShort = true;
            break;
        }
        file.times.push_back(time * timeScale);
        if (progress)
            progress(0, i, file.frameCount);
    }
    if (file.pointCount != pointCount || pointCount == 0)
        return file;
    const std::int64_t count = std::max(file.frameCount, 0);
    const std::int64_t setBytes = 12 * std::int64_t(file.pointCount);
    // The rest frame comes in two layouts: left out of the count, one point set more than the
    // times (the program's own), or counted by the header, which gives it the first time (as some
    // other writers do). Only the counted layout ends right after the header's point sets.
    const bool counted = restFrame && !file.cutShort && in.Left() == count * setBytes;
    if (counted && !file.times.empty())
        file.times.erase(file.times.begin());
    const std::int64_t stored = count + (restFrame && !counted ? 1 : 0);
    if (in.Left() / setBytes < stored)
        file.cutShort = true;
    std::vector<float> points;
    for (std::int64_t i = 0; i < stored; ++i) {
        if (!in.Points(file.pointCount, points))
            break;
        if (restFrame && i == 0)
            continue;
        mapping.Map(points.data(), points.data(), file.pointCount);
        file.frames.push_back(points);
        if (progress)
            progress(1, i, stored);
    }
    return file;
}

bool IsPlayable(const std::vector<std::vector<float>>& frames, const std::vector<float>& times)
{
    for (const std::vector<float>& frame : frames)
        if (!std::all_of(frame.begin(), frame.end(), [](float v) { return IsWithinBound(v); }))
            return false;
    // The time line keeps its frame rate in an int32: a shorter interval would wrap it negative.
    constexpr double kShortestInterval = 1.0 / double(std::numeric_limits<std::int32_t>::max());
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (!std::isfinite(times[i]))
            return false;
        if (i == 0)
            continue;
        const double interval = double(times[i]) - double(times[i - 1]);
        if (interval < 0.0 || (interval > 0.0 && interval < kShortestInterval))
            return false;
    }
    return true;
}

} // namespace VertexCacheImport

} // namespace Velira
