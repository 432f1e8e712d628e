/*
 * Answers where points, polylines and other shapes lie relative to a shape's outline, and finds
 * its lines by identity or by a shared point. Most of the area tests come down to IsPointInside,
 * which works in the shape's local coordinates, so callers with global input go through the
 * inverse global matrix first. Shape against shape combines that test for a single point with a
 * check that the outlines don't cross.
 */
#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>

namespace Velira {

namespace detail_shape2dcontainment {

// Distance from p to the chord of line, clamped to the chord.
float ChordDistance(const Line& line, const vec2& p)
{
    // Only there to receive the position along the segment, which isn't needed here.
    float t = 0.f;
    return Length(p - ClosestPointOnSegment2D(line.m_StartPoint->position, line.m_EndPoint->position, p, t));
}

} // namespace detail_shape2dcontainment

// Counts crossings by the even-odd rule: a point in the middle of a square meets one side and is
// inside, while a point beside it meets none or two. An open outline has no inside.
bool Shape2D::IsPointInside(const vec2& localPoint) const
{
    if (!m_LineList.IsClosed())
        return false;
    bool degenerate = false;
    int crossings = 0;
    for (const Line* line : m_LineList)
        crossings += line->CountRayCrossingsX(localPoint, degenerate);
    if (!degenerate)
        return crossings % 2 == 1;
    // The horizontal ray met an end level with the point: the vertical ray decides alone.
    bool ignored = false;
    // Starts again from zero, because the count from the horizontal ray is of no use once an end
    // was met.
    crossings = 0;
    for (const Line* line : m_LineList)
        crossings += line->CountRayCrossingsY(localPoint, ignored);
    return crossings % 2 == 1;
}

bool Shape2D::IsPointOnOutlineChord(const vec2& localPoint) const
{
    return std::any_of(m_LineList.begin(), m_LineList.end(), [&localPoint](const Line* line) {
        return detail_shape2dcontainment::ChordDistance(*line, localPoint) < 0.001f;
    });
}

Line* Shape2D::FindLineByGID(const ElementGID& wanted) const
{
    for (Line* line : m_LineList) {
        if (line == nullptr)
            continue;
        const ElementGID& own = line->m_LineGID;
        // The remaining fields of the identity don't take part, and the first match in list order
        // wins.
        if (own.patternGID == wanted.patternGID && own.shapeGID == wanted.shapeGID && own.flag1 == wanted.flag1)
            return line;
    }
    return nullptr;
}

// Tests outline against outline only, so a shape lying wholly within the other doesn't intersect
// it.
bool Shape2D::OutlinesIntersect(const Shape2D& other) const
{
    const Matrix3 mine = GetGlobalMatrix();
    const Matrix3 theirs = other.GetGlobalMatrix();
    for (const Line* a : m_LineList) {
        for (const Line* b : other.m_LineList) {
            if (a->Intersects(mine, *b, theirs))
                return true;
        }
    }
    return false;
}

bool Shape2D::ContainsShape(const Shape2D& other, const Matrix3& otherToGlobal) const
{
    // A shape without points has no place to test.
    if (other.m_PointList.empty())
        return false;
    const vec2 q =
        GetInverseGlobalMatrix().TransformPoint(otherToGlobal.TransformPoint(other.m_PointList.front()->position));
    // One point is enough: if the outlines never cross, the rest of the other shape is on the same
    // side as that point.
    return IsPointInside(q) && !OutlinesIntersect(other);
}

// Not the opposite of ContainsShape: both are false for crossing outlines and for a shape without
// points.
bool Shape2D::IsShapeOutside(const Shape2D& other) const
{
    if (other.m_PointList.empty())
        return false;
    const vec2 q = GetInverseGlobalMatrix().TransformPoint(
        other.GetGlobalMatrix().TransformPoint(other.m_PointList.front()->position));
    return !IsPointInside(q) && !OutlinesIntersect(other);
}

bool Shape2D::IsTouchedByPolyline(const std::vector<vec2>& globalPoints) const
{
    if (m_LineList.empty())
        return false;
    const Matrix3 inverse = GetInverseGlobalMatrix();
    std::vector<vec2> local;
    local.reserve(globalPoints.size());
    for (const vec2& p : globalPoints)
        local.push_back(inverse.TransformPoint(p));
    for (const vec2& p : local) {
        if (IsPointInside(p))
            return true;
    }
    // Catches a segment that passes over the shape with both ends outside: from (-1, 2) to (5, 2)
    // across a square from 0 to 4, the midpoint (2, 2) is inside.
    for (std::size_t i = 0; i + 1 < local.size(); ++i) {
        if (IsPointInside((local[i] + local[i + 1]) * 0.5f))
            return true;
    }
    for (const Line* line : m_LineList) {
        for (const vec2& p : local) {
            if (detail_shape2dcontainment::ChordDistance(*line, p) < 0.1f)
                return true;
        }
    }
    return false;
}

// Appends to both lists in step, so directions[i] belongs to lines[i] if they were equally long
// before. The point is matched by address, not by position.
void Shape2D::CollectLineDirectionsAtPoint(const Point* point, std::vector<Line*>& lines,
                                           std::vector<vec2>& directions) const
{
    const Matrix3 global = GetGlobalMatrix();
    for (Line* line : m_LineList) {
        const bool atStart = line->m_StartPoint == point;
        if (!atStart && line->m_EndPoint != point)
            continue;
        lines.push_back(line);
        const std::vector<vec2>& samples = line->m_Samples;
        if (!line->IsCurved() || samples.size() < 2) {
            // Subtracting two transformed points cancels the translation; the length is left
            // unnormalised.
            directions.push_back(global.TransformPoint(line->m_EndPoint->position) -
                                 global.TransformPoint(line->m_StartPoint->position));
        } else {
            // The tangent of the curve at the point, from its neighbouring sample.
            const vec2 neighbour = atStart ? samples[1] : samples[samples.size() - 2];
            directions.push_back(global.TransformPoint(point->position) - global.TransformPoint(neighbour));
        }
    }
}

} // namespace Velira
