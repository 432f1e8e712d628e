#pragma once

#include "engine/tools/AvatarWindowTackAction.h"

#include <memory>

namespace Velira {

class Basting;
class Tack;
class TackOnAvatar;

// Selects bastings and drags one end of a tack or a tack on the avatar to a new place (tool id 22):
// a press on an end picks it, the drag moves a working copy over the cloth (or, for the avatar end,
// over the body), and the release gives the basting the copy's ends as one undo step. The
// simulation pauses while an end is held.
class AvatarWindowEditBastingAction : public AvatarWindowTackAction
{
public:
    AvatarWindowEditBastingAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);
    ~AvatarWindowEditBastingAction() override;

    bool DeleteSelection() override;
    bool IsBusy() const override { return pickedBasting != nullptr && HasCopy(); }
    void ResetState() override;
    int DrawScene(View3DBase& view, int width, int height) override;
    void DrawOverlay() override;
    void SetTabTarget(int previousId) override { tabTarget = previousId; }
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;

    // The basting under the mouse (avatars pushed back); null for none.
    Basting* PickBasting(const vec2& position);
    // Selects the basting and lets it find the end under the mouse.
    void SelectWithEnd(Basting& basting, const vec2& position) const;
    // A working copy of the basting, of its kind.
    void MakeCopy(Basting& basting);
    void DropCopies();
    bool HasCopy() const { return tackCopy != nullptr || avatarTackCopy != nullptr; }
    Basting* Copy() const;
    // Forgets the bastings and the copies and lets the simulation run again when it ran.
    void Finish();

    Basting* pickedBasting = nullptr;
    Basting* hoverBasting = nullptr;
    std::unique_ptr<Tack> tackCopy;
    std::unique_ptr<TackOnAvatar> avatarTackCopy;
    bool wasSimulating = false;
};

} // namespace Velira
