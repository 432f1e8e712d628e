// A piping's side of editing it in the 3D window: its overlay, which end the pointer is on, the
// merged-graph keys of its ends, and its lines followed back onto the graph, where a damaged piping
// shows.
#include <GL/glew.h>

#include "engine/cloth/trim/Piping.h"

#include "engine/core/Assert.h"
#include "engine/core/Messages.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/ViewerOffset.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/graph/MergedGraph.h"
#include "engine/scene/graph/MergedGraphPath.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace {

// Half the side of a square box, since PickEnd tests x and y separately: a pointer 6 across and 6
// down from an end still counts, although it is about 8.5 pixels away.
constexpr float kEndPixels = 6.f;
// A walk along one line that takes more steps than this is going round in circles.
constexpr int kMaxSteps = 10000;

// Position of the first entry that is this very pointer, or -1. The result serves as the piece
// part of a PLIndex, so it depends on the order of the list passed in.
int IndexIn(const std::vector<Pattern*>& patterns, const Pattern* pattern)
{
    const auto found = std::find(patterns.begin(), patterns.end(), pattern);
    return found == patterns.end() ? -1 : static_cast<int>(found - patterns.begin());
}

// The mesh vertex of the line's mesh point nearest to the line position t; -1 without mesh points.
std::int32_t NearestVertex(const Line& line, float t)
{
    if (line.m_MeshPointIndexes.empty())
        return -1;
    // The cast to an unsigned type turns a negative result into a huge one, so the single range
    // check below rejects both ends and yields -1.
    const auto k = static_cast<std::size_t>(line.FindMeshPointNearParameter(t));
    return k < line.m_MeshPointIndexes.size() ? static_cast<std::int32_t>(line.m_MeshPointIndexes[k]) : -1;
}

// A missing line or shape gives null rather than a crash, which lets callers test the whole chain
// at once or pass the result on to IndexIn.
const Pattern* PatternOf(const ParametricLine* line)
{
    return line != nullptr && line->shape != nullptr ? line->shape->GetPattern() : nullptr;
}

} // namespace

// Looks up all twelve entries on each call and keeps nothing between calls. With the fallbacks,
// hovering does not change the blue colour; it shows only in the line width (1 to 2) and the point
// size (4 to 8).
Piping::DrawStyle Piping::AppearanceStyle()
{
    const vec4 blue(0.18f, 0.667f, 0.945f, 1.f);
    const vec4 green(0.224f, 0.804f, 0.416f, 1.f);
    DrawStyle style;
    style.basicLine = IPatternHost::AppearanceColorOr("PipingUIBasicLineColor", blue);
    style.mouseOverLine = IPatternHost::AppearanceColorOr("PipingUIMouseOverLineColor", blue);
    style.selectingLine = IPatternHost::AppearanceColorOr("PipingUISelectingLineColor", green);
    style.basicLineWidth = IPatternHost::AppearanceValueOr("PipingUIBasicLineWidth", 1.f);
    style.mouseOverLineWidth = IPatternHost::AppearanceValueOr("PipingUIMouseOverLineWidth", 2.f);
    style.selectingLineWidth = IPatternHost::AppearanceValueOr("PipingUISelectingLineWidth", 2.f);
    style.basicPoint = IPatternHost::AppearanceColorOr("PipingUIBasicPointColor", blue);
    style.mouseOverPoint = IPatternHost::AppearanceColorOr("PipingUIMouseOverPointColor", blue);
    style.selectingPoint = IPatternHost::AppearanceColorOr("PipingUISelectingPointColor", green);
    style.basicPointSize = IPatternHost::AppearanceValueOr("PipingUIBasicPointSize", 4.f);
    style.mouseOverPointSize = IPatternHost::AppearanceValueOr("PipingUIMouseOverPointSize", 8.f);
    style.selectingPointSize = IPatternHost::AppearanceValueOr("PipingUISelectingPointSize", 4.f);
    return style;
}

