#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/pattern/line/Notch.h"
#include "engine/pattern/line/PinList.h"
#include "engine/pattern/line/PointList.h"
#include "engine/pattern/shape/EdgeVoxel.h"
#include "engine/scene/SymmetricElement.h"

#include <QtCore/QtGlobal>
#include <cstdio>
#include <span>
#include <vector>

class QXmlStreamWriter;

namespace Velira {

// Sorts indices by their keys (same length), largest first; a neighbour exchange sort that swaps
// only on a strictly greater later key, so equal keys keep their order.
void SortIndicesByKeyDescending(std::vector<float>& keys, std::vector<quint32>& indices);

class DisplayStatePointLine;
class Fabric;
struct LineElement;
class SeamLinePair;
class Segment;
struct DeforTarvicSpring;
class Shape2D;
class VirtualSeamPointPair;

// How a line bends through its control points.
enum class LineKind : qint32
{
    Straight = 0,       // no control points; the chord is the line
    QuadraticCurve = 1, // quadratic Bezier over the first control point
    CubicCurve = 2,     // smooth curve through every control point
    CubicBezier = 3,    // chain of cubic Bezier pieces: handle, handle, anchor
    Arc = 4,            // circular arc through the first control point
};

// One edge of a 2D shape (of a pattern outline or an internal line): it joins two points of its
// shape and may bend through control points in the way its kind says. Curved lines keep a
// polyline of samples in the shape's local frame, with an arc-length parameter per sample; every
// query of a curve goes through that polyline.
//
// Ownership: m_OwnedControlPoints owns the control points the line created (in a constructor or a
// copy); later edits change m_ControlPoints alone, and points they add belong to the editing code.
// The start and end points belong to the shape. The seam-tape fabric is owned.
class Line : public SymmetricElement
{
public:
    // An empty straight line without points.
    Line();
    // A straight line between two points of a shape.
    Line(Point* start, Point* end, const ElementGID& lineGid = ElementGID());
    // A curve of the given kind with one new control point per position; the line's GID is
    // lineGid with the pattern GID of shapeGid. No positions give a straight line.
    Line(Point* start, Point* end, const std::vector<vec2>& controlPositions, qint32 kind, const ElementGID& lineGid,
         const ElementGID& shapeGid);
    // A line over the run of points first..last of a shape's point list: straight for kind 0,
    // else the points strictly between become new control points (with their size positions). A
    // last of 0 or below first wraps: the control points run to the end of the list and the line
    // ends at point 0.
    Line(const PointList& points, int first, int last, qint32 kind, const ElementGID& lineGid,
         const ElementGID& shapeGid);
    // The mirror image of source on targetShape (a symmetric twin), between start and end, across
    // the axis through axisPoint and secondAxisPoint (global coordinates).
    Line(const Shape2D& targetShape, const Line& source, Point* start, Point* end, const vec2& axisPoint,
         const vec2& secondAxisPoint);
    Line(const Line& other);
    Line& operator=(const Line&) = delete;
    ~Line() override;

    // The twin rule: the flag is set unless the twin is selected; the control points follow.
    void Select() override;
    void Deselect() override;
    void DeselectAll() override;
    // Links the twins, and the control points pairwise when both lines have as many.
    void SetTwin(SymmetricElement* other) override;
    // Unlinks a twin line and every control point's twin; nothing (null) when the twin is no line.
    SymmetricElement* DetachTwin() override;
    void SelectSelfOnly() override;

    // Back to the reset values; owned lists, the tape fabric and the points are not deleted.
    void Reset();
    void InitBetween(Point* start, Point* end, qint32 kind, const ElementGID& lineGid);
    // sizePositions gives the new control points their size positions when it has one entry per
    // position.
    void InitWithControlPoints(Point* start, Point* end, const std::vector<vec2>& positions, qint32 kind,
                               const ElementGID& lineGid, const ElementGID& shapeGid,
                               const std::vector<std::vector<vec2>>& sizePositions = {});
    // Takes over the other line's geometry and settings (see the copied members); the points are
    // shared until the line list rebinds them, the control points and notches are copied.
    void CopyFrom(const Line& other);

