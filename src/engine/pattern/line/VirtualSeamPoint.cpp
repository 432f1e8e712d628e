/*
 * Finds the boundary point at a matched place by comparing outline parameters with the ends of the
 * line's segments.
 */
#include "engine/pattern/line/VirtualSeamPoint.h"

#include "engine/core/Assert.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Segment.h"

#include <cmath>

namespace Velira {

UBP* VirtualSeamPoint::GetUBP() const
{
    if (!vlAssert(line != nullptr, __FILE__, __LINE__))
        return nullptr;
    const float p = line->ToOutlineParameter(position);
    for (const Segment* segment : line->m_Segments) {
        if (segment->points.empty())
            continue;
        // Both sides are outline parameters. A place inside a segment matches neither end and
        // finishes at the assertion below.
        if (std::fabs(segment->start - p) < 1e-7f)
            return segment->points.front()->point;
        if (std::fabs(segment->end - p) < 1e-7f)
            return segment->points.back()->point;
    }
    vlAssert(false, __FILE__, __LINE__);
    return nullptr;
}

} // namespace Velira
