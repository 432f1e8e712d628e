// Takes of FBX files on the main time line: the joint motion of a skin, keyed at the first
// animated channel's key times, and the vertex animation of an animated mesh node.
#include "InterchangeTestFiles.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/interchange/VDFbxAnimation.h"
#include "engine/interchange/VDFbxSkeletonMesh.h"
#include "engine/project/ColladaBodyModel.h"
#include "engine/scene/Transformer3D.h"
#include "platform/fbx/FbxCache.h"
#include "platform/fbx/FbxScene.h"
#include "platform/fbx/MayaCache.h"
#include "platform/fbx/PointCache2.h"

#include "../scene/VectorExpectations.h"
#include "support/FbxTestFiles.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QDir>
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

using namespace Velira;
using VectorExpectations::ExpectNear;

namespace FbxAnimationTestDetail {

class FbxTakes : public ::testing::Test
{
protected:
    ~FbxTakes() override
    {
        // The animations go before the meshes they move.
        InterchangeTest::CleanTimeLine::Reset();
        for (AvatarRoot* root : roots)
            ColladaBodyModels().DeleteBodyModel(root);
    }

    template <typename Kind>
    static std::vector<Kind*> OnTheTimeLine()
    {
        return InterchangeTest::OnTheTimeLine<Kind>();
    }

    AvatarRoot* Build(const QString& path, bool vertexCaches = false)
    {
        FBXLoader loader(path);
        QStringList errors;
        if (!loader.Load(errors, true, 1.0f))
            return nullptr;
        AvatarRoot* root = loader.BuildAvatar(true, vertexCaches);
        if (root != nullptr)
            roots.push_back(root);
        return root;
    }

    // A child of parent at the translation, with keys of the layer at the times given (seconds)
    // for the channels named: 't' translation, 'r' rotation about z by 90 degrees a second.
    FbxNode* AddNode(FbxNode* parent, const char* name, const FbxVector4& at, const char* channels = "",
                     std::vector<double> times = {})
    {
        auto node = std::make_unique<FbxNode>(QString::fromLatin1(name));
        node->local.SetT(at);
        FbxNode* made = node.get();
        parent->AddChild(std::move(node));
        for (const char* c = channels; *c != '\0'; ++c) {
            FbxNodeKeys& keys = layer->keys[made];
            for (const double t : times) {
                if (*c == 't')
                    keys.translations.push_back({t, {at[0], at[1] + t, at[2]}});
                else
                    keys.rotations.push_back({t, {0, 0, std::sin(t * 0.785398), std::cos(t * 0.785398)}});
            }
        }
        return made;
    }

    void MakeLayerCurrent()
    {
        auto stack = std::make_unique<FbxAnimStack>();
        stack->name = QStringLiteral("Walk");
        stack->layers.push_back(std::move(ownedLayer));
        file.SetCurrentAnimationStack(stack.get());
        file.stacks.push_back(std::move(stack));
    }

    // The triangle "Body" (points at the origin, 10 along x and 10 along y) with a take and a
    // vertex cache of the format, its file at folder/Body_fpc/<cacheName>; the FBX file's path.
    QString WriteCachedTriangle(const QString& name, const QString& cacheName, int format)
    {
        const QString path = folder.Path(name + QStringLiteral(".fbx"));
        EXPECT_TRUE(VeliraTest::WriteFbxWithTakes(path, {"Walk"}));
        EXPECT_TRUE(VeliraTest::AddVertexCacheRecords(
            path, QStringLiteral("BodyShape"), true,
            {{QStringLiteral("CacheFile"), QStringLiteral("Body_fpc/") + cacheName}}, format));
        QDir().mkpath(folder.Path(QStringLiteral("Body_fpc")));
        return path;
    }

    InterchangeTest::CleanTimeLine timeLine;
    VeliraTest::RecordingMessageBoxService boxes;
    InterchangeTest::Folder folder;
    std::vector<AvatarRoot*> roots;
    FbxScene file;
    std::unique_ptr<FbxAnimLayer> ownedLayer = std::make_unique<FbxAnimLayer>();
    FbxAnimLayer* layer = ownedLayer.get();
};

} // namespace FbxAnimationTestDetail

using namespace FbxAnimationTestDetail;

