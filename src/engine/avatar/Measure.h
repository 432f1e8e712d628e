#pragma once

#include "engine/avatar/MeasurePoint.h"
#include "engine/avatar/MeasurePointList.h"
#include "engine/avatar/TrianglePointRecord.h"
#include "engine/core/Element.h"
#include "engine/core/math/Vector.h"
#include "engine/pattern/line/IMeasurePath.h"
#include "engine/solver/TackSpring.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace Velira {

class Mesh;
class SkinController;

// A polyline laid on the surface of a triangle mesh (the avatar's skinned body) that reports its
// length: the common base of tapes, circumferences, heights and the avatar tapes.
//
// Every measure keeps its path twice, per measurement type: Basic (index 0) is the length a real
// tape shows when pulled taut over the body, bridging hollows; Surface (index 1) follows every dip.
// The measurement type chooses which one is drawn, labelled and used by tacks and pins; both
// lengths are always kept. The committed paths hold one polyline per finished stretch, the same
// number for both types; the current paths are the stretch being laid while the mouse moves.
//
// Lines pinned to an avatar tape and tacks held on one see the measure as its path (IMeasurePath).
class Measure : public Element, public IMeasurePath
{
public:
    static constexpr int kBasic = 0;
    static constexpr int kSurface = 1;

    // Kind codes, written first in every measure record.
    enum Kind : std::int32_t
    {
        KindTape = 1,
        KindCircumference = 2,
        KindHeight = 3,
        KindCircumAvatarTape = 4,
        KindLinearAvatarTape = 5,
        KindPlain = 6,
    };

    // Without a mesh: a tool's working copy.
    Measure() = default;
    // On the mesh the measure will live on (not owned; may be null).
    explicit Measure(Mesh* mesh_) : mesh(mesh_) {}
    ~Measure() override = default;

    // ---- operations each kind of measure gives its own behaviour ------------------------------
    // Draw the measure as an avatar tape (drawPoints: the avatar-tape tool is the 3D window's
    // current tool); a plain measure draws nothing.
    virtual void DrawAsAvatarTape(int /*drawType*/, bool /*drawPoints*/) {}
    // Draw type: 1 Basic, 2 selected, 3 under the measuring tool's cursor, 4 Surface
    // (GetDrawType). A plain measure draws nothing.
    virtual void Draw(int /*drawType*/) {}
    // The rubber band: the current paths for a mouse point (position and normal) and its triangle
    // record, from what has been clicked so far. Nothing with a null mesh.
    virtual void AddPoint(Mesh* /*mesh*/, const MeasurePoint& /*point*/, const TrianglePointRecord& /*record*/) {}
    // Rebuilds clicked points and paths from the stored records on the current mesh; callers
    // empty the committed paths first.
    virtual void Recompute() {}
    // Re-evaluates the clicked points from the mesh; the paths are left alone.
    virtual void UpdatePickedPoints() {}
    // Takes back the last click; whether the tool should recompute its rubber band.
    virtual bool RemoveLastPoint() { return true; }
    // Writes the measure's record; the base writes the paths block only.
    virtual void WriteBinary(FILE* file) const;
    // ---------------------------------------------------------------------------------------

    // Committed path lists (point for point), measurement type, shown flag and lengths of the
    // other; name, kind, mesh and current paths stay.
    void CopyFrom(const Measure& other);
    // Appends the current polyline of each type (even an empty one) to its committed paths and
    // empties the current polylines.
    void CommitCurrentPaths();
    // Empties the committed path lists and the current polylines of both types.
    void ClearPaths();
    // Per type: the committed polylines' lengths plus the current polyline's.
    void ComputeLengths();
    // Makes the committed polylines of one type run head to tail.
    void OrientPaths(int type);

    // ---- the path as tacks, line pins and the cloth controller address it ---------------------
    // Counted segments: over the committed polylines of the current type with at least two points,
    // every pair of consecutive points at least 0.1 apart, in order.
    // 1 + the number of counted segments.
    int GetPathPointCount() const;
    // The point at t along the counted segment; (0, 0, 0) when there is no such segment.
    void GetPathPoint(vec3& out, int segment, float t) const;
    // The counted segment nearest to the ray's line (first on ties) and the parameter on it;
    // outputs unchanged without counted segments.
    void PickPathSegment(const vec3& rayPoint, const vec3& rayDirection, int& segment, float& t) const;
    // One point on a body triangle per counted path point (entry n + 1 ends counted segment n),
    // with the caller's solid index and weights made valid.
    void CollectSolidPathPoints(std::vector<SurfacePathPoint>& out, int solidIndex) const;
    // ---------------------------------------------------------------------------------------

