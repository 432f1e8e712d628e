/*
 * Adds motion to the FBX scene in three ways: a sampled take for the skeleton in skeletonJoints,
 * cache deformers on the merged cloth mesh, and blend shapes and keys rebuilt for an imported
 * avatar. The first two depend on earlier steps having filled skeletonJoints and clothNodes; the
 * third works on the loader's animation records and their nodes' meshes. Blend shapes go through a
 * fixed order: new ones are copied from the old, the old ones are removed with their curves, the
 * new ones go onto the mesh, and then the keys are rebuilt for them. Layers find curves by channel
 * address, so curves and channels have to be removed together.
 */
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/Messages.h"
#include "engine/core/math/Quaternion.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/interchange/FBXWriter.h"
#include "engine/interchange/VDFbxAnimation.h"
#include "engine/interchange/VDFbxSkeletonMesh.h"
#include "engine/project/PosedBody.h"
#include "engine/scene/Transformer3D.h"
#include "platform/fbx/FbxScene.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Velira {

namespace FBXWriterAnimationDetail {

// A deformer that plays the channel of the Maya cache described by the description file.
std::unique_ptr<FbxVertexCacheDeformer> CacheDeformer(const QString& name, const QString& cacheName,
                                                      const QString& relative, const QString& description)
{
    // The deformer owns the cache. Its name doubles as the channel it plays, so a caller picks the
    // channel by the name it passes.
    auto cache = std::make_unique<FbxCache>();
    cache->name = cacheName;
    cache->SetCacheFileName(relative, description);
    cache->SetCacheFileFormat(FbxCache::eMayaCache);
    auto deformer = std::make_unique<FbxVertexCacheDeformer>();
    deformer->name = name;
    deformer->channel = name;
    deformer->active = true;
    deformer->cache = std::move(cache);
    return deformer;
}

// The targets a key of weight v reaches: (-1, 0) up to the first target's full weight, (l, l + 1)
// strictly between two full weights, (-1, -1) otherwise.
std::pair<int, int> Bracket(double v, const std::vector<double>& fullWeights)
{
    // With full weights {50, 100}, 30 gives (-1, 0), 75 gives (0, 1) and 0 gives (-1, -1). An
    // empty list skips the loop, which keeps the reads of fullWeights[0] in range.
    const int n = static_cast<int>(fullWeights.size());
    for (int l = 0; l < n; ++l) {
        if (0.0 < v && v <= fullWeights[0])
            return {-1, 0};
        if (l + 1 < n && fullWeights[static_cast<std::size_t>(l)] < v &&
            v < fullWeights[static_cast<std::size_t>(l) + 1])
            return {l, l + 1};
    }
    return {-1, -1};
}

// Appends a copy of the source's control points to the channel, with a full weight of 100. A null
// source or one without points adds nothing, and shapes and fullWeights grow together, so the two
// lists stay index for index.
void AddCopy(const FbxShape* source, int channel, FbxBlendShapeChannel& into)
{
    if (source == nullptr || source->GetControlPointsCount() == 0)
        return;
    auto copy = std::make_unique<FbxShape>();
    copy->name = QStringLiteral("avatarAnimationShape%1").arg(channel);
    copy->controlPoints = source->controlPoints;
    into.shapes.push_back(std::move(copy));
    into.fullWeights.push_back(100.0);
}

// The file's time mode for a frame rate: the mode of that rate where there is one, else a custom
// rate.
FbxTime::EMode TimeModeOf(int rate)
{
    // A rate of 30 gives eFrames30. A rate of 15 is not in the table and gives eCustom, for which
    // the caller has to store the rate itself.
    static const std::pair<int, FbxTime::EMode> kModes[] = {
        {24, FbxTime::eFrames24},   {25, FbxTime::ePAL},        {30, FbxTime::eFrames30},    {48, FbxTime::eFrames48},
        {50, FbxTime::eFrames50},   {60, FbxTime::eFrames60},   {72, FbxTime::eFrames72},    {96, FbxTime::eFrames96},
        {100, FbxTime::eFrames100}, {120, FbxTime::eFrames120}, {1000, FbxTime::eFrames1000}};
    for (const auto& [modeRate, mode] : kModes)
        if (modeRate == rate)
            return mode;
    return FbxTime::eCustom;
}

} // namespace FBXWriterAnimationDetail