// Each mapped node with an animated channel gives one whole-matrix channel keyed at that channel's
// key times (translation first), the joint's local pose with its translation scaled; unmapped or
// unanimated nodes give none but their children are still visited.
TEST_F(FbxTakes, AJointMotionKeysEachAnimatedNodeAtItsFirstChannelsTimes)
{
    FbxNode* hips = AddNode(file.GetRootNode(), "Hips", FbxVector4(1, 0, 0), "r", {0.0, 0.5, 1.0});
    FbxNode* still = AddNode(hips, "Still", FbxVector4(0, 2, 0));
    FbxNode* unmapped = AddNode(still, "Unmapped", FbxVector4(0, 0, 0), "t", {0.0, 1.0});
    FbxNode* toe = AddNode(unmapped, "Toe", FbxVector4(0, 0, 3), "r", {0.5});
    AddNode(toe, "Tip", FbxVector4(0, 0, 1), "rt", {0.0, 0.25});
    // Toe's translation channel comes first although its rotation was keyed elsewhere.
    layer->keys[toe].translations = {{0.0, {0, 0, 3}}, {1.0, {0, 0, 3}}};
    MakeLayerCurrent();

    std::map<const FbxNode*, Transformer3D*> nodeMap;
    std::vector<std::unique_ptr<Transformer3D>> engineNodes;
    for (FbxNode* node : {hips, still, toe}) {
        engineNodes.push_back(std::make_unique<Transformer3D>());
        nodeMap[node] = engineNodes.back().get();
    }
    VDFbxAnimation record;
    record.kind = kFbxSkin;
    record.scale = 10.0f;
    record.ImportSkeletonAnimation(QStringLiteral("Walk"), layer, file.GetRootNode(), nodeMap);

    const auto motions = OnTheTimeLine<ArticulatedBodyAnimation>();
    ASSERT_EQ(motions.size(), 1u);
    EXPECT_EQ(motions[0]->GetName(), QStringLiteral("Walk"));
    ASSERT_EQ(motions[0]->channels.size(), 2u) << "the hips and the toe, in tree order";
    const TransformerAnimation& hipsChannel = *motions[0]->channels[0];
    const TransformerAnimation& toeChannel = *motions[0]->channels[1];
    EXPECT_EQ(hipsChannel.target, nodeMap[hips]);
    EXPECT_EQ(hipsChannel.kind, TransformerAnimation::WholeMatrix);
    ASSERT_EQ(hipsChannel.keys.size(), 3u);
    EXPECT_FLOAT_EQ(hipsChannel.keys[1].time, 0.5f);
    ExpectNear(hipsChannel.keys[2].matrix.GetTranslation(), vec3(10.f, 0.f, 0.f), 1e-4f);
    // Turned by 90 degrees at 1 s: x goes to y; the rotation is not scaled.
    ExpectNear(hipsChannel.keys[2].matrix.TransformPoint(vec3(1.f, 0.f, 0.f)) - vec3(10.f, 0.f, 0.f),
               vec3(0.f, 1.f, 0.f), 1e-4f);
    EXPECT_EQ(toeChannel.target, nodeMap[toe]);
    ASSERT_EQ(toeChannel.keys.size(), 2u);
    EXPECT_FLOAT_EQ(toeChannel.keys[0].time, 0.0f);
    EXPECT_FLOAT_EQ(toeChannel.keys[1].time, 1.0f);
    // Relative to the unmapped parent, which has moved up by 1 at 1 s.
    ExpectNear(toeChannel.keys[1].matrix.GetTranslation(), vec3(0.f, 0.f, 30.f), 1e-4f);
    EXPECT_FLOAT_EQ(motions[0]->startTime, 0.0f);
    EXPECT_FLOAT_EQ(motions[0]->endTime, 1.0f);
}

TEST_F(FbxTakes, ATreeWithoutAnimatedMappedNodesMakesNoMotion)
{
    FbxNode* hips = AddNode(file.GetRootNode(), "Hips", FbxVector4(1, 0, 0));
    AddNode(hips, "Loose", FbxVector4(0, 0, 0), "t", {0.0, 1.0});
    MakeLayerCurrent();
    Transformer3D engineHips;
    VDFbxAnimation record;
    record.ImportSkeletonAnimation(QStringLiteral("Walk"), layer, file.GetRootNode(), {{hips, &engineHips}});
    record.ImportSkeletonAnimation(QStringLiteral("Walk"), nullptr, file.GetRootNode(), {{hips, &engineHips}});
    EXPECT_TRUE(OnTheTimeLine<ArticulatedBodyAnimation>().empty());
}

