#pragma once

#include "engine/pattern/line/PointList.h"

#include <QtCore/QtGlobal>
#include <memory>

namespace Velira {

class Line;

// One line's ends and control points before a change that rebuilt the line, with the points the
// change created for it. The points are only pointed at, except the created ones, which the shared
// list owns (copies share it).
class UndoLinePoint
{
public:
    UndoLinePoint() = default;
    UndoLinePoint(const UndoLinePoint&) = default;
    UndoLinePoint& operator=(const UndoLinePoint&) = default;
    virtual ~UndoLinePoint() = default;

    // out becomes a copy of the stored control-point list (pointers and owning flag).
    PointList& GetControlPoints(PointList& out) const
    {
        out = m_ControlPoints;
        return out;
    }

    std::shared_ptr<PointList> m_CreatedPoints;
    // Position of the line in its shape's line list.
    qint32 m_LineIndex = 0;
    // The line itself, when the change may have moved it in its shape's list (a refresh that takes
    // the lines in the file's order); without it, the line at m_LineIndex.
    Line* m_Line = nullptr;
    Point* m_StartPoint = nullptr;
    Point* m_EndPoint = nullptr;
    PointList m_ControlPoints;
};

} // namespace Velira
