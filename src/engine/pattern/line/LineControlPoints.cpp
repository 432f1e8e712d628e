/*
 * Edits and queries a line's control points and keeps a twin line in step. An edit called with
 * mirror on changes this line first, then repeats itself on the twin with mirror off, which stops
 * the recursion after one hop. Points cross over through Counterpart, so the entry at a given
 * place here pairs with the entry at the same place there. Edits that add or replace a single
 * entry therefore require equally long lists. The removals near the end work on this line's list
 * alone and turn the line straight once it is empty.
 */
#include "engine/core/Assert.h"
#include "engine/pattern/line/Line.h"

#include <algorithm>

namespace Velira {

namespace detail_linecontrolpoints {

// The point that stands for p on the twin line: p's twin when that is a point, else a new copy of
// p linked to it both ways and left deselected, since twins are never picked together (the copy of
// a picked point would otherwise come picked, and the twin's line would show as picked itself). The
// copy belongs to the edit that asked for it.
Point* Counterpart(Point* p)
{
    // The cast yields null both for a missing twin and for a twin that is some other kind of
    // element, so either case leads to a copy.
    if (auto* twin = dynamic_cast<Point*>(p->GetTwin()))
        return twin;
    auto* copy = new Point(*p);
    copy->SetTwin(p);
    copy->DeselectAll();
    return copy;
}

} // namespace detail_linecontrolpoints

using detail_linecontrolpoints::Counterpart;

// The lengths are compared before the push, because entries pair up by position; if they differ,
// neither line changes. The extra list, when given, receives the point first and its counterpart
// right after it.
void Line::AddControlPoint(Point* point, PointList* extraList, bool mirror)
{
    Line* twin = mirror ? GetTwinLine() : nullptr;
    if (twin != nullptr && !vlAssert(twin->m_ControlPoints.size() == m_ControlPoints.size(), __FILE__, __LINE__))
        return;
    m_ControlPoints.push_back(point);
    if (extraList != nullptr)
        extraList->push_back(point);
    if (twin != nullptr)
        twin->AddControlPoint(Counterpart(point), extraList, false);
}

// The index is clamped, so on three points -1 inserts at the front and 7 appends. The twin gets
// the raw index and clamps it against its own length, which is still the old one at that moment,
// so both lines choose the same slot.
void Line::InsertControlPoint(int index, Point* point, bool mirror)
{
    Line* twin = mirror ? GetTwinLine() : nullptr;
    if (twin != nullptr && !vlAssert(twin->m_ControlPoints.size() == m_ControlPoints.size(), __FILE__, __LINE__))
        return;
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(m_ControlPoints.size())));
    m_ControlPoints.insert(m_ControlPoints.begin() + static_cast<std::ptrdiff_t>(at), point);
    if (twin != nullptr)
        twin->InsertControlPoint(index, Counterpart(point), false);
}

void Line::ReplaceControlPoint(int index, Point* point, bool mirror)
{
    Line* twin = mirror ? GetTwinLine() : nullptr;
    if (twin != nullptr && !vlAssert(twin->m_ControlPoints.size() == m_ControlPoints.size(), __FILE__, __LINE__))
        return;
    // A bad index is refused before either list changes. Since the lengths were found equal, an
    // index that passes here also fits the twin.
    if (!vlAssert(index >= 0 && static_cast<std::size_t>(index) < m_ControlPoints.size(), __FILE__, __LINE__))
        return;
    m_ControlPoints[static_cast<std::size_t>(index)] = point;
    if (twin != nullptr)
        twin->ReplaceControlPoint(index, Counterpart(point), false);
}

// Needs no length check, since both lists are replaced whole. The owning flag follows the source
// list here, while the twin takes the flag of the local list of counterparts.
void Line::SetControlPoints(const PointList& points, bool mirror)
{
    m_ControlPoints.assign(points.begin(), points.end());
    m_ControlPoints.owning = points.owning;
    Line* twin = mirror ? GetTwinLine() : nullptr;
    if (twin == nullptr)
        return;
    PointList counterparts;
    for (Point* point : points)
        counterparts.push_back(Counterpart(point));
    twin->SetControlPoints(counterparts, false);
}

