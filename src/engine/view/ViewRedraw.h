#pragma once

namespace Velira {

class MainFrameBase;

// After an edit both windows show: the 2D view redraws, the 3D view without forcing a frame.
// Nothing without a main frame or for a view it does not have.
void RedrawBothViews(MainFrameBase* frame);

} // namespace Velira