    // ---- the same path as the lines and tacks bound to a tape ask for it (IMeasurePath) ---------
    // GetPathPointCount.
    int CountDistinctPoints() const override;
    // DrawCommittedPaths.
    void DrawPath() const override;
    // The point at position along the counted segment; (0, 0, 0) when there is no such segment.
    vec3 GetPathPoint(int segment, float position) const override;
    // CollectSolidPathPoints on collider 0.
    void GetBodyPoints(std::vector<SurfacePathPoint>& points) const override;
    // ---------------------------------------------------------------------------------------

    // After the mesh moved: every committed point from its triangle, the Basic polylines rebuilt by
    // the kind's rule, the lengths. Nothing without a mesh.
    void UpdatePathsFromMesh();

    // The paths block of a measure record. Reading appends the polylines to the committed paths
    // with positions (0, 0, 0) until the mesh re-evaluates them; false on a cut or oversized
    // block, with the committed paths unchanged.
    bool ReadPaths(FILE* file);
    void WritePaths(FILE* file) const;

    // Committed and current polylines of the current type with the pick name, colours and widths
    // of the draw type; every kind's Draw calls it first.
    void DrawPaths(int drawType) const;
    // Each committed polyline of the current type as a line strip, half a millimetre off the
    // surface, in the caller's colour and width.
    void DrawCommittedPaths() const;
    // 2 when selected, else 4 for Surface and 1 for Basic.
    int GetDrawType() const;
    // The label "<length> <suffix>" of the current type at a point, in the colour given, with the
    // 15-point text when selected and the 12-point one otherwise. Computes the lengths first.
    void DrawLabel(const vec3& position, const vec4& colour);
    // The label text: the current type's length in the display unit, two decimals, a blank and the
    // unit suffix.
    QString GetLabelText() const;

    // ---- the measure's page in the property editor --------------------------------------------
    static QStringList GetMeasurementTypeNames();
    // 0 or 1; -1 for any other stored value.
    int GetMeasurementType() const;
    // Only 0 and 1 are taken.
    void SetMeasurementType(int value);
    // "Tape", "Circumference", "Height" or "DrawLine" by kind.
    QString GetKindName() const;
    QString GetBasicLengthText() const;
    QString GetSurfaceLengthText() const;
    // ---------------------------------------------------------------------------------------

    // The skin controller whose mesh the measure lies on, or none.
    SkinController* GetSkinController() const;
    // The property page's accessors of the "Show" flag.
    bool IsShown() const { return shown; }
    void SetShown(bool show) { shown = show; }

    std::array<std::vector<MeasurePointList>, 2> committedPaths;
    std::array<MeasurePointList, 2> currentPaths;
    std::int32_t measurementType = kBasic;
    // The measure is drawn (property "Show").
    bool shown = true;
    std::int32_t kind = KindPlain;
    // The mesh the measure lies on; not owned.
    Mesh* mesh = nullptr;
    std::array<float, 2> lengths = {0.0f, 0.0f};

protected:
    // The kind's rule for the Basic polylines from the Surface ones, used after the mesh moved;
    // other kinds keep their Basic polylines.
    virtual void RebuildBasicPaths() {}

    // ---- drawing shared by the kinds ------------------------------------------------------------
    // The clicked points' colour of tapes and circumferences: "SelectedColor" for draw type 2,
    // purple for 1, otherwise the colour given.
    static vec4 GetClickedPointColour(int drawType, const vec4& otherwise);
    // The label colour of tapes and circumferences: "SelectedColor" for draw type 2, dark purple for
    // 1, orange otherwise.
    static vec4 GetLabelColour(int drawType);
    // The points as GL points, each half a millimetre off the surface along its normal, in the
    // current colour and point size.
    static void DrawOffSurfacePoints(std::span<const MeasurePoint> points);
    // A line of width 2 without depth test from the point (half a millimetre off the surface) to
    // the rubber point's position, in the colour given.
    static void DrawRubberLine(const MeasurePoint& from, const vec3& to, const vec4& colour);
    // ---------------------------------------------------------------------------------------------

private:
    // Calls visit(a, b) for every counted segment in order; stops when visit returns false.
    template <typename Visit>
    void ForEachCountedSegment(Visit visit) const;
};

} // namespace Velira
