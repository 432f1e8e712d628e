// Drawing patterns and internal shapes by clicks and drags: polygons point by point, rectangles,
// darts and circles in one gesture that the 2D window completes after the release.
#include "engine/core/Messages.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/TextureShape.h"
#include "engine/pattern/shape/Shape2D.h"

#include <QtCore/QCoreApplication>

#include <cmath>
#include <memory>

namespace Velira {

namespace detail_editor_draw_by_clicks {

// The area inside a shape or its lines: where internal shapes may start.
constexpr int kLinesOrInside = 20;
// The picture a new texture shape starts with, under the program folder.
constexpr const char* kTextureShapeImage = "Model/Texture/체크/jrsy28_1.jpg";

float Distance(const vec2& a, const vec2& b)
{
    return Length(a - b);
}

} // namespace detail_editor_draw_by_clicks

using namespace detail_editor_draw_by_clicks;

// The modes listed here are the ones DrawingMove also serves, except SketchPolyline: it is tracked
// on a move but yields false here. A new drawing tool needs a case in both switches, and one in
// DrawingPress to place its first points.
bool PatternEditor::IsDrawingMode(int mode)
{
    switch (mode) {
    case EditMode::CreatePattern:
    case EditMode::CreateRectanglePattern:
    case EditMode::CreateDart:
    case EditMode::CreateInnerPolygon:
    case EditMode::CreateInnerRectangle:
    case EditMode::CreateCirclePattern:
    case EditMode::CreateInnerCircle:
    case EditMode::CreateTextureShape:
        return true;
    default:
        return false;
    }
}

// Tests m_PressPoint, not the point handed to DrawingPress. A miss shows the message and resets
// the interaction before false comes back, so a caller must leave without storing input points;
// otherwise a refused press would leave a half-begun shape for DrawingMove to stretch.
bool PatternEditor::StartInsidePattern()
{
    if (PickTopmost(m_PressPoint, PickTolerance(), false, kLinesOrInside) != nullptr)
        return true;
    ShowMessage(QCoreApplication::translate("PatternEditor", "Please click inside a pattern."));
    ResetInteraction();
    return false;
}

// cursorCode keeps the caller's value where a case sets nothing, as for darts, texture shapes and
// refused inner presses. A texture shape is not tested against a pattern here; FinishTextureShape
// looks for one at the release.
void PatternEditor::DrawingPress(const vec2& viewPoint, const vec2& point, int& cursorCode)
{
    switch (editMode) {
    case EditMode::CreatePattern:
        cursorCode = 14;
        AddPolygonPatternPoint();
        break;
    case EditMode::CreateInnerPolygon:
        cursorCode = 15;
        AddInputPoint(viewPoint);
        break;
    case EditMode::CreateRectanglePattern:
        cursorCode = 16;
        // Four equal points give DragRectangle its fixed corner 0 and three corners to move.
        // DrawingMove takes the count of four as the sign that a rectangle has been started.
        m_InputPoints.assign(4, point);
        break;
    case EditMode::CreateTextureShape:
        m_InputPoints.assign(4, point);
        break;
    case EditMode::CreateInnerRectangle:
        if (!StartInsidePattern())
            break;
        cursorCode = 17;
        m_InputPoints.assign(4, point);
        break;
    case EditMode::CreateDart:
        if (StartInsidePattern())
            m_InputPoints.assign(2, point);
        break;
    case EditMode::CreateCirclePattern:
        cursorCode = 26;
        // The single stored point keeps the list non-empty, so DrawingRelease does not reset the
        // gesture. The moves handled in this class section leave that point alone.
        m_InputPoints.assign(1, m_PressPoint);
        break;
    case EditMode::CreateInnerCircle:
        if (!StartInsidePattern())
            break;
        cursorCode = 27;
        m_InputPoints.assign(1, m_PressPoint);
        break;
    default:
        break;
    }
}

// A click near the last point is dropped before the closing test runs, so a double click adds one
// point. The click that closes the outline is not stored: a triangle takes four clicks, the fourth
// near the first point, and its pattern gets three points.
void PatternEditor::AddPolygonPatternPoint()
{
    const float tolerance = ClickTolerance();
    // The empty case comes first because back() in the next test needs at least one point.
    if (m_InputPoints.empty())
        m_InputInsidePattern = true;
    else if (Distance(m_PressPoint, m_InputPoints.back()) < tolerance)
        return;
    if (m_InputPoints.size() >= 3 && Distance(m_PressPoint, m_InputPoints.front()) < tolerance) {
        std::vector<qint32> kinds(m_InputPointKinds.begin(), m_InputPointKinds.end());
        // Missing kinds are filled with 0, so the pattern receives exactly one kind for each
        // point.
        kinds.resize(m_InputPoints.size(), 0);
        auto pattern = std::make_unique<Pattern>(m_InputPoints, kinds);
        // A rejected outline is freed by the unique_ptr, since release() is reached only after
        // validation. The interaction is reset in both cases, so drawing starts afresh.
        if (pattern->ValidateOutline(true)) {
            // The creator's reference, which the insert's undo record keeps.
            Pattern* made = pattern.release();
            ++made->referCount;
            AddPatternWithUndo(made, true);
        }
        ResetInteraction();
        return;
    }
    // Points stored without a kind get 0 first, so that the new kind lands at the index of the new
    // point.
    m_InputPointKinds.resize(m_InputPoints.size(), 0);
    // Kind 2 marks a point clicked with curve input on; the first point gets 0 in either case.
    // This must run before the point is pushed, because the empty test recognises the first point
    // by the list as it was.
    m_InputPointKinds.push_back(m_CurveInput && !m_InputPoints.empty() ? 2 : 0);
    m_InputPoints.push_back(m_PressPoint);
}

// True means that the mode belongs to this method, even if nothing moved, for instance with the
// button up. On false cursorCode is unchanged.
bool PatternEditor::DrawingMove(const vec2& point, bool buttonHeld, int& cursorCode)
{
    switch (editMode) {
    case EditMode::CreatePattern:
    case EditMode::CreateInnerPolygon:
    case EditMode::SketchPolyline:
        cursorCode = editMode == EditMode::CreatePattern ? 14 : 15;
        if (editMode == EditMode::CreateInnerPolygon && m_Snapping)
            SnapRubberPointToPattern(point);
        SnapInputToEnds(m_ShiftHeld);
        return true;
    case EditMode::CreateRectanglePattern:
    case EditMode::CreateInnerRectangle:
        cursorCode = editMode == EditMode::CreateRectanglePattern ? 16 : 17;
        if (buttonHeld && m_InputPoints.size() == 4)
            DragRectangle(point, m_ShiftHeld);
        return true;
    case EditMode::CreateTextureShape:
        if (buttonHeld && m_InputPoints.size() == 4)
            DragRectangle(point, false);
        return true;
    case EditMode::CreateDart:
        cursorCode = 24;
        if (buttonHeld && !m_InputPoints.empty()) {
            const vec2 p = m_PressPoint;
            const vec2 c = point;
            const vec2 mid = (p + c) * 0.5f;
            // The four points are the side midpoints of the box between press and cursor. A press
            // at (0, 0) with the cursor at (10, 20) gives (5, 0), (0, 10), (5, 20) and (10, 10).
            // The box is computed from m_PressPoint on each move, because this assignment
            // overwrites the points stored by the press.
            m_InputPoints = {{mid.x, p.y}, {p.x, mid.y}, {mid.x, c.y}, {c.x, mid.y}};
        }
        return true;
    case EditMode::CreateCirclePattern:
        cursorCode = 26;
        return true;
    case EditMode::CreateInnerCircle:
        cursorCode = 27;
        return true;
    default:
        return false;
    }
}

void PatternEditor::SnapRubberPointToPattern(const vec2& point)
{
    Shape2D* hit = PickTopmost(point, PickTolerance(), true, 29);
    Shape2D* pattern = hit;
    // A hit on a line, point or internal shape is replaced by the pattern that holds it, so the
    // snap targets are built for a whole pattern.
    if (hit != nullptr && hit->type != ElementType::PatternOutline)
        pattern = hit->GetPattern();
    if (pattern == nullptr)
        return;
    if (pattern == m_SnapTargetShape) {
        // The result of SnapPoint is used as an offset, not as a position, hence the addition.
        m_CurrentPoint = m_CurrentPoint + SnapPoint(pattern, point);
        return;
    }
    // The first move over a pattern readies its outline for the next ones.
    BuildSnapTargets(pattern, true);
    m_SnapTargetShape = pattern;
}

// Corner 0 stays fixed. From (10, 10) to (40, 30) the other corners become (10, 30), (40, 30) and
// (40, 10). Corners 1 and 3 get one coordinate each and rely on the press having set the other one
// equal to corner 0.
void PatternEditor::DragRectangle(const vec2& corner, bool square)
{
    const vec2 p = m_InputPoints[0];
    vec2 side = corner - p;
    if (square) {
        const float dx = side.x;
        const float dy = side.y;
        // The longer side sets the size of the square and each side keeps its own direction: a
        // drag of (30, -20) becomes (30, -30). A zero dx counts as positive.
        if (std::fabs(dx) > std::fabs(dy))
            side = vec2(dx, std::copysign(std::fabs(dx), dy));
        else
            side = vec2(dx >= 0.f ? std::fabs(dy) : -std::fabs(dy), dy);
    }
    m_InputPoints[1].y = p.y + side.y;
    m_InputPoints[2] = p + side;
    m_InputPoints[3].x = p.x + side.x;
}

// Texture shapes are completed at once. The other modes keep their points for the later
// completion, and a release with no points, as after a refused press, ends the interaction.
void PatternEditor::DrawingRelease()
{
    if (editMode == EditMode::CreateTextureShape) {
        FinishTextureShape();
        return;
    }
    if (m_InputPoints.empty())
        ResetInteraction();
}

void PatternEditor::FinishTextureShape()
{
    const vec2 drag = m_CurrentPoint - m_PressPoint;
    // The drag must exceed one unit in both directions; a plain click or a flat drag is dropped
    // without a message.
    if (!m_InputPoints.empty() && std::fabs(drag.x) > 1.f && std::fabs(drag.y) > 1.f) {
        // The owner is the pattern under the first corner, where the drag began; the opposite
        // corner may lie outside it.
        Shape2D* hit = PickTopmost(m_InputPoints.front(), PickTolerance(), false, kLinesOrInside);
        Pattern* pattern = dynamic_cast<Pattern*>(hit);
        if (pattern == nullptr && hit != nullptr)
            pattern = hit->GetPattern();
        if (pattern != nullptr) {
            Texture* texture =
                Library::LoadTexture(GetProgramFolderPath() + QString::fromUtf8(kTextureShapeImage), QString());
            // A failed load does not stop the shape from being made: it is then created with a
            // null texture.
            if (texture != nullptr)
                texture->SetName(QString());
            AddTextureShapeWithUndo(pattern, new TextureShape(m_InputPoints, pattern, texture));
        } else {
            ShowMessage(QCoreApplication::translate("PatternEditor", "Please click inside a pattern."));
        }
    }
    ResetInteraction();
}

} // namespace Velira
