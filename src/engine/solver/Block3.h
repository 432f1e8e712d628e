#pragma once

namespace Velira {

// A 3x3 block of the cloth system: nine floats stored row by row.
struct Block3
{
    float m[9] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};

    float& operator()(int row, int column) { return m[row * 3 + column]; }
    float operator()(int row, int column) const { return m[row * 3 + column]; }
};

} // namespace Velira
