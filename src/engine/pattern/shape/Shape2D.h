#pragma once

#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/PointList.h"
#include "engine/pattern/line/SegmentList.h"
#include "engine/pattern/line/ThickParametricLineList.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/DisplayState2D.h"
#include "engine/pattern/shape/OutlineVertexOrigin.h"
#include "engine/pattern/shape/Transformer2D.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <QtGui/QColor>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

namespace Velira {

class Camera;
class ClothItems;
class Comment;
class Fabric;
class IPatternClothLink;
class LineEdge;
class ParametricLine;
class PacxWriting;
class Pattern;
class SeamLinePair;
class SeamLinePairList;
class Segment;
class SegmentSetList;
class SelectedElement;
class UBP;
class UBPList;
class UBPOnSegment;
class UndoShapePointLine;
struct DxfOutlineElement;
struct LineElement;
struct ParametricLineForUndo;

// The corners of imported outline data (the indexes whose kind is 0, ascending) and, per corner,
// the number of control entries up to the next corner; the last count is the number after the
// last corner.
void SplitCornerRuns(const std::vector<qint32>& kinds, std::vector<int>& corners, std::vector<int>& counts);

// A 2D outline of the pattern editor: points joined by lines and curves, the thick lines that run
// along it, its cached bounds with the transform-box state, its outline segments, and the flags,
// colour and physical settings of the region it encloses. A pattern outline (type 15) hangs under
// the editor's root, an internal shape (type 17: hole, fold, own fabric) under its pattern outline;
// placeholder shapes (type 31) are reference outlines, markers and chalk shapes.
//
// Ownership: the owning lists hold the points, lines and thick lines; the outline lists only refer
// to what an owning list holds. The shape owns its segments and its own fabric, not its children
// in the tree (the pattern owns its internal shapes), its pattern, its comment or what picks and
// twin links point to.
//
// m_ModificationLevel is the highest synchronisation level asked for since the 2D editor last
// brought the 3D side in line: 3 refresh the cloth controller's pattern list, 4 re-mesh the piece,
// 5 and above also rebuild the seam pairs and the cloth. It only rises until the editor resets it.
class Shape2D : public Transformer2D
{
public:
    // An empty internal shape.
    Shape2D();
    Shape2D(const Shape2D&) = delete;
    Shape2D& operator=(const Shape2D&) = delete;
    ~Shape2D() override;

    // Resets the record to the defaults of the kind (type code). With keepName the name, the type
    // code and the two fold values stay. Points, lines, segments, the box, the matrix and the twin
    // are not touched, and m_Fabric is forgotten without being deleted.
    void InitializeDefaults(bool keepName, int kind);
    // Empties the outline lists and deletes the owned points, lines, thick lines and own fabric.
    void ClearContents();
    // Raises the level of this shape, of its pattern, of a shape twin and of the twin's pattern.
    void MarkModified(int level);

    // The pattern piece the shape belongs to (a pattern outline is its own).
    virtual Pattern* GetPattern() const { return m_Pattern; }
    // Empties the mesh data of every outline line.
    virtual void ClearLineMeshData();

    // ---- The outline as a polygon (FabricShape2DTexture.cpp) ------------------------------------
    // Global points of the outline lines in order: the samples of a curve, the two ends of a
    // straight line (so consecutive straight lines repeat their shared point).
    void GetOutlinePolygon(std::vector<vec2>& out) const;
    // ---------------------------------------------------------------------------------------------

    // The own fabric, when the outline is closed and the shape is not a hole.
    Fabric* GetOwnFabric() const;
    // The live shape whose id is m_SourceId, or none.
    Shape2D* GetSourceShape() const;
    // Inverse grain matrix of the pattern times the pattern's rigid global matrix, for a pattern
    // outline or an internal shape with a pattern; else the identity.
    Matrix3 GetGrainFrameMatrix() const;
    // The matrix a pattern outline is drawn with in the placement-on-fabric mode; else m_Matrix.
    Matrix3 GetDisplayMatrix() const;
    // Carries the twin shape's pick over: the picked position, and the point and line of the same
    // indices when they still fit both shapes (else no picked point; the line pick is kept).
    void CopyPickFromTwin();

    // The outline colour of the kind from the appearance colours: pattern outline, then hole, then
    // placeholder shape, then internal shape.
    void ResetColorToDefault();
    // The cached box in global coordinates: the outline's points and the curves' control points or
    // samples (m_OwnMin and m_OwnMax), grown by the boxes of the children (refreshed first when
    // asked); the change is carried up through the pattern outlines above. An empty shape keeps
    // the inverted box and widens nothing.
    void UpdateBounds(bool withInternalShapes = true);

    // ---- Twin links --------------------------------------------------------------------------
    // Links the shapes, then, by position, their outline lines (when both have as many) and their
    // outline points (when both have as many). Earlier partners are not unlinked.
    void SetTwin(SymmetricElement* other) override;
    // Unlinks a shape twin, its lines and its points, and returns it; null (nothing changes) when
    // the twin is no shape.
    SymmetricElement* DetachTwin() override;

    // ---- Bounds, geometry refresh and point moves ----------------------------------------------
    // m_Max and m_Min from the shape's own geometry.
    void ComputeBounds();
    // Samples, outline positions and bounds; withTwin re-pairs and refreshes a shape twin too.
    // Returns the twin of the last shape refreshed (the twin, or this shape with withTwin), or null
    // without a twin.
    Shape2D* RefreshGeometry(bool withTwin);
    // RefreshGeometry with the twin, then every child's UpdateGeometry.
    void UpdateGeometry() override;
    // The centre of the bounds, internal shapes included (refreshed first).
    vec2 GetBoundsCentre();
    // The global place on this shape with the local coordinates that globalPoint has on the twin.
    vec2 MapPointFromTwin(const vec2& globalPoint) const;
    // Moves the selected points and control points (mode as for CollectControlPoints: 0 points and
    // their control points, 1 control points of selected curves, 2 points or else the first
    // selected control point) and their twins by a global offset. The caller refreshes.
    void MoveSelectedPointsBy(const vec2& globalOffset, int mode);
    // Appends one local offset per point of points and then one per control point the mode moves:
    // offset, or its mirror image for points only selected here on a mirrored copy; the control
    // points of a curve dragged by an end follow with a weight falling off from that end.
    void ComputeMoveOffsets(const PointList& points, std::vector<vec2>& offsets, const vec2& offset, int mode);
    // One offset per control point of line, weighted by its distance along the curve from the
    // anchor (the selected end, else the point nearest to anchor).
    void AddCurveControlOffsets(const Line& line, const vec2& anchor, std::vector<vec2>& offsets, const vec2& offset);

