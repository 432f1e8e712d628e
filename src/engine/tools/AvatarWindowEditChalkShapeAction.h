#pragma once

#include "engine/tools/AvatarWindowCameraAction.h"
#include "engine/view/AvatarWindowPickingBase.h"

#include <cstdint>

namespace Velira {

class DummyShape2D;

// Selects chalk shapes on the draped garment (tool id 37): the chalk shape under the mouse is
// highlighted, a click selects it (Shift toggles, Control takes it out, both add it), the popup
// binding opens the chalk menu on it and Delete removes the selection through the 2D editor.
// Chalk shapes are moved and reshaped in the 2D window.
class AvatarWindowEditChalkShapeAction : public AvatarWindowCameraAction, public AvatarWindowPickingBase
{
public:
    AvatarWindowEditChalkShapeAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);

    bool DeleteSelection() override;
    // Select All leaves the chalk shapes alone here; the creation tool's selects them all.
    void SelectAll() override {}
    bool IsBusy() const override { return hoverShape != nullptr; }
    void DrawOverlay() override;
    void SetTabTarget(int previousId) override { tabTarget = previousId; }
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    void ApplyToolDisplayMode() override;
    // Tab leads to the chalk tool itself until the view names the tool it came from.
    void InitTabTarget() override { tabTarget = 27; }

    // The chalk shape under the mouse, or null.
    DummyShape2D* PickChalkShape(const vec2& position);

    DummyShape2D* hoverShape = nullptr;

private:
    std::uint32_t hoverShapeId = 0;
};

} // namespace Velira
