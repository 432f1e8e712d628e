#pragma once

#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/PointList.h"
#include "engine/pattern/line/SegmentList.h"
#include "engine/pattern/line/ThickParametricLineList.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/OutlineVertexOrigin.h"
#include "engine/pattern/shape/Transformer2D.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <cstdio>
#include <set>
#include <vector>

namespace Velira {

class Comment;
class Fabric;
class ParametricLine;
class Pattern;
class SegmentSetList;
class UBPList;
class UndoShapePointLine;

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
    // Drops from m_ThickLineList the thick lines whose start or end line left the outline (they
    // stay owned).
    void RemoveDetachedThickLines();
    // Every point and control point (the twin lines' too) takes its position of that size; the
    // shape and a shape twin are refreshed.
    void SelectGradedSize(int sizeIndex);

    // ---- Containment tests (outline lines only) ---------------------------------------------
    // Even-odd crossings of the ray towards -x, or of the ray towards -y when the first met an end
    // level with the point; false for an open outline.
    bool IsPointInside(const vec2& localPoint) const;
    // Whether the point lies within 0.001 of the chord of some outline line.
    bool IsPointOnOutlineChord(const vec2& localPoint) const;
    bool OutlinesIntersect(const Shape2D& other) const;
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
    // False when a segment has fewer than two points.
    bool CheckBoundaryPoints();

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
    bool m_ShowSplitPreview = false;
};

} // namespace Velira
