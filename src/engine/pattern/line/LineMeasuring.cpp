#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/Line.h"

#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_linemeasuring {

// Segments closer than this meet.
constexpr float kMeetDistance = 1e-5f;

// The two segments meet: an end lies on the other segment, or they cross properly.
bool SegmentsMeet(const vec2& p, const vec2& q, const vec2& r, const vec2& s)
{
    if (SegmentDistance2D(p, q, r, s) < kMeetDistance)
        return true;
    const vec2 d1 = Normalized2(q - p);
    const vec2 d2 = Normalized2(s - r);
    return Cross(d1, r - p) * Cross(d1, s - p) < -kMeetDistance && Cross(d2, p - r) * Cross(d2, q - r) < -kMeetDistance;
}

// The segments a line is made of under a transform: its chord, or its sample segments.
std::vector<std::pair<vec2, vec2>> TransformedSegments(const Line& line, const Matrix3& transform)
{
    std::vector<std::pair<vec2, vec2>> segments;
    if (!line.IsCurved() || line.m_Samples.empty()) {
        if (line.m_StartPoint != nullptr && line.m_EndPoint != nullptr)
            segments.emplace_back(transform.TransformPoint(line.m_StartPoint->position),
                                  transform.TransformPoint(line.m_EndPoint->position));
        return segments;
    }
    for (std::size_t i = 0; i + 1 < line.m_Samples.size(); ++i)
        segments.emplace_back(transform.TransformPoint(line.m_Samples[i]),
                              transform.TransformPoint(line.m_Samples[i + 1]));
    return segments;
}

// Crossings of the line's segments (chord or samples) with a ray from p.
int CountCrossings(const Line& line, const vec2& p, bool& degenerate,
                   bool (*crosses)(const vec2&, const vec2&, const vec2&, bool&))
{
    int crossings = 0;
    for (const auto& [a, b] : TransformedSegments(line, Matrix3::Identity())) {
        if (crosses(a, b, p, degenerate))
            ++crossings;
    }
    return crossings;
}

// The point of the polyline nearest to p, and its parameter interpolated from parameterOf at the
// ends of its segment; the first of equally near points wins. A polyline of one point answers
// nothing.
template <typename ParameterOf>
void NearestOnPolyline(const std::vector<vec2>& points, const vec2& p, const ParameterOf& parameterOf, vec2& nearest,
                       float& parameter)
{
    float best = FLT_MAX;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        float u = 0.f;
        const vec2 candidate = ClosestPointOnSegment2D(points[i], points[i + 1], p, u);
        const float distance = Length(candidate - p);
        if (distance < best) {
            best = distance;
            nearest = candidate;
            parameter = (1.f - u) * parameterOf(i) + u * parameterOf(i + 1);
        }
    }
}

// The mesh position of a strip vertex; false when the vertex lies outside the array.
bool MeshPosition2D(std::span<const vec2> positions, quint32 vertex, vec2& position)
{
    if (vertex >= positions.size())
        return false;
    position = positions[vertex];
    return true;
}

bool MeshPosition3D(std::span<const float> positions, quint32 vertex, vec3& position)
{
    if (static_cast<std::size_t>(vertex) * 3 + 2 >= positions.size())
        return false;
    const std::size_t at = static_cast<std::size_t>(vertex) * 3;
    position = vec3(positions[at], positions[at + 1], positions[at + 2]);
    return true;
}

// The 3D positions of the whole strip, or false when one of its vertices has none.
bool StripPositions3D(const Line& line, std::span<const float> positions, std::vector<vec3>& strip)
{
    strip.resize(line.m_MeshPointIndexes.size());
    for (std::size_t i = 0; i < strip.size(); ++i) {
        if (!MeshPosition3D(positions, line.m_MeshPointIndexes[i], strip[i]))
            return false;
    }
    return true;
}

// The angle at corner b between the directions to its neighbours, 0 to 180 degrees.
float CornerAngle(const vec2& a, const vec2& b, const vec2& c)
{
    return AngleDifference(b - a, b - c);
}

} // namespace detail_linemeasuring

using namespace detail_linemeasuring;

void Line::FindNearestPoint(const vec2& p, vec2& nearest, float& parameter) const
{
    if (!IsCurved() || m_Samples.empty()) {
        // A curve without samples answers along its chord, as it is measured and drawn.
        if (m_StartPoint == nullptr || m_EndPoint == nullptr)
            return;
        nearest = ClosestPointOnSegment2D(m_StartPoint->position, m_EndPoint->position, p, parameter);
        return;
    }
    NearestOnPolyline(
        m_Samples, p, [&](std::size_t i) { return SampleParameter(i); }, nearest, parameter);
}

