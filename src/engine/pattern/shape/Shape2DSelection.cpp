#include "engine/core/ElementType.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>

namespace Velira {

namespace detail_shape2dselection {

// Band kinds of thick lines the selection commands pick out.
constexpr qint32 kHemBand = 1;
constexpr qint32 kStitchBand = 3;

void SelectBands(Shape2D& shape, qint32 bandKind)
{
    for (ThickParametricLine* thick : shape.m_ThickLineList) {
        if (thick != nullptr && thick->m_Kind == bandKind)
            thick->Select();
    }
    if (shape.type != ElementType::PatternOutline)
        return;
    for (Transformer* child : shape.children) {
        if (auto* inner = dynamic_cast<Shape2D*>(child))
            SelectBands(*inner, bandKind);
    }
}

// Componentwise minimum and maximum of two corners.
void Span(const vec2& a, const vec2& b, vec2& least, vec2& most)
{
    least = vec2(std::min(a.x, b.x), std::min(a.y, b.y));
    most = vec2(std::max(a.x, b.x), std::max(a.y, b.y));
}

} // namespace detail_shape2dselection

// ---- Selection snapshot and queries ------------------------------------------------------------

bool Shape2D::CollectSelectionBits(std::vector<bool>& pointBits, std::vector<bool>& lineBits,
                                   std::vector<std::vector<bool>>& controlPointBits) const
{
    pointBits.clear();
    lineBits.clear();
    controlPointBits.clear();
    bool any = false;
    for (const Point* point : m_PointList) {
        pointBits.push_back(point->IsSelected());
        any = any || pointBits.back();
    }
    for (const Line* line : m_LineList) {
        lineBits.push_back(line->IsSelected());
        any = any || lineBits.back();
    }
    for (const Line* line : m_LineList) {
        if (!line->IsCurved())
            continue;
        std::vector<bool>& bits = controlPointBits.emplace_back();
        for (const Point* control : line->m_ControlPoints) {
            bits.push_back(control->IsSelected());
            any = any || bits.back();
        }
    }
    return any;
}

void Shape2D::GetSelection(std::vector<SelectedElement>& selection)
{
    SelectedElement entry(this);
    const bool partsSelected = CollectSelectionBits(entry.pointBits, entry.lineBits, entry.controlPointBits);
    const bool itemsSelected = CollectItemSelectionBits(entry);
    const bool any = partsSelected || itemsSelected;
    if (type == ElementType::PatternOutline) {
        // A piece is also selected through its mesh vertices and as a whole.
        const auto* vertices = dynamic_cast<const PatternVertexSelection*>(this);
        const bool hasVertices = vertices != nullptr && !vertices->selectedVertices.empty();
        if (!any && !hasVertices && !IsSelected())
            return;
        if (vertices != nullptr)
            entry.vertexIds = vertices->selectedVertices;
        selection.push_back(entry);
        return;
    }
    if (any)
        selection.push_back(entry);
}

int Shape2D::CountSelectedLines() const
{
    return static_cast<int>(
        std::count_if(m_LineList.begin(), m_LineList.end(), [](const Line* line) { return line->IsSelected(); }));
}

void Shape2D::SelectStitchBands()
{
    detail_shape2dselection::SelectBands(*this, detail_shape2dselection::kStitchBand);
}

void Shape2D::SelectHemBands()
{
    detail_shape2dselection::SelectBands(*this, detail_shape2dselection::kHemBand);
}

bool Shape2D::CanDeletePickedPoint() const
{
    if (m_PickedPoint == nullptr || m_PickedPoint->kind > 0)
        return false;
    if (type != ElementType::InternalShape || m_LineList.IsClosed())
        return true;
    if (m_LineList.empty())
        return true;
    return m_PickedPoint != m_LineList.front()->m_StartPoint && m_PickedPoint != m_LineList.back()->m_EndPoint;
}

// ---- Rectangle selection -------------------------------------------------------------------------

bool IsPointInQuad(const vec2 (&normals)[4], const vec2 (&corners)[4], const vec2& point)
{
    for (int k = 0; k < 4; ++k) {
        if (!(Dot(point - corners[k], normals[k]) < 0.f))
            return false;
    }
    return true;
}

bool Shape2D::IsBoxInsideRect(const vec2& cornerA, const vec2& cornerB, float margin) const
{
    using detail_shape2dselection::Span;
    const BoundingRectangle& box = m_BoundingRectangle;
    // A box smaller than twice the margin becomes the box between the crossed corners.
    vec2 shrunkMin;
    vec2 shrunkMax;
    Span(box.m_Min + vec2(margin, margin), box.m_Max - vec2(margin, margin), shrunkMin, shrunkMax);
    vec2 rectMin;
    vec2 rectMax;
    Span(cornerA, cornerB, rectMin, rectMax);
    return shrunkMax.x <= rectMax.x && shrunkMax.y <= rectMax.y && shrunkMin.x >= rectMin.x && shrunkMin.y >= rectMin.y;
}

bool Shape2D::CollectInRect(const vec2& cornerA, const vec2& cornerB, std::vector<Point*>& points,
                            std::vector<Line*>& lines, bool wholeShapeOnly, const Camera* view) const
{
    const float margin = 16.f * BoundingRectangle::ScreenUnit(view);
    if (IsBoxInsideRect(cornerA, cornerB, margin)) {
        points.insert(points.end(), m_PointList.begin(), m_PointList.end());
        lines.insert(lines.end(), m_LineList.begin(), m_LineList.end());
        return true;
    }
    if (wholeShapeOnly)
        return false;
    vec2 least;
    vec2 most;
    detail_shape2dselection::Span(cornerA, cornerB, least, most);
    const vec2 corners[4] = {least, vec2(most.x, least.y), most, vec2(least.x, most.y)};
    vec2 normals[4];
    for (int k = 0; k < 4; ++k) {
        const vec2 e = corners[(k + 1) % 4] - corners[k];
        const float length = Length(e);
        // With the corners counter-clockwise these normals point outward.
        normals[k] = length < 1e-5f ? vec2(1.f, 0.f) : vec2(e.y, -e.x) / length;
    }
    const std::size_t pointsBefore = points.size();
    const std::size_t linesBefore = lines.size();
    CollectPointsInQuad(normals, corners, points);
    if (!m_IsCommentArrow)
        CollectLinesInBox(least, most, lines);
    if (points.size() == pointsBefore && lines.size() == linesBefore)
        return false;
    return !m_IsSketchShape;
}

void Shape2D::CollectPointsInQuad(const vec2 (&normals)[4], const vec2 (&corners)[4], std::vector<Point*>& points) const
{
    const Matrix3 global = GetGlobalMatrix();
    for (Point* point : m_PointList) {
        if (!IsPointInQuad(normals, corners, global.TransformPoint(point->position)))
            continue;
        if (m_IsCommentArrow) {
            // An arrow is taken whole once one of its points is inside.
            points.insert(points.end(), m_PointList.begin(), m_PointList.end());
            return;
        }
        points.push_back(point);
    }
}

void Shape2D::CollectLinesInBox(const vec2& boxMin, const vec2& boxMax, std::vector<Line*>& lines) const
{
    const Matrix3 global = GetGlobalMatrix();
    for (Line* line : m_LineList) {
        vec2 least;
        vec2 most;
        line->GetGlobalBounds(least, most, global);
        if (most.x <= boxMax.x && most.y <= boxMax.y && least.x >= boxMin.x && least.y >= boxMin.y)
            lines.push_back(line);
    }
}

} // namespace Velira
