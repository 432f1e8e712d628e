/*
 * Holds the state needed to carry an edit of a shape's points, or of the whole shape, back and
 * forth. Swapping trades live values for stored ones, so calling it again reverses it, while
 * applying offsets only goes forwards. A shape that was wholly selected at construction is handled
 * through its matrix or one translation, other shapes point by point. Stored positions are matched
 * to points by index, so the stored lists must keep their order and length.
 */
#include "engine/pattern/shape/ShapePointLine.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>

namespace Velira {

namespace detail_shapepointline {

std::vector<vec2> PositionsOf(const PointList& points)
{
    std::vector<vec2> positions;
    positions.reserve(points.size());
    for (const Point* point : points)
        positions.push_back(point->position);
    return positions;
}

std::vector<std::vector<vec2>> SizePositionsOf(const PointList& points)
{
    std::vector<std::vector<vec2>> positions;
    positions.reserve(points.size());
    for (const Point* point : points)
        positions.push_back(point->sizePositions);
    return positions;
}

// Exchanges each point's position and its positions in the sizes with the stored ones; a twin
// point takes the same. An edit moves a graded point in every size: restoring the shown position
// alone would bring the edit back at the next change of size.
void SwapWithStored(const PointList& points, std::vector<vec2>& stored, std::vector<std::vector<vec2>>& storedSizes)
{
    // Both stored arrays are indexed without a check, so the caller must make sure that they are
    // as long as the point list.
    for (std::size_t i = 0; i < points.size(); ++i) {
        Point& point = *points[i];
        // The live position is read before SetPosition overwrites it. A point at (5, 0) with (2,
        // 0) stored ends at (2, 0) with (5, 0) stored, and the next call turns that round.
        const vec2 live = point.position;
        point.SetPosition(stored[i], true);
        stored[i] = live;
        std::swap(point.sizePositions, storedSizes[i]);
        // The twin copies the sizes after the swap, so no separate set has to be stored for it.
        if (auto* twin = dynamic_cast<Point*>(point.GetTwin()))
            twin->sizePositions = point.sizePositions;
    }
}

} // namespace detail_shapepointline

// Records the state at the moment of construction. Whether the shape counts as whole is also
// settled here, so later changes of selection do not switch an existing record between matrix and
// points.
ShapePointLine::ShapePointLine(Shape2D* shape, const PointList& points, const PointList& controlPoints,
                               const LineList& lines, const std::vector<vec2>& offsets, const vec2& translation,
                               const vec2& extra)
    : m_Shape(shape), m_Points(points), m_ControlPoints(controlPoints), m_Lines(lines),
      m_LocalMatrix(shape->GetDisplayMatrix()), m_TwinLocalMatrix(Matrix3::Identity()),
      m_PointPositions(detail_shapepointline::PositionsOf(points)),
      m_ControlPointPositions(detail_shapepointline::PositionsOf(controlPoints)),
      m_PointSizePositions(detail_shapepointline::SizePositionsOf(points)),
      m_ControlPointSizePositions(detail_shapepointline::SizePositionsOf(controlPoints)), m_Offsets(offsets),
      m_Translation(translation), m_Extra(extra), m_IsWholeShape(shape->IsWhollySelected(true))
{
    if (const auto* twin = dynamic_cast<const Shape2D*>(shape->GetTwin()))
        m_TwinLocalMatrix = twin->GetDisplayMatrix();
}

// Only widens the given box, so the caller must start it with sensible values: least (0, 0) and a
// point at (-3, 2) give (-3, 0). Outline points are taken in global coordinates; control points
// are not considered.
void ShapePointLine::ExtendBounds(vec2& least, vec2& most) const
{
    const Matrix3 global = m_Shape->GetGlobalMatrix();
    for (const Point* point : m_Shape->m_PointList) {
        const vec2 p = global.TransformPoint(point->position);
        least = vec2(std::min(least.x, p.x), std::min(least.y, p.y));
        most = vec2(std::max(most.x, p.x), std::max(most.y, p.y));
    }
}

void ShapePointLine::SwapMatrices(bool keepOutlineTwin)
{
    SwapMatrices(keepOutlineTwin, [](Shape2D& shape, const Matrix3& matrix, const Matrix3& twinMatrix, bool withTwin) {
        shape.SetLocalMatrix(matrix, twinMatrix, withTwin);
    });
}

// The setter decides how the matrices reach the shape, while this method does the bookkeeping that
// makes the next call reverse this one.
void ShapePointLine::SwapMatrices(bool keepOutlineTwin, const MatrixSetter& set)
{
    auto* twin = dynamic_cast<Shape2D*>(m_Shape->GetTwin());
    // Both current matrices are read before the setter runs, because it may change the twin as
    // well as the shape.
    const Matrix3 current = m_Shape->GetDisplayMatrix();
    const Matrix3 twinCurrent = twin != nullptr ? twin->GetDisplayMatrix() : Matrix3::Identity();
    // The twin is left out only when the caller asks for that and the shape is a pattern outline;
    // other shapes pass true whatever the argument.
    const bool withTwin = !(keepOutlineTwin && m_Shape->type == ElementType::PatternOutline);
    set(*m_Shape, m_LocalMatrix, m_TwinLocalMatrix, withTwin);
    m_LocalMatrix = current;
    // Without a twin the stored twin matrix keeps its value instead of being replaced by the
    // identity.
    if (twin != nullptr)
        m_TwinLocalMatrix = twinCurrent;
}

void ShapePointLine::SwapPositions()
{
    if (!vlAssert(m_Shape != nullptr, __FILE__, __LINE__))
        return;
    // Points are held in the shape's own frame, so a whole shape moves by its matrix alone and the
    // point positions stay as they are.
    if (m_IsWholeShape) {
        SwapMatrices(true);
        return;
    }
    if (m_Shape->type == ElementType::PrintTexture)
        return;
    // All the lengths are checked before the first swap, so a mismatch leaves the shape untouched
    // rather than half exchanged.
    if (!vlAssert(m_PointPositions.size() == m_Points.size(), __FILE__, __LINE__) ||
        !vlAssert(m_ControlPointPositions.size() == m_ControlPoints.size(), __FILE__, __LINE__) ||
        !vlAssert(m_PointSizePositions.size() == m_Points.size(), __FILE__, __LINE__) ||
        !vlAssert(m_ControlPointSizePositions.size() == m_ControlPoints.size(), __FILE__, __LINE__))
        return;
    detail_shapepointline::SwapWithStored(m_Points, m_PointPositions, m_PointSizePositions);
    detail_shapepointline::SwapWithStored(m_ControlPoints, m_ControlPointPositions, m_ControlPointSizePositions);
    RefreshShapeAndTwin();
}

// Reads the stored moves without changing them, so unlike SwapPositions a second call does not
// take the first one back.
void ShapePointLine::ApplyOffsets()
{
    if (!vlAssert(m_Shape != nullptr, __FILE__, __LINE__))
        return;
    if (m_IsWholeShape) {
        m_Shape->Translate2D(m_Translation, true);
        return;
    }
    if (m_Shape->type == ElementType::PrintTexture)
        return;
    // The stored moves are taken into the shape's frame with its current matrix.
    const Matrix3 toLocal = m_Shape->GetInverseGlobalMatrix();
    // A longer list of offsets is accepted and its surplus ignored; a shorter one stops here
    // before a point has moved.
    if (!vlAssert(m_Offsets.size() >= m_Points.size() + m_ControlPoints.size(), __FILE__, __LINE__))
        return;
    for (std::size_t i = 0; i < m_Points.size(); ++i)
        m_Points[i]->Move(toLocal.TransformVector(m_Offsets[i]), true);
    // The offsets hold the outline points first and the control points after them: with four
    // points, control point 1 takes offset 5.
    for (std::size_t j = 0; j < m_ControlPoints.size(); ++j)
        m_ControlPoints[j]->Move(toLocal.TransformVector(m_Offsets[m_Points.size() + j]), true);
    RefreshShapeAndTwin();
}

void ShapePointLine::RefreshShapeAndTwin()
{
    m_Shape->RefreshGeometry(true);
}

} // namespace Velira
