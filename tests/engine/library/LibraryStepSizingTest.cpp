/*
 * Checks how the library chooses the substep length, the substep count and the target time of a
 * simulation frame. Each test writes its inputs into the library's shared settings and time lines,
 * then has Compute collect the three outputs. Without recording, the settings decide alone. While
 * recording, the target is the next frame time of a body animation, or the recording clock plus
 * one time step when there is no such animation.
 */
#include "engine/library/Library.h"

#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/SimulationProperties.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace library_step_sizing_test {

// The active settings and both time lines, put back as they were after each test.
struct StepSizing : ::testing::Test
{
    // Recording and the animations are reset rather than restored, so tests start from a main line
    // that is idle and empty.
    ~StepSizing() override
    {
        Library::GetSimulationSettings().timeStep = timeStep;
        Library::GetSimulationSettings().numberOfSimulation = substeps;
        Library::GetMainTimeLine().ClearAnimations();
        Library::GetMainTimeLine().recording = false;
        Library::GetRecordingTimeLine().currentTime = recordingTime;
        Library::GetMainTimeLine().currentTime = mainTime;
        Library::GetMainTimeLine().rangeStart = mainRange[0];
        Library::GetMainTimeLine().rangeEnd = mainRange[1];
    }

    void Settings(float step, std::uint32_t count)
    {
        Library::GetSimulationSettings().timeStep = step;
        Library::GetSimulationSettings().numberOfSimulation = count;
    }

    // Records with a body animation on the main time line whose frames lie at times, its clock at
    // now.
    void RecordBodyAnimation(std::vector<float> times, float now)
    {
        AnimationController& line = Library::GetMainTimeLine();
        auto* body = new DeformableBodyAnimation(QStringLiteral("Body"));
        body->kind = DeformableBodyAnimation::kBodyAnimation;
        body->frameTimes = std::move(times);
        line.instances.emplace_back(0.0f, body);
        // The times were moved into body, so the range is read from there. The list must not be
        // empty, since front and back need an element.
        line.rangeStart = body->frameTimes.front();
        line.rangeEnd = body->frameTimes.back();
        line.currentTime = now;
        line.loop = false; // a recorded motion never wraps around
        line.recording = true;
    }

    // The starting values match no expected result, so an output left unwritten fails the
    // comparison.
    struct Result
    {
        float length = -1.0f;
        std::uint32_t count = 0;
        float target = -1.0f;
    };
    static Result Compute()
    {
        Result result;
        Library::ComputeFrameTimeStep(result.length, result.count, result.target);
        return result;
    }

    // These initialisers run when the fixture is built, before a test body changes the settings.
    const float timeStep = Library::GetSimulationSettings().timeStep;
    const std::uint32_t substeps = Library::GetSimulationSettings().numberOfSimulation;
    const float recordingTime = Library::GetRecordingTimeLine().currentTime;
    const float mainTime = Library::GetMainTimeLine().currentTime;
    const float mainRange[2] = {Library::GetMainTimeLine().rangeStart, Library::GetMainTimeLine().rangeEnd};
};

} // namespace library_step_sizing_test

using library_step_sizing_test::StepSizing;

TEST_F(StepSizing, WithoutRecordingTheSettingsDecide)
{
    Settings(0.033f, 5);
    Result r = Compute();
    EXPECT_FLOAT_EQ(r.length, 0.0066f);
    EXPECT_EQ(r.count, 5u);
    EXPECT_EQ(r.target, 0.0f);

    // A substep below the minimum is raised to it; the count stays.
    Settings(0.001f, 5);
    // 0.001 / 5 is 0.0002, which is under the minimum.
    r = Compute();
    EXPECT_FLOAT_EQ(r.length, Library::kMinimumSubstepLength);
    EXPECT_EQ(r.count, 5u);
}

// While recording, the frame ends exactly at the recording's next time.
TEST_F(StepSizing, RecordingReachesTheNextBodyFrame)
{
    struct Case
    {
        const char* name;
        std::vector<float> frames;
        float now;
        float length;
        std::uint32_t count;
        float target;
    };
    // The settings give substeps of 0.0066. A gap of 0.02 holds about 3.03 of them, so three are
    // used and stretched to fill it. At the end of the range no later frame exists, so the
    // settings apply and the target stays at 1.
    const Case cases[] = {
        {"whole substeps", {1.0f, 1.02f, 1.05f}, 1.0f, 0.02f / 3.0f, 3, 1.02f},
        {"shorter than a substep", {1.0f, 1.004f}, 1.0f, 0.004f, 1, 1.004f},
        {"shorter than the minimum", {1.0f, 1.0002f}, 1.0f, Library::kMinimumSubstepLength, 1, 1.0002f},
        {"at the end of the range", {0.0f, 1.0f}, 1.0f, 0.033f / 5.0f, 5, 1.0f},
    };
    Settings(0.033f, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library::GetMainTimeLine().ClearAnimations();
        RecordBodyAnimation(c.frames, c.now);
        const Result r = Compute();
        // Gaps such as 1.004f - 1.0f carry the rounding of floats near 1, which is too coarse for
        // EXPECT_FLOAT_EQ on a result this small.
        EXPECT_NEAR(r.length, c.length, 1e-7f);
        EXPECT_EQ(r.count, c.count);
        EXPECT_FLOAT_EQ(r.target, c.target);
    }
}

TEST_F(StepSizing, RecordingWithoutBodyAnimationAdvancesTheRecordingClock)
{
    Settings(0.0625f, 4);
    Library::GetMainTimeLine().recording = true;
    Library::GetRecordingTimeLine().currentTime = 7.0f;
    // The two clocks differ so that using the wrong one would give 2.0625. All values are exact
    // binary fractions, which permits exact comparison.
    Library::GetMainTimeLine().currentTime = 2.0f;
    const Result r = Compute();
    EXPECT_EQ(r.count, 4u);
    EXPECT_EQ(r.length, 0.015625f);
    EXPECT_EQ(r.target, 7.0625f);
}
