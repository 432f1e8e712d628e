/*
 * Loads vertex positions over time from a point cache 2 file or a Maya cache, serves them by time,
 * and converts either kind into the other. Opening parses the whole cache into one of two owned
 * objects, and the queries choose their branch by which of the two is set, so a cache must be
 * opened before it is asked for anything. Reads of both kinds end in the same copying step, which
 * applies the point map. A change of name or format, or a finished conversion, drops the loaded
 * data, and the cache must then be opened again.
 */
#include "platform/fbx/FbxCache.h"

#include "platform/ReplacingFile.h"
#include "platform/fbx/FbxImporter.h"
#include "platform/fbx/MayaCache.h"
#include "platform/fbx/PointCache2.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace FbxCacheDetail {

// In point cache frames, at 30 a second, this reach is 30 / 48 = 0.625 of a frame.
constexpr double kNearestSeconds = FbxCache::kReadReachSeconds;
constexpr double kPointCacheFrameRate = 30.0;
// A point cache 2 file counts its samples in 32 bits and is not written past 2 GiB.
constexpr double kMaxPointCacheBytes = 2147483647.0;

// Looks the text up at run time under the context "FbxCache". The QT_TRANSLATE_NOOP around each
// literal only marks it for extraction, so both must name the same context or the translation is
// not found.
QString Tr(const char* text)
{
    return QCoreApplication::translate("FbxCache", text);
}

// Always returns false, so that a caller can store the reason and leave in one return statement. A
// null status drops the reason.
bool Fail(FbxStatus* status, const QString& reason)
{
    if (status != nullptr)
        status->error = reason;
    return false;
}

bool ReadAll(const QString& path, QByteArray& bytes, FbxStatus* status)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(
            status,
            Tr(QT_TRANSLATE_NOOP("FbxCache", "The cache file %1 cannot be opened: %2")).arg(path, file.errorString()));
    bytes = file.readAll();
    return true;
}

bool WriteAll(const QString& path, const QByteArray& bytes, FbxStatus* status)
{
    QString cause;
    if (!ReplacingFile::WriteFile(path, bytes, &cause))
        return Fail(status,
                    Tr(QT_TRANSLATE_NOOP("FbxCache", "The converted cache %1 cannot be written: %2")).arg(path, cause));
    return true;
}

// The sample nearest the tick, when it lies within kNearestSeconds.
const std::vector<double>* Nearest(const MayaCacheChannel& channel, double tick)
{
    const double within = kNearestSeconds * kMayaTicksPerSecond;
    if (channel.samples.empty() || !std::isfinite(tick))
        return nullptr;
    // The tick is clamped before the cast because converting a double outside the 32-bit range to
    // an integer is undefined.
    const double clamped = std::clamp(tick, -2147483648.0, 2147483647.0);
    // The nearest sample is either the first one at or after the tick or the one just before it,
    // so only these two are compared.
    auto after = channel.samples.lower_bound(std::int32_t(std::ceil(clamped)));
    const std::vector<double>* best = nullptr;
    double distance = within;
    if (after != channel.samples.end() && double(after->first) - tick <= distance) {
        distance = double(after->first) - tick;
        best = &after->second;
    }
    if (after != channel.samples.begin()) {
        --after;
        // With <= an exact tie goes to the earlier sample: at tick 5 between samples at 0 and 10,
        // the one at 0 is taken if 5 ticks are within reach.
        if (tick - double(after->first) <= distance)
            best = &after->second;
    }
    return best;
}

// The result keeps its fraction; each caller rounds it the way its own search needs.
double Ticks(FbxTime time)
{
    return time.GetSecondDouble() * kMayaTicksPerSecond;
}

} // namespace FbxCacheDetail

// Defined here rather than in the header because the unique_ptr members need the complete
// PointCache2 and MayaCache types to delete them, and the header only declares those.
FbxCache::FbxCache() = default;
FbxCache::~FbxCache() = default;

// Data loaded under the earlier format is dropped, so the channel count is 0 until OpenFileForRead
// succeeds again.
void FbxCache::SetCacheFileFormat(EFileFormat fileFormat)
{
    format = fileFormat;
    Close();
}

void FbxCache::SetCacheFileName(const QString& relativeName, const QString& absoluteName)
{
    relative = relativeName;
    absolute = absoluteName;
    Close();
}

