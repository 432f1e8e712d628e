// Selecting and transforming with the mouse: the press picks and selects, the drag moves the
// previews, the release applies the drag to the real shapes with one undo record.
#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/core/util/GeometryHelpers.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/shape/ShapePointLine.h"
#include "engine/scene/camera/Camera.h"
#include "engine/undo/UnReBRPivot.h"
#include "engine/undo/UnReScaling.h"
#include "engine/undo/UnReTranslation.h"
#include "engine/view/View3DBase.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Velira {

namespace detail_editor_select_transform {

// Operation codes come from GetScaleAnchorCode: 0 moves, 1 turns, 2 to 10 scale, and 11 drags the
// pivot. Press, drag and release each derive the code from the same handle, so a change to the
// numbering has to be carried through all three.
constexpr int kPivotOperation = 11;
// This is a handle number as HitTestHandle returns it, not an operation code; the two numberings
// must not be mixed.
constexpr int kPivotHandle = 9;

// The pattern a shape belongs to (the shape itself for an outline).
Shape2D* PatternOf(Shape2D* shape)
{
    // Null passes through, so the result of a pick can be handed in without a test.
    if (shape == nullptr)
        return nullptr;
    if (Pattern* pattern = shape->GetPattern())
        return pattern;
    return shape;
}

// The global position of the picked point, else of the picked position on the picked line.
bool PickedAnchor(const Shape2D* shape, vec2& anchor)
{
    if (shape == nullptr)
        return false;
    // A picked point wins over a picked line. Both positions are local to the shape, so the global
    // matrix brings them into the space of the mouse points.
    if (shape->m_PickedPoint != nullptr) {
        anchor = shape->GetGlobalMatrix().TransformPoint(shape->m_PickedPoint->position);
        return true;
    }
    if (shape->m_PickedLine != nullptr) {
        anchor = shape->GetGlobalMatrix().TransformPoint(shape->m_PickedPosition);
        return true;
    }
    // The anchor is left untouched here, so a default the caller put in it survives.
    return false;
}

// Points are compared by pointer, not by place: a different point at the same position does not
// count.
bool IsControlPoint(const Shape2D& shape, const Point* point)
{
    for (const Line* line : shape.m_LineList) {
        if (line != nullptr &&
            std::find(line->m_ControlPoints.begin(), line->m_ControlPoints.end(), point) != line->m_ControlPoints.end())
            return true;
    }
    return false;
}

// The hovered position on the hovered line lies within 0.55 of one of the line's points.
bool IsHoverOnLinePoint(const Shape2D& shape)
{
    const Line* line = shape.m_PickedLine;
    if (line == nullptr)
        return false;
    // Both sides are measured in global space, so a scale in the shape's own matrix does not
    // change how far 0.55 reaches.
    const Matrix3 global = shape.GetGlobalMatrix();
    const vec2 hovered = global.TransformPoint(shape.m_PickedPosition);
    const auto near = [&](const Point* point) {
        return point != nullptr && Length(global.TransformPoint(point->position) - hovered) <= 0.55f;
    };
    if (near(line->m_StartPoint) || near(line->m_EndPoint))
        return true;
    return std::any_of(line->m_ControlPoints.begin(), line->m_ControlPoints.end(), near);
}

// The comparison with zero is exact, so even a drag of 0.0001 counts as a drag and not as a click.
bool IsNonZero(const vec2& v)
{
    return v.x != 0.f || v.y != 0.f;
}

} // namespace detail_editor_select_transform

using namespace detail_editor_select_transform;

