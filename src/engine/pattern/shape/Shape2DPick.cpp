/*
 * Finds what lies under a point in the 2D window and turns it into selection and highlight. The
 * pick methods leave their result in members such as m_PickedPoint, m_PickedLine and
 * m_PickedPosition, and SelectPicked, FinishPick and HighlightPicked read it from there, so a pick
 * has to come first. A curve's control point is recorded together with its line, whereas an empty
 * pick stands for the whole shape. Distances are compared with the tolerance in global
 * coordinates, while the picked position is kept in the shape's own. Most selection and highlight
 * methods pass on to child shapes.
 */
#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/core/Services.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_shape2dpick {

// The edit mode of the split-line tool: its picks go to the shape whose line is split.
constexpr int kSplitLineMode = 10;

int EditMode()
{
    // Without a registered editor the mode is 0, so the special cases for particular modes do not
    // apply.
    const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    return editor != nullptr ? editor->GetEditMode() : 0;
}

bool IsPipingPattern(const Shape2D& shape)
{
    const auto* pattern = dynamic_cast<const Pattern*>(&shape);
    return pattern != nullptr && pattern->IsSpecialPattern();
}

template <typename Visit>
void ForEachShapeChild(Shape2D& shape, const Visit& visit)
{
    for (Transformer* child : shape.children) {
        if (auto* inner = dynamic_cast<Shape2D*>(child))
            visit(*inner);
    }
}

bool AnyControlPoint(const LineList& lines, bool (*test)(const SymmetricElement*))
{
    return std::any_of(lines.begin(), lines.end(), [test](const Line* line) {
        return std::any_of(line->m_ControlPoints.begin(), line->m_ControlPoints.end(), test);
    });
}

bool IsItemSelected(const SymmetricElement* element)
{
    return element->IsSelected();
}

bool IsTwinItemSelected(const SymmetricElement* element)
{
    return element->GetTwin() != nullptr && element->GetTwin()->IsSelected();
}

// Without toggle the element ends up selected whatever it was before.
void ToggleOrSelect(Element* element, bool toggle)
{
    if (toggle && element->IsSelected())
        element->Deselect();
    else
        element->Select();
}

} // namespace detail_shape2dpick

void IPatternEditorContext::ClearWholeSelection()
{
    ElementIdMap::DeselectAll();
}

// Goes through the editor when one is registered and straight to the id map otherwise, so that
// selecting also works without an editor.
void ClearWholeSelection()
{
    if (IPatternEditorContext* editor = Services::Get<IPatternEditorContext>())
        editor->ClearWholeSelection();
    else
        ElementIdMap::DeselectAll();
}

// ---- Hit tests ---------------------------------------------------------------------------------

bool Shape2D::IsNearBounds(const vec2& point, const Camera* view) const
{
    // 26 pixels around the box, 56 on the side of the largest y.
    const float unit = BoundingRectangle::ScreenUnit(view);
    // The box and the point are both in global coordinates. The upper y side reaches 52 + 60 = 112
    // units out, the other sides 52.
    const float margin = 52.f * unit;
    const float extra = 60.f * unit;
    const BoundingRectangle& box = m_BoundingRectangle;
    return box.m_Min.x - margin <= point.x && point.x <= box.m_Max.x + margin && box.m_Min.y - margin <= point.y &&
           point.y <= box.m_Max.y + margin + extra;
}

bool Shape2D::PickPoint(const Matrix3& globalMatrix, const vec2& point, const vec2& localPoint, float tolerance,
                        bool includeControlPoints)
{
    // The nearest point is searched for in local coordinates but judged by its global distance,
    // since the shape's matrix may scale. Outline points come before control points: one within
    // the tolerance ends the search even if a control point is closer.
    m_PickedPoint = m_PointList.FindNearestPoint(localPoint);
    if (m_PickedPoint != nullptr) {
        if (tolerance > Length(globalMatrix.TransformPoint(m_PickedPoint->position) - point)) {
            m_PickedPosition = m_PickedPoint->position;
            return true;
        }
        m_PickedPoint = nullptr;
    }
    if (!includeControlPoints)
        return false;
    // Only the curve owning the nearest control point is tried.
    m_PickedLine = m_LineList.FindLineWithNearestControlPoint(localPoint);
    if (m_PickedLine == nullptr)
        return false;
    // Takes the first control point within the tolerance, in the order of the curve. m_PickedLine
    // stays set beside it, which is how later steps know which curve the point belongs to.
    for (Point* control : m_PickedLine->m_ControlPoints) {
        if (tolerance > Length(globalMatrix.TransformPoint(control->position) - point)) {
            m_PickedPoint = control;
            m_PickedPosition = control->position;
            return true;
        }
    }
    m_PickedPoint = nullptr;
    m_PickedLine = nullptr;
    return false;
}

