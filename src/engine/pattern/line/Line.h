#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/Point.h"

#include <QtCore/QtGlobal>

namespace Velira {

// An outline line or curve of a pattern shape.
class Line : public SymmetricElement
{
public:
    bool IsCurved() const { return kind != 0; }

    // 0 straight; any other value is a curved kind.
    qint32 kind = 0;
    // The curve's control points in order (not owned).
    PointList controlPoints;
};

// An ordered list of lines: a shape's outline line list.
class LineList : public SuperVector<Line*>
{
public:
    explicit LineList(bool owningElements = false) : SuperVector<Line*>(owningElements) {}
};

} // namespace Velira
