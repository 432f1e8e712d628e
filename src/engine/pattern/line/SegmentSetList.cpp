/*
 * Searches the list one set at a time; SharesSetWith compares sets by pointer, so two different
 * sets holding the same segments do not count as shared.
 */
#include "engine/pattern/line/SegmentSetList.h"

#include <algorithm>

namespace Velira {

SegmentSet* SegmentSetList::FindSetOf(const Segment* segment) const
{
    for (SegmentSet* set : *this) {
        if (set->Contains(segment))
            return set;
    }
    return nullptr;
}

bool SegmentSetList::SharesSetWith(const SegmentSetList& other) const
{
    return std::any_of(begin(), end(), [&other](const SegmentSet* set) {
        return std::find(other.begin(), other.end(), set) != other.end();
    });
}

} // namespace Velira
