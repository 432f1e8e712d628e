/*
 * Draws the texture gizmo's handles, ring and axis lines in window pixels, and turns mouse
 * positions into scale factors, cursor codes and picked names. SetAnchor has to run first, since
 * it stores the anchor and angle from which Draw and DragScale place the handles on the screen.
 * Pick repeats Draw in OpenGL selection mode, so the drawing order also decides which part wins a
 * click.
 */
#include <GL/glew.h>

#include "engine/tools/TextureEdit3D.h"

#include "engine/scene/camera/Camera.h"

#include <GL/glu.h>

#include <cmath>

namespace Velira {

namespace detail_texture_edit_3d {

constexpr float kDegrees = 3.14159265358979f / 180.f;
constexpr float kCorner = 63.64f; // the radius times cos 45 degrees

// Base axis directions in degrees of handles 0 to 7, taken modulo 180.
constexpr int kAxisDirection[8] = {90, 45, 0, 135, 90, 45, 0, 135};

void Circle(float radius)
{
    // The last vertex, i = 73, lands on 73 * 360 / 73 = 360 degrees, so the open strip closes on
    // its first point.
    constexpr int n = 74;
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) * 360.f / static_cast<float>(n - 1) * kDegrees;
        glVertex3f(radius * std::cos(a), radius * std::sin(a), 0.f);
    }
    glEnd();
}

} // namespace detail_texture_edit_3d

using namespace detail_texture_edit_3d;

TextureEdit3D::TextureEdit3D()
    : handles{vec3(0.f, kRadius, 0.f),      vec3(kCorner, kCorner, 0.f), vec3(kRadius, 0.f, 0.f),
              vec3(kCorner, -kCorner, 0.f), vec3(0.f, -kRadius, 0.f),    vec3(-kCorner, -kCorner, 0.f),
              vec3(-kRadius, 0.f, 0.f),     vec3(-kCorner, kCorner, 0.f)}
{
    type = 36;
}

void TextureEdit3D::Reset()
{
    // With no picked element Pick returns -1 before it touches GL. The anchor, axes, angle and
    // display scale keep their old values.
    pickedElement = nullptr;
    pickedTriangle = -1;
    dragScale = vec2(1.f, 1.f);
}

void TextureEdit3D::SetAnchor(const vec3& anchorPoint, const vec3& u, const vec3& v, float facingValue,
                              const Camera& camera)
{
    anchor = anchorPoint;
    uAxis = u;
    vAxis = v;
    facing = facingValue;
    // The angle is measured between two projected points, so it holds for the camera passed here.
    // Draw projects the anchor afresh but takes the angle as stored, so a turned view needs
    // another call.
    const vec2 along = camera.WorldToScreen(anchor + u) - camera.WorldToScreen(anchor);
    angle = GetAngle2D(along.x, along.y);
    if (facing > 0.f)
        angle -= 180.f;
}

void TextureEdit3D::DragScale(std::uint32_t handle, const vec2& mouse, const Camera& camera)
{
    if (!IsHandle(handle))
        return;
    const int index = static_cast<int>(handle - kFirstHandle);
    const vec2 c = camera.WorldToScreen(anchor);
    const vec3 h = handles[static_cast<std::size_t>(index)];
    const float a = angle * kDegrees;
    // Turns the handle's rest position by the same angle that Draw rotates by, so d points from
    // the centre to the handle as the screen shows it.
    vec2 d(h.x * std::cos(a) - h.y * std::sin(a), h.x * std::sin(a) + h.y * std::cos(a));
    const float length = Length(d);
    d = length < 1e-5f ? vec2(1.f, 0.f) : vec2(d.x / length, d.y / length);
    const vec2 m = mouse - c;
    // Keeps the part of the mouse offset that lies along the handle's direction. For the top
    // handle at angle 0, an offset of (40, 135) gives r = 135 and a V scale of 135 / 90 = 1.5. The
    // absolute value keeps the scale from turning negative when the mouse crosses the centre.
    const float r = std::fabs(Dot(m, d));
    // A side handle scales one axis and sets the other to 1. A corner uses the whole distance for
    // both: an offset of (54, 72) is 90 long and gives 1 on each axis.
    if (index == 0 || index == 4)
        dragScale = vec2(1.f, r / kRadius);
    else if (index == 2 || index == 6)
        dragScale = vec2(r / kRadius, 1.f);
    else
        dragScale = vec2(Length(m) / kRadius, Length(m) / kRadius);
}

