#pragma once

#include "engine/pattern/line/UBP.h"

namespace Velira {

// One boundary point of an outline segment, in order along the segment.
class UBPOnSegment
{
public:
    explicit UBPOnSegment(UBP* boundaryPoint, bool inserted = false) : point(boundaryPoint), isInserted(inserted) {}
    virtual ~UBPOnSegment() = default;

    UBP* GetRoot() const { return point->GetRoot(); }

    UBP* point = nullptr; // not owned; read through its root
    // Inserted later at the nearest span (a split) rather than built in order.
    bool isInserted = false;
    qint32 index = 0;
    float matchPosition = -1.f;
    // Position along the whole outline, 0 to 1, measured along the boundary polyline.
    float position = 0.f;
};

} // namespace Velira
