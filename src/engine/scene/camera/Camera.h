#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/Transformer3D.h"

#include <array>
#include <cstdint>

namespace Velira {

class ViewCentreProvider;

// The viewer of every OpenGL view: projection, viewport, view matrix and the navigation the
// window tools drive. Its local transform is the view matrix (world to eye space, the eye looking
// along -z with +y up); the placement, the eye's frame in the world, is its rigid inverse.
// Lengths are millimetres; projection angles are degrees, rotation angles radians.
class Camera : public Transformer3D
{
public:
    enum ProjectionMode : std::int32_t
    {
        Perspective = 0,
        OrthographicWidth = 1, // real scale, or keeping its width when keepExtent is 1
        OrthographicHeight = 2,
        OffCentreFrustum = 3,
    };

    Camera();
    // Stores useDefaultAxis, places the camera with InitAxisSettings, then sets the active flag.
    Camera(const vec3& axisPosition, const vec3& axisAngles, bool active, bool useDefaultAxis);
    ~Camera() override;

    // Picking an inactive camera makes it the current camera of the 3D view.
    void PickSelect(const vec3& rayOrigin, const vec3& rayDirection, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers) override;
    void DrawByType(int pass, glShader* shader) override;
    void DrawAlternate(int mode, bool pickNames) override;

    // Projection and view.
    void SetViewport(int x, int y, int width, int height);
    void ApplyProjection(bool resetMatrix);
    // Runs one step of a pending fly-to transition (when animate is set), then multiplies the
    // current OpenGL matrix by the view matrix (or by the view of one stereo eye).
    void ApplyView(bool stereo, bool leftEye, bool animate);
    // Fits a width x height area, centred, with a margin of 10 on its tighter side; returns h / w.
    float FitOrthographic(float width, float height);

    // Navigation.
    void ZoomByWheel(float amount);
    void ZoomOrthographic(int amount);
    void ZoomOrthographicAtCursor(int amount, const vec2& cursor);
    void PanByMouse(int viewWidth, int viewHeight, const vec2& delta);
    void Move(const vec3& offset);
    void SetPosition(const vec3& eye);
    void SetOrientation(const vec3& axis, float angle);
    void RotateAboutAxis(float angle, const vec3& centre, const vec3& axis);
    void StartFlyTo(const vec3& target, const vec3& direction, float radius);
    // Puts the camera at once where a pending or running fly-to transition was going, and ends it.
    void FinishFlyTo();
    void InitAxisSettings(const vec3& position, const vec3& angles);

    // Preset views around the centre the view centre provider gives, or around the origin without
    // one. The provider is not owned; the view that owns the camera sets it and outlives it.
    void SetViewCentreProvider(const ViewCentreProvider* provider) { viewCentreProvider = provider; }
    void SetFrontView(float distance);
    void SetBackView(float distance);
    void SetLeftView(float distance);
    void SetRightView(float distance);
    void SetFrontRightView(float distance);
    void SetTopView();
    void SetBottomView();

    // The property page's accessors; the values are stored as they come (the next frame's viewport
    // set-up takes the field of view).
    float GetFieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float GetFocalLength() const { return focalLength; }
    void SetFocalLength(float length) { focalLength = length; }

    // Conversions and queries.
    // (nx, ny) from -1 to 1 across the viewport -> the world point just in front of the near plane.
    vec3 ScreenToWorld(const vec2& viewPoint) const;
    // World point -> window pixels, OpenGL convention (origin at the bottom left).
    vec2 WorldToScreen(const vec3& point) const;
    // Carries the point into eye space and onto the near plane; true when it lies beyond it.
    bool ProjectToNearPlane(vec3& point) const;
    // Ray through a window pixel; returns the distance from the eye to the near-plane point.
    float GetPickRay(float pixelX, float pixelY, vec3& origin, vec3& direction) const;
    vec3 ViewToWorldDirection(const vec3& vector) const;
    float GetPixelSizeAtDepth(const vec3& point, float pixels) const;
    float GetDistanceFromEye(const vec3& point) const;
    // Pitch, yaw and roll in radians.
    vec3 GetViewAngles() const;
    Matrix4 GetEyePlacement(bool leftEye) const;

