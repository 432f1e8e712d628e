/*
 * Turns mouse presses, moves and releases in the pattern window into navigation, drags and drawn
 * points. A press is sorted in turn into popup, pan, zoom and plain selection, and the begin,
 * continue and end steps return true when the event is used up and the caller has nothing more to
 * do with it. They share the press, last and current points, so a move is measured from the last
 * point and a drag from the press. Clicked points gather until a click near the first closes a
 * shape or one near the last ends a line. The result is tried on a scratch copy of the pattern
 * before it is added with undo.
 */
#include "engine/core/CurrentInputState.h"
#include "engine/core/Messages.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_editor_input {

// The pieces of the line (its chord, or its samples for a curve) in the frame of toFrame.
void AppendLineSegments(const Line& line, const Matrix3& toFrame, std::vector<std::pair<vec2, vec2>>& segments)
{
    // A curve of n samples gives n - 1 pieces. One with fewer than two samples falls through to
    // its chord, and a line lacking an end point adds nothing.
    if (line.IsCurved() && line.m_Samples.size() > 1) {
        for (std::size_t k = 0; k + 1 < line.m_Samples.size(); ++k)
            segments.emplace_back(toFrame.TransformPoint(line.m_Samples[k]),
                                  toFrame.TransformPoint(line.m_Samples[k + 1]));
    } else if (line.m_StartPoint != nullptr && line.m_EndPoint != nullptr) {
        segments.emplace_back(toFrame.TransformPoint(line.m_StartPoint->position),
                              toFrame.TransformPoint(line.m_EndPoint->position));
    }
}

// Whether a drawn shape runs outside its pattern anywhere: each of its pieces is cut where it meets
// the pattern's outline, and the middle of every part must lie inside the pattern or on its
// outline. The pattern's outline check tests holes against the outline, not the shapes drawn on
// the piece, so a polygon drawn across the outline passed it; a point snapped onto the outline
// still passes here.
bool RunsOutsidePattern(const Pattern& pattern, const Shape2D& shape)
{
    std::vector<std::pair<vec2, vec2>> outline;
    for (const Line* line : pattern.m_LineList)
        if (line != nullptr)
            AppendLineSegments(*line, Matrix3::Identity(), outline);
    std::vector<std::pair<vec2, vec2>> drawn;
    // Both sets of pieces must be in the pattern's own frame to be compared: the shape's points go
    // to the global frame and from there back into the pattern's.
    const Matrix3 toPattern = pattern.GetInverseGlobalMatrix() * shape.GetGlobalMatrix();
    for (const Line* line : shape.m_LineList)
        if (line != nullptr)
            AppendLineSegments(*line, toPattern, drawn);
    for (const auto& [a, b] : drawn) {
        const vec2 d = b - a;
        // The ends 0 and 1 are there from the start, so a piece that crosses nothing is still
        // tested once, at its middle.
        std::vector<float> cuts{0.f, 1.f};
        for (const auto& [c, e] : outline) {
            const vec2 f = e - c;
            const float denominator = Cross(d, f);
            // Parallel pieces, and those of no length, have no single crossing and would divide by
            // nearly zero.
            if (std::fabs(denominator) < 1e-12f)
                continue;
            // Solves a + t * d = c + u * f. With a = (0, 0), d = (10, 0), c = (4, -2) and f = (0,
            // 4) the denominator is 40, t is 16 / 40 = 0.4 and u is 20 / 40 = 0.5, so the pieces
            // cross at (4, 0).
            const float t = Cross(c - a, f) / denominator;
            const float u = Cross(c - a, d) / denominator;
            // The ends of the drawn piece are cuts already, so t excludes them. The ends of the
            // outline piece count, or a crossing exactly through an outline corner would be
            // missed.
            if (t > 0.f && t < 1.f && u >= 0.f && u <= 1.f)
                cuts.push_back(t);
        }
        // Crossings come in outline order, but the parts below are taken between neighbouring
        // cuts.
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            // Between two cuts the piece does not cross the outline, so one point speaks for the
            // whole part: a cut at 0.4 is tested at 0.2 and 0.7. The chord test accepts parts that
            // run along the outline.
            const vec2 middle = a + d * (0.5f * (cuts[k] + cuts[k + 1]));
            if (!pattern.IsPointInside(middle) && !pattern.IsPointOnOutlineChord(middle))
                return true;
        }
    }
    return false;
}

bool IsPolylineMode(int mode)
{
    return mode == EditMode::CreatePattern || mode == EditMode::CreateInnerPolygon || mode == EditMode::SketchPolyline;
}

