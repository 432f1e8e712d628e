/*
 * Answers whether an outline is too tight to mesh, through read-only queries that share one strict
 * limit of 0.1 mm and stop at the first offence. Three of them measure inside one shape, in its
 * local frame. The hole test compares two shapes and so first brings both into the global frame.
 * Tests on whole lines use the straight chord between the ends, which is why they pass over lines
 * that are not nearly straight.
 */
#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/shape/Shape2D.h"

#include <vector>

namespace Velira {

namespace detail_shape2dspacing {

// Outline features closer than this (millimetres) cannot be meshed and sewn reliably.
constexpr float kTooClose = 0.1f;

// Measures to the segment, not to the endless line through it: p (5,4) against (0,0)-(2,0) gives
// 5, not 4. The parameter t is demanded by the helper and dropped here.
float DistanceToSegment(const vec2& p, const vec2& a, const vec2& b)
{
    float t = 0.f;
    return Length(p - ClosestPointOnSegment2D(a, b, p, t));
}

// A chord of a nearly straight line.
struct Chord
{
    vec2 start;
    vec2 end;
};

// Whether the point lies too close to the chord.
bool IsNear(const vec2& p, const Chord& chord)
{
    return DistanceToSegment(p, chord.start, chord.end) < kTooClose;
}

} // namespace detail_shape2dspacing

using namespace detail_shape2dspacing;

bool Shape2D::HasCrowdedOutline() const
{
    const std::size_t n = m_LineList.size();
    const auto start = [this](std::size_t i) { return m_LineList[i]->m_StartPoint->position; };
    const auto end = [this](std::size_t i) { return m_LineList[i]->m_EndPoint->position; };
    // Starts are compared for curves too, before the chord tests, which look at nearly straight
    // lines alone.
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (Length(start(i) - start(j)) < kTooClose)
                return true;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!m_LineList[i]->IsNearlyStraight())
            continue;
        const Chord chordI{start(i), end(i)};
        for (std::size_t j = i + 1; j < n; ++j) {
            if (!m_LineList[j]->IsNearlyStraight())
                continue;
            const Chord chordJ{start(j), end(j)};
            // Neighbouring lines share an end: only the far end of one is held against the other.
            bool crowded = false;
            // The shared corner would measure 0 and condemn every normal outline. With i
            // (0,0)-(10,0) and j (10,0)-(0,0.05), the start of i is 0.05 from j, so the pair is
            // crowded; with j ending at (10,5) it is 10 away and passes.
            if (Length(end(i) - start(j)) < kTooClose)
                crowded = IsNear(start(i), chordJ);
            else if (Length(start(i) - end(j)) < kTooClose)
                crowded = IsNear(start(j), chordI);
            else
                crowded = IsNear(start(i), chordJ) || IsNear(start(j), chordI);
            if (crowded)
                return true;
        }
    }
    return false;
}

bool Shape2D::IsHoleTooClose(const Shape2D& hole) const
{
    // Curves stand as their chords, compared in the global frame.
    const auto chords = [](const Shape2D& shape) {
        const Matrix3 global = shape.GetGlobalMatrix();
        std::vector<Chord> result;
        for (const Line* line : shape.m_LineList) {
            // Lines that are not nearly straight add no chord, so a shape made of such curves
            // yields an empty list and the answer is false.
            if (line->IsNearlyStraight())
                result.push_back({global.TransformPoint(line->m_StartPoint->position),
                                  global.TransformPoint(line->m_EndPoint->position)});
        }
        return result;
    };
    const std::vector<Chord> outline = chords(*this);
    const std::vector<Chord> holeLines = chords(hole);
    for (const Chord& a : outline) {
        for (const Chord& b : holeLines) {
            // Two segments that do not cross are nearest at an end of one of them, so testing the
            // four ends finds the gap.
            if (IsNear(b.start, a) || IsNear(b.end, a) || IsNear(a.start, b) || IsNear(a.end, b))
                return true;
        }
    }
    return false;
}

// Returns the first line whose two ends lie less than 0.1 mm apart, or null when there is none.
// The line still belongs to this shape.
const Line* Shape2D::FindCrossedLine() const
{
    const LineList& lines = m_LineList;
    // A single closed curve starts and ends on the same Point object, so its end distance of 0 is
    // legitimate and must not be reported.
    if (lines.size() == 1 && lines.front()->IsCurved() && lines.front()->m_StartPoint == lines.front()->m_EndPoint)
        return nullptr;
    for (const Line* line : lines) {
        if (Length(line->m_EndPoint->position - line->m_StartPoint->position) < kTooClose)
            return line;
    }
    return nullptr;
}

bool Shape2D::HasFoldedControlPolygon() const
{
    // Written as j + 1 < size because size - 1 would wrap round on an empty list.
    for (std::size_t j = 0; j + 1 < m_LineList.size(); ++j) {
        const Line& first = *m_LineList[j];
        const Line& second = *m_LineList[j + 1];
        // Quadratic handles and Bezier handles may lie anywhere.
        const auto skipped = [](const Line& line) {
            return line.GetKind() == LineKind::QuadraticCurve || line.GetKind() == LineKind::CubicBezier;
        };
        if (skipped(first) || skipped(second))
            continue;
        // Start and control points of the first line, then every point of the second.
        std::vector<vec2> polygon;
        const auto firstCount = static_cast<int>(first.m_ControlPoints.size());
        // Stops before the end point of the first line, which the second line supplies again as
        // its index 0. A repeated point would make a zero distance and a false fold.
        for (int k = 0; k <= firstCount; ++k)
            polygon.push_back(first.GetPointByIndex(k)->position);
        const auto secondCount = static_cast<int>(second.m_ControlPoints.size());
        for (int k = 0; k <= secondCount + 1; ++k)
            polygon.push_back(second.GetPointByIndex(k)->position);
        for (std::size_t k = 0; k + 2 < polygon.size(); ++k) {
            const vec2& a = polygon[k];
            const vec2& b = polygon[k + 1];
            const vec2& c = polygon[k + 2];
            // With a (0,0) and b (10,0), c at (4,0.05) doubles back to 0.05 from the arm and
            // counts as a fold, while c at (20,0) runs straight on, 10 away.
            if (DistanceToSegment(c, a, b) < kTooClose || DistanceToSegment(a, b, c) < kTooClose)
                return true;
        }
    }
    return false;
}

} // namespace Velira
