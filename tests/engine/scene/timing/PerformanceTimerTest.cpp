#include "engine/scene/timing/PerformanceTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Velira::PerformanceTimer;

TEST(PerformanceTimer, RateIsMeasuredEverySecondFrame)
{
    PerformanceTimer timer;
    ASSERT_GT(timer.frequency, 0);
    timer.startTicks = PerformanceTimer::ReadCounter();

    timer.CountFrame();
    EXPECT_FALSE(timer.rateUpdated);
    EXPECT_EQ(timer.framesCounted, 1);
    EXPECT_EQ(timer.rate, 0.f);

    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    timer.CountFrame();
    EXPECT_TRUE(timer.rateUpdated);
    EXPECT_EQ(timer.framesCounted, 0);
    // Two frames in a little over 0.1 s: below 20 frames per second (a loaded CI machine may
    // oversleep a lot, hence the generous lower bound).
    EXPECT_GT(timer.rate, 0.2f);
    EXPECT_LE(timer.rate, 20.f);

    timer.CountFrame();
    EXPECT_FALSE(timer.rateUpdated) << "the flag marks only the frame that measured";
}

TEST(PerformanceTimer, LapMeasuresFromThePreviousLapAndFirstFromTheOrigin)
{
    PerformanceTimer timer;
    const double beforeFirst = timer.Seconds();
    const double first = timer.Lap();
    // The first lap starts at tick 0, the clock's origin, so it is the clock's current time.
    EXPECT_GE(first, beforeFirst);
    EXPECT_LE(first, timer.Seconds());

    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const double second = timer.Lap();
    EXPECT_GE(second, 0.15);
    EXPECT_LT(second, 10.0);
    EXPECT_EQ(timer.startTicks, timer.nowTicks);
}