int Line::FindNearestMeshPoint(const vec2& p, std::span<const vec2> meshPositions2D, vec2& nearest,
                               float& parameter) const
{
    const std::size_t count = m_MeshPointIndexes.size();
    if (count == 1)
        return 1;
    if (count == 0 || m_MeshPointParameters.size() != count)
        return 0;
    std::vector<vec2> strip(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!MeshPosition2D(meshPositions2D, m_MeshPointIndexes[i], strip[i]))
            return 0;
    }
    NearestOnPolyline(
        strip, p, [&](std::size_t i) { return m_MeshPointParameters[i]; }, nearest, parameter);
    return static_cast<int>(count - 1);
}

void Line::FindControlPointInsertIndex(const vec2& p, int& index) const
{
    vec2 nearest;
    float t = 0.f;
    FindNearestPoint(p, nearest, t);
    std::vector<float> parameters{0.f};
    for (std::size_t i = 0; i < m_ControlPoints.size(); ++i)
        parameters.push_back(GetControlPointParameter(static_cast<int>(i)));
    parameters.push_back(1.f);
    index = 0;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i] < t)
            index = static_cast<int>(i);
    }
}

bool Line::Intersects(const Matrix3& transform, const Line& other, const Matrix3& otherTransform) const
{
    const bool ss = m_StartPoint == other.m_StartPoint;
    const bool se = other.m_StartPoint == m_EndPoint;
    const bool ee = m_EndPoint == other.m_EndPoint;
    const bool es = m_StartPoint == other.m_EndPoint;
    const auto mine = TransformedSegments(*this, transform);
    const auto theirs = TransformedSegments(other, otherTransform);
    if (mine.empty() || theirs.empty())
        return false;
    const bool curved = IsCurved() && !m_Samples.empty();
    const bool otherCurved = other.IsCurved() && !other.m_Samples.empty();
    if (!curved && !otherCurved && (ss || se || ee || es))
        return false;

    const std::size_t myLast = mine.size() - 1;
    const std::size_t theirLast = theirs.size() - 1;
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const bool first = i == 0;
        const bool last = i == myLast;
        if (curved && !otherCurved && (((ss || es) && first) || ((ee || se) && last)))
            continue;
        for (std::size_t j = 0; j < theirs.size(); ++j) {
            if (curved && otherCurved &&
                ((ss && first && j == 0) || (es && first && j == theirLast) || (se && last && j == 0) ||
                 (ee && last && j == theirLast)))
                continue;
            if (!curved && otherCurved && (((ss || se) && j == 0) || ((ee || es) && j == theirLast)))
                continue;
            if (SegmentsMeet(mine[i].first, mine[i].second, theirs[j].first, theirs[j].second))
                return true;
        }
    }
    return false;
}

int Line::CountRayCrossingsX(const vec2& p, bool& degenerate) const
{
    return CountCrossings(*this, p, degenerate, &CrossesHorizontalRay2D);
}

int Line::CountRayCrossingsY(const vec2& p, bool& degenerate) const
{
    return CountCrossings(*this, p, degenerate, &CrossesVerticalRay2D);
}

float Line::GetMeshLength3D(std::span<const float> positions3D) const
{
    std::vector<vec3> strip;
    if (m_MeshPointIndexes.size() < 2 || !StripPositions3D(*this, positions3D, strip))
        return 0.f;
    // A mesh point's flag is clear where it opens the line's run after a stretch of outline that
    // lies off the mesh: the step that reaches it crosses that stretch and is no part of the line.
    float length = 0.f;
    for (std::size_t i = 0; i + 1 < strip.size(); ++i) {
        if (i + 1 < m_MeshPointFlags.size() && m_MeshPointFlags[i + 1])
            length += Length(strip[i + 1] - strip[i]);
    }
    return length;
}

int Line::FindMeshPoint(quint32 vertex) const
{
    for (std::size_t i = 0; i < m_MeshPointIndexes.size(); ++i) {
        if (m_MeshPointIndexes[i] == vertex)
            return static_cast<int>(i);
    }
    return -1;
}

