/*
 * Turns drags, releases and arrow keys into camera movement. A press stores the view matrix; each
 * later move tests the bindings in the order zoom, pan, orbit and acts on the first that matches.
 * Zoom and pan add the step since the last pointer position, while orbit goes back to the stored
 * matrix and applies the whole drag again, so a press has to come before an orbit. Moving the
 * camera can stop the view's timer, and the release that ends a real drag starts it again. Two
 * static helpers set up the GL state that tools draw with.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowCameraAction.h"

#include "engine/avatar/Avatar.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/library/Library.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/camera/Camera.h"
#include "engine/tools/ToolSupport.h"
#include "engine/view/View3DBase.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>

#include <cmath>
#include <numbers>

namespace Velira {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Radians of orbit per pixel of drag.
constexpr float kOrbitPerPixel = -0.007f;

MainFrameBase* Frame()
{
    return Services::Get<MainFrameBase>();
}

View3DBase* View3D()
{
    MainFrameBase* frame = Frame();
    return frame != nullptr ? frame->GetView3D() : nullptr;
}

// The remainder of an angle (degrees) to its nearest multiple of 45.
float OffFrom45(float degrees)
{
    // Adding 0.5 before the floor rounds to the nearest multiple, so the result runs from -22.5 up
    // to but not including 22.5: 92 gives 2 and 43 gives -2.
    return degrees - 45.f * std::floor(degrees / 45.f + 0.5f);
}

// A resolution set on the camera wins over the primary screen's. Without a screen, or with one
// that reports no size, 96 is used, so the result is above zero and can be divided by.
float HorizontalDotsPerInch(const Camera& camera)
{
    if (camera.screenDpi > 0.f)
        return camera.screenDpi;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->physicalDotsPerInchX() > 0. ? static_cast<float>(screen->physicalDotsPerInchX())
                                                                    : 96.f;
}

} // namespace

bool AvatarWindowCameraAction::IsRotationInput()
{
    const AVPreset& preset = AVPreset::Program();
    return IsInputBindingActive(preset.GetRotationKeys(), preset.rotationMouse);
}

bool AvatarWindowCameraAction::IsZoomInput()
{
    const AVPreset& preset = AVPreset::Program();
    return IsInputBindingActive(preset.GetZoomKeys(), preset.zoomMouse);
}

bool AvatarWindowCameraAction::FilterMousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                                bool shift, bool control, int* cursorCode)
{
    if ((camera != nullptr && camera->projectionMode == Camera::OrthographicWidth) ||
        View3DBase::composingMultiviewSnapshot) {
        handled = true;
        // Orbiting in MouseMove starts from this matrix, so it is stored even though the tool
        // never sees the press; an old one would make the camera jump.
        if (camera != nullptr)
            cameraSnapshot = camera->GetViewMatrix();
        return false;
    }
    BeforeFilteredPress();
    return MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
}

bool AvatarWindowCameraAction::FilterMouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    if ((camera != nullptr && camera->projectionMode == Camera::OrthographicWidth) ||
        View3DBase::composingMultiviewSnapshot) {
        handled = true;
        return false;
    }
    return MouseRelease(position, screenPosition, cursorCode);
}

bool AvatarWindowCameraAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                          bool shift, bool control, int* cursorCode)
{
    AvatarWindowAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled)
        return false;
    if (camera != nullptr)
        cameraSnapshot = camera->GetViewMatrix();
    if (ClothController* cloth = Library::GetClothController())
        cloth->ReleaseHeldVertices();
    // Panning is tested first, so input that matches both bindings pans. The pan lock is cleared
    // only when the axis-movement key is up.
    if (IsPanningInput()) {
        if (!IsAxisMovementInput())
            panAxisLock = false;
        *cursorCode = 1;
        handled = true;
    } else if (IsRotationInput()) {
        // Each orbit starts unlocked, and MouseMove picks the axis again once Shift is down.
        rotationAxisLock = false;
        *cursorCode = 3;
        handled = true;
    }
    return false;
}

void AvatarWindowCameraAction::PauseSimulationWhileNavigating() const
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || !cloth->IsActive())
        return;
    // A cloth that hardly moves any more, or a frame rate too low to follow the mouse, is paused
    // while the camera moves.
    View3DBase* view = View3D();
    const bool settled = ColorAndStyle::VelocityThresholdForStopSimulationWhenViewControl > cloth->state.maxSpeed;
    // Without a view there is no frame rate to judge, so only the cloth's speed can then cause the
    // pause.
    const bool slow = view != nullptr && ColorAndStyle::FPSThresholdForStopSimulationWhenViewControl >
                                             static_cast<float>(view->averages[View3DBase::FrameRate]);
    if (settled || slow) {
        if (MainFrameBase* frame = Frame())
            frame->SetView3DTimerRunning(false);
    }
}

bool AvatarWindowCameraAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    AvatarWindowAction::MouseMove(position, shift, control, cursorCode);
    if (handled || camera == nullptr)
        return false;
    const AVPreset& preset = AVPreset::Program();
    const bool plainSelect = IsPlainSelectInput();

    if (IsZoomInput()) {
        PauseSimulationWhileNavigating();
        handled = true;
        const float dx = position.x - lastPosition.x;
        const float dy = position.y - lastPosition.y;
        // The larger of the two movements drives the zoom and keeps its sign: a step of (3, -8)
        // zooms by -8 times the amount.
        const float d = std::abs(dx) > std::abs(dy) ? dx : dy;
        float amount = preset.zoomIncrement * 10.f;
        if (preset.zoomDirection != 0)
            amount = -amount;
        camera->ZoomByWheel(d * amount);
        *cursorCode = 2;
        return true;
    }

    // Plain selection input is left to the derived tool, which may be drawing or dragging with it.
    if (!plainSelect && IsPanningInput()) {
        PauseSimulationWhileNavigating();
        handled = true;
        const float rawX = position.x - lastPosition.x;
        const float rawY = position.y - lastPosition.y;
        float dx = rawX;
        float dy = rawY;
        if (IsAxisMovementInput()) {
            // The first step with the key down chooses the axis, a tie going to horizontal, and
            // later steps keep it. A step of (6, -2) locks horizontally and moves by (6, 0).
            if (!panAxisLock) {
                lockIsHorizontal = std::abs(dx) >= std::abs(dy);
                panAxisLock = true;
            }
            (lockIsHorizontal ? dy : dx) = 0.f;
        }
        vec2 movement(dx, dy);
        // The real-scale view takes millimetres: at 96 dots per inch a drag of 96 pixels moves
        // 25.4. It uses the raw step, so the axis lock has no effect here.
        if (camera->projectionMode == Camera::OrthographicWidth)
            movement = vec2(rawX, rawY) * (25.4f / HorizontalDotsPerInch(*camera));
        camera->PanByMouse(camera->viewportWidth, camera->viewportHeight, movement);
        *cursorCode = 1;
        return true;
    }

    if (!plainSelect && IsRotationInput()) {
        PauseSimulationWhileNavigating();
        // Starting again from the stored matrix keeps rounding errors from piling up over a long
        // drag, and lets a snapped angle come free once the pointer moves on.
        camera->SetLocalTransform(cameraSnapshot);
        const float fx = position.x - pressPosition.x;
        const float fy = position.y - pressPosition.y;
        const vec3 centre = camera->viewCentre;
        // The axis follows the whole drag since the press, not the last step. Letting go of Shift
        // does not undo the lock; the next orbit press does.
        if ((CurrentInputState::Get().modifiers & CurrentInputState::Shift) != 0 && !rotationAxisLock) {
            lockIsHorizontal = std::abs(fx) >= std::abs(fy);
            rotationAxisLock = true;
        }
        const bool horizontal = rotationAxisLock && lockIsHorizontal;
        const bool vertical = rotationAxisLock && !lockIsHorizontal;

        float yaw = fx * kOrbitPerPixel;
        if (!vertical) {
            if (horizontal) {
                const vec3 eye = camera->GetEye();
                // The eye's angle around the centre falls as yaw grows, hence the minus below and
                // the plus in the correction. From 40 degrees, a drag of 10 pixels gives a yaw of
                // -4.01 and an angle of 44.01; r is -0.99, yaw becomes -5 and the eye stops at 45.
                const float current = GetAngle2D(eye.x - centre.x, eye.z - centre.z);
                const float r = OffFrom45(current - yaw * 180.f / kPi);
                if (std::abs(r) < 5.f)
                    yaw += r * kPi / 180.f;
            }
            camera->RotateAboutAxis(yaw, centre, vec3(0.f, 1.f, 0.f));
        }
        *cursorCode = 3;
        handled = true;
        // A horizontal lock ends here, so vertical drift of the pointer does not tilt the camera.
        if (horizontal)
            return true;

        float pitch = fy * kOrbitPerPixel;
        if (vertical) {
            const vec3 up = camera->GetPlacement().GetColumn(1);
            // Here the angle grows with pitch, so the correction is subtracted. From 0 degrees, a
            // drag of -100 pixels gives 40.1; that is 4.9 short of 45, inside the 5 degree limit,
            // and the pitch becomes 45.
            const float elevation = GetAngle2D(up.y, up.z);
            const float r = OffFrom45(elevation + pitch * 180.f / kPi);
            if (std::abs(r) < 5.f)
                pitch -= r * kPi / 180.f;
        }
        // Read after the yaw has been applied, so the tilt is about the camera's present right
        // axis and not the one it had at the press.
        vec3 right = camera->GetPlacement().GetColumn(0);
        Normalize3(right);
        camera->RotateAboutAxis(pitch, centre, right);
        return true;
    }
    return false;
}

bool AvatarWindowCameraAction::MouseRelease(const vec2& /*position*/, const vec2& /*screenPosition*/,
                                            int* /*cursorCode*/)
{
    const bool rotation = IsRotationInput();
    // The panning test covers both panning buttons.
    const bool navigating = IsPanningInput() || rotation || IsZoomInput();
    if (!navigating)
        return false;
    // A press and release on the spot is not navigation. It stays unhandled, so a button shared
    // with the pop-up menu can still open the menu.
    if (Length(pressPosition - lastPosition) <= 0.1f)
        return false;
    if (View3DBase* view = View3D())
        view->SetTimerRunning(true);
    if (rotation) {
        if (MainFrameBase* frame = Frame())
            frame->RefreshColorwayPreviews();
    }
    handled = true;
    return true;
}

