/*
 * Drives animation time lines through small hand-made animations and checks the clock, the playing
 * range and the animated targets afterwards. The helper motions and morphs are linear in time, so
 * an expected pose can be worked out by hand and read from a joint's x translation or from the x
 * of vertex 0. Update steps the clock and SetTime places it; both then apply the animations,
 * optionally just one kind, at the new time. An instance places an animation on the time line: its
 * begin time is added to the animation's own start and end. The later tests cover editing,
 * recording and removal on the same instance list.
 */
#include "engine/avatar/animation/AnimationController.h"
#include "engine/core/Services.h"

#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/CameraAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/camera/ViewCameraSwitch.h"
#include "engine/solver/InteractiveMesh.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <vector>

using namespace Velira;

namespace animation_controller_test {

// A joint motion of one joint from x = 0 at own time `from` to x = 10 at own time `to`.
ArticulatedBodyAnimation* Motion(Transformer3D& joint, float from, float to, const QString& name = "motion")
{
    // The caller receives a raw pointer and has to hand it on, here to a time line's AddAnimation.
    auto* motion = new ArticulatedBodyAnimation(name);
    std::vector<std::unique_ptr<TransformerAnimation>> channels;
    channels.push_back(std::make_unique<TransformerAnimation>(&joint));
    // Two keys suffice for a linear move: with from = 0 and to = 2 the joint is at x = 2.5 at time
    // 0.5. The x translation is element 12 of the matrix.
    channels.back()->keys = {{from, Matrix4::Translation(vec3(0, 0, 0))}, {to, Matrix4::Translation(vec3(10, 0, 0))}};
    motion->AddTransformerAnimations(std::move(channels));
    return motion;
}

// A three-vertex mesh whose vertex 0 the animations move.
struct MorphTarget
{
    MorphTarget()
    {
        const std::vector<vec3> corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        const std::vector<uint32_t> indices = {0, 1, 2};
        mesh.Build(3, corners.data(), 1, indices.data(), 1);
    }
    // A body vertex animation with vertex 0 at x = time x 100 at each frame time.
    DeformableBodyAnimation* Morph(const std::vector<float>& times)
    {
        std::vector<std::vector<float>> frames;
        std::vector<const float*> pointers;
        // Nine floats per frame, x, y, z for three vertices. Vertices 1 and 2 keep their rest
        // position, so a change can be seen in vertex 0 alone.
        for (const float t : times)
            frames.push_back({t * 100.0f, 0, 0, 1, 0, 0, 0, 1, 0});
        // The pointers are taken in a second loop, when frames has its final size and no later
        // push_back can move its elements.
        for (const std::vector<float>& frame : frames)
            pointers.push_back(frame.data());
        // The frame buffers are locals and end with this call, so the animation may not hold on to
        // these pointers.
        return new DeformableBodyAnimation("Morph", &mesh, pointers.data(), times.data(),
                                           static_cast<uint32_t>(times.size()), 3);
    }
    InteractiveMesh mesh;
};

// A recorded cloth animation with frames at the given times.
DeformableBodyAnimation* Cloth(InteractiveMesh& mesh, const std::vector<float>& times)
{
    // Created without frames; each RecordFrame stores the mesh as it is at that moment. The mesh
    // stands still here, so the frames differ in their times alone.
    auto* cloth = new DeformableBodyAnimation("Cloth", &mesh);
    for (const float t : times)
        cloth->RecordFrame(t);
    return cloth;
}

// Counts the passes it takes part in.
class CountingAnimation : public Animation
{
public:
    CountingAnimation(float start, float end)
    {
        startTime = start;
        endTime = end;
    }
    // Notes the time it is given, so a test can tell both how often and at what time the animation
    // was applied.
    void ApplyAtTime(float t, float, AnimationPass&) override { applied.push_back(t); }
    void ResetTarget() override { ++resets; }
    std::vector<float> applied;
    int resets = 0;
};

// Stands in for the view and notes the cameras it is told to use.
class RecordingCameraSwitch : public ViewCameraSwitch
{
public:
    void SetActiveCamera(Camera* camera) override { cameras.push_back(camera); }
    std::vector<Camera*> cameras;
    // Registers this object as the camera switch service for as long as it lives. Being the last
    // member, it is built after cameras and destroyed before it, so the service cannot be reached
    // while the list is gone.
    Velira::ScopedService<Velira::ViewCameraSwitch> viewCameraSwitchSlot{this};
};

// A time line over [0, 2] with one animation.
struct TwoSecondTimeLine
{
    TwoSecondTimeLine()
    {
        // The pointer stays here for the checks after the time line has received the animation.
        // Adding it with fitting gives the range [0, 2].
        counter = new CountingAnimation(0.0f, 2.0f);
        timeLine.AddAnimation(counter, 0.0f, true);
    }
    AnimationController timeLine;
    CountingAnimation* counter;
};

} // namespace animation_controller_test

