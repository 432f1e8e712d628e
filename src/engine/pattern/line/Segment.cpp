/*
 * Measures a segment of a shape's outline and looks up its points. Positions are fractions of the
 * whole outline, and lengths come from multiplying by the shape's outline length. The extent is
 * held twice, as start and end and as the positions of the first and last points; GetLength uses
 * the former, GetOverlap the latter. Coordinates are read from the roots of the points, so merged
 * points count where their root lies.
 */
#include "engine/pattern/line/Segment.h"

#include "engine/core/Assert.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_segment {

// The middle is used because an end of the segment may be a corner where two lines meet, which
// would leave the choice between them open.
Line* LineAtMiddle(const Shape2D* shape, float from, float to)
{
    if (shape == nullptr)
        return nullptr;
    float local = 0.f;
    return shape->m_LineList.FindLineAt((from + to) / 2.f, local);
}

} // namespace detail_segment

Segment::Segment(float startPosition, float endPosition, bool forward, Pattern* ownerPattern, Shape2D* ownerShape,
                 SegmentSet* /*ignoredSet*/, bool keepDefaults, bool outside, float pointDensity)
    : isForward(forward), pattern(ownerPattern), shape(ownerShape), isOutside(outside)
{
    vlAssert(startPosition < endPosition, __FILE__, __LINE__);
    if (!keepDefaults) {
        start = startPosition;
        end = endPosition;
        // Needs start, end and shape to be set, as GetLength reads them. The fraction is cut off:
        // a length of 10 at density 0.25 gives 2 points.
        pointCount = static_cast<qint32>(GetLength() * pointDensity);
    }
    // Uses the parameters, not the members, because with keepDefaults the members still say 0..1.
    line = detail_segment::LineAtMiddle(shape, startPosition, endPosition);
}

Segment::Segment(float startPosition, float endPosition, Line* onLine, bool forward, Pattern* ownerPattern,
                 Shape2D* ownerShape)
    : start(startPosition), end(endPosition), isForward(forward), line(onLine), pattern(ownerPattern), shape(ownerShape)
{
    vlAssert(start < end, __FILE__, __LINE__);
}

// The members not listed keep their defaults, so a copy also has a pointCount of 0 and is neither
// outside nor split, whatever the other one is.
Segment::Segment(const Segment& other)
    : start(other.start), end(other.end), isForward(other.isForward), line(other.line), pattern(other.pattern),
      shape(other.shape)
{
    vlAssert(start < end, __FILE__, __LINE__);
}

// A segment 0.25..0.75 on an outline of length 200 is 100 long.
float Segment::GetLength() const
{
    if (!vlAssert(shape != nullptr, __FILE__, __LINE__))
        return 0.f;
    return std::fabs(start - end) * shape->m_LineList.outlineLength;
}

float Segment::GetPointSpacing(bool measured) const
{
    // Interior points divide the segment into one gap more than their number: 3 points on a length
    // of 100 are 25 apart.
    if (!measured)
        return GetLength() / static_cast<float>(pointCount + 1);
    if (!vlAssert(points.size() >= 2, __FILE__, __LINE__))
        return 0.f;
    float least = FLT_MAX;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        least = std::min(least, Length(points[i + 1]->GetRoot()->position - points[i]->GetRoot()->position));
    return least;
}

// Counts in outline direction; SeamLine::GetMeshIndex mirrors the index for backward lines. An
// index out of range, or a segment without mesh indexes, gives -1.
qint32 Segment::GetMeshIndex(int index) const
{
    if (!vlAssert(!meshIndexes.empty() && index >= 0 && static_cast<std::size_t>(index) < meshIndexes.size(), __FILE__,
                  __LINE__))
        return -1;
    vlAssert(end > start, __FILE__, __LINE__);
    return meshIndexes[static_cast<std::size_t>(index)];
}

// Reads the first point rather than start, so it needs the points to be in place. The fallback of
// 0 is also a valid position and cannot serve as a test for missing points.
float Segment::GetFirstPosition() const
{
    if (!vlAssert(points.size() >= 2, __FILE__, __LINE__))
        return 0.f;
    return points.front()->position;
}