bool IsPopupInput()
{
    const AVPreset& preset = AVPreset::Program();
    return IsInputBindingActive(preset.GetPopupMenuKeys(), preset.popupMenuMouse);
}

bool IsZoomInput()
{
    const AVPreset& preset = AVPreset::Program();
    return IsInputBindingActive(preset.GetZoomKeys(), preset.zoomMouse);
}

bool HasSelection()
{
    std::vector<SelectedElement> selection;
    Library::CollectSelectedElements(selection);
    return !selection.empty();
}

// The smallest distance accepted between a new point and an existing one.
constexpr float kMinPointDistance = 0.55f;

// Rounds to the nearest multiple of grid, halves away from zero. Since trunc cuts towards zero,
// the half step is added with the sign of the value: with a grid of 5, 7 gives trunc(1.9) * 5 = 5
// and -8 gives trunc(-2.1) * 5 = -10. The grid must not be zero.
float RoundToGrid(float value, float grid)
{
    if (value > 0.f)
        return std::trunc((value + grid / 2.f) / grid) * grid;
    return std::trunc((value - grid / 2.f) / grid) * grid;
}

} // namespace detail_editor_input

using namespace detail_editor_input;

float PatternEditor::PixelTolerance(float pixels) const
{
    // Without a usable viewport the tolerance is one unit, whatever the pixels asked for.
    if (camera == nullptr || camera->viewportWidth <= 0)
        return 1.f;
    // The view is twice halfWidth wide, so with a halfWidth of 250 over 1000 pixels, 6 pixels are
    // 3 units.
    return 2.f * pixels * camera->halfWidth / static_cast<float>(camera->viewportWidth);
}

void PatternEditor::SnapToGrid(vec2& point) const
{
    if (m_GridDistance <= 0.f)
        return;
    point.x = RoundToGrid(point.x, m_GridDistance);
    point.y = RoundToGrid(point.y, m_GridDistance);
}

// Returns the offset from anchor, not a point, that lies closest to m_CurrentPoint along a
// horizontal, vertical or diagonal. Callers must set m_CurrentPoint first and add the anchor
// themselves. The guide lines through the anchor are replaced as well.
vec2 PatternEditor::ConstrainDirection(const vec2& anchor)
{
    constexpr float kDiagonal = 0.70710678f;
    const vec2 directions[4] = {{1.f, 0.f}, {0.f, 1.f}, {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal}};
    const vec2 d{m_CurrentPoint.x - anchor.x, m_CurrentPoint.y - anchor.y};
    vec2 best{0.f, 0.f};
    float bestDistance = 0.f;
    for (int i = 0; i < 4; ++i) {
        // The projection may be negative, so four directions cover all eight headings. An offset
        // of (10, 8) lies 8 from the horizontal, 10 from the vertical and about 1.4 from the
        // diagonal, which wins with (9, 9).
        const float along = d.x * directions[i].x + d.y * directions[i].y;
        const vec2 projected{directions[i].x * along, directions[i].y * along};
        const float distance = Length(vec2{d.x - projected.x, d.y - projected.y});
        if (i == 0 || distance < bestDistance) {
            bestDistance = distance;
            best = projected;
        }
    }
    // The length is rounded rather than the coordinates, which would bend the line off its
    // direction. On a grid of 5 the offset (9, 9), about 12.7 long, becomes 15 long. A zero offset
    // has no direction to scale.
    if (m_SnapToGrid && m_GridDistance > 0.f) {
        const float length = Length(best);
        if (length > 0.f) {
            const float snapped = std::trunc((length + m_GridDistance / 2.f) / m_GridDistance) * m_GridDistance;
            best = vec2{best.x / length * snapped, best.y / length * snapped};
        }
    }
    const float x = anchor.x;
    const float y = anchor.y;
    // Two end points for each of the four lines, reaching 10000 units to either side along the
    // axes.
    m_GuideLines = {vec2{x + 10000.f, y},           vec2{x - 10000.f, y},           vec2{x, y + 10000.f},
                    vec2{x, y - 10000.f},           vec2{x + 10000.f, y + 10000.f}, vec2{x - 10000.f, y - 10000.f},
                    vec2{x - 10000.f, y + 10000.f}, vec2{x + 10000.f, y - 10000.f}};
    return best;
}

