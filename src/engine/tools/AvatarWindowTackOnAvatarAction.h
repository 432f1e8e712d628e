#pragma once

#include "engine/tools/AvatarWindowTackAction.h"

namespace Velira {

// A point of the avatar: on a triangle of one of the cloth's collision meshes (the body), or at a
// parameter along a segment of an avatar tape.
struct AvatarPoint
{
    int meshIndex = -1;
    int triangle = 0;
    vec3 weights;
    int tapeIndex = -1;
    int tapeSegment = 0;
    float tapeParameter = 0.f;
    bool OnBody() const { return meshIndex >= 0; }
    bool OnTape() const { return tapeIndex >= 0; }
    bool IsSet() const { return OnBody() || OnTape(); }
    // Where the point lies now; false when its body or tape is gone.
    bool Position(vec3& out) const;
};

// Ties a point of the garment to the avatar (tool id 21): a press on the garment and a press on
// the avatar's body or one of its tapes, in either order; the release after the second press makes
// a tack on the avatar as one undo step. While a garment point is chosen the garment is drawn at
// opacity 0.1.
class AvatarWindowTackOnAvatarAction : public AvatarWindowTackAction
{
public:
    AvatarWindowTackOnAvatarAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);

    bool DeleteSelection() override;
    bool IsBusy() const override { return garment.IsSet() || avatar.IsSet(); }
    void ResetState() override;
    int DrawScene(View3DBase& view, int width, int height) override;
    void DrawOverlay() override;
    bool ComputeSelectionPivot(const std::vector<Element*>& elements, const Camera& pivotCamera, vec3& centre,
                               vec3& normal, float& radius) override;
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;

    // The avatar point under the mouse (a tape before the body); unset for none.
    AvatarPoint PickAvatarPoint(const vec2& position);
    void CreateTackOnAvatar();
    void ForgetAll();

    GarmentPoint garment;
    GarmentPoint hoverGarment;
    AvatarPoint avatar;
    AvatarPoint hoverAvatar;
};

} // namespace Velira
