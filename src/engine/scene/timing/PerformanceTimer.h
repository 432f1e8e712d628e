#pragma once

#include <cstdint>

namespace Velira {

// Frame-rate counter and lap timer on the monotonic high-resolution clock. A plain value
// object: the 3D view keeps two for its frame-rate display, the solver one for its phases.
class PerformanceTimer
{
public:
    // Counts and rate 0, two frames per measurement, start at the clock's origin.
    PerformanceTimer();

    // One frame drawn. Every framesPerMeasurement frames the rate is measured again and
    // rateUpdated is true for that one frame.
    void CountFrame();
    // Seconds since the last lap (or since the clock's origin for the first lap).
    double Lap();
    // Seconds since the clock's origin.
    double Seconds();

    // Current counter value in ticks and the number of ticks per second.
    static std::int64_t ReadCounter();
    static std::int64_t ReadFrequency();

    std::int32_t framesCounted = 0;
    std::int32_t framesPerMeasurement = 2;
    float rate = 0.f;
    bool rateUpdated = false;
    std::int64_t startTicks = 0;
    std::int64_t nowTicks = 0;
    std::int64_t frequency = 0;
};

} // namespace Velira