// Pulls the current point onto the first or last drawn point when it is within 6 pixels. The
// result tells only whether there are drawn points, not whether anything snapped.
bool PatternEditor::SnapInputToEnds(bool constrain)
{
    if (m_InputPoints.empty())
        return false;
    if (constrain) {
        const vec2 last = m_InputPoints.back();
        const vec2 offset = ConstrainDirection(last);
        m_CurrentPoint = vec2{last.x + offset.x, last.y + offset.y};
    }
    const float tolerance = PixelTolerance(6.f);
    const auto near = [this, tolerance](const vec2& p) {
        return Length(vec2{m_CurrentPoint.x - p.x, m_CurrentPoint.y - p.y}) < tolerance;
    };
    // The constraint is applied before this, so a near end point wins over the constrained
    // direction, and the first point wins over the last.
    if (near(m_InputPoints.front()))
        m_CurrentPoint = m_InputPoints.front();
    else if (near(m_InputPoints.back()))
        m_CurrentPoint = m_InputPoints.back();
    return true;
}

bool PatternEditor::IsDraggingPoints() const
{
    const bool pointMode = editMode == EditMode::PatternEdit || editMode == EditMode::ChangeToCurve ||
                           editMode == EditMode::EditCurvePoint;
    // A wholly selected shape moves as a whole, and a hovered scale handle scales, so neither
    // counts as dragging points.
    return pointMode && m_PickedShape != nullptr && GetScaleAnchorCode(m_TransformBox.m_HoverHandle) == 0 &&
           !m_PreviewShapes.empty() && !m_PickedShape->IsWhollySelected(true);
}

// Returns false only for a plain selection press, the one case that sets the press, last and
// current points. worldPoint may come back snapped or constrained.
bool PatternEditor::BeginMouseInput(const vec2& viewPoint, vec2& worldPoint, int& navigation, bool doubleClick)
{
    // Every press lets the next frame centre the pivots of a transform box that changed.
    m_TransformBox.m_ResetPivot = true;
    if (IsPopupInput() && !m_IsDragging) {
        m_IsPopupPending = true;
        m_PickedShape = nullptr;
        // The range test relies on the order of the EditMode values: a mode placed between these
        // two counts as sewing.
        const bool sewing = (editMode >= EditMode::SegmentSewing && editMode <= EditMode::OneToNFreeSewing) ||
                            editMode == EditMode::SeamModify;
        if (sewing) {
            float bestDistance = 0.f;
            for (Pattern* pattern : patterns) {
                if (pattern == nullptr)
                    continue;
                float distance = 0.f;
                Transformer* hit = pattern->PickNearest(worldPoint, PixelTolerance(15.f), distance, false, camera);
                // Sewing compares the hits of all patterns and keeps the nearest, while the other
                // modes below stop at the first pattern that is hit.
                if (hit != nullptr && (m_PickedShape == nullptr || distance < bestDistance)) {
                    m_PickedShape = dynamic_cast<Shape2D*>(hit);
                    bestDistance = distance;
                }
            }
        } else if (editMode != EditMode::EditTexture) {
            // The floor of 0.1 units keeps shapes pickable when the view is zoomed far in.
            const float tolerance = std::max(PixelTolerance(6.f), 0.1f);
            for (Pattern* pattern : patterns) {
                if (pattern == nullptr)
                    continue;
                if (Transformer* hit = pattern->PickFirst(worldPoint, tolerance, true, 5, camera)) {
                    m_PickedShape = dynamic_cast<Shape2D*>(hit);
                    break;
                }
            }
        }
        return true;
    }
    if (IsPanningInput()) {
        navigation = 1;
        m_IsPanning = true;
        return true;
    }
    if (IsZoomInput()) {
        m_ZoomAnchor = viewPoint;
        // With a selection the press is still used up, but navigation stays as the caller set it.
        if (!HasSelection())
            navigation = 2;
        return true;
    }
    if (!IsPlainSelectInput())
        return true;
    m_IsDragging = true;
    m_IsDoubleClick = doubleClick;
    if (m_SnapToGrid && IsPolylineMode(editMode))
        SnapToGrid(worldPoint);
    const bool shift = (CurrentInputState::Get().modifiers & CurrentInputState::Shift) != 0;
    if (IsPolylineMode(editMode) && shift && !m_InputPoints.empty()) {
        const vec2 last = m_InputPoints.back();
        // ConstrainDirection reads m_CurrentPoint, so the press must be stored there before the
        // call.
        m_CurrentPoint = worldPoint;
        const vec2 offset = ConstrainDirection(last);
        worldPoint = vec2{last.x + offset.x, last.y + offset.y};
    }
    m_PressPoint = worldPoint;
    m_LastPoint = worldPoint;
    m_CurrentPoint = worldPoint;
    return false;
}

