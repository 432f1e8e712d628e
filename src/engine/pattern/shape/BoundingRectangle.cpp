/*
 * Computes, hit-tests and draws the transform box around pattern pieces, and turns handle drags
 * into a scale and an anchor. Drawing the box and hit testing both take their points from
 * GetHandlePosition, fed with ScreenUnit, so what is seen and what can be grabbed stay aligned
 * when the zoom changes. UpdatePatternTransformBox refreshes the cached bounds of the pieces,
 * merges them with SetFromShapes and squares the result. The pivot flags choose the fill colours.
 * The modes of GetTransformAnchor and GetHandleScale are numbered differently from the handles:
 * handle 0 is the lower left corner, which is mode 2.
 */
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/camera/Camera.h"

#include <GL/glew.h>
#include <QtGui/QPainter>
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_boundingrectangle {

constexpr float kHandleMargin = 40.f;   // in screen units v
constexpr float kRotationHandle = 60.f; // beyond the top edge
constexpr float kPivotHit = 14.f;
constexpr float kHandleHit = 12.f;
const vec3 kMovedPivotColour(239.f / 255.f, 130.f / 255.f, 0.f);

QColor ToQColor(const vec3& c)
{
    return QColor::fromRgbF(c.x, c.y, c.z, 1.f);
}

QPen MakePen(const QColor& colour, qreal width)
{
    QPen pen(colour, width);
    // A cosmetic pen keeps its width in device pixels under any painter transform, so lines and
    // handles do not thicken when the view is zoomed.
    pen.setCosmetic(true);
    return pen;
}

} // namespace detail_boundingrectangle

float BoundingRectangle::ScreenUnit(const Camera* camera)
{
    // The width test prevents a division by zero. A unit of 0 puts the scale handles right on the
    // box edges and makes every handle hit test fail.
    if (camera == nullptr || camera->viewportWidth <= 0)
        return 0.f;
    // A half width of 400 over a viewport of 800 gives 0.5, while a whole pixel spans 2 * 400 /
    // 800 = 1 world unit.
    return camera->halfWidth / static_cast<float>(camera->viewportWidth);
}

vec2 BoundingRectangle::GetHandlePosition(int handle, float unit) const
{
    using namespace detail_boundingrectangle;
    // The margins scale with unit, so they look the same at any zoom. For a box from (0, 0) to
    // (200, 100) and a unit of 0.5, l = -20, r = 220, b = -20 and t = 120, which puts the rotation
    // handle at (100, 150).
    const float l = m_Min.x - kHandleMargin * unit;
    const float r = m_Max.x + kHandleMargin * unit;
    const float b = m_Min.y - kHandleMargin * unit;
    const float t = m_Max.y + kHandleMargin * unit;
    const float cx = (l + r) / 2.f;
    const float cy = (b + t) / 2.f;
    switch (handle) {
    case 0:
        return {l, b};
    case 1:
        return {cx, b};
    case 2:
        return {r, b};
    case 3:
        return {r, cy};
    case 4:
        return {r, t};
    case 5:
        return {cx, t};
    case 6:
        return {l, t};
    case 7:
        return {l, cy};
    case 8:
        return {cx, t + kRotationHandle * unit};
    case 9:
        return m_Pivot;
    default:
        return {};
    }
}

void BoundingRectangle::SetFromShapes(const std::vector<Shape2D*>& shapes)
{
    // Starting from the opposite extremes lets the first shape replace both corners. Only the
    // cached boxes are read, so callers must bring them up to date first, and the list must hold
    // no null pointers.
    m_Min = vec2(FLT_MAX, FLT_MAX);
    m_Max = vec2(-FLT_MAX, -FLT_MAX);
    for (const Shape2D* shape : shapes) {
        const BoundingRectangle& box = shape->m_BoundingRectangle;
        m_Min = vec2(std::min(m_Min.x, box.m_Min.x), std::min(m_Min.y, box.m_Min.y));
        m_Max = vec2(std::max(m_Max.x, box.m_Max.x), std::max(m_Max.y, box.m_Max.y));
    }
}