// Starts a gesture by settling the state that SelectDragMove and SelectRelease read: press point,
// picked shape, active handle and anchor. If no shape is hit, a rubber band starts instead.
bool PatternEditor::SelectPress(int mode, const vec2& point, Shape2D* guide, int& cursor, bool shift, bool doubleClick)
{
    // The selection is listed before anything below changes it, because RecordSelectionStep needs
    // the old state at the end of the press.
    SelectionList before;
    Library::CollectSelectedElements(before);
    m_PressPoint = point;
    m_CurrentPoint = point;
    m_LastPoint = point;
    m_ShiftAtPress = shift;
    m_SnappedMove = vec2(0.f, 0.f);
    m_RubberBandActive = false;
    m_TransformBox.m_ActiveHandle = -1;
    // Empty preview lists make the first drag move build new previews from the shapes picked by
    // this press.
    ClearPreviews();
    Library::GetEditorRoot().RenumberChildren();

    int flags = mode == EditMode::EditCurvePoint ? 23 : 21;
    if (mode == EditMode::TransformShape) {
        flags |= 8;
        // The box is where the selection is now (the drawing fits it every frame).
        std::vector<Shape2D*> selected;
        CollectSelectedShapes(selected, false);
        // With nothing selected the box keeps its earlier extent.
        if (!selected.empty())
            m_TransformBox.SetFromShapes(selected);
    }
    Transformer* hit = nullptr;
    int handle = -1;
    // With a guide, the pick is confined to that shape and the handle stays -1, so the handles of
    // the transform box take no part.
    if (guide != nullptr) {
        Library::DeselectAll();
        hit = guide->PickFirst(point, 10.f, false, flags, camera);
    } else {
        hit = PickEditorTree(point, 12.f * BoundingRectangle::ScreenUnit(camera), flags);
        // The handle is the one already stored in the box by hovering; the press point is not
        // tested against the handles again.
        handle = m_TransformBox.m_HoverHandle;
    }
    m_PickedShape = dynamic_cast<Shape2D*>(hit);

    if (m_PickedShape != nullptr) {
        // The handle under the press goes with the picked shape for its cursor.
        m_PickedShape->m_BoundingRectangle.m_HoverHandle = handle;
        // A press on a handle must leave the selection alone, since the drag is to act on what is
        // already selected.
        if (handle < 0)
            m_PickedShape->SelectPicked(shift, doubleClick);
        m_TransformBox.m_ActiveHandle = handle;
        const int operation = GetScaleAnchorCode(handle);
        // The pivot is tested first because its code, 11, would also pass the test for scaling
        // below.
        if (operation == kPivotOperation) {
            m_TransformBox.m_IsDraggingPivot = true;
            m_TransformBox.m_PivotAtPress = m_TransformBox.m_Pivot;
        } else if (operation >= 2) {
            // A pivot the user has moved becomes the fixed point of the scale; otherwise the point
            // follows from the handle's operation and the box corners.
            m_ScaleAnchor = m_TransformBox.m_PivotMoved
                                ? m_TransformBox.m_Pivot
                                : GetTransformAnchor(operation, m_TransformBox.m_Min, m_TransformBox.m_Max);
        } else if (operation == 1) {
            m_ScaleAnchor = m_TransformBox.m_Pivot;
        }
        // Without this the drag would keep the small miss of the press. With a point at (10, 20)
        // pressed at (10.3, 19.8), a pointer at (15, 20) gives an offset of (5, 0) instead of
        // (4.7, 0.2).
        if (m_SnapToGrid && operation == 0 && m_PickedShape->m_PickedPoint != nullptr) {
            // The drag starts exactly at the point.
            const vec2 at = m_PickedShape->GetGlobalMatrix().TransformPoint(m_PickedShape->m_PickedPoint->position);
            m_PressPoint = at;
            m_CurrentPoint = at;
            m_LastPoint = at;
        }
        if (operation == kPivotOperation)
            cursor = 11;
        else
            GetCursorCode(m_PickedShape, cursor);
        if (m_TextureSnapshot)
            TextureSnapshotPress(dynamic_cast<Pattern*>(m_PickedShape), cursor);
        // Only the lines that stay where they are hold a drag: a line that moves with the
        // selection, taken as a target, pulls the drag back onto where it started.
        if (m_Snapping)
            BuildSnapTargets(PatternOf(m_PickedShape), false);
    } else {
        if (!shift)
            Library::DeselectAll();
        m_RubberBandActive = true;
        m_RubberBandStart = point;
        m_RubberBandEnd = point;
        cursor = 13;
    }

    if (RecordSelectionStep(before, true))
        Library::DeselectAll();
    return true;
}

