#pragma once

#include "engine/pattern/line/VirtualSeamPoint.h"

namespace Velira {

// Two matched points of two outlines that a seam may run between. The same pair object sits in the
// seam point lists of both lines it joins; the editor that matched the points owns it.
class VirtualSeamPointPair
{
public:
    VirtualSeamPointPair() = default;
    VirtualSeamPointPair(const VirtualSeamPointPair&) = default;
    VirtualSeamPointPair& operator=(const VirtualSeamPointPair&) = default;
    virtual ~VirtualSeamPointPair() = default;

    // Joins the boundary points at the two places into one (through their roots), unless they are
    // neighbours along an outline; the merge itself refuses two boundary points.
    void Apply();

    VirtualSeamPoint first;
    VirtualSeamPoint second;
    // Set once a seam was built from the pair.
    bool used = false;
};

} // namespace Velira