int BoundingRectangle::HitTestHandle(const vec2& point, const Camera* camera)
{
    using namespace detail_boundingrectangle;
    const float unit = ScreenUnit(camera);
    const auto within = [&](const vec2& q, float reach) {
        // The reach is tested per axis, so the hit area is a square. The strict comparison means
        // that a unit of 0 matches nothing, not even a point exactly on a handle.
        return std::fabs(q.x - point.x) < reach * unit && std::fabs(q.y - point.y) < reach * unit;
    };
    m_HoverHandle = -1;
    // The pivot is tested first so that it can still be grabbed where it lies over a scale handle.
    // Among the others the lowest index wins.
    if (within(m_Pivot, kPivotHit)) {
        m_HoverHandle = 9;
    } else {
        for (int handle = 0; handle <= 8; ++handle) {
            if (within(GetHandlePosition(handle, unit), kHandleHit)) {
                m_HoverHandle = handle;
                break;
            }
        }
    }
    return m_HoverHandle;
}

bool BoundingRectangle::IsNearCentre(const Camera* camera, const vec2& point) const
{
    if (!vlAssert(camera != nullptr, __FILE__, __LINE__))
        return false;
    // The floor of 2 world units keeps the centre reachable when zoomed in: a unit of 0.5 gives a
    // radius of 4, but a unit of 0.1 would give only 0.8, so 2 is used.
    return Length(point - GetCentre()) <= std::max(8.f * ScreenUnit(camera), 2.f);
}

bool BoundingRectangle::IsValid() const
{
    return Length(m_Max - m_Min) >= 1e-5f;
}

void BoundingRectangle::MakeSquare()
{
    const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (editor == nullptr)
        return;
    const float width = m_Max.x - m_Min.x;
    const float height = m_Max.y - m_Min.y;
    float side = width >= height ? width : height;
    const float least = detail_boundingrectangle::kHandleMargin * ScreenUnit(editor->GetCamera());
    if (least > width || least > height)
        side = least;
    // The square grows from the minimum corner, so the box centre moves when the sides differ: 30
    // by 20 at (0, 0) becomes 30 by 30, and the centre goes from (15, 10) to (15, 15).
    m_Max = m_Min + vec2(side, side);
}

void BoundingRectangle::ClearBox()
{
    m_Min = vec2();
    m_Max = vec2();
    // The pivot position and the active and hover handles are left as they were; only these flags
    // and the corners change.
    m_ResetPivot = true;
    m_PivotMoved = false;
    m_PivotHovered = false;
}

vec3 BoundingRectangle::FillColour(bool forBox) const
{
    // Hovering takes precedence over a moved pivot. The guide colour applies to the box handles
    // only, since DrawPivotGL passes false for forBox.
    if (m_PivotHovered) {
        const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
        if (forBox && editor != nullptr && editor->IsUVGuideShown())
            return AppearanceRgb("UVGuideColor");
        return AppearanceRgb("SelectingColor");
    }
    if (m_PivotMoved)
        return detail_boundingrectangle::kMovedPivotColour;
    return AppearanceRgb("PatternEditorColor");
}