// Samples the pose frame by frame instead of converting the motions' own keys: the joints are
// posed at each frame's time, and each one's transform relative to the written joint above it
// becomes a translation, a rotation and a scaling key.
void FBXWriter::ExportJointMotion()
{
    using namespace FBXWriterAnimationDetail;
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    if (scene == nullptr || skeletonJoints.empty() || !timeLine.HasJointMotion())
        return;
    // The range starts inverted, so the first joint motion sets both ends. If no instance holds
    // one, begin stays above end and the check after the loop leaves the scene unchanged.
    float begin = std::numeric_limits<float>::max();
    float end = -std::numeric_limits<float>::max();
    // The take is named after the longest motion: the walk, not the transition into it.
    QString name;
    // Starting below zero lets a motion of zero length still give its name. Of equally long
    // motions the first one keeps it.
    float longest = -1.f;
    for (std::uint32_t i = 0; i < timeLine.instances.size(); ++i) {
        const auto* motion = dynamic_cast<const ArticulatedBodyAnimation*>(timeLine.instances[i].animation);
        if (motion == nullptr)
            continue;
        const float from = timeLine.GetInstanceBeginTime(i);
        const float to = timeLine.GetInstanceEndTime(i);
        if (to - from > longest) {
            longest = to - from;
            name = motion->GetName();
        }
        begin = std::min(begin, from);
        end = std::max(end, to);
    }
    if (!(begin <= end))
        return;
    const int rate = std::max<int>(timeLine.frameRate, 1);
    const double step = 1.0 / rate;
    // The small addition keeps rounding from losing the last frame: a product of 59.9999 still
    // gives 60. A motion from 0 to 2 seconds at 30 frames a second has 60 steps and so 61 keys, as
    // the loop includes both ends.
    const auto frames = static_cast<std::int64_t>(std::floor((double(end) - double(begin)) * rate + 1e-3));

    // The world transforms of the written joints after their locals changed.
    const auto followPose = [this] {
        for (const SkeletonJoint& written : skeletonJoints)
            if (written.above == nullptr) {
                written.joint->UpdateWorldFromAncestors();
                written.joint->UpdateWorldTransform();
            }
    };
    auto layer = std::make_unique<FbxAnimLayer>();
    layer->name = QStringLiteral("BaseLayer");
    {
        // The body lives in this block so that it is destroyed, and the joints have their earlier
        // pose again, before followPose runs the last time.
        PosedBody body;
        for (std::int64_t k = 0; k <= frames; ++k) {
            // The time is worked out from the frame number, not summed step by step, so rounding
            // errors do not build up over a long take.
            const double t = double(begin) + double(k) * step;
            body.PoseAt(float(t), float(step));
            // The keys are computed from the world matrices, so these have to follow the new pose
            // before any joint is read.
            followPose();
            for (const SkeletonJoint& written : skeletonJoints) {
                // The world matrix is the parent's times the local one, so the parent's inverse on
                // the left leaves the local part. The parent used is the nearest written joint,
                // which need not be the direct parent in the engine's tree; a top joint keeps its
                // world transform.
                const Matrix4 relative = written.above != nullptr
                                             ? Matrix4Inverse(written.above->world) * written.joint->world
                                             : written.joint->world;
                // The entry is made at the first frame and appended to afterwards, so each node's
                // three key lists have equal length and share their times.
                FbxNodeKeys& keys = layer->keys[written.node];
                const vec3 place = relative.GetTranslation();
                // Engine millimetres become file units here: at 0.1 units per millimetre, 250 mm
                // is written as 25.
                keys.translations.push_back(
                    {t, {place.x * unitsPerMillimetre, place.y * unitsPerMillimetre, place.z * unitsPerMillimetre}});
                Quaternion q = QuaternionFromMatrix4(relative);
                // Each key on the side of the one before, so that the keys between turn the short way.
                if (!keys.rotations.empty()) {
                    // q and -q are the same rotation, and a negative dot product means the two
                    // keys lie on opposite sides. After (0, 0, 0, 1), a key of (0, 0, 0.1, -0.995)
                    // gives -0.995 and is stored as (0, 0, -0.1, 0.995).
                    const std::array<double, 4>& before = keys.rotations.back().value;
                    if (before[0] * q.x + before[1] * q.y + before[2] * q.z + before[3] * q.w < 0.0)
                        q = {-q.x, -q.y, -q.z, -q.w};
                }
                keys.rotations.push_back({t, {q.x, q.y, q.z, q.w}});
                keys.scalings.push_back(
                    {t, {Length(relative.GetColumn(0)), Length(relative.GetColumn(1)), Length(relative.GetColumn(2))}});
            }
        }
    }
    // The joints stand as before now; their worlds follow them.
    followPose();

    auto stack = std::make_unique<FbxAnimStack>();
    stack->name = NameInFile(name.isEmpty() ? QStringLiteral("Take 001") : name);
    stack->start = FbxTime::FromSeconds(begin);
    // The stop is the time of the last key, not the motions' end, which can lie up to a frame
    // later.
    stack->stop = FbxTime::FromSeconds(double(begin) + double(frames) * step);
    stack->layers.push_back(std::move(layer));
    // These settings belong to the whole scene, so the frame rate and the default time span set
    // here hold for the file, not just for this take.
    FbxGlobalSettings& settings = scene->GetGlobalSettings();
    settings.timeMode = TimeModeOf(rate);
    settings.customFrameRate = settings.timeMode == FbxTime::eCustom ? double(rate) : -1.0;
    settings.timelineDefaultTimeSpan = FbxTimeSpan(stack->start, stack->stop);
    scene->stacks.push_back(std::move(stack));
}

