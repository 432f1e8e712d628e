// New outline points on a picked line, straight lines bent into curves and new curve points, each
// as one undo step: the mouse steps of PointAdd, ChangeToCurve and EditCurvePoint.
#include "engine/core/Messages.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/PickedPointSpacing.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLineForUndo.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/UndoShapePointLine.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReLineEdits.h"
#include "engine/undo/UnReMultipleOperations.h"
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <memory>

namespace Velira {

namespace detail_editor_add_points {

// The smallest distance (mm) between a new point and an existing one.
constexpr float kNewPointSpacing = kPickedPointSpacing;

// The pattern a shape belongs to (the shape itself for a pattern outline).
Pattern* OwnPatternOf(Shape2D* shape)
{
    // A shape counts as its own pattern only if it is a Pattern and its type is PatternOutline; in
    // every other case the shape is asked for its pattern. Null gives null.
    if (shape == nullptr)
        return nullptr;
    if (auto* pattern = dynamic_cast<Pattern*>(shape); pattern != nullptr && shape->type == ElementType::PatternOutline)
        return pattern;
    return shape->GetPattern();
}

Shape2D* TwinShapeOf(Shape2D* shape)
{
    // The result is null when there is no shape, no twin, or a twin that is not a Shape2D, so
    // callers need just one null check.
    return shape != nullptr ? dynamic_cast<Shape2D*>(shape->GetTwin()) : nullptr;
}

// Gives target the pick of source on the line of the same index.
bool CopyPick(const Shape2D& source, Shape2D& target)
{
    // The two shapes hold different Line objects, so the pick is carried over by position in the
    // list. If the third line is picked, index is 2, and a target with only two lines is refused.
    // Both refusals come before the target is touched.
    const auto at = std::find(source.m_LineList.begin(), source.m_LineList.end(), source.m_PickedLine);
    if (at == source.m_LineList.end())
        return false;
    const auto index = static_cast<std::size_t>(at - source.m_LineList.begin());
    if (index >= target.m_LineList.size())
        return false;
    target.m_PickedLine = target.m_LineList[index];
    target.m_PickedPosition = source.m_PickedPosition;
    // The split positions have to travel with the pick, because SplitPickedLine on the target
    // works from the target's own picked state.
    target.m_SplitPositions = source.m_SplitPositions;
    return true;
}

// Whether the points inserted at the shape's pick leave its pattern a valid outline, tried on a
// scratch copy of the pattern (the check tells the user why not).
bool TrialInsertionIsValid(Shape2D& shape)
{
    Pattern* pattern = OwnPatternOf(&shape);
    if (pattern == nullptr)
        return false;
    PointList createdPoints(true);
    LineList createdLines(true);
    Pattern scratch(*pattern, false, vec2(), vec2(), false, false, false, false, false);
    // For the pattern outline the scratch pattern itself is split; for an internal shape it is the
    // matching copy inside the scratch. Either way the live shape keeps its lines during the
    // trial.
    Shape2D* target = &shape != pattern ? scratch.CopyOfInternalShape(*pattern, shape) : &scratch;
    if (target == nullptr || !CopyPick(shape, *target))
        return false;
    target->SplitPickedLine(createdPoints, createdLines, false);
    return scratch.ValidateOutline(true);
}

} // namespace detail_editor_add_points

using namespace detail_editor_add_points;

// Click handler's gate before InsertPointsWithUndo: it needs a picked line on an outline shape,
// refuses cubic Bezier lines, and refuses a position too close to existing points. False means
// that no point was added and no undo step was made.
bool PatternEditor::AddPointOnPickedLine()
{
    Shape2D* shape = m_PickedShape;
    if (shape == nullptr || shape->m_PickedLine == nullptr || !shape->IsOutlineShape())
        return false;
    const Line& line = *shape->m_PickedLine;
    if (line.GetKind() == LineKind::CubicBezier)
        return false;
    if (IsPickedPositionCrowded(*shape, line))
        return false;
    return InsertPointsWithUndo(shape, nullptr);
}

// Splits the picked line of the shape, and of its twin if it has one, as one undo step. The before
// state is gathered first, then the split is tried on a scratch copy, and only then are the live
// shapes changed.
bool PatternEditor::InsertPointsWithUndo(Shape2D* shape, UnReMultipleOperations* group)
{
    if (shape == nullptr || shape->m_PickedLine == nullptr || !shape->CanSplitPickedLine())
        return false;
    Transformer& root = Library::GetEditorRoot();
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    auto hierarchyBefore = std::make_unique<HierarchyDeposit>(&root);
    ClothItems itemsBefore;
    CollectClothItems(itemsBefore);
    const FabricLibrary fabricsBefore = Library::GetShownFabrics();
    const TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
    const TopStitchStylePropertyLibrary stylesBefore = styles != nullptr ? *styles : TopStitchStylePropertyLibrary();

    shape->RenumberChildren();
    // Leaving here drops the gathered snapshots without recording them; the live outline has not
    // been split yet.
    if (!TrialInsertionIsValid(*shape))
        return false;

    // The twin takes the same positions on its line of the same index.
    Shape2D* twin = TwinShapeOf(shape);
    // A shape that is its own twin is excluded, since it would otherwise be split twice. A twin
    // without a line at the same index is left alone while the shape itself is still split.
    const bool twinTakesPick = twin != nullptr && twin != shape && CopyPick(*shape, *twin);

    std::vector<UndoShapePointLine> snapshots;
    std::vector<ParametricLineForUndo> states;
    std::vector<SeamLinePair*> changedPairs;
    snapshots.emplace_back();
    // Each shape fills a snapshot of its own, while the line states and changed pairs of both
    // calls collect in the same lists. The reference to snapshots.back() is used only during the
    // call, so the later emplace_back may reallocate the vector.
    shape->SplitPickedLineWithSnapshot(snapshots.back(), seamLinePairs, states, changedPairs, true);
    if (twinTakesPick) {
        snapshots.emplace_back();
        twin->SplitPickedLineWithSnapshot(snapshots.back(), seamLinePairs, states, changedPairs, false);
    }

    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(&root);
    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);
    // Unlike an addition of patterns, this record carries outline snapshots and parametric line
    // states. Its lists of added items, fabrics and styles are empty, because only existing shapes
    // changed.
    auto record = std::make_unique<UnReChangePatternAndRelatedToPattern>(
        this, std::vector<UndoPatternAndShape>{}, std::move(snapshots), std::move(hierarchyBefore),
        std::move(hierarchyAfter), std::move(selectionBefore), std::move(selectionAfter), itemsBefore, ClothItems(),
        ClothItems(), fabricsBefore, FabricLibrary(), stylesBefore, TopStitchStylePropertyLibrary(), std::move(states),
        Shape2DList(), DummyShape2DList(), PrintTextureList(), SymmetricPairList(), SymmetricPairList());
    if (group != nullptr)
        group->Append(std::move(record));
    else
        PushBackUndoStack(std::move(record));
    return true;
}

