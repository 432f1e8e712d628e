#pragma once

#include "engine/core/selection/SelectedElement.h"

namespace Velira {

// Re-applies a stored selection entry to its live element; an entry whose element is gone does
// nothing. A pin re-selects the cloth items that carry it; a button or buttonhole its placement
// points (its own flag stays); a shape its points, outline lines, curve control points and, for a
// pattern piece, its mesh vertices (its own flag stays); button styles and every other element are
// selected alone. Parts the element gained since the capture have no bit and are deselected.
void RestoreSelection(const SelectedElement& entry);

} // namespace Velira