void Line::ClearControlPoints(bool mirror)
{
    m_ControlPoints.clear();
    if (Line* twin = mirror ? GetTwinLine() : nullptr)
        twin->ClearControlPoints(false);
}

void Line::RenumberControlPoints(bool mirror)
{
    m_ControlPoints.Renumber();
    if (Line* twin = mirror ? GetTwinLine() : nullptr)
        twin->RenumberControlPoints(false);
}

void Line::UnselectControlPoints(bool mirror)
{
    m_ControlPoints.UnselectAll();
    if (Line* twin = mirror ? GetTwinLine() : nullptr)
        twin->UnselectControlPoints(false);
}

void Line::ApplySizeToControlPoints(int sizeIndex, bool mirror)
{
    for (Point* point : m_ControlPoints)
        point->SelectSizePosition(sizeIndex);
    if (Line* twin = mirror ? GetTwinLine() : nullptr)
        twin->ApplySizeToControlPoints(sizeIndex, false);
}

// Changes the kind alone: control points and samples stay as they are, so a caller that changes
// the shape must update those itself.
void Line::SetKind(qint32 kind, bool mirror)
{
    m_Kind = kind;
    if (Line* twin = mirror ? GetTwinLine() : nullptr)
        twin->m_Kind = kind;
}

void Line::MakeQuadratic(Point* point, bool mirror)
{
    // Ownership is dropped before the clear, so the list no longer counts as the owner of the old
    // points when it lets go of them.
    m_ControlPoints.owning = false;
    m_ControlPoints.clear();
    m_Samples.clear();
    m_SampleParameters.clear();
    m_Kind = static_cast<qint32>(LineKind::QuadraticCurve);
    m_ControlPoints.push_back(point);
    // The rebuild follows the new kind and the new handle, so it works from them and not from the
    // curve that was there before.
    RebuildPoints();
    // The counterpart is linked both ways: a link from it alone would dangle once the source point
    // is deleted, since only the source's own twin hears of that.
    if (Line* twin = mirror ? GetTwinLine() : nullptr)
        twin->MakeQuadratic(Counterpart(point), false);
}

// Samples and their parameters are emptied together, since a parameter is looked up by the index
// of its sample. The line is then drawn from its two end points.
void Line::MakeStraight(bool mirror)
{
    m_ControlPoints.owning = false;
    m_ControlPoints.clear();
    m_Samples.clear();
    m_SampleParameters.clear();
    m_Kind = static_cast<qint32>(LineKind::Straight);
    if (Line* twin = mirror ? GetTwinLine() : nullptr)
        twin->MakeStraight(false);
}

// The twin is deselected only when this line was selected as well. The handle of a quadratic curve
// is picked last, whether or not the line itself was selected.
void Line::DeselectKeepHandle()
{
    if (IsSelected()) {
        Element::Deselect();
        if (IsTwinSelected())
            m_Twin->Deselect();
    }
    if (m_Kind == static_cast<qint32>(LineKind::QuadraticCurve) && !m_ControlPoints.empty())
        m_ControlPoints.front()->Select();
}

// Looks at the control points whatever the line's kind, unlike HasSelectedControlPoint, and
// accepts a line whose start or end point is null.
bool Line::IsAnyPartSelected() const
{
    if (IsSelected())
        return true;
    if ((m_StartPoint != nullptr && m_StartPoint->IsSelected()) || (m_EndPoint != nullptr && m_EndPoint->IsSelected()))
        return true;
    return std::any_of(m_ControlPoints.begin(), m_ControlPoints.end(), [](const Point* p) { return p->IsSelected(); });
}

void Line::RemoveFirstSelectedControlPoint()
{
    const auto it =
        std::find_if(m_ControlPoints.begin(), m_ControlPoints.end(), [](const Point* p) { return p->IsSelected(); });
    if (it == m_ControlPoints.end())
        return;
    // Takes out one point per call, the first selected in list order; further selected points
    // stay.
    m_ControlPoints.erase(it);
    if (m_ControlPoints.empty()) {
        m_Kind = static_cast<qint32>(LineKind::Straight);
        Deselect();
    }
}