// A file of another program: the skin's take plays as a joint motion of the knee.
TEST_F(FbxTakes, ASkinnedFilesTakeBecomesAJointMotion)
{
    const QString path = folder.Path(QStringLiteral("bend.fbx"));
    ASSERT_TRUE(VeliraTest::WriteTwoBoneStripFbx(path, "Bend"));
    ASSERT_NE(Build(path), nullptr);
    const auto motions = OnTheTimeLine<ArticulatedBodyAnimation>();
    ASSERT_EQ(motions.size(), 1u);
    EXPECT_EQ(motions[0]->GetName(), QStringLiteral("Bend"));
    const TransformerAnimation* knee = nullptr;
    for (const auto& channel : motions[0]->channels) {
        if (channel->target != nullptr && channel->target->name == QStringLiteral("Knee"))
            knee = channel.get();
    }
    ASSERT_NE(knee, nullptr);
    ASSERT_GE(knee->keys.size(), 2u);
    EXPECT_NEAR(knee->keys.back().time, 1.0f, 1e-5f);
    // The file is in centimetres: the knee stands 1000 mm above the hips, turned a quarter.
    const Matrix4& last = knee->keys.back().matrix;
    ExpectNear(last.GetTranslation(), vec3(0.f, 1000.f, 0.f), 1e-2f);
    ExpectNear(last.TransformPoint(vec3(1.f, 0.f, 0.f)) - last.GetTranslation(), vec3(0.f, 1.f, 0.f), 1e-4f);
    EXPECT_EQ(AnimationController::GetMainTimeLine().currentTime, AnimationController::GetMainTimeLine().rangeStart);
}

