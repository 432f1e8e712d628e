#pragma once

#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/PointList.h"
#include "engine/pattern/line/ThickParametricLineList.h"

namespace Velira {

class Shape2D;

// The outline structure of one shape before a structural change (deleting, unfolding, cutting):
// copies of its point, line and thick-line lists (the same elements, flags and lengths), and the
// points and lines the change created. The record holds plain pointers: it is valid only while
// the undo record that keeps it keeps those elements alive. Copies share the created lists.
class UndoShapePointLine
{
public:
    UndoShapePointLine() = default;
    UndoShapePointLine(Shape2D* shape, const PointList& points, const LineList& lines,
                       const ThickParametricLineList& thickLines);
    UndoShapePointLine(const UndoShapePointLine&) = default;
    UndoShapePointLine& operator=(const UndoShapePointLine&) = default;
    virtual ~UndoShapePointLine() = default;

    Shape2D* m_Shape = nullptr;
    PointList m_Points;
    LineList m_Lines;
    ThickParametricLineList m_ThickLines;
    // Owning lists of what the change created; none until the change makes them. Their holder is
    // the undo record that keeps the snapshot.
    PointList* m_CreatedPoints = nullptr;
    LineList* m_CreatedLines = nullptr;
};

} // namespace Velira
