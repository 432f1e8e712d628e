#pragma once

#include "engine/avatar/Measure.h"

#include <cstdint>
#include <cstdio>

namespace Velira {

// The vertical distance from a clicked point on the body down (or up) to a horizontal level, by
// default the ground y = 0. The level can be dragged afterwards; it is shown as a translucent
// square 200 mm wide round the point. A height lives in the Surface type only: its path is one
// vertical segment and its Basic path stays empty.
class HeightMeasure : public Measure
{
public:
    // Half the side of the level square, millimetres.
    static constexpr float kLevelHalfSide = 100.0f;

    HeightMeasure();
    explicit HeightMeasure(Mesh* mesh_);

    // Name "HeightMeasure_<id>", level 0, base point at the origin with no normal, Surface type, no
    // paths, not hovered, kind 3. The base record stays.
    void Reset();
    // The Surface current path: the point (with the record's triangle) and the level point below or
    // above it. Lengths are not recomputed.
    void AddPoint(Mesh* mesh, const MeasurePoint& point, const TrianglePointRecord& record) override;
    // The click: the point and its record become the base point, and the current path is
    // committed.
    void SetBasePoint(const MeasurePoint& point, const TrianglePointRecord& record);
    // The path again from the base point to the level, after the tool moved the level.
    void RebuildFromLevel();
    // Whether the ray meets the level square (its edges excluded), into levelHover.
    void HitLevelPlane(const vec3& rayPoint, const vec3& rayDirection);
    // Base point and path from the base record on the current mesh; nothing changes when the
    // record no longer fits the mesh.
    void Recompute() override;
    void UpdatePickedPoints() override;
    // Measure::CopyFrom, then level, base point and record; Surface type.
    void CopyFrom(const HeightMeasure& other);
    void Draw(int drawType) override;
    // The middle of the vertical line: below (or above) the first current point, or the base point
    // when nothing is current, half way to the level.
    vec3 GetLabelPosition() const;

    // The height record: kind, name, level, the base record and the paths block.
    void WriteBinary(FILE* file) const override;
    // The record after its kind field; before version 2 it ends after the base record. False on a
    // cut record, with the height unchanged.
    bool Read(FILE* file, int version);

    // The point on the level below (or above) a position: it has no triangle and does not move
    // with the mesh.
    MeasurePoint GetLevelPoint(const vec3& above) const;

    // 1 while the last ray tested met the level square.
    std::int32_t levelHover = 0;
    // The clicked point with its record in its triangle fields.
    MeasurePoint basePoint;
    // The clicked point as triangle and weights, the persistent form.
    TrianglePointRecord baseRecord;
    // The level's y, millimetres.
    float level = 0.0f;
};

} // namespace Velira
