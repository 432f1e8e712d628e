#pragma once

namespace Velira {

// What the 3D view, the 2D editor and the main window know of the piping tools, which live above
// them (engine/tools): a piping tool is current while the view's current tool has this base, and
// its show-all switch says whether the pipings' strips are drawn (Show Piping).
class PipingToolSwitch
{
public:
    virtual ~PipingToolSwitch() = default;

    bool showPipings = true;
};

} // namespace Velira
