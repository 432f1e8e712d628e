#pragma once

#include "engine/avatar/TapeMeasure.h"

namespace Velira {

// An avatar tape laid point by point: a line on the body that pattern lines, tacks and line pins
// fasten to. Everything but its drawing is the tape's; it keeps the tape's name
// ("TapeMeasure_<id>") and takes kind 5.
class LinearAvatarTape : public TapeMeasure
{
public:
    // Set up as its creators do: TapeMeasure::Reset, then kind 5.
    LinearAvatarTape();
    explicit LinearAvatarTape(Mesh* mesh_);

    // The path in the avatar-tape colour; with drawPoints (the avatar-tape tool is the current
    // tool) the control points too; the label only when selected (draw type 2).
    void DrawAsAvatarTape(int drawType, bool drawPoints) override;
};

} // namespace Velira