    // ---- Building and copying outlines ---------------------------------------------------------
    // Points at the coordinates (kind 0 corners; a positive kind marks a control point of a curve
    // of that kind), then the lines joining them (JoinOutline). A pattern owner becomes m_Pattern.
    void BuildOutline(const std::vector<vec2>& coordinates, const std::vector<qint32>& kinds, Transformer2D* owner,
                      bool closed, bool hole, bool centring);
    // Every point a corner, no hole, centred.
    void BuildOutline(const std::vector<vec2>& coordinates, Transformer2D* owner, bool closed);
    // A new unselected point of the kind this shape holds: a drawn line's points are chalk points on
    // its pattern, since its record is read back as such.
    Point* NewOutlinePoint(const vec2& position, qint32 kind, const std::vector<vec2>& sizes) const;
    // As BuildOutline with each point's size positions; centred.
    void BuildOutlineWithRecords(const std::vector<vec2>& coordinates, const std::vector<qint32>& kinds,
                                 Transformer2D* owner, bool closed, bool hole,
                                 const std::vector<std::vector<vec2>>& sizePositions);
    // Joins the points made from the coordinates into lines by their kinds, takes the control
    // points out of the outline, places the local origin and finishes the shape.
    void JoinOutline(const std::vector<qint32>& kinds, Transformer2D* owner, bool closed, bool centring);
    // A full copy of source, mirrored about mirrorPivot and moved by offset (global) when asked.
    // The source renumbers its children, points and lines first.
    void CopyFrom(Shape2D& source, bool mirror, const vec2& offset, const vec2& mirrorPivot, Transformer2D* owner,
                  bool keepSourceId, bool centring);
    // The mirror image of source across the axis from axisStart to axisEnd (global).
    void BuildMirroredCopy(const Shape2D& source, const vec2& axisStart, const vec2& axisEnd, Transformer2D* owner);
    // Points and lines of imported outline data: a run of control points starts at an import kind
    // of 1 to 4 and goes on over kinds 2 to 4; line h gets lineIds[h].
    void BuildFromImport(const std::vector<vec2>& coordinates, const std::vector<qint32>& importKinds,
                         Transformer2D* owner, bool closed, bool hole, bool centring,
                         const std::vector<ElementGID>& lineIds);
    // A shape of the interchange file's internal-shape record: its identity, matrix and hole flag
    // (set and recoloured with setHole), one point per point of the line records (each record's
    // start and control points, and the end of an open outline's last record), the lines over them
    // and then the outline without the curves' control points. The twin, when it is a shape.
    Shape2D* BuildFromInterchange(const ElementGID& shapeGid, const Matrix3& matrix,
                                  const std::vector<LineElement>& lines, bool setHole, bool hole, bool closed);
    // Brings the outline in line with a newer record of the same shape (pattern and shape numbers
    // and first flag equal; otherwise nothing happens). The records come as the reader gives them:
    // a line's end the reader took off where the next line starts is put back here. The
    // hole flag and the identity are taken with updateHole; undo captures the shape and the lines'
    // former points; lines are matched by identity at graded size index size. changed is set when
    // the hole flag changed or the lines report a change, never cleared.
    void UpdateFromInterchange(const ElementGID& shapeGid, const std::vector<LineElement>& lines, bool updateHole,
                               bool hole, bool closed, bool& changed, UndoShapePointLine& undo, int size);
    // Takes the outline of record recordIndex of a DXF piece read again (file coordinates mapped
    // by toLocal): one corner per element's start (and one at the last end of an open outline),
    // the existing lines reshaped in order onto them (straight, or curves through the elements'
    // curve points), lines past the new count dropped from the outline and new lines made for
    // elements beyond the old count. A snapshot of the shape, each former line's ends and control
    // points and what was made is appended to snapshots. An index past the records or a record
    // without elements changes nothing. The twin is not touched.
    void RefreshFromOutlineRecord(const std::vector<std::vector<DxfOutlineElement>>& records, int recordIndex,
                                  std::vector<UndoShapePointLine>& snapshots, const Matrix3& toLocal);
    // Copies count lines of source from line first on, with their points.
    void BuildFromPointRange(Shape2D& source, int first, int count, Transformer2D* owner);
    void CopyPointRange(const Shape2D& source, int first, int count);
    // Maps every point and control point (with their size positions) by m; a print texture's size
    // follows. The matrix, bounds and samples are the caller's to refresh.
    void ApplyTransform(const Matrix3& m);
    // Scales the extent of shapes that have one besides their outline (graphics on a piece).
    virtual void TransformExtent(const Matrix3& /*m*/) {}

    // ---- Upkeep ----------------------------------------------------------------------------
    // The children's indexes, the points' m_Index, the lines' m_Index and, for a pattern
    // outline, the placeholder shapes' indexes.
    void RenumberChildren() override;
    // Every point and line selected; with recurse also every unlocked child up to the first
    // buttonhole child.
    virtual bool IsWhollySelected(bool recurse);
    // True when deleting the selected points and lines (and those whose twin is selected) would
    // leave at most two points of a closed outline or one of an open one. Marks the points to
    // delete with m_Index equal to the point count.
    bool IsDegenerateAfterDelete();
    // Before a point deletion that keeps the shape: appends a snapshot of the outline lists.
    void SnapshotBeforePointDelete(std::vector<UndoShapePointLine>& snapshots);
    // ---- Deleting the selected items of a shape ---------------------------------------------------
    // Nothing when deleting the selected points and lines would leave the shape degenerate or when
    // none of its points, lines or their twins is selected; otherwise a snapshot of its outline
    // lists goes to records (SnapshotBeforePointDelete) and the selected points and lines are
    // deleted, the snapshot owning the lines that close the gaps. True when something was deleted.
    bool DeleteSelectedItems(std::vector<UndoShapePointLine>& records);
    // ---------------------------------------------------------------------------------------
    // Drops from m_ThickLineList the thick lines whose start or end line left the outline (they
    // stay owned).
    void RemoveDetachedThickLines();
    // The bands of every thick line follow the cloth as it lies now, for the cloth display mode.
    void FitThickLinesToPattern(int displayMode);
    // Every point and control point (the twin lines' too) takes its position of that size; the
    // shape and a shape twin are refreshed.
    void SelectGradedSize(int sizeIndex);

