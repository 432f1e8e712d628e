#pragma once

#include "engine/tools/AvatarWindowPipingAction.h"
#include "engine/tools/AvatarWindowSegmentSelectBase.h"

namespace Velira {

class Piping;

// Edits the garment's pipings in the 3D window (tool id 19): pointing shows the piping under the
// mouse (hidden ones too), a click selects it with Shift and Ctrl as usual, and dragging one of its
// end points along the garment's lines re-routes it; the release puts a new piping along the new
// route in the old one's place as one undo step. Dragging an end back along the piping shortens it.
class AvatarWindowPipingEditAction : public AvatarWindowPipingAction, public AvatarWindowSegmentSelectBase
{
public:
    AvatarWindowPipingEditAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);

    bool DeleteSelection() override;
    void SelectAll() override;
    void CancelOperation() override;
    // An end of the picked piping is held by a plain left press.
    bool IsBusy() const override;
    void ResetState() override { editedPiping = nullptr; }
    void DrawOverlay() override;
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;

    // Forgets the paths and both pipings (after the garment's graph was made again).
    virtual void ResetEdit();
    // The piping under the mouse, hidden or not; null for none.
    Piping* PickPiping(const vec2& position);
    // Selects the hover piping as the modifiers say and makes it the edited one; a piping whose
    // lines no longer follow the garment is deleted (with undo) instead.
    void PickAndSelect(const vec2& position, bool shift, bool control);

    Piping* editedPiping = nullptr; // not owned
    Piping* hoverPiping = nullptr;  // not owned
    // What the mouse is over on hoverPiping: 1 its start, 2 its end, 3 elsewhere; 0 after a re-route.
    qint32 hoverPart = 0;
    // The edited piping's route on the graph, and the route from the dragged end to the hover point.
    MergedGraphPath pipingPath;
    MergedGraphPath dragPath;
};

} // namespace Velira
