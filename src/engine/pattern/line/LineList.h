#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/Line.h"

#include <QtCore/QtGlobal>
#include <cstdio>
#include <set>
#include <span>
#include <vector>

class QXmlStreamWriter;

namespace Velira {

struct LineElement;
class Shape2D;
class UndoShapePointLine;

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

    // ---- Outline measuring, lookups, mesh strip and the line block -----------------------------
    // Lookups scan in list order and the first of equal answers wins.
    // Clears this list (deleting only when owning), appends a copy of every source line and binds
    // each copy's ends to the points of targetPoints at the index members of the source's ends;
    // targetPoints holds copies of the source points in the same order.
    void CopyFrom(const LineList& source, PointList* targetPoints);
    // The line block: a count, then one binary line record per line.
    void Write(FILE* stream) const;
    // Clears the list (deleting the lines) and reads a line block of the file version; false, with
    // the list empty, when the block is damaged.
    bool Read(FILE* stream, unsigned int fileVersion, const PointList& shapePoints, qint32 pinOwner);
    // Every line's control points, line by line, at their positions in the size.
    void WriteControlPointsXml(QXmlStreamWriter& writer, int sizeIndex = -1) const;

    // ---- Outlines from the interchange file's line records ---------------------------------------
    // Appends one line per record over points, which holds the records' points in record order
    // (each record's start and control points, and the end point of an open outline's last
    // record): consecutive lines share their corners, and a closed outline's last line ends at
    // point 0. The shape keeps the new lines.
    void BuildFromLineElements(Shape2D& shape, const std::vector<LineElement>& records, const PointList& points,
                               bool closed, const ElementGID& shapeGid);
    // Rebuilds the outline of shape at graded size index size from the records, in record order:
    // the shape's point list (emptied by the caller, its old points kept in undo) gets the new
    // corner points; a line whose identity matches a record's (pattern and shape numbers, first
    // flag) keeps its object and takes the new points, with its former points kept in a snapshot
    // appended to undo; a record without a match gets a new line and sets changed. Lines that no
    // record matches leave the list without being deleted. The shape keeps the new points and lines.
    void UpdateFromLineElements(const std::vector<LineElement>& records, Shape2D& shape, bool closed, bool& changed,
                                UndoShapePointLine& undo, int size);
    // ---------------------------------------------------------------------------------------

    // Sum of the line lengths under the transform.
    float GetTotalLength(const Matrix3& transform) const;
    // b - a; on a closed outline the shorter way round (a difference of exactly 0.5 becomes -0.5).
    float ParameterDifference(float a, float b) const;
    // Signed distance along the outline from local position ta on a to tb on b, millimetres.
    float DistanceAlongOutline(const Line& a, float ta, const Line& b, float tb) const;
    // The end points that stay where they are while the selection is dragged: those of unselected
    // lines whose neighbouring lines (round the list, open or closed) are unselected, the point
    // itself unselected. In line order, each once.
    std::vector<const Point*> CollectStillPoints() const;
    // Moves local position t on line onto one of its ends or onto a marker on it (marker i is
    // local position markerPositions[i] on markerLines[i]) when nearer than threshold along the
    // outline. The group tried first (the ends with endsFirst, else the markers) wins when it
    // holds a candidate under the threshold.
    void SnapParameter(const std::vector<Line*>& markerLines, const std::vector<float>& markerPositions,
                       const Line* line, float& t, float threshold, bool endsFirst) const;

    // Neighbours of line index: none for a list of one line; wrapping only on a closed outline.
    Line* GetPreviousLine(int index) const;
    Line* GetNextLine(int index) const;
    // None when no line starts (ends) there or the list holds one line.
    Line* FindLineStartingAt(const Point* point) const;
    Line* FindLineEndingAt(const Point* point) const;
    int IndexOfLineStartingAt(const Point* point) const;
    bool HasLine(const Point* start, const Point* end) const;
    // The line nearest to p with its nearest point and parameter; none for an empty list.
    Line* FindNearestLine(const vec2& p, vec2& nearest, float& parameter) const;
    // The curved line owning the control point nearest to p, or none.
    Line* FindLineWithNearestControlPoint(const vec2& p) const;
    Line* FindLineWithSelectedControlPoint() const;
    // The first line whose ends lie less than 0.1 apart (a lone closed curve never counts).
    bool FindShortLine(int& index) const;

    // False for an empty list.
    bool AreAllSelected() const;
    void CollectSelectedLines(std::vector<Line*>& lines) const;
    // Becomes a non-owning list of the other list's selected lines (nothing deleted).
    void CollectSelectedFrom(const LineList& other);
    // The unselected end points of unselected lines whose neighbour there is missing or
    // unselected.
    void CollectFreeEndPoints(std::set<Point*>& points);
    // Appends the points of the line at position of a loop or chain of this list's lines (indices
    // in sequence): its first end and its control points in the direction the line runs in the
    // sequence, each with its position, kind and size positions; forward tells the direction.
    void AppendTracedLine(const std::vector<quint32>& sequence, std::size_t position, std::vector<vec2>& positions,
                          std::vector<qint32>& kinds, std::vector<std::vector<vec2>>& extraPositions,
                          bool& forward) const;
    void ClearMeshData();
    void GradeControlPoints(int baseSize);

    // The first occurrence of the mesh vertex: its line and its position in the line's strip;
    // false, outputs untouched, when it is not on the outline.
    bool FindMeshPoint(quint32 vertex, int& lineIndex, int& position) const;
    // The vertex before (after) the given one along the outline; result untouched when there is
    // none.
    void GetPreviousMeshPoint(quint32 vertex, quint32& result) const;
    void GetNextMeshPoint(quint32 vertex, quint32& result) const;
    // The mesh edge after the next vertex does not lie on the line. At the last position: the
    // next line's strip does not continue from this vertex.
    bool IsNextMeshEdgeMissing(int lineIndex, int position) const;
    // Unit tangent of the outline at a strip vertex, from the cloth positions (three floats per
    // vertex); the line and its two cyclic neighbours must have at least two strip vertices.
    vec3 GetMeshTangent(int lineIndex, int position, std::span<const float> positions3D) const;
    // The outline as a polygon of local positions (x, y pairs), samples standing for curves.
    int CountPolygonPoints() const;
    void FillPolygon(std::vector<double>& xy) const;

    // The point list the lines refer to (not owned).
    PointList* pointLink = nullptr;
    // Sum of the line lengths under the shape's global matrix, millimetres.
    float outlineLength = 0.f;
    // Length of the polyline through the boundary points, written by the shape's boundary points.
    float boundaryLength = 0.f;
};

} // namespace Velira