    // ---- Containment tests (outline lines only) ---------------------------------------------
    // Even-odd crossings of the ray towards -x, or of the ray towards -y when the first met an end
    // level with the point; false for an open outline.
    bool IsPointInside(const vec2& localPoint) const;
    // Whether the points (pattern-window coordinates) touch the shape: one of them or the midpoint
    // of two consecutive ones inside the outline, or one within 0.1 of an outline line's chord.
    bool TouchesPoints(const std::vector<vec2>& points) const;
    // Whether the point lies within 0.001 of the chord of some outline line.
    bool IsPointOnOutlineChord(const vec2& localPoint) const;
    bool OutlinesIntersect(const Shape2D& other) const;
    // The first outline line with the same pattern number, shape number and first flag, or none.
    Line* FindLineByGID(const ElementGID& wanted) const;
    // Whether the outline differs from the data read again from its source file (local
    // positions, kind 0 for a corner and above 0 for the control points that follow it, and the
    // first and second identities of the file's lines): a line without a partner among the
    // records, a first identity naming no line, another number of corners or of control points,
    // or a point more than 0.1 away in x or y.
    bool IsOutlineChanged(const std::vector<vec2>& coordinates, const std::vector<qint32>& kinds,
                          const std::vector<ElementGID>& firstIds, const std::vector<ElementGID>& secondIds) const;
    // The first point of other (mapped by otherToGlobal) inside, and the outlines not crossing.
    bool ContainsShape(const Shape2D& other, const Matrix3& otherToGlobal) const;
    // The first point of other outside, and the outlines not crossing.
    bool IsShapeOutside(const Shape2D& other) const;
    // A vertex or a middle of a piece of the polyline inside, or a vertex within 0.1 of a chord.
    bool IsTouchedByPolyline(const std::vector<vec2>& globalPoints) const;
    // The lines starting or ending at point, and their global directions there.
    void CollectLineDirectionsAtPoint(const Point* point, std::vector<Line*>& lines,
                                      std::vector<vec2>& directions) const;

    // ---- Picking and selection ---------------------------------------------------------------
    // The global point lies in the cached box grown by 26 pixels (56 towards +y) of the view.
    bool IsNearBounds(const vec2& point, const Camera* view) const;
    bool PickPoint(const Matrix3& globalMatrix, const vec2& point, const vec2& localPoint, float tolerance,
                   bool includeControlPoints);
    bool PickLine(const vec2& point, float tolerance, bool skipBoundsTest, Camera* view);
    // Flags: 1 points, 2 points then control points, 4 lines, 16 the inside (PickFirst).
    bool PickPointOrLine(const vec2& point, float tolerance, int flags, Camera* view);
    bool PickThickLine(const vec2& point, float tolerance);
    Transformer* PickFirst(const vec2& point, float tolerance, bool clearItemPick, int flags, Camera* view) override;
    Transformer* PickNearest(const vec2& point, float tolerance, float& distance, bool skipBoundsTest,
                             Camera* view) override;
    // A pattern outline or internal shape whose points and lines may be edited (not piping).
    bool IsOutlineShape() const;
    // Selects what the last pick found, or the whole shape when it found no item.
    void SelectPicked(bool toggle, bool wholeOutline);
    void SelectItems(const std::vector<Point*>& points, const std::vector<Line*>& lines, bool toggle,
                     bool wholeOutline);
    // At the end of a drag: the picked point selected, a picked line left.
    void FinishPick();
    void SetHighlight();
    void ClearHighlight();
    void HighlightSelected();
    void HighlightPicked();
    // A shape is selected through its items: any point, line or control point.
    bool IsSelected() const override;
    bool HasSelectedPointOrLine() const;
    bool HasSelectedTwinPointOrLine() const;
    bool HasSelectedLine() const;
    void Select() override;
    void SelectPointsAndLines();
    void SelectSelfOnly() override;
    void DeselectAll() override;
    void Deselect() override;
    // The shape when selected, else its selected thick lines; then every child's.
    void GetSelectedElements(std::vector<Element*>& elements) override;

    // ---- Boundary points ------------------------------------------------------------------
    void EmptySegmentPoints();
    // Makes and links the boundary points of the segments, appended to points.
    void BuildBoundaryPoints(UBPList& points);
    void RebuildLineSegmentLists();
    // Deletes segments of one point, or of two with the same root.
    void RemoveDegenerateSegments();
    void RemoveAllDegenerateSegments();
    // Splits segments at interior points other outlines share (after merging repeated roots and
    // dropping degenerate segments, unless skipCleanup); a pattern's internal shapes too.
    void SplitSegmentsAtSharedPoints(bool skipCleanup);
    void UpdateBoundaryLength();
    void UpdateBoundaryPositions();
    // False when a segment has fewer than two points or two consecutive points that coincide
    // (within 0.00001); a pattern's internal shapes too.
    bool HasValidSegments();
    // ---- Outline segments and triangulation input -----------------------------------------
    void CountOutlineVerticesAndSegments(int& vertices, int& segments, bool holesOnly) const;
    // Global vertex coordinates (x, y), segments as index pairs and one origin per vertex; the
    // arrays hold what CountOutlineVerticesAndSegments counted.
    void FillOutlineVerticesAndSegments(int& nextVertex, int& nextSegment, double* coordinates, int* segments,
                                        std::vector<OutlineVertexOrigin>& origins, int& shapeCounter,
                                        bool holesOnly) const;
    void ClearSegments();
    // Every line start, the end, 1 and the seam ends of the lines as outline positions.
    void CollectSegmentBreaks();
    // One segment between each two breaks and one segment set per segment.
    void BuildSegments(SegmentSetList& sets);
    // Gives every segment the outline line it lies on (the meshed-outline positions when asked).
    void AssignSegmentLines(bool meshedPositions);