int Line::FindMeshPointNearParameter(float t) const
{
    if (m_MeshPointIndexes.empty())
        return 0;
    int nearest = -1;
    float best = FLT_MAX;
    for (std::size_t i = 0; i < m_MeshPointParameters.size(); ++i) {
        const float distance = std::fabs(m_MeshPointParameters[i] - t);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    if (!vlAssert(nearest >= 0, __FILE__, __LINE__))
        return 0;
    return nearest;
}

void Line::UpdateMeshPointParameters(std::span<const float> positions3D, std::span<const vec2> meshPositions2D,
                                     const Matrix3& toLocal)
{
    m_MeshPointArcFractions.clear();
    m_MeshPointParameters.clear();
    const std::size_t count = m_MeshPointIndexes.size();
    if (count == 0)
        return;
    std::vector<vec3> strip;
    if (count >= 2 && StripPositions3D(*this, positions3D, strip)) {
        float total = 0.f;
        for (std::size_t i = 0; i + 1 < count; ++i)
            total += Length(strip[i + 1] - strip[i]);
        if (total > 1e-5f) {
            float sum = 0.f;
            m_MeshPointArcFractions.push_back(0.f);
            for (std::size_t i = 0; i + 1 < count; ++i) {
                sum += Length(strip[i + 1] - strip[i]);
                m_MeshPointArcFractions.push_back(sum / total);
            }
        }
    }
    std::vector<float> parameters;
    parameters.reserve(count);
    for (const quint32 vertex : m_MeshPointIndexes) {
        vec2 position;
        if (!MeshPosition2D(meshPositions2D, vertex, position))
            return; // a strip that does not fit the mesh gets no parameters
        vec2 nearest;
        float t = 0.f;
        FindNearestPoint(toLocal.TransformPoint(position), nearest, t);
        parameters.push_back(t);
    }
    m_MeshPointParameters = std::move(parameters);
}

void Line::FindFarthestSample(float a, float b, int& index) const
{
    index = -1;
    const vec2 from = GetPointAt(a);
    const vec2 to = GetPointAt(b);
    float best = FLT_MIN;
    for (std::size_t i = 0; i < m_Samples.size(); ++i) {
        const float t = SampleParameter(i);
        if (!(a < t && t < b))
            continue;
        float u = 0.f;
        const float distance = Length(ClosestPointOnSegment2D(from, to, m_Samples[i], u) - m_Samples[i]);
        if (distance > best) {
            best = distance;
            index = static_cast<int>(i);
        }
    }
}

void Line::FindSharpestSample(float a, float b, int& index) const
{
    index = -1;
    float best = 180.f;
    for (std::size_t i = 1; i + 1 < m_Samples.size(); ++i) {
        const float angle = CornerAngle(m_Samples[i - 1], m_Samples[i], m_Samples[i + 1]);
        vec2 nearest;
        float t = 0.f;
        FindNearestPoint(m_Samples[i], nearest, t);
        if (!(a < t && t < b))
            continue;
        if (angle < best) {
            best = angle;
            index = static_cast<int>(i);
        }
    }
}

bool Line::ComputeCornerParameters(float a, float b, float c, std::vector<float>& parameters) const
{
    const bool rising = c > a;
    const float theta = CornerAngle(GetPointAt(a), GetPointAt(b), GetPointAt(c));
    if (std::fabs(180.f - theta) <= 1e-5f)
        return false;
    float s = a;
    float e = c;
    float d = 0.f;
    int k = -1;
    if (rising) {
        FindFarthestSample(a, b, k);
        if (k >= 0) {
            s = SampleParameter(static_cast<std::size_t>(k));
            d = b - s;
            e = b + d;
        }
    } else {
        FindFarthestSample(b, a, k);
        if (k >= 0) {
            s = SampleParameter(static_cast<std::size_t>(k));
            d = s - b;
            e = b - d;
        }
    }
    if (theta >= 90.f) {
        parameters.insert(parameters.end(), {s, e, b});
        return true;
    }
    float u = rising ? s - d : s + d;
    float w = rising ? e + d : e - d;
    const float m1 = (e + c) / 2.f;
    const float m2 = (s + a) / 2.f;
    int corner = -1;
    if (rising)
        FindSharpestSample(m2, m1, corner);
    else
        FindSharpestSample(m1, m2, corner);
    const float x = corner >= 0 ? SampleParameter(static_cast<std::size_t>(corner)) : b;
    if (std::fabs(x - b) > 1e-5f) {
        const float delta = x - b;
        if ((rising && delta < 0.f) || (!rising && delta > 0.f)) {
            u += 3.f * delta;
            s += 2.f * delta;
        } else {
            w += 3.f * delta;
            e += 2.f * delta;
        }
    }
    parameters.insert(parameters.end(), {u, w, s, e, x});
    return true;
}

} // namespace Velira