void BoundingRectangle::DrawBoxGL(const Camera* camera, const vec3& colour, float pointSize) const
{
    using namespace detail_boundingrectangle;
    const float unit = ScreenUnit(camera);
    const vec2 lb = GetHandlePosition(0, unit), rt = GetHandlePosition(4, unit);
    const vec2 bottomCentre = GetHandlePosition(1, unit), topCentre = GetHandlePosition(5, unit);
    const vec2 leftCentre = GetHandlePosition(7, unit), rightCentre = GetHandlePosition(3, unit);
    const vec2 rotation = GetHandlePosition(8, unit);
    const auto outline = [&]() {
        glBegin(GL_LINE_STRIP);
        glVertex2f(lb.x, lb.y);
        glVertex2f(rt.x, lb.y);
        glVertex2f(rt.x, rt.y);
        glVertex2f(lb.x, rt.y);
        glVertex2f(lb.x, lb.y);
        glEnd();
    };
    const auto points = [&](float size, const vec3& c, int first, int last) {
        glPointSize(size);
        glColor3f(c.x, c.y, c.z);
        glBegin(GL_POINTS);
        for (int h = first; h <= last; ++h) {
            const vec2 p = GetHandlePosition(h, unit);
            glVertex2f(p.x, p.y);
        }
        glEnd();
    };

    // The saved groups cover the smoothing, stipple, point size and colour changes made below, so
    // glPopAttrib hands the caller its state back.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glDisable(GL_POINT_SMOOTH);
    glColor3f(0.8f, 0.8f, 0.8f);
    outline();
    glEnable(GL_LINE_STIPPLE);
    // 43690 is 0xAAAA, alternating bits. Each bit is stretched over 4 pixels, giving dashes of 4
    // on and 4 off that let the solid grey outline drawn before show through the gaps. Stippling
    // stays on for the centre and rotation lines too.
    glLineStipple(4, 43690);
    glColor3f(colour.x, colour.y, colour.z);
    outline();
    // The centre cross is faint unless the pivot sits at the centre. The alpha has an effect only
    // with blending on, which this method does not enable itself.
    glColor4f(colour.x, colour.y, colour.z, m_PivotAtCentre ? 1.f : 0.2f);
    glBegin(GL_LINES);
    glVertex2f(topCentre.x, bottomCentre.y);
    glVertex2f(topCentre.x, topCentre.y);
    glVertex2f(leftCentre.x, leftCentre.y);
    glVertex2f(rightCentre.x, rightCentre.y);
    glEnd();
    // The larger points go first and the 4 pixel fill is drawn over them, which leaves a rim in
    // the box colour. Swapping the two calls would hide the fill.
    points(pointSize + 5.f, colour, 0, 7);
    points(4.f, FillColour(true), 0, 7);

    // Point smoothing is switched on only now, so the rotation handle is drawn round while the
    // eight scale handles stay square.
    glEnable(GL_POINT_SMOOTH);
    glColor3f(colour.x, colour.y, colour.z);
    glBegin(GL_LINES);
    glVertex2f(topCentre.x, topCentre.y);
    glVertex2f(rotation.x, rotation.y);
    glEnd();
    points(pointSize + 5.f, colour, 8, 8);
    // A hovered pivot gives this handle the selecting colour even while the UV guide is shown,
    // whereas the scale handles then take the guide colour from FillColour.
    const vec3 rotationFill = m_PivotHovered ? AppearanceRgb("SelectingColor") : FillColour(true);
    points(4.f, rotationFill, 8, 8);
    glPopAttrib();
}

void BoundingRectangle::DrawPivotGL(const Camera* camera, const vec3& colour, float pointSize) const
{
    // Each arm of the cross runs from a to 2a away from the pivot, leaving a gap around the dot.
    // With a unit of 0.5, a is 3 and the arms span 3 to 6 world units.
    const float a = 6.f * ScreenUnit(camera);
    const vec2 p = m_Pivot;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glEnable(GL_POINT_SMOOTH);
    glEnable(GL_LINE_SMOOTH);
    glColor3f(colour.x, colour.y, colour.z);
    glBegin(GL_LINES);
    glVertex2f(p.x, p.y + a);
    glVertex2f(p.x, p.y + 2.f * a);
    glVertex2f(p.x, p.y - a);
    glVertex2f(p.x, p.y - 2.f * a);
    glVertex2f(p.x + a, p.y);
    glVertex2f(p.x + 2.f * a, p.y);
    glVertex2f(p.x - a, p.y);
    glVertex2f(p.x - 2.f * a, p.y);
    glEnd();
    glPointSize(2.f * pointSize + 5.f);
    glBegin(GL_POINTS);
    glVertex2f(p.x, p.y);
    glEnd();
    const vec3 fill = FillColour(false);
    glPointSize(5.f);
    glColor3f(fill.x, fill.y, fill.z);
    glBegin(GL_POINTS);
    glVertex2f(p.x, p.y);
    glEnd();
    glPopAttrib();
}