bool Shape2D::PickLine(const vec2& point, float tolerance, bool skipBoundsTest, Camera* view)
{
    // The old pick is wiped before the bounds test, so that after a miss m_PickDistance is
    // FLT_MAX; PickNearest reads it without looking at the return value.
    m_PickedLine = nullptr;
    m_PickDistance = FLT_MAX;
    const vec2 local = GetInverseGlobalMatrix().TransformPoint(point);
    if (!skipBoundsTest && !IsNearBounds(point, view))
        return false;
    vec2 nearest = local;
    float parameter = 0.f;
    Line* line = m_LineList.FindNearestLine(local, nearest, parameter);
    if (line == nullptr)
        return false;
    const float distance = Length(GetGlobalMatrix().TransformPoint(nearest) - point);
    // The limit itself is a miss: with a tolerance of 5, a line at a distance of exactly 5 is not
    // picked.
    if (!(tolerance > distance))
        return false;
    m_PickedLine = line;
    m_PickDistance = distance;
    m_PickedPosition = nearest;
    m_PickedParameter = parameter;
    return true;
}

bool Shape2D::PickPointOrLine(const vec2& point, float tolerance, int flags, Camera* view)
{
    m_PickedPoint = nullptr;
    m_PickedLine = nullptr;
    const vec2 local = GetInverseGlobalMatrix().TransformPoint(point);
    if (!IsNearBounds(point, view))
        return false;
    // Bits 1 and 2 ask for points, bit 2 also for control points, and bit 4 for lines. Points are
    // tried first, because a point on the outline also lies on a line, which would otherwise hide
    // it. Flags of 5 try outline points, then lines; flags of 4 try lines alone.
    if ((flags & 3) != 0 && PickPoint(GetGlobalMatrix(), point, local, tolerance, (flags & 2) != 0))
        return true;
    if ((flags & 4) != 0)
        return PickLine(point, tolerance, false, view);
    return false;
}

bool Shape2D::PickThickLine(const vec2& point, float tolerance)
{
    if (m_PickedThickLine != nullptr) {
        // A drag is on: which part of the picked line it holds.
        const ParametricLine& picked = *m_PickedThickLine;
        const vec2 local = GetInverseGlobalMatrix().TransformPoint(point);
        const vec2 start = picked.startLine != nullptr ? picked.startLine->GetPointAt(picked.startPosition) : vec2();
        const vec2 end = picked.endLine != nullptr ? picked.endLine->GetPointAt(picked.endPosition) : vec2();
        const auto* thick = dynamic_cast<const ThickParametricLine*>(m_PickedThickLine);
        const int band = thick != nullptr ? thick->HitTestStitchEnds(point, tolerance) : 0;
        // Part 1 is the start, 2 the end and 3 everything between. The start is tested first and
        // wins when the line is so short that both ends are within the tolerance. During a drag
        // the answer is true even far away from the line.
        if (Length(local - start) < tolerance || band == 1)
            m_PickedThickLinePart = 1;
        else if (Length(local - end) < tolerance || band == 2)
            m_PickedThickLinePart = 2;
        else
            m_PickedThickLinePart = 3;
        return true;
    }
    for (ThickParametricLine* thick : m_ThickLineList) {
        for (IBandRegion* region : thick->m_Regions) {
            // Only regions of kind 0 take part, and the first one that answers with a code other
            // than 0 ends the search.
            if (region == nullptr || region->GetRegionKind() != 0)
                continue;
            float parameter = 0.f;
            Line* line = nullptr;
            const int code = region->Pick(point, tolerance, parameter, line);
            if (code == 0)
                continue;
            m_PickedThickLinePart = code;
            m_PickedThickLine = thick;
            // A region may report a hit without naming a line; the line picked earlier then stays
            // as it was.
            if (line != nullptr) {
                m_PickedLine = line;
                m_PickedParameter = parameter;
            }
            return true;
        }
    }
    return false;
}

