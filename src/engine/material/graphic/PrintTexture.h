#pragma once

#include "engine/pattern/shape/FabricShape2D.h"

#include <cmath>

namespace Velira {

// A graphic placed on a pattern piece; drawing reads its texture angle and offset as stored.
class PrintTexture : public FabricShape2D
{
public:
    // The width takes the length of the matrix's first column, the height of its second.
    void TransformExtent(const Matrix3& m) override
    {
        width = std::sqrt(m[0] * width * m[0] * width + m[1] * width * m[1] * width + m[2] * width * m[2] * width);
        height =
            std::sqrt(m[3] * height * m[3] * height + m[4] * height * m[4] * height + m[5] * height * m[5] * height);
    }

    // The size of the graphic in the piece's frame.
    float width = 0.f;
    float height = 0.f;
};

} // namespace Velira
