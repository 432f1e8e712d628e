#pragma once

#include "engine/core/Element.h"
#include "engine/core/math/Vector.h"

#include <array>
#include <cstdint>

namespace Velira {

class Camera;

// The flat handle of the 3D texture tool, drawn in window pixels at the point of the garment where
// the texture is being edited: eight scale handles on a ring that turns the texture, its horizontal
// axis along the texture's U direction as the screen shows it. It shares the gizmo's element type,
// so that a pick of one of its names counts as a click on a handle.
class TextureEdit3D : public Element
{
public:
    static constexpr std::uint32_t kFirstHandle = 300000019; // handles 0 to 7, clockwise from the top
    static constexpr std::uint32_t kLastHandle = 300000026;
    static constexpr std::uint32_t kRing = 300000028;
    static constexpr std::uint32_t kAxes = 300000029; // drawn for show, never a pick
    static constexpr float kRadius = 90.f;

    TextureEdit3D();
    ~TextureEdit3D() override = default;

    static bool IsHandle(std::int64_t name) { return name >= kFirstHandle && name <= kLastHandle; }

    // Forgets the target: no gizmo until the next press on a textured piece.
    void Reset();
    // Places the gizmo at the anchor with the texture's axes there; facing > 0 when the texture's
    // front looks away from the viewer, which turns the gizmo half round.
    void SetAnchor(const vec3& anchorPoint, const vec3& u, const vec3& v, float facingValue, const Camera& camera);
    // The scale along U and V that the handle dragged to the mouse (window pixels, y up) asks for.
    void DragScale(std::uint32_t handle, const vec2& mouse, const Camera& camera);
    // The resize cursor code of a handle at the gizmo's present turn.
    int GetHandleCursor(std::uint32_t handle) const;
    // Draws the gizmo over the camera's viewport in window pixels; in pick mode through an 8 x 8
    // pixel pick window around (x, y) inside a selection pass.
    void Draw(bool pickMode, int x, int y, const Camera& camera) const;
    // The angle in degrees of q seen from p, both window points.
    static float MouseAngle(const vec2& p, const vec2& q);
    // The name under the window point: a handle before the ring; -1 for none. Needs a GL context.
    std::int64_t Pick(int x, int y, const Camera& camera, std::array<unsigned int, 512>& buffer) const;

    std::array<vec3, 8> handles;
    float angle = 0.f;        // degrees, the gizmo's turn on the screen
    float angleAtPress = 0.f; // degrees
    vec3 uAxis{1.f, 0.f, 0.f};
    vec3 vAxis{0.f, 1.f, 0.f};
    float facing = -1.f;
    std::int32_t pickedTriangle = -1;
    vec2 dragScale{1.f, 1.f};
    vec2 displayScale{1.f, 1.f};
    float mouseAngleAtPress = 0.f;
    Element* pickedElement = nullptr; // not owned; none means no gizmo
    vec3 anchor;
};

} // namespace Velira