using animation_controller_test::CountingAnimation;
using animation_controller_test::TwoSecondTimeLine;

TEST(AnimationController, NewTimeLinePlaysButHasNothingToPlay)
{
    AnimationController timeLine;
    EXPECT_EQ(timeLine.type, ElementType::AnimationController);
    // Active is a switch of its own: a new time line is switched on, but without an animation it
    // is not playable and Update refuses to step.
    EXPECT_TRUE(timeLine.IsActive());
    // A value of -1 means not set, for the range, the clock and the pause mark alike.
    EXPECT_FLOAT_EQ(timeLine.rangeStart, -1.0f);
    EXPECT_FLOAT_EQ(timeLine.rangeEnd, -1.0f);
    EXPECT_FLOAT_EQ(timeLine.currentTime, -1.0f);
    EXPECT_FLOAT_EQ(timeLine.pauseMark, -1.0f);
    EXPECT_EQ(timeLine.frameRate, 30);
    EXPECT_FLOAT_EQ(timeLine.playbackSpeed, 1.0f);
    EXPECT_FALSE(timeLine.loop);
    EXPECT_FALSE(timeLine.realTimePlayback);
    EXPECT_FALSE(timeLine.IsPlayable());
    EXPECT_FALSE(timeLine.Update(0.1f));
    EXPECT_FLOAT_EQ(timeLine.currentTime, -1.0f);

    // With no instances the fit leaves the start above the end, FLT_MAX against -1, a range that
    // contains no time.
    timeLine.FitRangeToAnimations();
    EXPECT_EQ(timeLine.rangeStart, FLT_MAX);
    EXPECT_EQ(timeLine.rangeEnd, -1.0f);
    // Without a cloth animation both queries answer 0, so a caller has to ask HasClothAnimation to
    // tell this from a real time 0.
    EXPECT_EQ(timeLine.GetClothAnimationStartTime(), 0.0f);
    EXPECT_EQ(timeLine.GetClothAnimationEndTime(), 0.0f);
}

