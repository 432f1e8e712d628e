#pragma once

#include "engine/pattern/line/VirtualSeamPoint.h"

namespace Velira {

// Two matched points of two outlines that a seam may run between. The same pair object sits in the
// seam point lists of both lines it joins; the editor that matched the points owns it.
class VirtualSeamPointPair
{
public:
    VirtualSeamPoint first;
    VirtualSeamPoint second;
    // Set once a seam was built from the pair.
    bool used = false;
};

} // namespace Velira
