#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/pattern/line/Edge.h"
#include "engine/pattern/line/LineList.h"

namespace Velira {

class Line;
class Point;
class Shape2D;

// Stand-in until Outline edges: the constructor and the fields of an edge along a piece of one
// line in global coordinates; the window, mark and point queries come with the full record.
// An end inside a curve is one of the line's samples, which are positions and no points: the edge
// then keeps no point there (null) and its builder sets the end's global position.
class LineEdge : public Edge
{
public:
    LineEdge(Shape2D* edgeShape, Point* from, Point* to, float fromPosition, float toPosition, bool startsOwnLine,
             bool endsOwnLine, LineList* lineList, qint32 index, qint32 edgeId, const Matrix3& globalMatrix,
             bool outline, bool fromSelected, bool toSelected)
        : startPoint(from), endPoint(to), lines(lineList), shape(edgeShape), lineIndex(index),
          startPosition(fromPosition), endPosition(toPosition), matrix(globalMatrix), startsLine(startsOwnLine),
          endsLine(endsOwnLine), startSelected(fromSelected), endSelected(toSelected)
    {
        if (startPoint != nullptr)
            start = matrix.TransformPoint(startPoint->position);
        if (endPoint != nullptr)
            end = matrix.TransformPoint(endPoint->position);
        id = edgeId;
        isOutline = outline;
        line = (*lines)[static_cast<std::size_t>(lineIndex)];
    }

    Point* startPoint = nullptr; // not owned
    Point* endPoint = nullptr;   // not owned
    Line* line = nullptr;        // not owned
    LineList* lines = nullptr;   // not owned
    Shape2D* shape = nullptr;    // not owned
    qint32 lineIndex = 0;
    float startPosition = 0.f;
    float endPosition = 1.f;
    Matrix3 matrix = Matrix3::Identity();
    bool startsLine = false;
    bool endsLine = false;
    qint32 endMode = 4;
    bool startSelected = false;
    bool endSelected = false;
};

} // namespace Velira
