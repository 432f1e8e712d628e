// The three mouse handlers of the pattern window: the input step, then the step of the edit mode.
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/View2DBase.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/editing/UnReSelection.h"
#include "engine/view/View3DBase.h"
#include "engine/view/ViewRedraw.h"

#include <algorithm>
#include <memory>

namespace Velira {

namespace detail_editor_input {
bool IsPopupInput();
} // namespace detail_editor_input

namespace detail_editor_mouse {

// Compared with the application mode of the pattern host, not with an EditMode value.
constexpr int kPlacementOnFabricMode = 3;
constexpr float kMouseMinDistance = 0.55f;

bool IsPlacingOnFabric()
{
    return IPatternHost::Get().GetApplicationMode() == kPlacementOnFabricMode;
}

bool IsShiftHeld()
{
    return (CurrentInputState::Get().modifiers & CurrentInputState::Shift) != 0;
}

bool IsControlHeld()
{
    return (CurrentInputState::Get().modifiers & CurrentInputState::Control) != 0;
}

// The input flags word handed to the tools: the buttons, Space and the modifiers.
int ToolInputFlags()
{
    const CurrentInputState& input = CurrentInputState::Get();
    return input.buttons | input.modifiers;
}

// An entry may no longer resolve to an element; such entries are passed over, and the result is
// null when none resolves.
Element* FirstLiveOfSelection(const SelectionList& selection)
{
    for (const SelectedElement& entry : selection) {
        if (Element* element = entry.GetElement())
            return element;
    }
    return nullptr;
}

// These modes share SelectDragMove and SelectRelease, though their presses go to different
// handlers.
bool IsPointEditMode(int mode)
{
    return mode == EditMode::PatternEdit || mode == EditMode::ChangeToCurve || mode == EditMode::EditCurvePoint ||
           mode == EditMode::TransformShape;
}

// The modes whose presses and releases go to the current tool unchanged.
bool IsToolMode(int mode)
{
    switch (mode) {
    case EditMode::BoxSelection:
    case EditMode::LassoSelection:
    case EditMode::BoxPinning:
    case EditMode::LassoPinning:
    case EditMode::CreateButton:
    case EditMode::CreateButtonHole:
    case EditMode::EditButton:
    case EditMode::RoundCorner:
    case EditMode::EditUVGuide:
        return true;
    default:
        return false;
    }
}

} // namespace detail_editor_mouse

using namespace detail_editor_mouse;

// The pick tolerance with a floor: 0.2 is raised to 0.55, while 1.3 stays 1.3.
float PatternEditor::ClickTolerance() const
{
    return std::max(PickTolerance(), kMouseMinDistance);
}

// Both corners start on the press point, so the band has no extent until a move shifts
// m_RubberBandEnd. The release then turns it into a selection if m_RubberBandActive is still set.
void PatternEditor::StartRubberBand(const vec2& point)
{
    m_RubberBandActive = true;
    m_RubberBandStart = point;
    m_RubberBandEnd = point;
}

// Turns a selection change that has already happened into an undo step. The caller must collect
// the list before it touches the selection, since the new state is read from the library here. The
// result tells whether the selection was empty on entry, even if the old one is restored below.
bool PatternEditor::RecordSelectionStep(const SelectionList& before, bool updateCurrent)
{
    SelectionList after;
    Library::CollectSelectedElements(after);
    const bool emptyAfter = after.empty();
    // When this reports true, the new selection is given up: everything is deselected, the earlier
    // entries are selected again, and no selection record is pushed.
    if (RemoveInconsistentSymmetry()) {
        Library::DeselectAll();
        for (const SelectedElement& entry : before)
            RestoreSelection(entry);
        return emptyAfter;
    }
    // An unchanged selection leaves no undo step. A click on an element that was already selected
    // can still make it the current one in the main window.
    if (IsSameSelection(before, after)) {
        if (updateCurrent && !after.empty()) {
            MainFrameBase* frame = GetMainFrame();
            Element* current = FirstLiveOfSelection(after);
            if (frame != nullptr && current != nullptr)
                frame->SetCurrentElement(current);
        }
        return emptyAfter;
    }
    // The list is moved into the record, which is why its emptiness was read beforehand.
    PushBackUndoStack(std::make_unique<UnReSelection>(this, before, std::move(after)));
    return emptyAfter;
}

// Sums the global lengths of the selected lines on the patterns and their internal shapes, and
// optionally finds the box around their points. The box needs both pointers; with either one null
// only the length is computed. If nothing is selected, the result is 0 and the box variables keep
// their old values, so the caller should not read them then.
float PatternEditor::SelectedLineLength(vec2* low, vec2* high) const
{
    float length = 0.f;
    bool first = true;
    const auto extend = [&](const Matrix3& global, const Point* point) {
        if (point == nullptr || low == nullptr || high == nullptr)
            return;
        // The first point sets both corners and later ones widen them: (2, 5) followed by (-1, 7)
        // gives low (-1, 5) and high (2, 7).
        const vec2 at = global.TransformPoint(point->position);
        *low = first ? at : vec2(std::min(low->x, at.x), std::min(low->y, at.y));
        *high = first ? at : vec2(std::max(high->x, at.x), std::max(high->y, at.y));
        first = false;
    };
    const auto add = [&](const Shape2D& shape) {
        const Matrix3 global = shape.GetGlobalMatrix();
        for (const Line* line : shape.m_LineList) {
            if (line == nullptr || !line->IsSelected())
                continue;
            length += line->GetLength(global);
            extend(global, line->m_StartPoint);
            extend(global, line->m_EndPoint);
            // Control points count as well, so the box of a curved line can be larger than the
            // curve itself.
            for (const Point* control : line->m_ControlPoints)
                extend(global, control);
        }
    };
    for (const Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        add(*pattern);
        for (const Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr)
                add(*shape);
        }
    }
    return length;
}

