#include "FuzzTarget.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/library/Library.h"
#include "engine/project/ProjectTestScene.h"
#include "engine/project/VertexCacheExport.h"
#include "engine/project/VertexCacheImport.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cmath>

namespace VeliraFuzz {

using namespace Velira;

namespace VertexCacheImportTarget {
namespace {

constexpr const char* kTarget = "vertex_cache_import";
constexpr std::uint32_t kPoints = 4;

QByteArray Tagged(char reader, const QByteArray& bytes)
{
    return QByteArray(1, reader) + bytes;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file of the vertex-cache export for three frames of four points, by the reader tag of the
// input's first byte.
QByteArray WrittenCache(int reader)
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
    switch (reader) {
    case 0:
    case 1:
        VertexCacheExport::WriteMayaCacheFiles(dir.filePath("c.mc"), dir.filePath("c.xml"),
                                               QStringLiteral("clothShape"), frames);
        return Bytes(dir.filePath(reader == 0 ? "c.xml" : "c.mc"));
    case 2:
        VertexCacheExport::WritePointCache2File(dir.filePath("c.pc2"), frames);
        return Bytes(dir.filePath("c.pc2"));
    default:
        // The rest-frame form as the Maya and 3ds Max export writes it, the header counting it.
        VertexCacheExport::WriteMddFile(dir.filePath("c.mdd"), frames, reader == 4);
        return Bytes(dir.filePath("c.mdd"));
    }
}

// The avatar the caches animate: a square, four vertices.
constexpr const char* kSquareBody = "v 0 0 0\nv 10 0 0\nv 10 10 0\nv 0 10 0\nf 1 2 3 4\n";

// The cache imported onto the avatar's mesh as File > Import brings it: an accepted cache plays
// over a time line of finite, ordered bounds at a positive frame rate, with frames at finite times
// in order, and wherever the clock stands it keeps every vertex finite and inside the scene.
bool ImportOntoAvatar(int reader, const QByteArray& bytes)
{
    const QString folder = FreshWorkFolder();
    const QString body = folder + QStringLiteral("body.obj");
    const QByteArray square(kSquareBody);
    if (!WriteBytes(body, square))
        return false;
    SceneGraphTest::ProjectLibraryState libraryState;
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.ClearAnimations();
    SceneGraphTest::WindowlessScene scene;
    bool imported = false;
    if (scene.ImportAvatar(body, 1.0f, false, 0, 1, 2, false, false, false, 3.0f, 0.8f, 0.05f, false, QString(), true,
                           true)) {
        SkinController* skin = SceneGraphTest::AvatarRoots().at(0)->GetMainSkinController();
        if (skin == nullptr || skin->GetVertexCount() != kPoints)
            OracleFailed(kTarget, "the square avatar does not have four vertices");
        const char* const suffixes[] = {"mc", "mc", "pc2", "mdd", "mdd"};
        const QString path = folder + QStringLiteral("cache.") + QLatin1String(suffixes[reader]);
        // A Maya cache is two files: the input is one of them, the export writes the other.
        const QByteArray cacheData = reader == 0 ? WrittenCache(1) : bytes;
        if (!WriteBytes(path, cacheData))
            return false;
        if (reader <= 1 && !WriteBytes(folder + QStringLiteral("cache.xml"), reader == 0 ? bytes : WrittenCache(0)))
            return false;
        switch (reader) {
        case 0:
        case 1:
            imported = scene.ImportMayaCache(path, skin, 1.0f, 0, 1, 2, false, false, false, 1.0f);
            break;
        case 2:
            imported = scene.ImportPointCache(path, skin, 1.0f, 0, 1, 2, false, false, false, 30.0f);
            break;
        default:
            imported = scene.ImportMddCache(path, skin, 1.0f, 0, 1, 2, false, false, false, 1.0f, reader == 4);
            break;
        }
        if (imported) {
            if (timeLine.frameRate <= 0)
                OracleFailed(kTarget, "an imported cache sets a frame rate that is not positive");
            // Times before 0 are the file's own (a cache recorded from a negative frame).
            if (!std::isfinite(timeLine.rangeStart) || !std::isfinite(timeLine.rangeEnd) ||
                timeLine.rangeStart > timeLine.rangeEnd)
                OracleFailed(kTarget, "an imported cache leaves the time line without a sound range");
            for (const AnimationInstance& instance : timeLine.instances) {
                const auto* animation = dynamic_cast<const DeformableBodyAnimation*>(instance.animation);
                if (animation == nullptr)
                    continue;
                const std::vector<float>& times = animation->frameTimes;
                for (std::size_t i = 0; i < times.size(); ++i)
                    if (!std::isfinite(times[i]) || (i > 0 && times[i] < times[i - 1]))
                        OracleFailed(kTarget, "an imported cache has frame times that are not finite and in order");
            }
            const float span = timeLine.rangeEnd - timeLine.rangeStart;
            for (const float at : {0.0f, 0.37f, 1.0f}) {
                timeLine.SetTime(AnimationController::VertexAnimations, timeLine.rangeStart + at * span, 1.0f / 30);
                for (std::uint32_t k = 0; k < skin->GetVertexCount(); ++k)
                    if (!IsWithinBound(skin->positions[k]))
                        OracleFailed(kTarget, "an imported cache moves a vertex out of the scene");
            }
        }
    }
    timeLine.ClearAnimations();
    for (AvatarRoot* root : SceneGraphTest::AvatarRoots())
        scene.DeleteAvatar(root);
    return imported;
}

// The readers alone, each checked against what its file held.
bool ReadAlone(int reader, const QByteArray& bytes)
{
    VertexCacheImport::PointMapping mapping;
    mapping.source[0] = 2;
    mapping.invert[1] = true;
    const auto wholeFrames = [](const std::vector<std::vector<float>>& frames) {
        for (const std::vector<float>& frame : frames)
            if (frame.size() != kPoints * 3)
                OracleFailed(kTarget, "a frame holds other than three numbers a point");
    };
    switch (reader) {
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
            VertexCacheImport::ReadMdd(bytes, kPoints, mapping, 1.0f, reader == 4, {});
        wholeFrames(file.frames);
        if (file.times.size() > std::size_t(std::max(file.frameCount, 0)) ||
            file.frames.size() > std::size_t(std::max(file.frameCount, 0)))
            OracleFailed(kTarget, "an MDD read gives more frames than its header");
        return !file.frames.empty();
    }
    }
}

// The first byte picks the reader (0 a Maya cache description, 1 a Maya cache data file, 2 a point
// cache 2 file, 3 and 4 an MDD file without and with its rest frame); the rest is the file. The
// readers expect four points a frame, as a target mesh of four vertices would; then the file is
// imported onto such a mesh.
bool Run(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return false;
    QuietMessages quiet(kTarget);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const int reader = data[0] % 5;
    const bool read = ReadAlone(reader, bytes);
    const bool imported = ImportOntoAvatar(reader, bytes);
    return read && imported;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    for (int reader = 0; reader < 5; ++reader)
        seeds.push_back(Tagged(char(reader), WrittenCache(reader)));
}

} // namespace
} // namespace VertexCacheImportTarget

const Target kVertexCacheImport = {VertexCacheImportTarget::kTarget, VertexCacheImportTarget::Run,
                                   VertexCacheImportTarget::WriteSeeds};

} // namespace VeliraFuzz
