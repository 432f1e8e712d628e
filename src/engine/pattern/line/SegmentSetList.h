#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/SegmentSet.h"

namespace Velira {

// All segment sets of a garment, owned.
class SegmentSetList : public SuperVector<SegmentSet*>
{
public:
    SegmentSetList() : SuperVector<SegmentSet*>(true) {}

    // The first set, in list order, that contains the segment, or none.
    SegmentSet* FindSetOf(const Segment* segment) const;
    // Whether some set occurs in both lists.
    bool SharesSetWith(const SegmentSetList& other) const;
};

} // namespace Velira
