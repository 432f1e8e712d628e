// Loops and chains of traced lines made into new patterns, closed internal shapes and internal
// lines, each added as one undoable step.
#include "engine/core/math/GeometricQueries.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReAddInnerShapeAndSeamList.h"
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"

#include <algorithm>
#include <limits>

namespace Velira {

namespace {

constexpr float TracekClearance = 0.1f;

// The point sequence of a loop or chain.
struct TracedPointSet
{
    std::vector<vec2> positions;
    std::vector<qint32> kinds;
    std::vector<std::vector<vec2>> extras;
};

// The points of every line of the sequence in walking order; forward tells how the last line ran.
TracedPointSet TraceSequencePoints(const LineList& lines, const std::vector<quint32>& sequence, bool& forward)
{
    TracedPointSet points;
    forward = true;
    for (std::size_t i = 0; i < sequence.size(); ++i)
        lines.AppendTracedLine(sequence, i, points.positions, points.kinds, points.extras, forward);
    return points;
}

Shape2D* TraceBuildTracedShape(const TracedPointSet& points, Pattern& owner, bool closed)
{
    auto* shape = new Shape2D;
    shape->BuildOutlineWithRecords(points.positions, points.kinds, &owner, closed, false, points.extras);
    return shape;
}

} // namespace

bool PatternEditor::IsOutlineClear(const std::vector<vec2>& points)
{
    const std::size_t n = points.size();
    for (std::size_t s = 0; s + 1 < n; ++s) {
        for (std::size_t j = s + 2; j < n; ++j) {
            float t = 0.f;
            const vec2 nearest = ClosestPointOnSegment2D(points[s], points[s + 1], points[j], t);
            if (Length(nearest - points[j]) < TracekClearance)
                return false;
        }
    }
    return true;
}

Pattern* PatternEditor::FindPatternAtPoints(const std::vector<vec2>& positions) const
{
    if (positions.empty())
        return nullptr;
    vec2 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    vec2 hi(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max());
    for (const vec2& p : positions) {
        lo = vec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = vec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    std::vector<vec2> probe = positions;
    probe.push_back(0.5f * (lo + hi));
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr && pattern->TouchesPoints(probe))
            return pattern;
    }
    return nullptr;
}

bool PatternEditor::CreateShapeFromTraceLoop(const LineList& lines, const std::vector<quint32>& loop, bool asPattern)
{
    if (lines.size() < 2)
        return false;
    bool forward = true;
    TracedPointSet points = TraceSequencePoints(lines, loop, forward);
    if (points.positions.size() < 3)
        return false;
    if (!asPattern)
        return AddTracedInternalShapes({points.positions}, {points.kinds}, {points.extras}, true);
    auto pattern = std::make_unique<Pattern>(points.positions, points.kinds, points.extras);
    if (!pattern->ValidateOutline(true))
        return false;
    // The creator's reference, which the insert's undo record keeps.
    Pattern* made = pattern.release();
    ++made->referCount;
    AddPatternWithUndo(made, false);
    return true;
}

bool PatternEditor::AddTracedInternalShapes(const std::vector<std::vector<vec2>>& pointSets,
                                            const std::vector<std::vector<qint32>>& kindSets,
                                            const std::vector<std::vector<std::vector<vec2>>>& extraSets, bool closed)
{
    bool added = false;
    for (std::size_t i = 0; i < pointSets.size() && i < kindSets.size() && i < extraSets.size(); ++i) {
        Pattern* pattern = FindPatternAtPoints(pointSets[i]);
        if (pattern == nullptr)
            continue;
        const TracedPointSet points{pointSets[i], kindSets[i], extraSets[i]};
        const bool buildClosed = closed && IsOutlineClear(points.positions);
        // Tried on a scratch copy first, so that a refused shape leaves the pattern untouched.
        bool valid = false;
        {
            Pattern trial(*pattern, false, vec2(), vec2(), false, false, false, false, false);
            Shape2D* scratch = TraceBuildTracedShape(points, trial, buildClosed);
            trial.AddChild(scratch);
            trial.InternalShapes.push_back(scratch);
            trial.OwnedInternalShapes.push_back(scratch);
            valid = trial.ValidateOutline(true);
        }
        if (!valid)
            continue;
        AddInternalShapesWithUndo(pattern, {TraceBuildTracedShape(points, *pattern, buildClosed)}, false);
        added = true;
    }
    return added;
}

bool PatternEditor::CreateInternalLinesFromChains(const LineList& lines,
                                                  const std::vector<std::vector<quint32>>& chains)
{
    std::vector<std::vector<vec2>> pointSets;
    std::vector<std::vector<qint32>> kindSets;
    std::vector<std::vector<std::vector<vec2>>> extraSets;
    for (const std::vector<quint32>& chain : chains) {
        if (chain.empty())
            continue;
        bool forward = true;
        TracedPointSet points = TraceSequencePoints(lines, chain, forward);
        const Line* last = lines[chain.back()];
        const Point* end = forward ? last->m_EndPoint : last->m_StartPoint;
        points.positions.push_back(end->position);
        points.kinds.push_back(end->kind);
        points.extras.push_back(end->sizePositions);
        pointSets.push_back(std::move(points.positions));
        kindSets.push_back(std::move(points.kinds));
        extraSets.push_back(std::move(points.extras));
    }
    return AddTracedInternalShapes(pointSets, kindSets, extraSets, false);
}

} // namespace Velira
