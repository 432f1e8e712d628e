#include "engine/core/ElementType.h"
#include "engine/pattern/line/LineEdge.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

namespace Velira {

namespace detail_shape2dedges {

// A pattern outline or a hole: its edges bound cloth.
bool IsOutlineEdgeShape(const Shape2D& shape)
{
    return shape.type == ElementType::PatternOutline || shape.m_IsHole;
}

// The internal shapes a pattern outline passes the collection on to.
const Shape2DList* InternalShapesOf(const Shape2D& shape)
{
    if (shape.type != ElementType::PatternOutline)
        return nullptr;
    const auto* pattern = dynamic_cast<const Pattern*>(&shape);
    return pattern != nullptr ? &pattern->InternalShapes : nullptr;
}

bool IsSelectedPoint(const Point* point)
{
    return point != nullptr && point->IsSelected();
}

// The edges of a straight line or of a curve's sample segments. still: the line stays while the
// selection is dragged, so no end takes part in snapping by selection (endMode 4, no selected
// flags).
void AddWholeLineEdges(std::vector<LineEdge>& edges, Shape2D* shape, Line* line, LineList* lines, const Matrix3& global,
                       int index, bool outline, int& counter, bool still)
{
    const bool startSelected = !still && IsSelectedPoint(line->m_StartPoint);
    const bool endSelected = !still && IsSelectedPoint(line->m_EndPoint);
    if (!line->IsCurved()) {
        LineEdge edge(shape, line->m_StartPoint, line->m_EndPoint, 0.f, 1.f, true, true, lines, index, counter++,
                      global, outline, startSelected, endSelected);
        if (!still) {
            if (line->IsSelected() || (startSelected && endSelected))
                edge.endMode = 4;
            else
                edge.endMode = startSelected ? 1 : (endSelected ? 2 : 0);
        }
        edges.push_back(edge);
        return;
    }
    const std::size_t samples = line->m_Samples.size();
    if (samples < 2)
        return;
    const int mode = !still && (startSelected || endSelected) ? 3 : 4;
    const auto parameter = [line](std::size_t k) {
        return k < line->m_SampleParameters.size()
                   ? line->m_SampleParameters[k]
                   : static_cast<float>(k) / static_cast<float>(line->m_Samples.size() - 1);
    };
    for (std::size_t k = 0; k + 1 < samples; ++k) {
        const bool first = k == 0;
        const bool last = k + 2 == samples;
        // A sample inside the curve is a position, not a point of the shape: the edge keeps no point
        // there, only its global position.
        LineEdge edge(shape, first ? line->m_StartPoint : nullptr, last ? line->m_EndPoint : nullptr, parameter(k),
                      parameter(k + 1), first, last, lines, index, counter++, global, outline, startSelected && first,
                      endSelected && last);
        edge.start = global.TransformPoint(line->m_Samples[k]);
        edge.end = global.TransformPoint(line->m_Samples[k + 1]);
        edge.endMode = mode;
        edges.push_back(edge);
    }
}

// The line moves with the selection when it or one of its end points is selected: a neighbour of a
// selected line or point is not still.
bool PullsNeighbour(const Line* line)
{
    return line->IsSelected() || IsSelectedPoint(line->m_StartPoint) || IsSelectedPoint(line->m_EndPoint);
}

void CollectOutlineEdgesFrom(Shape2D& shape, std::vector<LineEdge>& edges, bool allLines, bool withInternalShapes,
                             int& counter)
{
    LineList& lines = shape.m_LineList;
    const int n = static_cast<int>(lines.size());
    const Matrix3 global = shape.GetGlobalMatrix();
    const bool outline = IsOutlineEdgeShape(shape);
    for (int i = 0; i < n; ++i) {
        Line* line = lines[static_cast<std::size_t>(i)];
        if (allLines) {
            AddLineEdges(edges, &shape, line, &lines, global, i, outline, counter, false);
            continue;
        }
        // The neighbours wrap around whether or not the outline is closed.
        const Line* previous = lines[static_cast<std::size_t>((i + n - 1) % n)];
        const Line* next = lines[static_cast<std::size_t>((i + 1) % n)];
        if (line->IsAnyPartSelected() || PullsNeighbour(previous) || PullsNeighbour(next))
            continue;
        AddWholeLineEdges(edges, &shape, line, &lines, global, i, outline, counter, true);
    }
    if (!withInternalShapes)
        return;
    if (const Shape2DList* inner = InternalShapesOf(shape)) {
        for (Shape2D* child : *inner) {
            if (child != nullptr)
                CollectOutlineEdgesFrom(*child, edges, allLines, true, counter);
        }
    }
}

} // namespace detail_shape2dedges

void AddLineEdges(std::vector<LineEdge>& edges, Shape2D* shape, Line* line, LineList* lines,
                  const Matrix3& globalMatrix, int index, bool outline, int& counter, bool selectedPoints)
{
    if (line->IsCurved() && selectedPoints) {
        // The first selected point of the curve stands for it: a point edge, both ends there.
        for (int k = 0;; ++k) {
            Point* point = line->GetPointByIndex(k);
            if (point == nullptr)
                return;
            if (point->IsSelected()) {
                edges.emplace_back(shape, point, point, 0.f, 1.f, true, true, lines, index, counter++, globalMatrix,
                                   outline, false, false);
                return;
            }
        }
    }
    detail_shape2dedges::AddWholeLineEdges(edges, shape, line, lines, globalMatrix, index, outline, counter, false);
}

void Shape2D::CollectOutlineEdges(std::vector<LineEdge>& edges, bool allLines, int firstId, bool withInternalShapes)
{
    int counter = firstId;
    detail_shape2dedges::CollectOutlineEdgesFrom(*this, edges, allLines, withInternalShapes, counter);
}

void Shape2D::CollectMovingEdges(std::vector<LineEdge>& edges, int& counter, bool selectedPoints)
{
    using detail_shape2dedges::IsSelectedPoint;
    const int n = static_cast<int>(m_LineList.size());
    const Matrix3 global = GetGlobalMatrix();
    const bool outline = detail_shape2dedges::IsOutlineEdgeShape(*this);
    const bool closed = m_LineList.IsClosed();
    const auto add = [&](int i) {
        AddLineEdges(edges, this, m_LineList[static_cast<std::size_t>(i)], &m_LineList, global, i, outline, counter,
                     selectedPoints);
    };
    bool firstAddedLast = false;
    for (int i = 0; i < n; ++i) {
        const Line* line = m_LineList[static_cast<std::size_t>(i)];
        if (!line->IsAnyPartSelected())
            continue;
        const int previous = (i + n - 1) % n;
        if (!m_LineList[static_cast<std::size_t>(previous)]->IsAnyPartSelected() &&
            (line->IsSelected() || IsSelectedPoint(line->m_StartPoint)) && (i > 0 || closed)) {
            add(previous);
            if (i == 0)
                firstAddedLast = true;
        }
        add(i);
        const int next = (i + 1) % n;
        const bool lastLine = i == n - 1;
        if (!m_LineList[static_cast<std::size_t>(next)]->IsAnyPartSelected() &&
            (line->IsSelected() || IsSelectedPoint(line->m_EndPoint)) && !(lastLine && !closed) &&
            !(lastLine && firstAddedLast))
            add(next);
    }
    if (const Shape2DList* inner = detail_shape2dedges::InternalShapesOf(*this)) {
        for (Shape2D* child : *inner) {
            if (child != nullptr)
                child->CollectMovingEdges(edges, counter, selectedPoints);
        }
    }
}

} // namespace Velira
