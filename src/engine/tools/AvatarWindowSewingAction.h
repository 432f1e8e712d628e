#pragma once

#include "engine/core/math/Vector.h"
#include "engine/tools/AvatarWindowCameraAction.h"
#include "engine/view/AvatarWindowPickingBase.h"

namespace Velira {

class Shape2D;

// Sewing on the draped garment (tool ids 9, segment sewing, and 10, free sewing): the 2D editor
// sews in its matching mode (5 or 7) while the cursor chooses the lines on the cloth. The line
// under the cursor is found on the piece the mouse ray meets, within 15 pixels of the cursor, and
// handed to the editor's sewing steps with the cursor's place on the pattern layout; the lines the
// editor previews and the seams under the cursor are drawn over the garment, so that the cursor
// shows what a click sews. Navigation keeps its bindings.
class AvatarWindowSewingAction : public AvatarWindowCameraAction, public AvatarWindowPickingBase
{
public:
    AvatarWindowSewingAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);

    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    void DrawOverlay() override;

    // What lies under the cursor for sewing: the shape whose outline or internal line is the
    // nearest within reach (its picked line and parameter set), the cursor's place on the pattern
    // layout, and the reach of the highlight (15 pixels) and of the snapping, in millimetres there.
    struct Hover
    {
        Shape2D* shape = nullptr;
        vec2 point;
        float near = 1.f;
        float snap = 0.55f;
    };
    Hover FindHover(const vec2& position);
};

} // namespace Velira
