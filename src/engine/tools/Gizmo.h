#pragma once

#include "engine/core/Element.h"
#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"

#include <cstdint>

namespace Velira {

class Camera;

// Which handles a gizmo has and how they are oriented.
enum class GizmoKind : std::int32_t
{
    World = 0,
    Screen = 1,
    Local = 2,
    Scale = 3,
    Glue = 4,
    Fold = 5,
    Button = 6,
};

// The handles, by the names they are drawn under in the selection pass.
enum class GizmoHandle : std::uint32_t
{
    None = 300000001,
    Relocate = 300000002,
    RotateX = 300000003,
    RotateY = 300000004,
    RotateZ = 300000005,
    MoveX = 300000007,
    MoveY = 300000008,
    MoveZ = 300000009,
    MoveXY = 300000010,
    MoveYZ = 300000011,
    MoveXZ = 300000012,
    ScaleX = 300000013,
    ScaleY = 300000014,
    ScaleZ = 300000015,
    ScaleUniform = 300000016,
};

// Which handle groups are drawn.
enum class GizmoDisplayMode : std::int32_t
{
    AllHandles = 0,
    NoHandles = 1,
    MoveHandles = 2,
    RotateHandles = 3,
};

// The screen-sized handle set with which the 3D tools move, turn and scale: arrows, plane squares,
// rings, scale arrows and a relocate target, always the same number of pixels whatever the camera
// distance. An element of type 36 so that the selection pick resolves a handle like an element; it
// is never part of the scene. Mouse positions are window pixels with y counted downward.
class Gizmo : public Element
{
public:
    static constexpr qint32 kElementType = 36;
    // The radius of the rings and the length of the arrows, pixels.
    static constexpr float kSize = 80.f;

    Gizmo();

    // Draws the handles around the frame's translation (the frame's rotation orients Local, Glue,
    // Fold and Button), for display or, with picking, into the selection pass around the pick point
    // (window pixels, y upward). Nothing without a camera.
    void Draw(bool picking, const Matrix4& frame, const vec2& pickPoint);
    // Stores the handle a selection hit named; for a ring of a selected World or Local gizmo also
    // whether the ring is seen edge-on at the window point (y upward).
    void SetActiveHandle(Element* element, GizmoHandle handle, float x, float yUp);
    bool IsMoveHandle() const;
    bool IsRing() const;
    // The world direction of the active ring's axis.
    vec3 GetRingAxis(Element* element) const;
    // Clears the angle accumulators at the grab; a World ring measures the grab angle.
    void BeginRotate(const vec2& mouse, const vec3& centre);
    // Turns the element (or its selected parts) by this move's ring angle about the centre.
    void Rotate(Element* element, const vec2& mouse, const vec2& previous, const vec3& centre, bool vertexMode);
    // Moves the element (or its selected parts) by this move's displacement; without an element the
    // selected cloth vertices move, at most 100 mm a step. The centre follows. False when nothing
    // could move.
    bool Move(Element* element, const vec2& mouse, const vec2& previous, vec3& centre, bool vertexMode);
    // Scales the element alone by this move's factor.
    void Scale(Element* element, const vec2& mouse, const vec2& previous);
    using Element::Scale;
    // The displacement of a move handle, without moving anything.
    vec3 MoveDelta(Element* element, const vec2& mouse, const vec2& previous, const vec3& centre) const;
    // The scale factor and axis index of a scale handle for a mouse step; false for other handles.
    bool ScaleStep(const vec2& mouse, const vec2& previous, float& factor, int& axis) const;
    // The angle of this move for the active ring (before accumulation and snapping).
    float RotateStep(Element* element, const vec2& mouse, const vec2& previous, const vec3& centre) const;

    float RingAngle(const vec2& mouse, const vec2& previous, const vec3& centre, const vec3& axis) const;
    float RingAngleEdgeOn(const vec2& mouse, const vec2& previous, const vec3& centre, const vec3& axis) const;
    float RingAngleZ(const vec2& mouse, const vec2& previous, const vec3& centre, const vec3& axis) const;
    vec3 AxisDelta(const vec2& mouse, const vec2& previous, const vec3& centre, const vec3& direction) const;
    vec3 PlaneDelta(const vec2& mouse, const vec2& previous, const vec3& centre, const vec3& normal) const;
    // With Shift held: the step that lands the applied angle on the snapped angle of the raw one.
    float SnapAngle(float step);
    // The mouse ray through a window position (y downward): from the eye, unit direction.
    void MouseRay(const vec2& mouse, vec3& origin, vec3& direction) const;
    // The signed angle from a to b about n: positive when a turns counter-clockwise about n onto b.
    static float SignedAngle(vec3 a, vec3 b, const vec3& n);
    // x reduced to [0, 2 pi).
    static float Wrap(float x);
    // The two frames of a fold gizmo from the tool's frame (axis columns c0, c1, c2): first
    // (c0, c2 x c0, c2) and second (c1 x c2, c1, c2), and the fold's half angle in degrees (half
    // the signed angle from c1 to c0 about c2, plus 180 when negative).
    static void FoldFrames(const Matrix4& frame, Matrix4& first, Matrix4& second, float& halfAngle);

    // The program's current display mode, which new gizmos take.
    static inline GizmoDisplayMode currentDisplayMode = GizmoDisplayMode::AllHandles;

    GizmoKind kind = GizmoKind::Screen;
    GizmoHandle activeHandle = GizmoHandle::None;
    // Not owned.
    Camera* camera = nullptr;
    float rawAngle = 0.f;
    float appliedAngle = 0.f;
    float snapOffset = 0.f;
    GizmoDisplayMode displayMode = GizmoDisplayMode::AllHandles;
    bool relocateHighlight = false;
    bool edgeOn = false;
    vec2 pressPosition;
    vec2 lastPosition;
    bool dragging = false;

private:
    // Eye-space direction into world space (the rotation of the camera's placement).
    vec3 EyeToWorld(const vec3& v) const;
    // The element's own direction (its matrix's rotation), normalised.
    static vec3 ElementDirection(const Element* element, const vec3& v);
    // The unit axis of the handle (X, Y or Z) for the kind.
    vec3 HandleAxis(Element* element, int index) const;
    float PhysicalDotsPerInch() const;
};

} // namespace Velira