    // ---- Meshing input and outline mesh vertices ------------------------------------------
    void CountMeshSegments(int& count) const;
    // One vertex-number pair and marker (negated for a hole) per piece of every segment inside
    // the pattern; recordIndexes also fills the segments' mesh indexes. The marker grows by one.
    void EmitMeshSegments(int& segmentCount, const double* points, int* pairs, int* markers, int& marker,
                          bool recordIndexes);
    void ClearAllOutlineMeshData();
    bool IsOutlineMeshVertex(qint32 vertex) const;
    // vertex and the run of nearly straight outline vertices around it (2D angles, or 3D ones).
    void CollectStraightOutlineVertices(qint32 vertex, std::set<qint32>& vertices, bool use3D) const;

    // ---- The shape record of garment files ------------------------------------------------
    // Renumbers the points and lines, then writes the record.
    void Write(FILE* stream);
    // Reads the record of the file version into this shape (its type set); pattern becomes
    // m_Pattern, folder is where fabric textures are looked up, baseIndex is added to the
    // bending-wing indices. False for a corrupted record.
    bool Read(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& folder, int baseIndex);
    // The position in the parent pattern's internal shapes, or -1.
    int GetInternalShapeIndex() const;
    // ---------------------------------------------------------------------------------------------

    // ---- Placement and meshing services of pattern pieces -----------------------------------------
    // Moves the shape by offset in global coordinates and refreshes its bounds; with withTwin a
    // shape twin moves by (-x, y) (never the twin of a pattern outline).
    virtual void Translate2D(const vec2& offset, bool withTwin);
    // A point inside this hole, from a triangulation of the piece's mesh points bounded by the
    // hole's own segments; point is left as given when no triangle has an area.
    void FindPointInsideHole(vec2& point);
    // Deals the segments' mesh indices out to the outline lines, in outline order; byPoints measures
    // segments by their first and last points and lines by their meshed range.
    void AssignSegmentMeshIndicesToLines(bool byPoints);
    // ---------------------------------------------------------------------------------------------

    // ---- Transforms with the mirror twin -------------------------------------------------------
    // The twin of a symmetric pair has the same local coordinates placed as their mirror image: a
    // move by (dx, dy) here is (-dx, dy) there, an angle a is -a, and a pivot maps through
    // MapPointFromTwin. Operations that reach a shape twin call themselves on it with withTwin
    // false, so the twin never calls back. Each one refreshes the bounds.
    // m_Matrix becomes matrix; withTwin gives a shape twin twinMatrix.
    virtual void SetLocalMatrix(const Matrix3& matrix, const Matrix3& twinMatrix, bool withTwin);
    // Moves the selected points and control points by a global offset (the mode of
    // MoveSelectedPointsBy), refreshes the outline, and re-pairs and refreshes a shape twin; the
    // last argument is for the overrides.
    virtual void MoveSelectedPoints(const vec2& offset, int mode, bool unused);
    // Rotates by angle degrees about a global pivot.
    virtual void Rotate2D(float angle, const vec2& pivot, bool withTwin);
    // Scales by (sx, sy) about a global pivot and refreshes the outline; the twin scales by the
    // same factors about the mirrored pivot, taking the two options on unchanged.
    virtual void Scale2D(const vec2& scale, const vec2& pivot, bool firstOption, bool secondOption, bool withTwin);

    // ---- Unfolding and merging lines at a point --------------------------------------------------
    // Completes a closed outline by its mirror image across the straight line mirrorLine: the
    // points after the line's end, mirrored, run from the line's start back to its end, joined by
    // mirrored copies of the lines. The new points and lines go to the snapshot's created lists,
    // which own them; the editor's items that no longer fit the outline move into removedItems.
    // False, nothing changed, for an open outline.
    bool UnfoldOnLine(UndoShapePointLine& snapshot, Line* mirrorLine, ClothItems& removedItems, bool firstSide);
    // Replaces the two lines meeting at point by one line of the kind (through their shape and
    // the point) appended to holder, which owns it; the two lines are appended to removedLines and
    // the point leaves the outline (neither is deleted). False, nothing changed, at an end of an
    // open outline or when a line at the point is missing.
    bool MergeLinesAtPoint(Point* point, LineList& holder, std::vector<Line*>& removedLines, qint32 kind);
    // A new notch at every position (local), on the nearest line of lines (the first of equals).
    static void ReattachNotches(const std::vector<vec2>& positions, const LineList& lines);

    // ---- Deleting selected points and thick lines -----------------------------------------------
    // Removes the points IsDegenerateAfterDelete marked and every line touching them or selected,
    // closes each gap with a new straight line, carries the removed lines' notches over and drops
    // thick lines that lost an end line. Removed points and lines stay alive (the shape's owning
    // lists keep them for the undo record); newLines, always made, owns the new lines.
    void DeleteSelectedPoints(std::shared_ptr<LineList>& newLines);
    void CollectSelectedThickLines(std::vector<ThickParametricLine*>& lines) const;
    bool HasSelectedThickLine() const;
    // With a selected thick line: the shape goes to changedShapes, a copy of its thick-line list
    // to savedLists, and the selected thick lines leave the list (not deleted).
    void RemoveSelectedThickLines(std::vector<Shape2D*>& changedShapes,
                                  std::vector<ThickParametricLineList>& savedLists);

