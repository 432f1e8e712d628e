#pragma once

#include "engine/tools/AvatarWindowPipingAction.h"
#include "engine/tools/AvatarWindowSegmentSelectBase.h"

namespace Velira {

// Lays a new piping on the draped garment (tool id 18): clicked points on pattern lines are joined
// by the shortest routes along the lines, across seams; a click on the last point again, a double
// click or a click on the first point (a closed loop) makes the piping as one undo step.
class AvatarWindowPipingCreateAction : public AvatarWindowPipingAction, public AvatarWindowSegmentSelectBase
{
public:
    AvatarWindowPipingCreateAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);

    // Removes the path's last point while a path is laid; else deletes the 2D editor's selection.
    bool DeleteSelection() override;
    void CancelOperation() override;
    bool IsBusy() const override { return !path.waypoints.empty(); }
    void DrawOverlay() override;
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    // Escape drops the path.
    bool KeyPress(QKeyEvent& event, int* cursorCode) override;
    void InitTabTarget() override { tabTarget = 0; }

    // Makes the piping from the path (nothing for a path without parts): its strip and pairs join
    // the garment, the piping becomes the only selection, one undo step records it.
    virtual void CreatePiping();

    // The hover point lies within 15 pixels of the path's first (or last) point on the screen.
    bool IsNearPathEnd(bool first) const;
    // A click would be refused: no hover point, or no route to it from the path's last point unless
    // it is that point.
    bool IsClickBlocked() const;

    bool previewVisible = false;
};

} // namespace Velira
