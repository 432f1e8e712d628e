#pragma once

#include "engine/tools/AvatarWindowCameraAction.h"
#include "engine/view/AvatarWindowPickingBase.h"

namespace Velira {

class Line;
class Pattern;

// Pins a pattern line to an avatar tape (tool id 32): a click on a line of the draped garment
// picks it, a click on a tape and the release set the line's pin as one undo step; Delete takes the
// picked line's pin away, also one undo step. While a line is picked the garment fades so that the
// tapes on the body show through it.
class AvatarWindowLinePinAction : public AvatarWindowCameraAction, public AvatarWindowPickingBase
{
public:
    AvatarWindowLinePinAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);

    bool DeleteSelection() override;
    bool IsBusy() const override { return pickedLine != nullptr; }
    void ResetState() override;
    int DrawScene(View3DBase& view, int width, int height) override;
    void DrawOverlay() override;
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;

    // Pins pickedLine to pinTape as one undo step and forgets the pick.
    void PinLine();

    Line* pickedLine = nullptr;
    Pattern* pickedPattern = nullptr;
    Line* hoverLine = nullptr;
    Pattern* hoverPattern = nullptr;
    int pinTape = -1;
    int hoverTape = -1;

private:
    // The index of the avatar tape under the mouse; -1 over the body or nothing.
    int PickTape(const vec2& position);
    void ForgetPick();
};

} // namespace Velira
