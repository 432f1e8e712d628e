#pragma once

#include "engine/tools/AvatarWindowCameraAction.h"
#include "engine/view/AvatarWindowPickingBase.h"

#include <vector>

namespace Velira {

class ButtonHead;
class ButtonHole;

// Fastens buttons through buttonholes (tool id 25): a press on a button and then on a buttonhole
// of the same style kind (or the other way round) fastens the pair when the second press is
// released. A press on a fastened button unfastens it.
class AvatarWindowLockAction : public AvatarWindowCameraAction, public AvatarWindowPickingBase
{
public:
    AvatarWindowLockAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);

    // A complete pair stays chosen (its release fastens it); half a pair is dropped.
    void CancelOperation() override;
    bool IsBusy() const override { return chosenButton != nullptr || chosenButtonHole != nullptr; }
    int DrawScene(View3DBase& view, int width, int height) override;
    void DrawOverlay() override;
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    // Tab goes to the button select and move tool.
    void InitTabTarget() override { tabTarget = 26; }

    // Fastens the chosen button through the chosen buttonhole as one undo step, or tells the user
    // the buttonhole cannot hold it; both choices are dropped either way.
    void Fasten();
    // The selected buttons, this one among them, lose their pairs as one undo step.
    void Unfasten(ButtonHead* button);

    ButtonHead* chosenButton = nullptr;      // not owned
    ButtonHole* chosenButtonHole = nullptr;  // not owned
    ButtonHead* hoveredButton = nullptr;     // not owned
    ButtonHole* hoveredButtonHole = nullptr; // not owned
};

} // namespace Velira
