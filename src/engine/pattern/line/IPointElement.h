#pragma once

#include "engine/core/math/Vector.h"

#include <vector>

namespace Velira {

// What the point lists read of a point record of the pattern interchange files. The interchange
// module above the pattern code implements it on its own point records.
class IPointElement
{
public:
    virtual ~IPointElement() = default;

    virtual vec2 GetPosition() const = 0;
    // One position per graded size, in size order.
    virtual std::vector<vec2> GetSizePositions() const = 0;
};

} // namespace Velira
