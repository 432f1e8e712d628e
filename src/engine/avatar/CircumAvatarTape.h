#pragma once

#include "engine/avatar/CircumMeasure.h"

namespace Velira {

// An avatar tape round the body: a closed line in the plane of three clicked points that pattern
// lines, tacks and line pins fasten to. Everything but its reset and drawing is the
// circumference's.
class CircumAvatarTape : public CircumMeasure
{
public:
    CircumAvatarTape();
    explicit CircumAvatarTape(Mesh* mesh_);

    // Name "CircumAvatarTape_<id>", no paths, picks at the origin with no normal, no pick placed,
    // lengths 0, the Surface type, kind 4.
    void Reset();
    // The path in the avatar-tape colour; with drawPoints the placed picks too; with one pick
    // placed the rubber line; the label only when selected (draw type 2).
    void DrawAsAvatarTape(int drawType, bool drawPoints) override;
};

} // namespace Velira
