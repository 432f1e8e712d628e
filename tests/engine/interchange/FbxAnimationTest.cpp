// Takes of FBX files on the main time line: the joint motion of a skin, keyed at the first
// animated channel's key times, and the vertex animation of an animated mesh node.
#include "InterchangeTestFiles.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/interchange/VDFbxAnimation.h"
#include "engine/interchange/VDFbxSkeletonMesh.h"
#include "engine/project/ColladaBodyModel.h"
#include "engine/scene/Transformer3D.h"
#include "platform/fbx/FbxScene.h"

#include "../scene/VectorExpectations.h"
#include "support/FbxTestFiles.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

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

    AvatarRoot* Build(const QString& path)
    {
        FBXLoader loader(path);
        QStringList errors;
        if (!loader.Load(errors, true, 1.0f))
            return nullptr;
        AvatarRoot* root = loader.BuildAvatar(true, false);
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
