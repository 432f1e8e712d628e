/*
 * Checks how an avatar builds a transition into its motion and how it clears its skin's history,
 * both on a small skeleton fixture. CreateTransition is given only a duration, so the motion
 * reaches it through the shared main time line. The resulting channels are compared with the pose
 * captured beforehand and with the motion's first keys. The history test hangs a skin controller
 * on the root joint, disturbs its state and resets it through the avatar.
 */
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"

#include "SkeletonScene.h"

#include <memory>

using namespace Velira;
using VeliraTest::ExpectMatrixNear;

namespace avatar_transition_test {

using AvatarTransition = VeliraTest::SkeletonScene;

TEST_F(AvatarTransition, WithAnEmptyTimeLineTheTransitionHasNoTracks)
{
    std::unique_ptr<ArticulatedBodyAnimation> transition(avatar.CreateTransition(1.5f));
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->name, "Transition");
    EXPECT_TRUE(transition->channels.empty());

    // Without a node the result is null, not an animation with no channels.
    Avatar withoutNode;
    EXPECT_EQ(withoutNode.CreateTransition(1.5f), nullptr);
}

TEST_F(AvatarTransition, EveryDrivenJointGoesFromItsPoseToTheMotionsFirstKey)
{
    // A motion whose first keys (at 0.5 s) turn the spine and the head.
    const Matrix4 spineStart = Turned(spine->local, 0.8f);
    const Matrix4 headStart = Turned(head->local, -0.2f);
    auto* motion = new ArticulatedBodyAnimation(QStringLiteral("walk"));
    std::vector<std::unique_ptr<TransformerAnimation>> channels;
    for (auto [joint, start] : {std::pair<Joint*, Matrix4>{spine, spineStart}, {head, headStart}}) {
        auto channel = std::make_unique<TransformerAnimation>(joint);
        // The two keys differ, so a transition that aimed at the last key would fail below.
        channel->keys.emplace_back(0.5f, start);
        channel->keys.emplace_back(2.0f, Matrix4::Identity());
        channels.push_back(std::move(channel));
    }
    motion->AddTransformerAnimations(std::move(channels));
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    timeLine.AddAnimation(motion, 0.0f, true);
    const std::vector<Matrix4> before = Pose();

    std::unique_ptr<ArticulatedBodyAnimation> transition(avatar.CreateTransition(45.0f / 30.0f));
    ASSERT_EQ(transition->channels.size(), 2u);
    EXPECT_FLOAT_EQ(transition->endTime, 1.5f);
    for (const auto& channel : transition->channels) {
        ASSERT_EQ(channel->keys.size(), 2u);
        // Channels are matched by target, so their order is free; Pose() holds the spine at 1 and
        // the head at 2.
        const bool isSpine = channel->target == spine;
        EXPECT_EQ(channel->keys[0].time, 0.0f);
        ExpectMatrixNear(channel->keys[0].matrix, isSpine ? before[1] : before[2]);
        ExpectMatrixNear(channel->keys[1].matrix, isSpine ? spineStart : headStart);
    }
    // Nothing is left pending on the joints, and they have not moved.
    EXPECT_FALSE(spine->animationPending);
    EXPECT_EQ(Pose(), before);
}

// A skin controller over a square, in the collision with its surface built.
struct CollidingSkin
{
    CollidingSkin()
    {
        // Triangles (0, 1, 2) and (0, 2, 3) share the diagonal from corner 0 to corner 2.
        const vec3 corners[4] = {{0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, {10.f, 10.f, 0.f}, {0.f, 10.f, 0.f}};
        const uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
        skin.Initialize(4, corners, 2, indices, 1);
        skin.RebuildBroadPhase(true);
        skin.Advance(true, 0.0333f);
    }
    SkinController skin;
};

TEST_F(AvatarTransition, ResettingTheSkinHistoryLeavesTheBodyAtRest)
{
    CollidingSkin body;
    root->AddController(&body.skin);
    // Cleared so that the flag found set below comes from the reset.
    body.skin.dirty = false;
    // The body as it was before a jump: other previous positions and some velocity.
    for (vec3& previous : body.skin.previousOffsetPositions)
        previous += vec3(5.f, 0.f, 0.f);
    for (vec3& velocity : body.skin.velocities)
        velocity = vec3(1.f, 2.f, 3.f);

    avatar.ResetSkinHistory();
    EXPECT_TRUE(body.skin.dirty);
    // With empty arrays the comparison and the loop below would pass without checking anything.
    EXPECT_FALSE(body.skin.offsetPositions.empty());
    EXPECT_EQ(body.skin.previousOffsetPositions, body.skin.offsetPositions);
    for (const vec3& velocity : body.skin.velocities)
        EXPECT_EQ(velocity, vec3());
    // The controller lives inside the local body, so the root must drop its pointer before body is
    // destroyed.
    root->RemoveController(&body.skin);
}

} // namespace avatar_transition_test
