#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/UBPOnSegment.h"

namespace Velira {

// The boundary points of one outline segment, from its start to its end. A segment's list owns its
// entries (not the points); temporary lists do not.
class UBPOnSegmentList : public SuperVector<UBPOnSegment*>
{
public:
    explicit UBPOnSegmentList(bool owningElements = false) : SuperVector<UBPOnSegment*>(owningElements) {}

    // Appends a plain entry for the point, which is no longer shared.
    UBPOnSegment* Append(UBP* point);
    void Renumber();
    // The span i (entries i, i + 1) for i from first while i < last whose nearest point is nearest
    // to the point's root (the earlier on ties); last when no span is examined. The list must hold
    // at least last entries.
    int FindNearestSpan(UBP* point, int first, int last) const;
    // Inserts an entry (marked inserted, the point shared) after the nearest span and returns its
    // index.
    int InsertNearest(UBP* point, int first, int last);
};

} // namespace Velira
