#pragma once

#include "engine/core/selection/SelectedElement.h"

namespace Velira {

class Arrangement;

// The garment side of picking an arrangement point: laying the selected pattern pieces on it and
// recording that for undo. The cloth controller's side implements it and registers itself.
class ArrangementPlacement
{
public:
    virtual ~ArrangementPlacement() = default;

    // Lays the cloth controller's selected patterns (with the button heads on them) on copies of
    // the point, keeping their previous points and placements for undo, recording the cloth shape
    // first when a piece holds a draped shape, and resetting the seam-line pairs that touch a
    // selected pattern. The number of selected patterns; -1 without a cloth controller.
    virtual int ArrangeSelectedPatterns(const Arrangement& point) = 0;
    // Pushes the undo record of the last arrangement (what ArrangeSelectedPatterns kept, empty
    // without a cloth controller) with the selections before and after, onto the current 2D
    // editor; nothing while no main window exists.
    virtual void RecordArrangementUndo(const SelectionList& before, const SelectionList& after) = 0;
};

} // namespace Velira
