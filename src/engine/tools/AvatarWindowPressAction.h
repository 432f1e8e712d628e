#pragma once

#include "engine/tools/AvatarWindowCameraAction.h"
#include "engine/view/AvatarWindowPickingBase.h"

#include <functional>
#include <vector>

namespace Velira {

class ClothController;
class Pattern;
class SeamLinePair;

// Presses seams (tool id 17): a click picks the anchor pattern, further clicks the patterns sewn to
// it; on the release (or, while Shift collects several, on Shift's release) every seam between the
// anchor and the chosen patterns takes its fold from the draped cloth, as one undo step, and the
// pressed seams blink once.
class AvatarWindowPressAction : public AvatarWindowCameraAction, public AvatarWindowPickingBase
{
public:
    AvatarWindowPressAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);

    void CancelOperation() override;
    bool IsBusy() const override { return anchor != nullptr; }
    int DrawScene(View3DBase& view, int width, int height) override;
    void DrawOverlay() override;
    bool NeedsRedrawEachTick() const override { return !flashedSeams.empty(); }
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    bool KeyRelease(QKeyEvent& event, int* cursorCode) override;

    // The pattern under the mouse with the anchor left out of the pick; null for none.
    Pattern* PickUnderAnchor(const vec2& position);
    void PressSeams();
    // The flash's state at the time: true while the pressed seams show.
    bool FlashVisible();

    Pattern* anchor = nullptr;
    std::vector<Pattern*> chosenPatterns;
    Pattern* hovered = nullptr;
    // Seconds on a steady clock; tests put their own clock in.
    std::function<double()> clock;
    bool restartFlash = false;
    double flashStart = 0.0;
    std::vector<SeamLinePair*> flashedSeams;
};

} // namespace Velira
