/*
 * Maintains the ordered entries of one segment and finds where a point belongs among them.
 * Distances are measured between root positions, so merged points count where their group lies.
 * InsertNearest builds on FindNearestSpan and leaves the index fields stale until Renumber runs.
 */
#include "engine/pattern/line/UBPOnSegmentList.h"

#include "engine/core/Assert.h"

#include <cfloat>

namespace Velira {

UBPOnSegment* UBPOnSegmentList::Append(UBP* point)
{
    auto* entry = new UBPOnSegment(point);
    point->isShared = false;
    push_back(entry);
    return entry;
}

void UBPOnSegmentList::Renumber()
{
    for (std::size_t i = 0; i < size(); ++i)
        (*this)[i]->index = static_cast<qint32>(i);
}

int UBPOnSegmentList::FindNearestSpan(UBP* point, int first, int last) const
{
    // Span i reads entries i and i + 1, so the last span examined needs entry last.
    if (first < last && !vlAssert(last >= 0 && static_cast<std::size_t>(last) < size(), __FILE__, __LINE__))
        return last;
    const vec2 p = point->GetRoot()->position;
    float bestDistance = FLT_MAX;
    int best = last;
    for (int i = first; i < last; ++i) {
        const vec2 a = (*this)[static_cast<std::size_t>(i)]->GetRoot()->position;
        const vec2 b = (*this)[static_cast<std::size_t>(i) + 1]->GetRoot()->position;
        vec2 direction = b - a;
        const float length = Normalize2(direction);
        const float t = Dot(p - a, direction);
        // Clamps the projection to the span. For a = (0, 0), b = (4, 0) and p = (1, 3), t is 1,
        // the nearest point is (1, 0) and the distance is 3.
        const vec2 nearest = t < 0.f ? a : (t > length ? b : a + direction * t);
        const float distance = Length(p - nearest);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

int UBPOnSegmentList::InsertNearest(UBP* point, int first, int last)
{
    const int span = FindNearestSpan(point, first, last);
    auto* entry = new UBPOnSegment(point, true);
    point->isShared = true;
    // Span i puts the entry at i + 1, between its two ends. For an empty list with last = -1 this
    // gives 0.
    const std::size_t at = std::min(static_cast<std::size_t>(span) + 1, size());
    insert(begin() + static_cast<std::ptrdiff_t>(at), entry);
    return static_cast<int>(at);
}

} // namespace Velira
