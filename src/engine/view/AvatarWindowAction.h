#pragma once

namespace Velira {

class View3DBase;

// A tool of the 3D window. The 3D view owns its current tool and tells it what happens around it;
// the window tools derive from this base.
class AvatarWindowAction
{
public:
    virtual ~AvatarWindowAction() = default;

    // Cancels the tool's current operation.
    virtual void CancelOperation() {}
    // True when the tool wants the 3D view redrawn on every tick.
    virtual bool NeedsRedrawEachTick() const { return false; }
    // The simulation was switched on.
    virtual void OnSimulationStarted() {}
    // The pattern the tool had picked is no longer part of the cloth.
    virtual void OnPickedPatternLost() {}
    // Draws the view's scene into a viewport of the size while the tool is current; the scene as
    // the view draws it without a tool unless the tool draws more.
    virtual void DrawScene(View3DBase& view, int width, int height);
    // The tool's own marks over the drawn scene.
    virtual void DrawToolOverlay() {}
};

} // namespace Velira
