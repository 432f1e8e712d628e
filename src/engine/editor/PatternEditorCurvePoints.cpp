// Switching the picked outline point between a corner and a point the curve passes through, and
// merging the two lines at a corner into one line (with the shape's twin), as one undo step.
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/UnReLineEdits.h"
#include "engine/undo/UnReMultipleOperations.h"

#include <memory>

namespace Velira {

namespace detail_editor_curve_points {

Pattern* OwningPattern(Shape2D& shape)
{
    if (auto* pattern = dynamic_cast<Pattern*>(&shape); pattern != nullptr && shape.type == ElementType::PatternOutline)
        return pattern;
    return shape.GetPattern();
}

// Whether merging the lines at the shape's picked point leaves its pattern valid, tried on a scratch
// copy of the pattern (the check tells the user why not).
bool TrialMergeIsValid(Shape2D& shape, qint32 kind)
{
    Pattern* pattern = OwningPattern(shape);
    const int pointIndex = shape.m_PointList.IndexOf(shape.m_PickedPoint);
    if (pattern == nullptr || pointIndex < 0)
        return false;
    Pattern scratch(*pattern, false, vec2(), vec2(), false, false, false, false, false);
    Shape2D* target = &shape != pattern ? scratch.CopyOfInternalShape(*pattern, shape) : &scratch;
    if (target == nullptr || static_cast<std::size_t>(pointIndex) >= target->m_PointList.size())
        return false;
    LineList merged(true);
    std::vector<Line*> removed;
    if (!target->MergeLinesAtPoint(target->m_PointList[static_cast<std::size_t>(pointIndex)], merged, removed, kind))
        return false;
    return scratch.ValidateOutline(true);
}

// Without a point to merge at, the answer is the check of the piece as it stands (on a copy, its
// message telling why not); nothing changes, so nothing is recorded.
bool UnmergedPieceIsValid(Shape2D& shape)
{
    Pattern* pattern = OwningPattern(shape);
    if (pattern == nullptr)
        return false;
    Pattern scratch(*pattern, false, vec2(), vec2(), false, false, false, false, false);
    return scratch.ValidateOutline(true);
}

// One shape's merge with what its undo needs: the outline before, the merged line, and the ends of
// seam lines and stitches that lay on the two lines, with their places before.
struct Merge
{
    Shape2D* shape = nullptr;
    PointList points;
    LineList lines;
    std::unique_ptr<LineList> merged;
    std::vector<ParametricLine*> attached;
    std::vector<Line*> endLines;
    std::vector<float> endPositions;
    std::vector<bool> endIsStart;