    // 0 the start point, 1..n the control points, n + 1 the end point, else none.
    Point* GetPointByIndex(int index) const;
    bool IsCurved() const { return m_Kind != static_cast<qint32>(LineKind::Straight); }
    LineKind GetKind() const { return static_cast<LineKind>(m_Kind); }

    // ---- Sampling ----------------------------------------------------------------------------
    // Recomputes the samples from the kind and the points (not their parameters). The result
    // carries no meaning.
    int RebuildPoints();
    // Sample count of a curve piece from four points at parameters 0, 1/3, 2/3 and 1: 2 to 30.
    static int ComputeSampleCount(const vec2& q0, const vec2& q1, const vec2& q2, const vec2& q3);
    // Arc-length parameters of the samples under the transform.
    void UpdateSampleParameters(const Matrix3& transform);
    // Length under the transform: the chord for a straight line or an unsampled curve.
    float GetLength(const Matrix3& transform) const;
    // The sample segment holding parameter t (the line must have samples).
    int FindSampleSegment(float t) const;
    // Local position at parameter t; along the chord for a straight line or an unsampled curve.
    vec2 GetPointAt(float t) const;
    // Outline position of line parameter t, and back.
    float ToOutlineParameter(float t) const;
    float FromOutlineParameter(float x) const;

    // ---- Straight pieces for band regions -----------------------------------------------------
    // Appends the straight pieces of the line from parameter t to stop (either way round) to
    // segments as pairs of local points: none when t equals stop, one for a straight line, one per
    // sample interval crossed for a curve.
    void SampleSegments(float t, float stop, std::vector<vec2>& segments) const;
    // ---------------------------------------------------------------------------------------

    // ---- Control points: editing mirrored to the twin, removal, curves through points ---------
    // With mirror set and a twin line, each edit below is repeated once on the twin with the twin's
    // counterparts of the points involved: a point's twin, or else a new copy linked to it. The
    // edits change m_ControlPoints alone; the points they add belong to the calling edit or its
    // undo record, and only MakeQuadratic rebuilds the samples.
    // Appends the point (also to extraList when given; the counterpart goes into the same list).
    void AddControlPoint(Point* point, PointList* extraList, bool mirror);
    // Inserts the point before position index.
    void InsertControlPoint(int index, Point* point, bool mirror);
    // Puts the point at position index; the former point is not deleted.
    void ReplaceControlPoint(int index, Point* point, bool mirror);
    // m_ControlPoints takes the list's pointers and owning flag; the twin gets the counterparts.
    void SetControlPoints(const PointList& points, bool mirror);
    // Empties m_ControlPoints without deleting.
    void ClearControlPoints(bool mirror);
    void RenumberControlPoints(bool mirror);
    void UnselectControlPoints(bool mirror);
    // Moves every control point to its stored position of a graded size.
    void ApplySizeToControlPoints(int sizeIndex, bool mirror);
    // Sets m_Kind; the twin's kind is set directly, its points untouched.
    void SetKind(qint32 kind, bool mirror);
    // A quadratic curve over the point, freshly sampled; the former control points are kept.
    void MakeQuadratic(Point* point, bool mirror);
    void MakeStraight(bool mirror);
    // Deselects the line (and a selected twin); a quadratic curve then selects its handle.
    void DeselectKeepHandle();
    // The line, its start point, a control point or its end point is selected.
    bool IsAnyPartSelected() const;
    // Removes the first selected control point (not deleted); without control points left the line
    // becomes straight and is deselected.
    void RemoveFirstSelectedControlPoint();
    // Removes the control points at the indices (not deleted), keeping the order of the rest;
    // indices past the end are ignored. Without control points left as above.
    void RemoveControlPointsAt(const std::vector<quint32>& indices);
    bool HasSelectedControlPoint() const;
    bool HasHighlightedControlPoint() const;
    // Parameter of the point of the line nearest to control point index.
    float GetControlPointParameter(int index) const;
    bool HasCutItem(const void* item) const;
    // A smooth curve from start through the positions (mapped by matrix) to end, with new control
    // points of kind 2; they also go into collectingList when given, else the line owns them. No
    // positions give a straight line. The twin line takes the kind, not the points.
    void SetCurveThroughPoints(Point* start, Point* end, const std::vector<vec2>& positions, const Matrix3& matrix,
                               PointList* collectingList);
    // Points describing the curve's shape: the control points of a curve through points, else the
    // points at parameters 0.25, 0.5 and 0.75.
    void GetShapePoints(std::vector<vec2>& points) const;
    // Fills in graded positions of control points that have none, blended from their graded
    // neighbours on the line; baseSize is the index of the base size.
    void GradeControlPoints(int baseSize);
    // The first point by uniform index above index whose number of graded positions is count.
    Point* FindNextGradedPoint(int index, std::size_t count) const;

