/*
 * Follows a parametric line over the mesh points that its outline lines carry, to measure it,
 * collect its 3D course and draw it. A strip is a line's list of mesh vertices with one value per
 * point, either an arc fraction or a line parameter; FindMeshSegmentAt picks the segment for a
 * value and MeshSegmentFraction then gives the place inside it. ForEachCoveredPiece supplies the
 * outline pieces for Draw2D and CollectPoints3D, while GetMeshLength makes its own walk from
 * vertex to vertex. The drawing methods use immediate-mode OpenGL and need a current context.
 */
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/LineMeshLookup.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/ViewerOffset.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include <GL/glew.h>
#include <algorithm>
#include <cmath>
#include <functional>

namespace Velira {

namespace detail_parametriclinemesh {

using namespace detail_linemeshlookup;

// Parameters this close to a mesh point's value lie on it.
constexpr float kOnMeshPoint = 0.00001f;
// Mesh segments shorter than this in parameter, and fractions this close to 0 or 1, are snapped.
constexpr float kFractionSnap = 0.001f;

const std::vector<float>& StripValues(const Line& line, bool useParameters)
{
    return useParameters ? line.m_MeshPointParameters : line.m_MeshPointArcFractions;
}

bool Position2D(const Pattern& pattern, quint32 vertex, vec2& p)
{
    if (vertex >= pattern.positions.size())
        return false;
    p = pattern.positions[vertex];
    return true;
}

// The cloth position at line parameter t on the line's strip; false when the strip or the
// positions do not hold the segment.
bool PositionOnStrip(const Pattern& pattern, const Line& line, float t, bool useParameters, vec3& p)
{
    unsigned i = FindMeshSegmentAt(t, line, useParameters);
    // Segment 0 is also the answer for a line without a strip, so this test is what rejects strips
    // of fewer than two points.
    if (i + 1 >= line.m_MeshPointIndexes.size())
        return false;
    const float f = MeshSegmentFraction(i, line, t, useParameters);
    vec3 a;
    vec3 b;
    if (!Position3D(pattern, line.m_MeshPointIndexes[i], a) || !Position3D(pattern, line.m_MeshPointIndexes[i + 1], b))
        return false;
    p = (1.f - f) * a + f * b;
    return true;
}

// Calls piece(line, from, to) for every outline line the parametric line covers, in its direction
// of travel, with the local parameters covered there; a full loop covers every line whole. Returns
// false when the end line is not reached within one pass round the outline.
bool ForEachCoveredPiece(const ParametricLine& parametric, const std::function<bool(Line*, float, float)>& piece)
{
    const LineList& lines = parametric.shape->m_LineList;
    // A full loop runs in list order from the first line with ranges 0 to 1, whatever the start
    // line and direction.
    if (parametric.IsFullLoop(false)) {
        for (Line* line : lines) {
            if (!piece(line, 0.f, 1.f))
                return true;
        }
        return true;
    }
    const bool forward = parametric.isForward;
    const int count = static_cast<int>(lines.size());
    int index = IndexOfLine(lines, parametric.startLine);
    if (index < 0)
        return false;
    float h = parametric.startPosition;
    // The start line may come up twice, hence one step more than there are lines. Forward from 0.8
    // to 0.2 on the same line of a four-line outline gives 0.8 to 1, three whole lines, then 0 to
    // 0.2.
    for (int step = 0; step <= count; ++step) {
        Line* line = lines[static_cast<std::size_t>(index)];
        const float end = parametric.endPosition;
        if (line == parametric.endLine && (forward ? h <= end : h >= end)) {
            piece(line, h, end);
            return true;
        }
        if (!piece(line, h, forward ? 1.f : 0.f))
            return true;
        index = forward ? (index + 1) % count : (index + count - 1) % count;
        h = forward ? 0.f : 1.f;
    }
    return false;
}

void MultiplyGlobalMatrix(const Matrix3& m)
{
    // OpenGL reads the matrix by columns, so m[6] and m[7] land in the translation and z passes
    // through unchanged.
    const GLfloat matrix[16] = {m[0], m[1], 0.f, 0.f, m[3], m[4], 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, m[6], m[7], 0.f, 1.f};
    glMultMatrixf(matrix);
}

void DrawPoint2D(const vec2& p, float size, const vec3& colour, float alpha)
{
    glPointSize(size);
    glColor4f(colour.x, colour.y, colour.z, alpha);
    glBegin(GL_POINTS);
    glVertex2f(p.x, p.y);
    glEnd();
}

void DrawPoint3D(const vec3& p, float size)
{
    glPointSize(size);
    glBegin(GL_POINTS);
    glVertex3f(p.x, p.y, p.z);
    glEnd();
}

} // namespace detail_parametriclinemesh

using namespace detail_parametriclinemesh;

unsigned FindMeshSegmentAt(float t, const Line& line, bool useParameters)
{
    const std::vector<float>& p = StripValues(line, useParameters);
    // The count comes from the arc fractions in both modes; both arrays hold one value per point.
    const std::size_t m = std::min(line.m_MeshPointArcFractions.size(), p.size());
    if (line.m_MeshPointArcFractions.empty() || p.empty() || m < 2)
        return 0;
    if (t < p[0])
        return 0;
    for (std::size_t i = 0; i + 1 < m; ++i) {
        // For points 0, 0.4 and 1, t = 0.2 gives segment 0 and t = 0.4 segment 1, the one that
        // begins there; t = 1 matches none and gets the last segment below.
        if (std::fabs(t - p[i]) <= kOnMeshPoint || (p[i] < t && t < p[i + 1]))
            return static_cast<unsigned>(i);
    }
    return static_cast<unsigned>(m - 2);
}

float MeshSegmentFraction(unsigned i, const Line& line, float t, bool useParameters)
{
    const std::vector<float>& p = StripValues(line, useParameters);
    if (line.m_MeshPointArcFractions.empty() || p.empty() || static_cast<std::size_t>(i) + 1 >= p.size())
        return 0.f;
    const float span = p[i + 1] - p[i];
    if (span < kFractionSnap)
        return 0.f;
    // In the segment from 0.4 to 1, t = 0.7 gives 0.5.
    const float f = (t - p[i]) / span;
    if (std::fabs(f) < kFractionSnap)
        return 0.f;
    if (std::fabs(f - 1.f) < kFractionSnap || f > 1.f)
        return 1.f;
    return f;
}

void ParametricLine::GetEndPoints3D(vec3& start, vec3& end, bool useParameters, const Pattern* pattern) const
{
    if (pattern == nullptr || startLine == nullptr || endLine == nullptr || startLine->m_MeshPointIndexes.empty() ||
        endLine->m_MeshPointIndexes.empty())
        return;
    // Each end goes through p, so an end that cannot be found keeps the caller's value while the
    // other is still written.
    vec3 p;
    if (PositionOnStrip(*pattern, *startLine, startPosition, useParameters, p))
        start = p;
    if (PositionOnStrip(*pattern, *endLine, endPosition, useParameters, p))
        end = p;
}

float ParametricLine::GetMeshLength() const
{
    if (!vlAssert(shape != nullptr && shape->GetPattern() != nullptr, __FILE__, __LINE__))
        return 0.f;
    const Pattern& pattern = *shape->GetPattern();
    const LineList& lines = shape->m_LineList;
    const float wholeShare = GetSpan(false) * lines.outlineLength;
    if (shape->type == ElementType::PatternOutline)
        return GetLength(false);
    if (IsFullLoop(false))
        return wholeShare;
    if (startLine == nullptr || endLine == nullptr)
        return 0.f;

    qint32 a = 0;
    qint32 b = 0;
    qint32 endA = 0;
    qint32 endB = 0;
    float fs = 0.f;
    float fe = 0.f;
    startLine->LocateMeshSegmentAt(startPosition, a, b, fs);
    endLine->LocateMeshSegmentAt(endPosition, endA, endB, fe);
    int lineIndex = IndexOfLine(lines, startLine);
    if (!vlAssert(lineIndex >= 0, __FILE__, __LINE__))
        return 0.f;
    // Lines without a strip cannot be measured on the mesh.
    if (a < 0 || endA < 0)
        return 0.f;
    const bool forward = isForward;
    // position is the strip index of the vertex where travel enters the segment: a going forward,
    // b going backward.
    int position = startLine->FindMeshPoint(static_cast<quint32>(forward ? a : b));
    const int endPosition2 = endLine->FindMeshPoint(static_cast<quint32>(forward ? endA : endB));
    const auto edge = [&](quint32 u, quint32 v) {
        vec2 p;
        vec2 q;
        return Position2D(pattern, u, p) && Position2D(pattern, v, q) ? Length(q - p) : 0.f;
    };
    const float c = edge(static_cast<quint32>(a), static_cast<quint32>(b));
    const float l = edge(static_cast<quint32>(endA), static_cast<quint32>(endB));
    // Both ends in one segment, in order: fractions 0.2 and 0.7 of a segment of length 10 measure
    // 5. In the opposite order the line runs round the outline and has to be walked.
    if (startLine == endLine && position == endPosition2 && (forward ? fs <= fe : fs >= fe))
        return std::fabs(fe - fs) * c;

    // The rest of the start segment comes first, then whole segments, then the part of the end
    // segment. Forward over three segments of length 10, from 0.25 in the first to 0.5 in the
    // last, gives 7.5 + 10 + 5 = 22.5.
    float length = forward ? (1.f - fs) * c : fs * c;
    const Line* line = startLine;
    position += forward ? 1 : -1;
    const int count = static_cast<int>(lines.size());
    // A pass visits every strip point once; more steps mean the end is not on the outline.
    std::size_t budget = static_cast<std::size_t>(count) + 1;
    for (const Line* each : lines)
        budget += each->m_MeshPointIndexes.size();
    while (!(line == endLine && position == endPosition2)) {
        if (budget-- == 0) {
            vlAssert(false, __FILE__, __LINE__);
            return 0.f;
        }
        const int last = static_cast<int>(line->m_MeshPointIndexes.size()) - 1;
        if (forward ? position >= last : position <= 0) {
            // Onto the neighbouring line with a strip; the shared corner adds nothing.
            const Line* left = line;
            do {
                lineIndex = forward ? (lineIndex + 1) % count : (lineIndex + count - 1) % count;
                line = lines[static_cast<std::size_t>(lineIndex)];
            } while (line->m_MeshPointIndexes.empty() && line != left);
            // Coming back to the same line means no other line has a strip, so the outline share
            // stands in for the mesh length.
            if (line == left)
                return wholeShare;
            position = forward ? 0 : static_cast<int>(line->m_MeshPointIndexes.size()) - 1;
            // The end test has to run before the next edge is added, as the end segment may begin
            // at the point just entered.
            continue;
        }
        const int next = forward ? position + 1 : position - 1;
        length += edge(line->m_MeshPointIndexes[static_cast<std::size_t>(position)],
                       line->m_MeshPointIndexes[static_cast<std::size_t>(next)]);
        position = next;
    }
    return length + (forward ? fe * l : (1.f - fe) * l);
}

void ParametricLine::Draw2D(float startSize, float endSize, const vec3& startColour, const vec3& endColour,
                            float lineWidth, const vec3& lineColour, float alpha) const
{
    if (shape == nullptr || startLine == nullptr)
        return;
    glPushMatrix();
    MultiplyGlobalMatrix(shape->GetGlobalMatrix());
    // The pushed matrix and attributes are restored at the end, so line width, point size and
    // colour do not leak into later drawing.
    glPushAttrib(GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    if (IsValid(false)) {
        glLineWidth(lineWidth);
        glColor4f(lineColour.x, lineColour.y, lineColour.z, alpha);
        glBegin(GL_LINES);
        // These calls run between glBegin and glEnd, so DrawRange has to emit its vertices in
        // pairs for GL_LINES.
        ForEachCoveredPiece(*this, [](Line* line, float from, float to) {
            line->DrawRange(from, to);
            return true;
        });
        glEnd();
        DrawPoint2D(startLine->GetPointAt(startPosition), startSize, startColour, alpha);
        DrawPoint2D(endLine->GetPointAt(endPosition), endSize, endColour, alpha);
    } else {
        // A line the user has only begun shows its start.
        DrawPoint2D(startLine->GetPointAt(startPosition), 6.f, startColour, alpha);
    }
    glPopAttrib();
    glPopMatrix();
}

bool ParametricLine::CollectPoints3D(bool useParameters, std::vector<vec3>& points) const
{
    points.clear();
    const Pattern* pattern = shape != nullptr ? shape->GetPattern() : nullptr;
    if (pattern == nullptr || startLine == nullptr || endLine == nullptr)
        return false;
    // Lines on the way whose strip has no arc fractions cannot be followed on the cloth.
    bool drawable = true;
    // A first pass only checks, so a line that cannot be followed is refused before any point is
    // added.
    const bool reached = ForEachCoveredPiece(*this, [&](Line* line, float, float) {
        if (!line->m_MeshPointIndexes.empty() && line->m_MeshPointArcFractions.empty())
            drawable = false;
        return drawable;
    });
    if (!reached || !drawable)
        return false;

    // The segment is passed in, not looked up from t: a value on a shared mesh point would be
    // found in the next segment, while here it must also be able to end the current one.
    const auto vertexAt = [&](const Line& line, unsigned segment, float t) {
        const std::size_t i = segment;
        if (i + 1 >= line.m_MeshPointIndexes.size())
            return;
        const float f = MeshSegmentFraction(segment, line, t, useParameters);
        vec3 a;
        vec3 b;
        if (!Position3D(*pattern, line.m_MeshPointIndexes[i], a) ||
            !Position3D(*pattern, line.m_MeshPointIndexes[i + 1], b))
            return;
        points.push_back((1.f - f) * a + f * b);
    };
    ForEachCoveredPiece(*this, [&](Line* line, float from, float to) {
        const std::size_t count = line->m_MeshPointIndexes.size();
        // The strip ends at the first line without mesh points.
        if (count == 0)
            return false;
        if (!vlAssert(count > 1, __FILE__, __LINE__))
            return false;
        const std::vector<float>& p = StripValues(*line, useParameters);
        const unsigned lastSegment = static_cast<unsigned>(std::min(count, p.size()) - 2);
        const unsigned first = std::min(FindMeshSegmentAt(from, *line, useParameters), lastSegment);
        const unsigned last = std::min(FindMeshSegmentAt(to, *line, useParameters), lastSegment);
        if (from <= to) {
            // For values 0, 0.4 and 1, going from 0.2 to 0.7 adds 0.2, 0.4, 0.4, 0.7; the repeated
            // inner point only makes a zero-length step in the line strip.
            for (unsigned k = first; k <= last; ++k) {
                vertexAt(*line, k, k == first ? from : p[k]);
                vertexAt(*line, k, k == last ? to : p[k + 1]);
            }
        } else {
            // The test sees k before the decrement, so segment 0 is still visited and the unsigned
            // counter ends the loop without a wrapped index being used.
            for (unsigned k = first + 1; k-- > last;) {
                vertexAt(*line, k, k == first ? from : p[k + 1]);
                vertexAt(*line, k, k == last ? to : p[k]);
            }
        }
        return true;
    });
    // Points collected before a line without mesh points are kept, and the result is still true.
    return true;
}

void ParametricLine::Draw3D(bool drawEnds, bool useParameters) const
{
    std::vector<vec3> points;
    if (!CollectPoints3D(useParameters, points))
        return;
    // A true result means shape and its pattern exist, so neither is tested again.
    const Pattern* pattern = shape->GetPattern();
    const vec3 v = GetViewerOffset();
    glBegin(GL_LINE_STRIP);
    for (const vec3& point : points) {
        const vec3 p = point + v;
        glVertex3f(p.x, p.y, p.z);
    }
    glEnd();

    if (!drawEnds)
        return;
    vec3 start;
    vec3 end;
    GetEndPoints3D(start, end, useParameters, pattern);
    // A selected end is drawn larger, 8 against 6, and selecting the whole line enlarges both.
    DrawPoint3D(start + v, m_SelectionPart == 1 || m_SelectionPart == 3 ? 8.f : 6.f);
    DrawPoint3D(end + v, m_SelectionPart == 2 || m_SelectionPart == 3 ? 8.f : 6.f);
}

} // namespace Velira