void FbxCache::GetCacheFileName(QString& relativeName, QString& absoluteName) const
{
    relativeName = relative;
    absoluteName = absolute;
}

// Returns an empty string when neither name leads to an existing file. It asks the disk on each
// call, so the answer can change between calls.
QString FbxCache::FilePath() const
{
    if (!absolute.isEmpty() && QFileInfo(absolute).isFile())
        return absolute;
    if (!relative.isEmpty()) {
        const QString found = QDir(baseFolder).filePath(relative);
        if (QFileInfo(found).isFile())
            return found;
    }
    return QString();
}

void FbxCache::Close()
{
    pointCache.reset();
    mayaCache.reset();
}

// Each format is parsed into a local object that is moved into its member only after everything
// was read. A failure at any step therefore leaves the cache closed, and pointCache and mayaCache
// are never both set.
bool FbxCache::OpenFileForRead(FbxStatus* status)
{
    using namespace FbxCacheDetail;
    Close();
    const QString path = FilePath();
    if (path.isEmpty())
        return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "The cache file %1 cannot be found."))
                                .arg(absolute.isEmpty() ? relative : absolute));
    QByteArray bytes;
    QString error;
    if (format == eMaxPointCacheV2) {
        auto read = std::make_unique<PointCache2>();
        if (!ReadAll(path, bytes, status))
            return false;
        if (!ReadPointCache2(bytes, *read, error))
            return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "%1: %2")).arg(path, error));
        pointCache = std::move(read);
        return true;
    }
    if (format != eMayaCache)
        return Fail(status,
                    Tr(QT_TRANSLATE_NOOP("FbxCache", "The cache file %1 is of no format that can be read.")).arg(path));
    auto read = std::make_unique<MayaCache>();
    if (!ReadAll(path, bytes, status))
        return false;
    if (!ReadMayaCacheDescription(bytes, *read, error))
        return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "%1: %2")).arg(path, error));
    // The data files sit beside the description, named after it.
    const QFileInfo description(path);
    // Only the last suffix is removed: "body.v2.xml" gives "body.v2", and its single data file is
    // "body.v2.mc" or "body.v2.mcx".
    const QString base = description.completeBaseName();
    const QString extension = read->wideChunks ? QStringLiteral(".mcx") : QStringLiteral(".mc");
    QStringList dataFiles;
    // Sorting by name can put Frame10 before Frame2. That does no harm to the order of samples,
    // because a channel keeps them sorted by tick.
    if (read->oneFilePerFrame) {
        const QStringList names =
            description.dir().entryList({base + QStringLiteral("Frame*") + extension}, QDir::Files, QDir::Name);
        for (const QString& name : names)
            dataFiles.push_back(description.dir().filePath(name));
    } else {
        dataFiles.push_back(description.dir().filePath(base + extension));
    }
    // Only the one-file-per-frame case can get here with an empty list; a missing single data file
    // is reported by ReadAll below.
    if (dataFiles.isEmpty())
        return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "The Maya cache %1 has no data files.")).arg(path));
    for (const QString& dataFile : dataFiles) {
        if (!ReadAll(dataFile, bytes, status))
            return false;
        if (!ReadMayaCacheData(bytes, *read, error))
            return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "%1: %2")).arg(dataFile, error));
    }
    mayaCache = std::move(read);
    return true;
}

// The range checks of the other methods rely on this count. It is 0 while the cache is closed, so
// once an index has passed the check and pointCache is null, mayaCache is known to be set.
int FbxCache::GetChannelCount() const
{
    if (pointCache != nullptr)
        return 1;
    return mayaCache != nullptr ? int(mayaCache->channels.size()) : 0;
}

// A point cache answers 0 to whatever name is asked for, while a closed cache answers -1.
int FbxCache::GetChannelIndex(const QString& name) const
{
    if (pointCache != nullptr)
        return 0;
    return mayaCache != nullptr ? mayaCache->ChannelIndex(name) : -1;
}