    // ---- Measuring and picking ---------------------------------------------------------------
    // Positions in local coordinates. The mesh arrays are indexed by m_MeshPointIndexes: 2D mesh
    // positions (one vec2 per vertex) and 3D cloth positions (three floats per vertex). The
    // indexes come from files, so one outside the arrays makes the strip count as missing.
    // Nearest point of the line and its parameter; a curve with exactly one sample answers nothing.
    void FindNearestPoint(const vec2& p, vec2& nearest, float& parameter) const;
    // Orders candidate lines (indices into lines) by how straight they carry on from this line:
    // |u . v| of the unit directions (start minus end), largest first, ties in their given order.
    void SortByAlignment(const std::vector<Line*>& lines, std::vector<quint32>& candidates) const;
    // The same over the mesh strip (parameters from m_MeshPointParameters); returns the number of
    // mesh segments, 1 for a one-point strip (which answers nothing), 0 without a usable strip.
    int FindNearestMeshPoint(const vec2& p, std::span<const vec2> meshPositions2D, vec2& nearest,
                             float& parameter) const;
    // Where a new control point nearest to p goes in m_ControlPoints to keep them in order.
    void FindControlPointInsertIndex(const vec2& p, int& index) const;
    // Whether this line (under transform) and other (under otherTransform) meet; touching at a
    // shared end point does not count.
    bool Intersects(const Matrix3& transform, const Line& other, const Matrix3& otherTransform) const;
    // Crossings of the ray from p towards -x (-y); degenerate is set when the ray meets a sample
    // at exactly its height (width).
    int CountRayCrossingsX(const vec2& p, bool& degenerate) const;
    int CountRayCrossingsY(const vec2& p, bool& degenerate) const;
    // 3D length of the flagged mesh segments; 0 without positions.
    float GetMeshLength3D(std::span<const float> positions3D) const;
    // Position of the vertex in m_MeshPointIndexes, or -1.
    int FindMeshPoint(quint32 vertex) const;
    // Index of the mesh point whose parameter is nearest to t; 0 without mesh points.
    int FindMeshPointNearParameter(float t) const;
    // The 3D arc fraction and the line parameter of every mesh point; toLocal maps the 2D mesh
    // positions into the line's coordinates.
    void UpdateMeshPointParameters(std::span<const float> positions3D, std::span<const vec2> meshPositions2D,
                                   const Matrix3& toLocal);
    // The sample strictly between parameters a < b farthest from the chord between their points,
    // or -1.
    void FindFarthestSample(float a, float b, int& index) const;
    // The interior sample strictly between a < b with the sharpest angle, or -1.
    void FindSharpestSample(float a, float b, int& index) const;
    // Parameters around the corner at b (between a and c) at which a curve through points is
    // sampled again: three for a corner of 90 degrees or more, five for a sharper one; false when
    // the line runs straight through b.
    bool ComputeCornerParameters(float a, float b, float c, std::vector<float>& parameters) const;