float Segment::GetLastPosition() const
{
    if (!vlAssert(points.size() >= 2, __FILE__, __LINE__))
        return 0.f;
    return points.back()->position;
}

vec2 Segment::GetPointAtPosition(float x) const
{
    const UBPOnSegment* lower = nullptr;
    const UBPOnSegment* upper = nullptr;
    // Runs on after a match, so at a position where two spans meet the later one is used. Either
    // order of the two positions is accepted, and a position outside the points gives a zero
    // vector.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const UBPOnSegment* a = points[i];
        const UBPOnSegment* b = points[i + 1];
        if (a->position <= x && b->position >= x) {
            lower = a;
            upper = b;
        } else if (b->position <= x && a->position >= x) {
            lower = b;
            upper = a;
        }
    }
    if (!vlAssert(lower != nullptr, __FILE__, __LINE__))
        return {};
    const float span = upper->position - lower->position;
    // Two points at the same outline position: the lower one stands for the span.
    const float t = span != 0.f ? (x - lower->position) / span : 0.f;
    // Rounded so that a coordinate both points share stays as it is (a point put between two points
    // of a horizontal or vertical line lies on it).
    const vec2 from = lower->GetRoot()->position;
    const vec2 to = upper->GetRoot()->position;
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// Works on the outline-wise range f..g of the line and leaves from and to untouched when nothing
// overlaps.
bool Segment::GetOverlap(const ParametricLine& parametricLine, float& from, float& to) const
{
    if (parametricLine.startLine == nullptr || parametricLine.endLine == nullptr)
        return false;
    const float a = parametricLine.startLine->ToOutlineParameter(parametricLine.startPosition);
    const float b = parametricLine.endLine->ToOutlineParameter(parametricLine.endPosition);
    const float c = GetFirstPosition();
    const float d = GetLastPosition();
    float f = parametricLine.isForward ? a : b;
    float g = parametricLine.isForward ? b : a;
    // A line passing the outline's start gets its end one turn further on: 0.8 to 0.2 becomes
    // 0.8..1.2. Equal ends count as a whole turn.
    if (f >= g)
        g += 1.f;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const float lo = std::max(c, f);
        const float hi = std::min(d, g);
        // Touching at a single position is no overlap.
        if (lo < hi) {
            from = (lo - f) / (g - f);
            to = (hi - f) / (g - f);
            if (!parametricLine.isForward) {
                from = 1.f - from;
                to = 1.f - to;
                if (from > to)
                    std::swap(from, to);
            }
            from = std::max(from, 0.f);
            to = std::min(to, 1.f);
            return true;
        }
        // The second attempt tries the range one turn earlier. A segment 0.1..0.2 misses 0.8..1.2
        // but lies within -0.2..0.2 and gives 0.75..1.
        f -= 1.f;
        g -= 1.f;
    }
    return false;
}

// When the segments share both ends, the root of this one's first point is returned.
UBP* Segment::GetCommonEndPoint(const Segment& other) const
{
    if (points.empty() || other.points.empty())
        return nullptr;
    UBP* first = points.front()->GetRoot();
    UBP* last = points.back()->GetRoot();
    UBP* otherFirst = other.points.front()->GetRoot();
    UBP* otherLast = other.points.back()->GetRoot();
    if (first == otherFirst || first == otherLast)
        return first;
    if (last == otherFirst || last == otherLast)
        return last;
    return nullptr;
}

// The order of the points does not matter, so segments running in opposite directions over the
// same roots match.
bool Segment::HasSamePoints(const Segment& other) const
{
    if (points.size() != other.points.size())
        return false;
    for (const UBPOnSegment* entry : points) {
        const UBP* root = entry->GetRoot();
        const bool found = std::any_of(other.points.begin(), other.points.end(),
                                       [root](const UBPOnSegment* o) { return o->GetRoot() == root; });
        if (!found)
            return false;
    }
    return true;
}

} // namespace Velira