// The knee's keys as the file's key attributes say they run: a joint channel takes the code of its
// keys, linear 1, cubic 2, constant 0, whatever the writer's other flags (tangents, weights).
TEST_F(FbxTakes, AJointChannelTakesTheInterpolationOfItsFilesKeys)
{
    const struct
    {
        const char* name;
        int flags;
        uint32_t code;
    } cases[] = {{"linear", 0x0104, 1}, {"cubic", 0x6108, 2}, {"constant", 0x0002, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.Path(QString::fromLatin1(c.name) + QStringLiteral(".fbx"));
        ASSERT_TRUE(VeliraTest::WriteTwoBoneStripFbx(path, "Bend"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        const QRegularExpression flags(QStringLiteral("(KeyAttrFlags: \\*1 \\{\\s*a: )\\d+"));
        ASSERT_TRUE(text.contains(flags));
        text.replace(flags, QStringLiteral("\\1") + QString::number(c.flags));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_GT(file.write(text.toUtf8()), 0);
        file.close();

        InterchangeTest::CleanTimeLine::Reset();
        ASSERT_NE(Build(path), nullptr);
        const auto motions = OnTheTimeLine<ArticulatedBodyAnimation>();
        ASSERT_EQ(motions.size(), 1u);
        const TransformerAnimation* knee = nullptr;
        for (const auto& channel : motions[0]->channels)
            if (channel->target != nullptr && channel->target->name == QStringLiteral("Knee"))
                knee = channel.get();
        ASSERT_NE(knee, nullptr);
        EXPECT_EQ(knee->interpolation, c.code);
    }
}

// Without any deformer, an animated mesh node plays as a vertex animation of its rigid skin.
TEST_F(FbxTakes, AnAnimatedMeshNodeBecomesAVertexAnimation)
{
    // The mesh's points are placed where the node stands at time 0, so the first frame is the rest
    // shape wherever the take starts, and the take moves it from there.
    for (const float start : {0.0f, 5.0f}) {
        SCOPED_TRACE(start);
        const QString path = folder.Path(QStringLiteral("mover%1.fbx").arg(start));
        ASSERT_TRUE(VeliraTest::WriteFbxWithTakes(path, {"Lift"}, "Body", {0, start, 0}));
        InterchangeTest::CleanTimeLine::Reset();
        AvatarRoot* root = Build(path);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(OnTheTimeLine<ArticulatedBodyAnimation>().empty());
        const auto animations = OnTheTimeLine<DeformableBodyAnimation>();
        ASSERT_EQ(animations.size(), 1u);
        DeformableBodyAnimation& lift = *animations[0];
        EXPECT_EQ(lift.GetName(), QStringLiteral("Lift"));
        ASSERT_GE(lift.frameTimes.size(), 2u);
        EXPECT_FLOAT_EQ(lift.frameTimes.front(), 0.0f);
        EXPECT_NEAR(lift.frameTimes.back(), 1.0f, 1e-5f);
        std::vector<vec3> first;
        std::vector<vec3> last;
        ASSERT_TRUE(lift.ReadFrame(0, first));
        ASSERT_TRUE(lift.ReadFrame(static_cast<uint32_t>(lift.frameTimes.size() - 1), last));
        ASSERT_EQ(first.size(), 3u);
        ASSERT_EQ(last.size(), 3u);
        const std::vector<vec3> rest = {{0, 10 * start, 0}, {100, 10 * start, 0}, {0, 100 + 10 * start, 0}};
        for (std::size_t k = 0; k < 3; ++k) {
            ExpectNear(first[k], rest[k], 1e-3f);
            ExpectNear(last[k] - first[k], vec3(0.f, 50.f, 0.f), 1e-3f); // 5 cm up, in millimetres
        }
    }
}

// A shape key of another program: its channel plays as a vertex animation resampled at 30 a second
// from the rest frame through the half-way blend to the full target, and its curve is kept.
TEST_F(FbxTakes, ABlendShapeChannelPlaysAsAVertexAnimation)
{
    FBXLoader loader(QStringLiteral("tests/fixtures/blender/face-blend-shape.fbx"));
    QStringList errors;
    ASSERT_TRUE(loader.Load(errors, true, 1.0f));
    AvatarRoot* root = loader.BuildAvatar(true, false);
    ASSERT_NE(root, nullptr);
    roots.push_back(root);

    const auto animations = OnTheTimeLine<DeformableBodyAnimation>();
    ASSERT_EQ(animations.size(), 1u);
    DeformableBodyAnimation& face = *animations[0];
    EXPECT_EQ(face.GetName(), loader.GetTakeNames().at(0));
    // Blender bakes the eased curve into a key a frame (0 at 0 s, 50 at 0.5 s, 100 at 1 s): the key of
    // weight 0 makes no frame, the samples fall on the keys, and the 31st sample (1.0000004 s) lies
    // past the last key, so the full target itself is not sampled.
    ASSERT_EQ(face.frameTimes.size(), 30u);
    EXPECT_FLOAT_EQ(face.frameTimes[15], 0.5f);
    EXPECT_NEAR(face.frameTimes.back(), 0.9666671f, 1e-6f);
    std::vector<vec3> rest;
    std::vector<vec3> half;
    std::vector<vec3> last;
    ASSERT_TRUE(face.ReadFrame(0, rest));
    ASSERT_TRUE(face.ReadFrame(15, half));
    ASSERT_TRUE(face.ReadFrame(29, last));
    ASSERT_EQ(rest.size(), 4u);
    const VDFbxSkeletonMesh* skeleton = loader.GetSkeletonMesh();
    ASSERT_EQ(skeleton->animationRecords.size(), 1u);
    const VDFbxAnimation& record = *skeleton->animationRecords[0];
    ASSERT_EQ(record.channelTracks.size(), 1u);
    const BlendShapeChannelTrack& track = record.channelTracks[0];
    ASSERT_EQ(track.weights.size(), 31u);
    // The square is lifted 0.1 m along the file's Z, the program's Y, by the weight in percent.
    for (std::size_t v = 0; v < rest.size(); ++v) {
        ExpectNear(half[v] - rest[v], vec3(0.f, 50.f, 0.f), 1e-2f);
        ExpectNear(last[v] - rest[v], vec3(0.f, static_cast<float>(track.weights[29]), 0.f), 1e-2f);
    }

    EXPECT_EQ(record.kind, kFbxBlendShapes);
    EXPECT_TRUE(record.blendShapesRead);
    EXPECT_EQ(track.keyCount, static_cast<int>(track.weights.size()));
    ASSERT_GE(track.keyCount, 3);
    EXPECT_NEAR(track.weights.back(), 100.0, 1e-3);
    EXPECT_NEAR(track.times.back(), 1.0f, 1e-5f);
}

// Which targets a weight blends between: the base and the first up to its full weight, then the
// two whose full weights hold it strictly; a weight of 0, above the last, or on a later full
// weight makes no frame.
TEST(FbxBlendShapeWeights, BlendBetweenTheTargetsAroundTheWeight)
{
    FbxBlendShapeChannel channel;
    for (double height : {10.0, 30.0}) {
        auto shape = std::make_unique<FbxShape>();
        shape->controlPoints = {FbxVector4(0, height, 0), FbxVector4(1, height, 0)};
        channel.shapes.push_back(std::move(shape));
    }
    channel.fullWeights = {50.0, 100.0};
    const std::vector<FbxVector4> base = {FbxVector4(0, 0, 0), FbxVector4(1, 0, 0)};
    const std::vector<std::pair<double, double>> cases = {{25.0, 5.0}, {50.0, 10.0},  {75.0, 20.0},  {99.0, 29.6},
                                                          {0.0, -1.0}, {100.0, -1.0}, {120.0, -1.0}, {-5.0, -1.0}};
    for (const auto& [weight, height] : cases) {
        SCOPED_TRACE(weight);
        std::vector<FbxVector4> work(base);
        const bool made = BlendShapeChannelPoints(channel, weight, base.data(), 2, work);
        EXPECT_EQ(made, height >= 0.0);
        if (made) {
            EXPECT_NEAR(work[0][1], height, 1e-9);
            EXPECT_NEAR(work[1][0], 1.0, 1e-9);
        }
    }
    channel.shapes[1]->controlPoints.pop_back();
    std::vector<FbxVector4> work(base);
    EXPECT_FALSE(BlendShapeChannelPoints(channel, 75.0, base.data(), 2, work)) << "a target short of points";
}

// The triangle's points at sample s: each moved up by s (file units) from where it rests.
std::vector<double> LiftedTriangle(int s)
{
    return {0.0, double(s), 0.0, 10.0, double(s), 0.0, 0.0, 10.0 + s, 0.0};
}

// A vertex cache of either format plays as one vertex animation read every 0.033333333333333 s
// from its span's start up to the last step not after its end (the step falls a hair short of
// 1/30 s, so 0 s to 1 s gives 31 frames), the points placed and scaled as the mesh's. The
// conversion each import makes goes to a temporary folder, never beside the user's files; without
// the vertex-cache choice there is no animation.
TEST_F(FbxTakes, AVertexCacheTakeIsReadEveryStepOverTheCachesSpan)
{
    for (const int format : {FbxCache::eMaxPointCacheV2, FbxCache::eMayaCache}) {
        SCOPED_TRACE(format);
        const QString name = QStringLiteral("cached%1").arg(format);
        const QString cacheName =
            format == FbxCache::eMayaCache ? QStringLiteral("walk.xml") : QStringLiteral("walk.pc2");
        const QString path = WriteCachedTriangle(name, cacheName, format);
        if (format == FbxCache::eMaxPointCacheV2) {
            PointCache2 cache;
            cache.pointCount = 3;
            cache.sampleCount = 31;
            for (int s = 0; s <= 30; ++s)
                for (const double value : LiftedTriangle(s))
                    cache.positions.push_back(float(value));
            folder.Write(QStringLiteral("Body_fpc/walk.pc2"), WritePointCache2(cache));
        } else {
            MayaCache cache;
            MayaCacheChannel& channel = cache.channels.emplace_back();
            channel.name = QStringLiteral("BodyShape");
            for (int s = 0; s <= 30; ++s)
                channel.samples[200 * s] = LiftedTriangle(s);
            folder.Write(QStringLiteral("Body_fpc/walk.xml"), WriteMayaCacheDescription(cache));
            folder.Write(QStringLiteral("Body_fpc/walk.mc"), WriteMayaCacheData(cache));
        }
        const QStringList before = QDir(folder.Path(QStringLiteral("Body_fpc"))).entryList(QDir::Files);

        InterchangeTest::CleanTimeLine::Reset();
        ASSERT_NE(Build(path, false), nullptr);
        EXPECT_TRUE(OnTheTimeLine<DeformableBodyAnimation>().empty()) << "vertex caches not chosen";

        InterchangeTest::CleanTimeLine::Reset();
        ASSERT_NE(Build(path, true), nullptr);
        for (const auto& box : boxes.shown)
            ADD_FAILURE() << "unexpected message: " << qPrintable(box.request.text);
        const auto animations = OnTheTimeLine<DeformableBodyAnimation>();
        ASSERT_EQ(animations.size(), 1u);
        DeformableBodyAnimation& walk = *animations[0];
        EXPECT_EQ(walk.GetName(), QStringLiteral("Walk"));
        ASSERT_EQ(walk.frameTimes.size(), 31u);
        for (std::size_t k = 0; k < walk.frameTimes.size(); ++k)
            EXPECT_NEAR(walk.frameTimes[k], float(k * 0.033333333333333), 1e-6f) << k;
        EXPECT_LE(walk.frameTimes.back(), 1.0f);
        for (const uint32_t k : {0u, 1u, 15u, 30u}) {
            std::vector<vec3> frame;
            ASSERT_TRUE(walk.ReadFrame(k, frame));
            ASSERT_EQ(frame.size(), 3u);
            const std::vector<double> points = LiftedTriangle(int(k));
            for (std::size_t p = 0; p < 3; ++p) // centimetres to millimetres
                ExpectNear(frame[p], vec3(10 * float(points[3 * p]), 10 * float(points[3 * p + 1]), 0.f), 1e-3f);
        }
        EXPECT_EQ(QDir(folder.Path(QStringLiteral("Body_fpc"))).entryList(QDir::Files), before);
    }
}

// The span of a cache joins every channel's: 0.5 s to 2 s and 0 s to 1 s give 0 s to 2 s.
TEST_F(FbxTakes, AVertexCacheSpanJoinsEveryChannel)
{
    MayaCache written;
    for (const auto& [name, first, last] : {std::tuple{"late", 3000, 12000}, std::tuple{"early", 0, 6000}}) {
        MayaCacheChannel& channel = written.channels.emplace_back();
        channel.name = QString::fromLatin1(name);
        channel.samples[first] = LiftedTriangle(0);
        channel.samples[last] = LiftedTriangle(1);
    }
    const QString description = folder.Write(QStringLiteral("two.xml"), WriteMayaCacheDescription(written));
    folder.Write(QStringLiteral("two.mc"), WriteMayaCacheData(written));
    FbxCache cache;
    cache.SetCacheFileFormat(FbxCache::eMayaCache);
    cache.SetCacheFileName(QString(), description);
    FbxTime start;
    FbxTime stop;
    VertexCacheRange(cache, start, stop);
    EXPECT_GT(start, stop) << "a cache not open has no span";
    ASSERT_TRUE(cache.OpenFileForRead());
    VertexCacheRange(cache, start, stop);
    EXPECT_DOUBLE_EQ(start.GetSecondDouble(), 0.0);
    EXPECT_DOUBLE_EQ(stop.GetSecondDouble(), 2.0);
}

// A cache file that is missing or damaged is told once, with the file's name, and the take has no
// vertex animation; the rest of the avatar is read.
TEST_F(FbxTakes, AVertexCacheThatCannotBeOpenedIsToldOnceAndMakesNoAnimation)
{
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present);
        const QString path = WriteCachedTriangle(QStringLiteral("broken%1").arg(present), QStringLiteral("walk.pc2"),
                                                 FbxCache::eMaxPointCacheV2);
        if (present)
            folder.Write(QStringLiteral("Body_fpc/walk.pc2"), QByteArray("POINTCACHE2\0\1\0\0\0", 16));
        InterchangeTest::CleanTimeLine::Reset();
        boxes.shown.clear();
        ASSERT_NE(Build(path, true), nullptr);
        EXPECT_TRUE(OnTheTimeLine<DeformableBodyAnimation>().empty());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].request.text.contains(QStringLiteral("walk.pc2")))
            << qPrintable(boxes.shown[0].request.text);
    }
}

