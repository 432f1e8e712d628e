#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QByteArray>

#include <cstdint>

namespace Velira {

// One texture layer of a material, or the image of an image environment. The index fields name an
// entry of their list (counted from 0); the item writers refuse an index outside it.
struct LxoTextureLayer
{
    // 0 "diffColor", 1 "diffAmount", ... 22 "RGBA" (LxoImageMapItemChunk lists them).
    std::int32_t effect = 0;
    // Empty for a constant colour layer.
    QByteArray imagePath;
    // The videoStill item of the image; 0 until the image is first written.
    std::uint32_t clipId = 0;
    vec3 colour{0.f, 0.f, 0.f};
    // "normal", "add", "colorburn", ... "subtract".
    std::int32_t blendMode = 0;
    // "ignore", "use", "only".
    std::int32_t alphaMode = 0;
    // "none", "uv", "spherical", "cylindrical", "cubic", "front", "planar", "lightprobe".
    std::int32_t projection = 0;
    // "repeat", "reset", "mirror", "edge".
    std::int32_t tileU = 0;
    std::int32_t tileV = 0;
    bool invert = false;
    bool invertColourChannels = false;
    float gamma = 0.f;
    float opacity = 0.f;
    float minimum = 0.f;
    float maximum = 0.f;
};

} // namespace Velira