bool PatternEditor::ContinueMouseInput(const vec2& viewPoint, vec2& worldPoint, const vec2& worldDelta, bool buttonHeld,
                                       int& navigation, bool& dragStartedNow, int& cursorHint, vec2& move)
{
    // The flags are taken afresh from the input state on each move, so a change of buttons or keys
    // during a drag takes effect at once.
    m_IsDragging = IsPlainSelectInput();
    m_IsPopupPending = IsPopupInput();
    m_IsPanning = IsPanningInput();
    if (IsZoomInput()) {
        const AVPreset& preset = AVPreset::Program();
        const float dx = viewPoint.x - m_ZoomAnchor.x;
        const float dy = viewPoint.y - m_ZoomAnchor.y;
        // The axis with the larger movement decides. A move of (3, -10) with an increment of 1
        // gives -40, or 40 when zoomDirection is 0.
        float amount = (std::fabs(dx) > std::fabs(dy) ? dx : dy) * 4.f * preset.zoomIncrement;
        if (preset.zoomDirection == 0)
            amount = -amount;
        if (camera != nullptr)
            camera->ZoomOrthographic(static_cast<int>(amount));
        navigation = 2;
        // The anchor follows the cursor, so each move zooms by its own step and not by the whole
        // way again.
        m_ZoomAnchor = viewPoint;
        return true;
    }
    if (m_IsPopupPending)
        return false;
    if (m_IsPanning) {
        navigation = 1;
        if (camera != nullptr)
            camera->Move(vec3{-worldDelta.x, -worldDelta.y, 0.f});
        return true;
    }
    cursorHint = editMode == EditMode::EditCurvePoint ? 2 : (editMode == EditMode::ChangeToCurve ? 1 : 0);
    // Must be read before m_DragStarted is set below, so that it is true for only the first move
    // with the button held.
    dragStartedNow = buttonHeld && !m_DragStarted;
    if (buttonHeld)
        m_DragStarted = true;
    if (m_SnapToGrid) {
        const int modifiers = CurrentInputState::Get().modifiers;
        const bool constrained = (modifiers & (CurrentInputState::Shift | CurrentInputState::Control)) != 0;
        // Shift or Control turns the grid off for dragged points, but not in the polyline modes.
        if (IsPolylineMode(editMode) || (IsDraggingPoints() && buttonHeld && !constrained))
            SnapToGrid(worldPoint);
    }
    m_CurrentPoint = worldPoint;
    // Taken after snapping and before m_LastPoint is overwritten: on a grid of 10, going from 12
    // to 14 is no move, as both snap to 10.
    move = vec2{m_CurrentPoint.x - m_LastPoint.x, m_CurrentPoint.y - m_LastPoint.y};
    m_LastPoint = worldPoint;
    return false;
}

bool PatternEditor::EndMouseInput(const vec2& /*worldPoint*/, int& navigation, int& cursorHint, vec2& drag)
{
    CurrentInputState& input = CurrentInputState::Get();
    if (IsPanningInput()) {
        m_IsPanning = false;
        navigation = 0;
        input.buttons ^= CurrentInputState::MiddleButton;
        return true;
    }
    if (IsPopupInput()) {
        m_IsPopupPending = false;
        if (m_IsDragging || (IsZoomInput() && HasSelection()) ||
            (editMode == EditMode::PointAdd && m_PickedShape != nullptr)) {
            navigation = 0;
            input.buttons ^= CurrentInputState::RightButton;
            return true;
        }
    } else {
        m_IsDragging = false;
        StopAutoPan();
    }
    cursorHint = editMode == EditMode::EditCurvePoint ? 2 : (editMode == EditMode::ChangeToCurve ? 1 : 0);
    // The drag ends at the current point of the last move, with its snapping, and not at the
    // release position.
    drag = vec2{m_CurrentPoint.x - m_PressPoint.x, m_CurrentPoint.y - m_PressPoint.y};
    return false;
}