bool FbxCache::GetAnimationRange(int channel, FbxTime& start, FbxTime& stop, FbxStatus* status) const
{
    using namespace FbxCacheDetail;
    if (channel < 0 || channel >= GetChannelCount())
        return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "The cache has no channel %1.")).arg(channel));
    if (pointCache != nullptr) {
        // Tested first because sampleCount is unsigned, and subtracting 1 from zero would wrap to
        // a huge count.
        if (pointCache->sampleCount == 0)
            return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "The point cache holds no samples.")));
        // sampleRate is the number of frames from one sample to the next. With a start at frame 0,
        // 61 samples and a rate of 0.5, the last sample is at frame 60 * 0.5 = 30, which is 1 s.
        const double last = pointCache->startFrame + double(pointCache->sampleCount - 1) * pointCache->sampleRate;
        start.SetSecondDouble(pointCache->startFrame / kPointCacheFrameRate);
        stop.SetSecondDouble(last / kPointCacheFrameRate);
        return true;
    }
    const MayaCacheChannel& read = mayaCache->channels[std::size_t(channel)];
    if (read.samples.empty())
        return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "The cache channel %1 holds no samples.")).arg(read.name));
    start.SetSecondDouble(double(read.samples.begin()->first) / kMayaTicksPerSecond);
    stop.SetSecondDouble(double(read.samples.rbegin()->first) / kMayaTicksPerSecond);
    return true;
}

// Copies the positions in the order of the caller's points. With a pointMap of {2, 0}, point 0
// takes numbers 6 to 8 of the sample and point 1 takes numbers 0 to 2. An empty map allows a
// sample with more points than asked for and ignores the rest. After false the buffer may be
// partly written.
bool FbxCache::Fill(const std::vector<double>& sample, double* buffer, unsigned int pointCount) const
{
    const std::size_t points = sample.size() / 3;
    if (!pointMap.empty() && pointMap.size() != pointCount)
        return false;
    for (unsigned int k = 0; k < pointCount; ++k) {
        const auto from = pointMap.empty() ? std::size_t(k) : std::size_t(pointMap[k]);
        // A negative map entry becomes a huge value in the cast to size_t, so this one test
        // rejects it too.
        if (from >= points)
            return false;
        for (int c = 0; c < 3; ++c)
            buffer[3 * std::size_t(k) + std::size_t(c)] = sample[3 * from + std::size_t(c)];
    }
    return true;
}

bool FbxCache::Read(int channel, FbxTime time, double* buffer, unsigned int pointCount, FbxStatus* status) const
{
    using namespace FbxCacheDetail;
    if (channel < 0 || channel >= GetChannelCount())
        return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "The cache has no channel %1.")).arg(channel));
    if (pointCache != nullptr) {
        const double frame = time.GetSecondDouble() * kPointCacheFrameRate;
        // Rounds to the closest sample, then works out that sample's frame again to measure how
        // far off it is. With samples every 5 frames from frame 0, frame 3 rounds to sample 1 at
        // frame 5, which is 2 frames away and beyond the reach of 0.625, so the read fails.
        const double sample = std::round((frame - pointCache->startFrame) / pointCache->sampleRate);
        const double at = pointCache->startFrame + sample * pointCache->sampleRate;
        // Written as a negation so that a NaN, which a sample rate of zero can produce, fails as
        // well.
        if (!(sample >= 0 && sample < double(pointCache->sampleCount)) ||
            std::abs(at - frame) > kNearestSeconds * kPointCacheFrameRate)
            return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "The point cache has no sample at %1 s."))
                                    .arg(time.GetSecondDouble()));
        // The positions lie in one run, sample after sample, with three numbers for each point, so
        // sample s begins at s * size.
        const std::size_t size = std::size_t(pointCache->pointCount) * 3;
        const auto first = pointCache->positions.begin() + std::ptrdiff_t(std::size_t(sample) * size);
        if (!Fill(std::vector<double>(first, first + std::ptrdiff_t(size)), buffer, pointCount))
            return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "The point cache holds other points than the mesh.")));
        return true;
    }
    const MayaCacheChannel& read = mayaCache->channels[std::size_t(channel)];
    const std::vector<double>* sample = Nearest(read, Ticks(time));
    if (sample == nullptr)
        return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "The cache channel %1 has no sample at %2 s."))
                                .arg(read.name)
                                .arg(time.GetSecondDouble()));
    if (!Fill(*sample, buffer, pointCount))
        return Fail(
            status,
            Tr(QT_TRANSLATE_NOOP("FbxCache", "The cache channel %1 holds other points than the mesh.")).arg(read.name));
    return true;
}