// Marks first and compacts afterwards, so every index refers to the list as it was on entry, and
// repeated or too large ones have no effect. On four points {1, 1, 9} marks only entry 1 and keeps
// three, in their old order.
void Line::RemoveControlPointsAt(const std::vector<quint32>& indices)
{
    m_ControlPoints.Renumber();
    std::vector<bool> marked(m_ControlPoints.size(), false);
    for (const quint32 index : indices) {
        if (index < marked.size())
            marked[index] = true;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_ControlPoints.size(); ++i) {
        // kept never runs ahead of i, so the write cannot overwrite an entry that is still to be
        // read.
        if (!marked[i])
            m_ControlPoints[kept++] = m_ControlPoints[i];
    }
    m_ControlPoints.resize(kept);
    if (m_ControlPoints.empty()) {
        m_Kind = static_cast<qint32>(LineKind::Straight);
        Deselect();
    }
}

bool Line::HasSelectedControlPoint() const
{
    return IsCurved() &&
           std::any_of(m_ControlPoints.begin(), m_ControlPoints.end(), [](const Point* p) { return p->IsSelected(); });
}

bool Line::HasHighlightedControlPoint() const
{
    return IsCurved() && std::any_of(m_ControlPoints.begin(), m_ControlPoints.end(),
                                     [](const Point* p) { return p->IsHighlighted(); });
}

// Projects the point's position onto the line instead of reading a stored value, so a handle lying
// off the curve gives the parameter of the spot nearest to it. A bad index gives 0.
float Line::GetControlPointParameter(int index) const
{
    if (!vlAssert(index >= 0 && static_cast<std::size_t>(index) < m_ControlPoints.size(), __FILE__, __LINE__))
        return 0.f;
    // A curve left without samples (too few points to sample) answers along its chord, as every
    // other query of it does; so does a curve whose parameters are not computed yet.
    vec2 nearest;
    float parameter = 0.f;
    FindNearestPoint(m_ControlPoints[static_cast<std::size_t>(index)]->position, nearest, parameter);
    return parameter;
}

bool Line::HasCutItem(const void* item) const
{
    // Compares addresses only, so the item is not dereferenced.
    return std::find(m_CutItems.begin(), m_CutItems.end(), item) != m_CutItems.end();
}

// Makes one new point per position, in order and mapped by the matrix. Without positions the line
// becomes straight and returns before the rebuild.
void Line::SetCurveThroughPoints(Point* start, Point* end, const std::vector<vec2>& positions, const Matrix3& matrix,
                                 PointList* collectingList)
{
    m_StartPoint = start;
    m_EndPoint = end;
    m_ControlPoints.owning = false;
    m_ControlPoints.clear();
    m_Samples.clear();
    m_SampleParameters.clear();
    for (const vec2& position : positions) {
        auto* point = new Point(matrix.TransformPoint(position), false, 2);
        m_ControlPoints.push_back(point);
        // With a collecting list the new points are handed out through it; without one the line
        // records them in m_OwnedControlPoints below.
        if (collectingList != nullptr)
            collectingList->push_back(point);
    }
    if (m_ControlPoints.empty()) {
        SetKind(static_cast<qint32>(LineKind::Straight), true);
        return;
    }
    SetKind(static_cast<qint32>(LineKind::CubicCurve), true);
    m_ControlPoints.Renumber();
    // The line keeps the points it replaced as well: an undo record may still hold them.
    if (collectingList == nullptr)
        m_OwnedControlPoints.insert(m_OwnedControlPoints.end(), m_ControlPoints.begin(), m_ControlPoints.end());
    RebuildPoints();
}

// Appends without clearing the vector. A cubic curve gives its control points; other kinds give
// the points at a quarter, a half and three quarters, so the line's ends are not among them.
void Line::GetShapePoints(std::vector<vec2>& points) const
{
    if (m_Kind == static_cast<qint32>(LineKind::CubicCurve)) {
        for (const Point* point : m_ControlPoints)
            points.push_back(point->position);
        return;
    }
    for (const float t : {0.25f, 0.5f, 0.75f})
        points.push_back(GetPointAt(t));
}

} // namespace Velira
