#include "engine/avatar/TapeMeasure.h"

#include "engine/avatar/SurfaceSlicing.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/mesh/Mesh.h"

#include <GL/glew.h>

namespace Velira {

namespace {

// Points this close to the mouse point are the stretch's end. The cut holds the mouse point itself,
// but where that point lies on an edge of its triangle the chaining may reach it through the
// neighbour's crossing of that edge, a tenth of a micron or so away in single precision at the
// body's size, and pass on without the point itself: that crossing is the end then.
constexpr float kEndDistance = 0.01f;

// Where the walk along a cut from the start meets the end point.
struct EndOnPath
{
    int index = -1;   // the end point (the last one met on a closed cut)
    float before = 0; // length up to the first end point met
    float after = 0;  // length after it (closed cuts)
};

EndOnPath WalkToEnd(const std::vector<MeasurePoint>& path, const vec3& end, bool open)
{
    EndOnPath found;
    for (size_t i = 1; i < path.size(); ++i) {
        const float length = Length(path[i].position - path[i - 1].position);
        (found.index < 0 ? found.before : found.after) += length;
        if (Length(path[i].position - end) < kEndDistance) {
            found.index = static_cast<int>(i);
            if (open)
                break;
        }
    }
    return found;
}

void FillTaut(const MeasurePointList& surface, const vec3& planeNormal, MeasurePointList& basic)
{
    std::vector<int> selection;
    SelectTautPath(surface.points, planeNormal, selection);
    basic.AssignSelected(surface, selection);
}

} // namespace

TapeMeasure::TapeMeasure()
{
    Reset();
}

TapeMeasure::TapeMeasure(Mesh* mesh_) : Measure(mesh_)
{
    Reset();
}

void TapeMeasure::Reset()
{
    name = QStringLiteral("TapeMeasure_%1").arg(id);
    ClearPaths();
    controlPoints.clear();
    controlRecords.clear();
    controlPointCount = 0;
    kind = KindTape;
}

void TapeMeasure::AddPoint(Mesh* onMesh, const MeasurePoint& point, const TrianglePointRecord& record)
{
    if (onMesh == nullptr)
        return;
    const Mesh& surface = *onMesh;
    currentPaths[kBasic].points.clear();
    currentPaths[kSurface].points.clear();
    if (controlPoints.empty() || controlRecords.empty())
        return;

    MeasurePoint start = controlPoints.back();
    start.SetTriangleFields(controlRecords.back());
    MeasurePoint end = point;
    end.SetTriangleFields(record);
    const vec3 s = start.position;
    const vec3 e = end.position;
    // The plane holds both points and the surface normal averaged over their triangles.
    const vec3 averaged =
        Normalized3(SumOfVertexNormals(surface, start.vertices) + SumOfVertexNormals(surface, end.vertices));
    const vec3 planeNormal = Normalized3(Cross(s - e, averaged));

    std::vector<MeasurePoint> segments;
    SliceMeshByPlane(surface, planeNormal, s, &start, &end, segments);
    if (segments.empty())
        return;
    std::vector<MeasurePoint> path;
    ChainSlicedSegments(segments, path, s);
    if (path.empty())
        return;
    const bool open = !IsClosedPath(path);
    EndOnPath found = WalkToEnd(path, e, open);
    if (found.index < 0) {
        if (!open)
            return;
        // The cut ran away from the end: follow it the other way from the start.
        ChainSlicedSegments(segments, path, s);
        found = WalkToEnd(path, e, true);
        if (found.index < 0)
            return;
    }

    std::vector<MeasurePoint>& stretch = currentPaths[kSurface].points;
    if (open || found.before < found.after)
        stretch.assign(path.begin(), path.begin() + found.index + 1);
    else // the shorter way round a closed cut: from the end on to the start
        stretch.assign(path.begin() + found.index, path.end());
    FillTaut(currentPaths[kSurface], planeNormal, currentPaths[kBasic]);
    ComputeLengths();
}

void TapeMeasure::AppendControlPoint(const MeasurePoint& point, const TrianglePointRecord& record)
{
    MeasurePoint clicked = point;
    clicked.SetTriangleFields(record);
    controlPoints.push_back(clicked);
    controlRecords.push_back(record);
    if (controlPointCount != 0)
        CommitCurrentPaths();
    ++controlPointCount;
}

bool TapeMeasure::RemoveLastPoint()
{
    if (controlPoints.empty())
        return false;
    controlPoints.pop_back();
    controlRecords.pop_back();
    for (auto& lists : committedPaths)
        if (!lists.empty())
            lists.pop_back();
    --controlPointCount;
    return true;
}

void TapeMeasure::Recompute()
{
    if (mesh == nullptr || controlRecords.empty())
        return;
    const std::vector<TrianglePointRecord> records = std::move(controlRecords);
    controlRecords.clear();
    controlPoints.clear();
    controlPointCount = 0;
    for (const TrianglePointRecord& record : records) {
        MeasurePoint point;
        if (!EvaluateMeasurePoint(*mesh, record, point))
            continue;
        if (!controlPoints.empty())
            AddPoint(mesh, point, record);
        AppendControlPoint(point, record);
    }
    ComputeLengths();
    OrientPaths(kBasic);
    OrientPaths(kSurface);
}

void TapeMeasure::UpdatePickedPoints()
{
    if (mesh == nullptr)
        return;
    for (MeasurePoint& point : controlPoints)
        point.UpdateFromMesh(*mesh);
}

void TapeMeasure::CopyFrom(const TapeMeasure& other)
{
    Measure::CopyFrom(other);
    controlPoints.insert(controlPoints.end(), other.controlPoints.begin(), other.controlPoints.end());
    controlRecords.insert(controlRecords.end(), other.controlRecords.begin(), other.controlRecords.end());
    controlPointCount = static_cast<std::uint32_t>(controlPoints.size());
}

void TapeMeasure::Draw(int drawType)
{
    if (!shown)
        return;
    DrawPaths(drawType);
    glPushAttrib(GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glPointSize(5.0f);
    glLineWidth(2.0f);
    const vec4 pointColour = GetClickedPointColour(drawType, vec4(1.0f, 0.608f, 0.039f, 1.0f));
    glColor4f(pointColour.x, pointColour.y, pointColour.z, pointColour.w);
    DrawOffSurfacePoints(controlPoints);
    vec3 at;
    if (GetLabelPosition(at))
        DrawLabel(at, GetLabelColour(drawType));
    glPopAttrib();
}

bool TapeMeasure::GetLabelPosition(vec3& position) const
{
    if (controlPoints.empty())
        return false;
    const int type = GetMeasurementType();
    const std::vector<MeasurePoint>* current = type < 0 ? nullptr : &currentPaths[static_cast<size_t>(type)].points;
    // While the tape is being laid the label follows the mouse.
    position = current == nullptr || current->empty() ? controlPoints[controlPoints.size() / 2].position
                                                      : current->back().position;
    return true;
}

void TapeMeasure::WriteBinary(FILE* file) const
{
    BinaryRecord::Write(file, kind);
    WriteString(file, name);
    BinaryRecord::Write(file, measurementType);
    // The records are the tape's persistent form: a loaded tape has them before its points exist.
    BinaryRecord::Write(file, static_cast<std::uint32_t>(controlRecords.size()));
    for (const TrianglePointRecord& record : controlRecords)
        WriteTrianglePointRecord(file, record);
    WritePaths(file);
}

bool TapeMeasure::Read(FILE* file, int version)
{
    QString readName;
    std::int32_t type = 0;
    std::uint32_t count = 0;
    if (!ReadString(file, readName) || !BinaryRecord::Read(file, type) || !BinaryRecord::Read(file, count) ||
        !BinaryRecord::Fits(file, count, TrianglePointRecord::kFileBytes))
        return false;
    std::vector<TrianglePointRecord> records(count);
    for (TrianglePointRecord& record : records) {
        if (!ReadTrianglePointRecord(file, record))
            return false;
    }
    // The paths block is read last and changes nothing when it fails.
    if (version > 1 && !ReadPaths(file))
        return false;
    name = readName;
    measurementType = type;
    controlRecords.insert(controlRecords.end(), records.begin(), records.end());
    return true;
}

void TapeMeasure::RebuildBasicPaths()
{
    std::vector<MeasurePointList>& surface = committedPaths[kSurface];
    std::vector<MeasurePointList>& basic = committedPaths[kBasic];
    if (basic.size() < surface.size())
        basic.resize(surface.size());
    for (size_t i = 0; i < surface.size(); ++i) {
        const std::vector<MeasurePoint>& points = surface[i].points;
        if (points.empty())
            continue;
        const vec3 normal = Normalized3(points.front().normal + points.back().normal);
        const vec3 planeNormal = Normalized3(Cross(points.front().position - points.back().position, normal));
        FillTaut(surface[i], planeNormal, basic[i]);
    }
}

} // namespace Velira