bool FbxCache::Read(unsigned int frameIndex, double* buffer, unsigned int pointCount, FbxStatus* status) const
{
    using namespace FbxCacheDetail;
    if (pointCache == nullptr)
        return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "Only a point cache is read by frame.")));
    FbxTime time;
    // The index is a frame number, not a sample number: in a cache that starts at frame 10 with
    // one sample a frame, index 45 reads sample 35.
    time.SetSecondDouble(double(frameIndex) / kPointCacheFrameRate);
    return Read(0, time, buffer, pointCount, status);
}

bool FbxCache::NextSampleTime(int channel, FbxTime time, FbxTime& next) const
{
    using namespace FbxCacheDetail;
    if (channel < 0 || channel >= GetChannelCount())
        return false;
    if (pointCache != nullptr) {
        const double frame = time.GetSecondDouble() * kPointCacheFrameRate;
        // A time before the first sample is raised to sample 0. With samples every 2 frames from
        // frame 0, frame 3 gives ceil(1.5) = 2, the sample at frame 4. A time exactly on a sample
        // gives that sample back, so a caller stepping through must ask for a later one.
        const double sample = std::max(0.0, std::ceil((frame - pointCache->startFrame) / pointCache->sampleRate));
        if (!(sample < double(pointCache->sampleCount)))
            return false;
        next.SetSecondDouble((pointCache->startFrame + sample * pointCache->sampleRate) / kPointCacheFrameRate);
        return true;
    }
    const MayaCacheChannel& read = mayaCache->channels[std::size_t(channel)];
    const double tick = std::clamp(std::ceil(Ticks(time)), -2147483648.0, 2147483647.0);
    const auto found = read.samples.lower_bound(std::int32_t(tick));
    if (found == read.samples.end())
        return false;
    next.SetSecondDouble(double(found->first) / kMayaTicksPerSecond);
    return true;
}

// Both conversions call this before they write anything, so a missing folder or a bad frame rate
// leaves no files behind. The negated comparison also turns away a NaN rate.
bool FbxCache::OpenForConversion(double frameRate, FbxStatus* status)
{
    using namespace FbxCacheDetail;
    if (!OpenFileForRead(status))
        return false;
    if (conversionFolder.isEmpty())
        return Fail(status,
                    Tr(QT_TRANSLATE_NOOP("FbxCache", "There is no temporary folder to convert the cache into.")));
    if (!(frameRate > 0.0) || !std::isfinite(frameRate))
        return Fail(status,
                    Tr(QT_TRANSLATE_NOOP("FbxCache", "The frame rate %1 cannot be converted to.")).arg(frameRate));
    return true;
}

bool FbxCache::ConvertFromPC2ToMC(EMCFileCount fileCount, double frameRate, EMCBinaryFormat binaryFormat,
                                  FbxStatus* status)
{
    using namespace FbxCacheDetail;
    if (format != eMaxPointCacheV2)
        return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "The cache is not a point cache.")));
    if (!OpenForConversion(frameRate, status))
        return false;
    MayaCache made;
    made.oneFilePerFrame = fileCount == eMCOneFilePerFrame;
    made.wideChunks = binaryFormat == eMCX;
    // The frame rate sets only this frame length, which also numbers the per-frame files. The
    // samples are neither resampled nor moved, apart from rounding to whole ticks.
    made.timePerFrame = std::int32_t(std::lround(kMayaTicksPerSecond / frameRate));
    MayaCacheChannel& channel = made.channels.emplace_back();
    channel.name = pointChannelName.isEmpty() ? QStringLiteral("points") : pointChannelName;
    channel.samplingRate =
        std::int32_t(std::lround(pointCache->sampleRate / kPointCacheFrameRate * kMayaTicksPerSecond));
    const std::size_t size = std::size_t(pointCache->pointCount) * 3;
    for (std::uint32_t s = 0; s < pointCache->sampleCount; ++s) {
        const double frame = pointCache->startFrame + double(s) * pointCache->sampleRate;
        const double tick = std::round(frame / kPointCacheFrameRate * kMayaTicksPerSecond);
        if (!(std::abs(tick) <= 2147483647.0))
            return Fail(status, Tr(QT_TRANSLATE_NOOP(
                                    "FbxCache", "The point cache's frames lie beyond what a Maya cache can hold.")));
        const auto first = pointCache->positions.begin() + std::ptrdiff_t(s * size);
        // Samples that round to the same tick share one entry, and the later one replaces the
        // earlier.
        channel.samples[std::int32_t(tick)] = std::vector<double>(first, first + std::ptrdiff_t(size));
    }
    // Must run before the names are changed below, since FilePath still has to find the source
    // file here.
    const QString base = QFileInfo(FilePath()).completeBaseName();
    const QDir folder(conversionFolder);
    const QString description = folder.filePath(base + QStringLiteral(".xml"));
    const QString extension = made.wideChunks ? QStringLiteral(".mcx") : QStringLiteral(".mc");
    if (!WriteAll(description, WriteMayaCacheDescription(made), status))
        return false;
    if (made.oneFilePerFrame) {
        for (const auto& [tick, values] : channel.samples) {
            // The name fits the "Frame*" pattern that OpenFileForRead lists. With 250 ticks a
            // frame, tick 500 of "body" becomes "bodyFrame2Tick500"; the tick keeps names apart
            // when two samples fall in one frame.
            const QString name =
                base + QStringLiteral("Frame%1Tick%2").arg(tick / made.timePerFrame).arg(tick) + extension;
            if (!WriteAll(folder.filePath(name), WriteMayaCacheData(made, tick), status))
                return false;
        }
    } else if (!WriteAll(folder.filePath(base + extension), WriteMayaCacheData(made), status)) {
        return false;
    }
    // The format and names change only after every file is written, so a failed conversion still
    // names the source. The points were copied in the cache's own order, so pointMap applies to
    // the new cache unchanged.
    format = eMayaCache;
    relative = absolute = description;
    Close();
    return true;
}

