#include "engine/avatar/AvatarRoot.h"
#include "engine/core/Services.h"

#include "../pattern/PatternTestSupport.h"
#include "../scene/VectorExpectations.h"
#include "RefitAvatar.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Velira;
using VectorExpectations::ExpectNear;
using VeliraTest::RecordingMessageBoxService;

namespace body_rebuild_test {

// A quarter turn about z with the given translation.
Matrix4 QuarterTurn(const vec3& at)
{
    Matrix4 m = Matrix4::Translation(at);
    m(0, 0) = 0.0f;
    m(1, 0) = 1.0f;
    m(0, 1) = -1.0f;
    m(1, 1) = 0.0f;
    return m;
}

} // namespace body_rebuild_test

using namespace body_rebuild_test;

using BodyRebuild = RefitAvatar;

// The body grows to To Neck 1500: arm and hand move halfway to the taller row, the joint nodes,
// bind matrices and rest shape follow, and at rest the skin lies on the rest shape. A vertex shared
// by two segments takes the weighted sum of both; a vertex in no segment ends at the origin.
TEST_F(BodyRebuild, RefitsJointsBindMatricesAndRestShapeToTheBody)
{
    RecordingMessageBoxService boxes;
    root.body.lengths[Body::kToNeck] = 1500.0f;
    ASSERT_TRUE(root.RebuildBody());

    ExpectNear(root.body.joints[1].matrix.GetTranslation(), vec3(100, 1500, 0));
    ExpectNear(root.body.joints[2].matrix.GetTranslation(), vec3(100, 1200, 0));
    ExpectNear(hips->local, Matrix4::Translation(vec3(0, 1000, 0)));
    ExpectNear(arm->local, Matrix4::Translation(vec3(100, 500, 0)));
    ExpectNear(hand->local, Matrix4::Translation(vec3(0, -300, 0)));
    for (uint32_t j = 0; j < 3; ++j)
        ExpectNear(skin.inverseBindMatrices[j], Matrix4Inverse(root.body.joints[j].matrix));

    const std::vector<vec3> expected = {{0, 950, 0}, {150, 1500, 0}, {0, 1070, 10}, {0, 0, 0}};
    ASSERT_EQ(skin.restPositions.size(), expected.size());
    for (size_t v = 0; v < expected.size(); ++v) {
        SCOPED_TRACE(v);
        ExpectNear(skin.restPositions[v], expected[v], 1e-3f);
        ExpectNear(skin.positions[v], expected[v], 1e-3f);
    }
    // The rest skeleton is the refitted one.
    ASSERT_EQ(root.restSkeleton->children.size(), 1u);
    const auto* restHips = dynamic_cast<const Transformer3D*>(root.restSkeleton->children[0]);
    ASSERT_NE(restHips, nullptr);
    EXPECT_EQ(restHips->sourceId, static_cast<qint32>(hips->id));
    ASSERT_EQ(restHips->children.size(), 1u);
    ExpectNear(dynamic_cast<const Transformer3D*>(restHips->children[0])->local, arm->local);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(boxes.programEndRequests, 0);

    // A second rebuild of the same body changes nothing.
    const std::vector<vec3> first = skin.restPositions;
    ASSERT_TRUE(root.RebuildBody());
    EXPECT_EQ(root.segments.size(), 2u);
    for (size_t v = 0; v < first.size(); ++v)
        ExpectNear(skin.restPositions[v], first[v], 1e-3f);
}

