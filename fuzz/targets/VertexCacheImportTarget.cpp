#include "FuzzTarget.h"

#include "engine/project/VertexCacheExport.h"
#include "engine/project/VertexCacheImport.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace VeliraFuzz {

using namespace Velira;

namespace VertexCacheImportTarget {
namespace {

constexpr const char* kTarget = "vertex_cache_import";
constexpr std::uint32_t kPoints = 3;

// The first byte picks the reader (0 a Maya cache description, 1 a Maya cache data file, 2 a point
// cache 2 file, 3 and 4 an MDD file without and with its rest frame); the rest is the file. The
// readers expect three points a frame, as a target mesh of three vertices would.
bool Run(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return false;
    QuietMessages quiet(kTarget);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    VertexCacheImport::PointMapping mapping;
    mapping.source[0] = 2;
    mapping.invert[1] = true;
    const auto wholeFrames = [](const std::vector<std::vector<float>>& frames) {
        for (const std::vector<float>& frame : frames)
            if (frame.size() != kPoints * 3)
                OracleFailed(kTarget, "a frame holds other than three numbers a point");
    };
    switch (data[0] % 5) {
    case 0: {
        const VertexCacheImport::MayaCacheTimes times =
            VertexCacheImport::ReadMayaCacheTimes(bytes, [] { return true; });
        if (times.valid && times.ticksPerFrame <= 0)
            OracleFailed(kTarget, "a description without a positive frame length is taken");
        return times.valid;
    }
    case 1: {
        const VertexCacheImport::MayaCacheBlocks blocks =
            VertexCacheImport::ReadMayaCacheBlocks(bytes, 1 << 20, kPoints, mapping, {});
        wholeFrames(blocks.points);
        if (blocks.points.size() * kPoints * 12 > std::size_t(bytes.size()))
            OracleFailed(kTarget, "a Maya cache read gives more points than the file held");
        return !blocks.points.empty();
    }
    case 2: {
        const VertexCacheImport::PointCacheFile file = VertexCacheImport::ReadPointCache(bytes, kPoints, mapping, {});
        wholeFrames(file.samples);
        if (file.samples.size() > std::size_t(std::max(file.sampleCount, 0)))
            OracleFailed(kTarget, "a point cache read gives more samples than its header");
        return !file.samples.empty();
    }
    default: {
        const VertexCacheImport::MddFile file =
            VertexCacheImport::ReadMdd(bytes, kPoints, mapping, 1.0f, data[0] % 5 == 4, {});
        wholeFrames(file.frames);
        if (file.times.size() > std::size_t(std::max(file.frameCount, 0)) ||
            file.frames.size() > std::size_t(std::max(file.frameCount, 0)))
            OracleFailed(kTarget, "an MDD read gives more frames than its header");
        return !file.frames.empty();
    }
    }
}

QByteArray Tagged(char reader, const QByteArray& bytes)
{
    return QByteArray(1, reader) + bytes;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of the vertex-cache export for three frames of three points.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    QTemporaryDir dir;
    const std::vector<float> times = {0.0f, 1.0f / 30, 2.0f / 30};
    VertexCacheExport::CacheFrames frames;
    frames.times = &times;
    frames.last = 2;
    frames.pointCount = kPoints;
    frames.points = [](int i, std::vector<float>& points) {
        for (std::uint32_t k = 0; k < kPoints; ++k)
            points.insert(points.end(), {float(i), float(k), 1.0f});
    };
    VertexCacheExport::WriteMayaCacheFiles(dir.filePath("c.mc"), dir.filePath("c.xml"), QStringLiteral("clothShape"),
                                           frames);
    seeds.push_back(Tagged(0, Bytes(dir.filePath("c.xml"))));
    seeds.push_back(Tagged(1, Bytes(dir.filePath("c.mc"))));
    VertexCacheExport::WritePointCache2File(dir.filePath("c.pc2"), frames);
    seeds.push_back(Tagged(2, Bytes(dir.filePath("c.pc2"))));
    for (const bool rest : {false, true}) {
        VertexCacheExport::WriteMddFile(dir.filePath("c.mdd"), frames, rest);
        seeds.push_back(Tagged(rest ? 4 : 3, Bytes(dir.filePath("c.mdd"))));
    }
}

} // namespace
} // namespace VertexCacheImportTarget

const Target kVertexCacheImport = {VertexCacheImportTarget::kTarget, VertexCacheImportTarget::Run,
                                   VertexCacheImportTarget::WriteSeeds};

} // namespace VeliraFuzz
