#pragma once

namespace Velira {
class Basting;
}

// The thread length of a basting as the basting page's control shows and edits it: in the display
// unit, while the basting keeps millimetres. The conversion is the basting's own, so the page and
// the element never disagree about the unit.
float GetBastingThreadLength(const Velira::Basting* basting);
// Stores the length given in the display unit; the running simulation's state is discarded, since
// the solver's thread springs were built for the old length.
void SetBastingThreadLength(Velira::Basting* basting, float value);
