#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/Segment.h"

namespace Velira {

// Outline segments: a shape's own list owns them, in order along the outline; query results do
// not.
class SegmentList : public SuperVector<Segment*>
{
public:
    explicit SegmentList(bool owningElements = false) : SuperVector<Segment*>(owningElements) {}

    int IndexOf(const Segment* segment) const;
    // The segment of the parametric line's shape covering position x (0 to 1 along the parametric
    // line, shifted by 1e-5 towards the later segment), or -1.
    int FindSegmentAt(const ParametricLine& parametricLine, float x) const;
    // True when segment is not in the list and a segment of the list meets it at that end point.
    bool HasSegmentMeetingAt(const Segment* segment, const UBP* point) const;
    // The number of consecutive segments from index on (around the list) that lie on the same line.
    int CountRunOnLine(int index) const;
};

} // namespace Velira
