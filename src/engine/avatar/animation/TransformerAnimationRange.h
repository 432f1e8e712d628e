/*
 * Walks a sorted time list once and reports stored entries and interpolated range ends in time
 * order.
 */
#pragma once

#include "engine/avatar/animation/TransformerAnimation.h"

namespace Velira {

template <class Visit>
uint32_t ForEachEntryInRange(const std::vector<float>& times, float a, float b, Visit visit)
{
    constexpr float tolerance = 1e-5f;
    uint32_t count = 0;
    for (size_t i = 0; i < times.size(); ++i) {
        if (a - tolerance <= times[i] && times[i] <= b + tolerance) {
            visit(i, times[i], false, 0.0f);
            ++count;
        }
        if (i + 1 >= times.size())
            break;
        const float t0 = times[i];
        const float t1 = times[i + 1];
        for (const float bound : {a, b}) {
            // For times 0 and 10 and the range [4, 6], both bounds are reported for i = 0, with u
            // = 0.4 and 0.6.
            if (t0 + tolerance < bound && bound < t1 - tolerance) {
                visit(i, bound, true, (bound - t0) / (t1 - t0));
                ++count;
            }
        }
    }
    return count;
}

} // namespace Velira