    // ---- Adding points and splitting outline lines ----------------------------------------------
    // A selected control point at m_PickedPosition on m_PickedLine, which becomes (or stays) a
    // curve through points, mirrored to the twin line; newPoint receives it. False, nothing
    // changed, when the position lies within 0.55 of a control point of a curve through points or
    // of an end of another line. The point belongs to the caller's undo record.
    bool AddCurvePointOnPickedLine(Point*& newPoint);
    // False when a split position (m_SplitPositions, or m_PickedPosition alone) lies within 0.55
    // (global) of an end of the picked line.
    bool CanSplitPickedLine() const;
    // Splits the picked line with an undo snapshot and moves the seam lines of pairs, the thick
    // lines and the piping lines that end on it onto the piece holding their end; their former
    // states and the changed pairs are appended to the outputs.
    void SplitPickedLineWithSnapshot(UndoShapePointLine& snapshot, const SeamLinePairList& pairs,
                                     std::vector<ParametricLineForUndo>& states,
                                     std::vector<SeamLinePair*>& changedPairs, bool isUserShape);
    // The split itself: new corner points at the split positions (selected on the user's shape)
    // and the pieces replace the picked line, which stays alive; newPoints and newLines receive
    // them (the caller's lists own them).
    void SplitPickedLine(PointList& newPoints, LineList& newLines, bool isUserShape);
    // The pieces of line from its start through newPoints to its end, appended to newLines.
    void BuildSplitLines(Line* line, const PointList& newPoints, LineList& newLines);
    // One control point per piece of a quadratic curve, keeping the pieces on the curve.
    void SplitQuadraticControlPoints(Line* line, const std::vector<Point*>& newPoints,
                                     std::vector<vec2>& controlPoints);
    // The control points of the part from pieceStart to splitPoint and of the rest up to lineEnd
    // of the quadratic curve (pieceStart, control, lineEnd).
    void SplitQuadraticAtPoint(const Line& line, const vec2& pieceStart, const vec2& control, const vec2& lineEnd,
                               const vec2& splitPoint, vec2& firstControl, vec2& restControl);
    // The control points of the piece from pieceStart to pieceEnd of a curve through points.
    void SplitCurveControlPoints(Line* line, bool startsAtLineStart, bool endsAtLineEnd, Point* pieceStart,
                                 Point* pieceEnd, std::vector<vec2>& controlPoints);

    // ---- Per-line properties of the selected lines ------------------------------------------------
    // A line counts as selected when it is, or when line j of a shape twin is (curvature and
    // double sided count only the line itself). Values run in outline order over the selected
    // lines; per-line setters leave lines beyond the values unchanged. While the pattern is
    // simulated the setters reach the solver's springs or push the physical values.
    virtual std::vector<bool> GetElastic();
    virtual std::vector<int> GetStrength();
    // In the display unit.
    virtual std::vector<float> GetSegmentLength();
    virtual std::vector<int> GetRatio();
    virtual void SetElastic(bool elastic);
    virtual void SetElasticPerLine(const std::vector<bool>& values);
    virtual void SetStrength(int level);
    virtual void SetStrengthPerLine(const std::vector<int>& levels);
    virtual void SetSeamTaping(bool taping);
    virtual void SetSeamTapingPerLine(const std::vector<bool>& values);
    virtual std::vector<bool> GetSeamTaping();
    virtual void SetSeamTapingWidth(float width);
    virtual void SetSeamTapingWidthPerLine(const std::vector<float>& widths);
    virtual std::vector<float> GetSeamTapingWidth();
    virtual void SetSeamTapingStretch(float level);
    virtual void SetSeamTapingStretchPerLine(const std::vector<float>& levels);
    virtual std::vector<float> GetSeamTapingStretch();
    virtual void SetSeamTapingShear(float level);
    virtual void SetSeamTapingShearPerLine(const std::vector<float>& levels);
    virtual std::vector<float> GetSeamTapingShear();
    virtual void SetSeamTapingBending(float level);
    virtual void SetSeamTapingBendingPerLine(const std::vector<float>& levels);
    virtual std::vector<float> GetSeamTapingBending();
    virtual void SetCurvedSideGeometry(bool curved);
    virtual void SetCurvedSideGeometryPerLine(const std::vector<bool>& values);
    virtual std::vector<bool> GetCurvedSideGeometry();
    virtual void SetCurvature(int percent);
    virtual void SetCurvaturePerLine(const std::vector<int>& values);
    virtual std::vector<int> GetCurvature();
    virtual void SetDoubleSided(bool doubleSided);
    virtual void SetDoubleSidedPerLine(const std::vector<bool>& values);
    virtual std::vector<bool> GetDoubleSided();
    // Lengths in the display unit.
    virtual void SetSegmentLength(float length);
    virtual void SetSegmentLengthPerLine(const std::vector<float>& lengths);
    // Lengths in millimetres.
    virtual void ApplySegmentLengths(const std::vector<float>& lengths);
    virtual void SetRatio(int percent);
    virtual void SetRatioPerLine(const std::vector<int>& percents);
    // Tape values by kind: 0 stretch level, 1 shear level, 2 bending level, 3 width (mm).
    void ApplySeamTapingParameter(const std::vector<float>& values, int kind);
    void CollectSeamTapingParameter(std::vector<float>& values, int kind);
    // The springs of the running simulation: the elastic lines' springs back to ratio 1 and an
    // open rest length, then every line's elastic flag, ratio and strength again.
    void ResetLineSprings();
    void ApplyLineSprings();
    // Fold settings of an internal fold shape, carried into the solver's bending table.
    void PushFoldStrengthToSimulation(IPatternClothLink* cloth);
    void SetFoldValue(float value);
    float GetBendingScale() const { return m_BendingScale; }
    float GetFoldValue() const { return m_FoldValue; }
    bool GetRenderFold() const { return m_RenderFold; }

    // ---- Outline spacing checks (0.1 mm) ----------------------------------------------------------
    // Two outline points, or a point and a nearly straight line, lie closer than 0.1.
    bool HasCrowdedOutline() const;
    // A nearly straight line of this outline and one of the hole come closer than 0.1 (global).
    bool IsHoleTooClose(const Shape2D& hole) const;
    // Where two consecutive lines meet, the polygon through their points doubles back on itself.
    bool HasFoldedControlPolygon() const;
    // The first line whose two ends lie closer than 0.1 (they cannot be meshed), or none; an
    // outline of one closed curve has none.
    const Line* FindCrossedLine() const;
    // The outline fails the checks the pattern check makes of every internal shape: a crossed
    // line or a folded control polygon.
    bool HasInvalidOutline() const { return FindCrossedLine() != nullptr || HasFoldedControlPolygon(); }

    // ---- Outline winding and segment containment ------------------------------------------------
    // True for a closed outline running counter-clockwise in the global frame; false for a
    // clockwise or an open one.
    bool GetOutlineWinding() const;
    // The first proper corner of a closed outline: previous, corner and next point (local).
    void FindFirstCorner(vec2& previous, vec2& corner, vec2& next) const;
    // Even-odd test of a local point against the polygon of the shape's segments.
    bool IsPointInsideSegments(const vec2& localPoint) const;
    // The segment (of an internal line) does not run inside this shape.
    bool IsSegmentOutside(const Segment& segment) const;

