#pragma once

namespace Velira {

// The gap between two turning angles in degrees, folded into 0 to 180: each angle is first brought
// into [0, 360) by one turn either way, then the difference is measured the short way round.
float AngleGap(float first, float second);

} // namespace Velira
