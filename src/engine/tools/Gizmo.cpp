// GLEW first: it refuses to follow gl.h.
#include <GL/glew.h>

#include "engine/tools/Gizmo.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/CurrentInputState.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/MarkerDrawing.h"
#include "engine/scene/camera/Camera.h"

#include <GL/glu.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velira {

namespace GizmoDetail {

constexpr float kGizmoPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.f * kGizmoPi;

// A vector of length 1e-5 or less has no usable direction and becomes the X axis, so callers can
// go on with a unit vector.
vec3 Unit(vec3 v)
{
    if (Normalize3(v) <= 1e-5f)
        return vec3(1.f, 0.f, 0.f);
    return v;
}

vec3 Axis(int index)
{
    return index == 0 ? vec3(1.f, 0.f, 0.f) : index == 1 ? vec3(0.f, 1.f, 0.f) : vec3(0.f, 0.f, 1.f);
}

// Cuts the ray with the plane through centre across normal; false when they are parallel.
bool CutPlane(const vec3& origin, const vec3& direction, const vec3& centre, const vec3& normal, vec3& hit)
{
    // The cosine between ray and normal when both are unit vectors; near zero the division below
    // would blow up. For a ray from (0, 0, 10) along -Z and the plane z = 0, along is -1 and the
    // numerator -10, so the hit lies 10 along the ray at z = 0.
    const float along = Dot(normal, direction);
    if (std::abs(along) < 1e-5f)
        return false;
    hit = origin + direction * (Dot(normal, centre - origin) / along);
    return true;
}

// The parameter along the line (point, unit direction) of its point closest to the ray.
float ClosestLineParameter(const vec3& point, const vec3& direction, const vec3& rayOrigin, const vec3& rayDirection)
{
    // Both directions must have unit length, since the formula leaves out their squared lengths.
    // For the X axis through the origin and a ray from (3, 0, 10) along -Z, b is 0, d is -3 and
    // the denominator 1, which gives 3. Parallel lines have no single closest point and give 0.
    const vec3 w = point - rayOrigin;
    const float b = Dot(direction, rayDirection);
    const float d = Dot(direction, w);
    const float e = Dot(rayDirection, w);
    const float denominator = 1.f - b * b;
    if (std::abs(denominator) < 1e-12f)
        return 0.f;
    return (b * e - d) / denominator;
}

// Draws an arc in the XY plane from the +X axis, in steps of at most 5 degrees. The last point
// falls exactly on the end angle: 360 degrees gives n = 72 and 74 points, the last on top of the
// first, so the open strip still closes.
void Circle(float radius, float degrees)
{
    const int n = static_cast<int>(degrees / 5.f);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < n + 2; ++i) {
        const float a = degrees * kGizmoPi / 180.f * static_cast<float>(i) / static_cast<float>(n + 1);
        glVertex3f(radius * std::cos(a), radius * std::sin(a), 0.f);
    }
    glEnd();
}

void DrawLine(const vec3& a, const vec3& b)
{
    glBegin(GL_LINES);
    glVertex3f(a.x, a.y, a.z);
    glVertex3f(b.x, b.y, b.z);
    glEnd();
}

// An arrowhead (a cone, tip outward) or a scale head (a cylinder) whose base sits 70 pixels from the
// centre along the unit direction and whose end is at 80.
void Head(const vec3& direction, bool cone)
{
    glPushMatrix();
    glTranslatef(direction.x * 70.f, direction.y * 70.f, direction.z * 70.f);
    // The quadric is drawn along +z: turn +z onto the direction.
    const vec3 z(0.f, 0.f, 1.f);
    // The cross product is the axis that turns +z onto the direction: for +X it is +Y with an
    // angle of 90 degrees. For a direction along +z or -z it vanishes, so +z needs no turn and -z
    // takes a half turn about X.
    const vec3 axis = Cross(z, direction);
    const float angle = std::acos(std::clamp(Dot(z, direction), -1.f, 1.f)) * 180.f / kGizmoPi;
    if (Length(axis) > 1e-6f)
        glRotatef(angle, axis.x, axis.y, axis.z);
    else if (Dot(z, direction) < 0.f)
        glRotatef(180.f, 1.f, 0.f, 0.f);
    gluCylinder(MarkerQuadric(), 5.0, cone ? 0.0 : 5.0, 10.0, 10, 5);
    glPopMatrix();
}

void Quad(const vec3& a, const vec3& b, const vec3& c, const vec3& d)
{
    glBegin(GL_QUADS);
    for (const vec3& p : {a, b, c, d})
        glVertex3f(p.x, p.y, p.z);
    glEnd();
}

// A pattern or a pin moves itself (its cloth decides what of it moves); other elements move their
// selected parts.
std::vector<Element*> Targets(Element* element)
{
    // The element must not be null, because the last branch calls it; Rotate and Move test for
    // that first.
    std::vector<Element*> targets;
    if (dynamic_cast<Pattern*>(element) != nullptr || dynamic_cast<Pin*>(element) != nullptr)
        targets.push_back(element);
    else
        element->GetSelectedSubElements(targets);
    return targets;
}

} // namespace GizmoDetail