    // ---- Drag edge lists, selection snapshots and queries, rectangle selection -----------------
    // Edges of the outline lines for the editor's edge grid (AddLineEdges), with ids counting up
    // from firstId: every line, or only the lines that stay still while the selection is dragged (a
    // line with no selected part whose cyclic neighbours have neither a selected line nor a
    // selected end point), those with endMode 4 and no selected flags. A pattern outline goes on
    // with its internal shapes, the ids continuing, unless withInternalShapes is false.
    void CollectOutlineEdges(std::vector<LineEdge>& edges, bool allLines, int firstId, bool withInternalShapes = true);
    // Edges of the lines that move with the selection: each line with a selected part, with the
    // unselected neighbour that moves at its shared end; a pattern outline goes on with its internal
    // shapes. selectedPoints: a curve gives one point edge at its first selected point.
    void CollectMovingEdges(std::vector<LineEdge>& edges, int& counter, bool selectedPoints);
    // One bit per point and per outline line, and one bit set per curved line with one bit per
    // control point, each bit the selected state; true when any bit is set.
    bool CollectSelectionBits(std::vector<bool>& pointBits, std::vector<bool>& lineBits,
                              std::vector<std::vector<bool>>& controlPointBits) const;
    // The entry's bits of the parts a kind of shape adds to its points and lines (the placement
    // points of a button or a buttonhole); true when one of those parts is selected. A plain shape
    // has none.
    virtual bool CollectItemSelectionBits(SelectedElement& /*entry*/) const { return false; }
    // Appends the shape's entry when something is selected; a pattern piece also keeps its selected
    // mesh vertices and appends an entry while the piece itself answers selected.
    void GetSelection(std::vector<SelectedElement>& selection) override;
    int CountSelectedLines() const;
    // Selects the stitch bands (hem bands) of the thick lines; a pattern outline goes on through
    // the shapes among its children.
    void SelectStitchBands();
    void SelectHemBands();
    // The picked point is an outline point that may go: any of a closed outline or of a shape that
    // is no internal shape, none of the two ends of an open internal line.
    bool CanDeletePickedPoint() const;
    // The cached box shrunk by margin on every side (turned into the box between the crossed
    // corners when it is smaller than twice the margin) lies inside the rectangle spanned by the two
    // corners, borders included.
    bool IsBoxInsideRect(const vec2& cornerA, const vec2& cornerB, float margin) const;
    // The points and lines inside the rectangle (any two opposite corners, global): everything when
    // the box shrunk by 8 pixels lies inside, else (unless wholeShapeOnly) the points strictly
    // inside and the lines whose global box lies inside; a comment arrow takes all its points once
    // one is inside, and no lines. False when nothing was collected, for wholeShapeOnly without the
    // whole shape, and for a sketch shape (its items still collected).
    bool CollectInRect(const vec2& cornerA, const vec2& cornerB, std::vector<Point*>& points, std::vector<Line*>& lines,
                       bool wholeShapeOnly, const Camera* view) const;
    void CollectPointsInQuad(const vec2 (&normals)[4], const vec2 (&corners)[4], std::vector<Point*>& points) const;
    void CollectLinesInBox(const vec2& boxMin, const vec2& boxMax, std::vector<Line*>& lines) const;

    // ---- Curved copy, cutting and the rounded rim -----------------------------------------------
    // A copy of this polyline outline (straight lines only) that keeps its sharp corners and turns
    // the points of smooth stretches into control points of curves through points; null when fewer
    // than two points remain. The caller owns the copy.
    std::unique_ptr<Shape2D> BuildCurvedCopy() const;
    // Whether the selected lines of this internal shape may cut the piece: one run that meets the
    // piece's outline (or, for a closed outline selected whole, lies in its cloth, then
    // closedLoopInCloth is set) and does not cross itself. Each refusal shows its message.
    bool CheckCuttingLine(Pattern* piece, bool& closedLoopInCloth);
    // The outline along a chain of outline segments (a region of a cut): forward[k] tells whether
    // the region passes segment k from its first point to its last. With a pattern the shape becomes
    // a hole of it with the identity matrix, else it takes source's matrix. Slits of a region that
    // runs along the same segments both ways are opened by half a unit. False (nothing built) for
    // fewer than two segments or a forward list of another length.
    bool BuildFromSegments(Shape2D& source, SegmentList& segments, const std::vector<bool>& forward, Pattern* pattern);
    // One point where each run of consecutive segments on one source line begins and one line per
    // run, in the frame of reference; directions gets the global unit tangents leaving each line's
    // start and end, runs the first and last segment of each run.
    void BuildOutlineFromSegments(Shape2D& reference, SegmentList& segments, const std::vector<bool>& forward,
                                  std::vector<vec2>& directions, std::vector<int>& runs);
    // Control positions (reference frame) of the part of source line between local positions a and
    // b (reversed when b <= a).
    void CollectRunControlPoints(Shape2D& reference, Line* source, Shape2D* sourceShape, float a, float b,
                                 std::vector<vec2>& positions);
    // Appends the line of run i from point i to point i + 1 (curved by the positions, else straight)
    // and its two tangents.
    void AppendRunLine(int run, const std::vector<vec2>& positions, qint32 kind, std::vector<vec2>& directions,
                       const Matrix3& referenceGlobal);
    // Line i's source segments: the run's segments in order.
    void SetLineSegments(SegmentList& segments, const std::vector<int>& runs, int line);
    // Pairs of lines made from the same run passed both ways; true when one was found.
    bool FindTwinLines(SegmentList& segments, const std::vector<int>& runs, std::vector<int>& twin) const;
    // Moves the points (and curve control points) of twin lines half a unit apart, the tip of a slit
    // staying.
    void SeparateTwinLines(SegmentList& segments, const std::vector<int>& twin, const std::vector<vec2>& directions);
    bool HasLineFromSegment(const Segment* segment) const;
    // Rim of a visually thick piece (this outline or a hole of it), one column of layers + 1 rim
    // vertices per outline mesh vertex and a junction column per line; column q, layer k is entry
    // q + k * stride of the caller's arrays, and column counts up from its value.
    void ComputeRimRadii(float thickness, int layers, int stride, std::vector<float>& radii, int& column) const;
    void ComputeRimDirections(float thickness, int layers, int stride, std::vector<vec3>& directions,
                              const std::vector<float>& radii, std::span<const float> meshPositions, int& column) const;
    void ComputeRimTexCoords(int layers, int stride, std::vector<vec2>& texCoords,
                             const std::vector<vec3>& rimPositions, int& column) const;
    // ---------------------------------------------------------------------------------------------

