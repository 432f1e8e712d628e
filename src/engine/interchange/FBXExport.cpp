#include "engine/interchange/FBXExport.h"

#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"
#include "engine/core/VLProgressManager.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/interchange/FBXWriter.h"
#include "engine/project/KeptDrape.h"
#include "engine/project/VertexCacheExport.h"
#include "engine/scene/shape/MatShape.h"
#include "platform/fbx/FbxTypes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velira {

namespace FBXExportDetail {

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
                          FBXWriter& writer, ReplacingFile::Group& together, QString* failure)
{
    const std::vector<float> times = animation.frameTimes;
    if (times.empty() || !animation.HasFrameFile() || ClothController::Current() == nullptr)
        return false;
    const int rate = static_cast<int>(std::max<std::uint32_t>(animation.GetFrameRate(), 1));
    // The points are those of the merged cloth mesh, numbered as it numbers its control points.
    const std::vector<FbxVector4> rest = writer.MergedClothPoints(options);
    VertexCacheExport::CacheFrames frames;
    frames.times = &times;
    frames.first = 0;
    frames.last = static_cast<int>(times.size()) - 1;
    frames.frameRate = rate;
    frames.timeScale = options.timeScale;
    frames.pointCount = static_cast<std::uint32_t>(rest.size());
    frames.points = [&](int frame, std::vector<float>& points) {
        animation.ResetTarget();
        AnimationPass pass;
        pass.evenWhileSimulated = true;
        animation.ApplyAtTime(times[static_cast<std::size_t>(frame)], 1.0f / static_cast<float>(rate), pass);
        for (const FbxVector4& point : writer.MergedClothPoints(options))
            points.insert(points.end(),
                          {static_cast<float>(point[0]), static_cast<float>(point[1]), static_cast<float>(point[2])});
    };
    frames.progress = [](int percent) {
        VLProgressManager::SetProgress(QCoreApplication::translate("FBXWriter", "Exporting Vertex Cache"), percent);
    };
    VLProgressManager::SetProgress(QCoreApplication::translate("FBXWriter", "Exporting Vertex Cache"), 0);
    const QString channel = VertexCacheExport::ChannelName(
        !options.objects.empty() && options.objects[0] != nullptr ? options.objects[0]->GetName() : QString());
    // The same files as the menu's Maya cache export writes, put in place with the FBX file.
    return VertexCacheExport::WriteMayaCacheFiles(cachePath, MayaCacheDescriptionPath(cachePath), channel, frames,
                                                  failure, nullptr, &together);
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
        pass.evenWhileSimulated = true;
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
                   IFbxAvatarImport* kept, ExportOutcome* outcome,
                   const std::function<bool(const QStringList&)>& mayReplace)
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
    writer.ExportSkeletons(options);
    if (avatarAnimation)
        writer.ExportJointMotion();
    if (reuse)
        writer.UpdateSkeletonPose();
    std::vector<DeformableBodyAnimation*> recorded;
    if (cacheAnimation && ClothController::Current() != nullptr)
        AnimationController::GetMainTimeLine().GetClothAnimations(recorded);
    const QString cachePath = FbxCachePath(path);
    if (mayReplace) {
        QStringList beside = writer.PicturesBeside();
        if (!recorded.empty())
            beside << cachePath << MayaCacheDescriptionPath(cachePath);
        if (!mayReplace(beside))
            return true;
    }
    // The cache, the pictures and the file replace what stands at their names together, some of
    // it perhaps with the user's yes above: a failed export leaves every one of them as it was.
    ReplacingFile::Group together;
    QStringList cacheFiles;
    if (!recorded.empty()) {
        const KeptDrape drape;
        const std::unique_ptr<DeformableBodyAnimation> merged =
            MergeClothAnimations(recorded, AnimationController::GetMainTimeLine().GetClothAnimationStartTime());
        QString cacheFailure;
        const bool written =
            merged != nullptr && ExportClothMayaCache(cachePath, *merged, options, writer, together, &cacheFailure);
        if (!cacheFailure.isEmpty()) {
            // A cache that cannot be written (a full disk) fails the export: the FBX would name it.
            out.failure = cacheFailure;
            return false;
        }
        if (written && writer.AttachVertexCache(cachePath, &together)) {
            cacheFiles << cachePath << MayaCacheDescriptionPath(cachePath);
        } else if (written) {
            // A cache no mesh plays is not written: one of an earlier export stays as it was.
            together.Drop(cachePath);
            together.Drop(MayaCacheDescriptionPath(cachePath));
        }
    }
    if (reuse && avatarAnimation)
        writer.ExportBlendShapeAnimation();
    if (!writer.Write(&together)) {
        out.failure = writer.Error();
        return false;
    }
    out.written << path << cacheFiles << writer.PicturesWritten();
    return true;
}

} // namespace Velira
