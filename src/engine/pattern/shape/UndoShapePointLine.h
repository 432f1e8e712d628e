#pragma once

#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/PointList.h"
#include "engine/pattern/line/ThickParametricLineList.h"
#include "engine/pattern/shape/UndoLinePoint.h"

#include <memory>
#include <vector>

namespace Velira {

class Shape2D;

// The outline structure of one shape before a structural change (deleting, unfolding, splitting,
// cutting): copies of its point, line and thick-line lists (the same elements, flags and lengths),
// the per-line snapshots the change adds, and the points and lines the change created. The record
// holds plain pointers to live elements: it is valid only while the undo record that keeps it keeps
// those elements alive. Copies share the created lists; the last copy to go deletes what they still
// own, so an undo record that hands created items over to their shape clears a list's owning flag
// first.
class UndoShapePointLine
{
public:
    UndoShapePointLine() = default;
    UndoShapePointLine(Shape2D* shape, const PointList& points, const LineList& lines,
                       const ThickParametricLineList& thickLines);
    UndoShapePointLine(const UndoShapePointLine&) = default;
    UndoShapePointLine& operator=(const UndoShapePointLine&) = default;
    virtual ~UndoShapePointLine() = default;

    // ---- Capturing a shape ---------------------------------------------------------------------
    // Takes the shape and copies of its three outline lists, and makes the two created lists
    // (empty, owning) that the change fills.
    void Capture(Shape2D* shape);
    // ---------------------------------------------------------------------------------------

    Shape2D* m_Shape = nullptr;
    PointList m_Points;
    LineList m_Lines;
    ThickParametricLineList m_ThickLines;
    // Per-line snapshots added by the change.
    std::vector<UndoLinePoint> m_LinePoints;
    // Owning lists of what the change created; none until the change makes them.
    std::shared_ptr<PointList> m_CreatedPoints;
    std::shared_ptr<LineList> m_CreatedLines;
    // Further snapshots kept with this one.
    std::vector<UndoShapePointLine> m_Children;
};

} // namespace Velira