    // ---- Drawing in the 2D window, with a painter and on the garment ---------------------------
    // GL drawing runs on the GUI thread inside the caller's drawing pass, in the shape's display
    // frame; it changes nothing but GL state. The colours passed may exceed 1: the pipeline clamps.
    using Transformer2D::Draw;
    // The shape under its display matrix in the look of the display mode (none: 0): 0 plain (with flag bit
    // 32 in the given colour), 1 and 11 lighter, 2 lighter with selections in the shape's colour,
    // 3 bluer, 5 and 6 with thin points, 7 the sketch look, 8 all in the given colour, any other
    // plain or, when selected, in orange with wider lines. Nothing when the shape is hidden;
    // placeholders draw no points. Flag bit 4 draws the points, bit 8 the curves' control polygons.
    virtual void Draw(int* displayMode, int flags, const vec3& colour);
    // The default styles (see MakeStyledState), then DrawWithDisplayState.
    void DrawStyled(const vec3& colour, float width, int flags, bool thinPoints, bool lineColourWhenSelected,
                    bool pointColourWhenSelected);
    // Lines and points in one colour and one size for every state.
    void DrawInColour(const vec3& colour, float size, int flags);
    // The outline lines, then (flag bit 4 of the point style, not while placing on fabric) the
    // points.
    void DrawWithDisplayState(const DisplayState2D& state);
    // The sketch look: dotted lines on request; a comment arrow as grey chords from its second
    // line on with an arrowhead at its last point (nothing for a copy whose end lies in the active
    // comment's box).
    void DrawSketchStyle(const vec3& colour, float width, int flags);
    // The styles DrawStyled draws with: grey for locked shapes; selections in the selection
    // colours of the appearance (or in the given colour when asked); a piece with a selected
    // internal shape in the selecting colour.
    DisplayState2D MakeStyledState(const vec3& colour, float width, int flags, bool thinPoints,
                                   bool lineColourWhenSelected, bool pointColourWhenSelected) const;
    // The styles of the sketch look.
    DisplayState2D MakeSketchState(const vec3& colour, float width, int flags) const;
    // The outline and points with the painter under the global matrix, coloured by the display
    // type (0 the shape's colour, 2 lighter, 3 bluer, others light). Nothing when hidden.
    virtual void DrawWithPainter(QPainter& painter, int displayType);
    // The outline polygon (closed: odd-even filled) and the points in the colour.
    void DrawOutlineWithPainter(QPainter& painter, const vec3& colour);
    // The length of each selected outline line (every line with showAll) at its middle, in the
    // display unit; nothing for a wholly selected shape unless showAll.
    virtual void DrawLineLengthsGL(Camera* camera, bool showAll);
    // Every outline line's length at its middle with the painter.
    virtual void DrawLineLengthsPainter(QPainter& painter);
    // ---- The shape in other programs' XML -------------------------------------------------------
    // The pattern interchange file's shape: one "PointList" per size with the outline points and
    // then every line's control points (a control point's running number is its place there), then
    // one "Line" per line indexing them, under the identities the save gives them. Renumbers the
    // points and lines.
    void WritePacxShape(QXmlStreamWriter& writer, PacxWriting& writing);
    // The same for a shape in no size under its own identities; as an internal shape, wrapped in
    // "InternalShape" with the shape's pattern number, hole flag and matrix.
    void WriteXml(QXmlStreamWriter& writer, bool asInternalShape);
    // The shape's own matrix as the file's R0 .. R3, X and Y: x' = R0 x + R1 y + X, y' = R2 x + R3 y + Y.
    void WritePacxMatrix(QXmlStreamWriter& writer) const;
    // The OBJ export's metadata of an internal shape: its fold settings, and for every line along
    // at least two mesh vertices the exported (1-based) vertex numbers joined by "/": the vertex
    // offset of the shape's pattern (by list index) plus the mesh index in offset mode, otherwise
    // the merged vertex number of the pair (pattern list index, mesh index).
    void WriteInternalShapesXml(QXmlStreamWriter& writer, const std::map<qint32, qint32>& vertexOffsets,
                                const std::map<std::pair<qint32, qint32>, qint32>& mergedVertices,
                                bool offsetMode) const;
    // ---------------------------------------------------------------------------------------------

    // Where the picked line would be split (the split positions, or the picked position alone):
    // each an 8-pixel point in the colour ringed by a 5-pixel point in the window colour, and the
    // lengths of the parts in the same colour; while the split dialog is open, the two parts of a
    // plain split in two colours. Nothing without a picked line.
    void DrawSplitMarker(const vec3& colour);
    // The transform box of a selected shape (not of an internal shape of a wholly selected piece),
    // then the children's.
    void DrawSelectionBoxesGL(Camera* camera) override;
    void DrawSelectionBoxesPainter(QPainter& painter, Camera* camera) override;
    // Each point's m_Index becomes 1 when it is selected or ends a selected outline line, else 0.
    void MarkSelectedPoints();
    // The outline lines on the simulated cloth (three floats per vertex): plain; those with mesh
    // points in the selection colour (or in pink); in a given colour and width; their avatar tape
    // links; their length labels.
    void DrawLinesOnGarment(std::span<const float> positions3D, bool towardsCamera) const;
    void DrawLinesOnGarmentSelected(std::span<const float> positions3D, bool towardsCamera,
                                    bool alternativeColour) const;
    void DrawLinesOnGarmentStyled(std::span<const float> positions3D, const vec4& colour, float width) const;
    void DrawAvatarTapeLinks(std::span<const float> positions3D) const;
    void DrawLineLengthsOnGarment(std::span<const float> positions3D) const;
    // The sketch line style: 0 "Normal Line", 1 "Dotted Line".
    void SetLineStyle(int style) { m_LineStyle = style; }
    int GetLineStyle() const { return m_LineStyle; }
    static QStringList GetLineStyleNames();
    // The sketch line colour (alpha always full).
    void SetLineColor(const QColor& color);
    QColor GetLineColor() const;
    // The sketch line width in the display unit; widths under 1 mm are ignored.
    void SetLineWidth(float width);
    float GetLineWidth() const;
    // ---------------------------------------------------------------------------------------------