using namespace GizmoDetail;

Gizmo::Gizmo() : displayMode(currentDisplayMode)
{
    type = kElementType;
}

// Brings an angle in radians into one turn counted from 0. Truncation keeps the sign of x, so a
// negative remainder is lifted by a turn: -90 degrees becomes 270, and 450 becomes 90.
float Gizmo::Wrap(float x)
{
    float r = x - kTwoPi * std::trunc(x / kTwoPi);
    if (r < 0.f)
        r += kTwoPi;
    return r;
}

// The angle from a to b, positive when the turn is counter-clockwise seen from the tip of n: X to
// Y about Z gives +90 degrees, Y to X gives -90. The clamp keeps rounding from pushing the cosine
// outside the domain of acos, which would give NaN.
float Gizmo::SignedAngle(vec3 a, vec3 b, const vec3& n)
{
    a = Unit(a);
    b = Unit(b);
    const float angle = std::acos(std::clamp(Dot(a, b), -1.f, 1.f));
    return Dot(Cross(a, b), n) <= 0.f ? -angle : angle;
}

bool Gizmo::IsMoveHandle() const
{
    // Relies on the order of the enum: the move handles must stay contiguous from MoveX to MoveXZ.
    // MoveDelta also relies on the three arrows coming before the planes.
    return activeHandle >= GizmoHandle::MoveX && activeHandle <= GizmoHandle::MoveXZ;
}

bool Gizmo::IsRing() const
{
    // Rings form a range of ids starting at RotateX. GetRingAxis takes the distance from RotateX
    // as the axis index, so X, Y and Z must follow each other in that order.
    return activeHandle >= GizmoHandle::RotateX && static_cast<std::uint32_t>(activeHandle) <= 300000006u;
}

// The ray from the eye through the mouse, whose y counts downwards. The pixel is flipped and
// mapped to -1..1 across the viewport: in an 800 by 600 viewport at the origin, (600, 150) becomes
// (0.5, 0.5). The camera must be set.
void Gizmo::MouseRay(const vec2& mouse, vec3& origin, vec3& direction) const
{
    origin = camera->GetEye();
    const float halfW = static_cast<float>(camera->viewportWidth) * 0.5f;
    const float halfH = static_cast<float>(camera->viewportHeight) * 0.5f;
    const float yUp = static_cast<float>(camera->viewportHeight) - mouse.y;
    const vec2 n((mouse.x - static_cast<float>(camera->viewportX) - halfW) / halfW,
                 (yUp - static_cast<float>(camera->viewportY) - halfH) / halfH);
    direction = Unit(camera->ScreenToWorld(n) - origin);
}

// Turns a direction, not a point: the translation column of the placement is left out. The length
// is kept when the placement is a pure rotation, which MoveDelta needs for its distances.
vec3 Gizmo::EyeToWorld(const vec3& v) const
{
    const Matrix4 placement = camera->GetPlacement();
    return placement.GetColumn(0) * v.x + placement.GetColumn(1) * v.y + placement.GetColumn(2) * v.z;
}

// Normalizing the result takes out any scale in the element's matrix. With no element, as when
// cloth vertices move, v comes back unchanged and Local handles act along the world axes.
vec3 Gizmo::ElementDirection(const Element* element, const vec3& v)
{
    if (element == nullptr)
        return v;
    const Matrix4 m = element->GetMatrix();
    return Unit(m.GetColumn(0) * v.x + m.GetColumn(1) * v.y + m.GetColumn(2) * v.z);
}

// Screen handles follow the camera's axes and Local ones the element's; every other kind uses the
// fixed world axes.
vec3 Gizmo::HandleAxis(Element* element, int index) const
{
    const vec3 axis = Axis(index);
    if (kind == GizmoKind::Screen)
        return Unit(EyeToWorld(axis));
    if (kind == GizmoKind::Local)
        return ElementDirection(element, axis);
    return axis;
}

vec3 Gizmo::GetRingAxis(Element* element) const
{
    const int index =
        static_cast<int>(static_cast<std::uint32_t>(activeHandle) - static_cast<std::uint32_t>(GizmoHandle::RotateX));
    // The clamp keeps a ring id beyond RotateZ on the Z axis.
    return HandleAxis(element, std::clamp(index, 0, 2));
}

void Gizmo::SetActiveHandle(Element* element, GizmoHandle handle, float x, float yUp)
{
    activeHandle = handle;
    if (!IsSelected() || (kind != GizmoKind::World && kind != GizmoKind::Local) || !IsRing() || camera == nullptr)
        return;
    vec3 origin;
    vec3 direction;
    // yUp counts from the bottom, while MouseRay expects y from the top and flips it itself, so it
    // is turned back here.
    MouseRay(vec2(x, static_cast<float>(camera->viewportHeight) - yUp), origin, direction);
    // Decides once, when the handle is set, how the later drag is measured. Below 0.05 the mouse
    // ray lies within about 3 degrees of the ring's plane, where a small mouse step would move the
    // cut with that plane very far.
    edgeOn = std::abs(Dot(GetRingAxis(element), direction)) < 0.05f;
}

