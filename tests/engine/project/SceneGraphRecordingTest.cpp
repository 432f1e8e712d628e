// Recording the simulated cloth onto the time line.
#include "WindowlessScene.h"

#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/library/Library.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace recording_test {

// Each test runs against the library's shared state, so the fixture swaps in its own cloth and
// empties both time lines, then undoes this afterwards. Without that, animations or a recording
// flag left by one test would change where the next recording starts.
class ClothRecording : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedMode = Library::GetState().applicationMode;
        // Mode 0 is the one in which a recording can start; the last test shows that in mode 1 the
        // same call has no effect.
        Library::GetState().applicationMode = 0;
        Library::SetClothController(&cloth);
        Main().ClearAnimations();
        Main().ResetTimeLine();
        Recording().ClearAnimations();
        Recording().ResetTimeLine();
    }
    void TearDown() override
    {
        Main().recording = false;
        Main().ClearAnimations();
        Recording().ClearAnimations();
        // The library was given the address of a member of this fixture, so it must be withdrawn
        // here, before the fixture and its cloth are destroyed.
        Library::SetClothController(nullptr);
        Library::GetState().applicationMode = savedMode;
    }
    static AnimationController& Main() { return Library::GetMainTimeLine(); }
    static AnimationController& Recording() { return Library::GetRecordingTimeLine(); }

    ClothController cloth;
    SceneGraphTest::WindowlessScene scene;
    std::uint32_t savedMode = 1;
};

TEST_F(ClothRecording, AStartOnAnEmptyTimeLineRecordsTheClothFromZero)
{
    scene.SetClothRecording(nullptr, true);
    EXPECT_TRUE(Main().recording);
    EXPECT_TRUE(cloth.IsActive());
    EXPECT_EQ(scene.recordingStartTime, 0.f);
    ASSERT_EQ(Recording().instances.size(), 1u);
    auto* recorded = dynamic_cast<DeformableBodyAnimation*>(Recording().instances[0].animation);
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->name, QStringLiteral("Cloth"));
    EXPECT_TRUE(recorded->IsClothAnimation());
    EXPECT_EQ(recorded->target, static_cast<InteractiveMesh*>(&cloth));
    // The start itself takes the first frame: no RecordFrame call has been made yet.
    ASSERT_EQ(recorded->frameTimes.size(), 1u);
    EXPECT_EQ(recorded->frameTimes[0], 0.f);

    // A second start while recording changes nothing.
    scene.SetClothRecording(nullptr, true);
    EXPECT_EQ(Recording().instances.size(), 1u);
}

TEST_F(ClothRecording, ARecordingStartsAtTheMainTimeLinesCurrentTimeWhenItHoldsAnimations)
{
    Main().AddAnimation(new DeformableBodyAnimation(QStringLiteral("Earlier")), 0.f, false);
    // The time is followed from the main time line through recordingStartTime to the first frame:
    // all three must read 2.5.
    Main().currentTime = 2.5f;
    scene.SetClothRecording(nullptr, true);
    EXPECT_EQ(scene.recordingStartTime, 2.5f);
    ASSERT_EQ(Recording().instances.size(), 1u);
    const auto* recorded = dynamic_cast<DeformableBodyAnimation*>(Recording().instances[0].animation);
    ASSERT_NE(recorded, nullptr);
    ASSERT_FALSE(recorded->frameTimes.empty());
    EXPECT_EQ(recorded->frameTimes[0], 2.5f);
}

TEST_F(ClothRecording, AStopMovesOnlyRecordingsWithFramesAndSwitchesEverythingOff)
{
    struct Case
    {
        const char* name;
        bool moreFrames;
        std::size_t onMainTimeLine;
    };
    // The start leaves one frame. In the first case that is all there is, so the stop drops the
    // recording and the main time line stays at 0 instances. In the second, the frame at 1 makes
    // it worth moving, which gives 1 instance.
    for (const Case& c : {Case{"no frame after the start", false, 0u}, Case{"frames taken", true, 1u}}) {
        SCOPED_TRACE(c.name);
        Main().ClearAnimations();
        scene.SetClothRecording(nullptr, true);
        ASSERT_TRUE(Main().recording);
        if (c.moreFrames)
            Recording().RecordFrame(1.f);
        scene.SetClothRecording(nullptr, false);
        EXPECT_FALSE(Main().recording);
        EXPECT_FALSE(cloth.IsActive());
        EXPECT_FALSE(Main().IsActive());
        // The recording time line is emptied in both cases, whether its animation was moved or
        // dropped.
        EXPECT_TRUE(Recording().instances.empty());
        EXPECT_EQ(Main().instances.size(), c.onMainTimeLine);
        if (c.moreFrames) {
            EXPECT_TRUE(Main().HasClothAnimation());
            EXPECT_EQ(Main().currentTime, Recording().currentTime);
        }
    }
}

TEST_F(ClothRecording, NothingHappensOutsideAnimationModeOrWithoutACloth)
{
    Library::GetState().applicationMode = 1;
    scene.SetClothRecording(nullptr, true);
    EXPECT_FALSE(Main().recording);
    EXPECT_TRUE(Recording().instances.empty());

    // With the mode back at 0, the missing cloth is the one thing left that can prevent the start.
    Library::GetState().applicationMode = 0;
    Library::SetClothController(nullptr);
    scene.SetClothRecording(nullptr, true);
    EXPECT_FALSE(Main().recording);
    EXPECT_TRUE(Recording().instances.empty());
    // A stop while idle does nothing either.
    Main().SetActive(true);
    // A stop that ends a recording also switches the main time line off, as the test above
    // expects. Here it must stay active, which shows that an idle stop leaves it alone.
    scene.SetClothRecording(nullptr, false);
    EXPECT_TRUE(Main().IsActive());
}

} // namespace recording_test