    // The view matrix (the local transform) and its rigid inverse, the placement.
    const Matrix4& GetViewMatrix() const { return local; }
    Matrix4 GetPlacement() const { return Matrix4RigidInverse(local); }
    vec3 GetEye() const { return GetPlacement().GetTranslation(); }
    void SetPlacement(const Matrix4& placement) { SetLocalTransform(Matrix4RigidInverse(placement)); }
    // A view set from outside a fly-to transition (a navigation, a restored or a recorded view) ends
    // the transition: otherwise its next steps would carry the camera off the view just set.
    void SetLocalTransform(const Matrix4& matrix) override;

    // Puts OpenGL into selection mode with a pick region of width x height pixels around the window
    // point (x, y) (OpenGL convention), seen through this camera. The caller draws its objects with
    // names, then calls EndPickSelection to read the hits.
    void BeginPickSelection(int x, int y, int width, int height, std::array<unsigned int, 512>& selectionBuffer);
    // Ends what BeginPickSelection began: both matrices restored, back to drawing. The number of
    // hit records in the buffer.
    int EndPickSelection();
    // Saves both matrices and sets them up for drawing in window pixels over this camera's viewport
    // (y up), the modelview matrix current. PopWindowProjection restores them.
    void PushWindowProjection() const;
    static void PopWindowProjection();

    // Camera projection (".cmp") and transformation (".cmt") files. A file that cannot be opened or
    // understood is passed over without a message and leaves the camera as it was; the loads then
    // answer false. A save that fails keeps the file that stood at path and answers false, with
    // failure (when given) saying why.
    bool SaveProjection(const QString& path, QString* failure = nullptr) const;
    // Also applies the projection read to the current OpenGL context.
    bool LoadProjection(const QString& path);
    bool SaveTransformation(const QString& path, QString* failure = nullptr) const;
    bool LoadTransformation(const QString& path);

    std::int32_t projectionMode = Perspective;
    std::int32_t keepExtent = 1;
    float screenDpi = 0.f;
    std::int32_t viewportWidth = 100;
    std::int32_t viewportHeight = 100;
    std::int32_t viewportX = 0;
    std::int32_t viewportY = 0;
    // Near-plane bounds of the off-centre frustum; set by the render window or a projection file.
    float frustumLeft = -1.f;
    float frustumRight = 1.f;
    float frustumBottom = -1.f;
    float frustumTop = 1.f;
    // Half extents of the view volume: at the near plane in perspective and frustum modes, of the
    // whole volume in the orthographic modes. Computed by SetViewport.
    float halfWidth = 1.f;
    float halfHeight = 1.f;
    // Vertical, degrees; a new camera takes the appearance preference (40 by default).
    float fieldOfView = ColorAndStyle::FieldOfView;
    float nearPlane = 10.f;
    float farPlane = 100000.f;
    float focalLength = 2000.f; // shown and exchanged with camera files; not used by the projection
    float eyeSeparation = 30.f;
    std::uint32_t flyDuration = 0; // seconds; 0 when no transition runs
    double flyStartTime = 0.0;     // clock seconds at the transition's first step
    Matrix4 flyFrom;
    Matrix4 flyTo;
    vec3 viewCentre;
    vec3 axisAngles;   // x: tilt of the preset views in degrees
    vec3 axisPosition; // y: height offset of the preset views
    std::int64_t clockTicks = 0;
    std::int64_t clockFrequency = 0;
    bool flyStartPending = false;
    bool isActive = true;
    bool useDefaultAxis = false;

private:
    // Centre of the preset views.
    vec3 GetPresetCentre() const;
    // Moves the eye back along its view direction until the preset views' box lies whole in the
    // view; a view that shows it already stays as it is.
    void BackAwayToShowPresetBox();

    const ViewCentreProvider* viewCentreProvider = nullptr;
    vec3 GetForward(const Matrix4& placement) const;
    float GetCentreDepth(const Matrix4& placement) const;
};

} // namespace Velira
