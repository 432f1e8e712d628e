// GLEW first: other files of this module may include it, and it refuses to follow gl.h.
#include <GL/glew.h>

#include <GL/glu.h>

#include "engine/core/Services.h"
#include "engine/scene/camera/Camera.h"

#include "engine/core/ElementType.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/scene/camera/ViewCameraSwitch.h"
#include "engine/scene/camera/ViewCentreProvider.h"
#include "engine/scene/timing/PerformanceTimer.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace CameraDetail {
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;

// Outline of the camera icon in its own plane.
constexpr float kIconOutline[10][2] = {{5.f, 10.5f},   {-8.f, 9.5f},    {-8.f, 12.5f},  {-11.f, 15.5f}, {-28.f, 15.5f},
                                       {-28.f, -9.5f}, {-25.f, -12.5f}, {-8.f, -12.5f}, {-8.f, -9.5f},  {5.f, -10.5f}};
constexpr float kIconHalfDepth = 4.5f;
// The distance from the eye up to which the icon keeps its own size: the preset views' distance.
constexpr float kIconFullSizeDepth = 3000.f;
} // namespace CameraDetail

Camera::Camera()
{
    clockFrequency = PerformanceTimer::ReadFrequency();
    type = ElementType::Camera;
    name = QStringLiteral("Camera");
    drawEnabled = false;
}

Camera::Camera(const vec3& axisPosition_, const vec3& axisAngles_, bool active, bool useDefaultAxis_) : Camera()
{
    useDefaultAxis = useDefaultAxis_;
    InitAxisSettings(axisPosition_, axisAngles_);
    isActive = active;
}

Camera::~Camera() = default;

vec3 Camera::GetForward(const Matrix4& placement) const
{
    vec3 forward = -placement.GetColumn(2);
    Normalize3(forward);
    return forward;
}

float Camera::GetCentreDepth(const Matrix4& placement) const
{
    return Dot(viewCentre - placement.GetTranslation(), GetForward(placement));
}

// ---------------------------------------------------------------------------------------------
// Projection and view

void Camera::SetViewport(int x, int y, int width, int height)
{
    viewportX = x;
    viewportY = y;
    viewportWidth = width;
    viewportHeight = height;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    switch (projectionMode) {
    case Perspective:
        halfHeight = std::tan(fieldOfView * CameraDetail::kPi / 180.f * 0.5f) * nearPlane;
        halfWidth = w * halfHeight / h;
        break;
    case OrthographicWidth:
        if (keepExtent != 1) {
            // Real scale: one millimetre of the scene on one millimetre of the screen.
            halfWidth = std::floor(25.4f / screenDpi * w * 0.5f + 0.5f);
        }
        halfHeight = h * halfWidth / w;
        break;
    case OrthographicHeight:
        halfWidth = w * halfHeight / h;
        break;
    default:
        break;
    }
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
}

void Camera::ApplyProjection(bool resetMatrix)
{
    if (resetMatrix) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
    }
    switch (projectionMode) {
    case Perspective:
        gluPerspective(fieldOfView, static_cast<float>(viewportWidth) / static_cast<float>(viewportHeight), nearPlane,
                       farPlane);
        break;
    case OffCentreFrustum:
        glFrustum(frustumLeft, frustumRight, frustumBottom, frustumTop, nearPlane, farPlane);
        break;
    default:
        // The orthographic box reaches just behind the eye so that the 2D window's flat
        // geometry at z = 0 is never clipped, whatever the near distance.
        glOrtho(-halfWidth, halfWidth, -halfHeight, halfHeight, -1.0, farPlane);
        break;
    }
}

void Camera::ApplyView(bool stereo, bool leftEye, bool animate)
{
    if (animate && flyDuration > 0) {
        clockTicks = PerformanceTimer::ReadCounter();
        const double now = static_cast<double>(clockTicks) / static_cast<double>(clockFrequency);
        double elapsed = 0.0;
        if (flyStartPending) {
            flyStartPending = false;
            flyStartTime = now;
        } else {
            elapsed = now - flyStartTime;
        }
        const float step = static_cast<float>(std::min(elapsed, 1.0) / flyDuration);
        // The transition's own step, which must not end it.
        Transformer3D::SetLocalTransform(Matrix4RigidInverse(Matrix4Interpolate(flyFrom, flyTo, step)));
        if (elapsed >= flyDuration)
            flyDuration = 0;
    }
    if (stereo) {
        const Matrix4 eyeView = Matrix4RigidInverse(GetEyePlacement(leftEye));
        glMultMatrixf(eyeView.m);
    } else {
        glMultMatrixf(local.m);
    }
}

