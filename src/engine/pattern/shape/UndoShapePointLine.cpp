/*
 * Takes its snapshot from the passed lists and leaves the created-list pointers null for later
 * filling.
 */
#include "engine/pattern/shape/UndoShapePointLine.h"

namespace Velira {

UndoShapePointLine::UndoShapePointLine(Shape2D* shape, const PointList& points, const LineList& lines,
                                       const ThickParametricLineList& thickLines)
    : m_Shape(shape), m_Points(points), m_Lines(lines), m_ThickLines(thickLines)
{}

} // namespace Velira
