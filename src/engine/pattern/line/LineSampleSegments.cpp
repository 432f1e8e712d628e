#include "engine/pattern/line/Line.h"

#include <algorithm>

namespace Velira {

void Line::SampleSegments(float t, float stop, std::vector<vec2>& segments) const
{
    if (t == stop)
        return;
    // The sample points strictly between the two parameters, in the direction of travel, join the
    // two end points into a chain.
    std::vector<vec2> chain{GetPointAt(t)};
    if (IsCurved() && m_Samples.size() > 2) {
        const float low = std::min(t, stop);
        const float high = std::max(t, stop);
        std::vector<vec2> inner;
        for (std::size_t i = 1; i + 1 < m_Samples.size(); ++i) {
            const float p = SampleParameter(i);
            if (p > low && p < high)
                inner.push_back(m_Samples[i]);
        }
        if (stop < t)
            std::reverse(inner.begin(), inner.end());
        chain.insert(chain.end(), inner.begin(), inner.end());
    }
    chain.push_back(GetPointAt(stop));
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        segments.push_back(chain[i]);
        segments.push_back(chain[i + 1]);
    }
}

} // namespace Velira