// A posed avatar (the arm turned, the root joint moved) made taller keeps the turn and the root
// joint's displacement, while the arm's bone takes the taller body's length; the skin follows the
// pose.
TEST_F(BodyRebuild, KeepsThePoseOnTheTallerSkeleton)
{
    hips->SetLocalTransform(Matrix4::Translation(vec3(5, 1000, 0)));
    // The arm also pulled 10 out of its socket, which the taller bone replaces.
    arm->SetLocalTransform(QuarterTurn(vec3(100, 410, 0)));
    root.body.lengths[Body::kToNeck] = 1600.0f;
    ASSERT_TRUE(root.RebuildBody());

    ExpectNear(hips->local, Matrix4::Translation(vec3(5, 1000, 0)));
    ExpectNear(arm->local, QuarterTurn(vec3(100, 600, 0)));
    ExpectNear(hand->local, Matrix4::Translation(vec3(0, -300, 0)));
    ExpectNear(arm->world.GetTranslation(), vec3(105, 1600, 0));
    // The arm's vertex sits 50 along the arm's turned x axis.
    ExpectNear(skin.positions[1], vec3(105, 1650, 0), 1e-3f);
    // The rest skeleton holds the unposed refit.
    const auto* restHips = dynamic_cast<const Transformer3D*>(root.restSkeleton->children[0]);
    ExpectNear(restHips->local, Matrix4::Translation(vec3(0, 1000, 0)));
}

// A node added since the last snapshot (an accessory put on) breaks the node-by-node match: the
// avatar is left in the refitted rest pose.
TEST_F(BodyRebuild, ChangedSkeletonLeavesTheRestPose)
{
    arm->SetLocalTransform(QuarterTurn(vec3(100, 400, 0)));
    hips->AddChild(new Transformer3D(QStringLiteral("Hat")));
    root.body.lengths[Body::kToNeck] = 1600.0f;
    ASSERT_TRUE(root.RebuildBody());
    ExpectNear(arm->local, Matrix4::Translation(vec3(100, 600, 0)));
}

// A body space or current body the avatar cannot be fitted to refuses the rebuild before anything
// changes, without a failed check: bodies come from files a user loads.
TEST_F(BodyRebuild, RefusesWhatCannotBeFittedAndChangesNothing)
{
    struct Case
    {
        const char* name;
        void (*spoil)(AvatarRoot&);
    };
    const Case cases[] = {
        {"a body space of one row", [](AvatarRoot& r) { r.bodySpace.resize(1); }},
        {"a body short of a length", [](AvatarRoot& r) { r.body.lengths.pop_back(); }},
        {"a body short of a width", [](AvatarRoot& r) { r.body.widths.pop_back(); }},
        {"a body short of a joint", [](AvatarRoot& r) { r.body.joints.pop_back(); }},
        {"no main skin controller", [](AvatarRoot& r) { r.mainSkinController = nullptr; }},
    };
    arm->SetLocalTransform(QuarterTurn(vec3(100, 400, 0)));
    root.body.lengths[Body::kToNeck] = 1600.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessageBoxService boxes;
        const std::vector<std::vector<Body>> space = root.bodySpace;
        const Body body = root.body;
        SkinController* mainSkin = root.mainSkinController;
        c.spoil(root);
        const std::vector<vec3> rest = skin.restPositions;
        const std::vector<BodyJoint> joints = root.body.joints;

        EXPECT_FALSE(root.RebuildBody());
        EXPECT_EQ(skin.restPositions.size(), rest.size());
        for (size_t v = 0; v < rest.size(); ++v)
            ExpectNear(skin.restPositions[v], rest[v], 0.0f);
        for (size_t j = 0; j < joints.size(); ++j)
            ExpectNear(root.body.joints[j].matrix, joints[j].matrix, 0.0f);
        ExpectNear(arm->local, QuarterTurn(vec3(100, 400, 0)), 0.0f);
        EXPECT_EQ(boxes.programEndRequests, 0);
        EXPECT_TRUE(boxes.shown.empty());

        root.bodySpace = space;
        root.body = body;
        root.mainSkinController = mainSkin;
    }
}

