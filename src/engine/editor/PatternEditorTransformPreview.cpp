// Transforms of the preview copies: every step starts again from the real shapes, so repeated
// moves never accumulate rounding; the arrow keys move the selection's previews.
#include "engine/core/ElementType.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/shape/ShapePointLine.h"

#include <QtCore/Qt>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_editor_transform_preview {

// Applies moves, rotations and scalings to the preview copies of the selected shapes, and the same
// operations to real shapes from snapshots. ResetPreviews first puts the previews back to the
// state of the real shapes, then TransformShapes or MoveShapes applies the whole change so far, so
// callers always pass totals, not steps. Previews and selected shapes are matched by index, which
// ties m_PreviewShapes to the order of GetMovableSelection. KeyPress and KeyRelease drive the same
// cycle for the arrow keys and for the Shift and Control constraints of a drag.
bool IsLineInputMode(int mode)
{
    return mode == EditMode::CreatePattern || mode == EditMode::CreateInnerPolygon || mode == EditMode::SketchPolyline;
}

// Without a Shape2D twin the shape's own matrix stands in, so SetLocalMatrix gets a usable second
// matrix either way.
Matrix3 TwinMatrix(const Shape2D& shape)
{
    if (const auto* twin = dynamic_cast<const Shape2D*>(shape.GetTwin()))
        return twin->m_Matrix;
    return shape.m_Matrix;
}

// Wholly selected shapes move as a whole, the others only their selected points.
void MoveShapes(const std::vector<Shape2D*>& shapes, const vec2& whole, const vec2& points)
{
    for (Shape2D* shape : shapes) {
        if (shape == nullptr)
            continue;
        if (shape->IsWhollySelected(true))
            shape->Translate2D(whole, true);
        else
            shape->MoveSelectedPoints(points, 0, true);
    }
}

} // namespace detail_editor_transform_preview

using namespace detail_editor_transform_preview;

void PatternEditor::GetMovableSelection(std::vector<Shape2D*>& shapes) const
{
    CollectSelectedShapes(shapes, false);
}

// The kind decides what is restored. Kinds 1 to 10 put back matrices only; for the others a wholly
// selected shape gets its matrix back and a partly selected one the positions of its points.
void PatternEditor::ResetPreviews(int kind)
{
    std::vector<Shape2D*> real;
    GetMovableSelection(real);
    // With unequal counts the index would pair a preview with the wrong shape, so nothing is
    // reset.
    if (!vlAssert(real.size() == m_PreviewShapes.size()))
        return;
    for (std::size_t i = 0; i < real.size(); ++i) {
        Shape2D& source = *real[i];
        Shape2D& preview = *m_PreviewShapes[i];
        auto* sourceTwin = dynamic_cast<Shape2D*>(source.GetTwin());
        auto* previewTwin = dynamic_cast<Shape2D*>(preview.GetTwin());
        if (kind >= 1 && kind <= 10) {
            preview.SetLocalMatrix(source.m_Matrix, TwinMatrix(source), false);
            if (sourceTwin != nullptr) {
                if (!vlAssert(previewTwin != nullptr))
                    continue;
                previewTwin->SetLocalMatrix(sourceTwin->m_Matrix, sourceTwin->m_Matrix, false);
            }
            auto* sourcePattern = dynamic_cast<Pattern*>(&source);
            auto* previewPattern = dynamic_cast<Pattern*>(&preview);
            // From kind 2 on, the inner shapes of an outline get their matrices back too. They are
            // paired by index, up to the shorter of the two lists.
            if (kind >= 2 && sourcePattern != nullptr && previewPattern != nullptr &&
                source.type == ElementType::PatternOutline && preview.type == ElementType::PatternOutline) {
                const std::size_t count =
                    std::min(sourcePattern->InternalShapes.size(), previewPattern->InternalShapes.size());
                for (std::size_t j = 0; j < count; ++j) {
                    Shape2D* from = sourcePattern->InternalShapes[j];
                    Shape2D* to = previewPattern->InternalShapes[j];
                    if (from != nullptr && to != nullptr)
                        to->SetLocalMatrix(from->m_Matrix, from->m_Matrix, false);
                }
            }
        } else if (source.IsWhollySelected(true)) {
            preview.SetLocalMatrix(source.m_Matrix, TwinMatrix(source), false);
            // In a whole move only the twin of an internal shape is put back here; twins of other
            // types are left as they are.
            if (sourceTwin != nullptr && sourceTwin->type == ElementType::InternalShape) {
                if (!vlAssert(previewTwin != nullptr))
                    continue;
                previewTwin->SetLocalMatrix(sourceTwin->m_Matrix, sourceTwin->m_Matrix, false);
            }
        } else {
            // The curve points too: a dragged corner takes the curve points of its lines along,
            // and each step of the drag must bend them from where they were at the press. The twin's
            // copy follows its points' moves as well, and starts again from the real twin.
            preview.CopyPositionsFrom(source);
            if (sourceTwin != nullptr && previewTwin != nullptr)
                previewTwin->CopyPositionsFrom(*sourceTwin);
        }
    }
}