// Starts a ring drag and must run before the first Rotate, which adds to these angles. For World
// rings the start is the angle of the mouse around the ring, so the snap stops line up with the
// world axes. Other kinds start at 0 and snap relative to where the drag began.
void Gizmo::BeginRotate(const vec2& mouse, const vec3& centre)
{
    rawAngle = appliedAngle = snapOffset = 0.f;
    if (kind != GizmoKind::World || !IsRing() || camera == nullptr)
        return;
    const vec3 axis = GetRingAxis(nullptr);
    // The zero direction of each ring is the next axis in the cycle X, Y, Z, which lies in the
    // ring's plane. A press on the Z ring straight towards +Y from the centre thus starts at 90
    // degrees.
    const vec3 reference = activeHandle == GizmoHandle::RotateX   ? vec3(0.f, 1.f, 0.f)
                           : activeHandle == GizmoHandle::RotateY ? vec3(0.f, 0.f, 1.f)
                                                                  : vec3(1.f, 0.f, 0.f);
    vec3 origin;
    vec3 direction;
    MouseRay(mouse, origin, direction);
    vec3 hit;
    if (!CutPlane(origin, direction, centre, axis, hit))
        return;
    vec3 offset = hit - centre;
    offset -= axis * Dot(offset, axis);
    rawAngle = appliedAngle = Wrap(SignedAngle(reference, offset, axis));
}

// Cuts the rays of both mouse positions with the ring's plane and measures the turn between the
// two hits around the centre. If either ray is parallel to the plane the step is 0.
float Gizmo::RingAngle(const vec2& mouse, const vec2& previous, const vec3& centre, const vec3& axis) const
{
    vec3 o0;
    vec3 d0;
    vec3 o1;
    vec3 d1;
    MouseRay(previous, o0, d0);
    MouseRay(mouse, o1, d1);
    vec3 h0;
    vec3 h1;
    if (!CutPlane(o0, d0, centre, axis, h0) || !CutPlane(o1, d1, centre, axis, h1))
        return 0.f;
    return SignedAngle(h0 - centre, h1 - centre, axis);
}

// For a ring seen from its side, which looks like a line. The mouse movement is taken between
// points from ScreenToWorld, its part along the visible direction of the ring's axis is removed,
// and the length of the rest serves as the angle in radians. The sign tells to which side of that
// direction the mouse went.
float Gizmo::RingAngleEdgeOn(const vec2& mouse, const vec2& previous, const vec3& /*centre*/, const vec3& axis) const
{
    const vec3 view = Unit(-camera->GetPlacement().GetColumn(2));
    const vec3 across = Unit(axis - view * Dot(axis, view));
    const auto nearPoint = [&](const vec2& p) {
        const float halfW = static_cast<float>(camera->viewportWidth) * 0.5f;
        const float halfH = static_cast<float>(camera->viewportHeight) * 0.5f;
        const float yUp = static_cast<float>(camera->viewportHeight) - p.y;
        return camera->ScreenToWorld(vec2((p.x - static_cast<float>(camera->viewportX) - halfW) / halfW,
                                          (yUp - static_cast<float>(camera->viewportY) - halfH) / halfH));
    };
    vec3 difference = nearPoint(mouse) - nearPoint(previous);
    difference -= across * Dot(difference, across);
    const float length = Length(difference);
    return Dot(Cross(across, difference), view) < 0.f ? -length : length;
}

// Outside the Screen kind this ring is measured like the other two. On the screen it lies in the
// view plane, so the angle is taken in pixels around the projected centre, without any ray.
float Gizmo::RingAngleZ(const vec2& mouse, const vec2& previous, const vec3& centre, const vec3& axis) const
{
    if (kind != GizmoKind::Screen)
        return edgeOn ? RingAngleEdgeOn(mouse, previous, centre, axis) : RingAngle(mouse, previous, centre, axis);
    const vec2 c = camera->WorldToScreen(centre);
    const float height = static_cast<float>(camera->viewportHeight);
    const auto unit = [&](const vec2& p) {
        // The mouse's y is flipped to match the upward y of the projected centre. A mouse right on
        // the centre has no direction and counts as pointing right, which avoids a division by
        // zero.
        vec2 v(p.x - c.x, height - p.y - c.y);
        const float length = Length(v);
        return length < 1e-5f ? vec2(1.f, 0.f) : v / length;
    };
    const vec2 a = unit(previous);
    const vec2 b = unit(mouse);
    const float angle = std::acos(std::clamp(Dot(a, b), -1.f, 1.f));
    // The sign of the 2D cross product gives the sense: from right (1, 0) to up (0, 1) it is 1, so
    // a counter-clockwise drag is positive.
    return a.x * b.y - a.y * b.x < 0.f ? -angle : angle;
}