bool AvatarWindowCameraAction::KeyPress(QKeyEvent& event, int* cursorCode)
{
    AvatarWindowAction::KeyPress(event, cursorCode);
    if (handled)
        return false;
    // Left and right step through list 1, up and down through list 0. Other keys return false with
    // the handled flag unset, which leaves them to the derived tool.
    int list = 0;
    bool forward = true;
    switch (event.key()) {
    case Qt::Key_Right:
        list = 1;
        break;
    case Qt::Key_Left:
        list = 1;
        forward = false;
        break;
    case Qt::Key_Up:
        break;
    case Qt::Key_Down:
        forward = false;
        break;
    default:
        return false;
    }
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || camera == nullptr)
        return false;
    vec3 eye;
    vec3 target;
    // Without a region to go to, the key stays unhandled and the camera stays where it is.
    if (!cloth->SelectNextMapRegion(list, forward, eye, target))
        return false;
    handled = true;
    camera->flyFrom = camera->GetPlacement();
    camera->flyTo = MakeFrameMatrix(eye, target, vec3(0.f, 1.f, 0.f));
    camera->flyDuration = 1;
    camera->flyStartPending = true;
    return true;
}

bool AvatarWindowCameraAction::ReleaseOpensMenu(const vec2& position, const vec2& screenPosition, int* cursorCode,
                                                const std::function<Element*(const vec2&)>& pick,
                                                void (MainFrameBase::*show)(int, int))
{
    // Named with its class on purpose: a derived MouseRelease calls this method, and a virtual
    // call would come back to it without end.
    const bool answer = AvatarWindowCameraAction::MouseRelease(position, screenPosition, cursorCode);
    if (handled || !ToolSupport::PopupMenuInput())
        return answer;
    Element* element = pick(position);
    if (element == nullptr)
        return answer;
    handled = true;
    ToolSupport::OpenMenuOn(*element, screenPosition, show);
    return true;
}

void AvatarWindowCameraAction::DrawSceneBehindTool(View3DBase& view, int width, int height)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // The offset moves filled polygons away from the eye in depth only. It is popped before the
    // measures and tapes are drawn, so these keep their true depth and win against the surface
    // they lie on.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.f, 5.f);
    view.DrawSceneWithoutTool(width, height);
    glPopAttrib();
    Avatar& avatar = Library::GetAvatar();
    avatar.DrawMeasures();
    avatar.DrawAvatarTapes();
}

void AvatarWindowCameraAction::PushOverlayState()
{
    // Attributes do not include the matrix stacks, so an overlay that changes a matrix must push
    // and pop it itself.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);
}

} // namespace Velira
