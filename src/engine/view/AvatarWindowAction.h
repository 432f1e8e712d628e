#pragma once

namespace Velira {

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
};

} // namespace Velira
