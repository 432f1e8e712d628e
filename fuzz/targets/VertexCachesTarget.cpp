/*
 * Runs fuzz input through the point cache and Maya cache readers and checks the structures they
 * fill. Run takes the first byte modulo 3 to choose a reader, applies that reader's checks, and
 * then requires a reason for every refusal. WriteSeeds builds small caches in memory, serialises
 * them with the matching writers and tags each with the byte that leads back to its reader.
 */
#include "FuzzTarget.h"

#include "platform/fbx/MayaCache.h"
#include "platform/fbx/PointCache2.h"

namespace VeliraFuzz {

using namespace Velira;

namespace VertexCachesTarget {
namespace {

constexpr const char* kTarget = "vertex_caches";

// The first byte picks the reader (0 a point cache 2 file, 1 a Maya cache description, 2 a Maya
// cache data file); the rest is the file.
bool Run(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return false;
    QuietMessages quiet(kTarget);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    QString error;
    bool read = false;
    switch (data[0] % 3) {
    case 0: {
        PointCache2 cache;
        read = ReadPointCache2(bytes, cache, error);
        // The cast comes first so that the product is formed in std::size_t. Two points over three
        // samples must give 2 * 3 * 3 = 18 numbers.
        if (read && cache.positions.size() != std::size_t(cache.pointCount) * cache.sampleCount * 3)
            OracleFailed(kTarget, "a point cache holds other than three numbers a point and sample");
        // Writing the cache again bounds it by its input: a header cannot make the reader produce
        // more data than the file carried.
        if (read && WritePointCache2(cache).size() > bytes.size())
            OracleFailed(kTarget, "a point cache read gives more than the file held");
        break;
    }
    case 1: {
        MayaCache cache;
        read = ReadMayaCacheDescription(bytes, cache, error);
        break;
    }
    default: {
        MayaCache cache;
        read = ReadMayaCacheData(bytes, cache, error);
        // This loop does not look at read, so channels left behind by a refused file must hold
        // whole points as well.
        for (const MayaCacheChannel& channel : cache.channels)
            for (const auto& [tick, values] : channel.samples)
                if (values.size() % 3 != 0)
                    OracleFailed(kTarget, "a Maya cache sample is not three numbers a point");
        break;
    }
    }
    if (!read && error.isEmpty())
        OracleFailed(kTarget, "a refused file gives no reason");
    return read;
}

QByteArray Tagged(char reader, const QByteArray& bytes)
{
    return QByteArray(1, reader) + bytes;
}

// Files of the project's own writers: a point cache, and a Maya cache of two channels in both
// chunk widths.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    PointCache2 points;
    points.pointCount = 2;
    points.sampleCount = 3;
    points.startFrame = 1.0f;
    // 18 is 2 points * 3 samples * 3 coordinates, the count Run checks for.
    points.positions.assign(18, 0.5f);
    seeds.push_back(Tagged(0, WritePointCache2(points)));
    MayaCache maya;
    for (const char* name : {"skin", "cloth"}) {
        MayaCacheChannel& channel = maya.channels.emplace_back();
        channel.name = QString::fromLatin1(name);
        // The size already includes the new channel, so "skin" sees 1 and gets false, while
        // "cloth" sees 2 and gets true.
        channel.doubles = maya.channels.size() == 2;
        channel.samples[0] = {0, 1, 2, 3, 4, 5};
        channel.samples[200] = {1, 2, 3, 4, 5, 6};
    }
    seeds.push_back(Tagged(1, WriteMayaCacheDescription(maya)));
    seeds.push_back(Tagged(2, WriteMayaCacheData(maya)));
    seeds.push_back(Tagged(2, WriteMayaCacheData(maya, 200)));
    // Set only now, so the seeds above are written with the field's initial value and this last
    // one with wide chunks.
    maya.wideChunks = true;
    seeds.push_back(Tagged(2, WriteMayaCacheData(maya)));
}

} // namespace
} // namespace VertexCachesTarget

const Target kVertexCaches = {VertexCachesTarget::kTarget, VertexCachesTarget::Run, VertexCachesTarget::WriteSeeds};

} // namespace VeliraFuzz
