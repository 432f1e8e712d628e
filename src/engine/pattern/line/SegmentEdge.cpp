/*
 * Follows an edge between two entries of a segment while points are merged and inserted around it.
 * SpanEntries collects the entries from one end to the other, and the insertion and containment
 * checks build on it. Points are mostly compared by root, so merged points count as one;
 * SharesOneEnd compares the stored end points themselves.
 */
#include "engine/pattern/line/SegmentEdge.h"

#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/UBP.h"

#include <algorithm>

namespace Velira {

UBP* SegmentEdge::GetStartRoot() const
{
    return startPoint != nullptr ? startPoint->GetRoot() : nullptr;
}

UBP* SegmentEdge::GetEndRoot() const
{
    return endPoint != nullptr ? endPoint->GetRoot() : nullptr;
}

vec2 SegmentEdge::GetStart() const
{
    if (startEntry != nullptr)
        return startEntry->GetRoot()->position;
    const UBP* root = GetStartRoot();
    return root != nullptr ? root->position : start;
}

vec2 SegmentEdge::GetEnd() const
{
    if (endEntry != nullptr)
        return endEntry->GetRoot()->position;
    const UBP* root = GetEndRoot();
    return root != nullptr ? root->position : end;
}

// Also writes fresh indexes into the segment's entries, although the method is const; InsertPoint
// relies on them right afterwards.
std::vector<UBPOnSegment*> SegmentEdge::SpanEntries() const
{
    std::vector<UBPOnSegment*> span;
    if (segment == nullptr || startEntry == nullptr || endEntry == nullptr)
        return span;
    UBPOnSegmentList& entries = segment->points;
    // Insertions shift the entries, so the indexes have to be renewed before they are used as
    // bounds below.
    entries.Renumber();
    const auto contains = [&](const UBPOnSegment* entry) {
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    };
    // An entry that has left the list keeps an index that no longer means anything here, so
    // membership is checked first.
    if (!contains(startEntry) || !contains(endEntry))
        return span;
    // Both ends are included; an edge whose start entry lies behind its end entry gives an empty
    // span.
    for (qint32 k = startEntry->index; k <= endEntry->index; ++k)
        span.push_back(entries[static_cast<std::size_t>(k)]);
    return span;
}

void SegmentEdge::InsertPoint(UBP* point)
{
    const std::vector<UBPOnSegment*> span = SpanEntries();
    if (span.empty() || point == nullptr)
        return;
    UBP* root = point->GetRoot();
    // Compares roots, so a point already merged with one in the span is not inserted a second
    // time.
    for (const UBPOnSegment* entry : span) {
        if (entry->GetRoot() == root)
            return;
    }
    segment->points.InsertNearest(point, startEntry->index, endEntry->index);
}

bool SegmentEdge::SharesOneEnd(const SegmentEdge& other) const
{
    const UBP* a = startPoint;
    const UBP* b = endPoint;
    const UBP* c = other.startPoint;
    const UBP* d = other.endPoint;
    // Edges with the same two ends, in either direction, do not count: A-B and B-A give false, A-B
    // and B-C give true.
    if ((a == c && b == d) || (a == d && b == c))
        return false;
    return a == c || a == d || b == c || b == d;
}

bool SegmentEdge::ContainsPoint(UBP* point) const
{
    if (point == nullptr)
        return false;
    const UBP* root = point->GetRoot();
    const std::vector<UBPOnSegment*> span = SpanEntries();
    return std::any_of(span.begin(), span.end(),
                       [root](const UBPOnSegment* entry) { return entry->GetRoot() == root; });
}

bool SegmentEdge::SharesPointWith(const SegmentEdge& other) const
{
    const std::vector<UBPOnSegment*> mine = SpanEntries();
    const std::vector<UBPOnSegment*> theirs = other.SpanEntries();
    for (const UBPOnSegment* a : mine) {
        for (const UBPOnSegment* b : theirs) {
            if (a->GetRoot() == b->GetRoot())
                return true;
        }
    }
    return false;
}

// Searches the whole segment, not just the edge's span. A point exactly at the radius still
// counts.
UBP* SegmentEdge::FindNearestPoint(const vec2& position, float radius) const
{
    if (segment == nullptr)
        return nullptr;
    UBP* best = nullptr;
    float bestDistance = 0.f;
    for (const UBPOnSegment* entry : segment->points) {
        UBP* root = entry->GetRoot();
        const float distance = Length(root->position - position);
        // The null test lets the first candidate in, since bestDistance starts at 0 and no
        // distance is smaller.
        if (distance <= radius && (best == nullptr || distance < bestDistance)) {
            best = root;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Velira