Matrix4 Camera::GetEyePlacement(bool leftEye) const
{
    Matrix4 placement = GetPlacement();
    vec3 right = placement.GetColumn(0);
    Normalize3(right);
    const float shift = leftEye ? -eyeSeparation / 2.f : eyeSeparation / 2.f;
    placement.SetColumn(3, placement.GetTranslation() + right * shift);
    return placement;
}

float Camera::FitOrthographic(float width, float height)
{
    const float ratio = halfHeight / halfWidth;
    if (height / width > ratio)
        halfWidth = height * 0.5f / ratio + 10.f;
    else
        halfWidth = width * 0.5f + 10.f;
    halfHeight = ratio * halfWidth;
    return height / width;
}

// ---------------------------------------------------------------------------------------------
// Navigation

void Camera::ZoomByWheel(float amount)
{
    const float depth = GetCentreDepth(GetPlacement());
    float step = amount;
    if (!(nearPlane > depth)) {
        step = depth / 1500.f * amount;
        if (std::fabs(step) < 10.f)
            step = amount < 0.f ? -10.f : 10.f;
    }
    Matrix4 view = local;
    view.m[14] += step;
    SetLocalTransform(view);
}

void Camera::ZoomOrthographic(int amount)
{
    const float ratio = halfHeight / halfWidth;
    const std::int16_t a = static_cast<std::int16_t>(amount);
    std::int16_t step = a;
    if (a < 0 || halfWidth > 500.f)
        step = static_cast<std::int16_t>(static_cast<int>(a * halfWidth / 500.f));
    halfWidth += step;
    if (step >= 0 && halfWidth > 10000.f)
        halfWidth = 10000.f;
    if (step < 0 && halfWidth < 10.f)
        halfWidth = 10.f;
    halfHeight = ratio * halfWidth;
}

void Camera::ZoomOrthographicAtCursor(int amount, const vec2& cursor)
{
    const float nx = (cursor.x - (viewportX + viewportWidth * 0.5f)) / (viewportWidth * 0.5f);
    const float ny = (cursor.y - (viewportY + viewportHeight * 0.5f)) / (viewportHeight * 0.5f);
    const float hw0 = halfWidth;
    const float hh0 = halfHeight;
    ZoomOrthographic(amount);
    Move(vec3(nx * (hw0 - halfWidth), ny * (hh0 - halfHeight), 0.f));
}

void Camera::PanByMouse(int viewWidth, int viewHeight, const vec2& delta)
{
    const float w = static_cast<float>(viewWidth);
    const float h = static_cast<float>(viewHeight);
    float x = 0.f;
    float y = 0.f;
    const float depth = GetCentreDepth(GetPlacement());
    if (projectionMode == OrthographicWidth) {
        x = delta.x;
        y = delta.y;
    } else if (nearPlane > depth) {
        x = delta.x * 4000.f / w;
        y = delta.y * 4000.f / h;
    } else {
        // The scene at the depth of the view centre follows the mouse.
        x = delta.x / w * 2.f * halfWidth * depth / nearPlane;
        y = delta.y / h * 2.f * halfHeight * depth / nearPlane;
    }
    Matrix4 view = local;
    view.m[12] += x;
    view.m[13] -= y;
    SetLocalTransform(view);
}

void Camera::Move(const vec3& offset)
{
    Matrix4 placement = GetPlacement();
    placement.SetColumn(3, placement.GetTranslation() + offset);
    SetPlacement(placement);
}

void Camera::SetPosition(const vec3& eye)
{
    Matrix4 view = local;
    const vec3 t = -view.TransformVector(eye);
    view.m[12] = t.x;
    view.m[13] = t.y;
    view.m[14] = t.z;
    SetLocalTransform(view);
}

void Camera::SetOrientation(const vec3& axis, float angle)
{
    Matrix4 placement = GetPlacement();
    Matrix3 rotation;
    RotationMatrix3FromAxisAngle(rotation, angle, axis);
    for (int c = 0; c < 3; ++c)
        placement.SetColumn(c, vec3(rotation(0, c), rotation(1, c), rotation(2, c)));
    SetPlacement(placement);
}

