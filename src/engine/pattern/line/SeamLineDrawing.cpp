/*
 * Draws a seam line in the 2D window and over the simulated cloth, each time with a short tick a
 * fifth of the way along that tells its start from its end. The 2D path works on outline positions
 * and the shape's global matrix. The garment path turns the two ends into mesh sample indexes,
 * walks the outline line by line to collect simulated vertex positions, and picks the tick's place
 * on the resulting polyline. All drawing uses immediate-mode OpenGL, so it needs a current context
 * and must not run between glBegin and glEnd.
 */
#include "engine/core/Assert.h"
#include "engine/core/util/LengthUnits.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/LineMeshLookup.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/camera/Camera.h"

#include <GL/glew.h>
#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_seamlinedrawing {

using namespace detail_linemeshlookup;

// The pair states the seam-line pairs and the editor pass.
constexpr int kOneToManyState = 2;
// This is compared with pairState. kHighlighted has the same value but is compared with
// m_SelectionPart, so the two must not be swapped.
constexpr int kWarningState = 3;
// The line states of the two ends and the whole line being hovered.
constexpr int kStartHovered = 1;
constexpr int kEndHovered = 2;
constexpr int kHighlighted = 3;
// The height in pixels of a line of the 2D window's label text.
constexpr float kLabelLinePixels = 18.f;

} // namespace detail_seamlinedrawing

using namespace detail_seamlinedrawing;

