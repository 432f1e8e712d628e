#include "engine/pattern/shape/UndoShapePointLine.h"

#include "engine/pattern/shape/Shape2D.h"

namespace Velira {

UndoShapePointLine::UndoShapePointLine(Shape2D* shape, const PointList& points, const LineList& lines,
                                       const ThickParametricLineList& thickLines)
    : m_Shape(shape), m_Points(points), m_Lines(lines), m_ThickLines(thickLines)
{}

void UndoShapePointLine::Capture(Shape2D* shape)
{
    m_Shape = shape;
    m_Points = shape->m_PointList;
    m_Lines = shape->m_LineList;
    m_ThickLines = shape->m_ThickLineList;
    m_CreatedPoints = std::make_shared<PointList>(true);
    m_CreatedLines = std::make_shared<LineList>(true);
}

} // namespace Velira