    // ---- Garment file and interchange records --------------------------------------------------
    // The binary record (the layout of file version 261 and later).
    void Write(FILE* stream) const;
    // Reads a record of the file version into a fresh line: binary from version 50, text before.
    // Start and end are points of the shape's point list; pins take pinOwner. False when the
    // record is damaged (short, a count or index that does not fit): the file is corrupted.
    bool Read(FILE* stream, unsigned int fileVersion, const PointList& shapePoints, qint32 pinOwner);
    // <Point X Y/> per control point, at its position in the size (Point::PositionInSize).
    void WriteControlPointsXml(QXmlStreamWriter& writer, int sizeIndex = -1) const;
    // <Line GID Type> with one <PointIndex Index/> per point, under the identity gid; counter
    // numbers the control points.
    void WriteXml(QXmlStreamWriter& writer, quint32& counter, quint32 gid) const;
    // Builds the line from an interchange line record whose ends sit at positions first and last
    // of the outline's point list (each line's start is followed there by its control points).
    void InitFromLineElement(const LineElement& record, int first, int last, const PointList& outlinePoints,
                             bool closed, bool lastRecord, const ElementGID& shapeGid);

    // ---- Outline segments and boundary positions ------------------------------------------------
    // The outline segments lying on the line, in the order of the shape's segment list (not
    // owned), and the line's start and end as fractions of the outline's boundary length; written
    // by the shape's boundary points.
    std::vector<Segment*> m_Segments;
    float m_BoundaryStart = 0.f;
    float m_BoundaryEnd = 0.f;
    // -----------------------------------------------------------------------------------------------

    // ---- Drawing, mesh positions, shape queries, seams and the line's physical settings --------
    // Drawing (GL thread, inside the caller's drawing pass; nothing but GL state changes):
    // The line in the 2D window, in its shape's local frame, coloured by its state and the style.
    void Draw(const DisplayStatePointLine& style) const;
    // Vertex pairs (GL_LINES) for the part of the line between parameters a and b, walking
    // backwards when b < a; the caller has opened the GL_LINES list.
    void DrawRange(float a, float b) const;
    // The line on the draped cloth: a strip through the positions (three floats per vertex) of its
    // mesh points; offset moves it one unit towards the viewer.
    void DrawOnMesh(std::span<const float> positions3D, bool offset) const;
    // An avatar exists and the line's tape index names one of its tapes whose path still has the
    // recorded point count.
    bool IsPinnedToAvatarTape() const;
    // The line on the cloth and the tape it is pinned to, each in its appearance colour and width.
    void DrawAvatarTapeLink(std::span<const float> positions3D) const;
    // The line's length in the display unit, at the middle of its mesh strip.
    void DrawLengthLabel(std::span<const float> positions3D, const Matrix3& transform) const;
    // The vertex pairs DrawRange emits, in order (local positions).
    void CollectRangePairs(float a, float b, std::vector<vec2>& pairs) const;

    // Mesh position along the line (strip of m_MeshPointIndexes with m_MeshPointParameters):
    // The two mesh vertices around parameter t and the weight of the second; -1, -1 and the lowest
    // float without mesh points. The weight is not limited to 0..1.
    void LocateMeshSegmentAt(float t, qint32& first, qint32& second, float& weight) const;
    // The same, and the blended 3D position when positions (three floats per vertex) are given;
    // the zero vector otherwise or when a vertex lies outside them.
    vec3 GetMeshPositionAt(float t, std::span<const float> positions3D, qint32& first, qint32& second,
                           float& weight) const;