// Asks in a fixed order who owns the press: the general input step, then placement on fabric, then
// the drawing modes, and only then the handler of the edit mode. Each earlier owner returns, so
// the switch never sees its presses.
void PatternEditor::MousePress(const vec2& viewPoint, const vec2& worldPoint, int& cursorCode, bool doubleClick,
                               const vec2& screenPoint)
{
    m_FreshPress = true;
    vec2 point = worldPoint;
    if (BeginMouseInput(viewPoint, point, m_Navigation, doubleClick))
        return;
    if (IsPlacingOnFabric()) {
        if (m_PlacementAction != nullptr)
            m_PlacementAction->MousePress(point, doubleClick, ToolInputFlags(), &cursorCode);
        return;
    }
    // Kept in a member because SeamTapingPress and TracePress read it instead of taking a
    // parameter.
    m_ShiftHeld = IsShiftHeld();
    const int mode = editMode;
    if (IsDrawingMode(mode)) {
        DrawingPress(viewPoint, point, cursorCode);
        return;
    }
    switch (mode) {
    case EditMode::SegmentSewing:
    case EditMode::OneToNSegmentSewing:
    case EditMode::FreeSewing:
    case EditMode::OneToNFreeSewing:
        SewingPress(point, m_ShiftHeld, doubleClick, cursorCode);
        break;
    case EditMode::TraceShape:
        TracePress(point, cursorCode, doubleClick);
        break;
    case EditMode::EditSeamTaping:
        SeamTapingPress(point, cursorCode, doubleClick);
        break;
    case EditMode::EditTexture:
    case EditMode::EditGrainLine:
        TexturePress(point, cursorCode);
        break;
    case EditMode::InsertPrintTexture:
        // The graphic itself is placed by the window; the editor only shows where it goes.
        cursorCode = 23;
        break;
    case EditMode::PatternEdit:
    case EditMode::TransformShape:
        SelectPress(mode, point, nullptr, cursorCode, m_ShiftHeld, doubleClick);
        break;
    case EditMode::PointAdd:
        PointAddPress(cursorCode);
        break;
    case EditMode::ChangeToCurve:
        ChangeToCurvePress(cursorCode);
        break;
    case EditMode::EditCurvePoint:
        EditCurvePointPress(cursorCode);
        break;
    case EditMode::PastePlacement:
        // The press only shows the cursor; the paste is handled when the button is released, in
        // PastePlacementRelease.
        cursorCode = 13;
        break;
    case EditMode::SeamModify:
        SeamModifyPress(point, screenPoint, cursorCode);
        break;
    case EditMode::SegmentStitching:
        SegmentStitchingPress(point, cursorCode);
        break;
    case EditMode::FreeStitching:
    case EditMode::FreeHem:
        FreeStitchingPress(point, doubleClick, cursorCode);
        break;
    case EditMode::EditStitch:
        EditStitchPress(point, cursorCode);
        break;
    case EditMode::SeamLineStitching:
        cursorCode = 33;
        SeamLineStitchingPress(point, doubleClick);
        break;
    case EditMode::SetSubLayer:
        ToolMousePress(point, doubleClick, ToolInputFlags(), &cursorCode);
        // ToolMousePress sets the same cursor, but it returns early when there is no tool, and
        // this line covers that case.
        cursorCode = 112;
        break;
    default:
        if (IsToolMode(mode))
            ToolMousePress(point, doubleClick, ToolInputFlags(), &cursorCode);
        break;
    }
}

