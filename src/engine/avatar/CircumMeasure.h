#pragma once

#include "engine/avatar/Measure.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace Velira {

// The girth of the body in the plane through three clicked points. The Surface path is the closed
// loop in which that plane cuts the mesh around the first point; the Basic path is the loop's
// convex hull in the plane, the way a tape round the chest bridges the hollow between the breasts.
class CircumMeasure : public Measure
{
public:
    static constexpr int kMaxPicks = 3;

    CircumMeasure();
    explicit CircumMeasure(Mesh* mesh_);

    // Name "CircumferenceMeasure_<id>", no paths, picks at the origin with no normal, no pick
    // placed, lengths 0, kind 2. Measurement type, shown flag, records and plane normal stay.
    void Reset();
    // Puts the point and its record at the place of the next pick (index pickCount) without
    // counting it: the tool increments pickCount afterwards. Nothing once three picks are placed.
    void SetPickPoint(const MeasurePoint& point, const TrianglePointRecord& record);
    // The loop for the plane through the first two picks and the mouse point, round the first
    // pick; points that lie about on one line give the level plane through that line instead. Empty
    // current paths when the cut does not close round the first pick. The record is not used.
    void AddPoint(Mesh* mesh, const MeasurePoint& point, const TrianglePointRecord& record) override;
    // Takes back the last pick; true when two or three were placed (the rubber band is then laid
    // again), false with one or none.
    bool RemoveLastPoint() override;
    // Picks, plane and paths from the three records on the current mesh; nothing changes when one
    // of them no longer fits the mesh.
    void Recompute() override;
    void UpdatePickedPoints() override;
    // Measure::CopyFrom, then picks, records, plane normal and pick count.
    void CopyFrom(const CircumMeasure& other);
    void Draw(int drawType) override;
    // Where the label goes: the centre of the first committed polyline of the current type, or,
    // before anything is committed and with two picks placed, of the current path. False when
    // there is no such point.
    bool GetLabelPosition(vec3& position) const;

    // The circumference record: kind, name, measurement type, the three records, the plane normal
    // and the paths block.
    void WriteBinary(FILE* file) const override;
    // The record after its kind field; before version 2 it ends after the three records. The pick
    // count is not stored: it stays 0 until Recompute. False on a cut record, with the
    // circumference unchanged.
    bool Read(FILE* file, int version);

    std::int32_t pickCount = 0;
    // The cutting plane's unit normal, set by every AddPoint and by Read.
    vec3 planeNormal;
    // The clicked points with their records in their triangle fields; the first pickCount count.
    std::array<MeasurePoint, kMaxPicks> picks;
    // The clicked points as triangle and weights, the persistent form.
    std::array<TrianglePointRecord, kMaxPicks> pickRecords;
    // While one pick is placed: the point under the mouse (its position only).
    MeasurePoint rubberPoint;

protected:
    // Each Basic polyline is the convex hull of its Surface polyline in the stored plane.
    void RebuildBasicPaths() override;
    // The picks placed, no more than the array holds.
    int GetPlacedPickCount() const;
};

} // namespace Velira