void Camera::RotateAboutAxis(float angle, const vec3& centre, const vec3& axis)
{
    Matrix4 rotation;
    RotationMatrix4FromAxisAngle(rotation, angle, axis);
    const Matrix4 placement = Matrix4::Translation(centre) * rotation * Matrix4::Translation(-centre) * GetPlacement();
    SetPlacement(placement);
}

void Camera::StartFlyTo(const vec3& target, const vec3& direction, float radius)
{
    float distance = nearPlane * radius / std::min(halfWidth, halfHeight);
    if (nearPlane + radius > distance)
        distance = nearPlane + radius + 10.f;
    flyFrom = GetPlacement();
    flyTo = MakeFrameMatrix(target + direction * distance, target, vec3(0.f, 1.f, 0.f));
    flyDuration = 1;
    flyStartPending = true;
}

void Camera::FinishFlyTo()
{
    if (flyDuration == 0)
        return;
    SetPlacement(flyTo);
}

void Camera::SetLocalTransform(const Matrix4& matrix)
{
    flyDuration = 0;
    flyStartPending = false;
    Transformer3D::SetLocalTransform(matrix);
}

void Camera::InitAxisSettings(const vec3& position, const vec3& angles)
{
    if (useDefaultAxis) {
        axisPosition = vec3();
        axisAngles = vec3();
    } else {
        axisPosition = position;
        axisAngles = angles;
    }
    SetFrontView(3000.f);
}

// ---------------------------------------------------------------------------------------------
// Preset views

vec3 Camera::GetPresetCentre() const
{
    return viewCentreProvider != nullptr ? viewCentreProvider->GetViewCentre() : vec3();
}

void Camera::BackAwayToShowPresetBox()
{
    // The preset distances suit a body of a person's size. A larger one, say a box of 2 m around a
    // centre at floor level, would fill the window edge to edge at them, and show nothing of what
    // lies inside it or of the floor.
    constexpr float kMargin = 1.1f;
    const vec3 half = viewCentreProvider != nullptr ? viewCentreProvider->GetViewHalfSize() : vec3();
    if (projectionMode != Perspective || viewportWidth <= 0 || viewportHeight <= 0 ||
        !(std::max({half.x, half.y, half.z}) > 0.f))
        return;
    const float tanVertical = std::tan(fieldOfView * CameraDetail::kPi / 360.f);
    const float tanHorizontal = tanVertical * static_cast<float>(viewportWidth) / static_cast<float>(viewportHeight);
    if (!(tanVertical > 0.f) || !(tanHorizontal > 0.f))
        return;
    const vec3 centre = viewCentre;
    const Matrix4& view = GetViewMatrix();
    float back = 0.f;
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 point(centre.x + ((corner & 1) != 0 ? half.x : -half.x),
                         centre.y + ((corner & 2) != 0 ? half.y : -half.y),
                         centre.z + ((corner & 4) != 0 ? half.z : -half.z));
        // In the eye's frame the view looks along -z: the corner's depth is -q.z.
        const vec3 q = view.TransformPoint(point);
        const float needed =
            std::max(nearPlane, kMargin * std::max(std::fabs(q.x) / tanHorizontal, std::fabs(q.y) / tanVertical));
        back = std::max(back, needed + q.z);
    }
    if (back > 0.f && std::isfinite(back))
        Move(GetPlacement().GetColumn(2) * back);
}

void Camera::SetFrontView(float distance)
{
    const vec3 c = GetPresetCentre();
    viewCentre = c;
    const float ay = axisPosition.y;
    const float tilt = axisAngles.x * CameraDetail::kPi / 180.f;
    SetPosition(vec3(c.x, c.y + ay, c.z + distance));
    SetOrientation(vec3(0.f, 1.f, 0.f), 0.f);
    RotateAboutAxis(tilt, vec3(c.x, c.y + ay, c.z), vec3(1.f, 0.f, 0.f));
    BackAwayToShowPresetBox();
}

void Camera::SetBackView(float distance)
{
    SetFrontView(distance);
    RotateAboutAxis(CameraDetail::kPi, vec3(viewCentre.x, 0.f, viewCentre.z), vec3(0.f, 1.f, 0.f));
    BackAwayToShowPresetBox();
}

