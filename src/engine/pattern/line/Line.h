#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/pattern/line/Notch.h"
#include "engine/pattern/line/PinList.h"
#include "engine/pattern/line/PointList.h"
#include "engine/scene/SymmetricElement.h"

#include <QtCore/QtGlobal>
#include <vector>

namespace Velira {

class Fabric;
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
};

} // namespace Velira