bool FBXWriter::AttachVertexCache(const QString& cachePath, const ReplacingFile::Group* pending)
{
    using namespace FBXWriterAnimationDetail;
    // A cache waiting in the group is not at its final path yet, so a check on disk alone would
    // refuse it.
    const QStringList targets = pending != nullptr ? pending->Targets() : QStringList();
    const bool waiting = std::any_of(targets.begin(), targets.end(), [&cachePath](const QString& target) {
        return QFileInfo(target) == QFileInfo(cachePath);
    });
    if (!waiting && !QFileInfo::exists(cachePath)) {
        ShowMessage(QCoreApplication::translate("FBXWriter", "Vertex Cache Animation file does not exist."));
        return false;
    }
    // The merged mesh is found through the current cloth controller. Without an entry for it there
    // is nothing to deform, and the result is false without a message.
    const auto merged = clothNodes.find(ClothController::Current());
    FbxNode* node = merged != clothNodes.end() ? merged->second : nullptr;
    FbxMesh* mesh = node != nullptr ? node->GetMesh() : nullptr;
    if (mesh == nullptr)
        return false;
    // The description is the one written beside the cache, named as the cache is up to its last
    // dot. The node's name ends at the target's first dot: a target of two dots (dress.final.fbx)
    // would have named a dress.xml that nothing writes.
    const QString resolved = QFileInfo(cachePath).absoluteFilePath();
    // The path is made absolute first, so the description does not depend on the working
    // directory.
    const QString folder = QDir::cleanPath(QFileInfo(resolved).absolutePath());
    const QString description =
        folder + QLatin1Char('/') + QFileInfo(resolved).completeBaseName() + QStringLiteral(".xml");
    // The description lies in the folder the path is taken relative to, so this is its bare file
    // name: for /out/dress.final.mc it is dress.final.xml.
    const QString relative = QDir(folder).relativeFilePath(description);
    // Both deformers play the same cache and differ in their channel: the node's name for
    // positions, the same name with "_normals" for normals.
    mesh->vertexCaches.push_back(CacheDeformer(node->GetName(), node->GetName(), relative, description));
    mesh->vertexCaches.push_back(
        CacheDeformer(node->GetName() + QStringLiteral("_normals"), node->GetName(), relative, description));
    return true;
}

