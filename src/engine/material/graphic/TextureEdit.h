#pragma once

#include "engine/core/math/Vector.h"
#include "engine/pattern/shape/Shape2D.h"

#include <vector>

namespace Velira {

class IPatternEditorContext;

// The on-screen frame with which the pattern editor turns and scales the texture of a pattern or a
// graphic: a circle of 90 window pixels around the frame's centre with eight handles on it, every
// 45 degrees from the top. The frame's local origin is its centre (its pivot), placed by the editor
// in pattern coordinates; everything it measures is measured in window pixels through the editor's
// camera, so the frame keeps its size on the screen at every zoom.
class TextureEdit : public Shape2D
{
public:
    TextureEdit();
    ~TextureEdit() override = default;

    // The fields back as made, the editor kept as owner, the circle as outline and the frame hidden.
    void Initialize(IPatternEditorContext* editor);

    // The code under a pattern point: 0 to 7 a scale handle within 6 pixels (8 in grain-line
    // editing, where the handles only turn), 8 the ring, 9 elsewhere (the body moves). The code is
    // kept as the active handle.
    int PickHandle(const vec2& point);
    // The direction, 0 to under 360 degrees counter-clockwise from +x, of the point seen from the
    // frame's centre on the screen.
    float GetAngleTo(const vec2& point) const;
    // The stretch that dragging handle k to the point asks for: the top and bottom handles set the
    // y scale, the side handles the x scale, the diagonal ones both, from the point's distance to
    // the centre along the handle's direction against the radius.
    void ScaleByHandle(int handle, const vec2& point);

    // The frame in window pixels over the owner's camera, in its plain colours or in its normal ones;
    // nothing while hidden or without an owner.
    using Shape2D::Draw;
    void Draw(bool plain);
    // The points DrawArc draws: 2 + sweep / 5 points from 0 to the sweep degrees on the radius.
    static std::vector<vec2> ArcPoints(float arcRadius, float sweep);
    static void DrawArc(float arcRadius, float sweep);

    // The frame's centre (pivot) in pattern coordinates and its placement there.
    vec2 GetPivot() const { return {m_Matrix[6], m_Matrix[7]}; }
    void SetPivot(const vec2& pivot);
    // The centre of the frame's bounds (updated first).
    vec2 GetCentre();
    // Handle i turned by the frame's angle, in window pixels from the centre.
    vec2 TurnedHandle(int i) const;

    IPatternEditorContext* owner = nullptr; // not owned
    float radius = 90.f;
    vec2 handles[8];
    float angle = 0.f;
    float scaleX = 1.f;
    float scaleY = 1.f;
    int activeHandle = 9;

    // What the editor keeps on the frame being dragged: whether a handle other than the body is
    // being dragged, and the angle of the press point about the centre.
    bool editing = false;
    float pressAngle = 0.f;

private:
    // The screen position of a pattern point through the owner's camera (z = 0); the point itself
    // without a camera.
    vec2 ToScreen(const vec2& point) const;
};

} // namespace Velira