void Camera::SetLeftView(float distance)
{
    SetFrontView(distance);
    RotateAboutAxis(CameraDetail::kHalfPi, vec3(viewCentre.x, 0.f, viewCentre.z), vec3(0.f, 1.f, 0.f));
    BackAwayToShowPresetBox();
}

void Camera::SetRightView(float distance)
{
    SetFrontView(distance);
    RotateAboutAxis(4.712389f, vec3(viewCentre.x, 0.f, viewCentre.z), vec3(0.f, 1.f, 0.f));
    BackAwayToShowPresetBox();
}

void Camera::SetFrontRightView(float distance)
{
    const vec3 c = GetPresetCentre();
    viewCentre = c;
    const float ay = axisPosition.y;
    const float tilt = axisAngles.x * CameraDetail::kPi / 180.f;
    SetPosition(vec3(c.x, c.y, c.z + distance));
    SetOrientation(vec3(0.f, 1.f, 0.f), 0.f);
    RotateAboutAxis(tilt, vec3(c.x, c.y + ay, c.z), vec3(1.f, 0.f, 0.f));
    RotateAboutAxis(5.4977875f, vec3(c.x, 0.f, c.z), vec3(0.f, 1.f, 0.f));
    BackAwayToShowPresetBox();
}

void Camera::SetTopView()
{
    const vec3 c = GetPresetCentre();
    viewCentre = c;
    SetPosition(vec3(c.x, 3500.f, c.z));
    SetOrientation(vec3(1.f, 0.f, 0.f), -CameraDetail::kHalfPi);
    BackAwayToShowPresetBox();
}

void Camera::SetBottomView()
{
    const vec3 c = GetPresetCentre();
    viewCentre = c;
    SetPosition(vec3(c.x, -1500.f, c.z));
    SetOrientation(vec3(1.f, 0.f, 0.f), CameraDetail::kHalfPi);
    BackAwayToShowPresetBox();
}

// ---------------------------------------------------------------------------------------------
// Conversions and queries

vec3 Camera::ScreenToWorld(const vec2& viewPoint) const
{
    const vec3 eyeSpace(halfWidth * viewPoint.x, halfHeight * viewPoint.y, -nearPlane - 0.0001f);
    return GetPlacement().TransformPoint(eyeSpace);
}

bool Camera::ProjectToNearPlane(vec3& point) const
{
    const vec3 q = local.TransformPoint(point);
    if (projectionMode == Perspective || projectionMode == OffCentreFrustum) {
        if (q.z < -nearPlane) {
            point = vec3(-q.x / q.z * nearPlane, -q.y / q.z * nearPlane, -nearPlane);
            return true;
        }
        point = q;
        return false;
    }
    point = q;
    if (q.z < -nearPlane) {
        point.z = -nearPlane;
        return true;
    }
    return false;
}

vec2 Camera::WorldToScreen(const vec3& point) const
{
    vec3 q = point;
    ProjectToNearPlane(q);
    float nx = 0.f;
    float ny = 0.f;
    if (projectionMode == OffCentreFrustum) {
        nx = (q.x - (frustumLeft + frustumRight) * 0.5f) / ((frustumRight - frustumLeft) * 0.5f);
        ny = (q.y - (frustumBottom + frustumTop) * 0.5f) / ((frustumTop - frustumBottom) * 0.5f);
    } else {
        nx = q.x / halfWidth;
        ny = q.y / halfHeight;
    }
    return vec2((nx * 0.5f + 0.5f) * viewportWidth + viewportX, (ny * 0.5f + 0.5f) * viewportHeight + viewportY);
}

float Camera::GetPickRay(float pixelX, float pixelY, vec3& origin, vec3& direction) const
{
    origin = GetEye();
    const float nx = (pixelX - (viewportX + viewportWidth * 0.5f)) / (viewportWidth * 0.5f);
    const float ny = (pixelY - (viewportY + viewportHeight * 0.5f)) / (viewportHeight * 0.5f);
    direction = ScreenToWorld(vec2(nx, ny)) - origin;
    return Normalize3(direction);
}

vec3 Camera::ViewToWorldDirection(const vec3& vector) const
{
    return GetPlacement().TransformVector(vector);
}

