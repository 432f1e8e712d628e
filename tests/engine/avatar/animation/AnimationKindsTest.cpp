/*
 * Checks the animation classes by themselves, without a time line around them. It covers which
 * kind each one reports to be, the frame rate and next frame time of a vertex animation, the blend
 * from a joint's present pose to a target, and recording onto a joint motion. Joint motion is
 * applied in two steps: ApplyAtTime prepares the pose and ResetTarget writes it to the joints.
 * Times are compared with a small tolerance, and ShiftTime moves a range towards earlier times by
 * its argument.
 */
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/CameraAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/scene/Transformer3D.h"
#include "engine/solver/InteractiveMesh.h"

#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

// The time line tells the kinds apart by these answers (and by class for its kind filter).
TEST(AnimationKinds, EachKindAnswersWhatItAnimates)
{
    // Declared ahead of the cases, so the animations that were given its address are destroyed
    // before it.
    InteractiveMesh mesh;
    const float frame[3] = {0, 0, 0};
    // Both frames share one array, which is enough for two frames of a single vertex; the trailing
    // 2 and 1 of the constructor call are the frame and vertex counts.
    const float* frames[2] = {frame, frame};
    const float times[2] = {0.0f, 1.0f};
    struct Case
    {
        const char* name;
        std::unique_ptr<Animation> animation;
        bool cloth, body, camera;
    };
    // The same class gives two answers: built on a mesh alone it is a cloth animation, built with
    // ready frames it is a body animation.
    Case cases[] = {
        {"base", std::make_unique<Animation>(), false, false, false},
        {"joint motion", std::make_unique<ArticulatedBodyAnimation>("walk"), false, true, false},
        {"recorded cloth", std::make_unique<DeformableBodyAnimation>("Cloth", &mesh), true, false, false},
        {"body vertices", std::make_unique<DeformableBodyAnimation>("Morph", &mesh, frames, times, 2, 1), false, true,
         false},
        {"camera", std::make_unique<CameraAnimation>(), false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.animation->IsClothAnimation(), c.cloth);
        EXPECT_EQ(c.animation->IsBodyAnimation(), c.body);
        EXPECT_EQ(c.animation->IsCameraAnimation(), c.camera);
        EXPECT_TRUE(c.animation->enabled);
    }
    EXPECT_FALSE(cases[0].animation->IsTimeInRange(0.0f));
}