// Turns the press and current points into the value for TransformPreviews and
// TransformSelectedShapes. Its meaning depends on the operation: an offset for a move, an angle in
// x for a turn, scale factors for a handle. It covers the whole drag since the press, not one
// mouse step.
vec2 PatternEditor::SelectDragValue(int operation, int mode, bool shift, bool ctrl)
{
    const vec2 drag = m_CurrentPoint - m_PressPoint;
    if (operation == 1) {
        // The turn is the difference between two directions seen from the anchor: 30 at the press
        // and 75 now give 45.
        float angle = GetAngle2D(m_CurrentPoint.x - m_ScaleAnchor.x, m_CurrentPoint.y - m_ScaleAnchor.y) -
                      GetAngle2D(m_PressPoint.x - m_ScaleAnchor.x, m_PressPoint.y - m_ScaleAnchor.y);
        if (shift)
            angle = SnapAngleTo45(angle, 8.f);
        return vec2(angle, 0.f);
    }
    if (operation >= 2 && operation <= 10)
        return GetHandleScale(m_TransformBox, operation, drag);
    // The pivot operation ends here with zero, as its drag is handled apart from the shapes.
    if (operation != 0)
        return vec2(0.f, 0.f);
    vec2 offset = drag;
    if (mode != EditMode::ChangeToCurve && m_PickedShape != nullptr) {
        const Point* picked = m_PickedShape->m_PickedPoint;
        if (shift) {
            // The press point is the fallback when neither a point nor a line is picked.
            vec2 anchor = m_PressPoint;
            PickedAnchor(m_PickedShape, anchor);
            offset = ConstrainDirection(anchor);
        } else if (ctrl && (mode == EditMode::PatternEdit ||
                            (mode == EditMode::EditCurvePoint &&
                             !(picked != nullptr && IsControlPoint(*m_PickedShape, picked))))) {
            offset = ConstrainToAdjacentLines();
        }
    }
    return offset;
}

// Handles hovering, a pivot drag, a shape drag or a rubber band, in that order. It returns true
// when the pivot or the previews were updated; stretching the rubber band returns false.
bool PatternEditor::SelectDragMove(int mode, const vec2& point, int& cursor, int pointKind, bool shift, bool ctrl,
                                   bool uvToolFlag, bool refreshEditLists)
{
    m_CurrentPoint = point;
    if (!IsPlainSelectInput()) {
        if (CanTransformSelection()) {
            // The hover handle is put back after the pivot test so that the test leaves it as it
            // was; SelectPress takes its handle from this field.
            const int kept = m_TransformBox.m_HoverHandle;
            m_TransformBox.m_PivotHovered = m_TransformBox.HitTestHandle(point, camera) == kPivotHandle;
            m_TransformBox.m_HoverHandle = kept;
        }
        HighlightAt(point, cursor, shift);
        // These cursor choices follow HighlightAt, which is also given the cursor, so that they
        // have the last word.
        if (m_TransformBox.m_PivotHovered)
            cursor = 11;
        if (mode == EditMode::EditCurvePoint) {
            cursor = 25;
            if (m_HoverShape != nullptr && IsHoverOnLinePoint(*m_HoverShape))
                m_HoverShape = nullptr;
        }
        return false;
    }
    if (uvToolFlag && !(mode == EditMode::PatternEdit && IsSelectionWhollySelected()))
        return false;

    const int operation = GetScaleAnchorCode(m_TransformBox.m_ActiveHandle);
    if (operation == kPivotOperation) {
        const float unit = BoundingRectangle::ScreenUnit(camera);
        // The pivot stays put until the pointer is more than four screen units from the press. At
        // 0.5 model units per screen unit, that is a distance of 2.
        if (!m_TransformBox.m_IsDraggingPivot || Length(m_CurrentPoint - m_PressPoint) <= 4.f * unit)
            return false;
        if (camera != nullptr && m_TransformBox.IsNearCentre(camera, m_CurrentPoint)) {
            m_TransformBox.m_Pivot = m_TransformBox.GetCentre();
            m_TransformBox.m_PivotAtCentre = true;
        } else {
            m_TransformBox.m_PivotAtCentre = false;
            m_TransformBox.m_PivotMoved = true;
            Shape2D* under = PatternOf(PickTopmost(m_CurrentPoint, 12.f * unit, false, 21));
            // Snap targets are rebuilt when the pattern under the pointer changes, not on each
            // move. Snapping then uses them from the next move over the same pattern.
            if (under == m_SnapTargetShape) {
                m_CurrentPoint += SnapPoint(under, m_CurrentPoint);
            } else {
                BuildSnapTargets(under, false);
                m_SnapTargetShape = under;
            }
            m_TransformBox.m_Pivot = m_CurrentPoint;
        }
        m_ScaleAnchor = m_TransformBox.m_Pivot;
        return true;
    }

    if (m_PickedShape != nullptr && (refreshEditLists || m_PreviewShapes.empty())) {
        CreateDragPreview();
        m_WorkingCopies.assign(m_PreviewPatterns.begin(), m_PreviewPatterns.end());
    }
    if (m_PickedShape != nullptr && !m_PreviewShapes.empty()) {
        vec2 value = SelectDragValue(operation, mode, shift, ctrl);
        if (operation == 0 && m_Snapping) {
            // The previews are first placed at the unsnapped value so that their edges can be
            // compared with the targets. The correction is then added and they are placed again:
            // an offset of (5, 0) with a snap of (0.3, 0) ends at (5.3, 0).
            TransformPreviews(0, pointKind, value);
            CollectMovingEdges(PatternOf(m_PickedShape));
            value += ComputeSnapOffset(true);
            m_SnappedMove = value;
        }
        TransformPreviews(operation, pointKind, value);
        UpdateEdgeScroll();
        return true;
    }
    if (m_RubberBandActive)
        m_RubberBandEnd = point;
    return false;
}