    // Shape queries (matrix: the 2D transform applied to the line's points first):
    // No sample lies more than 0.1 from the chord (a straight line and an unsampled curve are).
    bool IsNearlyStraight() const;
    // The point at t lies less than 0.55 from the start or the end point.
    bool IsPointNearEnd(const Matrix3& matrix, float t) const;
    // The point at t lies less than 0.55 from the start, a control point or the end point.
    bool IsPointNearLinePoint(const Matrix3& matrix, float t) const;
    // Box of the control polygon (start, control points, end); samples are not used.
    void GetControlBounds(vec2& least, vec2& most, const Matrix3& matrix) const;
    // A position near the point at t that gives the line's local direction there.
    vec2 GetNeighbourSample(float t) const;
    // Appends the local position of every notch of the line.
    void GetNotchPositions(std::vector<vec2>& positions) const;
    // Appends the path from a to b along the line as point pairs, one per piece.
    void CollectSegmentsBetween(float a, float b, std::vector<vec2>& points) const;
    // Fills m_EdgeGrid with the sample edges mapped through matrix, each box grown by 1.
    void BuildEdgeGrid(float cellSize, const Matrix3& matrix);
    EdgeVoxel m_EdgeGrid;

    // Seams from matched seam points:
    // Appends one new seam-line pair per stretch between consecutive unused seam point pairs that
    // has the same length and position on both outlines; reorders m_SeamPointPairs (and may swap
    // the points of a pair) and marks the pairs used. Needs the registered seam-line pair maker.
    void BuildSeamsFromSeamPointPairs(std::vector<SeamLinePair*>& pairs);
    // A listed pair joins the same two lines (either way round) at an identical end position.
    bool HasSeamPointPair(const VirtualSeamPointPair& candidate) const;

    // Elastic, strength and seam taping. meshPositions2D: the pattern's 2D mesh positions;
    // springs: the solver's spring array while the line's pattern is simulated, else none (only
    // the line's members change). Spring i of the line lies between mesh points i and i+1.
    void SetElastic(bool elastic, std::vector<DeforTarvicSpring>* springs);
    void SetElasticRatio(std::span<const vec2> meshPositions2D, float ratio, std::vector<DeforTarvicSpring>* springs);
    // The ratio that makes the line targetLength long (under the transform).
    void SetSegmentLength(std::span<const vec2> meshPositions2D, float targetLength,
                          std::vector<DeforTarvicSpring>* springs, const Matrix3& transform);
    void SetStrength(std::span<const vec2> meshPositions2D, float strength, std::vector<DeforTarvicSpring>* springs);
    // One spring: takes the ratio (with the flat length as rest length) only when that does not
    // lengthen the spring's effective rest length.
    void ApplyElasticRatio(std::span<const vec2> meshPositions2D, int segment, float ratio,
                           std::vector<DeforTarvicSpring>& springs) const;
    // One spring: takes the strength only when its effective rest length is at most the flat
    // length times m_ElasticRatio.
    void ApplyStrength(std::span<const vec2> meshPositions2D, int segment, float strength,
                       std::vector<DeforTarvicSpring>& springs) const;
    // An elastic line's springs at ratio 1 and the largest rest length, so that the next ratio
    // is always taken.
    void ResetElasticSprings(std::vector<DeforTarvicSpring>& springs) const;
    // On: a new tape fabric with the tape's default values (edited values are lost); off: none.
    void SetSeamTaping(bool on);
    // Tape values from a 0 to 100 level (truncated); nothing without a tape fabric.
    void SetTapeStretchLevel(float level);
    void SetTapeShearLevel(float level);
    void SetTapeBendingLevel(float level);
    // The stretch level 0 to 99 of the tape's weft stretch; 0 without a tape fabric.
    float GetTapeStretchLevel() const;
    // ---------------------------------------------------------------------------------------

