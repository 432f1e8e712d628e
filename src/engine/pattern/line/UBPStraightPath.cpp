/*
 * Tests whether a candidate seam line runs straight between two roots, by measuring each of its
 * points against the chord.
 */
#include "engine/core/ElementType.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/UBP.h"
#include "engine/pattern/shape/Shape2D.h"

namespace Velira {

bool UBP::IsStraightPathTo(UBP* end, const SeamLine& reference, SeamLine& candidate)
{
    // Must run first, as the loop reads the segments it refreshes.
    candidate.UpdateSegments(true);
    const Shape2D* shape = reference.shape;
    const bool onBoundary = shape != nullptr && (shape->type == ElementType::PatternOutline || shape->m_IsHole);
    for (const Segment* segment : candidate.segments) {
        for (const UBPOnSegment* entry : segment->points) {
            UBP* p = entry->GetRoot();
            // The path would run along another piece boundary.
            if (onBoundary && p != this && p != end && p->IsBoundaryShape())
                return false;
            float t = 0.f;
            // For a chord from (0, 0) to (10, 0), a point at (5, 0.05) passes and one at (5, 0.2)
            // fails.
            if (Length(ClosestPointOnSegment2D(position, end->position, p->position, t) - p->position) > 0.1f)
                return false;
        }
    }
    return true;
}

} // namespace Velira
