// The vertex-cache imports: a Maya cache, a point cache 2 or an MDD file becomes a vertex animation
// of one mesh on the main time line, beside what is already there.
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/library/Library.h"
#include "engine/project/SceneGraph.h"
#include "engine/project/SceneGraphText.h"
#include "engine/project/VertexCacheExport.h"
#include "engine/project/VertexCacheImport.h"
#include "engine/scene/camera/Camera.h"
#include "engine/solver/InteractiveMesh.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <optional>

namespace Velira {

namespace CacheImportDetail {

constexpr float kCacheFrontViewDistance = 3000.0f;

const char* const kVertexCountMessage =
    QT_TRANSLATE_NOOP("SceneGraph", "Failed to load file. Difference in vertex count. Please check if the vertex "
                                    "counts of Object and Vertex Cache are same.");
// A cache of non-finite or unbounded points, or of times the time line cannot play, as the other
// mesh readers refuse such numbers.
const char* const kCorruptedMessage = QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. Corrupted file.");

// An MDD file that ends before the frames its header counts: played as far as it goes, it would
// pass for a shorter animation.
QString CutShortMessage(std::int64_t counted)
{
    return SceneGraphText(kCorruptedMessage) + QLatin1Char('\n') +
           SceneGraphText(
               QT_TRANSLATE_NOOP("SceneGraph",
                                 "The file is cut short: it ends before the last of the %1 frames its header counts."))
               .arg(counted);
}

VertexCacheImport::PointMapping CacheMapping(float scale, int xSource, int ySource, int zSource, bool invertX,
                                             bool invertY, bool invertZ, bool negateZ)
{
    VertexCacheImport::PointMapping mapping;
    mapping.scale = scale;
    mapping.source[0] = xSource;
    mapping.source[1] = ySource;
    mapping.source[2] = zSource;
    mapping.invert[0] = invertX;
    mapping.invert[1] = invertY;
    mapping.invert[2] = invertZ;
    mapping.negateZ = negateZ;
    return mapping;
}

bool ReadCacheFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

void RememberCacheImport(const QString& path, float scale, int xSource, int ySource, int zSource, bool invertX,
                         bool invertY, bool invertZ)
{
    Library::GetCurrentFile(Library::CurrentFile::Animation).SetFile(path);
    Library::State& state = Library::GetState();
    state.cacheImportState = QStringLiteral("PLZ");
    Library::CacheImportOptions& options = state.cacheImportOptions;
    options.scale = scale;
    options.axes = {xSource, ySource, zSource};
    options.invert = {invertX, invertY, invertZ};
}

// Reads the cache file and hands its bytes to import, which answers whether it added an
// animation; a file that cannot be read is told to the user. The progress ends "Complete".
template <typename Import>
bool ImportCacheFile(const QString& path, Import import)
{
    bool added = false;
    QByteArray data;
    if (!ReadCacheFile(path, data))
        ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load file.")));
    else
        added = import(data);
    VLProgressManager::SetProgress(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Complete")), 100);
    return added;
}

// Adds the frames through add when the time line can play them at their times, the progress then
// at 95; else the user is told that the file is corrupted. True when they were added.
template <typename Add>
bool AddIfPlayable(const std::vector<std::vector<float>>& frames, const std::vector<float>& times,
                   const QString& progressText, Add add)
{
    if (!VertexCacheImport::IsPlayable(frames, times)) {
        ShowMessage(SceneGraphText(kCorruptedMessage));
        return false;
    }
    add();
    VLProgressManager::SetProgress(progressText, 95);
    return true;
}

// How the points of a cache reach the target's frame: the garment's own cache exports write its
// pieces' vertices as their companion OBJ numbers them, then its buttons and overlays; any other
// cache holds a point per position of the frame.
class CacheLayout
{
public:
    // The layout of a cache of storedCount points a frame: the garment's export of that count,
    // else one to one.
    CacheLayout(InteractiveMesh& target, std::uint32_t storedCount) : frameCount(FrameVertexCountOf(target))
    {
        const auto* garment = dynamic_cast<const ClothController*>(&target);
        if (storedCount == 0 || garment == nullptr || garment != ClothController::Current())
            return;
        for (VertexCacheExport::GarmentCacheLayout& layout : VertexCacheExport::GarmentCacheLayouts())
            if (layout.pointCount == storedCount && layout.pointOfSlot.size() == frameCount) {
                exported = std::move(layout);
                return;
            }
    }
    // The point count the cache must hold.
    std::uint32_t PointCount() const { return exported ? exported->pointCount : frameCount; }
    // The frames read at PointCount, as frames of the target.
    void ToTarget(std::vector<std::vector<float>>& frames) const
    {
        if (!exported)
            return;
        for (std::vector<float>& frame : frames) {
            std::vector<float> inSlots(3 * std::size_t(frameCount));
            for (std::size_t s = 0; s < exported->pointOfSlot.size(); ++s)
                std::copy_n(frame.begin() + 3 * std::ptrdiff_t(exported->pointOfSlot[s]), 3,
                            inSlots.begin() + 3 * std::ptrdiff_t(s));
            frame.swap(inSlots);
        }
    }

private:
    static std::uint32_t FrameVertexCountOf(InteractiveMesh& target)
    {
        return DeformableBodyAnimation::FrameVertexCount(target);
    }

    std::uint32_t frameCount = 0;
    std::optional<VertexCacheExport::GarmentCacheLayout> exported;
};

} // namespace CacheImportDetail

using namespace CacheImportDetail;

void SceneGraph::AddCacheAnimation(const QString& path, InteractiveMesh* target,
                                   const std::vector<std::vector<float>>& frames, const std::vector<float>& times)
{
    std::vector<const float*> framePointers;
    for (const std::vector<float>& frame : frames)
        framePointers.push_back(frame.data());
    auto* animation =
        new DeformableBodyAnimation(QFileInfo(path).fileName(), target, framePointers.data(), times.data(),
                                    std::uint32_t(frames.size()), DeformableBodyAnimation::FrameVertexCount(*target));
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.frameRate = std::int32_t(animation->GetFrameRate());
    timeLine.AddAnimation(animation, 0.0f, true);
    timeLine.currentTime = timeLine.rangeStart;
    if (currentCamera != nullptr)
        currentCamera->SetFrontView(kCacheFrontViewDistance);
}

bool SceneGraph::ImportMayaCache(const QString& path, InteractiveMesh* target, float scale, int xSource, int ySource,
                                 int zSource, bool invertX, bool invertY, bool invertZ, float timeScale)
{
    if (target == nullptr)
        return false;
    const QString progressText = SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Import Maya Cache"));
    VLProgressManager::SetProgress(progressText, 5);
    QByteArray xml;
    if (!ReadCacheFile(ReplaceFileSuffix(path, QStringLiteral("xml")), xml))
        ShowMessage(SceneGraphText(
            QT_TRANSLATE_NOOP("SceneGraph", "XML file not found. Animation data could not be loaded properly.")));
    const VertexCacheImport::MayaCacheTimes times = VertexCacheImport::ReadMayaCacheTimes(xml, [] {
        return ShowMessageBox(
                   SceneGraphText(QT_TRANSLATE_NOOP(
                       "SceneGraph", "Start or end time includes negative value.\nWe only provides "
                                     "non-negative value for those time values.\nSo if you want to shift the "
                                     "values to non-negatives, press YES button.\nIf not, press NO button "
                                     "and the import process will be aborted.")),
                   3) == 0;
    });
    if (times.refused)
        return false;
    if (!times.valid) {
        ShowMessage(
            SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load XML file. The input data is invalid.")));
        return false;
    }
    VLProgressManager::SetProgress(progressText, 15);
    return ImportCacheFile(path, [&](const QByteArray& data) {
        bool added = false;
        const std::int32_t first = times.StartFrame();
        const std::int32_t last = times.EndFrame();
        if (first == last)
            ShowMessage(SceneGraphText(
                QT_TRANSLATE_NOOP("SceneGraph", "Failed to load cache data. The start and end times are the same.")));
        // The first block's point count tells the layout.
        const CacheLayout layout(*target, VertexCacheImport::ReadMayaCacheBlocks(data, 1, 1, {}, {}).lastPointCount);
        const std::uint32_t pointCount = layout.PointCount();
        VertexCacheImport::MayaCacheBlocks blocks = VertexCacheImport::ReadMayaCacheBlocks(
            data, std::int64_t(last) - first + 1, pointCount,
            CacheMapping(scale, xSource, ySource, zSource, invertX, invertY, invertZ, false), [&](std::int64_t i) {
                const std::int64_t span = std::max<std::int64_t>(std::int64_t(last) - first, 1);
                VLProgressManager::SetProgress(progressText, int(std::min<std::int64_t>(90, 15 + 75 * i / span)));
            });
        // A cache whose first frame lies before 0 is moved to start at 0 like its range.
        const std::int64_t shift =
            !blocks.ticks.empty() && blocks.ticks.front() < 0 ? -std::int64_t(blocks.ticks.front()) : 0;
        const float dt = 1.0f / float(times.FramesPerSecond());
        std::vector<float> keyTimes;
        for (const std::int32_t tick : blocks.ticks)
            keyTimes.push_back(float(double(tick + shift) / times.ticksPerFrame) * dt * timeScale);
        if (!blocks.anyBlock || (blocks.lastPointCount == pointCount && blocks.points.empty())) {
            ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load file.")));
        } else if (blocks.lastPointCount != pointCount) {
            ShowMessage(SceneGraphText(kVertexCountMessage));
        } else if (!VertexCacheImport::IsPlayable(blocks.points, keyTimes)) {
            ShowMessage(SceneGraphText(kCorruptedMessage));
        } else {
            layout.ToTarget(blocks.points);
            AddCacheAnimation(path, target, blocks.points, keyTimes);
            added = true;
        }
        VLProgressManager::SetProgress(progressText, 95);
        RememberCacheImport(path, scale, xSource, ySource, zSource, invertX, invertY, invertZ);
        Library::GetState().cacheImportOptions.timeScale = timeScale;
        return added;
    });
}

bool SceneGraph::ImportPointCache(const QString& path, InteractiveMesh* target, float scale, int xSource, int ySource,
                                  int zSource, bool invertX, bool invertY, bool invertZ, float framesPerSecond)
{
    if (target == nullptr)
        return false;
    const QString progressText = SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Import Point Cache"));
    VLProgressManager::SetProgress(progressText, 5);
    return ImportCacheFile(path, [&](const QByteArray& data) {
        bool added = false;
        // The header's point count tells the layout.
        const CacheLayout layout(*target, VertexCacheImport::ReadPointCache(data, 0, {}, {}).pointCount);
        const std::uint32_t pointCount = layout.PointCount();
        VertexCacheImport::PointCacheFile file = VertexCacheImport::ReadPointCache(
            data, pointCount, CacheMapping(scale, xSource, ySource, zSource, invertX, invertY, invertZ, false),
            [&](std::int64_t i, std::int64_t count) {
                VLProgressManager::SetProgress(
                    progressText, int(std::min<std::int64_t>(100, 5 + 85 * i / std::max<std::int64_t>(count, 1))));
            });
        // A point cache cut short plays the whole samples before its end: its samples follow one
        // another at one rate from its start, so the ones there keep their times.
        if (file.pointCount != pointCount) {
            ShowMessage(SceneGraphText(kVertexCountMessage));
        } else if (file.samples.empty()) {
            ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load file.")));
        } else {
            const float secondsPerFrame = framesPerSecond < 0.00001f ? 0.03333333f : 1.0f / framesPerSecond;
            std::vector<float> keyTimes;
            for (std::size_t i = 0; i < file.samples.size(); ++i)
                keyTimes.push_back(file.startFrame * secondsPerFrame + float(i) * file.sampleRate * secondsPerFrame);
            added = AddIfPlayable(file.samples, keyTimes, progressText, [&] {
                layout.ToTarget(file.samples);
                AddCacheAnimation(path, target, file.samples, keyTimes);
            });
        }
        RememberCacheImport(path, scale, xSource, ySource, zSource, invertX, invertY, invertZ);
        Library::GetState().cacheImportOptions.frameRate = framesPerSecond;
        return added;
    });
}

bool SceneGraph::ImportMddCache(const QString& path, InteractiveMesh* target, float scale, int xSource, int ySource,
                                int zSource, bool invertX, bool invertY, bool invertZ, float timeScale, bool restFrame)
{
    if (target == nullptr)
        return false;
    const QString progressText = SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Import MDD Cache"));
    VLProgressManager::SetProgress(progressText, 5);
    return ImportCacheFile(path, [&](const QByteArray& data) {
        bool added = false;
        // The header's point count tells the layout.
        const CacheLayout layout(*target, VertexCacheImport::ReadMdd(data, 0, {}, 1.0f, false, {}).pointCount);
        const std::uint32_t pointCount = layout.PointCount();
        VertexCacheImport::MddFile file = VertexCacheImport::ReadMdd(
            data, pointCount, CacheMapping(scale, xSource, ySource, zSource, invertX, invertY, invertZ, true),
            timeScale, restFrame, [&](int part, std::int64_t i, std::int64_t count) {
                const std::int64_t n = std::max<std::int64_t>(count, 1);
                VLProgressManager::SetProgress(
                    progressText, int(std::min<std::int64_t>(100, part == 0 ? 5 + 35 * i / n : 40 + 50 * i / n)));
            });
        if (file.pointCount != pointCount) {
            ShowMessage(SceneGraphText(kVertexCountMessage));
        } else if (file.cutShort) {
            ShowMessage(CutShortMessage(file.frameCount));
        } else if (file.frames.empty()) {
            ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load file.")));
        } else {
            added = AddIfPlayable(file.frames, file.times, progressText, [&] {
                layout.ToTarget(file.frames);
                AddCacheAnimation(path, target, file.frames, file.times);
            });
        }
        RememberCacheImport(path, scale, xSource, ySource, zSource, invertX, invertY, invertZ);
        Library::GetState().cacheImportOptions.timeScale = timeScale;
        return added;
    });
}

} // namespace Velira
