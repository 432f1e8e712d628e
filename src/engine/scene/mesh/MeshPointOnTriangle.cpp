#include "engine/scene/mesh/MeshPointOnTriangle.h"

namespace Velira {

void MeshPointOnTriangle::Set(std::uint32_t triangle_, float w0, float w1, float w2)
{
    triangle = triangle_;
    // Rescales two weights to sum 1. Two zeros cannot be rescaled; the point then goes to the
    // middle of their side rather than to NaN.
    const auto rescale = [](float& a, float& b) {
        const float sum = a + b;
        if (sum == 0.0f) {
            a = 0.5f;
            b = 0.5f;
        } else {
            a /= sum;
            b /= sum;
        }
    };
    if (w0 < 0.0f) {
        w0 = 0.0f;
        if (w1 < 0.0f) {
            w1 = 0.0f;
            w2 = 1.0f;
        } else if (w2 < 0.0f) {
            w2 = 0.0f;
            w1 = 1.0f;
        } else {
            rescale(w1, w2);
        }
    } else if (w1 < 0.0f) {
        w1 = 0.0f;
        if (w2 < 0.0f) {
            w2 = 0.0f;
            w0 = 1.0f;
        } else {
            rescale(w0, w2);
        }
    } else if (w2 < 0.0f) {
        w2 = 0.0f;
        rescale(w0, w1);
    }
    weights[0] = w0;
    weights[1] = w1;
    weights[2] = w2;
}

void MeshPointOnTriangle::SetWithTag(std::int32_t tag_, std::uint32_t triangle_, float w0, float w1, float w2)
{
    tag = tag_;
    Set(triangle_, w0, w1, w2);
}

} // namespace Velira