float Gizmo::RotateStep(Element* element, const vec2& mouse, const vec2& previous, const vec3& centre) const
{
    const vec3 axis = GetRingAxis(element);
    // The Screen kind's X and Y rings work as sliders: 0.007 radians a pixel, so 100 pixels turn
    // by 0.7 radians, about 40 degrees, wherever the ring was grabbed.
    if (kind == GizmoKind::Screen && activeHandle == GizmoHandle::RotateX)
        return 0.007f * (mouse.y - previous.y);
    if (kind == GizmoKind::Screen && activeHandle == GizmoHandle::RotateY)
        return 0.007f * (mouse.x - previous.x);
    if (activeHandle == GizmoHandle::RotateZ)
        return RingAngleZ(mouse, previous, centre, axis);
    return edgeOn ? RingAngleEdgeOn(mouse, previous, centre, axis) : RingAngle(mouse, previous, centre, axis);
}

// Returns the turn to apply so that the total lands on a multiple of 45 degrees when the raw angle
// is within 5 degrees of it. Rotate must already have added the step to rawAngle. With raw at 43
// and 38 applied it returns 7; at raw 46 it returns 0, and at raw 51 it returns 6 and leaves the
// stop.
float Gizmo::SnapAngle(float step)
{
    const float d = rawAngle * 180.f / kGizmoPi;
    float snapped = rawAngle;
    const float stops[] = {0.f, 45.f, 90.f, 135.f, 180.f, 225.f, 270.f, 315.f, 360.f};
    for (const float stop : stops) {
        // The stops 0 and 360 are the same direction, but the raw angle is wrapped, so each covers
        // only its own side: up to 5 degrees and above 355.
        const float low = stop == 0.f ? 0.f : stop - 5.f;
        const float high = stop == 360.f ? 360.f : stop + 5.f;
        if (d > low && d <= high) {
            snapped = stop * kGizmoPi / 180.f;
            break;
        }
    }
    // This can hold almost a whole turn: 2 degrees applied and a raw angle of 350 give 348, which
    // as a rotation equals -12.
    const float returned = snapped - appliedAngle;
    appliedAngle = Wrap(appliedAngle + returned);
    // Keeps a running total of how far the applied turns are ahead of the mouse steps.
    snapOffset = Wrap(returned + snapOffset - step);
    return returned;
}

// Applies one mouse step to the targets. The axis is taken once before the loop, so all targets
// turn about the same line even when turning them changes the element's own axes.
void Gizmo::Rotate(Element* element, const vec2& mouse, const vec2& previous, const vec3& centre, bool /*vertexMode*/)
{
    if (element == nullptr || camera == nullptr || !IsRing())
        return;
    const vec3 axis = GetRingAxis(element);
    float angle = RotateStep(element, mouse, previous, centre);
    // The raw angle follows the mouse whether or not snapping is on, and the applied angle follows
    // what the targets received. If Shift is released at raw 47 with 45 applied, a step of 1
    // leaves them at 48 and 46, and the next snap makes up the gap.
    rawAngle = Wrap(rawAngle + angle);
    if (CurrentInputState::Get().modifiers == CurrentInputState::Shift)
        angle = SnapAngle(angle);
    else
        appliedAngle = Wrap(appliedAngle + angle);
    for (Element* target : Targets(element))
        target->RotateAbout(axis, angle, centre);
}

// Turns pixels into real lengths for MoveDelta: the camera's own value wins, then the primary
// screen's, and 96 serves when neither gives a positive number.
float Gizmo::PhysicalDotsPerInch() const
{
    if (camera->screenDpi > 0.f)
        return camera->screenDpi;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->physicalDotsPerInchX() > 0. ? static_cast<float>(screen->physicalDotsPerInchX())
                                                                    : 96.f;
}