// Segments read from a file, or loaded in the size loader before their joints are chosen, may name
// joints or widths the body does not have, or vertices the samples have no points for. Such a
// segment cannot be placed: the rebuild refuses, and the avatar keeps its rest shape, joints and
// pose, rather than leaving that part of the body at the origin. A segment without vertices places
// nothing and does not stand in the way.
TEST_F(BodyRebuild, RefusesSegmentsThatCannotBePlacedAndChangesNothing)
{
    RecordingMessageBoxService boxes;
    ASSERT_EQ(root.segments[1].name, QStringLiteral("Arm"));
    struct Case
    {
        const char* name;
        std::int32_t joint0;
        std::int32_t joint1;
        std::uint32_t widthIndex;
        std::uint32_t vertex;
    };
    const Case cases[] = {
        {"no joint", -1, 2, 7, 1},
        {"no joints at all", -1, -1, 7, 1},
        {"a joint past the skeleton", 3, 2, 7, 1},
        {"a second joint past the skeleton", 1, 5, 7, 1},
        {"a width past the table", 1, 2, 17, 1},
        {"a vertex past the samples' points", 1, 2, 7, 4},
    };
    root.body.lengths[Body::kToNeck] = 1500.0f;
    arm->SetLocalTransform(QuarterTurn(vec3(100, 400, 0)));
    root.UpdateWorldTransform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BodySegment kept = root.segments[1];
        BodySegment& armSegment = root.segments[1];
        armSegment.joint0 = c.joint0;
        armSegment.joint1 = c.joint1;
        armSegment.widthIndex = c.widthIndex;
        armSegment.vertices.back() = c.vertex;
        const std::vector<vec3> rest = skin.restPositions;
        const std::vector<BodyJoint> joints = root.body.joints;

        EXPECT_FALSE(root.RebuildBody());
        ASSERT_EQ(skin.restPositions.size(), rest.size());
        for (size_t v = 0; v < rest.size(); ++v)
            ExpectNear(skin.restPositions[v], rest[v], 0.0f);
        for (size_t j = 0; j < joints.size(); ++j)
            ExpectNear(root.body.joints[j].matrix, joints[j].matrix, 0.0f);
        ExpectNear(arm->local, QuarterTurn(vec3(100, 400, 0)), 0.0f);
        root.segments[1] = kept;
    }

    // The size loader's segment of a joint that weighs nothing: no vertices, joints unset. The rest
    // shape does not hang on the pose.
    BodySegment unset;
    unset.name = QStringLiteral("Hand");
    root.segments.push_back(unset);
    ASSERT_TRUE(root.RebuildBody());
    ExpectNear(skin.restPositions[0], vec3(0, 950, 0), 1e-3f);
    ExpectNear(skin.restPositions[1], vec3(150, 1500, 0), 1e-3f);
    ExpectNear(skin.restPositions[2], vec3(0, 1070, 10), 1e-3f);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(boxes.programEndRequests, 0);
}

// One segment per joint that carries weight (Hand has none), in joint order, each with the
// vertices its joint weighs and those weights. Building again refills the segments in place,
// keeping what the size file set on them, and adds only segments for newly weighted joints.
TEST_F(BodyRebuild, BuildsOneSegmentPerWeightedJointWithoutDuplicates)
{
    auto expectSegment = [](const BodySegment& segment, const char* name, std::vector<std::uint32_t> vertices,
                            std::vector<float> weights, std::int32_t joint0) {
        SCOPED_TRACE(name);
        EXPECT_EQ(segment.name, QString::fromLatin1(name));
        EXPECT_EQ(segment.vertices, vertices);
        EXPECT_EQ(segment.weights, weights);
        EXPECT_EQ(segment.joint0, joint0);
    };
    ASSERT_EQ(root.segments.size(), 2u);
    expectSegment(root.segments[0], "Hips", {0, 2}, {1.0f, 0.3f}, 0);
    expectSegment(root.segments[1], "Arm", {1, 2}, {1.0f, 0.7f}, 1);

    root.BuildBodySegments(&skin);
    ASSERT_EQ(root.segments.size(), 2u);
    expectSegment(root.segments[0], "Hips", {0, 2}, {1.0f, 0.3f}, 0);
    expectSegment(root.segments[1], "Arm", {1, 2}, {1.0f, 0.7f}, 1);

    Weigh(3, {2, 0}, {0.6f, 0.4f});
    root.BuildBodySegments(&skin);
    ASSERT_EQ(root.segments.size(), 3u);
    expectSegment(root.segments[0], "Hips", {0, 2, 3}, {1.0f, 0.3f, 0.4f}, 0);
    expectSegment(root.segments[1], "Arm", {1, 2}, {1.0f, 0.7f}, 1);
    expectSegment(root.segments[2], "Hand", {3}, {0.6f}, -1);

    // Influences past the count, and joints without a node, make no segment.
    Weigh(1, {1, 2, 7}, {1.0f, 0.5f, 0.5f});
    skin.vertexWeights[1].count = 1;
    Weigh(3, {7}, {1.0f});
    root.segments.clear();
    root.BuildBodySegments(&skin);
    ASSERT_EQ(root.segments.size(), 2u);
    expectSegment(root.segments[0], "Hips", {0, 2}, {1.0f, 0.3f}, -1);
    expectSegment(root.segments[1], "Arm", {1, 2}, {1.0f, 0.7f}, -1);

    RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    root.BuildBodySegments(nullptr);
    EXPECT_EQ(boxes.programEndRequests, 1);
    EXPECT_EQ(root.segments.size(), 2u);
}

