#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QtGlobal>
#include <algorithm>

namespace Velira {

// Stand-in until Outline edges: the record fields, the ends and the box that the edge grid and the
// drag edge lists use; the outline-edge queries come with the full record.
class Edge
{
public:
    virtual ~Edge() = default;

    virtual vec2 GetStart() const { return start; }
    virtual vec2 GetEnd() const { return end; }
    // ---- The ends copied out --------------------------------------------------------------------
    void GetStart(vec2& out) const { out = GetStart(); }
    void GetEnd(vec2& out) const { out = GetEnd(); }
    // ---------------------------------------------------------------------------------------
    // The box of the two ends grown by tolerance + 1e-5 on every side.
    virtual void UpdateBounds(float tolerance)
    {
        const vec2 a = GetStart();
        const vec2 b = GetEnd();
        const float grow = tolerance + 1e-5f;
        minX = std::min(a.x, b.x) - grow;
        maxX = std::max(a.x, b.x) + grow;
        minY = std::min(a.y, b.y) - grow;
        maxY = std::max(a.y, b.y) + grow;
    }

    vec2 start;
    vec2 end;
    qint32 id = 0;
    float minX = 0.f;
    float minY = 0.f;
    float maxX = 0.f;
    float maxY = 0.f;
    bool isOutline = false;
    qint32 visitStamp = -1;
};

} // namespace Velira