vec3 Gizmo::MoveDelta(Element* element, const vec2& mouse, const vec2& previous, const vec3& centre) const
{
    if (camera == nullptr)
        return {};
    const float dx = mouse.x - previous.x;
    const float dy = mouse.y - previous.y;
    if (camera->projectionMode == Camera::OrthographicWidth) {
        // In this projection the element moves by the distance the mouse covers on the physical
        // screen, whatever the gizmo's kind: at 96 dots per inch, 96 pixels move it by 25.4 mm.
        // Only X, Y and XY handles act here.
        const float mm = 25.4f / PhysicalDotsPerInch();
        const vec2 step(dx * mm, -dy * mm);
        switch (activeHandle) {
        case GizmoHandle::MoveX:
            return vec3(step.x, 0.f, 0.f);
        case GizmoHandle::MoveY:
            return vec3(0.f, step.y, 0.f);
        case GizmoHandle::MoveXY:
            return vec3(step.x, step.y, 0.f);
        default:
            return {};
        }
    }
    // The mouse step in the -1..1 range of the viewport, y up: 40 pixels in a width of 800 are
    // 0.1.
    const vec2 step(2.f * dx / static_cast<float>(camera->viewportWidth),
                    -2.f * dy / static_cast<float>(camera->viewportHeight));
    if (kind == GizmoKind::Screen) {
        const float w = camera->halfWidth;
        const float h = camera->halfHeight;
        vec3 eye;
        switch (activeHandle) {
        case GizmoHandle::MoveX:
            eye = vec3(step.x * w, 0.f, 0.f);
            break;
        case GizmoHandle::MoveY:
            eye = vec3(0.f, step.y * h, 0.f);
            break;
        case GizmoHandle::MoveZ:
            eye = vec3(0.f, 0.f, -step.y * h);
            break;
        case GizmoHandle::MoveXY:
            eye = vec3(step.x * w, step.y * h, 0.f);
            break;
        default:
            return {};
        }
        // The step was measured with the camera's half extents; the ratio of the centre's distance
        // to the near plane enlarges it so that the centre keeps up with the mouse. A step of 0.1
        // with half width 4, near plane 10 and distance 1000 moves by 40.
        return EyeToWorld(eye) * (Length(centre - camera->GetEye()) / camera->nearPlane);
    }
    if (kind != GizmoKind::World && kind != GizmoKind::Local)
        return {};
    // One index serves arrows and planes: an arrow names the axis it moves along, a plane the axis
    // it leaves out, which is its normal. MoveYZ therefore shares index 0 with MoveX.
    int index = -1;
    switch (activeHandle) {
    case GizmoHandle::MoveX:
    case GizmoHandle::MoveYZ:
        index = 0;
        break;
    case GizmoHandle::MoveY:
    case GizmoHandle::MoveXZ:
        index = 1;
        break;
    case GizmoHandle::MoveZ:
    case GizmoHandle::MoveXY:
        index = 2;
        break;
    default:
        return {};
    }
    const vec3 direction = kind == GizmoKind::Local ? ElementDirection(element, Axis(index)) : Axis(index);
    const bool arrow = activeHandle <= GizmoHandle::MoveZ;
    return arrow ? AxisDelta(mouse, previous, centre, direction) : PlaneDelta(mouse, previous, centre, direction);
}

// Finds the point of the axis nearest to each mouse ray and moves by the difference of the two
// parameters. The distance between the grabbed spot and the centre cancels out, so nothing jumps
// at the first step: parameters 3 and then 5 move by 2.
vec3 Gizmo::AxisDelta(const vec2& mouse, const vec2& previous, const vec3& centre, const vec3& direction) const
{
    vec3 o0;
    vec3 d0;
    vec3 o1;
    vec3 d1;
    MouseRay(previous, o0, d0);
    MouseRay(mouse, o1, d1);
    const auto alongRay = [&](const vec3& d) {
        const float a = std::abs(Dot(direction, d));
        return a > 0.99999f && a < 1.00001f;
    };
    // Looking straight down the axis, the mouse position says nothing about the distance along it,
    // so the step is dropped.
    if (alongRay(d0) || alongRay(d1))
        return {};
    const float t0 = ClosestLineParameter(centre, direction, o0, d0);
    const float t1 = ClosestLineParameter(centre, direction, o1, d1);
    return direction * (t1 - t0);
}

// The difference of the two cuts with the plane through the centre, so the movement has no part
// along the normal and, as with AxisDelta, does not depend on where the square was grabbed.
vec3 Gizmo::PlaneDelta(const vec2& mouse, const vec2& previous, const vec3& centre, const vec3& normal) const
{
    vec3 o0;
    vec3 d0;
    vec3 o1;
    vec3 d1;
    MouseRay(previous, o0, d0);
    MouseRay(mouse, o1, d1);
    for (const vec3& d : {d0, d1}) {
        const float a = std::abs(Dot(normal, d));
        if ((a > 0.99999f && a < 1.00001f) || a < 1e-5f)
            return {};
    }
    vec3 h0;
    vec3 h1;
    if (!CutPlane(o0, d0, centre, normal, h0) || !CutPlane(o1, d1, centre, normal, h1))
        return {};
    return h1 - h0;
}

bool Gizmo::Move(Element* element, const vec2& mouse, const vec2& previous, vec3& centre, bool /*vertexMode*/)
{
    // Without an element the selected cloth vertices move (at most 100 mm a step).
    ClothController* cloth = element == nullptr ? Library::GetClothController() : nullptr;
    if (element == nullptr && (cloth == nullptr || !cloth->HasSelectedVertices()))
        return false;
    const vec3 displacement = MoveDelta(element, mouse, previous, centre);
    if (element == nullptr) {
        cloth->TranslateCloth(displacement, true);
    } else {
        for (Element* target : Targets(element))
            target->Translate(displacement);
    }
    // The caller's centre moves along, so that the next step is measured against the new place.
    centre += displacement;
    return true;
}

