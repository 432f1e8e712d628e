#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/UBP.h"

namespace Velira {

class UBPOnSegmentList;

// The boundary points of a pattern (its outline, internal shapes and holes).
class UBPList : public SuperVector<UBP*>
{
public:
    explicit UBPList(bool owningElements = false) : SuperVector<UBP*>(owningElements) {}

    // A new point numbered with the current count, appended.
    UBP* AddPoint(const vec2& globalPosition, Shape2D* shape);
    // The nearest root within radius (not above it, strictly nearer than the best): first among
    // the roots of the segment's points, where entryPoint is the entry's point as stored; only when
    // none is found there among this list's own roots. None, with entryPoint cleared, otherwise.
    UBP* FindNearestRoot(const UBPOnSegmentList& segmentPoints, UBP*& entryPoint, const vec2& position,
                         float radius) const;
};

} // namespace Velira
