/*
 * Turns mouse points into a handle choice, an angle or a stretch, and draws the frame that shows
 * the result. Initialize has to run first, because it sets the outline, the handle positions and
 * the owner whose camera the other methods use. Points arrive in pattern coordinates, pass through
 * ToScreen and are then compared with the centre in window pixels, the unit of radius and handles.
 * PickHandle stores its answer in activeHandle, ScaleByHandle writes scaleX and scaleY, and Draw
 * reads both scales together with angle.
 */
#include "engine/material/graphic/TextureEdit.h"

#include "engine/core/util/GeometryHelpers.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/scene/camera/Camera.h"

#include <GL/glew.h>
#include <cmath>

namespace Velira {

namespace detail_texture_edit {

constexpr float kHandleReach = 6.f; // pixels
constexpr float kDegreesToRadians = 0.017453292f;
constexpr int kGrainLineMode = 39;

vec2 Turn(const vec2& v, float degrees)
{
    const float r = degrees * kDegreesToRadians;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

bool InGrainLineMode(const IPatternEditorContext* owner)
{
    return owner != nullptr && owner->GetEditMode() == kGrainLineMode;
}

} // namespace detail_texture_edit

using namespace detail_texture_edit;

TextureEdit::TextureEdit() = default;

void TextureEdit::Initialize(IPatternEditorContext* editor)
{
    // The radius has to be set before the outline and the ring below, as both are computed from
    // it.
    radius = 90.f;
    angle = 0.f;
    scaleX = 1.f;
    scaleY = 1.f;
    activeHandle = 9;
    editing = false;
    pressAngle = 0.f;
    owner = editor;
    m_IsDummy = true;
    std::vector<vec2> points;
    std::vector<int> kinds;
    MakeCirclePoints(vec2(0.f, 0.f), radius, points, kinds);
    BuildOutline(points, std::vector<qint32>(kinds.begin(), kinds.end()), nullptr, true, false, true);
    // The diagonal handles lie on the circle too: 90 * sqrt(0.5) is about 63.6 on each axis. The
    // ring runs clockwise from the top, so even indices are on the axes and odd ones on the
    // diagonals; picking, scaling and drawing rely on this order.
    const float d = radius * std::sqrt(0.5f);
    const vec2 ring[8] = {{0.f, radius},  {d, d},   {radius, 0.f},  {d, -d},
                          {0.f, -radius}, {-d, -d}, {-radius, 0.f}, {-d, d}};
    for (int i = 0; i < 8; ++i)
        handles[i] = ring[i];
    m_IsShown2D = false;
}

void TextureEdit::SetPivot(const vec2& pivot)
{
    // Replaces the whole matrix, so nothing but the translation survives; the bounds are then
    // refreshed because GetCentre takes the centre from them.
    m_Matrix = MakeTranslation2D(pivot);
    UpdateBounds();
}

vec2 TextureEdit::GetCentre()
{
    UpdateBounds();
    return m_BoundingRectangle.GetCentre();
}

vec2 TextureEdit::TurnedHandle(int i) const
{
    return Turn(handles[i], angle);
}

vec2 TextureEdit::ToScreen(const vec2& point) const
{
    const Camera* camera = owner != nullptr ? owner->GetCamera() : nullptr;
    return camera != nullptr ? camera->WorldToScreen(vec3(point.x, point.y, 0.f)) : point;
}

int TextureEdit::PickHandle(const vec2& point)
{
    const vec2 s = ToScreen(point);
    const vec2 c = ToScreen(GetCentre());
    int nearest = 0;
    float nearestDistance = 0.f;
    for (int i = 0; i < 8; ++i) {
        // The handle offsets are already pixels, so adding the centre's screen position gives a
        // screen point without another camera call.
        const float distance = Length(TurnedHandle(i) + c - s);
        if (i == 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    // In grain-line mode a handle hit is reported as the ring, and ScaleByHandle ignores code 8,
    // so such a hit cannot stretch the frame.
    const int candidate = InGrainLineMode(owner) ? 8 : nearest;
    // Handles are tested before the ring because they lie on it. With angle 0, a point 90 pixels
    // right of the centre and 4 up is 4 pixels from handle 2 and gives 2, though the ring is in
    // reach as well. A distance of exactly 6 is a miss.
    if (nearestDistance < kHandleReach)
        activeHandle = candidate;
    else if (std::fabs(Length(s - c) - radius) < kHandleReach)
        activeHandle = 8;
    else
        activeHandle = 9;
    return activeHandle;
}

float TextureEdit::GetAngleTo(const vec2& point) const
{
    // GetCentre refreshes the bounds and so is not const; the cast lets this const query use it.
    TextureEdit& self = const_cast<TextureEdit&>(*this);
    const vec2 d = ToScreen(point) - ToScreen(self.GetCentre());
    return GetAngle2D(d.x, d.y);
}

void TextureEdit::ScaleByHandle(int handle, const vec2& point)
{
    if (handle < 0 || handle > 7)
        return;
    const vec2 d = ToScreen(point) - ToScreen(GetCentre());
    // The direction includes the frame's angle, so a turned frame is stretched along its own axes
    // and not along the window's.
    vec2 u = TurnedHandle(handle);
    if (Length(u) < 0.00001f)
        u = vec2(1.f, 0.f);
    else
        Normalize2(u);
    // The projection ignores sideways movement, and the absolute value keeps the scale from going
    // negative when the point crosses the centre. With angle 0, handle 2 dragged to 45 pixels
    // right of the centre gives scaleX 45 / 90 = 0.5.
    const float along = std::fabs(Dot(u, d)) / radius;
    if (handle == 0 || handle == 4)
        scaleY = along;
    else if (handle == 2 || handle == 6)
        scaleX = along;
    else
        scaleX = scaleY = Length(d) / radius;
}

std::vector<vec2> TextureEdit::ArcPoints(float arcRadius, float sweep)
{
    // A sweep of 360 gives 74 points and one of 10 gives 4, at 0, 3.33, 6.67 and 10 degrees.
    // Dividing by count - 1 puts the last point exactly on the sweep, which closes a full circle,
    // and the 2 keeps that divisor at 1 or more for a sweep of 0.
    const int count = 2 + static_cast<int>(sweep / 5.f);
    std::vector<vec2> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float a = sweep * static_cast<float>(i) / static_cast<float>(count - 1) * kDegreesToRadians;
        points.emplace_back(arcRadius * std::cos(a), arcRadius * std::sin(a));
    }
    return points;
}

void TextureEdit::DrawArc(float arcRadius, float sweep)
{
    glBegin(GL_LINE_STRIP);
    for (const vec2& p : ArcPoints(arcRadius, sweep))
        glVertex2f(p.x, p.y);
    glEnd();
}

void TextureEdit::Draw(bool plain)
{
    const Camera* camera = owner != nullptr ? owner->GetCamera() : nullptr;
    // Leaving before the first push keeps the attribute and matrix stacks balanced.
    if (!m_IsShown2D || camera == nullptr)
        return;
    const bool grainLine = InGrainLineMode(owner);
    const vec2 centre = ToScreen(GetCentre());
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_ENABLE_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // One unit becomes one window pixel, in the same coordinates that ToScreen returns for the
    // centre.
    glOrtho(camera->viewportX, camera->viewportX + camera->viewportWidth, camera->viewportY,
            camera->viewportY + camera->viewportHeight, -10000.0, 10000.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // OpenGL applies these in reverse: a vertex is scaled on the frame's own axes, then turned,
    // then moved to the centre.
    glTranslatef(centre.x, centre.y, 0.f);
    glRotatef(angle, 0.f, 0.f, 1.f);
    glScalef(scaleX, scaleY, 1.f);

    // The circle about the centre, in window pixels.
    const std::vector<vec2> outline = ArcPoints(radius, 360.f);
    const auto strip = [&outline] {
        glBegin(GL_LINE_STRIP);
        for (const vec2& p : outline)
            glVertex2f(p.x, p.y);
        glEnd();
    };
    const auto point = [](const vec2& p, float size) {
        glPointSize(size);
        glBegin(GL_POINTS);
        glVertex2f(p.x, p.y);
        glEnd();
    };

    if (!plain) {
        // A solid black line goes under the dashed circle, so its gaps show black on a background
        // of any colour.
        glColor4f(0.f, 0.f, 0.f, 1.f);
        glLineWidth(2.f);
        strip();
    }
    if (plain)
        glColor3f(0.5f, 0.5f, 0.5f);
    else if (grainLine)
        glColor3f(1.f, 0.8f, 0.3f);
    else
        glColor3f(1.f, 1.f, 0.f);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(4, 0xAAAA);
    glLineWidth(2.f);
    strip();

    glLineWidth(1.f);
    plain ? glColor3f(0.f, 1.f, 0.f) : glColor3f(1.f, 1.f, 0.f);
    // Two dashed segments: centre to bottom handle, and right handle to left handle. The upper
    // half is left for the solid line below, which shows which way the frame's top points.
    glBegin(GL_LINES);
    glVertex2f(0.f, 0.f);
    glVertex2f(handles[4].x, handles[4].y);
    glVertex2f(handles[2].x, handles[2].y);
    glVertex2f(handles[6].x, handles[6].y);
    glEnd();

    glDisable(GL_LINE_STIPPLE);
    glLineWidth(2.f);
    plain ? glColor3f(1.f, 1.f, 0.f) : glColor3f(1.f, 0.f, 0.f);
    glBegin(GL_LINES);
    glVertex2f(0.f, 0.f);
    glVertex2f(handles[0].x, handles[0].y);
    glEnd();

    const auto handleColour = [plain, grainLine] {
        if (plain)
            glColor3f(0.5f, 0.5f, 0.5f);
        else if (grainLine)
            glColor3f(0.6f, 0.6f, 0.6f);
        else
            glColor3f(1.f, 0.f, 0.f);
    };
    if (grainLine) {
        const vec2 top = handles[0];
        glBegin(GL_LINES);
        glVertex2f(top.x, top.y);
        // A single slanted stroke makes half an arrowhead: from (0, 90) it runs to (-9, 72).
        glVertex2f(top.x - 0.1f * top.y, 0.8f * top.y);
        glEnd();
        glColor3f(0.75f, 1.f, 0.f);
        point(top, 15.f);
        if (!plain) {
            handleColour();
            glEnable(GL_LINE_STIPPLE);
            for (const vec2& h : handles) {
                // DrawArc draws about the local origin, so each handle gets its own translation,
                // undone before the next.
                glPushMatrix();
                glTranslatef(h.x, h.y, 0.f);
                DrawArc(8.f, 360.f);
                glPopMatrix();
            }
            glDisable(GL_LINE_STIPPLE);
        }
    } else {
        handleColour();
        for (int i = 0; i < 8; ++i)
            point(handles[i], i % 2 == 0 ? 5.f : 8.f);
        point(handles[7], 8.f);
        plain ? glColor3f(0.5f, 0.5f, 0.5f) : glColor3f(1.f, 1.f, 1.f);
        // Smaller points over the first ones leave a rim of the handle colour. Point sizes are in
        // pixels and do not follow glScalef; only the positions do.
        for (int i = 0; i < 8; ++i)
            point(handles[i], i % 2 == 0 ? 3.f : 5.f);
    }

    // Each matrix stack is popped in its own mode. The attribute push does not cover the matrix
    // mode, so drawing ends in GL_MODELVIEW.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}

} // namespace Velira