// Follows the order of MousePress, except that the point edit modes are taken out before the
// drawing modes. The input step, fabric placement and point editing always report true; otherwise
// the result depends on the case of the mode.
bool PatternEditor::MouseMove(const vec2& viewPoint, const vec2& worldPoint, const vec2& worldDelta, bool buttonHeld,
                              int& cursorCode)
{
    vec2 point = worldPoint;
    bool dragStartedNow = false;
    int hint = 0;
    vec2 move{0.f, 0.f};
    if (ContinueMouseInput(viewPoint, point, worldDelta, buttonHeld, m_Navigation, dragStartedNow, hint, move))
        return true;
    if (IsPlacingOnFabric()) {
        if (m_PlacementAction != nullptr)
            m_PlacementAction->MouseMove(point, buttonHeld, ToolInputFlags(), &cursorCode, &m_DragStarted);
        return true;
    }
    m_ShiftHeld = IsShiftHeld();
    const int mode = editMode;
    if (IsPointEditMode(mode)) {
        SelectDragMove(mode, point, cursorCode, hint, m_ShiftHeld, IsControlHeld(), false, dragStartedNow);
        return true;
    }
    if (IsDrawingMode(mode) || mode == EditMode::SketchPolyline)
        return DrawingMove(point, buttonHeld, cursorCode);
    switch (mode) {
    case EditMode::SegmentSewing:
    case EditMode::OneToNSegmentSewing:
    case EditMode::FreeSewing:
    case EditMode::OneToNFreeSewing:
        SewingMove(point, m_ShiftHeld, cursorCode);
        return true;
    case EditMode::TraceShape:
        // Set before the highlight call, which also receives the cursor and may choose another one
        // for what it finds.
        cursorCode = 34;
        HighlightAt(point, cursorCode, m_ShiftHeld);
        if (m_RubberBandActive)
            m_RubberBandEnd = point;
        return true;
    case EditMode::EditSeamTaping:
        cursorCode = 43;
        HighlightAt(point, cursorCode, m_ShiftHeld);
        if (m_RubberBandActive)
            m_RubberBandEnd = point;
        return true;
    case EditMode::EditTexture:
    case EditMode::EditGrainLine:
        return TextureMove(point, buttonHeld, cursorCode);
    case EditMode::InsertPrintTexture:
        cursorCode = 28;
        return false;
    case EditMode::PointAdd:
        return PointAddMove(point, cursorCode);
    case EditMode::PastePlacement:
        return PastePlacementMove();
    case EditMode::SeamModify:
        return SeamModifyMove(point, dragStartedNow, cursorCode);
    case EditMode::SegmentStitching:
        return SegmentStitchingMove(point, cursorCode);
    case EditMode::FreeStitching:
    case EditMode::FreeHem:
        return FreeStitchingMove(point, cursorCode);
    case EditMode::EditStitch:
        return EditStitchMove(point, dragStartedNow, cursorCode);
    case EditMode::SeamLineStitching:
        return SeamLineStitchingMove(point, cursorCode);
    case EditMode::SetSubLayer:
        ToolMouseMove(point, buttonHeld, ToolInputFlags(), &cursorCode);
        // ToolMouseMove does not force this cursor as ToolMousePress does, so it is set after the
        // call to override what the tool chose.
        cursorCode = 112;
        return true;
    case EditMode::BoxSelection:
    case EditMode::LassoSelection:
    case EditMode::BoxPinning:
    case EditMode::LassoPinning:
        // True only when the tool asked for a refresh, so a move that changes nothing does not
        // redraw both views.
        if (ToolMouseMove(point, buttonHeld, ToolInputFlags(), &cursorCode))
            RedrawBothViews(GetMainFrame());
        return true;
    case EditMode::CreateButton:
    case EditMode::CreateButtonHole:
    case EditMode::EditButton:
    case EditMode::RoundCorner: {
        static constexpr int kCursors[] = {69, 70, 68, 113};
        // The index is the distance from CreateButton, so the four enumerators must stay
        // consecutive and in the order of the table. RoundCorner, at distance 3, gets 113, the
        // same code that ToolMouseMove sets for it.
        cursorCode = kCursors[mode - EditMode::CreateButton];
        ToolMouseMove(point, buttonHeld, ToolInputFlags(), &cursorCode);
        // Not conditional, because ToolMouseMove reports a refresh only for the box and lasso
        // modes and its result would be false here.
        RedrawBothViews(GetMainFrame());
        return true;
    }
    case EditMode::EditUVGuide:
        ToolMouseMove(point, buttonHeld, ToolInputFlags(), &cursorCode);
        RedrawBothViews(GetMainFrame());
        return true;
    default:
        return false;
    }
}

