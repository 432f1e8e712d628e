#pragma once

#include "engine/tools/AvatarWindowCameraAction.h"
#include "engine/view/AvatarWindowPickingBase.h"

#include <vector>

namespace Velira {

class Pattern;

// Draws chalk on the draped garment (tool id 27): a left drag collects the mouse positions of a
// stroke, and its release carries the stroke onto the patterns under it. Every stretch of the
// stroke that runs over one pattern (two hits at least) becomes a chalk shape of that pattern,
// fixed to its mesh; all of them are added as one undo step. While the tool is current the cloth is
// drawn filled and the 3D shadow is off.
class AvatarWindowCreateChalkShapeAction : public AvatarWindowCameraAction, public AvatarWindowPickingBase
{
public:
    AvatarWindowCreateChalkShapeAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);
    ~AvatarWindowCreateChalkShapeAction() override;

    // During a stroke the last stroke point goes; otherwise the 2D editor deletes its selection.
    bool DeleteSelection() override;
    // Selects every chalk shape of the garment, as one undo step when the selection changed.
    void SelectAll() override;
    bool IsBusy() const override { return !stroke.empty(); }
    void ResetState() override;
    void DrawOverlay() override;
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    bool KeyRelease(QKeyEvent& /*event*/, int* /*cursorCode*/) override { return true; }
    void ApplyToolDisplayMode() override;

    // The stroke carried onto the patterns; false when it made no chalk shape.
    bool CreateChalkShapes();

    Pattern* hoverPattern = nullptr;
    int hoverTriangle = -1;
    vec3 hoverWeights;
    // Window pixels, origin at the top left.
    std::vector<vec2> stroke;
};

} // namespace Velira
