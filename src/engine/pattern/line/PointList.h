#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/Point.h"

class QXmlStreamWriter;

namespace Velira {

struct PointElement;
class LineList;
class Pattern;
class Shape2D;

// An ordered list of points: a shape's point list, or a line's control points.
class PointList : public SuperVector<Point*>
{
public:
    explicit PointList(bool owningElements = false) : SuperVector<Point*>(owningElements) {}

    // Appends the mirror image of source across the axis through axisPoint with the direction
    // axisDirection (normalised here; a near-zero one is (1, 0)). The position and every size
    // position are mirrored in the global frame of shape and brought back into its local frame.
    Point* AddMirroredPoint(const Shape2D& shape, const Point& source, vec2 axisDirection, const vec2& axisPoint,
                            qint32 pointKind, bool isSelected);

    // Writes each point's position in the list into its m_Index.
    void Renumber();

    // ---- Records, copies and collections of the shapes' point lists -----------------------
    // A 32-bit count, then each point's record.
    void Write(FILE* stream) const;
    // Deletes the points of the list, then reads the count ("PointCount: %d" up to version 49)
    // and that many plain point records. False for a corrupted record; the points read before it
    // stay in the list.
    bool Read(FILE* stream, unsigned int fileVersion, Pattern* owner);
    // Each point's <Point X Y/> element, in order, at its position in the size.
    void WriteXml(QXmlStreamWriter& writer, int sizeIndex = -1) const;
    // Empties the list (deleting only when it owns its points) and appends a copy of every source
    // point: a chalk point stays a chalk point, on pattern when one is given, not attached.
    void CopyFrom(const PointList& source, Pattern* pattern);
    // The point nearest to position (strictly nearer wins, so the first of equals); none when the
    // list is empty.
    Point* FindNearestPoint(const vec2& position) const;
    // Becomes a non-owning list of the points a move of the selection takes along: both ends of
    // every selected line and every selected end point of the other lines, each once.
    void CollectSelectedPoints(const LineList& lines);
    // Becomes a non-owning list of the control points a move takes along. Mode 0: the control
    // point of a selected quadratic curve, all control points of the other curves whose line or
    // one of whose ends is selected; mode 1: those of selected quadratic curves and selected
    // curves through points; mode 2: only the first selected control point of all lines.
    void CollectControlPoints(const LineList& lines, int mode);
    // Whether some point has more size positions than sizeIndex.
    bool HasSizePosition(int sizeIndex) const;
    // Every point takes its position of that size.
    void SelectSizePosition(int sizeIndex);
    // Appends one unselected point per interchange record, at its position with its size
    // positions. The vector handed in is consumed; the records are not. The points of a
    // placeholder shape's list (chalkPattern: the piece the shape lies on) are chalk points, not
    // yet attached, since the garment file reads every point of such a shape as one.
    void AppendFromPointElements(std::vector<const PointElement*>&& records, Pattern* chalkPattern = nullptr);
    // ---------------------------------------------------------------------------------------

    // ---- Point lookups of the undo snapshots ----------------------------------------------
    // Whether some point is selected; false for an empty list.
    bool HasSelected() const;
    // Position of the point in the list, -1 when it is not there.
    int IndexOf(const Point* point) const;
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