    // ---- Seam pairs on edges shared with other shapes of the piece -------------------------------
    // Every boundary-point entry of the indexed shapes by the root of its point, in indexing
    // order, and the segment that holds each entry. They refer to the shapes' segments and live
    // for one pass of the seam preparation.
    using SegmentPointsByRoot = std::map<UBP*, std::vector<UBPOnSegment*>>;
    using SegmentOfPoint = std::map<UBPOnSegment*, Segment*>;
    // Adds every entry of every segment of this shape to both indexes.
    void IndexSegmentPoints(SegmentPointsByRoot& byRoot, SegmentOfPoint& owners) const;
    // Whether running forward from c to d on the other outline matches the length from a to b on
    // this one better than running backward (boundary positions; equal differences go backward).
    bool PrefersForwardMatch(float a, float b, const Shape2D& other, float c, float d) const;
    // For each straight outline segment of this shape (no point between its ends) whose two end
    // points also lie on one other shape along a straight path: appends a seam-line pair of the
    // two stretches (sewing kind 0, made by the registered maker), at most one per segment. The
    // list does not own the pairs: they go to whoever keeps the list's pairs.
    void PairSharedEdges(const SegmentPointsByRoot& byRoot, const SegmentOfPoint& owners,
                         SeamLinePairList& pairs) const;
    // ---------------------------------------------------------------------------------------------

    // ---- Outline queries: copies of the same shape, mesh strips, lengths, interior points --------
    // Positions of the points and control points from a copy of this shape (same counts), then
    // samples, outline positions and bounds are refreshed and a shape twin is re-paired.
    void CopyPositionsFrom(const Shape2D& other);
    // Selects the points, lines and control points whose counterparts in the copy are selected;
    // nothing is deselected.
    void CopySelectionFrom(const Shape2D& other);
    // Whether every segment runs forwards and starts after the one before it.
    bool AreSegmentsOrdered() const;
    // The distinct mesh vertices along the outline's lines: a vertex shared by consecutive lines,
    // and by the last and the first, counts once.
    int CountOutlineMeshPoints() const;
    // The outline positions of the lines under the global matrix; recursive also updates the
    // child shapes of a pattern outline.
    void UpdateLineParameters(bool recursive);
    // Total length of the selected outline lines (a curved line counts with one of its points
    // selected too); withTwin adds the twin lines whose counterpart here counts but which do not
    // count themselves.
    float GetSelectedLinesLength(bool withTwin) const;
    // The same measured along the piece's simulated cloth; 0 without a piece.
    float GetSelectedLinesMeshLength(bool withTwin) const;
    // A point inside this shape's closed outline; point is left as given when no triangle of the
    // outline has an area.
    void FindPointInside(vec2& point) const;
    // ---------------------------------------------------------------------------------------------

    Pattern* m_Pattern = nullptr;
    PointList m_PointList;
    LineList m_LineList;
    PointList m_OwnedPointList{true};
    LineList m_OwnedLineList{true};
    ThickParametricLineList m_OwnedThickLineList{true};
    ThickParametricLineList m_ThickLineList;
    BoundingRectangle m_BoundingRectangle;
    bool m_IsShown2D = true;
    Point* m_PickedPoint = nullptr;
    Line* m_PickedLine = nullptr;
    ParametricLine* m_PickedThickLine = nullptr;
    // 0 none, 1 the start, 2 the end, 3 the band.
    int m_PickedThickLinePart = 0;
    float m_PickedParameter = 0.f;
    vec2 m_PickedPosition;
    std::vector<vec2> m_SplitPositions;
    float m_PickDistance = 0.f;
    SegmentList m_SegmentList{true};
    std::set<float> m_BreakPositions;
    std::vector<qint32> m_BendingWingIndices;
    bool m_IsHole = false;
    bool m_IsDummy = false;
    bool m_RenderFold = true;
    vec3 m_Color;
    float m_LineWidth = 1.f;
    vec4 m_LineColor{50.f / 255.f, 5.f / 255.f, 105.f / 255.f, 1.f};
    // 0 normal line, 1 dotted line.
    int m_LineStyle = 0;
    bool m_IsSketchShape = false;
    bool m_IsArrowCopy = false;
    bool m_IsCommentArrow = false;
    Comment* m_Comment = nullptr;
    int m_CommentIndex = 0;
    int m_SourceShapeGID = 0;
    // The "Reverse direction" of a split by length: the remainder part lies at the line's start.
    bool m_SplitRemainderAtStart = false;
    quint32 m_SourceId = 0;
    Fabric* m_Fabric = nullptr;
    int m_ModificationLevel = 0;
    int m_FabricPercent = 100;
    bool m_UsesDefaultFabric = true;
    float m_BendingScale = 1.f;
    float m_FoldValue = 0.f;
    bool m_IsLocked = false;
    bool m_FabricGroupFlag = false;
    // While set, the picked line is drawn in two colours divided at the picked position.
    bool m_ShowSplitPreview = false;
};

// ---- Drag edges, rectangle selection and cut regions ------------------------------------------------
// Appends the edges of one line of shape (index in lines, the shape's global matrix) with ids from
// counter, which grows by one per edge: a straight line one edge, a curve one edge per sample
// segment; outline marks a pattern outline or a hole. In selectedPoints mode a curve gives a single
// point edge at its first selected point, or nothing.
void AddLineEdges(std::vector<LineEdge>& edges, Shape2D* shape, Line* line, LineList* lines,
                  const Matrix3& globalMatrix, int index, bool outline, int& counter, bool selectedPoints);
// The point lies strictly inside all four edges (outward normals) of the quadrilateral.
bool IsPointInQuad(const vec2 (&normals)[4], const vec2 (&corners)[4], const vec2& point);
// Some segment of some region lies on the shape.
bool IsShapeInRegions(const Shape2D* shape, const std::vector<SegmentList>& regions);
// ---- Drawing of 2D shapes ----------------------------------------------------------------------
// A filled grey arrowhead with its tip at to, length long along from -> to and width wide.
void DrawArrowHead(const vec2& from, const vec2& to, float length, float width);
// -------------------------------------------------------------------------------------------------

} // namespace Velira