// A pixel changes the factor by a thousandth: 100 pixels to the right give 1.1 for X. Mouse y
// grows downwards, hence the minus that makes an upward drag enlarge. Axis 3 stands for uniform
// scaling, and on false neither output is touched.
bool Gizmo::ScaleStep(const vec2& mouse, const vec2& previous, float& factor, int& axis) const
{
    const float dx = mouse.x - previous.x;
    const float dy = mouse.y - previous.y;
    switch (activeHandle) {
    case GizmoHandle::ScaleX:
        factor = 1.f + dx / 1000.f;
        axis = 0;
        return true;
    case GizmoHandle::ScaleY:
        factor = 1.f - dy / 1000.f;
        axis = 1;
        return true;
    case GizmoHandle::ScaleZ:
        factor = 1.f - dy / 1000.f;
        axis = 2;
        return true;
    case GizmoHandle::ScaleUniform:
        factor = 1.f + (dx - dy) / 1000.f;
        axis = 3;
        return true;
    default:
        return false;
    }
}

void Gizmo::Scale(Element* element, const vec2& mouse, const vec2& previous)
{
    float factor = 1.f;
    int axis = 0;
    if (element == nullptr || camera == nullptr || !ScaleStep(mouse, previous, factor, axis))
        return;
    // Unlike Move and Rotate, this calls the element itself and does not go through Targets.
    element->Scale(factor, camera->GetPlacement(), axis);
}