// Kind 0 moves by parameters, kind 1 rotates by parameters.x about pivot, kind 11 does nothing,
// and any other kind scales by parameters about pivot. ApplySnapshotTransforms sorts the kinds in
// the same way.
void PatternEditor::TransformShapes(int kind, int pointKind, const std::vector<Shape2D*>& shapes,
                                    const vec2& parameters, const vec2& pivot, bool flag2)
{
    for (Shape2D* shape : shapes) {
        if (shape == nullptr)
            continue;
        if (kind == 0) {
            if (shape->IsWhollySelected(true))
                shape->Translate2D(parameters, true);
            else
                shape->MoveSelectedPoints(parameters, pointKind, flag2);
        } else if (kind == 1) {
            shape->Rotate2D(parameters.x, pivot, true);
        } else if (kind != 11) {
            shape->Scale2D(parameters, pivot, flag2, false, true);
        }
    }
}

// Parameters are the total since the start: a call with (5, 0) and then one with (8, 0) leave the
// previews 8 away, not 13.
void PatternEditor::TransformPreviews(int kind, int pointKind, const vec2& parameters)
{
    ResetPreviews(kind);
    TransformShapes(kind, pointKind, m_PreviewShapes, parameters, m_ScaleAnchor, true);
}

bool PatternEditor::KeyPress(int key, bool /*flag*/)
{
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        // The arrow keys act for the most deeply nested selected shape of all patterns; at equal
        // depth the earlier pattern wins.
        int depth = 0;
        Transformer* deepest = nullptr;
        for (Pattern* pattern : patterns) {
            int found = 0;
            Transformer* node = pattern != nullptr ? Transformer::FindDeepestSelected(pattern, found) : nullptr;
            if (node != nullptr && (deepest == nullptr || found > depth)) {
                deepest = node;
                depth = found;
            }
        }
        // A selection moved by the keys keeps its pivot.
        m_TransformBox.m_ResetPivot = false;
        auto* shape = dynamic_cast<Shape2D*>(deepest);
        if (shape == nullptr || shape->m_IsLocked)
            return false;
        // Only the first press of a run sets the origin and makes the previews. It has to come
        // before ResetPreviews, which needs one preview for each selected shape.
        if (!m_IsNudging) {
            m_NudgeOrigin = shape->GetBoundsCentre();
            m_NudgePoint = m_NudgeOrigin;
            CreateDragPreview();
            m_PickedShape = shape;
        }
        vec2 step{0.f, 0.f};
        if (key == Qt::Key_Up)
            step.y = m_ArrowKeyStep;
        else if (key == Qt::Key_Down)
            step.y = -m_ArrowKeyStep;
        else if (key == Qt::Key_Right)
            step.x = m_ArrowKeyStep;
        else
            step.x = -m_ArrowKeyStep;
        m_NudgePoint = vec2{m_NudgePoint.x + step.x, m_NudgePoint.y + step.y};
        // The previews start again from the real shapes, so the selected points move by the whole
        // distance since the first press as well.
        ResetPreviews(0);
        // With a step of 1, three presses of Right and one of Up give a total of (3, 1).
        const vec2 total{m_NudgePoint.x - m_NudgeOrigin.x, m_NudgePoint.y - m_NudgeOrigin.y};
        MoveShapes(m_PreviewShapes, total, total);
        m_IsNudging = true;
        return true;
    }
    if (key == Qt::Key_Shift && IsDraggingPoints()) {
        if (m_PickedShape->m_PickedPoint == nullptr && m_PickedShape->m_PickedLine == nullptr)
            return false;
        // The constraint is worked out from the global position of the picked spot.
        const vec2 anchor = m_PickedShape->GetGlobalMatrix().TransformPoint(m_PickedShape->m_PickedPosition);
        const vec2 offset = ConstrainDirection(anchor);
        ResetPreviews(0);
        MoveShapes(m_PreviewShapes, offset, offset);
        return true;
    }
    if (key == Qt::Key_Control) {
        if (IsLineInputMode(editMode)) {
            // Stays on while Control is held; KeyRelease turns it off.
            m_CurveInput = true;
            return true;
        }
        if (!IsDraggingPoints())
            return false;
        const vec2 offset = ConstrainToAdjacentLines();
        ResetPreviews(0);
        MoveShapes(m_PreviewShapes, offset, offset);
        return true;
    }
    return false;
}