// Tries the child shapes first, then this shape's points and lines, then its interior, and returns
// the first that answers. The picks of this shape are cleared before the bounds test, so a miss
// does not leave an old pick behind.
Transformer* Shape2D::PickFirst(const vec2& point, float tolerance, bool clearItemPick, int flags, Camera* view)
{
    using namespace detail_shape2dpick;
    m_PickedPoint = nullptr;
    m_PickedLine = nullptr;
    m_BoundingRectangle.m_HoverHandle = -1;
    const vec2 local = GetInverseGlobalMatrix().TransformPoint(point);
    if (!IsNearBounds(point, view))
        return nullptr;
    const int mode = EditMode();
    Transformer* child = Transformer::PickFirst(point, tolerance, clearItemPick, flags, view);
    // A locked shape hides its children from the pick, except for a pattern outline, which lets
    // them through.
    if (child != nullptr && (!m_IsLocked || type == ElementType::PatternOutline)) {
        // The split tool splits this shape's line rather than a child's point.
        const auto* inner = dynamic_cast<const Shape2D*>(child);
        if (!(mode == kSplitLineMode && inner != nullptr && inner->m_PickedPoint != nullptr))
            return child;
    }
    if (type != ElementType::PrintTexture) {
        if (IsPipingPattern(*this))
            return nullptr;
        if (PickPointOrLine(point, tolerance, flags, view)) {
            // With clearItemPick the shape is still returned but the item is forgotten, so
            // SelectPicked will then act on the whole shape. A locked shape forgets it too and
            // goes on to the interior test.
            if (clearItemPick || m_IsLocked) {
                m_PickedPoint = nullptr;
                m_PickedLine = nullptr;
            }
            if (!m_IsLocked)
                return this;
        }
    }
    // Bit 16 allows a hit on the interior, away from any point or line.
    if ((flags & 16) == 0 || !IsPointInside(local) || IsPipingPattern(*this))
        return nullptr;
    if (!m_IsLocked)
        return this;
    static constexpr int kLockedPatternModes[] = {2, 3, 4, 18, 19, 44, 45};
    const bool modeAllows = std::find(std::begin(kLockedPatternModes), std::end(kLockedPatternModes), mode) !=
                            std::end(kLockedPatternModes);
    // A locked pattern outline can be hit by its interior in the listed modes only: mode 4 returns
    // it, mode 10 does not. Other locked shapes are not returned.
    return type == ElementType::PatternOutline && modeAllows ? this : nullptr;
}

// Returns the closer of the nearest child and this shape. An unlocked shape returns itself even
// when nothing was hit, with a distance of FLT_MAX, so a caller must look at the distance and not
// only at the pointer.
Transformer* Shape2D::PickNearest(const vec2& point, float tolerance, float& distance, bool skipBoundsTest,
                                  Camera* view)
{
    float childDistance = FLT_MAX;
    Transformer* child = Transformer::PickNearest(point, tolerance, childDistance, skipBoundsTest, view);
    if (m_IsLocked) {
        // A locked outline still passes its children's hits on; a locked shape picks nothing.
        const bool passOn = type == ElementType::PatternOutline && child != nullptr;
        distance = passOn ? childDistance : FLT_MAX;
        return passOn ? child : nullptr;
    }
    PickLine(point, tolerance, skipBoundsTest, view);
    const float own = m_PickDistance;
    // The child must be closer by more than 0.00001. With 2.0 here and 1.5 for the child, the
    // child wins; with 2.0 for both, or when both missed, this shape does.
    if (child != nullptr && std::fabs(own - childDistance) > 1e-5f && own > childDistance) {
        distance = childDistance;
        return child;
    }
    distance = own;
    return this;
}

bool Shape2D::IsOutlineShape() const
{
    if (detail_shape2dpick::IsPipingPattern(*this))
        return false;
    return type == ElementType::PatternOutline || type == ElementType::InternalShape;
}

// ---- Selection after a pick ----------------------------------------------------------------------