// Draws the handles in pixel units around the projected centre of the frame, so their size does
// not depend on the distance. The same path serves for picking: each handle loads its id as the
// selection name before its geometry, so the caller must have selection mode and a name on the
// stack. Depth testing is off, so later handles cover earlier ones.
void Gizmo::Draw(bool picking, const Matrix4& frame, const vec2& pickPoint)
{
    if (camera == nullptr)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    const GLint viewport[4] = {camera->viewportX, camera->viewportY, camera->viewportWidth, camera->viewportHeight};
    if (picking) {
        // The 12 x 12 pixel pick region, as gluPickMatrix makes it.
        const float w = static_cast<float>(viewport[2]);
        const float h = static_cast<float>(viewport[3]);
        // Must be multiplied before glOrtho so that it acts on the finished projection and blows
        // the region up to fill the whole view. The pick point's y counts upwards, like the
        // viewport's.
        glTranslatef((w - 2.f * (pickPoint.x - static_cast<float>(viewport[0]))) / 12.f,
                     (h - 2.f * (pickPoint.y - static_cast<float>(viewport[1]))) / 12.f, 0.f);
        glScalef(w / 12.f, h / 12.f, 1.f);
    }
    // One unit is one pixel, and the wide depth range keeps handles that point towards or away
    // from the viewer from being clipped.
    glOrtho(viewport[0], viewport[0] + viewport[2], viewport[1], viewport[1] + viewport[3], -1000., 1000.);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    const vec2 s = camera->WorldToScreen(frame.GetTranslation());
    const auto name = [](GizmoHandle handle) { glLoadName(static_cast<GLuint>(handle)); };
    const auto width = [&](GizmoHandle handle) { glLineWidth(activeHandle == handle ? 3.f : 1.f); };
    const auto fill = [&](GizmoHandle handle, float r, float g, float b) {
        glColor4f(r, g, b, activeHandle == handle ? 0.8f : 0.3f);
    };
    // A handle in the colour of its axis (0 red, 1 green, 2 blue), thick while it is active.
    const auto axisHandle = [&](GizmoHandle handle, int axis) {
        name(handle);
        glColor4f(axis == 0 ? 1.f : 0.f, axis == 1 ? 1.f : 0.f, axis == 2 ? 1.f : 0.f, 1.f);
        width(handle);
    };
    const auto ring = [&](GizmoHandle handle, int axis, float sweep) {
        axisHandle(handle, axis);
        Circle(kSize, sweep);
    };
    // The three rings: X's turned by xTurn about Y (and a quarter turn about Z) and Y's by yTurn
    // about X, both over the sweep in degrees; Z's whole, in the view plane.
    const auto rotateRings = [&](float xTurn, float yTurn, float sweep) {
        // Circle draws in the XY plane: a quarter turn about Y stands X's ring in the YZ plane,
        // one about X puts Y's ring in the XZ plane. The inner turn about Z shows only in a
        // partial sweep, where it picks which half is drawn.
        glPushMatrix();
        glRotatef(xTurn, 0.f, 1.f, 0.f);
        glRotatef(90.f, 0.f, 0.f, 1.f);
        ring(GizmoHandle::RotateX, 0, sweep);
        glPopMatrix();
        glPushMatrix();
        glRotatef(yTurn, 1.f, 0.f, 0.f);
        ring(GizmoHandle::RotateY, 1, sweep);
        glPopMatrix();
        ring(GizmoHandle::RotateZ, 2, 360.f);
    };
    // A line from the centre along the axis, ending in an arrow (move) or a cylinder (scale).
    const auto arm = [&](GizmoHandle handle, int axis, bool arrow) {
        axisHandle(handle, axis);
        DrawLine(vec3(), Axis(axis) * kSize);
        Head(Axis(axis), arrow);
    };
    // X and Y arms in the screen plane and Z's tilted towards the viewer, with atZ drawn in Z's tilt.
    const auto screenArms = [&](GizmoHandle x, GizmoHandle y, GizmoHandle z, bool arrows, const auto& atZ) {
        arm(x, 0, arrows);
        arm(y, 1, arrows);
        glPushMatrix();
        // Without the tilt the Z arm would point straight at the viewer and shrink to its head.
        glRotatef(20.f, 1.f, 0.f, 0.f);
        glRotatef(-14.f, 0.f, 1.f, 0.f);
        arm(z, 2, arrows);
        atZ();
        glPopMatrix();
    };
    // A plane square over the axes a and b, 40 pixels a side, its two outer edges drawn thin in the
    // colours of the axes they run across, so that the square shows which plane it moves in.
    const auto square = [&](GizmoHandle handle, float r, float g, float b, int first, int second) {
        const vec3 u = Axis(first) * 40.f;
        const vec3 v = Axis(second) * 40.f;
        name(handle);
        fill(handle, r, g, b);
        Quad(vec3(), u, u + v, v);
        glLineWidth(1.f);
        for (const int axis : {first, second}) {
            glColor4f(axis == 0 ? 1.f : 0.f, axis == 1 ? 1.f : 0.f, axis == 2 ? 1.f : 0.f, 1.f);
            DrawLine(axis == first ? u : v, u + v);
        }
    };
    const bool rings = displayMode == GizmoDisplayMode::AllHandles || displayMode == GizmoDisplayMode::RotateHandles;
    const bool moves = displayMode == GizmoDisplayMode::AllHandles || displayMode == GizmoDisplayMode::MoveHandles;

    // Drawn before the move to the centre, because it sits beside the gizmo at 70 pixels right and
    // 75 up, and it keeps its upright position whatever the frame's orientation.
    if (kind != GizmoKind::Scale && kind != GizmoKind::Fold && kind != GizmoKind::Button &&
        displayMode != GizmoDisplayMode::NoHandles) {
        glPushMatrix();
        glTranslatef(s.x + 70.f, s.y + 75.f, 0.f);
        name(GizmoHandle::Relocate);
        glColor3f(0.4f, 0.4f, 0.6f);
        glLineWidth(1.f);
        Circle(7.f, 360.f);
        Circle(4.5f, 360.f);
        glLineWidth(relocateHighlight ? 3.f : 1.f);
        DrawLine(vec3(1.f, 0.f, 0.f), vec3(10.f, 0.f, 0.f));
        DrawLine(vec3(-1.f, 0.f, 0.f), vec3(-10.f, 0.f, 0.f));
        DrawLine(vec3(0.f, -1.f, 0.f), vec3(0.f, -10.f, 0.f));
        DrawLine(vec3(0.f, 1.f, 0.f), vec3(0.f, 10.f, 0.f));
        glPopMatrix();
    }

    glTranslatef(s.x, s.y, 0.f);
    if (kind == GizmoKind::World || kind == GizmoKind::Local) {
        // The axes as the camera sees them: the view rotation (times the frame for Local).
        Matrix4 orientation = camera->GetViewMatrix();
        if (kind == GizmoKind::Local)
            orientation = orientation * frame;
        // The translation is cleared because the projected centre has already placed the origin;
        // only the directions are wanted.
        orientation.SetColumn(3, vec3());
        glMultMatrixf(orientation.m);
        if (rings)
            rotateRings(90.f, 90.f, 360.f);
        if (moves) {
            const GizmoHandle arrows[] = {GizmoHandle::MoveX, GizmoHandle::MoveY, GizmoHandle::MoveZ};
            for (int i = 0; i < 3; ++i) {
                axisHandle(arrows[i], i);
                // The axis runs both ways with a head at each end, and both halves carry the same
                // name, so either end grabs the same arrow.
                DrawLine(Axis(i) * -kSize, Axis(i) * kSize);
                Head(Axis(i), true);
                Head(Axis(i) * -1.f, true);
            }
            square(GizmoHandle::MoveXY, 0.8f, 0.8f, 0.f, 0, 1);
            square(GizmoHandle::MoveXZ, 0.8f, 0.f, 0.8f, 0, 2);
            square(GizmoHandle::MoveYZ, 0.f, 0.8f, 0.8f, 1, 2);
        }
    } else if (kind == GizmoKind::Screen) {
        // No view rotation is applied here, so rings turned by a full 90 degrees would be seen as
        // lines; 75 and 110 open them into half ellipses.
        if (rings)
            rotateRings(75.f, 110.f, 180.f);
        if (moves) {
            screenArms(GizmoHandle::MoveX, GizmoHandle::MoveY, GizmoHandle::MoveZ, true, [] {});
            square(GizmoHandle::MoveXY, 0.8f, 0.8f, 0.f, 0, 1);
        }
    } else if (kind == GizmoKind::Scale) {
        screenArms(GizmoHandle::ScaleX, GizmoHandle::ScaleY, GizmoHandle::ScaleZ, false, [] {
            // The cylinder seen end-on: closed at its inner end.
            glTranslatef(0.f, 0.f, 70.f);
            gluDisk(MarkerQuadric(), 0.0, 5.0, 10, 1);
        });
        name(GizmoHandle::ScaleUniform);
        fill(GizmoHandle::ScaleUniform, 0.8f, 0.8f, 0.f);
        glBegin(GL_TRIANGLES);
        glVertex3f(0.f, 0.f, 0.f);
        glVertex3f(40.f, 0.f, 0.f);
        glVertex3f(0.f, 40.f, 0.f);
        glEnd();
        // Its long edge in full yellow, the uniform scale's mark.
        glLineWidth(1.f);
        glColor4f(1.f, 1.f, 0.f, 1.f);
        DrawLine(vec3(40.f, 0.f, 0.f), vec3(0.f, 40.f, 0.f));
    } else if (kind == GizmoKind::Glue || kind == GizmoKind::Button) {
        // The tool's frame as the camera sees it; whatever the display mode.
        Matrix4 orientation = camera->GetViewMatrix() * frame;
        orientation.SetColumn(3, vec3());
        glMultMatrixf(orientation.m);
        glPushMatrix();
        glRotatef(90.f, 1.f, 0.f, 0.f);
        ring(GizmoHandle::RotateY, 1, 360.f);
        glPopMatrix();
        name(GizmoHandle::MoveXZ);
        fill(GizmoHandle::MoveXZ, 0.8f, 0.f, 0.8f);
        Quad(vec3(-8.f, 0.f, -8.f), vec3(8.f, 0.f, -8.f), vec3(8.f, 0.f, 8.f), vec3(-8.f, 0.f, 8.f));
        // The frame's normal: shown, never grabbed.
        name(GizmoHandle::None);
        glColor4f(0.f, 0.f, 1.f, 1.f);
        glLineWidth(1.f);
        DrawLine(vec3(0.f, 0.f, 8.f), vec3(0.f, 0.f, kSize));
    } else if (kind == GizmoKind::Fold) {
        Matrix4 first;
        Matrix4 second;
        float half = 0.f;
        FoldFrames(frame, first, second, half);
        // A half ring that shows the fold's angle, picked as the arm before it and never thick.
        const auto halfRing = [] {
            glColor4f(0.f, 0.f, 1.f, 1.f);
            glLineWidth(1.f);
            Circle(kSize, 180.f);
        };
        const Matrix4 view = camera->GetViewMatrix();
        glPushMatrix();
        Matrix4 orientation = view * first;
        orientation.SetColumn(3, vec3());
        glMultMatrixf(orientation.m);
        arm(GizmoHandle::MoveX, 0, true);
        glRotatef(half, 0.f, 0.f, -1.f);
        halfRing();
        glPopMatrix();
        // The first side's matrix was popped above, so the second starts again from the centre;
        // its own is dropped by the pop at the end.
        orientation = view * second;
        orientation.SetColumn(3, vec3());
        glMultMatrixf(orientation.m);
        arm(GizmoHandle::MoveY, 1, true);
        glRotatef(90.f, 0.f, 0.f, -1.f);
        // The net turn starts this half ring 180 degrees before the halving direction between the
        // two arms and ends it there, where the first half ring begins. Together they close a
        // circle that is split along the fold's bisector.
        glRotatef(half, 0.f, 0.f, 1.f);
        halfRing();
    }
    // Undoes the pushes in reverse order. The matrix mode is not among the saved attributes, so it
    // is set by hand and is always modelview on return.
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

// Columns 0 and 1 hold the directions of the two arms and need not be perpendicular to each other.
// Each is completed to a right-handed frame around the shared column 2, so that Draw can show each
// arm in a frame of its own.
void Gizmo::FoldFrames(const Matrix4& frame, Matrix4& first, Matrix4& second, float& halfAngle)
{
    const vec3 c0 = frame.GetColumn(0);
    const vec3 c1 = frame.GetColumn(1);
    const vec3 c2 = frame.GetColumn(2);
    first = Matrix4();
    first.SetColumn(0, c0);
    first.SetColumn(1, Cross(c2, c0));
    first.SetColumn(2, c2);
    second = Matrix4();
    second.SetColumn(0, Cross(c1, c2));
    second.SetColumn(1, c1);
    second.SetColumn(2, c2);
    // Half the angle from column 1 to column 0 about column 2, in degrees. A negative half is
    // lifted by 180, since that is half of a whole turn: -90 gives -45 and then 135, and twice 135
    // is 270, the same direction as -90.
    halfAngle = SignedAngle(c1, c0, c2) * 180.f / kGizmoPi * 0.5f;
    if (halfAngle < 0.f)
        halfAngle += 180.f;
}

} // namespace Velira