    // Puts the shape back as it was before the merge; the merged line goes.
    void Revert()
    {
        shape->m_PointList.owning = false;
        shape->m_LineList.owning = false;
        shape->m_PointList = points;
        shape->m_LineList = lines;
        points.owning = false;
        lines.owning = false;
        for (std::size_t k = 0; k < attached.size(); ++k) {
            ParametricLine& line = *attached[k];
            (endIsStart[k] ? line.startLine : line.endLine) = endLines[k];
            (endIsStart[k] ? line.startPosition : line.endPosition) = endPositions[k];
        }
        shape->m_LineList.RebuildAllPoints();
        shape->RefreshGeometry(true);
        merged.reset();
    }
};

// The merge of the lines at the shape's picked point; the ends of seam lines and stitches on the
// two lines move onto the new line, each into the part its old line became. False, nothing changed, when it cannot be
// made.
bool MergeAtPickedPoint(PatternEditor& editor, Shape2D& shape, qint32 kind, Merge& out)
{
    Point* point = shape.m_PickedPoint;
    Line* before = point != nullptr ? shape.m_LineList.FindLineEndingAt(point) : nullptr;
    Line* after = point != nullptr ? shape.m_LineList.FindLineStartingAt(point) : nullptr;
    if (before == nullptr || after == nullptr || before == after)
        return false;
    out.shape = &shape;
    out.points = shape.m_PointList;
    out.lines = shape.m_LineList;
    out.merged = std::make_unique<LineList>(true);
    ClothItems items;
    editor.CollectClothItems(items);
    std::vector<SeamLinePair*> owners;
    ClothItems::CollectLineReferences(items, out.attached, owners, out.endLines, out.endPositions, out.endIsStart,
                                      shape);

    // Where the removed point stood: what ended there goes to the nearest point of the new line.
    const vec2 removedAt = point->position;

    std::vector<Line*> removed;
    if (!shape.MergeLinesAtPoint(point, *out.merged, removed, kind) || out.merged->empty()) {
        out.points.owning = false;
        out.lines.owning = false;
        out.merged.reset();
        out.attached.clear();
        return false;
    }
    Line* joined = out.merged->back();
    vec2 nearest;
    float t0 = 0.f;
    joined->FindNearestPoint(removedAt, nearest, t0);
    ClothItems::RemapLineReferences(items, out.attached, out.endLines, out.endIsStart, removed, {joined}, t0);
    return true;
}

} // namespace detail_editor_curve_points

using namespace detail_editor_curve_points;

bool PatternEditor::MergeLinesAtPickedPoint(Shape2D* shape, qint32 kind, UnReMultipleOperations* group)
{
    if (shape == nullptr)
        return false;
    auto* twin = dynamic_cast<Shape2D*>(shape->GetTwin());
    if (twin != nullptr)
        twin->CopyPickFromTwin();
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    if (shape->m_PickedPoint == nullptr)
        return UnmergedPieceIsValid(*shape);
    if (!TrialMergeIsValid(*shape, kind))
        return false;
    // The twin is checked before either shape changes, so that a refusal there leaves both alone.
    if (twin != nullptr && (twin->m_PickedPoint == nullptr || !TrialMergeIsValid(*twin, kind)))
        return false;

    std::vector<Merge> merges(twin != nullptr ? 2 : 1);
    if (!MergeAtPickedPoint(*this, *shape, kind, merges[0]))
        return false;
    if (twin != nullptr && !MergeAtPickedPoint(*this, *twin, kind, merges[1])) {
        merges[0].Revert();
        return false;
    }

    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);
    std::vector<Shape2D*> shapes;
    std::vector<PointList> points;
    std::vector<LineList> lines;
    std::vector<LineList*> merged;
    std::vector<std::vector<ParametricLine*>> attached;
    std::vector<std::vector<Line*>> endLines;
    std::vector<std::vector<float>> endPositions;
    std::vector<std::vector<bool>> endIsStart;
    for (Merge& merge : merges) {
        shapes.push_back(merge.shape);
        points.push_back(merge.points);
        lines.push_back(merge.lines);
        merge.points.owning = false;
        merge.lines.owning = false;
        merged.push_back(merge.merged.release());
        attached.push_back(std::move(merge.attached));
        endLines.push_back(std::move(merge.endLines));
        endPositions.push_back(std::move(merge.endPositions));
        endIsStart.push_back(std::move(merge.endIsStart));
    }
    auto record =
        std::make_unique<UnReMergeLine>(this, std::move(shapes), std::move(points), std::move(lines), std::move(merged),
                                        std::move(attached), std::move(endLines), std::move(endPositions),
                                        std::move(endIsStart), std::move(selectionBefore), std::move(selectionAfter));
    if (group != nullptr)
        group->Append(std::move(record));
    else
        PushBackUndoStack(std::move(record));
    return true;
}

void PatternEditor::ConvertPickedPoint()
{
    int depth = 0;
    auto* shape = dynamic_cast<Shape2D*>(Transformer::FindDeepestSelected(&Library::GetEditorRoot(), depth));
    if (shape == nullptr || shape->m_PickedPoint == nullptr)
        return;
    shape->RenumberChildren();
    if (shape->m_PickedPoint->kind == 0) {
        // The two lines become one curve through the former corner.
        MergeLinesAtPickedPoint(shape, static_cast<qint32>(LineKind::CubicCurve), nullptr);
        return;
    }
    // A point of a curve: the curve splits at its selected points, which become corners.
    for (Line* line : shape->m_LineList) {
        if (line != nullptr && line->HasSelectedControlPoint()) {
            shape->m_PickedLine = line;
            break;
        }
    }
    if (shape->m_PickedLine == nullptr)
        return;
    shape->m_SplitPositions.clear();
    for (const Point* control : shape->m_PickedLine->m_ControlPoints) {
        if (control != nullptr && control->IsSelected())
            shape->m_SplitPositions.push_back(control->position);
    }
    InsertPointsWithUndo(shape, nullptr);
}

} // namespace Velira
