#include "engine/interchange/FBXExport.h"

#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"
#include "engine/core/VLProgressManager.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/interchange/FBXWriter.h"
#include "engine/project/KeptDrape.h"
#include "engine/scene/shape/MatShape.h"
#include "platform/ReplacingFile.h"
#include "platform/fbx/FbxTypes.h"
#include "platform/fbx/MayaCache.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velira {

namespace FBXExportDetail {

bool WriteWhole(const QString& path, const QByteArray& bytes, QString* failure)
{
    QString cause;
    if (ReplacingFile::WriteFile(path, bytes, &cause))
        return true;
    if (failure != nullptr)
        *failure =
            QCoreApplication::translate("FBXWriter", "Failed to export %1.").arg(path) + QLatin1Char('\n') + cause;
    return false;
}

// The path with its suffix (from the last dot of the file name) replaced.
QString WithSuffix(const QString& path, const QString& suffix)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return (dot > slash ? path.left(dot) : path) + suffix;
}

} // namespace FBXExportDetail

QString FbxCachePath(const QString& fbxPath)
{
    return fbxPath.endsWith(QLatin1String(".fbx"), Qt::CaseInsensitive)
               ? fbxPath.left(fbxPath.size() - 4) + QStringLiteral(".mc")
               : fbxPath + QStringLiteral(".mc");
}

QString MayaCacheDescriptionPath(const QString& cachePath)
{
    return FBXExportDetail::WithSuffix(cachePath, QStringLiteral(".xml"));
}

bool ExportClothMayaCache(const QString& cachePath, DeformableBodyAnimation& animation, const MeshExportOption& options,
                          QString* failure)
{
    using namespace FBXExportDetail;
    const std::vector<float> times = animation.frameTimes;
    if (times.empty() || !animation.HasFrameFile() || ClothController::Current() == nullptr)
        return false;
    const double rate = std::max<std::uint32_t>(animation.GetFrameRate(), 1);
    const auto ticksPerFrame = static_cast<std::int32_t>(std::floor(kMayaTicksPerSecond / rate + 0.5));
    const auto tickOf = [&](float time) {
        return static_cast<std::int32_t>(std::floor(static_cast<float>(rate) * time + 0.5f)) * ticksPerFrame;
    };
    MayaCache cache;
    cache.timePerFrame = ticksPerFrame;
    MayaCacheChannel channel;
    const QString first =
        !options.objects.empty() && options.objects[0] != nullptr ? options.objects[0]->GetName() : QString();
    channel.name = first + QStringLiteral("Shape");
    channel.name.remove(QRegularExpression(QStringLiteral("[^0-9a-zA-Z]")));
    channel.samplingRate = ticksPerFrame;

    VLProgressManager::SetProgress(QCoreApplication::translate("FBXWriter", "Exporting Vertex Cache"), 0);
    // The points are those of the merged cloth mesh, numbered as it numbers its control points.
    FBXWriter points(cachePath, options, false);
    const std::size_t last = times.size() - 1;
    for (std::size_t k = 0; k <= last; ++k) {
        animation.ResetTarget();
        AnimationPass pass;
        animation.ApplyAtTime(times[k], static_cast<float>(1.0 / rate), pass);
        std::vector<double>& sample = channel.samples[tickOf(times[k])];
        sample.clear();
        for (const FbxVector4& point : points.MergedClothPoints(options))
            sample.insert(sample.end(), {point[0], point[1], point[2]});
        const int percent = last == 0 ? 20 : 20 + static_cast<int>(k * 80 / last);
        VLProgressManager::SetProgress(QCoreApplication::translate("FBXWriter", "Exporting Vertex Cache"),
                                       std::min(percent, 100));
    }
    cache.channels.push_back(std::move(channel));
    if (!WriteWhole(MayaCacheDescriptionPath(cachePath), WriteMayaCacheDescription(cache), failure))
        return false;
    return WriteWhole(cachePath, WriteMayaCacheData(cache), failure);
}

std::unique_ptr<DeformableBodyAnimation> MergeClothAnimations(const std::vector<DeformableBodyAnimation*>& animations,
                                                              float startTime)
{
    if (animations.empty())
        return nullptr;
    ClothController* cloth = ClothController::Current();
    for (const DeformableBodyAnimation* animation : animations)
        vlAssert(animation != nullptr && animation->target == cloth, __FILE__, __LINE__);
    auto merged = std::make_unique<DeformableBodyAnimation>(QStringLiteral("tmpAni"), cloth);
    std::uint32_t first = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t last = 0;
    AnimationController::GetFrameNumberRange(animations, first, last);
    const float step = 1.0f / float(std::max<std::int32_t>(AnimationController::GetMainTimeLine().frameRate, 1));
    float t = startTime;
    for (std::uint32_t frame = first; frame <= last && first <= last; ++frame, t += step) {
        // One pass over all of them: inside its range a recording wins over one that ended, and one
        // that ended over one still to come.
        for (DeformableBodyAnimation* animation : animations)
            if (animation != nullptr)
                animation->ResetTarget();
        AnimationPass pass;
        for (DeformableBodyAnimation* animation : animations)
            if (animation != nullptr)
                animation->ApplyAtTime(t, step, pass);
        merged->RecordFrame(t);
    }
    for (DeformableBodyAnimation* animation : animations)
        if (animation != nullptr)
            animation->ResetTarget();
    return merged;
}

bool ExportFbxFile(const QString& path, const MeshExportOption& options, bool avatarAnimation, bool cacheAnimation,
                   IFbxAvatarImport* kept, ExportOutcome* outcome)
{
    ExportOutcome local;
    ExportOutcome& out = outcome != nullptr ? *outcome : local;
    auto* loader = dynamic_cast<FBXLoader*>(kept);
    const bool reuse = loader != nullptr && loader->GetScene() != nullptr;
    FBXWriter writer(path, options, reuse);
    writer.takesWritten = avatarAnimation;
    if (reuse)
        writer.loader = loader;
    writer.InitScene();
    writer.ExportMeshes(options);
    if (reuse)
        writer.UpdateSkeletonPose();
    if (cacheAnimation && ClothController::Current() != nullptr) {
        std::vector<DeformableBodyAnimation*> recorded;
        AnimationController::GetMainTimeLine().GetClothAnimations(recorded);
        if (!recorded.empty()) {
            const KeptDrape drape;
            const QString cachePath = FbxCachePath(path);
            const std::unique_ptr<DeformableBodyAnimation> merged =
                MergeClothAnimations(recorded, AnimationController::GetMainTimeLine().GetClothAnimationStartTime());
            QString cacheFailure;
            const bool written = merged != nullptr && ExportClothMayaCache(cachePath, *merged, options, &cacheFailure);
            if (!cacheFailure.isEmpty()) {
                // A cache that cannot be written (a full disk) fails the export: the FBX would name it.
                out.failure = cacheFailure;
                return false;
            }
            if (!written || !writer.AttachVertexCache(cachePath)) {
                QFile::remove(cachePath);
                QFile::remove(MayaCacheDescriptionPath(cachePath));
            } else {
                out.written << cachePath << MayaCacheDescriptionPath(cachePath);
            }
        }
    }
    if (reuse && avatarAnimation)
        writer.ExportBlendShapeAnimation();
    if (!writer.Write()) {
        out.failure = writer.Error();
        return false;
    }
    out.written.prepend(path);
    return true;
}

} // namespace Velira
