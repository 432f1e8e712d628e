#pragma once

#include "engine/core/math/Vector.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/line/PinList.h"

#include <vector>

namespace Velira {

class Line;
class Pattern;

// What a pin command on the cloth changed, as its undo record keeps it: the patterns whose own pin
// lists and the outline lines whose pin lists changed, each with a snapshot of its list before the
// change (same order), the selection before and after, and the pins the command made.
// Exchange swaps the snapshots with the live lists: after each swap the change holds the other
// state, so one call undoes and the next redoes (ClothController::ExchangePinLists also applies the
// pins to the cloth again).
struct ClothPinListChange
{
    std::vector<Pattern*> patterns;
    std::vector<Line*> lines;
    std::vector<PinList> patternListsBefore;
    std::vector<PinList> lineListsBefore;
    SelectionList selectionBefore;
    SelectionList selectionAfter;
    std::vector<Pin*> addedPins;

    bool IsEmpty() const { return patterns.empty() && lines.empty(); }
    // Swaps the snapshots with the live lists and binds the patterns' pins to their meshes again;
    // false, with nothing swapped, when the snapshots do not pair with the patterns and lines.
    bool Exchange();
};

// The pins attached to the avatar (or detached from it) by one command: entry i of the lists
// belong together; positions holds each pin's vertex position before it was attached (empty for a
// detach).
struct ClothPinAttachment
{
    std::vector<Pattern*> patterns;
    std::vector<Pin*> pins;
    std::vector<vec3> positions;
};

} // namespace Velira