// Works on each record whose blend shapes were read and whose node has a mesh. The curves' key
// values serve here to choose which targets are copied; the keys themselves are written by
// RebuildChannelKeys from the record's tracks.
void FBXWriter::ExportBlendShapeAnimation()
{
    using namespace FBXWriterAnimationDetail;
    VDFbxSkeletonMesh* skeleton = loader != nullptr ? loader->GetSkeletonMesh() : nullptr;
    if (skeleton == nullptr || scene == nullptr)
        return;
    for (const std::unique_ptr<VDFbxAnimation>& record : skeleton->animationRecords) {
        FbxMesh* mesh = record->blendShapesRead && record->node != nullptr ? record->node->GetMesh() : nullptr;
        if (mesh == nullptr)
            continue;
        // The new blend shapes are held aside while the old ones and their curves are still being
        // read.
        std::vector<std::unique_ptr<FbxBlendShape>> rebuilt;
        for (int c = 0; c < mesh->GetDeformerCount(FbxMesh::eBlendShape); ++c) {
            const FbxBlendShape* old = mesh->GetBlendShape(c);
            auto made = std::make_unique<FbxBlendShape>();
            made->name = QStringLiteral("avatarAnimation");
            for (int j = 0; j < old->GetBlendShapeChannelCount(); ++j) {
                const FbxBlendShapeChannel* oldChannel = old->GetBlendShapeChannel(j);
                // The curve comes from the layer the record points to now. RemoveBlendShapes
                // erases it and RebuildChannelKeys moves the record to another layer, so it has to
                // be read before either runs.
                const FbxAnimCurve* curve = mesh->GetShapeChannel(c, j, record->layer);
                if (oldChannel == nullptr || curve == nullptr)
                    continue;
                auto channel = std::make_unique<FbxBlendShapeChannel>();
                channel->name = QStringLiteral("avatarAnimation%1").arg(j);
                for (int k = 0; k < curve->KeyGetCount(); ++k) {
                    const auto [a, b] = Bracket(curve->KeyGetValue(k), oldChannel->fullWeights);
                    if (b < 0)
                        continue;
                    // A key between two targets needs both copied, the lower one first; a key up
                    // to the first target's weight has no lower one.
                    if (a >= 0)
                        AddCopy(oldChannel->GetTargetShape(a), j, *channel);
                    AddCopy(oldChannel->GetTargetShape(b), j, *channel);
                }
                made->channels.push_back(std::move(channel));
            }
            // Every old blend shape gets a counterpart, even one without channels, so the
            // blend-shape index stays as it was.
            rebuilt.push_back(std::move(made));
        }
        // Removal clears the mesh's whole list, so it has to come before the new shapes are added.
        // It also empties the take's layers of the old curves, which lets RebuildChannelKeys drop
        // layers that play nothing.
        RemoveBlendShapes({record->node});
        for (std::unique_ptr<FbxBlendShape>& blendShape : rebuilt)
            mesh->blendShapes.push_back(std::move(blendShape));
        RebuildChannelKeys(*record);
    }
}

// Null nodes and nodes without a mesh are skipped. Without a scene there are no curves to erase,
// and the shapes are still removed.
void FBXWriter::RemoveBlendShapes(const std::vector<FbxNode*>& nodes)
{
    for (FbxNode* node : nodes) {
        FbxMesh* mesh = node != nullptr ? node->GetMesh() : nullptr;
        if (mesh == nullptr)
            continue;
        // The channels' curves go with them: a later channel made at the same address would
        // otherwise take a curve that was never its own.
        for (const std::unique_ptr<FbxBlendShape>& blendShape : mesh->blendShapes)
            for (const std::unique_ptr<FbxBlendShapeChannel>& channel : blendShape->channels)
                for (int s = 0; scene != nullptr && s < scene->GetAnimStackCount(); ++s)
                    for (int l = 0; l < scene->GetAnimStack(s)->GetMemberCount(); ++l)
                        scene->GetAnimStack(s)->GetMember(l)->shapeCurves.erase(channel.get());
        // This destroys the channels, so their addresses had to be used as keys for the erasing
        // before it.
        mesh->blendShapes.clear();
    }
}

