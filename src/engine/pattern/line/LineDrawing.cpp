/*
 * Draws a line in immediate-mode OpenGL, in the 2D pattern and on the 3D mesh, so a GL context
 * must be current. Draw picks one colour and width from the line's state, then draws the samples
 * or the chord and the control points on top. CollectRangePairs cuts a piece out of the sampled
 * curve, and DrawRange sends it as vertices. The 3D methods turn the line's mesh vertex indexes
 * into positions through StripPositions and draw nothing when an index does not fit.
 */
#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/core/util/LengthUnits.h"
#include "engine/pattern/line/IAvatarTapes.h"
#include "engine/pattern/line/IMeasurePath.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ViewerOffset.h"
#include "engine/pattern/shape/DisplayStatePointLine.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <GL/glew.h>
#include <algorithm>

namespace Velira {

namespace detail_linedrawing {

// The 2D editor's mode in which lines show their seam taping first.
constexpr int kSeamTapingEditMode = 43;

void Colour(const vec3& c)
{
    glColor3f(c.x, c.y, c.z);
}

void Colour(const vec4& c)
{
    glColor4f(c.x, c.y, c.z, c.w);
}

void DrawPoint(const vec2& p, float size, const vec3& colour)
{
    // Point size may not change between glBegin and glEnd, so it is set before the point is begun.
    glPointSize(size);
    Colour(colour);
    glBegin(GL_POINTS);
    glVertex2f(p.x, p.y);
    glEnd();
}

vec3 Lighter(const vec3& c, float amount)
{
    // The sums are not cut off here: 0.8 lightened by 0.4 gives 1.2, which fixed-function OpenGL
    // clamps to 1 by default.
    return {c.x + amount, c.y + amount, c.z + amount};
}

// The 3D positions of the mesh strip, in order; false when a vertex lies outside the positions.
bool StripPositions(const std::vector<quint32>& strip, std::span<const float> positions3D, std::vector<vec3>& points)
{
    // Cleared first so that old content never mixes in. When the result is false, the vector holds
    // just the vertices before the bad one.
    points.clear();
    for (quint32 vertex : strip) {
        const std::size_t base = 3 * static_cast<std::size_t>(vertex);
        // Each vertex takes three floats: vertex 3 reads entries 9 to 11, so at least 12 must be
        // present.
        if (base + 2 >= positions3D.size())
            return false;
        points.emplace_back(positions3D[base], positions3D[base + 1], positions3D[base + 2]);
    }
    return true;
}

} // namespace detail_linedrawing

using namespace detail_linedrawing;

void Line::Draw(const DisplayStatePointLine& style) const
{
    const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    const bool tapingMode = editor != nullptr && editor->GetEditMode() == kSeamTapingEditMode;
    const Line* twin = GetTwinLine();
    const bool selected = IsSelected();
    const bool highlighted = IsHighlighted();

    vec3 colour = style.m_NormalColor;
    float width = style.m_NormalSize;
    // The first matching case wins, so the order is the priority: seam taping in its mode, then
    // highlight, own selection, the twin's selection and last elastic. A highlighted elastic line
    // thus shows as highlighted.
    if (tapingMode && m_SeamTaping && selected) {
        colour = style.m_ModeMarkedColor;
        width = style.m_SelectedHighlightedSize;
    } else if (tapingMode && m_SeamTaping) {
        colour = style.m_ModeColor;
        width = style.m_SelectedHighlightedSize;
    } else if (highlighted && selected) {
        colour = style.m_SelectedHighlightedColor;
        width = style.m_SelectedHighlightedSize;
    } else if (highlighted) {
        colour = style.m_HighlightedColor;
        width = style.m_HighlightedSize;
    } else if (selected || HasSelectedControlPoint()) {
        colour = style.m_SelectedColor;
        width = style.m_SelectedSize;
    } else if (IsTwinSelected() || (!tapingMode && twin != nullptr && twin->HasSelectedControlPoint())) {
        // A selected control point on the twin counts only outside the taping mode, while the
        // twin's own selection counts in both.
        colour = AppearanceRgb("SymmetricSelectedColor");
        width = style.m_SelectedHighlightedSize;
    } else if (m_Elastic) {
        colour = AppearanceRgb("RubberBandColor");
        width = style.m_SelectedHighlightedSize;
    }

    // Line width, point size and current colour are saved here and restored by the pop at the end,
    // so nothing set in between reaches later drawing. A return added in between would leave the
    // attribute stack unbalanced.
    glPushAttrib(GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glLineWidth(width);
    Colour(colour);
    const bool drawControlPoints = (style.m_Flags & 8) != 0;
    const vec3 outline = AppearanceRgb("CurveOutlineColor");
    const bool sampled = IsCurved() && !m_Samples.empty();
    if (sampled) {
        glBegin(GL_LINE_STRIP);
        for (const vec2& s : m_Samples)
            glVertex2f(s.x, s.y);
        glEnd();
    } else if (m_StartPoint != nullptr && m_EndPoint != nullptr) {
        // A straight line, or a curve that has no samples yet, is drawn as its chord, provided
        // both ends exist.
        glBegin(GL_LINES);
        glVertex2f(m_StartPoint->position.x, m_StartPoint->position.y);
        glVertex2f(m_EndPoint->position.x, m_EndPoint->position.y);
        glEnd();
    }
    if (drawControlPoints && m_Kind == static_cast<qint32>(LineKind::QuadraticCurve)) {
        if (!m_ControlPoints.empty()) {
            const vec2 handle = m_ControlPoints.front()->position;
            // The larger dot is painted first, so the smaller one lies on top of it. Highlight is
            // tested before selection, as it is for the line itself.
            if (HasHighlightedControlPoint()) {
                DrawPoint(handle, 9.f, AppearanceRgb("SelectingColor"));
                DrawPoint(handle, 5.f, outline);
            } else if (HasSelectedControlPoint()) {
                DrawPoint(handle, 7.f, outline);
                DrawPoint(handle, 5.f, outline);
            } else {
                DrawPoint(handle, 7.f, outline);
                DrawPoint(handle, 5.f, Lighter(outline, 0.4f));
            }
        }
    } else if (sampled && drawControlPoints) {
        for (const Point* point : m_ControlPoints)
            DrawPoint(point->position, 6.f, outline);
    }
    // A second pass over the same points: with both flag bits set, selected and highlighted ones
    // are painted over the dots drawn above.
    if (IsCurved() && (style.m_Flags & 8) != 0 && (style.m_Flags & 16) != 0) {
        const vec3 marked = AppearanceRgb("SelectedColor");
        for (const Point* point : m_ControlPoints) {
            if (point->IsSelected() || point->IsHighlighted())
                DrawPoint(point->position, 6.f, marked);
        }
    }
    glPopAttrib();
}

// Appends the piece from a to b as separate segments, two points each, with inner samples
// repeated. With five samples at 0, 0.25, 0.5, 0.75 and 1, the range 0.1 to 0.6 starts at 0.4 of
// segment 0 and ends at 0.4 of segment 2, which gives three pairs. With a greater than b, the walk
// runs backward.
void Line::CollectRangePairs(float a, float b, std::vector<vec2>& pairs) const
{
    if (!IsCurved() || m_Samples.empty()) {
        // Curves without samples are drawn along their chord, as every other query answers them.
        pairs.push_back(GetPointAt(a));
        pairs.push_back(GetPointAt(b));
        return;
    }
    // A single sample forms no segment, so nothing is added.
    if (m_Samples.size() == 1)
        return;
    // The index of the last segment: five samples have segments 0 to 3. Clamping to it keeps
    // segment + 1 a valid sample even at the far end of the curve.
    const int last = static_cast<int>(m_Samples.size()) - 2;
    const auto local = [&](float t, int& segment) {
        segment = std::min(FindSampleSegment(t), last);
        const float from = SampleParameter(static_cast<std::size_t>(segment));
        const float span = SampleParameter(static_cast<std::size_t>(segment) + 1) - from;
        // The share of the segment that lies before t: 0.35 between 0.25 and 0.5 gives 0.4. A
        // segment without span gives 0, which avoids a division by zero.
        return span > 0.f ? (t - from) / span : 0.f;
    };
    const auto at = [&](int segment, float u) {
        const std::size_t i = static_cast<std::size_t>(segment);
        return (1.f - u) * m_Samples[i] + u * m_Samples[i + 1];
    };
    int c = 0;
    int ib = 0;
    float g = local(a, c);
    const float f = local(b, ib);
    const bool forward = a < b;
    // Each segment is visited at most once before the walk reaches b's segment.
    for (int step = 0; step <= last + 1; ++step) {
        // The walk may stop only in b's segment and with b not yet passed. Equal a and b count as
        // backward and give one pair of coinciding points.
        const bool ends = c == ib && (forward ? g <= f : g >= f);
        pairs.push_back(at(c, g));
        pairs.push_back(at(c, ends ? f : (forward ? 1.f : 0.f)));
        if (ends)
            return;
        // Going forward, the next segment is entered at its start, going backward at its end; the
        // index wraps round at either end of the sample list.
        if (forward) {
            c = c == last ? 0 : c + 1;
            g = 0.f;
        } else {
            c = c == 0 ? last : c - 1;
            g = 1.f;
        }
    }
}

// Sends bare vertices, so the caller must already have called glBegin; the pairs suit GL_LINES.
void Line::DrawRange(float a, float b) const
{
    std::vector<vec2> pairs;
    CollectRangePairs(a, b, pairs);
    for (const vec2& p : pairs)
        glVertex2f(p.x, p.y);
}

// Sets neither colour nor width, so those in force at the call apply. One index outside the
// positions drops the whole strip, not just that vertex.
void Line::DrawOnMesh(std::span<const float> positions3D, bool offset) const
{
    std::vector<vec3> points;
    if (m_MeshPointIndexes.empty() || !StripPositions(m_MeshPointIndexes, positions3D, points))
        return;
    const vec3 shift = offset ? GetViewerOffset() : vec3();
    glBegin(GL_LINE_STRIP);
    for (const vec3& p : points)
        glVertex3f(p.x + shift.x, p.y + shift.y, p.z + shift.z);
    glEnd();
}

// The index alone does not settle it: the tape found there must also still have the number of
// distinct points stored with the line, so a tape that changed its count no longer matches.
bool Line::IsPinnedToAvatarTape() const
{
    if (Services::Get<IAvatarTapes>() == nullptr || m_AvatarTapeIndex < 0)
        return false;
    const std::vector<const IMeasurePath*> tapes = IAvatarTapes::Collect();
    if (static_cast<std::size_t>(m_AvatarTapeIndex) >= tapes.size())
        return false;
    const IMeasurePath* tape = tapes[static_cast<std::size_t>(m_AvatarTapeIndex)];
    return tape != nullptr && tape->CountDistinctPoints() == m_AvatarTapePointCount;
}

// Draws the strip on the cloth and then the tape's own path, each with its own width and colour,
// inside one saved attribute state.
void Line::DrawAvatarTapeLink(std::span<const float> positions3D) const
{
    if (m_MeshPointIndexes.empty() || !IsPinnedToAvatarTape())
        return;
    const IPatternHost& host = IPatternHost::Get();
    glPushAttrib(GL_LINE_BIT | GL_CURRENT_BIT);
    glLineWidth(host.GetAppearanceValue("AttachToAvatarTapeClothLineWidth"));
    Colour(host.GetAppearanceColor("AttachToAvatarTapeClothColor"));
    DrawOnMesh(positions3D, false);
    glLineWidth(host.GetAppearanceValue("AttachToAvatarTapeAvatarLineWidth"));
    Colour(host.GetAppearanceColor("AttachToAvatarTapeAvatarColor"));
    // The index is used without a second test, relying on Collect to give the same list that
    // IsPinnedToAvatarTape has just checked.
    IAvatarTapes::Collect()[static_cast<std::size_t>(m_AvatarTapeIndex)]->DrawPath();
    glPopAttrib();
}

void Line::DrawLengthLabel(std::span<const float> positions3D, const Matrix3& transform) const
{
    const std::size_t n = m_MeshPointIndexes.size();
    std::vector<vec3> points;
    if (n < 2 || !StripPositions(m_MeshPointIndexes, positions3D, points))
        return;
    // The middle by vertex count, not by length: four vertices give the midpoint of the second and
    // third, five give the third itself.
    const vec3 at = n % 2 == 0 ? 0.5f * (points[n / 2 - 1] + points[n / 2]) : points[(n - 1) / 2];
    // The length is divided by the factor of the display unit, so the label shows that unit, with
    // two decimals.
    const float value = GetLength(transform) / GetLengthUnitFactor(IPatternHost::Get().GetDisplayUnit());
    IPatternHost::Get().DrawText3D(at, QStringLiteral("%1").arg(value, 0, 'f', 2));
}

} // namespace Velira
