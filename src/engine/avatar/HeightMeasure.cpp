/*
 * Measures the vertical distance between a point on the body and a horizontal level, drawing it as
 * one segment with a square at the level. AddPoint lays the segment as the current Surface path,
 * and SetBasePoint then stores the click and commits that path, so AddPoint has to come first.
 * Moving the level needs RebuildFromLevel, which replaces the committed paths. For storage the
 * base record and the level are enough to lay the segment again through Recompute.
 */
#include "engine/avatar/HeightMeasure.h"

#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/mesh/Mesh.h"

#include <GL/glew.h>

#include <cmath>

namespace Velira {

namespace {

// A ray this close to parallel to the level never meets it.
constexpr float kParallel = 1e-5f;

void Colour(const vec4& colour)
{
    glColor4f(colour.x, colour.y, colour.z, colour.w);
}

} // namespace

HeightMeasure::HeightMeasure()
{
    Reset();
}

HeightMeasure::HeightMeasure(Mesh* mesh_) : Measure(mesh_)
{
    Reset();
}

void HeightMeasure::Reset()
{
    name = QStringLiteral("HeightMeasure_%1").arg(id);
    level = 0.0f;
    basePoint.position = vec3();
    basePoint.normal = vec3();
    measurementType = kSurface;
    ClearPaths();
    levelHover = 0;
    kind = KindHeight;
}

MeasurePoint HeightMeasure::GetLevelPoint(const vec3& above) const
{
    MeasurePoint point;
    point.position = vec3(above.x, level, above.z);
    point.normal = vec3(0.0f, 1.0f, 0.0f);
    return point;
}

// The level point copies x and z from the clicked point, so the segment is exactly vertical. Only
// the upper entry gets triangle fields.
void HeightMeasure::AddPoint(Mesh* onMesh, const MeasurePoint& point, const TrianglePointRecord& record)
{
    if (onMesh == nullptr)
        return;
    currentPaths[kBasic].points.clear();
    MeasurePoint top = point;
    top.SetTriangleFields(record);
    currentPaths[kSurface].points = {top, GetLevelPoint(point.position)};
}

// Commits whatever AddPoint last laid and does not build a segment from the point given here. The
// lengths are left as they were.
void HeightMeasure::SetBasePoint(const MeasurePoint& point, const TrianglePointRecord& record)
{
    basePoint.position = point.position;
    basePoint.normal = point.normal;
    basePoint.SetTriangleFields(record);
    baseRecord = record;
    CommitCurrentPaths();
}

// Both types are cleared together, so a single commit leaves one polyline in each, the Basic one
// empty. With the base at y = 1000 and the level at 100, the Surface length becomes 900.
void HeightMeasure::RebuildFromLevel()
{
    currentPaths[kBasic].points.clear();
    currentPaths[kSurface].points = {basePoint, GetLevelPoint(basePoint.position)};
    committedPaths[kBasic].clear();
    committedPaths[kSurface].clear();
    CommitCurrentPaths();
    ComputeLengths();
}

void HeightMeasure::HitLevelPlane(const vec3& rayPoint, const vec3& rayDirection)
{
    levelHover = 0;
    const float c = rayDirection.y;
    // Also keeps the division below from running with a divisor at or near zero.
    if (std::fabs(c) <= kParallel)
        return;
    // Solves rayPoint.y + t * direction.y = level. From y = 500 with direction.y = -0.5 and level
    // 0, t is 1000. A negative t means that the level lies behind the start of the ray.
    const float t = (level - rayPoint.y) / c;
    if (t < 0.0f)
        return;
    const float x = rayPoint.x + rayDirection.x * t;
    const float z = rayPoint.z + rayDirection.z * t;
    const vec3& base = basePoint.position;
    if (base.x - kLevelHalfSide < x && x < base.x + kLevelHalfSide && base.z - kLevelHalfSide < z &&
        z < base.z + kLevelHalfSide)
        levelHover = 1;
}

void HeightMeasure::Recompute()
{
    if (mesh == nullptr)
        return;
    // Evaluated into a copy, so a record that does not fit leaves the base point as it was.
    MeasurePoint evaluated = basePoint;
    if (!EvaluateMeasurePoint(*mesh, baseRecord, evaluated))
        return;
    basePoint = evaluated;
    basePoint.SetTriangleFields(baseRecord);
    AddPoint(mesh, MeasurePoint(basePoint), TrianglePointRecord(baseRecord));
    CommitCurrentPaths();
    ComputeLengths();
    OrientPaths(kBasic);
    OrientPaths(kSurface);
}

// Refreshes the base point alone; the committed segment is refreshed by
// Measure::UpdatePathsFromMesh.
void HeightMeasure::UpdatePickedPoints()
{
    if (mesh != nullptr)
        basePoint.UpdateFromMesh(*mesh);
}

void HeightMeasure::CopyFrom(const HeightMeasure& other)
{
    Measure::CopyFrom(other);
    level = other.level;
    basePoint = other.basePoint;
    baseRecord = other.baseRecord;
    // The Basic path of a height is empty, so any other type would show a length of 0.
    measurementType = kSurface;
}

void HeightMeasure::Draw(int drawType)
{
    const std::vector<MeasurePoint>& current = currentPaths[kSurface].points;
    // A commit can leave empty polylines behind, so the number of lists does not tell whether
    // there is something to draw.
    bool committed = false;
    for (const MeasurePointList& list : committedPaths[kSurface])
        committed = committed || !list.points.empty();
    if (!shown || (current.empty() && !committed))
        return;

    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    // The vertical line shows through the body.
    glDisable(GL_DEPTH_TEST);
    DrawPaths(drawType);

    glPointSize(5.0f);
    const vec4 colour = IsSelected() ? ColorAndStyle::SelectedColor : vec4(0.549f, 0.863f, 0.392f, 1.0f);
    Colour(colour);
    // While a current path exists the base point may still be that of an earlier click, so its
    // marker waits until the path is committed.
    if (current.empty()) {
        glBegin(GL_POINTS);
        glVertex3f(basePoint.position.x, basePoint.position.y, basePoint.position.z);
        glEnd();
    }

    const vec3 top = current.empty() ? basePoint.position : current.front().position;
    const float x = top.x;
    const float z = current.size() > 1 ? current[1].position.z : top.z;
    glColor4f(0.961f, 1.0f, 0.0f, 0.2f);
    glBegin(GL_POLYGON);
    glVertex3f(x - kLevelHalfSide, level, z - kLevelHalfSide);
    glVertex3f(x - kLevelHalfSide, level, z + kLevelHalfSide);
    glVertex3f(x + kLevelHalfSide, level, z + kLevelHalfSide);
    glVertex3f(x + kLevelHalfSide, level, z - kLevelHalfSide);
    glEnd();

    const vec4 labelColour = IsSelected() ? ColorAndStyle::SelectedColor : vec4(0.098f, 0.686f, 0.353f, 1.0f);
    DrawLabel(GetLabelPosition(), labelColour);
    glPopAttrib();
}

// With the top at y = 1500 and the level at 0 the label stands at y = 750. While a point is being
// placed it follows the current path instead of the base point.
vec3 HeightMeasure::GetLabelPosition() const
{
    const std::vector<MeasurePoint>& current = currentPaths[kSurface].points;
    const vec3 top = current.empty() ? basePoint.position : current.front().position;
    return vec3(top.x, (top.y + level) * 0.5f, top.z);
}

void HeightMeasure::WriteBinary(FILE* file) const
{
    BinaryRecord::Write(file, kind);
    WriteString(file, name);
    BinaryRecord::Write(file, level);
    WriteTrianglePointRecord(file, baseRecord);
    WritePaths(file);
}

// Everything is read into locals first and assigned after the last read has succeeded. Reading the
// paths earlier would leave them added when a later field failed.
bool HeightMeasure::Read(FILE* file, int version)
{
    QString readName;
    float readLevel = 0.0f;
    TrianglePointRecord record;
    if (!ReadString(file, readName) || !BinaryRecord::Read(file, readLevel) || !ReadTrianglePointRecord(file, record))
        return false;
    // The paths block is read last and changes nothing when it fails.
    if (version > 1 && !ReadPaths(file))
        return false;
    name = readName;
    level = readLevel;
    baseRecord = record;
    return true;
}

} // namespace Velira