// On entry offset tells a drag from a click; after an applied transform it holds the value really
// used. True means that shapes or pivot state changed, false that the release just selected or was
// refused.
bool PatternEditor::SelectRelease(int mode, const vec2& point, vec2& offset, int pointKind, int& cursor,
                                  bool uvToolFlag, bool shift, bool ctrl)
{
    m_CurrentPoint = point;
    // Each return below goes through this, so that the rubber band, pivot drag and working copies
    // never outlive the gesture.
    const auto finish = [this](bool result) {
        m_RubberBandActive = false;
        m_TransformBox.m_IsDraggingPivot = false;
        m_WorkingCopies.clear();
        ResetInteraction();
        return result;
    };
    // The texture-snapshot tool's cursor tells whether the next press takes the picture.
    int snapshotCursor = -1;
    if (m_TextureSnapshot && m_PickedShape != nullptr) {
        snapshotCursor = TextureSnapshotCursor(m_PickedShape);
        cursor = snapshotCursor;
    }
    if (uvToolFlag && !(mode == EditMode::PatternEdit && IsSelectionWhollySelected()))
        return finish(false);

    const int operation = GetScaleAnchorCode(m_TransformBox.m_ActiveHandle);
    if (m_PickedShape != nullptr && IsNonZero(offset)) {
        if (operation == kPivotOperation) {
            m_TransformBox.m_PivotAtCentre = false;
            // The record gets the pivot from the press, as the drag has already overwritten the
            // current one.
            PushBackUndoStack(std::make_unique<UnReBRPivot>(this, m_TransformBox.m_PivotAtPress));
            return finish(true);
        }
        vec2 value = SelectDragValue(operation, mode, m_ShiftAtPress, ctrl);
        // The last drag move's snapped value replaces the raw one, so the shapes land where the
        // previews showed them.
        if (operation == 0 && m_Snapping)
            value = m_SnappedMove;
        BoundingRectangle& box = m_TransformBox;
        // Measured before the box is refitted, since the scale changes the extent that the centre
        // is taken from.
        const bool pivotAtCentre = Length(box.m_Pivot - box.GetCentre()) <= 0.005f;

        // The outlines as the edit leaves them are checked on the previews first.
        if (m_PreviewShapes.empty())
            CreateDragPreview();
        TransformPreviews(operation, pointKind, value);
        // A refusal at this point leaves the real shapes as they were.
        if (!m_PreviewPatterns.ValidateOutlines())
            return finish(false);

        std::vector<ShapePointLine> snapshots;
        TransformSelectedShapes(operation, snapshots, value, pointKind);
        if (snapshots.empty())
            return finish(false);

        const vec2 size = box.m_Max - box.m_Min;
        const bool scaleAboutAnchor = operation >= 2 && !box.m_PivotMoved;
        const vec2 kept = scaleAboutAnchor ? m_ScaleAnchor : box.m_Pivot;
        // The pivot is kept as a fraction of the old box so that it can travel with a move. In a
        // box from (0, 0) to (10, 20), a pivot at (5, 5) gives (0.5, 0.25); after a move by (30,
        // 0) it lands at (35, 5). A box without width or height gives (0, 0), which avoids
        // dividing by zero.
        const vec2 relative = size.x != 0.f && size.y != 0.f
                                  ? vec2((kept.x - box.m_Min.x) / size.x, (kept.y - box.m_Min.y) / size.y)
                                  : vec2(0.f, 0.f);

        // A move or a turn is recorded once it is made, so that the page its record shows has the
        // shapes as they are now; a scale's record keeps the texture sizes from before it.
        std::unique_ptr<UnReFunctionCloth> record;
        if (operation >= 2)
            record = std::make_unique<UnReScaling>(this, snapshots, 0);
        // These pointers refer into snapshots, which must not grow or shrink while they are in
        // use.
        std::vector<ShapePointLine*> applied;
        for (ShapePointLine& snapshot : snapshots)
            applied.push_back(&snapshot);
        ApplySnapshotTransforms(operation, applied);
        if (operation == 0)
            record = std::make_unique<UnReTranslation>(this, snapshots);
        else if (operation == 1)
            record = std::make_unique<UnReRotation>(this, snapshots);

        // A turn, or a scale with its pivot off the centre, keeps the box and pivot as they are.
        if (operation == 0 || (operation >= 2 && pivotAtCentre)) {
            std::vector<Shape2D*> selected;
            CollectSelectedShapes(selected, false);
            box.SetFromShapes(selected);
            box.m_Pivot = operation == 0 ? box.m_Min + vec2(relative.x * (box.m_Max.x - box.m_Min.x),
                                                            relative.y * (box.m_Max.y - box.m_Min.y))
                                         : box.GetCentre();
            m_ScaleAnchor = box.m_Pivot;
        }
        PushBackUndoStack(std::move(record));
        if (operation == 1 && mode == EditMode::TransformShape) {
            for (Pattern* pattern : patterns) {
                if (pattern != nullptr && pattern->IsSelected())
                    pattern->ApplyGrainToSolver();
            }
            // The solver mesh is updated once, after all selected patterns have passed on their
            // grain.
            if (ClothController* cloth = Library::GetClothController())
                cloth->UpdateSolverMesh();
        }
        offset = value;
        return finish(true);
    }

    // A click on the pivot without a drag toggles whether later scaling uses the pivot or the
    // point derived from the handle.
    if (operation == kPivotOperation && m_PickedShape != nullptr) {
        m_TransformBox.m_PivotMoved = !m_TransformBox.m_PivotMoved;
        return finish(true);
    }
    if (m_PickedShape != nullptr) {
        HighlightAt(point, cursor, shift);
        // HighlightAt was given the cursor too, so the snapshot tool's choice is set again; -1
        // means there was none.
        if (snapshotCursor >= 0)
            cursor = snapshotCursor;
        if (MainFrameBase* frame = GetMainFrame()) {
            View3DBase* view = frame->GetView3D();
            if (view != nullptr && view->currentTool != nullptr)
                view->currentTool->SetSelectionChanged(true);
        }
    } else if (m_RubberBandActive) {
        m_RubberBandEnd = point;
        FinishRubberBandSelection(shift);
    }
    return finish(false);
}

} // namespace Velira