void PatternEditor::AddInputPoint(const vec2& /*viewPoint*/)
{
    // Zoomed far in, 6 pixels can be less than the smallest distance accepted between points, so
    // that distance is the lower limit.
    const float closing = std::max(PixelTolerance(6.f), kMinPointDistance);
    const auto near = [this, closing](const vec2& p) { return Length(m_PressPoint - p) < closing; };
    // One point makes neither a shape nor a line, so a second click on it is ignored.
    if (m_InputPoints.size() == 1 && near(m_InputPoints.front()))
        return;
    Shape2D* picked = PickTopmost(m_PressPoint, PixelTolerance(6.f), true, 20);
    // The press point is both the point to snap and the offset to add to. The near test reads it
    // on each call, so the checks below use the snapped position.
    SnapPointToShapeOutline(picked, m_PressPoint, m_PressPoint);
    m_LastPoint = m_PressPoint;
    m_CurrentPoint = m_PressPoint;
    if (editMode == EditMode::CreateInnerPolygon && m_InputPoints.empty()) {
        if (picked == nullptr) {
            ShowMessage(QCoreApplication::translate("PatternEditor", "Please click inside a pattern."));
            ResetInteraction();
            return;
        }
        m_InputInsidePattern = true;
    }
    // The closing click adds no point of its own, and the shape goes to the pattern picked under
    // that click.
    if (m_InputPoints.size() >= 3 && near(m_InputPoints.front())) {
        FinishInternalShape(picked);
        ResetInteraction();
        return;
    }
    if (m_InputPoints.size() >= 2 && near(m_InputPoints.back())) {
        FinishInternalLine(picked);
        ResetInteraction();
        return;
    }
    // Keeps one kind per point even if the lists had come apart. The first point gets 0 even
    // during curve input.
    m_InputPointKinds.resize(m_InputPoints.size(), 0);
    m_InputPointKinds.push_back(m_CurveInput && !m_InputPoints.empty() ? 2 : 0);
    m_InputPoints.push_back(m_PressPoint);
}

// Adds the snap to offset rather than replacing it, and returns the shape's pattern even when
// snapping is off.
Pattern* PatternEditor::SnapPointToShapeOutline(Shape2D* shape, const vec2& point, vec2& offset)
{
    Pattern* pattern = shape != nullptr ? shape->GetPattern() : nullptr;
    if (!m_Snapping || pattern == nullptr)
        return pattern;
    offset = offset + SnapPoint(pattern, point);
    return pattern;
}

namespace detail_editor_input {

// The drawn points as an internal shape of the pattern of shape, added only when a scratch copy of
// the pattern with the shape passes the outline check (whose message tells the user why not).
void FinishDrawnShape(PatternEditor& editor, Shape2D* shape, bool closed)
{
    Pattern* pattern = shape != nullptr ? shape->GetPattern() : nullptr;
    if (pattern == nullptr || editor.m_InputPoints.empty())
        return;
    std::vector<qint32> kinds(editor.m_InputPointKinds.begin(), editor.m_InputPointKinds.end());
    kinds.resize(editor.m_InputPoints.size(), 0);
    bool valid = false;
    {
        // The scratch copy lasts only for this block, so a refused shape leaves the real pattern
        // untouched.
        Pattern scratch(*pattern, false, vec2(), vec2(), false, false, false, false, false);
        auto* trial = new Shape2D;
        trial->BuildOutline(editor.m_InputPoints, kinds, &scratch, closed, false, true);
        scratch.AddChild(trial);
        scratch.InternalShapes.push_back(trial);
        scratch.OwnedInternalShapes.push_back(trial);
        valid = scratch.ValidateOutline(true);
        // An open line may run onto and across the outline, where a cut along it ends; a closed
        // shape is a region of the piece and must stay on it.
        if (valid && closed && RunsOutsidePattern(scratch, *trial)) {
            ShowMessage(QCoreApplication::translate("Pattern", "Pattern outlines and/or holes are intersecting."));
            valid = false;
        }
    }
    if (!valid)
        return;
    // The trial was built for the scratch pattern, so the shape is built again for the real one.
    auto* added = new Shape2D;
    added->BuildOutline(editor.m_InputPoints, kinds, pattern, closed, false, true);
    editor.AddInternalShapesWithUndo(pattern, {added}, true);
}

} // namespace detail_editor_input

void PatternEditor::FinishInternalShape(Shape2D* shape)
{
    FinishDrawnShape(*this, shape, true);
}

Pattern* PatternEditor::PatternUnderDrawing(const vec2& point)
{
    // A pick to place by, not to edit: the hit keeps no picked point or line.
    Shape2D* hit = PickTopmost(point, PixelTolerance(6.f), true, 20);
    return hit != nullptr ? hit->GetPattern() : nullptr;
}

void PatternEditor::FinishInternalLine(Shape2D* shape)
{
    // An open line ends on a point of kind 0 even if curve input gave it another. A closed shape
    // keeps its kinds as entered.
    if (!m_InputPointKinds.empty())
        m_InputPointKinds.back() = 0;
    FinishDrawnShape(*this, shape, false);
}

} // namespace Velira