int TextureEdit3D::GetHandleCursor(std::uint32_t handle) const
{
    if (!IsHandle(handle))
        return 23;
    // The remainder keeps the sign of the angle, so a negative one is lifted into 0 to 359 before
    // the ranges are tested. An angle of -170 becomes 190, and handle 1 gives (45 + 190) % 180 =
    // 55, cursor 5.
    int a = static_cast<int>(angle) % 360;
    if (a < 0)
        a += 360;
    const int direction = (kAxisDirection[handle - kFirstHandle] + a) % 180;
    if (direction >= 22 && direction < 67)
        return 5;
    if (direction >= 67 && direction < 112)
        return 6;
    if (direction >= 112 && direction < 157)
        return 7;
    // Takes both ends of the half turn, 157 to 179 and 0 to 21, which meet at the horizontal.
    return 8;
}

float TextureEdit3D::MouseAngle(const vec2& p, const vec2& q)
{
    return GetAngle2D(q.x - p.x, q.y - p.y);
}

void TextureEdit3D::Draw(bool pickMode, int x, int y, const Camera& camera) const
{
    // The attribute stack does not hold the matrices, so both are pushed separately and popped by
    // hand at the end.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    const GLint viewport[4] = {camera.viewportX, camera.viewportY, camera.viewportWidth, camera.viewportHeight};
    // The pick matrix has to be multiplied in before glOrtho, so that it enlarges the area around
    // the point after the projection is applied.
    if (pickMode)
        gluPickMatrix(x, y, 8, 8, const_cast<GLint*>(viewport));
    glOrtho(viewport[0], viewport[0] + viewport[2], viewport[1], viewport[1] + viewport[3], -1000.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const vec2 centre = camera.WorldToScreen(anchor);
    // Vertices are scaled first, then turned, then moved, so the display scale stretches the gizmo
    // along its own axes and not along the window's.
    glTranslatef(centre.x, centre.y, 0.f);
    glRotatef(angle, 0.f, 0.f, 1.f);
    glScalef(displayScale.x, displayScale.y, 1.f);

    // The axis lines show the texture's directions; they are never picked.
    if (!pickMode) {
        glLoadName(kAxes);
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(4, 0xAAAA);
        glLineWidth(1.f);
        glColor3f(1.f, 1.f, 0.f);
        glBegin(GL_LINES);
        for (const vec2 end : {vec2(0.f, -87.f), vec2(86.5f, 0.f), vec2(-86.5f, 0.f)}) {
            glVertex3f(0.f, 0.f, 0.f);
            glVertex3f(end.x, end.y, 0.f);
        }
        glEnd();
        glDisable(GL_LINE_STIPPLE);
        glLineWidth(2.f);
        glColor3f(1.f, 0.f, 0.f);
        glBegin(GL_LINES);
        glVertex3f(0.f, 0.f, 0.f);
        glVertex3f(0.f, 87.f, 0.f);
        glEnd();
    }

    const auto points = [&](float cornerSize, float sideSize) {
        // Corners (1, 3, 5, 7) are drawn before sides (0, 2, 4, 6). A name cannot be loaded
        // between glBegin and glEnd, so each handle has its own pair.
        for (const int first : {1, 0}) {
            glPointSize(first == 1 ? cornerSize : sideSize);
            for (int i = first; i < 8; i += 2) {
                glLoadName(kFirstHandle + static_cast<std::uint32_t>(i));
                glBegin(GL_POINTS);
                const vec3& h = handles[static_cast<std::size_t>(i)];
                glVertex3f(h.x, h.y, 0.f);
                glEnd();
            }
        }
    };
    glColor3f(1.f, 1.f, 1.f);
    points(6.f, 4.f);
    glColor3f(1.f, 0.f, 0.f);
    points(8.f, 5.f);

    glLoadName(kRing);
    glLineWidth(2.f);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(4, 0xAAAA);
    glColor3f(1.f, 1.f, 0.f);
    Circle(kRadius);
    glDisable(GL_LINE_STIPPLE);
    glColor4f(0.f, 0.f, 0.f, 1.f);
    Circle(kRadius);

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}

std::int64_t TextureEdit3D::Pick(int x, int y, const Camera& camera, std::array<unsigned int, 512>& buffer) const
{
    if (pickedElement == nullptr)
        return -1;
    glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    // glLoadName replaces the top of the name stack and needs an entry there. With this single
    // entry, a hit record is four values long: name count, nearest depth, farthest depth, name.
    glPushName(0);
    Draw(true, x, y, camera);
    // A buffer overflow gives a negative count; the loop is then skipped and the result is -1.
    const int hits = glRenderMode(GL_RENDER);
    // Every part lies at the same depth: the first drawn wins, so a handle beats the ring.
    std::int64_t chosen = -1;
    for (int i = 0; i < hits && i < 128; ++i) {
        const std::uint32_t name = buffer[static_cast<std::size_t>(4 * i + 3)];
        if (name != kAxes && name != 0) {
            chosen = name;
            break;
        }
    }
    return chosen;
}

} // namespace Velira
