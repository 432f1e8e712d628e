#include "engine/avatar/CircumMeasure.h"

#include "engine/avatar/SurfaceSlicing.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/scene/mesh/Mesh.h"

#include <GL/glew.h>

#include <algorithm>

namespace Velira {

namespace {

// A cut whose ends lie farther apart than this does not close round the body.
constexpr float kLoopGap = 0.5f;

void FillHull(const MeasurePointList& surface, const vec3& planeNormal, MeasurePointList& basic)
{
    std::vector<int> selection;
    SelectConvexLoop(surface.points, planeNormal, selection);
    basic.AssignSelected(surface, selection);
}

// The cutting plane's unit normal for the three points (the first two picks and the point under
// the mouse). Points spread out, the third off the line of the two farthest apart by more than a
// quarter of their distance, give the plane through them. Points about on one line, as three
// clicks across the front of the body are, leave that plane to the slips of the clicks: a
// millimetre up or down turns it round the line towards the upright, and the cut runs round a
// thigh instead of round the hips. Such points, on a line that lies within 60 degrees of the
// level, give the plane through that line that lies most level, as the girths of a standing body
// do (across an arm it is the one square to the arm). The normal points to the side of the three
// points' own normal, so that both agree where both are defined.
vec3 GirthPlaneNormal(const std::array<const MeasurePoint*, 3>& points)
{
    const vec3 up(0.0f, 1.0f, 0.0f);
    const vec3 exact = Cross(points[0]->position - points[2]->position, points[1]->position - points[2]->position);
    // The pair farthest apart gives the line; the third point is the one left.
    const std::array<std::array<int, 3>, 3> pairs = {{{0, 1, 2}, {1, 2, 0}, {0, 2, 1}}};
    std::array<int, 3> widest = pairs[0];
    float span = -1.0f;
    for (const std::array<int, 3>& pair : pairs) {
        const float d = Length(points[pair[1]]->position - points[pair[0]]->position);
        if (d > span) {
            span = d;
            widest = pair;
        }
    }
    // Three clicks on one spot: the level cut through it.
    if (span < 1e-3f)
        return up;
    const vec3 from = points[widest[0]]->position;
    const vec3 line = (points[widest[1]]->position - from) * (1.0f / span);
    if (Length(Cross(points[widest[2]]->position - from, line)) <= 0.25f * span) {
        vec3 level = up - line * Dot(up, line);
        if (Length(level) >= 0.5f) {
            Normalize3(level);
            return Dot(level, exact) < 0.0f ? level * -1.0f : level;
        }
    }
    return Normalized3(exact);
}

bool Centre(const std::vector<MeasurePoint>& points, vec3& centre)
{
    if (points.empty())
        return false;
    vec3 sum;
    for (const MeasurePoint& point : points)
        sum = sum + point.position;
    centre = sum * (1.0f / static_cast<float>(points.size()));
    return true;
}

} // namespace

CircumMeasure::CircumMeasure()
{
    Reset();
}

CircumMeasure::CircumMeasure(Mesh* mesh_) : Measure(mesh_)
{
    Reset();
}

void CircumMeasure::Reset()
{
    name = QStringLiteral("CircumferenceMeasure_%1").arg(id);
    ClearPaths();
    for (MeasurePoint& pick : picks) {
        pick.position = vec3();
        pick.normal = vec3();
    }
    pickCount = 0;
    lengths = {0.0f, 0.0f};
    kind = KindCircumference;
}

int CircumMeasure::GetPlacedPickCount() const
{
    return std::clamp(pickCount, 0, kMaxPicks);
}

void CircumMeasure::SetPickPoint(const MeasurePoint& point, const TrianglePointRecord& record)
{
    if (pickCount < 0 || pickCount >= kMaxPicks)
        return;
    MeasurePoint& pick = picks[static_cast<size_t>(pickCount)];
    pick.position = point.position;
    pick.normal = point.normal;
    pick.SetTriangleFields(record);
    pickRecords[static_cast<size_t>(pickCount)] = record;
}

void CircumMeasure::AddPoint(Mesh* onMesh, const MeasurePoint& point, const TrianglePointRecord& /*record*/)
{
    if (onMesh == nullptr)
        return;
    currentPaths[kBasic].points.clear();
    currentPaths[kSurface].points.clear();
    if (pickCount == 0)
        return;

    planeNormal = GirthPlaneNormal({&picks[0], &picks[1], &point});
    MeasurePoint start = picks[0];
    start.SetTriangleFields(pickRecords[0]);
    std::vector<MeasurePoint> segments;
    SliceMeshByPlane(*onMesh, planeNormal, start.position, &start, nullptr, segments);
    if (segments.empty())
        return;
    std::vector<MeasurePoint> loop;
    ChainSlicedSegments(segments, loop, start.position);
    // Only a cut that closes round the body is a girth.
    if (loop.empty() || Length(loop.back().position - loop.front().position) > kLoopGap)
        return;
    currentPaths[kSurface].points = std::move(loop);
    FillHull(currentPaths[kSurface], planeNormal, currentPaths[kBasic]);
    ComputeLengths();
}

bool CircumMeasure::RemoveLastPoint()
{
    if (pickCount <= 0)
        return false;
    if (pickCount-- == 1)
        return false;
    currentPaths[kBasic].points.clear();
    currentPaths[kSurface].points.clear();
    return true;
}

void CircumMeasure::Recompute()
{
    if (mesh == nullptr)
        return;
    std::array<MeasurePoint, kMaxPicks> evaluated = picks;
    for (int i = 0; i < kMaxPicks; ++i) {
        if (!EvaluateMeasurePoint(*mesh, pickRecords[static_cast<size_t>(i)], evaluated[static_cast<size_t>(i)]))
            return;
    }
    picks = evaluated;
    pickCount = kMaxPicks;
    AddPoint(mesh, MeasurePoint(picks[2]), TrianglePointRecord(pickRecords[2]));
    CommitCurrentPaths();
    for (int i = 0; i < kMaxPicks; ++i)
        picks[static_cast<size_t>(i)].SetTriangleFields(pickRecords[static_cast<size_t>(i)]);
    ComputeLengths();
    OrientPaths(kBasic);
    OrientPaths(kSurface);
}

void CircumMeasure::UpdatePickedPoints()
{
    if (mesh == nullptr)
        return;
    for (int i = 0; i < GetPlacedPickCount(); ++i)
        picks[static_cast<size_t>(i)].UpdateFromMesh(*mesh);
}

void CircumMeasure::CopyFrom(const CircumMeasure& other)
{
    Measure::CopyFrom(other);
    picks = other.picks;
    pickRecords = other.pickRecords;
    planeNormal = other.planeNormal;
    pickCount = other.pickCount;
}

bool CircumMeasure::GetLabelPosition(vec3& position) const
{
    const int type = GetMeasurementType();
    if (type < 0)
        return false;
    const std::vector<MeasurePointList>& committed = committedPaths[static_cast<size_t>(type)];
    if (!committed.empty())
        return Centre(committed.front().points, position);
    return pickCount == 2 && Centre(currentPaths[static_cast<size_t>(type)].points, position);
}

void CircumMeasure::Draw(int drawType)
{
    if (!shown)
        return;
    DrawPaths(drawType);
    const int placed = GetPlacedPickCount();
    if (placed > 0) {
        glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
        const vec4 colour = GetClickedPointColour(drawType, vec4(1.0f, 0.608f, 0.039f, 1.0f));
        glColor4f(colour.x, colour.y, colour.z, colour.w);
        DrawOffSurfacePoints(std::span<const MeasurePoint>(picks.data(), static_cast<size_t>(placed)));
        if (placed == 1) {
            const vec4 rubber =
                measurementType == kSurface ? vec4(1.0f, 0.608f, 0.039f, 1.0f) : vec4(0.784f, 0.196f, 0.98f, 1.0f);
            DrawRubberLine(picks[0], rubberPoint.position, rubber);
        }
        glPopAttrib();
    }
    vec3 at;
    if (GetLabelPosition(at))
        DrawLabel(at, GetLabelColour(drawType));
}

void CircumMeasure::WriteBinary(FILE* file) const
{
    BinaryRecord::Write(file, kind);
    WriteString(file, name);
    BinaryRecord::Write(file, measurementType);
    for (const TrianglePointRecord& record : pickRecords)
        WriteTrianglePointRecord(file, record);
    BinaryRecord::Write(file, planeNormal.x);
    BinaryRecord::Write(file, planeNormal.y);
    BinaryRecord::Write(file, planeNormal.z);
    WritePaths(file);
}

bool CircumMeasure::Read(FILE* file, int version)
{
    QString readName;
    std::int32_t type = 0;
    std::array<TrianglePointRecord, kMaxPicks> records;
    if (!ReadString(file, readName) || !BinaryRecord::Read(file, type))
        return false;
    for (TrianglePointRecord& record : records) {
        if (!ReadTrianglePointRecord(file, record))
            return false;
    }
    vec3 normal = planeNormal;
    if (version > 1) {
        if (!BinaryRecord::Read(file, normal.x) || !BinaryRecord::Read(file, normal.y) ||
            !BinaryRecord::Read(file, normal.z))
            return false;
        // The paths block is read last and changes nothing when it fails.
        if (!ReadPaths(file))
            return false;
    }
    name = readName;
    measurementType = type;
    pickRecords = records;
    planeNormal = normal;
    return true;
}

void CircumMeasure::RebuildBasicPaths()
{
    std::vector<MeasurePointList>& surface = committedPaths[kSurface];
    std::vector<MeasurePointList>& basic = committedPaths[kBasic];
    if (basic.size() < surface.size())
        basic.resize(surface.size());
    for (size_t i = 0; i < surface.size(); ++i) {
        if (!surface[i].points.empty())
            FillHull(surface[i], planeNormal, basic[i]);
    }
}

} // namespace Velira