void PatternEditor::PointAddPress(int& cursorCode)
{
    cursorCode = 18;
    m_PickedShape = PickTopmost(m_PressPoint, ClickTolerance(), false, 5);
    // The message needs a line under the press; a press on empty space passes silently. The
    // interaction is reset in both cases.
    if (!AddPointOnPickedLine() && m_PickedShape != nullptr && m_PickedShape->m_PickedLine != nullptr)
        ShowMessage(QCoreApplication::translate(
            "PatternEditor", "The segment is too short. Please place the point further away on the line."));
    ResetInteraction();
}

// Previews where a click would land: the line under the cursor lights up only when the position is
// far enough from both of its ends. Old highlights are cleared first, so a line the cursor has
// left does not stay lit.
bool PatternEditor::PointAddMove(const vec2& point, int& cursorCode)
{
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->ClearHighlight();
    }
    cursorCode = 18;
    m_HoverShape = PickTopmost(point, ClickTolerance(), false, 5);
    Line* line = m_HoverShape != nullptr ? m_HoverShape->m_PickedLine : nullptr;
    if (line == nullptr) {
        m_HoverShape = nullptr;
        return true;
    }
    const Matrix3 global = m_HoverShape->GetGlobalMatrix();
    // Both the picked position and the end points are taken to global coordinates, so the spacing
    // is measured in global units and not in the shape's own, possibly scaled, frame.
    const vec2 at = global.TransformPoint(m_HoverShape->m_PickedPosition);
    const auto farFrom = [&](const Point* end) {
        // A missing end point never blocks the line, and a distance exactly equal to the spacing
        // is still accepted.
        return end == nullptr || Length(global.TransformPoint(end->position) - at) >= kNewPointSpacing;
    };
    if (farFrom(line->m_StartPoint) && farFrom(line->m_EndPoint))
        line->Highlight();
    else
        m_HoverShape = nullptr;
    return true;
}