void Piping::Draw3D(const DrawStyle& style, qint32 state, bool drawLines) const
{
    vec3 start(0.f, 0.f, 0.f);
    vec3 end(0.f, 0.f, 0.f);
    GetEndPoints3D(start, end);
    const bool selected = IsSelected();
    // Colour, line width, point size and enable flags are saved here and restored by glPopAttrib.
    // Nothing in between may return early, or the attribute stack is left unbalanced.
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_ENABLE_BIT);
    if (drawLines) {
        const vec4& colour = selected ? style.selectingLine : (state != 0 ? style.mouseOverLine : style.basicLine);
        const float width =
            state == 3 ? (selected ? style.selectingLineWidth : style.mouseOverLineWidth) : style.basicLineWidth;
        glColor4f(colour.x, colour.y, colour.z, colour.w);
        glLineWidth(width);
        for (const ParametricLine* line : lines) {
            // A line without a piece is skipped, so the remaining lines and the end points are
            // still drawn.
            if (vlAssert(line != nullptr && PatternOf(line) != nullptr, __FILE__, __LINE__))
                line->Draw3D(false, true);
        }
    }
    // The ends sit one unit towards the viewer, in front of the cloth.
    const vec3 towardsViewer = GetViewerOffset();
    // An end stands out only when state names that end. With the default sizes and state 1 on an
    // unselected piping, the start is drawn at 8 and the end at 4.
    auto drawEnd = [&](const vec3& at, qint32 which) {
        const bool held = state == which;
        const vec4& colour = held && selected ? style.selectingPoint : (held ? style.mouseOverPoint : style.basicPoint);
        const float size =
            held && selected ? style.selectingPointSize : (held ? style.mouseOverPointSize : style.basicPointSize);
        glColor4f(colour.x, colour.y, colour.z, colour.w);
        glPointSize(size);
        glBegin(GL_POINTS);
        const vec3 p = at + towardsViewer;
        glVertex3f(p.x, p.y, p.z);
        glEnd();
    };
    // Without lines, start and end still hold the origin set above, and two stray points would
    // appear there.
    if (!lines.empty()) {
        drawEnd(start, 1);
        drawEnd(end, 2);
    }
    glPopAttrib();
}

void Piping::GetEndPoints3D(vec3& start, vec3& end) const
{
    if (lines.empty() || lines.front() == nullptr || lines.back() == nullptr)
        return;
    // Takes the end of each line that is not wanted, as the path may begin and finish on different
    // lines and pieces.
    vec3 unused;
    lines.front()->GetEndPoints3D(start, unused, true, PatternOf(lines.front()));
    lines.back()->GetEndPoints3D(unused, end, true, PatternOf(lines.back()));
}

qint32 Piping::PickEnd(const Camera* camera, const vec2& pointer) const
{
    if (camera == nullptr)
        return 0;
    const vec3 eye = camera->GetEye();
    vec3 start(0.f, 0.f, 0.f);
    vec3 end(0.f, 0.f, 0.f);
    GetEndPoints3D(start, end);
    // Distance from the eye for an end inside the pixel box, FLT_MAX for a miss. The projected y
    // runs upwards and the pointer's downwards: in a viewport 600 high, a projected y of 450 is
    // compared as 150.
    auto distanceWithin = [&](const vec3& at) {
        const vec2 projected = camera->WorldToScreen(at);
        if (std::fabs(projected.x - pointer.x) <= kEndPixels &&
            std::fabs((static_cast<float>(camera->viewportHeight) - projected.y) - pointer.y) <= kEndPixels)
            return Length(at - eye);
        return FLT_MAX;
    };
    const float toStart = distanceWithin(start);
    const float toEnd = distanceWithin(end);
    // The FLT_MAX tests matter when both ends miss: the two values are then equal, and without the
    // tests the start would be reported instead of the body.
    if (toStart <= toEnd && toStart != FLT_MAX)
        return 1;
    if (toEnd <= toStart && toEnd != FLT_MAX)
        return 2;
    return 3;
}