// Expects the mesh to hold its new blend shapes already, since curves are made for the channels
// found on it. On return record.layer points to the new layer, owned by the stack.
void FBXWriter::RebuildChannelKeys(VDFbxAnimation& record)
{
    FbxNode* node = record.node;
    FbxMesh* mesh = node != nullptr ? node->GetMesh() : nullptr;
    if (mesh == nullptr || scene == nullptr || loader == nullptr)
        return;
    FbxAnimStack* stack = nullptr;
    for (const FbxString& take : loader->GetTakeNames())
        if (take == record.name && scene->FindAnimStack(take) != nullptr)
            stack = scene->FindAnimStack(take);
    // A record of no take of the scene has no stack to take its keys: they stay where they were.
    if (stack == nullptr)
        return;
    // The take's first layer, and the layer an earlier export made for this mesh, give way to the
    // rebuilt one once the shapes' old keys have left them, unless something still plays from them
    // (the take's joint motion, another mesh's shapes) or another record still reads them: they
    // then stay beside the new one.
    const VDFbxSkeletonMesh* skeleton = loader->GetSkeletonMesh();
    const auto playsNothing = [](const FbxAnimLayer& layer) {
        return layer.shapeCurves.empty() && std::all_of(layer.keys.begin(), layer.keys.end(), [](const auto& entry) {
                   const FbxNodeKeys& keys = entry.second;
                   return keys.translations.empty() && keys.rotations.empty() && keys.scalings.empty();
               });
    };
    // Both pointers may name the same layer. Once the first pass has erased it, the second finds
    // no such address in the stack and skips it before playsNothing would read through the
    // pointer.
    for (FbxAnimLayer* old : {stack->GetMember(0), record.layer}) {
        const auto at = std::find_if(stack->layers.begin(), stack->layers.end(),
                                     [old](const std::unique_ptr<FbxAnimLayer>& layer) { return layer.get() == old; });
        if (old == nullptr || at == stack->layers.end() || !playsNothing(*old))
            continue;
        // Erasing destroys the layer, so one that another record points to has to stay or that
        // record's pointer would dangle.
        const bool shared = std::any_of(skeleton->animationRecords.begin(), skeleton->animationRecords.end(),
                                        [&](const std::unique_ptr<VDFbxAnimation>& other) {
                                            return other.get() != &record && other->layer == old;
                                        });
        if (!shared)
            stack->layers.erase(at);
    }
    auto layer = std::make_unique<FbxAnimLayer>();
    layer->name = node->GetName();
    // The pointer is taken before ownership moves to the stack; the layer itself does not move, so
    // it stays valid.
    record.layer = layer.get();
    stack->layers.push_back(std::move(layer));
    for (int i = 0; i < mesh->GetDeformerCount(FbxMesh::eBlendShape); ++i) {
        const FbxBlendShape* blendShape = mesh->GetBlendShape(i);
        for (int j = 0; j < blendShape->GetBlendShapeChannelCount(); ++j) {
            // Tracks are matched by blend-shape and channel index in the rebuilt mesh. A channel
            // without a track gets no curve.
            const auto track = std::find_if(
                record.channelTracks.begin(), record.channelTracks.end(),
                [i, j](const BlendShapeChannelTrack& t) { return t.blendShapeIndex == i && t.channelIndex == j; });
            if (track == record.channelTracks.end())
                continue;
            FbxAnimCurve& curve = record.layer->shapeCurves[blendShape->GetBlendShapeChannel(j)];
            // A negative key count becomes zero, and the loop also stops at the shorter list: with
            // a count of 5, 4 weights and 6 times, 4 keys are written.
            const auto keys = static_cast<std::size_t>(std::max(track->keyCount, 0));
            for (std::size_t m = 0; m < keys && m < track->weights.size() && m < track->times.size(); ++m) {
                FbxAnimCurve::Key key;
                key.time.SetSecondDouble(track->times[m]);
                key.value = static_cast<float>(track->weights[m]);
                key.interpolation = FbxAnimCurve::eInterpolationCubic;
                // Keys stay in time order; a key at a time already keyed replaces it.
                const auto at = std::lower_bound(
                    curve.keys.begin(), curve.keys.end(), key,
                    [](const FbxAnimCurve::Key& x, const FbxAnimCurve::Key& y) { return x.time < y.time; });
                if (at != curve.keys.end() && at->time == key.time)
                    *at = key;
                else
                    curve.keys.insert(at, key);
            }
        }
    }
}

} // namespace Velira
