#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QtGlobal>
#include <set>

namespace Velira {

class SeamLine;
class Shape2D;

// A boundary point: one of the evenly spaced points along the outline segments of pattern
// outlines, holes and internal lines that become mesh vertices. Points that must end up as one
// vertex are merged into a union-find forest: each point links to the point it was merged into,
// and readers take a point's position and flags from its root.
class UBP
{
public:
    // A new root at the global position on shape's outline: on a boundary when the shape is a
    // pattern outline or a hole.
    UBP(const vec2& globalPosition, Shape2D* ownerShape);
    UBP(const UBP&) = delete;
    UBP& operator=(const UBP&) = delete;
    virtual ~UBP() = default;

    // Follows the parent links; a point linking to itself or to nothing is a root.
    UBP* GetRoot();
    // Whether the shape is a pattern outline or a hole (the shape, not isBoundary).
    bool IsBoundaryShape() const;
    // Whether the two groups are neighbours along some outline.
    bool IsNeighbourOf(UBP* other);
    // Joins this group (this point is a root) to the target's root; isBoundary spreads.
    void MergeInto(UBP* target);
    // The guarded merge of two roots: false for neighbours and for two boundary points; a boundary
    // point always stays the root, between two internal points this one gives way.
    bool Merge(UBP* other);
    // prev and next from the span of the segment's list nearest to this point.
    void SetNeighbours(class UBPOnSegmentList& list);

    // ---- Straight paths between shared points ---------------------------------------------------
    // Called on a root: rebuilds the candidate seam line's covered segments (cached positions) and
    // answers whether every point on them lies within 0.1 of the chord from this root to end. A
    // path of a reference line on a piece's outline or hole may not pass another point of such a
    // boundary either.
    bool IsStraightPathTo(UBP* end, const SeamLine& reference, SeamLine& candidate);
    // ---------------------------------------------------------------------------------------------

    bool isOutside = false;
    bool isBoundary = false;
    qint32 index = 0;
    Shape2D* shape = nullptr;
    vec2 position;
    UBP* parent = nullptr;
    bool isShared = false;
    bool isMerged = false;
    float matchPosition = -1.f;
    bool isMeshVertex = false;
    UBP* prev = nullptr;
    UBP* next = nullptr;
    // The points merged into this one, itself included; complete only in a root.
    std::set<UBP*> members;
};

} // namespace Velira