void Shape2D::SelectPicked(bool toggle, bool wholeOutline)
{
    // Acts on the recorded pick, or on all points and lines when there is none. Child shapes
    // follow only in the second case.
    std::vector<Point*> points;
    std::vector<Line*> lines;
    const bool nothingPicked = m_PickedPoint == nullptr && m_PickedLine == nullptr;
    if (nothingPicked) {
        points.assign(m_PointList.begin(), m_PointList.end());
        lines.assign(m_LineList.begin(), m_LineList.end());
    } else {
        if (m_PickedPoint != nullptr)
            points.push_back(m_PickedPoint);
        if (m_PickedLine != nullptr)
            lines.push_back(m_PickedLine);
    }
    auto* twinPattern = dynamic_cast<Pattern*>(m_Twin);
    if (nothingPicked && twinPattern != nullptr && twinPattern->IsWhollySelected(false)) {
        // Both halves of a symmetric piece: this one is selected beside its twin, not instead.
        const bool selfWhollySelectedPattern = dynamic_cast<Pattern*>(this) != nullptr && IsWhollySelected(false);
        // A toggle adds this half if nothing on it is selected and removes it if it is wholly
        // selected. Without toggle, a wholly selected half is selected again on its own. A partly
        // selected half falls through to the general path below.
        if (toggle && !IsSelected()) {
            SelectSelfOnly();
            return;
        }
        if (toggle && selfWhollySelectedPattern) {
            DeselectAll();
            return;
        }
        if (!toggle && selfWhollySelectedPattern) {
            SelectSelfOnly();
            return;
        }
    }
    // SelectItems asserts that it gets at least one item, so a shape without points and lines ends
    // here.
    if (points.empty() && lines.empty())
        return;
    SelectItems(points, lines, toggle, wholeOutline);
    if (!nothingPicked)
        return;
    const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    const int mode = detail_shape2dpick::EditMode();
    const bool internalShapesHeld = editor != nullptr && editor->HasLockedInternalShape() && mode != 9 && mode != 21;
    // The inner call passes true for toggle because false could clear the selection just made on
    // the outer shape. Deselecting the inner shape first makes that toggle come out as selected.
    // With internal shapes held, the children are not selected, though without toggle they are
    // still deselected.
    detail_shape2dpick::ForEachShapeChild(*this, [&](Shape2D& inner) {
        if (!toggle)
            inner.Deselect();
        if (!internalShapesHeld)
            inner.SelectPicked(true, wholeOutline);
    });
}

void Shape2D::SelectItems(const std::vector<Point*>& points, const std::vector<Line*>& lines, bool toggle,
                          bool wholeOutline)
{
    if (!vlAssert(!points.empty() || !lines.empty(), __FILE__, __LINE__))
        return;
    const auto anyUnselected = [](const auto& items) {
        return std::any_of(items.begin(), items.end(), [](const Element* e) { return !e->IsSelected(); });
    };
    // With three lines selected, a click on one of them keeps all three, while a click on a fourth
    // clears them and leaves only the fourth.
    if (!toggle && !wholeOutline) {
        // A click on what is already selected keeps a multiple selection.
        if (anyUnselected(points))
            ClearWholeSelection();
        if (anyUnselected(lines))
            ClearWholeSelection();
    }
    // The items passed in do not matter here, as the whole outline is taken. With toggle it is
    // added to the selection and nothing is deselected.
    if (wholeOutline) {
        if (!toggle)
            ClearWholeSelection();
        for (Point* point : m_PointList)
            point->Select();
        for (Line* line : m_LineList)
            line->Select();
        return;
    }
    for (Point* point : points)
        detail_shape2dpick::ToggleOrSelect(point, toggle);
    m_LineList.RenumberLines();
    for (Line* line : lines)
        detail_shape2dpick::ToggleOrSelect(line, toggle);
}

// Needs a picked point. If it was picked together with its curve, the selection passes from the
// curve to the point, and the curve is dropped from the pick so that later steps see the point
// alone.
void Shape2D::FinishPick()
{
    if (!vlAssert(m_PickedPoint != nullptr, __FILE__, __LINE__))
        return;
    m_PickedPoint->Select();
    if (m_PickedLine != nullptr) {
        m_PickedLine->DeselectKeepHandle();
        m_PickedLine = nullptr;
    }
}

// ---- Highlight ---------------------------------------------------------------------------------

void Shape2D::SetHighlight()
{
    highlighted = true;
    for (Point* point : m_PointList)
        point->highlighted = true;
    for (Line* line : m_LineList) {
        line->highlighted = true;
        for (Point* control : line->m_ControlPoints)
            control->highlighted = true;
    }
    detail_shape2dpick::ForEachShapeChild(*this, [](Shape2D& inner) { inner.SetHighlight(); });
}

void Shape2D::ClearHighlight()
{
    Unhighlight();
    for (Point* point : m_PointList)
        point->Unhighlight();
    for (Line* line : m_LineList) {
        line->Unhighlight();
        for (Point* control : line->m_ControlPoints)
            control->Unhighlight();
    }
    detail_shape2dpick::ForEachShapeChild(*this, [](Shape2D& inner) { inner.ClearHighlight(); });
}

