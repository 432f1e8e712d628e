#pragma once

#include "engine/pattern/line/Edge.h"

namespace Velira {

class Segment;
class UBP;
class UBPOnSegment;

// Stand-in until Outline edges: the fields of an edge between two consecutive boundary points of
// an outline segment; the queries come with the full record.
class SegmentEdge : public Edge
{
public:
    // ---- Ends through the merged boundary points ------------------------------------------------
    // The root boundary point of each end (boundary points merge into their roots); none without
    // an end point.
    UBP* GetStartRoot() const;
    UBP* GetEndRoot() const;
    // The positions of the root boundary points; the stored ends without end points.
    vec2 GetStart() const override;
    vec2 GetEnd() const override;
    using Edge::GetEnd;
    using Edge::GetStart;
    // ---------------------------------------------------------------------------------------

    Segment* segment = nullptr;         // not owned
    UBPOnSegment* startEntry = nullptr; // not owned
    UBPOnSegment* endEntry = nullptr;   // not owned
    UBP* startPoint = nullptr;          // not owned
    UBP* endPoint = nullptr;            // not owned
    qint32 prevEdge = -1;
    qint32 nextEdge = -1;
};

} // namespace Velira