bool FbxCache::ConvertFromMCToPC2(double frameRate, unsigned int channel, FbxStatus* status)
{
    using namespace FbxCacheDetail;
    if (format != eMayaCache)
        return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "The cache is not a Maya cache.")));
    if (!OpenForConversion(frameRate, status))
        return false;
    if (channel >= mayaCache->channels.size())
        return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "The cache has no channel %1.")).arg(channel));
    const MayaCacheChannel& read = mayaCache->channels[channel];
    if (read.samples.empty())
        return Fail(status, Tr(QT_TRANSLATE_NOOP("FbxCache", "The cache channel %1 holds no samples.")).arg(read.name));
    const double first = read.samples.begin()->first;
    const double span = double(read.samples.rbegin()->first) - first;
    // Both ends count, so one second at 24 frames a second gives 24 + 1 = 25 samples. The small
    // addition keeps a product such as 23.9999999 from being floored to 23.
    const double count = std::floor(span / kMayaTicksPerSecond * frameRate + 1e-6) + 1.0;
    const std::size_t size = read.samples.begin()->second.size();
    if (count * double(size) * 4.0 > kMaxPointCacheBytes)
        return Fail(
            status,
            Tr(QT_TRANSLATE_NOOP("FbxCache", "The cache channel %1 is too long for a point cache.")).arg(read.name));
    PointCache2 made;
    made.startFrame = float(first / kMayaTicksPerSecond * kPointCacheFrameRate);
    // The step is in frames of the 30 a second time mode: a rate of 24 gives 30 / 24 = 1.25 frames
    // between samples.
    made.sampleRate = float(kPointCacheFrameRate / frameRate);
    made.pointCount = std::uint32_t(size / 3);
    made.sampleCount = std::uint32_t(count);
    made.positions.reserve(std::size_t(count) * size);
    for (std::uint32_t s = 0; s < made.sampleCount; ++s) {
        const std::vector<double>* sample = Nearest(read, first + double(s) * kMayaTicksPerSecond / frameRate);
        // A point cache has one point count for all its samples, so each sample must be as long as
        // the first one. Times without a sample in reach fail here instead of repeating an older
        // one.
        if (sample == nullptr || sample->size() != size)
            return Fail(status,
                        Tr(QT_TRANSLATE_NOOP("FbxCache", "The cache channel %1 has no sample at frame %2 to convert."))
                            .arg(read.name)
                            .arg(s));
        for (const double value : *sample)
            made.positions.push_back(float(value));
    }
    const QString path =
        QDir(conversionFolder).filePath(QFileInfo(FilePath()).completeBaseName() + QStringLiteral(".pc2"));
    if (!WriteAll(path, WritePointCache2(made), status))
        return false;
    format = eMaxPointCacheV2;
    relative = absolute = path;
    Close();
    return true;
}

} // namespace Velira
