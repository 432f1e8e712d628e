#pragma once

#include "engine/tools/AvatarWindowCameraAction.h"
#include "engine/view/PipingToolSwitch.h"

#include <vector>

namespace Velira {

// The base of the piping tools: while one of them is current every piping of the garment shows
// see-through (hidden ones too), the seam display is off, the lines of every pattern are drawn
// dashed over the cloth, and Delete removes the 2D editor's selection. Its show-all switch is the
// one Show Piping sets.
class AvatarWindowPipingAction : public AvatarWindowCameraAction, public PipingToolSwitch
{
public:
    explicit AvatarWindowPipingAction(Camera* camera);

    bool DeleteSelection() override;
    int DrawScene(View3DBase& view, int width, int height) override;
    void DrawOverlay() override;

    // What ShowPipingsForTool changed on each piping it showed, in the 2D editor's order.
    struct PipingDisplay
    {
        std::vector<float> alphas;
        std::vector<int> drawModes;
        std::vector<bool> hiddenFlags;
    };
    // Shows every piping of the 2D editor that has a strip with a render shape: unhidden and, when
    // its draw mode was 0, see-through at the tool's alpha (less for a piping that was hidden).
    static PipingDisplay ShowPipingsForTool();
    // Gives each piping shown by ShowPipingsForTool back its own hidden flag, alpha and draw mode.
    static void RestorePipingDisplay(const PipingDisplay& saved);
};

} // namespace Velira
