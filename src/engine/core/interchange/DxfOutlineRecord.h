#pragma once

#include "engine/core/math/Vector.h"

#include <vector>

namespace Velira {

// One line of a DXF piece's outline as the refresh of an imported piece reads it again: its ends
// and the points its curve runs through between them (none for a straight line), in the file's
// coordinates.
struct DxfOutlineElement
{
    vec2 start;
    vec2 end;
    std::vector<vec2> curvePoints;
};

// The outlines of one piece of the file in outline order: record 0 the piece's outline, then its
// internal shapes in the order their pattern numbers name them.
using DxfOutlineRecords = std::vector<std::vector<DxfOutlineElement>>;

} // namespace Velira
