#pragma once

#include "engine/core/math/Vector.h"

namespace Velira {

class Line;

// One band of a thick line (a topstitch row, a puckering band, a seam allowance), as the line
// keeps, picks and rebuilds it. The seam module builds the bands and their geometry and
// implements this on its band regions.
class IBandRegion
{
public:
    virtual ~IBandRegion() = default;

    // 0 a stitch row, 1 puckering, 2 or 3 a seam allowance, 4 an offset band, 5 a stitch overlay.
    virtual int GetRegionKind() const = 0;
    // 0 a miss, 1 within tolerance of the band's start, 2 of its end, 3 on the band (with the
    // outline line there and the parameter on it).
    virtual int Pick(const vec2& point, float tolerance, float& parameter, Line*& line) = 0;
    // The band's first and last points in the shape's local frame.
    virtual vec2 GetStartPoint() const = 0;
    virtual vec2 GetEndPoint() const = 0;
    // Rebuilds the band's geometry with the two values the pattern passes.
    virtual void BuildGeometry(int first, int second) = 0;
    // Which line of a sewn pair the band belongs to.
    virtual void SetFirstOfPair(bool first) = 0;
};

} // namespace Velira