TEST(AnimationKinds, VertexAnimationFrameRateIsItsMostFrequentFrameInterval)
{
    struct Case
    {
        const char* name;
        std::vector<float> times;
        bool morph;
        uint32_t rate;
    };
    // The rate is one over the winning interval. Times 0, 0.05, 0.1, 0.2 hold 0.05 twice and 0.1
    // once, giving 20; times 0, 0.05, 0.15 hold each once, and 10 wins over 20. The morph's single
    // interval of 0.25 would give 4, yet it reports 30.
    const Case cases[] = {
        {"no frames", {}, false, 30},
        {"one frame", {0.5f}, false, 30},
        {"two intervals of 1/20 against one of 1/10", {0.0f, 0.05f, 0.1f, 0.2f}, false, 20},
        {"a tie goes to the smaller rate", {0.0f, 0.05f, 0.15f}, false, 10},
        {"a morph always plays at 30", {0.0f, 0.25f}, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeformableBodyAnimation animation("Morph");
        animation.frameTimes = c.times;
        animation.morph = c.morph;
        EXPECT_EQ(animation.GetFrameRate(), c.rate);
    }

    DeformableBodyAnimation animation("Cloth");
    animation.frameTimes = {0.0f, 0.5f, 1.0f};
    float next = -1.0f;
    // The time is 0.000005 short of the frame at 0.5, and that frame already counts as reached, so
    // the answer is the one after it.
    EXPECT_TRUE(animation.GetNextFrameTime(0.499995f, next));
    EXPECT_FLOAT_EQ(next, 1.0f);
    EXPECT_FALSE(animation.GetNextFrameTime(1.0f, next));
    animation.ShiftTime(0.5f);
    EXPECT_FLOAT_EQ(animation.startTime, -0.5f);
    EXPECT_FLOAT_EQ(animation.endTime, 0.5f);
}

TEST(AnimationKinds, TransitionCarriesEveryJointFromItsPoseToItsTarget)
{
    Transformer3D hip, knee;
    hip.SetLocalTransform(Matrix4::Translation(vec3(0, 900, 0)));
    knee.SetLocalTransform(Matrix4::Translation(vec3(0, -400, 0)));
    const std::vector<Matrix4> targets = {Matrix4::Translation(vec3(0, 800, 0)),
                                          Matrix4::Translation(vec3(0, -450, 50))};
    // Joints and targets are matched by position, and the last argument is the length in time.
    ArticulatedBodyAnimation transition("Transition", {&hip, &knee}, targets, 0.5f);
    ASSERT_EQ(transition.channels.size(), 2u);
    EXPECT_FLOAT_EQ(transition.startTime, 0.0f);
    EXPECT_FLOAT_EQ(transition.endTime, 0.5f);
    EXPECT_EQ(transition.channels[1]->target, &knee);
    // The first key holds the pose the joint had at construction, so joints must be posed before
    // the transition is built.
    EXPECT_EQ(transition.channels[1]->keys.front().matrix, knee.local);
    EXPECT_EQ(transition.channels[1]->keys.back().matrix, targets[1]);

    // Halfway through, the joints take the blended pose when the pass ends.
    AnimationPass pass;
    transition.ApplyAtTime(0.25f, 0.0f, pass);
    EXPECT_FLOAT_EQ(hip.local[13], 900.0f); // nothing moves before the pass ends
    transition.ResetTarget();
    // The weight is 0.25 / 0.5 = 0.5, so the hip's height goes from 900 towards 800 and stands at
    // 850, while the knee's third coordinate goes from 0 towards 50 and stands at 25.
    EXPECT_NEAR(hip.local[13], 850.0f, 1e-3f);
    EXPECT_NEAR(knee.local[14], 25.0f, 1e-3f);
    EXPECT_FALSE(pass.frameApplied);

    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    // Two joints with one target cannot be paired: no channel is made, not even for the first
    // joint, and the end of the program is requested once.
    ArticulatedBodyAnimation broken("Transition", {&hip, &knee}, {targets[0]}, 0.5f);
    EXPECT_TRUE(broken.channels.empty());
    EXPECT_EQ(boxes.programEndRequests, 1);
}

TEST(AnimationKinds, JointMotionRecordsTheJointsPoseOnlyAfterItsEnd)
{
    Transformer3D joint;
    // This constructor leaves two keys, at 0 and at 1, so a recorded frame becomes the third.
    ArticulatedBodyAnimation motion("recorded", {&joint}, {Matrix4::Identity()}, 1.0f);
    joint.SetLocalTransform(Matrix4::Translation(vec3(3, 0, 0)));
    motion.RecordFrame(1.0f); // not after the end
    motion.RecordFrame(1.5f);
    const std::vector<KeyPose>& keys = motion.channels.front()->keys;
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_FLOAT_EQ(keys.back().time, 1.5f);
    EXPECT_EQ(keys.back().matrix, joint.local);
    EXPECT_FLOAT_EQ(motion.endTime, 1.5f);
    struct Case
    {
        float t;
        bool inRange;
    };
    // The range is now 0 to 1.5. Being outside by 0.000005 is still accepted at either end, being
    // outside by 0.0001 is not.
    for (const Case& c : {Case{-0.000005f, true}, Case{-0.0001f, false}, Case{1.500005f, true}, Case{1.6f, false}}) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(motion.IsTimeInRange(c.t), c.inRange);
    }
    motion.ShiftTime(0.5f);
    EXPECT_FLOAT_EQ(motion.startTime, -0.5f);
    EXPECT_FLOAT_EQ(motion.endTime, 1.0f);
    std::set<Transformer3D*> targets;
    motion.CollectTargets(targets);
    EXPECT_EQ(targets, std::set<Transformer3D*>{&joint});
}