// A damaged cache whose two samples lie 99 hours apart is read at those two times only, at once;
// its conversion, which needs a sample at every frame, is refused with a message.
TEST_F(FbxTakes, AVertexCacheWithSamplesFarApartGivesFramesAtThemOnly)
{
    const QString path = WriteCachedTriangle(QStringLiteral("sparse"), QStringLiteral("far.xml"), FbxCache::eMayaCache);
    MayaCache cache;
    MayaCacheChannel& channel = cache.channels.emplace_back();
    channel.name = QStringLiteral("BodyShape");
    channel.samples[0] = LiftedTriangle(0);
    channel.samples[std::numeric_limits<std::int32_t>::max()] = LiftedTriangle(1);
    folder.Write(QStringLiteral("Body_fpc/far.xml"), WriteMayaCacheDescription(cache));
    folder.Write(QStringLiteral("Body_fpc/far.mc"), WriteMayaCacheData(cache));
    ASSERT_NE(Build(path, true), nullptr);
    EXPECT_EQ(boxes.shown.size(), 1u);
    const auto animations = OnTheTimeLine<DeformableBodyAnimation>();
    ASSERT_EQ(animations.size(), 1u);
    const std::vector<float>& times = animations[0]->frameTimes;
    ASSERT_GE(times.size(), 2u);
    EXPECT_LE(times.size(), 3u);
    EXPECT_EQ(times.front(), 0.0f);
    EXPECT_NEAR(times.back(), std::numeric_limits<std::int32_t>::max() / 6000.0, 0.03);
}
