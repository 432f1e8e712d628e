// The selected points of the patterns lined up on the horizontal or vertical line through the
// picked point, with undo; refused before anything moves when two points would meet.
#include "engine/core/ElementType.h"
#include "engine/core/Messages.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/ShapePointLine.h"
#include "engine/undo/UnReTranslation.h"

#include <memory>

namespace Velira {

namespace detail_align_points {

// The shape's selected outline points in outline order, its selected lines and their control points.
ShapePointLine SnapshotOfSelection(Shape2D& shape)
{
    // The lists do not own their points, which still belong to the shape, so dropping a snapshot
    // deletes nothing.
    PointList points(false);
    for (Point* point : shape.m_PointList)
        if (point != nullptr && point->IsSelected())
            points.push_back(point);
    PointList controls(false);
    LineList lines;
    for (Line* line : shape.m_LineList) {
        if (line == nullptr || !line->IsSelected())
            continue;
        lines.push_back(line);
        // Every control point of a selected line is taken, whether or not the control point itself
        // is selected, so a curve moves together with its line.
        for (Point* control : line->m_ControlPoints)
            if (control != nullptr)
                controls.push_back(control);
    }
    // The snapshot starts without offsets; AlignSelectedPoints fills m_Offsets later, in the order
    // points first, then control points.
    return ShapePointLine(&shape, points, controls, lines, {}, vec2(0.f, 0.f), vec2(0.f, 0.f));
}

// Two points of the list with exactly the same coordinate across the axis would meet.
bool HasCoincidence(const PointList& points, const Matrix3& global, bool alongXAxis)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        const vec2 a = global.TransformPoint(points[i]->position);
        for (std::size_t j = 0; j < points.size(); ++j) {
            if (i == j)
                continue;
            const vec2 b = global.TransformPoint(points[j]->position);
            // Aligning on a horizontal line changes only y, so points sharing an x land on one
            // spot: (3, 1) and (3, 7) with a target y of 4 both end at (3, 4). The comparison is
            // exact, so x values of 3 and 3.001 do not count as meeting.
            if (alongXAxis ? a.x == b.x : a.y == b.y)
                return true;
        }
    }
    return false;
}

// Moves each point (and its twin point) by its stored global offset, negated when back is set.
void MoveByOffsets(ShapePointLine& snapshot, bool back)
{
    const Matrix3 inverse = snapshot.m_Shape->GetInverseGlobalMatrix();
    std::size_t k = 0;
    // k runs on across both lists, so this order must match the one in which AlignSelectedPoints
    // stored the offsets, or points would take each other's moves.
    for (PointList* list : {&snapshot.m_Points, &snapshot.m_ControlPoints}) {
        for (Point* point : *list) {
            const vec2 offset = back ? -snapshot.m_Offsets[k] : snapshot.m_Offsets[k];
            // Offsets are stored in global coordinates while points live in the shape's frame.
            // TransformVector is used because an offset is a direction and must not pick up the
            // shape's translation.
            point->Move(inverse.TransformVector(offset), true);
            ++k;
        }
    }
    snapshot.RefreshShapeAndTwin();
}

} // namespace detail_align_points

// Works in passes: collect the selection, check all of it and find the target, move, then
// validate. With alongXAxis set the points end on one horizontal line, otherwise on one vertical
// line.
void PatternEditor::AlignSelectedPoints(bool alongXAxis)
{
    std::vector<ShapePointLine> snapshots;
    std::vector<Pattern*> toValidate;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        if (pattern->IsSelected()) {
            // Only patterns that are selected themselves are validated after the move; internal
            // shapes are moved without an outline check of their own.
            toValidate.push_back(pattern);
            snapshots.push_back(detail_align_points::SnapshotOfSelection(*pattern));
        }
        // Children are looked at even when their pattern is not selected, so points of an internal
        // shape can be aligned alone.
        for (Transformer* child : pattern->children) {
            auto* shape = dynamic_cast<Shape2D*>(child);
            if (shape == nullptr || !shape->IsSelected())
                continue;
            // Graphics and buttonholes move only as a whole.
            if (shape->type == ElementType::PrintTexture && !shape->IsWhollySelected(false))
                continue;
            snapshots.push_back(detail_align_points::SnapshotOfSelection(*shape));
        }
    }

    vec2 target(0.f, 0.f);
    // This loop runs over every snapshot before the first move, so a refusal here has nothing to
    // take back.
    for (const ShapePointLine& snapshot : snapshots) {
        const Matrix3 global = snapshot.m_Shape->GetGlobalMatrix();
        if (detail_align_points::HasCoincidence(snapshot.m_Points, global, alongXAxis) ||
            detail_align_points::HasCoincidence(snapshot.m_ControlPoints, global, alongXAxis) ||
            snapshot.m_IsWholeShape) {
            ShowMessage(
                QCoreApplication::translate(
                    "PatternEditor", "Pattern segments and/or points are intersecting. Please move them apart.") +
                QStringLiteral("Pattern Name :%1").arg(snapshot.m_Shape->name));
            return;
        }
        // The picked point sets the target for all shapes. If several shapes have one, the last
        // snapshot in the list decides.
        if (const Point* picked = snapshot.m_Shape->m_PickedPoint)
            target = global.TransformPoint(picked->position);
    }

    for (ShapePointLine& snapshot : snapshots) {
        const Matrix3 global = snapshot.m_Shape->GetGlobalMatrix();
        snapshot.m_Offsets.clear();
        for (PointList* list : {&snapshot.m_Points, &snapshot.m_ControlPoints}) {
            for (const Point* point : *list) {
                const vec2 at = global.TransformPoint(point->position);
                // With the target at (10, 4), a point at (3, 7) gets (0, -3) for the horizontal
                // line and (7, 0) for the vertical one; the picked point itself gets a zero
                // offset.
                snapshot.m_Offsets.push_back(alongXAxis ? vec2(0.f, target.y - at.y) : vec2(target.x - at.x, 0.f));
            }
        }
        detail_align_points::MoveByOffsets(snapshot, false);
    }

    for (Pattern* pattern : toValidate) {
        if (pattern->ValidateOutline(true))
            continue;
        // One invalid outline takes back the whole alignment, including shapes that were fine, by
        // applying the stored offsets negated. No undo step is left behind.
        for (ShapePointLine& snapshot : snapshots)
            detail_align_points::MoveByOffsets(snapshot, true);
        return;
    }
    if (snapshots.empty())
        return;
    // The snapshots already hold the offsets that were applied, which is what the translation
    // record needs to move the points back and forth.
    PushBackUndoStack(std::make_unique<UnReTranslation>(this, snapshots));
}

// Tells whether an alignment makes sense: at least two selected outline points, counted over all
// shapes together. One point in each of two shapes is enough, while control points are not
// counted.
bool PatternEditor::CanAlignSelectedPoints()
{
    std::vector<ShapePointLine> snapshots;
    CollectPointEditSnapshots(false, snapshots, vec2(0.f, 0.f), 0, vec2(0.f, 0.f));
    int count = 0;
    for (const ShapePointLine& snapshot : snapshots) {
        for (const Point* point : snapshot.m_Shape->m_PointList)
            if (point != nullptr && point->IsSelected())
                ++count;
    }
    return count >= 2;
}

} // namespace Velira