    // ---- Rim profile across a visual thickness, and the line's global box ------------------------
    // A thick piece is drawn with a rim along its outline whose cross-section spans the thickness w
    // in n + 1 steps (n a multiple of 4). The line's curved-side flag, curvature and double-sided
    // setting round the cross-section's corners with radius r = curvature% x (w/4 double sided, else
    // w/2); r is 0 (a flat band) while the curved side is off.
    // Where step i of n lies across the width, 0 to w.
    float GetProfilePosition(float width, int step, int steps) const;
    // Distance of the profile at position s from the axis point (h, 0) in the middle of the width.
    float GetProfileRadius(float position, float halfWidth) const;
    // The angle (radians) about the axis of the profile point at s, from the front face.
    float GetProfileAngle(float position, float halfWidth, float radius) const;
    // The box of the line's start, end and curve samples under the matrix; an empty line gives
    // the inverted box (FLT_MAX, -FLT_MAX).
    void GetGlobalBounds(vec2& least, vec2& most, const Matrix3& matrix) const;
    // ---------------------------------------------------------------------------------------

    Point* m_StartPoint = nullptr;
    Point* m_EndPoint = nullptr;
    PointList m_ControlPoints;
    PointList m_OwnedControlPoints{true};
    std::vector<float> m_SampleParameters;
    // The samples of a curve (local positions); the first is the start point, the last the end.
    std::vector<vec2> m_Samples;
    float m_OutlineStart = 0.f;
    float m_OutlineEnd = 0.f;
    ElementGID m_LineGID;
    qint32 m_Kind = 0;
    PinList m_Pins;
    PinList m_OwnedPins{true};
    qint32 m_Index = 0;
    std::vector<quint32> m_MeshPointIndexes;
    std::vector<bool> m_MeshPointFlags;
    std::vector<quint32> m_SolverSpringIndexes;
    std::vector<float> m_MeshPointArcFractions;
    std::vector<float> m_MeshPointParameters;
    std::vector<float> m_MarkerParameters;
    std::vector<VirtualSeamPointPair*> m_SeamPointPairs;
    std::vector<void*> m_CutItems;
    PointList m_PointsOnLine;
    std::vector<Notch> m_Notches;
    qint32 m_AvatarTapeIndex = -1;
    qint32 m_AvatarTapePointCount = 0;
    bool m_Elastic = false;
    float m_ElasticRatio = 0.8f;
    float m_Strength = 1e7f;
    float m_SegmentStart = 0.f;
    float m_SegmentEnd = 0.f;
    bool m_SeamTaping = false;
    bool m_CurvedSideGeometry = false;
    // Set while the split dialog is open and the part after its split point is the longer one.
    bool m_SplitPreviewFlipped = false;
    Fabric* m_SeamTapeFabric = nullptr;
    float m_SeamTapeWidth = 10.f;
    qint32 m_Curvature = 80;
    qint32 m_DoubleSided = 0;

private:
    // Gives the line its own copy of the other's tape fabric, or drops its own.
    void CopyTapeFabricFrom(const Line& other);
    // m_OwnedControlPoints takes the pointers of m_ControlPoints, which stops owning.
    void TakeOwnershipOfControlPoints();
    // Parameter of sample i: the stored one, else evenly spread by index.
    float SampleParameter(std::size_t i) const;
    void RebuildQuadratic();
    void RebuildCubicCurve();
    void RebuildCubicBezier();
    void RebuildArc();
    // The twin when it is a line.
    Line* GetTwinLine() const;
    // A new default tape fabric, and the release of the line's own.
    static Fabric* MakeTapeFabric();
    void DeleteTapeFabric();
    bool ReadBinary(FILE* stream, unsigned int fileVersion, const PointList& shapePoints, qint32 pinOwner);
    bool ReadText(FILE* stream, unsigned int fileVersion, const PointList& shapePoints);
};

// Both lines carry the same cut items (equal counts, every item of a in b).
bool HaveSameCutItems(const Line& a, const Line& b);

} // namespace Velira