// The offsets of a pose against the rest skeleton, and the rotation part on its own.
TEST_F(BodyRebuild, PoseOffsetsHoldRotationAndTranslationAgainstTheRest)
{
    const float angle = std::numbers::pi_v<float> / 6.0f;
    Matrix4 turned = Matrix4::Translation(vec3(110, 420, 5));
    turned(0, 0) = std::cos(angle);
    turned(1, 0) = std::sin(angle);
    turned(0, 1) = -std::sin(angle);
    turned(1, 1) = std::cos(angle);
    arm->SetLocalTransform(turned);
    root.CapturePoseOffsets();
    ASSERT_EQ(root.poseOffsets.size(), 4u); // root, hips, arm, hand
    Matrix4 expected = turned;
    expected.SetColumn(3, vec3(10, 20, 5));
    ExpectNear(root.poseOffsets[2], expected);
    ExpectNear(root.poseOffsets[1], Matrix4::Identity());

    // Against a turned rest the offset is the turn that remains.
    const Matrix3 offset = AvatarRoot::PoseRotationOffset(QuarterTurn(vec3()), turned);
    const float remaining = angle - std::numbers::pi_v<float> / 2.0f;
    EXPECT_NEAR(offset(0, 0), std::cos(remaining), 1e-5f);
    EXPECT_NEAR(offset(1, 0), std::sin(remaining), 1e-5f);
    EXPECT_NEAR(offset(2, 2), 1.0f, 1e-5f);

    // Restoring onto the same rest puts the turn back; below the root joint the bone keeps its
    // rest length, while the root joint keeps its displacement.
    arm->SetLocalTransform(Matrix4::Identity());
    hips->SetLocalTransform(Matrix4::Translation(vec3(0, 1000, 0)));
    root.poseOffsets[1].SetColumn(3, vec3(3, 0, 0));
    root.RestorePoseOffsets();
    Matrix4 restored = turned;
    restored.SetColumn(3, vec3(100, 400, 0));
    ExpectNear(arm->local, restored);
    ExpectNear(hips->local, Matrix4::Translation(vec3(3, 1000, 0)));
}

// With the 2D pattern editor up, a refit has it show the avatar again.
TEST_F(BodyRebuild, AsksThe2DEditorToShowTheAvatarAgainWhenItIsUp)
{
    struct CountingEditor : PatternTest::TestEditorContext
    {
        void RefreshAvatarDisplay() override { ++refreshes; }
        int refreshes = 0;
    } editor;
    ASSERT_TRUE(root.RebuildBody());
    {
        const ScopedService<IPatternEditorContext> editorSlot(&editor);
        ASSERT_TRUE(root.RebuildBody());
    }
    EXPECT_EQ(editor.refreshes, 1);
}
