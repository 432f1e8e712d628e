/*
 * Creates numbered boundary points and finds the root nearest to a position. The search tries one
 * segment's points first and falls back to the whole list.
 */
#include "engine/pattern/line/UBPList.h"

#include "engine/pattern/line/UBPOnSegmentList.h"

#include <cfloat>

namespace Velira {

UBP* UBPList::AddPoint(const vec2& globalPosition, Shape2D* shape)
{
    auto* point = new UBP(globalPosition, shape);
    point->index = static_cast<qint32>(size());
    push_back(point);
    return point;
}

UBP* UBPList::FindNearestRoot(const UBPOnSegmentList& segmentPoints, UBP*& entryPoint, const vec2& position,
                              float radius) const
{
    entryPoint = nullptr;
    UBP* best = nullptr;
    float bestDistance = FLT_MAX;
    for (const UBPOnSegment* entry : segmentPoints) {
        UBP* root = entry->GetRoot();
        const float distance = Length(root->position - position);
        if (distance <= radius && distance < bestDistance) {
            bestDistance = distance;
            best = root;
            entryPoint = entry->point;
        }
    }
    // A hit on the segment wins even over a closer point elsewhere: with radius 5, a segment root
    // 4 away is chosen over a list point 1 away.
    if (best != nullptr)
        return best;
    for (UBP* point : *this) {
        // Merged points are skipped, as their root stands for them.
        if (point->parent != point)
            continue;
        const float distance = Length(point->position - position);
        if (distance <= radius && distance < bestDistance) {
            bestDistance = distance;
            best = point;
            entryPoint = point;
        }
    }
    return best;
}

} // namespace Velira