void BoundingRectangle::DrawBoxPainter(QPainter& painter, const Camera* camera, const vec3& colour) const
{
    using namespace detail_boundingrectangle;
    const float unit = ScreenUnit(camera);
    const vec2 lb = GetHandlePosition(0, unit), rt = GetHandlePosition(4, unit);
    const vec2 topCentre = GetHandlePosition(5, unit), rotation = GetHandlePosition(8, unit);
    const QColor c = ToQColor(colour);
    painter.save();
    QPen dashed = MakePen(c, 1.0);
    dashed.setStyle(Qt::DashLine);
    painter.setPen(dashed);
    painter.drawRect(QRectF(lb.x, lb.y, rt.x - lb.x, rt.y - lb.y));
    painter.drawLine(QPointF(topCentre.x, topCentre.y), QPointF(rotation.x, rotation.y));
    if (m_PivotAtCentre) {
        const vec2 b = GetHandlePosition(1, unit), l = GetHandlePosition(7, unit), r = GetHandlePosition(3, unit);
        painter.drawLine(QPointF(b.x, b.y), QPointF(topCentre.x, topCentre.y));
        painter.drawLine(QPointF(l.x, l.y), QPointF(r.x, r.y));
    }
    // The order of the pair matters: 6 pixel points in the box colour, then 4 pixel white ones on
    // top, leaving a rim of 1 pixel.
    for (const auto& [penColour, width] :
         {std::pair<QColor, qreal>(c, 6.0), std::pair<QColor, qreal>(Qt::white, 4.0)}) {
        painter.setPen(MakePen(penColour, width));
        for (int h = 0; h <= 8; ++h) {
            const vec2 p = GetHandlePosition(h, unit);
            painter.drawPoint(QPointF(p.x, p.y));
        }
    }
    painter.restore();
}

void BoundingRectangle::DrawPivotPainter(QPainter& painter, const Camera* camera, const vec3& colour) const
{
    using namespace detail_boundingrectangle;
    const float a = 6.f * ScreenUnit(camera);
    const QPointF p(m_Pivot.x, m_Pivot.y);
    painter.save();
    painter.setPen(MakePen(painter.pen().color(), 7.0));
    painter.drawPoint(p);
    QColor fill = Qt::white;
    // Hovered is tested before moved, the same precedence as in FillColour, but the resting fill
    // here is white.
    if (m_PivotHovered)
        fill = ToQColor(AppearanceRgb("SelectingColor"));
    else if (m_PivotMoved)
        fill = ToQColor(kMovedPivotColour);
    painter.setPen(MakePen(fill, 5.0));
    painter.drawPoint(p);
    painter.setPen(MakePen(ToQColor(colour), 1.0));
    painter.drawLine(QPointF(p.x(), p.y() + a), QPointF(p.x(), p.y() + 2 * a));
    painter.drawLine(QPointF(p.x(), p.y() - a), QPointF(p.x(), p.y() - 2 * a));
    painter.drawLine(QPointF(p.x() + a, p.y()), QPointF(p.x() + 2 * a, p.y()));
    painter.drawLine(QPointF(p.x() - a, p.y()), QPointF(p.x() - 2 * a, p.y()));
    painter.restore();
}

// The anchor is the point that stays put during a drag, so it lies opposite the dragged corner or
// edge. Mode 5 drags the upper right corner and anchors at a; mode 2 drags the lower left one and
// anchors at b.
vec2 GetTransformAnchor(int mode, const vec2& a, const vec2& b)
{
    switch (mode) {
    case 1:
    case 10:
        return (a + b) * 0.5f;
    case 2:
    case 6:
        return b;
    case 3:
    case 7:
    case 8:
        return {a.x, b.y};
    case 4:
        return {b.x, a.y};
    case 5:
    case 9:
        return a;
    default:
        return {};
    }
}

