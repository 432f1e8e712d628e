#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/Line.h"

namespace Velira {

// The ordered lines of one outline, with the outline's length. Only what the outline segments and
// the shape record use of it is here; the outline queries build on it.
class LineList : public SuperVector<Line*>
{
public:
    explicit LineList(bool owningElements = false) : SuperVector<Line*>(owningElements) {}

    // True when the first line starts at the point where the last one ends; false when empty.
    bool IsClosed() const;
    // Rebuilds the samples of every line.
    void RebuildAllPoints();
    // The sample parameters, the outline length under the transform and each line's start and end
    // as fractions of it; the last line ends at exactly 1.
    void UpdateParameters(const Matrix3& transform);
    // Writes each line's position into its m_Index.
    void RenumberLines();
    // The line holding outline position x (clamped to 0..1) and the local position on it; none
    // (a failed consistency check) when no line holds it.
    Line* FindLineAt(float x, float& localPosition) const;

    // ---- Selection, nearest lines, copies, mesh strip and the line block ------------------
    // False for an empty list; otherwise whether every line is selected.
    bool AreAllSelected() const;
    // The line nearest to point (strictly nearer wins, so the first of equals), with the nearest
    // point on it and that point's parameter; none for an empty list.
    Line* FindNearestLine(const vec2& point, vec2& nearest, float& parameter) const;
    // Among the curves, the line owning the control point nearest to point; none without one.
    Line* FindNearestControlPointLine(const vec2& point) const;
    // Empties this list (deleting only when it owns its lines) and appends a copy of every source
    // line rebound to the points of points at the m_Index of the source line's ends; points must
    // hold copies of the source's points in the same order. Records points as the point link.
    void CopyFrom(const LineList& source, PointList& points);
    // Empties every line's snap positions and seam point pairs.
    void ClearMeshData();
    // The mesh vertex before (after) vertex along the outline, from the lines' mesh strips; the
    // output is left as it is when vertex lies on no line.
    void GetPreviousMeshVertex(qint32 vertex, qint32& previous) const;
    void GetNextMeshVertex(qint32 vertex, qint32& next) const;
    // The block of line records: a 32-bit count, then each line's record.
    void Write(FILE* stream) const;
    // Deletes the lines of the list, then reads the block of the file version ("LineCount: %d"
    // and the text records up to version 49). False for a corrupted block; the lines read so far
    // stay in the list.
    bool Read(FILE* stream, unsigned int fileVersion, const PointList& points, quint32 pinOwner);
    // ---------------------------------------------------------------------------------------

    // The point list the lines refer to (not owned).
    PointList* pointLink = nullptr;
    // Sum of the line lengths under the shape's global matrix, millimetres.
    float outlineLength = 0.f;
    // Length of the polyline through the boundary points, written by the shape's boundary points.
    float boundaryLength = 0.f;
};

} // namespace Velira
