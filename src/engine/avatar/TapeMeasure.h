#pragma once

#include "engine/avatar/Measure.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace Velira {

// A tape laid along the body from clicked point to clicked point. Between two consecutive clicked
// (control) points the Surface path follows the surface in the plane that holds both points and
// the surface normal there; the Basic path is that stretch pulled taut. Committed polyline i of
// each type joins control points i and i + 1.
class TapeMeasure : public Measure
{
public:
    TapeMeasure();
    explicit TapeMeasure(Mesh* mesh_);

    // Name "TapeMeasure_<id>", no paths, no control points, kind 1. Measurement type and shown
    // flag stay.
    void Reset();
    // The rubber band from the last control point to the mouse point.
    void AddPoint(Mesh* mesh, const MeasurePoint& point, const TrianglePointRecord& record) override;
    // A click: the point joins the control points with the record in its triangle fields; from the
    // second point on the current stretch is committed first.
    void AppendControlPoint(const MeasurePoint& point, const TrianglePointRecord& record);
    // Takes back the last control point and its stretch; false on an empty tape.
    bool RemoveLastPoint() override;
    // Control points and paths from the records on the current mesh; records that no longer fit
    // the mesh are dropped and their neighbours joined.
    void Recompute() override;
    void UpdatePickedPoints() override;
    // Measure::CopyFrom, then the control points and records appended.
    void CopyFrom(const TapeMeasure& other);
    void Draw(int drawType) override;
    // Where the label goes: the middle control point, or while a stretch is being laid the end of
    // the current path of the current type. False without control points.
    bool GetLabelPosition(vec3& position) const;

    // The tape record: kind, name, measurement type, the records of the control points, the paths
    // block.
    void WriteBinary(FILE* file) const override;
    // The record after its kind field. Fills the records only (Recompute builds the control
    // points); from version 2 on also the paths. False on a cut or oversized record, with the tape
    // unchanged.
    bool Read(FILE* file, int version);

    // Kept equal to the size of both lists below.
    std::uint32_t controlPointCount = 0;
    std::vector<MeasurePoint> controlPoints;
    std::vector<TrianglePointRecord> controlRecords;

protected:
    // Each Basic polyline is the taut selection of its Surface polyline, in the plane through its
    // two ends and their averaged normal.
    void RebuildBasicPaths() override;
};

} // namespace Velira
