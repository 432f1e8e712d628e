/*
 * Checks a pattern's outline, holes and graphics for faults that would spoil a triangulation, and
 * answers related questions about shapes placed on it. The list check runs the per-pattern check,
 * which goes through crowding, overlap and placement tests before it triangulates the sampled
 * outlines to find crossings. Shapes keep their points in local coordinates, so outlines are
 * brought to global ones for triangulation and to the pattern's own for point tests. Entries in
 * the shape lists may be null and are skipped.
 */
#include "engine/core/Assert.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/triangulate/Triangulate.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/SegmentSetList.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/IPatternEditorContext.h"

#include <QtCore/QCoreApplication>

namespace Velira {

namespace detail_patternoutlinevalidation {

// The text is looked up at run time under the context "Pattern", so callers mark their literals
// with QT_TRANSLATE_NOOP under that same context. A text without a translation is shown as
// written.
void ShowValidationMessage(const char* text)
{
    ShowMessage(QCoreApplication::translate("Pattern", text));
}

// Appends the shape's sampled outline in global coordinates: a curve by its samples, a straight
// line by its start; an open outline adds its last point. Consecutive points are joined, and a
// closed outline back to its first.
void AppendSampledOutline(const Shape2D& shape, TriangulateInput& in)
{
    if (shape.m_LineList.empty())
        return;
    const Matrix3 global = shape.GetGlobalMatrix();
    // Points are stored as x, y pairs, so the index of this outline's first point is half the
    // count so far: with 16 numbers already present it starts at 8. This lets several outlines
    // share one input.
    const auto first = static_cast<std::int32_t>(in.points.size() / 2);
    const auto add = [&in, &global](const vec2& local) {
        const vec2 p = global.TransformPoint(local);
        in.points.push_back(p.x);
        in.points.push_back(p.y);
    };
    for (const Line* line : shape.m_LineList) {
        if (line->IsCurved() && line->m_Samples.size() > 1) {
            // The last sample is left out because the next line's start, or the closing step for
            // an open outline, supplies that position. Five samples add four points; adding the
            // fifth would enter the joint twice.
            for (std::size_t k = 0; k + 1 < line->m_Samples.size(); ++k)
                add(line->m_Samples[k]);
        } else {
            add(line->m_StartPoint->position);
        }
    }
    const bool closed = shape.m_LineList.IsClosed();
    if (!closed)
        add(shape.m_LineList.back()->m_EndPoint->position);
    const auto last = static_cast<std::int32_t>(in.points.size() / 2) - 1;
    // Four straight lines in a closed outline starting at index 0 give points 0 to 3 and segments
    // 0-1, 1-2 and 2-3; the closing step below adds 3-0.
    for (std::int32_t k = first; k < last; ++k) {
        in.segments.push_back(k);
        in.segments.push_back(k + 1);
    }
    // An outline of a single point gets no segment from that point to itself.
    if (closed && last > first) {
        in.segments.push_back(last);
        in.segments.push_back(first);
    }
}

// A point inside a hole: the centroid of the last triangle of its sampled outline that has area.
// None for a hole without area (its points on one line, as a file or a trial unfold may give
// them): such a hole encloses nothing to leave out of the triangulation.
bool FindHoleSamplePoint(const Shape2D& hole, vec2& point)
{
    TriangulateInput in;
    AppendSampledOutline(hole, in);
    TriangulateOutput out;
    // The hole is triangulated alone, with no hole points, so the triangles cover its own inside.
    // On failure the caller's point is left unset and must not be read.
    if (!Triangulate(in, {}, out))
        return false;
    const auto at = [&out](std::int32_t i) {
        return vec2(static_cast<float>(out.points[2 * static_cast<std::size_t>(i)]),
                    static_cast<float>(out.points[2 * static_cast<std::size_t>(i) + 1]));
    };
    bool found = false;
    for (std::size_t t = 0; 3 * t + 2 < out.triangles.size(); ++t) {
        const vec2 a = at(out.triangles[3 * t]);
        const vec2 b = at(out.triangles[3 * t + 1]);
        const vec2 c = at(out.triangles[3 * t + 2]);
        // Zero means the three corners lie on one line, where the centroid would fall on an edge
        // instead of inside. Corners (0,0), (3,0) and (0,3) give 9 and the centroid (1,1).
        if (Cross(b - a, c - a) != 0.f) {
            point = (a + b + c) / 3.f;
            found = true;
        }
    }
    return found;
}

} // namespace detail_patternoutlinevalidation

using namespace detail_patternoutlinevalidation;

void ShowCrossedPointsMessage(int patternNumber, int firstPoint, int secondPoint)
{
    // Pattern 2 with points 3 and 4 ends in "(Pattern: 2, Points: 3 and 4)" when untranslated.
    const QString text =
        QCoreApplication::translate("Pattern", "Two continuous points are crossed. Please remove a point.") +
        QStringLiteral("(%1 %2, %3 %4 and %5)")
            .arg(QCoreApplication::translate("Pattern", "Pattern:"))
            .arg(patternNumber)
            .arg(QCoreApplication::translate("Pattern", "Points:"))
            .arg(firstPoint)
            .arg(secondPoint);
    ShowMessage(text);
}

// Stops at the first failed test, so at most one of its messages appears. With show false the
// result is the same but these messages are held back.
bool Pattern::ValidateOutline(bool show)
{
    if (!vlAssert(!m_LineList.empty(), __FILE__, __LINE__))
        return false;
    const auto fail = [show](const char* text) {
        if (show)
            ShowValidationMessage(text);
        return false;
    };
    // Passing false keeps the detailed message quiet, so the user doesn't get two for one fault.
    if (HasCrossedPoints(false))
        return fail(QT_TRANSLATE_NOOP("Pattern", "Points are too close together. Please move or remove a point."));
    if (HasPointsOrLinesTooClose())
        return fail(
            QT_TRANSLATE_NOOP("Pattern", "Lines and/or points are too close together. Please move them apart."));
    std::vector<const Shape2D*> holes;
    for (const Shape2D* shape : InternalShapes) {
        if (shape != nullptr && shape->m_IsHole)
            holes.push_back(shape);
    }
    for (std::size_t i = 0; i < holes.size(); ++i) {
        // Starting at i + 1 tests each pair once: three holes give 0-1, 0-2 and 1-2. Each pair is
        // asked in both directions, and one that isn't outside is enough to fail.
        for (std::size_t j = i + 1; j < holes.size(); ++j) {
            if (!holes[i]->IsShapeOutside(*holes[j]) || !holes[j]->IsShapeOutside(*holes[i]))
                return fail(QT_TRANSLATE_NOOP("Pattern", "Hole shapes should not overlap."));
        }
    }
    for (const Shape2D* hole : holes) {
        if (IsShapeOutside(*hole))
            return fail(QT_TRANSLATE_NOOP("Pattern", "Hole shapes should be inside a pattern."));
    }
    for (const FabricShape2D* graphic : PrintTextures) {
        // Here both directions must report outside before the graphic is refused, unlike the hole
        // pairs above.
        if (graphic != nullptr && IsShapeOutside(*graphic) && graphic->IsShapeOutside(*this))
            return fail(QT_TRANSLATE_NOOP("Pattern", "Graphics must be placed inside a pattern."));
    }
    return CheckOutlineIntersections(show);
}

bool Pattern::HasCrossedPoints(bool detail) const
{
    const Line* crossed = FindCrossedLine();
    // The pattern's own outline comes first; internal shapes are searched only while nothing has
    // been found, so the first crossed line is the one reported.
    for (std::size_t i = 0; crossed == nullptr && i < InternalShapes.size(); ++i) {
        if (InternalShapes[i] != nullptr)
            crossed = InternalShapes[i]->FindCrossedLine();
    }
    if (crossed == nullptr)
        return false;
    if (detail)
        ShowCrossedPointsMessage(patternIndex, crossed->m_StartPoint->m_Index, crossed->m_EndPoint->m_Index);
    return true;
}

bool Pattern::HasPointsOrLinesTooClose() const
{
    if (HasCrowdedOutline() || HasFoldedControlPolygon())
        return true;
    for (const Shape2D* shape : InternalShapes) {
        if (shape != nullptr && shape->HasFoldedControlPolygon())
            return true;
    }
    // Crowding and distance are tested for holes only; other internal shapes just need an unfolded
    // control polygon.
    for (const Shape2D* shape : InternalShapes) {
        if (shape != nullptr && shape->m_IsHole && (shape->HasCrowdedOutline() || IsHoleTooClose(*shape)))
            return true;
    }
    return false;
}

bool Pattern::CheckOutlineIntersections(bool show) const
{
    TriangulateInput in;
    AppendSampledOutline(*this, in);
    for (const Shape2D* shape : InternalShapes) {
        if (shape == nullptr || !shape->m_IsHole)
            continue;
        AppendSampledOutline(*shape, in);
        vec2 inside;
        // A hole without area still has its outline in the input, so its crossings are noticed,
        // but it gives no hole point.
        if (FindHoleSamplePoint(*shape, inside)) {
            in.holes.push_back(inside.x);
            in.holes.push_back(inside.y);
        }
    }
    // A pattern and a hole of four points each put in 16 numbers; two crossings would return 20
    // and fail the size test. A triangulation that fails outright counts as an intersection too.
    TriangulateOutput out;
    // Crossing segments are split at a new point, so any point beyond the input marks a crossing.
    const bool ok = Triangulate(in, {}, out) && out.points.size() == in.points.size();
    if (!ok && show)
        ShowValidationMessage(QT_TRANSLATE_NOOP("Pattern", "Pattern outlines and/or holes are intersecting."));
    return ok;
}

// The answer depends on the kind of shape. A hole gets true only if it lies inside the pattern,
// crosses no outline and is clear of the other holes; any other shape gets true as soon as some
// part touches the pattern.
bool Pattern::OverlapsShape(const Shape2D& shape) const
{
    if (shape.m_PointList.empty())
        return false;
    // The right-hand matrix applies first: shape to global, then global to pattern.
    const Matrix3 toPattern = GetInverseGlobalMatrix() * shape.GetGlobalMatrix();
    if (shape.m_IsHole) {
        // One point is enough, since an outline that doesn't cross the pattern's stays on the same
        // side throughout.
        if (!IsPointInside(toPattern.TransformPoint(shape.m_PointList.front()->position)) || OutlinesIntersect(shape))
            return false;
        // The shape itself is skipped, as it may already be in the list and would be compared with
        // itself.
        for (const Shape2D* hole : InternalShapes) {
            if (hole != nullptr && hole != &shape && hole->m_IsHole &&
                (!hole->IsShapeOutside(shape) || !shape.IsShapeOutside(*hole)))
                return false;
        }
        return true;
    }
    if (OutlinesIntersect(shape))
        return true;
    const auto touches = [this, &toPattern](const vec2& local) {
        const vec2 p = toPattern.TransformPoint(local);
        return IsPointInside(p) || IsPointOnOutlineChord(p);
    };
    for (const Point* point : shape.m_PointList) {
        if (touches(point->position))
            return true;
    }
    // A curve can bulge into the pattern while its end points stay outside, so its inner samples
    // are tested as well: of five samples, those at 1, 2 and 3.
    for (const Line* line : shape.m_LineList) {
        if (!line->IsCurved())
            continue;
        if (!vlAssert(line->m_Samples.size() > 1, __FILE__, __LINE__))
            continue;
        for (std::size_t k = 1; k + 1 < line->m_Samples.size(); ++k) {
            if (touches(line->m_Samples[k]))
                return true;
        }
    }
    return false;
}

// Compares addresses, so an identical copy isn't found; -1 means the shape isn't in this pattern.
int Pattern::IndexOfInternalShape(const Shape2D* shape) const
{
    for (std::size_t i = 0; i < InternalShapes.size(); ++i) {
        if (InternalShapes[i] == shape)
            return static_cast<int>(i);
    }
    return -1;
}

void Pattern::CollectCutSegments(std::vector<Segment*>& segments) const
{
    using namespace detail_patternoutlinevalidation;
    // Cleared before any early return, so the caller never sees results from an earlier call.
    segments.clear();
    const Shape2D* cutter = nullptr;
    // Only the first selected internal shape is used, even if several are selected.
    for (const Shape2D* shape : InternalShapes) {
        if (shape != nullptr && shape->IsSelected()) {
            cutter = shape;
            break;
        }
    }
    if (cutter == nullptr)
        return;
    IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (!vlAssert(editor != nullptr, __FILE__, __LINE__))
        return;
    const SegmentSetList* sets = editor->GetSegmentSets();
    const Matrix3 toPattern = GetInverseGlobalMatrix() * cutter->GetGlobalMatrix();
    for (Segment* segment : cutter->m_SegmentList) {
        if (segment == nullptr || segment->line == nullptr || !segment->line->IsSelected())
            continue;
        if (!vlAssert(segment->points.size() >= 2, __FILE__, __LINE__))
            continue;
        const Line& line = *segment->line;
        // Segment positions are outline parameters, not coordinates: ends at 2.0 and 3.0 give 2.5,
        // which must lie in the line's own range before it is converted to a point on the line.
        const float middle = 0.5f * (segment->points.front()->position + segment->points.back()->position);
        if (!vlAssert(line.m_OutlineStart <= middle && middle <= line.m_OutlineEnd, __FILE__, __LINE__))
            continue;
        const vec2 point = toPattern.TransformPoint(line.GetPointAt(line.FromOutlineParameter(middle)));
        if (!IsPointInCloth(point, true))
            continue;
        // A segment that belongs to no set is sewn to nothing, so it cannot lie on the boundary.
        const SegmentSet* set = sets != nullptr ? sets->FindSetOf(segment) : nullptr;
        // One such segment voids the whole result: those already gathered are dropped, so the
        // caller gets all usable segments or none.
        if (set != nullptr && set->segments.size() > 1 && set->HasBoundarySegmentOf(this)) {
            ShowValidationMessage(QT_TRANSLATE_NOOP("Pattern", "Internal lines cannot overlap the pattern boundary."));
            segments.clear();
            return;
        }
        segments.push_back(segment);
    }
}

bool PatternList::ValidateOutlines()
{
    // Stops at the first pattern that fails, so messages don't pile up for the rest. An empty list
    // is valid.
    for (Pattern* pattern : *this) {
        if (pattern != nullptr && !pattern->ValidateOutline(true))
            return false;
    }
    return true;
}

} // namespace Velira
