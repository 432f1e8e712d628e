#include "engine/pattern/line/Line.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_linegrading {

constexpr float kDegreesToRadians = 0.017453292f;

// Graded position j of a control point s between its graded neighbours p and q, blended by v
// (0 at p, 1 at q): the neighbours' offsets from their base positions are blended in direction
// and length and added to s's own position. Offsets too short to have a direction, or pointing
// nearly opposite ways, leave s at its own position.
vec2 BlendGradedPosition(const Point& s, const Point& p, const Point& q, std::size_t j, std::size_t base, float v)
{
    vec2 o1 = p.sizePositions[j] - p.sizePositions[base];
    vec2 o2 = q.sizePositions[j] - q.sizePositions[base];
    const float lengthP = Length(o1);
    const float lengthQ = Length(o2);
    if (lengthP <= 0.001f || lengthQ <= 0.001f)
        return s.position;
    Normalize2(o1);
    Normalize2(o2);
    const float angleP = GetAngle2D(o1.x, o1.y);
    const float angleQ = GetAngle2D(o2.x, o2.y);
    const float turn = std::min(GetAngleBetween2D(o1, o2), GetAngleBetween2D(o2, o1));
    // The direction turns from p's offset towards q's the shorter way round. Which of the two
    // angles is the greater does not say which way that is once the turn crosses 0 degrees (350
    // towards 10 runs through 0, not down through 340), so the way is that of the signed difference.
    float difference = angleQ - angleP;
    if (difference > 180.f)
        difference -= 360.f;
    else if (difference < -180.f)
        difference += 360.f;
    const float angle = difference < 0.f ? angleP - turn * v : angleP + turn * v;
    const float length = lengthP > lengthQ ? lengthP - (lengthP - lengthQ) * v : lengthP + (lengthQ - lengthP) * v;
    if (turn > 170.f)
        return s.position;
    const float radians = angle * kDegreesToRadians;
    return s.position + length * vec2(std::cos(radians), std::sin(radians));
}

} // namespace detail_linegrading

Point* Line::FindNextGradedPoint(int index, std::size_t count) const
{
    const int last = static_cast<int>(m_ControlPoints.size()) + 1;
    for (int i = index + 1; i <= last; ++i) {
        Point* point = GetPointByIndex(i);
        if (point != nullptr && point->sizePositions.size() == count)
            return point;
    }
    return nullptr;
}

void Line::GradeControlPoints(int baseSize)
{
    if (m_StartPoint == nullptr || m_EndPoint == nullptr || m_ControlPoints.empty() || baseSize < 0)
        return;
    const std::size_t n = m_StartPoint->sizePositions.size();
    const auto base = static_cast<std::size_t>(baseSize);
    if (n < 2 || m_EndPoint->sizePositions.size() < 2 || base >= n || base >= m_EndPoint->sizePositions.size())
        return;
    m_ControlPoints.Renumber();

    const int k = static_cast<int>(m_ControlPoints.size());
    // The curve parameter of the point at uniform index i: the ends sit at 0 and 1.
    const auto parameterOf = [&](int i) {
        if (i == 0)
            return 0.f;
        if (i == k + 1)
            return 1.f;
        return GetControlPointParameter(i - 1);
    };
    for (int i = 1; i <= k; ++i) {
        Point* s = m_ControlPoints[static_cast<std::size_t>(i - 1)];
        if (s->sizePositions.size() == n)
            continue;
        int previous = i - 1;
        while (previous > 0 && GetPointByIndex(previous)->sizePositions.size() != n)
            --previous;
        Point* p = GetPointByIndex(previous);
        Point* q = FindNextGradedPoint(i, n);
        if (p == nullptr || p->sizePositions.size() != n || q == nullptr)
            continue;
        int next = i + 1;
        while (GetPointByIndex(next) != q)
            ++next;

        s->sizePositions.clear();
        const float c = parameterOf(previous);
        const float d = parameterOf(next);
        const float e = parameterOf(i);
        const float v = e * (d - c) + c;
        for (std::size_t j = 0; j < n; ++j)
            s->sizePositions.push_back(j == base ? s->position
                                                 : detail_linegrading::BlendGradedPosition(*s, *p, *q, j, base, v));
    }
}

} // namespace Velira