vec2 GetHandleScale(const BoundingRectangle& box, int mode, const vec2& offset)
{
    const float w = box.m_Max.x - box.m_Min.x;
    const float h = box.m_Max.y - box.m_Min.y;
    constexpr float tiny = 1e-5f;
    const auto uniform = [&](float sx, float sy) {
        if (w <= tiny || h <= tiny)
            return vec2(1.f, 1.f);
        // The larger factor wins, so a corner drag shrinks the box only if both axes move inwards.
        // For a 100 by 50 box in mode 5, offset (20, 5) gives 1.2 and 1.1, so 1.2; offset (-50, 0)
        // gives 0.5 and 1, so 1.
        const float s = std::max(sx, sy);
        return vec2(s, s);
    };
    switch (mode) {
    case 2:
        return uniform((w - offset.x) / w, (h - offset.y) / h);
    case 3:
        return uniform((w + offset.x) / w, (h - offset.y) / h);
    case 4:
        return uniform((w - offset.x) / w, (h + offset.y) / h);
    case 5:
        return uniform((w + offset.x) / w, (h + offset.y) / h);
    case 8:
        return h <= tiny ? vec2(1.f, 1.f) : vec2(1.f, (h - offset.y) / h);
    case 9:
        return h <= tiny ? vec2(1.f, 1.f) : vec2(1.f, (h + offset.y) / h);
    case 7:
        // Nothing clamps the factor: dragging the right edge of a 100 wide box by -150 gives -0.5,
        // which mirrors it.
        return w <= tiny ? vec2(1.f, 1.f) : vec2((w + offset.x) / w, 1.f);
    // Mode 6, the left edge, is handled here along with any mode not listed above.
    default:
        return w <= tiny ? vec2(1.f, 1.f) : vec2((w - offset.x) / w, 1.f);
    }
}

void UpdatePatternTransformBox(BoundingRectangle& box, bool selectedOnly)
{
    IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (editor == nullptr)
        return;
    std::vector<Shape2D*> pieces;
    for (Pattern* pattern : editor->GetPatterns()) {
        if (pattern == nullptr || pattern->IsCurved() || pattern->IsSpecialPattern())
            continue;
        if (selectedOnly && !pattern->IsSelected())
            continue;
        pieces.push_back(pattern);
    }
    // With no pieces SetFromShapes would leave its inverted start box, so the box is cleared
    // instead and its pivot flags are reset.
    if (pieces.empty()) {
        box.ClearBox();
        return;
    }
    // Bounds are refreshed before the merge because SetFromShapes reads only the cached boxes.
    for (Shape2D* piece : pieces)
        piece->UpdateBounds();
    box.SetFromShapes(pieces);
    if (box.IsValid())
        box.MakeSquare();
}

void DrawUVGuideFrame(BoundingRectangle& box)
{
    IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (editor == nullptr)
        return;
    if (editor->GetPatterns().empty()) {
        // Only the corners are zeroed; unlike ClearBox, this leaves the pivot flags alone.
        box.m_Min = vec2();
        box.m_Max = vec2();
        return;
    }
    const vec3 colour = AppearanceRgb("UVGuideColor");
    // This margin is in world units and is not multiplied by ScreenUnit, so the gap around the box
    // grows and shrinks on screen with the zoom.
    constexpr float margin = 15.f;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glLineWidth(IPatternHost::Get().GetAppearanceValue("UVGuideLineWidth"));
    glColor3f(colour.x, colour.y, colour.z);
    glBegin(GL_LINE_STRIP);
    glVertex2f(box.m_Min.x - margin, box.m_Min.y - margin);
    glVertex2f(box.m_Max.x + margin, box.m_Min.y - margin);
    glVertex2f(box.m_Max.x + margin, box.m_Max.y + margin);
    glVertex2f(box.m_Min.x - margin, box.m_Max.y + margin);
    glVertex2f(box.m_Min.x - margin, box.m_Min.y - margin);
    glEnd();
    glPopAttrib();
}

} // namespace Velira