// FinishOnKeyRelease goes first, and if it gives an answer that answer is final. After that only
// Shift and Control are handled.
bool PatternEditor::KeyRelease(int key)
{
    if (const std::optional<bool> finished = FinishOnKeyRelease(key))
        return *finished;
    if (key == Qt::Key_Shift) {
        // The free drag again.
        if (IsDraggingPoints()) {
            // Without the constraint the offset is simply the way from the press point to the
            // current point.
            const vec2 offset{m_CurrentPoint.x - m_PressPoint.x, m_CurrentPoint.y - m_PressPoint.y};
            ResetPreviews(0);
            MoveShapes(m_PreviewShapes, offset, offset);
        } else {
            const bool drawing = IsLineInputMode(editMode) && !m_InputPoints.empty();
            const bool pointMode = editMode == EditMode::PatternEdit || editMode == EditMode::EditCurvePoint ||
                                   editMode == EditMode::TransformShape || editMode == EditMode::EditUVGuide;
            // Pieces and shapes waiting to be placed leave the guides of their Shift constraint.
            const bool placing =
                editMode == EditMode::PastePlacement && (!m_PastePatterns.empty() || !m_PasteShapes.empty());
            // With no drag under way, Shift is taken only in modes that may have guides to clear.
            if (!drawing && !pointMode && !placing)
                return false;
        }
    } else if (key == Qt::Key_Control) {
        if (IsLineInputMode(editMode)) {
            m_CurveInput = false;
            return true;
        }
        if (!IsDraggingPoints())
            return false;
        const vec2 anchor = m_PickedShape->GetGlobalMatrix().TransformPoint(m_PickedShape->m_PickedPosition);
        // Measured from the picked spot, so that spot lands on the current point.
        const vec2 offset{m_CurrentPoint.x - anchor.x, m_CurrentPoint.y - anchor.y};
        ResetPreviews(0);
        MoveShapes(m_PreviewShapes, offset, offset);
    } else {
        return false;
    }
    // Reached when a constraint has ended. Control in the line input modes returns earlier and
    // leaves the guides alone.
    m_GuideLines.clear();
    return true;
}

// Returns the offset and refills m_GuideLines with the guides that belong to it. With nothing
// picked the offset is zero and the old guides stay. A grid distance of 0 is passed when grid
// snapping is off.
vec2 PatternEditor::ConstrainToAdjacentLines()
{
    if (m_PickedShape == nullptr || (m_PickedShape->m_PickedPoint == nullptr && m_PickedShape->m_PickedLine == nullptr))
        return vec2{0.f, 0.f};
    m_GuideLines.clear();
    return ConstrainAlongAdjacentLines(*m_PickedShape, m_CurrentPoint, m_SnapToGrid ? m_GridDistance : 0.f,
                                       &m_GuideLines);
}

// Handle 4 gives 5 and handle 9 gives 11; a handle outside 0 to 9, such as -1, gives 0.
int PatternEditor::GetScaleAnchorCode(int handle)
{
    static constexpr int codes[10] = {2, 8, 3, 7, 5, 9, 4, 6, 1, 11};
    return handle >= 0 && handle < 10 ? codes[handle] : 0;
}

// An empty selection counts as wholly selected. An internal shape passes only if its pattern is
// selected as well.
bool PatternEditor::IsSelectionWhollySelected() const
{
    std::vector<Shape2D*> shapes;
    CollectSelectedShapes(shapes, false);
    for (Shape2D* shape : shapes) {
        if (!shape->IsWhollySelected(true))
            return false;
        if (shape->type == ElementType::InternalShape &&
            (shape->GetPattern() == nullptr || !shape->GetPattern()->IsSelected()))
            return false;
    }
    return true;
}

// Works on the shapes the snapshots refer to, not on previews. The meaning of m_Translation
// depends on the kind: its x is the angle for kind 1, both values are the scale factors for the
// scaling kinds, and m_Extra is the pivot for both.
void PatternEditor::ApplySnapshotTransforms(int kind, const std::vector<ShapePointLine*>& snapshots)
{
    for (ShapePointLine* snapshot : snapshots) {
        if (snapshot == nullptr || snapshot->m_Shape == nullptr)
            continue;
        if (kind == 0)
            snapshot->ApplyOffsets();
        else if (kind == 1)
            snapshot->m_Shape->Rotate2D(snapshot->m_Translation.x, snapshot->m_Extra, true);
        else if (kind != 11)
            snapshot->m_Shape->Scale2D(snapshot->m_Translation, snapshot->m_Extra, true, false, true);
    }
}

bool PatternEditor::CanTransformSelection() const
{
    if (editMode != EditMode::TransformShape && editMode != EditMode::EditUVGuide)
        return false;
    std::vector<Shape2D*> shapes;
    GetMovableSelection(shapes);
    // One suitable shape is enough, and an empty selection gives false. A curved pattern does not
    // qualify, nor does a shape that stays above the graphics.
    return std::any_of(shapes.begin(), shapes.end(), [](Shape2D* shape) {
        const auto* piece = dynamic_cast<const Pattern*>(shape);
        return shape != nullptr && (piece == nullptr || !piece->IsCurved()) && !shape->StaysAboveGraphics();
    });
}

} // namespace Velira