void SeamLine::Draw(int pairState, bool showLength, bool useOwnColour, const Camera* camera) const
{
    // OpenGL ignores this call outside selection mode, so it can be issued in every pass.
    glLoadName(id);
    glPushMatrix();
    const float alpha = pairState != 0 ? 1.f : 0.6f;
    const float width = m_SelectionPart == kHighlighted || pairState == kWarningState ? 4.f : 2.f;
    vec3 colour;
    // States 2 and 3 take precedence over useOwnColour. In state 2 the lines already marked as
    // distributed stand out in the warning colour.
    if (pairState == kOneToManyState)
        colour = AppearanceRgb(isDistributed ? QStringLiteral("WarningColor") : QStringLiteral("OneToNColor"));
    else if (pairState == kWarningState)
        colour = AppearanceRgb(QStringLiteral("WarningColor"));
    else if (useOwnColour)
        colour = m_Color;
    else
        // Components far above 1, which the pipeline clamps: the line shows white.
        colour = vec3(182.f, 182.f, 182.f);
    const vec3 marker(0.1f, 0.5f, 0.7f);
    // A hovered end grows from 6 to 8; hovering the whole line enlarges both ends.
    const float startSize = m_SelectionPart == kStartHovered || m_SelectionPart == kHighlighted ? 8.f : 6.f;
    const float endSize = m_SelectionPart == kEndHovered || m_SelectionPart == kHighlighted ? 8.f : 6.f;
    ParametricLine::Draw2D(startSize, endSize, marker, marker, width, colour, alpha);

    // An unplaced line stops here, since everything below goes through its shape.
    if (IsValid(false)) {
        // Saves line width, point size and colour, so that the thicker tick and the black label do
        // not affect what is drawn next.
        glPushAttrib(GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
        glColor4f(colour.x, colour.y, colour.z, alpha);
        const Matrix3 global = shape->GetGlobalMatrix();
        // Tied to the visible width so the tick looks equally long at any zoom: a halfWidth of 500
        // gives 10 to each side, 20 of the 1000 units in view. Without a camera it is 0 and the
        // tick shrinks to a point.
        const float half = camera != nullptr ? camera->halfWidth / 50.f : 0.f;
        float local = 0.f;
        if (const Line* line = shape->m_LineList.FindLineAt(ToOutlineParameter(0.2f, false), local)) {
            // The direction is the chord between the line's end points, which on a curve only
            // approximates the direction at the tick.
            const vec2 d = global.TransformVector(line->m_StartPoint->position - line->m_EndPoint->position);
            const vec2 p = global.TransformPoint(line->GetPointAt(local));
            const float length = Length(d);
            // Turns the chord by a quarter and scales it to half: d = (3, 4) with half = 10 gives
            // (-8, 6). When the end points coincide, a vertical tick avoids dividing by zero.
            const vec2 offset = length > 1e-5f ? vec2(-d.y, d.x) / length * half : vec2(0.f, half);
            glLineWidth(width + 1.f);
            glBegin(GL_LINES);
            glVertex2f(p.x + offset.x, p.y + offset.y);
            glVertex2f(p.x - offset.x, p.y - offset.y);
            glEnd();
        }
        if (showLength) {
            glColor3f(0.f, 0.f, 0.f);
            if (const Line* line = shape->m_LineList.FindLineAt(ToOutlineParameter(0.5f, false), local)) {
                const vec2 q = global.TransformPoint(line->GetPointAt(local));
                const IPatternHost& host = IPatternHost::Get();
                // The span is a fraction of the whole outline: 0.25 of an outline 800 long, with a
                // unit factor of 10, is shown as 20.00.
                const float value =
                    GetSpan(false) * shape->m_LineList.outlineLength / GetLengthUnitFactor(host.GetDisplayUnit());
                // One text line under the spot beside the seam's middle: a seam along a whole line
                // has its middle where that line's own length label stands, and the two labels
                // would print their digits over each other.
                const float under =
                    camera != nullptr && camera->viewportWidth > 0
                        ? camera->halfWidth * 2.f * kLabelLinePixels / static_cast<float>(camera->viewportWidth)
                        : 0.f;
                // The shift down is 18 pixels in world units: with halfWidth 250 and a viewport
                // 1000 wide, 500 * 18 / 1000 = 9.
                host.DrawText2D(vec2(q.x + half, q.y - under), QString::number(value, 'f', 2));
            }
        }
        glPopAttrib();
    }
    glPopMatrix();
}

void SeamLine::DrawOnGarment(bool useGivenColour, const vec4& colour, float width) const
{
    const Pattern* pattern = shape != nullptr ? shape->GetPattern() : nullptr;
    if (pattern == nullptr)
        return;
    // Saves all attribute groups, so changes made by the base class's drawing are undone as well.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glLineWidth(width);
    if (useGivenColour)
        glColor4f(colour.x, colour.y, colour.z, colour.w);
    else
        glColor4f(m_Color.x, m_Color.y, m_Color.z, 0.6f);
    ParametricLine::Draw3D(true, false);
    if (startLine != nullptr && endLine != nullptr) {
        // These become positions in the m_MeshPointIndexes of the start and end lines, which is
        // how CollectGarmentPoints uses them.
        const int a = static_cast<int>(FindMeshSegmentAt(startPosition, *startLine, false));
        const int b = static_cast<int>(FindMeshSegmentAt(endPosition, *endLine, false));
        DrawDirectionTick3D(*pattern, a, b);
    }
    glPopAttrib();
}

void SeamLine::DrawDirectionTick3D(const Pattern& pattern, int a, int b) const
{
    if (shape == nullptr || startLine == nullptr || endLine == nullptr)
        return;
    const LineList& lines = shape->m_LineList;
    const int count = static_cast<int>(lines.size());
    int current = IndexOfLine(lines, startLine);
    // Nothing is drawn when the start line is not on this outline, or when both ends fall on one
    // sample and leave no stretch to mark.
    if (current < 0 || (a == b && startLine == endLine))
        return;

    std::vector<vec3> points;
    int from = a;
    int e = 0;
    bool endsHere = false;
    // Tells a seam within one line from one that runs round the outline back to it. Forward from
    // 0.2 to 0.8 ends on this visit; forward from 0.8 to 0.2 leaves the line and ends on a second
    // visit.
    if (startLine == endLine && (isForward ? endPosition >= startPosition : endPosition <= startPosition)) {
        e = b;
        endsHere = true;
    }
    // Every line is visited at most once more than the outline has lines, whatever the indexes.
    for (int step = 0; step <= count; ++step) {
        const Line* line = lines[static_cast<std::size_t>(current)];
        CollectGarmentPoints(from, e, points, endsHere, *line, pattern);
        // A seam round the outline must not stop at its first visit. Forward with a = 7 and b = 2,
        // e is still 0 and below 7; the second visit has from = 0 and e = 2 and stops. Backward
        // with a = 2 and b = 7, the first visit fails e == b instead.
        if (line == endLine && (isForward ? e >= from : (from >= e && e == b)))
            break;
        current = isForward ? (current + 1) % count : (current + count - 1) % count;
        const Line* next = lines[static_cast<std::size_t>(current)];
        // The next line is entered at the end the seam reaches first: its first sample going
        // forward, its last going backward.
        from = isForward ? 0 : static_cast<int>(next->m_MeshPointIndexes.size()) - 1;
        e = 0;
        endsHere = false;
        if (next == endLine) {
            e = b;
            endsHere = true;
        }
    }
    if (points.empty())
        return;

    const std::size_t i = static_cast<std::size_t>(FindPolylineIndexAt(0.2f, points));
    const vec3 tick = points[i];
    vec3 direction = i + 1 < points.size() ? points[i] - points[i + 1] : points[i];
    Normalize3(direction);
    const Camera* camera = IPatternHost::Get().GetCurrentCamera();
    if (camera == nullptr)
        return;
    const Matrix4& view = camera->GetViewMatrix();
    const Matrix4 placement = Matrix4RigidInverse(view);
    // The camera looks along its negative z axis, so the negated third column of the inverse view
    // matrix is the viewing direction in the world.
    vec3 viewing(-placement(0, 2), -placement(1, 2), -placement(2, 2));
    if (Length(viewing) < 1e-5f)
        viewing = vec3(1.f, 0.f, 0.f);
    else
        viewing = Normalized3(viewing);
    // Scaled with the camera's distance, so that the tick keeps its size on the screen.
    const float scale = view(2, 3) / -200.f;
    // Perpendicular to both the seam and the line of sight, so the tick is seen from the front.
    // With view(2, 3) = -400 the scale is 2, and the tick reaches up to 2 units to each side.
    const vec3 across = Cross(direction, viewing) * scale;
    glLineWidth(2.f);
    glBegin(GL_LINES);
    glVertex3f(tick.x + across.x, tick.y + across.y, tick.z + across.z);
    glVertex3f(tick.x - across.x, tick.y - across.y, tick.z - across.z);
    glEnd();
}

void SeamLine::CollectGarmentPoints(int from, int to, std::vector<vec3>& points, bool endsHere, const Line& line,
                                    const Pattern& pattern) const
{
    const int count = static_cast<int>(line.m_MeshPointIndexes.size());
    // When the seam goes on past this line, the given end is replaced by the line's far end in the
    // seam direction.
    if (!endsHere)
        to = isForward ? count - 1 : 0;
    const auto append = [&](int k) {
        vec3 p;
        // Indexes out of range and vertices without a simulated position are skipped, so points
        // may hold fewer entries than the range.
        if (k >= 0 && k < count && Position3D(pattern, line.m_MeshPointIndexes[static_cast<std::size_t>(k)], p))
            points.push_back(p);
    };
    if (isForward) {
        // The forward walk leaves out its end sample, the backward walk includes it. With 5
        // samples and no end on this line, forward from 1 appends 1, 2, 3 and backward from 3
        // appends 3, 2, 1, 0.
        for (int k = std::max(from, 0); k < to && k < count; ++k)
            append(k);
    } else if (from >= to) {
        for (int k = std::min(from, count - 1); k >= std::max(to, 0); --k)
            append(k);
    }
}

int SeamLine::FindPolylineIndexAt(float x, const std::vector<vec3>& points) const
{
    // Index 0 is also returned for an empty list, so the caller has to rule that case out before
    // using it.
    if (points.size() < 2)
        return 0;
    std::vector<float> fractions(points.size(), 0.f);
    float total = 0.f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += Length(points[i] - points[i - 1]);
        fractions[i] = total;
    }
    // If all points coincide the total is 0; every fraction then stays 0 instead of becoming a
    // division by zero.
    for (float& f : fractions)
        f = total > 0.f ? f / total : 0.f;
    vlAssert(fractions.size() == points.size(), __FILE__, __LINE__);
    int result = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (fractions[i] <= x && x < fractions[i + 1])
            result = static_cast<int>(isForward ? i + 1 : i);
        else if (fractions[i + 1] == x)
            result = static_cast<int>(i + 1);
    }
    return result;
}

} // namespace Velira