// Returns what ContextMenuPick answers for a context-menu release, and 0 in every other case. The
// general input step runs first, so a release that ends its own action opens no menu.
int PatternEditor::MouseRelease(const vec2& worldPoint, const vec2& screenPoint, int& cursorCode, bool /*rightButton*/)
{
    int hint = 0;
    vec2 drag{0.f, 0.f};
    if (EndMouseInput(worldPoint, m_Navigation, hint, drag))
        return 0;
    // A release with the context-menu binding belongs to the menu, never to the edit mode.
    if (detail_editor_input::IsPopupInput())
        return ContextMenuPick(worldPoint, screenPoint);
    if (IsPlacingOnFabric()) {
        if (m_PlacementAction != nullptr)
            m_PlacementAction->MouseRelease(worldPoint, drag, &cursorCode);
        return 0;
    }
    const int mode = editMode;
    if (IsPointEditMode(mode)) {
        SelectRelease(mode, worldPoint, drag, hint, cursorCode, false, IsShiftHeld(), IsControlHeld());
        return 0;
    }
    switch (mode) {
    case EditMode::CreateRectanglePattern:
    case EditMode::CreateDart:
    case EditMode::CreateInnerRectangle:
    case EditMode::CreateCirclePattern:
    case EditMode::CreateInnerCircle:
    case EditMode::CreateTextureShape:
        DrawingRelease();
        break;
    case EditMode::TraceShape:
        // The band must become a selection before ResetInteraction, which clears
        // m_RubberBandActive.
        if (m_RubberBandActive)
            FinishRubberBandSelection(IsShiftHeld());
        ResetInteraction();
        break;
    case EditMode::EditSeamTaping:
        // The lines the click or the band selected take the tape.
        if (m_RubberBandActive)
            FinishRubberBandSelection(IsShiftHeld());
        // Runs between the two neighbouring steps on purpose: the band has to be resolved first so
        // that its lines are selected, and the reset comes last.
        SetSeamTapingOfSelectedLines(true);
        ResetInteraction();
        break;
    case EditMode::EditTexture:
    case EditMode::EditGrainLine:
        TextureRelease(drag);
        break;
    case EditMode::SeamModify:
        SeamModifyRelease(drag);
        break;
    case EditMode::PastePlacement:
        PastePlacementRelease();
        break;
    case EditMode::EditStitch:
        EditStitchRelease(drag);
        break;
    default:
        if (IsToolMode(mode))
            ToolMouseRelease(worldPoint, &cursorCode);
        break;
    }
    return 0;
}

// Selects what lies under the press, or starts a rubber band on empty ground, and records the
// change for undo. The tape itself is not applied here; MouseRelease does that to whatever is
// selected by then.
void PatternEditor::SeamTapingPress(const vec2& point, int& cursorCode, bool doubleClick)
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    const float tolerance = PickTolerance();
    // A hit that is not a Shape2D becomes null through the cast and is treated like empty ground.
    m_PickedShape = dynamic_cast<Shape2D*>(PickEditorTree(point, tolerance, 4));
    if (m_PickedShape != nullptr) {
        // With a handle of the transform box under the cursor the press leaves the selection as it
        // is.
        if (m_TransformBox.m_HoverHandle < 0)
            m_PickedShape->SelectPicked(m_ShiftHeld, doubleClick);
        m_RubberBandActive = false;
        GetCursorCode(m_PickedShape, cursorCode);
    } else {
        // Shift keeps the earlier selection, so that the band can add to it.
        if (!m_ShiftHeld)
            Library::DeselectAll();
        StartRubberBand(point);
        cursorCode = 43;
    }
    SelectionList after;
    Library::CollectSelectedElements(after);
    // With nothing left selected in the library, the editor's own DeselectAll runs too, before the
    // step is recorded.
    if (after.empty())
        DeselectAll();
    RecordSelectionStep(before, true);
}

void PatternEditor::TracePress(const vec2& point, int& cursorCode, bool doubleClick)
{
    cursorCode = 34;
    SelectionList before;
    Library::CollectSelectedElements(before);
    m_PickedShape = dynamic_cast<Shape2D*>(PickShapeAt(point));
    if (m_PickedShape != nullptr) {
        // A double click drops the old selection and takes the connected lines, whether or not
        // Shift is held. A single click hands Shift on to SelectPicked.
        if (doubleClick) {
            Library::DeselectAll();
            SelectConnectedLines(m_PickedShape);
        } else {
            m_PickedShape->SelectPicked(m_ShiftHeld, false);
        }
        m_RubberBandActive = false;
    } else {
        if (!m_ShiftHeld)
            Library::DeselectAll();
        StartRubberBand(point);
    }
    RecordSelectionStep(before, true);
}

} // namespace Velira
