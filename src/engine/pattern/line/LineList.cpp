/*
 * Keeps the lines of one outline in order and answers questions about them by position, by point
 * and by mesh vertex. UpdateParameters turns the line lengths into each line's share of the
 * outline, from 0 to 1. The position lookup, the distances and the snapping read those stored
 * shares and outlineLength, so it has to run again after a length changes. IsClosed decides
 * whether parameter differences, line neighbours and the polygon run on past the last line. The
 * mesh queries instead work on the strips of vertex numbers held by the lines, where the corner
 * between two lines stands in both strips.
 */
#include "engine/pattern/line/LineList.h"

#include "engine/core/Assert.h"
#include "engine/core/util/BinaryRecord.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

namespace Velira {

namespace detail_linelist {

// The fewest bytes a line record can take: its kind.
constexpr quint64 kSmallestLineRecord = 4;

// A strip vertex's cloth position; the origin for a vertex outside the array (then the tangent
// falls back to a fixed direction).
vec3 PositionOf(std::span<const float> positions, quint32 vertex)
{
    // Widened before the multiplication, so that a large vertex number is not cut to 32 bits.
    // Vertex 4 takes floats 12 to 14 and needs an array of at least 15.
    const std::size_t at = static_cast<std::size_t>(vertex) * 3;
    if (at + 2 >= positions.size())
        return {};
    return {positions[at], positions[at + 1], positions[at + 2]};
}

} // namespace detail_linelist

// Compares the point objects, not their coordinates: two separate points at the same place leave
// the outline open. A single line that starts and ends at one point is closed.
bool LineList::IsClosed() const
{
    return !empty() && front()->m_StartPoint == back()->m_EndPoint;
}

void LineList::RebuildAllPoints()
{
    for (Line* line : *this)
        line->RebuildPoints();
}

// Works in two passes, because no line's share is known before the total is. Lengths of 30, 10 and
// 60 give a total of 100 and the ranges 0 to 0.3, 0.3 to 0.4 and 0.4 to 1.
void LineList::UpdateParameters(const Matrix3& transform)
{
    std::vector<float> lengths;
    lengths.reserve(size());
    outlineLength = 0.f;
    for (Line* line : *this) {
        line->UpdateSampleParameters(transform);
        lengths.push_back(line->GetLength(transform));
        outlineLength += lengths.back();
    }
    float sum = 0.f;
    for (std::size_t i = 0; i < size(); ++i) {
        Line* line = (*this)[i];
        // With a total length of 0 the division is skipped and every line starts at 0; the last
        // one still ends at 1 through the assignment below.
        line->m_OutlineStart = outlineLength > 0.f ? sum / outlineLength : 0.f;
        sum += lengths[i];
        line->m_OutlineEnd = outlineLength > 0.f ? std::min(sum / outlineLength, 1.f) : 0.f;
    }
    // FindLineAt depends on this: a rounded end just under 1 would leave position 1 on no line.
    if (!empty())
        back()->m_OutlineEnd = 1.f;
}

void LineList::RenumberLines()
{
    for (std::size_t i = 0; i < size(); ++i)
        (*this)[i]->m_Index = static_cast<qint32>(i);
}

Line* LineList::FindLineAt(float x, float& localPosition) const
{
    x = std::clamp(x, 0.f, 1.f);
    for (Line* line : *this) {
        // Takes the first line whose end is not before x, so a position exactly on a corner
        // belongs to the earlier line, at local position 1.
        if (line->m_OutlineEnd < x)
            continue;
        const float span = line->m_OutlineEnd - line->m_OutlineStart;
        // A line of no length holds its one position at its start.
        const float t = span > 0.f ? (x - line->m_OutlineStart) / span : 0.f;
        if (!vlAssert(t >= 0.f && t <= 1.f, __FILE__, __LINE__))
            return nullptr;
        localPosition = t;
        return line;
    }
    // After UpdateParameters the last line ends at 1, so only an empty list or ranges that are out
    // of date lead here.
    vlAssert(false, __FILE__, __LINE__);
    return nullptr;
}

// Works through the source points' m_Index, which must match their places in the source's point
// list when this is called.
void LineList::CopyFrom(const LineList& source, PointList* targetPoints)
{
    // Clearing comes before copying, so copying a list onto itself would lose its lines.
    if (&source == this)
        return;
    Clear();
    for (const Line* line : source)
        push_back(new Line(*line));
    pointLink = targetPoints;
    if (targetPoints == nullptr)
        return;
    // Maps a source end to its copy by number: an end with m_Index 2 becomes targetPoints[2].
    // Lines that share a corner in the source therefore share one point here too, which keeps
    // IsClosed true for a closed outline.
    const auto rebind = [&](const Point* sourcePoint) -> Point* {
        if (sourcePoint == nullptr)
            return nullptr;
        const qint32 index = sourcePoint->m_Index;
        if (!vlAssert(index >= 0 && static_cast<std::size_t>(index) < targetPoints->size(), __FILE__, __LINE__))
            return nullptr;
        return (*targetPoints)[static_cast<std::size_t>(index)];
    };
    for (std::size_t i = 0; i < size(); ++i) {
        (*this)[i]->m_StartPoint = rebind(source[i]->m_StartPoint);
        (*this)[i]->m_EndPoint = rebind(source[i]->m_EndPoint);
    }
}

// The count goes out as an unsigned 32-bit number, the form Read expects from version 50 on.
void LineList::Write(FILE* stream) const
{
    BinaryRecord::Write(stream, static_cast<quint32>(size()));
    for (const Line* line : *this)
        line->Write(stream);
}

bool LineList::Read(FILE* stream, unsigned int fileVersion, const PointList& shapePoints, qint32 pinOwner)
{
    // Passing true deletes the old lines even when the list does not own its elements.
    Clear(true);
    int count = 0;
    if (fileVersion >= 50) {
        quint32 stored = 0;
        // The count is checked against what the stream can still hold before any line is created,
        // so a damaged count cannot start a huge loop.
        if (!BinaryRecord::Read(stream, stored) ||
            !BinaryRecord::Fits(stream, stored, detail_linelist::kSmallestLineRecord))
            return false;
        count = static_cast<int>(stored);
    } else if (std::fscanf(stream, "LineCount: %d\n", &count) != 1 || count < 0 ||
               !BinaryRecord::Fits(stream, static_cast<quint64>(count), 1)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        // The pointer frees a half-read line when its Read fails; the list takes the line over
        // only once it is complete.
        auto line = std::make_unique<Line>();
        if (!line->Read(stream, fileVersion, shapePoints, pinOwner)) {
            Clear(true);
            return false;
        }
        push_back(line.release());
    }
    if (fileVersion < 50) {
        // The block ends with a line break; the file may as well end here.
        const int ignored = std::fscanf(stream, "\n");
        (void)ignored;
    }
    return true;
}

void LineList::WriteControlPointsXml(QXmlStreamWriter& writer, int sizeIndex) const
{
    for (const Line* line : *this)
        line->WriteControlPointsXml(writer, sizeIndex);
}

// Measures anew under the given matrix and leaves outlineLength and the stored ranges as they are.
float LineList::GetTotalLength(const Matrix3& transform) const
{
    float total = 0.f;
    for (const Line* line : *this)
        total += line->GetLength(transform);
    return total;
}

// Expects outline parameters in 0 to 1. On a closed outline, from 0.9 to 0.1 the plain difference
// is -0.8, which becomes 0.2: forward across the start.
float LineList::ParameterDifference(float a, float b) const
{
    const float d = b - a;
    if (!IsClosed() || std::fabs(d) < 0.5f)
        return d;
    return d > 0.f ? d - 1.f : d + 1.f;
}

// Positive when b lies ahead of a in list order. With an outlineLength of 1000, a at 0.9 and b at
// 0.1 on a closed outline are 200 apart. The length is the one from the last UpdateParameters, not
// a fresh measurement.
float LineList::DistanceAlongOutline(const Line& a, float ta, const Line& b, float tb) const
{
    return ParameterDifference(a.ToOutlineParameter(ta), b.ToOutlineParameter(tb)) * outlineLength;
}

std::vector<const Point*> LineList::CollectStillPoints() const
{
    std::vector<const Point*> still;
    const std::size_t count = size();
    const auto selected = [](const Line* line) { return line != nullptr && line->IsSelected(); };
    for (std::size_t i = 0; i < count; ++i) {
        const Line* line = (*this)[i];
        if (line == nullptr || selected(line) || selected((*this)[(i + count - 1) % count]) ||
            selected((*this)[(i + 1) % count]))
            continue;
        // A corner between two such lines comes up twice, as the end of one and the start of the
        // next, hence the search before adding.
        for (const Point* end :
             {static_cast<const Point*>(line->m_StartPoint), static_cast<const Point*>(line->m_EndPoint)})
            if (end != nullptr && !end->IsSelected() && std::find(still.begin(), still.end(), end) == still.end())
                still.push_back(end);
    }
    return still;
}

// With a threshold of 5, an end 4 away and a marker 1 away, endsFirst picks the end although the
// marker is nearer. When neither group has a candidate under the threshold, t keeps its value.
void LineList::SnapParameter(const std::vector<Line*>& markerLines, const std::vector<float>& markerPositions,
                             const Line* line, float& t, float threshold, bool endsFirst) const
{
    if (line == nullptr)
        return;
    // Candidates are compared as outline parameters, so distances are in the unit of outlineLength
    // and the threshold means the same on short and long lines.
    const float at = line->ToOutlineParameter(t);
    // Shared by both groups. The second group is scanned only while this is not under the
    // threshold, so any candidate of it that is under the threshold also beats the first group's
    // best.
    float best = FLT_MAX;
    float result = t;
    const auto consider = [&](float local) {
        const float distance = std::fabs(ParameterDifference(line->ToOutlineParameter(local), at)) * outlineLength;
        if (distance < best) {
            best = distance;
            result = local;
        }
    };
    const auto scanEnds = [&]() {
        consider(0.f);
        consider(1.f);
    };
    const auto scanMarkers = [&]() {
        // Entries without a partner in the other vector are ignored.
        const std::size_t count = std::min(markerLines.size(), markerPositions.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (markerLines[i] == line)
                consider(markerPositions[i]);
        }
    };
    if (endsFirst)
        scanEnds();
    else
        scanMarkers();
    if (best < threshold) {
        t = result;
        return;
    }
    if (endsFirst)
        scanMarkers();
    else
        scanEnds();
    if (best < threshold)
        t = result;
}

Line* LineList::GetPreviousLine(int index) const
{
    // A lone closed line would otherwise be returned as its own neighbour. An empty list fails the
    // range test.
    if (size() == 1 || index < 0 || static_cast<std::size_t>(index) >= size())
        return nullptr;
    if (index > 0)
        return (*this)[static_cast<std::size_t>(index - 1)];
    return IsClosed() ? back() : nullptr;
}

Line* LineList::GetNextLine(int index) const
{
    if (size() == 1 || index < 0 || static_cast<std::size_t>(index) >= size())
        return nullptr;
    if (static_cast<std::size_t>(index) + 1 < size())
        return (*this)[static_cast<std::size_t>(index + 1)];
    return IsClosed() ? front() : nullptr;
}

Line* LineList::FindLineStartingAt(const Point* point) const
{
    if (size() == 1)
        return nullptr;
    const auto it = std::find_if(begin(), end(), [&](const Line* line) { return line->m_StartPoint == point; });
    return it != end() ? *it : nullptr;
}

Line* LineList::FindLineEndingAt(const Point* point) const
{
    if (size() == 1)
        return nullptr;
    const auto it = std::find_if(begin(), end(), [&](const Line* line) { return line->m_EndPoint == point; });
    return it != end() ? *it : nullptr;
}

// Unlike FindLineStartingAt, this also searches a list of one line. The result is the place in the
// list, not the line's m_Index, and -1 when there is none.
int LineList::IndexOfLineStartingAt(const Point* point) const
{
    for (std::size_t i = 0; i < size(); ++i) {
        if ((*this)[i]->m_StartPoint == point)
            return static_cast<int>(i);
    }
    return -1;
}

// Direction counts: a line from end to start is not a match.
bool LineList::HasLine(const Point* start, const Point* end) const
{
    return std::any_of(begin(), this->end(),
                       [&](const Line* line) { return line->m_StartPoint == start && line->m_EndPoint == end; });
}

// The outputs are written only together with a new best line, so an empty list leaves them
// untouched.
Line* LineList::FindNearestLine(const vec2& p, vec2& nearest, float& parameter) const
{
    Line* found = nullptr;
    float best = FLT_MAX;
    for (Line* line : *this) {
        vec2 point = p;
        float t = 0.f;
        line->FindNearestPoint(p, point, t);
        const float distance = Length(point - p);
        if (distance < best) {
            best = distance;
            found = line;
            nearest = point;
            parameter = t;
        }
    }
    return found;
}

Line* LineList::FindLineWithNearestControlPoint(const vec2& p) const
{
    Line* found = nullptr;
    float best = FLT_MAX;
    for (Line* line : *this) {
        if (!line->IsCurved())
            continue;
        for (const Point* point : line->m_ControlPoints) {
            const float distance = Length(point->position - p);
            if (distance < best) {
                best = distance;
                found = line;
            }
        }
    }
    return found;
}

Line* LineList::FindLineWithSelectedControlPoint() const
{
    const auto it = std::find_if(begin(), end(), [](const Line* line) { return line->HasSelectedControlPoint(); });
    return it != end() ? *it : nullptr;
}

bool LineList::FindShortLine(int& index) const
{
    // Such a curve starts and ends at the same point, so its ends are 0 apart whatever its length.
    if (size() == 1 && front()->IsCurved() && IsClosed())
        return false;
    for (std::size_t i = 0; i < size(); ++i) {
        const Line* line = (*this)[i];
        if (line->m_StartPoint == nullptr || line->m_EndPoint == nullptr)
            continue;
        // This is the straight distance between the ends, so a long curve that returns close to
        // its start counts as short as well.
        if (Length(line->m_EndPoint->position - line->m_StartPoint->position) < 0.1f) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool LineList::AreAllSelected() const
{
    return !empty() && std::all_of(begin(), end(), [](const Line* line) { return line->IsSelected(); });
}

// Appends to lines without clearing it first.
void LineList::CollectSelectedLines(std::vector<Line*>& lines) const
{
    for (Line* line : *this) {
        if (line->IsSelected())
            lines.push_back(line);
    }
}

// The other list must not be this one, since this one is emptied before the other is read. The
// lines stay with their owner and must outlive their use here.
void LineList::CollectSelectedFrom(const LineList& other)
{
    owning = false;
    clear();
    for (Line* line : other) {
        if (line->IsSelected())
            push_back(line);
    }
}

// Each end is judged only by the neighbour at that end. In an open chain A, B, C with only C
// selected, B still gives its start, whereas CollectStillPoints passes over B altogether. Points
// are added to what the set already holds.
void LineList::CollectFreeEndPoints(std::set<Point*>& points)
{
    RenumberLines();
    for (std::size_t i = 0; i < size(); ++i) {
        const Line* line = (*this)[i];
        if (line->IsSelected())
            continue;
        const Line* previous = GetPreviousLine(static_cast<int>(i));
        const Line* next = GetNextLine(static_cast<int>(i));
        if (line->m_StartPoint != nullptr && !line->m_StartPoint->IsSelected() &&
            (previous == nullptr || !previous->IsSelected()))
            points.insert(line->m_StartPoint);
        if (line->m_EndPoint != nullptr && !line->m_EndPoint->IsSelected() && (next == nullptr || !next->IsSelected()))
            points.insert(line->m_EndPoint);
    }
}

// The strips of mesh vertices and their flags are kept, so the mesh point queries still answer
// afterwards.
void LineList::ClearMeshData()
{
    for (Line* line : *this) {
        line->m_MarkerParameters.clear();
        line->m_SeamPointPairs.clear();
    }
}

// Fills in the graded positions of control points whose number of positions differs from that of
// their line's start point; baseSize is the index of the ungraded size among them.
void LineList::GradeControlPoints(int baseSize)
{
    RenumberLines();
    for (Line* line : *this)
        line->GradeControlPoints(baseSize);
}

bool LineList::FindMeshPoint(quint32 vertex, int& lineIndex, int& position) const
{
    for (std::size_t i = 0; i < size(); ++i) {
        const int at = (*this)[i]->FindMeshPoint(vertex);
        if (at >= 0) {
            lineIndex = static_cast<int>(i);
            position = at;
            return true;
        }
    }
    return false;
}

void LineList::GetPreviousMeshPoint(quint32 vertex, quint32& result) const
{
    int b = 0;
    int p = 0;
    if (!FindMeshPoint(vertex, b, p))
        return;
    if (p > 0) {
        result = (*this)[static_cast<std::size_t>(b)]->m_MeshPointIndexes[static_cast<std::size_t>(p - 1)];
        return;
    }
    // Entry n - 1 of the line before is the shared corner.
    const std::size_t before = b > 0 ? static_cast<std::size_t>(b - 1) : size() - 1;
    const std::vector<quint32>& strip = (*this)[before]->m_MeshPointIndexes;
    const std::size_t n = strip.size();
    // A strip of one vertex holds nothing besides the corner, so result stays as it was.
    if (n < 2)
        return;
    result = (n >= 3 && strip[n - 2] == strip[n - 3]) ? strip[n - 3] : strip[n - 2];
}

void LineList::GetNextMeshPoint(quint32 vertex, quint32& result) const
{
    int b = 0;
    int p = 0;
    if (!FindMeshPoint(vertex, b, p))
        return;
    const std::vector<quint32>& own = (*this)[static_cast<std::size_t>(b)]->m_MeshPointIndexes;
    if (static_cast<std::size_t>(p) + 1 < own.size()) {
        result = own[static_cast<std::size_t>(p + 1)];
        return;
    }
    // Entry 0 of the line after is the shared corner.
    const std::size_t after = static_cast<std::size_t>(b) + 1 < size() ? static_cast<std::size_t>(b + 1) : 0;
    const std::vector<quint32>& strip = (*this)[after]->m_MeshPointIndexes;
    if (strip.size() < 2)
        return;
    result = (strip.size() > 2 && strip[1] == strip[2]) ? strip[2] : strip[1];
}

// Anything that cannot be looked up counts as missing: an index out of range, a flag list that is
// too short or an empty next strip.
bool LineList::IsNextMeshEdgeMissing(int lineIndex, int position) const
{
    if (lineIndex < 0 || static_cast<std::size_t>(lineIndex) >= size() || position < 0)
        return true;
    const Line* line = (*this)[static_cast<std::size_t>(lineIndex)];
    const auto p = static_cast<std::size_t>(position);
    // Inside the strip the flag at p + 1 decides for the step from p to p + 1.
    if (p + 1 < line->m_MeshPointIndexes.size())
        return p + 1 >= line->m_MeshPointFlags.size() || !line->m_MeshPointFlags[p + 1];
    if (p >= line->m_MeshPointIndexes.size())
        return true;
    // The last line is followed by the first, so the end of the outline is compared with its
    // beginning.
    const Line* next = (*this)[(static_cast<std::size_t>(lineIndex) + 1) % size()];
    return next->m_MeshPointIndexes.empty() || next->m_MeshPointIndexes.front() != line->m_MeshPointIndexes[p];
}

vec3 LineList::GetMeshTangent(int lineIndex, int position, std::span<const float> positions3D) const
{
    using detail_linelist::PositionOf;
    const int count = static_cast<int>(size());
    // An empty list fails this check, which keeps the modulo by count below from dividing by zero.
    if (!vlAssert(lineIndex >= 0 && lineIndex < count, __FILE__, __LINE__))
        return {1.f, 0.f, 0.f};
    const Line* line = (*this)[static_cast<std::size_t>(lineIndex)];
    const Line* previous = (*this)[static_cast<std::size_t>((lineIndex + count - 1) % count)];
    const Line* next = (*this)[static_cast<std::size_t>((lineIndex + 1) % count)];
    const std::vector<quint32>& e = line->m_MeshPointIndexes;
    if (!vlAssert(e.size() >= 2 && previous->m_MeshPointIndexes.size() >= 2 && next->m_MeshPointIndexes.size() >= 2,
                  __FILE__, __LINE__) ||
        !vlAssert(position >= 0 && static_cast<std::size_t>(position) < e.size(), __FILE__, __LINE__))
        return {1.f, 0.f, 0.f};
    const auto p = static_cast<std::size_t>(position);
    vec3 tangent;
    // At the strip's ends the difference is taken within this line alone, so two lines meeting at
    // a corner each keep their own direction there. In between it spans both neighbouring
    // vertices.
    if (p == 0)
        tangent = PositionOf(positions3D, e[1]) - PositionOf(positions3D, e[0]);
    else if (p + 1 == e.size())
        tangent = PositionOf(positions3D, e[p]) - PositionOf(positions3D, e[p - 1]);
    else
        tangent = PositionOf(positions3D, e[p + 1]) - PositionOf(positions3D, e[p - 1]);
    Normalize3(tangent);
    return tangent;
}

// Leaves out each curve's last sample, because the next line begins there. Three straight lines
// and a curve of 9 samples give 3 + 8 = 11 points when closed and 12 when open, where the final
// end has no line after it.
int LineList::CountPolygonPoints() const
{
    if (empty())
        return 0;
    int count = 0;
    for (const Line* line : *this)
        count += line->IsCurved() && !line->m_Samples.empty() ? static_cast<int>(line->m_Samples.size()) - 1 : 1;
    return IsClosed() ? count : count + 1;
}

// Follows the same rule as CountPolygonPoints and yields two numbers per counted point, provided
// that straight lines have a start point and an open outline has its final end point.
void LineList::FillPolygon(std::vector<double>& xy) const
{
    xy.clear();
    const auto add = [&](const vec2& p) {
        xy.push_back(p.x);
        xy.push_back(p.y);
    };
    for (const Line* line : *this) {
        if (line->IsCurved() && !line->m_Samples.empty()) {
            for (std::size_t i = 0; i + 1 < line->m_Samples.size(); ++i)
                add(line->m_Samples[i]);
        } else if (line->m_StartPoint != nullptr) {
            add(line->m_StartPoint->position);
        }
    }
    if (!empty() && !IsClosed() && back()->m_EndPoint != nullptr)
        add(back()->m_EndPoint->position);
}

} // namespace Velira
