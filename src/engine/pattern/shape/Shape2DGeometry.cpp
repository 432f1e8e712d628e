/*
 * Keeps a shape's twin links, line data and bounding rectangle in step with edits, and moves its
 * selected points. A refresh rebuilds the lines first, then their parameters, then the bounds,
 * because the box of a curve is read from its samples. Boxes are in global coordinates: a shape's
 * own extent is stored first, then widened by its children and passed up through the pattern
 * outlines above. A move collects points and control points, and ComputeMoveOffsets must list one
 * offset for each in that same order. On a mirrored copy the offset depends on what is selected in
 * the source shape.
 */
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cfloat>
#include <set>

namespace Velira {

namespace detail_shape2dgeometry {

void Grow(vec2& least, vec2& most, const vec2& p)
{
    least = vec2(std::min(least.x, p.x), std::min(least.y, p.y));
    most = vec2(std::max(most.x, p.x), std::max(most.y, p.y));
}

// The box of the shape grown by the boxes of its shape children (an inverted box widens nothing).
void GrowByChildren(Shape2D& shape)
{
    // The children's boxes are read as stored, so they must be up to date before this runs.
    BoundingRectangle& box = shape.m_BoundingRectangle;
    for (Transformer* child : shape.children) {
        const auto* inner = dynamic_cast<const Shape2D*>(child);
        if (inner == nullptr)
            continue;
        const BoundingRectangle& other = inner->m_BoundingRectangle;
        box.m_Min = vec2(std::min(box.m_Min.x, other.m_Min.x), std::min(box.m_Min.y, other.m_Min.y));
        box.m_Max = vec2(std::max(box.m_Max.x, other.m_Max.x), std::max(box.m_Max.y, other.m_Max.y));
    }
}

bool IsSelected(const Element* element)
{
    return element != nullptr && element->IsSelected();
}

} // namespace detail_shape2dgeometry

// ---- Twin links ----------------------------------------------------------------------------

void Shape2D::SetTwin(SymmetricElement* other)
{
    SymmetricElement::SetTwin(other);
    auto* twin = dynamic_cast<Shape2D*>(other);
    if (twin == nullptr)
        return;
    // Lines pair by index, which means something only when both halves have the same number. With
    // 4 lines against 5, no line link is set, though the points may still be paired if their
    // counts agree.
    if (m_LineList.size() == twin->m_LineList.size()) {
        for (std::size_t i = 0; i < m_LineList.size(); ++i)
            m_LineList[i]->SetTwin(twin->m_LineList[i]);
    }
    if (m_PointList.size() == twin->m_PointList.size()) {
        for (std::size_t i = 0; i < m_PointList.size(); ++i)
            m_PointList[i]->SymmetricElement::SetTwin(twin->m_PointList[i]);
    }
}

// Both shapes lose their link, and the former twin is returned so that RefreshGeometry can pair
// the two again.
SymmetricElement* Shape2D::DetachTwin()
{
    auto* former = dynamic_cast<Shape2D*>(m_Twin);
    if (former == nullptr)
        return nullptr;
    m_Twin = nullptr;
    former->m_Twin = nullptr;
    for (Line* line : m_LineList)
        line->DetachTwin();
    for (Point* point : m_PointList)
        point->SymmetricElement::DetachTwin();
    return former;
}

// ---- Bounds and geometry refresh -------------------------------------------------------------

void Shape2D::ComputeBounds()
{
    using detail_shape2dgeometry::Grow;
    const Matrix3 global = GetGlobalMatrix();
    BoundingRectangle& box = m_BoundingRectangle;
    // The box starts inverted so that the first point sets both corners. A shape with no points or
    // curves keeps it inverted, which leaves a parent's box unchanged when it is merged.
    box.m_Max = vec2(-FLT_MAX, -FLT_MAX);
    box.m_Min = vec2(FLT_MAX, FLT_MAX);
    for (const Point* point : m_PointList)
        Grow(box.m_Min, box.m_Max, global.TransformPoint(point->position));
    for (const Line* line : m_LineList) {
        // A straight line adds nothing because its ends are already counted among the points.
        // Curves can bulge past their ends and need more.
        switch (line->GetKind()) {
        case LineKind::Straight:
            break;
        case LineKind::QuadraticCurve:
            // The curve lies in the triangle of its ends and its control point.
            if (!line->m_ControlPoints.empty())
                Grow(box.m_Min, box.m_Max, global.TransformPoint(line->m_ControlPoints.front()->position));
            break;
        default:
            for (const vec2& sample : line->m_Samples)
                Grow(box.m_Min, box.m_Max, global.TransformPoint(sample));
            break;
        }
    }
}

void Shape2D::UpdateBounds(bool withInternalShapes)
{
    ComputeBounds();
    // The own extent has to be saved before the children widen the box, or it would include them.
    m_BoundingRectangle.m_OwnMax = m_BoundingRectangle.m_Max;
    m_BoundingRectangle.m_OwnMin = m_BoundingRectangle.m_Min;
    if (withInternalShapes) {
        for (Transformer* child : children) {
            if (auto* inner = dynamic_cast<Shape2D*>(child))
                inner->UpdateBounds(true);
        }
    }
    // A child's update climbs only through pattern outlines, so a shape of another type gets its
    // children's boxes here alone.
    detail_shape2dgeometry::GrowByChildren(*this);
    // The change travels up through the pattern outlines above.
    for (auto* above = dynamic_cast<Shape2D*>(parent); above != nullptr && above->type == ElementType::PatternOutline;
         above = dynamic_cast<Shape2D*>(above->parent)) {
        // Each outline above is measured again from its own points and lines, since widening the
        // old box could not shrink it. Its other children are not updated; their stored boxes are
        // merged.
        above->ComputeBounds();
        above->m_BoundingRectangle.m_OwnMax = above->m_BoundingRectangle.m_Max;
        above->m_BoundingRectangle.m_OwnMin = above->m_BoundingRectangle.m_Min;
        detail_shape2dgeometry::GrowByChildren(*above);
    }
}

Shape2D* Shape2D::RefreshGeometry(bool withTwin)
{
    const auto refresh = [](Shape2D& shape) {
        shape.m_LineList.RebuildAllPoints();
        shape.m_LineList.UpdateParameters(shape.GetGlobalMatrix());
        shape.UpdateBounds(true);
    };
    refresh(*this);
    auto* twin = dynamic_cast<Shape2D*>(m_Twin);
    if (twin == nullptr || !withTwin)
        return twin;
    // The halves are paired again by position: the edit may have changed the counts.
    if (SymmetricElement* former = DetachTwin())
        SetTwin(former);
    refresh(*twin);
    return dynamic_cast<Shape2D*>(twin->m_Twin);
}

void Shape2D::UpdateGeometry()
{
    RefreshGeometry(true);
    Transformer::UpdateGeometry();
}

vec2 Shape2D::GetBoundsCentre()
{
    // The box is refreshed first, so the centre follows the current geometry, internal shapes
    // included. A box from (2, 4) to (6, 10) gives (4, 7).
    UpdateBounds(true);
    const BoundingRectangle& box = m_BoundingRectangle;
    return vec2((box.m_Min.x + box.m_Max.x) / 2.f, (box.m_Min.y + box.m_Max.y) / 2.f);
}

vec2 Shape2D::MapPointFromTwin(const vec2& globalPoint) const
{
    const auto* twin = dynamic_cast<const Shape2D*>(m_Twin);
    if (!vlAssert(twin != nullptr, __FILE__, __LINE__))
        return globalPoint;
    // The point goes into the twin's local frame and out through this shape's matrix: it lands
    // where the same local coordinates lie on this half.
    return GetGlobalMatrix().TransformPoint(twin->GetInverseGlobalMatrix().TransformPoint(globalPoint));
}

// ---- Moving selected points -------------------------------------------------------------------

void Shape2D::MoveSelectedPointsBy(const vec2& globalOffset, int mode)
{
    // The points store local positions, so the drag is turned into the local frame as a vector,
    // without the shape's translation.
    const vec2 offset = GetInverseGlobalMatrix().TransformVector(globalOffset);
    PointList moved;
    PointList controls;
    // Mode 0 moves selected points and the control points that follow them, mode 1 control points
    // alone. Mode 2 moves selected points, and turns to control points only when no point is
    // selected.
    if (mode == 0 || mode == 2)
        moved.CollectSelectedPoints(m_LineList);
    if (mode == 0)
        controls.CollectControlPoints(m_LineList, 0);
    else if (mode == 1)
        controls.CollectControlPoints(m_LineList, 1);
    else if (mode == 2 && moved.empty())
        controls.CollectControlPoints(m_LineList, 2);
    std::vector<vec2> offsets;
    ComputeMoveOffsets(moved, offsets, offset, mode);
    // The offsets hold the points' entries first, then the control points'. With 2 points and 3
    // controls, entries 0 and 1 move the points and 2 to 4 the controls. The size checks stop the
    // loops if the lists differ in length.
    for (std::size_t j = 0; j < moved.size() && j < offsets.size(); ++j)
        moved[j]->Move(offsets[j], true);
    for (std::size_t i = 0; i < controls.size() && moved.size() + i < offsets.size(); ++i)
        controls[i]->Move(offsets[moved.size() + i], true);
}

void Shape2D::ComputeMoveOffsets(const PointList& points, std::vector<vec2>& offsets, const vec2& offset, int mode)
{
    using detail_shape2dgeometry::IsSelected;
    // Points are matched with the source by m_Index below, so both shapes need fresh numbers
    // first.
    RenumberChildren();
    Shape2D* source = GetSourceShape();
    if (source != nullptr)
        source->RenumberChildren();
    // The drag seen on the mirror half: mirrored in the global frame.
    vec2 mirrored = GetGlobalMatrix().TransformVector(offset);
    // Only the global x changes sign, so the mirror axis is vertical whatever the shape's
    // rotation. With an identity matrix, (3, 2) becomes (-3, 2).
    mirrored.x = -mirrored.x;
    mirrored = GetInverseGlobalMatrix().TransformVector(mirrored);
    const auto sourceLine = [source](std::size_t i) -> const Line* {
        return source != nullptr && i < source->m_LineList.size() ? source->m_LineList[i] : nullptr;
    };
    // m on a mirrored copy where the source's item is not selected, else the plain offset.
    const auto pick = [&](bool selectedInSource) { return source != nullptr && !selectedInSource ? mirrored : offset; };

    if (mode == 0 || mode == 2) {
        // Holds the indices of the points that move in the source too. If those are 0 and 2,
        // points 0 and 2 here take the plain offset and point 1 the mirrored one.
        std::set<qint32> marked;
        if (source != nullptr) {
            PointList sourceMoved;
            sourceMoved.CollectSelectedPoints(source->m_LineList);
            for (const Point* p : sourceMoved) {
                if (p->m_Index >= 0 && static_cast<std::size_t>(p->m_Index) < m_PointList.size())
                    marked.insert(p->m_Index);
            }
        }
        for (const Point* point : points)
            offsets.push_back(source == nullptr || marked.count(point->m_Index) != 0 ? offset : mirrored);
    }
    // Offsets are appended line by line, and this order has to match the one in which
    // CollectControlPoints gathers the control points for the mode.
    for (std::size_t i = 0; i < m_LineList.size(); ++i) {
        const Line& line = *m_LineList[i];
        const Line* twinLine = sourceLine(i);
        const LineKind kind = line.GetKind();
        if (kind == LineKind::Straight)
            continue;
        if (mode == 0) {
            // A selected line moves as a whole, so its control points take the full offset. When
            // only an end is selected, they follow it by a share that falls off along the curve.
            if (line.IsSelected()) {
                const vec2 e = pick(IsSelected(twinLine));
                const std::size_t count = kind == LineKind::QuadraticCurve ? 1 : line.m_ControlPoints.size();
                offsets.insert(offsets.end(), count, e);
            } else if (IsSelected(line.m_StartPoint) || IsSelected(line.m_EndPoint)) {
                const bool endSelected =
                    twinLine != nullptr && (IsSelected(twinLine->m_StartPoint) || IsSelected(twinLine->m_EndPoint));
                AddCurveControlOffsets(line, m_PickedPosition, offsets, pick(endSelected));
            }
        } else if (mode == 1) {
            if (!line.IsSelected())
                continue;
            const vec2 e = pick(IsSelected(twinLine));
            // The ends stay put in this mode: the single control of a quadratic curve takes the
            // whole offset, while those of a cubic share it around the picked position.
            if (kind == LineKind::QuadraticCurve)
                offsets.push_back(e);
            else if (kind == LineKind::CubicCurve)
                AddCurveControlOffsets(line, m_PickedPosition, offsets, e);
        } else if (mode == 2) {
            for (std::size_t k = 0; k < line.m_ControlPoints.size(); ++k) {
                if (!line.m_ControlPoints[k]->IsSelected())
                    continue;
                const bool sourceSelected = twinLine != nullptr && k < twinLine->m_ControlPoints.size() &&
                                            twinLine->m_ControlPoints[k]->IsSelected();
                offsets.push_back(pick(sourceSelected));
            }
        }
    }
}

void Shape2D::AddCurveControlOffsets(const Line& line, const vec2& anchor, std::vector<vec2>& offsets,
                                     const vec2& offset)
{
    // b is the curve parameter where the pull is strongest: near 0 for a selected start, near 1
    // for a selected end, otherwise the place nearest the anchor. A selected start takes
    // precedence over a selected end.
    float b = 0.f;
    if (detail_shape2dgeometry::IsSelected(line.m_StartPoint)) {
        b = 1e-5f;
    } else if (detail_shape2dgeometry::IsSelected(line.m_EndPoint)) {
        b = 0.99999f;
    } else {
        vec2 nearest = anchor;
        line.FindNearestPoint(anchor, nearest, b);
    }
    for (std::size_t k = 0; k < line.m_ControlPoints.size(); ++k) {
        const float c = line.GetControlPointParameter(static_cast<int>(k));
        // The weight rises linearly from 0 at the curve's start to 1 at b and falls back to 0 at
        // its end. With b = 0.5, controls at 0.25 and 0.75 both move by half the offset; with the
        // start selected, controls at 1/3 and 2/3 move by about 0.67 and 0.33.
        float w = 0.f;
        if (c < b) {
            w = c / (b == 0.f ? 1e-5f : b);
        } else {
            // At b = 1 the divisor 1 - end would be zero, so end is set just below 1.
            const float end = b == 1.f ? b - 1e-5f : b;
            w = 1.f - (c - end) / (1.f - end);
        }
        offsets.push_back(offset * w);
    }
}

void Shape2D::Translate2D(const vec2& offset, bool withTwin)
{
    TranslateGlobal(offset);
    UpdateBounds();
    // A pattern outline never moves its twin here.
    if (!withTwin || type == ElementType::PatternOutline)
        return;
    // The twin moves mirrored in x, (3, 1) becoming (-3, 1). Passing false keeps it from moving
    // this shape in return, which would recurse without end.
    if (auto* twin = dynamic_cast<Shape2D*>(m_Twin))
        twin->Translate2D({-offset.x, offset.y}, false);
}

} // namespace Velira