float Piping::ScreenDistance(const Camera* camera, const vec2& pointer) const
{
    float best = FLT_MAX;
    if (camera == nullptr)
        return best;
    const auto height = static_cast<float>(camera->viewportHeight);
    std::vector<vec3> points;
    for (const ParametricLine* line : lines) {
        if (line == nullptr || !line->CollectPoints3D(true, points))
            continue;
        // Written as i + 1 < size because size - 1 would wrap round to a huge number for an empty
        // list.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            vec2 a = camera->WorldToScreen(points[i]);
            vec2 b = camera->WorldToScreen(points[i + 1]);
            a.y = height - a.y;
            b.y = height - b.y;
            const vec2 ab = b - a;
            const float lengthSquared = Dot(ab, ab);
            // Nearest point on the segment as a fraction, clamped to its ends. For a = (0, 0), b =
            // (10, 0) and the pointer at (13, 4), 130 / 100 clamps to 1 and the distance is 5. A
            // segment that projects to one pixel position uses a, avoiding a division by zero.
            const float t = lengthSquared > 0.f ? std::clamp(Dot(pointer - a, ab) / lengthSquared, 0.f, 1.f) : 0.f;
            best = std::min(best, Length(a + t * ab - pointer));
        }
    }
    return best;
}

void Piping::SelectAndPickEnd(const Camera* camera, const vec2& pointer)
{
    if (!vlAssert(camera != nullptr, __FILE__, __LINE__))
        return;
    // The qualified call bypasses virtual dispatch, so Piping's own Select does not run. With the
    // camera checked above, the state stored next is 1, 2 or 3.
    Element::Select();
    pickState = PickEnd(camera, pointer);
}

void Piping::GetEndNodeKeys(const std::vector<Pattern*>& clothPatterns, PLIndex& start, PLIndex& end) const
{
    if (lines.empty() || lines.front() == nullptr || lines.back() == nullptr)
        return;
    const ParametricLine& first = *lines.front();
    const ParametricLine& last = *lines.back();
    if (first.startLine == nullptr || last.endLine == nullptr)
        return;
    start = {IndexIn(clothPatterns, PatternOf(&first)), NearestVertex(*first.startLine, first.startPosition)};
    end = {IndexIn(clothPatterns, PatternOf(&last)), NearestVertex(*last.endLine, last.endPosition)};
    vlAssert(start.pattern >= 0 && end.pattern >= 0 && start.vertex >= 0 && end.vertex >= 0, __FILE__, __LINE__);
}