// Only adds highlight and leaves existing highlight on other items. Control points are not looked
// at, so a curve with just a selected control point is not highlighted here.
void Shape2D::HighlightSelected()
{
    for (Point* point : m_PointList) {
        if (point->IsSelected())
            point->Highlight();
    }
    for (Line* line : m_LineList) {
        if (line->IsSelected())
            line->Highlight();
    }
    detail_shape2dpick::ForEachShapeChild(*this, [](Shape2D& inner) { inner.HighlightSelected(); });
}

void Shape2D::HighlightPicked()
{
    // With nothing picked the whole shape lights up. With both a line and a point recorded, the
    // point's kind decides: kind 0 highlights the line, another kind the point.
    if (m_PickedLine == nullptr) {
        if (m_PickedPoint != nullptr)
            m_PickedPoint->Highlight();
        else
            SetHighlight();
        return;
    }
    if (m_PickedPoint == nullptr || m_PickedPoint->kind == 0)
        m_PickedLine->Highlight();
    else
        m_PickedPoint->Highlight();
}

// ---- Selection state ---------------------------------------------------------------------------

bool Shape2D::IsSelected() const
{
    // One selected point, line or control point is enough; IsWhollySelected is the stricter
    // question.
    return HasSelectedPointOrLine();
}

bool Shape2D::HasSelectedPointOrLine() const
{
    using namespace detail_shape2dpick;
    return std::any_of(m_PointList.begin(), m_PointList.end(), IsItemSelected) ||
           std::any_of(m_LineList.begin(), m_LineList.end(), IsItemSelected) ||
           AnyControlPoint(m_LineList, IsItemSelected);
}

// Asks the twin of each item rather than the twin shape, so an item without a twin simply counts
// as not selected.
bool Shape2D::HasSelectedTwinPointOrLine() const
{
    using namespace detail_shape2dpick;
    return std::any_of(m_PointList.begin(), m_PointList.end(), IsTwinItemSelected) ||
           std::any_of(m_LineList.begin(), m_LineList.end(), IsTwinItemSelected) ||
           AnyControlPoint(m_LineList, IsTwinItemSelected);
}

bool Shape2D::HasSelectedLine() const
{
    return std::any_of(m_LineList.begin(), m_LineList.end(), detail_shape2dpick::IsItemSelected);
}

// Includes child shapes at every depth, unlike SelectPointsAndLines, which stops at this shape.
void Shape2D::Select()
{
    SelectPointsAndLines();
    detail_shape2dpick::ForEachShapeChild(*this, [](Shape2D& inner) { inner.Select(); });
}

void Shape2D::SelectPointsAndLines()
{
    for (Point* point : m_PointList)
        point->Select();
    for (Line* line : m_LineList)
        line->Select();
}

void Shape2D::SelectSelfOnly()
{
    for (Point* point : m_PointList)
        point->SelectSelfOnly();
    for (Line* line : m_LineList)
        line->SelectSelfOnly();
    detail_shape2dpick::ForEachShapeChild(*this, [](Shape2D& inner) { inner.SelectSelfOnly(); });
}

// Calls DeselectAll on each point and line, where Deselect goes through the lists' UnselectAll.
// Both also release the active handle of the bounding box, with -1 for none, and descend into
// child shapes.
void Shape2D::DeselectAll()
{
    for (Point* point : m_PointList)
        point->DeselectAll();
    for (Line* line : m_LineList)
        line->DeselectAll();
    m_BoundingRectangle.m_ActiveHandle = -1;
    for (ThickParametricLine* thick : m_ThickLineList)
        thick->Deselect();
    detail_shape2dpick::ForEachShapeChild(*this, [](Shape2D& inner) { inner.DeselectAll(); });
}

void Shape2D::Deselect()
{
    m_PointList.UnselectAll();
    m_LineList.UnselectAll();
    m_ThickLineList.UnselectAll();
    m_BoundingRectangle.m_ActiveHandle = -1;
    detail_shape2dpick::ForEachShapeChild(*this, [](Shape2D& inner) { inner.Deselect(); });
}

// A shape with anything selected is reported as itself, and its thick lines are then not listed
// separately. Children are asked in either case, so a parent comes before its children in the
// result.
void Shape2D::GetSelectedElements(std::vector<Element*>& elements)
{
    if (IsSelected()) {
        elements.push_back(this);
    } else {
        for (ThickParametricLine* thick : m_ThickLineList) {
            if (thick->IsSelected())
                elements.push_back(thick);
        }
    }
    for (Transformer* child : children)
        child->GetSelectedElements(elements);
}

} // namespace Velira
