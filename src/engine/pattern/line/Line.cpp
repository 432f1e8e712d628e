/*
 * Builds, copies, mirrors and tears down one edge of a 2D shape, and maps its parameters to and
 * from the outline. The constructors, except the default and copying ones, go through InitBetween,
 * which resets the line before setting its ends and kind, so other settings have to be applied
 * afterwards. Curved lines then follow a fixed order: fill m_ControlPoints, renumber, hand
 * ownership to m_OwnedControlPoints, rebuild the samples. Selection and twin changes are passed on
 * to the control points, so a line and its points stay in step.
 */
#include "engine/pattern/line/Line.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/IFabricHandler.h"
#include "engine/pattern/shape/Shape2D.h"

namespace Velira {

Line::Line()
{
    Reset();
}

Line::Line(Point* start, Point* end, const ElementGID& lineGid)
{
    InitBetween(start, end, static_cast<qint32>(LineKind::Straight), lineGid);
}

Line::Line(Point* start, Point* end, const std::vector<vec2>& controlPositions, qint32 kind, const ElementGID& lineGid,
           const ElementGID& shapeGid)
{
    InitWithControlPoints(start, end, controlPositions, kind, lineGid, shapeGid);
}

Line::Line(const PointList& points, int first, int last, qint32 kind, const ElementGID& lineGid,
           const ElementGID& shapeGid)
{
    const int count = static_cast<int>(points.size());
    // With 6 points, first 4 and last 0, the run wraps: point 5 becomes the only control point and
    // point 0 is the end. With first 1 and last 4, points 2 and 3 become control points.
    const bool wraps = last == 0 || last < first;
    Point* start = points[static_cast<std::size_t>(first)];
    Point* end = points[static_cast<std::size_t>(wraps ? 0 : last)];
    // The points between are skipped and shapeGid is not applied here, so the line keeps lineGid
    // exactly as given.
    if (kind == static_cast<qint32>(LineKind::Straight)) {
        InitBetween(start, end, kind, lineGid);
        return;
    }
    std::vector<vec2> positions;
    std::vector<std::vector<vec2>> sizes;
    for (int i = first + 1; i < (wraps ? count : last); ++i) {
        positions.push_back(points[static_cast<std::size_t>(i)]->position);
        sizes.push_back(points[static_cast<std::size_t>(i)]->sizePositions);
    }
    InitWithControlPoints(start, end, positions, kind, lineGid, shapeGid, sizes);
}

Line::Line(const Shape2D& targetShape, const Line& source, Point* start, Point* end, const vec2& axisPoint,
           const vec2& secondAxisPoint)
{
    // This resets the elastic, strength and taping members to their defaults, so the source's
    // values can only be copied after it.
    InitBetween(start, end, source.m_Kind, source.m_LineGID);
    m_LineGID.flag1 = true;
    m_ElasticRatio = source.m_ElasticRatio;
    m_Strength = source.m_Strength;
    m_Elastic = source.m_Elastic;
    m_SeamTaping = source.m_SeamTaping;
    m_SeamTapeWidth = source.m_SeamTapeWidth;
    CopyTapeFabricFrom(source);
    // A straight mirror line is complete once its ends are set; the rest only builds control
    // points and samples.
    if (!IsCurved())
        return;

    const vec2 axisDirection = axisPoint - secondAxisPoint;
    if (m_Kind == static_cast<qint32>(LineKind::QuadraticCurve)) {
        if (!source.m_ControlPoints.empty())
            m_ControlPoints.AddMirroredPoint(targetShape, *source.m_ControlPoints.front(), axisDirection, axisPoint, 1,
                                             false);
    } else {
        // The mirror image runs the other way round, so the control points are taken backwards.
        for (auto it = source.m_ControlPoints.rbegin(); it != source.m_ControlPoints.rend(); ++it)
            m_ControlPoints.AddMirroredPoint(targetShape, **it, axisDirection, axisPoint, 2, false);
    }
    // The three calls come after the last point is added, because the owning list takes a snapshot
    // of the pointers and the samples are computed from the finished points.
    m_ControlPoints.Renumber();
    TakeOwnershipOfControlPoints();
    RebuildPoints();
}

Line::Line(const Line& other) : SymmetricElement()
{
    Reset();
    CopyFrom(other);
}

Line::~Line()
{
    m_OwnedControlPoints.Clear();
    m_OwnedPins.Clear();
    m_MarkerParameters.clear();
    m_SeamPointPairs.clear();
    m_ControlPoints.Clear();
    DeleteTapeFabric();
}

void Line::Select()
{
    // When the twin already carries the selection, this line's own flag stays unset, yet its
    // control points are still selected below.
    if (!IsTwinSelected())
        Element::Select();
    for (Point* point : m_ControlPoints)
        point->Select();
}

void Line::Deselect()
{
    if (IsSelected()) {
        // The line's own flag is cleared before the twin is called. The twin's Deselect then finds
        // this line unselected and does not call back, which ends the mutual recursion.
        Element::Deselect();
        if (m_Twin != nullptr && m_Twin->IsSelected())
            m_Twin->Deselect();
    }
    m_ControlPoints.UnselectAll();
}

void Line::DeselectAll()
{
    // Unlike Deselect, this does not test the current state and does not pass the call to the twin
    // line.
    Element::Deselect();
    for (Point* point : m_ControlPoints)
        point->DeselectAll();
}

void Line::SetTwin(SymmetricElement* other)
{
    SymmetricElement::SetTwin(other);
    // With a null or non-line twin, or with differing control point counts, the base link made
    // above stands but no control points are paired.
    auto* twin = dynamic_cast<Line*>(other);
    if (twin == nullptr || twin->m_ControlPoints.size() != m_ControlPoints.size())
        return;
    for (std::size_t i = 0; i < m_ControlPoints.size(); ++i)
        m_ControlPoints[i]->SetTwin(twin->m_ControlPoints[i]);
}

SymmetricElement* Line::DetachTwin()
{
    if (dynamic_cast<Line*>(m_Twin) == nullptr)
        return nullptr;
    SymmetricElement* former = SymmetricElement::DetachTwin();
    for (Point* point : m_ControlPoints)
        point->DetachTwin();
    return former;
}

void Line::SelectSelfOnly()
{
    Element::Select();
    for (Point* point : m_ControlPoints)
        point->SelectSelfOnly();
}

void Line::Reset()
{
    // The outline range, index, GID and notches are not touched here, so a reused line keeps them
    // until they are assigned.
    m_StartPoint = nullptr;
    m_EndPoint = nullptr;
    m_ControlPoints.clear();
    m_SampleParameters.clear();
    m_Samples.clear();
    m_Kind = static_cast<qint32>(LineKind::Straight);
    m_Pins.clear();
    m_MeshPointIndexes.clear();
    m_MarkerParameters.clear();
    m_SeamPointPairs.clear();
    m_AvatarTapeIndex = -1;
    m_AvatarTapePointCount = 0;
    m_Elastic = false;
    m_ElasticRatio = 0.8f;
    m_Strength = 1e7f;
    m_SegmentStart = 0.f;
    m_SegmentEnd = 0.f;
    m_SeamTaping = false;
    m_CurvedSideGeometry = false;
    m_SplitPreviewFlipped = false;
    m_SeamTapeFabric = nullptr;
    m_SeamTapeWidth = 10.f;
    m_Curvature = 80;
    m_DoubleSided = 0;
}

void Line::InitBetween(Point* start, Point* end, qint32 kind, const ElementGID& lineGid)
{
    // Reset has to come first, since it nulls both ends and sets the kind back to straight.
    Reset();
    m_StartPoint = start;
    m_EndPoint = end;
    m_Kind = kind;
    SymmetricElement::Deselect();
    m_LineGID = lineGid;
}

void Line::InitWithControlPoints(Point* start, Point* end, const std::vector<vec2>& positions, qint32 kind,
                                 const ElementGID& lineGid, const ElementGID& shapeGid,
                                 const std::vector<std::vector<vec2>>& sizePositions)
{
    InitBetween(start, end, kind, lineGid);
    m_LineGID.patternGID = shapeGid.patternGID;
    if (positions.empty()) {
        m_Kind = static_cast<qint32>(LineKind::Straight);
        return;
    }
    // Size positions are used for all points or none: 3 positions with 2 size lists create every
    // point without sizes.
    const bool withSizes = sizePositions.size() == positions.size();
    for (std::size_t i = 0; i < positions.size(); ++i)
        m_ControlPoints.push_back(
            new Point(positions[i], false, kind, withSizes ? sizePositions[i] : std::vector<vec2>()));
    m_ControlPoints.Renumber();
    TakeOwnershipOfControlPoints();
    RebuildPoints();
}

void Line::CopyFrom(const Line& other)
{
    // Copying a line onto itself would clear the very control points and pins that are about to be
    // read.
    if (&other == this)
        return;
    Element::CopyFrom(other);
    m_StartPoint = other.m_StartPoint;
    m_EndPoint = other.m_EndPoint;
    // The samples are taken over as they stand, so the copy needs no RebuildPoints.
    m_SampleParameters = other.m_SampleParameters;
    m_Samples = other.m_Samples;
    m_OutlineStart = other.m_OutlineStart;
    m_OutlineEnd = other.m_OutlineEnd;
    m_Kind = other.m_Kind;
    m_Index = other.m_Index;
    m_SeamTaping = other.m_SeamTaping;
    m_CurvedSideGeometry = other.m_CurvedSideGeometry;
    m_Elastic = other.m_Elastic;
    m_ElasticRatio = other.m_ElasticRatio;
    m_Strength = other.m_Strength;
    m_LineGID = other.m_LineGID;

    // The copies the line makes replace what it owned before.
    m_ControlPoints.clear();
    // The working list has already dropped its pointers, so it holds none to points the owning
    // list releases here.
    m_OwnedControlPoints.Clear();
    for (const Point* point : other.m_ControlPoints)
        m_ControlPoints.push_back(new Point(*point));
    m_Notches.clear();
    // Each notch is made anew with this line as its parent; only the position comes from the other
    // line.
    for (const Notch& notch : other.m_Notches)
        m_Notches.emplace_back(this, notch.position);
    TakeOwnershipOfControlPoints();
    m_Pins.clear();
    m_OwnedPins.Clear();
    for (const Pin* pin : other.m_Pins)
        m_Pins.push_back(new Pin(*pin));
    m_OwnedPins.assign(m_Pins.begin(), m_Pins.end());

    m_SeamTapeWidth = other.m_SeamTapeWidth;
    CopyTapeFabricFrom(other);
}

void Line::CopyTapeFabricFrom(const Line& other)
{
    IFabricHandler* handler = Services::Get<IFabricHandler>();
    if (handler == nullptr)
        return;
    if (other.m_SeamTapeFabric != nullptr) {
        // The handler's return value is stored because the fabric may be a new one: this line may
        // have had none before.
        m_SeamTapeFabric = handler->CopyPhysicalValues(m_SeamTapeFabric, *other.m_SeamTapeFabric);
    } else {
        handler->DeleteFabric(m_SeamTapeFabric);
        m_SeamTapeFabric = nullptr;
    }
}

Fabric* Line::MakeTapeFabric()
{
    if (IFabricHandler* handler = Services::Get<IFabricHandler>())
        return handler->CopyPhysicalValues(nullptr, Fabric());
    return new Fabric;
}

void Line::DeleteTapeFabric()
{
    if (m_SeamTapeFabric == nullptr)
        return;
    // Made by the registered handler when there is one, else directly (MakeTapeFabric).
    if (IFabricHandler* handler = Services::Get<IFabricHandler>())
        handler->DeleteFabric(m_SeamTapeFabric);
    else
        delete m_SeamTapeFabric;
    // Clearing the pointer makes a repeated call return at the check above.
    m_SeamTapeFabric = nullptr;
}

Line* Line::GetTwinLine() const
{
    return dynamic_cast<Line*>(m_Twin);
}

void Line::TakeOwnershipOfControlPoints()
{
    // Both lists hold the same pointers, so only one may own them; with both flags set each point
    // would be deleted twice.
    m_ControlPoints.owning = false;
    m_OwnedControlPoints.assign(m_ControlPoints.begin(), m_ControlPoints.end());
    m_OwnedControlPoints.owning = true;
}

Point* Line::GetPointByIndex(int index) const
{
    const int count = static_cast<int>(m_ControlPoints.size());
    // With 2 control points, index 0 is the start, 1 and 2 are the control points, 3 is the end,
    // and 4 or -1 gives null.
    if (index < 0 || index > count + 1)
        return nullptr;
    if (index == 0)
        return m_StartPoint;
    if (index == count + 1)
        return m_EndPoint;
    return m_ControlPoints[static_cast<std::size_t>(index - 1)];
}

float Line::ToOutlineParameter(float t) const
{
    // Interpolates linearly and expects an ordered range: on an outline range of 0.25 to 0.5, t =
    // 0.5 gives 0.375.
    vlAssert(m_OutlineEnd >= m_OutlineStart, __FILE__, __LINE__);
    if (t == 0.f)
        return m_OutlineStart;
    if (t == 1.f)
        return m_OutlineEnd;
    return (1.f - t) * m_OutlineStart + t * m_OutlineEnd;
}

float Line::FromOutlineParameter(float x) const
{
    // A position outside the line's range gives 0, the same value as the line's start, so callers
    // cannot tell the two apart by the result.
    if (!vlAssert(m_OutlineStart <= x && x <= m_OutlineEnd, __FILE__, __LINE__))
        return 0.f;
    const float span = m_OutlineEnd - m_OutlineStart;
    // On a range of 0.25 to 0.5, x = 0.375 gives 0.125 / 0.25 = 0.5. A range of zero length gives
    // 0 instead of dividing by zero.
    return span > 0.f ? (x - m_OutlineStart) / span : 0.f;
}

} // namespace Velira