// A press on a straight line bends it at once into a quadratic curve. A press on anything else
// works as a selection click, and one on empty space starts a rubber band.
void PatternEditor::ChangeToCurvePress(int& cursorCode)
{
    cursorCode = 19;
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    m_PickedShape = PickTopmost(m_PressPoint, PickTolerance(), false, 4);
    Line* line = m_PickedShape != nullptr ? m_PickedShape->m_PickedLine : nullptr;
    if (line != nullptr && line->GetKind() == LineKind::Straight) {
        Shape2D* shape = m_PickedShape;
        // The new control point starts at the picked position on the line. From here the line uses
        // it and the undo record refers to the same object.
        auto* point = new Point(shape->m_PickedPosition, true, 1);
        line->Select();
        line->MakeQuadratic(point, true);
        shape->RefreshGeometry(true);
        SelectionList after;
        Library::CollectSelectedElements(after);
        // This record carries the selection before and after, so the branch returns without a
        // separate selection step.
        PushBackUndoStack(
            std::make_unique<UnReChangeToCurve>(this, shape, line, point, false, std::move(before), std::move(after)));
        return;
    }
    if (m_PickedShape != nullptr) {
        m_PickedShape->SelectPicked(false, false);
        m_RubberBandActive = false;
    } else {
        if (!m_ShiftHeld)
            Library::DeselectAll();
        StartRubberBand(m_PressPoint);
    }
    RecordSelectionStep(before, true);
}

// Picks twice with different modes. The first pick looks for something to select and drag; only
// when it finds nothing does the second look for a line that can take a new curve point.
void PatternEditor::EditCurvePointPress(int& cursorCode)
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    m_PickedShape = PickTopmost(m_PressPoint, PickTolerance(), false, 3);
    if (m_PickedShape != nullptr) {
        Shape2D* shape = m_PickedShape;
        shape->FinishPick();
        if (m_SnapToGrid && shape->m_PickedPoint != nullptr && m_TransformBox.m_HoverHandle < 0) {
            const vec2 at = shape->GetGlobalMatrix().TransformPoint(shape->m_PickedPoint->position);
            // With grid snapping on, the drag starts from the point itself and not from where the
            // mouse went down. For a point at (10, 10) pressed at (10.4, 9.8), all three positions
            // become (10, 10), so the small miss is not carried into the drag. A hovered transform
            // handle keeps the real press position.
            m_PressPoint = at;
            m_LastPoint = at;
            m_CurrentPoint = at;
        }
        GetCursorCode(shape, cursorCode);
        RecordSelectionStep(before, false);
        // A curve point snaps onto its pattern's outline only: an internal line drawn near the
        // outline must not catch the point being reshaped.
        if (m_Snapping)
            BuildSnapTargets(OwnPatternOf(shape), true, false);
        return;
    }

    m_PickedShape = PickTopmost(m_PressPoint, PickTolerance(), false, 4);
    cursorCode = 25;
    Shape2D* shape = m_PickedShape;
    Line* line = shape != nullptr ? shape->m_PickedLine : nullptr;
    // The shape needs no null check of its own here, because line is non-null only when shape is.
    if (line == nullptr || line->GetKind() == LineKind::CubicBezier || !shape->IsOutlineShape())
        return;
    // The undo record finds the line by its index, so the numbers must be current before m_Index
    // is read below.
    shape->m_LineList.RenumberLines();
    // Keeps the line's control points, their ownership flag and its kind from before the change,
    // since AddCurvePointOnPickedLine may alter them and undo needs the old values.
    KeptControlPoints kept;
    kept.points.assign(line->m_ControlPoints.begin(), line->m_ControlPoints.end());
    kept.owning = line->m_ControlPoints.owning;
    const std::int32_t kind = line->m_Kind;
    const auto index = static_cast<std::uint64_t>(line->m_Index);
    Point* added = nullptr;
    // The record is pushed only when a point was really added; the call hands that point back
    // through added.
    if (shape->AddCurvePointOnPickedLine(added)) {
        m_HoverShape = shape;
        SelectionList after;
        Library::CollectSelectedElements(after);
        PushBackUndoStack(std::make_unique<UnReAddCubicControlPoint>(
            this, std::vector<Shape2D*>{shape}, std::vector<KeptControlPoints>{std::move(kept)},
            std::vector<Point*>{added}, index, std::vector<std::int32_t>{kind}, std::move(before), std::move(after)));
    }
}

} // namespace Velira