// Follows each line from mesh point to mesh point along its piece's outline, turning each step
// into a graph edge. On false, path may already hold edges from earlier steps and must not be
// used.
bool Piping::ToMergedGraphPath(MergedGraph* graph, const std::vector<Pattern*>& clothPatterns,
                               MergedGraphPath& path) const
{
    path.parts.clear();
    path.waypoints.clear();
    if (graph == nullptr || graph->nodes.empty() || graph->edges.empty() || clothPatterns.empty() || lines.empty())
        return true;
    auto corrupted = [] {
        ShowMessageBox(QCoreApplication::translate("Piping", "The selected Piping is corrupted. This piping will be "
                                                             "deleted."),
                       0);
        return false;
    };
    for (const ParametricLine* line : lines) {
        if (!vlAssert(line != nullptr && line->shape != nullptr, __FILE__, __LINE__))
            return false;
        const std::int32_t f = IndexIn(clothPatterns, PatternOf(line));
        if (!vlAssert(f >= 0, __FILE__, __LINE__))
            return false;
        if (line->startLine == nullptr || line->endLine == nullptr || line->startLine->m_MeshPointIndexes.empty() ||
            line->endLine->m_MeshPointIndexes.empty())
            return corrupted();
        const LineList& outline = line->shape->m_LineList;
        // The position in the outline is needed, not just the line, because the walk may run on
        // into neighbouring lines.
        int current = -1;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            if (outline[i] == line->startLine)
                current = static_cast<int>(i);
        }
        if (!vlAssert(current >= 0, __FILE__, __LINE__))
            return false;
        const auto outlineCount = static_cast<int>(outline.size());
        // k is a position in the current line's list of mesh points, while target is a mesh vertex
        // index. The two must not be compared directly.
        int k = line->startLine->FindMeshPointNearParameter(line->startPosition);
        const std::int32_t target = NearestVertex(*line->endLine, line->endPosition);
        for (int steps = 1;; ++steps) {
            const Line* on = outline[static_cast<std::size_t>(current)];
            const auto points = static_cast<int>(on->m_MeshPointIndexes.size());
            const int n = line->isForward ? k + 1 : k - 1;
            // k needs a neighbour in the walking direction. The changes of line below keep this
            // true by landing on the first or last point of a line with at least two.
            if (!vlAssert(n >= 0 && n < points, __FILE__, __LINE__))
                return false;
            // The keys are taken in the outline line's own order.
            const int from = line->isForward ? k : n;
            // Walking forward from k = 3 gives the pair (3, 4); walking backward from k = 4 gives
            // the same pair, so direction does not alter the lookup.
            const int to = line->isForward ? n : k;
            const PLIndex a{f, static_cast<std::int32_t>(on->m_MeshPointIndexes[static_cast<std::size_t>(from)])};
            const PLIndex b{f, static_cast<std::int32_t>(on->m_MeshPointIndexes[static_cast<std::size_t>(to)])};
            const std::int32_t na = graph->FindNodeIndex(a);
            const std::int32_t nb = graph->FindNodeIndex(b);
            if (!vlAssert(na >= 0 && nb >= 0, __FILE__, __LINE__))
                return false;
            bool moved = true;
            bool done = false;
            // Neighbouring vertices can share one graph node. There is then no edge to add, and
            // the walk simply moves on.
            if (na != nb) {
                MergedGraphEdge* edge = graph->FindEdge(static_cast<std::uint32_t>(na), static_cast<std::uint32_t>(nb));
                if (edge == nullptr) {
                    moved = false; // the walk stays where it is; the step count ends it
                } else {
                    path.parts.emplace_back(MergedGraphPoint(edge, 0.f), MergedGraphPoint(edge, 1.f));
                    // The vertex alone does not settle it, as a corner vertex can belong to two
                    // outline lines; the walk must also be on the end line.
                    done = static_cast<std::int32_t>(on->m_MeshPointIndexes[static_cast<std::size_t>(n)]) == target &&
                           on == line->endLine;
                }
            }
            if (done)
                break;
            if (moved) {
                if (line->isForward && n == points - 1) {
                    // The outline is a ring: with four lines, 3 is followed by 0. No edge is added
                    // for the change of line, so the last point of one line stands for the first
                    // of the next.
                    current = (current + 1) % outlineCount;
                    if (!vlAssert(outline[static_cast<std::size_t>(current)]->m_MeshPointIndexes.size() >= 2, __FILE__,
                                  __LINE__))
                        return false;
                    k = 0;
                } else if (!line->isForward && n == 0) {
                    // Adding outlineCount first keeps the remainder from going negative: with four
                    // lines, 0 leads to 3, where a plain 0 - 1 would give -1.
                    current = (current + outlineCount - 1) % outlineCount;
                    const std::size_t count = outline[static_cast<std::size_t>(current)]->m_MeshPointIndexes.size();
                    if (!vlAssert(count >= 2, __FILE__, __LINE__))
                        return false;
                    k = static_cast<int>(count) - 1;
                } else {
                    k = n;
                }
            }
            // The limit applies to each line separately. Step 10000 is still carried out and may
            // finish the line; otherwise the walk is given up here.
            if (steps + 1 > kMaxSteps)
                return corrupted();
        }
    }
    return true;
}

} // namespace Velira
