// The sketch editor's mouse: the pens, picking, hovering, selecting by click and by rubber band,
// dragging the selection and the context menus. Positions are in sketch coordinates.
#include "engine/editor/SketchEditor.h"

#include "engine/core/CurrentInputState.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/ShapePointLine.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"
#include "engine/undo/UnReTranslation.h"
#include "engine/undo/editing/UnReSelection.h"

#include <cmath>

namespace Velira {

namespace detail_patterneditortransform {
void SnapshotShape(Shape2D& shape, int operation, const vec2& value, int pointKind, const vec2& anchor,
                   std::vector<ShapePointLine>& snapshots);
} // namespace detail_patterneditortransform

namespace detail_sketchmouse {

constexpr int kPointEdit = 16;
constexpr int kPaste = 19;
constexpr int kPolyPen = 24;
constexpr int kFreePen = 25;
constexpr int kComment = 26;
constexpr int kSketchEdit = 27;
constexpr int kSketchEditAlike = 28;

bool ShiftHeld()
{
    return (CurrentInputState::Get().modifiers & CurrentInputState::Shift) != 0;
}

bool ControlHeld()
{
    return (CurrentInputState::Get().modifiers & CurrentInputState::Control) != 0;
}

bool ContextMenuInput()
{
    const AVPreset& preset = AVPreset::Program();
    return IsInputBindingActive(preset.GetPopupMenuKeys(), preset.popupMenuMouse);
}

// A stroke or an arrow is one thing to the user: it is picked, selected and highlighted whole.
bool TakenWhole(const Shape2D& shape)
{
    return shape.m_IsSketchShape || shape.m_IsCommentArrow;
}

} // namespace detail_sketchmouse

using namespace detail_sketchmouse;

float SketchEditor::PickRadius() const
{
    const Camera& view = *m_Camera2D;
    return view.viewportWidth > 0 ? view.halfWidth * 12.f / static_cast<float>(view.viewportWidth) : 1.f;
}

Shape2D* SketchEditor::PickSketchShape(const vec2& point, int bits, bool clearPick)
{
    const float radius = PickRadius();
    Shape2D* found = nullptr;
    for (Shape2D* shape : m_ShapeList) {
        if (shape == nullptr)
            continue;
        shape->m_PickedPoint = nullptr;
        shape->m_PickedLine = nullptr;
        shape->UpdateBounds();
        if (shape->m_IsCommentArrow) {
            // An arrow is held by its tip; a hit on its other points ends the search with nothing.
            if (shape->PickPointOrLine(point, radius, 1, m_Camera2D.get())) {
                found = shape->m_PickedPoint == shape->m_PointList.back() ? shape : nullptr;
                break;
            }
            continue;
        }
        if (shape->PickPointOrLine(point, radius, 1 | 4, m_Camera2D.get())) {
            found = shape;
            break;
        }
        if ((bits & 16) != 0 && shape->IsPointInside(shape->GetInverseGlobalMatrix().TransformPoint(point))) {
            found = shape;
            break;
        }
    }
    if (found != nullptr && clearPick) {
        found->m_PickedPoint = nullptr;
        found->m_PickedLine = nullptr;
    }
    return found;
}

void SketchEditor::PushSelectionChange(const SelectionList& before)
{
    SelectionList after;
    Library::CollectSelectedElements(after);
    if (IsSameSelection(before, after))
        return;
    PushBackUndoStack(std::make_unique<UnReSelection>(this, before, after));
    // The property page follows the selected strokes.
    Shape2D* shown = nullptr;
    for (Shape2D* shape : m_ShapeList)
        if (shown == nullptr && shape != nullptr && shape->IsSelected())
            shown = shape;
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->ShowPropertyPageFor(shown);
}

// ---- Press -----------------------------------------------------------------------------------------

void SketchEditor::MousePress(const vec2& point, int& cursorCode, bool doubleClick, const vec2& /*screenPoint*/)
{
    if (ContextMenuInput() && !m_IsDragging) {
        // The menu comes with the release.
        m_IsPopupPending = true;
        return;
    }
    if (!IsPlainSelectInput() && !doubleClick)
        return;
    m_IsDragging = true;
    m_DragStarted = false;
    m_DoubleClick = doubleClick;
    m_PressPoint = point;
    m_CurrentPoint = point;
    const bool shift = ShiftHeld();
    switch (editMode) {
    case kPointEdit: {
        SelectionList before;
        Library::CollectSelectedElements(before);
        Library::DeselectAll();
        m_PickedShape = PickSketchShape(point, 3, false);
        if (m_PickedShape != nullptr) {
            // Point editing selects points; a line under the press is picked but selects nothing.
            if (m_PickedShape->m_PickedPoint != nullptr)
                m_PickedShape->FinishPick();
            cursorCode = m_PickedShape->m_PickedPoint != nullptr || m_PickedShape->m_PickedLine != nullptr ? 11 : 12;
            PushSelectionChange(before);
        } else {
            cursorCode = 25;
        }
        break;
    }
    case kPaste:
        cursorCode = 13;
        break;
    case kPolyPen:
        cursorCode = 15;
        // The point goes where the preview showed it.
        AddPolylinePoint(PolylinePreviewEnd(point));
        // An arrow keeps a second point on its balloon's border.
        if (m_DrawingCommentArrow && m_DrawnPoints.size() == 1) {
            m_DrawnPoints.push_back(point);
            m_DrawnKinds.push_back(0);
        }
        break;
    case kFreePen:
        cursorCode = 15;
        m_DrawnKinds.push_back(0);
        m_DrawnPoints.push_back(point);
        break;
    case kComment:
        cursorCode = 15;
        m_DrawnPoints.assign(4, point);
        m_DrawnKinds.assign(4, 0);
        break;
    case kSketchEdit: {
        SelectionList before;
        Library::CollectSelectedElements(before);
        m_PickedShape = PickSketchShape(point, 21, false);
        if (m_PickedShape != nullptr) {
            // With Shift or on a double click the press adds to what is selected; a press on what is
            // selected already keeps the selection.
            m_PickedShape->SelectPicked(shift || doubleClick, false);
            m_RubberBandActive = false;
            if (TakenWhole(*m_PickedShape))
                m_PickedShape->Select();
            cursorCode = m_PickedShape->m_PickedPoint != nullptr || m_PickedShape->m_PickedLine != nullptr ? 11 : 12;
        } else {
            if (!shift)
                Library::DeselectAll();
            m_RubberBandActive = true;
            m_RubberBandStart = m_RubberBandEnd = point;
            cursorCode = 13;
        }
        PushSelectionChange(before);
        break;
    }
    default:
        break;
    }
}

void SketchEditor::AddPolylinePoint(const vec2& point)
{
    const float radius = std::max(PickRadius(), 0.55f);
    // A comment arrow ends at its third point.
    if (m_DrawingCommentArrow && m_DrawnPoints.size() == 2) {
        m_DrawnPoints.push_back(point);
        m_DrawnKinds.push_back(0);
        CreateOpenShape();
        Library::SetEditMode(m_PreviousEditMode);
        return;
    }
    if (m_DrawnPoints.size() == 1 && Length(point - m_DrawnPoints.front()) < radius)
        return;
    if (m_DrawnPoints.size() >= 3 && Length(point - m_DrawnPoints.front()) < radius) {
        CreateClosedShape();
        ResetInteraction();
        return;
    }
    if (m_DrawnPoints.size() >= 2 && Length(point - m_DrawnPoints.back()) < radius) {
        CreateOpenShape();
        ResetInteraction();
        return;
    }
    m_DrawnPoints.push_back(point);
    m_DrawnKinds.push_back(0);
}

vec2 SketchEditor::PolylinePreviewEnd(const vec2& point) const
{
    // A comment arrow keeps to where the pointer is; its balloon decides where it starts.
    if (m_DrawnPoints.empty() || m_DrawingCommentArrow)
        return point;
    vec2 end = point;
    if (ShiftHeld())
        end = m_DrawnPoints.back() + ConstrainedMove(point - m_DrawnPoints.back());
    const float reach = 12.f * UnitsPerPixel();
    for (const vec2& drawn : {m_DrawnPoints.front(), m_DrawnPoints.back()})
        if (Length(end - drawn) < reach)
            return drawn;
    return end;
}

// ---- Move ------------------------------------------------------------------------------------------

vec2 SketchEditor::ConstrainedMove(const vec2& move) const
{
    if (!ShiftHeld())
        return move;
    // The nearest of the eight directions, the length kept along it.
    const float length = Length(move);
    if (length <= 0.f)
        return move;
    const float angle = std::atan2(move.y, move.x);
    const float step = 3.14159265f / 4.f;
    const float snapped = std::round(angle / step) * step;
    const vec2 direction(std::cos(snapped), std::sin(snapped));
    return direction * (move.x * direction.x + move.y * direction.y);
}

vec2 SketchEditor::DragMove() const
{
    const vec2 drag = m_CurrentPoint - m_PressPoint;
    if (ShiftHeld())
        return ConstrainedMove(drag);
    if (!ControlHeld() || m_PickedShape == nullptr)
        return drag;
    const Shape2D& shape = *m_PickedShape;
    const bool slides = editMode == kPointEdit ? shape.m_PickedPoint != nullptr && shape.m_PickedPoint->kind == 0
                                               : shape.m_PickedPoint != nullptr || shape.m_PickedLine != nullptr;
    return slides ? ConstrainAlongAdjacentLines(shape, m_CurrentPoint, 0.f, nullptr) : drag;
}

bool SketchEditor::MouseMove(const vec2& /*screenPoint*/, const vec2& point, const vec2& /*delta*/, bool buttonDown,
                             int& cursorCode)
{
    if (m_IsPopupPending)
        return true;
    const bool firstDragMove = buttonDown && m_IsDragging && !m_DragStarted;
    if (buttonDown && m_IsDragging)
        m_DragStarted = true;
    m_CurrentPoint = point;
    const bool shift = ShiftHeld();
    switch (editMode) {
    case kPointEdit:
    case kSketchEdit:
    case kSketchEditAlike:
        if (buttonDown && m_IsDragging && editMode != kSketchEditAlike) {
            if (firstDragMove && m_PickedShape != nullptr)
                CreateDragCopies();
            if (!m_DragCopies.empty() && m_PickedShape != nullptr)
                MoveDragCopies(DragMove(), editMode == kPointEdit ? 2 : 0);
            else if (m_RubberBandActive)
                m_RubberBandEnd = m_CurrentPoint;
            return true;
        }
        if (editMode == kPointEdit) {
            for (Shape2D* shape : m_ShapeList)
                if (shape != nullptr)
                    shape->ClearHighlight();
            cursorCode = 25;
        }
        UpdateHover(point, cursorCode, shift);
        return true;
    case kPaste:
        if (!m_ClipboardShapes.empty())
            m_PasteOffset = m_CurrentPoint - m_ClipboardShapes.GetCenter();
        return true;
    case kPolyPen:
        cursorCode = 15;
        m_CurrentPoint = PolylinePreviewEnd(point);
        return !m_DrawnPoints.empty();
    case kFreePen:
        cursorCode = 15;
        if (m_DrawnPoints.empty() || !buttonDown)
            return false;
        m_DrawnKinds.push_back(0);
        m_DrawnPoints.push_back(point);
        return true;
    case kComment:
        cursorCode = 15;
        if (buttonDown && m_DrawnPoints.size() == 4) {
            m_DrawnPoints[1].y = point.y;
            m_DrawnPoints[2] = point;
            m_DrawnPoints[3].x = point.x;
        }
        return true;
    default:
        return false;
    }
}

void SketchEditor::UpdateHover(const vec2& point, int& cursorCode, bool shift)
{
    for (Shape2D* shape : m_ShapeList)
        if (shape != nullptr)
            shape->ClearHighlight();
    m_HoveredShape = PickSketchShape(point, 21, false);
    if (m_HoveredShape == nullptr) {
        cursorCode = editMode == kSketchEdit ? 13 : editMode == kPointEdit ? 25 : 29;
        return;
    }
    Shape2D& shape = *m_HoveredShape;
    if (TakenWhole(shape))
        shape.SetHighlight();
    cursorCode = shape.m_PickedPoint != nullptr || shape.m_PickedLine != nullptr ? 11 : 12;
    if ((editMode == kSketchEdit || editMode == kSketchEditAlike) && !shift) {
        const bool wholeAndUnpicked =
            shape.m_PickedPoint == nullptr && shape.m_PickedLine == nullptr && shape.IsWhollySelected(false);
        if (wholeAndUnpicked || (shape.m_PickedPoint != nullptr && shape.m_PickedPoint->IsSelected()) ||
            (shape.m_PickedLine != nullptr && shape.m_PickedLine->IsSelected())) {
            for (Shape2D* each : m_ShapeList)
                if (each != nullptr)
                    each->HighlightSelected();
            return;
        }
    }
    shape.HighlightPicked();
}

void SketchEditor::CreateDragCopies()
{
    m_DragCopies.Clear();
    m_DragSources.clear();
    m_PickedCopyIndex = -1;
    for (Shape2D* shape : m_ShapeList) {
        if (shape == nullptr || !shape->IsSelected() || shape->type != ElementType::InternalShape)
            continue;
        auto* copy = new Shape2D();
        copy->CopyFrom(*shape, false, vec2(0.f, 0.f), vec2(0.f, 0.f), nullptr, false, false);
        copy->m_IsArrowCopy = shape->m_IsCommentArrow;
        copy->CopySelectionFrom(*shape);
        if (shape == m_PickedShape)
            m_PickedCopyIndex = static_cast<int>(m_DragCopies.size());
        m_DragCopies.push_back(copy);
        m_DragSources.push_back(shape);
    }
}

void SketchEditor::MoveDragCopies(const vec2& move, int pointMode)
{
    // Every move starts again from the sources, so the copies show the whole drag since the press.
    for (std::size_t i = 0; i < m_DragCopies.size() && i < m_DragSources.size(); ++i) {
        Shape2D& copy = *m_DragCopies[i];
        Shape2D& source = *m_DragSources[i];
        if (source.IsWhollySelected(false)) {
            copy.m_Matrix = source.m_Matrix;
            copy.Translate2D(move, false);
        } else {
            copy.CopyPositionsFrom(source);
            copy.MoveSelectedPoints(move, pointMode, false);
        }
    }
}

// ---- Release ---------------------------------------------------------------------------------------

int SketchEditor::MouseRelease(const vec2& point, const vec2& screenPoint)
{
    if (m_IsPopupPending) {
        m_IsPopupPending = false;
        return ContextMenuRelease(point, screenPoint);
    }
    m_CurrentPoint = point;
    const bool shift = ShiftHeld();
    m_IsDragging = false;
    int cursorCode = 0;
    switch (editMode) {
    case kPointEdit:
    case kSketchEdit:
    case kSketchEditAlike: {
        const vec2 drag = m_CurrentPoint - m_PressPoint;
        const bool moved = drag.x != 0.f || drag.y != 0.f;
        if (m_PickedShape != nullptr && moved && m_DragStarted && m_PickedShape->m_IsCommentArrow &&
            m_CurrentComment != nullptr && m_CurrentComment->IsInBox(point)) {
            // An arrow whose tip is let go inside its balloon would point at nothing: the drag is
            // dropped and the arrow stays where it was.
        } else if (m_PickedShape != nullptr && moved && m_DragStarted) {
            MoveSelection(DragMove(), editMode == kPointEdit ? 2 : 0);
        } else if (m_PickedShape != nullptr) {
            ClickSelect(point, cursorCode);
        } else if (m_RubberBandActive) {
            m_RubberBandEnd = point;
            SelectInRubberBand(shift);
        }
        ResetInteraction();
        return 0;
    }
    case kPaste:
        PasteClipboard();
        return 0;
    case kFreePen:
        if (m_DrawnPoints.size() >= 2)
            CreateFreehandShape();
        ResetInteraction();
        return 0;
    case kComment:
        if (m_DrawnPoints.size() == 4)
            ResetInteraction();
        return 0;
    default:
        return 0;
    }
}

void SketchEditor::MoveSelection(const vec2& move, int pointMode)
{
    if (TakenWhole(*m_PickedShape))
        m_PickedShape->Select();
    RenumberChildren();
    std::vector<ShapePointLine> snapshots;
    for (Shape2D* shape : m_ShapeList) {
        if (shape == nullptr || !shape->IsSelected())
            continue;
        shape->RenumberChildren();
        detail_patterneditortransform::SnapshotShape(*shape, 0, move, pointMode, vec2(0.f, 0.f), snapshots);
    }
    if (snapshots.empty())
        return;
    for (ShapePointLine& snapshot : snapshots)
        snapshot.ApplyOffsets();
    PushBackUndoStack(std::make_unique<UnReTranslation>(this, snapshots));
}

void SketchEditor::ClickSelect(const vec2& point, int& cursorCode)
{
    UpdateHover(point, cursorCode, ShiftHeld());
    if (ShiftHeld() || m_DoubleClick)
        return;
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    Shape2D& shape = *m_PickedShape;
    if (TakenWhole(shape)) {
        shape.Select();
    } else if (shape.m_PickedPoint != nullptr) {
        shape.m_PickedPoint->Select();
    } else if (shape.m_PickedLine != nullptr) {
        shape.m_PickedLine->Select();
    } else {
        shape.Select();
    }
    PushSelectionChange(before);
    for (Shape2D* each : m_ShapeList)
        if (each != nullptr)
            each->ClearHighlight();
}

void SketchEditor::SelectInRubberBand(bool shift)
{
    if (!m_RubberBandActive)
        return;
    SelectionList before;
    Library::CollectSelectedElements(before);
    if (!shift)
        Library::DeselectAll();
    if (Length(m_RubberBandEnd - m_RubberBandStart) >= 0.1f) {
        for (Shape2D* shape : m_ShapeList) {
            if (shape == nullptr)
                continue;
            std::vector<Point*> points;
            std::vector<Line*> lines;
            shape->UpdateBounds();
            shape->CollectInRect(m_RubberBandStart, m_RubberBandEnd, points, lines, editMode == kSketchEditAlike,
                                 m_Camera2D.get());
            if (!points.empty() || !lines.empty())
                shape->SelectItems(points, lines, true, false);
        }
    }
    PushSelectionChange(before);
}

int SketchEditor::ContextMenuRelease(const vec2& point, const vec2& screenPoint)
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    int code = 2;
    if (editMode == kSketchEdit || editMode == kSketchEditAlike) {
        Shape2D* shape = PickSketchShape(point, 21, false);
        if (shape == nullptr) {
            Library::DeselectAll();
        } else {
            shape->SelectPicked(false, false);
            if (!shape->IsSelected())
                code = 0;
            else if (shape->IsWhollySelected(false))
                code = 17;
            else if (shape->m_PickedPoint != nullptr && shape->m_PickedPoint->IsSelected())
                code = 18;
            else if (shape->m_PickedLine != nullptr && shape->m_PickedLine->IsSelected())
                code = shape->m_PickedLine->HasSelectedControlPoint() ? 18 : 19;
            else
                code = 17;
        }
    } else if (editMode == kPointEdit) {
        Shape2D* shape = PickSketchShape(point, 3, false);
        Library::DeselectAll();
        if (shape != nullptr) {
            // A line found here selects nothing and shows no menu.
            if (shape->m_PickedPoint != nullptr)
                shape->FinishPick();
            code =
                shape->m_PickedPoint != nullptr && shape->m_PickedPoint->IsSelected() && shape->m_PickedPoint->kind > 0
                    ? 18
                    : 0;
        }
    } else {
        Library::DeselectAll();
    }
    PushSelectionChange(before);
    // The main window's one sketch menu shows the entries of the code the editor keeps.
    m_ContextMenuCode = code;
    if (code != 0) {
        if (MainFrameBase* frame = Services::Get<MainFrameBase>())
            frame->ShowSketchMenu(static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
    }
    return code;
}

} // namespace Velira