float Camera::GetPixelSizeAtDepth(const vec3& point, float pixels) const
{
    // The depth is the point's distance from the eye along the view's axis. Taken along the world
    // z axis it was right in the front and back views only: from the right or the left a point
    // level with the eye got a size of almost nothing, and the tools that take pixels as the
    // reach of a click found nothing there (the piping tool on a waist, seen from the side).
    const Matrix4 placement = GetPlacement();
    const vec3 axis = placement.GetColumn(2);
    const vec3 eye = placement.GetTranslation();
    const double depth = double(axis.x) * (double(eye.x) - point.x) + double(axis.y) * (double(eye.y) - point.y) +
                         double(axis.z) * (double(eye.z) - point.z);
    const double nearDistance = nearPlane;
    const double size = std::tan(fieldOfView * 0.0174532925 * 0.5) * nearDistance * 2.0 * pixels / viewportHeight *
                        depth / nearDistance;
    return static_cast<float>(std::fabs(size));
}

float Camera::GetDistanceFromEye(const vec3& point) const
{
    return Length(GetEye() - point);
}

vec3 Camera::GetViewAngles() const
{
    const Matrix4 placement = GetPlacement();
    const vec3 forward = GetForward(placement);
    const vec3 up = placement.GetColumn(1);
    const float upLength = Length(up);
    const float upY = upLength < 1e-5f ? 0.f : up.y / upLength;
    return GetEulerAngles(forward, vec3(0.f, upY, 0.f));
}

// ---------------------------------------------------------------------------------------------
// Scene object

void Camera::PickSelect(const vec3& /*rayOrigin*/, const vec3& /*rayDirection*/, Qt::MouseButtons /*buttons*/,
                        Qt::KeyboardModifiers /*modifiers*/)
{
    if (isActive)
        return;
    // The 3D view makes it its camera and clears the previous camera's flag.
    if (ViewCameraSwitch* viewSwitch = Services::Get<ViewCameraSwitch>())
        viewSwitch->SetActiveCamera(this);
    else
        isActive = true;
}

void Camera::DrawByType(int pass, glShader* /*shader*/)
{
    if (!drawEnabled || isActive || pass == 1)
        return;
    // The icon is lines in its own colour: the scene's lighting, texture and shader program, still
    // set up for the meshes drawn before it, would shade it black.
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glUseProgram(0);
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    DrawAlternate(0, false);
    glPopAttrib();
    glUseProgram(GLuint(program));
}

void Camera::DrawAlternate(int /*mode*/, bool /*pickNames*/)
{
    if (!drawEnabled)
        return;
    using CameraDetail::kIconHalfDepth;
    using CameraDetail::kIconOutline;
    glLoadName(id);
    glColor3f(1.f, 1.f, 1.f);
    glLineWidth(1.f);
    glPushMatrix();
    const Matrix4 placement = GetPlacement();
    glMultMatrixf(placement.m);
    // The icon is some 40 mm long: beside the avatar, seen from the preset distance, it is large
    // enough to see and to click, but a camera further away, such as one imported with a scene
    // of several metres, would shrink to a pixel. Further than that distance from the eye it grows
    // with the distance, so that it keeps the size on the screen it has there.
    GLfloat modelView[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    const float depth = -modelView[14];
    if (depth > CameraDetail::kIconFullSizeDepth && std::isfinite(depth)) {
        const float grown = depth / CameraDetail::kIconFullSizeDepth;
        glScalef(grown, grown, grown);
    }
    glRotatef(90.f, 0.f, 1.f, 0.f);
    for (float z : {kIconHalfDepth, -kIconHalfDepth}) {
        glBegin(GL_LINE_LOOP);
        for (const auto& corner : kIconOutline)
            glVertex3f(corner[0], corner[1], z);
        glEnd();
    }
    glBegin(GL_LINES);
    for (const auto& corner : kIconOutline) {
        glVertex3f(corner[0], corner[1], -kIconHalfDepth);
        glVertex3f(corner[0], corner[1], kIconHalfDepth);
    }
    glEnd();
    glPopMatrix();
}

void Camera::PushWindowProjection() const
{
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(viewportX, viewportX + viewportWidth, viewportY, viewportY + viewportHeight, -1000.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void Camera::PopWindowProjection()
{
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

} // namespace Velira
