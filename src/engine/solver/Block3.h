#pragma once

namespace Velira {

// A 3x3 block of the cloth system: nine floats stored row by row.
struct Block3
{
    float m[9] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};

    float& operator()(int row, int column) { return m[row * 3 + column]; }
    float operator()(int row, int column) const { return m[row * 3 + column]; }
    // Every entry zero (either sign): its product with a finite vector adds nothing to a sum.
    bool IsZero() const
    {
        for (const float v : m) {
            if (v != 0.0f)
                return false;
        }
        return true;
    }
};

} // namespace Velira
