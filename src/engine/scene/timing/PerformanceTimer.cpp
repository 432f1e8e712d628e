/*
 * Turns differences of monotonic clock ticks into a frame rate and into seconds, using the ticks
 * per second read once at construction. CountFrame and Lap both move startTicks, so on a shared
 * timer each would shorten the interval the other measures.
 */
#include "engine/scene/timing/PerformanceTimer.h"

#include <chrono>

namespace Velira {

PerformanceTimer::PerformanceTimer() : frequency(ReadFrequency()) {}

std::int64_t PerformanceTimer::ReadCounter()
{
    return static_cast<std::int64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::int64_t PerformanceTimer::ReadFrequency()
{
    using Period = std::chrono::steady_clock::period;
    return static_cast<std::int64_t>(Period::den / Period::num);
}

void PerformanceTimer::CountFrame()
{
    ++framesCounted;
    if (framesCounted < framesPerMeasurement) {
        rateUpdated = false;
        return;
    }
    nowTicks = ReadCounter();
    // At 1,000,000,000 ticks per second, two frames in 40,000,000 ticks give a rate of 50.
    rate = static_cast<float>(static_cast<double>(frequency) * framesPerMeasurement /
                              static_cast<double>(nowTicks - startTicks));
    startTicks = ReadCounter();
    framesCounted = 0;
    rateUpdated = true;
}

double PerformanceTimer::Lap()
{
    nowTicks = ReadCounter();
    const double seconds = static_cast<double>(nowTicks - startTicks) / static_cast<double>(frequency);
    // Reusing the reading just taken leaves no gap between consecutive laps.
    startTicks = nowTicks;
    return seconds;
}

double PerformanceTimer::Seconds()
{
    nowTicks = ReadCounter();
    return static_cast<double>(nowTicks) / static_cast<double>(frequency);
}

} // namespace Velira