TEST(AnimationController, StepsStopAtTheRangeEndOrWrapToItsStart)
{
    struct Case
    {
        const char* name;
        float current, step;
        bool loop;
        float next;
    };
    // The first two steps reach 2.09999. Without loop the clock stops at 2; with loop it goes to 0
    // and not to the overshoot of 0.09999. The third lands on 1.999995, close enough to the end to
    // be set to it.
    const Case cases[] = {
        {"a step past the end stops at the end", 1.99999f, 0.1f, false, 2.0f},
        {"with loop the next time is exactly the start", 1.99999f, 0.1f, true, 0.0f},
        {"landing just below the end snaps to it", 1.9f, 0.099995f, false, 2.0f},
        {"inside the range", 0.5f, 0.25f, false, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoSecondTimeLine line;
        line.timeLine.loop = c.loop;
        line.timeLine.currentTime = c.current;
        EXPECT_TRUE(line.timeLine.Update(c.step));
        // Compared exactly on purpose: snapping has to give the end itself and not a value beside
        // it, or the test for having reached the end would depend on rounding.
        EXPECT_EQ(line.timeLine.currentTime, c.next);
        EXPECT_EQ(line.counter->applied, std::vector<float>{c.next});
        // One step means one reset of the target and one application, also when the step wraps
        // around.
        EXPECT_EQ(line.counter->resets, 1);
    }

    // At the end without loop nothing happens any more.
    TwoSecondTimeLine line;
    // Update returns false here and applies nothing, which is how a caller notices that playback
    // has ended.
    line.timeLine.currentTime = 2.0f;
    EXPECT_FALSE(line.timeLine.Update(0.1f));
    EXPECT_TRUE(line.counter->applied.empty());
}

TEST(AnimationController, SetTimeClampsAndSnapsToTheRange)
{
    // Pairs of requested and resulting time. Times outside go to the nearer end of the range, and
    // 1.999995 is inside but is still snapped to 2, as in Update. 1.5 passes unchanged.
    const float cases[][2] = {{-0.000001f, 0.0f}, {-5.0f, 0.0f}, {7.0f, 2.0f}, {1.999995f, 2.0f}, {1.5f, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        TwoSecondTimeLine line;
        line.timeLine.SetTime(AnimationController::AllAnimations, c[0], 0.0f);
        EXPECT_EQ(line.timeLine.currentTime, c[1]);
        EXPECT_EQ(line.counter->applied, std::vector<float>{c[1]});
    }
}

TEST(AnimationController, RecordingNeverLoopsAndDisabledAnimationsDoNotPlay)
{
    TwoSecondTimeLine line;
    line.timeLine.loop = true;
    line.timeLine.recording = true;
    line.timeLine.currentTime = 1.0f;
    // The step itself goes through, from 1.0 to 1.1; the loop flag is switched off on the way.
    EXPECT_TRUE(line.timeLine.Update(0.1f));
    EXPECT_FALSE(line.timeLine.loop);

    // Playing needs both an active time line and an enabled animation. First the animation is
    // switched off with the time line still active, then the other way round.
    line.counter->enabled = false;
    EXPECT_TRUE(line.timeLine.IsActive());
    EXPECT_FALSE(line.timeLine.IsPlayable());
    EXPECT_FALSE(line.timeLine.Update(0.1f));
    line.counter->enabled = true;
    line.timeLine.SetActive(false);
    EXPECT_FALSE(line.timeLine.IsPlayable());
}

TEST(AnimationController, KindFilterAppliesOnlyThatClassOfAnimation)
{
    Transformer3D joint;
    animation_controller_test::MorphTarget target;
    const std::vector<float> times = {0.0f, 1.0f, 2.0f};
    AnimationController timeLine;
    timeLine.AddAnimation(animation_controller_test::Motion(joint, 0.0f, 2.0f), 0.0f, true);
    timeLine.AddAnimation(target.Morph(times), 0.0f, true);
    // The clock has to be placed by hand, since adding animations does not start it at 0.
    timeLine.currentTime = 0.0f;

    // The filter is passed by address because leaving it out means that all kinds are applied.
    const int32_t jointsOnly = AnimationController::JointMotions;
    EXPECT_TRUE(timeLine.Update(0.5f, &jointsOnly));
    EXPECT_NEAR(joint.local[12], 2.5f, 1e-4f); // the joint took the motion's pose
    EXPECT_FLOAT_EQ(target.mesh.positions[0].x, 0.0f);

    // The filter limits what is applied, not the clock: the time line now stands at 1.5, while the
    // joint keeps the pose it got at 0.5.
    timeLine.SetTime(AnimationController::VertexAnimations, 1.5f, 0.0f);
    EXPECT_NEAR(target.mesh.positions[0].x, 150.0f, 1e-3f);
    EXPECT_NEAR(joint.local[12], 2.5f, 1e-4f);

    // An unfiltered step goes from 1.5 to 1.75 and brings both targets to the same time again: the
    // joint to 1.75 x 5 = 8.75, the vertex to 175. The joint does not go on from its own last time
    // 0.5.
    EXPECT_TRUE(timeLine.Update(0.25f));
    EXPECT_NEAR(joint.local[12], 8.75f, 1e-4f);
    EXPECT_NEAR(target.mesh.positions[0].x, 175.0f, 1e-3f);
}

TEST(AnimationController, AddingAnimationsSetsTheFrameRateAndFitsTheRange)
{
    Transformer3D joint;
    animation_controller_test::MorphTarget target;
    AnimationController timeLine;
    timeLine.frameRate = 12;
    // A recorded cloth animation keeps the frame rate.
    timeLine.AddAnimation(animation_controller_test::Cloth(target.mesh, {0.0f, 0.5f}), 0.0f, true);
    EXPECT_EQ(timeLine.frameRate, 12);
    // A joint motion takes it from the simulation step: 1/30 s by default, 1/25 s when the
    // settings say so.
    timeLine.AddAnimation(animation_controller_test::Motion(joint, 0.0f, 1.0f), 0.0f, true);
    EXPECT_EQ(timeLine.frameRate, 30);
    {
        // Replaces the source of the simulation step within this block: 1 / 0.04 s gives 25 frames
        // per second.
        const ScopedService<SimulationTimeStepSource> timeStep([] { return 0.04f; });
        timeLine.AddAnimation(animation_controller_test::Motion(joint, 0.0f, 1.0f), 0.0f, true);
    }
    EXPECT_EQ(timeLine.frameRate, 25);
    // A body vertex animation brings its own rate: two 1/20 s intervals against one 1/10 s.
    timeLine.AddAnimation(target.Morph({0.0f, 0.05f, 0.1f, 0.2f}), 0.0f, true);
    // The last interval is longer, but the most frequent one decides, so the rate is 20 and not
    // 10.
    EXPECT_EQ(timeLine.frameRate, 20);
    // A null animation is ignored and adds no instance. The four are the cloth, the two motions
    // and the morph.
    timeLine.AddAnimation(nullptr, 0.0f, true);
    EXPECT_EQ(timeLine.instances.size(), 4u);

    AnimationController fitted;
    // The motion's own time 0 to 4, begun at 1, covers 1 to 5 on the time line.
    fitted.AddAnimation(animation_controller_test::Motion(joint, 0.0f, 4.0f), 1.0f, true);
    EXPECT_FLOAT_EQ(fitted.rangeStart, 1.0f);
    EXPECT_FLOAT_EQ(fitted.rangeEnd, 5.0f);
    // Inside the range: kept; a range the user narrowed stays narrowed.
    fitted.rangeStart = 2.0f;
    // This motion covers 2.5 to 3.5, within the range of 2 to 5.
    fitted.AddAnimation(animation_controller_test::Motion(joint, 0.0f, 1.0f), 2.5f, true);
    EXPECT_FLOAT_EQ(fitted.rangeStart, 2.0f);
    EXPECT_FLOAT_EQ(fitted.rangeEnd, 5.0f);
    // Sticking out: refitted over every instance.
    fitted.AddAnimation(animation_controller_test::Motion(joint, 0.0f, 1.0f), 5.5f, true);
    // The new motion ends at 5.5 + 1 = 6.5. The refit looks at all instances again, so the
    // narrowed start of 2 is given up and returns to 1.
    EXPECT_FLOAT_EQ(fitted.rangeStart, 1.0f);
    EXPECT_FLOAT_EQ(fitted.rangeEnd, 6.5f);
    // Without fitting nothing changes.
    fitted.AddAnimation(animation_controller_test::Motion(joint, 0.0f, 1.0f), 9.0f, false);
    EXPECT_FLOAT_EQ(fitted.rangeEnd, 6.5f);
    // Index 3 is the instance just added. Its times can be read although they lie outside the
    // range.
    EXPECT_FLOAT_EQ(fitted.GetInstanceBeginTime(3), 9.0f);
    EXPECT_FLOAT_EQ(fitted.GetInstanceEndTime(3), 10.0f);
}

TEST(AnimationController, SnapToFrameGoesToTheNearestMultipleAndATieGoesUp)
{
    // Time, frame length and expected result. 0.26 is 2.6 frames of 0.1 and goes to the third,
    // 0.3; a time already on a frame stays there.
    const float cases[][3] = {
        {0.05f, 0.1f, 0.1f}, {0.04f, 0.1f, 0.0f}, {0.26f, 0.1f, 0.3f}, {1.0f / 30, 1.0f / 30, 1.0f / 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_NEAR(AnimationController::SnapToFrame(c[0], c[1]), c[2], 1e-6f);
    }
}

TEST(AnimationController, MotionPauseDuringARecordingIsSplicedIntoTheJointMotions)
{
    Transformer3D joint;
    AnimationController timeLine;
    ArticulatedBodyAnimation* covering = animation_controller_test::Motion(joint, 0.0f, 4.0f);
    ArticulatedBodyAnimation* later = animation_controller_test::Motion(joint, 3.0f, 4.0f);
    timeLine.AddAnimation(covering, 0.0f, true);
    timeLine.AddAnimation(later, 0.0f, true);
    // The clock stands at the end of the pause: with the mark set to 2 below, the pause lasts 5 -
    // 2 = 3 seconds.
    timeLine.currentTime = 5.0f;

    // The mark is still -1, so neither the start times nor the keys may change.
    timeLine.InsertMotionPause(); // no pause mark
    EXPECT_FLOAT_EQ(timeLine.instances[1].startTime, 0.0f);
    EXPECT_FLOAT_EQ(covering->endTime, 4.0f);

    timeLine.pauseMark = 2.0f;
    timeLine.InsertMotionPause();
    // The motion that starts after the pause waits for it.
    EXPECT_FLOAT_EQ(timeLine.instances[0].startTime, 0.0f);
    // The instance began at 0, but its first key lies at 3, behind the mark. So the instance as a
    // whole moves by 3 and its own keys stay as they are.
    EXPECT_FLOAT_EQ(timeLine.instances[1].startTime, 3.0f);
    // The one playing at the pause holds its pose at 2 for 3 seconds.
    const std::vector<KeyPose>& keys = covering->channels.front()->keys;
    // Two new keys with the same pose enclose the pause, at 2 and at 2 + 3 = 5. The pose is x = 5,
    // halfway between 0 and 10, and the last key moves from 4 to 7.
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_FLOAT_EQ(keys[1].time, 2.0f);
    EXPECT_FLOAT_EQ(keys[2].time, 5.0f);
    EXPECT_NEAR(keys[1].matrix[12], 5.0f, 1e-4f);
    EXPECT_EQ(keys[1].matrix, keys[2].matrix);
    EXPECT_FLOAT_EQ(keys[3].time, 7.0f);
    EXPECT_FLOAT_EQ(covering->endTime, 7.0f);
    EXPECT_FLOAT_EQ(timeLine.rangeStart, 0.0f);
    // The range is fitted again: both motions now end at 7, the first through its longer keys, the
    // second through its later start.
    EXPECT_FLOAT_EQ(timeLine.rangeEnd, 7.0f);
    EXPECT_FLOAT_EQ(timeLine.pauseMark, 2.0f);
}

TEST(AnimationController, RemovingAnimationsDeletesTheirKindAndEndsTheRecording)
{
    // The targets are declared outside the loop, so they outlive each time line whose animations
    // point at them.
    Transformer3D joint;
    Camera camera;
    animation_controller_test::MorphTarget target;
    struct Case
    {
        const char* name;
        // A pointer to member lets one loop body run the four remove functions on the same set of
        // animations.
        void (AnimationController::*remove)();
        std::vector<QString> kept;
        // The motion file record is also cleared when camera or cloth animations are removed.
        // Deleting the selection leaves it alone.
        bool forgetsMotionFile;
    };
    const Case cases[] = {
        {"body", &AnimationController::RemoveBodyAnimations, {"Cloth", "Camera", "Selected"}, true},
        {"camera", &AnimationController::RemoveCameraAnimations, {"motion", "Morph", "Cloth", "Selected"}, true},
        {"cloth", &AnimationController::RemoveClothAnimations, {"motion", "Morph", "Camera", "Selected"}, true},
        {"selected", &AnimationController::DeleteSelectedAnimations, {"motion", "Morph", "Cloth", "Camera"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationController timeLine;
        timeLine.AddAnimation(animation_controller_test::Motion(joint, 0.0f, 1.0f), 0.0f, true);
        timeLine.AddAnimation(target.Morph({0.0f, 1.0f}), 0.0f, true);
        timeLine.AddAnimation(animation_controller_test::Cloth(target.mesh, {0.0f, 1.0f}), 0.0f, true);
        timeLine.AddAnimation(new CameraAnimation("Camera"), 0.0f, false);
        // Of none of the three kinds, so the removals by kind must keep it although it is
        // selected.
        auto* selected = new CountingAnimation(0.0f, 1.0f);
        selected->name = "Selected";
        selected->Select();
        timeLine.AddAnimation(selected, 0.0f, true);
        // Kept for comparison: a removal does not fit the range again, it stays as wide as before.
        const float rangeEnd = timeLine.rangeEnd;
        timeLine.recording = true;
        // The file records are one shared instance, so the path is set anew in each round.
        // Otherwise a round could find the state left by the one before.
        CurrentFileRecords::Instance().motion.SetFile("/tmp/walk.mtn");

        (timeLine.*c.remove)();
        std::vector<QString> kept;
        for (const AnimationInstance& instance : timeLine.instances)
            kept.push_back(instance.animation->GetName());
        EXPECT_EQ(kept, c.kept);
        EXPECT_FALSE(timeLine.recording);
        EXPECT_FLOAT_EQ(timeLine.rangeEnd, rangeEnd);
        // The path reads "NULL" when no motion file is remembered.
        EXPECT_EQ(CurrentFileRecords::Instance().motion.path == "NULL", c.forgetsMotionFile);

        // Nothing left to remove: the recording still ends.
        timeLine.recording = true;
        (timeLine.*c.remove)();
        EXPECT_FALSE(timeLine.recording);
    }
}

TEST(AnimationController, QueriesTellTheKindsOnTheTimeLine)
{
    Transformer3D joint;
    animation_controller_test::MorphTarget target;
    AnimationController timeLine;
    EXPECT_FALSE(timeLine.HasBodyAnimation());
    // The first frame is at 0.5 and the instance begins at 1, so the cloth spans 1.5 to 2.5 on the
    // time line.
    DeformableBodyAnimation* cloth = animation_controller_test::Cloth(target.mesh, {0.5f, 1.0f, 1.5f});
    timeLine.AddAnimation(cloth, 1.0f, true);
    EXPECT_TRUE(timeLine.HasClothAnimation());
    EXPECT_FALSE(timeLine.HasBodyAnimation());
    EXPECT_FLOAT_EQ(timeLine.GetClothAnimationStartTime(), 1.5f);
    EXPECT_FLOAT_EQ(timeLine.GetClothAnimationEndTime(), 2.5f);
    // The list starts with an entry to show that the call replaces the contents and does not
    // append to them.
    std::vector<DeformableBodyAnimation*> clothAnimations{nullptr};
    timeLine.GetClothAnimations(clothAnimations);
    EXPECT_EQ(clothAnimations, std::vector<DeformableBodyAnimation*>{cloth});

    ArticulatedBodyAnimation* motion = animation_controller_test::Motion(joint, 0.0f, 1.0f);
    // A disabled motion still counts as present. HasEnabledBodyAnimation alone takes the flag into
    // account.
    motion->enabled = false;
    timeLine.AddAnimation(motion, 0.0f, true);
    EXPECT_TRUE(timeLine.HasBodyAnimation());
    EXPECT_TRUE(timeLine.HasJointMotion());
    EXPECT_FALSE(timeLine.HasEnabledBodyAnimation());
    motion->enabled = true;
    EXPECT_TRUE(timeLine.HasEnabledBodyAnimation());

    std::set<Transformer3D*> targets;
    // The joint is the sole target collected; the cloth moves a mesh and contributes no
    // transformer.
    timeLine.CollectTargets(targets);
    EXPECT_EQ(targets, std::set<Transformer3D*>{&joint});
}

TEST(AnimationController, ClothFramesAndFrameNumbersOfTheRange)
{
    animation_controller_test::MorphTarget target;
    AnimationController timeLine;
    DeformableBodyAnimation* cloth = animation_controller_test::Cloth(target.mesh, {0.0f, 0.5f, 1.0f, 1.5f, 2.0f});
    timeLine.AddAnimation(cloth, 0.0f, true);
    struct Case
    {
        float start, end;
        bool inRange;
        uint32_t first, last;
    };
    // The frames lie at 0, 0.5, 1, 1.5 and 2. For the range 0.499995 to 1.2 the first frame inside
    // is number 1 at 0.5 and the last is number 2 at 1.0. The last two ranges lie behind and
    // before the frames and contain none.
    const Case cases[] = {{0.0f, 2.0f, true, 0, 4},
                          {0.499995f, 1.2f, true, 1, 2},
                          {2.5f, 3.0f, false, 0, 0},
                          {-1.0f, -0.5f, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        timeLine.rangeStart = c.start;
        timeLine.rangeEnd = c.end;
        // Start values that no case expects, so a frame number left unwritten shows up.
        uint32_t first = 99, last = 99;
        ASSERT_EQ(timeLine.GetClothFrameRange(cloth, first, last), c.inRange);
        if (c.inRange) {
            EXPECT_EQ(first, c.first);
            EXPECT_EQ(last, c.last);
        }
    }
    animation_controller_test::MorphTarget other;
    // This animation is not put on the time line, so the test deletes it itself, and the query
    // about it has to fail.
    std::unique_ptr<DeformableBodyAnimation> morph(other.Morph({0.0f, 1.0f}));
    uint32_t none = 0, all = 0;
    EXPECT_FALSE(timeLine.GetClothFrameRange(morph.get(), none, all));

    // The main time line is shared by the whole program, so its frame rate is remembered here and
    // put back at the end.
    AnimationController& main = AnimationController::GetMainTimeLine();
    const int32_t rate = main.frameRate;
    main.frameRate = 10;
    uint32_t first = 7, last = 8;
    // Static, and it counts in frames of the main time line: the cloth from 0 to 2 s at 10 frames
    // per second gives 0 to 20.
    AnimationController::GetFrameNumberRange({cloth}, first, last);
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(last, 20u);
    main.frameRate = rate;
}

// Recording the cloth: frames go to the recording time line at the steps of a playing body vertex
// animation, and when recording stops the recorded animation moves to the main time line.
TEST(AnimationController, RecordedClothMovesFromTheRecordingToTheMainTimeLine)
{
    animation_controller_test::MorphTarget body;
    animation_controller_test::MorphTarget garment;
    AnimationController mainTimeLine;
    AnimationController recordingTimeLine;
    mainTimeLine.AddAnimation(body.Morph({0.0f, 0.1f, 0.25f, 0.5f}), 0.0f, true);
    mainTimeLine.SetTime(AnimationController::AllAnimations, 0.0f, 0.0f);

    // Start: the recording starts at the main time line's clock.
    auto* cloth = new DeformableBodyAnimation("Cloth", &garment.mesh);
    // The cloth has no frame yet; the recording below gives it its time span.
    recordingTimeLine.AddAnimation(cloth, 0.0f, true);
    recordingTimeLine.RecordFrame(mainTimeLine.currentTime);
    mainTimeLine.recording = true;

    // Ticks: each simulation frame reaches the next frame of the body animation; at its end the
    // time line stops moving, which ends the recording.
    std::vector<float> targets;
    std::vector<bool> moved;
    for (int tick = 0; tick < 4; ++tick) {
        // The step is not the 1/30 s passed in: the next frame of the body decides, 0.1, then
        // 0.25, then 0.5. At the end the same time comes back, so the last step is 0.
        const float target = mainTimeLine.GetNextStepTime(1.0f / 30.0f);
        targets.push_back(target);
        for (vec3& p : garment.mesh.positions)
            p.y -= 1.0f; // the cloth falls
        // Called before Update and with the same step, while the clock still stands at the old
        // time.
        mainTimeLine.MarkMovingMorphTargets(target - mainTimeLine.currentTime);
        moved.push_back(mainTimeLine.Update(target - mainTimeLine.currentTime));
        // The fourth tick asks for 0.5 a second time. The cloth still has four frames afterwards,
        // so a repeated time adds none.
        recordingTimeLine.RecordFrame(target);
    }
    EXPECT_EQ(targets, (std::vector<float>{0.1f, 0.25f, 0.5f, 0.5f}));
    EXPECT_EQ(moved, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(body.mesh.movedFlag, 1);
    EXPECT_EQ(cloth->frameTimes, (std::vector<float>{0.0f, 0.1f, 0.25f, 0.5f}));
    std::vector<vec3> lastFrame;
    ASSERT_TRUE(cloth->ReadFrame(3, lastFrame));
    ASSERT_EQ(lastFrame.size(), 3u);
    // The garment had fallen 3 units when 0.5 was first reached. The fourth tick lowered it to -4
    // but did not overwrite the stored frame.
    EXPECT_FLOAT_EQ(lastFrame[0].y, -3.0f); // the garment as it was at 0.5
    EXPECT_FLOAT_EQ(recordingTimeLine.rangeEnd, 0.5f);

    // Stop: animations that recorded a span move; the recording time line forgets them.
    for (const AnimationInstance& instance : recordingTimeLine.instances) {
        // An animation without a recorded span has equal start and end and is left behind.
        if (instance.animation->endTime > instance.animation->startTime)
            mainTimeLine.AddAnimation(instance.animation, 0.0f, true);
    }
    mainTimeLine.currentTime = recordingTimeLine.currentTime;
    // Drops the entries only. The cloth is now on the main time line, so it must not be deleted
    // here, nor stay listed in both.
    recordingTimeLine.instances.clear();
    mainTimeLine.SetActive(false);
    mainTimeLine.recording = false;

    EXPECT_TRUE(mainTimeLine.HasClothAnimation());
    EXPECT_FLOAT_EQ(mainTimeLine.rangeEnd, 0.5f);
    EXPECT_FLOAT_EQ(mainTimeLine.currentTime, 0.5f);
    EXPECT_FLOAT_EQ(mainTimeLine.GetClothAnimationEndTime(), 0.5f);
    EXPECT_FALSE(recordingTimeLine.HasClothAnimation());
}

TEST(AnimationController, SelectedCameraAnimationSwitchesTheViewsCamera)
{
    // Declared first, so the switch is registered before the time line exists and until after it
    // is gone.
    animation_controller_test::RecordingCameraSwitch view;
    Camera camera;
    Transformer3D notACamera;
    AnimationController timeLine;
    auto* unselected = new CameraAnimation("first");
    unselected->channel = std::make_unique<TransformerAnimation>(&camera);
    auto* withoutCamera = new CameraAnimation("second");
    // Selected, but its channel moves a plain transformer, so there is no camera to switch to. The
    // first animation has a camera but is not selected.
    withoutCamera->channel = std::make_unique<TransformerAnimation>(&notACamera);
    withoutCamera->Select();
    timeLine.AddAnimation(unselected, 0.0f, false);
    timeLine.AddAnimation(withoutCamera, 0.0f, false);
    timeLine.UseSelectedCameraAnimation();
    EXPECT_TRUE(view.cameras.empty());

    auto* selected = new CameraAnimation("third");
    selected->channel = std::make_unique<TransformerAnimation>(&camera);
    selected->Select();
    timeLine.AddAnimation(selected, 0.0f, false);
    // The second animation is still selected and comes earlier in the list. It is passed over, and
    // the third one's camera is set exactly once.
    timeLine.UseSelectedCameraAnimation();
    EXPECT_EQ(view.cameras, std::vector<Camera*>{&camera});
    withoutCamera->Deselect();
    selected->Deselect();
}

TEST(AnimationController, ResetKeepsThePlaybackSettingsAndTheAnimations)
{
    TwoSecondTimeLine line;
    AnimationController& timeLine = line.timeLine;
    timeLine.loop = true;
    timeLine.realTimePlayback = true;
    timeLine.playbackSpeed = 4.0f;
    timeLine.frameRate = 24;
    timeLine.pauseMark = 1.0f;
    timeLine.currentTime = 1.5f;
    timeLine.motionFlag = 1;
    timeLine.recording = true;
    timeLine.SetActive(false);
    // Playback state and settings are treated apart: range, clock, pause mark, motion flag and
    // recording go back to their start values and the time line becomes active again.
    timeLine.ResetTimeLine();
    EXPECT_TRUE(timeLine.IsActive());
    EXPECT_FALSE(timeLine.recording);
    EXPECT_EQ(timeLine.motionFlag, 0);
    for (const float value : {timeLine.rangeStart, timeLine.rangeEnd, timeLine.pauseMark, timeLine.currentTime})
        EXPECT_FLOAT_EQ(value, -1.0f);
    EXPECT_TRUE(timeLine.loop);
    EXPECT_TRUE(timeLine.realTimePlayback);
    EXPECT_FLOAT_EQ(timeLine.playbackSpeed, 4.0f);
    EXPECT_EQ(timeLine.frameRate, 24);
    // The animation is still listed, but with the range back at -1 the time line has to be fitted
    // again before it plays.
    EXPECT_EQ(timeLine.instances.size(), 1u);

    // The counter is shared by all animations, so just its growth is checked and not its value.
    const int before = Animation::GetAnimationCounter();
    timeLine.DelayBodyAnimations(1.0f);
    // The start leaves its reset value of -1 and stands at 0 again.
    EXPECT_FLOAT_EQ(timeLine.rangeStart, 0.0f);
    timeLine.AddAnimation(new CountingAnimation(0.0f, 1.0f), 0.0f, false);
    EXPECT_EQ(Animation::GetAnimationCounter(), before + 1);
    timeLine.ClearAnimations();
    EXPECT_TRUE(timeLine.instances.empty());
}
