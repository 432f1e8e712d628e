/*
 * Holds what the measures share: two sets of polylines, Basic and Surface, with their lengths,
 * drawing, label and storage. A path under construction sits in currentPaths until
 * CommitCurrentPaths moves it to committedPaths, from which segments are counted, picked and
 * written. Lengths are stored values, so a change of the paths shows in them after ComputeLengths.
 * When the mesh moves, UpdatePathsFromMesh refreshes the points, then the Basic paths, then the
 * lengths.
 */
#include "engine/avatar/Measure.h"

#include "engine/avatar/SkinController.h"
#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/LengthUnits.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/gl/Text.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/mesh/MeshPointOnTriangle.h"

#include <GL/glew.h>

#include <QtCore/QCoreApplication>

#include <limits>

namespace Velira {

namespace {

// Path points closer than this are one point: shorter segments are not counted.
constexpr float kSamePointDistance = 0.1f;
// Paths are drawn this far off the surface along the point normals.
constexpr float kDrawOffset = 0.5f;
// One point of the paths block: triangle, three vertex indices, three weights, the normal.
constexpr quint64 kPathPointBytes = 4 + 3 * 4 + 3 * 4 + 3 * 4;

// A point with a zero normal is drawn exactly at its position.
void DrawStrip(const MeasurePointList& list)
{
    glBegin(GL_LINE_STRIP);
    for (const MeasurePoint& point : list.points) {
        const vec3 v = point.position + point.normal * kDrawOffset;
        glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
}

void SetColour(const vec4& colour)
{
    glColor4f(colour.x, colour.y, colour.z, colour.w);
}

// Guards the use of a type as an index into the two-entry path and length arrays.
bool IsMeasurementType(int type)
{
    return type == Measure::kBasic || type == Measure::kSurface;
}

// The factor is the number of millimetres in one display unit: with a factor of 10, 925 mm gives
// "92.50".
QString FormatLength(float millimetres)
{
    const float inUnit = millimetres / GetLengthUnitFactor(IPatternHost::Get().GetDisplayUnit());
    return QString::number(static_cast<double>(inUnit), 'f', 2);
}

QString UnitSuffix()
{
    return QString::fromLatin1(GetLengthUnitSuffix(IPatternHost::Get().GetDisplayUnit()));
}

} // namespace

void Measure::WriteBinary(FILE* file) const
{
    WritePaths(file);
}

// Points are appended to the polyline of the same index, so the result equals the source only when
// this measure has no committed paths beforehand. Current paths, name and mesh are not touched
// here.
void Measure::CopyFrom(const Measure& other)
{
    for (int type = 0; type < 2; ++type) {
        auto& mine = committedPaths[static_cast<size_t>(type)];
        const auto& theirs = other.committedPaths[static_cast<size_t>(type)];
        if (mine.size() < theirs.size())
            mine.resize(theirs.size());
        for (size_t i = 0; i < theirs.size(); ++i)
            mine[i].points.insert(mine[i].points.end(), theirs[i].points.begin(), theirs[i].points.end());
    }
    measurementType = other.measurementType;
    shown = other.shown;
    lengths = other.lengths;
}

// Each commit adds one polyline to both types, even an empty one, so their indices stay in step.
// Code that walks the committed lists must therefore accept empty polylines.
void Measure::CommitCurrentPaths()
{
    for (int type = 0; type < 2; ++type) {
        committedPaths[static_cast<size_t>(type)].push_back(currentPaths[static_cast<size_t>(type)]);
        currentPaths[static_cast<size_t>(type)].points.clear();
    }
}

void Measure::ClearPaths()
{
    for (size_t type = 0; type < 2; ++type) {
        committedPaths[type].clear();
        currentPaths[type].points.clear();
    }
}

// The current path counts too, so the length follows the mouse before the click commits it.
void Measure::ComputeLengths()
{
    for (size_t type = 0; type < 2; ++type) {
        float length = currentPaths[type].GetLength();
        for (const MeasurePointList& list : committedPaths[type])
            length += list.GetLength();
        lengths[type] = length;
    }
}

// Turns polylines so that each starts where the one before it ends. Given A-B, C-B and C-D, the
// second is reversed to B-C and the third fits. Given B-A and B-C, nothing meets A, so the first
// is reversed to A-B and the walk starts again. That restart happens once; a further gap ends the
// walk. An empty polyline ends it too, as it has no ends to join.
void Measure::OrientPaths(int type)
{
    if (!IsMeasurementType(type))
        return;
    std::vector<MeasurePointList>& lists = committedPaths[static_cast<size_t>(type)];
    if (lists.size() < 2 || lists[0].points.empty())
        return;
    vec3 end = lists[0].points.back().position;
    bool restarted = false;
    for (size_t i = 1; i < lists.size(); ++i) {
        std::vector<MeasurePoint>& points = lists[i].points;
        if (points.empty())
            return;
        if (Length(points.front().position - end) < kSamePointDistance) {
            end = points.back().position;
        } else if (Length(points.back().position - end) < kSamePointDistance) {
            lists[i].Reverse();
            end = points.back().position;
        } else if (!restarted) {
            // The first stretch was committed the other way round: turn it and walk again.
            lists[0].Reverse();
            end = lists[0].points.back().position;
            restarted = true;
            // The loop's increment makes this 1, the first polyline after the reversed one.
            i = 0;
        } else {
            vlAssert(false);
            return;
        }
    }
}

// The one place that decides which segments count, so that counting, lookup and picking agree on
// segment numbers. Numbers run on across the committed polylines of the current type, without a
// segment for the gap between two polylines. The visitor returns false to stop the walk.
template <typename Visit>
void Measure::ForEachCountedSegment(Visit visit) const
{
    if (!IsMeasurementType(measurementType))
        return;
    for (const MeasurePointList& list : committedPaths[static_cast<size_t>(measurementType)]) {
        const std::vector<MeasurePoint>& points = list.points;
        if (points.size() < 2)
            continue;
        for (size_t j = 0; j + 1 < points.size(); ++j)
            if (Length(points[j + 1].position - points[j].position) >= kSamePointDistance &&
                !visit(points[j], points[j + 1]))
                return;
    }
}

// Polylines of 4 and 3 points without short segments have 3 + 2 = 5 segments, which gives 6
// points, the shared joint counted once. Without any path the result is 1.
int Measure::GetPathPointCount() const
{
    int segments = 0;
    ForEachCountedSegment([&segments](const MeasurePoint&, const MeasurePoint&) {
        ++segments;
        return true;
    });
    return 1 + segments;
}

// Segment numbers are those PickPathSegment gives. A number outside the path leaves the origin in
// out, and t is not clamped, so values outside 0 to 1 run past the segment's ends.
void Measure::GetPathPoint(vec3& out, int segment, float t) const
{
    out = vec3();
    int number = 0;
    ForEachCountedSegment([&](const MeasurePoint& a, const MeasurePoint& b) {
        if (number++ != segment)
            return true;
        out = a.position + (b.position - a.position) * t;
        return false;
    });
}

// Finds the counted segment nearest to the ray. When there is none, segment and t keep the
// caller's values, so the caller must set them beforehand.
void Measure::PickPathSegment(const vec3& rayPoint, const vec3& rayDirection, int& segment, float& t) const
{
    const vec3 direction = Normalized3(rayDirection);
    float best = std::numeric_limits<float>::max();
    int number = 0;
    bool found = false;
    ForEachCountedSegment([&](const MeasurePoint& a, const MeasurePoint& b) {
        float s = 0.0f;
        float onSegment = 0.0f;
        const float distance = GetLineSegmentDistance(rayPoint, direction, a.position, b.position, s, onSegment);
        // The strict comparison keeps the earlier segment on a tie, for instance at a joint that
        // two segments share.
        if (!found || distance < best) {
            best = distance;
            segment = number;
            t = onSegment;
            found = true;
        }
        ++number;
        return true;
    });
}

// Gives the start point and then one point per counted segment, using the same distance limit as
// ForEachCountedSegment, so with a path present the number of entries matches GetPathPointCount.
// Entries are appended; what out already holds stays.
void Measure::CollectSolidPathPoints(std::vector<SurfacePathPoint>& out, int solidIndex) const
{
    if (!IsMeasurementType(measurementType))
        return;
    const auto append = [&out, solidIndex](const MeasurePoint& point) {
        MeshPointOnTriangle valid;
        valid.Set(point.triangle, point.weights[0], point.weights[1], point.weights[2]);
        SurfacePathPoint entry;
        entry.collider = static_cast<std::uint32_t>(solidIndex);
        entry.triangle = valid.triangle;
        for (int k = 0; k < 3; ++k)
            entry.weights[k] = valid.weights[static_cast<size_t>(k)];
        out.push_back(entry);
    };
    bool first = true;
    for (const MeasurePointList& list : committedPaths[static_cast<size_t>(measurementType)]) {
        const std::vector<MeasurePoint>& points = list.points;
        if (points.size() < 2)
            continue;
        // Every later polyline starts where the one before it ended.
        if (first)
            append(points.front());
        // Cleared only after the size check above, so an empty or one-point polyline does not use
        // up the start point.
        first = false;
        for (size_t j = 1; j < points.size(); ++j)
            if (Length(points[j].position - points[j - 1].position) >= kSamePointDistance)
                append(points[j]);
    }
}

int Measure::CountDistinctPoints() const
{
    return GetPathPointCount();
}

void Measure::DrawPath() const
{
    DrawCommittedPaths();
}

vec3 Measure::GetPathPoint(int segment, float position) const
{
    vec3 point;
    GetPathPoint(point, segment, position);
    return point;
}

void Measure::GetBodyPoints(std::vector<SurfacePathPoint>& points) const
{
    CollectSolidPathPoints(points, 0);
}

// The order matters: the Basic paths of a circumference are derived from the Surface points, and
// the lengths are measured on both.
void Measure::UpdatePathsFromMesh()
{
    if (mesh == nullptr)
        return;
    for (auto& lists : committedPaths)
        for (MeasurePointList& list : lists)
            for (MeasurePoint& point : list.points)
                point.UpdateFromMesh(*mesh);
    RebuildBasicPaths();
    ComputeLengths();
}

// Reads the Basic lists, then the Surface lists, into a local array. Positions are not part of the
// block: the points carry triangle, weights and normal, and get their positions when they are next
// updated from a mesh.
bool Measure::ReadPaths(FILE* file)
{
    std::array<std::vector<MeasurePointList>, 2> read;
    for (auto& lists : read) {
        std::int32_t listCount = 0;
        // Each polyline takes at least its four-byte point count, so a list count that the file
        // cannot hold is refused before any memory is reserved for it.
        if (!BinaryRecord::Read(file, listCount) || listCount < 0 ||
            !BinaryRecord::Fits(file, static_cast<quint64>(listCount), sizeof(std::int32_t)))
            return false;
        lists.resize(static_cast<size_t>(listCount));
        for (MeasurePointList& list : lists) {
            std::int32_t pointCount = 0;
            // A point takes 4 + 12 + 12 + 12 = 40 bytes, so 100 points need 4000 bytes in the
            // file. This size has to follow any change to the fields read below.
            if (!BinaryRecord::Read(file, pointCount) || pointCount < 0 ||
                !BinaryRecord::Fits(file, static_cast<quint64>(pointCount), kPathPointBytes))
                return false;
            list.points.resize(static_cast<size_t>(pointCount));
            for (MeasurePoint& point : list.points) {
                bool ok = BinaryRecord::Read(file, point.triangle);
                for (std::uint32_t& v : point.vertices)
                    ok = ok && BinaryRecord::Read(file, v);
                for (float& w : point.weights)
                    ok = ok && BinaryRecord::Read(file, w);
                ok = ok && BinaryRecord::Read(file, point.normal.x) && BinaryRecord::Read(file, point.normal.y) &&
                     BinaryRecord::Read(file, point.normal.z);
                if (!ok)
                    return false;
            }
        }
    }
    // Added only once the whole block has been read, which leaves the committed paths unchanged on
    // failure. Existing polylines stay in front of the new ones.
    for (size_t type = 0; type < 2; ++type)
        committedPaths[type].insert(committedPaths[type].end(), read[type].begin(), read[type].end());
    return true;
}

// Order and widths of the fields must match ReadPaths, which has no field marks to find its place
// by. Current paths are not written.
void Measure::WritePaths(FILE* file) const
{
    for (const auto& lists : committedPaths) {
        BinaryRecord::Write(file, static_cast<std::int32_t>(lists.size()));
        for (const MeasurePointList& list : lists) {
            BinaryRecord::Write(file, static_cast<std::int32_t>(list.points.size()));
            for (const MeasurePoint& point : list.points) {
                BinaryRecord::Write(file, point.triangle);
                for (const std::uint32_t v : point.vertices)
                    BinaryRecord::Write(file, v);
                for (const float w : point.weights)
                    BinaryRecord::Write(file, w);
                BinaryRecord::Write(file, point.normal.x);
                BinaryRecord::Write(file, point.normal.y);
                BinaryRecord::Write(file, point.normal.z);
            }
        }
    }
}

// Draw type 3 marks the measure as being selected, 2 as selected; any other value gives the colour
// of its kind. The name loaded first lets OpenGL selection mode report this measure's id.
void Measure::DrawPaths(int drawType) const
{
    glLoadName(id);
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    // Lets a line pass where its depth equals what is already drawn.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);

    vec4 kindColour(0.529f, 0.078f, 0.98f, 1.0f);
    // The kind is tested before the type, as a height is of Surface type and would otherwise get
    // the Surface colour.
    if (kind == KindHeight)
        kindColour = vec4(0.098f, 0.686f, 0.353f, 1.0f);
    else if (kind == KindCircumAvatarTape || kind == KindLinearAvatarTape)
        kindColour = vec4(0.254f, 0.254f, 0.254f, 1.0f);
    else if (measurementType == kSurface)
        kindColour = vec4(0.823f, 0.313f, 0.098f, 1.0f);

    if (drawType == 3) {
        glLineWidth(4.0f);
        SetColour(ColorAndStyle::SelectingColor);
    } else {
        glLineWidth(2.0f);
        SetColour(drawType == 2 ? ColorAndStyle::SelectedColor : kindColour);
    }
    DrawCommittedPaths();
    // The path under construction keeps the kind's colour even when the committed part is drawn as
    // selected.
    if (IsMeasurementType(measurementType)) {
        SetColour(kindColour);
        DrawStrip(currentPaths[static_cast<size_t>(measurementType)]);
    }
    glPopAttrib();
}

void Measure::DrawCommittedPaths() const
{
    if (!IsMeasurementType(measurementType))
        return;
    for (const MeasurePointList& list : committedPaths[static_cast<size_t>(measurementType)])
        DrawStrip(list);
}

// Gives 2 when selected, else 4 for Surface and 1 for Basic. The value 3 does not come from here;
// a caller has to pass it itself.
int Measure::GetDrawType() const
{
    if (IsSelected())
        return 2;
    return measurementType == kSurface ? 4 : 1;
}

// Uses the stored length, so ComputeLengths must have run since the last change, as DrawLabel
// makes sure. An invalid type shows as 0.
QString Measure::GetLabelText() const
{
    const float length = IsMeasurementType(measurementType) ? lengths[static_cast<size_t>(measurementType)] : 0.0f;
    return FormatLength(length) + QLatin1Char(' ') + UnitSuffix();
}

// Lengths are refreshed before the font check, so they are up to date even when no text can be
// drawn.
void Measure::DrawLabel(const vec3& position, const vec4& colour)
{
    ComputeLengths();
    const Text& text = Text::Get(IsSelected() ? Text::Size::Point15 : Text::Size::Point12);
    if (text.HasError() != 0)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_DEPTH_TEST);
    SetColour(colour);
    text.Draw3D(position, GetLabelText().toUtf8().constData());
    glPopAttrib();
}

// Type 1 is an unselected Basic measure; the Surface type and type 3 take the caller's colour.
vec4 Measure::GetClickedPointColour(int drawType, const vec4& otherwise)
{
    if (drawType == 2)
        return ColorAndStyle::SelectedColor;
    return drawType == 1 ? vec4(0.784f, 0.196f, 0.98f, 1.0f) : otherwise;
}

vec4 Measure::GetLabelColour(int drawType)
{
    if (drawType == 2)
        return ColorAndStyle::SelectedColor;
    return drawType == 1 ? vec4(0.255f, 0.0f, 0.51f, 1.0f) : vec4(1.0f, 0.373f, 0.0f, 1.0f);
}

void Measure::DrawOffSurfacePoints(std::span<const MeasurePoint> points)
{
    glBegin(GL_POINTS);
    for (const MeasurePoint& point : points) {
        const vec3 v = point.position + point.normal * kDrawOffset;
        glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
}

// The far end is a bare position without a normal, so only the near end is lifted off the surface.
void Measure::DrawRubberLine(const MeasurePoint& from, const vec3& to, const vec4& colour)
{
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDisable(GL_DEPTH_TEST);
    glLineWidth(2.0f);
    SetColour(colour);
    const vec3 v = from.position + from.normal * kDrawOffset;
    glBegin(GL_LINES);
    glVertex3f(v.x, v.y, v.z);
    glVertex3f(to.x, to.y, to.z);
    glEnd();
    glPopAttrib();
}

QStringList Measure::GetMeasurementTypeNames()
{
    return {QCoreApplication::translate("Measure", "Basic"), QCoreApplication::translate("Measure", "Surface")};
}

// Gives -1 for a stored value that is neither Basic nor Surface.
int Measure::GetMeasurementType() const
{
    return IsMeasurementType(measurementType) ? measurementType : -1;
}

// Other values are ignored and the former type stays; the lengths of both types are kept, so none
// need computing here.
void Measure::SetMeasurementType(int value)
{
    if (IsMeasurementType(value))
        measurementType = value;
}

// An avatar tape shares the name of the measure it is laid like, so the name alone does not tell
// the two apart.
QString Measure::GetKindName() const
{
    switch (kind) {
    case KindTape:
    case KindLinearAvatarTape:
        return QStringLiteral("Tape");
    case KindCircumference:
    case KindCircumAvatarTape:
        return QStringLiteral("Circumference");
    case KindHeight:
        return QStringLiteral("Height");
    default:
        return QStringLiteral("DrawLine");
    }
}

// Unlike the drawn label, number and unit are joined without a space.
QString Measure::GetBasicLengthText() const
{
    return FormatLength(lengths[kBasic]) + UnitSuffix();
}

QString Measure::GetSurfaceLengthText() const
{
    return FormatLength(lengths[kSurface]) + UnitSuffix();
}

// Null when there is no mesh or the mesh is not a SkinController, so the result must be checked.
SkinController* Measure::GetSkinController() const
{
    return dynamic_cast<SkinController*>(mesh);
}

} // namespace Velira
