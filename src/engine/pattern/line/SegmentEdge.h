#pragma once

#include "engine/pattern/line/Edge.h"

#include <vector>

namespace Velira {

class Segment;
class UBP;
class UBPOnSegment;

// An edge between two consecutive boundary points of an outline segment, for the proximity checks
// of the seam preparation. Its ends follow the roots of its points, so that it moves with merged
// points; start and end keep the positions it was built with. Nothing is owned.
class SegmentEdge : public Edge
{
public:
    // The root boundary point of each end (boundary points merge into their roots); none without
    // an end point.
    UBP* GetStartRoot() const;
    UBP* GetEndRoot() const;
    // The ends follow the roots of their entries (else of their end points); the stored ends
    // without either.
    vec2 GetStart() const override;
    vec2 GetEnd() const override;
    using Edge::GetEnd;
    using Edge::GetStart;

    // Inserts the point into the segment between the edge's entries (at the nearest span) unless
    // a point of the same root lies there already.
    void InsertPoint(UBP* point);
    // Exactly one end point (as stored) in common.
    bool SharesOneEnd(const SegmentEdge& other) const;
    // A point of the edge's span has the point's root.
    bool ContainsPoint(UBP* point) const;
    // The two spans hold points of one root.
    bool SharesPointWith(const SegmentEdge& other) const;
    // The root of the whole segment nearest to the position within radius (the first of equals),
    // or none.
    UBP* FindNearestPoint(const vec2& position, float radius) const;

    Segment* segment = nullptr;
    UBPOnSegment* startEntry = nullptr;
    UBPOnSegment* endEntry = nullptr;
    UBP* startPoint = nullptr;
    UBP* endPoint = nullptr;
    // The neighbouring edges along the outline in the builder's vector; -1 at the ends of an open
    // line, wrapping on a closed outline.
    qint32 prevEdge = -1;
    qint32 nextEdge = -1;
    // Of a pattern's outline or of a hole: the boundary the cloth may not cross.
    bool boundary = false;

private:
    // The segment's entries from the start entry to the end entry, after renumbering them; empty
    // when the entries are not (or no longer) in the segment's list.
    std::vector<UBPOnSegment*> SpanEntries() const;
};

} // namespace Velira
