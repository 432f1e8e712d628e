#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/pattern/line/Edge.h"

#include <vector>

namespace Velira {

class Line;
class LineList;
class Point;
class Shape2D;

// An edge over a piece of one outline line between two of its points, in global coordinates, for
// placing virtual seam points and snapping points onto lines. Nothing is owned.
//
// The line before and the line after are the neighbours of the line in its list (none for a list
// of one line, and at the ends of an open outline). The window before runs from the start point of
// the line before to the end point of this line, the window after from the start point of this
// line to the end point of the line after. Distances along the outline are differences of outline
// positions (wrapped on a closed outline) times the outline length.
class LineEdge : public Edge
{
public:
    LineEdge() = default;
    // start and end are the matrix applied to the two points' (shape-local) positions; the line
    // is entry lineIndex of lines; endMode starts at 4 (both ends snap). The box comes later.
    LineEdge(Shape2D* onShape, Point* fromPoint, Point* toPoint, float fromPosition, float toPosition,
             bool startsTheLine, bool endsTheLine, LineList* lineList, int indexInList, qint32 edgeId,
             const Matrix3& globalMatrix, bool outline, bool fromSelected, bool toSelected);

    // This line's start or end point is an end point of the other edge's window.
    bool TouchesWindowOf(const LineEdge& other, bool before) const;
    // An end point of this edge's window is an end point of the other's window.
    bool WindowsTouch(bool before, const LineEdge& other, bool otherBefore) const;
    // The global position of the window's start (end) point; not valid, (0, 0), without the
    // neighbouring line it needs.
    vec2 GetWindowStart(bool before, bool& valid) const;
    vec2 GetWindowEnd(bool before, bool& valid) const;
    // Neither end of the window is nearer to the position than the reference point.
    bool IsWindowFartherThan(bool before, const vec2& position, const vec2& reference) const;
    // Whether the start of this edge's line is the end that faces the other edge: by the local
    // position on an outline of two lines, else by the point the two lines share.
    bool IsStartSide(const LineEdge& other, float localPosition) const;
    // The global position of that end: under the edge's matrix the end of this edge's line that it
    // shares with the other edge's line; the edge's own start without a line or that point.
    vec2 GetSidePoint(const LineEdge& other, float localPosition) const;
    // The local position lies within the distance (along the outline) of the line's start, end or
    // one of its marks.
    bool IsNearMark(float localPosition, float distance) const;
    // The nearest of the line's start (mark 0), end (mark 1) and marks (their local positions);
    // true when it lies within the distance.
    bool FindNearestMark(float localPosition, float distance, float& mark) const;
    // The point of the line nearest to the shape-local position within radius: the edge's ends,
    // then the line's points by index, and only when none is near, the points placed on the line.
    Point* FindNearestLinePoint(const vec2& localPosition, float radius) const;
    // Puts the new point in the old point's place in every edge of edges that uses the old one
    // (listed in the old point's auxValues, and this edge) and in their lines; the new point then
    // lists those edges.
    void ReplacePoint(std::vector<LineEdge>& edges, Point* newPoint, Point* oldPoint);
    // Records the point as lying on the line, in order of curve parameter; nothing for an end of
    // the line (or a point within tolerance of one, on an edge at a line end) or a point already
    // recorded.
    void AddPointToLine(Point* point, float tolerance);

    Point* startPoint = nullptr;
    Point* endPoint = nullptr;
    Line* line = nullptr;
    LineList* lines = nullptr;
    Shape2D* shape = nullptr;
    qint32 lineIndex = 0;
    float startPosition = 0.f;
    float endPosition = 1.f;
    Matrix3 matrix;
    bool startsLine = false;
    bool endsLine = false;
    // Which ends take part in snapping: 0 neither, 1 the start, 2 the end, 3 both under the
    // snapping's extra rule, 4 both.
    qint32 endMode = 4;
    bool startSelected = false;
    bool endSelected = false;

private:
    Line* LineBefore() const;
    Line* LineAfter() const;
    // The distance along the outline between two local positions of the line.
    float DistanceAlongOutline(float u, float v) const;
};

// Every edge's box and the average box size (see UpdateEdgeBoundsOf).
float UpdateEdgeBounds(std::vector<LineEdge>& edges, float& averageSize, float tolerance);

} // namespace Velira
